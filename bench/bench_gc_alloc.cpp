// Allocation throughput and the worst single allocation against the average, with the collector
// paced by allocation (dynamic pacing), at 25 %, 50 % and 75 % of the heap live.
//
// A rooted table holds the live set. Each step allocates an object (4..32 words, or a small int or
// reference array) and stores it over a random table slot whose object had the same size, so the
// live set stays at its level while every allocation makes the same amount of garbage. Each
// allocation is timed on its own, and the collector work it paid for is counted in units (a
// wrapper around the phase functions), which shows the pacing's bound without the noise of a
// shared machine. Allocations during which the thread was switched out by the OS (its count of
// context switches changed) are reported apart from the worst case. Prints a few lines per level;
// it reports, it does not fail.
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "kelvra_gc.h"
#include "kelvra_threads.h"

namespace {

constexpr int32_t HEAP_BLOCKS = 1 << 20;   // 32 MiB of blocks
constexpr int32_t STEPS = 2000000;

struct Heap {
  ThreadContext* ctx = nullptr;
  GcRecord* gc = nullptr;
  void* mapping = nullptr;
  size_t size = 0;

  bool create() {
    const size_t bytes = static_cast<size_t>(HEAP_BLOCKS / 8 + 1) * 272 + 48 + 64;
    size = bytes + (1u << 16);
    mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapping == MAP_FAILED) return false;
    ctx = static_cast<ThreadContext*>(std::calloc(1, sizeof(ThreadContext)));
    gc = static_cast<GcRecord*>(std::calloc(1, sizeof(GcRecord)));
    kelvraMemoryBase = 0;
    char* start = static_cast<char*>(mapping);
    // The heap's start-up without the GC monitor and the memory areas (not needed here).
    if (!kelvraGC_initHeap(ctx, gc, start, start + bytes, start + bytes, 0, 0, 0, 0, nullptr) ||
        !kelvraGC_initRoots(ctx, 0, 0) || !kelvraGC_initThread(ctx, ctx, 256)) {
      return false;
    }
    gc->referenceStage = -1;
    gc->referentsReadable = 1;
    kelvraGC_flip(ctx);
    return true;
  }
  void destroy() {
    munmap(mapping, size);
    std::free(ctx);
    std::free(gc);
    kelvraMemoryBase = 0;
  }
};

// Counts the units of collector work done through the phase functions: the wrapper stays
// installed as the GcRecord's phase function and forwards to the collector's own.
GcPhaseFunction realPhase = nullptr;
int64_t unitsDone = 0;

int32_t countingPhase(ThreadContext* ctx, int32_t units) {
  GcRecord* gc = ctx->gcRecord;
  gc->phaseFunction = realPhase;
  int32_t left = realPhase(ctx, units);
  unitsDone += units - left;   // work beyond the request (left < 0) counts too
  realPhase = gc->phaseFunction;
  gc->phaseFunction = countingPhase;
  return left;
}

// Allocation kinds: an object of `words` words (a reference in word 3), or arrays.
struct Shape {
  int32_t kind;    // 0 object, 1 int array, 2 reference array
  int32_t size;    // words or elements
};

ObjectRef allocate(ThreadContext* ctx, Shape s) {
  switch (s.kind) {
    case 0: return kelvraGC_allocObject(ctx, (1u << 1) | (1u << 3), s.size);
    case 1: return kelvraGC_allocArray32(ctx, s.size);
    default: return kelvraGC_allocRefArray(ctx, s.size);
  }
}

int64_t contextSwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw + usage.ru_nvcsw;
}

int32_t blocksOf(ThreadContext* ctx, Shape s) {
  if (s.kind == 0) return kelvraGC_objectBlockCount(ctx, s.size);
  return (s.size + 3) / 8 + 1;
}

Shape randomShape(std::mt19937& rng) {
  uint32_t r = rng() % 100;
  if (r < 70) return Shape{0, 4 + static_cast<int32_t>(rng() % 29)};
  if (r < 90) return Shape{1, 1 + static_cast<int32_t>(rng() % 64)};
  return Shape{2, 1 + static_cast<int32_t>(rng() % 32)};
}

void runLevel(int32_t percent) {
  Heap heap;
  if (!heap.create()) {
    std::printf("live %d%%: heap could not be created\n", percent);
    return;
  }
  ThreadContext* ctx = heap.ctx;
  std::mt19937 rng(static_cast<uint32_t>(percent));
  const int64_t target = static_cast<int64_t>(heap.gc->totalBlocks) * percent / 100;

  // The live set: a rooted reference array of slots, with the shape of each slot's object.
  int32_t slots = static_cast<int32_t>(target / 3);
  ObjectRef table = kelvraGC_allocRefArray(ctx, slots);
  if (table == 0 || kelvraGC_addToRoots(ctx, table) == 0) {
    std::printf("live %d%%: table could not be allocated\n", percent);
    heap.destroy();
    return;
  }
  std::vector<Shape> shapes;
  int64_t live = (slots + 3) / 8 + 1;
  int32_t filled = 0;
  while (live < target && filled < slots) {
    Shape s = randomShape(rng);
    ObjectRef o = allocate(ctx, s);
    if (o == 0) break;
    kelvraGC_SetRefArray(ctx, table, filled++, o);
    shapes.push_back(s);
    live += blocksOf(ctx, s);
  }

  // Churn: timed allocations, each replacing a live object of the same shape.
  std::vector<int64_t> times;
  times.reserve(STEPS);
  int64_t maxUnits = 0, totalUnits = 0, switchedOut = 0, worstUndisturbed = 0;
  realPhase = heap.gc->phaseFunction;
  heap.gc->phaseFunction = countingPhase;
  int64_t blocks = 0, failures = 0;
  const int32_t cyclesBefore = heap.gc->completedFlips;
  auto begin = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < STEPS; i++) {
    int32_t slot = static_cast<int32_t>(rng() % static_cast<uint32_t>(filled));
    Shape s = shapes[static_cast<size_t>(slot)];
    unitsDone = 0;
    const int64_t switches = contextSwitches();
    auto t0 = std::chrono::steady_clock::now();
    ObjectRef o = allocate(ctx, s);
    auto t1 = std::chrono::steady_clock::now();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
    times.push_back(ns);
    if (contextSwitches() != switches) {
      switchedOut++;
    } else {
      worstUndisturbed = std::max(worstUndisturbed, ns);
    }
    totalUnits += unitsDone;
    maxUnits = std::max(maxUnits, unitsDone);
    if (o == 0) {
      failures++;
      kelvraGC_fullCollection(ctx);
      continue;
    }
    kelvraGC_SetRefArray(ctx, table, slot, o);
    blocks += blocksOf(ctx, s);
  }
  auto end = std::chrono::steady_clock::now();
  heap.gc->phaseFunction = realPhase;
  int64_t sum = 0;
  for (int64_t t : times) sum += t;
  // Throughput over the timed allocations alone (the loop's own bookkeeping left out).
  const double seconds = static_cast<double>(sum) / 1e9;
  (void)begin;
  (void)end;
  std::vector<int64_t> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double average = static_cast<double>(sum) / static_cast<double>(times.size());
  const int64_t worst = sorted.back();
  const int64_t p999 = sorted[sorted.size() * 999 / 1000];
  const int64_t p9999 = sorted[sorted.size() * 9999 / 10000];
  const double averageUnits = static_cast<double>(totalUnits) / STEPS;
  std::printf("live %2d%% (%lld of %d blocks): %.2f M allocations/s, %.1f MB/s, %d cycles, %lld failed\n"
              "  time:  average %.0f ns, 99.9%% %lld ns, 99.99%% %lld ns, worst %lld ns = %.0f x average\n"
              "         worst without a context switch %lld ns = %.0f x average (%lld allocations switched out)\n"
              "  work:  average %.2f units, worst %lld units = %.0f x average\n",
              percent, static_cast<long long>(live), heap.gc->totalBlocks,
              static_cast<double>(STEPS) / seconds / 1e6,
              static_cast<double>(blocks) * 32 / seconds / 1e6,
              heap.gc->completedFlips - cyclesBefore, static_cast<long long>(failures), average,
              static_cast<long long>(p999), static_cast<long long>(p9999),
              static_cast<long long>(worst), static_cast<double>(worst) / average,
              static_cast<long long>(worstUndisturbed),
              static_cast<double>(worstUndisturbed) / average, static_cast<long long>(switchedOut),
              averageUnits,
              static_cast<long long>(maxUnits), static_cast<double>(maxUnits) / averageUnits);
  heap.destroy();
}

}  // namespace

// Baseline: the same timing around a fixed loop of about the average allocation's length, to show
// how long the machine alone stalls a thread (interrupts, a hypervisor taking the CPU).
void baseline() {
  volatile int32_t sink = 0;
  int64_t sum = 0, worst = 0, worstUndisturbed = 0;
  for (int32_t i = 0; i < STEPS; i++) {
    const int64_t switches = contextSwitches();
    auto t0 = std::chrono::steady_clock::now();
    for (int32_t k = 0; k < 200; k++) sink = sink + k;
    auto t1 = std::chrono::steady_clock::now();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
    sum += ns;
    worst = std::max(worst, ns);
    if (contextSwitches() == switches) worstUndisturbed = std::max(worstUndisturbed, ns);
  }
  std::printf("baseline loop: average %.0f ns, worst %lld ns, worst without a context switch %lld ns\n",
              static_cast<double>(sum) / STEPS, static_cast<long long>(worst),
              static_cast<long long>(worstUndisturbed));
}

int main() {
  std::printf("collector allocation benchmark: %d allocations per level, dynamic pacing\n", STEPS);
  baseline();
  for (int32_t percent : {25, 50, 75}) runLevel(percent);
  return 0;
}
