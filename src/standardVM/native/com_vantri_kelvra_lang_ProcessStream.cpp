// Natives of com/vantri/kelvra/lang/ProcessStream: the pipes of a child process, by descriptor.
// JNI-style: they run outside the VM. Every read and write is made in a blocking section, so that
// an interrupt of the thread ends it with the VM's BlockingIoInterruptedError; an operating-system
// failure leaves an IOException pending whose message is the error's text, or the native's own
// text when there is none.
#include <jni.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "io_util.h"
#include "kelvra_os.h"

namespace {

constexpr jint kChunk = 512;

// One read or write of at most count bytes in a blocking section: the count, 0 at the end of the
// stream, JVM_IO_ERR with the error in errno, or JVM_IO_INTR with the interruption pending.
jint transfer(JNIEnv* env, bool reading, jint fd, void* buffer, jint count) {
  return kelvraCompat_interruptibleReadWrite(env, reading ? 1 : 0, fd, buffer, count);
}

}  // namespace

extern "C" {

// One byte as 0..255, -1 at the end of the stream.
JNIEXPORT jint JNICALL Java_com_vantri_kelvra_lang_ProcessStream_read0(JNIEnv* env, jclass, jint fd) {
  unsigned char byte = 0;
  const jint n = transfer(env, true, fd, &byte, 1);
  if (kelvraCompat_exceptionPending(env) || n == 0) return -1;
  if (n < 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "read from pipe failed");
    return -1;
  }
  return byte;
}

// At most min(length, 512) bytes into the array at the offset; the count, -1 at the end of the stream
// or for a length of 0 or less.
JNIEXPORT jint JNICALL Java_com_vantri_kelvra_lang_ProcessStream_read1(JNIEnv* env, jclass, jint fd, jbyteArray bytes,
                                                                    jint offset, jint length) {
  if (length <= 0) return -1;
  jbyte buffer[kChunk];
  const jint n = transfer(env, true, fd, buffer, std::min(length, kChunk));
  if (kelvraCompat_exceptionPending(env) || n == 0) return -1;
  if (n < 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "read from pipe failed");
    return -1;
  }
  env->SetByteArrayRegion(bytes, offset, n, buffer);
  return env->ExceptionCheck() ? -1 : n;
}

JNIEXPORT void JNICALL Java_com_vantri_kelvra_lang_ProcessStream_write0(JNIEnv* env, jclass, jint fd, jint value) {
  unsigned char byte = static_cast<unsigned char>(value);
  if (transfer(env, false, fd, &byte, 1) <= 0) kelvraCompat_throwWithLastError(env, "java/io/IOException", "write to pipe failed");
}

// length bytes of the array from the offset, in chunks of at most 512, each written completely.
JNIEXPORT void JNICALL Java_com_vantri_kelvra_lang_ProcessStream_write1(JNIEnv* env, jclass, jint fd, jbyteArray bytes,
                                                                     jint offset, jint length) {
  jbyte buffer[kChunk];
  for (jint done = 0; done < length;) {
    const jint chunk = std::min(length - done, kChunk);
    env->GetByteArrayRegion(bytes, offset + done, chunk, buffer);
    if (env->ExceptionCheck()) return;
    for (jint written = 0; written < chunk;) {
      const jint n = transfer(env, false, fd, buffer + written, chunk - written);
      if (n <= 0) {
        kelvraCompat_throwWithLastError(env, "java/io/IOException", "write to pipe failed");
        return;
      }
      written += n;
    }
    done += chunk;
  }
}

JNIEXPORT void JNICALL Java_com_vantri_kelvra_lang_ProcessStream_close0(JNIEnv* env, jclass, jint fd) {
  if (fd == -1) return;
  if (kelvraOS_fileClose(fd) != 1) kelvraCompat_throwWithLastError(env, "java/io/IOException", "closing pipe failed");
}

}  // extern "C"
