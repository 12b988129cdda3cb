// Natives of the file channels (sun.nio.ch.FileDispatcherImpl) and of mapped buffers
// (java.nio.MappedByteBuffer). Descriptors arrive as java.io.FileDescriptor objects. Reads, writes,
// syncs and waiting locks run in blocking sections; positional reads and writes are pread/pwrite,
// so the descriptor's own position never moves under another thread's relative I/O.
#include <fcntl.h>
#include <jni.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <new>

#include "kelvra_compat.h"
#include "kelvra_jvm.h"

namespace {
// Results the Java side tells apart from byte counts (sun.nio.ch.FileDispatcherImpl).
constexpr jint END_OF_FILE = -1;
constexpr jint INTERRUPTED = -3;
constexpr jint UNSUPPORTED_CASE = -6;
constexpr jint EXCEPTION_THROWN = -5;
constexpr int64_t WOKEN = -2;   // kelvraCompat_blockingCall: the VM woke the thread

jfieldID descriptorFd = nullptr;   // FileDescriptor.fd

// The int fd of a FileDescriptor; -1 with the failure pending.
int fdOf(JNIEnv* env, jobject descriptor) {
  if (descriptor == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/NullPointerException", nullptr);
    return -1;
  }
  if (descriptorFd == nullptr) {
    jclass cls = kelvraCompat_findClass(env, "java/io/FileDescriptor");
    if (cls == nullptr) return -1;
    descriptorFd = kelvraCompat_getFieldID(env, cls, "fd", "I");
    if (descriptorFd == nullptr) return -1;
  }
  return kelvraCompat_getIntField(env, descriptor, descriptorFd);
}

struct Io {
  int fd;
  void* address;
  int64_t length;
  int64_t position;   // negative: the descriptor's own position
};

int64_t readCall(void* a) {
  Io* io = static_cast<Io*>(a);
  return io->position < 0 ? read(io->fd, io->address, size_t(io->length))
                          : pread(io->fd, io->address, size_t(io->length), io->position);
}

int64_t writeCall(void* a) {
  Io* io = static_cast<Io*>(a);
  return io->position < 0 ? write(io->fd, io->address, size_t(io->length))
                          : pwrite(io->fd, io->address, size_t(io->length), io->position);
}

// A read's or write's result for Java: the count, END_OF_FILE for a read of nothing, INTERRUPTED
// when the thread was woken, EXCEPTION_THROWN with IOException pending on an error.
jint transferResult(JNIEnv* env, int64_t n, bool reading) {
  if (n > 0) return jint(n);
  if (n == 0) return reading ? END_OF_FILE : 0;
  if (n == WOKEN) return INTERRUPTED;
  kelvraCompat_throwWithLastError(env, "java/io/IOException", reading ? "Read failed" : "Write failed");
  return EXCEPTION_THROWN;
}

jint transfer(JNIEnv* env, jobject descriptor, jlong address, jint length, jlong position, bool reading) {
  const int fd = fdOf(env, descriptor);
  if (fd < 0) {
    if (!kelvraCompat_exceptionPending(env)) kelvraCompat_throwByName(env, "java/io/IOException", "Stream Closed");
    return EXCEPTION_THROWN;
  }
  Io io{fd, reinterpret_cast<void*>(address), length, position};
  errno = 0;
  return transferResult(env, kelvraCompat_blockingCall(reading ? readCall : writeCall, &io, -1), reading);
}

// fstat of the descriptor; false with IOException (the last error, else defaultText) pending.
bool statOf(JNIEnv* env, jobject descriptor, struct stat* st, const char* defaultText) {
  const int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return false;
  errno = 0;
  if (fstat(fd, st) != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", defaultText);
    return false;
  }
  return true;
}

int64_t fsyncCall(void* a) { return fsync(*static_cast<int*>(a)); }
int64_t fdatasyncCall(void* a) { return fdatasync(*static_cast<int*>(a)); }

struct Lock {
  int fd;
  struct flock region;
};

int64_t waitingLockCall(void* a) {
  Lock* l = static_cast<Lock*>(a);
  return fcntl(l->fd, F_SETLKW, &l->region);
}

void fillRegion(struct flock& region, short type, jlong position, jlong size) {
  region = {};
  region.l_type = type;
  region.l_whence = SEEK_SET;
  region.l_start = position;
  region.l_len = size == LLONG_MAX ? 0 : size;   // to the end of the file, however it grows
}
}  // namespace

extern "C" {

// Points the descriptor at /dev/null opened for reading before a close while other threads are
// inside calls on it: a call they repeat or start from now on ends at once (a read at its end, a
// write with EBADF), and the descriptor's number stays taken until the last of them closes it.
JNIEXPORT void JNICALL Java_sun_nio_ch_FileDispatcherImpl_preClose0(JNIEnv* env, jclass, jobject descriptor) {
  const int fd = fdOf(env, descriptor);
  if (fd < 0) return;
  const int dead = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (dead < 0 || dup3(dead, fd, O_CLOEXEC) < 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Close failed");
  }
  if (dead >= 0) close(dead);
}

JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_currentThread0(JNIEnv* env, jclass) {
  return kelvraCompat_currentThreadToken(env);
}

JNIEXPORT void JNICALL Java_sun_nio_ch_FileDispatcherImpl_signal0(JNIEnv*, jclass, jlong thread) {
  kelvraCompat_signalThread(thread);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_read0(JNIEnv* env, jclass, jobject fd, jlong address,
                                                                jint length) {
  return transfer(env, fd, address, length, -1, true);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_pread0(JNIEnv* env, jclass, jobject fd, jlong address,
                                                                 jint length, jlong position) {
  return transfer(env, fd, address, length, position, true);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_write0(JNIEnv* env, jclass, jobject fd, jlong address,
                                                                 jint length) {
  return transfer(env, fd, address, length, -1, false);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_pwrite0(JNIEnv* env, jclass, jobject fd, jlong address,
                                                                  jint length, jlong position) {
  return transfer(env, fd, address, length, position, false);
}

// The descriptor's position after seeking to offset; a negative offset only asks for it.
JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_seek0(JNIEnv* env, jclass, jobject descriptor,
                                                                 jlong offset) {
  const int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  errno = 0;
  const off_t result = offset < 0 ? lseek(fd, 0, SEEK_CUR) : lseek(fd, offset, SEEK_SET);
  if (result < 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Seek failed");
    return EXCEPTION_THROWN;
  }
  return result;
}

JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_size0(JNIEnv* env, jclass, jobject descriptor) {
  struct stat st;
  return statOf(env, descriptor, &st, "Cannot detect file size") ? jlong(st.st_size) : EXCEPTION_THROWN;
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_truncate0(JNIEnv* env, jclass, jobject descriptor,
                                                                    jlong size) {
  const int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  errno = 0;
  if (ftruncate(fd, size) != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Truncation failed");
    return EXCEPTION_THROWN;
  }
  return 0;
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_force0(JNIEnv* env, jclass, jobject descriptor,
                                                                 jboolean metaData) {
  int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  errno = 0;
  const int64_t r = kelvraCompat_blockingCall(metaData ? fsyncCall : fdatasyncCall, &fd, -1);
  if (r == WOKEN) return INTERRUPTED;
  if (r != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Force failed");
    return EXCEPTION_THROWN;
  }
  return 0;
}

// 0 locked; -1 held by another process (only when not waiting); INTERRUPTED when a waiting lock
// was woken; EXCEPTION_THROWN with IOException pending on any other failure.
JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_lock0(JNIEnv* env, jclass, jobject descriptor,
                                                                jboolean blocking, jlong position, jlong size,
                                                                jboolean shared) {
  Lock lock{fdOf(env, descriptor), {}};
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  fillRegion(lock.region, shared ? F_RDLCK : F_WRLCK, position, size);
  errno = 0;
  int64_t r;
  if (blocking) {
    r = kelvraCompat_blockingCall(waitingLockCall, &lock, -1);
    if (r == WOKEN) return INTERRUPTED;
  } else {
    r = fcntl(lock.fd, F_SETLK, &lock.region);
    if (r != 0 && (errno == EAGAIN || errno == EACCES)) return -1;
  }
  if (r != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Lock failed");
    return EXCEPTION_THROWN;
  }
  return 0;
}

JNIEXPORT void JNICALL Java_sun_nio_ch_FileDispatcherImpl_release0(JNIEnv* env, jclass, jobject descriptor,
                                                                   jlong position, jlong size) {
  const int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return;
  struct flock region;
  fillRegion(region, F_UNLCK, position, size);
  errno = 0;
  if (fcntl(fd, F_SETLK, &region) != 0) kelvraCompat_throwWithLastError(env, "java/io/IOException", "Release failed");
}

// Map modes of sun.nio.ch.FileChannelImpl: 0 read-only, 1 read-write, 2 private. Any other value is
// refused (IllegalArgumentException) rather than mapped with no access.
JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_map0(JNIEnv* env, jclass, jobject descriptor, jint mode,
                                                                jlong position, jlong length) {
  const int fd = fdOf(env, descriptor);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  int protection;
  int flags;
  switch (mode) {
    case 0: protection = PROT_READ; flags = MAP_SHARED; break;
    case 1: protection = PROT_READ | PROT_WRITE; flags = MAP_SHARED; break;
    case 2: protection = PROT_READ | PROT_WRITE; flags = MAP_PRIVATE; break;
    default:
      kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "Unknown map mode");
      return EXCEPTION_THROWN;
  }
  errno = 0;
  void* address = mmap(nullptr, size_t(length), protection, flags, fd, position);
  if (address == MAP_FAILED) {
    if (errno == ENOMEM) kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "Map failed");
    else kelvraCompat_throwWithLastError(env, "java/io/IOException", "Map failed");
    return EXCEPTION_THROWN;
  }
  return jlong(reinterpret_cast<intptr_t>(address));
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_FileDispatcherImpl_unmap0(JNIEnv* env, jclass, jlong address, jlong length) {
  errno = 0;
  if (munmap(reinterpret_cast<void*>(address), size_t(length)) != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Unmap failed");
    return EXCEPTION_THROWN;
  }
  return 0;
}

// Bytes sent from src at position to dst's position, at most INT_MAX in one call; UNSUPPORTED_CASE
// when the kernel cannot send between these descriptors (the Java side then copies itself).
JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_transferTo0(JNIEnv* env, jclass, jobject source,
                                                                       jlong position, jlong count,
                                                                       jobject target) {
  const int src = fdOf(env, source);
  const int dst = fdOf(env, target);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  off_t offset = position;
  errno = 0;
  const ssize_t n = sendfile(dst, src, &offset, size_t(count > INT_MAX ? INT_MAX : count));
  if (n >= 0) return n;
  if (errno == EAGAIN) return -2;
  if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return UNSUPPORTED_CASE;
  if (errno == EINTR) return INTERRUPTED;
  kelvraCompat_throwWithLastError(env, "java/io/IOException", "Transfer failed");
  return EXCEPTION_THROWN;
}

JNIEXPORT jlong JNICALL Java_sun_nio_ch_FileDispatcherImpl_copyRange0(JNIEnv* env, jclass, jobject source,
                                                                      jlong sourcePosition, jobject target,
                                                                      jlong targetPosition, jlong count) {
  const int src = fdOf(env, source);
  const int dst = fdOf(env, target);
  if (kelvraCompat_exceptionPending(env)) return EXCEPTION_THROWN;
  loff_t in = sourcePosition;
  loff_t out = targetPosition;
  errno = 0;
  const ssize_t n = copy_file_range(src, &in, dst, &out, size_t(count > INT_MAX ? INT_MAX : count), 0);
  if (n >= 0) return n;
  // Descriptors or files the kernel does not copy between (another file system, an appending
  // target, overlapping ranges of one file, an old kernel): the Java side copies itself.
  if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF) {
    return UNSUPPORTED_CASE;
  }
  if (errno == EAGAIN) return -2;
  if (errno == EINTR) return INTERRUPTED;
  kelvraCompat_throwWithLastError(env, "java/io/IOException", "Transfer failed");
  return EXCEPTION_THROWN;
}

// "device:inode" of the open file, which names it for the lock table of all channels.
JNIEXPORT jstring JNICALL Java_sun_nio_ch_FileDispatcherImpl_fileKey0(JNIEnv* env, jclass, jobject descriptor) {
  struct stat st;
  if (!statOf(env, descriptor, &st, "fstat failed")) return nullptr;
  char key[48];
  std::snprintf(key, sizeof key, "%" PRIu64 ":%" PRIu64, uint64_t(st.st_dev), uint64_t(st.st_ino));
  return kelvraCompat_newPlatformString(env, key);
}

JNIEXPORT jboolean JNICALL Java_java_nio_MappedByteBuffer_isLoaded0(JNIEnv* env, jobject, jlong address, jlong length,
                                                                   jint pageCount) {
  unsigned char small[256];
  unsigned char* vector = pageCount <= 256 ? small : new (std::nothrow) unsigned char[size_t(pageCount)];
  if (vector == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", nullptr);
    return JNI_FALSE;
  }
  errno = 0;
  jboolean loaded = JNI_FALSE;
  if (mincore(reinterpret_cast<void*>(address), size_t(length), vector) != 0) {
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "mincore failed");
  } else {
    loaded = JNI_TRUE;
    for (jint i = 0; i < pageCount; i++) {
      if ((vector[i] & 1) == 0) loaded = JNI_FALSE;
    }
  }
  if (vector != small) delete[] vector;
  return loaded;
}

JNIEXPORT void JNICALL Java_java_nio_MappedByteBuffer_load0(JNIEnv* env, jobject, jlong address, jlong length) {
  errno = 0;
  const int r = posix_madvise(reinterpret_cast<void*>(address), size_t(length), POSIX_MADV_WILLNEED);
  if (r != 0) {
    errno = r;
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "memory advise failed");
  }
}

JNIEXPORT void JNICALL Java_java_nio_MappedByteBuffer_force0(JNIEnv* env, jobject, jobject, jlong address,
                                                             jlong length) {
  errno = 0;
  if (msync(reinterpret_cast<void*>(address), size_t(length), MS_SYNC) != 0)
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "force failed");
}

}  // extern "C"
