// The VM of the native-call tests: the class tests' VM (heap, image of the fixture classes) with a
// value stack, the records of fx/Natives read from the image, and stand-ins for the services of
// modules not built yet (pending exception, error codes, exception objects, Java strings, class
// lock, reflection), used for as long as those modules have only placeholders. Throws go through
// the engine's unwinding to a catch-all handler record (catchJava).
//
// Exceptions are instances of small test classes (newThrowableClass) made by the exception
// module; word 4 holds the message (a byte[] of its text while Java strings are stood in for),
// word 6 the cause.
#pragma once

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdarg>
#include <string>
#include <vector>

#include "kelvra_interpreter.h"
#include "kelvra_monitor.h"
#include "kelvra_native.h"
#include "kelvra_nativeentry.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "test_classes_image_fixture.h"


namespace nativetest {

constexpr int32_t EXC_MESSAGE = 4;
constexpr int32_t EXC_CAUSE = 6;

struct Stand {
  int32_t libraryQueries = 0;
  ObjectRef libraries = 0;        // the ref array getNativeLibrary answers
};
inline Stand gStand;

inline ThreadContext* gCtx = nullptr;

// The text of a Java string (a char array of the String class, as the runtime's formatter makes
// messages) or of a byte array.
inline std::string text(ObjectRef array) {
  if (array == 0) return "<none>";
  const bool chars = gCtx != nullptr && kelvraGC_getObjectWord(array, OBJ_CLASS_WORD) != 0 &&
                     kelvraGC_getObjectWord(array, OBJ_CLASS_WORD) == gCtx->vm->wkClass_java_lang_String;
  std::string s;
  for (int32_t i = 0; i < kelvraGC_arrayLength(array); i++)
    s.push_back(char(chars ? kelvraGC_GetArray16(array, i) : kelvraGC_GetArray8(array, i)));
  return s;
}
inline ObjectRef bytesOf(ThreadContext* ctx, const std::string& s) {
  ObjectRef a = kelvraGC_allocArray8(ctx, int32_t(s.size()));
  for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray8(a, int32_t(i), uint8_t(s[i]));
  return a;
}
inline ObjectRef charsOf(ThreadContext* ctx, const std::string& s) {
  ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(s.size()));
  for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray16(a, int32_t(i), uint8_t(s[i]));
  return a;
}
// A class record that the allocator can instantiate as a Throwable: 8 words, references in
// words 3-6 (backtrace, detailMessage, pcTrace, cause).
inline ObjectRef newThrowableClass(ThreadContext* ctx) {
  ObjectRef cls = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  *kelvraGC_objectWordAddress(cls, CLASS_LAYOUT) = 8;
  *kelvraGC_objectWordAddress(cls, CLASS_REFS) = (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);
  return cls;
}
inline ObjectRef kindOf(ObjectRef e) { return kelvraGC_getObjectWord(e, OBJ_CLASS_WORD); }
inline std::string messageOf(ObjectRef e) { return text(kelvraGC_getObjectWord(e, EXC_MESSAGE)); }
inline ObjectRef causeOf(ObjectRef e) { return kelvraGC_getObjectWord(e, EXC_CAUSE); }

using classestest::catchJava;

inline int32_t standInCallStaticChecked(ThreadContext* ctx, ObjectRef);

// The Java test value stack (slots, tags in the tag stack of the thread).
constexpr int32_t STACK_SLOTS = 512;

struct NativeVm : classestest::ClassesVm {
  std::vector<int64_t> values;    // 64-bit elements: the slots are 8-byte aligned
  classestest::ImageClass natives;
  ObjectRef unsatisfiedLinkClass = 0;
  ObjectRef illegalMonitorClass = 0;
  ObjectRef testThrowableClass = 0;
  // An exception of the test's own class, as a native would raise.
  ObjectRef throwable() { return kelvraClasses_newException(ctx, testThrowableClass, 0); }

  void setUp() {
    // The registry of tracked allocations (once per process; it outlives the tests).
    if (kelvraResources_state() == RESOURCES_UNINITIALIZED) kelvraResources_init();
    create();
    gCtx = ctx;
    gStand = Stand();
    kelvraThreads_javaCalls.callStaticChecked = standInCallStaticChecked;
    kelvraClasses_installPrintConversions();
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, STACK_SLOTS + 64), 1);
    values.assign(STACK_SLOTS / 2, 0);
    ctx->valueStack = reinterpret_cast<int32_t*>(values.data());
    ctx->valueStackCapacity = STACK_SLOTS;
    ctx->frameIndex = KELVRA_NO_FRAME;
    ctx->nativeCallerPc = -1;
    ctx->threadIndex = 1;   // monitor owner
    // A Thread object of the words the runtime uses (pendingException 3, detailErrorMsg 6,
    // allocHandler 16), for the modules that keep the pending exception there.
    ctx->threadObject = kelvraGC_allocObject(ctx, (1u << 3) | (1u << 6) | (1u << 16), 20);
    kelvraGC_saveLocal(ctx, ctx->threadObject);
    natives = classestest::readImageClass(*this, classNumber("fx/Natives"));
    ASSERT_NE(natives.cls, 0u);
    kelvraGC_saveLocal(ctx, natives.cls);   // keeps the class and its methods
    // The exception classes the calls throw, and one for exceptions natives raise.
    ObjectRef* classes[] = {&vm->wkClass_java_lang_UnsatisfiedLinkError,
                            &vm->wkClass_java_lang_IllegalMonitorStateException,
                            &vm->wkClass_java_lang_NoSuchFieldError, &vm->wkClass_java_lang_NoSuchMethodError,
                            &vm->wkClass_java_lang_StackOverflowError, &vm->wkClass_java_lang_InternalError,
                            &testThrowableClass};
    for (ObjectRef* slot : classes) {
      *slot = newThrowableClass(ctx);
      kelvraGC_saveLocal(ctx, *slot);
    }
    // The String class of the messages the runtime's formatter makes.
    vm->wkClass_java_lang_String = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    kelvraGC_saveLocal(ctx, vm->wkClass_java_lang_String);
    unsatisfiedLinkClass = vm->wkClass_java_lang_UnsatisfiedLinkError;
    illegalMonitorClass = vm->wkClass_java_lang_IllegalMonitorStateException;
    // LoadLibrary's members: getNativeLibrary (answered by the stand-in of the static call) and
    // NativeLibrary's handle (words 4-5) and callDataList (words 7-8).
    vm->wkMethod_LoadLibrary_getNativeLibrary = natives.methods[0];
    vm->wkMethod_Class_createMethod = vm->wkMethod_Class_createConstructor = natives.methods[1];
    vm->wkField_NativeLibrary_handle = fieldAt(4);
    vm->wkField_NativeLibrary_callDataList = fieldAt(7);
    vm->nativeLibraryCallDataListWord = 7;
    vm->classDefinitionMonitor = kelvraGC_allocObject(ctx, 0, 4);
    kelvraGC_saveLocal(ctx, vm->classDefinitionMonitor);
  }

  // A FieldRecord of an instance field at the word.
  ObjectRef fieldAt(int32_t word) {
    ObjectRef field = kelvraGC_allocObject(ctx, FIELD_BITMAP, FIELD_WORDS);
    kelvraGC_saveLocal(ctx, field);
    *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE) = uint32_t(word * 4);
    return field;
  }

  ObjectRef method(const std::string& name, const std::string& descriptor = "") {
    const int32_t i = classestest::memberNamed(ctx, natives.methods, name, descriptor);
    EXPECT_GE(i, 0) << name << descriptor;
    return i < 0 ? 0 : natives.methods[size_t(i)];
  }
  int32_t position(const std::string& name, const std::string& descriptor = "") {
    return classestest::memberNamed(ctx, natives.methods, name, descriptor);
  }

  void push(int32_t v) {
    ctx->valueStack[ctx->stackTop] = v;
    ctx->refTags[ctx->stackTop] = 0;
    ctx->stackTop++;
  }
  void pushRef(ObjectRef r) {
    ctx->valueStack[ctx->stackTop] = int32_t(r);
    ctx->refTags[ctx->stackTop] = r;
    ctx->stackTop++;
  }
  template <typename T>
  void pushWide(T value) {
    uint64_t bits;
    static_assert(sizeof(T) == 8);
    std::memcpy(&bits, &value, 8);
    push(int32_t(uint32_t(bits)));
    push(int32_t(uint32_t(bits >> 32)));
  }
  void pushFloat(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    push(bits);
  }
  int64_t wideAt(int32_t s) const {
    return int64_t(uint64_t(uint32_t(ctx->valueStack[s])) | (uint64_t(uint32_t(ctx->valueStack[s + 1])) << 32));
  }
  double doubleAt(int32_t s) const {
    int64_t bits = wideAt(s);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
  }
  ObjectRef object(int32_t words = 4) { return kelvraGC_allocObject(ctx, 0, words); }
  // Every tag at or above stackTop is 0.
  bool tagsClearAbove(int32_t from, int32_t to = STACK_SLOTS) const {
    for (int32_t s = from; s < to; s++)
      if (ctx->refTags[s] != 0) return false;
    return true;
  }
};

}  // namespace nativetest

using nativetest::gStand;

// Answers LoadLibrary.getNativeLibrary and the Method factory of java/lang/Class through the
// thread module's table of Java calls.
inline int32_t nativetest::standInCallStaticChecked(ThreadContext* ctx, ObjectRef method) {
  if (method != ctx->vm->wkMethod_LoadLibrary_getNativeLibrary) {
    // Class.createMethod(record) on the declaring class: a Method stand-in of four words.
    ctx->stackTop -= 2;
    ctx->refTags[ctx->stackTop] = ctx->refTags[ctx->stackTop + 1] = 0;
    const ObjectRef methodObject = kelvraGC_allocObject(ctx, 0, 4);
    ctx->valueStack[ctx->stackTop] = int32_t(methodObject);
    ctx->refTags[ctx->stackTop] = methodObject;
    ctx->stackTop++;
    return 0;
  }
  gStand.libraryQueries++;
  ctx->stackTop--;   // the Method argument
  ctx->refTags[ctx->stackTop] = 0;
  ctx->valueStack[ctx->stackTop] = int32_t(gStand.libraries);
  ctx->refTags[ctx->stackTop] = gStand.libraries;
  ctx->stackTop++;
  return 0;
}
