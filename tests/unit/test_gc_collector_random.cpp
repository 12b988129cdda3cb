// Randomized test of the collector against a reference model: object graphs of plain objects,
// reference arrays (contiguous and trees) and int arrays are built and mutated between collector
// increments. After every increment the heap verifier and the colour checks run; at intervals every
// object the model can reach is checked for its contents, and every object the model lost is
// checked to have been reclaimed once two further cycles have begun.
#include <map>
#include <random>
#include <vector>

#include "test_gc_collector_fixture.h"

using gctest::TestHeap;
using gctest::word;
using namespace kelvraGCBlocks;

namespace {

enum Kind { PLAIN, REF_ARRAY, INT_ARRAY, IMMORTAL };

struct ModelObject {
  Kind kind;
  int32_t id;
  int32_t words;                  // plain: object words; arrays: length
  uint32_t bitmap;                // plain: reference words
  std::vector<ObjectRef> refs;    // by word (plain) or element (reference array); 0 = null
  bool idInHead = false;          // its id lies in its head block (plain, contiguous int array)
};

int32_t dataOf(int32_t id, int32_t w) { return static_cast<int32_t>(0x5A000000u ^ (id * 131u + w * 7u)); }

void noWorkPacing(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }



struct RandomGraph {
  TestHeap& heap;
  std::mt19937 rng;
  ObjectRef cls = 0;
  ObjectRef roots = 0;                       // a rooted reference array
  static constexpr int32_t ROOTS = 12;
  std::map<ObjectRef, ModelObject> objects;  // every object the model knows, live or lost
  std::map<ObjectRef, int32_t> lost;         // lost object -> cycle counter when it was lost
  int32_t nextId = 1000000;
  int64_t checkedReclaimed = 0;
  bool grow = false;         // grow the heap now and then between increments
  bool immortal = false;     // also allocate plain objects in immortal memory
  int32_t grown = 0;

  RandomGraph(TestHeap& h, uint32_t seed) : heap(h), rng(seed) {}

  int32_t pick(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }

  bool setUp() {
    cls = heap.makeClass();
    roots = kelvraGC_allocRefArray(heap.ctx, ROOTS);
    return cls != 0 && roots != 0 && kelvraGC_addToRoots(heap.ctx, roots) != 0;
  }

  ObjectRef rootSlot(int32_t i) { return kelvraGC_GetRefArray(roots, i); }

  // Allocates a random object; 0 when the heap has no room.
  ObjectRef allocate() {
    ModelObject m{};
    m.id = nextId++;
    ObjectRef o = 0;
    int32_t kind = pick(3);
    if (kind == 0 && immortal && pick(6) == 0) kind = 3;
    switch (kind) {
      case 0:
      case 3: {
        m.kind = kind == 0 ? PLAIN : IMMORTAL;
        m.words = 5 + pick(28);   // 5..32 words, the last one holds the id
        m.bitmap = 0;
        for (int32_t w = 3; w < m.words - 1; w++) {
          if (pick(3) == 0) m.bitmap |= 1u << w;
        }
        if (kind == 3) {
          heap.ctx->allocationArea = heap.immortalArea;
          o = heap.make(cls, m.bitmap, m.words);
          heap.ctx->allocationArea = 0;
          if (o == 0) {   // immortal memory is full: a heap object instead
            m.kind = PLAIN;
            o = heap.make(cls, m.bitmap, m.words);
          } else {
            word(o, 2) |= 1;   // the immortal area's slot
          }
        } else {
          o = heap.make(cls, m.bitmap, m.words);
        }
        if (o == 0) return 0;
        for (int32_t w = 3; w < m.words - 1; w++) {
          if (!(m.bitmap & (1u << w))) word(o, w) = dataOf(m.id, w);
        }
        word(o, m.words - 1) = m.id;
        m.idInHead = true;
        m.refs.assign(static_cast<size_t>(m.words), 0);
        break;
      }
      case 1: {
        m.kind = REF_ARRAY;
        m.words = 1 + pick(70);
        heap.gc->forceTreeArrays = pick(2);
        o = kelvraGC_allocRefArray(heap.ctx, m.words);
        heap.gc->forceTreeArrays = 0;
        if (o == 0) return 0;
        m.refs.assign(static_cast<size_t>(m.words), 0);
        break;
      }
      default: {
        m.kind = INT_ARRAY;
        m.words = 1 + pick(300);
        heap.gc->forceTreeArrays = pick(2);
        o = kelvraGC_allocArray32(heap.ctx, m.words);
        heap.gc->forceTreeArrays = 0;
        if (o == 0) return 0;
        kelvraGC_SetArray32(o, 0, m.id);
        m.idInHead = kelvraGC_arrayDepth(o) == 0;
        for (int32_t i = 1; i < m.words; i++) kelvraGC_SetArray32(o, i, dataOf(m.id, i));
        break;
      }
    }
    objects[o] = m;
    return o;
  }

  // A random reference slot of a reachable container: (container, index); container 0 = roots.
  struct Slot {
    ObjectRef container;
    int32_t index;
  };
  std::vector<ObjectRef> reachable;

  bool randomSlot(Slot* s) {
    for (int32_t tries = 0; tries < 20; tries++) {
      if (reachable.empty() || pick(4) == 0) {
        *s = Slot{0, pick(ROOTS)};
        return true;
      }
      ObjectRef c = reachable[static_cast<size_t>(pick(static_cast<int32_t>(reachable.size())))];
      const ModelObject& m = objects[c];
      if (m.kind == INT_ARRAY) continue;
      if (m.kind == REF_ARRAY) {
        *s = Slot{c, pick(m.words)};
        return true;
      }
      if (m.bitmap == 0) continue;
      int32_t w;
      do { w = 3 + pick(m.words - 4); } while (!(m.bitmap & (1u << w)));
      *s = Slot{c, w};
      return true;
    }
    *s = Slot{0, pick(ROOTS)};
    return true;
  }

  ObjectRef load(Slot s) {
    if (s.container == 0) return rootSlot(s.index);
    return objects[s.container].refs[static_cast<size_t>(s.index)];
  }

  void store(Slot s, ObjectRef v) {
    if (s.container == 0) {
      kelvraGC_SetRefArray(heap.ctx, roots, s.index, v);
      return;
    }
    ModelObject& m = objects[s.container];
    m.refs[static_cast<size_t>(s.index)] = v;
    if (m.kind == REF_ARRAY) {
      kelvraGC_SetRefArray(heap.ctx, s.container, s.index, v);
    } else {
      kelvraGC_setObjectRefWord(heap.ctx, s.container, s.index, v);
    }
  }

  // Recomputes the reachable set; objects that dropped out are recorded as lost.
  void updateReachability() {
    std::map<ObjectRef, bool> seen;
    std::vector<ObjectRef> work;
    for (int32_t i = 0; i < ROOTS; i++) {
      if (rootSlot(i) != 0) work.push_back(rootSlot(i));
    }
    // Objects in immortal memory live for ever and keep what they refer to.
    for (const auto& entry : objects) {
      if (entry.second.kind == IMMORTAL) work.push_back(entry.first);
    }
    reachable.clear();
    while (!work.empty()) {
      ObjectRef o = work.back();
      work.pop_back();
      if (seen[o]) continue;
      seen[o] = true;
      reachable.push_back(o);
      for (ObjectRef r : objects[o].refs) {
        if (r != 0 && !seen[r]) work.push_back(r);
      }
    }
    for (auto it = objects.begin(); it != objects.end();) {
      if (!seen[it->first]) {
        if (it->second.idInHead) lost[it->first] = heap.gc->completedFlips;
        // Its blocks may be reused: forget the model object (lost keeps what the check needs).
        lostModels[it->first] = it->second;
        it = objects.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::map<ObjectRef, ModelObject> lostModels;

  void checkReachable() {
    for (ObjectRef o : reachable) {
      const ModelObject& m = objects[o];
      uint32_t st = stateOf(heap.gc, o);
      if (m.kind == IMMORTAL) {
        ASSERT_EQ(word(o, 0), 1);   // never part of the grey list
        ASSERT_NE(st & BLOCK_COLOUR_MASK, 0u);
      } else {
        ASSERT_TRUE((st & BLOCK_HEAD) && (st & BLOCK_COLOUR_MASK) != 0) << "live object freed";
      }
      switch (m.kind) {
        case IMMORTAL:
        case PLAIN:
          ASSERT_EQ(word(o, m.words - 1), m.id);
          ASSERT_EQ(static_cast<ObjectRef>(word(o, 1)), cls);
          for (int32_t w = 3; w < m.words - 1; w++) {
            if (m.bitmap & (1u << w)) {
              ASSERT_EQ(static_cast<ObjectRef>(word(o, w)), m.refs[static_cast<size_t>(w)]);
            } else {
              ASSERT_EQ(word(o, w), dataOf(m.id, w));
            }
          }
          break;
        case REF_ARRAY:
          ASSERT_EQ(kelvraGC_arrayLength(o), m.words);
          for (int32_t i = 0; i < m.words; i++) {
            ASSERT_EQ(kelvraGC_GetRefArray(o, i), m.refs[static_cast<size_t>(i)]);
          }
          break;
        case INT_ARRAY:
          ASSERT_EQ(kelvraGC_arrayLength(o), m.words);
          ASSERT_EQ(kelvraGC_GetArray32(o, 0), m.id);
          for (int32_t i = 1; i < m.words; i++) ASSERT_EQ(kelvraGC_GetArray32(o, i), dataOf(m.id, i));
          break;
      }
    }
  }

  // Lost objects must be reclaimed by the time two more cycles have begun.
  void checkLost() {
    for (auto it = lost.begin(); it != lost.end();) {
      if (heap.gc->completedFlips - it->second < 2) {
        ++it;
        continue;
      }
      const ModelObject& m = lostModels[it->first];
      bool reclaimed;
      if (objects.count(it->first) != 0) {
        reclaimed = true;   // the block is the head of a newer object
      } else if (m.kind == PLAIN) {
        reclaimed = heap.isFreeOrReused(it->first, m.id, m.words - 1);
      } else {
        uint32_t st = stateOf(heap.gc, it->first);
        reclaimed = !(st & BLOCK_HEAD) || (st & BLOCK_COLOUR_MASK) == 0 ||
                    word(it->first, 4) != m.id;
      }
      ASSERT_TRUE(reclaimed) << "object " << m.id << " lost in cycle " << it->second
                             << " still allocated in cycle " << heap.gc->completedFlips;
      checkedReclaimed++;
      lostModels.erase(it->first);
      it = lost.erase(it);
    }
  }

  void increment() {
    heap.step(1 + pick(300));
    ASSERT_EQ(heap.check(), 0) << "phase " << heap.gc->phase << " cycle " << heap.gc->completedFlips;
  }

  void run(int32_t operations) {
    for (int32_t op = 0; op < operations; op++) {
      // Only objects the model still reaches are used as containers: a lost one may be freed.
      updateReachability();
      int32_t what = pick(10);
      if (what < 4) {
        Slot s;
        randomSlot(&s);
        ObjectRef o = allocate();
        for (int32_t guard = 0; o == 0 && guard < 2000; guard++) {
          increment();
          if (HasFatalFailure()) return;
          o = allocate();
        }
        if (o == 0) {
          int64_t liveBlocks = 0;
          for (ObjectRef r : reachable) {
            const ModelObject& m = objects[r];
            if (m.kind == PLAIN) liveBlocks += kelvraGC_objectBlockCount(heap.ctx, m.words);
            else if (m.kind != IMMORTAL) liveBlocks += (m.words + 3) / 8 + 2;
          }
          std::fprintf(stderr, "heap full: %zu reachable, about %lld live blocks of %d, free %d\n",
                       reachable.size(), static_cast<long long>(liveBlocks), heap.gc->totalBlocks,
                       heap.gc->freeBlocks);
        }
        ASSERT_NE(o, 0u) << "heap stays full";
        // The slot's container is still reachable: no collector work ran in between.
        if (s.container != 0 && objects.count(s.container) == 0) s = Slot{0, pick(ROOTS)};
        store(s, o);
      } else if (what < 6) {
        Slot s;
        randomSlot(&s);
        store(s, 0);
      } else if (what < 8) {
        Slot from, to;
        randomSlot(&from);
        randomSlot(&to);
        store(to, load(from));
      } else {
        increment();
        if (HasFatalFailure()) return;
      }
      if (grow && pick(40) == 0) grown += kelvraGC_growHeap(heap.ctx, 8 * (1 + pick(16)));
      ASSERT_EQ(heap.check(), 0) << "after operation " << op;
      if (op % 16 == 0) {
        updateReachability();
        checkReachable();
        if (HasFatalFailure()) return;
        checkLost();
        if (HasFatalFailure()) return;
      }
    }
  }

  static bool HasFatalFailure() { return ::testing::Test::HasFatalFailure(); }
};

struct RandomCollectorTest : ::testing::TestWithParam<int> {
  TestHeap heap;
  void TearDown() override { heap.destroy(); }
};

TEST_P(RandomCollectorTest, ModelSurvivesExplicitIncrements) {
  ASSERT_TRUE(heap.create(6144));
  heap.gc->pacingFunction = noWorkPacing;
  RandomGraph graph(heap, static_cast<uint32_t>(GetParam()));
  ASSERT_TRUE(graph.setUp());
  graph.run(6000);
  EXPECT_GE(heap.gc->completedFlips, 4);
  EXPECT_GT(graph.checkedReclaimed, 100);
}

TEST_P(RandomCollectorTest, ModelSurvivesDynamicPacing) {
  ASSERT_TRUE(heap.create(6144));
  RandomGraph graph(heap, static_cast<uint32_t>(GetParam()) * 7919u);
  ASSERT_TRUE(graph.setUp());
  graph.run(6000);
  EXPECT_GE(heap.gc->completedFlips, 2);
}

TEST_P(RandomCollectorTest, ModelSurvivesHeapGrowthDuringCycles) {
  ASSERT_TRUE(heap.create(2048, 0, 0, 0, 512, 8192));
  heap.gc->pacingFunction = noWorkPacing;
  RandomGraph graph(heap, static_cast<uint32_t>(GetParam()) * 104729u);
  graph.grow = true;
  ASSERT_TRUE(graph.setUp());
  graph.run(6000);
  EXPECT_GT(graph.grown, 1000);
  EXPECT_GE(heap.gc->completedFlips, 3);
}

TEST_P(RandomCollectorTest, ModelWithImmortalObjectsSurvives) {
  ASSERT_TRUE(heap.create(16384, 0, 96 * 32, 0));
  RandomGraph graph(heap, static_cast<uint32_t>(GetParam()) * 15485863u);
  graph.immortal = true;
  ASSERT_TRUE(graph.setUp());
  graph.run(3000);
  int32_t immortals = 0;
  for (const auto& entry : graph.objects) immortals += entry.second.kind == IMMORTAL;
  EXPECT_GT(immortals, 5);
  EXPECT_GE(heap.gc->completedFlips, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCollectorTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
