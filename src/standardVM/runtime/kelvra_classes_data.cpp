// Small operations of the class machinery: exception objects made without Java code, Java calls on
// behalf of the VM, the lists and tables hanging off class and method records, instance-word copies,
// and strings and byte[] names made from class and member names.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

inline void poll(ThreadContext* ctx) { kelvraGC_pollSyncPoint(ctx); }
inline uint32_t getWord(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline const uint8_t* getPointer(ObjectRef object, int32_t n) {
  return reinterpret_cast<const uint8_t*>(uint64_t(getWord(object, n)) |
                                          (uint64_t(getWord(object, n + 1)) << 32));
}
inline int32_t readPacked(const uint8_t** p) {
  int32_t value = 0;
  *p += kelvraImage_unpackInt(*p, nullptr, &value);
  return value;
}

// Is word `word` of the record a reference (its bit in the block's reference bitmap)?
bool isReferenceWord(ThreadContext* ctx, ObjectRef record, int32_t word) {
  const ObjectWordLocation at = kelvraGC_locateObjectWord(record, word);
  return (*kelvraGC_bitmap(ctx->gcRecord, at.block) & (1u << at.word)) != 0;
}

// Where the packed code length of an image method lies (null: no code in the image). With a bound
// register entry words 9-10 hold its stack entry, so the code is found again from the image data.
const uint8_t* imageCodeData(ObjectRef method);

const uint8_t* imageCodeStart(ObjectRef method) {
  const uint32_t flags = getWord(method, METHOD_FLAGS);
  if ((flags & MEMBER_IN_IMAGE) == 0) return nullptr;
  if ((flags & METHOD_REGISTER_ENTRY_BOUND) == 0) return getPointer(method, METHOD_CODE_POINTER);
  return imageCodeData(method);
}

// Where the packed code length of an image method lies, found from its name in the image data:
// still there when words 9-10 hold something else or the code was copied to a byte[].
const uint8_t* imageCodeData(ObjectRef method) {
  const uint8_t* p = getPointer(method, METHOD_NAME_AND_TYPE) + 2;
  readPacked(&p);                           // argument words
  readPacked(&p);                           // signature-stub index
  const int32_t bits = readPacked(&p);
  if ((bits & IMAGE_METHOD_CODE) == 0) return nullptr;
  readPacked(&p);                           // max_locals
  return p;
}

bool isNative(ObjectRef method) { return (getWord(method, METHOD_FLAGS) & METHOD_ACC_NATIVE) != 0; }

// Words a method record has (from its block count: 11, 18 or 22 words).
bool hasWord(ObjectRef record, int32_t n) { return kelvraGC_hasFieldAt(record, n) != 0; }

// An image method whose code was not copied to a code byte[] (records of 11 words have no word 12).
bool codeInImage(ObjectRef method) {
  if ((getWord(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) == 0) return false;
  return !hasWord(method, METHOD_CODE_ARRAY) || getWord(method, METHOD_CODE_ARRAY) == 0;
}

// ---- a streaming decoder of modified UTF-8 over the bytes of a name ----------------------------

struct NameDecoder {
  uint8_t pending[3];
  int32_t count;       // bytes pending
  int32_t chars;       // characters produced
  int32_t dotted;
  ObjectRef target;    // 0: count only
  int32_t limit;       // characters to store
};

int32_t needFor(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 1;
}

void emit(NameDecoder* d, uint16_t c) {
  if (d->dotted && c == '/') c = '.';
  if (d->target != 0 && d->chars < d->limit) kelvraGC_SetArray16(d->target, d->chars, c);
  d->chars++;
}

// Decodes what the pending bytes allow; `final` flushes an incomplete sequence.
void drain(NameDecoder* d, bool final) {
  while (d->count > 0) {
    const int32_t need = needFor(d->pending[0]);
    bool complete = d->count >= need;
    if (!complete && !final) {
      bool continuing = true;
      for (int32_t i = 1; i < d->count; i++) continuing &= (d->pending[i] & 0xC0) == 0x80;
      if (continuing) return;
    }
    uint16_t c = 0;
    int32_t malformed = 0;
    const int32_t taken = kelvraUTF8_decodeOne(d->pending, d->count, &c, &malformed);
    emit(d, c);
    for (int32_t i = taken; i < d->count; i++) d->pending[i - taken] = d->pending[i];
    d->count -= taken;
  }
}

int32_t decodeByte(ThreadContext* ctx, void* state, int32_t byte) {
  NameDecoder* d = static_cast<NameDecoder*>(state);
  poll(ctx);
  d->pending[d->count++] = uint8_t(byte);
  drain(d, false);
  return 1;
}

// The same decoding over a name that lies in the class image, without a call per byte: the
// characters are gathered in a buffer and copied into the array a buffer at a time.
int32_t decodeImageName(ThreadContext* ctx, const uint8_t* bytes, int32_t length, int32_t dotted,
                        ObjectRef target, int32_t limit) {
  constexpr int32_t kChunk = 256;
  int16_t chunk[kChunk];
  int32_t filled = 0;   // characters in the buffer
  int32_t stored = 0;   // characters copied into the array
  const int32_t keep = target != 0 ? limit : 0;
  int32_t chars = 0;
  for (int32_t p = 0; p < length;) {
    uint16_t c = bytes[p];
    if (c < 0x80) {
      p++;
    } else {
      int32_t malformed = 0;
      p += kelvraUTF8_decodeOne(bytes + p, length - p < 3 ? length - p : 3, &c, &malformed);
    }
    if (dotted && c == '/') c = '.';
    if (chars < keep) chunk[filled++] = int16_t(c);
    chars++;
    if ((chars & (kChunk - 1)) == 0) {   // the buffer is full, or reached in a count
      if (filled > 0) kelvraGC_copyToJavaArray16(ctx, chunk, 0, target, stored, filled);
      stored += filled;
      filled = 0;
      poll(ctx);
    }
  }
  if (filled > 0) kelvraGC_copyToJavaArray16(ctx, chunk, 0, target, stored, filled);
  return chars;
}

int32_t decodeName(ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t dotted, ObjectRef target,
                   int32_t limit) {
  int32_t length = 0;
  const uint8_t* bytes = kelvraUTF8_imageBytes(ctx->vm, holder, index, &length);
  if (bytes != nullptr) return decodeImageName(ctx, bytes, length, dotted, target, limit);
  NameDecoder d{{0, 0, 0}, 0, 0, dotted, target, limit};
  kelvraUTF8_forEachByte(ctx, holder, index, 0, decodeByte, &d);
  drain(&d, true);
  return d.chars;
}

// Clears error 61 of a malformed text, leaving any pending exception alone.
void forgetBrokenUtf8(ThreadContext* ctx) {
  if (ctx->errorCode != VM_ERR_BROKEN_UTF8) return;
  ctx->errorCode = VM_OK;
  ctx->errorCMessage = nullptr;
  if (ctx->gcRecord != nullptr && ctx->threadObject != 0) {
    kelvraGC_setObjectRefWord(ctx, ctx->threadObject, THREAD_ERROR_MESSAGE_WORD, 0);
  }
}

// The memory area a string made here is tagged with.
ObjectRef stringArea(ThreadContext* ctx) {
  return ctx->allocationArea != 0 ? ctx->allocationArea : kelvraClasses_currentAllocationArea(ctx);
}

}  // namespace

// ---- exception objects and Java calls ----------------------------------------------------------------

ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef cls, ObjectRef message) {
  VmRecord* vm = ctx->vm;
  if (cls == 0) {
    cls = vm->wkClass_java_lang_InternalError;
    message = kelvraMisc_createJavaString(ctx, "newException called with null class argument, msg=='%J'",
                                          message);
  }
  kelvraGC_saveLocal(ctx, message);
  ObjectRef exception = cls != 0 ? kelvraInterpreter_allocJavaObject(ctx, cls) : 0;
  if (exception == 0) {
    exception = vm->preallocatedOutOfMemoryError;
    kelvraGC_fullCollection(ctx);
  }
  if (exception != 0) {
    kelvraGC_setObjectRefWord(ctx, exception, THROWABLE_DETAIL_MESSAGE_WORD, message);
    kelvraGC_saveLocal(ctx, exception);
    kelvraExceptions_fillInStackTrace(ctx, ctx, exception);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return exception;
}

VmErrorCode kelvraClasses_callMethod(ThreadContext* ctx, ObjectRef method) {
  kelvraInterpreter_call(ctx, method);
  return kelvraExceptions_recordPending(ctx);
}

int32_t kelvraClasses_isApplicationLoaded(ThreadContext* ctx, ObjectRef cls) {
  if (ctx->vm->config.asyncInterruptApplication == 0) return 0;
  const ObjectRef loader = getWord(cls, CLASS_LOADER);
  if (loader == 0) return 0;
  const ObjectRef loaderClass = getWord(loader, OBJ_CLASS_WORD);
  return (getWord(loaderClass, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER) == 0 ? 1 : 0;
}

ObjectRef kelvraClasses_currentAllocationArea(ThreadContext* ctx) {
  return ctx->vm->config.strictRTSJ != 0 ? ctx->gcRecord->memoryAreaSlots[1] : 0;
}

void kelvraClasses_setObjectClass(ThreadContext* ctx, ObjectRef object, ObjectRef cls, ObjectRef area) {
  if (cls != 0) kelvraGC_setObjectRefWord(ctx, object, OBJ_CLASS_WORD, cls);
  const uint32_t slot = area != 0 ? getWord(area, MEMAREA_INDEX) & 0xFF : 0;
  uint32_t* w = &kelvraGC_words(object)[OBJ_MONITOR_WORD];
  *w = (*w & ~0xFFu) | slot;
}

// ---- instance words ------------------------------------------------------------------------------

uint32_t* kelvraClasses_fieldAddress(ThreadContext*, ObjectRef object, ObjectRef field) {
  const int32_t word = int32_t(getWord(field, FIELD_OFFSET_OR_VALUE)) / 4;
  return kelvraGC_objectWordAddress(object, word & ~1);
}

void kelvraClasses_copyFieldWord(ThreadContext*, ObjectRef destination, ObjectRef source, int32_t k) {
  *kelvraGC_objectWordAddress(destination, k) = getWord(source, k);
}

void kelvraClasses_copyFieldDoubleWord(ThreadContext*, ObjectRef destination, ObjectRef source,
                                       int32_t k) {
  *kelvraGC_objectWordAddress(destination, k) = getWord(source, k);
  *kelvraGC_objectWordAddress(destination, k + 1) = getWord(source, k + 1);
}

void kelvraClasses_copyFieldRef(ThreadContext* ctx, ObjectRef destination, ObjectRef source, int32_t k) {
  kelvraGC_setObjectRefWord(ctx, destination, k, getWord(source, k));
}

// ---- packed lists and tables of records ----------------------------------------------------------

int32_t kelvraClasses_packedListLength(ThreadContext* ctx, ObjectRef record, int32_t word) {
  const uint32_t w = getWord(record, word);
  if (isReferenceWord(ctx, record, word)) return w != 0 ? kelvraGC_arrayLength(w) : 0;
  return w == 0 ? 0 : w <= 0xFFFF ? 1 : 2;
}

int32_t kelvraClasses_packedListElement(ThreadContext* ctx, ObjectRef record, int32_t word, int32_t i) {
  const uint32_t w = getWord(record, word);
  if (isReferenceWord(ctx, record, word)) return int32_t(kelvraGC_GetArray16(w, i));
  return int32_t(i == 0 ? w & 0xFFFF : w >> 16);
}

int32_t kelvraClasses_numInterfaces(ThreadContext* ctx, ObjectRef cls) {
  return kelvraClasses_packedListLength(ctx, cls, CLASS_INTERFACES);
}
int32_t kelvraClasses_getInterfaceIndex(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  return kelvraClasses_packedListElement(ctx, cls, CLASS_INTERFACES, i);
}
int32_t kelvraClasses_numDeclaredExceptions(ThreadContext* ctx, ObjectRef method) {
  if (!hasWord(method, METHOD_DECLARED_EXCEPTIONS)) return 0;
  return kelvraClasses_packedListLength(ctx, method, METHOD_DECLARED_EXCEPTIONS);
}
int32_t kelvraClasses_getDeclaredException(ThreadContext* ctx, ObjectRef method, int32_t i) {
  return kelvraClasses_packedListElement(ctx, method, METHOD_DECLARED_EXCEPTIONS, i);
}

// Image positions count from the packed code length of the method's code in the image; table
// positions are element indexes of word 13's short[].
int32_t kelvraClasses_exceptionTableLength(ThreadContext* ctx, ObjectRef method, int32_t* position) {
  *position = 0;
  if (isNative(method)) return 0;
  if (codeInImage(method)) {
    const uint8_t* start = imageCodeStart(method);
    if (start == nullptr) return 0;
    const uint8_t* p = start;
    const int32_t codeLength = readPacked(&p);
    p += codeLength;
    const int32_t count = readPacked(&p);
    *position = int32_t(p - start);
    return count;
  }
  if (!hasWord(method, METHOD_EXCEPTION_TABLE) || !isReferenceWord(ctx, method, METHOD_EXCEPTION_TABLE)) return 0;
  const ObjectRef table = getWord(method, METHOD_EXCEPTION_TABLE);
  return table != 0 ? kelvraGC_arrayLength(table) / 4 : 0;
}

void kelvraClasses_exceptionTableEntry(ThreadContext*, ObjectRef method, int32_t* position,
                                       int32_t* startPc, int32_t* endPc, int32_t* handlerPc,
                                       int32_t* catchType) {
  int32_t* out[4] = {startPc, endPc, handlerPc, catchType};
  if (codeInImage(method)) {
    const uint8_t* start = imageCodeStart(method);
    const uint8_t* p = start + *position;
    for (int32_t k = 0; k < 4; k++) *out[k] = readPacked(&p);
    *position = int32_t(p - start);
    return;
  }
  const ObjectRef table = getWord(method, METHOD_EXCEPTION_TABLE);
  for (int32_t k = 0; k < 4; k++) *out[k] = int32_t(kelvraGC_GetArray16(table, 4 * *position + k));
  *position += 1;
}

int32_t kelvraClasses_codeLength(ThreadContext*, ObjectRef method) {
  const uint32_t flags = getWord(method, METHOD_FLAGS);
  if (flags & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) return -1;
  if ((flags & MEMBER_IN_IMAGE) != 0) {
    const uint8_t* p = getPointer(method, METHOD_CODE_POINTER);
    if (p != nullptr) return readPacked(&p);
  }
  if (!hasWord(method, METHOD_CODE_ARRAY)) return -1;
  const ObjectRef code = getWord(method, METHOD_CODE_ARRAY);
  return code != 0 ? kelvraGC_arrayLength(code) : -1;
}

ObjectRef kelvraClasses_originalCode(ObjectRef method) {
  // Only a full record has the word; a smaller one may share its block without owning it.
  if ((getWord(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) != 0 || !hasWord(method, METHOD_PARAMETERS)) return 0;
  return getWord(method, METHOD_ORIGINAL_CODE);
}

int32_t kelvraClasses_imageLineNumberOf(ObjectRef method, int32_t position) {
  const uint32_t flags = getWord(method, METHOD_FLAGS);
  if ((flags & MEMBER_IN_IMAGE) == 0 || (flags & METHOD_ACC_NATIVE) != 0 || position < 0) return -1;
  const uint8_t* p = imageCodeData(method);
  if (p == nullptr) return -1;
  p += readPacked(&p);                      // the code
  const int32_t handlers = readPacked(&p);
  for (int32_t i = 0; i < 4 * handlers; i++) readPacked(&p);
  if ((readPacked(&p) & IMAGE_CODE_LINE_NUMBERS) == 0) return -1;
  const int32_t count = readPacked(&p);
  int32_t best = -1, bestPc = -1;
  for (int32_t i = 0; i < count; i++) {
    const int32_t pc = readPacked(&p);
    const int32_t line = readPacked(&p);
    if (pc == IMAGE_LINE_END_PC) break;
    // As a class file's table is kept: 16-bit pc and line.
    const int32_t pc16 = pc & 0xFFFF;
    if (pc16 <= position && pc16 > bestPc) bestPc = pc16, best = line & 0xFFFF;
  }
  return best;
}

int32_t kelvraClasses_localVariableCount(ThreadContext*, ObjectRef method, int32_t* position) {
  *position = 0;
  if (hasWord(method, METHOD_LOCAL_VARIABLES) && getWord(method, METHOD_LOCAL_VARIABLES) != 0) {
    return kelvraGC_arrayLength(getWord(method, METHOD_LOCAL_VARIABLES)) / 5;
  }
  if (hasWord(method, METHOD_LOCAL_VARIABLE_OFFSET) && getWord(method, METHOD_LOCAL_VARIABLE_OFFSET) != 0) {
    const uint8_t* data = getPointer(method, METHOD_NAME_AND_TYPE);
    const uint8_t* p = data + getWord(method, METHOD_LOCAL_VARIABLE_OFFSET);
    const int32_t count = readPacked(&p);
    *position = int32_t(p - data);
    return count;
  }
  return 0;
}

int32_t kelvraClasses_nextLocalVariableValue(ThreadContext*, ObjectRef method, int32_t* position) {
  if (hasWord(method, METHOD_LOCAL_VARIABLES) && getWord(method, METHOD_LOCAL_VARIABLES) != 0) {
    return int32_t(int16_t(kelvraGC_GetArray16(getWord(method, METHOD_LOCAL_VARIABLES), (*position)++)));
  }
  const uint8_t* data = getPointer(method, METHOD_NAME_AND_TYPE);
  const uint8_t* p = data + *position;
  const int32_t value = readPacked(&p);
  *position = int32_t(p - data);
  return value;
}

// ---- names and strings ---------------------------------------------------------------------------

ObjectRef kelvraClasses_newNameFromCString(ThreadContext* ctx, const char* text) {
  const int32_t n = int32_t(strlen(text));
  const ObjectRef name = kelvraGC_allocArray8(ctx, n);
  if (name == 0) return 0;
  for (int32_t i = 0; i < n; i++) kelvraGC_SetArray8(name, i, text[i] == '.' ? '/' : uint8_t(text[i]));
  return name;
}

ObjectRef kelvraClasses_newStringFromName(ThreadContext* ctx, int32_t dotted, ObjectRef holder,
                                          int32_t index, const char* text, int32_t start,
                                          int32_t count) {
  ObjectRef string;
  if (text != nullptr) {
    const int32_t n = kelvraUTF8_countChars(ctx, text);
    int32_t length = count == -1 ? n - start : count < start + n ? count : n;
    if (length < 0) length = 0;
    string = kelvraGC_allocArray16(ctx, length);
    if (string == 0) return 0;
    if (kelvraUTF8_decodeToChars(ctx, text, string, start, length) != VM_OK) forgetBrokenUtf8(ctx);
    if (dotted) {
      for (int32_t i = 0; i < length; i++) {
        if (kelvraGC_GetArray16(string, i) == '/') kelvraGC_SetArray16(string, i, '.');
      }
    }
  } else {
    const int32_t n = decodeName(ctx, holder, index, 0, 0, 0);
    int32_t length = count == -1 ? n - start : count < start + n ? count : n;
    if (length < 0) length = 0;
    kelvraGC_saveLocal(ctx, holder);
    string = kelvraGC_allocArray16(ctx, length);
    if (string == 0) {
      kelvraGC_releaseLocal(ctx);
      return 0;
    }
    // Decoding polls sync points: the new string is a local root until it is filled.
    kelvraGC_saveLocal(ctx, string);
    decodeName(ctx, holder, index, dotted, string, length);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraClasses_setObjectClass(ctx, string, ctx->vm->wkClass_java_lang_String, stringArea(ctx));
  return string;
}

ObjectRef kelvraClasses_newStringFromUtf8(ThreadContext* ctx, ObjectRef holder,
                                                                int32_t index, const char* text,
                                                                int32_t start, int32_t count) {
  return kelvraClasses_newStringFromName(ctx, 0, holder, index, text, start, count);
}

ObjectRef kelvraClasses_getClassNameString(ThreadContext* ctx, ObjectRef cls) {
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(cls, &holder, &index);
  return kelvraClasses_newStringFromName(ctx, 1, holder, index, nullptr, 0, -1);
}

ObjectRef kelvraClasses_concatStrings(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  const int32_t na = kelvraGC_arrayLength(a);
  const int32_t nb = kelvraGC_arrayLength(b);
  if (int64_t(na) + nb > KELVRA_MAX_ARRAY_LENGTH) return a;
  kelvraGC_saveLocal(ctx, a);
  kelvraGC_saveLocal(ctx, b);
  const ObjectRef joined = kelvraGC_allocArray16(ctx, na + nb);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (joined == 0) return a;
  kelvraGC_copyArray16(ctx, a, 0, joined, 0, na);
  kelvraGC_copyArray16(ctx, b, 0, joined, na, nb);
  kelvraClasses_setObjectClass(ctx, joined, ctx->vm->wkClass_java_lang_String,
                               kelvraClasses_currentAllocationArea(ctx));
  return joined;
}

ObjectRef kelvraClasses_memberErrorMessage(ThreadContext* ctx, ObjectRef cls, const char* name,
                                           const char* descriptor) {
  // Each part that can be made is joined on; a part that cannot is left out.
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef message = kelvraClasses_getClassNameString(ctx, cls);
  const char* parts[3] = {".", name, descriptor};
  for (const char* part : parts) {
    kelvraGC_saveLocal(ctx, message);
    const ObjectRef piece = kelvraClasses_newStringFromUtf8(ctx, 0, -1, part, 0, -1);
    if (piece != 0) message = message != 0 ? kelvraClasses_concatStrings(ctx, message, piece) : piece;
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return message;
}
