// Pacing arithmetic on a GcRecord of its own, with a phase function that counts the units it is
// asked for. No heap is needed: pacing touches only the record and calls the phase function.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "kelvra_gc.h"
#include "kelvra_threads.h"

namespace {

int32_t unitsAsked = 0;
int32_t phaseCalls = 0;
int32_t phaseResult = 0;   // what the fake phase function returns (0 or less)
int32_t growthCalls = 0;

int32_t countingPhase(ThreadContext*, int32_t units) {
  unitsAsked += units;
  phaseCalls += 1;
  return phaseResult;
}

// A phase function that completes a cycle per call, so that a full collection ends.
int32_t cyclingPhase(ThreadContext* ctx, int32_t units) {
  ctx->gcRecord->completedFlips += 1;
  phaseCalls += 1;
  return 0;
}

void countingGrowth(ThreadContext*) { growthCalls += 1; }

struct PacingTest : ::testing::Test {
  GcRecord gc{};
  ThreadContext* ctx = nullptr;

  void SetUp() override {
    gc = GcRecord{};
    ctx = static_cast<ThreadContext*>(std::calloc(1, sizeof(ThreadContext)));
    ctx->gcRecord = &gc;
    ctx->reservedMemoryEligible = 1;
    gc.phase = GC_PHASE_MARK;
    gc.phaseFunction = countingPhase;
    gc.markFunction = countingPhase;
    gc.heapGrowthCallback = countingGrowth;
    gc.pacingFunction = kelvraGC_paceDynamic;
    gc.threshold = 0x7FFFFFFF;
    gc.reservationTarget = -1;
    gc.minimumReserved = 0x7FFFFFFF;
    unitsAsked = phaseCalls = phaseResult = growthCalls = 0;
  }
  void TearDown() override { std::free(ctx); }

  void setHeap(int32_t total, int32_t free) {
    gc.totalBlocks = total;
    gc.freeBlocks = free;
    gc.totalDiv9 = total / 9;
    gc.totalDiv384 = total / 384;
  }
};

TEST_F(PacingTest, PlentifulFreeMemoryDoesNoWork) {
  setHeap(8000, 8000);   // Wc = 16000, F >= Wc / 4
  kelvraGC_paceDynamic(ctx, 5);
  EXPECT_EQ(gc.workPerBlock, 0);
  EXPECT_EQ(unitsAsked, 0);
  EXPECT_EQ(gc.freeBlocks, 7995);
  EXPECT_EQ(gc.threshold, 4000);
  EXPECT_EQ(gc.upperBound, 8000);
}

TEST_F(PacingTest, RateAtAnEighthOfTheCycleWork) {
  setHeap(8000, 2001);   // Wc = 16000; after the block is taken F = 2000 = Wc / 8
  kelvraGC_paceDynamic(ctx, 1);
  EXPECT_EQ(gc.freeBlocks, 2000);
  EXPECT_EQ(gc.workPerBlock, 128);
  EXPECT_EQ(gc.threshold, 2000);
  EXPECT_EQ(gc.lowerBound, 2000);
  EXPECT_EQ(gc.upperBound, 16 * 16000 / 127);
  EXPECT_EQ(unitsAsked, 8);   // 128 sixteenths for the one block
  EXPECT_EQ(gc.carry, 0);
}

TEST_F(PacingTest, CarryKeepsFractionsAndCreditsExtraWork) {
  struct Case { int32_t blocks, work, carry, result, units, carryAfter; };
  const Case cases[] = {
      {3, 24, 0, 0, 5, 8},      // x = 72, u = 87 / 16 = 5, P = 80 - 72
      {3, 24, 0, -3, 5, 56},    // the phase function did 3 units more: P grows by 48
      {1, 24, 8, 0, 1, 0},      // x = 16 - 0: one unit, no carry left
      {1, 8, 20, 0, 0, 12},     // the carry pays for the block without any work
  };
  for (const Case& c : cases) {
    TearDown();   // a fresh record and context per case
    SetUp();
    setHeap(100000, 90000);
    gc.workPerBlock = c.work;
    gc.carry = c.carry;
    gc.threshold = 0;   // F > T: the blocks are paid at the current rate
    phaseResult = c.result;
    kelvraGC_paceDynamic(ctx, c.blocks);
    EXPECT_EQ(unitsAsked, c.units) << c.blocks << " blocks at " << c.work;
    EXPECT_EQ(gc.carry, c.carryAfter) << c.blocks << " blocks at " << c.work;
  }
}

TEST_F(PacingTest, ThresholdResetReusesAValidRate) {
  setHeap(8000, 2001);
  kelvraGC_paceDynamic(ctx, 1);
  const int32_t w = gc.workPerBlock;
  gc.freeBlocks += 10;          // a sweep freed blocks: the rate is re-examined
  gc.threshold = 0x7FFFFFFF;
  kelvraGC_paceDynamic(ctx, 1);
  EXPECT_EQ(gc.workPerBlock, w);
  EXPECT_EQ(gc.threshold, gc.lowerBound);
}

TEST_F(PacingTest, EmergencyRateAfterFailedGrowth) {
  setHeap(38400, 51);   // total/384 = 100, F after the block = 50
  kelvraGC_paceDynamic(ctx, 1);
  EXPECT_EQ(growthCalls, 1);
  EXPECT_EQ(gc.workPerBlock, 0x3000);
  EXPECT_EQ(gc.threshold, 0x7FFFFFFF);
  EXPECT_EQ(gc.upperBound, 0);
  EXPECT_EQ(unitsAsked, 768);
}

TEST_F(PacingTest, EmergencyRateRunsAFullCollectionWhenOutOfMemoryWasCaught) {
  setHeap(38400, 51);
  gc.phaseFunction = cyclingPhase;
  ctx->outOfMemoryCaught = 1;
  const int32_t before = gc.completedFlips;
  kelvraGC_paceDynamic(ctx, 1);
  EXPECT_EQ(ctx->outOfMemoryCaught, 0);
  EXPECT_GE(gc.completedFlips - before, 2);
}

TEST_F(PacingTest, EligibleThreadDrawsFromTheReserveThenPaysDynamically) {
  setHeap(8000, 8000);
  gc.pacingFunction = kelvraGC_paceReserved;
  gc.reservedBlocks = 3;
  gc.reservationTarget = 100;
  kelvraGC_paceReserved(ctx, 5);
  EXPECT_EQ(gc.reservedBlocks, 0);
  EXPECT_EQ(gc.pacingFunction, kelvraGC_paceDynamic);
  EXPECT_EQ(gc.freeBlocks, 7998);   // only the 2 blocks beyond the reserve were paid

  gc.pacingFunction = kelvraGC_paceReserved;
  gc.reservedBlocks = 10;
  kelvraGC_paceReserved(ctx, 4);
  EXPECT_EQ(gc.reservedBlocks, 6);
  EXPECT_EQ(gc.minimumReserved, 0);   // it followed the reserve down to 0 before
  EXPECT_EQ(gc.freeBlocks, 7998);

  ctx->reservedMemoryEligible = 0;
  kelvraGC_paceReserved(ctx, 4);
  EXPECT_EQ(gc.reservedBlocks, 6);
  EXPECT_EQ(gc.freeBlocks, 7994);
}

TEST_F(PacingTest, ReservationFillsTheReserveAndInstallsReservedPacing) {
  setHeap(8000, 8000);
  gc.reservationTarget = 40;
  gc.reservedBlocks = 0;
  kelvraGC_reserveMemory(ctx, 0);
  EXPECT_EQ(gc.reservedBlocks, 40);
  EXPECT_EQ(gc.freeBlocks, 7960);
  EXPECT_EQ(gc.pacingFunction, kelvraGC_paceReserved);
}

TEST_F(PacingTest, EligibilityFollowsPriorityAndLeastEligible) {
  gc.reservationPriority = 20;
  struct Case { int32_t base, least, eligible; };
  const Case cases[] = {{19, 0, 0}, {20, 0, 1}, {30, 0, 1}, {30, 1, 0}};
  for (const Case& c : cases) {
    ctx->basePriority = c.base;
    ctx->leastEligible = c.least;
    kelvraGC_updateReservedMemoryAccess(ctx);
    EXPECT_EQ(ctx->reservedMemoryEligible, c.eligible) << c.base << "/" << c.least;
  }
}

TEST_F(PacingTest, FixedAndAnalysisRates) {
  setHeap(8000, 5000);
  gc.mode = 2 * 3;
  kelvraGC_paceFixed(ctx, 2);
  EXPECT_EQ(unitsAsked, 12);
  EXPECT_EQ(gc.freeBlocks, 4998);

  unitsAsked = 0;
  gc.constantWork = 100;
  gc.minimumFree = 0x7FFFFFFF;
  kelvraGC_paceAnalysis(ctx, 1);
  EXPECT_EQ(unitsAsked, 8);
  EXPECT_EQ(gc.minimumFree, 4997);
}

TEST_F(PacingTest, ExhaustionPacingCollectsOnlyWhenFreeBlocksRunOut) {
  setHeap(8000, 10);
  gc.mode = GC_MODE_ON_EXHAUSTION;
  gc.phase = GC_PHASE_STOPPED;
  gc.phaseFunction = countingPhase;   // returns 0: the cycle ends at once
  kelvraGC_paceOnExhaustion(ctx, 5);
  EXPECT_EQ(phaseCalls, 0);
  kelvraGC_paceOnExhaustion(ctx, 5);
  EXPECT_EQ(phaseCalls, 1);
  EXPECT_EQ(growthCalls, 1);   // still at most a quarter free after the collection
}

}  // namespace
