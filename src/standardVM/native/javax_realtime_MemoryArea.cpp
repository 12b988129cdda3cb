// The natives of javax/realtime/MemoryArea: the bridge from the Java bookkeeping of heap, immortal
// and scoped memory to the collector's memory-area slots, backing blocks and per-thread scope
// stacks, plus the thread budgets, pending asynchronous interrupts, raw-memory admission and
// monitor ceilings the real-time classes reach through this class.
// Direct natives: called inside the VM by the shared stack adapter; Java exceptions leave them by
// non-local jump, so no object with a non-trivial destructor lives in these frames.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_realtime.h"
#include "kelvra_scope.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t IMMORTAL_SLOT = 1;
constexpr int32_t BLOCK_BYTES = 32;
constexpr int32_t ARRAY_HEAD_ELEMENT_BYTES = 16;
constexpr int32_t ARRAY_WIDTH_BYTES = 32;
constexpr int32_t REFERENCE_BYTES = 4;
constexpr uint32_t SLOT_MASK = 0xFFu;
constexpr uint32_t MONITOR_BITS = 0x01FFFF00u;   // bits 8-24 of header word 2: owner, count, contention
constexpr int32_t CEILING_SHIFT = 25;
constexpr uint32_t CEILING_MASK = 0x7Fu;

static_assert(BLOCK_BYTES == KELVRA_BLOCK_BYTES, "a memory-area block is a heap block");
static_assert(MEMAREA_ALLOCATION_OK == 0 && MEMAREA_TOO_MANY_MEMAREAS == 2 && MEMAREA_OUT_OF_MEMORY == 3,
              "alloc answers the codes of MemoryArea's ALLOC_MEMAREA_* constants");
static_assert(THREAD_SCOPE_STACK == 14 && THREAD_SCOPE_STACK_TOP == 15, "words of java/lang/Thread");
static_assert(MEMAREA_FIRST_BLOCK == 6 && MEMAREA_INDEX == 12 && MEMAREA_BACKING_SIZE == 19,
              "words of javax/realtime/MemoryArea");
// The stacked-area words between the backing counter and the backing size.
constexpr int32_t MEMAREA_GUEST_OFFSET = 17;
constexpr int32_t MEMAREA_CONTAINER_OFFSET = 18;
static_assert(MEMAREA_ALLOCATED_IN_BACKING + 1 == MEMAREA_GUEST_OFFSET &&
                  MEMAREA_CONTAINER_OFFSET + 1 == MEMAREA_BACKING_SIZE,
              "guestOffset and containerOffset lie between the backing counter and the backing size");

inline int32_t& areaWord(ObjectRef area, int32_t n) {
  return *reinterpret_cast<int32_t*>(kelvraGC_objectWordAddress(area, n));
}
inline uint32_t& headerWord2(ObjectRef object) { return kelvraGC_words(object)[OBJ_MONITOR_WORD]; }

[[noreturn]] void throwCeilingsDisabled(ThreadContext* ctx) {
  kelvra_throwErrMsg(ctx, kelvraMisc_CStringToJavaString(ctx, "priority ceiling protocol disabled"));
}

void checkCeilingAllowed(ThreadContext* ctx, int32_t ceiling) {
  if (ctx->vm->config.priorityCeilings == 0 && ceiling != 0) throwCeilingsDisabled(ctx);
}

ThreadContext* lockThread(ThreadContext* ctx, ObjectRef thread) { return kelvraRealtime_lockThread(ctx, thread); }
void releaseThread(ThreadContext* ctx, ObjectRef thread) { kelvraThreads_unlockThreadContext(ctx, thread); }

ObjectRef scopeStackOf(ThreadContext* ctx) {
  return ctx->threadObject != 0 ? ObjectRef(kelvraGC_getObjectWord(ctx->threadObject, THREAD_SCOPE_STACK)) : 0;
}

}  // namespace

extern "C" {

// ---- the area's own storage ----------------------------------------------------------------------

int32_t Kvl_javax_realtime_MemoryArea_alloc(ThreadContext* ctx, ObjectRef self, int32_t blocks) {
  // A negative size would leave a negative block count, the mark of a destroyed area.
  if (blocks < 0) return MEMAREA_OUT_OF_MEMORY;
  kelvraGC_saveLocal(ctx, self);
  const int32_t result = kelvraGC_createMemoryArea(ctx, blocks, self);
  kelvraGC_releaseLocal(ctx);
  return result;
}

void Kvl_javax_realtime_MemoryArea_createStackedMemory(ThreadContext* ctx, ObjectRef self) {
  int32_t first = areaWord(self, MEMAREA_FIRST_BLOCK) + areaWord(self, MEMAREA_GUEST_OFFSET);
  if (areaWord(self, MEMAREA_CONTAINER_OFFSET) != -1) first -= areaWord(self, MEMAREA_BACKING_SIZE);
  kelvraGC_shadeBlock(ctx->gcRecord, ObjectRef(first));
  areaWord(self, MEMAREA_FIRST_BLOCK) = first;
  kelvraGC_saveLocal(ctx, self);
  (void)kelvraGC_registerMemoryArea(ctx, self);   // no slot: the index stays negative
  kelvraGC_releaseLocal(ctx);
}

void Kvl_javax_realtime_MemoryArea_free(ThreadContext* ctx, ObjectRef self) {
  kelvraGC_saveLocal(ctx, self);
  kelvraGC_destroyMemoryArea(ctx, self);
  kelvraGC_releaseLocal(ctx);
}

void Kvl_javax_realtime_MemoryArea_freeStacked(ThreadContext* ctx, ObjectRef self) {
  kelvraGC_saveLocal(ctx, self);
  kelvraGC_unregisterMemoryArea(ctx, self);
  kelvraGC_releaseLocal(ctx);
}

void Kvl_javax_realtime_MemoryArea_clearMemoryArea(ThreadContext* ctx, ObjectRef area) {
  if (area == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_saveLocal(ctx, area);
  kelvraGC_resetMemoryArea(ctx, area);
  kelvraGC_releaseLocal(ctx);
}

ObjectRef Kvl_javax_realtime_MemoryArea_getMemoryAreaFromIndex(ThreadContext* ctx, int32_t i, ObjectRef cls) {
  if (i < 0 || i >= GC_MEMORY_AREA_SLOTS) return 0;
  GcRecord* gc = ctx->gcRecord;
  const ObjectRef area = gc->memoryAreaSlots[i];
  if (area == 0) return 0;
  // Only the class of the heap or immortal area itself may be given to those areas, and only a
  // subclass of MemoryArea to any area: another class word would make the area an object of a
  // foreign layout.
  if (cls == 0) kelvra_throwNullPtrExccmsg(ctx, "class is null");
  ObjectRef memoryAreaClass = 0;
  kelvraGC_saveLocal(ctx, cls);
  const VmErrorCode e = kelvraClasses_findBootClass(ctx, "javax/realtime/MemoryArea", &memoryAreaClass);
  kelvraGC_releaseLocal(ctx);
  if (e != VM_OK) kelvraExceptions_throwCode(ctx, e);
  if (!kelvraClasses_compatibleClass(ctx, cls, memoryAreaClass) ||
      (kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) != 0) {
    kelvra_throwIllArgExccmsg(ctx, "not a memory-area class");
  }
  kelvraClasses_setObjectClass(ctx, area, cls, gc->memoryAreaSlots[IMMORTAL_SLOT]);
  return area;
}

// ---- sizes and configuration ---------------------------------------------------------------------

int32_t Kvl_javax_realtime_MemoryArea_blockSize(ThreadContext*) { return BLOCK_BYTES; }
int32_t Kvl_javax_realtime_MemoryArea_arrayElementsInHeaderInBytes(ThreadContext*) { return ARRAY_HEAD_ELEMENT_BYTES; }
int32_t Kvl_javax_realtime_MemoryArea_arrayWidthInBytes(ThreadContext*) { return ARRAY_WIDTH_BYTES; }
int32_t Kvl_javax_realtime_MemoryArea_sizeOfReferenceInBytes(ThreadContext*) { return REFERENCE_BYTES; }

uint8_t Kvl_javax_realtime_MemoryArea_strictRTSJ(ThreadContext* ctx) { return ctx->vm->config.strictRTSJ != 0 ? 1 : 0; }

int64_t Kvl_javax_realtime_MemoryArea_sizeOfImmortalMemory(ThreadContext* ctx) {
  return ctx->vm->config.immortalMemorySize;
}

int32_t Kvl_javax_realtime_MemoryArea_numBlocks(ThreadContext* ctx, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  const int32_t words = int32_t(kelvraGC_getObjectWord(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
  const bool finalizer = (kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER) != 0;
  return kelvraGC_objectBlockCount(ctx, words) + (finalizer ? 1 : 0);
}

// A number becomes a reference again only when it names a live object; anything else would hand
// Java code a forged reference.
int32_t Kvl_javax_realtime_MemoryArea_obj2int(ThreadContext*, ObjectRef object) { return int32_t(object); }
ObjectRef Kvl_javax_realtime_MemoryArea_int2obj(ThreadContext* ctx, int32_t ref) {
  if (ref == 0) return 0;
  if (!kelvraRealtime_isObjectReference(ctx, uint32_t(ref))) {
    kelvra_throwIllArgExccmsg(ctx, "not a reference");
  }
  return ObjectRef(ref);
}

ObjectRef Kvl_javax_realtime_MemoryArea_getMA(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  return ctx->gcRecord->memoryAreaSlots[headerWord2(object) & SLOT_MASK];
}

// ---- the scope stack of the current thread -------------------------------------------------------

ObjectRef Kvl_javax_realtime_MemoryArea_pushScopeOnScopeStack0(ThreadContext* ctx, ObjectRef area) {
  return kelvraScope_pushArea(ctx, area);
}

ObjectRef Kvl_javax_realtime_MemoryArea_popScopeStack0(ThreadContext* ctx, ObjectRef replacement) {
  return kelvraScope_popArea(ctx, replacement);
}

int32_t Kvl_javax_realtime_MemoryArea_resetScopeStack(ThreadContext* ctx, int32_t depth) {
  return kelvraScope_setDepth(ctx, depth);
}

int32_t Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ThreadContext* ctx) {
  return ctx->threadObject != 0 ? int32_t(kelvraGC_getObjectWord(ctx->threadObject, THREAD_SCOPE_STACK_TOP)) : 0;
}

ObjectRef Kvl_javax_realtime_MemoryArea_getOuterMemoryArea0(ThreadContext* ctx, int32_t i) {
  const ObjectRef stack = scopeStackOf(ctx);
  if (stack == 0 || i < 0 || i >= kelvraGC_arrayLength(stack)) return 0;
  return kelvraGC_GetRefArray(stack, i);
}

// ---- other threads -------------------------------------------------------------------------------

void Kvl_javax_realtime_MemoryArea_setMemoryBudgets(ThreadContext* ctx, ObjectRef thread, int32_t budget1,
                                                    int32_t budget2, int32_t budget3, uint8_t reset) {
  ThreadContext* t = lockThread(ctx, thread);
  if (t == nullptr) return;
  // Also clears the fast-allocation flag when a budget is set.
  kelvraThreads_setAllocationLimits(ctx, t, budget1, budget2, budget3, reset != 0 ? 1 : 0);
  releaseThread(ctx, thread);
}

int32_t Kvl_javax_realtime_MemoryArea_getAllocatedMemory(ThreadContext* ctx, ObjectRef thread, uint8_t immortal) {
  ThreadContext* t = lockThread(ctx, thread);
  if (t == nullptr) return -1;
  const int32_t used = immortal != 0 ? t->areaUsed : t->heapUsed;
  releaseThread(ctx, thread);
  return used;
}

void Kvl_javax_realtime_MemoryArea_setPendingAIE(ThreadContext* ctx, ObjectRef thread, ObjectRef aie) {
  kelvraGC_saveLocal(ctx, aie);
  kelvraGC_saveLocal(ctx, thread);
  kelvraMonitor_setThreadInterrupt(ctx, thread, aie);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

ObjectRef Kvl_javax_realtime_MemoryArea_getPendingAIE(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = lockThread(ctx, thread);
  if (t == nullptr) return 0;
  ObjectRef pending = t->pendingInterrupt;
  if (pending == ctx->vm->plainInterrupt) pending = 0;
  releaseThread(ctx, thread);
  return pending;
}

// ---- raw memory ----------------------------------------------------------------------------------

uint8_t Kvl_javax_realtime_MemoryArea_checkAccess(ThreadContext* ctx, int64_t address, int64_t size) {
  return kelvraRealtime_physicalRangeAdmitted(ctx, address, size) != 0 ? 1 : 0;
}

// ---- monitor ceilings ----------------------------------------------------------------------------

int32_t Kvl_javax_realtime_MemoryArea_getMonitorControl(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraMonitor_getCeiling(ctx, object);
}

uint8_t Kvl_javax_realtime_MemoryArea_setMonitorControl(ThreadContext* ctx, ObjectRef object, int32_t ceiling) {
  checkCeilingAllowed(ctx, ceiling);
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  uint32_t& w = headerWord2(object);
  if ((w & MONITOR_BITS) != 0) return 0;
  w = ((uint32_t(ceiling) & CEILING_MASK) << CEILING_SHIFT) | (w & SLOT_MASK);
  return 1;
}

void Kvl_javax_realtime_MemoryArea_setDefaultMonitorCeilingPri(ThreadContext* ctx, int32_t priority) {
  checkCeilingAllowed(ctx, priority);
  VmRecord* vm = ctx->vm;
  const ObjectRef pool = vm->threadPoolMonitor;
  if (pool != 0) kelvraInterpreter_enterMonitor(ctx, pool);
  const int32_t n = vm->threadCount;
  for (int32_t i = 0; i < n; i++) {
    if (vm->threads[i] != nullptr) vm->threads[i]->plainAllocation = 0;
  }
  vm->defaultMonitorCeiling = priority;
  if (pool != 0) kelvraInterpreter_exitMonitor(ctx, pool);
}

}  // extern "C"
