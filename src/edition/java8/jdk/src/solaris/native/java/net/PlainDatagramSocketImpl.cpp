// Natives of java.net.PlainDatagramSocketImpl over the base network layer. Every datagram socket is
// a registered socket with a SocketResource record; a receive waits in poll until a datagram, its
// time-out or a close from another thread (the record's closing flag and the shutdown) ends it.
#include <arpa/inet.h>
#include <jni.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_resources_sync.h"
#include "net_util.h"

namespace {

// IDs that PlainDatagramSocketImpl_init looks up once for the functions below. The two jclass
// members are global references, needed for static calls and object creation after init has
// returned; for the other classes the field IDs are enough.
struct Ids {
  jfieldID fd = nullptr;                // DatagramSocketImpl.fd
  jfieldID localPort = nullptr;         // DatagramSocketImpl.localPort
  jfieldID connectedAddress = nullptr;  // AbstractPlainDatagramSocketImpl.connectedAddress
  jfieldID connectedPort = nullptr;     // AbstractPlainDatagramSocketImpl.connectedPort
  jfieldID connected = nullptr;         // AbstractPlainDatagramSocketImpl.connected
  jfieldID timeout = nullptr;           // AbstractPlainDatagramSocketImpl.timeout
  jfieldID buf = nullptr;               // DatagramPacket fields
  jfieldID offset = nullptr;
  jfieldID length = nullptr;
  jfieldID bufLength = nullptr;
  jfieldID port = nullptr;
  jfieldID address = nullptr;
  jclass networkInterface = nullptr;    // NetworkInterface, its fields and lookups
  jfieldID niIndex = nullptr;
  jfieldID niAddrs = nullptr;
  jfieldID niName = nullptr;
  jmethodID niInit = nullptr;
  jmethodID niByIndex = nullptr;
  jmethodID niByAddress = nullptr;
  jclass inetAddress = nullptr;
  jmethodID anyLocalAddress = nullptr;
};
Ids ids;

// The option numbers of java.net.SocketOptions. Java passes them as plain integers, so these
// values have to stay equal to the Java constants.
enum : jint {
  OPT_IP_TOS = 3,
  OPT_SO_REUSEADDR = 4,
  OPT_SO_BINDADDR = 15,
  OPT_IP_MULTICAST_IF = 16,
  OPT_IP_MULTICAST_LOOP = 18,
  OPT_IP_MULTICAST_IF2 = 31,
  OPT_SO_BROADCAST = 32,
  OPT_SO_SNDBUF = 4097,
  OPT_SO_RCVBUF = 4098,
};

// Upper limit for the native buffers of send and receive. It lies one above 65535, the largest
// value of UDP's 16-bit length field, so clipping a receive buffer to it loses no data.
constexpr int kMaxDatagram = 65536;

void throwNew(JNIEnv* env, const char* className, const char* message) { NET_ThrowNew(env, className, message); }

void throwWithDefault(JNIEnv* env, const char* className, const char* fallback) {
  NET_ThrowWithDefault(env, className, fallback);
}

// Reads the descriptor without raising an exception. The result is negative once the socket is
// closed, because datagramSocketClose stores -1.
jint implFd(JNIEnv* env, jobject self) { return NET_GetFd(env, env->GetObjectField(self, ids.fd)); }

// As implFd, but a closed socket leaves a SocketException pending. Callers have to return at once
// when the result is negative.
jint openFd(JNIEnv* env, jobject self) {
  const jint fd = implFd(env, self);
  if (fd < 0) throwNew(env, "java/net/SocketException", "Socket closed");
  return fd;
}

bool setOption(int fd, int level, int name, const void* value, socklen_t size) {
  // Cleared first, so that after a failure errno belongs to this call; callers read it to choose
  // their exception.
  errno = 0;
  return setsockopt(fd, level, name, value, size) == 0;
}

bool getIntOption(int fd, int level, int name, int* value) {
  socklen_t size = sizeof *value;
  errno = 0;
  return getsockopt(fd, level, name, value, &size) == 0;
}

// For IPv4 multicast options that are set as a single byte here, the TTL and the loop flag. The
// output is written only on success.
bool getByteOption(int fd, int level, int name, int* value) {
  unsigned char byte = 0;
  socklen_t size = sizeof byte;
  errno = 0;
  if (getsockopt(fd, level, name, &byte, &size) != 0) return false;
  *value = byte;
  return true;
}

// The interface's first address of the wanted kind (4 or 6) in network-order record form; false
// when it has none.
bool firstAddressOf(JNIEnv* env, jobject netIf, bool wantIPv4, NetAddress* out) {
  // Reads the Java array that the NetworkInterface natives filled.
  jobjectArray addrs = static_cast<jobjectArray>(env->GetObjectField(netIf, ids.niAddrs));
  const jsize count = addrs != nullptr ? env->GetArrayLength(addrs) : 0;
  for (jsize i = 0; i < count; i++) {
    jobject a = env->GetObjectArrayElement(addrs, i);
    NetAddress record;
    // A failed conversion also returns false, the same as having no such address. A caller that
    // treats "none" as normal has to check for a pending exception to tell the two apart.
    if (!NET_InetAddressToNetAddress(env, a, 0, &record, false)) return false;
    if ((record.family == AF_INET) == wantIPv4) {
      *out = record;
      return true;
    }
  }
  return false;
}

// Takes the IPv4 address from bytes 12 to 15 of the record, where the IPv4-mapped form keeps it,
// and returns it in host order: e0 00 00 01 becomes 0xE0000001, which is 224.0.0.1. The family is
// not checked, so callers do that first.
uint32_t ipv4Of(const NetAddress* record) {
  uint32_t network;
  memcpy(&network, record->address + 12, 4);
  return ntohl(network);
}

// Sets the IPv6 multicast interface by index.
void setInterfaceIndex(JNIEnv* env, int fd, jint index) {
  if (!setOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof index)) {
    // EINVAL for a nonzero index gets its own message, since an interface without IPv6 is a likely
    // cause. Index 0 only asks for the system's default choice, so the hint would not fit there.
    throwNew(env, "java/net/SocketException",
             errno == EINVAL && index != 0 ? "IPV6_MULTICAST_IF failed (interface has IPv4 address only?)"
                                           : "Error setting socket option");
  }
}

// IP_MULTICAST_IF from an IPv4 address (host order).
void setInterfaceAddress(JNIEnv* env, int fd, uint32_t address) {
  struct in_addr in;
  in.s_addr = htonl(address);
  if (!setOption(fd, IPPROTO_IP, IP_MULTICAST_IF, &in, sizeof in))
    throwNew(env, "java/net/SocketException", "Error setting socket option");
}

// The multicast interface (options 16 and 31).
jobject getMulticastInterface(JNIEnv* env, int fd, jint option) {
  // Option 16 answers with an InetAddress and option 31 with a NetworkInterface. With IPv6 the
  // kernel's setting is an index, without it an IPv4 address, so each branch converts in the other
  // direction.
  jobject address = nullptr;
  if (ipv6_available()) {
    int index = 0;
    if (!getIntOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index)) {
      throwWithDefault(env, "java/net/SocketException", "getsockopt IPV6_MULTICAST_IF failed");
      return nullptr;
    }
    // A nonzero index names a chosen interface. Index 0 means none was chosen, and the wildcard
    // address stands in for it below.
    if (index != 0) {
      // Goes through the Java method getByIndex0, whose native lists the interfaces anew. Null
      // without an exception means that no listed interface has this index.
      jobject netIf = env->CallStaticObjectMethod(ids.networkInterface, ids.niByIndex, index);
      if (env->ExceptionCheck()) return nullptr;
      if (netIf == nullptr) {
        char message[80];
        snprintf(message, sizeof message, "IPV6_MULTICAST_IF returned index to unrecognized interface: %d", index);
        throwNew(env, "java/net/SocketException", message);
        return nullptr;
      }
      if (option == OPT_IP_MULTICAST_IF2) return netIf;
      jobjectArray addrs = static_cast<jobjectArray>(env->GetObjectField(netIf, ids.niAddrs));
      if (addrs == nullptr || env->GetArrayLength(addrs) < 1) {
        throwNew(env, "java/net/SocketException", "IPV6_MULTICAST_IF returned interface without IP bindings");
        return nullptr;
      }
      // Option 16 can return only one address, so the first one of the interface is taken,
      // whatever its family.
      return env->GetObjectArrayElement(addrs, 0);
    }
    address = env->CallStaticObjectMethod(ids.inetAddress, ids.anyLocalAddress);
  } else {
    struct in_addr in;
    socklen_t size = sizeof in;
    errno = 0;
    if (getsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &in, &size) != 0) {
      throwWithDefault(env, "java/net/SocketException", "getsockopt IP_MULTICAST_IF failed");
      return nullptr;
    }
    NetAddress record;
    memset(&record, 0, sizeof record);
    record.family = AF_INET;
    record.address[10] = record.address[11] = 0xff;
    memcpy(record.address + 12, &in.s_addr, 4);
    address = NET_NetAddressToInetAddress(env, &record);
    if (address == nullptr) return nullptr;
    if (option == OPT_IP_MULTICAST_IF) return address;
    jobject netIf = env->CallStaticObjectMethod(ids.networkInterface, ids.niByAddress, address);
    if (env->ExceptionCheck()) return nullptr;
    // If no interface holds the address, control goes on to the placeholder object built at the
    // end.
    if (netIf != nullptr) return netIf;
  }
  if (env->ExceptionCheck() || address == nullptr) return nullptr;
  if (option == OPT_IP_MULTICAST_IF) return address;
  // Option 31 has to return a NetworkInterface even when none was chosen or found. A placeholder
  // is made with index -1 and the address as its only entry.
  jobject netIf = env->NewObject(ids.networkInterface, ids.niInit);
  if (netIf == nullptr) return nullptr;
  // NewObjectArray puts its last argument into each slot, so the single element is set without
  // another call.
  jobjectArray addrs = env->NewObjectArray(1, ids.inetAddress, address);
  jstring empty = env->NewStringUTF("");
  if (addrs == nullptr || empty == nullptr) return nullptr;
  env->SetIntField(netIf, ids.niIndex, -1);
  env->SetObjectField(netIf, ids.niAddrs, addrs);
  env->SetObjectField(netIf, ids.niName, empty);
  return netIf;
}

// Multicast join and leave.
void changeMembership(JNIEnv* env, jobject self, jobject group, jobject netIf, bool join) {
  // Joins or leaves a group. An IPv4 group goes through the base layer first and, on a dual-stack
  // socket, can fall back to the IPv6 request at the end; an IPv6 group goes straight there. Each
  // failure leaves a Java exception pending, which is the only result the callers get.
  if (env->GetObjectField(self, ids.fd) == nullptr) {
    throwNew(env, "java/net/SocketException", "Socket closed");
    return;
  }
  const jint fd = implFd(env, self);
  if (group == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "iaObj");
    return;
  }
  NetAddress groupRecord;
  if (!NET_InetAddressToNetAddress(env, group, 0, &groupRecord, false)) return;
  const bool ipv6 = ipv6_available() != 0;
  if (groupRecord.family == AF_INET) {
    struct sockaddr_storage name;
    socklen_t nameLength = sizeof name;
    if (getsockname(fd, reinterpret_cast<struct sockaddr*>(&name), &nameLength) != 0) {
      throwNew(env, "java/net/SocketException", ": getsockname failed. ");
      return;
    }
    // Only one of the two is filled in: the index when IPv6 is available, the address otherwise.
    // The other stays 0.
    int index = 0;
    uint32_t interfaceAddress = 0;
    if (netIf != nullptr) {
      if (ipv6) {
        index = env->GetIntField(netIf, ids.niIndex);
      } else {
        NetAddress first;
        if (!firstAddressOf(env, netIf, true, &first)) {
          throwNew(env, "java/net/SocketException",
                   "bad argument for IP_ADD_MEMBERSHIP: No IP addresses bound to interface");
          return;
        }
        interfaceAddress = ipv4Of(&first);
      }
    } else if (ipv6) {
      // Without a given interface the one set for outgoing multicast is used, so that joining and
      // sending agree.
      if (!getIntOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index)) {
        throwNew(env, "java/net/SocketException", "getsockopt IPV6_MULTICAST_IF failed");
        return;
      }
    } else {
      struct in_addr in;
      socklen_t size = sizeof in;
      if (getsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &in, &size) != 0) {
        throwNew(env, "java/net/SocketException", "getsockopt IP_MULTICAST_IF failed");
        return;
      }
      interfaceAddress = ntohl(in.s_addr);
    }
    errno = 0;
    const int32_t ok = join ? KelvraBaseNetwork_joinGroup(fd, ipv4Of(&groupRecord), interfaceAddress, index, ipv6)
                            : KelvraBaseNetwork_leaveGroup(fd, ipv4Of(&groupRecord), interfaceAddress, index, ipv6);
    if (ok || NET_ErrorCode() == 0) return;
    // ENOPROTOOPT on a dual-stack socket means that it does not take the IPv4 request, and the
    // same group is then tried through IPv6. Any other error is final.
    if (!(ipv6 && errno == ENOPROTOOPT)) {
      throwNew(env, "java/net/SocketException",
               join ? "setsockopt IP_ADD_MEMBERSHIP failed" : "setsockopt IP_DROP_MEMBERSHIP failed");
      return;
    }
    errno = 0;
    groupRecord.family = AF_INET6;   // the IPv4-mapped group through the IPv6 request
  }
  struct ipv6_mreq request;
  // For an IPv4 group that fell through, these 16 bytes are its IPv4-mapped address.
  memcpy(&request.ipv6mr_multiaddr, groupRecord.address, 16);
  int index = 0;
  if (netIf != nullptr) {
    index = env->GetIntField(netIf, ids.niIndex);
  } else if (!getIntOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index)) {
    throwNew(env, "java/net/SocketException", "getsockopt IPV6_MULTICAST_IF failed");
    return;
  }
  // Index 0 leaves the choice open, so the base layer is asked for a default scope for this group.
  // Without a positive answer 0 stays, and the kernel chooses the interface.
  if (index == 0) {
    const int32_t scope = KelvraBaseNetwork_getDefaultIPv6Scope(groupRecord.address);
    if (scope > 0) index = scope;
  }
  request.ipv6mr_interface = static_cast<unsigned>(index);
  if (!setOption(fd, IPPROTO_IPV6, join ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP, &request, sizeof request)) {
    throwNew(env, "java/net/SocketException",
             join ? "setsockopt IPV6_ADD_MEMBERSHIP failed" : "setsockopt IPV6_DROP_MEMBERSHIP failed");
  }
}

// receive0 and peekData: the datagram into the packet; the sender's port, or -1 with an exception.
jint receivePacket(JNIEnv* env, jobject self, jobject packet, bool peek) {
  const jint fd = openFd(env, self);
  if (fd < 0) return -1;
  if (packet == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "packet");
    return -1;
  }
  // The packet's and the socket's fields are read once, before the wait, so changes made from Java
  // while the call waits have no effect on it.
  jbyteArray array = static_cast<jbyteArray>(env->GetObjectField(packet, ids.buf));
  const jint offset = env->GetIntField(packet, ids.offset);
  // The room comes from bufLength, not from length: length is overwritten below with the size of
  // each datagram, so a packet that is used again would shrink.
  jint size = env->GetIntField(packet, ids.bufLength);
  const jint timeout = env->GetIntField(self, ids.timeout);
  // A descriptor without a record has already been unregistered by a close, even though its number
  // was still read from the Java object above.
  SocketResource* record = NET_SocketRecord(fd);
  if (record == nullptr) {
    kelvraOS_setLastError(9, "Socket closed");
    throwNew(env, "java/net/SocketException",
             peek ? "Peek datagram: socket closed" : "Receive datagram: socket closed");
    return -1;
  }
  if (array == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "Null buffer");
    return -1;
  }
  // The native buffer is never larger than a datagram can need, however large the Java array is.
  if (size > kMaxDatagram) size = kMaxDatagram;
  // At least one byte, so that an empty buffer still takes the datagram off the queue.
  jbyte* buffer = static_cast<jbyte*>(malloc(size_t(size > 0 ? size : 1)));
  if (buffer == nullptr) {
    throwNew(env, "java/lang/OutOfMemoryError", "receive buffer");
    return -1;
  }
  NetAddress sender;
  int64_t n;
  do {
    errno = 0;
    // Any time-out below 1 is passed as -1, to wait without a limit. The record lets the wait be
    // ended by a close from another thread.
    n = KelvraBaseNetwork_receiveInterruptible(fd, buffer, size, &sender, peek ? 1 : 0, record,
                                               timeout >= 1 ? timeout : -1);
  } while (n < 0 && errno == EINTR && __atomic_load_n(&record->closing, __ATOMIC_RELAXED) == 0);
  if (n >= 0) {
    // The count may exceed the room if the whole datagram's size is reported: 1500 bytes into a
    // buffer of 1000 are copied and reported as 1000.
    if (n > size) n = size;
    env->SetByteArrayRegion(array, offset, jint(n), buffer);
    free(buffer);
    jint port = 0;
    jobject from = NET_NetAddressToInetAddressPort(env, &sender, &port);
    // The data is already in the Java array here, but address, port and length keep their old
    // values when the sender cannot be converted.
    if (from == nullptr) return -1;
    env->SetObjectField(packet, ids.address, from);
    env->SetIntField(packet, ids.port, port);
    env->SetIntField(packet, ids.length, jint(n));
    return port;
  }
  free(buffer);
  // A close outranks the error that the wait itself returned: whatever code the shutdown caused,
  // Java sees a closed socket.
  const int32_t code = __atomic_load_n(&record->closing, __ATOMIC_RELAXED) != 0 ? EBADF : NET_ErrorCode();
  switch (code) {
    case EBADF:
      throwNew(env, "java/net/SocketException", "Receive datagram: socket closed");
      break;
    case EAGAIN:
      throwNew(env, "java/net/SocketTimeoutException", "Read timed out");
      break;
    case ETIMEDOUT:
      throwNew(env, "java/net/SocketTimeoutException", "Receive timed out");
      break;
    // ECONNREFUSED on a datagram socket reports an ICMP answer to something sent earlier. Only a
    // real receive turns it into PortUnreachableException; a peek reports a plain SocketException
    // through the default case.
    case ECONNREFUSED:
      if (!peek) {
        throwNew(env, "java/net/PortUnreachableException", "ICMP Port Unreachable");
        break;
      }
      [[fallthrough]];
    default:
      throwWithDefault(env, "java/net/SocketException", peek ? "peek failed" : "receive failed");
  }
  return -1;
}

}  // namespace

extern "C" {

// Has to run before the other natives, which use the IDs unchecked. A failed lookup leaves its
// exception pending and returns before the global references are made.
JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_init(JNIEnv* env, jclass) {
  jclass abstractImpl = env->FindClass("java/net/AbstractPlainDatagramSocketImpl");
  jclass impl = env->FindClass("java/net/DatagramSocketImpl");
  jclass packet = env->FindClass("java/net/DatagramPacket");
  jclass netIf = env->FindClass("java/net/NetworkInterface");
  jclass inet = env->FindClass("java/net/InetAddress");
  if (abstractImpl == nullptr || impl == nullptr || packet == nullptr || netIf == nullptr || inet == nullptr) return;
  if ((ids.connectedAddress = env->GetFieldID(abstractImpl, "connectedAddress", "Ljava/net/InetAddress;")) == nullptr ||
      (ids.connectedPort = env->GetFieldID(abstractImpl, "connectedPort", "I")) == nullptr ||
      (ids.connected = env->GetFieldID(abstractImpl, "connected", "Z")) == nullptr ||
      (ids.timeout = env->GetFieldID(abstractImpl, "timeout", "I")) == nullptr ||
      (ids.fd = env->GetFieldID(impl, "fd", "Ljava/io/FileDescriptor;")) == nullptr ||
      (ids.localPort = env->GetFieldID(impl, "localPort", "I")) == nullptr ||
      (ids.buf = env->GetFieldID(packet, "buf", "[B")) == nullptr ||
      (ids.offset = env->GetFieldID(packet, "offset", "I")) == nullptr ||
      (ids.length = env->GetFieldID(packet, "length", "I")) == nullptr ||
      (ids.bufLength = env->GetFieldID(packet, "bufLength", "I")) == nullptr ||
      (ids.port = env->GetFieldID(packet, "port", "I")) == nullptr ||
      (ids.address = env->GetFieldID(packet, "address", "Ljava/net/InetAddress;")) == nullptr ||
      (ids.niIndex = env->GetFieldID(netIf, "index", "I")) == nullptr ||
      (ids.niAddrs = env->GetFieldID(netIf, "addrs", "[Ljava/net/InetAddress;")) == nullptr ||
      (ids.niName = env->GetFieldID(netIf, "name", "Ljava/lang/String;")) == nullptr ||
      (ids.niInit = env->GetMethodID(netIf, "<init>", "()V")) == nullptr ||
      (ids.niByIndex = env->GetStaticMethodID(netIf, "getByIndex0", "(I)Ljava/net/NetworkInterface;")) == nullptr ||
      (ids.niByAddress = env->GetStaticMethodID(netIf, "getByInetAddress0",
                                                "(Ljava/net/InetAddress;)Ljava/net/NetworkInterface;")) == nullptr ||
      (ids.anyLocalAddress = env->GetStaticMethodID(inet, "anyLocalAddress", "()Ljava/net/InetAddress;")) == nullptr)
    return;
  // Made only after all lookups have succeeded. The classes of the pure field IDs need no global
  // reference.
  ids.networkInterface = static_cast<jclass>(env->NewGlobalRef(netIf));
  ids.inetAddress = static_cast<jclass>(env->NewGlobalRef(inet));
  initInetAddressIDs(env);
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_datagramSocketCreate(JNIEnv* env, jobject self) {
  jobject fdObject = env->GetObjectField(self, ids.fd);
  // Checked before the socket is created, as there would be no object to store the descriptor in.
  if (fdObject == nullptr) {
    throwNew(env, "java/net/SocketException", "Create datagram: socket closed");
    return;
  }
  errno = 0;
  const int fd = KelvraBaseNetwork_createDatagramSocket(ipv6_available());
  // A socket has to be registered before use: receive and close find its SocketResource record
  // through the descriptor.
  if (fd < 0 || !NET_RegisterSocket(env, fd, __LINE__)) {
    throwWithDefault(env, "java/net/SocketException", "Create datagram: socket creation failed");
    return;
  }
  const int off = 0;
  const int on = 1;
  // With V6ONLY off, the IPv6 socket also carries IPv4 traffic through mapped addresses. Much of
  // the code below relies on this when it sets an option for both protocols.
  if (ipv6_available() && !setOption(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off)) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    NET_UnregisterSocket(env, fd);
    return;
  }
  // Java allows broadcast by default, whereas the kernel refuses it until this option is set.
  if (!setOption(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on)) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    NET_UnregisterSocket(env, fd);
    return;
  }
  // Only the groups this socket joined reach it (IP_MULTICAST_ALL off).
  if (!setOption(fd, ipv6_available() ? IPPROTO_IPV6 : IPPROTO_IP, 49, &off, sizeof off) && errno != ENOPROTOOPT) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    NET_UnregisterSocket(env, fd);
    return;
  }
  // Starts IPv6 multicast with a hop limit of 1, so that it stays on the local link as IPv4
  // multicast does by default. The result is not checked, so a failure does not stop the creation.
  if (ipv6_available()) setOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &on, sizeof on);
  // Stored last, so the Java object only ever sees a fully configured socket. The option failures
  // above unregister the socket and leave the object as it was.
  NET_SetFd(env, fdObject, fd);
}

// Wakes threads that wait on the socket but keeps the descriptor registered and the Java object
// unchanged; datagramSocketClose does the release. On a socket that is already closed it does
// nothing.
JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_datagramSocketPreClose(JNIEnv* env, jobject self) {
  const jint fd = implFd(env, self);
  SocketResource* record = fd >= 0 ? NET_SocketRecord(fd) : nullptr;
  if (record != nullptr) kelvraResourcesSocket_interrupt(fd, record);
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_datagramSocketClose(JNIEnv* env, jobject self) {
  jobject fdObject = env->GetObjectField(self, ids.fd);
  const jint fd = NET_GetFd(env, fdObject);
  if (fd < 0) return;
  // The Java object loses the descriptor before the socket is released. Calls that start from now
  // on report a closed socket and cannot use a number that the system may give to another file.
  NET_SetFd(env, fdObject, -1);
  for (;;) {
    SocketResource* record = NET_SocketRecord(fd);
    // No record means the socket has already been unregistered, so there is nothing left to do and
    // a second close is harmless.
    if (record == nullptr) return;
    // Repeated in each round, so that waiting threads are woken before every attempt to
    // unregister. Only EINTR leads to another round; any other error ends in java.lang.Error.
    kelvraResourcesSocket_interrupt(fd, record);
    if (NET_UnregisterSocket(env, fd)) return;
    if (NET_ErrorCode() != EINTR) break;
  }
  throwWithDefault(env, "java/lang/Error", "closing datagram socket failed");
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_bind0(JNIEnv* env, jobject self, jint port, jobject address) {
  if (address == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "Address to bind to is null.");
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
  // With port 0 the system picks a free port, so the real one is read back from the socket.
  NetAddress bound;
  if (!KelvraBaseNetwork_getSockName(fd, &bound)) {
    NET_ThrowWithErrorText(env, "java/io/IOException");
    return;
  }
  // The record keeps the port in network order. Port 5353 is stored as the bytes 14 e9, which a
  // little-endian machine reads as 59668; ntohs makes 5353 of it again.
  env->SetIntField(self, ids.localPort, ntohs(bound.port));
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_connect0(JNIEnv* env, jobject self, jobject address, jint port) {
  if (address == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "Address to connect to is null.");
    return;
  }
  NetAddress target;
  // Port -1 is turned into 0 before the conversion. The address is converted before the descriptor
  // is checked, so a bad address is reported first even on a closed socket.
  if (!NET_InetAddressToNetAddress(env, address, port == -1 ? 0 : port, &target, true)) return;
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  errno = 0;
  // For a datagram socket, connecting only fixes the peer and sends nothing. The connected fields
  // of the Java object are not written here.
  if (!KelvraBaseNetwork_connect(fd, &target)) NET_ThrowWithErrorText(env, "java/net/ConnectException");
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_disconnect0(JNIEnv* env, jobject self, jint) {
  const jint fd = implFd(env, self);
  if (fd < 0) return;
  errno = 0;
  // Hands over the local port that bind0 recorded, for the socket to be bound to again. A closed
  // socket has returned silently above.
  if (!KelvraBaseNetwork_rebindToPort(fd, env->GetIntField(self, ids.localPort)))
    throwWithDefault(env, "java/lang/Error", "error disconnecting udp socket");
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_send0(JNIEnv* env, jobject self, jobject packet,
                                                                   jint trafficClass) {
  jbyteArray array = static_cast<jbyteArray>(env->GetObjectField(packet, ids.buf));
  jobject address = env->GetObjectField(packet, ids.address);
  if (array == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "buffer is null");
    return;
  }
  if (address == nullptr) {
    throwNew(env, "java/lang/NullPointerException", "address is null");
    return;
  }
  const jint port = env->GetIntField(packet, ids.port);
  NetAddress target;
  if (!NET_InetAddressToNetAddress(env, address, port, &target, true)) return;
  // A non-null connectedAddress means the packet must be addressed to that peer; a different
  // target is refused before any data is copied.
  jobject connectedAddress = env->GetObjectField(self, ids.connectedAddress);
  if (connectedAddress != nullptr) {
    // The whole address (both families, all 16 bytes) and the port must be the connected peer's.
    NetAddress peer;
    if (!NET_InetAddressToNetAddress(env, connectedAddress, env->GetIntField(self, ids.connectedPort), &peer, true))
      return;
    if (peer.port != target.port || !NET_NetAddressEquals(&peer, &target)) {
      throwNew(env, "java/lang/IllegalArgumentException", "connected address and packet address differ");
      return;
    }
  }
  const jint fd = openFd(env, self);
  if (fd < 0) return;
  jint offset = env->GetIntField(packet, ids.offset);
  jint length = env->GetIntField(packet, ids.length);
  // A longer packet is clipped to 65536, which is still more than a UDP datagram can carry (65507
  // bytes over IPv4). The kernel therefore refuses the send, and no shortened datagram goes out.
  if (length > kMaxDatagram) length = kMaxDatagram;
  // At least one byte is allocated, since malloc(0) may return null, which would look like a lack
  // of memory for an empty datagram.
  jbyte* buffer = static_cast<jbyte*>(malloc(size_t(length > 0 ? length : 1)));
  if (buffer == nullptr) {
    throwNew(env, "java/lang/OutOfMemoryError", "send buffer");
    return;
  }
  env->GetByteArrayRegion(array, offset, length, buffer);
  // GetByteArrayRegion throws when offset and length do not fit the array, a negative length
  // included. The buffer has to be freed before leaving.
  if (env->ExceptionCheck()) {
    free(buffer);
    return;
  }
  if (trafficClass != 0 && ipv6_available()) NET_SetTrafficClass(&target, trafficClass);
  // Both the base layer's last error and errno are cleared, so that an exception below describes
  // this send and not an earlier call.
  kelvraOS_setLastError(0, "");
  errno = 0;
  const bool connected = env->GetBooleanField(self, ids.connected) != JNI_FALSE;
  // On a connected socket no target is passed and the kernel uses the peer it was connected to.
  const int64_t n = KelvraBaseNetwork_sendTo(fd, buffer, length, connected ? nullptr : &target);
  free(buffer);
  if (n >= 0) return;
  // The kernel reports here that an earlier datagram to the peer was answered with ICMP port
  // unreachable, so the error need not concern the data just passed.
  if (NET_ErrorCode() == ECONNREFUSED) NET_ThrowWithErrorText(env, "java/net/PortUnreachableException");
  else NET_ThrowWithErrorText(env, "java/io/IOException");
}

// The sender's port is dropped here, since receivePacket has also stored it in the packet; errors
// reach Java as the pending exception.
JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_receive0(JNIEnv* env, jobject self, jobject packet) {
  receivePacket(env, self, packet, false);
}

// Fills the packet like a receive but leaves the datagram queued, so the next receive0 gets it
// again.
JNIEXPORT jint JNICALL Java_java_net_PlainDatagramSocketImpl_peekData0(JNIEnv* env, jobject self, jobject packet) {
  return receivePacket(env, self, packet, true);
}

JNIEXPORT jint JNICALL Java_java_net_PlainDatagramSocketImpl_peek0(JNIEnv* env, jobject, jobject) {
  throwNew(env, "java/lang/UnsupportedOperationException", "Not yet implemented.");
  return 0;
}

// Asks the kernel with FIONREAD. A closed socket gives -1 with an exception pending, a failed
// ioctl gives -1 without one.
JNIEXPORT jint JNICALL Java_java_net_PlainDatagramSocketImpl_dataAvailable1(JNIEnv* env, jobject self) {
  const jint fd = openFd(env, self);
  if (fd < 0) return -1;
  int count = 0;
  return ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_setTimeToLive(JNIEnv* env, jobject self, jint ttl) {
  if (env->GetObjectField(self, ids.fd) == nullptr) {
    throwNew(env, "java/net/SocketException", "Socket closed");
    return;
  }
  const jint fd = implFd(env, self);
  // The IPv4 option is passed as a single byte and the IPv6 one as an int, hence the two
  // variables. A dual-stack socket needs both, because each protocol has its own limit.
  const unsigned char byte = static_cast<unsigned char>(ttl);
  if (!setOption(fd, IPPROTO_IP, IP_MULTICAST_TTL, &byte, sizeof byte)) NET_ThrowWithErrorText(env, "java/io/IOException");
  if (ipv6_available() && !setOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &ttl, sizeof ttl))
    throwWithDefault(env, "java/net/SocketException", "Error setting socket option");
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_setTTL(JNIEnv* env, jobject self, jbyte ttl) {
  // Java's byte is signed: the mask turns -1 into 255 and -56 into 200 and leaves 0 to 127
  // unchanged.
  Java_java_net_PlainDatagramSocketImpl_setTimeToLive(env, self, ttl & 0xff);
}

JNIEXPORT jint JNICALL Java_java_net_PlainDatagramSocketImpl_getTimeToLive(JNIEnv* env, jobject self) {
  if (env->GetObjectField(self, ids.fd) == nullptr) {
    throwNew(env, "java/net/SocketException", "Socket closed");
    return -1;
  }
  const jint fd = implFd(env, self);
  int value = 0;
  // A dual-stack socket answers with the IPv6 value, which setTimeToLive keeps equal to the IPv4
  // one.
  const bool ok = ipv6_available() ? getIntOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &value)
                                   : getByteOption(fd, IPPROTO_IP, IP_MULTICAST_TTL, &value);
  if (ok) return value;
  throwWithDefault(env, "java/net/SocketException", "Error getting socket option");
  return -1;
}

JNIEXPORT jbyte JNICALL Java_java_net_PlainDatagramSocketImpl_getTTL(JNIEnv* env, jobject self) {
  // The reverse of the mask in setTTL: 200 becomes -56. A failure returns -1 as well, which is
  // also the byte form of 255, so only the pending exception marks it.
  return static_cast<jbyte>(Java_java_net_PlainDatagramSocketImpl_getTimeToLive(env, self));
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_join(JNIEnv* env, jobject self, jobject group, jobject netIf) {
  changeMembership(env, self, group, netIf, true);
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_leave(JNIEnv* env, jobject self, jobject group, jobject netIf) {
  changeMembership(env, self, group, netIf, false);
}

JNIEXPORT void JNICALL Java_java_net_PlainDatagramSocketImpl_socketSetOption0(JNIEnv* env, jobject self, jint option,
                                                                              jobject value) {
  const jint fd = openFd(env, self);
  // A null value returns without an exception and without changing anything.
  if (fd < 0 || value == nullptr) return;
  jclass cls = env->GetObjectClass(value);
  // The two lambdas unwrap an Integer or a Boolean by looking up the method in the value's own
  // class. For a value of the wrong type, NoSuchMethodError is replaced by an IOException. False
  // means that an exception is pending and the option must not be set.
  auto intValue = [&](jint* out) {
    jmethodID id = env->GetMethodID(cls, "intValue", "()I");
    if (id == nullptr) {
      env->ExceptionClear();
      throwNew(env, "java/io/IOException", "Internal error: _javanet_set_option()");
      return false;
    }
    *out = env->CallIntMethod(value, id);
    return !env->ExceptionCheck();
  };
  auto booleanValue = [&](jint* out) {
    jmethodID id = env->GetMethodID(cls, "booleanValue", "()Z");
    if (id == nullptr) {
      env->ExceptionClear();
      throwNew(env, "java/io/IOException", "Internal error: _javanet_set_option()");
      return false;
    }
    *out = env->CallBooleanMethod(value, id) ? 1 : 0;
    return !env->ExceptionCheck();
  };
  jint v = 0;
  switch (option) {
    case OPT_IP_TOS: {
      if (!intValue(&v)) return;
      // A dual-stack socket sends IPv4 datagrams with IP_TOS and IPv6 ones with IPV6_TCLASS: set both.
      if (ipv6_available() && !setOption(fd, IPPROTO_IPV6, IPV6_TCLASS, &v, sizeof v)) {
        NET_ThrowWithErrorText(env, "java/net/SocketException");
        return;
      }
      // Clears the lowest bit for IPv4, so 0x1f is set as 0x1e. IPV6_TCLASS above was given the
      // value unchanged.
      const int tos = v & 0xfe;
      if (!setOption(fd, IPPROTO_IP, IP_TOS, &tos, sizeof tos)) NET_ThrowWithErrorText(env, "java/net/SocketException");
      return;
    }
    case OPT_SO_SNDBUF:
    case OPT_SO_RCVBUF:
      if (intValue(&v) && !setOption(fd, SOL_SOCKET, option == OPT_SO_SNDBUF ? SO_SNDBUF : SO_RCVBUF, &v, sizeof v))
        NET_ThrowWithErrorText(env, "java/net/SocketException");
      return;
    case OPT_SO_REUSEADDR:
    case OPT_SO_BROADCAST:
      if (booleanValue(&v) && !setOption(fd, SOL_SOCKET, option == OPT_SO_REUSEADDR ? SO_REUSEADDR : SO_BROADCAST, &v, sizeof v))
        NET_ThrowWithErrorText(env, "java/net/SocketException");
      return;
    case OPT_IP_MULTICAST_IF: {
      NetAddress record;
      if (!NET_InetAddressToNetAddress(env, value, 0, &record, false)) return;
      // The IPv4 setting takes an address and the IPv6 setting an index. An IPv4 address therefore
      // sets the first directly and needs a lookup of its interface for the second.
      if (record.family == AF_INET) setInterfaceAddress(env, fd, ipv4Of(&record));
      // A pending exception from the IPv4 call has to stop the function before the next JNI call.
      // Without IPv6 the work ends here.
      if (env->ExceptionCheck() || !ipv6_available()) return;
      jobject netIf = env->CallStaticObjectMethod(ids.networkInterface, ids.niByAddress, value);
      if (env->ExceptionCheck()) return;
      if (netIf == nullptr) {
        throwNew(env, "java/net/SocketException", "bad argument for IP_MULTICAST_IF: address not bound to any interface");
        return;
      }
      setInterfaceIndex(env, fd, env->GetIntField(netIf, ids.niIndex));
      return;
    }
    case OPT_IP_MULTICAST_IF2: {
      jobjectArray addrs = static_cast<jobjectArray>(env->GetObjectField(value, ids.niAddrs));
      if (addrs == nullptr || env->GetArrayLength(addrs) == 0) {
        throwNew(env, "java/net/SocketException", "bad argument for IP_MULTICAST_IF2: No IP addresses bound to interface");
        return;
      }
      NetAddress first;
      const bool hasIPv4 = firstAddressOf(env, value, true, &first);
      // False from firstAddressOf may also mean a failed conversion, so the exception is checked
      // before "no IPv4 address" is accepted as a normal case.
      if (env->ExceptionCheck()) return;
      // An interface without an IPv4 address passes 0, INADDR_ANY, which gives the choice of the
      // IPv4 interface back to the system.
      setInterfaceAddress(env, fd, hasIPv4 ? ipv4Of(&first) : 0);
      if (!env->ExceptionCheck() && ipv6_available()) setInterfaceIndex(env, fd, env->GetIntField(value, ids.niIndex));
      return;
    }
    case OPT_IP_MULTICAST_LOOP: {
      if (!booleanValue(&v)) return;
      // Java's option means "loopback disabled" and the kernel's means "loopback enabled", so the
      // value is inverted: true becomes 0. IPv4 takes it as a byte and IPv6 as an int.
      const unsigned char loop = v ? 0 : 1;
      const int loop6 = loop;
      if (!setOption(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop) ||
          (ipv6_available() && !setOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, &loop6, sizeof loop6)))
        throwNew(env, "java/net/SocketException", "Error setting socket option");
      return;
    }
    // Options that can only be read, such as OPT_SO_BINDADDR, end up here too.
    default:
      throwNew(env, "java/net/SocketException", "Unrecognized option");
  }
}

// Returns the value boxed as Integer or Boolean, or as an address or interface object. A case
// whose query fails leaves the switch with break and meets the shared throw at the end.
JNIEXPORT jobject JNICALL Java_java_net_PlainDatagramSocketImpl_socketGetOption(JNIEnv* env, jobject self, jint option) {
  const jint fd = openFd(env, self);
  if (fd < 0) return nullptr;
  jclass integerClass = env->FindClass("java/lang/Integer");
  jclass booleanClass = env->FindClass("java/lang/Boolean");
  if (integerClass == nullptr || booleanClass == nullptr) return nullptr;
  jmethodID newInteger = env->GetMethodID(integerClass, "<init>", "(I)V");
  jmethodID newBoolean = env->GetMethodID(booleanClass, "<init>", "(Z)V");
  if (newInteger == nullptr || newBoolean == nullptr) return nullptr;
  int value = 0;
  switch (option) {
    case OPT_IP_TOS:
      // A dual-stack socket reads the class back from IPV6_TCLASS, where it was set too.
      if (!(ipv6_available() ? getIntOption(fd, IPPROTO_IPV6, IPV6_TCLASS, &value)
                             : getIntOption(fd, IPPROTO_IP, IP_TOS, &value)))
        break;
      return env->NewObject(integerClass, newInteger, value);
    case OPT_SO_REUSEADDR:
    case OPT_SO_BROADCAST:
      if (!getIntOption(fd, SOL_SOCKET, option == OPT_SO_REUSEADDR ? SO_REUSEADDR : SO_BROADCAST, &value)) break;
      return env->NewObject(booleanClass, newBoolean, value != 0 ? JNI_TRUE : JNI_FALSE);
    case OPT_SO_BINDADDR: {
      NetAddress local;
      errno = 0;
      if (!KelvraBaseNetwork_getLocalAddress(fd, &local)) break;
      // The conversion needs somewhere to put the port, but only the address is returned.
      jint port;
      return NET_NetAddressToInetAddressPort(env, &local, &port);
    }
    case OPT_IP_MULTICAST_IF:
    case OPT_IP_MULTICAST_IF2:
      // Returned directly and not through the shared throw, because getMulticastInterface raises
      // its own exceptions.
      return getMulticastInterface(env, fd, option);
    case OPT_IP_MULTICAST_LOOP:
      if (!(ipv6_available() ? getIntOption(fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, &value)
                             : getByteOption(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &value)))
        break;
      // Inverted back, as in socketSetOption0: a kernel value of 0 means loopback is disabled and
      // is reported as true.
      return env->NewObject(booleanClass, newBoolean, value == 0 ? JNI_TRUE : JNI_FALSE);
    case OPT_SO_SNDBUF:
    case OPT_SO_RCVBUF:
      // The kernel reports twice the size it was given (its bookkeeping share); the size set is half.
      if (!getIntOption(fd, SOL_SOCKET, option == OPT_SO_SNDBUF ? SO_SNDBUF : SO_RCVBUF, &value)) break;
      // For example, a size set to 65536 is reported as 131072 and returned as 65536.
      return env->NewObject(integerClass, newInteger, value / 2);
    default:
      throwNew(env, "java/net/SocketException", "No such option");
      return nullptr;
  }
  // Reached only through a break after a failed query; the unknown option has already returned
  // with its own message.
  NET_ThrowWithErrorText(env, "java/net/SocketException");
  return nullptr;
}

// Empty because the DatagramPacket field IDs are looked up in PlainDatagramSocketImpl_init,
// together with those of the socket classes.
JNIEXPORT void JNICALL Java_java_net_DatagramPacket_init(JNIEnv*, jclass) {}

}  // extern "C"
