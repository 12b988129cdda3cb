// The class reader: one routine that turns the bytes of a class (class image data or a class file
// in a byte[]) into a ClassRecord with its constant pool, members, attributes and method table.
// The image path trusts the builder; the class-file path checks magic, version, every constant-pool
// tag and every index that reaches the runtime, so that a malformed class file ends in a class
// format error and nothing is ever read outside the file or the pool.
#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_list.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

#include <cstring>

using namespace kelvraReading;

namespace {

// java/lang/Class: the bootstrap's well-known slot of the VmRecord, or 0 while the record has no
// such slot (setting the class word to 0 leaves it as it is).
template <typename Vm>
ObjectRef classOfClasses(Vm* vm) {
  if constexpr (requires { vm->wkClass_java_lang_Class; }) {
    return vm->wkClass_java_lang_Class;
  } else {
    return 0;
  }
}

constexpr uint32_t CLASS_FILE_MAGIC = 0xCAFEBABE;
constexpr uint32_t CLASS_FILE_ACCESS_KEPT = 0x7631;
constexpr int32_t MAX_CLASS_NUMBER = 16777214;
constexpr int32_t LOADING_NODE_WORDS = 4;
constexpr int32_t LOADING_NODE_CLASS = 3;

// Modified UTF-8: no zero byte and no byte from 0xF0 on; every lead byte of two or three bytes
// followed by its continuation bytes.
bool isModifiedUtf8(ObjectRef bytes, int32_t length) {
  for (int32_t k = 0; k < length;) {
    const uint32_t b = kelvraGC_GetArray8(bytes, k) & 0xFF;
    const int32_t n = b == 0 || b >= 0xF0 ? 0 : b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
    if (n == 0 || k + n > length) return false;
    for (int32_t c = 1; c < n; c++) {
      if ((kelvraGC_GetArray8(bytes, k + c) & 0xC0) != 0x80) return false;
    }
    k += n;
  }
  return true;
}

// The per-tag rules of class-file constant-pool entries: how many u2 halves the body has
// (Class, String, MethodType: one; references, NameAndType, InvokeDynamic: two).
VmErrorCode readClassFilePool(ThreadContext* ctx, ObjectRef reader, ObjectRef cls, ObjectRef pool,
                              int32_t count, int32_t major, ObjectRef loader) {
  VmErrorCode error = VM_OK;
  for (int32_t i = 1; i < count && error == VM_OK && !kelvraRider_hasError(reader); i++) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t tag = int32_t(kelvraRider_readU1(reader));
    if (kelvraRider_hasError(reader)) break;
    switch (tag) {
      case CP_UTF8: {
        const int32_t length = int32_t(kelvraRider_readU2(reader));
        ObjectRef bytes = kelvraGC_allocArray8(ctx, length);
        if (bytes == 0) {
          error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc utf8 string");
          break;
        }
        kelvraGC_saveLocal(ctx, bytes);
        for (int32_t k = 0; k < length && !kelvraRider_hasError(reader); k++) {
          kelvraGC_SetArray8(bytes, k, kelvraRider_readU1(reader));
        }
        if (!kelvraRider_hasError(reader) && !isModifiedUtf8(bytes, length)) {
          kelvraGC_releaseLocal(ctx);
          error = failIndex(ctx, cls, "bad modified UTF-8 in constant pool entry %d", i);
          break;
        }
        ObjectRef canonical = bytes;
        if (!kelvraRider_hasError(reader)) {
          if (loader == 0 || loader == ctx->vm->systemClassLoader) {
            canonical = kelvraUTF8_intern(ctx, bytes);
            if (canonical == 0) {
              kelvraGC_releaseLocal(ctx);
              error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc utf8 string");
              break;
            }
          } else {
            ObjectRef found = kelvraUTF8_findInterned(ctx, bytes);
            if (found != 0) canonical = found;
          }
        }
        kelvraGC_setArray32MixRef(ctx, pool, i, canonical);
        kelvraGC_releaseLocal(ctx);
        break;
      }
      case CP_INTEGER:
      case CP_FLOAT:
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU4(reader)));
        break;
      case CP_LONG:
      case CP_DOUBLE:
        if (i + 1 >= count) {
          error = failIndex(ctx, cls, "constant pool entry %d: a two-slot constant in the last slot", i);
          break;
        }
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU4(reader)));
        kelvraCPool_setTag(ctx, pool, i, tag);
        i++;
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU4(reader)));
        continue;
      case CP_CLASS:
      case CP_STRING:
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU2(reader)));
        break;
      case CP_FIELDREF:
      case CP_METHODREF:
      case CP_INTERFACE_METHODREF:
      case CP_NAME_AND_TYPE: {
        const uint32_t a = kelvraRider_readU2(reader);
        kelvraGC_SetArray32Mix(pool, i, int32_t((a << 16) | kelvraRider_readU2(reader)));
        break;
      }
      case CP_IMAGE_CLASS:
        error = fail(ctx, ERR_CLASS_FORMAT, "illegal internal tag in CPool");
        break;
      case CP_METHOD_HANDLE:
        if (major < 51) {
          error = fail(ctx, ERR_CLASS_FORMAT, "CONSTANT_MethodHandle tag not supported in CPool");
          break;
        } else {
          const uint32_t kind = kelvraRider_readU1(reader);
          kelvraGC_SetArray32Mix(pool, i, int32_t((kind << 16) | kelvraRider_readU2(reader)));
        }
        break;
      case CP_METHOD_TYPE:
        if (major < 51) {
          error = fail(ctx, ERR_CLASS_FORMAT, "CONSTANT_MethodType tag not supported in CPool");
          break;
        }
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU2(reader)));
        break;
      case CP_INVOKE_DYNAMIC:
        if (major < 51) {
          error = fail(ctx, ERR_CLASS_FORMAT, "CONSTANT_InvokeDynamic tag not supported in CPool");
          break;
        } else {
          const uint32_t a = kelvraRider_readU2(reader);
          kelvraGC_SetArray32Mix(pool, i, int32_t((a << 16) | kelvraRider_readU2(reader)));
        }
        break;
      default:
        error = fail(ctx, ERR_CLASS_FORMAT, "illegal tag in CPool");
        break;
    }
    if (error == VM_OK) kelvraCPool_setTag(ctx, pool, i, tag);
  }
  return error;
}

// Every reference between class-file pool entries names an entry of the right kind.
VmErrorCode checkClassFilePool(ThreadContext* ctx, ObjectRef cls, ObjectRef pool, int32_t count) {
  for (int32_t i = 1; i < count; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t tag = poolTag(pool, i);
    const uint32_t raw = uint32_t(kelvraGC_GetArray32Mix(pool, i));
    const int32_t hi = int32_t(raw >> 16), lo = int32_t(raw & 0xFFFF);
    bool ok = true;
    switch (tag) {
      case CP_CLASS:
      case CP_STRING:
      case CP_METHOD_TYPE:
        ok = poolTag(pool, int32_t(raw)) == CP_UTF8;
        break;
      case CP_FIELDREF:
      case CP_METHODREF:
      case CP_INTERFACE_METHODREF:
        ok = poolTag(pool, hi) == CP_CLASS && poolTag(pool, lo) == CP_NAME_AND_TYPE;
        break;
      case CP_NAME_AND_TYPE:
        ok = poolTag(pool, hi) == CP_UTF8 && poolTag(pool, lo) == CP_UTF8;
        break;
      case CP_INVOKE_DYNAMIC:
        ok = poolTag(pool, lo) == CP_NAME_AND_TYPE;
        break;
      case CP_METHOD_HANDLE: {
        const int32_t target = poolTag(pool, lo);
        switch (hi) {
          case 1: case 2: case 3: case 4: ok = target == CP_FIELDREF; break;
          case 5: case 8: ok = target == CP_METHODREF; break;
          case 6: case 7: ok = target == CP_METHODREF || target == CP_INTERFACE_METHODREF; break;
          case 9: ok = target == CP_INTERFACE_METHODREF; break;
          default: ok = false; break;
        }
        break;
      }
      default:
        break;
    }
    if (!ok) return failIndex(ctx, cls, "constant pool entry %d refers to a bad entry", i);
  }
  return VM_OK;
}

// The loading list of the thread: push the class unless a class of that name and loader is there.
VmErrorCode pushLoading(ThreadContext* ctx, ObjectRef cls, ObjectRef loader) {
  if (ctx->loadingClasses == 0) {
    // The list lives as long as the thread context: its head is a collector root.
    kelvraGC_saveLocal(ctx, cls);
    ObjectRef head = kelvraList_new(ctx);
    kelvraGC_saveLocal(ctx, head);
    const bool rooted = head != 0 && kelvraGC_addToRoots(ctx, head) != 0;
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    if (!rooted) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "failed allocating loading classes data structure");
    ctx->loadingClasses = head;
  }
  const ObjectRef head = ctx->loadingClasses;
  const NameRef name = className(cls);
  for (ObjectRef node = kelvraList_first(head); node != 0; node = kelvraList_next(head, node)) {
    kelvraGC_pollSyncPoint(ctx);
    const ObjectRef other = kelvraGC_getObjectWord(node, LOADING_NODE_CLASS);
    if (other == 0 || ObjectRef(kelvraGC_getObjectWord(other, CLASS_LOADER)) != loader) continue;
    const NameRef otherName = className(other);
    if (kelvraUTF8_equals(ctx, name.holder, name.index, otherName.holder, otherName.index)) {
      return failClass(ctx, ERR_CLASS_CIRCULARITY, "%C", cls);
    }
  }
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef node = kelvraGC_allocObject(ctx, 1u << LOADING_NODE_CLASS, LOADING_NODE_WORDS);
  kelvraGC_releaseLocal(ctx);
  if (node == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "failed allocating loading classes data structure");
  kelvraGC_setObjectRefWord(ctx, node, LOADING_NODE_CLASS, cls);
  kelvraList_insertBefore(ctx, head, node);
  ctx->loadingDepth++;
  return VM_OK;
}

void popLoading(ThreadContext* ctx, int32_t depth) {
  while (ctx->loadingDepth > depth && ctx->loadingClasses != 0 &&
         !kelvraList_isEmpty(ctx->loadingClasses)) {
    kelvraList_remove(ctx, kelvraList_last(ctx->loadingClasses));
    ctx->loadingDepth--;
  }
}

bool isNamed(ThreadContext* ctx, ObjectRef cls, const char* text) {
  const NameRef name = className(cls);
  return kelvraUTF8_compareCString(ctx, name.holder, name.index, text) == 0;
}

// Steps 3 to 15 of reading a class; the caller does the state, the loading list and the lock.
// Whether the loader is an instance of java/lang/ClassLoader (the loaders Java code defines
// classes with; not the boot loader, 0).
bool isJavaClassLoader(ThreadContext* ctx, ObjectRef loader) {
  if (loader == 0) return false;
  const ObjectRef base = ctx->vm->wkClass_java_lang_ClassLoader;
  const ObjectRef type = ObjectRef(getWord(loader, OBJ_CLASS_WORD));
  return base != 0 && type != 0 && (type == base || kelvraClasses_compatibleClass(ctx, type, base) != 0);
}

// Package java and the packages below it belong to the boot loader: a class file a Java class
// loader defines there is refused as soon as its name is read, before its superclass is loaded.
VmErrorCode checkPackageOfLoader(ThreadContext* ctx, NameRef name) {
  static constexpr char kPrefix[] = "java/";
  static constexpr char kText[] = "Prohibited package name: ";
  const int32_t length = kelvraUTF8_length(ctx->vm, name.holder, name.index);
  const int32_t prefixLength = int32_t(sizeof kPrefix) - 1;
  if (length <= prefixLength) return VM_OK;
  int32_t lastSlash = -1;
  for (int32_t i = 0; i < length; i++) {
    const int32_t b = kelvraUTF8_byteAt(ctx->vm, name.holder, name.index, i);
    if (i < prefixLength && b != kPrefix[i]) return VM_OK;
    if (b == '/') lastSlash = i;
  }
  // The package in its dotted form; a name too long for the text is cut.
  char text[512];
  int32_t at = int32_t(sizeof kText) - 1;
  memcpy(text, kText, size_t(at));
  for (int32_t i = 0; i < lastSlash && at < int32_t(sizeof text) - 1; i++) {
    const int32_t b = kelvraUTF8_byteAt(ctx->vm, name.holder, name.index, i);
    text[at++] = b == '/' ? '.' : char(b);
  }
  text[at] = 0;
  return failWithException(ctx, ctx->vm->wkClass_java_lang_SecurityException, text);
}

VmErrorCode readBody(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef cls,
                     NameRef expected, bool* lockHeld) {
  const bool image = kelvraRider_isRomReader(reader) != 0;
  VmRecord* vm = ctx->vm;
  int32_t major = IMAGE_CLASS_FILE_VERSION;
  if (!image) {
    const uint32_t magic = kelvraRider_readU4(reader);
    const uint32_t minor = kelvraRider_readU2(reader);
    major = int32_t(kelvraRider_readU2(reader));
    if (kelvraRider_hasError(reader) || magic != CLASS_FILE_MAGIC) {
      return fail(ctx, ERR_CLASS_FORMAT, "magic number incorrect");
    }
    if (!((major >= 45 && major <= 51) || (major == 52 && minor == 0))) {
      return fail(ctx, ERR_UNSUPPORTED_VERSION, "class file version not supported");
    }
  }
  setWord(cls, CLASS_LAYOUT, uint32_t(major - CLASS_FILE_BASE_VERSION) << CLASS_LAYOUT_VERSION_SHIFT);

  // Constant pool.
  int32_t count;
  if (image) {
    count = kelvraRider_readIndex(reader);
  } else {
    count = int32_t(kelvraRider_readU2(reader));
    if (count < 1) return fail(ctx, ERR_CLASS_FORMAT, "CPool too small");
  }
  const ObjectRef pool = kelvraCPool_create(ctx, cls, count);
  if (pool == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc cpool data");
  VmErrorCode error;
  if (image) {
    const int32_t k = kelvraRider_classNumber(reader);
    if (k > MAX_CLASS_NUMBER) {
      kelvra_halt("INTERNAL ERROR: ", "Too many classes in ROM: %ld, limit is %d\n", long(k), MAX_CLASS_NUMBER);
    }
    const bool namePool = vm->config.namePoolBytes != nullptr;
    kelvraGC_SetArray32Mix(pool, 0, k | (namePool ? KELVRA_CPOOL_NAME_POOL_MODE : 0));
    error = readImagePool(ctx, reader, pool, count, namePool);
  } else {
    kelvraGC_SetArray32Mix(pool, 0, CPOOL_CLASS_FILE_MARK);
    error = readClassFilePool(ctx, reader, cls, pool, count, major, loader);
    if (error == VM_OK && !kelvraRider_hasError(reader)) error = checkClassFilePool(ctx, cls, pool, count);
  }
  if (error != VM_OK) return error;
  if (kelvraRider_hasError(reader)) return kelvraRider_checkEnd(ctx, reader, cls);

  // Access flags.
  uint32_t access = kelvraRider_readU2(reader);
  const bool tableComplete = image && (access & ACC_CLASS_TABLE_COMPLETE) != 0;
  if (image) {
    access &= ~ACC_CLASS_TABLE_COMPLETE;
    if (loader == 0 && (access & ACC_CLASS_OF_BOOTLOADER) == 0) {
      return fail(ctx, ERR_CLASS_NOT_FOUND, "bootclassloader must not load application classes from ROM");
    }
    access |= ACC_CLASS_IN_ROM;
  } else {
    access &= CLASS_FILE_ACCESS_KEPT;
    if (loader == 0) access |= ACC_CLASS_OF_BOOTLOADER;
  }
  setWord(cls, CLASS_STATE_AND_ACCESS, access);

  // this_class.
  const int32_t thisIndex = kelvraRider_readIndex(reader);
  if (!image && poolTag(pool, thisIndex) != CP_CLASS) {
    if (kelvraRider_hasError(reader)) return kelvraRider_checkEnd(ctx, reader, cls);
    return failIndex(ctx, cls, "this_class %d is not a class entry", thisIndex);
  }
  NameRef name;
  kelvraCPool_getClassName(ctx, pool, thisIndex, &name.holder, &name.index);
  setWord(cls, CLASS_THIS_CLASS, uint32_t(name.index));
  if (!image) {
    error = checkClassName(ctx, cls, name.index);
    if (error != VM_OK) return error;
  }
  if ((expected.holder != 0 || expected.index != -1) &&
      kelvraClasses_compareNameToClass(ctx, int32_t(expected.holder), expected.index, cls) != 0) {
    return kelvraExceptions_setError(ctx, VM_ERR_WRONG_NAME,
                                     kelvraMisc_createJavaString(ctx, "%U (wrong name: %U)", expected.holder,
                                                                 expected.index, name.holder, name.index));
  }
  if (!image && isJavaClassLoader(ctx, loader)) {
    error = checkPackageOfLoader(ctx, name);
    if (error != VM_OK) return error;
  }

  // Loading state and the thread's loading list.
  kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_LOADING);
  kelvraClasses_setObjectClass(ctx, cls, classOfClasses(ctx->vm), kelvraClasses_currentAllocationArea(ctx));
  error = pushLoading(ctx, cls, loader);
  if (error != VM_OK) return error;

  // Superclass.
  const int32_t superIndex = kelvraRider_readIndex(reader);
  if (!image && superIndex != 0 && poolTag(pool, superIndex) != CP_CLASS) {
    if (kelvraRider_hasError(reader)) return kelvraRider_checkEnd(ctx, reader, cls);
    return failIndex(ctx, cls, "super_class %d is not a class entry", superIndex);
  }
  setWord(cls, CLASS_SUPER, uint32_t(superIndex));
  ObjectRef superclass = 0;
  if (superIndex != 0) {
    error = kelvraClasses_getSuperclass(ctx, cls, &superclass);
    if (error != VM_OK) return error;
    const int32_t state = classState(superclass);
    if (state == KELVRA_CLASS_STATE_LOADING) {
      return failClass2(ctx, ERR_CLASS_FORMAT, "cyclic inheritance: '%C' parent or '%C'", superclass, cls);
    }
    if (state == KELVRA_CLASS_STATE_ERROR) return failClass(ctx, ERR_SUPER_CLASS_IN_ERROR, "'%C'", superclass);
    if (getWord(superclass, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) {
      return failClass2(ctx, ERR_INCOMPATIBLE_CLASS_CHANGE, "interface '%C' can not be super class of '%C'",
                        superclass, cls);
    }
    if (getWord(superclass, CLASS_STATE_AND_ACCESS) & ACC_CLASS_FINAL) {
      return failWithException(ctx, ctx->vm->wkClass_java_lang_VerifyError, "Cannot inherit from final class");
    }
  } else if (!isNamed(ctx, cls, "$template$") && !isNamed(ctx, cls, "java/lang/Object")) {
    return failClass(ctx, ERR_CLASS_FORMAT, "class has no super class: '%C'", cls);
  }
  kelvraGC_saveLocal(ctx, superclass);
  error = kelvraClasses_buildAncestors(ctx, cls, superclass);
  kelvraGC_releaseLocal(ctx);
  if (error != VM_OK) return error;
  // With its ancestors known, the class may reach a package-private superclass as a subclass of
  // sun.reflect.MagicAccessorImpl; otherwise only one of its own runtime package.
  if (superclass != 0 && !image && !kelvraClasses_isClassAccessible(ctx, superclass, cls)) {
    return failClass2(ctx, ERR_ILLEGAL_ACCESS, "superclass '%C' is not accessible by '%C'", superclass, cls);
  }

  // Direct interfaces.
  error = kelvraRider_readU16List(ctx, reader, cls, CLASS_INTERFACES);
  if (error != VM_OK) return error;
  if (!image) {
    const int32_t n = u16ListLength(ctx, cls, CLASS_INTERFACES);
    for (int32_t i = 0; i < n; i++) {
      const int32_t index = u16ListElement(ctx, cls, CLASS_INTERFACES, i);
      if (poolTag(pool, index) != CP_CLASS) {
        if (kelvraRider_hasError(reader)) return kelvraRider_checkEnd(ctx, reader, cls);
        return failIndex(ctx, cls, "interface %d is not a class entry", index);
      }
    }
  }

  // Members and attributes under the class-definition lock.
  kelvraClasses_enterClassLock(ctx);
  *lockHeld = true;
  error = kelvraClasses_readFields(ctx, reader, cls);
  if (error == VM_OK) error = kelvraClasses_readMethods(ctx, reader, cls);
  if (error == VM_OK) error = kelvraClasses_readClassAttributes(ctx, reader, cls);
  if (error == VM_OK && image) error = kelvraClasses_readImageMethodTable(ctx, reader, cls);
  if (error == VM_OK && !image && !kelvraRider_hasError(reader)) error = checkBootstrapReferences(ctx, cls);
  if (error == VM_OK && !kelvraRider_hasError(reader) && getWord(cls, CLASS_MT) == 0) {
    error = kelvraClasses_buildMethodTable(ctx, cls);
  }
  kelvraClasses_exitClassLock(ctx);
  *lockHeld = false;
  if (error != VM_OK) return error;
  error = kelvraRider_checkEnd(ctx, reader, cls);
  if (error != VM_OK) return error;
  if (!tableComplete) error = kelvraClasses_addDefaultMethods(ctx, cls);
  if (error != VM_OK) return error;
  return kelvraClasses_resolveInterfaces(ctx, cls);
}

// Without a class image, a class of the boot loader gets the natives of its row of the native
// binding table (rows sorted by class name, found by binary search).
VmErrorCode bindNatives(ThreadContext* ctx, ObjectRef cls) {
  const ApplicationConfig& config = ctx->vm->config;
  const auto* rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
  if (rows == nullptr) return VM_OK;
  const NameRef name = className(cls);
  int32_t low = 0, high = config.nativeBindingCount - 1;
  while (low <= high) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t middle = low + (high - low) / 2;
    const NativeBindingRow& row = rows[middle];
    const char* rowName = row.className;
    if (rowName == nullptr && config.classNames != nullptr && row.classNumber >= 0 &&
        row.classNumber < config.classCount) {
      rowName = config.classNames[row.classNumber];
    }
    if (rowName == nullptr) return VM_OK;
    const int32_t order = kelvraUTF8_compareCString(ctx, name.holder, name.index, rowName);
    if (order == 0) {
      return (row.flags & NATIVE_BINDING_BOOT_LOADER) != 0 ? kelvraVM_bindBuilderNatives(ctx, cls, &row) : VM_OK;
    }
    if (order < 0) high = middle - 1;
    else low = middle + 1;
  }
  return VM_OK;
}

// kelvraClasses_readClass of a class that must have the expected name.
VmErrorCode readClassExpecting(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef* out,
                               NameRef expected) {
  const ObjectRef cls = *out;
  VmErrorCode error = kelvraThreads_checkNativeStack(ctx);
  if (error != VM_OK) return error;
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, cls);
  setWord(cls, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
  const int32_t depth = ctx->loadingDepth;
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_LOADER, loader);
  kelvraClasses_setObjectClass(ctx, cls, classOfClasses(ctx->vm), kelvraClasses_currentAllocationArea(ctx));
  error = kelvraThreads_checkNativeStack(ctx);
  bool lockHeld = false;
  if (error == VM_OK) error = readBody(ctx, reader, loader, cls, expected, &lockHeld);
  if (lockHeld) kelvraClasses_exitClassLock(ctx);
  kelvraClasses_finishClassState(ctx, cls, error, KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
  *out = error == VM_OK ? cls : 0;
  popLoading(ctx, depth);
  if (error == VM_OK && loader == 0 && ctx->vm->config.classCount == 0) {
    error = bindNatives(ctx, cls);
    if (error != VM_OK) *out = 0;
  } else if (error == VM_OK && loader == 0 && kelvraRider_isRomReader(reader)) {
    error = kelvraVM_bindNativesOnRead(ctx, cls, kelvraRider_classNumber(reader));
  }
  if (error != VM_OK) *out = 0;
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return error;
}

}  // namespace

VmErrorCode kelvraClasses_readClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef* out) {
  return readClassExpecting(ctx, reader, loader, out, NO_EXPECTED_NAME);
}

VmErrorCode kelvraClasses_createClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, ObjectRef* out,
                                      NameRef expected) {
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, loader);
  ObjectRef cls = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (cls == 0) {
    *out = 0;
    return fail(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class");
  }
  kelvraGC_saveLocal(ctx, cls);
  *out = cls;
  const VmErrorCode error = readClassExpecting(ctx, reader, loader, out, expected);
  kelvraGC_releaseLocal(ctx);
  return error;
}

namespace {

// Reads a class for the loader under the loader's lock, patches and protection domain applied.
// Entered in the loader's table when entered is set (a class already there of that name fails
// unless tolerateRedefinition), else known only by its references (an anonymous class).
VmErrorCode defineForLoader(ThreadContext* ctx, ObjectRef reader, ObjectRef loader, bool entered,
                            int32_t tolerateRedefinition, ObjectRef patches, ObjectRef* out,
                            ObjectRef protectionDomain, NameRef expected) {
  ObjectRef lock = 0;
  *out = 0;
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, patches);
  kelvraGC_saveLocal(ctx, protectionDomain);
  VmErrorCode error = kelvraClasses_lockForLoading(ctx, loader, 0, 0, -1, &lock);
  if (error == VM_OK) {
    kelvraGC_saveLocal(ctx, lock);
    ObjectRef cls = 0;
    error = kelvraClasses_createClass(ctx, reader, loader, &cls, expected);
    if (error == VM_OK) {
      kelvraGC_saveLocal(ctx, cls);
      if (patches != 0) kelvraCPool_applyPatches(ctx, getWord(cls, CLASS_CPOOL_DATA), patches);
      kelvraGC_setObjectRefWord(ctx, cls, CLASS_PROTECTION_DOMAIN, protectionDomain);
      if (entered) error = kelvraClasses_registerClass(ctx, cls, loader);
      if (error == ERR_CLASS_REDEFINED && tolerateRedefinition) {
        kelvraExceptions_clearError(ctx);
        error = VM_OK;
      }
      if (error == VM_OK) *out = cls;
      kelvraGC_releaseLocal(ctx);
    }
    error = kelvraClasses_unlockIfLocked(ctx, lock, error);
    if (error != VM_OK) *out = 0;
    kelvraGC_releaseLocal(ctx);
  }
  for (int32_t i = 0; i < 4; i++) kelvraGC_releaseLocal(ctx);
  return error;
}

// Resolves the class entries of cls's pool that name cls itself to cls: a class no loader holds
// is not found by its name, yet its code refers to itself (its own fields, methods and instances).
void resolveSelfEntries(ThreadContext* ctx, ObjectRef cls) {
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  ObjectRef ownHolder;
  int32_t ownIndex;
  kelvraClasses_getClassName(cls, &ownHolder, &ownIndex);
  kelvraGC_saveLocal(ctx, cls);
  const int32_t n = kelvraCPool_entryCount(pool);
  for (int32_t i = 1; i < n; i++) {
    if (kelvraCPool_getTag(ctx, pool, i) != CPOOL_TAG_CLASS || kelvraCPool_isResolved(ctx, pool, i)) continue;
    ObjectRef holder;
    int32_t index;
    kelvraCPool_getClassName(ctx, pool, i, &holder, &index);
    if (kelvraUTF8_equals(ctx, holder, index, ownHolder, ownIndex) != 0) kelvraGC_setArray32MixRef(ctx, pool, i, cls);
  }
  kelvraGC_releaseLocal(ctx);
}

}  // namespace

VmErrorCode kelvraClasses_defineClass(ThreadContext* ctx, ObjectRef reader, ObjectRef loader,
                                      int32_t tolerateRedefinition, ObjectRef patches, ObjectRef* out,
                                      ObjectRef protectionDomain, NameRef expected) {
  return defineForLoader(ctx, reader, loader, true, tolerateRedefinition, patches, out, protectionDomain, expected);
}

VmErrorCode kelvraClasses_defineAnonymousClass(ThreadContext* ctx, ObjectRef host, ObjectRef data, ObjectRef patches,
                                               ObjectRef* out) {
  *out = 0;
  kelvraGC_saveLocal(ctx, host);
  kelvraGC_saveLocal(ctx, data);
  kelvraGC_saveLocal(ctx, patches);
  VmErrorCode error = VM_OK;
  const ObjectRef reader = kelvraRider_createForByteArray(ctx, data, 0, kelvraGC_arrayLength(data));
  if (reader == 0) {
    error = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "rider");
  } else {
    const ObjectRef area = ctx->allocationArea;
    ctx->allocationArea = 0;
    const ObjectRef loader = host != 0 ? getWord(host, CLASS_LOADER) : 0;
    const ObjectRef domain = host != 0 ? getWord(host, CLASS_PROTECTION_DOMAIN) : 0;
    ObjectRef cls = 0;
    error = defineForLoader(ctx, reader, loader, false, 0, patches, &cls, domain, NO_EXPECTED_NAME);
    if (error == VM_OK) {
      // The host's access goes with the class: members the host may use, it may use too.
      kelvraGC_setObjectRefWord(ctx, cls, CLASS_ELEMENT_OR_HOST, host);
      resolveSelfEntries(ctx, cls);
      *out = cls;
    }
    ctx->allocationArea = area;
  }
  for (int32_t i = 0; i < 3; i++) kelvraGC_releaseLocal(ctx);
  return error;
}
