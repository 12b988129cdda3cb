// Helpers shared by the thread, scheduler and monitor modules.
#pragma once

#include <pthread.h>
#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_types.h"
#include "kelvra_vm.h"

#define KELVRA_INTERNAL "INTERNAL ERROR: "

inline int32_t kelvraThreads_loadState(ThreadContext* t) { return __atomic_load_n(&t->state, __ATOMIC_ACQUIRE); }
// Compare-and-swap of a state word; returns the value found.
inline int32_t kelvraThreads_casState(ThreadContext* t, int32_t expected, int32_t desired) {
  int32_t e = expected;
  __atomic_compare_exchange_n(&t->state, &e, desired, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
  return e;
}
inline uint64_t kelvraThreads_tsc() { return __builtin_ia32_rdtsc(); }
