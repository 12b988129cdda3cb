// The natives of java/lang/Class on the class library's image: names, primitive classes, loading by
// name, the hierarchy, modifiers and nesting from the InnerClasses and EnclosingMethod data, member
// records, signatures, annotations and verification states.
#include <set>

#include "test_native_class_fixture.h"

using namespace nclasstest;

namespace {

using ClassNatives = NativeClassTest;

TEST_F(ClassNatives, NamesAreDottedForClassesArraysAndPrimitives) {
  EXPECT_EQ(nameOf(vm->wkClass_java_lang_String), "java.lang.String");
  EXPECT_EQ(text(Kvl_java_lang_Class_getName1(ctx, vm->wkClass_java_lang_String)), "java.lang.String");
  EXPECT_EQ(nameOf(vm->wkClass_array_java_lang_String), "[Ljava.lang.String;");
  EXPECT_EQ(nameOf(vm->primitiveClasses[TYPE_ID_INT]), "int");
  EXPECT_EQ(nameOf(boot("nclass/Outer$Hidden")), "nclass.Outer$Hidden");
  // Every class record is an instance of java/lang/Class, java/lang/Object's (read first) included.
  for (ObjectRef cls : {vm->wkClass_java_lang_Object, vm->wkClass_java_lang_Class, vm->wkClass_java_lang_String,
                        vm->primitiveClasses[TYPE_ID_INT], vm->wkClass_array_java_lang_String}) {
    EXPECT_EQ(classOf(cls), vm->wkClass_java_lang_Class) << nameOf(cls);
  }
  // The name is a String of the heap even while the thread allocates elsewhere.
  const ObjectRef name = Kvl_java_lang_Class_getName0(ctx, vm->wkClass_java_lang_Object);
  EXPECT_EQ(classOf(name), vm->wkClass_java_lang_String);
}

TEST_F(ClassNatives, PrimitiveClassesByDescriptorLetter) {
  const struct {
    char letter;
    const char* name;
    int32_t type;
  } cases[] = {{'Z', "boolean", TYPE_ID_BOOLEAN}, {'C', "char", TYPE_ID_CHAR},     {'D', "double", TYPE_ID_DOUBLE},
               {'F', "float", TYPE_ID_FLOAT},     {'I', "int", TYPE_ID_INT},       {'J', "long", TYPE_ID_LONG},
               {'S', "short", TYPE_ID_SHORT},     {'V', "void", TYPE_ID_VOID},     {'B', "byte", TYPE_ID_BYTE}};
  for (const auto& c : cases) {
    const ObjectRef cls = Kvl_java_lang_Class_getPrimitiveClass(ctx, uint16_t(c.letter));
    ASSERT_NE(cls, 0u) << c.letter;
    EXPECT_EQ(nameOf(cls), c.name);
    EXPECT_EQ(Kvl_java_lang_Class_getTypeId(ctx, cls), c.type);
    EXPECT_EQ(Kvl_java_lang_Class_getSuperclass(ctx, cls), 0u) << c.name;
    EXPECT_EQ(Kvl_java_lang_Class_desiredAssertionStatus0(ctx, cls), 0) << c.name;
  }
  for (char letter : {'X', 'L', '[', 'i'}) EXPECT_EQ(Kvl_java_lang_Class_getPrimitiveClass(ctx, uint16_t(letter)), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getTypeId(ctx, vm->wkClass_java_lang_Object), TYPE_ID_REFERENCE);
}

TEST_F(ClassNatives, ForNameLoadsClassesAndArraysAndRefusesPrimitiveNames) {
  const ObjectRef list = Kvl_java_lang_Class_forName0(ctx, string("java.util.ArrayList"), 0, 0, 1);
  EXPECT_EQ(nameOf(list), "java.util.ArrayList");
  EXPECT_EQ(Kvl_java_lang_Class_forName0(ctx, string("java/util/ArrayList"), 0, 0, 0), list);
  const ObjectRef array = Kvl_java_lang_Class_forName0(ctx, string("[Ljava.lang.String;"), 0, 0, 1);
  EXPECT_EQ(array, vm->wkClass_array_java_lang_String);
  EXPECT_EQ(nameOf(Kvl_java_lang_Class_forName0(ctx, string("[[I"), 0, 0, 1)), "[[I");
  // Loaded and linked: the state is at least 4.
  EXPECT_GE(kelvraClasses_classState(word(boot("nclass/Plain"), CLASS_STATE_AND_ACCESS)), KELVRA_CLASS_STATE_LOADED);

  const struct {
    const char* name;
    uint8_t dotted;
    std::string expected;
  } failures[] = {
      {"int", 1, "java.lang.ClassNotFoundException: int"},
      {"nclass.NoSuchClass", 1, "java.lang.ClassNotFoundException"},
      // Undotted names are taken as they are: dots stay in the name.
      {"java.util.ArrayList", 0, "java.lang.ClassNotFoundException"},
  };
  for (const auto& f : failures) {
    const std::string what = describe(thrown([&] { Kvl_java_lang_Class_forName0(ctx, string(f.name), 0, 0, f.dotted); }));
    EXPECT_EQ(what.substr(0, f.expected.size()), f.expected) << f.name;
  }
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_Class_forName0(ctx, 0, 0, 0, 1); })), "java.lang.NullPointerException");
}

TEST_F(ClassNatives, ForNameInitialisesOnlyWhenAsked) {
  const ObjectRef counted = Kvl_java_lang_Class_forName0(ctx, string("nclass.Counted"), 0, 0, 1);
  ASSERT_NE(counted, 0u);
  EXPECT_NE(kelvraClasses_classState(word(counted, CLASS_STATE_AND_ACCESS)), KELVRA_CLASS_STATE_INITIALIZED);
  EXPECT_EQ(Kvl_java_lang_Class_forName0(ctx, string("nclass.Counted"), 1, 0, 1), counted);
  EXPECT_EQ(kelvraClasses_classState(word(counted, CLASS_STATE_AND_ACCESS)), KELVRA_CLASS_STATE_INITIALIZED);
  EXPECT_EQ(Kvl_java_lang_Class_forName0(ctx, string("nclass.Counted"), 1, 0, 1), counted);
  // The static initialiser ran once: Counted.runs (a primitive static keeps its value in its record).
  const ObjectRef runs = Kvl_java_lang_Class_getNextField(ctx, counted, 0);
  ASSERT_EQ(text(Kvl_java_lang_Class_getFeatureName(ctx, runs)), "runs");
  EXPECT_EQ(word(runs, FIELD_OFFSET_OR_VALUE), 1u);
}

TEST_F(ClassNatives, SuperclassesAndSubtypes) {
  const ObjectRef object = vm->wkClass_java_lang_Object;
  const ObjectRef arrayList = boot("java/util/ArrayList");
  const ObjectRef list = boot("java/util/List");
  EXPECT_EQ(nameOf(Kvl_java_lang_Class_getSuperclass(ctx, boot("nclass/Failure"))), "java.lang.Exception");
  EXPECT_EQ(nameOf(Kvl_java_lang_Class_getSuperclass(ctx, arrayList)), "java.util.AbstractList");
  EXPECT_EQ(Kvl_java_lang_Class_getSuperclass(ctx, object), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getSuperclass(ctx, list), 0u) << "an interface has no superclass";
  EXPECT_EQ(Kvl_java_lang_Class_getSuperclass(ctx, vm->wkClass_array_java_lang_String), object);

  const struct {
    ObjectRef self, other;
    uint8_t assignable;
  } cases[] = {{object, vm->wkClass_java_lang_String, 1},   {vm->wkClass_java_lang_String, object, 0},
               {list, arrayList, 1},                         {arrayList, list, 0},
               {object, vm->wkClass_array_java_lang_String, 1}, {list, list, 1},
               {vm->primitiveClasses[TYPE_ID_INT], object, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(nameOf(c.self) + " <- " + nameOf(c.other));
    EXPECT_EQ(Kvl_java_lang_Class_isAssignableFrom(ctx, c.self, c.other), c.assignable);
    EXPECT_EQ(Kvl_java_lang_Class_compatibleClass(ctx, c.self, c.other), c.assignable);
  }
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_Class_isAssignableFrom(ctx, object, 0); })),
            "java.lang.NullPointerException");
}

TEST_F(ClassNatives, DirectInterfacesInDeclarationOrder) {
  const ObjectRef plain = boot("nclass/Plain");
  ASSERT_EQ(Kvl_java_lang_Class_numInterfaces(ctx, plain), 1);
  EXPECT_EQ(nameOf(Kvl_java_lang_Class_getInterface(ctx, plain, 0)), "java.lang.Runnable");
  const ObjectRef arrayList = boot("java/util/ArrayList");
  std::set<std::string> names;
  for (int32_t i = 0; i < Kvl_java_lang_Class_numInterfaces(ctx, arrayList); i++) {
    names.insert(nameOf(Kvl_java_lang_Class_getInterface(ctx, arrayList, i)));
  }
  EXPECT_EQ(names.count("java.util.List"), 1u);
  EXPECT_EQ(Kvl_java_lang_Class_numInterfaces(ctx, vm->wkClass_java_lang_Object), 0);
}

TEST_F(ClassNatives, ModifiersOfNestedClassesComeFromTheirInnerClassesEntry) {
  const struct {
    const char* name;
    int32_t modifiers;   // as the JDK's Class.getModifiers reports them
  } cases[] = {
      {"nclass/Outer", 0x0001},
      {"nclass/Outer$Hidden", 0x0002 | 0x0008 | 0x0010},   // private static final
      {"nclass/Outer$Base", 0x0004 | 0x0008 | 0x0400},     // protected abstract static
      {"nclass/Outer$Inner", 0x0001},
      {"nclass/Outer$Nested", 0x0008 | 0x0200 | 0x0400},   // package-private static interface
      {"nclass/Tag", 0x0001 | 0x0200 | 0x0400 | 0x2000},   // public annotation
  };
  for (const auto& c : cases) EXPECT_EQ(Kvl_java_lang_Class_getModifiers0(ctx, boot(c.name)), c.modifiers) << c.name;
}

TEST_F(ClassNatives, DeclaringAndEnclosingClasses) {
  const ObjectRef outer = boot("nclass/Outer");
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, boot("nclass/Outer$Hidden")), outer);
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, boot("nclass/Outer$Inner")), outer);
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, outer), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getEnclosingMethod0(ctx, outer), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getEnclosingMethod0(ctx, boot("nclass/Outer$Hidden")), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, vm->primitiveClasses[TYPE_ID_INT]), 0u);

  // The anonymous class of run(): enclosed by that method, declared by no class even though its
  // InnerClasses entry exists.
  const ObjectRef anonymous = boot("nclass/Outer$1");
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, anonymous), 0u);
  ObjectRef em = Kvl_java_lang_Class_getEnclosingMethod0(ctx, anonymous);
  ASSERT_NE(em, 0u);
  ASSERT_EQ(kelvraGC_arrayLength(em), 3);
  EXPECT_EQ(classOf(em), vm->wkClass_array_java_lang_Object);
  EXPECT_EQ(kelvraGC_GetRefArray(em, 0), outer);
  EXPECT_EQ(text(kelvraGC_GetRefArray(em, 1)), "run");
  EXPECT_EQ(text(kelvraGC_GetRefArray(em, 2)), "()V");

  // The local class of the static initialiser: an enclosing class without a method.
  const ObjectRef local = boot("nclass/Outer$1InInitializer");
  EXPECT_EQ(Kvl_java_lang_Class_getDeclaringClass0(ctx, local), 0u);
  em = Kvl_java_lang_Class_getEnclosingMethod0(ctx, local);
  ASSERT_NE(em, 0u);
  EXPECT_EQ(kelvraGC_GetRefArray(em, 0), outer);
  EXPECT_EQ(kelvraGC_GetRefArray(em, 1), 0u);
  EXPECT_EQ(kelvraGC_GetRefArray(em, 2), 0u);
}

TEST_F(ClassNatives, InnerClassEntriesNameInnerAndOuterClasses) {
  const ObjectRef outer = boot("nclass/Outer");
  const int32_t n = Kvl_java_lang_Class_getInnerClassInfoEntryCount(ctx, outer);
  std::set<std::string> inner;
  for (int32_t i = 0; i < n; i++) {
    const ObjectRef in = Kvl_java_lang_Class_getInnerClassInfoInnerClass(ctx, outer, i);
    const ObjectRef out = Kvl_java_lang_Class_getInnerClassInfoOuterClass(ctx, outer, i);
    ASSERT_NE(in, 0u);
    inner.insert(nameOf(in) + (out == 0 ? "" : " in " + nameOf(out)));
  }
  EXPECT_EQ(inner.count("nclass.Outer$Hidden in nclass.Outer"), 1u);
  EXPECT_EQ(inner.count("nclass.Outer$Inner in nclass.Outer"), 1u);
  EXPECT_EQ(inner.count("nclass.Outer$1"), 1u) << "an anonymous class has no outer class entry";
  EXPECT_EQ(Kvl_java_lang_Class_getInnerClassInfoEntryCount(ctx, boot("nclass/Plain")), 0);
}

TEST_F(ClassNatives, MemberRecordsInDeclarationOrderWithTheirFeatures) {
  const ObjectRef outer = boot("nclass/Outer");
  std::vector<std::string> fields, methods;
  for (ObjectRef f = Kvl_java_lang_Class_getNextField(ctx, outer, 0); f != 0; f = Kvl_java_lang_Class_getNextField(ctx, outer, f)) {
    fields.push_back(text(Kvl_java_lang_Class_getFeatureName(ctx, f)) + " " +
                     text(Kvl_java_lang_Class_getFeatureDescriptor(ctx, f)) + " " +
                     std::to_string(Kvl_java_lang_Class_getFeatureAccessFlags(ctx, f, 0)));
    EXPECT_EQ(Kvl_java_lang_Class_getFieldSlot(ctx, f), int32_t(f));
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"fromInitializer Ljava/lang/Object; 9", "fromMethod Ljava/lang/Object; 9",
                                              "names Ljava/util/List; 1", "count I 4", "LIMIT J 26"}));
  ObjectRef run = 0;
  for (ObjectRef m = Kvl_java_lang_Class_getNextRoutine(ctx, outer, 0); m != 0; m = Kvl_java_lang_Class_getNextRoutine(ctx, outer, m)) {
    const std::string name = text(Kvl_java_lang_Class_getFeatureName(ctx, m));
    methods.push_back(name + text(Kvl_java_lang_Class_getFeatureDescriptor(ctx, m)) + " " +
                      std::to_string(Kvl_java_lang_Class_getFeatureAccessFlags(ctx, m, 1)));
    if (name == "run") run = m;
    EXPECT_EQ(Kvl_java_lang_Class_getMethodSlot(ctx, m), int32_t(m));
  }
  EXPECT_EQ(methods, (std::vector<std::string>{"<init>()V 1", "run()V 1", "plain()I 0", "<clinit>()V 8"}));
  ASSERT_NE(run, 0u);

  // Declared exceptions: a Class[] in declaration order, null without a throws clause.
  const ObjectRef exceptions = Kvl_java_lang_Class_getFeatureExceptionTypes(ctx, run);
  ASSERT_NE(exceptions, 0u);
  EXPECT_EQ(classOf(exceptions), vm->wkClass_array_java_lang_Class);
  ASSERT_EQ(kelvraGC_arrayLength(exceptions), 2);
  EXPECT_EQ(nameOf(kelvraGC_GetRefArray(exceptions, 0)), "java.io.IOException");
  EXPECT_EQ(nameOf(kelvraGC_GetRefArray(exceptions, 1)), "nclass.Failure");
  EXPECT_EQ(Kvl_java_lang_Class_getFeatureExceptionTypes(ctx, Kvl_java_lang_Class_getNextRoutine(ctx, outer, 0)), 0u);
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_Class_getFeatureName(ctx, 0); })), "java.lang.NullPointerException");
}

TEST_F(ClassNatives, GenericSignaturesOfClassesAndMembers) {
  const ObjectRef outer = boot("nclass/Outer");
  EXPECT_EQ(text(Kvl_java_lang_Class_getGenericSignature0(ctx, outer)), "<T:Ljava/lang/Object;>Ljava/lang/Object;");
  EXPECT_EQ(Kvl_java_lang_Class_getGenericSignature0(ctx, boot("nclass/Plain")), 0u);
  ObjectRef first = Kvl_java_lang_Class_getNextField(ctx, outer, 0);
  ObjectRef names = Kvl_java_lang_Class_getNextField(ctx, outer, Kvl_java_lang_Class_getNextField(ctx, outer, first));
  EXPECT_EQ(text(Kvl_java_lang_Class_getGenericFeatureDescriptor(ctx, names, 0)), "Ljava/util/List<Ljava/lang/String;>;");
  EXPECT_EQ(Kvl_java_lang_Class_getGenericFeatureDescriptor(ctx, first, 0), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getGenericFeatureDescriptor(ctx, Kvl_java_lang_Class_getNextRoutine(ctx, outer, 0), 1), 0u);
}

// The same data of classes read from the class image rather than from class files.
TEST_F(ClassNatives, ImageClassesReportNestingAndSignatures) {
  const ObjectRef library = boot("java/lang/LoadLibrary$NativeLibrary");
  EXPECT_EQ(Kvl_java_lang_Class_getModifiers0(ctx, library), 0x0008 | 0x0010) << "package-private static final";
  EXPECT_EQ(nameOf(Kvl_java_lang_Class_getDeclaringClass0(ctx, library)), "java.lang.LoadLibrary");
  EXPECT_EQ(Kvl_java_lang_Class_getEnclosingMethod0(ctx, library), 0u);
  const std::string signature = text(Kvl_java_lang_Class_getGenericSignature0(ctx, boot("java/util/ArrayList")));
  EXPECT_EQ(signature.substr(0, 45), "<E:Ljava/lang/Object;>Ljava/util/AbstractList") << signature;
  // Object.wait(J) declares InterruptedException; Object.<init> declares nothing.
  const ObjectRef object = vm->wkClass_java_lang_Object;
  std::string declared;
  for (ObjectRef m = Kvl_java_lang_Class_getNextRoutine(ctx, object, 0); m != 0; m = Kvl_java_lang_Class_getNextRoutine(ctx, object, m)) {
    const std::string name = text(Kvl_java_lang_Class_getFeatureName(ctx, m)) + text(Kvl_java_lang_Class_getFeatureDescriptor(ctx, m));
    const ObjectRef exceptions = Kvl_java_lang_Class_getFeatureExceptionTypes(ctx, m);
    if (name == "<init>()V") {
      EXPECT_EQ(exceptions, 0u);
    }
    if (name == "wait(J)V") {
      ASSERT_NE(exceptions, 0u);
      ASSERT_EQ(kelvraGC_arrayLength(exceptions), 1);
      declared = nameOf(kelvraGC_GetRefArray(exceptions, 0));
    }
  }
  EXPECT_EQ(declared, "java.lang.InterruptedException");
}

TEST_F(ClassNatives, RawAnnotationsAreByteArraysOrNull) {
  const ObjectRef outer = boot("nclass/Outer");
  const ObjectRef byteArrayClass = vm->primitiveArrayClasses[TYPE_ID_BYTE];
  const ObjectRef classAnnotations = Kvl_java_lang_Class_getRawAnnotations(ctx, outer);
  ASSERT_NE(classAnnotations, 0u);
  EXPECT_EQ(classOf(classAnnotations), byteArrayClass);
  // num_annotations u2 = 1 first.
  EXPECT_EQ(kelvraGC_GetArray8(classAnnotations, 0), 0u);
  EXPECT_EQ(kelvraGC_GetArray8(classAnnotations, 1), 1u);
  EXPECT_EQ(Kvl_java_lang_Class_getRawAnnotations(ctx, boot("nclass/Plain")), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getRawTypeAnnotations(ctx, outer), 0u);

  ObjectRef names = Kvl_java_lang_Class_getNextField(ctx, outer, 0);
  names = Kvl_java_lang_Class_getNextField(ctx, outer, Kvl_java_lang_Class_getNextField(ctx, outer, names));
  const ObjectRef fieldAnnotations = Kvl_java_lang_Class_getFieldAnnotations(ctx, names);
  ASSERT_NE(fieldAnnotations, 0u);
  EXPECT_EQ(classOf(fieldAnnotations), byteArrayClass);
  EXPECT_EQ(Kvl_java_lang_Class_getFieldAnnotations(ctx, Kvl_java_lang_Class_getNextField(ctx, outer, 0)), 0u);

  const ObjectRef init = Kvl_java_lang_Class_getNextRoutine(ctx, outer, 0);
  const ObjectRef run = Kvl_java_lang_Class_getNextRoutine(ctx, outer, init);
  EXPECT_NE(Kvl_java_lang_Class_getMethodAnnotations(ctx, run), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getMethodAnnotations(ctx, init), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getMethodParameterAnnotations(ctx, run), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_getMethodAnnotationDefault(ctx, run), 0u);
}

TEST_F(ClassNatives, AssertionStatusFollowsTheUserAndSystemFlags) {
  const ObjectRef bootClass = boot("nclass/Plain");
  const ObjectRef loader = newLoader();
  const Bytes bytes = classBytes("nclass/Plain");
  const ObjectRef appClass =
      Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, 0, byteArray(bytes), 0, int32_t(bytes.size()), 0);
  ASSERT_NE(appClass, 0u);
  for (int32_t user : {0, 1}) {
    for (int32_t system : {0, 1}) {
      vm->config.enableAssertions = user;
      vm->config.enableSystemAssertions = system;
      EXPECT_EQ(Kvl_java_lang_Class_desiredAssertionStatus0(ctx, bootClass), system);
      EXPECT_EQ(Kvl_java_lang_Class_desiredAssertionStatus0(ctx, appClass), user);
    }
  }
}

TEST_F(ClassNatives, ConstantPoolHolderAndRethrow) {
  const ObjectRef outer = boot("nclass/Outer");
  const ObjectRef holder = Kvl_java_lang_Class_getCpoolData(ctx, outer);
  EXPECT_EQ(classOf(holder), vm->wkClass_java_lang_Object);
  ASSERT_EQ(kelvraGC_arrayLength(holder), 1);
  EXPECT_EQ(kelvraGC_GetRefArray(holder, 0), ObjectRef(word(outer, CLASS_CPOOL_DATA)));

  const ObjectRef failure = kelvraInterpreter_allocJavaObject(ctx, boot("nclass/Failure"));
  kelvraGC_saveLocal(ctx, failure);
  EXPECT_EQ(thrown([&] { Kvl_java_lang_Class_nativeThrowException(ctx, failure); }), failure);
}

TEST_F(ClassNatives, VerifyByClassState) {
  const ObjectRef plain = boot("nclass/Plain");
  EXPECT_EQ(thrown([&] { Kvl_java_lang_Class_verify(ctx, plain); }), 0u);
  EXPECT_EQ(thrown([&] { Kvl_java_lang_Class_verify(ctx, vm->wkClass_java_lang_String); }), 0u);
  EXPECT_EQ(Kvl_java_lang_Class_inError(ctx, plain), 0);
  const ObjectRef broken = boot("nclass/Outer$Base");
  kelvraClasses_setClassError(ctx, broken, VM_ERR_NO_CLASS_DEF_FOUND, 0, 0);
  EXPECT_EQ(Kvl_java_lang_Class_inError(ctx, broken), 1);
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_Class_verify(ctx, broken); })),
            "java.lang.NoClassDefFoundError: nclass.Outer$Base");
  EXPECT_EQ(Kvl_java_lang_Class_getInterface(ctx, broken, 0), 0u) << "a class in error has no interfaces to give";
}

}  // namespace

namespace {

// The natives of an image class are bound to the builder's entries: the method at each record's
// index holds that record's stack entry.
void expectRowBound(ObjectRef cls, const NativeBindingRow& row) {
  ObjectRef method = kelvraGC_getObjectWord(cls, CLASS_METHODS);
  int32_t index = 0;
  for (int32_t i = 0; i < row.recordCount; i++) {
    const NativeBindingRecord& r = row.records[i];
    while (method != 0 && index < r.memberIndex) {
      method = kelvraGC_getObjectWord(method, METHOD_NEXT);
      index++;
    }
    ASSERT_NE(method, 0u) << "record " << i;
    const uint64_t entry = uint64_t(kelvraGC_getObjectWord(method, METHOD_CODE_POINTER)) |
                           uint64_t(kelvraGC_getObjectWord(method, METHOD_CODE_POINTER + 1)) << 32;
    EXPECT_EQ(entry, reinterpret_cast<uint64_t>(r.stackEntry)) << "record " << i;
  }
}

TEST_F(ClassNatives, NativesOfImageClassesAreBoundWhetherReadBeforeOrAfterTheTables) {
  const auto* rows = static_cast<const NativeBindingRow*>(vm->config.nativeBindings);
  auto rowOf = [&](const char* name) -> const NativeBindingRow* {
    for (int32_t i = 0; i < vm->config.nativeBindingCount; i++) {
      const int32_t n = rows[i].classNumber;
      if (rows[i].className == nullptr && n >= 0 && n < vm->config.classCount &&
          std::string(vm->config.classNames[n]) == name) {
        return &rows[i];
      }
    }
    return nullptr;
  };
  auto loaded = [&](const char* name) { return kelvraClasses_findInLoader(ctx, 0, kelvraUTF8_encode(ctx, 0, name), -1); };
  // Read while the VM came up, before the tables were applied: bound when they were applied.
  const NativeBindingRow* early = rowOf("java/lang/Thread");
  ASSERT_NE(early, nullptr);
  ASSERT_NE(loaded("java/lang/Thread"), 0u);
  expectRowBound(vm->wkClass_java_lang_Thread, *early);
  // Not needed to come up: not read by applying the tables, bound when it is read.
  for (const char* name : {"java/util/zip/Inflater", "sun/misc/Perf"}) {
    SCOPED_TRACE(name);
    const NativeBindingRow* row = rowOf(name);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->recordCount, 0);
    EXPECT_EQ(loaded(name), 0u);
    ObjectRef cls = 0;
    ASSERT_EQ(kelvraClasses_findBootClass(ctx, name, &cls), VM_OK);
    expectRowBound(cls, *row);
  }
}

}  // namespace
