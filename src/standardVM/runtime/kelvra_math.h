// The IEEE 754 special values from constant data, for code that must not depend on compiler
// constants, and decimal text of a 64-bit integer without the system library's formatted printing.
// No ThreadContext, no VM state.
#pragma once

#include <cstdint>

float kelvraMath_float_const_NaN();       // 0x7fc00000, quiet NaN
float kelvraMath_float_const_Pos_Inf();   // 0x7f800000
float kelvraMath_float_const_Neg_Inf();   // 0xff800000
double kelvraMath_double_const_NaN();     // 0x7ff8000000000000, quiet NaN
double kelvraMath_double_const_Pos_Inf(); // 0x7ff0000000000000
double kelvraMath_double_const_Neg_Inf(); // 0xfff0000000000000

// Bytes any 64-bit value's text needs: a sign, 19 digits and the terminating zero.
constexpr int32_t KELVRA_INT64_TEXT_SIZE = 21;
// Writes the decimal text of value into buffer (at least KELVRA_INT64_TEXT_SIZE bytes), zero
// terminated, and returns the buffer.
char* kelvraMath_int64ToString(int64_t value, char* buffer);
