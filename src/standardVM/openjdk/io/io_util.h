// The read and write helpers shared by the natives of FileInputStream, FileOutputStream and
// RandomAccessFile. Every read and write runs in a blocking section that the VM can break: the
// thread then sees BlockingIoInterruptedError pending and the helper returns -2.
#pragma once

#include <jni.h>

// The field ID of FileDescriptor.fd (set by FileDescriptor.initIDs).
extern jfieldID IO_fd_fdID;

// One JVM_Read (readFlag 1) or JVM_Write (0) of count bytes in a blocking section: the byte count,
// -1 on error (errno set), -2 when the thread was woken (BlockingIoInterruptedError pending).
jint kelvraCompat_interruptibleReadWrite(JNIEnv* env, jint readFlag, jint fd, void* buffer, jint count);

// The descriptor of a stream: its FileDescriptor object's fd, -1 when that object is null.
jint kelvraIO_getFd(JNIEnv* env, jobject stream, jfieldID fid);
// Stores a descriptor into the stream's FileDescriptor (nothing when that object is null).
void kelvraIO_setFd(JNIEnv* env, jobject stream, jfieldID fid, jint fd);

jint readSingle(JNIEnv* env, jobject stream, jfieldID fid);
jint readBytes(JNIEnv* env, jobject stream, jbyteArray bytes, jint offset, jint length, jfieldID fid);
void writeSingle(JNIEnv* env, jobject stream, jint byte, jboolean append, jfieldID fid);
void writeBytes(JNIEnv* env, jobject stream, jbyteArray bytes, jint offset, jint length, jboolean append,
                jfieldID fid);
void throwFileNotFoundException(JNIEnv* env, jstring path);
