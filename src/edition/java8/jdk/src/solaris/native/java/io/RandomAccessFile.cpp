// Natives of java.io.RandomAccessFile: open, read, write and close through the io helpers; the
// file pointer, length and truncation through the jvm.h functions.
#include <fcntl.h>
#include <jni.h>
#include <unistd.h>

#include <cerrno>

#include "io_util.h"
#include "io_util_md.h"
#include "kelvra_compat.h"
#include "kelvra_jvm.h"

namespace {
jfieldID raf_fd = nullptr;   // RandomAccessFile.fd

// The open modes of RandomAccessFile.open0.
constexpr jint MODE_READ = 1;
constexpr jint MODE_READ_WRITE = 2;
constexpr jint MODE_SYNC = 4;
constexpr jint MODE_DSYNC = 8;

// The descriptor of the stream, or -1 with IOException "Stream Closed" pending.
jint openDescriptor(JNIEnv* env, jobject self) {
  const jint fd = kelvraIO_getFd(env, self, raf_fd);
  if (fd == -1) kelvraCompat_throwByName(env, "java/io/IOException", "Stream Closed");
  return fd;
}

void seekFailed(JNIEnv* env, const char* text) { kelvraCompat_throwWithLastError(env, "java/io/IOException", text); }
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_initIDs(JNIEnv* env, jclass cls) {
  raf_fd = kelvraCompat_getFieldID(env, cls, "fd", "Ljava/io/FileDescriptor;");
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_open0(JNIEnv* env, jobject self, jstring path, jint mode) {
  int flags = 0;
  if (mode & MODE_READ) {
    flags = O_RDONLY;
  } else if (mode & MODE_READ_WRITE) {
    flags = O_RDWR | O_CREAT;
    if (mode & MODE_SYNC) flags |= O_SYNC;
    else if (mode & MODE_DSYNC) flags |= O_DSYNC;
  }
  fileOpen(env, self, path, raf_fd, flags);
}

JNIEXPORT jint JNICALL Java_java_io_RandomAccessFile_read0(JNIEnv* env, jobject self) {
  return readSingle(env, self, raf_fd);
}

JNIEXPORT jint JNICALL Java_java_io_RandomAccessFile_readBytes(JNIEnv* env, jobject self, jbyteArray bytes,
                                                               jint offset, jint length) {
  return readBytes(env, self, bytes, offset, length, raf_fd);
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_write0(JNIEnv* env, jobject self, jint byte) {
  writeSingle(env, self, byte, JNI_FALSE, raf_fd);
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_writeBytes(JNIEnv* env, jobject self, jbyteArray bytes,
                                                                jint offset, jint length) {
  writeBytes(env, self, bytes, offset, length, JNI_FALSE, raf_fd);
}

JNIEXPORT jlong JNICALL Java_java_io_RandomAccessFile_getFilePointer(JNIEnv* env, jobject self) {
  const jint fd = openDescriptor(env, self);
  if (fd == -1) return -1;
  errno = 0;
  const jlong position = JVM_Lseek(fd, 0, SEEK_CUR);
  if (position == -1) seekFailed(env, "Seek failed");
  return position;
}

JNIEXPORT jlong JNICALL Java_java_io_RandomAccessFile_length(JNIEnv* env, jobject self) {
  const jint fd = openDescriptor(env, self);
  if (fd == -1) return -1;
  errno = 0;
  const jlong current = JVM_Lseek(fd, 0, SEEK_CUR);
  if (current == -1) {
    seekFailed(env, "Seek failed");
    return -1;
  }
  const jlong end = JVM_Lseek(fd, 0, SEEK_END);
  if (end == -1 || JVM_Lseek(fd, current, SEEK_SET) == -1) {
    seekFailed(env, "Seek failed");
    return -1;
  }
  return end;
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_seek0(JNIEnv* env, jobject self, jlong position) {
  const jint fd = openDescriptor(env, self);
  if (fd == -1) return;
  if (position < 0) {
    kelvraCompat_throwByName(env, "java/io/IOException", "Negative seek offset");
    return;
  }
  errno = 0;
  if (JVM_Lseek(fd, position, SEEK_SET) == -1) seekFailed(env, "Seek failed");
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_setLength(JNIEnv* env, jobject self, jlong length) {
  const jint fd = openDescriptor(env, self);
  if (fd == -1) return;
  errno = 0;
  const jlong current = JVM_Lseek(fd, 0, SEEK_CUR);
  if (current == -1 || JVM_SetLength(fd, length) == -1) {
    seekFailed(env, "setLength failed");
    return;
  }
  // The file pointer stays where it was unless the file now ends before it.
  if (JVM_Lseek(fd, current > length ? length : current, SEEK_SET) == -1) seekFailed(env, "setLength failed");
}

JNIEXPORT void JNICALL Java_java_io_RandomAccessFile_close0(JNIEnv* env, jobject self) {
  fileClose(env, self, raf_fd);
}

}  // extern "C"
