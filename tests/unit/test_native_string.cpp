// The natives of java/lang/String on strings laid out as the class library makes them (a 16-bit
// array whose class is String), contiguous and as block trees: length, characters, equality,
// order, the hash code and its cache word, search, and the in-place making of strings.
#include "test_native_lang_fixture.h"

using namespace nativelangtest;

namespace {

class StringNatives : public ::testing::Test {
 protected:
  LangVm v;
  void SetUp() override { v.create(); }
  ThreadContext* ctx() { return v.ctx; }
};

TEST_F(StringNatives, HashCodesFollowTheJavaFormulaWithUnsignedCharacters) {
  struct Case {
    std::u16string text;
    int32_t hash;
  };
  const Case cases[] = {{u"", 0},
                        {u"a", 97},
                        {u"Aa", 2112},
                        {u"BB", 2112},
                        {u"hello", 99162322},
                        {u"\uFFFF", 65535},
                        {u"\u8000\uFFFF", 0x8000 * 31 + 0xFFFF},
                        {u"The quick brown fox jumps over the lazy dog", -609428141}};
  for (const Case& c : cases) {
    for (bool tree : {false, true}) {
      const ObjectRef s = v.string(c.text, tree);
      EXPECT_EQ(Kvl_java_lang_String_hashCode(ctx(), s), c.hash) << c.text.size() << " tree " << tree;
      EXPECT_EQ(Kvl_java_lang_String_hashCode(ctx(), s), c.hash) << "second call";
      EXPECT_EQ(Kvl_java_lang_String_length(ctx(), s), int32_t(c.text.size()));
    }
  }
}

// The last 32-bit word of the storage caches the hash when two spare slots remain: a contiguous
// string of n characters has 8 slots in its head block and 16 in every further block.
TEST_F(StringNatives, TheHashIsCachedInTheLastStorageWordWhenThereIsRoom) {
  struct Case {
    int32_t length;
    bool tree;
    bool cached;
    int32_t cacheSlot;   // 16-bit element index of the cache word
  };
  const Case cases[] = {{1, false, true, 6},    {6, false, true, 6},    {7, false, false, 0}, {8, false, false, 0},
                        {9, false, true, 22},   {22, false, true, 22},  {23, false, false, 0}, {24, false, false, 0},
                        {9, true, true, 14},    {14, true, true, 14},   {15, true, false, 0},  {17, true, true, 30}};
  for (const Case& c : cases) {
    const std::u16string text(size_t(c.length), u'x');
    const ObjectRef s = v.string(text, c.tree);
    const int32_t expected = Kvl_java_lang_String_hashCode(ctx(), s);
    if (c.cached) {
      uint32_t* cache = reinterpret_cast<uint32_t*>(kelvraGC_arrayElementAddress(s, c.cacheSlot, 1));
      EXPECT_EQ(int32_t(*cache), expected) << c.length << " tree " << c.tree;
      *cache = 12345;   // the cached value is what the next call answers
      EXPECT_EQ(Kvl_java_lang_String_hashCode(ctx(), s), 12345) << c.length;
    } else {
      EXPECT_EQ(Kvl_java_lang_String_hashCode(ctx(), s), expected) << c.length << " recomputed";
    }
    EXPECT_EQ(LangVm::textOf(s), text) << "the characters are untouched";
  }
}

TEST_F(StringNatives, EqualsComparesClassLengthAndEveryCharacter) {
  const ObjectRef s = v.string(u"abcdefghijklmnopq", true);   // 17: odd, a tree
  struct Case {
    ObjectRef other;
    bool equal;
  };
  const Case cases[] = {{s, true},
                        {0, false},
                        {v.string(u"abcdefghijklmnopq"), true},
                        {v.string(u"abcdefghijklmnopq", true), true},
                        {v.chars(u"abcdefghijklmnopq"), false},   // a char[] is no string
                        {v.string(u"abcdefghijklmnop"), false},
                        {v.string(u"abcdefghijklmnopqr"), false},
                        {v.string(u"abcdefghijklmnopr"), false},
                        {v.string(u"bbcdefghijklmnopq"), false},
                        {v.string(u"abcdefgh\u0100ijklmnopq"), false}};
  for (size_t i = 0; i < std::size(cases); i++) {
    EXPECT_EQ(Kvl_java_lang_String_equals(ctx(), s, cases[i].other) != 0, cases[i].equal) << i;
  }
  // A hash cached in the spare slots does not change equality.
  const ObjectRef a = v.string(u"abc"), b = v.string(u"abc");
  Kvl_java_lang_String_hashCode(ctx(), a);
  EXPECT_TRUE(Kvl_java_lang_String_equals(ctx(), a, b));
  EXPECT_TRUE(Kvl_java_lang_String_equals(ctx(), v.string(u""), v.string(u"")));
}

TEST_F(StringNatives, CompareToOrdersByUnsignedCharactersThenLength) {
  struct Case {
    std::u16string a, b;
    int32_t expected;
  };
  const Case cases[] = {{u"a", u"ab", -1},          {u"b", u"a", 1},         {u"\uFFFF", u"a", 0xFFFF - 'a'},
                        {u"a", u"\uFFFF", 'a' - 0xFFFF}, {u"abc", u"abc", 0},  {u"", u"", 0},
                        {u"", u"xyz", -3},          {u"abd", u"abc", 1},     {u"\u8000", u"\u7FFF", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Kvl_java_lang_String_compareTo(ctx(), v.string(c.a), v.string(c.b, true)), c.expected);
  }
  const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_compareTo(ctx(), v.string(u"a"), 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_NullPointerException));
}

TEST_F(StringNatives, CharAtChecksTheIndex) {
  const ObjectRef s = v.string(u"abc\uFFFF");
  EXPECT_EQ(Kvl_java_lang_String_charAt(ctx(), s, 0), u'a');
  EXPECT_EQ(Kvl_java_lang_String_charAt(ctx(), s, 3), 0xFFFF);
  struct Case {
    int32_t index;
    const char* message;
  };
  for (const Case& c : {Case{-1, "-1, expected [0..3]"}, Case{4, "4, expected [0..3]"}}) {
    const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_charAt(ctx(), s, c.index); });
    ASSERT_NE(e, 0u) << c.index;
    EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_StringIndexOutOfBoundsException));
    EXPECT_EQ(EngineVm::message(e), c.message);
  }
}

TEST_F(StringNatives, IndexOfSearchesUpToTheEnd) {
  const ObjectRef hay = v.string(u"abracadabra");
  const ObjectRef hayChars = v.chars(u"abracadabra", true);
  struct Case {
    std::u16string pattern;
    int32_t end, from, expected;
  };
  const Case cases[] = {{u"", 11, -5, 0},      {u"", 11, 4, 4},        {u"abra", 11, 0, 0},    {u"abra", 11, 1, 7},
                        {u"abra", 10, 1, -1},  {u"cad", 11, -3, 4},    {u"abracadabrax", 11, 0, -1},
                        {u"x", 11, 0, -1},     {u"a", 11, 10, 10},     {u"a", 11, 11, -1},     {u"ra", 4, 0, 2},
                        {u"ra", 3, 0, -1}};
  for (const Case& c : cases) {
    const ObjectRef pattern = v.string(c.pattern);
    EXPECT_EQ(Kvl_java_lang_String_indexOf(ctx(), hay, c.end, pattern, c.from), c.expected)
        << c.pattern.size() << " end " << c.end << " from " << c.from;
    EXPECT_EQ(Kvl_java_lang_String_indexOf(ctx(), hayChars, c.end, pattern, c.from), c.expected) << "char[]";
  }
  ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_indexOf(ctx(), hay, 12, v.string(u"a"), 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_ArrayIndexOutOfBoundsException));
  EXPECT_EQ(EngineVm::message(e), "<none>");
  e = v.thrownBy([&] { Kvl_java_lang_String_indexOf(ctx(), hay, 11, 0, 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_NullPointerException));
  EXPECT_EQ(EngineVm::message(e), "String.indexOf: string");
}

TEST_F(StringNatives, Cast2stringMakesTheArrayAStringInPlace) {
  for (bool tree : {false, true}) {
    const ObjectRef a = v.chars(u"0123456789abcdefghij", tree);
    const int32_t depth = kelvraGC_arrayDepth(a);
    const uint32_t areaByte = kelvraGC_words(a)[OBJ_MONITOR_WORD] & 0xFF;
    EXPECT_EQ(Kvl_java_lang_String_cast2string(ctx(), a, 4), a);
    EXPECT_EQ(EngineVm::classOf(a), v.wk(WK_java_lang_String));
    EXPECT_EQ(kelvraGC_arrayLength(a), 4);
    EXPECT_EQ(kelvraGC_arrayDepth(a), depth);
    EXPECT_EQ(kelvraGC_words(a)[OBJ_MONITOR_WORD] & 0xFF, areaByte);
    EXPECT_EQ(LangVm::textOf(a), u"0123");
    for (int32_t i = 4; i < 20; i++) EXPECT_EQ(kelvraGC_GetArray16(a, i), 0u) << "former element " << i;
    // The hash cache starts empty: the first hash is computed, not read from the old tail.
    EXPECT_EQ(Kvl_java_lang_String_hashCode(ctx(), a), 1478658);
    EXPECT_TRUE(Kvl_java_lang_String_equals(ctx(), a, v.string(u"0123")));
  }
  const ObjectRef whole = v.chars(u"xyz");
  EXPECT_EQ(Kvl_java_lang_String_cast2string(ctx(), whole, 3), whole);
  EXPECT_EQ(LangVm::textOf(whole), u"xyz");
  // A null array, and a length the array does not have, are internal errors.
  for (int32_t n : {-1, 4}) {
    const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_cast2string(ctx(), v.chars(u"abc"), n); });
    ASSERT_NE(e, 0u) << n;
    EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_InternalError));
  }
  const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_cast2string(ctx(), 0, 0); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_InternalError));
}

TEST_F(StringNatives, AllocStringSetCharacterAndCopyCharsBuildStrings) {
  for (int32_t n : {0, 3, 8, 9, 40, 300}) {
    const ObjectRef head = v.keep(kelvraGC_allocObject(ctx(), 2, 3));
    EngineVm::set(head, OBJ_CLASS_WORD, v.wk(WK_java_lang_String));
    Kvl_java_lang_String_allocString(ctx(), head, n);
    ASSERT_EQ(kelvraGC_arrayLength(head), n);
    EXPECT_EQ(EngineVm::classOf(head), v.wk(WK_java_lang_String));
    for (int32_t i = 0; i < n; i++) EXPECT_EQ(kelvraGC_GetArray16(head, i), 0u);
    for (int32_t i = 0; i < n; i++) Kvl_java_lang_String_setCharacter(ctx(), head, i, uint16_t(0x7000 + i));
    for (int32_t i = 0; i < n; i++) ASSERT_EQ(kelvraGC_GetArray16(head, i), uint32_t(0x7000 + i)) << n;
    const ObjectRef copy = v.chars(std::u16string(size_t(n), u' '));
    Kvl_java_lang_String_copyChars(ctx(), head, 0, copy, 0, n);
    for (int32_t i = 0; i < n; i++) ASSERT_EQ(kelvraGC_GetArray16(copy, i), uint32_t(0x7000 + i)) << n;
  }
  // Overlapping ranges of one array copy as if through a buffer.
  const ObjectRef a = v.chars(u"abcdefgh");
  Kvl_java_lang_String_copyChars(ctx(), a, 0, a, 2, 5);
  EXPECT_EQ(LangVm::textOf(a), u"ababcdeh");
  Kvl_java_lang_String_copyChars(ctx(), a, 3, a, 0, 0);
  EXPECT_EQ(LangVm::textOf(a), u"ababcdeh");
  struct Null {
    ObjectRef src, dst;
    const char* message;
  };
  for (const Null& c : {Null{0, a, "String.copyChars: src"}, Null{a, 0, "String.copyChars: dst"}}) {
    const ObjectRef e = v.thrownBy([&] { Kvl_java_lang_String_copyChars(ctx(), c.src, 0, c.dst, 0, 1); });
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), v.wk(WK_java_lang_NullPointerException));
    EXPECT_EQ(EngineVm::message(e), c.message);
  }
}

TEST_F(StringNatives, MakeImmortalSetsOnlyTheAreaByte) {
  const ObjectRef s = v.string(u"abc");
  uint32_t* w = &kelvraGC_words(s)[OBJ_MONITOR_WORD];
  *w = 0xABCDEF00u;
  EXPECT_EQ(Kvl_java_lang_String_makeImmortal0(ctx(), s), s);
  EXPECT_EQ(*w, 0xABCDEF01u);
  EXPECT_EQ(Kvl_java_lang_String_makeImmortal0(ctx(), 0), 0u);
}

TEST_F(StringNatives, FindInternedSystemStringAnswersTheInternedCopyAndEndsVmInterning) {
  v.vm->internedStrings = kelvraClasses_createRootSet(ctx(), kelvraClasses_compareCharArrays, nullptr);
  ASSERT_NE(v.vm->internedStrings, 0u);
  v.vm->vmInternsStrings = 1;
  const ObjectRef original = v.string(u"interned text");
  ObjectRef interned = 0;
  ASSERT_EQ(kelvraCPool_internString(ctx(), original, &interned), 0);
  ASSERT_EQ(interned, original);
  EXPECT_EQ(Kvl_java_lang_String_findInternedSystemString(ctx(), v.string(u"interned text")), original);
  EXPECT_EQ(v.vm->vmInternsStrings, 0);
  EXPECT_EQ(Kvl_java_lang_String_findInternedSystemString(ctx(), v.string(u"other text")), 0u);
}

}  // namespace
