// The VM's version record and the one jvm.h function the class library looks up by name.
#include <cstring>

#include "kelvra_jvm.h"
#include "kelvra_print.h"

namespace {
constexpr uint32_t VERSION_WORD = 0x08000600;   // 8.0.6
constexpr uint32_t BUILD_NUMBER = 9471;
constexpr uint8_t ATTACH_SUPPORTED = 0x1;
}  // namespace

extern "C" {

void JVM_GetVersionInfo(JNIEnv*, jvm_version_info* info, size_t size) {
  if (size != sizeof(jvm_version_info)) kelvra_halt("INTERNAL ERROR: ", "jvm_version_info size wrong");
  info->jvm_version = VERSION_WORD;
  info->jvm_build = BUILD_NUMBER & 0x7fffffffu;
  info->update_version = 0;
  info->special_update_version = 0;
  info->flags |= ATTACH_SUPPORTED;
}

// An unknown name is the caller's question, not a broken invariant: it gets null, as a failed
// symbol lookup would give, and the caller decides what to do without the function.
void* JDK_FindJvmEntry(const char* name) {
  if (name != nullptr && std::strcmp(name, "JVM_GetVersionInfo") == 0) return reinterpret_cast<void*>(&JVM_GetVersionInfo);
  return nullptr;
}

}  // extern "C"
