// What the socket-channel natives share: the NIO statuses, descriptors of FileDescriptor objects,
// the conversion of system-call results into statuses and the errno-to-exception rule.
#pragma once

#include <jni.h>

#include <cstdint>

struct SocketResource;  // the socket record of the resources module (kelvra_resources_sync.h)

namespace nio {

constexpr jint kEOF = -1;
constexpr jint kUnavailable = -2;
constexpr jint kInterrupted = -3;
constexpr jint kThrown = -5;

// java.io.FileDescriptor.fd (-1 for null).
jint fdval(JNIEnv* env, jobject fdObject);
void setfdval(JNIEnv* env, jobject fdObject, jint value);

// A count is returned as it is; 0 is end of stream when reading; a failure is judged by the error
// code: EAGAIN unavailable, EINTR interrupted, anything else IOException with the error text.
jlong convertReturnVal(JNIEnv* env, int64_t n, bool reading);

// Throws the exception the error code calls for (BindException, ConnectException, ...), with the
// message when it is non-empty; EINPROGRESS throws nothing and gives 0; otherwise kThrown.
jint handleSocketError(JNIEnv* env, int32_t code, const char* message);

void throwNew(JNIEnv* env, const char* className, const char* message);
// Throws with the error text, or the default when there is none.
void throwWithDefault(JNIEnv* env, const char* className, const char* fallback);

// The record of a registered socket; null with SocketException (message) pending when the
// descriptor is no registered socket (the last error then reads "Socket closed").
SocketResource* socketRecord(JNIEnv* env, jint fd, const char* message);

// Sets or clears O_NONBLOCK and records the mode in a socket's record; false on failure.
bool configureBlocking(int fd, bool blocking);

}  // namespace nio
