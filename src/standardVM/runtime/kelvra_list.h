// Lists of heap blocks: doubly linked, circular lists whose nodes are heap blocks linked through
// their words 1 (next) and 2 (previous). A list is named by its head block; an empty head links to
// itself, a node outside any list has both links 0. Every link store applies the write barrier.
#pragma once

#include "kelvra_types.h"

constexpr int32_t LIST_NEXT_WORD = 1;
constexpr int32_t LIST_PREVIOUS_WORD = 2;

ObjectRef kelvraList_new(ThreadContext* ctx);
ObjectRef kelvraList_newInHeap(ThreadContext* ctx);
void kelvraList_init(ObjectRef block);
int32_t kelvraList_isEmpty(ObjectRef head);
ObjectRef kelvraList_first(ObjectRef head);
ObjectRef kelvraList_last(ObjectRef head);
ObjectRef kelvraList_next(ObjectRef head, ObjectRef node);
ObjectRef kelvraList_previous(ObjectRef head, ObjectRef node);
void kelvraList_insertAfter(ThreadContext* ctx, ObjectRef node, ObjectRef newNode);
void kelvraList_insertBefore(ThreadContext* ctx, ObjectRef node, ObjectRef newNode);
void kelvraList_moveAllBefore(ThreadContext* ctx, ObjectRef node, ObjectRef sourceHead);
void kelvraList_remove(ThreadContext* ctx, ObjectRef node);
