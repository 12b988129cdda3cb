// The natives of java/lang/Shutdown: the end of the VM with the first recorded exit status, and
// the finalizers run at exit.
#include <cstdint>

#include "kelvra_interpreter.h"
#include "kelvra_vm.h"

extern "C" {

// The status is recorded only while no exit code is; the exit routine then ends the VM with the
// code recorded (an earlier status, such as 1 after an uncaught exception, wins).
[[noreturn]] void Kvl_java_lang_Shutdown_halt0(ThreadContext* ctx, int32_t status) {
  VmRecord* vm = ctx->vm;
  int32_t unset = KELVRA_EXIT_UNSET;
  __atomic_compare_exchange_n(&vm->exitCode, &unset, status, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
  kelvraVM_exit(ctx, __atomic_load_n(&vm->exitCode, __ATOMIC_ACQUIRE));
}

void Kvl_java_lang_Shutdown_runAllFinalizers(ThreadContext* ctx) {
  kelvraInterpreter_callFromCompiled(ctx, ctx->vm->wkMethod_Finalizer_runAllFinalizers);
}

}  // extern "C"
