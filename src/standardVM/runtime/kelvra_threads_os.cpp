// The Java side of thread contexts: the binding between a context and its java/lang/Thread object,
// locking a Thread object's context, the daemon flag, and the collector state of new contexts.
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_threads_internal.h"

namespace {

// Words of java/lang/Thread (kelvra_wellknown.def).
constexpr int32_t kThreadInternal = 4;   // 64-bit: the bound ThreadContext
constexpr int32_t kThreadFlags = 11;
constexpr int32_t kThreadJoined = 12;
constexpr uint32_t kFlagDaemon = 1;
constexpr uint32_t kAliveMask = 12;      // started | died
constexpr uint32_t kAlive = 4;           // started, not died

void storeContext(ObjectRef threadObject, ThreadContext* t) {
  const uint64_t v = reinterpret_cast<uint64_t>(t);
  *kelvraGC_objectWordAddress(threadObject, kThreadInternal) = uint32_t(v);
  *kelvraGC_objectWordAddress(threadObject, kThreadInternal + 1) = uint32_t(v >> 32);
}

// Clears the binding of a context to its Thread object and renames its OS thread.
void unbindContext(ThreadContext* c, ThreadContext* old) {
  const ObjectRef obj = old->threadObject;
  if (old->threadObjectRoot != 0) kelvraInterpreter_releaseRootIfHeap(c, old->threadObjectRoot, obj);
  old->threadObjectRoot = 0;
  old->threadObject = 0;
  kelvraThreads_setNativeName(c, old);
}

ObjectRef joinedThreads(ThreadContext* c, ObjectRef threadObject) {
  const ObjectRef joined = ObjectRef(kelvraGC_getObjectWord(threadObject, kThreadJoined));
  if (joined == 0) kelvra_throwInternalErrcmsg(c, "Thread.joined_threads is null");
  return joined;
}

}  // namespace

ThreadContext* kelvraThreads_contextOfThreadObject(ObjectRef threadObject) {
  if (threadObject == 0) return nullptr;
  const uint64_t lo = kelvraGC_getObjectWord(threadObject, kThreadInternal);
  const uint64_t hi = kelvraGC_getObjectWord(threadObject, kThreadInternal + 1);
  return reinterpret_cast<ThreadContext*>(lo | (hi << 32));
}

int32_t kelvraThreads_bindThreadObject(ThreadContext* c, ObjectRef obj, ThreadContext* t) {
  kelvraGC_saveLocal(c, obj);
  ThreadContext* old = kelvraThreads_contextOfThreadObject(obj);
  if (old != nullptr && old->threadObject == obj) unbindContext(c, old);
  // A context takes one Thread object at a time: the one it had before loses its binding, so that
  // it neither keeps a stale context nor a root of its own.
  if (t != nullptr && t->threadObject != 0 && t->threadObject != obj) {
    const ObjectRef previous = t->threadObject;
    if (kelvraThreads_contextOfThreadObject(previous) == t) storeContext(previous, nullptr);
    if (t->threadObjectRoot != 0) kelvraInterpreter_releaseRootIfHeap(c, t->threadObjectRoot, previous);
    t->threadObjectRoot = 0;
    t->threadObject = 0;
  }
  storeContext(obj, t);
  if (t != nullptr) {
    const ObjectRef root = kelvraInterpreter_addToRootsIfHeap(c, obj);
    if (root == 0) {
      storeContext(obj, nullptr);
      kelvraGC_releaseLocal(c);
      return 0;
    }
    t->threadObjectRoot = root;
    t->threadObject = obj;
    kelvraThreads_setNativeName(c, t);
  }
  kelvraGC_releaseLocal(c);
  return 1;
}

ThreadContext* kelvraThreads_lockThreadContext(ThreadContext* c, ObjectRef obj) {
  if (obj == 0) return nullptr;
  ThreadContext* t = kelvraThreads_contextOfThreadObject(obj);
  if (t == nullptr) return nullptr;
  const ObjectRef joined = joinedThreads(c, obj);
  kelvraInterpreter_enterMonitor(c, joined);
  if ((kelvraGC_getObjectWord(obj, kThreadFlags) & kAliveMask) != kAlive) {
    kelvraInterpreter_exitMonitor(c, joined);
    return nullptr;
  }
  return t;
}

void kelvraThreads_unlockThreadContext(ThreadContext* c, ObjectRef obj) {
  kelvraInterpreter_exitMonitor(c, joinedThreads(c, obj));
}

int32_t kelvraThreads_isDaemon(ThreadContext* t) {
  return t->threadObject != 0 && (kelvraGC_getObjectWord(t->threadObject, kThreadFlags) & kFlagDaemon) != 0;
}

int32_t kelvraThreads_initJavaThread(ThreadContext* c, ThreadContext* t, int32_t daemon) {
  const ObjectRef savedArea = c->allocationArea;
  c->allocationArea = 0;
  int32_t ok = kelvraGC_initThread(c, t, t->valueStackCapacity + 32);
  c->allocationArea = savedArea;
  if (!ok) return VM_ERR_OUT_OF_MEMORY;
  if (daemon < 0) return VM_OK;
  return kelvraThreads_createThreadObject(c, t, daemon);
}
