// Class records, the class image reader and the class data reader.
//
// A loaded class is a ClassRecord: an instance of java/lang/Class whose private instance fields
// are the words below. Its declared methods and fields are MethodRecords and FieldRecords, plain
// heap records (no class or monitor word) chained in declaration order. Records point into the
// class image wherever the data can stay there. The byte format of the image itself is stated in
// kelvra_image.h, shared with the builder.
#pragma once

#include <cstdint>

#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_image.h"
#include "kelvra_misc.h"
#include "kelvra_sortedset.h"
#include "kelvra_types.h"
#include "kelvra_gc.h"
#include "kelvra_utf8.h"

// Closes the open archives of the boot class path (VM stop).
void kelvraLoadClass_closeClassPathArchives(VmRecord* vm);

// ---------------------------------------------------------------------------------------------
// ClassRecord: the words of a java/lang/Class instance (words 3-27 are its private fields, in
// declaration order; kelvra_wellknown.def fixes the size and the reference bitmap, checked in
// kelvra_classes_record.cpp).
// ---------------------------------------------------------------------------------------------

enum ClassRecordWord : int32_t {
  CLASS_MT = 3,                    // method table: reference array of MethodRecords
  CLASS_ANCESTORS = 4,             // ancestor display
  CLASS_STATE_AND_ACCESS = 5,      // access bits 0-19, state bits 20-23, error code bits 24-31
  CLASS_IMPLS_OR_LINK_NEXT = 6,    // interface table, or the link chain while linking
  CLASS_CPOOL_DATA = 7,            // the ConstantPool
  CLASS_THIS_CLASS = 8,            // Utf8 index of the own name in the pool (0: not read yet)
  CLASS_SUPER = 9,                 // constant-pool index of the superclass entry, 0 for none
  CLASS_LOADER = 10,               // defining loader, 0 for the boot loader
  CLASS_INTERFACES = 11,           // packed u16 list of constant-pool indexes
  CLASS_FIELDS = 12,               // first declared FieldRecord
  CLASS_METHODS = 13,              // first declared MethodRecord
  CLASS_REFS = 14,                 // instance reference map: int, or a bit set beyond 32 words
  CLASS_ELEMENT_OR_HOST = 15,      // element class of an array class, or the host class
  CLASS_LAYOUT = 16,               // see CLASS_LAYOUT_* below
  CLASS_BOOTSTRAP_METHODS = 17,    // reference array of short[] (slot_17)
  CLASS_TYPE_CODE = 18,            // TYPE_ID_* (slot_18)
  CLASS_ARRAY_OF_CLASS = 19,       // the array class of this class, made on demand
  CLASS_SOURCE_FILE_INDEX = 20,    // Utf8 index of SourceFile, -1 when none
  CLASS_INNER_CLASSES = 21,        // int[]: enclosing class, enclosing NameAndType, 0, 4 per entry
  CLASS_DETAIL_ERROR = 22,         // error object of a class in the error state
  CLASS_CACHE = 23,                // reflection cache
  CLASS_EXTRA = 24,                // class-extra object
  CLASS_PROTECTION_DOMAIN = 25,
  CLASS_STATIC_INITIALIZER = 26,   // the MethodRecord of <clinit>, 0 when the class has none
  CLASS_GENERIC_SIGNATURE_INDEX = 27,   // Utf8 index of the Signature attribute, 0 when none
  CLASS_RECORD_WORDS = 28,
};

// Reference words a ClassRecord is allocated with: 1, 3, 4, 6, 7, 10, 12, 13, 15, 17, 19, 21-26
// (words 11 and 14 become references only while they hold an array or a bit set).
constexpr uint32_t CLASS_RECORD_BITMAP =
    (1u << 1) | (1u << CLASS_MT) | (1u << CLASS_ANCESTORS) | (1u << CLASS_IMPLS_OR_LINK_NEXT) |
    (1u << CLASS_CPOOL_DATA) | (1u << CLASS_LOADER) | (1u << CLASS_FIELDS) | (1u << CLASS_METHODS) |
    (1u << CLASS_ELEMENT_OR_HOST) | (1u << CLASS_BOOTSTRAP_METHODS) | (1u << CLASS_ARRAY_OF_CLASS) |
    (1u << CLASS_INNER_CLASSES) | (1u << CLASS_DETAIL_ERROR) | (1u << CLASS_CACHE) |
    (1u << CLASS_EXTRA) | (1u << CLASS_PROTECTION_DOMAIN) | (1u << CLASS_STATIC_INITIALIZER);

// state_and_access: access bits (the class-file bits and ACC_CLASS_* of kelvra_image.h) ...
constexpr uint32_t ACC_CLASS_PUBLIC = 0x0001;
constexpr uint32_t ACC_CLASS_FINAL = 0x0010;
constexpr uint32_t ACC_CLASS_INTERFACE = 0x0200;
constexpr uint32_t ACC_CLASS_ABSTRACT = 0x0400;
constexpr uint32_t ACC_CLASS_ALL_STRICT = 0x0800;      // every declared method is strictfp
constexpr uint32_t ACC_KELVRA_ARRAY = 0x20000;
constexpr uint32_t ACC_KELVRA_REF_ARRAY = 0x40000;
constexpr uint32_t ACC_HAS_FINALIZER = 0x80000;
constexpr uint32_t CLASS_ACCESS_MASK = 0xFFFFF;
// ... the class state in bits 20-23 ...
constexpr int32_t CLASS_STATE_SHIFT = 20;
constexpr uint32_t CLASS_STATE_MASK = 0xF00000;
constexpr int32_t KELVRA_CLASS_STATE_LOADING = 1;
constexpr int32_t KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED = 2;
constexpr int32_t KELVRA_CLASS_STATE_LINKING = 3;
constexpr int32_t KELVRA_CLASS_STATE_LOADED = 4;
constexpr int32_t KELVRA_CLASS_STATE_INITIALIZING = 5;
constexpr int32_t KELVRA_CLASS_STATE_INITIALIZED = 6;
constexpr int32_t KELVRA_CLASS_STATE_ERROR = 7;
// ... and the error code that put the class into state 7 in bits 24-31.
constexpr int32_t CLASS_ERROR_SHIFT = 24;

// layout: instance size, free 2-byte slot (byte offset / 2), free 1-byte slot (byte offset),
// class-file major version minus 45.
constexpr uint32_t CLASS_LAYOUT_WORDS_MASK = 0xFFFF;
constexpr int32_t CLASS_LAYOUT_FREE_HALF_SHIFT = 16;   // 3 bits
constexpr int32_t CLASS_LAYOUT_FREE_BYTE_SHIFT = 19;   // 4 bits
constexpr int32_t CLASS_LAYOUT_VERSION_SHIFT = 23;     // 4 bits
// Set once the class has been verified for reflection on its members (Class.verify), which then
// does not verify it again.
constexpr uint32_t CLASS_LAYOUT_VERIFIED = 1u << 27;
constexpr int32_t CLASS_FILE_BASE_VERSION = 45;
constexpr int32_t IMAGE_CLASS_FILE_VERSION = 52;       // recorded for every image class

// Type codes (slot_18 of a class, bits 24-31 of a FieldRecord's flags).
constexpr int32_t TYPE_ID_VOID = 1;
constexpr int32_t TYPE_ID_REFERENCE = 2;
constexpr int32_t TYPE_ID_BOOLEAN = 4;
constexpr int32_t TYPE_ID_CHAR = 5;
constexpr int32_t TYPE_ID_FLOAT = 6;
constexpr int32_t TYPE_ID_DOUBLE = 7;
constexpr int32_t TYPE_ID_BYTE = 8;
constexpr int32_t TYPE_ID_SHORT = 9;
constexpr int32_t TYPE_ID_INT = 10;
constexpr int32_t TYPE_ID_LONG = 11;

// ---------------------------------------------------------------------------------------------
// Class-extra object (word 24): annotation bytes of the class and tables for its members.
// ---------------------------------------------------------------------------------------------

enum ClassExtraWord : int32_t {
  EXTRA_CLASS_ANNOTATIONS = 1,       // RuntimeVisibleAnnotations byte[]
  EXTRA_CLASS_TYPE_ANNOTATIONS = 2,  // RuntimeVisibleTypeAnnotations byte[]
  EXTRA_FIELD_TABLE = 3,             // 2 per declared field: annotations, type annotations
  EXTRA_METHOD_TABLE = 4,            // 4 per declared method: see EXTRA_METHOD_*
  EXTRA_WORDS = 5,
};
constexpr uint32_t EXTRA_BITMAP = 0x1E;
constexpr int32_t EXTRA_FIELD_ENTRIES = 2;
constexpr int32_t EXTRA_METHOD_ENTRIES = 4;
constexpr int32_t EXTRA_METHOD_ANNOTATIONS = 0;
constexpr int32_t EXTRA_METHOD_PARAMETER_ANNOTATIONS = 1;
constexpr int32_t EXTRA_METHOD_ANNOTATION_DEFAULT = 2;
constexpr int32_t EXTRA_METHOD_TYPE_ANNOTATIONS = 3;

// ---------------------------------------------------------------------------------------------
// MethodRecord (11, 18 or 22 words; words 1-10 in every size).
// ---------------------------------------------------------------------------------------------

enum MethodRecordWord : int32_t {
  METHOD_FLAGS = 1,
  METHOD_NAME_AND_TYPE = 2,        // 2-3: image: pointer to the NameAndType u2; else name << 16 | desc
  METHOD_COMPILED_ENTRY = 4,       // 4-5: adapter or bound register entry
  METHOD_DECLARING_CLASS = 6,
  METHOD_NEXT = 7,
  METHOD_CODE_POINTER = 9,         // 9-10: image: address of the packed code length; native: stack entry
  METHOD_ARGS_AND_LOCALS = 11,     // argument words << 16 | max_locals (class files)
  METHOD_CODE_ARRAY = 12,          // byte[] code
  METHOD_EXCEPTION_TABLE = 13,     // short[] of 4 per entry, or the shared empty array
  METHOD_LINE_NUMBERS = 14,        // int[] of line << 16 | pc
  METHOD_DECLARED_EXCEPTIONS = 15, // packed u16 list
  METHOD_SLOTS = 16,               // jsr and call-site slots (reference array)
  METHOD_STACK_AND_SIGNATURE = 17, // max_stack << 16 | Utf8 index of Signature
  METHOD_LOCAL_VARIABLES = 18,
  METHOD_LOCAL_VARIABLE_OFFSET = 19,
  METHOD_ORIGINAL_CODE = 20,      // byte[]: class-file code as read, when the loop may rewrite it
  METHOD_PARAMETERS = 21,          // short[] of (name index, flags)
};
constexpr int32_t METHOD_SHORT_WORDS = 11;
constexpr int32_t METHOD_LONG_WORDS = 18;
constexpr int32_t METHOD_FULL_WORDS = 22;
constexpr uint32_t METHOD_SHORT_BITMAP = (1u << METHOD_DECLARING_CLASS) | (1u << METHOD_NEXT);
constexpr uint32_t METHOD_CODE_TABLE_BITS = (1u << METHOD_EXCEPTION_TABLE) | (1u << METHOD_LINE_NUMBERS);
constexpr uint32_t METHOD_LONG_NATIVE_BITMAP =
    METHOD_SHORT_BITMAP | (1u << METHOD_CODE_ARRAY) | (1u << METHOD_SLOTS);
constexpr uint32_t METHOD_LONG_BITMAP = METHOD_LONG_NATIVE_BITMAP | METHOD_CODE_TABLE_BITS;
constexpr uint32_t METHOD_FULL_NATIVE_BITMAP = METHOD_LONG_NATIVE_BITMAP |
                                               (1u << METHOD_LOCAL_VARIABLES) |
                                               (1u << METHOD_ORIGINAL_CODE) | (1u << METHOD_PARAMETERS);
constexpr uint32_t METHOD_FULL_BITMAP = METHOD_FULL_NATIVE_BITMAP | METHOD_CODE_TABLE_BITS;
// Words of a method record made outside the class image (the bootstrap's scratch method, the
// class reader's methods).
constexpr int32_t SCRATCH_METHOD_WORDS = 24;

// MethodRecord flags.
constexpr uint32_t METHOD_ACC_PUBLIC = 0x0001;
constexpr uint32_t METHOD_ACC_PRIVATE = 0x0002;
constexpr uint32_t METHOD_ACC_STATIC = 0x0008;
constexpr uint32_t METHOD_ACC_NATIVE = 0x0100;
constexpr uint32_t METHOD_ACC_KEPT = 0x1DFF;             // class-file bits the reader keeps
constexpr uint32_t METHOD_ASYNC_INTERRUPTIBLE = 0x0200;
constexpr uint32_t METHOD_ACC_ABSTRACT = 0x0400;
constexpr uint32_t METHOD_REGISTER_ENTRY_BOUND = 0x2000;
constexpr uint32_t METHOD_IS_CLINIT = 0x4000;
constexpr uint32_t MEMBER_IN_IMAGE = 0x10000;            // words 2-3 point into the image
// Class-file code that holds an instruction no opcode table knows, one cut off by the code's end
// or a jsr out of the code: kept as read (nothing rewritten); linking the class ends in the
// verifier's error for it, whether or not the class is verified otherwise.
constexpr uint32_t METHOD_BAD_CODE = 0x20000;
// Class-file code with a StackMapTable attribute (class files of version 51 and later must have
// one in every method with a branch, a handler or code after an unconditional jump).
constexpr uint32_t METHOD_HAS_STACK_MAP_TABLE = 0x40000;
// Class-file code whose last instruction passes control on to the next one: running it would
// leave the code unless the verifier shows that the instruction cannot be reached. The method is
// verified at link time even when its class is not verified otherwise.
constexpr uint32_t METHOD_MAY_FALL_OFF = 0x80000;
constexpr int32_t METHOD_MT_INDEX_SHIFT = 20;
constexpr uint32_t METHOD_MT_INDEX_NONE = 0xFFF;

// ---------------------------------------------------------------------------------------------
// FieldRecord (11 words, 12 with a Signature attribute).
// ---------------------------------------------------------------------------------------------

enum FieldRecordWord : int32_t {
  FIELD_FLAGS = 1,                 // access & 0x50DF, MEMBER_IN_IMAGE, type code << 24
  FIELD_NAME_AND_TYPE = 2,         // 2-3 as in a MethodRecord
  FIELD_OFFSET_OR_VALUE = 4,       // instance: byte offset; static: ConstantValue index, then value (4-5)
  FIELD_DECLARING_CLASS = 6,
  FIELD_NEXT = 7,
  FIELD_REFERENCE_VALUE = 9,       // value of a static field of reference type
  FIELD_SIGNATURE_INDEX = 11,      // 12-word records only
};
constexpr int32_t FIELD_WORDS = 11;
constexpr int32_t FIELD_WORDS_WITH_SIGNATURE = 12;
constexpr uint32_t FIELD_BITMAP = (1u << FIELD_DECLARING_CLASS) | (1u << FIELD_NEXT);
constexpr uint32_t FIELD_STATIC_REFERENCE_BITMAP = FIELD_BITMAP | (1u << FIELD_REFERENCE_VALUE);
constexpr uint32_t FIELD_ACC_KEPT = 0x50DF;
constexpr int32_t FIELD_TYPE_SHIFT = 24;

// ---------------------------------------------------------------------------------------------
// JsrRecord: one per jsr / jsr_w call site (4 words, no references).
// ---------------------------------------------------------------------------------------------

enum JsrRecordWord : int32_t {
  JSR_BRANCH_OFFSET = 1,
  JSR_TARGET_PC = 2,
  JSR_RETURN_PC = 3,
  JSR_WORDS = 4,
};
constexpr uint32_t JSR_BITMAP = 0;

// ---------------------------------------------------------------------------------------------
// ClassDataReader: a cursor over a class's image data or over a byte[] range holding a class file
// (8 words, no class word, word 1 the only reference). Reads past the end yield 0 and set the
// sticky error flag.
// ---------------------------------------------------------------------------------------------

enum ClassDataReaderWord : int32_t {
  READER_HOLDER = 1,               // byte[] of a class file; 0 for an image reader
  READER_DATA = 2,                 // 2-3: pointer to the image data; 0 for a class-file reader
  READER_CLASS_NUMBER = 4,         // >= 0: image reader; -1: class-file reader
  READER_POSITION = 5,
  READER_END = 6,
  READER_ERROR = 7,
  READER_WORDS = 8,
};
constexpr uint32_t READER_BITMAP = 1u << READER_HOLDER;
constexpr int32_t READER_IMAGE_END = 2147483647;

// ---- the class image (kelvra_classes_image.cpp) ----------------------------------------------
// Binary search of the name (holder, index) over a table of `count` names sorted by unsigned bytes:
// the name-pool index table when the configuration has a name pool, else the pointer table.
// -> position, or -1 when absent (also for an empty table).
int32_t kelvraVM_findRomClassName(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                  const int32_t* nameIndexTable, const char* const* nameTable,
                                  int32_t count);
// The class number of a class of the image by name (ClassNameTable), or -1.
int32_t kelvraClasses_findRomClass(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex);
// The first byte of class k's image data (the ClassImageTable entry).
const uint8_t* kelvraClasses_romClassData(VmRecord* vm, int32_t classNumber);

// ---- the class data reader (kelvra_classes_reader.cpp) ---------------------------------------
// A reader over bytes[offset, offset + length); 0 when it cannot be allocated.
ObjectRef kelvraRider_createForByteArray(ThreadContext* ctx, ObjectRef bytes, int32_t offset,
                                         int32_t length);
// A reader over the image data of class k; 0 when it cannot be allocated.
ObjectRef kelvraRider_createForRomClass(ThreadContext* ctx, int32_t classNumber);
int32_t kelvraRider_isRomReader(ObjectRef reader);
int32_t kelvraRider_classNumber(ObjectRef reader);
int32_t kelvraRider_position(ObjectRef reader);
int32_t kelvraRider_hasError(ObjectRef reader);
uint32_t kelvraRider_readU1(ObjectRef reader);
uint32_t kelvraRider_readU2(ObjectRef reader);
uint32_t kelvraRider_readU4(ObjectRef reader);
// A constant-pool index: a packed integer (image) or a u2 (class file).
int32_t kelvraRider_readIndex(ObjectRef reader);
// A count or length: a packed integer, signed (image) or a u4 (class file).
int32_t kelvraRider_readCount(ObjectRef reader);
// data + position of an image reader (null for a class-file reader).
const uint8_t* kelvraRider_currentPointer(ObjectRef reader);
void kelvraRider_skip(ObjectRef reader, int32_t n);
// After a whole class: 0 when the flag is clear and the reader is an image reader or at its end;
// otherwise VM error 22 "class file too short or too long for '%C'" (of the class) is recorded
// and returned.
VmErrorCode kelvraRider_checkEnd(ThreadContext* ctx, ObjectRef reader, ObjectRef classRecord);
// Reads an index count and that many indexes into word `word` of `record` as a packed u16 list
// (0 elements: word unchanged; 1-2 inline; 3 or more a short[] with the word's reference bit set).
// -> 0, or 2 ("alloc packed 16 array") when the array cannot be allocated.
VmErrorCode kelvraRider_readU16List(ThreadContext* ctx, ObjectRef reader, ObjectRef record,
                                    int32_t word);

// ---- records (kelvra_classes_record.cpp) -------------------------------------------------------
// The class's name as a name pair: (cpool_data, this_class).
void kelvraClasses_getClassName(ObjectRef classRecord, ObjectRef* holder, int32_t* index);
// A member's name and descriptor pairs (image members: the NameAndType u2 at its image data, in
// the declaring class's pool; class-file members: the stored indexes).
void kelvraClasses_getMemberNameAndType(ThreadContext* ctx, ObjectRef member, ObjectRef* nameHolder,
                                        int32_t* nameIndex, ObjectRef* descriptorHolder,
                                        int32_t* descriptorIndex);
ObjectRef kelvraClasses_getJsrEntry(ThreadContext* ctx, ObjectRef method, int32_t slot);
int32_t kelvraClasses_jsrEntryCount(ThreadContext* ctx, ObjectRef method);
uint32_t kelvraClasses_codeByte(ThreadContext* ctx, ObjectRef method, int32_t pc);
uint32_t kelvraClasses_codeU2(ThreadContext* ctx, ObjectRef method, int32_t pc);
int32_t kelvraClasses_codeU4(ThreadContext* ctx, ObjectRef method, int32_t pc);
void kelvraClasses_setCodeByte(ThreadContext* ctx, ObjectRef method, int32_t pc, uint32_t byte);
// Length of the instruction at pc; stops the VM for an unknown opcode.
int32_t kelvraClasses_instructionLength(ThreadContext* ctx, ObjectRef method, int32_t pc);
// The same for code that lies in one piece (an image method's code bytes).
int32_t kelvraClasses_codeInstructionLength(const uint8_t* code, int32_t pc);
// Copies an image method's code into a byte[] in word 12 and its exception table into a short[]
// in word 13 (an empty table keeps word 13), then clears words 9-10. Needs a record of 18 words
// or more. -> 0, or 1 when an allocation failed (word 12 stays 0).
int32_t kelvraClassReader_copyMethodCodeFromROM2RAM(ThreadContext* ctx, ObjectRef method,
                                                    int32_t codeLength);
int32_t kelvraClasses_signatureStubIndex(ThreadContext* ctx, ObjectRef method);
// The SignatureCode of a descriptor (static or instance method), -1 beyond 11 parameters.
int32_t kelvraClasses_signatureCode(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                    int32_t isStatic);
int32_t kelvraClasses_argumentWords(ThreadContext* ctx, ObjectRef holder, int32_t descriptorIndex);
int32_t kelvraClasses_isVirtualMethod(ThreadContext* ctx, ObjectRef method);
int32_t kelvraClasses_isPublicVirtualMethod(ThreadContext* ctx, ObjectRef method);
int32_t kelvraClasses_isDefaultMethod(ThreadContext* ctx, ObjectRef method);
// The message the method-table builder left in the abstract slot of two unrelated default methods
// ("Conflicting default methods ..."), or 0 for any other method.
ObjectRef kelvraClasses_defaultConflictMessage(ObjectRef method);
int32_t kelvraClasses_classFileVersion(ObjectRef classRecord);
// Descriptor character -> digit of the SignatureCode: B C I S Z 1, F 2, J 3, D 4, L [ 0, V -1.
int32_t kelvraClasses_signatureDigit(int32_t c);
// Descriptor character -> TYPE_ID_*.
int32_t kelvraClasses_typeCode(int32_t c);

// ---- the Java-aware conversions of the VM printf (kelvra_print_java.cpp) ------------------------
// Installs %C %J %M %Q %N %U %V into the printf engine (called once at VM start-up).
void kelvraClasses_installPrintConversions();

// ---- Class reader, member readers and instance layout, method tables --------------------------
// Slot 0 of the pool of a class read from a class file.
constexpr int32_t CPOOL_CLASS_FILE_MARK = 0xFFFFFF;
// Ancestor display: word 1 the depth d, words 2 .. d + 1 the superclasses from the top down.
constexpr int32_t ANCESTORS_DEPTH = 1;
constexpr int32_t ANCESTORS_FIRST = 2;

// The name a class read must have, or none (holder 0, index -1). A class of another name fails
// with error 27 "<expected> (wrong name: <its name>)" as soon as its name is read, before its
// supertypes are loaded. The holder must be held by the caller.
constexpr NameRef NO_EXPECTED_NAME = {0, -1};
// A new ClassRecord read from the reader for the loader; *out is the class, or 0 on failure.
VmErrorCode kelvraClasses_createClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader,
                                      ObjectRef* out, NameRef expected = NO_EXPECTED_NAME);
// Fills the record in *out from the reader (state 2 on success; on failure state 7, *out = 0).
VmErrorCode kelvraClasses_readClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader,
                                    ObjectRef* out);
// createClass under the loader's class-loading lock, with constant-pool patches, the protection
// domain and registration with the loader (error 26 cleared when tolerated).
VmErrorCode kelvraClasses_defineClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader,
                                      int32_t tolerateRedefinition, ObjectRef patches,
                                      ObjectRef* out, ObjectRef protectionDomain,
                                      NameRef expected = NO_EXPECTED_NAME);
// An anonymous class of host: host's loader and protection domain (none for a null host), the
// patches applied, and host recorded as the class's host, whose access it shares. No loader's table
// holds it, so every call makes a new class; its pool's class entries of its own name resolve to it.
VmErrorCode kelvraClasses_defineAnonymousClass(ThreadContext* ctx, ObjectRef host, ObjectRef data, ObjectRef patches,
                                               ObjectRef* out);
// Member readers (class-definition lock held): fields with the instance layout and reference map,
// methods with their code prepared, class attributes.
VmErrorCode kelvraClasses_readFields(ThreadContext* ctx, ObjectRef reader, ObjectRef cls);
VmErrorCode kelvraClasses_readMethods(ThreadContext* ctx, ObjectRef reader, ObjectRef cls);
VmErrorCode kelvraClasses_readClassAttributes(ThreadContext* ctx, ObjectRef reader, ObjectRef cls);
// Method tables, ancestors and default methods.
VmErrorCode kelvraClasses_buildAncestors(ThreadContext* ctx, ObjectRef cls, ObjectRef superclass);
VmErrorCode kelvraClasses_readImageMethodTable(ThreadContext* ctx, ObjectRef reader, ObjectRef cls);
VmErrorCode kelvraClasses_buildMethodTable(ThreadContext* ctx, ObjectRef cls);
VmErrorCode kelvraClasses_addDefaultMethods(ThreadContext* ctx, ObjectRef cls);
VmErrorCode kelvraClasses_addInterfaceMethods(ThreadContext* ctx, ObjectRef cls, ObjectRef iface);
VmErrorCode kelvraClasses_copyInterfaceMethod(ThreadContext* ctx, ObjectRef method, ObjectRef table,
                                              int32_t slot, ObjectRef* out);
VmErrorCode kelvraClasses_implementsInterface(ThreadContext* ctx, ObjectRef cls, ObjectRef iface,
                                              int32_t* flag);
// The method-table slot of finalize()V of java/lang/Object, -1 until java/lang/Object is read.
int32_t kelvraClasses_finalizeSlot();
// The method-table index of a method (0xFFF: none).
inline uint32_t kelvraClasses_methodTableIndex(uint32_t flags) { return flags >> METHOD_MT_INDEX_SHIFT; }

// Functions of the lookup, loading, linking and subtype modules that the class reader calls (the
// constant pool's come from kelvra_cpool.h).
using SuperInterfaceFunction = VmErrorCode (*)(ThreadContext* ctx, void* argument, ObjectRef iface);
ObjectRef kelvraClasses_currentAllocationArea(ThreadContext* ctx);
void kelvraClasses_setObjectClass(ThreadContext* ctx, ObjectRef object, ObjectRef cls, ObjectRef area);
VmErrorCode kelvraClasses_getSuperclass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* out);
void kelvraClasses_enterClassLock(ThreadContext* ctx);
void kelvraClasses_exitClassLock(ThreadContext* ctx);
void kelvraClasses_finishClassState(ThreadContext* ctx, ObjectRef classRecord, VmErrorCode code,
                                    int32_t state);
void kelvraClasses_setClassState(ThreadContext* ctx, ObjectRef classRecord, int32_t state);
VmErrorCode kelvraClasses_lockForLoading(ThreadContext* ctx, ObjectRef loader, int32_t perName,
                                         ObjectRef nameHolder, int32_t nameIndex, ObjectRef* lock);
VmErrorCode kelvraClasses_unlockIfLocked(ThreadContext* ctx, ObjectRef lock, VmErrorCode code);
VmErrorCode kelvraClasses_registerClass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef loader);
VmErrorCode kelvraClasses_resolveInterfaces(ThreadContext* ctx, ObjectRef classRecord);
VmErrorCode kelvraClasses_getInterface(ThreadContext* ctx, ObjectRef classRecord, int32_t i, int32_t link,
                                       ObjectRef* out);
VmErrorCode kelvraClasses_forEachSuperInterface(ThreadContext* ctx, SuperInterfaceFunction function,
                                                void* argument, ObjectRef classRecord);
int32_t kelvraClasses_refArraysEqual(ThreadContext* ctx, ObjectRef a, ObjectRef b);
int32_t kelvraClasses_findMemberInArray(ThreadContext* ctx, ObjectRef array, ObjectRef nameHolder,
                                        int32_t nameIndex, ObjectRef descHolder, int32_t descIndex);
ObjectRef kelvraClasses_findMemberInList(ThreadContext* ctx, ObjectRef first, ObjectRef nameHolder,
                                         int32_t nameIndex, ObjectRef descHolder, int32_t descIndex);
int32_t kelvraClasses_isMemberAccessible(ThreadContext* ctx, ObjectRef member, ObjectRef accessor);
ObjectRef kelvraClasses_lookupByClassNumber(ThreadContext* ctx, ObjectRef loader, int32_t classNumber);
VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                               int32_t nameIndex, int32_t classNumber, ObjectRef* out);
VmErrorCode kelvraVM_bindBuilderNatives(ThreadContext* ctx, ObjectRef cls, const NativeBindingRow* row);
// Once the boot loader's tables are applied: binds the rows of the image class `classNumber` that
// wait for their class (by number, no class or member slot) to the class the boot loader just read.
VmErrorCode kelvraVM_bindNativesOnRead(ThreadContext* ctx, ObjectRef cls, int32_t classNumber);

// Helpers shared by the class reader's files (kelvra_classes_classfile.cpp, _members.cpp, _mtable.cpp).
namespace kelvraReading {
// VM error codes of the class reader.
constexpr VmErrorCode ERR_CLASS_NOT_FOUND = 19;
constexpr VmErrorCode ERR_INCOMPATIBLE_CLASS_CHANGE = 20;
constexpr VmErrorCode ERR_ILLEGAL_ACCESS = 21;
constexpr VmErrorCode ERR_CLASS_FORMAT = 22;
constexpr VmErrorCode ERR_UNSUPPORTED_VERSION = 23;
constexpr VmErrorCode ERR_SUPER_CLASS_IN_ERROR = 25;
constexpr VmErrorCode ERR_CLASS_REDEFINED = 26;
constexpr VmErrorCode ERR_CLASS_CIRCULARITY = 28;
enum PoolTag : int32_t {
  CP_UTF8 = 1, CP_INTEGER = 3, CP_FLOAT = 4, CP_LONG = 5, CP_DOUBLE = 6, CP_CLASS = 7, CP_STRING = 8,
  CP_FIELDREF = 9, CP_METHODREF = 10, CP_INTERFACE_METHODREF = 11, CP_NAME_AND_TYPE = 12,
  CP_IMAGE_CLASS = 13, CP_METHOD_HANDLE = 15, CP_METHOD_TYPE = 16, CP_INVOKE_DYNAMIC = 18,
};
inline uint32_t getWord(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline void setWord(ObjectRef object, int32_t n, uint32_t value) { *kelvraGC_objectWordAddress(object, n) = value; }
inline int32_t classState(ObjectRef cls) {
  return int32_t((getWord(cls, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
}
inline NameRef className(ObjectRef cls) {
  return NameRef{ObjectRef(getWord(cls, CLASS_CPOOL_DATA)), int32_t(getWord(cls, CLASS_THIS_CLASS))};
}
// The tag of pool entry i, 0 for an index outside the pool's entries.
int32_t poolTag(ObjectRef pool, int32_t i);
int32_t poolEntryCount(ObjectRef pool);
// Whether word n of the object is marked as a reference.
bool isReferenceWord(ThreadContext* ctx, ObjectRef object, int32_t n);
int32_t u16ListLength(ThreadContext* ctx, ObjectRef record, int32_t n);
int32_t u16ListElement(ThreadContext* ctx, ObjectRef record, int32_t n, int32_t i);
// Record VM errors: a fixed text; a text with the class; with two classes; with an int and the class.
VmErrorCode fail(ThreadContext* ctx, VmErrorCode code, const char* text);
VmErrorCode failClass(ThreadContext* ctx, VmErrorCode code, const char* format, ObjectRef cls);
VmErrorCode failClass2(ThreadContext* ctx, VmErrorCode code, const char* format, ObjectRef a, ObjectRef b);
// A new exception of the given class with a fixed text becomes the pending exception (code 17); a
// class not known yet gives code 22 (ClassFormatError) with the text.
VmErrorCode failWithException(ThreadContext* ctx, ObjectRef exceptionClass, const char* text);
// Class format error: format holds %d (the value) and then '%C' (the class).
VmErrorCode failIndex(ThreadContext* ctx, ObjectRef cls, const char* format, int32_t value);
VmErrorCode readImagePool(ThreadContext* ctx, ObjectRef reader, ObjectRef pool, int32_t count, bool namePool);
// A class name of a class file: a well-formed internal name (or an array descriptor).
VmErrorCode checkClassName(ThreadContext* ctx, ObjectRef cls, int32_t utf8Index);
// Every InvokeDynamic entry names an existing bootstrap method.
VmErrorCode checkBootstrapReferences(ThreadContext* ctx, ObjectRef cls);
// Length of the field descriptor starting at position p of the name (0: none is there).
int32_t fieldDescriptorLength(VmRecord* vm, ObjectRef holder, int32_t index, int32_t p, int32_t length);
bool isValidMethodDescriptor(VmRecord* vm, ObjectRef holder, int32_t index);
}  // namespace kelvraReading




// ---- Lookup by name, class loading and states, linking, array classes, subtype and access tests

#include "kelvra_sortedset.h"   // (the comparator types of class sets)
#include "kelvra_utf8.h"        // (NameRef)

// ---- lookup by name (kelvra_classes_lookup.cpp) --------------------------------------------------
// Class sets: SortedObjectSets of ClassRecords ordered by name; the set object is its own monitor.
int32_t kelvraClasses_compareClassNames(ThreadContext* ctx, ObjectRef a, ObjectRef b);
// Key comparator: the name pair (holder, index) against the class's name.
int32_t kelvraClasses_compareNameToClass(ThreadContext* ctx, int32_t nameHolder, int32_t nameIndex,
                                         ObjectRef classRecord);
// Java strings (char arrays): length first, then the first differing character.
int32_t kelvraClasses_compareCharArrays(ThreadContext* ctx, ObjectRef a, ObjectRef b);
// Key comparator: the name pair decoded to UTF-16 on the fly against a char array.
int32_t kelvraClasses_compareNameToChars(ThreadContext* ctx, int32_t nameHolder, int32_t nameIndex,
                                         ObjectRef chars);
ObjectRef kelvraClasses_loaderClassSet(ThreadContext* ctx, ObjectRef loader);
ObjectRef kelvraClasses_classTableOf(ThreadContext* ctx, ObjectRef loader);
ObjectRef kelvraClasses_findInLoader(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                     int32_t nameIndex);
// Called outside the VM; the name is a java.lang.String with dots.
ObjectRef kelvraClasses_findLoadedClass(ThreadContext* ctx, ObjectRef loader, ObjectRef name);
// 65: no Class[] class; 2: the array could not be allocated.
VmErrorCode kelvraClasses_getLoadedClasses(ThreadContext* ctx, ObjectRef loader, ObjectRef* out);
ObjectRef kelvraClasses_createRootSet(ThreadContext* ctx, SortedSetComparator comparator,
                                      SortedSetKeyComparator keyComparator);
// Members (MethodRecords or FieldRecords) by name and descriptor.
// A search key: the name and descriptor resolved once for a search (valid while their holders are
// reachable).
struct MemberKey {
  Utf8Key name;
  Utf8Key descriptor;
  bool methodDescriptor;   // the descriptor starts with '(' (signature-polymorphic methods match it)
};
void kelvraClasses_memberKey(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex, ObjectRef descHolder,
                             int32_t descIndex, MemberKey* key);
int32_t kelvraClasses_memberMatchesKey(ThreadContext* ctx, ObjectRef member, const MemberKey* key);
int32_t kelvraClasses_memberMatches(ThreadContext* ctx, ObjectRef member, ObjectRef nameHolder,
                                    int32_t nameIndex, ObjectRef descHolder, int32_t descIndex);
int32_t kelvraClasses_compareMembers(ThreadContext* ctx, ObjectRef a, ObjectRef b);
int32_t kelvraClasses_memberEqualsCName(ThreadContext* ctx, ObjectRef member, const char* name,
                                        const char* descriptor);
ObjectRef kelvraClasses_findMemberByCName(ThreadContext* ctx, ObjectRef first, const char* name,
                                          const char* descriptor);
// Declared members only; none: 38 "%C.%s%s" (methods) or 37 "%C.%s %s" (fields).
VmErrorCode kelvraClasses_findMethodByCName(ThreadContext* ctx, ObjectRef classRecord, const char* name,
                                            const char* descriptor, ObjectRef* out);
VmErrorCode kelvraClasses_findFieldByCName(ThreadContext* ctx, ObjectRef classRecord, const char* name,
                                           const char* descriptor, ObjectRef* out);
int32_t kelvraClasses_isOverloadedNative(ThreadContext* ctx, ObjectRef method);
// Descriptors.
int32_t kelvraClasses_skipDescriptorType(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                         int32_t position);
int32_t kelvraClasses_typeCodeOf(ThreadContext* ctx, int32_t descriptorByte);
int32_t kelvraClasses_returnTypeCode(ThreadContext* ctx, ObjectRef method);
const char* kelvraClasses_typeName(int32_t typeCode);

// ---- class loading, definition and class states (kelvra_classes_load.cpp) -----------------------
inline int32_t kelvraClasses_classState(uint32_t stateAndAccess) {
  return int32_t((stateAndAccess & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
}
// Name pairs: holder 0 and index -1 mean "no name".
VmErrorCode kelvraClasses_loadClass(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                    int32_t nameIndex, int32_t classNumber, ObjectRef* out);
VmErrorCode kelvraClasses_loadAndLinkClass(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                           int32_t nameIndex, int32_t classNumber, ObjectRef* out);
VmErrorCode kelvraClasses_loadClassFromCName(ThreadContext* ctx, ObjectRef loader, const char* name,
                                             ObjectRef* out);
VmErrorCode kelvraClasses_findBootClass(ThreadContext* ctx, const char* name, ObjectRef* out);
VmErrorCode kelvraClasses_loadClassByCName(ThreadContext* ctx, ObjectRef loader, const char* name,
                                           ObjectRef* out);
// Throws on failure; 0 when there is no such image class.
ObjectRef kelvraClasses_loadClassFromRom(ThreadContext* ctx, ObjectRef loader, ObjectRef name,
                                         ObjectRef protectionDomain);
VmErrorCode kelvraClasses_findClassData(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                        int32_t classNumber, ObjectRef* reader);
VmErrorCode kelvraClasses_defineClassFromReader(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                                int32_t nameIndex, ObjectRef reader, ObjectRef* out,
                                                ObjectRef protectionDomain);
VmErrorCode kelvraClasses_createClassFromBytes(ThreadContext* ctx, const uint8_t* bytes, int32_t length,
                                               ObjectRef loader, ObjectRef* out);
// Class-loading locks; *lock is 0 when none was taken.
VmErrorCode kelvraClasses_lockClassForLoading(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* lock);
VmErrorCode kelvraClasses_lockObject(ThreadContext* ctx, ObjectRef object);
VmErrorCode kelvraClasses_unlockObject(ThreadContext* ctx, ObjectRef object, VmErrorCode code);
// The form the sorted sets and the collector call: passes 0 through.
VmErrorCode kelvraClasses_unlockObject(ThreadContext* ctx, ObjectRef object);
// States.
void kelvraClasses_setAccessFlags(ThreadContext* ctx, ObjectRef classRecord, uint32_t flags);
void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef classRecord, VmErrorCode code,
                                 ObjectRef message, ObjectRef exception);
VmErrorCode kelvraClasses_checkClassError(ThreadContext* ctx, ObjectRef classRecord);
// As kelvraClasses_checkClassError, but a class whose initialiser failed is still resolvable (VM_OK):
// only initialising it again (new, getstatic, putstatic, invokestatic) throws NoClassDefFoundError.
VmErrorCode kelvraClasses_checkResolvable(ThreadContext* ctx, ObjectRef classRecord);
VmErrorCode kelvraClasses_resolveSuperclass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* out);
ObjectRef kelvraClasses_superclassOf(ThreadContext* ctx, ObjectRef classRecord);
void kelvraClasses_translateLoadError(ThreadContext* ctx, ObjectRef pool, int32_t entry, VmErrorCode* code);

// ---- linking, interface tables, array classes (kelvra_classes_link.cpp) --------------------------
// One run of kelvraClasses_linkClass: the loader and the link list (through impls_or_link_next).
struct LinkContext {
  ObjectRef loader;
  ObjectRef head;
  ObjectRef tail;
};
using SuperInterfaceFunction = VmErrorCode (*)(ThreadContext* ctx, void* argument, ObjectRef iface);
VmErrorCode kelvraClasses_ensureLinked(ThreadContext* ctx, ObjectRef classRecord);
VmErrorCode kelvraClasses_linkClass(ThreadContext* ctx, ObjectRef classRecord);
VmErrorCode kelvraClasses_prepareLink(ThreadContext* ctx, ObjectRef classRecord, LinkContext* link);
VmErrorCode kelvraClasses_addInterface(ThreadContext* ctx, ObjectRef classRecord, ObjectRef iface);
// 0 on every failure, with the thread's error cleared.
ObjectRef kelvraClasses_getArrayClass(ThreadContext* ctx, ObjectRef element, int32_t link);
ObjectRef kelvraClasses_getArrayOf(ThreadContext* ctx, ObjectRef element);
VmErrorCode kelvraClasses_createArrayClass(ThreadContext* ctx, ObjectRef name, ObjectRef element,
                                           ObjectRef* out);
VmErrorCode kelvraClasses_createArrayClassByCName(ThreadContext* ctx, const char* name, ObjectRef element,
                                                  ObjectRef* out);
// The built-in class file that every array class is defined from.
extern const uint8_t kelvraClasses_arrayTemplate[117];

// ---- the same operations in the argument forms other modules call them with -------------------
// (names as NameRef, no context where none is needed, no link flag: resolve only)
VmErrorCode kelvraClasses_lockForLoading(ThreadContext* ctx, ObjectRef loader, int32_t perName, NameRef name,
                                         ObjectRef* lock);
VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext* ctx, ObjectRef loader, NameRef name,
                                               int32_t classNumber, ObjectRef* out);
int32_t kelvraClasses_findMemberInArray(ThreadContext* ctx, ObjectRef array, NameRef name, NameRef descriptor);
ObjectRef kelvraClasses_findMemberInList(ThreadContext* ctx, ObjectRef first, NameRef name, NameRef descriptor);
void kelvraClasses_setClassState(ObjectRef classRecord, int32_t state);
VmErrorCode kelvraClasses_getInterface(ThreadContext* ctx, ObjectRef classRecord, int32_t i, ObjectRef* out);
int32_t kelvraClasses_refArraysEqual(ObjectRef a, ObjectRef b);
int32_t kelvraClasses_compareNameToChars(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                         ObjectRef chars);
void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef classRecord, int32_t code, ObjectRef message,
                                 int32_t exception);

// ---- subtype and access tests (kelvra_classes_subtype.cpp) ---------------------------------------
int32_t kelvraClasses_compatibleClass(ThreadContext* ctx, ObjectRef s, ObjectRef t);
int32_t kelvraClasses_compatibleClassInterface(ThreadContext* ctx, ObjectRef s, ObjectRef iface);
int32_t kelvraClasses_compatibleClassRefArray(ThreadContext* ctx, ObjectRef s, ObjectRef t);
int32_t kelvraClasses_compatibleClassLinked(ThreadContext* ctx, ObjectRef s, ObjectRef t);
int32_t kelvraClasses_isAssignableFrom(ThreadContext* ctx, ObjectRef s, ObjectRef t);
int32_t kelvraClasses_samePackage(ThreadContext* ctx, ObjectRef a, ObjectRef b);
// Whether code of class accessor may name class cls (for an array class, its element class): cls is
// public or of accessor's runtime package (same package name and defining loader). A subclass of
// sun.reflect.MagicAccessorImpl reaches every class, an anonymous class what its host reaches; no
// accessor (0) stands for the VM itself.
int32_t kelvraClasses_isClassAccessible(ThreadContext* ctx, ObjectRef cls, ObjectRef accessor);




// ---- Class data accessors, strings from names, exception objects ------------------------------
// (kelvra_classes_data.cpp)

// Exception object of class cls (null: InternalError naming the fault) with the message; no
// constructor runs, the stack trace is filled in. Falls back to the preallocated OutOfMemoryError.
ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef cls, ObjectRef message);
// Runs the method with its arguments already pushed. -> 17 when an exception is pending after, else 0.
VmErrorCode kelvraClasses_callMethod(ThreadContext* ctx, ObjectRef method);
int32_t kelvraClasses_isApplicationLoaded(ThreadContext* ctx, ObjectRef cls);
// The immortal memory area when strictRTSJ is set, else 0 (the heap).
// Class word := cls (when not 0, write barrier); low byte of word 2 := the area's slot number.

// Instance words.
uint32_t* kelvraClasses_fieldAddress(ThreadContext* ctx, ObjectRef object, ObjectRef field);
void kelvraClasses_copyFieldWord(ThreadContext* ctx, ObjectRef destination, ObjectRef source, int32_t k);
void kelvraClasses_copyFieldDoubleWord(ThreadContext* ctx, ObjectRef destination, ObjectRef source,
                                       int32_t k);
void kelvraClasses_copyFieldRef(ThreadContext* ctx, ObjectRef destination, ObjectRef source, int32_t k);

// Packed u16 lists and the tables of records.
int32_t kelvraClasses_packedListLength(ThreadContext* ctx, ObjectRef record, int32_t word);
int32_t kelvraClasses_packedListElement(ThreadContext* ctx, ObjectRef record, int32_t word, int32_t i);
int32_t kelvraClasses_numInterfaces(ThreadContext* ctx, ObjectRef cls);
int32_t kelvraClasses_getInterfaceIndex(ThreadContext* ctx, ObjectRef cls, int32_t i);
int32_t kelvraClasses_numDeclaredExceptions(ThreadContext* ctx, ObjectRef method);
int32_t kelvraClasses_getDeclaredException(ThreadContext* ctx, ObjectRef method, int32_t i);
// The exception table: its entry count, and a position for kelvraClasses_exceptionTableEntry.
int32_t kelvraClasses_exceptionTableLength(ThreadContext* ctx, ObjectRef method, int32_t* position);
void kelvraClasses_exceptionTableEntry(ThreadContext* ctx, ObjectRef method, int32_t* position,
                                       int32_t* startPc, int32_t* endPc, int32_t* handlerPc,
                                       int32_t* catchType);
// -1 for native methods, bound register entries and methods without code.
int32_t kelvraClasses_codeLength(ThreadContext* ctx, ObjectRef method);
// The class-file code of a method as read, before any rewriting; 0 when it is the code itself.
ObjectRef kelvraClasses_originalCode(ObjectRef method);
// The source line of a code position of an image method whose line-number table stays in the
// image (-1: none); kelvraMisc_lineNumberOf answers for every method.
int32_t kelvraClasses_imageLineNumberOf(ObjectRef method, int32_t position);
// The local-variable table: entry count (five values each) and the values in order.
int32_t kelvraClasses_localVariableCount(ThreadContext* ctx, ObjectRef method, int32_t* position);
int32_t kelvraClasses_nextLocalVariableValue(ThreadContext* ctx, ObjectRef method, int32_t* position);

// Names and strings. A name is (holder, index) or, with holder 0 and index -1, the text.
ObjectRef kelvraClasses_newNameFromCString(ThreadContext* ctx, const char* text);
ObjectRef kelvraClasses_newStringFromName(ThreadContext* ctx, int32_t dotted, ObjectRef holder,
                                          int32_t index, const char* text, int32_t start,
                                          int32_t count);
ObjectRef kelvraClasses_newStringFromUtf8(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                          const char* text, int32_t start, int32_t count);
ObjectRef kelvraClasses_getClassNameString(ThreadContext* ctx, ObjectRef cls);
ObjectRef kelvraClasses_concatStrings(ThreadContext* ctx, ObjectRef a, ObjectRef b);
ObjectRef kelvraClasses_memberErrorMessage(ThreadContext* ctx, ObjectRef cls, const char* name,
                                           const char* descriptor);




// ---- Class tables at start-up, bootstrap of the well-known classes, system packages -----------

// Functions of the neighbouring modules that the class tables, the bootstrap, the system packages,
// the builder tables and the boot class path call: one table, filled with the functions of these
// names (kelvra_boot_placeholders.cpp), so that a test can put its own in place of one.
struct ClassBootServices {
  VmErrorCode (*kelvraExceptions_setError)(ThreadContext*, VmErrorCode, ObjectRef);
  VmErrorCode (*kelvraExceptions_setErrorCMsg)(ThreadContext*, VmErrorCode, const char*);
  VmErrorCode (*kelvraExceptions_clearError)(ThreadContext*);
  ObjectRef (*kelvraMisc_createJavaString)(ThreadContext*, const char*, ...);
  ObjectRef (*kelvraInterpreter_stackUsageString)(ThreadContext*);
  ObjectRef (*kelvraInterpreter_allocJavaObject)(ThreadContext*, ObjectRef);
  ObjectRef (*kelvraInterpreter_addToRootsIfHeap)(ThreadContext*, ObjectRef);
  ObjectRef (*kelvraInterpreter_allocSimpleArrayNoThrow)(ThreadContext*, int32_t, ObjectRef);
  ObjectRef (*kelvraJNIutil_CreateLocalRef)(ThreadContext*, ObjectRef);
  VmErrorCode (*kelvraClasses_findBootClass)(ThreadContext*, const char*, ObjectRef*);
  VmErrorCode (*kelvraClasses_loadClassFromCName)(ThreadContext*, ObjectRef, const char*, ObjectRef*);
  VmErrorCode (*kelvraClasses_loadClassByCName)(ThreadContext*, ObjectRef, const char*, ObjectRef*);
  VmErrorCode (*kelvraClasses_loadAndLinkClass)(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t, ObjectRef*);
  VmErrorCode (*kelvraClasses_findClassData)(ThreadContext*, ObjectRef, int32_t, int32_t, ObjectRef*);
  VmErrorCode (*kelvraClasses_lockForLoading)(ThreadContext*, ObjectRef, int32_t, ObjectRef, int32_t, ObjectRef*);
  VmErrorCode (*kelvraClasses_unlockIfLocked)(ThreadContext*, ObjectRef, VmErrorCode);
  VmErrorCode (*kelvraClasses_lockObject)(ThreadContext*, ObjectRef);
  VmErrorCode (*kelvraClasses_unlockObject)(ThreadContext*, ObjectRef, VmErrorCode);
  VmErrorCode (*kelvraClasses_readClass)(ThreadContext*, ObjectRef, ObjectRef, ObjectRef*);
  VmErrorCode (*kelvraClasses_registerClass)(ThreadContext*, ObjectRef, ObjectRef);
  VmErrorCode (*kelvraClasses_createClassFromBytes)(ThreadContext*, const uint8_t*, int32_t, ObjectRef, ObjectRef*);
  const char* (*kelvraClasses_typeName)(int32_t);
  VmErrorCode (*kelvraClasses_linkClass)(ThreadContext*, ObjectRef);
  VmErrorCode (*kelvraClasses_createArrayClassByCName)(ThreadContext*, const char*, ObjectRef, ObjectRef*);
  ObjectRef (*kelvraClasses_getArrayClass)(ThreadContext*, ObjectRef, int32_t);
  VmErrorCode (*kelvraClasses_findMethodByCName)(ThreadContext*, ObjectRef, const char*, const char*, ObjectRef*);
  VmErrorCode (*kelvraClasses_findFieldByCName)(ThreadContext*, ObjectRef, const char*, const char*, ObjectRef*);
  ObjectRef (*kelvraClasses_createRootSet)(ThreadContext*, SortedSetComparator, SortedSetKeyComparator);
  ObjectRef (*kelvraClasses_newStringFromUtf8)(ThreadContext*, ObjectRef, int32_t, const char*, int32_t, int32_t);
  VmErrorCode (*kelvraCPool_internCString)(ThreadContext*, const char*, ObjectRef*);
  VmErrorCode (*kelvraCPool_initGlobalStrings)(ThreadContext*);
  VmErrorCode (*kelvraCPool_resolveString)(ThreadContext*, ObjectRef, int32_t, ObjectRef*);
};
extern ClassBootServices kelvraClasses_bootServices;

// Creates the tables, sets, monitors and preallocated records that class loading needs, splits
// the boot class path and prepares the global name pool. -> 0 or the first error.
VmErrorCode kelvraClasses_initClassTables(ThreadContext* ctx);
// Loads, links and checks the well-known classes of kelvra_wellknown.def in their order and looks
// up their members into the VmRecord's slots. -> 0 or the first error.
VmErrorCode kelvraClasses_initWellKnownClasses(ThreadContext* ctx);
// The well-known class of an id (kelvra_interpreter.h) whose slot is still 0: a lazy class of
// kelvra_wellknown.def is loaded and linked now and kept in its slot; the thread's recorded error and
// pending exception are left as they were. A lazy class that cannot be built (no memory, or asked for
// while another is being built on this thread) gives the ready-made OutOfMemoryError class instead.
// Any other slot, and every slot before the bootstrap has ended, is answered as it stands.
ObjectRef kelvraClasses_lazyWellKnownClass(ThreadContext* ctx, int32_t id);
// Loads java/lang/Class or java/lang/String from the image into the record *record.
VmErrorCode kelvraClasses_loadCoreClass(ThreadContext* ctx, const char* name, ObjectRef* record);
// The primitive class of a TYPE_ID_* code (0 in *out on failure).
VmErrorCode kelvraClasses_createPrimitiveClass(ThreadContext* ctx, int32_t typeCode, ObjectRef* out);
// A non-zero previous code is returned unchanged; else the declared field must lie at `word`
// (error 37 when it is missing, 8 "%N offset is %d, expected %d" when it lies elsewhere).
VmErrorCode kelvraClasses_checkFieldOffset(ThreadContext* ctx, ObjectRef cls, const char* name,
                                           const char* descriptor, int32_t word, VmErrorCode previous);

// System packages (kelvra_classes_packages.cpp). A package node: 6 words, words 1-5 references.
enum PackageNodeWord : int32_t {
  PACKAGE_NEXT = 1,
  PACKAGE_PREVIOUS = 2,
  PACKAGE_CLASS = 3,       // the first boot class registered in the package
  PACKAGE_NAME = 4,        // package-name string (internal form, trailing "/"), 0 until needed
  PACKAGE_LOCATION = 5,    // the string JVM_GetSystemPackage answers, 0 until asked
  PACKAGE_NODE_WORDS = 6,
};
constexpr uint32_t PACKAGE_NODE_BITMAP = 0x3E;
// Records the package of a class registered with the boot loader when it is new.
VmErrorCode kelvraClasses_recordBootPackage(ThreadContext* ctx, ObjectRef cls);
void kelvraClasses_setPackageName(ThreadContext* ctx, ObjectRef node, ObjectRef string);
// jvm.h functions, called outside the VM (env is the ThreadContext; objects as their addresses).
extern "C" void* JVM_GetSystemPackage(void* env, void* name);
extern "C" void* JVM_GetSystemPackages(void* env);

// Builder tables per class loader (kelvra_vm_builder.cpp); loader 0 is the boot loader.
VmErrorCode kelvraVM_applyBuilderTables(ThreadContext* ctx, ObjectRef loader);
// Applies one native binding row to a loaded class. Records naming members by index must name them
// in strictly ascending order within the declared list (error 38 / 37 otherwise).
void kelvraVM_setNativeEntries(ThreadContext* ctx, ObjectRef method, NativeStackEntry stackEntry,
                               const void* registerEntry);
// 0 when the class was read from the image, else error 26 with the "expected in ROM" message.
VmErrorCode kelvraVM_checkRomClass(ThreadContext* ctx, ObjectRef cls);




