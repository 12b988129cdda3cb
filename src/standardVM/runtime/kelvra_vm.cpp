// The VM's life: process entry routine, creation of the VmRecord, the native support modules, the
// run on the native main thread, the exit routine and destruction.
#include "kelvra_vm.h"

#include <errno.h>
#include <semaphore.h>

#include <cstring>

#include "kelvra_envvars.h"
#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

VmRecord* kelvraVM_vm = nullptr;
int32_t kelvraVM_guard = KELVRA_GUARD_LOADED;
void* kelvraVM_nativeModuleData = nullptr;

namespace {

constexpr int32_t kClockMonotonic = 1;

// The graphics hooks of the native support modules, filled at start.
KelvraInitFunctions graphicsHooks;

// The reason of a failed OS-layer call: errno's text, or the thread's LastError message.
const char* failureText() {
  return errno != 0 ? strerror(errno) : kelvraOS_getLastErrorMessage();
}

// Step 5 of the main routine: the native main thread waits for the end of the VM.
int32_t runAndWait(VmRecord* vm) {
  kelvraVM_readyStartupThread(vm);
  const ApplicationConfig& config = vm->config;
  const PriorityMapEntry& normal = config.priorityMap[5];
  const PriorityMapEntry& top = config.priorityMap[config.topPriority];
  PlatformThread initial;
  memset(&initial, 0, sizeof initial);
  kelvraOS_threadCreate(&initial, "Initial Thread", normal.nativePriority, 0, nullptr, nullptr,
                        normal.policy);
  errno = 0;
  if (!kelvraOS_threadAttach(&initial, normal.policy)) {
    kelvra_halt("INTERNAL ERROR: ", "cannot attach native main thread (error: %s)", failureText());
  }
  errno = 0;
  if (!kelvraOS_threadSetPriority(&initial, top.nativePriority, top.policy, 0)) {
    kelvra_halt("INTERNAL ERROR: ",
                "cannot set native thread priority of native main thread to max primap priority "
                "(error: %s)",
                failureText());
  }
  if (!__atomic_load_n(&vm->exiting, __ATOMIC_ACQUIRE)) {
    while (sem_wait(&vm->exitSemaphore) != 0 && errno == EINTR) {
    }
  }
  int32_t result = __atomic_load_n(&vm->exitCode, __ATOMIC_ACQUIRE);
  kelvraOS_threadDetach(&initial);
  kelvraOS_threadDestroy(&initial);
  return result;
}

bool attachedThreadRemains(VmRecord* vm) {
  for (int32_t i = 0; i < vm->threadCount; i++) {
    const ThreadContext* t = vm->threads[i];
    if (t != nullptr && t->attachContext && __atomic_load_n(&t->attached, __ATOMIC_ACQUIRE)) return true;
  }
  return false;
}

}  // namespace

int32_t kelvraVM_main(int32_t argc, char** argv, void* data) {
  kelvraResources_init();
  VmRecord* vm = nullptr;
  int32_t result = kelvraVM_create(argc, argv, data, &vm);
  if (result != 0) {
    kelvraResources_done();
    return result;
  }
  result = kelvraVM_startStop(vm, 1);
  if (result != 0) {
    // Stages already done are not undone. When OS threads of the VM were started they may still
    // touch the VM's memory and mutexes, so nothing is freed and the process ends with the status.
    if (vm->threadCount > 0 || vm->syncThreadStarted) return result;
  } else {
    if ((vm->action == 0 || vm->showSettings != nullptr) && vm->exitCode == KELVRA_EXIT_UNSET) {
      result = runAndWait(vm);
    }
    __atomic_store_n(&vm->exiting, 1, __ATOMIC_RELEASE);
    // A native thread still attached may be inside the VM (the one whose detach ran the exit
    // sequence goes on from posting the exit semaphore to locking the scheduler mutex and ending
    // itself), and the stop cannot end or join it: the stop leaves the mutexes and the semaphore
    // alone, nothing is freed, the process ends with the status. (Asked before the stop, which
    // empties the thread table.)
    const bool attachedRemains = attachedThreadRemains(vm);
    kelvraVM_startStop(vm, attachedRemains ? 3 : 2);
    if (attachedRemains) return result;
  }
  kelvraVM_destroy(vm, data);
  kelvraResources_done();
  return result;
}

void kelvraVM_initRecord(VmRecord* vm) {
  memset(static_cast<void*>(vm), 0, sizeof *vm);
  vm->exitCode = KELVRA_EXIT_UNSET;
  vm->deadlockCheck = 1;
  vm->wallClock = -1;
  vm->relativeClock = -1;
  vm->schedulerClock = -1;
  vm->firstUnusableRtPriority = -1;
  vm->vmOutputStream = 1;
  vm->maxDirectMemory = -1;
  int64_t ms = 0;
  int32_t ns = 0;
  kelvraOS_clockGetTime(kClockMonotonic, &ms, &ns);
  vm->startNanos = ms * 1000000 + ns;
}

int32_t kelvraVM_create(int32_t argc, char** argv, void* data, VmRecord** out) {
  kelvraVM_vm = nullptr;
  const int32_t guard = kelvraVM_guard;
  if (guard == KELVRA_GUARD_CREATED) {
    kelvra_halt("INTERNAL ERROR: ",
                "one instance of kelvra that shares the same address space has been detected, "
                "please restart the OS (init code: %d)",
                guard);
  }
  if (guard != KELVRA_GUARD_LOADED) {
    kelvra_halt("INTERNAL ERROR: ", "global variables are not initialized correctly (init code: %d)",
                guard);
  }
  kelvraVM_guard = KELVRA_GUARD_CREATED;

  VmRecord* vm =
      static_cast<VmRecord*>(kelvraResources_mallocBasic(sizeof(VmRecord), "VM", __LINE__));
  if (vm == nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: allocation of VM data structure failed.\n");
    return KELVRA_EXIT_CREATE_FAILED;
  }
  kelvraVM_initRecord(vm);
  __atomic_store_n(&kelvraVM_vm, vm, __ATOMIC_RELEASE);
  *out = vm;

  kelvraConfig_init(&vm->config);
  if (vm->config.error) return KELVRA_EXIT_CREATE_FAILED;

  if (kelvraVM_nativeSubsystems(0, data) != 0) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: initialization failed!\n");
    return KELVRA_EXIT_CREATE_FAILED;
  }
  vm->nativeModuleData = data;
  return kelvraVM_configureStatus(kelvraVM_configure(1, argc, argv, out));
}

int32_t kelvraVM_configureStatus(int32_t configureResult) {
  if (configureResult == 0) return 0;
  if (configureResult == KELVRA_STAGE_OUT_OF_MEMORY) return KELVRA_EXIT_OUT_OF_MEMORY;
  return KELVRA_EXIT_CREATE_FAILED;
}

int32_t kelvraVM_nativeSubsystems(int32_t mode, void* data) {
  // The native support modules in start order; a stop runs in reverse order.
  struct NativeModule {
    const char* name;
    int32_t (*start)(void* data);   // 1 on success
    void (*stop)();                 // null: nothing to stop
  };
  static const NativeModule kModules[] = {
      {"math", [](void*) { return kelvraOS_initMath(); }, nullptr},
      {"network", [](void* d) { return KelvraBaseNetwork_init(d); }, [] { KelvraBaseNetwork_done(); }},
      {"graphics",
       [](void* d) { return graphicsHooks.init != nullptr ? graphicsHooks.init(d) : 1; },
       [] {
         if (graphicsHooks.done != nullptr) graphicsHooks.done();
       }},
      {"thread", [](void*) { return kelvraOS_initThreads(); }, [] { kelvraOS_doneThreads(); }},
      {"affinity", [](void*) { return kelvraOS_initAffinity(); }, nullptr},
  };
  constexpr int32_t count = sizeof kModules / sizeof kModules[0];
  auto stopBelow = [](int32_t end) {
    for (int32_t i = end - 1; i >= 0; i--) {
      if (kModules[i].stop != nullptr) kModules[i].stop();
    }
  };
  if (mode != 0) {
    __atomic_store_n(&kelvraVM_nativeModuleData, nullptr, __ATOMIC_RELEASE);
    stopBelow(count);
    return 0;
  }
  graphicsHooks = KelvraInitFunctions{};
  kelvra_getInitFunctions(&graphicsHooks);
  for (int32_t i = 0; i < count; i++) {
    if (kModules[i].start(data) != 1) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: cannot initialize native %s support\n",
                            kModules[i].name);
      stopBelow(i);
      return KELVRA_NATIVE_SUBSYSTEM_FAILED;
    }
  }
  kelvraOS_installWakeupSignal();
  kelvraOS_ignoreBrokenPipe();
  __atomic_store_n(&kelvraVM_nativeModuleData, data, __ATOMIC_RELEASE);
  return 0;
}

void kelvraVM_readyStartupThread(VmRecord* vm) {
  if (vm->action != 0 && vm->showSettings == nullptr) return;
  vm->startStamp = KELVRA_START_STAMP;
  kelvraThreads_makeBringUpThread(vm);
}

void kelvraVM_mergeExitCode(VmRecord* vm, int32_t value) {
  if (value != 0) {
    __atomic_store_n(&vm->exitCode, value, __ATOMIC_RELEASE);
  } else if (vm->exitCode == KELVRA_EXIT_UNSET) {
    __atomic_store_n(&vm->exitCode, 0, __ATOMIC_RELEASE);
  }
}

void kelvraVM_exit(ThreadContext* ctx, int32_t value) {
  VmRecord* vm = ctx->vm;
  // 1. The routine runs once: the first caller records itself, every later one ends.
  kelvraScheduler_lock(vm, ctx);
  if (vm->exitingThread != nullptr) {
    kelvraScheduler_unlock(vm);
    kelvraScheduler_lockOrTerminate(ctx);   // ends this thread when its termination was requested
    // Not asked yet: the exit routine asks every other thread shortly. Wait blocked, without the
    // CPU, until the request ends this thread.
    for (;;) kelvraScheduler_blockLocked(ctx, ctx, kKelvraBlockUnused);
  }
  vm->exitingThread = ctx;
  kelvraScheduler_unlock(vm);

  // 2. Whether the resource report is asked for (presence alone counts).
  char probe[80];
  char* show = kelvra_getEnvironmentVariableInVM(ctx, "KELVRA_SHOW_RESOURCES", probe, sizeof probe);
  const int32_t showResources = show != nullptr ? 1 : 0;
  kelvra_freeEnvironmentVariableInVM(ctx, show, probe);

  // 3.-5. Reports and the compiled-code module's stop hook.
  if (vm->config.memoryAnalysisAccuracy != 0) {
    kelvraVM_memoryReport(ctx, vm, kelvraGC_reportUsedBlocks(&vm->gc));
  }
  if (vm->config.analyzeStacks) kelvraVM_stackReport(vm);
  kelvra_doneCode();

  // 6. The VM is ending; the exit code becomes final.
  __atomic_store_n(&vm->exiting, 1, __ATOMIC_RELEASE);
  kelvraVM_mergeExitCode(vm, value);

  // 7. Every other thread is asked to terminate.
  for (int32_t i = 0; i < vm->threadCount; i++) {
    ThreadContext* other = vm->threads[i];
    if (other != nullptr && other != ctx) kelvraThreads_terminate(ctx, other, showResources);
  }

  // 8. Wake the native main thread and end this thread.
  __atomic_store_n(&ctx->terminateRequest, 1, __ATOMIC_RELEASE);
  sem_post(&vm->exitSemaphore);
  kelvraScheduler_lockOrTerminate(ctx);
  kelvra_halt("INTERNAL ERROR: ", "exit routine returned");
}

void kelvraVM_destroy(VmRecord* vm, void* data) {
  VmRecord* record = vm;
  kelvraVM_configure(2, 0, nullptr, &vm);
  kelvraVM_nativeSubsystems(1, data);
  // The priority map and the record itself are tracked memory that nothing uses any more; freed
  // here so that the exit report does not list them.
  if (record->config.priorityMap != nullptr) kelvraResources_freeBasic(record->config.priorityMap);
  kelvraResources_freeBasic(record);
}
