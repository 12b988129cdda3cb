// The JNI function tables, the thread's context as its JNIEnv, entering and leaving the VM, the
// fatal path of the JNI checks, the accepted versions, GetVersion, FatalError, GetJavaVM and GetEnv.
//
// Both tables are constant data built at compile time from the list of jni.h slots: a slot whose
// function the VM implements holds JNI_<name>; every other slot holds a function of the slot's own
// prototype that stops the process with the not-implemented halt naming JNI_<name>. The checked
// table differs from the plain one in the instance-field slots, GetArrayLength and the two
// primitive-array critical slots, which hold checkedJNI_<name>.
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

#include "kelvra_jni.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

// Every function slot of JNINativeInterface_ in the installed jni.h, in slot order from slot 4.
#define KELVRA_JNI_FUNCTIONS(X) \
  X(GetVersion) X(DefineClass) X(FindClass) X(FromReflectedMethod) X(FromReflectedField) \
  X(ToReflectedMethod) X(GetSuperclass) X(IsAssignableFrom) X(ToReflectedField) X(Throw) \
  X(ThrowNew) X(ExceptionOccurred) X(ExceptionDescribe) X(ExceptionClear) X(FatalError) \
  X(PushLocalFrame) X(PopLocalFrame) X(NewGlobalRef) X(DeleteGlobalRef) X(DeleteLocalRef) \
  X(IsSameObject) X(NewLocalRef) X(EnsureLocalCapacity) X(AllocObject) X(NewObject) X(NewObjectV) \
  X(NewObjectA) X(GetObjectClass) X(IsInstanceOf) X(GetMethodID) X(CallObjectMethod) \
  X(CallObjectMethodV) X(CallObjectMethodA) X(CallBooleanMethod) X(CallBooleanMethodV) \
  X(CallBooleanMethodA) X(CallByteMethod) X(CallByteMethodV) X(CallByteMethodA) X(CallCharMethod) \
  X(CallCharMethodV) X(CallCharMethodA) X(CallShortMethod) X(CallShortMethodV) \
  X(CallShortMethodA) X(CallIntMethod) X(CallIntMethodV) X(CallIntMethodA) X(CallLongMethod) \
  X(CallLongMethodV) X(CallLongMethodA) X(CallFloatMethod) X(CallFloatMethodV) \
  X(CallFloatMethodA) X(CallDoubleMethod) X(CallDoubleMethodV) X(CallDoubleMethodA) \
  X(CallVoidMethod) X(CallVoidMethodV) X(CallVoidMethodA) X(CallNonvirtualObjectMethod) \
  X(CallNonvirtualObjectMethodV) X(CallNonvirtualObjectMethodA) X(CallNonvirtualBooleanMethod) \
  X(CallNonvirtualBooleanMethodV) X(CallNonvirtualBooleanMethodA) X(CallNonvirtualByteMethod) \
  X(CallNonvirtualByteMethodV) X(CallNonvirtualByteMethodA) X(CallNonvirtualCharMethod) \
  X(CallNonvirtualCharMethodV) X(CallNonvirtualCharMethodA) X(CallNonvirtualShortMethod) \
  X(CallNonvirtualShortMethodV) X(CallNonvirtualShortMethodA) X(CallNonvirtualIntMethod) \
  X(CallNonvirtualIntMethodV) X(CallNonvirtualIntMethodA) X(CallNonvirtualLongMethod) \
  X(CallNonvirtualLongMethodV) X(CallNonvirtualLongMethodA) X(CallNonvirtualFloatMethod) \
  X(CallNonvirtualFloatMethodV) X(CallNonvirtualFloatMethodA) X(CallNonvirtualDoubleMethod) \
  X(CallNonvirtualDoubleMethodV) X(CallNonvirtualDoubleMethodA) X(CallNonvirtualVoidMethod) \
  X(CallNonvirtualVoidMethodV) X(CallNonvirtualVoidMethodA) X(GetFieldID) X(GetObjectField) \
  X(GetBooleanField) X(GetByteField) X(GetCharField) X(GetShortField) X(GetIntField) \
  X(GetLongField) X(GetFloatField) X(GetDoubleField) X(SetObjectField) X(SetBooleanField) \
  X(SetByteField) X(SetCharField) X(SetShortField) X(SetIntField) X(SetLongField) \
  X(SetFloatField) X(SetDoubleField) X(GetStaticMethodID) X(CallStaticObjectMethod) \
  X(CallStaticObjectMethodV) X(CallStaticObjectMethodA) X(CallStaticBooleanMethod) \
  X(CallStaticBooleanMethodV) X(CallStaticBooleanMethodA) X(CallStaticByteMethod) \
  X(CallStaticByteMethodV) X(CallStaticByteMethodA) X(CallStaticCharMethod) \
  X(CallStaticCharMethodV) X(CallStaticCharMethodA) X(CallStaticShortMethod) \
  X(CallStaticShortMethodV) X(CallStaticShortMethodA) X(CallStaticIntMethod) \
  X(CallStaticIntMethodV) X(CallStaticIntMethodA) X(CallStaticLongMethod) \
  X(CallStaticLongMethodV) X(CallStaticLongMethodA) X(CallStaticFloatMethod) \
  X(CallStaticFloatMethodV) X(CallStaticFloatMethodA) X(CallStaticDoubleMethod) \
  X(CallStaticDoubleMethodV) X(CallStaticDoubleMethodA) X(CallStaticVoidMethod) \
  X(CallStaticVoidMethodV) X(CallStaticVoidMethodA) X(GetStaticFieldID) X(GetStaticObjectField) \
  X(GetStaticBooleanField) X(GetStaticByteField) X(GetStaticCharField) X(GetStaticShortField) \
  X(GetStaticIntField) X(GetStaticLongField) X(GetStaticFloatField) X(GetStaticDoubleField) \
  X(SetStaticObjectField) X(SetStaticBooleanField) X(SetStaticByteField) X(SetStaticCharField) \
  X(SetStaticShortField) X(SetStaticIntField) X(SetStaticLongField) X(SetStaticFloatField) \
  X(SetStaticDoubleField) X(NewString) X(GetStringLength) X(GetStringChars) X(ReleaseStringChars) \
  X(NewStringUTF) X(GetStringUTFLength) X(GetStringUTFChars) X(ReleaseStringUTFChars) \
  X(GetArrayLength) X(NewObjectArray) X(GetObjectArrayElement) X(SetObjectArrayElement) \
  X(NewBooleanArray) X(NewByteArray) X(NewCharArray) X(NewShortArray) X(NewIntArray) \
  X(NewLongArray) X(NewFloatArray) X(NewDoubleArray) X(GetBooleanArrayElements) \
  X(GetByteArrayElements) X(GetCharArrayElements) X(GetShortArrayElements) X(GetIntArrayElements) \
  X(GetLongArrayElements) X(GetFloatArrayElements) X(GetDoubleArrayElements) \
  X(ReleaseBooleanArrayElements) X(ReleaseByteArrayElements) X(ReleaseCharArrayElements) \
  X(ReleaseShortArrayElements) X(ReleaseIntArrayElements) X(ReleaseLongArrayElements) \
  X(ReleaseFloatArrayElements) X(ReleaseDoubleArrayElements) X(GetBooleanArrayRegion) \
  X(GetByteArrayRegion) X(GetCharArrayRegion) X(GetShortArrayRegion) X(GetIntArrayRegion) \
  X(GetLongArrayRegion) X(GetFloatArrayRegion) X(GetDoubleArrayRegion) X(SetBooleanArrayRegion) \
  X(SetByteArrayRegion) X(SetCharArrayRegion) X(SetShortArrayRegion) X(SetIntArrayRegion) \
  X(SetLongArrayRegion) X(SetFloatArrayRegion) X(SetDoubleArrayRegion) X(RegisterNatives) \
  X(UnregisterNatives) X(MonitorEnter) X(MonitorExit) X(GetJavaVM) X(GetStringRegion) \
  X(GetStringUTFRegion) X(GetPrimitiveArrayCritical) X(ReleasePrimitiveArrayCritical) \
  X(GetStringCritical) X(ReleaseStringCritical) X(NewWeakGlobalRef) X(DeleteWeakGlobalRef) \
  X(ExceptionCheck) X(NewDirectByteBuffer) X(GetDirectBufferAddress) X(GetDirectBufferCapacity) \
  X(GetObjectRefType) X(GetModule)

// The slots whose JNI_<name> the VM implements (declared in kelvra_jni.h).
#define KELVRA_JNI_BUILT(X)                                                                        \
  X(GetVersion) X(Throw) X(ExceptionOccurred) X(ExceptionDescribe) X(ExceptionClear)               \
  X(FatalError) X(PushLocalFrame) X(PopLocalFrame) X(NewGlobalRef) X(DeleteGlobalRef)              \
  X(DeleteLocalRef) X(IsSameObject) X(NewLocalRef) X(EnsureLocalCapacity) X(RegisterNatives)       \
  X(UnregisterNatives) X(GetJavaVM) X(NewWeakGlobalRef) X(DeleteWeakGlobalRef) X(ExceptionCheck)   \
  X(GetObjectRefType)

// The 21 slots of the checked table that differ from the plain one.
#define KELVRA_JNI_CHECKED(X)                                                                      \
  X(GetObjectField) X(GetBooleanField) X(GetByteField) X(GetCharField) X(GetShortField)            \
  X(GetIntField) X(GetLongField) X(GetFloatField) X(GetDoubleField) X(SetObjectField)              \
  X(SetBooleanField) X(SetByteField) X(SetCharField) X(SetShortField) X(SetIntField)               \
  X(SetLongField) X(SetFloatField) X(SetDoubleField) X(GetArrayLength)                             \
  X(GetPrimitiveArrayCritical) X(ReleasePrimitiveArrayCritical)

namespace {

#define KELVRA_JNI_NAME(Name) constexpr char kName_##Name[] = "JNI_" #Name;
KELVRA_JNI_FUNCTIONS(KELVRA_JNI_NAME)
#undef KELVRA_JNI_NAME
#define KELVRA_JNI_CHECKED_NAME(Name) constexpr char kCheckedName_##Name[] = "checkedJNI_" #Name;
KELVRA_JNI_CHECKED(KELVRA_JNI_CHECKED_NAME)
#undef KELVRA_JNI_CHECKED_NAME

// A function of the slot's prototype that stops the process naming the slot's function.
template <const char* Name, typename F>
struct Unbuilt;
template <const char* Name, typename R, typename... A>
struct Unbuilt<Name, R (*)(A...)> {
  static R fn(A...) { kelvra_haltNotImplemented(Name); }
};
template <const char* Name, typename R, typename... A>
struct Unbuilt<Name, R (*)(A..., ...)> {
  static R fn(A..., ...) { kelvra_haltNotImplemented(Name); }
};

constexpr JNINativeInterface_ makeTable(bool checked) {
  JNINativeInterface_ t{};
#define KELVRA_JNI_UNBUILT(Name) t.Name = &Unbuilt<kName_##Name, decltype(t.Name)>::fn;
  KELVRA_JNI_FUNCTIONS(KELVRA_JNI_UNBUILT)
#undef KELVRA_JNI_UNBUILT
#define KELVRA_JNI_IMPLEMENTED(Name) t.Name = &JNI_##Name;
  KELVRA_JNI_BUILT(KELVRA_JNI_IMPLEMENTED)
#undef KELVRA_JNI_IMPLEMENTED
  if (checked) {
#define KELVRA_JNI_CHECKED_SLOT(Name) t.Name = &Unbuilt<kCheckedName_##Name, decltype(t.Name)>::fn;
    KELVRA_JNI_CHECKED(KELVRA_JNI_CHECKED_SLOT)
#undef KELVRA_JNI_CHECKED_SLOT
  }
  return t;
}

constexpr JNINativeInterface_ kPlainTable = makeTable(false);
constexpr JNINativeInterface_ kCheckedTable = makeTable(true);

// The list covers every slot of the header's table.
#define KELVRA_JNI_COUNT(Name) +1
static_assert(4 + (0 KELVRA_JNI_FUNCTIONS(KELVRA_JNI_COUNT)) == KELVRA_JNI_TABLE_SLOTS,
              "every slot of JNINativeInterface_ is listed");
#undef KELVRA_JNI_COUNT

bool checkJni(const ThreadContext* env) { return env->vm != nullptr && env->vm->config.checkedJni != 0; }

}  // namespace

const void* init_JNI() { return &kPlainTable; }
const void* init_checkedJNI() { return &kCheckedTable; }

// ---- the VM-state protocol ------------------------------------------------------------------------

void kelvraJNI_enterVM(ThreadContext* env) {
  if (checkJni(env)) {
    ThreadContext* self = kelvraThreads_currentContext(env->vm);
    if (self != env) {
      // The environment belongs to another thread (or the caller has none): the report and the
      // exit must not act on the other thread's context.
      static const char kMessage[] = "FATAL ERROR in native method: Using JNIEnv in non-Java thread\n";
      if (self != nullptr) {
        kelvraScheduler_enterVm(self);
        kelvraJNI_reportFatal(self, kMessage);
      }
      kelvraPrint_printErr(nullptr, kMessage);
      fflush(stderr);
      _exit(1);
    }
  }
  kelvraScheduler_enterVm(env);
}

void kelvraJNI_leaveVM(ThreadContext* env) { kelvraScheduler_leaveVm(env); }

void kelvraJNI_checkPending(ThreadContext* env) {
  if (checkJni(env) && kelvraJNI_services.getPending(env) != 0) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: JNI call made with exception pending.");
  }
}

void kelvraJNI_reportFatal(ThreadContext* env, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintErr(env, format, args);
  va_end(args);
  kelvraJNI_services.dumpThread(env, env);
  kelvraJNI_services.exitVm(env, 1);
  kelvra_halt("INTERNAL ERROR: ", "the VM exit returned");
}

void kelvraJNIutil_FatalError(ThreadContext* env, const char* message) {
  kelvraPrint_printErr(nullptr, "FATAL ERROR in native method: ");
  kelvraPrint_printErr(nullptr, "%s\n", message);
  kelvraJNI_services.exitVm(env, 1);
  kelvra_halt("INTERNAL ERROR: ", "the VM exit returned");
}

// JNI 1.8 is the version of Java SE 8, whose interface this VM provides.
bool kelvraJNIutil_IsSupportedVersion(int32_t version) {
  return version == JNI_VERSION_1_1 || version == JNI_VERSION_1_2 || version == JNI_VERSION_1_4 ||
         version == JNI_VERSION_1_6 || version == JNI_VERSION_1_8;
}

// ---- JNI functions of the environment -------------------------------------------------------------

jint JNI_GetVersion(JNIEnv*) { return JNI_VERSION_1_6; }

void JNI_FatalError(JNIEnv* e, const char* message) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_reportFatal(env, "FATAL ERROR in native method: %s\n", message);
}

jint JNI_RegisterNatives(JNIEnv*, jclass, const JNINativeMethod*, jint) {
  kelvra_haltNotImplemented("JNI_RegisterNatives");
}
jint JNI_UnregisterNatives(JNIEnv*, jclass) { kelvra_haltNotImplemented("JNI_UnregisterNatives"); }

namespace {
// Slots 3-7 of the VM's invocation table, written each time the VM is handed out (always the same
// five values, so concurrent writers agree).
void fillInvokeInterface(VmRecord* vm) {
  auto* table = static_cast<JNIInvokeInterface_*>(const_cast<void*>(vm->invokeInterface));
  table->DestroyJavaVM = &JNI_DestroyJavaVM;
  table->AttachCurrentThread = &JNI_AttachCurrentThread;
  table->DetachCurrentThread = &JNI_DetachCurrentThread;
  table->GetEnv = &JNI_GetEnv;
  table->AttachCurrentThreadAsDaemon = &JNI_AttachCurrentThreadAsDaemon;
}
}  // namespace

jint JNI_GetJavaVM(JNIEnv* e, JavaVM** vm) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  fillInvokeInterface(env->vm);
  *vm = reinterpret_cast<JavaVM*>(env->vm);
  kelvraJNI_leaveVM(env);
  return JNI_OK;
}

jint JNI_GetEnv(JavaVM* javaVm, void** out, jint version) {
  *out = nullptr;
  ThreadContext* ctx = kelvraThreads_currentContext(reinterpret_cast<VmRecord*>(javaVm));
  if (ctx == nullptr) return JNI_EDETACHED;
  const int32_t kind = version & 0x70000000;
  if (kind == 0x30000000) return version == 0x30010000 ? JNI_ERR : JNI_EVERSION;
  if (kind != 0) return JNI_EINVAL;
  if (!kelvraJNIutil_IsSupportedVersion(version)) return JNI_EVERSION;
  *out = ctx;
  return JNI_OK;
}

jint JNI_DestroyJavaVM(JavaVM*) { kelvra_haltNotImplemented("JNI_DestroyJavaVM"); }

// ---- invocation-interface slots of the attach and detach functions --------------------------------
// Thread attachment is not built yet: these stop the process naming themselves.
jint JNI_AttachCurrentThread(JavaVM*, void**, void*) { kelvra_haltNotImplemented("JNI_AttachCurrentThread"); }
jint JNI_AttachCurrentThreadAsDaemon(JavaVM*, void**, void*) {
  kelvra_haltNotImplemented("JNI_AttachCurrentThreadAsDaemon");
}
jint JNI_DetachCurrentThread(JavaVM*) { kelvra_haltNotImplemented("JNI_DetachCurrentThread"); }

