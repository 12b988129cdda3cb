// The class machinery end to end on the real class-library image: the class tables and the
// bootstrap of the well-known classes, a class of the library loaded and linked, classes missing
// from the image loaded from a directory and from a jar of the boot class path, a resolution error
// with its exception class and message.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_loadclass.h"
#include "kelvra_resources.h"
#include "test_classes_image_fixture.h"
#include "test_zip_writer.h"

using namespace classestest;

namespace {

// A class file of straight-line methods (no stack maps needed).
struct ClassFile {
  struct Method {
    std::string name, descriptor;
    Bytes code;
    uint16_t maxStack, maxLocals;
  };
  std::string name, super;
  std::vector<std::string> referenced;   // further Class entries
  std::vector<Method> methods;

  Bytes bytes() const {
    Bytes pool;
    int32_t count = 1;
    auto u1 = [](Bytes& b, uint32_t v) { b.push_back(uint8_t(v)); };
    auto u2 = [&](Bytes& b, uint32_t v) { u1(b, v >> 8), u1(b, v); };
    auto utf8 = [&](const std::string& t) {
      u1(pool, 1), u2(pool, uint32_t(t.size()));
      for (char c : t) u1(pool, uint8_t(c));
      return count++;
    };
    auto classEntry = [&](const std::string& t) {
      const int32_t n = utf8(t);
      u1(pool, 7), u2(pool, uint32_t(n));
      return count++;
    };
    const int32_t thisClass = classEntry(name), superClass = classEntry(super);
    for (const std::string& r : referenced) classEntry(r);
    const int32_t codeName = utf8("Code");
    Bytes body;
    u2(body, 0x21), u2(body, uint32_t(thisClass)), u2(body, uint32_t(superClass)), u2(body, 0), u2(body, 0);
    u2(body, uint32_t(methods.size()));
    for (const Method& m : methods) {
      const int32_t n = utf8(m.name), d = utf8(m.descriptor);
      u2(body, 0x9), u2(body, uint32_t(n)), u2(body, uint32_t(d)), u2(body, 1), u2(body, uint32_t(codeName));
      const uint32_t length = 12 + uint32_t(m.code.size());
      u2(body, length >> 16), u2(body, length & 0xFFFF);
      u2(body, m.maxStack), u2(body, m.maxLocals);
      u2(body, 0), u2(body, uint32_t(m.code.size()));
      body.insert(body.end(), m.code.begin(), m.code.end());
      u2(body, 0), u2(body, 0);
    }
    u2(body, 0);
    Bytes out;
    u2(out, 0xCAFE), u2(out, 0xBABE), u2(out, 0), u2(out, 52), u2(out, uint32_t(count));
    out.insert(out.end(), pool.begin(), pool.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
};


class ClassesIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    v.create(size_t(32) << 20);
    ctx = v.ctx;
    ctx->valueStack = valueStack.data();
    VmRecord* vm = v.vm;
    // The boot class path: a directory and a jar with classes the image lacks.
    char pattern[] = "/tmp/kelvra_integ_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    ASSERT_EQ(system(("mkdir -p " + dir + "/classes/integ").c_str()), 0);
    ziptest::writeFile(dir + "/classes/integ/FromDir.class", ClassFile{"integ/FromDir", "java/util/ArrayList", {}, {}}.bytes());
    ziptest::writeFile(dir + "/classes/integ/Broken.class",
                       ClassFile{"integ/Broken", "java/lang/Object", {"integ/Missing"}, {}}.bytes());
    const ziptest::Archive jar = ziptest::makeArchive(
        {{"integ/FromJar.class", ClassFile{"integ/FromJar", "integ/FromDir", {}, {}}.bytes(), true}});
    ziptest::writeFile(dir + "/lib.jar", jar.bytes);
    bootClassPath = dir + "/classes:" + dir + "/lib.jar";
    vm->bootClassPath = bootClassPath.c_str();
    vm->config.classLookupHook = kelvraLoadClass_loadFromBootClassPath;
    // Every class taken from the image is named on the VM output stream, in load order.
    vm->verboseFlags = 1;
    vm->vmOutputStream = open((dir + "/verbose").c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(vm->vmOutputStream, 0);
  }
  void TearDown() override {
    kelvraLoadClass_closeClassPathArchives(v.vm);
    if (v.vm->vmOutputStream >= 0) close(v.vm->vmOutputStream);
    EXPECT_EQ(system(("rm -rf " + dir).c_str()), 0);
    v.vm->config.priorityMap = nullptr;   // tracked memory: the registry releases it
    kelvraResources_done();
  }

  void bootstrap() {
    ASSERT_EQ(kelvraClasses_initClassTables(ctx), VM_OK) << ctx->errorCMessage;
    ASSERT_EQ(kelvraClasses_initWellKnownClasses(ctx), VM_OK)
        << (ctx->errorCMessage != nullptr ? ctx->errorCMessage : charsText(kelvraExceptions_errorMessage(ctx)));
  }
  ObjectRef load(const char* name) {
    ObjectRef cls = 0;
    EXPECT_EQ(kelvraClasses_findBootClass(ctx, name, &cls), VM_OK)
        << name << ": " << charsText(kelvraExceptions_errorMessage(ctx));
    return cls;
  }
  std::vector<std::string> verboseLines() {
    std::ifstream in(dir + "/verbose");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  ClassesVm v;
  ThreadContext* ctx = nullptr;
  std::vector<int32_t> valueStack = std::vector<int32_t>(1024);
  std::string dir, bootClassPath;
};

TEST_F(ClassesIntegration, WellKnownClassesBootstrapInTheirFixedOrder) {
  bootstrap();
  // Every required well-known class has its slot, loaded by the boot loader.
  std::vector<std::string> order;
  int32_t required = 0;
  // Three classes are looked up on the way but not kept in their slots.
  const std::set<std::string> notKept = {"javax/realtime/MemoryArea", "java/lang/LoadLibrary",
                                         "java/lang/LoadLibrary$NativeLibrary"};
#define KELVRA_WK_CLASS(id, name)                                        \
  required++;                                                            \
  order.push_back(name);                                                 \
  if (notKept.count(name) != 0) {                                        \
    EXPECT_EQ(v.vm->wkClass_##id, 0u) << name;                           \
  } else if (v.vm->wkClass_##id == 0) {                                  \
    ADD_FAILURE() << name << " has no class";                            \
  } else {                                                               \
    EXPECT_EQ(className(ctx, v.vm->wkClass_##id), name);                 \
  }
#define KELVRA_WK_OPTIONAL_CLASS(id, name) order.push_back(name);
#define KELVRA_WK_LAZY_CLASS(id, name) lazy.push_back({WK_##id, name});
  // A lazy class is not loaded by the bootstrap; it is built with its name when first asked for.
  std::vector<std::pair<int32_t, std::string>> lazy;
#include "kelvra_wellknown.def"
  EXPECT_GT(required, 70);
  ASSERT_FALSE(lazy.empty());
  for (const auto& [id, name] : lazy) {
    EXPECT_EQ(*kelvraInterpreter_wellKnownSlot(v.vm, id), 0u) << name;
    const ObjectRef built = kelvraInterpreter_wellKnownClass(ctx, id);
    ASSERT_NE(built, 0u) << name;
    EXPECT_EQ(className(ctx, built), name);
    EXPECT_EQ(*kelvraInterpreter_wellKnownSlot(v.vm, id), built) << name;
  }
  // The first loads follow the table: each class's first load line comes in the table's order
  // (classes loaded on the way, superclasses and interfaces, come between them).
  std::vector<std::string> lines = verboseLines();
  size_t at = 0, matched = 0;
  for (const std::string& name : order) {
    const std::string line = "[Loaded " + name + ".class from application executable]";
    size_t i = at;
    while (i < lines.size() && lines[i] != line) i++;
    if (i == lines.size()) continue;   // loaded earlier, on the way to another class
    at = i;
    matched++;
  }
  EXPECT_GT(matched, size_t(required) / 2) << "the first loads follow the table's order";
  EXPECT_EQ(lines.at(0), "[Loaded java/lang/Object.class from application executable]");
}

TEST_F(ClassesIntegration, ClassesLoadAndLinkFromTheImageADirectoryAndAJar) {
  bootstrap();
  for (const char* name : {"java/util/ArrayList", "integ/FromDir", "integ/FromJar"}) {
    SCOPED_TRACE(name);
    ObjectRef cls = load(name);
    ASSERT_NE(cls, 0u);
    EXPECT_EQ(className(ctx, cls), name);
    const int32_t state = kelvraClasses_classState(kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS));
    EXPECT_TRUE(state == KELVRA_CLASS_STATE_LOADED || state == KELVRA_CLASS_STATE_INITIALIZED) << "linked: " << state;
    EXPECT_EQ(kelvraGC_getObjectWord(cls, CLASS_LOADER), 0u);
    EXPECT_EQ(kelvraClasses_findInLoader(ctx, 0, kelvraUTF8_encode(ctx, 0, name), -1), cls);
  }
  // The jar's class extends the directory's, which extends the library's ArrayList.
  ObjectRef fromJar = load("integ/FromJar"), super = 0;
  ASSERT_EQ(kelvraClasses_getSuperclass(ctx, fromJar, &super), VM_OK);
  EXPECT_EQ(super, load("integ/FromDir"));
  EXPECT_NE(kelvraClasses_compatibleClass(ctx, fromJar, load("java/util/List")), 0);
  // The verbose lines name where each class came from.
  const std::vector<std::string> lines = verboseLines();
  for (const std::string& line : std::vector<std::string>{"[Loaded java/util/ArrayList.class from application executable]",
                                  "[Loaded integ/FromDir.class from " + dir + "/classes/]",
                                  "[Loaded integ/FromJar.class from " + dir + "/lib.jar]"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }
}

TEST_F(ClassesIntegration, AResolutionErrorGivesItsExceptionClassAndMessage) {
  bootstrap();
  ObjectRef broken = load("integ/Broken");
  ASSERT_NE(broken, 0u);
  const ObjectRef pool = kelvraGC_getObjectWord(broken, CLASS_CPOOL_DATA);
  // Entries: 1 Utf8, 2 Class (this), 3 Utf8, 4 Class (super), 5 Utf8, 6 Class integ/Missing.
  ObjectRef cls = 1;
  VmErrorCode code = kelvraCPool_resolveClass(ctx, pool, 6, &cls);
  EXPECT_EQ(code, 19) << "class not found";
  // The load error of an entry becomes the NoClassDefFoundError of the class it names.
  kelvraClasses_translateLoadError(ctx, pool, 6, &code);
  EXPECT_EQ(code, 24);
  const ObjectRef errorClass = kelvraExceptions_errorClass(ctx, code);
  ASSERT_NE(errorClass, 0u);
  EXPECT_EQ(className(ctx, errorClass), "java/lang/NoClassDefFoundError");
  EXPECT_EQ(charsText(kelvraExceptions_errorMessage(ctx)), "integ/Missing");
  kelvraExceptions_clearError(ctx);
  // The entry stays unresolved: a second try fails the same way.
  EXPECT_EQ(kelvraCPool_resolveClass(ctx, pool, 6, &cls), 19);
  kelvraExceptions_clearError(ctx);
}

}  // namespace
