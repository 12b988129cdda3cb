// The natives of java/lang/reflect/Array on the class library's image: creation of one- and
// many-dimensional arrays with their errors, element access with boxing and the widening
// conversions, and the checks shared by every element accessor.
#include <cmath>
#include <functional>
#include <vector>

#include "kelvra_reflect.h"
#include "test_native_class_fixture.h"

using namespace nclasstest;

namespace {

class ReflectNatives : public NativeClassTest {
 protected:
  ObjectRef prim(int32_t type) { return vm->primitiveClasses[type]; }
  // A new array of a component class, held for the rest of the test.
  ObjectRef newArray(ObjectRef component, int32_t n) {
    const ObjectRef a = Kvl_java_lang_reflect_Array_newArray(ctx, component, n);
    kelvraGC_saveLocal(ctx, a);
    return a;
  }
  ObjectRef ints(const std::vector<int32_t>& values) {
    const ObjectRef a = newArray(prim(TYPE_ID_INT), int32_t(values.size()));
    for (size_t i = 0; i < values.size(); i++) kelvraGC_SetArray32(a, int32_t(i), values[i]);
    return a;
  }
  // The class of n array levels above a component.
  ObjectRef levels(ObjectRef component, int32_t n) {
    for (int32_t k = 0; k < n; k++) component = kelvraClasses_getArrayOf(ctx, component);
    return component;
  }
  std::string thrownText(const std::function<void()>& f) { return describe(thrown(f)); }
};

TEST_F(ReflectNatives, NewArrayMakesArraysOfTheComponentsArrayClass) {
  const ObjectRef strings = newArray(vm->wkClass_java_lang_String, 3);
  EXPECT_EQ(classOf(strings), vm->wkClass_array_java_lang_String);
  EXPECT_EQ(kelvraGC_arrayLength(strings), 3);
  EXPECT_EQ(classOf(newArray(prim(TYPE_ID_INT), 0)), vm->primitiveArrayClasses[TYPE_ID_INT]);
  EXPECT_EQ(nameOf(classOf(newArray(vm->primitiveArrayClasses[TYPE_ID_DOUBLE], 2))), "[[D");
  // 254 levels of component give the deepest array there is.
  const ObjectRef deep = newArray(levels(prim(TYPE_ID_INT), 254), 1);
  EXPECT_EQ(nameOf(classOf(deep)).size(), 256u);
}

TEST_F(ReflectNatives, NewArrayAndMultiNewArrayRefuseBadComponentsAndCounts) {
  const ObjectRef deepest = levels(prim(TYPE_ID_INT), 255);
  const ObjectRef below = levels(prim(TYPE_ID_INT), 254);
  const ObjectRef empty = ints({});
  const ObjectRef two = ints({2, 1});
  const ObjectRef negative = ints({2, -3});
  const struct {
    std::function<void()> call;
    const char* expected;
  } cases[] = {
      {[&] { Kvl_java_lang_reflect_Array_newArray(ctx, 0, 1); }, "java.lang.NullPointerException: componentType is null"},
      {[&] { Kvl_java_lang_reflect_Array_newArray(ctx, prim(TYPE_ID_VOID), 1); },
       "java.lang.IllegalArgumentException: component type is Void"},
      {[&] { Kvl_java_lang_reflect_Array_newArray(ctx, prim(TYPE_ID_INT), -1); }, "java.lang.NegativeArraySizeException: -1"},
      {[&] { Kvl_java_lang_reflect_Array_newArray(ctx, deepest, 1); },
       "java.lang.IllegalArgumentException: new array exceeds 255 dimensions"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, 0, two); }, "java.lang.NullPointerException: componentType is null"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, prim(TYPE_ID_VOID), two); },
       "java.lang.IllegalArgumentException: component type is Void"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, prim(TYPE_ID_INT), 0); },
       "java.lang.NullPointerException: dimensions is null"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, prim(TYPE_ID_INT), empty); },
       "java.lang.IllegalArgumentException: dimensions must be 1..255"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, below, two); },
       "java.lang.IllegalArgumentException: dimensions must be 1..255"},
      {[&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, prim(TYPE_ID_INT), negative); },
       "java.lang.NegativeArraySizeException: -3"},
  };
  int n = 0;
  for (const auto& c : cases) EXPECT_EQ(thrownText(c.call), c.expected) << "case " << n++;
  EXPECT_EQ(thrownText([&] { Kvl_java_lang_reflect_Array_multiNewArray(ctx, below, ints({1})); }), "<none>");
}

TEST_F(ReflectNatives, MultiNewArrayBuildsEveryLevel) {
  const ObjectRef counts = ints({2, 3, 4});
  const int32_t top = ctx->stackTop;
  const ObjectRef a = Kvl_java_lang_reflect_Array_multiNewArray(ctx, prim(TYPE_ID_LONG), counts);
  EXPECT_EQ(ctx->stackTop, top) << "the counts are removed from the value stack";
  kelvraGC_saveLocal(ctx, a);
  EXPECT_EQ(nameOf(classOf(a)), "[[[J");
  ASSERT_EQ(kelvraGC_arrayLength(a), 2);
  for (int32_t i = 0; i < 2; i++) {
    const ObjectRef row = kelvraGC_GetRefArray(a, i);
    EXPECT_EQ(nameOf(classOf(row)), "[[J");
    ASSERT_EQ(kelvraGC_arrayLength(row), 3);
    for (int32_t j = 0; j < 3; j++) {
      EXPECT_EQ(classOf(kelvraGC_GetRefArray(row, j)), vm->primitiveArrayClasses[TYPE_ID_LONG]);
      EXPECT_EQ(kelvraGC_arrayLength(kelvraGC_GetRefArray(row, j)), 4);
    }
  }
  // A zero count leaves the lower levels out.
  const ObjectRef strings = Kvl_java_lang_reflect_Array_multiNewArray(ctx, vm->wkClass_java_lang_String, ints({1, 0}));
  EXPECT_EQ(nameOf(classOf(strings)), "[[Ljava.lang.String;");
  EXPECT_EQ(kelvraGC_arrayLength(kelvraGC_GetRefArray(strings, 0)), 0);
}

TEST_F(ReflectNatives, SharedChecksOfTheElementAccessors) {
  const ObjectRef a = ints({1, 2, 3});
  const ObjectRef objects = newArray(vm->wkClass_java_lang_Object, 1);
  const ObjectRef s = string("x");
  const struct {
    std::function<void()> call;
    const char* expected;
  } cases[] = {
      {[&] { Kvl_java_lang_reflect_Array_getLength(ctx, 0); }, "java.lang.NullPointerException: array is null"},
      {[&] { Kvl_java_lang_reflect_Array_getLength(ctx, s); }, "java.lang.IllegalArgumentException: argument must be array"},
      {[&] { Kvl_java_lang_reflect_Array_get(ctx, a, 3); }, "java.lang.ArrayIndexOutOfBoundsException: 3 not in 0..2"},
      {[&] { Kvl_java_lang_reflect_Array_getInt(ctx, a, -1); }, "java.lang.ArrayIndexOutOfBoundsException: -1 not in 0..2"},
      {[&] { Kvl_java_lang_reflect_Array_setInt(ctx, 0, 0, 1); }, "java.lang.NullPointerException: array is null"},
      {[&] { Kvl_java_lang_reflect_Array_getInt(ctx, objects, 0); },
       "java.lang.IllegalArgumentException: argument must be primitive array"},
      {[&] { Kvl_java_lang_reflect_Array_setLong(ctx, objects, 0, 1); },
       "java.lang.IllegalArgumentException: argument must be primitive array"},
      {[&] { Kvl_java_lang_reflect_Array_set(ctx, a, 0, 0); }, "java.lang.IllegalArgumentException: null cannot be unwrapped"},
      {[&] { Kvl_java_lang_reflect_Array_set(ctx, a, 7, kelvraReflect_boxInt(ctx, 1)); },
       "java.lang.ArrayIndexOutOfBoundsException: 7 not in 0..2"},
      {[&] { Kvl_java_lang_reflect_Array_set(ctx, objects, 1, s); }, "java.lang.ArrayIndexOutOfBoundsException: 1 not in 0..0"},
  };
  int n = 0;
  for (const auto& c : cases) EXPECT_EQ(thrownText(c.call), c.expected) << "case " << n++;
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getLength(ctx, a), 3);
}

TEST_F(ReflectNatives, TypedGettersWidenAndRefuseNarrowing) {
  const ObjectRef chars = newArray(prim(TYPE_ID_CHAR), 1);
  kelvraGC_SetArray16(chars, 0, 0xFFFF);
  const ObjectRef bytes = newArray(prim(TYPE_ID_BYTE), 1);
  kelvraGC_SetArray8(bytes, 0, 0xFE);
  const ObjectRef longs = newArray(prim(TYPE_ID_LONG), 1);
  kelvraGC_SetArray64(longs, 0, (int64_t(1) << 53) + 1);
  const ObjectRef big = ints({16777217});
  const ObjectRef floats = newArray(prim(TYPE_ID_FLOAT), 1);
  kelvraGC_SetArrayFloat(floats, 0, 0.1f);
  const ObjectRef booleans = newArray(prim(TYPE_ID_BOOLEAN), 1);
  kelvraGC_SetArray8(booleans, 0, 1);

  EXPECT_EQ(Kvl_java_lang_reflect_Array_getInt(ctx, chars, 0), 65535);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getChar(ctx, chars, 0), 0xFFFF);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getShort(ctx, bytes, 0), -2);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getLong(ctx, bytes, 0), -2);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getBoolean(ctx, booleans, 0), 1);
  // Straight from the integral value: no detour through float.
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getDouble(ctx, big, 0), 16777217.0);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getFloat(ctx, big, 0), 16777216.0f);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getDouble(ctx, floats, 0), double(0.1f));
  EXPECT_EQ(Kvl_java_lang_reflect_Array_getDouble(ctx, longs, 0), 9007199254740992.0);

  const std::function<void()> refused[] = {
      [&] { Kvl_java_lang_reflect_Array_getShort(ctx, big, 0); },
      [&] { Kvl_java_lang_reflect_Array_getShort(ctx, chars, 0); },
      [&] { Kvl_java_lang_reflect_Array_getChar(ctx, bytes, 0); },
      [&] { Kvl_java_lang_reflect_Array_getInt(ctx, longs, 0); },
      [&] { Kvl_java_lang_reflect_Array_getLong(ctx, floats, 0); },
      [&] { Kvl_java_lang_reflect_Array_getBoolean(ctx, big, 0); },
      [&] { Kvl_java_lang_reflect_Array_getInt(ctx, booleans, 0); },
  };
  int n = 0;
  for (const auto& f : refused) {
    EXPECT_EQ(thrownText(f), "java.lang.IllegalArgumentException: incompatible array type") << "case " << n++;
  }
}

TEST_F(ReflectNatives, TypedSettersWidenIntoTheArraysType) {
  const ObjectRef doubles = newArray(prim(TYPE_ID_DOUBLE), 1);
  Kvl_java_lang_reflect_Array_setInt(ctx, doubles, 0, 16777217);
  EXPECT_EQ(kelvraGC_GetArrayDouble(doubles, 0), 16777217.0);
  const ObjectRef floats = newArray(prim(TYPE_ID_FLOAT), 1);
  Kvl_java_lang_reflect_Array_setLong(ctx, floats, 0, 3);
  EXPECT_EQ(kelvraGC_GetArrayFloat(floats, 0), 3.0f);
  const ObjectRef longs = newArray(prim(TYPE_ID_LONG), 1);
  Kvl_java_lang_reflect_Array_setByte(ctx, longs, 0, -5);
  EXPECT_EQ(kelvraGC_GetArray64(longs, 0), -5);
  const ObjectRef ints1 = ints({0});
  Kvl_java_lang_reflect_Array_setChar(ctx, ints1, 0, 0xFFFF);
  EXPECT_EQ(kelvraGC_GetArray32(ints1, 0), 65535);
  const ObjectRef shorts = newArray(prim(TYPE_ID_SHORT), 1);
  Kvl_java_lang_reflect_Array_setShort(ctx, shorts, 0, -7);
  EXPECT_EQ(int16_t(kelvraGC_GetArray16(shorts, 0)), -7);
  const ObjectRef booleans = newArray(prim(TYPE_ID_BOOLEAN), 1);
  Kvl_java_lang_reflect_Array_setBoolean(ctx, booleans, 0, 1);
  EXPECT_EQ(kelvraGC_GetArray8(booleans, 0) & 0xFF, 1u);

  const std::function<void()> refused[] = {
      [&] { Kvl_java_lang_reflect_Array_setDouble(ctx, floats, 0, 1.0); },
      [&] { Kvl_java_lang_reflect_Array_setChar(ctx, shorts, 0, 1); },
      [&] { Kvl_java_lang_reflect_Array_setInt(ctx, shorts, 0, 1); },
      [&] { Kvl_java_lang_reflect_Array_setFloat(ctx, longs, 0, 1.0f); },
      [&] { Kvl_java_lang_reflect_Array_setBoolean(ctx, ints1, 0, 1); },
      [&] { Kvl_java_lang_reflect_Array_setInt(ctx, booleans, 0, 1); },
  };
  int n = 0;
  for (const auto& f : refused) {
    EXPECT_EQ(thrownText(f), "java.lang.IllegalArgumentException: incompatible array type") << "case " << n++;
  }
  EXPECT_EQ(kelvraGC_GetArrayFloat(floats, 0), 3.0f) << "a refused store changes nothing";
}

TEST_F(ReflectNatives, GetBoxesAndSetUnboxesEveryPrimitiveType) {
  const struct {
    int32_t type;
    ObjectRef wrapper;
    double value;
  } cases[] = {
      {TYPE_ID_BOOLEAN, vm->wkClass_java_lang_Boolean, 1},   {TYPE_ID_BYTE, vm->wkClass_java_lang_Byte, -100},
      {TYPE_ID_CHAR, vm->wkClass_java_lang_Character, 60000}, {TYPE_ID_SHORT, vm->wkClass_java_lang_Short, -30000},
      {TYPE_ID_INT, vm->wkClass_java_lang_Integer, -2000000000}, {TYPE_ID_LONG, vm->wkClass_java_lang_Long, -5e15},
      {TYPE_ID_FLOAT, vm->wkClass_java_lang_Float, 1.5},       {TYPE_ID_DOUBLE, vm->wkClass_java_lang_Double, 0.1},
  };
  for (const auto& c : cases) {
    const ObjectRef a = newArray(prim(c.type), 2);
    // set of a box of the array's own type, then get gives a new box of the same value
    KelvraPrimValue v{int64_t(c.value), c.value};
    const ObjectRef box = kelvraReflect_box(ctx, c.type, v);
    kelvraGC_saveLocal(ctx, box);
    EXPECT_EQ(classOf(box), c.wrapper);
    Kvl_java_lang_reflect_Array_set(ctx, a, 1, box);
    const ObjectRef got = Kvl_java_lang_reflect_Array_get(ctx, a, 1);
    EXPECT_EQ(classOf(got), c.wrapper) << c.type;
    EXPECT_NE(got, box);
    KelvraPrimValue back;
    ASSERT_EQ(kelvraReflect_unbox(ctx, got, c.type, &back), 1);
    if (c.type == TYPE_ID_FLOAT || c.type == TYPE_ID_DOUBLE) {
      EXPECT_EQ(back.d, c.value) << c.type;
    } else {
      EXPECT_EQ(back.i, int64_t(c.value)) << c.type;
    }
    // Element 0 still holds zero: the store went to element 1 only.
    ASSERT_EQ(kelvraReflect_unbox(ctx, Kvl_java_lang_reflect_Array_get(ctx, a, 0), c.type, &back), 1);
    EXPECT_EQ(back.i + back.d, 0.0);
  }
}

TEST_F(ReflectNatives, SetWidensBoxesAndRefusesWhatDoesNotFit) {
  const ObjectRef longs = newArray(prim(TYPE_ID_LONG), 1);
  Kvl_java_lang_reflect_Array_set(ctx, longs, 0, kelvraReflect_boxInt(ctx, -9));
  EXPECT_EQ(kelvraGC_GetArray64(longs, 0), -9);
  const ObjectRef doubles = newArray(prim(TYPE_ID_DOUBLE), 1);
  Kvl_java_lang_reflect_Array_set(ctx, doubles, 0, kelvraReflect_boxChar(ctx, 65));
  EXPECT_EQ(kelvraGC_GetArrayDouble(doubles, 0), 65.0);

  const ObjectRef integers = newArray(vm->wkClass_java_lang_Integer, 1);
  const ObjectRef bytes = newArray(prim(TYPE_ID_BYTE), 1);
  const ObjectRef ints1 = ints({0});
  const ObjectRef s = string("text");
  const ObjectRef longBox = kelvraReflect_boxLong(ctx, 1);
  kelvraGC_saveLocal(ctx, longBox);
  const std::function<void()> refused[] = {
      [&] { Kvl_java_lang_reflect_Array_set(ctx, integers, 0, s); },
      [&] { Kvl_java_lang_reflect_Array_set(ctx, bytes, 0, kelvraReflect_boxInt(ctx, 1)); },
      [&] { Kvl_java_lang_reflect_Array_set(ctx, ints1, 0, longBox); },
      [&] { Kvl_java_lang_reflect_Array_set(ctx, ints1, 0, s); },
      [&] { Kvl_java_lang_reflect_Array_set(ctx, ints1, 0, kelvraReflect_boxBoolean(ctx, 1)); },
  };
  int n = 0;
  for (const auto& f : refused) {
    EXPECT_EQ(thrownText(f), "java.lang.IllegalArgumentException: value cannot be assigned to array") << "case " << n++;
  }
  // A reference array takes a value of its element class and null.
  const ObjectRef one = kelvraReflect_boxInt(ctx, 1);
  Kvl_java_lang_reflect_Array_set(ctx, integers, 0, one);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_get(ctx, integers, 0), one);
  Kvl_java_lang_reflect_Array_set(ctx, integers, 0, 0);
  EXPECT_EQ(Kvl_java_lang_reflect_Array_get(ctx, integers, 0), 0u);
}

}  // namespace

namespace {

TEST_F(ReflectNatives, ReflectiveCallsRefuseAMissingMember) {
  EXPECT_EQ(thrownText([&] { Kvl_sun_reflect_NativeMethodAccessorImpl_invoke0(ctx, 0, 0, 0); }),
            "java.lang.NullPointerException: accessible object is null");
  EXPECT_EQ(thrownText([&] { Kvl_sun_reflect_NativeConstructorAccessorImpl_newInstance0(ctx, 0, 0); }),
            "java.lang.NullPointerException: accessible object is null");
  EXPECT_EQ(Kvl_java_util_concurrent_atomic_AtomicLong_VMSupportsCS8(ctx), 1);
}

}  // namespace

namespace {

class ReflectiveCalls : public ReflectNatives {
 protected:
  ObjectRef methodOf(const char* cls, const char* name, const char* descriptor) {
    ObjectRef m = 0;
    EXPECT_EQ(kelvraClasses_findMethodByCName(ctx, boot(cls), name, descriptor, &m), VM_OK) << name;
    return m;
  }
  ObjectRef objects(const std::vector<ObjectRef>& values) {
    const ObjectRef a = newArray(vm->wkClass_java_lang_Object, int32_t(values.size()));
    for (size_t i = 0; i < values.size(); i++) kelvraGC_SetRefArray(ctx, a, int32_t(i), values[i]);
    return a;
  }
  ObjectRef classes(const std::vector<ObjectRef>& values) {
    const ObjectRef a = newArray(vm->wkClass_java_lang_Class, int32_t(values.size()));
    for (size_t i = 0; i < values.size(); i++) kelvraGC_SetRefArray(ctx, a, int32_t(i), values[i]);
    return a;
  }
};

TEST_F(ReflectiveCalls, StaticCallUnboxesWidensAndBoxesTheResult) {
  const ObjectRef max = methodOf("java/lang/Math", "max", "(JJ)J");
  const ObjectRef types = classes({prim(TYPE_ID_LONG), prim(TYPE_ID_LONG)});
  const ObjectRef args = objects({kelvraReflect_boxInt(ctx, -3), kelvraReflect_boxLong(ctx, int64_t(1) << 40)});
  const int32_t top = ctx->stackTop;
  const ObjectRef result = kelvraReflect_invoke(ctx, max, 0, args, types, prim(TYPE_ID_LONG));
  EXPECT_EQ(ctx->stackTop, top);
  EXPECT_EQ(classOf(result), vm->wkClass_java_lang_Long);
  int64_t value = 0;
  ASSERT_EQ(kelvraReflect_unboxLong(ctx, result, &value), 1);
  EXPECT_EQ(value, int64_t(1) << 40);
}

TEST_F(ReflectiveCalls, ArgumentsAreCheckedAndCalleeExceptionsWrapped) {
  const ObjectRef max = methodOf("java/lang/Math", "max", "(II)I");
  const ObjectRef parse = methodOf("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
  const ObjectRef intTypes = classes({prim(TYPE_ID_INT), prim(TYPE_ID_INT)});
  const ObjectRef stringType = classes({vm->wkClass_java_lang_String});
  const ObjectRef longBox = kelvraReflect_boxLong(ctx, 1);
  kelvraGC_saveLocal(ctx, longBox);
  const ObjectRef tooWide = objects({longBox, longBox});
  const ObjectRef oneArg = objects({longBox});
  const ObjectRef notAString = objects({longBox});
  const ObjectRef bad = objects({string("x1")});
  const ObjectRef nullForInt = objects({0, longBox});
  const struct {
    std::function<void()> call;
    const char* expected;
  } cases[] = {
      {[&] { kelvraReflect_invoke(ctx, max, 0, tooWide, intTypes, prim(TYPE_ID_INT)); },
       "java.lang.IllegalArgumentException: argument type mismatch"},
      {[&] { kelvraReflect_invoke(ctx, max, 0, oneArg, intTypes, prim(TYPE_ID_INT)); },
       "java.lang.IllegalArgumentException: wrong number of arguments"},
      {[&] { kelvraReflect_invoke(ctx, max, 0, 0, intTypes, prim(TYPE_ID_INT)); },
       "java.lang.IllegalArgumentException: wrong number of arguments"},
      {[&] { kelvraReflect_invoke(ctx, parse, 0, notAString, stringType, prim(TYPE_ID_INT)); },
       "java.lang.IllegalArgumentException: argument type mismatch"},
      {[&] { kelvraReflect_invoke(ctx, max, 0, nullForInt, intTypes, prim(TYPE_ID_INT)); },
       "java.lang.IllegalArgumentException"},
  };
  int n = 0;
  for (const auto& c : cases) EXPECT_EQ(thrownText(c.call), c.expected) << "case " << n++;
  const ObjectRef e = thrown([&] { kelvraReflect_invoke(ctx, parse, 0, bad, stringType, prim(TYPE_ID_INT)); });
  ASSERT_NE(e, 0u);
  EXPECT_EQ(classOf(e), vm->wkClass_java_lang_reflect_InvocationTargetException);
  // The cause is the callee's own exception.
  EXPECT_EQ(describe(ObjectRef(word(e, THROWABLE_CAUSE_WORD))), "java.lang.NumberFormatException: For input string: \"x1\"");
}

}  // namespace
