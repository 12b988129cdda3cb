// Native libraries of class loaders: opening a library with its JNI_OnLoad run under the loading
// class loader, and binding the natives of a class to the entries of a loaded module's table.
#include <dlfcn.h>

#include <cerrno>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_native.h"
#include "kelvra_nativeentry.h"
#include "kelvra_os.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"

namespace {

constexpr int32_t LIBRARY_NAME_BUFFER = 4096;

// Slots of the JNI function table and of the invocation table used here.
constexpr int32_t JNI_SLOT_PUSH_LOCAL_FRAME = 19;
constexpr int32_t JNI_SLOT_POP_LOCAL_FRAME = 20;
constexpr int32_t JNI_SLOT_GET_JAVA_VM = 219;

using GetJavaVMFn = int32_t (*)(void* env, void** vm);
using PushLocalFrameFn = int32_t (*)(void* env, int32_t capacity);
using PopLocalFrameFn = void* (*)(void* env, void* result);
using OnLoadFn = int32_t (*)(void* vm, void* reserved);

template <typename F>
F jniFunction(ThreadContext* ctx, int32_t slot) {
  auto table = static_cast<void* const*>(ctx->jniFunctions);
  return table == nullptr ? nullptr : reinterpret_cast<F>(table[slot]);
}

// The name and the loader stay local roots until the unwinding drops them.
[[noreturn]] void throwUnsatisfiedLink(ThreadContext* ctx, ObjectRef message) {
  kelvra_throw_wellknown(ctx, WK_java_lang_UnsatisfiedLinkError, message);
}

}  // namespace

void* kelvraMisc_loadNativeLibrary(ThreadContext* ctx, ObjectRef name, ObjectRef loader) {
  // 1-2. The name as modified UTF-8.
  kelvraGC_saveLocal(ctx, name);
  kelvraGC_saveLocal(ctx, loader);
  char path[LIBRARY_NAME_BUFFER];
  if (kelvraMisc_charArrayToUTF8(ctx, name, path, LIBRARY_NAME_BUFFER) == nullptr)
    throwUnsatisfiedLink(ctx, kelvraMisc_createJavaString(ctx, "Library name (%J) is too long.", name));
  // 3-4. Opened outside the VM.
  kelvra_native::leaveVm(ctx);
  void* handle = dlopen(path, RTLD_LAZY);
  if (handle == nullptr) {
    const char* reason = dlerror();
    kelvraOS_setLastError(1, reason != nullptr ? reason : "");
    // The usual rule: errno's text, else the LastError message (the loader's text: errno is 0).
    const char* text = errno != 0 ? std::strerror(errno) : kelvraOS_getLastErrorMessage();
    kelvra_native::enterVm(ctx);
    throwUnsatisfiedLink(ctx, kelvraMisc_createJavaString(ctx, "%s", text));
  }
  // 5. A library without JNI_OnLoad is done.
  void* onLoad = nullptr;
  if (kelvraOS_findSymbol(handle, "JNI_OnLoad", 8, &onLoad) == 0 || onLoad == nullptr) {
    kelvra_native::enterVm(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return handle;
  }
  // 6. The VM and a local frame for the call.
  void* env = static_cast<void*>(ctx);
  auto getJavaVM = jniFunction<GetJavaVMFn>(ctx, JNI_SLOT_GET_JAVA_VM);
  auto pushLocalFrame = jniFunction<PushLocalFrameFn>(ctx, JNI_SLOT_PUSH_LOCAL_FRAME);
  auto popLocalFrame = jniFunction<PopLocalFrameFn>(ctx, JNI_SLOT_POP_LOCAL_FRAME);
  void* javaVm = nullptr;
  if (getJavaVM == nullptr || pushLocalFrame == nullptr || popLocalFrame == nullptr || getJavaVM(env, &javaVm) != 0 ||
      pushLocalFrame(env, 1) != 0) {
    kelvra_native::enterVm(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return handle;
  }
  // 7. JNI_OnLoad with the loading class loader in force.
  const ObjectRef savedLoader = ctx->jniClassLoader;
  ctx->jniClassLoader = loader;
  const int32_t version = reinterpret_cast<OnLoadFn>(onLoad)(javaVm, nullptr);
  ctx->jniClassLoader = savedLoader;
  // 8. The local frame is popped, back in the VM.
  popLocalFrame(env, nullptr);
  kelvra_native::enterVm(ctx);
  // 9. An exception JNI_OnLoad left is thrown; 10. so is a version the VM does not provide. The
  // library is closed again either way (its natives are never bound).
  const ObjectRef pending = kelvraExceptions_getPending(ctx);
  if (pending != 0 || !kelvraJNIutil_IsSupportedVersion(version)) {
    kelvra_native::leaveVm(ctx);
    dlclose(handle);
    kelvra_native::enterVm(ctx);
    if (pending != 0) kelvraExceptions_throw(ctx, pending);
    throwUnsatisfiedLink(ctx, kelvraMisc_createJavaString(ctx, "unsupported JNI version 0x%X required by %J",
                                                          version, name));
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return handle;
}

void kelvraMisc_bindModuleNatives(ThreadContext* ctx, const void* tableAddress, ObjectRef classRecord) {
  const auto* table = static_cast<const ModuleNativeTable*>(tableAddress);
  // 1. The class's name.
  kelvraGC_saveLocal(ctx, classRecord);
  kelvraGC_pollSyncPoint(ctx);
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(classRecord, &holder, &index);
  kelvraGC_saveLocal(ctx, holder);
  // 2. Its entry, by binary search.
  const ModuleNativeClass* entry = nullptr;
  int32_t low = 0;
  int32_t high = table->entryCount - 1;
  while (low <= high) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t middle = low + (high - low) / 2;
    const int32_t order = kelvraUTF8_compareCString(ctx, holder, index, table->entries[middle].className);
    if (order > 0) {
      low = middle + 1;
    } else if (order < 0) {
      high = middle - 1;
    } else {
      entry = &table->entries[middle];
      break;
    }
  }
  // 3. The bindings, in method order.
  if (entry != nullptr) {
    ObjectRef method = ObjectRef(kelvraGC_getObjectWord(classRecord, CLASS_METHODS));
    int32_t position = 0;
    for (int32_t b = 0; b < entry->bindingCount && method != 0; b++) {
      const ModuleNativeBinding& binding = entry->bindings[b];
      while (method != 0 && position < binding.methodPosition) {
        kelvraGC_pollSyncPoint(ctx);
        method = ObjectRef(kelvraGC_getObjectWord(method, METHOD_NEXT));
        position++;
      }
      if (method != 0 && position == binding.methodPosition)
        kelvraVM_setNativeEntries(ctx, method, binding.stackEntry, binding.registerEntry);
    }
  }
  // 4.
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}
