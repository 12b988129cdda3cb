// Sorted sets of ints on the heap (SortedIntSet): the elements live in one int array as sorted runs
// whose lengths are the bits of the element count, the run of length 2^k at positions
// 2^k - 1 .. 2^(k+1) - 2. The verifier keeps its subtype-result caches in them.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Word layout of a SortedIntSet object (6 words, reference words 1 (class) and 5 (array)).
constexpr int32_t INT_SET_WORDS = 6;
constexpr uint32_t INT_SET_BITMAP = (1u << 1) | (1u << 5);
constexpr int32_t INT_SET_COUNT = 3;
constexpr int32_t INT_SET_LARGEST_RUN = 4;
constexpr int32_t INT_SET_ARRAY = 5;
constexpr int32_t INT_SET_FIRST_ARRAY_LENGTH = 7;
static_assert(INT_SET_ARRAY < INT_SET_WORDS && (INT_SET_BITMAP >> INT_SET_ARRAY & 1) != 0,
              "SortedIntSet layout");

// An empty set (no array); 0 when it cannot be allocated.
ObjectRef kelvraIntSet_create(ThreadContext* ctx);
// -> 1 when value is an element.
int32_t kelvraIntSet_contains(ThreadContext* ctx, ObjectRef set, int32_t value);
// Inserts value (an element already present is left alone). -> 0, or 2 (recorded with the text
// "classes/strings array") when the array cannot grow; the set is then unchanged.
VmErrorCode kelvraIntSet_add(ThreadContext* ctx, ObjectRef set, int32_t value);
int32_t kelvraIntSet_size(ObjectRef set);
// Empties the set; its array is kept unless it is longer than limit.
void kelvraIntSet_clear(ThreadContext* ctx, ObjectRef set, int32_t limit);
