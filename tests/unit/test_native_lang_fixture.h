// The VM of the java/lang native tests: the engine's test VM (heap, one thread context with its
// stacks, hand-built well-known classes) with helpers to make strings, arrays and plain objects,
// and the natives under test declared by their symbols. A native is called directly, as the stack
// adapter would, under a catch-all handler record (thrownBy), which gives the exception it threw.
#pragma once

#include <string>
#include <vector>

#include "test_classes_image_fixture.h"
#include "test_interpreter_fixture.h"

extern "C" {
ObjectRef Kvl_java_lang_Object_getClass(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Object_clone(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_Object_notify(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_Object_notifyAll(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_Object_wait(ThreadContext* ctx, ObjectRef self, int64_t millis);
void Kvl_java_lang_Thread_sleep(ThreadContext* ctx, int64_t millis);
int32_t Kvl_java_lang_Float_floatToRawIntBits(ThreadContext* ctx, float value);
float Kvl_java_lang_Float_intBitsToFloat(ThreadContext* ctx, int32_t bits);
int64_t Kvl_java_lang_Double_doubleToRawLongBits(ThreadContext* ctx, double value);
double Kvl_java_lang_Double_longBitsToDouble(ThreadContext* ctx, int64_t bits);
uint8_t Kvl_java_lang_Runtime_JNIOnLoad0(ThreadContext* ctx, int32_t library);
int64_t Kvl_java_lang_Runtime_freeMemory(ThreadContext* ctx, ObjectRef self);
int64_t Kvl_java_lang_Runtime_totalMemory(ThreadContext* ctx, ObjectRef self);
int64_t Kvl_java_lang_Runtime_maxMemory(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_String_length(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_String_allocString(ThreadContext* ctx, ObjectRef self, int32_t n);
void Kvl_java_lang_String_setCharacter(ThreadContext* ctx, ObjectRef self, int32_t i, uint16_t c);
void Kvl_java_lang_String_copyChars(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                                    int32_t n);
ObjectRef Kvl_java_lang_String_cast2string(ThreadContext* ctx, ObjectRef array, int32_t n);
ObjectRef Kvl_java_lang_String_makeImmortal0(ThreadContext* ctx, ObjectRef o);
ObjectRef Kvl_java_lang_String_findInternedSystemString(ThreadContext* ctx, ObjectRef self);
uint16_t Kvl_java_lang_String_charAt(ThreadContext* ctx, ObjectRef self, int32_t i);
uint8_t Kvl_java_lang_String_equals(ThreadContext* ctx, ObjectRef self, ObjectRef other);
int32_t Kvl_java_lang_String_compareTo(ThreadContext* ctx, ObjectRef self, ObjectRef other);
int32_t Kvl_java_lang_String_hashCode(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_String_indexOf(ThreadContext* ctx, ObjectRef chars, int32_t end, ObjectRef str, int32_t from);
}

namespace nativelangtest {

using enginetest::EngineVm;

struct LangVm : EngineVm {
  // Runs f under a catch-all handler; the exception f threw (cleared, the stack cut back to where
  // it was), or 0 when f returned.
  template <typename F>
  ObjectRef thrownBy(F f) {
    const int32_t top = ctx->stackTop;
    const ObjectRef e = classestest::catchJava(ctx, f);
    kelvraExceptions_setPending(ctx, 0);
    for (int32_t s = top; s < ctx->stackTop; s++) ctx->refTags[s] = 0;
    ctx->stackTop = top;
    return e;
  }
  // Keeps an object alive for the rest of the test.
  ObjectRef keep(ObjectRef r) {
    EXPECT_NE(r, 0u);
    EXPECT_NE(kelvraGC_addToRoots(ctx, r), 0u);
    return r;
  }

  // A char[] (or, as a block tree, when tree is set) of the characters.
  ObjectRef chars(const std::u16string& text, bool tree = false) {
    const int32_t phase = ctx->gcRecord->phase;
    if (tree) ctx->gcRecord->forceTreeArrays = 1, ctx->gcRecord->phase = GC_PHASE_STOPPED;
    const ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(text.size()));
    ctx->gcRecord->forceTreeArrays = 0;
    ctx->gcRecord->phase = phase;
    keep(a);
    EXPECT_EQ(kelvraGC_arrayDepth(a) != 0, tree && text.size() > 8) << "array shape";
    for (size_t i = 0; i < text.size(); i++) kelvraGC_SetArray16(a, int32_t(i), text[i]);
    set(a, OBJ_CLASS_WORD, primitiveArrays()[TYPE_ID_CHAR]);
    return a;
  }
  // A java/lang/String of the characters, laid out as the class library makes it.
  ObjectRef string(const std::u16string& text, bool tree = false) {
    const ObjectRef s = chars(text, tree);
    set(s, OBJ_CLASS_WORD, wk(WK_java_lang_String));
    return s;
  }
  static std::u16string textOf(ObjectRef s) {
    std::u16string out;
    for (int32_t i = 0; i < kelvraGC_arrayLength(s); i++) out.push_back(char16_t(kelvraGC_GetArray16(s, i)));
    return out;
  }
};

}  // namespace nativelangtest
