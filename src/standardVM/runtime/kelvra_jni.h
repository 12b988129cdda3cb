// The JNI layer: the two function tables, the thread's ThreadContext as its JNIEnv, entering and
// leaving the VM around every JNI function, the fatal path of the JNI checks, local, global and
// weak global references, and the pending-exception functions.
//
// Handles. A JNIHandle (jobject, jclass, jstring, jweak, ..., and jmethodID/jfieldID) is the address
// of the object's head block, kelvraMemoryBase + 32 * r; NULL for 0. Objects never move.
//
// Local references. A local reference is the slot pair at one index i of the thread's value stack
// (the count, 1 .. 2147483647) and tag stack (the ObjectRef). A pair of zeros is a local-frame
// boundary (PushLocalFrame). The first local slot b of the current frame bounds every search: 0
// without a frame, f + 3 above a TXRFrame at f, f + 4/5/6 above an InterpreterFrame at f.
//
// Global references. The GlobalRefTable of the VmRecord: a heap reference array of 1024 entries
// doubled when full, kept as a collector root, guarded by the VM-internal monitor
// globalRefsMonitor. Weak global references are com/vantri/kelvra/lang/WeakGlobalRef objects held in
// that table; their referent is read through Reference.get() at each use.
#pragma once

#include <jni.h>

#include <cstdint>
#include <type_traits>

#include "kelvra_gc.h"
#include "kelvra_nativeentry.h"
#include "kelvra_types.h"

// ---- the function tables ------------------------------------------------------------------------
const void* init_JNI();
const void* init_checkedJNI();

// The slot index of a jni.h function in JNINativeInterface_ (slots 0-3 are reserved).
#define KELVRA_JNI_SLOT(name) (offsetof(JNINativeInterface_, name) / sizeof(void*))
// Pointer slots of the table in the installed header (JNI 1.6 has 233; the header adds GetModule).
constexpr size_t KELVRA_JNI_TABLE_SLOTS = sizeof(JNINativeInterface_) / sizeof(void*);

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

// The 21 slots of the checked table that differ from the plain one: checkedJNI_<name>.
#define KELVRA_JNI_CHECKED(X)                                                                      \
  X(GetObjectField) X(GetBooleanField) X(GetByteField) X(GetCharField) X(GetShortField)            \
  X(GetIntField) X(GetLongField) X(GetFloatField) X(GetDoubleField) X(SetObjectField)              \
  X(SetBooleanField) X(SetByteField) X(SetCharField) X(SetShortField) X(SetIntField)               \
  X(SetLongField) X(SetFloatField) X(SetDoubleField) X(GetArrayLength)                             \
  X(GetPrimitiveArrayCritical) X(ReleasePrimitiveArrayCritical)

// Every JNI function of the table, declared with the header's own prototype of its slot: a
// definition whose parameters differ is another function and leaves the slot's one undefined.
#define KELVRA_JNI_DECLARE(Name) std::remove_pointer_t<decltype(JNINativeInterface_::Name)> JNI_##Name;
KELVRA_JNI_FUNCTIONS(KELVRA_JNI_DECLARE)
#undef KELVRA_JNI_DECLARE
#define KELVRA_JNI_DECLARE_CHECKED(Name) std::remove_pointer_t<decltype(JNINativeInterface_::Name)> checkedJNI_##Name;
KELVRA_JNI_CHECKED(KELVRA_JNI_DECLARE_CHECKED)
#undef KELVRA_JNI_DECLARE_CHECKED

// ---- the VM-state protocol and the fatal path -----------------------------------------------------
void kelvraJNI_enterVM(ThreadContext* env);
void kelvraJNI_leaveVM(ThreadContext* env);
// Under -Xcheck:jni: the fatal report when an exception is pending (call after entering).
void kelvraJNI_checkPending(ThreadContext* env);
[[noreturn]] void kelvraJNI_reportFatal(ThreadContext* env, const char* format, ...);
[[noreturn]] void kelvraJNIutil_FatalError(ThreadContext* env, const char* message);
// True exactly for JNI 1.1, 1.2, 1.4 and 1.6.
bool kelvraJNIutil_IsSupportedVersion(int32_t version);

// ---- references ---------------------------------------------------------------------------------
inline void* kelvraJNIutil_IndexToHandle(ObjectRef r) {
  return r == 0 ? nullptr : static_cast<void*>(kelvraGC_block(r));
}
inline ObjectRef kelvraJNIutil_HandleToIndex(const void* handle) {
  return handle == nullptr ? 0 : kelvraGC_refOf(handle);
}
ObjectRef kelvraJNI_handleToRef(ThreadContext* env, const void* handle);
ObjectRef kelvraJNIutil_GetWeakReferent(ThreadContext* env, ObjectRef weak);
ObjectRef kelvraJNIutil_CreateLocalRef(ThreadContext* env, ObjectRef r);
// kelvraJNIutil_CreateLocalRefNonCounting is declared in kelvra_nativeentry.h.
int32_t kelvraJNIutil_FindLocalRef(ThreadContext* env, ObjectRef r);
void kelvraJNIutil_DeleteLocalRef(ThreadContext* env, ObjectRef r);
// The first local slot of the current frame.
int32_t kelvraJNIutil_FrameBase(ThreadContext* env);
ObjectRef kelvraJNIutil_NewGlobalRef(ThreadContext* env, ObjectRef r);
void kelvraJNIutil_DeleteGlobalRef(ThreadContext* env, ObjectRef r);
// Called with globalRefsMonitor held.
int32_t kelvraJNIutil_FindGlobalRef(ThreadContext* env, ObjectRef r);
int32_t kelvraJNIutil_GetObjectRefType(ThreadContext* env, ObjectRef r);

// ---- fields ---------------------------------------------------------------------------------------
// The checks of the checked instance accessors: object and ID not null, an instance field of the
// object's class, of the expected type code. 1 when they pass; every failure ends the VM.
int32_t kelvraJNI_checkFieldAccess(JNIEnv* env, jobject obj, jfieldID fid, int32_t expected);

// ---- exceptions -----------------------------------------------------------------------------------
// Makes a new exception of the class pending unless one is pending already (the first one wins).
void kelvraJNIutil_ThrowNew(ThreadContext* env, ObjectRef cls, ObjectRef message);

// ---- utility services -----------------------------------------------------------------------------
int32_t kelvraJNIutil_EnsureNativeStack(ThreadContext* env, int32_t bytes);
// A new java/lang/String of n chars, all 0; 0 when memory is exhausted (no exception). In the VM.
ObjectRef kelvraJNIutil_NewStringChars(ThreadContext* env, int32_t n);
// Bytes of the modified-UTF-8 form of a string (called in the VM).
int32_t kelvraJNI_utf8Length(ThreadContext* env, ObjectRef string);
void kelvraJNIutil_DumpStack(ThreadContext* env);
// A rectangle of a primitive array for image natives (called outside the VM): the array's own data
// when it is contiguous (*isCopy 0), else a "JNI_UTIL" buffer of the array's full size holding the
// rectangle's rows at their element indexes (*isCopy 1); NULL when the buffer cannot be had.
void* kelvraJNIutil_GetPrimitiveArrayCriticalRect(ThreadContext* env, jarray array, jboolean* isCopy, int32_t x,
                                                  int32_t y, int32_t width, int32_t height, int32_t pixelStride,
                                                  int32_t scanStride);
// Ends such an access: mode 0 copies back and frees, JNI_COMMIT copies back, JNI_ABORT frees.
void kelvraJNIutil_ReleasePrimitiveArrayCriticalRect(ThreadContext* env, jarray array, void* buffer, int32_t mode,
                                                     int32_t x, int32_t y, int32_t width, int32_t height,
                                                     int32_t pixelStride, int32_t scanStride);

// ---- what the JNI layer takes from other modules --------------------------------------------------
// The well-known classes and methods the JNI layer uses.
enum KelvraJNIWellKnown : int32_t {
  JNI_WK_WEAK_GLOBAL_REF_CLASS,      // com/vantri/kelvra/lang/WeakGlobalRef
  JNI_WK_WEAK_GLOBAL_REF_CREATE,     // WeakGlobalRef.create(Ljava/lang/Object;)...
  JNI_WK_REFERENCE_GET,              // java/lang/ref/Reference.get()Ljava/lang/Object;
  JNI_WK_NULL_POINTER_EXCEPTION,
  JNI_WK_OUT_OF_MEMORY_ERROR,
  JNI_WK_STACK_OVERFLOW_ERROR,
  JNI_WK_STRING_CLASS,               // java/lang/String
  JNI_WK_CHAR_ARRAY_CLASS,           // char[]
  JNI_WK_THROWABLE_CLASS,            // java/lang/Throwable
  JNI_WK_COUNT
};

// The services of the engine, the class machinery and the bootstrap that the JNI layer calls. The
// entries are those modules' own functions; the unit tests replace them to run the JNI layer on a
// small heap without an interpreter or a class bootstrap.
struct KelvraJNIServices {
  // A static method with its arguments on the stack, run and popped; 0, or 17 when it threw
  // (kelvraClasses_callMethod).
  int32_t (*callMethod)(ThreadContext* env, ObjectRef method);
  // A method with its receiver and arguments on the stack, run with the exception left pending and
  // the result on the stack (kelvraInterpreter_call).
  void (*call)(ThreadContext* env, ObjectRef method);
  // A new exception of the class with the message, its stack trace recorded, not pending
  // (kelvraClasses_newException).
  ObjectRef (*newException)(ThreadContext* env, ObjectRef cls, ObjectRef message);
  void (*setPending)(ThreadContext* env, ObjectRef exception);   // kelvraExceptions_setPending
  ObjectRef (*getPending)(ThreadContext* env);                    // kelvraExceptions_getPending
  void (*printStackTrace)(ThreadContext* env, ObjectRef exception);   // kelvraExceptions_printStackTrace
  void (*dumpThread)(ThreadContext* env, ThreadContext* thread);      // kelvraMisc_dumpThread
  void (*exitVm)(ThreadContext* env, int32_t status);   // kelvraVM_exit (never returns)
  ObjectRef (*wellKnown)(ThreadContext* env, int32_t id);           // KelvraJNIWellKnown
  // A new array of a primitive array class, 0 without an exception when memory is exhausted
  // (kelvraInterpreter_allocSimpleArrayNoThrow).
  ObjectRef (*allocArrayNoThrow)(ThreadContext* env, int32_t length, ObjectRef arrayClass);
};
extern KelvraJNIServices kelvraJNI_services;

// ---- the JNI functions the VM implements (jni.h prototypes) ---------------------------------------
jint JNI_GetVersion(JNIEnv* env);
void JNI_FatalError(JNIEnv* env, const char* message);
jint JNI_GetJavaVM(JNIEnv* env, JavaVM** vm);
jint JNI_GetEnv(JavaVM* vm, void** env, jint version);
jint JNI_RegisterNatives(JNIEnv* env, jclass clazz, const JNINativeMethod* methods, jint count);
jint JNI_UnregisterNatives(JNIEnv* env, jclass clazz);

jobject JNI_NewLocalRef(JNIEnv* env, jobject obj);
void JNI_DeleteLocalRef(JNIEnv* env, jobject obj);
jint JNI_EnsureLocalCapacity(JNIEnv* env, jint capacity);
jint JNI_PushLocalFrame(JNIEnv* env, jint capacity);
jobject JNI_PopLocalFrame(JNIEnv* env, jobject result);
jobject JNI_NewGlobalRef(JNIEnv* env, jobject obj);
void JNI_DeleteGlobalRef(JNIEnv* env, jobject globalRef);
jweak JNI_NewWeakGlobalRef(JNIEnv* env, jobject obj);
void JNI_DeleteWeakGlobalRef(JNIEnv* env, jweak weak);
jboolean JNI_IsSameObject(JNIEnv* env, jobject a, jobject b);
jobjectRefType JNI_GetObjectRefType(JNIEnv* env, jobject obj);

jint JNI_Throw(JNIEnv* env, jthrowable obj);
jthrowable JNI_ExceptionOccurred(JNIEnv* env);
void JNI_ExceptionDescribe(JNIEnv* env);
void JNI_ExceptionClear(JNIEnv* env);
jboolean JNI_ExceptionCheck(JNIEnv* env);

// The invocation interface functions handed out with the JavaVM, and slots 3-7 of the VM's
// invocation table, filled once before the VM is first handed out.
void kelvraJNI_fillInvokeInterface(VmRecord* vm);
// Attaches the calling native thread (daemon 0 or 1); JNI_OK with its JNIEnv, or JNI_ERR.
jint kelvraJNI_attachThread(JavaVM* vm, void** env, void* args, int32_t daemon);
// Exits every monitor the thread entered through JNI MonitorEnter and still holds, as often as it
// entered it (DetachCurrentThread).
void kelvraJNI_releaseHeldMonitors(ThreadContext* env);
// The n-th (from 0) of the monitors the thread entered through JNI MonitorEnter and has not exited
// as often, in the order first entered; 0 past the last.
ObjectRef kelvraJNI_heldMonitor(ThreadContext* thread, int32_t n);
jint JNI_DestroyJavaVM(JavaVM* vm);
jint JNI_AttachCurrentThread(JavaVM* vm, void** env, void* args);
jint JNI_DetachCurrentThread(JavaVM* vm);
jint JNI_AttachCurrentThreadAsDaemon(JavaVM* vm, void** env, void* args);

// ---- inline conversions -----------------------------------------------------------------------------
inline ThreadContext* kelvraJNI_context(JNIEnv* env) { return reinterpret_cast<ThreadContext*>(env); }
inline JNIEnv* kelvraJNI_env(ThreadContext* ctx) { return reinterpret_cast<JNIEnv*>(ctx); }
