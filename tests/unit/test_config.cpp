// The application configuration: the launcher's writer, QRM_VERIFY_CLASSES and the compatibility
// check of configuration stage 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kelvra_config.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"

namespace {

// Registered during static initialization, so the resource layer is set up once before the first
// test runs. The test framework takes ownership of the object and deletes it.
class ResourcesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { kelvraResources_init(); }
};
::testing::Environment* const resourcesEnvironment =
    ::testing::AddGlobalTestEnvironment(new ResourcesEnvironment);

// A configuration as the launcher's writer leaves it.
struct WrittenConfig {
  ApplicationConfig config{};
  std::string err;
  // The writer reports a bad environment value on stderr, so its output is captured around the
  // call. The environment variable has to be set before a WrittenConfig is made, because the
  // writer runs in this constructor.
  WrittenConfig() {
    ::testing::internal::CaptureStderr();
    kelvraConfig_init(&config);
    err = ::testing::internal::GetCapturedStderr();
  }
  // The priority map is allocated by the writer and belongs to this object, so tests may read it
  // only while the object lives.
  ~WrittenConfig() { kelvraResources_freeBasic(config.priorityMap); }
};

TEST(LauncherConfig, ShippedLimitsPriorityMapAndTables) {
  // A value inherited from the shell could change the flag or add a warning, and err is expected
  // to be empty.
  unsetenv("QRM_VERIFY_CLASSES");
  WrittenConfig written;
  const ApplicationConfig& c = written.config;
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(c.error, 0);
  EXPECT_EQ(c.heapSize, 2097152);
  EXPECT_EQ(c.maxHeapSize, 268435456);
  EXPECT_EQ(c.heapIncrement, 4194304);
  EXPECT_EQ(c.javaStackSize, 16384);
  EXPECT_EQ(c.nativeStackSize, 131072);
  EXPECT_EQ(c.minNativeStack, 66560);
  EXPECT_EQ(c.initialThreads, 9);
  EXPECT_EQ(c.maxThreads, 511);
  EXPECT_EQ(c.timeSlice, 20000000);
  EXPECT_EQ(c.mainClass, nullptr);
  EXPECT_NE(c.parseArguments, nullptr);
  // Priority map "1..10=0/OTHER,sync=1/FIFO,11..38=23..77/FIFO".
  EXPECT_EQ(c.topPriority, 38);
  EXPECT_EQ(c.priorityTreeWidth, 32);
  ASSERT_NE(c.priorityMap, nullptr);
  // Priority 5 falls in the range 1..10, where every priority maps to native 0. Priority 38 is the
  // upper end of 11..38 and so gets the upper end of 23..77.
  EXPECT_EQ(c.priorityMap[5].nativePriority, 0);
  EXPECT_STREQ(c.priorityMap[5].policyName, "OTHER");
  EXPECT_EQ(c.priorityMap[38].nativePriority, 77);
  EXPECT_EQ(c.priorityMap[38].policy, 1);
  EXPECT_EQ(c.syncPriority.nativePriority, 1);
  EXPECT_EQ(c.syncPriority.policy, 1);
  // Tables.
  ASSERT_NE(c.idleWaitTable, nullptr);
  EXPECT_EQ(c.idleWaitTable[0].bound, 3);
  EXPECT_EQ(c.idleWaitTable[0].milliseconds, 5);
  // The last row's bound is the largest 32-bit value, so a search by bound ends in this row at the
  // latest.
  EXPECT_EQ(c.idleWaitTable[2].bound, 2147483647);
  EXPECT_EQ(c.idleWaitTable[2].nanoseconds, 100000);
  EXPECT_EQ(c.signatureCount, 29);
  // The codes are closed by a -1 placed after the last counted one, here at index 29, so the array
  // has one element more than signatureCount says.
  EXPECT_EQ(c.signatureCodes[c.signatureCount], -1);
  EXPECT_EQ(c.propertyCount, 8);
  EXPECT_EQ(c.environmentPropertyCount, 5);
  EXPECT_STREQ(c.propertyKeys[0], "awt.toolkit");
  EXPECT_STREQ(c.propertyValues[0], "sun.awt.X11.XToolkit");
  // The writer's compatibility block passes the check.
  kelvraConfig_checkCompatBlock(&c);
}

TEST(LauncherConfig, VerifyClassesFollowsTheEnvironment) {
  struct Case {
    const char* value;   // null: unset
    int32_t verify;
    const char* warning;
  };
  // An unknown word such as maybe keeps the default of 1 and is reported; accepted words and an
  // unset variable give no output.
  const Case cases[] = {
      {nullptr, 1, ""},
      {"off", 0, ""},
      {"false", 0, ""},
      {"on", 1, ""},
      {"maybe", 1,
       "** WARNING: boolean option QRM_VERIFY_CLASSES is none of true, on, yes, 1, false, off, no, "
       "0. Falling back to default (true).\n"},
  };
  for (const Case& c : cases) {
    if (c.value == nullptr) {
      unsetenv("QRM_VERIFY_CLASSES");
    } else {
      setenv("QRM_VERIFY_CLASSES", c.value, 1);
    }
    WrittenConfig written;
    EXPECT_EQ(written.config.verifyLoadedClasses, c.verify) << (c.value ? c.value : "unset");
    EXPECT_STREQ(written.config.verifyLoadedClassesVariable, "QRM_VERIFY_CLASSES");
    EXPECT_EQ(written.err, c.warning);
  }
  // The variable belongs to the whole process, so it is removed to keep the last case from
  // reaching later tests.
  unsetenv("QRM_VERIFY_CLASSES");
}

// ---- the compatibility check ------------------------------------------------------------------------

TEST(CompatBlockDeathTest, WrongStructureSizeHaltsNamingIt) {
  // Each row names one size field through a member pointer, a wrong value for it and the message
  // expected. The messages are regular expressions, hence the escaped parentheses.
  struct Case {
    int32_t ApplicationConfig::*field;
    int32_t value;
    const char* message;
  };
  const Case cases[] = {
      {&ApplicationConfig::jmpBufSize, 196,
       "INTERNAL ERROR: invalid size of longjump buffer \\(expected 200, got 196\\)!"},
      {&ApplicationConfig::platformThreadSize, 0,
       "INTERNAL ERROR: invalid size of thread structure \\(expected 216, got 0\\)!"},
      {&ApplicationConfig::mutexSize, 41,
       "INTERNAL ERROR: invalid size of semaphore structure \\(expected 40, got 41\\)!"},
      {&ApplicationConfig::condSize, 40,
       "INTERNAL ERROR: invalid size of signal structure \\(expected 48, got 40\\)!"},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh valid block, so the one changed field is the only possible
    // cause of the halt. The check runs in a child process, which leaves this one alive for the
    // next case.
    ApplicationConfig config{};
    kelvraConfig_writeCompatBlock(&config);
    config.*c.field = c.value;
    EXPECT_DEATH(kelvraConfig_checkCompatBlock(&config), c.message);
  }
}

TEST(CompatBlockDeathTest, FirstSizeMismatchIsTheOneReported) {
  ApplicationConfig config{};
  kelvraConfig_writeCompatBlock(&config);
  // Both sizes are wrong, and the thread size is the one reported although it is set second here:
  // the result depends on the order of the checks, not on the order of these writes.
  config.condSize = 1;
  config.platformThreadSize = 2;
  EXPECT_DEATH(kelvraConfig_checkCompatBlock(&config), "thread structure \\(expected 216, got 2\\)");
}

TEST(CompatBlockDeathTest, EveryComparedWordIsChecked) {
  for (int32_t i = 0; i < KELVRA_COMPAT_WORD_COUNT; i++) {
    ApplicationConfig config{};
    kelvraConfig_writeCompatBlock(&config);
    // Adding 1 guarantees a value that differs from the one the writer stored, whatever that was.
    config.compatWords[i] += 1;
    if (i == KELVRA_COMPAT_STAMP_FIRST || i == KELVRA_COMPAT_STAMP_FIRST + 1) {
      // For the two stamp words the check has to return normally. It is called directly, so a halt
      // here would end the whole test program.
      kelvraConfig_checkCompatBlock(&config);   // the version stamp is not compared
      continue;
    }
    EXPECT_DEATH(kelvraConfig_checkCompatBlock(&config),
                 "INTERNAL ERROR: Constants used by Builder are out of sync with VM library, "
                 "Builder and kelvra library are incompatible!  Check Builder and VM library "
                 "version and check file kelvravm_offsets_and_constants.conf.!")
        << "word " << i;
  }
}

}  // namespace
