// The jvm.h functions that answer the class library's questions about the calling thread's Java
// stack: caller classes of caller-sensitive methods, the latest user-defined loader, the class
// context of SecurityManager, and class access flags. They walk the thread's frame chain on its
// value stack (interpreter and native-call frames alike, kelvra_interpreter.h), called from the
// class library's JNI-style natives, outside the VM; object results are JNI handles of the objects
// (no local reference is made for them).
#pragma once

#include <jni.h>

#include <cstdint>

#include "kelvra_types.h"

// JVM_GetCallerClass's depth for "the caller of the caller-sensitive method".
constexpr jint JVM_CALLER_DEPTH = -1;
// The access bits JVM_GetClassAccessFlags reports: public, final, super, interface, abstract,
// synthetic, annotation and enum.
constexpr jint JVM_CLASS_ACCESS_FLAGS_MASK = 0x7631;

extern "C" {
jclass JVM_GetCallerClass(JNIEnv* env, jint depth);
jobject JVM_LatestUserDefinedLoader(JNIEnv* env);
jobjectArray JVM_GetClassContext(JNIEnv* env);
jint JVM_GetClassAccessFlags(JNIEnv* env, jclass cls);
// The questions of SecurityManager about the frames above the asking native (the frames of the
// reflective call machinery are not counted): the depth of the innermost frame of the named class,
// and the class, defining loader and depth of the innermost frame whose class was defined by a
// loader other than the system class loader and its ancestors, searched no further out than the
// innermost running doPrivileged. -1 or null when there is none.
jint JVM_ClassLoaderDepth(JNIEnv* env);
jint JVM_ClassDepth(JNIEnv* env, jstring name);
jobject JVM_CurrentLoadedClass(JNIEnv* env);
jobject JVM_CurrentClassLoader(JNIEnv* env);
}

// The annotation tests of the caller walk (in the VM): a method of a boot-loader class annotated
// sun/reflect/CallerSensitive, and a method annotated java/lang/invoke/LambdaForm$Hidden.
bool kelvraReflect_isCallerSensitive(ThreadContext* ctx, ObjectRef method);
bool kelvraReflect_isLambdaFormHidden(ThreadContext* ctx, ObjectRef method);

// ---- access control (kelvra_jvm_access.cpp) ----------------------------------------------------------
// Bit of a frame's link word set while JVM_DoPrivileged runs its action from that frame.
constexpr uint32_t KELVRA_FRAME_LINK_PRIVILEGED = 0x20000000;

extern "C" {
jobject JVM_GetStackAccessControlContext(JNIEnv* env, jclass ignored);
jobject JVM_GetInheritedAccessControlContext(JNIEnv* env, jclass ignored);
jobject JVM_DoPrivileged(JNIEnv* env, jclass ignored, jobject action, jobject context, jboolean wrapException);
}

// Called for each frame of the access-control walk that has a protection domain or is privileged
// (outside the VM; the objects as JNI handles).
using KelvraFrameCallback = void (*)(JNIEnv* env, void* data, bool privileged, jobject protectionDomain,
                                     jobject privilegedContext);
// Walks the calling thread's frames with a method from the innermost outwards, up to and including
// the innermost privileged frame, asking each frame's class for its protection domain.
void kelvraCompat_walkFrames(JNIEnv* env, KelvraFrameCallback callback, void* data);
// Adds 1 to the int32_t the data points to.
void kelvraCompat_countFrameCallback(JNIEnv* env, void* data, bool privileged, jobject protectionDomain,
                                     jobject privilegedContext);
// State of kelvraCompat_collectDomainCallback.
struct KelvraDomainCollection {
  jobjectArray domains;
  int32_t next;
  jobject privilegedContext;
  bool privileged;
};
// Stores the domain at the next index of the array; a privileged frame also records its context.
void kelvraCompat_collectDomainCallback(JNIEnv* env, void* data, bool privileged, jobject protectionDomain,
                                        jobject privilegedContext);
