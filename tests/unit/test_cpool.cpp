// The constant pool: layout and tags, plain constants and the ldc push, names of entries, and the
// resolution of classes, strings, fields, methods (with the polymorphic form), method handles and
// patches, with the errors and messages of each.
#include <cmath>
#include <cstring>

#include "kelvra_sortedset.h"
#include "test_cpool_fixture.h"

using namespace cpooltest;

namespace {

// Sets up a small VM in which pools can be built by hand, and adds the interned string set that
// string entries resolve into.
class CPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.create();
    ctx = w.ctx;
    vm = w.vm;
    // The set orders its members by comparing character arrays, so equal text finds the string
    // already stored. It is registered as a root because the tests allocate further objects while
    // using it.
    vm->internedStrings = kelvraSortedSet_create(ctx, kelvraClasses_compareCharArrays, nullptr);
    ASSERT_NE(vm->internedStrings, 0u);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->internedStrings), 0u);
    vm->vmInternsStrings = 1;
  }
  int32_t raw(ObjectRef pool, int32_t i) { return kelvraGC_GetArray32Mix(pool, i); }
  // Callers pass the holder and index pair that the name functions return. The holder may be
  // another class's pool, since a resolved entry is named by the class it points to. The buffer
  // limits names to what fits in 256 bytes.
  std::string name(ObjectRef holder, int32_t index) {
    char buffer[256];
    kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
    return buffer;
  }
  // Reads the error recorded on the thread. The message of a thrown exception is read from the
  // exception object instead.
  std::string recordedMessage() { return w.text(kelvraExceptions_errorMessage(ctx)); }

  CPoolVm w;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
};

// ---- layout -------------------------------------------------------------------------------------------

TEST_F(CPoolTest, SlotsAndEntryCountsOfCreatedPools) {
  struct Case {
    int32_t n, slots;
  };
  // A pool has one slot per entry plus one tag slot for each started group of six. So 6 entries
  // need 6 + 1 = 7 slots, 7 need 7 + 2 = 9, and 100 need 100 + 17 = 117.
  const Case cases[] = {{1, 2}, {6, 7}, {7, 9}, {12, 14}, {13, 16}, {100, 117}};
  for (const Case& c : cases) {
    ObjectRef owner = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    // The owner is not a root of its own, so it is saved as a local before the pool is allocated,
    // and released at the end of each round.
    kelvraGC_saveLocal(ctx, owner);
    ObjectRef pool = kelvraCPool_create(ctx, owner, c.n);
    ASSERT_NE(pool, 0u);
    EXPECT_EQ(kelvraGC_arrayLength(pool), c.slots) << c.n;
    EXPECT_EQ(kelvraCPool_size(ctx, pool), c.n);
    EXPECT_EQ(kelvraCPool_owner(pool), owner) << "the pool's class word is its owner";
    EXPECT_EQ(word(owner, CLASS_CPOOL_DATA), pool);
    for (int32_t i = 0; i < c.slots; i++) EXPECT_EQ(raw(pool, i), 0) << "zero slots";
    kelvraGC_releaseLocal(ctx);
  }
}

TEST_F(CPoolTest, FiveBitTagsSixPerSlotDoNotDisturbNeighboursOrEntries) {
  ObjectRef owner = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  const int32_t n = 40;
  ObjectRef pool = kelvraCPool_create(ctx, owner, n);
  // Negative values set the high bits of every entry, so a tag written into the wrong slot would
  // show up as a changed entry.
  for (int32_t i = 0; i < n; i++) kelvraGC_SetArray32Mix(pool, i, -1 - i);
  // Since 7 is odd, any 32 entries in a row get 32 different tags, so a shift into a neighbour's
  // field is noticed. Entry 15 gets (105 + 3) % 32 = 12, stored in slot 40 + 2 at bits 15 to 19,
  // which is checked directly below.
  for (int32_t i = 0; i < n; i++) kelvraCPool_setTag(ctx, pool, i, (i * 7 + 3) % 32);
  for (int32_t i = 0; i < n; i++) {
    EXPECT_EQ(kelvraCPool_getTag(ctx, pool, i), (i * 7 + 3) % 32) << i;
    EXPECT_EQ(raw(pool, i), -1 - i) << "entries untouched";
  }
  // The tag of entry i lies in slot n + i / 6 at bit 5 * (i % 6).
  EXPECT_EQ((uint32_t(raw(pool, n + 2)) >> 15) & 31, uint32_t((15 * 7 + 3) % 32));
  // Tags are OR-ed into a zero field once.
  ObjectRef fresh = kelvraCPool_create(ctx, owner, 6);
  kelvraCPool_setTag(ctx, fresh, 5, CPOOL_TAG_METHOD_TYPE);
  // Entry 5 is the last of its group, so its tag starts at bit 25 and ends at bit 29, leaving the
  // top two bits of the slot clear.
  EXPECT_EQ(uint32_t(raw(fresh, 6)), uint32_t(CPOOL_TAG_METHOD_TYPE) << 25);
}

// ---- plain constants and ldc -------------------------------------------------------------------------------

TEST_F(CPoolTest, PlainConstantsAndTheirPushes) {
  ObjectRef owner = w.makeClass("t/K", {}, {});
  PoolBuilder b(w);
  float f = 0.75f;
  int32_t fbits;
  // Float and double entries hold raw bit patterns. Copying the bytes gives the exact pattern,
  // where a conversion to an integer would change the value.
  memcpy(&fbits, &f, 4);
  double d = -2.5e-300;
  int64_t dbits;
  memcpy(&dbits, &d, 8);
  const int32_t iInt = b.add(CPOOL_TAG_INTEGER, -7);
  const int32_t iFloat = b.add(CPOOL_TAG_FLOAT, fbits);
  // The high word comes first and the low word takes the next entry, so 1 and 2 make (1 << 32) |
  // 2. The iMin entry has just the top bit of its high word set, which is the smallest long.
  const int32_t iLong = b.longPair(CPOOL_TAG_LONG, 1, 2);
  const int32_t iDouble = b.longPair(CPOOL_TAG_DOUBLE, int32_t(uint64_t(dbits) >> 32), int32_t(dbits));
  const int32_t iMin = b.longPair(CPOOL_TAG_LONG, int32_t(0x80000000u), 0);
  ObjectRef pool = b.build(owner);

  EXPECT_EQ(kelvraCPool_getInt(ctx, pool, iInt), -7);
  EXPECT_EQ(kelvraCPool_getFloat(ctx, pool, iFloat), 0.75f);
  EXPECT_EQ(kelvraCPool_getLong(ctx, pool, iLong), (int64_t(1) << 32) | 2);
  EXPECT_EQ(kelvraCPool_getLong(ctx, pool, iMin), INT64_MIN);
  EXPECT_EQ(kelvraCPool_getDouble(ctx, pool, iDouble), d);
  EXPECT_EQ(kelvraCPool_getTag(ctx, pool, iLong + 1), CPOOL_TAG_NONE) << "second slot of a Long";

  const int32_t top = ctx->stackTop;
  // One expected push: the entry, the tag that the call returns, and the stack slots from the old
  // top upwards. Longs and doubles fill two slots, the rest one.
  struct Push {
    int32_t entry, tag;
    std::vector<int32_t> slots;
  };
  const Push pushes[] = {
      {iInt, CPOOL_TAG_INTEGER, {-7}},
      {iFloat, CPOOL_TAG_FLOAT, {fbits}},
      {iLong, CPOOL_TAG_LONG, {2, 1}},   // low word at the old top, high word above it
      {iDouble, CPOOL_TAG_DOUBLE, {int32_t(dbits), int32_t(uint64_t(dbits) >> 32)}},
  };
  for (const Push& p : pushes) {
    // Every push starts from the same height, so slot k of a case is found at top + k.
    ctx->stackTop = top;
    EXPECT_EQ(kelvraCPool_push(ctx, pool, p.entry), p.tag);
    ASSERT_EQ(ctx->stackTop, top + int32_t(p.slots.size())) << p.entry;
    for (size_t k = 0; k < p.slots.size(); k++) {
      EXPECT_EQ(ctx->valueStack[top + int32_t(k)], p.slots[k]) << p.entry << " slot " << k;
      EXPECT_EQ(ctx->refTags[top + int32_t(k)], 0u) << "values carry no reference tag";
    }
  }
  ctx->stackTop = top;
}

TEST_F(CPoolTest, PushOfAnEntryThatCannotBeLoadedThrowsInternalError) {
  ObjectRef owner = w.makeClass("t/K", {}, {});
  PoolBuilder b(w);
  const int32_t iLong = b.longPair(CPOOL_TAG_LONG, 1, 2);
  const int32_t iNat = b.nat("x", "I");
  ObjectRef pool = b.build(owner);
  const int32_t top = ctx->stackTop;
  struct Case {
    int32_t entry, tag;
  };
  // The second half of a long has tag 0, and a name-and-type entry has a valid tag but no value to
  // load. The tag ends up in the message, so both cases show which one was met.
  for (const Case& c : {Case{iLong + 1, 0}, Case{iNat, CPOOL_TAG_NAME_AND_TYPE}}) {
    // The helper runs the call and tells whether it threw. The exception itself is then read from
    // world.thrown.
    EXPECT_TRUE(throws(ctx, [&] { kelvraCPool_push(ctx, pool, c.entry); }));
    ASSERT_NE(world.thrown.exception, 0u);
    EXPECT_EQ(word(world.thrown.exception, OBJ_CLASS_WORD), vm->wkClass_java_lang_InternalError);
    EXPECT_EQ(w.text(word(world.thrown.exception, THROWABLE_DETAIL_MESSAGE_WORD)),
              "kelvraCPool_push: illegal constant tag " + std::to_string(c.tag) + "\n");
    EXPECT_EQ(ctx->stackTop, top) << "nothing pushed";
  }
}

// ---- names --------------------------------------------------------------------------------------------------

TEST_F(CPoolTest, NamesOfClassAndMemberEntriesRawAndResolved) {
  ObjectRef target = w.makeClass("t/Target", {{"count", "I"}}, {});
  ObjectRef owner = w.makeClass("t/User", {}, {});
  PoolBuilder b(w);
  const int32_t rawClass = b.cls("t/Target");
  // The entry's own text says t/Other, but the entry is already resolved to target. The checks
  // below expect t/Target, which shows that the stored class wins over the text.
  const int32_t resolvedClass = b.cls("t/Other", target);
  const int32_t ref = b.ref(CPOOL_TAG_FIELDREF, resolvedClass, "count", "I");
  ObjectRef pool = b.build(owner);

  ObjectRef h, dh;
  int32_t i, di;
  kelvraCPool_getClassName(ctx, pool, rawClass, &h, &i);
  EXPECT_EQ(h, pool);
  EXPECT_EQ(name(h, i), "t/Target");
  kelvraCPool_getClassName(ctx, pool, resolvedClass, &h, &i);
  EXPECT_EQ(name(h, i), "t/Target") << "a resolved entry names its class";
  kelvraCPool_getRefClassName(ctx, pool, ref, &h, &i);
  EXPECT_EQ(name(h, i), "t/Target");
  kelvraCPool_getRefMemberNameAndType(ctx, pool, ref, &h, &i, &dh, &di);
  EXPECT_EQ(name(h, i) + " " + name(dh, di), "count I");
  // The low 16 bits of a raw member entry are the index of its name-and-type entry. The call
  // returns the descriptor's index, the same value it writes to di.
  EXPECT_EQ(kelvraCPool_getNameAndType(ctx, pool, raw(pool, ref) & 0xFFFF, &h, &i, &dh, &di), di);

  // This call resolves the entry, so the checks on the raw form have to come before it. From here
  // on the entry holds the field, and the names are read from the pool of the class declaring it.
  EXPECT_EQ(kelvraCPool_getField(ctx, pool, ref), w.field(target, "count"));
  EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, ref), 1);
  kelvraCPool_getRefClassName(ctx, pool, ref, &h, &i);
  EXPECT_EQ(h, word(target, CLASS_CPOOL_DATA)) << "resolved: the declaring class's own name";
  EXPECT_EQ(name(h, i), "t/Target");
  kelvraCPool_getRefMemberNameAndType(ctx, pool, ref, &h, &i, &dh, &di);
  EXPECT_EQ(h, word(target, CLASS_CPOOL_DATA));
  EXPECT_EQ(name(h, i) + " " + name(dh, di), "count I");
  EXPECT_EQ(kelvraCPool_forMemberWrapper(w.field(target, "count")), word(target, CLASS_CPOOL_DATA));
}

// ---- classes ------------------------------------------------------------------------------------------------

TEST_F(CPoolTest, LinkedClassOfAnEntryLinksAClassLoadedButNotLinked) {
  ObjectRef target = w.makeClass("t/Target", {}, {});
  // Puts the class back to the state before linking, since the call under test has to be what
  // moves it on.
  setWord(target, CLASS_STATE_AND_ACCESS,
          0x21 | uint32_t(KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) << CLASS_STATE_SHIFT);
  ObjectRef owner = w.makeClass("t/User", {}, {});
  PoolBuilder b(w);
  const int32_t entry = b.cls("t/Target", target);
  ObjectRef pool = b.build(owner);
  ObjectRef cls = 0;
  // Reads the state field afresh at each use, because the call under test changes the word.
  auto state = [&] { return int32_t((word(target, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT); };
  EXPECT_EQ(kelvraCPool_getLinkedClass(ctx, pool, entry, &cls), 0);
  EXPECT_EQ(cls, target);
  EXPECT_EQ(state(), KELVRA_CLASS_STATE_LOADED) << "linked";
  EXPECT_EQ(kelvraCPool_getClassOrThrow(ctx, pool, entry), target);
  const int32_t top = ctx->stackTop;
  EXPECT_EQ(kelvraCPool_push(ctx, pool, entry), CPOOL_TAG_CLASS);
  EXPECT_EQ(ctx->refTags[top], target) << "pushed with its reference tag";
  ctx->stackTop = top;
  // The tag is cleared together with the stack height, so that the slot no longer refers to the
  // class after the test drops it.
  ctx->refTags[top] = 0;
}

// ---- strings ------------------------------------------------------------------------------------------------

TEST_F(CPoolTest, StringEntriesOfTwoClassesResolveToOneInternedString) {
  ObjectRef a = w.makeClass("t/A", {}, {});
  ObjectRef c = w.makeClass("t/C", {}, {});
  PoolBuilder ba(w), bc(w);
  // The two bytes C3 A9 are the UTF-8 form of one character, so six bytes of text become five
  // characters, the second being 0xE9.
  const int32_t sa = ba.string("h\xC3\xA9llo");
  const int32_t other = ba.string("world");
  const int32_t sc = bc.string("h\xC3\xA9llo");
  ObjectRef poolA = ba.build(a);
  ObjectRef poolC = bc.build(c);

  // The comparison is made in three stages: both entries raw, one resolved, both resolved.
  // getString and resolveString change the entries for good, so the order of these steps is what
  // gives each stage its coverage.
  EXPECT_EQ(kelvraCPool_stringEquals(ctx, poolA, sa, poolC, sc), 1) << "both raw";
  EXPECT_EQ(kelvraCPool_stringEquals(ctx, poolA, other, poolC, sc), 0);
  ObjectRef s1 = kelvraCPool_getString(ctx, poolA, sa);
  ASSERT_NE(s1, 0u);
  EXPECT_EQ(w.chars(s1), (std::vector<uint16_t>{'h', 0xE9, 'l', 'l', 'o'}));
  EXPECT_EQ(word(s1, OBJ_CLASS_WORD), w.stringClass);
  EXPECT_EQ(kelvraCPool_isResolved(ctx, poolA, sa), 1);
  EXPECT_EQ(kelvraCPool_stringEquals(ctx, poolA, sa, poolC, sc), 1) << "one resolved";
  EXPECT_EQ(kelvraCPool_stringEquals(ctx, poolC, sc, poolA, other), 0);
  ObjectRef s2 = 0;
  // The second class's entry finds the string interned by the first one. Identity is checked
  // rather than equal text, since Java requires equal literals to be the same object.
  EXPECT_EQ(kelvraCPool_resolveString(ctx, poolC, sc, &s2), 0);
  EXPECT_EQ(s2, s1) << "the same object for the same text in another class";
  EXPECT_EQ(kelvraCPool_stringEquals(ctx, poolA, sa, poolC, sc), 1) << "both resolved";
  EXPECT_EQ(kelvraCPool_getString(ctx, poolA, sa), s1);
  // One string is interned: both spellings of the first text share it, and the other text was
  // compared but not resolved.
  EXPECT_EQ(kelvraSortedSet_size(ctx, vm->internedStrings), 1);
  // ldc pushes the string with its reference tag.
  const int32_t top = ctx->stackTop;
  EXPECT_EQ(kelvraCPool_push(ctx, poolC, sc), CPOOL_TAG_STRING);
  EXPECT_EQ(ctx->refTags[top], s1);
  ctx->stackTop = top;
  ctx->refTags[top] = 0;
}

// ---- fields and methods --------------------------------------------------------------------------------

class MemberResolution : public CPoolTest {
 protected:
  // The base fixture must be set up first, as makeClass needs its VM. Derived comes after Shape
  // and Base because it takes both as arguments, and User owns the pools from which members are
  // resolved.
  void SetUp() override {
    CPoolTest::SetUp();
    iface = w.makeClass("t/Shape", {{"SIDES", "I", 0x19}}, {{"area", "()D", 0x401}}, 0x601);
    // The flag 0x2 makes secret private to Base, which the tests use to tell a refused access from
    // a missing field.
    base = w.makeClass("t/Base", {{"x", "I"}, {"secret", "Ljava/lang/String;", 0x2}}, {{"run", "(IJ)V"}});
    derived = w.makeClass("t/Derived", {{"y", "I"}}, {{"area", "()D"}}, 0x21, {iface}, base);
    user = w.makeClass("t/User", {}, {});
  }
  ObjectRef iface = 0, base = 0, derived = 0, user = 0;
};

TEST_F(MemberResolution, FieldsAndMethodsAreFoundThroughSuperclassesAndInterfacesAndStored) {
  PoolBuilder b(w);
  const int32_t cDerived = b.cls("t/Derived", derived);
  const int32_t cShape = b.cls("t/Shape", iface);
  // One member entry to resolve: its tag, the class entry it names, the name and descriptor, and
  // the member it must lead to.
  struct Case {
    int32_t tag;
    int32_t classEntry;
    const char* name;
    const char* descriptor;
    ObjectRef expected;
  };
  // Through Derived, x is found in the superclass and SIDES in the interface. The method area is
  // declared by both Derived and Shape, and Derived's own one must win.
  const Case cases[] = {
      {CPOOL_TAG_FIELDREF, cDerived, "y", "I", w.field(derived, "y")},
      {CPOOL_TAG_FIELDREF, cDerived, "x", "I", w.field(base, "x")},
      {CPOOL_TAG_FIELDREF, cDerived, "SIDES", "I", w.field(iface, "SIDES")},
      {CPOOL_TAG_METHODREF, cDerived, "run", "(IJ)V", w.method(base, "run")},
      {CPOOL_TAG_METHODREF, cDerived, "area", "()D", w.method(derived, "area")},
      {CPOOL_TAG_INTERFACE_METHODREF, cShape, "area", "()D", w.method(iface, "area")},
  };
  std::vector<int32_t> entries;
  // All entries have to be added before build, since the pool is made in one go. The vector keeps
  // their indexes in the order of the cases.
  for (const Case& c : cases) entries.push_back(b.ref(c.tag, c.classEntry, c.name, c.descriptor));
  ObjectRef pool = b.build(user);
  for (size_t k = 0; k < entries.size(); k++) {
    const Case& c = cases[k];
    ASSERT_NE(c.expected, 0u);
    ObjectRef member = 0;
    // The raw value is passed in by the caller, who read it from the entry beforehand. On success
    // the entry is overwritten with the member reference itself, as the last check in the loop
    // shows.
    EXPECT_EQ(kelvraCPool_resolveMember(ctx, c.tag, pool, entries[k], raw(pool, entries[k]), &member), 0) << c.name;
    EXPECT_EQ(member, c.expected) << c.name;
    EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, entries[k]), 1) << c.name;
    EXPECT_EQ(ObjectRef(raw(pool, entries[k])), c.expected);
  }
  // Resolved entries are read without a lookup: the declared lists are no longer needed.
  setWord(base, CLASS_FIELDS, 0);
  // With the declared lists emptied a new search would find nothing, so the right answers from
  // entries 1 and 5 prove that the stored references are used.
  setWord(iface, CLASS_METHODS, 0);
  EXPECT_EQ(kelvraCPool_getField(ctx, pool, entries[1]), cases[1].expected);
  EXPECT_EQ(kelvraCPool_getMethod(ctx, pool, entries[5], 1), cases[5].expected);
}

TEST_F(MemberResolution, FailuresRecordTheirErrorAndMessageAndLeaveTheEntryRaw) {
  PoolBuilder b(w);
  const int32_t cDerived = b.cls("t/Derived", derived);
  const int32_t cShape = b.cls("t/Shape", iface);
  struct Case {
    int32_t tag;
    int32_t classEntry;
    const char* name;
    const char* descriptor;
    VmErrorCode code;
    const char* message;
  };
  // In the messages the class name is written with dots while the descriptor keeps its slashes.
  // The method area does exist in Shape and in Derived, so the last two rows fail because the kind
  // of reference does not fit the kind of class.
  const Case cases[] = {
      {CPOOL_TAG_FIELDREF, cDerived, "z", "Ljava/lang/Object;", VM_ERR_NO_SUCH_FIELD,
       "t.Derived.z Ljava/lang/Object; needed by 't.User'"},
      {CPOOL_TAG_FIELDREF, cDerived, "x", "J", VM_ERR_NO_SUCH_FIELD, "t.Derived.x J needed by 't.User'"},
      // A private field of another class as the only match: access, not absence.
      {CPOOL_TAG_FIELDREF, cDerived, "secret", "Ljava/lang/String;", VM_ERR_ILLEGAL_ACCESS,
       "t.Derived.secret Ljava/lang/String; needed by 't.User'"},
      {CPOOL_TAG_METHODREF, cDerived, "run", "(I)V", VM_ERR_NO_SUCH_METHOD, "t.Derived.run (I)V needed by 't.User'"},
      {CPOOL_TAG_METHODREF, cShape, "area", "()D", VM_ERR_INCOMPATIBLE_CLASS_CHANGE,
       "Expected class but found interface t.Shape"},
      {CPOOL_TAG_INTERFACE_METHODREF, cDerived, "area", "()D", VM_ERR_INCOMPATIBLE_CLASS_CHANGE,
       "Expected interface but found class t.Derived"},
  };
  std::vector<int32_t> entries;
  for (const Case& c : cases) entries.push_back(b.ref(c.tag, c.classEntry, c.name, c.descriptor));
  ObjectRef pool = b.build(user);
  for (size_t k = 0; k < entries.size(); k++) {
    const Case& c = cases[k];
    const int32_t before = raw(pool, entries[k]);
    // Starts from a value that is not null, so that the check for 0 shows that a failed call
    // clears the result.
    ObjectRef member = 7;
    EXPECT_EQ(kelvraCPool_resolveMember(ctx, c.tag, pool, entries[k], before, &member), c.code) << c.message;
    EXPECT_EQ(member, 0u);
    EXPECT_EQ(ctx->errorCode, c.code);
    EXPECT_EQ(recordedMessage(), c.message);
    EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, entries[k]), 0);
    EXPECT_EQ(raw(pool, entries[k]), before) << "the entry keeps its raw value";
    // Clears the recorded error so that the next case is judged by its own error and not by this
    // one.
    kelvraExceptions_clearError(ctx);
  }
  // The throwing form turns the recorded error into the thrown exception.
  vm->wkClass_java_lang_NoSuchFieldError = w.makeClass("java/lang/NoSuchFieldError", {}, {});
  // Entry 0 was left raw by its failure above, so resolving it again fails afresh. The throwing
  // form must then move the error from the thread into the exception, leaving no code recorded.
  EXPECT_TRUE(throws(ctx, [&] { kelvraCPool_getField(ctx, pool, entries[0]); }));
  EXPECT_EQ(ctx->errorCode, 0) << "the recorded error became the exception";
  ASSERT_NE(world.thrown.exception, 0u);
  EXPECT_EQ(word(world.thrown.exception, OBJ_CLASS_WORD), vm->wkClass_java_lang_NoSuchFieldError);
  EXPECT_EQ(w.text(word(world.thrown.exception, THROWABLE_DETAIL_MESSAGE_WORD)),
            "t.Derived.z Ljava/lang/Object; needed by 't.User'");
}

TEST_F(MemberResolution, LookupByNameStringsChecksNoAccessAndDeclaredMethodsByAnotherPool) {
  struct Case {
    int32_t kind;
    const char* name;
    const char* descriptor;
    ObjectRef expected;
  };
  // Name, descriptor and kind must all match: run with ()V finds nothing although run exists, and
  // SIDES is a field, so asking for it as a method gives 0.
  const Case cases[] = {
      {CPOOL_KIND_FIELD, "secret", "Ljava/lang/String;", w.field(base, "secret")},   // no pool: no access check
      {CPOOL_KIND_FIELD, "SIDES", "I", w.field(iface, "SIDES")},
      {CPOOL_KIND_METHOD, "run", "(IJ)V", w.method(base, "run")},
      {CPOOL_KIND_METHOD, "run", "()V", 0},
      {CPOOL_KIND_METHOD, "SIDES", "I", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraClasses_lookupMemberByCName(ctx, c.kind, c.name, c.descriptor, derived), c.expected) << c.name;
  }
  PoolBuilder b(w);
  const int32_t nat = b.nat("area", "()D");
  // The returned pool is not needed, because findDeclaredMethod is given the class user and takes
  // the index nat in that class's pool.
  b.build(user);
  EXPECT_EQ(kelvraClasses_findDeclaredMethod(ctx, derived, user, nat), w.method(derived, "area"));
  EXPECT_EQ(kelvraClasses_findDeclaredMethod(ctx, base, user, nat), 0u) << "declared methods only";
}

// A class whose initialiser failed stays resolvable (its members are found; initialising it again is
// what throws); a class in any other error state gives its recorded error.
TEST_F(MemberResolution, AClassInTheErrorStateGivesItsRecordedErrorUnlessOnlyItsInitialiserFailed) {
  // The state member is the error code kept inside the class. The expected member is what
  // resolving a field of that class gives, which differs for the two codes.
  struct Case {
    VmErrorCode state;
    const char* message;
    VmErrorCode expected;
  };
  const Case cases[] = {
      {VM_ERR_EXCEPTION_IN_INITIALIZER, "Could not initialize class t.Base", VM_OK},
      {VM_ERR_NO_CLASS_DEF_FOUND, "t/Base", VM_ERR_NO_CLASS_DEF_FOUND},
  };
  // The access bits share their word with the state and the error code. They are saved once so
  // that each case can rewrite the whole word without losing them.
  const uint32_t access = word(base, CLASS_STATE_AND_ACCESS) & CLASS_ACCESS_MASK;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Three parts make up the word: access bits, the error state, and the code that tells why the
    // class failed. The code alone decides between the two cases, as the state is the same in
    // both.
    setWord(base, CLASS_STATE_AND_ACCESS, access | uint32_t(KELVRA_CLASS_STATE_ERROR) << CLASS_STATE_SHIFT |
                                              uint32_t(c.state) << CLASS_ERROR_SHIFT);
    kelvraGC_setObjectRefWord(ctx, base, CLASS_DETAIL_ERROR, w.string(c.message));
    // Each case builds a new pool, because the first one resolves its entry and would leave
    // nothing to look up for the second.
    PoolBuilder b(w);
    const int32_t entry = b.ref(CPOOL_TAG_FIELDREF, b.cls("t/Base", base), "x", "I");
    ObjectRef pool = b.build(user);
    ObjectRef member = 0;
    EXPECT_EQ(kelvraCPool_resolveMember(ctx, CPOOL_KIND_FIELD, pool, entry, raw(pool, entry), &member), c.expected);
    if (c.expected == VM_OK) {
      EXPECT_EQ(member, w.field(base, "x"));
      EXPECT_NE(kelvraCPool_isResolved(ctx, pool, entry), 0);
    } else {
      EXPECT_EQ(member, ObjectRef(0));
      // The message comes from the class's own detail error, set above, and not from a text made
      // up for the failed lookup.
      EXPECT_EQ(recordedMessage(), c.message);
      EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, entry), 0);
      kelvraExceptions_clearError(ctx);
    }
  }
}

TEST_F(MemberResolution, SignaturePolymorphicMethodsRewriteTheEntryIntoThePolymorphicForm) {
  ObjectRef handles = w.makeClass("java/lang/invoke/MethodHandle", {},
                                  {{"invoke", "([Ljava/lang/Object;)Ljava/lang/Object;", 0x191},
                                   {"invokeExact", "([Ljava/lang/Object;)Ljava/lang/Object;", 0x191}});
  vm->wkClass_java_lang_invoke_MethodHandle = handles;
  // Both methods are fetched once, since resolution must hand back these same methods whatever
  // descriptor the call site uses.
  ObjectRef invoke = w.method(handles, "invoke"), invokeExact = w.method(handles, "invokeExact");
  setWord(invoke, METHOD_ARGS_AND_LOCALS, 0xFFFF0000u);
  setWord(invokeExact, METHOD_ARGS_AND_LOCALS, 0xFFFF0000u);
  vm->polymorphicMethods[0] = invoke;
  // The index in this table is what the rewritten entry records, so the 2 used here is the
  // position checked further down.
  vm->polymorphicMethods[2] = invokeExact;
  PoolBuilder b(w);
  const int32_t cls = b.cls("java/lang/invoke/MethodHandle", handles);
  // Argument words are counted as int 1, long 2, String 1 and double[] 1, which makes 5. The
  // receiver is not included.
  const int32_t exact = b.ref(CPOOL_TAG_METHODREF, cls, "invokeExact", "(IJLjava/lang/String;[D)V");
  // Eight longs take 16 words, one more than the 4-bit count field can hold.
  const int32_t wide = b.ref(CPOOL_TAG_METHODREF, cls, "invoke", "(JJJJJJJJ)J");
  ObjectRef pool = b.build(user);
  // Read before resolution, because resolving replaces the raw value. The rewritten entry must
  // keep this index, since the call site's descriptor is reached through it.
  const int32_t exactNat = raw(pool, exact) & 0xFFFF;

  ObjectRef member = 0;
  EXPECT_EQ(kelvraCPool_resolveMember(ctx, CPOOL_KIND_METHOD, pool, exact, raw(pool, exact), &member), 0);
  EXPECT_EQ(member, invokeExact);
  // From the top, the form holds 0xFF in 8 bits, the argument words in 4, the table position in 4
  // and the name-and-type index in 16. Here the upper half is 0xFF52: 5 words, position 2.
  const uint32_t form = uint32_t(raw(pool, exact));
  EXPECT_EQ(form >> 24, 0xFFu);
  EXPECT_EQ((form >> 16) & 0xF, 2u) << "position of invokeExact in the table";
  EXPECT_EQ((form >> 20) & 0xF, 5u) << "I J String [D: five argument words";
  EXPECT_EQ(int32_t(form & 0xFFFF), exactNat);
  EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, exact), 0) << "a plain value, not a reference";
  EXPECT_EQ(kelvraCPool_argumentWords(ctx, pool, exact), 5);
  const uint32_t declared = word(handles, CLASS_METHODS);
  // Emptying the method list shows that the method is now taken from the table. The list is put
  // back afterwards because the second entry has not been resolved yet.
  setWord(handles, CLASS_METHODS, 0);
  EXPECT_EQ(kelvraCPool_getMethod(ctx, pool, exact, 0), invokeExact) << "again, without any lookup";
  setWord(handles, CLASS_METHODS, declared);

  // Sixteen argument words are recorded as 15 and counted from the descriptor.
  EXPECT_EQ(kelvraCPool_resolveMember(ctx, CPOOL_KIND_METHOD, pool, wide, raw(pool, wide), &member), 0);
  EXPECT_EQ(member, invoke);
  EXPECT_EQ((uint32_t(raw(pool, wide)) >> 20) & 0xF, 15u);
  // The stored 15 is not taken as the count here: the eight longs of the descriptor give 16.
  EXPECT_EQ(kelvraCPool_argumentWords(ctx, pool, wide), 16);
}

TEST_F(MemberResolution, MethodHandleEntriesCheckTheirMemberBeforeAnyJavaCode) {
  // The class has a static field, a static initialiser and an instance method. The handle entries
  // below misuse the last two and ask for a field that is not there.
  ObjectRef holder = w.makeClass("t/H", {{"count", "I", 0x9}}, {{"<clinit>", "()V", 0x8}, {"go", "()V"}});
  PoolBuilder b(w);
  const int32_t cls = b.cls("t/H", holder);
  const int32_t missingRef = b.ref(CPOOL_TAG_FIELDREF, cls, "missing", "I");
  const int32_t clinitRef = b.ref(CPOOL_TAG_METHODREF, cls, "<clinit>", "()V");
  const int32_t goRef = b.ref(CPOOL_TAG_METHODREF, cls, "go", "()V");
  // A method handle entry packs the reference kind into the upper half and the member entry's
  // index into the lower half. In the class file format, kind 2 reads a static field, 6 calls a
  // static method and 8 creates an object.
  const int32_t getStatic = b.add(CPOOL_TAG_METHOD_HANDLE, 2 << 16 | missingRef);
  // A handle may not name the class initialiser, and kind 8 must name a constructor, which go is
  // not. Both members exist, so it is the check on the name that has to fail.
  const int32_t invokeStatic = b.add(CPOOL_TAG_METHOD_HANDLE, 6 << 16 | clinitRef);
  const int32_t newInvokeSpecial = b.add(CPOOL_TAG_METHOD_HANDLE, 8 << 16 | goRef);
  ObjectRef pool = b.build(user);

  struct Case {
    int32_t entry;
    // Points at the VM's word for the error class, and is read when the exception is compared.
    ObjectRef* errorClass;
    int32_t registered;   // local roots still registered when it threw: the pool, then the member
  };
  vm->wkClass_java_lang_ClassFormatError = w.makeClass("java/lang/ClassFormatError", {}, {});
  vm->wkClass_java_lang_NoSuchFieldError = w.makeClass("java/lang/NoSuchFieldError", {}, {});
  // A field kind resolves its field first too: a missing one fails before any Java code runs.
  for (const Case& c : {Case{invokeStatic, &vm->wkClass_java_lang_ClassFormatError, 2},
                        Case{newInvokeSpecial, &vm->wkClass_java_lang_ClassFormatError, 2},
                        Case{getStatic, &vm->wkClass_java_lang_NoSuchFieldError, 1}}) {
    // The throw skips the callee's own clean-up, so its local roots stay on the stack. The height
    // is noted here in order to count them and take them off afterwards.
    const int32_t top = ctx->stackTop;
    EXPECT_TRUE(throws(ctx, [&] { kelvraCPool_resolveMethodHandle(ctx, pool, c.entry); }));
    ASSERT_NE(world.thrown.exception, 0u);
    EXPECT_EQ(word(world.thrown.exception, OBJ_CLASS_WORD), *c.errorClass) << "entry " << c.entry;
    EXPECT_EQ(ctx->errorCMessage, nullptr) << "the error was turned into the exception";
    // The two name checks fail with pool and member registered, hence 2. The missing field fails
    // before there is a member, hence 1.
    EXPECT_EQ(ctx->stackTop, top + c.registered) << "entry " << c.entry;
    EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, c.entry), 0);
    // Clears the tags of the abandoned slots before lowering the stack, so that each case starts
    // from a clean stack at the same height.
    for (int32_t k = top; k < ctx->stackTop; k++) ctx->refTags[k] = 0;
    ctx->stackTop = top;
  }
  // Kinds run from 1 to 9, so 10 has no case and halts the VM. The statement runs in a child
  // process, and its new pool for user does not affect this one.
  EXPECT_DEATH(
      {
        PoolBuilder bad(w);
        const int32_t e = bad.add(CPOOL_TAG_METHOD_HANDLE, 10 << 16 | 1);
        kelvraCPool_resolveMethodHandle(ctx, bad.build(user), e);
      },
      "INTERNAL CASE ERROR");
}

TEST_F(CPoolTest, PatchesReplaceStringEntriesOnly) {
  ObjectRef owner = w.makeClass("t/Anon", {}, {});
  PoolBuilder b(w);
  const int32_t s = b.string("placeholder");
  const int32_t n = b.add(CPOOL_TAG_INTEGER, 5);
  ObjectRef pool = b.build(owner);
  // A patch for entry i lies at index i, so the array needs n + 1 elements for index n to exist.
  // Elements left null patch nothing, as the first run shows for n.
  ObjectRef patches = kelvraGC_allocRefArray(ctx, n + 1);
  // Creating the class below allocates, so the array is kept as a local root until the release at
  // the end.
  kelvraGC_saveLocal(ctx, patches);
  ObjectRef value = w.makeClass("t/AnyObject", {}, {});
  kelvraGC_SetRefArray(ctx, patches, s, value);
  kelvraCPool_applyPatches(ctx, pool, patches);
  // The entry now counts as resolved, so loading it gives the patch object without making a string
  // from the placeholder text.
  EXPECT_EQ(kelvraCPool_isResolved(ctx, pool, s), 1);
  EXPECT_EQ(ObjectRef(raw(pool, s)), value) << "stored whatever its class";
  // The patch for s is still in the array, so the second run covers both entries and has to throw
  // because of the integer one.
  kelvraGC_SetRefArray(ctx, patches, n, value);
  EXPECT_TRUE(throws(ctx, [&] { kelvraCPool_applyPatches(ctx, pool, patches); }));
  ASSERT_NE(world.thrown.exception, 0u);
  EXPECT_EQ(word(world.thrown.exception, OBJ_CLASS_WORD), vm->wkClass_java_lang_InternalError);
  EXPECT_EQ(w.text(word(world.thrown.exception, THROWABLE_DETAIL_MESSAGE_WORD)), "CPool patch for tag 3 not supported");
  // The refused patch must leave the integer entry with its old value.
  EXPECT_EQ(raw(pool, n), 5);
  kelvraGC_releaseLocal(ctx);
}

}  // namespace
