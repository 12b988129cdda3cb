// Natives of sun.nio.ch.DatagramDispatcher and DatagramChannelImpl: reads and writes of a
// connected datagram socket, and receive/send with addresses. A refusal reported by the kernel
// (ECONNREFUSED, from an ICMP port-unreachable of an earlier send) is a PortUnreachableException on
// a connected socket and is skipped on an unconnected one.
#include <jni.h>
#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "../../../java/net/net_util.h"
#include "kelvra_network.h"
#include "kelvra_resources_sync.h"
#include "nio_util.h"

namespace {

// A longer length is cut to this in receive0 and send0. It exceeds the 65507 payload bytes an IPv4
// UDP datagram can hold, so the cut loses no received data, and the byte count still fits a jint.
constexpr int64_t kMaxDatagram = 65536;

// Filled by initIDs and only read afterwards. receive0 uses the class and constructor to build the
// sender's address, and the three fields to store it in the channel.
struct ChannelIds {
  jclass socketAddressClass;
  jmethodID socketAddressInit;
  jfieldID sender;
  jfieldID cachedSenderAddress;
  jfieldID cachedSenderPort;
};
ChannelIds ids{};

// The status of a failed receive or send (errno in NET_ErrorCode); kThrown with an exception pending.
jint failureStatus(JNIEnv* env, int32_t code) {
  // EAGAIN and EINTR become status codes with no exception pending, so the caller can tell a retry
  // from a failure.
  if (code == EAGAIN) return nio::kUnavailable;
  if (code == EINTR) return nio::kInterrupted;
  // This must come before handleSocketError, which turns the same code into a ConnectException.
  if (code == ECONNREFUSED) {
    nio::throwNew(env, "java/net/PortUnreachableException", nullptr);
    return nio::kThrown;
  }
  nio::handleSocketError(env, code, NET_ErrorText());
  return nio::kThrown;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_sun_nio_ch_DatagramDispatcher_read0(JNIEnv* env, jclass, jobject fdObject, jlong address,
                                                               jint length) {
  const jint fd = nio::fdval(env, fdObject);
  SocketResource* record = nio::socketRecord(env, fd, "Receive datagram: socket closed");
  if (record == nullptr) return 0;
  errno = 0;
  // The record's blocking flag, which nio::configureBlocking sets together with O_NONBLOCK, picks
  // the last argument: -1 for a blocking channel, 0 for a non-blocking one. The null address means
  // the sender is not asked for.
  const int64_t n = KelvraBaseNetwork_receiveInterruptible(fd, reinterpret_cast<void*>(address), length, nullptr, 0,
                                                           record, record->blocking ? -1 : 0);
  // Tested before convertReturnVal, which knows no refusal and would raise a plain IOException.
  // The exception is pending when kUnavailable is returned.
  if (n < 0 && NET_ErrorCode() == ECONNREFUSED) {
    NET_ThrowWithErrorText(env, "java/net/PortUnreachableException");
    return nio::kUnavailable;
  }
  // A datagram of no bytes is a datagram, not the end of a stream.
  if (n == 0) return 0;
  return static_cast<jint>(nio::convertReturnVal(env, n, true));
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_DatagramDispatcher_write0(JNIEnv* env, jclass, jobject fdObject, jlong address,
                                                                jint length) {
  const jint fd = nio::fdval(env, fdObject);
  // socketRecord has already thrown when it returns null, so the 0 here is not a count of bytes
  // sent.
  if (nio::socketRecord(env, fd, "Send datagram: socket closed") == nullptr) return 0;
  errno = 0;
  // No destination is passed: the datagram goes to the peer the socket is connected to.
  const int64_t n = KelvraBaseNetwork_sendTo(fd, reinterpret_cast<const void*>(address), length, nullptr);
  if (n < 0 && NET_ErrorCode() == ECONNREFUSED) {
    NET_ThrowWithErrorText(env, "java/net/PortUnreachableException");
    return nio::kUnavailable;
  }
  // With reading false a result of 0 stays 0, so an empty datagram is reported as sent and not as
  // an end of file.
  return static_cast<jint>(nio::convertReturnVal(env, n, false));
}

// Each lookup that fails returns at once with its exception pending and leaves the later IDs null.
// receive0 uses them without a check, so this has to succeed first.
JNIEXPORT void JNICALL Java_sun_nio_ch_DatagramChannelImpl_initIDs(JNIEnv* env, jclass) {
  jclass cls = env->FindClass("java/net/InetSocketAddress");
  if (cls == nullptr) return;
  // FindClass gives a local reference that ends with this call. The global one keeps the class
  // usable in later receive0 calls.
  ids.socketAddressClass = static_cast<jclass>(env->NewGlobalRef(cls));
  if (ids.socketAddressClass == nullptr) return;
  ids.socketAddressInit = env->GetMethodID(ids.socketAddressClass, "<init>", "(Ljava/net/InetAddress;I)V");
  if (ids.socketAddressInit == nullptr) return;
  jclass channel = env->FindClass("sun/nio/ch/DatagramChannelImpl");
  if (channel == nullptr) return;
  ids.sender = env->GetFieldID(channel, "sender", "Ljava/net/SocketAddress;");
  if (ids.sender == nullptr) return;
  ids.cachedSenderAddress = env->GetFieldID(channel, "cachedSenderInetAddress", "Ljava/net/InetAddress;");
  if (ids.cachedSenderAddress == nullptr) return;
  ids.cachedSenderPort = env->GetFieldID(channel, "cachedSenderPort", "I");
}

// Receives one datagram and leaves its sender in the channel's fields. The sender of the previous
// datagram is cached as address and port, so a run of datagrams from one peer creates no new Java
// address objects. Returns the byte count, 0 being an empty datagram, or a status from
// failureStatus.
JNIEXPORT jint JNICALL Java_sun_nio_ch_DatagramChannelImpl_receive0(JNIEnv* env, jobject self, jobject fdObject,
                                                                    jlong address, jint length, jboolean connected) {
  const jint fd = nio::fdval(env, fdObject);
  SocketResource* record = nio::socketRecord(env, fd, "Receive datagram: socket closed");
  if (record == nullptr) return 0;
  NetAddress from{};
  int64_t n;
  // The loop repeats only for a refusal on an unconnected socket. Any other error leaves through
  // failureStatus, and a count of 0 or more goes on to the sender.
  for (;;) {
    errno = 0;
    n = KelvraBaseNetwork_receiveInterruptible(fd, reinterpret_cast<void*>(address),
                                               std::min<int64_t>(length, kMaxDatagram), &from, 0, record,
                                               record->blocking ? -1 : 0);
    if (n >= 0) break;
    const int32_t code = NET_ErrorCode();
    // An unconnected socket's refusal belongs to an earlier send: wait for the next datagram.
    if (code == ECONNREFUSED && !connected) continue;
    return failureStatus(env, code);
  }
  jobject cached = env->GetObjectField(self, ids.cachedSenderAddress);
  if (cached != nullptr) {
    NetAddress known{};
    const jint knownPort = env->GetIntField(self, ids.cachedSenderPort);
    const bool mapped = from.family != AF_INET && NET_IsIPv4Mapped(from.address);
    // On a match the method returns without touching the sender field, which still holds the
    // socket address built when this peer was cached.
    if (NET_InetAddressToNetAddress(env, cached, knownPort, &known, mapped) &&
        NET_NetAddressEquals(&known, &from) && known.port == from.port)
      return static_cast<jint>(n);
    // A cached address that cannot be converted counts as a miss. Its exception is cleared because
    // the code below makes further JNI calls and can still succeed.
    if (env->ExceptionCheck()) env->ExceptionClear();
  }
  jint port = 0;
  jobject sender = NET_NetAddressToInetAddressPort(env, &from, &port);
  if (sender == nullptr) {
    // Null without a pending exception would leave Java with kThrown and nothing thrown, so an
    // error is raised here.
    if (!env->ExceptionCheck()) nio::throwNew(env, "java/lang/OutOfMemoryError", "heap allocation failed");
    return nio::kThrown;
  }
  jobject socketAddress = env->NewObject(ids.socketAddressClass, ids.socketAddressInit, sender, port);
  if (socketAddress == nullptr) {
    if (!env->ExceptionCheck()) nio::throwNew(env, "java/lang/OutOfMemoryError", "heap allocation failed");
    return nio::kThrown;
  }
  // The fields are written only after both objects exist, so a failure above leaves the old cache
  // and sender in agreement. All three change together, because a later cache hit relies on sender
  // matching the cached pair.
  env->SetObjectField(self, ids.cachedSenderAddress, sender);
  env->SetIntField(self, ids.cachedSenderPort, port);
  env->SetObjectField(self, ids.sender, socketAddress);
  return static_cast<jint>(n);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_DatagramChannelImpl_send0(JNIEnv* env, jobject, jboolean preferIPv6,
                                                                 jobject fdObject, jlong address, jint length,
                                                                 jobject target, jint port) {
  NetAddress to{};
  // The address is converted before the socket is looked up, so a target that cannot be converted
  // ends the call with kThrown and nothing sent.
  if (!NET_InetAddressToNetAddress(env, target, port, &to, preferIPv6 != JNI_FALSE)) return nio::kThrown;
  const jint fd = nio::fdval(env, fdObject);
  if (nio::socketRecord(env, fd, "Send datagram: socket closed") == nullptr) return nio::kThrown;
  errno = 0;
  const int64_t n = KelvraBaseNetwork_sendTo(fd, reinterpret_cast<const void*>(address),
                                             std::min<int64_t>(length, kMaxDatagram), &to);
  if (n >= 0) return static_cast<jint>(n);
  return failureStatus(env, NET_ErrorCode());
}

JNIEXPORT void JNICALL Java_sun_nio_ch_DatagramChannelImpl_disconnect0(JNIEnv* env, jclass, jobject fdObject,
                                                                       jboolean) {
  // A disconnect that loses the local port binds again to the same one: the channel keeps its
  // address, as its users expect.
  const jint fd = nio::fdval(env, fdObject);
  // The port is held in network byte order, hence the ntohs below: on a little-endian machine port
  // 8080 (0x1F90) is stored as 0x901F and turned back before the rebind. If the address cannot be
  // read, no rebind is tried.
  NetAddress local{};
  errno = 0;
  if (!KelvraBaseNetwork_getLocalAddress(fd, &local) ||
      !KelvraBaseNetwork_rebindToPort(fd, ntohs(local.port)))
    nio::handleSocketError(env, NET_ErrorCode(), NET_ErrorText());
}

}  // extern "C"
