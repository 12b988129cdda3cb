// The builder's tables: the name search of the ClassNameTable, native binding rows applied to class
// records laid out as the class reader lays them out, the image check, and the per-loader passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "test_bootpath_vm.h"

using boottest::recorded;

namespace {

// ---- findRomClassName --------------------------------------------------------------------------

TEST(FindRomClassName, BinarySearchInUnsignedByteOrder) {
  boottest::BootVm v;
  v.create();
  ASSERT_EQ(v.vm->config.namePoolBytes, nullptr);
  // Sorted by unsigned bytes: "\xC3\xA9" (é) sorts after every ASCII name.
  const char* table[] = {"A", "java/lang/Object", "java/lang/String", "java/util/Map", "z/Last", "\xC3\xA9t\xC3\xA9"};
  const int32_t count = 6;
  const struct {
    const char* name;
    int32_t position;
  } cases[] = {
      {"A", 0},          {"java/lang/Object", 1}, {"java/util/Map", 3}, {"z/Last", 4},
      {"\xC3\xA9t\xC3\xA9", 5}, {"", -1},               {"java/lang/Objec", -1}, {"java/lang/Object2", -1},
      {"zz", -1},        {"\xC3\xA9", -1},        {"\x7F", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kelvraVM_findRomClassName(v.ctx, v.byteArray(c.name), -1, nullptr, table, count), c.position) << c.name;
  }
  EXPECT_EQ(kelvraVM_findRomClassName(v.ctx, v.byteArray("A"), -1, nullptr, table, 0), -1) << "an empty table";
  const char* one[] = {"\xFF"};
  EXPECT_EQ(kelvraVM_findRomClassName(v.ctx, v.byteArray("\xFF"), -1, nullptr, one, 1), 0);
  EXPECT_EQ(kelvraVM_findRomClassName(v.ctx, v.byteArray("\x01"), -1, nullptr, one, 1), -1);
}

// ---- native binding ------------------------------------------------------------------------------

constexpr uint32_t kMethodBits = METHOD_LONG_BITMAP;

struct Natives : ::testing::Test {
  void SetUp() override {
    v.create();
    kelvraClasses_bootServices.kelvraClasses_findMethodByCName = findMethod;
    kelvraClasses_bootServices.kelvraClasses_loadAndLinkClass = loadAndLink;
    kelvraClasses_bootServices.kelvraClasses_loadClassByCName = loadByCName;
    byName.clear();
    loads.clear();
  }

  // A class record with `methods` declared methods and `fields` declared fields, from the image
  // or not, with a loader word (0: the boot loader).
  ObjectRef makeClass(int32_t methods, int32_t fields, bool image, ObjectRef loader = 0) {
    ObjectRef cls = kelvraGC_allocRootObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    EXPECT_NE(cls, 0u);
    *kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS) = image ? ACC_CLASS_IN_ROM | ACC_CLASS_OF_BOOTLOADER : 0;
    *kelvraGC_objectWordAddress(cls, CLASS_LOADER) = loader;
    kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_CPOOL_DATA, v.byteArray("test/Natives"));   // name (byte[], -1)
    *kelvraGC_objectWordAddress(cls, CLASS_THIS_CLASS) = uint32_t(-1);
    for (int32_t i = methods - 1; i >= 0; i--) {
      ObjectRef m = kelvraGC_allocObject(v.ctx, kMethodBits, METHOD_LONG_WORDS);
      *kelvraGC_objectWordAddress(m, METHOD_FLAGS) = METHOD_ACC_NATIVE | uint32_t(i) << 24;   // marks its index
      kelvraGC_setObjectRefWord(v.ctx, m, METHOD_DECLARING_CLASS, cls);
      kelvraGC_setObjectRefWord(v.ctx, m, METHOD_NEXT, kelvraGC_getObjectWord(cls, CLASS_METHODS));
      kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_METHODS, m);
    }
    for (int32_t i = fields - 1; i >= 0; i--) {
      ObjectRef f = kelvraGC_allocObject(v.ctx, FIELD_BITMAP, FIELD_WORDS);
      *kelvraGC_objectWordAddress(f, FIELD_OFFSET_OR_VALUE) = uint32_t(i);
      kelvraGC_setObjectRefWord(v.ctx, f, FIELD_DECLARING_CLASS, cls);
      kelvraGC_setObjectRefWord(v.ctx, f, FIELD_NEXT, kelvraGC_getObjectWord(cls, CLASS_FIELDS));
      kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_FIELDS, f);
    }
    return cls;
  }
  static int32_t methodIndex(ObjectRef m) { return int32_t(kelvraGC_getObjectWord(m, METHOD_FLAGS) >> 24); }
  static int32_t fieldIndex(ObjectRef f) { return int32_t(kelvraGC_getObjectWord(f, FIELD_OFFSET_OR_VALUE)); }
  static uint64_t pair(ObjectRef r, int32_t n) {
    return uint64_t(kelvraGC_getObjectWord(r, n)) | (uint64_t(kelvraGC_getObjectWord(r, n + 1)) << 32);
  }

  static inline std::vector<std::pair<std::string, ObjectRef>> byName;
  static VmErrorCode findMethod(ThreadContext* ctx, ObjectRef, const char* name, const char* descriptor,
                                ObjectRef* out) {
    for (auto& [key, m] : byName) {
      if (key == std::string(name) + descriptor) {
        *out = m;
        return 0;
      }
    }
    recorded.text = "%C.%s%s";
    ctx->errorCode = 38;
    return 38;
  }
  struct Load {
    ObjectRef loader;
    std::string name;
    int32_t number;
  };
  static inline std::vector<Load> loads;
  static inline ObjectRef loadResult = 0;
  static VmErrorCode loadAndLink(ThreadContext* ctx, ObjectRef loader, ObjectRef holder, int32_t index, int32_t number,
                                 ObjectRef* out) {
    std::string name;
    if (holder != 0) {
      char buffer[128];
      kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
      name = buffer;
    }
    loads.push_back({loader, name, number});
    *out = loadResult;
    return 0;
  }
  static VmErrorCode loadByCName(ThreadContext*, ObjectRef loader, const char* name, ObjectRef* out) {
    loads.push_back({loader, name, -2});
    *out = loadResult;
    return 0;
  }

  boottest::BootVm v;
};

void entryA(ThreadContext*, ObjectRef) {}
void entryB(ThreadContext*, ObjectRef) {}
void entryC(ThreadContext*, ObjectRef) {}
int registerB;

TEST_F(Natives, RecordsByIndexBindEntriesAlongTheDeclaredList) {
  ObjectRef cls = makeClass(6, 0, true);
  ObjectRef slots[3] = {};
  ObjectRef classSlot = 0;
  const NativeBindingRecord records[] = {
      {NATIVE_BINDING_KIND_METHOD, 0, &slots[0], nullptr, nullptr, 0, 0, entryA, nullptr, nullptr},
      {NATIVE_BINDING_KIND_METHOD, 0, &slots[1], nullptr, nullptr, 3, 0, entryB, &registerB, nullptr},
      {NATIVE_BINDING_KIND_METHOD, 0, &slots[2], nullptr, nullptr, 5, 0, entryC, nullptr, nullptr},
  };
  const NativeBindingRow row{&classSlot, nullptr, 7, 0, records, 3, NATIVE_BINDING_BOOT_LOADER};
  ASSERT_EQ(kelvraVM_bindBuilderNatives(v.ctx, cls, &row), 0);
  EXPECT_EQ(classSlot, cls);
  const int32_t expected[3] = {0, 3, 5};
  for (int i = 0; i < 3; i++) {
    ASSERT_NE(slots[i], 0u);
    EXPECT_EQ(methodIndex(slots[i]), expected[i]);
  }
  // A stack entry alone: words 9-10 set, flag 0x2000 clear, words 4-5 unchanged.
  EXPECT_EQ(pair(slots[0], METHOD_CODE_POINTER), reinterpret_cast<uint64_t>(&entryA));
  EXPECT_EQ(kelvraGC_getObjectWord(slots[0], METHOD_FLAGS) & METHOD_REGISTER_ENTRY_BOUND, 0u);
  EXPECT_EQ(pair(slots[0], METHOD_COMPILED_ENTRY), 0u);
  // With a register entry: words 4-5 and the flag.
  EXPECT_EQ(pair(slots[1], METHOD_CODE_POINTER), reinterpret_cast<uint64_t>(&entryB));
  EXPECT_EQ(pair(slots[1], METHOD_COMPILED_ENTRY), reinterpret_cast<uint64_t>(&registerB));
  EXPECT_NE(kelvraGC_getObjectWord(slots[1], METHOD_FLAGS) & METHOD_REGISTER_ENTRY_BOUND, 0u);
  EXPECT_EQ(pair(slots[2], METHOD_CODE_POINTER), reinterpret_cast<uint64_t>(&entryC));
}

TEST_F(Natives, RecordsOutOfOrderOrPastTheListAreRefused) {
  const struct {
    const char* what;
    std::vector<int32_t> indexes;
    int32_t kind;
    int32_t code;        // 0: bound
  } cases[] = {
      {"ascending methods", {0, 1, 4}, NATIVE_BINDING_KIND_METHOD, 0},
      {"3 then 1 would bind 3 again", {3, 1}, NATIVE_BINDING_KIND_METHOD, 38},
      {"the same index twice", {2, 2}, NATIVE_BINDING_KIND_METHOD, 38},
      {"past the declared methods", {1, 5}, NATIVE_BINDING_KIND_METHOD, 38},
      {"a negative index", {-1}, NATIVE_BINDING_KIND_METHOD, 38},
      {"ascending fields", {0, 2}, 2, 0},
      {"fields out of order", {2, 0}, 2, 37},
      {"past the declared fields", {3}, 2, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectRef cls = makeClass(5, 3, true);
    std::vector<ObjectRef> slots(c.indexes.size(), 0);
    std::vector<NativeBindingRecord> records;
    for (size_t i = 0; i < c.indexes.size(); i++) {
      records.push_back({c.kind, 0, &slots[i], nullptr, nullptr, c.indexes[i], 0,
                         c.kind == NATIVE_BINDING_KIND_METHOD ? entryA : nullptr, nullptr, nullptr});
    }
    const NativeBindingRow row{nullptr, nullptr, 0, 0, records.data(), int32_t(records.size()), 0x80};
    recorded = boottest::Recorded{};
    EXPECT_EQ(kelvraVM_bindBuilderNatives(v.ctx, cls, &row), c.code);
    if (c.code == 0) {
      for (size_t i = 0; i < slots.size(); i++) {
        EXPECT_EQ(c.kind == 1 ? methodIndex(slots[i]) : fieldIndex(slots[i]), c.indexes[i]);
      }
    } else {
      EXPECT_EQ(recorded.code, c.code);
      EXPECT_NE(recorded.text.find("native binding names"), std::string::npos) << recorded.text;
    }
  }
}

TEST_F(Natives, RecordsByNameUseTheLookupAndStopOnItsError) {
  ObjectRef cls = makeClass(3, 0, true);
  ObjectRef second = kelvraGC_getObjectWord(kelvraGC_getObjectWord(cls, CLASS_METHODS), METHOD_NEXT);
  byName = {{"run()V", second}};
  ObjectRef slot = 0;
  NativeBindingRecord records[] = {
      {NATIVE_BINDING_KIND_METHOD, 0, &slot, "run", "()V", 0, 0, entryA, nullptr, nullptr},
      {NATIVE_BINDING_KIND_METHOD, 0, nullptr, "absent", "(I)V", 0, 0, entryB, nullptr, nullptr},
  };
  const NativeBindingRow row{nullptr, nullptr, 0, 0, records, 2, 0x80};
  EXPECT_EQ(kelvraVM_bindBuilderNatives(v.ctx, cls, &row), 38);
  EXPECT_EQ(slot, second);
  EXPECT_EQ(pair(second, METHOD_CODE_POINTER), reinterpret_cast<uint64_t>(&entryA));
}

TEST_F(Natives, ClassesNotFromTheImageFailTheCheck) {
  const struct {
    bool image;
    ObjectRef loader;
    int32_t code;
    const char* kind;
  } cases[] = {{true, 0, 0, nullptr}, {false, 0, 26, "boot"}, {false, 1, 26, "system"}};
  for (const auto& c : cases) {
    ObjectRef cls = makeClass(1, 0, c.image, c.loader != 0 ? v.byteArray("a loader") : 0);
    recorded = boottest::Recorded{};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(kelvraVM_checkRomClass(v.ctx, cls), c.code);
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (c.code == 0) {
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_EQ(recorded.text, "Class %C loaded by %s class loader was expected in ROM, but was loaded from another source.");
    EXPECT_NE(err.find(std::string("Class test/Natives loaded by ") + c.kind + " class loader was expected in ROM"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.back(), '\n');
    // Binding by index needs the image.
    ObjectRef slot = 0;
    NativeBindingRecord record{NATIVE_BINDING_KIND_METHOD, 0, &slot, nullptr, nullptr, 0, 0, entryA, nullptr, nullptr};
    const NativeBindingRow row{nullptr, nullptr, 0, 0, &record, 1, 0x80};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(kelvraVM_bindBuilderNatives(v.ctx, cls, &row), 26);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slot, 0u);
  }
}

// Rows that bind on read are looked up by the class read: each class gets its own rows, first-pass
// rows before the others, and nothing of another class.
TEST_F(Natives, RowsBindOnReadByClassNumberInPassOrder) {
  const char* names[] = {"a/A", "b/B", "c/C"};
  const NativeBindingRecord firstA[] = {{NATIVE_BINDING_KIND_METHOD, 0, nullptr, nullptr, nullptr, 0, 0, entryA, nullptr, nullptr}};
  const NativeBindingRecord secondB[] = {{NATIVE_BINDING_KIND_METHOD, 0, nullptr, nullptr, nullptr, 1, 0, entryB, nullptr, nullptr}};
  const NativeBindingRecord firstC[] = {{NATIVE_BINDING_KIND_METHOD, 0, nullptr, nullptr, nullptr, 0, 0, entryC, nullptr, nullptr}};
  const NativeBindingRecord pastEnd[] = {{NATIVE_BINDING_KIND_METHOD, 0, nullptr, nullptr, nullptr, 7, 0, entryC, nullptr, nullptr}};
  constexpr int32_t boot = NATIVE_BINDING_BOOT_LOADER, first = NATIVE_BINDING_BOOT_LOADER | NATIVE_BINDING_FIRST_PASS;
  const NativeBindingRow rows[] = {
      {nullptr, nullptr, 1, 0, secondB, 1, boot},    // class 1, second pass
      {nullptr, nullptr, 0, 0, firstA, 1, first},    // class 0
      {nullptr, nullptr, 1, 0, firstC, 1, first},    // class 1, first pass
      {nullptr, nullptr, 2, 0, secondB, 1, boot},    // class 2, second pass: applied after the failing row
      {nullptr, nullptr, 2, 0, pastEnd, 1, first},
  };
  ApplicationConfig& config = v.vm->config;
  config.classNames = names;
  config.classCount = 3;
  config.nativeBindings = rows;
  config.nativeBindingCount = 5;
  ObjectRef early = makeClass(2, 0, true);
  EXPECT_EQ(kelvraVM_bindNativesOnRead(v.ctx, early, 1), 0);
  EXPECT_EQ(pair(kelvraGC_getObjectWord(early, CLASS_METHODS), METHOD_CODE_POINTER), 0u)
      << "nothing is bound before the tables are applied";
  ASSERT_EQ(kelvraVM_applyBuilderTables(v.ctx, 0), 0);
  EXPECT_TRUE(loads.empty()) << "rows that bind on read load no class";
  const struct {
    int32_t number;
    std::vector<uint64_t> entries;   // per method, in declaration order
  } cases[] = {
      {0, {reinterpret_cast<uint64_t>(&entryA), 0}},
      {1, {reinterpret_cast<uint64_t>(&entryC), reinterpret_cast<uint64_t>(&entryB)}},
      {3, {0, 0}},    // past the image's classes
      {-1, {0, 0}},   // not from the image
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    ObjectRef cls = makeClass(2, 0, true);
    ASSERT_EQ(kelvraVM_bindNativesOnRead(v.ctx, cls, c.number), 0);
    ObjectRef m = kelvraGC_getObjectWord(cls, CLASS_METHODS);
    for (uint64_t entry : c.entries) {
      ASSERT_NE(m, 0u);
      EXPECT_EQ(pair(m, METHOD_CODE_POINTER), entry);
      m = kelvraGC_getObjectWord(m, METHOD_NEXT);
    }
  }
  // The first-pass row of class 2 fails before its second-pass row is applied.
  ObjectRef third = makeClass(2, 0, true);
  recorded = boottest::Recorded{};
  EXPECT_EQ(kelvraVM_bindNativesOnRead(v.ctx, third, 2), 38);
  const ObjectRef second = kelvraGC_getObjectWord(kelvraGC_getObjectWord(third, CLASS_METHODS), METHOD_NEXT);
  EXPECT_EQ(pair(second, METHOD_CODE_POINTER), 0u);
}

TEST_F(Natives, TablesApplyPerLoaderInTwoPasses) {
  loadResult = makeClass(2, 0, true);
  NativeBindingRecord none[1] = {};
  const NativeBindingRow rows[] = {
      {nullptr, "boot/Second", 0, 0, none, 0, NATIVE_BINDING_BOOT_LOADER},
      {nullptr, nullptr, 42, 0, none, 0, NATIVE_BINDING_BOOT_LOADER | NATIVE_BINDING_FIRST_PASS},
      {nullptr, "app/Other", 0, 0, none, 0, 0},
      {nullptr, "app/First", 0, 0, none, 0, NATIVE_BINDING_FIRST_PASS},
  };
  int64_t c64 = 0;
  int32_t c32 = 0;
  ObjectRef pc = 0;
  ObjectRef preloadSlot = 0;
  const Constant64Entry constants64[] = {{&c64, -2, 5u}};
  const Constant32Entry constants32[] = {{&c32, 77, 0}};
  const PcConstantEntry pcConstants[] = {{&pc, 0x1234, 0}};
  const PreloadEntry preload[] = {{&preloadSlot, "boot/Pre", 1, 0}, {&preloadSlot, "app/Pre", 0, 0}};
  // String constants: resolved in the constant pool of the class in their class slot.
  ObjectRef stringClass = makeClass(1, 0, true);
  ObjectRef pool = v.byteArray("a pool");
  kelvraGC_setObjectRefWord(v.ctx, stringClass, CLASS_CPOOL_DATA, pool);
  ObjectRef bootString = 0, appString = 0;
  const StringConstantEntry strings[] = {{&bootString, &stringClass, 12, 1}, {&appString, &stringClass, 13, 0}};
  static std::vector<std::pair<ObjectRef, int32_t>> resolved;
  resolved.clear();
  kelvraClasses_bootServices.kelvraCPool_resolveString = [](ThreadContext*, ObjectRef p, int32_t i,
                                                            ObjectRef* out) -> VmErrorCode {
    resolved.push_back({p, i});
    *out = ObjectRef(1000 + i);
    return 0;
  };
  ApplicationConfig& config = v.vm->config;
  config.internedStrings = strings;
  config.internedStringCount = 2;
  config.classCount = 0;
  config.nativeBindings = rows;
  config.nativeBindingCount = 4;
  EXPECT_EQ(kelvraVM_applyBuilderTables(v.ctx, 0), 0);
  EXPECT_TRUE(loads.empty()) << "nothing at all without a class image";
  config.classCount = 10;
  config.constants64 = constants64;
  config.constants64Count = 1;
  config.constants32 = constants32;
  config.constants32Count = 1;
  config.pcConstants = pcConstants;
  config.pcConstantCount = 1;
  config.preloadClasses = preload;
  config.preloadCount = 2;
  ASSERT_EQ(kelvraVM_applyBuilderTables(v.ctx, 0), 0);
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].number, 42) << "the first pass first";
  EXPECT_EQ(loads[0].name, "");
  EXPECT_EQ(loads[1].name, "boot/Second");
  EXPECT_EQ(loads[1].number, -1);
  EXPECT_EQ(loads[2].name, "boot/Pre");
  EXPECT_EQ(c64, int64_t(-2) * (int64_t(1) << 32) + 5);
  EXPECT_EQ(c32, 77);
  ASSERT_NE(pc, 0u);
  EXPECT_EQ(kelvraGC_getObjectWord(pc, OBJ_CLASS_WORD), 0x1234u) << "the value goes to the class word";
  EXPECT_NE(kelvraGC_getObjectWord(pc, 0), 0x1234u) << "the collector's word is left alone";
  EXPECT_EQ(resolved, (std::vector<std::pair<ObjectRef, int32_t>>{{pool, 12}}));
  EXPECT_EQ(bootString, 1012u);
  EXPECT_EQ(appString, 0u);
  loads.clear();
  pc = 0;
  const ObjectRef loader = 999;
  ASSERT_EQ(kelvraVM_applyBuilderTables(v.ctx, loader), 0);
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].name, "app/First");
  EXPECT_EQ(loads[1].name, "app/Other");
  EXPECT_EQ(loads[2].name, "app/Pre");
  EXPECT_EQ(loads[0].loader, loader);
  EXPECT_EQ(pc, 0u) << "pcconst objects only for the boot loader";
  EXPECT_EQ(appString, 1013u);
  // A string constant of a class not from the image fails the check and ends the tables.
  stringClass = makeClass(1, 0, false);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(kelvraVM_applyBuilderTables(v.ctx, loader), 26);
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
