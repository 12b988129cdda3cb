// Natives of java.io.FileDescriptor.
#include <jni.h>

#include "io_util.h"
#include "kelvra_compat.h"
#include "kelvra_jvm.h"

extern "C" {

JNIEXPORT void JNICALL Java_java_io_FileDescriptor_initIDs(JNIEnv* env, jclass cls) {
  IO_fd_fdID = kelvraCompat_getFieldID(env, cls, "fd", "I");
}

JNIEXPORT void JNICALL Java_java_io_FileDescriptor_sync(JNIEnv* env, jobject self) {
  const jint fd = kelvraCompat_getIntField(env, self, IO_fd_fdID);
  if (JVM_Sync(fd) == -1) kelvraCompat_throwByName(env, "java/io/SyncFailedException", "sync failed");
}

}  // extern "C"
