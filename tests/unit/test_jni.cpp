// The JNI function tables against the installed jni.h, the accepted versions, GetVersion, GetEnv
// and GetJavaVM.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "kelvra_jni.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// ---- slot positions of the JNI 1.6 table in the header's struct ----------------------------------
static_assert(KELVRA_JNI_SLOT(reserved3) == 3 && KELVRA_JNI_SLOT(GetVersion) == 4);
// Each pair pins the first slot of a run and its last slot or the start of the next run, so an
// entry inserted, dropped or reordered in the struct shifts a later number and stops the build.
static_assert(KELVRA_JNI_SLOT(Throw) == 13 && KELVRA_JNI_SLOT(FatalError) == 18);
static_assert(KELVRA_JNI_SLOT(PushLocalFrame) == 19 && KELVRA_JNI_SLOT(PopLocalFrame) == 20);
static_assert(KELVRA_JNI_SLOT(NewGlobalRef) == 21 && KELVRA_JNI_SLOT(DeleteGlobalRef) == 22);
static_assert(KELVRA_JNI_SLOT(DeleteLocalRef) == 23 && KELVRA_JNI_SLOT(IsSameObject) == 24);
static_assert(KELVRA_JNI_SLOT(NewLocalRef) == 25 && KELVRA_JNI_SLOT(EnsureLocalCapacity) == 26);
// From 34 to 64 are thirty slots: ten return types, each with a variadic, a va_list and a
// jvalue-array form.
static_assert(KELVRA_JNI_SLOT(CallObjectMethod) == 34 && KELVRA_JNI_SLOT(CallNonvirtualObjectMethod) == 64);
// Nine getters fill 95 to 103 and nine setters 104 to 112. The checked table replaces exactly this
// run, so the field test below depends on these bounds.
static_assert(KELVRA_JNI_SLOT(GetObjectField) == 95 && KELVRA_JNI_SLOT(SetDoubleField) == 112);
static_assert(KELVRA_JNI_SLOT(CallStaticObjectMethod) == 114 && KELVRA_JNI_SLOT(CallStaticVoidMethodA) == 143);
static_assert(KELVRA_JNI_SLOT(GetStaticObjectField) == 145 && KELVRA_JNI_SLOT(SetStaticObjectField) == 154);
static_assert(KELVRA_JNI_SLOT(GetArrayLength) == 171 && KELVRA_JNI_SLOT(NewBooleanArray) == 175);
// The distance of 8 is one slot for each primitive type. The same step recurs at 199, 207 and 215.
static_assert(KELVRA_JNI_SLOT(GetBooleanArrayElements) == 183 && KELVRA_JNI_SLOT(ReleaseBooleanArrayElements) == 191);
static_assert(KELVRA_JNI_SLOT(GetBooleanArrayRegion) == 199 && KELVRA_JNI_SLOT(SetBooleanArrayRegion) == 207);
static_assert(KELVRA_JNI_SLOT(RegisterNatives) == 215 && KELVRA_JNI_SLOT(UnregisterNatives) == 216);
static_assert(KELVRA_JNI_SLOT(GetJavaVM) == 219 && KELVRA_JNI_SLOT(GetPrimitiveArrayCritical) == 222);
static_assert(KELVRA_JNI_SLOT(ReleasePrimitiveArrayCritical) == 223 && KELVRA_JNI_SLOT(NewWeakGlobalRef) == 226);
static_assert(KELVRA_JNI_SLOT(ExceptionCheck) == 228 && KELVRA_JNI_SLOT(GetObjectRefType) == 232);
static_assert(KELVRA_JNI_TABLE_SLOTS == 234, "JNI 1.6 slots 0-232 and the header's GetModule");
// Three reserved words, then five functions, make eight words. The fixture's invoke array below
// has the same size.
static_assert(offsetof(JNIInvokeInterface_, DestroyJavaVM) == 3 * sizeof(void*) &&
              offsetof(JNIInvokeInterface_, AttachCurrentThread) == 4 * sizeof(void*) &&
              offsetof(JNIInvokeInterface_, DetachCurrentThread) == 5 * sizeof(void*) &&
              offsetof(JNIInvokeInterface_, GetEnv) == 6 * sizeof(void*) &&
              offsetof(JNIInvokeInterface_, AttachCurrentThreadAsDaemon) == 7 * sizeof(void*) &&
              sizeof(JNIInvokeInterface_) == 8 * sizeof(void*));
// Native code is compiled against these sizes. The jvalue union must stay as wide as its largest
// member, or arrays of arguments would be read at the wrong stride.
static_assert(sizeof(jint) == 4 && sizeof(jlong) == 8 && sizeof(jboolean) == 1 && sizeof(jchar) == 2 &&
              sizeof(jvalue) == 8);
// The context is the JNIEnv and the VM record the JavaVM: their first word is the table.
static_assert(offsetof(ThreadContext, jniFunctions) == offsetof(JNIEnv_, functions));
// This equality is what lets the tests cast a VmRecord pointer to JavaVM and call through its
// functions member.
static_assert(offsetof(VmRecord, invokeInterface) == offsetof(JavaVM_, functions));

// Views a table as an array of untyped pointers, so that the loops can index it by slot number
// instead of naming members.
const void* const* slotsOf(const void* table) { return static_cast<const void* const*>(table); }

TEST(JniTables, ReservedSlotsAreNullAndEveryOtherSlotHoldsAFunction) {
  for (const void* table : {init_JNI(), init_checkedJNI()}) {
    const void* const* slots = slotsOf(table);
    for (size_t i = 0; i < KELVRA_JNI_TABLE_SLOTS; i++) {
      // Slots 0 to 3 are the reserved words; slot 4, GetVersion, is the first function.
      if (i < 4) EXPECT_EQ(slots[i], nullptr) << "slot " << i;
      else EXPECT_NE(slots[i], nullptr) << "slot " << i;
    }
  }
}

TEST(JniTables, CheckedTableDiffersExactlyInTheFieldArrayLengthAndCriticalSlots) {
  // 171 is GetArrayLength, 222 and 223 are the critical pair. With the eighteen field slots added
  // next, 21 slots have to differ.
  std::set<size_t> expected = {171, 222, 223};
  for (size_t i = 95; i <= 112; i++) expected.insert(i);
  std::set<size_t> differing;
  for (size_t i = 0; i < KELVRA_JNI_TABLE_SLOTS; i++) {
    if (slotsOf(init_JNI())[i] != slotsOf(init_checkedJNI())[i]) differing.insert(i);
  }
  // Comparing whole sets catches both a checked form that was not installed and a slot that
  // differs without being listed here.
  EXPECT_EQ(differing, expected);
}

// Walks both tables slot by slot: slot n holds the VM's own function of slot n's name (the checked
// form in the checked slots), so no slot holds a placeholder, another slot's function or nothing.
TEST(JniTables, EverySlotHoldsTheVmFunctionOfItsName) {
  // A null checked pointer means that the slot has no checked form and both tables must hold the
  // plain function.
  struct Expected {
    const char* name;
    size_t slot;
    const void* plain;
    const void* checked;
  };
  std::vector<Expected> expected;
// The macro takes number, name and function from one token, so they cannot disagree. The checked
// pointer starts null and is filled by the second list, which searches for its entry by slot
// number.
#define KELVRA_TEST_SLOT(Name) \
  expected.push_back({#Name, KELVRA_JNI_SLOT(Name), reinterpret_cast<const void*>(&JNI_##Name), nullptr});
  // The list must yield 230 entries: together with the four reserved slots they make up the 234 of
  // the table. A function missing from the list fails the size check instead of going untested.
  KELVRA_JNI_FUNCTIONS(KELVRA_TEST_SLOT)
#undef KELVRA_TEST_SLOT
#define KELVRA_TEST_CHECKED(Name) \
  for (Expected& x : expected)    \
    if (x.slot == KELVRA_JNI_SLOT(Name)) x.checked = reinterpret_cast<const void*>(&checkedJNI_##Name);
  KELVRA_JNI_CHECKED(KELVRA_TEST_CHECKED)
#undef KELVRA_TEST_CHECKED
  ASSERT_EQ(expected.size() + 4, KELVRA_JNI_TABLE_SLOTS);
  for (const Expected& x : expected) {
    EXPECT_EQ(slotsOf(init_JNI())[x.slot], x.plain) << "plain slot " << x.slot << " " << x.name;
    EXPECT_EQ(slotsOf(init_checkedJNI())[x.slot], x.checked != nullptr ? x.checked : x.plain)
        << "checked slot " << x.slot << " " << x.name;
  }
}

TEST(JniVersions, OnlyJni11To18AreSupported) {
  struct Case {
    int32_t version;
    bool supported;
  };
  // The high half is the major and the low half the minor version, so 0x00010006 is 1.6. Support
  // is a list and not a range: 1.3 and 1.5 lie between accepted versions and are refused.
  const Case cases[] = {{0x00010001, true},  {0x00010002, true},  {0x00010004, true},  {0x00010006, true},
                        {0x00010008, true},  {0x00010003, false}, {0x00010005, false}, {0, false},
                        {0x00090000, false}, {0x30010000, false}, {-1, false}};
  for (const Case& c : cases) EXPECT_EQ(kelvraJNIutil_IsSupportedVersion(c.version), c.supported) << std::hex << c.version;
}

TEST(JniVersions, GetVersionIs16WithoutTouchingTheEnvironment) {
  EXPECT_EQ(JNI_GetVersion(nullptr), 0x00010006);
  const auto* table = static_cast<const JNINativeInterface_*>(init_JNI());
  jint seen = 0;
  // The call runs on a thread for which no context was set up and passes a null environment, so an
  // implementation that read either would fail here.
  std::thread other([&] { seen = table->GetVersion(nullptr); });
  // The join must come before seen is read; it orders the other thread's write before the
  // comparison.
  other.join();
  EXPECT_EQ(seen, 0x00010006);
}

// A VM record with one context registered for the calling OS thread.
struct JniInvocation : ::testing::Test {
  // Zeroed memory leaves each field that SetUp does not assign at zero or null.
  VmRecord* vm = static_cast<VmRecord*>(std::calloc(1, sizeof(VmRecord)));
  ThreadContext* ctx = static_cast<ThreadContext*>(std::calloc(1, sizeof(ThreadContext)));
  // Initialised from ctx, so it has to stay declared after it: members are initialised in
  // declaration order.
  ThreadContext* table[1] = {ctx};
  // Starts with null entries. The tests that later find functions in it thereby show that the VM
  // filled it.
  void* invoke[8] = {};
  void SetUp() override {
    vm->threads = table;
    vm->threadCount = 1;
    vm->invokeInterface = invoke;
    ctx->vm = vm;
    ctx->jniFunctions = init_JNI();
    // Ties the context to the thread running the test. GetEnv on another thread finds no match and
    // answers JNI_EDETACHED.
    ctx->osThread.createdThread = pthread_self();
    ctx->state = THREAD_OUTSIDE_VM;
  }
  void TearDown() override {
    std::free(ctx);
    std::free(vm);
  }
  JNIEnv* env() { return kelvraJNI_env(ctx); }
};

TEST_F(JniInvocation, GetEnvDecodesTheVersionAndTheThread) {
  struct Case {
    jint version;
    jint result;
    bool gotEnv;
  };
  // The top bits matter as well as the version: 0x00010006 succeeds, while 0x10010006, with the
  // same low bits, is JNI_EINVAL. An unsupported 1.9 is JNI_EVERSION instead.
  const Case cases[] = {{0x00010006, JNI_OK, true},      {0x00010001, JNI_OK, true},
                        {0x00010008, JNI_OK, true},      {0x00010009, JNI_EVERSION, false}, {0x30010000, JNI_ERR, false},
                        {0x30020000, JNI_EVERSION, false}, {0x40000000, JNI_EINVAL, false},
                        {0x10010006, JNI_EINVAL, false}};
  JavaVM* javaVm = reinterpret_cast<JavaVM*>(vm);
  for (const Case& c : cases) {
    // A value that is neither null nor the context, so the check below proves that a failing call
    // stores null.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(JNI_GetEnv(javaVm, &out, c.version), c.result) << std::hex << c.version;
    EXPECT_EQ(out, c.gotEnv ? static_cast<void*>(ctx) : nullptr) << std::hex << c.version;
  }
  // A thread without a context is not attached.
  jint other = 0;
  void* otherEnv = reinterpret_cast<void*>(1);
  std::thread t([&] { other = JNI_GetEnv(javaVm, &otherEnv, 0x00010006); });
  t.join();
  EXPECT_EQ(other, JNI_EDETACHED);
  EXPECT_EQ(otherEnv, nullptr);
}

TEST_F(JniInvocation, GetJavaVMHandsOutTheVmRecordWithItsInvocationSlotsFilled) {
  JavaVM* out = nullptr;
  // SetUp left the invocation slots null, so the functions compared below were put there during
  // this call.
  EXPECT_EQ(env()->GetJavaVM(&out), JNI_OK);
  EXPECT_EQ(out, reinterpret_cast<JavaVM*>(vm));
  EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM) << "left the VM again";
  const JNIInvokeInterface_* slots = out->functions;
  EXPECT_EQ(slots->reserved0, nullptr);
  EXPECT_EQ(slots->DestroyJavaVM, &JNI_DestroyJavaVM);
  EXPECT_EQ(slots->AttachCurrentThread, &JNI_AttachCurrentThread);
  EXPECT_EQ(slots->DetachCurrentThread, &JNI_DetachCurrentThread);
  EXPECT_EQ(slots->GetEnv, &JNI_GetEnv);
  EXPECT_EQ(slots->AttachCurrentThreadAsDaemon, &JNI_AttachCurrentThreadAsDaemon);
  void* e = nullptr;
  EXPECT_EQ(out->GetEnv(&e, JNI_VERSION_1_6), JNI_OK);
  EXPECT_EQ(e, static_cast<void*>(ctx));
}

// The process-wide invocation functions: the one VM handed out, none made or defaulted from outside.
TEST_F(JniInvocation, CreatedVmsAndTheFunctionsThatWouldMakeOne) {
  // The global is shared by the whole test process, so it is put back before the test ends.
  VmRecord* saved = kelvraVM_vm;
  JavaVM* vms[2] = {nullptr, nullptr};
  jsize count = -1;
  kelvraVM_vm = nullptr;
  // Without a VM the call fails and leaves count at its initial -1.
  EXPECT_EQ(JNI_GetCreatedJavaVMs(vms, 2, &count), JNI_ERR);
  EXPECT_EQ(count, -1);
  JavaVM* made = reinterpret_cast<JavaVM*>(1);
  void* madeEnv = reinterpret_cast<void*>(1);
  EXPECT_EQ(JNI_CreateJavaVM(&made, &madeEnv, nullptr), JNI_ERR);
  kelvraVM_vm = vm;
  // The count reports the entries written, not the VMs that exist: a buffer of length 0 gives 0
  // with one VM present.
  EXPECT_EQ(JNI_GetCreatedJavaVMs(vms, 0, &count), JNI_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(JNI_GetCreatedJavaVMs(vms, 2, &count), JNI_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(vms[0], reinterpret_cast<JavaVM*>(vm));
  EXPECT_EQ(vms[1], nullptr);
  EXPECT_EQ(vms[0]->functions->GetEnv, &JNI_GetEnv);
  // With a VM present the answer changes from JNI_ERR to JNI_EEXIST, and both outputs are set to
  // null.
  EXPECT_EQ(JNI_CreateJavaVM(&made, &madeEnv, nullptr), JNI_EEXIST);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(madeEnv, nullptr);
  kelvraVM_vm = saved;
  struct Case {
    jint version;
    jint result;
  };
  // Version 1.1 is refused here although GetEnv accepts it, so the two functions do not share one
  // list of versions.
  for (const Case& c : {Case{JNI_VERSION_1_2, JNI_OK}, Case{JNI_VERSION_1_8, JNI_OK}, Case{JNI_VERSION_1_1, JNI_EVERSION},
                        Case{0x00010009, JNI_EVERSION}}) {
    JavaVMInitArgs args{};
    args.version = c.version;
    EXPECT_EQ(JNI_GetDefaultJavaVMInitArgs(&args), c.result) << std::hex << c.version;
  }
}

// The VM is not unloaded from native code: DestroyJavaVM answers JNI_ERR and the VM runs on.
TEST_F(JniInvocation, DestroyJavaVMAnswersAnError) {
  JavaVM* out = nullptr;
  ASSERT_EQ(JNI_GetJavaVM(env(), &out), JNI_OK);
  EXPECT_EQ(out->DestroyJavaVM(), JNI_ERR);
}

}  // namespace
