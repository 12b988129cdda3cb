// The management library: its two globals (the management table and its version word) and the
// natives of sun/management/VMManagementImpl, which read the VM's figures through that table.
// JNI-style: called outside the VM. The globals are filled at VM bring-up by kelvraJMM_install and
// again by the library's load hook.
#include <jni.h>

#include <cstdio>

#include "kelvra_jmm.h"
#include "kelvra_jni.h"
#include "kelvra_vm.h"

namespace {

const JmmInterface* jmmInterface = nullptr;
jint jmmVersion = 0;

// The table's entries by jmm.h slot.
constexpr int SLOT_GET_VERSION = 2;
constexpr int SLOT_GET_INPUT_ARGUMENT_ARRAY = 6;
constexpr int SLOT_GET_LONG_ATTRIBUTE = 13;
constexpr int SLOT_GET_BOOL_ATTRIBUTE = 14;

template <typename F>
F slot(int index) {
  return reinterpret_cast<F>(jmmInterface->slot[index]);
}

jlong longAttribute(JNIEnv* env, jint attribute) {
  return slot<decltype(&kelvraJMM_GetLongAttribute)>(SLOT_GET_LONG_ATTRIBUTE)(env, nullptr, attribute);
}

jboolean boolAttribute(JNIEnv* env, jint attribute) {
  return slot<decltype(&kelvraJMM_GetBoolAttribute)>(SLOT_GET_BOOL_ATTRIBUTE)(env, attribute);
}

// Sets the class's static boolean field when it exists.
void setSupportField(JNIEnv* env, jclass cls, const char* name, jboolean value) {
  jfieldID field = env->GetStaticFieldID(cls, name, "Z");
  if (field != nullptr) {
    env->SetStaticBooleanField(cls, field, value);
  } else {
    env->ExceptionClear();
  }
}

// The long attributes the natives read, with each native's name.
#define KELVRA_MGMT_LONG_NATIVES(X)              \
  X(getTotalClassCount, jlong, 1)                \
  X(getUnloadedClassCount, jlong, 2)             \
  X(getTotalThreadCount, jlong, 3)               \
  X(getLiveThreadCount, jint, 4)                 \
  X(getPeakThreadCount, jint, 5)                 \
  X(getDaemonThreadCount, jint, 6)               \
  X(getStartupTime, jlong, 7)                    \
  X(getUptime0, jlong, 11)                       \
  X(getTotalCompileTime, jlong, 8)               \
  X(getProcessId, jint, 201)                     \
  X(getSafepointCount, jlong, 105)               \
  X(getTotalSafepointTime, jlong, 107)           \
  X(getSafepointSyncTime, jlong, 106)            \
  X(getTotalApplicationNonStoppedTime, jlong, 108) \
  X(getLoadedClassSize, jlong, 101)              \
  X(getUnloadedClassSize, jlong, 102)            \
  X(getClassLoadingTime, jlong, 103)             \
  X(getMethodDataSize, jlong, 112)               \
  X(getInitializedClassCount, jlong, 110)        \
  X(getClassInitializationTime, jlong, 111)      \
  X(getClassVerificationTime, jlong, 113)

#define KELVRA_MGMT_BOOL_NATIVES(X)              \
  X(isThreadContentionMonitoringEnabled, 23)     \
  X(isThreadCpuTimeEnabled, 24)                  \
  X(isThreadAllocatedMemoryEnabled, 25)          \
  X(getVerboseClass, 22)                         \
  X(getVerboseGC, 21)

}  // namespace

void kelvraJMM_install(ThreadContext* ctx) {
  kelvraJNI_leaveVM(ctx);
  jmmInterface = static_cast<const JmmInterface*>(JVM_GetManagement(JMM_VERSION_1_0));
  jmmVersion = KELVRA_JMM_VERSION;
  kelvraJNI_enterVM(ctx);
}

extern "C" {

// The library's load hook: the table again, and its version from the table itself.
JNIEXPORT jint JNICALL JNI_OnLoad_management(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2) != JNI_OK) return JNI_ERR;
  const JmmInterface* table = static_cast<const JmmInterface*>(JVM_GetManagement(JMM_VERSION_1_0));
  if (table == nullptr) return JNI_ERR;
  jmmInterface = table;
  jmmVersion = slot<decltype(&kelvraJMM_GetVersion)>(SLOT_GET_VERSION)(env);
  return JNI_VERSION_1_2;
}

JNIEXPORT jstring JNICALL Java_sun_management_VMManagementImpl_getVersion0(JNIEnv* env, jclass) {
  char text[32];
  snprintf(text, sizeof text, "%d.%d", (jmmVersion >> 16) & 0xFFF, (jmmVersion >> 8) & 0xFF);
  return env->NewStringUTF(text);
}

JNIEXPORT void JNICALL Java_sun_management_VMManagementImpl_initOptionalSupportFields(JNIEnv* env, jclass cls) {
  setSupportField(env, cls, "compTimeMonitoringSupport", JNI_FALSE);
  setSupportField(env, cls, "threadContentionMonitoringSupport", JNI_FALSE);
  setSupportField(env, cls, "currentThreadCpuTimeSupport", JNI_TRUE);
  setSupportField(env, cls, "otherThreadCpuTimeSupport", JNI_FALSE);
  setSupportField(env, cls, "bootClassPathSupport", JNI_TRUE);
  setSupportField(env, cls, "objectMonitorUsageSupport", JNI_TRUE);
  setSupportField(env, cls, "synchronizerUsageSupport", JNI_TRUE);
}

#define KELVRA_MGMT_DEFINE_LONG(name, R, attribute)                                      \
  JNIEXPORT R JNICALL Java_sun_management_VMManagementImpl_##name(JNIEnv* env, jobject) { \
    return static_cast<R>(longAttribute(env, attribute));                                \
  }
KELVRA_MGMT_LONG_NATIVES(KELVRA_MGMT_DEFINE_LONG)
#undef KELVRA_MGMT_DEFINE_LONG

#define KELVRA_MGMT_DEFINE_BOOL(name, attribute)                                                \
  JNIEXPORT jboolean JNICALL Java_sun_management_VMManagementImpl_##name(JNIEnv* env, jobject) { \
    return boolAttribute(env, attribute);                                                       \
  }
KELVRA_MGMT_BOOL_NATIVES(KELVRA_MGMT_DEFINE_BOOL)
#undef KELVRA_MGMT_DEFINE_BOOL

JNIEXPORT jobjectArray JNICALL Java_sun_management_VMManagementImpl_getVmArguments0(JNIEnv* env, jobject) {
  return slot<decltype(&kelvraJMM_GetInputArgumentArray)>(SLOT_GET_INPUT_ARGUMENT_ARRAY)(env);
}

JNIEXPORT jint JNICALL Java_sun_management_VMManagementImpl_getAvailableProcessors(JNIEnv* env, jobject) {
  return kelvraJNI_context(env)->vm->cpuCount;
}

}  // extern "C"
