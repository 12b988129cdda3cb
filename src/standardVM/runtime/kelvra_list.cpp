// Lists of heap blocks linked through words 1 (next) and 2 (previous) of the blocks.
#include "kelvra_list.h"

#include "kelvra_gc.h"

namespace {

// Keeps circular doubly linked lists in which the head is itself a block of the ring, so linking
// and unlinking need no special case for an empty list or an end. The lookups turn arrival back at
// the head into 0, which lets a caller loop until 0. Insertion, moving and removal shade blocks
// for the collector before they write the first link word.
inline uint32_t* words(ObjectRef block) { return kelvraGC_words(block); }
inline ObjectRef nextOf(ObjectRef b) { return words(b)[LIST_NEXT_WORD]; }
inline ObjectRef previousOf(ObjectRef b) { return words(b)[LIST_PREVIOUS_WORD]; }

// Links a between p and s (p's successor).
void linkBetween(ThreadContext* ctx, ObjectRef p, ObjectRef x, ObjectRef s) {
  GcRecord* gc = ctx->gcRecord;
  kelvraGC_shadeBlock(gc, x);
  kelvraGC_shadeBlock(gc, p);
  if (s != p) kelvraGC_shadeBlock(gc, s);
  words(x)[LIST_NEXT_WORD] = s;
  words(x)[LIST_PREVIOUS_WORD] = p;
  words(p)[LIST_NEXT_WORD] = x;
  words(s)[LIST_PREVIOUS_WORD] = x;
}

}  // namespace

void kelvraList_init(ObjectRef block) {
  words(block)[LIST_NEXT_WORD] = block;
  words(block)[LIST_PREVIOUS_WORD] = block;
}

ObjectRef kelvraList_new(ThreadContext* ctx) {
  // Bits 1 and 2 of 0x6 mark the two link words as references in a block of three words.
  ObjectRef head = kelvraGC_allocRootObject(ctx, 0x6, 3);
  if (head != 0) kelvraList_init(head);
  return head;
}

ObjectRef kelvraList_newInHeap(ThreadContext* ctx) {
  ObjectRef head = kelvraGC_allocRootObjectInHeap(ctx, 0x6, 3);
  if (head != 0) kelvraList_init(head);
  return head;
}

int32_t kelvraList_isEmpty(ObjectRef head) { return nextOf(head) == head; }

ObjectRef kelvraList_first(ObjectRef head) {
  ObjectRef n = nextOf(head);
  return n == head ? 0 : n;
}

ObjectRef kelvraList_last(ObjectRef head) {
  ObjectRef p = previousOf(head);
  return p == head ? 0 : p;
}

ObjectRef kelvraList_next(ObjectRef head, ObjectRef node) {
  ObjectRef n = nextOf(node);
  return n == head ? 0 : n;
}

ObjectRef kelvraList_previous(ObjectRef head, ObjectRef node) {
  ObjectRef p = previousOf(node);
  return p == head ? 0 : p;
}

void kelvraList_insertAfter(ThreadContext* ctx, ObjectRef node, ObjectRef newNode) {
  linkBetween(ctx, node, newNode, nextOf(node));
}

void kelvraList_insertBefore(ThreadContext* ctx, ObjectRef node, ObjectRef newNode) {
  linkBetween(ctx, previousOf(node), newNode, node);
}

void kelvraList_moveAllBefore(ThreadContext* ctx, ObjectRef node, ObjectRef sourceHead) {
  if (kelvraList_isEmpty(sourceHead)) return;
  GcRecord* gc = ctx->gcRecord;
  // All ends are read before a link changes. Moving A, B from S before the head H of a list
  // holding X gives p = X, f = A, l = B and the ring H, X, A, B.
  ObjectRef f = nextOf(sourceHead), l = previousOf(sourceHead), p = previousOf(node);
  kelvraGC_shadeBlock(gc, node);
  kelvraGC_shadeBlock(gc, p);
  kelvraGC_shadeBlock(gc, f);
  kelvraGC_shadeBlock(gc, l);
  words(f)[LIST_PREVIOUS_WORD] = p;
  words(l)[LIST_NEXT_WORD] = node;
  words(node)[LIST_PREVIOUS_WORD] = l;
  words(p)[LIST_NEXT_WORD] = f;
  kelvraList_init(sourceHead);
}

void kelvraList_remove(ThreadContext* ctx, ObjectRef node) {
  GcRecord* gc = ctx->gcRecord;
  ObjectRef p = previousOf(node), s = nextOf(node);
  kelvraGC_shadeBlock(gc, p);
  kelvraGC_shadeBlock(gc, s);
  words(p)[LIST_NEXT_WORD] = s;
  words(s)[LIST_PREVIOUS_WORD] = p;
  // Zero links mark the node as unlinked, so a loop that removes nodes must fetch the next one
  // first: kelvraList_next on a removed node gives 0.
  words(node)[LIST_NEXT_WORD] = 0;
  words(node)[LIST_PREVIOUS_WORD] = 0;
}
