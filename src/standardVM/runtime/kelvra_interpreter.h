// The execution engine: frames on the value and tag stacks, method invocation and the driver,
// the bytecode loop, class initialisation, the engine's object, array and monitor operations.
//
// Every thread runs on two parallel stacks of 32-bit slots in its ThreadContext: valueStack and
// refTags (the reference held by a slot, or 0). An InterpreterFrame at slot f:
//   f - max_locals .. f - 1  locals (arguments first)
//   f + 0  link: caller frame index (bits 0-27; KELVRA_NO_FRAME = none) | 0x40000000 interpreter
//          frame | 0x80000000 entered from native code (its return leaves the loop)
//   f + 1  the frame's pc saved while it calls      f + 2  MethodRecord (tagged)
//   f + 3  tagged with the heap code array; its value is 0, or the native the frame called last
//          (the native running while pc is -1)          f + 4  sync object (0x220 methods)
//   f + 5  monitors entered by an interruptible method (0x200 methods)
// Java exceptions travel by longjmp to the innermost HandlerRecord: no object with a non-trivial
// destructor may live in a frame that a throw can cross.
#pragma once

#include <csetjmp>
#include <cstdint>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_threads.h"
#include "kelvra_types.h"

// Marks the two engine definitions that unit tests still replace with their own stand-ins: the call
// of a Java method (the class-loading, class-file and interning tests answer the Java methods they
// need without bytecode) and object allocation (the constant-pool tests count allocations and make
// them fail). Weak until those stand-ins are deleted; no other definition of them exists.
#define KELVRA_ENGINE_TEST_REPLACEABLE __attribute__((weak))

// ---- the operand stack ------------------------------------------------------------------------------
// Each slot of the thread's value stack has a reference tag: the reference held there, or 0. The
// tags above the top are 0, so a pushed int leaves its tag alone and a popped reference clears its.
namespace kelvraOperandStack {
inline void pushInt(ThreadContext* ctx, int32_t value) { ctx->valueStack[ctx->stackTop++] = value; }
inline int32_t popInt(ThreadContext* ctx) { return ctx->valueStack[--ctx->stackTop]; }
inline void pushRef(ThreadContext* ctx, ObjectRef r) {
  kelvraGC_shade(ctx->gcRecord, r);
  ctx->valueStack[ctx->stackTop] = int32_t(r);
  ctx->refTags[ctx->stackTop] = r;
  ctx->stackTop++;
}
inline ObjectRef popRef(ThreadContext* ctx) {
  const int32_t s = --ctx->stackTop;
  ctx->refTags[s] = 0;
  return ObjectRef(ctx->valueStack[s]);
}
}  // namespace kelvraOperandStack

// ---- frames -------------------------------------------------------------------------------------
constexpr int32_t FRAME_CALLER_FRAME = 0;
constexpr int32_t FRAME_PC_OR_LONGJMPBUF = 1;
constexpr int32_t FRAME_METHOD = 2;
constexpr int32_t FRAME_CODE = 3;
constexpr int32_t FRAME_SYNC_OBJECT = 4;
constexpr int32_t FRAME_SYNCCOUNT = 5;
constexpr uint32_t FRAME_LINK_MASK = 0xfffffff;
constexpr uint32_t FRAME_LINK_INTERPRETER = 0x40000000;
constexpr uint32_t FRAME_LINK_FROM_NATIVE = 0x80000000;
// Whether `frame` of thread `t` (or no frame) is an interpreter frame.
inline bool kelvraInterpreter_isInterpreterFrame(const ThreadContext* t, int32_t frame) {
  return frame != KELVRA_NO_FRAME && (uint32_t(t->valueStack[frame + FRAME_CALLER_FRAME]) & FRAME_LINK_INTERPRETER) != 0;
}

// MethodRecord flag bits the engine reads besides those of kelvra_classes.h.
constexpr uint32_t METHOD_ACC_SYNCHRONIZED = 0x0020;
// Word of java/lang/Thread holding the thread's allocation handler (0: none).
constexpr int32_t THREAD_ALLOC_HANDLER = 16;
// Word 8 of a MethodRecord (left 0 by the class reader) keeps what every call of the method reads,
// decoded at its first call: CALL_INFO_VALID, max_locals (bits 0-15), argument slots (bits 16-24),
// CALL_INFO_HANDLERS when the method has exception handlers, CALL_INFO_POLYMORPHIC for a
// signature-polymorphic method, and for code in the class image the byte length of the packed
// code length in front of the code (bits 27-29; 6 once the code was copied to the heap, 0 = the code
// is found the long way).
constexpr int32_t METHOD_CALL_INFO = 8;
constexpr uint32_t CALL_INFO_VALID = 0x80000000u;
constexpr uint32_t CALL_INFO_HANDLERS = 1u << 25;
constexpr uint32_t CALL_INFO_POLYMORPHIC = 1u << 26;
constexpr int32_t CALL_INFO_CODE_SKIP_SHIFT = 27;
// The call information of a method, decoded and kept at the first request.
uint32_t kelvraInterpreter_decodeCallInfo(ObjectRef method);
inline uint32_t kelvraInterpreter_callInfo(ObjectRef method) {
  const uint32_t info = kelvraGC_getObjectWord(method, METHOD_CALL_INFO);
  return (info & CALL_INFO_VALID) ? info : kelvraInterpreter_decodeCallInfo(method);
}

// The valid value of a context's dispatchToken (any non-zero constant).
extern const char kelvraInterpreter_validToken[];

// ---- handler records ----------------------------------------------------------------------------
// A record in the native frame of the function that pushed it, chained from handlerChain.
struct HandlerRecord {
  int32_t frame;        // frame index the record belongs to (KELVRA_NO_FRAME = none)
  int32_t catchAll;     // 1: back to a runtime caller with the exception pending; 0: activation
  jmp_buf jumpBuffer;
  HandlerRecord* next;
};
static_assert(sizeof(jmp_buf) == 200, "the jump buffer of a HandlerRecord is 200 bytes");

// ---- well-known classes the engine throws or tests ------------------------------------------------
enum KelvraWellKnownClassId : int32_t {
#define KELVRA_WK_CLASS(id, name) WK_##id,
#include "kelvra_wellknown.def"
  WK_CLASS_COUNT
};
// The VmRecord slot of the well-known class of an id (wkClass_<id>), filled by the bootstrap.
ObjectRef* kelvraInterpreter_wellKnownSlot(VmRecord* vm, int32_t id);
// The well-known class of an id, 0 while not bootstrapped; a lazy class of kelvra_wellknown.def is
// built at its first use (kelvraClasses_lazyWellKnownClass).
ObjectRef kelvraInterpreter_wellKnownClass(ThreadContext* ctx, int32_t id);
// The class of arrays of a primitive type by newarray type code (4-11, the element's TYPE_ID_*).
ObjectRef kelvraInterpreter_primitiveArrayClass(ThreadContext* ctx, int32_t typeCode);

// ---- method facts -------------------------------------------------------------------------------
uint32_t kelvraInterpreter_methodFlags(ObjectRef method);
// Argument words without the receiver (negative: signature-polymorphic).
int32_t kelvraInterpreter_argumentWords(ObjectRef method);
// Argument slots: argument words, plus 1 for an instance method.
int32_t kelvraInterpreter_argumentSlots(ObjectRef method);
int32_t kelvraInterpreter_maxLocals(ObjectRef method);
int32_t kelvraInterpreter_frameHeaderSize(ObjectRef method);
ObjectRef kelvraInterpreter_declaringClass(ObjectRef method);
// Exception table of a method: entry count, and entry i (start, end, handler, catch-type index).
int32_t kelvraInterpreter_handlerCount(ObjectRef method);
void kelvraInterpreter_handlerEntry(ObjectRef method, int32_t i, int32_t* start, int32_t* end,
                                    int32_t* handler, int32_t* catchType);

// ---- engine state, value stack and frames ---------------------------------------------------------
void kelvraInterpreter_pushFrame(ThreadContext* ctx, ObjectRef method, ObjectRef syncObject,
                                 int32_t fromLoop);
void kelvraInterpreter_setupMethod(ThreadContext* ctx, ObjectRef method);
void kelvraInterpreter_setupCurrentMethod(ThreadContext* ctx);
void kelvraInterpreter_resumeFrame(ThreadContext* ctx);
int32_t kelvraInterpreter_readPackedInt(const uint8_t* data, int32_t* position);
uint32_t kelvraInterpreter_fetchU1(ThreadContext* ctx);
uint32_t kelvraInterpreter_fetchU2(ThreadContext* ctx);
uint32_t kelvraInterpreter_fetchU4(ThreadContext* ctx);
void kelvraInterpreter_dupX2(ThreadContext* ctx);
void kelvraInterpreter_dup2X1(ThreadContext* ctx);
void kelvraInterpreter_dup2X2(ThreadContext* ctx);
void kelvra_clearRefsOnExc(ThreadContext* ctx, int32_t index);
ObjectRef kelvraInterpreter_stackUsageString(ThreadContext* ctx, int32_t extraSlots,
                                             int32_t extraNativeBytes);
ObjectRef kelvraInterpreter_currentStackUsage(ThreadContext* ctx);
// The same for 0 extra slots and bytes (the form the class bootstrap's service table takes).
ObjectRef kelvraInterpreter_stackUsageString(ThreadContext* ctx);
ObjectRef kelvraInterpreter_newStackOverflowError(ThreadContext* ctx, int32_t extraSlots);
ObjectRef kelvraInterpreter_stackOverflowError(ThreadContext* ctx);
[[noreturn]] void kelvra_throwStackOvrflwErr(ThreadContext* ctx);
// 1 when the native stack has room at the caller's position (margin bytes above it), else 0.
int32_t kelvraInterpreter_nativeStackOk(ThreadContext* ctx, int32_t margin);

// ---- invocation and the driver --------------------------------------------------------------------
void kelvraInterpreter_invokevirtual(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_invokespecial(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_invokestatic(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_invokeinterface(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_invokedynamic(ThreadContext* ctx, int32_t index, int32_t site);
void kelvraInterpreter_return(ThreadContext* ctx, int32_t typeCode);
ObjectRef kelvraInterpreter_getVirtualMethod(ThreadContext* ctx, ObjectRef receiver, ObjectRef method);
ObjectRef kelvraInterpreter_getInterfaceMethod(ThreadContext* ctx, ObjectRef receiver, ObjectRef method);
void kelvraInterpreter_execute(ThreadContext* ctx);
void kelvraInterpreter_enter(ThreadContext* ctx);
void kelvraInterpreter_executeWithHandler(ThreadContext* ctx, int32_t frame);
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method);
void kelvraInterpreter_callFromCompiled(ThreadContext* ctx, ObjectRef method);
void kelvraInterpreter_loop(ThreadContext* ctx);
// The native-call protocol's entry (the native-call module): calls pendingNativeMethod; returns
// the exception to throw, or 0.
ObjectRef kelvraInterpreter_callNative(ThreadContext* ctx, int32_t fromLoop);

// ---- throwing and unwinding (engine: kelvra_exceptions_throw.cpp) ---------------------------------
// Declared in kelvra_exceptions.h's throw block.

// ---- class initialisation --------------------------------------------------------------------------
int32_t kelvraInterpreter_initialize_class_helper(ThreadContext* ctx, ObjectRef cls, int32_t pc);
int32_t kelvraInterpreter_ensureClassInitialized(ThreadContext* ctx, ObjectRef cls, int32_t pc);
int32_t kelvraInterpreter_initializeSuperInterfaces(ThreadContext* ctx, ObjectRef cls, int32_t mode);
void kelvraInterpreter_setClassErroneous(ThreadContext* ctx, ObjectRef cls);
void kelvraInterpreter_setNoClassDefFound(ThreadContext* ctx, ObjectRef cls);
int32_t kelvraInterpreter_classState(ObjectRef cls);

// ---- objects and arrays -----------------------------------------------------------------------------
ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext* ctx, ObjectRef cls);
ObjectRef kelvra_allocJavaObjectOrThrow(ThreadContext* ctx, ObjectRef cls);
void kelvraInterpreter_new(ThreadContext* ctx, int32_t index);
ObjectRef kelvraInterpreter_allocSimpleArray(ThreadContext* ctx, int32_t length, ObjectRef arrayClass);
ObjectRef kelvraInterpreter_allocSimpleArrayNoThrow(ThreadContext* ctx, int32_t length,
                                                    ObjectRef arrayClass);
void kelvraInterpreter_newarray(ThreadContext* ctx, int32_t typeCode);
void kelvraInterpreter_anewarray(ThreadContext* ctx, int32_t index);
ObjectRef kelvraInterpreter_allocMultiArray(ThreadContext* ctx, const int32_t* counts, int32_t first,
                                            int32_t dimensions, ObjectRef arrayClass);
void kelvraInterpreter_multianewarray(ThreadContext* ctx, int32_t index, int32_t dimensions);
ObjectRef kelvraInterpreter_callAllocationHook(ThreadContext* ctx, ObjectRef object);
void kelvra_copyArray(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                      int32_t length, ObjectRef cls);
// System.arraycopy's native (java_lang_System.cpp), and its copy for the loop's call of it: made
// when no check refuses it and no element needs a store check (true), else nothing done (false).
extern "C" void Kvl_java_lang_System_arraycopy(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                                               int32_t dstPos, int32_t length);
bool kelvra_arraycopyDirect(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                            int32_t length);
ObjectRef kelvraInterpreter_addToRootsIfHeap(ThreadContext* ctx, ObjectRef object);
void kelvraInterpreter_releaseRootIfHeap(ThreadContext* ctx, ObjectRef holder, ObjectRef object);
void kelvraInterpreter_getfield(ThreadContext* ctx, int32_t index, ObjectRef receiver);
void kelvraInterpreter_putfield(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_getstatic(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_putstatic(ThreadContext* ctx, int32_t index);
uint32_t* kelvraInterpreter_fieldAddress(ObjectRef object, int32_t word);
uint32_t* kelvraInterpreter_longFieldAddress(ObjectRef object, int32_t word);
void kelvraInterpreter_putRefField(ThreadContext* ctx, ObjectRef object, int32_t word, ObjectRef value);
void kelvraInterpreter_checkHeapAccess(ThreadContext* ctx, ObjectRef reference);
void kelvraInterpreter_arraylength(ThreadContext* ctx);
void kelvraInterpreter_aaload(ThreadContext* ctx);
void kelvraInterpreter_bastore(ThreadContext* ctx);
void kelvraInterpreter_castore(ThreadContext* ctx);
void kelvraInterpreter_iastore(ThreadContext* ctx);
ObjectRef kelvraInterpreter_storeRefArrayElement(ThreadContext* ctx, ObjectRef array, int32_t index,
                                                 ObjectRef value);
int32_t kelvraInterpreter_arrayStoreCompatible(ThreadContext* ctx, ObjectRef array, ObjectRef value);
int32_t kelvraInterpreter_assignmentAllowed(ThreadContext* ctx, ObjectRef holder, ObjectRef value);
// True when `value` (not null) lies in no memory area: every holder may then take it.
inline bool kelvraInterpreter_inNoArea(ThreadContext* ctx, ObjectRef value) {
  return ctx->gcRecord->memoryAreaSlots[kelvraGC_words(value)[OBJ_MONITOR_WORD] & 0xFF] == 0;
}
int32_t kelvraInterpreter_checkAssignment(ThreadContext* ctx, ObjectRef holder, ObjectRef value);
void kelvraInterpreter_checkAssignmentOrThrow(ThreadContext* ctx, ObjectRef holder, ObjectRef value);
void kelvraInterpreter_checkcast(ThreadContext* ctx, int32_t index);
void kelvraInterpreter_instanceof(ThreadContext* ctx, int32_t index);
ObjectRef kelvraInterpreter_cpoolMethodClassCheck(ThreadContext* ctx, int32_t index, ObjectRef method);
int64_t kelvraInterpreter_castDoubleToLong(double value);
int32_t kelvraInterpreter_castDoubleToInteger(double value);
void kelvraInterpreter_fcmp(ThreadContext* ctx, int32_t opcode);
void kelvraInterpreter_wide(ThreadContext* ctx, int32_t opcode, int32_t index, int32_t increment);
void kelvraInterpreter_jsr(ThreadContext* ctx, int32_t opcode, int32_t operand);
[[noreturn]] void kelvraInterpreter_illegalBytecode(ThreadContext* ctx, int32_t opcode);
[[noreturn]] void kelvraInterpreter_throwNegativeSize(ThreadContext* ctx, int32_t length);
[[noreturn]] void kelvraInterpreter_throwArrayIsNull(ThreadContext* ctx);
// Pops index and array (the array's tag cleared) with the checks of the element loads and stores
// (null array, index out of bounds); the element's address for elements of 2^shift bytes.
inline uint8_t* kelvraInterpreter_arrayElement(ThreadContext* ctx, int32_t shift) {
  const int32_t index = kelvraOperandStack::popInt(ctx);
  const ObjectRef array = kelvraOperandStack::popRef(ctx);
  if (array == 0) kelvraInterpreter_throwArrayIsNull(ctx);
  const int32_t length = kelvraGC_arrayLength(array);
  if (uint32_t(index) >= uint32_t(length)) {
    kelvra_throwArrIdxOutOfBndsExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d not in 0..%d", index, length - 1));
  }
  return kelvraGC_arrayElementAddress(array, index, shift);
}
// 1 when word `index` of a constant pool holds a resolved reference.
int32_t kelvraInterpreter_isResolvedEntry(ThreadContext* ctx, ObjectRef pool, int32_t index);
// The resolved member record of a Fieldref / Methodref entry (kind 9, 10, 11 or 0 = the entry's
// own tag); throws the resolution error.
ObjectRef kelvraInterpreter_resolvedMember(ThreadContext* ctx, int32_t kind, int32_t index);

// ---- monitors ----------------------------------------------------------------------------------------
ObjectRef kelvraInterpreter_tryEnterMonitor(ThreadContext* ctx, ObjectRef object);
ObjectRef kelvraInterpreter_monitorErrorMessage(ThreadContext* ctx, ObjectRef object, int32_t code);
void kelvraInterpreter_enterMonitor(ThreadContext* ctx, ObjectRef object);
int32_t kelvraInterpreter_exitMonitor(ThreadContext* ctx, ObjectRef object);
void kelvraInterpreter_monitorOp(ThreadContext* ctx, int32_t opcode);
