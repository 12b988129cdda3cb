// The VM of the class-loading tests: the class image the builder made at build time from the
// fixture classes (tests/fixtures/classload), the boot loader's class set, the class lookup table,
// the class-definition monitor, primitive classes, and stand-ins for the modules that loading calls
// but that are built elsewhere: the error record of the execution engine, the class reader (a
// small reader that fills the words loading, linking and the type tests read), the constant pool's
// class entries and the class data accessors. Each stand-in is a plain definition; the module's
// own definition takes its place when that module is merged (delete the stand-in then).
#pragma once

#include <cstdarg>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "test_classes_image_fixture.h"

namespace loadtest {

using classestest::ClassesVm;

// ---- the recorded error and pending exception ------------------------------------------------------
struct ErrorRecord {
  VmErrorCode code = 0;
  std::string text;
  ObjectRef pending = 0;
};
inline ErrorRecord error;
inline std::map<ObjectRef, std::string> messages;   // texts of the strings made
inline std::vector<std::string> boot_packages;      // classes whose package was recorded
// The Java side of a class loader: loader object, name (with dots) -> class, or 0; or sets a
// pending exception.
inline std::function<ObjectRef(ObjectRef, const std::string&)> loadClassInternal;
inline int32_t javaCalls = 0;
inline constexpr ObjectRef kLoadClassInternal = 0x10;   // stands for the method records
inline constexpr ObjectRef kGetClassLoadingLock = 0x11;
inline std::function<ObjectRef(ObjectRef, const std::string&)> getClassLoadingLock;

inline std::string textOf(ObjectRef message) {
  auto it = messages.find(message);
  return it == messages.end() ? std::string() : it->second;
}

inline std::string nameText(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  char buffer[512];
  kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
  return buffer;
}
inline std::string classNameOf(ThreadContext* ctx, ObjectRef cls) {
  ObjectRef h;
  int32_t i;
  kelvraClasses_getClassName(cls, &h, &i);
  return nameText(ctx, h, i);
}

// ---- pools of the classes read: each slot's tag, and the class owning the pool ----------------------
struct PoolInfo {
  std::vector<uint8_t> tags;
  ObjectRef owner = 0;
};
inline std::map<ObjectRef, PoolInfo> pools;

inline uint32_t word(ObjectRef r, int32_t n) { return kelvraGC_getObjectWord(r, n); }
inline void setWord(ObjectRef r, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(r, n) = v; }
inline int32_t stateOf(ObjectRef cls) { return kelvraClasses_classState(word(cls, CLASS_STATE_AND_ACCESS)); }

}  // namespace loadtest

// ---- stand-ins: error record and pending exception ---------------------------------------------------
// As the engine's record: the message also goes into the thread's Java Thread object (word 6).
VmErrorCode kelvraExceptions_setError(ThreadContext* ctx, VmErrorCode code, ObjectRef message) {
  if (ctx->threadObject != 0) kelvraGC_setObjectRefWord(ctx, ctx->threadObject, 6, message);
  loadtest::error.code = code;
  loadtest::error.text = loadtest::textOf(message);
  if (code == 0) loadtest::error.pending = 0;
  return code;
}
VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext*, VmErrorCode code, const char* text) {
  loadtest::error.code = code;
  loadtest::error.text = text;
  return code;
}
VmErrorCode kelvraExceptions_clearError(ThreadContext* ctx) {
  if (ctx->threadObject != 0) kelvraGC_setObjectRefWord(ctx, ctx->threadObject, 6, 0);
  loadtest::error = {};
  return 0;
}
void kelvraExceptions_setPending(ThreadContext*, ObjectRef exception) { loadtest::error.pending = exception; }
ObjectRef kelvraExceptions_getPending(ThreadContext*) { return loadtest::error.pending; }
int32_t kelvraExceptions_hasPending(ThreadContext*) { return loadtest::error.pending != 0; }
ObjectRef kelvraMisc_createJavaString(ThreadContext* ctx, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  kelvraPrint_vsnprint(ctx, buffer, sizeof buffer, format, args);
  va_end(args);
  ObjectRef s = kelvraGC_allocArray8(ctx, 1);
  loadtest::messages[s] = buffer;
  return s;
}
ObjectRef kelvraInterpreter_monitorErrorMessage(ThreadContext* ctx, ObjectRef, int32_t code) {
  return kelvraMisc_createJavaString(ctx, "monitor refused (%d)", code);
}
ObjectRef kelvraInterpreter_allocSimpleArrayNoThrow(ThreadContext* ctx, int32_t length, ObjectRef arrayClass) {
  ObjectRef a = kelvraGC_allocRefArray(ctx, length);
  if (a != 0) kelvraGC_words(a)[OBJ_CLASS_WORD] = arrayClass;
  return a;
}
// Calls of loadClassInternal and getClassLoadingLock: receiver and name string on the stack.
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method) {
  loadtest::javaCalls++;
  ctx->stackTop -= 2;
  const ObjectRef loader = ObjectRef(ctx->valueStack[ctx->stackTop]);
  const ObjectRef name = ObjectRef(ctx->valueStack[ctx->stackTop + 1]);
  ctx->refTags[ctx->stackTop] = ctx->refTags[ctx->stackTop + 1] = 0;
  std::string text = loadtest::nameText(ctx, name, -1);
  ObjectRef result = method == loadtest::kLoadClassInternal ? loadtest::loadClassInternal(loader, text)
                                                            : loadtest::getClassLoadingLock(loader, text);
  if (loadtest::error.pending != 0) return;
  ctx->valueStack[ctx->stackTop] = int32_t(result);
  ctx->refTags[ctx->stackTop] = result;
  ctx->stackTop++;
}

// ---- stand-ins: names and strings, class data accessors ----------------------------------------------
ObjectRef kelvraClasses_newNameFromCString(ThreadContext* ctx, const char* text) {
  return kelvraUTF8_encodeChars(ctx, 1, 0, text);
}
// The name with dots, as a byte[] (the tests read it back as a name).
ObjectRef kelvraClasses_newStringFromName(ThreadContext* ctx, int32_t dots, ObjectRef holder, int32_t index,
                                          const char*, int32_t, int32_t) {
  std::string n = loadtest::nameText(ctx, holder, index);
  if (dots) {
    for (char& c : n) c = c == '/' ? '.' : c;
  }
  return kelvraUTF8_encode(ctx, 0, n.c_str());
}
// A name as a string: a byte[] of its bytes, its text kept as a message.
ObjectRef kelvraClasses_newStringFromUtf8(ThreadContext* ctx, ObjectRef holder, int32_t index, const char* text,
                                          int32_t, int32_t) {
  std::string n = text != nullptr ? std::string(text) : loadtest::nameText(ctx, holder, index);
  ObjectRef s = kelvraUTF8_encode(ctx, 0, n.c_str());
  loadtest::messages[s] = n;
  return s;
}
void kelvraClasses_setObjectClass(ThreadContext*, ObjectRef object, ObjectRef classRecord, ObjectRef) {
  if (classRecord != 0) kelvraGC_words(object)[OBJ_CLASS_WORD] = classRecord;
}
ObjectRef kelvraClasses_currentAllocationArea(ThreadContext*) { return 0; }
int32_t kelvraClasses_isApplicationLoaded(ThreadContext*, ObjectRef) { return 0; }
namespace loadtest {
// The packed u16 list in word 11: a short[] when the word is a reference, else 0 to 2 inline.
inline bool interfacesInArray(ThreadContext* ctx, ObjectRef cls) {
  ObjectWordLocation at = kelvraGC_locateObjectWord(cls, CLASS_INTERFACES);
  return ((*kelvraGC_bitmap(&ctx->vm->gc, at.block) >> at.word) & 1) != 0;
}
}  // namespace loadtest
int32_t kelvraClasses_numInterfaces(ThreadContext* ctx, ObjectRef cls) {
  const uint32_t v = loadtest::word(cls, CLASS_INTERFACES);
  if (loadtest::interfacesInArray(ctx, cls)) return kelvraGC_arrayLength(ObjectRef(v));
  return v == 0 ? 0 : (v >> 16) == 0 ? 1 : 2;
}
int32_t kelvraClasses_getInterfaceIndex(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  const uint32_t v = loadtest::word(cls, CLASS_INTERFACES);
  if (loadtest::interfacesInArray(ctx, cls)) return int32_t(kelvraGC_GetArray16(ObjectRef(v), i));
  return int32_t(i == 0 ? v & 0xFFFF : v >> 16);
}
VmErrorCode kelvraClasses_recordBootPackage(ThreadContext* ctx, ObjectRef cls) {
  loadtest::boot_packages.push_back(loadtest::classNameOf(ctx, cls));
  return 0;
}

int32_t kelvraClasses_numDeclaredExceptions(ThreadContext*, ObjectRef method);
int32_t kelvraClasses_getDeclaredException(ThreadContext*, ObjectRef method, int32_t i);

// ---- stand-ins: values and strings of constant pools ------------------------------------------------------
int32_t kelvraCPool_getInt(ThreadContext*, ObjectRef pool, int32_t i) { return kelvraGC_GetArray32Mix(pool, i); }
int64_t kelvraCPool_getLong(ThreadContext*, ObjectRef pool, int32_t i) {
  return int64_t((uint64_t(uint32_t(kelvraGC_GetArray32Mix(pool, i))) << 32) | uint32_t(kelvraGC_GetArray32Mix(pool, i + 1)));
}
float kelvraCPool_getFloat(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const int32_t bits = kelvraCPool_getInt(ctx, pool, i);
  float f;
  memcpy(&f, &bits, sizeof f);
  return f;
}
double kelvraCPool_getDouble(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const int64_t bits = kelvraCPool_getLong(ctx, pool, i);
  double d;
  memcpy(&d, &bits, sizeof d);
  return d;
}
// A String entry: a new string of the Utf8 it names (its text kept).
VmErrorCode kelvraCPool_resolveString(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out) {
  *out = kelvraClasses_newStringFromUtf8(ctx, pool, kelvraGC_GetArray32Mix(pool, i), nullptr, 0, -1);
  return 0;
}

// ---- stand-ins: class entries of constant pools ---------------------------------------------------------
namespace loadtest {
inline bool slotIsReference(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  const uint8_t* address = kelvraGC_arrayElementAddress(pool, i, 2);
  const ObjectRef block = kelvraGC_refOf(address);
  const int32_t w = int32_t(((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) & 31) >> 2);
  return ((*kelvraGC_bitmap(&ctx->vm->gc, block) >> w) & 1) != 0;
}
}  // namespace loadtest

VmErrorCode kelvraCPool_loadClassOfEntry(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t raw, ObjectRef* out) {
  const loadtest::PoolInfo& info = loadtest::pools.at(pool);
  const ObjectRef loader = ObjectRef(loadtest::word(info.owner, CLASS_LOADER));
  if (info.tags.at(size_t(i)) == 13) return kelvraClasses_loadClass(ctx, loader, 0, -1, raw, out);
  return kelvraClasses_loadClass(ctx, loader, pool, raw, -1, out);
}
VmErrorCode kelvraCPool_resolveClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out) {
  if (loadtest::slotIsReference(ctx, pool, i)) {
    *out = ObjectRef(kelvraGC_GetArray32Mix(pool, i));
    return 0;
  }
  kelvraGC_saveLocal(ctx, pool);
  VmErrorCode rc = kelvraCPool_loadClassOfEntry(ctx, pool, i, kelvraGC_GetArray32Mix(pool, i), out);
  if (rc == 0) kelvraGC_setArray32MixRef(ctx, pool, i, *out);
  kelvraGC_releaseLocal(ctx);
  return rc;
}
VmErrorCode kelvraCPool_getLinkedClass(ThreadContext* ctx, ObjectRef pool, int32_t i, ObjectRef* out) {
  VmErrorCode rc = kelvraCPool_resolveClass(ctx, pool, i, out);
  if (rc == 0 && loadtest::stateOf(*out) == KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) {
    rc = kelvraClasses_linkClass(ctx, *out);
  }
  return rc;
}
NameRef kelvraCPool_getClassName(ThreadContext* ctx, ObjectRef pool, int32_t i) {
  if (loadtest::slotIsReference(ctx, pool, i)) {
    NameRef n;
    kelvraClasses_getClassName(ObjectRef(kelvraGC_GetArray32Mix(pool, i)), &n.holder, &n.index);
    return n;
  }
  const int32_t raw = kelvraGC_GetArray32Mix(pool, i);
  if (loadtest::pools.at(pool).tags.at(size_t(i)) == 13) {
    return NameRef{kelvraUTF8_encode(ctx, 0, ctx->vm->config.classNames[raw]), -1};
  }
  return NameRef{pool, raw};
}

// ---- stand-in: the class reader ---------------------------------------------------------------------------
// Reads what loading, linking and the type tests use: the pool (tags kept aside), access flags,
// names, superclass (loaded at once) with the ancestor display, interfaces (resolved), declared
// fields and methods (image members point into the image), the image's method table (class files:
// the superclass's). Definition registers the class under the loader's lock.
namespace loadtest {

inline void setPointer(ObjectRef record, int32_t n, const void* p) { classestest::setPointer(record, n, p); }

inline void skipBytes(ObjectRef r) { kelvraRider_skip(r, int32_t(kelvraRider_readU4(r))); }

inline void chain(ThreadContext* ctx, ObjectRef cls, int32_t listWord, int32_t nextWord, ObjectRef* previous,
                  ObjectRef member) {
  if (*previous == 0) kelvraGC_setObjectRefWord(ctx, cls, listWord, member);
  else kelvraGC_setObjectRefWord(ctx, *previous, nextWord, member);
  *previous = member;
}

// The declared exceptions of the methods read (constant-pool indexes).
inline std::map<ObjectRef, std::vector<int32_t>> declaredExceptions;

inline void readImageMembers(ThreadContext* ctx, ObjectRef r, ObjectRef cls) {
  const int32_t fieldCount = kelvraRider_readIndex(r);
  ObjectRef previous = 0;
  for (int32_t f = 0; f < fieldCount; f++) {
    const uint32_t access = uint32_t(kelvraRider_readIndex(r));
    const void* nameAndType = kelvraRider_currentPointer(r);
    const int32_t nat = int32_t(kelvraRider_readU2(r));
    ObjectRef pool = ObjectRef(word(cls, CLASS_CPOOL_DATA));
    const int32_t descriptor = kelvraGC_GetArray32Mix(pool, nat) & 0xFFFF;
    const int32_t type = kelvraClasses_typeCode(kelvraUTF8_byteAt(ctx->vm, pool, descriptor, 0));
    const bool isStatic = (access & 0x8) != 0;
    ObjectRef field = kelvraGC_allocObject(
        ctx, isStatic && type == TYPE_ID_REFERENCE ? FIELD_STATIC_REFERENCE_BITMAP : FIELD_BITMAP, FIELD_WORDS);
    setPointer(field, FIELD_NAME_AND_TYPE, nameAndType);
    setWord(field, FIELD_FLAGS, (access & FIELD_ACC_KEPT) | MEMBER_IN_IMAGE | (uint32_t(type) << FIELD_TYPE_SHIFT));
    kelvraGC_setObjectRefWord(ctx, field, FIELD_DECLARING_CLASS, cls);
    chain(ctx, cls, CLASS_FIELDS, FIELD_NEXT, &previous, field);
    const int32_t bits = kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_CONSTANT_VALUE) {
      const int32_t constant = kelvraRider_readIndex(r);
      if (isStatic) setWord(field, FIELD_OFFSET_OR_VALUE, uint32_t(constant));
    }
    if (bits & IMAGE_FIELD_SIGNATURE) kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_RV_ANNOTATIONS) skipBytes(r);
    if (bits & IMAGE_FIELD_RV_TYPE_ANNOTATIONS) skipBytes(r);
  }
  const int32_t methodCount = kelvraRider_readIndex(r);
  previous = 0;
  for (int32_t m = 0; m < methodCount; m++) {
    const uint32_t access = uint32_t(kelvraRider_readIndex(r));
    ObjectRef method = kelvraGC_allocObject(ctx, METHOD_SHORT_BITMAP, METHOD_SHORT_WORDS);
    setPointer(method, METHOD_NAME_AND_TYPE, kelvraRider_currentPointer(r));
    kelvraRider_readU2(r);
    setWord(method, METHOD_FLAGS,
            (access & METHOD_ACC_KEPT) | MEMBER_IN_IMAGE | (METHOD_MT_INDEX_NONE << METHOD_MT_INDEX_SHIFT));
    kelvraGC_setObjectRefWord(ctx, method, METHOD_DECLARING_CLASS, cls);
    chain(ctx, cls, CLASS_METHODS, METHOD_NEXT, &previous, method);
    kelvraRider_readIndex(r);
    kelvraRider_readIndex(r);
    const int32_t bits = kelvraRider_readIndex(r);
    if (bits & IMAGE_METHOD_CODE) {
      kelvraRider_readIndex(r);
      kelvraRider_skip(r, kelvraRider_readCount(r));
      const int32_t handlers = kelvraRider_readCount(r);
      for (int32_t h = 0; h < 4 * handlers; h++) kelvraRider_readIndex(r);
      const int32_t codeBits = kelvraRider_readIndex(r);
      if (codeBits & IMAGE_CODE_LINE_NUMBERS) {
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < 2 * n; j++) kelvraRider_readCount(r);
      }
      for (uint32_t bit : {IMAGE_CODE_LOCAL_VARIABLES, IMAGE_CODE_LOCAL_VARIABLE_TYPES}) {
        if ((codeBits & int32_t(bit)) == 0) continue;
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < 5 * n; j++) kelvraRider_readIndex(r);
      }
    }
    if (bits & IMAGE_METHOD_EXCEPTIONS) {
      const int32_t n = kelvraRider_readCount(r);
      for (int32_t j = 0; j < n; j++) declaredExceptions[method].push_back(kelvraRider_readIndex(r));
    }
    if (bits & IMAGE_METHOD_SIGNATURE) kelvraRider_readIndex(r);
    for (uint32_t bit : {IMAGE_METHOD_RV_ANNOTATIONS, IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS,
                         IMAGE_METHOD_RV_TYPE_ANNOTATIONS, IMAGE_METHOD_ANNOTATION_DEFAULT}) {
      if (bits & int32_t(bit)) skipBytes(r);
    }
    if (bits & IMAGE_METHOD_CALL_SITE_COUNT) kelvraRider_readCount(r);
    if (bits & IMAGE_METHOD_PARAMETERS) {
      const uint32_t n = kelvraRider_readU1(r);
      for (uint32_t j = 0; j < 2 * n; j++) kelvraRider_readIndex(r);
    }
  }
  const int32_t bits = kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_SOURCE_FILE) kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_SIGNATURE) kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_RV_ANNOTATIONS) skipBytes(r);
  if (bits & IMAGE_CLASS_RV_TYPE_ANNOTATIONS) skipBytes(r);
  if (bits & IMAGE_CLASS_INNER_CLASSES) {
    const uint32_t n = kelvraRider_readU2(r);
    for (uint32_t j = 0; j < n; j++) {
      for (int32_t k = 0; k < 3; k++) kelvraRider_readIndex(r);
      kelvraRider_readU2(r);
    }
  }
  if (bits & IMAGE_CLASS_ENCLOSING_METHOD) {
    kelvraRider_readIndex(r);
    kelvraRider_readIndex(r);
  }
  if (bits & IMAGE_CLASS_BOOTSTRAP_METHODS) {
    const int32_t n = kelvraRider_readIndex(r);
    for (int32_t j = 0; j < n; j++) {
      kelvraRider_readIndex(r);
      const int32_t a = kelvraRider_readIndex(r);
      for (int32_t k = 0; k < a; k++) kelvraRider_readIndex(r);
    }
  }
}

inline ObjectRef declaredMethod(ObjectRef cls, int32_t position) {
  ObjectRef m = ObjectRef(word(cls, CLASS_METHODS));
  for (int32_t i = 0; i < position && m != 0; i++) m = ObjectRef(word(m, METHOD_NEXT));
  return m;
}

// The image's method table of the class (its superclass is loaded).
inline VmErrorCode readMethodTable(ThreadContext* ctx, ObjectRef r, ObjectRef cls, ObjectRef super) {
  const int32_t n = kelvraRider_readIndex(r);
  ObjectRef superTable = super == 0 ? 0 : ObjectRef(word(super, CLASS_MT));
  if (n == -1) {
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, superTable);
    return 0;
  }
  if (n == 0) return 0;
  ObjectRef mt = kelvraGC_allocRefArray(ctx, n);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, mt);
  for (int32_t slot = 0; slot < n;) {
    const int32_t a = kelvraRider_readIndex(r);
    if (a <= -2) {
      for (int32_t k = 0; k < -a - 1; k++, slot++) kelvraGC_SetRefArray(ctx, mt, slot, kelvraGC_GetRefArray(superTable, slot));
      continue;
    }
    const int32_t b = kelvraRider_readIndex(r);
    ObjectRef owner = cls;
    if (a != -1) {
      VmErrorCode rc = kelvraClasses_loadClass(ctx, 0, 0, -1, a, &owner);
      if (rc != 0) return rc;
    }
    kelvraGC_SetRefArray(ctx, mt, slot++, declaredMethod(owner, b));
  }
  return 0;
}

inline VmErrorCode readClass(ThreadContext* ctx, ObjectRef r, ObjectRef loader, ObjectRef cls) {
  VmRecord* vm = ctx->vm;
  const bool image = kelvraRider_isRomReader(r) != 0;
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_LOADER, loader);
  setWord(cls, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
  kelvraClasses_setObjectClass(ctx, cls, vm->wkClass_java_lang_Class, 0);
  if (!image) {
    kelvraRider_readU4(r);
    kelvraRider_readU2(r);
    kelvraRider_readU2(r);
  }
  const int32_t count = kelvraRider_readIndex(r);
  ObjectRef pool = kelvraGC_allocArray32Mix(ctx, count + (count + 5) / 6);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, pool);
  kelvraGC_SetArray32Mix(pool, 0, image ? kelvraRider_classNumber(r) : 0xFFFFFF);
  PoolInfo info;
  info.owner = cls;
  info.tags.assign(size_t(count), 0);
  for (int32_t i = 1; i < count; i++) {
    const uint32_t tag = kelvraRider_readU1(r);
    info.tags[size_t(i)] = uint8_t(tag);
    int32_t value = 0;
    switch (tag) {
      case 1:
        if (image) {
          value = kelvraRider_position(r);
          kelvraRider_skip(r, int32_t(kelvraRider_readU2(r)));
        } else {
          const int32_t n = int32_t(kelvraRider_readU2(r));
          ObjectRef bytes = kelvraGC_allocArray8(ctx, n);
          for (int32_t k = 0; k < n; k++) kelvraGC_SetArray8(bytes, k, kelvraRider_readU1(r));
          kelvraGC_setArray32MixRef(ctx, pool, i, bytes);
          continue;
        }
        break;
      case 3: case 4: value = int32_t(kelvraRider_readU4(r)); break;
      case 5: case 6:
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU4(r)));
        value = int32_t(kelvraRider_readU4(r));
        i++;
        break;
      case 7: case 16: value = kelvraRider_readIndex(r); break;
      case 8: case 13: value = int32_t(kelvraRider_readU2(r)); break;
      case 9: case 10: case 11: value = int32_t(kelvraRider_readU2(r) << 16); value |= int32_t(kelvraRider_readU2(r)); break;
      case 12: case 18: value = kelvraRider_readIndex(r) << 16; value |= kelvraRider_readIndex(r); break;
      case 15: value = int32_t(kelvraRider_readU1(r) << 16); value |= kelvraRider_readIndex(r); break;
      default: ADD_FAILURE() << "tag " << tag; break;
    }
    kelvraGC_SetArray32Mix(pool, i, value);
  }
  pools[pool] = info;
  const uint32_t access = kelvraRider_readU2(r);
  setWord(cls, CLASS_STATE_AND_ACCESS,
          image ? access | ACC_CLASS_IN_ROM : (access & 0x7631) | (loader == 0 ? ACC_CLASS_OF_BOOTLOADER : 0));
  const int32_t thisClass = kelvraRider_readIndex(r);
  setWord(cls, CLASS_THIS_CLASS, uint32_t(kelvraGC_GetArray32Mix(pool, thisClass)));
  kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_LOADING);
  setWord(cls, CLASS_SUPER, uint32_t(kelvraRider_readIndex(r)));
  VmErrorCode rc = kelvraRider_readU16List(ctx, r, cls, CLASS_INTERFACES);
  ObjectRef super = 0;
  if (rc == 0) rc = kelvraClasses_getSuperclass(ctx, cls, &super);
  if (rc == 0 && super != 0) {
    if (stateOf(super) == KELVRA_CLASS_STATE_LOADING) rc = kelvraExceptions_setErrorCMsg(ctx, 22, "cyclic inheritance");
    // The ancestor display: the superclass's display and the superclass (none below Object).
    ObjectRef superDisplay = ObjectRef(word(super, CLASS_ANCESTORS));
    const int32_t d = superDisplay == 0 ? 0 : int32_t(word(superDisplay, 1));
    if (rc == 0 && word(super, CLASS_SUPER) != 0) {
      uint32_t bitmap = 0;
      for (int32_t k = 2; k <= d + 2; k++) bitmap |= 1u << k;
      ObjectRef display = kelvraGC_allocObject(ctx, bitmap, d + 3);
      setWord(display, 1, uint32_t(d + 1));
      for (int32_t k = 0; k < d; k++) kelvraGC_setObjectRefWord(ctx, display, 2 + k, ObjectRef(word(superDisplay, 2 + k)));
      kelvraGC_setObjectRefWord(ctx, display, 2 + d, super);
      kelvraGC_setObjectRefWord(ctx, cls, CLASS_ANCESTORS, display);
    }
  }
  if (rc == 0) {
    if (image) {
      readImageMembers(ctx, r, cls);
      rc = readMethodTable(ctx, r, cls, super);
    } else {
      for (int32_t k = 0; k < 3; k++) EXPECT_EQ(kelvraRider_readU2(r), 0u) << "template with members";
      if (super != 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, ObjectRef(word(super, CLASS_MT)));
    }
  }
  if (rc == 0) rc = kelvraClasses_resolveInterfaces(ctx, cls);
  kelvraClasses_finishClassState(ctx, cls, rc, KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
  return rc;
}

inline int32_t classesCreated = 0;

}  // namespace loadtest

VmErrorCode kelvraClasses_createClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef* out) {
  loadtest::classesCreated++;
  *out = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  if (*out == 0) return kelvraExceptions_setErrorCMsg(ctx, 2, "allocate class");
  kelvraGC_saveLocal(ctx, *out);
  kelvraGC_saveLocal(ctx, reader);
  VmErrorCode rc = loadtest::readClass(ctx, reader, loader, *out);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (rc != 0) *out = 0;
  return rc;
}

VmErrorCode kelvraClasses_defineClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, int32_t tolerate,
                                      ObjectRef, ObjectRef* out, ObjectRef protectionDomain) {
  ObjectRef lock;
  VmErrorCode rc = kelvraClasses_lockForLoading(ctx, loader, 0, 0, -1, &lock);
  if (rc != 0) return rc;
  rc = kelvraClasses_createClass(ctx, reader, loader, out);
  if (rc == 0) {
    kelvraGC_setObjectRefWord(ctx, *out, CLASS_PROTECTION_DOMAIN, protectionDomain);
    rc = kelvraClasses_registerClass(ctx, *out, loader);
    if (rc == 26 && tolerate) rc = kelvraExceptions_clearError(ctx);
  }
  return kelvraClasses_unlockIfLocked(ctx, lock, rc);
}

namespace loadtest {

// The VM of a test: the image's configuration, the class tables and monitors of start-up, the
// primitive classes and a value stack for Java calls.
struct LoadVm : ClassesVm {
  std::vector<int32_t> valueStack = std::vector<int32_t>(256);
  int32_t stackBase = 0;

  void start() {
    create(size_t(16) << 20);
    kelvraClasses_installPrintConversions();
    error = {};
    messages.clear();
    boot_packages.clear();
    pools.clear();
    declaredExceptions.clear();
    javaCalls = 0;
    classesCreated = 0;
    ctx->valueStack = valueStack.data();
    ctx->threadObject = kelvraGC_allocRootObject(ctx, 1u << 6, 8);
    vm->bootClassSet = kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
    ASSERT_NE(vm->bootClassSet, 0u);
    if (vm->config.classCount > 0) {
      vm->classLookupTable = kelvraGC_allocRefArray(ctx, vm->config.classCount);
      ASSERT_NE(kelvraGC_addToRoots(ctx, vm->classLookupTable), 0u);
    }
    vm->classDefinitionMonitor = kelvraMonitor_allocMonitorObject(ctx);
    vm->emptyPlaceholder = kelvraGC_allocArray8(ctx, 0);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->emptyPlaceholder), 0u);
    static const char* const kPrimitiveNames[] = {nullptr, "void", nullptr, nullptr, "boolean", "char",
                                                  "float", "double", "byte", "short", "int", "long"};
    for (int32_t code = TYPE_ID_VOID; code <= TYPE_ID_LONG; code++) {
      if (kPrimitiveNames[code] != nullptr) vm->primitiveClasses[code] = primitive(kPrimitiveNames[code], code);
    }
    stackBase = ctx->stackTop;
  }

  // A primitive class: a class record of its own name, no superclass, initialised.
  ObjectRef primitive(const char* name, int32_t code) {
    ObjectRef cls = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    ObjectRef pool = classestest::newPool(*this, 2);
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, pool);
    kelvraGC_SetArray32Mix(pool, 0, 0xFFFFFF);
    kelvraGC_setArray32MixRef(ctx, pool, 1, kelvraUTF8_encode(ctx, 0, name));
    setWord(cls, CLASS_THIS_CLASS, 1);
    setWord(cls, CLASS_TYPE_CODE, uint32_t(code));
    setWord(cls, CLASS_STATE_AND_ACCESS, 0x411 | ACC_CLASS_OF_BOOTLOADER |
                                              (uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT));
    return cls;
  }

  // Loads (and links) a class of the boot loader by name; fails the test on an error.
  ObjectRef boot(const std::string& name, bool link = true) {
    ObjectRef cls = 0;
    VmErrorCode rc = link ? kelvraClasses_findBootClass(ctx, name.c_str(), &cls)
                          : kelvraClasses_loadClassFromCName(ctx, 0, name.c_str(), &cls);
    EXPECT_EQ(rc, 0) << name << ": " << error.text;
    return cls;
  }
  ObjectRef name(const std::string& text) { return kelvraUTF8_encode(ctx, 0, text.c_str()); }

  // The well-known classes the type tests and array classes name.
  void wellKnown() {
    vm->wkClass_java_lang_Object = boot("java/lang/Object");
    vm->wkClass_java_lang_Class = boot("java/lang/Class");
    vm->wkClass_java_lang_Cloneable = boot("java/lang/Cloneable");
    vm->wkClass_java_io_Serializable = boot("java/io/Serializable");
    // The arrays of the primitive types, as start-up makes them.
    const std::pair<const char*, int32_t> arrays[] = {{"[Z", TYPE_ID_BOOLEAN}, {"[C", TYPE_ID_CHAR}, {"[F", TYPE_ID_FLOAT},
                                                      {"[D", TYPE_ID_DOUBLE},  {"[B", TYPE_ID_BYTE}, {"[S", TYPE_ID_SHORT},
                                                      {"[I", TYPE_ID_INT},     {"[J", TYPE_ID_LONG}};
    for (auto [arrayName, code] : arrays) {
      ObjectRef array = 0;
      EXPECT_EQ(kelvraClasses_createArrayClassByCName(ctx, arrayName, vm->primitiveClasses[code], &array), 0) << arrayName;
      EXPECT_EQ(kelvraClasses_linkClass(ctx, array), 0) << arrayName;
    }
  }
};

}  // namespace loadtest

int32_t kelvraClasses_numDeclaredExceptions(ThreadContext*, ObjectRef method) {
  auto it = loadtest::declaredExceptions.find(method);
  return it == loadtest::declaredExceptions.end() ? 0 : int32_t(it->second.size());
}
int32_t kelvraClasses_getDeclaredException(ThreadContext*, ObjectRef method, int32_t i) {
  return loadtest::declaredExceptions.at(method).at(size_t(i));
}
