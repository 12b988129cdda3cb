// The native-call protocol: the TXRFrame, the entries the builder generated for the JNI-style
// natives of fx.Natives (implemented below, so the generated code binds them), the adapter of a
// direct native, and the driver's call with its checks.
#include <atomic>
#include <thread>

#include "test_native_fixture.h"

using namespace nativetest;

namespace {

// What the natives below saw while they ran.
struct Seen {
  ThreadContext* env = nullptr;
  void* second = nullptr;
  int32_t state = -1;
  int32_t frameIndex = 0;
  int32_t frameMethod = 0;
  int32_t localRefs = 0;            // local-reference slots between the argument base and the frame
  std::vector<ObjectRef> localRefTags;
  int64_t j = 0;
  double d = 0;
  void* object = nullptr;
  uint8_t z = 0;
  int8_t b = 0;
  uint16_t c = 0;
  int16_t s = 0;
  float f = 0;
  int32_t calls = 0;
  int32_t ownerInside = -1;
};
// SetUp replaces this with a fresh Seen before each test of the NativeCall fixture, so calls
// counts from zero in each of them and the -1 fields tell "not looked at" from a real 0.
Seen gSeen;
// A test sets this to the stack top before it pushes arguments and makes the call; observe()
// starts its scan for local references here.
int32_t gArgumentBase = 0;
ObjectRef gThrowFromNative = 0;
// Zero switches the monitor probe in add() off; ownerInside then keeps its -1.
ObjectRef gSeenOwner = 0;        // whose monitor add() looks at
bool gExitOwnerInside = false;   // add() leaves that monitor itself

// Called first in each JNI-style native here, while the TXRFrame of the call is still in place, so
// the frame and the slots below it can be read from the context. A second call within a test
// overwrites what the first one recorded, except calls, which adds up.
void observe(void* env, void* second) {
  ThreadContext* ctx = static_cast<ThreadContext*>(env);
  gSeen.calls++;
  gSeen.env = ctx;
  gSeen.second = second;
  gSeen.state = __atomic_load_n(&ctx->state, __ATOMIC_ACQUIRE);
  gSeen.frameIndex = ctx->frameIndex;
  gSeen.frameMethod = ctx->valueStack[ctx->frameIndex + TXR_SLOT_METHOD];
  gSeen.localRefTags.clear();
  for (int32_t s = gArgumentBase; s < ctx->frameIndex; s++) {
    // A local reference is a slot whose value is 1 and whose tag is the object. Testing both keeps
    // out a plain int 1, whose tag is 0. The tags are collected in stack order, so tests can
    // compare the order as well as the count.
    if (ctx->valueStack[s] == 1 && ctx->refTags[s] != 0) gSeen.localRefTags.push_back(ctx->refTags[s]);
  }
  gSeen.localRefs = int32_t(gSeen.localRefTags.size());
}

}  // namespace

extern "C" int32_t Java_fx_Natives_add(void* env, void* cls, int32_t a, int32_t b) {
  observe(env, cls);
  if (gSeenOwner != 0) {
    gSeen.ownerInside = kelvraMonitor_isOwner(static_cast<ThreadContext*>(env), gSeenOwner);
    if (gExitOwnerInside) kelvraMonitor_exit(static_cast<ThreadContext*>(env), gSeenOwner);
  }
  // The two arguments weigh differently, so swapped arguments show up: (100, 7) gives 79, while
  // (7, 100) would give -293.
  return a - 3 * b;
}
extern "C" int64_t Java_fx_Natives_mix(void* env, void* self, int64_t j, double d, void* o, uint8_t z, int8_t b,
                                       uint16_t c, int16_t s, float f) {
  observe(env, self);
  gSeen.j = j;
  gSeen.d = d;
  gSeen.object = o;
  gSeen.z = z;
  gSeen.b = b;
  gSeen.c = c;
  gSeen.s = s;
  gSeen.f = f;
  return j + 1;
}
extern "C" void* Java_fx_Natives_name(void* env, void* cls, void* o) {
  observe(env, cls);
  gSeen.object = o;
  // Handing back the handle it was given lets one native cover both result cases: an object comes
  // back as that object, null as null.
  return o;
}
// Leaves an exception pending, as a JNI Throw would.
extern "C" void Java_fx_Natives_touch__Ljava_lang_String_2(void* env, void* self, void*) {
  observe(env, self);
  // This just marks the exception as pending; the native still returns normally, and it is the
  // generated entry or its caller that has to deal with it afterwards.
  kelvraExceptions_setPending(static_cast<ThreadContext*>(env), gThrowFromNative);
}

namespace {

class NativeCall : public ::testing::Test {
 protected:
  NativeVm v;
  void SetUp() override {
    v.setUp();
    gSeen = Seen();
  }

  // The entries the builder generated for a method of fx/Natives.
  const NativeBindingRecord* generated(const std::string& name, const std::string& descriptor = "") {
    const int32_t number = v.classNumber("fx/Natives");
    const int32_t position = v.position(name, descriptor);
    const auto* rows = static_cast<const NativeBindingRow*>(v.config().nativeBindings);
    // The table has no count; a row with null records ends it.
    for (const NativeBindingRow* row = rows; row->records != nullptr; row++) {
      if (row->classNumber != number) continue;
      for (int32_t i = 0; i < row->recordCount; i++)
        if (row->records[i].memberIndex == position) return &row->records[i];
    }
    // ADD_FAILURE is used because the fatal ASSERT macros need a function that returns void; the
    // test is marked failed and the caller receives null.
    ADD_FAILURE() << "no binding record for " << name;
    return nullptr;
  }
  // Installs the generated stack entry into the method, as class loading does.
  ObjectRef bound(const std::string& name, const std::string& descriptor = "") {
    ObjectRef m = v.method(name, descriptor);
    const NativeBindingRecord* r = generated(name, descriptor);
    // The stack entry takes its arguments from the value stack, which is what
    // kelvraNativeCall_invoke needs. The register entry of the same record takes them as C
    // parameters and is tested by calling it directly.
    classestest::setPointer(m, METHOD_CODE_POINTER, reinterpret_cast<const void*>(r->stackEntry));
    return m;
  }
};

// The frame takes three slots at the old stack top: the previous frame index, the handler as an
// offset, and the method. Just the method slot carries a reference tag.
TEST_F(NativeCall, TXRFrameRecordsTheCallAndIsRemovedAgain) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = v.method("add");
  v.push(5);
  const int32_t outer = ctx->stackTop;
  ctx->frameIndex = 0x40000000 | 1;   // an interpreter frame's link bits are not copied
  static char handlerBase[64];
  ctx->txrHandlerBase = handlerBase;
  // The handler address is stored relative to txrHandlerBase, so handlerBase + 40 is recorded as
  // 40.
  kelvra_createTXRFrame(ctx, reinterpret_cast<intptr_t>(handlerBase + 40), m);
  EXPECT_EQ(ctx->frameIndex, outer);
  EXPECT_EQ(ctx->stackTop, outer + 3);
  EXPECT_EQ(ctx->valueStack[outer], 1);
  EXPECT_EQ(ctx->valueStack[outer + 1], 40);
  EXPECT_EQ(ctx->valueStack[outer + 2], int32_t(m));
  EXPECT_EQ(ctx->refTags[outer], 0u);
  EXPECT_EQ(ctx->refTags[outer + 1], 0u);
  EXPECT_EQ(ctx->refTags[outer + 2], m);
  kelvra_removeTXRFrame(ctx);
  EXPECT_EQ(ctx->stackTop, outer);
  // The saved index is restored without the link bits: 0x40000000 | 1 went in as 1 and comes back
  // as 1.
  EXPECT_EQ(ctx->frameIndex, 1);
  EXPECT_TRUE(v.tagsClearAbove(outer));

  // "No handler" stays as given; cleaning drops the frame and the references above it.
  ctx->frameIndex = KELVRA_NO_FRAME;
  // The value -1 must not go through the subtraction of the handler base, or the slot would hold a
  // meaningless offset.
  kelvra_createTXRFrame(ctx, -1, m);
  EXPECT_EQ(ctx->valueStack[outer + 1], -1);
  // Two references above the frame make the difference to kelvra_removeTXRFrame visible: the cut
  // has to go down to the frame's start, not just three slots.
  v.pushRef(v.object());
  v.pushRef(v.object());
  kelvra_cleanSavedRefs(ctx);
  EXPECT_EQ(ctx->stackTop, outer);
  EXPECT_EQ(ctx->frameIndex, KELVRA_NO_FRAME);
  EXPECT_TRUE(v.tagsClearAbove(outer));
}

TEST_F(NativeCall, GeneratedStaticEntryCallsOutsideTheVmWithTheClassAndNoLocalReference) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("add");
  const int32_t base = ctx->stackTop;
  gArgumentBase = base;
  v.push(100);
  v.push(7);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_EQ(gSeen.calls, 1);
  EXPECT_EQ(gSeen.env, ctx);
  EXPECT_EQ(gSeen.second, kelvra_native::toHandle(v.natives.cls));
  EXPECT_EQ(gSeen.state, THREAD_OUTSIDE_VM);
  // The frame starts exactly where the first argument lay. A local reference for the class would
  // have pushed it one slot higher.
  EXPECT_EQ(gSeen.frameIndex, base);               // arguments taken off, no local reference for the class
  EXPECT_EQ(gSeen.frameMethod, int32_t(m));
  EXPECT_EQ(gSeen.localRefs, 0);
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
  EXPECT_EQ(ctx->frameIndex, KELVRA_NO_FRAME);
  EXPECT_EQ(ctx->stackTop, base + 1);
  // 100 - 3 * 7 = 79, written over the first argument's slot; the second slot is given up.
  EXPECT_EQ(ctx->valueStack[base], 79);
  EXPECT_TRUE(v.tagsClearAbove(base));
  EXPECT_EQ(ctx->dispatchToken, nullptr);
}

TEST_F(NativeCall, GeneratedInstanceEntryPassesEveryKindAndMakesLocalReferences) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("mix");
  ObjectRef receiver = v.object();
  ObjectRef argument = v.object();
  const int32_t base = ctx->stackTop;
  gArgumentBase = base;
  v.pushRef(receiver);
  // This value needs more than 32 bits, so losing or swapping one half of the wide argument would
  // change it.
  v.pushWide(int64_t(-5000000000));
  v.pushWide(2.75);
  v.pushRef(argument);
  v.push(1);
  v.push(-7);
  // The parameter is an unsigned 16-bit value, so this arrives as 65534 and not as -2.
  v.push(0xFFFE);
  // -300 does not fit into 8 bits, so a mix-up with the byte argument next to it would be noticed.
  v.push(-300);
  v.pushFloat(1.5f);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_EQ(gSeen.second, kelvra_native::toHandle(receiver));
  EXPECT_EQ(gSeen.j, -5000000000);
  EXPECT_EQ(gSeen.d, 2.75);
  EXPECT_EQ(gSeen.object, kelvra_native::toHandle(argument));
  EXPECT_EQ(gSeen.z, 1);
  EXPECT_EQ(gSeen.b, -7);
  EXPECT_EQ(gSeen.c, 0xFFFE);
  EXPECT_EQ(gSeen.s, -300);
  EXPECT_EQ(gSeen.f, 1.5f);
  // Receiver first, then the object argument; the primitive arguments between and after them add
  // no entries.
  EXPECT_EQ(gSeen.localRefTags, (std::vector<ObjectRef>{receiver, argument}));
  // A long result takes two slots at the argument base, here -5000000000 + 1.
  EXPECT_EQ(ctx->stackTop, base + 2);
  EXPECT_EQ(v.wideAt(base), -4999999999);
  EXPECT_TRUE(v.tagsClearAbove(base));
}

TEST_F(NativeCall, ReferenceResultComesBackTaggedAndNullAsZero) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("name");
  ObjectRef o = v.object();
  const int32_t base = ctx->stackTop;
  gArgumentBase = base;
  v.pushRef(o);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_EQ(gSeen.localRefTags, (std::vector<ObjectRef>{o}));
  EXPECT_EQ(ctx->stackTop, base + 1);
  EXPECT_EQ(ObjectRef(ctx->valueStack[base]), o);
  EXPECT_EQ(ctx->refTags[base], o);

  // The first call left its tagged result at the base. Both the stack top and the tag are reset by
  // hand, so that the zero tag checked at the end comes from the second call.
  ctx->stackTop = base;
  ctx->refTags[base] = 0;
  v.pushRef(0);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_EQ(gSeen.object, nullptr);
  // A null argument reaches the native as a null handle and gets no local-reference slot.
  EXPECT_EQ(gSeen.localRefs, 0);
  EXPECT_EQ(ctx->stackTop, base + 1);
  EXPECT_EQ(ctx->valueStack[base], 0);
  EXPECT_EQ(ctx->refTags[base], 0u);
}

TEST_F(NativeCall, ExceptionLeftPendingIsReturnedAtTheInvokePosition) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("touch", "(Ljava/lang/String;)V");
  gThrowFromNative = v.throwable();
  kelvraGC_saveLocal(ctx, gThrowFromNative);
  // A calling interpreter frame: its slot 1 receives the call position.
  const int32_t frame = ctx->stackTop;
  for (int32_t i = 0; i < 4; i++) v.push(0);
  ctx->frameIndex = frame;
  ctx->nativeCallerPc = 17;
  // A value different from 17, so the check after the call proves that pc was set from
  // nativeCallerPc.
  ctx->pc = -1;
  ctx->pendingNativeMethod = int32_t(m);
  // An arbitrary marker: the driver must hand this field back unchanged even when the native ends
  // with an exception.
  ctx->activationHasHandler = 5;
  const int32_t base = ctx->stackTop;
  gArgumentBase = base;
  v.pushRef(v.object());
  v.pushRef(v.object());
  // The argument 1 picks the frame slot that receives the call position, so 17 is expected at
  // frame + 1. The exception is both returned and left pending.
  EXPECT_EQ(kelvraInterpreter_callNative(ctx, 1), gThrowFromNative);
  EXPECT_EQ(kelvraExceptions_getPending(v.ctx), gThrowFromNative);   // left pending for the driver to throw
  EXPECT_EQ(ctx->valueStack[frame + 1], 17);
  EXPECT_EQ(ctx->pc, 17);
  EXPECT_EQ(ctx->pendingNativeMethod, 0);
  EXPECT_EQ(ctx->activationHasHandler, 5);
  EXPECT_EQ(ctx->frameIndex, frame);
  // The method is void, so after the two references are taken off no result slot remains.
  EXPECT_EQ(ctx->stackTop, base);
  EXPECT_TRUE(v.tagsClearAbove(base));
}

TEST_F(NativeCall, RegisterEntryReturnsTheResultOrThrowsThePendingException) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = v.method("add");
  const NativeBindingRecord* r = generated("add");
  ASSERT_NE(r->registerEntry, nullptr);
  // The entry of a static method has no class parameter: after the context come just the two ints.
  // The method itself is passed through ctx->calleeMethod, which therefore has to be set before
  // the call.
  auto entry = reinterpret_cast<int32_t (*)(ThreadContext*, int32_t, int32_t)>(r->registerEntry);
  ctx->calleeMethod = int32_t(m);
  const int32_t top = ctx->stackTop;
  gArgumentBase = top;
  // 10 - 3 * 1 = 7, returned as a C value; the value stack ends where it began.
  EXPECT_EQ(entry(ctx, 10, 1), 7);
  EXPECT_EQ(gSeen.frameMethod, int32_t(m));
  EXPECT_EQ(ctx->stackTop, top);

  ObjectRef s = bound("touch", "(Ljava/lang/String;)V");
  const NativeBindingRecord* t = generated("touch", "(Ljava/lang/String;)V");
  auto touch = reinterpret_cast<void (*)(ThreadContext*, ObjectRef, ObjectRef)>(t->registerEntry);
  gThrowFromNative = v.throwable();
  kelvraGC_saveLocal(ctx, gThrowFromNative);
  ctx->calleeMethod = int32_t(s);
  const int32_t entryTop = ctx->stackTop;
  ObjectRef self = v.object();
  ObjectRef argument = v.object();
  // Unlike the stack entry, which returns the exception, this one throws it, so the call has to
  // run inside catchJava.
  ObjectRef thrown = catchJava(ctx, [&] { touch(ctx, self, argument); });
  EXPECT_EQ(thrown, gThrowFromNative);
  EXPECT_EQ(gSeen.localRefTags, (std::vector<ObjectRef>{self, argument}));
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
  EXPECT_EQ(ctx->frameIndex, KELVRA_NO_FRAME);
  EXPECT_GE(ctx->stackTop, entryTop);   // the catching caller cuts the stacks back
}

// A direct native: called in the VM with raw values through the shared adapter of its signature.
int64_t gDirectSeenState = -1;
ObjectRef directNative(ThreadContext* ctx, ObjectRef self, int64_t j, ObjectRef o) {
  gDirectSeenState = ctx->state;
  // The result depends on all three arguments: o comes back just when j arrived intact as 42, and
  // any other value gives self.
  return j == 42 ? o : self;
}

TEST_F(NativeCall, DirectAdapterCallsInTheVmWithRawValues) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = v.method("mix");   // any record: the adapter reads only the register entry
  classestest::setPointer(m, METHOD_COMPILED_ENTRY, reinterpret_cast<const void*>(&directNative));
  classestest::setPointer(m, METHOD_CODE_POINTER,
                          reinterpret_cast<const void*>(&kelvra_native::directStackAdapter<false, 'L', 'J', 'L'>));
  ObjectRef self = v.object();
  ObjectRef o = v.object();
  const int32_t base = ctx->stackTop;
  v.pushRef(self);
  v.pushWide(int64_t(42));
  v.pushRef(o);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  // The direct native sees THREAD_IN_VM, whereas the generated entries switch to THREAD_OUTSIDE_VM
  // around their call.
  EXPECT_EQ(gDirectSeenState, THREAD_IN_VM);
  EXPECT_EQ(ctx->stackTop, base + 1);
  EXPECT_EQ(ctx->refTags[base], o);
  // The check starts one slot higher than in the void and int cases, because the slot at base
  // rightly holds the tagged result.
  EXPECT_TRUE(v.tagsClearAbove(base + 1));
}

TEST_F(NativeCall, ExhaustedNativeStackGivesStackOverflowWithoutTheCall) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("add");
  char here;
  // The native stack grows downwards on the usual platforms, so the frames of the calls made from
  // here lie below this address and the entry's check finds no room left.
  ctx->nativeStackLimit = &here;   // everything below this frame counts as used
  v.push(1);
  v.push(2);
  ObjectRef e = kelvraNativeCall_invoke(ctx, m, 0);
  // A fatal check, because messageOf below needs a real exception object.
  ASSERT_NE(e, 0u);
  // rfind with position 0 can match just at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(messageOf(e).rfind("Stack used: Java stack ", 0), 0u) << messageOf(e);
  EXPECT_EQ(kelvraExceptions_getPending(v.ctx), e);
  EXPECT_EQ(gSeen.calls, 0);
}

TEST_F(NativeCall, OnlyARunTimeBoundSynchronizedNativeIsLockedByTheDriver) {
  ThreadContext* ctx = v.ctx;
  ObjectRef m = bound("add");
  ObjectRef cls = v.natives.cls;
  // Makes add() record whether the thread owns the class's monitor while the native runs.
  gSeenOwner = cls;
  // Builder-bound (flag 0x2000): the driver does not take the class's monitor.
  *kelvraGC_objectWordAddress(m, METHOD_FLAGS) |= 0x20 | METHOD_REGISTER_ENTRY_BOUND;
  ctx->pendingNativeMethod = int32_t(m);
  const int32_t base = ctx->stackTop;
  v.push(1);
  v.push(1);
  EXPECT_EQ(kelvraInterpreter_callNative(ctx, 0), 0u);
  EXPECT_EQ(gSeen.calls, 1);
  EXPECT_EQ(gSeen.ownerInside, 0);

  // Without the flag the call runs inside the monitor, which is left afterwards; the result
  // stays at the argument base.
  *kelvraGC_objectWordAddress(m, METHOD_FLAGS) &= ~METHOD_REGISTER_ENTRY_BOUND;
  // Drops the result of the previous call, so the new arguments start at the same base.
  ctx->stackTop = base;
  // The driver clears this field when it takes the call, so it has to be set again for each
  // further call.
  ctx->pendingNativeMethod = int32_t(m);
  v.push(10);
  v.push(3);
  EXPECT_EQ(kelvraInterpreter_callNative(ctx, 0), 0u);
  EXPECT_EQ(gSeen.ownerInside, 1);
  EXPECT_FALSE(kelvraMonitor_isOwner(ctx, cls));
  EXPECT_EQ(ctx->stackTop, base + 1);
  // 10 - 3 * 3 = 1.
  EXPECT_EQ(ctx->valueStack[base], 1);
  EXPECT_TRUE(v.tagsClearAbove(base));

  // A native that leaves the monitor itself: IllegalMonitorStateException after the call.
  gExitOwnerInside = true;
  ctx->stackTop = base;
  ctx->pendingNativeMethod = int32_t(m);
  v.push(10);
  v.push(3);
  // add() gives up the monitor the driver had entered, so the driver's own exit finds a thread
  // that is no longer the owner.
  ObjectRef e = kelvraInterpreter_callNative(ctx, 0);
  // Switched off before the ASSERT below, which leaves the test at once on failure; otherwise
  // later calls of add() would still try to leave the monitor.
  gExitOwnerInside = false;
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(e), v.illegalMonitorClass);
  EXPECT_EQ(kelvraExceptions_getPending(v.ctx), e);
  EXPECT_FALSE(kelvraMonitor_isOwner(ctx, cls));
}

TEST_F(NativeCall, EngineEntryCallsNativesThroughTheirGeneratedEntries) {
  ThreadContext* ctx = v.ctx;
  // A result at the argument base.
  ObjectRef add = bound("add");
  const int32_t base = ctx->stackTop;
  v.push(20);
  v.push(4);
  // This entry is used without a return value: success or failure is read from the pending
  // exception, and the result from the stack.
  kelvraInterpreter_call(ctx, add);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), 0u);
  EXPECT_EQ(ctx->stackTop, base + 1);
  // 20 - 3 * 4 = 8.
  EXPECT_EQ(ctx->valueStack[base], 8);
  EXPECT_EQ(gSeen.state, THREAD_OUTSIDE_VM);

  // An exception the native left pending stays pending; the stack is back at the argument base.
  ObjectRef touch = bound("touch", "(Ljava/lang/String;)V");
  gThrowFromNative = v.throwable();
  kelvraGC_saveLocal(ctx, gThrowFromNative);
  // Taken anew, since the result of add is still on the stack; the failed call must return to this
  // point and not to the earlier base.
  const int32_t callBase = ctx->stackTop;
  v.pushRef(v.object());
  v.pushRef(v.object());
  kelvraInterpreter_call(ctx, touch);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), gThrowFromNative);
  EXPECT_EQ(ctx->stackTop, callBase);
  EXPECT_TRUE(v.tagsClearAbove(callBase));
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
}

TEST(NativeCallCounters, CompareAndSwapCountersAddUpAcrossThreads) {
  int32_t word = 10;
  int32_t attempts = 0;
  // The add-fetch form returns the new value, 10 + 5 = 15; with no other thread involved the first
  // attempt succeeds.
  EXPECT_EQ(kelvra_casAddFetch(&word, 5, &attempts), 15);
  EXPECT_EQ(attempts, 1);
  // The fetch-add form returns the old value: 15 comes back and 15 - 20 = -5 is stored. The two
  // increments below follow the same rule, returning -5 and -4 and leaving -3.
  EXPECT_EQ(kelvra_casFetchAdd(&word, -20, &attempts), 15);
  EXPECT_EQ(word, -5);
  EXPECT_EQ(kelvra_casFetchIncrement(&word, &attempts), -5);
  EXPECT_EQ(kelvra_casFetchIncrementNoCount(&word), -4);
  EXPECT_EQ(word, -3);

  int32_t shared = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([&shared] {
      // Four threads with 20000 increments each must give exactly 80000; a lost update would make
      // the sum smaller.
      for (int i = 0; i < 20000; i++) kelvra_casFetchIncrementNoCount(&shared);
    });
  // Joining first makes the plain read of shared below free of races.
  for (auto& t : threads) t.join();
  EXPECT_EQ(shared, 80000);

  // The function prints instead of returning text, so stdout is captured around it. The expected
  // line is the one for a build without KELVRA_COLLECT_CAS_RETRY_STATISTICS.
  testing::internal::CaptureStdout();
  kelvra_printCasRetryStatistics();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No CAS-retry statistics available, must #define KELVRA_COLLECT_CAS_RETRY_STATISTICS\n");
}

}  // namespace
