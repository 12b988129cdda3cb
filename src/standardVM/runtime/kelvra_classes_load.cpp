// Class loading: a name asked for by a class loader becomes a ClassRecord defined by the right
// loader (the boot loader from the class image, Java loaders through loadClassInternal, array
// classes from their element), the class-loading locks, and the states and recorded errors of
// classes.
#include <cerrno>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t MAX_ARRAY_DIMENSIONS = 255;

inline uint32_t word(ObjectRef record, int32_t n) { return kelvraGC_getObjectWord(record, n); }
inline void setWord(ObjectRef record, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(record, n) = v; }

// A slot of a constant pool (an int array with reference slots) holds a reference: the entry is
// resolved.
bool poolSlotIsReference(GcRecord* gc, ObjectRef pool, int32_t index) {
  return kelvraGC_arrayElementHoldsRef(gc, pool, index);
}

// Value stack of the calling thread: arguments of a Java call, with their reference tags.
void pushRef(ThreadContext* ctx, ObjectRef value) {
  ctx->valueStack[ctx->stackTop] = int32_t(value);
  ctx->refTags[ctx->stackTop] = value;
  ctx->stackTop++;
}
ObjectRef popRef(ThreadContext* ctx) {
  ctx->stackTop--;
  ObjectRef v = ObjectRef(ctx->valueStack[ctx->stackTop]);
  ctx->refTags[ctx->stackTop] = 0;
  return v;
}

// Calls an instance method (receiver, one reference argument) that returns a reference; 17 when
// it threw.
VmErrorCode callRefMethod(ThreadContext* ctx, ObjectRef method, ObjectRef receiver, ObjectRef argument,
                          ObjectRef* result) {
  *result = 0;
  pushRef(ctx, receiver);
  pushRef(ctx, argument);
  kelvraInterpreter_call(ctx, method);
  if (kelvraExceptions_recordPending(ctx) != VM_OK) return VM_ERR_EXCEPTION_PENDING;
  *result = popRef(ctx);
  return VM_OK;
}

// Records error 19 with the name itself as the message.
VmErrorCode notFound(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex) {
  return kelvraExceptions_setError(ctx, VM_ERR_CLASS_NOT_FOUND,
                                   kelvraUTF8_toJavaString(ctx, nameHolder, nameIndex));
}

int32_t primitiveTypeCode(int32_t letter) {
  switch (letter) {
    case 'Z': return TYPE_ID_BOOLEAN;
    case 'C': return TYPE_ID_CHAR;
    case 'F': return TYPE_ID_FLOAT;
    case 'D': return TYPE_ID_DOUBLE;
    case 'B': return TYPE_ID_BYTE;
    case 'S': return TYPE_ID_SHORT;
    case 'I': return TYPE_ID_INT;
    case 'J': return TYPE_ID_LONG;
    default: return 0;   // 'V' too: there is no array of void
  }
}

// An array class by its descriptor name, made from its element class (registered with the loader).
VmErrorCode loadArrayClass(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder, int32_t nameIndex,
                           ObjectRef* out) {
  VmRecord* vm = ctx->vm;
  const int32_t length = kelvraUTF8_length(vm, nameHolder, nameIndex);
  int32_t d = 0;
  while (d < length && kelvraUTF8_byteAt(vm, nameHolder, nameIndex, d) == '[') d++;
  if (d > MAX_ARRAY_DIMENSIONS) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_NOT_FOUND, "max array dimension is 255");
  }
  ObjectRef element = 0;
  if (kelvraUTF8_byteAt(vm, nameHolder, nameIndex, length - 1) == ';') {
    if (length - d < 3 || kelvraUTF8_byteAt(vm, nameHolder, nameIndex, d) != 'L' ||
        kelvraUTF8_byteAt(vm, nameHolder, nameIndex, d + 1) == '[') {
      return notFound(ctx, nameHolder, nameIndex);
    }
    ObjectRef elementName = kelvraUTF8_subByteArray(ctx, nameHolder, nameIndex, d + 1, length - d - 2);
    if (elementName == 0) {
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc element class name");
    }
    kelvraGC_saveLocal(ctx, elementName);
    VmErrorCode rc = kelvraClasses_loadClass(ctx, loader, elementName, -1, -1, &element);
    // "[Lint;" names no array: no class is called int.
    if (rc == VM_OK && element != 0 && (word(element, CLASS_TYPE_CODE) & 0xF) != TYPE_ID_REFERENCE) rc = notFound(ctx, elementName, -1);
    kelvraGC_releaseLocal(ctx);
    if (rc != VM_OK) return rc;
  } else {
    const int32_t code = length == d + 1 ? primitiveTypeCode(kelvraUTF8_byteAt(vm, nameHolder, nameIndex, d)) : 0;
    if (code == 0) return notFound(ctx, nameHolder, nameIndex);
    element = vm->primitiveClasses[code];
  }
  for (int32_t i = 0; i < d && element != 0; i++) element = kelvraClasses_getArrayClass(ctx, element, 0);
  if (element == 0) return notFound(ctx, nameHolder, nameIndex);
  kelvraGC_saveLocal(ctx, element);
  VmErrorCode rc = kelvraClasses_registerClass(ctx, element, loader);
  kelvraGC_releaseLocal(ctx);
  if (rc == VM_OK) *out = element;
  return rc;
}

// A Java loader is asked through loadClassInternal; a class it returns that another loader
// defined becomes known to it.
VmErrorCode loadThroughJava(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder, int32_t nameIndex,
                            ObjectRef* out) {
  ObjectRef name = kelvraClasses_newStringFromName(ctx, 1, nameHolder, nameIndex, nullptr, 0, -1);
  if (name == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc class name");
  ObjectRef cls;
  VmErrorCode rc = callRefMethod(ctx, ctx->vm->wkMethod_ClassLoader_loadClassInternal, loader, name, &cls);
  if (rc != VM_OK) return rc;
  if (cls == 0) return notFound(ctx, nameHolder, nameIndex);
  if (ObjectRef(word(cls, CLASS_LOADER)) != loader) {
    kelvraGC_saveLocal(ctx, cls);
    rc = kelvraClasses_registerClass(ctx, cls, loader);
    kelvraGC_releaseLocal(ctx);
    if (rc != VM_OK) return rc;
  }
  *out = cls;
  return VM_OK;
}

// The verbose line of a class taken from the image: the program path or "application executable".
void printLoadedFromImage(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex) {
  VmRecord* vm = ctx->vm;
  const char* source = vm->vmArgv != nullptr && vm->vmArgv[0] != nullptr ? vm->vmArgv[0] : "application executable";
  kelvraPrint_printFd(ctx, vm->vmOutputStream, "[Loaded %U.class from %s]\n", nameHolder, nameIndex, source);
}

}  // namespace

// ---- loading ----------------------------------------------------------------------------------------

VmErrorCode kelvraClasses_loadClass(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                    int32_t nameIndex, int32_t classNumber, ObjectRef* out) {
  VmRecord* vm = ctx->vm;
  *out = 0;
  if (classNumber >= 0) {
    ObjectRef known = kelvraClasses_lookupByClassNumber(ctx, loader, classNumber);
    if (known != 0) {
      *out = known;
      return VM_OK;
    }
    if (nameHolder == 0 && nameIndex == -1) {
      if (vm->config.classNameIndexes != nullptr) {
        nameIndex = vm->config.classNameIndexes[classNumber];
      } else {
        nameHolder = kelvraUTF8_encode(ctx, 0, vm->config.classNames[classNumber]);
        if (nameHolder == 0) {
          return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                               "alloc class name for optimized class entry");
        }
      }
    }
  }
  ObjectRef found = kelvraClasses_findInLoader(ctx, loader, nameHolder, nameIndex);
  if (found != 0) {
    // A boot class loaded by its name (the well-known classes) is found by its number from now on.
    if (loader == 0 && classNumber >= 0 && vm->classLookupTable != 0 &&
        classNumber < kelvraGC_arrayLength(vm->classLookupTable)) {
      kelvraGC_SetRefArray(ctx, vm->classLookupTable, classNumber, found);
    }
    *out = found;
    return VM_OK;
  }
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, nameHolder);
  ObjectRef lock = 0;
  VmErrorCode rc = kelvraClasses_lockForLoading(ctx, loader, 0, nameHolder, nameIndex, &lock);
  if (rc == VM_OK) {
    kelvraGC_saveLocal(ctx, lock);
    ObjectRef cls = kelvraClasses_findInLoader(ctx, loader, nameHolder, nameIndex);
    if (cls == 0) {
      const int32_t length = kelvraUTF8_length(vm, nameHolder, nameIndex);
      if (length > 1 && kelvraUTF8_byteAt(vm, nameHolder, nameIndex, 0) == '[') {
        rc = loadArrayClass(ctx, loader, nameHolder, nameIndex, &cls);
      } else {
        if (loader != 0) {
          rc = loadThroughJava(ctx, loader, nameHolder, nameIndex, &cls);
        } else {
          ObjectRef reader = 0;
          rc = kelvraClasses_findClassData(ctx, nameHolder, nameIndex, classNumber, &reader);
          if (rc == VM_OK) {
            rc = kelvraClasses_defineClassFromReader(ctx, 0, nameHolder, nameIndex, reader, &cls, 0);
          }
        }
        if (rc == VM_OK && cls != 0 && classNumber >= 0 && vm->classLookupTable != 0 &&
            classNumber < kelvraGC_arrayLength(vm->classLookupTable)) {
          kelvraGC_SetRefArray(ctx, vm->classLookupTable, classNumber, cls);
        }
      }
    }
    if (rc == VM_OK) *out = cls;
    rc = kelvraClasses_unlockIfLocked(ctx, lock, rc);
    if (rc != VM_OK) *out = 0;
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                               int32_t nameIndex, int32_t classNumber, ObjectRef* out) {
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  VmErrorCode rc = kelvraClasses_loadClass(ctx, loader, nameHolder, nameIndex, classNumber, out);
  ctx->allocationArea = area;
  return rc;
}

VmErrorCode kelvraClasses_loadAndLinkClass(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                           int32_t nameIndex, int32_t classNumber, ObjectRef* out) {
  VmErrorCode rc = kelvraClasses_loadClass(ctx, loader, nameHolder, nameIndex, classNumber, out);
  if (rc == VM_OK) rc = kelvraClasses_linkClass(ctx, *out);
  return rc;
}

VmErrorCode kelvraClasses_loadClassFromCName(ThreadContext* ctx, ObjectRef loader, const char* name,
                                             ObjectRef* out) {
  *out = 0;
  ObjectRef bytes = kelvraClasses_newNameFromCString(ctx, name);
  if (bytes == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc boot class name");
  return kelvraClasses_loadClass(ctx, loader, bytes, -1, -1, out);
}

VmErrorCode kelvraClasses_findBootClass(ThreadContext* ctx, const char* name, ObjectRef* out) {
  VmErrorCode rc = kelvraClasses_loadClassFromCName(ctx, 0, name, out);
  if (rc == VM_OK) rc = kelvraClasses_linkClass(ctx, *out);
  return rc;
}

VmErrorCode kelvraClasses_loadClassByCName(ThreadContext* ctx, ObjectRef loader, const char* name,
                                           ObjectRef* out) {
  *out = 0;
  VmErrorCode rc = kelvraClasses_loadClassFromCName(ctx, loader, name, out);
  if (rc == VM_OK) rc = kelvraClasses_linkClass(ctx, *out);
  if (rc != VM_OK) {
    kelvraOS_stderrPrintf("** ERROR: failed to load class '%s': ", name);
    kelvraExceptions_printError(ctx, nullptr);
  }
  return rc;
}

ObjectRef kelvraClasses_loadClassFromRom(ThreadContext* ctx, ObjectRef loader, ObjectRef name,
                                         ObjectRef protectionDomain) {
  if (ctx->vm->config.classCount == 0 || name == 0) return 0;
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, protectionDomain);
  VmErrorCode rc = VM_OK;
  ObjectRef cls = 0;
  ObjectRef bytes = kelvraUTF8_encodeChars(ctx, 1, name, nullptr);
  if (bytes == 0) {
    rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc utf8 name");
  } else {
    kelvraGC_saveLocal(ctx, bytes);
    const int32_t k = kelvraClasses_findRomClass(ctx, bytes, -1);
    if (k >= 0) {
      ObjectRef reader = kelvraRider_createForRomClass(ctx, k);
      if (reader == 0) {
        rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "create rider");
      } else {
        rc = kelvraClasses_defineClassFromReader(ctx, loader, bytes, -1, reader, &cls, protectionDomain);
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (rc != VM_OK) kelvraExceptions_throw(ctx, kelvraExceptions_errorToException(ctx));
  return cls;
}

VmErrorCode kelvraClasses_findClassData(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                        int32_t classNumber, ObjectRef* reader) {
  VmRecord* vm = ctx->vm;
  *reader = 0;
  if (classNumber < 0) classNumber = kelvraClasses_findRomClass(ctx, nameHolder, nameIndex);
  if (classNumber >= 0) {
    *reader = kelvraRider_createForRomClass(ctx, classNumber);
    if (*reader != 0 && (vm->verboseFlags & 1) != 0) printLoadedFromImage(ctx, nameHolder, nameIndex);
  }
  VmErrorCode rc = VM_OK;
  if (*reader == 0 && vm->config.classLookupHook != nullptr) {
    kelvraGC_saveLocal(ctx, nameHolder);
    rc = vm->config.classLookupHook(ctx, nameHolder, nameIndex, reader);
    kelvraGC_releaseLocal(ctx);
    if (rc == VM_ERR_OUT_OF_MEMORY) {
      *reader = 0;
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "loading class file");
    }
    if (rc == VM_ERR_STACK_OVERFLOW) {
      *reader = 0;
      return rc;
    }
  }
  if (*reader == 0) {
    const int32_t error = errno;
    const char* reason = error != 0 ? strerror(error) : kelvraOS_getLastErrorMessage();
    return kelvraExceptions_setError(
        ctx, VM_ERR_CLASS_NOT_FOUND,
        kelvraMisc_createJavaString(ctx, "'%U' (%s)", nameHolder, nameIndex, reason != nullptr ? reason : ""));
  }
  return rc;
}

// ---- definition ---------------------------------------------------------------------------------------

VmErrorCode kelvraClasses_defineClassFromReader(ThreadContext* ctx, ObjectRef loader, ObjectRef nameHolder,
                                                int32_t nameIndex, ObjectRef reader, ObjectRef* out,
                                                ObjectRef protectionDomain) {
  *out = 0;
  VmErrorCode rc = kelvraThreads_checkNativeStack(ctx);
  if (rc != VM_OK) return rc;
  kelvraGC_saveLocal(ctx, nameHolder);
  kelvraGC_saveLocal(ctx, protectionDomain);
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, reader);
  const ObjectRef area = ctx->allocationArea;
  ctx->allocationArea = 0;
  // The name is checked as soon as the class file's is read (kelvraClasses_readClass).
  rc = kelvraClasses_defineClass(ctx, reader, loader, 0, 0, out, protectionDomain, NameRef{nameHolder, nameIndex});
  ctx->allocationArea = area;
  const bool expected = !(nameHolder == 0 && nameIndex == -1);
  if (expected && rc == VM_OK) {
    // The system class loader makes its domains when they are first asked for: its classes are
    // reported as the ones defined with a domain.
    if ((ctx->vm->verboseFlags & 1) != 0 &&
        (word(*out, CLASS_PROTECTION_DOMAIN) != 0 || (loader != 0 && loader == ctx->vm->systemClassLoader))) {
      kelvraGC_saveLocal(ctx, *out);
      ObjectRef location = 0;
      VmErrorCode call = callRefMethod(ctx, ctx->vm->wkMethod_ClassLoader_defineClassSourceLocation, loader,
                                       protectionDomain, &location);
      if (call == VM_OK) {
        char text[512];
        kelvraMisc_charArrayToCString(ctx, location, text, sizeof text);
        if (strcmp(text, "kelvrabuiltin:/") != 0) {
          kelvraPrint_printFd(ctx, ctx->vm->vmOutputStream, "[Loaded %U.class from %s]\n", nameHolder,
                              nameIndex, text);
        }
      } else {
        rc = call;
      }
      kelvraGC_releaseLocal(ctx);
    }
  }
  if (rc != VM_OK && rc != VM_ERR_CLASS_REDEFINED && rc != VM_ERR_WRONG_NAME) *out = 0;
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

VmErrorCode kelvraClasses_createClassFromBytes(ThreadContext* ctx, const uint8_t* bytes, int32_t length,
                                               ObjectRef loader, ObjectRef* out) {
  *out = 0;
  ObjectRef data = kelvraGC_allocArray8(ctx, length);
  if (data == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class file data array");
  for (int32_t i = 0; i < length; i++) kelvraGC_SetArray8(data, i, bytes[i]);
  kelvraGC_saveLocal(ctx, data);
  kelvraGC_saveLocal(ctx, loader);
  VmErrorCode rc;
  ObjectRef reader = kelvraRider_createForByteArray(ctx, data, 0, length);
  if (reader == 0) {
    rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "create class file rider");
  } else {
    kelvraGC_saveLocal(ctx, reader);
    rc = kelvraClasses_createClass(ctx, reader, loader, out);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return rc;
}

// ---- locks ------------------------------------------------------------------------------------------

VmErrorCode kelvraClasses_lockForLoading(ThreadContext* ctx, ObjectRef loader, int32_t perName,
                                         ObjectRef nameHolder, int32_t nameIndex, ObjectRef* lock) {
  VmRecord* vm = ctx->vm;
  *lock = 0;
  ObjectRef object;
  if (loader == 0) {
    object = vm->classDefinitionMonitor;
    if (object == 0) return VM_OK;
  } else {
    ObjectRef field = vm->wkField_ClassLoader_parallelLockMap;
    ObjectRef map = field == 0 ? 0 : ObjectRef(word(loader, int32_t(word(field, FIELD_OFFSET_OR_VALUE)) / 4));
    if (map == 0) {
      object = loader;
    } else {
      if (!perName) return VM_OK;
      kelvraGC_saveLocal(ctx, loader);
      ObjectRef name = kelvraClasses_newStringFromName(ctx, 1, nameHolder, nameIndex, nullptr, 0, -1);
      VmErrorCode rc;
      if (name == 0) {
        rc = kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc class name");
        object = 0;
      } else {
        rc = callRefMethod(ctx, vm->wkMethod_ClassLoader_getClassLoadingLock, loader, name, &object);
      }
      kelvraGC_releaseLocal(ctx);
      if (rc != VM_OK || object == 0) return rc;
    }
  }
  if (kelvraMonitor_isOwner(ctx, object)) return VM_OK;
  VmErrorCode rc = kelvraClasses_lockObject(ctx, object);
  if (rc == VM_OK) *lock = object;
  return rc;
}

VmErrorCode kelvraClasses_lockClassForLoading(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* lock) {
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(classRecord, &holder, &index);
  return kelvraClasses_lockForLoading(ctx, ObjectRef(word(classRecord, CLASS_LOADER)), 1, holder, index, lock);
}

VmErrorCode kelvraClasses_unlockIfLocked(ThreadContext* ctx, ObjectRef lock, VmErrorCode code) {
  return lock == 0 ? code : kelvraClasses_unlockObject(ctx, lock, code);
}

VmErrorCode kelvraClasses_lockObject(ThreadContext* ctx, ObjectRef object) {
  const int32_t r = kelvraMonitor_enter(ctx, object);
  if (r == 0) return VM_OK;
  return kelvraExceptions_setError(ctx, VM_ERR_ENTER_MONITOR, kelvraInterpreter_monitorErrorMessage(ctx, object, r));
}

VmErrorCode kelvraClasses_unlockObject(ThreadContext* ctx, ObjectRef object, VmErrorCode code) {
  if (kelvraMonitor_exit(ctx, object) <= 0) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_EXIT_MONITOR, "Illegal Monitor State");
  }
  return code;
}

VmErrorCode kelvraClasses_unlockObject(ThreadContext* ctx, ObjectRef object) {
  return kelvraClasses_unlockObject(ctx, object, VM_OK);
}

void kelvraClasses_enterClassLock(ThreadContext* ctx) {
  if (ctx->vm->classDefinitionMonitor != 0) kelvraMonitor_enterHaltOnError(ctx, ctx->vm->classDefinitionMonitor);
}

void kelvraClasses_exitClassLock(ThreadContext* ctx) {
  if (ctx->vm->classDefinitionMonitor != 0) kelvraMonitor_exitHaltOnError(ctx, ctx->vm->classDefinitionMonitor);
}

// ---- states ---------------------------------------------------------------------------------------------

void kelvraClasses_setAccessFlags(ThreadContext*, ObjectRef classRecord, uint32_t flags) {
  const uint32_t v = word(classRecord, CLASS_STATE_AND_ACCESS);
  setWord(classRecord, CLASS_STATE_AND_ACCESS, (v & CLASS_STATE_MASK) | (flags & CLASS_ACCESS_MASK));
}

void kelvraClasses_setClassState(ThreadContext*, ObjectRef classRecord, int32_t state) {
  const uint32_t v = word(classRecord, CLASS_STATE_AND_ACCESS);
  if (kelvraClasses_classState(v) == KELVRA_CLASS_STATE_ERROR) return;
  setWord(classRecord, CLASS_STATE_AND_ACCESS, (v & ~CLASS_STATE_MASK) | (uint32_t(state) << CLASS_STATE_SHIFT));
}

void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef classRecord, VmErrorCode code,
                                 ObjectRef message, ObjectRef exception) {
  const uint32_t v = word(classRecord, CLASS_STATE_AND_ACCESS);
  setWord(classRecord, CLASS_STATE_AND_ACCESS,
          (v & CLASS_ACCESS_MASK) | (uint32_t(KELVRA_CLASS_STATE_ERROR) << CLASS_STATE_SHIFT) |
              (uint32_t(code & 0xFF) << CLASS_ERROR_SHIFT));
  kelvraGC_setObjectRefWord(ctx, classRecord, CLASS_DETAIL_ERROR,
                            code == VM_ERR_EXCEPTION_PENDING ? exception : message);
}

void kelvraClasses_finishClassState(ThreadContext* ctx, ObjectRef classRecord, VmErrorCode code, int32_t state) {
  if (code == VM_OK) {
    kelvraClasses_setClassState(ctx, classRecord, state);
    return;
  }
  ObjectRef thread = ctx->threadObject;
  ObjectRef message = thread == 0 ? 0 : ObjectRef(word(thread, 6));
  kelvraClasses_setClassError(ctx, classRecord, code, message, kelvraExceptions_getPending(ctx));
}

VmErrorCode kelvraClasses_checkClassError(ThreadContext* ctx, ObjectRef classRecord) {
  const uint32_t v = word(classRecord, CLASS_STATE_AND_ACCESS);
  const VmErrorCode code = VmErrorCode(v >> CLASS_ERROR_SHIFT);
  if (kelvraClasses_classState(v) != KELVRA_CLASS_STATE_ERROR || code == 0) return VM_OK;
  ObjectRef kept = ObjectRef(word(classRecord, CLASS_DETAIL_ERROR));
  if (code == VM_ERR_EXCEPTION_PENDING) {
    kelvraExceptions_setPending(ctx, kept);
    return kelvraExceptions_setError(ctx, code, 0);
  }
  return kelvraExceptions_setError(ctx, code, kept);
}

VmErrorCode kelvraClasses_checkResolvable(ThreadContext* ctx, ObjectRef classRecord) {
  const VmErrorCode code = kelvraClasses_checkClassError(ctx, classRecord);
  return code == VM_ERR_EXCEPTION_IN_INITIALIZER ? kelvraExceptions_clearError(ctx) : code;
}

VmErrorCode kelvraClasses_resolveSuperclass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* out) {
  *out = 0;
  const int32_t entry = int32_t(word(classRecord, CLASS_SUPER) & 0xFFFF);
  const uint32_t v = word(classRecord, CLASS_STATE_AND_ACCESS);
  if (entry == 0) {
    if (v & ACC_KELVRA_ARRAY) *out = ctx->vm->wkClass_java_lang_Object;
    return VM_OK;
  }
  ObjectRef pool = ObjectRef(word(classRecord, CLASS_CPOOL_DATA));
  if (kelvraClasses_classState(v) == KELVRA_CLASS_STATE_LOADING) {
    const int32_t raw = kelvraGC_GetArray32Mix(pool, entry);
    if (poolSlotIsReference(&ctx->vm->gc, pool, entry)) {
      *out = ObjectRef(raw);
      return VM_OK;
    }
    return kelvraCPool_loadClassOfEntry(ctx, pool, entry, raw, out);
  }
  return kelvraCPool_resolveClass(ctx, pool, entry, out);
}

VmErrorCode kelvraClasses_getSuperclass(ThreadContext* ctx, ObjectRef classRecord, ObjectRef* out) {
  VmErrorCode rc = kelvraClasses_resolveSuperclass(ctx, classRecord, out);
  if (rc == VM_OK && *out != 0) rc = kelvraClasses_checkClassError(ctx, *out);
  if (rc != VM_OK) {
    *out = 0;
    kelvraClasses_translateLoadError(ctx, ObjectRef(word(classRecord, CLASS_CPOOL_DATA)),
                                     int32_t(word(classRecord, CLASS_SUPER) & 0xFFFF), &rc);
  }
  return rc;
}

ObjectRef kelvraClasses_superclassOf(ThreadContext* ctx, ObjectRef classRecord) {
  ObjectRef super;
  if (kelvraClasses_getSuperclass(ctx, classRecord, &super) != VM_OK) {
    kelvraExceptions_clearError(ctx);
    return 0;
  }
  return super;
}

void kelvraClasses_translateLoadError(ThreadContext* ctx, ObjectRef pool, int32_t entry, VmErrorCode* code) {
  if (*code == VM_ERR_CLASS_NOT_FOUND) {
    NameRef name;
    kelvraCPool_getClassName(ctx, pool, entry, &name.holder, &name.index);
    *code = kelvraExceptions_setError(ctx, VM_ERR_NO_CLASS_DEF_FOUND,
                                      kelvraMisc_createJavaString(ctx, "%U", name.holder, name.index));
    return;
  }
  if (*code != VM_ERR_EXCEPTION_PENDING) return;
  ObjectRef pending = kelvraExceptions_getPending(ctx);
  ObjectRef cnfe = ctx->vm->wkClass_java_lang_ClassNotFoundException;
  if (pending == 0 || cnfe == 0 ||
      !kelvraClasses_compatibleClass(ctx, ObjectRef(word(pending, OBJ_CLASS_WORD)), cnfe)) {
    return;
  }
  kelvraGC_saveLocal(ctx, pending);
  kelvraExceptions_setPending(ctx, 0);
  NameRef name;
  kelvraCPool_getClassName(ctx, pool, entry, &name.holder, &name.index);
  kelvraGC_saveLocal(ctx, name.holder);
  ObjectRef message = kelvraMisc_createJavaString(ctx, "%U", name.holder, name.index);
  ObjectRef error = kelvraClasses_newException(ctx, ctx->vm->wkClass_java_lang_NoClassDefFoundError, message);
  ObjectRef causeField = ctx->vm->wkField_Throwable_cause;
  if (error != 0 && causeField != 0) {
    kelvraGC_setObjectRefWord(ctx, error, int32_t(word(causeField, FIELD_OFFSET_OR_VALUE)) / 4, pending);
  }
  kelvraExceptions_setPending(ctx, error != 0 ? error : pending);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

// ---- the argument forms other modules call ----------------------------------------------------------

VmErrorCode kelvraClasses_lockForLoading(ThreadContext* ctx, ObjectRef loader, int32_t perName, NameRef name,
                                         ObjectRef* lock) {
  return kelvraClasses_lockForLoading(ctx, loader, perName, name.holder, name.index, lock);
}

VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext* ctx, ObjectRef loader, NameRef name,
                                               int32_t classNumber, ObjectRef* out) {
  return kelvraClasses_loadClassHeapContext(ctx, loader, name.holder, name.index, classNumber, out);
}

void kelvraClasses_setClassState(ObjectRef classRecord, int32_t state) {
  kelvraClasses_setClassState(nullptr, classRecord, state);
}

void kelvraClasses_setClassError(ThreadContext* ctx, ObjectRef classRecord, int32_t code, ObjectRef message,
                                 int32_t exception) {
  kelvraClasses_setClassError(ctx, classRecord, VmErrorCode(code), message, ObjectRef(exception));
}
