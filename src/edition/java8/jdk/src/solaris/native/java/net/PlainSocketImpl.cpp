// Natives of java.net.PlainSocketImpl and of its streams (SocketInputStream, SocketOutputStream)
// over the base network layer. Sockets are registered resources with a SocketResource record;
// connect and accept wait inside a blocking section, reads wait in poll until data, their
// time-out or a close from another thread (the record's closing flag) ends the wait.
#include <arpa/inet.h>
#include <jni.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kelvra_jni.h"
#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_resources_sync.h"
#include "net_util.h"

namespace {

// Field ids shared by the natives below. initProto fills them once; until it has run they are null
// and no native that reads or writes a Java field through them may be called. A field id carries
// no object, so the same set serves all sockets and threads.
struct Ids {
  jfieldID fd = nullptr;            // SocketImpl.fd
  jfieldID address = nullptr;       // SocketImpl.address
  jfieldID port = nullptr;          // SocketImpl.port
  jfieldID localport = nullptr;     // SocketImpl.localport
  jfieldID serverSocket = nullptr;  // SocketImpl.serverSocket
  jfieldID timeout = nullptr;       // PlainSocketImpl.timeout
  jfieldID trafficClass = nullptr;  // PlainSocketImpl.trafficClass
  jfieldID containerAddr = nullptr; // InetAddressContainer.addr
};
Ids ids;

// Option numbers of java.net.SocketOptions.
enum : jint {
  // Both option switches compare the jint that Java passes against these values. They are Java's
  // own numbers, not the system's, so each case has to translate to a level and name such as
  // SOL_SOCKET and SO_KEEPALIVE.
  OPT_TCP_NODELAY = 1,
  OPT_IP_TOS = 3,
  OPT_SO_REUSEADDR = 4,
  OPT_SO_KEEPALIVE = 8,
  OPT_SO_BINDADDR = 15,
  OPT_SO_LINGER = 128,
  OPT_SO_SNDBUF = 4097,
  OPT_SO_RCVBUF = 4098,
  OPT_SO_OOBINLINE = 4099,
  OPT_SO_TIMEOUT = 4102,
};

// Upper limit in bytes of the native buffer that one read or write allocates. A larger write goes
// out in several pieces, while a larger read just returns fewer bytes than were asked for.
constexpr int kReadChunk = 65536;

// Throwing through JNI only leaves an exception pending; the native code runs on, so the caller
// has to return by itself.
void throwNew(JNIEnv* env, const char* className, const char* message) { NET_ThrowNew(env, className, message); }

// Gives the number stored in the Java FileDescriptor without raising anything when it is negative.
// Shutdown and the option natives use it directly because they throw their own messages.
jint implFd(JNIEnv* env, jobject self) { return NET_GetFd(env, env->GetObjectField(self, ids.fd)); }

// The socket's descriptor, or -1 with SocketException "Socket closed" pending when it has none.
jint openFd(JNIEnv* env, jobject self) {
  // A negative result means the exception is already pending, so callers return at once without
  // throwing again.
  const jint fd = implFd(env, self);
  if (fd < 0) throwNew(env, "java/net/SocketException", "Socket closed");
  return fd;
}

// Sets an option of (level, name) to a 4-byte value; SocketException on failure.
void setIntOption(JNIEnv* env, jint fd, int level, int name, int value) {
  // Cleared so that an error left by an earlier call cannot be taken for this one's.
  errno = 0;
  if (setsockopt(fd, level, name, &value, sizeof value) != 0) NET_ThrowWithErrorText(env, "java/net/SocketException");
}

// Unlike setIntOption this raises nothing: it returns false and leaves errno for the caller, who
// chooses the return value that goes with the exception.
bool getIntOption(jint fd, int level, int name, int* value) {
  socklen_t length = sizeof *value;
  errno = 0;
  return getsockopt(fd, level, name, value, &length) == 0;
}

// booleanValue() or intValue() of an option value; false with an exception pending.
bool callValue(JNIEnv* env, jobject value, const char* method, const char* signature, jint* out) {
  // The method is looked up on the value's own class, so a value of the wrong type, such as an
  // Integer where booleanValue is wanted, ends with a null id and NoSuchMethodError pending.
  jclass cls = env->GetObjectClass(value);
  jmethodID id = env->GetMethodID(cls, method, signature);
  if (id == nullptr) return false;
  *out = signature[2] == 'Z' ? jint(env->CallBooleanMethod(value, id)) : env->CallIntMethod(value, id);
  // The called Java method may itself throw, and then *out holds nothing usable; the result has to
  // be tested before it is read. The call was chosen by the return type at index 2 of the
  // signature: 'Z' in "()Z" takes the boolean call, 'I' in "()I" the int call.
  return !env->ExceptionCheck();
}

}  // namespace

extern "C" {

// Has to run before the other PlainSocketImpl natives, as it fills ids. A class that cannot be
// found leaves its exception pending and the ids untouched.
JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_initProto(JNIEnv* env, jclass cls) {
  jclass socketImpl = env->FindClass("java/net/SocketImpl");
  jclass container = env->FindClass("java/net/InetAddressContainer");
  if (socketImpl == nullptr || container == nullptr) return;
  ids.fd = env->GetFieldID(socketImpl, "fd", "Ljava/io/FileDescriptor;");
  ids.address = env->GetFieldID(socketImpl, "address", "Ljava/net/InetAddress;");
  ids.port = env->GetFieldID(socketImpl, "port", "I");
  ids.localport = env->GetFieldID(socketImpl, "localport", "I");
  ids.serverSocket = env->GetFieldID(socketImpl, "serverSocket", "Ljava/net/ServerSocket;");
  ids.timeout = env->GetFieldID(cls, "timeout", "I");
  ids.trafficClass = env->GetFieldID(cls, "trafficClass", "I");
  ids.containerAddr = env->GetFieldID(container, "addr", "Ljava/net/InetAddress;");
}

// Creates and registers the descriptor, configures it, and stores it in the Java FileDescriptor
// only as the last step. A failure while configuring unregisters the socket again, so Java never
// sees a half-prepared one.
JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketCreate(JNIEnv* env, jobject self, jboolean stream) {
  errno = 0;
  const int fd = stream ? KelvraBaseNetwork_createStreamSocket(ipv6_available())
                        : KelvraBaseNetwork_createDatagramSocket(ipv6_available());
  if (fd < 0 || !NET_RegisterSocket(env, fd, __LINE__)) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return;
  }
  if (ipv6_available()) {
    // Switching IPV6_V6ONLY off lets the one IPv6 socket carry IPv4 traffic too, through mapped
    // addresses. The test is the same ipv6_available() that chose the family at creation, so the
    // option is never applied to an IPv4 socket.
    const int off = 0;
    if (setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0) {
      // The exception is built before the socket is unregistered, because unregistering can set a
      // new last error and the text would then describe the wrong failure.
      NET_ThrowWithErrorText(env, "java/net/SocketException");
      NET_UnregisterSocket(env, fd);
      return;
    }
  }
  // A non-null serverSocket field marks a listening socket; client sockets skip this step. When it
  // fails, errno decides the message: the system's text if it is set, a fixed one if it is zero.
  if (env->GetObjectField(self, ids.serverSocket) != nullptr && !KelvraBaseNetwork_setNonBlockingReuseAddress(fd)) {
    errno != 0 ? NET_ThrowWithErrorText(env, "java/net/SocketException")
               : throwNew(env, "java/net/SocketException", "cannot set SO_REUSEADDR");
    NET_UnregisterSocket(env, fd);
    return;
  }
  NET_SetFd(env, env->GetObjectField(self, ids.fd), fd);
}

JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketConnect(JNIEnv* env, jobject self, jobject address,
                                                                   jint port, jint timeout) {
  const jint trafficClass = env->GetIntField(self, ids.trafficClass);
  if (address == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "Address to connect to is null.");
    return;
  }
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  NetAddress target;
  // Port -1 is passed on as 0; other ports go through unchanged.
  if (!NET_InetAddressToNetAddress(env, address, port == -1 ? 0 : port, &target, true)) return;
  // The class is put on the target address before connecting, as that address is what the connect
  // call receives. Zero means none was requested.
  if (trafficClass != 0 && ipv6_available()) NET_SetTrafficClass(&target, trafficClass);
  errno = 0;
  // Timeouts below 1 become -1, meaning no limit: 0 gives -1, while 500 stays 500.
  int32_t ok = kelvraResourcesSocket_connect(kelvraJNI_context(env), fd, &target, timeout >= 1 ? timeout : -1);
  if (env->ExceptionCheck()) return;   // the thread was woken: its interruption stays the exception
  NetAddress local;
  // The system picks the local port while connecting, so it can only be read afterwards. ok is
  // reused here, which sends a failed lookup through the same error switch as a failed connect.
  if (ok) ok = KelvraBaseNetwork_getSockName(fd, &local);
  if (ok) {
    // Ports in a NetAddress are in network byte order. Port 8080 is stored as the bytes 1F 90,
    // which a little-endian machine reads as 0x901F; ntohs turns it back into 8080.
    env->SetIntField(self, ids.localport, ntohs(local.port));
    return;
  }
  switch (NET_ErrorCode()) {
    case EBADF:
    case EPIPE:
      throwNew(env, "java/net/SocketException", "Socket closed");
      break;
    // A connect still in progress when the wait ends is reported as a timeout, just like one the
    // system itself timed out.
    case ETIMEDOUT:
    case EINPROGRESS:
      throwNew(env, "java/net/SocketTimeoutException", "connect timed out");
      break;
    case EHOSTUNREACH:
      throwNew(env, "java/net/NoRouteToHostException", NET_ErrorText()[0] != 0 ? NET_ErrorText() : "Host unreachable");
      break;
    case ECONNREFUSED:
      throwNew(env, "java/net/ConnectException", "Connection refused");
      break;
    default:
      NET_ThrowWithErrorText(env, "java/net/ConnectException");
  }
}

JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketBind(JNIEnv* env, jobject self, jobject address, jint port) {
  if (address == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "Address to connect to is null.");
    return;
  }
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  NetAddress local;
  if (!NET_InetAddressToNetAddress(env, address, port, &local, true)) return;
  errno = 0;
  if (!KelvraBaseNetwork_bind(fd, &local)) {
    NET_ThrowWithErrorText(env, "java/net/BindException");
    return;
  }
  // Only a listening socket records the bound address in its SocketImpl.
  if (env->GetObjectField(self, ids.serverSocket) != nullptr) env->SetObjectField(self, ids.address, address);
  // Port 0 asks the system for a free port, so the real number has to be read back before
  // localport is set. With any other port the requested number is stored as it is.
  if (port == 0) {
    NetAddress bound;
    if (!KelvraBaseNetwork_getSockName(fd, &bound)) {
      throwNew(env, "java/net/BindException", "Failed to get socket's local info");
      return;
    }
    port = ntohs(bound.port);
  }
  env->SetIntField(self, ids.localport, port);
}

JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketListen(JNIEnv* env, jobject self, jint backlog) {
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  errno = 0;
  if (!KelvraBaseNetwork_listen(fd, backlog)) NET_ThrowWithErrorText(env, "java/io/IOException");
}

// Waits on the listening socket self and fills the SocketImpl passed as socket with the new
// descriptor, local port, peer address and peer port. The time limit comes from self's timeout
// field, where connect gets it as an argument.
JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketAccept(JNIEnv* env, jobject self, jobject socket) {
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  const jint timeout = env->GetIntField(self, ids.timeout);
  int32_t accepted = -1;
  errno = 0;
  const int32_t ok = kelvraResourcesSocket_accept(kelvraJNI_context(env), fd, &accepted, timeout >= 1 ? timeout : -1);
  // An exception raised during the wait is kept; throwing another one below would be a JNI call
  // made while one is pending.
  if (env->ExceptionCheck()) return;
  if (!ok) {
    switch (NET_ErrorCode()) {
      case EBADF:
        throwNew(env, "java/net/SocketException", "Socket closed");
        break;
      case ETIMEDOUT:
        throwNew(env, "java/net/SocketTimeoutException", "Accept timed out");
        break;
      case EINTR:
        throwNew(env, "java/io/InterruptedIOException", "operation interrupted");
        break;
      default:
        NET_ThrowWithErrorText(env, "java/net/SocketException");
    }
    return;
  }
  NET_SetFd(env, env->GetObjectField(socket, ids.fd), accepted);
  NetAddress local;
  NetAddress peer;
  if (env->ExceptionCheck()) {
    NET_UnregisterSocket(env, accepted);
    return;
  }
  // Both ends are read from the accepted descriptor, not the listening one, which has no peer and
  // may be bound to a wildcard address.
  if (!KelvraBaseNetwork_getSockName(accepted, &local) || !KelvraBaseNetwork_getPeerName(accepted, &peer)) {
    NET_ThrowWithErrorText(env, "java/io/IOException");
    NET_UnregisterSocket(env, accepted);
    return;
  }
  env->SetIntField(socket, ids.localport, ntohs(local.port));
  jobject peerAddress = NET_NetAddressToInetAddress(env, &peer);
  if (peerAddress == nullptr) {
    NET_UnregisterSocket(env, accepted);
    return;
  }
  env->SetObjectField(socket, ids.address, peerAddress);
  env->SetIntField(socket, ids.port, ntohs(peer.port));
}

// Returns the number of bytes that can be read without waiting. The -1 and 0 on the error paths
// come with a pending exception, so Java does not receive them as counts.
JNIEXPORT jint JNICALL Java_java_net_PlainSocketImpl_socketAvailable(JNIEnv* env, jobject self) {
  const jint fd = openFd(env, self);
  if (fd < 0) return -1;
  int count = 0;
  errno = 0;
  if (ioctl(fd, FIONREAD, &count) != 0) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return 0;
  }
  return count;
}

// Closes in one of two ways. A deferred close only wakes the threads using the socket and leaves
// the Java descriptor as it is; a direct close clears the descriptor and then unregisters the
// socket. A descriptor of -1 returns at once, so closing twice does nothing the second time.
JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketClose0(JNIEnv* env, jobject self, jboolean deferred) {
  jobject fdObject = env->GetObjectField(self, ids.fd);
  const jint fd = NET_GetFd(env, fdObject);
  if (fd == -1) return;
  if (deferred) {
    // Wakes the threads that use the socket; the last of them closes it.
    SocketResource* record = NET_SocketRecord(fd);
    if (record == nullptr) {
      kelvraOS_setLastError(9, "Socket closed");
      return;
    }
    kelvraResourcesSocket_interrupt(fd, record);
    return;
  }
  // Cleared before the actual close: the system may hand the same number to a new socket right
  // afterwards, and a later call through this object would then act on that stranger.
  NET_SetFd(env, fdObject, -1);
  while (!NET_UnregisterSocket(env, fd)) {
    const int32_t code = NET_ErrorCode();
    // Only an interrupted close is tried again.
    if (code == EINTR) continue;
    // These codes mean the socket or its connection is already gone, which is what a close wants,
    // so they end it without an exception. Other codes become an IOException.
    if (code == EBADF || code == ECONNRESET || code == ENOTCONN || code == 0) return;
    NET_ThrowWithErrorText(env, "java/io/IOException");
    return;
  }
}

JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketShutdown(JNIEnv* env, jobject self, jint howto) {
  const jint fd = implFd(env, self);
  if (fd < 0) {
    throwNew(env, "java/net/SocketException", "Internal error: _javanet_get_option(): no native file descriptor");
    return;
  }
  errno = 0;
  // A howto of 0 ends the reading side; every other value ends the writing side.
  if (!KelvraBaseNetwork_shutdown(fd, howto == 0 ? SHUT_RD : SHUT_WR)) NET_ThrowWithErrorText(env, "java/net/SocketException");
}

// The unnamed jboolean is not used: the setting comes from value alone. A null value returns
// without changing anything.
JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketSetOption0(JNIEnv* env, jobject self, jint option,
                                                                      jboolean, jobject value) {
  const jint fd = implFd(env, self);
  if (fd < 0) {
    throwNew(env, "java/io/IOException", "Internal error: no native file descriptor");
    return;
  }
  if (value == nullptr) return;
  jint v = 0;
  switch (option) {
    case OPT_TCP_NODELAY:
      if (callValue(env, value, "booleanValue", "()Z", &v)) setIntOption(env, fd, IPPROTO_TCP, TCP_NODELAY, v);
      return;
    case OPT_IP_TOS:
      if (!callValue(env, value, "intValue", "()I", &v)) return;
      // With IPv6 available the socket was created as an IPv6 one, so the class goes to
      // IPV6_TCLASS unmasked. The IPv4 branch clears the lowest bit: 0x13 is set as 0x12.
      if (ipv6_available()) setIntOption(env, fd, IPPROTO_IPV6, IPV6_TCLASS, v);
      else setIntOption(env, fd, IPPROTO_IP, IP_TOS, v & 0xfe);
      return;
    case OPT_SO_REUSEADDR:
      if (callValue(env, value, "booleanValue", "()Z", &v)) setIntOption(env, fd, SOL_SOCKET, SO_REUSEADDR, v);
      return;
    case OPT_SO_KEEPALIVE:
      if (callValue(env, value, "booleanValue", "()Z", &v)) setIntOption(env, fd, SOL_SOCKET, SO_KEEPALIVE, v);
      return;
    case OPT_SO_OOBINLINE:
      if (callValue(env, value, "booleanValue", "()Z", &v)) setIntOption(env, fd, SOL_SOCKET, SO_OOBINLINE, v);
      return;
    case OPT_SO_SNDBUF:
    case OPT_SO_RCVBUF:
      if (callValue(env, value, "intValue", "()I", &v))
        setIntOption(env, fd, SOL_SOCKET, option == OPT_SO_SNDBUF ? SO_SNDBUF : SO_RCVBUF, v);
      return;
    case OPT_SO_LINGER: {
      struct linger linger = {0, 0};
      jclass booleanClass = env->FindClass("java/lang/Boolean");
      if (booleanClass == nullptr) return;
      // A Boolean leaves the structure at {0, 0}, which turns lingering off. Any other value is
      // read as a number of seconds and turns it on: Integer 5 gives {1, 5}, and Integer 0 gives
      // {1, 0}, which is on with no waiting time.
      if (!env->IsInstanceOf(value, booleanClass)) {
        if (!callValue(env, value, "intValue", "()I", &v)) return;
        linger.l_onoff = 1;
        linger.l_linger = v;
      }
      errno = 0;
      if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &linger, sizeof linger) != 0)
        NET_ThrowWithErrorText(env, "java/net/SocketException");
      return;
    }
    case OPT_SO_BINDADDR:
      throwNew(env, "java/net/SocketException", "This option cannot be set");
      return;
    // Nothing is set on the socket. The limit takes effect elsewhere: accept reads the timeout
    // field and socketRead0 receives it as an argument.
    case OPT_SO_TIMEOUT:
      return;
    default:
      throwNew(env, "java/net/SocketException", "Unrecognized option");
  }
}

// What the returned int means depends on the option: 1 or -1 for on or off, a number for sizes,
// linger time and traffic class, and for the bind address a mere status, with the address itself
// placed in container. Failures return a value too, but with an exception pending.
JNIEXPORT jint JNICALL Java_java_net_PlainSocketImpl_socketGetOption(JNIEnv* env, jobject self, jint option,
                                                                     jobject container) {
  const jint fd = implFd(env, self);
  if (fd < 0) {
    throwNew(env, "java/net/SocketException", "Internal error: no native file descriptor");
    return -1;
  }
  int value = 0;
  switch (option) {
    case OPT_TCP_NODELAY:
    case OPT_SO_REUSEADDR:
    case OPT_SO_KEEPALIVE:
    case OPT_SO_OOBINLINE: {
      const int level = option == OPT_TCP_NODELAY ? IPPROTO_TCP : SOL_SOCKET;
      const int name = option == OPT_TCP_NODELAY    ? TCP_NODELAY
                       : option == OPT_SO_REUSEADDR ? SO_REUSEADDR
                       : option == OPT_SO_KEEPALIVE ? SO_KEEPALIVE
                                                    : SO_OOBINLINE;
      if (!getIntOption(fd, level, name, &value)) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return -1;
      }
      // Off is reported as -1, not 0, and any non-zero value from the system counts as on.
      return value != 0 ? 1 : -1;
    }
    case OPT_IP_TOS:
      // A dual-stack socket keeps its class in IPV6_TCLASS; read it back from there.
      if (!(ipv6_available() ? getIntOption(fd, IPPROTO_IPV6, IPV6_TCLASS, &value)
                             : getIntOption(fd, IPPROTO_IP, IP_TOS, &value))) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return 0;
      }
      return value;
    case OPT_SO_BINDADDR: {
      NetAddress local;
      errno = 0;
      if (!KelvraBaseNetwork_getLocalAddress(fd, &local)) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return 0;
      }
      jint port;
      // The conversion also delivers the port, which this option does not need.
      jobject address = NET_NetAddressToInetAddressPort(env, &local, &port);
      if (address == nullptr || container == nullptr) return -1;
      env->SetObjectField(container, ids.containerAddr, address);
      return 0;
    }
    case OPT_SO_LINGER: {
      struct linger linger;
      socklen_t length = sizeof linger;
      errno = 0;
      if (getsockopt(fd, SOL_SOCKET, SO_LINGER, &linger, &length) != 0) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return -1;
      }
      // Here -1 means lingering is off, while 0 means it is on with a time of zero, so the two
      // must not be merged.
      return linger.l_onoff ? linger.l_linger : -1;
    }
    case OPT_SO_SNDBUF:
    case OPT_SO_RCVBUF:
      // The kernel reports twice the size it was given (its bookkeeping share); the size set is half.
      if (!getIntOption(fd, SOL_SOCKET, option == OPT_SO_SNDBUF ? SO_SNDBUF : SO_RCVBUF, &value)) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return -1;
      }
      // A reading of 131072 is returned as 65536.
      return value / 2;
    default:
      throwNew(env, "java/net/SocketException", "No such option");
      return 0;
  }
}

JNIEXPORT void JNICALL Java_java_net_PlainSocketImpl_socketSendUrgentData(JNIEnv* env, jobject self, jint data) {
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  // Only the low eight bits are sent: 0x141 goes out as 0x41.
  const unsigned char byte = static_cast<unsigned char>(data);
  errno = 0;
  // MSG_NOSIGNAL makes a broken connection fail with EPIPE, which becomes an exception here, where
  // the default SIGPIPE could end the whole process.
  if (send(fd, &byte, 1, MSG_OOB | MSG_NOSIGNAL) != 1) NET_ThrowWithErrorText(env, "java/net/SocketException");
}

// Nothing to cache for the two streams: their natives receive the FileDescriptor as an argument
// and read no fields of the stream object.
JNIEXPORT void JNICALL Java_java_net_SocketInputStream_init(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_java_net_SocketOutputStream_init(JNIEnv*, jclass) {}

// Performs one receive into a native buffer and copies the result to the Java array afterwards, so
// the array is not held during the wait. A request for 200000 bytes returns at most 65536; the
// caller must accept short reads.
JNIEXPORT jint JNICALL Java_java_net_SocketInputStream_socketRead0(JNIEnv* env, jobject, jobject fdObject,
                                                                   jbyteArray bytes, jint offset, jint length,
                                                                   jint timeout) {
  const jint fd = NET_GetFd(env, fdObject);
  // The table is asked only for a valid number. A descriptor without a record counts as closed,
  // and the record is needed below so that a close from another thread can end the wait.
  SocketResource* record = fd >= 0 ? NET_SocketRecord(fd) : nullptr;
  if (record == nullptr) {
    throwNew(env, "java/net/SocketException", "Socket closed");
    return 0;
  }
  const jint size = length < kReadChunk ? length : kReadChunk;
  jbyte* buffer = static_cast<jbyte*>(malloc(size_t(size)));
  if (buffer == nullptr) {
    throwNew(env, "java/lang/OutOfMemoryError", nullptr);
    return -1;
  }
  errno = 0;
  const int64_t n = KelvraBaseNetwork_receiveInterruptible(fd, buffer, size, nullptr, 0, record, timeout >= 1 ? timeout : -1);
  // Copies just the bytes received, so the rest of the Java array keeps its content.
  if (n > 0) env->SetByteArrayRegion(bytes, offset, jint(n), buffer);
  // The code is saved before free, which could overwrite errno.
  const int32_t code = n < 0 ? NET_ErrorCode() : 0;
  free(buffer);
  // Zero is returned as it is, without an exception; on a stream socket it means the peer has
  // finished sending.
  if (n >= 0) return jint(n);
  switch (code) {
    case EINTR:
      throwNew(env, "java/io/InterruptedIOException", "Operation interrupted");
      break;
    case ECONNRESET:
      throwNew(env, "java/net/SocketException", "Connection reset");
      break;
    case EBADF:
    case EPIPE:
      throwNew(env, "java/net/SocketException", "Socket closed");
      break;
    case EAGAIN:
    case ETIMEDOUT:
      throwNew(env, "java/net/SocketTimeoutException", "Read timed out");
      break;
    default:
      NET_ThrowWithErrorText(env, "java/net/SocketException");
  }
  return -1;
}

// Sends the whole range or throws. The outer loop copies one piece at a time from the Java array,
// the inner loop repeats until that piece is gone. On an exception, pieces sent earlier stay sent,
// and Java is not told how many bytes that was.
JNIEXPORT void JNICALL Java_java_net_SocketOutputStream_socketWrite0(JNIEnv* env, jobject, jobject fdObject,
                                                                     jbyteArray bytes, jint offset, jint length) {
  const jint fd = NET_GetFd(env, fdObject);
  SocketResource* record = fd >= 0 ? NET_SocketRecord(fd) : nullptr;
  if (record == nullptr) {
    throwNew(env, "java/net/SocketException", "Send: socket closed");
    return;
  }
  // The buffer is sized once for the largest piece and reused. A length of 150000 goes out as
  // 65536, 65536 and 18928.
  const jint chunk = length < kReadChunk ? length : kReadChunk;
  jbyte* buffer = static_cast<jbyte*>(malloc(size_t(chunk)));
  if (buffer == nullptr) {
    throwNew(env, "java/lang/OutOfMemoryError", nullptr);
    return;
  }
  while (length > 0) {
    const jint piece = length < chunk ? length : chunk;
    env->GetByteArrayRegion(bytes, offset, piece, buffer);
    // A range outside the array leaves an exception pending; break, not return, so that the buffer
    // is still freed below.
    if (env->ExceptionCheck()) break;
    jint sent = 0;
    while (sent < piece) {
      errno = 0;
      // A send may take only part of the piece. If 40000 of 65536 bytes are accepted, the next
      // call starts at buffer + 40000 with 25536 left.
      const int64_t n = KelvraBaseNetwork_send(fd, buffer + sent, piece - sent);
      if (n >= 0) {
        sent += jint(n);
        continue;
      }
      // An interrupted send is repeated only while the socket is open. Without the test of
      // closing, a thread woken by a close would go straight back to sending.
      if (errno == EINTR && __atomic_load_n(&record->closing, __ATOMIC_RELAXED) == 0) continue;
      // Fetched before free for the same reason as in the read. This path frees the buffer and
      // returns, so the free after the loop is not reached a second time.
      const int32_t code = NET_ErrorCode();
      free(buffer);
      // A socket closed by another thread while this write waited reads as closed.
      if (__atomic_load_n(&record->closing, __ATOMIC_RELAXED) != 0 || code == EBADF) {
        throwNew(env, "java/net/SocketException", "Socket closed");
      } else if (code == EPIPE) {
        throwNew(env, "java/net/SocketException", "Broken pipe");
      } else if (code == ECONNRESET) {
        throwNew(env, "java/net/SocketException", "Connection reset");
      } else if (code == ECONNREFUSED) {
        NET_ThrowWithErrorText(env, "java/net/PortUnreachableException");
      } else {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
      }
      return;
    }
    // Moves on by the full piece, which is correct because the inner loop only ends normally once
    // sent has reached it.
    offset += piece;
    length -= piece;
  }
  free(buffer);
}

}  // extern "C"
