// The Java-aware conversions of the VM printf on class records read from the fixture image and on
// strings and records built in the heap.
#include "kelvra_print.h"
#include "test_classes_image_fixture.h"

using namespace classestest;

namespace {

// Each test gets its own VM with the print conversions installed and cx/Plate read in. The class
// record is saved as a local in SetUp and stays saved for the whole test, so helpers and tests
// that save something further must release it again in matching pairs.
class PrintJavaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    v.create();
    kelvraClasses_installPrintConversions();
    plate = readImageClass(v, v.classNumber("cx/Plate"));
    kelvraGC_saveLocal(v.ctx, plate.cls);
  }

  // Formats through the VM printf and builds the result from the returned count, not from the
  // terminator. The text must be shorter than the 512-byte buffer.
  template <typename... Args>
  std::string print(const char* format, Args... args) {
    char buffer[512];
    const int32_t n = kelvraPrint_snprint(v.ctx, buffer, sizeof buffer, format, args...);
    EXPECT_LT(n, int32_t(sizeof buffer));
    return std::string(buffer, size_t(n));
  }

  // A class read from a class file: its pool holds byte[] names.
  ObjectRef classFileClass(const std::vector<std::string>& names) {
    // The pool is one entry longer than the list because index 0 stays unused: three names give
    // four entries, with names[0] at index 1.
    ObjectRef pool = newPool(v, int32_t(names.size()) + 1);
    // Filling the pool and creating the record both allocate, so the pool is held as a local until
    // the record refers to it.
    kelvraGC_saveLocal(v.ctx, pool);
    for (size_t i = 0; i < names.size(); i++) kelvraGC_setArray32MixRef(v.ctx, pool, int32_t(i) + 1, v.byteArray(names[i]));
    ObjectRef cls = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_CPOOL_DATA, pool);
    // Points at pool entry 1, which makes the first name in the list the name of the class.
    setWord(cls, CLASS_THIS_CLASS, 1);
    kelvraGC_releaseLocal(v.ctx);
    return cls;
  }
  ObjectRef classFileMember(ObjectRef cls, int32_t name, int32_t descriptor) {
    // The class is held only across the allocation of the member. Afterwards the member itself
    // refers to it.
    kelvraGC_saveLocal(v.ctx, cls);
    ObjectRef m = kelvraGC_allocObject(v.ctx, METHOD_SHORT_BITMAP, METHOD_SHORT_WORDS);
    kelvraGC_releaseLocal(v.ctx);
    kelvraGC_setObjectRefWord(v.ctx, m, METHOD_DECLARING_CLASS, cls);
    // Name index in the upper half, descriptor index in the lower: name 2 and descriptor 3 give
    // 0x00020003. Both are indexes into the pool of the declaring class.
    setWord(m, METHOD_NAME_AND_TYPE, uint32_t(name) << 16 | uint32_t(descriptor));
    return m;
  }
  // Builds a 16-bit array and then sets its class word. With the String class it is a string, with
  // 0 it stays a plain char array.
  ObjectRef chars(const std::u16string& text, ObjectRef cls) {
    ObjectRef s = kelvraGC_allocArray16(v.ctx, int32_t(text.size()));
    for (size_t i = 0; i < text.size(); i++) kelvraGC_SetArray16(s, int32_t(i), text[i]);
    setWord(s, OBJ_CLASS_WORD, cls);
    return s;
  }
  ObjectRef methodNamed(const std::string& name) { return plate.methods[size_t(memberNamed(v.ctx, plate.methods, name))]; }
  ObjectRef fieldNamed(const std::string& name) { return plate.fields[size_t(memberNamed(v.ctx, plate.fields, name))]; }

  ClassesVm v;
  ImageClass plate;
};

TEST_F(PrintJavaTest, ClassNames) {
  EXPECT_EQ(print("%C", plate.cls), "cx/Plate");
  ImageClass string = readImageClass(v, v.classNumber("java/lang/String"));
  EXPECT_EQ(print("[%C]", string.cls), "[java/lang/String]");
  EXPECT_EQ(print("%C", 0u), "KELVRA_NULL");
  // A record in which no name or pool has been set. It gets a placeholder text, distinct from the
  // one for a null reference.
  ObjectRef unread = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  EXPECT_EQ(print("%C", unread), "<Class name not loaded yet>");
  EXPECT_EQ(print("%C", classFileClass({"a/b/Defined"})), "a/b/Defined");
  // Flags, width and precision are ignored.
  EXPECT_EQ(print("%-20.3C|%05C", plate.cls, plate.cls), "cx/Plate|cx/Plate");
}

// Each char is cut to its low 8 bits, not encoded as UTF-8: U+00FC becomes the single byte 0xFC,
// U+0141 becomes 0x41 'A' and U+0162 becomes 0x62 'b'.
TEST_F(PrintJavaTest, StringsPrintTheLowByteOfEachChar) {
  ImageClass string = readImageClass(v, v.classNumber("java/lang/String"));
  kelvraGC_saveLocal(v.ctx, string.cls);
  EXPECT_EQ(print("%J", chars(u"Z\u00fcrich", string.cls)), "Z\xfcrich");
  EXPECT_EQ(print("<%J>", chars(u"", string.cls)), "<>");
  EXPECT_EQ(print("%J", 0u), "<null>");
  EXPECT_EQ(print("%J", chars(u"\u0141\u0162x", 0)), "Abx") << "a plain char array";
  kelvraGC_releaseLocal(v.ctx);
}

// %M prints name and descriptor, %Q puts the class and a '.' in front, %N prints the name alone. A
// field gets a space before its descriptor, while a method needs none because its descriptor
// starts with '('.
TEST_F(PrintJavaTest, MembersWithAndWithoutTheirClass) {
  EXPECT_EQ(print("%M", methodNamed("guarded")), "guarded(I)I");
  EXPECT_EQ(print("%M", fieldNamed("width")), "width I");
  EXPECT_EQ(print("%M", fieldNamed("payload")), "payload Ljava/lang/Object;");
  EXPECT_EQ(print("%Q", methodNamed("later")), "cx/Plate.later(IJD)Ljava/lang/Runnable;");
  EXPECT_EQ(print("%Q", fieldNamed("unused")), "cx/Plate.unused [Lcx/Figure;");
  EXPECT_EQ(print("%N", methodNamed("<init>")), "<init>");
  for (const char* format : {"%M", "%Q", "%N"}) EXPECT_EQ(print(format, 0u), "(nil)") << format;
  // A member of a class with an empty name: only the '.' stands before it.
  ObjectRef anonymous = classFileClass({"", "run", "()V"});
  EXPECT_EQ(print("%Q", classFileMember(anonymous, 2, 3)), ".run()V");
  ObjectRef named = classFileClass({"p/Main", "main", "([Ljava/lang/String;)V"});
  EXPECT_EQ(print("%Q %N", classFileMember(named, 2, 3), classFileMember(named, 2, 3)),
            "p/Main.main([Ljava/lang/String;)V main");
}

TEST_F(PrintJavaTest, NamePairsAsTheyStandAndAsJavaTypes) {
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(v.ctx, fieldNamed("unused"), &nh, &ni, &dh, &di);
  // Each conversion takes two arguments, a holder and an index. %U copies the name unchanged; %V
  // turns "[Lcx/Figure;" into Java source form by dropping 'L' and ';', changing '/' to '.' and
  // moving the array dimension to the end.
  EXPECT_EQ(print("%U %V", nh, ni, dh, di), "unused cx.Figure[]");
  kelvraClasses_getMemberNameAndType(v.ctx, methodNamed("guarded"), &nh, &ni, &dh, &di);
  EXPECT_EQ(print("%U%U", nh, ni, dh, di), "guarded(I)I");
  const std::pair<const char*, const char*> types[] = {{"[[I", "int[][]"},
                                                       {"Ljava/lang/Object;", "java.lang.Object"},
                                                       {"[Ljava/lang/String;", "java.lang.String[]"},
                                                       {"II", "intint"},
                                                       {"BCDFJSZ", "bytechardoublefloatlongshortboolean"},
                                                       {"", ""}};
  for (const auto& [descriptor, text] : types) {
    ObjectRef holder = v.byteArray(descriptor);
    // Index -1 says that the holder is itself the byte array with the text, not a pool to look it
    // up in.
    EXPECT_EQ(print("%V", holder, -1), text) << descriptor;
    EXPECT_EQ(print("%U", holder, -1), descriptor);
  }
  ObjectRef voidType = v.byteArray("V");
  EXPECT_DEATH(print("%V", voidType, -1), "INTERNAL ERROR: Unknown Java datatype specifier 'V'");
}

TEST_F(PrintJavaTest, NamesAreStreamedThroughTheStagingBuffer) {
  // A name longer than the staging buffer reaches the sink in full.
  std::string name(3000, 'n');
  // A newline in the middle must come through like the other bytes.
  name[1500] = '\n';
  ObjectRef cls = classFileClass({name});
  std::string out(4000, '\0');
  const int32_t n = kelvraPrint_snprint(v.ctx, out.data(), int32_t(out.size()), "<%C>", cls);
  // 3000 name bytes plus the two angle brackets.
  EXPECT_EQ(n, 3002);
  EXPECT_EQ(out.substr(0, size_t(n)), "<" + name + ">");
}

// With a null context the references are printed as hexadecimal numbers, 4096 as 0x1000, and a
// name pair as holder and index joined by ':'. The pair must still consume both of its arguments.
TEST_F(PrintJavaTest, WithoutAContextNothingIsReadFromTheHeap) {
  char buffer[64];
  kelvraPrint_snprint(nullptr, buffer, sizeof buffer, "%C %M %U", 4096u, plate.cls, 4096u, 3);
  EXPECT_STREQ(buffer, ("0x1000 0x" + [&] { char h[16]; snprintf(h, sizeof h, "%x", plate.cls); return std::string(h); }() +
                        " 0x1000:3").c_str());
}

}  // namespace
