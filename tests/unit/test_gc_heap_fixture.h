// A small heap for the block-heap tests: a private reservation, a zeroed thread context with its
// own tag stack, a pacing function that only takes the paid blocks out of the budget (and counts
// them) and an optional growth callback that adds a fixed number of blocks.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvra_gc.h"
#include "kelvra_list.h"

namespace testheap {

inline int32_t pacedBlocks = 0;
inline int32_t growthCalls = 0;
inline int32_t growthIncrement = 0;

inline void countingPace(ThreadContext* ctx, int32_t n) {
  ctx->gcRecord->freeBlocks -= n;
  pacedBlocks += n;
}

inline void fixedGrowth(ThreadContext* ctx) {
  growthCalls++;
  kelvraGC_growHeap(ctx, growthIncrement);
}

constexpr size_t kGroups256 = size_t(256) * KELVRA_GROUP_BYTES;

struct Heap {
  uint8_t* memory = nullptr;
  size_t reserved = 0;
  GcRecord* gc = nullptr;
  ThreadContext* ctx = nullptr;

  // Reserves `reserveBytes`, of which `initialBytes` form the initial part. Returns kelvraGC_initHeap's result.
  int32_t create(size_t initialBytes, size_t reserveBytes, GcGrowthCallback growth = nullptr) {
    reserved = reserveBytes;
    void* m = mmap(nullptr, reserveBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (m == MAP_FAILED) return -1;
    memory = static_cast<uint8_t*>(m);
    gc = static_cast<GcRecord*>(calloc(1, sizeof(GcRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraMemoryBase = 0;
    pacedBlocks = growthCalls = 0;
    return kelvraGC_initHeap(ctx, gc, memory, memory + initialBytes, memory + reserveBytes, 0, 0, 0, 10, growth);
  }

  // A ready heap: record, chunk, root list, bootstrap tag block and a tag stack of 64 slots.
  void createReady(size_t initialBytes = 2 * kGroups256, size_t reserveBytes = 64 << 20,
                   GcGrowthCallback growth = nullptr) {
    ASSERT_EQ(create(initialBytes, reserveBytes, growth), 1);
    gc->pacingFunction = countingPace;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 64), 1);
    pacedBlocks = 0;
  }

  ~Heap() {
    if (memory != nullptr) munmap(memory, reserved);
    free(gc);
    free(ctx);
  }

  ObjectRef firstRef() const { return kelvraGC_chunkFirstRef(gc->chunk); }
  int32_t rangeCount() const {
    int32_t n = 0;
    for (ObjectRef r = gc->freeHead; r != 0; r = kelvraGC_range(r)->next) n++;
    return n;
  }
  int64_t freeRangeBlocks() const {
    int64_t n = 0;
    for (ObjectRef r = gc->freeHead; r != 0; r = kelvraGC_range(r)->next) n += kelvraGC_range(r)->length;
    return n;
  }
  std::string check() const {
    char message[256];
    int32_t faults = kelvraGC_checkHeap(gc, message, sizeof message);
    return faults == 0 ? std::string() : std::to_string(faults) + ": " + message;
  }
  // Takes every free block of the heap (no pacing).
  void exhaust() {
    while (kelvraGC_takeBlock(gc, 0, 1) != 0) {}
  }
};

}  // namespace testheap
