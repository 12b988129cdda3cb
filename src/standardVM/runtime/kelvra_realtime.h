// Services the natives of the real-time classes share: the words of a high-resolution time, the
// clock of a javax/realtime/Clock and reading it outside the VM, the check of a reference handed
// in as a number, and the wait on a clock.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Word indexes of HighResolutionTime.milli (a long) and .nano; looked up on first use (the
// recorded VM error is thrown when the class or a field is missing).
struct RealtimeTimeWords {
  int32_t milli;
  int32_t nano;
};
RealtimeTimeWords kelvraRealtime_timeWords(ThreadContext* ctx);
// Stores milliseconds and nanoseconds into a time object.
void kelvraRealtime_storeTime(ThreadContext* ctx, ObjectRef time, int64_t ms, int32_t ns);

// The clock id of a Clock object; throws IllegalArgumentException "invalid clock id" for -1 and
// NullPointerException "clock is null" for null.
int32_t kelvraRealtime_clockId(ThreadContext* ctx, ObjectRef clock);
// The id of the real-time clock (the monotonic clock) and the id that marks an invalid clock.
constexpr int32_t KELVRA_REALTIME_CLOCK_ID = 1;
constexpr int32_t KELVRA_INVALID_CLOCK_ID = -1;

// Reads a clock (resolution when `resolution` is 1) outside the VM; the real-time clock reads
// wall-clock time (the monotonic time plus the offset measured at VM creation). 1 on success; on
// failure 0 with ms and ns untouched.
int32_t kelvraRealtime_readClock(ThreadContext* ctx, int32_t clockId, int32_t resolution, int64_t* ms, int32_t* ns);

// Whether a number names a live object: a block of the heap in use that heads an object or
// array, or lies in the used part of a memory area, and whose class word names a class record.
int32_t kelvraRealtime_isObjectReference(ThreadContext* ctx, uint32_t ref);

// Waits on the monitor of o (held by the caller) until notified or until the time on the clock;
// absolute times of the real-time clock are wall-clock times. Results: 1 woken or notified, 0
// timed out; throws as Object.wait does, and the pending asynchronous interrupt.
int32_t kelvraRealtime_waitOnClock(ThreadContext* ctx, ObjectRef o, ObjectRef clock, int64_t ms, int32_t ns,
                                   int32_t absolute);

// The table of raw-memory mappings (physical memory mapped for RawMemoryAccess; never unmapped).
// Records a mapping; 0 when the table is full (the mapping is then not accessible).
int32_t kelvraRealtime_addMapping(int64_t address, int64_t length);
// Whether [address, address + width) lies inside one recorded mapping.
int32_t kelvraRealtime_mappingCovers(int64_t address, int64_t width);

// The context of a live thread with its Thread object's liveness lock held (release it with
// kelvraThreads_unlockThreadContext); null when the thread has not started or has ended. The
// Thread object is kept on the tag stack while the lock is entered.
ThreadContext* kelvraRealtime_lockThread(ThreadContext* ctx, ObjectRef thread);

// Whether [address, address + size) lies within one of the physical ranges the application is
// configured with (each range's bytes are start .. start + length - 1). Address and size -1 ask
// whether any range is configured. Polls the sync point between ranges.
int32_t kelvraRealtime_physicalRangeAdmitted(ThreadContext* ctx, int64_t address, int64_t size);
