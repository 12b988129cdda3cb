// Natives of java/lang/SecurityManager: they forward to the jvm.h stack functions.
#include <jni.h>

#include "kelvra_jvm_stack.h"

extern "C" {

JNIEXPORT jobjectArray JNICALL Java_java_lang_SecurityManager_getClassContext(JNIEnv* env, jobject) {
  return JVM_GetClassContext(env);
}

JNIEXPORT jobject JNICALL Java_java_lang_SecurityManager_currentClassLoader0(JNIEnv* env, jobject) {
  return JVM_CurrentClassLoader(env);
}

JNIEXPORT jclass JNICALL Java_java_lang_SecurityManager_currentLoadedClass0(JNIEnv* env, jobject) {
  return static_cast<jclass>(JVM_CurrentLoadedClass(env));
}

JNIEXPORT jint JNICALL Java_java_lang_SecurityManager_classDepth(JNIEnv* env, jobject, jstring name) {
  return JVM_ClassDepth(env, name);
}

JNIEXPORT jint JNICALL Java_java_lang_SecurityManager_classLoaderDepth0(JNIEnv* env, jobject) {
  return JVM_ClassLoaderDepth(env);
}

}  // extern "C"
