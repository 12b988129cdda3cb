// The VM of the class reader's tests: a heap in a private reservation, one thread context, the
// VM's name set, and a small "class world" that defines classes from the fixture class files with
// the boot loader. The functions of the lookup, loading, linking and constant-pool modules that
// the reader calls are stood in for here (they replace the runtime's weak placeholders): they
// resolve superclasses and interfaces through the class world and keep the error record of the
// thread. The signatures are those of the modules' own headers; delete each stand-in when its
// module's definition is in the runtime (the constant pool and error record with the constant-pool
// module; the loading, linking, lookup and access functions with the class-loading module).
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_list.h"
#include "kelvra_loadclass.h"
#include "kelvra_monitor.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace readertest {

using Bytes = std::vector<uint8_t>;


inline std::string nameText(ThreadContext* ctx, NameRef name) {
  char buffer[512];
  kelvraUTF8_toCString(ctx, name.holder, name.index, 0, -1, buffer, sizeof buffer);
  return buffer;
}
inline std::string classNameText(ThreadContext* ctx, ObjectRef cls) {
  if (kelvraGC_getObjectWord(cls, CLASS_THIS_CLASS) == 0) return "<Class name not loaded yet>";
  return nameText(ctx, kelvraReading::className(cls));
}
inline std::string memberText(ThreadContext* ctx, ObjectRef member) {
  NameRef n, d;
  kelvraClasses_getMemberNameAndType(ctx, member, &n.holder, &n.index, &d.holder, &d.index);
  return nameText(ctx, n) + nameText(ctx, d);
}
inline std::string bytesText(ObjectRef bytes) {
  std::string s;
  for (int32_t i = 0; i < kelvraGC_arrayLength(bytes); i++) s.push_back(char(kelvraGC_GetArray8(bytes, i)));
  return s;
}

// The text of the thread's recorded error: its C text, else its message string (a char array).
inline std::string errorTextOf(ThreadContext* ctx) {
  if (ctx->errorCMessage != nullptr) return ctx->errorCMessage;
  const ObjectRef message = kelvraExceptions_errorMessage(ctx);
  std::string text;
  for (int32_t i = 0; message != 0 && i < kelvraGC_arrayLength(message); i++) {
    text.push_back(char(kelvraGC_GetArray16(message, i)));
  }
  return text;
}

// The class world: every class defined so far, by name, kept alive as a root.
struct ClassWorld {
  ThreadContext* ctx = nullptr;
  std::map<std::string, ObjectRef> classes;
  std::map<std::string, Bytes> overrides;   // class files given by a test instead of the fixtures

  static Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The class file from the first directory of the class path (then the boot directory) that has it.
  static Bytes classFile(const std::string& name) {
    const std::string path = std::string(KELVRA_CLASSREADER_CLASSES) + ":" + KELVRA_CLASSREADER_BOOT;
    for (size_t start = 0; start < path.size();) {
      size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      Bytes b = end > start ? readFile(path.substr(start, end - start) + "/" + name + ".class") : Bytes();
      if (!b.empty()) return b;
      start = end + 1;
    }
    return {};
  }
  ObjectRef byteArray(const Bytes& bytes) {
    ObjectRef a = kelvraGC_allocArray8(ctx, int32_t(bytes.size()));
    if (a == 0) return 0;
    for (size_t i = 0; i < bytes.size(); i++) kelvraGC_SetArray8(a, int32_t(i), bytes[i]);
    return a;
  }
  // Defines the class from the bytes; -> the error code, *out the class or 0.
  VmErrorCode define(const Bytes& bytes, ObjectRef* out) {
    ObjectRef array = byteArray(bytes);
    kelvraGC_saveLocal(ctx, array);
    ObjectRef reader = array == 0 ? 0 : kelvraRider_createForByteArray(ctx, array, 0, int32_t(bytes.size()));
    kelvraGC_saveLocal(ctx, reader);
    if (reader == 0) {
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      *out = 0;
      return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "no memory for the class file");
    }
    const VmErrorCode code = kelvraClasses_createClass(ctx, reader, 0, out);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    if (*out != 0) {
      kelvraGC_addToRoots(ctx, *out);
      classes[classNameText(ctx, *out)] = *out;
    }
    return code;
  }
  // Loads the class with the boot loader through the loading module; the class data comes from
  // a test's own bytes (the lookup hook below), else from the boot class path (the fixture
  // directories).
  VmErrorCode load(const std::string& name, ObjectRef* out) {
    auto found = classes.find(name);
    if (found != classes.end()) {
      *out = found->second;
      return VM_OK;
    }
    // With a class image the boot loader takes its classes from the image: the class files are
    // then defined by a loader of their own.
    const ObjectRef loader = ctx->vm->config.classCount > 0 ? fileLoader : 0;
    const VmErrorCode code = kelvraClasses_loadClassFromCName(ctx, loader, name.c_str(), out);
    if (*out != 0) classes[name] = *out;
    return code;
  }
  // Image classes by class number, each defined with the boot loader when the image lets it load
  // the class, else with the application loader.
  std::map<int32_t, ObjectRef> byNumber;
  ObjectRef appLoader = 0;
  ObjectRef fileLoader = 0;   // defines the fixture class files when the VM has a class image
  VmErrorCode loadNumber(int32_t k, ObjectRef* out) {
    auto found = byNumber.find(k);
    if (found != byNumber.end()) {
      *out = found->second;
      return VM_OK;
    }
    VmErrorCode code = kelvraReading::ERR_CLASS_NOT_FOUND;
    for (ObjectRef loader : {ObjectRef(0), appLoader}) {
      ObjectRef reader = kelvraRider_createForRomClass(ctx, k);
      kelvraGC_saveLocal(ctx, reader);
      code = kelvraClasses_createClass(ctx, reader, loader, out);
      kelvraGC_releaseLocal(ctx);
      if (code != kelvraReading::ERR_CLASS_NOT_FOUND) break;
    }
    if (*out != 0) {
      kelvraGC_addToRoots(ctx, *out);
      byNumber[k] = *out;
    }
    return code;
  }
  // The application loader has asked its parent for the class: it becomes known to that loader
  // too, as the Java side of a delegating loader would record it.
  void delegate(const std::string& name) {
    ObjectRef c = get(name);
    kelvraGC_saveLocal(ctx, c);
    EXPECT_EQ(kelvraClasses_registerClass(ctx, c, appLoader), VM_OK) << name;
    kelvraGC_releaseLocal(ctx);
  }
  ObjectRef get(const std::string& name) {
    ObjectRef c = 0;
    const VmErrorCode code = load(name, &c);
    EXPECT_EQ(code, VM_OK) << name << ": " << errorTextOf(ctx);
    return c;
  }
};
inline ClassWorld world;

inline std::string errorText() { return errorTextOf(world.ctx); }

// The class lookup hook of the test VM: a test's own bytes for the class, else the boot class path.
inline int32_t lookupClass(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex, ObjectRef* reader) {
  auto given = world.overrides.find(nameText(ctx, NameRef{nameHolder, nameIndex}));
  if (given == world.overrides.end()) return kelvraLoadClass_loadFromBootClassPath(ctx, nameHolder, nameIndex, reader);
  ObjectRef array = world.byteArray(given->second);
  kelvraGC_saveLocal(ctx, array);
  *reader = array == 0 ? 0 : kelvraRider_createForByteArray(ctx, array, 0, int32_t(given->second.size()));
  kelvraGC_releaseLocal(ctx);
  return *reader == 0 ? kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "class file") : VM_OK;
}

inline NameRef poolClassName(ObjectRef cls, int32_t entry) {
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  return NameRef{pool, kelvraGC_GetArray32Mix(pool, entry)};
}

inline constexpr ObjectRef kLoadClassInternal = 0x10;   // stands for the method record

struct ReaderVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(64) << 20;
  int32_t stackBase = 0;
  std::vector<int32_t> valueStack = std::vector<int32_t>(256);

  static void pace(ThreadContext* c, int32_t n) { c->gcRecord->freeBlocks -= n; }

  void create(size_t initialBytes = size_t(16) << 20) {
    kelvraResources_init();
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraConfig_init(&vm->config);
    void* m = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    memory = static_cast<uint8_t*>(m);
    kelvraMemoryBase = 0;
    ctx->vm = vm;
    ASSERT_EQ(kelvraGC_initHeap(ctx, &vm->gc, memory, memory + initialBytes, memory + reserved, 0, 0, 0, 10,
                                nullptr),
              1);
    vm->gc.pacingFunction = pace;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 256), 1);
    vm->nameSet = kelvraSortedSet_create(ctx, kelvraUTF8_compareByteArrays, nullptr);
    ASSERT_NE(vm->nameSet, 0u);
    kelvraGC_addToRoots(ctx, vm->nameSet);
    // The loading module's tables; class files come from the boot class path.
    // The thread's Java Thread object (18 words, as the bootstrap makes it), where the error record
    // keeps its message and pending exception.
    ctx->threadObject = kelvraGC_allocRootObject(ctx, 0x350CA, 18);
    vm->bootClassSet = kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
    ASSERT_NE(vm->bootClassSet, 0u);
    vm->classDefinitionMonitor = kelvraMonitor_allocMonitorObject(ctx);
    vm->packageMonitor = kelvraMonitor_allocMonitorObject(ctx);
    vm->bootPackagesReported = kelvraList_new(ctx);
    vm->bootPackagesNew = kelvraList_new(ctx);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->bootPackagesReported), 0u);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->bootPackagesNew), 0u);
    vm->emptyPlaceholder = kelvraGC_allocArray8(ctx, 0);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->emptyPlaceholder), 0u);
    ASSERT_EQ(kelvraLoadClass_initKelvraClassPathArray(
                  ctx, KELVRA_CLASSREADER_CLASSES ":" KELVRA_CLASSREADER_BOOT, &vm->bootClassPathList),
              VM_OK);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->bootClassPathList), 0u);
    vm->config.classLookupHook = lookupClass;
    stackBase = ctx->stackTop;
    world = ClassWorld{};
    world.ctx = ctx;
    // The application loader: a Java loader object whose word 5 is its class set; its Java side
    // is the engine stand-in below.
    ctx->valueStack = valueStack.data();
    vm->wkField_ClassLoader_loadedClasses_psArray = kelvraGC_allocRootObject(ctx, FIELD_BITMAP, FIELD_WORDS);
    *kelvraGC_objectWordAddress(vm->wkField_ClassLoader_loadedClasses_psArray, FIELD_OFFSET_OR_VALUE) = 20;
    vm->wkMethod_ClassLoader_loadClassInternal = kLoadClassInternal;
    for (ObjectRef* loader : {&world.appLoader, &world.fileLoader}) {
      *loader = kelvraGC_allocRootObject(ctx, (1u << 4) | (1u << 5), 8);
      kelvraMonitor_initObjectMonitor(ctx, *loader);
      kelvraGC_setObjectRefWord(ctx, *loader, 5,
                                kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames,
                                                            kelvraClasses_compareNameToClass));
    }
    // The class of the error messages (strings need only their class word here; loading
    // java/lang/String would load java/lang/Object before a test could watch it load).
    vm->wkClass_java_lang_String = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    ASSERT_NE(vm->wkClass_java_lang_String, 0u);
  }
  void destroy() {
    world.classes.clear();
    world.byNumber.clear();
    if (ctx != nullptr) {
      EXPECT_EQ(ctx->stackTop, stackBase) << "local roots left registered";
    }
    if (vm != nullptr && vm->classDefinitionMonitor != 0) {
      EXPECT_EQ(kelvraMonitor_getOwner(ctx, vm->classDefinitionMonitor), nullptr) << "class-definition lock left held";
    }
    if (vm != nullptr) kelvraLoadClass_closeClassPathArchives(vm);
    if (memory != nullptr) munmap(memory, reserved);
    free(vm);
    free(ctx);
    kelvraResources_done();
  }
};

// ---- bytes of hand-made class files ------------------------------------------------------------

struct ClassBytes {
  Bytes b;
  ClassBytes& u1(uint32_t v) { b.push_back(uint8_t(v)); return *this; }
  ClassBytes& u2(uint32_t v) { return u1(v >> 8).u1(v); }
  ClassBytes& u4(uint32_t v) { return u2(v >> 16).u2(v); }
  ClassBytes& utf8(const std::string& s) {
    u1(1).u2(uint32_t(s.size()));
    for (char c : s) u1(uint8_t(c));
    return *this;
  }
};

}  // namespace readertest

// ---- stand-in of the execution engine (not in the runtime yet) -------------------------------------
// The Java side of the test's loaders, loadClassInternal(name): the application loader gives the
// image class of that name (the image's own loader choice, as loadNumber makes it), else the boot
// loader's class; the file loader defines the class from the fixture class file.
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef method) {
  EXPECT_EQ(method, readertest::kLoadClassInternal);
  ctx->stackTop -= 2;
  const ObjectRef chars = ObjectRef(ctx->valueStack[ctx->stackTop + 1]);
  ctx->refTags[ctx->stackTop] = ctx->refTags[ctx->stackTop + 1] = 0;
  std::string name;
  for (int32_t i = 0; i < kelvraGC_arrayLength(chars); i++) {
    const char c = char(kelvraGC_GetArray16(chars, i));
    name.push_back(c == '.' ? '/' : c);
  }
  ObjectRef result = 0;
  if (ObjectRef(ctx->valueStack[ctx->stackTop]) == readertest::world.fileLoader) {
    // The file loader defines the class from its class file.
    const readertest::Bytes bytes = readertest::ClassWorld::classFile(name);
    ObjectRef array = readertest::world.byteArray(bytes);
    kelvraGC_saveLocal(ctx, array);
    ObjectRef reader = kelvraRider_createForByteArray(ctx, array, 0, int32_t(bytes.size()));
    kelvraGC_saveLocal(ctx, reader);
    if (!bytes.empty() && reader != 0) {
      kelvraClasses_defineClass(ctx, reader, readertest::world.fileLoader, 0, 0, &result, 0);
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    ctx->valueStack[ctx->stackTop] = int32_t(result);
    ctx->refTags[ctx->stackTop] = result;
    ctx->stackTop++;
    return;
  }
  int32_t k = 0;
  while (k < ctx->vm->config.classCount && name != ctx->vm->config.classNames[k]) k++;
  if (k < ctx->vm->config.classCount) readertest::world.loadNumber(k, &result);
  else readertest::world.load(name, &result);
  ctx->valueStack[ctx->stackTop] = int32_t(result);
  ctx->refTags[ctx->stackTop] = result;
  ctx->stackTop++;
}
