// System packages: the packages in which the boot loader has registered classes, recorded at
// registration and answered to the class library (JVM_GetSystemPackage, JVM_GetSystemPackages).
#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_list.h"
#include "kelvra_monitor.h"
#include "kelvra_scheduler.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"


namespace {

ClassBootServices& svc = kelvraClasses_bootServices;

struct Name {
  ObjectRef holder;
  int32_t index;
  int32_t length;
  const uint8_t* image;   // the bytes of a name in the class image, else null
};

Name classNameOf(VmRecord* vm, ObjectRef cls) {
  Name n{};
  kelvraClasses_getClassName(cls, &n.holder, &n.index);
  n.image = kelvraUTF8_imageBytes(vm, n.holder, n.index, &n.length);
  if (n.image == nullptr) n.length = kelvraUTF8_length(vm, n.holder, n.index);
  return n;
}

int32_t byteAt(VmRecord* vm, const Name& n, int32_t p) {
  return n.image != nullptr ? n.image[p] : kelvraUTF8_byteAt(vm, n.holder, n.index, p);
}

// True when the name has a "/" at or after position p.
bool slashFrom(ThreadContext* ctx, const Name& n, int32_t p) {
  for (int32_t i = p; i < n.length; i++) {
    kelvraScheduler_poll(ctx);
    if (byteAt(ctx->vm, n, i) == '/') return true;
  }
  return false;
}

int32_t lastSlash(VmRecord* vm, const Name& n) {
  for (int32_t i = n.length - 1; i >= 0; i--) {
    if (byteAt(vm, n, i) == '/') return i;
  }
  return -1;
}

ObjectRef nodeWord(ObjectRef node, int32_t n) { return kelvraGC_getObjectWord(node, n); }

// The node of the package of name N in the "reported" list, then the "new" list; 0 when none.
ObjectRef findPackageOfClassName(ThreadContext* ctx, const Name& n) {
  VmRecord* vm = ctx->vm;
  const ObjectRef lists[2] = {vm->bootPackagesReported, vm->bootPackagesNew};
  for (ObjectRef head : lists) {
    for (ObjectRef node = kelvraList_first(head); node != 0; node = kelvraList_next(head, node)) {
      const Name m = classNameOf(vm, nodeWord(node, PACKAGE_CLASS));
      const int32_t shorter = m.length < n.length ? m.length : n.length;
      int32_t p = 0;
      while (p < shorter && byteAt(vm, m, p) == byteAt(vm, n, p)) {
        kelvraScheduler_poll(ctx);
        p++;
      }
      if (!slashFrom(ctx, m, p) && !slashFrom(ctx, n, p)) return node;
    }
  }
  return 0;
}

// The node whose package name equals the string S (L characters, trailing "/" included).
ObjectRef findPackageOfString(ThreadContext* ctx, ObjectRef s) {
  VmRecord* vm = ctx->vm;
  const int32_t length = kelvraGC_arrayLength(s);
  // Only a name that ends with its "/" names a package: "java/lang/O" would otherwise match the
  // package of java/lang/Object and become its name and location.
  if (length == 0 || kelvraGC_GetArray16(s, length - 1) != '/') return 0;
  const ObjectRef lists[2] = {vm->bootPackagesReported, vm->bootPackagesNew};
  for (ObjectRef head : lists) {
    for (ObjectRef node = kelvraList_first(head); node != 0; node = kelvraList_next(head, node)) {
      const Name m = classNameOf(vm, nodeWord(node, PACKAGE_CLASS));
      if (m.length <= length) continue;
      bool equal = true;
      for (int32_t i = 0; i < length && equal; i++) {
        kelvraScheduler_poll(ctx);
        equal = uint32_t(byteAt(vm, m, i)) == kelvraGC_GetArray16(s, i);
      }
      if (equal && !slashFrom(ctx, m, length)) return node;
    }
  }
  return 0;
}

}  // namespace

VmErrorCode kelvraClasses_recordBootPackage(ThreadContext* ctx, ObjectRef cls) {
  VmRecord* vm = ctx->vm;
  const Name n = classNameOf(vm, cls);
  if (n.length == 0 || byteAt(vm, n, 0) == '[' || lastSlash(vm, n) < 0) return VM_OK;
  kelvraGC_saveLocal(ctx, cls);
  VmErrorCode e = svc.kelvraClasses_lockObject(ctx, vm->packageMonitor);
  if (e != VM_OK) {
    kelvraGC_releaseLocal(ctx);
    return e;
  }
  if (findPackageOfClassName(ctx, n) == 0) {
    const ObjectRef node = kelvraGC_allocObject(ctx, PACKAGE_NODE_BITMAP, PACKAGE_NODE_WORDS);
    if (node == 0) {
      ObjectRef message = svc.kelvraMisc_createJavaString(ctx, "allocating boot package node for class '%C'", cls);
      e = svc.kelvraExceptions_setError(ctx, VM_ERR_OUT_OF_MEMORY, message);
    } else {
      kelvraGC_setObjectRefWord(ctx, node, PACKAGE_CLASS, cls);
      vm->bootPackageNewCount++;
      kelvraList_insertAfter(ctx, vm->bootPackagesNew, node);
    }
  }
  e = svc.kelvraClasses_unlockObject(ctx, vm->packageMonitor, e);
  kelvraGC_releaseLocal(ctx);
  return e;
}

void kelvraClasses_setPackageName(ThreadContext* ctx, ObjectRef node, ObjectRef string) {
  kelvraGC_setObjectRefWord(ctx, node, PACKAGE_NAME, string);
}

extern "C" void* JVM_GetSystemPackage(void* env, void* name) {
  ThreadContext* ctx = static_cast<ThreadContext*>(env);
  kelvraScheduler_enterVm(ctx);
  VmRecord* vm = ctx->vm;
  const ObjectRef s = name == nullptr ? 0 : kelvraGC_refOf(name);
  ObjectRef result = 0;
  kelvraMonitor_enterHaltOnError(ctx, vm->packageMonitor);
  const ObjectRef node = s != 0 ? findPackageOfString(ctx, s) : 0;
  if (node != 0) {
    if (nodeWord(node, PACKAGE_NAME) == 0) kelvraClasses_setPackageName(ctx, node, s);
    result = nodeWord(node, PACKAGE_LOCATION);
    if (result == 0) {
      kelvraGC_setObjectRefWord(ctx, node, PACKAGE_LOCATION, s);
      result = s;
    }
  }
  kelvraMonitor_exitHaltOnError(ctx, vm->packageMonitor);
  kelvraScheduler_leaveVm(ctx);
  return result == 0 ? nullptr : static_cast<void*>(kelvraGC_block(result));
}

extern "C" void* JVM_GetSystemPackages(void* env) {
  ThreadContext* ctx = static_cast<ThreadContext*>(env);
  kelvraScheduler_enterVm(ctx);
  VmRecord* vm = ctx->vm;
  kelvraMonitor_enterHaltOnError(ctx, vm->packageMonitor);
  ObjectRef array = 0;
  const ObjectRef arrayClass = svc.kelvraClasses_getArrayClass(ctx, vm->wkClass_java_lang_String, 1);
  if (arrayClass != 0) array = svc.kelvraInterpreter_allocSimpleArrayNoThrow(ctx, vm->bootPackageNewCount, arrayClass);
  if (array != 0) {
    svc.kelvraJNIutil_CreateLocalRef(ctx, array);
    kelvraGC_saveLocal(ctx, array);
    const ObjectRef head = vm->bootPackagesNew;
    int32_t i = 0;
    for (ObjectRef node = kelvraList_first(head); node != 0; node = kelvraList_next(head, node), i++) {
      kelvraScheduler_poll(ctx);
      if (nodeWord(node, PACKAGE_NAME) == 0) {
        // The name up to and with its last "/", made at its exact length.
        const Name n = classNameOf(vm, nodeWord(node, PACKAGE_CLASS));
        const ObjectRef name = svc.kelvraClasses_newStringFromUtf8(ctx, n.holder, n.index, nullptr, 0, lastSlash(vm, n) + 1);
        if (name != 0) kelvraClasses_setPackageName(ctx, node, name);
      }
      if (i < kelvraGC_arrayLength(array)) kelvraGC_SetRefArray(ctx, array, i, nodeWord(node, PACKAGE_NAME));
    }
    kelvraList_moveAllBefore(ctx, vm->bootPackagesReported, head);
    vm->bootPackageNewCount = 0;
    kelvraGC_releaseLocal(ctx);
  }
  kelvraMonitor_exitHaltOnError(ctx, vm->packageMonitor);
  kelvraScheduler_leaveVm(ctx);
  return array == 0 ? nullptr : static_cast<void*>(kelvraGC_block(array));
}
