// Basic types shared by every module of the runtime.
#pragma once

#include <cstddef>
#include <cstdint>

// A Java reference: the index of a 32-byte heap block counted from kelvraMemoryBase; 0 is null.
using ObjectRef = uint32_t;

struct VmRecord;
struct ThreadContext;
struct GcRecord;
struct PlatformThread;

// Values of a ThreadContext's state word. A thread holds the CPU exactly when the low three bits
// of the word are 0.
enum ThreadState : int32_t {
  THREAD_IN_VM = 0,
  THREAD_OUTSIDE_VM = 2,
  THREAD_READY = 3,
  THREAD_BLOCKED = 4,
  THREAD_CPU_STOLEN = 5,
  THREAD_TERMINATED = 6,
  THREAD_YIELD_REQUESTED = 8,
  THREAD_SYNC_SIGNALLED = 24,
};

// Runtime error codes recorded in a thread and turned into Java exceptions by the caller. The
// execution engine's table gives every code its text and exception class.
using VmErrorCode = int32_t;
constexpr VmErrorCode VM_OK = 0;
constexpr VmErrorCode VM_ERR_OUT_OF_MEMORY = 2;
constexpr VmErrorCode VM_ERR_STACK_OVERFLOW = 16;
constexpr VmErrorCode VM_ERR_EXCEPTION_PENDING = 17;

#define KELVRA_LIKELY(x) __builtin_expect(!!(x), 1)
#define KELVRA_UNLIKELY(x) __builtin_expect(!!(x), 0)
