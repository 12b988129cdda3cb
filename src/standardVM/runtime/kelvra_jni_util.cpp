// JNI utility services beside the function table: the native-stack check before a native puts
// large buffers on its stack, the modified-UTF-8 length of a string, and the Java stack dump.
#include "kelvra_gc.h"
#include "kelvra_jni.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

int32_t kelvraJNIutil_EnsureNativeStack(ThreadContext* env, int32_t bytes) {
  kelvraScheduler_enterVm(env);
  kelvraThreads_probeNativeStack(env, bytes);
  volatile char here = 0;
  const int32_t room = static_cast<int32_t>(reinterpret_cast<intptr_t>(&here) -
                                            reinterpret_cast<intptr_t>(env->nativeStackLimit));
  int32_t result = 0;
  if (bytes >= room) {
    kelvraJNIutil_ThrowNew(env, kelvraJNI_services.wellKnown(env, JNI_WK_STACK_OVERFLOW_ERROR), 0);
    result = 1;
  }
  kelvraScheduler_leaveVm(env);
  return result;
}

int32_t kelvraJNI_utf8Length(ThreadContext* env, ObjectRef string) {
  const int32_t n = kelvraGC_arrayLength(string);
  const bool contiguous = kelvraGC_arrayDepth(string) == 0;
  const uint16_t* chars = contiguous ? reinterpret_cast<const uint16_t*>(kelvraGC_words(string) + 4) : nullptr;
  int32_t length = 0;
  for (int32_t i = 0; i < n; i++) {
    kelvraGC_pollSyncPoint(env);
    const uint32_t c = contiguous ? chars[i] : kelvraGC_GetArray16(string, i);
    length += (c >= 1 && c <= 127) ? 1 : (c <= 2047 ? 2 : 3);
  }
  return length;
}

void kelvraJNIutil_DumpStack(ThreadContext* env) {
  kelvraScheduler_enterVm(env);
  kelvraJNI_services.dumpThread(env, env);
  kelvraScheduler_leaveVm(env);
}
