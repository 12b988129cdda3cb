// The natives of java/lang/Runtime on the engine's test VM: the memory figures from the heap's
// counters and the configured sizes, a full collection, and the start of the native libraries
// linked into the executable (here a stand-in of the network library's JNI_OnLoad, defined by the
// test; the graphics libraries are not linked in).
#include <jni.h>

#include "kelvra_jni.h"
#include "test_native_lang_fixture.h"

using namespace nativelangtest;

namespace {

struct NetLibrary {
  int32_t calls = 0;
  JavaVM* vm = nullptr;
  void* reserved = reinterpret_cast<void*>(1);
  ObjectRef thrown = 0;   // when set, JNI_OnLoad leaves this exception pending
};
NetLibrary gNet;

}  // namespace

extern "C" jint JNI_OnLoad_net(JavaVM* vm, void* reserved) {
  gNet.calls++;
  gNet.vm = vm;
  gNet.reserved = reserved;
  if (gNet.thrown != 0) {
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    env->Throw(static_cast<jthrowable>(kelvraJNIutil_IndexToHandle(gNet.thrown)));
  }
  return JNI_VERSION_1_6;
}

namespace {

class RuntimeNatives : public ::testing::Test {
 protected:
  LangVm v;
  // The JNI side of the VM: the invocation table, the thread's function table, and the thread
  // found by GetEnv.
  void* invoke[8] = {};
  ThreadContext* threads[1] = {};
  void SetUp() override {
    v.create();
    gNet = NetLibrary();
    v.vm->invokeInterface = invoke;
    threads[0] = v.ctx;
    v.vm->threads = threads;
    v.vm->threadCount = 1;
    v.ctx->jniFunctions = init_JNI();
    v.ctx->osThread.createdThread = pthread_self();
  }
  ThreadContext* ctx() { return v.ctx; }
};

TEST_F(RuntimeNatives, FreeMemoryCountsFreeAndReservedBlocks) {
  struct Case {
    int32_t free, reserved;
    int64_t bytes;
  };
  const Case cases[] = {{0, 0, 0},          {10, 0, 320},      {10, 5, 480},
                        {-20, 5, 0},        {-5, 5, 0},        {0x7fffffff, 0x7fffffff, 0xfffffffeLL * 32}};
  GcRecord* gc = ctx()->gcRecord;
  for (const Case& c : cases) {
    gc->freeBlocks = c.free;
    gc->reservedBlocks = c.reserved;
    EXPECT_EQ(Kvl_java_lang_Runtime_freeMemory(ctx(), 0), c.bytes) << c.free << " + " << c.reserved;
  }
}

TEST_F(RuntimeNatives, TotalAndMaxMemoryComeFromTheHeapSizes) {
  struct Case {
    int64_t heap, maxHeap, total, max;
  };
  const Case cases[] = {{1 << 20, 8 << 20, 1 << 20, 8 << 20},
                        {8 << 20, 8 << 20, 8 << 20, 8 << 20},
                        {16 << 20, 8 << 20, 16 << 20, 16 << 20},   // grown past a smaller maximum
                        {int64_t(6) << 30, int64_t(12) << 30, int64_t(6) << 30, int64_t(12) << 30}};
  for (const Case& c : cases) {
    v.vm->config.heapSize = c.heap;
    v.vm->config.maxHeapSize = c.maxHeap;
    EXPECT_EQ(Kvl_java_lang_Runtime_totalMemory(ctx(), 0), c.total);
    EXPECT_EQ(Kvl_java_lang_Runtime_maxMemory(ctx(), 0), c.max);
  }
}

// Library numbers as Runtime.mapJNILib2Int gives them: linked libraries answer true, the network
// library's JNI_OnLoad runs with the JavaVM and a null reserved pointer, and libraries that are not
// part of the executable (or not known) answer false.
TEST_F(RuntimeNatives, JNIOnLoad0StartsTheLinkedLibraries) {
  struct Case {
    int32_t library;
    bool result;
    int32_t netCalls;
  };
  const Case cases[] = {{0, false, 0},  {1, false, 0},  {2, false, 0},  {3, false, 0},  {4, false, 0},
                        {5, true, 0},   {6, true, 0},   {7, true, 1},   {8, true, 0},   {9, false, 0},
                        {10, true, 0},  {11, true, 0},  {12, true, 0},  {13, false, 0}, {-1, false, 0}};
  for (const Case& c : cases) {
    gNet = NetLibrary();
    uint8_t result = 2;
    EXPECT_EQ(v.thrownBy([&] { result = Kvl_java_lang_Runtime_JNIOnLoad0(ctx(), c.library); }), 0u) << c.library;
    EXPECT_EQ(result != 0, c.result) << c.library;
    EXPECT_EQ(gNet.calls, c.netCalls) << c.library;
    EXPECT_EQ(ctx()->state, 0) << "back in the VM";
  }
  gNet = NetLibrary();
  Kvl_java_lang_Runtime_JNIOnLoad0(ctx(), 7);
  EXPECT_EQ(gNet.vm, reinterpret_cast<JavaVM*>(v.vm));
  EXPECT_EQ(gNet.reserved, nullptr);
}

TEST_F(RuntimeNatives, AnExceptionLeftByJNIOnLoadIsThrownToTheCaller) {
  const ObjectRef failure = v.keep(kelvraClasses_newException(ctx(), v.wk(WK_java_lang_InternalError), 0));
  gNet.thrown = failure;
  const int32_t top = ctx()->stackTop;
  const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Runtime_JNIOnLoad0(ctx(), 7); });
  EXPECT_EQ(e, failure);
  EXPECT_EQ(gNet.calls, 1);
  EXPECT_EQ(kelvraExceptions_getPending(ctx()), 0u);
  EXPECT_EQ(ctx()->stackTop, top);
}

}  // namespace
