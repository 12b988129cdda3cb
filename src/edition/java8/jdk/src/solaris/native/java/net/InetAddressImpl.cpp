// Natives of the host-name services (java.net.Inet4AddressImpl, Inet6AddressImpl) and of the
// choice between them (InetAddressImplFactory): the local host name, forward and reverse lookups
// and the reachability test by a TCP connect to the echo port.
#include <arpa/inet.h>
#include <fcntl.h>
#include <jni.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kelvra_network.h"
#include "kelvra_os.h"
#include "net_util.h"

namespace {

// Serves two Java classes, one IPv4 only and one for both families, through shared helpers whose
// flag or scope arguments carry the difference. Lookups turn host names into InetAddress arrays
// and raw address bytes back into names, passing through NetAddress records in which an IPv4
// address occupies the last four of sixteen bytes. The reachability test builds such records for
// the target and an optional local address, then hands them to a socket probe with a time limit.
// Failures mostly surface as a pending Java exception beside a null or false result, so a false
// reachability answer can come with or without one.
constexpr int kMaxAddresses = 8;

jstring localHostName(JNIEnv* env) {
  char name[256];
  if (!KelvraBaseNetwork_getHostName(name, sizeof name)) strcpy(name, "localhost");
  // A name that fills the whole buffer would otherwise have no terminator for NewStringUTF to stop
  // at.
  name[sizeof name - 1] = '\0';
  return env->NewStringUTF(name);
}

// The addresses of a host; with ipv6Order the IPv4 ones come first (IPv6 first when preferred).
jobjectArray lookupAll(JNIEnv* env, jstring host, bool ipv6Order) {
  if (host == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "host is null.");
    return nullptr;
  }
  if (!initInetAddressIDs(env)) return nullptr;
  const char* name = env->GetStringUTFChars(host, nullptr);
  if (name == nullptr) return nullptr;
  // At most 8 records are requested, so the quadratic duplicate search below stays cheap and kept
  // can never overflow.
  NetAddress found[kMaxAddresses];
  int32_t count = 0;
  errno = 0;
  const int32_t ok = KelvraBaseNetwork_lookupHost(name, found, kMaxAddresses, &count);
  // Released before the result is examined, so the failure and success paths both give the
  // characters back.
  env->ReleaseStringUTFChars(host, name);
  // A lookup that succeeds with no records is treated like a failed one, so callers never get an
  // empty array.
  if (!ok || count == 0) {
    env->ThrowNew(env->FindClass("java/net/UnknownHostException"), "Error while looking up hostname");
    return nullptr;
  }
  // Equal records: the last one stays, the kept ones keep their order.
  NetAddress kept[kMaxAddresses];
  int keptCount = 0;
  for (int i = 0; i < count; i++) {
    bool later = false;
    // Only records after i are compared, so the found list A, B, A drops index 0 and keeps B, A.
    for (int j = i + 1; j < count && !later; j++) later = NET_NetAddressEquals(&found[i], &found[j]);
    if (!later) kept[keptCount++] = found[i];
  }
  bool preferIPv6 = false;
  if (ipv6Order) {
    jclass ia = env->FindClass("java/net/InetAddress");
    jfieldID prefer = ia != nullptr ? env->GetStaticFieldID(ia, "preferIPv6Address", "Z") : nullptr;
    // The failed class or field lookup has already left its own exception pending.
    if (prefer == nullptr) return nullptr;
    preferIPv6 = env->GetStaticBooleanField(ia, prefer) != JNI_FALSE;
  }
  jobjectArray result = env->NewObjectArray(keptCount, env->FindClass("java/net/InetAddress"), nullptr);
  if (result == nullptr) return nullptr;
  int slot = 0;
  for (int pass = 0; pass < (ipv6Order ? 2 : 1); pass++) {
    // Without ipv6Order, -1 turns the family filter off and one pass copies the records in order.
    // Otherwise pass 0 with preferIPv6 false gives true != false, so AF_INET, and pass 1 gives
    // AF_INET6; with preferIPv6 true the two swap.
    const int wanted = !ipv6Order ? -1 : ((pass == 0) != preferIPv6 ? AF_INET : AF_INET6);
    for (int i = 0; i < keptCount; i++) {
      if (wanted != -1 && kept[i].family != wanted) continue;
      jobject address = NET_NetAddressToNamedInetAddress(env, &kept[i], host);
      if (address == nullptr) return nullptr;
      env->SetObjectArrayElement(result, slot++, address);
      // Dropping each local reference once the array holds the object keeps the count of live
      // references constant through the loop.
      env->DeleteLocalRef(address);
    }
  }
  return result;
}

jstring hostByAddress(JNIEnv* env, jbyteArray bytes, bool anyFamily) {
  NetAddress address;
  memset(&address, 0, sizeof address);
  const jsize length = env->GetArrayLength(bytes);
  if (length == 4) {
    address.family = AF_INET;
    // Forms the IPv4-mapped layout: ten zero bytes, two of 0xff, then the address, so bytes 1, 2,
    // 3, 4 land at indexes 12 to 15.
    address.address[10] = 0xff;
    address.address[11] = 0xff;
    env->GetByteArrayRegion(bytes, 0, 4, reinterpret_cast<jbyte*>(address.address + 12));
  } else if (length == 16) {
    address.family = AF_INET6;
    env->GetByteArrayRegion(bytes, 0, 16, reinterpret_cast<jbyte*>(address.address));
  }
  char name[256];
  const int32_t ok = length == 4 || length == 16
                         ? (anyFamily ? KelvraBaseNetwork_getHostByAddressAnyFamily(&address, name, sizeof name)
                                      : KelvraBaseNetwork_getHostByAddress(&address, name, 128))
                         : 0;
  // An array of any length but 4 or 16 also arrives here, with no lookup made, and is reported as
  // an unknown host.
  if (!ok) {
    env->ThrowNew(env->FindClass("java/net/UnknownHostException"), anyFamily ? nullptr : "Host not found");
    return nullptr;
  }
  name[sizeof name - 1] = '\0';
  return env->NewStringUTF(name);
}

// The TCP probe: a connect to port 7 that is accepted or refused means the host answers.
jboolean tcpProbe(JNIEnv* env, const NetAddress* target, const NetAddress* local, jint timeout, jint ttl) {
  const bool v6 = target->family == AF_INET6;
  const int fd = v6 ? KelvraBaseNetwork_createStreamSocket(1) : socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return JNI_FALSE;
  }
  // A ttl of zero or less leaves the system's default hop limit in place.
  if (ttl > 0) {
    if (v6)
      setsockopt(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
    else
      setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
  }
  if (local != nullptr && !KelvraBaseNetwork_bind(fd, local)) {
    close(fd);
    env->ThrowNew(env->FindClass("java/net/SocketException"), "Can't bind socket");
    return JNI_FALSE;
  }
  // Non-blocking mode makes connect return without waiting, so the poll below can enforce the
  // timeout. The existing flags are read first so that they survive.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  // The target is const, so the port is set on a copy.
  NetAddress echo = *target;
  echo.port = htons(7);
  errno = 0;
  jboolean reachable = JNI_FALSE;
  if (KelvraBaseNetwork_connect(fd, &echo)) {
    reachable = JNI_TRUE;
  } else if (NET_ErrorCode() == ECONNREFUSED) {
    reachable = JNI_TRUE;
  } else if (NET_ErrorCode() == EINPROGRESS) {
    int16_t ready = 0;
    // A timeout leaves reachable false and throws nothing.
    if (KelvraBaseNetwork_poll(fd, POLLOUT, timeout, nullptr, &ready, nullptr) && ready != 0) {
      int pending = 0;
      socklen_t size = sizeof pending;
      // Writability only says that the connect has finished; SO_ERROR tells how. Zero means
      // connected, and ECONNREFUSED still proves that the host replied.
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size);
      reachable = pending == 0 || pending == ECONNREFUSED ? JNI_TRUE : JNI_FALSE;
    }
  } else {
    const int code = NET_ErrorCode();
    // These codes mean that no route or usable address exists, which is an ordinary negative
    // answer; other errors become a ConnectException.
    if (code != EINVAL && code != EAFNOSUPPORT && code != EADDRNOTAVAIL && code != ENETUNREACH &&
        code != EHOSTUNREACH)
      env->ThrowNew(env->FindClass("java/net/ConnectException"), NET_ErrorText());
  }
  close(fd);
  return reachable;
}

// Any length other than 4 is read as 16 bytes, so the length must be settled beforehand. The scope
// applies to the 16-byte form only, and a negative one becomes 0 instead of wrapping to a huge
// unsigned value.
void fillRecord(JNIEnv* env, jbyteArray bytes, int scope, NetAddress* out) {
  memset(out, 0, sizeof *out);
  if (env->GetArrayLength(bytes) == 4) {
    out->family = AF_INET;
    out->address[10] = 0xff;
    out->address[11] = 0xff;
    env->GetByteArrayRegion(bytes, 0, 4, reinterpret_cast<jbyte*>(out->address + 12));
  } else {
    out->family = AF_INET6;
    env->GetByteArrayRegion(bytes, 0, 16, reinterpret_cast<jbyte*>(out->address));
    out->scopeId = static_cast<uint32_t>(scope > 0 ? scope : 0);
  }
}

jboolean reachable(JNIEnv* env, jbyteArray addr, jint scope, jint timeout, jbyteArray ifaddr, jint ttl, jint ifScope) {
  const jsize length = env->GetArrayLength(addr);
  if (length != 4 && length != 16) return JNI_FALSE;
  // An IPv6 target is unreachable without a socket being tried when IPv6 is unavailable.
  if (length == 16 && !ipv6_available()) return JNI_FALSE;
  NetAddress target;
  NetAddress local;
  fillRecord(env, addr, scope, &target);
  if (ifaddr != nullptr) fillRecord(env, ifaddr, ifScope, &local);
  // local is filled only when ifaddr is given, so its pointer must not be passed otherwise.
  return tcpProbe(env, &target, ifaddr != nullptr ? &local : nullptr, timeout, ttl);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_java_net_InetAddressImplFactory_isIPv6Supported(JNIEnv*, jclass,
                                                                                 jboolean preferIPv4Stack) {
  // IPv6 is enabled only if the system supports it and the caller does not prefer the IPv4 stack.
  KelvraBaseNetwork_setIPv6Enabled(KelvraBaseNetwork_isIPv6Supported() && !preferIPv4Stack ? 1 : 0);
  return ipv6_available() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_java_net_Inet4AddressImpl_getLocalHostName(JNIEnv* env, jobject) {
  return localHostName(env);
}

JNIEXPORT jstring JNICALL Java_java_net_Inet6AddressImpl_getLocalHostName(JNIEnv* env, jobject) {
  return localHostName(env);
}

JNIEXPORT jobjectArray JNICALL Java_java_net_Inet4AddressImpl_lookupAllHostAddr(JNIEnv* env, jobject, jstring host) {
  return lookupAll(env, host, false);
}

JNIEXPORT jobjectArray JNICALL Java_java_net_Inet6AddressImpl_lookupAllHostAddr(JNIEnv* env, jobject, jstring host) {
  return lookupAll(env, host, true);
}

JNIEXPORT jstring JNICALL Java_java_net_Inet4AddressImpl_getHostByAddr(JNIEnv* env, jobject, jbyteArray addr) {
  return hostByAddress(env, addr, false);
}

JNIEXPORT jstring JNICALL Java_java_net_Inet6AddressImpl_getHostByAddr(JNIEnv* env, jobject, jbyteArray addr) {
  return hostByAddress(env, addr, true);
}

JNIEXPORT jboolean JNICALL Java_java_net_Inet4AddressImpl_isReachable0(JNIEnv* env, jobject, jbyteArray addr,
                                                                       jint timeout, jbyteArray ifaddr, jint ttl) {
  // Both scopes are 0 because IPv4 records carry none.
  return reachable(env, addr, 0, timeout, ifaddr, ttl, 0);
}

JNIEXPORT jboolean JNICALL Java_java_net_Inet6AddressImpl_isReachable0(JNIEnv* env, jobject, jbyteArray addr,
                                                                       jint scope, jint timeout, jbyteArray ifaddr,
                                                                       jint ttl, jint ifScope) {
  return reachable(env, addr, scope, timeout, ifaddr, ttl, ifScope);
}

}  // extern "C"
