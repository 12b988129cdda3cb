// Natives of java.net.NetworkInterface over the base layer's interface list: alias interfaces
// (name:n) are grouped under their parents, records become Java objects, and the flag, hardware
// address and MTU queries go to the base layer.
#include <jni.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_network.h"
#include "net_util.h"

namespace {

// References and IDs that NetworkInterface_init looks up once and the other functions then use
// without a check. The three jclass members hold global references, because a local one would end
// when init returns to Java. Method and field IDs stay valid as long as their class is loaded.
struct Ids {
  jclass interfaceAddress = nullptr;
  jmethodID interfaceAddressInit = nullptr;
  jfieldID iaAddress = nullptr;
  jfieldID iaBroadcast = nullptr;
  jfieldID iaMaskLength = nullptr;
  jclass inetAddress = nullptr;
  jmethodID getByAddress = nullptr;
  jmethodID getAddress = nullptr;
  jfieldID holder6 = nullptr;
  jfieldID scopeId = nullptr;
  jfieldID scopeIdSet = nullptr;
  jfieldID scopeIfname = nullptr;
  jclass networkInterface = nullptr;
  jmethodID networkInterfaceInit = nullptr;
  jfieldID addrs = nullptr;
  jfieldID bindings = nullptr;
  jfieldID displayName = nullptr;
  jfieldID name = nullptr;
  jfieldID index = nullptr;
  jfieldID childs = nullptr;
  jfieldID parent = nullptr;
};
Ids ids;

// Null means the class was not found and an exception is pending. The local reference is left to
// the VM, which drops it when the native returns.
jclass global(JNIEnv* env, const char* name) {
  jclass c = env->FindClass(name);
  return c != nullptr ? static_cast<jclass>(env->NewGlobalRef(c)) : nullptr;
}

// snprintf cuts the message to 255 characters and a terminator, so a long error text is shortened
// and cannot overrun the buffer.
void throwEnumerationError(JNIEnv* env) {
  char message[256];
  snprintf(message, sizeof message, "java.net.NetworkInterface: %s", NET_ErrorText());
  env->ThrowNew(env->FindClass("java/net/SocketException"), message);
}

// The list with every alias (a name with ':') moved under its parent's children, which the
// caller slot of the record holds as a NetInterface list.
NetInterface* enumInterfaces(JNIEnv* env) {
  NetInterface* list = nullptr;
  // Cleared so that a value left by an earlier call cannot be taken for the result of this one.
  errno = 0;
  if (!KelvraBaseNetwork_getInterfaces(&list)) {
    throwEnumerationError(env);
    // Null with a pending exception means failure; an empty list also comes back as null, but
    // without one. The callers return null to Java in both cases.
    return nullptr;
  }
  // Points at the pointer that leads to the current record, either the list head or the next field
  // of the record before it. An alias can so be unlinked without a special case for the head.
  // After an unlink the pointer already leads to the following record, so it moves on only when a
  // record stays.
  NetInterface** link = &list;
  while (*link != nullptr) {
    NetInterface* current = *link;
    const char* colon = strchr(current->name, ':');
    NetInterface* parent = nullptr;
    if (colon != nullptr) {
      // Length of the part before the first colon: "eth0:1" gives 4, which matches "eth0" but
      // neither "eth" nor "eth01". That part holds no colon, so a parent found here is not an
      // alias itself and the nesting stops at one level.
      const size_t length = static_cast<size_t>(colon - current->name);
      // The search starts at the head for each alias, so the parent may stand before or after it
      // in the list.
      for (NetInterface* p = list; p != nullptr; p = p->next) {
        if (p != current && strlen(p->name) == length && strncmp(p->name, current->name, length) == 0) {
          parent = p;
          break;
        }
      }
    }
    // Plain interfaces, and aliases whose parent is not listed, stay at the top level.
    if (parent == nullptr) {
      link = &current->next;
      continue;
    }
    *link = current->next;
    // The alias becomes the last of its parent's children. With its old next pointer the child
    // list would run on into the top-level records.
    current->next = nullptr;
    // Appending at the tail keeps the aliases in the order they were listed. The walk begins by
    // reading callerData, so that slot has to be null in a record that has no children yet.
    NetInterface** tail = reinterpret_cast<NetInterface**>(&parent->callerData);
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = current;
  }
  // The caller owns the list and has to release it with freeInterfaces, which also knows about the
  // child lists.
  return list;
}

// Children were unlinked from the main list, so following next no longer reaches them; each child
// list is released by a recursive call before its parent. The records of a list are handed back by
// the one call after the loop, because the loop still reads their next pointers.
void freeInterfaces(NetInterface* list) {
  for (NetInterface* i = list; i != nullptr; i = i->next) {
    if (i->callerData != nullptr) {
      freeInterfaces(static_cast<NetInterface*>(i->callerData));
      i->callerData = nullptr;
    }
  }
  KelvraBaseNetwork_freeInterfaces(list);
}

// Builds an InetAddress from 4 or 16 bytes in network order. A null result means that an exception
// is pending, from the array allocation or from getByAddress.
jobject addressObject(JNIEnv* env, const uint8_t* bytes, int length) {
  jbyteArray array = env->NewByteArray(length);
  if (array == nullptr) return nullptr;
  env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes));
  return env->CallStaticObjectMethod(ids.inetAddress, ids.getByAddress, array);
}

// Turns one record, with its addresses and children, into a Java object. The object is created
// first because IPv6 addresses and children refer back to it, and its own fields are filled last.
// Null means failure with an exception pending; the record stays the caller's to release.
jobject createNetworkInterface(JNIEnv* env, NetInterface* record) {
  jobject nif = env->NewObject(ids.networkInterface, ids.networkInterfaceInit);
  if (nif == nullptr) return nullptr;
  // Java arrays have a fixed length, so the addresses are counted first. Both arrays are filled
  // with the same slot number: addrs[n] and bindings[n] describe the same address.
  int count = 0;
  for (NetInterfaceAddress* a = record->addresses; a != nullptr; a = a->next) count++;
  jobjectArray addrs = env->NewObjectArray(count, ids.inetAddress, nullptr);
  jobjectArray bindings = addrs != nullptr ? env->NewObjectArray(count, ids.interfaceAddress, nullptr) : nullptr;
  if (bindings == nullptr) return nullptr;
  int slot = 0;
  for (NetInterfaceAddress* a = record->addresses; a != nullptr; a = a->next, slot++) {
    if (a->kind != 4 && a->kind != 6) {
      env->ThrowNew(env->FindClass("java/lang/UnsupportedOperationException"),
                    "NetworkInterface: neither IPv4 nor IPv6");
      return nullptr;
    }
    // An IPv4 address takes the first 4 bytes of the field, an IPv6 address all 16.
    jobject address = addressObject(env, a->address, a->kind == 4 ? 4 : 16);
    if (address == nullptr) return nullptr;
    jobject binding = env->NewObject(ids.interfaceAddress, ids.interfaceAddressInit);
    if (binding == nullptr) return nullptr;
    env->SetObjectField(binding, ids.iaAddress, address);
    env->SetShortField(binding, ids.iaMaskLength, a->prefixLength);
    if (a->kind == 6) {
      // An IPv6 address gets the interface's index as its scope and a reference to the
      // NetworkInterface. That object is still unfilled here, which does no harm because only the
      // reference is stored.
      jobject holder6 = env->GetObjectField(address, ids.holder6);
      env->SetIntField(holder6, ids.scopeId, record->index);
      env->SetBooleanField(holder6, ids.scopeIdSet, JNI_TRUE);
      env->SetObjectField(holder6, ids.scopeIfname, nif);
    } else if (a->broadcast != 0) {
      // The bytes are passed as they lie in memory, so the field has to be in network order. Zero
      // means no broadcast address and leaves the Java field null.
      jobject broadcast = addressObject(env, reinterpret_cast<const uint8_t*>(&a->broadcast), 4);
      if (broadcast == nullptr) return nullptr;
      env->SetObjectField(binding, ids.iaBroadcast, broadcast);
    }
    env->SetObjectArrayElement(addrs, slot, address);
    env->SetObjectArrayElement(bindings, slot, binding);
    // SetObjectArrayElement has no return value, so a failure shows only as a pending exception.
    if (env->ExceptionCheck()) return nullptr;
  }
  int childCount = 0;
  NetInterface* children = static_cast<NetInterface*>(record->callerData);
  for (NetInterface* c = children; c != nullptr; c = c->next) childCount++;
  // An interface without aliases gets an array of length 0, not null.
  jobjectArray childs = env->NewObjectArray(childCount, ids.networkInterface, nullptr);
  if (childs == nullptr) return nullptr;
  slot = 0;
  for (NetInterface* c = children; c != nullptr; c = c->next) {
    // The recursion ends after one step, since an alias has no children of its own. The parent
    // field is set only here and so stays null in a top-level object.
    jobject child = createNetworkInterface(env, c);
    if (child == nullptr) return nullptr;
    env->SetObjectField(child, ids.parent, nif);
    env->SetObjectArrayElement(childs, slot++, child);
  }
  jstring name = env->NewStringUTF(record->name);
  // The second string is made only if the first succeeded, so one null check covers both.
  jstring displayName = name != nullptr ? env->NewStringUTF(record->displayName) : nullptr;
  if (displayName == nullptr) return nullptr;
  env->SetObjectField(nif, ids.name, name);
  env->SetObjectField(nif, ids.displayName, displayName);
  env->SetIntField(nif, ids.index, record->index);
  env->SetObjectField(nif, ids.addrs, addrs);
  env->SetObjectField(nif, ids.bindings, bindings);
  env->SetObjectField(nif, ids.childs, childs);
  return env->ExceptionCheck() ? nullptr : nif;
}

// A flag query: the base layer's answer, SocketException with the error text when it fails.
jboolean flagOf(JNIEnv* env, jstring name, int32_t (*query)(const char*, int32_t*)) {
  // A null name answers false without asking the base layer and without an exception.
  if (name == nullptr) return JNI_FALSE;
  const char* text = env->GetStringUTFChars(name, nullptr);
  if (text == nullptr) return JNI_FALSE;
  int32_t flag = 0;
  errno = 0;
  const int32_t ok = query(text, &flag);
  // Released before the result is looked at, so that the failure path gives the string back too.
  env->ReleaseStringUTFChars(name, text);
  if (!ok) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return JNI_FALSE;
  }
  // The query's return value tells whether it worked; the answer is in flag, and only exactly 1
  // counts as true.
  return flag == 1 ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

extern "C" {

// Has to run before the other natives, which use the IDs unchecked. The first lookup that fails
// leaves its exception pending and ends the function, with the remaining IDs still null.
JNIEXPORT void JNICALL Java_java_net_NetworkInterface_init(JNIEnv* env, jclass) {
  if ((ids.interfaceAddress = global(env, "java/net/InterfaceAddress")) == nullptr ||
      (ids.interfaceAddressInit = env->GetMethodID(ids.interfaceAddress, "<init>", "()V")) == nullptr ||
      (ids.iaAddress = env->GetFieldID(ids.interfaceAddress, "address", "Ljava/net/InetAddress;")) == nullptr ||
      (ids.iaBroadcast = env->GetFieldID(ids.interfaceAddress, "broadcast", "Ljava/net/Inet4Address;")) == nullptr ||
      (ids.iaMaskLength = env->GetFieldID(ids.interfaceAddress, "maskLength", "S")) == nullptr)
    return;
  if ((ids.inetAddress = global(env, "java/net/InetAddress")) == nullptr ||
      (ids.getByAddress = env->GetStaticMethodID(ids.inetAddress, "getByAddress", "([B)Ljava/net/InetAddress;")) == nullptr ||
      (ids.getAddress = env->GetMethodID(ids.inetAddress, "getAddress", "()[B")) == nullptr)
    return;
  // Local references are enough for these two classes, because only field IDs are kept from them.
  jclass inet6 = env->FindClass("java/net/Inet6Address");
  jclass holder6 = env->FindClass("java/net/Inet6Address$Inet6AddressHolder");
  if (inet6 == nullptr || holder6 == nullptr ||
      (ids.holder6 = env->GetFieldID(inet6, "holder6", "Ljava/net/Inet6Address$Inet6AddressHolder;")) == nullptr ||
      (ids.scopeId = env->GetFieldID(holder6, "scope_id", "I")) == nullptr ||
      (ids.scopeIdSet = env->GetFieldID(holder6, "scope_id_set", "Z")) == nullptr ||
      (ids.scopeIfname = env->GetFieldID(holder6, "scope_ifname", "Ljava/net/NetworkInterface;")) == nullptr)
    return;
  jclass ni = ids.networkInterface = global(env, "java/net/NetworkInterface");
  if (ni == nullptr || (ids.networkInterfaceInit = env->GetMethodID(ni, "<init>", "()V")) == nullptr ||
      (ids.addrs = env->GetFieldID(ni, "addrs", "[Ljava/net/InetAddress;")) == nullptr ||
      (ids.bindings = env->GetFieldID(ni, "bindings", "[Ljava/net/InterfaceAddress;")) == nullptr ||
      (ids.displayName = env->GetFieldID(ni, "displayName", "Ljava/lang/String;")) == nullptr ||
      (ids.name = env->GetFieldID(ni, "name", "Ljava/lang/String;")) == nullptr ||
      (ids.index = env->GetFieldID(ni, "index", "I")) == nullptr ||
      (ids.childs = env->GetFieldID(ni, "childs", "[Ljava/net/NetworkInterface;")) == nullptr ||
      (ids.parent = env->GetFieldID(ni, "parent", "Ljava/net/NetworkInterface;")) == nullptr)
    return;
}

// Returns the top-level interfaces, with aliases reachable through their parent's childs array. If
// one object cannot be built, the whole result is null with the exception pending, not a shorter
// array.
JNIEXPORT jobjectArray JNICALL Java_java_net_NetworkInterface_getAll(JNIEnv* env, jclass) {
  NetInterface* list = enumInterfaces(env);
  if (list == nullptr) return nullptr;
  int count = 0;
  for (NetInterface* i = list; i != nullptr; i = i->next) count++;
  jobjectArray result = env->NewObjectArray(count, ids.networkInterface, nullptr);
  int slot = 0;
  for (NetInterface* i = list; i != nullptr && result != nullptr; i = i->next) {
    jobject nif = createNetworkInterface(env, i);
    // A null result also ends the loop through its condition, so no further JNI object is built
    // while an exception is pending.
    if (nif == nullptr) result = nullptr;
    else env->SetObjectArrayElement(result, slot++, nif);
  }
  freeInterfaces(list);
  return result;
}

JNIEXPORT jobject JNICALL Java_java_net_NetworkInterface_getByName0(JNIEnv* env, jclass, jstring name) {
  if (name == nullptr) return nullptr;
  NetInterface* list = enumInterfaces(env);
  if (list == nullptr) return nullptr;
  const char* text = env->GetStringUTFChars(name, nullptr);
  jobject result = nullptr;
  // Compares top-level records only, so an alias filed under a parent is not matched by its own
  // name. If the characters of the name could not be fetched, the loop is skipped and the list is
  // still released below.
  for (NetInterface* i = list; i != nullptr && text != nullptr; i = i->next) {
    if (strcmp(i->name, text) == 0) {
      result = createNetworkInterface(env, i);
      break;
    }
  }
  if (text != nullptr) env->ReleaseStringUTFChars(name, text);
  freeInterfaces(list);
  return result;
}

JNIEXPORT jobject JNICALL Java_java_net_NetworkInterface_getByIndex0(JNIEnv* env, jclass, jint index) {
  // An index of 0 or less is answered with null before the interfaces are listed.
  if (index <= 0) return nullptr;
  NetInterface* list = enumInterfaces(env);
  if (list == nullptr) return nullptr;
  jobject result = nullptr;
  for (NetInterface* i = list; i != nullptr; i = i->next) {
    if (i->index == index) {
      result = createNetworkInterface(env, i);
      break;
    }
  }
  freeInterfaces(list);
  return result;
}

// Finds the interface that holds an address. PlainDatagramSocketImpl calls it through its Java
// method to turn a multicast interface address into an interface.
JNIEXPORT jobject JNICALL Java_java_net_NetworkInterface_getByInetAddress0(JNIEnv* env, jclass, jobject address) {
  if (address == nullptr) return nullptr;
  jbyteArray bytes = static_cast<jbyteArray>(env->CallObjectMethod(address, ids.getAddress));
  if (bytes == nullptr) return nullptr;
  const jsize length = env->GetArrayLength(bytes);
  if (length != 4 && length != 16) {
    env->ThrowNew(env->FindClass("java/lang/UnsupportedOperationException"), "NetworkInterface: neither IPv4 nor IPv6");
    return nullptr;
  }
  // Large enough for both lengths; an IPv4 address uses the first 4 bytes, as in the records it is
  // compared with.
  uint8_t wanted[16];
  env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(wanted));
  NetInterface* list = enumInterfaces(env);
  if (list == nullptr) return nullptr;
  NetInterface* match = nullptr;
  for (NetInterface* i = list; i != nullptr; i = i->next) {
    for (NetInterfaceAddress* a = i->addresses; a != nullptr; a = a->next) {
      // The kind is compared before the bytes, so 4 IPv4 bytes cannot match the start of an IPv6
      // address. The loops do not stop at a hit: if several interfaces hold the address, the last
      // one listed is returned.
      if (a->kind == (length == 4 ? 4 : 6) && memcmp(a->address, wanted, size_t(length)) == 0 && i->index >= 0)
        match = i;
    }
  }
  jobject result = match != nullptr ? createNetworkInterface(env, match) : nullptr;
  freeInterfaces(list);
  return result;
}

JNIEXPORT jboolean JNICALL Java_java_net_NetworkInterface_isUp0(JNIEnv* env, jclass, jstring name, jint) {
  return flagOf(env, name, KelvraBaseNetwork_isUp);
}

JNIEXPORT jboolean JNICALL Java_java_net_NetworkInterface_isLoopback0(JNIEnv* env, jclass, jstring name, jint) {
  return flagOf(env, name, KelvraBaseNetwork_isLoopback);
}

JNIEXPORT jboolean JNICALL Java_java_net_NetworkInterface_supportsMulticast0(JNIEnv* env, jclass, jstring name, jint) {
  return flagOf(env, name, KelvraBaseNetwork_supportsMulticast);
}

// Unlike the other flag queries, which answer false for a null name, this one throws.
JNIEXPORT jboolean JNICALL Java_java_net_NetworkInterface_isP2P0(JNIEnv* env, jclass, jstring name, jint) {
  if (name == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "network interface name is NULL");
    return JNI_FALSE;
  }
  return flagOf(env, name, KelvraBaseNetwork_isP2P);
}

JNIEXPORT jbyteArray JNICALL Java_java_net_NetworkInterface_getMacAddr0(JNIEnv* env, jclass, jbyteArray, jstring name, jint) {
  if (name == nullptr) return nullptr;
  const char* text = env->GetStringUTFChars(name, nullptr);
  if (text == nullptr) return nullptr;
  uint8_t buffer[16];
  // A length that is still negative after a successful call means there is no address to report,
  // and Java gets null without an exception.
  int32_t length = -1;
  errno = 0;
  const int32_t ok = KelvraBaseNetwork_getHardwareAddress(text, buffer, &length);
  env->ReleaseStringUTFChars(name, text);
  if (!ok) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return nullptr;
  }
  if (length < 0) return nullptr;
  jbyteArray result = env->NewByteArray(length);
  if (result != nullptr) env->SetByteArrayRegion(result, 0, length, reinterpret_cast<jbyte*>(buffer));
  return result;
}

// Returns -1 with an exception pending when the name is null, its characters cannot be fetched or
// the query fails.
JNIEXPORT jint JNICALL Java_java_net_NetworkInterface_getMTU0(JNIEnv* env, jclass, jstring name, jint) {
  if (name == nullptr) {
    env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "network interface name is NULL");
    return -1;
  }
  const char* text = env->GetStringUTFChars(name, nullptr);
  if (text == nullptr) return -1;
  int32_t mtu = -1;
  errno = 0;
  const int32_t ok = KelvraBaseNetwork_getMtu(text, &mtu);
  env->ReleaseStringUTFChars(name, text);
  if (!ok) {
    NET_ThrowWithErrorText(env, "java/net/SocketException");
    return -1;
  }
  return mtu;
}

}  // extern "C"
