// The JNI invocation interface: attaching and detaching native threads, and the process-wide
// invocation functions of jni.h.
//
// An attached native thread is a Java thread with its own attach context, java/lang/Thread object
// named after its OS thread, and the Java priority nearest to its native one; between JNI calls it
// is outside the VM like a native method. A non-daemon attachment keeps the VM alive until it
// detaches.
#include <sys/prctl.h>

#include "kelvra_jni_internal.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"

using namespace kelvraJNIinternal;

namespace {

// Gives a context that attached, or failed to finish attaching, back to the attach pool.
void releaseAttachContext(VmRecord* vm, ThreadContext* t) {
  kelvraScheduler_releaseCpu(t);
  kelvraThreads_restoreNativePriority(t, vm);
  kelvraThreads_applyAffinity(t);
  kelvraThreads_detachNativeThread(vm, t);
}

jint attachFailed(VmRecord* vm, void** out) {
  if (vm->config.checkedJni != 0) {
    kelvraPrint_printErr(nullptr,
                         "**KelvraVM warning: Failed to attach a thread to the VM\n"
                         "  (Increasing the number of JNI attachable threads may help)\n");
  }
  *out = nullptr;
  return JNI_ERR;
}

}  // namespace

jint kelvraJNI_attachThread(JavaVM* javaVm, void** out, void* args, int32_t daemon) {
  VmRecord* vm = reinterpret_cast<VmRecord*>(javaVm);
  if (args != nullptr && !kelvraJNIutil_IsSupportedVersion(static_cast<JavaVMAttachArgs*>(args)->version)) {
    return JNI_ERR;
  }
  if (__atomic_load_n(&vm->exiting, __ATOMIC_ACQUIRE)) return attachFailed(vm, out);
  ThreadContext* ctx = kelvraThreads_currentContext(vm);
  if (ctx != nullptr) {
    *out = ctx;
    return JNI_OK;
  }
  ThreadContext* r = kelvraThreads_attachNativeThread(vm);
  if (r == nullptr) return attachFailed(vm, out);
  // Under -Xcheck:jni an attached thread's calls are checked like a Java thread's.
  r->jniFunctions = vm->config.checkedJni != 0 ? init_checkedJNI() : init_JNI();
  char name[17] = {};
  if (prctl(PR_GET_NAME, name, 0, 0, 0) != 0 || name[0] == 0) snprintf(name, sizeof name, "%s", "<Attached>");
  kelvraJNI_enterVM(r);
  // What a thread that used the context before left behind is gone: the context starts clean.
  kelvraExceptions_setPending(r, 0);
  const ObjectRef threadName = kelvraMisc_CStringToJavaString(r, name);
  if (threadName != 0 && r->threadObject != 0) {
    kelvraGC_setObjectRefWord(r, r->threadObject, KELVRA_THREAD_WORD_NAME, threadName);
  }
  kelvraJNI_leaveVM(r);
  kelvraThreads_adoptNativePriority(r);
  kelvraJNI_enterVM(r);
  bool ok = false;
  if (!__atomic_load_n(&vm->exiting, __ATOMIC_ACQUIRE) && r->threadObject != 0) {
    uint32_t* flags = kelvraGC_objectWordAddress(r->threadObject, KELVRA_THREAD_WORD_FLAGS);
    if (daemon) {
      *flags |= KELVRA_THREAD_FLAG_DAEMON;
    } else {
      *flags &= ~KELVRA_THREAD_FLAG_DAEMON;
      kelvraThreads_addNonDaemonCount(r, 1);
    }
    ok = true;
  }
  kelvraJNI_leaveVM(r);
  if (!ok) {
    // The VM began to shut down meanwhile: the context goes back to the pool.
    releaseAttachContext(vm, r);
    return attachFailed(vm, out);
  }
  *out = r;
  return JNI_OK;
}

jint JNI_AttachCurrentThread(JavaVM* vm, void** env, void* args) { return kelvraJNI_attachThread(vm, env, args, 0); }

jint JNI_AttachCurrentThreadAsDaemon(JavaVM* vm, void** env, void* args) {
  return kelvraJNI_attachThread(vm, env, args, 1);
}

jint JNI_DetachCurrentThread(JavaVM* javaVm) {
  VmRecord* vm = reinterpret_cast<VmRecord*>(javaVm);
  ThreadContext* ctx = kelvraThreads_currentContext(vm);
  if (ctx == nullptr || ctx->attachContext == 0 || ctx->attached == 0) return JNI_ERR;
  // Java frames of the thread are still running (a native called from Java code the attached
  // thread runs): the thread stays attached.
  if (ctx->frameIndex != KELVRA_NO_FRAME) return JNI_ERR;
  kelvraJNI_enterVM(ctx);
  // The local references the thread still holds are freed; no exception stays for the next user.
  cutTo(ctx, 0);
  kelvraExceptions_setPending(ctx, 0);
  // Monitors it entered through MonitorEnter and still holds are exited as often as entered.
  kelvraJNI_releaseHeldMonitors(ctx);
  kelvraThreads_threadEnded(ctx);
  kelvraJNI_leaveVM(ctx);
  releaseAttachContext(vm, ctx);
  return JNI_OK;
}

// ---- the process-wide invocation functions -----------------------------------------------------------

jint JNI_GetCreatedJavaVMs(JavaVM** buffer, jsize length, jsize* count) {
  VmRecord* vm = kelvraVM_vm;
  if (vm == nullptr) return JNI_ERR;
  if (length <= 0 || buffer == nullptr) {
    if (count != nullptr) *count = 0;
    return JNI_OK;
  }
  kelvraJNI_fillInvokeInterface(vm);
  buffer[0] = reinterpret_cast<JavaVM*>(vm);
  if (count != nullptr) *count = 1;
  return JNI_OK;
}

// The VM is created by its own executable only, one per process: a second one cannot be made.
jint JNI_CreateJavaVM(JavaVM** pvm, void** penv, void*) {
  if (pvm != nullptr) *pvm = nullptr;
  if (penv != nullptr) *penv = nullptr;
  return kelvraVM_vm != nullptr ? JNI_EEXIST : JNI_ERR;
}

// JavaVMInitArgs of a supported version has no defaults to fill in.
jint JNI_GetDefaultJavaVMInitArgs(void* args) {
  if (args == nullptr) return JNI_ERR;
  const jint version = static_cast<JavaVMInitArgs*>(args)->version;
  return version != JNI_VERSION_1_1 && kelvraJNIutil_IsSupportedVersion(version) ? JNI_OK : JNI_EVERSION;
}

// Unloading the VM from native code is not supported: the VM ends when its last non-daemon thread
// ends or System.exit is called.
jint JNI_DestroyJavaVM(JavaVM*) { return JNI_ERR; }
