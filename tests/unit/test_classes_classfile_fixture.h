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
#include "kelvra_gc.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace readertest {

using Bytes = std::vector<uint8_t>;

struct Recorded {
  VmErrorCode code = 0;
  std::string message;
  int32_t errors = 0;
  int32_t lockDepth = 0;
  std::string lastFormat;
  std::vector<ObjectRef> lastObjects;
};
inline Recorded recorded;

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
      recorded.message = "no memory for the class file";
      return VM_ERR_OUT_OF_MEMORY;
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
  VmErrorCode load(const std::string& name, ObjectRef* out) {
    auto found = classes.find(name);
    if (found != classes.end()) {
      *out = found->second;
      return VM_OK;
    }
    auto given = overrides.find(name);
    Bytes bytes = given != overrides.end() ? given->second : classFile(name);
    if (bytes.empty()) {
      *out = 0;
      recorded.code = kelvraReading::ERR_CLASS_NOT_FOUND;
      recorded.message = name;
      return kelvraReading::ERR_CLASS_NOT_FOUND;
    }
    return define(bytes, out);
  }
  // Image classes by class number, each defined with the boot loader when the image lets it load
  // the class, else with the application loader.
  std::map<int32_t, ObjectRef> byNumber;
  ObjectRef appLoader = 0;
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
  ObjectRef get(const std::string& name) {
    ObjectRef c = 0;
    const VmErrorCode code = load(name, &c);
    EXPECT_EQ(code, VM_OK) << name << ": " << recorded.message;
    return c;
  }
};
inline ClassWorld world;

inline NameRef poolClassName(ObjectRef cls, int32_t entry) {
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  return NameRef{pool, kelvraGC_GetArray32Mix(pool, entry)};
}

struct ReaderVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(64) << 20;
  int32_t stackBase = 0;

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
    stackBase = ctx->stackTop;
    world = ClassWorld{};
    world.ctx = ctx;
    world.appLoader = kelvraGC_allocObject(ctx, 0, 3);
    kelvraGC_addToRoots(ctx, world.appLoader);
    recorded = Recorded{};
  }
  void destroy() {
    world.classes.clear();
    world.byNumber.clear();
    if (ctx != nullptr) {
      EXPECT_EQ(ctx->stackTop, stackBase) << "local roots left registered";
    }
    EXPECT_EQ(recorded.lockDepth, 0) << "class-definition lock left held";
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

// ---- stand-ins for the functions of modules not in the runtime yet -------------------------------

#define READER_TEST_WEAK

READER_TEST_WEAK VmErrorCode kelvraExceptions_setError(ThreadContext*, VmErrorCode code, ObjectRef message) {
  readertest::recorded.code = code;
  readertest::recorded.message = message == 0 ? "" : readertest::bytesText(message);
  readertest::recorded.errors++;
  return code;
}
READER_TEST_WEAK VmErrorCode kelvraExceptions_setErrorCMsg(ThreadContext*, VmErrorCode code, const char* text) {
  readertest::recorded.code = code;
  readertest::recorded.message = text;
  readertest::recorded.errors++;
  return code;
}
READER_TEST_WEAK VmErrorCode kelvraExceptions_clearError(ThreadContext*) {
  readertest::recorded.code = 0;
  return VM_OK;
}
// Formats %C (class name), %Q (method name and descriptor) and %d into a byte[].
READER_TEST_WEAK ObjectRef kelvraMisc_createJavaString(ThreadContext* ctx, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out;
  readertest::recorded.lastFormat = format;
  readertest::recorded.lastObjects.clear();
  for (const char* p = format; *p != 0; p++) {
    if (*p != '%' || p[1] == 0) {
      out.push_back(*p);
      continue;
    }
    const char c = *++p;
    if (c == 'd') {
      out += std::to_string(va_arg(args, int32_t));
    } else {
      const ObjectRef object = va_arg(args, uint32_t);
      readertest::recorded.lastObjects.push_back(object);
      out += c == 'C' ? readertest::classNameText(ctx, object) : readertest::memberText(ctx, object);
    }
  }
  va_end(args);
  return readertest::world.byteArray(readertest::Bytes(out.begin(), out.end()));
}

READER_TEST_WEAK ObjectRef kelvraCPool_create(ThreadContext* ctx, ObjectRef owner, int32_t n) {
  ObjectRef pool = kelvraGC_allocArray32Mix(ctx, n + (n + 5) / 6);
  if (pool != 0) kelvraGC_setObjectRefWord(ctx, owner, CLASS_CPOOL_DATA, pool);
  return pool;
}
READER_TEST_WEAK void kelvraCPool_setTag(ThreadContext*, ObjectRef pool, int32_t i, int32_t tag) {
  const int32_t n = kelvraReading::poolEntryCount(pool);
  const int32_t slot = n + i / 6;
  kelvraGC_SetArray32Mix(pool, slot, int32_t(uint32_t(kelvraGC_GetArray32Mix(pool, slot)) | (uint32_t(tag) << (5 * (i % 6)))));
}
READER_TEST_WEAK void kelvraCPool_getClassName(ThreadContext*, ObjectRef pool, int32_t i, ObjectRef* holder,
                                               int32_t* index) {
  *holder = pool;
  *index = kelvraGC_GetArray32Mix(pool, i);
}
READER_TEST_WEAK ObjectRef kelvraClasses_currentAllocationArea(ThreadContext*) { return 0; }
READER_TEST_WEAK void kelvraClasses_setObjectClass(ThreadContext*, ObjectRef, ObjectRef, ObjectRef) {}
READER_TEST_WEAK void kelvraClasses_enterClassLock(ThreadContext*) { readertest::recorded.lockDepth++; }
READER_TEST_WEAK void kelvraClasses_exitClassLock(ThreadContext*) { readertest::recorded.lockDepth--; }
READER_TEST_WEAK void kelvraClasses_setClassState(ThreadContext*, ObjectRef cls, int32_t state) {
  uint32_t w = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS);
  if (((w & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT) == uint32_t(KELVRA_CLASS_STATE_ERROR)) return;
  *kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS) = (w & ~CLASS_STATE_MASK) | (uint32_t(state) << CLASS_STATE_SHIFT);
}
READER_TEST_WEAK void kelvraClasses_finishClassState(ThreadContext* ctx, ObjectRef cls, VmErrorCode code,
                                                   int32_t state) {
  if (code == VM_OK) {
    kelvraClasses_setClassState(ctx, cls, state);
    return;
  }
  uint32_t w = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & CLASS_ACCESS_MASK;
  *kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS) =
      w | (uint32_t(KELVRA_CLASS_STATE_ERROR) << CLASS_STATE_SHIFT) | (uint32_t(code) << CLASS_ERROR_SHIFT);
}
// A class entry of the pool: an image class reference by number, else a class-file class by name.
inline VmErrorCode readerTestLoadEntry(ThreadContext* ctx, ObjectRef cls, int32_t entry, ObjectRef* out) {
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  if (kelvraReading::poolTag(pool, entry) == kelvraReading::CP_IMAGE_CLASS) {
    return readertest::world.loadNumber(kelvraGC_GetArray32Mix(pool, entry), out);
  }
  return readertest::world.load(readertest::nameText(ctx, readertest::poolClassName(cls, entry)), out);
}
READER_TEST_WEAK VmErrorCode kelvraClasses_getSuperclass(ThreadContext* ctx, ObjectRef cls, ObjectRef* out) {
  const int32_t entry = int32_t(kelvraGC_getObjectWord(cls, CLASS_SUPER));
  *out = 0;
  if (entry == 0) return VM_OK;
  return readerTestLoadEntry(ctx, cls, entry, out);
}
READER_TEST_WEAK VmErrorCode kelvraClasses_getInterface(ThreadContext* ctx, ObjectRef cls, int32_t i, int32_t,
                                                       ObjectRef* out) {
  return readerTestLoadEntry(ctx, cls, kelvraReading::u16ListElement(ctx, cls, CLASS_INTERFACES, i), out);
}
ObjectRef kelvraClasses_lookupByClassNumber(ThreadContext*, ObjectRef loader, int32_t k) {
  auto found = readertest::world.byNumber.find(k);
  if (found == readertest::world.byNumber.end()) return 0;
  return ObjectRef(kelvraGC_getObjectWord(found->second, CLASS_LOADER)) == loader ? found->second : 0;
}
VmErrorCode kelvraClasses_loadClassHeapContext(ThreadContext*, ObjectRef, ObjectRef, int32_t, int32_t k, ObjectRef* out) {
  return readertest::world.loadNumber(k, out);
}
READER_TEST_WEAK VmErrorCode kelvraClasses_resolveInterfaces(ThreadContext* ctx, ObjectRef cls) {
  for (int32_t i = 0; i < kelvraReading::u16ListLength(ctx, cls, CLASS_INTERFACES); i++) {
    ObjectRef iface;
    const VmErrorCode code = kelvraClasses_getInterface(ctx, cls, i, 0, &iface);
    if (code != VM_OK) return code;
  }
  return VM_OK;
}
READER_TEST_WEAK VmErrorCode kelvraClasses_forEachSuperInterface(ThreadContext* ctx, SuperInterfaceFunction function,
                                                                 void* argument, ObjectRef cls) {
  VmErrorCode code = VM_OK;
  if (kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) code = function(ctx, argument, cls);
  for (int32_t i = 0; code == VM_OK && i < kelvraReading::u16ListLength(ctx, cls, CLASS_INTERFACES); i++) {
    ObjectRef iface;
    code = kelvraClasses_getInterface(ctx, cls, i, 0, &iface);
    if (code == VM_OK) code = kelvraClasses_forEachSuperInterface(ctx, function, argument, iface);
  }
  return code;
}
READER_TEST_WEAK int32_t kelvraClasses_refArraysEqual(ThreadContext*, ObjectRef a, ObjectRef b) {
  if (a == b) return 1;
  if (a == 0 || b == 0 || kelvraGC_arrayLength(a) != kelvraGC_arrayLength(b)) return 0;
  for (int32_t i = 0; i < kelvraGC_arrayLength(a); i++) {
    if (kelvraGC_GetRefArray(a, i) != kelvraGC_GetRefArray(b, i)) return 0;
  }
  return 1;
}
inline bool readerTestMatches(ThreadContext* ctx, ObjectRef m, NameRef name, NameRef descriptor) {
  NameRef n, d;
  kelvraClasses_getMemberNameAndType(ctx, m, &n.holder, &n.index, &d.holder, &d.index);
  return kelvraUTF8_equals(ctx, n.holder, n.index, name.holder, name.index) &&
         kelvraUTF8_equals(ctx, d.holder, d.index, descriptor.holder, descriptor.index);
}
READER_TEST_WEAK int32_t kelvraClasses_findMemberInArray(ThreadContext* ctx, ObjectRef array, ObjectRef nameHolder,
                                                         int32_t nameIndex, ObjectRef descHolder, int32_t descIndex) {
  const NameRef name{nameHolder, nameIndex}, descriptor{descHolder, descIndex};
  for (int32_t i = 0; i < kelvraGC_arrayLength(array); i++) {
    const ObjectRef m = kelvraGC_GetRefArray(array, i);
    if (m != 0 && readerTestMatches(ctx, m, name, descriptor)) return i;
  }
  return -1;
}
READER_TEST_WEAK ObjectRef kelvraClasses_findMemberInList(ThreadContext* ctx, ObjectRef first, ObjectRef nameHolder,
                                                          int32_t nameIndex, ObjectRef descHolder, int32_t descIndex) {
  const NameRef name{nameHolder, nameIndex}, descriptor{descHolder, descIndex};
  for (ObjectRef m = first; m != 0; m = kelvraGC_getObjectWord(m, METHOD_NEXT)) {
    if (readerTestMatches(ctx, m, name, descriptor)) return m;
  }
  return 0;
}
// The Java access rule without host classes and magic accessors.
READER_TEST_WEAK int32_t kelvraClasses_isMemberAccessible(ThreadContext* ctx, ObjectRef member, ObjectRef accessing) {
  const uint32_t flags = kelvraGC_getObjectWord(member, METHOD_FLAGS);
  const ObjectRef declaring = kelvraGC_getObjectWord(member, METHOD_DECLARING_CLASS);
  if ((flags & 0x1) || declaring == accessing) return 1;
  if (flags & 0x2) return 0;
  if (flags & 0x4) {
    for (ObjectRef c = accessing; c != 0;) {
      if (c == declaring) return 1;
      ObjectRef s = 0;
      kelvraClasses_getSuperclass(ctx, c, &s);
      c = s;
    }
  }
  const std::string a = readertest::classNameText(ctx, declaring), b = readertest::classNameText(ctx, accessing);
  return a.substr(0, a.rfind('/') + 1) == b.substr(0, b.rfind('/') + 1) ? 1 : 0;
}
// The monitor of the VM's name set: one thread, nothing to wait for.
VmErrorCode kelvraClasses_lockObject(ThreadContext*, ObjectRef) { return VM_OK; }
VmErrorCode kelvraClasses_unlockObject(ThreadContext*, ObjectRef) { return VM_OK; }
// Native binding of a class without a class image: records the rows applied; a row whose record
// count is negative fails with that error.
namespace readertest {
inline std::vector<std::pair<std::string, const NativeBindingRow*>> boundRows;
}
VmErrorCode kelvraVM_bindBuilderNatives(ThreadContext* ctx, ObjectRef cls, const NativeBindingRow* row) {
  readertest::boundRows.emplace_back(readertest::classNameText(ctx, cls), row);
  return row->recordCount < 0 ? VmErrorCode(-row->recordCount) : VM_OK;
}
