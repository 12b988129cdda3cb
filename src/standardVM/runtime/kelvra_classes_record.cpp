// Operations on class, method and field records: names of classes and members, where a method's
// code is and reading it, instruction lengths, the code copy of an image method, argument words,
// the SignatureCode lookup and the small predicates over methods.
#include <array>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

// ---- the ClassRecord layout against the table of well-known classes -----------------------------
namespace {

constexpr bool sameText(const char* a, const char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

struct WellKnownField {
  const char* classId;
  const char* name;
  int32_t word;
};
struct WellKnownLayout {
  const char* classId;
  int32_t words;
  int64_t refs;
};

constexpr WellKnownField kWellKnownFields[] = {
#define KELVRA_WK_FIELD(classId, id, name, desc, word) {#classId, name, word},
#include "kelvra_wellknown.def"
};
constexpr WellKnownLayout kWellKnownLayouts[] = {
#define KELVRA_WK_LAYOUT(classId, words, refs) {#classId, words, refs},
#include "kelvra_wellknown.def"
};

constexpr int32_t wellKnownWord(const char* classId, const char* name) {
  for (const WellKnownField& f : kWellKnownFields) {
    if (sameText(f.classId, classId) && sameText(f.name, name)) return f.word;
  }
  return -2;
}
constexpr WellKnownLayout wellKnownLayout(const char* classId) {
  for (const WellKnownLayout& l : kWellKnownLayouts) {
    if (sameText(l.classId, classId)) return l;
  }
  return {classId, -1, -1};
}

static_assert(wellKnownWord("java_lang_Class", "detailErrorMsgOrPendingException") == CLASS_DETAIL_ERROR,
              "ClassRecord word of detailErrorMsgOrPendingException");
static_assert(wellKnownWord("java_lang_Class", "genericTypeSignatureIndex") ==
                  CLASS_GENERIC_SIGNATURE_INDEX,
              "ClassRecord word of genericTypeSignatureIndex");
static_assert(wellKnownLayout("java_lang_Class").words == CLASS_RECORD_WORDS, "ClassRecord size");
static_assert(wellKnownLayout("java_lang_Class").refs == int64_t(CLASS_RECORD_BITMAP),
              "ClassRecord reference words");

// ---- words of records -------------------------------------------------------------------------

inline uint32_t getWord(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline void setWord(ObjectRef object, int32_t n, uint32_t value) {
  *kelvraGC_objectWordAddress(object, n) = value;
}
inline uint64_t get64(ObjectRef object, int32_t n) {
  return uint64_t(getWord(object, n)) | (uint64_t(getWord(object, n + 1)) << 32);
}
inline const uint8_t* getPointer(ObjectRef object, int32_t n) {
  return reinterpret_cast<const uint8_t*>(get64(object, n));
}

// Skips one packed integer of image data.
inline const uint8_t* skipPacked(const uint8_t* p) {
  int32_t value;
  return p + kelvraImage_unpackInt(p, nullptr, &value);
}
inline int32_t readPacked(const uint8_t** p) {
  int32_t value;
  *p += kelvraImage_unpackInt(*p, nullptr, &value);
  return value;
}

// The packed code length of a method's code in the image, or null when the code is in word 12.
const uint8_t* imageCodeLength(ObjectRef method) {
  const uint32_t flags = getWord(method, METHOD_FLAGS);
  if ((flags & MEMBER_IN_IMAGE) == 0) return nullptr;
  if ((flags & METHOD_REGISTER_ENTRY_BOUND) == 0) return getPointer(method, METHOD_CODE_POINTER);
  // Words 9-10 hold a native entry: find the code again from the method's image data.
  const uint8_t* p = getPointer(method, METHOD_NAME_AND_TYPE) + 2;
  p = skipPacked(p);                        // argument words
  p = skipPacked(p);                        // signature-stub index
  const int32_t bits = readPacked(&p);
  if ((bits & IMAGE_METHOD_CODE) == 0) return nullptr;
  return skipPacked(p);                     // max_locals
}

// Instruction lengths, one nibble per opcode (the high nibble for even opcodes): 15 computed
// (tableswitch, lookupswitch, wide), 14 unknown.
constexpr int32_t NIBBLE_COMPUTED = 15;
constexpr int32_t NIBBLE_UNKNOWN = 14;
constexpr std::array<uint8_t, 128> kLengthNibbles = [] {
  std::array<uint8_t, 128> table{};
  for (int32_t op = 0; op < 256; op++) {
    const int32_t length = kelvraImage_fixedInstructionLength(uint8_t(op));
    const int32_t nibble = length == 0 ? NIBBLE_COMPUTED : length < 0 ? NIBBLE_UNKNOWN : length;
    table[op >> 1] |= uint8_t((op & 1) == 0 ? nibble << 4 : nibble);
  }
  return table;
}();
static_assert(NIBBLE_UNKNOWN > 6, "no fixed instruction is 14 bytes long");

inline int32_t lengthNibble(uint32_t op) {
  const uint8_t pair = kLengthNibbles[op >> 1];
  return (op & 1) == 0 ? pair >> 4 : pair & 0xF;
}

inline VmRecord* vmOf(ThreadContext* ctx) { return ctx->vm; }

}  // namespace

// ---- names --------------------------------------------------------------------------------------

void kelvraClasses_getClassName(ObjectRef classRecord, ObjectRef* holder, int32_t* index) {
  *holder = getWord(classRecord, CLASS_CPOOL_DATA);
  *index = int32_t(getWord(classRecord, CLASS_THIS_CLASS));
}

void kelvraClasses_getMemberNameAndType(ThreadContext* ctx, ObjectRef member, ObjectRef* nameHolder,
                                        int32_t* nameIndex, ObjectRef* descriptorHolder,
                                        int32_t* descriptorIndex) {
  const ObjectRef declaring = getWord(member, METHOD_DECLARING_CLASS);
  static_assert(int32_t(METHOD_DECLARING_CLASS) == int32_t(FIELD_DECLARING_CLASS) &&
                    int32_t(METHOD_NAME_AND_TYPE) == int32_t(FIELD_NAME_AND_TYPE),
                "method and field records share their name and class words");
  const ObjectRef pool = getWord(declaring, CLASS_CPOOL_DATA);
  uint32_t pair;
  if (getWord(member, METHOD_FLAGS) & MEMBER_IN_IMAGE) {
    const uint8_t* at = getPointer(member, METHOD_NAME_AND_TYPE);
    const int32_t entry = (at[0] << 8) | at[1];
    pair = uint32_t(kelvraGC_GetArray32Mix(pool, entry));
    if (kelvraGC_GetArray32Mix(pool, 0) & KELVRA_CPOOL_NAME_POOL_MODE) {
      // The entry numbers a record of the global name-and-type table: two big-endian pool numbers.
      const uint8_t* record =
          static_cast<const uint8_t*>(vmOf(ctx)->config.nameAndTypeTable) + 8 * size_t(pair);
      *nameHolder = 0;
      *nameIndex = int32_t((uint32_t(record[0]) << 24) | (record[1] << 16) | (record[2] << 8) | record[3]);
      *descriptorHolder = 0;
      *descriptorIndex =
          int32_t((uint32_t(record[4]) << 24) | (record[5] << 16) | (record[6] << 8) | record[7]);
      return;
    }
  } else {
    pair = getWord(member, METHOD_NAME_AND_TYPE);
  }
  *nameHolder = pool;
  *nameIndex = int32_t(pair >> 16);
  *descriptorHolder = pool;
  *descriptorIndex = int32_t(pair & 0xFFFF);
}

// ---- jsr slots ----------------------------------------------------------------------------------

ObjectRef kelvraClasses_getJsrEntry(ThreadContext* ctx, ObjectRef method, int32_t slot) {
  const int32_t count = kelvraClasses_jsrEntryCount(ctx, method);
  if (slot < 0 || slot >= count) return 0;
  return kelvraGC_GetRefArray(getWord(method, METHOD_SLOTS), slot);
}

int32_t kelvraClasses_jsrEntryCount(ThreadContext*, ObjectRef method) {
  if (!kelvraGC_hasFieldAt(method, METHOD_SLOTS)) return 0;
  const ObjectRef slots = getWord(method, METHOD_SLOTS);
  return slots == 0 ? 0 : kelvraGC_arrayLength(slots);
}

// ---- code ---------------------------------------------------------------------------------------

uint32_t kelvraClasses_codeByte(ThreadContext*, ObjectRef method, int32_t pc) {
  const uint8_t* p = imageCodeLength(method);
  if (p == nullptr) return kelvraGC_GetArray8(getWord(method, METHOD_CODE_ARRAY), pc) & 0xFF;
  p = skipPacked(p);
  return p[pc];
}

uint32_t kelvraClasses_codeU2(ThreadContext* ctx, ObjectRef method, int32_t pc) {
  return (kelvraClasses_codeByte(ctx, method, pc) << 8) | kelvraClasses_codeByte(ctx, method, pc + 1);
}

int32_t kelvraClasses_codeU4(ThreadContext* ctx, ObjectRef method, int32_t pc) {
  return int32_t((kelvraClasses_codeU2(ctx, method, pc) << 16) | kelvraClasses_codeU2(ctx, method, pc + 2));
}

void kelvraClasses_setCodeByte(ThreadContext*, ObjectRef method, int32_t pc, uint32_t byte) {
  kelvraGC_SetArray8(getWord(method, METHOD_CODE_ARRAY), pc, byte & 0xFF);
}

namespace {

// The length of the instruction at pc, its bytes read through byteAt(i).
template <typename ByteAt>
int32_t lengthOfInstruction(int32_t pc, ByteAt byteAt) {
  const uint32_t op = byteAt(pc);
  const int32_t nibble = lengthNibble(op);
  if (nibble == NIBBLE_UNKNOWN) {
    kelvra_halt("INTERNAL ERROR: ", "Unknown byte code: %lx\n", static_cast<unsigned long>(op));
  }
  if (nibble != NIBBLE_COMPUTED) return nibble;
  auto u4At = [&byteAt](int32_t i) {
    return int32_t((byteAt(i) << 24) | (byteAt(i + 1) << 16) | (byteAt(i + 2) << 8) | byteAt(i + 3));
  };
  const int32_t aligned = pc - (pc & 3);
  switch (op) {
    case 0xaa:     // tableswitch
      return int32_t(20 - (pc & 3) + 4 * (int64_t(u4At(aligned + 12)) - u4At(aligned + 8)));
    case 0xab:     // lookupswitch
      return 12 - (pc & 3) + 8 * u4At(aligned + 8);
    default:       // wide
      return byteAt(pc + 1) == 0x84 ? 6 : 4;
  }
}

}  // namespace

int32_t kelvraClasses_instructionLength(ThreadContext* ctx, ObjectRef method, int32_t pc) {
  return lengthOfInstruction(pc, [ctx, method](int32_t i) { return kelvraClasses_codeByte(ctx, method, i); });
}

int32_t kelvraClasses_codeInstructionLength(const uint8_t* code, int32_t pc) {
  return lengthOfInstruction(pc, [code](int32_t i) { return uint32_t(code[i]); });
}

int32_t kelvraClassReader_copyMethodCodeFromROM2RAM(ThreadContext* ctx, ObjectRef method,
                                                    int32_t codeLength) {
  if (!kelvraGC_hasFieldAt(method, METHOD_STACK_AND_SIGNATURE)) {
    kelvra_halt("INTERNAL ERROR: ", "BUG IN kelvraClassReader_copyMethodCodeFromROM2RAM: Code only "
                "works for LONG METHOD");
  }
  kelvraGC_saveLocal(ctx, method);
  ObjectRef code = kelvraGC_allocCodeArray8(ctx, codeLength);
  if (code == 0) {
    kelvraGC_releaseLocal(ctx);
    return 1;
  }
  kelvraGC_saveLocal(ctx, code);
  // The image data cannot move: pointers into it stay valid across the allocations.
  const uint8_t* p = skipPacked(imageCodeLength(method));
  kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(p), 0, code, 0, codeLength);
  p += codeLength;
  const int32_t handlers = readPacked(&p);
  ObjectRef table = 0;
  if (handlers > 0) {
    table = kelvraGC_allocArray16(ctx, 4 * handlers);
    if (table == 0) {
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      return 1;
    }
    for (int32_t i = 0; i < 4 * handlers; i++) kelvraGC_SetArray16(table, i, uint32_t(readPacked(&p)) & 0xFFFF);
  }
  kelvraGC_setObjectRefWord(ctx, method, METHOD_CODE_ARRAY, code);
  if (table != 0) kelvraGC_setObjectRefWord(ctx, method, METHOD_EXCEPTION_TABLE, table);
  setWord(method, METHOD_CODE_POINTER, 0);
  setWord(method, METHOD_CODE_POINTER + 1, 0);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return 0;
}

// ---- descriptors --------------------------------------------------------------------------------

int32_t kelvraClasses_signatureDigit(int32_t c) {
  switch (c) {
    case 'B': case 'C': case 'I': case 'S': case 'Z': return 1;
    case 'F': return 2;
    case 'J': return 3;
    case 'D': return 4;
    case 'L': case '[': return 0;
    case 'V': return -1;
    default: kelvra_haltUnhandledCase();
  }
}

int32_t kelvraClasses_typeCode(int32_t c) {
  switch (c) {
    case 'B': return TYPE_ID_BYTE;
    case 'C': return TYPE_ID_CHAR;
    case 'D': return TYPE_ID_DOUBLE;
    case 'F': return TYPE_ID_FLOAT;
    case 'I': return TYPE_ID_INT;
    case 'J': return TYPE_ID_LONG;
    case 'L': case '[': return TYPE_ID_REFERENCE;
    case 'S': return TYPE_ID_SHORT;
    case 'Z': return TYPE_ID_BOOLEAN;
    case 'V': return TYPE_ID_VOID;
    default: kelvra_haltUnhandledCase();
  }
}

namespace {

// Steps over one parameter type starting at position p of the descriptor; returns the position
// after it and stores its first character (for an array: '['). Halts on a character that starts
// no type.
int32_t skipType(VmRecord* vm, ObjectRef holder, int32_t index, int32_t length, int32_t p,
                 int32_t* first) {
  int32_t c = kelvraUTF8_byteAt(vm, holder, index, p);
  *first = c;
  while (c == '[' && p + 1 < length) c = kelvraUTF8_byteAt(vm, holder, index, ++p);
  if (c == 'L') {
    while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) != ';') p++;
    return p + 1;
  }
  if (kelvraClasses_typeCode(c) == TYPE_ID_VOID && *first != 'V') kelvra_haltUnhandledCase();
  return p + 1;
}

}  // namespace

int32_t kelvraClasses_argumentWords(ThreadContext* ctx, ObjectRef holder, int32_t descriptorIndex) {
  VmRecord* vm = vmOf(ctx);
  const int32_t length = kelvraUTF8_length(vm, holder, descriptorIndex);
  int32_t words = 0;
  int32_t p = 1;   // after '('
  while (p < length && kelvraUTF8_byteAt(vm, holder, descriptorIndex, p) != ')') {
    kelvraGC_pollSyncPoint(ctx);
    int32_t first;
    p = skipType(vm, holder, descriptorIndex, length, p, &first);
    if (first == 'V') kelvra_haltUnhandledCase();
    words += (first == 'J' || first == 'D') ? 2 : 1;
  }
  return words;
}

int32_t kelvraClasses_signatureCode(ThreadContext* ctx, ObjectRef holder, int32_t index,
                                    int32_t isStatic) {
  VmRecord* vm = vmOf(ctx);
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  int64_t n = isStatic ? 1 : 5;
  int32_t count = isStatic ? 0 : 1;
  int32_t p = 1;
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) != ')') {
    int32_t first;
    p = skipType(vm, holder, index, length, p, &first);
    n = 5 * n + kelvraClasses_signatureDigit(first);
    // Beyond eleven parameters there is no code; stopping here also keeps n small.
    if (++count > 11) return -1;
  }
  const int32_t result = p + 1 < length ? kelvraUTF8_byteAt(vm, holder, index, p + 1) : 'V';
  return int32_t(8 * n + ((kelvraClasses_signatureDigit(result) + 2) & 7));
}

int32_t kelvraClasses_signatureStubIndex(ThreadContext* ctx, ObjectRef method) {
  const ApplicationConfig& config = vmOf(ctx)->config;
  if (config.signatureStubs == nullptr || config.signatureCodes == nullptr) return -1;
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  const int32_t isStatic = (getWord(method, METHOD_FLAGS) & METHOD_ACC_STATIC) != 0;
  const int32_t code = kelvraClasses_signatureCode(ctx, descriptorHolder, descriptorIndex, isStatic);
  // A method without a code has no stub (the table's closing -1 is no entry).
  if (code == -1) return -1;
  for (int32_t i = 0; config.signatureCodes[i] != -1; i++) {
    if (config.signatureCodes[i] == code) return i;
  }
  return -1;
}

// ---- predicates ---------------------------------------------------------------------------------

int32_t kelvraClasses_isVirtualMethod(ThreadContext* ctx, ObjectRef method) {
  if (getWord(method, METHOD_FLAGS) & (METHOD_ACC_STATIC | METHOD_ACC_PRIVATE)) return 0;
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  VmRecord* vm = vmOf(ctx);
  return kelvraUTF8_length(vm, nameHolder, nameIndex) > 0 &&
                 kelvraUTF8_byteAt(vm, nameHolder, nameIndex, 0) == '<'
             ? 0
             : 1;
}

int32_t kelvraClasses_isPublicVirtualMethod(ThreadContext* ctx, ObjectRef method) {
  return method != 0 && (getWord(method, METHOD_FLAGS) & METHOD_ACC_PUBLIC) != 0 &&
         kelvraClasses_isVirtualMethod(ctx, method);
}

int32_t kelvraClasses_isDefaultMethod(ThreadContext* ctx, ObjectRef method) {
  if (!kelvraClasses_isVirtualMethod(ctx, method)) return 0;
  const ObjectRef declaring = getWord(method, METHOD_DECLARING_CLASS);
  if ((getWord(declaring, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) == 0) return 0;
  const uint32_t flags = getWord(method, METHOD_FLAGS);
  if (flags & METHOD_REGISTER_ENTRY_BOUND) return 1;
  if (kelvraGC_hasFieldAt(method, METHOD_CODE_ARRAY) && getWord(method, METHOD_CODE_ARRAY) != 0) return 1;
  return (flags & MEMBER_IN_IMAGE) != 0 && get64(method, METHOD_CODE_POINTER) != 0;
}

int32_t kelvraClasses_classFileVersion(ObjectRef classRecord) {
  return int32_t((getWord(classRecord, CLASS_LAYOUT) >> CLASS_LAYOUT_VERSION_SHIFT) & 0xF) +
         CLASS_FILE_BASE_VERSION;
}
