// Natives bound at their first call by JNI symbol through libffi (natives of fx.Natives found in
// the test JNI libraries), and the loading of native libraries for class loaders.
#include <dlfcn.h>
#include <ffi.h>

#include <algorithm>

#include "../native/testjni.h"
#include "test_native_fixture.h"

using namespace nativetest;

namespace {

// A fake JNI function table: GetJavaVM, PushLocalFrame and PopLocalFrame.
int32_t gPushedFrames = 0;
// Compared with gPushedFrames to show that the local frame around JNI_OnLoad is popped again, also
// when the load fails afterwards.
int32_t gPoppedFrames = 0;
// Hands out the address of a static variable, so the caller gets a non-null pointer that stays
// valid; nothing here gives it any content.
int32_t fakeGetJavaVM(void*, void** vm) {
  static int32_t theVm;
  *vm = &theVm;
  return 0;
}
int32_t fakePushLocalFrame(void*, int32_t capacity) {
  // Only a request for capacity 1 is counted, so a test that expects one pushed frame checks the
  // requested capacity as well.
  gPushedFrames += capacity == 1;
  return 0;
}
void* fakePopLocalFrame(void*, void* result) {
  gPoppedFrames++;
  return result;
}
// Indexed as the JNI function table is: 19 is PushLocalFrame, 20 is PopLocalFrame and 219 is
// GetJavaVM. SetUp fills just these three slots and the others stay null, so native code run by
// these tests must not call any other JNI function.
void* gJniTable[233];

// Sampled from inside JNI_OnLoad, because the context's loader is put back before the load returns
// and could not be seen afterwards.
ObjectRef gLoaderSeenInOnLoad = 0;
void recordLoader() { gLoaderSeenInOnLoad = gCtx->jniClassLoader; }
ObjectRef gOnLoadThrows = 0;
// Leaves the exception pending, as native code does, instead of unwinding out of JNI_OnLoad; the
// loader has to notice it after the call returns.
void throwInOnLoad() { kelvraExceptions_setPending(gCtx, gOnLoadThrows); }

// Whether a block is a live tracked allocation.
std::vector<int64_t> gTracked;
// The callback captures nothing, so the handles are collected in a global vector that is cleared
// first. Entries without a release function are not counted. Only the address is compared, so p
// may already have been freed.
bool isTracked(const void* p) {
  gTracked.clear();
  kelvraResources_forEach(RESOURCE_MEMORY, [](int64_t handle, int64_t, ResourceReleaseFunction release) {
    if (release != nullptr) gTracked.push_back(handle);
  });
  return std::find(gTracked.begin(), gTracked.end(), reinterpret_cast<int64_t>(p)) != gTracked.end();
}

// Opening the same library twice gives the same loaded copy, so what the fixture sets or reads
// through lib is what the VM's own load and calls use. The recorded call, the reported version and
// the hook live in that copy and can outlast a test, which is why SetUp resets them.
class NativeBind : public ::testing::Test {
 protected:
  NativeVm v;
  void* lib = nullptr;    // our own reference to the test library, for its record functions
  TestJniCall* last = nullptr;

  void SetUp() override {
    v.setUp();
    gJniTable[19] = reinterpret_cast<void*>(&fakePushLocalFrame);
    gJniTable[20] = reinterpret_cast<void*>(&fakePopLocalFrame);
    gJniTable[219] = reinterpret_cast<void*>(&fakeGetJavaVM);
    v.ctx->jniFunctions = gJniTable;
    gPushedFrames = gPoppedFrames = 0;
    lib = dlopen(KELVRA_TESTJNI_LIBRARY, RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    last = reinterpret_cast<TestJniCall* (*)()>(dlsym(lib, "testjni_lastCall"))();
    std::memset(last, 0, sizeof *last);
    setOnLoadVersion(0x00010006);
    setOnLoadHook(nullptr);
    // Starts as an empty, rooted array; addLibrary replaces it with a longer one for each library.
    gStand.libraries = kelvraGC_allocRefArray(v.ctx, 0);
    kelvraGC_saveLocal(v.ctx, gStand.libraries);
  }
  void TearDown() override {
    if (lib != nullptr) dlclose(lib);
  }
  void setOnLoadVersion(int32_t version) {
    reinterpret_cast<void (*)(int32_t)>(dlsym(lib, "testjni_setOnLoadVersion"))(version);
  }
  void setOnLoadHook(void (*hook)()) {
    reinterpret_cast<void (*)(void (*)())>(dlsym(lib, "testjni_setOnLoadHook"))(hook);
  }
  void* lateLibrary() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so null means that
    // it is not loaded. A successful call still adds a reference, which has to be given back.
    void* h = dlopen(KELVRA_TESTJNI_LATE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr) dlclose(h);   // still open through the VM's own reference
    return h;
  }
  int32_t onLoadCalls() { return reinterpret_cast<int32_t (*)()>(dlsym(lib, "testjni_onLoadCalls"))(); }

  // Loads a library for the application loader and adds its NativeLibrary object to what
  // getNativeLibrary answers.
  ObjectRef addLibrary(const char* path) {
    ThreadContext* ctx = v.ctx;
    ObjectRef name = charsOf(ctx, path);
    void* handle = nullptr;
    ObjectRef thrown = catchJava(ctx, [&] { handle = kelvraMisc_loadNativeLibrary(ctx, name, 0); });
    if (thrown != 0) ADD_FAILURE() << "load failed: " << messageOf(thrown);
    // The object has nine words: the library handle starts at word 4, and words 7 and 8 hold the
    // list of call descriptors that binding adds to.
    ObjectRef nativeLibrary = kelvraGC_allocObject(ctx, 0, 9);
    classestest::setPointer(nativeLibrary, 4, handle);
    const int32_t n = kelvraGC_arrayLength(gStand.libraries);
    ObjectRef grown = kelvraGC_resizeRefArray(ctx, gStand.libraries, n + 1);
    kelvraGC_SetRefArray(ctx, grown, n, nativeLibrary);
    gStand.libraries = grown;
    // This leaves one more root on the stack, so a test must read stackTop after calling
    // addLibrary if it wants the base of its arguments.
    kelvraGC_saveLocal(ctx, grown);
    return nativeLibrary;
  }

  // Loads a library expecting a throw: the exception's message, or "<no message>"; "<returned>"
  // when the load did not throw.
  std::string loadFails(ObjectRef name, ObjectRef loader = 0) {
    // The stack height is taken before the call because a throw leaves the stacks where they were
    // at that point. Without the reset, several failing loads in one test would pile up their
    // leftovers.
    const int32_t top = v.ctx->stackTop;
    kelvraExceptions_setPending(v.ctx, 0);
    lastThrown = catchJava(v.ctx, [&] { kelvraMisc_loadNativeLibrary(v.ctx, name, loader); });
    if (lastThrown == 0) return "<returned>";
    EXPECT_EQ(v.ctx->state, THREAD_IN_VM);
    v.ctx->stackTop = top;   // the unwinding of a real caller cuts the stacks back
    kelvraExceptions_setPending(v.ctx, 0);
    if (kelvraGC_getObjectWord(lastThrown, EXC_MESSAGE) == 0) return "<no message>";
    return messageOf(lastThrown);
  }
  // The throwable of the latest loadFails call, or 0 if that load returned; tests use it to check
  // the class or identity behind the message.
  ObjectRef lastThrown = 0;

  // Joins a 64-bit address from two 32-bit object words, the low half in word 7. The value 0 means
  // that the library has no descriptors.
  uint64_t callDataList(ObjectRef nativeLibrary) {
    return uint64_t(kelvraGC_getObjectWord(nativeLibrary, 7)) | (uint64_t(kelvraGC_getObjectWord(nativeLibrary, 8)) << 32);
  }
};

TEST_F(NativeBind, JniNamesInShortAndLongForm) {
  struct Case {
    const char* name;
    const char* descriptor;
    int32_t longForm;
    const char* expected;
  };
  // The long form adds "__" and the argument types without the return type. In those types '/'
  // becomes '_', ';' becomes "_2" and '[' becomes "_3", so ([I)V gives "__" + "_3I", and a method
  // without arguments ends in a bare "__". The descriptor is given for touch because that name is
  // overloaded.
  const Case cases[] = {
      {"add", "", 0, "Java_fx_Natives_add"},
      {"add", "", 1, "Java_fx_Natives_add__II"},
      {"mix", "", 1, "Java_fx_Natives_mix__JDLjava_lang_Object_2ZBCSF"},
      {"touch", "([I)V", 1, "Java_fx_Natives_touch___3I"},
      {"touch", "(Ljava/lang/String;)V", 1, "Java_fx_Natives_touch__Ljava_lang_String_2"},
      {"held", "", 1, "Java_fx_Natives_held__"},
  };
  for (const Case& c : cases) {
    char buffer[JNI_NAME_BUFFER];
    // The returned length leaves out the terminating zero.
    const int32_t n = kelvraNativeCall_jniName(v.ctx, v.method(c.name, c.descriptor), buffer, c.longForm);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(n, int32_t(std::strlen(c.expected)));
  }
}

TEST_F(NativeBind, TypeCodesMapToLibffiTypesAndSlots) {
  struct Case {
    int32_t code;
    void* type;
    int32_t slots;
  };
  // Boolean and char map to unsigned types, byte and short to signed ones, which decides how
  // narrow values are extended. Long and double take two stack slots and void takes none; a
  // reference takes one slot although it is passed as a full pointer.
  const Case cases[] = {{1, &ffi_type_void, 0},    {2, &ffi_type_pointer, 1}, {4, &ffi_type_uint8, 1},
                        {5, &ffi_type_uint16, 1},  {6, &ffi_type_float, 1},   {7, &ffi_type_double, 2},
                        {8, &ffi_type_sint8, 1},   {9, &ffi_type_sint16, 1},  {10, &ffi_type_sint32, 1},
                        {11, &ffi_type_sint64, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraNativeCall_ffiTypeOf(c.code), c.type) << c.code;
    EXPECT_EQ(kelvraNativeCall_slotsOfType(c.code), c.slots) << c.code;
  }
}

// The first call looks the symbol up, builds a descriptor and stores the generic entry in the
// method. The second must reuse that entry, which the unchanged count of library queries shows.
TEST_F(NativeBind, FirstCallBindsByShortNameLaterCallsGoStraightToTheEntry) {
  ThreadContext* ctx = v.ctx;
  ObjectRef library = addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("add");
  EXPECT_EQ(kelvraNativeCall_stackEntry(m), nullptr);
  const int32_t base = ctx->stackTop;
  v.push(100);
  v.push(7);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_STREQ(last->symbol, "add");
  EXPECT_EQ(last->env, ctx);
  // For a static method the second native argument is the class; for an instance method it is the
  // receiver, as the mix test shows.
  EXPECT_EQ(last->second, kelvra_native::toHandle(v.natives.cls));
  EXPECT_EQ(last->i0, 100);
  EXPECT_EQ(last->i1, 7);
  EXPECT_EQ(ctx->stackTop, base + 1);
  // The expected results fit first - 3 * second: 100 - 21 = 79 here and -1 + 6 = 5 below. Swapped
  // arguments would therefore give a different number.
  EXPECT_EQ(ctx->valueStack[base], 79);
  EXPECT_TRUE(v.tagsClearAbove(base));
  EXPECT_EQ(ctx->frameIndex, KELVRA_NO_FRAME);
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
  EXPECT_EQ(kelvraNativeCall_stackEntry(m), &kelvraNativeCall_genericStackEntry);
  // Binding must not leave the class definition monitor held, or other threads could not enter it.
  EXPECT_FALSE(kelvraMonitor_isOwner(ctx, v.vm->classDefinitionMonitor));
  EXPECT_EQ(gStand.libraryQueries, 1);
  auto* desc = reinterpret_cast<NativeCallDescriptor*>(callDataList(library));
  ASSERT_NE(desc, nullptr);
  // The count includes the two leading native arguments, the environment and the class, so the
  // first Java int is at index 2.
  EXPECT_EQ(desc->argumentCount, 4);
  EXPECT_EQ(desc->resultTypeCode, TYPE_ID_INT);
  EXPECT_EQ(desc->typeCodes[2], TYPE_ID_INT);
  EXPECT_EQ(desc->next, nullptr);

  ctx->stackTop = base;
  v.push(-1);
  v.push(-2);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_EQ(ctx->valueStack[base], 5);
  EXPECT_EQ(gStand.libraryQueries, 1);   // no second lookup
}

TEST_F(NativeBind, EveryArgumentKindPassesThroughLibffi) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("mix");
  ObjectRef receiver = v.object();
  ObjectRef argument = v.object();
  // The arguments fill 11 slots: one each for the receiver, the object, the five narrow values and
  // the float would make 8, and the int64_t and the double add two each, less the one slot counted
  // for neither. After the call only the two slots of the long result remain.
  const int32_t base = ctx->stackTop;
  v.pushRef(receiver);
  v.pushWide(int64_t(-5000000000));
  v.pushWide(-2.75);
  v.pushRef(argument);
  v.push(1);
  v.push(-7);
  v.push(0xFFFE);
  v.push(-300);
  v.pushFloat(4.5f);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_STREQ(last->symbol, "mix");
  EXPECT_EQ(last->env, ctx);
  EXPECT_EQ(last->second, kelvra_native::toHandle(receiver));
  EXPECT_EQ(last->j, -5000000000);
  EXPECT_EQ(last->d, -2.75);
  EXPECT_EQ(last->object, kelvra_native::toHandle(argument));
  EXPECT_EQ(last->z, 1);
  EXPECT_EQ(last->b, -7);
  EXPECT_EQ(last->c, 0xFFFE);
  EXPECT_EQ(last->s, -300);
  EXPECT_EQ(last->f, 4.5f);
  EXPECT_EQ(ctx->stackTop, base + 2);
  // The double and the float count truncated, as -2 and 4. The char must arrive as 65534 and not
  // as -2, which gives -4999934770 in all.
  EXPECT_EQ(v.wideAt(base), -5000000000 - 2 - 7 + 0xFFFE - 300 + 4 + 1);
  EXPECT_TRUE(v.tagsClearAbove(base));
}

// Results narrower than an int, for the widening of the generic entry.
extern "C" int8_t widenByte(void*, void*, int32_t, int32_t) { return -5; }
extern "C" uint16_t widenChar(void*, void*, int32_t, int32_t) { return 0xFFFF; }
// 200 is neither 0 nor 1 and has its top bit set, so the expected 200 shows that the byte is
// zero-extended and not reduced to 1.
extern "C" uint8_t widenBoolean(void*, void*, int32_t, int32_t) { return 200; }
extern "C" int16_t widenShort(void*, void*, int32_t, int32_t) { return -300; }
extern "C" float widenFloat(void*, void*, int32_t, int32_t) { return 1.25f; }

TEST_F(NativeBind, NarrowResultsAreWidenedToTheirJavaValues) {
  ThreadContext* ctx = v.ctx;
  ObjectRef library = addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("add");
  const int32_t base = ctx->stackTop;
  v.push(1);
  v.push(2);
  ASSERT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  // The bound descriptor, given another result type and function (same two int parameters).
  auto* desc = reinterpret_cast<NativeCallDescriptor*>(callDataList(library));
  ASSERT_NE(desc, nullptr);
  float f = 1.25f;
  int32_t floatBits;
  // A float result sits in its stack slot as raw bits, so the expected value is the bit pattern of
  // 1.25f, 0x3FA00000, and not a converted number.
  std::memcpy(&floatBits, &f, 4);
  struct Case {
    int32_t code;
    void* function;
    int32_t expected;
  };
  const Case cases[] = {{TYPE_ID_BYTE, reinterpret_cast<void*>(&widenByte), -5},
                        {TYPE_ID_CHAR, reinterpret_cast<void*>(&widenChar), 65535},
                        {TYPE_ID_BOOLEAN, reinterpret_cast<void*>(&widenBoolean), 200},
                        {TYPE_ID_SHORT, reinterpret_cast<void*>(&widenShort), -300},
                        {TYPE_ID_FLOAT, reinterpret_cast<void*>(&widenFloat), floatBits}};
  for (const Case& c : cases) {
    desc->resultTypeCode = c.code;
    desc->function = c.function;
    // The result type is part of the prepared libffi interface, so changing resultTypeCode alone
    // would not be enough; the interface is prepared again for each case with the same four
    // argument types.
    ASSERT_EQ(ffi_prep_cif(reinterpret_cast<ffi_cif*>(desc->callInterface), FFI_UNIX64, 4,
                           static_cast<ffi_type*>(kelvraNativeCall_ffiTypeOf(c.code)),
                           reinterpret_cast<ffi_type**>(desc->argumentTypes)),
              FFI_OK);
    ctx->stackTop = base;
    v.push(1);
    v.push(2);
    EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
    EXPECT_EQ(ctx->valueStack[base], c.expected) << c.code;
    EXPECT_EQ(ctx->stackTop, base + 1);
    EXPECT_TRUE(v.tagsClearAbove(base));
  }
}

TEST_F(NativeBind, LongFormAfterTheShortFormAndReferenceResults) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("name");   // the library has only Java_fx_Natives_name__Ljava_lang_Object_2
  ObjectRef o = v.object();
  const int32_t base = ctx->stackTop;
  v.pushRef(o);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  EXPECT_STREQ(last->symbol, "name");
  EXPECT_EQ(ctx->stackTop, base + 1);
  EXPECT_EQ(ObjectRef(ctx->valueStack[base]), o);
  // A reference result goes into the value slot and into the tag beside it, since the tag is what
  // marks the slot as holding a reference.
  EXPECT_EQ(ctx->refTags[base], o);

  ctx->stackTop = base;
  // The previous result left its tag in this slot. It is cleared so that the check for a zero tag
  // below sees what the null result wrote.
  ctx->refTags[base] = 0;
  v.pushRef(0);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);
  // A null reference must arrive as a null pointer, not as a handle made from 0.
  EXPECT_EQ(last->object, nullptr);
  EXPECT_EQ(ctx->valueStack[base], 0);
  EXPECT_EQ(ctx->refTags[base], 0u);
  EXPECT_EQ(ctx->stackTop, base + 1);
}

TEST_F(NativeBind, OverloadedNativesAreFoundOnlyUnderTheLongForm) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef array = kelvraGC_allocArray32(ctx, 3);
  const int32_t base = ctx->stackTop;
  v.pushRef(array);
  // With two natives called touch the short name could belong to either, so binding has to pass
  // over the short symbol although the library exports it.
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, v.method("touch", "([I)V"), 0), 0u);
  EXPECT_STREQ(last->symbol, "touch([I)");   // not the short-named Java_fx_Natives_touch
  EXPECT_EQ(last->object, kelvra_native::toHandle(array));
  EXPECT_EQ(ctx->stackTop, base);

  ObjectRef self = v.object();
  ObjectRef s = v.object();
  v.pushRef(self);
  v.pushRef(s);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, v.method("touch", "(Ljava/lang/String;)V"), 0), 0u);
  EXPECT_STREQ(last->symbol, "touch(String)");
  EXPECT_EQ(last->second, kelvra_native::toHandle(self));
  EXPECT_EQ(last->object, kelvra_native::toHandle(s));
  EXPECT_EQ(ctx->stackTop, base);
  EXPECT_TRUE(v.tagsClearAbove(base));
}

TEST_F(NativeBind, MissingSymbolGivesUnsatisfiedLinkErrorAndALaterLibraryBindsIt) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("held");
  ObjectRef self = v.object();
  const int32_t base = ctx->stackTop;
  v.pushRef(self);
  // The throwable is both returned and left pending in the context, so it must be cleared before
  // the method is called again.
  ObjectRef e = kelvraNativeCall_invoke(ctx, m, 0);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(e), v.unsatisfiedLinkClass);
  EXPECT_EQ(messageOf(e), "for fx.Natives.held()D: library symbol not found");
  EXPECT_EQ(kelvraExceptions_getPending(v.ctx), e);
  EXPECT_EQ(kelvraNativeCall_stackEntry(m), nullptr);   // still unbound
  EXPECT_EQ(ctx->state, THREAD_IN_VM);

  // A library loaded afterwards has it: the next call binds and succeeds. held() is
  // synchronized and bound at run time, so the driver's call holds the receiver's monitor
  // around it and leaves it afterwards.
  kelvraExceptions_setPending(v.ctx, 0);
  ctx->stackTop = base;
  addLibrary(KELVRA_TESTJNI_LATE_LIBRARY);
  // Read again because addLibrary has pushed a root since base was taken.
  const int32_t callBase = ctx->stackTop;
  v.pushRef(self);
  // The interpreter's path takes the method from this field of the context and not as an argument,
  // so it has to be set before the call.
  ctx->pendingNativeMethod = int32_t(m);
  EXPECT_EQ(kelvraInterpreter_callNative(ctx, 0), 0u);
  EXPECT_EQ(reinterpret_cast<int32_t (*)()>(dlsym(lateLibrary(), "testjni_late_heldCalls"))(), 1);
  EXPECT_EQ(ctx->stackTop, callBase + 2);
  EXPECT_EQ(v.doubleAt(callBase), 2.5);
  EXPECT_TRUE(v.tagsClearAbove(callBase));
  EXPECT_FALSE(kelvraMonitor_isOwner(ctx, self));
}

TEST_F(NativeBind, LookupFailuresOtherThanAMissingSymbolBecomeTheCause) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  VmRecord* vm = v.vm;
  const ObjectRef getNativeLibrary = vm->wkMethod_LoadLibrary_getNativeLibrary;
  // With the well-known method unset, the lookup itself fails before any symbol is searched for.
  // That error becomes the cause of the UnsatisfiedLinkError, whose message then differs from the
  // one for a missing symbol. The reference is put back for the second half of the test.
  vm->wkMethod_LoadLibrary_getNativeLibrary = 0;
  ObjectRef m = v.method("add");
  v.push(1);
  v.push(2);
  ObjectRef e = kelvraNativeCall_invoke(ctx, m, 0);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(e), v.unsatisfiedLinkClass);
  EXPECT_EQ(messageOf(e), "Can not perform a call to method fx.Natives.add(II)I within a dynamic library");
  ASSERT_NE(causeOf(e), 0u);
  EXPECT_EQ(kindOf(causeOf(e)), v.vm->wkClass_java_lang_NoSuchMethodError);
  EXPECT_EQ(messageOf(causeOf(e)), "java/lang/LoadLibrary.getNativeLibrary");

  vm->wkMethod_LoadLibrary_getNativeLibrary = getNativeLibrary;
  const ObjectRef callDataList = vm->wkField_NativeLibrary_callDataList;
  vm->wkField_NativeLibrary_callDataList = 0;
  kelvraExceptions_setPending(v.ctx, 0);
  e = kelvraNativeCall_invoke(ctx, m, 0);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(kindOf(causeOf(e)), v.vm->wkClass_java_lang_NoSuchFieldError);
  EXPECT_EQ(messageOf(causeOf(e)), "java/lang/LoadLibrary$NativeLibrary.handle/callDataList");
  vm->wkField_NativeLibrary_callDataList = callDataList;
}

TEST_F(NativeBind, NoRoomForTheScratchSpaceGivesStackOverflowWithoutTheCall) {
  ThreadContext* ctx = v.ctx;
  addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef m = v.method("add");
  v.push(1);
  v.push(2);
  ASSERT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);   // bound
  std::memset(last, 0, sizeof *last);
  const int32_t base = ctx->stackTop;
  v.push(1);
  v.push(2);
  // The call has four native arguments, so the entry needs 4 * 4 + 1 = 17 slots of scratch space.
  // The capacity leaves 16, one too few.
  ctx->valueStackCapacity = ctx->stackTop + 4 * 4;   // 4 d + 1 slots are needed, d = 4
  ObjectRef e = kelvraNativeCall_invoke(ctx, m, 0);
  ASSERT_NE(e, 0u);
  // The usage message counts the 4 d + 1 slots the entry asked for beyond the capacity.
  const std::string message = messageOf(e);
  EXPECT_EQ(message.rfind("Stack used: Java stack ", 0), 0u) << message;
  const int32_t used = std::atoi(message.c_str() + std::strlen("Stack used: Java stack "));
  // Slots are four bytes each: the two arguments and the 17 scratch slots lie above base, so at
  // least (base + 19) * 4 bytes are reported as used.
  EXPECT_GE(used, (base + 2 + 17) * 4) << message;
  EXPECT_NE(message.find(" out of " + std::to_string(ctx->valueStackCapacity * 4) + " bytes, native stack "),
            std::string::npos)
      << message;
  // The record was zeroed after the binding call, so a null symbol proves that the native function
  // did not run.
  EXPECT_EQ(last->symbol, nullptr);
  ctx->valueStackCapacity = STACK_SLOTS;
  kelvraExceptions_setPending(v.ctx, 0);
  // Cutting the stack back to just above the two arguments lets the same call be repeated without
  // pushing them again.
  ctx->stackTop = base + 2;
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, m, 0), 0u);   // with room again it runs
  EXPECT_STREQ(last->symbol, "add");
}

TEST_F(NativeBind, ReleasingALibraryFreesItsDescriptorsAndUnbindsItsNatives) {
  ThreadContext* ctx = v.ctx;
  ObjectRef library = addLibrary(KELVRA_TESTJNI_LIBRARY);
  ObjectRef add = v.method("add");
  ObjectRef name = v.method("name");
  v.push(1);
  v.push(2);
  ASSERT_EQ(kelvraNativeCall_invoke(ctx, add, 0), 0u);
  v.pushRef(0);
  ASSERT_EQ(kelvraNativeCall_invoke(ctx, name, 0), 0u);
  auto* head = reinterpret_cast<NativeCallDescriptor*>(callDataList(library));
  ASSERT_NE(head, nullptr);
  NativeCallDescriptor* second = head->next;   // two descriptors, the later one first
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(isTracked(head));
  EXPECT_TRUE(isTracked(second));
  // After this call head and second must not be dereferenced; the checks below use only their
  // addresses.
  kelvraNativeCall_releaseLibrary(ctx, library);
  EXPECT_FALSE(isTracked(head));
  EXPECT_FALSE(isTracked(second));
  EXPECT_EQ(callDataList(library), 0u);
  EXPECT_EQ(kelvraNativeCall_stackEntry(add), nullptr);
  EXPECT_EQ(kelvraNativeCall_stackEntry(name), nullptr);
  EXPECT_FALSE(kelvraMonitor_isOwner(ctx, v.vm->classDefinitionMonitor));
  // Unbound again: the next call binds anew.
  const int32_t base = ctx->stackTop;
  v.push(10);
  v.push(1);
  EXPECT_EQ(kelvraNativeCall_invoke(ctx, add, 0), 0u);
  EXPECT_EQ(ctx->valueStack[base], 7);
  EXPECT_EQ(gStand.libraryQueries, 4);   // add, name (short, then long form), add again
}

// ---- library loading ----------------------------------------------------------------------------

TEST_F(NativeBind, LoadingRunsOnLoadUnderTheLoaderAndRestoresThePreviousLoader) {
  ThreadContext* ctx = v.ctx;
  ObjectRef loader = v.object();
  ObjectRef previous = v.object();
  kelvraGC_saveLocal(ctx, loader);
  kelvraGC_saveLocal(ctx, previous);
  // A loader other than the one passed in is installed first, so that restoring it can be told
  // apart from clearing the field or leaving the new loader in place.
  ctx->jniClassLoader = previous;
  setOnLoadHook(&recordLoader);
  const int32_t calls = onLoadCalls();
  const int32_t top = ctx->stackTop;
  void* handle = kelvraMisc_loadNativeLibrary(ctx, charsOf(ctx, KELVRA_TESTJNI_LIBRARY), loader);
  EXPECT_EQ(handle, lib);   // the same library, opened once more
  // Gives back the reference the load added; the fixture's own reference keeps the library open
  // for the checks that follow.
  if (handle != nullptr) dlclose(handle);
  EXPECT_EQ(onLoadCalls(), calls + 1);
  EXPECT_EQ(gLoaderSeenInOnLoad, loader);
  EXPECT_EQ(ctx->jniClassLoader, previous);
  EXPECT_EQ(gPushedFrames, 1);
  EXPECT_EQ(gPoppedFrames, 1);
  EXPECT_EQ(ctx->stackTop, top);
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
}

TEST_F(NativeBind, LibraryWithoutOnLoadOrWithoutJniEnvironmentCallsNothing) {
  ThreadContext* ctx = v.ctx;
  gPushedFrames = 0;
  void* late = kelvraMisc_loadNativeLibrary(ctx, charsOf(ctx, KELVRA_TESTJNI_LATE_LIBRARY), 0);
  ASSERT_NE(late, nullptr);
  EXPECT_NE(dlsym(late, "Java_fx_Natives_held"), nullptr);
  dlclose(late);
  EXPECT_EQ(gPushedFrames, 0);

  // This library does have a JNI_OnLoad, but without a function table there is no environment to
  // call it with, so the load succeeds and the call count stays the same.
  ctx->jniFunctions = nullptr;
  const int32_t calls = onLoadCalls();
  void* handle = kelvraMisc_loadNativeLibrary(ctx, charsOf(ctx, KELVRA_TESTJNI_LIBRARY), 0);
  ASSERT_NE(handle, nullptr);
  dlclose(handle);
  EXPECT_EQ(onLoadCalls(), calls);
}

TEST_F(NativeBind, LoadingFailuresThrowUnsatisfiedLinkError) {
  ThreadContext* ctx = v.ctx;
  // No such file: the dynamic loader's text.
  const std::string missing = "/nonexistent/libkelvra_none.so";
  EXPECT_EQ(loadFails(charsOf(ctx, missing)),
            missing + ": cannot open shared object file: No such file or directory");
  EXPECT_EQ(kindOf(lastThrown), v.unsatisfiedLinkClass);

  // A name of 4096 bytes does not fit the buffer with its terminating zero.
  const std::string longName(4096, 'x');
  EXPECT_EQ(loadFails(charsOf(ctx, longName)), "Library name (" + longName + ") is too long.");

  // JNI 1.8, the version of Java SE 8, is accepted.
  setOnLoadVersion(0x00010008);
  void* handle = kelvraMisc_loadNativeLibrary(ctx, charsOf(ctx, KELVRA_TESTJNI_LIBRARY), 0);
  EXPECT_NE(handle, nullptr);
  if (handle != nullptr) dlclose(handle);

  // A version after it is refused; the local frame of JNI_OnLoad is popped all the same.
  gPushedFrames = gPoppedFrames = 0;
  setOnLoadVersion(0x00010009);
  EXPECT_EQ(loadFails(charsOf(ctx, KELVRA_TESTJNI_LIBRARY)),
            std::string("unsupported JNI version 0x10009 required by ") + KELVRA_TESTJNI_LIBRARY);
  EXPECT_EQ(gPushedFrames, 1);
  EXPECT_EQ(gPoppedFrames, 1);

  // An exception JNI_OnLoad leaves pending is thrown.
  setOnLoadVersion(0x00010006);
  gOnLoadThrows = v.throwable();
  // Rooted because the hook uses the throwable only later, after the load has done its own
  // allocations.
  kelvraGC_saveLocal(ctx, gOnLoadThrows);
  setOnLoadHook(&throwInOnLoad);
  EXPECT_EQ(loadFails(charsOf(ctx, KELVRA_TESTJNI_LIBRARY)), "<no message>");
  EXPECT_EQ(lastThrown, gOnLoadThrows);
}

// ---- module native tables -------------------------------------------------------------------------

void moduleStackEntry(ThreadContext*, ObjectRef) {}
void moduleStackEntry2(ThreadContext*, ObjectRef) {}
int32_t moduleRegisterEntry() { return 0; }

TEST_F(NativeBind, ModuleTableBindsTheListedMethodsOfItsClassOnly) {
  ThreadContext* ctx = v.ctx;
  // The first number picks the method by its position in the class, here 2 and 5. Only the second
  // binding has a register entry, so only that method may get the register flag.
  const ModuleNativeBinding bindings[] = {
      {2, 0, &moduleStackEntry, nullptr},
      {5, 0, &moduleStackEntry2, reinterpret_cast<const void*>(&moduleRegisterEntry)},
  };
  const ModuleNativeClass withNatives[] = {
      {"fx/Marked", nullptr, 0, 0}, {"fx/Natives", bindings, 2, 0}, {"fx/Shapes", nullptr, 0, 0}};
  // Each class here has bindings but fx/Natives is absent, so binding from this table must leave
  // all of its methods as they were.
  const ModuleNativeClass without[] = {{"fx/Flow", bindings, 2, 0}, {"fx/Marked", bindings, 2, 0},
                                       {"fx/Shapes", bindings, 2, 0}, {"fx/Zeta", bindings, 2, 0}};
  const ModuleNativeTable other{without, 4, 0};
  const int32_t top = ctx->stackTop;
  // The earlier entries are kept so that the methods a table does not list can be checked for
  // being unchanged, not merely for being empty.
  std::vector<NativeStackEntry> before;   // bytecode methods hold their code pointer there
  for (ObjectRef m : v.natives.methods) before.push_back(kelvraNativeCall_stackEntry(m));
  kelvraMisc_bindModuleNatives(ctx, &other, v.natives.cls);
  for (size_t i = 0; i < v.natives.methods.size(); i++)
    EXPECT_EQ(kelvraNativeCall_stackEntry(v.natives.methods[i]), before[i]) << i;

  const ModuleNativeTable table{withNatives, 3, 0};
  kelvraMisc_bindModuleNatives(ctx, &table, v.natives.cls);
  EXPECT_EQ(ctx->stackTop, top);
  for (size_t i = 0; i < v.natives.methods.size(); i++) {
    ObjectRef m = v.natives.methods[i];
    const NativeStackEntry expected = i == 2 ? &moduleStackEntry : i == 5 ? &moduleStackEntry2 : before[i];
    EXPECT_EQ(kelvraNativeCall_stackEntry(m), expected) << i;
    const bool registered = (kelvraGC_getObjectWord(m, METHOD_FLAGS) & METHOD_REGISTER_ENTRY_BOUND) != 0;
    EXPECT_EQ(registered, i == 5) << i;
  }
}

}  // namespace
