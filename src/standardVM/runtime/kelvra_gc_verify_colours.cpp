// Collector checks: the tri-colour invariant and the grey list, checked between collector
// increments by debug code and tests.
//  - every entry of the grey list is a white head block or a group that is marked as linked, and
//    the list ends within the number of blocks in use;
//  - every group holding a grey block is linked into the grey list, and every head block whose
//    collector word links it to a next grey entry is on the grey list;
//  - no marked (black) block holds a traced reference to an unmarked (white) or free block
//    (the referent word of a Reference is exempt: it is traced by the Reference rules; so are
//    objects in memory areas, which the rooted backing run keeps);
//  - a head block of the allocation colour holds the new-object collector word;
//  - in the sweep, no white block lies behind the sweep position; after marking, the grey list is
//    empty.
#include <cstdio>

#include "kelvra_gc.h"
#include "kelvra_print.h"

namespace {

using namespace kelvraGCBlocks;

int32_t report(int32_t faults, const char* what, ObjectRef b, int32_t extra) {
  if (faults < 20) std::fprintf(stderr, "GC VERIFY: %s (block %u, %d)\n", what, b, extra);
  return faults + 1;
}

bool isBlackBlock(const GcRecord* gc, ObjectRef b, uint32_t st) {
  if ((st & BLOCK_COLOUR_MASK) != static_cast<uint32_t>(gc->allocationColour)) return false;
  if (st & BLOCK_HEAD) return blockWords(b)[0] == gc->newObjectWord;
  return true;
}

}  // namespace

int32_t kelvraGC_verifyColours(ThreadContext* ctx) {
  GcRecord* gc = ctx->gcRecord;
  int32_t faults = 0;
  if (gc->phase == GC_PHASE_INIT) return 0;
  const ObjectRef first = chunkFirstBlock(gc);
  const ObjectRef end = first + chunkUsedBlocks(gc);
  const uint32_t white = static_cast<uint32_t>(gc->whiteColour);
  auto inHeap = [&](ObjectRef r) { return r >= first && r < end; };

  // A head block on the grey list holds the next entry in its collector word: a link (a block of
  // the heap) unless it is the last entry. (Collector word 1 also marks objects in memory areas.)
  auto holdsGreyLink = [&](ObjectRef b) {
    const ObjectRef w = static_cast<ObjectRef>(blockWords(b)[0]);
    return int32_t(w) != gc->whiteWord && int32_t(w) != gc->newObjectWord && w != GC_GREY_END;
  };

  // The grey list.
  int64_t steps = 0;
  int64_t linkedHeads = 0;
  for (ObjectRef e = gc->greyHead; e != GC_GREY_END; steps++) {
    if (!inHeap(e) || steps > static_cast<int64_t>(end - first)) {
      return report(faults, "grey list leaves the heap or loops", e, static_cast<int32_t>(steps));
    }
    uint32_t st = stateOf(gc, e);
    if (st & BLOCK_HEAD) {
      if ((st & BLOCK_COLOUR_MASK) != white) faults = report(faults, "grey head not white", e, st);
      if (holdsGreyLink(e)) linkedHeads++;
      e = static_cast<ObjectRef>(blockWords(e)[0]);
    } else {
      BlockDescriptor* desc = descriptorOf(gc, e);
      if (desc->greyLink == 0) faults = report(faults, "grey group entry not linked", e, 0);
      e = desc->greyLink;
    }
  }
  const bool marked = gc->phase == GC_PHASE_SWEEP || gc->phase == GC_PHASE_STOPPED;
  if (marked && gc->greyHead != GC_GREY_END) faults = report(faults, "grey list after marking", gc->greyHead, 0);

  for (ObjectRef b = first; b < end; b++) {
    BlockDescriptor* desc = descriptorOf(gc, b);
    int32_t slot = slotOf(gc, b);
    if (slot == 0) {
      for (int32_t i = 0; i < 8; i++) {
        if (((desc->states >> (4 * i)) & BLOCK_COLOUR_MASK) == BLOCK_GREY && desc->greyLink == 0) {
          faults = report(faults, "group with a grey block is not linked", b + i, 0);
          break;
        }
      }
    }
    uint32_t st = stateOf(gc, b);
    if (st == BLOCK_FREE) {
      const int32_t length = rangeLength(b);
      if (length > 0) b += static_cast<ObjectRef>(length) - 1;
      continue;
    }
    if (st == BLOCK_RUN_FIRST) {
      // A run being initialised: its further blocks may still read as free; word 3 holds its length.
      const int32_t length = blockWords(b)[3];
      if (length > 0) b += static_cast<ObjectRef>(length) - 1;
      continue;
    }
    if (st == BLOCK_RUN_REST || st == BLOCK_END_MARKER) continue;
    // Shading skips a head of the allocation colour without reading its collector word: such a
    // head must be marked (or lie in a memory area, collector word 1).
    if ((st & BLOCK_HEAD) && (st & BLOCK_COLOUR_MASK) == static_cast<uint32_t>(gc->allocationColour) &&
        blockWords(b)[0] != gc->newObjectWord && blockWords(b)[0] != 1) {
      faults = report(faults, "head of the allocation colour not marked", b, blockWords(b)[0]);
    }
    if ((st & BLOCK_HEAD) && holdsGreyLink(b)) {
      // Every such head is on the list: there are as many of them as the walk above found.
      if (--linkedHeads < 0) faults = report(faults, "grey objects missing from the grey list", b, 0);
    }
    if (gc->phase == GC_PHASE_SWEEP && b < gc->sweepPosition &&
        ((st & BLOCK_COLOUR_MASK) == white || (st & BLOCK_COLOUR_MASK) == BLOCK_GREY)) {
      faults = report(faults, "unmarked block behind the sweep", b, st);
    }
    if (!isBlackBlock(gc, b, st)) continue;
    uint8_t bitmap = desc->bitmaps[slot];
    if (st & BLOCK_HEAD) {
      if (bitmap & 1) bitmap &= static_cast<uint8_t>(~(1u << 3));   // a Reference's referent
      bitmap &= static_cast<uint8_t>(~1u);
    }
    const int32_t* words = blockWords(b);
    for (int32_t k = 0; k < 8; k++) {
      if ((bitmap & (1u << k)) == 0 || words[k] == 0) continue;
      ObjectRef t = static_cast<ObjectRef>(words[k]);
      if (!inHeap(t)) {
        faults = report(faults, "reference outside the heap", b, k);
        continue;
      }
      uint32_t ts = stateOf(gc, t);
      if (ts == BLOCK_FREE) {
        faults = report(faults, "marked block references a free block", b, k);
      } else if (ts & BLOCK_HEAD) {
        if (blockWords(t)[0] == gc->whiteWord) faults = report(faults, "black to white object", b, k);
      } else if ((ts & BLOCK_COLOUR_MASK) == white && blockWords(t)[0] != 1) {
        // (An object in a memory area, collector word 1, is kept by the rooted backing run.)
        faults = report(faults, "black to white block", b, k);
      }
    }
  }
  return faults;
}

#if defined(KELVRA_GC_VERIFY)
void kelvraGC_haltOnUnmarkedShade(GcRecord* gc, ObjectRef r) {
  kelvra_halt("INTERNAL ERROR: ", "collector cycle %d: unmarked object %u referenced during the sweep",
              gc->completedFlips, r);
}
#endif
