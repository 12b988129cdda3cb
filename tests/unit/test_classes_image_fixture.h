// The VM of the class tests: the configuration the builder generated at build time from the
// fixture classes (its ClassNameTable and ClassImageTable), a heap in a private reservation and one
// thread context; plus small helpers that read class files and build records the way the class
// reader lays them out.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace classestest {

using Bytes = std::vector<uint8_t>;

inline void payBlocks(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }

struct ClassesVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(64) << 20;

  void create(size_t initialBytes = size_t(4) << 20) {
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
    vm->gc.pacingFunction = payBlocks;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 256), 1);
  }

  ~ClassesVm() {
    if (memory != nullptr) munmap(memory, reserved);
    if (vm != nullptr) free(vm->config.priorityMap);
    free(vm);
    free(ctx);
  }

  const ApplicationConfig& config() const { return vm->config; }

  ObjectRef byteArray(const Bytes& bytes) {
    ObjectRef a = kelvraGC_allocArray8(ctx, int32_t(bytes.size()));
    EXPECT_NE(a, 0u);
    for (size_t i = 0; i < bytes.size(); i++) kelvraGC_SetArray8(a, int32_t(i), bytes[i]);
    return a;
  }
  ObjectRef byteArray(const std::string& text) { return byteArray(Bytes(text.begin(), text.end())); }

  int32_t classNumber(const std::string& name) {
    return kelvraClasses_findRomClass(ctx, byteArray(name), -1);
  }
};

// The text of a char[] (one byte a char), for messages.
inline std::string charsText(ObjectRef chars) {
  std::string text;
  for (int32_t i = 0; chars != 0 && i < kelvraGC_arrayLength(chars); i++) text.push_back(char(kelvraGC_GetArray16(chars, i)));
  return text;
}
// A class's name as the VM keeps it ("java/lang/Object").
inline std::string className(ThreadContext* ctx, ObjectRef cls) {
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(cls, &holder, &index);
  char buffer[256];
  kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
  return buffer;
}
// The thread of a created VM made ready for Java code and natives: a value stack, no frame, the
// class tables and the well-known classes of the image, and a Thread object with the words the
// runtime keeps pending exceptions and messages in (a local root). Fails the test on an error.
inline void bootstrapThread(ClassesVm& v, std::vector<int32_t>& valueStack) {
  ThreadContext* ctx = v.ctx;
  ctx->valueStack = valueStack.data();
  ctx->valueStackCapacity = int32_t(valueStack.size());
  ctx->frameIndex = KELVRA_NO_FRAME;
  ctx->nativeCallerPc = -1;
  ctx->threadIndex = 1;
  ASSERT_EQ(kelvraClasses_initClassTables(ctx), VM_OK);
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(ctx), VM_OK) << charsText(kelvraExceptions_errorMessage(ctx));
  ctx->threadObject = kelvraGC_allocObject(ctx, (1u << 3) | (1u << 6) | (1u << 16), 20);
  kelvraGC_saveLocal(ctx, ctx->threadObject);
}

// Where the class files given to the builder are: the class path entries in order, the boot
// entries first.
inline std::vector<std::string> classPathDirs() {
  std::vector<std::string> dirs;
  std::string path = KELVRA_CLASSES_CLASSPATH;
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    dirs.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return dirs;
}
inline bool isBootClassPathDir(size_t i) { return i < size_t(KELVRA_CLASSES_BOOT_ENTRIES); }

// The class file of a class of the image and the class path entry it came from (-1: not found).
inline Bytes readClassFile(const std::string& name, int32_t* entry = nullptr) {
  std::vector<std::string> dirs = classPathDirs();
  for (size_t i = 0; i < dirs.size(); i++) {
    std::ifstream in(dirs[i] + "/" + name + ".class", std::ios::binary);
    if (!in) continue;
    if (entry != nullptr) *entry = int32_t(i);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (entry != nullptr) *entry = -1;
  return {};
}

// ---- records laid out as the class reader lays them out ---------------------------------------

inline void setPointer(ObjectRef record, int32_t n, const void* p) {
  uint64_t v = reinterpret_cast<uint64_t>(p);
  *kelvraGC_objectWordAddress(record, n) = uint32_t(v);
  *kelvraGC_objectWordAddress(record, n + 1) = uint32_t(v >> 32);
}
inline uint32_t word(ObjectRef record, int32_t n) { return kelvraGC_getObjectWord(record, n); }
inline void setWord(ObjectRef record, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(record, n) = v; }

// An image class read into a ClassRecord with its ConstantPool (raw values as the constant-pool
// layout keeps them) and MethodRecords / FieldRecords pointing into the image, in declaration order.
struct ImageClass {
  ObjectRef cls = 0;
  std::vector<ObjectRef> methods;   // rooted through the class's method chain
  std::vector<ObjectRef> fields;
  std::vector<int32_t> codeLengths; // -1: no code
};

inline ObjectRef newPool(ClassesVm& v, int32_t n) {
  return kelvraGC_allocArray32Mix(v.ctx, n + (n + 5) / 6);
}

// Skips attributes of a member of the image given its bits and a table of (bit, reader) actions.
inline void skipBytesAttribute(ObjectRef r) { kelvraRider_skip(r, int32_t(kelvraRider_readU4(r))); }

inline ImageClass readImageClass(ClassesVm& v, int32_t k, int32_t methodWords = METHOD_LONG_WORDS) {
  ThreadContext* ctx = v.ctx;
  ImageClass out;
  ObjectRef r = kelvraRider_createForRomClass(ctx, k);
  kelvraGC_saveLocal(ctx, r);
  out.cls = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_saveLocal(ctx, out.cls);
  const int32_t count = kelvraRider_readIndex(r);
  ObjectRef pool = newPool(v, count);
  kelvraGC_setObjectRefWord(ctx, out.cls, CLASS_CPOOL_DATA, pool);
  kelvraGC_SetArray32Mix(pool, 0, k);
  for (int32_t i = 1; i < count; i++) {
    const uint32_t tag = kelvraRider_readU1(r);
    uint32_t value = 0;
    switch (tag) {
      case 1:
        value = uint32_t(kelvraRider_position(r));
        kelvraRider_skip(r, int32_t(kelvraRider_readU2(r)));
        break;
      case 3: case 4: value = kelvraRider_readU4(r); break;
      case 5: case 6:
        kelvraGC_SetArray32Mix(pool, i, int32_t(kelvraRider_readU4(r)));
        value = kelvraRider_readU4(r);
        i++;
        break;
      case 7: case 16: value = uint32_t(kelvraRider_readIndex(r)); break;
      case 8: case 13: value = kelvraRider_readU2(r); break;
      case 9: case 10: case 11: value = kelvraRider_readU2(r) << 16; value |= kelvraRider_readU2(r); break;
      case 12: case 18: value = uint32_t(kelvraRider_readIndex(r)) << 16; value |= uint32_t(kelvraRider_readIndex(r)); break;
      case 15: value = kelvraRider_readU1(r) << 16; value |= uint32_t(kelvraRider_readIndex(r)); break;
      default: ADD_FAILURE() << "tag " << tag; break;
    }
    kelvraGC_SetArray32Mix(pool, i, int32_t(value));
  }
  setWord(out.cls, CLASS_STATE_AND_ACCESS, kelvraRider_readU2(r) | ACC_CLASS_IN_ROM);
  const int32_t thisClass = kelvraRider_readIndex(r);
  setWord(out.cls, CLASS_THIS_CLASS, uint32_t(kelvraGC_GetArray32Mix(pool, thisClass)));
  setWord(out.cls, CLASS_SUPER, uint32_t(kelvraRider_readIndex(r)));
  EXPECT_EQ(kelvraRider_readU16List(ctx, r, out.cls, CLASS_INTERFACES), 0);
  setWord(out.cls, CLASS_LAYOUT, uint32_t(IMAGE_CLASS_FILE_VERSION - CLASS_FILE_BASE_VERSION)
                                     << CLASS_LAYOUT_VERSION_SHIFT);
  setWord(out.cls, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
  const int32_t fieldCount = kelvraRider_readIndex(r);
  ObjectRef previous = 0;
  for (int32_t f = 0; f < fieldCount; f++) {
    ObjectRef field = kelvraGC_allocObject(ctx, FIELD_BITMAP, FIELD_WORDS);
    const uint32_t access = uint32_t(kelvraRider_readIndex(r));
    setPointer(field, FIELD_NAME_AND_TYPE, kelvraRider_currentPointer(r));
    kelvraRider_readU2(r);
    setWord(field, FIELD_FLAGS, (access & FIELD_ACC_KEPT) | MEMBER_IN_IMAGE);
    kelvraGC_setObjectRefWord(ctx, field, FIELD_DECLARING_CLASS, out.cls);
    if (previous == 0) kelvraGC_setObjectRefWord(ctx, out.cls, CLASS_FIELDS, field);
    else kelvraGC_setObjectRefWord(ctx, previous, FIELD_NEXT, field);
    previous = field;
    const int32_t bits = kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_CONSTANT_VALUE) setWord(field, FIELD_OFFSET_OR_VALUE, uint32_t(kelvraRider_readIndex(r)));
    if (bits & IMAGE_FIELD_SIGNATURE) kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_RV_ANNOTATIONS) skipBytesAttribute(r);
    if (bits & IMAGE_FIELD_RV_TYPE_ANNOTATIONS) skipBytesAttribute(r);
    out.fields.push_back(field);
  }
  const int32_t methodCount = kelvraRider_readIndex(r);
  previous = 0;
  for (int32_t m = 0; m < methodCount; m++) {
    const uint32_t access = uint32_t(kelvraRider_readIndex(r));
    const bool native = (access & METHOD_ACC_NATIVE) != 0;
    uint32_t bitmap = methodWords == METHOD_SHORT_WORDS ? METHOD_SHORT_BITMAP
                      : methodWords == METHOD_LONG_WORDS ? (native ? METHOD_LONG_NATIVE_BITMAP : METHOD_LONG_BITMAP)
                                                         : (native ? METHOD_FULL_NATIVE_BITMAP : METHOD_FULL_BITMAP);
    ObjectRef method = kelvraGC_allocObject(ctx, bitmap, methodWords);
    setPointer(method, METHOD_NAME_AND_TYPE, kelvraRider_currentPointer(r));
    kelvraRider_readU2(r);
    setWord(method, METHOD_FLAGS, (access & METHOD_ACC_KEPT) | MEMBER_IN_IMAGE | (METHOD_MT_INDEX_NONE << METHOD_MT_INDEX_SHIFT));
    kelvraGC_setObjectRefWord(ctx, method, METHOD_DECLARING_CLASS, out.cls);
    if (previous == 0) kelvraGC_setObjectRefWord(ctx, out.cls, CLASS_METHODS, method);
    else kelvraGC_setObjectRefWord(ctx, previous, METHOD_NEXT, method);
    previous = method;
    kelvraRider_readIndex(r);   // argument words
    kelvraRider_readIndex(r);   // stub index
    const int32_t bits = kelvraRider_readIndex(r);
    int32_t codeLength = -1;
    if (bits & IMAGE_METHOD_CODE) {
      kelvraRider_readIndex(r);
      setPointer(method, METHOD_CODE_POINTER, kelvraRider_currentPointer(r));
      codeLength = kelvraRider_readCount(r);
      kelvraRider_skip(r, codeLength);
      const int32_t handlers = kelvraRider_readCount(r);
      for (int32_t h = 0; h < 4 * handlers; h++) kelvraRider_readIndex(r);
      const int32_t codeBits = kelvraRider_readIndex(r);
      if (codeBits & IMAGE_CODE_LINE_NUMBERS) {
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < 2 * n; j++) kelvraRider_readCount(r);
      }
      for (uint32_t bit : {IMAGE_CODE_LOCAL_VARIABLES, IMAGE_CODE_LOCAL_VARIABLE_TYPES}) {
        if ((codeBits & int32_t(bit)) == 0) continue;
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < 5 * n; j++) kelvraRider_readIndex(r);
      }
    }
    if (bits & IMAGE_METHOD_EXCEPTIONS) {
      const int32_t n = kelvraRider_readCount(r);
      for (int32_t j = 0; j < n; j++) kelvraRider_readIndex(r);
    }
    if (bits & IMAGE_METHOD_SIGNATURE) kelvraRider_readIndex(r);
    for (uint32_t bit : {IMAGE_METHOD_RV_ANNOTATIONS, IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS,
                         IMAGE_METHOD_RV_TYPE_ANNOTATIONS, IMAGE_METHOD_ANNOTATION_DEFAULT}) {
      if (bits & int32_t(bit)) skipBytesAttribute(r);
    }
    if (bits & IMAGE_METHOD_CALL_SITE_COUNT) kelvraRider_readCount(r);
    if (bits & IMAGE_METHOD_PARAMETERS) {
      const uint32_t n = kelvraRider_readU1(r);
      for (uint32_t j = 0; j < 2 * n; j++) kelvraRider_readIndex(r);
    }
    out.methods.push_back(method);
    out.codeLengths.push_back(codeLength);
  }
  EXPECT_EQ(kelvraRider_hasError(r), 0);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return out;
}

// The position of a declared member by name in an image class's list, or -1.
inline int32_t memberNamed(ThreadContext* ctx, const std::vector<ObjectRef>& members, const std::string& name,
                           const std::string& descriptor = "") {
  for (size_t i = 0; i < members.size(); i++) {
    ObjectRef nh, dh;
    int32_t ni, di;
    kelvraClasses_getMemberNameAndType(ctx, members[i], &nh, &ni, &dh, &di);
    char n[256], d[256];
    kelvraUTF8_toCString(ctx, nh, ni, 0, -1, n, sizeof n);
    kelvraUTF8_toCString(ctx, dh, di, 0, -1, d, sizeof d);
    if (name == n && (descriptor.empty() || descriptor == d)) return int32_t(i);
  }
  return -1;
}

// Runs f under a catch-all handler record, as a runtime caller of Java code does: the exception
// a throw in f made pending (it stays pending), or 0 when f returned.
template <typename F>
ObjectRef catchJava(ThreadContext* ctx, F f) {
  HandlerRecord record;
  record.frame = ctx->frameIndex;
  record.catchAll = 1;
  record.next = ctx->handlerChain;
  ctx->handlerChain = &record;
  volatile ObjectRef thrown = 0;
  if (setjmp(record.jumpBuffer) == 0) {
    f();
  } else {
    thrown = kelvraExceptions_getPending(ctx);
  }
  ctx->handlerChain = record.next;
  return thrown;
}

}  // namespace classestest
