// The thread half of the OS layer: platform threads with their own stacks, sleeps that another
// thread can end early, priority-inheritance mutexes, clocks, signals, the x87 precision and CPU
// affinity.
#include <fcntl.h>
#include <fpu_control.h>
#include <signal.h>
#include <sys/io.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>

#include "kelvra_os.h"
#include "kelvra_print.h"


// Runs platform threads for the VM, from creation to release, with sleeping, priorities, signals
// and CPU affinity. A PlatformThread record carries the state: kelvraOS_threadCreate fills it and
// starts kelvraOS_threadStart, which waits on the start mutex before it calls the body. A sleeper
// publishes a condition in waitToken, and a waker clears the token and signals that condition.
// kelvraOS_initThreads must come before kelvraOS_initAffinity, and both before the first thread is
// started, because new threads are pinned to the CPU chosen there. This table routes some system
// calls through pointers, so they can be exchanged.
KelvraOSSeams kelvraOS_seams = {
    pthread_create, pthread_setschedparam, pthread_setschedprio, sched_setaffinity, ioperm,
    "/dev/mem",
};

// The CPU new threads are pinned to, or -1 until kelvraOS_initAffinity has chosen one.
int32_t kelvraOS_vmCpu = -1;
// While this is 0, kelvraOS_setAffinity reports success without doing anything.
int32_t kelvraOS_affinitySupported = 0;

namespace {

constexpr const char* kInternal = "INTERNAL ERROR: ";
constexpr size_t kThreadNameMax = 15;

// The CPUs allowed to the process before it was pinned; kelvraOS_threadRestoreAffinity gives them
// back to a thread.
cpu_set_t startupCpuSet;

inline int32_t ok(bool success) { return success ? 1 : 0; }

// A record holds two handles, and attached tells which one is valid: kelvraOS_threadAttach fills
// one, kelvraOS_threadCreate the other.
inline pthread_t handleOf(const PlatformThread* thread) {
  return thread->attached == 1 ? thread->attachedThread : thread->createdThread;
}

// The scheduler calls take id 0 as the calling thread, so a null record means "this thread".
inline pid_t kernelIdOf(const PlatformThread* thread) {
  return thread == nullptr ? 0 : thread->kernelThreadId;
}

size_t pageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// A condition variable whose timed waits use the given clock; default attributes when the clock
// cannot be set.
int32_t initCondition(pthread_cond_t* condition, clockid_t clock) {
  pthread_condattr_t attributes;
  // Without an attribute object the clock cannot be chosen, and the default one is used.
  if (pthread_condattr_init(&attributes) != 0) return ok(pthread_cond_init(condition, nullptr) == 0);
  int rc;
  if (pthread_condattr_setclock(&attributes, clock) == 0) {
    rc = pthread_cond_init(condition, &attributes);
  } else {
    rc = pthread_cond_init(condition, nullptr);
  }
  pthread_condattr_destroy(&attributes);
  return ok(rc == 0);
}

void setDoublePrecision() {
  fpu_control_t word;
  _FPU_GETCW(word);
  // Clears both precision bits and then sets the one for double: 0x037F becomes 0x027F. The
  // setting belongs to the thread, so each started thread makes it for itself.
  word = static_cast<fpu_control_t>((word & ~_FPU_EXTENDED) | _FPU_DOUBLE);
  // Clears pending exceptions first, so that loading the new control word cannot raise an old one.
  __asm__ volatile("fnclex");
  _FPU_SETCW(word);
}

// Does nothing on purpose: the arrival of the signal is what makes a blocking system call return
// with EINTR.
void wakeupHandler(int) {}

// Waits on the condition until the token is cleared or the deadline (null: none) passes. A
// `released` hook runs with the mutex released after the token is set; a wake-up that clears the
// token meanwhile ends the sleep without waiting.
int32_t waitForWakeup(PlatformThread* thread, pthread_mutex_t* mutex, pthread_cond_t* condition,
                      const struct timespec* deadline, KelvraReleasedHook released) {
  // The caller must hold the mutex here, and holds it again on return. Both a wake-up and a
  // time-out return 1, and a time-out leaves the token as it is.
  thread->waitToken = condition;
  int rc = 0;
  if (released != nullptr) {
    pthread_mutex_unlock(mutex);
    released();
    rc = pthread_mutex_lock(mutex);
    if (rc != 0) kelvra_halt(kInternal, "cannot lock scheduler semaphore (error %d, after a released wait)", rc);
    // The signal for this wake-up was sent while nobody waited on the condition, so waiting now
    // would miss it.
    if (thread->waitToken == nullptr) return 1;
  }
  // A wait may end without a signal, so a return with the token still set waits again. The
  // deadline is absolute, so repeating does not lengthen the sleep.
  do {
    rc = deadline != nullptr ? pthread_cond_timedwait(condition, mutex, deadline)
                             : pthread_cond_wait(condition, mutex);
  } while (rc == 0 && thread->waitToken != nullptr);
  if (rc == 0 || (rc == ETIMEDOUT && deadline != nullptr)) return 1;
  if (deadline != nullptr) {
    kelvra_halt(kInternal, "conditional wait for wakeup failed (delay function, errorcode %d)", rc);
  }
  kelvra_halt(kInternal, "conditional wait for wakeup failed (sleep function, errorcode %d)", rc);
}

// Must choose by the same rule as clockOf: each condition measures deadlines on the clock it was
// initialised with, and a deadline from the other clock would be off by their difference.
pthread_cond_t* conditionOfClock(PlatformThread* thread, int32_t clock) {
  return clock == 0 ? &thread->realtimeCond : &thread->monotonicCond;
}

clockid_t clockOf(int32_t clock) { return clock == 0 ? CLOCK_REALTIME : CLOCK_MONOTONIC; }

// Splits a time into milliseconds and the nanoseconds below one millisecond: 5 s and 123456789 ns
// give 5123 ms and 456789 ns. A failed call gives zeros.
int32_t splitTime(int32_t rc, const struct timespec& time, int64_t* ms, int32_t* ns) {
  if (rc != 0) {
    *ms = 0;
    *ns = 0;
    return 0;
  }
  *ms = static_cast<int64_t>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
  *ns = static_cast<int32_t>(time.tv_nsec % 1000000);
  return 1;
}

}  // namespace

// The comparison is exact, so "fifo" is not found. -1 cannot be confused with a policy from the
// table.
int32_t kelvraOS_policyByName(const char* name) {
  struct Entry { const char* name; int32_t policy; };
  static constexpr Entry kPolicies[] = {{"FIFO", SCHED_FIFO}, {"RR", SCHED_RR}, {"OTHER", SCHED_OTHER}};
  for (const Entry& entry : kPolicies) {
    if (strcmp(entry.name, name) == 0) return entry.policy;
  }
  kelvraOS_stderrPrintf("** ERROR: Scheduling policy for string %s not found\n", name);
  return -1;
}

// ----- creation, start, attach, end -----

int32_t kelvraOS_threadCreate(PlatformThread* thread, const char* name, int32_t priority,
                              int32_t stackSize, void* (*body)(void*), void* bodyArgument,
                              int32_t policy) {
  // The fields are cleared before the first step that can fail, as kelvraOS_threadRelease later
  // decides by ownStackTop whether there is a stack to unmap.
  thread->attached = 0;
  thread->attachedThread = 0;
  thread->createdThread = 0;
  thread->kernelThreadId = 0;
  thread->ownStackTop = nullptr;
  thread->ownStackSize = 0;
  thread->body = nullptr;
  thread->bodyArgument = nullptr;
  memset(&thread->realtimeCond, 0, sizeof thread->realtimeCond);
  memset(&thread->monotonicCond, 0, sizeof thread->monotonicCond);
  // Up to the mutex each failure undoes just the objects made so far. From then on all three
  // exist, and kelvraOS_threadRelease can clean up as a whole.
  if (!initCondition(&thread->realtimeCond, CLOCK_REALTIME)) return 0;
  if (!initCondition(&thread->monotonicCond, CLOCK_MONOTONIC)) {
    pthread_cond_destroy(&thread->realtimeCond);
    return 0;
  }
  if (!kelvraOS_mutexInit(&thread->startMutex)) {
    pthread_cond_destroy(&thread->realtimeCond);
    pthread_cond_destroy(&thread->monotonicCond);
    return 0;
  }
  thread->waitToken = nullptr;
  thread->terminated = 0;
  thread->policy = policy;
  // Without a body no thread is made, but the conditions and the mutex are ready.
  // kelvraOS_threadAttach does not set these up itself.
  if (body == nullptr) return 1;

  pthread_attr_t attributes;
  // A bad stack size is caught before the attributes are initialised, so neither case leaves
  // attributes to destroy.
  if (stackSize <= 0 || pthread_attr_init(&attributes) != 0) {
    kelvraOS_threadRelease(thread);
    return 0;
  }
  int32_t result = 0;
  struct sched_param parameter;
  memset(&parameter, 0, sizeof parameter);
  parameter.sched_priority = priority;
  const size_t page = pageSize();
  // One extra page lies below the stack as a guard. With 4096-byte pages and a 65536-byte stack,
  // 69632 bytes are mapped, the stack starts at offset 4096 and ownStackTop is at offset 69632.
  const size_t mappedSize = page + static_cast<size_t>(stackSize);
  char* mapping = static_cast<char*>(mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE,
                                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0));
  if (mapping != MAP_FAILED) {
    // The thread library adds no guard to a stack supplied by the caller, so the lowest page is
    // made inaccessible below: stacks grow downwards, and an overflow then faults instead of
    // overwriting other memory.
    if (pthread_attr_setstack(&attributes, mapping + page, static_cast<size_t>(stackSize)) == 0) {
      thread->ownStackTop = mapping + mappedSize;
      thread->ownStackSize = stackSize;
      // ownStackTop is already set at this point, so the release after done unmaps the stack.
      if (!kelvraOS_mprotect(mapping, static_cast<int64_t>(page), PROT_NONE)) goto done;
    } else {
      munmap(mapping, mappedSize);
      mapping = static_cast<char*>(MAP_FAILED);
    }
  }
  // When the mapping failed or the library refused the stack, for instance as too small, the
  // library allocates one itself.
  if (mapping == MAP_FAILED) pthread_attr_setstacksize(&attributes, static_cast<size_t>(stackSize));
  // Without this the new thread would inherit the scheduling of its creator, and the policy and
  // priority set below would be ignored.
  if (pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED) != 0) goto done;
  if (pthread_attr_setschedpolicy(&attributes, policy) != 0) goto done;
  if (pthread_attr_setschedparam(&attributes, &parameter) != 0) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: cannot set native thread priority to %d!\n", priority);
    goto done;
  }
  {
    // Held across the creation, so the new thread cannot enter the body before its handle is
    // stored in the record and its name is set.
    if (pthread_mutex_lock(&thread->startMutex) != 0) {
      kelvra_halt(kInternal, "lock sleep semaphore failed");
    }
    thread->body = body;
    thread->bodyArgument = bodyArgument;
    int rc = kelvraOS_seams.pthreadCreate(&thread->createdThread, &attributes,
                                          kelvraOS_threadStart, thread);
    if (rc == 0) {
      char shortName[kThreadNameMax + 1];
      const char* given = name != nullptr ? name : "";
      // Linux takes at most 15 bytes and a terminator and rejects longer names outright, so the
      // name is cut: "CompilerThread-12" becomes "CompilerThread-".
      size_t length = strnlen(given, kThreadNameMax);
      memcpy(shortName, given, length);
      shortName[length] = 0;
      pthread_setname_np(thread->createdThread, shortName);
      result = 1;
    }
    pthread_mutex_unlock(&thread->startMutex);
    // pthread_create returns its error instead of setting errno. It is stored after the unlock,
    // and the saved copy below carries it past the release.
    if (rc != 0) errno = rc;
  }
done:
  pthread_attr_destroy(&attributes);
  if (!result) {
    int saved = errno;
    kelvraOS_threadRelease(thread);
    errno = saved;
  }
  return result;
}

void* kelvraOS_threadStart(void* argument) {
  PlatformThread* thread = static_cast<PlatformThread*>(argument);
  // Only the thread itself can ask for its kernel id this way. Until this line has run the record
  // holds 0.
  thread->kernelThreadId = static_cast<int32_t>(gettid());
  if (!kelvraOS_threadPinToVmCpu(thread)) {
    kelvra_halt(kInternal, "failed to force thread to run on default CPU");
  }
  // The mutex serves as a gate: it is taken and released at once, just to wait until
  // kelvraOS_threadCreate has finished with the record.
  if (pthread_mutex_lock(&thread->startMutex) != 0) {
    kelvra_halt(kInternal, "lock sleep semaphore failed (start function)");
  }
  pthread_mutex_unlock(&thread->startMutex);
  setDoublePrecision();
  void* result = thread->body(thread->bodyArgument);
  // A body that returns has ended as surely as one that called kelvraOS_threadExit.
  __atomic_store_n(&thread->terminated, 1, __ATOMIC_RELEASE);
  return result;
}

// Has to be called by the thread that is being attached, as it records pthread_self. The policy
// and priority found here are kept so that kelvraOS_threadDetach can restore them.
int32_t kelvraOS_threadAttach(PlatformThread* thread, int32_t policy) {
  thread->attached = 1;
  thread->createdThread = 0;
  thread->attachedThread = pthread_self();
  thread->policy = policy;
  int currentPolicy;
  struct sched_param parameter;
  int rc = pthread_getschedparam(pthread_self(), &currentPolicy, &parameter);
  if (rc != 0) {
    errno = rc;
    return 0;
  }
  thread->savedPolicy = currentPolicy;
  thread->savedPriority = parameter.sched_priority;
  return 1;
}

// Must run on the attached thread itself, because it restores the scheduling of the caller.
int32_t kelvraOS_threadDetach(PlatformThread* thread) {
  thread->attached = 0;
  thread->attachedThread = 0;
  struct sched_param parameter;
  memset(&parameter, 0, sizeof parameter);
  parameter.sched_priority = thread->savedPriority;
  pthread_setschedparam(pthread_self(), thread->savedPolicy, &parameter);
  return 1;
}

void kelvraOS_threadExit(PlatformThread* thread) {
  // Set beforehand, since pthread_exit does not return. A timed join that sees the flag goes
  // straight to the plain join.
  __atomic_store_n(&thread->terminated, 1, __ATOMIC_RELEASE);
  pthread_exit(nullptr);
}

// Returns the result of pthread_cancel, so 0 means success. It acts on the created handle and is
// not meant for attached threads.
int32_t kelvraOS_threadCancel(PlatformThread* thread) {
  int rc = pthread_cancel(thread->createdThread);
  __atomic_store_n(&thread->terminated, 1, __ATOMIC_RELEASE);
  return rc;
}

// A join with a time-out waits in the kernel for the thread's end (no polling), so it returns as
// soon as the thread has ended; a thread whose body has not ended by the deadline stays joinable,
// one whose body has ended is joined whatever its exit still takes.
int32_t kelvraOS_threadJoin(PlatformThread* thread, int32_t timeoutMs) {
  // A negative time-out waits without limit, and 0 only asks whether the body has ended. If it
  // already has, the time-out no longer matters.
  if (timeoutMs >= 0 && !__atomic_load_n(&thread->terminated, __ATOMIC_ACQUIRE)) {
    if (timeoutMs == 0) return 0;
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    // Carries the nanoseconds over: 2500 ms from 10.7 s gives 12 s and 1200000000 ns, which
    // becomes 13.2 s. The monotonic clock keeps changes of the wall clock out of the wait.
    deadline.tv_sec += timeoutMs / 1000;
    deadline.tv_nsec += long(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec++;
      deadline.tv_nsec -= 1000000000L;
    }
    const int rc = pthread_clockjoin_np(handleOf(thread), nullptr, CLOCK_MONOTONIC, &deadline);
    if (rc != ETIMEDOUT) {
      if (rc != 0) errno = rc;
      return ok(rc == 0);
    }
    if (!__atomic_load_n(&thread->terminated, __ATOMIC_ACQUIRE)) return 0;
  }
  const int rc = pthread_join(handleOf(thread), nullptr);
  if (rc != 0) errno = rc;
  return ok(rc == 0);
}

// The thread must have been joined, or never started, before this: unmapping the stack of a
// running thread would crash it.
int32_t kelvraOS_threadRelease(PlatformThread* thread) {
  pthread_cond_destroy(&thread->realtimeCond);
  pthread_cond_destroy(&thread->monotonicCond);
  kelvraOS_mutexDestroy(&thread->startMutex);
  if (thread->ownStackTop != nullptr) {
    const size_t page = pageSize();
    const size_t mappedSize = page + static_cast<size_t>(thread->ownStackSize);
    // Reverses the layout made at creation: the top minus the stack and the guard page is the
    // start of the mapping.
    munmap(static_cast<char*>(thread->ownStackTop) - mappedSize, mappedSize);
    thread->ownStackTop = nullptr;
    thread->ownStackSize = 0;
  }
  return 1;
}

int32_t kelvraOS_threadDestroy(PlatformThread* thread) { return kelvraOS_threadRelease(thread); }

// ----- priorities, signals, CPU time -----

// A priority the policy does not allow (EINVAL) counts as success: the thread keeps running at the
// priority it has, which callers that apply configured priority maps rely on.
int32_t kelvraOS_threadSetPriority(PlatformThread* thread, int32_t priority, int32_t policy,
                                   int32_t bump) {
  // Raises the priority by one unless it is already the highest of the policy: under SCHED_FIFO on
  // Linux 98 becomes 99 and 99 stays.
  if (bump && priority != sched_get_priority_max(policy)) priority += 1;
  const pthread_t handle = handleOf(thread);
  int currentPolicy;
  struct sched_param parameter;
  int rc;
  // If the policy already fits, only the priority is changed; otherwise, or when the current one
  // cannot be read, both are set together.
  if (pthread_getschedparam(handle, &currentPolicy, &parameter) != 0 || currentPolicy != policy) {
    memset(&parameter, 0, sizeof parameter);
    parameter.sched_priority = priority;
    rc = kelvraOS_seams.setSchedParam(handle, policy, &parameter);
  } else {
    rc = kelvraOS_seams.setSchedPrio(handle, priority);
  }
  if (rc != 0) errno = rc;
  return ok(rc == 0 || rc == EINVAL);
}

int32_t kelvraOS_threadGetPriority(PlatformThread* thread, int32_t* priority) {
  int policy;
  struct sched_param parameter;
  int rc = pthread_getschedparam(handleOf(thread), &policy, &parameter);
  if (rc != 0) {
    errno = rc;
    return 0;
  }
  *priority = parameter.sched_priority;
  return 1;
}

int32_t kelvraOS_threadSignal(PlatformThread* thread, int32_t signal) {
  int rc = pthread_kill(handleOf(thread), signal);
  if (rc != 0) errno = rc;
  return ok(rc == 0);
}

// SIGRTMAX is determined at run time by the C library, hence a function and not a constant. Where
// it is 64, the signal is 61.
int32_t kelvraOS_wakeupSignal() { return SIGRTMAX - 3; }

// Makes a blocking system call of the thread return with EINTR. kelvraOS_installWakeupSignal must
// have run before, because the default action of a real-time signal ends the process.
int32_t kelvraOS_threadInterrupt(PlatformThread* thread) {
  return kelvraOS_threadSignal(thread, kelvraOS_wakeupSignal());
}

// The clock of the record's own thread, created or attached.
int32_t kelvraOS_threadCpuTime(PlatformThread* thread, int64_t* ms, int32_t* ns) {
  clockid_t clock;
  int rc = pthread_getcpuclockid(handleOf(thread), &clock);
  if (rc != 0) {
    kelvraOS_stderrPrintf("Error getting cpu time (pthread_getcpuclockid, error %d): %s\n", rc,
                          strerror(rc));
    return 0;
  }
  struct timespec time;
  if (clock_gettime(clock, &time) != 0) {
    // The thread may end between the two calls, and its clock is then refused with EINVAL. That is
    // an expected case, so nothing is printed.
    if (errno == EINVAL) return 0;
    kelvraOS_stderrPrintf("Error getting cpu time (clock_gettime, error %d): %s\n", errno,
                          strerror(errno));
    return 0;
  }
  return splitTime(0, time, ms, ns);
}

// The user-mode part of the record's thread's CPU time, from the kernel's statistics of the thread
// (utime, the 14th field of /proc/self/task/<tid>/stat, in clock ticks). 0 when the thread has no
// kernel id yet or ended.
int32_t kelvraOS_threadUserTime(PlatformThread* thread, int64_t* ns) {
  const pid_t tid = kernelIdOf(thread);
  if (tid <= 0) return 0;
  char path[64];
  snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(tid));
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[1024];
  ssize_t n;
  // Handlers are installed without SA_RESTART, so a signal can interrupt this read, and it is
  // simply repeated.
  do {
    n = read(fd, text, sizeof text - 1);
  } while (n < 0 && errno == EINTR);
  close(fd);
  if (n <= 0) return 0;
  text[n] = '\0';
  // the command name (field 2) is in parentheses and may hold spaces: count fields after its ')'
  const char* at = strrchr(text, ')');
  if (at == nullptr) return 0;
  // Starts at the end of field 2, and each pass moves to the blank before the next field, so
  // twelve passes end right before field 14.
  for (int field = 2; field < 14; field++) {
    at = strchr(at + 1, ' ');
    if (at == nullptr) return 0;
  }
  char* end = nullptr;
  const unsigned long long ticks = strtoull(at + 1, &end, 10);
  // With 100 ticks per second one tick is 10000000 ns, so 250 ticks give 2500000000 ns.
  const long perSecond = sysconf(_SC_CLK_TCK);
  if (end == at + 1 || perSecond <= 0) return 0;
  *ns = static_cast<int64_t>(ticks) * (1000000000LL / perSecond);
  return 1;
}

int32_t kelvraOS_yield() { return ok(sched_yield() == 0); }

// ----- sleeping and waking -----

void kelvraOS_relativeDeadline(int64_t nowMs, int32_t nowNs, int64_t ms, int32_t ns,
                               struct timespec* deadline) {
  // Both parts below a millisecond are added first and their carry goes to the milliseconds. Now
  // 5000 ms and 600000 ns plus 20 ms and 700000 ns gives 1300000 ns, so the deadline is 5021 ms
  // and 300000 ns: 5 s and 21300000 ns.
  const int64_t nanoseconds = static_cast<int64_t>(ns) + nowNs;
  int64_t deadlineMs;
  bool overflow = __builtin_add_overflow(ms, nowMs, &deadlineMs);
  overflow = overflow || __builtin_add_overflow(deadlineMs, nanoseconds / 1000000, &deadlineMs);
  if (overflow) {
    // A wait too long for 64 bits becomes the latest time that can be expressed, rather than
    // wrapping round to the past.
    deadline->tv_sec = INT64_MAX / 1000;
    deadline->tv_nsec = (INT64_MAX % 1000) * 1000000 + nanoseconds % 1000000;
  } else if (deadlineMs < 0) {
    // A time before zero has passed anyway. Splitting it would give negative nanoseconds, which a
    // timed wait rejects as invalid.
    deadline->tv_sec = 0;
    deadline->tv_nsec = 0;
  } else {
    deadline->tv_sec = deadlineMs / 1000;
    deadline->tv_nsec = (deadlineMs % 1000) * 1000000 + nanoseconds % 1000000;
  }
}

int32_t kelvraOS_threadSleepFor(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock,
                                int64_t ms, int32_t ns, KelvraReleasedHook released) {
  int64_t nowMs;
  int32_t nowNs;
  // The present time must come from the clock the condition uses, or the absolute deadline would
  // be meaningless to the wait.
  kelvraOS_clockGetTime(clockOf(clock), &nowMs, &nowNs);
  struct timespec deadline;
  kelvraOS_relativeDeadline(nowMs, nowNs, ms, ns, &deadline);
  return waitForWakeup(thread, mutex, conditionOfClock(thread, clock), &deadline, released);
}

int32_t kelvraOS_threadSleepUntil(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock,
                                  int64_t ms, int32_t ns, KelvraReleasedHook released) {
  int64_t nowMs;
  int32_t nowNs;
  kelvraOS_clockGetTime(clockOf(clock), &nowMs, &nowNs);
  // A time already reached gives -2 at once, without setting the token or running the hook, so
  // callers can tell it from a finished sleep.
  if (ms < nowMs || (ms == nowMs && ns <= nowNs)) return -2;
  struct timespec deadline;
  deadline.tv_sec = ms / 1000;
  // Expects ns below 1000000; with at most 999 ms in front of it, the sum then stays below one
  // second, as a timespec requires.
  deadline.tv_nsec = (ms % 1000) * 1000000 + ns;
  return waitForWakeup(thread, mutex, conditionOfClock(thread, clock), &deadline, released);
}

int32_t kelvraOS_threadSleep(PlatformThread* thread, pthread_mutex_t* mutex, KelvraReleasedHook released) {
  // Without a deadline no clock is involved, so either condition would do.
  return waitForWakeup(thread, mutex, &thread->realtimeCond, nullptr, released);
}

// Call this with the mutex of the sleeper held. Clearing the token is what ends the sleep, and the
// returned condition still has to be signalled, which may happen after the mutex is released. Null
// means there was no wake-up to deliver.
pthread_cond_t* kelvraOS_threadTakeWakeup(PlatformThread* thread) {
  pthread_cond_t* condition = thread->waitToken;
  thread->waitToken = nullptr;
  return condition;
}

void kelvraOS_signalWakeup(pthread_cond_t* condition) {
  int rc = pthread_cond_signal(condition);
  if (rc != 0) kelvra_halt(kInternal, "signal wakeup failed (errorcode %d)", rc);
}

// Takes and signals in one step; a thread that is not sleeping is left alone, and the result is 0
// in both cases.
int32_t kelvraOS_threadWakeup(PlatformThread* thread) {
  pthread_cond_t* condition = kelvraOS_threadTakeWakeup(thread);
  if (condition != nullptr) kelvraOS_signalWakeup(condition);
  return 0;
}

// ----- mutexes -----

int32_t kelvraOS_mutexInit(pthread_mutex_t* mutex) {
  memset(mutex, 0, sizeof *mutex);
  pthread_mutexattr_t attributes;
  if (pthread_mutexattr_init(&attributes) != 0) return 0;
  int32_t result = 0;
  // With priority inheritance a low-priority holder runs at the priority of its highest waiter, so
  // threads in between cannot keep it from releasing the mutex. If the protocol is refused, the
  // call fails and does not fall back to a plain mutex.
  if (pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT) == 0) {
    result = ok(pthread_mutex_init(mutex, &attributes) == 0);
  }
  pthread_mutexattr_destroy(&attributes);
  return result;
}

// Passes on the result of pthread_mutex_destroy, where 0 means success.
int32_t kelvraOS_mutexDestroy(pthread_mutex_t* mutex) { return pthread_mutex_destroy(mutex); }

// ----- clocks and delays -----

int32_t kelvraOS_clockGetTime(int32_t clockId, int64_t* ms, int32_t* ns) {
  // clockId is a system clock id here, not the zero or non-zero selector that the sleep functions
  // take.
  struct timespec time;
  int rc = clock_gettime(clockId, &time);
  return splitTime(rc, time, ms, ns);
}

int32_t kelvraOS_clockGetResolution(int32_t clockId, int64_t* ms, int32_t* ns) {
  struct timespec time;
  int rc = clock_getres(clockId, &time);
  return splitTime(rc, time, ms, ns);
}

void kelvraOS_delayInterval(int64_t ms, int32_t ns, struct timespec* interval) {
  int64_t seconds = ms / 1000;
  // The seconds are held within the 32-bit range, and at the upper limit the carry below no longer
  // raises them.
  if (seconds > INT32_MAX) seconds = INT32_MAX;
  if (seconds < INT32_MIN) seconds = INT32_MIN;
  int64_t nanoseconds = static_cast<int64_t>(ns) + (ms % 1000) * 1000000;
  // Carries whole seconds out of the nanoseconds: 2500 ms and 600000000 ns start as 2 s and
  // 1100000000 ns and end as 3 s and 100000000 ns.
  for (int i = 0; i < 2 && nanoseconds > 999999999; ++i) {
    nanoseconds -= 1000000000;
    if (seconds != INT32_MAX) seconds += 1;
  }
  interval->tv_sec = seconds;
  interval->tv_nsec = nanoseconds;
}

int32_t kelvraOS_sleep(int64_t ms, int32_t ns) {
  struct timespec interval;
  kelvraOS_delayInterval(ms, ns, &interval);
  // Returns 0 after a full sleep and -1 when it was cut short, for example by a signal; the time
  // left over is not reported.
  return nanosleep(&interval, nullptr);
}

// ----- signals -----

namespace {

// All signals blocked while the handler runs; no SA_RESTART: an interrupted system call fails
// with EINTR.
int32_t installAction(void (*handler)(int), void (*faultHandler)(int, siginfo_t*, void*), int32_t signal) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  // SA_SIGINFO tells the kernel which of the two handler types is stored, so the flag and the
  // field must be set together.
  if (faultHandler != nullptr) {
    action.sa_sigaction = faultHandler;
    action.sa_flags = SA_SIGINFO;
  } else {
    action.sa_handler = handler;
  }
  sigfillset(&action.sa_mask);
  return ok(sigaction(signal, &action, nullptr) == 0);
}

}  // namespace

int32_t kelvraOS_setSignalHandler(void (*handler)(int), int32_t signal) {
  return installAction(handler, nullptr, signal);
}

int32_t kelvraOS_setFaultHandler(void (*handler)(int, siginfo_t*, void*), int32_t signal) {
  return installAction(nullptr, handler, signal);
}

int32_t kelvraOS_resetSignalHandler(int32_t signal) { return installAction(SIG_DFL, nullptr, signal); }

int32_t kelvraOS_installWakeupSignal() {
  if (SIGRTMAX <= 3) return 0;
  return kelvraOS_setSignalHandler(wakeupHandler, kelvraOS_wakeupSignal());
}

namespace {
void brokenPipeHandler(int) {}
}  // namespace

// A write to a pipe or socket whose reader is gone then fails with EPIPE, which the class library
// reports as an IOException, instead of ending the process. A handler that does nothing (not
// SIG_IGN) leaves the default disposition to the programs the VM starts.
int32_t kelvraOS_ignoreBrokenPipe() { return kelvraOS_setSignalHandler(brokenPipeHandler, SIGPIPE); }

// ----- start of the native support -----

int32_t kelvraOS_initMath() {
  // Affects the calling thread only; threads made by kelvraOS_threadCreate do the same in
  // kelvraOS_threadStart.
  setDoublePrecision();
  return 1;
}

int32_t kelvraOS_initThreads() {
  __atomic_store_n(&kelvraOS_affinitySupported, 1, __ATOMIC_RELAXED);
  return 1;
}

void kelvraOS_doneThreads() {}

// The VM CPU is the CPU the initial thread runs on: the thread is pinned to that CPU directly
// (probing CPUs from 0 upwards would fail where a lower CPU is not allowed to the process).
int32_t kelvraOS_initAffinity() {
  kelvraOS_vmCpu = -1;
  const int startCpu = sched_getcpu();
  CPU_ZERO(&startupCpuSet);
  // Must be read before the pinning below, otherwise only the single CPU would be saved for
  // kelvraOS_threadRestoreAffinity.
  if (sched_getaffinity(0, sizeof startupCpuSet, &startupCpuSet) != 0) return 0;
  if (startCpu < 0 || startCpu >= CPU_SETSIZE) return 0;
  kelvraOS_vmCpu = startCpu;
  cpu_set_t single;
  CPU_ZERO(&single);
  CPU_SET(startCpu, &single);
  if (!kelvraOS_setAffinity(nullptr, &single)) return 0;
  // Gives the scheduler a chance to apply the new mask before the result is checked.
  sched_yield();
  return ok(sched_getcpu() == startCpu);
}

// ----- CPU affinity -----

int32_t kelvraOS_getAffinity(PlatformThread* thread, cpu_set_t* set) {
  CPU_ZERO(set);
  return ok(sched_getaffinity(kernelIdOf(thread), sizeof *set, set) == 0);
}

int32_t kelvraOS_setAffinity(PlatformThread* thread, const cpu_set_t* set) {
  // Missing support counts as success, so callers need no special case. A kernel that answers
  // ENOSYS switches the feature off for later calls too.
  if (!__atomic_load_n(&kelvraOS_affinitySupported, __ATOMIC_RELAXED)) return 1;
  if (kelvraOS_seams.schedSetAffinity(kernelIdOf(thread), sizeof *set, set) == 0) return 1;
  if (errno == ENOSYS) {
    __atomic_store_n(&kelvraOS_affinitySupported, 0, __ATOMIC_RELAXED);
    return 1;
  }
  return 0;
}

int32_t kelvraOS_threadPinToVmCpu(PlatformThread* thread) {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Without a valid CPU the set stays empty, and the kernel refuses an empty set.
  // kelvraOS_threadStart then halts, so the CPU must be chosen before threads start while affinity
  // is on.
  if (kelvraOS_vmCpu >= 0 && kelvraOS_vmCpu < CPU_SETSIZE) CPU_SET(kelvraOS_vmCpu, &set);
  return kelvraOS_setAffinity(thread, &set);
}

// Relies on the set saved by kelvraOS_initAffinity, which therefore has to run first.
int32_t kelvraOS_threadRestoreAffinity(PlatformThread* thread) {
  return kelvraOS_setAffinity(thread, &startupCpuSet);
}
