// Services shared by the natives of the real-time classes (see kelvra_realtime.h).
#include "kelvra_realtime.h"

#include <pthread.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Written once by whichever thread looks the fields up first (both write the same values).
RealtimeTimeWords g_timeWords{0, 0};

// Turns the byte offset in the field record into a word index, so offset 12 becomes 3. The field
// is read without a further check, which relies on kelvraExceptions_throwCode not returning.
int32_t fieldWordOf(ThreadContext* ctx, ObjectRef cls, const char* name, const char* descriptor) {
  ObjectRef field = 0;
  const VmErrorCode e = kelvraClasses_findFieldByCName(ctx, cls, name, descriptor, &field);
  if (e != VM_OK) kelvraExceptions_throwCode(ctx, e);
  return int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE) >> 2);
}

}  // namespace

RealtimeTimeWords kelvraRealtime_timeWords(ThreadContext* ctx) {
  RealtimeTimeWords w{__atomic_load_n(&g_timeWords.milli, __ATOMIC_ACQUIRE),
                      __atomic_load_n(&g_timeWords.nano, __ATOMIC_ACQUIRE)};
  // Zero means not looked up yet. Both halves are tested because they are published by separate
  // stores; a thread that sees only one of them repeats the lookup and arrives at the same values.
  if (w.milli != 0 && w.nano != 0) return w;
  ObjectRef cls = 0;
  const VmErrorCode e = kelvraClasses_findBootClass(ctx, "javax/realtime/HighResolutionTime", &cls);
  if (e != VM_OK) kelvraExceptions_throwCode(ctx, e);
  // Keeps the class on the tag stack during the two field lookups.
  kelvraGC_saveLocal(ctx, cls);
  w.milli = fieldWordOf(ctx, cls, "milli", "J");
  w.nano = fieldWordOf(ctx, cls, "nano", "I");
  kelvraGC_releaseLocal(ctx);
  __atomic_store_n(&g_timeWords.milli, w.milli, __ATOMIC_RELEASE);
  __atomic_store_n(&g_timeWords.nano, w.nano, __ATOMIC_RELEASE);
  return w;
}

void kelvraRealtime_storeTime(ThreadContext* ctx, ObjectRef time, int64_t ms, int32_t ns) {
  if (time == 0) kelvra_throwNullPtrExccmsg(ctx, "time is null");
  const RealtimeTimeWords w = kelvraRealtime_timeWords(ctx);
  uint32_t* pair = kelvraInterpreter_longFieldAddress(time, w.milli);
  // Stored low word first: 0x100000002 puts 2 in pair[0] and 1 in pair[1]. Going through an
  // unsigned value keeps the bits of negative times, so -1 fills both words with ones.
  const uint64_t bits = uint64_t(ms);
  pair[0] = uint32_t(bits);
  pair[1] = uint32_t(bits >> 32);
  *kelvraGC_objectWordAddress(time, w.nano) = uint32_t(ns);
}

int32_t kelvraRealtime_clockId(ThreadContext* ctx, ObjectRef clock) {
  if (clock == 0) kelvra_throwNullPtrExccmsg(ctx, "clock is null");
  const int32_t id = int32_t(kelvraGC_getObjectWord(clock, ctx->vm->clockIdWord));
  if (id == KELVRA_INVALID_CLOCK_ID) kelvra_throwIllArgExccmsg(ctx, "invalid clock id");
  return id;
}

int32_t kelvraRealtime_readClock(ThreadContext* ctx, int32_t clockId, int32_t resolution, int64_t* ms, int32_t* ns) {
  int64_t m = 0;
  int32_t n = 0;
  // The clock is read outside the VM into plain locals, so no heap object is touched until the
  // thread is back in, and the caller's outputs stay as they were on failure.
  kelvraScheduler_leaveVm(ctx);
  const int32_t ok = resolution ? kelvraOS_clockGetResolution(clockId, &m, &n) : kelvraOS_clockGetTime(clockId, &m, &n);
  kelvraScheduler_enterVm(ctx);
  if (!ok) return 0;
  // Only a time is shifted, not a resolution: a monotonic 5000 ms with an offset of 1000000 ms
  // reads as 1005000.
  if (!resolution && clockId == KELVRA_REALTIME_CLOCK_ID) m += ctx->vm->wallMinusMonotonicMs;
  *ms = m;
  *ns = n;
  return 1;
}

namespace {

// Whether ref lies in the used part of a memory area's backing stretch.
bool inAreaObjects(const GcRecord* gc, uint32_t ref) {
  // Slot 0 is not looked at, and empty slots are passed over.
  for (int32_t i = 1; i < GC_MEMORY_AREA_SLOTS; i++) {
    const ObjectRef area = gc->memoryAreaSlots[i];
    if (area == 0) continue;
    const uint32_t first = kelvraGC_getObjectWord(area, MEMAREA_FIRST_BLOCK);
    const int32_t used = int32_t(kelvraGC_getObjectWord(area, MEMAREA_ALLOCATED_BLOCKS));
    if (first != 0 && used > 0 && ref >= first && ref < first + uint32_t(used)) return true;
  }
  return false;
}

bool inUsedHeap(const GcRecord* gc, uint32_t ref) {
  const uint32_t first = kelvraGC_chunkFirstRef(gc->chunk);
  return ref >= first && ref < first + gc->chunk->usedBlocks;
}

// The wait on o would never end: DeadLockError naming the thread and the monitor (its text when
// it is a string, else its class).
[[noreturn]] void throwWouldDeadlock(ThreadContext* ctx, ObjectRef o) {
  VmRecord* vm = ctx->vm;
  const uint32_t thread = uint32_t(reinterpret_cast<uintptr_t>(ctx));
  const ObjectRef name = ctx->threadObject != 0 ? kelvraGC_getObjectWord(ctx->threadObject, KELVRA_THREAD_WORD_NAME) : 0;
  const ObjectRef cls = kelvraGC_getObjectWord(o, 1);
  const ObjectRef message =
      cls == vm->wkClass_java_lang_String
          ? kelvraMisc_createJavaString(ctx, "Thread 0x%x ('%J') would have deadlocked. (Monitor:'%J')", thread, name, o)
          : kelvraMisc_createJavaString(ctx, "Thread 0x%x ('%J') would have deadlocked. (Class of monitor-object:'%C')",
                                        thread, name, cls);
  kelvra_throw_wellknown(ctx, WK_com_vantri_kelvra_lang_DeadLockError, message);
}

}  // namespace

// The number may be anything, so it is checked against the used heap before its block state or
// class word is read, and the class word gets the same treatment before it is followed.
int32_t kelvraRealtime_isObjectReference(ThreadContext* ctx, uint32_t ref) {
  const GcRecord* gc = ctx->gcRecord;
  if (!inUsedHeap(gc, ref)) return 0;
  // An object in a memory area need not begin at a head block, so being in the used part of an
  // area is accepted instead.
  if ((kelvraGC_blockState(gc, ref) & BLOCK_HEAD) == 0 && !inAreaObjects(gc, ref)) return 0;
  const uint32_t cls = kelvraGC_getObjectWord(ref, 1);
  if (!inUsedHeap(gc, cls) || (kelvraGC_blockState(gc, cls) & BLOCK_HEAD) == 0) return 0;
  return kelvraGC_getObjectWord(cls, 1) == ctx->vm->wkClass_java_lang_Class ? 1 : 0;
}

int32_t kelvraRealtime_waitOnClock(ThreadContext* ctx, ObjectRef o, ObjectRef clock, int64_t ms, int32_t ns,
                                   int32_t absolute) {
  if (o == 0) kelvra_throwNullPtrExc(ctx);
  const int32_t id = kelvraRealtime_clockId(ctx, clock);
  // The reverse of the shift in kelvraRealtime_readClock: a wall-clock 1005000 with an offset of
  // 1000000 becomes monotonic 5000. Relative times need no shift.
  if (absolute && id == KELVRA_REALTIME_CLOCK_ID) ms -= ctx->vm->wallMinusMonotonicMs;
  // Checked on both sides of the wait, so an interrupt pending beforehand is thrown without
  // blocking, and one that arrives during the wait takes precedence over the result.
  kelvra_throwPendingAsyncInterrupt(ctx);
  // The monitor object is needed again after the wait, for the deadlock message.
  kelvraGC_saveLocal(ctx, o);
  const int32_t result = kelvraMonitor_wait(ctx, o, id, ms, ns, absolute);
  kelvraGC_releaseLocal(ctx);
  kelvra_throwPendingAsyncInterrupt(ctx);
  // The cases that throw have no break, so the helpers must not return; an interrupted wait would
  // otherwise fall into the result 1.
  switch (result) {
    case MONITOR_WAIT_INTERRUPTED: kelvra_throwInterruptedExc(ctx);
    case MONITOR_WAIT_WOKEN:
    case MONITOR_WAIT_NOTIFIED: return 1;
    case MONITOR_WAIT_NOT_OWNER: kelvra_throwIllMonitorStateExc(ctx);
    case MONITOR_WAIT_DEADLOCK: throwWouldDeadlock(ctx, o);
    case MONITOR_WAIT_DEADLINE: return 0;
    default: kelvra_haltUnhandledCase();
  }
}

// ---- the table of raw-memory mappings ------------------------------------------------------------

namespace {

constexpr int32_t MAX_MAPPINGS = 64;
struct Mapping {
  int64_t address;
  int64_t length;
};
// Written and read outside the VM (JNI-style natives), so under a mutex of its own.
pthread_mutex_t g_mappingLock = PTHREAD_MUTEX_INITIALIZER;
Mapping g_mappings[MAX_MAPPINGS];
// Entries are only appended, and those below the count are valid.
int32_t g_mappingCount = 0;

}  // namespace

int32_t kelvraRealtime_addMapping(int64_t address, int64_t length) {
  // Keeps length - 1 from going negative in kelvraRealtime_mappingCovers.
  if (length <= 0) return 0;
  pthread_mutex_lock(&g_mappingLock);
  const bool room = g_mappingCount < MAX_MAPPINGS;
  if (room) g_mappings[g_mappingCount++] = Mapping{address, length};
  pthread_mutex_unlock(&g_mappingLock);
  return room ? 1 : 0;
}

int32_t kelvraRealtime_mappingCovers(int64_t address, int64_t width) {
  int64_t last;
  // The last byte is computed inclusively, 4 bytes at 100 ending at 103, and a range that would
  // run past the largest address is refused.
  if (width <= 0 || __builtin_add_overflow(address, width - 1, &last)) return 0;
  int32_t covered = 0;
  pthread_mutex_lock(&g_mappingLock);
  for (int32_t i = 0; i < g_mappingCount && !covered; i++) {
    const Mapping& m = g_mappings[i];
    // One mapping must hold the whole range; an access that crosses from one mapping into an
    // adjacent one is not covered.
    covered = address >= m.address && last <= m.address + (m.length - 1) ? 1 : 0;
  }
  pthread_mutex_unlock(&g_mappingLock);
  return covered;
}

ThreadContext* kelvraRealtime_lockThread(ThreadContext* ctx, ObjectRef thread) {
  kelvraGC_saveLocal(ctx, thread);
  ThreadContext* t = kelvraThreads_lockThreadContext(ctx, thread);
  kelvraGC_releaseLocal(ctx);
  return t;
}

int32_t kelvraRealtime_physicalRangeAdmitted(ThreadContext* ctx, int64_t address, int64_t size) {
  const ApplicationConfig& config = ctx->vm->config;
  // If either array is absent the configuration counts as having no ranges, so the loop never
  // reads a null array.
  const int32_t ranges = config.rawMemoryRangeStarts != nullptr && config.rawMemoryRangeLengths != nullptr
                             ? config.rawMemoryRanges : 0;
  // This question must be answered before the size check, which would refuse a size of -1.
  if (address == -1 && size == -1) return ranges > 0 ? 1 : 0;
  int64_t last;
  if (size <= 0 || __builtin_add_overflow(address, size - 1, &last)) return 0;
  for (int32_t i = 0; i < ranges; i++) {
    const int64_t start = config.rawMemoryRangeStarts[i];
    const int64_t length = config.rawMemoryRangeLengths[i];
    int64_t end;
    // A configured range that is empty or overflows is skipped. For start 4096 and length 4096 the
    // end is 8191, so 192 bytes at 8000 are admitted and 193 are not.
    if (length > 0 && !__builtin_add_overflow(start, length - 1, &end) && address >= start && last <= end) return 1;
    kelvraGC_pollSyncPoint(ctx);
  }
  return 0;
}
