// Class loading through the boot loader from the class image and through Java class loaders: class
// sets, the class lookup table, array names, class-loading locks, states and recorded errors, and
// the lookup of members and descriptors by name.
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "test_classes_load_fixture.h"

using namespace std::literals;

namespace {

using loadtest::stateOf;
using loadtest::word;

class LoadTest : public ::testing::Test {
 protected:
  loadtest::LoadVm v;
  ThreadContext* ctx = nullptr;
  void SetUp() override {
    v.start();
    ctx = v.ctx;
    v.wellKnown();
  }
  void TearDown() override { EXPECT_EQ(ctx->stackTop, v.stackBase) << "local roots left registered"; }

  std::string nameOf(ObjectRef cls) { return loadtest::classNameOf(ctx, cls); }
  ObjectRef findIn(ObjectRef loader, const std::string& name) {
    return kelvraClasses_findInLoader(ctx, loader, v.name(name), -1);
  }
  VmErrorCode load(ObjectRef loader, const std::string& name, ObjectRef* out) {
    return kelvraClasses_loadClass(ctx, loader, v.name(name), -1, -1, out);
  }
  // A Java class loader object: word 4 parallelLockMap, word 5 its class set.
  ObjectRef newLoader(ObjectRef lockMap = 0) {
    VmRecord* vm = v.vm;
    if (vm->wkField_ClassLoader_parallelLockMap == 0) {
      vm->wkField_ClassLoader_parallelLockMap = kelvraGC_allocRootObject(ctx, FIELD_BITMAP, FIELD_WORDS);
      loadtest::setWord(vm->wkField_ClassLoader_parallelLockMap, FIELD_OFFSET_OR_VALUE, 16);
      vm->wkField_ClassLoader_loadedClasses_psArray = kelvraGC_allocRootObject(ctx, FIELD_BITMAP, FIELD_WORDS);
      loadtest::setWord(vm->wkField_ClassLoader_loadedClasses_psArray, FIELD_OFFSET_OR_VALUE, 20);
      vm->wkMethod_ClassLoader_loadClassInternal = loadtest::kLoadClassInternal;
      vm->wkMethod_ClassLoader_getClassLoadingLock = loadtest::kGetClassLoadingLock;
    }
    ObjectRef loader = kelvraGC_allocRootObject(ctx, (1u << 4) | (1u << 5), 8);
    kelvraMonitor_initObjectMonitor(ctx, loader);
    kelvraGC_setObjectRefWord(ctx, loader, 4, lockMap);
    kelvraGC_setObjectRefWord(ctx, loader, 5,
                              kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames,
                                                          kelvraClasses_compareNameToClass));
    return loader;
  }
};

// Image classes by name: read once, kept in the boot loader's set and the lookup table, in
// state 2 after loading and 4 or 6 after linking (6 when nothing needs initialising).
TEST_F(LoadTest, ImageClassesByNameIntoTheBootSetWithTheirStates) {
  struct Case {
    const char* name;
    int32_t linkedState;
  };
  const Case cases[] = {
      {"cl/I", KELVRA_CLASS_STATE_INITIALIZED},   {"cl/B", KELVRA_CLASS_STATE_INITIALIZED},
      {"cl/K", KELVRA_CLASS_STATE_INITIALIZED},   {"java/lang/Throwable", KELVRA_CLASS_STATE_INITIALIZED},
      {"cl/other/Far", KELVRA_CLASS_STATE_INITIALIZED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t k = v.classNumber(c.name);
    ASSERT_GE(k, 0);
    // The first load comes by class number (as from a class entry of a pool) with the name.
    ObjectRef cls = 0;
    ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, v.name(c.name), -1, k, &cls), 0) << loadtest::errorText(ctx);
    ASSERT_NE(cls, 0u);
    EXPECT_EQ(nameOf(cls), c.name);
    EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
    EXPECT_EQ(word(cls, CLASS_LOADER), 0u);
    EXPECT_EQ(findIn(0, c.name), cls);
    EXPECT_EQ(kelvraClasses_lookupByClassNumber(ctx, 0, k), cls) << "the lookup table's slot is set";
    // Asked again by name or by number: the same record, nothing read again.
    ObjectRef again = 0;
    ASSERT_EQ(load(0, c.name, &again), 0);
    EXPECT_EQ(again, cls);
    ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, 0, -1, k, &again), 0);
    EXPECT_EQ(again, cls);
    EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
    ASSERT_EQ(kelvraClasses_linkClass(ctx, cls), 0) << loadtest::errorText(ctx);
    EXPECT_EQ(stateOf(cls), c.linkedState);
  }
  // Loading cl/K loaded its superclass and its interfaces on the way.
  EXPECT_NE(findIn(0, "cl/J"), 0u);
  // Every boot class of the image was recorded for its package.
  const std::vector<std::string> packages = loadtest::bootPackageClasses(ctx);
  EXPECT_NE(std::find(packages.begin(), packages.end(), "cl/other/Far"), packages.end());
  // The lookup table answers only for the loader that defined the class.
  ObjectRef loader = newLoader();
  EXPECT_EQ(kelvraClasses_lookupByClassNumber(ctx, loader, v.classNumber("cl/B")), 0u);
  EXPECT_EQ(kelvraClasses_lookupByClassNumber(ctx, 0, -1), 0u);
}

TEST_F(LoadTest, ClassNumberWithoutNameTakesTheNameFromTheImage) {
  const int32_t k = v.classNumber("cl/Plain");
  ObjectRef cls = 0;
  ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, 0, -1, k, &cls), 0);
  EXPECT_EQ(nameOf(cls), "cl/Plain");
  EXPECT_EQ(findIn(0, "cl/Plain"), cls);
}

TEST_F(LoadTest, MissingBootClassIsClassNotFoundWithTheReason) {
  ObjectRef cls = 1;
  errno = 0;
  EXPECT_EQ(load(0, "cl/Nope", &cls), 19);
  EXPECT_EQ(cls, 0u);
  EXPECT_EQ(loadtest::errorText(ctx).rfind("'cl/Nope' (", 0), 0u) << loadtest::errorText(ctx);
  EXPECT_EQ(findIn(0, "cl/Nope"), 0u);
  // Through a class entry the same failure becomes NoClassDefFoundError with the name.
  ObjectRef b = v.boot("cl/B");
  VmErrorCode code = 19;
  kelvraClasses_translateLoadError(ctx, word(b, CLASS_CPOOL_DATA), int32_t(word(b, CLASS_SUPER)), &code);
  EXPECT_EQ(code, 24);
  EXPECT_EQ(loadtest::errorText(ctx), "java/lang/Object");
}

// Array names: the element is loaded through the loader and the array made once per dimension.
TEST_F(LoadTest, ArrayNames) {
  struct Case {
    std::string name;
    const char* element;   // innermost element's name, nullptr: error 19 with the name
  };
  const Case cases[] = {
      {"[[I", "int"},          {"[Z", "boolean"},       {"[Lcl/B;", "cl/B"},       {"[[[Ljava/lang/Object;", "java/lang/Object"},
      {"[L;", nullptr},        {"[L[I;", nullptr},      {"[Q", nullptr},           {"[[", nullptr},
      {"[IX", nullptr},        {"[V", nullptr},         {"[Lcl/Nope;", nullptr},   {std::string(255, '[') + "J", "long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kelvraExceptions_clearError(ctx);
    ObjectRef cls = 0;
    const VmErrorCode rc = load(0, c.name, &cls);
    if (c.element == nullptr) {
      EXPECT_EQ(rc, 19);
      EXPECT_EQ(cls, 0u);
      if (c.name != "[Lcl/Nope;") {
        EXPECT_EQ(loadtest::errorText(ctx), c.name);
      }
      continue;
    }
    ASSERT_EQ(rc, 0) << loadtest::errorText(ctx);
    EXPECT_EQ(nameOf(cls), c.name);
    EXPECT_NE(word(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY, 0u);
    EXPECT_EQ(findIn(0, c.name), cls);
    ObjectRef e = cls;
    size_t d = 0;
    while (word(e, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) {
      EXPECT_EQ(word(ObjectRef(word(e, CLASS_ELEMENT_OR_HOST)), CLASS_ARRAY_OF_CLASS), e);
      e = ObjectRef(word(e, CLASS_ELEMENT_OR_HOST));
      d++;
    }
    EXPECT_EQ(nameOf(e), c.element);
    EXPECT_EQ(d, c.name.find_first_not_of('['));
  }
  kelvraExceptions_clearError(ctx);
  ObjectRef cls = 0;
  EXPECT_EQ(load(0, std::string(256, '[') + "I", &cls), 19);
  EXPECT_EQ(loadtest::errorText(ctx), "max array dimension is 255");
  // A one-byte "[" is looked for like any other name.
  EXPECT_EQ(load(0, "[", &cls), 19);
  EXPECT_EQ(loadtest::errorText(ctx).rfind("'[' (", 0), 0u) << loadtest::errorText(ctx);
}

// A minimal class file: public class `name` extends `super`, no members.
std::vector<uint8_t> classFile(const std::string& name, const std::string& super) {
  std::vector<uint8_t> b;
  auto u1 = [&](uint32_t v) { b.push_back(uint8_t(v)); };
  auto u2 = [&](uint32_t v) { u1(v >> 8); u1(v); };
  auto utf8 = [&](const std::string& t) {
    u1(1);
    u2(uint32_t(t.size()));
    for (char c : t) u1(uint8_t(c));
  };
  u2(0xCAFE), u2(0xBABE), u2(0), u2(52), u2(5);
  utf8(name), u1(7), u2(1), utf8(super), u1(7), u2(3);
  u2(0x21), u2(2), u2(4), u2(0), u2(0), u2(0), u2(0);
  return b;
}
// The class files the lookup hook serves for classes not in the image.
std::map<std::string, std::vector<uint8_t>> hookFiles;
int32_t serveHookFile(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex, ObjectRef* reader) {
  auto it = hookFiles.find(loadtest::nameText(ctx, nameHolder, nameIndex));
  if (it == hookFiles.end()) return VM_OK;
  const ObjectRef bytes = kelvraGC_allocArray8(ctx, int32_t(it->second.size()));
  if (bytes == 0) return VM_ERR_OUT_OF_MEMORY;
  for (size_t i = 0; i < it->second.size(); i++) kelvraGC_SetArray8(bytes, int32_t(i), it->second[i]);
  kelvraGC_saveLocal(ctx, bytes);
  *reader = kelvraRider_createForByteArray(ctx, bytes, 0, kelvraGC_arrayLength(bytes));
  kelvraGC_releaseLocal(ctx);
  return *reader == 0 ? VM_ERR_OUT_OF_MEMORY : VM_OK;
}

// A hierarchy that leads back to itself: the reader reports the circularity, the loads on the
// way fail with it, on the same thread without a deadlock, and no class is kept anywhere, so a
// later load reads the data again.
TEST_F(LoadTest, ClassCircularity) {
  hookFiles = {{"cl/CircA", classFile("cl/CircA", "cl/CircB")}, {"cl/CircB", classFile("cl/CircB", "cl/CircA")}};
  v.vm->config.classLookupHook = serveHookFile;
  ObjectRef cls = 1;
  EXPECT_EQ(load(0, "cl/CircA", &cls), 28);
  EXPECT_EQ(cls, 0u);
  EXPECT_EQ(loadtest::errorText(ctx), "cl.CircA");
  EXPECT_EQ(findIn(0, "cl/CircA"), 0u);
  EXPECT_EQ(findIn(0, "cl/CircB"), 0u);
  EXPECT_EQ(kelvraMonitor_isOwner(ctx, v.vm->classDefinitionMonitor), 0);
  // The data mended, the classes are read again and load.
  hookFiles["cl/CircB"] = classFile("cl/CircB", "java/lang/Object");
  ASSERT_EQ(load(0, "cl/CircA", &cls), 0) << loadtest::errorText(ctx);
  EXPECT_EQ(findIn(0, "cl/CircA"), cls);
  EXPECT_NE(findIn(0, "cl/CircB"), 0u);
  v.vm->config.classLookupHook = nullptr;
  hookFiles.clear();
}

TEST_F(LoadTest, RegisteringAnotherClassOfTheSameNameIsRedefinition) {
  ObjectRef first = v.boot("cl/Plain", false);
  ObjectRef reader = kelvraRider_createForRomClass(ctx, v.classNumber("cl/Plain"));
  ObjectRef second = 0;
  ASSERT_EQ(kelvraClasses_createClass(ctx, reader, 0, &second), 0);
  EXPECT_EQ(kelvraClasses_registerClass(ctx, second, 0), 26);
  EXPECT_EQ(loadtest::errorText(ctx), "class 'cl.Plain' redefined.");
  EXPECT_EQ(findIn(0, "cl/Plain"), first);
  EXPECT_EQ(kelvraClasses_registerClass(ctx, first, 0), 0) << "a registered record again changes nothing";
  // A definition from data whose class has another name than asked for: error 27 as soon as the
  // name is read; the class is known under neither name.
  reader = kelvraRider_createForRomClass(ctx, v.classNumber("cl/Solo"));
  ObjectRef defined = 0;
  EXPECT_EQ(kelvraClasses_defineClassFromReader(ctx, 0, v.name("cl/Alone"), -1, reader, &defined, 0), 27);
  EXPECT_EQ(loadtest::errorText(ctx), "cl/Alone (wrong name: cl/Solo)");
  EXPECT_EQ(defined, 0u);
  EXPECT_EQ(findIn(0, "cl/Solo"), 0u);
  EXPECT_EQ(findIn(0, "cl/Alone"), 0u);
}

// The boot loader's lookup answers by the name itself: a cached class of another name is passed
// over, a filter bit that is set for a name no class has leads to a search that finds nothing, and a
// class registered under such a bit is entered and found.
TEST_F(LoadTest, BootLookupCacheAndFilterNeverAnswerForAnotherName) {
  const ObjectRef plain = v.boot("cl/Plain", false);
  ASSERT_NE(plain, 0u);
  for (ObjectRef& slot : v.vm->bootClassCache) slot = plain;
  for (uint64_t& bits : v.vm->bootClassFilter) bits = ~uint64_t(0);
  EXPECT_EQ(findIn(0, "cl/Plain"), plain);
  EXPECT_EQ(findIn(0, "cl/Solo"), 0u);
  ObjectRef solo = 0;
  ASSERT_EQ(load(0, "cl/Solo", &solo), VM_OK);
  ASSERT_NE(solo, 0u);
  EXPECT_NE(solo, plain);
  EXPECT_EQ(findIn(0, "cl/Solo"), solo);
  EXPECT_EQ(findIn(0, "cl/Plain"), plain);
  ObjectRef again = 0;
  EXPECT_EQ(load(0, "cl/Solo", &again), VM_OK);
  EXPECT_EQ(again, solo);
}

TEST_F(LoadTest, JavaLoaderIsAskedOnceAndKnowsTheClassAfterwards) {
  ObjectRef loader = newLoader();
  const ObjectRef thrown = kelvraGC_allocRootObject(ctx, 0, 4);   // the exception loadClass throws
  std::vector<std::string> asked;
  loadtest::loadClassInternal = [&](ObjectRef l, const std::string& name) -> ObjectRef {
    EXPECT_EQ(l, loader);
    asked.push_back(name);
    if (name == "cl.Missing") return 0;
    if (name == "cl.Throwing") {
      kelvraExceptions_setPending(ctx, thrown);
      return 0;
    }
    ObjectRef cls = 0;
    std::string internal = name;
    for (char& ch : internal) ch = ch == '.' ? '/' : ch;
    EXPECT_EQ(kelvraClasses_loadClass(ctx, 0, v.name(internal), -1, -1, &cls), 0);
    return cls;
  };
  ObjectRef cls = 0;
  ASSERT_EQ(load(loader, "cl/K", &cls), 0) << loadtest::errorText(ctx);
  EXPECT_EQ(word(cls, CLASS_LOADER), 0u) << "defined by the boot loader";
  EXPECT_EQ(findIn(loader, "cl/K"), cls) << "known to the asking loader";
  ObjectRef again = 0;
  ASSERT_EQ(load(loader, "cl/K", &again), 0);
  EXPECT_EQ(again, cls);
  EXPECT_EQ(asked, (std::vector<std::string>{"cl.K"}));
  // Seen from outside the VM with a dotted name (a char array).
  ObjectRef dotted = kelvraGC_allocArray16(ctx, 4);
  for (int32_t i = 0; i < 4; i++) kelvraGC_SetArray16(dotted, i, uint32_t("cl.K"[i]));
  ctx->state = THREAD_OUTSIDE_VM;
  EXPECT_EQ(kelvraClasses_findLoadedClass(ctx, loader, dotted), cls);
  EXPECT_EQ(ctx->state, THREAD_OUTSIDE_VM);
  ctx->state = THREAD_IN_VM;
  // Arrays of a class the loader knows: made in the element's loader and known to both.
  ObjectRef array = 0;
  ASSERT_EQ(load(loader, "[[Lcl/K;", &array), 0);
  EXPECT_EQ(findIn(loader, "[[Lcl/K;"), array);
  EXPECT_EQ(findIn(0, "[[Lcl/K;"), array);
  EXPECT_EQ(word(array, CLASS_LOADER), 0u);
  // null: class not found with the name; a throwing loader: the exception stays pending.
  EXPECT_EQ(load(loader, "cl/Missing", &cls), 19);
  EXPECT_EQ(loadtest::errorText(ctx), "cl/Missing");
  EXPECT_EQ(load(loader, "cl/Throwing", &cls), 17);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), thrown);
  kelvraExceptions_clearError(ctx);
  // The loader's monitor (its class-loading lock) is left on every path.
  EXPECT_EQ(kelvraMonitor_isOwner(ctx, loader), 0);
  loadtest::loadClassInternal = nullptr;
}

TEST_F(LoadTest, AllClassesOfALoader) {
  ObjectRef classArray = 0;
  ASSERT_EQ(load(0, "[Ljava/lang/Class;", &classArray), 0);
  ObjectRef loader = newLoader();
  loadtest::loadClassInternal = [&](ObjectRef, const std::string& name) -> ObjectRef {
    return v.boot(name == "cl.B" ? "cl/B" : "cl/J");
  };
  ObjectRef b, j;
  ASSERT_EQ(load(loader, "cl/B", &b), 0);
  ASSERT_EQ(load(loader, "cl/J", &j), 0);
  ObjectRef all = 0;
  ASSERT_EQ(kelvraClasses_getLoadedClasses(ctx, loader, &all), 0);
  ASSERT_EQ(kelvraGC_arrayLength(all), 2);
  EXPECT_EQ(word(all, OBJ_CLASS_WORD), classArray);
  EXPECT_EQ(kelvraGC_GetRefArray(all, 0), b) << "in name order";
  EXPECT_EQ(kelvraGC_GetRefArray(all, 1), j);
  EXPECT_EQ(kelvraMonitor_isOwner(ctx, kelvraClasses_loaderClassSet(ctx, loader)), 0);
  loadtest::loadClassInternal = nullptr;
}

TEST_F(LoadTest, ParallelCapableLoaderLocksPerNameOnlyWhenAsked) {
  ObjectRef lockMap = kelvraGC_allocRootObject(ctx, 0, 4);
  ObjectRef loader = newLoader(lockMap);
  ObjectRef nameLock = kelvraMonitor_allocMonitorObject(ctx);
  std::vector<std::string> lockNames;
  loadtest::getClassLoadingLock = [&](ObjectRef, const std::string& name) {
    lockNames.push_back(name);
    return nameLock;
  };
  loadtest::loadClassInternal = [&](ObjectRef l, const std::string&) -> ObjectRef {
    EXPECT_EQ(kelvraMonitor_isOwner(ctx, l), 0) << "the loader itself is not locked";
    EXPECT_EQ(kelvraMonitor_isOwner(ctx, nameLock), 0);
    return v.boot("cl/Plain");
  };
  ObjectRef cls = 0;
  ASSERT_EQ(load(loader, "cl/Plain", &cls), 0);
  EXPECT_TRUE(lockNames.empty());
  ObjectRef lock = 0;
  ASSERT_EQ(kelvraClasses_lockClassForLoading(ctx, cls, &lock), 0);
  EXPECT_EQ(lock, v.vm->classDefinitionMonitor) << "the boot loader's classes take the class-definition monitor";
  EXPECT_EQ(kelvraClasses_unlockIfLocked(ctx, lock, 0), 0);
  ASSERT_EQ(kelvraClasses_lockForLoading(ctx, loader, 1, v.name("cl/Plain"), -1, &lock), 0);
  EXPECT_EQ(lock, nameLock);
  EXPECT_EQ(lockNames, (std::vector<std::string>{"cl.Plain"}));
  // Held already by this thread: not entered twice.
  ObjectRef inner = 1;
  ASSERT_EQ(kelvraClasses_lockForLoading(ctx, loader, 1, v.name("cl/Plain"), -1, &inner), 0);
  EXPECT_EQ(inner, 0u);
  EXPECT_EQ(kelvraClasses_unlockIfLocked(ctx, lock, 5), 5);
  EXPECT_EQ(kelvraMonitor_isOwner(ctx, nameLock), 0);
  // Releasing a lock the thread does not hold: error 63.
  EXPECT_EQ(kelvraClasses_unlockObject(ctx, nameLock, 0), 63);
  EXPECT_EQ(loadtest::errorText(ctx), "Illegal Monitor State");
  loadtest::loadClassInternal = nullptr;
  loadtest::getClassLoadingLock = nullptr;
}

TEST_F(LoadTest, BootLoaderLockIsTheClassDefinitionMonitor) {
  ObjectRef lock = 0;
  ASSERT_EQ(kelvraClasses_lockForLoading(ctx, 0, 0, v.name("x"), -1, &lock), 0);
  EXPECT_EQ(lock, v.vm->classDefinitionMonitor);
  EXPECT_EQ(kelvraClasses_unlockIfLocked(ctx, lock, 0), 0);
  EXPECT_EQ(kelvraMonitor_isOwner(ctx, lock), 0);
  // Before start-up made the monitor no lock is taken.
  v.vm->classDefinitionMonitor = 0;
  ASSERT_EQ(kelvraClasses_lockForLoading(ctx, 0, 1, v.name("x"), -1, &lock), 0);
  EXPECT_EQ(lock, 0u);
  kelvraClasses_enterClassLock(ctx);
  kelvraClasses_exitClassLock(ctx);
}

// The state word: access bits, state and error code, and the error kept for later uses.
TEST_F(LoadTest, StatesAndRecordedErrors) {
  ObjectRef cls = v.boot("cl/Plain", false);
  const uint32_t access = word(cls, CLASS_STATE_AND_ACCESS) & CLASS_ACCESS_MASK;
  kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_LOADED);
  EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_LOADED);
  kelvraClasses_setAccessFlags(ctx, cls, access | ACC_HAS_FINALIZER | 0xFFF00000u);
  EXPECT_EQ(word(cls, CLASS_STATE_AND_ACCESS), access | ACC_HAS_FINALIZER | (4u << CLASS_STATE_SHIFT));
  EXPECT_EQ(kelvraClasses_checkClassError(ctx, cls), 0);
  // An error with a message: state 7 with the code, kept and raised again on every check.
  ObjectRef message = kelvraMisc_createJavaString(ctx, "broken");
  kelvraClasses_setClassError(ctx, cls, 22, message, 0);
  EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_ERROR);
  EXPECT_EQ(word(cls, CLASS_STATE_AND_ACCESS) >> CLASS_ERROR_SHIFT, 22u);
  kelvraClasses_setClassState(ctx, cls, KELVRA_CLASS_STATE_INITIALIZED);
  EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_ERROR) << "state 7 is final";
  kelvraExceptions_clearError(ctx);
  EXPECT_EQ(kelvraClasses_checkClassError(ctx, cls), 22);
  EXPECT_EQ(loadtest::errorText(ctx), "broken");
  // Setting the access flags clears the code; a class in state 7 without code raises nothing.
  kelvraClasses_setAccessFlags(ctx, cls, access);
  EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_ERROR);
  EXPECT_EQ(kelvraClasses_checkClassError(ctx, cls), 0);
  // Code 17 keeps the exception and makes it pending again.
  ObjectRef other = v.boot("cl/Solo", false);
  const ObjectRef exception = kelvraGC_allocRootObject(ctx, 0, 4);
  kelvraExceptions_setPending(ctx, exception);
  kelvraClasses_finishClassState(ctx, other, 17, KELVRA_CLASS_STATE_LOADED);
  EXPECT_EQ(loadtest::stateOf(other), KELVRA_CLASS_STATE_ERROR);
  EXPECT_EQ(word(other, CLASS_DETAIL_ERROR), exception);
  kelvraExceptions_clearError(ctx);
  EXPECT_EQ(kelvraClasses_checkClassError(ctx, other), 17);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), exception);
  kelvraExceptions_clearError(ctx);
  // A class whose superclass is in state 7 gets its error through getSuperclass.
  ObjectRef k = v.boot("cl/K", false);
  ObjectRef b = findIn(0, "cl/B");
  kelvraClasses_setClassError(ctx, b, 25, kelvraMisc_createJavaString(ctx, "super failed"), 0);
  ObjectRef super = 1;
  EXPECT_EQ(kelvraClasses_getSuperclass(ctx, k, &super), 25);
  EXPECT_EQ(super, 0u);
  EXPECT_EQ(kelvraClasses_superclassOf(ctx, k), 0u);
  EXPECT_EQ(ctx->errorCode, 0) << "superclassOf clears the error";
  EXPECT_EQ(kelvraClasses_superclassOf(ctx, v.vm->wkClass_java_lang_Object), 0u);
}

TEST_F(LoadTest, VerboseLoadingNamesTheProgram) {
  v.vm->verboseFlags = 1;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  v.vm->vmOutputStream = fds[1];
  char program[] = "/opt/app/run";
  char* argv[] = {program, nullptr};
  v.vm->vmArgv = argv;
  v.boot("cl/Plain", false);
  v.vm->vmArgv = nullptr;
  v.boot("cl/Solo", false);
  close(fds[1]);
  char buffer[256] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  ASSERT_GT(n, 0);
  EXPECT_STREQ(buffer, "[Loaded cl/Plain.class from /opt/app/run]\n"
                       "[Loaded cl/Solo.class from application executable]\n");
  v.vm->verboseFlags = 0;
  v.vm->vmOutputStream = 1;
}

// An image class defined for a Java loader (the class-image URL class loader's native): the
// loader defines it, with the protection domain; verbose loading names the source location unless
// it is the built-in one.
TEST_F(LoadTest, ImageClassDefinedForALoader) {
  ObjectRef loader = newLoader();
  v.vm->wkMethod_ClassLoader_defineClassSourceLocation = loadtest::kDefineClassSourceLocation;
  ObjectRef domain = kelvraGC_allocRootObject(ctx, 0, 4);
  auto javaString = [&](const std::string& text) {
    ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(text.size()));
    for (size_t i = 0; i < text.size(); i++) kelvraGC_SetArray16(a, int32_t(i), uint8_t(text[i]));
    return a;
  };
  std::string location = "kelvrabuiltin:/";
  loadtest::sourceLocation = [&](ObjectRef l, ObjectRef pd) {
    EXPECT_EQ(l, loader);
    EXPECT_EQ(pd, domain);
    return location;
  };
  // Superclasses and interfaces the loader is asked for come from the boot loader.
  loadtest::loadClassInternal = [&](ObjectRef, const std::string& name) -> ObjectRef {
    std::string internal = name;
    for (char& ch : internal) ch = ch == '.' ? '/' : ch;
    return v.boot(internal, false);
  };
  v.vm->verboseFlags = 1;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  v.vm->vmOutputStream = fds[1];
  ObjectRef solo = kelvraClasses_loadClassFromRom(ctx, loader, javaString("cl.Solo"), domain);
  ASSERT_NE(solo, 0u);
  EXPECT_EQ(word(solo, CLASS_LOADER), loader);
  EXPECT_EQ(word(solo, CLASS_PROTECTION_DOMAIN), domain);
  EXPECT_EQ(findIn(loader, "cl/Solo"), solo);
  EXPECT_EQ(findIn(0, "cl/Solo"), 0u) << "the boot loader did not define it";
  location = "file:/opt/app/classes/";
  ObjectRef plain = kelvraClasses_loadClassFromRom(ctx, loader, javaString("cl.Plain"), domain);
  ASSERT_NE(plain, 0u);
  // Names the image lacks and a null name give no class and no error.
  EXPECT_EQ(kelvraClasses_loadClassFromRom(ctx, loader, javaString("cl.Nope"), domain), 0u);
  EXPECT_EQ(kelvraClasses_loadClassFromRom(ctx, loader, 0, domain), 0u);
  EXPECT_EQ(ctx->errorCode, 0);
  close(fds[1]);
  char buffer[256] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  ASSERT_GT(n, 0);
  // One line: the definition with the built-in source location printed nothing.
  EXPECT_STREQ(buffer, "[Loaded cl/Plain.class from file:/opt/app/classes/]\n");
  v.vm->verboseFlags = 0;
  v.vm->vmOutputStream = 1;
  loadtest::sourceLocation = nullptr;
  loadtest::loadClassInternal = nullptr;
}

// ---- members and descriptors ----------------------------------------------------------------------

TEST_F(LoadTest, MembersByName) {
  ObjectRef b = v.boot("cl/B");
  ObjectRef m = 0;
  ASSERT_EQ(kelvraClasses_findMethodByCName(ctx, b, "guarded", "()V", &m), 0);
  EXPECT_EQ(word(m, METHOD_DECLARING_CLASS), b);
  // Declared methods only: a method of the superclass is not found.
  ObjectRef k = v.boot("cl/K");
  EXPECT_EQ(kelvraClasses_findMethodByCName(ctx, k, "a", "()V", &m), 38);
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(loadtest::errorText(ctx), "cl.K.a()V");
  ObjectRef throwable = v.boot("java/lang/Throwable");
  EXPECT_EQ(kelvraClasses_findFieldByCName(ctx, throwable, "nothing", "I", &m), 37);
  EXPECT_EQ(loadtest::errorText(ctx), "java.lang.Throwable.nothing I");
  // Method tables are searched from slot 0 up.
  ObjectRef mt = ObjectRef(word(k, CLASS_MT));
  const int32_t slot = kelvraClasses_findMemberInArray(ctx, mt, v.name("c"), -1, v.name("()V"), -1);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(word(kelvraGC_GetRefArray(mt, slot), METHOD_DECLARING_CLASS), k);
  EXPECT_EQ(kelvraClasses_findMemberInArray(ctx, mt, v.name("c"), -1, v.name("()I"), -1), -1);
  // Member order: names, then descriptors.
  ObjectRef a = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(b, CLASS_METHODS)), "a", "()V");
  ObjectRef bm = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(b, CLASS_METHODS)), "b", "()V");
  EXPECT_LT(kelvraClasses_compareMembers(ctx, a, bm), 0);
  EXPECT_GT(kelvraClasses_compareMembers(ctx, bm, a), 0);
  EXPECT_EQ(kelvraClasses_compareMembers(ctx, a, a), 0);
  EXPECT_EQ(kelvraClasses_isOverloadedNative(ctx, a), 0);
}

TEST_F(LoadTest, SignaturePolymorphicMethodsMatchAnyMethodDescriptor) {
  ObjectRef mh = v.boot("java/lang/invoke/MethodHandle");
  ObjectRef methods = ObjectRef(word(mh, CLASS_METHODS));
  ObjectRef exact = kelvraClasses_findMemberByCName(ctx, methods, "invokeExact", "([Ljava/lang/Object;)Ljava/lang/Object;");
  ASSERT_NE(exact, 0u);
  struct Case {
    const char* name;
    const char* descriptor;
    bool matches;
  };
  const Case cases[] = {
      {"invokeExact", "(I)V", true},       {"invokeExact", "()Ljava/lang/String;", true},
      {"invokeExact", "I", false},         {"invokeExact", "", false},
      {"invoke", "(I)V", false},           {"invokeExact", "([Ljava/lang/Object;)Ljava/lang/Object;", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraClasses_memberMatches(ctx, exact, v.name(c.name), -1, v.name(c.descriptor), -1), c.matches ? 1 : 0)
        << c.name << c.descriptor;
  }
  EXPECT_EQ(kelvraClasses_findMemberInList(ctx, methods, v.name("invokeExact"), -1, v.name("(J)I"), -1), exact);
  // An ordinary method (argument words not -1) never matches another descriptor.
  ObjectRef b = v.boot("cl/B");
  ObjectRef a = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(b, CLASS_METHODS)), "a", "()V");
  EXPECT_EQ(kelvraClasses_memberMatches(ctx, a, v.name("a"), -1, v.name("(I)V"), -1), 0);
  EXPECT_EQ(kelvraClasses_returnTypeCode(ctx, exact), TYPE_ID_REFERENCE);
  EXPECT_EQ(kelvraClasses_returnTypeCode(ctx, a), TYPE_ID_VOID);
}

TEST_F(LoadTest, Descriptors) {
  ObjectRef d = v.name("[[Ljava/lang/String;I");
  EXPECT_EQ(kelvraClasses_skipDescriptorType(ctx, d, -1, 0), 20);
  EXPECT_EQ(kelvraClasses_skipDescriptorType(ctx, d, -1, 20), 21);
  const std::pair<char, int32_t> codes[] = {{'B', 8}, {'C', 5}, {'D', 7}, {'F', 6}, {'I', 10}, {'J', 11},
                                            {'L', 2}, {'[', 2}, {'S', 9}, {'V', 1}, {'Z', 4}};
  for (auto [c, code] : codes) {
    EXPECT_EQ(kelvraClasses_typeCodeOf(ctx, c), code) << c;
    EXPECT_EQ(kelvraClasses_typeCodeOf(ctx, c), kelvraClasses_typeCode(c)) << "agrees with the record's table";
  }
  const std::pair<int32_t, const char*> names[] = {{1, "void"}, {2, "<reference>"}, {4, "boolean"}, {5, "char"},
                                                   {6, "float"}, {7, "double"}, {8, "byte"}, {9, "short"},
                                                   {10, "int"}, {11, "long"}};
  for (auto [code, name] : names) EXPECT_STREQ(kelvraClasses_typeName(code), name);
  EXPECT_DEATH(kelvraClasses_typeName(3), "");
  EXPECT_DEATH(kelvraClasses_typeCodeOf(ctx, 'X'), "");
}

TEST_F(LoadTest, NameComparisons) {
  auto chars = [&](const std::u16string& s) {
    ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(s.size()));
    for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray16(a, int32_t(i), s[i]);
    return a;
  };
  // Length first, then characters as unsigned 16-bit values.
  EXPECT_LT(kelvraClasses_compareCharArrays(ctx, chars(u"z"), chars(u"ab")), 0);
  EXPECT_GT(kelvraClasses_compareCharArrays(ctx, chars(u"\xFFFF"), chars(u"a")), 0);
  EXPECT_EQ(kelvraClasses_compareCharArrays(ctx, chars(u"ab"), chars(u"ab")), 0);
  // Names decoded from modified UTF-8: a, é (2 bytes), € (3 bytes), NUL as C0 80.
  const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xC0\x80";
  ObjectRef n = v.name(utf8);
  EXPECT_EQ(kelvraClasses_compareNameToChars(ctx, int32_t(n), -1, chars(u"a\u00E9\u20AC\0"s)), 0);
  EXPECT_LT(kelvraClasses_compareNameToChars(ctx, int32_t(n), -1, chars(u"a\u00E9\u20AD\0"s)), 0);
  EXPECT_GT(kelvraClasses_compareNameToChars(ctx, int32_t(n), -1, chars(u"a\u00E9\u20AC")), 0);
  EXPECT_LT(kelvraClasses_compareNameToChars(ctx, int32_t(n), -1, chars(u"zzzzz")), 0);
  // Class names in byte order; a record equals itself.
  ObjectRef b = v.boot("cl/B"), k = v.boot("cl/K");
  EXPECT_LT(kelvraClasses_compareClassNames(ctx, b, k), 0);
  EXPECT_EQ(kelvraClasses_compareClassNames(ctx, b, b), 0);
  EXPECT_EQ(kelvraClasses_compareNameToClass(ctx, int32_t(v.name("cl/K")), -1, k), 0);
  EXPECT_LT(kelvraClasses_compareNameToClass(ctx, int32_t(v.name("cl/J")), -1, k), 0);
}

}  // namespace
