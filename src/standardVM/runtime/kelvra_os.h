// The OS porting layer: files, environment, standard streams, threads, clocks, signals, memory,
// time zone and executable path. Functions return 1 for success and 0 for failure unless stated
// otherwise; the reason is errno, or the thread's LastError when errno is 0.
#pragma once

#include <pthread.h>
#include <cstdint>

#include "kelvra_types.h"

// The OS thread record inside every ThreadContext. Its size is part of the configuration's
// compatibility block and is checked at start-up.
struct PlatformThread {
  pthread_cond_t realtimeCond;   // timed waits on CLOCK_REALTIME; wait token of an untimed sleep
  pthread_cond_t monotonicCond;  // timed waits on CLOCK_MONOTONIC
  pthread_mutex_t startMutex;    // priority-inheritance start barrier
  pthread_cond_t* waitToken;     // condition the thread sleeps on; null when not sleeping or woken
  void* (*body)(void*);
  void* bodyArgument;
  int32_t attached;              // 1: the record describes an existing (attached) thread
  pthread_t createdThread;
  pthread_t attachedThread;
  int32_t terminated;
  int32_t policy;
  int32_t savedPolicy;
  int32_t savedPriority;
  void* ownStackTop;             // null when the system chose the stack
  int32_t ownStackSize;
  int32_t kernelThreadId;
};
static_assert(sizeof(PlatformThread) == 216, "PlatformThread layout");
