#include <gtest/gtest.h>

#include <cstddef>

#include "kelvra_threads.h"

// A thread holds the CPU exactly when the low three bits of its state word are 0.
TEST(ThreadState, HoldsCpuExactlyForInVmStates) {
  struct Case { ThreadState state; bool holdsCpu; };
  const Case cases[] = {
      {THREAD_IN_VM, true},          {THREAD_OUTSIDE_VM, false}, {THREAD_READY, false},
      {THREAD_BLOCKED, false},       {THREAD_CPU_STOLEN, false}, {THREAD_TERMINATED, false},
      {THREAD_YIELD_REQUESTED, true}, {THREAD_SYNC_SIGNALLED, true},
  };
  for (const Case& c : cases) EXPECT_EQ((c.state & 7) == 0, c.holdsCpu) << c.state;
}

TEST(ThreadContext, FirstWordIsTheJniTable) {
  EXPECT_EQ(offsetof(ThreadContext, jniFunctions), 0u);
}
