// The natives of javax/realtime/MemoryArea on a VM with the class library's image: slots and
// backing blocks of scoped areas (alloc, free, stacked areas, clearing), area tags of objects, the
// scope stack of the current thread, budgets, counters and pending interrupts of other threads,
// raw-memory admission, monitor ceilings, and the device regions mapped within admitted ranges.
// The other thread is a context that does not run.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_scope.h"
#include "kelvra_threads.h"
#include "test_classes_image_fixture.h"

extern "C" {
int32_t Kvl_javax_realtime_MemoryArea_alloc(ThreadContext*, ObjectRef, int32_t);
void Kvl_javax_realtime_MemoryArea_createStackedMemory(ThreadContext*, ObjectRef);
void Kvl_javax_realtime_MemoryArea_free(ThreadContext*, ObjectRef);
void Kvl_javax_realtime_MemoryArea_freeStacked(ThreadContext*, ObjectRef);
void Kvl_javax_realtime_MemoryArea_clearMemoryArea(ThreadContext*, ObjectRef);
ObjectRef Kvl_javax_realtime_MemoryArea_getMemoryAreaFromIndex(ThreadContext*, int32_t, ObjectRef);
int32_t Kvl_javax_realtime_MemoryArea_blockSize(ThreadContext*);
int32_t Kvl_javax_realtime_MemoryArea_arrayElementsInHeaderInBytes(ThreadContext*);
int32_t Kvl_javax_realtime_MemoryArea_arrayWidthInBytes(ThreadContext*);
int32_t Kvl_javax_realtime_MemoryArea_sizeOfReferenceInBytes(ThreadContext*);
uint8_t Kvl_javax_realtime_MemoryArea_strictRTSJ(ThreadContext*);
int64_t Kvl_javax_realtime_MemoryArea_sizeOfImmortalMemory(ThreadContext*);
int32_t Kvl_javax_realtime_MemoryArea_numBlocks(ThreadContext*, ObjectRef);
int32_t Kvl_javax_realtime_MemoryArea_obj2int(ThreadContext*, ObjectRef);
ObjectRef Kvl_javax_realtime_MemoryArea_int2obj(ThreadContext*, int32_t);
ObjectRef Kvl_javax_realtime_MemoryArea_getMA(ThreadContext*, ObjectRef);
ObjectRef Kvl_javax_realtime_MemoryArea_pushScopeOnScopeStack0(ThreadContext*, ObjectRef);
ObjectRef Kvl_javax_realtime_MemoryArea_popScopeStack0(ThreadContext*, ObjectRef);
int32_t Kvl_javax_realtime_MemoryArea_resetScopeStack(ThreadContext*, int32_t);
int32_t Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ThreadContext*);
ObjectRef Kvl_javax_realtime_MemoryArea_getOuterMemoryArea0(ThreadContext*, int32_t);
void Kvl_javax_realtime_MemoryArea_setMemoryBudgets(ThreadContext*, ObjectRef, int32_t, int32_t, int32_t, uint8_t);
int32_t Kvl_javax_realtime_MemoryArea_getAllocatedMemory(ThreadContext*, ObjectRef, uint8_t);
void Kvl_javax_realtime_MemoryArea_setPendingAIE(ThreadContext*, ObjectRef, ObjectRef);
ObjectRef Kvl_javax_realtime_MemoryArea_getPendingAIE(ThreadContext*, ObjectRef);
uint8_t Kvl_javax_realtime_MemoryArea_checkAccess(ThreadContext*, int64_t, int64_t);
int32_t Kvl_javax_realtime_MemoryArea_getMonitorControl(ThreadContext*, ObjectRef);
uint8_t Kvl_javax_realtime_MemoryArea_setMonitorControl(ThreadContext*, ObjectRef, int32_t);
void Kvl_javax_realtime_MemoryArea_setDefaultMonitorCeilingPri(ThreadContext*, int32_t);
}

using namespace classestest;

namespace {

constexpr int32_t kBacking = 64;   // blocks of the areas' backing store
constexpr uint32_t kThreadRefs = (1u << 3) | (1u << 6) | (1u << 7) | (1u << 12) | (1u << 14) | (1u << 16);
constexpr uint32_t kAlive = KELVRA_THREAD_FLAG_STARTED;
constexpr uint32_t kEnded = KELVRA_THREAD_FLAG_STARTED | KELVRA_THREAD_FLAG_DIED;

class MemoryAreaNatives : public ::testing::Test {
 protected:
  ClassesVm v;
  ThreadContext* ctx = nullptr;
  std::vector<int32_t> valueStack = std::vector<int32_t>(4096);
  ObjectRef areaClass = 0;
  ObjectRef heapArea = 0, immortalArea = 0;
  ThreadContext* other = nullptr;
  ThreadContext* table[2] = {};

  void SetUp() override {
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    v.create(size_t(32) << 20);
    ctx = v.ctx;
    bootstrapThread(v, valueStack);
    if (HasFatalFailure()) return;
    VmRecord* vm = v.vm;
    GcRecord* gc = ctx->gcRecord;
    ASSERT_EQ(kelvraClasses_findBootClass(ctx, "javax/realtime/MemoryArea", &areaClass), VM_OK);
    keep(areaClass);
    // The backing store: a rooted run whose blocks after the first form the area free list.
    const ObjectRef run = kelvraGC_allocRun(ctx, kBacking + 1, 0, 0);
    ASSERT_NE(run, 0u);
    keep(run);
    kelvraGC_range(run + 1)->length = kBacking;
    kelvraGC_range(run + 1)->next = 0;
    kelvraGC_range(run + 1)->previous = 0;
    gc->areaFreeHead = run + 1;
    // Slots 0 and 1 as the collector fills them at start.
    heapArea = newArea();
    immortalArea = newArea();
    word(heapArea, MEMAREA_INDEX) = 0;
    word(heapArea, MEMAREA_SCOPE_STACK_INDEX) = 0;
    word(immortalArea, MEMAREA_INDEX) = 1;
    word(immortalArea, MEMAREA_SCOPE_STACK_INDEX) = 1;
    gc->memoryAreaSlots[0] = heapArea;
    gc->memoryAreaSlots[1] = immortalArea;
    kelvraScope_setStackArrayClass(ctx, vm->wkClass_array_java_lang_Object);
    // The thread table: this thread and a second one that does not run.
    other = kelvraThreads_allocContext(vm, 2, 4096);
    ASSERT_NE(other, nullptr);
    table[0] = ctx;
    table[1] = other;
    vm->threads = table;
    vm->threadCount = 2;
    vm->plainInterrupt = keep(plainObject());
    vm->config.priorityCeilings = 1;
  }
  void TearDown() override {
    v.vm->threads = nullptr;
    v.vm->threadCount = 0;
    if (other != nullptr) kelvraResources_freeBasic(other);
    v.vm->config.priorityMap = nullptr;   // tracked memory: the registry releases it
    kelvraResources_done();
  }

  ObjectRef keep(ObjectRef r) {
    EXPECT_NE(r, 0u);
    EXPECT_NE(kelvraGC_addToRoots(ctx, r), 0u);
    return r;
  }
  static int32_t& word(ObjectRef object, int32_t n) {
    return *reinterpret_cast<int32_t*>(kelvraGC_objectWordAddress(object, n));
  }
  ObjectRef plainObject() { return kelvraGC_allocObject(ctx, 0, 4); }
  // A fresh MemoryArea object with no slot yet, as its constructor leaves it.
  ObjectRef newArea() {
    const ObjectRef area = keep(kelvraGC_allocObject(ctx, MEMAREA_BITMAP, MEMAREA_WORDS));
    word(area, OBJ_CLASS_WORD) = int32_t(areaClass);
    word(area, MEMAREA_INDEX) = -2;
    word(area, MEMAREA_SCOPE_STACK_INDEX) = 2;
    return area;
  }
  int32_t slotHolding(ObjectRef area) {
    for (int32_t i = 0; i < GC_MEMORY_AREA_SLOTS; i++)
      if (ctx->gcRecord->memoryAreaSlots[i] == area) return i;
    return -1;
  }
  // A java/lang/Thread of the words the natives use, bound to t (none: unbound), with its liveness
  // lock object.
  ObjectRef thread(ThreadContext* t, uint32_t flags) {
    const ObjectRef object = keep(kelvraGC_allocObject(ctx, kThreadRefs, 20));
    const uint64_t address = reinterpret_cast<uint64_t>(t);
    word(object, KELVRA_THREAD_WORD_CONTEXT) = int32_t(uint32_t(address));
    word(object, KELVRA_THREAD_WORD_CONTEXT + 1) = int32_t(uint32_t(address >> 32));
    word(object, KELVRA_THREAD_WORD_FLAGS) = int32_t(flags);
    kelvraGC_setObjectRefWord(ctx, object, KELVRA_THREAD_WORD_JOINED, keep(plainObject()));
    if (t != nullptr) t->threadObject = object;
    return object;
  }
  ObjectRef lockOf(ObjectRef threadObject) { return ObjectRef(word(threadObject, KELVRA_THREAD_WORD_JOINED)); }
  // The class name and message of what f threw; "" when it returned.
  template <typename F>
  std::string thrownBy(F f) {
    const int32_t top = ctx->stackTop;
    const ObjectRef e = catchJava(ctx, f);
    kelvraExceptions_setPending(ctx, 0);
    EXPECT_EQ(ctx->stackTop, top) << "the tag stack is balanced";
    ctx->stackTop = top;
    if (e == 0) return "";
    const ObjectRef message = ObjectRef(kelvraGC_getObjectWord(e, THROWABLE_DETAIL_MESSAGE_WORD));
    return className(ctx, kelvraGC_words(e)[OBJ_CLASS_WORD]) + (message != 0 ? ": " + charsText(message) : "");
  }
  int32_t alloc(ObjectRef area, int32_t blocks) {
    int32_t result = -1;
    EXPECT_EQ(thrownBy([&] { result = Kvl_javax_realtime_MemoryArea_alloc(ctx, area, blocks); }), "");
    return result;
  }
};

TEST_F(MemoryAreaNatives, AllocGivesASlotAndBackingBlocksAndFreeGivesThemBack) {
  struct Case { const char* what; int32_t blocks; int32_t result; };
  const Case cases[] = {{"no backing", 0, MEMAREA_ALLOCATION_OK},
                        {"some", 10, MEMAREA_ALLOCATION_OK},
                        {"all of it", kBacking, MEMAREA_ALLOCATION_OK},
                        {"more than there is", kBacking + 1, MEMAREA_OUT_OF_MEMORY},
                        {"a negative size", -1, MEMAREA_OUT_OF_MEMORY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectRef area = newArea();
    ASSERT_EQ(alloc(area, c.blocks), c.result);
    if (c.result != MEMAREA_ALLOCATION_OK) {
      EXPECT_EQ(slotHolding(area), -1) << "no slot kept";
      continue;
    }
    EXPECT_EQ(word(area, MEMAREA_INDEX), 2) << "the lowest free scoped slot";
    EXPECT_EQ(slotHolding(area), 2);
    EXPECT_EQ(word(area, MEMAREA_NUM_BLOCKS), c.blocks);
    EXPECT_EQ(word(area, MEMAREA_ALLOCATED_BLOCKS), 0);
    EXPECT_EQ(word(area, MEMAREA_FIRST_BLOCK) != 0, c.blocks > 0);
    Kvl_javax_realtime_MemoryArea_free(ctx, area);
    EXPECT_EQ(slotHolding(area), -1);
    EXPECT_EQ(word(area, MEMAREA_INDEX), -1);
    EXPECT_EQ(word(area, MEMAREA_NUM_BLOCKS), -1);
    EXPECT_EQ(word(area, MEMAREA_FIRST_BLOCK), 0);
    EXPECT_EQ(word(area, MEMAREA_ALLOCATED_BLOCKS), 0);
  }
  EXPECT_EQ(alloc(newArea(), kBacking), MEMAREA_ALLOCATION_OK) << "every block came back";
}

TEST_F(MemoryAreaNatives, FreedStretchesAreJoinedAndSlotsReused) {
  const ObjectRef a = newArea(), b = newArea(), c = newArea();
  ASSERT_EQ(alloc(a, 20), 0);
  ASSERT_EQ(alloc(b, 20), 0);
  ASSERT_EQ(alloc(c, 20), 0);
  EXPECT_EQ(word(a, MEMAREA_INDEX), 2);
  EXPECT_EQ(word(b, MEMAREA_INDEX), 3);
  EXPECT_EQ(word(c, MEMAREA_INDEX), 4);
  Kvl_javax_realtime_MemoryArea_free(ctx, b);
  Kvl_javax_realtime_MemoryArea_free(ctx, a);
  const ObjectRef d = newArea();
  EXPECT_EQ(alloc(d, 40), 0) << "the two freed neighbours form one stretch";
  EXPECT_EQ(word(d, MEMAREA_INDEX), 2);
  EXPECT_EQ(alloc(newArea(), 5), MEMAREA_OUT_OF_MEMORY) << "4 blocks are left";
  Kvl_javax_realtime_MemoryArea_free(ctx, c);
  Kvl_javax_realtime_MemoryArea_free(ctx, d);
  EXPECT_EQ(alloc(newArea(), kBacking), 0);
}

TEST_F(MemoryAreaNatives, TooManyAreas) {
  std::vector<ObjectRef> areas;
  for (int32_t i = 2; i < GC_MEMORY_AREA_SLOTS; i++) {
    areas.push_back(newArea());
    ASSERT_EQ(alloc(areas.back(), 0), MEMAREA_ALLOCATION_OK) << i;
  }
  const ObjectRef extra = newArea();
  EXPECT_EQ(alloc(extra, 0), MEMAREA_TOO_MANY_MEMAREAS);
  const ObjectRef stacked = newArea();
  Kvl_javax_realtime_MemoryArea_createStackedMemory(ctx, stacked);
  EXPECT_LT(word(stacked, MEMAREA_INDEX), 0) << "no slot for a stacked area either";
  EXPECT_EQ(slotHolding(stacked), -1);
  Kvl_javax_realtime_MemoryArea_free(ctx, areas[100]);
  EXPECT_EQ(alloc(extra, 0), MEMAREA_ALLOCATION_OK);
  EXPECT_EQ(word(extra, MEMAREA_INDEX), 102);
}

TEST_F(MemoryAreaNatives, StackedAreasLieInTheirContainersStore) {
  struct Case { const char* what; int32_t guestOffset, containerOffset, backingSize, expectedOffset; };
  const Case cases[] = {{"directly in the container", 4, -1, 2, 4},
                        {"behind a container offset", 4, 0, 2, 2}};
  const ObjectRef container = newArea();
  ASSERT_EQ(alloc(container, 16), 0);
  const int32_t base = word(container, MEMAREA_FIRST_BLOCK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectRef stacked = newArea();
    word(stacked, MEMAREA_FIRST_BLOCK) = base;
    word(stacked, MEMAREA_IS_STACKED) = 1;
    word(stacked, 17) = c.guestOffset;
    word(stacked, 18) = c.containerOffset;
    word(stacked, MEMAREA_BACKING_SIZE) = c.backingSize;
    Kvl_javax_realtime_MemoryArea_createStackedMemory(ctx, stacked);
    EXPECT_EQ(word(stacked, MEMAREA_FIRST_BLOCK), base + c.expectedOffset);
    EXPECT_EQ(word(stacked, MEMAREA_INDEX), 3);
    EXPECT_EQ(slotHolding(stacked), 3);
    Kvl_javax_realtime_MemoryArea_freeStacked(ctx, stacked);
    EXPECT_EQ(word(stacked, MEMAREA_INDEX), -1);
    EXPECT_EQ(slotHolding(stacked), -1);
    EXPECT_EQ(word(stacked, MEMAREA_FIRST_BLOCK), 0);
    EXPECT_EQ(word(stacked, MEMAREA_NUM_BLOCKS), -1);
  }
  EXPECT_EQ(word(container, MEMAREA_NUM_BLOCKS), 16);
  EXPECT_EQ(word(container, MEMAREA_FIRST_BLOCK), base);
  EXPECT_EQ(alloc(newArea(), kBacking - 15), MEMAREA_OUT_OF_MEMORY) << "the stacked areas gave back no blocks";
  EXPECT_EQ(alloc(newArea(), kBacking - 16), 0);
}

TEST_F(MemoryAreaNatives, ClearingAnAreaDropsItsObjects) {
  const ObjectRef area = newArea();
  ASSERT_EQ(alloc(area, 8), 0);
  ctx->allocationArea = area;
  const ObjectRef first = kelvraGC_allocObject(ctx, 0, 4);
  const ObjectRef big = kelvraGC_allocObject(ctx, 0, 32);
  ctx->allocationArea = 0;
  ASSERT_NE(first, 0u);
  ASSERT_NE(big, 0u);
  EXPECT_EQ(first, ObjectRef(word(area, MEMAREA_FIRST_BLOCK)));
  EXPECT_EQ(word(area, MEMAREA_ALLOCATED_BLOCKS), 1 + kelvraGC_objectBlockCount(ctx, 32));
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_clearMemoryArea(ctx, area); }), "");
  EXPECT_EQ(word(area, MEMAREA_ALLOCATED_BLOCKS), 0);
  EXPECT_EQ(word(area, MEMAREA_NUM_BLOCKS), 8) << "the area keeps its store";
  EXPECT_EQ(slotHolding(area), 2) << "and its slot";
  ctx->allocationArea = area;
  EXPECT_EQ(kelvraGC_allocObject(ctx, 0, 4), first) << "allocation starts over";
  ctx->allocationArea = 0;
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_clearMemoryArea(ctx, 0); }), "java/lang/NullPointerException");
}

TEST_F(MemoryAreaNatives, ObjectsAnswerTheAreaTheyWereAllocatedIn) {
  const ObjectRef scoped = newArea();
  ASSERT_EQ(alloc(scoped, 4), 0);
  const ObjectRef objectClass = v.vm->wkClass_java_lang_Object;
  struct Case { const char* what; ObjectRef area; ObjectRef expected; };
  const Case cases[] = {{"heap", 0, heapArea}, {"immortal", immortalArea, immortalArea}, {"scoped", scoped, scoped}};
  for (const Case& c : cases) {
    const ObjectRef o = keep(plainObject());
    kelvraClasses_setObjectClass(ctx, o, objectClass, c.area);
    EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMA(ctx, o), c.expected) << c.what;
  }
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_getMA(ctx, 0); }), "java/lang/NullPointerException");
}

TEST_F(MemoryAreaNatives, AreaObjectsOfSlotsGetTheirClassAndTheImmortalTag) {
  ObjectRef heapClass = 0, immortalClass = 0;
  ASSERT_EQ(kelvraClasses_findBootClass(ctx, "javax/realtime/HeapMemory", &heapClass), VM_OK);
  ASSERT_EQ(kelvraClasses_findBootClass(ctx, "javax/realtime/ImmortalMemory", &immortalClass), VM_OK);
  keep(heapClass);
  keep(immortalClass);
  struct Case { int32_t slot; ObjectRef cls; ObjectRef expected; };
  const Case cases[] = {{0, heapClass, heapArea}, {1, immortalClass, immortalArea}, {7, heapClass, 0},
                        {-1, heapClass, 0}, {GC_MEMORY_AREA_SLOTS, heapClass, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const ObjectRef got = Kvl_javax_realtime_MemoryArea_getMemoryAreaFromIndex(ctx, c.slot, c.cls);
    EXPECT_EQ(got, c.expected);
    if (got == 0) continue;
    EXPECT_EQ(kelvraGC_words(got)[OBJ_CLASS_WORD], c.cls);
    EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMA(ctx, got), immortalArea);
  }
}

TEST_F(MemoryAreaNatives, SizesAndConfiguration) {
  v.vm->config.strictRTSJ = 0;
  v.vm->config.immortalMemorySize = 0;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_strictRTSJ(ctx), 0);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_sizeOfImmortalMemory(ctx), 0);
  v.vm->config.strictRTSJ = 1;
  v.vm->config.immortalMemorySize = int64_t(5) << 32;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_strictRTSJ(ctx), 1);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_sizeOfImmortalMemory(ctx), int64_t(5) << 32);
  v.vm->config.strictRTSJ = 0;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_blockSize(ctx), 32);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_arrayElementsInHeaderInBytes(ctx), 16);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_arrayWidthInBytes(ctx), 32);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_sizeOfReferenceInBytes(ctx), 4);
  const ObjectRef o = keep(plainObject());
  word(o, OBJ_CLASS_WORD) = int32_t(v.vm->wkClass_java_lang_Object);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_obj2int(ctx, o), int32_t(o));
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_int2obj(ctx, int32_t(o)), o);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_int2obj(ctx, 0), 0u);
  // A number that names no object is refused: a block without a class, a block inside an object,
  // a number outside the heap.
  const ObjectRef classless = keep(plainObject());
  const ObjectRef area = keep(kelvraGC_allocObject(ctx, MEMAREA_BITMAP, MEMAREA_WORDS));
  word(area, OBJ_CLASS_WORD) = int32_t(v.vm->wkClass_java_lang_Object);
  const int32_t forged[] = {int32_t(classless), int32_t(area) + 1, -1, 7};
  for (const int32_t n : forged) {
    EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_int2obj(ctx, n); }),
              "java/lang/IllegalArgumentException: not a reference") << n;
  }
}

TEST_F(MemoryAreaNatives, BlocksOfAnInstance) {
  const ObjectRef objectClass = v.vm->wkClass_java_lang_Object;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_numBlocks(ctx, objectClass), 1);
  // MemoryArea instances have 32 words: a head block and a tree of further blocks.
  const int32_t areaBlocks = Kvl_javax_realtime_MemoryArea_numBlocks(ctx, areaClass);
  EXPECT_EQ(areaBlocks, kelvraGC_objectBlockCount(ctx, MEMAREA_WORDS));
  EXPECT_GT(areaBlocks, 4);
  int32_t& access = word(areaClass, CLASS_STATE_AND_ACCESS);
  const int32_t saved = access;
  access |= int32_t(ACC_HAS_FINALIZER);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_numBlocks(ctx, areaClass), areaBlocks + 1) << "one more for the finalizer";
  access = saved;
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_numBlocks(ctx, 0); }), "java/lang/NullPointerException");
}

TEST_F(MemoryAreaNatives, TheScopeStackOfTheCurrentThread) {
  const ObjectRef a = newArea(), b = newArea(), c = newArea();
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getOuterMemoryArea0(ctx, 0), 0u) << "no stack yet";
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ctx), 0);
  ASSERT_NE(v.vm->wkClass_array_java_lang_Object, 0u);
  ObjectRef pushed = 1;
  ASSERT_EQ(thrownBy([&] { pushed = Kvl_javax_realtime_MemoryArea_pushScopeOnScopeStack0(ctx, a); }), "");
  EXPECT_EQ(pushed, 0u);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_pushScopeOnScopeStack0(ctx, b), 0u);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ctx), 2);
  EXPECT_EQ(ctx->allocationArea, b);
  const ObjectRef stack = ObjectRef(word(ctx->threadObject, THREAD_SCOPE_STACK));
  ASSERT_NE(stack, 0u);
  const int32_t length = kelvraGC_arrayLength(stack);
  struct Entry { int32_t i; ObjectRef expected; };
  const Entry entries[] = {{0, a}, {1, b}, {2, 0}, {-1, 0}, {length, 0}, {INT_MAX, 0}};
  for (const Entry& e : entries)
    EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getOuterMemoryArea0(ctx, e.i), e.expected) << e.i;
  // A pop returns the top entry and leaves the replacement in its place, which the next push returns.
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_popScopeStack0(ctx, c), b);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ctx), 1);
  EXPECT_EQ(ctx->allocationArea, a);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getOuterMemoryArea0(ctx, 1), c) << "entries past the depth are read too";
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_pushScopeOnScopeStack0(ctx, b), c);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_resetScopeStack(ctx, 0), 2);
  EXPECT_EQ(ctx->allocationArea, 0u) << "the heap again";
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMemoryAreaStackDepth(ctx), 0);
}

TEST_F(MemoryAreaNatives, BudgetsAndCountersOfLiveThreadsOnly) {
  struct Case { const char* what; ThreadContext* bound; uint32_t flags; bool alive; };
  const Case cases[] = {{"alive", other, kAlive, true},
                        {"not started", other, 0, false},
                        {"ended", other, kEnded, false},
                        {"unbound", nullptr, kAlive, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    other->heapLimit = other->areaLimit = other->thirdLimit = -1;
    other->heapUsed = 7;
    other->areaUsed = 3;
    other->plainAllocation = 1;
    const ObjectRef t = thread(c.bound, c.flags);
    EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setMemoryBudgets(ctx, t, 10, -1, 30, 0); }), "");
    EXPECT_EQ(other->heapLimit, c.alive ? 10 : -1);
    EXPECT_EQ(other->areaLimit, -1);
    EXPECT_EQ(other->thirdLimit, c.alive ? 30 : -1);
    EXPECT_EQ(other->plainAllocation, c.alive ? 0 : 1);
    EXPECT_EQ(other->heapUsed, 7) << "no reset asked";
    EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getAllocatedMemory(ctx, t, 1), c.alive ? 3 : -1);
    EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getAllocatedMemory(ctx, t, 0), c.alive ? 7 : -1);
    Kvl_javax_realtime_MemoryArea_setMemoryBudgets(ctx, t, -1, 5, -1, 1);
    EXPECT_EQ(other->areaLimit, c.alive ? 5 : -1);
    EXPECT_EQ(other->heapUsed, c.alive ? 0 : 7);
    EXPECT_EQ(other->areaUsed, c.alive ? 0 : 3);
    EXPECT_EQ(kelvraMonitor_getOwner(ctx, lockOf(t)), nullptr) << "the liveness lock is left";
  }
  // Unlimited budgets leave the fast-allocation flag alone.
  const ObjectRef t = thread(other, kAlive);
  other->plainAllocation = 1;
  Kvl_javax_realtime_MemoryArea_setMemoryBudgets(ctx, t, -1, -1, -1, 0);
  EXPECT_EQ(other->plainAllocation, 1);
}

TEST_F(MemoryAreaNatives, PendingAsynchronousInterrupts) {
  const ObjectRef aie = keep(plainObject());
  const ObjectRef alive = thread(other, kAlive);
  other->pendingInterrupt = 0;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getPendingAIE(ctx, alive), 0u);
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setPendingAIE(ctx, alive, aie); }), "");
  EXPECT_EQ(other->pendingInterrupt, aie);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getPendingAIE(ctx, alive), aie);
  other->pendingInterrupt = v.vm->plainInterrupt;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getPendingAIE(ctx, alive), 0u) << "a plain interrupt is no AIE";
  other->pendingInterrupt = aie;
  Kvl_javax_realtime_MemoryArea_setPendingAIE(ctx, alive, 0);
  EXPECT_EQ(other->pendingInterrupt, 0u) << "null clears";
  EXPECT_EQ(kelvraMonitor_getOwner(ctx, lockOf(alive)), nullptr);
  const ObjectRef ended = thread(other, kEnded);
  Kvl_javax_realtime_MemoryArea_setPendingAIE(ctx, ended, aie);
  EXPECT_EQ(other->pendingInterrupt, 0u) << "nothing for a thread that is not alive";
  other->pendingInterrupt = aie;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getPendingAIE(ctx, ended), 0u);
  other->pendingInterrupt = 0;
}

TEST_F(MemoryAreaNatives, RawMemoryAdmission) {
  ApplicationConfig& config = v.vm->config;
  const int64_t starts[] = {0x1000, 0x10000};
  const int64_t lengths[] = {0x100, 0x10};
  struct Case { int64_t address, size; bool withRanges, withoutRanges; };
  const Case cases[] = {{-1, -1, true, false},
                        {0x1000, 0x100, true, false},
                        {0x1000, 0x101, false, false},   // one byte past the range
                        {0x10FF, 1, true, false},
                        {0x0FFF, 2, false, false},
                        {0x10000, 0x10, true, false},
                        {0x10008, 0x9, false, false},
                        {0x2000, 1, false, false},
                        {0x1000, 0, false, false},       // an empty request names no memory
                        {INT64_MAX, 2, false, false}};
  for (int32_t withRanges = 0; withRanges < 2; withRanges++) {
    config.rawMemoryRanges = withRanges ? 2 : 0;
    config.rawMemoryRangeStarts = withRanges ? starts : nullptr;
    config.rawMemoryRangeLengths = withRanges ? lengths : nullptr;
    for (const Case& c : cases) {
      EXPECT_EQ(Kvl_javax_realtime_MemoryArea_checkAccess(ctx, c.address, c.size) != 0,
                withRanges ? c.withRanges : c.withoutRanges)
          << std::hex << c.address << " + " << c.size << (withRanges ? " with ranges" : " without");
    }
  }
  config.rawMemoryRanges = 0;
  config.rawMemoryRangeStarts = config.rawMemoryRangeLengths = nullptr;
}

TEST_F(MemoryAreaNatives, MonitorCeilingsOfObjects) {
  const ObjectRef o = keep(plainObject());
  const ObjectRef scoped = newArea();
  ASSERT_EQ(alloc(scoped, 4), 0);
  kelvraClasses_setObjectClass(ctx, o, v.vm->wkClass_java_lang_Object, scoped);
  uint32_t& w = kelvraGC_words(o)[OBJ_MONITOR_WORD];
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_setMonitorControl(ctx, o, 9), 1);
  EXPECT_EQ(w, (9u << 25) | 2u) << "the ceiling with the area slot kept";
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMonitorControl(ctx, o), 9);
  kelvraMonitor_enter(ctx, o);
  ASSERT_EQ(kelvraMonitor_getOwner(ctx, o), ctx);
  const uint32_t held = w;
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_setMonitorControl(ctx, o, 4), 0) << "an owned monitor";
  EXPECT_EQ(w, held);
  kelvraMonitor_exit(ctx, o);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_setMonitorControl(ctx, o, 0), 1);
  EXPECT_EQ(w, 2u);
  EXPECT_EQ(Kvl_javax_realtime_MemoryArea_getMonitorControl(ctx, o), 0);
  // With the protocol switched off only a ceiling of 0 is accepted.
  v.vm->config.priorityCeilings = 0;
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setMonitorControl(ctx, o, 3); }),
            "java/lang/Error: priority ceiling protocol disabled");
  EXPECT_EQ(w, 2u);
  uint8_t result = 0;
  EXPECT_EQ(thrownBy([&] { result = Kvl_javax_realtime_MemoryArea_setMonitorControl(ctx, o, 0); }), "");
  EXPECT_EQ(result, 1);
}

TEST_F(MemoryAreaNatives, DefaultMonitorCeiling) {
  VmRecord* vm = v.vm;
  vm->threadPoolMonitor = kelvraMonitor_allocMonitorObject(ctx);
  ASSERT_NE(vm->threadPoolMonitor, 0u);
  vm->config.priorityCeilings = 0;
  vm->defaultMonitorCeiling = 0;
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setDefaultMonitorCeilingPri(ctx, 0); }), "");
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setDefaultMonitorCeilingPri(ctx, 4); }),
            "java/lang/Error: priority ceiling protocol disabled");
  EXPECT_EQ(vm->defaultMonitorCeiling, 0);
  vm->config.priorityCeilings = 1;
  ctx->plainAllocation = 1;
  other->plainAllocation = 1;
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_MemoryArea_setDefaultMonitorCeilingPri(ctx, 6); }), "");
  EXPECT_EQ(vm->defaultMonitorCeiling, 6);
  EXPECT_EQ(ctx->plainAllocation, 0);
  EXPECT_EQ(other->plainAllocation, 0);
  EXPECT_EQ(kelvraMonitor_getOwner(ctx, vm->threadPoolMonitor), nullptr) << "the pool monitor is left";
  vm->defaultMonitorCeiling = 0;
}

}  // namespace

// The device accessors and region mapping: a region is mapped only inside a configured physical
// range (here over a stand-in device file through the OS layer's seam) and an access reaches only
// the bytes of a mapping the VM made.
extern "C" {
int64_t Kvl_javax_realtime_device_MemoryMappedRegionFactory_map(ThreadContext*, int64_t, int32_t);
int32_t Kvl_javax_realtime_device_MemoryMappedRawInt_get(ThreadContext*, int64_t);
void Kvl_javax_realtime_device_MemoryMappedRawInt_set(ThreadContext*, int64_t, int32_t);
double Kvl_javax_realtime_device_MemoryMappedRawDouble_get(ThreadContext*, int64_t);
void Kvl_javax_realtime_device_MemoryMappedRawDouble_set(ThreadContext*, int64_t, double);
}

TEST_F(MemoryAreaNatives, DeviceRegionsOfConfiguredRangesOnly) {
  char device[] = "/tmp/kelvra_rt_device_XXXXXX";
  const int fd = mkstemp(device);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 3 * 4096), 0);
  close(fd);
  ApplicationConfig& config = v.vm->config;
  const int64_t starts[] = {4096};
  const int64_t lengths[] = {8192};
  config.rawMemoryRanges = 1;
  config.rawMemoryRangeStarts = starts;
  config.rawMemoryRangeLengths = lengths;
  const char* saved = kelvraOS_seams.physicalMemoryDevice;
  kelvraOS_seams.physicalMemoryDevice = device;
  struct Case { int64_t offset; int32_t size; bool mapped; };
  const Case cases[] = {{4096, 8192, true}, {0, 4096, false}, {8192, 8192, false}, {4096, -1, false}, {4096, 0, false}};
  int64_t address = 0;
  for (const Case& c : cases) {
    int64_t a = -1;
    EXPECT_EQ(thrownBy([&] { a = Kvl_javax_realtime_device_MemoryMappedRegionFactory_map(ctx, c.offset, c.size); }), "");
    EXPECT_EQ(a != 0, c.mapped) << c.offset << " + " << c.size;
    if (c.mapped) address = a;
  }
  kelvraOS_seams.physicalMemoryDevice = saved;
  config.rawMemoryRanges = 0;
  config.rawMemoryRangeStarts = config.rawMemoryRangeLengths = nullptr;
  ASSERT_NE(address, 0);
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_device_MemoryMappedRawInt_set(ctx, address + 4, 0x5A5A0001); }), "");
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_device_MemoryMappedRawDouble_set(ctx, address + 8184, -2.25); }), "");
  int32_t i = 0;
  double d = 0;
  EXPECT_EQ(thrownBy([&] { i = Kvl_javax_realtime_device_MemoryMappedRawInt_get(ctx, address + 4); }), "");
  EXPECT_EQ(thrownBy([&] { d = Kvl_javax_realtime_device_MemoryMappedRawDouble_get(ctx, address + 8184); }), "");
  EXPECT_EQ(i, 0x5A5A0001);
  EXPECT_EQ(d, -2.25);
  // The stores reached the device at the region's offset.
  int32_t back = 0;
  const int in = open(device, O_RDONLY);
  ASSERT_GE(in, 0);
  ASSERT_EQ(pread(in, &back, 4, 4096 + 4), 4);
  close(in);
  unlink(device);
  EXPECT_EQ(back, 0x5A5A0001);
  // One byte past the mapping, and memory the VM never mapped for raw access.
  const std::string refused = "java/lang/IllegalArgumentException: address outside the raw memory mappings";
  EXPECT_EQ(thrownBy([&] { (void)Kvl_javax_realtime_device_MemoryMappedRawDouble_get(ctx, address + 8185); }), refused);
  EXPECT_EQ(thrownBy([&] { Kvl_javax_realtime_device_MemoryMappedRawInt_set(ctx, reinterpret_cast<int64_t>(&back), 1); }),
            refused);
  EXPECT_EQ(back, 0x5A5A0001);
}
