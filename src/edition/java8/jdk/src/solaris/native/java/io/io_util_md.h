// Opening and closing of the java.io streams' descriptors and the platform helpers. Every
// descriptor opened here is registered in the resource registry and closed only through it;
// standard descriptors 0-2 are never closed but pointed at /dev/null.
#pragma once

#include <jni.h>

#include <cstdint>

// Opens the path with the flags (mode 0666) and stores the descriptor into the stream's
// FileDescriptor, or throws FileNotFoundException ("<path> (<reason>)").
void fileOpen(JNIEnv* env, jobject stream, jstring path, jfieldID fid, int flags);
// Closes the stream's descriptor once; the FileDescriptor holds -1 before the descriptor goes.
void fileClose(JNIEnv* env, jobject stream, jfieldID fid);
// Closes a raw descriptor of the nio dispatchers (registered regular files through the registry).
void closeFileDescriptor(JNIEnv* env, int fd);

// One read or write in an interruptible section: bytes, -1 on error, -2 when the thread was woken.
int64_t handleRead(int fd, void* buffer, int64_t count);
int64_t handleWrite(int fd, const void* buffer, int64_t count);
// 1 and the readable byte count, or 0.
int handleAvailable(int fd, jlong* count);
// 0, or -1 on failure and when the thread was woken.
int handleSetLength(int fd, jlong length);
// strerror_r of errno into the buffer: the text length, 0 when errno is 0 or size is 0.
size_t getLastErrorString(char* buffer, size_t size);
