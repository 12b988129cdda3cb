// Sorted object sets: heap objects kept ordered by a comparison function in a few sorted runs of
// distinct power-of-two lengths inside one reference array, found by binary search.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// (context, element a, element b) -> negative, 0 or positive as a sorts before, equal to or after b.
using SortedSetComparator = int32_t (*)(ThreadContext* ctx, ObjectRef a, ObjectRef b);
// (context, key word 1, key word 2, element) -> negative, 0 or positive as the key sorts before,
// equal to or after the element.
using SortedSetKeyComparator = int32_t (*)(ThreadContext* ctx, int32_t key1, int32_t key2,
                                           ObjectRef element);
// (context, key, element) -> negative, 0 or positive as the key sorts before, equal to or after the
// element; the key is whatever the caller prepared once for the whole search.
using SortedSetProbe = int32_t (*)(ThreadContext* ctx, const void* key, ObjectRef element);
// (context, argument, element), called by kelvraSortedSet_forEach.
using SortedSetCallback = void (*)(ThreadContext* ctx, void* argument, ObjectRef element);

// Word layout of a SortedObjectSet object (11 words, class word 0, reference words 1 and 5).
constexpr int32_t SORTED_SET_WORDS = 11;
constexpr uint32_t SORTED_SET_BITMAP = (1u << 1) | (1u << 5);
constexpr int32_t SORTED_SET_COUNT = 3;
constexpr int32_t SORTED_SET_LARGEST_RUN = 4;
constexpr int32_t SORTED_SET_ARRAY = 5;
constexpr int32_t SORTED_SET_COMPARATOR = 6;       // two words, low word first
constexpr int32_t SORTED_SET_KEY_COMPARATOR = 8;   // two words, low word first
constexpr int32_t SORTED_SET_FIRST_ARRAY_SLOTS = 7;
static_assert(SORTED_SET_KEY_COMPARATOR + 2 <= SORTED_SET_WORDS &&
                  (SORTED_SET_BITMAP & ((3u << SORTED_SET_COMPARATOR) | (3u << SORTED_SET_KEY_COMPARATOR))) == 0,
              "SortedObjectSet layout: the comparators fit and are never traced");

ObjectRef kelvraSortedSet_create(ThreadContext* ctx, SortedSetComparator comparator,
                                 SortedSetKeyComparator keyComparator);
int32_t kelvraSortedSet_size(ThreadContext* ctx, ObjectRef set);
ObjectRef kelvraSortedSet_find(ThreadContext* ctx, ObjectRef element, ObjectRef set);
ObjectRef kelvraSortedSet_findByKey(ThreadContext* ctx, int32_t key1, int32_t key2, ObjectRef set);
ObjectRef kelvraSortedSet_findWithProbe(ThreadContext* ctx, SortedSetProbe probe, const void* key, ObjectRef set);
VmErrorCode kelvraSortedSet_insert(ThreadContext* ctx, ObjectRef element, ObjectRef set);
VmErrorCode kelvraSortedSet_findOrInsert(ThreadContext* ctx, ObjectRef* element, ObjectRef set);
VmErrorCode kelvraSortedSet_intern(ThreadContext* ctx, ObjectRef* element, ObjectRef set);
void kelvraSortedSet_forEach(ThreadContext* ctx, ObjectRef set, SortedSetCallback callback,
                             void* argument);
void kelvraSortedSet_clear(ThreadContext* ctx, ObjectRef set, int32_t limit);
