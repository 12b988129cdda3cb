// Round trip through the builder: the fixture classes (interfaces, inner classes, annotations,
// 64-bit constants, invokedynamic bootstrap methods, exception tables, line numbers) compiled by
// javac and packed by the builder at build time read back through the class data reader against
// their class files.
#include "test_classes_image_roundtrip.h"

using namespace classestest;

namespace {

class ClassImageRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { v.create(); }
  ClassesVm v;
};

TEST_F(ClassImageRoundTrip, ImageDataLiesInClassOrderOnEightByteBoundariesWithZeroGaps) {
  ASSERT_GT(v.config().classCount, 40);
  checkImageLayout(v);
}

TEST_F(ClassImageRoundTrip, EveryNameIsFoundAtItsClassNumberAndOthersAreNot) {
  checkNameLookup(v, {"", "a", "cx/Plat", "cx/Platez", "java/lang/Object/", "zzz", "\xff"});
  // A name held as a Utf8 slot of an image class's constant pool finds the same class.
  ImageClass plate = readImageClass(v, v.classNumber("cx/Plate"));
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(plate.cls, &holder, &index);
  EXPECT_EQ(kelvraClasses_findRomClass(v.ctx, holder, index), v.classNumber("cx/Plate"));
}

TEST_F(ClassImageRoundTrip, ReaderGivesBackWhatTheClassFilesSay) {
  RoundTrip r;
  checkRoundTrip(v, r);
  const std::vector<ClassModel>& images = r.images;
  // The fixtures cover what the format carries.
  EXPECT_EQ(r.seen.size(), 5u);
  const ClassModel& plate = images[size_t(v.classNumber("cx/Plate"))];
  std::set<uint32_t> tags;
  for (const Constant& k : plate.pool) tags.insert(k.tag);
  for (uint32_t t : {1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 15u, 16u, 18u}) { EXPECT_TRUE(tags.count(t)) << t; }

  // A ConstantValue on an instance field is in the data too.
  bool instanceConstant = false;
  for (const MemberModel& f : plate.fields) instanceConstant |= f.name == "instanceConstant" && f.constantValue.has_value();
  EXPECT_TRUE(instanceConstant);
  // Static initialisation: Tile has an initialiser, and its subclasses depend on it.
  for (const char* name : {"cx/Tile", "cx/SameTile", "cx/DeepTile"}) {
    EXPECT_EQ(images[size_t(v.classNumber(name))].access & ACC_CLASS_NO_NEED_TO_INIT, 0u) << name;
  }
  EXPECT_NE(images[size_t(v.classNumber("cx/Plate"))].access & ACC_CLASS_NO_NEED_TO_INIT, 0u);

  // The fixtures' tables: a class that adds nothing shares its superclass's table; one that does
  // copies the inherited slots in runs.
  EXPECT_EQ(images[size_t(v.classNumber("cx/SameTile"))].tableLength, IMAGE_MT_SHARE_SUPER);
  EXPECT_GT(images[size_t(v.classNumber("cx/DeepTile"))].tableLength, int32_t(r.tables.at(v.classNumber("cx/SameTile")).size()));
  EXPECT_LE(images[size_t(v.classNumber("cx/DeepTile"))].tableRuns.at(0), -2);
}

}  // namespace
