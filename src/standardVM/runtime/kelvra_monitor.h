// Object monitors: the lock in an object's MonitorWord, entry queues with direct hand-over,
// priority inheritance, priority ceilings, wait/notify and deadlock detection.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Results of kelvraMonitor_enterCount.
constexpr int32_t MONITOR_ENTERED = 0;
constexpr int32_t MONITOR_ERR_NEST_COUNT = 2;
constexpr int32_t MONITOR_ERR_CEILING = 3;
constexpr int32_t MONITOR_ERR_DEADLOCK = 4;
// Results of kelvraMonitor_wait.
constexpr int32_t MONITOR_WAIT_INTERRUPTED = 0;
constexpr int32_t MONITOR_WAIT_WOKEN = 1;
constexpr int32_t MONITOR_WAIT_NOTIFIED = 2;
constexpr int32_t MONITOR_WAIT_NOT_OWNER = 3;
constexpr int32_t MONITOR_WAIT_DEADLOCK = 4;
constexpr int32_t MONITOR_WAIT_DEADLINE = 5;

// Lock-value layout (bits 8-31 of object word 2, shifted down by 8).
constexpr uint32_t MONITOR_OWNER_MASK = 0x1ff;
constexpr uint32_t MONITOR_COUNT_SHIFT = 9;
constexpr uint32_t MONITOR_COUNT_MASK = 0xff;
constexpr uint32_t MONITOR_CEILING_SHIFT = 17;
constexpr uint32_t MONITOR_CEILING_MASK = 0x7f;
// The word counts entries up to MONITOR_MAX_COUNT; the owner keeps deeper nesting of up to
// THREAD_DEEP_LOCKS monitors in its ThreadContext (MONITOR_ERR_NEST_COUNT past that).
constexpr uint32_t MONITOR_MAX_COUNT = 255;

// Address of an object's word 2 (the MonitorWord and the memory-area slot byte).
uint32_t* kelvraMonitor_wordAddress(ObjectRef obj);
uint32_t kelvraMonitor_lockValue(ObjectRef obj);

int32_t kelvraMonitor_enterCount(ThreadContext* c, ObjectRef obj, int32_t count, int32_t reentering);
int32_t kelvraMonitor_enter(ThreadContext* c, ObjectRef obj);
int32_t kelvraMonitor_enterSlow(ThreadContext* c, ThreadContext* t, ObjectRef obj, int32_t count, int32_t reentering);
int32_t kelvraMonitor_exitCount(ThreadContext* c, ObjectRef obj, int32_t all, int32_t yieldFlag);
int32_t kelvraMonitor_exit(ThreadContext* c, ObjectRef obj);
void kelvraMonitor_enterHaltOnError(ThreadContext* c, ObjectRef obj);
void kelvraMonitor_exitHaltOnError(ThreadContext* c, ObjectRef obj);
int32_t kelvraMonitor_isOwner(ThreadContext* c, ObjectRef obj);
ThreadContext* kelvraMonitor_getOwner(ThreadContext* c, ObjectRef obj);
int32_t kelvraMonitor_getCeiling(ThreadContext* c, ObjectRef obj);
// Writes a ceiling into a free, uncontended lock; 1 when written.
int32_t kelvraMonitor_setCeiling(ThreadContext* c, ObjectRef obj, int32_t ceiling);
int32_t kelvraMonitor_wait(ThreadContext* c, ObjectRef obj, int32_t clock, int64_t ms, int32_t ns, int32_t absolute);
int32_t kelvraMonitor_notify(ThreadContext* c, ObjectRef obj, int32_t all);
// Wakes every thread waiting on obj as notifyAll does, for a caller that could not enter obj's
// monitor: each woken thread takes the lock back in its turn.
void kelvraMonitor_notifyAllUnowned(ThreadContext* c, ObjectRef obj);
void kelvraMonitor_reacquireFor(ThreadContext* c, ThreadContext* t, ObjectRef obj);
void kelvraMonitor_setThreadInterrupt(ThreadContext* c, ObjectRef threadObject, ObjectRef value);
// The context-level part of kelvraMonitor_setThreadInterrupt (caller holds the thread's lock).
void kelvraMonitor_interruptContext(ThreadContext* c, ThreadContext* t, ObjectRef value);
int32_t kelvraMonitor_addCeiling(ThreadContext* c, ThreadContext* t, int32_t q);
int32_t kelvraMonitor_removeCeiling(VmRecord* vm, ThreadContext* t, int32_t q);
int32_t kelvraMonitor_treeMaximum(VmRecord* vm, ThreadContext* t);
void kelvraMonitor_addTopWaiter(VmRecord* vm, ThreadContext* owner, int32_t index);
ThreadContext* kelvraMonitor_requeueWaiter(VmRecord* vm, ThreadContext* t);
int32_t kelvraMonitor_findDeadlock(ThreadContext* c, ThreadContext* x, ThreadContext* y, int32_t reentering);
// A small permanent root object for use as a VM-internal monitor.
ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext* c);
void kelvraMonitor_initObjectMonitor(ThreadContext* c, ObjectRef obj);
void kelvraMonitor_initVM(VmRecord* vm);
