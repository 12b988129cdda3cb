// The network natives' shared layer: the IPv6 switch, the address conversions and the socket
// registry helpers.
#include "net_util.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

#include "kelvra_jni.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"

namespace {

// The IDs of the address classes, looked up once; a group is used only when it is complete.
struct AddressIds {
  // The class members hold global references and outlive the native call that filled them. Field
  // and method IDs are plain handles and need no reference of their own.
  jclass inetAddress = nullptr;
  jfieldID holder = nullptr;
  jfieldID hostName = nullptr;
  jfieldID originalHostName = nullptr;
  jfieldID family = nullptr;
  jfieldID address = nullptr;
  jclass inet4Address = nullptr;
  jmethodID inet4Init = nullptr;
  jclass inet6Address = nullptr;
  jmethodID inet6Init = nullptr;
  jfieldID holder6 = nullptr;
  jfieldID ipaddress = nullptr;
  jfieldID scopeId = nullptr;
  jfieldID scopeIdSet = nullptr;
  bool complete = false;
};
// Filled by initInetAddressIDs, which every conversion below runs before it reads an ID from here.
AddressIds ids;

jfieldID fileDescriptorFd = nullptr;

// FindClass gives a local reference that dies when the native method returns, so a class kept in a
// static needs the global one. On a failed lookup the exception of FindClass stays pending.
jclass globalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (local == nullptr) return nullptr;
  return static_cast<jclass>(env->NewGlobalRef(local));
}

}  // namespace

int ipv6_available() { return KelvraBaseNetwork_isIPv6Enabled(); }

bool initInetAddressIDs(JNIEnv* env) {
  if (ids.complete) return true;
  // The lookups go into a local copy, so a failure halfway leaves ids untouched and the next call
  // starts again from the beginning.
  AddressIds found;
  if ((found.inetAddress = globalClass(env, "java/net/InetAddress")) == nullptr) return false;
  // A local reference is enough for the holder class: it serves only the field lookups and is not
  // stored.
  jclass holderClass = env->FindClass("java/net/InetAddress$InetAddressHolder");
  if (holderClass == nullptr) return false;
  if ((found.holder = env->GetFieldID(found.inetAddress, "holder", "Ljava/net/InetAddress$InetAddressHolder;")) == nullptr ||
      (found.hostName = env->GetFieldID(holderClass, "hostName", "Ljava/lang/String;")) == nullptr ||
      (found.originalHostName = env->GetFieldID(holderClass, "originalHostName", "Ljava/lang/String;")) == nullptr ||
      (found.family = env->GetFieldID(holderClass, "family", "I")) == nullptr ||
      (found.address = env->GetFieldID(holderClass, "address", "I")) == nullptr)
    return false;
  if ((found.inet4Address = globalClass(env, "java/net/Inet4Address")) == nullptr ||
      (found.inet4Init = env->GetMethodID(found.inet4Address, "<init>", "()V")) == nullptr)
    return false;
  if ((found.inet6Address = globalClass(env, "java/net/Inet6Address")) == nullptr) return false;
  jclass holder6Class = env->FindClass("java/net/Inet6Address$Inet6AddressHolder");
  if (holder6Class == nullptr) return false;
  if ((found.inet6Init = env->GetMethodID(found.inet6Address, "<init>", "()V")) == nullptr ||
      (found.holder6 = env->GetFieldID(found.inet6Address, "holder6", "Ljava/net/Inet6Address$Inet6AddressHolder;")) == nullptr ||
      (found.ipaddress = env->GetFieldID(holder6Class, "ipaddress", "[B")) == nullptr ||
      (found.scopeId = env->GetFieldID(holder6Class, "scope_id", "I")) == nullptr ||
      (found.scopeIdSet = env->GetFieldID(holder6Class, "scope_id_set", "Z")) == nullptr)
    return false;
  found.complete = true;
  ids = found;
  return true;
}

// The mapped form is ten zero bytes, then ff ff, then the four IPv4 bytes; 0x7f000001 ends in ff
// ff 7f 00 00 01. The caller must pass 16 readable bytes.
bool NET_IsIPv4Mapped(const uint8_t* a) {
  for (int i = 0; i < 10; i++)
    if (a[i] != 0) return false;
  return a[10] == 0xff && a[11] == 0xff;
}

// The caller must pass a non-null ia. After a failure out may be partly filled, so its content
// counts only when the result is true.
bool NET_InetAddressToNetAddress(JNIEnv* env, jobject ia, jint port, NetAddress* out, bool v4MappedAddress) {
  if (!initInetAddressIDs(env)) return false;
  jobject holder = env->GetObjectField(ia, ids.holder);
  if (holder == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "holder is null.");
    return false;
  }
  const jint family = env->GetIntField(holder, ids.family);
  // Later steps rely on these zeros: the wildcard, the first ten bytes of a mapped address, and a
  // scope of 0 until one is found.
  memset(out, 0, sizeof *out);
  // The port is cut to 16 bits and stored in network order, so 65536 would become 0.
  out->port = htons(static_cast<uint16_t>(port));
  const bool isIPv4 = family == 1;
  if (ipv6_available() && !(isIPv4 && !v4MappedAddress)) {
    out->family = AF_INET6;
    if (isIPv4) {
      const uint32_t address = static_cast<uint32_t>(env->GetIntField(holder, ids.address));
      // Zero is the IPv4 wildcard. Leaving all 16 bytes zero makes it the IPv6 wildcard, whereas
      // adding the ff ff marker would give a mapped address that stands for IPv4 only.
      if (address != 0) {
        out->address[10] = 0xff;
        out->address[11] = 0xff;
        const uint32_t network = htonl(address);
        memcpy(out->address + 12, &network, 4);
      }
    } else {
      jobject holder6 = env->GetObjectField(ia, ids.holder6);
      if (holder6 == nullptr) {
        env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "holder6 is null.");
        return false;
      }
      out->scopeId = static_cast<uint32_t>(env->GetIntField(holder6, ids.scopeId));
      jbyteArray bytes = static_cast<jbyteArray>(env->GetObjectField(holder6, ids.ipaddress));
      if (bytes == nullptr) {
        env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "address6Array is null.");
        return false;
      }
      // An array shorter than 16 bytes raises an exception here, which the check below turns into
      // a false result.
      env->GetByteArrayRegion(bytes, 0, 16, reinterpret_cast<jbyte*>(out->address));
      if (env->ExceptionCheck()) return false;
    }
    // This tests for a link-local address: first byte fe, top two bits of the second byte 10, so
    // 0x80 to 0xbf pass (0x9a & 0xc0 is 0x80). Such an address is ambiguous without an interface,
    // so one is looked up when Java gave no scope. The lookup finds only addresses held by this
    // machine; for others the scope stays 0.
    if (out->scopeId == 0 && out->address[0] == 0xfe && (out->address[1] & 0xc0) == 0x80)
      out->scopeId = static_cast<uint32_t>(getLocalScopeId(out->address));
    return true;
  }
  if (!isIPv4) {
    // An IPv6 address cannot go out on an IPv4 socket: sending it to 0.0.0.0 would lose the data.
    env->ThrowNew(env->FindClass("java/net/SocketException"), "Protocol family unavailable");
    return false;
  }
  // An IPv4 record also carries its address in mapped form, in bytes 12 to 15, where toInetAddress
  // reads it back. Here the marker is set even for the wildcard, unlike in the IPv6 case above.
  out->family = AF_INET;
  out->address[10] = 0xff;
  out->address[11] = 0xff;
  const uint32_t network = htonl(static_cast<uint32_t>(env->GetIntField(holder, ids.address)));
  memcpy(out->address + 12, &network, 4);
  return true;
}

namespace {

// The object of a record; with replaceArray the IPv6 bytes go into a new array.
jobject toInetAddress(JNIEnv* env, const NetAddress* na, bool mappedOnlyForFamily10) {
  if (!initInetAddressIDs(env)) return nullptr;
  // The two rules differ only for a family that is neither AF_INET nor AF_INET6: the first takes
  // it as IPv4, the second as IPv6 unless the bytes are mapped.
  const bool v4 = mappedOnlyForFamily10 ? (na->family != AF_INET6 || NET_IsIPv4Mapped(na->address))
                                        : (na->family == AF_INET || NET_IsIPv4Mapped(na->address));
  if (v4) {
    jobject object = env->NewObject(ids.inet4Address, ids.inet4Init);
    if (object == nullptr) return nullptr;
    jobject holder = env->GetObjectField(object, ids.holder);
    uint32_t network;
    memcpy(&network, na->address + 12, 4);
    env->SetIntField(holder, ids.address, static_cast<jint>(ntohl(network)));
    // The holder's family is Java's own numbering, 1 for IPv4 and 2 for IPv6. The AF_ constants
    // must not be stored here: on Linux AF_INET is 2, which Java would read as IPv6.
    env->SetIntField(holder, ids.family, 1);
    return object;
  }
  jobject object = env->NewObject(ids.inet6Address, ids.inet6Init);
  if (object == nullptr) return nullptr;
  jobject holder = env->GetObjectField(object, ids.holder);
  env->SetIntField(holder, ids.family, 2);
  jobject holder6 = env->GetObjectField(object, ids.holder6);
  jbyteArray bytes = env->NewByteArray(16);
  if (bytes == nullptr) return nullptr;
  env->SetByteArrayRegion(bytes, 0, 16, reinterpret_cast<const jbyte*>(na->address));
  env->SetObjectField(holder6, ids.ipaddress, bytes);
  env->SetIntField(holder6, ids.scopeId, static_cast<jint>(na->scopeId));
  // Scope 0 means no scope, so the flag keeps the value the constructor gave it.
  if (na->scopeId >= 1) env->SetBooleanField(holder6, ids.scopeIdSet, JNI_TRUE);
  return object;
}

}  // namespace

jobject NET_NetAddressToInetAddress(JNIEnv* env, const NetAddress* na) { return toInetAddress(env, na, false); }

jobject NET_NetAddressToInetAddressPort(JNIEnv* env, const NetAddress* na, jint* port) {
  // The port is written even when the object is null, so the caller has to test the object, not
  // the port.
  jobject object = toInetAddress(env, na, true);
  *port = ntohs(na->port);
  return object;
}

jobject NET_NetAddressToNamedInetAddress(JNIEnv* env, const NetAddress* na, jstring hostName) {
  jobject object = NET_NetAddressToInetAddress(env, na);
  // A null host name leaves the address unnamed. Otherwise both name fields get the same string.
  if (object != nullptr && hostName != nullptr) {
    jobject holder = env->GetObjectField(object, ids.holder);
    env->SetObjectField(holder, ids.hostName, hostName);
    env->SetObjectField(holder, ids.originalHostName, hostName);
  }
  return object;
}

// The class fills bits 20 to 27 of the host-order value: 0x10 becomes 0x01000000 before the byte
// swap. The whole field is replaced, so a flow label set earlier is lost. Records of other
// families are left alone.
void NET_SetTrafficClass(NetAddress* na, jint trafficClass) {
  if (na->family == AF_INET6) na->flowInfo = htonl(static_cast<uint32_t>(trafficClass & 0xff) << 20);
}

// Port, scope and flow information are not compared. An IPv4 record and an IPv6 record with the
// same mapped bytes differ, because their families do.
bool NET_NetAddressEquals(const NetAddress* a, const NetAddress* b) {
  return a->family == b->family && memcmp(a->address, b->address, 16) == 0;
}

int getLocalScopeId(const uint8_t* address16) {
  NetInterface* list = nullptr;
  if (!KelvraBaseNetwork_getInterfaces(&list)) return 0;
  int index = 0;
  for (NetInterface* i = list; i != nullptr && index == 0; i = i->next) {
    for (NetInterfaceAddress* a = i->addresses; a != nullptr; a = a->next) {
      if (a->kind == 6 && memcmp(a->address, address16, 16) == 0) {
        // When the name gives index 0, the outer loop goes on with the next interface. The name
        // belongs to the list, so it must be used before the list is freed.
        index = static_cast<int>(if_nametoindex(i->name));
        break;
      }
    }
  }
  KelvraBaseNetwork_freeInterfaces(list);
  return index;
}

// Words are summed in the machine's byte order, so the result is stored into a packet without a
// swap. On a little-endian machine the bytes 45 00 00 1c give 0x0045 + 0x1c00 = 0x1c45, inverted
// 0xe3ba, which lies in memory as ba e3.
uint16_t in_cksum(const uint8_t* data, int length) {
  uint32_t sum = 0;
  int i = 0;
  for (; i + 1 < length; i += 2) {
    uint16_t word;
    memcpy(&word, data + i, 2);
    sum += word;
  }
  if (i < length) sum += data[i];   // the odd byte as the low-order byte
  // Two folds are needed, since the first can carry again: 0x2fffe gives 2 + 0xfffe = 0x10000, and
  // the second brings that to 0x10001, whose low 16 bits are 1.
  sum = (sum >> 16) + (sum & 0xffff);
  sum += sum >> 16;
  return static_cast<uint16_t>(~sum);
}

// A successful call need not reset errno, so an older value can win over the LastError code unless
// errno was cleared before the operation.
int32_t NET_ErrorCode() { return errno != 0 ? errno : static_cast<int32_t>(kelvraOS_getLastErrorCode()); }

// The text may lie in a buffer that a later strerror call overwrites, so use it at once.
const char* NET_ErrorText() {
  const char* text = errno != 0 ? strerror(errno) : kelvraOS_getLastErrorMessage();
  return text != nullptr ? text : "";
}

void NET_ThrowWithErrorText(JNIEnv* env, const char* className) {
  // A pending exception is kept as the first cause, and FindClass may not be called while one is
  // pending.
  if (env->ExceptionCheck()) return;
  jclass cls = env->FindClass(className);
  if (cls != nullptr) env->ThrowNew(cls, NET_ErrorText());
}

void NET_ThrowNew(JNIEnv* env, const char* className, const char* message) {
  if (env->ExceptionCheck()) return;
  jclass cls = env->FindClass(className);
  if (cls != nullptr) env->ThrowNew(cls, message);
}

void NET_ThrowWithDefault(JNIEnv* env, const char* className, const char* fallback) {
  const char* text = NET_ErrorText();
  // The fallback also serves when there is a code but its text is empty.
  NET_ThrowNew(env, className, NET_ErrorCode() != 0 && text[0] != 0 ? text : fallback);
}

SocketResource* NET_SocketRecord(int32_t fd) {
  // The registry keeps the record's pointer as an integer, stored by NET_RegisterSocket; this
  // reverses that cast.
  return reinterpret_cast<SocketResource*>(static_cast<intptr_t>(kelvraResources_getData(fd, RESOURCE_SOCKET)));
}

bool NET_RegisterSocket(JNIEnv* env, int32_t fd, int32_t line) {
  SocketResource* record = nullptr;
  // The record comes first because its pointer is the data being registered.
  if (!kelvraResourcesSocket_newRecord(fd, &record)) {
    KelvraBaseNetwork_close(fd);
    return false;
  }
  return kelvraResources_add(kelvraJNI_context(env), fd, RESOURCE_SOCKET, kelvraResourcesSocket_releaseWrap,
                             static_cast<int64_t>(reinterpret_cast<intptr_t>(record)), __FILE__, line) == 1;
}

bool NET_UnregisterSocket(JNIEnv* env, int32_t fd) {
  // Clearing errno keeps an older error from being reported as the result of this removal.
  errno = 0;
  return kelvraResources_remove(kelvraJNI_context(env), fd, RESOURCE_SOCKET) != 0;
}

// A result of -1 has three causes: a null object, a stored -1, or a failed lookup, which leaves an
// exception pending.
jint NET_GetFd(JNIEnv* env, jobject fdObject) {
  if (fdObject == nullptr) return -1;
  if (fileDescriptorFd == nullptr) {
    jclass cls = env->FindClass("java/io/FileDescriptor");
    if (cls == nullptr) return -1;
    fileDescriptorFd = env->GetFieldID(cls, "fd", "I");
    if (fileDescriptorFd == nullptr) return -1;
  }
  return env->GetIntField(fdObject, fileDescriptorFd);
}

void NET_SetFd(JNIEnv* env, jobject fdObject, jint fd) {
  if (fdObject == nullptr) return;
  // The call is made to fill the cached field ID. A stored -1 is normal and must not stop the
  // write, so only a missing ID ends the method.
  if (NET_GetFd(env, fdObject) == -1 && fileDescriptorFd == nullptr) return;
  env->SetIntField(fdObject, fileDescriptorFd, fd);
}
