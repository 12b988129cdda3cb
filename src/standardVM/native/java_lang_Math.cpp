// The square root of java/lang/Math: the processor's IEEE 754 square root, correctly rounded as the
// Java API requires (NaN for NaN and for values below zero; -0.0, 0.0 and infinity unchanged).
#include <cmath>

#include "kelvra_types.h"

extern "C" {

double Kvl_java_lang_Math_sqrt(ThreadContext*, double value) { return std::sqrt(value); }

}  // extern "C"
