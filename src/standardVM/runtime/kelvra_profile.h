// Heap profile for reports: a walk over the raw block structure that recognises object heads by
// their state, bitmap and class, and counts objects and blocks per class.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// printf-like report sink: (context, printer argument, format, ...); formats use the VM printf's
// conversions, %C included.
using ProfilePrinter = void (*)(ThreadContext* ctx, void* argument, const char* format, ...);

// One entry of the profile table (tracked allocation, tag "KELVRA_PROFILE").
struct ProfileEntry {
  ObjectRef cls;
  int32_t objects;
  int32_t blocks;
  int32_t trees;
};
static_assert(sizeof(ProfileEntry) == 16, "ProfileEntry layout");

// The classes the recognition checks against: java/lang/Class, java/lang/String, and the class
// sets (SortedObjectSet) of the boot loader and of the system class loader. The class bootstrap
// records them once they exist; a class set of 0 is skipped.
void kelvraProfile_setClasses(ObjectRef classClass, ObjectRef stringClass, ObjectRef bootClassSet,
                              ObjectRef systemClassSet);

// Reads byte `position` of a class's name. The default reads the name (the class's constant pool
// and this_class index) through kelvraUTF8_byteAt; tools and tests may install another reader.
using ProfileNameByte = int32_t (*)(ThreadContext* ctx, ObjectRef cls, int32_t position);
void kelvraProfile_setNameReader(ProfileNameByte reader);

ObjectRef kelvraProfile_classOfHeadBlock(ThreadContext* ctx, ObjectRef block);
int32_t kelvraProfile_arrayBlockCount(ThreadContext* ctx, ObjectRef array);
void kelvraProfile_printHeapUse(ThreadContext* ctx, ProfilePrinter printer, void* argument);
void kelvraProfile_clearIfEqual(ThreadContext* ctx, void* slot, ObjectRef element);
// The process-wide table capacity (starts at 1, doubles when full, never lowered).
int32_t kelvraProfile_tableCapacity();
