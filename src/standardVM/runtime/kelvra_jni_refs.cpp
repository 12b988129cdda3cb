// JNI references: handles, local references on the thread's stacks and local frames, the global
// reference table, weak global references, and the JNI functions over them.
#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Keeps JNI references and implements the JNI functions that create, delete and compare them. A
// local reference is a slot on two parallel stacks, with a use count in valueStack and the object
// in refTags; a slot with both zero starts a local frame. Global and weak global references share
// one growable array, searched and changed under globalRefsMonitor. The JNI functions enter the
// VM, convert handles, do the work mostly through kelvraJNIutil functions, and leave the VM before
// returning.
constexpr int32_t GLOBAL_REFS_INITIAL = 1024;
constexpr int32_t LOCAL_COUNT_MAX = 2147483647;

inline ObjectRef wellKnown(ThreadContext* env, int32_t id) { return kelvraJNI_services.wellKnown(env, id); }
inline ObjectRef pending(ThreadContext* env) { return kelvraJNI_services.getPending(env); }
inline ObjectRef classOf(ObjectRef r) { return kelvraGC_getObjectWord(r, 1); }
inline bool isWeakGlobalRef(ThreadContext* env, ObjectRef r) {
  return r != 0 && classOf(r) == wellKnown(env, JNI_WK_WEAK_GLOBAL_REF_CLASS);
}
// Stores a reference into a tag slot through the write barrier.
inline void storeTag(ThreadContext* env, int32_t i, ObjectRef r) {
  kelvraGC_shade(env->gcRecord, r);
  env->refTags[i] = r;
}
// Pushes a reference slot (value and tag).
inline void pushRef(ThreadContext* env, ObjectRef r) {
  env->valueStack[env->stackTop] = static_cast<int32_t>(r);
  storeTag(env, env->stackTop, r);
  env->stackTop++;
}
// Cuts both stacks back to `base`, clearing the tags of the dropped slots.
inline void cutTo(ThreadContext* env, int32_t base) {
  while (env->stackTop > base) {
    env->stackTop--;
    env->refTags[env->stackTop] = 0;
  }
}
// Replaces the pending exception by a new exception of a well-known class without message.
void replacePending(ThreadContext* env, int32_t classId) {
  kelvraJNI_services.setPending(env, 0);
  kelvraJNIutil_ThrowNew(env, wellKnown(env, classId), 0);
}

// The monitor guarding the global-reference table; made on first use when the bring-up has not
// made it. 0 when it cannot be allocated.
ObjectRef globalRefsMonitor(ThreadContext* env) {
  VmRecord* vm = env->vm;
  if (vm->globalRefsMonitor == 0) {
    ObjectRef m = kelvraMonitor_allocMonitorObject(env);
    // Tested again because a monitor may have been stored during the allocation; that one is kept
    // and the new one dropped.
    if (vm->globalRefsMonitor == 0) vm->globalRefsMonitor = m;
  }
  return vm->globalRefsMonitor;
}

// A new rooted reference array of n entries: the array, its root holder in *holder; 0 when either
// allocation fails.
ObjectRef newRootedArray(ThreadContext* env, int32_t n, ObjectRef* holder) {
  ObjectRef a = kelvraGC_allocRefArray(env, n);
  if (a == 0) return 0;
  // Nothing else refers to the array until its root holder exists, and making the holder
  // allocates.
  kelvraGC_saveLocal(env, a);
  *holder = kelvraGC_addToRoots(env, a);
  kelvraGC_releaseLocal(env);
  return *holder != 0 ? a : 0;
}

}  // namespace

// ---- handles ----------------------------------------------------------------------------------------

ObjectRef kelvraJNI_handleToRef(ThreadContext* env, const void* handle) {
  // Only weak global handles are resolved; functions that act on the weak reference itself call
  // kelvraJNIutil_HandleToIndex instead.
  ObjectRef r = kelvraJNIutil_HandleToIndex(handle);
  return isWeakGlobalRef(env, r) ? kelvraJNIutil_GetWeakReferent(env, r) : r;
}

// Calls Reference.get with the weak object as its argument and reads the referent from the slot
// where that argument stood. Gives 0 for a pending exception or a cleared referent. The result has
// no stack slot after cutTo, so the caller must protect it.
ObjectRef kelvraJNIutil_GetWeakReferent(ThreadContext* env, ObjectRef weak) {
  if (pending(env) != 0) return 0;
  const int32_t base = env->stackTop;
  pushRef(env, weak);
  kelvraJNI_services.call(env, wellKnown(env, JNI_WK_REFERENCE_GET));
  ObjectRef result = 0;
  if (pending(env) == 0 && env->stackTop == base + 1) result = static_cast<ObjectRef>(env->valueStack[base]);
  cutTo(env, base);
  return result;
}

// ---- local references -----------------------------------------------------------------------------

int32_t kelvraJNIutil_FrameBase(ThreadContext* env) {
  // The result is the first slot above the frame's header, the lower limit for local references.
  // An interpreter frame's header size depends on its method; other frames use TXR_FRAME_SLOTS.
  const int32_t f = env->frameIndex;
  if (f == KELVRA_NO_FRAME) return 0;
  if ((static_cast<uint32_t>(env->valueStack[f + FRAME_CALLER_FRAME]) & FRAME_LINK_INTERPRETER) == 0) {
    return f + TXR_FRAME_SLOTS;
  }
  return f + kelvraInterpreter_frameHeaderSize(env->refTags[f + FRAME_METHOD]);
}

// Searches the innermost local frame from the top down and gives the slot index or -1. A reference
// made before JNI_PushLocalFrame is therefore not found after it, and creating it again takes a
// new slot in the new frame.
int32_t kelvraJNIutil_FindLocalRef(ThreadContext* env, ObjectRef r) {
  int32_t i = env->stackTop;
  const int32_t b = kelvraJNIutil_FrameBase(env);
  int32_t found = -1;
  kelvraGC_saveLocal(env, r);
  while (i > b) {
    kelvraGC_pollSyncPoint(env);
    i--;
    const ObjectRef t = env->refTags[i];
    if (t == 0) break;   // a local-frame boundary, or a slot without a reference
    if (t == r) {
      found = i;
      break;
    }
  }
  kelvraGC_releaseLocal(env);
  return found;
}

namespace {
// With counting, an object already referenced in the innermost local frame has its count raised:
// two JNI_NewLocalRef calls leave one slot with count 2, which two deletions free. Without
// counting, or at LOCAL_COUNT_MAX, a new slot starts at 1. A full stack leaves StackOverflowError
// pending and gives 0.
ObjectRef createLocalRef(ThreadContext* env, ObjectRef r, bool counting) {
  if (r == 0) return 0;
  if (counting) {
    const int32_t i = kelvraJNIutil_FindLocalRef(env, r);
    if (i >= 0 && env->valueStack[i] < LOCAL_COUNT_MAX) {
      env->valueStack[i]++;
      storeTag(env, i, r);
      return r;
    }
  }
  if (env->stackTop >= env->valueStackCapacity) {
    replacePending(env, JNI_WK_STACK_OVERFLOW_ERROR);
    return 0;
  }
  env->valueStack[env->stackTop] = 1;
  storeTag(env, env->stackTop, r);
  env->stackTop++;
  return r;
}
}  // namespace

ObjectRef kelvraJNIutil_CreateLocalRef(ThreadContext* env, ObjectRef r) { return createLocalRef(env, r, true); }
ObjectRef kelvraJNIutil_CreateLocalRefNonCounting(ThreadContext* env, ObjectRef r) {
  return createLocalRef(env, r, false);
}

void kelvraJNIutil_DeleteLocalRef(ThreadContext* env, ObjectRef r) {
  if (r == 0) return;
  const int32_t i = kelvraJNIutil_FindLocalRef(env, r);
  if (i < 0) return;
  env->valueStack[i]--;
  storeTag(env, i, r);
  if (env->valueStack[i] > 0) return;
  // The slot is free: the topmost slot moves into it.
  const int32_t top = env->stackTop - 1;
  // The search crossed no boundary, so the moved slot stays in its local frame. With slots 10 to
  // 13 in use and 11 freed, slot 13 moves to 11 and stackTop drops from 14 to 13.
  env->valueStack[i] = env->valueStack[top];
  storeTag(env, i, env->refTags[top]);
  env->stackTop = top;
  env->refTags[top] = 0;
  kelvraGC_pollSyncPoint(env);
}

// ---- global references ------------------------------------------------------------------------------

ObjectRef kelvraJNIutil_NewGlobalRef(ThreadContext* env, ObjectRef r) {
  if (r == 0) return 0;
  VmRecord* vm = env->vm;
  kelvraGC_saveLocal(env, r);
  // The monitor is obtained before the table is made, so a non-null globalRefArray implies that
  // the monitor exists.
  const ObjectRef monitor = globalRefsMonitor(env);
  if (monitor == 0) {
    kelvraGC_releaseLocal(env);
    return 0;
  }
  kelvraMonitor_enterHaltOnError(env, monitor);
  const ObjectRef area = env->allocationArea;
  env->allocationArea = 0;   // the table lives in the heap, whatever the current memory area
  ObjectRef result = 0;
  ObjectRef holder = 0;
  if (vm->globalRefArray == 0) {
    ObjectRef a = newRootedArray(env, GLOBAL_REFS_INITIAL, &holder);
    if (a != 0) {
      vm->globalRefArray = a;
      vm->globalRefRootHolder = holder;
    }
  }
  // A full table doubles, first from 1024 to 2048 entries. If that fails, the old table stays, the
  // test below finds no room and the result is 0.
  if (vm->globalRefArray != 0 && vm->globalRefCount == kelvraGC_arrayLength(vm->globalRefArray)) {
    const int32_t count = vm->globalRefCount;
    ObjectRef b = newRootedArray(env, 2 * count, &holder);
    if (b != 0) {
      const ObjectRef old = vm->globalRefArray;
      for (int32_t i = 0; i < count; i++) {
        kelvraGC_pollSyncPoint(env);
        kelvraGC_SetRefArray(env, b, i, kelvraGC_GetRefArray(old, i));
      }
      // The old array must stay rooted until here because the copy loop polls sync points.
      kelvraGC_removeFromRoots(env, vm->globalRefRootHolder);
      vm->globalRefArray = b;
      vm->globalRefRootHolder = holder;
    }
  }
  if (vm->globalRefArray != 0 && vm->globalRefCount < kelvraGC_arrayLength(vm->globalRefArray)) {
    // Duplicates are not looked for, so an object added twice takes two entries and needs two
    // deletions.
    kelvraGC_SetRefArray(env, vm->globalRefArray, vm->globalRefCount, r);
    vm->globalRefCount++;
    result = r;
  }
  env->allocationArea = area;
  kelvraMonitor_exitHaltOnError(env, monitor);
  kelvraGC_releaseLocal(env);
  return result;
}

// Callers hold globalRefsMonitor, because the table must not change while the loop polls sync
// points.
int32_t kelvraJNIutil_FindGlobalRef(ThreadContext* env, ObjectRef r) {
  const VmRecord* vm = env->vm;
  for (int32_t i = vm->globalRefCount - 1; i >= 0; i--) {
    kelvraGC_pollSyncPoint(env);
    if (kelvraGC_GetRefArray(vm->globalRefArray, i) == r) return i;
  }
  return -1;
}

void kelvraJNIutil_DeleteGlobalRef(ThreadContext* env, ObjectRef r) {
  VmRecord* vm = env->vm;
  if (r == 0 || vm->globalRefArray == 0) return;   // no table: nothing to remove
  kelvraGC_saveLocal(env, r);
  const ObjectRef monitor = vm->globalRefsMonitor;
  kelvraMonitor_enterHaltOnError(env, monitor);
  const int32_t p = kelvraJNIutil_FindGlobalRef(env, r);
  if (p >= 0) {
    const int32_t last = vm->globalRefCount - 1;
    // The last entry fills the gap, so entries stay dense but not in order: deleting entry 1 of 5
    // moves entry 4 there and leaves 4. Clearing the end drops the table's hold on that object.
    if (p < last) kelvraGC_SetRefArray(env, vm->globalRefArray, p, kelvraGC_GetRefArray(vm->globalRefArray, last));
    kelvraGC_SetRefArray(env, vm->globalRefArray, last, 0);
    vm->globalRefCount = last;
  }
  kelvraMonitor_exitHaltOnError(env, monitor);
  kelvraGC_releaseLocal(env);
}

// The answer follows the object, not the origin of the handle: an object in the table is global
// even if it also has a local slot, and one found nowhere here is reported as local.
int32_t kelvraJNIutil_GetObjectRefType(ThreadContext* env, ObjectRef r) {
  if (r == 0) return JNIInvalidRefType;
  if (isWeakGlobalRef(env, r)) return JNIWeakGlobalRefType;
  VmRecord* vm = env->vm;
  int32_t found = -1;
  if (vm->globalRefArray != 0) {
    kelvraGC_saveLocal(env, r);
    kelvraMonitor_enterHaltOnError(env, vm->globalRefsMonitor);
    found = kelvraJNIutil_FindGlobalRef(env, r);
    kelvraMonitor_exitHaltOnError(env, vm->globalRefsMonitor);
    kelvraGC_releaseLocal(env);
  }
  return found >= 0 ? JNIGlobalRefType : JNILocalRefType;
}

// ---- JNI functions ------------------------------------------------------------------------------------

jobject JNI_NewLocalRef(JNIEnv* e, jobject obj) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  ObjectRef r = kelvraJNIutil_CreateLocalRef(env, kelvraJNI_handleToRef(env, obj));
  kelvraJNI_leaveVM(env);
  return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r));
}

void JNI_DeleteLocalRef(JNIEnv* e, jobject obj) {
  if (obj == nullptr) return;
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNIutil_DeleteLocalRef(env, kelvraJNIutil_HandleToIndex(obj));
  kelvraJNI_leaveVM(env);
}

jint JNI_EnsureLocalCapacity(JNIEnv* e, jint capacity) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  jint result = 0;
  // Room is checked but not reserved. With stackTop 100 and valueStackCapacity 128, a capacity of
  // 27 passes and 28 fails; the 64-bit sum cannot overflow.
  if (int64_t(env->stackTop) + capacity >= env->valueStackCapacity) {
    kelvraJNIutil_ThrowNew(env, wellKnown(env, JNI_WK_OUT_OF_MEMORY_ERROR), 0);
    result = -1;
  }
  kelvraJNI_leaveVM(env);
  return result;
}

jint JNI_PushLocalFrame(JNIEnv* e, jint capacity) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  jint result = 0;
  // The extra 1 is for the boundary slot: with stackTop 100 and valueStackCapacity 128, 26 passes
  // and 27 fails.
  if (int64_t(capacity) + env->stackTop + 1 < env->valueStackCapacity) {
    env->valueStack[env->stackTop] = 0;   // the boundary: count 0, tag 0
    env->refTags[env->stackTop] = 0;
    env->stackTop++;
  } else {
    replacePending(env, JNI_WK_OUT_OF_MEMORY_ERROR);
    result = -1;
  }
  kelvraJNI_leaveVM(env);
  return result;
}

// The result is resolved before the slots go and gets its local reference in the outer frame
// afterwards. From counts 1, 0, 1, 1 the upper three slots are popped; if the result is the object
// left, its count becomes 2.
jobject JNI_PopLocalFrame(JNIEnv* e, jobject result) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  ObjectRef r = kelvraJNI_handleToRef(env, result);
  // Pops up to and including the innermost boundary, never below the current frame's first local.
  const int32_t b = kelvraJNIutil_FrameBase(env);
  while (env->stackTop > b) {
    if (KELVRA_UNLIKELY(env->state != 0)) {
      // The slot that held the result may already be popped, so the sync point needs it saved.
      kelvraGC_saveLocal(env, r);
      kelvraScheduler_syncPointFull(env);
      kelvraGC_releaseLocal(env);
    }
    env->stackTop--;
    const int32_t count = env->valueStack[env->stackTop];
    env->refTags[env->stackTop] = 0;
    if (count == 0) break;
  }
  r = kelvraJNIutil_CreateLocalRef(env, r);
  kelvraJNI_leaveVM(env);
  return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r));
}

jobject JNI_NewGlobalRef(JNIEnv* e, jobject obj) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  ObjectRef r = kelvraJNIutil_NewGlobalRef(env, kelvraJNI_handleToRef(env, obj));
  kelvraJNI_leaveVM(env);
  return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r));
}

void JNI_DeleteGlobalRef(JNIEnv* e, jobject globalRef) {
  if (globalRef == nullptr) return;
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNIutil_DeleteGlobalRef(env, kelvraJNIutil_HandleToIndex(globalRef));
  kelvraJNI_leaveVM(env);
}

// Creates a weak object for the referent and enters that object in the global table. The table
// thus keeps the weak object alive, not the referent, and the returned handle denotes the weak
// object.
jweak JNI_NewWeakGlobalRef(JNIEnv* e, jobject obj) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  const ObjectRef r = kelvraJNI_handleToRef(env, obj);
  ObjectRef result = 0;
  kelvraGC_saveLocal(env, r);
  if (pending(env) == 0 && r != 0) {
    const int32_t base = env->stackTop;
    pushRef(env, r);
    if (kelvraJNI_services.callMethod(env, wellKnown(env, JNI_WK_WEAK_GLOBAL_REF_CREATE)) == 0 &&
        env->stackTop == base + 1) {
      const ObjectRef w = static_cast<ObjectRef>(env->valueStack[base]);
      // w stays protected by its result slot while the table takes it.
      if (kelvraJNIutil_NewGlobalRef(env, w) == 0) {
        kelvraJNIutil_ThrowNew(env, wellKnown(env, JNI_WK_OUT_OF_MEMORY_ERROR), 0);
      } else {
        result = w;
      }
    }
    cutTo(env, base);
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return static_cast<jweak>(kelvraJNIutil_IndexToHandle(result));
}

// The handle is passed on unresolved, because the table entry is the weak object, not its
// referent.
void JNI_DeleteWeakGlobalRef(JNIEnv* e, jweak weak) {
  if (weak == nullptr) return;
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNIutil_DeleteGlobalRef(env, kelvraJNIutil_HandleToIndex(weak));
  kelvraJNI_leaveVM(env);
}

jboolean JNI_IsSameObject(JNIEnv* e, jobject a, jobject b) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  const ObjectRef ra = kelvraJNI_handleToRef(env, a);
  // Resolving the second handle may call Reference.get, so the first object is saved meanwhile.
  kelvraGC_saveLocal(env, ra);
  const ObjectRef rb = kelvraJNI_handleToRef(env, b);
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return ra == rb ? JNI_TRUE : JNI_FALSE;
}

jobjectRefType JNI_GetObjectRefType(JNIEnv* e, jobject obj) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  // The handle stays unresolved; otherwise a weak global reference would be classified by its
  // referent.
  const int32_t kind = kelvraJNIutil_GetObjectRefType(env, kelvraJNIutil_HandleToIndex(obj));
  kelvraJNI_leaveVM(env);
  return static_cast<jobjectRefType>(kind);
}
