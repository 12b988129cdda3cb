// The scheduler of the one virtual CPU: ready list, dispatch, the VM-state protocol, sync points,
// CPU theft, blocking, time slicing and the scheduler event log.
#pragma once

#include <pthread.h>
#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_threads.h"
#include "kelvra_types.h"
#include "kelvra_vm.h"

struct CpuRecord {
  ThreadContext* current;   // holder of this CPU, null when free
  int32_t cpuNumber;        // bit of this CPU in CPU masks
  int32_t osCpu;            // lowest OS CPU of the mask given at initialisation
  uint32_t releaseSeq;
  uint32_t assignSeq;
  CpuRecord* nextCpu;
  int32_t enabled;
  int32_t syncPending;      // a waiting thread signalled the holder and waits for its sync point
};

// One row of the idle-wait table: effective-priority bound and the wait of a ready head whose
// effective priority is at most the bound.
struct IdleWaitRow {
  int32_t bound;
  int64_t milliseconds;
  int32_t nanoseconds;
};

// Blocked-reason bits of ThreadContext.blockedReasons.
enum BlockedReason : int32_t {
  BLOCK_UNUSED = 1,
  BLOCK_SUSPEND = 2,
  BLOCK_COST_OVERRUN = 4,
  BLOCK_MONITOR_ENTER = 8,
  BLOCK_MONITOR_WAIT = 16,
  BLOCK_WAIT_FOR_FINALIZABLE = 32,
  BLOCK_JVMTI_SUSPEND = 64,
  BLOCK_WAIT_FOR_RESERVED_MEMORY = 256,
  BLOCK_MONITOR_TIMED_WAIT = 512,
  BLOCK_UNSAFE_PARK = 1024,
  BLOCK_STACK_INSPECTION = 2048,
  BLOCK_UNSAFE_TIMED_PARK = 4096,
};
constexpr int32_t BLOCK_ALL_REASONS = 0x1f7f;
constexpr int32_t kKelvraBlockUnused = BLOCK_UNUSED;   // blocked reason: idle, no Java thread

// Event kinds of the scheduler event log (bit k of the event mask enables kind k).
enum SchedulerEventKind : int32_t {
  EV_CONTINUED = 0, EV_STATE_CHANGE = 1, EV_RESCHEDULE_REQUEST = 2, EV_RESCHEDULE = 3,
  EV_READY_YIELD = 4, EV_PRIORITY_CHANGE = 5, EV_CPU_SPEED = 6, EV_SET_NAME = 7,
  EV_MONITOR_ENTER = 8, EV_MONITOR_EXIT = 9, EV_WAKEUP = 10, EV_SET_TIME = 11, EV_START = 12,
  EV_START_GC = 13, EV_STOP_GC = 14, EV_START_EXECUTION = 15, EV_OVERFLOW = 16, EV_USER = 17,
  EV_MONITOR_CONTENDED = 18, EV_RUNNING_ON_CPU = 19, EV_EXTENDED_STATE_CHANGE = 24,
};
constexpr int32_t EVENT_STATE_SLEEPING = 7;
constexpr int32_t EVENT_ENTRY_SIZE = 8;

// The lock-holder value of a holder that acts for the VM as a whole (the tick, the VM start).
#define KELVRA_VM_HOLDER (reinterpret_cast<ThreadContext*>(~static_cast<uintptr_t>(0)))

// Start-up: exactly one CPU; also fills the blocked-reason name table.
// --- scheduler internals (scheduler mutex held) ------------------------------------------------
void kelvraScheduler_lock(VmRecord* vm, ThreadContext* holder);
void kelvraScheduler_unlock(VmRecord* vm);
void kelvraScheduler_setState(ThreadContext* t, int32_t state, int32_t causeIndex);
void kelvraScheduler_makeReady(VmRecord* vm, ThreadContext* cause, ThreadContext* t);
void kelvraScheduler_deschedule(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_resortReadyList(VmRecord* vm);
CpuRecord* kelvraScheduler_bestCpuFor(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_assignCpu(ThreadContext* c, ThreadContext* t, CpuRecord* cpu);
void kelvraScheduler_dispatch(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_waitForCpu(ThreadContext* t);
void kelvraScheduler_recomputePriority(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_wakeThread(VmRecord* vm, ThreadContext* t);
void kelvraScheduler_wakeReadyHead(VmRecord* vm);
int32_t kelvraScheduler_compareCpus(VmRecord* vm, CpuRecord* a, CpuRecord* b);
void kelvraScheduler_initCpus(VmRecord* vm, CpuRecord* cpu, CpuRecord** pointers, int32_t count,
                              uint64_t osCpuMask);
int32_t kelvraScheduler_findNormalPriorityBound(VmRecord* vm, int32_t n);
int32_t kelvraScheduler_effectivePriority(VmRecord* vm, ThreadContext* t);
int32_t kelvraScheduler_precedes(VmRecord* vm, ThreadContext* t, ThreadContext* u);

// --- the VM-state protocol ---------------------------------------------------------------------
// kelvraScheduler_syncPointFull is declared in kelvra_gc.h (included through kelvra_vm.h), whose
// inline poll calls it.
void kelvraScheduler_attachAfterTheft(ThreadContext* t);
void kelvraScheduler_releaseCpu(ThreadContext* t);
void kelvraScheduler_requestPreemption(VmRecord* vm, ThreadContext* requester, CpuRecord* cpu);
void kelvraScheduler_stealCpu(ThreadContext* thief, CpuRecord* cpu);
void kelvraScheduler_yieldAtSyncPoint(ThreadContext* t);
// Leaves the VM (0 -> 2) following the leave loop; the thread must be in the VM.
void kelvraScheduler_leaveVm(ThreadContext* t);
// Every leave path calls this right after its change of state to outside the VM: a ready thread that sleeps until this thread leaves is woken to take the CPU.
inline void kelvraScheduler_afterLeave(ThreadContext* t);
void kelvraScheduler_wakeHeadAfterLeave(ThreadContext* t);
// Re-enters the VM (2 -> 0, or through kelvraScheduler_attachAfterTheft after a theft).
void kelvraScheduler_enterVm(ThreadContext* t);
// Polls the state word: calls kelvraScheduler_syncPointFull when a request is pending.
inline void kelvraScheduler_poll(ThreadContext* t);

// --- blocking and scheduler services -----------------------------------------------------------
void kelvraScheduler_blockLocked(ThreadContext* c, ThreadContext* t, int32_t reasons);
void kelvraScheduler_block(ThreadContext* c, ThreadContext* t, int32_t reasons);
void kelvraScheduler_unblockLocked(ThreadContext* c, ThreadContext* t, int32_t reasons, int32_t yieldFlag);
void kelvraScheduler_unblock(ThreadContext* c, ThreadContext* t, int32_t reasons, int32_t yieldFlag);
void kelvraScheduler_unblockAndRecomputeLocked(ThreadContext* c, ThreadContext* t, int32_t reasons,
                                               int32_t yieldFlag);
void kelvraScheduler_unblockAndRecompute(ThreadContext* c, ThreadContext* t, int32_t reasons,
                                         int32_t yieldFlag);
void kelvraScheduler_unblockAsVm(VmRecord* vm, ThreadContext* t, int32_t reasons);
int32_t kelvraScheduler_timedBlockLocked(ThreadContext* t, int32_t reasons, int32_t clock, int64_t ms,
                                         int32_t ns, int32_t absolute);
int32_t kelvraScheduler_timedBlock(ThreadContext* t, int32_t reasons, int32_t clock, int64_t ms,
                                   int32_t ns, int32_t absolute);
int32_t kelvraScheduler_sleepLocked(ThreadContext* t, int32_t clock, int64_t ms, int32_t ns,
                                    int32_t absolute);
void kelvraScheduler_yield(ThreadContext* t);
void kelvraScheduler_requestTermination(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_registerThread(VmRecord* vm, ThreadContext* t, int32_t reasons);
// Takes a registered context that never ran (its OS thread could not be made) off the list of all
// threads again, before it is freed.
void kelvraScheduler_unregisterThread(VmRecord* vm, ThreadContext* t);
void kelvraScheduler_lockOrTerminate(ThreadContext* t);
void kelvraScheduler_updatePriority(ThreadContext* c, ThreadContext* t);
int32_t kelvraScheduler_getContextThreadState(ThreadContext* c, ThreadContext* t);
uint64_t kelvraScheduler_affinityMask(ThreadContext* c, int32_t n, uint8_t* array, int32_t arrayLength);
void kelvraScheduler_setAffinity(ThreadContext* c, ThreadContext* t, uint64_t mask);
void kelvraScheduler_tick(VmRecord* vm);
const char* kelvraScheduler_blockedReasonName(VmRecord* vm, int32_t bit);

// --- event log -------------------------------------------------------------------------------
// Starts, replaces or stops (array 0) a recording into a Java byte array; returns the bytes
// written into the previous array. The native recordTo0 of the Scheduler class calls it.
int32_t kelvraScheduler_setRecording(ThreadContext* c, ObjectRef array, int32_t mask);
// Starts, replaces or stops (bytes null) a recording into a byte buffer of the given length;
// returns the bytes written into the previous buffer.
int32_t kelvraScheduler_setRecordingBytes(ThreadContext* c, uint8_t* bytes, int32_t length, int32_t mask);
int32_t kelvraScheduler_writeEvent(VmRecord* vm, int32_t kind, ThreadContext* t, int32_t a1, int32_t a2);
void kelvraScheduler_recordState(VmRecord* vm, ThreadContext* t, int32_t cause);
void kelvraScheduler_recordName(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_recordNameLocked(ThreadContext* c, ThreadContext* t);
void kelvraScheduler_recordMigration(ThreadContext* t);
void kelvraScheduler_recordObjectEvent(ThreadContext* c, int32_t kind, ThreadContext* t,
                                       ThreadContext* other, ObjectRef obj);
void kelvraScheduler_recordUserEventText(ThreadContext* c, int32_t kind, const uint16_t* chars,
                                         int32_t length);
// Appends a text continuation: Java characters (length >= 0) or, with length -1, a zero-terminated
// byte string given in `bytes`; a missing text is written as "<null>".
void kelvraScheduler_writeText(VmRecord* vm, const uint16_t* chars, const char* bytes, int32_t length);

inline void kelvraScheduler_afterLeave(ThreadContext* t) {
  __atomic_thread_fence(__ATOMIC_SEQ_CST);
  if (KELVRA_UNLIKELY(__atomic_load_n(&t->wakeHeadOnLeave, __ATOMIC_SEQ_CST) != 0)) kelvraScheduler_wakeHeadAfterLeave(t);
}

inline void kelvraScheduler_poll(ThreadContext* t) {
  if (KELVRA_UNLIKELY(__atomic_load_n(&t->state, __ATOMIC_ACQUIRE) != 0)) kelvraScheduler_syncPointFull(t);
}
