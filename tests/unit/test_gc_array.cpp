// Array copying on both shapes: copies within one array (overlap in either direction), between
// arrays across leaf boundaries, reference copies with the write barrier, and buffer copies.
#include <cstring>
#include <vector>

#include "kelvra_vm.h"
#include "test_gc_heap_fixture.h"

using testheap::Heap;

namespace {

using CopyFn = void (*)(ThreadContext*, ObjectRef, int32_t, ObjectRef, int32_t, int32_t);
struct Width {
  const char* name;
  int32_t shift;
  ObjectRef (*alloc)(ThreadContext*, int32_t);
  CopyFn copy;
};
const Width kWidths[] = {
    {"8", 0, kelvraGC_allocArray8, kelvraGC_copyArray8},
    {"16", 1, kelvraGC_allocArray16, kelvraGC_copyArray16},
    {"32", 2, kelvraGC_allocArray32, kelvraGC_copyArray32},
    {"64", 3, kelvraGC_allocArray64, kelvraGC_copyArray64},
};

// The array's elements as bytes, read through the element addresses (either shape).
std::vector<uint8_t> contents(ObjectRef a, int32_t shift) {
  int32_t n = kelvraGC_arrayLength(a);
  std::vector<uint8_t> bytes(size_t(n) << shift);
  for (int32_t i = 0; i < n; i++)
    memcpy(&bytes[size_t(i) << shift], kelvraGC_arrayElementAddress(a, i, shift), size_t(1) << shift);
  return bytes;
}

void fill(ObjectRef a, int32_t shift, uint8_t seed) {
  int32_t n = kelvraGC_arrayLength(a);
  for (int32_t i = 0; i < n; i++) {
    uint8_t* e = kelvraGC_arrayElementAddress(a, i, shift);
    for (int32_t b = 0; b < (1 << shift); b++) e[b] = uint8_t(seed + i * 7 + b * 3);
  }
}

ObjectRef allocShaped(Heap& h, const Width& w, int32_t n, bool tree) {
  h.gc->phase = tree ? GC_PHASE_STOPPED : GC_PHASE_INIT;
  h.gc->forceTreeArrays = tree ? 1 : 0;
  ObjectRef a = w.alloc(h.ctx, n);
  EXPECT_NE(a, 0u);
  EXPECT_EQ(kelvraGC_arrayDepth(a) != 0, tree);
  return a;
}

struct Move { int32_t from, to, count; };

}  // namespace

// Overlapping copies inside one array, forward and backward, for both shapes and every width,
// including ranges that cross leaf boundaries of a tree.
TEST(GcCopy, OverlappingCopiesWithinOneArray) {
  const Move moves[] = {{0, 1, 10}, {1, 0, 10}, {0, 0, 20}, {3, 40, 37}, {40, 3, 37},
                        {5, 6, 90}, {6, 5, 90}, {0, 50, 50}, {50, 0, 50}, {17, 18, 0}};
  for (const Width& w : kWidths) {
    for (int tree = 0; tree < 2; tree++) {
      Heap h;
      h.createReady();
      ObjectRef a = allocShaped(h, w, 100, tree);
      for (const Move& m : moves) {
        fill(a, w.shift, uint8_t(m.from * 13 + m.to));
        std::vector<uint8_t> expected = contents(a, w.shift);
        memmove(&expected[size_t(m.to) << w.shift], &expected[size_t(m.from) << w.shift], size_t(m.count) << w.shift);
        w.copy(h.ctx, a, m.from, a, m.to, m.count);
        EXPECT_EQ(contents(a, w.shift), expected) << w.name << " tree=" << tree << " " << m.from << "->" << m.to;
      }
      EXPECT_EQ(h.check(), "");
    }
  }
}

// Copies between two arrays for every combination of shapes, across leaves, at unaligned positions.
TEST(GcCopy, CopiesBetweenArraysOfEitherShape) {
  const Move moves[] = {{0, 0, 300}, {1, 0, 299}, {0, 5, 290}, {13, 37, 200}, {299, 0, 1}, {7, 9, 0}, {100, 3, 150}};
  for (const Width& w : kWidths) {
    for (int shapes = 0; shapes < 4; shapes++) {
      Heap h;
      h.createReady(8 * testheap::kGroups256);
      ObjectRef src = allocShaped(h, w, 300, shapes & 1);
      ObjectRef dst = allocShaped(h, w, 300, shapes & 2);
      for (const Move& m : moves) {
        fill(src, w.shift, uint8_t(m.from + 1));
        fill(dst, w.shift, uint8_t(m.to + 101));
        std::vector<uint8_t> before = contents(src, w.shift);
        std::vector<uint8_t> expected = contents(dst, w.shift);
        memcpy(&expected[size_t(m.to) << w.shift], &before[size_t(m.from) << w.shift], size_t(m.count) << w.shift);
        w.copy(h.ctx, src, m.from, dst, m.to, m.count);
        EXPECT_EQ(contents(dst, w.shift), expected)
            << w.name << " src tree=" << (shapes & 1) << " dst tree=" << ((shapes & 2) >> 1) << " " << m.from << "->" << m.to;
        EXPECT_EQ(contents(src, w.shift), before);
      }
      EXPECT_EQ(h.check(), "");
    }
  }
}

TEST(GcCopy, LargeContiguousCopyInPieces) {
  Heap h;
  h.createReady(8 * testheap::kGroups256);
  ObjectRef src = kelvraGC_allocArray8(h.ctx, 5000);
  ObjectRef dst = kelvraGC_allocArray8(h.ctx, 5000);
  fill(src, 0, 9);
  int32_t top = h.ctx->stackTop;
  kelvraGC_copyArray8(h.ctx, src, 1000, dst, 17, 3000);
  std::vector<uint8_t> s = contents(src, 0), d = contents(dst, 0);
  EXPECT_TRUE(std::equal(s.begin() + 1000, s.begin() + 4000, d.begin() + 17));
  EXPECT_EQ(d[16], 0);
  EXPECT_EQ(d[3017], 0);
  EXPECT_EQ(h.ctx->stackTop, top);
}

TEST(GcCopy, ACountOfZeroTouchesNeitherArray) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef a = kelvraGC_allocArray32(h.ctx, 10);
  ObjectRef b = kelvraGC_allocRefArray(h.ctx, 10);
  kelvraGC_words(a)[0] = uint32_t(gc->whiteWord);   // white: a push would shade it
  kelvraGC_words(b)[0] = uint32_t(gc->whiteWord);
  kelvraGC_copyArray32(h.ctx, a, 0, a, 1, 0);
  kelvraGC_copyRefArray(h.ctx, b, 0, b, 1, 0);
  EXPECT_EQ(gc->greyHead, 1u);
  EXPECT_EQ(int32_t(kelvraGC_words(a)[0]), gc->whiteWord);
}

// Reference copies shade every white element they store, within one array and between arrays.
TEST(GcCopy, ReferenceCopiesShadeWhiteElements) {
  for (int shapes = 0; shapes < 4; shapes++) {
    Heap h;
    h.createReady();
    GcRecord* gc = h.gc;
    h.gc->phase = GC_PHASE_STOPPED;
    h.gc->forceTreeArrays = shapes & 1;
    ObjectRef src = kelvraGC_allocRefArray(h.ctx, 40);
    h.gc->forceTreeArrays = (shapes & 2) >> 1;
    ObjectRef dst = kelvraGC_allocRefArray(h.ctx, 40);
    std::vector<ObjectRef> objects;
    for (int32_t i = 0; i < 40; i++) {
      objects.push_back(i % 5 == 0 ? 0 : kelvraGC_allocObject(h.ctx, 0x2, 3));
      kelvraGC_SetRefArray(h.ctx, src, i, objects.back());
    }
    for (ObjectRef o : objects)
      if (o != 0) kelvraGC_words(o)[0] = uint32_t(gc->whiteWord);   // all white again
    gc->phase = GC_PHASE_MARK;   // as while marking, the only time referenced objects are white
    kelvraGC_copyRefArray(h.ctx, src, 2, dst, 30, 10);   // crosses a leaf of a tree destination
    int32_t grey = 0;
    for (ObjectRef g = gc->greyHead; g != 1; g = kelvraGC_words(g)[0]) grey++;
    EXPECT_EQ(grey, 8) << shapes;   // elements 2..11 minus the two nulls (5 and 10)
    for (int32_t i = 0; i < 10; i++) EXPECT_EQ(kelvraGC_GetRefArray(dst, 30 + i), objects[size_t(2 + i)]);
    // Within one array, overlapping, in both directions.
    kelvraGC_copyRefArray(h.ctx, src, 0, src, 1, 39);
    for (int32_t i = 1; i < 40; i++) EXPECT_EQ(kelvraGC_GetRefArray(src, i), objects[size_t(i - 1)]) << i;
    kelvraGC_copyRefArray(h.ctx, src, 1, src, 0, 39);
    for (int32_t i = 0; i < 39; i++) EXPECT_EQ(kelvraGC_GetRefArray(src, i), objects[size_t(i)]) << i;
    EXPECT_EQ(h.check().find("grey"), std::string::npos);
  }
}

// A reference copy between two arrays answers a pending sync point at least every 1024 bytes (256
// references), contiguous arrays included; a copy of one piece needs none.
TEST(GcCopy, LargeReferenceCopyPassesSyncPoints) {
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  struct Case { bool tree; int32_t count; bool answered; };
  const Case cases[] = {{false, 256, false}, {false, 257, true}, {false, 4000, true}, {true, 4000, true}};
  for (const Case& c : cases) {
    Heap h;
    h.createReady(16 * testheap::kGroups256);
    h.ctx->vm = vm;
    h.gc->phase = GC_PHASE_STOPPED;
    h.gc->forceTreeArrays = c.tree ? 1 : 0;
    ObjectRef src = kelvraGC_allocRefArray(h.ctx, 4000);
    ObjectRef dst = kelvraGC_allocRefArray(h.ctx, 4000);
    ASSERT_EQ(kelvraGC_arrayDepth(src) != 0, c.tree);
    ObjectRef element = kelvraGC_allocObject(h.ctx, 0x2, 3);
    for (int32_t i = 0; i < 4000; i++) kelvraGC_SetRefArray(h.ctx, src, i, element);
    // A sync point signalled (a request to record the thread's state): the next poll answers it.
    h.ctx->state = THREAD_SYNC_SIGNALLED;
    kelvraGC_copyRefArray(h.ctx, src, 0, dst, 0, c.count);
    EXPECT_EQ(h.ctx->state == THREAD_IN_VM, c.answered) << c.count << " tree=" << c.tree;
    h.ctx->state = THREAD_IN_VM;
    EXPECT_EQ(kelvraGC_GetRefArray(dst, c.count - 1), element);
    EXPECT_EQ(kelvraGC_GetRefArray(dst, c.count == 4000 ? 0 : c.count), c.count == 4000 ? element : 0u);
  }
  free(vm);
}

// Buffer copies in both directions, with and without leaving the VM, for both shapes.
TEST(GcCopy, BufferCopiesInBothDirections) {
  for (int tree = 0; tree < 2; tree++) {
    Heap h;
    h.createReady();
    const Width& w8 = kWidths[0];
    ObjectRef bytes = allocShaped(h, w8, 200, tree);
    ObjectRef shorts = allocShaped(h, kWidths[1], 200, tree);
    ObjectRef ints = allocShaped(h, kWidths[2], 200, tree);
    ObjectRef longs = allocShaped(h, kWidths[3], 200, tree);
    int8_t b[300];
    int16_t s[300];
    int32_t i32[300];
    int64_t i64[300];
    for (int i = 0; i < 300; i++) {
      b[i] = int8_t(i * 3);
      s[i] = int16_t(i * 301);
      i32[i] = i * 70001;
      i64[i] = int64_t(i) * 0x100000001LL;
    }
    kelvraGC_copyToJavaArray8(h.ctx, b, 10, bytes, 5, 150);
    kelvraGC_copyToJavaArray16(h.ctx, s, 10, shorts, 5, 150);
    kelvraGC_detachedCopyToJavaArray32(i32, 10, ints, 5, 150);
    kelvraGC_detachedCopyToJavaArray64(i64, 10, longs, 5, 150);
    for (int i = 0; i < 150; i++) {
      ASSERT_EQ(int8_t(kelvraGC_GetArray8(bytes, 5 + i)), b[10 + i]) << i;
      ASSERT_EQ(int16_t(kelvraGC_GetArray16(shorts, 5 + i)), s[10 + i]) << i;
      ASSERT_EQ(kelvraGC_GetArray32(ints, 5 + i), i32[10 + i]) << i;
      ASSERT_EQ(kelvraGC_GetArray64(longs, 5 + i), i64[10 + i]) << i;
    }
    int8_t ob[300] = {};
    int16_t os[300] = {};
    int32_t oi[300] = {};
    int64_t ol[300] = {};
    int32_t top = h.ctx->stackTop;
    kelvraGC_copyToCArray8(h.ctx, bytes, 5, ob, 1, 150);
    kelvraGC_detachedCopyToCArray16(shorts, 5, os, 1, 150);
    kelvraGC_copyToCArray32(h.ctx, ints, 5, oi, 1, 150);
    kelvraGC_copyToCArray64(h.ctx, longs, 5, ol, 1, 150);
    EXPECT_EQ(h.ctx->state, THREAD_IN_VM);   // back in the VM after the copies outside it
    EXPECT_EQ(h.ctx->stackTop, top);
    EXPECT_EQ(memcmp(ob + 1, b + 10, 150), 0);
    EXPECT_EQ(memcmp(os + 1, s + 10, 150 * 2), 0);
    EXPECT_EQ(memcmp(oi + 1, i32 + 10, 150 * 4), 0);
    EXPECT_EQ(memcmp(ol + 1, i64 + 10, 150 * 8), 0);
    EXPECT_EQ(ob[0], 0);
    EXPECT_EQ(ob[151], 0);
    kelvraGC_copyToCArray8(h.ctx, bytes, 0, ob, 0, 0);   // nothing for a count of 0
    EXPECT_EQ(ob[0], 0);
  }
}

TEST(GcCopyDeathTest, ReferenceBufferCopiesHalt) {
  Heap h;
  h.createReady();
  ObjectRef refs = kelvraGC_allocRefArray(h.ctx, 4);
  ObjectRef buffer[4] = {};
  EXPECT_DEATH(kelvraGC_copyToCArrayReferences(h.ctx, refs, 0, buffer, 0, 4),
               "INTERNAL NYI ERROR: function 'kelvraGC_copyToCArrayReferences' not yet implemented!");
  EXPECT_DEATH(kelvraGC_copyToJavaArrayReferences(h.ctx, buffer, 0, refs, 0, 4),
               "INTERNAL NYI ERROR: function 'kelvraGC_copyToJavaArrayReferences' not yet implemented!");
}

// Whether an element of an int array with reference slots holds a reference, for both shapes and
// arrays starting at every position within a descriptor's group of eight blocks: the answer
// follows each store, a reference store setting the slot's bit, and agrees with the bit of the
// element's word.
TEST(GcArrayRefBits, ElementBitsFollowStoresInEitherShape) {
  for (int tree = 0; tree < 2; tree++) {
    for (int32_t shift = 0; shift < 8; shift++) {
      Heap h;
      h.createReady(8 * testheap::kGroups256);
      h.gc->phase = tree ? GC_PHASE_STOPPED : GC_PHASE_INIT;
      h.gc->forceTreeArrays = tree ? 1 : 0;
      for (int32_t k = 0; k < shift; k++) ASSERT_NE(kelvraGC_allocArray32(h.ctx, 1), 0u);   // one block each
      const ObjectRef target = kelvraGC_allocArray32(h.ctx, 1);
      const ObjectRef a = kelvraGC_allocArray32Mix(h.ctx, 300);
      ASSERT_NE(a, 0u);
      ASSERT_EQ(kelvraGC_arrayDepth(a) != 0, bool(tree));
      std::vector<bool> expected(300, false);
      for (int32_t i = 0; i < 300; i++) {
        if (i % 7 == 3 || i % 11 == 0 || i == 299) {
          kelvraGC_setArray32MixRef(h.ctx, a, i, target);
          expected[size_t(i)] = true;
        } else {
          kelvraGC_SetArray32Mix(a, i, int32_t(target));   // the same bits as a plain value
        }
      }
      for (int32_t i = 0; i < 300; i++) {
        EXPECT_EQ(kelvraGC_arrayElementHoldsRef(h.gc, a, i), expected[size_t(i)])
            << "tree=" << tree << " offset=" << shift << " element " << i;
        EXPECT_EQ(kelvraGC_wordHoldsRef(h.gc, kelvraGC_arrayElementAddress(a, i, 2)), expected[size_t(i)]);
      }
      EXPECT_EQ(h.check(), "");
    }
  }
}
