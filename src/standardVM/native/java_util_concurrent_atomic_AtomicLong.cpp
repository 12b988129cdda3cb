// The native of java/util/concurrent/atomic/AtomicLong: the 64-bit compare-and-swap of the VM is a
// locked compare-exchange, so it is always lock-free.
#include "kelvra_reflect.h"

extern "C" uint8_t Kvl_java_util_concurrent_atomic_AtomicLong_VMSupportsCS8(ThreadContext* ctx) { return 1; }
