// The natives of java/lang/ref/Reference on the native tests' VM: the pending list handed out head
// first, and the referent as the collector lets it be read.
#include "test_native_fixture.h"

using namespace nativetest;

extern "C" {
ObjectRef Kvl_java_lang_ref_Reference_pending(ThreadContext* ctx, uint8_t wait);
ObjectRef Kvl_java_lang_ref_Reference_get(ThreadContext* ctx, ObjectRef self);
}

namespace {

constexpr int32_t kReferent = 3, kDiscovered = 6;
constexpr uint32_t kReferenceRefs = (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);

class NativeReference : public ::testing::Test {
 protected:
  NativeVm v;
  void SetUp() override { v.setUp(); }
  ObjectRef reference(ObjectRef referent) {
    const ObjectRef r = kelvraGC_allocObject(v.ctx, kReferenceRefs, 8);
    kelvraGC_saveLocal(v.ctx, r);
    kelvraGC_setObjectRefWord(v.ctx, r, kReferent, referent);
    return r;
  }
};

// The references the collector made pending come out one at a time, head first, each keeping its
// link; an empty list gives null without waiting when no wait is asked for.
TEST_F(NativeReference, PendingListIsHandedOutHeadFirst) {
  GcRecord* gc = v.ctx->gcRecord;
  const ObjectRef a = reference(0), b = reference(0);
  kelvraGC_setObjectRefWord(v.ctx, a, kDiscovered, b);
  gc->pendingList = a;
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 0), a);
  EXPECT_EQ(gc->pendingList, b);
  EXPECT_EQ(kelvraGC_getObjectWord(a, kDiscovered), b) << "the removed reference keeps its link";
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 1), b) << "no wait while one is pending";
  EXPECT_EQ(gc->pendingList, 0u);
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 0), 0u);
}

// After the collector has put references on queues, the handler's waiting call returns null at
// once (it then wakes the queues' waiters) and takes note, once; a call without wait leaves the
// note for the handler.
TEST_F(NativeReference, QueuedReferencesEndTheHandlersWaitOnce) {
  GcRecord* gc = v.ctx->gcRecord;
  gc->pendingList = 0;
  gc->referencesQueued = 1;
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 0), 0u);
  EXPECT_EQ(gc->referencesQueued, 1);
  const ObjectRef a = reference(0);
  gc->pendingList = a;
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 1), a) << "pending references come first";
  EXPECT_EQ(gc->referencesQueued, 1);
  EXPECT_EQ(Kvl_java_lang_ref_Reference_pending(v.ctx, 1), 0u);
  EXPECT_EQ(gc->referencesQueued, 0);
}

// A referent the collector has not reached in this cycle is not handed out while the collector
// processes references; otherwise the referent is returned.
TEST_F(NativeReference, GetHidesUnreachedReferentsDuringReferenceProcessing) {
  GcRecord* gc = v.ctx->gcRecord;
  const ObjectRef referent = v.object();
  kelvraGC_saveLocal(v.ctx, referent);
  const ObjectRef r = reference(referent);
  const uint32_t white = uint32_t(gc->whiteWord);
  const uint32_t marked = kelvraGC_words(referent)[OBJ_COLLECTOR_WORD] != white
                              ? kelvraGC_words(referent)[OBJ_COLLECTOR_WORD]
                              : ~white;
  struct Case { uint32_t collectorWord; int32_t readable; bool visible; };
  const Case cases[] = {{white, 1, true}, {white, 0, false}, {marked, 0, true}, {marked, 1, true}};
  for (const Case& c : cases) {
    kelvraGC_words(referent)[OBJ_COLLECTOR_WORD] = c.collectorWord;
    gc->referentsReadable = c.readable;
    EXPECT_EQ(Kvl_java_lang_ref_Reference_get(v.ctx, r), c.visible ? referent : 0u)
        << c.collectorWord << " " << c.readable;
  }
  kelvraGC_words(referent)[OBJ_COLLECTOR_WORD] = marked;
  gc->referentsReadable = 1;
  const ObjectRef cleared = reference(0);
  EXPECT_EQ(Kvl_java_lang_ref_Reference_get(v.ctx, cleared), 0u);
}

}  // namespace
