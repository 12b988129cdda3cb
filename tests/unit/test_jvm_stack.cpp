// The jvm.h stack walks on chains of frames laid out on the test VM's value stack: the caller of a
// caller-sensitive method (skipped reflection frames, the two InternalErrors), the class at a depth,
// the latest user-defined loader, the class context and the class access flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvra_cpool.h"
#include "kelvra_jni.h"
#include "kelvra_jvm_stack.h"
#include "kelvra_scheduler.h"
#include "test_interpreter_fixture.h"

namespace {

using enginetest::EngineVm;

// A VM that is complete once constructed, so that the fixture's member initialisers can already
// make classes and methods with it.
struct StackVm : EngineVm {
  ObjectRef object = 0;
  ObjectRef loader1 = 0, loader2 = 0;

  StackVm() {
    create();
    makeWellKnownClasses();
    object = wk(WK_java_lang_Object);
    // The loaders are bare three-word objects: the tests use them as marks in CLASS_LOADER and
    // compare them by reference.
    loader1 = keep(kelvraGC_allocObject(ctx, 2, 3));
    loader2 = keep(kelvraGC_allocObject(ctx, 2, 3));
  }
  ObjectRef keep(ObjectRef r) {
    EXPECT_NE(r, 0u);
    EXPECT_NE(kelvraGC_addToRoots(ctx, r), 0u);
    return r;
  }
  // A super of 0 means Object, and a loader of 0 leaves the class a boot class, which decides
  // whether its CallerSensitive annotation counts.
  ObjectRef classWithLoader(ObjectRef super, ObjectRef loader = 0) {
    const ObjectRef cls = makeClass(super == 0 ? object : super);
    if (loader != 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_LOADER, loader);
    return cls;
  }
  // Flags 0x0009 make it public and static, so it has no receiver and needs neither argument nor
  // local slots.
  ObjectRef method(ObjectRef cls) { return keep(makeMethod(cls, 0x0009, 0, 0, enginetest::Code{0xb1})); }

  // A new method of the class (the head of its method chain, number 0 of its annotation table) that
  // carries the annotations of the descriptors, in order, each with one element-value pair (an
  // array holding a nested annotation) that the reader must skip.
  ObjectRef annotatedMethod(ObjectRef cls, const std::vector<std::string>& descriptors) {
    // Methods made later in the same class would take over number 0, so the annotated one has to
    // be the class's last.
    const ObjectRef m = method(cls);
    const ObjectRef pool = kelvraCPool_create(ctx, cls, 16);
    EXPECT_NE(pool, 0u);
    std::vector<uint8_t> bytes = {0, uint8_t(descriptors.size())};
    // Constant pool indexes start at 1. Each descriptor takes one entry, which serves as the
    // annotation's type, the element's name and the nested annotation's type.
    int32_t index = 1;
    for (const std::string& d : descriptors) {
      kelvraGC_setArray32MixRef(ctx, pool, index, kelvraUTF8_encode(ctx, 0, d.c_str()));
      kelvraCPool_setTag(ctx, pool, index, CPOOL_TAG_UTF8);
      // type, one pair: name index, an array of one nested annotation with no pairs.
      for (int v : std::initializer_list<int>{0, index, 0, 1, 0, index, '[', 0, 1, '@', 0, index, 0, 0}) bytes.push_back(uint8_t(v));
      index++;
    }
    // Two count bytes and 14 for each annotation: 16 bytes for one descriptor, 30 for two.
    const ObjectRef array = keep(kelvraGC_allocArray8(ctx, int32_t(bytes.size())));
    for (size_t i = 0; i < bytes.size(); i++) kelvraGC_SetArray8(array, int32_t(i), bytes[i]);
    // The table has the entries of a single method, so the class's older methods have no
    // annotations in it.
    const ObjectRef table = kelvraGC_allocRefArray(ctx, EXTRA_METHOD_ENTRIES);
    kelvraGC_SetRefArray(ctx, table, EXTRA_METHOD_ANNOTATIONS, array);
    const ObjectRef extra = kelvraGC_allocObject(ctx, EXTRA_BITMAP, EXTRA_WORDS);
    kelvraGC_setObjectRefWord(ctx, extra, EXTRA_METHOD_TABLE, table);
    // This replaces the class's extra object, so a second annotated method in the same class would
    // take away the first one's annotations.
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_EXTRA, extra);
    return m;
  }

  // Lays out the frames, outermost first on the stack, innermost (frames[0]) on top.
  void frames(const std::vector<ObjectRef>& methods, int32_t brokenAt = -1) {
    // The last method gets the outermost frame, at 16, and each further one lies 6 words higher.
    // Three methods give frames at 16, 22 and 28, with frameIndex 28 and stackTop 34. A method of
    // 0 makes a frame without one.
    int32_t link = KELVRA_NO_FRAME;
    int32_t f = 16;
    for (size_t i = methods.size(); i-- > 0;) {
      ctx->valueStack[f + FRAME_CALLER_FRAME] = link;
      ctx->valueStack[f + FRAME_PC_OR_LONGJMPBUF] = 0;
      ctx->valueStack[f + FRAME_METHOD] = int32_t(methods[i]);
      // A sound link leads to a lower slot. This one points above its own frame: with three
      // methods and brokenAt 1, the frame at 22 links to 32, so the outermost frame at 16 can't be
      // reached.
      if (int32_t(i) == brokenAt) ctx->valueStack[f + FRAME_CALLER_FRAME] = f + 10;
      link = f;
      f += 6;
    }
    ctx->frameIndex = link;
    ctx->stackTop = f;
  }

  // Calls a jvm.h function as a native does, outside the VM; the pending exception is taken.
  template <typename F>
  auto outside(F f) {
    // The exception is read only after the VM is entered again, and cleared so that the next call
    // starts without one. The field pending is overwritten by each call, with 0 when nothing was
    // thrown.
    kelvraScheduler_leaveVm(ctx);
    auto r = f(kelvraJNI_env(ctx));
    kelvraScheduler_enterVm(ctx);
    pending = kelvraExceptions_getPending(ctx);
    kelvraExceptions_setPending(ctx, 0);
    return r;
  }
  // Each 16-bit unit is cut down to a char, which is enough for the ASCII messages compared here.
  // No exception and no message both give an empty text.
  std::string pendingText() const {
    if (pending == 0) return "";
    const ObjectRef message = get(pending, THROWABLE_DETAIL_MESSAGE_WORD);
    std::string s;
    for (int32_t i = 0; message != 0 && i < kelvraGC_arrayLength(message); i++) s.push_back(char(kelvraGC_GetArray16(message, i)));
    return s;
  }
  ObjectRef pending = 0;
};

constexpr const char* kCallerSensitive = "Lsun/reflect/CallerSensitive;";
constexpr const char* kHidden = "Ljava/lang/invoke/LambdaForm$Hidden;";
// The first message belongs to a wrong innermost frame, the second to a frame that lacks the
// annotation. The tests compare them in full.
constexpr const char* kNotCalledFrom = "JVM_GetCallerClass not called from Reflection.getCallerClass";
constexpr const char* kNotCallerSensitive = "Caller of Reflection.getCallerClass not @CallerSensitive";

class JvmStack : public ::testing::Test {
 protected:
  // Has to stay the first member: those below are initialised from it, in the order of their
  // declaration.
  StackVm v;
  // Classes and methods of the chains.
  ObjectRef reflection = v.classWithLoader(0), a = v.classWithLoader(0), b = v.classWithLoader(0);
  // The accessor is known to the VM just through its superclass, so the walks must look up the
  // class chain to recognise its frames.
  ObjectRef accessorBase = v.classWithLoader(0), accessor = v.classWithLoader(accessorBase);
  // Made before getCallerClass, which must be the newest method of the class to own its annotation
  // table. This one therefore stays without annotations.
  ObjectRef getCallerClassI = v.method(reflection);
  ObjectRef getCallerClass = v.annotatedMethod(reflection, {kCallerSensitive});
  // The wanted annotation comes second, so the reader finds it only if it steps correctly over the
  // first one and its nested value.
  ObjectRef sensitive = v.annotatedMethod(v.classWithLoader(0), {"Ljava/lang/Deprecated;", kCallerSensitive});
  ObjectRef sensitiveOfApp = v.annotatedMethod(v.classWithLoader(0, v.loader1), {kCallerSensitive});
  ObjectRef hidden = v.annotatedMethod(v.classWithLoader(0), {kHidden});
  ObjectRef plainA = v.method(a), plainB = v.method(b);
  ObjectRef invoke = v.method(v.classWithLoader(0));
  ObjectRef accessorMethod = v.method(accessor);
  ObjectRef invoke0 = v.method(v.classWithLoader(0)), nativeInvoke = v.method(v.classWithLoader(0));
  ObjectRef delegatingInvoke = v.method(v.classWithLoader(0));

  // Makes the fixture's methods and classes the ones the walks recognise. The accessor base stands
  // for both accessor classes, so its subclasses fall under the rules for method accessors and for
  // magic accessors.
  void SetUp() override {
    VmRecord* vm = v.vm;
    vm->wkMethod_Reflection_getCallerClass = getCallerClass;
    vm->wkMethod_Reflection_getCallerClass_I = getCallerClassI;
    vm->wkMethod_Method_invoke = invoke;
    vm->wkMethod_NativeMethodAccessorImpl_invoke0 = invoke0;
    vm->wkMethod_NativeMethodAccessorImpl_invoke = nativeInvoke;
    vm->wkMethod_DelegatingMethodAccessorImpl_invoke = delegatingInvoke;
    vm->wkClass_sun_reflect_MethodAccessorImpl = accessorBase;
    vm->wkClass_sun_reflect_MagicAccessorImpl = accessorBase;
  }
  ObjectRef callerClass(jint depth) {
    return kelvraJNIutil_HandleToIndex(v.outside([&](JNIEnv* env) { return JVM_GetCallerClass(env, depth); }));
  }
};

TEST_F(JvmStack, CallerOfACallerSensitiveMethod) {
  struct Case {
    const char* what;
    std::vector<ObjectRef> chain;
    // With a null error, 0 here means that the call gives null without an exception, which is not
    // the same as a failed check.
    ObjectRef expected;
    const char* error;
  };
  // Frame 0 must be a getCallerClass method, and frames 0 and 1 must both be caller-sensitive. The
  // int form fails the second test because it lacks the annotation itself. After that the first
  // frame not skipped is the answer: in the second chain plainB, so b, although plainA follows.
  const Case cases[] = {
      {"direct caller", {getCallerClass, sensitive, plainA, plainB}, a, nullptr},
      {"reflection, hidden and method-less frames skipped",
       {getCallerClass, sensitive, invoke, accessorMethod, 0, hidden, plainB, plainA}, b, nullptr},
      {"the int form passes the first test, not the second", {getCallerClassI, sensitive, plainA}, 0, kNotCallerSensitive},
      {"only skipped frames above", {getCallerClass, sensitive, invoke, accessorMethod}, 0, nullptr},
      {"no caller at all", {getCallerClass, sensitive}, 0, nullptr},
      {"not from getCallerClass", {sensitive, sensitive, plainA}, 0, kNotCalledFrom},
      {"caller not caller-sensitive", {getCallerClass, plainA, plainB}, 0, kNotCallerSensitive},
      {"caller-sensitive only in a boot class", {getCallerClass, sensitiveOfApp, plainA}, 0, kNotCallerSensitive},
      {"a method-less frame counts as frame 1", {getCallerClass, 0, sensitive, plainA}, 0, kNotCallerSensitive},
  };
  for (const Case& c : cases) {
    v.frames(c.chain);
    const ObjectRef result = callerClass(JVM_CALLER_DEPTH);
    if (c.error != nullptr) {
      EXPECT_EQ(result, 0u) << c.what;
      ASSERT_NE(v.pending, 0u) << c.what;
      EXPECT_EQ(v.get(v.pending, OBJ_CLASS_WORD), v.vm->wkClass_java_lang_InternalError) << c.what;
      EXPECT_EQ(v.pendingText(), c.error) << c.what;
    } else {
      EXPECT_EQ(result, c.expected) << c.what;
      EXPECT_EQ(v.pending, 0u) << c.what;
    }
  }
}

TEST_F(JvmStack, AnnotationTests) {
  EXPECT_TRUE(kelvraReflect_isCallerSensitive(v.ctx, getCallerClass));
  EXPECT_TRUE(kelvraReflect_isCallerSensitive(v.ctx, sensitive)) << "the second annotation";
  // The annotation is present, but it counts only in a class without a loader, so application code
  // can't claim it.
  EXPECT_FALSE(kelvraReflect_isCallerSensitive(v.ctx, sensitiveOfApp)) << "a class of another loader";
  EXPECT_FALSE(kelvraReflect_isCallerSensitive(v.ctx, hidden));
  EXPECT_TRUE(kelvraReflect_isLambdaFormHidden(v.ctx, hidden));
  EXPECT_FALSE(kelvraReflect_isLambdaFormHidden(v.ctx, plainA)) << "no annotations";
  EXPECT_FALSE(kelvraReflect_isCallerSensitive(v.ctx, getCallerClassI)) << "another method of an annotated class";
}

TEST_F(JvmStack, ClassAtADepthCountsNeitherReflectionNorMethodlessFrames) {
  // Depth 0 is the getCallerClassI frame itself. The method-less frame and the four reflection
  // methods aren't counted, so depths 1 to 3 give a, accessor and b. The accessor counts here,
  // unlike in the caller-sensitive walk, and depths past the end give null.
  v.frames({getCallerClassI, 0, invoke, invoke0, nativeInvoke, delegatingInvoke, plainA, accessorMethod, plainB});
  const ObjectRef expected[] = {reflection, a, accessor, b, 0, 0};
  for (int32_t depth = 0; depth < 6; depth++) {
    EXPECT_EQ(callerClass(depth), expected[depth]) << "depth " << depth;
    EXPECT_EQ(v.pending, 0u);
  }
}

TEST_F(JvmStack, ALinkThatDoesNotLeadDownTheStackEndsTheWalk) {
  // The broken link belongs to plainA, so that frame is still found at depth 1 and plainB behind
  // it is not.
  v.frames({getCallerClassI, plainA, plainB}, 1);
  EXPECT_EQ(callerClass(1), a);
  EXPECT_EQ(callerClass(2), 0u);
  // Both checks pass on the frames before the break, so the walk just finds no caller and gives
  // null rather than an InternalError.
  v.frames({getCallerClass, sensitive, plainA}, 1);
  EXPECT_EQ(callerClass(JVM_CALLER_DEPTH), 0u);
  EXPECT_EQ(v.pending, 0u);
}

TEST_F(JvmStack, NoFramesGiveNull) {
  // With no frame 0 to test, the caller-sensitive form gives null as well, not the error about a
  // wrong caller.
  v.ctx->frameIndex = KELVRA_NO_FRAME;
  EXPECT_EQ(callerClass(JVM_CALLER_DEPTH), 0u);
  EXPECT_EQ(callerClass(0), 0u);
  EXPECT_EQ(v.pending, 0u);
}

TEST_F(JvmStack, LatestUserDefinedLoaderSkipsMagicAccessors) {
  // The questions about the system loader's frames (JVM_CurrentClassLoader and the depths) need the
  // class library's loaders: the Java program stack_questions asks them against the JDK.
  const ObjectRef magic = v.method(v.classWithLoader(accessorBase, v.loader1));
  const ObjectRef user = v.method(v.classWithLoader(0, v.loader2));
  auto latest = [&] { return kelvraJNIutil_HandleToIndex(v.outside(JVM_LatestUserDefinedLoader)); };
  v.frames({plainA, 0, magic, user, plainB});
  EXPECT_EQ(latest(), v.loader2) << "magic accessors skipped";
  // These classes have no loader, so the walk runs to the end and gives null.
  v.frames({plainA, invoke, plainB});
  EXPECT_EQ(latest(), 0u);
}

TEST_F(JvmStack, ClassContextLeavesOutTheAskingFrameAndTheReflectionFrames) {
  // The result array must get its class from this well-known slot, so it has to be filled before
  // the call.
  v.vm->wkClass_array_java_lang_Class = v.arrayClassOf(v.makeClass(v.object));
  // The method-less frame on top isn't taken for the asking one, which is getCallerClassI. The
  // second method-less frame, the accessor and invoke are left out too, so just a and b remain.
  v.frames({0, getCallerClassI, plainA, 0, accessorMethod, invoke, plainB});
  const ObjectRef array = kelvraJNIutil_HandleToIndex(v.outside(JVM_GetClassContext));
  ASSERT_NE(array, 0u);
  EXPECT_EQ(v.get(array, OBJ_CLASS_WORD), v.vm->wkClass_array_java_lang_Class);
  ASSERT_EQ(kelvraGC_arrayLength(array), 2);
  EXPECT_EQ(kelvraGC_GetRefArray(array, 0), a);
  EXPECT_EQ(kelvraGC_GetRefArray(array, 1), b);
}

TEST_F(JvmStack, AccessFlagsKeepOnlyTheClassFileBits) {
  const struct {
    uint32_t access;
    // 0x4631 holds the public, final, super, interface, abstract and enum bits, and just the VM's
    // own bits are stripped from it. The last case has static, native and strict, which aren't
    // class flags, so nothing is left.
    jint flags;
  } cases[] = {{0x0021, 0x0021}, {0x4631 | ACC_KELVRA_ARRAY | ACC_HAS_FINALIZER, 0x4631}, {0x0800 | 0x0008 | 0x0100, 0}};
  for (const auto& c : cases) {
    const ObjectRef cls = v.makeClass(v.object, 3, 2, c.access);
    v.set(cls, OBJ_CLASS_WORD, v.object);   // a class, not a weak global reference
    const jint flags = v.outside([&](JNIEnv* env) {
      return JVM_GetClassAccessFlags(env, static_cast<jclass>(kelvraJNIutil_IndexToHandle(cls)));
    });
    EXPECT_EQ(flags, c.flags) << std::hex << c.access;
  }
}

TEST_F(JvmStack, ClassDepthOfANullNameIsANullPointerException) {
  v.frames({plainA, plainB});
  // The call must both return -1 and leave the exception pending, which outside has then moved
  // into v.pending for the checks below.
  EXPECT_EQ(v.outside([](JNIEnv* env) { return JVM_ClassDepth(env, nullptr); }), -1);
  ASSERT_NE(v.pending, 0u);
  EXPECT_EQ(v.get(v.pending, OBJ_CLASS_WORD), v.vm->wkClass_java_lang_NullPointerException);
}

}  // namespace
