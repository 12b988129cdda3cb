#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>

#include "kelvra_misc.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

int64_t rawMillis(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A VM record with only the clock ids set, and a thread of it that is in the VM.
struct ClockFixture : ::testing::Test {
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  ThreadContext ctx{};

  void SetUp() override {
    vm->wallClock = CLOCK_REALTIME;
    vm->relativeClock = CLOCK_MONOTONIC;
    ctx.vm = vm;
    ctx.state = THREAD_IN_VM;
  }
  void TearDown() override { free(vm); }
};

}  // namespace

TEST_F(ClockFixture, EveryReaderReadsItsClock) {
  // Each reading lies between two direct readings of the clock it names.
  struct Reader { clockid_t clock; int64_t (*read)(ClockFixture*); };
  const Reader readers[] = {
      {CLOCK_REALTIME, [](ClockFixture* f) { return kelvraMisc_currentTimeMillisBasic(f->vm); }},
      {CLOCK_REALTIME, [](ClockFixture* f) { return kelvraMisc_currentTimeMillis(&f->ctx); }},
      {CLOCK_REALTIME,
       [](ClockFixture* f) { return kelvraMisc_currentTimeMillisOutsideVM(&f->ctx); }},
      {CLOCK_MONOTONIC, [](ClockFixture* f) { return kelvraMisc_relativeTimeMillis(f->vm); }},
      {CLOCK_MONOTONIC,
       [](ClockFixture* f) { return kelvraMisc_relativeTimeMillisOutsideVM(&f->ctx); }},
  };
  for (const Reader& r : readers) {
    int64_t before = rawMillis(r.clock);
    int64_t reading = r.read(this);
    int64_t after = rawMillis(r.clock);
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
    EXPECT_EQ(ctx.state, THREAD_IN_VM);   // the OutsideVM readers came back into the VM
  }
}

TEST_F(ClockFixture, RelativeClockFollowsTheConfiguration) {
  // With the relative clock set to the wall clock, both readers agree with the real-time clock.
  vm->relativeClock = CLOCK_REALTIME;
  int64_t before = rawMillis(CLOCK_REALTIME);
  int64_t relative = kelvraMisc_relativeTimeMillisOutsideVM(&ctx);
  int64_t after = rawMillis(CLOCK_REALTIME);
  EXPECT_LE(before, relative);
  EXPECT_LE(relative, after);
}

TEST_F(ClockFixture, MonotonicRelativeClockNeverGoesBack) {
  int64_t last = kelvraMisc_relativeTimeMillisOutsideVM(&ctx);
  for (int i = 0; i < 10000; ++i) {
    int64_t now = kelvraMisc_relativeTimeMillisOutsideVM(&ctx);
    ASSERT_GE(now, last);
    last = now;
  }
}

TEST(Clocks, UnreadableClockGivesZero) {
  EXPECT_EQ(kelvraMisc_clockMillis(-12345), 0);
}

TEST(VmState, LeaveAndEnterSwapTheStateWord) {
  ThreadContext ctx{};
  ctx.state = THREAD_IN_VM;
  kelvraMisc_leaveVM(&ctx);
  EXPECT_EQ(ctx.state, THREAD_OUTSIDE_VM);
  kelvraMisc_enterVM(&ctx);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
}
