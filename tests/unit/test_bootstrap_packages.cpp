// System packages: the boot loader's packages recorded at registration and answered through
// JVM_GetSystemPackage and JVM_GetSystemPackages, with the VM's real monitors and lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvra_list.h"
#include "kelvra_monitor.h"
#include "kelvra_scheduler.h"
#include "test_bootpath_vm.h"

namespace {

// Checks how the packages of boot classes are recorded and reported, through a fixture that puts
// its own lambdas into the boot service table and runs them on the VM's heap, monitors and lists.
// A string here is a plain array of 16-bit units: charsOf builds one from bytes, textOf reads one
// back, and the string service set in SetUp returns the same shape. Classes go in through record;
// the two query helpers leave the VM for the JVM call and enter it again before they touch the
// result.
ObjectRef charsOf(ThreadContext* ctx, const std::string& s) {
  ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(s.size()));
  for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray16(a, int32_t(i), uint8_t(s[i]));
  return a;
}
std::string textOf(ObjectRef chars) {
  std::string s;
  for (int32_t i = 0; i < kelvraGC_arrayLength(chars); i++) s.push_back(char(kelvraGC_GetArray16(chars, i)));
  return s;
}

struct Packages : ::testing::Test {
  void SetUp() override {
    // Must come first: the steps below use the context and VM record in v.
    v.create();
    auto& s = kelvraClasses_bootServices;
    s.kelvraClasses_lockObject = [](ThreadContext* ctx, ObjectRef o) -> VmErrorCode {
      locks++;
      return kelvraMonitor_enter(ctx, o) == 0 ? 0 : 62;
    };
    s.kelvraClasses_unlockObject = [](ThreadContext* ctx, ObjectRef o, VmErrorCode code) -> VmErrorCode {
      const int32_t r = kelvraMonitor_exit(ctx, o);
      // A nonzero code passed in wins over the result of the exit, so unlocking does not hide an
      // earlier error. 63 comes back only when code is 0 and the exit returned a negative value.
      return code != 0 ? code : r >= 0 ? 0 : 63;
    };
    s.kelvraClasses_getArrayClass = [](ThreadContext*, ObjectRef, int32_t) -> ObjectRef { return 1; };
    s.kelvraInterpreter_allocSimpleArrayNoThrow = [](ThreadContext* ctx, int32_t n, ObjectRef) {
      return kelvraGC_allocRefArray(ctx, n);
    };
    s.kelvraJNIutil_CreateLocalRef = [](ThreadContext*, ObjectRef o) { return o; };
    s.kelvraClasses_newStringFromUtf8 = [](ThreadContext* ctx, ObjectRef holder, int32_t index, const char*,
                                           int32_t start, int32_t count) {
      // One 16-bit unit per name byte, with no decoding, which gives the right text for the ASCII
      // names used here.
      ObjectRef a = kelvraGC_allocArray16(ctx, count);
      for (int32_t i = 0; i < count; i++) {
        kelvraGC_SetArray16(a, i, uint32_t(kelvraUTF8_byteAt(ctx->vm, holder, index, start + i)));
      }
      return a;
    };
    locks = 0;
    VmRecord* vm = v.vm;
    vm->packageMonitor = kelvraMonitor_allocMonitorObject(v.ctx);
    vm->bootPackagesReported = kelvraList_new(v.ctx);
    vm->bootPackagesNew = kelvraList_new(v.ctx);
  }

  ObjectRef bootClass(const std::string& name) {
    ObjectRef cls = kelvraGC_allocRootObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_CPOOL_DATA, v.byteArray(name));
    *kelvraGC_objectWordAddress(cls, CLASS_THIS_CLASS) = uint32_t(-1);
    return cls;
  }
  // ASSERT_EQ returns from this helper alone, so after a failed recording the test body still goes
  // on.
  void record(const std::string& name) { ASSERT_EQ(kelvraClasses_recordBootPackage(v.ctx, bootClass(name)), 0); }

  // The jvm.h calls come from outside the VM.
  ObjectRef getPackage(ObjectRef name) {
    kelvraScheduler_leaveVm(v.ctx);
    void* r = JVM_GetSystemPackage(v.ctx, name == 0 ? nullptr : kelvraGC_block(name));
    kelvraScheduler_enterVm(v.ctx);
    EXPECT_EQ(v.ctx->state, THREAD_IN_VM);
    return r == nullptr ? 0 : kelvraGC_refOf(r);
  }
  std::vector<std::string> getPackages(std::vector<ObjectRef>* objects = nullptr) {
    kelvraScheduler_leaveVm(v.ctx);
    void* r = JVM_GetSystemPackages(v.ctx);
    kelvraScheduler_enterVm(v.ctx);
    std::vector<std::string> out;
    // A null result gets its own text, so it cannot pass for the empty array that is expected when
    // nothing new was recorded.
    if (r == nullptr) return {"<null>"};
    ObjectRef a = kelvraGC_refOf(r);
    for (int32_t i = 0; i < kelvraGC_arrayLength(a); i++) {
      ObjectRef s = kelvraGC_GetRefArray(a, i);
      out.push_back(s == 0 ? "<none>" : textOf(s));
      if (objects != nullptr) objects->push_back(s);
    }
    return out;
  }

  // Static because the service lambdas capture nothing and so cannot reach the fixture object. It
  // outlives a single test, which is why SetUp sets it back to 0.
  static inline int32_t locks = 0;
  boottest::BootVm v;
};

TEST_F(Packages, OnePackagePerDirectoryOfNames) {
  record("java/lang/Object");
  record("java/lang/String");
  EXPECT_EQ(v.vm->bootPackageNewCount, 1);
  record("java/lang/ref/Reference");
  record("java/util/Map");
  record("[Ljava/lang/Object;");
  record("NoPackage");
  EXPECT_EQ(v.vm->bootPackageNewCount, 3) << "arrays and classes without a package record nothing";
  EXPECT_EQ(kelvraMonitor_getOwner(v.ctx, v.vm->packageMonitor), nullptr) << "the monitor is left";
  // Object, String, Reference and Map make the four. String takes the monitor although its package
  // is already recorded; the array class and NoPackage do not take it.
  EXPECT_EQ(locks, 4) << "only classes with a package take the monitor";
  // Newest first, each name cut after its last "/", at its exact length.
  EXPECT_EQ(getPackages(), (std::vector<std::string>{"java/util/", "java/lang/ref/", "java/lang/"}));
  EXPECT_EQ(v.vm->bootPackageNewCount, 0);
  EXPECT_EQ(getPackages(), std::vector<std::string>{}) << "nothing new since the last call";
  record("java/lang/Thread");
  EXPECT_EQ(v.vm->bootPackageNewCount, 0) << "a reported package is not recorded again";
  record("javax/realtime/Clock");
  EXPECT_EQ(getPackages(), std::vector<std::string>{"javax/realtime/"});
}

TEST_F(Packages, APackageIsFoundByItsNameWithTheTrailingSlash) {
  record("java/lang/Object");
  record("java/lang/String");
  EXPECT_EQ(getPackage(charsOf(v.ctx, "java/")), 0u) << "names below java/ have another /";
  EXPECT_EQ(getPackage(charsOf(v.ctx, "java/lang")), 0u);
  EXPECT_EQ(getPackage(charsOf(v.ctx, "java/lang/O")), 0u);
  const ObjectRef asked = charsOf(v.ctx, "java/lang/");
  const ObjectRef location = getPackage(asked);
  ASSERT_NE(location, 0u);
  EXPECT_EQ(textOf(location), "java/lang/");
  EXPECT_EQ(location, asked) << "the first string asked with becomes the location";
  EXPECT_EQ(getPackage(charsOf(v.ctx, "java/lang/")), asked) << "and stays it";
  // Asked before being reported: reported with the asked string.
  std::vector<ObjectRef> objects;
  EXPECT_EQ(getPackages(&objects), std::vector<std::string>{"java/lang/"});
  EXPECT_EQ(objects.at(0), asked);
  EXPECT_EQ(getPackage(charsOf(v.ctx, "java/lang/")), asked) << "found among the reported packages too";
}

}  // namespace
