// Heap profile: recognition of object heads from the raw block structure, array block counts and
// the per-class report, on a heap with synthetic class records.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kelvra_profile.h"
#include "kelvra_sortedset.h"
#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;
using namespace kelvraGCBlocks;

namespace {

// Word indexes into a class record. The highest, 16, is the last word of the 17-word records that
// newClass allocates.
constexpr int32_t STATE_AND_ACCESS = 5, REFS = 14, LAYOUT = 16;
constexpr int32_t ACC_KELVRA_ARRAY = 0x20000;

// Kept at file level because nameByte is installed as a plain function and gets only the class
// reference to look up.
std::map<ObjectRef, const char*> classNames;

// Hands out a class name one byte at a time, with 0 from the end of the name onwards: for "A",
// position 0 gives 65 and position 1 gives 0. The class must have been registered by newClass.
int32_t nameByte(ThreadContext*, ObjectRef cls, int32_t position) {
  const char* name = classNames[cls];
  return position < static_cast<int32_t>(std::strlen(name)) ? static_cast<uint8_t>(name[position]) : 0;
}

// Compares instead of subtracting, since the difference of two unsigned references has no reliable
// sign.
int32_t compareRefs(ThreadContext*, ObjectRef a, ObjectRef b) { return a < b ? -1 : a > b ? 1 : 0; }

// Collects the report; %C (a class) is printed as its reference number.
std::vector<std::string> lines;
// The standard formatter would not take %C as a class reference, so the letter is changed to 'u'
// in a copy of the format. Only the first %C of a format is changed, and each call is stored as
// one line.
void printer(ThreadContext*, void*, const char* format, ...) {
  char f[256];
  std::snprintf(f, sizeof f, "%s", format);
  if (char* at = std::strstr(f, "%C")) at[1] = 'u';
  char buffer[512];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, f, args);
  va_end(args);
  lines.push_back(buffer);
}

// Holds a heap with a minimal class world: java/lang/Class, java/lang/String and a sorted set of
// the classes the profile is told about. Classes that bootClass inserts after SetUp are found too,
// because the profile was given the set itself.
struct ProfileTest : ::testing::Test {
  TestHeap heap;
  ObjectRef classClass = 0, stringClass = 0, bootSet = 0;

  void SetUp() override {
    ASSERT_TRUE(heap.create(4096));
    kelvraProfile_setNameReader(nameByte);
    classNames.clear();
    lines.clear();
    classClass = newClass("java/lang/Class", 0, 28, 0);
    // newClass copies classClass into the class word, but that was still 0 when this first record
    // was made, so the record is pointed at itself here.
    word(classClass, 1) = static_cast<int32_t>(classClass);
    stringClass = newClass("java/lang/String", ACC_KELVRA_ARRAY, 4, 2);
    bootSet = kelvraSortedSet_create(heap.ctx, compareRefs, nullptr);
    // The set lives in the same heap as the objects under test, so it needs a root of its own.
    ASSERT_NE(kelvraGC_addToRoots(heap.ctx, bootSet), 0u);
    ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, classClass, bootSet), VM_OK);
    ASSERT_EQ(kelvraSortedSet_insert(heap.ctx, stringClass, bootSet), VM_OK);
    kelvraProfile_setClasses(classClass, stringClass, bootSet, 0);
  }
  void TearDown() override {
    // The profile keeps its class references outside the fixture, so they are reset before the
    // heap they point into is destroyed.
    kelvraProfile_setClasses(0, 0, 0, 0);
    kelvraProfile_setNameReader(nullptr);
    heap.destroy();
  }

  // A rooted class record: class word java/lang/Class, flags, instance reference map and size.
  ObjectRef newClass(const char* name, int32_t flags, int32_t instanceWords, uint32_t refs) {
    // Bit n of a bitmap marks word n as a reference, so 2u marks word 1, the class word. The same
    // bit is added to the instance map below: refs of 1 << 3 are stored as 0x0A.
    ObjectRef k = kelvraGC_allocRootObject(heap.ctx, 2u, 17);
    word(k, 1) = static_cast<int32_t>(classClass);
    word(k, STATE_AND_ACCESS) = flags;
    word(k, REFS) = static_cast<int32_t>(refs | 2u);
    word(k, LAYOUT) = instanceWords;
    classNames[k] = name;
    return k;
  }
  // Unlike plain newClass, this also enters the class in the boot set, which is what makes its
  // instances recognisable to the profile.
  ObjectRef bootClass(const char* name, int32_t flags, int32_t words, uint32_t refs) {
    ObjectRef k = newClass(name, flags, words, refs);
    EXPECT_EQ(kelvraSortedSet_insert(heap.ctx, k, bootSet), VM_OK);
    return k;
  }
  // The bitmap is passed separately from the class so that a test can make it disagree with the
  // class's reference map.
  ObjectRef instance(ObjectRef k, uint32_t bitmap, int32_t words) {
    ObjectRef o = kelvraGC_allocObject(heap.ctx, bitmap | 2u, words);
    word(o, 1) = static_cast<int32_t>(k);
    return o;
  }
  // "HEAP_USE:\t<objects> ... trees: <trees> ... <name>" for the class, parsed.
  struct Use { int32_t objects = -1, blocks = -1, trees = -1; };
  // Finds the line by its ending, tab, reference and newline; the tab keeps 12 from matching 112.
  // The fields stay -1 if the class has no line.
  Use useOf(ObjectRef cls) {
    Use u;
    char name[32];
    std::snprintf(name, sizeof name, "\t%u\n", cls);
    const size_t n = std::strlen(name);
    for (const std::string& l : lines) {
      if (l.rfind("HEAP_USE:\t", 0) != 0 || l.size() < n ||
          std::strcmp(l.c_str() + l.size() - n, name) != 0) {
        continue;
      }
      // The figures per object are parsed only to reach the byte total behind them.
      int32_t perWhole, perTenth, size;
      long bytes;
      std::sscanf(l.c_str(), "HEAP_USE:\t%d \t* %d.%d\t* %d ==\t%ld", &u.objects, &perWhole,
                  &perTenth, &size, &bytes);
      // A block is 32 bytes, or 8 words, so 96 bytes are 3 blocks.
      u.blocks = static_cast<int32_t>(bytes / 32);
      std::sscanf(l.c_str() + l.find("trees: "), "trees: %d", &u.trees);
    }
    return u;
  }
};

TEST_F(ProfileTest, OnlyAllocatedHeadsWithAKnownClassAreRecognised) {
  ObjectRef a = bootClass("A", 0, 20, 1u << 3);
  ObjectRef unknown = newClass("U", 0, 4, 0);   // in no class set
  ObjectRef big = instance(a, 1u << 3, 20);      // head, X and a leaf
  ObjectRef stranger = instance(unknown, 0, 4);
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, big), a);
  // Word 7 of the head refers to the X block of the same object. An inner block is allocated too,
  // but must not pass for a head.
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, static_cast<ObjectRef>(word(big, 7))), 0u);
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, stranger), 0u);
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, heap.gc->freeHead), 0u);
  // A bitmap that disagrees with the class's reference map, or word 2 marked without word 1.
  ObjectRef wrongMap = instance(a, 1u << 4, 20);
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, wrongMap), 0u);
  // 0x0C marks words 2 and 3 but not the class word, so the object accepted above is now refused.
  bitmapOf(heap.gc, big) = 0x0C;
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, big), 0u);
  // An array class is accepted whatever the bitmap.
  ObjectRef intArray = bootClass("[I", ACC_KELVRA_ARRAY, 4, 0);
  ObjectRef arr = kelvraGC_allocArray32(heap.ctx, 13);
  word(arr, 1) = static_cast<int32_t>(intArray);
  EXPECT_EQ(kelvraProfile_classOfHeadBlock(heap.ctx, arr), intArray);
  ObjectRef slot = a;
  kelvraProfile_clearIfEqual(heap.ctx, &slot, unknown);
  EXPECT_EQ(slot, a);
  kelvraProfile_clearIfEqual(heap.ctx, &slot, a);
  EXPECT_EQ(slot, 0u);
}

// A contiguous array takes 4 header words plus its data, rounded up to 8-word blocks: 13 ints are
// 17 words, 3 blocks. A tree has a head, leaves of 8 words and inner blocks: 33 elements need 5
// leaves, 1 inner block and the head, 7 in all; 257 need 33 leaves, 5 and 1 inner blocks and the
// head, 40.
TEST_F(ProfileTest, ArrayBlockCountsFollowTheShape) {
  ObjectRef intArray = bootClass("[I", ACC_KELVRA_ARRAY, 4, 0);
  ObjectRef refArray = bootClass("[Ljava/lang/Object;", ACC_KELVRA_ARRAY, 4, 0);
  struct Case { ObjectRef cls; int32_t length; bool tree; int32_t blocks; };
  const Case cases[] = {{intArray, 13, false, 3}, {intArray, 5, true, 2}, {intArray, 33, true, 7},
                        {intArray, 257, true, 40}, {refArray, 40, false, 6}, {refArray, 33, true, 7}};
  for (const Case& c : cases) {
    // Switched on only around the allocation, so that the shape is chosen per case and later
    // allocations are unaffected.
    heap.gc->forceTreeArrays = c.tree;
    ObjectRef arr = c.cls == intArray ? kelvraGC_allocArray32(heap.ctx, c.length)
                                      : kelvraGC_allocRefArray(heap.ctx, c.length);
    heap.gc->forceTreeArrays = 0;
    ASSERT_NE(arr, 0u);
    word(arr, 1) = static_cast<int32_t>(c.cls);
    EXPECT_EQ(kelvraProfile_arrayBlockCount(heap.ctx, arr), c.blocks) << c.length;
    if (c.tree) {
      word(arr, 3) += 1;   // a depth that does not match the length
      EXPECT_EQ(kelvraProfile_arrayBlockCount(heap.ctx, arr), 0) << c.length;
      // Restores the depth, so the array left in the heap is well formed again.
      word(arr, 3) -= 1;
    }
  }
  // A string of 9 characters: 5 data words, a tree of depth 1.
  ObjectRef head = kelvraGC_allocObject(heap.ctx, 2u, 4);
  // Turns the 4-word object into an array in place. Two chars share a word, so 9 chars need 5
  // words, which fit one leaf beside the head.
  ASSERT_NE(kelvraGC_initArray16InBlock(heap.ctx, head, 9), 0u);
  word(head, 1) = static_cast<int32_t>(stringClass);
  EXPECT_EQ(kelvraProfile_arrayBlockCount(heap.ctx, head), 2);
}

TEST_F(ProfileTest, ReportCountsObjectsBlocksAndTreesPerClass) {
  ObjectRef a = bootClass("A", 0, 5, 1u << 3);
  ObjectRef b = bootClass("B", 0, 14, 0);
  ObjectRef intArray = bootClass("[I", ACC_KELVRA_ARRAY, 4, 0);
  ObjectRef unknown = newClass("U", 0, 4, 0);
  ObjectRef keep = kelvraGC_allocRefArray(heap.ctx, 16);
  // The objects counted below are held only by this array, so it has to be a root.
  ASSERT_NE(kelvraGC_addToRoots(heap.ctx, keep), 0u);
  int32_t n = 0;
  for (int32_t i = 0; i < 3; i++) kelvraGC_SetRefArray(heap.ctx, keep, n++, instance(a, 1u << 3, 5));
  kelvraGC_SetRefArray(heap.ctx, keep, n++, instance(b, 0, 14));
  ObjectRef contiguous = kelvraGC_allocArray32(heap.ctx, 13);
  word(contiguous, 1) = static_cast<int32_t>(intArray);
  kelvraGC_SetRefArray(heap.ctx, keep, n++, contiguous);
  heap.gc->forceTreeArrays = 1;
  ObjectRef tree = kelvraGC_allocArray32(heap.ctx, 33);
  heap.gc->forceTreeArrays = 0;
  word(tree, 1) = static_cast<int32_t>(intArray);
  kelvraGC_SetRefArray(heap.ctx, keep, n++, tree);
  kelvraGC_SetRefArray(heap.ctx, keep, n++, instance(unknown, 0, 4));

  kelvraProfile_printHeapUse(heap.ctx, printer, nullptr);
  ASSERT_FALSE(lines.empty());
  // The summary lines are told from the class lines by the character after the colon: the closing
  // one has a space, the lines useOf reads have a tab.
  EXPECT_EQ(lines[0].rfind("HEAP_REFS: ", 0), 0u);
  Use ua = useOf(a), ub = useOf(b), ui = useOf(intArray);
  EXPECT_EQ(ua.objects, 3);
  EXPECT_EQ(ua.blocks, 3);
  EXPECT_EQ(ub.objects, 1);
  EXPECT_EQ(ub.blocks, 2);   // 14 words fold into two blocks
  EXPECT_EQ(ui.objects, 2);
  // The contiguous array of 13 takes 3 blocks and the forced tree of 33 takes 7; only the latter
  // counts as a tree.
  EXPECT_EQ(ui.blocks, 3 + 7);
  EXPECT_EQ(ui.trees, 1);
  EXPECT_EQ(useOf(unknown).objects, -1);   // never identified
  EXPECT_EQ(lines.back().rfind("HEAP_USE: ", 0), 0u);
  EXPECT_NE(lines.back().find("blocks identified"), std::string::npos);
  // The table grew from one entry by doubling to hold the classes found.
  const int32_t capacity = kelvraProfile_tableCapacity();
  EXPECT_GE(capacity, 4);
  EXPECT_EQ(capacity & (capacity - 1), 0);
}

}  // namespace
