// The Java side of the thread module: what the runtime reads from a context's java/lang/Thread
// object (its name, its daemon flag) and the lock that keeps another thread's context alive while a
// native works on it. (The interruption error of a blocking section is raised by the class-library
// bridge, kelvra_compat.cpp.)
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

inline uint32_t threadWord(ObjectRef thread, int32_t n) { return kelvraGC_getObjectWord(thread, n); }

// The object whose monitor guards the thread's liveness; throws InternalError when it is missing.
ObjectRef livenessLock(ThreadContext* c, ObjectRef thread) {
  const ObjectRef lock = threadWord(thread, KELVRA_THREAD_WORD_JOINED);
  if (lock == 0) kelvra_throwInternalErrcmsg(c, "Thread.joined_threads is null");
  return lock;
}

// Started and not yet died.
bool isAlive(ObjectRef thread) {
  return (threadWord(thread, KELVRA_THREAD_WORD_FLAGS) & (KELVRA_THREAD_FLAG_STARTED | KELVRA_THREAD_FLAG_DIED)) ==
         KELVRA_THREAD_FLAG_STARTED;
}

}  // namespace

ThreadContext* kelvraThreads_contextOfThread(ObjectRef thread) {
  if (thread == 0) return nullptr;
  const uint64_t low = threadWord(thread, KELVRA_THREAD_WORD_CONTEXT);
  const uint64_t high = threadWord(thread, KELVRA_THREAD_WORD_CONTEXT + 1);
  return reinterpret_cast<ThreadContext*>(static_cast<uintptr_t>(low | (high << 32)));
}

ObjectRef kelvraThreads_nameString(ThreadContext* t) {
  return t->threadObject != 0 ? threadWord(t->threadObject, KELVRA_THREAD_WORD_NAME) : 0;
}

int32_t kelvraThreads_javaName(ThreadContext* t, const uint16_t** chars, int32_t* length) {
  *chars = nullptr;
  *length = 0;
  const ObjectRef name = kelvraThreads_nameString(t);
  if (name == 0) return 0;
  int32_t n = kelvraGC_arrayLength(name);
  // A block-tree array keeps its characters in leaf blocks of 16; only the first leaf is contiguous.
  if (kelvraGC_arrayDepth(name) != 0 && n > 16) n = 16;
  *chars = reinterpret_cast<const uint16_t*>(kelvraGC_arrayElementAddress(name, 0, 1));
  *length = n;
  return 1;
}

int32_t kelvraThreads_isDaemon(ThreadContext* t) {
  if (t->threadObject == 0) return 0;
  return (threadWord(t->threadObject, KELVRA_THREAD_WORD_FLAGS) & KELVRA_THREAD_FLAG_DAEMON) != 0 ? 1 : 0;
}

ThreadContext* kelvraThreads_lockThreadContext(ThreadContext* c, ObjectRef thread) {
  if (thread == 0 || kelvraThreads_contextOfThread(thread) == nullptr) return nullptr;
  const ObjectRef lock = livenessLock(c, thread);
  kelvraInterpreter_enterMonitor(c, lock);
  // The thread ends (died bit, then unbinding) only while it holds this monitor itself, so what is
  // read now stays true until the caller unlocks.
  ThreadContext* t = kelvraThreads_contextOfThread(thread);
  if (t == nullptr || !isAlive(thread)) {
    kelvraInterpreter_exitMonitor(c, lock);
    return nullptr;
  }
  return t;
}

void kelvraThreads_unlockThreadContext(ThreadContext* c, ObjectRef thread) {
  kelvraInterpreter_exitMonitor(c, livenessLock(c, thread));
}
