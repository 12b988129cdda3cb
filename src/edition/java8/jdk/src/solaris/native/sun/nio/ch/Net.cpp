// Natives of sun.nio.ch.Net over the base network layer: the channels' sockets are registered
// sockets; addresses pass as NetAddress records.
#include <arpa/inet.h>
#include <jni.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "../../../java/net/net_util.h"
#include "kelvra_jni.h"
#include "kelvra_network.h"
#include "kelvra_resources_sync.h"
#include "nio_util.h"

namespace {

// Creates, binds, connects, tunes and polls channel sockets for Java, and changes their multicast
// memberships. socket0 makes and registers a descriptor; the natives that act on an existing
// socket take it as a Java object and read the number out with nio::fdval. The work then goes to a
// KelvraBaseNetwork call or straight to the socket system calls, with errno cleared first so that
// a failure is not reported with a stale code. Failures become Java exceptions, while an
// interruption or a connect still in progress comes back as a status value. connect0 also needs
// the socket's registration record, whose blocking mode decides how it connects.
bool setInt(int fd, int level, int option, int value) {
  errno = 0;
  return setsockopt(fd, level, option, &value, sizeof value) == 0;
}

// Whether (level, option) is one the channels read and write as an int.
bool knownOption(int level, int option) {
  // Option numbers repeat between protocol levels, so the level has to be matched first: on Linux
  // the number 1 is TCP_NODELAY under IPPROTO_TCP but IP_TOS under IPPROTO_IP. An option added
  // here must also suit getIntOption0 and setIntOption0, which handle whatever they do not single
  // out as a plain int.
  switch (level) {
    case SOL_SOCKET:
      return option == SO_REUSEADDR || option == SO_BROADCAST || option == SO_KEEPALIVE ||
             option == SO_OOBINLINE || option == SO_SNDBUF || option == SO_RCVBUF || option == SO_LINGER;
    case IPPROTO_TCP:
      return option == TCP_NODELAY;
    case IPPROTO_IP:
      return option == IP_TOS || option == IP_MULTICAST_TTL || option == IP_MULTICAST_LOOP;
    case IPPROTO_IPV6:
      return option == IPV6_MULTICAST_HOPS || option == IPV6_MULTICAST_LOOP || option == IPV6_TCLASS;
    default:
      return false;
  }
}

}  // namespace

extern "C" {

// The natives here keep no class, field or method ids of their own, so there is nothing to look
// up.
JNIEXPORT void JNICALL Java_sun_nio_ch_Net_initIDs(JNIEnv*, jclass) {}

// Answers from the same check that gates IPv6 in socket0 and setIntOption0, so Java and the
// natives agree.
JNIEXPORT jboolean JNICALL Java_sun_nio_ch_Net_isIPv6Available0(JNIEnv*, jclass) {
  return ipv6_available() ? JNI_TRUE : JNI_FALSE;
}

// Returns the new descriptor, or -1 with an exception raised. The socket is IPv6 only when the
// caller prefers it and the host has it, otherwise IPv4. The last flag is ignored.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_socket0(JNIEnv* env, jclass, jboolean preferIPv6, jboolean stream,
                                                   jboolean reuse, jboolean) {
  const bool ipv6 = preferIPv6 && ipv6_available();
  errno = 0;
  const int fd = stream ? KelvraBaseNetwork_createStreamSocket(ipv6) : KelvraBaseNetwork_createDatagramSocket(ipv6);
  // Registration comes before any option is set: later cleanup goes through NET_UnregisterSocket,
  // and connect0 refuses a descriptor that has no record.
  if (fd < 0 || !NET_RegisterSocket(env, fd, __LINE__)) {
    nio::throwWithDefault(env, "java/net/SocketException", "error creating socket");
    return -1;
  }
  // Clearing IPV6_V6ONLY makes an IPv6 socket dual-stack, so that it also carries IPv4 traffic
  // through mapped addresses. This has to happen before bind, after which the kernel no longer
  // accepts the change.
  if ((reuse && !setInt(fd, SOL_SOCKET, SO_REUSEADDR, 1)) || (ipv6 && !setInt(fd, IPPROTO_IPV6, IPV6_V6ONLY, 0))) {
    // Raised before the socket is released, so that the cleanup cannot overwrite the errno of the
    // option that failed.
    nio::throwWithDefault(env, "java/net/SocketException", "error creating socket");
    NET_UnregisterSocket(env, fd);
    return -1;
  }
  return fd;
}

JNIEXPORT void JNICALL Java_sun_nio_ch_Net_bind0(JNIEnv* env, jclass, jobject fdObject, jboolean preferIPv6, jboolean,
                                                 jobject address, jint port) {
  if (address == nullptr) {
    nio::throwNew(env, "java/lang/NullPointerException", "Address to bind to is null.");
    return;
  }
  NetAddress local;
  // A failed conversion returns with nothing raised here, so the exception has to come from the
  // converter.
  if (!NET_InetAddressToNetAddress(env, address, port, &local, preferIPv6 != JNI_FALSE)) return;
  errno = 0;
  if (!KelvraBaseNetwork_bind(nio::fdval(env, fdObject), &local)) nio::handleSocketError(env, NET_ErrorCode(), "Bind failed");
}

// Returns 1 when connected, kUnavailable while a non-blocking connect is still under way and
// kInterrupted after EINTR; other failures go out as exceptions.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_connect0(JNIEnv* env, jclass, jboolean preferIPv6, jobject fdObject,
                                                    jobject address, jint port) {
  if (address == nullptr) {
    nio::throwNew(env, "java/lang/NullPointerException", "Address to connect to is null.");
    return nio::kThrown;
  }
  NetAddress target;
  // A port of -1 is passed on as 0, while any other value, such as 8080, goes through unchanged.
  if (!NET_InetAddressToNetAddress(env, address, port == -1 ? 0 : port, &target, preferIPv6 != JNI_FALSE))
    return nio::kThrown;
  const jint fd = nio::fdval(env, fdObject);
  // The lookup is made only for a non-negative number; a descriptor object already set to -1 ends
  // in the same exception as a number without a record.
  SocketResource* record = fd >= 0 ? NET_SocketRecord(fd) : nullptr;
  if (record == nullptr) {
    nio::throwNew(env, "java/io/IOException", "Internal error: _javanet_connect(): no native file descriptor");
    return nio::kThrown;
  }
  errno = 0;
  int32_t ok;
  if (record->blocking) {
    // A blocking connect waits in poll, so that a close from another thread ends it.
    ok = kelvraResourcesSocket_connect(kelvraJNI_context(env), fd, &target, -1);
    // An exception left by the blocking connect has to win over the error code, or the code below
    // would raise a second one on top of it.
    if (env->ExceptionCheck()) return nio::kThrown;
  } else {
    ok = KelvraBaseNetwork_connect(fd, &target);
  }
  if (ok) return 1;
  const int32_t code = NET_ErrorCode();
  if (code == EINTR) return nio::kInterrupted;
  // EINPROGRESS is the normal first answer of a non-blocking connect: the handshake goes on in the
  // kernel, and checkConnect of SocketChannelImpl later finds out how it ended.
  if (code == EAGAIN || code == EINPROGRESS) return nio::kUnavailable;
  if (code == ECONNREFUSED) return nio::handleSocketError(env, code, "Connection refused");
  return nio::handleSocketError(env, code, NET_ErrorText());
}

JNIEXPORT void JNICALL Java_sun_nio_ch_Net_listen(JNIEnv* env, jclass, jobject fdObject, jint backlog) {
  errno = 0;
  if (!KelvraBaseNetwork_listen(nio::fdval(env, fdObject), backlog)) NET_ThrowWithErrorText(env, "java/io/IOException");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_Net_shutdown(JNIEnv* env, jclass, jobject fdObject, jint how) {
  errno = 0;
  // 0 ends reading, 1 ends writing, and any other value ends both.
  const int mode = how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR;
  // ENOTCONN is ignored because without a connection, for instance after the peer has reset it,
  // there is nothing left to shut down.
  if (!KelvraBaseNetwork_shutdown(nio::fdval(env, fdObject), mode) && errno != ENOTCONN)
    nio::handleSocketError(env, errno, NET_ErrorText());
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_localPort(JNIEnv* env, jclass, jobject fdObject) {
  NetAddress local;
  errno = 0;
  if (!KelvraBaseNetwork_getSockName(nio::fdval(env, fdObject), &local)) {
    nio::throwWithDefault(env, "java/net/SocketException", "error getting local port from filedescriptor");
    return -1;
  }
  // The port is held in network byte order: on a little-endian machine port 80 is stored as
  // 0x5000, and ntohs turns it back into 80.
  return ntohs(local.port);
}

JNIEXPORT jobject JNICALL Java_sun_nio_ch_Net_localInetAddress(JNIEnv* env, jclass, jobject fdObject) {
  NetAddress local;
  errno = 0;
  if (!KelvraBaseNetwork_getSockName(nio::fdval(env, fdObject), &local)) {
    nio::throwWithDefault(env, "java/net/SocketException", "error getting local inet address from filedescriptor");
    return nullptr;
  }
  return NET_NetAddressToInetAddress(env, &local);
}

// A failure returns -1 with an exception raised, but -1 is also a valid answer for SO_LINGER, so a
// caller has to go by the exception and not by the value.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_getIntOption0(JNIEnv* env, jclass, jobject fdObject, jboolean, jint level,
                                                         jint option) {
  if (option == -1 || !knownOption(level, option)) {
    nio::throwNew(env, "java/lang/UnsupportedOperationException", "Socket option not supported in sun.nio.ch.Net.getIntOption0()");
    return -1;
  }
  const int fd = nio::fdval(env, fdObject);
  errno = 0;
  if (option == SO_LINGER && level == SOL_SOCKET) {
    struct linger linger;
    socklen_t size = sizeof linger;
    if (getsockopt(fd, level, option, &linger, &size) != 0) {
      nio::throwWithDefault(env, "java/io/IOException", "sun.nio.ch.Net.getIntOption");
      return -1;
    }
    // -1 stands for lingering switched off, which keeps it apart from a linger time of 0.
    // setIntOption0 takes the same encoding, so a value read here can be written back.
    return linger.l_onoff ? linger.l_linger : -1;
  }
  int value = 0;
  unsigned char byte = 0;
  // These two IPv4 options are exchanged as a single byte, and the size passed must match the
  // buffer chosen. The byte is unsigned so that a TTL of 200 is returned as 200 and not as -56.
  const bool oneByte = level == IPPROTO_IP && (option == IP_MULTICAST_TTL || option == IP_MULTICAST_LOOP);
  socklen_t size = oneByte ? sizeof byte : sizeof value;
  if (getsockopt(fd, level, option, oneByte ? static_cast<void*>(&byte) : static_cast<void*>(&value), &size) != 0) {
    nio::throwWithDefault(env, "java/io/IOException", "sun.nio.ch.Net.getIntOption");
    return -1;
  }
  if (oneByte) return byte;
  // The kernel reports twice the buffer size it was given (its bookkeeping share); the size set is half.
  if (level == SOL_SOCKET && (option == SO_SNDBUF || option == SO_RCVBUF)) return value / 2;
  return value;
}

// isIPv6 matters only for IP_TOS. There the IPv6 class is set first, and if that fails the IPv4
// field is left alone. The IPv4 value loses its lowest bit, so 0x13 is set as 0x12, while the IPv6
// class gets the value whole.
JNIEXPORT void JNICALL Java_sun_nio_ch_Net_setIntOption0(JNIEnv* env, jclass, jobject fdObject, jboolean, jint level,
                                                         jint option, jint value, jboolean isIPv6) {
  if (option == -1 || !knownOption(level, option)) {
    nio::throwNew(env, "java/lang/UnsupportedOperationException", "Socket option not supported in sun.nio.ch.Net.setIntOption0()");
    return;
  }
  const int fd = nio::fdval(env, fdObject);
  errno = 0;
  bool ok;
  if (level == SOL_SOCKET && option == SO_LINGER) {
    struct linger linger;
    // A negative value turns lingering off. Zero keeps it on with no time, which makes closing a
    // TCP socket discard unsent data and reset the connection; 5 lets the close wait up to five
    // seconds.
    linger.l_onoff = value >= 0 ? 1 : 0;
    linger.l_linger = value >= 0 ? value : 0;
    ok = setsockopt(fd, level, option, &linger, sizeof linger) == 0;
  } else if (level == IPPROTO_IP && option == IP_TOS) {
    // A dual-stack socket sends IPv4 traffic with IP_TOS and IPv6 traffic with IPV6_TCLASS: set both.
    ok = (!(isIPv6 && ipv6_available()) || setInt(fd, IPPROTO_IPV6, IPV6_TCLASS, value)) &&
         setInt(fd, IPPROTO_IP, IP_TOS, value & 0xfe);
  } else if (level == IPPROTO_IP && (option == IP_MULTICAST_TTL || option == IP_MULTICAST_LOOP)) {
    // Only the low eight bits survive, so the value is expected to lie in 0 to 255: 32 is sent as
    // 32, but 256 would become 0.
    const unsigned char byte = static_cast<unsigned char>(value);
    ok = setsockopt(fd, level, option, &byte, 1) == 0;
  } else {
    ok = setInt(fd, level, option, value);
  }
  if (!ok) nio::throwWithDefault(env, "java/io/IOException", "sun.nio.ch.Net.setIntOption");
}

// Waits on a single descriptor and returns its ready event bits, or 0 when the time runs out. A
// wait cut short by a signal is not resumed: the caller gets kInterrupted and has to work out any
// remaining time itself.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_poll(JNIEnv* env, jclass, jobject fdObject, jint events, jlong timeout) {
  struct pollfd entry;
  entry.fd = nio::fdval(env, fdObject);
  entry.events = static_cast<short>(events);
  entry.revents = 0;
  errno = 0;
  const int n = ::poll(&entry, 1, static_cast<int>(timeout));
  // revents may carry POLLERR, POLLHUP or POLLNVAL although events did not ask for them, so the
  // result can hold bits outside the requested set.
  if (n >= 0) return n == 0 ? 0 : entry.revents;
  if (errno == EINTR) return nio::kInterrupted;
  return nio::handleSocketError(env, errno, NET_ErrorText());
}

}  // extern "C"

namespace {

// An IPv4 membership with a source (ip_mreq_source; addresses in host order).
bool sourceMembership4(int fd, int option, jint group, jint interf, jint source) {
  struct ip_mreq_source request;
  memset(&request, 0, sizeof request);
  request.imr_multiaddr.s_addr = htonl(static_cast<uint32_t>(group));
  request.imr_interface.s_addr = htonl(static_cast<uint32_t>(interf));
  request.imr_sourceaddr.s_addr = htonl(static_cast<uint32_t>(source));
  errno = 0;
  return setsockopt(fd, IPPROTO_IP, option, &request, sizeof request) == 0;
}

// Copies the 16 bytes of an IPv6 address array; false with an exception pending when it is short.
bool address16(JNIEnv* env, jbyteArray bytes, uint8_t* out) {
  // A longer array is refused as well as a short one. The caller's buffer must have room for the
  // 16 bytes copied below.
  if (bytes == nullptr || env->GetArrayLength(bytes) != 16) {
    nio::throwNew(env, "java/lang/IllegalArgumentException", "Invalid IPv6 address");
    return false;
  }
  env->GetByteArrayRegion(bytes, 0, 16, reinterpret_cast<jbyte*>(out));
  return !env->ExceptionCheck();
}

// An IPv6 membership with a source (group_source_req with two IPv6 socket addresses).
bool sourceMembership6(JNIEnv* env, int fd, int option, jbyteArray group, jint index, jbyteArray source) {
  struct group_source_req request;
  memset(&request, 0, sizeof request);
  // The interface is named by its index; 0 leaves the choice to the kernel.
  request.gsr_interface = static_cast<uint32_t>(index);
  // Both fields of the request are generic socket address storage, so they are viewed as IPv6
  // addresses and marked with their family. Port and scope stay zero from the memset.
  auto* g = reinterpret_cast<struct sockaddr_in6*>(&request.gsr_group);
  auto* s = reinterpret_cast<struct sockaddr_in6*>(&request.gsr_source);
  g->sin6_family = AF_INET6;
  s->sin6_family = AF_INET6;
  // False can mean two things to the caller: here a Java exception is pending, while below errno
  // tells why the system call failed. membershipResult separates the two.
  if (!address16(env, group, g->sin6_addr.s6_addr) || !address16(env, source, s->sin6_addr.s6_addr)) return false;
  errno = 0;
  return setsockopt(fd, IPPROTO_IPV6, option, &request, sizeof request) == 0;
}

// The result of a membership change: 0 done, -2 when the socket cannot do it, else an exception.
jint membershipResult(JNIEnv* env, bool ok, const char* message) {
  if (ok) return 0;
  // This check must precede the error code: a bad address array fails before any system call is
  // made, so the code would say nothing about it.
  if (env->ExceptionCheck()) return nio::kThrown;
  const int32_t code = NET_ErrorCode();
  if (code == ENOPROTOOPT || code == EOPNOTSUPP) return nio::kUnavailable;
  nio::handleSocketError(env, code, message);
  return nio::kThrown;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_joinOrDrop4(JNIEnv* env, jclass, jboolean join, jobject fdObject, jint group,
                                                       jint interf, jint source) {
  const int fd = nio::fdval(env, fdObject);
  bool ok;
  // A source of 0 means membership for any sender, which the base layer handles; a membership tied
  // to one sender needs the request built by sourceMembership4.
  if (source != 0) {
    ok = sourceMembership4(fd, join ? IP_ADD_SOURCE_MEMBERSHIP : IP_DROP_SOURCE_MEMBERSHIP, group, interf, source);
  } else {
    errno = 0;
    // Both functions take the same arguments, so the flag only picks which one is called. The
    // addresses are handed over as received, without the htonl of the source path.
    ok = (join ? KelvraBaseNetwork_joinGroup : KelvraBaseNetwork_leaveGroup)(
             fd, static_cast<uint32_t>(group), static_cast<uint32_t>(interf), 0, 0) != 0;
  }
  return membershipResult(env, ok, "Failure to join or leave IPv4 multicast group");
}

// Silences or readmits one sender of a group. The socket must already belong to that group for any
// source, or the kernel refuses the change.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_blockOrUnblock4(JNIEnv* env, jclass, jboolean block, jobject fdObject,
                                                           jint group, jint interf, jint source) {
  const bool ok = sourceMembership4(nio::fdval(env, fdObject), block ? IP_BLOCK_SOURCE : IP_UNBLOCK_SOURCE, group,
                                    interf, source);
  return membershipResult(env, ok, "Failed to block or unblock source");
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_joinOrDrop6(JNIEnv* env, jclass, jboolean join, jobject fdObject,
                                                       jbyteArray group, jint index, jbyteArray source) {
  const int fd = nio::fdval(env, fdObject);
  bool ok;
  if (source != nullptr) {
    ok = sourceMembership6(env, fd, join ? MCAST_JOIN_SOURCE_GROUP : MCAST_LEAVE_SOURCE_GROUP, group, index, source);
  } else {
    struct ipv6_mreq request;
    memset(&request, 0, sizeof request);
    // The bad array has already raised its exception, so there is no system call result to
    // translate.
    if (!address16(env, group, request.ipv6mr_multiaddr.s6_addr)) return nio::kThrown;
    request.ipv6mr_interface = static_cast<unsigned>(index);
    errno = 0;
    ok = setsockopt(fd, IPPROTO_IPV6, join ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP, &request, sizeof request) == 0;
  }
  return membershipResult(env, ok, "Failure to join or leave IPv6 multicast group");
}

// Unlike in joinOrDrop6, where a null source selects any sender, the source is required here:
// address16 answers null with an IllegalArgumentException.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_blockOrUnblock6(JNIEnv* env, jclass, jboolean block, jobject fdObject,
                                                           jbyteArray group, jint index, jbyteArray source) {
  const bool ok = sourceMembership6(env, nio::fdval(env, fdObject), block ? MCAST_BLOCK_SOURCE : MCAST_UNBLOCK_SOURCE,
                                    group, index, source);
  return membershipResult(env, ok, "Failed to block or unblock source from a joined IPv6 multicast group");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_Net_setInterface4(JNIEnv* env, jclass, jobject fdObject, jint interf) {
  struct in_addr address;
  // The interface is given by its IPv4 address in host order, not by an index. getInterface4
  // reverses this conversion, so an address set here reads back as the same int.
  address.s_addr = htonl(static_cast<uint32_t>(interf));
  errno = 0;
  if (setsockopt(nio::fdval(env, fdObject), IPPROTO_IP, IP_MULTICAST_IF, &address, sizeof address) != 0)
    nio::handleSocketError(env, NET_ErrorCode(), "Failed to set multicast interface");
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_getInterface4(JNIEnv* env, jclass, jobject fdObject) {
  struct in_addr address;
  socklen_t size = sizeof address;
  errno = 0;
  if (getsockopt(nio::fdval(env, fdObject), IPPROTO_IP, IP_MULTICAST_IF, &address, &size) != 0) {
    nio::handleSocketError(env, NET_ErrorCode(), "Failed to get multicast interface");
    return -1;
  }
  return static_cast<jint>(ntohl(address.s_addr));
}

JNIEXPORT void JNICALL Java_sun_nio_ch_Net_setInterface6(JNIEnv* env, jclass, jobject fdObject, jint index) {
  errno = 0;
  // IPv6 picks the interface by index, a plain int in host order, so no byte swapping is needed
  // here or in getInterface6.
  if (!setInt(nio::fdval(env, fdObject), IPPROTO_IPV6, IPV6_MULTICAST_IF, index))
    nio::handleSocketError(env, NET_ErrorCode(), "Failed to set multicast interface");
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_getInterface6(JNIEnv* env, jclass, jobject fdObject) {
  int index = 0;
  socklen_t size = sizeof index;
  errno = 0;
  if (getsockopt(nio::fdval(env, fdObject), IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, &size) != 0) {
    nio::handleSocketError(env, NET_ErrorCode(), "Failed to get multicast interface");
    return -1;
  }
  // 0 means that no interface has been chosen for outgoing multicast.
  return index;
}

// -1 reports exclusive binding as unavailable, in keeping with bind0, which ignores its unnamed
// flag.
JNIEXPORT jint JNICALL Java_sun_nio_ch_Net_isExclusiveBindAvailable(JNIEnv*, jclass) { return -1; }

// Tells Java that an IPv6 socket may join an IPv4 group, the case joinOrDrop4 serves.
JNIEXPORT jboolean JNICALL Java_sun_nio_ch_Net_canIPv6SocketJoinIPv4Group0(JNIEnv*, jclass) { return JNI_TRUE; }

// IPv4 groups are not to be sent through joinOrDrop6, which accepts only 16-byte addresses.
JNIEXPORT jboolean JNICALL Java_sun_nio_ch_Net_canJoin6WithIPv4Group0(JNIEnv*, jclass) { return JNI_FALSE; }

}  // extern "C"
