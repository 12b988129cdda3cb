#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Front-coding writer as a builder would use it: a prefix with the previous name when one is
// shared and the rest fits the short form, else the plain or the 255 form.
Bytes writePool(const std::vector<std::string>& names, std::vector<int32_t>* groups) {
  Bytes out;
  std::string previous;
  for (size_t i = 0; i < names.size(); i++) {
    if (i % 4 == 0) groups->push_back(static_cast<int32_t>(out.size()));
    const std::string& n = names[i];
    size_t p = 0;
    while (p < n.size() && p < previous.size() && p < 255 && n[p] == previous[p]) p++;
    const size_t rest = n.size() - p;
    if (p > 0 && rest <= 126) {
      out.push_back(static_cast<uint8_t>(128 + rest));
      out.push_back(static_cast<uint8_t>(p));
      out.insert(out.end(), n.begin() + static_cast<long>(p), n.end());
    } else if (n.size() <= 127) {
      out.push_back(static_cast<uint8_t>(n.size()));
      out.insert(out.end(), n.begin(), n.end());
    } else {
      out.push_back(255);
      out.push_back(static_cast<uint8_t>(n.size() >> 8));
      out.push_back(static_cast<uint8_t>(n.size()));
      out.insert(out.end(), n.begin(), n.end());
    }
    previous = n;
  }
  return out;
}

// A VM record with a small heap of its own and a thread context with a tag stack.
class Utf8Test : public ::testing::Test {
 protected:
  static constexpr size_t kReserve = 64 << 20;
  uint8_t* memory = nullptr;
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  int32_t stackBase = 0;
  Bytes poolBytes;
  std::vector<int32_t> poolGroups;
  std::vector<std::vector<uint8_t>> images;
  std::vector<const uint8_t*> imageTable;

  static void pace(ThreadContext* c, int32_t n) { c->gcRecord->freeBlocks -= n; }

  // Arrays allocated meanwhile are block trees (the start-up phase always gives contiguous ones).
  void setTreeArrays(bool on) {
    vm->gc.forceTreeArrays = on ? 1 : 0;
    vm->gc.phase = on ? GC_PHASE_STOPPED : GC_PHASE_INIT;
  }

  void SetUp() override {
    kelvraResources_init();
    void* m = mmap(nullptr, kReserve, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    memory = static_cast<uint8_t*>(m);
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    ctx->vm = vm;
    kelvraMemoryBase = 0;
    ASSERT_EQ(kelvraGC_initHeap(ctx, &vm->gc, memory, memory + (4 << 20), memory + kReserve, 0, 0,
                                0, 10, nullptr),
              1);
    vm->gc.pacingFunction = pace;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 64), 1);
    stackBase = ctx->stackTop;
  }
  void TearDown() override {
    if (ctx != nullptr) {
      EXPECT_EQ(ctx->stackTop, stackBase) << "local roots left registered";
    }
    if (memory != nullptr) munmap(memory, kReserve);
    free(vm);
    free(ctx);
    kelvraResources_done();
  }

  ObjectRef byteArray(const Bytes& b, bool tree = false) {
    setTreeArrays(tree);
    ObjectRef a = kelvraGC_allocArray8(ctx, static_cast<int32_t>(b.size()));
    setTreeArrays(false);
    EXPECT_NE(a, 0u);
    if (tree && b.size() > 16) {   // 16 bytes fit in the head block
      EXPECT_NE(kelvraGC_arrayDepth(a), 0);
    }
    for (size_t i = 0; i < b.size(); i++) kelvraGC_SetArray8(a, static_cast<int32_t>(i), b[i]);
    return a;
  }
  ObjectRef byteArray(const std::string& s, bool tree = false) { return byteArray(bytesOf(s), tree); }

  ObjectRef charArray(const std::vector<uint16_t>& chars) {
    ObjectRef a = kelvraGC_allocArray16(ctx, static_cast<int32_t>(chars.size()));
    EXPECT_NE(a, 0u);
    for (size_t i = 0; i < chars.size(); i++) kelvraGC_SetArray16(a, static_cast<int32_t>(i), chars[i]);
    return a;
  }

  Bytes arrayBytes(ObjectRef a) {
    Bytes b(static_cast<size_t>(kelvraGC_arrayLength(a)));
    for (size_t i = 0; i < b.size(); i++) b[i] = uint8_t(kelvraGC_GetArray8(a, static_cast<int32_t>(i)));
    return b;
  }

  void installPool(const std::vector<std::string>& names, bool withGroups, bool treeGroups = false) {
    poolGroups.clear();
    poolBytes = writePool(names, &poolGroups);
    vm->config.namePoolBytes = poolBytes.data();
    vm->config.namePoolNameCount = static_cast<int32_t>(names.size());
    vm->namePoolGroups = 0;
    if (withGroups) {
      setTreeArrays(treeGroups);
      ObjectRef g = kelvraGC_allocArray32(ctx, static_cast<int32_t>(poolGroups.size()));
      setTreeArrays(false);
      ASSERT_NE(g, 0u);
      EXPECT_EQ(kelvraGC_arrayDepth(g) != 0, treeGroups);
      for (size_t i = 0; i < poolGroups.size(); i++) {
        kelvraGC_SetArray32(g, static_cast<int32_t>(i), poolGroups[i]);
      }
      vm->namePoolGroups = g;
    }
  }

  // A class image holding Utf8 constants (u2 length + bytes) at the returned offsets.
  int32_t classNumber = 0;
  std::vector<int32_t> installImage(const std::vector<std::string>& constants) {
    Bytes data = {0xCA, 0xFE, 0, 0};   // something before the constants
    std::vector<int32_t> offsets;
    for (const std::string& c : constants) {
      offsets.push_back(static_cast<int32_t>(data.size()));
      data.push_back(static_cast<uint8_t>(c.size() >> 8));
      data.push_back(static_cast<uint8_t>(c.size()));
      data.insert(data.end(), c.begin(), c.end());
    }
    images.push_back(data);
    imageTable.clear();
    for (auto& i : images) imageTable.push_back(i.data());
    vm->config.classImages = imageTable.data();
    classNumber = static_cast<int32_t>(images.size()) - 1;
    return offsets;
  }

  // A constant pool: element 0 = head, then the given values; `refs` marks reference slots.
  ObjectRef constantPool(int32_t head, const std::vector<int32_t>& values,
                         const std::vector<ObjectRef>& refs = {}, bool tree = false) {
    setTreeArrays(tree);
    const int32_t n = 1 + static_cast<int32_t>(values.size() + refs.size());
    ObjectRef cp = kelvraGC_allocArray32Mix(ctx, n);
    setTreeArrays(false);
    EXPECT_NE(cp, 0u);
    EXPECT_EQ(kelvraGC_arrayDepth(cp) != 0, tree && n > 4);
    kelvraGC_SetArray32Mix(cp, 0, head);
    int32_t i = 1;
    for (int32_t v : values) kelvraGC_SetArray32Mix(cp, i++, v);
    for (ObjectRef r : refs) kelvraGC_setArray32MixRef(ctx, cp, i++, r);
    return cp;
  }

  std::string nameOf(ObjectRef holder, int32_t index) {
    std::string s;
    const int32_t n = kelvraUTF8_length(vm, holder, index);
    for (int32_t p = 0; p < n; p++) s += static_cast<char>(kelvraUTF8_byteAt(vm, holder, index, p));
    return s;
  }
};

int32_t sign(int32_t v) { return (v > 0) - (v < 0); }

int32_t collect(ThreadContext*, void* state, int32_t byte) {
  static_cast<std::string*>(state)->push_back(static_cast<char>(byte));
  return 1;
}

struct StopAfter {
  std::string seen;
  size_t limit;
};
int32_t collectUntil(ThreadContext*, void* state, int32_t byte) {
  StopAfter* s = static_cast<StopAfter*>(state);
  s->seen.push_back(static_cast<char>(byte));
  return s->seen.size() < s->limit;
}

}  // namespace

// ---- modified UTF-8 of single characters ----------------------------------------------------------

TEST(Utf8Codec, EncodesEveryUnitByItself) {
  struct Case {
    uint32_t unit;
    Bytes bytes;
  };
  const Case cases[] = {
      {0x0000, {0xC0, 0x80}},         {0x0041, {0x41}},
      {0x007F, {0x7F}},               {0x0080, {0xC2, 0x80}},
      {0x00E4, {0xC3, 0xA4}},         {0x07FF, {0xDF, 0xBF}},
      {0x0800, {0xE0, 0xA0, 0x80}},   {0x20AC, {0xE2, 0x82, 0xAC}},
      {0xD83D, {0xED, 0xA0, 0xBD}},   {0xDE00, {0xED, 0xB8, 0x80}},
      {0xFFFF, {0xEF, 0xBF, 0xBF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    uint8_t out[3] = {};
    const int32_t n = kelvraUTF8_encodeOne(c.unit, out);
    EXPECT_EQ(n, kelvraUTF8_encodedLength(c.unit));
    EXPECT_EQ(Bytes(out, out + n), c.bytes);
    uint16_t back = 0xBEEF;
    int32_t malformed = 0;
    EXPECT_EQ(kelvraUTF8_decodeOne(c.bytes.data(), static_cast<int32_t>(c.bytes.size()), &back,
                                   &malformed),
              n);
    EXPECT_EQ(back, c.unit);
    EXPECT_EQ(malformed, 0);
  }
}

TEST(Utf8Codec, MalformedLeadBytesStandForThemselves) {
  struct Case {
    Bytes bytes;
    uint16_t character;
  };
  const Case cases[] = {
      {{0x80, 0x41}, 0x80},              // stray continuation byte
      {{0xC3, 0x41}, 0xC3},              // two-byte lead without its continuation
      {{0xC3}, 0xC3},                    // ... at the end
      {{0xE2, 0x82}, 0xE2},              // three-byte lead cut short
      {{0xE2, 0x41, 0x82}, 0xE2},        // second byte no continuation
      {{0xF0, 0x9F, 0x98, 0x80}, 0xF0},  // four-byte forms are not modified UTF-8
      {{0xFF, 0x80}, 0xFF},
  };
  for (const Case& c : cases) {
    uint16_t ch = 0;
    int32_t malformed = 0;
    EXPECT_EQ(kelvraUTF8_decodeOne(c.bytes.data(), static_cast<int32_t>(c.bytes.size()), &ch,
                                   &malformed),
              1);
    EXPECT_EQ(ch, c.character);
    EXPECT_EQ(malformed, 1);
  }
}

// ---- the name pool ----------------------------------------------------------------------------------

TEST_F(Utf8Test, FrontCodedEntriesFollowTheirPrefixChain) {
  installPool({"java/lang/Object", "java/lang/String", "java/util/List"}, true);
  const Bytes expected = {16, 'j', 'a', 'v', 'a', '/', 'l', 'a', 'n', 'g', '/', 'O', 'b', 'j',
                          'e', 'c', 't', 134, 10, 'S', 't', 'r', 'i', 'n', 'g', 137, 5, 'u',
                          't', 'i', 'l', '/', 'L', 'i', 's', 't'};
  EXPECT_EQ(poolBytes, expected);
  EXPECT_EQ(kelvraUTF8_length(vm, 0, 2), 14);
  EXPECT_EQ(kelvraUTF8_byteAt(vm, 0, 2, 3), 'a');   // entry 1's prefix, in turn entry 0
  EXPECT_EQ(kelvraUTF8_byteAt(vm, 0, 2, 7), 'i');   // its own byte 2
  EXPECT_EQ(nameOf(0, 1), "java/lang/String");
  EXPECT_EQ(nameOf(0, 2), "java/util/List");
}

TEST_F(Utf8Test, LongNamesUseThe255Form) {
  const std::string longName(300, 'x');
  installPool({"a", longName}, false);
  ASSERT_EQ(poolBytes.size(), 2u + 3u + 300u);
  EXPECT_EQ(poolBytes[2], 255);
  EXPECT_EQ(poolBytes[3], 0x01);
  EXPECT_EQ(poolBytes[4], 0x2C);
  EXPECT_EQ(kelvraUTF8_length(vm, 0, 1), 300);
  EXPECT_EQ(nameOf(0, 1), longName);
}

TEST_F(Utf8Test, EveryByteOfALargePoolWithAndWithoutGroups) {
  std::vector<std::string> names;
  for (int i = 0; i < 60; i++) {
    names.push_back("pkg/sub" + std::to_string(i / 10) + "/Class" + std::string(i % 7, 'z') +
                    std::to_string(i));
  }
  names.push_back("pkg/sub9/" + std::string(200, 'q'));   // shares a prefix, rest too long
  std::sort(names.begin(), names.end());
  for (int mode : {0, 1, 2}) {   // contiguous group array, none, a (refused) tree array
    const bool groups = mode != 1;
    installPool(names, groups, mode == 2);
    for (size_t i = 0; i < names.size(); i++) {
      const int32_t idx = static_cast<int32_t>(i);
      ASSERT_EQ(nameOf(0, idx), names[i]) << "entry " << i << " groups " << groups;
      for (int32_t start : {0, 1, 5, 9, static_cast<int32_t>(names[i].size())}) {
        std::string seen;
        EXPECT_EQ(kelvraUTF8_forEachByte(ctx, 0, idx, start, collect, &seen), 1);
        EXPECT_EQ(seen, names[i].substr(static_cast<size_t>(start)));
      }
    }
  }
  // A stop inside the shared prefix ends the walk there.
  StopAfter stop{"", 3};
  EXPECT_EQ(kelvraUTF8_forEachByte(ctx, 0, 5, 2, collectUntil, &stop), 0);
  EXPECT_EQ(stop.seen, names[5].substr(2, 3));
}

// ---- where names live -------------------------------------------------------------------------------

TEST_F(Utf8Test, ConstantPoolSlotsInBothModes) {
  installPool({"alpha", "alphabet", "beta", "delta", "epsilon", "eta", "gamma", "omega", "zeta"},
              true);
  const std::vector<int32_t> offsets = installImage({"imageName", "second"});
  const ObjectRef fromArray = byteArray("a byte array holding a name", true);
  // Ordinary mode: slots 1 and 2 image offsets, slot 3 a byte[].
  const ObjectRef ordinary = constantPool(classNumber, {offsets[0], offsets[1]}, {fromArray});
  EXPECT_EQ(nameOf(ordinary, 1), "imageName");
  EXPECT_EQ(nameOf(ordinary, 2), "second");
  EXPECT_EQ(nameOf(ordinary, 3), "a byte array holding a name");
  // Name-pool mode (a tree-shaped pool): a slot value >= 0 is a pool index; an index at or beyond
  // the pool array's length (7) is itself one; a reference slot keeps its byte[].
  const ObjectRef pooled = constantPool(KELVRA_CPOOL_NAME_POOL_MODE | classNumber,
                                        {2, 0, 1, 3, 4}, {fromArray}, true);
  EXPECT_EQ(nameOf(pooled, 1), "beta");
  EXPECT_EQ(nameOf(pooled, 2), "alpha");
  EXPECT_EQ(nameOf(pooled, 5), "epsilon");
  EXPECT_EQ(nameOf(pooled, 6), "a byte array holding a name");
  EXPECT_EQ(nameOf(pooled, 7), "omega");
  EXPECT_EQ(nameOf(pooled, 8), "zeta");
  // Two slots with the same text are equal; pool names compare by index.
  const ObjectRef twice = constantPool(classNumber, {offsets[1], offsets[1]});
  EXPECT_EQ(kelvraUTF8_equals(ctx, twice, 1, twice, 2), 1);
  EXPECT_EQ(kelvraUTF8_equals(ctx, twice, 1, ordinary, 1), 0);
  EXPECT_EQ(kelvraUTF8_equals(ctx, pooled, 2, 0, 0), 1);
  EXPECT_LT(kelvraUTF8_compare(ctx, pooled, 2, pooled, 1), 0);
}

// Every store against every other: compare has the sign of an unsigned byte comparison (a prefix
// first), equals agrees with it, and both are symmetric.
TEST_F(Utf8Test, CompareAgreesWithByteOrderAcrossStores) {
  std::vector<std::string> texts = {"",      "a",        "ab",         "abc",       "abcd",
                                    "abd",   "b",        "java/lang",  "java/lang/Object",
                                    "\x41", "\xE4",     "\xC3\xA4x", "zz",
                                    "java/lang/invoke/MethodHandle",
                                    "java/lang/invoke/MethodHandles",
                                    "java/lang/invoke/CallSite"};
  std::vector<std::string> sorted = texts;
  std::sort(sorted.begin(), sorted.end(), [](const std::string& x, const std::string& y) {
    return std::lexicographical_compare(
        x.begin(), x.end(), y.begin(), y.end(),
        [](char c, char d) { return uint8_t(c) < uint8_t(d); });
  });
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  installPool(sorted, true);
  const std::vector<int32_t> offsets = installImage(texts);
  std::vector<int32_t> poolNumbers;
  for (const std::string& t : texts) {
    poolNumbers.push_back(static_cast<int32_t>(
        std::find(sorted.begin(), sorted.end(), t) - sorted.begin()));
  }
  std::vector<ObjectRef> arrays, treeArrays;
  for (const std::string& t : texts) {
    arrays.push_back(byteArray(t));
    treeArrays.push_back(byteArray(t, true));
  }
  const ObjectRef imagePool = constantPool(classNumber, offsets);
  const ObjectRef refPool = constantPool(classNumber, {}, arrays);
  const ObjectRef namePool = constantPool(KELVRA_CPOOL_NAME_POOL_MODE | classNumber, poolNumbers);
  // The stores of text k as (holder, index) pairs.
  auto stores = [&](size_t k) {
    const int32_t slot = static_cast<int32_t>(k) + 1;
    return std::vector<NameRef>{{arrays[k], -1},   {treeArrays[k], -1}, {imagePool, slot},
                                {refPool, slot},   {namePool, slot},    {0, poolNumbers[k]}};
  };
  for (size_t i = 0; i < texts.size(); i++) {
    for (size_t j = 0; j < texts.size(); j++) {
      const std::string& x = texts[i];
      const std::string& y = texts[j];
      const int32_t expected = x == y ? 0
          : std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                         [](char c, char d) { return uint8_t(c) < uint8_t(d); })
              ? -1
              : 1;
      for (const NameRef& a : stores(i)) {
        for (const NameRef& b : stores(j)) {
          SCOPED_TRACE("'" + x + "' vs '" + y + "' holders " + std::to_string(a.holder) + "/" +
                       std::to_string(a.index) + " " + std::to_string(b.holder) + "/" +
                       std::to_string(b.index));
          EXPECT_EQ(sign(kelvraUTF8_compare(ctx, a.holder, a.index, b.holder, b.index)), expected);
          EXPECT_EQ(kelvraUTF8_equals(ctx, a.holder, a.index, b.holder, b.index), expected == 0);
          Utf8Key key;
          kelvraUTF8_key(vm, a.holder, a.index, &key);
          EXPECT_EQ(sign(kelvraUTF8_compareKey(ctx, &key, b.holder, b.index)), expected);
          EXPECT_EQ(kelvraUTF8_equalsKey(ctx, &key, b.holder, b.index), expected == 0);
        }
      }
    }
  }
  // The exact results the callers rely on: a prefix gives the length difference, a differing
  // byte the unsigned difference.
  EXPECT_EQ(kelvraUTF8_compare(ctx, arrays[3], -1, arrays[4], -1), -1);    // abc < abcd
  EXPECT_EQ(kelvraUTF8_compare(ctx, arrays[10], -1, arrays[9], -1), 0xE4 - 0x41);
  EXPECT_EQ(kelvraUTF8_compare(ctx, imagePool, 11, imagePool, 10), 0xE4 - 0x41);
  EXPECT_EQ(kelvraUTF8_compareByteArrays(ctx, arrays[4], arrays[3]), 1);
  EXPECT_EQ(kelvraUTF8_compare(ctx, 0, poolNumbers[3], arrays[4], -1), -1);
  EXPECT_EQ(kelvraUTF8_compare(ctx, arrays[4], -1, 0, poolNumbers[3]), 1);
  EXPECT_EQ(kelvraUTF8_compare(ctx, arrays[15], -1, arrays[13], -1), 'C' - 'M');   // past 16 equal bytes
  EXPECT_EQ(kelvraUTF8_compare(ctx, imagePool, 14, imagePool, 16), 'M' - 'C');
  Utf8Key key;
  kelvraUTF8_key(vm, imagePool, 11, &key);
  EXPECT_EQ(kelvraUTF8_compareKey(ctx, &key, imagePool, 10), 0xE4 - 0x41);
  kelvraUTF8_key(vm, arrays[3], -1, &key);
  EXPECT_EQ(kelvraUTF8_compareKey(ctx, &key, arrays[4], -1), -1);
}

TEST_F(Utf8Test, CompareCString) {
  struct Case {
    const char* name;
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {
      {"", "", 0},          {"", "x", -1},           {"abc", "abc", 0},
      {"abc", "ab", 1},     {"ab", "abc", -'c'},     {"abc", "abd", 'c' - 'd'},
      {"\xE4", "A", 0xE4 - 'A'}, {"x", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.text);
    EXPECT_EQ(kelvraUTF8_compareCString(ctx, byteArray(c.name), -1, c.text), c.expected);
  }
}

TEST_F(Utf8Test, CopiesIntoBuffers) {
  const ObjectRef ten = byteArray("0123456789", true);
  char buffer[16];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(kelvraUTF8_toCString(ctx, ten, -1, 0, -1, buffer, 4), 3);
  EXPECT_STREQ(buffer, "012");
  EXPECT_EQ(buffer[4], '#');
  EXPECT_EQ(kelvraUTF8_toCString(ctx, ten, -1, 2, 5, buffer, 16), 3);
  EXPECT_STREQ(buffer, "234");
  EXPECT_EQ(kelvraUTF8_toCString(ctx, ten, -1, 8, -1, buffer, 16), 2);
  EXPECT_STREQ(buffer, "89");
  EXPECT_EQ(kelvraUTF8_toCString(ctx, ten, -1, 0, -1, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");

  installPool({"java/lang/Object", "java/lang/String"}, true);
  EXPECT_EQ(kelvraUTF8_toCString(ctx, 0, 1, 5, 12, buffer, 16), 7);
  EXPECT_STREQ(buffer, "lang/St");

  EXPECT_EQ(kelvraUTF8_indexOf(ctx, 0, 1, '/', 0), 4);
  EXPECT_EQ(kelvraUTF8_indexOf(ctx, 0, 1, '/', 5), 9);
  EXPECT_EQ(kelvraUTF8_indexOf(ctx, 0, 1, '/', 10), -1);
  EXPECT_EQ(kelvraUTF8_indexOf(ctx, ten, -1, '9', 3), 9);

  const ObjectRef sub = kelvraUTF8_subByteArray(ctx, 0, 1, 10, 6);
  ASSERT_NE(sub, 0u);
  EXPECT_EQ(arrayBytes(sub), bytesOf("String"));
  const ObjectRef empty = kelvraUTF8_subByteArray(ctx, ten, -1, 3, 0);
  ASSERT_NE(empty, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(empty), 0);
}

TEST_F(Utf8Test, MangleForJNI) {
  struct Case {
    std::string name;
    int32_t from, to, size;
    std::string expected;
  };
  const Case cases[] = {
      {"java/lang/Object_x;[", 0, -1, 64, "java_lang_Object_1x_2_3"},
      {"a\xC3\xA4" "b", 0, -1, 64, "a_000e4b"},
      {"\xE2\x82\xAC", 0, -1, 64, "_020ac"},
      {"\xC0\x80", 0, -1, 64, "_00000"},
      {"\xED\xA0\xBD\xED\xB8\x80", 0, -1, 64, "_0d83d_0de00"},
      {"a.b$c", 0, -1, 64, "a_0002eb_00024c"},
      {"java/lang/Object", 5, 9, 64, "lang"},
      {"x\xC3\xA4", 0, -1, 5, "x_00"},   // stops inside the escape
      {"a_b", 0, -1, 3, "a_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[64];
    const int32_t n = kelvraUTF8_mangleForJNI(ctx, byteArray(c.name), -1, c.from, c.to, buffer, c.size);
    EXPECT_EQ(std::string(buffer), c.expected);
    EXPECT_EQ(n, static_cast<int32_t>(c.expected.size()));
  }
}

TEST_F(Utf8Test, EncodeCharsAndText) {
  const std::string dotted = "java.lang.String";
  std::vector<uint16_t> chars(dotted.begin(), dotted.end());
  ObjectRef a = kelvraUTF8_encodeChars(ctx, 1, charArray(chars), nullptr);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(arrayBytes(a), bytesOf("java/lang/String"));
  a = kelvraUTF8_encode(ctx, charArray(chars), nullptr);
  EXPECT_EQ(arrayBytes(a), bytesOf(dotted));
  a = kelvraUTF8_encode(ctx, charArray({0x0000, 0x20AC, 0x41, 0xD83D, 0xDE00, 0x7FF}), nullptr);
  EXPECT_EQ(arrayBytes(a), (Bytes{0xC0, 0x80, 0xE2, 0x82, 0xAC, 0x41, 0xED, 0xA0, 0xBD, 0xED, 0xB8,
                                  0x80, 0xDF, 0xBF}));
  a = kelvraUTF8_encodeChars(ctx, 1, 0, "a.b\xC3\xA4");
  EXPECT_EQ(arrayBytes(a), (Bytes{'a', '/', 'b', 0xC3, 0xA4}));
  a = kelvraUTF8_encode(ctx, charArray({}), nullptr);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(a), 0);
}

TEST_F(Utf8Test, CountChars) {
  EXPECT_EQ(kelvraUTF8_countChars(ctx, "\x41\xC3\xA4\xE2\x82\xAC"), 3);
  EXPECT_EQ(kelvraUTF8_countChars(ctx, "\xC3\x41"), 2);
  EXPECT_EQ(kelvraUTF8_countChars(ctx, ""), 0);
  EXPECT_EQ(kelvraUTF8_countChars(ctx, "\xE2\x82"), 2);
  EXPECT_EQ(kelvraUTF8_countChars(ctx, "\xED\xA0\xBD\xED\xB8\x80"), 2);
}

TEST_F(Utf8Test, DecodeToChars) {
  ObjectRef chars = charArray(std::vector<uint16_t>(4, 0xFFFF));
  EXPECT_EQ(kelvraUTF8_decodeToChars(ctx, "AB", chars, 1, 1), 0);
  EXPECT_EQ(kelvraGC_GetArray16(chars, 0), 'B');
  EXPECT_EQ(kelvraGC_GetArray16(chars, 1), 0xFFFFu);

  EXPECT_EQ(kelvraUTF8_decodeToChars(ctx, "\xC0\x80\xE2\x82\xAC", chars, 0, -1), 0);
  EXPECT_EQ(kelvraGC_GetArray16(chars, 0), 0u);
  EXPECT_EQ(kelvraGC_GetArray16(chars, 1), 0x20ACu);
  EXPECT_EQ(ctx->errorCode, 0);

  const char* broken = "a\x80" "b";
  EXPECT_EQ(kelvraUTF8_decodeToChars(ctx, broken, chars, 0, -1), VM_ERR_BROKEN_UTF8);
  EXPECT_EQ(kelvraGC_GetArray16(chars, 0), 'a');
  EXPECT_EQ(kelvraGC_GetArray16(chars, 1), 0x80u);
  EXPECT_EQ(kelvraGC_GetArray16(chars, 2), 'b');
  EXPECT_EQ(ctx->errorCode, VM_ERR_BROKEN_UTF8);
  EXPECT_STREQ(ctx->errorCMessage, broken);

  // Without a limit decoding never passes the array's end.
  ObjectRef two = charArray({0, 0});
  ObjectRef guard = charArray({0x7777});
  EXPECT_EQ(kelvraUTF8_decodeToChars(ctx, "xyzw", two, 0, -1), 0);
  EXPECT_EQ(kelvraGC_GetArray16(two, 1), 'y');
  EXPECT_EQ(kelvraGC_GetArray16(guard, 0), 0x7777u);
}

TEST_F(Utf8Test, WritesAndPrintsNames) {
  installPool({"java/lang/Object", "java/lang/String"}, true);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  kelvraUTF8_writeFd(ctx, fds[1], 0, 1);
  close(fds[1]);
  char buffer[64] = {};
  ASSERT_EQ(read(fds[0], buffer, sizeof buffer - 1), 16);
  close(fds[0]);
  EXPECT_STREQ(buffer, "java/lang/String");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  kelvraUTF8_printOut(ctx, 0, 0);
  kelvraUTF8_printErr(ctx, byteArray("err"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "err");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "java/lang/Object");
}

TEST_F(Utf8Test, InternedNamesGoThroughTheVmSetUnderItsMonitor) {
  vm->nameSet = kelvraSortedSet_create(ctx, kelvraUTF8_compareByteArrays, nullptr);
  ASSERT_NE(vm->nameSet, 0u);
  const ObjectRef first = byteArray("java/lang/Object");
  EXPECT_EQ(kelvraUTF8_findInterned(ctx, first), 0u);
  EXPECT_EQ(kelvraMonitor_getOwner(ctx, vm->nameSet), nullptr) << "the set's monitor is left again";

  // The first array of a text becomes the canonical one; equal arrays give it back.
  EXPECT_EQ(kelvraUTF8_intern(ctx, first), first);
  EXPECT_EQ(kelvraMonitor_getOwner(ctx, vm->nameSet), nullptr) << "the set's monitor is left again";
  const ObjectRef second = byteArray("java/lang/Object");
  EXPECT_EQ(kelvraUTF8_intern(ctx, second), first);
  EXPECT_EQ(kelvraUTF8_findInterned(ctx, second), first);
  const ObjectRef other = byteArray("java/lang/Objects");
  EXPECT_EQ(kelvraUTF8_findInterned(ctx, other), 0u);
  EXPECT_EQ(kelvraUTF8_intern(ctx, other), other);
  EXPECT_EQ(kelvraSortedSet_size(ctx, vm->nameSet), 2);
  // A set that cannot be locked (its monitor at the lock word's maximum nest count, and no room
  // left in the thread to nest it deeper) interns nothing.
  for (uint32_t i = 0; i < MONITOR_MAX_COUNT; i++) ASSERT_EQ(kelvraMonitor_enter(ctx, vm->nameSet), 0);
  for (int32_t k = 0; k < THREAD_DEEP_LOCKS; k++) {
    ctx->deepLockObjects[k] = ObjectRef(1);
    ctx->deepLockExtra[k] = 1;
  }
  EXPECT_EQ(kelvraUTF8_intern(ctx, byteArray("x")), 0u);
  EXPECT_EQ(ctx->errorCode, 62);
  EXPECT_EQ(kelvraSortedSet_size(ctx, vm->nameSet), 2);
  for (int32_t k = 0; k < THREAD_DEEP_LOCKS; k++) ctx->deepLockObjects[k] = 0;
  for (uint32_t i = 0; i < MONITOR_MAX_COUNT; i++) kelvraMonitor_exit(ctx, vm->nameSet);
}

TEST_F(Utf8Test, JavaStringsFromNames) {
  installPool({"zero", "one", "two", "three"}, true);
  vm->wkClass_java_lang_String = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_saveLocal(ctx, vm->wkClass_java_lang_String);
  auto text = [](ObjectRef string) {
    std::string t;
    for (int32_t i = 0; string != 0 && i < kelvraGC_arrayLength(string); i++) t.push_back(char(kelvraGC_GetArray16(string, i)));
    return t;
  };
  EXPECT_EQ(text(kelvraUTF8_toJavaString(ctx, 0, -1)), "null");
  EXPECT_EQ(text(kelvraUTF8_toJavaString(ctx, 0, 3)), "three");
  // A class-file member: its pool holds the names as byte[] entries.
  ObjectRef cls = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef pool = kelvraGC_allocArray32Mix(ctx, 3);
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, pool);
  kelvraGC_setArray32MixRef(ctx, pool, 1, byteArray("run"));
  kelvraGC_setArray32MixRef(ctx, pool, 2, byteArray("()V"));
  ObjectRef member = kelvraGC_allocObject(ctx, METHOD_SHORT_BITMAP, METHOD_SHORT_WORDS);
  kelvraGC_setObjectRefWord(ctx, member, METHOD_DECLARING_CLASS, cls);
  *kelvraGC_objectWordAddress(member, METHOD_NAME_AND_TYPE) = (1u << 16) | 2u;
  EXPECT_EQ(text(kelvraUTF8_memberNameString(ctx, member)), "run");
  EXPECT_EQ(text(kelvraUTF8_memberDescriptorString(ctx, member)), "()V");
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}
