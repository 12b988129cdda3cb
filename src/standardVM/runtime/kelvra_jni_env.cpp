// The JNI function tables, the thread's context as its JNIEnv, entering and leaving the VM, the
// fatal path of the JNI checks, the accepted versions, GetVersion, FatalError, GetJavaVM and GetEnv.
//
// Both tables are constant data built at compile time from the list of jni.h slots
// (KELVRA_JNI_FUNCTIONS): every slot holds the VM's JNI_<name>. The checked table differs from the
// plain one in the instance-field slots, GetArrayLength and the two primitive-array critical slots,
// which hold checkedJNI_<name>.
#include <cstdarg>
#include <cstdio>
#include <pthread.h>
#include <unistd.h>

#include "kelvra_jni.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Slot n of both tables holds JNI_<name of slot n>; the checked table holds checkedJNI_<name> in
// the instance-field slots, GetArrayLength and the two primitive-array critical slots.
constexpr JNINativeInterface_ makeTable(bool checked) {
  JNINativeInterface_ t{};
#define KELVRA_JNI_SLOT_FUNCTION(Name) t.Name = &JNI_##Name;
  KELVRA_JNI_FUNCTIONS(KELVRA_JNI_SLOT_FUNCTION)
#undef KELVRA_JNI_SLOT_FUNCTION
  if (checked) {
#define KELVRA_JNI_CHECKED_SLOT(Name) t.Name = &checkedJNI_##Name;
    KELVRA_JNI_CHECKED(KELVRA_JNI_CHECKED_SLOT)
#undef KELVRA_JNI_CHECKED_SLOT
  }
  return t;
}

constexpr JNINativeInterface_ kPlainTable = makeTable(false);
constexpr JNINativeInterface_ kCheckedTable = makeTable(true);

// The list covers every slot of the header's table.
#define KELVRA_JNI_COUNT(Name) +1
static_assert(4 + (0 KELVRA_JNI_FUNCTIONS(KELVRA_JNI_COUNT)) == KELVRA_JNI_TABLE_SLOTS,
              "every slot of JNINativeInterface_ is listed");
#undef KELVRA_JNI_COUNT

bool checkJni(const ThreadContext* env) { return env->vm != nullptr && env->vm->config.checkedJni != 0; }

}  // namespace

const void* init_JNI() { return &kPlainTable; }
const void* init_checkedJNI() { return &kCheckedTable; }

// ---- the VM-state protocol ------------------------------------------------------------------------

void kelvraJNI_enterVM(ThreadContext* env) {
  if (checkJni(env)) {
    ThreadContext* self = kelvraThreads_currentContext(env->vm);
    if (self != env) {
      // The environment belongs to another thread (or the caller has none): the report and the
      // exit must not act on the other thread's context.
      static const char kMessage[] = "FATAL ERROR in native method: Using JNIEnv in non-Java thread\n";
      if (self != nullptr) {
        kelvraScheduler_enterVm(self);
        kelvraJNI_reportFatal(self, kMessage);
      }
      kelvraPrint_printErr(nullptr, kMessage);
      fflush(stderr);
      _exit(1);
    }
  }
  kelvraScheduler_enterVm(env);
}

void kelvraJNI_leaveVM(ThreadContext* env) { kelvraScheduler_leaveVm(env); }

void kelvraJNI_checkPending(ThreadContext* env) {
  if (checkJni(env) && kelvraJNI_services.getPending(env) != 0) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: JNI call made with exception pending.");
  }
}

namespace {
// Ends the VM with exit status 1 after a fatal JNI report.
[[noreturn]] void endFatally(ThreadContext* env) {
  if (env->attachContext != 0) {
    // The VM's exit sequence stops every Java thread but cannot stop the attached thread that runs
    // it; the fatal end of an attached thread ends the process itself.
    fflush(stdout);
    fflush(stderr);
    _exit(1);
  }
  kelvraJNI_services.exitVm(env, 1);
  kelvra_halt("INTERNAL ERROR: ", "the VM exit returned");
}
}  // namespace

void kelvraJNI_reportFatal(ThreadContext* env, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintErr(env, format, args);
  va_end(args);
  kelvraJNI_services.dumpThread(env, env);
  endFatally(env);
}

void kelvraJNIutil_FatalError(ThreadContext* env, const char* message) {
  kelvraPrint_printErr(nullptr, "FATAL ERROR in native method: ");
  kelvraPrint_printErr(nullptr, "%s\n", message);
  endFatally(env);
}

// JNI 1.8 is the version of Java SE 8, whose interface this VM provides.
bool kelvraJNIutil_IsSupportedVersion(int32_t version) {
  return version == JNI_VERSION_1_1 || version == JNI_VERSION_1_2 || version == JNI_VERSION_1_4 ||
         version == JNI_VERSION_1_6 || version == JNI_VERSION_1_8;
}

// ---- JNI functions of the environment -------------------------------------------------------------

jint JNI_GetVersion(JNIEnv*) { return JNI_VERSION_1_6; }

void JNI_FatalError(JNIEnv* e, const char* message) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_reportFatal(env, "FATAL ERROR in native method: %s\n", message);
}

// Slots 3-7 of the VM's invocation table, written once, before the VM is first handed out.
void kelvraJNI_fillInvokeInterface(VmRecord* vm) {
  auto* table = static_cast<JNIInvokeInterface_*>(const_cast<void*>(vm->invokeInterface));
  if (__atomic_load_n(&table->AttachCurrentThreadAsDaemon, __ATOMIC_ACQUIRE) != nullptr) return;
  static pthread_mutex_t fillLock = PTHREAD_MUTEX_INITIALIZER;
  pthread_mutex_lock(&fillLock);
  if (table->AttachCurrentThreadAsDaemon == nullptr) {
    table->DestroyJavaVM = &JNI_DestroyJavaVM;
    table->AttachCurrentThread = &JNI_AttachCurrentThread;
    table->DetachCurrentThread = &JNI_DetachCurrentThread;
    table->GetEnv = &JNI_GetEnv;
    // The last slot written says the table is complete.
    __atomic_store_n(&table->AttachCurrentThreadAsDaemon, &JNI_AttachCurrentThreadAsDaemon, __ATOMIC_RELEASE);
  }
  pthread_mutex_unlock(&fillLock);
}

jint JNI_GetJavaVM(JNIEnv* e, JavaVM** vm) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  kelvraJNI_fillInvokeInterface(env->vm);
  *vm = reinterpret_cast<JavaVM*>(env->vm);
  kelvraJNI_leaveVM(env);
  return JNI_OK;
}

jint JNI_GetEnv(JavaVM* javaVm, void** out, jint version) {
  *out = nullptr;
  ThreadContext* ctx = kelvraThreads_currentContext(reinterpret_cast<VmRecord*>(javaVm));
  if (ctx == nullptr) return JNI_EDETACHED;
  const int32_t kind = version & 0x70000000;
  if (kind == 0x30000000) return version == 0x30010000 ? JNI_ERR : JNI_EVERSION;
  if (kind != 0) return JNI_EINVAL;
  if (!kelvraJNIutil_IsSupportedVersion(version)) return JNI_EVERSION;
  *out = ctx;
  return JNI_OK;
}

