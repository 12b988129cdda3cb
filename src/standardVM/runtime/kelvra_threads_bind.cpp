// The binding between a context and its java/lang/Thread object, and the Java state of new
// contexts (collector state, Thread object).
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_threads_internal.h"

namespace {

void storeContext(ObjectRef threadObject, ThreadContext* t) {
  const uint64_t v = reinterpret_cast<uint64_t>(t);
  *kelvraGC_objectWordAddress(threadObject, KELVRA_THREAD_WORD_CONTEXT) = uint32_t(v);
  *kelvraGC_objectWordAddress(threadObject, KELVRA_THREAD_WORD_CONTEXT + 1) = uint32_t(v >> 32);
}

// Clears the binding of a context to its Thread object and renames its OS thread.
void unbindContext(ThreadContext* c, ThreadContext* old) {
  const ObjectRef obj = old->threadObject;
  if (old->threadObjectRoot != 0) kelvraInterpreter_releaseRootIfHeap(c, old->threadObjectRoot, obj);
  old->threadObjectRoot = 0;
  old->threadObject = 0;
  kelvraThreads_setNativeName(c, old);
}

}  // namespace

int32_t kelvraThreads_bindThreadObject(ThreadContext* c, ObjectRef obj, ThreadContext* t) {
  kelvraGC_saveLocal(c, obj);
  ThreadContext* old = kelvraThreads_contextOfThread(obj);
  if (old != nullptr && old->threadObject == obj) unbindContext(c, old);
  // A context takes one Thread object at a time: the one it had before loses its binding, so that
  // it keeps neither a stale context nor a root.
  if (t != nullptr && t->threadObject != 0 && t->threadObject != obj) {
    const ObjectRef previous = t->threadObject;
    if (kelvraThreads_contextOfThread(previous) == t) storeContext(previous, nullptr);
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

int32_t kelvraThreads_initJavaThread(ThreadContext* c, ThreadContext* t, int32_t daemon) {
  const ObjectRef savedArea = c->allocationArea;
  c->allocationArea = 0;
  int32_t ok = kelvraGC_initThread(c, t, t->valueStackCapacity + 32);
  if (!ok) {
    // The tag stack is one run of blocks. Right after a program dropped most of a full heap, the
    // blocks are free only once the running cycle has swept them: one full collection before the
    // start fails.
    kelvraGC_fullCollection(c);
    ok = kelvraGC_initThread(c, t, t->valueStackCapacity + 32);
  }
  c->allocationArea = savedArea;
  if (!ok) return VM_ERR_OUT_OF_MEMORY;
  if (daemon < 0) return VM_OK;
  return kelvraThreads_createThreadObject(c, t, daemon);
}
