// Natives of sun/reflect/Reflection: they forward to the jvm.h stack functions.
#include <jni.h>

#include "kelvra_jvm_stack.h"

extern "C" {

JNIEXPORT jclass JNICALL Java_sun_reflect_Reflection_getCallerClass__(JNIEnv* env, jclass) {
  return JVM_GetCallerClass(env, JVM_CALLER_DEPTH);
}

JNIEXPORT jclass JNICALL Java_sun_reflect_Reflection_getCallerClass__I(JNIEnv* env, jclass, jint depth) {
  return JVM_GetCallerClass(env, depth);
}

JNIEXPORT jint JNICALL Java_sun_reflect_Reflection_getClassAccessFlags(JNIEnv* env, jclass, jclass cls) {
  return JVM_GetClassAccessFlags(env, cls);
}

}  // extern "C"
