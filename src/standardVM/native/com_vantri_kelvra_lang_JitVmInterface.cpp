// Natives of com/vantri/kelvra/lang/JitVmInterface, the boundary to a compiler of Java bytecode
// written in Java: the addresses of the arithmetic routines generated code calls, the heap and
// object layout constants it needs, and queries on method records.
//
// Every native answers only code of the boot loader: the interface hands out raw addresses and
// native calls, so a call from any other class throws IllegalAccessError. A failure a caller can
// recover from throws; nothing here halts the VM.
#include <setjmp.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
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
int32_t kelvraJit_getArrayByte(ThreadContext*, ObjectRef array, int32_t i) {
  return int32_t(int8_t(kelvraGC_GetArray8(array, i)));
}
int32_t kelvraJit_getArrayChar(ObjectRef array, int32_t i) { return int32_t(uint16_t(kelvraGC_GetArray16(array, i))); }
int32_t kelvraJit_getArrayShort(ObjectRef array, int32_t i) { return int32_t(int16_t(kelvraGC_GetArray16(array, i))); }
int32_t kelvraJit_getArrayInt(ObjectRef array, int32_t i) { return kelvraGC_GetArray32(array, i); }
float kelvraJit_getArrayFloat(ObjectRef array, int32_t i) { return std::bit_cast<float>(kelvraGC_GetArray32(array, i)); }
int64_t kelvraJit_getArrayLong(ObjectRef array, int32_t i) { return kelvraGC_GetArray64(array, i); }
double kelvraJit_getArrayDouble(ObjectRef array, int32_t i) { return std::bit_cast<double>(kelvraGC_GetArray64(array, i)); }
ObjectRef kelvraJit_getArrayRef(ObjectRef array, int32_t i) { return kelvraGC_GetRefArray(array, i); }
void kelvraJit_storeBooleanArray(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray8(array, i, uint32_t(v) & 0xff); }
void kelvraJit_setArrayByte(ThreadContext*, ObjectRef array, int32_t i, int32_t v) {
  kelvraGC_SetArray8(array, i, uint32_t(v) & 0xff);
}
void kelvraJit_setArray16(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray16(array, i, uint32_t(v) & 0xffff); }
void kelvraJit_setArrayInt(ObjectRef array, int32_t i, int32_t v) { kelvraGC_SetArray32(array, i, v); }
void kelvraJit_setArrayFloat(ObjectRef array, int32_t i, float v) { kelvraGC_SetArray32(array, i, std::bit_cast<int32_t>(v)); }
void kelvraJit_setArrayLong(ObjectRef array, int32_t i, int64_t v) { kelvraGC_SetArray64(array, i, v); }
void kelvraJit_setArrayDouble(ObjectRef array, int32_t i, double v) { kelvraGC_SetArray64(array, i, std::bit_cast<int64_t>(v)); }

void kelvraJit_printInt32(int32_t value) { printf("%ld (0x%lx)\n", long(value), static_cast<unsigned long>(uint32_t(value))); }
[[noreturn]] void kelvraJit_haltNullPointer(int64_t address) {
  kelvra_halt("INTERNAL ERROR: ", "nativeRoutine halt null pointer detected at address %lx",
              static_cast<unsigned long>(address));
}
void kelvraJit_debugBreak() {}
int32_t kelvraJit_checkJavaStackIntegrity() { return 0; }

// Set by the stub routines a compiler's JNI stubs call; read and cleared through the interface.
int32_t kelvraJit_jniStubUsed = 0;
int32_t kelvraJit_jniReverseStubUsed = 0;
void kelvraJit_setJNIStubUsed() { __atomic_store_n(&kelvraJit_jniStubUsed, 1, __ATOMIC_RELAXED); }
void kelvraJit_setJNIReverseStubUsed() { __atomic_store_n(&kelvraJit_jniReverseStubUsed, 1, __ATOMIC_RELAXED); }
int32_t kelvraJit_checkAssign(ThreadContext* ctx, ObjectRef target, ObjectRef value) {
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

// A 64-bit value in two consecutive record words, low word first.
int64_t recordLong(ObjectRef record, int32_t word) {
  return int64_t(uint64_t(kelvraGC_getObjectWord(record, word)) | uint64_t(kelvraGC_getObjectWord(record, word + 1)) << 32);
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
#undef KELVRA_JIT_ROUTINE

// The platform's setjmp and printf, whose addresses the compiled code calls.
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutineSetJump(ThreadContext* ctx) {
  checkCaller(ctx);
  return int64_t(reinterpret_cast<intptr_t>(&_setjmp));
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutinePrint(ThreadContext* ctx) {
  checkCaller(ctx);
  return int64_t(reinterpret_cast<intptr_t>(&printf));
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_nativeRoutineKelvraHalt(ThreadContext* ctx) {
  checkCaller(ctx);
  return int64_t(reinterpret_cast<intptr_t>(&kelvra_halt));
}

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
  return recordLong(ObjectRef(method), METHOD_COMPILED_ENTRY);
}
int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_getCompiledStubAddress(ThreadContext* ctx, int64_t method) {
  checkCaller(ctx);
  return recordLong(ObjectRef(method), METHOD_CODE_POINTER);
}

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_fieldOffset(ThreadContext* ctx, ObjectRef) {
  checkCaller(ctx);
  return -1;
}

int32_t Kvl_com_vantri_kelvra_lang_JitVmInterface_fieldByteOffset(ThreadContext* ctx, ObjectRef field) {
  checkCaller(ctx);
  return int32_t(kelvraGC_getObjectWord(kelvraReflect_memberOfChecked(ctx, field), FIELD_OFFSET_OR_VALUE));
}

int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_adrOfMemberDescriptor(ThreadContext* ctx, ObjectRef member) {
  checkCaller(ctx);
  return int64_t(kelvraReflect_memberOfChecked(ctx, member));
}

int64_t Kvl_com_vantri_kelvra_lang_JitVmInterface_adrOfObject(ThreadContext* ctx, ObjectRef object) {
  checkCaller(ctx);
  return int64_t(object);
}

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
