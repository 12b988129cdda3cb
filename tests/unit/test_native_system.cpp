// The natives of java/lang/System on a VM with the class library's image and its well-known classes
// bootstrapped: arraycopy over every element type and its exceptions, the three property tables,
// the standard-stream store, identity hashes, the preallocated OutOfMemoryError, the soft-reference
// threshold, the clocks, and Environment.nativeGetEnv.
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_resources.h"
#include "test_classes_image_fixture.h"

extern "C" {
void Kvl_java_lang_System_arraycopy(ThreadContext*, ObjectRef, int32_t, ObjectRef, int32_t, int32_t);
ObjectRef Kvl_java_lang_System_nativeGetFixedSystemProperties(ThreadContext*);
ObjectRef Kvl_java_lang_System_nativeGetSystemProperties(ThreadContext*);
ObjectRef Kvl_java_lang_System_nativeGetUserDefinedProperties(ThreadContext*);
void Kvl_java_lang_System_setStatic(ThreadContext*, int32_t, ObjectRef);
int32_t Kvl_java_lang_System_identityHashCode(ThreadContext*, ObjectRef);
int64_t Kvl_java_lang_System_currentTimeMillis(ThreadContext*);
int64_t Kvl_java_lang_System_nanoTime(ThreadContext*);
void Kvl_java_lang_System_set_oom(ThreadContext*, ObjectRef);
void Kvl_java_lang_System_setSoftRefMinFree(ThreadContext*, int32_t);
uint8_t Kvl_java_lang_System_useDebugInterface(ThreadContext*);
ObjectRef Kvl_com_vantri_kelvra_lang_Environment_nativeGetEnv(ThreadContext*, ObjectRef);
}

using namespace classestest;

namespace {


class SystemNatives : public ::testing::Test {
 protected:
  void SetUp() override {
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    v.create(size_t(32) << 20);
    ctx = v.ctx;
    bootstrapThread(v, valueStack);
    if (HasFatalFailure()) return;
    base = ctx->stackTop;
  }
  void TearDown() override {
    v.vm->config.priorityMap = nullptr;   // tracked memory: the registry releases it
    kelvraResources_done();
  }

  ObjectRef keep(ObjectRef r) {
    kelvraGC_saveLocal(ctx, r);
    return r;
  }
  ObjectRef load(const char* name) {
    ObjectRef cls = 0;
    EXPECT_EQ(kelvraClasses_findBootClass(ctx, name, &cls), VM_OK) << name;
    return cls;
  }
  ObjectRef array(ObjectRef arrayClass, int32_t length) {
    return keep(kelvraInterpreter_allocSimpleArray(ctx, length, arrayClass));
  }
  ObjectRef arrayOf(ObjectRef element, int32_t length) { return array(kelvraClasses_getArrayOf(ctx, element), length); }
  ObjectRef string(const char* text) { return keep(kelvraMisc_CStringToJavaString(ctx, text)); }
  ObjectRef objects() { return v.vm->wkClass_java_lang_Object; }
  // The class name of the exception f throws, "" when it returns.
  template <typename F>
  std::string thrownBy(F f) {
    const int32_t top = ctx->stackTop;
    const ObjectRef e = catchJava(ctx, f);
    kelvraExceptions_setPending(ctx, 0);
    EXPECT_EQ(ctx->stackTop, top) << "the tag stack is balanced";
    ctx->stackTop = top;
    lastException = e;
    return e == 0 ? "" : className(ctx, kelvraGC_getObjectWord(e, OBJ_CLASS_WORD));
  }
  std::string copy(ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos, int32_t length) {
    return thrownBy([&] { Kvl_java_lang_System_arraycopy(ctx, src, srcPos, dst, dstPos, length); });
  }

  // A property table as an ordered list of pairs, checked for its shape.
  std::vector<std::pair<std::string, std::string>> pairs(ObjectRef table) {
    std::vector<std::pair<std::string, std::string>> out;
    EXPECT_NE(table, 0u);
    if (table == 0) return out;
    EXPECT_EQ(className(ctx, kelvraGC_getObjectWord(table, OBJ_CLASS_WORD)), "[[Ljava/lang/Object;");
    EXPECT_EQ(kelvraGC_arrayLength(table), 2);
    const ObjectRef keys = kelvraGC_GetRefArray(table, 0), values = kelvraGC_GetRefArray(table, 1);
    EXPECT_EQ(kelvraGC_arrayLength(keys), kelvraGC_arrayLength(values));
    int32_t n = 0;
    while (n < kelvraGC_arrayLength(keys) && kelvraGC_GetRefArray(keys, n) != 0) n++;
    for (int32_t i = 0; i < kelvraGC_arrayLength(keys); i++) {
      EXPECT_EQ(kelvraGC_GetRefArray(keys, i) == 0, i >= n) << "keys fill positions 0..n-1";
      EXPECT_EQ(kelvraGC_GetRefArray(values, i) == 0, i >= n) << "values pair with keys";
    }
    // Arrays grow from 22 to 2(n+1)+20 at pair n = 22, 66, ...
    int32_t expected = 22;
    while (expected < n) expected = 2 * (expected + 1) + 20;
    EXPECT_EQ(kelvraGC_arrayLength(keys), expected);
    for (int32_t i = 0; i < n; i++) {
      const ObjectRef k = kelvraGC_GetRefArray(keys, i), val = kelvraGC_GetRefArray(values, i);
      EXPECT_EQ(kelvraGC_getObjectWord(k, OBJ_CLASS_WORD), v.vm->wkClass_java_lang_String);
      EXPECT_EQ(kelvraGC_getObjectWord(val, OBJ_CLASS_WORD), v.vm->wkClass_java_lang_String);
      out.emplace_back(charsText(k), charsText(val));
    }
    return out;
  }
  static std::map<std::string, std::string> asMap(const std::vector<std::pair<std::string, std::string>>& list) {
    return std::map<std::string, std::string>(list.begin(), list.end());
  }

  ClassesVm v;
  ThreadContext* ctx = nullptr;
  std::vector<int32_t> valueStack = std::vector<int32_t>(1024);
  int32_t base = 0;
  ObjectRef lastException = 0;
};

// ---- arraycopy ------------------------------------------------------------------------------------

struct PrimitiveType {
  const char* name;
  int32_t typeCode;
  int32_t shift;   // log2 of the element size in bytes
};
constexpr PrimitiveType kPrimitives[] = {
    {"boolean", TYPE_ID_BOOLEAN, 0}, {"byte", TYPE_ID_BYTE, 0},  {"char", TYPE_ID_CHAR, 1},
    {"short", TYPE_ID_SHORT, 1},     {"int", TYPE_ID_INT, 2},    {"float", TYPE_ID_FLOAT, 2},
    {"long", TYPE_ID_LONG, 3},       {"double", TYPE_ID_DOUBLE, 3}};

// Element i of a primitive array as raw bits.
uint64_t getBits(ObjectRef a, int32_t i, int32_t shift) {
  uint64_t out = 0;
  memcpy(&out, kelvraGC_arrayElementAddress(a, i, shift), size_t(1) << shift);
  return out;
}
void setBits(ObjectRef a, int32_t i, int32_t shift, uint64_t bits) {
  memcpy(kelvraGC_arrayElementAddress(a, i, shift), &bits, size_t(1) << shift);
}
uint64_t pattern(int32_t i, int32_t shift, uint64_t salt) {
  const uint64_t value = (uint64_t(i) * 0x9E3779B97F4A7C15ull) ^ salt;
  return shift == 3 ? value : value & ((uint64_t(1) << (8 << shift)) - 1);
}

TEST_F(SystemNatives, PrimitiveArraysCopyEveryTypeBetweenAndWithinArrays) {
  // (srcPos, dstPos, length) within one array of 300 elements (a block-tree array for most types)
  // and between two arrays.
  struct Range {
    int32_t srcPos, dstPos, length;
  };
  const Range ranges[] = {{0, 0, 300}, {10, 50, 200}, {50, 10, 200}, {1, 0, 299}, {0, 1, 299}, {7, 7, 0}, {299, 0, 1}};
  for (const PrimitiveType& type : kPrimitives) {
    SCOPED_TRACE(type.name);
    const ObjectRef cls = kelvraInterpreter_primitiveArrayClass(ctx, type.typeCode);
    ASSERT_NE(cls, 0u);
    for (const Range& r : ranges) {
      SCOPED_TRACE(::testing::Message() << r.srcPos << "->" << r.dstPos << " x" << r.length);
      const int32_t top = ctx->stackTop;
      const ObjectRef a = array(cls, 300), b = array(cls, 300);
      std::vector<uint64_t> modelA(300), modelB(300);
      for (int32_t i = 0; i < 300; i++) {
        setBits(a, i, type.shift, modelA[size_t(i)] = pattern(i, type.shift, 0x1234));
        setBits(b, i, type.shift, modelB[size_t(i)] = pattern(i, type.shift, 0xabcdef));
      }
      if (type.typeCode == TYPE_ID_BOOLEAN) {
        for (int32_t i = 0; i < 300; i++) {
          setBits(a, i, 0, modelA[size_t(i)] = uint64_t(i % 3 == 0));
          setBits(b, i, 0, modelB[size_t(i)] = uint64_t(i % 2 == 0));
        }
      }
      // Between arrays, then within a (through a temporary, as the API defines overlap).
      ASSERT_EQ(copy(a, r.srcPos, b, r.dstPos, r.length), "");
      for (int32_t i = 0; i < r.length; i++) modelB[size_t(r.dstPos + i)] = modelA[size_t(r.srcPos + i)];
      ASSERT_EQ(copy(a, r.srcPos, a, r.dstPos, r.length), "");
      std::vector<uint64_t> temporary(modelA.begin() + r.srcPos, modelA.begin() + r.srcPos + r.length);
      for (int32_t i = 0; i < r.length; i++) modelA[size_t(r.dstPos + i)] = temporary[size_t(i)];
      for (int32_t i = 0; i < 300; i++) {
        ASSERT_EQ(getBits(a, i, type.shift), modelA[size_t(i)]) << "within, element " << i;
        ASSERT_EQ(getBits(b, i, type.shift), modelB[size_t(i)]) << "between, element " << i;
      }
      ctx->stackTop = top;
    }
  }
}

TEST_F(SystemNatives, ArraycopyRefusesWithTheApisExceptionsAndLeavesTheDestination) {
  const ObjectRef ints = kelvraInterpreter_primitiveArrayClass(ctx, TYPE_ID_INT);
  const ObjectRef longs = kelvraInterpreter_primitiveArrayClass(ctx, TYPE_ID_LONG);
  const ObjectRef src = array(ints, 10), dst = array(ints, 10), wide = array(longs, 10);
  const ObjectRef refs = arrayOf(objects(), 10), text = string("not an array");
  for (int32_t i = 0; i < 10; i++) {
    kelvraGC_SetArray32(src, i, 100 + i);
    kelvraGC_SetArray32(dst, i, -1);
  }
  const std::string npe = "java/lang/NullPointerException", ase = "java/lang/ArrayStoreException",
                    oob = "java/lang/ArrayIndexOutOfBoundsException";
  struct Case {
    const char* what;
    ObjectRef src;
    int32_t srcPos;
    ObjectRef dst;
    int32_t dstPos, length;
    std::string thrown;
  };
  const Case cases[] = {
      {"null source", 0, 0, dst, 0, 1, npe},
      {"null destination", src, 0, 0, 0, 1, npe},
      {"null both, bad positions", 0, -1, 0, -1, -1, npe},
      {"source not an array", text, 0, dst, 0, 1, ase},
      {"destination not an array", src, 0, text, 0, 1, ase},
      {"int[] to long[]", src, 0, wide, 0, 1, ase},
      {"int[] to long[], length 0", src, 0, wide, 0, 0, ase},
      {"int[] to long[], bad positions", src, -1, wide, 20, 5, ase},
      {"int[] to Object[]", src, 0, refs, 0, 1, ase},
      {"Object[] to int[]", refs, 0, dst, 0, 1, ase},
      {"negative source position", src, -1, dst, 0, 1, oob},
      {"negative destination position", src, 0, dst, -1, 1, oob},
      {"negative length", src, 0, dst, 0, -1, oob},
      {"source end past its length", src, 5, dst, 0, 6, oob},
      {"destination end past its length", src, 0, dst, 5, 6, oob},
      {"length past both", src, 0, dst, 0, 11, oob},
      {"length 0 at n+1", src, 11, dst, 0, 0, oob},
      {"length 0 at n+1 in the destination", src, 0, dst, 11, 0, oob},
      {"sum overflows 32 bits", src, 0x7fffffff, dst, 0, 2, oob},
      {"length overflows with the position", src, 1, dst, 1, 0x7fffffff, oob},
      {"length 0 at n", src, 10, dst, 10, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(copy(c.src, c.srcPos, c.dst, c.dstPos, c.length), c.thrown) << c.what;
    if (!c.thrown.empty()) {
      EXPECT_EQ(kelvraGC_getObjectWord(lastException, THROWABLE_DETAIL_MESSAGE_WORD), 0u) << c.what << ": no message";
    }
    for (int32_t i = 0; i < 10; i++) ASSERT_EQ(kelvraGC_GetArray32(dst, i), -1) << c.what << ": destination untouched";
  }
}

TEST_F(SystemNatives, ReferenceArraysCopyInBulkOrCheckEveryStore) {
  const ObjectRef stringClass = v.vm->wkClass_java_lang_String;
  const ObjectRef integerClass = load("java/lang/Integer");
  ASSERT_NE(integerClass, 0u);
  const ObjectRef strings = arrayOf(stringClass, 6), objs = arrayOf(objects(), 6);
  std::vector<ObjectRef> texts;
  for (const char* t : {"a", "b", "c", "d", "e", "f"}) texts.push_back(string(t));
  for (int32_t i = 0; i < 6; i++) kelvraGC_SetRefArray(ctx, strings, i, texts[size_t(i)]);

  // String[] into Object[] (same memory area): all elements, same references.
  EXPECT_EQ(copy(strings, 1, objs, 0, 5), "");
  for (int32_t i = 0; i < 5; i++) EXPECT_EQ(kelvraGC_GetRefArray(objs, i), texts[size_t(i + 1)]);
  EXPECT_EQ(kelvraGC_GetRefArray(objs, 5), 0u);

  // Object[] holding Strings and an Integer into String[]: elements before the Integer are copied,
  // then ArrayStoreException without a message, as the copy's other type refusals.
  const ObjectRef integer = keep(kelvraInterpreter_allocJavaObject(ctx, integerClass));
  ASSERT_NE(integer, 0u);
  kelvraGC_SetRefArray(ctx, objs, 2, integer);
  const ObjectRef target = arrayOf(stringClass, 6);
  EXPECT_EQ(copy(objs, 0, target, 1, 5), "java/lang/ArrayStoreException");
  EXPECT_EQ(kelvraGC_getObjectWord(lastException, THROWABLE_DETAIL_MESSAGE_WORD), 0u);
  EXPECT_EQ(kelvraGC_GetRefArray(target, 0), 0u);
  EXPECT_EQ(kelvraGC_GetRefArray(target, 1), texts[1]);
  EXPECT_EQ(kelvraGC_GetRefArray(target, 2), texts[2]);
  EXPECT_EQ(kelvraGC_GetRefArray(target, 3), 0u) << "nothing copied from the refused element on";

  // Object[] of Strings and nulls into String[] succeeds element by element.
  kelvraGC_SetRefArray(ctx, objs, 2, 0);
  EXPECT_EQ(copy(objs, 0, target, 0, 6), "");
  EXPECT_EQ(kelvraGC_GetRefArray(target, 2), 0u);
  EXPECT_EQ(kelvraGC_GetRefArray(target, 4), texts[5]);

  // Overlapping ranges of one Object[] in both directions, as through a temporary array.
  for (int32_t direction = 0; direction < 2; direction++) {
    for (int32_t i = 0; i < 6; i++) kelvraGC_SetRefArray(ctx, objs, i, texts[size_t(i)]);
    const int32_t from = direction == 0 ? 0 : 2, to = direction == 0 ? 2 : 0;
    EXPECT_EQ(copy(objs, from, objs, to, 4), "");
    std::vector<ObjectRef> model(texts);
    for (int32_t i = 0; i < 4; i++) model[size_t(to + i)] = texts[size_t(from + i)];
    for (int32_t i = 0; i < 6; i++) EXPECT_EQ(kelvraGC_GetRefArray(objs, i), model[size_t(i)]) << direction << " " << i;
  }
  // String[][] into Object[][]: different reference components, checked stores that all pass.
  const ObjectRef stringArrays = arrayOf(kelvraClasses_getArrayOf(ctx, stringClass), 2);
  kelvraGC_SetRefArray(ctx, stringArrays, 1, strings);
  const ObjectRef objectArrays = arrayOf(kelvraClasses_getArrayOf(ctx, objects()), 2);
  EXPECT_EQ(copy(stringArrays, 0, objectArrays, 0, 2), "");
  EXPECT_EQ(kelvraGC_GetRefArray(objectArrays, 1), strings);
  // ... and back fails on an Object[] element that is not a String[].
  kelvraGC_SetRefArray(ctx, objectArrays, 0, objs);
  EXPECT_EQ(copy(objectArrays, 0, stringArrays, 0, 2), "java/lang/ArrayStoreException");
}

// ---- property tables ----------------------------------------------------------------------------

TEST_F(SystemNatives, FixedPropertiesComeInTheirOrder) {
  const auto list = pairs(Kvl_java_lang_System_nativeGetFixedSystemProperties(ctx));
  EXPECT_EQ(ctx->stackTop, base);
  const std::vector<std::string> keys = {
      "java.version",   "java.vm.specification.version", "java.vm.specification.vendor", "java.vm.specification.name",
      "java.vm.version", "java.vm.vendor",               "java.vm.name",                 "java.vm.info",
      "kelvra.version",  "kelvra.release",               "kelvra.buildnumber",           "kelvra.builddate"};
  ASSERT_EQ(list.size(), keys.size());
  for (size_t i = 0; i < keys.size(); i++) EXPECT_EQ(list[i].first, keys[i]);
  auto m = asMap(list);
  EXPECT_EQ(m["java.version"], "1.8.0");
  EXPECT_EQ(m["java.vm.version"], "8.0.6-b9471-beta");
  EXPECT_EQ(m["java.vm.name"], "KelvraVM");
  EXPECT_EQ(m["kelvra.version"], "8.0beta");
  EXPECT_EQ(m["kelvra.release"], "6");
  EXPECT_EQ(m["kelvra.buildnumber"], "9471");
  EXPECT_FALSE(m["java.vm.vendor"].empty());
}

int32_t gLiveMemory = 0;
int32_t liveMemory() {
  gLiveMemory = 0;
  kelvraResources_forEach(RESOURCE_MEMORY, [](int64_t, int64_t, ResourceReleaseFunction) { gLiveMemory++; });
  return gLiveMemory;
}

TEST_F(SystemNatives, SystemPropertiesDescribeThePlatformAndTheVm) {
  VmRecord* vm = v.vm;
  const int32_t memoryBefore = liveMemory();
  vm->classPath = "/app/classes:/app/lib.jar";
  vm->bootClassPath = "/boot/classes";
  vm->home = "/opt/kelvra";
  vm->cpuCount = 1;
  vm->profiling = 0;
  setenv("TEMPDIR", "", 1);
  setenv("HOME", "/home/tester", 1);
  unsetenv("LD_LIBRARY_PATH");
  auto list = pairs(Kvl_java_lang_System_nativeGetSystemProperties(ctx));
  EXPECT_EQ(ctx->stackTop, base);
  auto m = asMap(list);
  EXPECT_EQ(m.size(), list.size()) << "no key twice";
  EXPECT_EQ(list.front().first, "java.vendor");
  EXPECT_EQ(m["java.vendor"], asMap(pairs(Kvl_java_lang_System_nativeGetFixedSystemProperties(ctx)))["java.vm.vendor"]);
  EXPECT_EQ(m["java.class.version"], "52.0");
  EXPECT_EQ(m["java.specification.version"], "1.8");
  EXPECT_EQ(m["java.runtime.version"], "1.8.0-8.0beta-9471");
  EXPECT_EQ(m["line.separator"], "\n");
  EXPECT_EQ(m["file.separator"], "/");
  EXPECT_EQ(m["path.separator"], ":");
  EXPECT_EQ(m["java.home"], "/opt/kelvra");
  EXPECT_EQ(m["kelvra.home"], "/opt/kelvra");
  EXPECT_EQ(m["sun.boot.library.path"], "/opt/kelvra/lib/amd64");
  EXPECT_EQ(m["java.class.path"], "/app/classes:/app/lib.jar");
  EXPECT_EQ(m["sun.boot.class.path"], "/boot/classes");
  EXPECT_EQ(m["kelvra.boot.class.path"], "/boot/classes");
  EXPECT_EQ(m["java.io.tmpdir"], "/tmp");
  EXPECT_EQ(m["user.home"], "/home/tester");
  EXPECT_EQ(m.count("java.library.path"), 0u) << "LD_LIBRARY_PATH unset";
  EXPECT_EQ(m.count("kelvra.xprof"), 0u);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(m["user.dir"], cwd);
  struct utsname names;
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(m["os.name"], names.sysname);
  EXPECT_EQ(m["os.version"], names.release);
  EXPECT_EQ(m["os.arch"], "amd64");
  EXPECT_EQ(m["kelvra.num_cpus"], "1");
  EXPECT_EQ(m["sun.arch.data.model"], "64");
  EXPECT_EQ(m["sun.cpu.isalist"], "");
  EXPECT_EQ(m["kelvra.finalizer.pri"], std::to_string(vm->config.finalizerPriority));
  EXPECT_EQ(m["kelvra.strictRTSJ"], vm->config.strictRTSJ != 0 ? "true" : "false");
  for (const char* key : {"file.encoding", "sun.jnu.encoding", "user.language", "user.name", "os.machine",
                          "java.compiler", "kelvra.scopedMemorySize", "kelvra.immortalMemorySize"}) {
    EXPECT_EQ(m.count(key), 1u) << key;
  }
  EXPECT_FALSE(m["file.encoding"].empty());
  EXPECT_EQ(m["file.encoding"], m["sun.jnu.encoding"]);

  // A long library path comes whole; the profiling flag and a null class path show; the temporary
  // directory stays /tmp whatever the environment names.
  const std::string longPath(5000, 'p');
  setenv("LD_LIBRARY_PATH", longPath.c_str(), 1);
  setenv("TEMPDIR", "/var/tmp/x", 1);
  setenv("TMPDIR", "/var/tmp/y", 1);
  vm->profiling = 1;
  vm->classPath = nullptr;
  vm->home = nullptr;
  m = asMap(pairs(Kvl_java_lang_System_nativeGetSystemProperties(ctx)));
  EXPECT_EQ(m["java.library.path"], longPath);
  EXPECT_EQ(m["java.io.tmpdir"], "/tmp");
  EXPECT_EQ(m["kelvra.xprof"], "10");
  for (const char* key : {"java.class.path", "java.home", "kelvra.home", "sun.boot.library.path"}) {
    EXPECT_EQ(m.count(key), 0u) << key;
  }
  unsetenv("LD_LIBRARY_PATH");
  unsetenv("TEMPDIR");
  unsetenv("TMPDIR");
  EXPECT_EQ(ctx->stackTop, base);
  EXPECT_EQ(liveMemory(), memoryBefore) << "the scratch buffers are released";
}

// Every table under every allocation budget: either the whole table or an OutOfMemoryError, with
// the tag stack balanced and the scratch memory released either way.
TEST_F(SystemNatives, PropertyTablesUnderExhaustedMemoryThrowAndReleaseEverything) {
  using Native = ObjectRef (*)(ThreadContext*);
  const Native natives[] = {Kvl_java_lang_System_nativeGetFixedSystemProperties,
                            Kvl_java_lang_System_nativeGetSystemProperties,
                            Kvl_java_lang_System_nativeGetUserDefinedProperties};
  const int32_t memoryBefore = liveMemory();
  for (Native native : natives) {
    int32_t failures = 0;
    bool complete = false;
    for (int32_t budget = 0; budget < 4000 && !complete; budget += 3) {
      ctx->plainAllocation = 0;
      ctx->heapLimit = ctx->heapUsed + budget;
      ObjectRef table = 0;
      const std::string thrown = thrownBy([&] { table = native(ctx); });
      ctx->heapLimit = -1;
      ctx->plainAllocation = 1;
      if (thrown.empty()) {
        complete = true;
        EXPECT_FALSE(pairs(table).empty());
      } else {
        failures++;
        EXPECT_EQ(thrown, "java/lang/OutOfMemoryError") << "budget " << budget;
      }
      ASSERT_EQ(ctx->stackTop, base) << "budget " << budget;
      ASSERT_EQ(liveMemory(), memoryBefore) << "budget " << budget;
    }
    EXPECT_TRUE(complete);
    EXPECT_GT(failures, 3) << "small budgets fail";
  }
}

TEST_F(SystemNatives, UserDefinedPropertiesKeepTheirSourcesOrder) {
  VmRecord* vm = v.vm;
  static const char* const keys[] = {"built.in", "shared.key"};
  static const char* const values[] = {"one", "builtin"};
  static const char* const mappings[] = {"shared.key=NSYS_SHARED", "NSYS_SAME", "never.set=NSYS_UNSET",
                                         "long.value=NSYS_LONG"};
  vm->config.propertyKeys = keys;
  vm->config.propertyValues = values;
  vm->config.propertyCount = 2;
  vm->config.environmentProperties = mappings;
  vm->config.environmentPropertyCount = 4;
  setenv("NSYS_SHARED", "from-env", 1);
  setenv("NSYS_SAME", "same", 1);
  unsetenv("NSYS_UNSET");
  const std::string longValue(6000, 'v');
  setenv("NSYS_LONG", longValue.c_str(), 1);
  static char a0[] = "prog", a1[] = "-Dfoo=bar", a2[] = "-Dnovalue", a3[] = "-Da=b=c", a4[] = "-Xmx1m",
              a5[] = "-D\xc3\xa9t\xc3\xa9=\xe2\x82\xac", a6[] = "-Dapp=arg";
  static char* argv[] = {a0, a1, a2, a3, a4, a5, a6, nullptr};
  vm->vmArgv = argv;
  vm->vmArgc = 6;   // a6 is the application's
  vm->maxDirectMemory = -1;
  const auto list = pairs(Kvl_java_lang_System_nativeGetUserDefinedProperties(ctx));
  EXPECT_EQ(ctx->stackTop, base);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"built.in", "one"},           {"shared.key", "builtin"}, {"shared.key", "from-env"},
      {"NSYS_SAME", "same"},         {"long.value", longValue}, {"foo", "bar"},
      {"novalue", ""},               {"a", "b=c"},              {"\xe9t\xe9", std::string(1, char(0xac))},
      {"sun.nio.MaxDirectMemorySize", "-1"}};
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    if (i == 8) {
      // UTF-8 keys and values: é t é = U+20AC; the text helper keeps the low byte of each char.
      EXPECT_EQ(list[i].first.size(), 3u);
      EXPECT_EQ(list[i].second.size(), 1u);
      continue;
    }
    EXPECT_EQ(list[i], expected[i]) << i;
  }
  const ObjectRef table = Kvl_java_lang_System_nativeGetUserDefinedProperties(ctx);
  const ObjectRef euro = kelvraGC_GetRefArray(kelvraGC_GetRefArray(table, 1), 8);
  ASSERT_EQ(kelvraGC_arrayLength(euro), 1);
  EXPECT_EQ(kelvraGC_GetArray16(euro, 0), 0x20acu);
  vm->maxDirectMemory = 1 << 20;
  EXPECT_EQ(pairs(Kvl_java_lang_System_nativeGetUserDefinedProperties(ctx)).back().second, "1048576");
  unsetenv("NSYS_SHARED");
  unsetenv("NSYS_SAME");
  unsetenv("NSYS_LONG");
}

// ---- streams, hashes, settings, clocks, environment ----------------------------------------------

TEST_F(SystemNatives, SetStaticStoresTheThreeStreams) {
  const char* names[][2] = {{"in", "Ljava/io/InputStream;"}, {"out", "Ljava/io/PrintStream;"}, {"err", "Ljava/io/PrintStream;"}};
  std::vector<ObjectRef> streams;
  for (int32_t type = 0; type < 3; type++) {
    streams.push_back(keep(kelvraGC_allocObject(ctx, 0, 4)));
    EXPECT_EQ(thrownBy([&] { Kvl_java_lang_System_setStatic(ctx, type, streams.back()); }), "");
  }
  for (int32_t type = 0; type < 3; type++) {
    ObjectRef field = 0;
    ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, v.vm->wkClass_java_lang_System, names[type][0], names[type][1], &field),
              VM_OK);
    EXPECT_EQ(kelvraGC_getObjectWord(field, FIELD_REFERENCE_VALUE), streams[size_t(type)]) << names[type][0];
  }
  EXPECT_EQ(thrownBy([&] { Kvl_java_lang_System_setStatic(ctx, 1, 0); }), "");
  ObjectRef out = 0;
  ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, v.vm->wkClass_java_lang_System, "out", "Ljava/io/PrintStream;", &out), VM_OK);
  EXPECT_EQ(kelvraGC_getObjectWord(out, FIELD_REFERENCE_VALUE), 0u);
  EXPECT_DEATH(Kvl_java_lang_System_setStatic(ctx, 3, 0), "");
}

TEST_F(SystemNatives, IdentityHashIsStableAndNonNegative) {
  EXPECT_EQ(Kvl_java_lang_System_identityHashCode(ctx, 0), 0);
  // r = 1: c = 1, d = 0: (1 << 8) ^ 1.
  EXPECT_EQ(Kvl_java_lang_System_identityHashCode(ctx, 1), 257);
  // r = 0x1234: c = 0x1234, d = 0x12: 0x123400 ^ 0 ^ 0x1234 ^ 0x12 ^ 0x12000000 = 0x12122626.
  EXPECT_EQ(Kvl_java_lang_System_identityHashCode(ctx, 0x1234), 0x12122626);
  std::map<int32_t, int32_t> seen;
  for (int32_t i = 0; i < 200; i++) {
    const ObjectRef o = keep(kelvraGC_allocObject(ctx, 0, 4));
    const int32_t h = Kvl_java_lang_System_identityHashCode(ctx, o);
    EXPECT_GE(h, 0);
    EXPECT_EQ(Kvl_java_lang_System_identityHashCode(ctx, o), h);
    seen[h]++;
  }
  EXPECT_EQ(seen.size(), 200u) << "distinct objects, distinct hashes";
  EXPECT_GE(Kvl_java_lang_System_identityHashCode(ctx, 0xffffffffu), 0);
}

TEST_F(SystemNatives, TheFirstOutOfMemoryErrorIsKeptWithATraceArray) {
  const ObjectRef oomClass = v.vm->wkClass_java_lang_OutOfMemoryError;
  const ObjectRef first = keep(kelvraInterpreter_allocJavaObject(ctx, oomClass));
  const ObjectRef second = keep(kelvraInterpreter_allocJavaObject(ctx, oomClass));
  // The bootstrap keeps an error of its own: then the call changes nothing.
  const ObjectRef bootstrapError = v.vm->preallocatedOutOfMemoryError;
  ASSERT_NE(bootstrapError, 0u);
  EXPECT_EQ(thrownBy([&] { Kvl_java_lang_System_set_oom(ctx, second); }), "");
  EXPECT_EQ(v.vm->preallocatedOutOfMemoryError, bootstrapError);
  EXPECT_EQ(kelvraGC_getObjectWord(second, THROWABLE_BACKTRACE_WORD), 0u);
  // Without one, the first call keeps its error.
  v.vm->preallocatedOutOfMemoryError = 0;
  EXPECT_EQ(thrownBy([&] { Kvl_java_lang_System_set_oom(ctx, first); }), "");
  EXPECT_EQ(thrownBy([&] { Kvl_java_lang_System_set_oom(ctx, second); }), "");
  EXPECT_EQ(v.vm->preallocatedOutOfMemoryError, first);
  const ObjectRef trace = kelvraGC_getObjectWord(first, THROWABLE_BACKTRACE_WORD);
  ASSERT_NE(trace, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(trace), 16);
  EXPECT_EQ(kelvraGC_getObjectWord(second, THROWABLE_BACKTRACE_WORD), 0u);
}

TEST_F(SystemNatives, SoftReferenceThresholdAndFixedAnswers) {
  GcRecord* gc = ctx->gcRecord;
  Kvl_java_lang_System_setSoftRefMinFree(ctx, 25);
  EXPECT_EQ(gc->softReferencePercentage, 25);
  EXPECT_EQ(gc->softReferenceMinimum, 25 * (gc->totalBlocks / 100));
  Kvl_java_lang_System_setSoftRefMinFree(ctx, 0);
  EXPECT_EQ(gc->softReferenceMinimum, 0);
  EXPECT_EQ(Kvl_java_lang_System_useDebugInterface(ctx), 0);
}

TEST_F(SystemNatives, ClocksReadWallAndMonotonicTime) {
  const int64_t before = int64_t(time(nullptr)) * 1000;
  const int64_t millis = Kvl_java_lang_System_currentTimeMillis(ctx);
  const int64_t after = int64_t(time(nullptr)) * 1000 + 1000;
  EXPECT_GE(millis, before);
  EXPECT_LE(millis, after);
  int64_t last = Kvl_java_lang_System_nanoTime(ctx);
  EXPECT_GT(last, 0);
  for (int32_t i = 0; i < 1000; i++) {
    const int64_t now = Kvl_java_lang_System_nanoTime(ctx);
    ASSERT_GE(now, last);
    last = now;
  }
}

TEST_F(SystemNatives, EnvironmentValuesOfAnyLength) {
  auto get = [&](const std::string& name) -> std::pair<bool, std::string> {
    const ObjectRef n = string(name.c_str());
    const ObjectRef value = Kvl_com_vantri_kelvra_lang_Environment_nativeGetEnv(ctx, n);
    kelvraGC_releaseLocal(ctx);
    return {value != 0, charsText(value)};
  };
  setenv("NSYS_ENV", "value", 1);
  EXPECT_EQ(get("NSYS_ENV"), std::make_pair(true, std::string("value")));
  const std::string longValue(9000, 'x');
  setenv("NSYS_ENV", longValue.c_str(), 1);
  EXPECT_EQ(get("NSYS_ENV"), std::make_pair(true, longValue));
  setenv("NSYS_ENV", "", 1);
  EXPECT_EQ(get("NSYS_ENV"), std::make_pair(true, std::string()));
  unsetenv("NSYS_ENV");
  EXPECT_FALSE(get("NSYS_ENV").first);
  const std::string longName(5000, 'N');
  setenv(longName.c_str(), "set", 1);
  EXPECT_FALSE(get(longName).first) << "a name longer than 4095 characters";
  unsetenv(longName.c_str());
  EXPECT_EQ(ctx->stackTop, base);
}

}  // namespace
