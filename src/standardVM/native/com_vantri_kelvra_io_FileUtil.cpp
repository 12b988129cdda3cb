// The native of com/vantri/kelvra/io/FileUtil (JNI-style, outside the VM).
#include <jni.h>
#include <unistd.h>

#include "kelvra_compat.h"

extern "C" {

// Sets the length of the file at the path (longer files lose their end, shorter ones grow with
// zeros).
JNIEXPORT void JNICALL Java_com_vantri_kelvra_io_FileUtil_truncate0(JNIEnv* env, jclass, jstring path, jlong length) {
  const char* name = env->GetStringUTFChars(path, nullptr);
  if (name == nullptr) return;
  const int result = truncate(name, off_t(length));
  env->ReleaseStringUTFChars(path, name);
  if (result != 0) kelvraCompat_throwWithLastError(env, "java/io/IOException", "truncate failed");
}

}  // extern "C"
