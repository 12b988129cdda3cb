// Weak stand-ins for words and functions of modules the thread modules use before those modules
// are linked; each owning module's definition replaces its stand-in.
#include "kelvra_threads_internal.h"

// Heap base of the block heap (the heap module defines it).
__attribute__((weak)) uint8_t* kelvraMemoryBase = nullptr;

// The Java side of the thread module: locking a Thread object's context.
__attribute__((weak)) ThreadContext* kelvraThreads_lockThreadContext(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraThreads_lockThreadContext");
}
__attribute__((weak)) void kelvraThreads_unlockThreadContext(ThreadContext*, ObjectRef) {
  kelvra_haltNotImplemented("kelvraThreads_unlockThreadContext");
}
