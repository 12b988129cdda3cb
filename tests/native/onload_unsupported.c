/* A library whose JNI_OnLoad asks for a JNI version after 1.8, which no Java SE 8 VM provides:
 * loading it must fail with an UnsatisfiedLinkError that names the version. */
#include <jni.h>

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  (void)vm;
  (void)reserved;
  return 0x00010009;
}
