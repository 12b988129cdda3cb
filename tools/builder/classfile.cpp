/*
 * Turns the bytes of a Java class file into a ClassFile and rejects malformed input by throwing a
 * BuildError that starts with the origin. A bounds-checked cursor feeds a parser that reads
 * strictly in file order: version, constant pool, class header, fields, methods, class attributes.
 * The pool has to be complete first, because later parts refer to it by index and those indexes
 * are checked as they are read. Bootstrap methods arrive last, so the links between them and the
 * pool are checked at the end. The descriptor helpers at the bottom work on plain strings and also
 * serve the parser.
 */
#include "classfile.h"

#include <cstdio>

#include "kelvra_image.h"

namespace builder {
namespace {

// A forward cursor over the caller's buffer. It copies neither the buffer nor the origin string,
// so both must outlive it. Each read names what it was reading, for the truncation message.
class Input {
 public:
  Input(const uint8_t* data, size_t size, const std::string& origin)
      : p_(data), end_(data + size), origin_(origin) {}
  [[noreturn]] void fail(const std::string& what) const {
    throw BuildError(origin_ + ": " + what);
  }
  void need(size_t n, const char* what) const {
    // Compares n with the bytes left instead of computing p_ + n, which could point past the
    // buffer for a large n.
    if (static_cast<size_t>(end_ - p_) < n) fail(std::string("truncated class file (") + what + ")");
  }
  uint8_t u1(const char* what) {
    need(1, what);
    return *p_++;
  }
  uint16_t u2(const char* what) {
    need(2, what);
    // Class files are big-endian, so the bytes 00 34 give 52.
    uint16_t v = static_cast<uint16_t>((p_[0] << 8) | p_[1]);
    p_ += 2;
    return v;
  }
  uint32_t u4(const char* what) {
    need(4, what);
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit
    // a signed int.
    uint32_t v = (static_cast<uint32_t>(p_[0]) << 24) | (static_cast<uint32_t>(p_[1]) << 16) |
                 (static_cast<uint32_t>(p_[2]) << 8) | p_[3];
    p_ += 4;
    return v;
  }
  Bytes bytes(size_t n, const char* what) {
    need(n, what);
    Bytes b(p_, p_ + n);
    p_ += n;
    return b;
  }
  size_t remaining() const { return static_cast<size_t>(end_ - p_); }
  const uint8_t* position() const { return p_; }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  const std::string& origin_;
};

// The mask keeps the low four bits, so hex2 can pass a whole byte for its second digit.
char hexDigit(int v) { return "0123456789abcdef"[v & 15]; }

std::string hex2(uint8_t v) { return std::string("0x") + hexDigit(v >> 4) + hexDigit(v); }

// Parses one field type at s[i], advancing i; false when malformed.
bool parseFieldType(const std::string& s, size_t& i) {
  size_t dims = 0;
  while (i < s.size() && s[i] == '[') {
    i++;
    // The class file format allows at most 255 array dimensions; the 256th bracket fails here.
    if (++dims > 255) return false;
  }
  // Brackets with no element type after them, such as "[[", end here.
  if (i >= s.size()) return false;
  switch (s[i]) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      i++;
      return true;
    case 'L': {
      // The name runs up to the next semicolon and must not be empty, so "L;" fails. For
      // "Ljava/lang/String;" at i = 0 the semicolon is at 17 and i becomes 18.
      size_t semi = s.find(';', i);
      if (semi == std::string::npos || semi == i + 1) return false;
      i = semi + 1;
      return true;
    }
    // V lands here too: void is not a field type, and argumentWords handles it separately as a
    // return type.
    default:
      return false;
  }
}

// Holds the cursor shared by all the read methods, so their call order must match the layout of
// the file. The methods take the ClassFile being filled because its pool is needed to check
// indexes.
class Parser {
 public:
  Parser(const uint8_t* data, size_t size, const std::string& origin)
      : in_(data, size, origin), origin_(origin) {}

  ClassFile parse() {
    ClassFile cf;
    cf.origin = origin_;
    if (in_.u4("magic") != 0xCAFEBABE) in_.fail("not a class file (bad magic number)");
    cf.minor = in_.u2("version");
    cf.major = in_.u2("version");
    // Versions 45 to 51 pass with any minor number, 52 just with minor 0: 50.3 is accepted, 52.1
    // is not.
    bool supported = (cf.major >= 45 && cf.major <= 51) || (cf.major == 52 && cf.minor == 0);
    if (!supported)
      in_.fail("unsupported class file version " + std::to_string(cf.major) + "." +
               std::to_string(cf.minor) + " (supported: 45.0 to 52.0)");
    // Must follow the version, which decides the tags allowed, and precede everything that checks
    // a pool index.
    readPool(cf);
    cf.access = in_.u2("access flags");
    cf.thisClass = in_.u2("this_class");
    checkIndex(cf, cf.thisClass, IMAGE_CP_CLASS, "this_class");
    cf.superClass = in_.u2("super_class");
    // Zero means no superclass, as in java/lang/Object, so it is not looked up.
    if (cf.superClass != 0) checkIndex(cf, cf.superClass, IMAGE_CP_CLASS, "super_class");
    uint16_t n = in_.u2("interfaces");
    for (uint16_t i = 0; i < n; i++) {
      uint16_t index = in_.u2("interfaces");
      checkIndex(cf, index, IMAGE_CP_CLASS, "interface");
      cf.interfaces.push_back(index);
    }
    n = in_.u2("fields");
    for (uint16_t i = 0; i < n; i++) cf.fields.push_back(readField(cf));
    n = in_.u2("methods");
    for (uint16_t i = 0; i < n; i++) cf.methods.push_back(readMethod(cf));
    readClassAttributes(cf);
    // The class attributes end the file, so leftover bytes mean that the file and its counts
    // disagree.
    if (in_.remaining() != 0)
      in_.fail(std::to_string(in_.remaining()) + " trailing bytes after the last attribute");
    if (cf.bootstrapMethods) {
      for (const auto& bm : *cf.bootstrapMethods) {
        checkIndex(cf, bm.handle, IMAGE_CP_METHOD_HANDLE, "bootstrap method handle");
        for (uint16_t arg : bm.arguments) checkAny(cf, arg, "bootstrap argument");
      }
    }
    // For InvokeDynamic, a is a zero-based index into the bootstrap method table, not into the
    // pool. With two bootstrap methods, 0 and 1 pass and 2 fails; without the attribute every such
    // constant fails.
    for (size_t i = 1; i < cf.pool.size(); i++) {
      if (cf.pool[i].tag == IMAGE_CP_INVOKE_DYNAMIC &&
          (!cf.bootstrapMethods || cf.pool[i].a >= cf.bootstrapMethods->size()))
        in_.fail("constant " + std::to_string(i) + ": InvokeDynamic names a missing bootstrap method");
    }
    return cf;
  }

 private:
  // Works in two passes: the first reads every constant, the second checks the references between
  // them. A constant may refer to a later one, so a single pass could not check its target.
  void readPool(ClassFile& cf) {
    uint16_t count = in_.u2("constant pool count");
    // The count is one more than the highest index, since slot 0 is never used. A count of 1 is
    // therefore an empty pool, while 0 is invalid.
    if (count == 0) in_.fail("constant pool count 0");
    cf.pool.assign(count, Constant{});
    for (uint32_t i = 1; i < count; i++) {
      Constant& c = cf.pool[i];
      c.tag = in_.u1("constant pool");
      switch (c.tag) {
        case IMAGE_CP_UTF8: {
          uint16_t len = in_.u2("constant pool");
          Bytes b = in_.bytes(len, "constant pool");
          c.utf8.assign(b.begin(), b.end());
          break;
        }
        case IMAGE_CP_INTEGER:
        case IMAGE_CP_FLOAT:
          c.value = in_.u4("constant pool");
          break;
        case IMAGE_CP_LONG:
        case IMAGE_CP_DOUBLE:
          c.value = in_.u4("constant pool");
          c.low = in_.u4("constant pool");
          // An 8-byte constant occupies two indexes. With count 10, one at index 8 also takes 9,
          // but one at index 9 has no second slot and fails. The extra increment leaves that
          // second slot as the blank Constant assigned above.
          if (i + 1 >= count) in_.fail("constant " + std::to_string(i) + ": 8-byte constant in the last slot");
          i++;
          break;
        case IMAGE_CP_CLASS:
        case IMAGE_CP_STRING:
        case IMAGE_CP_METHOD_TYPE:
          c.a = in_.u2("constant pool");
          break;
        case IMAGE_CP_FIELDREF:
        case IMAGE_CP_METHODREF:
        case IMAGE_CP_INTERFACE_METHODREF:
        case IMAGE_CP_NAME_AND_TYPE:
        case IMAGE_CP_INVOKE_DYNAMIC:
          c.a = in_.u2("constant pool");
          c.b = in_.u2("constant pool");
          break;
        case IMAGE_CP_METHOD_HANDLE:
          // The kind is a single byte here, unlike the two-byte a of the other constants; its
          // range is checked in the second pass.
          c.a = in_.u1("constant pool");
          c.b = in_.u2("constant pool");
          break;
        default:
          in_.fail("constant " + std::to_string(i) + ": illegal tag in CPool (" + std::to_string(c.tag) + ")");
      }
      // These three tags came with class file version 51, so an older file that holds one is
      // rejected.
      if ((c.tag == IMAGE_CP_METHOD_HANDLE || c.tag == IMAGE_CP_METHOD_TYPE ||
           c.tag == IMAGE_CP_INVOKE_DYNAMIC) && cf.major < 51)
        in_.fail("constant " + std::to_string(i) + ": tag " + std::to_string(c.tag) +
                 " needs class file version 51 or later");
    }
    // Cross-references, now that every slot is known.
    for (uint32_t i = 1; i < count; i++) {
      const Constant& c = cf.pool[i];
      std::string what = "constant " + std::to_string(i);
      switch (c.tag) {
        case IMAGE_CP_CLASS:
        case IMAGE_CP_STRING:
        case IMAGE_CP_METHOD_TYPE:
          checkIndex(cf, c.a, IMAGE_CP_UTF8, what);
          break;
        case IMAGE_CP_FIELDREF:
        case IMAGE_CP_METHODREF:
        case IMAGE_CP_INTERFACE_METHODREF:
          checkIndex(cf, c.a, IMAGE_CP_CLASS, what);
          checkIndex(cf, c.b, IMAGE_CP_NAME_AND_TYPE, what);
          break;
        case IMAGE_CP_NAME_AND_TYPE:
          checkIndex(cf, c.a, IMAGE_CP_UTF8, what);
          checkIndex(cf, c.b, IMAGE_CP_UTF8, what);
          break;
        case IMAGE_CP_INVOKE_DYNAMIC:
          checkIndex(cf, c.b, IMAGE_CP_NAME_AND_TYPE, what);
          break;
        case IMAGE_CP_METHOD_HANDLE: {
          if (c.a < 1 || c.a > 9) in_.fail(what + ": illegal method handle kind " + std::to_string(c.a));
          // Kinds 1 to 4 read or write fields and need a Fieldref; the higher kinds call methods
          // or constructors.
          uint8_t want = c.a <= 4 ? IMAGE_CP_FIELDREF : IMAGE_CP_METHODREF;
          // The range must be checked before the pool is indexed on the next line; checkIndex
          // cannot be used because some kinds accept more than one tag.
          checkIndexRange(cf, c.b, what);
          uint8_t tag = cf.pool[c.b].tag;
          bool ok = tag == want || (c.a >= 6 && c.a != 8 && tag == IMAGE_CP_INTERFACE_METHODREF) ||
                    (c.a == 9 && tag == IMAGE_CP_INTERFACE_METHODREF);
          if (!ok) in_.fail(what + ": method handle refers to constant " + std::to_string(c.b) + " of tag " + std::to_string(tag));
          break;
        }
        // Text and numeric constants refer to nothing, and neither does the blank second slot of
        // an 8-byte constant.
        default:
          break;
      }
    }
  }

  // Slot 0 is refused here, so callers for which 0 means "none" must test for it before calling.
  void checkIndexRange(const ClassFile& cf, uint32_t index, const std::string& what) {
    if (index == 0 || index >= cf.pool.size())
      in_.fail(what + ": constant-pool index " + std::to_string(index) + " out of range");
  }
  void checkIndex(const ClassFile& cf, uint32_t index, uint8_t tag, const std::string& what) {
    checkIndexRange(cf, index, what);
    if (cf.pool[index].tag != tag)
      in_.fail(what + ": constant " + std::to_string(index) + " has tag " +
               std::to_string(cf.pool[index].tag) + ", expected " + std::to_string(tag));
  }
  // For places that accept several kinds of constant: it asks just that the slot holds one. Tag 0
  // marks a slot into which no constant was read.
  void checkAny(const ClassFile& cf, uint32_t index, const std::string& what) {
    checkIndexRange(cf, index, what);
    if (cf.pool[index].tag == 0) in_.fail(what + ": constant " + std::to_string(index) + " is unusable");
  }

  // Reads an attribute's header; returns its name and length, the body checked to be present.
  std::pair<std::string, uint32_t> attributeHeader(const ClassFile& cf) {
    uint16_t nameIndex = in_.u2("attribute name");
    checkIndex(cf, nameIndex, IMAGE_CP_UTF8, "attribute name");
    uint32_t length = in_.u4("attribute length");
    // Checks the length without consuming anything, so the body can still be read and a huge
    // length fails before any copy of that size is made.
    in_.need(length, "attribute body");
    return {cf.utf8(nameIndex), length};
  }

  // Runs body for one attribute and checks that it used exactly its length.
  template <typename F>
  void exactly(const std::string& name, uint32_t length, F body) {
    // The length used is the drop in remaining bytes. If 100 remain before and 98 after, body used
    // 2, and an attribute declaring 4 fails. A body that reads into the next attribute is caught
    // here too.
    size_t before = in_.remaining();
    body();
    if (before - in_.remaining() != length) in_.fail("attribute " + name + " has an inconsistent length");
  }

  // Call before assigning the slot: an attribute seen earlier has already filled it, which is how
  // the repeat is noticed.
  template <typename T>
  void once(std::optional<T>& slot, const std::string& name) {
    if (slot.has_value()) in_.fail("duplicate " + name + " attribute");
  }

  Field readField(const ClassFile& cf) {
    Field f;
    f.access = in_.u2("field");
    f.nameIndex = in_.u2("field");
    f.descriptorIndex = in_.u2("field");
    checkIndex(cf, f.nameIndex, IMAGE_CP_UTF8, "field name");
    checkIndex(cf, f.descriptorIndex, IMAGE_CP_UTF8, "field descriptor");
    if (!isFieldDescriptor(cf.utf8(f.descriptorIndex)))
      in_.fail("field " + cf.utf8(f.nameIndex) + ": malformed descriptor " + cf.utf8(f.descriptorIndex));
    uint16_t n = in_.u2("field attributes");
    for (uint16_t i = 0; i < n; i++) {
      auto [name, length] = attributeHeader(cf);
      // The lambda names its copies explicitly because C++17 does not let it capture structured
      // bindings through the plain & default.
      exactly(name, length, [&, &name = name, length = length] {
        if (name == "ConstantValue") {
          once(f.constantValue, name);
          f.constantValue = in_.u2("ConstantValue");
          checkAny(cf, *f.constantValue, "ConstantValue");
        } else if (name == "Signature") {
          once(f.signature, name);
          f.signature = in_.u2("Signature");
          checkIndex(cf, *f.signature, IMAGE_CP_UTF8, "Signature");
        } else if (name == "RuntimeVisibleAnnotations") {
          once(f.visibleAnnotations, name);
          f.visibleAnnotations = in_.bytes(length, "annotations");
        } else if (name == "RuntimeVisibleTypeAnnotations") {
          once(f.visibleTypeAnnotations, name);
          f.visibleTypeAnnotations = in_.bytes(length, "annotations");
        } else {
          // An attribute not handled above is read and dropped, which moves the cursor to the next
          // one and satisfies exactly.
          in_.bytes(length, "attribute");
        }
      });
    }
    return f;
  }

  Method readMethod(const ClassFile& cf) {
    Method m;
    m.access = in_.u2("method");
    m.nameIndex = in_.u2("method");
    m.descriptorIndex = in_.u2("method");
    checkIndex(cf, m.nameIndex, IMAGE_CP_UTF8, "method name");
    checkIndex(cf, m.descriptorIndex, IMAGE_CP_UTF8, "method descriptor");
    const std::string& mname = cf.utf8(m.nameIndex);
    try {
      // Called for its validation alone, the word count being dropped. Its error knows neither
      // file nor method, so the handler raises it again with both.
      argumentWords(cf.utf8(m.descriptorIndex));
    } catch (const BuildError& e) {
      in_.fail("method " + mname + ": " + e.what());
    }
    uint16_t n = in_.u2("method attributes");
    for (uint16_t i = 0; i < n; i++) {
      auto [name, length] = attributeHeader(cf);
      exactly(name, length, [&, &name = name, length = length] {
        if (name == "Code") {
          once(m.code, name);
          m.code = readCode(cf, mname);
        } else if (name == "Exceptions") {
          once(m.exceptions, name);
          std::vector<uint16_t> list;
          uint16_t k = in_.u2("Exceptions");
          for (uint16_t j = 0; j < k; j++) {
            uint16_t index = in_.u2("Exceptions");
            checkIndex(cf, index, IMAGE_CP_CLASS, "Exceptions");
            list.push_back(index);
          }
          // Assigned even when the list is empty, so an attribute with no entries stays distinct
          // from an absent one.
          m.exceptions = list;
        } else if (name == "Signature") {
          once(m.signature, name);
          m.signature = in_.u2("Signature");
          checkIndex(cf, *m.signature, IMAGE_CP_UTF8, "Signature");
        } else if (name == "RuntimeVisibleAnnotations") {
          once(m.visibleAnnotations, name);
          m.visibleAnnotations = in_.bytes(length, "annotations");
        } else if (name == "RuntimeVisibleParameterAnnotations") {
          once(m.visibleParameterAnnotations, name);
          m.visibleParameterAnnotations = in_.bytes(length, "annotations");
        } else if (name == "RuntimeVisibleTypeAnnotations") {
          once(m.visibleTypeAnnotations, name);
          m.visibleTypeAnnotations = in_.bytes(length, "annotations");
        } else if (name == "AnnotationDefault") {
          once(m.annotationDefault, name);
          m.annotationDefault = in_.bytes(length, "annotation default");
        } else if (name == "MethodParameters") {
          once(m.parameters, name);
          std::vector<std::pair<uint16_t, uint16_t>> list;
          // This count is one byte wide, whereas the other tables read here have two-byte counts.
          uint8_t k = in_.u1("MethodParameters");
          for (uint8_t j = 0; j < k; j++) {
            uint16_t nameIndex = in_.u2("MethodParameters");
            uint16_t flags = in_.u2("MethodParameters");
            // A name index of 0 marks a parameter without a name.
            if (nameIndex != 0) checkIndex(cf, nameIndex, IMAGE_CP_UTF8, "MethodParameters");
            list.emplace_back(nameIndex, flags);
          }
          m.parameters = list;
        } else {
          in_.bytes(length, "attribute");
        }
      });
    }
    return m;
  }

  Code readCode(const ClassFile& cf, const std::string& method) {
    Code code;
    code.maxStack = in_.u2("Code");
    code.maxLocals = in_.u2("Code");
    uint32_t length = in_.u4("Code");
    // Code must not be empty, and the limit of 65535 keeps each instruction's pc within the
    // two-byte fields of the tables below.
    if (length == 0 || length > 65535) in_.fail("method " + method + ": code length " + std::to_string(length));
    code.bytes = in_.bytes(length, "code");
    code.callSites = checkCode(code.bytes, method);
    uint16_t n = in_.u2("exception table");
    for (uint16_t i = 0; i < n; i++) {
      // Braced initialisers are evaluated left to right, so the four reads follow file order; the
      // same calls as ordinary function arguments would have no fixed order.
      ExceptionEntry e{in_.u2("exception table"), in_.u2("exception table"), in_.u2("exception table"),
                       in_.u2("exception table")};
      // The end is exclusive and may equal the code length, while the handler must lie inside. For
      // 10 bytes of code, start 0, end 10, handler 9 passes, and handler 10 fails.
      if (e.startPc >= e.endPc || e.endPc > length || e.handlerPc >= length)
        in_.fail("method " + method + ": exception table entry " + std::to_string(i) + " out of the code");
      // Catch type 0 catches everything, as finally blocks do, and names no class.
      if (e.catchType != 0) checkIndex(cf, e.catchType, IMAGE_CP_CLASS, "exception table catch type");
      code.handlers.push_back(e);
    }
    uint16_t k = in_.u2("code attributes");
    for (uint16_t i = 0; i < k; i++) {
      auto [name, alength] = attributeHeader(cf);
      exactly(name, alength, [&, &name = name, alength = alength] {
        // A method may carry several line tables, so there is no duplicate check and the rows of
        // each are appended to the same list.
        if (name == "LineNumberTable") {
          uint16_t c = in_.u2("LineNumberTable");
          for (uint16_t j = 0; j < c; j++) {
            uint16_t pc = in_.u2("LineNumberTable"), line = in_.u2("LineNumberTable");
            code.lines.emplace_back(pc, line);
          }
        } else if (name == "LocalVariableTable" || name == "LocalVariableTypeTable") {
          auto& target = name == "LocalVariableTable" ? code.localVariables : code.localVariableTypes;
          // Created on the first table and then appended to, so a repeated table adds its rows
          // instead of replacing earlier ones.
          if (!target) target.emplace();
          uint16_t c = in_.u2("local variables");
          for (uint16_t j = 0; j < c; j++) {
            LocalVariable v;
            // The number of elements in LocalVariable decides how many two-byte values one row
            // consumes, so changing that type changes the parsing.
            for (auto& x : v) x = in_.u2("local variables");
            target->push_back(v);
          }
        } else {
          in_.bytes(alength, "attribute");
        }
      });
    }
    return code;
  }

  // Walks the code: every opcode must be a standard one and every instruction complete. True when
  // the code holds a jsr, jsr_w or invokedynamic.
  bool checkCode(const Bytes& code, const std::string& method) {
    size_t pc = 0;
    bool callSites = false;
    auto u4at = [&](size_t at) -> int32_t {
      // Switch operands are read before the instruction's length is known, so they need this
      // bounds check of their own. pc is captured by reference and names the current instruction.
      if (at + 4 > code.size()) in_.fail("method " + method + ": switch at pc " + std::to_string(pc) + " is truncated");
      return static_cast<int32_t>((static_cast<uint32_t>(code[at]) << 24) | (code[at + 1] << 16) |
                                  (code[at + 2] << 8) | code[at + 3]);
    };
    while (pc < code.size()) {
      uint8_t op = code[pc];
      callSites |= op == 0xa8 || op == 0xc9 || op == 0xba;
      if (op >= 0xca)
        in_.fail("method " + method + ": illegal opcode " + hex2(op) + " at pc " + std::to_string(pc));
      int64_t len = kelvraImage_fixedInstructionLength(op);
      // Switch operands start at the next multiple of 4 after the opcode, which is base + 4. The
      // default target is there, so the counts that follow begin at base + 8.
      size_t base = pc - (pc & 3);
      if (op == 0xaa) {
        int32_t low = u4at(base + 8), high = u4at(base + 12);
        if (high < low) in_.fail("method " + method + ": tableswitch with high < low at pc " + std::to_string(pc));
        // Opcode, padding, three 4-byte operands and high - low + 1 targets. At pc 5 with low 0
        // and high 2 this gives 20 - 1 + 8 = 27, so the next instruction is at 32. The 64-bit
        // arithmetic matters because high - low can exceed an int32_t.
        len = 20 - static_cast<int64_t>(pc & 3) + 4 * (static_cast<int64_t>(high) - low);
      } else if (op == 0xab) {
        int32_t npairs = u4at(base + 8);
        if (npairs < 0) in_.fail("method " + method + ": lookupswitch with negative npairs at pc " + std::to_string(pc));
        // Opcode, padding, two 4-byte operands and 8 bytes per pair. At pc 6 with two pairs this
        // gives 12 - 2 + 16 = 26, ending at 32.
        len = 12 - static_cast<int64_t>(pc & 3) + 8 * static_cast<int64_t>(npairs);
      } else if (op == 0xc4) {
        if (pc + 1 >= code.size()) in_.fail("method " + method + ": truncated wide at pc " + std::to_string(pc));
        // Wide iinc (0x84) carries a two-byte index and a two-byte constant, 6 bytes in all; the
        // other wide forms carry just the index and take 4.
        len = code[pc + 1] == 0x84 ? 6 : 4;
      }
      // Refusing a length of 0 or less also guarantees that pc advances, so the loop ends.
      if (len <= 0 || pc + static_cast<uint64_t>(len) > code.size())
        in_.fail("method " + method + ": instruction at pc " + std::to_string(pc) + " runs past the end of the code");
      pc += static_cast<size_t>(len);
    }
    return callSites;
  }

  void readClassAttributes(ClassFile& cf) {
    uint16_t n = in_.u2("class attributes");
    for (uint16_t i = 0; i < n; i++) {
      auto [name, length] = attributeHeader(cf);
      exactly(name, length, [&, &name = name, length = length] {
        if (name == "SourceFile") {
          once(cf.sourceFile, name);
          cf.sourceFile = in_.u2("SourceFile");
          checkIndex(cf, *cf.sourceFile, IMAGE_CP_UTF8, "SourceFile");
        } else if (name == "Signature") {
          once(cf.signature, name);
          cf.signature = in_.u2("Signature");
          checkIndex(cf, *cf.signature, IMAGE_CP_UTF8, "Signature");
        } else if (name == "RuntimeVisibleAnnotations") {
          once(cf.visibleAnnotations, name);
          cf.visibleAnnotations = in_.bytes(length, "annotations");
        } else if (name == "RuntimeVisibleTypeAnnotations") {
          once(cf.visibleTypeAnnotations, name);
          cf.visibleTypeAnnotations = in_.bytes(length, "annotations");
        } else if (name == "InnerClasses") {
          once(cf.innerClasses, name);
          std::vector<InnerClass> list;
          uint16_t k = in_.u2("InnerClasses");
          for (uint16_t j = 0; j < k; j++) {
            InnerClass e{in_.u2("InnerClasses"), in_.u2("InnerClasses"), in_.u2("InnerClasses"), in_.u2("InnerClasses")};
            // Each of the three indexes may be 0, for example the name of an anonymous class, and
            // is then not looked up.
            if (e.inner != 0) checkIndex(cf, e.inner, IMAGE_CP_CLASS, "InnerClasses");
            if (e.outer != 0) checkIndex(cf, e.outer, IMAGE_CP_CLASS, "InnerClasses");
            if (e.name != 0) checkIndex(cf, e.name, IMAGE_CP_UTF8, "InnerClasses");
            list.push_back(e);
          }
          cf.innerClasses = list;
        } else if (name == "EnclosingMethod") {
          once(cf.enclosingMethod, name);
          uint16_t c = in_.u2("EnclosingMethod"), nat = in_.u2("EnclosingMethod");
          checkIndex(cf, c, IMAGE_CP_CLASS, "EnclosingMethod");
          // Zero means that the class is not directly enclosed by a method, for instance when it
          // sits in a field initialiser.
          if (nat != 0) checkIndex(cf, nat, IMAGE_CP_NAME_AND_TYPE, "EnclosingMethod");
          cf.enclosingMethod = std::make_pair(c, nat);
        } else if (name == "BootstrapMethods") {
          once(cf.bootstrapMethods, name);
          std::vector<BootstrapMethod> list;
          uint16_t k = in_.u2("BootstrapMethods");
          for (uint16_t j = 0; j < k; j++) {
            BootstrapMethod bm;
            // Handle and arguments are stored unchecked; parse checks them once all class
            // attributes have been read.
            bm.handle = in_.u2("BootstrapMethods");
            uint16_t argc = in_.u2("BootstrapMethods");
            for (uint16_t a = 0; a < argc; a++) bm.arguments.push_back(in_.u2("BootstrapMethods"));
            list.push_back(bm);
          }
          cf.bootstrapMethods = list;
        } else {
          in_.bytes(length, "attribute");
        }
      });
    }
  }

  Input in_;
  const std::string& origin_;
};

}  // namespace

// Parsing one type is not enough, the whole string has to be used up: "II" stops at i = 1 of 2 and
// is refused.
bool isFieldDescriptor(const std::string& descriptor) {
  size_t i = 0;
  return parseFieldType(descriptor, i) && i == descriptor.size();
}

// Counts the stack words of the arguments, without any receiver, and validates the whole
// descriptor including the return type. "(IJ[D)V" gives 1 + 2 + 1 = 4.
int32_t argumentWords(const std::string& d) {
  if (d.empty() || d[0] != '(') throw BuildError("malformed method descriptor " + d);
  size_t i = 1;
  int32_t words = 0;
  while (i < d.size() && d[i] != ')') {
    // Saved before parseFieldType moves i past the type. An array shows '[' here and counts as one
    // word, even an array of long or double.
    char c = d[i];
    if (!parseFieldType(d, i)) throw BuildError("malformed method descriptor " + d);
    words += (c == 'J' || c == 'D') ? 2 : 1;
  }
  // The loop also stops at the end of the string, which means that the closing parenthesis is
  // missing.
  if (i >= d.size()) throw BuildError("malformed method descriptor " + d);
  i++;
  // V is accepted as the last character alone; any other return type must be one complete field
  // type.
  if (i < d.size() && d[i] == 'V' && i + 1 == d.size()) return words;
  if (!parseFieldType(d, i) || i != d.size()) throw BuildError("malformed method descriptor " + d);
  return words;
}

// The temporary Parser refers to data and origin without copying them, which holds because both
// outlive this expression.
ClassFile parseClassFile(const uint8_t* data, size_t size, const std::string& origin) {
  return Parser(data, size, origin).parse();
}

}  // namespace builder
