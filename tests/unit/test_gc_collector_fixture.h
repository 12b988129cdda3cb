// A small heap for collector tests: one mapped chunk, a minimal ThreadContext, synthetic classes
// (a class is a rooted object; instances carry it in their class word and are allocated with a
// reference bitmap), and a check that runs the heap verifier and the collector's colour checks.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_gc.h"
#include "kelvra_threads.h"

// The heap module's verifier, used when the heap module provides it.
__attribute__((weak)) int32_t kelvraGC_checkHeap(const GcRecord* gc, char* message, int32_t capacity);

namespace gctest {

inline int32_t& word(ObjectRef r, int32_t n) { return *kelvraGCBlocks::objectWord(r, n); }

struct TestHeap {
  ThreadContext* ctx = nullptr;
  GcRecord* gc = nullptr;
  ObjectRef heapArea = 0, immortalArea = 0;
  void* mapping = nullptr;
  size_t mappingSize = 0;

  // blocks: initial heap size in blocks; immortal/scoped: bytes of area backing store.
  // reserveBlocks: further blocks the heap may grow by (kelvraGC_growHeap).
  bool create(int32_t blocks, int32_t mode = 0, int32_t immortalBytes = 0,
              int32_t scopedBytes = 0, int32_t tagSlots = 512, int32_t reserveBlocks = 0) {
    const size_t bytes = static_cast<size_t>(blocks / 8 + 1) * 272 + 48 + 64;
    const size_t reserve = static_cast<size_t>(reserveBlocks / 8) * 272;
    mappingSize = bytes + reserve + (1u << 16);
    mapping = mmap(nullptr, mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return false;
    ctx = static_cast<ThreadContext*>(std::calloc(1, sizeof(ThreadContext)));
    gc = static_cast<GcRecord*>(std::calloc(1, sizeof(GcRecord)));
    kelvraMemoryBase = 0;
    char* start = static_cast<char*>(mapping);
    // kelvraGC_init without its GC monitor (the monitor module is not part of these tests): the
    // same steps, then the two start-up memory areas as the heap's start-up makes them.
    if (!kelvraGC_initHeap(ctx, gc, start, start + bytes, start + bytes + reserve, 0, mode, 0, 0,
                           nullptr) ||
        !kelvraGC_initRoots(ctx, immortalBytes, scopedBytes) ||
        !kelvraGC_initThread(ctx, ctx, tagSlots)) {
      return false;
    }
    heapArea = kelvraGC_allocRootObject(ctx, MEMAREA_BITMAP, MEMAREA_WORDS);
    immortalArea = kelvraGC_allocRootObject(ctx, MEMAREA_BITMAP, MEMAREA_WORDS);
    if (heapArea == 0 || immortalArea == 0 || kelvraGC_addToRoots(ctx, gc->bootstrapTagBlock) == 0) {
      return false;
    }
    word(heapArea, MEMAREA_MAX_ASSIGNABLE) = 1;
    word(heapArea, MEMAREA_NUM_BLOCKS) = gc->totalBlocks - gc->scopedBlocks;
    word(immortalArea, MEMAREA_INDEX) = 1;
    word(immortalArea, MEMAREA_SCOPE_STACK_INDEX) = 1;
    word(immortalArea, MEMAREA_MAX_ASSIGNABLE) = 1;
    gc->memoryAreaSlots[0] = heapArea;
    gc->memoryAreaSlots[1] = immortalArea;
    if (gc->immortalBlocks > 0) {
      if (kelvraGC_createMemoryArea(ctx, gc->immortalBlocks, immortalArea) != 0) return false;
    } else {
      gc->memoryAreaList = immortalArea;
    }
    gc->referenceStage = -1;
    gc->referentsReadable = 1;
    // kelvraGC_start without reading the clock.
    if (gc->mode < 0) {
      gc->phase = GC_PHASE_STOPPED;
      gc->phaseFunction = kelvraGC_idlePhase;
    } else {
      kelvraGC_flip(ctx);
    }
    return true;
  }

  void destroy() {
    if (mapping != nullptr) munmap(mapping, mappingSize);
    std::free(ctx);
    std::free(gc);
    mapping = nullptr;
    kelvraMemoryBase = 0;
  }

  // The heap verifier and the collector's colour checks; 0 when both pass.
  int32_t check() {
    char message[256] = {0};
    int32_t faults = &kelvraGC_checkHeap != nullptr ? kelvraGC_checkHeap(gc, message, sizeof message) : 0;
    if (faults != 0) std::fprintf(stderr, "heap verifier: %s\n", message);
    return faults + kelvraGC_verifyColours(ctx);
  }

  // One increment of the current phase function.
  int32_t step(int32_t units) { return gc->phaseFunction(ctx, units); }

  // Runs increments until the cycle counter has advanced by n, checking after each one.
  void cycles(int32_t n, int32_t units = 64) {
    const int32_t target = gc->completedFlips + n;
    while (gc->completedFlips - target < 0) {
      step(units);
      ASSERT_EQ(check(), 0) << "after an increment in phase " << gc->phase;
    }
  }

  // Runs increments until the phase is `phase`.
  void runTo(int32_t phase, int32_t units = 16) {
    for (int32_t guard = 0; gc->phase != phase && guard < 1000000; guard++) {
      step(units);
      ASSERT_EQ(check(), 0);
    }
    ASSERT_EQ(gc->phase, phase);
  }

  bool isFreeOrReused(ObjectRef r, int32_t id, int32_t idWord) {
    uint32_t st = kelvraGCBlocks::stateOf(gc, r);
    if ((st & BLOCK_HEAD) == 0 || (st & BLOCK_COLOUR_MASK) == 0) {
      return true;
    }
    return word(r, idWord) != id;
  }

  // A synthetic class: a rooted 5-word object whose word 4 may hold an ancestor display.
  ObjectRef makeClass(ObjectRef display = 0) {
    ObjectRef cls = kelvraGC_allocRootObject(ctx, (1u << 1) | (1u << 4), 5);
    if (cls != 0 && display != 0) kelvraGC_setObjectRefWord(ctx, cls, 4, display);
    return cls;
  }

  // An ancestor display of the given superclasses (top down).
  ObjectRef makeDisplay(std::initializer_list<ObjectRef> supers) {
    const int32_t n = static_cast<int32_t>(supers.size());
    uint32_t bitmap = 0;
    for (int32_t i = 0; i < n; i++) bitmap |= 1u << (2 + i);
    ObjectRef d = kelvraGC_allocRootObject(ctx, bitmap, 2 + n);
    if (d == 0) return 0;
    word(d, 1) = n;
    int32_t i = 2;
    for (ObjectRef s : supers) kelvraGC_setObjectRefWord(ctx, d, i++, s);
    return d;
  }

  // An instance of cls with `words` words and the reference bitmap (bit 1 is added).
  ObjectRef make(ObjectRef cls, uint32_t bitmap, int32_t words) {
    ObjectRef o = kelvraGC_allocObject(ctx, bitmap | 2u, words);
    if (o != 0) kelvraGC_setObjectRefWord(ctx, o, 1, cls);
    return o;
  }
};

}  // namespace gctest
