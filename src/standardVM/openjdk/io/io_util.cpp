// The read and write helpers of the java.io stream natives (see io_util.h). Reads and writes of up
// to 8192 bytes use a buffer on the native stack; longer ones take one tracked buffer of exactly the
// requested length.
#include "io_util.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

// Moves bytes between Java byte arrays and file descriptors for stream objects, and turns failures
// into pending Java exceptions. A descriptor is reached in two steps: the caller's field ID gives
// the stream's descriptor object, then IO_fd_fdID gives the integer inside it, so that ID must be
// set before any transfer. Reads and writes go through kelvraCompat_interruptibleReadWrite, and
// callers test for a pending exception before they interpret its count. Array transfers check the
// range, pick a buffer, do the I/O and release the buffer on every path after it was obtained.
jfieldID IO_fd_fdID = nullptr;

namespace {
constexpr jint STACK_BUFFER = 8192;
// Passed as the line argument of kelvraResources_malloc, where throwFileNotFoundException passes
// __LINE__; being constants, these two do not move when the file is edited.
constexpr int32_t READ_BUFFER_LINE = 164;
constexpr int32_t WRITE_BUFFER_LINE = 245;

inline ThreadContext* contextOf(JNIEnv* env) { return kelvraJNI_context(env); }

// NullPointerException or IndexOutOfBoundsException for a bad array range; true when it threw.
bool badRange(JNIEnv* env, jbyteArray bytes, jint offset, jint length) {
  if (bytes == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/NullPointerException", nullptr);
    return true;
  }
  const jsize n = kelvraCompat_getArrayLength(env, bytes);
  // Subtracting avoids the overflow of offset + length: with n = 10, offset = 5 and length =
  // 2147483647, 5 < length rejects the range. Offset 10 with length 0 passes.
  if (offset < 0 || length < 0 || n - offset < length) {
    kelvraCompat_throwByName(env, "java/lang/IndexOutOfBoundsException", nullptr);
    return true;
  }
  return false;
}

// The buffer of a transfer: the stack buffer, or a tracked one for more than 8192 bytes (NULL with
// OutOfMemoryError pending when it cannot be had).
char* transferBuffer(JNIEnv* env, char* stack, jint length, int32_t line) {
  if (length <= STACK_BUFFER) return stack;
  char* buffer = static_cast<char*>(kelvraResources_malloc(contextOf(env), size_t(length), "io_util", line));
  if (buffer == nullptr) kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", nullptr);
  return buffer;
}
void releaseBuffer(JNIEnv* env, char* buffer, char* stack) {
  // Comparing pointers tells the two cases apart, so the caller must pass the same stack array it
  // gave transferBuffer.
  if (buffer != stack) kelvraResources_free(contextOf(env), buffer);
}

void streamClosed(JNIEnv* env) { kelvraCompat_throwByName(env, "java/io/IOException", "Stream Closed"); }
void interrupted(JNIEnv* env) { kelvraCompat_throwByName(env, "java/io/InterruptedIOException", nullptr); }
}  // namespace

jint kelvraCompat_interruptibleReadWrite(JNIEnv* env, jint readFlag, jint fd, void* buffer, jint count) {
  ThreadContext* ctx = contextOf(env);
  // Stays the result when the wakeup cannot be registered; no I/O is attempted then.
  jint result = JVM_IO_INTR;
  if (kelvraThreads_registerWakeup(ctx, kelvraCompat_signalBlockedThread, &ctx->osThread)) {
    errno = 0;
    result = readFlag ? JVM_Read(fd, static_cast<char*>(buffer), count)
                      : JVM_Write(fd, static_cast<char*>(buffer), count);
  }
  // Ending the blocking section may change errno, and callers build their IOException text from it
  // afterwards, so it is kept across that call.
  const int saved = errno;
  if (!kelvraThreads_endBlockingOrThrow(ctx)) result = JVM_IO_INTR;
  errno = saved;
  return result;
}

jint kelvraIO_getFd(JNIEnv* env, jobject stream, jfieldID fid) {
  jobject fdObject = kelvraCompat_getObjectField(env, stream, fid);
  // A null descriptor object reads as -1, the same value callers treat as a closed stream.
  return fdObject == nullptr ? -1 : kelvraCompat_getIntField(env, fdObject, IO_fd_fdID);
}

void kelvraIO_setFd(JNIEnv* env, jobject stream, jfieldID fid, jint fd) {
  jobject fdObject = kelvraCompat_getObjectField(env, stream, fid);
  if (fdObject != nullptr) kelvraCompat_setIntField(env, fdObject, IO_fd_fdID, fd);
}

jint readSingle(JNIEnv* env, jobject stream, jfieldID fid) {
  const jint fd = kelvraIO_getFd(env, stream, fid);
  if (fd == -1) {
    streamClosed(env);
    return -1;
  }
  // Unsigned, so that a data byte 0xFF returns 255 and stays distinct from -1 for end of file.
  unsigned char byte = 0;
  const jint n = kelvraCompat_interruptibleReadWrite(env, 1, fd, &byte, 1);
  if (kelvraCompat_exceptionPending(env) || n == 0) return -1;
  if (n == JVM_IO_ERR) kelvraCompat_throwWithLastError(env, "java/io/IOException", "Read error");
  else if (n == JVM_IO_INTR) interrupted(env);
  return byte;
}

jint readBytes(JNIEnv* env, jobject stream, jbyteArray bytes, jint offset, jint length, jfieldID fid) {
  if (badRange(env, bytes, offset, length)) return -1;
  // Comes before the descriptor is looked at, so an empty read returns 0 even on a closed stream.
  if (length == 0) return 0;
  char stack[STACK_BUFFER];
  char* buffer = transferBuffer(env, stack, length, READ_BUFFER_LINE);
  if (buffer == nullptr) return 0;
  // Kept for a closed stream, a read error and end of file (n == 0), which matches none of the
  // branches below.
  jint result = -1;
  const jint fd = kelvraIO_getFd(env, stream, fid);
  if (fd == -1) {
    streamClosed(env);
  } else {
    // One read only: a short count is returned as it is, and just those n bytes are copied into
    // the array.
    const jint n = kelvraCompat_interruptibleReadWrite(env, 1, fd, buffer, length);
    if (kelvraCompat_exceptionPending(env)) {
      result = -1;
    } else if (n > 0) {
      kelvraCompat_setByteArrayRegion(env, bytes, offset, n, reinterpret_cast<const jbyte*>(buffer));
      result = n;
    } else if (n == JVM_IO_ERR) {
      kelvraCompat_throwWithLastError(env, "java/io/IOException", "Read error");
    } else if (n == JVM_IO_INTR) {
      interrupted(env);
      result = JVM_IO_INTR;
    }
  }
  releaseBuffer(env, buffer, stack);
  return result;
}

void writeSingle(JNIEnv* env, jobject stream, jint byte, jboolean, jfieldID fid) {
  const jint fd = kelvraIO_getFd(env, stream, fid);
  if (fd == -1) {
    streamClosed(env);
    return;
  }
  // Keeps the low eight bits: 0x141 is written as 0x41.
  char c = char(byte);
  const jint n = kelvraCompat_interruptibleReadWrite(env, 0, fd, &c, 1);
  if (kelvraCompat_exceptionPending(env)) return;
  if (n == JVM_IO_ERR) kelvraCompat_throwWithLastError(env, "java/io/IOException", "Write error");
  else if (n == JVM_IO_INTR) interrupted(env);
}

void writeBytes(JNIEnv* env, jobject stream, jbyteArray bytes, jint offset, jint length, jboolean,
                jfieldID fid) {
  if (badRange(env, bytes, offset, length)) return;
  if (length == 0) return;
  char stack[STACK_BUFFER];
  char* buffer = transferBuffer(env, stack, length, WRITE_BUFFER_LINE);
  if (buffer == nullptr) return;
  kelvraCompat_getByteArrayRegion(env, bytes, offset, length, reinterpret_cast<jbyte*>(buffer));
  char* at = buffer;
  // A failed copy skips the loop but still reaches releaseBuffer.
  jint remaining = kelvraCompat_exceptionPending(env) ? 0 : length;
  while (remaining > 0) {
    // Fetched again for each round, so a stream closed between two partial writes ends in "Stream
    // Closed" instead of using the old descriptor.
    const jint fd = kelvraIO_getFd(env, stream, fid);
    if (fd == -1) {
      streamClosed(env);
      break;
    }
    const jint n = kelvraCompat_interruptibleReadWrite(env, 0, fd, at, remaining);
    if (kelvraCompat_exceptionPending(env)) break;
    if (n == JVM_IO_ERR) {
      kelvraCompat_throwWithLastError(env, "java/io/IOException", "Write error");
      break;
    }
    if (n == JVM_IO_INTR) {
      interrupted(env);
      break;
    }
    // A write may take fewer bytes than asked: of 10000, if 8192 go out, the next round starts at
    // byte 8192 with 1808 remaining.
    at += n;
    remaining -= n;
  }
  releaseBuffer(env, buffer, stack);
}

// FileNotFoundException with the text "<path> (<reason>)", or the path alone when the last error
// has no text (the class library's FileNotFoundException(path, reason) text).
void throwFileNotFoundException(JNIEnv* env, jstring path) {
  char reason[256];
  // Read first, before later calls can replace the last error.
  const jint reasonLength = JVM_GetLastErrorString(reason, sizeof reason);
  char* name = kelvraCompat_getPlatformString(env, path);
  if (name == nullptr) return;
  // The 4 covers " (", ")" and the terminating NUL: a 5-character path with a 9-character reason
  // needs 18 bytes.
  const size_t size = std::strlen(name) + size_t(reasonLength) + 4;
  char* text = static_cast<char*>(kelvraResources_malloc(contextOf(env), size, "io_util", __LINE__));
  if (text == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", nullptr);
  } else {
    if (reasonLength > 0) std::snprintf(text, size, "%s (%s)", name, reason);
    else std::snprintf(text, size, "%s", name);
    kelvraCompat_throwByName(env, "java/io/FileNotFoundException", text);
    kelvraResources_free(contextOf(env), text);
  }
  kelvraCompat_releasePlatformString(env, name);
}
