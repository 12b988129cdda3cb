// The math helpers: IEEE 754 special values read from constant bit patterns, and a 64-bit integer
// as decimal text.
#include "kelvra_math.h"

#include <cstring>

namespace {

constexpr uint32_t FLOAT_NAN = 0x7fc00000u;
constexpr uint32_t FLOAT_POS_INF = 0x7f800000u;
constexpr uint32_t FLOAT_NEG_INF = 0xff800000u;
constexpr uint64_t DOUBLE_NAN = 0x7ff8000000000000ull;
constexpr uint64_t DOUBLE_POS_INF = 0x7ff0000000000000ull;
constexpr uint64_t DOUBLE_NEG_INF = 0xfff0000000000000ull;

template <typename T, typename Bits>
T fromBits(Bits bits) {
  static_assert(sizeof(T) == sizeof(Bits));
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

float kelvraMath_float_const_NaN() { return fromBits<float>(FLOAT_NAN); }
float kelvraMath_float_const_Pos_Inf() { return fromBits<float>(FLOAT_POS_INF); }
float kelvraMath_float_const_Neg_Inf() { return fromBits<float>(FLOAT_NEG_INF); }
double kelvraMath_double_const_NaN() { return fromBits<double>(DOUBLE_NAN); }
double kelvraMath_double_const_Pos_Inf() { return fromBits<double>(DOUBLE_POS_INF); }
double kelvraMath_double_const_Neg_Inf() { return fromBits<double>(DOUBLE_NEG_INF); }

char* kelvraMath_int64ToString(int64_t value, char* buffer) {
  char* digits = buffer;
  // Negated as unsigned, so the most negative value keeps all its digits.
  uint64_t magnitude = uint64_t(value);
  if (value < 0) {
    *digits++ = '-';
    magnitude = 0 - magnitude;
  }
  char* end = digits;
  do {
    *end++ = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *end = 0;
  for (char* low = digits, *high = end - 1; low < high; low++, high--) {
    const char c = *low;
    *low = *high;
    *high = c;
  }
  return buffer;
}
