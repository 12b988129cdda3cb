// The routines of the compiled-code interface: Java's results for the division of the minimum by
// -1, remainders, comparisons with NaN, sign flips, saturating conversions and shift counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kelvra_gc.h"
#include "kelvra_jit.h"

namespace {

TEST(JitRoutines, DivisionAndRemainderFollowJava) {
  EXPECT_EQ(kelvraJit_div32(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(kelvraJit_div64(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(kelvraJit_mod32(INT32_MIN, -1), 0);
  EXPECT_EQ(kelvraJit_mod64(INT64_MIN, -1), 0);
  EXPECT_EQ(kelvraJit_div32(-7, 2), -3);           // truncated toward zero
  EXPECT_EQ(kelvraJit_mod32(-7, 2), -1);           // the sign of the dividend
  EXPECT_EQ(kelvraJit_mod64(7, -2), 1);
  EXPECT_EQ(kelvraJit_div32(9, -1), -9);
  EXPECT_EQ(kelvraJit_mul64(INT64_MAX, 2), -2);    // modulo 2^64
  EXPECT_EQ(kelvraJit_modFloat(-5.5f, 2.0f), -1.5f);
  EXPECT_EQ(kelvraJit_modDouble(5.5, -2.0), 1.5);
}

TEST(JitRoutines, ComparisonsTreatNaNAsTheirInstructionSays) {
  const float fnan = std::numeric_limits<float>::quiet_NaN();
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int32_t got, expected;
  };
  const Case cases[] = {
      {kelvraJit_cmpFloatL(fnan, 1.0f), -1}, {kelvraJit_cmpFloatG(fnan, 1.0f), 1},
      {kelvraJit_cmpFloatL(1.0f, fnan), -1}, {kelvraJit_cmpFloatG(1.0f, fnan), 1},
      {kelvraJit_cmpDoubleL(dnan, dnan), -1}, {kelvraJit_cmpDoubleG(dnan, dnan), 1},
      {kelvraJit_cmpFloatL(2.0f, 1.0f), 1},  {kelvraJit_cmpDoubleG(-1.0, 1.0), -1},
      {kelvraJit_cmpDoubleL(0.0, -0.0), 0},  {kelvraJit_cmpLong(INT64_MIN, 0), -1},
      {kelvraJit_cmpLong(5, 5), 0},          {kelvraJit_isNanFloat(fnan), 1},
      {kelvraJit_isNanDouble(1.0), 0},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(JitRoutines, ConversionsSaturateAndShiftsMaskTheCount) {
  EXPECT_EQ(kelvraJit_floatToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(kelvraJit_doubleToInt(1e20), INT32_MAX);
  EXPECT_EQ(kelvraJit_doubleToInt(-1e20), INT32_MIN);
  EXPECT_EQ(kelvraJit_floatToLong(-1e30f), INT64_MIN);
  EXPECT_EQ(kelvraJit_doubleToLong(1e30), INT64_MAX);
  EXPECT_EQ(kelvraJit_doubleToInt(-2.9), -2);
  EXPECT_EQ(kelvraJit_shiftLongL(1, 65), 2);
  EXPECT_EQ(kelvraJit_shiftLongR(-16, 66), -4);
  EXPECT_EQ(kelvraJit_ushiftLongR(-1, 60), 15);
  const float negatedZero = kelvraJit_negFloat(0.0f);
  uint32_t bits;
  std::memcpy(&bits, &negatedZero, sizeof bits);
  EXPECT_EQ(bits, 0x80000000u);
  EXPECT_TRUE(std::isnan(kelvraJit_negDouble(std::numeric_limits<double>::quiet_NaN())));
}

TEST(JitRoutines, FloatingArithmeticAndConversionsRoundAsJava) {
  EXPECT_EQ(kelvraJit_divFloat(1.0f, 0.0f), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(kelvraJit_divDouble(0.0, 0.0)));
  EXPECT_EQ(kelvraJit_addDouble(0.1, 0.2), 0.1 + 0.2);
  EXPECT_EQ(kelvraJit_mulFloat(3.0f, -0.5f), -1.5f);
  EXPECT_EQ(kelvraJit_subDouble(1e308, -1e308), std::numeric_limits<double>::infinity());
  EXPECT_EQ(kelvraJit_longToFloat(INT64_MAX), 9.223372e18f);        // rounds to nearest
  EXPECT_EQ(kelvraJit_intToFloat(16777217), 16777216.0f);
  EXPECT_EQ(kelvraJit_longToDouble((int64_t(1) << 53) + 1), 9007199254740992.0);
  EXPECT_EQ(kelvraJit_doubleToFloat(1e40), std::numeric_limits<float>::infinity());
  EXPECT_EQ(kelvraJit_floatToDouble(0.1f), double(0.1f));
}

TEST(JitRoutines, StubMarksAreSetByTheirRoutines) {
  kelvraJit_jniStubUsed = 0;
  kelvraJit_jniReverseStubUsed = 0;
  kelvraJit_setJNIStubUsed();
  EXPECT_EQ(kelvraJit_jniStubUsed, 1);
  EXPECT_EQ(kelvraJit_jniReverseStubUsed, 0);
  kelvraJit_setJNIReverseStubUsed();
  EXPECT_EQ(kelvraJit_jniReverseStubUsed, 1);
}

// The heap check of a reference: a block of the part of the chunk in use passes, one before the
// chunk, at the end of what is in use or of no chunk at all gets the complaint.
TEST(JitRoutines, InvalidReferencesAreThoseOutsideTheChunkInUse) {
  alignas(32) static HeapBlock blocks[16];
  HeapChunk chunk{};
  chunk.firstBlock = &blocks[4];
  chunk.usedBlocks = 8;
  GcRecord gc{};
  gc.chunk = &chunk;
  const ObjectRef first = kelvraGC_refOf(&blocks[4]);
  struct Case {
    ObjectRef ref;
    bool valid;
  };
  const Case cases[] = {{first, true}, {first + 7, true}, {first + 3, true}, {first - 1, false},
                        {first + 8, false}, {0, false}, {0xffffffffu, false}};
  for (const Case& c : cases) {
    const char* complaint = kelvraJit_isInvalidReference(&gc, c.ref);
    if (c.valid) {
      EXPECT_EQ(complaint, nullptr) << "ref " << c.ref - first;
    } else {
      ASSERT_NE(complaint, nullptr) << "ref " << c.ref - first;
      EXPECT_STREQ(complaint, "does not point into chunk");
    }
  }
  EXPECT_STREQ(kelvraJit_isInvalidReference(nullptr, first), "does not point into chunk");
  gc.chunk = nullptr;
  EXPECT_STREQ(kelvraJit_isInvalidReference(&gc, first), "does not point into chunk");
}

}  // namespace
