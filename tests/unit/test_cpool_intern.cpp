// String interning: the VM's own set while the VM interns, the hand-over to the Java side, and the
// global constant-string table.
#include "kelvra_monitor.h"
#include "kelvra_sortedset.h"
#include "test_cpool_fixture.h"

using namespace cpooltest;

namespace javaintern {
int32_t calls = 0;
ObjectRef result = 0;      // what String.intern answers
ObjectRef argument = 0;
bool throwing = false;
}  // namespace javaintern

// The execution engine's call (delete when it is merged): runs String.intern as the Java side would,
// taking the receiver from the operand stack and leaving the result, or an exception, behind.
void kelvraInterpreter_call(ThreadContext* ctx, ObjectRef) {
  javaintern::calls++;
  ctx->stackTop--;
  javaintern::argument = ctx->refTags[ctx->stackTop];
  ctx->refTags[ctx->stackTop] = 0;
  if (javaintern::throwing) {
    kelvraExceptions_setPending(ctx, javaintern::argument);
    return;
  }
  ctx->valueStack[ctx->stackTop] = int32_t(javaintern::result);
  ctx->refTags[ctx->stackTop] = javaintern::result;
  ctx->stackTop++;
}

namespace {

class Interning : public ::testing::Test {
 protected:
  void SetUp() override {
    w.create();
    ctx = w.ctx;
    vm = w.vm;
    vm->internedStrings = kelvraSortedSet_create(ctx, kelvraClasses_compareCharArrays, nullptr);
    ASSERT_NE(vm->internedStrings, 0u);
    ASSERT_NE(kelvraGC_addToRoots(ctx, vm->internedStrings), 0u);
    kelvraMonitor_initObjectMonitor(ctx, vm->internedStrings);
    vm->vmInternsStrings = 1;
    ASSERT_EQ(kelvraCPool_initGlobalStrings(ctx), 0);
    javaintern::calls = 0;
    javaintern::throwing = false;
  }
  ObjectRef intern(ObjectRef s) {
    ObjectRef out = 0;
    EXPECT_EQ(kelvraCPool_internString(ctx, s, &out), 0);
    return out;
  }
  CPoolVm w;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
};

TEST_F(Interning, EqualCharactersGiveTheFirstInstance) {
  const ObjectRef first = w.string("abc");
  const ObjectRef second = w.string("abc");
  EXPECT_EQ(intern(first), first);
  EXPECT_EQ(intern(second), first);
  EXPECT_EQ(intern(w.string("abd")), intern(w.string("abd")));
  EXPECT_NE(intern(w.string("ab")), first);
  ObjectRef empty = w.string("");
  EXPECT_EQ(intern(empty), empty);
  EXPECT_EQ(intern(w.string("")), empty);
  EXPECT_EQ(kelvraSortedSet_size(ctx, vm->internedStrings), 4);
  EXPECT_EQ(ctx->stackTop, 0);
  EXPECT_EQ(javaintern::calls, 0);
  // Texts are interned like strings; a '%' is only a character.
  ObjectRef fromText = 0;
  EXPECT_EQ(kelvraCPool_internCString(ctx, "abc", &fromText), 0);
  EXPECT_EQ(fromText, first);
  EXPECT_EQ(kelvraCPool_internCString(ctx, "50%d", &fromText), 0);
  EXPECT_EQ(w.text(fromText), "50%d");
}

TEST_F(Interning, AfterTheHandOverNewStringsGoToTheJavaSide) {
  const ObjectRef known = w.string("known");
  EXPECT_EQ(intern(known), known);
  ObjectRef found = 0;
  EXPECT_EQ(kelvraCPool_findInternedSystemString(ctx, w.string("known"), &found), 0);
  EXPECT_EQ(found, known) << "the VM's instance";
  EXPECT_EQ(vm->vmInternsStrings, 0) << "the VM no longer interns";
  EXPECT_EQ(kelvraCPool_findInternedSystemString(ctx, w.string("unknown"), &found), 0);
  EXPECT_EQ(found, 0u);

  // Even a string the VM's set holds is interned through String.intern now.
  const ObjectRef stringClass = w.makeClass("java/lang/String", {}, {{"intern", "()Ljava/lang/String;", 0x101}});
  vm->wkMethod_String_intern = w.method(stringClass, "intern");
  javaintern::result = w.string("from java");
  const ObjectRef again = w.string("known");
  EXPECT_EQ(intern(again), javaintern::result);
  EXPECT_EQ(javaintern::calls, 1);
  EXPECT_EQ(javaintern::argument, again);
  EXPECT_EQ(kelvraSortedSet_size(ctx, vm->internedStrings), 1) << "the set is frozen";
  EXPECT_EQ(kelvraCPool_findInternedSystemString(ctx, again, &found), 0);
  EXPECT_EQ(found, known) << "still the set's instance";
  EXPECT_EQ(ctx->stackTop, 0);

  // A Java intern that throws leaves its exception pending.
  javaintern::throwing = true;
  ObjectRef out = 99;
  EXPECT_EQ(kelvraCPool_internString(ctx, w.string("x"), &out), VM_ERR_EXCEPTION_PENDING);
  EXPECT_EQ(out, 0u);
  EXPECT_NE(kelvraExceptions_getPending(ctx), 0u);
  EXPECT_EQ(ctx->stackTop, 0);
}

TEST_F(Interning, AnEmptyGlobalTableFindsNothingWithoutComparing) {
  ObjectRef found = 5;
  EXPECT_EQ(kelvraCPool_findGlobalString(ctx, w.string("anything"), &found), 0);
  EXPECT_EQ(found, 0u);
  EXPECT_NE(vm->globalStringSlots, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(vm->globalStringSlots), 0);
  // An index outside the table is an error, not a read past its end.
  ObjectRef s = 5;
  EXPECT_EQ(kelvraCPool_getGlobalString(ctx, 0, &s), VM_ERR_OUT_OF_MEMORY);
  EXPECT_STREQ(ctx->errorCMessage, "Global CPool Strings");
  EXPECT_EQ(s, 0u);
}

}  // namespace
