// The math helpers: exact bit patterns of the special values, and int64ToString over the edges of
// the 64-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kelvra_math.h"

namespace {

template <typename Bits, typename T>
Bits bitsOf(T value) {
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(Math, SpecialValuesHaveTheirExactBitPatterns) {
  EXPECT_EQ(bitsOf<uint32_t>(kelvraMath_float_const_NaN()), 0x7fc00000u);
  EXPECT_EQ(bitsOf<uint32_t>(kelvraMath_float_const_Pos_Inf()), 0x7f800000u);
  EXPECT_EQ(bitsOf<uint32_t>(kelvraMath_float_const_Neg_Inf()), 0xff800000u);
  EXPECT_EQ(bitsOf<uint64_t>(kelvraMath_double_const_NaN()), 0x7ff8000000000000ull);
  EXPECT_EQ(bitsOf<uint64_t>(kelvraMath_double_const_Pos_Inf()), 0x7ff0000000000000ull);
  EXPECT_EQ(bitsOf<uint64_t>(kelvraMath_double_const_Neg_Inf()), 0xfff0000000000000ull);
  const float nan = kelvraMath_float_const_NaN();
  EXPECT_FALSE(nan == nan);
  const double dnan = kelvraMath_double_const_NaN();
  EXPECT_FALSE(dnan == dnan);
}

TEST(Math, Int64ToStringCoversTheWholeRange) {
  struct Case {
    int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-1, "-1"},
      {10, "10"},
      {-1000, "-1000"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
      {INT64_MIN + 1, "-9223372036854775807"},
  };
  for (const Case& c : cases) {
    char buffer[KELVRA_INT64_TEXT_SIZE];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(kelvraMath_int64ToString(c.value, buffer), buffer);
    EXPECT_STREQ(buffer, c.text) << c.value;
  }
}

}  // namespace
