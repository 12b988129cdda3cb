// Environment variables of any length. A fetched value lies in the caller's buffer or in a tracked
// allocation of exactly its size (tag "kelvra_envvars"); the caller releases it with the free
// operation of the same variant, passing the same buffer.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Size of the probe allocation used when the caller gives no buffer.
constexpr int32_t KELVRA_ENV_PROBE_SIZE = 4096;

// No VM thread, or a thread outside the VM. Null when the variable is not set (or on exhausted
// memory, after a message).
char* kelvra_getEnvironmentVariableBasic(const char* name, char* buffer, int32_t size);
void kelvra_freeEnvironmentVariableBasic(char* value, char* buffer);

// A Java thread in the VM: every read of the environment is made outside the VM.
char* kelvra_getEnvironmentVariableInVM(ThreadContext* ctx, const char* name, char* buffer,
                                        int32_t size);
void kelvra_freeEnvironmentVariableInVM(ThreadContext* ctx, char* value, char* buffer);
