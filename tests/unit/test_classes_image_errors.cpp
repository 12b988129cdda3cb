// Failures of the class data reader: the end check of a class file that is too short or too long,
// and a packed u16 list that cannot be allocated, as the thread's error record keeps them.
#include "kelvra_exceptions.h"
#include "test_classes_image_fixture.h"

using namespace classestest;

namespace {

class ClassDataReaderErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    v.create();
    // The Thread object of the error record (18 words, as the bootstrap makes it) and the class
    // of its messages (strings need only their class word here).
    v.ctx->threadObject = kelvraGC_allocRootObject(v.ctx, 0x350CA, 18);
    v.vm->wkClass_java_lang_String = kelvraGC_allocRootObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    cls = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    kelvraGC_saveLocal(v.ctx, cls);
  }
  std::string message() {
    const ObjectRef m = kelvraExceptions_errorMessage(v.ctx);
    std::string text;
    for (int32_t i = 0; m != 0 && i < kelvraGC_arrayLength(m); i++) text.push_back(char(kelvraGC_GetArray16(m, i)));
    return text;
  }
  // The class is still being read: its name is not known yet.
  void expectClassFormatError(ObjectRef r) {
    kelvraExceptions_clearError(v.ctx);
    EXPECT_EQ(kelvraRider_checkEnd(v.ctx, r, cls), 22);
    EXPECT_EQ(v.ctx->errorCode, 22);
    EXPECT_EQ(message(), "class file too short or too long for '<Class name not loaded yet>'");
  }
  ClassesVm v;
  ObjectRef cls = 0;
};

TEST_F(ClassDataReaderErrors, AClassFileEndingInsideTheConstantPool) {
  const Bytes file = readClassFile("cx/Tile");
  ASSERT_GT(file.size(), 64u);
  ObjectRef r = kelvraRider_createForByteArray(v.ctx, v.byteArray(Bytes(file.begin(), file.begin() + 40)), 0, 40);
  EXPECT_EQ(kelvraRider_readU4(r), 0xCAFEBABEu);
  kelvraRider_readU4(r);
  const int32_t count = kelvraRider_readIndex(r);
  int32_t entries = 0;
  for (int32_t i = 1; i < count && !kelvraRider_hasError(r); i++, entries++) {
    const uint32_t tag = kelvraRider_readU1(r);
    if (tag == 1) kelvraRider_skip(r, int32_t(kelvraRider_readU2(r)));
    else if (tag == 5 || tag == 6) { kelvraRider_skip(r, 8); i++; }
    else if (tag == 3 || tag == 4 || (tag >= 9 && tag <= 12) || tag == 18) kelvraRider_skip(r, 4);
    else if (tag == 15) kelvraRider_skip(r, 3);
    else kelvraRider_skip(r, 2);
  }
  EXPECT_LT(entries, count - 1) << "the loop stopped at the flag";
  EXPECT_EQ(kelvraRider_hasError(r), 1);
  EXPECT_EQ(kelvraRider_readU2(r), 0u) << "later reads yield 0";
  expectClassFormatError(r);
}

TEST_F(ClassDataReaderErrors, TrailingBytesFailAClassFileButNotImageData) {
  ObjectRef array = v.byteArray(Bytes{0xCA, 0xFE, 0xBA, 0xBE, 0x00});
  ObjectRef exact = kelvraRider_createForByteArray(v.ctx, array, 0, 4);
  EXPECT_EQ(kelvraRider_readU4(exact), 0xCAFEBABEu);
  EXPECT_EQ(kelvraRider_checkEnd(v.ctx, exact, cls), 0);
  EXPECT_EQ(v.ctx->errorCode, 0) << "nothing recorded";
  ObjectRef trailing = kelvraRider_createForByteArray(v.ctx, array, 0, 5);
  EXPECT_EQ(kelvraRider_readU4(trailing), 0xCAFEBABEu);
  expectClassFormatError(trailing);
  // The same bytes as image data: anything may follow a class.
  const Bytes data{0xCA, 0xFE, 0xBA, 0xBE, 0x00};
  const uint8_t* table[] = {data.data()};
  v.vm->config.classImages = table;
  ObjectRef image = kelvraRider_createForRomClass(v.ctx, 0);
  EXPECT_EQ(kelvraRider_readU4(image), 0xCAFEBABEu);
  kelvraExceptions_clearError(v.ctx);
  EXPECT_EQ(kelvraRider_checkEnd(v.ctx, image, cls), 0);
  EXPECT_EQ(v.ctx->errorCode, 0) << "nothing recorded";
}

TEST_F(ClassDataReaderErrors, APackedListThatCannotBeAllocated) {
  ObjectRef r = kelvraRider_createForByteArray(v.ctx, v.byteArray(Bytes{0, 3, 0, 1, 0, 2, 0, 3}), 0, 8);
  kelvraGC_saveLocal(v.ctx, r);
  while (kelvraGC_takeBlock(v.ctx->gcRecord, 0, 1) != 0) {}
  setWord(cls, CLASS_INTERFACES, 0);
  EXPECT_EQ(kelvraRider_readU16List(v.ctx, r, cls, CLASS_INTERFACES), 2);
  EXPECT_EQ(v.ctx->errorCode, 2);
  EXPECT_STREQ(v.ctx->errorCMessage, "alloc packed 16 array");
  EXPECT_EQ(word(cls, CLASS_INTERFACES), 0u) << "nothing is stored";
  kelvraGC_releaseLocal(v.ctx);
}

}  // namespace
