// The natives of java/lang/Object, Float and Double on the engine's test VM: the class word, clone
// of arrays and of objects of every size on both copy paths (with the write barrier and the
// memory-area assignment rule), CloneNotSupportedException, the argument and owner checks of wait
// and notify, interrupts and stop requests around a wait, and exact bit patterns of floats and
// doubles through direct calls and through the stack adapter of direct natives.
#include <cmath>
#include <cstring>

#include "kelvra_monitor.h"
#include "kelvra_nativeentry.h"
#include "test_native_lang_fixture.h"

using namespace nativelangtest;

namespace {

constexpr int32_t THREAD_THROW_ON_STOP_WORD = 17;

class ObjectNatives : public ::testing::Test {
 protected:
  LangVm v;
  ObjectRef cloneable = 0, cloneNotSupported = 0;
  void SetUp() override {
    v.create();
    cloneable = v.makeClass(v.wk(WK_java_lang_Object), 3, 2, ACC_CLASS_INTERFACE);
    cloneNotSupported = v.makeClass(v.wk(WK_java_lang_Object), 7, enginetest::kThrowableRefs);
    v.setWk(WK_java_lang_Cloneable, cloneable);
    v.setWk(WK_java_lang_CloneNotSupportedException, cloneNotSupported);
  }
  ThreadContext* ctx() { return v.ctx; }

  // A class of `words` words implementing Cloneable (unless told otherwise), with the reference
  // words given (the class word included); beyond 32 words the map is a bit set.
  ObjectRef instanceClass(int32_t words, const std::vector<int32_t>& refWords, bool isCloneable = true) {
    uint32_t refs = 2;
    for (int32_t w : refWords)
      if (w < 32) refs |= 1u << w;
    const ObjectRef cls = v.makeClass(v.wk(WK_java_lang_Object), words, refs);
    if (words > 32) {
      const ObjectRef bits = v.keep(kelvraGC_allocBitSet(ctx(), words));
      kelvraGC_setBit(bits, 1);
      for (int32_t w : refWords) kelvraGC_setBit(bits, w);
      kelvraGC_setObjectRefWord(ctx(), cls, CLASS_REFS, bits);
    }
    if (isCloneable) {
      const ObjectRef table = kelvraGC_allocRefArray(ctx(), 2);
      kelvraGC_SetRefArray(ctx(), table, 0, cloneable);
      kelvraGC_setObjectRefWord(ctx(), cls, CLASS_IMPLS_OR_LINK_NEXT, table);
    }
    return cls;
  }
  // An instance with distinct values in its plain words and new objects in its reference words.
  ObjectRef instanceOf(ObjectRef cls, const std::vector<int32_t>& refWords) {
    const ObjectRef o = v.keep(kelvraInterpreter_allocJavaObject(ctx(), cls));
    const int32_t words = int32_t(EngineVm::get(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK);
    for (int32_t k = 3; k < words; k++) *kelvraGC_objectWordAddress(o, k) = 0x1000u * uint32_t(k) + 7;
    for (int32_t w : refWords) kelvraGC_setObjectRefWord(ctx(), o, w, v.keep(kelvraGC_allocObject(ctx(), 0, 3)));
    return o;
  }
  ObjectRef cloneOf(ObjectRef o) {
    ObjectRef copy = 0;
    const ObjectRef e = v.thrownBy([&] { copy = Kvl_java_lang_Object_clone(ctx(), o); });
    EXPECT_EQ(e, 0u);
    return copy == 0 ? 0 : v.keep(copy);
  }
  // An area record in a memory-area slot, at the given scope level.
  ObjectRef areaInSlot(uint32_t slot, int32_t level) {
    const ObjectRef area = v.keep(kelvraGC_allocObject(ctx(), 0, MEMAREA_WORDS));
    EngineVm::set(area, MEMAREA_SCOPE_STACK_INDEX, uint32_t(level));
    EngineVm::set(area, MEMAREA_MAX_ASSIGNABLE, uint32_t(level));
    EngineVm::set(area, MEMAREA_INDEX, slot);
    ctx()->gcRecord->memoryAreaSlots[slot] = area;
    return area;
  }
  static void setAreaSlot(ObjectRef o, uint32_t slot) {
    uint32_t* w = &kelvraGC_words(o)[OBJ_MONITOR_WORD];
    *w = (*w & ~0xFFu) | slot;
  }
};

TEST_F(ObjectNatives, GetClassIsTheClassWord) {
  const ObjectRef cls = instanceClass(5, {});
  const ObjectRef o = instanceOf(cls, {});
  EXPECT_EQ(Kvl_java_lang_Object_getClass(ctx(), o), cls);
  const ObjectRef s = v.string(u"x");
  EXPECT_EQ(Kvl_java_lang_Object_getClass(ctx(), s), v.wk(WK_java_lang_String));
}

// Every size on the small path (3 to 32 words, in the heap) and beyond it, with and without
// reference words: each word equals the original's, the copy is a new object of the same class
// with its own header, and a reference copied onto a white object shades it.
TEST_F(ObjectNatives, CloneCopiesEveryInstanceWordOfEverySize) {
  struct Case {
    int32_t words;
    std::vector<int32_t> refs;
  };
  std::vector<Case> cases;
  for (int32_t n = 3; n <= 34; n++) cases.push_back({n, {}});
  cases.push_back({4, {3}});
  cases.push_back({8, {3, 7}});
  cases.push_back({13, {6, 7, 12}});
  cases.push_back({32, {3, 20, 31}});
  cases.push_back({40, {3, 31, 32, 39}});
  cases.push_back({70, {5, 45, 69}});
  GcRecord* gc = ctx()->gcRecord;
  for (const Case& c : cases) {
    const ObjectRef cls = instanceClass(c.words, c.refs);
    const ObjectRef o = instanceOf(cls, c.refs);
    for (int32_t w : c.refs) kelvraGC_words(EngineVm::get(o, w))[OBJ_COLLECTOR_WORD] = uint32_t(gc->whiteWord);
    // White referents exist only while marking, when the barrier shades them.
    const int32_t phase = gc->phase;
    gc->phase = GC_PHASE_MARK;
    const ObjectRef copy = cloneOf(o);
    gc->phase = phase;
    ASSERT_NE(copy, 0u) << c.words;
    EXPECT_NE(copy, o);
    EXPECT_EQ(EngineVm::classOf(copy), cls);
    EXPECT_EQ(kelvraGC_words(copy)[OBJ_MONITOR_WORD], 0u) << "unlocked, in the heap";
    for (int32_t k = 3; k < c.words; k++) {
      EXPECT_EQ(EngineVm::get(copy, k), EngineVm::get(o, k)) << c.words << " words, word " << k;
    }
    for (int32_t w : c.refs) {
      const ObjectRef referent = EngineVm::get(o, w);
      EXPECT_NE(int32_t(kelvraGC_words(referent)[OBJ_COLLECTOR_WORD]), gc->whiteWord)
          << c.words << " words: the referent in word " << w << " passed the write barrier";
    }
  }
}

// An object outside the heap takes the word-by-word path, where every reference must be
// assignable to the new object: the copy is made in the heap, so a reference into a scoped area
// is refused with IllegalAssignmentError, and one into the heap or an area at level 1 is copied.
TEST_F(ObjectNatives, CloneOutsideTheHeapChecksEveryReferenceItCopies) {
  areaInSlot(5, 3);   // a scoped area
  areaInSlot(6, 1);   // an area whose objects any holder may reference
  const ObjectRef cls = instanceClass(9, {4, 8});
  const ObjectRef allowed = instanceOf(cls, {4, 8});
  setAreaSlot(allowed, 6);
  setAreaSlot(EngineVm::get(allowed, 8), 6);
  const ObjectRef copy = cloneOf(allowed);
  ASSERT_NE(copy, 0u);
  for (int32_t k = 3; k < 9; k++) EXPECT_EQ(EngineVm::get(copy, k), EngineVm::get(allowed, k)) << k;
  EXPECT_EQ(kelvraGC_words(copy)[OBJ_MONITOR_WORD] & 0xFF, 0u) << "the copy lies in the heap";

  const ObjectRef refused = instanceOf(cls, {4, 8});
  setAreaSlot(refused, 5);
  setAreaSlot(EngineVm::get(refused, 8), 5);
  const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Object_clone(ctx(), refused); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_javax_realtime_IllegalAssignmentError));
  EXPECT_EQ(EngineVm::message(e), "<none>");
}

TEST_F(ObjectNatives, CloneOfANonCloneableObjectThrowsNamingItsClass) {
  const ObjectRef o = instanceOf(instanceClass(6, {3}, false), {3});
  const std::string name = "t.C" + std::to_string(v.classCount);   // the class just made, as Java names it
  const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Object_clone(ctx(), o); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), cloneNotSupported);
  EXPECT_EQ(EngineVm::message(e), name);
  EXPECT_EQ(ctx()->frameIndex, KELVRA_NO_FRAME);
}

TEST_F(ObjectNatives, CloneOfArraysCopiesEveryElementShallowly) {
  // Primitive arrays of each width, empty and filled, contiguous and as block trees.
  for (int32_t code : {TYPE_ID_BYTE, TYPE_ID_CHAR, TYPE_ID_INT, TYPE_ID_LONG}) {
    for (int32_t length : {0, 5, 300}) {
      for (bool tree : {false, true}) {
        const ObjectRef cls = v.primitiveArrays()[code];
        GcRecord* gc = ctx()->gcRecord;
        const int32_t phase = gc->phase;
        if (tree) gc->forceTreeArrays = 1, gc->phase = GC_PHASE_STOPPED;
        const ObjectRef a = v.keep(kelvraInterpreter_allocSimpleArray(ctx(), length, cls));
        gc->forceTreeArrays = 0;
        gc->phase = phase;
        for (int32_t i = 0; i < length; i++) {
          switch (code) {
            case TYPE_ID_BYTE: kelvraGC_SetArray8(a, i, uint32_t(i * 7)); break;
            case TYPE_ID_CHAR: kelvraGC_SetArray16(a, i, uint32_t(i * 701)); break;
            case TYPE_ID_INT: kelvraGC_SetArray32(a, i, i * 70001); break;
            default: kelvraGC_SetArray64(a, i, int64_t(i) * 7000000001LL);
          }
        }
        const ObjectRef copy = cloneOf(a);
        ASSERT_NE(copy, 0u);
        EXPECT_NE(copy, a);
        EXPECT_EQ(EngineVm::classOf(copy), cls);
        ASSERT_EQ(kelvraGC_arrayLength(copy), length);
        for (int32_t i = 0; i < length; i++) {
          switch (code) {
            case TYPE_ID_BYTE: ASSERT_EQ(kelvraGC_GetArray8(copy, i), kelvraGC_GetArray8(a, i)); break;
            case TYPE_ID_CHAR: ASSERT_EQ(kelvraGC_GetArray16(copy, i), kelvraGC_GetArray16(a, i)); break;
            case TYPE_ID_INT: ASSERT_EQ(kelvraGC_GetArray32(copy, i), kelvraGC_GetArray32(a, i)); break;
            default: ASSERT_EQ(kelvraGC_GetArray64(copy, i), kelvraGC_GetArray64(a, i)) << i;
          }
        }
      }
    }
  }
  // A reference array: the same element references in a new array; no Cloneable needed.
  const ObjectRef objects = v.arrayClassOf(v.wk(WK_java_lang_Object));
  const ObjectRef a = v.keep(kelvraInterpreter_allocSimpleArray(ctx(), 3, objects));
  kelvraGC_SetRefArray(ctx(), a, 0, v.keep(kelvraGC_allocObject(ctx(), 0, 3)));
  kelvraGC_SetRefArray(ctx(), a, 2, a);
  const ObjectRef copy = cloneOf(a);
  ASSERT_NE(copy, 0u);
  EXPECT_EQ(EngineVm::classOf(copy), objects);
  for (int32_t i = 0; i < 3; i++) EXPECT_EQ(kelvraGC_GetRefArray(copy, i), kelvraGC_GetRefArray(a, i)) << i;
}

TEST_F(ObjectNatives, NotifyAndWaitNeedTheMonitor) {
  const ObjectRef o = v.keep(kelvraGC_allocObject(ctx(), 0, 3));
  using Call = void (*)(ThreadContext*, ObjectRef);
  const Call calls[] = {
      Kvl_java_lang_Object_notify, Kvl_java_lang_Object_notifyAll,
      [](ThreadContext* c, ObjectRef x) { Kvl_java_lang_Object_wait(c, x, 0); },
      [](ThreadContext* c, ObjectRef x) { Kvl_java_lang_Object_wait(c, x, 10); }};
  for (Call call : calls) {
    const ObjectRef e = v.thrownBy([&] { call(ctx(), o); });
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_IllegalMonitorStateException));
    EXPECT_EQ(EngineVm::message(e), "<none>");
    EXPECT_EQ(ctx()->frameIndex, KELVRA_NO_FRAME) << "the wait frame is unwound";
  }
  ASSERT_EQ(kelvraMonitor_enter(ctx(), o), MONITOR_ENTERED);
  EXPECT_EQ(v.thrownBy([&] { Kvl_java_lang_Object_notify(ctx(), o); }), 0u);
  EXPECT_EQ(v.thrownBy([&] { Kvl_java_lang_Object_notifyAll(ctx(), o); }), 0u);
  EXPECT_TRUE(kelvraMonitor_isOwner(ctx(), o));
}

// wait(long) is the native (wait() and wait(long, int) are Java methods over it): a negative
// timeout is refused with Java's text before the monitor is released.
TEST_F(ObjectNatives, WaitRejectsNegativeTimeoutsBeforeReleasingAnything) {
  const ObjectRef o = v.keep(kelvraGC_allocObject(ctx(), 0, 3));
  ASSERT_EQ(kelvraMonitor_enter(ctx(), o), MONITOR_ENTERED);
  for (const int64_t millis : {int64_t(-1), int64_t(-5000000000LL), INT64_MIN}) {
    const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Object_wait(ctx(), o, millis); });
    ASSERT_NE(e, 0u) << millis;
    EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_IllegalArgumentException));
    EXPECT_EQ(EngineVm::message(e), "timeout value is negative");
    EXPECT_TRUE(kelvraMonitor_isOwner(ctx(), o));
    EXPECT_EQ((kelvraMonitor_lockValue(o) >> MONITOR_COUNT_SHIFT) & MONITOR_COUNT_MASK, 1u) << "entered once";
    EXPECT_EQ(ctx()->frameIndex, KELVRA_NO_FRAME) << "the wait frame is unwound";
  }
}

// A plain interrupt pending at the call ends the wait at once with InterruptedException, the
// interrupt consumed and the monitor still held; an asynchronous interrupt is thrown itself; a
// stop request left in the Thread object is thrown (and cleared) in place of the wait's result.
TEST_F(ObjectNatives, InterruptsAndStopRequestsEndAWait) {
  const ObjectRef o = v.keep(kelvraGC_allocObject(ctx(), 0, 3));
  ASSERT_EQ(kelvraMonitor_enter(ctx(), o), MONITOR_ENTERED);
  v.vm->plainInterrupt = v.keep(kelvraGC_allocObject(ctx(), 0, 3));

  ctx()->pendingInterrupt = v.vm->plainInterrupt;
  ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Object_wait(ctx(), o, 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_InterruptedException));
  EXPECT_EQ(ctx()->pendingInterrupt, 0u);
  EXPECT_TRUE(kelvraMonitor_isOwner(ctx(), o));
  EXPECT_EQ(ctx()->frameIndex, KELVRA_NO_FRAME);

  const ObjectRef asyncInterrupt = v.keep(kelvraClasses_newException(ctx(), v.error, 0));
  ctx()->pendingInterrupt = asyncInterrupt;
  e = v.thrownBy([&] { Kvl_java_lang_Object_wait(ctx(), o, 5); });
  EXPECT_EQ(e, asyncInterrupt);
  EXPECT_TRUE(kelvraMonitor_isOwner(ctx(), o));
  ctx()->pendingInterrupt = 0;

  const ObjectRef stop = v.keep(kelvraClasses_newException(ctx(), v.error, 0));
  kelvraGC_setObjectRefWord(ctx(), ctx()->threadObject, THREAD_THROW_ON_STOP_WORD, stop);
  ctx()->pendingInterrupt = v.vm->plainInterrupt;
  e = v.thrownBy([&] { Kvl_java_lang_Object_wait(ctx(), o, 0); });
  EXPECT_EQ(e, stop);
  EXPECT_EQ(EngineVm::get(ctx()->threadObject, THREAD_THROW_ON_STOP_WORD), 0u);
  EXPECT_TRUE(kelvraMonitor_isOwner(ctx(), o));
}

// Thread.sleep: a negative time is refused with Java's text, and an interrupt pending at the call
// ends the sleep at once with "sleep interrupted", the interrupt consumed and no frame left behind.
TEST_F(ObjectNatives, SleepRefusesNegativeTimesAndEndsAtAPendingInterrupt) {
  v.vm->plainInterrupt = v.keep(kelvraGC_allocObject(ctx(), 0, 3));
  ObjectRef e = v.thrownBy([&] { Kvl_java_lang_Thread_sleep(ctx(), -1); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_IllegalArgumentException));
  EXPECT_EQ(EngineVm::message(e), "timeout value is negative");

  ctx()->pendingInterrupt = v.vm->plainInterrupt;
  e = v.thrownBy([&] { Kvl_java_lang_Thread_sleep(ctx(), 60000); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_InterruptedException));
  EXPECT_EQ(EngineVm::message(e), "sleep interrupted");
  EXPECT_EQ(ctx()->pendingInterrupt, 0u);
  EXPECT_EQ(ctx()->frameIndex, KELVRA_NO_FRAME);
}

// ---- Float and Double -------------------------------------------------------------------------

const uint32_t kFloatBits[] = {0x00000000u, 0x80000000u, 0x3f800000u, 0x7f800000u, 0xff800000u,
                               0x7fc00000u, 0x7fa00001u /* signalling, payload 0x200001 */,
                               0xffc12345u, 0x7f812345u, 0x00000001u, 0x7f7fffffu};
const uint64_t kDoubleBits[] = {0x0ULL, 0x8000000000000000ULL, 0x3ff0000000000000ULL, 0x7ff0000000000000ULL,
                                0x7ff8000000000000ULL, 0x7ff0000000000001ULL /* signalling */,
                                0xfff4000000abcdefULL, 0x7ff7ffffffffffffULL, 0x0000000000000001ULL,
                                0x7fefffffffffffffULL};

TEST_F(ObjectNatives, FloatAndDoubleBitsPassUnchangedNaNPayloadsIncluded) {
  for (uint32_t bits : kFloatBits) {
    const float f = Kvl_java_lang_Float_intBitsToFloat(ctx(), int32_t(bits));
    uint32_t seen;
    std::memcpy(&seen, &f, 4);
    EXPECT_EQ(seen, bits) << std::hex << bits;
    EXPECT_EQ(uint32_t(Kvl_java_lang_Float_floatToRawIntBits(ctx(), f)), bits) << std::hex << bits;
  }
  for (uint64_t bits : kDoubleBits) {
    const double d = Kvl_java_lang_Double_longBitsToDouble(ctx(), int64_t(bits));
    uint64_t seen;
    std::memcpy(&seen, &d, 8);
    EXPECT_EQ(seen, bits) << std::hex << bits;
    EXPECT_EQ(uint64_t(Kvl_java_lang_Double_doubleToRawLongBits(ctx(), d)), bits) << std::hex << bits;
  }
}

// The same conversions called as the interpreter calls them: through the shared stack adapter of
// their signatures, with arguments and results in operand-stack slots.
TEST_F(ObjectNatives, BitConversionsKeepTheirBitsThroughTheStackAdapter) {
  const ObjectRef method = v.keep(kelvraGC_allocObject(ctx(), 0, 8));
  auto bind = [&](auto fn) {
    const uint64_t entry = reinterpret_cast<uint64_t>(fn);
    std::memcpy(kelvraGC_words(method) + KELVRA_METHOD_WORD_REGISTER_ENTRY, &entry, 8);
  };
  const int32_t base = ctx()->stackTop;
  for (uint32_t bits : kFloatBits) {
    bind(&Kvl_java_lang_Float_intBitsToFloat);
    v.pushInt(int32_t(bits));
    kelvra_native::directStackAdapter<true, 'F', 'I'>(ctx(), method);
    bind(&Kvl_java_lang_Float_floatToRawIntBits);
    kelvra_native::directStackAdapter<true, 'I', 'F'>(ctx(), method);
    ASSERT_EQ(ctx()->stackTop, base + 1);
    EXPECT_EQ(uint32_t(v.popInt()), bits) << std::hex << bits;
  }
  for (uint64_t bits : kDoubleBits) {
    bind(&Kvl_java_lang_Double_longBitsToDouble);
    v.pushLong(int64_t(bits));
    kelvra_native::directStackAdapter<true, 'D', 'J'>(ctx(), method);
    bind(&Kvl_java_lang_Double_doubleToRawLongBits);
    kelvra_native::directStackAdapter<true, 'J', 'D'>(ctx(), method);
    ASSERT_EQ(ctx()->stackTop, base + 2);
    EXPECT_EQ(uint64_t(v.popLong()), bits) << std::hex << bits;
  }
}

}  // namespace
