// Natives of java.io.FileOutputStream: open, write and close through the io helpers.
#include <fcntl.h>
#include <jni.h>

#include "io_util.h"
#include "io_util_md.h"
#include "kelvra_compat.h"

namespace {
jfieldID fos_fd = nullptr;   // FileOutputStream.fd
}

extern "C" {

JNIEXPORT void JNICALL Java_java_io_FileOutputStream_initIDs(JNIEnv* env, jclass cls) {
  fos_fd = kelvraCompat_getFieldID(env, cls, "fd", "Ljava/io/FileDescriptor;");
}

JNIEXPORT void JNICALL Java_java_io_FileOutputStream_open0(JNIEnv* env, jobject self, jstring path,
                                                           jboolean append) {
  fileOpen(env, self, path, fos_fd, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
}

JNIEXPORT void JNICALL Java_java_io_FileOutputStream_write(JNIEnv* env, jobject self, jint byte, jboolean append) {
  writeSingle(env, self, byte, append, fos_fd);
}

JNIEXPORT void JNICALL Java_java_io_FileOutputStream_writeBytes(JNIEnv* env, jobject self, jbyteArray bytes,
                                                                jint offset, jint length, jboolean append) {
  writeBytes(env, self, bytes, offset, length, append, fos_fd);
}

JNIEXPORT void JNICALL Java_java_io_FileOutputStream_close0(JNIEnv* env, jobject self) {
  fileClose(env, self, fos_fd);
}

}  // extern "C"
