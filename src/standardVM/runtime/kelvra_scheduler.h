// The scheduler of the one virtual CPU: ready list, dispatch, sync points, blocking and time
// slicing. (Declarations the VM lifecycle calls; the scheduler module completes this header.)
#pragma once

#include <cstdint>

#include "kelvra_threads.h"
#include "kelvra_types.h"

// One virtual CPU (the VM supports exactly one).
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

// Locks the scheduler mutex and records the holder; clears the holder and unlocks.
void kelvraScheduler_lock(VmRecord* vm, ThreadContext* holder);
void kelvraScheduler_unlock(VmRecord* vm);
// Locks the scheduler mutex; when t's termination was requested, ends t instead of returning.
void kelvraScheduler_lockOrTerminate(ThreadContext* t);
// Blocks t for the given blocked reasons (scheduler mutex held); returns when t is unblocked, and
// ends t when its termination is requested meanwhile.
void kelvraScheduler_blockLocked(ThreadContext* c, ThreadContext* t, int32_t reasons);
constexpr int32_t kKelvraBlockUnused = 1;   // blocked reason: idle, no Java thread
// Start-up: exactly one CPU.
void kelvraScheduler_initCpus(VmRecord* vm, CpuRecord* cpu, CpuRecord** pointers, int32_t count,
                              uint64_t osCpuMask);
// The largest Java priority k <= n whose native priority equals that of Java priority 1.
int32_t kelvraScheduler_findNormalPriorityBound(VmRecord* vm, int32_t n);
