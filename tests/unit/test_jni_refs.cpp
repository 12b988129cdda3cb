// JNI references on a real block heap and collector: local slots and frames, capacity, global and
// weak global references across collector cycles, the pending-exception functions, and the fatal
// checks of -Xcheck:jni. The engine's Java calls (WeakGlobalRef.create, Reference.get) and the
// exception objects are stood in for by small fakes that do on the test heap what those Java
// methods do: a weak reference of a synthetic reference class, its referent read back.
#include <cstdint>
#include <pthread.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <algorithm>

#include "kelvra_classes.h"
#include "kelvra_jni.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"
#include "test_gc_collector_fixture.h"

namespace {

using gctest::TestHeap;
using gctest::word;

// Both stacks are allocated with 512 slots, but the limit checked by the JNI layer is 472. The 40
// slots above it exist in memory without counting as room.
constexpr int32_t TAG_SLOTS = 512;
constexpr int32_t CAPACITY = TAG_SLOTS - 40;
// Word indexes inside the seven-word weak reference that fakeCallMethod builds and fakeCall reads.
constexpr int32_t REFERENT = 3, QUEUE = 4;

// What the fakes need: the well-known classes and methods, the pending exception.
struct World {
  // Indexed by the JNI_WK ids. Entries are compared by identity, so a test can tell which
  // exception class or method was used.
  ObjectRef wellKnown[JNI_WK_COUNT] = {};
  ObjectRef queueNull = 0;
  ObjectRef holder = 0;    // rooted array: slot 0 the pending exception
  // A plain copy for quick reading. It keeps nothing alive; slot 0 of the holder does that, and
  // fakeSetPending writes both.
  ObjectRef pending = 0;
  int32_t described = 0;
};
// The fakes are plain functions without access to the fixture, so they reach its World through
// this pointer. SetUp sets it and TearDown clears it.
World* world = nullptr;

// Puts a reference on the operand stack: the same number goes into the value slot and the tag
// slot, after kelvraGC_shade has been told of it. A local-reference slot differs, since its value
// is a count and only its tag is the reference.
void storeSlot(ThreadContext* env, int32_t i, ObjectRef r) {
  kelvraGC_shade(env->gcRecord, r);
  env->valueStack[i] = static_cast<int32_t>(r);
  env->refTags[i] = r;
}

// WeakGlobalRef.create(referent): a registered weak reference replacing its argument.
int32_t fakeCallMethod(ThreadContext* env, ObjectRef method) {
  EXPECT_EQ(method, world->wellKnown[JNI_WK_WEAK_GLOBAL_REF_CREATE]);
  // The argument sits in the top slot and the result goes back into the same slot, so stackTop
  // does not change.
  const int32_t slot = env->stackTop - 1;
  ObjectRef w = kelvraGC_allocObject(env, 0x78u | 2u, 7);
  // A nonzero return reports the failed allocation, and the argument slot keeps the referent.
  if (w == 0) return 17;
  kelvraGC_setObjectRefWord(env, w, 1, world->wellKnown[JNI_WK_WEAK_GLOBAL_REF_CLASS]);
  // The referent is read from the tag after the allocation, so it was held by the stack while
  // memory was being taken.
  kelvraGC_setObjectRefWord(env, w, REFERENT, env->refTags[slot]);
  kelvraGC_setObjectRefWord(env, w, QUEUE, world->queueNull);
  // Registered only after class, referent and queue are stored, so the collector is never given a
  // half-filled reference.
  kelvraGC_registerReference(env, w);
  storeSlot(env, slot, w);
  return 0;
}
// Reference.get(): the receiver replaced by its referent.
void fakeCall(ThreadContext* env, ObjectRef method) {
  EXPECT_EQ(method, world->wellKnown[JNI_WK_REFERENCE_GET]);
  const int32_t slot = env->stackTop - 1;
  // The referent word is read as it stands. Once the collector has cleared it the slot becomes 0,
  // which is how a dead weak global reference resolves to NULL.
  storeSlot(env, slot, static_cast<ObjectRef>(word(env->refTags[slot], REFERENT)));
}
// An exception: class and message (word 4).
ObjectRef fakeNewException(ThreadContext* env, ObjectRef cls, ObjectRef message) {
  // Word 1 takes the class, which pendingClass reads back to identify what was thrown.
  ObjectRef e = kelvraGC_allocObject(env, (1u << 4) | 2u, 6);
  if (e == 0) return 0;
  kelvraGC_setObjectRefWord(env, e, 1, cls);
  kelvraGC_setObjectRefWord(env, e, 4, message);
  return e;
}
void fakeSetPending(ThreadContext* env, ObjectRef e) {
  world->pending = e;
  // Storing into the rooted holder keeps the exception alive across cycles. Setting 0 clears it.
  kelvraGC_SetRefArray(env, world->holder, 0, e);
}
ObjectRef fakeGetPending(ThreadContext*) { return world->pending; }
void fakePrintStackTrace(ThreadContext*, ObjectRef) { world->described++; }
// A fixed marker that the death tests look for after the message, proving that the stack dump was
// requested before the exit.
void fakeDumpThread(ThreadContext*, ThreadContext*) { fprintf(stderr, "<java stack>\n"); }
void fakeExit(ThreadContext*, int32_t status) {
  // _exit does not flush stdio, so the message is flushed by hand. It also skips exit handlers,
  // which keeps the forked child from running the parent's cleanup.
  fflush(stderr);
  _exit(status);
}
ObjectRef fakeWellKnown(ThreadContext*, int32_t id) { return world->wellKnown[id]; }
// An array of 16-bit elements of the class, tagged with memory area 1 in the low byte of word 2.
ObjectRef fakeAllocArray(ThreadContext* env, int32_t length, ObjectRef arrayClass) {
  ObjectRef a = kelvraGC_allocArray16(env, length);
  if (a == 0) return 0;
  kelvraGC_setObjectRefWord(env, a, 1, arrayClass);
  // Replaces only the low byte and keeps the upper 24 bits of the word. NewStringChars is tested
  // for leaving this tag in place.
  kelvraGC_words(a)[2] = (kelvraGC_words(a)[2] & ~0xFFu) | 1u;
  return a;
}

// A slot as the tests describe it: the value and which object the tag holds (-1: none).
struct Slot {
  int32_t value;
  int32_t object;
  // Lets the tests compare whole vectors of slots in one expectation.
  bool operator==(const Slot&) const = default;
};

// Each test runs on a new heap with one context bound to the current thread. The thread rests
// outside the VM, as native code does, so calls through env start in the state they expect, while
// direct work on the heap goes through inVm.
struct JniRefs : ::testing::Test {
  TestHeap heap;
  World w;
  // Copied when the fixture is constructed, before SetUp installs the fakes, so TearDown can
  // restore the services for other tests.
  KelvraJNIServices saved = kelvraJNI_services;
  VmRecord* vm = static_cast<VmRecord*>(std::calloc(1, sizeof(VmRecord)));
  ThreadContext* threads[1] = {};
  ThreadContext* ctx = nullptr;
  JNIEnv* env = nullptr;
  ObjectRef plain = 0;
  std::vector<ObjectRef> objects;   // kept alive by the rooted holder
  // The stack height after SetUp. Tests describe the slots they add relative to it.
  int32_t base = 0;

  void SetUp() override {
    ASSERT_TRUE(heap.create(8192, 0, 0, 0, TAG_SLOTS));
    ctx = heap.ctx;
    world = &w;
    ctx->vm = vm;
    ctx->threadIndex = 1;
    ctx->jniFunctions = init_JNI();
    ctx->osThread.createdThread = pthread_self();
    // Allocated to the full 512 slots like the tags, so the two arrays can be indexed alike even
    // above the capacity.
    ctx->valueStack = static_cast<int32_t*>(std::calloc(TAG_SLOTS, sizeof(int32_t)));
    ctx->valueStackCapacity = CAPACITY;
    // No frame is active, and kelvraJNIutil_FrameBase then answers 0.
    ctx->frameIndex = KELVRA_NO_FRAME;
    threads[0] = ctx;
    vm->threads = threads;
    vm->threadCount = 1;
    env = kelvraJNI_env(ctx);

    plain = heap.makeClass();
    ObjectRef reference = heap.makeClass();
    ObjectRef soft = heap.makeClass(heap.makeDisplay({reference}));
    // The display lists the ancestors of a class. This weak class is handed to the collector
    // below, and the WeakGlobalRef class names it in its own display.
    ObjectRef weak = heap.makeClass(heap.makeDisplay({reference}));
    ObjectRef finalRef = heap.makeClass(heap.makeDisplay({reference}));
    ObjectRef phantom = heap.makeClass(heap.makeDisplay({reference}));
    ObjectRef cleaner = heap.makeClass(heap.makeDisplay({reference, phantom}));
    ObjectRef queueClass = heap.makeClass();
    // Slot 0 holds the pending exception, 1 and 2 the queue objects, and slots from 8 on the
    // objects passed to keep.
    w.holder = kelvraGC_allocRefArray(ctx, 64);
    ASSERT_NE(kelvraGC_addToRoots(ctx, w.holder), 0u);
    w.queueNull = heap.make(queueClass, 0x8u, 4);
    // Stored at once, so that the object is reachable before the next allocation.
    kelvraGC_SetRefArray(ctx, w.holder, 1, w.queueNull);
    ObjectRef queueEnqueued = heap.make(queueClass, 0x8u, 4);
    kelvraGC_SetRefArray(ctx, w.holder, 2, queueEnqueued);
    kelvraGC_setReferenceClasses(ctx, soft, weak, finalRef, cleaner, w.queueNull, queueEnqueued);
    // Listing weak as an ancestor makes this a subclass of the collector's weak class, so the
    // objects made by fakeCallMethod are cleared as weak references are.
    w.wellKnown[JNI_WK_WEAK_GLOBAL_REF_CLASS] = heap.makeClass(heap.makeDisplay({reference, weak}));
    // The remaining ids each get a class object of their own, including those that stand for
    // methods. Their content is irrelevant; they only have to be distinct so that comparisons by
    // identity mean something.
    for (int32_t id = JNI_WK_WEAK_GLOBAL_REF_CREATE; id < JNI_WK_COUNT; id++) {
      if (id != JNI_WK_WEAK_GLOBAL_REF_CLASS) w.wellKnown[id] = heap.makeClass();
    }
    // The objects the tests throw are of the plain class, which stands for java/lang/Throwable.
    w.wellKnown[JNI_WK_THROWABLE_CLASS] = plain;
    // Filled by position, so the fakes must follow the field order of KelvraJNIServices.
    kelvraJNI_services = {fakeCallMethod, fakeCall,       fakeNewException, fakeSetPending,
                          fakeGetPending, fakePrintStackTrace, fakeDumpThread, fakeExit, fakeWellKnown,
                          fakeAllocArray};
    // Objects 0 to 3 carry the ids 100 to 103. They stay reachable through the holder, so tests on
    // slots and counts are not disturbed by collection. Object 3 also serves as the method of
    // pushTxrFrame.
    for (int32_t i = 0; i < 4; i++) objects.push_back(keep(newObject(100 + i)));
    base = ctx->stackTop;
    ctx->state = THREAD_OUTSIDE_VM;   // native code runs outside the VM
  }
  void TearDown() override {
    kelvraJNI_services = saved;
    // The context belongs to the heap, so its value stack is released while the heap still exists.
    std::free(ctx->valueStack);
    heap.destroy();
    std::free(vm);
    world = nullptr;
  }

  // Runs VM-side code (allocation, collector increments, the JNI layer's internal operations).
  template <class F>
  void inVm(F f) {
    // The state is set back to outside without looking at what it was before. Calls must therefore
    // not be nested: after an inner inVm the rest of the outer body would run in the wrong state.
    ctx->state = THREAD_IN_VM;
    f();
    ctx->state = THREAD_OUTSIDE_VM;
  }
  void cycles(int32_t n) { inVm([&] { heap.cycles(n); }); }
  ObjectRef newObject(int32_t id) {
    ObjectRef o = 0;
    inVm([&] {
      // Word 4 is the last of the five words and carries the id, by which live later recognises
      // the object.
      o = heap.make(plain, 0x8u, 5);
      word(o, 4) = id;
    });
    return o;
  }
  int32_t nextKept = 8;   // holder slots 0-7 are the fixture's own
  ObjectRef keep(ObjectRef o) {
    // The holder has 64 slots and the first eight are taken, so a test can keep 56 objects, four
    // of which SetUp uses.
    EXPECT_LT(nextKept, 64);
    kelvraGC_SetRefArray(ctx, w.holder, nextKept++, o);
    return o;
  }
  // A new object held only by a fresh local reference (as a JNI function returns it).
  jobject newLocal(int32_t id) {
    // Nothing refers to the object until the next line creates its slot, so no allocation or cycle
    // may come between the two.
    ObjectRef o = newObject(id);
    inVm([&] { kelvraJNIutil_CreateLocalRef(ctx, o); });
    // The handle is computed from the reference alone and not from the slot. Local and global
    // handles of one object are therefore equal, and the tests use this.
    return h(o);
  }
  // Looks at the memory behind the handle instead of using the handle as a reference, so it can be
  // asked after the object is gone. A reused block is told apart by the id in word 4.
  bool live(jobject handle, int32_t id) { return !heap.isFreeOrReused(kelvraJNIutil_HandleToIndex(handle), id, 4); }
  static jobject h(ObjectRef r) { return static_cast<jobject>(kelvraJNIutil_IndexToHandle(r)); }
  jobject obj(int32_t k) { return h(objects[k]); }
  // Answers 0 when nothing is pending, and otherwise the class stored in word 1 of the exception.
  ObjectRef pendingClass() { return w.pending == 0 ? 0 : static_cast<ObjectRef>(word(w.pending, 1)); }
  ObjectRef wk(int32_t id) { return w.wellKnown[id]; }

  std::vector<Slot> slotsFrom(int32_t from) {
    std::vector<Slot> out;
    // Only the four fixture objects get a number. A slot that holds an object from newLocal shows
    // -1, just like the empty tag of a frame boundary, so its count is the part to look at.
    for (int32_t i = from; i < ctx->stackTop; i++) {
      int32_t object = -1;
      for (size_t k = 0; k < objects.size(); k++)
        if (ctx->refTags[i] == objects[k]) object = static_cast<int32_t>(k);
      out.push_back({ctx->valueStack[i], ctx->refTags[i] == 0 ? -1 : object});
    }
    return out;
  }
  // A TXRFrame over the slots pushed so far, as the native-call entry pushes it.
  void pushTxrFrame() {
    ObjectRef method = objects[3];
    const int32_t f = ctx->stackTop;
    // The header takes three slots: the previous frame index, -1 and the method. With the frame at
    // f, the first local slot is f + 3.
    ctx->valueStack[f] = ctx->frameIndex;
    ctx->valueStack[f + 1] = -1;
    storeSlot(ctx, f + 2, method);
    ctx->stackTop += 3;
    ctx->frameIndex = f;
  }
  // Checks up to the end of the array and not just to the capacity. A tag left above the top would
  // be a stale reference to an object that has been released.
  bool tagsClearAbove() {
    for (int32_t i = ctx->stackTop; i < TAG_SLOTS; i++)
      if (ctx->refTags[i] != 0) return false;
    return true;
  }
};

// ---- local references and frames -------------------------------------------------------------------

// Operations: N k NewLocalRef, D k DeleteLocalRef, P PushLocalFrame(4), O k PopLocalFrame with
// object k (O - with NULL), A k an argument reference (non-counting), T a TXRFrame.
TEST_F(JniRefs, LocalReferenceSlotsFollowTheOperations) {
  struct Case {
    const char* ops;
    std::vector<Slot> above;   // the slots above the current frame's first local slot
    std::vector<Slot> args;    // argument slots below a TXRFrame
  };
  // Creation counts within the current frame only, so N0 P N0 gives a second slot above the
  // boundary {0, -1}. A slot whose count reaches zero is filled from the top: N0 N1 N2 D0 leaves
  // object 2 in the first slot and object 1 in the second. Popping discards the frame and then
  // counts its result in the outer one, so N0 P N1 O0 ends as {2, 0}.
  const Case cases[] = {
      {"N0 N0", {{2, 0}}, {}},
      {"N0 N0 D0", {{1, 0}}, {}},
      {"N0 N0 D0 D0", {}, {}},
      {"N0 N1 N2 D0", {{1, 2}, {1, 1}}, {}},
      {"N0 N1 D2", {{1, 0}, {1, 1}}, {}},
      {"N0 P N0", {{1, 0}, {0, -1}, {1, 0}}, {}},
      {"N0 P N0 N1 O-", {{1, 0}}, {}},
      {"P N1 O1", {{1, 1}}, {}},
      {"N0 P N1 O0", {{2, 0}}, {}},
      {"N0 P P N1 O1 O1", {{1, 0}, {1, 1}}, {}},
      {"A0 T N0", {{1, 0}}, {{1, 0}}},
      {"A0 T N0 D0 D0", {}, {{1, 0}}},
      {"A0 A1 T D0 D1", {}, {{1, 0}, {1, 1}}},
      {"T N1 N1", {{2, 1}}, {}},
      {"T N1 N2 O1", {{1, 1}}, {}},
      {"A0 T O0", {{1, 0}}, {{1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ops);
    // A case with T leaves its frame index behind, so each case starts by removing it.
    ctx->frameIndex = KELVRA_NO_FRAME;
    // Argument slots lie from here up to the frame header. Without a frame they would not be told
    // apart from locals.
    int32_t argBase = ctx->stackTop;
    for (const char* p = c.ops; *p != 0; p++) {
      const char op = *p;
      if (op == ' ') continue;
      const char arg = p[1];
      // The minus sign, like anything that is no digit, gives -1, which O passes on as NULL.
      const int32_t k = arg >= '0' && arg <= '9' ? arg - '0' : -1;
      switch (op) {
        case 'N': EXPECT_EQ(env->NewLocalRef(obj(k)), obj(k)); break;
        case 'D': env->DeleteLocalRef(obj(k)); break;
        case 'P': EXPECT_EQ(env->PushLocalFrame(4), 0); break;
        // The handle returned equals the one passed in, even though the slot that held it may have
        // been discarded with the frame.
        case 'O': EXPECT_EQ(env->PopLocalFrame(k < 0 ? nullptr : obj(k)), k < 0 ? nullptr : obj(k)); break;
        // Arguments are pushed with the non-counting form, so each one gets its own slot before T
        // puts a frame above it.
        case 'A': inVm([&] { kelvraJNIutil_CreateLocalRefNonCounting(ctx, objects[k]); }); break;
        case 'T': pushTxrFrame(); break;
      }
      // P and T have no operand, so the operand character is skipped only for the other
      // operations.
      if (op != 'P' && op != 'T') p++;
      EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM);
    }
    // For a case with T this is the slot after the header, otherwise the bottom of the stack.
    const int32_t b = kelvraJNIutil_FrameBase(ctx);
    EXPECT_EQ(slotsFrom(b), c.above);
    if (ctx->frameIndex != KELVRA_NO_FRAME) {
      std::vector<Slot> args;
      // Stops at the frame index, so the three header words are not taken for arguments. Deletes
      // inside the frame must leave these slots alone, as A0 A1 T D0 D1 shows.
      for (int32_t i = argBase; i < ctx->frameIndex; i++) args.push_back(slotsFrom(i).front());
      EXPECT_EQ(args, c.args);
    }
    EXPECT_TRUE(tagsClearAbove());
    EXPECT_EQ(w.pending, 0u);
    // Cut the stacks back as the native-call entry does.
    inVm([&] {
      while (ctx->stackTop > argBase) ctx->refTags[--ctx->stackTop] = 0;
    });
  }
}

TEST_F(JniRefs, FrameBaseOfEachFrameKind) {
  struct Case {
    bool interpreter;
    uint32_t flags;
    int32_t headerSlots;
  };
  // An interpreter frame has one slot more than a TXRFrame, flag 0x20 adds one and 0x200 adds two.
  // They do not add up: 0x220 gives 6 and not 7, so 0x200 decides alone. Flag 0x8 changes nothing.
  const Case cases[] = {{false, 0, 3}, {true, 0, 4}, {true, 0x20, 5}, {true, 0x200, 6}, {true, 0x220, 6},
                        {true, 0x8, 4}};
  EXPECT_EQ(kelvraJNIutil_FrameBase(ctx), 0);
  for (const Case& c : cases) {
    ObjectRef method = 0;
    inVm([&] { method = keep(kelvraGC_allocObject(ctx, 0, 5)); });
    // This object stands in as a method, whose word 1 is read as flags. It has no class there as
    // the other test objects do.
    word(method, 1) = static_cast<int32_t>(c.flags);   // a method record's flags word
    const int32_t f = 20;
    // Bit 0x40000000 of the saved-frame word marks an interpreter frame; the rest says that there
    // is no caller.
    ctx->valueStack[f] = static_cast<int32_t>(KELVRA_NO_FRAME | (c.interpreter ? 0x40000000u : 0u));
    ctx->refTags[f + 2] = method;
    ctx->frameIndex = f;
    // With the frame at 20 a TXRFrame starts its locals at 23, and an interpreter frame with flag
    // 0x20 at 25.
    EXPECT_EQ(kelvraJNIutil_FrameBase(ctx), f + c.headerSlots) << c.flags;
    ctx->refTags[f + 2] = 0;
  }
}

TEST_F(JniRefs, CountingCreationSaturatesAndNonCountingAlwaysPushes) {
  inVm([&] {
    // Two calls for one object give two slots with count 1 each, where the counting form would
    // give one slot with 2.
    EXPECT_EQ(kelvraJNIutil_CreateLocalRefNonCounting(ctx, objects[0]), objects[0]);
    EXPECT_EQ(kelvraJNIutil_CreateLocalRefNonCounting(ctx, objects[0]), objects[0]);
    // A null reference is answered with 0 and takes no slot.
    EXPECT_EQ(kelvraJNIutil_CreateLocalRef(ctx, 0), 0u);
    EXPECT_EQ(kelvraJNIutil_CreateLocalRefNonCounting(ctx, 0), 0u);
  });
  EXPECT_EQ(slotsFrom(base), (std::vector<Slot>{{1, 0}, {1, 0}}));
  // Puts the upper slot at the largest int32 value, so one more count would overflow.
  ctx->valueStack[base + 1] = 2147483647;
  inVm([&] { kelvraJNIutil_CreateLocalRef(ctx, objects[0]); });
  // A third slot appears and neither count changes. The search thus ends at the uppermost slot of
  // the object: the lower one, with room to count, is not used.
  EXPECT_EQ(slotsFrom(base), (std::vector<Slot>{{1, 0}, {2147483647, 0}, {1, 0}}));
}

TEST_F(JniRefs, FullStackMakesStackOverflowErrorReplacingThePendingException) {
  env->NewLocalRef(obj(0));
  // Moves the limit down to the current top, so not even one more slot fits.
  ctx->valueStackCapacity = ctx->stackTop;
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  EXPECT_EQ(pendingClass(), wk(JNI_WK_NULL_POINTER_EXCEPTION));
  // An existing slot still counts; a new one does not fit.
  inVm([&] { EXPECT_EQ(kelvraJNIutil_CreateLocalRef(ctx, objects[0]), objects[0]); });
  EXPECT_EQ(pendingClass(), wk(JNI_WK_NULL_POINTER_EXCEPTION));
  inVm([&] { EXPECT_EQ(kelvraJNIutil_CreateLocalRefNonCounting(ctx, objects[1]), 0u); });
  // The overflow error displaces the pending exception, unlike an exception raised through
  // kelvraJNIutil_ThrowNew, which leaves an earlier one in place.
  EXPECT_EQ(pendingClass(), wk(JNI_WK_STACK_OVERFLOW_ERROR));
  // The failed call pushed nothing, and the count of 2 comes from the call that reused the slot.
  EXPECT_EQ(slotsFrom(base), (std::vector<Slot>{{2, 0}}));
}

TEST_F(JniRefs, EnsureLocalCapacityAnswersWhetherTheSlotsFit) {
  const int32_t room = CAPACITY - ctx->stackTop;
  // The sum of stackTop and the request has to stay below the capacity. With stackTop 0, a request
  // of 471 fits and one of 472 does not.
  EXPECT_EQ(env->EnsureLocalCapacity(room - 1), 0);
  EXPECT_EQ(w.pending, 0u);
  EXPECT_EQ(env->EnsureLocalCapacity(room), -1);
  EXPECT_EQ(pendingClass(), wk(JNI_WK_OUT_OF_MEMORY_ERROR));
  // An exception already pending stays.
  env->ExceptionClear();
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  // Here the earlier exception survives, whereas a failing PushLocalFrame replaces it.
  EXPECT_EQ(env->EnsureLocalCapacity(room + 5), -1);
  EXPECT_EQ(pendingClass(), wk(JNI_WK_NULL_POINTER_EXCEPTION));
  EXPECT_EQ(env->EnsureLocalCapacity(0x7fffffff), -1) << "no overflow of the sum";
  EXPECT_EQ(ctx->stackTop, base) << "nothing is reserved";
}

TEST_F(JniRefs, PushLocalFrameNeedsRoomForTheCapacityAndTheBoundary) {
  const int32_t room = CAPACITY - ctx->stackTop;
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  // The boundary takes a slot of its own, so the largest request that passes is room - 2, one less
  // than for EnsureLocalCapacity.
  EXPECT_EQ(env->PushLocalFrame(room - 1), -1);
  EXPECT_EQ(pendingClass(), wk(JNI_WK_OUT_OF_MEMORY_ERROR)) << "replaces the pending exception";
  EXPECT_EQ(ctx->stackTop, base);
  EXPECT_EQ(env->PushLocalFrame(0x7fffffff), -1);
  // Cleared first, so that the check for no pending exception below speaks about the successful
  // call.
  env->ExceptionClear();
  EXPECT_EQ(env->PushLocalFrame(room - 2), 0);
  // Only the boundary was pushed. The capacity asked for is checked but not occupied.
  EXPECT_EQ(slotsFrom(base), (std::vector<Slot>{{0, -1}}));
  EXPECT_EQ(w.pending, 0u);
}

TEST_F(JniRefs, LocalReferencesKeepObjectsAcrossCyclesUntilDeletedOrPopped) {
  // Belongs to the outer frame, so it must survive the pop and go only when it is deleted.
  jobject a = newLocal(1);
  ASSERT_EQ(env->PushLocalFrame(2), 0);
  jobject b = newLocal(2);
  jobject c = newLocal(3);
  cycles(3);
  EXPECT_TRUE(live(a, 1) && live(b, 2) && live(c, 3));
  // Discards b and c with the frame, then creates c again as a local of the outer frame.
  jobject kept = env->PopLocalFrame(c);
  EXPECT_EQ(kept, c);
  env->DeleteLocalRef(a);
  cycles(3);
  EXPECT_FALSE(live(a, 1));
  EXPECT_FALSE(live(b, 2));
  EXPECT_TRUE(live(c, 3)) << "the frame's result stays a local of the outer frame";
  // Deleting a left one slot, the one that holds c.
  EXPECT_EQ(slotsFrom(base).size(), 1u);
}

// ---- global references -------------------------------------------------------------------------------

TEST_F(JniRefs, GlobalReferenceKeepsItsObjectUntilDeleted) {
  jobject local = newLocal(7);
  jobject global = env->NewGlobalRef(local);
  ASSERT_EQ(global, local);
  // The same object is entered a second time instead of being counted, so two deletes are needed
  // before it can be collected.
  jobject second = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
  cycles(3);
  EXPECT_TRUE(live(global, 7));
  // The local is gone by now, so the type can only come from the global table.
  EXPECT_EQ(env->GetObjectRefType(global), JNIGlobalRefType);
  env->DeleteGlobalRef(second);
  EXPECT_EQ(vm->globalRefCount, 1);
  cycles(3);
  EXPECT_TRUE(live(global, 7)) << "one of the two entries remains";
  env->DeleteGlobalRef(global);
  EXPECT_EQ(vm->globalRefCount, 0);
  cycles(3);
  EXPECT_FALSE(live(global, 7));
  env->DeleteGlobalRef(global);   // deleting twice, and NULL, changes nothing
  env->DeleteGlobalRef(nullptr);
  env->DeleteWeakGlobalRef(nullptr);
  EXPECT_EQ(vm->globalRefCount, 0);
  EXPECT_EQ(w.pending, 0u);
}

TEST_F(JniRefs, TableGrowsFrom1024To2048KeepingEveryEntry) {
  std::vector<jobject> globals;
  for (int32_t i = 0; i < 1025; i++) {
    jobject local = newLocal(1000 + i);
    globals.push_back(env->NewGlobalRef(local));
    // Without this the locals would exceed the 472 slots of the stack long before the table is
    // full.
    env->DeleteLocalRef(local);
    ASSERT_NE(globals.back(), nullptr);
    // This is the 1024th entry. It still fits, so the table grows when one more is added and not
    // when it becomes full.
    if (i == 1023) {
      EXPECT_EQ(kelvraGC_arrayLength(vm->globalRefArray), 1024);
    }
  }
  EXPECT_EQ(kelvraGC_arrayLength(vm->globalRefArray), 2048);
  EXPECT_EQ(vm->globalRefCount, 1025);
  cycles(3);
  for (int32_t i = 0; i < 1025; i++) {
    // Growing must copy the entries in order, since the test finds each handle at its original
    // index.
    EXPECT_EQ(h(kelvraGC_GetRefArray(vm->globalRefArray, i)), globals[i]);
    EXPECT_TRUE(live(globals[i], 1000 + i));
  }
}

TEST_F(JniRefs, DeletingEntryThreeOfTenMovesTheLastIntoIt) {
  std::vector<jobject> before;
  for (int32_t k = 0; k < 10; k++) {
    jobject local = newLocal(50 + k);
    before.push_back(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
  }
  // Entries are appended in order, which is what makes index 3 and index 9 predictable below.
  for (int32_t i = 0; i < 10; i++) ASSERT_EQ(h(kelvraGC_GetRefArray(vm->globalRefArray, i)), before[i]);
  env->DeleteGlobalRef(before[3]);
  EXPECT_EQ(vm->globalRefCount, 9);
  EXPECT_EQ(h(kelvraGC_GetRefArray(vm->globalRefArray, 3)), before[9]);
  // The vacated last slot is cleared. The array would otherwise go on holding a reference beyond
  // the count.
  EXPECT_EQ(kelvraGC_GetRefArray(vm->globalRefArray, 9), 0u);
  for (int32_t i = 0; i < 9; i++)
    if (i != 3) {
      EXPECT_EQ(h(kelvraGC_GetRefArray(vm->globalRefArray, i)), before[i]);
    }
}

// ---- weak global references -------------------------------------------------------------------------

TEST_F(JniRefs, WeakGlobalReferenceFollowsItsReferentUntilTheCollectorClearsIt) {
  jobject local = newLocal(9);
  jweak weak = env->NewWeakGlobalRef(local);
  ASSERT_NE(weak, nullptr);
  // The handle denotes the WeakGlobalRef object and not the referent, so unlike a strong global it
  // differs from the local handle.
  ASSERT_NE(weak, local);
  EXPECT_EQ(env->GetObjectRefType(weak), JNIWeakGlobalRefType);
  EXPECT_EQ(env->GetObjectRefType(local), JNILocalRefType);
  EXPECT_EQ(env->GetObjectRefType(nullptr), JNIInvalidRefType);
  cycles(3);
  EXPECT_TRUE(live(local, 9)) << "a weak reference does not keep its referent";
  EXPECT_TRUE(env->IsSameObject(weak, local));
  EXPECT_FALSE(env->IsSameObject(weak, nullptr));
  // Resolves the weak reference first, then counts the referent in the local slot it already has.
  // No slot remains from the lookup.
  jobject again = env->NewLocalRef(weak);
  EXPECT_EQ(again, local);
  EXPECT_EQ(slotsFrom(base), (std::vector<Slot>{{2, -1}})) << "the referent's slot was counted";

  // While an exception is pending, a weak reference resolves to NULL.
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  EXPECT_TRUE(env->IsSameObject(weak, nullptr));
  env->ExceptionClear();

  // The slot has count 2 after NewLocalRef, so it takes two deletes to release the referent.
  env->DeleteLocalRef(local);
  env->DeleteLocalRef(local);
  cycles(4);
  EXPECT_FALSE(live(local, 9));
  EXPECT_TRUE(env->IsSameObject(weak, nullptr));
  EXPECT_EQ(env->NewLocalRef(weak), nullptr);
  // A cleared reference gives NULL without adding an entry, as the count of 1 below confirms.
  EXPECT_EQ(env->NewGlobalRef(weak), nullptr);
  // The WeakGlobalRef object itself is held by the table.
  const ObjectRef weakObject = kelvraJNIutil_HandleToIndex(weak);
  EXPECT_EQ(static_cast<ObjectRef>(word(weakObject, 1)), wk(JNI_WK_WEAK_GLOBAL_REF_CLASS));
  EXPECT_EQ(env->GetObjectRefType(weak), JNIWeakGlobalRefType);
  EXPECT_EQ(vm->globalRefCount, 1);
  env->DeleteWeakGlobalRef(weak);
  EXPECT_EQ(vm->globalRefCount, 0);
  EXPECT_EQ(w.pending, 0u);
}

TEST_F(JniRefs, GlobalReferenceThroughAWeakOneIsStrong) {
  jobject local = newLocal(11);
  jweak weak = env->NewWeakGlobalRef(local);
  // Enters the referent itself and not the WeakGlobalRef object, so the object survives the loss
  // of its last local.
  jobject strong = env->NewGlobalRef(weak);
  EXPECT_EQ(strong, local);
  env->DeleteLocalRef(local);
  cycles(4);
  EXPECT_TRUE(live(strong, 11));
  EXPECT_TRUE(env->IsSameObject(weak, strong));
  env->DeleteGlobalRef(strong);
  // With the strong entry deleted only the weak one is left, and the collector may clear it.
  cycles(4);
  EXPECT_TRUE(env->IsSameObject(weak, nullptr));
  EXPECT_EQ(env->NewWeakGlobalRef(nullptr), nullptr);
}

TEST_F(JniRefs, ObjectRefTypeOfEachKindOfHandle) {
  jobject argument = obj(0);
  // The slot lies below the frame pushed next, as the argument of a native method does. It must
  // still be reported as a local reference.
  inVm([&] { kelvraJNIutil_CreateLocalRefNonCounting(ctx, objects[0]); });
  pushTxrFrame();
  jobject local = newLocal(31);
  // Object 1 has no local slot, so its type can only be found in the global table.
  jobject global = env->NewGlobalRef(obj(1));
  jweak weak = env->NewWeakGlobalRef(local);
  struct Case {
    const char* what;
    jobject handle;
    jobjectRefType type;
  };
  const Case cases[] = {{"NULL", nullptr, JNIInvalidRefType},      {"argument", argument, JNILocalRefType},
                        {"local", local, JNILocalRefType},         {"global", global, JNIGlobalRefType},
                        {"weak", weak, JNIWeakGlobalRefType}};
  for (const Case& c : cases) EXPECT_EQ(env->GetObjectRefType(c.handle), c.type) << c.what;
}

// ---- exceptions -----------------------------------------------------------------------------------------

TEST_F(JniRefs, ThrowOccurredCheckDescribeAndClear) {
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(env->ExceptionOccurred(), nullptr);
  // A null throwable is refused with -1 and makes nothing pending.
  EXPECT_EQ(env->Throw(nullptr), -1);
  jobject first = newLocal(21);
  EXPECT_EQ(env->Throw(static_cast<jthrowable>(first)), 0);
  jobject second = newLocal(22);
  // Throw from native code replaces what is pending, while kelvraJNIutil_ThrowNew further down
  // does not.
  EXPECT_EQ(env->Throw(static_cast<jthrowable>(second)), 0) << "replaces";
  EXPECT_TRUE(env->ExceptionCheck());
  EXPECT_EQ(env->ExceptionOccurred(), second);
  env->ExceptionDescribe();
  EXPECT_EQ(w.described, 1);
  EXPECT_TRUE(env->ExceptionCheck()) << "describing leaves it pending";
  // The first exception made by the VM wins.
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  EXPECT_EQ(env->ExceptionOccurred(), second);
  env->ExceptionClear();
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(env->ExceptionOccurred(), nullptr);
  // With nothing pending no trace is printed, so the counter stays at 1.
  env->ExceptionDescribe();
  EXPECT_EQ(w.described, 1);
}

// Throw takes only a Throwable: another object is refused and the pending exception stays.
TEST_F(JniRefs, ThrowRefusesAnObjectThatIsNotThrowable) {
  jobject pendingBefore = newLocal(31);
  ASSERT_EQ(env->Throw(static_cast<jthrowable>(pendingBefore)), 0);
  jobject notThrowable = nullptr;
  // The class is one of the placeholders, unrelated to plain, which stands for Throwable in this
  // fixture.
  inVm([&] { notThrowable = h(kelvraJNIutil_CreateLocalRef(ctx, heap.make(wk(JNI_WK_STRING_CLASS), 0x8u, 5))); });
  EXPECT_EQ(env->Throw(static_cast<jthrowable>(notThrowable)), -1);
  EXPECT_EQ(env->ExceptionOccurred(), pendingBefore);
  env->ExceptionClear();
  // Repeated with nothing pending, to show that a refused object does not become pending itself.
  EXPECT_EQ(env->Throw(static_cast<jthrowable>(notThrowable)), -1);
  EXPECT_FALSE(env->ExceptionCheck());
}

// ---- utility services ------------------------------------------------------------------------------

TEST_F(JniRefs, Utf8LengthCountsOneTwoOrThreeBytesPerCharInBothArrayShapes) {
  struct Case {
    std::vector<uint16_t> chars;
    int32_t bytes;
  };
  // The zero char takes two bytes, not one, as in the modified UTF-8 of JNI. The last row adds up
  // as 2 + 1 + 2 + 3 = 8.
  const Case cases[] = {{{}, 0},       {{'A'}, 1},    {{0}, 2},          {{0x7F}, 1},  {{0x80}, 2},
                        {{0x7FF}, 2},  {{0x800}, 3},  {{0xFFFF}, 3},     {{0, 'A', 0x80, 0x800}, 8}};
  for (int32_t tree = 0; tree <= 1; tree++) {
    heap.gc->forceTreeArrays = tree;
    for (const Case& c : cases) {
      ObjectRef a = 0;
      // Tree arrays get 40 further elements, each filled with an x that counts one byte. The last
      // row then has 44 chars and expects 8 + 40 = 48 bytes.
      inVm([&] { a = kelvraGC_allocArray16(ctx, static_cast<int32_t>(c.chars.size()) + (tree ? 40 : 0)); });
      ASSERT_NE(a, 0u);
      if (tree) {
        // Confirms the shape, since otherwise both rounds could test the same code path unnoticed.
        ASSERT_NE(kelvraGC_arrayDepth(a), 0);
      } else {
        ASSERT_EQ(kelvraGC_arrayDepth(a), 0);
      }
      const int32_t n = kelvraGC_arrayLength(a);
      for (int32_t i = 0; i < n; i++) kelvraGC_SetArray16(a, i, i < int32_t(c.chars.size()) ? c.chars[i] : 'x');
      int32_t length = 0;
      inVm([&] { length = kelvraJNI_utf8Length(ctx, a); });
      EXPECT_EQ(length, c.bytes + (n - int32_t(c.chars.size()))) << "tree " << tree << " bytes " << c.bytes;
    }
  }
  // Switched off again, so that later allocations on this heap have their normal shape.
  heap.gc->forceTreeArrays = 0;
}

TEST_F(JniRefs, NewStringCharsIsAZeroedCharArrayOfTheStringClass) {
  // Includes the empty string, which must still be a real object and not null.
  for (int32_t n : {0, 1, 5, 40}) {
    ObjectRef s = 0;
    inVm([&] { s = kelvraJNIutil_NewStringChars(ctx, n); });
    ASSERT_NE(s, 0u);
    EXPECT_EQ(static_cast<ObjectRef>(word(s, 1)), wk(JNI_WK_STRING_CLASS));
    EXPECT_EQ(kelvraGC_words(s)[2] & 0xFFu, 1u) << "the memory-area tag is kept";
    EXPECT_EQ(kelvraGC_arrayLength(s), n);
    // Callers may rely on zeros, so the contents are read back and not just the length.
    for (int32_t i = 0; i < n; i++) EXPECT_EQ(kelvraGC_GetArray16(s, i), 0u);
    EXPECT_EQ(w.pending, 0u);
  }
}

TEST_F(JniRefs, EnsureNativeStackRefusesWhatDoesNotRemain) {
  char here = 0;
  // The stack grows downwards, so a limit 256 KiB below a local variable leaves about that much
  // room.
  ctx->nativeStackLimit = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&here) - 256 * 1024);   // far more stack than asked for
  EXPECT_EQ(kelvraJNIutil_EnsureNativeStack(ctx, 4096), 0);
  EXPECT_EQ(w.pending, 0u);
  EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM);
  ctx->nativeStackLimit = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&here) - 64);   // less than the request
  // Refusal is reported as 1 and a pending error, and the thread is outside the VM again
  // afterwards.
  EXPECT_EQ(kelvraJNIutil_EnsureNativeStack(ctx, 8192), 1);
  EXPECT_EQ(pendingClass(), wk(JNI_WK_STACK_OVERFLOW_ERROR));
  EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM);
}

// The resource registry, once per process (rectangle buffers are tracked allocations).
void initResources() {
  // The initialiser of a static local runs once, however many tests call this. The comma
  // expression turns the call into a value to store.
  static const bool done = (kelvraResources_init(), true);
  (void)done;
}

// Rectangles: an image of W x H pixels of one element each, stored row after row.
struct Rect {
  // Positions and sizes count pixels, while both strides are in bytes: a row of 16 two-byte
  // elements has scanStride 32.
  int32_t x, y, width, height, pixelStride, scanStride;
};

ObjectRef primitiveArrayClass(JniRefs& t, int32_t typeCode, uint32_t access) {
  ObjectRef element = 0, cls = 0;
  t.inVm([&] {
    // The array class needs an element class, because the type code is kept there and not in the
    // array class. Both are allocated as root objects, so they need no slot in the holder.
    element = kelvraGC_allocRootObject(t.ctx, 0, CLASS_RECORD_WORDS);
    cls = kelvraGC_allocRootObject(t.ctx, 1u << 15, CLASS_RECORD_WORDS);
  });
  *kelvraGC_objectWordAddress(element, CLASS_TYPE_CODE) = static_cast<uint32_t>(typeCode);
  *kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS) = access;
  // Links the two records; the element type of an array is found through this word.
  kelvraGC_setObjectRefWord(t.ctx, cls, CLASS_ELEMENT_OR_HOST, element);
  return cls;
}

// Regions, elements and critical access on an int[] in both shapes: a contiguous array is handed
// out in place (a release mode changes nothing), a block tree as a copy that the release modes copy
// back (0, JNI_COMMIT) or drop (JNI_ABORT).
TEST_F(JniRefs, ArrayAccessInBothShapes) {
  initResources();
  constexpr int32_t N = 300;
  ObjectRef intArray = primitiveArrayClass(*this, TYPE_ID_INT, ACC_KELVRA_ARRAY);
  // Makes the class known to the VM as its int[] class, matching the class word that the array
  // receives below.
  vm->primitiveArrayClasses[TYPE_ID_INT] = intArray;
  for (const bool tree : {false, true}) {
    SCOPED_TRACE(tree ? "tree" : "contiguous");
    ObjectRef a = 0;
    // Forced only for this one allocation. The depth check that follows proves that the array has
    // the shape this round is meant to test.
    heap.gc->forceTreeArrays = tree ? 1 : 0;
    inVm([&] { a = keep(kelvraGC_allocArray32(ctx, N)); });
    heap.gc->forceTreeArrays = 0;
    kelvraGC_setObjectRefWord(ctx, a, 1, intArray);
    ASSERT_EQ(kelvraGC_arrayDepth(a) != 0, tree);
    auto handle = static_cast<jintArray>(h(a));
    std::vector<jint> in(N), out(N, 0);
    // Values that differ from their index, so reading from a wrong position shows up.
    for (int32_t i = 0; i < N; i++) in[i] = i * 7 - 5;
    env->SetIntArrayRegion(handle, 0, N, in.data());
    // Starts at element 1, so out[0] has to equal in[1]. An offset that was ignored would be
    // noticed.
    env->GetIntArrayRegion(handle, 1, N - 1, out.data());
    for (int32_t i = 1; i < N; i++) ASSERT_EQ(out[i - 1], in[i]) << i;
    EXPECT_EQ(kelvraGC_GetArray32(a, N - 1), in[N - 1]);

    // Neither JNI_TRUE nor JNI_FALSE, so the check fails if the flag is not written.
    jboolean isCopy = 2;
    jint* e = env->GetIntArrayElements(handle, &isCopy);
    EXPECT_EQ(isCopy, tree ? JNI_TRUE : JNI_FALSE);
    e[0] = 1000;
    env->ReleaseIntArrayElements(handle, e, JNI_COMMIT);   // written back, the copy kept
    EXPECT_EQ(kelvraGC_GetArray32(a, 0), 1000);
    e[1] = 1001;
    env->ReleaseIntArrayElements(handle, e, JNI_ABORT);    // dropped unwritten from a copy
    // For the tree the write went into the dropped copy, leaving in[1], which is 1 * 7 - 5 = 2. In
    // place there is nothing to drop, and 1001 stays.
    EXPECT_EQ(kelvraGC_GetArray32(a, 1), tree ? in[1] : 1001);
    // The buffer was freed by the abort, so the elements are fetched again. A null flag pointer
    // has to be accepted.
    e = env->GetIntArrayElements(handle, nullptr);
    e[2] = 1002;
    env->ReleaseIntArrayElements(handle, e, 0);
    EXPECT_EQ(kelvraGC_GetArray32(a, 2), 1002);

    auto* c = static_cast<jint*>(env->GetPrimitiveArrayCritical(handle, &isCopy));
    EXPECT_EQ(isCopy, tree ? JNI_TRUE : JNI_FALSE);
    EXPECT_EQ(c[N - 1], in[N - 1]);
    c[3] = 1003;
    env->ReleasePrimitiveArrayCritical(handle, c, 0);
    EXPECT_EQ(kelvraGC_GetArray32(a, 3), 1003);
    EXPECT_EQ(w.pending, 0u);
    EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM);
  }
}

TEST_F(JniRefs, RectangleOfAContiguousArrayIsTheArrayItself) {
  initResources();
  ObjectRef intArray = primitiveArrayClass(*this, TYPE_ID_INT, ACC_KELVRA_ARRAY);
  ObjectRef a = 0;
  inVm([&] { a = keep(kelvraGC_allocArray32(ctx, 64)); });
  kelvraGC_setObjectRefWord(ctx, a, 1, intArray);
  ASSERT_EQ(kelvraGC_arrayDepth(a), 0);
  for (int32_t i = 0; i < 64; i++) kelvraGC_SetArray32(a, i, i);
  jboolean isCopy = JNI_TRUE;
  // Column 1 of row 1 would be byte 1 * 32 + 1 * 4 = 36, element 9. The result is nevertheless the
  // address of element 0: the caller applies the rectangle's offset itself.
  void* p = kelvraJNIutil_GetPrimitiveArrayCriticalRect(ctx, static_cast<jarray>(h(a)), &isCopy, 1, 1, 2, 2, 4, 32);
  EXPECT_EQ(isCopy, JNI_FALSE);
  EXPECT_EQ(p, static_cast<void*>(kelvraGC_arrayElementAddress(a, 0, 2)));
  // No copy exists, so each mode must leave the array as it was and the pointer can be released
  // repeatedly.
  for (int32_t mode : {JNI_ABORT, JNI_COMMIT, 0})
    kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ctx, static_cast<jarray>(h(a)), p, mode, 1, 1, 2, 2, 4, 32);
  for (int32_t i = 0; i < 64; i++) EXPECT_EQ(kelvraGC_GetArray32(a, i), i);
  EXPECT_EQ(kelvraJNIutil_GetPrimitiveArrayCriticalRect(ctx, nullptr, &isCopy, 0, 0, 1, 1, 4, 4), nullptr);
}

TEST_F(JniRefs, RectangleOfATreeArrayIsCopiedRowByRowAndWrittenBackByMode) {
  initResources();
  constexpr int32_t W = 16, H = 12;
  ObjectRef shortArray = primitiveArrayClass(*this, TYPE_ID_SHORT, ACC_KELVRA_ARRAY);
  ObjectRef a = 0;
  heap.gc->forceTreeArrays = 1;
  inVm([&] { a = keep(kelvraGC_allocArray16(ctx, W * H)); });
  heap.gc->forceTreeArrays = 0;
  kelvraGC_setObjectRefWord(ctx, a, 1, shortArray);
  ASSERT_NE(kelvraGC_arrayDepth(a), 0);
  for (int32_t i = 0; i < W * H; i++) kelvraGC_SetArray16(a, i, static_cast<uint32_t>(i));
  jarray handle = static_cast<jarray>(h(a));
  struct Case {
    Rect r;
    std::vector<int32_t> inside;   // element indexes of the rectangle
  };
  // The first rectangle begins at 3 * 16 + 2 = 50 and covers 50 to 52 and 66 to 68. The last
  // begins at 11 * 16 + 15 = 191, the final element, so three of its four rows lie past the end.
  const Case cases[] = {
      {{2, 3, 3, 2, 2, 2 * W}, {3 * W + 2, 3 * W + 3, 3 * W + 4, 4 * W + 2, 4 * W + 3, 4 * W + 4}},
      {{0, 0, 1, 1, 2, 2 * W}, {0}},
      // Rows beyond the array's end are left out.
      {{W - 1, H - 1, 1, 4, 2, 2 * W}, {W * H - 1}},
  };
  for (const Case& c : cases) {
    const Rect& r = c.r;
    jboolean isCopy = JNI_FALSE;
    auto* buffer = static_cast<int16_t*>(kelvraJNIutil_GetPrimitiveArrayCriticalRect(
        ctx, handle, &isCopy, r.x, r.y, r.width, r.height, r.pixelStride, r.scanStride));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(isCopy, JNI_TRUE);
    // The buffer is indexed with positions of the whole array. The pointer therefore stands where
    // element 0 would be, and only positions inside the rectangle may be touched.
    for (int32_t i : c.inside) EXPECT_EQ(buffer[i], i);
    // Differs from the original value for each i, including 0, which becomes -1. Element 50
    // becomes -51.
    for (int32_t i : c.inside) buffer[i] = static_cast<int16_t>(-i - 1);
    // COMMIT writes the rectangle back and keeps the buffer ...
    kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ctx, handle, buffer, JNI_COMMIT, r.x, r.y, r.width, r.height,
                                                    r.pixelStride, r.scanStride);
    // Goes through the whole array, so a write-back that spills over the rectangle's edges is
    // found too.
    for (int32_t i = 0; i < W * H; i++) {
      const bool in = std::find(c.inside.begin(), c.inside.end(), i) != c.inside.end();
      EXPECT_EQ(static_cast<int16_t>(kelvraGC_GetArray16(a, i)), in ? -i - 1 : i) << i;
    }
    // ... and ABORT frees it without writing.
    for (int32_t i : c.inside) buffer[i] = 7;
    kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ctx, handle, buffer, JNI_ABORT, r.x, r.y, r.width, r.height,
                                                    r.pixelStride, r.scanStride);
    for (int32_t i : c.inside) {
      EXPECT_EQ(static_cast<int16_t>(kelvraGC_GetArray16(a, i)), -i - 1);
      // Restores the original value, because the next case expects each element outside its
      // rectangle to equal its index.
      kelvraGC_SetArray16(a, i, static_cast<uint32_t>(i));
    }
  }
}

// ---- -Xcheck:jni ----------------------------------------------------------------------------------------

TEST_F(JniRefs, UncheckedCallsWithAnExceptionPendingProceed) {
  // The zeroed VM record leaves checkedJni off, which makes this the counterpart of the fatal
  // cases below.
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  EXPECT_EQ(env->NewLocalRef(obj(0)), obj(0));
  EXPECT_EQ(env->GetObjectRefType(obj(0)), JNILocalRefType);
}

using JniRefsDeathTest = JniRefs;

TEST_F(JniRefsDeathTest, CheckedCallWithExceptionPendingIsFatalExceptForTheAllowedOnes) {
  // Read at the time of the call: the same env and function table become strict without being
  // replaced.
  vm->config.checkedJni = 1;
  inVm([&] { kelvraJNIutil_ThrowNew(ctx, wk(JNI_WK_NULL_POINTER_EXCEPTION), 0); });
  // The functions native code may call with an exception pending.
  EXPECT_EQ(env->PushLocalFrame(1), 0);
  env->ExceptionDescribe();
  EXPECT_FALSE(env->IsSameObject(obj(0), obj(1)));
  // No reference to object 0 exists in any of these three deletes. They have no effect, but they
  // must not end the process.
  env->DeleteLocalRef(obj(0));
  env->DeleteGlobalRef(obj(0));
  env->DeleteWeakGlobalRef(obj(0));
  EXPECT_EQ(env->PopLocalFrame(nullptr), nullptr);
  EXPECT_EQ(JNI_GetVersion(env), JNI_VERSION_1_6);
  EXPECT_TRUE(env->ExceptionCheck());
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  // Each call takes valid arguments, so the pending exception is the only reason left for it to be
  // fatal.
  const Case fatal[] = {
      {"NewLocalRef", [&] { env->NewLocalRef(obj(0)); }},
      {"NewGlobalRef", [&] { env->NewGlobalRef(obj(0)); }},
      {"NewWeakGlobalRef", [&] { env->NewWeakGlobalRef(obj(0)); }},
      {"EnsureLocalCapacity", [&] { env->EnsureLocalCapacity(1); }},
      {"GetObjectRefType", [&] { env->GetObjectRefType(obj(0)); }},
      {"Throw", [&] { env->Throw(static_cast<jthrowable>(obj(0))); }},
      {"GetJavaVM", [&] { JavaVM* javaVm; env->GetJavaVM(&javaVm); }},
  };
  for (const Case& c : fatal) {
    // The statement runs in a child process. The parent keeps its state, so the exception is still
    // pending for the next case.
    EXPECT_EXIT(c.call(), ::testing::ExitedWithCode(1),
                "FATAL ERROR in native method: JNI call made with exception pending\\.<java stack>")
        << c.name;
  }
  // The same call that was fatal above succeeds once nothing is pending.
  env->ExceptionClear();
  EXPECT_EQ(env->NewLocalRef(obj(0)), obj(0));
}

TEST_F(JniRefsDeathTest, CheckedEnvironmentUsedOnAnotherThreadIsFatal) {
  vm->config.checkedJni = 1;
  EXPECT_EQ(env->NewLocalRef(obj(0)), obj(0)) << "the owning thread passes the check";
  // The second thread is started inside the child, where the check ends the process from that
  // thread. The join just waits for this to happen.
  EXPECT_EXIT(
      {
        std::thread other([&] { env->NewLocalRef(obj(0)); });
        other.join();
      },
      ::testing::ExitedWithCode(1), "FATAL ERROR in native method: Using JNIEnv in non-Java thread");
}

TEST_F(JniRefsDeathTest, RectangleOfAnObjectThatIsNoPrimitiveArrayIsFatal) {
  initResources();
  // The element class has the reference type code, so no primitive element size can be chosen for
  // the array.
  ObjectRef objectArray = primitiveArrayClass(*this, TYPE_ID_REFERENCE, ACC_KELVRA_ARRAY | ACC_KELVRA_REF_ARRAY);
  ObjectRef a = 0;
  inVm([&] { a = keep(kelvraGC_allocRefArray(ctx, 4)); });
  kelvraGC_setObjectRefWord(ctx, a, 1, objectArray);
  jboolean isCopy;
  EXPECT_EXIT(kelvraJNIutil_GetPrimitiveArrayCriticalRect(ctx, static_cast<jarray>(h(a)), &isCopy, 0, 0, 1, 1, 1, 1),
              ::testing::ExitedWithCode(1),
              "FATAL ERROR in native method: Unknown primitive array type in GetPrimitiveArrayCriticalRect\n<java stack>");
  // The type is checked before the null buffer is used. Get and Release print different names, so
  // each message is matched in full.
  EXPECT_EXIT(kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ctx, static_cast<jarray>(h(a)), nullptr, 0, 0, 0, 1, 1, 1, 1),
              ::testing::ExitedWithCode(1),
              "FATAL ERROR in native method: Unknown primitive array type in GetReleaseArrayCriticalRect\n<java stack>");
}

TEST_F(JniRefsDeathTest, FatalErrorPrintsTheMessageAndTheJavaStackAndExitsWith1) {
  EXPECT_EXIT(env->FatalError("the native gave up"), ::testing::ExitedWithCode(1),
              "FATAL ERROR in native method: the native gave up\n<java stack>");
  // The internal entry point produces the same prefix as the JNI function. It is used by the VM's
  // own checks.
  EXPECT_EXIT(kelvraJNIutil_FatalError(ctx, "Unknown primitive array type"), ::testing::ExitedWithCode(1),
              "FATAL ERROR in native method: Unknown primitive array type\n");
}

}  // namespace
