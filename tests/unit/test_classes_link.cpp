// Linking on an image of fixture classes: the link list and the states it sets, interface tables
// and their sharing, constant values of static fields, asynchronously interruptible methods,
// recorded errors, and array classes of every element type and dimension.
#include <cstring>

#include "test_classes_load_fixture.h"

namespace {

using loadtest::stateOf;
using loadtest::word;

class LinkTest : public ::testing::Test {
 public:
  loadtest::LoadVm v;
  ThreadContext* ctx = nullptr;
  void SetUp() override {
    v.start();
    ctx = v.ctx;
    v.wellKnown();
  }
  void TearDown() override { EXPECT_EQ(ctx->stackTop, v.stackBase) << "local roots left registered"; }

  std::string nameOf(ObjectRef cls) { return cls == 0 ? "-" : loadtest::classNameOf(ctx, cls); }
  ObjectRef table(ObjectRef cls) { return ObjectRef(word(cls, CLASS_IMPLS_OR_LINK_NEXT)); }
  // Interfaces of a table, in pair order ("" for a pair not in use).
  std::vector<std::string> interfaces(ObjectRef cls) {
    std::vector<std::string> out;
    ObjectRef t = table(cls);
    for (int32_t p = 0; 2 * p + 1 < kelvraGC_arrayLength(t); p++) {
      ObjectRef i = kelvraGC_GetRefArray(t, 2 * p);
      out.push_back(i == 0 ? "" : nameOf(i));
    }
    return out;
  }
  ObjectRef methodsFor(ObjectRef cls, const std::string& iface) {
    ObjectRef t = table(cls);
    for (int32_t p = 0; 2 * p + 1 < kelvraGC_arrayLength(t); p++) {
      ObjectRef i = kelvraGC_GetRefArray(t, 2 * p);
      if (i != 0 && nameOf(i) == iface) return kelvraGC_GetRefArray(t, 2 * p + 1);
    }
    return 0;
  }
  // The declaring classes of a method table's slots ("-" for an empty slot).
  std::vector<std::string> implementors(ObjectRef methods) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < kelvraGC_arrayLength(methods); i++) {
      ObjectRef m = kelvraGC_GetRefArray(methods, i);
      out.push_back(m == 0 ? "-" : nameOf(ObjectRef(word(m, METHOD_DECLARING_CLASS))));
    }
    return out;
  }
  ObjectRef field(ObjectRef cls, const char* name) {
    for (ObjectRef f = ObjectRef(word(cls, CLASS_FIELDS)); f != 0; f = ObjectRef(word(f, FIELD_NEXT))) {
      ObjectRef nh, dh;
      int32_t ni, di;
      kelvraClasses_getMemberNameAndType(ctx, f, &nh, &ni, &dh, &di);
      if (loadtest::nameText(ctx, nh, ni) == name) return f;
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
  }
};

// Interface tables: which interfaces in which order, and which method implements each slot.
TEST_F(LinkTest, InterfaceTables) {
  struct Case {
    const char* cls;
    std::vector<std::string> interfaces;   // empty: the placeholder itself
    const char* iface;                      // one table to look at, or nullptr
    std::vector<std::string> implementors;
  };
  const Case cases[] = {
      {"cl/Plain", {}, nullptr, {}},
      {"cl/I", {}, nullptr, {}},
      {"cl/Solo", {}, nullptr, {}},
      {"cl/B", {"cl/I", ""}, "cl/I", {"cl/B", "cl/B"}},
      {"cl/K", {"cl/I", "cl/J"}, "cl/J", {"cl/K"}},
      {"cl/E", {"cl/I", "cl/J"}, "cl/I", {"cl/B", "cl/B"}},
      {"cl/C", {"cl/I", "cl/J", "cl/Solo", "", "", ""}, "cl/I", {"cl/C", "cl/B"}},
      {"cl/Sub", {"cl/Sub", "cl/J", "cl/I", "", "", ""}, nullptr, {}},
      // Two pairs fit the first four slots; more grow the table by eight.
      {"cl/Many", {"cl/I", "cl/J", "cl/Sub", "cl/Solo", "", ""}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    ObjectRef cls = v.boot(c.cls);
    ASSERT_NE(cls, 0u);
    EXPECT_EQ(stateOf(cls), KELVRA_CLASS_STATE_INITIALIZED);
    if (c.interfaces.empty()) {
      EXPECT_EQ(table(cls), v.vm->emptyPlaceholder);
      continue;
    }
    EXPECT_EQ(interfaces(cls), c.interfaces);
    const bool isInterface = (word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0;
    for (const std::string& i : c.interfaces) {
      if (!i.empty() && isInterface) {
        EXPECT_EQ(methodsFor(cls, i), v.vm->emptyPlaceholder) << i;
      }
    }
    if (c.iface != nullptr) {
      EXPECT_EQ(implementors(methodsFor(cls, c.iface)), c.implementors);
    }
  }
  ObjectRef b = v.boot("cl/B"), k = v.boot("cl/K"), e = v.boot("cl/E"), cc = v.boot("cl/C");
  EXPECT_EQ(methodsFor(k, "cl/I"), methodsFor(b, "cl/I")) << "K overrides none of I's methods: B's array";
  EXPECT_NE(methodsFor(cc, "cl/I"), methodsFor(k, "cl/I"));
  EXPECT_EQ(table(e), table(k)) << "E's whole table is K's";
  EXPECT_EQ(methodsFor(cc, "cl/J"), methodsFor(k, "cl/J"));
  // Many is abstract and implements a() only: that slot is its own method (the others hold what
  // its method table has for them, if anything, but never a method of another class).
  ObjectRef many = v.boot("cl/Many");
  const std::vector<std::string> manyI = implementors(methodsFor(many, "cl/I"));
  ASSERT_EQ(manyI.size(), 2u);
  EXPECT_EQ(manyI[0], "cl/Many");
  EXPECT_NE(manyI[1], "cl/B");
  EXPECT_EQ(kelvraGC_arrayLength(methodsFor(many, "cl/Sub")), 1) << "one slot per method Sub declares";
}

// The link list: superclasses and superinterfaces of the loader come first, each class ends in
// state 4, or 6 with nothing to initialise.
TEST_F(LinkTest, LinkingTheSupertypesFirst) {
  ObjectRef k = v.boot("cl/K", false);
  ObjectRef b = kelvraClasses_findInLoader(ctx, 0, v.name("cl/B"), -1);
  ObjectRef j = kelvraClasses_findInLoader(ctx, 0, v.name("cl/J"), -1);
  ObjectRef i = kelvraClasses_findInLoader(ctx, 0, v.name("cl/I"), -1);
  for (ObjectRef c : {k, b, j, i}) EXPECT_EQ(stateOf(c), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) << nameOf(c);
  // A finaliser of the superclass passes to the subclass when it is linked.
  kelvraClasses_setAccessFlags(ctx, b, (word(b, CLASS_STATE_AND_ACCESS) & CLASS_ACCESS_MASK) | ACC_HAS_FINALIZER);
  ASSERT_EQ(kelvraClasses_ensureLinked(ctx, k), 0) << loadtest::errorText(ctx);
  for (ObjectRef c : {k, b, j, i}) EXPECT_EQ(stateOf(c), KELVRA_CLASS_STATE_INITIALIZED) << nameOf(c);
  EXPECT_NE(word(k, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER, 0u);
  EXPECT_EQ(word(i, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER, 0u);
  // A class with a static initialiser is linked into state 4.
  ObjectRef consts = v.boot("cl/Consts");
  EXPECT_EQ(stateOf(consts), KELVRA_CLASS_STATE_LOADED);
  EXPECT_EQ(kelvraClasses_ensureLinked(ctx, consts), 0);
  EXPECT_EQ(kelvraClasses_linkClass(ctx, consts), 0) << "a linked class links again without effect";
  EXPECT_EQ(stateOf(consts), KELVRA_CLASS_STATE_LOADED);
}

TEST_F(LinkTest, ConstantValuesOfStaticFields) {
  ObjectRef consts = v.boot("cl/Consts");
  auto value64 = [&](ObjectRef f) {
    return uint64_t(word(f, FIELD_OFFSET_OR_VALUE)) | (uint64_t(word(f, FIELD_OFFSET_OR_VALUE + 1)) << 32);
  };
  EXPECT_EQ(int32_t(word(field(consts, "INT"), FIELD_OFFSET_OR_VALUE)), -7);
  EXPECT_EQ(int32_t(word(field(consts, "SHORT"), FIELD_OFFSET_OR_VALUE)), 300);
  EXPECT_EQ(value64(field(consts, "LONG")), uint64_t(1) << 40);
  float f;
  uint32_t fbits = word(field(consts, "FLOAT"), FIELD_OFFSET_OR_VALUE);
  memcpy(&f, &fbits, sizeof f);
  EXPECT_EQ(f, 1.5f);
  double d;
  uint64_t dbits = value64(field(consts, "DOUBLE"));
  memcpy(&d, &dbits, sizeof d);
  EXPECT_EQ(d, -2.25);
  ObjectRef text = ObjectRef(word(field(consts, "TEXT"), FIELD_REFERENCE_VALUE));
  EXPECT_EQ(loadtest::textOf(text), "text");
  EXPECT_EQ(word(field(consts, "counter"), FIELD_OFFSET_OR_VALUE), 0u) << "no constant: left alone";
}

// Methods declaring AsynchronouslyInterruptedException, recognised by class or, during the
// bootstrap (slot -1), by name.
void expectInterruptible(LinkTest* t, ThreadContext* ctx, ObjectRef cls) {
  const std::pair<const char*, bool> expected[] = {{"run", true}, {"other", false}, {"both", true}, {"plain", false}};
  for (auto [name, interruptible] : expected) {
    ObjectRef m = kelvraClasses_findMemberByCName(ctx, ObjectRef(word(cls, CLASS_METHODS)), name, "()V");
    ASSERT_NE(m, 0u) << name;
    EXPECT_EQ((word(m, METHOD_FLAGS) & METHOD_ASYNC_INTERRUPTIBLE) != 0, interruptible) << name;
  }
  (void)t;
}
TEST_F(LinkTest, AsynchronouslyInterruptibleMethodsByClass) {
  v.vm->wkClass_javax_realtime_AsynchronouslyInterruptedException = v.boot("javax/realtime/AsynchronouslyInterruptedException");
  expectInterruptible(this, ctx, v.boot("cl/Interruptible"));
}
TEST_F(LinkTest, AsynchronouslyInterruptibleMethodsByNameDuringBootstrap) {
  v.vm->wkClass_javax_realtime_AsynchronouslyInterruptedException = ObjectRef(-1);
  expectInterruptible(this, ctx, v.boot("cl/Interruptible"));
}

TEST_F(LinkTest, NoAsynchronousInterruptsWithoutTheClass) {
  ObjectRef cls = v.boot("cl/Interruptible");
  for (ObjectRef m = ObjectRef(word(cls, CLASS_METHODS)); m != 0; m = ObjectRef(word(m, METHOD_NEXT))) {
    EXPECT_EQ(word(m, METHOD_FLAGS) & METHOD_ASYNC_INTERRUPTIBLE, 0u);
  }
}

// Errors: a failed superclass puts the class into state 7 with its code, raised again on every
// later link; a class that failed in its static initialiser counts as linked.
TEST_F(LinkTest, RecordedErrorsAreRaisedAgain) {
  ObjectRef k = v.boot("cl/K", false);
  ObjectRef b = kelvraClasses_findInLoader(ctx, 0, v.name("cl/B"), -1);
  kelvraClasses_setClassError(ctx, b, 25, kelvraMisc_createJavaString(ctx, "cl/B failed"), 0);
  EXPECT_EQ(kelvraClasses_linkClass(ctx, k), 25);
  EXPECT_EQ(stateOf(k), KELVRA_CLASS_STATE_ERROR);
  EXPECT_EQ(word(k, CLASS_STATE_AND_ACCESS) >> CLASS_ERROR_SHIFT, 25u);
  kelvraExceptions_clearError(ctx);
  EXPECT_EQ(kelvraClasses_linkClass(ctx, k), 25);
  EXPECT_EQ(loadtest::errorText(ctx), "cl/B failed");
  // Another class of the same list is not held up: J links.
  ObjectRef j = kelvraClasses_findInLoader(ctx, 0, v.name("cl/J"), -1);
  EXPECT_EQ(kelvraClasses_linkClass(ctx, j), 0);
  EXPECT_EQ(stateOf(j), KELVRA_CLASS_STATE_INITIALIZED);
  // Code 34: a static initialiser failed; the class is linked, so linking reports nothing.
  ObjectRef plain = v.boot("cl/Plain");
  kelvraClasses_setClassError(ctx, plain, 34, kelvraMisc_createJavaString(ctx, "Could not initialize class cl/Plain"), 0);
  kelvraExceptions_clearError(ctx);
  EXPECT_EQ(kelvraClasses_linkClass(ctx, plain), 0);
  EXPECT_EQ(ctx->errorCode, 0);
  EXPECT_EQ(kelvraClasses_ensureLinked(ctx, plain), 0) << "state 7 is not linked again";
}

// Walks over the superinterfaces: the function sees every interface reached, depth first.
TEST_F(LinkTest, ForEachSuperInterface) {
  ObjectRef many = v.boot("cl/Many");
  struct Seen {
    LinkTest* test;
    std::vector<std::string> names;
    size_t stopAfter;
  } seen{this, {}, 100};
  auto collect = [](ThreadContext*, void* argument, ObjectRef iface) -> VmErrorCode {
    auto* s = static_cast<Seen*>(argument);
    s->names.push_back(s->test->nameOf(iface));
    return s->names.size() >= s->stopAfter ? 99 : 0;
  };
  EXPECT_EQ(kelvraClasses_forEachSuperInterface(ctx, collect, &seen, many), 0);
  EXPECT_EQ(seen.names, (std::vector<std::string>{"cl/I", "cl/J", "cl/Sub", "cl/J", "cl/I", "cl/Solo"}));
  seen.names.clear();
  seen.stopAfter = 3;
  EXPECT_EQ(kelvraClasses_forEachSuperInterface(ctx, collect, &seen, many), 99);
  EXPECT_EQ(seen.names.size(), 3u);
  // A class implementing a class: error 20 through the interface entry.
  ObjectRef k = v.boot("cl/K");
  ObjectRef iface = 0;
  ASSERT_EQ(kelvraClasses_getInterface(ctx, k, 0, 1, &iface), 0);
  EXPECT_EQ(nameOf(iface), "cl/J");
  kelvraClasses_setAccessFlags(ctx, iface, word(iface, CLASS_STATE_AND_ACCESS) & ~ACC_CLASS_INTERFACE & CLASS_ACCESS_MASK);
  EXPECT_EQ(kelvraClasses_getInterface(ctx, k, 0, 1, &iface), 20);
  EXPECT_EQ(iface, 0u);
  EXPECT_EQ(loadtest::errorText(ctx), "Implementing class");
}

TEST_F(LinkTest, RefArraysEqual) {
  auto array = [&](std::vector<ObjectRef> elements) {
    ObjectRef a = kelvraGC_allocRefArray(ctx, int32_t(elements.size()));
    for (size_t i = 0; i < elements.size(); i++) kelvraGC_SetRefArray(ctx, a, int32_t(i), elements[i]);
    return a;
  };
  ObjectRef x = v.boot("cl/B"), y = v.boot("cl/K");
  ObjectRef a = array({x, y});
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, a, a), 1);
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, 0, 0), 1);
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, a, array({x, y})), 1);
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, a, array({y, x})), 0);
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, a, array({x, y, 0})), 0);
  EXPECT_EQ(kelvraClasses_refArraysEqual(ctx, a, 0), 0);
}

// Array classes of every element type and dimension: named by their descriptor, defined by the
// element's loader, made once, linked into state 6, Cloneable and Serializable.
TEST_F(LinkTest, ArrayClassesOfEveryElementTypeAndDimension) {
  struct Element {
    ObjectRef cls;
    std::string descriptor;
    bool reference;
  };
  std::vector<Element> elements;
  const std::pair<int32_t, char> primitives[] = {{TYPE_ID_BOOLEAN, 'Z'}, {TYPE_ID_CHAR, 'C'}, {TYPE_ID_FLOAT, 'F'},
                                                 {TYPE_ID_DOUBLE, 'D'},  {TYPE_ID_BYTE, 'B'}, {TYPE_ID_SHORT, 'S'},
                                                 {TYPE_ID_INT, 'I'},     {TYPE_ID_LONG, 'J'}};
  for (auto [code, letter] : primitives) elements.push_back({v.vm->primitiveClasses[code], std::string(1, letter), false});
  for (const char* name : {"cl/B", "cl/I", "java/lang/Object"}) {
    elements.push_back({v.boot(name), std::string("L") + name + ";", true});
  }
  for (const Element& e : elements) {
    ObjectRef element = e.cls;
    for (int32_t d = 1; d <= 3; d++) {
      const std::string name = std::string(size_t(d), '[') + e.descriptor;
      SCOPED_TRACE(name);
      ObjectRef array = kelvraClasses_getArrayOf(ctx, element);
      ASSERT_NE(array, 0u);
      EXPECT_EQ(nameOf(array), name);
      EXPECT_EQ(kelvraClasses_getArrayOf(ctx, element), array) << "made once";
      EXPECT_EQ(word(array, CLASS_ELEMENT_OR_HOST), element);
      EXPECT_EQ(word(array, CLASS_LOADER), word(element, CLASS_LOADER));
      EXPECT_EQ(word(array, OBJ_CLASS_WORD), v.vm->wkClass_java_lang_Class);
      EXPECT_EQ(stateOf(array), KELVRA_CLASS_STATE_INITIALIZED);
      const uint32_t access = word(array, CLASS_STATE_AND_ACCESS) & CLASS_ACCESS_MASK;
      EXPECT_EQ(access, ACC_KELVRA_ARRAY | ACC_CLASS_NO_NEED_TO_INIT | ACC_CLASS_OF_BOOTLOADER |
                            (e.reference || d > 1 ? ACC_KELVRA_REF_ARRAY : 0));
      EXPECT_EQ(interfaces(array), (std::vector<std::string>{"java/lang/Cloneable", "java/io/Serializable"}));
      EXPECT_EQ(kelvraClasses_superclassOf(ctx, array), v.vm->wkClass_java_lang_Object);
      EXPECT_EQ(kelvraClasses_findInLoader(ctx, 0, v.name(name), -1), array);
      element = array;
    }
  }
  // Every array class shares one interface table (they all equal Cloneable and Serializable's).
  ObjectRef a1 = kelvraClasses_getArrayOf(ctx, v.boot("cl/B"));
  ObjectRef a2 = kelvraClasses_getArrayOf(ctx, v.vm->primitiveClasses[TYPE_ID_INT]);
  EXPECT_EQ(interfaces(a1), interfaces(a2));
  // There is no array of void; without linking the array class stays in state 2.
  EXPECT_EQ(kelvraClasses_getArrayOf(ctx, v.vm->primitiveClasses[TYPE_ID_VOID]), 0u);
  ObjectRef plainArray = kelvraClasses_getArrayClass(ctx, v.boot("cl/Plain"), 0);
  EXPECT_EQ(stateOf(plainArray), KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED);
}

TEST_F(LinkTest, ArrayClassWhoseRegistrationFailsIsNotRemembered) {
  ObjectRef solo = v.boot("cl/Solo");
  // Another class already holds the name in the boot set.
  ObjectRef impostor = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  ObjectRef pool = kelvraGC_allocArray32Mix(ctx, 4);
  kelvraGC_setObjectRefWord(ctx, impostor, CLASS_CPOOL_DATA, pool);
  kelvraGC_setArray32MixRef(ctx, pool, 1, v.name("[Lcl/Solo;"));
  loadtest::setWord(impostor, CLASS_THIS_CLASS, 1);
  ASSERT_EQ(kelvraClasses_registerClass(ctx, impostor, 0), 0);
  ObjectRef array = 1;
  EXPECT_EQ(kelvraClasses_createArrayClass(ctx, v.name("[Lcl/Solo;"), solo, &array), 26);
  EXPECT_EQ(array, 0u);
  EXPECT_EQ(word(solo, CLASS_ARRAY_OF_CLASS), 0u);
  EXPECT_EQ(kelvraClasses_getArrayOf(ctx, solo), 0u);
  EXPECT_EQ(ctx->errorCode, 0) << "getArrayClass reports a failure as null with the error cleared";
}

}  // namespace
