// Natives of com/vantri/kelvra/lang/Environment: the process environment as Java strings.
#include <cstdint>

#include "kelvra_envvars.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"

namespace {
constexpr int32_t kBufferSize = 4096;
}

// The variable's value, or null when it is unset or its name is longer than 4095 characters. The
// name's characters count by their low 8 bits. Needs 8 KiB of native stack for its two buffers.
extern "C" ObjectRef Kvl_com_vantri_kelvra_lang_Environment_nativeGetEnv(ThreadContext* ctx, ObjectRef name) {
  char here;
  if (ctx->nativeStackLimit != nullptr &&
      static_cast<char*>(kelvraMisc_identity(&here)) <= static_cast<char*>(ctx->nativeStackLimit) + 2 * kBufferSize) {
    kelvra_throwStackOvrflwErr(ctx);
  }
  if (name == 0) kelvra_throwNullPtrExc(ctx);
  char nameBuffer[kBufferSize];
  char valueBuffer[kBufferSize];
  if (kelvraMisc_charArrayToCString(ctx, name, nameBuffer, kBufferSize) == 0) return 0;
  char* value = kelvra_getEnvironmentVariableInVM(ctx, nameBuffer, valueBuffer, kBufferSize);
  if (value == nullptr) return 0;
  const ObjectRef string = kelvraMisc_CStringToJavaString(ctx, value);
  kelvra_freeEnvironmentVariableInVM(ctx, value, valueBuffer);
  if (string == 0) kelvra_throwOutOfMemErr(ctx);
  return string;
}
