// Natives of com/vantri/kelvra/lang/ModuleLoader: shared objects that carry the natives of some
// classes. A module exports its native table under the name kelvraModuleNativeTable (a
// ModuleNativeTable, kelvra_native.h: classes sorted by name, each with its bindings in method
// order); registerLoadedClass looks the table up in the module whose handle it is given.
//
// Direct natives: they run inside the VM; Java exceptions leave them by non-local jump.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_native.h"
#include "kelvra_native_class.h"
#include "kelvra_nativeentry.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"

namespace {

constexpr const char* kTableSymbol = "kelvraModuleNativeTable";
constexpr const char* kSourceTag = "src/standardVM/native/com_vantri_kelvra_lang_ModuleLoader";

// The handles load returned and unload did not close yet: only these are handed to dlsym and
// dlclose. Changed only by natives holding the virtual CPU.
struct LoadedModule {
  void* handle;
  bool bound;  // natives of some class were bound to its code
  LoadedModule* next;
};
LoadedModule* loadedModules = nullptr;

LoadedModule** entryOf(void* handle) {
  LoadedModule** p = &loadedModules;
  while (*p != nullptr && (*p)->handle != handle) p = &(*p)->next;
  return p;
}

LoadedModule** moduleOf(ThreadContext* ctx, int64_t handle) {
  LoadedModule** entry = entryOf(reinterpret_cast<void*>(static_cast<intptr_t>(handle)));
  if (handle == 0 || *entry == nullptr) kelvra_throwIllArgExccmsg(ctx, "not the handle of a loaded module");
  return entry;
}

[[noreturn]] void throwUnsatisfiedLink(ThreadContext* ctx, ObjectRef message) {
  kelvra_throw_wellknown(ctx, WK_java_lang_UnsatisfiedLinkError, message);
}

}  // namespace

extern "C" {

// Opens the module for the boot loader (the loader of ModuleLoader), its JNI_OnLoad run inside a
// frame of ModuleLoader.load; UnsatisfiedLinkError when it cannot be opened.
int64_t Kvl_com_vantri_kelvra_lang_ModuleLoader_load(ThreadContext* ctx, ObjectRef path) {
  if (path == 0) kelvra_throwNullPtrExccmsg(ctx, "module path is null");
  ObjectRef cls = 0, method = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraClasses_findBootClass(ctx, "com/vantri/kelvra/lang/ModuleLoader", &cls));
  kelvraNativeClass::throwIfError(ctx, kelvraClasses_findMethodByCName(ctx, cls, "load", "(Ljava/lang/String;)J", &method));
  LoadedModule* entry = static_cast<LoadedModule*>(kelvraResources_mallocBasic(sizeof(LoadedModule), kSourceTag, __LINE__));
  if (entry == nullptr) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_saveLocal(ctx, path);
  kelvra_createTXRFrame(ctx, -1, method);
  void* handle = kelvraMisc_loadNativeLibrary(ctx, path, ObjectRef(kelvraGC_getObjectWord(cls, CLASS_LOADER)));
  kelvra_removeTXRFrame(ctx);
  // A module opened twice has one handle (dlopen counts the openings): it is listed once per load.
  *entry = LoadedModule{handle, false, loadedModules};
  loadedModules = entry;
  kelvraGC_releaseLocal(ctx);
  return int64_t(reinterpret_cast<intptr_t>(handle));
}

// The handle is no longer the module's. A module whose natives were bound to classes stays mapped:
// the classes keep calling its code, so closing it would leave their natives pointing at nothing.
void Kvl_com_vantri_kelvra_lang_ModuleLoader_unload(ThreadContext* ctx, int64_t handle) {
  LoadedModule** p = moduleOf(ctx, handle);
  LoadedModule* entry = *p;
  *p = entry->next;
  const int32_t closed = entry->bound ? 0 : kelvraOS_closeLibrary(entry->handle);
  kelvraResources_freeBasic(entry);
  if (closed != 0) throwUnsatisfiedLink(ctx, kelvraMisc_createJavaString(ctx, "%s", "module could not be closed"));
}

// Binds the natives of the class to the entries the module's native table lists for it; a class
// the table does not name keeps its natives as they are.
void Kvl_com_vantri_kelvra_lang_ModuleLoader_registerLoadedClass(ThreadContext* ctx, int64_t handle, ObjectRef cls) {
  LoadedModule* entry = *moduleOf(ctx, handle);
  void* module = entry->handle;
  if (cls == 0) kelvra_throwNullPtrExccmsg(ctx, "class is null");
  void* table = nullptr;
  if (kelvraOS_findSymbol(module, kTableSymbol, 0, &table) == 0 || table == nullptr) {
    throwUnsatisfiedLink(ctx, kelvraMisc_createJavaString(ctx, "module has no native table (%s)", kTableSymbol));
  }
  entry->bound = true;
  kelvraMisc_bindModuleNatives(ctx, table, cls);
}

}  // extern "C"
