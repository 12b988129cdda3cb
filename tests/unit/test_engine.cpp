// The engine on hand-built classes: every invoke form with selection, interface default methods
// and AbstractMethodError; exceptions through nested handlers and frames; stack overflow of the
// value stack caught by Java code; fields and arrays of every type with their exceptions;
// monitors; class initialisation.
#include <cstdint>
#include <cmath>
#include <cstring>

#include "kelvra_monitor.h"
#include "test_interpreter_fixture.h"

using namespace enginetest;



namespace {

constexpr uint32_t kStatic = METHOD_ACC_STATIC | METHOD_ACC_PUBLIC;
constexpr uint32_t kVirtual = METHOD_ACC_PUBLIC;

class EngineTest : public ::testing::Test {
 protected:
  EngineVm vm;
  ObjectRef cls = 0;   // the class of the test's static methods
  void SetUp() override {
    vm.create();
    cls = vm.makeClass(vm.wk(WK_java_lang_Object));
  }
  ObjectRef object(ObjectRef c) {
    ObjectRef o = kelvraInterpreter_allocJavaObject(vm.ctx, c);
    EXPECT_NE(o, 0u);
    EXPECT_NE(kelvraGC_addToRoots(vm.ctx, o), 0u);
    return o;
  }
  ObjectRef exception(int32_t id) {
    ObjectRef e = kelvraClasses_newException(vm.ctx, vm.wk(id), 0);
    EXPECT_NE(kelvraGC_addToRoots(vm.ctx, e), 0u);
    return e;
  }
  ObjectRef staticMethod(int32_t args, int32_t locals, const Code& code, std::initializer_list<Handler> h = {},
                         int32_t maxStack = 16) {
    return vm.makeMethod(cls, kStatic, args, locals, code, h, maxStack);
  }
  static std::string prefix(ObjectRef e, size_t n) { return EngineVm::message(e).substr(0, n); }
};

// ---- invocation ---------------------------------------------------------------------------------------

TEST_F(EngineTest, EveryInvokeFormSelectsItsImplementation) {
  ObjectRef a = vm.makeClass(vm.wk(WK_java_lang_Object));
  ObjectRef b = vm.makeClass(a);
  ObjectRef av = vm.makeMethod(a, kVirtual, 0, 1, {0x04, 0xac});   // A.v: return 1
  ObjectRef bv = vm.makeMethod(b, kVirtual, 0, 1, {0x05, 0xac});   // B.v: return 2
  EngineVm::setTableIndex(av, 0);
  EngineVm::setTableIndex(bv, 0);
  vm.setMethodTable(a, {av});
  vm.setMethodTable(b, {bv});
  // An interface with a default method d and an abstract method f; C implements both through its
  // interface table, f with its own method.
  ObjectRef i = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, ACC_CLASS_INTERFACE);
  ObjectRef id = vm.makeMethod(i, kVirtual, 0, 1, {0x10, 7, 0xac});
  ObjectRef ifn = vm.makeMethod(i, kVirtual | METHOD_ACC_ABSTRACT, 0, 1, {});
  EngineVm::setTableIndex(id, 0);
  EngineVm::setTableIndex(ifn, 1);
  ObjectRef c = vm.makeClass(vm.wk(WK_java_lang_Object));
  ObjectRef cf = vm.makeMethod(c, kVirtual, 0, 1, {0x10, 9, 0xac});
  ObjectRef impls = kelvraGC_allocRefArray(vm.ctx, 2);
  ObjectRef table = kelvraGC_allocRefArray(vm.ctx, 2);
  kelvraGC_SetRefArray(vm.ctx, table, 0, id);
  kelvraGC_SetRefArray(vm.ctx, table, 1, cf);
  kelvraGC_SetRefArray(vm.ctx, impls, 0, i);
  kelvraGC_SetRefArray(vm.ctx, impls, 1, table);
  kelvraGC_setObjectRefWord(vm.ctx, c, CLASS_IMPLS_OR_LINK_NEXT, impls);
  // A static method with (long, int) arguments.
  ObjectRef sum = staticMethod(3, 3, {0x1e, 0x1c, 0x85, 0x61, 0xad});   // lload_0 iload_2 i2l ladd lreturn
  vm.resolve(cls, 2, av);
  vm.resolve(cls, 3, id);
  vm.resolve(cls, 4, ifn);
  vm.resolve(cls, 5, sum);
  ObjectRef viaVirtual = staticMethod(1, 1, {0x2a, 0xb6, 0, 2, 0xac});
  ObjectRef viaSpecial = staticMethod(1, 1, {0x2a, 0xb7, 0, 2, 0xac});
  ObjectRef viaInterfaceD = staticMethod(1, 1, {0x2a, 0xb9, 0, 3, 1, 0, 0xac});
  ObjectRef viaInterfaceF = staticMethod(1, 1, {0x2a, 0xb9, 0, 4, 0xff, 0, 0xac});   // count byte ignored
  ObjectRef viaStatic = staticMethod(0, 0, {0x09, 0x10, 5, 0xb8, 0, 5, 0xad});   // lconst_0 bipush 5
  ObjectRef ob = object(b), oa = object(a), oc = object(c);
  struct Case { ObjectRef caller, receiver; int32_t expected; };
  for (const Case& k : {Case{viaVirtual, ob, 2}, Case{viaVirtual, oa, 1}, Case{viaSpecial, ob, 1},
                        Case{viaInterfaceD, oc, 7}, Case{viaInterfaceF, oc, 9}}) {
    vm.pushRef(k.receiver);
    ASSERT_EQ(vm.call(k.caller), 0u);
    EXPECT_EQ(vm.popInt(), k.expected);
  }
  ASSERT_EQ(vm.call(viaStatic), 0u);
  EXPECT_EQ(vm.popLong(), 5);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(EngineTest, InvokeFailuresThrowTheirErrors) {
  ObjectRef a = vm.makeClass(vm.wk(WK_java_lang_Object));
  ObjectRef abstractM = vm.makeMethod(a, kVirtual | METHOD_ACC_ABSTRACT, 0, 1, {});
  EngineVm::setTableIndex(abstractM, 0);
  vm.setMethodTable(a, {abstractM});
  ObjectRef i = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, ACC_CLASS_INTERFACE);
  ObjectRef im = vm.makeMethod(i, kVirtual, 0, 1, {0x04, 0xac});
  EngineVm::setTableIndex(im, 0);
  ObjectRef st = staticMethod(0, 0, {0x04, 0xac});
  vm.resolve(cls, 2, abstractM);
  vm.resolve(cls, 3, im);
  vm.resolve(cls, 4, st);
  struct Case { Code code; ObjectRef receiver; int32_t id; std::string messagePrefix; };
  ObjectRef oa = object(a);
  const Case cases[] = {
      {{0x2a, 0xb6, 0, 2, 0xac}, oa, WK_java_lang_AbstractMethodError, ""},
      {{0x2a, 0xb6, 0, 2, 0xac}, 0, WK_java_lang_NullPointerException, "<none>"},
      {{0x2a, 0xb7, 0, 2, 0xac}, 0, WK_java_lang_NullPointerException, "<null>."},
      {{0x2a, 0xb9, 0, 3, 1, 0, 0xac}, 0, WK_java_lang_NullPointerException, "<null>."},
      {{0x2a, 0xb9, 0, 3, 1, 0, 0xac}, oa, WK_java_lang_IncompatibleClassChangeError, "Class "},
      {{0x2a, 0xb6, 0, 4, 0xac}, oa, WK_java_lang_IncompatibleClassChangeError, "Expected non-static method "},
  };
  for (const Case& k : cases) {
    const int32_t base = vm.ctx->stackTop;
    vm.pushRef(k.receiver);
    ObjectRef e = vm.call(staticMethod(1, 1, k.code));
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(k.id));
    EXPECT_EQ(prefix(e, k.messagePrefix.size()), k.messagePrefix);
    EXPECT_EQ(vm.ctx->stackTop, base);
  }
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

// ---- exceptions -----------------------------------------------------------------------------------------

TEST_F(EngineTest, NestedHandlersTakeTheFirstMatchingEntryAcrossFrames) {
  ObjectRef thrower = staticMethod(1, 1, {0x2a, 0xbf});   // aload_0 athrow
  vm.resolve(cls, 2, thrower);
  vm.resolve(cls, 3, vm.wk(WK_java_lang_ArithmeticException));
  vm.resolve(cls, 4, vm.runtimeException);
  // 0: aload_0 invokestatic thrower; 4: iconst_0 ireturn; 6: handlers 1, 2, 3 (pop, const, return)
  const Code code = {0x2a, 0xb8, 0, 2, 0x03, 0xac, 0x57, 0x04, 0xac, 0x57, 0x05, 0xac, 0x57, 0x06, 0xac};
  ObjectRef m = staticMethod(1, 1, code, {{0, 6, 6, 3}, {0, 6, 9, 4}, {0, 6, 12, 0}});
  struct Case { int32_t id; int32_t expected; };
  for (const Case& k : {Case{WK_java_lang_ArithmeticException, 1}, Case{WK_java_lang_NullPointerException, 2},
                        Case{WK_java_lang_OutOfMemoryError, 3}}) {
    vm.pushRef(exception(k.id));
    ASSERT_EQ(vm.call(m), 0u);
    EXPECT_EQ(vm.popInt(), k.expected);
    EXPECT_EQ(vm.ctx->handlerChain, nullptr);
  }
  // An OutOfMemoryError passing through frames sets outOfMemoryCaught.
  EXPECT_EQ(vm.ctx->outOfMemoryCaught, 1);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(EngineTest, CoverageOfAHandlerEntryEndsBeforeItsEndPc) {
  // athrow at pc 1: entries [1, 2) cover it, [0, 1) and [2, 3) do not.
  vm.resolve(cls, 3, vm.throwable);
  struct Case { int32_t start, end; bool caught; };
  for (const Case& k : {Case{1, 2, true}, Case{0, 1, false}, Case{2, 3, false}, Case{0, 2, true}}) {
    ObjectRef m = staticMethod(1, 1, {0x2a, 0xbf, 0x00, 0x57, 0x04, 0xac}, {{k.start, k.end, 3, 3}});
    vm.pushRef(exception(WK_java_lang_NullPointerException));
    ObjectRef e = vm.call(m);
    EXPECT_EQ(e == 0, k.caught) << k.start << ".." << k.end;
    if (k.caught) {
      EXPECT_EQ(vm.popInt(), 1);
    }
  }
}

TEST_F(EngineTest, FinallyRethrowsToTheRuntimeCallerWithTheStackAtTheArgumentBase) {
  // try { thrower(e) } finally { count++ } : catch-all stores, bumps a static, rethrows.
  ObjectRef thrower = staticMethod(1, 1, {0x2a, 0xbf});
  ObjectRef counter = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  vm.resolve(cls, 2, thrower);
  vm.resolve(cls, 6, counter);
  // 0: aload_0 invokestatic; 4: return; 5: astore_1 getstatic iconst_1 iadd putstatic aload_1 athrow
  const Code code = {0x2a, 0xb8, 0, 2, 0xb1, 0x4c, 0xb2, 0, 6, 0x04, 0x60, 0xb3, 0, 6, 0x2b, 0xbf};
  ObjectRef m = staticMethod(1, 2, code, {{0, 4, 5, 0}});
  ObjectRef e = exception(WK_java_lang_IllegalArgumentException);
  const int32_t base = vm.ctx->stackTop;
  vm.pushInt(12345);   // something of the caller below the arguments
  vm.pushRef(e);
  EXPECT_EQ(vm.call(m), e);
  EXPECT_EQ(vm.ctx->stackTop, base + 1);
  EXPECT_EQ(vm.popInt(), 12345);
  EXPECT_EQ(EngineVm::get(counter, FIELD_OFFSET_OR_VALUE), 1u);
  EXPECT_TRUE(vm.tagsClearAboveTop());
  // athrow of null throws NullPointerException "Tried to throw <null>.".
  vm.pushRef(0);
  ObjectRef npe = vm.call(thrower);
  ASSERT_NE(npe, 0u);
  EXPECT_EQ(EngineVm::message(npe), "Tried to throw <null>.");
}

TEST_F(EngineTest, DeepRecursionEndsInAStackOverflowErrorThatJavaCodeCatches) {
  vm.resolve(cls, 3, vm.wk(WK_java_lang_StackOverflowError));
  // rec(n): try { return rec(n + 1); } catch (StackOverflowError e) { return n; }
  const Code code = {0x1a, 0x04, 0x60, 0xb8, 0, 2, 0xac, 0x57, 0x1a, 0xac};
  for (bool tree : {false, true}) {
    ObjectRef rec = vm.makeMethod(cls, kStatic, 1, 1, code, {{0, 7, 7, 3}}, 4, tree);
    vm.resolve(cls, 2, rec);
    const int32_t base = vm.ctx->stackTop;
    vm.pushInt(0);
    ASSERT_EQ(vm.call(rec), 0u);
    const int32_t depth = vm.popInt();
    EXPECT_GT(depth, 300);
    EXPECT_EQ(vm.ctx->stackTop, base);
    EXPECT_TRUE(vm.tagsClearAboveTop());
    EXPECT_TRUE(vm.canariesIntact());
    // The thread goes on: the same recursion runs again to the same depth.
    vm.pushInt(0);
    ASSERT_EQ(vm.call(rec), 0u);
    EXPECT_EQ(vm.popInt(), depth);
  }
}

TEST_F(EngineTest, UncaughtOverflowReachesTheCallerAndAnOperandStackNeverRunsPastTheEnd) {
  // rec(n) pushes 30 operands before it recurses: whatever the alignment of the frames against
  // the end of the stack, no slot past the stack is written.
  Code code;
  for (int32_t k = 0; k < 30; k++) code.push_back(0x03);
  code.insert(code.end(), {0x1a, 0x04, 0x60, 0xb8, 0, 2, 0xac});
  ObjectRef rec = staticMethod(1, 1, code, {}, 32);
  vm.resolve(cls, 2, rec);
  for (int32_t shift = 0; shift < 40; shift++) {
    const int32_t base = vm.ctx->stackTop;
    for (int32_t k = 0; k < shift; k++) vm.pushInt(-1);
    vm.pushInt(0);
    ObjectRef e = vm.call(rec);
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_StackOverflowError));
    EXPECT_EQ(prefix(e, 11), "Stack used:");
    EXPECT_EQ(vm.ctx->stackTop, base + shift);
    vm.ctx->stackTop = base;
    ASSERT_TRUE(vm.canariesIntact()) << "shift " << shift;
  }
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

// ---- fields ------------------------------------------------------------------------------------------------

TEST_F(EngineTest, FieldsOfEveryTypeReadBackWithTheirWidening) {
  // 13 words: int at 12, byte 16, boolean 17, short 18, char 20, reference 24, long 32, float 40,
  // double 44 (words 11-12).
  ObjectRef k = vm.makeClass(vm.wk(WK_java_lang_Object), 13, (1u << 1) | (1u << 6));
  struct F { int32_t type; uint32_t offset; };
  const F fields[] = {{TYPE_ID_INT, 12},   {TYPE_ID_BYTE, 16},  {TYPE_ID_BOOLEAN, 17}, {TYPE_ID_SHORT, 18},
                      {TYPE_ID_CHAR, 20},  {TYPE_ID_LONG, 32},  {TYPE_ID_FLOAT, 40},   {TYPE_ID_DOUBLE, 44}};
  ObjectRef o = object(k);
  for (size_t n = 0; n < sizeof fields / sizeof fields[0]; n++) {
    vm.resolve(cls, int32_t(10 + n), vm.makeField(k, 0, fields[n].type, fields[n].offset));
  }
  // Each getfield and putfield is rewritten at its first execution into the quick form that carries
  // the field's position (a boolean reads as a byte, as getfield reads it); the second run of the
  // rewritten code gives the same value.
  struct Case { int32_t field; int64_t in, out; uint8_t get, put; uint16_t operand; };
  const Case cases[] = {{0, -5, -5, 0xd4, 0xdf, 3}, {1, 0x80, -128, 0xd1, 0xdc, 16}, {2, 1, 1, 0xd1, 0xdc, 17},
                        {3, 0xffff, -1, 0xd3, 0xde, 9}, {4, 0xffff, 65535, 0xd2, 0xdd, 10},
                        {5, (int64_t(1) << 40) + 1, (int64_t(1) << 40) + 1, 0xd5, 0xe0, 8},
                        {6, 0x3fc00000, 0x3fc00000, 0xd4, 0xdf, 10},
                        {7, int64_t(0x400921fb54442d18), int64_t(0x400921fb54442d18), 0xd5, 0xe0, 11}};
  auto codeByte = [](ObjectRef method, int32_t i) {
    return kelvraGC_GetArray8(kelvraGC_getObjectWord(method, METHOD_CODE_ARRAY), i);
  };
  // Code held as a block tree is never rewritten: there the full instructions give the same values
  // (run first, so that each value read was stored by the full putfield).
  for (const bool tree : {true, false}) {
  for (const Case& c : cases) {
    const bool wide = fields[c.field].type == TYPE_ID_LONG || fields[c.field].type == TYPE_ID_DOUBLE;
    const uint8_t idx = uint8_t(10 + c.field);
    // set(o, v): aload_0 (l|i)load_1 putfield; get(o): aload_0 getfield (l|i)return
    ObjectRef setter = vm.makeMethod(cls, kStatic, wide ? 3 : 2, 3,
                                     {0x2a, uint8_t(wide ? 0x1f : 0x1b), 0xb5, 0, idx, 0xb1}, {}, 16, tree);
    ObjectRef getter = vm.makeMethod(cls, kStatic, 1, 1, {0x2a, 0xb4, 0, idx, uint8_t(wide ? 0xad : 0xac)}, {}, 16, tree);
    vm.pushRef(o);
    if (wide) vm.pushLong(tree ? c.in ^ 1 : c.in); else vm.pushInt(int32_t(tree ? c.in ^ 1 : c.in));
    ASSERT_EQ(vm.call(setter), 0u);
    for (int32_t run = 0; run < 2; run++) {
      vm.pushRef(o);
      ASSERT_EQ(vm.call(getter), 0u);
      const int64_t out = wide ? vm.popLong() : int64_t(vm.popInt());
      if (tree) {
        EXPECT_EQ(out ^ 1, c.out) << "field " << c.field << " run " << run;
      } else {
        EXPECT_EQ(out, c.out) << "field " << c.field << " run " << run;
      }
    }
    if (tree) {
      EXPECT_EQ(codeByte(setter, 2), 0xb5u) << "field " << c.field;
      EXPECT_EQ(codeByte(getter, 1), 0xb4u) << "field " << c.field;
      continue;
    }
    EXPECT_EQ(codeByte(setter, 2), c.put) << "field " << c.field;
    EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, setter, 2), 3) << "field " << c.field;
    EXPECT_EQ(kelvraClasses_instructionLength(vm.ctx, getter, 1), 3) << "field " << c.field;
    EXPECT_EQ(codeByte(getter, 1), c.get) << "field " << c.field;
    EXPECT_EQ(codeByte(getter, 3) << 8 | codeByte(getter, 2), c.operand) << "field " << c.field;
  }
  }
  // A reference field from code left as it is: stored, read back, and a null receiver's store
  // names the field.
  vm.resolve(cls, 18, vm.makeField(k, 0, TYPE_ID_REFERENCE, 24));
  ObjectRef value = object(vm.wk(WK_java_lang_Object));
  ObjectRef swap = vm.makeMethod(cls, kStatic, 2, 2, {0x2a, 0x2b, 0xb5, 0, 18, 0x2a, 0xb4, 0, 18, 0xb0}, {}, 16, true);
  vm.pushRef(o);
  vm.pushRef(value);
  ASSERT_EQ(vm.call(swap), 0u);
  EXPECT_EQ(vm.popRef(), value);
  EXPECT_EQ(*kelvraGC_objectWordAddress(o, 6), value);
  EXPECT_TRUE(vm.tagsClearAboveTop());
  vm.pushRef(0);
  vm.pushRef(value);
  ObjectRef npe = vm.call(swap);
  ASSERT_NE(npe, 0u);
  EXPECT_EQ(prefix(npe, 7), "<null>.");
  EXPECT_EQ(codeByte(swap, 2), 0xb5u);
  // Neighbouring small fields did not disturb each other.
  EXPECT_EQ(*kelvraGC_objectWordAddress(o, 4), 0xffff0180u);
  // Quick forms: boolean masked by getfield_z_quick, not by aload_0_getfield's 0xd0; byte, char.
  reinterpret_cast<uint8_t*>(kelvraGC_objectWordAddress(o, 4))[1] = 2;
  struct Quick { Code code; int32_t expected; };
  // Their operands are in the processor's byte order (low byte first).
  for (const Quick& q : {Quick{{0x2a, 0xd0, 17, 0, 0xac}, 0}, Quick{{0xd7, 0xd0, 17, 0, 0xac}, 2},
                         Quick{{0x2a, 0xd1, 16, 0, 0xac}, -128}, Quick{{0x2a, 0xd2, 10, 0, 0xac}, 65535},
                         Quick{{0x2a, 0xd3, 9, 0, 0xac}, -1}, Quick{{0x2a, 0xd4, 3, 0, 0xac}, -5},
                         Quick{{0xd7, 0xb4, 0, 10, 0xac}, -5}}) {
    vm.pushRef(o);
    ASSERT_EQ(vm.call(staticMethod(1, 1, q.code)), 0u);
    EXPECT_EQ(vm.popInt(), q.expected);
  }
  // aload_0_getfield's full form takes the quick sub-opcode; a null receiver leaves the
  // instruction as it is, so that its exception still names the field.
  ObjectRef fused = staticMethod(1, 1, {0xd7, 0xb4, 0, 10, 0xac});
  vm.pushRef(0);
  npe = vm.call(fused);
  ASSERT_NE(npe, 0u);
  EXPECT_EQ(prefix(npe, 7), "<null>.");
  EXPECT_EQ(codeByte(fused, 1), 0xb4u);
  for (int32_t run = 0; run < 2; run++) {
    vm.pushRef(o);
    ASSERT_EQ(vm.call(fused), 0u);
    EXPECT_EQ(vm.popInt(), -5);
  }
  EXPECT_EQ(codeByte(fused, 0), 0xd7u);
  EXPECT_EQ(codeByte(fused, 1), 0xd4u);
  EXPECT_EQ(codeByte(fused, 2), 3u);
  EXPECT_EQ(codeByte(fused, 3), 0u);
  vm.pushRef(o);   // putfield_j_quick then getfield_j_quick at word 8
  ASSERT_EQ(vm.call(staticMethod(1, 1, {0x2a, 0x0a, 0xe0, 8, 0, 0x2a, 0xd5, 8, 0, 0xad})), 0u);
  EXPECT_EQ(vm.popLong(), 1);
  // Null receivers: getfield "<null>.", quick forms without a message, nullcheck "chknull bytecode".
  struct Null { Code code; std::string message; };
  for (const Null& n : {Null{{0x2a, 0xb4, 0, 10, 0xac}, "<null>."}, Null{{0x2a, 0xd4, 3, 0, 0xac}, "<none>"},
                        Null{{0xd7, 0xd4, 3, 0, 0xac}, "<none>"}, Null{{0x2a, 0xd8, 0xb1}, "chknull bytecode"}}) {
    vm.pushRef(0);
    ObjectRef e = vm.call(staticMethod(1, 1, n.code));
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_NullPointerException));
    EXPECT_EQ(prefix(e, n.message.size()), n.message);
  }
}

TEST_F(EngineTest, ReceiverLoadsBeforeAQuickenedGetfieldTakeTheirQuickFormWhereTheCodeIsKeptAsRead) {
  ObjectRef k = vm.makeClass(vm.wk(WK_java_lang_Object), 13, (1u << 1) | (1u << 6));
  vm.resolve(cls, 10, vm.makeField(k, 0, TYPE_ID_INT, 12));                   // word 3
  vm.resolve(cls, 11, vm.makeField(k, 0, TYPE_ID_LONG, 32));                  // words 8-9
  vm.resolve(cls, 12, vm.makeField(k, 0, TYPE_ID_REFERENCE, 24));             // word 6
  ObjectRef o[3];
  for (int32_t i = 0; i < 3; i++) {
    o[i] = object(k);
    *kelvraGC_objectWordAddress(o[i], 3) = uint32_t(100 * (i + 1) + 7);
    const int64_t wide = (int64_t(i + 1) << 40) - 3;
    memcpy(kelvraGC_objectWordAddress(o[i], 8), &wide, 8);
  }
  kelvraGC_setObjectRefWord(vm.ctx, o[2], 6, o[0]);
  auto codeByte = [](ObjectRef method, int32_t i) {
    return uint32_t(kelvraGC_GetArray8(kelvraGC_getObjectWord(method, METHOD_CODE_ARRAY), i)) & 0xFF;
  };
  // f(n, a, b, c) = a.i + (int) (b.j >> 40) + c.r.i: aload_1-3 each followed by a getfield.
  const Code sum = {0x2b, 0xb4, 0, 10, 0x2c, 0xb4, 0, 11, 0x10, 40, 0x7b, 0x88, 0x60,
                    0x2d, 0xb4, 0, 12, 0xb4, 0, 10, 0x60, 0xac};
  // g(n, a, b) = (n == 0 ? b : a).i: the getfield after aload_2 is also reached by a branch from aload_1.
  const Code either = {0x1a, 0x99, 0, 7, 0x2b, 0xa7, 0, 4, 0x2c, 0xb4, 0, 10, 0xac};
  // h(...) = local43.i: the byte before the getfield is aload's operand 0x2b, not aload_1.
  const Code operand = {0x19, 0x2b, 0xb4, 0, 10, 0xac};
  // Heap code with its copy as read takes the quick loads; without the copy, or as a block tree,
  // only the getfields change (or nothing). Every shape computes the same, also with a null local.
  for (int32_t shape = 0; shape < 3; shape++) {
    const bool tree = shape == 2;
    auto method = [&](const Code& code, int32_t args, int32_t locals) {
      const ObjectRef m = vm.makeMethod(cls, kStatic, args, locals, code, {}, 16, tree, true);
      if (shape == 0) {
        const ObjectRef copy = kelvraGC_allocArray8(vm.ctx, int32_t(code.size()));
        for (size_t i = 0; i < code.size(); i++) kelvraGC_SetArray8(copy, int32_t(i), code[i]);
        kelvraGC_setObjectRefWord(vm.ctx, m, METHOD_ORIGINAL_CODE, copy);
      }
      return m;
    };
    const ObjectRef f = method(sum, 4, 4), g = method(either, 3, 3), h = method(operand, 44, 45);
    for (int32_t round = 0; round < 3; round++) {
      vm.pushInt(0);
      vm.pushRef(o[0]);
      vm.pushRef(o[1]);
      vm.pushRef(o[2]);
      ASSERT_EQ(vm.call(f), 0u) << "shape " << shape;
      EXPECT_EQ(vm.popInt(), 107 + 1 + 107) << "shape " << shape << " round " << round;
      EXPECT_TRUE(vm.tagsClearAboveTop());
      for (int32_t n : {0, 1}) {
        vm.pushInt(n);
        vm.pushRef(o[0]);
        vm.pushRef(o[1]);
        ASSERT_EQ(vm.call(g), 0u);
        EXPECT_EQ(vm.popInt(), n == 0 ? 207 : 107) << "shape " << shape << " round " << round;
      }
      for (int32_t i = 0; i < 43; i++) vm.pushInt(i);
      vm.pushRef(o[2]);
      ASSERT_EQ(vm.call(h), 0u);
      EXPECT_EQ(vm.popInt(), 307) << "shape " << shape << " round " << round;
    }
    const uint32_t loads[] = {shape == 0 ? 0xeau : 0x2bu, shape == 0 ? 0xebu : 0x2cu, shape == 0 ? 0xecu : 0x2du};
    EXPECT_EQ(codeByte(f, 0), loads[0]) << "shape " << shape;
    EXPECT_EQ(codeByte(f, 4), loads[1]) << "shape " << shape;
    EXPECT_EQ(codeByte(f, 13), loads[2]) << "shape " << shape;
    EXPECT_EQ(codeByte(f, 17), tree ? 0xb4u : 0xd4u) << "the second getfield follows a getfield, not a load";
    EXPECT_EQ(codeByte(g, 4), 0x2bu) << "aload_1 before a goto stays";
    EXPECT_EQ(codeByte(g, 8), loads[1]) << "shape " << shape;
    EXPECT_EQ(codeByte(h, 1), 0x2bu) << "an operand byte stays";
    EXPECT_EQ(codeByte(h, 2), tree ? 0xb4u : 0xd4u) << "shape " << shape;
    // A null local: the load runs alone and the getfield throws; the code keeps its forms.
    vm.pushInt(0);
    vm.pushRef(o[0]);
    vm.pushRef(0);
    vm.pushRef(o[2]);
    ObjectRef e = vm.call(f);
    ASSERT_NE(e, 0u) << "shape " << shape;
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_NullPointerException));
    EXPECT_EQ(codeByte(f, 4), loads[1]) << "shape " << shape;
    vm.pushInt(0);
    vm.pushRef(o[0]);
    vm.pushRef(0);
    e = vm.call(g);
    ASSERT_NE(e, 0u) << "shape " << shape;
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_NullPointerException));
    vm.pushInt(1);
    vm.pushRef(o[1]);
    vm.pushRef(0);
    ASSERT_EQ(vm.call(g), 0u);
    EXPECT_EQ(vm.popInt(), 207);
    EXPECT_TRUE(vm.tagsClearAboveTop());
  }
}

TEST_F(EngineTest, StaticFieldsOfEveryKind) {
  ObjectRef i = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  ObjectRef l = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_LONG, 0);
  ObjectRef r = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_REFERENCE, 0);
  ObjectRef inst = vm.makeField(cls, 0, TYPE_ID_INT, 12);
  vm.resolve(cls, 2, i);
  vm.resolve(cls, 3, l);
  vm.resolve(cls, 4, r);
  vm.resolve(cls, 5, inst);
  ObjectRef o = object(vm.wk(WK_java_lang_Object));
  vm.pushInt(-9);
  vm.pushLong(int64_t(-1) << 33);
  vm.pushRef(o);
  // putstatic all three, then read them back: int + (int) (long >> 32), and the reference.
  const Code put = {0x1a, 0xb3, 0, 2, 0x1f, 0xb3, 0, 3, 0x2d, 0xb3, 0, 4, 0xb1};
  ASSERT_EQ(vm.call(staticMethod(4, 4, put)), 0u);
  ASSERT_EQ(vm.call(staticMethod(0, 0, {0xb2, 0, 2, 0xb2, 0, 3, 0x10, 32, 0x7b, 0x88, 0x60, 0xac})), 0u);
  EXPECT_EQ(vm.popInt(), -11);
  ASSERT_EQ(vm.call(staticMethod(0, 0, {0xb2, 0, 4, 0xb0})), 0u);
  EXPECT_EQ(vm.popRef(), o);
  // getstatic of an instance field, getfield of a static one.
  ObjectRef e = vm.call(staticMethod(0, 0, {0xb2, 0, 5, 0xac}));
  ASSERT_NE(e, 0u);
  EXPECT_EQ(prefix(e, 21), "Expected static field");
  vm.pushRef(o);
  e = vm.call(staticMethod(1, 1, {0x2a, 0xb4, 0, 2, 0xac}));
  ASSERT_NE(e, 0u);
  EXPECT_EQ(prefix(e, 25), "Expected non-static field");
}

// ---- arrays ------------------------------------------------------------------------------------------------

TEST_F(EngineTest, ArraysOfEveryTypeStoreAndLoadWithTheirWidening) {
  // f(len, idx, value): a = new T[len]; a[idx] = value; return a[idx]
  struct Case { uint8_t type, store, load, ret; bool wide; int64_t in, out; };
  const Case cases[] = {
      {4, 0x54, 0x33, 0xac, false, 0xff, -1},     {5, 0x55, 0x34, 0xac, false, 0xffff, 65535},
      {6, 0x51, 0x30, 0xac, false, 0x7fc00000, 0x7fc00000}, {7, 0x52, 0x31, 0xad, true, -2, -2},
      {8, 0x54, 0x33, 0xac, false, 0x80, -128},   {9, 0x56, 0x35, 0xac, false, 0xffff, -1},
      {10, 0x4f, 0x2e, 0xac, false, -7, -7},      {11, 0x50, 0x2f, 0xad, true, int64_t(1) << 62, int64_t(1) << 62},
  };
  for (const Case& c : cases) {
    const Code code = {0x1a, 0xbc, c.type, 0x3a, 4, 0x19, 4, 0x1b, uint8_t(c.wide ? 0x20 : 0x1c), c.store,
                       0x19, 4, 0x1b, c.load, c.ret};   // the array in local 4
    ObjectRef m = staticMethod(c.wide ? 4 : 3, 5, code);
    for (int32_t index : {0, 99}) {
      vm.pushInt(100);
      vm.pushInt(index);
      if (c.wide) vm.pushLong(c.in); else vm.pushInt(int32_t(c.in));
      ASSERT_EQ(vm.call(m), 0u);
      EXPECT_EQ(c.wide ? vm.popLong() : int64_t(vm.popInt()), c.out) << "type " << int(c.type);
    }
    struct Bad { int32_t length, index, id; std::string message; };
    for (const Bad& b : {Bad{5, -1, WK_java_lang_ArrayIndexOutOfBoundsException, "-1 not in 0..4"},
                         Bad{5, 5, WK_java_lang_ArrayIndexOutOfBoundsException, "5 not in 0..4"},
                         Bad{0, 0, WK_java_lang_ArrayIndexOutOfBoundsException, "0 not in 0..-1"},
                         Bad{-1, 0, WK_java_lang_NegativeArraySizeException, "-1"}}) {
      vm.pushInt(b.length);
      vm.pushInt(b.index);
      if (c.wide) vm.pushLong(0); else vm.pushInt(0);
      ObjectRef e = vm.call(m);
      ASSERT_NE(e, 0u);
      EXPECT_EQ(EngineVm::classOf(e), vm.wk(b.id));
      EXPECT_EQ(EngineVm::message(e), b.message) << "type " << int(c.type);
    }
  }
  // A null array: loads, stores and arraylength say "array is null".
  for (const Code& code : {Code{0x01, 0x03, 0x2e, 0xac}, Code{0x01, 0x03, 0x03, 0x54, 0xb1}, Code{0x01, 0xbe, 0xac},
                           Code{0x01, 0x03, 0x32, 0xb0}}) {
    ObjectRef e = vm.call(staticMethod(0, 0, code));
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::message(e), "array is null");
  }
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(EngineTest, ReferenceArraysCheckTheirStoresAndMultiArraysNest) {
  ObjectRef string = vm.wk(WK_java_lang_String);
  ObjectRef stringArray = vm.arrayClassOf(string);
  ObjectRef integer = vm.makeClass(vm.wk(WK_java_lang_Object));
  vm.resolve(cls, 2, string);
  ObjectRef intArray = vm.primitiveArrays()[10];
  ObjectRef intArray2 = vm.arrayClassOf(intArray);
  vm.resolve(cls, 3, intArray2);
  ObjectRef s = object(string);
  ObjectRef n = object(integer);
  (void)stringArray;
  // a = new String[2]; a[1] = value; return a[1]
  ObjectRef m = staticMethod(1, 1, {0x05, 0xbd, 0, 2, 0x59, 0x04, 0x2a, 0x53, 0x04, 0x32, 0xb0});
  vm.pushRef(s);
  ASSERT_EQ(vm.call(m), 0u);
  EXPECT_EQ(vm.popRef(), s);
  vm.pushRef(0);
  ASSERT_EQ(vm.call(m), 0u);
  EXPECT_EQ(vm.popRef(), 0u);
  vm.pushRef(n);
  ObjectRef e = vm.call(m);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_ArrayStoreException));
  EXPECT_TRUE(vm.tagsClearAboveTop());
  // anewarray with count -1.
  e = vm.call(staticMethod(0, 0, {0x02, 0xbd, 0, 2, 0xb0}));
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::message(e), "-1");
  // multianewarray int[a][b]
  ObjectRef multi = staticMethod(2, 2, {0x1a, 0x1b, 0xc5, 0, 3, 2, 0xb0});
  vm.pushInt(2);
  vm.pushInt(0);
  ASSERT_EQ(vm.call(multi), 0u);
  ObjectRef outer = vm.popRef();
  ASSERT_EQ(kelvraGC_arrayLength(outer), 2);
  for (int32_t j = 0; j < 2; j++) {
    ObjectRef inner = kelvraGC_GetRefArray(outer, j);
    ASSERT_NE(inner, 0u);
    EXPECT_EQ(EngineVm::classOf(inner), intArray);
    EXPECT_EQ(kelvraGC_arrayLength(inner), 0);
  }
  vm.pushInt(0);
  vm.pushInt(-1);
  e = vm.call(multi);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::message(e), "-1");
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(EngineTest, ArrayStoredAsABlockTreeReadsAndWritesEveryElement) {
  // a[i] = 3 * i for every element of an int array stored as a block tree.
  const int32_t length = 5000;
  vm.ctx->gcRecord->forceTreeArrays = 1;
  vm.ctx->gcRecord->phase = GC_PHASE_STOPPED;
  ObjectRef a = kelvraInterpreter_allocSimpleArray(vm.ctx, length, vm.primitiveArrays()[10]);
  vm.ctx->gcRecord->forceTreeArrays = 0;
  ASSERT_NE(kelvraGC_arrayDepth(a), 0);
  ASSERT_NE(kelvraGC_addToRoots(vm.ctx, a), 0u);
  // store i*3 into every element, then read back element 4999 and 1234
  const Code store = {0x03, 0x3c, 0x1b, 0x2a, 0xbe, 0xa2, 0x00, 0x0f, 0x2a, 0x1b, 0x1b, 0x06, 0x68, 0x4f,
                      0x84, 0x01, 0x01, 0xa7, 0xff, 0xf1, 0x2a, 0x10, 99, 0x2e, 0xac};
  vm.pushRef(a);
  ASSERT_EQ(vm.call(staticMethod(1, 2, store)), 0u);
  EXPECT_EQ(vm.popInt(), 297);
  for (int32_t i = 0; i < length; i += 7) ASSERT_EQ(kelvraGC_GetArray32(a, i), 3 * i) << i;
  EXPECT_EQ(kelvraGC_GetArray32(a, length - 1), 3 * (length - 1));
}

// ---- monitors ----------------------------------------------------------------------------------------------

TEST_F(EngineTest, MonitorsOfMethodsAndInstructions) {
  ObjectRef o = object(vm.wk(WK_java_lang_Object));
  // A synchronized static method holds its class's monitor while it runs.
  ObjectRef sync = vm.makeMethod(cls, kStatic | METHOD_ACC_SYNCHRONIZED, 0, 0, {0x04, 0xac});
  ASSERT_EQ(vm.call(sync), 0u);
  EXPECT_EQ(vm.popInt(), 1);
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, cls));
  // Unwinding out of a synchronized instance method releases the receiver's monitor.
  vm.resolve(cls, 2, vm.makeMethod(cls, kVirtual | METHOD_ACC_SYNCHRONIZED, 1, 2, {0x2b, 0xbf}));
  ObjectRef e = exception(WK_java_lang_IllegalArgumentException);
  vm.pushRef(o);
  vm.pushRef(e);
  EXPECT_EQ(vm.call(staticMethod(2, 2, {0x2a, 0x2b, 0xb7, 0, 2, 0xb1})), e);
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, o));
  // monitorenter of null; monitorexit of a monitor not owned; enter/exit pairs balance.
  struct Case { Code code; int32_t id; std::string message; };
  const Case cases[] = {
      {{0x01, 0xc2, 0xb1}, WK_java_lang_NullPointerException, "monitor_enter/exit"},
      {{0x01, 0xc3, 0xb1}, WK_java_lang_NullPointerException, "monitor_enter/exit"},
      {{0x2a, 0xc3, 0xb1}, WK_java_lang_IllegalMonitorStateException, "tried to exit monitor we do not own"},
  };
  for (const Case& c : cases) {
    vm.pushRef(o);
    ObjectRef x = vm.call(staticMethod(1, 1, c.code));
    ASSERT_NE(x, 0u);
    EXPECT_EQ(EngineVm::classOf(x), vm.wk(c.id));
    EXPECT_EQ(prefix(x, c.message.size()), c.message);
  }
  vm.pushRef(o);
  ASSERT_EQ(vm.call(staticMethod(1, 1, {0x2a, 0xc2, 0x2a, 0xc2, 0x2a, 0xc3, 0x2a, 0xc3, 0xb1})), 0u);
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, o));
  // for (i = 0; i != 300; i++) monitorenter(o): nesting deeper than the lock word counts works.
  const Code nest = {0x03, 0x3c, 0x1b, 0x11, 0x01, 0x2c, 0x9f, 0x00, 0x0b, 0x2a, 0xc2, 0x84, 0x01, 0x01,
                     0xa7, 0xff, 0xf4, 0xb1};
  vm.pushRef(o);
  ASSERT_EQ(vm.call(staticMethod(1, 2, nest)), 0u);
  for (int32_t k = 0; k < 299; k++) ASSERT_GT(kelvraMonitor_exit(vm.ctx, o), 0) << k;
  EXPECT_TRUE(kelvraMonitor_isOwner(vm.ctx, o));
  ASSERT_GT(kelvraMonitor_exit(vm.ctx, o), 0);
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, o));
  // When the thread already keeps deep nesting of as many monitors as it can, the 256th nested
  // enter throws InternalError "Max. monitor nest count reached (255)".
  for (int32_t k = 0; k < THREAD_DEEP_LOCKS; k++) {
    vm.ctx->deepLockObjects[k] = ObjectRef(1);
    vm.ctx->deepLockExtra[k] = 1;
  }
  vm.pushRef(o);
  ObjectRef x = vm.call(staticMethod(1, 2, nest));
  for (int32_t k = 0; k < THREAD_DEEP_LOCKS; k++) vm.ctx->deepLockObjects[k] = 0;
  ASSERT_NE(x, 0u);
  EXPECT_EQ(EngineVm::classOf(x), vm.wk(WK_java_lang_InternalError));
  EXPECT_EQ(EngineVm::message(x), "Max. monitor nest count reached (255)");
  EXPECT_TRUE(kelvraMonitor_isOwner(vm.ctx, o));
  for (int32_t k = 0; k < 255; k++) ASSERT_GT(kelvraMonitor_exit(vm.ctx, o), 0);
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, o));
}

TEST_F(EngineTest, ASynchronizedCalleeThatFailsTheStackCheckLeavesItsMonitorFree) {
  ObjectRef sync = vm.makeMethod(cls, kStatic | METHOD_ACC_SYNCHRONIZED, 0, 1, {0x04, 0xac});
  const int32_t base = vm.ctx->stackTop;
  while (vm.ctx->stackTop < vm.capacity - 10) vm.pushInt(0);
  ObjectRef e = vm.call(sync);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_StackOverflowError));
  EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, cls));
  vm.ctx->stackTop = base;
  ASSERT_EQ(vm.call(sync), 0u);
  EXPECT_EQ(vm.popInt(), 1);
}

// ---- class initialisation ------------------------------------------------------------------------------------

TEST_F(EngineTest, StaticInitialiserRunsOnceAfterTheSuperclassAndMayRecurse) {
  ObjectRef order = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  ObjectRef s = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, 0, KELVRA_CLASS_STATE_LOADED);
  ObjectRef k = vm.makeClass(s, 3, 2, 0, KELVRA_CLASS_STATE_LOADED);
  // Each initialiser appends its digit: order = order * 10 + d. K's also calls K.get (recursion).
  for (ObjectRef c : {s, k}) vm.resolve(c, 6, order);
  ObjectRef get = vm.makeMethod(k, kStatic, 0, 0, {0xb2, 0, 6, 0xac});
  vm.resolve(k, 7, get);
  vm.makeMethod(s, kStatic | METHOD_IS_CLINIT, 0, 0, {0xb2, 0, 6, 0x10, 10, 0x68, 0x04, 0x60, 0xb3, 0, 6, 0xb1});
  vm.makeMethod(k, kStatic | METHOD_IS_CLINIT, 0, 0,
                {0xb2, 0, 6, 0x10, 10, 0x68, 0x05, 0x60, 0xb3, 0, 6, 0xb8, 0, 7, 0x57, 0xb1});
  vm.resolve(cls, 2, get);
  for (int32_t round = 0; round < 2; round++) {
    ASSERT_EQ(vm.call(staticMethod(0, 0, {0xb8, 0, 2, 0xac})), 0u);
    EXPECT_EQ(vm.popInt(), 12);
  }
  EXPECT_EQ(kelvraInterpreter_classState(k), KELVRA_CLASS_STATE_INITIALIZED);
  EXPECT_EQ(kelvraInterpreter_classState(s), KELVRA_CLASS_STATE_INITIALIZED);
}

TEST_F(EngineTest, FailingInitialiserWrapsExceptionsButNotErrorsAndLeavesTheClassErroneous) {
  struct Case { int32_t thrown; bool wrapped; };
  for (const Case& c : {Case{WK_java_lang_IllegalArgumentException, true}, Case{WK_java_lang_OutOfMemoryError, false}}) {
    ObjectRef k = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, 0, KELVRA_CLASS_STATE_LOADED);
    ObjectRef thrown = exception(c.thrown);
    ObjectRef holder = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_REFERENCE, 0);
    EngineVm::set(holder, FIELD_REFERENCE_VALUE, thrown);
    vm.resolve(k, 6, holder);
    vm.makeMethod(k, kStatic | METHOD_IS_CLINIT, 0, 0, {0xb2, 0, 6, 0xbf});
    ObjectRef get = vm.makeMethod(k, kStatic, 0, 0, {0x04, 0xac});
    vm.resolve(cls, 2, get);
    ObjectRef caller = staticMethod(0, 0, {0xb8, 0, 2, 0xac});
    ObjectRef e = vm.call(caller);
    ASSERT_NE(e, 0u);
    if (c.wrapped) {
      EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_ExceptionInInitializerError));
      EXPECT_EQ(kelvraGC_getObjectWord(e, 6), thrown);
    } else {
      EXPECT_EQ(e, thrown);
    }
    EXPECT_EQ(kelvraInterpreter_classState(k), KELVRA_CLASS_STATE_ERROR);
    EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, k));
    e = vm.call(caller);
    ASSERT_NE(e, 0u);
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_NoClassDefFoundError));
    EXPECT_TRUE(vm.tagsClearAboveTop());
  }
}

// A superclass that cannot be had when the initialisation starts: the class goes into the error
// state (it does not stay "initialising", which would let the same thread use it uninitialised).
TEST_F(EngineTest, InitialisationWhoseSuperclassFailsLeavesTheClassErroneous) {
  ObjectRef s = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, 0, KELVRA_CLASS_STATE_LOADED);
  kelvraClasses_setClassError(vm.ctx, s, VM_ERR_NO_CLASS_DEF_FOUND, kelvraMisc_createJavaString(vm.ctx, "t/Gone"), 0);
  ObjectRef k = vm.makeClass(s, 3, 2, 0, KELVRA_CLASS_STATE_LOADED);
  ObjectRef value = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_INT, 0);
  vm.resolve(k, 6, value);
  // K's initialiser stores 7; K.get returns the value.
  vm.makeMethod(k, kStatic | METHOD_IS_CLINIT, 0, 0, {0x10, 7, 0xb3, 0, 6, 0xb1});
  ObjectRef get = vm.makeMethod(k, kStatic, 0, 0, {0xb2, 0, 6, 0xac});
  vm.resolve(cls, 2, get);
  ObjectRef caller = staticMethod(0, 0, {0xb8, 0, 2, 0xac});
  for (int32_t round = 0; round < 2; round++) {
    ObjectRef e = vm.call(caller);
    ASSERT_NE(e, 0u) << round;
    EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_NoClassDefFoundError)) << round;
    EXPECT_EQ(kelvraInterpreter_classState(k), KELVRA_CLASS_STATE_ERROR) << round;
    EXPECT_FALSE(kelvraMonitor_isOwner(vm.ctx, k));
  }
  EXPECT_EQ(EngineVm::get(value, FIELD_OFFSET_OR_VALUE), 0u) << "the initialiser never ran";
}

}  // namespace

namespace {

TEST_F(EngineTest, ExceptionsTheEngineMakesRecordTheFramesInnermostFirst) {
  // thrower(): nop; aconst_null; athrow -> NullPointerException made at pc 2.
  ObjectRef thrower = staticMethod(0, 0, {0x00, 0x01, 0xbf});
  vm.resolve(cls, 2, thrower);
  // caller(): nop nop; invokestatic thrower (at 2); return
  ObjectRef caller = staticMethod(0, 0, {0x00, 0x00, 0xb8, 0, 2, 0xb1});
  ObjectRef e = vm.call(caller);
  ASSERT_NE(e, 0u);
  ObjectRef methods = EngineVm::get(e, THROWABLE_BACKTRACE_WORD);
  ObjectRef positions = EngineVm::get(e, THROWABLE_PC_TRACE_WORD);
  ASSERT_NE(methods, 0u);
  ASSERT_NE(positions, 0u);
  ASSERT_EQ(kelvraGC_arrayLength(methods), 2);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 0), thrower);
  EXPECT_EQ(kelvraGC_GetRefArray(methods, 1), caller);
  EXPECT_EQ(kelvraGC_GetArray32(positions, 0), 2);
  EXPECT_EQ(kelvraGC_GetArray32(positions, 1), 2);
}

}  // namespace

namespace {

TEST_F(EngineTest, StackTraceReportFollowsCausesAndStopsAtACycle) {
  ObjectRef a = kelvraClasses_newException(vm.ctx, vm.wk(WK_java_lang_IllegalArgumentException),
                                           kelvraMisc_createJavaString(vm.ctx, "first"));
  ASSERT_NE(kelvraGC_addToRoots(vm.ctx, a), 0u);
  ObjectRef b = kelvraClasses_newException(vm.ctx, vm.wk(WK_java_lang_InternalError), 0);
  ASSERT_NE(kelvraGC_addToRoots(vm.ctx, b), 0u);
  kelvraGC_setObjectRefWord(vm.ctx, a, THROWABLE_CAUSE_WORD, b);
  kelvraGC_setObjectRefWord(vm.ctx, b, THROWABLE_CAUSE_WORD, a);
  std::string ca = "C", cb = "C";
  ca += std::to_string(EngineVm::classOf(a));
  cb += std::to_string(EngineVm::classOf(b));
  const int32_t base = vm.ctx->stackTop;
  testing::internal::CaptureStderr();
  kelvraExceptions_printStackTrace(vm.ctx, a);
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, ca + ": first\nCaused by: " + cb + "\n\t[CIRCULAR REFERENCE:" + ca + ": first]\n");
  EXPECT_EQ(vm.ctx->stackTop, base);
  EXPECT_TRUE(vm.tagsClearAboveTop());
}

TEST_F(EngineTest, PendingAsynchronousInterruptIsDeliveredOnlyToInterruptibleMethods) {
  ObjectRef aieClass = vm.makeClass(vm.wk(WK_java_lang_InterruptedException), 7, kThrowableRefs);
  vm.setWk(WK_javax_realtime_AsynchronouslyInterruptedException, aieClass);
  ObjectRef aie = exception(WK_javax_realtime_AsynchronouslyInterruptedException);
  // A loop of ten taken branches in a method that is not interruptible runs to its end.
  const Code loop = {0x10, 10, 0x3b, 0x84, 0, 0xff, 0x1a, 0x9a, 0xff, 0xfc, 0x10, 42, 0xac};
  ObjectRef plain = staticMethod(0, 1, loop);
  ObjectRef interruptible = vm.makeMethod(cls, kStatic | METHOD_ASYNC_INTERRUPTIBLE, 0, 1, loop);
  vm.resolve(cls, 2, interruptible);
  vm.resolve(cls, 3, aieClass);
  // caller: try { return interruptible(); } catch (AIE e) { return 7; }
  ObjectRef caller = staticMethod(0, 0, {0xb8, 0, 2, 0xac, 0x57, 0x10, 7, 0xac}, {{0, 4, 4, 3}});
  vm.ctx->pendingInterrupt = aie;
  ASSERT_EQ(vm.call(plain), 0u);
  EXPECT_EQ(vm.popInt(), 42);
  EXPECT_EQ(vm.call(interruptible), aie);
  ASSERT_EQ(vm.call(caller), 0u);
  EXPECT_EQ(vm.popInt(), 7);
  // The plain-interrupt token is no asynchronous interrupt.
  vm.ctx->pendingInterrupt = vm.vm->plainInterrupt = aie;
  ASSERT_EQ(vm.call(interruptible), 0u);
  EXPECT_EQ(vm.popInt(), 42);
  vm.ctx->pendingInterrupt = 0;
  vm.vm->plainInterrupt = 0;
}

}  // namespace

namespace {

TEST_F(EngineTest, NewObjectOfAFinalizableClassIsRegisteredThroughTheVmsMethod) {
  ObjectRef registered = vm.makeField(cls, METHOD_ACC_STATIC, TYPE_ID_REFERENCE, 0);
  vm.resolve(cls, 2, registered);
  // register(Object o): registered = o
  vm.vm->wkMethod_Finalizer_register = staticMethod(1, 1, {0x2a, 0xb3, 0, 2, 0xb1});
  ObjectRef finalizable = vm.makeClass(vm.wk(WK_java_lang_Object), 3, 2, ACC_HAS_FINALIZER);
  ObjectRef plain = vm.makeClass(vm.wk(WK_java_lang_Object));
  vm.resolve(cls, 3, finalizable);
  vm.resolve(cls, 4, plain);
  ASSERT_EQ(vm.call(staticMethod(0, 0, {0xbb, 0, 4, 0xb0})), 0u);
  ObjectRef p = vm.popRef();
  EXPECT_EQ(EngineVm::classOf(p), plain);
  EXPECT_EQ(EngineVm::get(registered, FIELD_REFERENCE_VALUE), 0u);
  ASSERT_EQ(vm.call(staticMethod(0, 0, {0xbb, 0, 3, 0xb0})), 0u);
  ObjectRef f = vm.popRef();
  EXPECT_EQ(EngineVm::classOf(f), finalizable);
  EXPECT_EQ(EngineVm::get(registered, FIELD_REFERENCE_VALUE), f);
  EXPECT_TRUE(vm.tagsClearAboveTop());
  vm.vm->wkMethod_Finalizer_register = 0;
}

}  // namespace

namespace {

TEST_F(EngineTest, NativeStackNearItsLimitGivesAStackOverflowErrorAndTheThreadGoesOn) {
  ObjectRef m = staticMethod(0, 0, {0x10, 5, 0xac});
  char here;
  // A limit just below this frame: the driver finds too little native stack left.
  vm.ctx->nativeStackLimit = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&here) - 4096);
  vm.ctx->nativeStackSize = 8192;
  ObjectRef e = vm.call(m);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(EngineVm::classOf(e), vm.wk(WK_java_lang_StackOverflowError));
  EXPECT_EQ(prefix(e, 11), "Stack used:");
  EXPECT_TRUE(vm.tagsClearAboveTop());
  // With the stack far away the same call runs.
  vm.ctx->nativeStackLimit = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&here) - (size_t(1) << 20));
  ASSERT_EQ(vm.call(m), 0u);
  EXPECT_EQ(vm.popInt(), 5);
  vm.ctx->nativeStackLimit = nullptr;
}

}  // namespace
