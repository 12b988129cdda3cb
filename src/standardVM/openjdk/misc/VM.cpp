// Natives of sun/misc/VM: the latest user-defined loader (through the jvm.h stack function) and the
// collector's counters of final references. JNI-style: called outside the VM; the counters are
// words that the collector changes with atomic instructions, so they are read and changed the same
// way here without entering the VM.
#include <jni.h>

#include "kelvra_gc.h"
#include "kelvra_jni.h"
#include "kelvra_jvm_stack.h"

extern "C" {

JNIEXPORT jobject JNICALL Java_sun_misc_VM_latestUserDefinedLoader(JNIEnv* env, jclass) {
  return JVM_LatestUserDefinedLoader(env);
}

JNIEXPORT jint JNICALL Java_sun_misc_VM_getFinalRefCount(JNIEnv* env, jclass) {
  return __atomic_load_n(&kelvraJNI_context(env)->gcRecord->finalReferenceCounter, __ATOMIC_SEQ_CST);
}

JNIEXPORT jint JNICALL Java_sun_misc_VM_getPeakFinalRefCount(JNIEnv* env, jclass) {
  return __atomic_load_n(&kelvraJNI_context(env)->gcRecord->finalReferencePeak, __ATOMIC_SEQ_CST);
}

// Adds n to the count and raises the peak to the new count when that is larger.
JNIEXPORT void JNICALL Java_sun_misc_VM_addFinalRefCount(JNIEnv* env, jclass, jint n) {
  GcRecord* gc = kelvraJNI_context(env)->gcRecord;
  const int32_t now = __atomic_add_fetch(&gc->finalReferenceCounter, n, __ATOMIC_SEQ_CST);
  int32_t peak = __atomic_load_n(&gc->finalReferencePeak, __ATOMIC_SEQ_CST);
  while (now > peak && !__atomic_compare_exchange_n(&gc->finalReferencePeak, &peak, now, false, __ATOMIC_SEQ_CST,
                                                    __ATOMIC_SEQ_CST)) {
  }
}

}  // extern "C"
