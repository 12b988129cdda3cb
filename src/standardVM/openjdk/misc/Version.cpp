// Natives of sun.misc.Version: the VM's version record, found by name as the class library finds
// jvm.h functions it may lack, copied into the class's static fields.
#include <jni.h>

#include "kelvra_jvm.h"

extern "C" {

JNIEXPORT jboolean JNICALL Java_sun_misc_Version_getJvmVersionInfo(JNIEnv* env, jclass cls) {
  using GetVersionInfo = void (*)(JNIEnv*, jvm_version_info*, size_t);
  auto get = reinterpret_cast<GetVersionInfo>(JDK_FindJvmEntry("JVM_GetVersionInfo"));
  if (get == nullptr) return JNI_FALSE;
  jvm_version_info info{};
  get(env, &info, sizeof info);
  const struct {
    const char* name;
    jint value;
  } fields[] = {{"jvm_major_version", jint((info.jvm_version >> 24) & 0xff)},
                {"jvm_minor_version", jint((info.jvm_version >> 16) & 0xff)},
                {"jvm_micro_version", jint((info.jvm_version >> 8) & 0xff)},
                {"jvm_build_number", jint(info.jvm_build & 0x7fffffff)},
                {"jvm_update_version", jint(info.update_version)}};
  for (const auto& f : fields) {
    jfieldID id = env->GetStaticFieldID(cls, f.name, "I");
    if (id == nullptr) return JNI_FALSE;
    env->SetStaticIntField(cls, id, f.value);
  }
  if (info.special_update_version > 0) {
    const char special[2] = {char(info.special_update_version), 0};
    jfieldID id = env->GetStaticFieldID(cls, "jvm_special_version", "Ljava/lang/String;");
    jstring text = id == nullptr ? nullptr : env->NewStringUTF(special);
    if (text == nullptr) return JNI_FALSE;
    env->SetStaticObjectField(cls, id, text);
  }
  return JNI_TRUE;
}

}  // extern "C"
