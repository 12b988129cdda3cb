// Start of the VM in stages 0 to 3 (mutexes, exit semaphore, time-slice thread, pooled OS threads)
// and the stop in reverse order.
#include <semaphore.h>
#include <stdlib.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t kStartMutexFailed = 9;
constexpr int32_t kStartSemaphoreFailed = 10;
constexpr int32_t kStartStackTooSmall = 11;

[[noreturn]] void stopFailed(VmErrorCode code) {
  kelvraOS_stderrPrintf("*** %s: exiting VM without proper cleanup of resources!\n",
                        kelvraExceptions_errorName(code));
  exit(KELVRA_EXIT_STOP_FAILED);
}

}  // namespace

int32_t kelvraVM_startStage(VmRecord* vm, int32_t stage) {
  const ApplicationConfig& config = vm->config;
  switch (stage) {
    case 0:
      if (!kelvraResourcesSemaphore_init(&vm->schedulerMutex, "VM", __LINE__) ||
          !kelvraResourcesSemaphore_init(&vm->blockingIoMutex, "VM", __LINE__)) {
        kelvraOS_stderrPrintf("** ERROR kelvravm: cannot initialize scheduler semaphore!\n");
        return kStartMutexFailed;
      }
      return 0;
    case 1:
      if (sem_init(&vm->exitSemaphore, 0, 0) != 0) {
        kelvraOS_stderrPrintf("** ERROR kelvravm: cannot initialize exit signal!\n");
        return kStartSemaphoreFailed;
      }
      return 0;
    case 2:
      return kelvraThreads_startSyncThread(vm);
    case 3: {
      if (config.nativeStackSize < config.minNativeStack) {
        kelvraOS_stderrPrintf("** ERROR kelvravm: C stack too small (current %ld bytes, min. %d "
                              "bytes)\n",
                              (long)config.nativeStackSize, config.minNativeStack);
        return kStartStackTooSmall;
      }
      vm->threadCount = 0;
      for (int32_t i = 0; i < config.initialThreads; i++) {
        ThreadContext* t = vm->threads != nullptr ? vm->threads[i] : nullptr;
        const int32_t result = t != nullptr ? kelvraThreads_startNativeThread(vm, t) : 13;
        if (result != 0) {
          kelvraOS_stderrPrintf("** ERROR kelvravm: creation of application thread %ld out of %ld "
                                "failed!\n",
                                (long)i + 1, (long)config.initialThreads);
          return result;
        }
        vm->threadCount++;
      }
      return 0;
    }
    default:
      kelvra_haltUnhandledCase();
  }
}

void kelvraVM_stopStage(VmRecord* vm, int32_t stage) {
  switch (stage) {
    case 3: {
      kelvraResourcesSocket_interruptAll();
      kelvraResources_report(14);
      int32_t failure = 0;
      while (vm->threadCount > 0) {
        ThreadContext* t = vm->threads[vm->threadCount - 1];
        vm->threadCount--;
        const int32_t result = t != nullptr ? kelvraThreads_terminateAtShutdown(vm, t) : 0;
        if (result != 0) {
          failure = result;
        } else if (t != nullptr) {
          kelvraOS_threadDestroy(&t->osThread);
        }
      }
      if (failure != 0) stopFailed(failure);
      kelvraLoadClass_closeClassPathArchives(vm);
      return;
    }
    case 2: {
      const int32_t result = kelvraThreads_joinSyncThread(vm);
      if (result != 0) stopFailed(result);
      return;
    }
    case 1:
      sem_destroy(&vm->exitSemaphore);
      return;
    case 0:
      kelvraResources_removeBasic((int64_t)(intptr_t)&vm->schedulerMutex, RESOURCE_SEMAPHORE);
      kelvraResources_removeBasic((int64_t)(intptr_t)&vm->blockingIoMutex, RESOURCE_SEMAPHORE);
      return;
    default:
      kelvra_haltUnhandledCase();
  }
}

int32_t kelvraVM_startStatus(int32_t startResult) {
  switch (startResult) {
    case 0:
      return 0;
    case KELVRA_STAGE_OUT_OF_MEMORY:
      return KELVRA_EXIT_OUT_OF_MEMORY;
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
      return KELVRA_EXIT_START_FAILED;
    default:
      return KELVRA_EXIT_CREATE_FAILED;
  }
}

int32_t kelvraVM_startStop(VmRecord* vm, int32_t mode) {
  if (mode == 1) {
    for (int32_t stage = 0; stage <= 3; stage++) {
      const int32_t result = kelvraVM_startStage(vm, stage);
      if (result != 0) return kelvraVM_startStatus(result);
    }
    return 0;
  }
  const int32_t last = mode == 3 ? 2 : 0;
  for (int32_t stage = 3; stage >= last; stage--) kelvraVM_stopStage(vm, stage);
  return 0;
}
