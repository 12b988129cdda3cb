// Round trip over the class library: every class of the library, packed alone into an image by
// the builder at build time, read back through the class data reader against its class file.
#include "test_classes_image_roundtrip.h"

using namespace classestest;

namespace {

class ClassLibraryImage : public ::testing::Test {
 protected:
  void SetUp() override { v.create(size_t(16) << 20); }
  ClassesVm v;
};

TEST_F(ClassLibraryImage, LayoutAndNames) {
  ASSERT_GT(v.config().classCount, 150);
  checkImageLayout(v);
  checkNameLookup(v, {"java/lang/Objec", "java/lang/Object$", "java/lang/object", "java/lang/Strinh"});
}

TEST_F(ClassLibraryImage, ReaderGivesBackWhatTheClassFilesSay) {
  RoundTrip r;
  checkRoundTrip(v, r);
  const std::vector<ClassModel>& images = r.images;
  // Object is the only class without a superclass; its table lists its own virtual methods.
  const int32_t object = v.classNumber("java/lang/Object");
  for (int32_t k = 0; k < v.config().classCount; k++) {
    EXPECT_EQ(images[size_t(k)].superName.empty(), k == object) << v.config().classNames[k];
    EXPECT_NE(images[size_t(k)].access & ACC_CLASS_OF_BOOTLOADER, 0u) << "every class is a boot class";
  }
  ASSERT_GT(images[size_t(object)].tableLength, 0);
  for (const Slot& s : r.tables.at(object)) EXPECT_EQ(s.first, object);
  // java/lang/Class declares the record's words as its instance fields, in order.
  const ClassModel& cls = images[size_t(v.classNumber("java/lang/Class"))];
  std::vector<std::string> instanceFields;
  for (const MemberModel& f : cls.fields) {
    if ((f.access & 0x8) == 0) instanceFields.push_back(f.name);
  }
  ASSERT_EQ(instanceFields.size(), size_t(CLASS_RECORD_WORDS - 3));
  EXPECT_EQ(instanceFields[CLASS_MT - 3], "mt");
  EXPECT_EQ(instanceFields[CLASS_CPOOL_DATA - 3], "cpool_data");
  EXPECT_EQ(instanceFields[CLASS_THIS_CLASS - 3], "this_class");
  EXPECT_EQ(instanceFields[CLASS_INTERFACES - 3], "interfaces");
  EXPECT_EQ(instanceFields[CLASS_METHODS - 3], "methods");
  EXPECT_EQ(instanceFields[CLASS_LAYOUT - 3], "layout");
  EXPECT_EQ(instanceFields[CLASS_BOOTSTRAP_METHODS - 3], "slot_17");
  EXPECT_EQ(instanceFields[CLASS_INNER_CLASSES - 3], "innerClasses_");
  EXPECT_EQ(instanceFields[CLASS_EXTRA - 3], "extra");
  EXPECT_EQ(instanceFields[CLASS_GENERIC_SIGNATURE_INDEX - 3], "genericTypeSignatureIndex");
}

}  // namespace
