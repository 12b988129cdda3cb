// Method tables of class-file classes: slots of new and overriding methods in sorted order,
// package-private methods that are not overridden, final methods and classes, tables shared with
// the superclass, finalizers; ancestor displays; default and abstract methods of interfaces with
// their conflicts.
#include "test_classes_classfile_fixture.h"

using namespace readertest;
using kelvraReading::getWord;

namespace {

// Each test gets a VM of its own, and classes come from world by their internal name. The helpers
// read raw record words instead of asking the code under test: method() walks a class's own
// declared methods, while slot(), length() and slotOf() look at the table a class dispatches
// through. Comparing the two by record identity shows whether a slot holds an override, an
// inherited method or a copy.
class MethodTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    v.create();
    object = world.get("java/lang/Object");
  }
  void TearDown() override { v.destroy(); }

  ObjectRef method(ObjectRef cls, const std::string& nameAndDescriptor) {
    // The list holds only the methods the class record itself carries, so an inherited method is
    // not found here and has to be looked up with slot() or slotOf().
    for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
      if (memberText(v.ctx, m) == nameAndDescriptor) return m;
    }
    // The fatal assertions of GoogleTest need a void function, so a miss is recorded here and 0 is
    // returned.
    ADD_FAILURE() << "no method " << nameAndDescriptor;
    return 0;
  }
  // The index is decoded from the flags word of the method, independently of the table, so tests
  // can check that both agree.
  static uint32_t index(ObjectRef m) { return kelvraClasses_methodTableIndex(getWord(m, METHOD_FLAGS)); }
  static ObjectRef table(ObjectRef cls) { return getWord(cls, CLASS_MT); }
  static ObjectRef slot(ObjectRef cls, int32_t i) { return kelvraGC_GetRefArray(table(cls), i); }
  static int32_t length(ObjectRef cls) { return kelvraGC_arrayLength(table(cls)); }
  std::string declaring(ObjectRef m) { return classNameText(v.ctx, getWord(m, METHOD_DECLARING_CLASS)); }
  // The slot of the method with that name and descriptor in the class's table.
  int32_t slotOf(ObjectRef cls, const std::string& nameAndDescriptor) {
    // The lowest matching slot wins. Names can repeat in a table: for cr/p2/PkgSub, m()V is in
    // slot 5 and again in slot 7, and this would return 5.
    for (int32_t i = 0; i < length(cls); i++) {
      if (memberText(v.ctx, slot(cls, i)) == nameAndDescriptor) return i;
    }
    return -1;
  }

  ReaderVm v;
  ObjectRef object = 0;
};

TEST_F(MethodTableTest, NewMethodsTakeSlotsInSortedOrderAfterTheSuperclass) {
  ObjectRef base = world.get("cr/Base");
  // Object fills slots 0 to 4, so 5 is the first slot a subclass can add; the numbers in the other
  // tests build on this.
  ASSERT_EQ(length(object), 5);
  ASSERT_EQ(length(base), 7);
  EXPECT_EQ(index(method(base, "a()V")), 5u) << "a sorts before b, whatever the declaration order";
  EXPECT_EQ(index(method(base, "b()V")), 6u);
  EXPECT_EQ(slot(base, 5), method(base, "a()V"));
  for (int32_t i = 0; i < 5; i++) EXPECT_EQ(slot(base, i), slot(object, i)) << "inherited slot " << i;
  // These four take no slot, which is why the table has 5 + 2 entries although the class declares
  // more methods.
  for (const char* direct : {"hidden()V", "helper()V", "fixed()V", "<init>()V"}) {
    EXPECT_EQ(index(method(base, direct)), METHOD_MT_INDEX_NONE) << direct;
  }

  ObjectRef sub = world.get("cr/Sub");
  // Seven inherited slots plus one for c()V; the override of a()V adds none.
  ASSERT_EQ(length(sub), 8);
  EXPECT_EQ(index(method(sub, "a()V")), 5u) << "an override takes the slot it overrides";
  EXPECT_EQ(slot(sub, 5), method(sub, "a()V"));
  // An inherited slot refers to the very record of the superclass, not to a copy.
  EXPECT_EQ(slot(sub, 6), method(base, "b()V"));
  EXPECT_EQ(index(method(sub, "c()V")), 7u);
  EXPECT_EQ(slot(base, 5), method(base, "a()V")) << "the superclass's table is not changed";
  EXPECT_EQ(getWord(sub, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER, 0u);
}

TEST_F(MethodTableTest, FinalClassesSharedTablesAndFinalizers) {
  ObjectRef base = world.get("cr/Base");
  ObjectRef same = world.get("cr/Same");
  // cr/Same declares a method, but one without a slot, so nothing in its table would differ and no
  // second array is made.
  EXPECT_EQ(table(same), table(base)) << "a table equal to the superclass's is the same array";
  EXPECT_EQ(index(method(same, "twice(I)I")), METHOD_MT_INDEX_NONE);

  ObjectRef closed = world.get("cr/Closed");
  ASSERT_EQ(length(closed), 7);
  EXPECT_EQ(index(method(closed, "b()V")), 6u) << "an override in a final class keeps its slot";
  EXPECT_EQ(slot(closed, 6), method(closed, "b()V"));
  // No subclass can override d()V, so it needs no slot, and the length stays at the 7 of cr/Base.
  EXPECT_EQ(index(method(closed, "d()V")), METHOD_MT_INDEX_NONE) << "a new method of a final class has no slot";

  ObjectRef fin = world.get("cr/Fin");
  EXPECT_NE(getWord(fin, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER, 0u);
  EXPECT_EQ(index(method(fin, "finalize()V")), uint32_t(kelvraClasses_finalizeSlot()));
  // Replacing an inherited entry is enough to need a separate array, even when no slot is added.
  EXPECT_EQ(table(fin) == table(object), false);
}

TEST_F(MethodTableTest, PackagePrivateMethodsOfAnotherPackageAreNotOverridden) {
  ObjectRef pkgBase = world.get("cr/p1/PkgBase");
  ObjectRef pkgSub = world.get("cr/p2/PkgSub");
  EXPECT_EQ(index(method(pkgBase, "m()V")), 5u);
  EXPECT_EQ(index(method(pkgBase, "p()V")), 6u);
  // Both methods are called m()V, yet the one in the other package goes behind the inherited slots
  // 5 and 6 and gets 7.
  EXPECT_EQ(index(method(pkgSub, "m()V")), 7u) << "a new slot: the superclass's m is not accessible";
  EXPECT_EQ(index(method(pkgSub, "p()V")), 6u) << "protected: overridden";
  // Calls made through the superclass's slot 5 must still reach the superclass's method.
  EXPECT_EQ(slot(pkgSub, 5), method(pkgBase, "m()V"));
  ASSERT_EQ(length(pkgSub), 8);
}

TEST_F(MethodTableTest, AncestorDisplays) {
  // The display leaves out Object and the class itself, so a direct subclass would have an empty
  // one and holds 0 instead.
  EXPECT_EQ(getWord(world.get("cr/Base"), CLASS_ANCESTORS), 0u) << "a direct subclass of Object has none";
  ObjectRef base = world.get("cr/Base");
  ObjectRef sub = world.get("cr/Sub");
  ObjectRef subDisplay = getWord(sub, CLASS_ANCESTORS);
  ASSERT_NE(subDisplay, 0u);
  EXPECT_EQ(getWord(subDisplay, ANCESTORS_DEPTH), 1u);
  EXPECT_EQ(getWord(subDisplay, ANCESTORS_FIRST), base);
  ObjectRef deep = world.get("cr/Deep");
  ObjectRef display = getWord(deep, CLASS_ANCESTORS);
  ASSERT_NE(display, 0u);
  // Depth counts the listed superclasses: cr/Base and cr/Sub, from the top down.
  EXPECT_EQ(getWord(display, ANCESTORS_DEPTH), 2u);
  EXPECT_EQ(getWord(display, ANCESTORS_FIRST), base);
  EXPECT_EQ(getWord(display, ANCESTORS_FIRST + 1), sub);
  EXPECT_TRUE(kelvraReading::isReferenceWord(v.ctx, display, ANCESTORS_FIRST + 1));
  // The depth is a plain number in the same record as references, so it must not be marked as one,
  // or the collector would take it for an object.
  EXPECT_FALSE(kelvraReading::isReferenceWord(v.ctx, display, ANCESTORS_DEPTH));
}

// A chain of 40 classes below java/lang/Object: displays beyond 32 words use a bit set for their
// reference words, and every level lists all its superclasses from the top down.
TEST_F(MethodTableTest, DeepHierarchiesHaveFullDisplays) {
  // The last class has 39 superclasses below Object, so with the depth word its display is longer
  // than 32 words.
  constexpr int32_t kDepth = 40;
  for (int32_t i = 0; i < kDepth; i++) {
    ClassBytes c;
    const std::string name = "D" + std::to_string(i);
    const std::string super = i == 0 ? "java/lang/Object" : "D" + std::to_string(i - 1);
    // Magic, minor 0, major 52, then a constant pool count of 5 for entries 1 to 4: the class
    // name, a Class entry pointing to 1, the superclass name, a Class entry pointing to 3.
    c.u4(0xCAFEBABE).u2(0).u2(52).u2(5).utf8(name).u1(7).u2(1).utf8(super).u1(7).u2(3);
    // Access flags public and super, this class is entry 2, the superclass entry 4, followed by
    // zero interfaces, fields, methods and attributes.
    c.u2(0x21).u2(2).u2(4).u2(0).u2(0).u2(0).u2(0);
    world.overrides[name] = c.b;
  }
  // Only the last class is requested; its superclasses have to be loaded on the way, before the
  // loop below asks for them by name.
  ObjectRef last = world.get("D" + std::to_string(kDepth - 1));
  ASSERT_NE(last, 0u);
  ObjectRef display = getWord(last, CLASS_ANCESTORS);
  ASSERT_NE(display, 0u);
  ASSERT_EQ(getWord(display, ANCESTORS_DEPTH), uint32_t(kDepth - 1));
  for (int32_t i = 0; i < kDepth - 1; i++) {
    EXPECT_EQ(getWord(display, ANCESTORS_FIRST + i), world.get("D" + std::to_string(i))) << i;
    EXPECT_TRUE(kelvraReading::isReferenceWord(v.ctx, display, ANCESTORS_FIRST + i)) << i;
  }
  EXPECT_FALSE(kelvraReading::isReferenceWord(v.ctx, display, ANCESTORS_DEPTH));
  // Sharing carries through all 40 levels, so the deepest class still uses Object's own array.
  EXPECT_EQ(table(last), table(object)) << "no class of the chain adds a method";
}

TEST_F(MethodTableTest, InterfacesNumberTheirMethodsAndHaveNoTable) {
  ObjectRef a = world.get("cr/A");
  EXPECT_EQ(table(a), 0u);
  // For an interface the index is a number within the interface, starting at 0, and not a position
  // in a class's table.
  EXPECT_EQ(index(method(a, "hi()Ljava/lang/String;")), 0u);
  EXPECT_TRUE(kelvraClasses_isDefaultMethod(v.ctx, method(a, "hi()Ljava/lang/String;")));
}

TEST_F(MethodTableTest, UnrelatedDefaultsConflict) {
  ObjectRef ab = world.get("cr/AB");
  const int32_t i = slotOf(ab, "hi()Ljava/lang/String;");
  ASSERT_EQ(i, 5) << "a slot added after Object's";
  ObjectRef m = slot(ab, i);
  // The slot holds a record marked abstract although both candidates have code, so neither default
  // is chosen silently.
  EXPECT_NE(getWord(m, METHOD_FLAGS) & METHOD_ACC_ABSTRACT, 0u);
  EXPECT_EQ(index(m), uint32_t(i));
  // In a conflict record this word refers to the message text; for an ordinary abstract method it
  // is 0, as the cr/D case in the next test shows.
  ObjectRef message = getWord(m, METHOD_SLOTS);
  ASSERT_NE(message, 0u);
  std::string text;
  // The message is an array of 16-bit characters; narrowing is fine because the expected text is
  // plain ASCII.
  for (int32_t c = 0; c < kelvraGC_arrayLength(message); c++) text.push_back(char(kelvraGC_GetArray16(message, c)));
  EXPECT_EQ(text, "Conflicting default methods cr.A.hi()Ljava.lang.String; and cr.B.hi()Ljava.lang.String;");
  // The interface's own method is untouched.
  ObjectRef aHi = method(world.get("cr/A"), "hi()Ljava/lang/String;");
  EXPECT_EQ(getWord(aHi, METHOD_FLAGS) & METHOD_ACC_ABSTRACT, 0u);
  EXPECT_EQ(index(aHi), 0u);

  // A subclass inherits the conflict and shares the table.
  ObjectRef child = world.get("cr/ABChild");
  // The conflict record is inherited like any other entry and is not built again for the subclass.
  EXPECT_EQ(table(child), table(ab));
  // A class with its own hi() has no conflict.
  ObjectRef own = world.get("cr/OwnHi");
  EXPECT_EQ(slot(own, slotOf(own, "hi()Ljava/lang/String;")), method(own, "hi()Ljava/lang/String;"));
}

TEST_F(MethodTableTest, TheMoreSpecificDefaultIsTaken) {
  for (const char* name : {"cr/AC", "cr/CA"}) {
    SCOPED_TRACE(name);
    ObjectRef cls = world.get(name);
    const int32_t i = slotOf(cls, "hi()Ljava/lang/String;");
    // This has to be fatal, since slotOf() gives -1 for a missing method and that must not be used
    // as an index.
    ASSERT_GE(i, 5);
    ObjectRef m = slot(cls, i);
    EXPECT_EQ(declaring(m), "cr/C");
    EXPECT_EQ(getWord(m, METHOD_FLAGS) & METHOD_ACC_ABSTRACT, 0u);
    // The interface numbers its methods for itself, so the class needs a copy of the record whose
    // flags hold the class's slot.
    EXPECT_EQ(index(m), uint32_t(i)) << "the copy carries the slot";
    EXPECT_TRUE(kelvraClasses_isDefaultMethod(v.ctx, m)) << "the copy has the default's code";
    ObjectRef cHi = method(world.get("cr/C"), "hi()Ljava/lang/String;");
    // Only the record is duplicated; the code array is the same object in both.
    EXPECT_EQ(getWord(m, METHOD_CODE_ARRAY), getWord(cHi, METHOD_CODE_ARRAY));
    EXPECT_EQ(getWord(m, METHOD_ARGS_AND_LOCALS), getWord(cHi, METHOD_ARGS_AND_LOCALS));
  }
  // An abstract redeclaration in a subinterface hides the default it redeclares.
  ObjectRef ad = world.get("cr/AD");
  ObjectRef m = slot(ad, slotOf(ad, "hi()Ljava/lang/String;"));
  EXPECT_EQ(declaring(m), "cr/D");
  EXPECT_NE(getWord(m, METHOD_FLAGS) & METHOD_ACC_ABSTRACT, 0u);
  EXPECT_EQ(getWord(m, METHOD_SLOTS), 0u) << "no conflict";
}

TEST_F(MethodTableTest, AbstractInterfaceMethodsAndInheritedImplementations) {
  ObjectRef task = world.get("cr/Task");
  const int32_t i = slotOf(task, "run()V");
  // The class gets a slot for the interface method even though it has no implementation, so the
  // entry after Object's five is Runnable's abstract run()V.
  ASSERT_EQ(i, 5);
  ObjectRef run = slot(task, i);
  EXPECT_EQ(declaring(run), "java/lang/Runnable");
  EXPECT_NE(getWord(run, METHOD_FLAGS) & METHOD_ACC_ABSTRACT, 0u);
  EXPECT_EQ(index(run), 5u);
  EXPECT_EQ(getWord(run, METHOD_ARGS_AND_LOCALS), 0u) << "no argument words";

  ObjectRef runner = world.get("cr/Runner");
  ObjectRef runnerTask = world.get("cr/RunnerTask");
  EXPECT_EQ(table(runnerTask), table(runner)) << "the superclass's public run() implements the interface";
}

TEST_F(MethodTableTest, InterfaceCopiesOfClassFileMethodsWithDeclaredExceptions) {
  // A default method copied into a slot keeps a declared-exception list given as an array.
  ObjectRef a = world.get("cr/A");
  ObjectRef hi = method(a, "hi()Ljava/lang/String;");
  ObjectRef list = kelvraGC_allocArray16(v.ctx, 3);
  // The list is stored in the method record itself, so it stays reachable through hi during the
  // allocations that follow.
  kelvraGC_setObjectRefWord(v.ctx, hi, METHOD_DECLARED_EXCEPTIONS, list);
  ObjectRef copy = 0;
  ObjectRef t = kelvraGC_allocRefArray(v.ctx, 4);
  // The new table is referenced only from this test, so it is registered as a local while the copy
  // allocates.
  kelvraGC_saveLocal(v.ctx, t);
  // The copy goes into element 3 of the table, and the same 3 is written into its flags as the
  // index.
  ASSERT_EQ(kelvraClasses_copyInterfaceMethod(v.ctx, hi, t, 3, &copy), VM_OK);
  kelvraGC_releaseLocal(v.ctx);
  EXPECT_EQ(kelvraGC_GetRefArray(t, 3), copy);
  EXPECT_EQ(index(copy), 3u);
  EXPECT_EQ(getWord(copy, METHOD_DECLARED_EXCEPTIONS), list);
  EXPECT_TRUE(kelvraReading::isReferenceWord(v.ctx, copy, METHOD_DECLARED_EXCEPTIONS));
  // The copy is not linked into a method list; it is reachable through the table alone, while its
  // declaring class stays the interface.
  EXPECT_EQ(getWord(copy, METHOD_NEXT), 0u);
  EXPECT_EQ(getWord(copy, METHOD_DECLARING_CLASS), a);
}

}  // namespace
