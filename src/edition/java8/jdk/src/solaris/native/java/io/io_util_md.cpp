// Opening, closing and the platform helpers of the java.io stream natives (see io_util_md.h).
#include "io_util_md.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io_util.h"
#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {
constexpr int32_t OPEN_REGISTRATION_LINE = 134;

inline ThreadContext* contextOf(JNIEnv* env) { return kelvraJNI_context(env); }

// Opens and registers the path: the descriptor, or -1 (errno / LastError say why). A directory is
// refused with EISDIR.
int openAndRegister(JNIEnv* env, const char* path, int flags) {
  int32_t fd = -1;
  errno = 0;
  if (!kelvraOS_fileOpen(path, &fd, flags, 1, 0666)) {
    if (kelvraOS_isDirectory(path)) errno = EISDIR;
    return -1;
  }
  if (!kelvraResources_add(contextOf(env), fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, "io_util_md",
                           OPEN_REGISTRATION_LINE))
    return -1;   // the registry closed it and set LastError 12
  return fd;
}

struct Transfer {
  int fd;
  void* buffer;
  int64_t count;
};
int64_t readCall(void* argument) {
  auto* t = static_cast<Transfer*>(argument);
  return read(t->fd, t->buffer, size_t(t->count));
}
int64_t writeCall(void* argument) {
  auto* t = static_cast<Transfer*>(argument);
  return write(t->fd, t->buffer, size_t(t->count));
}
struct Truncation {
  int fd;
  jlong length;
};
int64_t truncateCall(void* argument) {
  auto* t = static_cast<Truncation*>(argument);
  return kelvraOS_fileTruncate(t->fd, t->length) ? 0 : -1;
}
}  // namespace

void fileOpen(JNIEnv* env, jobject stream, jstring path, jfieldID fid, int flags) {
  char* name = kelvraCompat_getPlatformString(env, path);   // NullPointerException for null
  if (name == nullptr) return;
  // Trailing slashes go (a lone slash stays).
  for (size_t n = std::strlen(name); n > 1 && name[n - 1] == '/'; n--) name[n - 1] = 0;
  ThreadContext* ctx = contextOf(env);
  int fd = -1;
  if (kelvraThreads_registerWakeup(ctx, kelvraCompat_signalBlockedThread, &ctx->osThread)) {
    if (__atomic_load_n(&kelvraVM_vm, __ATOMIC_ACQUIRE) == nullptr) {
      fd = openAndRegister(env, name, flags);
    } else {
      do {
        fd = openAndRegister(env, name, flags);
      } while (fd == -1 && kelvraCompat_retryAfterEintr(env, kelvraCompat_lastErrorCode()));
    }
  }
  const int saved = errno;
  if (!kelvraThreads_endBlockingOrThrow(ctx)) {
    // The stream never receives a descriptor opened just before the wake-up; it is closed here.
    if (fd != -1) kelvraResources_remove(ctx, fd, RESOURCE_FILE);
    kelvraCompat_releasePlatformString(env, name);
    return;
  }
  errno = saved;
  if (fd == -1) throwFileNotFoundException(env, path);
  else kelvraIO_setFd(env, stream, fid, fd);
  kelvraCompat_releasePlatformString(env, name);
}

void fileClose(JNIEnv* env, jobject stream, jfieldID fid) {
  const jint fd = kelvraIO_getFd(env, stream, fid);
  if (fd == -1) return;
  kelvraIO_setFd(env, stream, fid, -1);
  if (fd >= STDIN_FILENO && fd <= STDERR_FILENO) {
    // Standard descriptors stay open, onto /dev/null, so that a later open cannot take their number.
    errno = 0;
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0) {
      kelvraIO_setFd(env, stream, fid, fd);
      kelvraCompat_throwWithLastError(env, "java/io/IOException", "open /dev/null failed");
      return;
    }
    dup2(devNull, fd);
    close(devNull);
    return;
  }
  errno = 0;
  if (kelvraResources_remove(contextOf(env), fd, RESOURCE_FILE) != 1)
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "close failed");
}

void closeFileDescriptor(JNIEnv* env, int fd) {
  if (fd == -1) return;
  struct stat st;
  errno = 0;
  bool ok;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ok = kelvraResources_remove(contextOf(env), fd, RESOURCE_FILE) == 1;
  else ok = close(fd) == 0;
  if (!ok) kelvraCompat_throwWithLastError(env, "java/io/IOException", "Close failed");
}

int64_t handleRead(int fd, void* buffer, int64_t count) {
  Transfer t{fd, buffer, count};
  return kelvraCompat_blockingCall(readCall, &t, 0);
}

int64_t handleWrite(int fd, const void* buffer, int64_t count) {
  Transfer t{fd, const_cast<void*>(buffer), count};
  return kelvraCompat_blockingCall(writeCall, &t, 0);
}

int handleAvailable(int fd, jlong* count) {
  int64_t n = 0;
  if (!FILE_AVAILABLE(fd, &n)) return 0;
  *count = n;
  return 1;
}

int handleSetLength(int fd, jlong length) {
  Truncation t{fd, length};
  return kelvraCompat_blockingCall(truncateCall, &t, -1) == 0 ? 0 : -1;
}

size_t getLastErrorString(char* buffer, size_t size) {
  if (errno == 0 || size == 0) return 0;
  const int error = errno;
  // The GNU strerror_r may return a static text instead of filling the buffer.
  const char* text = strerror_r(error, buffer, size);
  if (text != buffer) {
    std::strncpy(buffer, text, size - 1);
    buffer[size - 1] = 0;
  }
  return std::strlen(buffer);
}
