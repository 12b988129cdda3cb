// Natives of java.io.FileInputStream: open, read, skip, available and close through the io helpers
// and the jvm.h functions.
#include <fcntl.h>
#include <jni.h>
#include <unistd.h>

#include <cerrno>

#include "io_util.h"
#include "io_util_md.h"
#include "kelvra_compat.h"
#include "kelvra_jvm.h"

namespace {
jfieldID fis_fd = nullptr;   // FileInputStream.fd
}

extern "C" {

JNIEXPORT void JNICALL Java_java_io_FileInputStream_initIDs(JNIEnv* env, jclass cls) {
  fis_fd = kelvraCompat_getFieldID(env, cls, "fd", "Ljava/io/FileDescriptor;");
}

JNIEXPORT void JNICALL Java_java_io_FileInputStream_open0(JNIEnv* env, jobject self, jstring path) {
  fileOpen(env, self, path, fis_fd, O_RDONLY);
}

JNIEXPORT jint JNICALL Java_java_io_FileInputStream_read0(JNIEnv* env, jobject self) {
  return readSingle(env, self, fis_fd);
}

JNIEXPORT jint JNICALL Java_java_io_FileInputStream_readBytes(JNIEnv* env, jobject self, jbyteArray bytes,
                                                              jint offset, jint length) {
  return readBytes(env, self, bytes, offset, length, fis_fd);
}

JNIEXPORT jlong JNICALL Java_java_io_FileInputStream_skip(JNIEnv* env, jobject self, jlong count) {
  const jint fd = kelvraIO_getFd(env, self, fis_fd);
  if (fd == -1) {
    kelvraCompat_throwByName(env, "java/io/IOException", "Stream Closed");
    return 0;
  }
  errno = 0;
  const jlong current = JVM_Lseek(fd, 0, SEEK_CUR);
  if (current == -1) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Seek error");
    return 0;
  }
  const jlong end = JVM_Lseek(fd, count, SEEK_CUR);
  if (end == -1) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Seek error");
    return 0;
  }
  return end - current;
}

JNIEXPORT jint JNICALL Java_java_io_FileInputStream_available(JNIEnv* env, jobject self) {
  const jint fd = kelvraIO_getFd(env, self, fis_fd);
  if (fd == -1) {
    kelvraCompat_throwByName(env, "java/io/IOException", "Stream Closed");
    return 0;
  }
  jlong count = 0;
  errno = 0;
  if (JVM_Available(fd, &count)) {
    if (count > 0x7fffffff) count = 0x7fffffff;
    return jint(count);
  }
  kelvraCompat_throwWithLastError(env, "java/io/IOException", nullptr);
  return 0;
}

JNIEXPORT void JNICALL Java_java_io_FileInputStream_close0(JNIEnv* env, jobject self) {
  fileClose(env, self, fis_fd);
}

}  // extern "C"
