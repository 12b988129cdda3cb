/*
 * Checks how environment variables are read: as raw strings, then as paths, integers, booleans and
 * memory sizes, with the size grammar also tested by itself. Each fixture test sets one variable
 * with setenv, passes its name to a reader and compares the result, often together with the
 * captured warning or the tracked size of the returned memory. Tracking starts before each of
 * these tests and ends after it, so allocations have to be made in between. The grammar test
 * passes its text directly and needs neither the variable nor the tracker.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvra_envvars.h"
#include "kelvra_parseargs.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

namespace {

constexpr const char* VAR = "KELVRA_TEST_VARIABLE";

// Only the address is passed on, as an integer key, so a test can still ask about a pointer it has
// just released and expect 0.
int64_t trackedSize(const void* p) {
  return kelvraResources_getData(reinterpret_cast<intptr_t>(p), RESOURCE_MEMORY);
}

class EnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests begin by expecting the unset result, which a value inherited from the calling
    // process would spoil.
    unsetenv(VAR);
    kelvraResources_init();
  }
  void TearDown() override {
    unsetenv(VAR);
    kelvraResources_done();
  }
  // Runs f with standard error captured and returns what it printed.
  template <typename F>
  std::string stderrOf(F f) {
    // GoogleTest allows one capture of standard error at a time, so f must not call stderrOf
    // itself.
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }
};

}  // namespace

TEST_F(EnvTest, CallerBufferHoldsValuesOfSizeMinusOne) {
  char buffer[4];
  EXPECT_EQ(kelvra_getEnvironmentVariableBasic(VAR, buffer, sizeof buffer), nullptr);

  // Three characters and the terminator fill the 4 bytes exactly, so the value lands in the
  // caller's buffer and nothing is allocated.
  setenv(VAR, "abc", 1);
  char* v = kelvra_getEnvironmentVariableBasic(VAR, buffer, sizeof buffer);
  EXPECT_EQ(v, buffer);
  EXPECT_STREQ(v, "abc");
  kelvra_freeEnvironmentVariableBasic(v, buffer);   // nothing to release
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_MEMORY), 0);

  // One character more needs 5 bytes, so the reader returns an allocation instead of cutting the
  // value short.
  setenv(VAR, "abcd", 1);
  v = kelvra_getEnvironmentVariableBasic(VAR, buffer, sizeof buffer);
  ASSERT_NE(v, nullptr);
  EXPECT_NE(v, buffer);
  EXPECT_STREQ(v, "abcd");
  EXPECT_EQ(trackedSize(v), 5);   // exactly the value's size
  // The release takes the buffer as well as the value: equal pointers mean there is nothing to
  // free, different ones an allocation to give back.
  kelvra_freeEnvironmentVariableBasic(v, buffer);
  EXPECT_EQ(trackedSize(v), 0);
}

TEST_F(EnvTest, WithoutBufferTheValueIsAnExactSizeAllocation) {
  std::string big(5000, 'v');
  setenv(VAR, big.c_str(), 1);
  char* v = kelvra_getEnvironmentVariableBasic(VAR, nullptr, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(std::string(v), big);
  EXPECT_EQ(trackedSize(v), 5001);
  kelvra_freeEnvironmentVariableBasic(v, nullptr);

  setenv(VAR, "x", 1);
  v = kelvra_getEnvironmentVariableBasic(VAR, nullptr, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v, "x");
  EXPECT_EQ(trackedSize(v), 2);   // never the probe
  kelvra_freeEnvironmentVariableBasic(v, nullptr);

  unsetenv(VAR);
  EXPECT_EQ(kelvra_getEnvironmentVariableBasic(VAR, nullptr, 0), nullptr);
}

TEST_F(EnvTest, InVmVariantKeepsTheThreadInTheVm) {
  ThreadContext ctx{};
  ctx.state = THREAD_IN_VM;
  setenv(VAR, "in the vm", 1);
  char buffer[4];
  // The value takes 10 bytes with its terminator, too many for the buffer, so this covers the
  // allocating path; the thread state is checked after the read and again after the release.
  char* v = kelvra_getEnvironmentVariableInVM(&ctx, VAR, buffer, sizeof buffer);
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v, "in the vm");
  EXPECT_EQ(trackedSize(v), 10);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
  kelvra_freeEnvironmentVariableInVM(&ctx, v, buffer);
  EXPECT_EQ(trackedSize(v), 0);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
}

TEST_F(EnvTest, PathReader) {
  const char* def = "/default";
  // The default comes back as the same pointer, not a copy, so a caller must not free it. A value
  // that was set is an allocation the caller releases, here 8 characters plus the terminator.
  EXPECT_EQ(kelvraParseArgs_getEnvPath(VAR, def), def);
  setenv(VAR, "/opt/app", 1);
  const char* p = kelvraParseArgs_getEnvPath(VAR, def);
  EXPECT_STREQ(p, "/opt/app");
  EXPECT_EQ(trackedSize(p), 9);
  kelvraResources_freeBasic(const_cast<char*>(p));
}

TEST_F(EnvTest, IntegerReader) {
  EXPECT_EQ(kelvraParseArgs_getEnvInteger(VAR, 77), 77);
  struct Case { const char* value; int32_t result; bool warns; };
  // A 0x prefix selects hexadecimal and a leading 0 octal. Blanks are accepted before the number
  // but not after it, and 4294967297 is 2^32 + 1, which leaves 1. Unreadable text gives 0, not the
  // default of 77, which is kept for an unset variable.
  const Case cases[] = {
      {"0x10", 16, false}, {"010", 8, false},   {" -5", -5, false},
      {"4294967297", 1, false},                 // low 32 bits
      {"12abc", 0, true},  {"", 0, true},       {"7 ", 0, true},
  };
  for (const Case& c : cases) {
    setenv(VAR, c.value, 1);
    int32_t r = 0;
    std::string err = stderrOf([&] { r = kelvraParseArgs_getEnvInteger(VAR, 77); });
    EXPECT_EQ(r, c.result) << c.value;
    EXPECT_EQ(err, c.warns ? std::string("** WARNING : Environment variable ") + VAR +
                                 " does not contain integer, but '" + c.value + "'. Using 0.\n"
                           : "")
        << c.value;
  }
}

TEST_F(EnvTest, BooleanReader) {
  // An unset variable returns the default unchanged, without reducing it to 0 or 1.
  EXPECT_EQ(kelvraParseArgs_getEnvBoolean(VAR, 5), 5);
  struct Case { const char* value; int32_t result; };
  const Case accepted[] = {{"true", 1}, {"on", 1}, {"yes", 1}, {"1", 1},
                           {"false", 0}, {"off", 0}, {"no", 0}, {"0", 0}};
  for (const Case& c : accepted) {
    setenv(VAR, c.value, 1);
    int32_t r = -1;
    // The default of 7 is neither 0 nor 1, so falling back to it could not pass for an accepted
    // word.
    EXPECT_EQ(stderrOf([&] { r = kelvraParseArgs_getEnvBoolean(VAR, 7); }), "");
    EXPECT_EQ(r, c.result) << c.value;
  }
  // Matching is case-sensitive and takes whole words; both defaults are tried because the fallback
  // appears in the result and in the warning.
  for (const char* value : {"YES", "True", "y", ""}) {
    setenv(VAR, value, 1);
    for (int32_t def : {0, 1}) {
      int32_t r = -1;
      std::string err = stderrOf([&] { r = kelvraParseArgs_getEnvBoolean(VAR, def); });
      EXPECT_EQ(r, def) << value;
      EXPECT_EQ(err, std::string("** WARNING: boolean option ") + VAR +
                         " is none of true, on, yes, 1, false, off, no, 0. Falling back to "
                         "default (" + (def ? "true" : "false") + ").\n");
    }
  }
}

TEST_F(EnvTest, MemoryReaders) {
  EXPECT_EQ(kelvraParseArgs_getEnvMemory(VAR, -2), -2);
  EXPECT_EQ(kelvraParseArgs_getEnvMemory32(VAR, 9), 9);
  setenv(VAR, "64M", 1);
  EXPECT_EQ(kelvraParseArgs_getEnvMemory(VAR, 0), 67108864);
  // 4G is 4294967296, beyond 32 bits, so the 32-bit reader clamps to the nearest limit instead of
  // keeping the low bits as the integer reader does.
  setenv(VAR, "4G", 1);
  EXPECT_EQ(kelvraParseArgs_getEnvMemory32(VAR, 0), 2147483647);
  setenv(VAR, "-4G", 1);
  EXPECT_EQ(kelvraParseArgs_getEnvMemory32(VAR, 0), INT32_MIN);
  setenv(VAR, "lots", 1);
  int64_t r = 0;
  std::string err = stderrOf([&] { r = kelvraParseArgs_getEnvMemory(VAR, 1234); });
  EXPECT_EQ(r, 1234);   // the default, not -1
  EXPECT_EQ(err, std::string("** WARNING: the value 'lots' of the environment variable '") + VAR +
                     "' cannot be parsed. The value is ignored.\n");
}

TEST(ParseSize, Grammar) {
  struct Case { const char* text; int64_t value; int32_t error; };
  // With an error the value is -1 if no number could be read, but the leading number if only the
  // tail is wrong: "12x" gives 12 and "1.5G" gives 1. Callers must therefore test the error, not
  // the value. Results out of range saturate without an error: 8E is 2^63, one more than
  // INT64_MAX.
  const Case cases[] = {
      {"0", 0, 0},
      {"64M", 67108864, 0},
      {"64mb", 67108864, 0},
      {"1kB", 1024, 0},
      {"2b", 2, 0},
      {"3G", 3221225472LL, 0},
      {"1t", 1099511627776LL, 0},
      {"1P", 1125899906842624LL, 0},
      {"-1K", -1024, 0},
      {"7E", 8070450532247928832LL, 0},
      {"8E", INT64_MAX, 0},
      {"-8E", INT64_MIN, 0},
      {"-9E", INT64_MIN, 0},
      {"99999999999999999999", INT64_MAX, 0},
      {"123456789012345678901234567890", INT64_MAX, 0},   // 30 characters
      {"-12345678901234567890123456789", INT64_MIN, 0},   // 30 with the sign
      {"1234567890123456789012345678901", -1, 1},         // 31
      {"K", -1, 1},
      {"+5", -1, 1},
      {"", -1, 1},
      {"-", -1, 1},
      {" 5", -1, 1},
      {"1.5G", 1, 1},
      {"1KBB", 1, 1},
      {"12x", 12, 1},
      {"5 ", 5, 1},
  };
  for (const Case& c : cases) {
    int32_t error = 0;
    EXPECT_EQ(kelvraParseArgs_parseSize(c.text, &error), c.value) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // The parser only ever raises the flag, so a caller must zero it before each call whose outcome
  // it wants to know.
  int32_t error = 1;   // never cleared
  EXPECT_EQ(kelvraParseArgs_parseSize("1K", &error), 1024);
  EXPECT_EQ(error, 1);
}
