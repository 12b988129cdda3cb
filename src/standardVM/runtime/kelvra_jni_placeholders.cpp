// The services the JNI layer takes from other modules (KelvraJNIServices), and weak placeholders of
// those of them that are not built yet: each placeholder stops the VM with the not-implemented halt
// naming the function, and the module's own definition replaces it at link time.
#include "kelvra_jni.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

#define KELVRA_JNI_WEAK __attribute__((weak))

int32_t kelvraClasses_callMethod(ThreadContext* ctx, ObjectRef method);
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method);
ObjectRef kelvraClasses_newException(ThreadContext* ctx, ObjectRef cls, ObjectRef message);
void kelvraExceptions_setPending(ThreadContext* ctx, ObjectRef exception);
ObjectRef kelvraExceptions_getPending(ThreadContext* ctx);
void kelvraExceptions_printStackTrace(ThreadContext* ctx, ObjectRef throwable);
void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread);
// The JNI layer's well-known classes and methods, from the slots the class bootstrap fills.
ObjectRef kelvraJNI_wellKnownOfVm(ThreadContext* ctx, int32_t id);

KELVRA_JNI_WEAK int32_t kelvraClasses_callMethod(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraClasses_callMethod");
}
KELVRA_JNI_WEAK void kelvraInterpreter_call(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraInterpreter_call");
}
KELVRA_JNI_WEAK ObjectRef kelvraClasses_newException(ThreadContext*, ObjectRef, ObjectRef) {
  kelvra_haltNotImplemented("kelvraClasses_newException");
}
KELVRA_JNI_WEAK void kelvraExceptions_setPending(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraExceptions_setPending");
}
KELVRA_JNI_WEAK ObjectRef kelvraExceptions_getPending(ThreadContext*) {
  kelvra_haltNotImplemented("kelvraExceptions_getPending");
}
KELVRA_JNI_WEAK void kelvraExceptions_printStackTrace(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraExceptions_printStackTrace");
}
KELVRA_JNI_WEAK void kelvraMisc_dumpThread(ThreadContext*, ThreadContext*) {
  kelvra_haltNotImplemented("kelvraMisc_dumpThread");
}
KELVRA_JNI_WEAK ObjectRef kelvraJNI_wellKnownOfVm(ThreadContext*, int32_t) {
  kelvra_haltNotImplemented("kelvraJNI_wellKnownOfVm");
}

namespace {
[[noreturn]] void exitVm(ThreadContext* ctx, int32_t status) { kelvraVM_exit(ctx, status); }
}  // namespace

KelvraJNIServices kelvraJNI_services = {
    kelvraClasses_callMethod,         kelvraInterpreter_call,  kelvraClasses_newException,
    kelvraExceptions_setPending,      kelvraExceptions_getPending, kelvraExceptions_printStackTrace,
    kelvraMisc_dumpThread,            exitVm,                  kelvraJNI_wellKnownOfVm,
};
