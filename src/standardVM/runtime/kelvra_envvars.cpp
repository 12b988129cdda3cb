// Environment variables of any length, fetched into the caller's buffer or an exact-size tracked
// allocation.
#include "kelvra_envvars.h"

#include "kelvra_misc.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"

namespace {

constexpr const char* TAG = "kelvra_envvars";

// The caller's situation: without a context the thread is not in the VM; with one it is, and
// leaves the VM around every read of the environment.
struct EnvAccess {
  ThreadContext* ctx;

  int32_t read(const char* name, char* buffer, int32_t size, int32_t* needed) const {
    if (ctx != nullptr) kelvraMisc_leaveVM(ctx);
    int32_t ok = kelvraOS_getenv(name, buffer, size, needed);
    if (ctx != nullptr) kelvraMisc_enterVM(ctx);
    return ok;
  }

  char* allocate(int32_t size, int32_t line) const {
    size_t bytes = static_cast<size_t>(size);
    return static_cast<char*>(ctx != nullptr ? kelvraResources_mallocInVM(ctx, bytes, TAG, line)
                                             : kelvraResources_mallocBasic(bytes, TAG, line));
  }

  void release(char* value) const {
    if (ctx != nullptr) {
      kelvraResources_freeInVM(ctx, value);
    } else {
      kelvraResources_freeBasic(value);
    }
  }
};

void allocationFailed(int32_t size, const char* name) {
  kelvraOS_stderrPrintf("Failed to allocate %d bytes for var %s", size, name);
}

// Reads the variable into an allocation of exactly `needed` bytes. Should the value have grown
// since `needed` was measured, the read is repeated with the new size.
char* fetchExact(const EnvAccess& env, const char* name, int32_t needed) {
  for (;;) {
    char* value = env.allocate(needed, __LINE__);
    if (value == nullptr) {
      allocationFailed(needed, name);
      return nullptr;
    }
    int32_t now = 0;
    if (env.read(name, value, needed, &now)) return value;
    env.release(value);
    if (now == 0) return nullptr;   // unset meanwhile
    needed = now;
  }
}

char* fetch(const EnvAccess& env, const char* name, char* buffer, int32_t size) {
  int32_t needed = 0;
  if (buffer != nullptr && size > 0) {
    if (env.read(name, buffer, size, &needed)) return buffer;
    if (needed == 0) return nullptr;
    return fetchExact(env, name, needed);
  }
  char* probe = env.allocate(KELVRA_ENV_PROBE_SIZE, __LINE__);
  if (probe == nullptr) {
    allocationFailed(KELVRA_ENV_PROBE_SIZE, name);
    return nullptr;
  }
  env.read(name, probe, KELVRA_ENV_PROBE_SIZE, &needed);
  env.release(probe);
  if (needed == 0) return nullptr;
  return fetchExact(env, name, needed);
}

}  // namespace

char* kelvra_getEnvironmentVariableBasic(const char* name, char* buffer, int32_t size) {
  return fetch(EnvAccess{nullptr}, name, buffer, size);
}

void kelvra_freeEnvironmentVariableBasic(char* value, char* buffer) {
  if (value != nullptr && value != buffer) kelvraResources_freeBasic(value);
}

char* kelvra_getEnvironmentVariableInVM(ThreadContext* ctx, const char* name, char* buffer,
                                        int32_t size) {
  return fetch(EnvAccess{ctx}, name, buffer, size);
}

void kelvra_freeEnvironmentVariableInVM(ThreadContext* ctx, char* value, char* buffer) {
  if (value != nullptr && value != buffer) kelvraResources_freeInVM(ctx, value);
}
