// The arithmetic and conversion routines the compiled-code interface hands to a compiler of Java
// bytecode as addresses (com/vantri/kelvra/lang/JitVmInterface): each has Java's semantics and the
// platform's native calling convention, and none traps (the division of the minimum by -1 gives the
// minimum, its remainder 0). A divisor of 0 is checked by the caller before it calls.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

extern "C" {
int32_t kelvraJit_div32(int32_t a, int32_t b);
int64_t kelvraJit_div64(int64_t a, int64_t b);
int32_t kelvraJit_mod32(int32_t a, int32_t b);
int64_t kelvraJit_mod64(int64_t a, int64_t b);
int64_t kelvraJit_mul64(int64_t a, int64_t b);
int32_t kelvraJit_cmpLong(int64_t a, int64_t b);
int32_t kelvraJit_cmpFloatL(float a, float b);    // fcmpl: -1 when either is NaN
int32_t kelvraJit_cmpFloatG(float a, float b);    // fcmpg: 1 when either is NaN
int32_t kelvraJit_cmpDoubleL(double a, double b);
int32_t kelvraJit_cmpDoubleG(double a, double b);
float kelvraJit_negFloat(float a);
double kelvraJit_negDouble(double a);
float kelvraJit_modFloat(float a, float b);
double kelvraJit_modDouble(double a, double b);
int32_t kelvraJit_floatToInt(float a);            // f2i: NaN gives 0, out-of-range values saturate
int32_t kelvraJit_doubleToInt(double a);
int64_t kelvraJit_floatToLong(float a);
int64_t kelvraJit_doubleToLong(double a);
int64_t kelvraJit_shiftLongL(int64_t a, int32_t s);
int64_t kelvraJit_shiftLongR(int64_t a, int32_t s);
int64_t kelvraJit_ushiftLongR(int64_t a, int32_t s);
int32_t kelvraJit_isNanFloat(float a);
int32_t kelvraJit_isNanDouble(double a);
float kelvraJit_addFloat(float a, float b);
float kelvraJit_subFloat(float a, float b);
float kelvraJit_mulFloat(float a, float b);
float kelvraJit_divFloat(float a, float b);
double kelvraJit_addDouble(double a, double b);
double kelvraJit_subDouble(double a, double b);
double kelvraJit_mulDouble(double a, double b);
double kelvraJit_divDouble(double a, double b);
float kelvraJit_intToFloat(int32_t a);            // round to nearest
float kelvraJit_longToFloat(int64_t a);
float kelvraJit_doubleToFloat(double a);
double kelvraJit_intToDouble(int32_t a);
double kelvraJit_longToDouble(int64_t a);
double kelvraJit_floatToDouble(float a);
// The marks JNI stubs set; the interface's JNIStubUsedClear/JNIReverseStubUsedClear read and reset them.
void kelvraJit_setJNIStubUsed();
void kelvraJit_setJNIReverseStubUsed();
extern int32_t kelvraJit_jniStubUsed;
extern int32_t kelvraJit_jniReverseStubUsed;
// The runtime services compiled code calls: class initialisation, the interface-method lookup (0
// when the object's class does not implement the method's interface) and the heap check of a
// reference (null when it names a block of the heap in use, else the complaint's text).
int32_t kelvraJit_initializeClass(ThreadContext* ctx, ObjectRef cls);
ObjectRef kelvraJit_getInterfaceMethod(ThreadContext* ctx, ObjectRef object, ObjectRef method);
const char* kelvraJit_isInvalidReference(const GcRecord* gc, ObjectRef ref);
}
