// The VM error codes: text and exception class of every code, the error a thread records, and the
// turning of a recorded error into the exception to throw.
#include "test_cpool_fixture.h"

using namespace cpooltest;

namespace {

// Gives each test its own VM. The class slots stay empty until a test calls fillClassSlots, which
// the empty-slot test relies on.
class ErrorTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The VM has to exist before its context and record pointers are copied into the shortcuts
    // below.
    w.create();
    ctx = w.ctx;
    vm = w.vm;
  }
  // Gives every exception class slot its own class record.
  void fillClassSlots() {
// The argument is used twice, pasted into the field name and turned into the name of the class
// record. Separate records let a comparison tell one exception class from another. A slot left out
// would stay 0, and its row in the table check would merely compare 0 with 0.
#define SLOT(id) vm->wkClass_##id = w.makeClass(#id, {}, {});
    SLOT(java_lang_OutOfMemoryError)
    SLOT(java_lang_StackOverflowError)
    SLOT(java_lang_ClassNotFoundException)
    SLOT(java_lang_IncompatibleClassChangeError)
    SLOT(java_lang_IllegalAccessError)
    SLOT(java_lang_ClassFormatError)
    SLOT(java_lang_UnsupportedClassVersionError)
    SLOT(java_lang_NoClassDefFoundError)
    SLOT(java_lang_LinkageError)
    SLOT(java_lang_ClassCircularityError)
    SLOT(java_lang_NoSuchFieldError)
    SLOT(java_lang_NoSuchMethodError)
    SLOT(java_lang_UnsatisfiedLinkError)
    SLOT(java_lang_InternalError)
#undef SLOT
  }
  // The Java message is kept in a word of the thread object, whereas the error code and the C text
  // are fields of ctx; tests must look in both places.
  ObjectRef threadWord(int32_t n) { return word(ctx->threadObject, n); }

  CPoolVm w;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
};

struct Row {
  VmErrorCode code;
  const char* text;
  // A pointer to member names the slot, not its content, so the table can be constant although the
  // class records are made anew for each VM; vm->*cls reads the slot when the test runs.
  ObjectRef VmRecord::*cls;   // null: no exception of its own
};

// Short names for the classes that several codes share.
constexpr ObjectRef VmRecord::*INTERNAL = &VmRecord::wkClass_java_lang_InternalError;
constexpr ObjectRef VmRecord::*NCDFE = &VmRecord::wkClass_java_lang_NoClassDefFoundError;
constexpr ObjectRef VmRecord::*LINKAGE = &VmRecord::wkClass_java_lang_LinkageError;

// Codes 4, 5, 7, 35, 36, 40 to 57, 59 and 60 have no row, so only the loop over the whole range
// covers them. The last three rows lie outside 0 to 64 and fall back to "unknown" and
// InternalError, while 64 is still inside, with an empty text.
const Row ROWS[] = {
    {0, "none", nullptr},
    {1, "unknown", INTERNAL},
    {2, "Not enough memory", &VmRecord::wkClass_java_lang_OutOfMemoryError},
    {3, "Initializing native code failed", INTERNAL},
    {6, "Invalid argument", INTERNAL},
    {8, "Initializing classes failed", INTERNAL},
    {9, "Initializing VM scheduler failed", INTERNAL},
    {10, "Initializing VM exit signal failed", INTERNAL},
    {11, "C stack overflow", INTERNAL},
    {12, "Failed to start sync thread", INTERNAL},
    {13, "Failed to start VM thread", INTERNAL},
    {14, "Failed to terminate sync thread", INTERNAL},
    {15, "Failed to terminate VM thread", INTERNAL},
    {16, "Java stack overflow", &VmRecord::wkClass_java_lang_StackOverflowError},
    {17, "Java exception", nullptr},
    {18, "No main class", INTERNAL},
    {19, "Class not found", &VmRecord::wkClass_java_lang_ClassNotFoundException},
    {20, "Incompatible class change error", &VmRecord::wkClass_java_lang_IncompatibleClassChangeError},
    {21, "Illegal access error", &VmRecord::wkClass_java_lang_IllegalAccessError},
    {22, "Class format error", &VmRecord::wkClass_java_lang_ClassFormatError},
    {23, "Unsupported class version", &VmRecord::wkClass_java_lang_UnsupportedClassVersionError},
    {24, "No class def found", NCDFE},
    {25, "State of super class is ERROR", LINKAGE},
    {26, "Class redefined", LINKAGE},
    {27, "Class has wrong name", NCDFE},
    {28, "Class circularity", &VmRecord::wkClass_java_lang_ClassCircularityError},
    {29, "Too many dynamic types, try option -large or a higher value for -numDynamicTypes", INTERNAL},
    {30, "LINK ERROR: Could not find class referenced in constant pool", NCDFE},
    {31, "LINK ERROR: Recursive link failure", LINKAGE},
    {32, "Input/Output error", INTERNAL},
    {33, "File not found", INTERNAL},
    {34, "Exception in initializer", NCDFE},
    {37, "Could not find field", &VmRecord::wkClass_java_lang_NoSuchFieldError},
    {38, "Could not find method", &VmRecord::wkClass_java_lang_NoSuchMethodError},
    {39, "Unsatisfied linkage", &VmRecord::wkClass_java_lang_UnsatisfiedLinkError},
    {58, "Unexcepted terminatation of VM", INTERNAL},
    {61, "UTF-8 data is either broken or contains chars that do not fit in 16bit", INTERNAL},
    {62, "Enter monitor failed", INTERNAL},
    {63, "Exit monitor failed", INTERNAL},
    {64, "", INTERNAL},
    {65, "unknown", INTERNAL},
    {1000, "unknown", INTERNAL},
    {-1, "unknown", INTERNAL},
};

TEST_F(ErrorTable, EveryCodeHasItsTextAndExceptionClass) {
  fillClassSlots();
  for (const Row& r : ROWS) {
    EXPECT_STREQ(kelvraExceptions_errorName(r.code), r.text) << r.code;
    // A row without a class expects 0: code 0 is no error, and 17 refers to an exception that
    // already exists.
    EXPECT_EQ(kelvraExceptions_errorClass(ctx, r.code), r.cls != nullptr ? vm->*r.cls : 0u) << r.code;
  }
  // Every one of the 65 codes has a text; every code but 0 and 17 an exception class.
  for (VmErrorCode code = 0; code <= 64; code++) {
    EXPECT_NE(kelvraExceptions_errorName(code), nullptr);
    // This holds only with the slots filled, since an empty slot also reads as 0.
    EXPECT_EQ(kelvraExceptions_errorClass(ctx, code) != 0, code != 0 && code != 17) << code;
  }
}

TEST_F(ErrorTable, NoExceptionWhileTheClassSlotIsEmpty) {
  // With its slot filled, code 37 would give NoSuchFieldError; here the lookup finds 0, so there
  // is no class to make an exception from.
  EXPECT_EQ(kelvraExceptions_errorClass(ctx, 37), 0u);
  kelvraExceptions_setErrorCMsg(ctx, 37, "early");
  EXPECT_EQ(kelvraExceptions_errorToException(ctx), 0u);
  EXPECT_EQ(ctx->errorCode, 0) << "the error is cleared all the same";
  EXPECT_EQ(world.allocations, 0);
}

TEST_F(ErrorTable, RecordingAndClearingAnError) {
  const ObjectRef message = w.string("bad thing");
  // The code is handed back, so a caller can record an error and return it in one statement.
  EXPECT_EQ(kelvraExceptions_setError(ctx, 22, message), 22);
  EXPECT_EQ(ctx->errorCode, 22);
  EXPECT_EQ(threadWord(THREAD_ERROR_MESSAGE_WORD), message);
  EXPECT_EQ(kelvraExceptions_errorMessage(ctx), message);

  // A text is kept as it is and copied literally into a Java message ('%' is no conversion).
  const char* text = "100% broken %d";
  EXPECT_EQ(kelvraExceptions_setErrorCMsg(ctx, 2, text), 2);
  // This compares addresses, not characters: the context keeps the caller's pointer, so the text
  // must live as long as the record. The Java message is a separate copy.
  EXPECT_EQ(ctx->errorCMessage, text);
  EXPECT_EQ(w.text(threadWord(THREAD_ERROR_MESSAGE_WORD)), "100% broken %d");
  // A later record without text does not keep the old text.
  EXPECT_EQ(kelvraExceptions_setError(ctx, 21, 0), 21);
  EXPECT_EQ(ctx->errorCMessage, nullptr);
  EXPECT_EQ(threadWord(THREAD_ERROR_MESSAGE_WORD), 0u);

  // Clearing drops code, message, text and the pending exception.
  kelvraExceptions_setErrorCMsg(ctx, 19, "gone");
  // The pending slot takes a reference without checking its class, so a string is enough to show
  // that clearing empties it.
  kelvraExceptions_setPending(ctx, w.string("pending"));
  EXPECT_EQ(kelvraExceptions_hasPending(ctx), 1);
  EXPECT_EQ(kelvraExceptions_clearError(ctx), 0);
  EXPECT_EQ(ctx->errorCode, 0);
  EXPECT_EQ(ctx->errorCMessage, nullptr);
  EXPECT_EQ(threadWord(THREAD_ERROR_MESSAGE_WORD), 0u);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), 0u);
  EXPECT_EQ(kelvraExceptions_hasPending(ctx), 0);
}

TEST_F(ErrorTable, WithoutAThreadObjectOnlyCodeAndTextAreRecorded) {
  // The Java message and the pending exception are words of the thread object, so without one they
  // have nowhere to go, while code and text still fit in the context.
  ctx->threadObject = 0;
  EXPECT_EQ(kelvraExceptions_setErrorCMsg(ctx, 8, "start-up"), 8);
  EXPECT_EQ(ctx->errorCode, 8);
  EXPECT_STREQ(ctx->errorCMessage, "start-up");
  EXPECT_EQ(kelvraExceptions_errorMessage(ctx), 0u);
  // 1234 refers to no object made here; the call has to drop it, and the getter has to answer 0
  // rather than read through a missing thread object.
  kelvraExceptions_setPending(ctx, 1234);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), 0u);
}

TEST_F(ErrorTable, CodeSeventeenYieldsThePendingExceptionItself) {
  fillClassSlots();
  const ObjectRef pending = kelvraInterpreter_allocJavaObject(ctx, vm->wkClass_java_lang_LinkageError);
  kelvraExceptions_setPending(ctx, pending);
  // Code 17 has no class of its own, so the conversion must return the pending reference, and the
  // recorded message stays 0.
  kelvraExceptions_setError(ctx, VM_ERR_EXCEPTION_PENDING, 0);
  // Counted after the pending exception was made, so that only allocations by the conversion
  // itself would show.
  const int32_t made = world.allocations;
  EXPECT_EQ(kelvraExceptions_errorToException(ctx), pending);
  EXPECT_EQ(world.allocations, made) << "no new exception";
  EXPECT_EQ(kelvraExceptions_getPending(ctx), 0u);
  EXPECT_EQ(ctx->errorCode, 0);
}

TEST_F(ErrorTable, OtherCodesMakeANewExceptionWhoseCauseIsThePendingOne) {
  fillClassSlots();
  const ObjectRef cnfe = kelvraInterpreter_allocJavaObject(ctx, vm->wkClass_java_lang_ClassNotFoundException);
  kelvraExceptions_setPending(ctx, cnfe);
  // Recording an error leaves the pending exception in place; the conversion needs both, the code
  // for the new class and the pending object for its cause.
  kelvraExceptions_setError(ctx, VM_ERR_NO_CLASS_DEF_FOUND, w.string("t/Missing"));
  const ObjectRef e = kelvraExceptions_errorToException(ctx);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(word(e, OBJ_CLASS_WORD), vm->wkClass_java_lang_NoClassDefFoundError);
  EXPECT_EQ(w.text(word(e, THROWABLE_DETAIL_MESSAGE_WORD)), "t/Missing");
  EXPECT_EQ(word(e, THROWABLE_CAUSE_WORD), cnfe);
  EXPECT_TRUE(w.hasStackTrace(e)) << "the VM's exceptions get their stack trace";
  // The old exception now lives on only as the cause; left pending as well, it could be reported a
  // second time.
  EXPECT_EQ(kelvraExceptions_getPending(ctx), 0u) << "nothing left pending";
  EXPECT_EQ(ctx->errorCode, 0);

  // Without a pending exception there is no cause; a code above 64 gives InternalError.
  kelvraExceptions_setError(ctx, 99, 0);
  const ObjectRef internal = kelvraExceptions_errorToException(ctx);
  ASSERT_NE(internal, 0u);
  EXPECT_EQ(word(internal, OBJ_CLASS_WORD), vm->wkClass_java_lang_InternalError);
  EXPECT_EQ(word(internal, THROWABLE_CAUSE_WORD), 0u);
  EXPECT_EQ(word(internal, THROWABLE_DETAIL_MESSAGE_WORD), 0u);
}

}  // namespace
