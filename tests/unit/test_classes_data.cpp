// Class data accessors over image and class-file records: packed u16 lists, exception tables, code
// lengths, local-variable tables; strings and names made from class names; exception objects.
#include "test_cpool_fixture.h"

using namespace cpooltest;

namespace {

// Method and class records are taken from the image or put together by hand, passed to the
// accessors, and the answers compared with known values or with a second form of the same data.
// The image tests rest on cx/Plate, whose method guarded is read in the image, after its code is
// copied to the heap, and with a register entry bound. The later tests build strings and exception
// objects and lay interpreter frames directly on the value stack. Tests that set a pending
// exception or frames put the thread back before they end, and several check that the stack top is
// 0 again, which shows that the local roots were released.
class ClassData : public ::testing::Test {
 protected:
  void SetUp() override {
    w.create();
    ctx = w.ctx;
    vm = w.vm;
  }
  classestest::ImageClass imageClass(const std::string& name) {
    const int32_t k = w.v.classNumber(name);
    EXPECT_GE(k, 0) << name;
    return classestest::readImageClass(w.v, k);
  }
  // codeLengths runs parallel to methods, so one index serves both. The length comes from reading
  // the class, not from kelvraClasses_codeLength, and can therefore be used to check that
  // accessor.
  ObjectRef imageMethod(const classestest::ImageClass& c, const std::string& name, int32_t* length = nullptr) {
    const int32_t i = classestest::memberNamed(ctx, c.methods, name);
    EXPECT_GE(i, 0) << name;
    if (length != nullptr) *length = c.codeLengths[size_t(i)];
    return c.methods[size_t(i)];
  }
  // The equality operator lets whole tables be compared as vectors, including the number and order
  // of their entries.
  struct Entry {
    int32_t start, end, handler, catchType;
    bool operator==(const Entry& o) const {
      return start == o.start && end == o.end && handler == o.handler && catchType == o.catchType;
    }
  };
  // position is a cursor: the length call sets it to the first entry and each entry call moves it
  // on. So the length has to be asked first and the entries read in order, wherever the table is
  // stored.
  std::vector<Entry> exceptionTable(ObjectRef m) {
    int32_t position = -1;
    const int32_t n = kelvraClasses_exceptionTableLength(ctx, m, &position);
    std::vector<Entry> out;
    for (int32_t i = 0; i < n; i++) {
      Entry e{};
      kelvraClasses_exceptionTableEntry(ctx, m, &position, &e.start, &e.end, &e.handler, &e.catchType);
      out.push_back(e);
    }
    return out;
  }

  CPoolVm w;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
};

TEST_F(ClassData, PackedListsInlineAndAsArrays) {
  ObjectRef record = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  struct Case {
    uint32_t word;
    std::vector<int32_t> elements;
  };
  // The word encodes the list: 0 is empty, a value with a zero upper half is one element, and
  // otherwise the low half comes first. 5 << 16 | 3 thus reads as 3, 5, while 0xFFFF is still a
  // single element.
  for (const Case& c : {Case{0, {}}, Case{7, {7}}, Case{0xFFFF, {0xFFFF}}, Case{5u << 16 | 3, {3, 5}}}) {
    setWord(record, CLASS_INTERFACES, c.word);
    ASSERT_EQ(kelvraClasses_numInterfaces(ctx, record), int32_t(c.elements.size())) << c.word;
    for (size_t i = 0; i < c.elements.size(); i++) {
      EXPECT_EQ(kelvraClasses_getInterfaceIndex(ctx, record, int32_t(i)), c.elements[i]);
    }
  }
  // Three elements: a short[] held as a reference.
  ObjectRef array = kelvraGC_allocArray16(ctx, 3);
  // Values above 32767 show a sign extension: 40002 read as a signed short would be -25534.
  for (int32_t i = 0; i < 3; i++) kelvraGC_SetArray16(array, i, uint32_t(40000 + i));
  // Stored with setObjectRefWord, not setWord, because the accessor has to tell a reference from a
  // word with two packed elements.
  kelvraGC_setObjectRefWord(ctx, record, CLASS_INTERFACES, array);
  EXPECT_EQ(kelvraClasses_packedListLength(ctx, record, CLASS_INTERFACES), 3);
  EXPECT_EQ(kelvraClasses_packedListElement(ctx, record, CLASS_INTERFACES, 2), 40002) << "unsigned";

  // Declared exceptions of a method: word 15; records of 11 words have none.
  ObjectRef longMethod = kelvraGC_allocObject(ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
  // The low half is element 0 and the upper half element 1, so the list is 4, 9 and index 1 gives
  // 9.
  setWord(longMethod, METHOD_DECLARED_EXCEPTIONS, 9u << 16 | 4);
  EXPECT_EQ(kelvraClasses_numDeclaredExceptions(ctx, longMethod), 2);
  EXPECT_EQ(kelvraClasses_getDeclaredException(ctx, longMethod, 1), 9);
  ObjectRef shortMethod = kelvraGC_allocObject(ctx, METHOD_SHORT_BITMAP, METHOD_SHORT_WORDS);
  EXPECT_EQ(kelvraClasses_numDeclaredExceptions(ctx, shortMethod), 0);
}

TEST_F(ClassData, ImageExceptionTablesMatchTheirCopyInTheHeap) {
  classestest::ImageClass plate = imageClass("cx/Plate");
  int32_t length = 0;
  ObjectRef guarded = imageMethod(plate, "guarded", &length);
  ASSERT_GT(length, 0);
  EXPECT_EQ(kelvraClasses_codeLength(ctx, guarded), length);
  // Read before the code is moved, this table is the measure for the three other forms checked
  // below.
  const std::vector<Entry> inImage = exceptionTable(guarded);
  ASSERT_GE(inImage.size(), 3u) << "multi-catch, finally and the nested try";
  bool catchAll = false;
  for (const Entry& e : inImage) {
    // The range includes start and excludes end, so end may equal the code length, whereas a
    // handler has to lie inside the code. Catch type 0 is the class-file form of a handler for
    // everything.
    EXPECT_LT(e.start, e.end);
    EXPECT_LE(e.end, length);
    EXPECT_LT(e.handler, length);
    catchAll |= e.catchType == 0;
  }
  EXPECT_TRUE(catchAll) << "the finally block catches everything";

  // A record of 11 words (no word 12) reads the same table from the image.
  classestest::ImageClass shortRecords = classestest::readImageClass(w.v, w.v.classNumber("cx/Plate"), METHOD_SHORT_WORDS);
  EXPECT_EQ(exceptionTable(imageMethod(shortRecords, "guarded")), inImage);

  // The copy changes the record of guarded, so from here on the same accessors must find table and
  // length in heap arrays instead of the image.
  ASSERT_EQ(kelvraClassReader_copyMethodCodeFromROM2RAM(ctx, guarded, length), 0);
  EXPECT_EQ(exceptionTable(guarded), inImage) << "the short[] of four per entry";
  EXPECT_EQ(kelvraClasses_codeLength(ctx, guarded), length) << "from the code byte[]";

  // With a bound register entry the table is found again from the image data.
  classestest::ImageClass again = imageClass("cx/Plate");
  ObjectRef bound = imageMethod(again, "guarded");
  // Only the address is used, as a pointer that does not lead to bytecode; static storage keeps it
  // valid.
  static int stackEntry;
  classestest::setPointer(bound, METHOD_CODE_POINTER, &stackEntry);
  // The flag is what tells the accessors that the pointer is no code address. It is added with OR
  // so that the method's other flags stay.
  setWord(bound, METHOD_FLAGS, word(bound, METHOD_FLAGS) | METHOD_REGISTER_ENTRY_BOUND);
  EXPECT_EQ(exceptionTable(bound), inImage);
  EXPECT_EQ(kelvraClasses_codeLength(ctx, bound), -1) << "a bound register entry has no code length";
}

TEST_F(ClassData, CodeLengthsOfMethodsWithoutCode) {
  classestest::ImageClass plate = imageClass("cx/Plate");
  ObjectRef area = imageMethod(plate, "area");
  EXPECT_EQ(kelvraClasses_codeLength(ctx, area), -1) << "abstract, no code";
  int32_t position = 0;
  EXPECT_EQ(kelvraClasses_exceptionTableLength(ctx, area, &position), 0);
  ObjectRef native = kelvraGC_allocObject(ctx, METHOD_LONG_NATIVE_BITMAP, METHOD_LONG_WORDS);
  setWord(native, METHOD_FLAGS, METHOD_ACC_NATIVE);
  // Having no code is -1 for the length but 0 for the counts, so a loop over either table simply
  // does not run.
  EXPECT_EQ(kelvraClasses_codeLength(ctx, native), -1);
  EXPECT_EQ(kelvraClasses_exceptionTableLength(ctx, native, &position), 0);
  EXPECT_EQ(kelvraClasses_localVariableCount(ctx, native, &position), 0);
}

TEST_F(ClassData, LocalVariableTableOfAClassFileMethod) {
  ObjectRef m = kelvraGC_allocObject(ctx, METHOD_FULL_BITMAP, METHOD_FULL_WORDS);
  // Registered before the next allocation, since until its release this local is all that refers
  // to the record.
  kelvraGC_saveLocal(ctx, m);
  ObjectRef table = kelvraGC_allocArray16(ctx, 10);
  for (int32_t i = 0; i < 10; i++) kelvraGC_SetArray16(table, i, uint32_t(i + 1));
  kelvraGC_setObjectRefWord(ctx, m, METHOD_LOCAL_VARIABLES, table);
  int32_t position = -1;
  // An entry takes five values, so ten shorts make two entries. The call also replaces the -1 in
  // position with the cursor that kelvraClasses_nextLocalVariableValue moves on, one value at a
  // time and across the border between entries.
  ASSERT_EQ(kelvraClasses_localVariableCount(ctx, m, &position), 2);
  std::vector<int32_t> values;
  for (int32_t i = 0; i < 10; i++) values.push_back(kelvraClasses_nextLocalVariableValue(ctx, m, &position));
  EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  kelvraGC_releaseLocal(ctx);
}

TEST_F(ClassData, StringsAndNamesFromClassNames) {
  ObjectRef cls = w.makeClass("java/util/Map$Entry", {}, {});
  EXPECT_EQ(w.text(kelvraClasses_getClassNameString(ctx, cls)), "java.util.Map$Entry");
  // The text comes either from a holder and index, here entry 1 of the class's constant pool, or
  // from a C string with holder 0 and index -1, as in the calls below.
  ObjectRef plain = kelvraClasses_newStringFromName(ctx, 0, word(cls, CLASS_CPOOL_DATA), 1, nullptr, 0, -1);
  EXPECT_EQ(w.text(plain), "java/util/Map$Entry");
  EXPECT_EQ(word(plain, OBJ_CLASS_WORD), w.stringClass);
  // Texts: start and count select characters; the dot flag turns '/' into '.'.
  EXPECT_EQ(w.text(kelvraClasses_newStringFromName(ctx, 1, 0, -1, "a/b/c", 2, -1)), "b.c");
  // Without the dot flag the slash stays. A count of 3 from position 0 takes a/b, while -1 takes
  // everything to the end.
  EXPECT_EQ(w.text(kelvraClasses_newStringFromUtf8(ctx, 0, -1, "a/b/c", 0, 3)), "a/b");
  // The three bytes E2 82 AC form one character, 0x20AC, so four bytes of input give two
  // characters.
  EXPECT_EQ(w.chars(kelvraClasses_newStringFromUtf8(ctx, 0, -1, "\xE2\x82\xAC!", 0, -1)),
            (std::vector<uint16_t>{0x20AC, '!'}));
  // A malformed byte becomes a character of its value; its error is not left behind.
  kelvraExceptions_setPending(ctx, cls);
  EXPECT_EQ(w.chars(kelvraClasses_newStringFromUtf8(ctx, 0, -1, "x\xFFy", 0, -1)),
            (std::vector<uint16_t>{'x', 0xFF, 'y'}));
  EXPECT_EQ(ctx->errorCode, 0);
  EXPECT_EQ(kelvraExceptions_getPending(ctx), cls) << "a pending exception is kept";
  // Cleared so that the remaining calls do not run with an exception pending.
  kelvraExceptions_setPending(ctx, 0);

  ObjectRef name = kelvraClasses_newNameFromCString(ctx, "java.lang.Object");
  // The dots were turned into slashes, the form used inside the VM. Index -1 is given because the
  // new name stands by itself and is no entry of a constant pool.
  EXPECT_EQ(kelvraUTF8_compareCString(ctx, name, -1, "java/lang/Object"), 0);

  ObjectRef joined = kelvraClasses_concatStrings(ctx, w.string("ab"), w.string("cde"));
  EXPECT_EQ(w.text(joined), "abcde");
  EXPECT_EQ(word(joined, OBJ_CLASS_WORD), w.stringClass);
  // Only the class name gets dots; the descriptor is appended with its slashes.
  EXPECT_EQ(w.text(kelvraClasses_memberErrorMessage(ctx, cls, "getKey", "()Ljava/lang/Object;")),
            "java.util.Map$Entry.getKey()Ljava/lang/Object;");
  EXPECT_EQ(ctx->stackTop, 0);
}

TEST_F(ClassData, StringsAreTaggedWithTheThreadsAllocationArea) {
  ObjectRef area = kelvraGC_allocRootObject(ctx, MEMAREA_BITMAP, MEMAREA_WORDS);
  // The index is wider than a byte on purpose: of 0x1A5 only 0xA5 fits the tag, and the 1 must not
  // spill into the bits above it.
  setWord(area, MEMAREA_INDEX, 0x1A5);
  ObjectRef s = w.string("x");
  *kelvraGC_objectWordAddress(s, OBJ_MONITOR_WORD) = 0xABCDEF00u;
  kelvraClasses_setObjectClass(ctx, s, 0, area);
  EXPECT_EQ(word(s, OBJ_MONITOR_WORD), 0xABCDEFA5u) << "the slot's low byte; the upper bits kept";
  EXPECT_EQ(word(s, OBJ_CLASS_WORD), w.stringClass) << "class 0 leaves the class word";
  // Area 0 stands for the heap and must clear the old tag: 0xABCDEFA5 goes back to 0xABCDEF00.
  kelvraClasses_setObjectClass(ctx, s, w.stringClass, 0);
  EXPECT_EQ(word(s, OBJ_MONITOR_WORD), 0xABCDEF00u);
  EXPECT_EQ(kelvraClasses_currentAllocationArea(ctx), 0u) << "the heap unless strictRTSJ";
}

TEST_F(ClassData, ExceptionObjectsAreMadeWithoutAConstructor) {
  ObjectRef internal = w.makeClass("java/lang/InternalError", {}, {});
  // Has to be set before the call with a null class below, which falls back to this class.
  vm->wkClass_java_lang_InternalError = internal;
  ObjectRef error = w.makeClass("java/lang/Error", {}, {});
  const ObjectRef message = w.string("why");
  ObjectRef e = kelvraClasses_newException(ctx, error, message);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(word(e, OBJ_CLASS_WORD), error);
  EXPECT_EQ(word(e, THROWABLE_DETAIL_MESSAGE_WORD), message);
  // In Java the field initializer of Throwable sets the cause to the exception itself; as no
  // constructor runs here, the word stays 0.
  EXPECT_EQ(word(e, THROWABLE_CAUSE_WORD), 0u) << "other fields keep their zero values";
  EXPECT_TRUE(w.hasStackTrace(e));

  // A null class still gives an exception object, and the caller's message survives inside the new
  // text.
  ObjectRef nullClass = kelvraClasses_newException(ctx, 0, w.string("lost"));
  ASSERT_NE(nullClass, 0u);
  EXPECT_EQ(word(nullClass, OBJ_CLASS_WORD), internal);
  EXPECT_EQ(w.text(word(nullClass, THROWABLE_DETAIL_MESSAGE_WORD)),
            "newException called with null class argument, msg=='lost'");

  // Without memory: the one preallocated OutOfMemoryError, its message overwritten.
  vm->preallocatedOutOfMemoryError = kelvraInterpreter_allocJavaObject(ctx, error);
  // The object is made while allocation still works, and rooted because otherwise only a field of
  // the VM record refers to it.
  ASSERT_NE(kelvraGC_addToRoots(ctx, vm->preallocatedOutOfMemoryError), 0u);
  world.failAllocation = true;
  const ObjectRef second = w.string("second");
  // The call asks for internal but gets the object made from error: without memory the requested
  // class is given up. As there is only one such object, a later use changes the message that
  // earlier holders see.
  EXPECT_EQ(kelvraClasses_newException(ctx, internal, second), vm->preallocatedOutOfMemoryError);
  EXPECT_EQ(word(vm->preallocatedOutOfMemoryError, THROWABLE_DETAIL_MESSAGE_WORD), second);
  EXPECT_TRUE(w.hasStackTrace(vm->preallocatedOutOfMemoryError)) << "its stack trace overwritten";
  EXPECT_EQ(ctx->stackTop, 0);
}

TEST_F(ClassData, StackTracesSkipTheThrowablesOwnConstructionFrames) {
  ObjectRef error = w.makeClass("t/E", {}, {{"<init>", "()V"}, {"fillInStackTrace", "()Ljava/lang/Throwable;"}});
  ObjectRef user = w.makeClass("t/User", {}, {{"run", "()V"}, {"peek", "()V", 0x109}});
  const ObjectRef init = w.method(error, "<init>"), fill = w.method(error, "fillInStackTrace");
  const ObjectRef run = w.method(user, "run"), peek = w.method(user, "peek");
  // Frames from the bottom: run (saved pc 20), the native peek (a three-slot native-call frame),
  // E.<init>, and the current E.fillInStackTrace at pc 7.
  constexpr int32_t LINK = 0, SAVED_PC = 1, METHOD = 2;
  // The bit describes the frame whose link word carries it, not the frame linked to: the native
  // peek at 20 links to 10 without it, while the interpreted frame at 30 links to 20 with it.
  constexpr uint32_t INTERPRETER = 0x40000000;
  struct Frame {
    int32_t at;
    uint32_t link;
    ObjectRef method;
    int32_t savedPc;
  };
  const Frame frames[] = {{10, uint32_t(KELVRA_NO_FRAME) | INTERPRETER, run, 20},
                          {20, 10, peek, 0},
                          {30, 20 | INTERPRETER, init, 11},
                          {40, 30 | INTERPRETER, fill, 0}};
  for (const Frame& f : frames) {
    ctx->valueStack[f.at + LINK] = int32_t(f.link);
    ctx->valueStack[f.at + SAVED_PC] = f.savedPc;
    ctx->valueStack[f.at + METHOD] = int32_t(f.method);
  }
  // fillInStackTrace at 40 becomes the current frame, so its position comes from ctx->pc and its
  // saved pc of 0 is not used. The stack top of 50 lies above the frames, which keeps the local
  // roots registered below from overlapping them.
  ctx->frameIndex = 40;
  ctx->pc = 7;
  ctx->stackTop = 50;
  // Pairs the two parallel arrays of the throwable, methods and positions, entry by entry, with
  // the newest frame first.
  auto trace = [&](ObjectRef e) {
    std::vector<std::pair<ObjectRef, int32_t>> out;
    const ObjectRef methods = word(e, THROWABLE_BACKTRACE_WORD), positions = word(e, THROWABLE_PC_TRACE_WORD);
    for (int32_t i = 0; i < kelvraGC_arrayLength(methods); i++) {
      out.push_back({kelvraGC_GetRefArray(methods, i), kelvraGC_GetArray32(positions, i)});
    }
    return out;
  };
  using Trace = std::vector<std::pair<ObjectRef, int32_t>>;
  const ObjectRef own = kelvraInterpreter_allocJavaObject(ctx, error);
  kelvraGC_saveLocal(ctx, own);
  kelvraExceptions_fillInStackTrace(ctx, ctx, own);
  // The top two frames belong to methods of t/E, the throwable's own class, and are left out. What
  // remains is the native peek with -1 and run with 20 - 3 = 17.
  EXPECT_EQ(trace(own), (Trace{{peek, -1}, {run, 17}})) << "a native frame has position -1, a caller pc - 3";
  // Another class's exception keeps every frame; the current one at pc - 1.
  const ObjectRef other = kelvraInterpreter_allocJavaObject(ctx, user);
  kelvraGC_saveLocal(ctx, other);
  kelvraExceptions_fillInStackTrace(ctx, ctx, other);
  // The throwable is now a t/User, so the frames of t/E stay: 7 - 1 = 6 for the current one and 11
  // - 3 = 8 for its caller.
  EXPECT_EQ(trace(other), (Trace{{fill, 6}, {init, 8}, {peek, -1}, {run, 17}}));
  // Frame words that were never set (a link to itself) end the walk: no frame, no endless loop.
  for (int32_t slot = 0; slot < 3; slot++) ctx->valueStack[slot] = 0;
  ctx->frameIndex = 0;
  // The same object is filled again, so the four entries from before must be replaced by empty
  // arrays and not kept.
  kelvraExceptions_fillInStackTrace(ctx, ctx, other);
  EXPECT_EQ(trace(other), Trace{});
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  // The two releases only bring the stack top back to the 50 set by hand. The frames are dropped
  // by resetting it together with the frame index and the pc, so that nothing walks them
  // afterwards.
  ctx->stackTop = 0;
  ctx->frameIndex = KELVRA_NO_FRAME;
  ctx->pc = -1;
}

}  // namespace
