// Class, method and field records over the fixture image: where a method's code is (image, heap
// copy, bound native), instruction lengths, the code copy, jsr slots, descriptors, SignatureCodes
// and the method predicates.
#include "test_classes_image_fixture.h"

using namespace classestest;

namespace {

// The tests run on records read from the fixture image and on records built by hand with a byte[]
// as code. The helpers hide where the code is: codeOf() fetches each byte through the class
// library, so a method can be compared before and after its code moves or its entry is replaced. A
// fresh VM is made for each test, which lets tests overwrite record words, drain the heap or
// install a stub table.
class ClassRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { v.create(); }

  // Long records are the default because the words for heap code and its exception table lie
  // beyond the end of a short record.
  ImageClass imageClass(const std::string& name, int32_t methodWords = METHOD_LONG_WORDS) {
    const int32_t k = v.classNumber(name);
    EXPECT_GE(k, 0) << name;
    return readImageClass(v, k, methodWords);
  }
  ObjectRef method(const ImageClass& c, const std::string& name, const std::string& descriptor = "") {
    const int32_t i = memberNamed(v.ctx, c.methods, name, descriptor);
    EXPECT_GE(i, 0) << name;
    // The test goes on after the failed expectation, so a negative index must not reach the
    // vector.
    return i < 0 ? 0 : c.methods[size_t(i)];
  }
  std::vector<uint32_t> codeOf(ObjectRef m, int32_t length) {
    std::vector<uint32_t> bytes;
    for (int32_t pc = 0; pc < length; pc++) bytes.push_back(kelvraClasses_codeByte(v.ctx, m, pc));
    return bytes;
  }
  // A method record as the class reader makes it from a class file: code in a byte[] (word 12).
  ObjectRef classFileMethod(const Bytes& code) {
    ObjectRef m = kelvraGC_allocObject(v.ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
    // Making the byte[] allocates and may start a collection, so the record is held as a local
    // until the array is stored in it.
    kelvraGC_saveLocal(v.ctx, m);
    kelvraGC_setObjectRefWord(v.ctx, m, METHOD_CODE_ARRAY, v.byteArray(code));
    kelvraGC_releaseLocal(v.ctx);
    return m;
  }
  // A descriptor as a name pair: a byte[] holder with a negative index.
  int32_t code(const std::string& descriptor, bool isStatic) {
    return kelvraClasses_signatureCode(v.ctx, v.byteArray(descriptor), -1, isStatic ? 1 : 0);
  }

  ClassesVm v;
};

TEST_F(ClassRecordTest, InstructionLengthsStepThroughEveryImageMethodExactly) {
  int32_t methods = 0;
  for (int32_t k = 0; k < v.config().classCount; k++) {
    ImageClass c = readImageClass(v, k);
    for (size_t i = 0; i < c.methods.size(); i++) {
      const int32_t length = c.codeLengths[i];
      // A negative length marks a method with no code to step through.
      if (length < 0) continue;
      int32_t pc = 0;
      while (pc < length) {
        const int32_t n = kelvraClasses_instructionLength(v.ctx, c.methods[i], pc);
        // Zero must end the test here, or the loop would never advance.
        ASSERT_GT(n, 0) << v.config().classNames[k] << " pc " << pc;
        pc += n;
      }
      // One wrong length puts all later steps out of phase, so landing exactly on the end checks
      // the lengths together.
      EXPECT_EQ(pc, length) << v.config().classNames[k] << " method " << i;
      methods++;
    }
  }
  // Guards against passing on an image in which hardly any method was stepped through.
  EXPECT_GT(methods, 100);
}

TEST_F(ClassRecordTest, SwitchesAndWideInstructionsOfTheFixture) {
  ImageClass plate = imageClass("cx/Plate");
  ObjectRef classify = method(plate, "classify");
  // iload_0, then a tableswitch at pc 1 over 1..4: 20 - 1 + 4 * 3.
  EXPECT_EQ(kelvraClasses_codeByte(v.ctx, classify, 0), 0x1Au);
  // The operands start at the next multiple of four: default at 4, low at 8, high at 12, then four
  // offsets from 16 to 31. The instruction thus ends before 32, and 32 - 1 gives the 31 expected
  // below.
  EXPECT_EQ(kelvraClasses_codeByte(v.ctx, classify, 1), 0xAAu);
  EXPECT_EQ(kelvraClasses_codeU4(v.ctx, classify, 8), 1) << "low";
  EXPECT_EQ(kelvraClasses_codeU4(v.ctx, classify, 12), 4) << "high";
  EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, classify, 1), 31);
  int32_t lookup = -1, wide = -1;
  for (size_t i = 0; i < plate.methods.size(); i++) {
    // A negative code length ends this loop at once, so methods without code need no check of
    // their own.
    for (int32_t pc = 0; pc < plate.codeLengths[i]; pc += kelvraClasses_instructionLength(v.ctx, plate.methods[i], pc)) {
      const uint32_t op = kelvraClasses_codeByte(v.ctx, plate.methods[i], pc);
      if (op == 0xAB) {
        // lookupswitch over three pairs.
        const int32_t aligned = pc - (pc & 3);
        // The default is at aligned + 4 and the pair count at aligned + 8; each of the three pairs
        // then takes 8 bytes, hence the 24 in the length.
        EXPECT_EQ(kelvraClasses_codeU4(v.ctx, plate.methods[i], aligned + 8), 3);
        EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, plate.methods[i], pc), 12 - (pc & 3) + 24);
        EXPECT_EQ(kelvraClasses_codeU4(v.ctx, plate.methods[i], aligned + 12), -1000) << "first match, signed";
        lookup = pc;
      }
      if (op == 0xC4) {
        // The prefix is followed by iinc, whose index and constant both grow to two bytes: 1 + 1 +
        // 2 + 2 = 6, with the constant at pc + 4.
        EXPECT_EQ(kelvraClasses_codeByte(v.ctx, plate.methods[i], pc + 1), 0x84u);
        EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, plate.methods[i], pc), 6);
        // The two bytes are read as unsigned, so the cast restores the sign of the constant.
        EXPECT_EQ(int16_t(kelvraClasses_codeU2(v.ctx, plate.methods[i], pc + 4)), 1000) << "i += 1000";
        wide = pc;
      }
    }
  }
  // Both positions start at -1, so these fail if no method contained the instruction and its
  // checks never ran.
  EXPECT_GE(lookup, 0);
  EXPECT_GE(wide, 0);
}

TEST_F(ClassRecordTest, LengthsOfEveryOpcodeAndComputedForms) {
  // Fixed lengths, internal opcodes included, for a method whose code is a byte[].
  for (int32_t op = 0; op < 0xDB; op++) {
    const int32_t fixed = kelvraImage_fixedInstructionLength(uint8_t(op));
    // Opcodes without a positive fixed length are left out; the switches and the wide prefix get
    // their own cases below.
    if (fixed <= 0) continue;
    ObjectRef m = classFileMethod({uint8_t(op), 0, 0, 0, 0, 0});
    EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, m, 0), fixed) << std::hex << op;
  }
  // The second byte matters after 0xC4: with 0x84 the instruction is 6 bytes long, with 0x15 only
  // 4.
  const std::pair<Bytes, int32_t> internal[] = {{{0xD7}, 4}, {{0xD0}, 3}, {{0xD9}, 3}, {{0xDA}, 3},
                                                {{0xD8}, 1}, {{0xCA}, 1}, {{0xC4, 0x84}, 6}, {{0xC4, 0x15}, 4},
                                                {{0xE5, 3}, 2}, {{0xE6}, 1}, {{0xE9}, 1}, {{0xEA}, 1},
                                                {{0xEC}, 1}};
  for (const auto& [bytes, length] : internal) {
    Bytes code = bytes;
    // Zero bytes are added so that reading operands stays inside the array.
    code.resize(8);
    EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, classFileMethod(code), 0), length) << std::hex << int(bytes[0]);
  }
  // Switches at every alignment: the padding follows the pc.
  for (int32_t pc = 0; pc < 4; pc++) {
    // For pc 0 to 3 this is 0, so the operands stay at the same offsets in all four rounds and
    // only the length changes.
    const int32_t aligned = pc - (pc & 3);
    Bytes table(64, 0), lookup(64, 0);
    table[size_t(pc)] = 0xAA;
    lookup[size_t(pc)] = 0xAB;
    table[size_t(aligned + 11)] = 0xFE;                // low -2 (bytes FF FF FF FE)
    for (int b = 8; b < 11; b++) table[size_t(aligned + b)] = 0xFF;
    table[size_t(aligned + 15)] = 3;                   // high 3
    lookup[size_t(aligned + 11)] = 2;                  // two pairs
    // Low -2 to high 3 makes six offsets, one of them already counted in the 20. At pc 3 the
    // result is 20 - 3 + 20 = 37.
    EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, classFileMethod(table), pc), 20 - (pc & 3) + 4 * 5);
    // Two pairs take 16 bytes, so at pc 3 the length is 12 - 3 + 16 = 25.
    EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, classFileMethod(lookup), pc), 12 - (pc & 3) + 16);
  }
}

TEST_F(ClassRecordTest, UnknownOpcodeStopsTheVm) {
  ObjectRef m = classFileMethod({0x00, 0xFF, 0x00});
  // EXPECT_DEATH runs the call in a child process, so the VM of this test goes on working for the
  // second case. The opcode at pc 1 must be the one reported, not the byte at 0.
  EXPECT_DEATH(kelvraClasses_instructionLength(v.ctx, m, 1), "INTERNAL ERROR: Unknown byte code: ff");
  ObjectRef n = classFileMethod({0xFF});
  EXPECT_DEATH(kelvraClasses_instructionLength(v.ctx, n, 0), "Unknown byte code: ff");
}

TEST_F(ClassRecordTest, BoundNativeEntryStillYieldsTheImageBytecode) {
  ImageClass plate = imageClass("cx/Plate");
  const int32_t i = memberNamed(v.ctx, plate.methods, "guarded");
  ObjectRef m = plate.methods[size_t(i)];
  // The bytes are taken before the pointer is replaced, because they are what the later reads have
  // to match.
  const std::vector<uint32_t> before = codeOf(m, plate.codeLengths[size_t(i)]);
  static int nativeEntry;
  // With this flag the pointer words hold a native entry, so the bytecode has to be found in the
  // image by another way than through them.
  setWord(m, METHOD_FLAGS, word(m, METHOD_FLAGS) | METHOD_REGISTER_ENTRY_BOUND);
  setPointer(m, METHOD_CODE_POINTER, &nativeEntry);
  EXPECT_EQ(codeOf(m, plate.codeLengths[size_t(i)]), before);
  EXPECT_EQ(kelvraClasses_instructionLength(v.ctx, m, 0), kelvraImage_fixedInstructionLength(uint8_t(before[0])));
}

TEST_F(ClassRecordTest, CodeCopiedToTheHeapWithItsExceptionTable) {
  ImageClass plate = imageClass("cx/Plate");
  const int32_t i = memberNamed(v.ctx, plate.methods, "guarded");
  ObjectRef m = plate.methods[size_t(i)];
  const int32_t length = plate.codeLengths[size_t(i)];
  const std::vector<uint32_t> before = codeOf(m, length);
  // The exception table as the image holds it after the code (decoded with the shared format).
  const uint8_t* p = reinterpret_cast<const uint8_t*>(uint64_t(word(m, METHOD_CODE_POINTER)) |
                                                      uint64_t(word(m, METHOD_CODE_POINTER + 1)) << 32);
  int32_t value;
  // The image holds a packed code length, the raw code bytes, a packed handler count and then four
  // packed numbers for each handler. unpackInt returns how many bytes it used, which moves p to
  // the next item.
  p += kelvraImage_unpackInt(p, nullptr, &value);
  ASSERT_EQ(value, length);
  p += length;
  p += kelvraImage_unpackInt(p, nullptr, &value);
  std::vector<int32_t> handlers;
  for (int32_t j = 0; j < 4 * value; j++) {
    int32_t x;
    p += kelvraImage_unpackInt(p, nullptr, &x);
    handlers.push_back(x);
  }
  // Twelve numbers are three handlers, so the order of entries in the copied table is tested too.
  ASSERT_GE(handlers.size(), 12u) << "guarded has several handlers";

  ASSERT_EQ(kelvraClassReader_copyMethodCodeFromROM2RAM(v.ctx, m, length), 0);
  // Both halves must be cleared, so that the record no longer refers to the image code.
  EXPECT_EQ(word(m, METHOD_CODE_POINTER), 0u);
  EXPECT_EQ(word(m, METHOD_CODE_POINTER + 1), 0u);
  // The array is read from the record only after the copy, which is what creates it.
  const ObjectRef code = word(m, METHOD_CODE_ARRAY);
  ASSERT_EQ(kelvraGC_arrayLength(code), length);
  EXPECT_EQ(codeOf(m, length), before);
  const ObjectRef table = word(m, METHOD_EXCEPTION_TABLE);
  ASSERT_EQ(kelvraGC_arrayLength(table), int32_t(handlers.size()));
  // The heap table is flat: handler n occupies elements 4n to 4n + 3, each a 16-bit value.
  for (size_t j = 0; j < handlers.size(); j++) EXPECT_EQ(kelvraGC_GetArray16(table, int32_t(j)), uint32_t(handlers[j]));
  // From now on the heap copy is the code.
  kelvraClasses_setCodeByte(v.ctx, m, 0, 0x00);
  EXPECT_EQ(kelvraClasses_codeByte(v.ctx, m, 0), 0u);
  // The write has to show up in the array held by the record, which proves there is a single copy.
  EXPECT_EQ(kelvraGC_GetArray8(code, 0), 0u);

  // A method without handlers keeps word 13 (the shared empty array the reader put there).
  ObjectRef sides = method(plate, "sides", "()I");
  ObjectRef empty = kelvraGC_allocArray8(v.ctx, 0);
  // A recognisable array is put in place first, so the check after the copy can tell "left alone"
  // from "replaced by another empty one".
  kelvraGC_setObjectRefWord(v.ctx, sides, METHOD_EXCEPTION_TABLE, empty);
  ASSERT_EQ(kelvraClassReader_copyMethodCodeFromROM2RAM(v.ctx, sides, 2), 0);
  EXPECT_EQ(word(sides, METHOD_EXCEPTION_TABLE), empty);
  EXPECT_EQ(kelvraGC_arrayLength(word(sides, METHOD_CODE_ARRAY)), 2);
}

TEST_F(ClassRecordTest, CodeCopyNeedsALongRecord) {
  ImageClass plate = imageClass("cx/Plate", METHOD_SHORT_WORDS);
  ObjectRef m = method(plate, "guarded");
  // Code and exception table go into words 12 and 13, which an 11-word record does not have, so
  // the VM stops before writing past its end.
  EXPECT_DEATH(kelvraClassReader_copyMethodCodeFromROM2RAM(v.ctx, m, 10),
               "INTERNAL ERROR: BUG IN kelvraClassReader_copyMethodCodeFromROM2RAM: Code only works for "
               "LONG METHOD");
}

TEST_F(ClassRecordTest, CodeCopyFailsCleanlyWithoutMemory) {
  ImageClass plate = imageClass("cx/Plate");
  const int32_t i = memberNamed(v.ctx, plate.methods, "guarded");
  ObjectRef m = plate.methods[size_t(i)];
  // The failing allocation may start a collection, and the class record is still needed
  // afterwards, so it is held as a local.
  kelvraGC_saveLocal(v.ctx, plate.cls);
  // Blocks are taken until none is left, so that the array for the copy cannot be allocated.
  while (kelvraGC_takeBlock(v.ctx->gcRecord, 0, 1) != 0) {}
  EXPECT_EQ(kelvraClassReader_copyMethodCodeFromROM2RAM(v.ctx, m, plate.codeLengths[size_t(i)]), 1);
  // A failed copy must leave the record as it was: clearing the image pointer before the
  // allocation succeeded would leave the method without any code.
  EXPECT_EQ(word(m, METHOD_CODE_ARRAY), 0u);
  EXPECT_NE(word(m, METHOD_CODE_POINTER), 0u) << "the image code stays in use";
  kelvraGC_releaseLocal(v.ctx);
}

TEST_F(ClassRecordTest, JsrEntriesByIndex) {
  ObjectRef m = classFileMethod({0xB1});
  EXPECT_EQ(kelvraClasses_jsrEntryCount(v.ctx, m), 0);
  // Without a slots array, index 0 is already out of range and must give 0.
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, m, 0), 0u);
  ObjectRef slots = kelvraGC_allocRefArray(v.ctx, 3);
  kelvraGC_setObjectRefWord(v.ctx, m, METHOD_SLOTS, slots);
  ObjectRef jsr = kelvraGC_allocObject(v.ctx, JSR_BITMAP, JSR_WORDS);
  // Only the middle one of three slots is filled, so the index has to pick the element, and an
  // unfilled slot reads as 0.
  kelvraGC_SetRefArray(v.ctx, slots, 1, jsr);
  EXPECT_EQ(kelvraClasses_jsrEntryCount(v.ctx, m), 3);
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, m, 1), jsr);
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, m, 0), 0u) << "an invokedynamic slot not linked yet";
  // Indexes just below and just above the valid range 0 to 2 give 0 instead of reaching outside
  // the array.
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, m, -1), 0u);
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, m, 3), 0u);
  // An 11-word record has no word 16.
  ImageClass plate = imageClass("cx/Plate", METHOD_SHORT_WORDS);
  // The size of the record has to be considered before the slots word is read, since that word
  // would lie past its end.
  EXPECT_EQ(kelvraClasses_jsrEntryCount(v.ctx, plate.methods[0]), 0);
  EXPECT_EQ(kelvraClasses_getJsrEntry(v.ctx, plate.methods[0], 0), 0u);
}

TEST_F(ClassRecordTest, SignatureCodes) {
  // The code is 8 times a parameter number plus a return code. The number starts at 1, so no
  // parameters and void give 8 * 1 + 1 = 9.
  EXPECT_EQ(code("()V", true), 9);
  // Each parameter multiplies the number by 5 and adds its digit, a receiver counting as a
  // reference with digit 0: 1, then 5, then 5 * 5 + 1 = 26, and 8 * 26 + 3 = 211.
  EXPECT_EQ(code("(I)I", false), 211);
  EXPECT_EQ(code("()Ljava/lang/Object;", true), 10);
  // The receiver gives 5, J gives 5 * 5 + 3 = 28, and the array and the String give 140 and 700.
  EXPECT_EQ(code("(J[ILjava/lang/String;)Z", false), 8 * 700 + 3);
  EXPECT_EQ(code("(IIIIIIIIIII)V", true), 8 * 61035156 + 1) << "eleven parameters";
  EXPECT_EQ(code("(DDDDDDDDDD)D", false), 8 * 58593749 + 6) << "receiver and ten parameters";
  // Twelve ints would need 8 * 305175781 + 1, which does not fit in 32 signed bits, so eleven
  // parameters with the receiver included are the limit.
  EXPECT_EQ(code("(IIIIIIIIIIII)V", true), -1) << "twelve parameters";
  EXPECT_EQ(code("(IIIIIIIIIII)V", false), -1) << "receiver and eleven parameters";
  // The length has to be checked as the number grows; a wrapped result could look like a valid
  // code.
  EXPECT_EQ(code("(DDDDDDDDDDDDDDDDDDDDDDDD)D", false), -1) << "no overflow on long lists";
}

TEST_F(ClassRecordTest, SignatureStubIndexFromTheConfiguredTable) {
  ImageClass plate = imageClass("cx/Plate");
  ObjectRef sides = method(plate, "sides", "()I");           // static ()I: 8 + 3
  ObjectRef size = method(plate, "size", "()I");             // instance ()I: 40 + 3
  ObjectRef later = method(plate, "later");                  // static (IJD)Ljava/lang/Runnable;
  EXPECT_EQ(kelvraClasses_signatureStubIndex(v.ctx, sides), -1) << "no stub table";
  // Codes and stubs are parallel arrays, and -1 closes the codes. The order is reversed against
  // the methods above, so the result must be a position: 11 is at index 1, 43 at index 0.
  const int32_t codes[] = {43, 11, -1};
  // Any addresses will do, since only the index is returned and no stub is called.
  const void* stubs[] = {&codes[0], &codes[1]};
  v.vm->config.signatureCodes = codes;
  v.vm->config.signatureStubs = stubs;
  EXPECT_EQ(kelvraClasses_signatureStubIndex(v.ctx, sides), 1);
  EXPECT_EQ(kelvraClasses_signatureStubIndex(v.ctx, size), 0);
  // Its code is 8 * 169 + 2 = 1354, from the parameter numbers 1, 6, 33 and 169, and the table has
  // no such entry.
  EXPECT_EQ(kelvraClasses_signatureStubIndex(v.ctx, later), -1);
  // A method without a code never matches the table's closing -1.
  ObjectRef m = classFileMethod({0xB1});
  ObjectRef pool = newPool(v, 4);
  ObjectRef cls = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_CPOOL_DATA, pool);
  kelvraGC_setArray32MixRef(v.ctx, pool, 1, v.byteArray("many"));
  kelvraGC_setArray32MixRef(v.ctx, pool, 2, v.byteArray("(IIIIIIIIIIIII)V"));
  kelvraGC_setObjectRefWord(v.ctx, m, METHOD_DECLARING_CLASS, cls);
  // Name index 1 in the upper half and descriptor index 2 in the lower half refer to the two pool
  // entries set above.
  setWord(m, METHOD_NAME_AND_TYPE, (1u << 16) | 2);
  setWord(m, METHOD_FLAGS, METHOD_ACC_STATIC);
  // The descriptor is too long for a code and yields -1 as well; comparing that with the closing
  // entry would wrongly give index 2.
  EXPECT_EQ(kelvraClasses_signatureStubIndex(v.ctx, m), -1);
}

TEST_F(ClassRecordTest, ArgumentWordsOfDescriptors) {
  // Long and double take two words, other types one, and an array of either is a single reference.
  // The ninefold case adds up as 1 + 2 + 2 + 1 + 1 + 1 + 1. The return type does not count.
  const std::pair<const char*, int32_t> cases[] = {
      {"()V", 0}, {"(I)V", 1}, {"(J)V", 2}, {"(D)D", 2}, {"([J[D)V", 2},
      {"(IJD[JLjava/lang/String;[[DZ)V", 9}, {"(Ljava/lang/Object;JLa/B;)J", 4}, {"(BCSFZ)V", 5}};
  for (const auto& [descriptor, words] : cases)
    EXPECT_EQ(kelvraClasses_argumentWords(v.ctx, v.byteArray(descriptor), -1), words) << descriptor;
  // A descriptor held in an image class's constant pool.
  ImageClass plate = imageClass("cx/Plate");
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(v.ctx, method(plate, "later"), &nh, &ni, &dh, &di);
  // An int, a long and a double: 1 + 2 + 2. The holder is now a constant pool, with an index
  // instead of -1.
  EXPECT_EQ(kelvraClasses_argumentWords(v.ctx, dh, di), 5);
  EXPECT_DEATH(kelvraClasses_argumentWords(v.ctx, v.byteArray("(IX)V"), -1), "INTERNAL CASE ERROR: ");
  // V is a known letter but valid only as a return type, so among the parameters it must stop the
  // VM like an unknown one.
  EXPECT_DEATH(kelvraClasses_argumentWords(v.ctx, v.byteArray("(V)V"), -1), "INTERNAL CASE ERROR: ");
}

TEST_F(ClassRecordTest, DigitsAndTypeCodesOfDescriptorCharacters) {
  const struct {
    char c;
    int32_t digit, type;
  } cases[] = {{'B', 1, TYPE_ID_BYTE},  {'C', 1, TYPE_ID_CHAR},     {'I', 1, TYPE_ID_INT},
               {'S', 1, TYPE_ID_SHORT}, {'Z', 1, TYPE_ID_BOOLEAN},  {'F', 2, TYPE_ID_FLOAT},
               {'J', 3, TYPE_ID_LONG},  {'D', 4, TYPE_ID_DOUBLE},   {'L', 0, TYPE_ID_REFERENCE},
               {'[', 0, TYPE_ID_REFERENCE}, {'V', -1, TYPE_ID_VOID}};
  for (const auto& c : cases) {
    EXPECT_EQ(kelvraClasses_signatureDigit(c.c), c.digit) << c.c;
    EXPECT_EQ(kelvraClasses_typeCode(c.c), c.type) << c.c;
  }
  EXPECT_DEATH(kelvraClasses_signatureDigit('Q'), "INTERNAL CASE ERROR: ");
  EXPECT_DEATH(kelvraClasses_typeCode('('), "INTERNAL CASE ERROR: ");
}

TEST_F(ClassRecordTest, VirtualAndDefaultMethods) {
  ImageClass figure = imageClass("cx/Figure");
  ImageClass plate = imageClass("cx/Plate");
  ImageClass tile = imageClass("cx/Tile");
  // The expected values are int32_t because the predicates return 0 or 1, and they are compared
  // exactly.
  struct Case {
    ObjectRef m;
    int32_t isVirtual, isPublicVirtual, isDefault;
  };
  // The three columns differ on purpose: a default method needs code in an interface, so the
  // abstract area() is public virtual but not default, and plate's size() has code but belongs to
  // a class.
  const Case cases[] = {
      {method(figure, "compareTo", "(Lcx/Figure;)I"), 1, 1, 1},
      {method(figure, "area"), 1, 1, 0},                       // abstract
      {method(figure, "sides"), 0, 0, 0},                      // static
      {method(plate, "<init>"), 0, 0, 0},
      {method(plate, "size"), 1, 1, 0},                        // not an interface's
      {method(plate, "locked"), 1, 0, 0},                      // package-private
      {method(tile, "clone"), 1, 0, 0},                        // protected
      {method(plate, "lambda$later$0"), 0, 0, 0},              // private static
  };
  for (const Case& c : cases) {
    ObjectRef nh, dh;
    int32_t ni, di;
    kelvraClasses_getMemberNameAndType(v.ctx, c.m, &nh, &ni, &dh, &di);
    char name[64];
    kelvraUTF8_toCString(v.ctx, nh, ni, 0, -1, name, sizeof name);
    EXPECT_EQ(kelvraClasses_isVirtualMethod(v.ctx, c.m), c.isVirtual) << name;
    EXPECT_EQ(kelvraClasses_isPublicVirtualMethod(v.ctx, c.m), c.isPublicVirtual) << name;
    EXPECT_EQ(kelvraClasses_isDefaultMethod(v.ctx, c.m), c.isDefault) << name;
  }
  // A zero reference is accepted and answers 0, so callers may pass the result of a failed lookup.
  EXPECT_EQ(kelvraClasses_isPublicVirtualMethod(v.ctx, 0), 0);
  // A default method stays one when its code moved to the heap.
  ObjectRef compareTo = method(figure, "compareTo", "(Lcx/Figure;)I");
  const int32_t i = memberNamed(v.ctx, figure.methods, "compareTo", "(Lcx/Figure;)I");
  // The copy clears the image pointer, so a test for code that looked only at that pointer would
  // now take this method for an abstract one.
  ASSERT_EQ(kelvraClassReader_copyMethodCodeFromROM2RAM(v.ctx, compareTo, figure.codeLengths[size_t(i)]), 0);
  EXPECT_EQ(kelvraClasses_isDefaultMethod(v.ctx, compareTo), 1);
}

TEST_F(ClassRecordTest, ClassFileVersionFromTheLayoutWord) {
  ImageClass plate = imageClass("cx/Plate");
  EXPECT_EQ(kelvraClasses_classFileVersion(plate.cls), 52);
  // With the version bits at zero the result is the base 45, and the lower bits of the word do not
  // disturb it.
  setWord(plate.cls, CLASS_LAYOUT, 0x1234u);
  EXPECT_EQ(kelvraClasses_classFileVersion(plate.cls), 45);
  // 45 + 3 = 48 even with the low 16 bits all set, so the version field has to be masked off from
  // the rest of the layout word.
  setWord(plate.cls, CLASS_LAYOUT, (3u << CLASS_LAYOUT_VERSION_SHIFT) | 0xFFFFu);
  EXPECT_EQ(kelvraClasses_classFileVersion(plate.cls), 48);
}

TEST_F(ClassRecordTest, MemberNamesFromTheImageAndFromClassFileRecords) {
  ImageClass plate = imageClass("cx/Plate");
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(v.ctx, plate.fields[size_t(memberNamed(v.ctx, plate.fields, "width"))], &nh,
                                     &ni, &dh, &di);
  // For an image member the holder is the constant pool of its class, so name and descriptor are
  // identified by pool and index together.
  EXPECT_EQ(nh, word(plate.cls, CLASS_CPOOL_DATA));
  EXPECT_EQ(kelvraUTF8_compareCString(v.ctx, nh, ni, "width"), 0);
  EXPECT_EQ(kelvraUTF8_compareCString(v.ctx, dh, di, "I"), 0);
  // A class-file member: name << 16 | descriptor in word 2, names in its class's pool.
  ObjectRef pool = newPool(v, 8);
  ObjectRef cls = kelvraGC_allocObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  kelvraGC_setObjectRefWord(v.ctx, cls, CLASS_CPOOL_DATA, pool);
  kelvraGC_setArray32MixRef(v.ctx, pool, 5, v.byteArray("run"));
  kelvraGC_setArray32MixRef(v.ctx, pool, 6, v.byteArray("()V"));
  ObjectRef m = classFileMethod({0xB1});
  kelvraGC_setObjectRefWord(v.ctx, m, METHOD_DECLARING_CLASS, cls);
  // Indexes 5 and 6 differ from each other and from 0, so swapped halves or a missing shift would
  // show in the checks below.
  setWord(m, METHOD_NAME_AND_TYPE, (5u << 16) | 6);
  kelvraClasses_getMemberNameAndType(v.ctx, m, &nh, &ni, &dh, &di);
  EXPECT_EQ(nh, pool);
  EXPECT_EQ(ni, 5);
  EXPECT_EQ(dh, pool);
  EXPECT_EQ(di, 6);
  // No flags were set on this record, so it is neither static nor private, and its name is not
  // that of a constructor.
  EXPECT_EQ(kelvraClasses_isVirtualMethod(v.ctx, m), 1);
}

}  // namespace
