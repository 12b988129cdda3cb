// The natives of sun/misc/MessageUtils: a message written straight to the process's standard error
// or output, past System.err and System.out. JNI-style natives: they run outside the VM except in
// their JNI calls; the text is written as it is (its modified UTF-8 bytes), never as a format.
#include <jni.h>

#include <cstdio>
#include <cstring>

namespace {

void writeTo(JNIEnv* env, jstring s, FILE* stream) {
  if (s == nullptr) return;
  const char* text = env->GetStringUTFChars(s, nullptr);
  if (text == nullptr) return;   // a null string, or OutOfMemoryError pending for the caller
  std::fwrite(text, 1, std::strlen(text), stream);
  std::fflush(stream);
  env->ReleaseStringUTFChars(s, text);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_sun_misc_MessageUtils_toStderr(JNIEnv* env, jclass, jstring s) { writeTo(env, s, stderr); }

JNIEXPORT void JNICALL Java_sun_misc_MessageUtils_toStdout(JNIEnv* env, jclass, jstring s) { writeTo(env, s, stdout); }

}  // extern "C"
