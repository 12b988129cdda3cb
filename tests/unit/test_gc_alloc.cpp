// Object and array layouts: word addressing, folding, block counts, bitmaps, array shapes, bit
// sets and reference-array resizing.
#include <vector>

#include "test_gc_heap_fixture.h"

using testheap::Heap;

namespace {

std::string shapeFaults(Heap& h, ObjectRef object, int32_t words) {
  char message[256];
  return kelvraGC_checkObjectShape(h.gc, object, words, message, sizeof message) == 0 ? "" : message;
}

std::string arrayFaults(Heap& h, ObjectRef array, int32_t shift, int32_t ref) {
  char message[256];
  return kelvraGC_checkArrayShape(h.gc, array, shift, ref, message, sizeof message) == 0 ? "" : message;
}

}  // namespace

// Every word of objects of many sizes (up to several thousand words) has its own address, lies in
// a block of the object, and the object takes exactly the blocks the closed form counts.
TEST(GcObjects, EveryWordHasItsOwnPlaceAndTheBlockCountMatches) {
  const int32_t sizes[] = {1,  7,  8,  12, 13, 14, 15, 20, 21, 22, 24, 25, 26, 27, 28,  29,   36,   48,   49,
                           50, 96, 97, 98, 99, 105, 160, 193, 194, 200, 385, 777, 1000, 2500, 4000, 6000};
  Heap h;
  h.createReady(16 * testheap::kGroups256);
  for (int32_t n : sizes) {
    int32_t paced = testheap::pacedBlocks;
    ObjectRef object = kelvraGC_allocObject(h.ctx, 0x2, n);
    ASSERT_NE(object, 0u) << n;
    EXPECT_EQ(testheap::pacedBlocks - paced, kelvraGC_objectBlockCount(h.ctx, n)) << n;
    EXPECT_EQ(shapeFaults(h, object, n), "") << n;
    for (int32_t w = 3; w < n; w++) *kelvraGC_objectWordAddress(object, w) = 0xA0000000u + uint32_t(w);
    for (int32_t w = 3; w < n; w++)
      ASSERT_EQ(kelvraGC_getObjectWord(object, w), 0xA0000000u + uint32_t(w)) << n << " word " << w;
    // The words written did not damage the links: the shape is still sound.
    EXPECT_EQ(shapeFaults(h, object, n), "") << n;
  }
  EXPECT_EQ(h.check(), "");
}

TEST(GcObjects, ClosedFormBlockCountAgreesWithTheBuiltShape) {
  Heap h;
  h.createReady(16 * testheap::kGroups256);
  for (int32_t n = 1; n <= 400; n++) {
    int32_t paced = testheap::pacedBlocks;
    ASSERT_NE(kelvraGC_allocObject(h.ctx, 0, n), 0u) << n;
    ASSERT_EQ(testheap::pacedBlocks - paced, kelvraGC_objectBlockCount(h.ctx, n)) << n;
  }
}

TEST(GcObjects, BlockCountStepsWhereTheTableSays) {
  const int32_t firstN[] = {1,  8,  15, 22, 29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 98,
                            105, 112, 119, 126, 133, 140, 147, 154, 162, 169, 176, 183, 190, 194};
  for (int32_t i = 0; i < int32_t(sizeof firstN / sizeof firstN[0]); i++) {
    EXPECT_EQ(kelvraGC_objectBlockCount(nullptr, firstN[i]), i + 1) << firstN[i];
    if (i > 0) {
      EXPECT_EQ(kelvraGC_objectBlockCount(nullptr, firstN[i] - 1), i) << firstN[i] - 1;
    }
  }
}

TEST(GcObjects, WordLocations) {
  Heap h;
  h.createReady();
  ObjectRef o49 = kelvraGC_allocObject(h.ctx, 0, 49);
  ObjectRef o14 = kelvraGC_allocObject(h.ctx, 0, 14);
  ObjectRef o26 = kelvraGC_allocObject(h.ctx, 0, 26);
  ASSERT_NE(o49, 0u);
  ObjectRef x = kelvraGC_words(o49)[7];
  ObjectRef y = kelvraGC_words(x)[0];
  struct Case { ObjectRef object; int32_t n; ObjectRef block; int32_t word; };
  const Case cases[] = {
      {o49, 3, o49, 3},
      {o49, 7, x, 2},
      {o49, 12, x, 7},
      {o49, 13, kelvraGC_words(x)[1], 0},
      {o49, 20, kelvraGC_words(x)[1], 7},
      {o49, 21, y, 4},
      {o49, 24, y, 7},
      {o49, 25, kelvraGC_words(y)[3], 0},
      {o49, 40, kelvraGC_words(y)[2], 7},
      {o49, 48, kelvraGC_words(y)[1], 7},
      {o14, 13, kelvraGC_words(o14)[7], 0},                       // folded into X
      {o26, 25, kelvraGC_words(kelvraGC_words(o26)[7])[0], 0},   // folded into Y
  };
  for (const Case& c : cases) {
    ObjectWordLocation loc = kelvraGC_locateObjectWord(c.object, c.n);
    EXPECT_EQ(loc.block, c.block) << c.n;
    EXPECT_EQ(loc.word, c.word) << c.n;
  }
  ObjectRef x14 = kelvraGC_words(o14)[7];
  EXPECT_EQ(kelvraGC_words(x14)[1], x14);   // the self-link of the fold
  EXPECT_EQ(*kelvraGC_bitmap(h.gc, x14) & 0x2, 0x2);
  ObjectRef y26 = kelvraGC_words(kelvraGC_words(o26)[7])[0];
  EXPECT_EQ(kelvraGC_words(y26)[3], y26);
  // A 49-word object ends in Y's last leaf; one more word needs the next level Z, whose leaf of
  // word 49 is folded into Z itself.
  EXPECT_EQ(kelvraGC_words(y)[0], 0u);
  ObjectRef o50 = kelvraGC_allocObject(h.ctx, 0, 50);
  ObjectRef z = kelvraGC_words(kelvraGC_words(kelvraGC_words(o50)[7])[0])[0];
  ASSERT_NE(z, 0u);
  EXPECT_EQ(kelvraGC_words(z)[7], z);
  ObjectWordLocation w49 = kelvraGC_locateObjectWord(o50, 49);
  EXPECT_EQ(w49.block, z);
  EXPECT_EQ(w49.word, 0);
}

namespace {

int32_t phaseUnits = 0;
int32_t countUnits(ThreadContext*, int32_t units) {
  phaseUnits += units;
  return 0;
}

// Pacing during which another thread takes all but one block of the head free range.
void paceWhileAnotherThreadTakes(ThreadContext* ctx, int32_t n) {
  testheap::countingPace(ctx, n);
  GcRecord* gc = ctx->gcRecord;
  while (kelvraGC_range(gc->freeHead)->length > 1) kelvraGC_takeBlock(gc, 0, 1);
}

}  // namespace

// A one-block object or array is cut from the head free range whatever the path it takes: a range
// of many blocks or of the last one, with or without a quota, with pacing that has collector work
// to pay or none, the range cut short while the thread pays. Each yields a new head block (new-object collector word, allocation colour, its
// bitmap, zero words but an array's header), counts one block against the thread and pays for one
// block exactly once.
TEST(GcObjects, OneBlockObjectsAndArraysOnEveryAllocationPath) {
  struct Kind {
    const char* name;
    ObjectRef (*alloc)(ThreadContext*);
    uint8_t bitmap;
    uint32_t word3;
  };
  const Kind kinds[] = {
      {"object", [](ThreadContext* ctx) { return kelvraGC_allocObject(ctx, 0x58, 5); }, 0x58, 0},
      {"int[4]", [](ThreadContext* ctx) { return kelvraGC_allocArray32(ctx, 4); }, 0x02, 4u << 4},
      {"Object[3]", [](ThreadContext* ctx) { return kelvraGC_allocRefArray(ctx, 3); }, 0xF2, 3u << 4},
      {"byte[0]", [](ThreadContext* ctx) { return kelvraGC_allocArray8(ctx, 0); }, 0x02, 0},
  };
  enum Pacing { COUNTING, DYNAMIC_IDLE, DYNAMIC_PAYING, RANGE_TAKEN_WHILE_PAYING };
  struct Case {
    const char* name;
    bool lastBlockOfRange;
    int32_t quotaLeft;   // -1: no limit
    Pacing pacing;
    bool obtained;
  };
  const Case cases[] = {
      {"long range, counting pacing", false, -1, COUNTING, true},
      {"long range, idle dynamic pacing", false, -1, DYNAMIC_IDLE, true},
      {"long range, dynamic pacing with work due", false, -1, DYNAMIC_PAYING, true},
      {"last block of the head range", true, -1, COUNTING, true},
      {"last block, dynamic pacing with work due", true, -1, DYNAMIC_PAYING, true},
      {"head range cut to one block while paying", false, -1, RANGE_TAKEN_WHILE_PAYING, true},
      {"quota of one block left", false, 1, COUNTING, true},
      {"quota used up", false, 0, DYNAMIC_IDLE, false},
  };
  for (const Kind& kind : kinds) {
    for (const Case& c : cases) {
      const std::string name = std::string(kind.name) + ", " + c.name;
      Heap h;
      h.createReady();
      GcRecord* gc = h.gc;
      gc->phaseFunction = countUnits;
      phaseUnits = 0;
      if (c.pacing == RANGE_TAKEN_WHILE_PAYING) {
        gc->pacingFunction = paceWhileAnotherThreadTakes;
      } else if (c.pacing != COUNTING) {
        gc->pacingFunction = kelvraGC_paceDynamic;
        gc->threshold = 0;
        gc->workPerBlock = c.pacing == DYNAMIC_PAYING ? 48 : 0;   // three units a block
      }
      if (c.lastBlockOfRange) {
        // Cut the head range down to one block.
        while (kelvraGC_range(gc->freeHead)->length > 1) kelvraGC_takeBlock(gc, 0, 1);
      }
      const bool rangeUsedUp = c.lastBlockOfRange || c.pacing == RANGE_TAKEN_WHILE_PAYING;
      const int32_t otherRanges = h.rangeCount() - 1;
      if (c.quotaLeft >= 0) h.ctx->heapLimit = h.ctx->heapUsed + c.quotaLeft;
      const ObjectRef range = gc->freeHead;
      const int32_t used = h.ctx->heapUsed, freeBlocks = gc->freeBlocks, paced = testheap::pacedBlocks;
      const ObjectRef object = kind.alloc(h.ctx);
      if (!c.obtained) {
        EXPECT_EQ(object, 0u) << name;
        EXPECT_EQ(h.ctx->heapUsed, used) << name;
        EXPECT_EQ(gc->freeBlocks, freeBlocks) << name;
        EXPECT_EQ(phaseUnits, 0) << name;
        continue;
      }
      ASSERT_NE(object, 0u) << name;
      EXPECT_EQ(h.ctx->heapUsed, used + 1) << name;
      EXPECT_EQ(gc->freeBlocks, freeBlocks - 1) << name;
      EXPECT_EQ(testheap::pacedBlocks - paced, c.pacing == COUNTING || c.pacing == RANGE_TAKEN_WHILE_PAYING ? 1 : 0)
          << name;
      EXPECT_EQ(phaseUnits, c.pacing == DYNAMIC_PAYING ? 3 : 0) << name;
      EXPECT_EQ(kelvraGC_blockState(gc, object), uint32_t(gc->allocationColour) | BLOCK_HEAD) << name;
      EXPECT_EQ(*kelvraGC_bitmap(gc, object), kind.bitmap) << name;
      EXPECT_EQ(int32_t(kelvraGC_words(object)[OBJ_COLLECTOR_WORD]), gc->newObjectWord) << name;
      for (int32_t w = 1; w < 8; w++) {
        EXPECT_EQ(kelvraGC_words(object)[w], w == ARRAY_HEADER_WORD ? kind.word3 : 0u) << name << " word " << w;
      }
      if (rangeUsedUp) {
        // The range was used up: the block is the range's own and the range left the list.
        EXPECT_EQ(object, range) << name;
        EXPECT_NE(gc->freeHead, range) << name;
        EXPECT_EQ(h.rangeCount(), otherRanges) << name;
      } else {
        EXPECT_EQ(object, range + ObjectRef(kelvraGC_range(range)->length)) << name;
      }
      EXPECT_EQ(h.check(), "") << name;
    }
  }
}

// The inline entry of `new` cuts a one-block object itself only where the general path would pay no
// collector work, and otherwise goes the general way, paying once; either way the object is a new
// head block with the class in word 1, shaded (the class may be white while marking runs). A
// thread allocating in a memory area, or one whose quota is used up, gets 0 with nothing charged.
TEST(GcObjects, InlineSmallObjectEntry) {
  enum Path { NO_WORK, PAID, COUNTED, NONE };
  struct Case {
    const char* name;
    void (*setup)(Heap& h);
    Path path;
  };
  const Case cases[] = {
      {"idle dynamic pacing, long head range", [](Heap&) {}, NO_WORK},
      {"budget just above the threshold", [](Heap& h) { h.gc->threshold = h.gc->freeBlocks - 1; }, NO_WORK},
      {"budget at the threshold", [](Heap& h) { h.gc->threshold = h.gc->freeBlocks; }, PAID},
      {"collector work due", [](Heap& h) { h.gc->workPerBlock = 48; }, PAID},
      {"other pacing", [](Heap& h) { h.gc->pacingFunction = testheap::countingPace; }, COUNTED},
      {"head range of one block",
       [](Heap& h) {
         while (kelvraGC_range(h.gc->freeHead)->length > 1) kelvraGC_takeBlock(h.gc, 0, 1);
       },
       NO_WORK},
      {"quota left", [](Heap& h) { h.ctx->heapLimit = h.ctx->heapUsed + 100; }, NO_WORK},
      {"quota used up", [](Heap& h) { h.ctx->heapLimit = h.ctx->heapUsed; }, NONE},
      {"allocating in a memory area", [](Heap& h) { h.ctx->allocationArea = h.firstRef(); }, NONE},
  };
  for (const Case& c : cases) {
    Heap h;
    h.createReady();
    GcRecord* gc = h.gc;
    const ObjectRef cls = kelvraGC_allocObject(h.ctx, 0, 4);
    ASSERT_NE(cls, 0u) << c.name;
    kelvraGC_flip(h.ctx);   // the class is white now, marking has begun
    ASSERT_EQ(int32_t(kelvraGC_words(cls)[OBJ_COLLECTOR_WORD]), gc->whiteWord) << c.name;
    gc->phaseFunction = countUnits;
    phaseUnits = 0;
    gc->pacingFunction = kelvraGC_paceDynamic;
    gc->threshold = 0;
    gc->workPerBlock = 0;
    c.setup(h);
    const bool lastBlock = kelvraGC_range(gc->freeHead)->length == 1;
    const ObjectRef range = gc->freeHead;
    const int32_t length = kelvraGC_range(range)->length;
    const int32_t used = h.ctx->heapUsed, freeBlocks = gc->freeBlocks, paced = testheap::pacedBlocks;
    const ObjectRef greyHead = gc->greyHead;
    const ObjectRef object = kelvraGC_allocSmallObjectInline(h.ctx, cls, 0x42);
    h.ctx->allocationArea = 0;
    EXPECT_EQ(phaseUnits, c.path == PAID && gc->workPerBlock == 48 ? 3 : 0) << c.name;
    EXPECT_EQ(testheap::pacedBlocks - paced, c.path == COUNTED ? 1 : 0) << c.name;
    if (c.path == NONE) {
      EXPECT_EQ(object, 0u) << c.name;
      EXPECT_EQ(h.ctx->heapUsed, used) << c.name;
      EXPECT_EQ(gc->freeBlocks, freeBlocks) << c.name;
      EXPECT_EQ(gc->freeHead, range) << c.name;
      EXPECT_EQ(kelvraGC_range(range)->length, length) << c.name;
      EXPECT_EQ(gc->greyHead, greyHead) << c.name;
      EXPECT_EQ(h.check(), "") << c.name;
      continue;
    }
    ASSERT_NE(object, 0u) << c.name;
    // The last block of the head range (the range leaves the list) or the range's new last block.
    EXPECT_EQ(object, range + ObjectRef(length - 1)) << c.name;
    if (lastBlock) {
      EXPECT_NE(gc->freeHead, range) << c.name;
    } else {
      EXPECT_EQ(kelvraGC_range(range)->length, length - 1) << c.name;
    }
    EXPECT_EQ(h.ctx->heapUsed, used + 1) << c.name;
    EXPECT_EQ(gc->freeBlocks, freeBlocks - 1) << c.name;
    EXPECT_EQ(kelvraGC_blockState(gc, object), uint32_t(gc->allocationColour) | BLOCK_HEAD) << c.name;
    EXPECT_EQ(*kelvraGC_bitmap(gc, object), 0x42) << c.name;
    EXPECT_EQ(int32_t(kelvraGC_words(object)[OBJ_COLLECTOR_WORD]), gc->newObjectWord) << c.name;
    EXPECT_EQ(kelvraGC_words(object)[OBJ_CLASS_WORD], cls) << c.name;
    for (int32_t w = 2; w < 8; w++) EXPECT_EQ(kelvraGC_words(object)[w], 0u) << c.name << " word " << w;
    // The class went grey: it heads the grey list, linked to what was there.
    EXPECT_EQ(gc->greyHead, cls) << c.name;
    EXPECT_EQ(kelvraGC_words(cls)[OBJ_COLLECTOR_WORD], greyHead) << c.name;
    EXPECT_EQ(h.check(), "") << c.name;
  }
}

TEST(GcObjects, ReferenceBitmapsFollowTheWords) {
  Heap h;
  h.createReady();
  const uint32_t bitmaps[] = {0x2, 0xFFFFFFFE, 0x80002002, 0x01000082, 0x40000022};
  for (uint32_t bits : bitmaps) {
    for (int32_t n : {8, 14, 20, 26, 32}) {
      ObjectRef object = kelvraGC_allocObject(h.ctx, bits, n);
      ASSERT_NE(object, 0u);
      for (int32_t w = 1; w < n; w++) {
        ObjectWordLocation loc = kelvraGC_locateObjectWord(object, w);
        bool bit = (*kelvraGC_bitmap(h.gc, loc.block) >> loc.word) & 1;
        EXPECT_EQ(bit, ((bits >> w) & 1) != 0) << std::hex << bits << std::dec << " n=" << n << " w=" << w;
      }
      EXPECT_EQ(shapeFaults(h, object, n), "");
    }
  }
}

TEST(GcObjects, BitmapArrayDescribesLargeObjects) {
  Heap h;
  h.createReady();
  ObjectRef bits = kelvraGC_allocBitSet(h.ctx, 100);
  ASSERT_NE(bits, 0u);
  for (int32_t w : {1, 40, 63, 99}) kelvraGC_setBit(bits, w);
  ObjectRef object = kelvraGC_allocObjectByBitmapArray(h.ctx, bits);
  ASSERT_NE(object, 0u);
  for (int32_t w = 1; w < 100; w++) {
    ObjectWordLocation loc = kelvraGC_locateObjectWord(object, w);
    bool bit = (*kelvraGC_bitmap(h.gc, loc.block) >> loc.word) & 1;
    EXPECT_EQ(bit, w == 1 || w == 40 || w == 63 || w == 99) << w;
  }
  ObjectRef empty = kelvraGC_allocBitSet(h.ctx, 0);
  EXPECT_EQ(kelvraGC_allocObjectByBitmapArray(h.ctx, empty), 0u);
  ObjectRef root = kelvraGC_allocRootObjectByBitmapArray(h.ctx, bits);
  ASSERT_NE(root, 0u);
  EXPECT_EQ(kelvraGC_words(kelvraList_first(h.gc->rootList))[3], root);
}

TEST(GcObjects, SetObjectRefWordClearsANewReferenceSlotAndShades) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef object = kelvraGC_allocObject(h.ctx, 0x2, 30);
  ObjectRef target = kelvraGC_allocObject(h.ctx, 0x2, 3);
  kelvraGC_words(target)[0] = uint32_t(gc->whiteWord);
  gc->phase = GC_PHASE_MARK;   // only marking has white objects that are referenced
  ObjectWordLocation loc = kelvraGC_locateObjectWord(object, 22);
  ASSERT_EQ((*kelvraGC_bitmap(gc, loc.block) >> loc.word) & 1, 0);
  kelvraGC_setObjectRefWord(h.ctx, object, 22, target);
  EXPECT_EQ((*kelvraGC_bitmap(gc, loc.block) >> loc.word) & 1, 1);
  EXPECT_EQ(kelvraGC_getObjectWord(object, 22), target);
  EXPECT_EQ(gc->greyHead, target);
}

TEST(GcObjects, HasFieldAtJudgesFromTheShape) {
  Heap h;
  h.createReady();
  struct Case { int32_t words, n, expected; };
  const Case cases[] = {
      {3, 6, 1},   {7, 7, 0},   {8, 7, 1},   {8, 12, 1},  {13, 13, 0}, {14, 13, 1}, {14, 14, 0},
      {15, 14, 1}, {15, 20, 1}, {21, 21, 0}, {22, 21, 1}, {22, 24, 1}, {25, 24, 1}, {26, 25, 1},
      {25, 25, 0}, {28, 27, 1},
  };
  for (const Case& c : cases) {
    ObjectRef object = kelvraGC_allocObject(h.ctx, 0x2, c.words);
    ASSERT_NE(object, 0u);
    EXPECT_EQ(kelvraGC_hasFieldAt(object, c.n), c.expected) << c.words << " words, word " << c.n;
  }
}

TEST(GcObjectsDeathTest, HasFieldAtHaltsAboveWord27) {
  Heap h;
  h.createReady();
  ObjectRef object = kelvraGC_allocObject(h.ctx, 0x2, 28);
  EXPECT_DEATH(kelvraGC_hasFieldAt(object, 28), "INTERNAL ERROR: kelvraGC_hasFieldAt called with too large argument 28");
}

TEST(GcObjects, AFailedBuildReturnsZeroAndKeepsTheHeapSound) {
  Heap h;
  h.createReady();
  int32_t top = h.ctx->stackTop;
  h.ctx->heapLimit = h.ctx->heapUsed + 3;   // room for 3 of the 5 blocks
  EXPECT_EQ(kelvraGC_allocObject(h.ctx, 0x2, 29), 0u);
  EXPECT_EQ(h.ctx->stackTop, top);
  EXPECT_EQ(h.check(), "");
}

// ---- arrays -------------------------------------------------------------------------------------

namespace {

struct ElementKind {
  const char* name;
  int32_t shift;   // log2 of the element bytes
  int32_t ref;
  ObjectRef (*alloc)(ThreadContext*, int32_t);
  int64_t (*dataWords)(int64_t n);
};

const ElementKind kKinds[] = {
    {"byte", 0, 0, kelvraGC_allocArray8, [](int64_t n) { return (n + 3) / 4; }},
    {"char", 1, 0, kelvraGC_allocArray16, [](int64_t n) { return (n + 1) / 2; }},
    {"int", 2, 0, kelvraGC_allocArray32, [](int64_t n) { return n; }},
    {"mix", 2, 0, kelvraGC_allocArray32Mix, [](int64_t n) { return n; }},
    {"long", 3, 0, kelvraGC_allocArray64, [](int64_t n) { return 2 * n; }},
    {"ref", 2, 1, kelvraGC_allocRefArray, [](int64_t n) { return n; }},
};

int64_t expectedTreeBlocks(int64_t w) {
  int32_t d = 0;
  while ((int64_t(4) << (3 * d)) < w) d++;
  int64_t count = 1, span = 8;
  for (int32_t i = 0; i < d; i++, span *= 8) count += (w + span - 1) / span;
  return count;
}

uint64_t pattern(int32_t i) { return 0x0123456789ABCDEFull * uint64_t(i + 1) + uint64_t(i); }

void setElement(const ElementKind& k, ThreadContext* ctx, ObjectRef a, int32_t i, uint64_t v) {
  switch (k.shift) {
    case 0: kelvraGC_SetArray8(a, i, uint32_t(v)); break;
    case 1: kelvraGC_SetArray16(a, i, uint32_t(v)); break;
    case 2: if (k.ref) kelvraGC_SetRefArray(ctx, a, i, ObjectRef(v)); else kelvraGC_SetArray32(a, i, int32_t(v)); break;
    default: kelvraGC_SetArray64(a, i, int64_t(v)); break;
  }
}

uint64_t getElement(const ElementKind& k, ObjectRef a, int32_t i) {
  switch (k.shift) {
    case 0: return kelvraGC_GetArray8(a, i);
    case 1: return kelvraGC_GetArray16(a, i);
    case 2: return k.ref ? kelvraGC_GetRefArray(a, i) : uint32_t(kelvraGC_GetArray32(a, i));
    default: return uint64_t(kelvraGC_GetArray64(a, i));
  }
}

uint64_t truncated(const ElementKind& k, uint64_t v) { return k.shift == 3 ? v : v & ((1ull << (8 << k.shift)) - 1); }

}  // namespace

// Both shapes for every element size: block counts, depth, bitmaps, and every element stored and
// read back through the accessors.
TEST(GcArrays, BothShapesForEveryElementSize) {
  const int32_t lengths[] = {0, 1, 4, 5, 8, 9, 16, 17, 32, 33, 64, 65, 255, 256, 257, 1000, 2049, 5000};
  for (const ElementKind& k : kKinds) {
    for (int tree = 0; tree < 2; tree++) {
      Heap h;
      h.createReady(24 * testheap::kGroups256);
      if (tree) {
        h.gc->phase = GC_PHASE_STOPPED;
        h.gc->forceTreeArrays = 1;
      }
      for (int32_t n : lengths) {
        int32_t paced = testheap::pacedBlocks;
        ObjectRef a = k.alloc(h.ctx, n);
        ASSERT_NE(a, 0u) << k.name << " " << n;
        int64_t w = k.dataWords(n);
        int64_t blocks = tree ? expectedTreeBlocks(w) : (w + 3) / 8 + 1;
        EXPECT_EQ(testheap::pacedBlocks - paced, blocks) << k.name << " tree=" << tree << " n=" << n;
        EXPECT_EQ(kelvraGC_arrayLength(a), n);
        int32_t expectedDepth = 0;
        if (tree) while ((int64_t(4) << (3 * expectedDepth)) < w) expectedDepth++;
        EXPECT_EQ(kelvraGC_arrayDepth(a), expectedDepth) << k.name << " n=" << n;
        EXPECT_EQ(arrayFaults(h, a, k.shift, k.ref), "") << k.name << " tree=" << tree << " n=" << n;
        uint8_t headBitmap = *kelvraGC_bitmap(h.gc, a);
        EXPECT_EQ(headBitmap, (k.ref || expectedDepth > 0) ? 0xF2 : 0x02) << k.name << " n=" << n;
        ObjectRef target = a;   // any heap object serves as a reference value
        for (int32_t i = 0; i < n; i++) setElement(k, h.ctx, a, i, k.ref ? target + ObjectRef(i % 3) : pattern(i));
        for (int32_t i = 0; i < n; i++)
          ASSERT_EQ(getElement(k, a, i), k.ref ? target + ObjectRef(i % 3) : truncated(k, pattern(i)))
              << k.name << " tree=" << tree << " n=" << n << " i=" << i;
        EXPECT_EQ(arrayFaults(h, a, k.shift, k.ref), "");
      }
      EXPECT_EQ(h.check(), "") << k.name;
    }
  }
}

TEST(GcArrays, ElementPlaces) {
  Heap h;
  h.createReady();
  ObjectRef bytes = kelvraGC_allocArray8(h.ctx, 40);
  ASSERT_EQ(kelvraGC_arrayDepth(bytes), 0);
  EXPECT_EQ(kelvraGC_arrayElementAddress(bytes, 0, 0), reinterpret_cast<uint8_t*>(&kelvraGC_words(bytes)[4]));
  EXPECT_EQ(kelvraGC_arrayElementAddress(bytes, 15, 0), reinterpret_cast<uint8_t*>(&kelvraGC_words(bytes)[7]) + 3);
  EXPECT_EQ(kelvraGC_arrayElementAddress(bytes, 16, 0), reinterpret_cast<uint8_t*>(kelvraGC_block(bytes + 1)));
  int32_t paced = testheap::pacedBlocks;
  ObjectRef ints13 = kelvraGC_allocArray32(h.ctx, 13);
  EXPECT_EQ(testheap::pacedBlocks - paced, 3);   // (13 + 3) / 8 + 1 blocks
  EXPECT_EQ(kelvraGC_allocArray32(h.ctx, 1), ints13 - 1);

  h.gc->phase = GC_PHASE_STOPPED;
  h.gc->forceTreeArrays = 1;
  ObjectRef ints = kelvraGC_allocArray32(h.ctx, 20);
  ASSERT_EQ(kelvraGC_arrayDepth(ints), 1);
  EXPECT_EQ(kelvraGC_GetArray32Adr(ints, 9), reinterpret_cast<int32_t*>(&kelvraGC_words(kelvraGC_words(ints)[5])[1]));
  ObjectRef longs = kelvraGC_allocArray64(h.ctx, 10);
  ASSERT_EQ(kelvraGC_arrayDepth(longs), 1);
  EXPECT_EQ(kelvraGC_GetArray64Adr(longs, 5), reinterpret_cast<int64_t*>(&kelvraGC_words(kelvraGC_words(longs)[5])[2]));
  kelvraGC_SetArrayDouble(longs, 5, 2.5);
  EXPECT_EQ(kelvraGC_GetArrayDouble(longs, 5), 2.5);
  kelvraGC_SetArrayFloat(ints, 19, -1.25f);
  EXPECT_EQ(kelvraGC_GetArrayFloat(ints, 19), -1.25f);
  // Depths by data words: up to 4 a single block, 5..32 depth 1, 33..256 depth 2.
  struct Case { int32_t n, depth, blocks; };
  for (Case c : {Case{4, 0, 1}, Case{5, 1, 2}, Case{32, 1, 5}, Case{33, 2, 7}, Case{256, 2, 37}, Case{257, 3, 40}}) {
    paced = testheap::pacedBlocks;
    ObjectRef a = kelvraGC_allocArray32(h.ctx, c.n);
    EXPECT_EQ(kelvraGC_arrayDepth(a), c.depth) << c.n;
    EXPECT_EQ(testheap::pacedBlocks - paced, c.blocks) << c.n;
  }
}

TEST(GcArrays, LengthLimit) {
  Heap h;
  h.createReady();
  int32_t paced = testheap::pacedBlocks;
  EXPECT_EQ(kelvraGC_allocArray8(h.ctx, 0x8000000), 0u);
  EXPECT_EQ(kelvraGC_allocArray8(h.ctx, -1), 0u);
  EXPECT_EQ(testheap::pacedBlocks, paced);   // refused before any payment
  EXPECT_EQ(kelvraGC_allocArray8(h.ctx, 0x7FFFFFF), 0u);   // accepted, but no memory
  EXPECT_GT(testheap::pacedBlocks, paced);
  EXPECT_EQ(h.check(), "");
}

namespace {

// Takes every free block, then frees runs of the taken ones again: `lengths[k]` blocks for the k-th
// free range (each followed by one block left taken), the ranges listed in address order. The
// largest-range hint is left at the head range, as a hint may be.
void fragment(Heap& h, const std::vector<int32_t>& lengths) {
  std::vector<ObjectRef> taken;   // descending addresses
  for (ObjectRef b; (b = kelvraGC_takeBlock(h.gc, 0, 1)) != 0;) taken.push_back(b);
  size_t i = 0;
  for (size_t k = lengths.size(); k-- > 0;) {   // from the highest addresses down: push at the head
    int32_t n = lengths[k];
    ASSERT_LE(i + size_t(n) + 1, taken.size());
    ObjectRef start = taken[i + size_t(n) - 1];
    for (int32_t j = 0; j < n; j++) kelvraGC_setBlockState(h.gc, start + ObjectRef(j), BLOCK_FREE);
    FreeRange* r = kelvraGC_range(start);
    r->length = n;
    r->next = h.gc->freeHead;
    r->previous = 0;
    if (h.gc->freeHead != 0) kelvraGC_range(h.gc->freeHead)->previous = start;
    else h.gc->freeTail = start;
    h.gc->freeHead = start;
    i += size_t(n) + 1;
  }
  h.gc->largestRange = h.gc->freeHead;
  ASSERT_EQ(h.check(), "");
}

}  // namespace

TEST(GcArrays, ContiguousFallsBackToATreeInAFragmentedHeap) {
  Heap h;
  h.createReady();
  fragment(h, std::vector<int32_t>(200, 1));
  ObjectRef a = kelvraGC_allocArray32(h.ctx, 100);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(kelvraGC_arrayDepth(a), 2);
  EXPECT_EQ(arrayFaults(h, a, 2, 0), "");
  EXPECT_EQ(h.check(), "");
}

// Method code and constant pools are read fast only from a run: they take a run from any free
// range, or grow the heap for one, where an ordinary array settles for a tree; the force-tree flag
// and a heap that cannot grow still give a tree.
TEST(GcArrays, CodeAndPoolArraysAreRunsWhereverOneCanBeFoundOrMade) {
  struct Case {
    const char* name;
    std::vector<int32_t> ranges;
    bool constantWork, forceTree, growth;
    int32_t depth, growthCalls;
  };
  std::vector<int32_t> ones(60, 1), withRun = ones;
  withRun.push_back(30);   // past the head and the largest-range hint: room for both runs
  withRun.push_back(1);
  const Case cases[] = {
      {"a range deep in the list", withRun, false, false, false, 0, 0},
      {"under constant-work pacing", withRun, true, false, false, 0, 0},
      {"only the heap's growth", ones, false, false, true, 0, 1},
      {"forced trees", withRun, false, true, true, 2, 0},
      {"no range and no growth", ones, false, false, false, 2, 0},
  };
  for (const Case& c : cases) {
    Heap h;
    h.createReady(2 * testheap::kGroups256, 64 << 20, c.growth ? testheap::fixedGrowth : nullptr);
    testheap::growthIncrement = 4096;
    fragment(h, c.ranges);
    h.gc->phase = GC_PHASE_STOPPED;
    h.gc->constantWork = c.constantWork ? 100 : -1;
    h.gc->forceTreeArrays = c.forceTree;
    h.gc->freeBlocks = h.gc->totalBlocks;   // far above the limit under which plain runs grow the heap
    ObjectRef plain = kelvraGC_allocArray8(h.ctx, 400);
    ASSERT_NE(plain, 0u) << c.name;
    EXPECT_EQ(kelvraGC_arrayDepth(plain), 2) << c.name;
    EXPECT_EQ(testheap::growthCalls, 0) << c.name;
    // 100 words each: 14 blocks as a run. Growth, where it is needed, happens once: the stretch it
    // adds serves the second array too.
    ObjectRef code = kelvraGC_allocCodeArray8(h.ctx, 400);
    ObjectRef pool = kelvraGC_allocPoolArray32Mix(h.ctx, 100);
    ASSERT_NE(code, 0u) << c.name;
    ASSERT_NE(pool, 0u) << c.name;
    EXPECT_EQ(kelvraGC_arrayDepth(code), c.depth) << c.name;
    EXPECT_EQ(kelvraGC_arrayDepth(pool), c.depth) << c.name;
    EXPECT_EQ(kelvraGC_arrayLength(code), 400) << c.name;
    EXPECT_EQ(kelvraGC_arrayLength(pool), 100) << c.name;
    EXPECT_EQ(testheap::growthCalls, c.growthCalls) << c.name;
    EXPECT_EQ(arrayFaults(h, code, 0, 0), "") << c.name;
    EXPECT_EQ(arrayFaults(h, pool, 2, 0), "") << c.name;
    EXPECT_EQ(h.check(), "") << c.name;
  }
}

TEST(GcArrays, AFailedTreeCreditsTheBlocksItDidNotTake) {
  Heap h;
  h.createReady();
  h.gc->phase = GC_PHASE_STOPPED;
  h.gc->forceTreeArrays = 1;
  ObjectRef range = h.gc->freeHead;
  int32_t length = kelvraGC_range(range)->length;
  for (int32_t i = 0; i < length - 10; i++) ASSERT_NE(kelvraGC_takeBlock(h.gc, 0, 1), 0u);
  int32_t freeBefore = h.gc->freeBlocks;
  int32_t top = h.ctx->stackTop;
  EXPECT_EQ(kelvraGC_allocArray32(h.ctx, 200), 0u);   // needs 1 + 25 + 4 blocks, 10 are free
  EXPECT_EQ(h.gc->freeBlocks, freeBefore - 10);       // only the blocks actually taken stay paid
  EXPECT_EQ(h.gc->threshold, KELVRA_THRESHOLD_RESET);
  EXPECT_EQ(h.ctx->stackTop, top);
  EXPECT_EQ(h.check(), "");
}

TEST(GcArrays, RefArrayStoresApplyTheBarrier) {
  Heap h;
  h.createReady();
  GcRecord* gc = h.gc;
  ObjectRef array = kelvraGC_allocRefArray(h.ctx, 10);
  ObjectRef white = kelvraGC_allocObject(h.ctx, 0x2, 3);
  kelvraGC_words(white)[0] = uint32_t(gc->whiteWord);
  gc->phase = GC_PHASE_MARK;   // only marking has white objects that are referenced
  kelvraGC_SetRefArray(h.ctx, array, 3, 0);
  EXPECT_EQ(gc->greyHead, 1u);
  kelvraGC_SetRefArray(h.ctx, array, 4, white);
  EXPECT_EQ(gc->greyHead, white);
  EXPECT_EQ(kelvraGC_words(white)[0], 1u);
  kelvraGC_SetRefArray(h.ctx, array, 5, white);
  EXPECT_EQ(gc->greyHead, white);
  EXPECT_EQ(kelvraGC_words(white)[0], 1u);
  EXPECT_EQ(kelvraGC_GetRefArray(array, 5), white);
}

TEST(GcArrays, MixedArrayReferenceSlotsGetTheirBitmapBit) {
  for (int tree = 0; tree < 2; tree++) {
    Heap h;
    h.createReady();
    if (tree) {
      h.gc->phase = GC_PHASE_STOPPED;
      h.gc->forceTreeArrays = 1;
    }
    ObjectRef pool = kelvraGC_allocArray32Mix(h.ctx, 40);
    ObjectRef target = kelvraGC_allocObject(h.ctx, 0x2, 3);
    for (int32_t i : {0, 3, 4, 11, 39}) {
      uint8_t* address = kelvraGC_arrayElementAddress(pool, i, 2);
      ObjectRef block = kelvraGC_refOf(address);
      int32_t word = int32_t(((reinterpret_cast<uint64_t>(address) - kelvraMemoryBase) & 31) >> 2);
      kelvraGC_SetArray32Mix(pool, i, 77);
      EXPECT_EQ((*kelvraGC_bitmap(h.gc, block) >> word) & 1, 0) << i;
      kelvraGC_setArray32MixRef(h.ctx, pool, i, target);
      EXPECT_EQ((*kelvraGC_bitmap(h.gc, block) >> word) & 1, 1) << i;
      uint8_t before = *kelvraGC_bitmap(h.gc, block);
      kelvraGC_setArray32MixRef(h.ctx, pool, i, target);
      EXPECT_EQ(*kelvraGC_bitmap(h.gc, block), before);
      EXPECT_EQ(uint32_t(kelvraGC_GetArray32Mix(pool, i)), target);
    }
    EXPECT_EQ(h.check(), "");
  }
}

TEST(GcArrays, BitSets) {
  Heap h;
  h.createReady();
  ObjectRef empty = kelvraGC_allocBitSet(h.ctx, 0);
  ASSERT_NE(empty, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(empty), 2);
  EXPECT_EQ(kelvraGC_GetArray32(empty, 0), 0);
  ObjectRef set = kelvraGC_allocBitSet(h.ctx, 70);
  EXPECT_EQ(kelvraGC_arrayLength(set), (70 + 38) / 32 + 1);
  EXPECT_EQ(kelvraGC_GetArray32(set, 0), 70);
  for (int32_t i : {0, 31, 32, 69}) kelvraGC_setBit(set, i);
  for (int32_t i = 0; i < 70; i++) EXPECT_EQ(kelvraGC_testBit(set, i), i == 0 || i == 31 || i == 32 || i == 69) << i;
  EXPECT_EQ(uint32_t(kelvraGC_GetArray32(set, 1)), 0x80000001u);
  ObjectRef root = kelvraGC_allocRootBitSet(h.ctx, 5);
  ASSERT_NE(root, 0u);
  EXPECT_EQ(kelvraGC_words(kelvraList_first(h.gc->rootList))[3], root);
}

TEST(GcArrays, ResizeRefArrayInPlaceAndByCopy) {
  for (int tree = 0; tree < 2; tree++) {
    Heap h;
    h.createReady();
    if (tree) {
      h.gc->phase = GC_PHASE_STOPPED;
      h.gc->forceTreeArrays = 1;
    }
    ObjectRef a = kelvraGC_allocRefArray(h.ctx, 10);
    for (int32_t i = 0; i < 10; i++) kelvraGC_SetRefArray(h.ctx, a, i, a);
    // Shrinking keeps the array and clears the dropped elements.
    EXPECT_EQ(kelvraGC_resizeRefArray(h.ctx, a, 6), a);
    EXPECT_EQ(kelvraGC_arrayLength(a), 6);
    for (int32_t i = 6; i < 10; i++) EXPECT_EQ(kelvraGC_GetRefArray(a, i), 0u) << i;
    // Growing within the capacity keeps it too: 12 for a contiguous array of 6 (two blocks), the
    // length rounded up to a leaf (8) for a tree.
    int32_t capacity = tree ? 8 : 12;
    EXPECT_EQ(kelvraGC_resizeRefArray(h.ctx, a, capacity), a);
    EXPECT_EQ(kelvraGC_arrayLength(a), capacity);
    ASSERT_EQ(kelvraGC_resizeRefArray(h.ctx, a, 6), a);
    // Growing past the capacity gives a new array with the old elements; the old one is unchanged.
    ObjectRef b = kelvraGC_resizeRefArray(h.ctx, a, 100);
    ASSERT_NE(b, 0u);
    EXPECT_NE(b, a);
    EXPECT_EQ(kelvraGC_arrayLength(b), 100);
    for (int32_t i = 0; i < 100; i++) EXPECT_EQ(kelvraGC_GetRefArray(b, i), i < 6 ? a : 0u) << i;
    EXPECT_EQ(kelvraGC_arrayLength(a), 6);
    for (int32_t i = 0; i < 6; i++) EXPECT_EQ(kelvraGC_GetRefArray(a, i), a);
    ObjectRef fresh = kelvraGC_resizeRefArray(h.ctx, 0, 7);
    ASSERT_NE(fresh, 0u);
    EXPECT_EQ(kelvraGC_arrayLength(fresh), 7);
    EXPECT_EQ(h.check(), "");
  }
}

TEST(GcArrays, StringCharsInTheObjectsOwnHeadBlock) {
  Heap h;
  h.createReady();
  struct Case { int32_t n, depth; };
  for (Case c : {Case{0, 0}, Case{8, 0}, Case{9, 1}, Case{64, 1}, Case{65, 2}, Case{3000, 3}}) {
    ObjectRef head = kelvraGC_allocObject(h.ctx, 0x2, 3);
    ASSERT_EQ(kelvraGC_initArray16InBlock(h.ctx, head, c.n), head) << c.n;
    EXPECT_EQ(kelvraGC_arrayLength(head), c.n);
    EXPECT_EQ(kelvraGC_arrayDepth(head), c.depth) << c.n;
    for (int32_t i = 0; i < c.n; i++) kelvraGC_SetArray16(head, i, uint32_t(i * 7));
    for (int32_t i = 0; i < c.n; i++) ASSERT_EQ(kelvraGC_GetArray16(head, i), uint32_t(i * 7) & 0xFFFF);
    EXPECT_EQ(arrayFaults(h, head, 1, 0), "") << c.n;
  }
  EXPECT_EQ(h.check(), "");
}
