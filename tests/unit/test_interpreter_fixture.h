// The engine's test VM: a heap in a private reservation, one thread context with its value stack
// (guarded by canary slots past its end) and a java/lang/Thread object, hand-built classes with
// constant pools whose entries are resolved records, and methods assembled from bytecode.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace enginetest {

// The Java-aware printf conversions of the tests: the hand-built classes and members have no
// names, so %C, %M, %N and %Q write the conversion letter and the record's reference; %J writes
// the string's characters.
inline void printConversion(ThreadContext*, char conversion, va_list* args, PrintEmitter* out) {
  if (conversion == 'U') {
    va_arg(*args, uint32_t);
    va_arg(*args, int32_t);
    kelvraPrint_emitText(out, "name");
    return;
  }
  const ObjectRef r = va_arg(*args, uint32_t);
  if (conversion == 'J') {
    for (int32_t i = 0; r != 0 && i < kelvraGC_arrayLength(r); i++) kelvraPrint_emitByte(out, char(kelvraGC_GetArray16(r, i)));
    return;
  }
  char text[24];
  snprintf(text, sizeof text, "%c%u", conversion, r);
  kelvraPrint_emitText(out, text);
}

using Code = std::vector<uint8_t>;

inline void payBlocks(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }

constexpr int32_t kCanarySlots = 64;
constexpr int32_t kCanary = 0x5a5a1234;
constexpr uint32_t kThrowableRefs = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);
constexpr uint32_t kThreadRefs = (1u << 1) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 12) | (1u << 14) |
                                 (1u << 16) | (1u << 17) | (1u << 18);

// Big-endian operand helpers for assembling code.
inline void u2(Code& c, int32_t v) {
  c.push_back(uint8_t(v >> 8));
  c.push_back(uint8_t(v));
}
inline void u4(Code& c, int32_t v) {
  u2(c, int32_t(uint32_t(v) >> 16));
  u2(c, v & 0xFFFF);
}

struct Handler {
  int32_t start, end, handler, catchType;
};

struct EngineVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(96) << 20;
  int32_t* stackMemory = nullptr;
  int32_t capacity = 0;
  ObjectRef throwable = 0, error = 0, runtimeException = 0;

  void create(int32_t capacitySlots = 4096) {
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraConfig_init(&vm->config);
    void* m = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    memory = static_cast<uint8_t*>(m);
    kelvraMemoryBase = 0;
    ctx->vm = vm;
    ASSERT_EQ(kelvraGC_initHeap(ctx, &vm->gc, memory, memory + (size_t(32) << 20), memory + reserved, 0, 0, 0, 10,
                                nullptr),
              1);
    vm->gc.pacingFunction = payBlocks;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    capacity = capacitySlots;
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, capacity + kCanarySlots), 1);
    stackMemory = static_cast<int32_t*>(calloc(size_t(capacity + kCanarySlots), sizeof(int32_t)));
    for (int32_t i = capacity + 32; i < capacity + kCanarySlots; i++) stackMemory[i] = kCanary;
    ctx->valueStack = stackMemory;
    ctx->valueStackCapacity = capacity;
    ctx->frameIndex = KELVRA_NO_FRAME;
    ctx->threadIndex = 1;
    ctx->pc = -1;
    ObjectRef thread = kelvraGC_allocObject(ctx, kThreadRefs, 20);
    ASSERT_NE(thread, 0u);
    ASSERT_NE(kelvraGC_addToRoots(ctx, thread), 0u);
    ctx->threadObject = thread;
    makeWellKnownClasses();
    kelvraPrint_setJavaConversion(printConversion);
  }

  ~EngineVm() {
    if (memory != nullptr) munmap(memory, reserved);
    if (vm != nullptr) free(vm->config.priorityMap);
    free(vm);
    free(ctx);
    free(stackMemory);
  }

  ObjectRef (&primitiveArrays())[12] { return vm->primitiveArrayClasses; }

  bool canariesIntact() const {
    for (int32_t i = capacity + 32; i < capacity + kCanarySlots; i++) {
      if (stackMemory[i] != kCanary) return false;
    }
    return true;
  }

  // ---- classes ----
  ObjectRef pool(ObjectRef cls) { return kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA); }

  // A class of `words` instance words with reference bitmap `refs`, extending `super` (0: none),
  // initialised, with a pool of 64 entries; entry 1 names the superclass.
  // Pool slots of the names every hand-built class carries (the tests resolve entries below them).
  static constexpr int32_t POOL_FIELD_NAME = 59;
  static constexpr int32_t POOL_FIELD_DESCRIPTOR = 60;
  static constexpr int32_t POOL_METHOD_DESCRIPTOR = 61;
  static constexpr int32_t POOL_METHOD_NAME = 62;
  static constexpr int32_t POOL_CLASS_NAME = 63;
  int32_t classCount = 0;

  ObjectRef makeClass(ObjectRef superclass, int32_t words = 3, uint32_t refs = 2, uint32_t access = 0,
                      int32_t state = KELVRA_CLASS_STATE_INITIALIZED) {
    ObjectRef cls = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    EXPECT_NE(cls, 0u);
    ObjectRef cp = kelvraGC_allocArray32Mix(ctx, 64);
    EXPECT_NE(cp, 0u);
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, cp);
    // Names for the messages the engine formats: the class's own (this_class) and one name and
    // descriptor its methods share and one its fields share, as Utf8 entries at the top of its pool.
    const std::string name = "t/C" + std::to_string(++classCount);
    kelvraGC_setArray32MixRef(ctx, cp, POOL_CLASS_NAME, kelvraUTF8_encode(ctx, 0, name.c_str()));
    kelvraGC_setArray32MixRef(ctx, cp, POOL_METHOD_NAME, kelvraUTF8_encode(ctx, 0, "m"));
    kelvraGC_setArray32MixRef(ctx, cp, POOL_METHOD_DESCRIPTOR, kelvraUTF8_encode(ctx, 0, "()V"));
    kelvraGC_setArray32MixRef(ctx, cp, POOL_FIELD_NAME, kelvraUTF8_encode(ctx, 0, "f"));
    kelvraGC_setArray32MixRef(ctx, cp, POOL_FIELD_DESCRIPTOR, kelvraUTF8_encode(ctx, 0, "I"));
    set(cls, CLASS_THIS_CLASS, POOL_CLASS_NAME);
    set(cls, CLASS_STATE_AND_ACCESS, access | ACC_CLASS_IN_ROM | (uint32_t(state) << CLASS_STATE_SHIFT));
    set(cls, CLASS_LAYOUT, uint32_t(words));
    set(cls, CLASS_REFS, refs);
    set(cls, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
    if (superclass != 0) {
      kelvraGC_setArray32MixRef(ctx, cp, 1, superclass);
      set(cls, CLASS_SUPER, 1);
      // The ancestor display the subtype test reads: word 1 the depth d, words 2 .. d + 1 the
      // ancestors from the root down.
      const ObjectRef superDisplay = get(superclass, CLASS_ANCESTORS);
      const int32_t depth = (superDisplay == 0 ? 0 : int32_t(get(superDisplay, 1))) + 1;
      uint32_t bitmap = 0;
      for (int32_t w = 2; w < depth + 2; w++) bitmap |= 1u << w;
      const ObjectRef display = kelvraGC_allocObject(ctx, bitmap, depth + 2);
      EXPECT_NE(display, 0u);
      set(display, 1, uint32_t(depth));
      for (int32_t f = 0; f + 1 < depth; f++) kelvraGC_setObjectRefWord(ctx, display, f + 2, get(superDisplay, f + 2));
      kelvraGC_setObjectRefWord(ctx, display, depth + 1, superclass);
      kelvraGC_setObjectRefWord(ctx, cls, CLASS_ANCESTORS, display);
    }
    return cls;
  }
  static void set(ObjectRef o, int32_t n, uint32_t v) { *kelvraGC_objectWordAddress(o, n) = v; }
  static uint32_t get(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
  void resolve(ObjectRef cls, int32_t index, ObjectRef record) { kelvraGC_setArray32MixRef(ctx, pool(cls), index, record); }

  // An array class whose elements are of the given class.
  ObjectRef arrayClassOf(ObjectRef element) {
    ObjectRef a = makeClass(wk(WK_java_lang_Object), 4, 2, ACC_KELVRA_ARRAY);
    kelvraGC_setObjectRefWord(ctx, a, CLASS_ELEMENT_OR_HOST, element);
    kelvraGC_setObjectRefWord(ctx, element, CLASS_ARRAY_OF_CLASS, a);
    return a;
  }

  void makeWellKnownClasses() {
    ObjectRef object = makeClass(0);
    setWk(WK_java_lang_Object, object);
    throwable = makeClass(object, 7, kThrowableRefs);
    error = makeClass(throwable, 7, kThrowableRefs);
    runtimeException = makeClass(throwable, 7, kThrowableRefs);
    setWk(WK_java_lang_Throwable, throwable);
    setWk(WK_java_lang_Error, error);
    setWk(WK_java_lang_RuntimeException, runtimeException);
    for (int32_t id : {WK_java_lang_NullPointerException, WK_java_lang_ClassCastException,
                       WK_java_lang_ArrayIndexOutOfBoundsException, WK_java_lang_NegativeArraySizeException,
                       WK_java_lang_ArithmeticException, WK_java_lang_IllegalMonitorStateException,
                       WK_java_lang_ArrayStoreException, WK_java_lang_IllegalArgumentException,
                       WK_java_lang_IndexOutOfBoundsException, WK_java_lang_ClassNotFoundException,
                       WK_java_lang_InterruptedException, WK_java_lang_StringIndexOutOfBoundsException}) {
      setWk(id, makeClass(runtimeException, 7, kThrowableRefs));
    }
    for (int32_t id : {WK_java_lang_OutOfMemoryError, WK_java_lang_StackOverflowError, WK_java_lang_InternalError,
                       WK_java_lang_IncompatibleClassChangeError, WK_java_lang_AbstractMethodError,
                       WK_java_lang_NoClassDefFoundError, WK_java_lang_ExceptionInInitializerError,
                       WK_java_lang_VerifyError, WK_java_lang_AssertionError, WK_com_vantri_kelvra_lang_DeadLockError,
                       WK_javax_realtime_IllegalAssignmentError, WK_javax_realtime_MemoryAccessError}) {
      setWk(id, makeClass(error, 7, kThrowableRefs));
    }
    ObjectRef string = makeClass(object, 4, 2, ACC_KELVRA_ARRAY);
    setWk(WK_java_lang_String, string);
    // Primitive array classes by newarray type code.
    for (int32_t code = 4; code <= 11; code++) {
      ObjectRef element = makeClass(0);
      set(element, CLASS_TYPE_CODE, uint32_t(code));
      primitiveArrays()[code] = arrayClassOf(element);
    }
  }
  ObjectRef wk(int32_t id) const { return *kelvraInterpreter_wellKnownSlot(vm, id); }
  void setWk(int32_t id, ObjectRef cls) { *kelvraInterpreter_wellKnownSlot(vm, id) = cls; }

  // ---- methods ----
  // A bytecode method of `cls` with the given flags, argument words (without the receiver),
  // max_locals, code and handlers, linked at the head of the class's declared methods. A full record
  // (`full`) has the words of a class reader's method, among them the code as read.
  ObjectRef makeMethod(ObjectRef cls, uint32_t flags, int32_t argWords, int32_t maxLocals, const Code& code,
                       std::initializer_list<Handler> handlers = {}, int32_t maxStack = 16, bool tree = false,
                       bool full = false) {
    ObjectRef m = full ? kelvraGC_allocObject(ctx, METHOD_FULL_BITMAP, METHOD_FULL_WORDS)
                       : kelvraGC_allocObject(ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
    EXPECT_NE(m, 0u);
    set(m, METHOD_FLAGS, flags | (METHOD_MT_INDEX_NONE << METHOD_MT_INDEX_SHIFT));
    kelvraGC_setObjectRefWord(ctx, m, METHOD_DECLARING_CLASS, cls);
    set(m, METHOD_NAME_AND_TYPE, uint32_t(POOL_METHOD_NAME) << 16 | uint32_t(POOL_METHOD_DESCRIPTOR));
    set(m, METHOD_ARGS_AND_LOCALS, (uint32_t(argWords) << 16) | uint32_t(maxLocals));
    set(m, METHOD_STACK_AND_SIGNATURE, uint32_t(maxStack) << 16);
    // A tree needs more than the head block's 16 bytes: unreachable nops pad short code.
    const int32_t length = tree ? std::max<int32_t>(int32_t(code.size()), 80) : int32_t(code.size());
    const int32_t phase = ctx->gcRecord->phase;
    if (tree) ctx->gcRecord->forceTreeArrays = 1, ctx->gcRecord->phase = GC_PHASE_STOPPED;
    ObjectRef bytes = kelvraGC_allocArray8(ctx, length);
    ctx->gcRecord->forceTreeArrays = 0;
    ctx->gcRecord->phase = phase;
    EXPECT_NE(bytes, 0u);
    EXPECT_EQ(kelvraGC_arrayDepth(bytes) != 0, tree) << "code form";
    for (size_t i = 0; i < code.size(); i++) kelvraGC_SetArray8(bytes, int32_t(i), code[i]);
    kelvraGC_setObjectRefWord(ctx, m, METHOD_CODE_ARRAY, bytes);
    if (handlers.size() > 0) {
      ObjectRef table = kelvraGC_allocArray16(ctx, int32_t(4 * handlers.size()));
      int32_t i = 0;
      for (const Handler& h : handlers) {
        kelvraGC_SetArray16(table, i++, uint32_t(h.start));
        kelvraGC_SetArray16(table, i++, uint32_t(h.end));
        kelvraGC_SetArray16(table, i++, uint32_t(h.handler));
        kelvraGC_SetArray16(table, i++, uint32_t(h.catchType));
      }
      kelvraGC_setObjectRefWord(ctx, m, METHOD_EXCEPTION_TABLE, table);
    }
    kelvraGC_setObjectRefWord(ctx, m, METHOD_NEXT, get(cls, CLASS_METHODS));
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_METHODS, m);
    // The class record keeps its static initialiser, as the class reader leaves it.
    if (get(m, METHOD_FLAGS) & METHOD_IS_CLINIT) kelvraGC_setObjectRefWord(ctx, cls, CLASS_STATIC_INITIALIZER, m);
    return m;
  }
  static void setTableIndex(ObjectRef m, int32_t index) {
    const uint32_t flags = get(m, METHOD_FLAGS) & ~(0xFFFu << METHOD_MT_INDEX_SHIFT);
    set(m, METHOD_FLAGS, flags | (uint32_t(index) << METHOD_MT_INDEX_SHIFT));
  }
  // The method table of a class.
  void setMethodTable(ObjectRef cls, std::initializer_list<ObjectRef> methods) {
    ObjectRef mt = kelvraGC_allocRefArray(ctx, int32_t(methods.size()));
    int32_t i = 0;
    for (ObjectRef m : methods) kelvraGC_SetRefArray(ctx, mt, i++, m);
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_MT, mt);
  }
  // A static field of `cls` with a type code.
  ObjectRef makeField(ObjectRef cls, uint32_t flags, int32_t type, uint32_t offset) {
    ObjectRef f = kelvraGC_allocObject(ctx, FIELD_STATIC_REFERENCE_BITMAP, FIELD_WORDS);
    set(f, FIELD_FLAGS, flags | (uint32_t(type) << FIELD_TYPE_SHIFT));
    set(f, FIELD_OFFSET_OR_VALUE, offset);
    set(f, FIELD_NAME_AND_TYPE, uint32_t(POOL_FIELD_NAME) << 16 | uint32_t(POOL_FIELD_DESCRIPTOR));
    kelvraGC_setObjectRefWord(ctx, f, FIELD_DECLARING_CLASS, cls);
    kelvraGC_setObjectRefWord(ctx, f, FIELD_NEXT, get(cls, CLASS_FIELDS));
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_FIELDS, f);
    return f;
  }

  // ---- running ----
  void pushInt(int32_t v) { ctx->valueStack[ctx->stackTop++] = v; }
  void pushLong(int64_t v) {
    pushInt(int32_t(uint32_t(uint64_t(v))));
    pushInt(int32_t(uint32_t(uint64_t(v) >> 32)));
  }
  void pushRef(ObjectRef r) {
    ctx->valueStack[ctx->stackTop] = int32_t(r);
    ctx->refTags[ctx->stackTop] = r;
    ctx->stackTop++;
  }
  // Calls m with the arguments pushed; returns the exception left pending (cleared), 0 when none.
  ObjectRef call(ObjectRef m) {
    kelvraInterpreter_call(ctx, m);
    ObjectRef e = kelvraExceptions_getPending(ctx);
    kelvraExceptions_setPending(ctx, 0);
    return e;
  }
  int32_t popInt() { return ctx->valueStack[--ctx->stackTop]; }
  int64_t popLong() {
    ctx->stackTop -= 2;
    return int64_t(uint64_t(uint32_t(ctx->valueStack[ctx->stackTop])) |
                   (uint64_t(uint32_t(ctx->valueStack[ctx->stackTop + 1])) << 32));
  }
  ObjectRef popRef() {
    ctx->stackTop--;
    ObjectRef r = ObjectRef(ctx->valueStack[ctx->stackTop]);
    ctx->refTags[ctx->stackTop] = 0;
    return r;
  }
  // Every tag from stackTop to the end of the tag stack is 0.
  bool tagsClearAboveTop() const {
    for (int32_t i = ctx->stackTop; i < capacity + 32; i++) {
      if (ctx->refTags[i] != 0) return false;
    }
    return true;
  }

  static ObjectRef classOf(ObjectRef o) { return kelvraGC_words(o)[OBJ_CLASS_WORD]; }
  // The detail message of a throwable as text ("<none>" for null).
  static std::string message(ObjectRef exception) {
    ObjectRef s = kelvraGC_getObjectWord(exception, 4);
    if (s == 0) return "<none>";
    std::string out;
    for (int32_t i = 0; i < kelvraGC_arrayLength(s); i++) out += char(kelvraGC_GetArray16(s, i));
    return out;
  }
};

}  // namespace enginetest
