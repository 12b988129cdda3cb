// Natives of java.util.TimeZone: the platform's zone id.
#include <jni.h>

#include "kelvra_compat.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"

namespace {
constexpr int32_t kZoneIdBufferSize = 64;
}  // namespace

extern "C" {

// The id of the platform's zone (TZ, /etc/timezone, /etc/localtime), or null. The Java home is not
// consulted: the zone files are the system's.
JNIEXPORT jstring JNICALL Java_java_util_TimeZone_getSystemTimeZoneID(JNIEnv* env, jclass,
                                                                      jstring javaHome) {
  if (javaHome == nullptr) return nullptr;
  char* home = kelvraCompat_getPlatformString(env, javaHome);
  if (home == nullptr) return nullptr;
  jstring result = nullptr;
  char* buffer = static_cast<char*>(
      kelvraResources_mallocBasic(kZoneIdBufferSize, "TimeZone_md", __LINE__));
  if (buffer != nullptr) {
    if (kelvraOS_getTimeZoneId(buffer, kZoneIdBufferSize) != 0) {
      result = kelvraCompat_newPlatformString(env, buffer);
    }
    kelvraResources_freeBasic(buffer);
  }
  kelvraCompat_releasePlatformString(env, home);
  return result;
}

// The library falls back to its own default offset id.
JNIEXPORT jstring JNICALL Java_java_util_TimeZone_getSystemGMTOffsetID(JNIEnv*, jclass) {
  return nullptr;
}

}  // extern "C"
