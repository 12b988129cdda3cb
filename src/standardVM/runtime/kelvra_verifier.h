// Bytecode verifier: data-flow type inference over a method's code (stack maps are not read; the
// class driver only checks that a method of a class file of version 51 or later has them where its
// code needs them).
//
// The core works on a VerifierMethod: the bytes of one method with its limits, exception table
// and a read-only view of its class's constant pool. It needs no heap and no loaded classes; the
// questions about class hierarchies go to a VerifierClassOracle. The class-level driver
// (kelvraVerifier_verifyClass) builds these views from class records and turns a failure into a
// java/lang/VerifyError. Type codes are 32-bit words: kind in the low byte, a 16-bit index in
// bits 8-23.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// ---- type codes ---------------------------------------------------------------------------------
enum VerifierKind : uint32_t {
  VKIND_VOID = 1,
  VKIND_ANY_REFERENCE = 2,       // expected only
  VKIND_BOOLEAN = 4,
  VKIND_CHAR = 5,
  VKIND_FLOAT = 6,
  VKIND_DOUBLE = 7,
  VKIND_BYTE = 8,
  VKIND_SHORT = 9,
  VKIND_INT = 10,
  VKIND_LONG = 11,
  VKIND_UNINITIALIZED_THIS = 0xE0,   // `this` of a constructor before the super/this constructor call
  VKIND_UNINITIALIZED = 0xE1,        // index: pc of the `new` that made the object
  VKIND_RETURN_ADDRESS = 0xEE,       // index: number of the jsr call site
  VKIND_SET = 0xEF,                  // index: set-type number (one of two types)
  VKIND_CLASS = 0xF1,                // index: number of the name (class or array name)
  VKIND_ANY_ARRAY = 0xF2,            // expected only
  VKIND_ANY_SINGLE = 0xF4,           // expected only
  VKIND_SECOND_HALF = 0xF5,          // second slot of a long or double
  VKIND_NULL = 0xFE,
  VKIND_UNUSABLE = 0xFF,             // never written, or merged from incompatible types
};

constexpr uint32_t kelvraVerifier_kind(uint32_t type) { return type & 0xFF; }
constexpr uint32_t kelvraVerifier_index(uint32_t type) { return (type >> 8) & 0xFFFF; }
constexpr uint32_t kelvraVerifier_type(uint32_t kind, uint32_t index) { return kind | (index << 8); }

// ---- constant-pool view ---------------------------------------------------------------------------
// One entry per index (index 0 and the second slot of Long and Double entries have tag 0). value:
// Class 7 and String 8 and MethodType 16: the Utf8 index; Fieldref 9, Methodref 10,
// InterfaceMethodref 11: class index << 16 | NameAndType index; NameAndType 12: name << 16 |
// descriptor; MethodHandle 15: kind << 16 | reference index; InvokeDynamic 18: bootstrap << 16 |
// NameAndType. resolved (may be null) marks entries already resolved by the runtime.
struct VerifierPool {
  int32_t count;
  const uint8_t* tags;
  const uint32_t* values;
  const uint8_t* const* utf8;      // bytes of each Utf8 entry (null for others)
  const int32_t* utf8Length;
  const uint8_t* resolved;
};

enum VerifierPoolTag : uint8_t {
  VTAG_UTF8 = 1, VTAG_INTEGER = 3, VTAG_FLOAT = 4, VTAG_LONG = 5, VTAG_DOUBLE = 6, VTAG_CLASS = 7,
  VTAG_STRING = 8, VTAG_FIELDREF = 9, VTAG_METHODREF = 10, VTAG_INTERFACE_METHODREF = 11,
  VTAG_NAME_AND_TYPE = 12, VTAG_METHOD_HANDLE = 15, VTAG_METHOD_TYPE = 16, VTAG_INVOKE_DYNAMIC = 18,
};

// ---- the method to verify ---------------------------------------------------------------------------
struct VerifierMethod {
  const uint8_t* className;        // internal form, e.g. java/lang/String
  int32_t classNameLength;
  const uint8_t* superName;        // null for java/lang/Object
  int32_t superNameLength;
  const uint8_t* name;
  int32_t nameLength;
  const uint8_t* descriptor;
  int32_t descriptorLength;
  uint32_t access;                 // class-file method flags (0x0008 static)
  const uint8_t* code;
  int32_t codeLength;
  int32_t maxStack;
  int32_t maxLocals;
  const uint16_t* exceptionTable;  // start, end, handler, catch type per entry
  int32_t exceptionCount;
  const VerifierPool* pool;
  // Code prepared by the class reader: the operand of every jsr / jsr_w is the number of its jsr
  // record (target and return pc below) instead of a branch offset.
  int32_t jsrOperandIsRecord;
  const int32_t* jsrTargets;
  const int32_t* jsrReturns;
  int32_t jsrCount;
  // The code is as the class file has it (the reader found an instruction it cannot run and
  // rewrote nothing): no internal opcode is accepted.
  int32_t codeAsRead;
};

// Hierarchy questions of the verifier. Names are class names in internal form, never arrays and
// never java/lang/Object. -> 1 when an instance of `source` may be used where `target` is expected
// (target is a superclass of source, or an interface), 0 when not, -1 when a class could not be
// loaded (message filled in; verification then ends with that message).
struct VerifierClassOracle {
  void* argument;
  int32_t (*classAccepts)(void* argument, const uint8_t* target, int32_t targetLength,
                          const uint8_t* source, int32_t sourceLength, char* message,
                          int32_t messageSize);
  // Called once per instruction verified (may be null): the driver polls its sync point here.
  void (*poll)(void* argument);
  // Subtype-result cache of the set types of the method being verified (both may be null): the
  // remembered answer to "is source assignable to set type `set`" (1, 0, or -1 when not known),
  // and recording one (-> 0, or -1 when it cannot be recorded: verification fails with
  // "out of memory"). Only answers that need no class loading are cached.
  int32_t (*cacheLookup)(void* argument, int32_t set, uint32_t source);
  int32_t (*cacheStore)(void* argument, int32_t set, uint32_t source, int32_t result);
};

constexpr int32_t VERIFIER_MESSAGE_SIZE = 512;

struct VerifierResult {
  int32_t failed;           // 0 verified; 1 VerifyError; 2 the oracle failed (class loading)
  int32_t pc;               // pc of the failing instruction, -1 when before the first
  char message[VERIFIER_MESSAGE_SIZE];   // "Class.name(desc): pc N: text"
  // The class driver's whole message when it is longer than `message` (which then holds its
  // start), in tracked memory, or null; kelvraVerifier_releaseResult releases it.
  char* longMessage;
};

// Releases a result's long message (a result without one is left as it is).
void kelvraVerifier_releaseResult(VerifierResult* result);

// Verifies one method. -> 1 when it verifies; 0 with the result filled in otherwise.
int32_t kelvraVerifier_verifyMethod(const VerifierMethod* method, const VerifierClassOracle* oracle,
                                    VerifierResult* result);

// Length of the instruction at pc of code[0, length), or 0 when it is malformed or runs past the
// end (switch padding and wide forms included).
int32_t kelvraVerifier_instructionLength(const uint8_t* code, int32_t length, int32_t pc);

// ---- the class driver ---------------------------------------------------------------------------
// Verifies every declared method of a class defined at run time (see the rules in
// kelvra_verifier.cpp). -> 0, or the exception object that ended verification: a VerifyError, or
// for a class load that failed its NoClassDefFoundError or SecurityException (a
// ClassNotFoundException becomes a NoClassDefFoundError with its message; any other exception is
// the cause of a VerifyError "Class.name(desc): exception during verificaton: <class>: <message>").
// No exception is left pending.
ObjectRef kelvraVerifier_verifyClass(ThreadContext* ctx, ObjectRef classRecord);
// The same without making the exception: -> 0 verified (or not to be verified), 1 a VerifyError
// with result->message ("Class.name(desc): pc N: text", or for a method of a class file of version
// 51 or later that lacks the stack map frames it needs, the whole report in result->longMessage),
// 2 a class load failed (its exception in *loadFailure, the method or class being verified in
// result->message). The caller releases the result with kelvraVerifier_releaseResult.
int32_t kelvraVerifier_checkClass(ThreadContext* ctx, ObjectRef classRecord, VerifierResult* result,
                                  ObjectRef* loadFailure);
// Whether a class is to be verified at all (the configuration's flags, image classes, the classes
// that are never verified).
int32_t kelvraVerifier_needsVerification(ThreadContext* ctx, ObjectRef classRecord);
