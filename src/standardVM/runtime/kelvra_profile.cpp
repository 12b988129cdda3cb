// Heap profile for reports. Object heads are recognised from the raw block structure alone (state,
// reference bitmap, class word, membership of the class in the boot or system class set), so the
// walk also works on a heap that holds garbage not yet swept.
#include "kelvra_profile.h"

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"

namespace {

using namespace kelvraGCBlocks;

// Walks the used blocks of the heap chunk, groups the objects it recognises by class and prints a
// line per class, followed by totals. kelvraProfile_printHeapUse drives the walk: it asks
// kelvraProfile_classOfHeadBlock whether a block heads an object, and sizes arrays and strings
// with kelvraProfile_arrayBlockCount. Recognition rests on the classes recorded by
// kelvraProfile_setClasses; until that call no block is identified. What cannot be recognised or
// sized is not an error, but ends up in the unknown share of the last line.
constexpr const char* PROFILE_TAG = "KELVRA_PROFILE";

struct ProfileClasses {
  ObjectRef classClass, stringClass, bootSet, systemSet;
};
ProfileClasses profileClasses{};
// Written back when a report grows its table, so the next report allocates that size at once
// instead of doubling up from 1 again.
int32_t tableCapacity = 1;

inline int32_t word(ObjectRef r, int32_t n) { return *kelvraGCBlocks::objectWord(r, n); }

// The null check comes first because the block range is derived from the chunk. The range is half
// open: with first 100 and 50 used blocks, 149 is inside and 150 is not.
bool inUsedPart(const GcRecord* gc, ObjectRef b) {
  if (gc->chunk == nullptr) return false;
  ObjectRef first = chunkFirstBlock(gc);
  return b >= first && b < first + chunkUsedBlocks(gc);
}

inline uint32_t colourOf(const GcRecord* gc, ObjectRef b) { return stateOf(gc, b) & BLOCK_COLOUR_MASK; }

int32_t utf8NameByte(ThreadContext* ctx, ObjectRef cls, int32_t position) {
  return kelvraUTF8_byteAt(ctx->vm, static_cast<ObjectRef>(word(cls, CLASS_CPOOL_DATA)),
                           word(cls, CLASS_THIS_CLASS), position);
}
ProfileNameByte nameReader = utf8NameByte;

inline int32_t classNameByte(ThreadContext* ctx, ObjectRef cls, int32_t position) {
  return nameReader(ctx, cls, position);
}

// The visitor zeroes the slot when it meets the class, so a zero slot afterwards means found. The
// class must not be 0 itself, since that would read as found; kelvraProfile_classOfHeadBlock rules
// it out beforehand.
bool inClassSet(ThreadContext* ctx, ObjectRef set, ObjectRef cls) {
  if (set == 0) return false;
  ObjectRef slot = cls;
  kelvraSortedSet_forEach(ctx, set, kelvraProfile_clearIfEqual, &slot);
  return slot == 0;
}

// Reference bits 1..6 of an instance of the class.
uint32_t instanceRefBits(ObjectRef cls) {
  int32_t size = word(cls, CLASS_LAYOUT) & 0xFFFF;
  int32_t refs = word(cls, CLASS_REFS);
  // Up to size 32 the word is the reference bitmap itself; above that it is a reference to an int
  // array.
  if (size <= 32) return static_cast<uint32_t>(refs);
  // A bit set: element 0 holds the bit count, element 1 the first map word. A large class whose
  // map was never made is judged by its class word alone.
  if (refs == 0) return 2;
  return static_cast<uint32_t>(kelvraGC_GetArray32(static_cast<ObjectRef>(refs), 1));
}

}  // namespace

void kelvraProfile_setClasses(ObjectRef classClass, ObjectRef stringClass, ObjectRef bootClassSet,
                              ObjectRef systemClassSet) {
  profileClasses = ProfileClasses{classClass, stringClass, bootClassSet, systemClassSet};
}

int32_t kelvraProfile_tableCapacity() { return tableCapacity; }

// Null puts the default reader back, so classNameByte can call nameReader without a check.
void kelvraProfile_setNameReader(ProfileNameByte reader) {
  nameReader = reader != nullptr ? reader : utf8NameByte;
}

void kelvraProfile_clearIfEqual(ThreadContext* ctx, void* slot, ObjectRef element) {
  ObjectRef* s = static_cast<ObjectRef*>(slot);
  if (*s == element) *s = 0;
}

// Returns the class when the block looks like an object head, else 0. Each test makes the next
// read possible, and the search through the class sets comes late because it costs most.
ObjectRef kelvraProfile_classOfHeadBlock(ThreadContext* ctx, ObjectRef b) {
  const GcRecord* gc = ctx->gcRecord;
  if (!inUsedPart(gc, b)) return 0;
  uint32_t st = stateOf(gc, b);
  if ((st & BLOCK_COLOUR_MASK) == 0 || (st & BLOCK_HEAD) == 0) return 0;
  uint8_t bm = bitmapOf(gc, b);
  // Bit n of the bitmap stands for word n of the block, so mask 2 is the class word and mask 4 the
  // word after it.
  if ((bm & 4) && !(bm & 2)) return 0;
  ObjectRef k = static_cast<ObjectRef>(blockWords(b)[1]);
  // The class word may hold any number at this point, so its range is tested before its state and
  // bitmap are looked up.
  if (k == 0 || !inUsedPart(gc, k) || colourOf(gc, k) == 0 || !(bitmapOf(gc, k) & 2)) return 0;
  if (profileClasses.classClass == 0 ||
      static_cast<ObjectRef>(blockWords(k)[1]) != profileClasses.classClass) {
    return 0;
  }
  if (!inClassSet(ctx, profileClasses.bootSet, k) && !inClassSet(ctx, profileClasses.systemSet, k)) {
    return 0;
  }
  // Array bitmaps follow the elements, not a per-class map, so the comparison below applies to
  // instances only.
  if (word(k, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) return k;
  // Only words 1 to 6 are compared: a block bitmap of 0x8A masks to 0x0A and matches a class map
  // of 0x0A.
  return ((bm & 0x7E) == (instanceRefBits(k) & 0x7E)) ? k : 0;
}

int32_t kelvraProfile_arrayBlockCount(ThreadContext* ctx, ObjectRef a) {
  const GcRecord* gc = ctx->gcRecord;
  // Word 3 packs the length above a four-bit tree depth: 0x52 means 5 elements and depth 2.
  const uint32_t header = static_cast<uint32_t>(blockWords(a)[3]);
  const int64_t n = header >> 4;
  const int32_t depth = static_cast<int32_t>(header & 15);
  ObjectRef cls = static_cast<ObjectRef>(blockWords(a)[1]);
  int64_t w;
  bool refs = false;
  // Turns the length into payload words by the second character of the class name: 5 bytes take 2
  // words, 5 chars take 3. The 'a' serves strings, whose class name java/lang/String has it in
  // that place.
  switch (classNameByte(ctx, cls, 1)) {
    case 'B': case 'Z': w = (n + 3) >> 2; break;
    case 'C': case 'K': case 'S': case 'a': w = (n + 1) >> 1; break;
    case 'D': case 'J': w = 2 * n; break;
    case 'F': case 'I': w = n; break;
    default: w = n; refs = true; break;
  }
  const uint8_t expected = refs ? 0xFF : 0;
  const uint8_t bm = bitmapOf(gc, a);
  // In a tree the head points to further blocks of eight words. For 100 words there are 13 leaves,
  // then 2 blocks pointing to them, so 16 blocks with the head and 2 levels; another stored depth
  // gives 0.
  if (depth >= 1) {
    if (bm < 16 || w <= 4) return 0;
    int64_t blocks = 1;
    int32_t levels = 0;
    while (w > 4) {
      w = (w + 7) >> 3;
      blocks += w;
      levels++;
    }
    return levels == depth ? static_cast<int32_t>(blocks) : 0;
  }
  if (w > 4 && (bm & 0xF0) != (expected & 0xF0)) return 0;
  // The head holds 4 payload words and each further block 8: 12 words need 2 blocks, 13 need 3.
  int64_t blocks = w <= 4 ? 1 : (w + 11) >> 3;
  const ObjectRef first = chunkFirstBlock(gc);
  const int64_t total = gc->totalBlocks;
  for (int64_t i = 1; i < blocks; i++) {
    ObjectRef b = a + static_cast<ObjectRef>(i);
    if (static_cast<int64_t>(b - first) >= total) break;
    if (colourOf(gc, b) == 0 || bitmapOf(gc, b) != expected) return 0;
  }
  return static_cast<int32_t>(blocks);
}

void kelvraProfile_printHeapUse(ThreadContext* ctx, ProfilePrinter printer, void* argument) {
  const GcRecord* gc = ctx->gcRecord;
  size_t capacity = static_cast<size_t>(tableCapacity);
  ProfileEntry* table = static_cast<ProfileEntry*>(
      kelvraResources_mallocBasic(capacity * sizeof(ProfileEntry), PROFILE_TAG, __LINE__));
  if (table == nullptr) {
    printer(ctx, argument, "Out of memory!\n");
    return;
  }
  if (gc->chunk == nullptr || chunkUsedBlocks(gc) == 0) {
    printer(ctx, argument, "HEAP_REFS: %d out of %d words are refs (%d%%)\n", 0, 0, 0);
    kelvraResources_freeBasic(table);
    return;
  }
  int32_t used = 0;
  bool full = false;
  int64_t refWords = 0, words = 0, allocated = 0;
  const ObjectRef first = chunkFirstBlock(gc);
  const ObjectRef end = first + chunkUsedBlocks(gc);
  for (ObjectRef b = first; b < end; b++) {
    if (colourOf(gc, b) == 0) continue;
    uint8_t bm = bitmapOf(gc, b);
    refWords += __builtin_popcount(bm);
    words += 8;
    allocated += 1;
    ObjectRef k = kelvraProfile_classOfHeadBlock(ctx, b);
    if (k == 0) continue;
    int32_t e = 0;
    while (e < used && table[e].cls != k) e++;
    if (e == used) {
      // After a failed growth new classes are passed over, but those already in the table are
      // still counted.
      if (full) continue;
      if (used == static_cast<int32_t>(capacity)) {
        ProfileEntry* grown = static_cast<ProfileEntry*>(kelvraResources_reallocBasic(
            table, capacity * sizeof(ProfileEntry), 2 * capacity * sizeof(ProfileEntry),
            PROFILE_TAG, __LINE__));
        if (grown == nullptr) {
          printer(ctx, argument, "Out of memory!\n");
          full = true;
          continue;
        }
        table = grown;
        capacity *= 2;
        tableCapacity = static_cast<int32_t>(capacity);
      }
      table[used++] = ProfileEntry{k, 0, 0, 0};
    }
    ProfileEntry& entry = table[e];
    bool arrayLike = k == profileClasses.stringClass || classNameByte(ctx, k, 0) == '[';
    // A reference in word 3 means the word cannot be a length header, so the block is counted as a
    // plain instance.
    if (arrayLike && !(bm & 8)) {
      int32_t size = kelvraProfile_arrayBlockCount(ctx, b);
      if (size != 0 && size < gc->totalBlocks) {
        entry.blocks += size;
        if ((blockWords(b)[3] & 15) != 0) entry.trees += 1;
        entry.objects += 1;
      }
    } else {
      entry.blocks += kelvraGC_objectBlockCount(ctx, word(k, CLASS_LAYOUT) & 0xFFFF);
      entry.objects += 1;
    }
  }
  // The added 1 avoids a division by zero and lowers the share slightly: 4 of 8 words print as
  // 44%.
  printer(ctx, argument, "HEAP_REFS: %d out of %d words are refs (%d%%)\n",
          static_cast<int32_t>(refWords), static_cast<int32_t>(words),
          static_cast<int32_t>(refWords * 100 / (words + 1)));
  int64_t identified = 0;
  const int32_t inUse = gc->totalBlocks - gc->freeBlocks;
  for (int32_t e = 0; e < used; e++) {
    const ProfileEntry& entry = table[e];
    if (entry.objects < 1) continue;
    // The average is printed with one decimal from integers: 7 blocks in 3 objects give 2 and 23 %
    // 10, so 2.3.
    printer(ctx, argument, "HEAP_USE:\t%d \t* %d.%d\t* %d ==\t%ld\t(%d%%) trees: %d (%d%%) \t%C\n",
            entry.objects, entry.blocks / entry.objects, (entry.blocks * 10 / entry.objects) % 10,
            32, static_cast<long>(static_cast<int32_t>(entry.blocks * 32)),
            inUse != 0 ? entry.blocks * 100 / inUse : 0, entry.trees,
            entry.trees * 100 / entry.objects, entry.cls);
    identified += entry.blocks;
  }
  if (allocated != 0) {
    printer(ctx, argument,
            "HEAP_USE: %ld (%d%%) blocks identified, %ld (%d%%) unknown, %ld total %ld free\n",
            static_cast<long>(identified), static_cast<int32_t>(identified * 100 / allocated),
            static_cast<long>(allocated - identified),
            static_cast<int32_t>((allocated - identified) * 100 / allocated),
            static_cast<long>(allocated), static_cast<long>(gc->totalBlocks - allocated));
  }
  kelvraResources_freeBasic(table);
}
