// The natives of java/lang/Runtime: memory figures, collection, finalization, and the start-up of
// the class library's native libraries that are linked into the executable.
#include <jni.h>

#include <cstdint>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_nativeentry.h"
#include "kelvra_vm.h"

// The JNI_OnLoad routines of the libraries that may be linked in. Weak: a library that is not part
// of the executable leaves its routine null, and its number then counts as not linked.
extern "C" {
jint JNI_OnLoad_net(JavaVM* vm, void* reserved) __attribute__((weak));
jint JNI_OnLoad_lcms(JavaVM* vm, void* reserved) __attribute__((weak));
jint JNI_OnLoad_javajpeg(JavaVM* vm, void* reserved) __attribute__((weak));
jint JNI_OnLoad_awt(JavaVM* vm, void* reserved) __attribute__((weak));
jint JNI_OnLoad_management(JavaVM* vm, void* reserved) __attribute__((weak));
}

namespace {

using OnLoadRoutine = jint (*)(JavaVM*, void*);

// What the start of library number n does: whether it calls a JNI_OnLoad (and which) and its
// answer. Numbers are those of Runtime.mapJNILib2Int.
struct LinkedLibrary {
  bool callsOnLoad;
  OnLoadRoutine onLoad;   // null when the library is not linked in
  bool linked;
};

LinkedLibrary libraryNumbered(int32_t n) {
  switch (n) {
    case 2: return {true, &JNI_OnLoad_lcms, true};       // lcms
    case 3: return {true, &JNI_OnLoad_javajpeg, true};   // jpeg
    case 4: return {true, &JNI_OnLoad_awt, true};        // awt
    case 7: return {true, &JNI_OnLoad_net, true};        // net
    case 11: return {true, &JNI_OnLoad_management, true};  // management
    case 5:                                              // fontmanager
    case 6:                                              // nio
    case 8:                                              // splashscreen
    case 10:                                             // rmi
    case 12:                                             // jaas_unix
      return {false, nullptr, true};
    default:                                             // unknown, freetype (1), image (9)
      return {false, nullptr, false};
  }
}

}  // namespace

extern "C" {

uint8_t Kvl_java_lang_Runtime_JNIOnLoad0(ThreadContext* ctx, int32_t library) {
  const LinkedLibrary lib = libraryNumbered(library);
  if (lib.callsOnLoad && lib.onLoad == nullptr) return 0;   // not part of this executable
  JNIEnv* env = reinterpret_cast<JNIEnv*>(ctx);
  kelvra_native::leaveVm(ctx);
  JavaVM* javaVm = nullptr;
  JNI_GetJavaVM(env, &javaVm);
  uint8_t result = 1;
  if (JNI_PushLocalFrame(env, 0) == 0) {
    if (JNI_ExceptionCheck(env) == JNI_FALSE) {
      if (lib.onLoad != nullptr) lib.onLoad(javaVm, nullptr);
      result = lib.linked ? 1 : 0;
    }
    JNI_PopLocalFrame(env, nullptr);
  }
  kelvra_native::enterVm(ctx);
  const ObjectRef pending = kelvraExceptions_getPending(ctx);
  if (pending != 0) kelvraExceptions_clearPendingAndThrow(ctx, pending);
  return result;
}

int64_t Kvl_java_lang_Runtime_freeMemory(ThreadContext* ctx, ObjectRef) {
  const GcRecord* gc = ctx->gcRecord;
  const int64_t blocks = int64_t(gc->freeBlocks) + int64_t(gc->reservedBlocks);
  return blocks < 0 ? 0 : blocks * KELVRA_BLOCK_BYTES;
}

int64_t Kvl_java_lang_Runtime_totalMemory(ThreadContext* ctx, ObjectRef) { return ctx->vm->config.heapSize; }

int64_t Kvl_java_lang_Runtime_maxMemory(ThreadContext* ctx, ObjectRef) {
  const ApplicationConfig& config = ctx->vm->config;
  return config.maxHeapSize > config.heapSize ? config.maxHeapSize : config.heapSize;
}

void Kvl_java_lang_Runtime_gc(ThreadContext* ctx, ObjectRef) { kelvraGC_fullCollection(ctx); }

void Kvl_java_lang_Runtime_runFinalization0(ThreadContext* ctx) {
  kelvraInterpreter_callFromCompiled(ctx, ctx->vm->wkMethod_Finalizer_runFinalization);
}

}  // extern "C"
