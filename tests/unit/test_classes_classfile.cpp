// The class reader on class files: java/lang/Object and the fixture classes compiled by javac read
// into class records (state, pool, access, layout, code prepared), and a table of malformed class
// files built from bytes, each failing with its error code and exact message.
#include <algorithm>
#include <set>
#include <vector>

#include "test_classes_classfile_fixture.h"

using namespace readertest;
using kelvraReading::getWord;

namespace {

class ClassFileTest : public ::testing::Test {
 protected:
  void SetUp() override { v.create(); }
  void TearDown() override { v.destroy(); }

  ObjectRef field(ObjectRef cls, const std::string& name) {
    for (ObjectRef f = getWord(cls, CLASS_FIELDS); f != 0; f = getWord(f, FIELD_NEXT)) {
      NameRef n, d;
      kelvraClasses_getMemberNameAndType(v.ctx, f, &n.holder, &n.index, &d.holder, &d.index);
      if (nameText(v.ctx, n) == name) return f;
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
  }
  ObjectRef method(ObjectRef cls, const std::string& nameAndDescriptor) {
    for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
      if (memberText(v.ctx, m) == nameAndDescriptor) return m;
    }
    ADD_FAILURE() << "no method " << nameAndDescriptor;
    return 0;
  }
  int32_t offset(ObjectRef cls, const std::string& name) {
    return int32_t(getWord(field(cls, name), FIELD_OFFSET_OR_VALUE));
  }
  static int32_t words(ObjectRef cls) { return int32_t(getWord(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK); }

  ReaderVm v;
};

TEST_F(ClassFileTest, ObjectBecomesALoadedClassRecord) {
  ObjectRef object = world.get("java/lang/Object");
  ASSERT_NE(object, 0u);
  const uint32_t sa = getWord(object, CLASS_STATE_AND_ACCESS);
  EXPECT_EQ((sa & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT, uint32_t(KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED));
  EXPECT_EQ(sa & CLASS_ACCESS_MASK, 0x0001u | 0x0020u | ACC_CLASS_OF_BOOTLOADER) << "public, super, boot loader";
  EXPECT_EQ(getWord(object, CLASS_TYPE_CODE), uint32_t(TYPE_ID_REFERENCE));
  EXPECT_EQ(kelvraGC_GetArray32Mix(getWord(object, CLASS_CPOOL_DATA), 0), CPOOL_CLASS_FILE_MARK);
  EXPECT_EQ(kelvraClasses_classFileVersion(object), 52);
  EXPECT_EQ(words(object), 3) << "the header only";
  EXPECT_EQ(getWord(object, CLASS_REFS), 2u);
  EXPECT_EQ(getWord(object, CLASS_ANCESTORS), 0u);
  EXPECT_EQ(getWord(object, CLASS_SUPER), 0u);
  EXPECT_NE(int32_t(getWord(object, CLASS_SOURCE_FILE_INDEX)), -1);
  EXPECT_EQ(nameText(v.ctx, NameRef{getWord(object, CLASS_CPOOL_DATA), int32_t(getWord(object, CLASS_SOURCE_FILE_INDEX))}),
            "Object.java");
  // The virtual, non-final methods in (name, descriptor) order; finalize()V gives the finalize slot.
  ObjectRef mt = getWord(object, CLASS_MT);
  ASSERT_NE(mt, 0u);
  std::vector<std::string> slots;
  for (int32_t i = 0; i < kelvraGC_arrayLength(mt); i++) slots.push_back(memberText(v.ctx, kelvraGC_GetRefArray(mt, i)));
  EXPECT_EQ(slots, (std::vector<std::string>{"clone()Ljava/lang/Object;", "equals(Ljava/lang/Object;)Z",
                                             "finalize()V", "hashCode()I", "toString()Ljava/lang/String;"}));
  EXPECT_EQ(kelvraClasses_finalizeSlot(), 2);
  for (const char* direct : {"getClass()Ljava/lang/Class;", "notify()V", "wait(JI)V", "<init>()V"}) {
    EXPECT_EQ(kelvraClasses_methodTableIndex(getWord(method(object, direct), METHOD_FLAGS)), METHOD_MT_INDEX_NONE)
        << direct;
  }
  EXPECT_EQ(getWord(object, CLASS_STATE_AND_ACCESS) & ACC_HAS_FINALIZER, 0u);
  // A native method has an 18- or 22-word record whose words 13-14 are no references.
  ObjectRef hash = method(object, "hashCode()I");
  EXPECT_TRUE(kelvraGC_hasFieldAt(hash, METHOD_STACK_AND_SIGNATURE));
  EXPECT_FALSE(kelvraReading::isReferenceWord(v.ctx, hash, METHOD_EXCEPTION_TABLE));
  EXPECT_EQ(world.ctx->loadingDepth, 0) << "the loading list is popped";
}

// Instance layouts: field offsets, instance words, free slots kept for subclasses, reference maps.
TEST_F(ClassFileTest, InstanceLayouts) {
  ObjectRef intLong = world.get("cr/IntLong");
  EXPECT_EQ(offset(intLong, "l"), 16) << "words 4-5: word 3 sits at an odd position of its block";
  EXPECT_EQ(offset(intLong, "i"), 12) << "the int takes the word left free";
  EXPECT_EQ(words(intLong), 6);

  ObjectRef small = world.get("cr/Small");
  EXPECT_EQ(offset(small, "a"), 12);
  EXPECT_EQ(words(small), 4);
  EXPECT_EQ((getWord(small, CLASS_LAYOUT) >> CLASS_LAYOUT_FREE_BYTE_SHIFT) & 0xF, 13u);
  EXPECT_EQ((getWord(small, CLASS_LAYOUT) >> CLASS_LAYOUT_FREE_HALF_SHIFT) & 0x7, 7u) << "14 / 2";
  ObjectRef small3 = world.get("cr/Small3");
  EXPECT_EQ(offset(small3, "x"), 13);
  EXPECT_EQ(offset(small3, "y"), 14);
  EXPECT_EQ(offset(small3, "z"), 15);
  EXPECT_EQ(words(small3), 4) << "three bytes fit in the superclass's last word";
  EXPECT_EQ((getWord(small3, CLASS_LAYOUT) >> CLASS_LAYOUT_VERSION_SHIFT), 7u);

  // char at 12, boolean at 14 (the free half's first byte), short at 16 (a new word: no half left),
  // double at 28 (words 5 and 6 are passed over: 5 sits at an odd position, 6 and 7 lie in two
  // blocks); the static field takes no instance word.
  ObjectRef halves = world.get("cr/Halves");
  EXPECT_EQ(offset(halves, "c"), 12);
  EXPECT_EQ(offset(halves, "z"), 14);
  EXPECT_EQ(offset(halves, "s"), 16);
  EXPECT_EQ(offset(halves, "d"), 28) << "word 7 at position 2 and word 8 at position 3 of one block";
  EXPECT_EQ(words(halves), 9);
  EXPECT_EQ(getWord(field(halves, "shared"), FIELD_FLAGS) >> FIELD_TYPE_SHIFT, uint32_t(TYPE_ID_REFERENCE));
  EXPECT_EQ(getWord(field(halves, "shared"), FIELD_OFFSET_OR_VALUE), 0u);

  ObjectRef refs = world.get("cr/Refs");
  EXPECT_EQ(getWord(refs, CLASS_REFS), (1u << 1) | (1u << 3) | (1u << 5) | (1u << 6));
  ObjectRef child = world.get("cr/RefsChild");
  EXPECT_EQ(offset(child, "f"), 32);
  EXPECT_EQ(getWord(child, CLASS_REFS), (1u << 1) | (1u << 3) | (1u << 5) | (1u << 6) | (1u << 8))
      << "inherited reference fields are in the map";

  ObjectRef fits = world.get("cr/Fits");
  EXPECT_EQ(words(fits), 32);
  EXPECT_FALSE(kelvraReading::isReferenceWord(v.ctx, fits, CLASS_REFS));
  EXPECT_EQ(getWord(fits, CLASS_REFS), (1u << 1) | (1u << 31));

  ObjectRef big = world.get("cr/Big");
  EXPECT_EQ(words(big), 40);
  ASSERT_TRUE(kelvraReading::isReferenceWord(v.ctx, big, CLASS_REFS));
  ObjectRef bits = getWord(big, CLASS_REFS);
  EXPECT_TRUE(kelvraGC_testBit(bits, 1));
  EXPECT_FALSE(kelvraGC_testBit(bits, 2));
  for (int32_t w = 3; w < 40; w++) EXPECT_TRUE(kelvraGC_testBit(bits, w)) << w;
}

// Code of class-file methods: aload_0 + getfield fused, the exception table, line numbers.
TEST_F(ClassFileTest, CodeIsPreparedAndTablesAreRead) {
  ObjectRef code = world.get("cr/Code");
  ObjectRef get = method(code, "get()I");
  ObjectRef bytes = getWord(get, METHOD_CODE_ARRAY);
  ASSERT_NE(bytes, 0u);
  ASSERT_EQ(kelvraGC_arrayLength(bytes), 5);
  EXPECT_EQ(kelvraGC_GetArray8(bytes, 0) & 0xFF, 0xd7u) << "aload_0 fused with the getfield";
  EXPECT_EQ(kelvraGC_GetArray8(bytes, 1) & 0xFF, 0xb4u) << "the getfield stays";
  EXPECT_EQ(kelvraGC_GetArray8(bytes, 4) & 0xFF, 0xacu) << "ireturn";
  EXPECT_EQ(getWord(get, METHOD_ARGS_AND_LOCALS), 1u) << "no arguments, one local";
  EXPECT_EQ(getWord(get, METHOD_STACK_AND_SIGNATURE) >> 16, 1u) << "max_stack";
  EXPECT_EQ(kelvraGC_arrayLength(getWord(get, METHOD_EXCEPTION_TABLE)), 0);

  ObjectRef sum = method(code, "sum([I)I");
  EXPECT_EQ(getWord(sum, METHOD_ARGS_AND_LOCALS) >> 16, 1u);
  ObjectRef handlers = getWord(sum, METHOD_EXCEPTION_TABLE);
  ASSERT_EQ(kelvraGC_arrayLength(handlers), 4);
  const int32_t start = int32_t(kelvraGC_GetArray16(handlers, 0)), end = int32_t(kelvraGC_GetArray16(handlers, 1));
  EXPECT_LT(start, end);
  const int32_t type = int32_t(kelvraGC_GetArray16(handlers, 3));
  EXPECT_EQ(nameText(v.ctx, poolClassName(code, type)), "java/lang/RuntimeException");
  ObjectRef lines = getWord(sum, METHOD_LINE_NUMBERS);
  ASSERT_NE(lines, 0u);
  ASSERT_GT(kelvraGC_arrayLength(lines), 0);
  EXPECT_EQ(kelvraGC_GetArray32(lines, 0), int32_t((6u << 16) | 0u)) << "line 6 at pc 0";
  EXPECT_TRUE(kelvraGC_hasFieldAt(sum, METHOD_STACK_AND_SIGNATURE)) << "a class-file method has 18 words or more";
  EXPECT_EQ(kelvraClasses_methodTableIndex(getWord(sum, METHOD_FLAGS)), METHOD_MT_INDEX_NONE);
}

// Each method is read on its own: declared exceptions (a list of three, one inline, none), code,
// handlers and line numbers belong to the method that has them and do not reach the next one.
TEST_F(ClassFileTest, EveryMethodKeepsOnlyItsOwnCodeAndExceptions) {
  ObjectRef cls = world.get("cr/Throwing");
  ASSERT_NE(cls, 0u) << errorText();
  auto declared = [&](ObjectRef m) {
    std::vector<std::string> names;
    const uint32_t w = getWord(m, METHOD_DECLARED_EXCEPTIONS);
    if (w != 0 && kelvraReading::isReferenceWord(v.ctx, m, METHOD_DECLARED_EXCEPTIONS)) {
      for (int32_t i = 0; i < kelvraGC_arrayLength(ObjectRef(w)); i++) {
        names.push_back(nameText(v.ctx, poolClassName(cls, int32_t(kelvraGC_GetArray16(ObjectRef(w), i)))));
      }
    } else {
      for (uint32_t entry : {w & 0xFFFF, w >> 16}) {
        if (entry != 0) names.push_back(nameText(v.ctx, poolClassName(cls, int32_t(entry))));
      }
    }
    return names;
  };
  struct Case {
    const char* method;
    std::vector<std::string> exceptions;
    int32_t codeLength;   // -1: no code
    int32_t handlers;
    bool lines;
  };
  const Case cases[] = {
      {"three()V", {"java/lang/InterruptedException", "java/lang/CloneNotSupportedException",
                    "java/lang/UnsupportedOperationException"}, 8, 0, true},
      {"one(I)I", {"java/lang/InterruptedException"}, 20, 1, true},
      {"none()V", {}, -1, 0, false},
      {"coded(I)I", {}, 4, 0, true},
  };
  for (const Case& c : cases) {
    ObjectRef m = method(cls, c.method);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(declared(m), c.exceptions) << c.method;
    const ObjectRef code = kelvraGC_hasFieldAt(m, METHOD_CODE_ARRAY) ? getWord(m, METHOD_CODE_ARRAY) : 0;
    EXPECT_EQ(code == 0 ? -1 : kelvraGC_arrayLength(code), c.codeLength) << c.method;
    if (c.codeLength >= 0) {
      EXPECT_EQ(kelvraGC_arrayLength(getWord(m, METHOD_EXCEPTION_TABLE)), 4 * c.handlers) << c.method;
      EXPECT_EQ(getWord(m, METHOD_LINE_NUMBERS) != 0, c.lines) << c.method;
    } else if (kelvraGC_hasFieldAt(m, METHOD_LINE_NUMBERS)) {
      EXPECT_EQ(getWord(m, METHOD_LINE_NUMBERS), 0u) << c.method;
    }
  }
}

// Without a class image, the boot loader's classes get the natives of their row of the binding
// table; rows for other loaders are not applied here, and a failed binding fails the class.
TEST_F(ClassFileTest, NativesBoundFromTheBindingTableWithoutAClassImage) {
  ASSERT_EQ(v.vm->config.classCount, 0);
  // Each row records its class in its class slot; cr/Fin's row names a method it lacks.
  ObjectRef slots[4] = {0, 0, 0, 0};
  static const NativeBindingRecord missing[] = {
      {NATIVE_BINDING_KIND_METHOD, 0, nullptr, "noSuchMethod", "()V", -1, 0, {}, nullptr, nullptr}};
  const NativeBindingRow rows[] = {
      {&slots[0], "cr/Base", -1, 0, nullptr, 0, 0},
      {&slots[1], "cr/Code", -1, 0, nullptr, 0, NATIVE_BINDING_BOOT_LOADER},
      {&slots[2], "cr/Fin", -1, 0, missing, 1, NATIVE_BINDING_BOOT_LOADER},
      {&slots[3], "java/lang/Object", -1, 0, nullptr, 0, NATIVE_BINDING_BOOT_LOADER | NATIVE_BINDING_FIRST_PASS},
  };
  v.vm->config.nativeBindings = rows;
  v.vm->config.nativeBindingCount = 4;
  const ObjectRef code = world.get("cr/Code");   // and java/lang/Object as its superclass
  world.get("cr/Base");
  world.get("cr/IntLong");
  EXPECT_EQ(slots[3], world.get("java/lang/Object"));
  EXPECT_EQ(slots[1], code);
  EXPECT_EQ(slots[0], 0u) << "not a row of the boot loader";
  ObjectRef fin = 1;
  EXPECT_NE(world.load("cr/Fin", &fin), VM_OK);
  EXPECT_EQ(fin, 0u);
  v.vm->config.nativeBindings = nullptr;
  v.vm->config.nativeBindingCount = 0;
}

// ---- malformed class files -----------------------------------------------------------------------

// A small class file "T" extends java/lang/Object, described in parts that the cases change.
struct Parts {
  uint32_t magic = 0xCAFEBABE;
  uint32_t minor = 0, major = 52;
  std::vector<Bytes> pool;          // entries from 1, each with its tag
  uint32_t access = 0x21;
  uint32_t thisClass = 2, superClass = 4;
  Bytes interfaces = {0, 0};
  Bytes fields = {0, 0};
  Bytes methods = {0, 0};
  Bytes attributes = {0, 0};
  int32_t countAdjust = 0;

  static Bytes utf8(const std::string& s) { return ClassBytes().utf8(s).b; }
  static Bytes ref(uint32_t tag, uint32_t index) { return ClassBytes().u1(tag).u2(index).b; }

  Parts() {
    pool = {utf8("T"), ref(7, 1), utf8("java/lang/Object"), ref(7, 3), utf8("Code"), utf8("()V"),
            utf8("run"), utf8("I"), utf8("x"), utf8("SourceFile")};
  }
  Bytes bytes() const {
    ClassBytes c;
    c.u4(magic).u2(minor).u2(major).u2(uint32_t(int32_t(pool.size()) + 1 + countAdjust));
    for (const Bytes& e : pool) c.b.insert(c.b.end(), e.begin(), e.end());
    c.u2(access).u2(thisClass).u2(superClass);
    for (const Bytes* part : {&interfaces, &fields, &methods, &attributes}) c.b.insert(c.b.end(), part->begin(), part->end());
    return c.b;
  }
};

// A method run()V (pool 7, 6) with the given code bytes, max_stack 2, max_locals 1, no handlers.
Bytes methodWithCode(const Bytes& code, uint32_t access = 0x0001, uint32_t handlers = 0, const Bytes& table = {}) {
  ClassBytes c;
  c.u2(1).u2(access).u2(7).u2(6).u2(1);
  c.u2(5).u4(uint32_t(12 + code.size() + table.size())).u2(2).u2(1).u4(uint32_t(code.size()));
  c.b.insert(c.b.end(), code.begin(), code.end());
  c.u2(handlers);
  c.b.insert(c.b.end(), table.begin(), table.end());
  c.u2(0);
  return c.b;
}

struct MalformedCase {
  const char* what;
  void (*change)(Parts&);
  VmErrorCode code;
  const char* message;
};

const MalformedCase kMalformed[] = {
    {"bad magic", [](Parts& p) { p.magic = 0xCAFEBABF; }, 22, "magic number incorrect"},
    {"version 53", [](Parts& p) { p.major = 53; }, 23, "class file version not supported"},
    {"version 52.1", [](Parts& p) { p.minor = 1; }, 23, "class file version not supported"},
    {"version 44", [](Parts& p) { p.major = 44; }, 23, "class file version not supported"},
    {"empty pool count", [](Parts& p) { p.countAdjust = -11; }, 22, "CPool too small"},
    {"zero byte in a Utf8", [](Parts& p) { p.pool.push_back(Bytes{1, 0, 2, 'a', 0}); }, 22,
     "bad modified UTF-8 in constant pool entry 11"},
    {"Utf8 ending inside a character", [](Parts& p) { p.pool.push_back(Bytes{1, 0, 2, 'a', 0xE2}); }, 22,
     "bad modified UTF-8 in constant pool entry 11"},
    {"four-byte form in a Utf8", [](Parts& p) { p.pool.push_back(Bytes{1, 0, 4, 0xF0, 0x9F, 0x98, 0x80}); }, 22,
     "bad modified UTF-8 in constant pool entry 11"},
    {"tag 13", [](Parts& p) { p.pool.push_back(Parts::ref(13, 1)); }, 22, "illegal internal tag in CPool"},
    {"tag 2", [](Parts& p) { p.pool.push_back(Parts::ref(2, 1)); }, 22, "illegal tag in CPool"},
    {"tag 19", [](Parts& p) { p.pool.push_back(Parts::ref(19, 1)); }, 22, "illegal tag in CPool"},
    {"MethodHandle in version 50",
     [](Parts& p) { p.major = 50; p.pool.push_back(ClassBytes().u1(15).u1(6).u2(1).b); }, 22,
     "CONSTANT_MethodHandle tag not supported in CPool"},
    {"MethodType in version 50", [](Parts& p) { p.major = 50; p.pool.push_back(Parts::ref(16, 6)); }, 22,
     "CONSTANT_MethodType tag not supported in CPool"},
    {"InvokeDynamic in version 50",
     [](Parts& p) { p.major = 50; p.pool.push_back(ClassBytes().u1(18).u2(0).u2(1).b); }, 22,
     "CONSTANT_InvokeDynamic tag not supported in CPool"},
    {"class entry naming a class entry", [](Parts& p) { p.pool[1] = Parts::ref(7, 2); }, 22,
     "constant pool entry 2 refers to a bad entry"},
    {"class entry beyond the pool", [](Parts& p) { p.pool[1] = Parts::ref(7, 99); }, 22,
     "constant pool entry 2 refers to a bad entry"},
    {"string entry naming index 0", [](Parts& p) { p.pool.push_back(Parts::ref(8, 0)); }, 22,
     "constant pool entry 11 refers to a bad entry"},
    {"NameAndType with a class as descriptor", [](Parts& p) { p.pool.push_back(ClassBytes().u1(12).u2(7).u2(2).b); },
     22, "constant pool entry 11 refers to a bad entry"},
    {"Methodref to a Utf8 class", [](Parts& p) { p.pool.push_back(ClassBytes().u1(10).u2(1).u2(1).b); }, 22,
     "constant pool entry 11 refers to a bad entry"},
    {"MethodHandle of kind 10", [](Parts& p) { p.pool.push_back(ClassBytes().u1(15).u1(10).u2(2).b); }, 22,
     "constant pool entry 11 refers to a bad entry"},
    {"InvokeDynamic without bootstrap methods",
     [](Parts& p) {
       p.pool.push_back(ClassBytes().u1(12).u2(7).u2(6).b);
       p.pool.push_back(ClassBytes().u1(18).u2(0).u2(11).b);
     },
     22, "constant pool entry 12 names a missing bootstrap method in 'T'"},
    {"long in the last slot", [](Parts& p) { p.pool.push_back(ClassBytes().u1(5).u4(0).u4(1).b); },
     22, "constant pool entry 11: a two-slot constant in the last slot"},
    {"this_class a Utf8", [](Parts& p) { p.thisClass = 1; }, 22, "this_class 1 is not a class entry"},
    {"this_class beyond the pool", [](Parts& p) { p.thisClass = 500; }, 22, "this_class 500 is not a class entry"},
    {"bad class name", [](Parts& p) { p.pool[0] = Parts::utf8("a//b"); }, 22,
     "bad class name at constant pool index 1 in 'a..b'"},
    {"super_class a Utf8", [](Parts& p) { p.superClass = 3; }, 22, "super_class 3 is not a class entry"},
    {"no superclass", [](Parts& p) { p.superClass = 0; }, 22, "class has no super class: 'T'"},
    {"interface a Utf8", [](Parts& p) { p.interfaces = {0, 1, 0, 5}; }, 22, "interface 5 is not a class entry"},
    {"field with a bad descriptor", [](Parts& p) { p.fields = ClassBytes().u2(1).u2(0).u2(9).u2(7).u2(0).b; }, 22,
     "bad descriptor at constant pool index 7 in 'T'"},
    {"field named by a class entry", [](Parts& p) { p.fields = ClassBytes().u2(1).u2(0).u2(2).u2(8).u2(0).b; }, 22,
     "bad member name index 2 in 'T'"},
    {"method with a field descriptor", [](Parts& p) { p.methods = ClassBytes().u2(1).u2(0x401).u2(7).u2(8).u2(0).b; },
     22, "bad descriptor at constant pool index 8 in 'T'"},
    {"method with an unfinished descriptor",
     [](Parts& p) {
       p.pool.push_back(Parts::utf8("(I"));
       p.methods = ClassBytes().u2(1).u2(0x401).u2(7).u2(11).u2(0).b;
     },
     22, "bad descriptor at constant pool index 11 in 'T'"},
    {"method without code", [](Parts& p) { p.methods = ClassBytes().u2(1).u2(1).u2(7).u2(6).u2(0).b; }, 22,
     "method 0 lacks a Code attribute in 'T'"},
    {"code in an abstract method", [](Parts& p) { p.access |= 0x400; p.methods = methodWithCode({0xb1}, 0x401); }, 22,
     "unexpected Code attribute of method 0 in 'T'"},
    {"code length 0", [](Parts& p) { p.methods = methodWithCode({}); }, 22, "bad code length 0 in 'T'"},
    {"handler out of the code",
     [](Parts& p) { p.methods = methodWithCode({0x00, 0xb1}, 1, 1, ClassBytes().u2(0).u2(1).u2(7).u2(0).b); }, 22,
     "exception table entry 0 out of the code in 'T'"},
    {"catch type not a class",
     [](Parts& p) { p.methods = methodWithCode({0x00, 0xb1}, 1, 1, ClassBytes().u2(0).u2(1).u2(1).u2(3).b); }, 22,
     "bad catch type index 3 in 'T'"},
    {"max_locals below the arguments",
     [](Parts& p) {
       Bytes m = methodWithCode({0xb1});
       m[19] = 0;   // max_locals 0 for an instance method
       p.methods = m;
     },
     22, "max_locals 0 smaller than the arguments in 'T'"},
    {"attribute name not a Utf8", [](Parts& p) { p.attributes = ClassBytes().u2(1).u2(2).u4(0).b; }, 22,
     "attribute name 2 is not a Utf8 entry in 'T'"},
    {"SourceFile of the wrong length", [](Parts& p) { p.attributes = ClassBytes().u2(1).u2(10).u4(3).u2(1).u1(0).b; },
     22, "attribute of length 3 does not match its contents in 'T'"},
    {"SourceFile naming a class", [](Parts& p) { p.attributes = ClassBytes().u2(1).u2(10).u4(2).u2(2).b; }, 22,
     "bad SourceFile index 2 in 'T'"},
    {"trailing byte", [](Parts& p) { p.attributes.push_back(0); }, 22, "class file too short or too long for 'T'"},
};

TEST_F(ClassFileTest, TheValidBaseClassIsAccepted) {
  ObjectRef cls = 0;
  ASSERT_EQ(world.define(Parts().bytes(), &cls), VM_OK) << errorText();
  EXPECT_EQ(classNameText(v.ctx, cls), "T");
  // 51.3 and 45.0 are accepted too.
  world.classes.clear();
  Parts p;
  p.major = 51;
  p.minor = 3;
  ASSERT_EQ(world.define(p.bytes(), &cls), VM_OK) << errorText();
  EXPECT_EQ(kelvraClasses_classFileVersion(cls), 51);
  p.major = 45;
  p.minor = 0;
  ASSERT_EQ(world.define(p.bytes(), &cls), VM_OK) << errorText();
  EXPECT_EQ(kelvraClasses_classFileVersion(cls), 45);
  // A method whose code has a jsr, an invokedynamic-free walk and a return.
  p = Parts();
  p.methods = methodWithCode({0xa8, 0x00, 0x04, 0xb1, 0x4b, 0xa9, 0x00});
  ASSERT_EQ(world.define(p.bytes(), &cls), VM_OK) << errorText();
  ObjectRef run = getWord(cls, CLASS_METHODS);
  ASSERT_EQ(kelvraClasses_jsrEntryCount(v.ctx, run), 1);
  ObjectRef jsr = kelvraClasses_getJsrEntry(v.ctx, run, 0);
  EXPECT_EQ(getWord(jsr, JSR_BRANCH_OFFSET), 4u);
  EXPECT_EQ(getWord(jsr, JSR_TARGET_PC), 4u);
  EXPECT_EQ(getWord(jsr, JSR_RETURN_PC), 3u);
  EXPECT_EQ(kelvraClasses_codeU2(v.ctx, run, 1), 0u) << "the jsr names its slot";
}

// Code with an instruction that cannot run is no format error: the class is defined with the
// method marked and its code left as read (the aload_0-getfield pair in front stays unfused), and
// linking reports it.
TEST_F(ClassFileTest, CodeThatCannotRunIsMarkedForTheVerifier) {
  const struct {
    const char* what;
    Bytes code;
  } cases[] = {
      {"internal opcode", {0x2a, 0xb4, 0x00, 0x02, 0x57, 0xd7, 0xb1}},
      {"instruction past the end of the code", {0x2a, 0xb4, 0x00, 0x02, 0x57, 0x11, 0x01}},
      {"tableswitch past the end of the code", {0x2a, 0xb4, 0x00, 0x02, 0x57, 0x03, 0xaa, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 9, 0xb1}},
      {"jsr out of the code", {0x2a, 0xb4, 0x00, 0x02, 0x57, 0xa8, 0x00, 0x40, 0xb1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.classes.clear();
    Parts p;
    p.methods = methodWithCode(c.code);
    ObjectRef cls = 0;
    ASSERT_EQ(world.define(p.bytes(), &cls), VM_OK) << errorText();
    ObjectRef m = getWord(cls, CLASS_METHODS);
    EXPECT_NE(getWord(m, METHOD_FLAGS) & METHOD_BAD_CODE, 0u);
    EXPECT_EQ(kelvraClasses_jsrEntryCount(v.ctx, m), 0);
    EXPECT_EQ(kelvraGC_GetArray8(getWord(m, METHOD_CODE_ARRAY), 0) & 0xFF, 0x2au);
  }
  world.classes.clear();
  Parts good;
  good.methods = methodWithCode({0x2a, 0xb4, 0x00, 0x02, 0x57, 0xb1});
  ObjectRef cls = 0;
  ASSERT_EQ(world.define(good.bytes(), &cls), VM_OK) << errorText();
  EXPECT_EQ(getWord(getWord(cls, CLASS_METHODS), METHOD_FLAGS) & METHOD_BAD_CODE, 0u);
}

TEST_F(ClassFileTest, MalformedClassFilesFailWithTheirMessages) {
  for (const MalformedCase& c : kMalformed) {
    SCOPED_TRACE(c.what);
    Parts p;
    c.change(p);
    kelvraExceptions_clearError(v.ctx);
    kelvraExceptions_clearError(v.ctx);
    ObjectRef cls = 1;
    const VmErrorCode code = world.define(p.bytes(), &cls);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(v.ctx->errorCode, c.code);
    EXPECT_EQ(errorText(), c.message);
    EXPECT_EQ(cls, 0u);
    EXPECT_EQ(v.ctx->loadingDepth, 0);
  }
}

// Every prefix of a class file with fields, methods and attributes fails without reading outside
// the bytes, and so does the class with bytes appended.
TEST_F(ClassFileTest, EveryTruncationFailsCleanly) {
  Bytes whole = ClassWorld::classFile("cr/Code");
  ASSERT_FALSE(whole.empty());
  for (size_t n = 0; n < whole.size(); n++) {
    ObjectRef cls = 1;
    kelvraExceptions_clearError(v.ctx);
    const VmErrorCode code = world.define(Bytes(whole.begin(), whole.begin() + long(n)), &cls);
    ASSERT_NE(code, VM_OK) << "prefix of " << n << " bytes";
    EXPECT_EQ(cls, 0u);
    EXPECT_EQ(code, kelvraReading::ERR_CLASS_FORMAT) << n << ": " << errorText();
  }
  Bytes longer = whole;
  longer.push_back(0);
  ObjectRef cls = 1;
  EXPECT_EQ(world.define(longer, &cls), kelvraReading::ERR_CLASS_FORMAT);
  EXPECT_EQ(errorText(), "class file too short or too long for 'cr.Code'");
}

// Utf8 entries of the boot loader's classes are interned in the VM's name set; another loader's
// class takes an equal interned array when there is one and keeps its own otherwise.
TEST_F(ClassFileTest, Utf8EntriesAreInternedForTheBootLoader) {
  ObjectRef base = world.get("cr/Base");
  ObjectRef sub = world.get("cr/Sub");
  auto utf8Ref = [&](ObjectRef cls, const std::string& text) -> ObjectRef {
    const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
    for (int32_t i = 1; i < kelvraReading::poolEntryCount(pool); i++) {
      if (kelvraReading::poolTag(pool, i) == kelvraReading::CP_UTF8 && nameText(v.ctx, NameRef{pool, i}) == text) {
        return ObjectRef(kelvraGC_GetArray32Mix(pool, i));
      }
    }
    return 0;
  };
  ObjectRef inBase = utf8Ref(base, "cr/Base"), inSub = utf8Ref(sub, "cr/Base");
  ASSERT_NE(inBase, 0u);
  EXPECT_EQ(inBase, inSub) << "one interned array for both classes";
  EXPECT_EQ(kelvraUTF8_findInterned(v.ctx, inBase), inBase);

  // A class of another loader: "T" is new, "java/lang/Object" is interned already.
  world.delegate("java/lang/Object");
  Parts p;
  ObjectRef bytes = world.byteArray(p.bytes());
  kelvraGC_saveLocal(v.ctx, bytes);
  ObjectRef reader = kelvraRider_createForByteArray(v.ctx, bytes, 0, kelvraGC_arrayLength(bytes));
  kelvraGC_saveLocal(v.ctx, reader);
  ObjectRef other = 0;
  ASSERT_EQ(kelvraClasses_createClass(v.ctx, reader, world.appLoader, &other), VM_OK) << errorText();
  kelvraGC_releaseLocal(v.ctx);
  kelvraGC_releaseLocal(v.ctx);
  kelvraGC_saveLocal(v.ctx, other);
  EXPECT_EQ(getWord(other, CLASS_LOADER), world.appLoader);
  EXPECT_EQ(getWord(other, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER, 0u);
  EXPECT_EQ(utf8Ref(other, "java/lang/Object"), utf8Ref(base, "java/lang/Object"));
  ObjectRef own = utf8Ref(other, "T");
  ASSERT_NE(own, 0u);
  EXPECT_EQ(kelvraUTF8_findInterned(v.ctx, own), 0u) << "not entered into the set";
  kelvraGC_releaseLocal(v.ctx);
}

// An interface numbers its methods up to 4094; a class's table has slots up to 4094.
TEST_F(ClassFileTest, MethodNumberLimits) {
  auto withMethods = [](int32_t n, bool isInterface) {
    Parts p;
    p.pool[0] = Parts::utf8("M");
    p.access = isInterface ? 0x601 : 0x421;
    ClassBytes methods;
    methods.u2(uint32_t(n));
    for (int32_t i = 0; i < n; i++) {
      p.pool.push_back(Parts::utf8("m" + std::to_string(i)));
      methods.u2(0x401).u2(uint32_t(p.pool.size())).u2(6).u2(0);
    }
    p.methods = methods.b;
    return p.bytes();
  };
  struct Case {
    int32_t methods;
    bool isInterface;
    VmErrorCode code;
  };
  // java/lang/Object has 5 slots, so a class reaches slot 4094 with 4090 new methods.
  for (const Case& c : {Case{4095, true, VM_OK}, Case{4096, true, 22}, Case{4090, false, VM_OK},
                        Case{4091, false, 22}}) {
    SCOPED_TRACE(std::to_string(c.methods) + (c.isInterface ? " interface" : " class"));
    ObjectRef cls = 1;
    kelvraExceptions_clearError(v.ctx);
    EXPECT_EQ(world.define(withMethods(c.methods, c.isInterface), &cls), c.code);
    if (c.code != VM_OK) {
      EXPECT_EQ(errorText(), " too many methods (more than 4095) in class 'M'");
      EXPECT_EQ(cls, 0u);
    } else {
      ASSERT_NE(cls, 0u);
      uint32_t highest = 0;
      for (ObjectRef m = getWord(cls, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
        highest = std::max(highest, kelvraClasses_methodTableIndex(getWord(m, METHOD_FLAGS)));
      }
      EXPECT_EQ(highest, 4094u);
      if (!c.isInterface) {
        EXPECT_EQ(kelvraGC_arrayLength(getWord(cls, CLASS_MT)), 4095);
        // The sorted order decides the slots: "m999" sorts last.
        EXPECT_EQ(memberText(v.ctx, kelvraGC_GetRefArray(getWord(cls, CLASS_MT), 4094)), "m999()V");
      }
    }
  }
}

// With the heap cut short at every point of reading, a class fails with an out-of-memory error
// and one of the reader's or the loading module's messages (or none when even the message cannot be made), never worse;
// with enough blocks it is read.
TEST_F(ClassFileTest, EveryAllocationFailureIsReported) {
  const std::set<std::string> messages = {
      "", "allocate class", "alloc cpool data", "alloc utf8 string",
      "failed allocating loading classes data structure", "alloc packed 16 array", "alloc field",
      "alloc method", "alloc code array", "alloc code copy", "alloc exception table", "alloc line number table",
      "alloc local variable table",
      "alloc method table", "alloc ancestors array", "DefineObject", "alloc classextra",
      "alloc annotation table", "alloc annotation", "re-alloc method table", "alloc abstract method",
      "alloc PCs for JSRs", "alloc method parameters", "alloc inner classes array",
      "alloc bootstrap methods", "alloc bootstrap method", "no memory for the class file",
      // the loading module's, on the way to the reader
      "alloc boot class name", "alloc class name", "loading class file", "classes/strings array"};
  constexpr size_t kHeap = size_t(256) << 10;
  auto restart = [&](int32_t leave) {
    v.destroy();
    v.create(kHeap);
    std::vector<ObjectRef> taken;
    for (ObjectRef b; (b = kelvraGC_takeBlock(v.ctx->gcRecord, 0, 1)) != 0;) taken.push_back(b);
    return int32_t(taken.size()) - leave;   // blocks that were free beyond `leave`
  };
  // The number of free blocks of a fresh heap.
  const int32_t total = restart(0);
  ASSERT_GT(total, 1000);
  std::set<std::string> seen;
  bool done = false;
  for (int32_t leave = 0; leave < total && !done; leave++) {
    v.destroy();
    v.create(kHeap);
    for (int32_t i = 0; i < total - leave; i++) ASSERT_NE(kelvraGC_takeBlock(v.ctx->gcRecord, 0, 1), 0u);
    kelvraExceptions_clearError(v.ctx);
    ObjectRef cls = 1;
    const VmErrorCode code = world.load("cr/AC", &cls);   // with java/lang/Object, cr/A and cr/C
    if (code == VM_OK) {
      done = true;
      ASSERT_NE(cls, 0u);
      break;
    }
    EXPECT_EQ(code, VM_ERR_OUT_OF_MEMORY) << leave << " blocks: " << errorText();
    EXPECT_EQ(cls, 0u);
    EXPECT_TRUE(messages.count(errorText())) << errorText();
    EXPECT_EQ(v.ctx->loadingDepth, 0);
    seen.insert(errorText());
  }
  EXPECT_TRUE(done) << "the class is read once the heap has room";
  EXPECT_GE(seen.size(), 5u) << "failures met at several points";
}

TEST_F(ClassFileTest, SuperclassChecks) {
  // A superclass that is an interface.
  Parts p;
  p.pool[2] = Parts::utf8("cr/A");
  ObjectRef cls = 1;
  EXPECT_EQ(world.define(p.bytes(), &cls), kelvraReading::ERR_INCOMPATIBLE_CLASS_CHANGE);
  EXPECT_EQ(errorText(), "interface 'cr.A' can not be super class of 'T'");
  EXPECT_EQ(cls, 0u);

  // X extends Y extends X: the second X on the loading list is a class circularity.
  Parts x, y;
  x.pool[0] = Parts::utf8("X");
  x.pool[2] = Parts::utf8("Y");
  y.pool[0] = Parts::utf8("Y");
  y.pool[2] = Parts::utf8("X");
  world.overrides["X"] = x.bytes();
  world.overrides["Y"] = y.bytes();
  ObjectRef found = 1;
  EXPECT_EQ(world.load("X", &found), kelvraReading::ERR_CLASS_CIRCULARITY);
  EXPECT_EQ(errorText(), "X");
  EXPECT_EQ(found, 0u);
  EXPECT_EQ(v.ctx->loadingDepth, 0);

  // A superclass in the error state.
  Parts bad;
  bad.pool[0] = Parts::utf8("Bad");
  bad.magic = 0;
  world.overrides["Bad"] = bad.bytes();
  Parts sub;
  sub.pool[2] = Parts::utf8("Bad");
  EXPECT_NE(world.define(sub.bytes(), &cls), VM_OK);
  EXPECT_EQ(cls, 0u);
}

}  // namespace
