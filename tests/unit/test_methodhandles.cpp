// The method-handle functions of the runtime on the class library's image: descriptors turned into
// classes and MethodTypes (and the malformed ones refused), the reference kinds and flags members
// get, call-site records (a linked site is never linked again; a bad slot is an error), the
// invokeBasic chain, and the errors of MemberName resolution.
#include <functional>
#include <string>
#include <vector>

#include "kelvra_methodhandles.h"
#include "test_native_class_fixture.h"

using namespace nclasstest;

namespace {

#define KELVRA_WK_FIELD(classId, id, name, desc, word) [[maybe_unused]] constexpr int32_t kWord_##id = word;
#include "kelvra_wellknown.def"

constexpr int32_t IS_METHOD = 0x00010000, IS_CONSTRUCTOR = 0x00020000, IS_FIELD = 0x00040000;
constexpr int32_t KIND_SHIFT = 24;

class MethodHandleFunctions : public NativeClassTest {
 protected:
  // A descriptor as the byte[] holder the runtime's name functions take with index -1.
  ObjectRef descriptor(const char* text) { return byteArray(Bytes(text, text + strlen(text))); }
  std::string thrownText(const std::function<void()>& f) { return describe(thrown(f)); }
  std::string errorText() { return text(kelvraExceptions_errorMessage(ctx)); }
  ObjectRef method(const char* cls, const char* name, const char* desc) {
    ObjectRef m = 0;
    EXPECT_EQ(kelvraClasses_findMethodByCName(ctx, boot(cls), name, desc, &m), VM_OK) << cls << "." << name;
    return m;
  }
  ObjectRef field(const char* cls, const char* name, const char* desc) {
    ObjectRef f = 0;
    EXPECT_EQ(kelvraClasses_findFieldByCName(ctx, boot(cls), name, desc, &f), VM_OK) << cls << "." << name;
    return f;
  }
  ObjectRef object(ObjectRef cls) {
    const ObjectRef o = kelvraInterpreter_allocJavaObject(ctx, cls);
    kelvraGC_saveLocal(ctx, o);
    return o;
  }
  // A record shaped like a method's for the call-site functions: only its slot array counts.
  ObjectRef methodWithSlots(int32_t slots) {
    const ObjectRef array = kelvraInterpreter_allocSimpleArray(ctx, slots, vm->wkClass_array_java_lang_Object);
    kelvraGC_saveLocal(ctx, array);
    const ObjectRef m = kelvraGC_allocObject(ctx, 1u << METHOD_SLOTS, METHOD_SLOTS + 1);
    kelvraGC_saveLocal(ctx, m);
    kelvraGC_setObjectRefWord(ctx, m, METHOD_SLOTS, array);
    return m;
  }
  ObjectRef callSiteRecord(ObjectRef member, ObjectRef appendix) {
    const ObjectRef r = kelvraGC_allocObject(ctx, CALL_SITE_BITMAP, CALL_SITE_WORDS);
    kelvraGC_saveLocal(ctx, r);
    kelvraGC_setObjectRefWord(ctx, r, CALL_SITE_MEMBER, member);
    kelvraGC_setObjectRefWord(ctx, r, CALL_SITE_APPENDIX, appendix);
    return r;
  }
};

TEST_F(MethodHandleFunctions, MethodDescriptorsGiveTheirClasses) {
  const struct {
    const char* descriptor;
    std::vector<std::string> parameters;
    const char* result;
  } cases[] = {
      {"()V", {}, "void"},
      {"(I[JLjava/lang/String;)V", {"int", "[J", "java.lang.String"}, "void"},
      {"(ZBCSFD)J", {"boolean", "byte", "char", "short", "float", "double"}, "long"},
      {"([[Ljava/lang/Object;)[[Ljava/lang/Object;", {"[[Ljava.lang.Object;"}, "[[Ljava.lang.Object;"},
      {"(Ljava/util/List;I)Ljava/lang/Integer;", {"java.util.List", "int"}, "java.lang.Integer"},
  };
  for (const auto& c : cases) {
    const ObjectRef d = descriptor(c.descriptor);
    ObjectRef params = 0, result = 0, type = 0;
    ASSERT_EQ(kelvraMethodHandles_parameterClasses(ctx, 0, d, -1, &params), VM_OK) << c.descriptor << errorText();
    kelvraGC_saveLocal(ctx, params);
    EXPECT_EQ(classOf(params), vm->wkClass_array_java_lang_Class);
    std::vector<std::string> names;
    for (int32_t i = 0; i < kelvraGC_arrayLength(params); i++) names.push_back(nameOf(kelvraGC_GetRefArray(params, i)));
    EXPECT_EQ(names, c.parameters) << c.descriptor;
    ASSERT_EQ(kelvraMethodHandles_returnTypeClass(ctx, 0, d, -1, &result), VM_OK) << c.descriptor;
    EXPECT_EQ(nameOf(result), c.result) << c.descriptor;
    // The MethodType the library makes of it holds the same classes.
    ASSERT_EQ(kelvraMethodHandles_methodTypeOf(ctx, 0, d, -1, &type), VM_OK) << c.descriptor << errorText();
    EXPECT_EQ(classOf(type), vm->wkClass_java_lang_invoke_MethodType);
    EXPECT_EQ(ObjectRef(word(type, kWord_MethodType_rtype)), result) << c.descriptor;
    const ObjectRef ptypes = ObjectRef(word(type, kWord_MethodType_ptypes));
    ASSERT_EQ(kelvraGC_arrayLength(ptypes), int32_t(c.parameters.size()));
    for (int32_t i = 0; i < kelvraGC_arrayLength(ptypes); i++) {
      EXPECT_EQ(kelvraGC_GetRefArray(ptypes, i), kelvraGC_GetRefArray(params, i)) << c.descriptor << " " << i;
    }
  }
}

TEST_F(MethodHandleFunctions, MalformedDescriptorsAreClassFormatErrors) {
  const char* bad[] = {"", "V", "(", "()", "(V)V", "(L;)V", "(Ljava/lang/String)V", "(I", "()[V", "(Q)V",
                       "()II", "(I)V;", "([)V", "I)V"};
  for (const char* d : bad) {
    const ObjectRef holder = descriptor(d);
    ObjectRef out = 1;
    EXPECT_EQ(kelvraMethodHandles_parameterClasses(ctx, 0, holder, -1, &out), VM_ERR_CLASS_FORMAT) << d;
    EXPECT_EQ(out, 0u) << d;
    EXPECT_EQ(errorText(), "malformed method descriptor") << d;
    out = 1;
    EXPECT_EQ(kelvraMethodHandles_returnTypeClass(ctx, 0, holder, -1, &out), VM_ERR_CLASS_FORMAT) << d;
    EXPECT_EQ(out, 0u) << d;
    out = 1;
    EXPECT_EQ(kelvraMethodHandles_methodTypeOf(ctx, 0, holder, -1, &out), VM_ERR_CLASS_FORMAT) << d;
    EXPECT_EQ(out, 0u) << d;
  }
  // A type at a position (void too, for a return type): a bare array mark, an unterminated class
  // name or an unknown letter is none.
  for (const char* d : {"[", "[V", "L", "Ljava/lang/Object", "X"}) {
    ObjectRef out = 1;
    EXPECT_EQ(kelvraMethodHandles_classOfDescriptor(ctx, 0, descriptor(d), -1, 0, &out), VM_ERR_CLASS_FORMAT) << d;
    EXPECT_EQ(out, 0u) << d;
  }
  ObjectRef out = 0;
  ASSERT_EQ(kelvraMethodHandles_classOfDescriptor(ctx, 0, descriptor("J[Ljava/lang/Thread;"), -1, 1, &out), VM_OK);
  EXPECT_EQ(nameOf(out), "[Ljava.lang.Thread;");
}

TEST_F(MethodHandleFunctions, AMissingClassOfADescriptorIsAnError) {
  ObjectRef out = 1;
  const VmErrorCode code =
      kelvraMethodHandles_parameterClasses(ctx, 0, descriptor("(ILno/such/Type;)V"), -1, &out);
  EXPECT_NE(code, VM_OK);
  EXPECT_NE(code, VM_ERR_CLASS_FORMAT);
  EXPECT_EQ(out, 0u);
  EXPECT_NE(errorText().find("no/such/Type"), std::string::npos) << errorText();
}

TEST_F(MethodHandleFunctions, MembersGetTheirReferenceKindsAndFlags) {
  const ObjectRef invokeBasic = vm->wkMethod_MethodHandle_invokeBasic;
  const struct {
    const char* what;
    ObjectRef member;
    bool isField;
    int32_t requested;
    int32_t kind;
    int32_t shape;
  } cases[] = {
      {"static method", method("java/lang/Math", "max", "(II)I"), false, 0, 6, IS_METHOD},
      {"virtual method", method("java/lang/String", "length", "()I"), false, 0, 5, IS_METHOD},
      {"interface method", method("java/util/Collection", "size", "()I"), false, 0, 9, IS_METHOD},
      {"constructor", method("java/lang/Object", "<init>", "()V"), false, 0, 7, IS_CONSTRUCTOR},
      {"special call asked for", method("java/lang/String", "length", "()I"), false, 7, 7, IS_METHOD},
      {"polymorphic method", invokeBasic, false, 0, 7, IS_METHOD},
      {"static field", field("java/lang/Integer", "MAX_VALUE", "I"), true, 0, 2, IS_FIELD},
      {"static field to set", field("java/lang/Integer", "MAX_VALUE", "I"), true, 4, 4, IS_FIELD},
      {"instance field", field("java/lang/invoke/MemberName", "flags", "I"), true, 0, 1, IS_FIELD},
      {"instance field to set", field("java/lang/invoke/MemberName", "flags", "I"), true, 3, 3, IS_FIELD},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.member, 0u) << c.what;
    const int32_t flags = kelvraMethodHandles_memberFlags(ctx, c.member, c.isField, c.requested);
    EXPECT_EQ((flags >> KIND_SHIFT) & 0xF, c.kind) << c.what;
    EXPECT_EQ(flags & (IS_METHOD | IS_CONSTRUCTOR | IS_FIELD), c.shape) << c.what;
  }
  // A signature-polymorphic method is final and synthetic, never varargs.
  const int32_t polymorphic = kelvraMethodHandles_memberFlags(ctx, invokeBasic, 0, 0);
  EXPECT_EQ(polymorphic & 0x1090, 0x1010);
}

TEST_F(MethodHandleFunctions, ALinkedCallSiteIsReturnedWithoutLinkingAgain) {
  const ObjectRef m = methodWithSlots(2);
  const ObjectRef value = string("the constant");
  const ObjectRef constantSite = callSiteRecord(0, value);
  kelvraGC_SetRefArray(ctx, ObjectRef(word(m, METHOD_SLOTS)), 1, constantSite);
  // Constant-pool index 0 would fail any linking: the stored record must be answered as it is.
  EXPECT_EQ(kelvraMethodHandles_linkCallSite(ctx, m, 0, 1), constantSite);
  ObjectRef appendix = 0;
  EXPECT_EQ(kelvraMethodHandles_resolveInvokeDynamic(ctx, m, 0, 1, &appendix), 0u);
  EXPECT_EQ(appendix, value);

  // A site linked to a method: its MemberName's record is called, with the appendix.
  const ObjectRef target = method("java/lang/Math", "max", "(II)I");
  const ObjectRef memberName = object(vm->wkClass_java_lang_invoke_MemberName);
  kelvraGC_setObjectRefWord(ctx, memberName, kWord_MemberName_feature, target);
  kelvraGC_SetRefArray(ctx, ObjectRef(word(m, METHOD_SLOTS)), 0, callSiteRecord(memberName, value));
  appendix = 0;
  EXPECT_EQ(kelvraMethodHandles_resolveInvokeDynamic(ctx, m, 0, 0, &appendix), target);
  EXPECT_EQ(appendix, value);
}

TEST_F(MethodHandleFunctions, ACallSiteWithoutASlotIsAnInternalError) {
  const ObjectRef m = methodWithSlots(2);
  const ObjectRef noSlots = method("java/lang/Math", "max", "(II)I");
  const std::string expected = "java.lang.InternalError: invokedynamic without a call-site slot";
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_linkCallSite(ctx, m, 0, -1); }), expected);
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_linkCallSite(ctx, m, 0, 2); }), expected);
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_linkCallSite(ctx, noSlots, 0, 0); }), expected);
}

TEST_F(MethodHandleFunctions, InvokeBasicNamesTheMissingLinkOfItsChain) {
  const ObjectRef handle = object(vm->wkClass_java_lang_invoke_MethodHandle);
  const ObjectRef form = object(vm->wkClass_java_lang_invoke_LambdaForm);
  const ObjectRef entry = object(vm->wkClass_java_lang_invoke_MemberName);
  const ObjectRef target = method("java/lang/String", "length", "()I");
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_invokeBasic(ctx, 0); }),
            "java.lang.NullPointerException: invokeBasic MethodHandle is null");
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_invokeBasic(ctx, handle); }),
            "java.lang.NullPointerException: invokeBasic MethodHandle.form is null");
  kelvraGC_setObjectRefWord(ctx, handle, kWord_MethodHandle_form, form);
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_invokeBasic(ctx, handle); }),
            "java.lang.NullPointerException: invokeBasic MethodHandle.form.vmentry is null");
  kelvraGC_setObjectRefWord(ctx, form, kWord_LambdaForm_vmentry, entry);
  EXPECT_EQ(thrownText([&] { kelvraMethodHandles_invokeBasic(ctx, handle); }),
            "java.lang.NullPointerException: invokeBasic MethodHandle.form.vmentry.feature is null");
  kelvraGC_setObjectRefWord(ctx, entry, kWord_MemberName_feature, target);
  EXPECT_EQ(kelvraMethodHandles_invokeBasic(ctx, handle), target);
}

TEST_F(MethodHandleFunctions, ResolvingAMemberNameBindsItOrThrowsTheLinkageError) {
  ObjectRef intType = 0;
  ASSERT_EQ(kelvraMethodHandles_methodTypeOf(ctx, 0, descriptor("()I"), -1, &intType), VM_OK) << errorText();
  kelvraGC_saveLocal(ctx, intType);
  const ObjectRef stringClass = vm->wkClass_java_lang_String;
  // A MemberName asking for clazz.name of type with a reference kind.
  auto memberName = [&](ObjectRef clazz, const char* name, ObjectRef type, int32_t kind) {
    const ObjectRef mn = object(vm->wkClass_java_lang_invoke_MemberName);
    kelvraGC_setObjectRefWord(ctx, mn, kWord_MemberName_clazz, clazz);
    kelvraGC_setObjectRefWord(ctx, mn, kWord_MemberName_name, name != nullptr ? string(name) : 0);
    kelvraGC_setObjectRefWord(ctx, mn, kWord_MemberName_type, type);
    *kelvraGC_objectWordAddress(mn, kWord_MemberName_flags) = uint32_t(kind << KIND_SHIFT);
    return mn;
  };
  const ObjectRef length = memberName(stringClass, "length", intType, 5);
  EXPECT_EQ(kelvraMethodHandles_resolveMemberName(ctx, length, 0), length);
  EXPECT_EQ(ObjectRef(word(length, kWord_MemberName_feature)), method("java/lang/String", "length", "()I"));
  EXPECT_EQ((int32_t(word(length, kWord_MemberName_flags)) >> KIND_SHIFT) & 0xF, 5);

  const ObjectRef noName = memberName(stringClass, nullptr, intType, 5);
  const ObjectRef badKind = memberName(stringClass, "length", intType, 0);
  const ObjectRef primitive = memberName(vm->primitiveClasses[TYPE_ID_INT], "length", intType, 5);
  const ObjectRef missing = memberName(stringClass, "noSuchMethod", intType, 5);
  const ObjectRef wrongStatic = memberName(stringClass, "length", intType, 6);
  const struct {
    ObjectRef memberName;
    const char* expected;
  } cases[] = {
      {0, "java.lang.NullPointerException"},
      {noName, "java.lang.IllegalArgumentException: clazz, name or type is null or class is primitive type"},
      {primitive, "java.lang.IllegalArgumentException: clazz, name or type is null or class is primitive type"},
      {badKind, "java.lang.IllegalArgumentException: MemberName has no valid reference kind"},
      {missing, "java.lang.NoSuchMethodError: Expecting non-static method noSuchMethod in java.lang.String"},
      {wrongStatic, "java.lang.IncompatibleClassChangeError: Expecting static method length in java.lang.String"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thrownText([&] { kelvraMethodHandles_resolveMemberName(ctx, c.memberName, 0); }), c.expected);
  }
}

}  // namespace
