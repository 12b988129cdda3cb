// The natives of sun/misc/Unsafe on the engine's test VM, for the faults a Java program cannot show
// portably: two bus errors in a row on one thread (the signal mask restored after the first), unit
// copies of block-tree arrays over overlapping ranges, compare-and-swap on raw memory racing code
// outside the VM, allocation failure, and the exceptions of allocateInstance and throwException.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "kelvra_resources.h"
#include "kelvra_unsafe.h"
#include "kelvra_vm.h"
#include "test_native_lang_fixture.h"

// Under AddressSanitizer a failing allocation answers null instead of ending the process.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" {
void Kvl_sun_misc_Unsafe_registerNatives(ThreadContext* ctx);
int32_t Kvl_sun_misc_Unsafe_getInt__J(ThreadContext* ctx, ObjectRef self, int64_t address);
uint8_t Kvl_sun_misc_Unsafe_compareAndSwapInt(ThreadContext* ctx, ObjectRef self, ObjectRef base, int64_t offset,
                                              int32_t expected, int32_t x);
uint8_t Kvl_sun_misc_Unsafe_compareAndSwapLong(ThreadContext* ctx, ObjectRef self, ObjectRef base, int64_t offset,
                                               int64_t expected, int64_t x);
int64_t Kvl_sun_misc_Unsafe_allocateMemory(ThreadContext* ctx, ObjectRef self, int64_t bytes);
int64_t Kvl_sun_misc_Unsafe_reallocateMemory(ThreadContext* ctx, ObjectRef self, int64_t address, int64_t bytes);
void Kvl_sun_misc_Unsafe_freeMemory(ThreadContext* ctx, ObjectRef self, int64_t address);
void Kvl_sun_misc_Unsafe_copyMemory(ThreadContext* ctx, ObjectRef self, ObjectRef srcBase, int64_t srcOffset,
                                    ObjectRef destBase, int64_t destOffset, int64_t bytes);
ObjectRef Kvl_sun_misc_Unsafe_allocateInstance(ThreadContext* ctx, ObjectRef self, ObjectRef cls);
void Kvl_sun_misc_Unsafe_throwException(ThreadContext* ctx, ObjectRef self, ObjectRef t);
}

using namespace nativelangtest;

namespace {

class UnsafeNatives : public ::testing::Test {
 protected:
  LangVm v;
  ThreadContext* table[1] = {};

  void SetUp() override {
    if (kelvraResources_state() == RESOURCES_UNINITIALIZED) kelvraResources_init();
    v.create();
    v.setWk(WK_java_lang_InstantiationException, v.makeClass(v.runtimeException, 7, enginetest::kThrowableRefs));
    // This OS thread is the VM's only thread, so the bus-error handler finds its context.
    ThreadContext* ctx = v.ctx;
    ctx->osThread.createdThread = pthread_self();
    table[0] = ctx;
    ctx->vm->threads = table;
    ctx->vm->threadCount = 1;
    kelvraVM_vm = ctx->vm;
    ASSERT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_registerNatives(ctx); }), 0u);
  }
  void TearDown() override {
    kelvraOS_resetSignalHandler(SIGBUS);
    kelvraVM_vm = nullptr;
    v.ctx->vm->threads = nullptr;
    v.ctx->vm->threadCount = 0;
  }
  ThreadContext* ctx() { return v.ctx; }
  ObjectRef kindOf(ObjectRef e) { return e == 0 ? 0 : kelvraGC_getObjectWord(e, OBJ_CLASS_WORD); }

  // An int[] of n elements 0, 1, 2, ..., as a block tree when told.
  ObjectRef ints(int32_t n, bool tree) {
    const int32_t phase = ctx()->gcRecord->phase;
    if (tree) ctx()->gcRecord->forceTreeArrays = 1, ctx()->gcRecord->phase = GC_PHASE_STOPPED;
    const ObjectRef a = kelvraGC_allocArray32(ctx(), n);
    ctx()->gcRecord->forceTreeArrays = 0;
    ctx()->gcRecord->phase = phase;
    v.keep(a);
    EXPECT_EQ(kelvraGC_arrayDepth(a) != 0, tree);
    EngineVm::set(a, OBJ_CLASS_WORD, v.primitiveArrays()[TYPE_ID_INT]);
    for (int32_t i = 0; i < n; i++) kelvraGC_SetArray32(a, i, i);
    return a;
  }
};

// A raw read of a mapped file's page beyond the file's end raises SIGBUS. The first fault must leave
// the thread able to take the second: the handler leaves by non-local jump, and the mask the kernel
// set for it (every signal blocked) would otherwise stay, so the second fault would kill the process.
TEST_F(UnsafeNatives, TwoBusErrorsInOneThreadBothBecomeInternalError) {
  char path[] = "/tmp/kelvra_unsafe_busXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  unlink(path);
  const long page = sysconf(_SC_PAGESIZE);
  ASSERT_EQ(ftruncate(fd, page), 0);
  void* map = mmap(nullptr, size_t(2 * page), PROT_READ, MAP_SHARED, fd, 0);
  ASSERT_NE(map, MAP_FAILED);
  const int64_t beyond = int64_t(reinterpret_cast<intptr_t>(map)) + page;
  for (int round = 0; round < 2; round++) {
    const ObjectRef e = v.thrownBy([&] { Kvl_sun_misc_Unsafe_getInt__J(ctx(), 0, beyond); });
    EXPECT_EQ(kindOf(e), v.wk(WK_java_lang_InternalError)) << "round " << round;
    EXPECT_EQ(ctx()->inUnsafeAccess, 0) << "round " << round;
    sigset_t now;
    ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &now), 0);
    EXPECT_FALSE(sigismember(&now, SIGBUS)) << "round " << round;
  }
  // The page inside the file still reads.
  EXPECT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_getInt__J(ctx(), 0, beyond - page); }), 0u);
  munmap(map, size_t(2 * page));
  close(fd);
}

// Unit copies within one block-tree array over overlapping ranges give what one memory move gives,
// whichever way the ranges overlap and whatever the unit (4 bytes, or 1 for an odd count).
TEST_F(UnsafeNatives, OverlappingUnitCopiesInOneTreeArrayMoveLikeMemmove) {
  struct Case {
    int64_t from, to, bytes;
  };
  for (const Case c : {Case{0, 8, 64}, Case{8, 0, 64}, Case{1, 6, 41}, Case{6, 1, 41}, Case{4, 4, 16}}) {
    const ObjectRef a = ints(40, true);
    std::vector<uint8_t> expected(160);
    for (int32_t i = 0; i < 40; i++) std::memcpy(&expected[size_t(4 * i)], &i, 4);
    std::memmove(&expected[size_t(c.to)], &expected[size_t(c.from)], size_t(c.bytes));
    ASSERT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_copyMemory(ctx(), 0, a, c.from, a, c.to, c.bytes); }), 0u);
    for (int32_t i = 0; i < 40; i++) {
      int32_t want;
      std::memcpy(&want, &expected[size_t(4 * i)], 4);
      EXPECT_EQ(kelvraGC_GetArray32(a, i), want) << "from " << c.from << " to " << c.to << " element " << i;
    }
  }
}

// A tree array to raw memory and back in units.
TEST_F(UnsafeNatives, UnitCopiesBetweenTreeArrayAndRawMemory) {
  const ObjectRef a = ints(20, true);
  std::vector<int32_t> raw(20, -1);
  const int64_t address = int64_t(reinterpret_cast<intptr_t>(raw.data()));
  ASSERT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_copyMemory(ctx(), 0, a, 4, 0, address, 39); }), 0u);
  for (int32_t i = 0; i < 9; i++) EXPECT_EQ(raw[size_t(i)], i + 1);
  EXPECT_EQ(raw[9] & 0xFFFFFF, 10);
  EXPECT_EQ(uint32_t(raw[9]) >> 24, 0xFFu);
  for (int32_t i = 0; i < 20; i++) raw[size_t(i)] = 100 + i;
  ASSERT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_copyMemory(ctx(), 0, 0, address, a, 0, 80); }), 0u);
  for (int32_t i = 0; i < 20; i++) EXPECT_EQ(kelvraGC_GetArray32(a, i), 100 + i);
}

// compareAndSwapInt and compareAndSwapLong on raw memory race a thread outside the VM that adds to
// the same words with atomic instructions: no update of either side is lost.
TEST_F(UnsafeNatives, CompareAndSwapOnRawMemoryIsAtomicAgainstCodeOutsideTheVm) {
  alignas(8) static int32_t word32;
  alignas(8) static int64_t word64;
  word32 = 0;
  word64 = 0;
  constexpr int32_t kRounds = 200000;
  std::thread outside([] {
    for (int32_t i = 0; i < kRounds; i++) {
      __atomic_fetch_add(&word32, 1, __ATOMIC_SEQ_CST);
      __atomic_fetch_add(&word64, 1, __ATOMIC_SEQ_CST);
    }
  });
  const int64_t a32 = int64_t(reinterpret_cast<intptr_t>(&word32));
  const int64_t a64 = int64_t(reinterpret_cast<intptr_t>(&word64));
  for (int32_t i = 0; i < kRounds; i++) {
    int32_t seen;
    do seen = __atomic_load_n(&word32, __ATOMIC_SEQ_CST);
    while (!Kvl_sun_misc_Unsafe_compareAndSwapInt(ctx(), 0, 0, a32, seen, seen + 1));
    int64_t seen64;
    do seen64 = __atomic_load_n(&word64, __ATOMIC_SEQ_CST);
    while (!Kvl_sun_misc_Unsafe_compareAndSwapLong(ctx(), 0, 0, a64, seen64, seen64 + 1));
  }
  outside.join();
  EXPECT_EQ(word32, 2 * kRounds);
  EXPECT_EQ(word64, 2 * kRounds);
  EXPECT_FALSE(Kvl_sun_misc_Unsafe_compareAndSwapInt(ctx(), 0, 0, a32, 5, 6));
  EXPECT_EQ(word32, 2 * kRounds);
}

// Memory that cannot be had is OutOfMemoryError (not an address 0 the caller would write through);
// a negative size is IllegalArgumentException; 0 bytes answer 0; reallocation keeps the contents.
TEST_F(UnsafeNatives, AllocateMemoryFailuresAndReallocation) {
  EXPECT_EQ(kindOf(v.thrownBy([&] { Kvl_sun_misc_Unsafe_allocateMemory(ctx(), 0, INT64_MAX); })),
            v.wk(WK_java_lang_OutOfMemoryError));
  EXPECT_EQ(kindOf(v.thrownBy([&] { Kvl_sun_misc_Unsafe_allocateMemory(ctx(), 0, -1); })),
            v.wk(WK_java_lang_IllegalArgumentException));
  int64_t zero = -1, p = 0;
  EXPECT_EQ(v.thrownBy([&] { zero = Kvl_sun_misc_Unsafe_allocateMemory(ctx(), 0, 0); }), 0u);
  EXPECT_EQ(zero, 0);
  ASSERT_EQ(v.thrownBy([&] { p = Kvl_sun_misc_Unsafe_allocateMemory(ctx(), 0, 16); }), 0u);
  std::memcpy(reinterpret_cast<void*>(p), "0123456789abcdef", 16);
  ASSERT_EQ(v.thrownBy([&] { p = Kvl_sun_misc_Unsafe_reallocateMemory(ctx(), 0, p, 4096); }), 0u);
  EXPECT_EQ(std::memcmp(reinterpret_cast<void*>(p), "0123456789abcdef", 16), 0);
  ASSERT_EQ(v.thrownBy([&] { p = Kvl_sun_misc_Unsafe_reallocateMemory(ctx(), 0, p, 4); }), 0u);
  EXPECT_EQ(std::memcmp(reinterpret_cast<void*>(p), "0123", 4), 0);
  EXPECT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_freeMemory(ctx(), 0, p); }), 0u);
}

// Classes without instances of their own are InstantiationException; a plain class gives an object
// of that class.
TEST_F(UnsafeNatives, AllocateInstanceRefusesAbstractClassesAndInterfaces) {
  const ObjectRef object = v.wk(WK_java_lang_Object);
  for (const uint32_t access : {ACC_CLASS_ABSTRACT, ACC_CLASS_INTERFACE | ACC_CLASS_ABSTRACT}) {
    const ObjectRef cls = v.makeClass(object, 4, 2, access);
    EXPECT_EQ(kindOf(v.thrownBy([&] { Kvl_sun_misc_Unsafe_allocateInstance(ctx(), 0, cls); })),
              v.wk(WK_java_lang_InstantiationException));
  }
  EXPECT_EQ(kindOf(v.thrownBy([&] { Kvl_sun_misc_Unsafe_allocateInstance(ctx(), 0, v.primitiveArrays()[TYPE_ID_INT]); })),
            v.wk(WK_java_lang_InstantiationException));
  const ObjectRef plain = v.makeClass(object, 5, 2);
  ObjectRef made = 0;
  EXPECT_EQ(v.thrownBy([&] { made = Kvl_sun_misc_Unsafe_allocateInstance(ctx(), 0, plain); }), 0u);
  EXPECT_EQ(kindOf(made), plain);
}

TEST_F(UnsafeNatives, ThrowExceptionOfNullThrowsNullPointerException) {
  EXPECT_EQ(kindOf(v.thrownBy([&] { Kvl_sun_misc_Unsafe_throwException(ctx(), 0, 0); })),
            v.wk(WK_java_lang_NullPointerException));
  const ObjectRef e = v.keep(kelvraClasses_newException(ctx(), v.error, 0));
  EXPECT_EQ(v.thrownBy([&] { Kvl_sun_misc_Unsafe_throwException(ctx(), 0, e); }), e);
}

}  // namespace
