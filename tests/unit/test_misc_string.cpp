// Java strings from native text: the formatter's conversions, growth of its buffer, and the
// conversions between strings and byte buffers.
#include <string>

#include "test_cpool_fixture.h"

using namespace cpooltest;

namespace {

// Every test starts from a fresh VM. The references made in SetUp give the %C, %M, %N and %Q
// conversions a class, a method and a field to print.
class JavaStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    w.create();
    ctx = w.ctx;
    strings = w.makeClass("java/lang/String", {{"value", "[C", 0x12}},
                          {{"valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", 0x9}});
    valueOf = w.method(strings, "valueOf");
    value = w.field(strings, "value");
  }
  CPoolVm w;
  ThreadContext* ctx = nullptr;
  ObjectRef strings = 0, valueOf = 0, value = 0;
};

// Each result is turned into a std::string while the table is built, so no reference to a Java
// string is kept while later entries allocate. The stack and state checks after the loop therefore
// cover all the calls together.
TEST_F(JavaStrings, Conversions) {
  const ObjectRef libfoo = w.string("libfoo");
  const ObjectRef name = w.byteArray("java/util/Map$Entry");
  struct Case {
    std::string got, expected;
  };
  // %C, %M and %Q turn '/' into '.', also inside descriptors, while %U leaves it alone. A field's
  // descriptor follows its name with no separator, hence "value[C". A null reference prints as
  // "null" under %J but as "(nil)" under the other reference conversions, and a lone % at the end
  // of the format is dropped.
  const Case cases[] = {
      {w.text(kelvraMisc_createJavaString(ctx, "%C.%M", strings, valueOf)),
       "java.lang.String.valueOf(Ljava.lang.Object;)Ljava.lang.String;"},
      {w.text(kelvraMisc_createJavaString(ctx, "%Q", valueOf)),
       "java.lang.String.valueOf(Ljava.lang.Object;)Ljava.lang.String;"},
      {w.text(kelvraMisc_createJavaString(ctx, "%N|%M|%Q", value, value, value)),
       "value|value[C|java.lang.String.value[C"},
      {w.text(kelvraMisc_createJavaString(ctx, "%d not in 0..%d", 7, 3)), "7 not in 0..3"},
      {w.text(kelvraMisc_createJavaString(ctx, "unsupported JNI version 0x%X required by %J", 0x10008, libfoo)),
       "unsupported JNI version 0x10008 required by libfoo"},
      {w.text(kelvraMisc_createJavaString(ctx, "[%U]", ObjectRef(0), -1)), "[(nil)]"},
      {w.text(kelvraMisc_createJavaString(ctx, "%U", name, -1)), "java/util/Map$Entry"},
      {w.text(kelvraMisc_createJavaString(ctx, "%J|%C|%M|%N|%Q", ObjectRef(0), ObjectRef(0), ObjectRef(0),
                                          ObjectRef(0), ObjectRef(0))),
       "null|(nil)|(nil)|(nil)|(nil)"},
      {w.text(kelvraMisc_createJavaString(ctx, "%s=%i%%, %u %x %c %o", "load", -5, 4000000000u, 255, 'Z', 8)),
       "load=-5%, 4000000000 ff Z 10"},
      {w.text(kelvraMisc_createJavaString(ctx, "%ld %lld %lx", int64_t(-9000000000), int64_t(1) << 40,
                                          uint64_t(0xABCDEF0123))),
       "-9000000000 1099511627776 abcdef0123"},
      {w.text(kelvraMisc_createJavaString(ctx, "%f %g %e %E %G", 1.5, 0.25, 1e10, -2.0, 3e-7)),
       "1.500000 0.25 1.000000e+10 -2.000000E+00 3E-07"},
      {w.text(kelvraMisc_createJavaString(ctx, "%p", reinterpret_cast<void*>(0x1234))), "0x1234"},
      {w.text(kelvraMisc_createJavaString(ctx, "cut at %")), "cut at "},
      {w.text(kelvraMisc_createJavaString(ctx, "")), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_EQ(ctx->stackTop, 0) << "every local root is released";
  EXPECT_EQ(ctx->state, THREAD_IN_VM) << "back in the VM after the platform formatter";
}

TEST_F(JavaStrings, TheResultIsAStringOfExactlyTheCharactersWritten) {
  // A format of 10 bytes whose arguments add 500 characters: the 26-character buffer grows once.
  const std::string long500(500, 'q');
  const ObjectRef s = kelvraMisc_createJavaString(ctx, "<%s>%d%%xy", long500.c_str(), 1);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(w.text(s), "<" + long500 + ">1%xy");
  EXPECT_EQ(word(s, OBJ_CLASS_WORD), w.stringClass);
  // The length is that of the text, so spare room left by growing the buffer must not show: 1 for
  // '<', 500, 1 for '>', 1 for the digit, 1 for the percent sign and 2 for "xy" make 506.
  EXPECT_EQ(kelvraGC_arrayLength(s), 506);
  // Non-ASCII names are decoded from modified UTF-8; the dotted form turns only '/'.
  const ObjectRef decoded = kelvraMisc_createJavaString(ctx, "%U", w.byteArray("a/\xC3\xA9\xC0\x80\xE2\x82\xAC"), -1);
  // Nine bytes become five characters: C3 A9 gives 0xE9, C0 80 gives the character 0, and E2 82 AC
  // gives 0x20AC. The 16-bit units are compared directly because one of them is zero.
  EXPECT_EQ(w.chars(decoded), (std::vector<uint16_t>{'a', '/', 0xE9, 0, 0x20AC}));
}

// The buffer is rooted in the top local slot, and growth overwrites that slot with the new array.
// The caller must also take over the returned reference, as the old array is left behind.
TEST_F(JavaStrings, GrowthKeepsTheOldCharactersAndReplacesTheRoot) {
  ObjectRef buffer = kelvraGC_allocArray16(ctx, 4);
  kelvraGC_saveLocal(ctx, buffer);
  int32_t used = 0;
  buffer = kelvraMisc_appendCString(ctx, buffer, &used, "abc");
  const ObjectRef before = buffer;
  // Three of the four places are used, so five more characters do not fit. The new length is 4 +
  // max(4, 5) = 9, of which 8 are then used.
  buffer = kelvraMisc_appendCString(ctx, buffer, &used, "defgh");
  ASSERT_NE(buffer, 0u);
  EXPECT_NE(buffer, before);
  EXPECT_EQ(kelvraGC_arrayLength(buffer), 4 + 5) << "length + max(length, extra)";
  EXPECT_EQ(ctx->refTags[ctx->stackTop - 1], buffer) << "the root slot now holds the new buffer";
  buffer = kelvraMisc_appendChar(ctx, buffer, &used, 'i');
  EXPECT_EQ(kelvraGC_arrayLength(buffer), 9) << "exactly full: no growth";
  // A null array appends the four characters of "null". With 9 of 9 used the length becomes 9 +
  // max(9, 4) = 18, and used ends at 13.
  buffer = kelvraMisc_appendChars(ctx, buffer, &used, 0);
  EXPECT_EQ(kelvraGC_arrayLength(buffer), 18) << "doubled";
  EXPECT_EQ(used, 13);
  std::string got;
  for (int32_t i = 0; i < used; i++) got += char(kelvraGC_GetArray16(buffer, i));
  EXPECT_EQ(got, "abcdefghinull");
  kelvraGC_releaseLocal(ctx);
}

// With the well-known String class still unset the formatter returns 0 and must leave no local
// root behind.
TEST_F(JavaStrings, NothingBeforeTheStringClassIsKnown) {
  w.vm->wkClass_java_lang_String = 0;
  EXPECT_EQ(kelvraMisc_createJavaString(ctx, "%d", 1), 0u);
  EXPECT_EQ(ctx->stackTop, 0);
}

TEST_F(JavaStrings, StringsToByteBuffers) {
  std::string ascii(4096, 'a');
  char buffer[4096];
  // The 4096 characters need 4097 bytes with the terminating zero, one more than the buffer has,
  // so the result is nullptr although the buffer holds a usable prefix. One character less fits
  // exactly.
  EXPECT_EQ(kelvraMisc_charArrayToUTF8(ctx, w.string(ascii), buffer, sizeof buffer), nullptr);
  EXPECT_EQ(strlen(buffer), 4095u) << "the part that fit, zero-terminated";
  ascii.pop_back();
  EXPECT_EQ(kelvraMisc_charArrayToUTF8(ctx, w.string(ascii), buffer, sizeof buffer), buffer);
  EXPECT_EQ(std::string(buffer), ascii);
  // 0 and characters up to 2047 take two bytes, others three.
  ObjectRef mixed = kelvraGC_allocArray16(ctx, 3);
  kelvraGC_SetArray16(mixed, 0, 0);
  kelvraGC_SetArray16(mixed, 1, 0xE9);
  kelvraGC_SetArray16(mixed, 2, 0x20AC);
  char small[8];
  EXPECT_EQ(kelvraMisc_charArrayToUTF8(ctx, mixed, small, 8), small);
  EXPECT_EQ(std::string(small), "\xC0\x80\xC3\xA9\xE2\x82\xAC");
  // The first two characters take four bytes, and the third would need three more plus the zero, 8
  // in all. With 7 bytes it is left out whole instead of being cut in the middle.
  EXPECT_EQ(kelvraMisc_charArrayToUTF8(ctx, mixed, small, 7), nullptr);
  EXPECT_EQ(std::string(small), "\xC0\x80\xC3\xA9");

  char four[4], sixteen[16];
  // The result is 1 when the whole text fitted and 0 when it was cut. "<null>" needs 7 bytes with
  // its zero, so a buffer of 4 keeps only three characters.
  EXPECT_EQ(kelvraMisc_charArrayToCString(ctx, 0, four, 4), 0);
  EXPECT_EQ(std::string(four), "<nu");
  EXPECT_EQ(kelvraMisc_charArrayToCString(ctx, 0, sixteen, 16), 1);
  EXPECT_EQ(std::string(sixteen), "<null>");
  EXPECT_EQ(kelvraMisc_charArrayToCString(ctx, mixed, sixteen, 16), 1);
  // The length 3 is given explicitly because the first byte is zero and would end an ordinary C
  // string comparison at once. 0x20AC keeps only 0xAC.
  EXPECT_EQ(std::string(sixteen, 3), std::string("\0\xE9\xAC", 3)) << "the low byte of each character";
  EXPECT_EQ(kelvraMisc_charArrayToCString(ctx, w.string("abcdef"), four, 4), 0);
  EXPECT_EQ(std::string(four), "abc");

  EXPECT_EQ(w.text(kelvraMisc_CStringToJavaString(ctx, nullptr)), "null");
  EXPECT_EQ(w.chars(kelvraMisc_CStringToJavaString(ctx, "x\xC3\xA9")), (std::vector<uint16_t>{'x', 0xE9}));
}

}  // namespace
