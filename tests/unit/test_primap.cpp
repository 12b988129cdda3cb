/*
 * Tests the parser that turns a priority map string such as 0..38=1..39/FIFO,sync=50/FIFO into a
 * table from Java priority to native priority and scheduling policy. Apart from one test that goes
 * through ApplicationConfig, the cases use a fixture helper that points a PriorityMapTarget at the
 * fields of a local result and captures stderr around the parse, so that values and message text
 * can be checked together. The fixture starts resource tracking before each test and ends it
 * afterwards, which the table depends on as tracked memory.
 */
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "kelvra_config.h"
#include "kelvra_parseargs.h"
#include "kelvra_resources.h"

namespace {

// Entries may come in any order: sync stands between two ranges here. Java priority 0 is left
// undefined, and the test below expects it to take the entry of priority 1.
constexpr const char* SHIPPED = "1..10=0/OTHER,sync=1/FIFO,11..38=23..77/FIFO";
constexpr int32_t SLICE = 20000000;

// The configuration fields of one parse, with the messages it printed.
struct Parsed {
  int32_t error = 0;
  // The -1 defaults differ from every top and width the tests expect, so a field that was not
  // written cannot pass for a result.
  int32_t top = -1;
  int32_t width = -1;
  PriorityMapEntry* map = nullptr;
  PriorityMapEntry sync{};
  std::string messages;
};

class PriMapTest : public ::testing::Test {
 protected:
  void SetUp() override { kelvraResources_init(); }
  void TearDown() override { kelvraResources_done(); }

  Parsed parse(const char* text, int32_t timeSlice = SLICE, const char* defaultPolicy = "OTHER") {
    Parsed r;
    // The target holds pointers into r, so r must exist first and stay in place until the parse
    // has finished.
    PriorityMapTarget target{&r.error, &r.top, &r.width, &r.map, &r.sync, defaultPolicy,
                             timeSlice};
    // gtest allows one stderr capture at a time, so this one has to be ended before another parse
    // starts.
    testing::internal::CaptureStderr();
    kelvraParseArgs_parsePriMap(&target, text);
    r.messages = testing::internal::GetCapturedStderr();
    return r;
  }
};

// javaPriority only labels a failure and is not compared; -1 serves as the label where an entry
// has no Java priority. The policy name is compared as text, not as a pointer.
void expectEntry(const PriorityMapEntry& e, int32_t nativePriority, const char* policyName,
                 int32_t policy, int32_t javaPriority) {
  EXPECT_EQ(e.nativePriority, nativePriority) << "Java priority " << javaPriority;
  EXPECT_STREQ(e.policyName, policyName) << "Java priority " << javaPriority;
  EXPECT_EQ(e.policy, policy) << "Java priority " << javaPriority;
}

}  // namespace

TEST_F(PriMapTest, ShippedMapThroughTheConfiguration) {
  ApplicationConfig config{};
  config.defaultPolicy = "OTHER";
  config.timeSlice = SLICE;
  testing::internal::CaptureStderr();
  kelvraParseArgs_getPriMap(&config, SHIPPED);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(config.error, 0);
  EXPECT_EQ(config.topPriority, 38);
  EXPECT_EQ(config.priorityTreeWidth, 32);
  // A fatal assertion, because the loops below would otherwise index a null table.
  ASSERT_NE(config.priorityMap, nullptr);
  for (int32_t j = 0; j <= 10; ++j) expectEntry(config.priorityMap[j], 0, "OTHER", SCHED_OTHER, j);
  for (int32_t j = 11; j <= 38; ++j) {
    // The range 11..38 onto 23..77 has 27 steps over a distance of 54, so each step adds exactly
    // 2: 11 gives 23, 12 gives 25 and 38 gives 77.
    expectEntry(config.priorityMap[j], 2 * j + 1, "FIFO", SCHED_FIFO, j);
  }
  expectEntry(config.syncPriority, 1, "FIFO", SCHED_FIFO, -1);
  // The table is tracked memory of its exact size.
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(config.priorityMap),
                                    RESOURCE_MEMORY),
            39 * static_cast<int64_t>(sizeof(PriorityMapEntry)));
}

TEST_F(PriMapTest, ErrorsAndTheirMessages) {
  const std::string E = "** ERROR kelvravm: ";
  struct Case { const char* text; int32_t timeSlice; const char* defaultPolicy; std::string message; };
  // Both size rows define 38 entries and are refused, while 39 entries pass elsewhere, as 1..39 or
  // as 1..38 plus sync. A nonzero time slice adds the sync thread to the wording. A single
  // priority cannot take a native range, and sync is then reported as Java priority 0. The
  // monotonic row climbs to 21 at Java priority 20 and then drops to 5.
  const Case cases[] = {
      {"", SLICE, "OTHER", E + "primap string must be set.\n"},
      {"1..38=1..38/FIFO", SLICE, "OTHER",
       E + "priority map must define at least 38 Java priorities and a sync thread priority.\n"},
      {"0..37=1..38/FIFO", 0, "OTHER", E + "priority map must define at least 38 Java priorities.\n"},
      {"0..38=1..39/FIFO,5=3/FIFO,sync=50/FIFO", SLICE, "OTHER",
       E + "priority map maps priorities multiple times\n"},
      {"sync=50/FIFO,0..38=1..39/FIFO,sync=51/FIFO", SLICE, "OTHER",
       E + "priority map maps priorities multiple times\n"},
      {"10..1=1..10/FIFO", SLICE, "OTHER",
       E + "priority range (10..1) must be increasing (from < to)\n"},
      {"1.5=3/FIFO", SLICE, "OTHER",
       E + "Invalid priority range '1.5'. Must be of form <from>..<to>\n"},
      {"0..38=1.39/FIFO", SLICE, "OTHER",
       E + "Invalid priority range '1.39'. Must be of form <from>..<to>\n"},
      {"200=1/FIFO", SLICE, "OTHER", E + "Java priority 200 is out of range (0..127)\n"},
      {"0..128=1/FIFO", SLICE, "OTHER", E + "Java priority 128 is out of range (0..127)\n"},
      {"sync=1..5/FIFO", SLICE, "OTHER",
       E + "Java priority 0 cannot be mapped to system priority range 1..5\n"},
      {"5=1..3/FIFO", SLICE, "OTHER",
       E + "Java priority 5 cannot be mapped to system priority range 1..3\n"},
      {"0..10=1..11/FIFO,12..39=13..40/FIFO,sync=50/FIFO", SLICE, "OTHER",
       E + "priority mapping '0..10=1..11/FIFO,12..39=13..40/FIFO,sync=50/FIFO' does not define "
           "a native priority for Java priority 11\n"},
      {"0..20=1..21/FIFO,21..38=5/FIFO,sync=50/FIFO", SLICE, "OTHER",
       E + "priority map is not monotonic\n"},
      {"0..38=1..39/BATCH,sync=50/FIFO", SLICE, "OTHER",
       "** ERROR: Scheduling policy for string BATCH not found\n" + E +
           "cannot convert scheduling policy string BATCH to a native value for Java priority "
           "0\n"},
      {"0..38=1,sync=50/FIFO", SLICE, "",
       E + "System priority specified in priority map must have a specified scheduling policy."},
  };
  for (const Case& c : cases) {
    Parsed r = parse(c.text, c.timeSlice, c.defaultPolicy);
    EXPECT_EQ(r.error, 1) << c.text;
    // Only the start is compared, so further messages after the first one do not fail the case.
    EXPECT_TRUE(r.messages.starts_with(c.message)) << c.text << "\n got: " << r.messages;
    if (r.map != nullptr) kelvraResources_freeBasic(r.map);   // allocated even after errors
  }
}

TEST_F(PriMapTest, MissingSyncEntryTakesTheHighestJavaPriority) {
  Parsed r = parse("1..39=1..39/FIFO");
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.messages, "** WARNING kelvravm: priority mapping '1..39=1..39/FIFO' does not define a "
                        "native priority for sync thread.  Using highest Java priority instead.\n");
  // The top stays 38 although the string runs to 39. Priority 39 still matters, because the sync
  // entry below takes its native value 39 from it.
  EXPECT_EQ(r.top, 38);
  EXPECT_EQ(r.width, 32);
  expectEntry(r.sync, 39, "FIFO", SCHED_FIFO, 39);
  expectEntry(r.map[0], 1, "FIFO", SCHED_FIFO, 0);   // undefined 0 copies 1
  expectEntry(r.map[38], 38, "FIFO", SCHED_FIFO, 38);
}

TEST_F(PriMapTest, RangesInterpolateRoundingToTheNearest) {
  // 0..38 onto 1..99 rising: lo + (n/2 + (j - a) * m) / n with n = 38, m = 98.
  Parsed r = parse("0..38=1..99/RR,sync=99/FIFO");
  ASSERT_EQ(r.error, 0) << r.messages;
  // For j = 1 the quotient is (19 + 98) / 38 = 3, giving 4; for j = 19 it is 1881 / 38 = 49,
  // giving 50. Without the n/2 term the division would truncate, and j = 1 would give 3.
  const int32_t expected[][2] = {{0, 1}, {1, 4}, {2, 6}, {19, 50}, {37, 96}, {38, 99}};
  for (const auto& e : expected) expectEntry(r.map[e[0]], e[1], "RR", SCHED_RR, e[0]);

  // Falling ranges are monotonic too, and the rounding is mirrored.
  r = parse("0..38=99..1/FIFO,sync=99/FIFO");
  ASSERT_EQ(r.error, 0) << r.messages;
  // The same rounded distance is taken off 99: j = 1 gives 99 - 3 = 96. Putting m = -98 into the
  // rising formula would give 97 instead, since C++ division truncates toward zero.
  const int32_t falling[][2] = {{0, 99}, {1, 96}, {19, 50}, {38, 1}};
  for (const auto& e : falling) expectEntry(r.map[e[0]], e[1], "FIFO", SCHED_FIFO, e[0]);
}

TEST_F(PriMapTest, DefaultPolicySeparatorsAndSmallMaps) {
  // No policy names: the default applies; white space separates entries as a comma does.
  Parsed r = parse("0..20=1..21 21..38=22..39\tsync=50", SLICE, "FIFO");
  ASSERT_EQ(r.error, 0) << r.messages;
  // Priority 21 opens the second range, so its value 22 shows that the space ended the first
  // entry.
  expectEntry(r.map[21], 22, "FIFO", SCHED_FIFO, 21);
  expectEntry(r.sync, 50, "FIFO", SCHED_FIFO, -1);
  // A second '=' in the right part ends the OS range and starts the policy.
  r = parse("0..38=5=OTHER,sync=1=FIFO");
  ASSERT_EQ(r.error, 0) << r.messages;
  // All 39 Java priorities share native priority 5 here; a flat map still counts as monotonic.
  expectEntry(r.map[7], 5, "OTHER", SCHED_OTHER, 7);
  expectEntry(r.sync, 1, "FIFO", SCHED_FIFO, -1);
}
