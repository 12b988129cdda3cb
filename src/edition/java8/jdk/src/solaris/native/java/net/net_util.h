// What the network natives share: the IPv6 switch, the IDs of the Java address classes,
// conversions between Java addresses and the base layer's NetAddress records, the socket record
// of a descriptor and the exceptions built from the last error.
#pragma once

#include <jni.h>

#include <cstdint>

#include "kelvra_network.h"

struct SocketResource;

// The IPv6 switch of the base network layer.
int ipv6_available();

// The class, field and constructor IDs of InetAddress, Inet4Address and Inet6Address; false with
// an exception pending when a lookup failed (the lookups are repeated on the next call).
bool initInetAddressIDs(JNIEnv* env);

bool NET_IsIPv4Mapped(const uint8_t* address16);
// A Java address and port as a record: IPv6 when the switch is on (IPv4 addresses mapped, the
// IPv4 wildcard as the IPv6 wildcard) unless the address is IPv4 and v4MappedAddress is false.
// False with an exception pending on failure.
bool NET_InetAddressToNetAddress(JNIEnv* env, jobject inetAddress, jint port, NetAddress* out,
                                 bool v4MappedAddress);
// A new Inet4Address (family 2 or an IPv4-mapped record) or Inet6Address; null with an exception
// pending.
jobject NET_NetAddressToInetAddress(JNIEnv* env, const NetAddress* address);
jobject NET_NetAddressToInetAddressPort(JNIEnv* env, const NetAddress* address, jint* port);
jobject NET_NetAddressToNamedInetAddress(JNIEnv* env, const NetAddress* address, jstring hostName);
void NET_SetTrafficClass(NetAddress* address, jint trafficClass);
bool NET_NetAddressEquals(const NetAddress* a, const NetAddress* b);
// The index of the interface holding the IPv6 address; 0 when none does.
int getLocalScopeId(const uint8_t* address16);
// The Internet checksum of RFC 1071.
uint16_t in_cksum(const uint8_t* data, int length);

// The error code by the natives' rule: errno when it is non-zero, else the LastError code.
int32_t NET_ErrorCode();
// The error text: strerror(errno), else the LastError message.
const char* NET_ErrorText();
// Throws the named exception with the error text.
void NET_ThrowWithErrorText(JNIEnv* env, const char* className);
// Throws the named exception with the error text, or with the default when there is no error.
void NET_ThrowWithDefault(JNIEnv* env, const char* className, const char* fallback);
// Throws the named exception with the message, unless an exception is pending already.
void NET_ThrowNew(JNIEnv* env, const char* className, const char* message);

// The record of a registered socket; null for a descriptor that is not (or no longer) registered.
SocketResource* NET_SocketRecord(int32_t fd);
// Registers a new socket with a fresh record (blocking); false (the descriptor closed) when the
// record or the registration fails.
bool NET_RegisterSocket(JNIEnv* env, int32_t fd, int32_t line);
// Unregisters (and so closes) a socket; false when it was not registered.
bool NET_UnregisterSocket(JNIEnv* env, int32_t fd);

// java.io.FileDescriptor.fd of a descriptor object (-1 for null) and its store.
jint NET_GetFd(JNIEnv* env, jobject fdObject);
void NET_SetFd(JNIEnv* env, jobject fdObject, jint fd);
