// The OS porting layer: files, environment, standard streams, threads, clocks, signals, memory,
// time zone and executable path. Functions return 1 for success and 0 for failure unless stated
// otherwise; the reason is errno, or the thread's LastError when errno is 0.
#pragma once

#include <dirent.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <time.h>

#include <cstddef>
#include <cstdint>

#include "kelvra_types.h"

// The OS thread record inside every ThreadContext. Its size is part of the configuration's
// compatibility block and is checked at start-up.
struct PlatformThread {
  pthread_cond_t realtimeCond;   // timed waits on CLOCK_REALTIME; wait token of an untimed sleep
  pthread_cond_t monotonicCond;  // timed waits on CLOCK_MONOTONIC
  pthread_mutex_t startMutex;    // priority-inheritance start barrier
  pthread_cond_t* waitToken;     // condition the thread sleeps on; null when not sleeping or woken
  void* (*body)(void*);
  void* bodyArgument;
  int32_t attached;              // 1: the record describes an existing (attached) thread
  pthread_t createdThread;
  pthread_t attachedThread;
  int32_t terminated;
  int32_t policy;
  int32_t savedPolicy;
  int32_t savedPriority;
  void* ownStackTop;             // null when the system chose the stack
  int32_t ownStackSize;
  int32_t kernelThreadId;
};
static_assert(sizeof(PlatformThread) == 216, "PlatformThread layout");

// ---------------------------------------------------------------------------------------------
// Last OS error of a thread (thread-local; errno first, LastError when errno is 0).
// ---------------------------------------------------------------------------------------------
void kelvraOS_setLastError(uint32_t code, const char* message);
uint32_t kelvraOS_getLastErrorCode();
const char* kelvraOS_getLastErrorMessage();

// ---------------------------------------------------------------------------------------------
// Files and descriptors. Every descriptor opened here is close-on-exec.
// ---------------------------------------------------------------------------------------------
constexpr int32_t KELVRA_OPEN_DELETE = 0x10000;   // open flag of the layer: unlink after open
constexpr int32_t KELVRA_SELECT_MAX_FD = 1023;     // select sets hold descriptors 0..1023

int32_t kelvraOS_fileOpen(const char* path, int32_t* fd, int32_t flags, int32_t refuseDirectory,
                          int32_t mode);
int32_t kelvraOS_fileClose(int32_t fd);
int32_t kelvraOS_unlink(const char* path);
int32_t kelvraOS_isValidDescriptor(int32_t fd);
int32_t kelvraOS_fileTell(int32_t fd, int64_t* position);
int32_t kelvraOS_fileSeek(int32_t fd, int32_t whence, int64_t offset, int64_t* position);
int32_t kelvraOS_fileTruncate(int32_t fd, int64_t length);
int32_t FILE_AVAILABLE(int32_t fd, int64_t* count);
int32_t kelvraOS_fileRemaining(int64_t size, int32_t useEnd, int32_t fd, int64_t* count);
int32_t kelvraOS_sendFile(int32_t sourceFd, int32_t destinationFd, int64_t offset, uint32_t count,
                          uint32_t* sent);
int32_t kelvraOS_readv(int32_t fd, const struct iovec* vector, int32_t count, int64_t* bytes);
int32_t kelvraOS_write(int32_t fd, const void* data, uint32_t length, uint32_t* written);
int32_t kelvraOS_writev(int32_t fd, const struct iovec* vector, int32_t count, int64_t* bytes);
int32_t kelvraOS_fileSync(int32_t fd);
int32_t kelvraOS_fileDataSync(int32_t fd);
int32_t kelvraOS_fileLock(int32_t fd, int16_t lockType, int64_t start, int64_t length, int32_t wait);
int32_t kelvraOS_fileUnlock(int32_t fd, int64_t start, int64_t length);

// Paths and directories.
int32_t kelvraOS_fileSize(const char* path, int64_t* size);
int32_t kelvraOS_fileExists(const char* path);
int32_t kelvraOS_isRegularFile(const char* path);
int32_t kelvraOS_isDirectory(const char* path);
int32_t kelvraOS_access(const char* path, int32_t mode);
int32_t kelvraOS_setPermission(const char* path, int32_t which, int32_t enable, int32_t ownerOnly);
int32_t kelvraOS_setReadOnly(const char* path);
int32_t kelvraOS_lastModified(const char* path, int64_t* ms);
int32_t kelvraOS_setLastModified(const char* path, int64_t ms);
int32_t kelvraOS_delete(const char* path);
int32_t kelvraOS_rename(const char* from, const char* to);
int32_t kelvraOS_mkdir(const char* path);
int32_t kelvraOS_getcwd(char* buffer, int32_t size);
int32_t kelvraOS_chdir(const char* path);
char* kelvraOS_realPath(const char* path, char* buffer, int32_t size);
int32_t kelvraOS_diskSpace(const char* path, int64_t* usable, int64_t* total, int64_t* free);
int32_t kelvraOS_openDir(const char* path, DIR** stream);
int32_t kelvraOS_closeDir(DIR* stream);
int32_t kelvraOS_readDir(DIR* stream, char* buffer, int32_t size);

// Environment, processes, libraries and output.
constexpr int32_t KELVRA_ENV_MORE = 0x1;       // the cursor stands on another string
constexpr int32_t KELVRA_ENV_TOO_SMALL = 0x10; // the current string does not fit the buffer
int32_t kelvraOS_getenv(const char* name, char* buffer, int32_t size, int32_t* needed);
int32_t kelvraOS_nextEnvironmentEntry(char*** cursor, char* buffer, int32_t size, int32_t* flags,
                                      int32_t* needed);
int32_t kelvraOS_runShellCommand(const char* command, int32_t* processId);
int32_t kelvraOS_findSymbol(void* library, const char* name, int32_t argumentSize, void** address);
int32_t kelvraOS_closeLibrary(void* library);
int32_t kelvraOS_stdoutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32_t kelvraOS_stderrPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------------------------
// Platform threads, sleeps, mutexes, clocks, signals and CPU affinity.
// ---------------------------------------------------------------------------------------------
// "FIFO", "RR" or "OTHER" to the OS policy; -1 (with a message) for any other name.
int32_t kelvraOS_policyByName(const char* name);

int32_t kelvraOS_threadCreate(PlatformThread* thread, const char* name, int32_t priority,
                              int32_t stackSize, void* (*body)(void*), void* bodyArgument,
                              int32_t policy);
void* kelvraOS_threadStart(void* thread);
int32_t kelvraOS_threadAttach(PlatformThread* thread, int32_t policy);
int32_t kelvraOS_threadDetach(PlatformThread* thread);
[[noreturn]] void kelvraOS_threadExit(PlatformThread* thread);
int32_t kelvraOS_threadCancel(PlatformThread* thread);
int32_t kelvraOS_threadJoin(PlatformThread* thread, int32_t timeoutMs);
int32_t kelvraOS_threadRelease(PlatformThread* thread);
int32_t kelvraOS_threadDestroy(PlatformThread* thread);
int32_t kelvraOS_threadSetPriority(PlatformThread* thread, int32_t priority, int32_t policy,
                                   int32_t bump);
int32_t kelvraOS_threadGetPriority(PlatformThread* thread, int32_t* priority);
int32_t kelvraOS_threadSignal(PlatformThread* thread, int32_t signal);
int32_t kelvraOS_threadInterrupt(PlatformThread* thread);
int32_t kelvraOS_threadCpuTime(PlatformThread* thread, int64_t* ms, int32_t* ns);
int32_t kelvraOS_threadUserTime(PlatformThread* thread, int64_t* ns);
int32_t kelvraOS_yield();

// Sleeps: the caller holds the mutex it passes, and so does the waker. Clock 0 is the real-time
// clock, any other value the monotonic clock. With `released` set, the sleep first sets the wait
// token, then releases the mutex, calls `released` and takes the mutex again before it waits (a
// wake-up in between ends the sleep at once): the caller's deferred signals go out while the mutex
// is free.
using KelvraReleasedHook = void (*)();
int32_t kelvraOS_threadSleepFor(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock,
                                int64_t ms, int32_t ns, KelvraReleasedHook released = nullptr);
int32_t kelvraOS_threadSleepUntil(PlatformThread* thread, pthread_mutex_t* mutex, int32_t clock,
                                  int64_t ms, int32_t ns, KelvraReleasedHook released = nullptr);
int32_t kelvraOS_threadSleep(PlatformThread* thread, pthread_mutex_t* mutex,
                             KelvraReleasedHook released = nullptr);
int32_t kelvraOS_threadWakeup(PlatformThread* thread);
// kelvraOS_threadWakeup in two halves, for a waker that signals only after it has released the
// mutex: the first (mutex held) clears the token and returns the condition to signal, null when
// the thread is not sleeping; the second signals it.
pthread_cond_t* kelvraOS_threadTakeWakeup(PlatformThread* thread);
void kelvraOS_signalWakeup(pthread_cond_t* condition);

int32_t kelvraOS_mutexInit(pthread_mutex_t* mutex);
int32_t kelvraOS_mutexDestroy(pthread_mutex_t* mutex);

int32_t kelvraOS_clockGetTime(int32_t clockId, int64_t* ms, int32_t* ns);
int32_t kelvraOS_clockGetResolution(int32_t clockId, int64_t* ms, int32_t* ns);
int32_t kelvraOS_sleep(int64_t ms, int32_t ns);
// The absolute deadline of a relative wait of ms + ns from now (clamped to the largest time),
// and the nanosleep interval of kelvraOS_sleep.
void kelvraOS_relativeDeadline(int64_t nowMs, int32_t nowNs, int64_t ms, int32_t ns,
                               struct timespec* deadline);
void kelvraOS_delayInterval(int64_t ms, int32_t ns, struct timespec* interval);

int32_t kelvraOS_setSignalHandler(void (*handler)(int), int32_t signal);
// The same for a handler that takes the fault's information and the interrupted context (whose
// signal mask a handler that leaves by non-local jump restores).
int32_t kelvraOS_setFaultHandler(void (*handler)(int, siginfo_t*, void*), int32_t signal);
int32_t kelvraOS_resetSignalHandler(int32_t signal);
int32_t kelvraOS_installWakeupSignal();
int32_t kelvraOS_wakeupSignal();   // SIGRTMAX - 3
// SIGPIPE no longer ends the process: writes to a closed pipe fail with EPIPE.
int32_t kelvraOS_ignoreBrokenPipe();

int32_t kelvraOS_initMath();
int32_t kelvraOS_initThreads();
void kelvraOS_doneThreads();
int32_t kelvraOS_initAffinity();

// CPU sets are 128 bytes, one bit per CPU 0..1023. A null record means the calling thread.
static_assert(sizeof(cpu_set_t) == 128, "CPU set of 1024 CPUs");
int32_t kelvraOS_getAffinity(PlatformThread* thread, cpu_set_t* set);
int32_t kelvraOS_setAffinity(PlatformThread* thread, const cpu_set_t* set);
int32_t kelvraOS_threadPinToVmCpu(PlatformThread* thread);
int32_t kelvraOS_threadRestoreAffinity(PlatformThread* thread);

// Process-wide thread state: the CPU every VM thread is pinned to (-1 until found) and whether
// affinity changes are made at all (switched off for good by ENOSYS).
extern int32_t kelvraOS_vmCpu;
extern int32_t kelvraOS_affinitySupported;

// ---------------------------------------------------------------------------------------------
// Memory mapping, executable memory, physical memory and I/O ports.
// ---------------------------------------------------------------------------------------------
void* kelvraOS_mmap(int32_t fd, void* address, int64_t length, int64_t offset, int32_t protection,
                    int32_t flags);
int32_t kelvraOS_munmap(void* address, int64_t length);
int32_t kelvraOS_mprotect(void* address, int64_t length, int32_t protection);
int32_t kelvraOS_adviseWillNeed(void* address, int64_t length);
int32_t kelvraOS_isResident(void* address, int32_t pageCount, int64_t length, int32_t* resident);
int32_t kelvraOS_shmCreate(int32_t* id, int64_t size);
int32_t kelvraOS_shmRemove(int32_t id);
void* kelvraOS_shmAttach(int32_t id);
void* kelvraOS_malloc(size_t size);
void* kelvraOS_memcpy(void* destination, const void* source, size_t length);
int32_t kelvraOS_virtualSize(int64_t* bytes);
int32_t kelvraOS_totalRam(int64_t* bytes);
int32_t kelvraOS_freeRam(int64_t* bytes);
int32_t kelvraOS_totalSwap(int64_t* bytes);
int32_t kelvraOS_freeSwap(int64_t* bytes);

// The executable-memory budget (-1 = unlimited), set once.
extern pthread_mutex_t kelvraGenericMemory_JitMemory_semaphore;
int32_t KelvraGenericMemory_initMemoryForExecution(int64_t limit);
int32_t KelvraGenericMemory_requireMemoryForExecution(int64_t length);
int32_t KelvraGenericMemory_releaseMemoryForExecution(int64_t length);
int32_t KelvraGenericMemory_getSizeOfFreeMemoryForExecution(int64_t* bytes);
// Result 1 with a null address: no memory (budget or ENOMEM); 0: another fault.
int32_t kelvraOS_allocExecutable(void** address, int32_t length);
int32_t kelvraOS_makeExecutable(void* address, int32_t length);
int32_t kelvraOS_freeExecutable(void* address, int32_t length);
int32_t kelvraOS_updateCodeCache(void* address, int32_t length);

void* kelvraOS_mapPhysicalMemory(int64_t offset, int64_t length);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT8(int64_t port, uint8_t* value);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT16(int64_t port, uint16_t* value);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32(int64_t port, uint32_t* value);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT8(int64_t port, uint32_t value);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT16(int64_t port, uint32_t value);
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32(int64_t port, uint32_t value);

// ---------------------------------------------------------------------------------------------
// Platform time zone and executable path.
// ---------------------------------------------------------------------------------------------
void kelvraOS_executablePath(const char* argv0, char* buffer, int32_t size);
void kelvraOS_homeFromExecutablePath(const char* path, char* buffer, int32_t size);
int32_t kelvraOS_getTimeZoneId(char* buffer, int32_t size);
// kelvraOS_getTimeZoneId with the three system paths given (/etc/timezone, /etc/localtime,
// /usr/share/zoneinfo).
int32_t kelvraOS_getTimeZoneIdFrom(char* buffer, int32_t size, const char* timezoneFile,
                                   const char* localtimeFile, const char* zoneinfoDirectory);
char* kelvraOS_findZoneFile(const char* data, int64_t size, const char* directory);
const char* kelvraOS_zoneIdFromPath(const char* path);

// ---------------------------------------------------------------------------------------------
// Seams of the system calls that the tests replace to reach paths this machine cannot take
// (refused real-time policies, ENOSYS affinity, I/O-port permission, the physical-memory device).
// ---------------------------------------------------------------------------------------------
struct KelvraOSSeams {
  int (*pthreadCreate)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  int (*setSchedParam)(pthread_t, int, const struct sched_param*);
  int (*setSchedPrio)(pthread_t, int);
  int (*schedSetAffinity)(pid_t, size_t, const cpu_set_t*);
  int (*ioperm)(unsigned long, unsigned long, int);
  const char* physicalMemoryDevice;
};
extern KelvraOSSeams kelvraOS_seams;
