// The VM of the Class and ClassLoader native tests: the class library's image bootstrapped (the
// well-known classes in their slots), a Thread object for the pending exception, and the fixture
// classes of tests/fixtures/nclass on the boot class path. Natives are called as the stack adapter
// calls them; a throw is caught by a catch-all handler record.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_loadclass.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_resources.h"
#include "test_classes_image_fixture.h"

namespace nclasstest {

using classestest::Bytes;

class NativeClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    v.create(size_t(32) << 20);
    ctx = v.ctx;
    vm = v.vm;
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, int32_t(valueStack.size()) + 64), 1);
    ctx->valueStack = valueStack.data();
    ctx->valueStackCapacity = int32_t(valueStack.size());
    ctx->frameIndex = KELVRA_NO_FRAME;
    vm->bootClassPath = KELVRA_NCLASS_FIXTURES;
    vm->config.classLookupHook = kelvraLoadClass_loadFromBootClassPath;
    ASSERT_EQ(kelvraClasses_initClassTables(ctx), VM_OK);
    ASSERT_EQ(kelvraClasses_initWellKnownClasses(ctx), VM_OK) << text(kelvraExceptions_errorMessage(ctx));
    // The builder's tables: the natives of the image classes bound to their entries.
    ASSERT_EQ(kelvraVM_applyBuilderTables(ctx, 0), VM_OK) << text(kelvraExceptions_errorMessage(ctx));
    ctx->threadObject = kelvraInterpreter_allocJavaObject(ctx, vm->wkClass_java_lang_Thread);
    ASSERT_NE(ctx->threadObject, 0u);
    kelvraGC_saveLocal(ctx, ctx->threadObject);
  }
  void TearDown() override {
    kelvraLoadClass_closeClassPathArchives(vm);
    vm->config.priorityMap = nullptr;   // tracked memory: the registry releases it
    kelvraResources_done();
  }

  // ---- values ----
  static std::string text(ObjectRef chars) {
    std::string s;
    for (int32_t i = 0; chars != 0 && i < kelvraGC_arrayLength(chars); i++) s.push_back(char(kelvraGC_GetArray16(chars, i)));
    return chars == 0 ? "<null>" : s;
  }
  // A new String, held for the rest of the test. (Takes a C string: a std::string made inside a
  // lambda given to thrown() would not be destroyed when the native throws.)
  ObjectRef string(const char* s) {
    ObjectRef r = kelvraMisc_CStringToJavaString(ctx, s);
    kelvraGC_saveLocal(ctx, r);
    return r;
  }
  ObjectRef boot(const std::string& internalName) {
    ObjectRef cls = 0;
    EXPECT_EQ(kelvraClasses_findBootClass(ctx, internalName.c_str(), &cls), VM_OK)
        << internalName << ": " << text(kelvraExceptions_errorMessage(ctx));
    return cls;
  }
  std::string nameOf(ObjectRef cls) { return cls == 0 ? "<null>" : text(Kvl_java_lang_Class_getName0(ctx, cls)); }
  static uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
  static ObjectRef classOf(ObjectRef object) { return ObjectRef(word(object, OBJ_CLASS_WORD)); }

  // The bytes of a fixture class file.
  static Bytes classBytes(const std::string& internalName) {
    std::ifstream in(std::string(KELVRA_NCLASS_FIXTURES) + "/" + internalName + ".class", std::ios::binary);
    EXPECT_TRUE(in.good()) << internalName;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ObjectRef byteArray(const Bytes& bytes) {
    ObjectRef a = v.byteArray(bytes);
    kelvraGC_saveLocal(ctx, a);
    return a;
  }

  // ---- throws ----
  // The exception f throws (0 when it returns), the stack as it was before.
  template <typename F>
  ObjectRef thrown(F f) {
    const int32_t top = ctx->stackTop;
    const ObjectRef e = classestest::catchJava(ctx, f);
    kelvraExceptions_setPending(ctx, 0);
    for (int32_t s = top; s < ctx->stackTop; s++) ctx->refTags[s] = 0;
    ctx->stackTop = top;
    if (e != 0) kelvraGC_saveLocal(ctx, e);
    return e;
  }
  // "<exception class>: <message>" of a thrown exception ("<none>" when nothing was thrown).
  std::string describe(ObjectRef e) {
    if (e == 0) return "<none>";
    const ObjectRef message = ObjectRef(word(e, THROWABLE_DETAIL_MESSAGE_WORD));
    return nameOf(classOf(e)) + (message == 0 ? "" : ": " + text(message));
  }

  // A new instance of an application loader (no constructor runs) with its own class set.
  ObjectRef newLoader() {
    const ObjectRef loaderClass = boot("nclass/TestLoader");
    const ObjectRef loader = kelvraInterpreter_allocJavaObject(ctx, loaderClass);
    kelvraGC_saveLocal(ctx, loader);
    const ObjectRef set = Kvl_java_lang_ClassLoader_getNewPSArray(ctx);
    const int32_t w = int32_t(word(vm->wkField_ClassLoader_loadedClasses_psArray, FIELD_OFFSET_OR_VALUE)) / 4;
    kelvraGC_setObjectRefWord(ctx, loader, w, set);
    return loader;
  }

  classestest::ClassesVm v;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
  std::vector<int32_t> valueStack = std::vector<int32_t>(4096);
};

}  // namespace nclasstest
