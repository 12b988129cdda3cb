// The helpers of sun/misc/Unsafe's natives (native/sun_misc_Unsafe.cpp): how an (Object base, long
// offset) pair names a slot, and the bus-error handler of raw memory accesses.
//
// Offsets this VM hands out: an array offset is the element index; an instance field's offset is
// its byte offset (the field record's); the static-field base is one shared object and a static
// field's offset is the ObjectRef of its field record (static values live in the record); a null
// base makes the offset an absolute address.
#pragma once

#include <csignal>
#include <cstdint>

#include "kelvra_types.h"

// The address of the slot of the reference kind (reference 1) or of the 8-, 16- and 32-bit kinds
// (reference 0). Throws InternalError for an array kind the accessors do not support.
uint32_t* kelvraUnsafe_slotAddress(ThreadContext* ctx, ObjectRef base, int64_t offset, int32_t reference);
inline uint32_t* kelvraUnsafe_intSlotAddress(ThreadContext* ctx, ObjectRef base, int64_t offset) {
  return kelvraUnsafe_slotAddress(ctx, base, offset, 0);
}
// The address of a 64-bit slot (a null base gives the offset itself).
int64_t* kelvraUnsafe_longSlotAddress(ThreadContext* ctx, ObjectRef base, int64_t offset);
// The memory-area assignment check for storing value into base (no target object for the static
// base); throws IllegalAssignmentError.
void kelvraUnsafe_checkReferenceStore(ThreadContext* ctx, ObjectRef base, ObjectRef value);
// The element data of a contiguous primitive array plus a byte offset; null for any other object.
uint8_t* kelvraUnsafe_arrayDataPointer(ObjectRef array, int64_t byteOffset);
// 1, 2, 4 or 8 by the element type of a primitive array; InternalError for anything else.
int32_t kelvraUnsafe_elementSize(ThreadContext* ctx, ObjectRef array);
// Stores one byte at byte offset + position of a primitive array's element data.
void kelvraUnsafe_setArrayByte(ThreadContext* ctx, ObjectRef array, int64_t offset, int64_t position, uint8_t value);
// The offsets the field-offset natives hand out.
int64_t kelvraUnsafe_objectFieldOffsetOf(ObjectRef field);
int64_t kelvraUnsafe_staticFieldOffsetOf(uint32_t value);
// The SIGBUS handler: a fault during a flagged raw access becomes InternalError at the Java caller
// (with the thread's signal mask restored); any other bus error halts the VM.
void kelvraUnsafe_busErrorHandler(int signal, siginfo_t* info, void* context);
