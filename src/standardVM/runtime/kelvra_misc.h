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

// ---- source lines (kelvra_engine_traces.cpp) --------------------------------------------------------
// The source line of a bytecode position from the method's line-number table; -1 for a negative
// position or a method without a table.
int32_t kelvraMisc_lineNumberOf(ObjectRef method, int32_t position);

// ---- diagnostic dumps on standard error (kelvra_misc_dump.cpp) -------------------------------------
// The Java stack of a thread (the calling one or another) slot by slot, frame headers decoded,
// locals named, references identified; nothing when the caller is out of native stack.
void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread);
// A class: name, state, flags, superclasses, interfaces, layout, inner classes, methods, fields.
void kelvraMisc_dumpClass(ThreadContext* ctx, ObjectRef cls);
// The class's constant pool, entry by entry.
void kelvraMisc_dumpConstantPool(ThreadContext* ctx, ObjectRef cls);
// One line of the thread's blocked reasons.
void kelvraMisc_printThreadState(ThreadContext* ctx, ThreadContext* thread);
// The method of the thread's current frame, 0 without a frame.
ObjectRef kelvraMisc_currentMethod(ThreadContext* ctx);
// The methods of the thread's frames from the current one outwards (0 for a frame without one), at
// most max of them; the number stored. The walk stops at a link that leaves the value stack.
int32_t kelvraMisc_frameMethods(ThreadContext* thread, ObjectRef* out, int32_t max);
// 1 and the Utf8 indices of name and descriptor of the local-variable-table entry for the slot
// that covers the position (any position for -1), else 0.
int32_t kelvraMisc_localVariableAt(ThreadContext* ctx, ObjectRef method, int32_t position, int32_t slot,
                                   int32_t* nameIndex, int32_t* descriptorIndex);

// ---- the VM-state protocol around a system call -------------------------------------------------
// Leaves the VM (state 0 -> 2): stores 8 when a pre-emption is requested, passes the sync point
// while the state word is non-zero, until the swap from 0 to 2 succeeds.
void kelvraMisc_leaveVM(ThreadContext* ctx);
// Re-enters the VM (state 2 -> 0); when the CPU was taken meanwhile, waits for it again.
void kelvraMisc_enterVM(ThreadContext* ctx);

// ---- Java strings from native text (kelvra_misc_string.cpp) ---------------------------------------
// A new java.lang.String formatted from `format`: the platform's conversions for numbers (d i u x X o
// c with an optional l or ll for 64 bits, e f g E G, p), %s a zero-terminated byte string, %% a
// percent sign, and the Java-aware %C class (dotted), %J string, %M member with dotted descriptor,
// %N member name, %Q qualified member, %U name pair (holder, index). 0 before java/lang/String is
// known or when an allocation fails.
ObjectRef kelvraMisc_createJavaString(ThreadContext* ctx, const char* format, ...);
// The zero-terminated modified UTF-8 text as a new String; null gives "null".
ObjectRef kelvraMisc_CStringToJavaString(ThreadContext* ctx, const char* text);
// The string's characters as modified UTF-8 and a zero into buffer[size]; null when they do not fit.
char* kelvraMisc_charArrayToUTF8(ThreadContext* ctx, ObjectRef string, char* buffer, int32_t size);
// The low byte of each character, at most size - 1, then a zero; 1 when the whole string fit. A
// null string stores as much of "<null>" as fits.
int32_t kelvraMisc_charArrayToCString(ThreadContext* ctx, ObjectRef string, char* buffer, int32_t size);
// Appends to a 16-bit buffer with `*used` characters used; each returns the buffer (a new, larger
// one when it had to grow, which also replaces the old buffer's local root) or 0 when it could not
// grow. The buffer is registered as a local root by the caller.
ObjectRef kelvraMisc_ensureCharCapacity(ThreadContext* ctx, ObjectRef buffer, int32_t used, int32_t extra);
ObjectRef kelvraMisc_appendCString(ThreadContext* ctx, ObjectRef buffer, int32_t* used, const char* text);
ObjectRef kelvraMisc_appendChar(ThreadContext* ctx, ObjectRef buffer, int32_t* used, int32_t byte);
ObjectRef kelvraMisc_appendChars(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef string);
ObjectRef kelvraMisc_appendName(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef holder,
                                int32_t index);
ObjectRef kelvraMisc_appendDottedName(ThreadContext* ctx, ObjectRef buffer, int32_t* used,
                                      ObjectRef holder, int32_t index);
// ---- end of the Java strings from native text ------------------------------------------------------
