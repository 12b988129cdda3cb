// Small runtime services: the VM's millisecond clocks and leaving/re-entering the VM around a
// system call.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// ---- millisecond clocks ---------------------------------------------------------------------------
// Wall clock (the VmRecord's wallClock), without a thread context.
int64_t kelvraMisc_currentTimeMillisBasic(VmRecord* vm);
// Wall clock, for a thread that may read without changing its state.
int64_t kelvraMisc_currentTimeMillis(ThreadContext* ctx);
// Wall clock, for a thread in the VM: leaves the VM around the read.
int64_t kelvraMisc_currentTimeMillisOutsideVM(ThreadContext* ctx);
// Relative clock (the VmRecord's relativeClock), without a thread context.
int64_t kelvraMisc_relativeTimeMillis(VmRecord* vm);
// Relative clock, for a thread in the VM: leaves the VM around the read.
int64_t kelvraMisc_relativeTimeMillisOutsideVM(ThreadContext* ctx);
// Whole milliseconds of a POSIX clock, the sub-millisecond part dropped; 0 when it cannot be read.
int64_t kelvraMisc_clockMillis(int32_t clockId);

// ---- the VM-state protocol around a system call -------------------------------------------------
// Leaves the VM (state 0 -> 2): stores 8 when a pre-emption is requested, passes the sync point
// while the state word is non-zero, until the swap from 0 to 2 succeeds.
void kelvraMisc_leaveVM(ThreadContext* ctx);
// Re-enters the VM (state 2 -> 0); when the CPU was taken meanwhile, waits for it again.
void kelvraMisc_enterVM(ThreadContext* ctx);
