// Reference processing: soft, weak, final and phantom references, Cleaners, queues and the
// referents-readable flag, with synthetic reference classes (their kind is read from the ancestor
// display of the class). The heap verifier and colour checks run after every increment.
#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;
using namespace kelvraGCBlocks;

namespace {

constexpr int32_t REFERENT = 3, QUEUE = 4, NEXT = 5, DISCOVERED = 6;

struct RefsTest : ::testing::Test {
  TestHeap heap;
  ObjectRef plain = 0, reference = 0, soft = 0, weak = 0, finalRef = 0, phantom = 0, cleaner = 0;
  ObjectRef mySoft = 0, queueClass = 0, queueNull = 0, queueEnqueued = 0;
  ObjectRef holder = 0;   // rooted reference array keeping the test's objects
  int32_t held = 0;

  void SetUp() override {
    ASSERT_TRUE(heap.create(4096));
    plain = heap.makeClass();
    reference = heap.makeClass();
    soft = heap.makeClass(heap.makeDisplay({reference}));
    weak = heap.makeClass(heap.makeDisplay({reference}));
    finalRef = heap.makeClass(heap.makeDisplay({reference}));
    phantom = heap.makeClass(heap.makeDisplay({reference}));
    cleaner = heap.makeClass(heap.makeDisplay({reference, phantom}));
    mySoft = heap.makeClass(heap.makeDisplay({reference, soft}));
    queueClass = heap.makeClass();
    holder = kelvraGC_allocRefArray(heap.ctx, 32);
    ASSERT_NE(kelvraGC_addToRoots(heap.ctx, holder), 0u);
    queueNull = keep(newQueue());
    queueEnqueued = keep(newQueue());
    kelvraGC_setReferenceClasses(heap.ctx, soft, weak, finalRef, cleaner, queueNull, queueEnqueued);
  }
  void TearDown() override { heap.destroy(); }

  ObjectRef keep(ObjectRef o) {
    kelvraGC_SetRefArray(heap.ctx, holder, held++, o);
    return o;
  }
  void drop(ObjectRef o) {
    for (int32_t i = 0; i < held; i++) {
      if (kelvraGC_GetRefArray(holder, i) == o) kelvraGC_SetRefArray(heap.ctx, holder, i, 0);
    }
  }
  ObjectRef newQueue() { return heap.make(queueClass, 0x8u, 4); }
  ObjectRef newObject(int32_t id) {
    ObjectRef o = heap.make(plain, 0x8u, 5);
    word(o, 4) = id;
    return o;
  }
  // An active Reference of the class: referent, queue, next 0; registered with the collector.
  ObjectRef newReference(ObjectRef cls, ObjectRef referent, ObjectRef queue) {
    kelvraGC_saveLocal(heap.ctx, referent);
    kelvraGC_saveLocal(heap.ctx, queue);
    ObjectRef r = heap.make(cls, 0x78u, 7);
    kelvraGC_releaseLocal(heap.ctx);
    kelvraGC_releaseLocal(heap.ctx);
    kelvraGC_setObjectRefWord(heap.ctx, r, REFERENT, referent);
    kelvraGC_setObjectRefWord(heap.ctx, r, QUEUE, queue);
    kelvraGC_registerReference(heap.ctx, r);
    return r;
  }
  ObjectRef field(ObjectRef o, int32_t w) { return static_cast<ObjectRef>(word(o, w)); }
  bool live(ObjectRef o, int32_t id) { return !heap.isFreeOrReused(o, id, 4); }
};

TEST_F(RefsTest, WeakReferenceIsClearedAndEnqueuedAtTheHead) {
  ObjectRef q = keep(newQueue());
  ObjectRef first = keep(newReference(weak, newObject(1), q));
  heap.cycles(2);
  EXPECT_EQ(field(first, REFERENT), 0u);
  EXPECT_EQ(field(first, QUEUE), queueEnqueued);
  EXPECT_EQ(field(first, NEXT), first);   // the queue was empty
  EXPECT_EQ(field(q, 3), first);
  EXPECT_EQ(heap.gc->referencesQueued, 1) << "the reference handler wakes the queue's waiters";

  ObjectRef second = keep(newReference(weak, newObject(2), q));
  heap.cycles(2);
  EXPECT_EQ(field(q, 3), second);
  EXPECT_EQ(field(second, NEXT), first);   // the old head
  EXPECT_EQ(field(first, NEXT), first);
  EXPECT_EQ(field(first, DISCOVERED), 0u);
}

TEST_F(RefsTest, ReferentOfAWeakReferenceIsReclaimed) {
  ObjectRef target = newObject(7);
  ObjectRef r = keep(newReference(weak, target, keep(newQueue())));
  heap.cycles(3);
  EXPECT_EQ(field(r, REFERENT), 0u);
  EXPECT_FALSE(live(target, 7));
}

TEST_F(RefsTest, ReferenceWithoutAQueueIsClearedButNotEnqueued) {
  struct Case { const char* name; bool nullQueue; };
  for (const Case c : {Case{"NULL", true}, Case{"ENQUEUED", false}}) {
    ObjectRef q = c.nullQueue ? queueNull : queueEnqueued;
    ObjectRef r = keep(newReference(weak, newObject(3), q));
    heap.cycles(2);
    EXPECT_EQ(field(r, REFERENT), 0u) << c.name;
    EXPECT_EQ(field(r, QUEUE), q) << c.name;
    EXPECT_EQ(field(q, 3), 0u) << c.name;
  }
}

TEST_F(RefsTest, InactiveReferenceIsTracedAsAPlainObject) {
  // queue field 0: inactive, so its referent is strongly held.
  ObjectRef target = newObject(11);
  ObjectRef r = keep(newReference(weak, target, 0));
  heap.cycles(3);
  EXPECT_EQ(field(r, REFERENT), target);
  EXPECT_TRUE(live(target, 11));
}

TEST_F(RefsTest, StronglyReachableReferentStays) {
  ObjectRef target = keep(newObject(12));
  ObjectRef q = keep(newQueue());
  ObjectRef r = keep(newReference(weak, target, q));
  heap.cycles(3);
  EXPECT_EQ(field(r, REFERENT), target);
  EXPECT_EQ(field(r, NEXT), 0u);
  EXPECT_EQ(field(q, 3), 0u);
}

TEST_F(RefsTest, SoftReferenceKeepsItsReferentWhileMemoryLasts) {
  struct Case { ObjectRef cls; int32_t minimum; bool kept; };
  const Case cases[] = {{soft, 0, true}, {mySoft, 0, true}, {soft, 0x7FFFFFFF, false},
                        {mySoft, 0x7FFFFFFF, false}};
  int32_t id = 100;
  for (const Case& c : cases) {
    heap.gc->softReferenceMinimum = c.minimum;
    ObjectRef target = newObject(id);
    ObjectRef q = keep(newQueue());
    ObjectRef r = keep(newReference(c.cls, target, q));
    heap.cycles(3);
    EXPECT_EQ(field(r, REFERENT) != 0, c.kept) << id;
    EXPECT_EQ(live(target, id), c.kept) << id;
    EXPECT_EQ(field(q, 3) == r, !c.kept) << id;
    id++;
  }
}

TEST_F(RefsTest, FinalReferenceResurrectsItsReferentForTheFinalizer) {
  ObjectRef target = newObject(21);
  ObjectRef inner = newObject(22);
  kelvraGC_setObjectRefWord(heap.ctx, target, 3, inner);   // reachable only through target
  ObjectRef q = keep(newQueue());
  ObjectRef r = keep(newReference(finalRef, target, q));
  const int32_t counter = heap.gc->finalReferenceCounter;
  heap.cycles(3);
  EXPECT_EQ(field(r, REFERENT), target);
  EXPECT_TRUE(live(target, 21));
  EXPECT_TRUE(live(inner, 22));
  EXPECT_EQ(field(q, 3), r);
  EXPECT_EQ(field(r, QUEUE), queueEnqueued);
  EXPECT_EQ(heap.gc->finalReferenceCounter, counter + 1);
  EXPECT_GE(heap.gc->finalReferencePeak, counter + 1);
  // Once the finalizer has run and dropped the reference, both objects go.
  kelvraGC_setObjectRefWord(heap.ctx, q, 3, 0);
  drop(r);
  heap.cycles(3);
  EXPECT_FALSE(live(target, 21));
  EXPECT_FALSE(live(inner, 22));
}

TEST_F(RefsTest, PhantomReferenceIsClearedAndEnqueued) {
  ObjectRef q = keep(newQueue());
  ObjectRef r = keep(newReference(phantom, newObject(31), q));
  heap.cycles(2);
  EXPECT_EQ(field(r, REFERENT), 0u);
  EXPECT_EQ(field(q, 3), r);
}

TEST_F(RefsTest, CleanerGoesToThePendingListNotItsQueue) {
  ObjectRef q = keep(newQueue());
  ObjectRef c1 = keep(newReference(cleaner, newObject(41), q));
  ObjectRef c2 = keep(newReference(cleaner, newObject(42), q));
  heap.cycles(2);
  EXPECT_EQ(field(q, 3), 0u);
  EXPECT_EQ(field(c1, REFERENT), 0u);
  EXPECT_EQ(field(c2, REFERENT), 0u);
  ObjectRef head = heap.gc->pendingList;
  ASSERT_TRUE(head == c1 || head == c2);
  ObjectRef other = head == c1 ? c2 : c1;
  EXPECT_EQ(field(head, DISCOVERED), other);
  EXPECT_EQ(field(other, DISCOVERED), 0u);
  // The pending list is a root: dropping the test's own references keeps them.
  drop(c1);
  drop(c2);
  heap.cycles(2);
  EXPECT_EQ(heap.gc->pendingList, head);
  EXPECT_NE(stateOf(heap.gc, other) & BLOCK_COLOUR_MASK, 0u);
}

TEST_F(RefsTest, ReferentsAreUnreadableFromTheEndOfMarkingUntilTheyAreDecided) {
  ObjectRef q = keep(newQueue());
  for (int32_t i = 0; i < 6; i++) keep(newReference(i % 2 ? weak : soft, newObject(50 + i), q));
  heap.gc->softReferenceMinimum = 0x7FFFFFFF;
  bool sawUnreadable = false;
  const int32_t target = heap.gc->completedFlips + 2;
  while (heap.gc->completedFlips < target) {
    // A pending sync point makes Reference processing stop after each reference.
    heap.ctx->state = heap.gc->phaseFunction == kelvraGC_referencePhase ? THREAD_YIELD_REQUESTED : 0;
    heap.step(10);
    heap.ctx->state = 0;
    ASSERT_EQ(heap.check(), 0);
    // Readable while marking runs (a read shades the referent) and while final references are
    // resurrected; unreadable from the end of a marking until the lists that follow it are done.
    const bool deciding = heap.gc->phaseFunction == kelvraGC_referencePhase &&
                          heap.gc->referenceStage != GC_REF_FINAL;
    EXPECT_EQ(heap.gc->referentsReadable, deciding ? 0 : 1)
        << "stage " << heap.gc->referenceStage;
    sawUnreadable |= heap.gc->referentsReadable == 0;
  }
  EXPECT_TRUE(sawUnreadable);
}

TEST_F(RefsTest, ReferenceFoundAfterFinalizationKeepsAStronglyReachableReferent) {
  // F is reachable only through a final reference; it holds weak references to a strongly
  // reachable object S and to an object G that only F reaches.
  ObjectRef s = keep(newObject(61));
  ObjectRef f = heap.make(plain, 0x18u, 5);   // words 3 and 4: the two weak references
  ObjectRef g = newObject(62);
  kelvraGC_saveLocal(heap.ctx, f);
  ObjectRef ws = newReference(weak, s, queueNull);
  kelvraGC_setObjectRefWord(heap.ctx, f, 3, ws);
  ObjectRef wg = newReference(weak, g, queueNull);
  kelvraGC_setObjectRefWord(heap.ctx, f, 4, wg);
  keep(newReference(finalRef, f, keep(newQueue())));
  kelvraGC_releaseLocal(heap.ctx);
  heap.cycles(3);
  EXPECT_EQ(field(ws, REFERENT), s);
  EXPECT_TRUE(live(s, 61));
  EXPECT_EQ(field(wg, REFERENT), 0u);
}

// References that only a finalizable object reaches are found while marking what finalization
// resurrected: a phantom reference is still queued and a Cleaner still made pending when their
// referent stays unreachable, and a weak reference is queued as it is cleared.
TEST_F(RefsTest, ReferencesFoundAfterFinalizationAreQueuedWhenCleared) {
  ObjectRef f = heap.make(plain, 0x38u, 6);   // words 3, 4 and 5: the three references
  kelvraGC_saveLocal(heap.ctx, f);
  ObjectRef q = keep(newQueue());
  ObjectRef p = newReference(phantom, newObject(71), q);
  kelvraGC_setObjectRefWord(heap.ctx, f, 3, p);
  ObjectRef c = newReference(cleaner, newObject(72), q);
  kelvraGC_setObjectRefWord(heap.ctx, f, 4, c);
  ObjectRef w = newReference(weak, newObject(73), q);
  kelvraGC_setObjectRefWord(heap.ctx, f, 5, w);
  ObjectRef finalQueue = keep(newQueue());
  keep(newReference(finalRef, f, finalQueue));
  kelvraGC_releaseLocal(heap.ctx);
  heap.cycles(3);
  EXPECT_NE(field(finalQueue, 3), 0u) << "f was resurrected for its finalizer";
  EXPECT_EQ(field(p, REFERENT), 0u);
  EXPECT_EQ(field(w, REFERENT), 0u);
  EXPECT_EQ(field(c, REFERENT), 0u);
  // q holds w and p (in either order); the Cleaner is pending.
  const ObjectRef head = field(q, 3);
  ASSERT_TRUE(head == p || head == w);
  const ObjectRef second = field(head, NEXT);
  EXPECT_EQ(second, head == p ? w : p);
  EXPECT_EQ(field(second, NEXT), second);
  EXPECT_EQ(heap.gc->pendingList, c);
}

extern "C" ObjectRef Kvl_java_lang_ref_Reference_get(ThreadContext* ctx, ObjectRef self);

// A thread that reads a referent between the end of marking and Reference processing must not see
// an object whose weak references are then cleared while it is reachable: x is weakly reachable
// and holds y, to which a second weak reference points.
TEST_F(RefsTest, ReferentReadAfterMarkingNeverLosesTheReferencesOfWhatItReaches) {
  ObjectRef x = heap.make(plain, 0x8u, 5);
  word(x, 4) = 81;
  kelvraGC_saveLocal(heap.ctx, x);
  ObjectRef y = newObject(82);
  kelvraGC_setObjectRefWord(heap.ctx, x, 3, y);
  ObjectRef q = keep(newQueue());
  ObjectRef wx = keep(newReference(weak, x, q));
  ObjectRef wy = keep(newReference(weak, y, q));
  kelvraGC_releaseLocal(heap.ctx);
  heap.cycles(1);   // a cycle in which all of them were allocated before the flip
  for (int32_t guard = 0; heap.gc->phaseFunction != kelvraGC_referencePhase && guard < 100000; guard++) {
    heap.step(1);
  }
  ASSERT_EQ(heap.gc->referenceStage, -1);
  // The other thread's read, kept in a root.
  const ObjectRef got = Kvl_java_lang_ref_Reference_get(heap.ctx, wx);
  if (got != 0) keep(got);
  heap.cycles(1);
  ASSERT_EQ(heap.check(), 0);
  EXPECT_EQ(field(wx, REFERENT), got);
  EXPECT_EQ(field(wy, REFERENT), got != 0 ? y : 0u) << "y is reachable through x exactly when x was read";
  EXPECT_EQ(live(y, 82), got != 0);
}

TEST_F(RefsTest, RegisteringMarksTheReferenceInItsBitmap) {
  ObjectRef r = heap.make(weak, 0x78u, 7);
  EXPECT_EQ(bitmapOf(heap.gc, r) & 1, 0);
  const int32_t count = heap.gc->referenceCount;
  kelvraGC_registerReference(heap.ctx, r);
  EXPECT_EQ(bitmapOf(heap.gc, r) & 1, 1);
  EXPECT_EQ(heap.gc->referenceCount, count + 1);
}

}  // namespace
