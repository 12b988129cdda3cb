// The round trip of a class image: every class found by name in the ClassNameTable and read back
// through a ClassDataReader over its image data must give what its class file says, read through a
// ClassDataReader over a byte[] holding the class file. Shared by the tests of the fixture image and
// of the class library's image.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "kelvra_fusion.h"
#include "test_classes_image_fixture.h"

namespace classestest {

// Turns the two encodings of a class into the same ClassModel, so that a plain comparison shows
// whether the image lost or changed anything. readClassFileModel and readImage each walk one
// reader from front to back, sharing readPool and the small helpers, and the order of their reads
// is the format itself. checkRoundTrip fills a RoundTrip with both models of every class, compares
// them, and then expands the method tables from the image models, which needs the superclasses to
// be read already. checkImageLayout and checkNameLookup look only at the configuration's tables
// and can run on their own.
struct Constant {
  // Stays 0 for an index that holds no entry: index 0 and the second index of a long or double.
  uint32_t tag = 0;
  Bytes utf8;
  // The operands in the order they are read, with 0 for those a tag does not have. For a long or
  // double, a is the high word and b the low one, so the long 1 is a = 0, b = 1.
  uint32_t a = 0, b = 0;
  bool operator==(const Constant&) const = default;
};

struct CodeModel {
  int32_t maxLocals = 0;
  Bytes code;
  // Start, end and handler pc, then the catch type, in class-file order. The order of the handlers
  // counts too, since the first match wins when an exception is thrown.
  std::vector<std::array<int32_t, 4>> handlers;
  std::vector<std::pair<int32_t, int32_t>> lines;   // image: without the closing pair
  // Without a value the table is absent, which differs from a table that is present but empty.
  std::optional<std::vector<std::array<int32_t, 5>>> localVariables, localVariableTypes;
  bool callSites = false;   // class file: a jsr, jsr_w or invokedynamic found in the code; image: its mark
  bool operator==(const CodeModel&) const = default;
};

// Fields and methods share this model, and parts that do not apply stay unset. Names and
// descriptors are kept as text because the image reaches them through a NameAndType entry and the
// class file through two Utf8 indexes. The other pool references stay plain indexes, which works
// because the image keeps the class file's entries under their old numbers.
struct MemberModel {
  uint32_t access = 0;
  std::string name, descriptor;
  std::optional<int32_t> constantValue, signature;
  std::optional<Bytes> annotations, parameterAnnotations, typeAnnotations, annotationDefault;
  std::optional<CodeModel> code;
  std::optional<std::vector<int32_t>> exceptions;
  std::optional<std::vector<std::pair<int32_t, int32_t>>> parameters;
  bool operator==(const MemberModel&) const = default;
};

// The superclass and the interfaces are kept as names, since the image refers to them by class
// number and the class file by Class entries, so their indexes differ.
struct ClassModel {
  std::vector<Constant> pool;
  uint32_t access = 0;
  int32_t thisClass = 0;
  std::string superName;              // "" for none
  std::vector<std::string> interfaces;
  std::vector<MemberModel> fields, methods;
  std::optional<int32_t> sourceFile, signature;
  std::optional<Bytes> annotations, typeAnnotations;
  std::optional<std::vector<std::array<int32_t, 4>>> innerClasses;
  std::optional<std::pair<int32_t, int32_t>> enclosingMethod;
  std::optional<std::vector<std::vector<int32_t>>> bootstrapMethods;
  // image only
  std::vector<int32_t> argumentWords, stubIndexes;
  // Either the number of slots or a marker such as IMAGE_MT_NONE or IMAGE_MT_SHARE_SUPER. No runs
  // are read after a negative value.
  int32_t tableLength = 0;
  // The runs as read, in one flat list. A value a <= -2 stands alone and means -a - 1 inherited
  // slots; other values are a class number, or -1 for this class, followed by a method index. So
  // -4, -1, 2 is three inherited slots, then method 2 of this class.
  std::vector<int32_t> tableRuns;
};

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Stops at the first failed read, so a length that is too large gives a short result and a set
// error flag, not a huge buffer. A negative n gives no bytes.
Bytes readBytes(ObjectRef r, int32_t n) {
  Bytes b;
  for (int32_t i = 0; i < n && !kelvraRider_hasError(r); i++) b.push_back(uint8_t(kelvraRider_readU1(r)));
  return b;
}

// The constant pool: one walker for both readers (the index and count reads adapt to the format).
std::vector<Constant> readPool(VmRecord* vm, ObjectRef r) {
  const int32_t count = kelvraRider_readIndex(r);
  // The count is one more than the highest index, and entry 0 is a placeholder. There is at least
  // one element even when the count reads as 0.
  std::vector<Constant> pool(size_t(count > 0 ? count : 1));
  for (int32_t i = 1; i < count && !kelvraRider_hasError(r); i++) {
    Constant& c = pool[size_t(i)];
    if (kelvraRider_isRomReader(r)) {
      // The Utf8 offset convention: the position is the offset from the class's first byte.
      EXPECT_EQ(kelvraRider_currentPointer(r),
                kelvraClasses_romClassData(vm, kelvraRider_classNumber(r)) + kelvraRider_position(r));
    }
    c.tag = kelvraRider_readU1(r);
    switch (c.tag) {
      case 1: c.utf8 = readBytes(r, int32_t(kelvraRider_readU2(r))); break;
      case 3: case 4: c.a = kelvraRider_readU4(r); break;
      // These constants take two indexes, so the extra step leaves an empty entry behind: a long
      // at 4 is followed by the constant at 6. Without it, later indexes would be off by one.
      case 5: case 6: c.a = kelvraRider_readU4(r); c.b = kelvraRider_readU4(r); i++; break;
      // Class-like entries go through readIndex because the image packs their operand, while the
      // string and member references below keep two fixed bytes in both formats. Swapping the two
      // kinds of read would still work for a class file but not for an image.
      case 7: case 16: c.a = uint32_t(kelvraRider_readIndex(r)); break;
      case 8: case 13: c.a = kelvraRider_readU2(r); break;
      case 9: case 10: case 11: c.a = kelvraRider_readU2(r); c.b = kelvraRider_readU2(r); break;
      case 12: case 18: c.a = uint32_t(kelvraRider_readIndex(r)); c.b = uint32_t(kelvraRider_readIndex(r)); break;
      case 15: c.a = kelvraRider_readU1(r); c.b = uint32_t(kelvraRider_readIndex(r)); break;
      // The size of an unknown entry is not known, so the walk cannot go on. The entries after it
      // keep tag 0.
      default: ADD_FAILURE() << "tag " << c.tag << " at " << i; return pool;
    }
  }
  return pool;
}

std::string utf8(const std::vector<Constant>& pool, uint32_t i) {
  // A bad index becomes a test failure and an empty name, so the walk can continue without reading
  // outside the pool.
  if (i == 0 || i >= pool.size() || pool[i].tag != 1) {
    ADD_FAILURE() << "no Utf8 at " << i;
    return "";
  }
  return text(pool[i].utf8);
}

std::vector<int32_t> indexes(ObjectRef r, int32_t n) {
  std::vector<int32_t> v;
  for (int32_t i = 0; i < n; i++) v.push_back(kelvraRider_readIndex(r));
  return v;
}

// ---- the class file ---------------------------------------------------------------------------

ClassModel readClassFileModel(ThreadContext* ctx, ObjectRef r) {
  ClassModel m;
  EXPECT_EQ(kelvraRider_readU4(r), 0xCAFEBABEu);
  kelvraRider_readU2(r);
  // Major version 52 is the Java 8 class file; the minor version before it is read only to move
  // past it.
  EXPECT_EQ(kelvraRider_readU2(r), 52u);
  m.pool = readPool(ctx->vm, r);
  m.access = kelvraRider_readU2(r);
  m.thisClass = kelvraRider_readIndex(r);
  const int32_t super = kelvraRider_readIndex(r);
  // Index 0 means no superclass. Otherwise the Class entry's a is the index of the Utf8 with the
  // name.
  if (super != 0) m.superName = utf8(m.pool, m.pool[size_t(super)].a);
  const int32_t interfaces = kelvraRider_readIndex(r);
  for (int32_t i = 0; i < interfaces; i++)
    m.interfaces.push_back(utf8(m.pool, m.pool[size_t(kelvraRider_readIndex(r))].a));
  auto attributeName = [&] { return utf8(m.pool, uint32_t(kelvraRider_readIndex(r))); };
  // Fields and methods have the same layout in a class file, fields first, so one loop body serves
  // both.
  for (int pass = 0; pass < 2; pass++) {
    std::vector<MemberModel>& members = pass == 0 ? m.fields : m.methods;
    const int32_t count = kelvraRider_readIndex(r);
    for (int32_t i = 0; i < count && !kelvraRider_hasError(r); i++) {
      MemberModel member;
      member.access = kelvraRider_readU2(r);
      member.name = utf8(m.pool, uint32_t(kelvraRider_readIndex(r)));
      member.descriptor = utf8(m.pool, uint32_t(kelvraRider_readIndex(r)));
      const int32_t attributes = kelvraRider_readIndex(r);
      for (int32_t a = 0; a < attributes; a++) {
        const std::string name = attributeName();
        // The length has to be read for every attribute, even one whose content is walked by its
        // own counts, because it lies between the name and the content.
        const int32_t length = kelvraRider_readCount(r);
        if (name == "ConstantValue") member.constantValue = kelvraRider_readIndex(r);
        else if (name == "Signature") member.signature = kelvraRider_readIndex(r);
        else if (name == "RuntimeVisibleAnnotations") member.annotations = readBytes(r, length);
        else if (name == "RuntimeVisibleParameterAnnotations") member.parameterAnnotations = readBytes(r, length);
        else if (name == "RuntimeVisibleTypeAnnotations") member.typeAnnotations = readBytes(r, length);
        else if (name == "AnnotationDefault") member.annotationDefault = readBytes(r, length);
        else if (name == "Exceptions") member.exceptions = indexes(r, kelvraRider_readIndex(r));
        else if (name == "MethodParameters") {
          std::vector<std::pair<int32_t, int32_t>> list;
          const uint32_t n = kelvraRider_readU1(r);
          for (uint32_t j = 0; j < n; j++) {
            // Read into a variable first: the order in which arguments are evaluated is
            // unspecified, so two reads in one call could swap the index and the flags. The line
            // numbers and the enclosing method are read the same way.
            const int32_t p = kelvraRider_readIndex(r);
            list.emplace_back(p, int32_t(kelvraRider_readU2(r)));
          }
          member.parameters = list;
        } else if (name == "Code") {
          CodeModel c;
          kelvraRider_readU2(r);   // max_stack is not in the image
          c.maxLocals = int32_t(kelvraRider_readU2(r));
          c.code = readBytes(r, kelvraRider_readCount(r));
          // Looks for jsr (0xa8), jsr_w (0xc9) and invokedynamic (0xba), one instruction at a
          // time, because an operand may hold the same byte. In bipush with operand 0xa8 the step
          // of 2 passes over the operand, and no call site is counted.
          for (int32_t pc = 0; pc < int32_t(c.code.size());) {
            const uint8_t op = c.code[size_t(pc)];
            c.callSites |= op == 0xa8 || op == 0xc9 || op == 0xba;
            const int32_t n = kelvraClasses_codeInstructionLength(c.code.data(), pc);
            // A length of 0 or less would keep pc in place or move it back, so the scan ends
            // there.
            if (n <= 0) break;
            pc += n;
          }
          const int32_t handlers = kelvraRider_readIndex(r);
          for (int32_t h = 0; h < handlers; h++) {
            std::array<int32_t, 4> e{};
            for (int32_t& x : e) x = kelvraRider_readIndex(r);
            c.handlers.push_back(e);
          }
          const int32_t codeAttributes = kelvraRider_readIndex(r);
          for (int32_t ca = 0; ca < codeAttributes; ca++) {
            const std::string codeName = attributeName();
            const int32_t codeLength = kelvraRider_readCount(r);
            if (codeName == "LineNumberTable") {
              const int32_t n = kelvraRider_readIndex(r);
              for (int32_t j = 0; j < n; j++) {
                const int32_t pc = kelvraRider_readIndex(r);
                c.lines.emplace_back(pc, kelvraRider_readIndex(r));
              }
            } else if (codeName == "LocalVariableTable" || codeName == "LocalVariableTypeTable") {
              auto& table = codeName == "LocalVariableTable" ? c.localVariables : c.localVariableTypes;
              // A method may have several tables of one kind. Creating the list only once lets
              // their entries add up in the order met, to match the single table of the image.
              if (!table) table.emplace();
              const int32_t n = kelvraRider_readIndex(r);
              for (int32_t j = 0; j < n; j++) {
                std::array<int32_t, 5> e{};
                for (int32_t& x : e) x = kelvraRider_readIndex(r);
                table->push_back(e);
              }
            } else {
              // Code attributes outside the model, such as StackMapTable, are passed over by their
              // length, so the round trip does not compare them.
              kelvraRider_skip(r, codeLength);
            }
          }
          member.code = c;
        } else {
          // Attributes that are not modelled still have to be stepped over, or the next name index
          // would be read from their content.
          kelvraRider_skip(r, length);
        }
      }
      members.push_back(member);
    }
  }
  const int32_t attributes = kelvraRider_readIndex(r);
  for (int32_t a = 0; a < attributes; a++) {
    const std::string name = attributeName();
    const int32_t length = kelvraRider_readCount(r);
    if (name == "SourceFile") m.sourceFile = kelvraRider_readIndex(r);
    else if (name == "Signature") m.signature = kelvraRider_readIndex(r);
    else if (name == "RuntimeVisibleAnnotations") m.annotations = readBytes(r, length);
    else if (name == "RuntimeVisibleTypeAnnotations") m.typeAnnotations = readBytes(r, length);
    else if (name == "InnerClasses") {
      std::vector<std::array<int32_t, 4>> list;
      const int32_t n = kelvraRider_readIndex(r);
      for (int32_t j = 0; j < n; j++) {
        std::array<int32_t, 4> e{};
        for (int32_t& x : e) x = kelvraRider_readIndex(r);
        list.push_back(e);
      }
      m.innerClasses = list;
    } else if (name == "EnclosingMethod") {
      const int32_t c = kelvraRider_readIndex(r);
      m.enclosingMethod = std::make_pair(c, kelvraRider_readIndex(r));
    } else if (name == "BootstrapMethods") {
      std::vector<std::vector<int32_t>> list;
      const int32_t n = kelvraRider_readIndex(r);
      for (int32_t j = 0; j < n; j++) {
        // The method reference comes first, followed by its arguments, so an entry with no
        // arguments is a list of one.
        std::vector<int32_t> e{kelvraRider_readIndex(r)};
        for (int32_t x : indexes(r, kelvraRider_readIndex(r))) e.push_back(x);
        list.push_back(e);
      }
      m.bootstrapMethods = list;
    } else {
      kelvraRider_skip(r, length);
    }
  }
  // The flag stays set once a read has failed, so this one check covers all reads of the class.
  EXPECT_EQ(kelvraRider_hasError(r), 0);
  return m;
}

// ---- the image ----------------------------------------------------------------------------------

Bytes lengthAndBytes(ObjectRef r) { return readBytes(r, int32_t(kelvraRider_readU4(r))); }

// The image has no attribute names or lengths: a word of bits says which optional parts follow,
// and they come in a fixed order. The tests of the bits must therefore stay in the order the parts
// are written, and each set bit must consume exactly its part.
ClassModel readImage(VmRecord* vm, ObjectRef r) {
  ClassModel m;
  m.pool = readPool(vm, r);
  auto imageClassName = [&](int32_t i) -> std::string {
    if (i <= 0 || size_t(i) >= m.pool.size() || m.pool[size_t(i)].tag != IMAGE_CP_IMAGE_CLASS) {
      ADD_FAILURE() << "no image class reference at " << i;
      return "";
    }
    // An image class reference holds a class number, which is also the place of its name in the
    // configuration's table.
    return vm->config.classNames[m.pool[size_t(i)].a];
  };
  auto nameAndType = [&](MemberModel& member) {
    // A fixed u2 even in the image, where most other pool indexes are packed. It leads to an entry
    // whose a and b are the Utf8 indexes of the name and the descriptor.
    const uint32_t nat = kelvraRider_readU2(r);
    EXPECT_EQ(m.pool.at(nat).tag, uint32_t(IMAGE_CP_NAME_AND_TYPE));
    member.name = utf8(m.pool, m.pool.at(nat).a);
    member.descriptor = utf8(m.pool, m.pool.at(nat).b);
  };
  m.access = kelvraRider_readU2(r);
  m.thisClass = kelvraRider_readIndex(r);
  const int32_t super = kelvraRider_readIndex(r);
  if (super != 0) m.superName = imageClassName(super);
  const int32_t interfaces = kelvraRider_readIndex(r);
  for (int32_t i = 0; i < interfaces; i++) m.interfaces.push_back(imageClassName(kelvraRider_readIndex(r)));
  const int32_t fields = kelvraRider_readCount(r);
  for (int32_t i = 0; i < fields; i++) {
    MemberModel f;
    f.access = uint32_t(kelvraRider_readIndex(r));
    nameAndType(f);
    const int32_t bits = kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_CONSTANT_VALUE) f.constantValue = kelvraRider_readIndex(r);
    if (bits & IMAGE_FIELD_SIGNATURE) f.signature = kelvraRider_readIndex(r);
    // Annotations keep a fixed u4 length in front of their bytes, and the bytes alone must equal
    // the content of the class file's attribute.
    if (bits & IMAGE_FIELD_RV_ANNOTATIONS) f.annotations = lengthAndBytes(r);
    if (bits & IMAGE_FIELD_RV_TYPE_ANNOTATIONS) f.typeAnnotations = lengthAndBytes(r);
    // An unknown bit could announce data that is not read here, and everything after it would be
    // out of step.
    EXPECT_EQ(bits & ~0xF, 0);
    m.fields.push_back(f);
  }
  const int32_t methods = kelvraRider_readCount(r);
  for (int32_t i = 0; i < methods; i++) {
    MemberModel mm;
    mm.access = uint32_t(kelvraRider_readIndex(r));
    nameAndType(mm);
    m.argumentWords.push_back(kelvraRider_readCount(r));
    m.stubIndexes.push_back(kelvraRider_readCount(r));
    const int32_t bits = kelvraRider_readIndex(r);
    if (bits & IMAGE_METHOD_CODE) {
      CodeModel c;
      c.maxLocals = kelvraRider_readIndex(r);
      // The image holds the code fused: each instruction's first byte turned back is the code as read.
      c.code = readBytes(r, kelvraRider_readCount(r));
      // Works in place on the copy that readBytes made, so the image itself stays fused. The
      // length does not change, which lets the handler and line pcs be compared as they are.
      kelvraFusion_unfuseCode(c.code.data(), intptr_t(c.code.size()));
      const int32_t handlers = kelvraRider_readCount(r);
      for (int32_t h = 0; h < handlers; h++) {
        std::array<int32_t, 4> e{};
        for (int32_t& x : e) x = kelvraRider_readIndex(r);
        c.handlers.push_back(e);
      }
      const int32_t codeBits = kelvraRider_readIndex(r);
      c.callSites = (codeBits & IMAGE_CODE_CALL_SITES) != 0;
      if (codeBits & IMAGE_CODE_LINE_NUMBERS) {
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < n; j++) {
          const int32_t pc = kelvraRider_readCount(r);
          const int32_t line = kelvraRider_readCount(r);
          // The count includes the closing pair, so a table of three lines has n = 4. The pair is
          // checked but not stored, since the class file has no counterpart for it.
          if (j == n - 1) {
            EXPECT_EQ(pc, IMAGE_LINE_END_PC);
            EXPECT_EQ(line, IMAGE_LINE_END_LINE);
          } else {
            c.lines.emplace_back(pc, line);
          }
        }
      }
      // The order of the two bits is the order of the tables in the data, so local variables must
      // come before their types.
      for (uint32_t bit : {IMAGE_CODE_LOCAL_VARIABLES, IMAGE_CODE_LOCAL_VARIABLE_TYPES}) {
        if ((codeBits & int32_t(bit)) == 0) continue;
        auto& table = bit == IMAGE_CODE_LOCAL_VARIABLES ? c.localVariables : c.localVariableTypes;
        table.emplace();
        const int32_t n = kelvraRider_readCount(r);
        for (int32_t j = 0; j < n; j++) {
          std::array<int32_t, 5> e{};
          for (int32_t& x : e) x = kelvraRider_readIndex(r);
          table->push_back(e);
        }
      }
      mm.code = c;
    }
    if (bits & IMAGE_METHOD_EXCEPTIONS) mm.exceptions = indexes(r, kelvraRider_readCount(r));
    if (bits & IMAGE_METHOD_SIGNATURE) mm.signature = kelvraRider_readIndex(r);
    if (bits & IMAGE_METHOD_RV_ANNOTATIONS) mm.annotations = lengthAndBytes(r);
    if (bits & IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS) mm.parameterAnnotations = lengthAndBytes(r);
    if (bits & IMAGE_METHOD_RV_TYPE_ANNOTATIONS) mm.typeAnnotations = lengthAndBytes(r);
    if (bits & IMAGE_METHOD_ANNOTATION_DEFAULT) mm.annotationDefault = lengthAndBytes(r);
    // No data is read for this bit here, so it has to be clear for the parts after it to be found.
    EXPECT_EQ(bits & IMAGE_METHOD_CALL_SITE_COUNT, 0);
    if (bits & IMAGE_METHOD_PARAMETERS) {
      std::vector<std::pair<int32_t, int32_t>> list;
      const uint32_t n = kelvraRider_readU1(r);
      for (uint32_t j = 0; j < n; j++) {
        const int32_t p = kelvraRider_readIndex(r);
        list.emplace_back(p, kelvraRider_readIndex(r));
      }
      mm.parameters = list;
    }
    m.methods.push_back(mm);
  }
  const int32_t bits = kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_SOURCE_FILE) m.sourceFile = kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_SIGNATURE) m.signature = kelvraRider_readIndex(r);
  if (bits & IMAGE_CLASS_RV_ANNOTATIONS) m.annotations = lengthAndBytes(r);
  if (bits & IMAGE_CLASS_RV_TYPE_ANNOTATIONS) m.typeAnnotations = lengthAndBytes(r);
  if (bits & IMAGE_CLASS_INNER_CLASSES) {
    std::vector<std::array<int32_t, 4>> list;
    const uint32_t n = kelvraRider_readU2(r);
    for (uint32_t j = 0; j < n; j++) {
      std::array<int32_t, 4> e{};
      // Inner class, outer class and name are packed, but the flags are a fixed u2. Reading all
      // four in one loop, as for a class file, would decode the flags wrongly.
      for (int x = 0; x < 3; x++) e[size_t(x)] = kelvraRider_readIndex(r);
      e[3] = int32_t(kelvraRider_readU2(r));
      list.push_back(e);
    }
    m.innerClasses = list;
  }
  if (bits & IMAGE_CLASS_ENCLOSING_METHOD) {
    const int32_t c = kelvraRider_readIndex(r);
    m.enclosingMethod = std::make_pair(c, kelvraRider_readIndex(r));
  }
  if (bits & IMAGE_CLASS_BOOTSTRAP_METHODS) {
    std::vector<std::vector<int32_t>> list;
    const int32_t n = kelvraRider_readCount(r);
    for (int32_t j = 0; j < n; j++) {
      std::vector<int32_t> e{kelvraRider_readIndex(r)};
      for (int32_t x : indexes(r, kelvraRider_readCount(r))) e.push_back(x);
      list.push_back(e);
    }
    m.bootstrapMethods = list;
  }
  EXPECT_EQ(bits & ~0x7F, 0);
  m.tableLength = kelvraRider_readCount(r);
  int32_t covered = 0;
  // Reads until the runs add up to the table length, because no count of runs is stored. With
  // length 5, the runs -4, then -1 and 2, then 7 and 0 cover 3 + 1 + 1 slots. A last run that is
  // too long shows up in the check below.
  while (covered < m.tableLength && !kelvraRider_hasError(r)) {
    const int32_t a = kelvraRider_readCount(r);
    m.tableRuns.push_back(a);
    if (a <= -2) {
      covered += -a - 1;
    } else {
      m.tableRuns.push_back(kelvraRider_readIndex(r));
      covered++;
    }
  }
  EXPECT_EQ(covered, m.tableLength < 0 ? 0 : m.tableLength) << "runs cover exactly the table";
  EXPECT_EQ(kelvraRider_hasError(r), 0);
  return m;
}

// Parameter words of a method descriptor, counted here independently of the runtime.
int32_t parameterWords(const std::string& d) {
  int32_t words = 0;
  for (size_t i = 1; i < d.size() && d[i] != ')'; i++) {
    // Noted before the brackets are skipped, since an array of long or double is one reference and
    // takes one word. The descriptor (I[JLjava/lang/String;D)V gives 1 + 1 + 1 + 2 = 5.
    const bool array = d[i] == '[';
    while (d[i] == '[') i++;
    // Moves to the closing semicolon, so the letters of a class name are not counted as types. The
    // semicolon then counts as the one word of the reference.
    if (d[i] == 'L') i = d.find(';', i);
    words += (!array && (d[i] == 'J' || d[i] == 'D')) ? 2 : 1;
  }
  return words;
}

// 0x000A is private (0x2) or static (0x8), and a leading '<' rules out constructors and class
// initializers.
bool isVirtual(const MemberModel& m) { return (m.access & 0x000A) == 0 && m.name[0] != '<'; }
// The part before the last slash, so java/lang/Object gives java/lang, and a name without a slash
// gives the empty string.
std::string packageOf(const std::string& n) { return n.substr(0, n.rfind('/') == std::string::npos ? 0 : n.rfind('/')); }


using Slot = std::pair<int32_t, int32_t>;

// A slot is a pair of class number and method index. The image and class-file models are indexed
// by class number, and everything stays here for the caller after checkRoundTrip.
struct RoundTrip {
  std::vector<ClassModel> images, files;
  std::set<std::string> seen;                  // class attributes met
  std::map<int32_t, std::vector<Slot>> tables; // expanded method tables of the classes
};

// The class image lies in class order on 8-byte boundaries, its names sorted by unsigned bytes.
inline void checkImageLayout(ClassesVm& v) {
  const ApplicationConfig& c = v.config();
  for (int32_t k = 0; k < c.classCount; k++) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c.classImages[k]) % IMAGE_CLASS_ALIGNMENT, 0u) << c.classNames[k];
    // Strict comparisons, so they also rule out two classes with the same data or the same name.
    // std::string compares char values as unsigned bytes.
    if (k > 0) {
      EXPECT_LT(c.classImages[k - 1], c.classImages[k]);
      EXPECT_LT(std::string(c.classNames[k - 1]), std::string(c.classNames[k]));
    }
  }
}

// Finding every name under its own number covers the first and last entries of the table as well
// as those between. The caller chooses the absent names.
inline void checkNameLookup(ClassesVm& v, const std::vector<std::string>& absent) {
  const ApplicationConfig& c = v.config();
  for (int32_t k = 0; k < c.classCount; k++) {
    EXPECT_EQ(v.classNumber(c.classNames[k]), k) << c.classNames[k];
  }
  for (const std::string& name : absent) EXPECT_EQ(v.classNumber(name), -1) << name;
  // An empty table finds nothing.
  EXPECT_EQ(kelvraVM_findRomClassName(v.ctx, v.byteArray(c.classNames[0]), -1, nullptr, c.classNames, 0), -1);
}

inline void checkRoundTrip(ClassesVm& v, RoundTrip& out) {
  std::vector<ClassModel>& images = out.images;
  std::vector<ClassModel>& files = out.files;
  std::set<std::string>& seen = out.seen;
  const ApplicationConfig& c = v.config();
  ThreadContext* ctx = v.ctx;
  // Both model lists start afresh, but seen and tables are not cleared, and a table already
  // present would be used as it is. Pass a RoundTrip that has not been filled before.
  images.assign(size_t(c.classCount), ClassModel());
  files.assign(size_t(c.classCount), ClassModel());
  for (int32_t k = 0; k < c.classCount; k++) {
    const std::string name = c.classNames[k];
    SCOPED_TRACE(name);
    int32_t entry = -1;
    const Bytes bytes = readClassFile(name, &entry);
    ASSERT_FALSE(bytes.empty());
    // The class file, surrounded by bytes that are not part of it.
    Bytes padded(3, 0xEE);
    padded.insert(padded.end(), bytes.begin(), bytes.end());
    padded.push_back(0xEE);
    ObjectRef array = v.byteArray(padded);
    kelvraGC_saveLocal(ctx, array);
    ObjectRef fileReader = kelvraRider_createForByteArray(ctx, array, 3, int32_t(bytes.size()));
    ASSERT_NE(fileReader, 0u);
    // The array and the two readers are saved as locals one after another, and the three releases
    // further down are their counterparts. Another save in between needs another release.
    kelvraGC_saveLocal(ctx, fileReader);
    EXPECT_EQ(kelvraRider_isRomReader(fileReader), 0);
    files[size_t(k)] = readClassFileModel(ctx, fileReader);
    EXPECT_EQ(kelvraRider_checkEnd(ctx, fileReader, 0), 0) << "the class file is read to its last byte";
    ObjectRef imageReader = kelvraRider_createForRomClass(ctx, k);
    ASSERT_NE(imageReader, 0u);
    kelvraGC_saveLocal(ctx, imageReader);
    EXPECT_EQ(kelvraRider_isRomReader(imageReader), 1);
    images[size_t(k)] = readImage(v.vm, imageReader);
    EXPECT_EQ(kelvraRider_checkEnd(ctx, imageReader, 0), 0);
    // Up to the next class only zero bytes follow.
    const uint8_t* end = kelvraRider_currentPointer(imageReader);
    if (k + 1 < c.classCount) {
      ASSERT_LE(end, c.classImages[k + 1]);
      // The gap is only what alignment needs: with 8-byte alignment, data ending at offset 13 is
      // followed by 3 zero bytes and the next class at 16.
      EXPECT_LT(c.classImages[k + 1] - end, int64_t(IMAGE_CLASS_ALIGNMENT));
      for (const uint8_t* p = end; p < c.classImages[k + 1]; p++) { EXPECT_EQ(*p, 0); }
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);

    const ClassModel& f = files[size_t(k)];
    const ClassModel& m = images[size_t(k)];
    // Constant pool: the class file's entries unchanged, then image class references and
    // NameAndType entries.
    ASSERT_GE(m.pool.size(), f.pool.size());
    // Unchanged entries under unchanged numbers are what allows the pool indexes in both models to
    // be compared directly further down.
    for (size_t i = 1; i < f.pool.size(); i++) { EXPECT_EQ(m.pool[i], f.pool[i]) << "entry " << i; }
    for (size_t i = f.pool.size(); i < m.pool.size(); i++) {
      EXPECT_TRUE(m.pool[i].tag == IMAGE_CP_IMAGE_CLASS || m.pool[i].tag == IMAGE_CP_NAME_AND_TYPE) << i;
      if (m.pool[i].tag == IMAGE_CP_IMAGE_CLASS) { EXPECT_LT(m.pool[i].a, uint32_t(c.classCount)); }
    }
    // Flags: the class-file bits plus the builder's.
    EXPECT_EQ(m.access & ~(ACC_CLASS_NO_NEED_TO_INIT | ACC_CLASS_OF_BOOTLOADER | ACC_CLASS_IN_ROM |
                           ACC_INTERFACE_HAS_DEFAULTS | ACC_CLASS_TABLE_COMPLETE),
              f.access);
    bool declaresDefaults = false;
    for (const MemberModel& method : f.methods) {
      // Only an interface counts, and only for a method that is neither private nor static and has
      // code. A static interface method has code too but does not set the flag.
      declaresDefaults |= (f.access & ACC_CLASS_INTERFACE) != 0 && isVirtual(method) && method.code.has_value();
    }
    EXPECT_EQ((m.access & ACC_INTERFACE_HAS_DEFAULTS) != 0, declaresDefaults);
    EXPECT_EQ((m.access & ACC_CLASS_OF_BOOTLOADER) != 0, isBootClassPathDir(size_t(entry)));
    EXPECT_EQ(m.access & ACC_CLASS_IN_ROM, 0u);
    // Holds in one direction only: the flag rules out a class initializer, but a class without one
    // may still have the flag clear.
    if (m.access & ACC_CLASS_NO_NEED_TO_INIT) {
      for (const MemberModel& method : f.methods) { EXPECT_NE(method.name, "<clinit>"); }
    }
    EXPECT_EQ(m.thisClass, f.thisClass);
    EXPECT_EQ(utf8(m.pool, m.pool.at(size_t(m.thisClass)).a), name);
    EXPECT_EQ(m.superName, f.superName);
    EXPECT_EQ(m.superName.empty(), name == "java/lang/Object");
    EXPECT_EQ(m.interfaces, f.interfaces);
    // Members and attributes.
    ASSERT_EQ(m.fields.size(), f.fields.size());
    for (size_t i = 0; i < f.fields.size(); i++) { EXPECT_EQ(m.fields[i], f.fields[i]) << f.fields[i].name; }
    ASSERT_EQ(m.methods.size(), f.methods.size());
    for (size_t i = 0; i < f.methods.size(); i++) {
      const MemberModel& method = f.methods[i];
      EXPECT_EQ(m.methods[i], method) << method.name << method.descriptor;
      // For these native methods of MethodHandle the descriptor at the call site decides the
      // arguments, so the image holds -1 in place of a fixed number of words.
      const bool polymorphic = name == "java/lang/invoke/MethodHandle" && (method.access & 0x100) != 0 &&
                               std::set<std::string>{"invoke", "invokeExact", "invokeBasic", "linkToVirtual", "linkToStatic",
                                                     "linkToSpecial", "linkToInterface"}
                                   .count(method.name) != 0;
      EXPECT_EQ(m.argumentWords[i], polymorphic ? -1 : parameterWords(method.descriptor)) << method.name;
      EXPECT_EQ(m.stubIndexes[i], -1);
    }
    EXPECT_EQ(m.sourceFile, f.sourceFile);
    EXPECT_EQ(m.signature, f.signature);
    EXPECT_EQ(m.annotations, f.annotations);
    EXPECT_EQ(m.typeAnnotations, f.typeAnnotations);
    EXPECT_EQ(m.innerClasses, f.innerClasses);
    EXPECT_EQ(m.enclosingMethod, f.enclosingMethod);
    EXPECT_EQ(m.bootstrapMethods, f.bootstrapMethods);
    if (f.access & ACC_CLASS_INTERFACE) { EXPECT_EQ(m.tableLength, IMAGE_MT_NONE); }
    // Collects which attributes occurred in at least one class, so the caller can tell whether the
    // round trip really met them.
    for (const auto& [attribute, present] :
         std::map<std::string, bool>{{"bootstrap", f.bootstrapMethods.has_value()},
                                     {"inner", f.innerClasses.has_value()},
                                     {"enclosing", f.enclosingMethod.has_value()},
                                     {"annotations", f.annotations.has_value()},
                                     {"signature", f.signature.has_value()}}) {
      if (present) seen.insert(attribute);
    }
  }
  // Method tables: expanded from their runs against the superclass's table, they keep every
  // inherited slot in place (or an accessible override of it), then the class's new methods.
  std::map<int32_t, std::vector<Slot>>& tables = out.tables;
  std::function<const std::vector<Slot>&(int32_t)> table = [&](int32_t k) -> const std::vector<Slot>& {
    auto it = tables.find(k);
    // Each table is expanded once and kept, as many classes share their superclasses. The
    // recursion ends at the class without a superclass.
    if (it != tables.end()) return it->second;
    const ClassModel& m = images[size_t(k)];
    std::vector<Slot> super;
    if (!m.superName.empty()) super = table(v.classNumber(m.superName));
    std::vector<Slot> slots;
    if (m.tableLength == IMAGE_MT_SHARE_SUPER) slots = super;
    for (size_t r = 0; r < m.tableRuns.size(); r++) {
      const int32_t a = m.tableRuns[r];
      // Inherited slots are copied from the same position of the superclass's table. With five
      // slots above and the runs -4, then -1 and 2, then -2, slots 0 to 2 are inherited, slot 3 is
      // method 2 of this class and slot 4 is inherited again.
      if (a <= -2) {
        for (int32_t j = 0; j < -a - 1; j++) {
          EXPECT_LT(slots.size(), super.size()) << c.classNames[k];
          if (slots.size() < super.size()) slots.push_back(super[slots.size()]);
        }
      } else {
        // Takes two values of the list, so r moves on once more here. Without that the method
        // index would be read as the next run.
        slots.emplace_back(a == -1 ? k : a, m.tableRuns[++r]);
      }
    }
    return tables[k] = slots;
  };
  auto methodOf = [&](const Slot& s) -> const MemberModel& { return images[size_t(s.first)].methods.at(size_t(s.second)); };
  // The interfaces of a class and its superclasses, with their superinterfaces.
  std::function<void(int32_t, std::set<int32_t>&)> interfacesAbove = [&](int32_t k, std::set<int32_t>& found) {
    for (int32_t cls = k; cls >= 0;) {
      const ClassModel& m = images[size_t(cls)];
      for (const std::string& name : m.interfaces) {
        const int32_t i = v.classNumber(name);
        // Only an interface found for the first time is followed, so one reached by several paths
        // is walked once.
        if (found.insert(i).second) interfacesAbove(i, found);
      }
      cls = m.superName.empty() ? -1 : v.classNumber(m.superName);
    }
  };
  for (int32_t k = 0; k < c.classCount; k++) {
    const ClassModel& m = images[size_t(k)];
    if (m.access & ACC_CLASS_INTERFACE) continue;
    SCOPED_TRACE(c.classNames[k]);
    const std::vector<Slot>& slots = table(k);
    const std::vector<Slot> super = m.superName.empty() ? std::vector<Slot>() : table(v.classNumber(m.superName));
    ASSERT_GE(slots.size(), super.size());
    std::set<int32_t> ifaces;
    interfacesAbove(k, ifaces);
    std::set<std::string> interfaceMethods;   // name + descriptor of every virtual interface method above
    for (int32_t i : ifaces)
      for (const MemberModel& method : images[size_t(i)].methods)
        if (isVirtual(method)) interfaceMethods.insert(method.name + method.descriptor);
    // The methods of this class that have a slot, by index; the last loop compares them with the
    // methods that need one.
    std::set<int32_t> placed;
    std::set<std::string> slotNames;
    for (size_t i = 0; i < slots.size(); i++) {
      const MemberModel& method = methodOf(slots[i]);
      EXPECT_TRUE(isVirtual(method)) << method.name;
      if (slots[i].first == k) { EXPECT_TRUE(placed.insert(slots[i].second).second) << "one slot per method"; }
      if (i < super.size() && slots[i] != super[i]) {
        // An inherited slot changes only to an override of this class or a default method of a
        // more specific interface, with the same name and descriptor.
        const MemberModel& inherited = methodOf(super[i]);
        EXPECT_TRUE(slots[i].first == k || ifaces.count(slots[i].first) != 0) << "slot " << i;
        EXPECT_EQ(method.name + method.descriptor, inherited.name + inherited.descriptor);
      }
      // A slot filled from an interface is one of the interfaces above the class.
      if (images[size_t(slots[i].first)].access & ACC_CLASS_INTERFACE) {
        EXPECT_EQ(ifaces.count(slots[i].first), 1u) << "slot " << i;
      }
      // Only new slots must have distinct names. An inherited slot may share its name and
      // descriptor with a new one, when the class could not override a package-private method of
      // another package.
      if (i >= super.size()) {
        EXPECT_TRUE(slotNames.insert(method.name + method.descriptor).second) << "one new slot per name: " << method.name;
      }
    }
    // Every virtual method of the interfaces above has a slot.
    std::set<std::string> all;
    for (const Slot& s : slots) all.insert(methodOf(s).name + methodOf(s).descriptor);
    for (const std::string& needed : interfaceMethods) EXPECT_EQ(all.count(needed), 1u) << needed;
    for (size_t i = 0; i < m.methods.size(); i++) {
      const MemberModel& method = m.methods[i];
      if (!isVirtual(method)) continue;
      bool overrides = false;
      for (const Slot& s : super) {
        const MemberModel& other = methodOf(s);
        // 0x5 is public (0x1) or protected (0x4). What is left is package-private, which can be
        // overridden only from the same package, since private methods have no slot.
        const bool accessible = (other.access & 0x5) != 0 ||
                                packageOf(c.classNames[s.first]) == packageOf(c.classNames[k]);
        overrides |= accessible && other.name == method.name && other.descriptor == method.descriptor;
      }
      // A public final method still fills the slot of an interface method it implements.
      const bool implements = (method.access & 0x1) != 0 && interfaceMethods.count(method.name + method.descriptor) != 0;
      // A final method, or any method of a final class, can never be overridden, so it needs a
      // slot only when it takes over an existing one or implements an interface method. The
      // comparison goes both ways, so a slot without need fails as well as a missing one.
      const bool needsSlot = overrides || implements || ((method.access & 0x10) == 0 && (m.access & 0x10) == 0);
      EXPECT_EQ(placed.count(int32_t(i)) != 0, needsSlot) << method.name << method.descriptor;
    }
  }
}

}  // namespace classestest
