// The natives of com/vantri/kelvra/lang/Management: the figures java.lang.management reports.
// Direct natives inside the VM; the counters are read and changed there (one virtual CPU), the
// flag word under the class-definition monitor.
#include <cstring>
#include <unistd.h>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t VERBOSE_FLAGS = 1 | 2;

// Whether argument i of the VM's command line is an option the management interface reports: the
// options before the main class, without the class path (a property of its own) and its value.
bool isReportedOption(const VmRecord* vm, int32_t i) {
  const char* arg = vm->vmArgv[i];
  if (arg == nullptr || arg[0] != '-') return false;
  if (strcmp(arg, "-cp") == 0 || strcmp(arg, "-classpath") == 0 || strcmp(arg, "-jar") == 0) return false;
  const char* previous = vm->vmArgv[i - 1];
  return !(i > 1 && previous != nullptr &&
           (strcmp(previous, "-cp") == 0 || strcmp(previous, "-classpath") == 0 || strcmp(previous, "-jar") == 0));
}

int32_t checkedFlag(ThreadContext* ctx, int32_t flag) {
  if (flag == 0 || (flag & ~VERBOSE_FLAGS) != 0) kelvra_throwIllArgExccmsg(ctx, "unknown verbose flag");
  return flag;
}

}  // namespace

extern "C" {

int32_t Kvl_com_vantri_kelvra_lang_Management_peakThreadCount(ThreadContext* ctx) {
  return ctx->vm->peakThreadsSinceReset;
}

void Kvl_com_vantri_kelvra_lang_Management_resetPeakThreadCount(ThreadContext* ctx) {
  ctx->vm->peakThreadsSinceReset = ctx->vm->activeThreads;
}

int64_t Kvl_com_vantri_kelvra_lang_Management_startedThreadCount(ThreadContext* ctx) { return ctx->vm->startedThreads; }

int64_t Kvl_com_vantri_kelvra_lang_Management_startTime(ThreadContext* ctx) { return ctx->vm->startMillis; }

int32_t Kvl_com_vantri_kelvra_lang_Management_processId(ThreadContext*) { return static_cast<int32_t>(getpid()); }

int32_t Kvl_com_vantri_kelvra_lang_Management_inputArgumentCount(ThreadContext* ctx) {
  const VmRecord* vm = ctx->vm;
  int32_t n = 0;
  for (int32_t i = 1; vm->vmArgv != nullptr && i < vm->vmArgc; i++) {
    if (isReportedOption(vm, i)) n++;
  }
  return n;
}

ObjectRef Kvl_com_vantri_kelvra_lang_Management_inputArgument(ThreadContext* ctx, int32_t index) {
  const VmRecord* vm = ctx->vm;
  int32_t n = 0;
  for (int32_t i = 1; vm->vmArgv != nullptr && i < vm->vmArgc; i++) {
    if (isReportedOption(vm, i) && n++ == index) return kelvraMisc_CStringToJavaString(ctx, vm->vmArgv[i]);
  }
  kelvra_throwIllArgExccmsg(ctx, "no such input argument");
  return 0;
}

uint8_t Kvl_com_vantri_kelvra_lang_Management_verbose(ThreadContext* ctx, int32_t flag) {
  return (ctx->vm->verboseFlags & checkedFlag(ctx, flag)) != 0 ? 1 : 0;
}

void Kvl_com_vantri_kelvra_lang_Management_setVerbose(ThreadContext* ctx, int32_t flag, uint8_t on) {
  VmRecord* vm = ctx->vm;
  const int32_t mask = checkedFlag(ctx, flag);
  kelvraMonitor_enterHaltOnError(ctx, vm->classDefinitionMonitor);
  vm->verboseFlags = on ? (vm->verboseFlags | mask) : (vm->verboseFlags & ~mask);
  kelvraMonitor_exitHaltOnError(ctx, vm->classDefinitionMonitor);
}

ObjectRef Kvl_com_vantri_kelvra_lang_Management_blockingObject(ThreadContext* ctx, ObjectRef thread) {
  if (thread == 0) kelvra_throwNullPtrExc(ctx);
  ThreadContext* t = thread == ctx->threadObject ? ctx : kelvraThreads_lockThreadContext(ctx, thread);
  if (t == nullptr) return 0;
  const ObjectRef object = t->enteringObject != 0 ? t->enteringObject : t->waitObject;
  if (t != ctx) kelvraThreads_unlockThreadContext(ctx, thread);
  return object;
}

ObjectRef Kvl_com_vantri_kelvra_lang_Management_monitorOwner(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  ThreadContext* owner = kelvraMonitor_getOwner(ctx, object);
  return owner != nullptr ? owner->threadObject : 0;
}

}  // extern "C"
