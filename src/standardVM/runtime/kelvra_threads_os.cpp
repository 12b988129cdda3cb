// Minimal OS-thread services used by the thread modules while the OS layer, the resource registry
// and the halt functions are built elsewhere. Every definition is weak: the owning module's
// definition replaces it as soon as that module is linked.
#include <errno.h>
#include <sched.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "kelvra_threads_internal.h"

#define KELVRA_WEAK __attribute__((weak))

namespace {
int gVmCpu = -1;
cpu_set_t gStartupSet;
int gStartupSetSaved = 0;

void initConds(PlatformThread* t) {
  pthread_condattr_t a;
  pthread_condattr_init(&a);
  pthread_condattr_setclock(&a, CLOCK_REALTIME);
  pthread_cond_init(&t->realtimeCond, &a);
  pthread_condattr_setclock(&a, CLOCK_MONOTONIC);
  pthread_cond_init(&t->monotonicCond, &a);
  pthread_condattr_destroy(&a);
}

void* startRoutine(void* arg) {
  PlatformThread* t = static_cast<PlatformThread*>(arg);
  t->kernelThreadId = static_cast<int32_t>(syscall(SYS_gettid));
  kelvraOS_threadPinToVmCpu(t);
  pthread_mutex_lock(&t->startMutex);
  pthread_mutex_unlock(&t->startMutex);
  return t->body(t->bodyArgument);
}

pthread_t handleOf(PlatformThread* t) { return t->attached ? t->attachedThread : t->createdThread; }

int sleepOn(PlatformThread* t, pthread_mutex_t* m, pthread_cond_t* cond, const timespec* deadline) {
  t->waitToken = cond;
  int r = 0;
  while (t->waitToken != nullptr) {
    r = deadline ? pthread_cond_timedwait(cond, m, deadline) : pthread_cond_wait(cond, m);
    if (r != 0) break;
  }
  if (r != 0 && r != ETIMEDOUT)
    kelvra_halt(KELVRA_INTERNAL, "conditional wait for wakeup failed (sleep function, errorcode %d)", r);
  return 1;
}

clockid_t clockOf(int32_t clock) { return clock == 0 ? CLOCK_REALTIME : CLOCK_MONOTONIC; }
}  // namespace

KELVRA_WEAK void kelvra_halt(const char* prefix, const char* format, ...) {
  fputs(prefix, stderr);
  va_list ap;
  va_start(ap, format);
  vfprintf(stderr, format, ap);
  va_end(ap);
  fputs("!\n", stderr);
  fflush(stderr);
  abort();
}

KELVRA_WEAK void* kelvraResources_mallocBasic(int64_t size, const char*, int32_t) {
  return size < 0 ? nullptr : malloc(static_cast<size_t>(size));
}
KELVRA_WEAK void kelvraResources_freeBasic(void* memory) { free(memory); }

KELVRA_WEAK int kelvraOS_mutexInit(pthread_mutex_t* m) {
  memset(m, 0, sizeof *m);
  pthread_mutexattr_t a;
  if (pthread_mutexattr_init(&a) != 0) return 0;
  int ok = pthread_mutexattr_setprotocol(&a, PTHREAD_PRIO_INHERIT) == 0 && pthread_mutex_init(m, &a) == 0;
  pthread_mutexattr_destroy(&a);
  return ok;
}
KELVRA_WEAK int kelvraOS_mutexDestroy(pthread_mutex_t* m) { return pthread_mutex_destroy(m); }

KELVRA_WEAK int kelvraOS_threadCreate(PlatformThread* t, const char* name, int32_t priority, int32_t stackSize,
                                      void* (*body)(void*), void* argument, int32_t policy) {
  t->attached = 0;
  memset(&t->attachedThread, 0, sizeof t->attachedThread);
  t->ownStackTop = nullptr;
  t->ownStackSize = 0;
  initConds(t);
  if (!kelvraOS_mutexInit(&t->startMutex)) return 0;
  t->waitToken = nullptr;
  t->terminated = 0;
  t->policy = policy;
  if (body == nullptr) return 1;
  if (stackSize <= 0) return 0;
  pthread_attr_t a;
  pthread_attr_init(&a);
  size_t stack = static_cast<size_t>(stackSize);
  pthread_attr_setstacksize(&a, stack < static_cast<size_t>(PTHREAD_STACK_MIN) ? static_cast<size_t>(PTHREAD_STACK_MIN) : stack);
  pthread_attr_setinheritsched(&a, PTHREAD_EXPLICIT_SCHED);
  pthread_attr_setschedpolicy(&a, policy);
  sched_param sp{};
  sp.sched_priority = priority;
  if (pthread_attr_setschedparam(&a, &sp) != 0) {
    fprintf(stderr, "** ERROR kelvravm: cannot set native thread priority to %d!\n", priority);
    pthread_attr_destroy(&a);
    return 0;
  }
  pthread_mutex_lock(&t->startMutex);
  t->body = body;
  t->bodyArgument = argument;
  int r = pthread_create(&t->createdThread, &a, startRoutine, t);
  pthread_attr_destroy(&a);
  if (r == 0) {
    char n[16];
    snprintf(n, sizeof n, "%s", name);
    pthread_setname_np(t->createdThread, n);
  }
  pthread_mutex_unlock(&t->startMutex);
  if (r != 0) {
    errno = r;
    return 0;
  }
  return 1;
}

KELVRA_WEAK int kelvraOS_threadAttach(PlatformThread* t, int32_t policy) {
  t->attached = 1;
  memset(&t->createdThread, 0, sizeof t->createdThread);
  t->attachedThread = pthread_self();
  t->policy = policy;
  sched_param sp{};
  int pol = 0;
  if (pthread_getschedparam(pthread_self(), &pol, &sp) != 0) return 0;
  t->savedPolicy = pol;
  t->savedPriority = sp.sched_priority;
  return 1;
}

KELVRA_WEAK int kelvraOS_threadDetach(PlatformThread* t) {
  t->attached = 0;
  memset(&t->attachedThread, 0, sizeof t->attachedThread);
  sched_param sp{};
  sp.sched_priority = t->savedPriority;
  pthread_setschedparam(pthread_self(), t->savedPolicy, &sp);
  return 1;
}

KELVRA_WEAK void kelvraOS_threadExit(PlatformThread* t) {
  __atomic_store_n(&t->terminated, 1, __ATOMIC_RELEASE);
  pthread_exit(nullptr);
}

KELVRA_WEAK int kelvraOS_threadJoin(PlatformThread* t, int32_t timeoutMs) {
  for (;;) {
    if (__atomic_load_n(&t->terminated, __ATOMIC_ACQUIRE)) return pthread_join(t->createdThread, nullptr) == 0;
    if (timeoutMs == 0) return 0;
    usleep(10000);
    if (timeoutMs > 0) timeoutMs = timeoutMs > 10 ? timeoutMs - 10 : 0;
  }
}

KELVRA_WEAK int kelvraOS_threadRelease(PlatformThread* t) {
  pthread_cond_destroy(&t->realtimeCond);
  pthread_cond_destroy(&t->monotonicCond);
  pthread_mutex_destroy(&t->startMutex);
  return 1;
}

KELVRA_WEAK int kelvraOS_threadSetPriority(PlatformThread* t, int32_t priority, int32_t policy, int32_t bump) {
  if (bump && priority < sched_get_priority_max(policy)) priority++;
  sched_param sp{};
  sp.sched_priority = priority;
  int r = pthread_setschedparam(handleOf(t), policy, &sp);
  if (r == 0 || r == EINVAL) return 1;
  errno = r;
  return 0;
}

KELVRA_WEAK int kelvraOS_threadGetPriority(PlatformThread* t, int32_t* priority) {
  sched_param sp{};
  int pol = 0;
  if (pthread_getschedparam(handleOf(t), &pol, &sp) != 0) return 0;
  *priority = sp.sched_priority;
  return 1;
}

KELVRA_WEAK int kelvraOS_threadInterrupt(PlatformThread* t) {
  return pthread_kill(handleOf(t), SIGRTMAX - 3) == 0;
}

KELVRA_WEAK int kelvraOS_yield() { return sched_yield() == 0; }

KELVRA_WEAK int kelvraOS_clockGetTime(int32_t clock, int64_t* ms, int32_t* ns) {
  timespec ts{};
  if (clock_gettime(clockOf(clock), &ts) != 0) {
    *ms = 0;
    *ns = 0;
    return 0;
  }
  *ms = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  *ns = static_cast<int32_t>(ts.tv_nsec % 1000000);
  return 1;
}

KELVRA_WEAK int kelvraOS_threadSleepFor(PlatformThread* t, pthread_mutex_t* m, int32_t clock, int64_t ms, int32_t ns) {
  int64_t nowMs;
  int32_t nowNs;
  kelvraOS_clockGetTime(clock, &nowMs, &nowNs);
  int64_t total = ns + static_cast<int64_t>(nowNs);
  int64_t dms = ms + nowMs + total / 1000000;
  timespec d{};
  if (dms < 0 || ms > INT64_MAX / 2) {
    d.tv_sec = 9223372036854775;
    d.tv_nsec = 807000000 + total % 1000000;
  } else {
    d.tv_sec = dms / 1000;
    d.tv_nsec = (dms % 1000) * 1000000 + total % 1000000;
  }
  return sleepOn(t, m, clock == 0 ? &t->realtimeCond : &t->monotonicCond, &d);
}

KELVRA_WEAK int kelvraOS_threadSleepUntil(PlatformThread* t, pthread_mutex_t* m, int32_t clock, int64_t ms, int32_t ns) {
  int64_t nowMs;
  int32_t nowNs;
  kelvraOS_clockGetTime(clock, &nowMs, &nowNs);
  if (ms < nowMs || (ms == nowMs && ns <= nowNs)) return -2;
  timespec d{};
  d.tv_sec = ms / 1000;
  d.tv_nsec = (ms % 1000) * 1000000 + ns;
  return sleepOn(t, m, clock == 0 ? &t->realtimeCond : &t->monotonicCond, &d);
}

KELVRA_WEAK int kelvraOS_threadSleep(PlatformThread* t, pthread_mutex_t* m) {
  return sleepOn(t, m, &t->realtimeCond, nullptr);
}

KELVRA_WEAK int kelvraOS_threadWakeup(PlatformThread* t) {
  pthread_cond_t* c = t->waitToken;
  if (c == nullptr) return 0;
  t->waitToken = nullptr;
  int r = pthread_cond_signal(c);
  if (r != 0) kelvra_halt(KELVRA_INTERNAL, "signal wakeup failed (errorcode %d)", r);
  return 0;
}

KELVRA_WEAK int kelvraOS_sleep(int64_t ms, int32_t ns) {
  timespec d{};
  d.tv_sec = static_cast<time_t>(ms / 1000);
  long n = ns + static_cast<long>(ms % 1000) * 1000000;
  while (n > 999999999) {
    n -= 1000000000;
    d.tv_sec++;
  }
  d.tv_nsec = n;
  return nanosleep(&d, nullptr);
}

KELVRA_WEAK int kelvraOS_getAffinity(PlatformThread* t, uint8_t* set) {
  memset(set, 0, 128);
  pid_t tid = (t == nullptr || t->kernelThreadId == 0) ? 0 : t->kernelThreadId;
  return sched_getaffinity(tid, 128, reinterpret_cast<cpu_set_t*>(set)) == 0;
}

KELVRA_WEAK int kelvraOS_setAffinity(PlatformThread* t, const uint8_t* set) {
  pid_t tid = (t == nullptr || t->kernelThreadId == 0) ? 0 : t->kernelThreadId;
  if (sched_setaffinity(tid, 128, reinterpret_cast<const cpu_set_t*>(set)) == 0) return 1;
  return errno == ENOSYS;
}

KELVRA_WEAK int kelvraOS_threadPinToVmCpu(PlatformThread* t) {
  if (!gStartupSetSaved) {
    sched_getaffinity(0, sizeof gStartupSet, &gStartupSet);
    gStartupSetSaved = 1;
    gVmCpu = sched_getcpu();
  }
  if (gVmCpu < 0) return 1;
  uint8_t set[128] = {};
  if (gVmCpu < 1024) set[gVmCpu / 8] = static_cast<uint8_t>(1u << (gVmCpu % 8));
  return kelvraOS_setAffinity(t, set);
}

KELVRA_WEAK int kelvraOS_threadRestoreAffinity(PlatformThread* t) {
  if (!gStartupSetSaved) return 1;
  return kelvraOS_setAffinity(t, reinterpret_cast<const uint8_t*>(&gStartupSet));
}

namespace {
void wakeupHandler(int) {}
}
KELVRA_WEAK int kelvraOS_installWakeupSignal() {
  if (SIGRTMAX <= 3) return 0;
  struct sigaction sa {};
  sa.sa_handler = wakeupHandler;
  sigfillset(&sa.sa_mask);
  return sigaction(SIGRTMAX - 3, &sa, nullptr) == 0;
}

// Heap base of the block heap (the heap module defines it).
KELVRA_WEAK uint8_t* kelvraMemoryBase = nullptr;

// Placeholders for the Java side of the thread module and the VM's thread body.
KELVRA_WEAK void* kelvraThreads_threadBody(void*) {
  kelvra_halt("INTERNAL NYI ERROR: ", "function '%s' not yet implemented", "kelvraThreads_threadBody");
}
KELVRA_WEAK ThreadContext* kelvraThreads_lockThreadContext(ThreadContext*, ObjectRef) {
  kelvra_halt("INTERNAL NYI ERROR: ", "function '%s' not yet implemented", "kelvraThreads_lockThreadContext");
}
KELVRA_WEAK void kelvraThreads_unlockThreadContext(ThreadContext*, ObjectRef) {
  kelvra_halt("INTERNAL NYI ERROR: ", "function '%s' not yet implemented", "kelvraThreads_unlockThreadContext");
}
