// Natives of java/lang/ClassLoader: the class set of a loader, class definition from bytes, lookup
// of classes already defined, the boot loader's classes, the assertion directives and the native
// libraries of loaders (java/lang/LoadLibrary).
//
// All are direct natives: called inside the VM with the ThreadContext and the raw arguments; Java
// exceptions are thrown by non-local jump, so no frame here holds an object with a destructor.
#include <cstdint>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_native.h"
#include "kelvra_native_class.h"
#include "kelvra_nativeentry.h"
#include "kelvra_os.h"
#include "kelvra_scheduler.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

using kelvraNativeClass::orOutOfMemory;
using kelvraNativeClass::throwIfError;
using kelvraNativeClass::word;

// Bytes of the symbol-name buffer of getLibrarySymbolAddress0.
constexpr int32_t SYMBOL_NAME_BUFFER = 256;

// The instance word of a field record (its byte offset divided by 4).
int32_t fieldWord(ObjectRef field) { return int32_t(word(field, FIELD_OFFSET_OR_VALUE)) / 4; }

// The field record of LoadLibrary$NativeLibrary.handle, or NoSuchFieldError.
ObjectRef handleField(ThreadContext* ctx) {
  const ObjectRef field = ctx->vm->wkField_NativeLibrary_handle;
  if (field == 0) {
    kelvra_throw_wellknown(ctx, WK_java_lang_NoSuchFieldError,
                       kelvraMisc_CStringToJavaString(ctx, "java/lang/LoadLibrary$NativeLibrary.handle"));
  }
  return field;
}

void* libraryHandle(ObjectRef lib, ObjectRef field) {
  const int32_t w = fieldWord(field);
  const uint64_t bits = uint64_t(word(lib, w)) | (uint64_t(word(lib, w + 1)) << 32);
  return reinterpret_cast<void*>(bits);
}

void setLibraryHandle(ObjectRef lib, ObjectRef field, void* handle) {
  const int32_t w = fieldWord(field);
  const uint64_t bits = reinterpret_cast<uint64_t>(handle);
  *kelvraGC_objectWordAddress(lib, w) = uint32_t(bits);
  *kelvraGC_objectWordAddress(lib, w + 1) = uint32_t(bits >> 32);
}

// Stores a reference into the instance field of a well-known field record.
void setRefField(ThreadContext* ctx, ObjectRef object, ObjectRef field, ObjectRef value) {
  kelvraGC_setObjectRefWord(ctx, object, fieldWord(field), value);
}

// The name of image class k as newStringFromName takes it: a name-pool entry (holder 0, its
// index), else the ClassNameTable text (index -1, text).
struct ImageName {
  int32_t index;
  const char* text;
};

ImageName imageName(const ApplicationConfig& config, int32_t k) {
  if (config.namePoolBytes != nullptr && config.classNameIndexes != nullptr) {
    return {config.classNameIndexes[k], nullptr};
  }
  return {-1, config.classNames[k]};
}

// The length of the package part of image class k's name (up to its last '/'); 0 in the unnamed
// package.
int32_t imagePackageLength(VmRecord* vm, int32_t k) {
  const ImageName n = imageName(vm->config, k);
  if (n.text != nullptr) {
    const char* slash = strrchr(n.text, '/');
    return slash == nullptr ? 0 : int32_t(slash - n.text);
  }
  for (int32_t p = kelvraUTF8_length(vm, 0, n.index) - 1; p >= 0; p--) {
    if (kelvraUTF8_byteAt(vm, 0, n.index, p) == '/') return p;
  }
  return 0;
}

int32_t imageByte(VmRecord* vm, const ImageName& n, int32_t p) {
  return n.text != nullptr ? uint8_t(n.text[p]) : kelvraUTF8_byteAt(vm, 0, n.index, p);
}

// The characters of the first n bytes of an image name (the bytes that start one).
int32_t charsOf(VmRecord* vm, const ImageName& name, int32_t n) {
  int32_t chars = 0;
  for (int32_t p = 0; p < n; p++) chars += (imageByte(vm, name, p) & 0xC0) != 0x80 ? 1 : 0;
  return chars;
}

// PREFIXED when the image name begins with the bytes of the byte[] `prefix`, else the sign of the
// name's order against the prefix (by unsigned bytes).
constexpr int32_t PREFIXED = 0;
int32_t compareToBytes(VmRecord* vm, const ImageName& name, ObjectRef prefix) {
  const int32_t n = prefix == 0 ? 0 : kelvraGC_arrayLength(prefix);
  const int32_t length = name.text != nullptr ? int32_t(strlen(name.text)) : kelvraUTF8_length(vm, 0, name.index);
  for (int32_t p = 0; p < n; p++) {
    if (p == length) return -1;
    const int32_t x = imageByte(vm, name, p);
    const int32_t y = int32_t(kelvraGC_GetArray8(prefix, p) & 0xFF);
    if (x != y) return x < y ? -1 : 1;
  }
  return PREFIXED;
}

// Whether image classes j and k lie in the same package (their package parts have the length n).
bool samePackage(VmRecord* vm, int32_t j, int32_t k, int32_t n) {
  const ImageName a = imageName(vm->config, j);
  const ImageName b = imageName(vm->config, k);
  for (int32_t p = 0; p < n; p++) {
    if (imageByte(vm, a, p) != imageByte(vm, b, p)) return false;
  }
  return true;
}

// The length of image class k's package part when k opens a run of that package (the class
// before it, `*previous` with the package length `*previousLength`, lies in another), else 0;
// classes of the unnamed package open none and are passed over.
int32_t opensPackageRun(VmRecord* vm, int32_t k, int32_t* previous, int32_t* previousLength) {
  const int32_t length = imagePackageLength(vm, k);
  if (length == 0) return 0;
  const bool opens = *previous < 0 || length != *previousLength || !samePackage(vm, *previous, k, length);
  *previous = k;
  *previousLength = length;
  return opens ? length : 0;
}

}  // namespace

extern "C" {

ObjectRef Kvl_java_lang_ClassLoader_getNewPSArray(ThreadContext* ctx) {
  const ObjectRef set =
      orOutOfMemory(ctx, kelvraSortedSet_create(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass));
  kelvraGC_setObjectRefWord(ctx, set, OBJ_CLASS_WORD, ctx->vm->wkClass_java_lang_Object);
  return set;
}

ObjectRef Kvl_java_lang_ClassLoader_defineClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name, ObjectRef b,
                                                 int32_t off, int32_t len, ObjectRef pd) {
  // 1. Loader, name and protection domain are held meanwhile (the bytes by the reader).
  if (b == 0) kelvra_throwNullPtrExc(ctx);
  if (off < 0 || len < 0 || int64_t(off) + len > kelvraGC_arrayLength(b)) kelvra_throwArrIdxOutOfBndsExc(ctx);
  kelvraGC_saveLocal(ctx, self);
  kelvraGC_saveLocal(ctx, name);
  kelvraGC_saveLocal(ctx, pd);
  // 2. The reader over the bytes.
  const ObjectRef reader = kelvraRider_createForByteArray(ctx, b, off, len);
  if (reader == 0) {
    kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "rider");
    kelvraExceptions_throwError(ctx);
  }
  kelvraGC_saveLocal(ctx, reader);
  // 3. The expected name, '.' turned into '/'.
  ObjectRef expected = 0;
  if (name != 0) {
    expected = kelvraUTF8_encodeChars(ctx, 1, name, nullptr);
    if (expected == 0) {
      kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class name");
      kelvraExceptions_throwError(ctx);
    }
  }
  kelvraGC_saveLocal(ctx, expected);
  // 4. Parsing, the name checks (package java belongs to the boot loader) and the registration
  // with the loader.
  ObjectRef cls = 0;
  const VmErrorCode rc = kelvraClasses_defineClassFromReader(ctx, self, expected, -1, reader, &cls, pd);
  // 5.
  throwIfError(ctx, rc);
  for (int32_t i = 0; i < 5; i++) kelvraGC_releaseLocal(ctx);
  return cls;
}

void Kvl_java_lang_ClassLoader_resolveClass0(ThreadContext* ctx, ObjectRef c) {
  if (c == 0) kelvra_throwNullPtrExc(ctx);
  throwIfError(ctx, kelvraClasses_linkClass(ctx, c));
}

ObjectRef Kvl_java_lang_ClassLoader_findBootClass0(ThreadContext* ctx, ObjectRef name) {
  if (name == 0) kelvra_throwNullPtrExc(ctx);
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  const ObjectRef bytes = kelvraUTF8_encodeChars(ctx, 1, name, nullptr);
  if (bytes == 0) {
    ctx->allocationArea = area;
    kelvra_throwOutOfMemErr(ctx);
  }
  kelvraGC_saveLocal(ctx, bytes);
  ObjectRef cls = 0;
  const VmErrorCode rc = kelvraClasses_loadClass(ctx, 0, bytes, -1, -1, &cls);
  ctx->allocationArea = area;
  kelvraGC_releaseLocal(ctx);
  if (rc == VM_ERR_CLASS_NOT_FOUND) {
    kelvraExceptions_clearError(ctx);
    return 0;
  }
  throwIfError(ctx, rc);
  return cls;
}

ObjectRef Kvl_java_lang_ClassLoader_findLoadedClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name) {
  if (name == 0) return 0;
  kelvraMisc_leaveVM(ctx);
  const ObjectRef cls = kelvraClasses_findLoadedClass(ctx, self, name);
  kelvraMisc_enterVM(ctx);
  return cls;
}

uint8_t Kvl_java_lang_ClassLoader_isROMresource(ThreadContext* ctx, ObjectRef name) {
  const ApplicationConfig& config = ctx->vm->config;
  if (config.resourceCount == 0 || name == 0) return 0;
  const ObjectRef bytes = orOutOfMemory(ctx, kelvraUTF8_encode(ctx, name, nullptr));
  return kelvraVM_findRomClassName(ctx, bytes, -1, config.resourceNameIndexes, config.resourceNames,
                                   config.resourceCount) >= 0
             ? 1
             : 0;
}

// The dotted names of the packages of the image classes whose dotted names begin with `prefix`
// ("" for all; "java.lang." gives java.lang and its subpackages): one name per
// run of image classes (the name table is sorted, so a package whose classes are split by a
// subpackage's appears once per run; the caller merges them). Only the table's range of names that
// begin with the prefix is read, found by binary search; nothing is read before a program asks.
ObjectRef Kvl_java_lang_ClassLoader_bootPackageNames0(ThreadContext* ctx, ObjectRef prefix) {
  VmRecord* vm = ctx->vm;
  if (prefix == 0) kelvra_throwNullPtrExc(ctx);
  const ObjectRef bytes = orOutOfMemory(ctx, kelvraUTF8_encodeChars(ctx, 1, prefix, nullptr));
  kelvraGC_saveLocal(ctx, bytes);
  const int32_t count = vm->config.classCount;
  // The first name not below the prefix: names that begin with it follow in one range.
  int32_t first = 0;
  for (int32_t hi = count; first < hi;) {
    kelvraScheduler_poll(ctx);
    const int32_t mid = first + (hi - first) / 2;
    if (compareToBytes(vm, imageName(vm->config, mid), bytes) < 0) {
      first = mid + 1;
    } else {
      hi = mid;
    }
  }
  int32_t end = first;
  while (end < count && compareToBytes(vm, imageName(vm->config, end), bytes) == PREFIXED) {
    kelvraScheduler_poll(ctx);
    end++;
  }
  int32_t runs = 0;
  for (int32_t k = first, previous = -1, previousLength = 0; k < end; k++) {
    kelvraScheduler_poll(ctx);
    if (opensPackageRun(vm, k, &previous, &previousLength) != 0) runs++;
  }
  const ObjectRef names =
      orOutOfMemory(ctx, kelvraInterpreter_allocSimpleArray(ctx, runs, vm->wkClass_array_java_lang_String));
  kelvraGC_saveLocal(ctx, names);
  int32_t i = 0;
  for (int32_t k = first, previous = -1, previousLength = 0; k < end && i < runs; k++) {
    kelvraScheduler_poll(ctx);
    const int32_t length = opensPackageRun(vm, k, &previous, &previousLength);
    if (length == 0) continue;
    const ImageName n = imageName(vm->config, k);
    const ObjectRef name =
        orOutOfMemory(ctx, kelvraClasses_newStringFromName(ctx, 1, 0, n.index, n.text, 0, charsOf(vm, n, length)));
    kelvraGC_SetRefArray(ctx, names, i++, name);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return names;
}

ObjectRef Kvl_java_lang_ClassLoader_getLoadedClassesFromLoader(ThreadContext* ctx, ObjectRef loader) {
  ObjectRef classes = 0;
  throwIfError(ctx, kelvraClasses_getLoadedClasses(ctx, loader, &classes));
  return classes;
}

ObjectRef Kvl_java_lang_ClassLoader_retrieveDirectives(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const ObjectRef directives = kelvra_allocJavaObjectOrThrow(ctx, vm->wkClass_java_lang_AssertionStatusDirectives);
  kelvraGC_saveLocal(ctx, directives);
  const ObjectRef stringArray = vm->wkClass_array_java_lang_String;
  const ObjectRef booleanArray = vm->primitiveArrayClasses[TYPE_ID_BOOLEAN];
  struct Empty {
    ObjectRef field;
    ObjectRef arrayClass;
  };
  const Empty empties[] = {{vm->wkField_AssertionStatusDirectives_classes, stringArray},
                           {vm->wkField_AssertionStatusDirectives_packages, stringArray},
                           {vm->wkField_AssertionStatusDirectives_classEnabled, booleanArray},
                           {vm->wkField_AssertionStatusDirectives_packageEnabled, booleanArray}};
  for (const Empty& e : empties) {
    setRefField(ctx, directives, e.field, kelvraInterpreter_allocSimpleArray(ctx, 0, e.arrayClass));
  }
  // deflt is a boolean: byte (offset & 3) of its word.
  const int32_t offset = int32_t(word(vm->wkField_AssertionStatusDirectives_deflt, FIELD_OFFSET_OR_VALUE));
  reinterpret_cast<uint8_t*>(kelvraGC_objectWordAddress(directives, offset / 4))[offset & 3] =
      vm->config.enableAssertions != 0 ? 1 : 0;
  kelvraGC_releaseLocal(ctx);
  return directives;
}

void Kvl_java_lang_ClassLoader_load(ThreadContext* ctx, ObjectRef lib, ObjectRef name) {
  VmRecord* vm = ctx->vm;
  // 1. A frame naming ClassLoader.load, so that the stack walk starts at load's caller.
  if (lib == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_saveLocal(ctx, lib);
  kelvra_createTXRFrame(ctx, -1, vm->wkMethod_ClassLoader_load);
  // 2. The class that asked for the library.
  const ObjectRef getFromClass = vm->wkMethod_NativeLibrary_getFromClass;
  if (getFromClass == 0) {
    kelvra_throw_wellknown(ctx, WK_java_lang_NoSuchMethodError,
                       kelvraMisc_CStringToJavaString(ctx, "java/lang/LoadLibrary$NativeLibrary.getFromClass"));
  }
  kelvraOperandStack::pushRef(ctx, lib);
  kelvraInterpreter_callFromCompiled(ctx, getFromClass);
  const ObjectRef fromClass = kelvraOperandStack::popRef(ctx);
  const ObjectRef loader = fromClass == 0 ? 0 : ObjectRef(word(fromClass, CLASS_LOADER));
  // 3. Opened for that class's loader (failures are thrown there).
  void* handle = kelvraMisc_loadNativeLibrary(ctx, name, loader);
  // 4. The handle into lib.handle.
  setLibraryHandle(lib, handleField(ctx), handle);
  // 5.
  kelvra_removeTXRFrame(ctx);
  kelvraGC_releaseLocal(ctx);
}

void Kvl_java_lang_ClassLoader_unload(ThreadContext* ctx, ObjectRef lib) {
  if (lib == 0) kelvra_throwNullPtrExc(ctx);
  const ObjectRef field = handleField(ctx);
  void* handle = libraryHandle(lib, field);
  if (handle != nullptr) {
    kelvraOS_closeLibrary(handle);
    setLibraryHandle(lib, field, nullptr);
  }
  kelvraNativeCall_releaseLibrary(ctx, lib);
}

int64_t Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ThreadContext* ctx, int64_t handle, ObjectRef name) {
  if (name == 0) kelvra_throwNullPtrExc(ctx);
  // The name as modified UTF-8; characters that no longer fit are dropped.
  char symbol[SYMBOL_NAME_BUFFER];
  int32_t used = 0;
  const int32_t n = kelvraGC_arrayLength(name);
  for (int32_t i = 0; i < n; i++) {
    uint8_t encoded[3];
    const int32_t k = kelvraUTF8_encodeOne(kelvraGC_GetArray16(name, i), encoded);
    if (used + k >= SYMBOL_NAME_BUFFER) break;
    std::memcpy(symbol + used, encoded, size_t(k));
    used += k;
  }
  symbol[used] = 0;
  void* address = nullptr;
  kelvraMisc_leaveVM(ctx);
  const int32_t found = handle != 0 && kelvraOS_findSymbol(reinterpret_cast<void*>(handle), symbol, 0, &address);
  kelvraMisc_enterVM(ctx);
  if (found == 0 || address == nullptr) {
    kelvra_throw_wellknown(ctx, WK_java_lang_UnsatisfiedLinkError,
                       kelvraMisc_createJavaString(ctx, "Could not find symbol %s in library.", symbol));
  }
  kelvraScheduler_poll(ctx);
  return int64_t(reinterpret_cast<intptr_t>(address));
}

}  // extern "C"
