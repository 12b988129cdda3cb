// The raw bit conversions of java/lang/Float: the bits pass unchanged in both directions, NaN
// payloads included (no arithmetic touches the value).
#include <cstdint>
#include <cstring>

#include "kelvra_types.h"

extern "C" {

int32_t Kvl_java_lang_Float_floatToRawIntBits(ThreadContext*, float value) {
  int32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float Kvl_java_lang_Float_intBitsToFloat(ThreadContext*, int32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // extern "C"
