// The verifier core on hand-made methods: each bad method fails with a message naming the class,
// the method and the offset; the good ones (subroutines from two sites, constructors, loops,
// switches) verify.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvra_verifier.h"
#include "test_verifier_classfile.h"

namespace {

// A constant pool built entry by entry.
struct Pool {
  std::vector<uint8_t> tags{0};
  std::vector<uint32_t> values{0};
  std::vector<std::string> texts{""};
  std::vector<const uint8_t*> utf8;
  std::vector<int32_t> lengths;
  std::vector<uint8_t> resolved;
  VerifierPool view{};

  uint16_t add(uint8_t tag, uint32_t value, const std::string& text = "") {
    tags.push_back(tag);
    values.push_back(value);
    texts.push_back(text);
    return uint16_t(tags.size() - 1);
  }
  uint16_t utf(const std::string& s) {
    for (size_t i = 1; i < tags.size(); i++) {
      if (tags[i] == VTAG_UTF8 && texts[i] == s) return uint16_t(i);
    }
    return add(VTAG_UTF8, 0, s);
  }
  uint16_t cls(const std::string& name) { return add(VTAG_CLASS, utf(name)); }
  uint16_t nat(const std::string& n, const std::string& d) {
    return add(VTAG_NAME_AND_TYPE, uint32_t(utf(n)) << 16 | utf(d));
  }
  uint16_t ref(uint8_t tag, const std::string& c, const std::string& n, const std::string& d) {
    uint16_t k = cls(c);
    return add(tag, uint32_t(k) << 16 | nat(n, d));
  }
  uint16_t field(const std::string& c, const std::string& n, const std::string& d) { return ref(VTAG_FIELDREF, c, n, d); }
  uint16_t method(const std::string& c, const std::string& n, const std::string& d) { return ref(VTAG_METHODREF, c, n, d); }
  uint16_t imethod(const std::string& c, const std::string& n, const std::string& d) {
    return ref(VTAG_INTERFACE_METHODREF, c, n, d);
  }
  uint16_t integer() { return add(VTAG_INTEGER, 7); }
  uint16_t longConstant() {
    uint16_t k = add(VTAG_LONG, 0);
    add(0, 0);
    return k;
  }
  const VerifierPool* finish() {
    utf8.assign(tags.size(), nullptr);
    lengths.assign(tags.size(), 0);
    resolved.resize(tags.size(), 0);
    for (size_t i = 0; i < tags.size(); i++) {
      if (tags[i] == VTAG_UTF8) {
        utf8[i] = reinterpret_cast<const uint8_t*>(texts[i].data());
        lengths[i] = int32_t(texts[i].size());
      }
    }
    view = VerifierPool{int32_t(tags.size()), tags.data(), values.data(), utf8.data(), lengths.data(),
                        resolved.data()};
    return &view;
  }
};

uint8_t hi(int v) { return uint8_t((v >> 8) & 0xFF); }
uint8_t lo(int v) { return uint8_t(v & 0xFF); }

struct Method {
  std::string cls = "T";
  std::string super = "java/lang/Object";
  std::string name = "m";
  std::string descriptor = "()V";
  uint32_t access = 0x0008;
  int32_t maxStack = 4;
  int32_t maxLocals = 4;
  std::vector<uint8_t> code;
  std::vector<uint16_t> exceptions;
  int32_t codeAsRead = 0;
};

vtest::Hierarchy& hierarchy() {
  static vtest::Hierarchy h = [] {
    vtest::Hierarchy x;
    x.classes["java/lang/Object"] = {"", false};
    x.classes["java/lang/Throwable"] = {"java/lang/Object", false};
    x.classes["java/lang/Exception"] = {"java/lang/Throwable", false};
    x.classes["java/lang/String"] = {"java/lang/Object", false};
    x.classes["java/lang/Runnable"] = {"java/lang/Object", true};
    x.classes["T"] = {"java/lang/Object", false};
    x.classes["U"] = {"T", false};
    return x;
  }();
  return h;
}

// -> "" when the method verifies, else the VerifyError message.
std::string verify(Pool& pool, const Method& m) {
  VerifierMethod v{};
  v.className = reinterpret_cast<const uint8_t*>(m.cls.data());
  v.classNameLength = int32_t(m.cls.size());
  if (!m.super.empty()) {
    v.superName = reinterpret_cast<const uint8_t*>(m.super.data());
    v.superNameLength = int32_t(m.super.size());
  }
  v.name = reinterpret_cast<const uint8_t*>(m.name.data());
  v.nameLength = int32_t(m.name.size());
  v.descriptor = reinterpret_cast<const uint8_t*>(m.descriptor.data());
  v.descriptorLength = int32_t(m.descriptor.size());
  v.access = m.access;
  v.code = m.code.data();
  v.codeLength = int32_t(m.code.size());
  v.maxStack = m.maxStack;
  v.maxLocals = m.maxLocals;
  v.exceptionTable = m.exceptions.data();
  v.exceptionCount = int32_t(m.exceptions.size() / 4);
  v.pool = pool.finish();
  v.codeAsRead = m.codeAsRead;
  VerifierClassOracle oracle = hierarchy().oracle();
  VerifierResult result;
  int32_t ok = kelvraVerifier_verifyMethod(&v, &oracle, &result);
  EXPECT_EQ(ok != 0, result.failed == 0);
  return ok ? std::string() : std::string(result.message);
}

struct BadCase {
  const char* what;
  std::string descriptor;
  uint32_t access;
  int32_t maxStack;
  int32_t pc;
  const char* expected;
  std::function<void(Pool&, Method&)> build;
};

const std::vector<BadCase>& badCases() {
  static const std::vector<BadCase> cases = {
      {"stack underflow", "()V", 0x8, 4, 0, "stack underflow",
       [](Pool&, Method& m) { m.code = {0x57, 0xB1}; }},
      {"stack overflow past max_stack", "()V", 0x8, 1, 1, "More than max_stack stack slots used",
       [](Pool&, Method& m) { m.code = {0x03, 0x03, 0x57, 0x57, 0xB1}; }},
      {"wrong type to an opcode", "()V", 0x8, 4, 2,
       "Bad type on operand stack: float cannot be assigned to int",
       [](Pool&, Method& m) { m.code = {0x04, 0x0C, 0x60, 0x57, 0xB1}; }},
      {"a reference used as an int", "(Ljava/lang/String;)I", 0x8, 4, 1,
       "Bad type on operand stack: java.lang.String cannot be assigned to int",
       [](Pool&, Method& m) { m.code = {0x2A, 0xAC}; }},
      {"an int used as a reference", "()Ljava/lang/Object;", 0x8, 4, 1,
       "Bad type on operand stack: int cannot be assigned to any reference type",
       [](Pool&, Method& m) { m.code = {0x03, 0xB0}; }},
      {"a long popped as one slot", "()V", 0x8, 4, 1, "long cannot be assigned to any single slot value",
       [](Pool&, Method& m) { m.code = {0x09, 0x57, 0xB1}; }},
      {"pop2 over half a long", "()V", 0x8, 4, 2, "pop2 detected unaligned two slot value on stack",
       [](Pool&, Method& m) { m.code = {0x09, 0x03, 0x58, 0x57, 0xB1}; }},
      {"constructor returns with this uninitialized", "()V", 0, 4, 0, "uninitialized this",
       [](Pool& p, Method& m) { m.name = "<init>"; m.code = {0xB1}; (void)p; }},
      {"uninitialized this passed to a method", "()V", 0, 4, 1,
       "Bad type for actual parameter in call: uninitialized this cannot be assigned to java.lang.Object",
       [](Pool& p, Method& m) {
         m.name = "<init>";
         uint16_t take = p.method("T", "take", "(Ljava/lang/Object;)V");
         uint16_t init = p.method("java/lang/Object", "<init>", "()V");
         m.code = {0x2A, 0xB8, hi(take), lo(take), 0x2A, 0xB7, hi(init), lo(init), 0xB1};
       }},
      {"uninitialized this stored in a static field", "()V", 0, 4, 1,
       "Bad type on operand stack: uninitialized this cannot be assigned to java.lang.Object",
       [](Pool& p, Method& m) {
         m.name = "<init>";
         uint16_t f = p.field("T", "f", "Ljava/lang/Object;");
         m.code = {0x2A, 0xB3, hi(f), lo(f), 0xB1};
       }},
      {"object of new used before its constructor", "()Ljava/lang/Object;", 0x8, 4, 3,
       "uninitialized object of new at pc 0 cannot be assigned to any reference type",
       [](Pool& p, Method& m) {
         uint16_t t = p.cls("T");
         m.code = {0xBB, hi(t), lo(t), 0xB0};
       }},
      {"constructor of the wrong class on an object of new", "()V", 0x8, 4, 4,
       "Bad <init> method call",
       [](Pool& p, Method& m) {
         uint16_t t = p.cls("T");
         uint16_t init = p.method("java/lang/Object", "<init>", "()V");
         m.code = {0xBB, hi(t), lo(t), 0x59, 0xB7, hi(init), lo(init), 0x57, 0xB1};
       }},
      {"a branch into the middle of an instruction", "()V", 0x8, 4, 4,
       "target 1 is not the start of an instruction",
       [](Pool&, Method& m) { m.code = {0x11, 0x00, 0x05, 0x57, 0xA7, 0xFF, 0xFD}; }},
      {"a branch out of the code", "()V", 0x8, 4, 0,
       "Bad relative jump at pc 0 delta 100 outside bytecode array 0..3",
       [](Pool&, Method& m) { m.code = {0xA7, 0x00, 0x64, 0xB1}; }},
      {"falling off the end of the code", "()V", 0x8, 4, 1, "illegal pc index 2",
       [](Pool&, Method& m) { m.code = {0x03, 0x57}; }},
      {"inconsistent stack depths at a merge", "()V", 0x8, 4, 7, "different stack depths at PC 7",
       [](Pool&, Method& m) { m.code = {0x03, 0x03, 0x99, 0x00, 0x05, 0x04, 0x00, 0xB1}; }},
      {"inconsistent local types at a merge", "()V", 0x8, 4, 9,
       "Bad type in local variable: {int,float} cannot be assigned to int",
       [](Pool&, Method& m) {
         m.code = {0x03, 0x3B, 0x03, 0x99, 0x00, 0x06, 0x0B, 0x43, 0x00, 0x1A, 0x57, 0xB1};
       }},
      {"recursive jsr", "()V", 0x8, 4, 4, "recursive call to jsr entry 3",
       [](Pool&, Method& m) { m.code = {0xA8, 0x00, 0x03, 0x4B, 0xA8, 0xFF, 0xFF, 0xB1}; }},
      {"ret through the address of a finished subroutine", "()V", 0x8, 4, 3,
       "whose subroutine is not active",
       [](Pool&, Method& m) { m.code = {0xA8, 0x00, 0x06, 0xA9, 0x01, 0x00, 0x4C, 0xA9, 0x01}; }},
      {"ret through an int", "()V", 0x8, 4, 2, "illegal argument type for ret: int",
       [](Pool&, Method& m) { m.code = {0x03, 0x3B, 0xA9, 0x00}; }},
      {"a return address through checkcast", "()V", 0x8, 4, 4,
       "jsr/ret pc #0 cannot be assigned to any reference type",
       [](Pool& p, Method& m) {
         uint16_t o = p.cls("java/lang/Object");
         m.code = {0xA8, 0x00, 0x04, 0xB1, 0xC0, hi(o), lo(o), 0x4B, 0xA9, 0x00};
       }},
      {"a return address through monitorenter", "()V", 0x8, 4, 4,
       "jsr/ret pc #0 cannot be assigned to any reference type",
       [](Pool&, Method& m) { m.code = {0xA8, 0x00, 0x04, 0xB1, 0xC2, 0xB1}; }},
      {"a return address loaded by aload", "()V", 0x8, 4, 5,
       "Bad type in local variable: jsr/ret pc #0 cannot be assigned to any reference type",
       [](Pool&, Method& m) { m.code = {0xA8, 0x00, 0x04, 0xB1, 0x4B, 0x2A, 0x57, 0xA9, 0x00}; }},
      {"a handler whose catch type is not a Throwable", "()V", 0x8, 4, 2,
       "Bad type in exception table: java.lang.String cannot be assigned to java.lang.Throwable",
       [](Pool& p, Method& m) {
         uint16_t s = p.cls("java/lang/String");
         m.code = {0x00, 0xB1, 0x57, 0xB1};
         m.exceptions = {0, 1, 2, s};
       }},
      {"the second handler of a range", "(Ljava/lang/Object;)V", 0x8, 4, 5,
       "Bad type in local variable: java.lang.Object cannot be assigned to int",
       [](Pool& p, Method& m) {
         uint16_t e = p.cls("java/lang/Exception");
         m.code = {0x00, 0xB1, 0x57, 0xB1, 0x57, 0x1A, 0x57, 0xB1};
         m.exceptions = {0, 1, 2, e, 0, 1, 4, 0};
       }},
      {"a return of the wrong type", "(Ljava/lang/Object;)Ljava/lang/String;", 0x8, 4, 1,
       "Bad type ?return bytecode: java.lang.Object cannot be assigned to java.lang.String",
       [](Pool&, Method& m) { m.code = {0x2A, 0xB0}; }},
      {"a void return in an int method", "()I", 0x8, 4, 0, "return bytecode used in non-void method",
       [](Pool&, Method& m) { m.code = {0xB1}; }},
      {"a float returned as int", "()I", 0x8, 4, 1, "float cannot be assigned to int",
       [](Pool&, Method& m) { m.code = {0x0B, 0xAC}; }},
      {"the internal fused opcode without its getfield", "(LT;)V", 0x8, 4, 0, "Bad instruction 0xd7 at 0",
       [](Pool&, Method& m) { m.code = {0xD7, 0x57, 0xB1}; }},
      {"an internal opcode", "()V", 0x8, 4, 0, "Bad instruction 0xcb at 0",
       [](Pool&, Method& m) { m.code = {0xCB, 0xB1}; }},
      {"the fused opcode before a getfield in code as read", "(LT;)I", 0x8, 4, 0, "Bad instruction 0xd7 at 0",
       [](Pool& p, Method& m) {
         uint16_t f = p.field("T", "x", "I");
         m.code = {0xD7, 0xB4, hi(f), lo(f), 0xAC};
         m.codeAsRead = 1;
       }},
      {"wide of an instruction without a local", "()V", 0x8, 4, 1, "Bad instruction 0x60 after wide at 1",
       [](Pool&, Method& m) { m.code = {0x00, 0xC4, 0x60, 0x00, 0x01, 0xB1}; }},
      {"a tableswitch without offsets (high one below low)", "(I)I", 0x8, 4, 1, "Bad instruction 0xaa at 1",
       [](Pool&, Method& m) { m.code = {0x1A, 0xAA, 0, 0, 0, 0, 0, 16, 0, 0, 0, 5, 0, 0, 0, 4, 0x1A, 0xAC}; }},
      {"ldc2_w of an int constant", "()V", 0x8, 4, 0, "wrong cpool tag 3 (shoud  be 2 slots)",
       [](Pool& p, Method& m) {
         uint16_t k = p.integer();
         m.code = {0x14, hi(k), lo(k), 0x58, 0xB1};
       }},
      {"ldc of a long constant", "()V", 0x8, 4, 0, "wrong cpool tag 5 (shoud not be 2 slots)",
       [](Pool& p, Method& m) {
         uint16_t k = p.longConstant();
         m.code = {0x13, hi(k), lo(k), 0x58, 0xB1};
       }},
      {"an unsorted lookupswitch", "()V", 0x8, 4, 1, "lookupswitch table not sorted",
       [](Pool&, Method& m) {
         m.code = {0x03, 0xAB, 0, 0, 0, 0, 0, 27, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 27,
                   0, 0, 0, 1, 0, 0, 0, 27, 0xB1};
       }},
      {"invokevirtual of an interface method", "()V", 0x8, 4, 1, "wrong cpool tag for invoke: 11",
       [](Pool& p, Method& m) {
         uint16_t r = p.imethod("java/lang/Runnable", "run", "()V");
         m.code = {0x01, 0xB6, hi(r), lo(r), 0xB1};
       }},
      {"a field reference already resolved", "()V", 0x8, 4, 0, "should not be linked",
       [](Pool& p, Method& m) {
         uint16_t f = p.field("T", "x", "I");
         p.finish();
         p.resolved[f] = 1;
         m.code = {0xB2, hi(f), lo(f), 0x57, 0xB1};
       }},
      {"invokeinterface whose count byte does not match its descriptor", "(Ljava/lang/Runnable;)V", 0x8, 4, 1,
       "invokeinterface count 2 does not match the 1 argument slots",
       [](Pool& p, Method& m) {
         uint16_t r = p.imethod("java/lang/Runnable", "run", "()V");
         m.code = {0x2A, 0xB9, hi(r), lo(r), 0x02, 0x00, 0xB1};
       }},
      {"an int array read by baload", "([I)V", 0x8, 4, 2,
       "Bad type in array load/store: int cannot be assigned to byte",
       [](Pool&, Method& m) { m.code = {0x2A, 0x03, 0x33, 0x57, 0xB1}; }},
      {"a handler with no room for its exception", "()V", 0x8, 0, 0, "More than max_stack",
       [](Pool&, Method& m) {
         m.code = {0x00, 0xB1, 0xBF};
         m.exceptions = {0, 1, 2, 0};
       }},
  };
  return cases;
}

TEST(Verifier, EveryBadMethodFailsWithClassMethodAndOffset) {
  for (const BadCase& c : badCases()) {
    SCOPED_TRACE(c.what);
    Pool pool;
    Method m;
    m.descriptor = c.descriptor;
    m.access = c.access;
    m.maxStack = c.maxStack;
    c.build(pool, m);
    std::string message = verify(pool, m);
    std::string prefix = m.cls + "." + m.name + m.descriptor + ": pc " + std::to_string(c.pc) + ": ";
    if (getenv("VERIFIER_SHOW") != nullptr) printf("%s\n", message.c_str());
    EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

struct GoodCase {
  const char* what;
  std::string descriptor;
  uint32_t access;
  std::string name;
  std::function<void(Pool&, Method&)> build;
};

TEST(Verifier, GoodMethodsVerify) {
  const std::vector<GoodCase> cases = {
      {"a lone return", "()V", 0x8, "m", [](Pool&, Method& m) { m.maxStack = 0; m.maxLocals = 0; m.code = {0xB1}; }},
      {"a backward branch to pc 0", "(I)V", 0x8, "m",
       [](Pool&, Method& m) { m.code = {0x1A, 0x9A, 0xFF, 0xFF, 0xB1}; }},
      {"a constructor calling its superclass", "()V", 0, "<init>",
       [](Pool& p, Method& m) {
         uint16_t init = p.method("java/lang/Object", "<init>", "()V");
         m.code = {0x2A, 0xB7, hi(init), lo(init), 0xB1};
       }},
      {"an inner-class constructor writing its own field first", "(LT;)V", 0, "<init>",
       [](Pool& p, Method& m) {
         uint16_t f = p.field("T", "outer", "LT;");
         uint16_t init = p.method("java/lang/Object", "<init>", "()V");
         m.code = {0x2A, 0x2B, 0xB5, hi(f), lo(f), 0x2A, 0xB7, hi(init), lo(init), 0xB1};
       }},
      {"new, dup, constructor, areturn", "()LT;", 0x8, "m",
       [](Pool& p, Method& m) {
         uint16_t t = p.cls("U");
         uint16_t init = p.method("U", "<init>", "()V");
         m.code = {0xBB, hi(t), lo(t), 0x59, 0xB7, hi(init), lo(init), 0xB0};
       }},
      {"one subroutine called from two sites with different local types", "()V", 0x8, "m",
       [](Pool&, Method& m) {
         m.code = {0x04, 0x3B, 0xA8, 0x00, 0x10, 0x1A, 0x57, 0x0B, 0x43, 0xA8, 0x00, 0x09,
                   0x22, 0x57, 0xB1, 0x00, 0x00, 0x00, 0x4C, 0xA9, 0x01};
       }},
      {"baload on a boolean array", "([Z)I", 0x8, "m",
       [](Pool&, Method& m) { m.code = {0x2A, 0x03, 0x33, 0xAC}; }},
      {"checkcast of null keeps null", "()LT;", 0x8, "m",
       [](Pool& p, Method& m) {
         uint16_t s = p.cls("java/lang/String");
         m.code = {0x01, 0xC0, hi(s), lo(s), 0xB0};
       }},
      {"a subclass returned for its superclass", "(LU;)LT;", 0x8, "m",
       [](Pool&, Method& m) { m.code = {0x2A, 0xB0}; }},
      {"the fused opcode before its getfield", "()I", 0, "m",
       [](Pool& p, Method& m) {
         uint16_t f = p.field("T", "x", "I");
         m.code = {0xD7, 0xB4, hi(f), lo(f), 0xAC};
       }},
      {"long arithmetic and a wide store", "(J)J", 0x8, "m",
       [](Pool&, Method& m) { m.code = {0x1E, 0x1E, 0x61, 0xC4, 0x37, 0x00, 0x02, 0x20, 0xAD}; }},
      {"merging two classes into a set type used as Object", "(ILT;Ljava/lang/String;)Ljava/lang/Object;",
       0x8, "m",
       [](Pool&, Method& m) {
         m.code = {0x1A, 0x99, 0x00, 0x07, 0x2B, 0xA7, 0x00, 0x04, 0x2C, 0xB0};
       }},
      {"a handler catching Exception", "()V", 0x8, "m",
       [](Pool& p, Method& m) {
         uint16_t e = p.cls("java/lang/Exception");
         m.code = {0x00, 0xB1, 0xBF};
         m.exceptions = {0, 1, 2, e};
       }},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    Pool pool;
    Method m;
    m.descriptor = c.descriptor;
    m.access = c.access;
    m.name = c.name;
    c.build(pool, m);
    EXPECT_EQ(verify(pool, m), "");
  }
}

// Two branches merge two unrelated classes into a set type at pc 12, and the fall-through merges
// one of them into it again.
Method setTypeLoop() {
  Method m;
  m.descriptor = "(ILT;Ljava/lang/String;)Ljava/lang/Object;";
  m.code = {0x2B, 0x4E, 0x1A, 0x99, 0x00, 0x09, 0x2C, 0x4E, 0x1A, 0x99, 0x00, 0x03, 0x2D, 0xB0};
  return m;
}

struct CountingCache {
  std::map<std::pair<int32_t, uint32_t>, int32_t> results;
  int32_t lookups = 0, hits = 0, stores = 0;
  bool failStores = false;
  static int32_t lookup(void* a, int32_t set, uint32_t source) {
    CountingCache* c = static_cast<CountingCache*>(a);
    c->lookups++;
    auto it = c->results.find({set, source});
    if (it == c->results.end()) return -1;
    c->hits++;
    return it->second;
  }
  static int32_t store(void* a, int32_t set, uint32_t source, int32_t result) {
    CountingCache* c = static_cast<CountingCache*>(a);
    if (c->failStores) return -1;
    c->stores++;
    EXPECT_TRUE(c->results.emplace(std::make_pair(set, source), result).second) << "stored twice";
    return 0;
  }
};

int32_t verifyWithCache(Pool& pool, Method& m, CountingCache* cache, VerifierResult* result) {
  VerifierMethod v{};
  v.className = reinterpret_cast<const uint8_t*>(m.cls.data());
  v.classNameLength = int32_t(m.cls.size());
  v.superName = reinterpret_cast<const uint8_t*>(m.super.data());
  v.superNameLength = int32_t(m.super.size());
  v.name = reinterpret_cast<const uint8_t*>(m.name.data());
  v.nameLength = int32_t(m.name.size());
  v.descriptor = reinterpret_cast<const uint8_t*>(m.descriptor.data());
  v.descriptorLength = int32_t(m.descriptor.size());
  v.access = m.access;
  v.code = m.code.data();
  v.codeLength = int32_t(m.code.size());
  v.maxStack = m.maxStack;
  v.maxLocals = m.maxLocals;
  v.pool = pool.finish();
  VerifierClassOracle oracle = hierarchy().oracle();
  VerifierClassOracle withCache{&hierarchy(), oracle.classAccepts, nullptr, nullptr, nullptr};
  // The oracle's argument is the hierarchy; the cache functions reach the cache through `current`.
  static CountingCache* current;
  current = cache;
  withCache.cacheLookup = [](void*, int32_t set, uint32_t source) { return CountingCache::lookup(current, set, source); };
  withCache.cacheStore = [](void*, int32_t set, uint32_t source, int32_t r) { return CountingCache::store(current, set, source, r); };
  return kelvraVerifier_verifyMethod(&v, &withCache, result);
}

TEST(Verifier, SetTypeAnswersAreCachedOncePerSetAndSource) {
  Pool pool;
  Method m = setTypeLoop();
  CountingCache cache;
  VerifierResult result;
  ASSERT_EQ(verifyWithCache(pool, m, &cache, &result), 1) << result.message;
  EXPECT_GT(cache.stores, 0);
  EXPECT_EQ(int32_t(cache.results.size()), cache.stores);
  EXPECT_GE(cache.lookups, cache.stores);
}

TEST(Verifier, KnownAnswersAreTakenFromTheCache) {
  Pool pool;
  Method m = setTypeLoop();
  CountingCache cache;
  VerifierResult result;
  ASSERT_EQ(verifyWithCache(pool, m, &cache, &result), 1);
  int32_t stores = cache.stores;
  // A second run with the answers already known stores nothing new and finds them.
  CountingCache again;
  again.results = cache.results;
  ASSERT_EQ(verifyWithCache(pool, m, &again, &result), 1);
  EXPECT_EQ(again.stores, 0);
  EXPECT_EQ(again.hits, stores);
}

TEST(Verifier, ACacheThatCannotRecordFailsWithOutOfMemory) {
  Pool pool;
  Method m = setTypeLoop();
  CountingCache cache;
  cache.failStores = true;
  VerifierResult result;
  EXPECT_EQ(verifyWithCache(pool, m, &cache, &result), 0);
  EXPECT_NE(std::string(result.message).find("out of memory"), std::string::npos) << result.message;
}

TEST(Verifier, ClassLoadFailureEndsVerificationWithTheOraclesMessage) {
  Pool pool;
  Method m;
  m.descriptor = "(LMissing;)LT;";
  m.code = {0x2A, 0xB0};
  std::string message = verify(pool, m);
  EXPECT_NE(message.find("pc 1: java.lang.NoClassDefFoundError: Missing"), std::string::npos) << message;
}

// Code prepared by the class reader: each jsr operand is the number of its jsr record.
TEST(Verifier, JsrOperandsAsRecordNumbers) {
  // The two-site subroutine of GoodMethodsVerify, with record numbers 0 and 1 as operands.
  std::vector<uint8_t> code = {0x04, 0x3B, 0xA8, 0x00, 0x00, 0x1A, 0x57, 0x0B, 0x43, 0xA8, 0x00, 0x01,
                               0x22, 0x57, 0xB1, 0x00, 0x00, 0x00, 0x4C, 0xA9, 0x01};
  struct Case {
    const char* what;
    std::vector<int32_t> targets, returns;
    const char* expected;   // "" verifies
  };
  const Case cases[] = {
      {"records as the reader makes them", {18, 18}, {5, 12}, ""},
      {"a record whose return pc is not after its jsr", {18, 18}, {5, 13}, "jsr record 1 does not return after its jsr"},
      {"a record whose target is inside an instruction", {18, 19 + 1}, {5, 12}, "target 20 is not the start of an instruction"},
      {"an operand beyond the records", {18}, {5}, "jsr record 1 out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pool pool;
    std::string cls = "T", name = "m", descriptor = "()V";
    VerifierMethod v{};
    v.className = reinterpret_cast<const uint8_t*>(cls.data());
    v.classNameLength = 1;
    v.name = reinterpret_cast<const uint8_t*>(name.data());
    v.nameLength = 1;
    v.descriptor = reinterpret_cast<const uint8_t*>(descriptor.data());
    v.descriptorLength = 3;
    v.access = 0x0008;
    v.code = code.data();
    v.codeLength = int32_t(code.size());
    v.maxStack = 2;
    v.maxLocals = 2;
    v.pool = pool.finish();
    v.jsrOperandIsRecord = 1;
    v.jsrTargets = c.targets.data();
    v.jsrReturns = c.returns.data();
    v.jsrCount = int32_t(c.targets.size());
    VerifierClassOracle oracle = hierarchy().oracle();
    VerifierResult result;
    int32_t ok = kelvraVerifier_verifyMethod(&v, &oracle, &result);
    if (c.expected[0] == 0) {
      EXPECT_EQ(ok, 1) << result.message;
    } else {
      EXPECT_EQ(ok, 0);
      EXPECT_NE(std::string(result.message).find(c.expected), std::string::npos) << result.message;
    }
  }
}

TEST(Verifier, InstructionLengthStaysInsideTheCode) {
  const uint8_t tableswitch[] = {0xAA, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(kelvraVerifier_instructionLength(tableswitch, int32_t(sizeof tableswitch), 0), 0);
  const uint8_t lookupswitch[] = {0x00, 0xAB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(kelvraVerifier_instructionLength(lookupswitch, int32_t(sizeof lookupswitch), 1), 11);
  const uint8_t wideIinc[] = {0xC4, 0x84, 0, 1, 0, 1};
  EXPECT_EQ(kelvraVerifier_instructionLength(wideIinc, 6, 0), 6);
  EXPECT_EQ(kelvraVerifier_instructionLength(wideIinc, 5, 0), 0);
  const uint8_t sipush[] = {0x11, 0x00};
  EXPECT_EQ(kelvraVerifier_instructionLength(sipush, 2, 0), 0);
}

}  // namespace
