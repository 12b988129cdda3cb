// The natives of java/lang/Object: the class word, the identity hash, clone, and the monitor's wait
// and notify; and Thread.sleep, which is a wait on a monitor of its own.
// Direct natives: called by the shared stack adapter inside the VM; Java exceptions leave them by
// non-local jump, so no object with a non-trivial destructor lives in these frames.
#include <array>
#include <cstdint>
#include <utility>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_nativeentry.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_vm.h"

namespace {

// Instance words of java/lang/Thread read here (checked against the class library at build time).
enum ThreadWord : int32_t {
#define KELVRA_WK_FIELD(classId, id, name, desc, word) WORD_##id = word,
#include "kelvra_wellknown.def"
};

constexpr int32_t FIRST_INSTANCE_WORD = 3;
constexpr int32_t SMALL_OBJECT_WORDS = 32;   // the reference map of a class covers words 0-31

inline uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline uint32_t areaSlotOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_MONITOR_WORD] & 0xFFu; }

// ---- clone of plain objects --------------------------------------------------------------------

// Copies instance words 3 .. N-1 of an object of N words (at most 32) that lies in the heap, with
// the class's reference map deciding which words pass the write barrier.
template <int32_t N>
void copySmallObject(ThreadContext* ctx, ObjectRef destination, ObjectRef source, uint32_t refs) {
  if ((refs >> FIRST_INSTANCE_WORD) == 0) {
    for (int32_t k = FIRST_INSTANCE_WORD; k < N; k++)
      *kelvraGC_objectWordAddress(destination, k) = *kelvraGC_objectWordAddress(source, k);
    return;
  }
  GcRecord* gc = ctx->gcRecord;
  for (int32_t k = FIRST_INSTANCE_WORD; k < N; k++) {
    const uint32_t value = *kelvraGC_objectWordAddress(source, k);
    if (((refs >> k) & 1u) != 0 && value != 0) kelvraGC_shade(gc, ObjectRef(value));
    *kelvraGC_objectWordAddress(destination, k) = value;
  }
}

using SmallCopy = void (*)(ThreadContext*, ObjectRef, ObjectRef, uint32_t);

template <size_t... I>
constexpr auto smallCopyTable(std::index_sequence<I...>) {
  return std::array<SmallCopy, sizeof...(I)>{&copySmallObject<int32_t(I)>...};
}
// One copier per size 0 .. 32 (sizes up to 3 copy nothing).
constexpr auto kSmallCopies = smallCopyTable(std::make_index_sequence<SMALL_OBJECT_WORDS + 1>());

// Larger objects and objects outside the heap: word by word, with the assignment rules of memory
// areas for every reference and a sync-point poll between words.
void copyObjectWords(ThreadContext* ctx, ObjectRef destination, ObjectRef source, int32_t words) {
  GcRecord* gc = ctx->gcRecord;
  for (int32_t k = FIRST_INSTANCE_WORD; k < words; k++) {
    kelvraGC_pollSyncPoint(ctx);
    const ObjectWordLocation at = kelvraGC_locateObjectWord(source, k);
    if ((*kelvraGC_bitmap(gc, at.block) & (1u << at.word)) != 0) {
      const ObjectRef value = kelvraGC_words(at.block)[at.word];
      if (!kelvraInterpreter_checkAssignment(ctx, destination, value)) kelvra_throwIllAssgmtErr(ctx);
      kelvraGC_setObjectRefWord(ctx, destination, k, value);
    } else {
      kelvraClasses_copyFieldWord(ctx, destination, source, k);
    }
  }
}

ObjectRef cloneArray(ThreadContext* ctx, ObjectRef array, ObjectRef cls) {
  const int32_t length = kelvraGC_arrayLength(array);
  const ObjectRef copy = kelvraInterpreter_allocSimpleArray(ctx, length, cls);
  kelvraGC_saveLocal(ctx, copy);
  kelvra_copyArray(ctx, array, 0, copy, 0, length, cls);
  kelvraGC_releaseLocal(ctx);
  return copy;
}

ObjectRef cloneObject(ThreadContext* ctx, ObjectRef object, ObjectRef cls) {
  VmRecord* vm = ctx->vm;
  if (!kelvraClasses_compatibleClassInterface(ctx, cls, vm->wkClass_java_lang_Cloneable))
    kelvra_throw_class(ctx, vm->wkClass_java_lang_CloneNotSupportedException,
                       kelvraMisc_createJavaString(ctx, "%C", cls));  // the refused class's name
  const ObjectRef copy = kelvra_allocJavaObjectOrThrow(ctx, cls);
  kelvraGC_saveLocal(ctx, copy);
  const int32_t words = int32_t(word(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
  if (words <= SMALL_OBJECT_WORDS && areaSlotOf(object) == 0 && areaSlotOf(copy) == 0) {
    kSmallCopies[size_t(words)](ctx, copy, object, word(cls, CLASS_REFS));
  } else {
    copyObjectWords(ctx, copy, object, words);
  }
  kelvraGC_releaseLocal(ctx);
  return copy;
}

// ---- wait --------------------------------------------------------------------------------------

// The text of Java's own wait(long) and sleep(long) for a negative timeout.
[[noreturn]] void throwNegativeTimeout(ThreadContext* ctx) {
  kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "timeout value is negative"));
}

[[noreturn]] void throwDeadlock(ThreadContext* ctx, ObjectRef monitor) {
  VmRecord* vm = ctx->vm;
  const ObjectRef name = ctx->threadObject != 0 ? ObjectRef(word(ctx->threadObject, WORD_Thread_name)) : 0;
  const uint32_t thread = uint32_t(reinterpret_cast<uintptr_t>(ctx));
  ObjectRef message;
  if (classOf(monitor) == vm->wkClass_java_lang_String) {
    message = kelvraMisc_createJavaString(ctx, "Thread 0x%x ('%J') would have deadlocked. (Monitor:'%J')", thread,
                                          name, monitor);
  } else {
    ObjectRef holder;
    int32_t index;
    kelvraClasses_getClassName(classOf(monitor), &holder, &index);
    message = kelvraMisc_createJavaString(
        ctx, "Thread 0x%x ('%J') would have deadlocked. (Class of monitor-object:'%U')", thread, name, holder, index);
  }
  kelvra_throw_wellknown(ctx, WK_com_vantri_kelvra_lang_DeadLockError, message);
}

}  // namespace

extern "C" {

int64_t Kvl_java_lang_System_nanoTime(ThreadContext* ctx);
uint8_t Kvl_java_lang_Thread_interrupted0(ThreadContext* ctx, ObjectRef self, uint8_t clear);

}  // extern "C"

namespace {

constexpr int64_t NANOS_PER_MILLI = 1000000;

// One timed wait of a sleep on its own monitor, entered here and left again before anything is
// thrown: true while the sleep goes on (the wait timed out or woke early), false once it ended by
// an interrupt, which is thrown after a stop request or an asynchronous interrupt.
bool sleepStep(ThreadContext* ctx, int64_t left) {
  VmRecord* vm = ctx->vm;
  const ObjectRef lock = kelvra_allocJavaObjectOrThrow(ctx, vm->wkClass_java_lang_Object);
  kelvraGC_saveLocal(ctx, lock);
  kelvraMonitor_enterHaltOnError(ctx, lock);
  const int32_t result = kelvraMonitor_wait(ctx, lock, vm->relativeClock, left / NANOS_PER_MILLI,
                                            int32_t(left % NANOS_PER_MILLI), 0);
  kelvraMonitor_exitHaltOnError(ctx, lock);
  kelvraGC_releaseLocal(ctx);
  kelvraExceptions_throwStopRequest(ctx);  // a Throwable Thread.stop left ends the wait
  kelvra_throwPendingAsyncInterrupt(ctx);
  switch (result) {
    case MONITOR_WAIT_INTERRUPTED: return false;
    case MONITOR_WAIT_WOKEN:
    case MONITOR_WAIT_DEADLINE: return true;
    default: kelvra_haltUnhandledCase();
  }
}

}  // namespace

extern "C" int32_t Kvl_java_lang_System_identityHashCode(ThreadContext* ctx, ObjectRef object);

extern "C" {

ObjectRef Kvl_java_lang_Object_getClass(ThreadContext*, ObjectRef self) { return classOf(self); }

// The identity hash, as System.identityHashCode gives it.
int32_t Kvl_java_lang_Object_hashCode(ThreadContext* ctx, ObjectRef self) {
  return Kvl_java_lang_System_identityHashCode(ctx, self);
}

ObjectRef Kvl_java_lang_Object_clone(ThreadContext* ctx, ObjectRef self) {
  kelvraGC_saveLocal(ctx, self);
  const ObjectRef cls = classOf(self);
  const ObjectRef copy = (word(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) != 0 ? cloneArray(ctx, self, cls)
                                                                                     : cloneObject(ctx, self, cls);
  kelvraGC_releaseLocal(ctx);
  return copy;
}

void Kvl_java_lang_Object_notify(ThreadContext* ctx, ObjectRef self) {
  if (kelvraMonitor_notify(ctx, self, 0) == 0) kelvra_throwIllMonitorStateExc(ctx);
}

void Kvl_java_lang_Object_notifyAll(ThreadContext* ctx, ObjectRef self) {
  if (kelvraMonitor_notify(ctx, self, 1) == 0) kelvra_throwIllMonitorStateExc(ctx);
}

// Object.wait(long); wait() and wait(long, int) are Java methods over it. The frame pushed here names
// Object.wait in stack walks and thread dumps while the thread waits; a throw unwinds it with the
// rest of the stack.
void Kvl_java_lang_Object_wait(ThreadContext* ctx, ObjectRef self, int64_t millis) {
  VmRecord* vm = ctx->vm;
  kelvra_createTXRFrame(ctx, -1, vm->wkMethod_Object_wait);
  if (millis < 0) throwNegativeTimeout(ctx);
  kelvra_throwPendingAsyncInterrupt(ctx);
  const int32_t result = kelvraMonitor_wait(ctx, self, vm->relativeClock, millis, 0, 0);
  kelvraExceptions_throwStopRequest(ctx);  // a Throwable Thread.stop left ends the wait
  kelvra_throwPendingAsyncInterrupt(ctx);
  switch (result) {
    case MONITOR_WAIT_INTERRUPTED: kelvra_throwInterruptedExc(ctx);
    case MONITOR_WAIT_WOKEN:
    case MONITOR_WAIT_NOTIFIED: kelvra_removeTXRFrame(ctx); return;
    case MONITOR_WAIT_NOT_OWNER: kelvra_throwIllMonitorStateExc(ctx);
    case MONITOR_WAIT_DEADLOCK: throwDeadlock(ctx, self);
    case MONITOR_WAIT_DEADLINE:
      kelvra_halt("INTERNAL ERROR: ", "object.wait cannot miss an absolute time deadline");
    default: kelvra_haltUnhandledCase();
  }
}

// Thread.sleep(long): timed waits on a monitor of its own, which no notify reaches, until the
// time has passed on the monotonic clock; 0 only yields. The frame names Thread.sleep in stack
// walks; an interrupt, pending or arriving, ends the sleep with "sleep interrupted".
void Kvl_java_lang_Thread_sleep(ThreadContext* ctx, int64_t millis) {
  VmRecord* vm = ctx->vm;
  kelvra_createTXRFrame(ctx, -1, vm->wkMethod_Thread_sleep);
  if (millis < 0) throwNegativeTimeout(ctx);
  kelvra_throwPendingAsyncInterrupt(ctx);
  bool asleep = Kvl_java_lang_Thread_interrupted0(ctx, ctx->threadObject, 1) == 0;
  if (asleep && millis == 0) kelvraScheduler_yield(ctx);
  const int64_t start = Kvl_java_lang_System_nanoTime(ctx);
  const int64_t span = millis > (INT64_MAX - start) / NANOS_PER_MILLI ? INT64_MAX - start : millis * NANOS_PER_MILLI;
  const int64_t deadline = start + span;
  while (asleep) {
    const int64_t left = deadline - Kvl_java_lang_System_nanoTime(ctx);
    if (left <= 0) break;
    asleep = sleepStep(ctx, left);
  }
  if (!asleep)
    kelvra_throw_wellknown(ctx, WK_java_lang_InterruptedException,
                           kelvraMisc_createJavaString(ctx, "sleep interrupted"));
  kelvra_removeTXRFrame(ctx);
}

}  // extern "C"
