// Natives of sun.nio.ch.SocketDispatcher, SocketChannelImpl and ServerSocketChannelImpl: reads and
// writes of registered sockets (a blocking channel's read waits in poll until data, end of stream
// or a pre-close), pre-close and close, accept and the check of a pending connect.
#include <arpa/inet.h>
#include <jni.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "../../../java/net/net_util.h"
#include "kelvra_jni.h"
#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_resources_sync.h"
#include "nio_util.h"

namespace {

// Moves bytes through connected sockets, accepts and completes connections, and closes sockets in
// two steps. Most natives read the descriptor from its Java object and look up its SocketResource,
// which carries the blocking mode and the closing flag shared between threads. Blocking mode
// becomes a wait of -1, without limit, and non-blocking mode a wait of 0. preClose0 comes first
// and ends waits in other threads while the descriptor stays open; close0 then gives it up.
// ServerSocketChannelImpl's initIDs must have run before accept0, which builds its result from the
// class and constructor cached there.
bool isClosing(const SocketResource* record) { return __atomic_load_n(&record->closing, __ATOMIC_RELAXED) != 0; }

// A global reference, because the local one from FindClass ends when initIDs returns; the
// constructor id stays valid only while the class is loaded.
jclass socketAddressClass = nullptr;
jmethodID socketAddressInit = nullptr;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_sun_nio_ch_SocketDispatcher_init(JNIEnv*, jclass) {}

JNIEXPORT jint JNICALL Java_sun_nio_ch_SocketDispatcher_read0(JNIEnv* env, jclass, jobject fdObject, jlong address,
                                                             jint length) {
  const jint fd = nio::fdval(env, fdObject);
  SocketResource* record = nio::socketRecord(env, fd, "Socket closed");
  if (record == nullptr) return 0;
  errno = 0;
  // The record is handed over so that a pre-close from another thread can end the wait.
  const int64_t n = KelvraBaseNetwork_receiveInterruptible(fd, reinterpret_cast<void*>(address), length, nullptr, 0,
                                                           record, record->blocking ? -1 : 0);
  if (n < 0 && NET_ErrorCode() == ECONNRESET) {
    nio::throwNew(env, "java/io/IOException", "Connection reset by peer");
    return nio::kThrown;
  }
  // The last argument marks this as a read, where a count of 0 from a stream socket means end of
  // stream; write0 passes false.
  return static_cast<jint>(nio::convertReturnVal(env, n, true));
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_SocketDispatcher_write0(JNIEnv* env, jclass, jobject fdObject, jlong address,
                                                              jint length) {
  const jint fd = nio::fdval(env, fdObject);
  SocketResource* record = nio::socketRecord(env, fd, "Send: socket closed");
  if (record == nullptr) return 0;
  errno = 0;
  const int64_t n = KelvraBaseNetwork_send(fd, reinterpret_cast<const void*>(address), length);
  // An interrupted send on a socket being closed is turned into a broken pipe. Otherwise the
  // caller would see a plain interruption and might try the write again. This must stay ahead of
  // the EPIPE test below.
  if (n < 0 && errno == EINTR && isClosing(record)) errno = EPIPE;
  if (n < 0 && errno == EPIPE) {
    nio::throwNew(env, "java/io/IOException", "Broken pipe");
    return nio::kThrown;
  }
  return static_cast<jint>(nio::convertReturnVal(env, n, false));
}

// The Java object keeps its descriptor number here. As long as the descriptor is not closed, the
// system cannot give that number to a new socket while other threads still use it.
JNIEXPORT void JNICALL Java_sun_nio_ch_SocketDispatcher_preClose0(JNIEnv* env, jclass, jobject fdObject) {
  const jint fd = nio::fdval(env, fdObject);
  if (fd == -1) return;
  SocketResource* record = nio::socketRecord(env, fd, "Pre-close: socket closed");
  if (record == nullptr) return;
  errno = 0;
  if (!kelvraResourcesSocket_interrupt(fd, record)) nio::throwWithDefault(env, "java/io/IOException", "Close failed");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_SocketDispatcher_close0(JNIEnv* env, jclass, jobject fdObject) {
  const jint fd = nio::fdval(env, fdObject);
  if (fd == -1) return;
  // Cleared before the release, so a second close0 on the same object returns at once, even if
  // this release fails.
  nio::setfdval(env, fdObject, -1);
  // A failed release without an error code is passed over silently.
  if (!NET_UnregisterSocket(env, fd) && NET_ErrorCode() != 0)
    nio::throwWithDefault(env, "java/io/IOException", "Close failed");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_SocketDispatcher_configureBlocking0(JNIEnv* env, jclass, jobject fdObject,
                                                                          jboolean blocking) {
  const jint fd = nio::fdval(env, fdObject);
  if (nio::socketRecord(env, fd, "Configure blocking: socket closed") == nullptr) return;
  errno = 0;
  if (!nio::configureBlocking(fd, blocking != JNI_FALSE))
    nio::throwWithDefault(env, "java/io/IOException", "Configure blocking failed");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_SocketDispatcher_socketPair0(JNIEnv* env, jclass, jintArray out) {
  int fds[2];
  errno = 0;
  // SOCK_CLOEXEC keeps both ends from being inherited by a program started through exec.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    nio::throwWithDefault(env, "java/io/IOException", "socketpair failed");
    return;
  }
  if (!NET_RegisterSocket(env, fds[0], __LINE__)) {
    // The second end is not registered yet, so it is closed directly; once registered, an end is
    // released through NET_UnregisterSocket, as below.
    close(fds[1]);
    nio::throwWithDefault(env, "java/io/IOException", "socketpair failed");
    return;
  }
  if (!NET_RegisterSocket(env, fds[1], __LINE__)) {
    NET_UnregisterSocket(env, fds[0]);
    nio::throwWithDefault(env, "java/io/IOException", "socketpair failed");
    return;
  }
  const jint values[2] = {fds[0], fds[1]};
  env->SetIntArrayRegion(out, 0, 2, values);
}

// Returns 1 when the connection is established and 0 when it is still pending; failures raise an
// exception.
JNIEXPORT jint JNICALL Java_sun_nio_ch_SocketChannelImpl_checkConnect(JNIEnv* env, jclass, jobject fdObject,
                                                                      jboolean block, jboolean) {
  const jint fd = nio::fdval(env, fdObject);
  if (fd < 0) {
    nio::throwNew(env, "java/io/IOException", "Check connect: socket closed");
    return nio::kThrown;
  }
  SocketResource* record = nio::socketRecord(env, fd, "Check connect: socket closed");
  if (record == nullptr) return nio::kThrown;
  errno = 0;
  if (KelvraBaseNetwork_checkConnect(fd, record, block ? -1 : 0)) return 1;
  const int32_t code = NET_ErrorCode();
  // With a wait of 0, ETIMEDOUT is taken to mean that the connect has not finished. With an
  // unlimited wait it is reported as a failure.
  if (code == ETIMEDOUT && !block) return 0;
  if (code == ECONNREFUSED) return nio::handleSocketError(env, code, "Connection refused");
  nio::handleSocketError(env, code, NET_ErrorText());
  return 0;
}

JNIEXPORT void JNICALL Java_sun_nio_ch_ServerSocketChannelImpl_initIDs(JNIEnv* env, jclass) {
  jclass cls = env->FindClass("java/net/InetSocketAddress");
  if (cls == nullptr) return;
  socketAddressClass = static_cast<jclass>(env->NewGlobalRef(cls));
  // NewGlobalRef returns null without necessarily raising anything, so the exception is raised
  // here.
  if (socketAddressClass == nullptr) {
    nio::throwNew(env, "java/lang/OutOfMemoryError", nullptr);
    return;
  }
  socketAddressInit = env->GetMethodID(socketAddressClass, "<init>", "(Ljava/net/InetAddress;I)V");
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_ServerSocketChannelImpl_accept0(JNIEnv* env, jclass, jobject ssfd,
                                                                       jobject newfd, jobjectArray isaa) {
  const jint fd = nio::fdval(env, ssfd);
  SocketResource* record = nio::socketRecord(env, fd, "Socket closed");
  if (record == nullptr) return nio::kThrown;
  int32_t accepted = -1;
  errno = 0;
  const int32_t ok = kelvraResourcesSocket_accept(kelvraJNI_context(env), fd, &accepted, record->blocking ? -1 : 0);
  // Tested before the result, so that an exception already pending is not followed by a second
  // one.
  if (env->ExceptionCheck()) return nio::kThrown;
  if (!ok) {
    const int32_t code = NET_ErrorCode();
    // With a wait of 0 these codes mean that no connection is queued, which is not an error for a
    // non-blocking channel.
    if (code == EAGAIN || code == ETIMEDOUT) return nio::kUnavailable;
    if (code == EINTR) return nio::kInterrupted;
    nio::throwWithDefault(env, "java/net/SocketException", "error accept socket");
    return nio::kThrown;
  }
  NetAddress peer;
  if (!KelvraBaseNetwork_getPeerName(accepted, &peer)) {
    // The exception is raised first, so that releasing the accepted socket cannot change the error
    // it reports.
    nio::throwWithDefault(env, "java/net/SocketException", "error remote info socket");
    NET_UnregisterSocket(env, accepted);
    return nio::kThrown;
  }
  // From here newfd holds the descriptor, and the failure returns below no longer release it.
  nio::setfdval(env, newfd, accepted);
  jint port = 0;
  jobject address = NET_NetAddressToInetAddressPort(env, &peer, &port);
  if (address == nullptr) return nio::kThrown;
  jobject socketAddress = env->NewObject(socketAddressClass, socketAddressInit, address, port);
  if (socketAddress == nullptr) return nio::kThrown;
  // isaa serves as an output parameter and needs at least one element.
  env->SetObjectArrayElement(isaa, 0, socketAddress);
  return 1;
}

}  // extern "C"
