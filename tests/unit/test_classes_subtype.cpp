// Subtype, assignability, member access and package tests as tables over pairs of classes of the
// fixture image (classes, interfaces, arrays, primitive classes).
#include "test_classes_load_fixture.h"

namespace {

using loadtest::word;

// Gives each test a started VM and two sources of classes: cls goes through the loader and links,
// while record builds a bare record by hand for tests that need a chosen loader, host class or
// ancestor display.
class SubtypeTest : public ::testing::Test {
 protected:
  loadtest::LoadVm v;
  ThreadContext* ctx = nullptr;
  // The order matters: ctx is read from the VM after start, and the well-known class words are
  // filled in once a thread context exists to load with.
  void SetUp() override {
    v.start();
    ctx = v.ctx;
    v.wellKnown();
    v.vm->wkClass_sun_reflect_MagicAccessorImpl = v.boot("sun/reflect/MagicAccessorImpl");
  }
  // A test has to leave the value stack at the height it had after start, so a local root saved in
  // a test body or helper must be released again before the test ends.
  void TearDown() override { EXPECT_EQ(ctx->stackTop, v.stackBase) << "local roots left registered"; }

  // A class by name: primitive type names, array descriptors and class names, linked.
  ObjectRef cls(const std::string& name) {
    // Primitive classes have no class file to load, so these three names are answered from the
    // VM's table, indexed by type code. Any other primitive name would go on to the loader, so a
    // new table row that uses one needs an entry here.
    const std::pair<const char*, int32_t> primitives[] = {{"int", TYPE_ID_INT}, {"boolean", TYPE_ID_BOOLEAN},
                                                          {"long", TYPE_ID_LONG}};
    for (auto [n, code] : primitives) {
      if (name == n) return v.vm->primitiveClasses[code];
    }
    ObjectRef c = 0;
    // EXPECT is used because ASSERT cannot return from a function that yields a value. After a
    // failed load the test therefore goes on with whatever c holds, which is 0 unless the loader
    // wrote to it.
    EXPECT_EQ(kelvraClasses_loadAndLinkClass(ctx, 0, v.name(name), -1, -1, &c), 0) << name << loadtest::errorText(ctx);
    return c;
  }
  // A record of the given name and loader with no superclass (for packages and host classes).
  ObjectRef record(const std::string& name, ObjectRef loader = 0, ObjectRef host = 0) {
    // The record is allocated as a root, and the pool is stored into it before the name is made,
    // so that the pool can be reached from a root during any later allocation.
    ObjectRef r = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    ObjectRef pool = kelvraGC_allocArray32Mix(ctx, 4);
    kelvraGC_setObjectRefWord(ctx, r, CLASS_CPOOL_DATA, pool);
    kelvraGC_setArray32MixRef(ctx, pool, 1, v.name(name));
    // The name sits in pool slot 1 and this word holds the index 1, which is how the package tests
    // get from a record to its name.
    loadtest::setWord(r, CLASS_THIS_CLASS, 1);
    loadtest::setWord(r, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
    // One word carries both the access bits and the class state, so the state is shifted above the
    // access bits. Marking the record initialized means that no test has to link it.
    loadtest::setWord(r, CLASS_STATE_AND_ACCESS, 0x21 | (uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT));
    kelvraGC_setObjectRefWord(ctx, r, CLASS_LOADER, loader);
    kelvraGC_setObjectRefWord(ctx, r, CLASS_ELEMENT_OR_HOST, host);
    return r;
  }
};

// One table row: expected is 1 when s may stand where t is asked for and 0 otherwise. The relation
// has a direction, so several pairs appear both ways round.
struct Pair {
  const char* s;
  const char* t;
  int32_t expected;
};

// May an object of class s be used as a t (checkcast, instanceof, array stores).
TEST_F(SubtypeTest, CompatibleClass) {
  // Array rows follow the element type. An int[][] is an Object[] because its elements are int[]
  // objects, while an int[] is not, because its elements are plain ints. Arrays of references
  // follow their elements, so K[] is a B[] and an I[], but B[] is not a K[].
  const Pair pairs[] = {
      // classes
      {"cl/K", "cl/B", 1}, {"cl/B", "cl/K", 0}, {"cl/E", "cl/B", 1}, {"cl/E", "cl/K", 1}, {"cl/other/Far", "cl/B", 1},
      {"cl/other/Far", "cl/K", 0}, {"cl/Plain", "cl/Plain", 1}, {"cl/Plain", "java/lang/Object", 1}, {"cl/Plain", "cl/B", 0},
      {"cl/B", "cl/Plain", 0}, {"java/lang/Object", "cl/B", 0},
      // interfaces
      {"cl/K", "cl/I", 1}, {"cl/K", "cl/J", 1}, {"cl/B", "cl/J", 0}, {"cl/E", "cl/J", 1}, {"cl/C", "cl/Solo", 1},
      {"cl/K", "cl/Solo", 0}, {"cl/Plain", "cl/I", 0}, {"cl/Sub", "cl/I", 1}, {"cl/Sub", "cl/J", 1}, {"cl/I", "cl/Sub", 0},
      {"cl/Many", "cl/Sub", 1}, {"cl/Many", "cl/I", 1}, {"cl/I", "java/lang/Object", 1}, {"cl/I", "cl/I", 1},
      {"cl/Solo", "cl/I", 0}, {"cl/I", "cl/B", 0},
      // arrays
      {"[[I", "[Ljava/lang/Object;", 1}, {"[I", "[Ljava/lang/Object;", 0}, {"[I", "java/lang/Cloneable", 1},
      {"[I", "java/io/Serializable", 1}, {"[I", "java/lang/Object", 1}, {"[I", "[I", 1}, {"[I", "[J", 0},
      {"[J", "[I", 0}, {"[Lcl/K;", "[Lcl/B;", 1}, {"[Lcl/B;", "[Lcl/K;", 0}, {"[Lcl/K;", "[Lcl/I;", 1},
      {"[Lcl/I;", "[Ljava/lang/Object;", 1}, {"[[Lcl/K;", "[Ljava/lang/Object;", 1}, {"[[Lcl/K;", "[[Lcl/B;", 1},
      {"[[Lcl/K;", "[Lcl/B;", 0}, {"[Lcl/K;", "cl/B", 0}, {"cl/K", "[Lcl/K;", 0}, {"[Lcl/K;", "java/lang/Cloneable", 1},
      {"[Lcl/K;", "cl/I", 0}, {"java/lang/Object", "[I", 0},
      // primitive classes
      {"int", "int", 1}, {"int", "long", 0}, {"int", "java/lang/Object", 1},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(kelvraClasses_compatibleClass(ctx, cls(p.s), cls(p.t)), p.expected) << p.s << " as " << p.t;
  }
}

// Class.isAssignableFrom in the direction of the VM's test: is s assignable to t.
TEST_F(SubtypeTest, IsAssignableFrom) {
  // The answers match the table above except for a primitive class against Object: int as
  // java/lang/Object is 1 for compatibleClass but 0 here, as Class.isAssignableFrom requires.
  const Pair pairs[] = {
      {"int", "java/lang/Object", 0}, {"int", "int", 1},          {"int", "long", 0},
      {"cl/I", "java/lang/Object", 1}, {"cl/Sub", "cl/I", 1},     {"cl/Sub", "cl/J", 1},
      {"cl/Sub", "cl/Solo", 0},        {"cl/I", "cl/Sub", 0},     {"cl/Sub", "cl/K", 0},
      {"cl/K", "cl/I", 1},             {"cl/B", "cl/K", 0},       {"cl/E", "cl/B", 1},
      {"[I", "java/lang/Cloneable", 1}, {"[I", "java/io/Serializable", 1}, {"[I", "java/lang/Object", 1},
      {"[I", "cl/I", 0},               {"[Lcl/K;", "[Lcl/I;", 1}, {"[[I", "[Ljava/lang/Object;", 1},
      {"[I", "[Ljava/lang/Object;", 0}, {"[I", "[J", 0},          {"[Lcl/B;", "[Lcl/K;", 0},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(kelvraClasses_isAssignableFrom(ctx, cls(p.s), cls(p.t)), p.expected) << p.s << " to " << p.t;
  }
  // A null class on either side gives 0 rather than a failure.
  EXPECT_EQ(kelvraClasses_isAssignableFrom(ctx, 0, cls("cl/B")), 0);
  EXPECT_EQ(kelvraClasses_isAssignableFrom(ctx, cls("cl/B"), 0), 0);
}

// The linked form links both classes first.
TEST_F(SubtypeTest, CompatibleClassLinksWhenNeeded) {
  ObjectRef k = 0, i = 0;
  // loadClass is used instead of cls because cls also links, and the test needs classes that are
  // still unlinked; the state check below confirms that for k.
  ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, v.name("cl/K"), -1, -1, &k), 0);
  ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, v.name("cl/I"), -1, -1, &i), 0);
  EXPECT_EQ(loadtest::stateOf(k), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
  EXPECT_EQ(kelvraClasses_compatibleClassLinked(ctx, k, i), 1);
  // The call moved k on from the loaded state, past linking, to initialized. The next call then
  // takes the path for a class that needs no more work.
  EXPECT_EQ(loadtest::stateOf(k), KELVRA_CLASS_STATE_INITIALIZED);
  EXPECT_EQ(kelvraClasses_compatibleClassLinked(ctx, k, k), 1);
  // A class that cannot be linked (an interface of it failed): 0, with its error left recorded.
  ObjectRef c = 0;
  ASSERT_EQ(kelvraClasses_loadClass(ctx, 0, v.name("cl/C"), -1, -1, &c), 0);
  // cl/Solo is not loaded by name in this test: loading cl/C has already brought in its interface.
  // The error must be planted before cl/C is linked, because linking is what passes it on.
  ObjectRef solo = kelvraClasses_findInLoader(ctx, 0, v.name("cl/Solo"), -1);
  kelvraClasses_setClassError(ctx, solo, 22, kelvraMisc_createJavaString(ctx, "bad"), 0);
  // The error code 22 travels from the interface to the class being linked, so cl/C itself ends in
  // the error state and the thread has the same code recorded.
  EXPECT_EQ(kelvraClasses_compatibleClassLinked(ctx, c, i), 0);
  EXPECT_EQ(ctx->errorCode, 22);
  EXPECT_EQ(loadtest::stateOf(c), KELVRA_CLASS_STATE_ERROR);
}

// A chain deeper than a head block holds: display entries through the block tree.
TEST_F(SubtypeTest, DeepClassChains) {
  constexpr int32_t kDepth = 12;
  std::vector<ObjectRef> chain;
  for (int32_t d = 0; d <= kDepth; d++) {
    ObjectRef r = record("deep/C" + std::to_string(d));
    if (d > 0) {
      // Word k of the display is a reference when bit k is set. References start at word 2, so
      // class d needs bits 2 to d + 1: for d = 3 that is 0x1C in an object of 5 words. A missing
      // bit would hide that ancestor from the collector.
      uint32_t bitmap = 0;
      for (int32_t k = 2; k < d + 2; k++) bitmap |= 1u << k;
      ObjectRef display = kelvraGC_allocObject(ctx, bitmap, d + 2);
      // Word 1 holds the number of ancestors listed. Class 0 gets no display at all, so its
      // ancestors word stays empty.
      loadtest::setWord(display, 1, uint32_t(d));
      for (int32_t k = 0; k < d; k++) kelvraGC_setObjectRefWord(ctx, display, 2 + k, chain[size_t(k)]);
      kelvraGC_setObjectRefWord(ctx, r, CLASS_ANCESTORS, display);
    }
    chain.push_back(r);
  }
  // Class d's display lists classes 0 .. d-1: class 0 stands for the first class below Object.
  for (int32_t s = 0; s <= kDepth; s++) {
    // All 13 by 13 pairs are tried, which covers a class against itself, its ancestors and its
    // descendants. Class 12 as class 0 reads the first display entry, and class 12 as class 11 the
    // last, in word 13.
    for (int32_t t = 0; t <= kDepth; t++) {
      EXPECT_EQ(kelvraClasses_compatibleClass(ctx, chain[size_t(s)], chain[size_t(t)]), t <= s ? 1 : 0) << s << " as " << t;
    }
  }
}

// The Java access rule for the members of cl/B from other classes.
TEST_F(SubtypeTest, MemberAccess) {
  ObjectRef b = cls("cl/B");
  ObjectRef hosted = record("zz/Hosted", 0, b);   // defined with b as its host class
  const std::map<std::string, ObjectRef> accessors = {
      {"B", b},           {"K", cls("cl/K")},         {"Far", cls("cl/other/Far")},    {"Plain", cls("cl/Plain")},
      {"Magic", cls("cl/Magic")}, {"Hosted", hosted}, {"Array", cls("[Lcl/B;")},
  };
  struct Case {
    const char* member;
    const char* descriptor;
    std::map<std::string, int32_t> expected;
  };
  // The rows run from public to private. Far is a subclass in another package, so it reaches the
  // protected member but not the package one; Plain shares the package without being a subclass
  // and reaches both. Hosted has the rights of its host class, private members included, while the
  // array class reaches just the public member.
  const Case cases[] = {
      {"a", "()V", {{"B", 1}, {"K", 1}, {"Far", 1}, {"Plain", 1}, {"Magic", 1}, {"Hosted", 1}, {"Array", 1}}},
      {"guarded", "()V", {{"B", 1}, {"K", 1}, {"Far", 1}, {"Plain", 1}, {"Magic", 1}, {"Hosted", 1}, {"Array", 0}}},
      {"packaged", "()V", {{"B", 1}, {"K", 1}, {"Far", 0}, {"Plain", 1}, {"Magic", 1}, {"Hosted", 1}, {"Array", 0}}},
      {"hidden", "()V", {{"B", 1}, {"K", 0}, {"Far", 0}, {"Plain", 0}, {"Magic", 1}, {"Hosted", 1}, {"Array", 0}}},
  };
  for (const Case& c : cases) {
    // The lookup goes straight to the methods cl/B declares, so the result is the method itself
    // and no access rule has been applied to it yet.
    ObjectRef m = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(b, CLASS_METHODS)), c.member, c.descriptor);
    ASSERT_NE(m, 0u) << c.member;
    for (const auto& [who, expected] : c.expected) {
      EXPECT_EQ(kelvraClasses_isMemberAccessible(ctx, m, accessors.at(who)), expected) << c.member << " from " << who;
    }
  }
}

TEST_F(SubtypeTest, SamePackage) {
  // Only its identity counts here: it differs from 0, the loader of the other records.
  ObjectRef other = kelvraGC_allocRootObject(ctx, 0, 4);   // stands for another loader
  struct Case {
    ObjectRef a, b;
    int32_t expected;
    const char* what;
  };
  // Names must agree up to the last slash and the loaders must be the same. A class named cl has
  // no slash, so it lies in the unnamed package and not in package cl.
  const Case cases[] = {
      {cls("java/lang/Object"), cls("java/lang/invoke/MethodHandle"), 0, "java/lang vs java/lang/invoke"},
      {cls("cl/B"), cls("cl/K"), 1, "cl vs cl"},
      {cls("cl/B"), cls("cl/other/Far"), 0, "cl vs cl/other"},
      {cls("cl/other/Far"), cls("cl/B"), 0, "cl/other vs cl"},
      {record("Alpha"), record("Beta"), 1, "unnamed package, one loader"},
      {record("Alpha"), record("Beta", other), 0, "unnamed package, two loaders"},
      {record("cl/Zed", other), cls("cl/B"), 0, "same name, two loaders"},
      {record("cl"), cls("cl/B"), 0, "a class named like the package"},
  };
  for (const Case& c : cases) EXPECT_EQ(kelvraClasses_samePackage(ctx, c.a, c.b), c.expected) << c.what;
}

}  // namespace
