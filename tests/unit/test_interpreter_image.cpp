// The loop on javac-compiled methods of a class image built at build time (fixture class ex/Calc):
// image code addressed in place, max_locals read from the packed image data and cached, handler
// tables from the image, javac's switch and finally encodings.
#include <cmath>
#include <cstring>
#include <limits>

#include "test_classes_image_fixture.h"
#include "test_interpreter_fixture.h"

using namespace enginetest;

namespace {

class InterpreterImageTest : public ::testing::Test {
 protected:
  EngineVm vm;
  classestest::ImageClass calc;
  void SetUp() override {
    vm.create();
    classestest::ClassesVm view;   // the class tests' image reader, over this test's VM
    view.vm = vm.vm;
    view.ctx = vm.ctx;
    const int32_t k = view.classNumber("ex/Calc");
    ASSERT_GE(k, 0);
    calc = classestest::readImageClass(view, k);
    view.vm = nullptr;
    view.ctx = nullptr;
    ASSERT_NE(kelvraGC_addToRoots(vm.ctx, calc.cls), 0u);
    EngineVm::set(calc.cls, CLASS_STATE_AND_ACCESS,
                  EngineVm::get(calc.cls, CLASS_STATE_AND_ACCESS) | (uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT));
  }
  ObjectRef method(const char* name) {
    const int32_t i = classestest::memberNamed(vm.ctx, calc.methods, name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? 0 : calc.methods[size_t(i)];
  }
  int32_t codeLength(const char* name) {
    const int32_t i = classestest::memberNamed(vm.ctx, calc.methods, name);
    return i < 0 ? -1 : calc.codeLengths[size_t(i)];
  }
};

TEST_F(InterpreterImageTest, JavacLoopsAndSwitchesRunFromTheImage) {
  struct Case { const char* name; int32_t arg, expected; };
  const Case cases[] = {{"collatz", 27, 111}, {"collatz", 1, 0},   {"dense", 2, -1},        {"dense", 3, 30},
                        {"dense", 5, 50},     {"dense", 6, -1},    {"dense", 7, 70},        {"dense", 8, -1},
                        {"sparse", -1000000, 1}, {"sparse", -7, 2}, {"sparse", 0, 3},      {"sparse", 99, 4},
                        {"sparse", 2147483647, 5}, {"sparse", 98, 0}, {"sparse", -8, 0},
                        {"sumOfSquares", 10, 285}, {"sumOfSquares", 0, 0}, {"manyLocals", 1, 45}};
  for (const Case& c : cases) {
    ObjectRef m = method(c.name);
    ASSERT_NE(m, 0u);
    EXPECT_NE(EngineVm::get(m, METHOD_FLAGS) & MEMBER_IN_IMAGE, 0u);
    vm.pushInt(c.arg);
    ASSERT_EQ(vm.call(m), 0u) << c.name;
    EXPECT_EQ(vm.popInt(), c.expected) << c.name << "(" << c.arg << ")";
  }
  // After the first call word 8 keeps the decoded call information: max_locals, argument slots and
  // the length of the packed code length in front of the image code.
  for (const char* name : {"collatz", "manyLocals"}) {
    const uint32_t info = EngineVm::get(method(name), METHOD_CALL_INFO);
    EXPECT_NE(info & CALL_INFO_VALID, 0u) << name;
    EXPECT_EQ(info & 0xFFFF, std::string(name) == "collatz" ? 2u : 9u) << name;
    EXPECT_EQ((info >> 16) & 0x1FF, 1u) << name;
    EXPECT_NE((info >> CALL_INFO_CODE_SKIP_SHIFT) & 7, 0u) << name;
  }
  EXPECT_EQ(kelvraInterpreter_maxLocals(method("manyLocals")), 9);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(InterpreterImageTest, ConversionsAndDoublesOfJavacCode) {
  ObjectRef mix = method("mix");
  // mix(a, b, d, f) = (a >>> b) + (long) d + (int) f + (long) (float) a
  const int64_t a = (int64_t(1) << 60) + (int64_t(1) << 36) + 1;
  vm.pushLong(a);
  vm.pushInt(68);   // shift by 68 = by 4
  double d = -1e19;
  int64_t dBits;
  memcpy(&dBits, &d, 8);
  vm.pushLong(dBits);
  float f = std::numeric_limits<float>::quiet_NaN();
  int32_t fBits;
  memcpy(&fBits, &f, 4);
  vm.pushInt(fBits);
  ASSERT_EQ(vm.call(mix), 0u);
  const uint64_t expected = (uint64_t(a) >> 4) + uint64_t(std::numeric_limits<int64_t>::min()) +
                            ((uint64_t(1) << 60) + (uint64_t(1) << 37));   // (int) NaN adds 0
  EXPECT_EQ(vm.popLong(), int64_t(expected));
  double x = 3.0, y = 4.0;
  int64_t xBits, yBits;
  memcpy(&xBits, &x, 8);
  memcpy(&yBits, &y, 8);
  vm.pushLong(xBits);
  vm.pushLong(yBits);
  ASSERT_EQ(vm.call(method("hypot")), 0u);
  const int64_t rBits = vm.popLong();
  double r;
  memcpy(&r, &rBits, 8);
  EXPECT_DOUBLE_EQ(r, 5.0);
}

TEST_F(InterpreterImageTest, JavacFinallyRunsOnBothPathsFromTheImageHandlerTable) {
  ObjectRef m = method("divideThenAdd");
  // The static field `sink` (int) is the only field the method names: its getstatic and
  // putstatic entries are resolved to it.
  const int32_t f = classestest::memberNamed(vm.ctx, calc.fields, "sink");
  ASSERT_GE(f, 0);
  ObjectRef sink = calc.fields[size_t(f)];
  EngineVm::set(sink, FIELD_FLAGS, EngineVm::get(sink, FIELD_FLAGS) | (uint32_t(TYPE_ID_INT) << FIELD_TYPE_SHIFT));
  EngineVm::set(sink, FIELD_OFFSET_OR_VALUE, 0);
  ASSERT_GT(kelvraInterpreter_handlerCount(m), 0);
  const int32_t length = codeLength("divideThenAdd");
  ASSERT_GT(length, 0);
  int32_t resolved = 0;
  for (int32_t pc = 0; pc < length; pc += kelvraClasses_instructionLength(vm.ctx, m, pc)) {
    const uint32_t op = kelvraClasses_codeByte(vm.ctx, m, pc);
    if (op == 0xb2 || op == 0xb3) {
      vm.resolve(calc.cls, int32_t(kelvraClasses_codeU2(vm.ctx, m, pc + 1)), sink);
      resolved++;
    }
  }
  ASSERT_GT(resolved, 0);
  vm.pushInt(84);
  vm.pushInt(2);
  ASSERT_EQ(vm.call(m), 0u);
  EXPECT_EQ(vm.popInt(), 142);
  EXPECT_EQ(EngineVm::get(sink, FIELD_OFFSET_OR_VALUE), 142u);
  vm.pushInt(1);
  vm.pushInt(0);
  const int32_t base = vm.ctx->stackTop - 2;
  ObjectRef e = vm.call(m);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_ArithmeticException));
  EXPECT_EQ(EngineVm::get(sink, FIELD_OFFSET_OR_VALUE), 100u);
  EXPECT_EQ(vm.ctx->stackTop, base);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(InterpreterImageTest, TheStackCheckOfAnImageMethodCountsTheImagesLargestOperandStack) {
  // Image methods keep no max_stack: the builder records the largest of the image, and a call
  // runs only where that many operand slots fit above the frame.
  const int32_t reserve = vm.vm->config.imageMaxStack;
  ASSERT_GE(reserve, 4);   // Calc's methods need several operands
  ObjectRef m = method("sumOfSquares");
  ASSERT_NE(m, 0u);
  const int32_t room = kelvraInterpreter_maxLocals(m) + kelvraInterpreter_frameHeaderSize(m) + reserve;
  for (int32_t over : {0, 1}) {
    const int32_t base = vm.ctx->stackTop;
    const int32_t topWithArgument = vm.capacity - room + over;
    while (vm.ctx->stackTop < topWithArgument - 1) vm.pushInt(0);
    vm.pushInt(4);
    const ObjectRef e = vm.call(m);
    if (over == 0) {
      ASSERT_EQ(e, 0u);
      EXPECT_EQ(vm.popInt(), 14);
    } else {
      ASSERT_NE(e, 0u);
      EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_StackOverflowError));
    }
    vm.ctx->stackTop = base;
    EXPECT_TRUE(vm.canariesIntact());
  }
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

}  // namespace
