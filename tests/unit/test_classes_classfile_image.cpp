// The class reader on class image data: every class of the class tests' image read from the image
// and from the class file it was built from gives the same records (access, layout, reference map,
// fields, methods, method table, ancestors, source file); image-only rules (the boot loader's mark,
// shared tables, code copied to the heap for call-site slots).
#include "test_classes_classfile_fixture.h"

using namespace readertest;
using kelvraReading::getWord;

namespace {

// Each image class is defined twice: by number through world.loadNumber, from the image, and by
// name through world.load, from its class file. When the VM has a class image, load uses the file
// loader, so the two definitions of one name belong to different loaders and can exist side by
// side. The tests then compare the two records word by word, or look at one image class alone.
// Every test runs in a VM of its own, and destroy fails a test that leaves a local root registered
// or the class-definition lock held, so each saveLocal needs its releaseLocal.
class ImageReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { v.create(); }
  void TearDown() override { v.destroy(); }

  // A linear search over the image's names; the position found is the class number that
  // kelvraRider_createForRomClass and loadNumber take. An unknown name fails the test and gives
  // -1, which is no class number.
  int32_t number(const std::string& name) {
    for (int32_t k = 0; k < v.vm->config.classCount; k++) {
      if (name == v.vm->config.classNames[k]) return k;
    }
    ADD_FAILURE() << "no image class " << name;
    return -1;
  }
  // Follows the chain from the head in the given word of the class until a link is 0. The order of
  // the chain is kept, so that index i in two such lists pairs the same declaration.
  std::vector<ObjectRef> members(ObjectRef cls, int32_t word, int32_t next) {
    std::vector<ObjectRef> list;
    for (ObjectRef m = getWord(cls, word); m != 0; m = getWord(m, next)) list.push_back(m);
    return list;
  }
  // Looks at the class and then at each superclass, since interfaces of an ancestor also affect
  // the method table. s starts at 0 for each step, and a class without a superclass ends the walk.
  bool implementsInterfaces(ObjectRef cls) {
    for (ObjectRef c = cls; c != 0;) {
      if (kelvraReading::u16ListLength(v.ctx, c, CLASS_INTERFACES) > 0) return true;
      ObjectRef s = 0;
      EXPECT_EQ(kelvraClasses_getSuperclass(v.ctx, c, &s), VM_OK);
      c = s;
    }
    return false;
  }
  // The declaring class is part of the text, so an overriding method and the one it overrides,
  // equal in name and descriptor, still count as different slots.
  std::string slotText(ObjectRef m) {
    return classNameText(v.ctx, getWord(m, METHOD_DECLARING_CLASS)) + "." + memberText(v.ctx, m);
  }

  ReaderVm v;
};

TEST_F(ImageReaderTest, EveryImageClassReadsAsItsClassFile) {
  const int32_t count = v.vm->config.classCount;
  // Without an image the loop would compare nothing and the test would pass.
  ASSERT_GT(count, 20);
  int32_t tables = 0, sharedTables = 0, callSites = 0, annotated = 0;
  for (int32_t k = 0; k < count; k++) {
    const std::string name = v.vm->config.classNames[k];
    SCOPED_TRACE(name);
    ObjectRef image = 0, file = 0;
    ASSERT_EQ(world.loadNumber(k, &image), VM_OK) << errorText();
    ASSERT_EQ(world.load(name, &file), VM_OK) << errorText();
    const uint32_t ia = getWord(image, CLASS_STATE_AND_ACCESS), fa = getWord(file, CLASS_STATE_AND_ACCESS);
    EXPECT_EQ((ia & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT, uint32_t(KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED));
    EXPECT_NE(ia & ACC_CLASS_IN_ROM, 0u);
    // The full words may differ, for instance in the boot loader's mark, because the two copies
    // have different loaders. Only the masked bits have to agree.
    EXPECT_EQ(ia & 0x7631, fa & 0x7631);
    EXPECT_EQ(ia & (ACC_HAS_FINALIZER | ACC_CLASS_ALL_STRICT), fa & (ACC_HAS_FINALIZER | ACC_CLASS_ALL_STRICT));
    EXPECT_EQ(classNameText(v.ctx, image), name);
    // Entry 0 of an image class's constant pool data holds the class number, which ties the record
    // to its image data.
    EXPECT_EQ(kelvraGC_GetArray32Mix(getWord(image, CLASS_CPOOL_DATA), 0), k);
    EXPECT_EQ(getWord(image, CLASS_LAYOUT), getWord(file, CLASS_LAYOUT)) << "instance words, free slots, version";
    // The reference map is either plain bits in the word or a reference to an object. Two
    // references would be compared by address and differ for equal maps, so in that case only the
    // kind is checked.
    const bool bitSet = kelvraReading::isReferenceWord(v.ctx, image, CLASS_REFS);
    ASSERT_EQ(bitSet, kelvraReading::isReferenceWord(v.ctx, file, CLASS_REFS));
    if (!bitSet) {
      EXPECT_EQ(getWord(image, CLASS_REFS), getWord(file, CLASS_REFS));
    }
    // Fields in declaration order with their offsets and flags.
    std::vector<ObjectRef> fi = members(image, CLASS_FIELDS, FIELD_NEXT), ff = members(file, CLASS_FIELDS, FIELD_NEXT);
    // This has to stop the test, as the loop below indexes both lists with the same i.
    ASSERT_EQ(fi.size(), ff.size());
    for (size_t i = 0; i < fi.size(); i++) {
      EXPECT_EQ(memberText(v.ctx, fi[i]), memberText(v.ctx, ff[i]));
      // Adding the image bit on the file side makes this an exact comparison: the image record
      // must have that one extra bit and no other difference.
      EXPECT_EQ(getWord(fi[i], FIELD_FLAGS), getWord(ff[i], FIELD_FLAGS) | MEMBER_IN_IMAGE);
      // Bit 0x8 is the class-file flag for static. A static field has no offset within an
      // instance, so the word is compared for instance fields only.
      if ((getWord(ff[i], FIELD_FLAGS) & 0x8) == 0) {
        EXPECT_EQ(getWord(fi[i], FIELD_OFFSET_OR_VALUE), getWord(ff[i], FIELD_OFFSET_OR_VALUE)) << memberText(v.ctx, ff[i]);
      }
    }
    // Methods with their flags, argument words and call-site slots.
    std::vector<ObjectRef> mi = members(image, CLASS_METHODS, METHOD_NEXT), mf = members(file, CLASS_METHODS, METHOD_NEXT);
    ASSERT_EQ(mi.size(), mf.size());
    for (size_t i = 0; i < mi.size(); i++) {
      SCOPED_TRACE(memberText(v.ctx, mf[i]));
      EXPECT_EQ(memberText(v.ctx, mi[i]), memberText(v.ctx, mf[i]));
      // The flags word also carries the method table index, which can differ where default methods
      // add slots. Hence only the low half is compared here and the index is checked separately
      // below.
      EXPECT_EQ(getWord(mi[i], METHOD_FLAGS) & 0xFFFF, (getWord(mf[i], METHOD_FLAGS) & 0xFFFF));
      EXPECT_NE(getWord(mi[i], METHOD_FLAGS) & MEMBER_IN_IMAGE, 0u);
      EXPECT_EQ(kelvraClasses_jsrEntryCount(v.ctx, mi[i]), kelvraClasses_jsrEntryCount(v.ctx, mf[i]));
      callSites += kelvraClasses_jsrEntryCount(v.ctx, mi[i]);
      if (kelvraGC_hasFieldAt(mi[i], METHOD_STACK_AND_SIGNATURE)) {
        // The image marks the signature-polymorphic methods of MethodHandle with -1.
        const uint32_t imageWords = getWord(mi[i], METHOD_ARGS_AND_LOCALS) >> 16;
        if (name == "java/lang/invoke/MethodHandle" && (getWord(mi[i], METHOD_FLAGS) & METHOD_ACC_NATIVE) != 0) {
          // The argument count is the upper 16 bits of the word, so a stored -1 comes out of the
          // unsigned shift as 0xFFFF.
          EXPECT_EQ(imageWords, 0xFFFFu);
        } else {
          EXPECT_EQ(imageWords, getWord(mf[i], METHOD_ARGS_AND_LOCALS) >> 16);
        }
      }
      if ((ia & ACC_CLASS_INTERFACE) != 0) {
        EXPECT_EQ(kelvraClasses_methodTableIndex(getWord(mi[i], METHOD_FLAGS)),
                  kelvraClasses_methodTableIndex(getWord(mf[i], METHOD_FLAGS)));
      }
    }
    // The method table: the same methods in the same slots. The builder lays out tables from the
    // classes' own methods only, so the comparison covers the classes without interfaces above
    // them, where the default-method completion adds nothing.
    ObjectRef ti = getWord(image, CLASS_MT), tf = getWord(file, CLASS_MT);
    ASSERT_EQ(ti == 0, tf == 0);
    if (ti != 0 && !implementsInterfaces(image)) {
      tables++;
      ASSERT_EQ(kelvraGC_arrayLength(ti), kelvraGC_arrayLength(tf));
      for (int32_t s = 0; s < kelvraGC_arrayLength(ti); s++) {
        EXPECT_EQ(slotText(kelvraGC_GetRefArray(ti, s)), slotText(kelvraGC_GetRefArray(tf, s))) << "slot " << s;
        EXPECT_EQ(kelvraClasses_methodTableIndex(getWord(kelvraGC_GetRefArray(ti, s), METHOD_FLAGS)),
                  kelvraClasses_methodTableIndex(getWord(kelvraGC_GetRefArray(tf, s), METHOD_FLAGS)));
      }
      ObjectRef superclass = 0;
      ASSERT_EQ(kelvraClasses_getSuperclass(v.ctx, image, &superclass), VM_OK);
      // This compares references, not contents: it counts a table only if class and superclass
      // hold the very same array.
      if (superclass != 0 && ti == getWord(superclass, CLASS_MT)) sharedTables++;
    }
    // Annotation bytes: the class's, and the tables of its fields and methods.
    ObjectRef xi = getWord(image, CLASS_EXTRA), xf = getWord(file, CLASS_EXTRA);
    ASSERT_EQ(xi == 0, xf == 0);
    if (xi != 0) {
      annotated++;
      // The loop depends on the order of the EXTRA_ constants: up to EXTRA_CLASS_TYPE_ANNOTATIONS
      // a word holds a byte array, after that an array of byte arrays whose entries may be 0.
      for (int32_t w = EXTRA_CLASS_ANNOTATIONS; w <= EXTRA_METHOD_TABLE; w++) {
        ObjectRef ei = getWord(xi, w), ef = getWord(xf, w);
        ASSERT_EQ(ei == 0, ef == 0) << "extra word " << w;
        if (ei == 0) continue;
        if (w <= EXTRA_CLASS_TYPE_ANNOTATIONS) {
          EXPECT_EQ(bytesText(ei), bytesText(ef));
          continue;
        }
        ASSERT_EQ(kelvraGC_arrayLength(ei), kelvraGC_arrayLength(ef));
        for (int32_t e = 0; e < kelvraGC_arrayLength(ei); e++) {
          ObjectRef bi = kelvraGC_GetRefArray(ei, e), bf = kelvraGC_GetRefArray(ef, e);
          ASSERT_EQ(bi == 0, bf == 0) << "extra word " << w << " entry " << e;
          if (bi != 0) {
            EXPECT_EQ(bytesText(bi), bytesText(bf));
          }
        }
      }
    }
    ObjectRef ai = getWord(image, CLASS_ANCESTORS), af = getWord(file, CLASS_ANCESTORS);
    ASSERT_EQ(ai == 0, af == 0);
    if (ai != 0) {
      EXPECT_EQ(getWord(ai, ANCESTORS_DEPTH), getWord(af, ANCESTORS_DEPTH));
    }
    const int32_t si = int32_t(getWord(image, CLASS_SOURCE_FILE_INDEX)), sf = int32_t(getWord(file, CLASS_SOURCE_FILE_INDEX));
    ASSERT_EQ(si == -1, sf == -1);
    // The index counts within each class's own constant pool and may differ between the two, so
    // the names behind it are compared. -1 stands for no source file.
    if (si != -1) {
      EXPECT_EQ(nameText(v.ctx, NameRef{getWord(image, CLASS_CPOOL_DATA), si}),
                nameText(v.ctx, NameRef{getWord(file, CLASS_CPOOL_DATA), sf}));
    }
  }
  // The totals show that the conditional checks above really ran; with a poorer set of fixture
  // classes they could all have been skipped.
  EXPECT_GT(tables, 10);
  EXPECT_GT(sharedTables, 0) << "classes that add nothing share their superclass's table";
  EXPECT_GT(callSites, 0) << "the fixtures have invokedynamic call sites";
  EXPECT_GT(annotated, 0) << "the fixtures have annotations";
}

TEST_F(ImageReaderTest, TheBootLoaderTakesOnlyClassesMarkedForIt) {
  const int32_t k = number("cx/Tile");
  ObjectRef reader = kelvraRider_createForRomClass(v.ctx, k);
  kelvraGC_saveLocal(v.ctx, reader);
  // Starting from a nonzero value lets the test see that the failed call itself stores 0.
  ObjectRef cls = 1;
  EXPECT_EQ(kelvraClasses_createClass(v.ctx, reader, 0, &cls), kelvraReading::ERR_CLASS_NOT_FOUND);
  kelvraGC_releaseLocal(v.ctx);
  EXPECT_EQ(errorText(), "bootclassloader must not load application classes from ROM");
  EXPECT_EQ(cls, 0u);
  // loadNumber tries the boot loader first, gets the same refusal as above and then goes on to the
  // application loader. The error text is therefore read before this call.
  ASSERT_EQ(world.loadNumber(k, &cls), VM_OK);
  EXPECT_EQ(getWord(cls, CLASS_LOADER), world.appLoader);
  EXPECT_EQ(getWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER, 0u);
  ObjectRef object = 0;
  ASSERT_EQ(world.loadNumber(number("java/lang/Object"), &object), VM_OK);
  EXPECT_EQ(getWord(object, CLASS_LOADER), 0u);
  EXPECT_NE(getWord(object, CLASS_STATE_AND_ACCESS) & ACC_CLASS_OF_BOOTLOADER, 0u);
}

TEST_F(ImageReaderTest, CallSitesGetSlotsAndHeapCode) {
  ObjectRef plate = 0;
  ASSERT_EQ(world.loadNumber(number("cx/Plate"), &plate), VM_OK) << errorText();
  ObjectRef later = 0;
  for (ObjectRef m = getWord(plate, CLASS_METHODS); m != 0; m = getWord(m, METHOD_NEXT)) {
    // The text is name plus descriptor, so a match at position 0 that includes the parenthesis
    // accepts the exact name later and no longer name.
    if (memberText(v.ctx, m).rfind("later(", 0) == 0) later = m;
  }
  ASSERT_NE(later, 0u);
  const int32_t slots = kelvraClasses_jsrEntryCount(v.ctx, later);
  ASSERT_GE(slots, 3);
  ObjectRef code = getWord(later, METHOD_CODE_ARRAY);
  ASSERT_NE(code, 0u) << "code with call sites is copied to the heap";
  // Both pointer words must be 0, so that the heap array is the only place the code is taken from;
  // the OR tests the two at once.
  EXPECT_EQ(getWord(later, METHOD_CODE_POINTER) | getWord(later, METHOD_CODE_POINTER + 1), 0u);
  // Each invokedynamic names its slot in its last two operand bytes, in code order.
  int32_t next = 0;
  // Moving by whole instructions keeps an operand byte that happens to be 0xba from being taken
  // for an invokedynamic.
  for (int32_t pc = 0; pc < kelvraGC_arrayLength(code); pc += kelvraClasses_instructionLength(v.ctx, later, pc)) {
    if (kelvraClasses_codeByte(v.ctx, later, pc) == 0xba) {
      EXPECT_EQ(kelvraClasses_codeU2(v.ctx, later, pc + 3), uint32_t(next)) << "pc " << pc;
      next++;
    }
  }
  // One slot per call site: with three sites the operands read 0, 1 and 2, and next ends at 3.
  EXPECT_EQ(next, slots);
}

}  // namespace
