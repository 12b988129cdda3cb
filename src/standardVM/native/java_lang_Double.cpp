// The raw bit conversions of java/lang/Double: the 64 bits pass unchanged in both directions (no
// NaN canonicalisation; a signalling NaN stays signalling).
#include <cstdint>
#include <cstring>

#include "kelvra_types.h"

extern "C" {

int64_t Kvl_java_lang_Double_doubleToRawLongBits(ThreadContext*, double value) {
  int64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double Kvl_java_lang_Double_longBitsToDouble(ThreadContext*, int64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // extern "C"
