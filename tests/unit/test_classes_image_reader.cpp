// The class data reader on its own: packed integers of image data, fixed-width reads and their
// bounds over a byte[] range, the sticky error flag, skipping, the end check and packed u16 lists.
#include "test_classes_image_fixture.h"

using namespace classestest;

namespace {

// Exercises a reader that takes values one after another, either packed from image data or at
// fixed width from a range of a byte array. The fixture owns the VM and a one-entry image table,
// which imageReaderOver points at the test's bytes before it asks for a reader of class 0. Each
// read moves the position the next one starts from, so the order of calls in a test decides the
// values it expects.
class ClassDataReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { v.create(); }

  // An image reader over the given bytes, as if they were the image data of class 0.
  ObjectRef imageReaderOver(const Bytes& bytes) {
    // The bytes go into a member because the reader points into them and not into a copy, as the
    // currentPointer checks show. A second call replaces them, so an earlier image reader must not
    // be used after it.
    data = bytes;
    table[0] = data.data();
    v.vm->config.classImages = table;
    return kelvraRider_createForRomClass(v.ctx, 0);
  }

  bool referenceBit(ObjectRef object, int32_t n) {
    ObjectWordLocation at = kelvraGC_locateObjectWord(object, n);
    if (n < 7) at = {object, n};
    return (*kelvraGC_bitmap(v.ctx->gcRecord, at.block) >> at.word) & 1;
  }

  ClassesVm v;
  Bytes data;
  const uint8_t* table[1] = {nullptr};
};

TEST_F(ClassDataReaderTest, PackedIntegersOfEveryForm) {
  struct Case {
    Bytes bytes;
    int32_t value;
  };
  // A first byte up to 0x7F is the value itself. From 0x80 to 0xDF it is the high part of a
  // two-byte value: 0xDF 0xFF is 0x5F * 256 + 255 = 24575. After 0x80, a second byte below 0x80
  // means that byte minus 128, so 0x7F gives -1. From 0xE0 on, the next four bytes hold the whole
  // value.
  const Case cases[] = {
      {{0x00}, 0},          {{0x7F}, 127},        {{0x80, 0x7F}, -1},   {{0x80, 0x00}, -128},
      {{0x80, 0x80}, 128},  {{0x80, 0xFF}, 255},  {{0x81, 0x00}, 256},  {{0xDF, 0xFF}, 24575},
      {{0xE0, 0xFF, 0xFF, 0xFF, 0xFE}, -2},       {{0xE5, 0x00, 0x00, 0x00, 0x01}, 1},
      {{0xFF, 0x80, 0x00, 0x00, 0x00}, INT32_MIN}, {{0xE0, 0x00, 0x00, 0x5F, 0xFF}, 24575},
  };
  Bytes all;
  // The forms lie back to back, so a read that took the wrong number of bytes would also upset the
  // values after it.
  for (const Case& c : cases) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
  ObjectRef r = imageReaderOver(all);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(kelvraRider_isRomReader(r), 1);
  int32_t position = 0;
  bool count = false;
  for (const Case& c : cases) {
    // Index and count reads decode the same packed form in an image.
    EXPECT_EQ(count ? kelvraRider_readCount(r) : kelvraRider_readIndex(r), c.value);
    position += int32_t(c.bytes.size());
    EXPECT_EQ(kelvraRider_position(r), position);
    count = !count;
  }
  EXPECT_EQ(kelvraRider_hasError(r), 0);
  EXPECT_EQ(kelvraRider_checkEnd(v.ctx, r, 0), 0) << "image data is never checked for its end";
}

TEST_F(ClassDataReaderTest, ImageReaderReadsFixedFieldsAndPointsIntoTheData) {
  ObjectRef r = imageReaderOver({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x01});
  EXPECT_EQ(kelvraRider_currentPointer(r), data.data());
  EXPECT_EQ(kelvraRider_readU1(r), 0x12u);
  EXPECT_EQ(kelvraRider_readU2(r), 0x3456u);
  EXPECT_EQ(kelvraRider_readU4(r), 0x789ABCDEu);
  EXPECT_EQ(kelvraRider_currentPointer(r), data.data() + 7);
  kelvraRider_skip(r, 1);
  EXPECT_EQ(kelvraRider_readU1(r), 0x01u);
  EXPECT_EQ(kelvraRider_classNumber(r), 0);
}

TEST_F(ClassDataReaderTest, ClassFileReadsStopAtTheEndOfTheRange) {
  // The reader covers bytes 2..9 of a 12-byte array.
  Bytes bytes;
  for (int i = 0; i < 12; i++) bytes.push_back(uint8_t(0x10 + i));
  ObjectRef array = v.byteArray(bytes);
  ObjectRef r = kelvraRider_createForByteArray(v.ctx, array, 2, 8);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(kelvraRider_isRomReader(r), 0);
  EXPECT_EQ(kelvraRider_classNumber(r), -1);
  EXPECT_EQ(kelvraRider_currentPointer(r), nullptr);
  EXPECT_EQ(kelvraRider_readIndex(r), 0x1213) << "an index is a u2 in a class file";
  EXPECT_EQ(kelvraRider_readU1(r), 0x14u);
  // Position 5: a u4 at end - 5 .. end - 4 works; at end - 3 it fails.
  EXPECT_EQ(kelvraRider_readU1(r), 0x15u);
  EXPECT_EQ(kelvraRider_readCount(r), 0x16171819) << "a count is a u4 in a class file";
  EXPECT_EQ(kelvraRider_hasError(r), 0);
  // Positions count from the start of the array, not of the range: 2 plus the 2 + 1 + 1 + 4 bytes
  // read gives 10.
  EXPECT_EQ(kelvraRider_position(r), 10);
  EXPECT_EQ(kelvraRider_checkEnd(v.ctx, r, 0), 0) << "read exactly to the end";

  ObjectRef s = kelvraRider_createForByteArray(v.ctx, array, 2, 8);
  kelvraRider_skip(s, 5);
  EXPECT_EQ(kelvraRider_readU4(s), 0u) << "a u4 at end - 3";
  EXPECT_EQ(kelvraRider_hasError(s), 1);
  EXPECT_EQ(kelvraRider_position(s), 7) << "a failed read leaves the position";
  // The set flag does not block later reads: this one takes bytes 7 and 8, and byte 9 can still be
  // read after the u2 there has failed.
  EXPECT_EQ(kelvraRider_readU2(s), 0x1718u) << "a read that fits still reads";
  EXPECT_EQ(kelvraRider_readU2(s), 0u) << "u2 at end - 1";
  EXPECT_EQ(kelvraRider_readU1(s), 0x19u);
  EXPECT_EQ(kelvraRider_readU1(s), 0u);
  EXPECT_EQ(kelvraRider_hasError(s), 1) << "the flag stays set";

  ObjectRef t = kelvraRider_createForByteArray(v.ctx, array, 2, 8);
  kelvraRider_skip(t, 9);
  EXPECT_EQ(kelvraRider_hasError(t), 1);
  EXPECT_EQ(kelvraRider_position(t), 10) << "skipping past the end stops at the end";
}

TEST_F(ClassDataReaderTest, PackedU16ListsInlineOrAsShortArray) {
  struct Case {
    Bytes image;             // count, then the indexes, packed
    Bytes classFile;         // the same as u2 values
    std::vector<uint32_t> elements;
  };
  // 0xFFFF is above 24575 and so needs the five-byte form, while 200 fits the two bytes 0x80 0xC8.
  const Case cases[] = {
      {{0x00}, {0, 0}, {}},
      {{0x01, 0x81, 0x02}, {0, 1, 1, 2}, {0x102}},
      {{0x02, 0x05, 0xE0, 0, 0, 0xFF, 0xFF}, {0, 2, 0, 5, 0xFF, 0xFF}, {5, 0xFFFF}},
      {{0x03, 0x03, 0x80, 0xC8, 0x07}, {0, 3, 0, 3, 0, 200, 0, 7}, {3, 200, 7}},
      {{0x05, 1, 2, 3, 4, 5}, {0, 5, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    for (int source = 0; source < 2; source++) {
      SCOPED_TRACE(std::to_string(c.elements.size()) + (source == 0 ? " image" : " class file"));
      ObjectRef record = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
      kelvraGC_saveLocal(v.ctx, record);
      ObjectRef r = source == 0 ? imageReaderOver(c.image)
                                : kelvraRider_createForByteArray(v.ctx, v.byteArray(c.classFile), 0,
                                                                 int32_t(c.classFile.size()));
      // A nonzero mark tells an untouched word from one that was written as 0.
      if (c.elements.empty()) setWord(record, CLASS_INTERFACES, 0x1234);
      ASSERT_EQ(kelvraRider_readU16List(v.ctx, r, record, CLASS_INTERFACES), 0);
      EXPECT_EQ(kelvraRider_hasError(r), 0);
      const uint32_t w = word(record, CLASS_INTERFACES);
      if (c.elements.empty()) {
        EXPECT_EQ(w, 0x1234u) << "no element leaves the word";
      } else if (c.elements.size() <= 2) {
        EXPECT_FALSE(referenceBit(record, CLASS_INTERFACES));
        // Up to two elements sit in the word itself, the first in the low half: {5, 0xFFFF} gives
        // 0xFFFF0005. The reference bit must then be clear, or the number would be taken for an
        // object.
        EXPECT_EQ(w & 0xFFFF, c.elements[0]);
        EXPECT_EQ(w >> 16, c.elements.size() == 2 ? c.elements[1] : 0u);
      } else {
        EXPECT_TRUE(referenceBit(record, CLASS_INTERFACES));
        ASSERT_EQ(kelvraGC_arrayLength(w), int32_t(c.elements.size()));
        for (size_t i = 0; i < c.elements.size(); i++) EXPECT_EQ(kelvraGC_GetArray16(w, int32_t(i)), c.elements[i]);
      }
      kelvraGC_releaseLocal(v.ctx);
    }
  }
}

TEST_F(ClassDataReaderTest, AReaderKeepsItsByteArrayReachable) {
  ObjectRef array = v.byteArray("abc");
  ObjectRef r = kelvraRider_createForByteArray(v.ctx, array, 0, 3);
  EXPECT_EQ(word(r, READER_HOLDER), array);
  EXPECT_TRUE(referenceBit(r, READER_HOLDER));
  // A set bit marks a word as a reference, so the plain words must have theirs clear in both
  // blocks of the reader.
  for (int32_t n = 2; n < READER_WORDS; n++) EXPECT_FALSE(referenceBit(r, n)) << n;
  EXPECT_EQ(kelvraGC_objectBlockCount(v.ctx, READER_WORDS), 2);
}

}  // namespace
