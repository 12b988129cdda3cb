// Natives of com/vantri/kelvra/lang/JitVmInterface, the boundary to a compiler of Java bytecode
// written in Java: the addresses of the arithmetic routines generated code calls, the heap and
// object layout constants it needs, and queries on method records.
//
// Every native answers only code of the boot loader: the interface hands out raw addresses and
// native calls, so a call from any other class throws IllegalAccessError. A failure a caller can
// recover from throws; nothing here halts the VM.
#include <setjmp.h>
#include <sys/mman.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_fusion.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_jit.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_reflect.h"
#include "kelvra_vm.h"

// ---- the routines --------------------------------------------------------------------------------

namespace {

// The value with its sign bit flipped (NaN stays NaN, 0 becomes -0).
template <typename F, typename Bits>
F flipSign(F value) {
  // The size check makes the two memcpy calls below cover the value exactly. Going through an
  // integer copy keeps the bit access legal C++, which a pointer cast between F and Bits would
  // not.
  static_assert(sizeof(F) == sizeof(Bits));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  // The shift selects the top bit: 31 for a 4-byte type, 63 for an 8-byte type. For a float 1.0
  // the bits go from 0x3f800000 to 0xbf800000, which is -1.0. Subtracting from zero would not do,
  // since 0.0 - 0.0 is +0.0 while Java negation needs -0.0.
  bits ^= Bits(1) << (8 * sizeof(Bits) - 1);
  std::memcpy(&value, &bits, sizeof bits);
  return value;
}

// Three-way comparison behind the float and double routines. nanResult is what an unordered pair
// yields: the L routines pass -1 and the G routines 1, as Java's fcmpl/dcmpl and fcmpg/dcmpg
// demand. A compiler picks the variant that sends a NaN operand down the false branch of the
// source comparison.
template <typename F>
int32_t compare(F a, F b, int32_t nanResult) {
  // NaN has to be handled first: both comparisons of the next line are false for it, so it would
  // come out as 0, that is, as equal. The zeros 0.0 and -0.0 do compare equal and give 0.
  if (std::isnan(a) || std::isnan(b)) return nanResult;
  return a > b ? 1 : a < b ? -1 : 0;
}

}  // namespace

extern "C" {
// The divisor must not be 0; the caller has to raise ArithmeticException itself beforehand. A
// divisor of -1 is split off because INT32_MIN / -1 overflows, which is undefined in C++ and traps
// on some processors. Negating in unsigned arithmetic wraps instead: 0 - 0x80000000 is 0x80000000
// again, so the result is INT32_MIN, as Java requires.
int32_t kelvraJit_div32(int32_t a, int32_t b) { return b == -1 ? int32_t(0u - uint32_t(a)) : a / b; }
// Same rules as kelvraJit_div32 in 64 bits: b must not be 0, and INT64_MIN / -1 wraps to
// INT64_MIN.
int64_t kelvraJit_div64(int64_t a, int64_t b) { return b == -1 ? int64_t(0ull - uint64_t(a)) : a / b; }
// Any remainder by -1 is 0, so answering it directly loses nothing and avoids INT32_MIN % -1,
// which overflows just as the division does. Otherwise the result takes the sign of the dividend,
// as in Java: -7 % 3 is -1. b must not be 0.
int32_t kelvraJit_mod32(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }
int64_t kelvraJit_mod64(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }
// Multiplying as unsigned gives the low 64 bits of the product with defined wraparound; a signed
// overflow would be undefined behaviour. INT64_MAX * 2 becomes -2, as in Java.
int64_t kelvraJit_mul64(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
// Compares rather than subtracts, because a difference can overflow: INT64_MIN - 1 would wrap to a
// positive number and report the smaller value as the greater.
int32_t kelvraJit_cmpLong(int64_t a, int64_t b) { return a > b ? 1 : a < b ? -1 : 0; }
int32_t kelvraJit_cmpFloatL(float a, float b) { return compare(a, b, -1); }
int32_t kelvraJit_cmpFloatG(float a, float b) { return compare(a, b, 1); }
int32_t kelvraJit_cmpDoubleL(double a, double b) { return compare(a, b, -1); }
int32_t kelvraJit_cmpDoubleG(double a, double b) { return compare(a, b, 1); }
float kelvraJit_negFloat(float a) { return flipSign<float, uint32_t>(a); }
double kelvraJit_negDouble(double a) { return flipSign<double, uint64_t>(a); }
// std::fmod truncates the quotient towards zero, which is what Java's % on floating-point values
// does, unlike the IEEE remainder that rounds to nearest: 5.5 % 2.0 is 1.5, and -5.5 % 2.0 is
// -1.5. The detour through double is exact, and the remainder of two floats fits a float again.
float kelvraJit_modFloat(float a, float b) { return float(std::fmod(double(a), double(b))); }
double kelvraJit_modDouble(double a, double b) { return std::fmod(a, b); }
// Every float is exactly representable as a double, so widening first cannot change the result and
// the limits need to be handled in one place only.
int32_t kelvraJit_floatToInt(float a) { return kelvraJit_doubleToInt(double(a)); }
// Java's saturating conversion: NaN becomes 0 and values beyond the range stick at its ends, where
// the plain C++ cast is undefined. The tests must therefore come before the cast. 3e9 gives
// 2147483647, -3e9 gives -2147483648, and -2.9 truncates to -2.
int32_t kelvraJit_doubleToInt(double a) {
  if (std::isnan(a)) return 0;
  if (a >= 2147483647.0) return INT32_MAX;
  if (a <= -2147483648.0) return INT32_MIN;
  return int32_t(a);
}
int64_t kelvraJit_floatToLong(float a) { return kelvraJit_doubleToLong(double(a)); }
// Saturates as kelvraJit_doubleToInt does. The upper literal has no exact double and rounds up to
// 2^63, so the >= test catches just the values that do not fit; the next smaller double, 2^63 -
// 1024, still converts exactly. Weakening the test to > would let 2^63 itself reach the undefined
// cast.
int64_t kelvraJit_doubleToLong(double a) {
  if (std::isnan(a)) return 0;
  if (a >= 9223372036854775807.0) return INT64_MAX;
  if (a <= -9223372036854775808.0) return INT64_MIN;
  return int64_t(a);
}
// Java uses only the low six bits of a long's shift count, while C++ leaves counts of 64 or more
// and negative ones undefined. With the mask a count of 65 shifts by 1 and a count of -1 by 63.
// The unsigned cast keeps bits moving into or past the sign defined.
int64_t kelvraJit_shiftLongL(int64_t a, int32_t s) { return int64_t(uint64_t(a) << (s & 63)); }
// The signed operand makes this the arithmetic shift (lshr), which copies the sign into the
// vacated bits: -8 >> 1 is -4.
int64_t kelvraJit_shiftLongR(int64_t a, int32_t s) { return a >> (s & 63); }
// The unsigned operand makes this the logical shift (lushr), which fills with zeros: -1 shifted by
// 63 gives 1, where kelvraJit_shiftLongR gives -1.
int64_t kelvraJit_ushiftLongR(int64_t a, int32_t s) { return int64_t(uint64_t(a) >> (s & 63)); }
int32_t kelvraJit_isNanFloat(float a) { return std::isnan(a) ? 1 : 0; }
int32_t kelvraJit_isNanDouble(double a) { return std::isnan(a) ? 1 : 0; }

float kelvraJit_addFloat(float a, float b) { return a + b; }
float kelvraJit_subFloat(float a, float b) { return a - b; }
float kelvraJit_mulFloat(float a, float b) { return a * b; }
float kelvraJit_divFloat(float a, float b) { return a / b; }
double kelvraJit_addDouble(double a, double b) { return a + b; }
double kelvraJit_subDouble(double a, double b) { return a - b; }
double kelvraJit_mulDouble(double a, double b) { return a * b; }
double kelvraJit_divDouble(double a, double b) { return a / b; }
float kelvraJit_intToFloat(int32_t a) { return float(a); }
float kelvraJit_longToFloat(int64_t a) { return float(a); }
float kelvraJit_doubleToFloat(double a) { return float(a); }
double kelvraJit_intToDouble(int32_t a) { return double(a); }
double kelvraJit_longToDouble(int64_t a) { return double(a); }
double kelvraJit_floatToDouble(float a) { return double(a); }

// Array elements through the collector's accessors, which know contiguous and block-tree arrays;
// no bounds or null checks (the compiled code made them).
int32_t kelvraJit_loadBooleanArray(ObjectRef array, int32_t i) { return int32_t(int8_t(kelvraGC_GetArray8(array, i))); }
// Reads the element just as kelvraJit_loadBooleanArray does, sign-extended from 8 bits, so a
// stored 0x80 comes back as -128. The two differ in their parameters: this one takes a leading
// context it does not use, and generated code calling through the address has to pass it.
int32_t kelvraJit_getArrayByte(ThreadContext*, ObjectRef array, int32_t i) {
  return int32_t(int8_t(kelvraGC_GetArray8(array, i)));
}
// A Java char is unsigned, so the 16 bits are zero-extended: 0xffff loads as 65535.
// kelvraJit_getArrayShort reads the same 16 bits with sign extension and gives -1.
int32_t kelvraJit_getArrayChar(ObjectRef array, int32_t i) { return int32_t(uint16_t(kelvraGC_GetArray16(array, i))); }
int32_t kelvraJit_getArrayShort(ObjectRef array, int32_t i) { return int32_t(int16_t(kelvraGC_GetArray16(array, i))); }
int32_t kelvraJit_getArrayInt(ObjectRef array, int32_t i) { return kelvraGC_GetArray32(array, i); }
// The element travels as a raw 32-bit word and its bits are reinterpreted, not converted: the word
// 0x3f800000 is 1.0f. A numeric cast here would turn it into about 1.07e9. The double accessors
// and the float stores work the same way.
float kelvraJit_getArrayFloat(ObjectRef array, int32_t i) { return std::bit_cast<float>(kelvraGC_GetArray32(array, i)); }
int64_t kelvraJit_getArrayLong(ObjectRef array, int32_t i) { return kelvraGC_GetArray64(array, i); }
double kelvraJit_getArrayDouble(ObjectRef array, int32_t i) { return std::bit_cast<double>(kelvraGC_GetArray64(array, i)); }
ObjectRef kelvraJit_getArrayRef(ObjectRef array, int32_t i) { return kelvraGC_GetRefArray(array, i); }
// Only the low 8 bits reach the array, the narrowing that bastore performs: 257 is stored as 1 and
// -1 as 0xff. The mask also keeps sign bits out of the value handed to the accessor.
void kelvraJit_storeBooleanArray(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray8(array, i, uint32_t(v) & 0xff); }
void kelvraJit_setArrayByte(ThreadContext*, ObjectRef array, int32_t i, int32_t v) {
  kelvraGC_SetArray8(array, i, uint32_t(v) & 0xff);
}
// Serves both char and short arrays, and is handed out under both names below: storing drops all
// but the low 16 bits, and signedness matters only when the element is loaded.
void kelvraJit_setArray16(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray16(array, i, uint32_t(v) & 0xffff); }
void kelvraJit_setArrayInt(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray32(array, i, v); }
void kelvraJit_setArrayFloat(ObjectRef array, int32_t i, float v) { kelvraGC_SetArray32(array, i, std::bit_cast<int32_t>(v)); }
void kelvraJit_setArrayLong(ObjectRef array, int32_t i, int64_t v) { kelvraGC_SetArray64(array, i, v); }
void kelvraJit_setArrayDouble(ObjectRef array, int32_t i, double v) { kelvraGC_SetArray64(array, i, std::bit_cast<int64_t>(v)); }

// The value passes through uint32_t before it is widened for the hexadecimal form, so negative
// numbers keep eight digits: -1 prints as "-1 (0xffffffff)" and not with sixteen f's.
void kelvraJit_printInt32(int32_t value) { printf("%ld (0x%lx)\n", long(value), static_cast<unsigned long>(uint32_t(value))); }
// Ends the VM through kelvra_halt instead of throwing, and never comes back to the generated code
// that called it. Code that wants a Java exception calls the routine behind nativeRoutineTNPE.
[[noreturn]] void kelvraJit_haltNullPointer(int64_t address) {
  kelvra_halt("INTERNAL ERROR: ", "nativeRoutine halt null pointer detected at address %lx",
              static_cast<unsigned long>(address));
}
void kelvraJit_debugBreak() {}
int32_t kelvraJit_checkJavaStackIntegrity() { return 0; }

// Set by the stub routines a compiler's JNI stubs call; read and cleared through the interface.
int32_t kelvraJit_jniStubUsed = 0;
// The counterpart of kelvraJit_jniStubUsed for stubs in the reverse direction. Both are
// process-wide, not per thread. Relaxed atomic access is enough because a flag only says that some
// stub ran; no other data is published through it.
int32_t kelvraJit_jniReverseStubUsed = 0;
void kelvraJit_setJNIStubUsed() { __atomic_store_n(&kelvraJit_jniStubUsed, 1, __ATOMIC_RELAXED); }
void kelvraJit_setJNIReverseStubUsed() { __atomic_store_n(&kelvraJit_jniReverseStubUsed, 1, __ATOMIC_RELAXED); }
// A class's static initialisation as the interpreter runs it before a first use.
int32_t kelvraJit_initializeClass(ThreadContext* ctx, ObjectRef cls) {
  return kelvraInterpreter_initialize_class_helper(ctx, cls, -1);
}

// The implementation of an interface method for the object: the interface's method table in the
// class's interface table (interface, method table pairs) at the method's index; 0 when the class
// does not implement the interface.
ObjectRef kelvraJit_getInterfaceMethod(ThreadContext*, ObjectRef object, ObjectRef method) {
  // The object must not be null, since its class word is read without a test. The interface table
  // is reached through the class, so the answer depends on the run-time class of the object and
  // not on the type the call site names.
  const ObjectRef table = kelvraGC_getObjectWord(kelvraGC_getObjectWord(object, OBJ_CLASS_WORD), CLASS_IMPLS_OR_LINK_NEXT);
  if (table == 0) return 0;
  const ObjectRef target = kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS);
  // The flags word carries the method's index in the bits from METHOD_MT_INDEX_SHIFT upwards; the
  // shift drops the flag bits below it.
  const int32_t slot = int32_t(kelvraGC_getObjectWord(method, METHOD_FLAGS) >> METHOD_MT_INDEX_SHIFT);
  const int32_t n = kelvraGC_arrayLength(table);
  // Steps over pairs. With the table {A, tableA, B, tableB} and B as the target, the match comes
  // at k = 2 and the method table is taken from element 3. The test on k + 1 keeps the second half
  // of a pair inside the array.
  for (int32_t k = 0; k + 1 < n; k += 2) {
    if (kelvraGC_GetRefArray(table, k) != target) continue;
    const ObjectRef methods = kelvraGC_GetRefArray(table, k + 1);
    // Once the interface is found, the search ends here either way: a missing method table or an
    // index past its end also answers 0, so a caller must test the result before it jumps.
    return methods != 0 && slot < kelvraGC_arrayLength(methods) ? kelvraGC_GetRefArray(methods, slot) : 0;
  }
  return 0;
}

// 0 when the reference names a block of the heap in use, else the text of the complaint.
const char* kelvraJit_isInvalidReference(const GcRecord* gc, ObjectRef ref) {
  // A null record, or one without chunks, skips the loop and is reported as an invalid reference.
  // The chunks are walked one by one, so the cost grows with their number.
  for (const HeapChunk* chunk = gc != nullptr ? gc->chunk : nullptr; chunk != nullptr; chunk = chunk->next) {
    // References count blocks, not bytes. A chunk whose first reference is 100 with 50 blocks in
    // use accepts 100 to 149 and rejects 150. The result has inverted sense: null means the
    // reference is good.
    const ObjectRef first = kelvraGC_chunkFirstRef(chunk);
    if (ref >= first && ref - first < chunk->usedBlocks) return nullptr;
  }
  return "does not point into chunk";
}
int32_t kelvraJit_checkAssign(ThreadContext* ctx, ObjectRef target, ObjectRef value) {
  // Turns a failed assignment check into a thrown error. A caller that wants the plain 0 or
  // non-zero answer uses kelvraInterpreter_checkAssignment, which nativeRoutineCheckAssignment
  // hands out.
  const int32_t ok = kelvraInterpreter_checkAssignment(ctx, target, value);
  if (ok == 0) kelvra_throwIllAssgmtErr(ctx);
  return ok;
}
}

// ---- the natives -----------------------------------------------------------------------------------

namespace {

// The caller is the method of the current frame (a direct native pushes none); only classes of the
// boot loader may use the interface.
void checkCaller(ThreadContext* ctx) {
  // Must run in the native itself, before anything that could change the current frame. The
  // natives below call it first, directly or through another native, so nothing is looked up or
  // altered for a refused caller.
  const ObjectRef method = kelvraMisc_currentMethod(ctx);
  const ObjectRef cls = method != 0 ? kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS) : 0;
  // A class with no loader recorded is one of the boot loader. A frame without a method, or a
  // method without a class, is refused as well, so an undetermined caller gets no access.
  if (cls == 0 || kelvraGC_getObjectWord(cls, CLASS_LOADER) != 0) {
    kelvra_throw_wellknown(ctx, WK_java_lang_IllegalAccessError,
                       kelvraMisc_createJavaString(ctx, "%s", "com.vantri.kelvra.lang.JitVmInterface serves classes of the boot loader only"));
  }
}

// The method record of a Method or Constructor.
ObjectRef memberOf(ThreadContext* ctx, ObjectRef member) {
  // Null and wrong types are told apart: null throws NullPointerException, any other object than a
  // Method or Constructor ClassCastException. The class is compared for identity with the two
  // well-known classes. Fields are therefore refused here, and the natives that accept them call
  // kelvraReflect_memberOfChecked directly.
  if (member == 0) kelvra_throwNullPtrExccmsg(ctx, "member argument is null");
  const ObjectRef cls = kelvraGC_getObjectWord(member, OBJ_CLASS_WORD);
  if (cls != ctx->vm->wkClass_java_lang_reflect_Method && cls != ctx->vm->wkClass_java_lang_reflect_Constructor) {
    kelvra_throwClassCastExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%s", "member argument must be Method or Constructor"));
  }
  return kelvraReflect_memberOfChecked(ctx, member);
}

// A 64-bit value in two consecutive record words, low word first.
int64_t recordLong(ObjectRef record, int32_t word) {
  // Both words are widened to unsigned 64 bits before they are combined: shifting a 32-bit value
  // by 32 would be undefined, and a sign-extended low word would overwrite the high one. The words
  // 0x00000001 and 0x00000002 make 0x200000001. setRecordLong is the inverse.
  return int64_t(uint64_t(kelvraGC_getObjectWord(record, word)) | uint64_t(kelvraGC_getObjectWord(record, word + 1)) << 32);
}

// The template deduces the signature, so a routine of any fixed parameter list can be passed
// without naming its type. The signature is lost in the result: whoever calls through the long has
// to know the exact parameters and return type. A function with a C variable argument list does
// not match this pattern.
template <typename R, typename... A>
int64_t address(R (*routine)(A...)) {
  return int64_t(reinterpret_cast<intptr_t>(routine));
}

}  // namespace

extern "C" {

// Defines one exported native per routine. The caller check is part of the macro, so an entry
// added to the list cannot miss it. The exported name is built from Name and has to match the
// native method declared in the Java class.
#define KELVRA_JIT_ROUTINE(Name, routine)                                                   \
  int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx) {            \
    checkCaller(ctx);                                                                        \
    return address(routine);                                                                 \
  }
// Each entry pairs the Java-side name with the C function behind it. Changing a function's
// parameters changes what generated code must pass, and nothing at compile time connects the two.
// Entries may share a function, as SetArrayChar and SetArrayShort do, and many lead straight into
// the interpreter, collector, scheduler or exception code without a wrapper in this file.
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
KELVRA_JIT_ROUTINE(nativeRoutineAddFloat, kelvraJit_addFloat)
KELVRA_JIT_ROUTINE(nativeRoutineSubFloat, kelvraJit_subFloat)
KELVRA_JIT_ROUTINE(nativeRoutineMulFloat, kelvraJit_mulFloat)
KELVRA_JIT_ROUTINE(nativeRoutineDivFloat, kelvraJit_divFloat)
KELVRA_JIT_ROUTINE(nativeRoutineAddDouble, kelvraJit_addDouble)
KELVRA_JIT_ROUTINE(nativeRoutineSubDouble, kelvraJit_subDouble)
KELVRA_JIT_ROUTINE(nativeRoutineMulDouble, kelvraJit_mulDouble)
KELVRA_JIT_ROUTINE(nativeRoutineDivDouble, kelvraJit_divDouble)
KELVRA_JIT_ROUTINE(nativeRoutineIntToFloat, kelvraJit_intToFloat)
KELVRA_JIT_ROUTINE(nativeRoutineLongToFloat, kelvraJit_longToFloat)
KELVRA_JIT_ROUTINE(nativeRoutineDoubleToFloat, kelvraJit_doubleToFloat)
KELVRA_JIT_ROUTINE(nativeRoutineIntToDouble, kelvraJit_intToDouble)
KELVRA_JIT_ROUTINE(nativeRoutineLongToDouble, kelvraJit_longToDouble)
KELVRA_JIT_ROUTINE(nativeRoutineFloatToDouble, kelvraJit_floatToDouble)
KELVRA_JIT_ROUTINE(nativeRoutineLoadBooleanArray, kelvraJit_loadBooleanArray)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayByte, kelvraJit_getArrayByte)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayChar, kelvraJit_getArrayChar)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayShort, kelvraJit_getArrayShort)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayInteger, kelvraJit_getArrayInt)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayFloat, kelvraJit_getArrayFloat)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayLong, kelvraJit_getArrayLong)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayDouble, kelvraJit_getArrayDouble)
KELVRA_JIT_ROUTINE(nativeRoutineGetArrayRef, kelvraJit_getArrayRef)
KELVRA_JIT_ROUTINE(nativeRoutineStoreBooleanArray, kelvraJit_storeBooleanArray)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayByte, kelvraJit_setArrayByte)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayChar, kelvraJit_setArray16)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayShort, kelvraJit_setArray16)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayInteger, kelvraJit_setArrayInt)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayFloat, kelvraJit_setArrayFloat)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayLong, kelvraJit_setArrayLong)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayDouble, kelvraJit_setArrayDouble)
KELVRA_JIT_ROUTINE(nativeRoutineSetArrayRef, kelvraGC_SetRefArray)
KELVRA_JIT_ROUTINE(nativeRoutinePrintInt32, kelvraJit_printInt32)
KELVRA_JIT_ROUTINE(nativeRoutineHaltNullPointerDetected, kelvraJit_haltNullPointer)
KELVRA_JIT_ROUTINE(nativeRoutineDebugBreak, kelvraJit_debugBreak)
KELVRA_JIT_ROUTINE(nativeRoutineCheckJavaStackIntegrity, kelvraJit_checkJavaStackIntegrity)
KELVRA_JIT_ROUTINE(nativeRoutineSetJNIStubUsed, kelvraJit_setJNIStubUsed)
KELVRA_JIT_ROUTINE(nativeRoutineSetJNIReverseStubUsed, kelvraJit_setJNIReverseStubUsed)
KELVRA_JIT_ROUTINE(nativeRoutineCleanSavedRefs, kelvra_cleanSavedRefs)
KELVRA_JIT_ROUTINE(nativeRoutineClearRefsOnExc, kelvra_clearRefsOnExc)
KELVRA_JIT_ROUTINE(nativeRoutineCreateTXRFrame, kelvra_createTXRFrame)
KELVRA_JIT_ROUTINE(nativeRoutineRemoveTXRFrame, kelvra_removeTXRFrame)
KELVRA_JIT_ROUTINE(nativeRoutineCreateLocalRef, kelvraJNIutil_CreateLocalRefNonCounting)
KELVRA_JIT_ROUTINE(nativeRoutineCallFromCompiled, kelvraInterpreter_callFromCompiled)
KELVRA_JIT_ROUTINE(nativeRoutineSyncPointFull, kelvraScheduler_syncPointFull)
KELVRA_JIT_ROUTINE(nativeRoutineAllocJavaObject, kelvraInterpreter_allocJavaObject)
KELVRA_JIT_ROUTINE(nativeRoutineAllocSimpleArray, kelvraInterpreter_allocSimpleArray)
KELVRA_JIT_ROUTINE(nativeRoutineAllocMultiArray, kelvraInterpreter_allocMultiArray)
KELVRA_JIT_ROUTINE(nativeRoutineThrowFromCompiled, kelvraExceptions_throw)
KELVRA_JIT_ROUTINE(nativeRoutinePropagateException, kelvra_propagate_exception)
KELVRA_JIT_ROUTINE(nativeRoutineKelvraPropagateException2, kelvra_find_exception_handler)
KELVRA_JIT_ROUTINE(nativeRoutineTSOE, kelvra_throwStackOvrflwErr)
KELVRA_JIT_ROUTINE(nativeRoutineTAE, kelvra_throwArithmExc)
KELVRA_JIT_ROUTINE(nativeRoutineTNPE, kelvra_throwNullPtrExc)
KELVRA_JIT_ROUTINE(nativeRoutineTSIOOBE, kelvra_throwStringIdxOutOfBndsExc)
KELVRA_JIT_ROUTINE(nativeRoutineTAIOOBE, kelvra_throwArrIdxOutOfBndsExc)
KELVRA_JIT_ROUTINE(nativeRoutineTNASE, kelvra_throwNegArrSzExc)
KELVRA_JIT_ROUTINE(nativeRoutineTCCE, kelvra_throwClassCastExc)
KELVRA_JIT_ROUTINE(nativeRoutineTASE, kelvra_throwArrStoreExc)
KELVRA_JIT_ROUTINE(nativeRoutineMonitorEnter, kelvraMonitor_enter)
KELVRA_JIT_ROUTINE(nativeRoutineMonitorExit, kelvraMonitor_exit)
KELVRA_JIT_ROUTINE(nativeRoutineCheckAssignment, kelvraInterpreter_checkAssignment)
KELVRA_JIT_ROUTINE(nativeRoutineCheckAssign, kelvraJit_checkAssign)
KELVRA_JIT_ROUTINE(nativeRoutineCompatibleClass, kelvraClasses_compatibleClass)
KELVRA_JIT_ROUTINE(nativeRoutineKelvraGCfinishCompleteCycle, kelvraGC_fullCollection)
KELVRA_JIT_ROUTINE(nativeRoutineInitializeClass, kelvraJit_initializeClass)
KELVRA_JIT_ROUTINE(nativeRoutineKelvraSchedulerDetach, kelvraScheduler_leaveVm)
KELVRA_JIT_ROUTINE(nativeRoutineKelvraSchedulerAttach, kelvraScheduler_enterVm)
KELVRA_JIT_ROUTINE(nativeRoutineGetInterfaceMethod, kelvraJit_getInterfaceMethod)
KELVRA_JIT_ROUTINE(nativeRoutineIsInvalidReference, kelvraJit_isInvalidReference)
#undef KELVRA_JIT_ROUTINE

// The platform's setjmp and printf, whose addresses the compiled code calls.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutineSetJump(ThreadContext* ctx) {
  // The address of _setjmp itself is given out, not that of a wrapper: the saved context is valid
  // only while the function that called setjmp is active, so the generated code has to make the
  // call from its own frame. The jump buffer it passes needs the size that sizeOfJumpBuffer
  // reports.
  checkCaller(ctx);
  return int64_t(reinterpret_cast<intptr_t>(&_setjmp));
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutinePrint(ThreadContext* ctx) {
  checkCaller(ctx);
  // Cast directly because printf has a variable argument list, which the address template cannot
  // match. Generated code has to follow the platform's calling convention for variadic functions
  // when it calls it.
  return int64_t(reinterpret_cast<intptr_t>(&printf));
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutineKelvraHalt(ThreadContext* ctx) {
  // Gives out the VM's own halt function, so generated code that calls the address ends the
  // process instead of raising a Java exception.
  checkCaller(ctx);
  return int64_t(reinterpret_cast<intptr_t>(&kelvra_halt));
}

// Layout constants: each a word index or byte offset the runtime's own headers define.
#define KELVRA_JIT_CONSTANT(Name, value)                                                    \
  int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx) {            \
    checkCaller(ctx);                                                                        \
    return int32_t(value);                                                                   \
  }
// Units differ between the entries. The offsetof values are byte offsets into native records and
// the sizeof values are bytes, while the object, class, field, method and frame entries are word
// indexes. FIELD_BYTE_OFFSET, despite its name, is the index of the record word in which a field's
// byte offset is kept. OBJECT_MONITOR_MASK does not fit a positive Java int and arrives as -256;
// it is OBJECT_MONITOR_MASK_UNSHIFTED moved up by OBJECT_MONITOR_SHIFT, 0xffffff << 8.
KELVRA_JIT_CONSTANT(getBlockSize, sizeof(HeapBlock))
KELVRA_JIT_CONSTANT(OBJECT_JAVA_CLASS, OBJ_CLASS_WORD)
KELVRA_JIT_CONSTANT(OBJECT_MONITOR, OBJ_MONITOR_WORD)
KELVRA_JIT_CONSTANT(ARRAY_LENGTH_DEPTH, ARRAY_HEADER_WORD)
KELVRA_JIT_CONSTANT(ARRAY_ELEMENTS, ARRAY_DATA_WORD)
KELVRA_JIT_CONSTANT(sizeOfJumpBuffer, sizeof(jmp_buf))
KELVRA_JIT_CONSTANT(threadStackOffset, offsetof(ThreadContext, valueStack))
KELVRA_JIT_CONSTANT(threadThreadOffset, offsetof(ThreadContext, threadObject))
KELVRA_JIT_CONSTANT(threadJavaThreadOffset, offsetof(ThreadContext, threadObject))
KELVRA_JIT_CONSTANT(threadCStackLimitOffset, offsetof(ThreadContext, nativeStackLimit))
KELVRA_JIT_CONSTANT(threadFrameOffset, offsetof(ThreadContext, frameIndex))
KELVRA_JIT_CONSTANT(threadJavaStackSizeOffset, offsetof(ThreadContext, valueStackCapacity))
KELVRA_JIT_CONSTANT(threadMutatorGCEnvOffset, offsetof(ThreadContext, gcRecord))
KELVRA_JIT_CONSTANT(threadMutatorContLocalsOffset, offsetof(ThreadContext, refTags))
KELVRA_JIT_CONSTANT(threadMutatorContLocalsIndexOffset, offsetof(ThreadContext, stackTop))
KELVRA_JIT_CONSTANT(threadCalledMethodOffset, offsetof(ThreadContext, calleeMethod))
KELVRA_JIT_CONSTANT(threadStateOffset, offsetof(ThreadContext, state))
KELVRA_JIT_CONSTANT(threadStateRunningConst, THREAD_IN_VM)
KELVRA_JIT_CONSTANT(OBJECT_HEADER_SIZE, ARRAY_HEADER_WORD)
KELVRA_JIT_CONSTANT(OBJECT_SIZE, ARRAY_HEADER_WORD)
KELVRA_JIT_CONSTANT(ARRAY_HEADER_WORDS, ARRAY_DATA_WORD)
KELVRA_JIT_CONSTANT(ARRAY_BODY_SIZE, 8 - ARRAY_DATA_WORD)
KELVRA_JIT_CONSTANT(ARRAY_ELEMENTS_IN_HEADER, 8 - ARRAY_DATA_WORD)
KELVRA_JIT_CONSTANT(CLASS_METHOD_TABLE, CLASS_MT)
KELVRA_JIT_CONSTANT(CLASS_ANCESTORS, CLASS_ANCESTORS)
KELVRA_JIT_CONSTANT(CLASS_STATE_AND_ACCESS, CLASS_STATE_AND_ACCESS)
KELVRA_JIT_CONSTANT(CLASS_IMPLEMENTS, CLASS_IMPLS_OR_LINK_NEXT)
KELVRA_JIT_CONSTANT(CLASS_ELEMENT_CLASS, CLASS_ELEMENT_OR_HOST)
KELVRA_JIT_CONSTANT(CLASS_INTERFACE_ID, -1)
KELVRA_JIT_CONSTANT(FIELD_BYTE_OFFSET, FIELD_OFFSET_OR_VALUE)
KELVRA_JIT_CONSTANT(FIELD_STATIC_VALUE_1, FIELD_OFFSET_OR_VALUE)
KELVRA_JIT_CONSTANT(FIELD_STATIC_VALUE_2, FIELD_OFFSET_OR_VALUE + 1)
KELVRA_JIT_CONSTANT(FIELD_STATIC_VALUE_R, FIELD_REFERENCE_VALUE)
KELVRA_JIT_CONSTANT(METHOD_ACCESS, METHOD_FLAGS)
KELVRA_JIT_CONSTANT(METHOD_COMPILED_CODE, METHOD_COMPILED_ENTRY)
KELVRA_JIT_CONSTANT(METHOD_CODE_DATA, METHOD_CODE_POINTER)
KELVRA_JIT_CONSTANT(FRAME_CALLER_FRAME, FRAME_CALLER_FRAME)
KELVRA_JIT_CONSTANT(FRAME_PC_OR_LONGJMPBUF, FRAME_PC_OR_LONGJMPBUF)
KELVRA_JIT_CONSTANT(FRAME_METHOD, FRAME_METHOD)
KELVRA_JIT_CONSTANT(FRAME_SYNC_OBJECT, FRAME_SYNC_OBJECT)
KELVRA_JIT_CONSTANT(FRAME_SYNCCOUNT, FRAME_SYNCCOUNT)
KELVRA_JIT_CONSTANT(FRAME_SIZE_WITHOUT_SYNC_OBJECT, FRAME_SYNC_OBJECT)
KELVRA_JIT_CONSTANT(FRAME_SIZE_WITH_SYNC_OBJECT, FRAME_SYNCCOUNT)
KELVRA_JIT_CONSTANT(gcenvGreyList2Offset, offsetof(GcRecord, greyHead))
KELVRA_JIT_CONSTANT(gcenvWhiteOffset, offsetof(GcRecord, whiteWord))
KELVRA_JIT_CONSTANT(KELVRAGC_HEAD_COLOR, OBJ_COLLECTOR_WORD)
KELVRA_JIT_CONSTANT(OBJECT_MONITOR_SHIFT, 8)
KELVRA_JIT_CONSTANT(OBJECT_MONITOR_MASK_UNSHIFTED, 0xffffff)
KELVRA_JIT_CONSTANT(OBJECT_MONITOR_MASK, 0xffffff00u)
KELVRA_JIT_CONSTANT(MONITOR_ID_POS, 0)
KELVRA_JIT_CONSTANT(MONITOR_NEST_POS, 9)
KELVRA_JIT_CONSTANT(ANCESTORS_SIZE, 1)
KELVRA_JIT_CONSTANT(ANCESTORS_ENTRIES, 2)
KELVRA_JIT_CONSTANT(KELVRA_METHOD_METHOD_INDEX_SHIFT, 20)
KELVRA_JIT_CONSTANT(JAVA_LANG_THREAD_PENDINGEXCEPTION, 3)
KELVRA_JIT_CONSTANT(JSR_PC_OFFSET, 3)
#undef KELVRA_JIT_CONSTANT

uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_ARRAY64_ALIGNED(ThreadContext* ctx) {
  checkCaller(ctx);
  return 1;
}

// The stub-used flags: their value, reset to 0.
uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_JNIStubUsedClear(ThreadContext* ctx) {
  checkCaller(ctx);
  // Reading and clearing are one atomic step. With a separate load and store, a stub that set the
  // flag in between would have its mark wiped out unseen. A second call with no stub run in
  // between answers 0.
  return __atomic_exchange_n(&kelvraJit_jniStubUsed, 0, __ATOMIC_RELAXED) != 0 ? 1 : 0;
}
uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_JNIReverseStubUsedClear(ThreadContext* ctx) {
  checkCaller(ctx);
  return __atomic_exchange_n(&kelvraJit_jniReverseStubUsed, 0, __ATOMIC_RELAXED) != 0 ? 1 : 0;
}

// What this VM does not offer a compiler: each throws InternalError with its text.
#define KELVRA_JIT_REFUSED(Type, Name, text)                                                \
  Type Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx) {               \
    checkCaller(ctx);                                                                        \
    kelvra_throw_class(ctx, ctx->vm->wkClass_java_lang_InternalError,                        \
                       kelvraMisc_createJavaString(ctx, "%s", text));                        \
  }
// The generated functions have a return type but no return statement; that is valid because
// kelvra_throw_class does not come back. The caller check still runs first, so a class outside the
// boot loader sees IllegalAccessError and not InternalError.
KELVRA_JIT_REFUSED(int64_t, nativeRoutineIncrementBCCounter, "kelvraProfile_incrementBCCounter is not available!\n")
KELVRA_JIT_REFUSED(int64_t, nativeRoutineIncrementProfileElementCounter,
                   "kelvraProfile_incrementElementCounter is not available!\n")
KELVRA_JIT_REFUSED(int32_t, threadRescheduleOffset,
                   "ct->reschedule no longer exists, need to test ct->state != KELVRA_THREAD_STATE_RUNNING instead of ct->reschedule")
KELVRA_JIT_REFUSED(int32_t, FIELD_OFFSET, "constant FIELD_OFFSET does not exist in this kelvra version!\n")
#undef KELVRA_JIT_REFUSED

int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_determineAdrOfSetjmp(ThreadContext* ctx, int64_t) {
  checkCaller(ctx);
  kelvra_throw_class(ctx, ctx->vm->wkClass_java_lang_InternalError,
                     kelvraMisc_createJavaString(ctx, "%s",
                                                 "NYI: UNDER DEVELOPMENT: determineAdrOfSetjmp function not usable in 64-bit mode"));
}

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getCompiledCodeSize(ThreadContext* ctx, int64_t) {
  checkCaller(ctx);
  kelvra_throw_class(ctx, ctx->vm->wkClass_java_lang_InternalError,
                     kelvraMisc_createJavaString(ctx, "%s",
                                                 "function JitVmInterface_getCompiledCodeSize is not supported in this version of kelvra!\n"));
}

// A method record handed over as a long: its register entry and its stack entry.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getCompiledCodeAddress(ThreadContext* ctx, int64_t method) {
  checkCaller(ctx);
  // The long has to be a method record reference as adrOfMemberDescriptor returns it, not a
  // reflection object. It is narrowed to a reference and read without a type check, so the caller
  // answers for its validity.
  return recordLong(ObjectRef(method), METHOD_COMPILED_ENTRY);
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getCompiledStubAddress(ThreadContext* ctx, int64_t method) {
  checkCaller(ctx);
  return recordLong(ObjectRef(method), METHOD_CODE_POINTER);
}

// Answers -1 for every field, null included, because the argument is not looked at. The usable
// position of a field comes from fieldByteOffset.
int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_fieldOffset(ThreadContext* ctx, ObjectRef) {
  checkCaller(ctx);
  return -1;
}

// Resolves the reflection object without memberOf, which would refuse a Field. The word read is
// the one that also serves as the first value word of a static field (FIELD_STATIC_VALUE_1), so
// the result is an offset for instance fields only.
int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_fieldByteOffset(ThreadContext* ctx, ObjectRef field) {
  checkCaller(ctx);
  return int32_t(kelvraGC_getObjectWord(kelvraReflect_memberOfChecked(ctx, field), FIELD_OFFSET_OR_VALUE));
}

// Accepts what kelvraReflect_memberOfChecked accepts and is not limited to methods and
// constructors as memberOf is. The result is a heap reference widened to a long, the form
// getCompiledCodeAddress and getCompiledStubAddress expect.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_adrOfMemberDescriptor(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  return int64_t(kelvraReflect_memberOfChecked(ctx, member));
}

// Widens the reference as it is. The result is the heap's block number for the object and not a
// machine pointer, so it cannot be dereferenced directly; null gives 0.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_adrOfObject(ThreadContext* ctx, ObjectRef object) {
  checkCaller(ctx);
  return int64_t(object);
}

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getAccessFlags(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  // Returns the whole flags word, not just the Java access modifiers. It also holds the VM's own
  // bits, such as METHOD_REGISTER_ENTRY_BOUND, and the method table index in its upper part, so
  // callers have to mask what they need.
  return int32_t(kelvraGC_getObjectWord(memberOf(ctx, member), METHOD_FLAGS));
}

uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_isNativeMethod(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const uint32_t flags = kelvraGC_getObjectWord(memberOf(ctx, member), METHOD_FLAGS);
  // Counts a method as native when it has an entry of its own, too. A bytecode method therefore
  // answers 1 after changedMethodToCompiledMode, which sets that bit, and 0 again after
  // changeMethodToInterpretedMode.
  return (flags & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) != 0 ? 1 : 0;
}

}  // extern "C"

// ---- executable memory and code ------------------------------------------------------------------

namespace {

constexpr const char* kSourceTag = "src/standardVM/native/com_vantri_kelvra_lang_JitVmInterface";

[[noreturn]] void internalError(ThreadContext* ctx, const char* text) { kelvra_throwInternalErrcmsg(ctx, text); }

// Throws the named class of the boot loader with the message; when it cannot be found, the
// error of that lookup.
[[noreturn]] void throwBootClass(ThreadContext* ctx, const char* className, ObjectRef message) {
  // throwIfError leaves the function when the lookup fails, so the throw below is reached only
  // with cls filled in.
  ObjectRef cls = 0;
  kelvraNativeClass::throwIfError(ctx, kelvraClasses_findBootClass(ctx, className, &cls));
  kelvra_throw_class(ctx, cls, message);
}

// Raises the exception by name because its class is not among the well-known ones kept in the VM
// record; it is looked up at each throw.
[[noreturn]] void notImplemented(ThreadContext* ctx, const char* exportedName) {
  throwBootClass(ctx, "com/vantri/kelvra/NYIException", kelvraMisc_createJavaString(ctx, "%s not implemented", exportedName));
}

// Set once by initExecutableMemory and not reset afterwards. While it is false, allocation and the
// query for free memory throw InternalError.
bool executableMemoryInitialised = false;

// The executable-memory region (start and length) that holds [address, address + length); the
// registry of executable mappings is searched. Thread-local: the visitor takes no argument.
thread_local int64_t searchedAddress, searchedLength, foundStart, foundLength;
// Visitor for one executable mapping, with handle as its start and data as its length. The
// containment test subtracts instead of adding address + length, which could overflow. For a
// region at 0x1000 of length 0x100, a search at 0x10c0 leaves 0x40 bytes: a length of 0x40 fits,
// 0x41 does not.
void findRegion(int64_t handle, int64_t data, ResourceReleaseFunction) {
  if (searchedAddress >= handle && searchedAddress - handle <= data && searchedLength <= data - (searchedAddress - handle)) {
    foundStart = handle;
    foundLength = data;
  }
}
bool regionOf(int64_t address, int64_t length, int64_t* start, int64_t* regionLength) {
  searchedAddress = address;
  searchedLength = length;
  // Clears the result of an earlier search on this thread; otherwise a search without a match
  // would report the previous region.
  foundStart = foundLength = 0;
  kelvraResources_forEach(RESOURCE_EXECUTABLE, findRegion);
  *start = foundStart;
  *regionLength = foundLength;
  // A region found has a positive length, so the length doubles as the sign of success. On failure
  // both outputs are 0.
  return foundLength > 0;
}

// Turns a Java long back into a native pointer, the reverse of the casts that handed the address
// out.
void* pointerOf(int64_t address) { return reinterpret_cast<void*>(static_cast<intptr_t>(address)); }

// A 64-bit value into two consecutive record words, low word first.
void setRecordLong(ObjectRef record, int32_t word, int64_t value) {
  *kelvraGC_objectWordAddress(record, word) = uint32_t(uint64_t(value));
  *kelvraGC_objectWordAddress(record, word + 1) = uint32_t(uint64_t(value) >> 32);
}

// The entries a method had before it was switched to compiled code, kept until it is switched back.
struct SavedEntries {
  // The key: a method record has at most one entry in the list, since a new one is added only
  // after a search found none.
  ObjectRef method;
  // The two record longs as they were before the first switch: registerEntry comes from
  // METHOD_COMPILED_ENTRY and stackEntry from METHOD_CODE_POINTER.
  int64_t registerEntry, stackEntry;
  SavedEntries* next;
};
// Head of a singly linked list shared by all threads and used without a lock in this file. Its
// entries are allocated by changedMethodToCompiledMode and freed by changeMethodToInterpretedMode.
SavedEntries* savedEntries = nullptr;

// Returns the address of a link, not an entry: the link that points to the method's entry, or the
// null link at the end of the list. Through it a caller appends with *saved = entry and unlinks
// with *saved = entry->next, with no special case for the head.
SavedEntries** savedEntriesOf(ObjectRef method) {
  SavedEntries** p = &savedEntries;
  while (*p != nullptr && (*p)->method != method) p = &(*p)->next;
  // The result is never null itself; only the pointer it refers to may be. Test *result to learn
  // whether the method was switched.
  return p;
}

// The constant pool of a class after the index check (1 .. size - 1) and, unless expected is
// CPOOL_TAG_NONE, the tag check.
ObjectRef checkedPool(ThreadContext* ctx, ObjectRef cls, int32_t i, int32_t expected) {
  if (cls == 0) kelvra_throwNullPtrExccmsg(ctx, "class argument is null");
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  // A class without a constant pool gets size 0, so any index fails the range check below and the
  // pool reference 0 is not used further.
  const int32_t size = pool != 0 ? kelvraCPool_size(ctx, pool) : 0;
  // Entry 0 does not exist in a Java constant pool. With a size of 10 the valid indexes are 1 to
  // 9.
  if (i < 1 || i >= size) {
    kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "constant pool index %d not in range 1..%d", i, size - 1));
  }
  if (expected != CPOOL_TAG_NONE) {
    // The comparison uses the low five bits of the tag; the others are masked off before anything
    // is decided.
    int32_t tag = kelvraCPool_getTag(ctx, pool, i) & 0x1f;
    // Two further tags pass as the expected one: an image class counts as a class, and an
    // interface method reference as a method reference. The adjustment touches only the local
    // copy, so a mismatch reports the real tag and cPoolMethod can still tell the two method kinds
    // apart.
    if (tag == CPOOL_TAG_IMAGE_CLASS && expected == CPOOL_TAG_CLASS) tag = CPOOL_TAG_CLASS;
    if (tag == CPOOL_TAG_INTERFACE_METHODREF && expected == CPOOL_TAG_METHODREF) tag = CPOOL_TAG_METHODREF;
    if (tag != expected) {
      kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "constant pool entry %d has tag %d, not %d", i,
                                                                 kelvraCPool_getTag(ctx, pool, i) & 0x1f, expected));
    }
  }
  return pool;
}

// The member an entry refers to, resolved if need be; a failed resolution throws
// CannotCompileException with the text.
ObjectRef poolMember(ThreadContext* ctx, ObjectRef pool, int32_t i, int32_t kind, const char* notFound) {
  // Once an entry is resolved, its integer value is the member record itself. Before that, the
  // same integer is the unresolved content, which the resolver below receives as an argument.
  if (kelvraCPool_isResolved(ctx, pool, i)) return ObjectRef(kelvraCPool_getInt(ctx, pool, i));
  ObjectRef member = 0;
  if (kelvraCPool_resolveMember(ctx, kind, pool, i, kelvraCPool_getInt(ctx, pool, i), &member) != VM_OK) {
    // The resolver's own error has to be cleared before the new exception is thrown, or it would
    // still be recorded beside it. Its detail is lost: the caller sees only the notFound text.
    kelvraExceptions_clearError(ctx);
    throwBootClass(ctx, "com/vantri/kelvra/jit/CannotCompileException", kelvraMisc_createJavaString(ctx, "%s", notFound));
  }
  return member;
}

// Wraps a field or method record in its java.lang.reflect object. Creating it can leave an
// exception pending, and that is thrown here, so callers may return the result without a check of
// their own.
ObjectRef reflectionObject(ThreadContext* ctx, ObjectRef member, bool isField) {
  const ObjectRef object = isField ? kelvraReflect_newFieldObject(ctx, member) : kelvraReflect_newMethodObject(ctx, member);
  kelvraExceptions_throwIfPending(ctx);
  return object;
}

// ---- the profiler's sample buffer ----
int32_t sampleCount = -1;
// Holds method records, not reflection objects. The buffer belongs to the profiler functions from
// initializeProfiler on and is not freed in this file. sampleCount is its length, with -1 for not
// initialised; 0 is a legal length that simply records nothing.
ObjectRef* samples = nullptr;

// The text names the calling function to the user, since the check itself cannot tell who called.
void requireSamples(ThreadContext* ctx, const char* text) {
  if (sampleCount < 0) internalError(ctx, text);
}

// Among the ready threads that have a Thread object, the one of highest active priority; on equal
// priority the longer waiting one (olderFirst) or the most recently pre-empted one.
ThreadContext* preemptedThread(ThreadContext* ctx, bool olderFirst) {
  VmRecord* vm = ctx->vm;
  ThreadContext* best = nullptr;
  // The count is read once, so threads added during the scan are not visited.
  const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  for (int32_t i = 0; i < n; i++) {
    ThreadContext* t = vm->threads[i];
    // Slots of the table may be empty, and threads without a Java Thread object are passed over.
    // Only the ready state counts: a running, waiting or blocked thread is no candidate, and with
    // no ready thread the result is null.
    if (t == nullptr || t->threadObject == 0 || __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) != THREAD_READY) continue;
    if (best == nullptr || t->activePriority > best->activePriority) {
      best = t;
    } else if (t->activePriority == best->activePriority) {
      // The sign of the difference orders the two stamps. With best at 10 and t at 14 the age is
      // 4, so t replaces best when olderFirst is false and best stays when it is true. On equal
      // stamps the thread with the lower table index stays.
      const int64_t age = int64_t(t->agingStamp - best->agingStamp);
      if (olderFirst ? age < 0 : age > 0) best = t;
    }
  }
  return best;
}

// Stores the non-zero frame methods of a thread into the sample buffer from position at; the new
// position.
int32_t sampleFrames(ThreadContext* t, int32_t at) {
  // Limits one thread to 64 frame methods per sample, held in a local array so that sampling
  // allocates nothing. Whatever lies beyond that in a deeper stack is not recorded.
  constexpr int32_t kChunk = 64;
  ObjectRef methods[kChunk];
  const int32_t n = kelvraMisc_frameMethods(t, methods, kChunk);
  // Stops at the end of the buffer as well as at the end of the frames. Zero entries are skipped
  // without using up a position, so the samples stay dense from the start of the buffer.
  for (int32_t k = 0; k < n && at < sampleCount; k++)
    if (methods[k] != 0) samples[at++] = methods[k];
  return at;
}

}  // namespace

extern "C" {

uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_initExecutableMemory(ThreadContext* ctx, int64_t size) {
  checkCaller(ctx);
  // Works once: a second call answers 0 and leaves the first budget in force. -1 is the smallest
  // size accepted and smaller values are refused. A failed attempt leaves the flag false, so
  // another size may be tried.
  if (executableMemoryInitialised || size < -1) return 0;
  if (!KelvraGenericMemory_initMemoryForExecution(size)) return 0;
  executableMemoryInitialised = true;
  return 1;
}

// The remaining budget; -1 when it is unlimited.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getSizeOfFreeExecutableMemory(ThreadContext* ctx) {
  checkCaller(ctx);
  int64_t bytes = -1;
  // The flag is tested first, so the budget is not queried before initialisation. bytes starts at
  // -1, the value for an unlimited budget, and the query may overwrite it.
  if (!executableMemoryInitialised || !KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&bytes)) {
    internalError(ctx, "free executable memory can not be determined!\n");
  }
  return bytes;
}

// A new writable, not executable region of the size (0 when the budget or the system has no
// memory); writeCode fills it and makes it executable.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_allocExecutableMemory(ThreadContext* ctx, int64_t, int32_t size) {
  checkCaller(ctx);
  // The long parameter is not used; only size decides. Zero and negative sizes are refused here,
  // before size is cast to the unsigned size_t, where -1 would become an enormous request.
  if (size <= 0) kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "executable memory size %d", size));
  if (!executableMemoryInitialised) internalError(ctx, "executable memory is not initialised\n");
  return int64_t(reinterpret_cast<intptr_t>(kelvraResources_allocExecutable(ctx, size_t(size), kSourceTag, __LINE__)));
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_freeExecutableMemory(ThreadContext* ctx, int64_t address) {
  checkCaller(ctx);
  // The address must be the exact start that allocExecutableMemory returned, because the registry
  // is keyed by it; an address inside a region is refused. No method may still have an entry in
  // the region when it is freed.
  if (address == 0 || kelvraResources_getData(address, RESOURCE_EXECUTABLE) == 0) {
    kelvra_throwIllArgExccmsg(ctx, "not the start of an executable memory region");
  }
  if (kelvraResources_freeExecutable(ctx, pointerOf(address)) != 1) internalError(ctx, "free executable memory returned an error\n");
}

// Copies the code into its region while the region is writable and not executable, then makes the
// region executable and no longer writable: a region is never both.
void Kvl_com_vantri_kelvra_lang_JitVmInterface_writeCode(ThreadContext* ctx, int64_t address, ObjectRef code,
                                                        ObjectRef fixups) {
  checkCaller(ctx);
  if (code == 0) kelvra_throwNullPtrExccmsg(ctx, "code is null");
  const int32_t length = kelvraGC_arrayLength(code);
  int64_t start = 0, regionLength = 0;
  // The code may start anywhere in a region as long as all of it fits, so several pieces can share
  // one. An address or length that leaves the region is rejected before any protection is changed.
  if (!regionOf(address, length, &start, &regionLength)) {
    kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d bytes at 0x%lx lie outside every executable memory region",
                                                               length, static_cast<unsigned long>(address)));
  }
  // Changes the protection of the whole region, not just the bytes written. Code already in it
  // cannot run until makeExecutable has succeeded, so no thread may be executing there during the
  // call.
  if (!kelvraOS_mprotect(pointerOf(start), regionLength, PROT_READ | PROT_WRITE)) internalError(ctx, "mprotect returned an error\n");
  uint8_t* target = static_cast<uint8_t*>(pointerOf(address));
  // Goes through the collector's accessor byte by byte, because a large Java array need not lie
  // contiguously in the heap and could not be copied with one memcpy.
  for (int32_t i = 0; i < length; i++) target[i] = uint8_t(kelvraGC_GetArray8(code, i));
  if (fixups != 0 && kelvraGC_arrayLength(fixups) > 0) internalError(ctx, "64-bit refs not supported in JitVmInterface.writeCode");
  // Comes after the last byte is written and before the region becomes executable, so a processor
  // with separate instruction and data caches does not run stale instructions.
  if (kelvraOS_updateCodeCache(pointerOf(start), int32_t(regionLength)) != 1) internalError(ctx, "update code cache returned an error");
  if (kelvraOS_makeExecutable(pointerOf(start), int32_t(regionLength)) != 1) internalError(ctx, "mprotect returned an error\n");
}

// Callers of the method reach the code from now on: the register entry becomes the code, the stack
// entry the stub, and the method is called like a native. Its entries before are kept for
// changeMethodToInterpretedMode.
void Kvl_com_vantri_kelvra_lang_JitVmInterface_changedMethodToCompiledMode(ThreadContext* ctx, ObjectRef member,
                                                                          int64_t code, int64_t stub) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  // Both addresses are required: the method is reached through either entry, and a 0 in one of
  // them would leave callers of that kind without a target.
  if (code == 0 || stub == 0) internalError(ctx, "Can not register compiled code to a method!");
  SavedEntries** saved = savedEntriesOf(method);
  // Saves the entries at the first switch only. If the method is compiled again, the record
  // already holds the earlier compiled code, and saving that would lose the way back to the
  // bytecode.
  if (*saved == nullptr) {
    // Tested only when nothing is saved, because an earlier switch sets
    // METHOD_REGISTER_ENTRY_BOUND itself and a recompiled method would be refused. It also ensures
    // that the bit was clear before the first switch, so the way back may simply clear it.
    if ((kelvraGC_getObjectWord(method, METHOD_FLAGS) & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) != 0) {
      kelvra_throwIllArgExccmsg(ctx, "a native method or one with an entry of its own has no bytecode to replace");
    }
    SavedEntries* entry = static_cast<SavedEntries*>(kelvraResources_mallocBasic(sizeof(SavedEntries), kSourceTag, __LINE__));
    if (entry == nullptr) kelvra_throwOutOfMemErr(ctx);
    *entry = SavedEntries{method, recordLong(method, METHOD_COMPILED_ENTRY), recordLong(method, METHOD_CODE_POINTER), nullptr};
    *saved = entry;
  }
  // The entries are written before the flag that makes callers use them; in the other order a
  // caller could see the flag with the old entry still in place.
  setRecordLong(method, METHOD_COMPILED_ENTRY, code);
  setRecordLong(method, METHOD_CODE_POINTER, stub);
  *kelvraGC_objectWordAddress(method, METHOD_FLAGS) |= METHOD_REGISTER_ENTRY_BOUND;
}

// Undoes changedMethodToCompiledMode; no effect on a method it did not switch.
void Kvl_com_vantri_kelvra_lang_JitVmInterface_changeMethodToInterpretedMode(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  SavedEntries** saved = savedEntriesOf(method);
  SavedEntries* entry = *saved;
  // No saved entry means the method runs as it always did, so calling this twice is harmless.
  // Otherwise the steps are those of the switch in reverse: first the flag is cleared, then the
  // entries are restored.
  if (entry == nullptr) return;
  *kelvraGC_objectWordAddress(method, METHOD_FLAGS) &= ~METHOD_REGISTER_ENTRY_BOUND;
  setRecordLong(method, METHOD_CODE_POINTER, entry->stackEntry);
  setRecordLong(method, METHOD_COMPILED_ENTRY, entry->registerEntry);
  *saved = entry->next;
  // Freed only after the entry is unlinked and both its values are back in the record. The next
  // switch of the method then saves afresh.
  kelvraResources_freeBasic(entry);
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_registerJNIStub(ThreadContext* ctx, int64_t address, ObjectRef member) {
  checkCaller(ctx);
  // Writes the stack entry alone. Neither the flags nor savedEntries are touched, so
  // changeMethodToInterpretedMode does not take the stub back from a method that was never
  // switched.
  setRecordLong(memberOf(ctx, member), METHOD_CODE_POINTER, address);
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_registerJNIReverseStub(ThreadContext* ctx, int64_t address, ObjectRef member) {
  checkCaller(ctx);
  // Writes the register entry unconditionally, replacing whatever is there; registerTXRReverseStub
  // is the variant that keeps an existing one.
  setRecordLong(memberOf(ctx, member), METHOD_COMPILED_ENTRY, address);
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_registerTXRReverseStub(ThreadContext* ctx, int64_t address, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  // Fills the register entry only while it is 0, so compiled code or a stub registered earlier
  // wins and repeated calls have no effect.
  if (recordLong(method, METHOD_COMPILED_ENTRY) == 0) setRecordLong(method, METHOD_COMPILED_ENTRY, address);
}

// The signature stub of the method's signature, null when the table has none.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getReverseStub(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = kelvraReflect_memberOfChecked(ctx, member);
  // Stubs are shared by signature: methods with the same index get the same address. A negative
  // index means there is none and must not reach the array access.
  const int32_t index = kelvraClasses_signatureStubIndex(ctx, method);
  return index >= 0 ? int64_t(reinterpret_cast<intptr_t>(ctx->vm->config.signatureStubs[index])) : 0;
}

uint8_t Kvl_com_vantri_kelvra_lang_JitVmInterface_hasReverseStub(ThreadContext* ctx, ObjectRef member) {
  // Has no caller check of its own because getReverseStub makes it.
  return Kvl_com_vantri_kelvra_lang_JitVmInterface_getReverseStub(ctx, member) != 0 ? 1 : 0;
}

// ---- bytecode and constant pool ----

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getByteCodeSize(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const int32_t length = kelvraClasses_codeLength(ctx, memberOf(ctx, member));
  // Maps a negative length to 0, so a method without bytecode reports size 0; getByteCode returns
  // null in the same cases.
  return length > 0 ? length : 0;
}

// A copy of the method's code as its class file has it: a class-file method's code as read, before
// the reader and the interpreter rewrote it. Image code is never rewritten by the interpreter; its
// copy has the operand of every jsr and jsr_w turned back from its index in the method's jsr table
// into the branch offset, the constant-load quick forms (0xe2-0xe4, same operands) turned back
// into ldc, ldc_w and ldc2_w, and the fused sequences the builder marked into their first
// instructions. The method's own code stays as it is.
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_getByteCode(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  const int32_t length = kelvraClasses_codeLength(ctx, method);
  if (length <= 0) return 0;
  // The allocation can start a collection, so the method record is registered with the collector
  // until the array exists.
  kelvraGC_saveLocal(ctx, method);
  const ObjectRef code = kelvraInterpreter_allocSimpleArray(ctx, length, ctx->vm->primitiveArrayClasses[TYPE_ID_BYTE]);
  kelvraGC_releaseLocal(ctx);
  const ObjectRef original = kelvraClasses_originalCode(method);
  // The class file's own bytes are preferred when they were kept; the decoding below is needed
  // only for code that has no such copy.
  if (original != 0) {
    for (int32_t pc = 0; pc < length; pc++) kelvraGC_SetArray8(code, pc, kelvraGC_GetArray8(original, pc));
    return code;
  }
  for (int32_t pc = 0; pc < length; pc++) kelvraGC_SetArray8(code, pc, kelvraClasses_codeByte(ctx, method, pc));
  // The first loop copied the bytes as they are; this one walks the instructions and patches the
  // copy. Opcodes, lengths and operands are read from the method, not from the copy, so a patch
  // already made cannot mislead the decoding.
  for (int32_t pc = 0; pc < length;) {
    const uint32_t op = kelvraClasses_codeByte(ctx, method, pc);
    const int32_t n = kelvraClasses_instructionLength(ctx, method, pc);
    // The three quick forms lie in the same order as the plain ones, 0xd0 higher: 0xe2 becomes
    // 0x12 (ldc), 0xe3 becomes 0x13 (ldc_w) and 0xe4 becomes 0x14 (ldc2_w).
    if (op >= 0xe2 && op <= 0xe4) kelvraGC_SetArray8(code, pc, op - 0xd0);
    if (kelvraFusion_originalOpcode(op) != op) kelvraGC_SetArray8(code, pc, kelvraFusion_originalOpcode(op));
    // 0xa8 is jsr with a two-byte operand, 0xc9 jsr_w with four. In both, the first two operand
    // bytes hold the table index. The length test keeps the patch inside the array, and an
    // instruction without a table record stays as copied.
    if ((op == 0xa8 || op == 0xc9) && pc + n <= length) {
      const ObjectRef record = kelvraClasses_getJsrEntry(ctx, method, int32_t(kelvraClasses_codeU2(ctx, method, pc + 1)));
      if (record != 0) {
        const int32_t offset = int32_t(kelvraGC_getObjectWord(record, JSR_BRANCH_OFFSET));
        if (op == 0xa8) {
          // A jsr has room for a signed 16-bit offset only; one outside that range cannot be
          // expressed and throws instead of being cut off.
          if (offset < -32768 || offset > 32767) kelvra_throwInternalErr(ctx);
          // Class files store operands high byte first: an offset of 300 is 0x012c and is written
          // as 0x01, 0x2c; -3 is written as 0xff, 0xfd.
          kelvraGC_SetArray8(code, pc + 1, uint32_t(offset >> 8) & 0xff);
          kelvraGC_SetArray8(code, pc + 2, uint32_t(offset) & 0xff);
        } else {
          // The same byte order over four bytes, with shifts of 24, 16, 8 and 0.
          for (int32_t k = 0; k < 4; k++) kelvraGC_SetArray8(code, pc + 1 + k, (uint32_t(offset) >> (24 - 8 * k)) & 0xff);
        }
      }
    }
    // Advances by at least one byte, so an instruction length of 0 or less cannot keep the loop on
    // the same spot.
    pc += n > 0 ? n : 1;
  }
  return code;
}

// Start pc, end pc, handler pc and catch-type index of each handler; null without handlers.
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_exceptionTable(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  int32_t position = 0;
  // Besides the count this sets position, the cursor that the entry calls below read from and move
  // on. The entries must therefore be read in order, each exactly once.
  const int32_t n = kelvraClasses_exceptionTableLength(ctx, method, &position);
  if (n <= 0) return 0;
  kelvraGC_saveLocal(ctx, method);
  const ObjectRef table = kelvraInterpreter_allocSimpleArray(ctx, 4 * n, ctx->vm->primitiveArrayClasses[TYPE_ID_INT]);
  kelvraGC_releaseLocal(ctx);
  for (int32_t i = 0; i < n; i++) {
    int32_t values[4];
    kelvraClasses_exceptionTableEntry(ctx, method, &position, &values[0], &values[1], &values[2], &values[3]);
    // Four ints per handler in one flat array: handler 2 fills elements 8 to 11. The order of the
    // handlers is kept, which matters because the first match wins when an exception is
    // dispatched.
    for (int32_t k = 0; k < 4; k++) kelvraGC_SetArray32(table, 4 * i + k, values[k]);
  }
  return table;
}

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_cPoolTag(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  checkCaller(ctx);
  // Passes CPOOL_TAG_NONE so that any kind of entry is accepted and only the index is checked. The
  // tag is masked as in checkedPool, but an image class is reported under its own tag.
  return kelvraCPool_getTag(ctx, checkedPool(ctx, cls, i, CPOOL_TAG_NONE), i) & 0x1f;
}
// The value of a numeric entry, after the index and tag checks.
#define KELVRA_JIT_CPOOL_VALUE(Type, Name, getter, tag)                                     \
  Type Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx, ObjectRef cls, int32_t i) { \
    checkCaller(ctx);                                                                        \
    return getter(ctx, checkedPool(ctx, cls, i, tag), i);                                    \
  }
// Each getter runs only on an entry of its own tag, so asking for the int value of a float entry
// throws IllegalArgumentException instead of returning its bits.
KELVRA_JIT_CPOOL_VALUE(int32_t, cPoolInteger, kelvraCPool_getInt, CPOOL_TAG_INTEGER)
KELVRA_JIT_CPOOL_VALUE(float, cPoolFloat, kelvraCPool_getFloat, CPOOL_TAG_FLOAT)
KELVRA_JIT_CPOOL_VALUE(int64_t, cPoolLong, kelvraCPool_getLong, CPOOL_TAG_LONG)
KELVRA_JIT_CPOOL_VALUE(double, cPoolDouble, kelvraCPool_getDouble, CPOOL_TAG_DOUBLE)
#undef KELVRA_JIT_CPOOL_VALUE
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_cPoolClass(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  checkCaller(ctx);
  ObjectRef result = 0;
  // Works with the linked class, so the call can fail for reasons of class loading; such an error
  // is thrown, and result is returned only after success.
  kelvraNativeClass::throwIfError(ctx, kelvraCPool_getLinkedClass(ctx, checkedPool(ctx, cls, i, CPOOL_TAG_CLASS), i, &result));
  return result;
}
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_cPoolString(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  checkCaller(ctx);
  ObjectRef result = 0;
  // Resolves the entry if necessary, so the call may create the string; a failure is thrown and
  // not returned as null.
  kelvraNativeClass::throwIfError(ctx, kelvraCPool_resolveString(ctx, checkedPool(ctx, cls, i, CPOOL_TAG_STRING), i, &result));
  return result;
}
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_cPoolField(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  checkCaller(ctx);
  const ObjectRef pool = checkedPool(ctx, cls, i, CPOOL_TAG_FIELDREF);
  return reflectionObject(ctx, poolMember(ctx, pool, i, CPOOL_KIND_FIELD, "referenced field not found"), true);
}
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_cPoolMethod(ThreadContext* ctx, ObjectRef cls, int32_t i) {
  checkCaller(ctx);
  const ObjectRef pool = checkedPool(ctx, cls, i, CPOOL_TAG_METHODREF);
  // checkedPool accepts plain and interface method references alike, so the real tag is read
  // again: resolution has to know which kind of reference it follows.
  const int32_t kind = kelvraCPool_getTag(ctx, pool, i) & 0x1f;
  return reflectionObject(ctx, poolMember(ctx, pool, i, kind, "referenced method not found"), false);
}

#define KELVRA_JIT_NOT_IMPLEMENTED(Type, Name, ...)                                         \
  Type Kvl_com_vantri_kelvra_lang_JitVmInterface_##Name(ThreadContext* ctx, __VA_ARGS__) {  \
    checkCaller(ctx);                                                                        \
    notImplemented(ctx, "Kvl_com_vantri_kelvra_lang_JitVmInterface_" #Name);                  \
  }
// The arguments after the name are parameter types only, since the values are not used. Each
// function makes the caller check and then throws NYIException with its full exported name.
KELVRA_JIT_NOT_IMPLEMENTED(ObjectRef, cPoolUtf8, ObjectRef, int32_t)
KELVRA_JIT_NOT_IMPLEMENTED(int32_t, methodOffset, ObjectRef)
KELVRA_JIT_NOT_IMPLEMENTED(int32_t, interfaceId, ObjectRef)
KELVRA_JIT_NOT_IMPLEMENTED(void, registerReverseStub, ObjectRef, int32_t)
#undef KELVRA_JIT_NOT_IMPLEMENTED

// Word 6 of the record: the declaring class of a method record.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutineGetClassAddress(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  return int64_t(kelvraGC_getObjectWord(memberOf(ctx, member), METHOD_DECLARING_CLASS));
}

// The reflection object of a method record given as an object (as the profiler hands them out);
// null for null, for native methods and for methods with an entry of their own.
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeGetMember(ThreadContext* ctx, ObjectRef method) {
  checkCaller(ctx);
  if (method == 0) return 0;
  // The second flag is also set by changedMethodToCompiledMode, so a method switched to compiled
  // code gives null here until it is switched back.
  if ((kelvraGC_getObjectWord(method, METHOD_FLAGS) & (METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND)) != 0) return 0;
  return reflectionObject(ctx, method, false);
}

// "class.nameDescriptor" of the method, the class name with slashes.
ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeGetFeatureName(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  const ObjectRef method = memberOf(ctx, member);
  ObjectRef holders[3];
  int32_t indexes[3];
  kelvraClasses_getClassName(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS), &holders[0], &indexes[0]);
  // Names are not Java strings but pairs of a holder and an index into it. The three pairs are
  // filled in the order class, member name, descriptor, and each %U of the format below consumes
  // one pair.
  kelvraClasses_getMemberNameAndType(ctx, method, &holders[1], &indexes[1], &holders[2], &indexes[2]);
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraMisc_createJavaString(ctx, "%U.%U%U", holders[0], indexes[0], holders[1],
                                                                            indexes[1], holders[2], indexes[2]));
}

int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_uniqueClassLoaderID(ThreadContext* ctx, ObjectRef loader) {
  checkCaller(ctx);
  if (loader == 0) kelvra_throwNullPtrExccmsg(ctx, "class loader is null");
  const ObjectRef field = ctx->vm->wkField_ClassLoader_uniqueClassLoaderID_;
  // The field record holds a byte offset, while recordLong counts 32-bit words, hence the division
  // by 4: an offset of 24 is word 6, and the long is read from words 6 and 7.
  return recordLong(loader, int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE) / 4));
}

// ---- profiler ----

void Kvl_com_vantri_kelvra_lang_JitVmInterface_initializeProfiler(ThreadContext* ctx, int32_t n) {
  checkCaller(ctx);
  // The buffer can be set up once per process and its size cannot be changed later; a second call
  // throws and leaves the first buffer in use.
  if (sampleCount >= 0) internalError(ctx, "Initialization of the profiler should not be done twice\n");
  if (n < 0) kelvra_throwIllArgExcMsg(ctx, kelvraMisc_createJavaString(ctx, "profiler buffer of %d entries", n));
  // A size of 0 still allocates one element, so that a null result can only mean that memory ran
  // out.
  ObjectRef* buffer = static_cast<ObjectRef*>(kelvraResources_mallocInVM(ctx, sizeof(ObjectRef) * size_t(n > 0 ? n : 1), kSourceTag, __LINE__));
  if (buffer == nullptr) {
    internalError(ctx, "Initialization of the profiler failed. Can not allocate memory for the profiler!\n");
  }
  std::memset(buffer, 0, sizeof(ObjectRef) * size_t(n > 0 ? n : 1));
  // The buffer is set before the count, because a count of 0 or more is what the other functions
  // take as the sign that samples may be used.
  samples = buffer;
  sampleCount = n;
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_performSampleOnPreemptedMethod(ThreadContext* ctx) {
  checkCaller(ctx);
  requireSamples(ctx, "performSampleOnPreemptedMethod can not be called without initialization\n");
  // Keeps this thread from being pre-empted between here and the decrement, so that the ready
  // threads do not move on while their frames are read. Nothing in between throws; an exception
  // would leave the count raised.
  ctx->noPreemptCount++;
  // Cleared at each sample, so entries of an earlier, longer sample do not linger; a null entry
  // marks the end of the current one.
  std::memset(samples, 0, sizeof(ObjectRef) * size_t(sampleCount));
  // Passing false prefers the most recently pre-empted thread among those of equal priority, which
  // is the one whose work was just interrupted.
  ThreadContext* t = preemptedThread(ctx, false);
  if (t != nullptr) sampleFrames(t, 0);
  ctx->noPreemptCount--;
}

void Kvl_com_vantri_kelvra_lang_JitVmInterface_grabMethods(ThreadContext* ctx) {
  checkCaller(ctx);
  requireSamples(ctx, "performSampleOnPreemptedMethod can not be called without initialization\n");
  ctx->noPreemptCount++;
  // As in performSampleOnPreemptedMethod, the new sample replaces the old one; the two functions
  // share the buffer.
  std::memset(samples, 0, sizeof(ObjectRef) * size_t(sampleCount));
  VmRecord* vm = ctx->vm;
  const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  int32_t at = 0;
  // Takes every ready thread, not just the foremost, and lets at run on from one to the next. The
  // methods follow each other without a mark between threads, and once the buffer is full the
  // remaining threads are left out.
  for (int32_t i = 0; i < n && at < sampleCount; i++) {
    ThreadContext* t = vm->threads[i];
    if (t == nullptr || t->threadObject == 0 || __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) != THREAD_READY) continue;
    at = sampleFrames(t, at);
  }
  ctx->noPreemptCount--;
}

ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_getPreemptedMethodByIndex(ThreadContext* ctx, int32_t i) {
  checkCaller(ctx);
  // Also covers the uninitialised profiler: sampleCount is then -1, and no index passes both
  // tests, so samples is not read while it is null.
  if (i < 0 || i >= sampleCount) internalError(ctx, "Illegal parameter for getPreemptedMethodByIndex\n");
  return samples[i];
}

ObjectRef Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeGetPreemptedMethod(ThreadContext* ctx) {
  checkCaller(ctx);
  ctx->noPreemptCount++;
  // Passing true picks the longest waiting thread among equals, the opposite choice to
  // performSampleOnPreemptedMethod. No sample buffer is involved, so this works without
  // initializeProfiler.
  ThreadContext* t = preemptedThread(ctx, true);
  // The result is a method record and not a reflection object; nativeGetMember converts it. It is
  // null when no thread is ready or the chosen one has no current method.
  const ObjectRef method = t != nullptr ? kelvraMisc_currentMethod(t) : 0;
  ctx->noPreemptCount--;
  return method;
}

// Calls the function at the address with (int, long) and returns its 64-bit result.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_functionCall_L_IL(ThreadContext* ctx, int64_t function, int32_t i,
                                                                     int64_t l) {
  checkCaller(ctx);
  if (function == 0) kelvra_throwNullPtrExccmsg(ctx, "function address is 0");
  // Only 0 is caught. The address must belong to a function that takes an int and a long in the
  // platform's C calling convention and returns 64 bits; code from writeCode qualifies once its
  // region is executable.
  return reinterpret_cast<int64_t (*)(int32_t, int64_t)>(static_cast<intptr_t>(function))(i, l);
}

// The helper functions exist in debugging builds of the interface only.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getHelperFunction(ThreadContext* ctx, int32_t) {
  checkCaller(ctx);
  internalError(ctx, "Helper function within the JitVmInterface are not available if non-debug mode!\n");
}

}  // extern "C"
