// The well-known table against a real image of the class library: every class the bootstrap loads
// is in the image and may be loaded by the boot loader, and every member it looks up is declared by
// its class with the descriptor the table gives (a static field exactly where the table gives no
// word). The image data are read with the class data reader.
#include "test_classes_image_roundtrip.h"

using namespace classestest;

namespace {

struct WkClass {
  std::string id, name;
  bool optional;
};
struct WkMember {
  std::string classId, name, descriptor;
  int32_t word;       // fields: instance word, -1 static; methods: 0
  bool field, optional;
};

std::vector<WkClass> wkClasses() {
  std::vector<WkClass> out;
#define KELVRA_WK_CLASS(id, name) out.push_back({#id, name, false});
#define KELVRA_WK_OPTIONAL_CLASS(id, name) out.push_back({#id, name, true});
#include "kelvra_wellknown.def"
  return out;
}
std::vector<WkMember> wkMembers() {
  std::vector<WkMember> out;
#define KELVRA_WK_FIELD(classId, id, name, desc, word) out.push_back({#classId, name, desc, word, true, false});
#define KELVRA_WK_OPTIONAL_FIELD(classId, id, name, desc, word) out.push_back({#classId, name, desc, word, true, true});
#define KELVRA_WK_METHOD(classId, id, name, desc) out.push_back({#classId, name, desc, 0, false, false});
#define KELVRA_WK_OPTIONAL_METHOD(classId, id, name, desc) out.push_back({#classId, name, desc, 0, false, true});
#include "kelvra_wellknown.def"
  return out;
}

class WellKnownInTheImage : public ::testing::Test {
 protected:
  void SetUp() override { v.create(size_t(16) << 20); }

  // The image model of a class, read once.
  const ClassModel* model(const std::string& name) {
    auto it = models.find(name);
    if (it != models.end()) return &it->second;
    const int32_t k = v.classNumber(name);
    if (k < 0) return nullptr;
    ObjectRef reader = kelvraRider_createForRomClass(v.ctx, k);
    EXPECT_NE(reader, 0u);
    kelvraGC_saveLocal(v.ctx, reader);
    ClassModel m = readImage(v.vm, reader);
    kelvraGC_releaseLocal(v.ctx);
    return &models.emplace(name, std::move(m)).first->second;
  }

  ClassesVm v;
  std::map<std::string, ClassModel> models;
};

TEST_F(WellKnownInTheImage, EveryClassIsABootClassOfTheImage) {
  int32_t required = 0, found = 0;
  for (const WkClass& c : wkClasses()) {
    required += c.optional ? 0 : 1;
    const ClassModel* m = model(c.name);
    if (m == nullptr) {
      EXPECT_TRUE(c.optional) << c.name << " is missing from the image";
      continue;
    }
    found += c.optional ? 0 : 1;
    EXPECT_NE(m->access & ACC_CLASS_OF_BOOTLOADER, 0u) << c.name;
  }
  EXPECT_EQ(found, required);
  EXPECT_GT(required, 100);
}

TEST_F(WellKnownInTheImage, EveryMemberIsDeclaredByItsClass) {
  std::map<std::string, std::string> names;
  for (const WkClass& c : wkClasses()) names[c.id] = c.name;
  for (const WkMember& w : wkMembers()) {
    const std::string where = names[w.classId] + "." + w.name + " " + w.descriptor;
    const ClassModel* m = model(names[w.classId]);
    if (m == nullptr) {
      EXPECT_TRUE(w.optional) << where;
      continue;
    }
    const std::vector<MemberModel>& list = w.field ? m->fields : m->methods;
    const MemberModel* found = nullptr;
    for (const MemberModel& d : list) {
      if (d.name == w.name && d.descriptor == w.descriptor) found = &d;
    }
    if (found == nullptr) {
      EXPECT_TRUE(w.optional) << where << " is not declared";
      continue;
    }
    if (w.field) {
      EXPECT_EQ((found->access & 0x0008) != 0, w.word < 0) << where << ": static exactly without a word";
    }
  }
}

// The seven signature-polymorphic methods carry argument words -1 in the image, which the
// bootstrap mirrors in their records.
TEST_F(WellKnownInTheImage, PolymorphicMethodsAreMarkedInTheImage) {
  const ClassModel* m = model("java/lang/invoke/MethodHandle");
  ASSERT_NE(m, nullptr);
  const std::set<std::string> polymorphic = {"invoke",          "invokeBasic",   "invokeExact", "linkToInterface",
                                             "linkToSpecial",   "linkToStatic",  "linkToVirtual"};
  int32_t seen = 0;
  for (size_t i = 0; i < m->methods.size(); i++) {
    const bool isPolymorphic = polymorphic.count(m->methods[i].name) != 0 &&
                               m->methods[i].descriptor == "([Ljava/lang/Object;)Ljava/lang/Object;";
    if (isPolymorphic) seen++;
    EXPECT_EQ(m->argumentWords.at(i) == IMAGE_POLYMORPHIC_ARGUMENT_WORDS, isPolymorphic) << m->methods[i].name;
  }
  EXPECT_EQ(seen, 7);
}

}  // namespace
