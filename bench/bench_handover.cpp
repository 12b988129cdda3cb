// Hand-over of the virtual CPU: a monitor ping-pong between two Java-priority threads against a
// plain mutex/condition-variable ping-pong between two OS threads on the same OS CPU, and the
// wake-up latency of a high-priority thread while a low-priority thread spins through sync points.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"


namespace {

using Task = std::function<void(ThreadContext*)>;

alignas(VmRecord) uint8_t vmStorage[sizeof(VmRecord)];
VmRecord* vm = reinterpret_cast<VmRecord*>(vmStorage);
PriorityMapEntry priorityMap[39];
IdleWaitRow idleRows[3] = {{3, 5, 0}, {41, 1, 0}, {2147483647, 0, 100000}};
CpuRecord cpu;
CpuRecord* cpuOrder[1];
alignas(32) uint8_t heap[32 * 16];
ThreadContext* contexts[3];
Task tasks[3];
std::atomic<int> finished[3];

int64_t nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void* body(void* argument) {
  ThreadContext* t = static_cast<ThreadContext*>(argument);
  kelvraScheduler_lock(vm, t);
  kelvraScheduler_unlock(vm);
  kelvraScheduler_enterVm(t);
  for (;;) {
    Task task = std::move(tasks[t->threadIndex]);
    if (task) task(t);
    finished[t->threadIndex] = 1;
    kelvraScheduler_lock(vm, t);
    kelvraScheduler_blockLocked(t, t, BLOCK_UNUSED);
    kelvraScheduler_unlock(vm);
  }
  return nullptr;
}

bool idle(ThreadContext* t) {
  return __atomic_load_n(&t->state, __ATOMIC_ACQUIRE) == THREAD_BLOCKED && (t->blockedReasons & BLOCK_UNUSED) != 0;
}

void waitUntil(const std::function<bool()>& c) {
  while (!c()) usleep(200);
}

void setUpVm() {
  static bool done = false;
  if (done) return;
  done = true;
  kelvraResources_init();
  kelvraOS_initThreads();
  kelvraOS_initAffinity();
  kelvraOS_threadRestoreAffinity(nullptr);
  memset(static_cast<void*>(vm), 0, sizeof *vm);
  for (int j = 0; j <= 38; j++) {
    priorityMap[j].nativePriority = j <= 10 ? 0 : 2 * j + 1;
    priorityMap[j].policy = j <= 10 ? SCHED_OTHER : SCHED_FIFO;
  }
  ApplicationConfig& c = vm->config;
  c.priorityMap = priorityMap;
  c.topPriority = 38;
  c.priorityTreeWidth = 32;
  c.syncPriority.nativePriority = 1;
  c.syncPriority.policy = SCHED_FIFO;
  c.idleWaitTable = idleRows;
  c.maxThreads = 8;
  c.javaStackSize = 16384;
  c.nativeStackSize = 131072;
  c.priorityCeilings = 1;
  vm->schedulerClock = vm->relativeClock = 1;
  vm->firstUnusableRtPriority = -1;
  kelvraOS_mutexInit(&vm->schedulerMutex);
  kelvraOS_mutexInit(&vm->blockingIoMutex);
  kelvraScheduler_initCpus(vm, &cpu, cpuOrder, 1, 1);
  vm->maxNonStrictPriority = kelvraScheduler_findNormalPriorityBound(vm, 10);
  vm->readyList = static_cast<ThreadContext**>(calloc(8, sizeof(ThreadContext*)));
  vm->threads = static_cast<ThreadContext**>(calloc(8, sizeof(ThreadContext*)));
  kelvraMemoryBase = reinterpret_cast<uint64_t>(heap) - 4096 * 32;
  for (int i = 1; i <= 2; i++) {
    ThreadContext* t = kelvraThreads_allocContext(vm, i, 16384);
    vm->threads[i - 1] = t;
    vm->threadCount = i;
    contexts[i] = t;
    kelvraThreads_startNativeThreadWithBody(vm, t, body);
  }
  for (int i = 1; i <= 2; i++) waitUntil([i] { return idle(contexts[i]); });
}

void startFromOutside(int index, int32_t priority, Task task) {
  waitUntil([index] { return idle(contexts[index]); });
  finished[index] = 0;
  tasks[index] = std::move(task);
  kelvraThreads_setBasePriority(nullptr, contexts[index], priority);
  kelvraScheduler_unblockAsVm(vm, contexts[index], BLOCK_UNUSED);
}

constexpr int kRounds = 20000;

// Two threads of Java priority 5 hand a monitor back and forth with notify and wait.
void BM_MonitorPingPong(benchmark::State& state) {
  setUpVm();
  ObjectRef m = 4097;
  for (auto _ : state) {
    std::atomic<int64_t> start{0}, end{0};
    auto player = [m, &start, &end](ThreadContext* t) {
      kelvraMonitor_enter(t, m);
      if (start == 0) start = nowNs();
      for (int i = 0; i < kRounds; i++) {
        kelvraMonitor_notify(t, m, 0);
        kelvraMonitor_wait(t, m, 1, 0, 0, 0);
      }
      kelvraMonitor_notify(t, m, 0);
      end = nowNs();
      kelvraMonitor_exit(t, m);
    };
    startFromOutside(1, 5, player);
    startFromOutside(2, 5, player);
    waitUntil([] { return finished[1].load() && finished[2].load(); });
    double perHandover = static_cast<double>(end - start) / (2.0 * kRounds);
    state.SetIterationTime(static_cast<double>(end - start) / 1e9);
    state.counters["ns_per_handover"] = perHandover;
  }
}
BENCHMARK(BM_MonitorPingPong)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same exchange between two OS threads with a mutex and a condition variable, pinned to one
// OS CPU as the VM threads are.
void BM_MutexCondvarPingPong(benchmark::State& state) {
  setUpVm();
  for (auto _ : state) {
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t cond = PTHREAD_COND_INITIALIZER;
    int turn = 0;
    int64_t start = 0, end = 0;
    auto player = [&](int me) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(kelvraOS_vmCpu >= 0 ? kelvraOS_vmCpu : 0, &set);
      pthread_setaffinity_np(pthread_self(), sizeof set, &set);
      pthread_mutex_lock(&mutex);
      if (start == 0) start = nowNs();
      for (int i = 0; i < kRounds; i++) {
        while (turn != me) pthread_cond_wait(&cond, &mutex);
        turn = 1 - me;
        pthread_cond_signal(&cond);
      }
      end = nowNs();
      pthread_mutex_unlock(&mutex);
    };
    std::thread a(player, 0), b(player, 1);
    a.join();
    b.join();
    state.SetIterationTime(static_cast<double>(end - start) / 1e9);
    state.counters["ns_per_handover"] = static_cast<double>(end - start) / (2.0 * kRounds);
  }
}
BENCHMARK(BM_MutexCondvarPingPong)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A thread of high priority sleeps 1 ms at a time while a thread of low priority spins through
// sync points; the latency is the time from the end of the sleep to the high thread running.
void BM_HighPriorityWakeupWhileLowSpins(benchmark::State& state) {
  setUpVm();
  const int32_t high = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    std::vector<int64_t> latencies;
    latencies.reserve(200);
    std::atomic<bool> stop{false};
    startFromOutside(1, 3, [&](ThreadContext* t) {
      while (!stop) kelvraScheduler_poll(t);
    });
    startFromOutside(2, high, [&](ThreadContext* h) {
      for (int i = 0; i < 200; i++) {
        int64_t due = nowNs() + 1000000;
        kelvraScheduler_timedBlock(h, BLOCK_UNSAFE_TIMED_PARK, 1, 1, 0, 0);
        latencies.push_back(nowNs() - due);
      }
      stop = true;
    });
    waitUntil([] { return finished[1].load() && finished[2].load(); });
    std::sort(latencies.begin(), latencies.end());
    double mean = 0;
    for (int64_t l : latencies) mean += static_cast<double>(l);
    mean /= static_cast<double>(latencies.size());
    state.SetIterationTime(mean / 1e9);
    state.counters["mean_us"] = mean / 1000.0;
    state.counters["p50_us"] = static_cast<double>(latencies[latencies.size() / 2]) / 1000.0;
    state.counters["p99_us"] = static_cast<double>(latencies[latencies.size() * 99 / 100]) / 1000.0;
    state.counters["max_us"] = static_cast<double>(latencies.back()) / 1000.0;
  }
}
BENCHMARK(BM_HighPriorityWakeupWhileLowSpins)->Arg(8)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
