// The bytecode loop on hand-assembled methods: arithmetic and conversions at their edges,
// comparisons, switches, jsr/ret, local and stack moves with their tags, both code forms (image-
// addressable and block-tree arrays) and the illegal opcodes.
#include <cmath>
#include <cstring>
#include <chrono>
#include <limits>
#include <thread>

#include "kelvra_cpool.h"
#include "test_interpreter_fixture.h"

using namespace enginetest;

namespace {

constexpr uint32_t kStatic = METHOD_ACC_STATIC | METHOD_ACC_PUBLIC;

class InterpreterTest : public ::testing::Test {
 protected:
  EngineVm vm;
  ObjectRef cls = 0;
  void SetUp() override {
    vm.create();
    cls = vm.makeClass(vm.wk(WK_java_lang_Object));
  }

  // Runs a static method (argWords, maxLocals, code) on the pushed arguments.
  ObjectRef run(int32_t argWords, int32_t maxLocals, const Code& code, bool tree = false) {
    ObjectRef m = vm.makeMethod(cls, kStatic, argWords, maxLocals, code, {}, 16, tree);
    return vm.call(m);
  }
  // A static method of `code` in one of the shapes the loop's rewriting distinguishes: 0 heap code
  // with its copy as read (which the loop may rewrite), 1 heap code without that copy, 2 a block tree.
  ObjectRef shapedMethod(int32_t shape, int32_t argWords, int32_t maxLocals, const Code& code) {
    const ObjectRef m = vm.makeMethod(cls, kStatic, argWords, maxLocals, code, {}, 16, shape == 2, true);
    if (shape != 1) {
      const ObjectRef copy = kelvraGC_allocArray8(vm.ctx, int32_t(code.size()));
      for (size_t i = 0; i < code.size(); i++) kelvraGC_SetArray8(copy, int32_t(i), code[i]);
      kelvraGC_setObjectRefWord(vm.ctx, m, METHOD_ORIGINAL_CODE, copy);
    }
    return m;
  }
  int32_t intOp(uint8_t op, int32_t a, int32_t b, bool tree = false) {
    vm.pushInt(a);
    vm.pushInt(b);
    EXPECT_EQ(run(2, 2, {0x1a, 0x1b, op, 0xac}, tree), 0u);
    return vm.popInt();
  }
  int64_t longOp(uint8_t op, int64_t a, int64_t b) {
    vm.pushLong(a);
    vm.pushLong(b);
    EXPECT_EQ(run(4, 4, {0x1e, 0x20, op, 0xad}), 0u);
    return vm.popLong();
  }
  int64_t longShift(uint8_t op, int64_t a, int32_t s) {
    vm.pushLong(a);
    vm.pushInt(s);
    EXPECT_EQ(run(3, 3, {0x1e, 0x1c, op, 0xad}), 0u);
    return vm.popLong();
  }
  static int32_t bits(float f) {
    int32_t b;
    memcpy(&b, &f, 4);
    return b;
  }
  static float floatOf(int32_t b) {
    float f;
    memcpy(&f, &b, 4);
    return f;
  }
  static int64_t bits(double d) {
    int64_t b;
    memcpy(&b, &d, 8);
    return b;
  }
  static double doubleOf(int64_t b) {
    double d;
    memcpy(&d, &b, 8);
    return d;
  }
};

constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinLong = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();

TEST_F(InterpreterTest, IntArithmeticAtItsEdgesInBothCodeForms) {
  struct Case { uint8_t op; int32_t a, b, expected; };
  const Case cases[] = {
      {0x60, kMaxInt, 1, kMinInt},   // iadd wraps
      {0x64, kMinInt, 1, kMaxInt},   // isub wraps
      {0x68, 0x10000, 0x10000, 0},   // imul wraps
      {0x6c, kMinInt, -1, kMinInt},  // idiv MIN / -1
      {0x70, kMinInt, -1, 0},        // irem MIN % -1
      {0x6c, -7, 2, -3},             // truncating division
      {0x70, -7, 2, -1},
      {0x78, 1, 33, 2},              // ishl uses the low 5 bits
      {0x7a, -16, 2, -4},            // ishr keeps the sign
      {0x7c, -16, 28, 15},           // iushr fills with zeros
      {0x7e, 0x0ff0, 0x00ff, 0x00f0},
      {0x80, 0x0f00, 0x00f0, 0x0ff0},
      {0x82, -1, 0x0f0f, int32_t(0xfffff0f0)},
  };
  for (bool tree : {false, true}) {
    for (const Case& c : cases) {
      EXPECT_EQ(intOp(c.op, c.a, c.b, tree), c.expected) << "opcode " << int(c.op) << " tree " << tree;
    }
  }
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(InterpreterTest, LongArithmeticAndShiftsAtTheirEdges) {
  struct Case { uint8_t op; int64_t a, b, expected; };
  const Case cases[] = {
      {0x61, kMaxLong, 1, kMinLong}, {0x65, kMinLong, 1, kMaxLong}, {0x6d, kMinLong, -1, kMinLong},
      {0x71, kMinLong, -1, 0},       {0x6d, -7, 2, -3},              {0x71, -7, 2, -1},
      {0x69, int64_t(1) << 32, int64_t(1) << 32, 0},                 {0x7f, -1, 0x1234, 0x1234},
      {0x81, 0x100000000, 1, 0x100000001},                           {0x83, -1, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(longOp(c.op, c.a, c.b), c.expected) << "opcode " << int(c.op);
  EXPECT_EQ(longShift(0x79, 5, 64), 5);                 // lshl by 64 shifts by 0
  EXPECT_EQ(longShift(0x79, 1, 63), kMinLong);
  EXPECT_EQ(longShift(0x7b, kMinLong, 63), -1);         // lshr
  EXPECT_EQ(longShift(0x7d, kMinLong, 63), 1);          // lushr
  EXPECT_EQ(longShift(0x7d, -1, 65), kMaxLong);         // lushr by 65 = by 1
}

TEST_F(InterpreterTest, DivisionByZeroThrowsArithmeticExceptionWithItsText) {
  vm.pushInt(5);
  vm.pushInt(0);
  const int32_t base = vm.ctx->stackTop - 2;
  ObjectRef e = run(2, 2, {0x1a, 0x1b, 0x6c, 0xac});
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_ArithmeticException));
  EXPECT_EQ(EngineVm::message(e), "/ by zero");
  EXPECT_EQ(vm.ctx->stackTop, base);
  vm.pushLong(5);
  vm.pushLong(0);
  e = run(4, 4, {0x1e, 0x20, 0x71, 0xad});   // lrem
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_ArithmeticException));
  EXPECT_EQ(EngineVm::message(e), "/ by zero");
  EXPECT_EQ(vm.ctx->stackTop, base);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(InterpreterTest, FloatAndDoubleOperationsFollowIeee) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // fneg of +0 is -0; frem 5.5 % 2 is 1.5; fdiv 1/0 is +inf.
  vm.pushInt(bits(0.0f));
  ASSERT_EQ(run(1, 1, {0x22, 0x76, 0xae}), 0u);
  EXPECT_EQ(vm.popInt(), int32_t(0x80000000));
  vm.pushInt(bits(5.5f));
  vm.pushInt(bits(2.0f));
  ASSERT_EQ(run(2, 2, {0x22, 0x23, 0x72, 0xae}), 0u);
  EXPECT_EQ(floatOf(vm.popInt()), 1.5f);
  vm.pushInt(bits(1.0f));
  vm.pushInt(bits(0.0f));
  ASSERT_EQ(run(2, 2, {0x22, 0x23, 0x6e, 0xae}), 0u);
  EXPECT_TRUE(std::isinf(floatOf(vm.popInt())));
  // dneg flips the sign of NaN too; ddiv 0/0 is NaN.
  vm.pushLong(bits(-0.0));
  ASSERT_EQ(run(2, 2, {0x26, 0x77, 0xaf}), 0u);
  EXPECT_EQ(vm.popLong(), 0);
  vm.pushLong(bits(0.0));
  vm.pushLong(bits(0.0));
  ASSERT_EQ(run(4, 4, {0x26, 0x28, 0x6f, 0xaf}), 0u);
  EXPECT_TRUE(std::isnan(doubleOf(vm.popLong())));
  // Comparisons with NaN: fcmpl/dcmpl -1, fcmpg/dcmpg 1; ordinary values -1, 0, 1.
  struct FloatCase { uint8_t op; float a, b; int32_t expected; };
  const FloatCase floats[] = {{0x95, nan, 1.0f, -1}, {0x96, nan, 1.0f, 1}, {0x95, 1.0f, 2.0f, -1},
                              {0x96, 2.0f, 2.0f, 0},  {0x96, 3.0f, 2.0f, 1}, {0x95, -0.0f, 0.0f, 0}};
  for (const FloatCase& c : floats) {
    vm.pushInt(bits(c.a));
    vm.pushInt(bits(c.b));
    ASSERT_EQ(run(2, 2, {0x22, 0x23, c.op, 0xac}), 0u);
    EXPECT_EQ(vm.popInt(), c.expected) << "opcode " << int(c.op);
  }
  struct DoubleCase { uint8_t op; double a, b; int32_t expected; };
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  const DoubleCase doubles[] = {{0x97, dnan, 1.0, -1}, {0x98, 1.0, dnan, 1}, {0x97, 1.0, 2.0, -1}, {0x98, 2.0, 1.0, 1}};
  for (const DoubleCase& c : doubles) {
    vm.pushLong(bits(c.a));
    vm.pushLong(bits(c.b));
    ASSERT_EQ(run(4, 4, {0x26, 0x28, c.op, 0xac}), 0u);
    EXPECT_EQ(vm.popInt(), c.expected) << "opcode " << int(c.op);
  }
}

TEST_F(InterpreterTest, ConversionsAtTheirEdges) {
  const float fnan = std::numeric_limits<float>::quiet_NaN();
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  struct FloatToInt { float v; int32_t expected; };
  for (const FloatToInt& c : {FloatToInt{fnan, 0}, FloatToInt{1e20f, kMaxInt}, FloatToInt{-1e20f, kMinInt},
                              FloatToInt{-2.9f, -2}, FloatToInt{std::numeric_limits<float>::infinity(), kMaxInt}}) {
    vm.pushInt(bits(c.v));
    ASSERT_EQ(run(1, 1, {0x22, 0x8b, 0xac}), 0u);   // f2i
    EXPECT_EQ(vm.popInt(), c.expected) << c.v;
  }
  struct DoubleToLong { double v; int64_t expected; };
  for (const DoubleToLong& c : {DoubleToLong{dnan, 0}, DoubleToLong{-1e19, kMinLong}, DoubleToLong{1e19, kMaxLong},
                                DoubleToLong{-0.5, 0}, DoubleToLong{9.007199254740993e15, 9007199254740992}}) {
    vm.pushLong(bits(c.v));
    ASSERT_EQ(run(2, 2, {0x26, 0x8f, 0xad}), 0u);   // d2l
    EXPECT_EQ(vm.popLong(), c.expected) << c.v;
  }
  vm.pushLong(bits(1e10));
  ASSERT_EQ(run(2, 2, {0x26, 0x8e, 0xac}), 0u);     // d2i
  EXPECT_EQ(vm.popInt(), kMaxInt);
  vm.pushLong(bits(dnan));
  ASSERT_EQ(run(2, 2, {0x26, 0x8e, 0xac}), 0u);
  EXPECT_EQ(vm.popInt(), 0);
  // l2f rounds once: 2^60 + 2^36 + 1 lies just above the midpoint between two floats.
  vm.pushLong((int64_t(1) << 60) + (int64_t(1) << 36) + 1);
  ASSERT_EQ(run(2, 2, {0x1e, 0x89, 0xae}), 0u);
  EXPECT_EQ(vm.popInt(), 0x5D800001);
  struct Narrow { uint8_t op; int32_t v, expected; };
  for (const Narrow& c : {Narrow{0x91, 0x180, -128}, Narrow{0x92, -1, 0xffff}, Narrow{0x93, 0x18000, -32768}}) {
    vm.pushInt(c.v);
    ASSERT_EQ(run(1, 1, {0x1a, c.op, 0xac}), 0u);
    EXPECT_EQ(vm.popInt(), c.expected) << int(c.op);
  }
  vm.pushLong(0x123456789abcdef0);
  ASSERT_EQ(run(2, 2, {0x1e, 0x88, 0xac}), 0u);     // l2i keeps the low word
  EXPECT_EQ(vm.popInt(), int32_t(0x9abcdef0));
  vm.pushInt(-3);
  ASSERT_EQ(run(1, 1, {0x1a, 0x85, 0xad}), 0u);     // i2l
  EXPECT_EQ(vm.popLong(), -3);
}

TEST_F(InterpreterTest, LongLocalsKeepTheLowWordInTheLowerSlot) {
  // lstore_1 then lload_1 through a local pair.
  vm.pushLong(0x0102030405060708);
  ASSERT_EQ(run(2, 3, {0x1e, 0x40, 0x1f, 0xad}), 0u);
  EXPECT_EQ(vm.popLong(), 0x0102030405060708);
}

// tableswitch with its opcode at code index 1..4 (every padding, 2, 1, 0, 3 bytes): keys 10..12 map to 100+key,
// others to -1.
Code tableSwitchAt(int32_t position) {
  Code c;
  for (int32_t i = 0; i < position; i++) c.push_back(0x00);    // nops
  const int32_t at = int32_t(c.size());
  c.push_back(0x1a);                                           // iload_0 (moves the switch by one)
  const int32_t switchAt = int32_t(c.size());
  c.push_back(0xaa);
  while (c.size() % 4 != 0) c.push_back(0);
  const int32_t table = int32_t(c.size());
  const int32_t targets = table + 12 + 3 * 4;
  u4(c, targets + 12 - switchAt);                               // default
  u4(c, 10);
  u4(c, 12);
  for (int32_t k = 0; k < 3; k++) u4(c, targets + 4 * k - switchAt);
  for (int32_t k = 0; k < 3; k++) {
    c.push_back(0x10);
    c.push_back(uint8_t(110 + k));
    c.push_back(0xac);
    c.push_back(0x00);
  }
  c.push_back(0x02);                                           // default: iconst_m1
  c.push_back(0xac);
  (void)at;
  return c;
}

TEST_F(InterpreterTest, TableSwitchAtEveryPaddingAndKeyEdge) {
  for (int32_t position = 0; position < 4; position++) {
    const Code code = tableSwitchAt(position);
    for (bool tree : {false, true}) {
      for (int32_t key : {9, 10, 11, 12, 13, kMinInt, kMaxInt}) {
        vm.pushInt(key);
        ASSERT_EQ(run(1, 1, code, tree), 0u);
        const int32_t expected = key >= 10 && key <= 12 ? 100 + key : -1;
        EXPECT_EQ(vm.popInt(), expected) << "position " << position << " key " << key << " tree " << tree;
      }
    }
  }
}

Code lookupSwitch(const std::vector<int32_t>& matches) {
  Code c{0x1a, 0xab};
  while (c.size() % 4 != 0) c.push_back(0);
  const int32_t n = int32_t(matches.size());
  const int32_t body = int32_t(c.size()) + 8 + 8 * n;
  u4(c, body - 1 + 4 * n);   // default after the case bodies
  u4(c, n);
  for (int32_t i = 0; i < n; i++) {
    u4(c, matches[size_t(i)]);
    u4(c, body + 4 * i - 1);
  }
  for (int32_t i = 0; i < n; i++) {   // case i: return i
    c.push_back(0x10);
    c.push_back(uint8_t(i));
    c.push_back(0xac);
    c.push_back(0x00);
  }
  c.push_back(0x02);
  c.push_back(0xac);
  return c;
}

TEST_F(InterpreterTest, LookupSwitchFindsEveryMatchAndNothingBetween) {
  const std::vector<std::vector<int32_t>> tables = {{}, {5}, {-100, -3, 0, 7, 8, 1000, kMaxInt}};
  for (const auto& matches : tables) {
    const Code code = lookupSwitch(matches);
    std::vector<int32_t> keys = {kMinInt, -101, -4, 1, 6, 9, 999, 1001, kMaxInt - 1};
    for (int32_t m : matches) keys.push_back(m);
    for (int32_t key : keys) {
      int32_t expected = -1;
      for (size_t i = 0; i < matches.size(); i++) {
        if (matches[i] == key) expected = int32_t(i);
      }
      for (bool tree : {false, true}) {
        vm.pushInt(key);
        ASSERT_EQ(run(1, 1, code, tree), 0u);
        EXPECT_EQ(vm.popInt(), expected) << "pairs " << matches.size() << " key " << key;
      }
    }
  }
}

TEST_F(InterpreterTest, JsrAndRetReturnAfterTheJsr) {
  // 0: jsr site 0 (-> 5); 3: iload_0; 4: ireturn; 5: astore_1; 6: iinc 0 5; 9: ret 1
  const Code code = {0xa8, 0x00, 0x00, 0x1a, 0xac, 0x4c, 0x84, 0x00, 0x05, 0xa9, 0x01};
  for (bool tree : {false, true}) {
    ObjectRef m = vm.makeMethod(cls, kStatic, 1, 2, code, {}, 16, tree);
    ObjectRef record = kelvraGC_allocObject(vm.ctx, JSR_BITMAP, JSR_WORDS);
    EngineVm::set(record, JSR_BRANCH_OFFSET, 5);
    EngineVm::set(record, JSR_TARGET_PC, 5);
    EngineVm::set(record, JSR_RETURN_PC, 3);
    ObjectRef slots = kelvraGC_allocRefArray(vm.ctx, 1);
    kelvraGC_SetRefArray(vm.ctx, slots, 0, record);
    kelvraGC_setObjectRefWord(vm.ctx, m, METHOD_SLOTS, slots);
    vm.pushInt(37);
    ASSERT_EQ(vm.call(m), 0u);
    EXPECT_EQ(vm.popInt(), 42);
  }
}

TEST_F(InterpreterTest, StackOpcodesMoveTagsWithValues) {
  // (ref a, int b): dup_x1 on (b, a) then swap; returns the reference left on top after pops.
  ObjectRef obj = kelvraInterpreter_allocJavaObject(vm.ctx, vm.wk(WK_java_lang_Object));
  ASSERT_NE(obj, 0u);
  struct Case { Code code; bool returnsRef; };
  const Case cases[] = {
      {{0x1b, 0x2a, 0x5a, 0x57, 0x57, 0xb0}, true},              // iload_1 aload_0 dup_x1 pop pop areturn
      {{0x2a, 0x1b, 0x5f, 0x57, 0x2a, 0xb0}, true},              // aload_0 iload_1 swap pop ... areturn
      {{0x1b, 0x1b, 0x2a, 0x5b, 0x57, 0x57, 0x57, 0xb0}, true},  // dup_x2
      {{0x2a, 0x2a, 0x5c, 0x57, 0x57, 0x57, 0xb0}, true},        // dup2
      {{0x1b, 0x2a, 0x2a, 0x5d, 0x57, 0x57, 0x57, 0x57, 0xb0}, true},  // dup2_x1
      {{0x1b, 0x1b, 0x2a, 0x2a, 0x5e, 0x57, 0x57, 0x57, 0x57, 0x57, 0xb0}, true},  // dup2_x2
  };
  for (const Case& c : cases) {
    vm.pushRef(obj);
    vm.pushInt(3);
    ASSERT_EQ(run(2, 2, c.code), 0u);
    EXPECT_EQ(vm.ctx->refTags[vm.ctx->stackTop - 1], obj);
    EXPECT_EQ(vm.popRef(), obj);
    EXPECT_TRUE(vm.tagsClearAboveTop());
  }
}

TEST_F(InterpreterTest, ReturnClearsTheTagsOfTheWholeFrame) {
  // astore_1 then istore_1 leaves the reference's tag in local 1 until the frame goes.
  ObjectRef obj = kelvraInterpreter_allocJavaObject(vm.ctx, vm.wk(WK_java_lang_Object));
  const int32_t base = vm.ctx->stackTop;
  vm.pushRef(obj);
  // aload_0 astore_1 iconst_0 istore_1 iconst_0 ireturn
  ASSERT_EQ(run(1, 2, {0x2a, 0x4c, 0x03, 0x3c, 0x03, 0xac}), 0u);
  EXPECT_EQ(vm.popInt(), 0);
  EXPECT_EQ(vm.ctx->stackTop, base);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(InterpreterTest, WideFormsReachHighLocals) {
  // wide iinc 300 by -32768 and 32767; wide iload/istore 300; wide aload 300.
  Code code = {0x1a, 0xc4, 0x36, 0x01, 0x2c};   // iload_0; wide istore 300
  code.insert(code.end(), {0xc4, 0x84, 0x01, 0x2c, 0x80, 0x00});   // wide iinc 300 -32768
  code.insert(code.end(), {0xc4, 0x84, 0x01, 0x2c, 0x7f, 0xff});   // wide iinc 300 32767
  code.insert(code.end(), {0xc4, 0x15, 0x01, 0x2c, 0xac});         // wide iload 300; ireturn
  vm.pushInt(10);
  ASSERT_EQ(run(1, 301, code), 0u);
  EXPECT_EQ(vm.popInt(), 9);
  ObjectRef obj = kelvraInterpreter_allocJavaObject(vm.ctx, vm.wk(WK_java_lang_Object));
  vm.pushRef(obj);
  ASSERT_EQ(run(1, 301, {0x2a, 0xc4, 0x3a, 0x01, 0x2c, 0xc4, 0x19, 0x01, 0x2c, 0xb0}), 0u);
  EXPECT_EQ(vm.popRef(), obj);
}

TEST_F(InterpreterTest, IllegalAndUnknownOpcodesThrowInternalErrorInBothForms) {
  for (int32_t op : {0xca, 0xff}) {
    for (bool tree : {false, true}) {
      ObjectRef e = run(0, 0, {0x00, uint8_t(op), 0xb1}, tree);
      ASSERT_NE(e, 0u) << op;
      EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_InternalError));
      EXPECT_EQ(EngineVm::message(e), "illegal bytecode " + std::to_string(op) + "\n");
    }
  }
}

TEST_F(InterpreterTest, NumberConstantsTakeTheirQuickFormsInWritableCodeOnly) {
  // Entries 2 (int), 3 (float, a NaN with a payload: its bits as they stand), 4-5 (long) and 6-7
  // (double); a long or double keeps its high word in the entry's first slot.
  const ObjectRef pool = vm.pool(cls);
  struct Entry { int32_t index, tag; uint32_t first, second; };
  const Entry entries[] = {{2, CPOOL_TAG_INTEGER, uint32_t(-40000), 0}, {3, CPOOL_TAG_FLOAT, 0x7fc00001u, 0},
                           {4, CPOOL_TAG_LONG, 0x01234567u, 0x89abcdefu}, {6, CPOOL_TAG_DOUBLE, 0x400921fbu, 0x54442d18u}};
  for (const Entry& e : entries) {
    kelvraCPool_setTag(vm.ctx, pool, e.index, e.tag);
    kelvraGC_SetArray32Mix(pool, e.index, int32_t(e.first));
    if (e.tag == CPOOL_TAG_LONG || e.tag == CPOOL_TAG_DOUBLE) kelvraGC_SetArray32Mix(pool, e.index + 1, int32_t(e.second));
  }
  struct Case { Code code; uint8_t quick; int64_t expected; bool wide; };
  const Case cases[] = {{{0x12, 2, 0xac}, 0xe2, -40000, false},
                        {{0x13, 0, 3, 0xac}, 0xe3, int32_t(0x7fc00001), false},
                        {{0x13, 0, 2, 0xac}, 0xe3, -40000, false},
                        {{0x14, 0, 4, 0xad}, 0xe4, int64_t(0x0123456789abcdefULL), true},
                        {{0x14, 0, 6, 0xad}, 0xe4, int64_t(0x400921fb54442d18ULL), true}};
  for (const Case& c : cases) {
    for (bool tree : {false, true}) {
      const ObjectRef m = vm.makeMethod(cls, kStatic, 0, 0, c.code, {}, 16, tree);
      for (int32_t run = 0; run < 2; run++) {
        ASSERT_EQ(vm.call(m), 0u);
        EXPECT_EQ(c.wide ? vm.popLong() : int64_t(vm.popInt()), c.expected) << int(c.code[0]) << " run " << run;
        EXPECT_TRUE(vm.tagsClearAboveTop());
      }
      // A heap run is rewritten at the first execution (its operand kept); a block tree is left.
      const ObjectRef code = kelvraGC_getObjectWord(m, METHOD_CODE_ARRAY);
      EXPECT_EQ(kelvraGC_GetArray8(code, 0), tree ? c.code[0] : c.quick) << int(c.code[0]);
      EXPECT_EQ(kelvraGC_GetArray8(code, 1), c.code[1]);
      // The quick forms keep their instruction's length for the code walkers.
      EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, m, 0), int32_t(c.code.size()) - 1) << int(c.code[0]);
    }
  }
}

TEST_F(InterpreterTest, InvokesAndStaticAccessesOfResolvedEntriesTakeTheirQuickFormsInWritableCodeOnly) {
  // static int counter (entry 2); static int add3(int n) { return n + 3; } (entry 3);
  // f(n) { counter = counter + add3(n); return counter; }
  const ObjectRef counter = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  vm.resolve(cls, 2, counter);
  vm.resolve(cls, 3, vm.makeMethod(cls, kStatic, 1, 1, {0x1a, 0x06, 0x60, 0xac}));
  const Code code = {0xb2, 0, 2, 0x1a, 0xb8, 0, 3, 0x60, 0xb3, 0, 2, 0xb2, 0, 2, 0xac};
  // The quick form of each rewritten opcode, by position; every other byte stays.
  const std::pair<int32_t, uint32_t> quick[] = {{0, 0xf6}, {4, 0xf4}, {8, 0xf7}, {11, 0xf6}};
  for (bool tree : {false, true}) {
    EngineVm::set(counter, FIELD_OFFSET_OR_VALUE, 100);
    const ObjectRef m = vm.makeMethod(cls, kStatic, 1, 1, code, {}, 16, tree);
    for (int32_t run = 1; run <= 3; run++) {
      vm.pushInt(run);
      ASSERT_EQ(vm.call(m), 0u);
      // 100 + (1 + 3) + (2 + 3) + (3 + 3), run by run, before and after the rewriting.
      EXPECT_EQ(vm.popInt(), 100 + run * (run + 1) / 2 + 3 * run) << "run " << run << " tree " << tree;
      EXPECT_TRUE(vm.tagsClearAboveTop());
    }
    const ObjectRef bytes = kelvraGC_getObjectWord(m, METHOD_CODE_ARRAY);
    size_t next = 0;
    for (int32_t i = 0; i < int32_t(code.size()); i++) {
      uint32_t expected = code[size_t(i)];
      if (!tree && next < std::size(quick) && quick[next].first == i) expected = quick[next++].second;
      EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, i)) & 0xFF, expected) << "byte " << i << " tree " << tree;
    }
    // The quick forms keep their instruction's length for the code walkers.
    for (const auto& [at, op] : quick) {
      EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, m, at), 3) << "at " << at << " tree " << tree;
    }
  }
}

TEST_F(InterpreterTest, LoopHeadsComparingAnIntLocalTakeTheirQuickFormWhereTheCodeIsKeptAsRead) {
  // count = 0; head: if (i <cond> second) goto exit; count++; i++; if (count >= 20) goto exit;
  // goto head; exit: return count * 100 + i. Locals: 0 i, 1 b, 2 count; the head's second load is
  // b or the constant 3, in each of their forms.
  struct Form { Code first, second; bool constant; };
  const Form forms[] = {{{0x1a}, {0x1b}, false},        {{0x15, 0}, {0x15, 1}, false}, {{0x1a}, {0x06}, true},
                        {{0x15, 0}, {0x10, 3}, true},   {{0x1a}, {0x11, 0, 3}, true}};
  auto taken = [](uint8_t op, int32_t a, int32_t b) {
    switch (op) {
      case 0x9f: return a == b;
      case 0xa0: return a != b;
      case 0xa1: return a < b;
      case 0xa2: return a >= b;
      case 0xa3: return a > b;
      default: return a <= b;
    }
  };
  auto patch = [](Code& code, size_t at, int32_t target) {
    const int32_t offset = target - int32_t(at);
    code[at + 1] = uint8_t(offset >> 8);
    code[at + 2] = uint8_t(offset);
  };
  const int32_t pairs[][2] = {{0, 3}, {3, 3}, {5, 3}, {-4, 3}, {3, -4}};
  for (const Form& form : forms) {
    for (uint8_t op = 0x9f; op <= 0xa4; op++) {
      Code code = {0x03, 0x3d};
      const size_t head = code.size();
      code.insert(code.end(), form.first.begin(), form.first.end());
      code.insert(code.end(), form.second.begin(), form.second.end());
      const size_t branch = code.size();
      code.insert(code.end(), {op, 0, 0, 0x84, 2, 1, 0x84, 0, 1, 0x1c, 0x10, 20});
      const size_t guard = code.size();
      code.insert(code.end(), {0xa2, 0, 0});
      const size_t back = code.size();
      code.insert(code.end(), {0xa7, 0, 0});
      const int32_t exit = int32_t(code.size());
      code.insert(code.end(), {0x1c, 0x10, 100, 0x68, 0x1a, 0x60, 0xac});
      patch(code, branch, exit);
      patch(code, guard, exit);
      patch(code, back, int32_t(head));
      // Heap code with its copy as read takes the quick form; without the copy, or as a block
      // tree, the head stays as it is. Every shape computes the same.
      for (int32_t shape = 0; shape < 3; shape++) {
        const ObjectRef m = shapedMethod(shape, 2, 3, code);
        for (int32_t round = 0; round < 2; round++) {
          for (const auto& pair : pairs) {
            const int32_t b = form.constant ? 3 : pair[1];
            int32_t i = pair[0], count = 0;
            while (!taken(op, i, b)) {
              count++;
              i++;
              if (count >= 20) break;
            }
            vm.pushInt(pair[0]);
            vm.pushInt(pair[1]);
            ASSERT_EQ(vm.call(m), 0u);
            EXPECT_EQ(vm.popInt(), count * 100 + i) << int(op) << " " << pair[0] << " " << pair[1] << " shape " << shape;
            EXPECT_TRUE(vm.tagsClearAboveTop());
          }
        }
        const ObjectRef bytes = kelvraGC_getObjectWord(m, METHOD_CODE_ARRAY);
        const uint32_t quick = form.first[0] == 0x15 ? 0xe5 : 0xe6;
        EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, int32_t(head))) & 0xFF, shape == 0 ? quick : form.first[0])
            << int(op) << " shape " << shape;
        // The goto that closes the loop is its quick form once it has fused the loop.
        EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, int32_t(back))) & 0xFF, shape == 0 ? 0xedu : 0xa7u);
        for (size_t i = head + 1; i < code.size(); i++) {
          if (i == back) continue;
          // The exit's iload_2 bipush imul is fused by the first call.
          const uint32_t want = i == size_t(exit) && shape == 0 ? 0xfcu : code[i];
          EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, int32_t(i))) & 0xFF, want) << "byte " << i;
        }
      }
    }
  }
}

TEST_F(InterpreterTest, DoubleLoadsFollowedByAnOperationFuseInTheLoopsOfCodeKeptAsRead) {
  // static double f(double x, int n): acc = 0; for (i = 0; i < n; i++) acc = ((acc * x + x) / x - x) +
  // (x - acc); return acc. Locals: 0-1 x, 2 n, 3-4 acc, 5 i; every load is `dload n`.
  Code code = {0x0e, 0x39, 3, 0x03, 0x36, 5};           // 0: dconst_0 dstore 3 iconst_0 istore 5
  const size_t head = code.size();                       // 6: iload 5 iload_2 if_icmpge exit
  code.insert(code.end(), {0x15, 5, 0x1c, 0xa2, 0, 0});
  const size_t body = code.size();                       // 12: dload 3
  code.insert(code.end(), {0x18, 3,
                           0x18, 0, 0x6b,                // 14: dload 0 dmul
                           0x18, 0, 0x63,                // 17: dload 0 dadd
                           0x18, 0, 0x6f,                // 20: dload 0 ddiv
                           0x18, 0, 0x67,                // 23: dload 0 dsub
                           0x18, 0, 0x18, 3, 0x67,       // 26: dload 0; 28: dload 3 dsub
                           0x63, 0x39, 3,                // 31: dadd dstore 3
                           0x84, 5, 1});                 // 34: iinc 5 1
  const size_t back = code.size();                       // 37: goto head
  code.insert(code.end(), {0xa7, 0, 0});
  const size_t exit = code.size();                       // 40: dload 3 dreturn
  code.insert(code.end(), {0x18, 3, 0xaf});
  code[head + 4] = 0;
  code[head + 5] = uint8_t(exit - (head + 3));
  code[back + 1] = 0xff;
  code[back + 2] = uint8_t(int32_t(head) - int32_t(back));
  const double x = 1.7;
  double acc = 0;
  for (int32_t i = 0; i < 25; i++) acc = ((acc * x + x) / x - x) + (x - acc);
  // The fused bytes, by position: the loads an operation follows, the loads a second load and an
  // operation follow, the head and the goto.
  const std::pair<size_t, uint32_t> fused[] = {{head, 0xe5},      {body, 0xfe},      {body + 2, 0xf0},
                                               {body + 5, 0xee},  {body + 8, 0xf1},  {body + 11, 0xef},
                                               {body + 14, 0xfe}, {body + 16, 0xef}, {back, 0xed}};
  // Heap code with its copy as read is rewritten; without the copy, or as a block tree, it stays
  // as it is. Every shape computes the same, before and after the rewriting.
  for (int32_t shape = 0; shape < 3; shape++) {
    const ObjectRef m = shapedMethod(shape, 3, 6, code);
    for (int32_t round = 0; round < 2; round++) {
      int64_t bits;
      memcpy(&bits, &x, 8);
      vm.pushLong(bits);
      vm.pushInt(25);
      ASSERT_EQ(vm.call(m), 0u);
      const int64_t result = vm.popLong();
      double value;
      memcpy(&value, &result, 8);
      EXPECT_EQ(value, acc) << "shape " << shape << " round " << round;
      EXPECT_TRUE(vm.tagsClearAboveTop());
    }
    const ObjectRef bytes = kelvraGC_getObjectWord(m, METHOD_CODE_ARRAY);
    for (size_t i = 0; i < code.size(); i++) {
      uint32_t want = code[i];
      for (const auto& f : fused) {
        if (f.first == i && shape == 0) want = f.second;
      }
      EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, int32_t(i))) & 0xFF, want) << "shape " << shape << " byte " << i;
    }
    // The rewritten instructions keep their lengths for the code walkers.
    EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, m, int32_t(body + 2)), 2);
    EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, m, int32_t(back)), 3);
  }
}

TEST_F(InterpreterTest, IntLoadsFollowedByALoadAndAnOperationFuseInTheLoopsOfCodeKeptAsRead) {
  // static int f(int x, int[] arr, int n): sum = 0; for (i = 0; i < n; i++) { sum += (i & 1) != 0 ?
  // x - 2 : x - 3; sum += arr[i]; sum ^= i << 5; } return sum. The odd path's goto lands on the
  // isub of the fused `iload_0 iconst_3 isub`. Locals: 0 x, 1 arr, 2 n, 3 sum, 4 i.
  const Code code = {
      0x03, 0x3e, 0x03, 0x36, 4,              // 0: iconst_0 istore_3 iconst_0 istore 4
      0x15, 4, 0x1c, 0xa2, 0, 42,             // 5: head: iload 4 iload_2 if_icmpge 50
      0x15, 4, 0x04, 0x7e, 0x99, 0, 8,        // 11: iload 4 iconst_1 iand ifeq 23
      0x1a, 0x05, 0xa7, 0, 5,                 // 18: iload_0 iconst_2 goto 25
      0x1a, 0x06,                             // 23: iload_0 iconst_3
      0x64, 0x1d, 0x60, 0x3e,                 // 25: isub iload_3 iadd istore_3
      0x2b, 0x15, 4, 0x2e, 0x1d, 0x60, 0x3e,  // 29: aload_1 iload 4 iaload iload_3 iadd istore_3
      0x15, 4, 0x10, 5, 0x78, 0x1d, 0x82, 0x3e,  // 36: iload 4 bipush 5 ishl iload_3 ixor istore_3
      0x84, 4, 1,                             // 44: iinc 4 1
      0xa7, 0xff, 0xd6,                       // 47: goto 5
      0x1d, 0xac};                            // 50: iload_3 ireturn
  ASSERT_EQ(code.size(), 52u);
  // The head, the three kinds of fused load, and both gotos (each becomes goto_quick at its first run).
  const std::pair<size_t, uint32_t> fused[] = {{5, 0xe5}, {11, 0xf9}, {20, 0xed}, {23, 0xfa}, {29, 0xcd}, {36, 0xf9}, {47, 0xed}};
  auto expected = [](int32_t x, const std::vector<int32_t>& arr, int32_t n) {
    uint32_t sum = 0;
    for (int32_t i = 0; i < n; i++) {
      sum += uint32_t((i & 1) != 0 ? x - 2 : x - 3);
      sum += uint32_t(arr[size_t(i)]);
      sum ^= uint32_t(i) << 5;
    }
    return int32_t(sum);
  };
  std::vector<int32_t> values;
  for (int32_t i = 0; i < 40; i++) values.push_back(i * 7919 - 100000);
  for (int32_t shape = 0; shape < 3; shape++) {
    const ObjectRef m = shapedMethod(shape, 3, 5, code);
    // A contiguous array and one held as a block tree (whose elements the fused form leaves to iaload).
    for (const bool treeArray : {false, true}) {
      vm.ctx->gcRecord->forceTreeArrays = treeArray ? 1 : 0;
      if (treeArray) vm.ctx->gcRecord->phase = GC_PHASE_STOPPED;
      const ObjectRef arr = kelvraInterpreter_allocSimpleArray(vm.ctx, 40, vm.primitiveArrays()[10]);
      vm.ctx->gcRecord->forceTreeArrays = 0;
      ASSERT_NE(arr, 0u);
      ASSERT_EQ(kelvraGC_arrayDepth(arr) != 0, treeArray);
      for (int32_t i = 0; i < 40; i++) kelvraGC_SetArray32(arr, i, values[size_t(i)]);
      for (const int32_t n : {0, 1, 2, 40}) {
        vm.pushInt(0x7ffffffe);
        vm.pushRef(arr);
        vm.pushInt(n);
        ASSERT_EQ(vm.call(m), 0u);
        EXPECT_EQ(vm.popInt(), expected(0x7ffffffe, values, n)) << "shape " << shape << " n " << n;
        EXPECT_TRUE(vm.tagsClearAboveTop());
      }
      // Past the end, and a null array: the element load throws as it does alone.
      vm.pushInt(1);
      vm.pushRef(arr);
      vm.pushInt(41);
      ObjectRef e = vm.call(m);
      ASSERT_NE(e, 0u);
      EXPECT_EQ(EngineVm::message(e), "40 not in 0..39") << "shape " << shape;
      vm.pushInt(1);
      vm.pushRef(0);
      vm.pushInt(3);
      e = vm.call(m);
      ASSERT_NE(e, 0u);
      EXPECT_EQ(EngineVm::message(e), "array is null") << "shape " << shape;
    }
    const ObjectRef bytes = kelvraGC_getObjectWord(m, METHOD_CODE_ARRAY);
    for (size_t i = 0; i < code.size(); i++) {
      uint32_t want = code[i];
      for (const auto& f : fused) {
        if (f.first == i && shape == 0) want = f.second;
      }
      EXPECT_EQ(uint32_t(kelvraGC_GetArray8(bytes, int32_t(i))) & 0xFF, want) << "shape " << shape << " byte " << i;
    }
    // The rewritten instructions keep their lengths for the code walkers.
    for (const auto& [at, length] : {std::pair<int32_t, int32_t>{11, 2}, {23, 1}, {29, 1}}) {
      EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, m, at), length) << "shape " << shape << " at " << at;
    }
  }
}

TEST_F(InterpreterTest, BackwardBranchLoopsInBothForms) {
  // sum = 0; for (i = n; i != 0; i--) sum += i; return sum
  const Code code = {0x03, 0x3c,                    // iconst_0 istore_1
                     0x1a, 0x99, 0x00, 0x0e,        // 2: iload_0 ifeq +14 -> 17
                     0x1b, 0x1a, 0x60, 0x3c,        // iload_1 iload_0 iadd istore_1
                     0x84, 0x00, 0xff,              // iinc 0 -1
                     0xa7, 0xff, 0xf5,              // goto -11 -> 2
                     0x00, 0x1b, 0xac};             // 16: nop; 17: iload_1 ireturn
  for (bool tree : {false, true}) {
    vm.pushInt(100);
    ASSERT_EQ(run(1, 2, code, tree), 0u);
    EXPECT_EQ(vm.popInt(), 5050);
  }
}

}  // namespace

namespace {

TEST_F(InterpreterTest, CallsSwitchBetweenTheTwoCodeFormsBothWays) {
  // tree(n) = fast(n) + 1 with fast(n) = tree2(n) * 2, tree2(n) = n + 3: tree -> fast -> tree.
  ObjectRef tree2 = vm.makeMethod(cls, kStatic, 1, 1, {0x1a, 0x06, 0x60, 0xac}, {}, 16, true);
  vm.resolve(cls, 3, tree2);
  ObjectRef fast = vm.makeMethod(cls, kStatic, 1, 1, {0x1a, 0xb8, 0, 3, 0x05, 0x68, 0xac});
  vm.resolve(cls, 2, fast);
  ObjectRef tree = vm.makeMethod(cls, kStatic, 1, 1, {0x1a, 0xb8, 0, 2, 0x04, 0x60, 0xac}, {}, 16, true);
  for (ObjectRef m : {tree, fast}) {
    vm.pushInt(4);
    ASSERT_EQ(vm.call(m), 0u);
    EXPECT_EQ(vm.popInt(), m == tree ? 15 : 14);
  }
}

TEST_F(InterpreterTest, ASyncRequestIsAnsweredWhileALoopWithoutCallsRuns) {
  // while (flag == 0) {} : another thread posts a sync request the way the scheduler does (state
  // word, then the dispatch token) and sets the flag once the request was acknowledged.
  ObjectRef flag = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  vm.resolve(cls, 2, flag);
  const Code spin = {0xb2, 0, 2, 0x99, 0xff, 0xfd, 0xb1};
  for (bool tree : {false, true}) {
    ObjectRef m = vm.makeMethod(cls, kStatic, 0, 0, spin, {}, 16, tree);
    EngineVm::set(flag, FIELD_OFFSET_OR_VALUE, 0);
    ThreadContext* ctx = vm.ctx;
    uint32_t* flagWord = kelvraGC_objectWordAddress(flag, FIELD_OFFSET_OR_VALUE);
    bool acknowledged = false;
    std::thread requester([&] {
      // Wait until the loop runs, post the request, wait (bounded) for the answer, end the loop.
      for (int i = 0; i < 100000 && __atomic_load_n(&ctx->frameIndex, __ATOMIC_ACQUIRE) == KELVRA_NO_FRAME; i++) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      __atomic_store_n(&ctx->state, int32_t(THREAD_SYNC_SIGNALLED), __ATOMIC_SEQ_CST);
      __atomic_store_n(&ctx->dispatchToken, static_cast<const void*>(nullptr), __ATOMIC_SEQ_CST);
      for (int i = 0; i < 100000; i++) {
        if (__atomic_load_n(&ctx->state, __ATOMIC_ACQUIRE) == THREAD_IN_VM) {
          acknowledged = true;
          break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      __atomic_store_n(flagWord, 1u, __ATOMIC_RELEASE);
    });
    ASSERT_EQ(vm.call(m), 0u);
    requester.join();
    EXPECT_TRUE(acknowledged) << "tree " << tree;
    EXPECT_EQ(vm.ctx->frameIndex, KELVRA_NO_FRAME);
  }
}

}  // namespace
