// The verifier's class driver: which classes are verified, and the views of a class's methods and
// constant pool that the core (kelvra_verifier_core.cpp) verifies. The core's questions about
// classes are answered by loading and linking the classes through the verified class's loader and
// the subtype test of the class module. A failure becomes a java/lang/VerifyError object that is
// returned, not thrown.
//
// The views are copies in tracked memory (code bytes, exception table, names and the pool's
// tags, raw values and Utf8 bytes), so the core holds no heap reference while classes are loaded
// or the collector runs at a sync point.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_intset.h"
#include "kelvra_misc.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t kMethodCodeWords = METHOD_CODE_ARRAY;


// Bytes of tracked memory, all released together.
struct Buffers {
  void* blocks[64];
  int32_t count;
};

void* take(Buffers* b, size_t bytes) {
  if (b->count >= 64) return nullptr;
  void* p = kelvraResources_callocBasic(1, bytes == 0 ? 1 : bytes, "verifier view", __LINE__);
  if (p != nullptr) b->blocks[b->count++] = p;
  return p;
}

void releaseAll(Buffers* b) {
  while (b->count > 0) kelvraResources_freeBasic(b->blocks[--b->count]);
}

// The bytes of a name pair, NUL-terminated, in tracked memory; null when out of memory.
uint8_t* nameBytes(ThreadContext* ctx, Buffers* b, ObjectRef holder, int32_t index, int32_t* length) {
  int32_t n = kelvraUTF8_length(ctx->vm, holder, index);
  uint8_t* bytes = static_cast<uint8_t*>(take(b, size_t(n) + 1));
  if (bytes == nullptr) return nullptr;
  for (int32_t i = 0; i < n; i++) bytes[i] = uint8_t(kelvraUTF8_byteAt(ctx->vm, holder, index, i));
  *length = n;
  return bytes;
}

struct ClassView {
  Buffers buffers;
  VerifierPool pool;
  uint8_t* tags;
  uint32_t* values;
  const uint8_t** utf8;
  int32_t* utf8Length;
  uint8_t* resolved;
  const uint8_t* className;
  int32_t classNameLength;
  const uint8_t* superName;
  int32_t superNameLength;
};

// Builds the pool view; a resolved Class entry gets an extra Utf8 entry (after the pool's own)
// holding its class's name. -> 0, or 1 when out of memory.
int32_t buildClassView(ThreadContext* ctx, ObjectRef cls, ClassView* v) {
  ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  int32_t n = pool == 0 ? 0 : kelvraCPool_size(ctx, pool);
  int32_t extra = 0;
  for (int32_t i = 1; i < n; i++) {
    if (uint8_t(kelvraCPool_getTag(ctx, pool, i)) == VTAG_CLASS && kelvraCPool_isResolved(ctx, pool, i)) extra++;
  }
  int32_t total = n + extra;
  v->tags = static_cast<uint8_t*>(take(&v->buffers, size_t(total)));
  v->values = static_cast<uint32_t*>(take(&v->buffers, sizeof(uint32_t) * size_t(total)));
  v->utf8 = static_cast<const uint8_t**>(take(&v->buffers, sizeof(uint8_t*) * size_t(total)));
  v->utf8Length = static_cast<int32_t*>(take(&v->buffers, sizeof(int32_t) * size_t(total)));
  v->resolved = static_cast<uint8_t*>(take(&v->buffers, size_t(total)));
  if (v->tags == nullptr || v->values == nullptr || v->utf8 == nullptr || v->utf8Length == nullptr ||
      v->resolved == nullptr) {
    return 1;
  }
  // Utf8 bytes and the names of resolved classes: one buffer for all of them.
  size_t utfBytes = 0;
  for (int32_t i = 1; i < n; i++) {
    uint8_t tag = uint8_t(kelvraCPool_getTag(ctx, pool, i));
    if (tag == VTAG_UTF8) utfBytes += size_t(kelvraUTF8_length(ctx->vm, pool, i)) + 1;
    if (tag == VTAG_CLASS && kelvraCPool_isResolved(ctx, pool, i)) {
      ObjectRef holder;
      int32_t index;
      kelvraClasses_getClassName(ObjectRef(kelvraGC_GetArray32Mix(pool, i)), &holder, &index);
      utfBytes += size_t(kelvraUTF8_length(ctx->vm, holder, index)) + 1;
    }
  }
  uint8_t* text = static_cast<uint8_t*>(take(&v->buffers, utfBytes));
  if (text == nullptr) return 1;
  int32_t next = n;
  for (int32_t i = 1; i < n; i++) {
    uint8_t tag = uint8_t(kelvraCPool_getTag(ctx, pool, i));
    v->tags[i] = tag;
    bool isRef = kelvraCPool_isResolved(ctx, pool, i);
    if (tag == VTAG_UTF8) {
      int32_t len = kelvraUTF8_length(ctx->vm, pool, i);
      for (int32_t k = 0; k < len; k++) text[k] = uint8_t(kelvraUTF8_byteAt(ctx->vm, pool, i, k));
      v->utf8[i] = text;
      v->utf8Length[i] = len;
      text += len + 1;
      continue;
    }
    v->resolved[i] = isRef ? 1 : 0;
    if (tag == VTAG_CLASS && isRef) {
      ObjectRef holder;
      int32_t index;
      kelvraClasses_getClassName(ObjectRef(kelvraGC_GetArray32Mix(pool, i)), &holder, &index);
      int32_t len = kelvraUTF8_length(ctx->vm, holder, index);
      for (int32_t k = 0; k < len; k++) text[k] = uint8_t(kelvraUTF8_byteAt(ctx->vm, holder, index, k));
      v->tags[next] = VTAG_UTF8;
      v->utf8[next] = text;
      v->utf8Length[next] = len;
      text += len + 1;
      v->values[i] = uint32_t(next++);
      continue;
    }
    v->values[i] = uint32_t(kelvraGC_GetArray32Mix(pool, i));
  }
  v->pool = VerifierPool{total, v->tags, v->values, v->utf8, v->utf8Length, v->resolved};
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(cls, &holder, &index);
  v->className = nameBytes(ctx, &v->buffers, holder, index, &v->classNameLength);
  if (v->className == nullptr) return 1;
  uint32_t superIndex = kelvraGC_getObjectWord(cls, CLASS_SUPER);
  v->superName = nullptr;
  v->superNameLength = 0;
  if (superIndex != 0) {
    if (int32_t(superIndex) >= n || v->tags[superIndex] != VTAG_CLASS) return 1;
    uint32_t u = v->values[superIndex];
    v->superName = v->utf8[u];
    v->superNameLength = v->utf8Length[u];
  }
  return 0;
}

struct DriverState {
  ThreadContext* ctx;
  ObjectRef cls;
  ObjectRef failure;       // exception of a failed class load
  ObjectRef cacheHolder;   // root holder of the cache array: positive, negative set per set type
  ObjectRef cacheArray;
};

// The positive (result 1) or negative (0) SortedIntSet of set type `set`, or 0.
ObjectRef cacheSet(DriverState* s, int32_t set, int32_t result) {
  if (s->cacheArray == 0 || 2 * set + 1 >= kelvraGC_arrayLength(s->cacheArray)) return 0;
  return kelvraGC_GetRefArray(s->cacheArray, 2 * set + (result ? 0 : 1));
}

int32_t cacheLookup(void* argument, int32_t set, uint32_t source) {
  DriverState* s = static_cast<DriverState*>(argument);
  ObjectRef yes = cacheSet(s, set, 1);
  if (yes != 0 && kelvraIntSet_contains(s->ctx, yes, int32_t(source))) return 1;
  ObjectRef no = cacheSet(s, set, 0);
  if (no != 0 && kelvraIntSet_contains(s->ctx, no, int32_t(source))) return 0;
  return -1;
}

int32_t cacheStore(void* argument, int32_t set, uint32_t source, int32_t result) {
  DriverState* s = static_cast<DriverState*>(argument);
  ThreadContext* ctx = s->ctx;
  int32_t length = s->cacheArray == 0 ? 0 : kelvraGC_arrayLength(s->cacheArray);
  if (2 * set + 1 >= length) {
    int32_t grown = 2 * length > 2 * set + 2 ? 2 * length : 2 * set + 2 + 14;
    ObjectRef array = kelvraGC_allocRefArray(ctx, grown);
    if (array == 0) return -1;
    for (int32_t i = 0; i < length; i++) kelvraGC_SetRefArray(ctx, array, i, kelvraGC_GetRefArray(s->cacheArray, i));
    ObjectRef holder = kelvraGC_addToRoots(ctx, array);
    if (holder == 0) return -1;
    if (s->cacheHolder != 0) kelvraGC_removeFromRoots(ctx, s->cacheHolder);
    s->cacheHolder = holder;
    s->cacheArray = array;
  }
  ObjectRef target = cacheSet(s, set, result);
  if (target == 0) {
    target = kelvraIntSet_create(ctx);
    if (target == 0) return -1;
    kelvraGC_SetRefArray(ctx, s->cacheArray, 2 * set + (result ? 0 : 1), target);
  }
  return kelvraIntSet_add(ctx, target, int32_t(source)) == VM_OK ? 0 : -1;
}

// The set types are numbered afresh for every method: its cache goes with it.
void dropCache(DriverState* s) {
  if (s->cacheHolder != 0) kelvraGC_removeFromRoots(s->ctx, s->cacheHolder);
  s->cacheHolder = 0;
  s->cacheArray = 0;
}

// Loads and links a class by name through the verified class's loader. -> the class, or 0 with
// the exception recorded in the state.
ObjectRef loadClass(DriverState* s, const uint8_t* name, int32_t length) {
  ThreadContext* ctx = s->ctx;
  ObjectRef bytes = kelvraGC_allocArray8(ctx, length);
  if (bytes == 0) {
    s->failure = kelvraExceptions_errorToException(ctx);
    return 0;
  }
  for (int32_t i = 0; i < length; i++) kelvraGC_SetArray8(bytes, i, name[i]);
  kelvraGC_saveLocal(ctx, bytes);
  ObjectRef loaded = 0;
  ObjectRef loader = kelvraGC_getObjectWord(s->cls, CLASS_LOADER);
  VmErrorCode code = kelvraClasses_loadClassHeapContext(ctx, loader, bytes, -1, -1, &loaded);
  if (code == VM_OK) code = kelvraClasses_linkClass(ctx, loaded);
  kelvraGC_releaseLocal(ctx);
  if (code != VM_OK || loaded == 0) {
    s->failure = kelvraExceptions_errorToException(ctx);
    return 0;
  }
  return loaded;
}

int32_t classAccepts(void* argument, const uint8_t* target, int32_t targetLength,
                     const uint8_t* source, int32_t sourceLength, char* message, int32_t messageSize) {
  DriverState* s = static_cast<DriverState*>(argument);
  ObjectRef t = loadClass(s, target, targetLength);
  if (t == 0) {
    snprintf(message, size_t(messageSize), "loading %.*s failed", targetLength,
             reinterpret_cast<const char*>(target));
    return -1;
  }
  if (kelvraGC_getObjectWord(t, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) return 1;
  kelvraGC_saveLocal(s->ctx, t);
  ObjectRef b = loadClass(s, source, sourceLength);
  int32_t r = b == 0 ? -1 : kelvraClasses_compatibleClass(s->ctx, b, t) != 0;
  kelvraGC_releaseLocal(s->ctx);
  if (r < 0) {
    snprintf(message, size_t(messageSize), "loading %.*s failed", sourceLength,
             reinterpret_cast<const char*>(source));
  }
  return r;
}

void poll(void* argument) {
  ThreadContext* ctx = static_cast<DriverState*>(argument)->ctx;
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

ObjectRef verifyError(ThreadContext* ctx, const char* message) {
  // The class is held in the VmRecord once the well-known classes are bootstrapped.
  ObjectRef cls = ctx->vm->wkClass_java_lang_VerifyError;
  if (cls == 0 && (kelvraClasses_findBootClass(ctx, "java/lang/VerifyError", &cls) != VM_OK || cls == 0)) {
    return kelvraExceptions_errorToException(ctx);
  }
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef text = kelvraMisc_createJavaString(ctx, "%s", message);
  kelvraGC_saveLocal(ctx, text);
  ObjectRef e = kelvraClasses_newException(ctx, cls, text);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return e;
}

bool nameIs(ThreadContext* ctx, ObjectRef cls, const char* text) {
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(cls, &holder, &index);
  int32_t n = kelvraUTF8_length(ctx->vm, holder, index);
  if (n != int32_t(strlen(text))) return false;
  for (int32_t i = 0; i < n; i++) {
    if (kelvraUTF8_byteAt(ctx->vm, holder, index, i) != uint8_t(text[i])) return false;
  }
  return true;
}

int32_t outOfMemory(VerifierResult* result) {
  snprintf(result->message, sizeof result->message, "out of memory");
  return 1;
}

// ---- stack map frames of class files of version 51 and later ---------------------------------------
// The verifier infers the types at every instruction and does not read the frames; it only checks
// that a method that needs frames has them, and reports a missing frame the way a verifier that
// reads them does: at the first instruction, in code order, that needs one.

constexpr int32_t FIRST_MAP_VERSION = 51;

// Mnemonics of the standard opcodes.
constexpr const char* kMnemonics[] = {
    "nop", "aconst_null", "iconst_m1", "iconst_0", "iconst_1", "iconst_2", "iconst_3", "iconst_4",
    "iconst_5", "lconst_0", "lconst_1", "fconst_0", "fconst_1", "fconst_2", "dconst_0", "dconst_1",
    "bipush", "sipush", "ldc", "ldc_w", "ldc2_w", "iload", "lload", "fload", "dload", "aload",
    "iload_0", "iload_1", "iload_2", "iload_3", "lload_0", "lload_1", "lload_2", "lload_3",
    "fload_0", "fload_1", "fload_2", "fload_3", "dload_0", "dload_1", "dload_2", "dload_3",
    "aload_0", "aload_1", "aload_2", "aload_3", "iaload", "laload", "faload", "daload", "aaload",
    "baload", "caload", "saload", "istore", "lstore", "fstore", "dstore", "astore",
    "istore_0", "istore_1", "istore_2", "istore_3", "lstore_0", "lstore_1", "lstore_2", "lstore_3",
    "fstore_0", "fstore_1", "fstore_2", "fstore_3", "dstore_0", "dstore_1", "dstore_2", "dstore_3",
    "astore_0", "astore_1", "astore_2", "astore_3", "iastore", "lastore", "fastore", "dastore",
    "aastore", "bastore", "castore", "sastore", "pop", "pop2", "dup", "dup_x1", "dup_x2", "dup2",
    "dup2_x1", "dup2_x2", "swap", "iadd", "ladd", "fadd", "dadd", "isub", "lsub", "fsub", "dsub",
    "imul", "lmul", "fmul", "dmul", "idiv", "ldiv", "fdiv", "ddiv", "irem", "lrem", "frem", "drem",
    "ineg", "lneg", "fneg", "dneg", "ishl", "lshl", "ishr", "lshr", "iushr", "lushr", "iand", "land",
    "ior", "lor", "ixor", "lxor", "iinc", "i2l", "i2f", "i2d", "l2i", "l2f", "l2d", "f2i", "f2l",
    "f2d", "d2i", "d2l", "d2f", "i2b", "i2c", "i2s", "lcmp", "fcmpl", "fcmpg", "dcmpl", "dcmpg",
    "ifeq", "ifne", "iflt", "ifge", "ifgt", "ifle", "if_icmpeq", "if_icmpne", "if_icmplt",
    "if_icmpge", "if_icmpgt", "if_icmple", "if_acmpeq", "if_acmpne", "goto", "jsr", "ret",
    "tableswitch", "lookupswitch", "ireturn", "lreturn", "freturn", "dreturn", "areturn", "return",
    "getstatic", "putstatic", "getfield", "putfield", "invokevirtual", "invokespecial",
    "invokestatic", "invokeinterface", "invokedynamic", "new", "newarray", "anewarray",
    "arraylength", "athrow", "checkcast", "instanceof", "monitorenter", "monitorexit", "wide",
    "multianewarray", "ifnull", "ifnonnull", "goto_w", "jsr_w"};
constexpr int32_t kOpcodeCount = int32_t(sizeof kMnemonics / sizeof kMnemonics[0]);
static_assert(kOpcodeCount == 0xCA, "one mnemonic per standard opcode");

int32_t s4At(const uint8_t* code, int32_t at) {
  return int32_t(uint32_t(code[at]) << 24 | uint32_t(code[at + 1]) << 16 | uint32_t(code[at + 2]) << 8 |
                 code[at + 3]);
}

// Whether control never goes on from the instruction at pc to the next one.
bool endsFlow(const uint8_t* code, int32_t pc) {
  const uint32_t op = code[pc];
  if (op == 0xC4) return code[pc + 1] == 0xA9;   // wide ret
  return op == 0xA7 || op == 0xC8 || op == 0xA9 || op == 0xAA || op == 0xAB || (op >= 0xAC && op <= 0xB1) ||
         op == 0xBF;
}

// Where code without stack map frames first needs one, in code order: the pc of the instruction
// that needs it, with *target the pc that needs the frame (a branch target, default first, then a
// handler of the instruction), or -1 when the instruction itself needs one because it follows an
// unconditional jump. -> -1 when no frame is needed before the code ends, or when the code holds
// something the core refuses on its own (a bad instruction, jsr).
int32_t firstMissingFrame(const uint8_t* code, int32_t length, const uint16_t* handlers, int32_t handlerCount,
                          int32_t* target) {
  bool flowEnded = false;
  for (int32_t pc = 0; pc < length;) {
    const int32_t n = kelvraVerifier_instructionLength(code, length, pc);
    const uint32_t op = code[pc];
    if (n <= 0 || op >= uint32_t(kOpcodeCount) || op == 0xA8 || op == 0xC9) return -1;
    if (flowEnded) {
      *target = -1;
      return pc;
    }
    int64_t branch = -1;
    if ((op >= 0x99 && op <= 0xA7) || op == 0xC6 || op == 0xC7) {
      branch = int64_t(pc) + int16_t(uint16_t(code[pc + 1] << 8 | code[pc + 2]));
    } else if (op == 0xC8) {
      branch = int64_t(pc) + s4At(code, pc + 1);
    } else if (op == 0xAA || op == 0xAB) {
      branch = int64_t(pc) + s4At(code, (pc + 4) & ~3);
    }
    if (branch >= 0 && branch <= INT32_MAX) {
      *target = int32_t(branch);
      return pc;
    }
    for (int32_t e = 0; e < handlerCount; e++) {
      if (pc >= handlers[4 * e] && pc < handlers[4 * e + 1]) {
        *target = handlers[4 * e + 2];
        return pc;
      }
    }
    flowEnded = endsFlow(code, pc);
    pc += n;
  }
  return -1;
}

// Appends to a text of `capacity` bytes of which `*used` are filled (cut at the capacity).
__attribute__((format(printf, 4, 5))) void append(char* text, size_t capacity, size_t* used, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = vsnprintf(text + *used, capacity - *used, format, args);
  va_end(args);
  if (n > 0) *used = *used + size_t(n) < capacity ? *used + size_t(n) : capacity - 1;
}

// The report of a missing frame at instruction `at` (see firstMissingFrame) into
// result->longMessage, its start into result->message: the failure, where it is, why, the code
// as bytes and the exception handlers. -> 1 (a VerifyError; "out of memory" when the report
// cannot be made).
int32_t reportMissingFrame(const VerifierMethod* m, const uint8_t* code, int32_t at, int32_t target,
                           VerifierResult* result) {
  const size_t capacity = 600 + size_t(m->classNameLength + m->nameLength + m->descriptorLength) +
                          64 * (size_t(m->codeLength) / 16 + 2) + 64 * size_t(m->exceptionCount);
  char* text = static_cast<char*>(kelvraResources_callocBasic(1, capacity, "verifier report", __LINE__));
  if (text == nullptr) return outOfMemory(result);
  size_t used = 0;
  if (target >= 0) append(text, capacity, &used, "Expecting a stackmap frame at branch target %d\n", target);
  else append(text, capacity, &used, "Expecting a stack map frame\n");
  append(text, capacity, &used, "Exception Details:\n  Location:\n    %.*s.%.*s%.*s @%d: %s\n  Reason:\n    %s\n  Bytecode:\n",
         m->classNameLength, reinterpret_cast<const char*>(m->className), m->nameLength,
         reinterpret_cast<const char*>(m->name), m->descriptorLength, reinterpret_cast<const char*>(m->descriptor),
         at, kMnemonics[code[at]],
         target >= 0 ? "Expected stackmap frame at this location." : "Error exists in the bytecode");
  // Sixteen bytes a line, in pairs; every line as wide as a full one, and a line for the offset
  // just past the code when it ends a full line.
  for (int32_t line = 0; line <= m->codeLength; line += 16) {
    char bytes[48] = "";
    int32_t k = 0;
    for (int32_t i = line; i < line + 16 && i < m->codeLength; i++) {
      k += snprintf(bytes + k, sizeof bytes - size_t(k), (i & 1) != 0 && i + 1 < line + 16 ? "%02x " : "%02x", code[i]);
    }
    append(text, capacity, &used, "    %07x: %-39s\n", line, bytes);
  }
  if (m->exceptionCount > 0) append(text, capacity, &used, "  Exception Handler Table:\n");
  for (int32_t e = 0; e < m->exceptionCount; e++) {
    const uint16_t* x = m->exceptionTable + 4 * e;
    append(text, capacity, &used, "    bci [%d, %d] => handler: %d\n", x[0], x[1], x[2]);
  }
  snprintf(result->message, sizeof result->message, "%s", text);
  result->longMessage = text;
  result->failed = 1;
  result->pc = at;
  return 1;
}

// Verifies one method (code copied out of its record). -> 0, 1 (message in result) or 2 (the
// exception of a failed class load in s->failure).
int32_t verifyOne(DriverState* s, ClassView* view, ObjectRef method, bool full, VerifierResult* result) {
  ThreadContext* ctx = s->ctx;
  uint32_t flags = kelvraGC_getObjectWord(method, METHOD_FLAGS);
  ObjectRef code = kelvraGC_hasFieldAt(method, kMethodCodeWords) ? kelvraGC_getObjectWord(method, METHOD_CODE_ARRAY) : 0;
  Buffers b{};
  const char* problem = nullptr;
  if (code == 0) {
    if ((flags & (METHOD_ACC_NATIVE | METHOD_ACC_ABSTRACT | METHOD_REGISTER_ENTRY_BOUND)) == 0) problem = "no code found";
  } else if (flags & (METHOD_ACC_NATIVE | METHOD_ACC_ABSTRACT)) {
    problem = "found code in native or abstract method";
  }
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  VerifierMethod m{};
  m.className = view->className;
  m.classNameLength = view->classNameLength;
  m.superName = view->superName;
  m.superNameLength = view->superNameLength;
  m.name = nameBytes(ctx, &b, nameHolder, nameIndex, &m.nameLength);
  m.descriptor = nameBytes(ctx, &b, descriptorHolder, descriptorIndex, &m.descriptorLength);
  if (m.name == nullptr || m.descriptor == nullptr) {
    releaseAll(&b);
    return outOfMemory(result);
  }
  if (problem != nullptr || code == 0) {
    if (problem != nullptr) {
      snprintf(result->message, sizeof result->message, "%.*s.%.*s%.*s: %s", m.classNameLength,
               reinterpret_cast<const char*>(m.className), m.nameLength,
               reinterpret_cast<const char*>(m.name), m.descriptorLength,
               reinterpret_cast<const char*>(m.descriptor), problem);
    }
    releaseAll(&b);
    return problem != nullptr ? 1 : 0;
  }
  int32_t length = kelvraGC_arrayLength(code);
  uint8_t* bytes = static_cast<uint8_t*>(take(&b, size_t(length)));
  ObjectRef table = kelvraGC_getObjectWord(method, METHOD_EXCEPTION_TABLE);
  int32_t entries = table == 0 ? 0 : kelvraGC_arrayLength(table) / 4;
  uint16_t* exceptions = static_cast<uint16_t*>(take(&b, sizeof(uint16_t) * size_t(4 * entries)));
  if (bytes == nullptr || exceptions == nullptr) {
    releaseAll(&b);
    return outOfMemory(result);
  }
  for (int32_t i = 0; i < length; i++) bytes[i] = uint8_t(kelvraGC_GetArray8(code, i));
  for (int32_t i = 0; i < 4 * entries; i++) exceptions[i] = uint16_t(kelvraGC_GetArray16(table, i));
  m.access = flags & METHOD_ACC_KEPT;
  m.code = bytes;
  m.codeLength = length;
  m.maxLocals = int32_t(kelvraGC_getObjectWord(method, METHOD_ARGS_AND_LOCALS) & 0xFFFF);
  m.maxStack = int32_t(kelvraGC_getObjectWord(method, METHOD_STACK_AND_SIGNATURE) >> 16);
  m.exceptionTable = exceptions;
  m.exceptionCount = entries;
  m.pool = &view->pool;
  m.codeAsRead = (flags & METHOD_BAD_CODE) != 0;
  // The class reader turned every jsr operand into the number of its jsr record.
  int32_t jsrCount = kelvraClasses_jsrEntryCount(ctx, method);
  if (jsrCount > 0) {
    int32_t* targets = static_cast<int32_t*>(take(&b, sizeof(int32_t) * size_t(jsrCount)));
    int32_t* returns = static_cast<int32_t*>(take(&b, sizeof(int32_t) * size_t(jsrCount)));
    if (targets == nullptr || returns == nullptr) {
      releaseAll(&b);
      return outOfMemory(result);
    }
    for (int32_t i = 0; i < jsrCount; i++) {
      // Slots after the jsr records belong to call sites: they are no jsr targets.
      ObjectRef r = kelvraClasses_getJsrEntry(ctx, method, i);
      targets[i] = r == 0 ? -1 : int32_t(kelvraGC_getObjectWord(r, JSR_TARGET_PC));
      returns[i] = r == 0 ? -1 : int32_t(kelvraGC_getObjectWord(r, JSR_RETURN_PC));
    }
    m.jsrOperandIsRecord = 1;
    m.jsrTargets = targets;
    m.jsrReturns = returns;
    m.jsrCount = jsrCount;
  }
  VerifierClassOracle oracle{s, classAccepts, poll, cacheLookup, cacheStore};
  s->failure = 0;
  int32_t ok = kelvraVerifier_verifyMethod(&m, &oracle, result);
  dropCache(s);
  int32_t r = ok ? 0 : result->failed == 2 && s->failure != 0 ? 2 : 1;
  if (full && !m.codeAsRead && (flags & METHOD_HAS_STACK_MAP_TABLE) == 0 &&
      kelvraClasses_classFileVersion(s->cls) >= FIRST_MAP_VERSION && (r == 0 || result->pc >= 0)) {
    // The frames are looked for in the code as the class file has it; a failure the core found
    // earlier in the code comes first.
    ObjectRef original = kelvraGC_hasFieldAt(method, METHOD_ORIGINAL_CODE) ? kelvraGC_getObjectWord(method, METHOD_ORIGINAL_CODE) : 0;
    if (original != 0 && kelvraGC_arrayLength(original) == length) {
      for (int32_t i = 0; i < length; i++) bytes[i] = uint8_t(kelvraGC_GetArray8(original, i));
    }
    int32_t target = -1;
    const int32_t at = firstMissingFrame(bytes, length, exceptions, entries, &target);
    if (at >= 0 && (r == 0 || result->pc > at)) r = reportMissingFrame(&m, bytes, at, target, result);
  }
  if (r == 0 && m.codeAsRead) {
    // The reader refused to run this code: it never passes.
    snprintf(result->message, sizeof result->message, "%.*s.%.*s%.*s: Bad instruction", m.classNameLength,
             reinterpret_cast<const char*>(m.className), m.nameLength, reinterpret_cast<const char*>(m.name),
             m.descriptorLength, reinterpret_cast<const char*>(m.descriptor));
    r = 1;
  }
  if (r == 2) {
    // The method being verified, for the message of a wrapped load failure.
    snprintf(result->message, sizeof result->message, "%.*s.%.*s%.*s", m.classNameLength,
             reinterpret_cast<const char*>(m.className), m.nameLength, reinterpret_cast<const char*>(m.name),
             m.descriptorLength, reinterpret_cast<const char*>(m.descriptor));
  }
  releaseAll(&b);
  return r;
}

}  // namespace

int32_t kelvraVerifier_needsVerification(ThreadContext* ctx, ObjectRef cls) {
  uint32_t word = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS);
  // A class whose initialisation has begun was verified before it began (and its constant pool may
  // hold linked entries since): an interface met again as a superinterface while its static
  // initialiser runs is not verified a second time.
  const int32_t state = int32_t((word & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
  if (state == KELVRA_CLASS_STATE_INITIALIZED || state == KELVRA_CLASS_STATE_INITIALIZING) return 0;
  if (word & ACC_CLASS_IN_ROM) return 0;
  const ApplicationConfig& config = ctx->vm->config;
  bool hasLoader = kelvraGC_getObjectWord(cls, CLASS_LOADER) != 0;
  if (!((config.verifyAllClasses || hasLoader) && (config.verifyAllClasses || config.verifyLoadedClasses))) return 0;
  static const char* const kNever[3] = {"java/lang/String", "java/lang/ref/Finalizer",
                                        "java/lang/ref/FinalReference"};
  for (const char* never : kNever) {
    if (nameIs(ctx, cls, never)) return 0;
  }
  return 1;
}

namespace {

// Whether an interface declares a method with code (a default or private method; its static
// initialiser does not count: it runs at the interface's own initialisation).
bool hasMethodsWithCode(ThreadContext* ctx, ObjectRef iface) {
  for (ObjectRef m = kelvraGC_getObjectWord(iface, CLASS_METHODS); m != 0;
       m = kelvraGC_getObjectWord(m, METHOD_NEXT)) {
    uint32_t flags = kelvraGC_getObjectWord(m, METHOD_FLAGS);
    if ((flags & (METHOD_ACC_STATIC | METHOD_ACC_ABSTRACT | METHOD_ACC_NATIVE)) == 0) return true;
  }
  return false;
}

int32_t checkClassAt(ThreadContext* ctx, ObjectRef cls, VerifierResult* result, ObjectRef* loadFailure,
                     int32_t depth);

// An interface is not initialised together with the classes that implement it, so its default
// methods could run before anything verified them: the direct superinterfaces of a class are
// verified with it (and theirs with them).
int32_t checkSuperinterfaces(ThreadContext* ctx, ObjectRef cls, const ClassView* view,
                             VerifierResult* result, ObjectRef* loadFailure, int32_t depth) {
  ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  int32_t count = kelvraClasses_numInterfaces(ctx, cls);
  for (int32_t k = 0; k < count; k++) {
    int32_t index = kelvraClasses_getInterfaceIndex(ctx, cls, k);
    if (index <= 0 || index >= view->pool.count || view->tags[index] != VTAG_CLASS) {
      snprintf(result->message, sizeof result->message, "%.*s: bad interface entry %d",
               view->classNameLength, reinterpret_cast<const char*>(view->className), index);
      return 1;
    }
    ObjectRef iface;
    if (kelvraCPool_isResolved(ctx, pool, index)) {
      iface = ObjectRef(kelvraGC_GetArray32Mix(pool, index));
    } else {
      DriverState s{ctx, cls, 0, 0, 0};
      uint32_t u = view->values[index];
      iface = loadClass(&s, view->utf8[u], view->utf8Length[u]);
      if (iface == 0) {
        *loadFailure = s.failure;
        snprintf(result->message, sizeof result->message, "%.*s", view->classNameLength,
                 reinterpret_cast<const char*>(view->className));
        return 2;
      }
    }
    if (!hasMethodsWithCode(ctx, iface)) continue;
    int32_t r = checkClassAt(ctx, iface, result, loadFailure, depth + 1);
    if (r != 0) return r;
  }
  return 0;
}

// Methods verified even in a class that is not verified: code the class reader cannot run, and
// code whose last instruction passes control on past the end (the verifier shows whether that
// instruction can be reached; nothing may run off the end of the code).
constexpr uint32_t kAlwaysVerified = METHOD_BAD_CODE | METHOD_MAY_FALL_OFF;

// Whether the class has a method that is always verified.
bool hasBadCode(ThreadContext* ctx, ObjectRef cls) {
  for (ObjectRef m = kelvraGC_getObjectWord(cls, CLASS_METHODS); m != 0; m = kelvraGC_getObjectWord(m, METHOD_NEXT)) {
    if (kelvraGC_getObjectWord(m, METHOD_FLAGS) & kAlwaysVerified) return true;
  }
  return false;
}

int32_t checkClassAt(ThreadContext* ctx, ObjectRef cls, VerifierResult* result, ObjectRef* loadFailure,
                     int32_t depth) {
  // A class that is not verified still has its methods with code that cannot run, or that may run
  // off its end, verified, so that no such code runs.
  const bool full = kelvraVerifier_needsVerification(ctx, cls) != 0;
  if (!full && ((kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_IN_ROM) != 0 || !hasBadCode(ctx, cls))) {
    return 0;
  }
  if (depth > 64) {
    snprintf(result->message, sizeof result->message, "interfaces nested too deeply");
    return 1;
  }
  kelvraGC_saveLocal(ctx, cls);
  ClassView view{};
  int32_t r = 0;
  if (buildClassView(ctx, cls, &view) != 0) {
    r = outOfMemory(result);
  } else {
    DriverState s{ctx, cls, 0, 0, 0};
    for (ObjectRef m = kelvraGC_getObjectWord(cls, CLASS_METHODS); m != 0 && r == 0;
         m = kelvraGC_getObjectWord(m, METHOD_NEXT)) {
      if (!full && (kelvraGC_getObjectWord(m, METHOD_FLAGS) & kAlwaysVerified) == 0) continue;
      poll(&s);
      r = verifyOne(&s, &view, m, full, result);
    }
    if (r == 2) *loadFailure = s.failure;
    if (r == 0 && full) r = checkSuperinterfaces(ctx, cls, &view, result, loadFailure, depth);
  }
  releaseAll(&view.buffers);
  kelvraGC_releaseLocal(ctx);
  return r;
}

}  // namespace

void kelvraVerifier_releaseResult(VerifierResult* result) {
  if (result->longMessage != nullptr) kelvraResources_freeBasic(result->longMessage);
  result->longMessage = nullptr;
}

int32_t kelvraVerifier_checkClass(ThreadContext* ctx, ObjectRef cls, VerifierResult* result,
                                  ObjectRef* loadFailure) {
  *loadFailure = 0;
  result->failed = 0;
  result->message[0] = 0;
  result->longMessage = nullptr;
  return checkClassAt(ctx, cls, result, loadFailure, 0);
}

namespace {

bool isKindOf(ThreadContext* ctx, ObjectRef cls, ObjectRef target) {
  return target != 0 && (cls == target || kelvraClasses_compatibleClass(ctx, cls, target) != 0);
}

// The exception of a class load during verification, as verification ends with it: a
// NoClassDefFoundError or SecurityException as it is; a ClassNotFoundException becomes a
// NoClassDefFoundError with its message; anything else is the cause of a VerifyError naming the
// method (`where`).
ObjectRef wrapLoadFailure(ThreadContext* ctx, ObjectRef failure, const char* where) {
  VmRecord* vm = ctx->vm;
  ObjectRef cls = ObjectRef(kelvraGC_getObjectWord(failure, OBJ_CLASS_WORD));
  if (cls == 0 || isKindOf(ctx, cls, vm->wkClass_java_lang_NoClassDefFoundError) ||
      isKindOf(ctx, cls, vm->wkClass_java_lang_SecurityException)) {
    return failure;
  }
  kelvraGC_saveLocal(ctx, failure);
  ObjectRef detail = ObjectRef(kelvraGC_getObjectWord(failure, THROWABLE_DETAIL_MESSAGE_WORD));
  ObjectRef result;
  if (isKindOf(ctx, cls, vm->wkClass_java_lang_ClassNotFoundException) && vm->wkClass_java_lang_NoClassDefFoundError != 0) {
    result = kelvraClasses_newException(ctx, vm->wkClass_java_lang_NoClassDefFoundError, detail);
  } else {
    ObjectRef text = kelvraMisc_createJavaString(ctx, "%s: exception during verificaton: %C: %J", where, cls, detail);
    kelvraGC_saveLocal(ctx, text);
    result = verifyError(ctx, "");
    if (result != 0 && result != vm->preallocatedOutOfMemoryError) {
      kelvraGC_setObjectRefWord(ctx, result, THROWABLE_DETAIL_MESSAGE_WORD, text);
      ObjectRef causeField = vm->wkField_Throwable_cause;
      if (causeField != 0) {
        kelvraGC_setObjectRefWord(ctx, result, int32_t(kelvraGC_getObjectWord(causeField, FIELD_OFFSET_OR_VALUE)) / 4,
                                  failure);
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return result != 0 ? result : failure;
}

}  // namespace

ObjectRef kelvraVerifier_verifyClass(ThreadContext* ctx, ObjectRef cls) {
  VerifierResult result;
  ObjectRef loadFailure;
  ObjectRef error;
  switch (kelvraVerifier_checkClass(ctx, cls, &result, &loadFailure)) {
    case 0: error = 0; break;
    case 2: error = loadFailure == 0 ? verifyError(ctx, result.message) : wrapLoadFailure(ctx, loadFailure, result.message); break;
    default: error = verifyError(ctx, result.longMessage != nullptr ? result.longMessage : result.message); break;
  }
  kelvraVerifier_releaseResult(&result);
  return error;
}
