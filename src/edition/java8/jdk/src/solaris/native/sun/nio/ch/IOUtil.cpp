// Natives of sun.nio.ch.IOUtil and the routines the socket-channel natives share (nio_util.h).
#include <fcntl.h>
#include <jni.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "../../../java/net/net_util.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"
#include "nio_util.h"

namespace {
// Looked up on first use by ensureIds and kept, so fdval and setfdval work even if initIDs has not
// run.
jfieldID fdField = nullptr;

bool ensureIds(JNIEnv* env) {
  if (fdField != nullptr) return true;
  jclass cls = env->FindClass("java/io/FileDescriptor");
  if (cls == nullptr) return false;
  fdField = env->GetFieldID(cls, "fd", "I");
  return fdField != nullptr;
}
}  // namespace

namespace nio {

// Gives -1 for a null object or a failed lookup. socketRecord turns a negative descriptor into a
// SocketException, so its callers need no check of their own.
jint fdval(JNIEnv* env, jobject fdObject) {
  if (fdObject == nullptr || !ensureIds(env)) return -1;
  return env->GetIntField(fdObject, fdField);
}

void setfdval(JNIEnv* env, jobject fdObject, jint value) {
  if (fdObject != nullptr && ensureIds(env)) env->SetIntField(fdObject, fdField, value);
}

void throwNew(JNIEnv* env, const char* className, const char* message) { NET_ThrowNew(env, className, message); }

void throwWithDefault(JNIEnv* env, const char* className, const char* fallback) {
  NET_ThrowWithDefault(env, className, fallback);
}

// Turns a raw count into the value Java expects. For a negative n it reads the last error, so no
// call that could change that error may come in between. A read of 0 becomes kEOF, which is why
// the datagram read handles 0 itself.
jlong convertReturnVal(JNIEnv* env, int64_t n, bool reading) {
  if (n > 0) return n;
  if (n == 0) return reading ? kEOF : 0;
  switch (NET_ErrorCode()) {
    case EAGAIN:
      return kUnavailable;
    case EINTR:
      return kInterrupted;
    default:
      throwWithDefault(env, "java/io/IOException", "Read/write failed");
      return kThrown;
  }
}

// Returns null only with a SocketException pending, so callers must return at once. A negative
// descriptor is never looked up.
SocketResource* socketRecord(JNIEnv* env, jint fd, const char* message) {
  SocketResource* record = fd >= 0 ? NET_SocketRecord(fd) : nullptr;
  if (record == nullptr) {
    kelvraOS_setLastError(9, "Socket closed");
    throwNew(env, "java/net/SocketException", message);
  }
  return record;
}

jint handleSocketError(JNIEnv* env, int32_t code, const char* message) {
  const char* cls;
  switch (code) {
    // A connect still under way on a non-blocking socket is no failure: 0 is returned and nothing
    // is thrown. Every other code throws and gives kThrown.
    case EINPROGRESS:
      return 0;
    case EPROTO:
      cls = "java/net/ProtocolException";
      break;
    case EADDRINUSE:
    case EADDRNOTAVAIL:
      cls = "java/net/BindException";
      break;
    case ETIMEDOUT:
    case ECONNREFUSED:
      cls = "java/net/ConnectException";
      break;
    case EHOSTUNREACH:
      cls = "java/net/NoRouteToHostException";
      break;
    default:
      cls = "java/net/SocketException";
  }
  // The given text is used only with a real code and a non-empty message. ETIMEDOUT with an empty
  // message gives a ConnectException reading "NioSocketError".
  throwNew(env, cls, code != 0 && message != nullptr && message[0] != 0 ? message : "NioSocketError");
  return kThrown;
}

// Sets the mode in two places that must agree: O_NONBLOCK on the descriptor and, for a socket, the
// blocking flag in its record. On false the caller throws, and the descriptor's flag may already
// have changed.
bool configureBlocking(int fd, bool blocking) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  // Only the O_NONBLOCK bit changes and the other status flags are kept. If the mode is already
  // right, the second fcntl is skipped.
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  if (wanted != flags && fcntl(fd, F_SETFL, wanted) != 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  // Pipes and files have no socket record, so for them the descriptor's flag is all there is to
  // set.
  if (!S_ISSOCK(st.st_mode)) return true;
  SocketResource* record = NET_SocketRecord(fd);
  if (record == nullptr) {
    errno = 0;
    kelvraOS_setLastError(9, "Socket closed");
    return false;
  }
  // The datagram receives read this flag to choose between waiting and returning at once.
  record->blocking = blocking ? 1 : 0;
  return true;
}

}  // namespace nio

extern "C" {

JNIEXPORT void JNICALL Java_sun_nio_ch_IOUtil_initIDs(JNIEnv* env, jclass) { ensureIds(env); }

JNIEXPORT jint JNICALL Java_sun_nio_ch_IOUtil_fdVal(JNIEnv* env, jclass, jobject fdObject) {
  return nio::fdval(env, fdObject);
}

JNIEXPORT void JNICALL Java_sun_nio_ch_IOUtil_setfdVal(JNIEnv* env, jclass, jobject fdObject, jint value) {
  nio::setfdval(env, fdObject, value);
}

JNIEXPORT void JNICALL Java_sun_nio_ch_IOUtil_configureBlocking(JNIEnv* env, jclass, jobject fdObject, jboolean blocking) {
  errno = 0;
  if (!nio::configureBlocking(nio::fdval(env, fdObject), blocking != JNI_FALSE))
    nio::throwWithDefault(env, "java/io/IOException", "Configure blocking failed");
}

JNIEXPORT jlong JNICALL Java_sun_nio_ch_IOUtil_makePipe(JNIEnv* env, jclass, jboolean blocking) {
  int fds[2];
  errno = 0;
  if (pipe2(fds, O_CLOEXEC) != 0) {
    nio::throwWithDefault(env, "java/io/IOException", "Pipe failed");
    return 0;
  }
  // A new pipe is in blocking mode, so only a request for non-blocking needs work.
  if (!blocking && (!nio::configureBlocking(fds[0], false) || !nio::configureBlocking(fds[1], false))) {
    // Thrown before the closes, which could overwrite the errno that explains the failure.
    nio::throwWithDefault(env, "java/io/IOException", "Configure blocking failed");
    close(fds[0]);
    close(fds[1]);
    return 0;
  }
  // The read end goes in the upper 32 bits and the write end in the lower: descriptors 5 and 6
  // give 21474836486. The unsigned cast keeps a sign from spreading into the upper half.
  return (static_cast<jlong>(fds[0]) << 32) | static_cast<jlong>(static_cast<uint32_t>(fds[1]));
}

// Empties the descriptor and tells whether anything was read. It should be non-blocking: when the
// data ends exactly at a full buffer, one more read follows, and that would wait on a blocking
// descriptor.
JNIEXPORT jboolean JNICALL Java_sun_nio_ch_IOUtil_drain(JNIEnv* env, jclass, jint fd) {
  char buffer[128];
  bool any = false;
  for (;;) {
    errno = 0;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) any = true;
    // A full buffer may leave more behind, while a short read ends the loop: 300 bytes are read as
    // 128, 128 and 44. After exactly 128, the next read gives EAGAIN and the result is still true.
    if (n == static_cast<ssize_t>(sizeof buffer)) continue;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      nio::throwWithDefault(env, "java/io/IOException", "Drain");
      return JNI_FALSE;
    }
    return any ? JNI_TRUE : JNI_FALSE;
  }
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_IOUtil_fdLimit(JNIEnv* env, jclass) {
  struct rlimit limit;
  errno = 0;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    nio::throwWithDefault(env, "java/io/IOException", "getrlimit failed");
    return -1;
  }
  // This is the hard limit, the most the process may raise its soft limit to. No limit, or one too
  // large for a jint, becomes INT_MAX.
  return limit.rlim_max == RLIM_INFINITY || limit.rlim_max > INT_MAX ? INT_MAX : static_cast<jint>(limit.rlim_max);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_IOUtil_iovMax(JNIEnv*, jclass) {
  const long n = sysconf(_SC_IOV_MAX);
  // sysconf gives -1 when it has no fixed limit to report. 16 is the least POSIX lets a system
  // offer.
  return n == -1 ? 16 : static_cast<jint>(n);
}

JNIEXPORT void JNICALL Java_sun_nio_ch_IOUtil_close0(JNIEnv* env, jclass, jint fd) {
  errno = 0;
  // Linux closes the descriptor even when close reports EINTR: never close it again.
  if (close(fd) != 0 && errno != EINTR) nio::throwWithDefault(env, "java/io/IOException", "close failed");
}

}  // extern "C"
