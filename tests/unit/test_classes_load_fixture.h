// The VM of the class-loading tests: the class image the builder made at build time from the
// fixture classes (tests/fixtures/classload), the boot loader's class set, the class lookup table,
// the class-definition monitor, the name set, primitive classes, a Thread object for the error
// record, and stand-ins for the execution engine's Java calls, array allocation and monitor
// messages (the engine is not in the runtime yet; delete them when it is). Reading, the constant
// pool, the error record and the class data accessors are the runtime's own.
#pragma once

#include <cstdarg>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_list.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "test_classes_image_fixture.h"

namespace loadtest {

using classestest::ClassesVm;

// The Java side of a class loader: loader object, name (with dots) -> class, or 0; or sets a
// pending exception.
inline std::function<ObjectRef(ObjectRef, const std::string&)> loadClassInternal;
inline int32_t javaCalls = 0;
inline constexpr ObjectRef kLoadClassInternal = 0x10;   // stands for the method records
inline constexpr ObjectRef kGetClassLoadingLock = 0x11;
inline std::function<ObjectRef(ObjectRef, const std::string&)> getClassLoadingLock;
// defineClassSourceLocation: loader, protection domain -> the source location's text.
inline constexpr ObjectRef kDefineClassSourceLocation = 0x12;
inline std::function<std::string(ObjectRef, ObjectRef)> sourceLocation;

// The text of a message: a Java string of the modules (a char array).
inline std::string textOf(ObjectRef message) {
  std::string text;
  for (int32_t i = 0; message != 0 && i < kelvraGC_arrayLength(message); i++) {
    text.push_back(char(kelvraGC_GetArray16(message, i)));
  }
  return text;
}
// The text of the thread's recorded error: its C text, else its message.
inline std::string errorText(ThreadContext* ctx) {
  return ctx->errorCMessage != nullptr ? std::string(ctx->errorCMessage) : textOf(kelvraExceptions_errorMessage(ctx));
}

inline std::string nameText(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  char buffer[512];
  kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
  return buffer;
}
inline std::string classNameOf(ThreadContext* ctx, ObjectRef cls) {
  ObjectRef h;
  int32_t i;
  kelvraClasses_getClassName(cls, &h, &i);
  return nameText(ctx, h, i);
}

inline uint32_t word(ObjectRef r, int32_t n) { return kelvraGC_getObjectWord(r, n); }
inline void setWord(ObjectRef r, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(r, n) = v; }
inline int32_t stateOf(ObjectRef cls) { return kelvraClasses_classState(word(cls, CLASS_STATE_AND_ACCESS)); }

}  // namespace loadtest

// ---- stand-in: the engine's call of a Java method -------------------------------------------------
// The tests' loaders are not Java code: the call answers the loader methods from the test's own
// functions.
// Calls of loadClassInternal and getClassLoadingLock: receiver and name string on the stack.
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method) {
  loadtest::javaCalls++;
  ctx->stackTop -= 2;
  const ObjectRef loader = ObjectRef(ctx->valueStack[ctx->stackTop]);
  const ObjectRef name = ObjectRef(ctx->valueStack[ctx->stackTop + 1]);
  ctx->refTags[ctx->stackTop] = ctx->refTags[ctx->stackTop + 1] = 0;
  ObjectRef result;
  if (method == loadtest::kDefineClassSourceLocation) {
    // The second argument is the protection domain; the result a Java string (a char array).
    const std::string location = loadtest::sourceLocation(loader, name);
    result = kelvraGC_allocArray16(ctx, int32_t(location.size()));
    for (size_t i = 0; i < location.size(); i++) kelvraGC_SetArray16(result, int32_t(i), uint8_t(location[i]));
  } else {
    std::string text = loadtest::textOf(name);   // a Java string of the name, with dots
    result = method == loadtest::kLoadClassInternal ? loadtest::loadClassInternal(loader, text)
                                                    : loadtest::getClassLoadingLock(loader, text);
  }
  if (kelvraExceptions_hasPending(ctx)) return;
  ctx->valueStack[ctx->stackTop] = int32_t(result);
  ctx->refTags[ctx->stackTop] = result;
  ctx->stackTop++;
}

namespace loadtest {

// The VM of a test: the image's configuration, the class tables and monitors of start-up, the
// primitive classes and a value stack for Java calls.
struct LoadVm : ClassesVm {
  std::vector<int32_t> valueStack = std::vector<int32_t>(256);
  int32_t stackBase = 0;

  void start() {
    create(size_t(16) << 20);
    kelvraClasses_installPrintConversions();
    javaCalls = 0;
    ctx->valueStack = valueStack.data();
    // The thread's Java Thread object (18 words, as the bootstrap makes it), where the error record
    // keeps its message and pending exception.
    ctx->threadObject = kelvraGC_allocRootObject(ctx, 0x350CA, 18);
    // The class of the error messages (strings need only their class word here).
    vm->wkClass_java_lang_String = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    vm->bootClassSet = kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
    ASSERT_NE(vm->bootClassSet, 0u);
    if (vm->config.classCount > 0) {
      vm->classLookupTable = kelvraGC_allocRefArray(ctx, vm->config.classCount);
      ASSERT_NE(kelvraGC_addToRoots(ctx, vm->classLookupTable), 0u);
    }
    vm->classDefinitionMonitor = kelvraMonitor_allocMonitorObject(ctx);
    // The VM's name set, where the class reader interns the names of the boot loader's classes.
    vm->nameSet = kelvraClasses_createRootSet(ctx, kelvraUTF8_compareByteArrays, kelvraClasses_compareNameToChars);
    ASSERT_NE(vm->nameSet, 0u);
    // The system packages of the boot loader's classes.
    vm->packageMonitor = kelvraMonitor_allocMonitorObject(ctx);
    vm->bootPackagesReported = kelvraList_new(ctx);
    vm->bootPackagesNew = kelvraList_new(ctx);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->bootPackagesReported), 0u);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->bootPackagesNew), 0u);
    vm->emptyPlaceholder = kelvraGC_allocArray8(ctx, 0);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->emptyPlaceholder), 0u);
    static const char* const kPrimitiveNames[] = {nullptr, "void", nullptr, nullptr, "boolean", "char",
                                                  "float", "double", "byte", "short", "int", "long"};
    for (int32_t code = TYPE_ID_VOID; code <= TYPE_ID_LONG; code++) {
      if (kPrimitiveNames[code] != nullptr) vm->primitiveClasses[code] = primitive(kPrimitiveNames[code], code);
    }
    stackBase = ctx->stackTop;
  }

  // A primitive class: a class record of its own name, no superclass, initialised.
  ObjectRef primitive(const char* name, int32_t code) {
    ObjectRef cls = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    ObjectRef pool = classestest::newPool(*this, 2);
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, pool);
    kelvraGC_SetArray32Mix(pool, 0, 0xFFFFFF);
    kelvraGC_setArray32MixRef(ctx, pool, 1, kelvraUTF8_encode(ctx, 0, name));
    setWord(cls, CLASS_THIS_CLASS, 1);
    setWord(cls, CLASS_TYPE_CODE, uint32_t(code));
    setWord(cls, CLASS_STATE_AND_ACCESS, 0x411 | ACC_CLASS_OF_BOOTLOADER |
                                              (uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT));
    return cls;
  }

  // Loads (and links) a class of the boot loader by name; fails the test on an error.
  ObjectRef boot(const std::string& name, bool link = true) {
    ObjectRef cls = 0;
    VmErrorCode rc = link ? kelvraClasses_findBootClass(ctx, name.c_str(), &cls)
                          : kelvraClasses_loadClassFromCName(ctx, 0, name.c_str(), &cls);
    EXPECT_EQ(rc, 0) << name << ": " << errorText(ctx);
    return cls;
  }
  ObjectRef name(const std::string& text) { return kelvraUTF8_encode(ctx, 0, text.c_str()); }

  // The well-known classes the type tests and array classes name.
  void wellKnown() {
    vm->wkClass_java_lang_Object = boot("java/lang/Object");
    vm->wkClass_java_lang_Class = boot("java/lang/Class");
    vm->wkClass_java_lang_Cloneable = boot("java/lang/Cloneable");
    vm->wkClass_java_io_Serializable = boot("java/io/Serializable");
    // The arrays of the primitive types, as start-up makes them.
    const std::pair<const char*, int32_t> arrays[] = {{"[Z", TYPE_ID_BOOLEAN}, {"[C", TYPE_ID_CHAR}, {"[F", TYPE_ID_FLOAT},
                                                      {"[D", TYPE_ID_DOUBLE},  {"[B", TYPE_ID_BYTE}, {"[S", TYPE_ID_SHORT},
                                                      {"[I", TYPE_ID_INT},     {"[J", TYPE_ID_LONG}};
    for (auto [arrayName, code] : arrays) {
      ObjectRef array = 0;
      EXPECT_EQ(kelvraClasses_createArrayClassByCName(ctx, arrayName, vm->primitiveClasses[code], &array), 0) << arrayName;
      EXPECT_EQ(kelvraClasses_linkClass(ctx, array), 0) << arrayName;
    }
  }
};

}  // namespace loadtest

namespace loadtest {
// The first class of each boot package recorded so far.
inline std::vector<std::string> bootPackageClasses(ThreadContext* ctx) {
  std::vector<std::string> out;
  ObjectRef head = ctx->vm->bootPackagesNew;
  for (ObjectRef n = kelvraList_first(head); n != 0 && n != head; n = kelvraList_next(head, n)) {
    out.push_back(classNameOf(ctx, ObjectRef(word(n, PACKAGE_CLASS))));
  }
  return out;
}
}  // namespace loadtest
