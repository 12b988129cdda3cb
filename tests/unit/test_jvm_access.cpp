// The jvm.h access-control functions on chains of frames laid out on the test VM's value stack. The
// Java methods they call are answered here without bytecode: Class.getProtectionDomain0 gives the
// class's protection-domain word, the constructors store their arguments, and an action's run
// pushes its own frame and runs the test's body.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kelvra_jni.h"
#include "kelvra_jvm_stack.h"
#include "kelvra_scheduler.h"
#include "test_interpreter_fixture.h"

namespace {

// Words of the test's AccessControlContext and PrivilegedActionException objects.
constexpr int32_t ACC_CONTEXT = 3, ACC_PRIVILEGED_CONTEXT = 4, ACC_IS_PRIVILEGED = 5;

// The methods that kelvraInterpreter_call below tells apart by reference, and the body that
// answers run. SetUp stores each method here and in the VM's well-known slot in one assignment, so
// the reference the engine calls with is the one compared.
struct Java {
  ObjectRef getProtectionDomain0 = 0, accInit = 0, paeInit = 0, runMethod = 0;
  std::function<ObjectRef(ObjectRef action)> run;   // outside the VM
};
// Global because kelvraInterpreter_call is a free function that gets just the thread context and
// the method, not the fixture.
Java gJava;

}  // namespace

// The engine's call, answered for the methods above.
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method) {
  // The caller has already pushed the arguments, so the first lies the method's slot count below
  // the top. For accInit, made with 2 argument words besides the receiver, arg(0) is the new
  // object, arg(1) the domain array and the slot at base + 2 the flag.
  const int32_t base = ctx->stackTop - kelvraInterpreter_argumentSlots(method);
  auto arg = [&](int32_t i) { return ObjectRef(ctx->valueStack[base + i]); };
  ObjectRef result = 0;
  bool returns = true;
  if (method == gJava.getProtectionDomain0) {
    result = kelvraGC_getObjectWord(arg(0), CLASS_PROTECTION_DOMAIN);
  } else if (method == gJava.accInit) {
    // The array goes through the reference store, while the flag on the next line is a plain
    // integer word and is written directly.
    kelvraGC_setObjectRefWord(ctx, arg(0), ACC_CONTEXT, arg(1));
    *kelvraGC_objectWordAddress(arg(0), ACC_IS_PRIVILEGED) = uint32_t(ctx->valueStack[base + 2]);
    returns = false;
  } else if (method == gJava.paeInit) {
    kelvraGC_setObjectRefWord(ctx, arg(0), THROWABLE_CAUSE_WORD, arg(1));
    returns = false;
  } else if (method == gJava.runMethod) {
    const ObjectRef action = arg(0);
    // The frame of run, above the native-call frame of doPrivileged.
    const int32_t frame = ctx->stackTop;
    // The link to the current frame lets a stack walk made from inside run go on to the
    // doPrivileged frame and its callers. A frame takes three words here, hence the new top at
    // frame + 3.
    ctx->valueStack[frame + FRAME_CALLER_FRAME] = ctx->frameIndex;
    ctx->valueStack[frame + FRAME_PC_OR_LONGJMPBUF] = 0;
    ctx->valueStack[frame + FRAME_METHOD] = int32_t(method);
    ctx->frameIndex = frame;
    ctx->stackTop = frame + 3;
    // The body runs outside the VM, as native code would. A body that needs the VM, for example to
    // set a pending exception, must enter and leave it itself, so that the enterVm after it stays
    // balanced.
    kelvraScheduler_leaveVm(ctx);
    result = gJava.run(action);
    kelvraScheduler_enterVm(ctx);
    // Undoes the push: the caller's frame index is read back from the frame, and the top returns
    // to just above the arguments, which the common code below then drops.
    ctx->frameIndex = ctx->valueStack[frame + FRAME_CALLER_FRAME];
    ctx->stackTop = frame;
  } else {
    ADD_FAILURE() << "unexpected Java call";
  }
  // The tags of the dropped argument slots are cleared, so that a later plain word in one of them
  // does not still count as a reference.
  for (int32_t s = base; s < ctx->stackTop; s++) ctx->refTags[s] = 0;
  ctx->stackTop = base;
  // The result takes the place of the arguments. Nothing is pushed for a constructor, nor when the
  // body left an exception pending, and the stack then ends at base.
  if (returns && kelvraExceptions_hasPending(ctx) == 0) {
    ctx->valueStack[ctx->stackTop] = int32_t(result);
    ctx->refTags[ctx->stackTop] = result;
    ctx->stackTop++;
  }
}

namespace {

using enginetest::EngineVm;

// A test that walks the stack sets nativeMethod and lays out its frames first, then calls
// stackContext from outside the VM or doPrivileged from inside it.
class JvmAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    v.create();
    v.makeWellKnownClasses();
    ctx = v.ctx;
    ctx->privilegedFrame = -1;   // as a new thread context has it
    VmRecord* vm = v.vm;
    object = v.wk(WK_java_lang_Object);
    // The tree decides what gets wrapped: checked and runtimeException both derive from exception,
    // so the engine can tell them apart just by the RuntimeException class.
    exception = v.makeClass(v.throwable, 7, enginetest::kThrowableRefs);
    runtimeException = v.makeClass(exception, 7, enginetest::kThrowableRefs);
    checked = v.makeClass(exception, 7, enginetest::kThrowableRefs);
    vm->wkClass_java_lang_Exception = exception;
    vm->wkClass_java_lang_RuntimeException = runtimeException;
    // Six words with references in words 1, 3 and 4 (2 + 8 + 16 = 26). Word 5, the privileged
    // flag, stays out of the bitmap because it holds an integer.
    vm->wkClass_java_security_AccessControlContext = v.makeClass(object, 6, 2 | (1u << 3) | (1u << 4));
    vm->wkClass_java_security_PrivilegedActionException = v.makeClass(checked, 7, enginetest::kThrowableRefs);
    const ObjectRef domain = v.makeClass(object);
    vm->wkClass_java_security_ProtectionDomain = domain;
    v.arrayClassOf(domain);
    const ObjectRef classClass = v.makeClass(object);
    gJava.getProtectionDomain0 = vm->wkMethod_Class_getProtectionDomain0 = method(classClass);
    gJava.accInit = vm->wkMethod_AccessControlContext_init =
        method(vm->wkClass_java_security_AccessControlContext, 2);
    gJava.paeInit = vm->wkMethod_PrivilegedActionException_init =
        method(vm->wkClass_java_security_PrivilegedActionException, 1);
    // The actions' run: a method the interface lookup gives back as it is.
    actionClass = v.makeClass(object);
    // One method stands for run of both action interfaces, so the same answer serves doPrivileged
    // with and without wrapping.
    gJava.runMethod = vm->wkMethod_PrivilegedAction_run = vm->wkMethod_PrivilegedExceptionAction_run =
        method(actionClass);
    v.set(gJava.runMethod, METHOD_FLAGS, v.get(gJava.runMethod, METHOD_FLAGS) | 0x80000000u);
    // The natives' class has no protection domain, so a native-call frame adds no domain of its
    // own to a context.
    controller = classWithDomain(0);
  }
  // Drops the run body, which holds references to the finished test's locals, and the method
  // references of that test's VM.
  void TearDown() override { gJava = Java{}; }

  ObjectRef keep(ObjectRef r) {
    EXPECT_NE(r, 0u);
    EXPECT_NE(kelvraGC_addToRoots(ctx, r), 0u);
    return r;
  }
  ObjectRef method(ObjectRef cls, int32_t argWords = 0) {
    return keep(v.makeMethod(cls, 0, argWords, argWords + 1, enginetest::Code{0xb1}));
  }
  // Objects of a class (an object without one would pass for a weak global reference here).
  ObjectRef newDomain() { return setClass(v.vm->wkClass_java_security_ProtectionDomain); }
  ObjectRef newContext() { return setClass(v.vm->wkClass_java_security_AccessControlContext); }
  ObjectRef classWithDomain(ObjectRef domain) {
    const ObjectRef cls = v.makeClass(object);
    v.set(cls, OBJ_CLASS_WORD, object);
    if (domain != 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_PROTECTION_DOMAIN, domain);
    return cls;
  }
  // Allocates a new object on each call. Seven words are enough for both the contexts and the
  // exceptions, whose classes are made with six and seven words.
  ObjectRef setClass(ObjectRef cls) {
    const ObjectRef o = keep(kelvraGC_allocObject(ctx, 2 | (1u << 3) | (1u << 4), 7));
    v.set(o, OBJ_CLASS_WORD, cls);
    return o;
  }

  // Lays out frames of methods of the classes, outermost first; a native-call frame of the
  // controller's native on top.
  void frames(const std::vector<ObjectRef>& classes) {
    // The loop goes from the end of the vector, so the last class gets the outermost frame and
    // classes[0] the innermost. Four classes give frames at 16, 19, 22 and 25, with frameIndex 25
    // and stackTop 28. Each call starts again at 16 and replaces the former chain.
    int32_t link = KELVRA_NO_FRAME, f = 16;
    for (size_t i = classes.size(); i-- > 0;) {
      ctx->valueStack[f + FRAME_CALLER_FRAME] = link;
      ctx->valueStack[f + FRAME_PC_OR_LONGJMPBUF] = 0;
      // A class of 0 makes a frame without a method, which a walk has to step over.
      ctx->valueStack[f + FRAME_METHOD] = int32_t(classes[i] == 0 ? 0 : method(classes[i]));
      link = f;
      f += 3;
    }
    ctx->frameIndex = link;
    ctx->stackTop = f;
  }
  // Pushes the native-call frame of an AccessController native (outside the VM).
  int32_t pushNativeFrame() {
    const int32_t f = ctx->stackTop;
    ctx->valueStack[f + FRAME_CALLER_FRAME] = ctx->frameIndex;
    // The -1 in this word sets a native-call frame apart from the frames of Java methods, which
    // have 0 here.
    ctx->valueStack[f + FRAME_PC_OR_LONGJMPBUF] = -1;
    ctx->valueStack[f + FRAME_METHOD] = int32_t(nativeMethod);
    ctx->frameIndex = f;
    ctx->stackTop = f + 3;
    return f;
  }
  void popNativeFrame(int32_t f) {
    // The link word can carry flag bits such as KELVRA_FRAME_LINK_PRIVILEGED beside the frame
    // index, so they are masked off before it becomes frameIndex again.
    ctx->frameIndex = int32_t(uint32_t(ctx->valueStack[f + FRAME_CALLER_FRAME]) & FRAME_LINK_MASK);
    for (int32_t s = f; s < ctx->stackTop; s++) ctx->refTags[s] = 0;
    ctx->stackTop = f;
  }
  // The stack's context as AccessController.getContext's native sees it (called outside the VM).
  ObjectRef stackContext() {
    const int32_t f = pushNativeFrame();
    const ObjectRef r = kelvraJNIutil_HandleToIndex(JVM_GetStackAccessControlContext(kelvraJNI_env(ctx), nullptr));
    popNativeFrame(f);
    return r;
  }
  // doPrivileged from the current frames (called in the VM); the result, and the pending exception
  // taken into `thrown`.
  ObjectRef doPrivileged(ObjectRef action, ObjectRef context, bool wrap) {
    // The caller is in the VM but a native runs outside it, so the state is switched around the
    // call and back again before the pending exception is touched.
    kelvraScheduler_leaveVm(ctx);
    const int32_t f = pushNativeFrame();
    const jobject r = JVM_DoPrivileged(kelvraJNI_env(ctx), nullptr, static_cast<jobject>(kelvraJNIutil_IndexToHandle(action)),
                                       static_cast<jobject>(kelvraJNIutil_IndexToHandle(context)), wrap);
    // Checked before the frame is popped: by the time the call returns, the privileged mark must
    // be gone from the frame's link, also when the action threw.
    EXPECT_EQ(uint32_t(ctx->valueStack[f + FRAME_CALLER_FRAME]) & KELVRA_FRAME_LINK_PRIVILEGED, 0u);
    EXPECT_EQ(ctx->privilegedFrame, savedSlot) << "the saved slot is restored";
    popNativeFrame(f);
    kelvraScheduler_enterVm(ctx);
    // Taking the exception and clearing it lets the next call in the same test start with none
    // pending.
    thrown = kelvraExceptions_getPending(ctx);
    kelvraExceptions_setPending(ctx, 0);
    return kelvraJNIutil_HandleToIndex(r);
  }
  // A context without an array gives an empty list. Null entries inside the array are kept, since
  // a test expects one for the privileged frame.
  std::vector<ObjectRef> domainsOf(ObjectRef context) {
    std::vector<ObjectRef> out;
    const ObjectRef array = v.get(context, ACC_CONTEXT);
    for (int32_t i = 0; array != 0 && i < kelvraGC_arrayLength(array); i++) out.push_back(kelvraGC_GetRefArray(array, i));
    return out;
  }

  EngineVm v;
  ThreadContext* ctx = nullptr;
  ObjectRef object = 0, exception = 0, runtimeException = 0, checked = 0, actionClass = 0, controller = 0;
  ObjectRef nativeMethod = 0;
  ObjectRef thrown = 0;
  // The value privilegedFrame must have again after doPrivileged: -1 for an outermost call, the
  // enclosing action's value for a nested one.
  int32_t savedSlot = -1;
};

TEST_F(JvmAccess, StackContextHoldsTheDomainsOfTheFramesThatHaveOne) {
  nativeMethod = method(controller);
  const ObjectRef a = newDomain(), c = newDomain();
  // The frame whose class has no domain and the one without a method leave no entry, so four
  // frames give two domains, innermost first.
  frames({classWithDomain(a), classWithDomain(0), 0, classWithDomain(c)});
  kelvraScheduler_leaveVm(ctx);
  const ObjectRef context = stackContext();
  kelvraScheduler_enterVm(ctx);
  ASSERT_NE(context, 0u);
  EXPECT_EQ(domainsOf(context), (std::vector<ObjectRef>{a, c}));
  EXPECT_EQ(v.get(context, ACC_IS_PRIVILEGED), 0u);
  EXPECT_EQ(v.get(context, ACC_PRIVILEGED_CONTEXT), 0u);

  // With no domain and no privileged frame there is nothing to limit, and the native gives null
  // instead of an empty context.
  frames({classWithDomain(0), classWithDomain(0)});
  kelvraScheduler_leaveVm(ctx);
  EXPECT_EQ(stackContext(), 0u) << "no domain on the stack";
  kelvraScheduler_enterVm(ctx);
}

TEST_F(JvmAccess, InsideAnActionOnlyTheFramesUpToThePrivilegedOneAndItsCallerCount) {
  nativeMethod = method(controller);
  const ObjectRef inner = newDomain(), outer = newDomain(), given = newContext();
  // The run frame belongs to a method of actionClass, so this makes the action's own code count in
  // the context.
  kelvraGC_setObjectRefWord(ctx, actionClass, CLASS_PROTECTION_DOMAIN, inner);
  frames({classWithDomain(outer), classWithDomain(outer)});
  const ObjectRef action = setClass(actionClass);
  for (const ObjectRef context : {ObjectRef(0), given}) {
    ObjectRef seen = 0;
    // The context is taken while run's frame and the doPrivileged frame are on the stack.
    // Returning it also lets the test check that the action's result passes through doPrivileged
    // unchanged.
    gJava.run = [&](ObjectRef) {
      seen = stackContext();
      return seen;
    };
    const ObjectRef result = doPrivileged(action, context, false);
    EXPECT_EQ(thrown, 0u);
    ASSERT_NE(seen, 0u);
    EXPECT_EQ(result, seen) << "the action's result";
    // run's own domain, the privileged native frame (no domain), then the code that called
    // doPrivileged, whose domain still limits the action; the frames further out are cut off.
    EXPECT_EQ(domainsOf(seen), (std::vector<ObjectRef>{inner, 0, outer}));
    EXPECT_EQ(v.get(seen, ACC_IS_PRIVILEGED), 1u);
    EXPECT_EQ(v.get(seen, ACC_PRIVILEGED_CONTEXT), context);
  }
}

TEST_F(JvmAccess, NestedActionsStackTheirContexts) {
  nativeMethod = method(controller);
  const ObjectRef first = newContext(), second = newContext();
  frames({classWithDomain(newDomain())});
  const ObjectRef action = setClass(actionClass);
  std::vector<ObjectRef> seen;
  int32_t level = 0;
  gJava.run = [&](ObjectRef self) {
    // Only the first run nests another. The second finds level at 1, skips the block and records
    // its own context.
    if (level++ == 0) {
      kelvraScheduler_enterVm(ctx);
      // The inner call must bring back the outer action's slot, not -1, so savedSlot changes for
      // its duration and is put back for the outer call's own check.
      const int32_t outerSlot = savedSlot;
      savedSlot = ctx->privilegedFrame;
      doPrivileged(self, second, false);
      savedSlot = outerSlot;
      kelvraScheduler_leaveVm(ctx);
    }
    // Recorded after the nested call has returned, so the outer run shows that its own context is
    // in force again. This is why second comes before first.
    seen.push_back(v.get(stackContext(), ACC_PRIVILEGED_CONTEXT));
    return ObjectRef(0);
  };
  doPrivileged(action, first, false);
  EXPECT_EQ(seen, (std::vector<ObjectRef>{second, first})) << "inner action first";
  EXPECT_EQ(ctx->privilegedFrame, -1);
}

TEST_F(JvmAccess, ExceptionsOfTheAction) {
  nativeMethod = method(controller);
  frames({classWithDomain(0)});
  const ObjectRef action = setClass(actionClass);
  const ObjectRef checkedException = setClass(checked), runtime = setClass(runtimeException);
  const ObjectRef error = setClass(v.error);
  const struct {
    ObjectRef throws;
    bool wrap;
    // Wrapping needs both the flag and a checked exception: a runtime exception or an error passes
    // through even with wrap set, and a checked one passes through without it.
    bool wrapped;
  } cases[] = {{checkedException, true, true}, {runtime, true, false}, {error, true, false}, {checkedException, false, false}};
  for (const auto& c : cases) {
    // Setting the exception needs the VM, which the body is called outside of. The 0 it returns is
    // not pushed, because kelvraInterpreter_call finds the exception pending.
    gJava.run = [&](ObjectRef) {
      kelvraScheduler_enterVm(ctx);
      kelvraExceptions_setPending(ctx, c.throws);
      kelvraScheduler_leaveVm(ctx);
      return ObjectRef(0);
    };
    EXPECT_EQ(doPrivileged(action, 0, c.wrap), 0u);
    ASSERT_NE(thrown, 0u);
    if (c.wrapped) {
      EXPECT_EQ(v.get(thrown, OBJ_CLASS_WORD), v.vm->wkClass_java_security_PrivilegedActionException);
      // The cause was stored by the paeInit answer, so this also shows that the wrapper's
      // constructor was called with the original exception.
      EXPECT_EQ(v.get(thrown, THROWABLE_CAUSE_WORD), c.throws);
    } else {
      EXPECT_EQ(thrown, c.throws);
    }
  }
}

TEST_F(JvmAccess, InheritedContextIsTheThreadsField) {
  const ObjectRef context = newContext();
  // The context is put straight into word 18 of the thread object, and the native must return that
  // same reference without walking frames; none are laid out here.
  kelvraGC_setObjectRefWord(ctx, ctx->threadObject, 18, context);
  kelvraScheduler_leaveVm(ctx);
  const jobject r = JVM_GetInheritedAccessControlContext(kelvraJNI_env(ctx), nullptr);
  kelvraScheduler_enterVm(ctx);
  EXPECT_EQ(kelvraJNIutil_HandleToIndex(r), context);
}

}  // namespace
