// Lists of heap blocks: circular links through words 1 and 2, and the write barrier on links.
#include <vector>

#include "test_gc_heap_fixture.h"

using testheap::Heap;

namespace {

std::vector<ObjectRef> forward(ObjectRef head) {
  std::vector<ObjectRef> nodes;
  for (ObjectRef n = kelvraList_first(head); n != 0; n = kelvraList_next(head, n)) nodes.push_back(n);
  return nodes;
}

std::vector<ObjectRef> backward(ObjectRef head) {
  std::vector<ObjectRef> nodes;
  for (ObjectRef n = kelvraList_last(head); n != 0; n = kelvraList_previous(head, n)) nodes.insert(nodes.begin(), n);
  return nodes;
}

struct ListTest : testing::Test {
  Heap h;
  void SetUp() override { h.createReady(); }
  ObjectRef node() { return kelvraGC_allocObject(h.ctx, 0x6, 4); }
};

}  // namespace

TEST_F(ListTest, EmptyListHasNoFirstOrLast) {
  ObjectRef head = kelvraList_new(h.ctx);
  ASSERT_NE(head, 0u);
  EXPECT_EQ(kelvraGC_words(head)[1], head);
  EXPECT_EQ(kelvraGC_words(head)[2], head);
  EXPECT_TRUE(kelvraList_isEmpty(head));
  EXPECT_EQ(kelvraList_first(head), 0u);
  EXPECT_EQ(kelvraList_last(head), 0u);
  EXPECT_EQ(*kelvraGC_bitmap(h.gc, head), 0x6);
  // The head is a permanent root.
  EXPECT_EQ(kelvraGC_words(kelvraList_first(h.gc->rootList))[3], head);
  ObjectRef inHeap = kelvraList_newInHeap(h.ctx);
  ASSERT_NE(inHeap, 0u);
  EXPECT_TRUE(kelvraList_isEmpty(inHeap));
}

TEST_F(ListTest, InsertsAfterAndBeforeKeepOrderInBothDirections) {
  ObjectRef head = kelvraList_new(h.ctx);
  ObjectRef a = node(), b = node(), c = node(), d = node();
  kelvraList_insertAfter(h.ctx, head, b);    // b
  kelvraList_insertAfter(h.ctx, head, a);    // a b       (after the head: first)
  kelvraList_insertBefore(h.ctx, head, d);   // a b d     (before the head: last)
  kelvraList_insertBefore(h.ctx, d, c);      // a b c d
  std::vector<ObjectRef> expected{a, b, c, d};
  EXPECT_EQ(forward(head), expected);
  EXPECT_EQ(backward(head), expected);
  EXPECT_EQ(kelvraList_next(head, d), 0u);
  EXPECT_EQ(kelvraList_previous(head, a), 0u);
  EXPECT_FALSE(kelvraList_isEmpty(head));
}

TEST_F(ListTest, RemovedNodeHasNoLinksAndCanBeInsertedAgain) {
  ObjectRef head = kelvraList_new(h.ctx);
  ObjectRef a = node(), b = node(), c = node();
  for (ObjectRef n : {a, b, c}) kelvraList_insertBefore(h.ctx, head, n);
  kelvraList_remove(h.ctx, b);
  EXPECT_EQ(kelvraGC_words(b)[1], 0u);
  EXPECT_EQ(kelvraGC_words(b)[2], 0u);
  EXPECT_EQ(forward(head), (std::vector<ObjectRef>{a, c}));
  EXPECT_EQ(backward(head), (std::vector<ObjectRef>{a, c}));
  kelvraList_insertAfter(h.ctx, c, b);
  EXPECT_EQ(forward(head), (std::vector<ObjectRef>{a, c, b}));
  kelvraList_remove(h.ctx, a);
  kelvraList_remove(h.ctx, c);
  kelvraList_remove(h.ctx, b);
  EXPECT_TRUE(kelvraList_isEmpty(head));
  EXPECT_EQ(kelvraGC_words(head)[2], head);
}

TEST_F(ListTest, MoveAllAppendsInOrderAndEmptiesTheSource) {
  ObjectRef target = kelvraList_new(h.ctx), source = kelvraList_new(h.ctx);
  ObjectRef a = node(), b = node(), c = node(), x = node();
  kelvraList_insertBefore(h.ctx, target, x);
  kelvraList_moveAllBefore(h.ctx, target, source);   // an empty source changes nothing
  EXPECT_EQ(forward(target), std::vector<ObjectRef>{x});
  EXPECT_TRUE(kelvraList_isEmpty(source));
  for (ObjectRef n : {a, b, c}) kelvraList_insertBefore(h.ctx, source, n);
  kelvraList_moveAllBefore(h.ctx, target, source);
  std::vector<ObjectRef> expected{x, a, b, c};
  EXPECT_EQ(forward(target), expected);
  EXPECT_EQ(backward(target), expected);
  EXPECT_TRUE(kelvraList_isEmpty(source));
  EXPECT_EQ(kelvraGC_words(source)[2], source);
  // In front of an inner node: between its predecessor and it.
  ObjectRef other = kelvraList_new(h.ctx), y = node();
  kelvraList_insertAfter(h.ctx, other, y);
  kelvraList_moveAllBefore(h.ctx, b, other);
  EXPECT_EQ(forward(target), (std::vector<ObjectRef>{x, a, y, b, c}));
  EXPECT_EQ(h.check(), "");
}

TEST_F(ListTest, InsertingAWhiteNodeDuringACollectionShadesIt) {
  GcRecord* gc = h.gc;
  ObjectRef head = kelvraList_new(h.ctx);
  ObjectRef white = node();
  // White in both places the collector keeps it: the collector word and the head block's colour.
  kelvraGC_words(white)[0] = uint32_t(gc->whiteWord);
  kelvraGC_setBlockState(gc, white, (kelvraGC_blockState(gc, white) & ~BLOCK_COLOUR_MASK) | uint32_t(gc->whiteColour));
  ASSERT_EQ(gc->greyHead, 1u);
  kelvraList_insertAfter(h.ctx, head, white);
  EXPECT_EQ(gc->greyHead, white);   // the new node joined the grey list and survives the cycle
  // A white non-head node (a tree block) turns grey and its group joins the grey list.
  ObjectRef array = kelvraGC_allocRefArray(h.ctx, 40);
  ObjectRef plain = array + 1;
  kelvraGC_setBlockState(gc, plain, uint32_t(gc->whiteColour) | BLOCK_CONTINUES);
  kelvraList_insertAfter(h.ctx, head, plain);
  EXPECT_EQ(kelvraGC_blockState(gc, plain) & BLOCK_COLOUR_MASK, BLOCK_GREY);
  EXPECT_EQ(gc->greyHead, plain);
  EXPECT_EQ(kelvraGC_descriptor(gc, plain)->greyLink, white);
}
