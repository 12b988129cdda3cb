// Native of sun/misc/VM: forwards to the jvm.h stack function.
#include <jni.h>

#include "kelvra_jvm_stack.h"

extern "C" {

JNIEXPORT jobject JNICALL Java_sun_misc_VM_latestUserDefinedLoader(JNIEnv* env, jclass) {
  return JVM_LatestUserDefinedLoader(env);
}

}  // extern "C"
