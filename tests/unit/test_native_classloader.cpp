// The natives of java/lang/ClassLoader on the class library's image: class sets, definition from
// bytes by an application loader and the boot loader, lookups, the boot loader's classes, the
// assertion directives, built-in resources and native library symbols.
#include <dlfcn.h>

#include <set>

#include "test_native_class_fixture.h"

using namespace nclasstest;

namespace {

using LoaderNatives = NativeClassTest;

TEST_F(LoaderNatives, ANewClassSetIsAnEmptyObject) {
  const ObjectRef set = Kvl_java_lang_ClassLoader_getNewPSArray(ctx);
  ASSERT_NE(set, 0u);
  EXPECT_EQ(classOf(set), vm->wkClass_java_lang_Object);
  EXPECT_EQ(kelvraSortedSet_size(ctx, set), 0);
}

TEST_F(LoaderNatives, DefinedClassesBelongToTheirLoaderAndAreFoundAgain) {
  const ObjectRef loader = newLoader();
  const Bytes bytes = classBytes("nclass/Plain");
  // The class data may lie anywhere in the array.
  Bytes padded(3, 0xEE);
  padded.insert(padded.end(), bytes.begin(), bytes.end());
  padded.push_back(0xEE);
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, loader, string("nclass.Plain")), 0u);
  const ObjectRef cls = Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, string("nclass.Plain"), byteArray(padded), 3,
                                                               int32_t(bytes.size()), 0);
  ASSERT_NE(cls, 0u);
  kelvraGC_saveLocal(ctx, cls);
  EXPECT_EQ(nameOf(cls), "nclass.Plain");
  EXPECT_EQ(ObjectRef(word(cls, CLASS_LOADER)), loader);
  EXPECT_NE(cls, boot("nclass/Plain")) << "the boot loader's class of the same name is another class";
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, loader, string("nclass.Plain")), cls);
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, loader, 0), 0u);
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, loader, string("nclass.Outer")), 0u);
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, 0, string("java.lang.String")), vm->wkClass_java_lang_String);

  const ObjectRef all = Kvl_java_lang_ClassLoader_getLoadedClassesFromLoader(ctx, loader);
  EXPECT_EQ(classOf(all), vm->wkClass_array_java_lang_Class);
  // The defined class, and the classes the loader was asked for while linking it.
  std::set<std::string> names;
  for (int32_t i = 0; i < kelvraGC_arrayLength(all); i++) names.insert(nameOf(kelvraGC_GetRefArray(all, i)));
  EXPECT_EQ(names.count("nclass.Plain"), 1u);
  EXPECT_EQ(names.count("nclass.Outer"), 0u);

  // Resolution links the class; a second definition of the name is refused.
  EXPECT_EQ(thrown([&] { Kvl_java_lang_ClassLoader_resolveClass0(ctx, cls); }), 0u);
  EXPECT_GE(kelvraClasses_classState(word(cls, CLASS_STATE_AND_ACCESS)), KELVRA_CLASS_STATE_LOADED);
  EXPECT_NE(thrown([&] {
              Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, 0, byteArray(bytes), 0, int32_t(bytes.size()), 0);
            }),
            0u);
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_ClassLoader_resolveClass0(ctx, 0); })), "java.lang.NullPointerException");
}

TEST_F(LoaderNatives, OnlyTheBootLoaderDefinesClassesOfPackageJava) {
  const Bytes bytes = classBytes("java/lang/Fake");
  const ObjectRef loader = newLoader();
  EXPECT_EQ(describe(thrown([&] {
              Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, string("java.lang.Fake"), byteArray(bytes), 0,
                                                     int32_t(bytes.size()), 0);
            })),
            "java.lang.SecurityException: Prohibited package name: java.lang");
  // Refused before the loader registers it: the loader does not know the class afterwards.
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findLoadedClass0(ctx, loader, string("java.lang.Fake")), 0u);
  // Without a name, the name the bytes give is checked.
  EXPECT_EQ(describe(thrown([&] {
              Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, 0, byteArray(bytes), 0, int32_t(bytes.size()), 0);
            })),
            "java.lang.SecurityException: Prohibited package name: java.lang");
  const ObjectRef cls =
      Kvl_java_lang_ClassLoader_defineClass0(ctx, 0, string("java.lang.Fake"), byteArray(bytes), 0, int32_t(bytes.size()), 0);
  ASSERT_NE(cls, 0u);
  EXPECT_EQ(word(cls, CLASS_LOADER), 0u);
  EXPECT_EQ(nameOf(cls), "java.lang.Fake");
}

TEST_F(LoaderNatives, RefusedDefinitionsThrowTheirErrors) {
  const Bytes bytes = classBytes("nclass/Plain");
  const ObjectRef loader = newLoader();
  const Bytes garbage = {0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 52, 0, 1};
  const struct {
    const char* what;
    ObjectRef name;
    Bytes data;
    int32_t off, len;
    std::string expected;
  } cases[] = {
      {"wrong name", string("nclass.Other"), bytes, 0, int32_t(bytes.size()), "java.lang.NoClassDefFoundError"},
      {"truncated", 0, garbage, 0, int32_t(garbage.size()), "java.lang.ClassFormatError"},
      {"range past the end", 0, bytes, 1, int32_t(bytes.size()), "java.lang.ArrayIndexOutOfBoundsException"},
  };
  for (const auto& c : cases) {
    const std::string what = describe(thrown([&] {
      Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, c.name, byteArray(c.data), c.off, c.len, 0);
    }));
    EXPECT_EQ(what.substr(0, c.expected.size()), c.expected) << c.what << ": " << what;
  }
  EXPECT_EQ(describe(thrown([&] { Kvl_java_lang_ClassLoader_defineClass0(ctx, loader, 0, 0, 0, 0, 0); })),
            "java.lang.NullPointerException");
}

TEST_F(LoaderNatives, BootClassesByDottedNameOrNull) {
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findBootClass0(ctx, string("java.lang.String")), vm->wkClass_java_lang_String);
  EXPECT_EQ(nameOf(Kvl_java_lang_ClassLoader_findBootClass0(ctx, string("nclass.Outer$Inner"))), "nclass.Outer$Inner");
  EXPECT_EQ(Kvl_java_lang_ClassLoader_findBootClass0(ctx, string("nclass.Missing")), 0u);
  EXPECT_EQ(ctx->errorCode, VM_OK) << "class not found leaves no recorded error";
}

TEST_F(LoaderNatives, DirectivesReportOnlyTheDefault) {
  for (int32_t enabled : {0, 1}) {
    vm->config.enableAssertions = enabled;
    const ObjectRef d = Kvl_java_lang_ClassLoader_retrieveDirectives(ctx);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(classOf(d), vm->wkClass_java_lang_AssertionStatusDirectives);
    const struct {
      ObjectRef field, arrayClass;
    } arrays[] = {{vm->wkField_AssertionStatusDirectives_classes, vm->wkClass_array_java_lang_String},
                  {vm->wkField_AssertionStatusDirectives_packages, vm->wkClass_array_java_lang_String},
                  {vm->wkField_AssertionStatusDirectives_classEnabled, vm->primitiveArrayClasses[TYPE_ID_BOOLEAN]},
                  {vm->wkField_AssertionStatusDirectives_packageEnabled, vm->primitiveArrayClasses[TYPE_ID_BOOLEAN]}};
    for (const auto& a : arrays) {
      const ObjectRef array = ObjectRef(word(d, int32_t(word(a.field, FIELD_OFFSET_OR_VALUE)) / 4));
      ASSERT_NE(array, 0u);
      EXPECT_EQ(classOf(array), a.arrayClass);
      EXPECT_EQ(kelvraGC_arrayLength(array), 0);
    }
    const int32_t offset = int32_t(word(vm->wkField_AssertionStatusDirectives_deflt, FIELD_OFFSET_OR_VALUE));
    EXPECT_EQ((word(d, offset / 4) >> (8 * (offset & 3))) & 0xFF, uint32_t(enabled));
  }
}

TEST_F(LoaderNatives, BuiltInResourcesAreFoundByExactName) {
  static const char* const names[] = {"a/first.txt", "m/middle.bin", "z/last"};
  vm->config.resourceCount = 3;
  vm->config.resourceNames = names;
  vm->config.resourceNameIndexes = nullptr;
  for (const char* name : names) EXPECT_EQ(Kvl_java_lang_ClassLoader_isROMresource(ctx, string(name)), 1) << name;
  for (const char* name : {"a/first", "m/middle.bin2", "", "0"}) {
    EXPECT_EQ(Kvl_java_lang_ClassLoader_isROMresource(ctx, string(name)), 0) << name;
  }
  vm->config.resourceCount = 0;
  EXPECT_EQ(Kvl_java_lang_ClassLoader_isROMresource(ctx, string("a/first.txt")), 0);
}

TEST_F(LoaderNatives, LibrarySymbolsAreLookedUpInTheGivenLibrary) {
  void* libm = dlopen("libm.so.6", RTLD_LAZY);
  ASSERT_NE(libm, nullptr);
  const int64_t handle = int64_t(reinterpret_cast<intptr_t>(libm));
  EXPECT_EQ(Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ctx, handle, string("cos")),
            int64_t(reinterpret_cast<intptr_t>(dlsym(libm, "cos"))));
  EXPECT_EQ(describe(thrown([&] {
              Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ctx, handle, string("no_such_symbol_here"));
            })),
            "java.lang.UnsatisfiedLinkError: Could not find symbol no_such_symbol_here in library.");
  // A name longer than the buffer is cut, so it names no symbol.
  const ObjectRef longName = string(std::string(300, 'c').c_str());
  EXPECT_NE(thrown([&] { Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ctx, handle, longName); }), 0u);
  dlclose(libm);
}

}  // namespace

namespace {

TEST_F(LoaderNatives, LibrariesLoadForTheAskingClassAndUnload) {
  ASSERT_NE(vm->wkMethod_NativeLibrary_getFromClass, 0u);
  ASSERT_NE(vm->wkField_NativeLibrary_handle, 0u);
  const ObjectRef libraryClass = boot("java/lang/LoadLibrary$NativeLibrary");
  ObjectRef fromClassField = 0;
  ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, libraryClass, "fromClass", "Ljava/lang/Class;", &fromClassField), VM_OK);
  const ObjectRef lib = kelvraInterpreter_allocJavaObject(ctx, libraryClass);
  kelvraGC_saveLocal(ctx, lib);
  kelvraGC_setObjectRefWord(ctx, lib, int32_t(word(fromClassField, FIELD_OFFSET_OR_VALUE)) / 4, boot("nclass/Plain"));
  const int32_t handleWord = int32_t(word(vm->wkField_NativeLibrary_handle, FIELD_OFFSET_OR_VALUE)) / 4;
  auto handleOf = [&] { return uint64_t(word(lib, handleWord)) | (uint64_t(word(lib, handleWord + 1)) << 32); };

  const ObjectRef name = string("libm.so.6");
  const int32_t top = ctx->stackTop, frame = ctx->frameIndex;
  Kvl_java_lang_ClassLoader_load(ctx, lib, name);
  EXPECT_EQ(ctx->stackTop, top) << "the frame and the locals are gone again";
  EXPECT_EQ(ctx->frameIndex, frame);
  const uint64_t handle = handleOf();
  ASSERT_NE(handle, 0u);
  EXPECT_NE(Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ctx, int64_t(handle), string("cos")), 0);

  EXPECT_EQ(thrown([&] { Kvl_java_lang_ClassLoader_unload(ctx, lib); }), 0u);
  EXPECT_EQ(handleOf(), 0u);

  const std::string failure =
      describe(thrown([&] { Kvl_java_lang_ClassLoader_load(ctx, lib, string("/nonexistent/libnothing.so")); }));
  EXPECT_EQ(failure.substr(0, 31), "java.lang.UnsatisfiedLinkError:") << failure;
  EXPECT_EQ(ctx->frameIndex, frame) << "the unwinding removed the frame of load";
  EXPECT_EQ(handleOf(), 0u);
}

}  // namespace
