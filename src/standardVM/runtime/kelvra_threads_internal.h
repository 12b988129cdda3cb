// Declarations shared by the thread, scheduler and monitor modules: the OS-layer thread functions
// they call (as the OS layer exports them) and a few module-internal helpers.
#pragma once

#include <pthread.h>
#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_types.h"

// --- OS layer: threads, sleeps, mutexes, clocks, affinity --------------------------------------
int kelvraOS_threadCreate(PlatformThread* thread, const char* name, int32_t priority, int32_t stackSize,
                          void* (*body)(void*), void* argument, int32_t policy);
int kelvraOS_threadAttach(PlatformThread* thread, int32_t policy);
int kelvraOS_threadDetach(PlatformThread* thread);
[[noreturn]] void kelvraOS_threadExit(PlatformThread* thread);
int kelvraOS_threadJoin(PlatformThread* thread, int32_t timeoutMs);
int kelvraOS_threadRelease(PlatformThread* thread);
int kelvraOS_threadSetPriority(PlatformThread* thread, int32_t priority, int32_t policy, int32_t bump);
int kelvraOS_threadGetPriority(PlatformThread* thread, int32_t* priority);
int kelvraOS_threadInterrupt(PlatformThread* thread);
int kelvraOS_yield();
int kelvraOS_threadSleepFor(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock, int64_t ms, int32_t ns);
int kelvraOS_threadSleepUntil(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock, int64_t ms,
                              int32_t ns);
int kelvraOS_threadSleep(PlatformThread* thread, pthread_mutex_t* mutex);
int kelvraOS_threadWakeup(PlatformThread* thread);
int kelvraOS_mutexInit(pthread_mutex_t* mutex);
int kelvraOS_mutexDestroy(pthread_mutex_t* mutex);
int kelvraOS_clockGetTime(int32_t clock, int64_t* ms, int32_t* ns);
int kelvraOS_sleep(int64_t ms, int32_t ns);
int kelvraOS_getAffinity(PlatformThread* thread, uint8_t* set);
int kelvraOS_setAffinity(PlatformThread* thread, const uint8_t* set);
int kelvraOS_threadPinToVmCpu(PlatformThread* thread);
int kelvraOS_threadRestoreAffinity(PlatformThread* thread);
int kelvraOS_installWakeupSignal();

// --- halt --------------------------------------------------------------------------------------
[[noreturn]] void kelvra_halt(const char* prefix, const char* format, ...);

// --- tracked allocation ------------------------------------------------------------------------
void* kelvraResources_mallocBasic(int64_t size, const char* tag, int32_t line);
void kelvraResources_freeBasic(void* memory);

// --- module helpers ----------------------------------------------------------------------------
#define KELVRA_INTERNAL "INTERNAL ERROR: "
inline SchedulerRecord* kelvraSched(VmRecord* vm) { return kelvraScheduler_record(vm); }
inline int32_t kelvraThreads_loadState(ThreadContext* t) { return __atomic_load_n(&t->state, __ATOMIC_ACQUIRE); }
inline int32_t kelvraThreads_casState(ThreadContext* t, int32_t expected, int32_t desired) {
  int32_t e = expected;
  __atomic_compare_exchange_n(&t->state, &e, desired, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
  return e;  // the value found
}
inline uint64_t kelvraThreads_tsc() { return __builtin_ia32_rdtsc(); }
