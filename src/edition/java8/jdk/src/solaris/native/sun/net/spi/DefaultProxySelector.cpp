// Natives of sun/net/spi/DefaultProxySelector: this VM reads no system proxy settings, so the
// selector answers from the networking properties alone.
#include <jni.h>

extern "C" {

JNIEXPORT jboolean JNICALL Java_sun_net_spi_DefaultProxySelector_init(JNIEnv*, jclass) { return JNI_FALSE; }

JNIEXPORT jobject JNICALL Java_sun_net_spi_DefaultProxySelector_getSystemProxy(JNIEnv*, jobject, jstring, jstring) {
  return nullptr;
}

}  // extern "C"
