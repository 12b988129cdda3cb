// The natives of javax/realtime/POSIXSignalHandler: an OS handler per signal that records the
// signal in a lock-free ring and posts a semaphore, and the Java signal thread's wait and drain.
// JNI-style natives, called outside the VM.
//
// The OS handler does nothing else: it never sleeps and never touches a thread's VM state, since
// it runs on whatever thread the signal hits. Signals that report a fault of the instruction that
// raised them (SIGILL, SIGBUS, SIGFPE, SIGSEGV) are refused: a handler that returns from one makes
// the processor run the faulting instruction again, for ever, and the VM uses SIGBUS itself.
#include <semaphore.h>

#include <cerrno>
#include <csignal>

#include <jni.h>
#include "kelvra_compat.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

namespace {

constexpr int32_t MAP_SIZE = 101;
constexpr int32_t RING_SIZE = 100;

struct SignalRecord {
  int32_t map[MAP_SIZE];
  int32_t writePosition;
  int32_t readPosition;
  int32_t ring[RING_SIZE];
  sem_t semaphore;
  int32_t ready;
};

SignalRecord g_signals;

// Signals no Java handler may take: the faults, those that cannot be caught, and the VM's own
// wake-up signal.
bool isRefusedSignal(int32_t signal) {
  return signal == SIGILL || signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV || signal == SIGKILL ||
         signal == SIGSTOP || signal == kelvraOS_wakeupSignal() || signal > SIGRTMAX;
}

// Runs in signal context: only atomic steps and sem_post.
void recordSignal(int signal) {
  const int savedErrno = errno;
  while (true) {
    const int32_t w = __atomic_load_n(&g_signals.writePosition, __ATOMIC_ACQUIRE);
    const int32_t next = (w + 1) % RING_SIZE;
    if (next == __atomic_load_n(&g_signals.readPosition, __ATOMIC_ACQUIRE)) break;   // full: dropped
    int32_t empty = 0;
    if (__atomic_compare_exchange_n(&g_signals.ring[w], &empty, signal, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
      __atomic_store_n(&g_signals.writePosition, next, __ATOMIC_RELEASE);
      sem_post(&g_signals.semaphore);
      break;
    }
  }
  errno = savedErrno;
}

int64_t destroySemaphore(int64_t handle, int64_t) {
  return sem_destroy(reinterpret_cast<sem_t*>(handle)) == 0 ? 1 : 0;
}

int32_t postSemaphore(PlatformThread*, int32_t* retry) {
  *retry = 0;
  return sem_post(&g_signals.semaphore) == 0 ? 1 : 0;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_javax_realtime_POSIXSignalHandler_init(JNIEnv* env, jclass) {
  if (__atomic_load_n(&g_signals.ready, __ATOMIC_ACQUIRE)) return;
  for (int32_t i = 0; i < MAP_SIZE; i++) g_signals.map[i] = i;
  g_signals.map[32] = 0;
  g_signals.map[33] = 31;
  g_signals.writePosition = 0;
  g_signals.readPosition = 0;
  for (int32_t& slot : g_signals.ring) slot = 0;
  if (sem_init(&g_signals.semaphore, 0, 0) != 0) {
    kelvraCompat_throwByName(env, "java/lang/InternalError", "KELVRA_NATIVE_SIGNAL_NEW failed");
    return;
  }
  ThreadContext* ctx = reinterpret_cast<ThreadContext*>(env);
  if (!kelvraResources_add(ctx, reinterpret_cast<int64_t>(&g_signals.semaphore), RESOURCE_SIGNAL, destroySemaphore, 0,
                           "POSIX_SIGNAL_HANDLER", __LINE__)) {
    kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "kelvraResources_add failed");
    return;
  }
  __atomic_store_n(&g_signals.ready, 1, __ATOMIC_RELEASE);
}

JNIEXPORT void JNICALL Java_javax_realtime_POSIXSignalHandler_HandleSignal(JNIEnv* env, jclass, jint signal) {
  if (signal <= 0 || signal >= MAP_SIZE || isRefusedSignal(signal)) {
    kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "signal cannot be handled");
    return;
  }
  if (!kelvraOS_setSignalHandler(recordSignal, signal)) {
    kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "signal handler not installed");
  }
}

JNIEXPORT void JNICALL Java_javax_realtime_POSIXSignalHandler_waitForSignal(JNIEnv* env, jclass) {
  ThreadContext* ctx = reinterpret_cast<ThreadContext*>(env);
  if (kelvraThreads_registerWakeup(ctx, postSemaphore, &ctx->osThread)) {
    while (sem_wait(&g_signals.semaphore) != 0 && errno == EINTR) {
    }
  }
  kelvraThreads_endBlockingOrThrow(ctx);
}

JNIEXPORT jint JNICALL Java_javax_realtime_POSIXSignalHandler_getNextSignal(JNIEnv*, jclass) {
  const int32_t r = __atomic_load_n(&g_signals.readPosition, __ATOMIC_ACQUIRE);
  if (r == __atomic_load_n(&g_signals.writePosition, __ATOMIC_ACQUIRE)) return 0;
  const int32_t signal = __atomic_exchange_n(&g_signals.ring[r], 0, __ATOMIC_ACQ_REL);
  __atomic_store_n(&g_signals.readPosition, (r + 1) % RING_SIZE, __ATOMIC_RELEASE);
  return signal;
}

JNIEXPORT jint JNICALL Java_javax_realtime_POSIXSignalHandler_getSystemSignal(JNIEnv*, jclass, jint id) {
  if (id < 1 || id > 100 || !__atomic_load_n(&g_signals.ready, __ATOMIC_ACQUIRE)) return 0;
  return g_signals.map[id];
}

}  // extern "C"
