// Natives of com/vantri/kelvra/lang/JitVmInterface, the boundary to a compiler of Java bytecode
// written in Java: the addresses of the arithmetic routines generated code calls, the heap and
// object layout constants it needs, and queries on method records.
//
// Every native answers only code of the boot loader: the interface hands out raw addresses and
// native calls, so a call from any other class throws IllegalAccessError. A failure a caller can
// recover from throws; nothing here halts the VM.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_jit.h"
#include "kelvra_misc.h"
#include "kelvra_reflect.h"
#include "kelvra_vm.h"

// ---- the routines --------------------------------------------------------------------------------

namespace {

// The value with its sign bit flipped (NaN stays NaN, 0 becomes -0).
template <typename F, typename Bits>
F flipSign(F value) {
  static_assert(sizeof(F) == sizeof(Bits));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  bits ^= Bits(1) << (8 * sizeof(Bits) - 1);
  std::memcpy(&value, &bits, sizeof bits);
  return value;
}

template <typename F>
int32_t compare(F a, F b, int32_t nanResult) {
  if (std::isnan(a) || std::isnan(b)) return nanResult;
  return a > b ? 1 : a < b ? -1 : 0;
}

}  // namespace

extern "C" {
int32_t kelvraJit_div32(int32_t a, int32_t b) { return b == -1 ? int32_t(0u - uint32_t(a)) : a / b; }
int64_t kelvraJit_div64(int64_t a, int64_t b) { return b == -1 ? int64_t(0ull - uint64_t(a)) : a / b; }
int32_t kelvraJit_mod32(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }
int64_t kelvraJit_mod64(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }
int64_t kelvraJit_mul64(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
int32_t kelvraJit_cmpLong(int64_t a, int64_t b) { return a > b ? 1 : a < b ? -1 : 0; }
int32_t kelvraJit_cmpFloatL(float a, float b) { return compare(a, b, -1); }
int32_t kelvraJit_cmpFloatG(float a, float b) { return compare(a, b, 1); }
int32_t kelvraJit_cmpDoubleL(double a, double b) { return compare(a, b, -1); }
int32_t kelvraJit_cmpDoubleG(double a, double b) { return compare(a, b, 1); }
float kelvraJit_negFloat(float a) { return flipSign<float, uint32_t>(a); }
double kelvraJit_negDouble(double a) { return flipSign<double, uint64_t>(a); }
float kelvraJit_modFloat(float a, float b) { return float(std::fmod(double(a), double(b))); }
double kelvraJit_modDouble(double a, double b) { return std::fmod(a, b); }
int32_t kelvraJit_floatToInt(float a) { return kelvraJit_doubleToInt(double(a)); }
int32_t kelvraJit_doubleToInt(double a) {
  if (std::isnan(a)) return 0;
  if (a >= 2147483647.0) return INT32_MAX;
  if (a <= -2147483648.0) return INT32_MIN;
  return int32_t(a);
}
int64_t kelvraJit_floatToLong(float a) { return kelvraJit_doubleToLong(double(a)); }
int64_t kelvraJit_doubleToLong(double a) {
  if (std::isnan(a)) return 0;
  if (a >= 9223372036854775807.0) return INT64_MAX;
  if (a <= -9223372036854775808.0) return INT64_MIN;
  return int64_t(a);
}
int64_t kelvraJit_shiftLongL(int64_t a, int32_t s) { return int64_t(uint64_t(a) << (s & 63)); }
int64_t kelvraJit_shiftLongR(int64_t a, int32_t s) { return a >> (s & 63); }
int64_t kelvraJit_ushiftLongR(int64_t a, int32_t s) { return int64_t(uint64_t(a) >> (s & 63)); }
int32_t kelvraJit_isNanFloat(float a) { return std::isnan(a) ? 1 : 0; }
int32_t kelvraJit_isNanDouble(double a) { return std::isnan(a) ? 1 : 0; }
}

// ---- the natives -----------------------------------------------------------------------------------

namespace {

// The caller is the method of the current frame (a direct native pushes none); only classes of the
// boot loader may use the interface.
void checkCaller(ThreadContext* ctx) {
  const ObjectRef method = kelvraMisc_currentMethod(ctx);
  const ObjectRef cls = method != 0 ? kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS) : 0;
  if (cls == 0 || kelvraGC_getObjectWord(cls, CLASS_LOADER) != 0) {
    kelvra_throw_class(ctx, ctx->vm->wkClass_java_lang_IllegalAccessError,
                       kelvraMisc_createJavaString(ctx, "%s", "com.vantri.kelvra.lang.JitVmInterface serves classes of the boot loader only"));
  }
}

// The method record of a Method or Constructor.
ObjectRef memberOf(ThreadContext* ctx, ObjectRef member) {
  if (member == 0) kelvra_throwNullPtrExccmsg(ctx, "member argument is null");
  const ObjectRef cls = kelvraGC_getObjectWord(member, OBJ_CLASS_WORD);
  if (cls != ctx->vm->wkClass_java_lang_reflect_Method && cls != ctx->vm->wkClass_java_lang_reflect_Constructor) {
    kelvra_throwClassCastExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%s", "member argument must be Method or Constructor"));
  }
  return kelvraReflect_memberOfChecked(ctx, member);
}

template <typename R, typename... A>
int64_t address(R (*routine)(A...)) {
  return int64_t(reinterpret_cast<intptr_t>(routine));
}

}  // namespace

extern "C" {

#define KELVRA_JIT_ROUTINE(Name, routine)                                                   \
  int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx) {            \
    checkCaller(ctx);                                                                        \
    return address(routine);                                                                 \
  }
KELVRA_JIT_ROUTINE(nativeRoutineDiv32, kelvraJit_div32)
KELVRA_JIT_ROUTINE(nativeRoutineDiv64, kelvraJit_div64)
KELVRA_JIT_ROUTINE(nativeRoutineMod32, kelvraJit_mod32)
KELVRA_JIT_ROUTINE(nativeRoutineMod64, kelvraJit_mod64)
KELVRA_JIT_ROUTINE(nativeRoutineMul64, kelvraJit_mul64)
KELVRA_JIT_ROUTINE(nativeRoutineCmpLong, kelvraJit_cmpLong)
KELVRA_JIT_ROUTINE(nativeRoutineCmpFloatModeL, kelvraJit_cmpFloatL)
KELVRA_JIT_ROUTINE(nativeRoutineCmpFloatModeG, kelvraJit_cmpFloatG)
KELVRA_JIT_ROUTINE(nativeRoutineCmpDoubleModeL, kelvraJit_cmpDoubleL)
KELVRA_JIT_ROUTINE(nativeRoutineCmpDoubleModeG, kelvraJit_cmpDoubleG)
KELVRA_JIT_ROUTINE(nativeRoutineNegFloat, kelvraJit_negFloat)
KELVRA_JIT_ROUTINE(nativeRoutineNegDouble, kelvraJit_negDouble)
KELVRA_JIT_ROUTINE(nativeRoutineModFloat, kelvraJit_modFloat)
KELVRA_JIT_ROUTINE(nativeRoutineModDouble, kelvraJit_modDouble)
KELVRA_JIT_ROUTINE(nativeRoutineFloatToInt, kelvraJit_floatToInt)
KELVRA_JIT_ROUTINE(nativeRoutineDoubleToInt, kelvraJit_doubleToInt)
KELVRA_JIT_ROUTINE(nativeRoutineFloatToLong, kelvraJit_floatToLong)
KELVRA_JIT_ROUTINE(nativeRoutineDoubleToLong, kelvraJit_doubleToLong)
KELVRA_JIT_ROUTINE(nativeRoutineShiftLongL, kelvraJit_shiftLongL)
KELVRA_JIT_ROUTINE(nativeRoutineShiftLongR, kelvraJit_shiftLongR)
KELVRA_JIT_ROUTINE(nativeRoutineUshiftLongR, kelvraJit_ushiftLongR)
KELVRA_JIT_ROUTINE(nativeRoutineIsNanFloat, kelvraJit_isNanFloat)
KELVRA_JIT_ROUTINE(nativeRoutineIsNanDouble, kelvraJit_isNanDouble)
#undef KELVRA_JIT_ROUTINE

// Layout constants: each a word index or byte offset the runtime's own headers define.
#define KELVRA_JIT_CONSTANT(Name, value)                                                    \
  int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx) {            \
    checkCaller(ctx);                                                                        \
    return int32_t(value);                                                                   \
  }
KELVRA_JIT_CONSTANT(getBlockSize, sizeof(HeapBlock))
KELVRA_JIT_CONSTANT(OBJECT_JAVA_CLASS, OBJ_CLASS_WORD)
KELVRA_JIT_CONSTANT(OBJECT_MONITOR, OBJ_MONITOR_WORD)
KELVRA_JIT_CONSTANT(ARRAY_LENGTH_DEPTH, ARRAY_HEADER_WORD)
KELVRA_JIT_CONSTANT(ARRAY_ELEMENTS, ARRAY_DATA_WORD)
#undef KELVRA_JIT_CONSTANT

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getAccessFlags(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  return int32_t(kelvraGC_getObjectWord(memberOf(ctx, member), METHOD_FLAGS));
}

uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_isNativeMethod(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const uint32_t flags = kelvraGC_getObjectWord(memberOf(ctx, member), METHOD_FLAGS);
  return (flags & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) != 0 ? 1 : 0;
}

}  // extern "C"
