// The natives of java/lang/Thread and java/lang/Throwable on the native tests' VM: the liveness lock
// of another thread's context, interrupts, thread states, frames of another thread, lock ownership,
// suspension, and stack traces recorded in throwables. The other threads are contexts whose frames
// and scheduler words a test sets; they do not run.
#include "test_native_fixture.h"

using namespace nativetest;

extern "C" {
ObjectRef Kvl_java_lang_Thread_currentThread(ThreadContext* ctx);
int32_t Kvl_java_lang_Thread_getNumberOfThreads(ThreadContext* ctx);
ObjectRef Kvl_java_lang_Thread_nativeGetThreadAt(ThreadContext* ctx, int32_t i);
void Kvl_java_lang_Thread_interrupt0(ThreadContext* ctx, ObjectRef self);
uint8_t Kvl_java_lang_Thread_interrupted0(ThreadContext* ctx, ObjectRef self, uint8_t clear);
uint8_t Kvl_java_lang_Thread_holdsLock(ThreadContext* ctx, ObjectRef object);
void Kvl_java_lang_Thread_suspend0(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_Thread_resume0(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Thread_countStackFrames0(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Thread_getState0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Thread_nativeFillInStackTraceFor(ThreadContext* ctx, ObjectRef thread, ObjectRef throwable);
ObjectRef Kvl_java_lang_Throwable_fillInStackTrace(ThreadContext* ctx, ObjectRef self, int32_t unused);
int32_t Kvl_java_lang_Throwable_getStackTraceDepth(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Throwable_getStackTraceElement(ThreadContext* ctx, ObjectRef self, int32_t i);
}

namespace {

constexpr uint32_t kThreadRefs = (1u << 3) | (1u << 6) | (1u << 7) | (1u << 12) | (1u << 14) | (1u << 16) |
                                 (1u << 17) | (1u << 18);
constexpr uint32_t kAlive = KELVRA_THREAD_FLAG_STARTED;
constexpr uint32_t kDied = KELVRA_THREAD_FLAG_STARTED | KELVRA_THREAD_FLAG_DIED;

class NativeThread : public ::testing::Test {
 protected:
  NativeVm v;
  ThreadContext* other = nullptr;    // a second thread's context (it does not run)
  std::vector<ThreadContext*> made;
  ThreadContext* table[8] = {};      // the thread table: monitor owners are found by index

  void SetUp() override {
    v.setUp();
    ThreadContext* ctx = v.ctx;
    VmRecord* vm = ctx->vm;
    vm->plainInterrupt = v.object();
    kelvraGC_saveLocal(ctx, vm->plainInterrupt);
    vm->wkClass_java_lang_IndexOutOfBoundsException = newThrowableClass(ctx);
    kelvraGC_saveLocal(ctx, vm->wkClass_java_lang_IndexOutOfBoundsException);
    vm->wkClass_java_lang_NullPointerException = newThrowableClass(ctx);
    kelvraGC_saveLocal(ctx, vm->wkClass_java_lang_NullPointerException);
    // The calling thread's own Thread object, bound and alive.
    ctx->threadObject = thread(ctx, kAlive);
    kelvraGC_saveLocal(ctx, ctx->threadObject);
    other = context(2);
    table[0] = ctx;
    table[1] = other;
    vm->threads = table;
    vm->threadCount = 2;
  }
  void TearDown() override {
    v.ctx->vm->threads = nullptr;
    for (ThreadContext* t : made) kelvraResources_freeBasic(t);
  }

  ThreadContext* context(int32_t index) {
    ThreadContext* t = kelvraThreads_allocContext(v.ctx->vm, index, 4096);
    made.push_back(t);
    table[index - 1] = t;
    return t;
  }

  // A java/lang/Thread of the words the natives use: bound to t (none: unbound), the flags, a
  // liveness lock object unless told otherwise.
  ObjectRef thread(ThreadContext* t, uint32_t flags, bool withLock = true) {
    ThreadContext* ctx = v.ctx;
    const ObjectRef object = kelvraGC_allocObject(ctx, kThreadRefs, 20);
    kelvraGC_saveLocal(ctx, object);
    const uint64_t address = reinterpret_cast<uint64_t>(t);
    *kelvraGC_objectWordAddress(object, KELVRA_THREAD_WORD_CONTEXT) = uint32_t(address);
    *kelvraGC_objectWordAddress(object, KELVRA_THREAD_WORD_CONTEXT + 1) = uint32_t(address >> 32);
    *kelvraGC_objectWordAddress(object, KELVRA_THREAD_WORD_FLAGS) = flags;
    *kelvraGC_objectWordAddress(object, KELVRA_THREAD_WORD_PRIORITY) = 5;
    if (withLock) kelvraGC_setObjectRefWord(ctx, object, KELVRA_THREAD_WORD_JOINED, v.object());
    kelvraGC_releaseLocal(ctx);
    if (t != nullptr && t != ctx) t->threadObject = object;
    return object;
  }
  ObjectRef lockOf(ObjectRef threadObject) { return kelvraGC_getObjectWord(threadObject, KELVRA_THREAD_WORD_JOINED); }

  // Frames on a context's value stack, innermost last: interpreter frames of the given methods at
  // slots 8, 16, 24, ...
  void frames(ThreadContext* t, const std::vector<ObjectRef>& methods) {
    int32_t caller = KELVRA_NO_FRAME;
    int32_t f = 8;
    for (ObjectRef m : methods) {
      t->valueStack[f + FRAME_CALLER_FRAME] = int32_t(uint32_t(caller) | FRAME_LINK_INTERPRETER);
      t->valueStack[f + FRAME_PC_OR_LONGJMPBUF] = 3 + 4 * f;   // a return position
      t->valueStack[f + FRAME_METHOD] = int32_t(m);
      caller = f;
      f += 8;
    }
    t->frameIndex = caller;
    t->pc = -1;
  }
};

// The lock yields the context exactly while the thread lives, and holds the thread's liveness
// monitor until it is unlocked.
TEST_F(NativeThread, LockThreadContextOnlyWhileTheThreadLives) {
  struct Case { const char* what; bool bound; uint32_t flags; bool yields; };
  const Case cases[] = {{"alive", true, kAlive, true},
                        {"not started", true, 0, false},
                        {"ended", true, kDied, false},
                        {"started but unbound", false, kAlive, false},
                        {"daemon and alive", true, kAlive | KELVRA_THREAD_FLAG_DAEMON, true}};
  for (const Case& c : cases) {
    const ObjectRef t = thread(c.bound ? other : nullptr, c.flags);
    kelvraGC_saveLocal(v.ctx, t);
    ThreadContext* got = nullptr;
    EXPECT_EQ(catchJava(v.ctx, [&] { got = kelvraThreads_lockThreadContext(v.ctx, t); }), 0u) << c.what;
    EXPECT_EQ(got, c.yields ? other : nullptr) << c.what;
    EXPECT_EQ(kelvraMonitor_getOwner(v.ctx, lockOf(t)), c.yields ? v.ctx : nullptr) << c.what;
    if (got != nullptr) kelvraThreads_unlockThreadContext(v.ctx, t);
    EXPECT_EQ(kelvraMonitor_getOwner(v.ctx, lockOf(t)), nullptr) << c.what;
    kelvraGC_releaseLocal(v.ctx);
  }
  EXPECT_EQ(kelvraThreads_lockThreadContext(v.ctx, 0), nullptr);
}

TEST_F(NativeThread, AThreadWithoutItsLockObjectIsAnInternalError) {
  const ObjectRef t = thread(other, kAlive, false);
  kelvraGC_saveLocal(v.ctx, t);
  const ObjectRef e = catchJava(v.ctx, [&] { kelvraThreads_lockThreadContext(v.ctx, t); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(e), v.ctx->vm->wkClass_java_lang_InternalError);
  EXPECT_EQ(messageOf(e), "Thread.joined_threads is null");
}

// Thread.interrupted() is true once; isInterrupted() does not clear; an asynchronously interrupted
// exception stays pending; a thread that is not alive is never interrupted.
TEST_F(NativeThread, InterruptsAreReadAndClearedAsThreadDoes) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef aie = v.object();
  kelvraGC_saveLocal(ctx, aie);
  const ObjectRef self = ctx->threadObject;
  const ObjectRef peer = thread(other, kAlive);
  kelvraGC_saveLocal(ctx, peer);
  const ObjectRef dead = thread(context(3), kDied);
  kelvraGC_saveLocal(ctx, dead);

  Kvl_java_lang_Thread_interrupt0(ctx, self);
  EXPECT_EQ(ctx->pendingInterrupt, ctx->vm->plainInterrupt);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, self, 0), 1);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, self, 0), 1);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, self, 1), 1);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, self, 1), 0);
  EXPECT_EQ(ctx->pendingInterrupt, 0u);

  // Another thread, whatever the caller's own status.
  Kvl_java_lang_Thread_interrupt0(ctx, peer);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, peer, 0), 1);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, self, 0), 0);

  // A pending asynchronously interrupted exception: reported, never cleared, not replaced by a
  // plain interrupt.
  other->pendingInterrupt = aie;
  Kvl_java_lang_Thread_interrupt0(ctx, peer);
  EXPECT_EQ(other->pendingInterrupt, aie);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, peer, 1), 1);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, peer, 1), 1);
  EXPECT_EQ(other->pendingInterrupt, aie);

  ThreadContext* deadContext = made.back();
  Kvl_java_lang_Thread_interrupt0(ctx, dead);
  EXPECT_EQ(deadContext->pendingInterrupt, 0u);
  deadContext->pendingInterrupt = ctx->vm->plainInterrupt;
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, dead, 1), 0);
  EXPECT_EQ(deadContext->pendingInterrupt, ctx->vm->plainInterrupt) << "an ended thread is not touched";
}

// Before any interrupt the VM has no plain-interrupt token; the first interrupt makes one, so the
// interrupt is recorded instead of clearing the status.
TEST_F(NativeThread, FirstInterruptMakesThePlainToken) {
  ThreadContext* ctx = v.ctx;
  ctx->vm->plainInterrupt = 0;
  Kvl_java_lang_Thread_interrupt0(ctx, ctx->threadObject);
  const ObjectRef token = ctx->vm->plainInterrupt;
  EXPECT_NE(token, 0u);
  EXPECT_EQ(ctx->pendingInterrupt, token);
  EXPECT_EQ(Kvl_java_lang_Thread_interrupted0(ctx, ctx->threadObject, 1), 1);
  Kvl_java_lang_Thread_interrupt0(ctx, ctx->threadObject);
  EXPECT_EQ(ctx->vm->plainInterrupt, token) << "made once";
}

TEST_F(NativeThread, StatesFollowTheSchedulerWords) {
  struct Case { bool bound; int32_t state; int32_t reasons; int32_t expected; };
  const Case cases[] = {{false, THREAD_IN_VM, 0, 5},
                        {true, THREAD_TERMINATED, 0, 5},
                        {true, THREAD_IN_VM, 0, 1},
                        {true, THREAD_READY, 0, 1},
                        {true, THREAD_BLOCKED, BLOCK_MONITOR_ENTER, 2},
                        {true, THREAD_BLOCKED, BLOCK_MONITOR_WAIT, 3},
                        {true, THREAD_BLOCKED, BLOCK_UNSAFE_PARK, 3},
                        {true, THREAD_BLOCKED, BLOCK_MONITOR_TIMED_WAIT, 4},
                        {true, THREAD_BLOCKED, BLOCK_UNSAFE_TIMED_PARK | BLOCK_SUSPEND, 4}};
  for (const Case& c : cases) {
    other->state = c.state;
    other->blockedReasons = c.reasons;
    const ObjectRef t = thread(c.bound ? other : nullptr, kAlive);
    EXPECT_EQ(Kvl_java_lang_Thread_getState0(v.ctx, t), c.expected) << c.state << " " << c.reasons;
  }
}

// The frames of the receiver's chain are counted, not the caller's; a link that leads up the stack
// ends the chain.
TEST_F(NativeThread, CountStackFramesWalksTheReceiversChain) {
  const ObjectRef m = v.natives.methods[0];
  frames(v.ctx, {m});
  frames(other, {m, m, m, m});
  const ObjectRef peer = thread(other, kAlive);
  kelvraGC_saveLocal(v.ctx, peer);
  EXPECT_EQ(Kvl_java_lang_Thread_countStackFrames0(v.ctx, peer), 4);
  EXPECT_EQ(Kvl_java_lang_Thread_countStackFrames0(v.ctx, v.ctx->threadObject), 1);
  other->valueStack[8 + FRAME_CALLER_FRAME] = int32_t(40 | FRAME_LINK_INTERPRETER);   // upwards
  EXPECT_EQ(Kvl_java_lang_Thread_countStackFrames0(v.ctx, peer), 4);
  other->frameIndex = KELVRA_NO_FRAME;
  EXPECT_EQ(Kvl_java_lang_Thread_countStackFrames0(v.ctx, peer), 0);
  frames(other, {m, m});
  const ObjectRef ended = thread(other, kDied);
  EXPECT_EQ(Kvl_java_lang_Thread_countStackFrames0(v.ctx, ended), 0);
}

TEST_F(NativeThread, HoldsLockAsksTheMonitorOwner) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef o = v.object();
  kelvraGC_saveLocal(ctx, o);
  EXPECT_EQ(Kvl_java_lang_Thread_holdsLock(ctx, o), 0);
  ASSERT_EQ(kelvraMonitor_enter(ctx, o), 0);
  EXPECT_EQ(Kvl_java_lang_Thread_holdsLock(ctx, o), 1);
  ASSERT_GT(kelvraMonitor_exit(ctx, o), 0);
  EXPECT_EQ(Kvl_java_lang_Thread_holdsLock(ctx, o), 0);
  const ObjectRef e = catchJava(ctx, [&] { Kvl_java_lang_Thread_holdsLock(ctx, 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(e), ctx->vm->wkClass_java_lang_NullPointerException);
}

// Suspends do not nest: two suspends and one resume leave the thread unsuspended. The thread waits
// in Object.wait meanwhile, so it stays blocked for that reason throughout.
TEST_F(NativeThread, SuspendTwiceResumeOnce) {
  other->state = THREAD_BLOCKED;
  other->blockedReasons = BLOCK_MONITOR_WAIT;
  const ObjectRef peer = thread(other, kAlive);
  kelvraGC_saveLocal(v.ctx, peer);
  auto flags = [&] { return kelvraGC_getObjectWord(peer, KELVRA_THREAD_WORD_FLAGS); };
  Kvl_java_lang_Thread_suspend0(v.ctx, peer);
  Kvl_java_lang_Thread_suspend0(v.ctx, peer);
  EXPECT_EQ(flags() & KELVRA_THREAD_FLAG_SUSPENDED, KELVRA_THREAD_FLAG_SUSPENDED);
  EXPECT_EQ(other->blockedReasons, BLOCK_MONITOR_WAIT | BLOCK_SUSPEND);
  Kvl_java_lang_Thread_resume0(v.ctx, peer);
  EXPECT_EQ(flags() & KELVRA_THREAD_FLAG_SUSPENDED, 0u);
  EXPECT_EQ(other->blockedReasons, BLOCK_MONITOR_WAIT);
  EXPECT_EQ(flags() & kAlive, kAlive);
  // Neither touches a thread that is not alive.
  const ObjectRef ended = thread(context(3), kDied);
  Kvl_java_lang_Thread_suspend0(v.ctx, ended);
  EXPECT_EQ(kelvraGC_getObjectWord(ended, KELVRA_THREAD_WORD_FLAGS), kDied);
}

TEST_F(NativeThread, ThreadTableAndCurrentThread) {
  ThreadContext* ctx = v.ctx;
  VmRecord* vm = ctx->vm;
  table[1] = nullptr;
  table[2] = other;
  vm->threadCount = 3;
  const ObjectRef peer = thread(other, kAlive);
  kelvraGC_saveLocal(ctx, peer);
  EXPECT_EQ(Kvl_java_lang_Thread_currentThread(ctx), ctx->threadObject);
  EXPECT_EQ(Kvl_java_lang_Thread_getNumberOfThreads(ctx), 3);
  struct Case { int32_t i; ObjectRef expected; };
  const Case cases[] = {{0, ctx->threadObject}, {1, 0}, {2, peer}, {3, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Kvl_java_lang_Thread_nativeGetThreadAt(ctx, c.i), c.expected) << c.i;
}

// A throwable records the calling thread's frames, innermost first, with their positions.
TEST_F(NativeThread, FillInStackTraceRecordsTheCurrentFrames) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef a = v.natives.methods[0], b = v.natives.methods[1];
  frames(ctx, {a, b});
  ctx->pc = 7;
  const ObjectRef e = v.throwable();
  kelvraGC_saveLocal(ctx, e);
  EXPECT_EQ(Kvl_java_lang_Throwable_fillInStackTrace(ctx, e, 0), e);
  ASSERT_EQ(Kvl_java_lang_Throwable_getStackTraceDepth(ctx, e), 2);
  const ObjectRef methods = kelvraGC_getObjectWord(e, THROWABLE_BACKTRACE_WORD);
  const ObjectRef positions = kelvraGC_getObjectWord(e, THROWABLE_PC_TRACE_WORD);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 0), b);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 1), a);
  EXPECT_EQ(kelvraGC_GetArray32(positions, 0), 6) << "the current frame: the position of its instruction";
  EXPECT_EQ(kelvraGC_GetArray32(positions, 1), 3 + 4 * 8 - 3) << "a caller: the position of its call";
}

// Another live thread's frames, recorded while it is stopped for the walk and resumed afterwards;
// a thread that is not alive gives null; null arguments are NullPointerExceptions.
TEST_F(NativeThread, FillInStackTraceForAnotherThread) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef a = v.natives.methods[0], b = v.natives.methods[1];
  frames(ctx, {a});
  frames(other, {b, b, a});
  other->state = THREAD_BLOCKED;
  other->blockedReasons = BLOCK_MONITOR_WAIT;
  const ObjectRef peer = thread(other, kAlive);
  kelvraGC_saveLocal(ctx, peer);
  const ObjectRef e = v.throwable();
  kelvraGC_saveLocal(ctx, e);
  EXPECT_EQ(Kvl_java_lang_Thread_nativeFillInStackTraceFor(ctx, peer, e), e);
  ASSERT_EQ(Kvl_java_lang_Throwable_getStackTraceDepth(ctx, e), 3);
  const ObjectRef methods = kelvraGC_getObjectWord(e, THROWABLE_BACKTRACE_WORD);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 0), a);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 2), b);
  EXPECT_EQ(other->inspectionSuspendCount, 0);
  EXPECT_EQ(other->blockedReasons, BLOCK_MONITOR_WAIT) << "resumed after the walk";
  EXPECT_EQ(kelvraMonitor_getOwner(ctx, lockOf(peer)), nullptr);

  const ObjectRef ended = thread(context(3), kDied);
  kelvraGC_saveLocal(ctx, ended);
  EXPECT_EQ(Kvl_java_lang_Thread_nativeFillInStackTraceFor(ctx, ended, e), 0u);

  struct Case { ObjectRef thread, throwable; const char* message; };
  const Case cases[] = {{0, e, "fillInStackTraceFor: javaThread"}, {peer, 0, "fillInStackTraceFor: throwable"}};
  for (const Case& c : cases) {
    const ObjectRef thrown =
        catchJava(ctx, [&] { Kvl_java_lang_Thread_nativeFillInStackTraceFor(ctx, c.thread, c.throwable); });
    ASSERT_NE(thrown, 0u) << c.message;
    EXPECT_EQ(kindOf(thrown), ctx->vm->wkClass_java_lang_NullPointerException);
    EXPECT_EQ(messageOf(thrown), c.message);
    kelvraExceptions_setPending(ctx, 0);
  }
}

// The depth is the number of recorded frames: none without a backtrace, and a backtrace kept from
// an earlier recording ends at its first cleared element. Indexes outside it are refused.
TEST_F(NativeThread, StackTraceDepthAndIndexBounds) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef e = v.throwable();
  kelvraGC_saveLocal(ctx, e);
  EXPECT_EQ(Kvl_java_lang_Throwable_getStackTraceDepth(ctx, e), 0);
  const ObjectRef methods = kelvraGC_allocRefArray(ctx, 4);
  kelvraGC_setObjectRefWord(ctx, e, THROWABLE_BACKTRACE_WORD, methods);
  for (int32_t i = 0; i < 3; i++) kelvraGC_SetRefArray(ctx, methods, i, v.natives.methods[0]);
  EXPECT_EQ(Kvl_java_lang_Throwable_getStackTraceDepth(ctx, e), 3);
  struct Case { int32_t index; const char* message; };
  const Case cases[] = {{3, "stack trace index 3 for stack trace depth 3"},
                        {-1, "stack trace index -1 for stack trace depth 3"}};
  for (const Case& c : cases) {
    const ObjectRef thrown = catchJava(ctx, [&] { Kvl_java_lang_Throwable_getStackTraceElement(ctx, e, c.index); });
    ASSERT_NE(thrown, 0u) << c.index;
    EXPECT_EQ(kindOf(thrown), ctx->vm->wkClass_java_lang_IndexOutOfBoundsException);
    EXPECT_EQ(messageOf(thrown), c.message);
    kelvraExceptions_setPending(ctx, 0);
  }
}

// The runtime reads the name and daemon flag of a context's Thread object.
TEST_F(NativeThread, NameAndDaemonFlagOfTheThreadObject) {
  ThreadContext* ctx = v.ctx;
  const ObjectRef peer = thread(other, kAlive | KELVRA_THREAD_FLAG_DAEMON);
  kelvraGC_saveLocal(ctx, peer);
  EXPECT_EQ(kelvraThreads_isDaemon(other), 1);
  EXPECT_EQ(kelvraThreads_isDaemon(ctx), 0);
  const uint16_t* chars = nullptr;
  int32_t length = -1;
  EXPECT_EQ(kelvraThreads_javaName(other, &chars, &length), 0) << "no name yet";
  char unnamed[16];
  kelvraThreads_nativeNameOf(other, unnamed);
  EXPECT_STREQ(unnamed, "Kvl_2");
  struct Case { std::string name; std::string native; };
  const Case cases[] = {{"worker-1", "worker-1"}, {"a-name-longer-than-fifteen", "a-name-longer-t"}, {"", ""}};
  for (const Case& c : cases) {
    const ObjectRef name = charsOf(ctx, c.name);
    kelvraGC_setObjectRefWord(ctx, peer, KELVRA_THREAD_WORD_NAME, name);
    ASSERT_EQ(kelvraThreads_javaName(other, &chars, &length), 1);
    ASSERT_EQ(length, int32_t(c.name.size()));
    std::string read;
    for (int32_t i = 0; i < length; i++) read.push_back(char(chars[i]));
    EXPECT_EQ(read, c.name);
    char native[16];
    kelvraThreads_nativeNameOf(other, native);
    EXPECT_STREQ(native, c.native.c_str());
  }
}

}  // namespace
