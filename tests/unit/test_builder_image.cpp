// The builder's class image: every fixture class read back from the image equals what its class
// file says; packed integers; the method tables; the name table's byte order; instance layouts
// and the well-known check; and malformed input stopping the builder with a message naming the
// file, without leaving output behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classfile.h"
#include "generate.h"
#include "image.h"
#include "kelvra_fusion.h"
#include "kelvra_image.h"
#include "mtable.h"
#include "wellknown.h"
#include "zip.h"

namespace fs = std::filesystem;
using builder::Bytes;
using builder::BuildError;

namespace {

// Tests the image builder from its inputs to its output: class files are loaded from directories
// or jars, turned into one image, read back from that image and compared with the files. Most
// image tests go through build, whose Built result keeps inputs, image and class numbers together,
// so that class number k means the same class in each. Method tables are checked twice, once as
// read back from the image and once on small hierarchies made by hand. The malformed-input tests
// damage good fixtures or write bad ones into a temporary directory and look for the file name in
// the error, either through exceptions or by running the builder executable.
const std::string kFixtures = KELVRA_BUILDER_FIXTURES;
const std::string kBoot = kFixtures + "/boot";
const std::string kApp = kFixtures + "/app";
const std::string kJar = kFixtures + "/app.jar";

// A failed read is a non-fatal failure: the test is marked failed but goes on with whatever b
// holds, so a missing fixture can also cause later failures.
Bytes readBytes(const std::string& path) {
  Bytes b;
  std::string error;
  EXPECT_TRUE(builder::readFileBytes(path, b, error)) << error;
  return b;
}

// Creates the parent directories first, so callers can name a class file deep in a package below a
// fresh temporary directory. An existing file is replaced, which the jar test relies on when it
// reuses one path.
void writeBytes(const std::string& path, const Bytes& b) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A directory that lives as long as the object. The destructor also runs when an ASSERT returns
// early from a test, so the files are removed then too.
struct TempDir {
  std::string path;
  TempDir() {
    // mkdtemp writes the chosen name over the X characters, so it needs a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/kelvra_builder_XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Expects fn to throw a BuildError whose message contains every given text.
template <typename F>
void expectError(F fn, const std::vector<std::string>& texts) {
  // Only BuildError is caught. An exception of another type leaves this function and fails the
  // test by itself, so the texts are compared only for errors the builder raises on purpose.
  try {
    fn();
    ADD_FAILURE() << "no error";
  } catch (const BuildError& e) {
    std::string message = e.what();
    for (const auto& t : texts) EXPECT_NE(message.find(t), std::string::npos) << message << "\n  lacks: " << t;
  }
}

// ---- a minimal class-file writer for synthetic classes -----------------------------------------
struct ClassWriter {
  Bytes b;
  // Keeps the low eight bits, which lets u2 and u4 pass shifted values without masking. Class
  // files are big-endian, so the high part goes first: u2(0x1234) appends 0x12 and then 0x34.
  void u1(uint32_t v) { b.push_back(uint8_t(v)); }
  void u2(uint32_t v) { u1(v >> 8), u1(v); }
  void u4(uint32_t v) { u2(v >> 16), u2(v); }
  // A pool entry with tag 1, a two-byte length and the bytes as given. The length counts bytes,
  // not characters, and has room for at most 65535.
  void utf8(const std::string& s) {
    u1(1);
    u2(uint32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  }
};

// A class with no members: pool 1 Utf8 name, 2 Class, 3 Utf8 super, 4 Class.
Bytes makeClass(const std::string& name, const std::string& super = "java/lang/Object", uint16_t major = 52,
                uint16_t minor = 0) {
  ClassWriter w;
  w.u4(0xCAFEBABE);
  w.u2(minor);
  w.u2(major);
  // The constant pool count is one more than the number of entries, because index 0 is not used:
  // four entries give 5.
  w.u2(5);
  w.utf8(name);
  w.u1(7), w.u2(1);
  w.utf8(super);
  w.u1(7), w.u2(3);
  // 0x21 is ACC_PUBLIC with ACC_SUPER. After it come this_class, index 2, and super_class, index
  // 4, both of which must name Class entries.
  w.u2(0x21);
  w.u2(2);
  w.u2(4);
  // No interfaces, fields, methods or attributes. These four counts are the last 8 bytes of the
  // class, and the bad super_class test counts back from the end over them; adding anything here
  // moves the byte it patches.
  w.u2(0), w.u2(0), w.u2(0), w.u2(0);
  return w.b;
}

// ---- round trip -----------------------------------------------------------------------------------

// Image code with each instruction's first byte turned back from its fused form: the code as read.
Bytes asRead(Bytes code) {
  // The unfusing works in place, so code is taken by value and the caller's image bytes stay
  // fused.
  kelvraFusion_unfuseCode(code.data(), static_cast<intptr_t>(code.size()));
  return code;
}

// Compares pool indexes directly instead of the names behind them. That works because the image
// keeps the class file's pool entries at their old positions and puts new ones after them. A
// failed ASSERT returns from this function only, and the caller goes on with the same class.
void expectSameMembers(const builder::ClassFile& file, const builder::ClassFile& image) {
  ASSERT_EQ(file.fields.size(), image.fields.size());
  for (size_t i = 0; i < file.fields.size(); i++) {
    const auto& a = file.fields[i];
    const auto& b = image.fields[i];
    SCOPED_TRACE("field " + file.utf8(a.nameIndex));
    EXPECT_EQ(a.access, b.access);
    EXPECT_EQ(a.nameIndex, b.nameIndex);
    EXPECT_EQ(a.descriptorIndex, b.descriptorIndex);
    EXPECT_EQ(a.constantValue, b.constantValue);
    EXPECT_EQ(a.signature, b.signature);
    EXPECT_EQ(a.visibleAnnotations, b.visibleAnnotations);
    EXPECT_EQ(a.visibleTypeAnnotations, b.visibleTypeAnnotations);
  }
  ASSERT_EQ(file.methods.size(), image.methods.size());
  for (size_t i = 0; i < file.methods.size(); i++) {
    const auto& a = file.methods[i];
    const auto& b = image.methods[i];
    SCOPED_TRACE("method " + file.utf8(a.nameIndex) + file.utf8(a.descriptorIndex));
    EXPECT_EQ(a.access, b.access);
    EXPECT_EQ(a.nameIndex, b.nameIndex);
    EXPECT_EQ(a.descriptorIndex, b.descriptorIndex);
    // Fatal, because the block below reads b.code whenever a.code is present.
    ASSERT_EQ(a.code.has_value(), b.code.has_value());
    if (a.code) {
      EXPECT_EQ(a.code->maxLocals, b.code->maxLocals);
      // Code is the one item that may differ between file and image, so the image side is unfused
      // before the comparison. The handlers and line tables need no such step, as fusing changes
      // no instruction's length or position.
      EXPECT_EQ(a.code->bytes, asRead(b.code->bytes));
      EXPECT_EQ(a.code->handlers, b.code->handlers);
      EXPECT_EQ(a.code->lines, b.code->lines);
      EXPECT_EQ(a.code->localVariables, b.code->localVariables);
      EXPECT_EQ(a.code->localVariableTypes, b.code->localVariableTypes);
    }
    EXPECT_EQ(a.exceptions, b.exceptions);
    EXPECT_EQ(a.signature, b.signature);
    EXPECT_EQ(a.visibleAnnotations, b.visibleAnnotations);
    EXPECT_EQ(a.visibleParameterAnnotations, b.visibleParameterAnnotations);
    EXPECT_EQ(a.visibleTypeAnnotations, b.visibleTypeAnnotations);
    EXPECT_EQ(a.annotationDefault, b.annotationDefault);
    EXPECT_EQ(a.parameters, b.parameters);
  }
}

// Inputs and image of one build. An index into image.classes is the class number, the same number
// that superclass and interface references in the image hold, and numbers finds it by class name.
struct Built {
  builder::Inputs inputs;
  builder::Image image;
  std::map<std::string, int32_t> numbers;
  // Parses the class from the image bytes on each call, so what it returns comes from the stored
  // data and not from what the builder had in memory.
  builder::ImageClass read(int32_t k) const {
    const auto& info = image.classes[k];
    return builder::readImageClass(image.bytes.data() + info.offset, info.size, info.name);
  }
};

Built build(const std::vector<std::string>& boot, const std::vector<std::string>& app) {
  Built b;
  b.inputs = builder::loadInputs(boot, app);
  b.image = builder::buildImage(b.inputs);
  for (size_t i = 0; i < b.image.classes.size(); i++) b.numbers[b.image.classes[i].name] = int32_t(i);
  return b;
}

// Reads every class back from the image and compares it with its class file; returns the kinds of
// data met on the way.
std::set<std::string> expectRoundTrip(const std::string& bootDir, const std::string& appDir) {
  // An empty appDir means there is no application class path; passing it on would name an empty
  // path as an entry.
  Built b = build({bootDir}, appDir.empty() ? std::vector<std::string>{} : std::vector<std::string>{appDir});
  // Guards against an empty or nearly empty input, for which the loop below would pass without
  // comparing much.
  EXPECT_GE(b.image.classes.size(), 30u);
  std::set<std::string> seen;
  for (size_t k = 0; k < b.image.classes.size(); k++) {
    // The classes in inputs and image are taken to be in the same order; both are indexed with k.
    // If the builder ordered them differently, the size, name and member checks below would
    // compare different classes.
    const builder::ClassFile& file = b.inputs.classes[k].file;
    SCOPED_TRACE(file.name());
    // The class file as the builder parsed it equals a fresh parse of the file on disk.
    std::string path = (b.inputs.classes[k].boot ? bootDir : appDir) + "/" + file.name() + ".class";
    Bytes bytes = readBytes(path);
    builder::ClassFile disk = builder::parseClassFile(bytes.data(), bytes.size(), path);
    builder::ImageClass ic = b.read(int32_t(k));
    const builder::ClassFile& img = ic.file;
    EXPECT_EQ(ic.size, b.image.classes[k].size);
    // Constant pool: the class file's entries unchanged, then only image class references and
    // NameAndType entries added.
    if (img.pool.size() < disk.pool.size()) {
      ADD_FAILURE() << "constant pool shrank";
      // The loop over the file's constants indexes the image pool with the same i, so a shorter
      // image pool would be read past its end. The remaining classes are still checked.
      continue;
    }
    for (size_t i = 0; i < disk.pool.size(); i++) EXPECT_EQ(disk.pool[i], img.pool[i]) << "constant " << i;
    for (size_t i = disk.pool.size(); i < img.pool.size(); i++) {
      uint8_t tag = img.pool[i].tag;
      EXPECT_TRUE(tag == IMAGE_CP_IMAGE_CLASS || tag == IMAGE_CP_NAME_AND_TYPE) << "added constant " << i;
    }
    EXPECT_EQ(img.access, disk.access);
    EXPECT_EQ(img.thisClass, disk.thisClass);
    // Superclass and interfaces name the same classes, by class number.
    if (disk.superClass == 0) {
      EXPECT_EQ(file.name(), "java/lang/Object");
      EXPECT_EQ(img.superClass, 0);
    } else {
      // superClass is still a pool index, but in the image the entry it names holds a class number
      // in its a field. The test follows index, entry and number to the name and compares that
      // with the file's superclass name.
      EXPECT_EQ(b.image.classes[img.pool[img.superClass].a].name, disk.superName());
    }
    EXPECT_EQ(img.interfaces.size(), disk.interfaces.size());
    // Both sizes bound the loop because the size check above does not stop the test. The same
    // two-step lookup as for the superclass is used for each interface.
    for (size_t i = 0; i < disk.interfaces.size() && i < img.interfaces.size(); i++)
      EXPECT_EQ(b.image.classes[img.pool[img.interfaces[i]].a].name, disk.className(disk.interfaces[i]));
    expectSameMembers(disk, img);
    // 0x100 is ACC_NATIVE. The native methods of MethodHandle can be called with differing
    // argument lists, as with invokeExact, so their descriptor gives no fixed number of argument
    // words and the image is expected to hold -1. For other methods the number follows from the
    // descriptor.
    for (size_t i = 0; i < disk.methods.size(); i++)
      EXPECT_EQ(ic.argumentWords[i], file.name() == "java/lang/invoke/MethodHandle" &&
                                             (disk.methods[i].access & 0x100)
                                         ? -1
                                         : builder::argumentWords(disk.utf8(disk.methods[i].descriptorIndex)));
    EXPECT_EQ(img.sourceFile, disk.sourceFile);
    EXPECT_EQ(img.signature, disk.signature);
    EXPECT_EQ(img.visibleAnnotations, disk.visibleAnnotations);
    EXPECT_EQ(img.innerClasses, disk.innerClasses);
    EXPECT_EQ(img.enclosingMethod, disk.enclosingMethod);
    EXPECT_EQ(img.bootstrapMethods, disk.bootstrapMethods);
    if (disk.visibleAnnotations) seen.insert("class annotations");
    if (disk.innerClasses) seen.insert("inner classes");
    if (disk.enclosingMethod) seen.insert("enclosing method");
    if (disk.bootstrapMethods) seen.insert("bootstrap methods");
    // The raw bytes are compared here, without unfusing. expectSameMembers has compared the
    // unfused code, so a difference that remains at this point shows that at least one sequence
    // was fused.
    for (size_t i = 0; i < disk.methods.size() && i < img.methods.size(); i++) {
      if (disk.methods[i].code && img.methods[i].code && disk.methods[i].code->bytes != img.methods[i].code->bytes) {
        seen.insert("fused sequences");
      }
    }
    for (const auto& m : disk.methods) {
      if (m.annotationDefault) seen.insert("annotation default");
      if (m.visibleParameterAnnotations) seen.insert("parameter annotations");
      if (m.parameters) seen.insert("method parameters");
      if (m.code && !m.code->handlers.empty()) seen.insert("exception tables");
      if (m.code && m.code->localVariableTypes) seen.insert("local variable types");
    }
    for (const auto& c : disk.pool) {
      if (c.tag == IMAGE_CP_LONG || c.tag == IMAGE_CP_DOUBLE) seen.insert("64-bit constants");
      if (c.tag == IMAGE_CP_INVOKE_DYNAMIC) seen.insert("invokedynamic");
    }
  }
  // The kinds are handed back so that the caller can insist on them: a round trip over classes
  // that have no annotations, for example, would say nothing about annotations.
  return seen;
}

TEST(BuilderImage, EveryFixtureClassReadsBackAsItsClassFile) {
  std::set<std::string> seen = expectRoundTrip(kBoot, kApp);
  // The fixtures exercise every kind of data the round trip covers.
  for (const char* kind : {"class annotations", "inner classes", "enclosing method", "bootstrap methods",
                           "annotation default", "parameter annotations", "method parameters", "exception tables",
                           "local variable types", "64-bit constants", "invokedynamic", "fused sequences"})
    EXPECT_TRUE(seen.count(kind)) << kind;
}

// The image's code is fused as the interpreter fuses class-file code: only the first byte of a
// sequence changes, operand bytes are never taken for instructions, and whatever can throw on its
// own (idiv, aaload) or is not a sequence stays as read.
TEST(BuilderImage, ImageCodeIsFusedByInstructions) {
  // fused is the expected result of fusing code. Both have the same length, since a fused form
  // replaces one opcode byte and leaves the operands and the following instructions where they
  // are.
  struct Case {
    const char* what;
    Bytes code, fused;
  };
  // Some rows traced: iload_1, iconst_1, isub (0x1b 0x04 0x64) turns its first byte into 0xfb,
  // while iload_1, iload_2, idiv stays. In the double row, dload 2, dload 4, dmul changes at two
  // places: 0x18 becomes 0xfe at the first load and 0xf0 at the second, so one sequence may begin
  // inside another. A wide iload is four bytes long, and its inner 0x15 must not be taken for an
  // iload of its own. Two loads at the end of the code have no third instruction to fuse with and
  // stay.
  const std::vector<Case> cases = {
      {"goto to a loop head", {0xa7, 0, 3, 0x1b, 0x1c, 0xa1, 0xff, 0xfd, 0xb1},
       {0xed, 0, 3, 0xe7, 0x1c, 0xa1, 0xff, 0xfd, 0xb1}},
      {"head with iload and sipush", {0xa7, 0, 3, 0x15, 4, 0x11, 1, 0, 0xa2, 0xff, 0xfa, 0xb1},
       {0xed, 0, 3, 0xe5, 4, 0x11, 1, 0, 0xa2, 0xff, 0xfa, 0xb1}},
      {"int operations", {0x15, 4, 0x10, 16, 0x7c, 0x1b, 0x04, 0x64, 0x1b, 0x1c, 0x6c, 0xac},
       {0xf9, 4, 0x10, 16, 0x7c, 0xfb, 0x04, 0x64, 0x1b, 0x1c, 0x6c, 0xac}},
      {"element loads", {0x2a, 0x1b, 0x34, 0x19, 5, 0x03, 0x2e, 0x2a, 0x1b, 0x32, 0xac},
       {0xcc, 0x1b, 0x34, 0xcb, 5, 0x03, 0x2e, 0x2a, 0x1b, 0x32, 0xac}},
      {"double operations", {0x18, 0, 0x63, 0x18, 2, 0x18, 4, 0x6b, 0xaf},
       {0xee, 0, 0x63, 0xfe, 2, 0xf0, 4, 0x6b, 0xaf}},
      {"wide iload", {0xc4, 0x15, 0, 1, 0x1b, 0x60, 0xac}, {0xc4, 0x15, 0, 1, 0x1b, 0x60, 0xac}},
      // tableswitch at pc 1: two padding bytes, default, low 0, high 0, one offset; its operand
      // bytes spell iload_1 iload_2 iadd, which must stay.
      {"switch operands", {0x1b, 0xaa, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0x1b, 0x1c, 0x60, 0xb1, 0xb1},
       {0x1b, 0xaa, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0x1b, 0x1c, 0x60, 0xb1, 0xb1}},
      {"a sequence cut off by the end", {0x1b, 0x1c}, {0x1b, 0x1c}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes code = c.code;
    // Works in place on a copy, so that c.code is still there for the way back: unfusing the
    // result must give the original bytes, also in the rows where nothing was fused.
    kelvraFusion_fuseCode(code.data(), static_cast<intptr_t>(code.size()));
    EXPECT_EQ(code, c.fused);
    EXPECT_EQ(asRead(code), c.code);
  }
}

#ifdef KELVRA_CLASSLIB_DIR
// Runs when a class library directory is configured at build time. The library is the boot path
// and there is no application path; just one kind is required, as the library's contents are not
// under the control of these tests.
TEST(BuilderImage, ClassLibraryReadsBackAsItsClassFiles) {
  EXPECT_TRUE(expectRoundTrip(KELVRA_CLASSLIB_DIR, "").count("fused sequences"));
}
#endif

TEST(BuilderImage, ClassesAreAlignedAndZeroPadded) {
  Built b = build({kBoot}, {kApp});
  for (size_t k = 0; k < b.image.classes.size(); k++) {
    const auto& c = b.image.classes[k];
    EXPECT_EQ(c.offset % IMAGE_CLASS_ALIGNMENT, 0u);
    // A class's padding ends where the next class begins, or at the end of the image for the last
    // class.
    uint32_t end = k + 1 < b.image.classes.size() ? b.image.classes[k + 1].offset : uint32_t(b.image.bytes.size());
    // Padding is shorter than one alignment unit, so no gap is larger than needed. The subtraction
    // is unsigned: if a class ran into the next one, the result would wrap to a huge number and
    // fail here as well.
    EXPECT_LT(end - (c.offset + c.size), IMAGE_CLASS_ALIGNMENT);
    for (uint32_t i = c.offset + c.size; i < end; i++) EXPECT_EQ(b.image.bytes[i], 0) << c.name;
  }
}

// The same application classes come from a directory and from two jars. Equal bytes mean that
// neither the kind of entry nor the order in which a source lists its files reaches the image.
TEST(BuilderImage, JarAndDirectoryGiveTheSameImage) {
  Built dir = build({kBoot}, {kApp});
  Built jar = build({kBoot}, {kJar});
  Built stored = build({kBoot}, {kFixtures + "/app-stored.jar"});
  EXPECT_EQ(dir.image.bytes, jar.image.bytes);
  EXPECT_EQ(dir.image.bytes, stored.image.bytes);
  // Files that are not classes are kept apart as resources, so their contents are checked here and
  // not through the image.
  ASSERT_EQ(jar.inputs.resources.size(), 1u);
  EXPECT_EQ(jar.inputs.resources[0].name, "fx/greeting.txt");
  EXPECT_EQ(jar.inputs.resources[0].data, readBytes(kApp + "/fx/greeting.txt"));
}

// Expanded method tables of every class, superclasses first.
std::vector<std::vector<builder::TableSlot>> tables(const Built& b) {
  // Index k of the result is class number k. A table in the image is expanded on top of the
  // superclass's finished table, so the order of work follows the hierarchy and not the class
  // numbers.
  std::vector<std::vector<builder::TableSlot>> out(b.image.classes.size());
  std::vector<bool> done(b.image.classes.size());
  // A std::function because a lambda held in auto cannot call itself by name. Each class is
  // expanded once; the recursion climbs the superclasses and ends at a class whose superClass is
  // 0.
  std::function<void(int32_t)> expand = [&](int32_t k) {
    if (done[k]) return;
    builder::ImageClass ic = b.read(k);
    std::vector<builder::TableSlot> super;
    if (ic.file.superClass != 0) {
      int32_t s = ic.file.pool[ic.file.superClass].a;
      expand(s);
      super = out[s];
    }
    // A length of 0 means the class has no table, which is what interfaces have. It differs from
    // IMAGE_MT_SHARE_SUPER, for which expandTable is still called with the superclass's table.
    out[k] = ic.tableLength == 0 ? std::vector<builder::TableSlot>{} : builder::expandTable(ic, k, super);
    done[k] = true;
  };
  for (size_t k = 0; k < out.size(); k++) expand(int32_t(k));
  return out;
}

TEST(BuilderImage, MethodTablesDispatchToTheOverridingMethods) {
  Built b = build({kBoot}, {kApp});
  auto t = tables(b);
  // A slot holds the class that declares the method and the method's index there, so the text
  // names the declaring class: slot area()D of fx/Square reads fx/Square.area()D, and its
  // inherited scale(D)D reads fx/Shapes.scale(D)D.
  auto slotName = [&](const builder::TableSlot& s) {
    const builder::ClassFile& cf = b.inputs.classes[s.classNumber].file;
    const builder::Method& m = cf.methods.at(s.method);
    return cf.name() + "." + cf.utf8(m.nameIndex) + cf.utf8(m.descriptorIndex);
  };
  // Cuts each slot text after its first dot. Class names use slashes here, so that dot is the one
  // slotName put in, and what follows is the method's name and descriptor. The answer is the first
  // match, or (none) when the class has no such slot.
  auto find = [&](const std::string& cls, const std::string& method) {
    for (const auto& s : t[b.numbers.at(cls)]) {
      std::string n = slotName(s);
      if (n.substr(n.find('.') + 1) == method) return n;
    }
    return std::string("(none)");
  };
  // Object's table holds its overridable methods and no final, static or private one.
  EXPECT_EQ(find("java/lang/Object", "finalize()V"), "java/lang/Object.finalize()V");
  EXPECT_EQ(find("java/lang/Object", "getClass()Ljava/lang/Class;"), "(none)");
  EXPECT_EQ(find("java/lang/Object", "<init>()V"), "(none)");
  EXPECT_EQ(find("fx/Shapes", "area()D"), "fx/Shapes.area()D");
  EXPECT_EQ(find("fx/Square", "area()D"), "fx/Square.area()D");
  EXPECT_EQ(find("fx/Square", "scale(D)D"), "fx/Shapes.scale(D)D");
  EXPECT_EQ(find("fx/Square", "packageOnly()V"), "fx/Shapes.packageOnly()V");
  EXPECT_EQ(find("fx/Square", "toString()Ljava/lang/String;"), "java/lang/Object.toString()Ljava/lang/String;");
  EXPECT_EQ(find("fx/Square", "label()Ljava/lang/String;"), "(none)");   // final: called directly
  // The interface's abstract and default methods have slots in the abstract class, which its
  // subclasses keep: Shapes overrides both in place and adds its new methods after them.
  EXPECT_EQ(find("fx/Base", "area()D"), "fx/Shape.area()D");
  EXPECT_EQ(find("fx/Base", "corners()I"), "fx/Shape.corners()I");
  const auto& base = t[b.numbers.at("fx/Base")];
  const auto& shapes = t[b.numbers.at("fx/Shapes")];
  // The same index in both tables must stand for the same method, since a call through a slot
  // number compiled for Base has to reach the override in Shapes.
  for (size_t i = 0; i < base.size() && i < shapes.size(); i++) {
    if (slotName(base[i]) == "fx/Shape.area()D") {
      EXPECT_EQ(slotName(shapes[i]), "fx/Shapes.area()D");
    }
    if (slotName(base[i]) == "fx/Shape.corners()I") {
      EXPECT_EQ(slotName(shapes[i]), "fx/Shapes.corners()I");
    }
  }
  // Fatal, as the next line reads the slot just past the inherited ones. Base's slots take the
  // indexes 0 to base.size() - 1, so the first method new in Shapes is at base.size().
  ASSERT_GT(shapes.size(), base.size());
  EXPECT_EQ(slotName(shapes[base.size()]), "fx/Shapes.anonymous()Ljava/lang/Runnable;");
  // Every class keeps its superclass's slots in place.
  for (size_t k = 0; k < t.size(); k++) {
    builder::ImageClass ic = b.read(int32_t(k));
    // 0x200 is ACC_INTERFACE. Interfaces have no table of their own; they must be skipped before
    // the superclass check, because they too name java/lang/Object as superclass and would fail
    // the size comparison.
    if (ic.file.access & 0x200) {
      EXPECT_EQ(ic.tableLength, 0) << ic.file.name();
      continue;
    }
    if (ic.file.superClass == 0) continue;
    const auto& super = t[ic.file.pool[ic.file.superClass].a];
    ASSERT_GE(t[k].size(), super.size());
    for (size_t i = 0; i < super.size(); i++) {
      std::string mine = slotName(t[k][i]), theirs = slotName(super[i]);
      // Compares from the dot on, that is name and descriptor without the declaring class, which
      // may change when a method is overridden.
      EXPECT_EQ(mine.substr(mine.find('.')), theirs.substr(theirs.find('.'))) << ic.file.name() << " slot " << i;
    }
  }
  // A class that overrides and adds nothing shares its superclass's table.
  EXPECT_EQ(b.read(b.numbers.at("fx/Shapes$Nested")).tableLength, IMAGE_MT_SHARE_SUPER);
}

// Method tables of small hierarchies with interfaces: every class keeps its superclass's slots
// (same name and descriptor), and the interfaces' abstract and default methods get slots.
namespace mt {
// An interface carries ACC_ABSTRACT as well as ACC_INTERFACE, as the class file format requires.
constexpr uint16_t PUB = 0x0001, FIN = 0x0010, ABS = 0x0400, IFACE = 0x0200 | 0x0400;
// The last value tells a method with a body from one without: def passes true and abs passes
// false, together with the abstract flag. Both give ()V methods, so in these hierarchies equal
// names mean equal methods.
builder::TableMethod def(const std::string& n) { return {n, "()V", PUB, true}; }         // default / concrete
builder::TableMethod abs(const std::string& n) { return {n, "()V", PUB | ABS, false}; }   // abstract
// The file name is made from the class name, A giving A.class, and the error texts in
// BrokenHierarchiesAreNamed are matched with that prefix.
builder::TableClass cls(const std::string& name, const std::string& super, std::vector<std::string> ifaces,
                        std::vector<builder::TableMethod> methods, uint16_t access = PUB) {
  return {name, name + ".class", access, super, std::move(ifaces), std::move(methods)};
}
// The superclass of an interface is java/lang/Object in a class file, so the interfaces it extends
// go into the interface list.
builder::TableClass iface(const std::string& name, std::vector<std::string> supers,
                          std::vector<builder::TableMethod> methods) {
  return cls(name, "java/lang/Object", std::move(supers), std::move(methods), PUB | IFACE);
}
}  // namespace mt

TEST(BuilderMethodTables, InterfaceMethodsGetSlotsThatSubclassesKeep) {
  using namespace mt;
  // Each group below puts one rule into a few classes. Object also carries a constructor, a final
  // method and a static one, and none of the three may appear in a table. Method names are short
  // and mostly shared, such as go and m, so that a wrong choice shows up in the slot's class name.
  std::vector<builder::TableClass> classes = {
      cls("java/lang/Object", "", {},
          {{"<init>", "()V", PUB, true}, {"hashCode", "()I", PUB, true}, {"finalize", "()V", 0x4, true},
           {"getClass", "()Ljava/lang/Class;", PUB | FIN, true}, {"<clinit>", "()V", 0x8, true}}),
      iface("I", {}, {abs("size"), def("run"), {"helper", "()V", 0x8, true}}),
      iface("J", {}, {abs("go")}),
      iface("L", {}, {def("m")}),
      iface("R", {}, {def("m")}),
      iface("L2", {"L"}, {def("m")}),
      iface("RA", {"L"}, {abs("m")}),
      iface("K1", {}, {def("k"), abs("j")}),
      iface("K2", {"K1"}, {}),
      // default and abstract methods of one interface, then a subclass overriding the default
      cls("A", "java/lang/Object", {"I"}, {def("size")}),
      cls("B", "A", {}, {def("zeta"), def("run")}),
      // an abstract interface method left to a subclass
      cls("P", "java/lang/Object", {"J"}, {}, PUB | ABS),
      cls("Q", "P", {}, {def("go"), def("a")}),
      // conflicting defaults, then a subclass resolving them
      cls("X", "java/lang/Object", {"L", "R"}, {}, PUB | ABS),
      cls("Y", "X", {}, {def("m")}),
      // the more specific default wins whatever the order
      cls("Z", "java/lang/Object", {"L", "L2"}, {}),
      cls("Z2", "java/lang/Object", {"L2", "L"}, {}),
      // re-abstraction: the abstract method of the more specific interface stays
      cls("W", "java/lang/Object", {"RA"}, {}, PUB | ABS),
      // a default replaces an abstract method of an unrelated interface
      cls("NB", "java/lang/Object", {"J", "L"}, {def("go")}),
      cls("NC", "java/lang/Object", {"RA", "R"}, {}, PUB | ABS),
      // an interface inheriting an interface: its methods in declaration order
      cls("U", "java/lang/Object", {"K2"}, {def("j")}),
      // a superclass's public method implements the interface method; a final one fills a new slot
      cls("S1", "java/lang/Object", {}, {def("go")}),
      cls("S2", "S1", {"J"}, {}),
      cls("F1", "java/lang/Object", {}, {{"go", "()V", PUB | FIN, true}}),
      cls("F2", "F1", {"J"}, {}),
      // a class method, even abstract, stays against a default
      cls("C1", "java/lang/Object", {}, {def("m")}),
      cls("C2", "C1", {"L"}, {}),
      cls("AC", "java/lang/Object", {}, {abs("m")}, PUB | ABS),
      cls("AD", "AC", {"L"}, {}, PUB | ABS),
      // new interface slots follow the superclass's interface slots; a subclass adds after them
      cls("Sub", "A", {"L"}, {def("b")}),
      cls("Sub2", "Sub", {}, {def("c")}),
  };
  // After sorting, the position in this vector is the class number that tables uses, and number
  // finds it by name. Sorting later, or adding a class after tables is built, would break that
  // match.
  std::sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  builder::MethodTables tables(classes);
  // An unknown name marks the test as failed and gives 0, so the code below still has a valid
  // index to work with.
  auto number = [&](const std::string& n) {
    for (size_t i = 0; i < classes.size(); i++)
      if (classes[i].name == n) return int32_t(i);
    ADD_FAILURE() << n;
    return int32_t(0);
  };
  // Writes each slot as declaring class and method name, with O for java/lang/Object to keep the
  // expected lists short.
  auto text = [&](const std::string& n) {
    std::vector<std::string> out;
    for (const builder::TableSlot& s : tables.table(number(n))) {
      const builder::TableClass& c = tables.classAt(s.classNumber);
      out.push_back((c.name == "java/lang/Object" ? "O" : c.name) + "." + c.methods[size_t(s.method)].name);
    }
    return out;
  };
  using V = std::vector<std::string>;
  // B shows the steps: it starts with A's four slots, its run replaces I.run in slot 3, and zeta,
  // which has no slot yet, goes to slot 4. S2 needs no new slot for J's go, because the one
  // inherited from S1 already serves. F1's go is final and has no slot, so F2 gets a new one that
  // leads to F1.go. In Z and Z2 the default of L2 wins over that of L, in either order, because L2
  // extends L.
  const std::vector<std::pair<std::string, V>> expected = {
      {"java/lang/Object", {"O.finalize", "O.hashCode"}},
      {"I", {}},
      {"A", {"O.finalize", "O.hashCode", "A.size", "I.run"}},
      {"B", {"O.finalize", "O.hashCode", "A.size", "B.run", "B.zeta"}},
      {"P", {"O.finalize", "O.hashCode", "J.go"}},
      {"Q", {"O.finalize", "O.hashCode", "Q.go", "Q.a"}},
      {"X", {"O.finalize", "O.hashCode", "L.m"}},   // the conflict is marked when the class is read
      {"Y", {"O.finalize", "O.hashCode", "Y.m"}},
      {"Z", {"O.finalize", "O.hashCode", "L2.m"}},
      {"Z2", {"O.finalize", "O.hashCode", "L2.m"}},
      {"W", {"O.finalize", "O.hashCode", "RA.m"}},
      {"NB", {"O.finalize", "O.hashCode", "NB.go", "L.m"}},
      {"NC", {"O.finalize", "O.hashCode", "R.m"}},
      {"U", {"O.finalize", "O.hashCode", "U.j", "K1.k"}},
      {"S1", {"O.finalize", "O.hashCode", "S1.go"}},
      {"S2", {"O.finalize", "O.hashCode", "S1.go"}},
      {"F1", {"O.finalize", "O.hashCode"}},
      {"F2", {"O.finalize", "O.hashCode", "F1.go"}},
      {"C2", {"O.finalize", "O.hashCode", "C1.m"}},
      {"AD", {"O.finalize", "O.hashCode", "AC.m"}},
      {"Sub", {"O.finalize", "O.hashCode", "A.size", "I.run", "Sub.b", "L.m"}},
      {"Sub2", {"O.finalize", "O.hashCode", "A.size", "I.run", "Sub.b", "L.m", "Sub2.c"}},
  };
  for (const auto& [name, slots] : expected) EXPECT_EQ(text(name), slots) << name;
  // Whether the runtime may take the table as built: not where visiting the interfaces again over
  // it marks a conflict (X; NC, whose default of R replaced the abstract method of RA while L's
  // default stays unrelated to R's), nor for an interface.
  const std::vector<std::pair<std::string, bool>> complete = {
      {"java/lang/Object", true}, {"A", true}, {"B", true}, {"X", false}, {"Y", true},  {"Z", true},
      {"Z2", true},               {"W", true}, {"NB", true}, {"NC", false}, {"AD", true}, {"Sub", true},
      {"I", false},
  };
  for (const auto& [name, expect] : complete) EXPECT_EQ(tables.completeAsBuilt(number(name)), expect) << name;
  // Every class keeps every superclass slot's name and descriptor in place.
  for (int32_t k = 0; k < int32_t(classes.size()); k++) {
    const int32_t s = tables.superclassOf(k);
    // A negative number means there is no superclass, as for java/lang/Object. Interfaces are left
    // out because their table is empty and would always be shorter than Object's.
    if (s < 0 || (classes[size_t(k)].access & 0x200) != 0) continue;
    const auto &mine = tables.table(k), &theirs = tables.table(s);
    ASSERT_GE(mine.size(), theirs.size()) << classes[size_t(k)].name;
    for (size_t i = 0; i < theirs.size(); i++) {
      // A slot may belong to different classes in the two tables, so the method is looked up
      // through each slot's own class number before name and descriptor are compared.
      const builder::TableMethod& a = tables.classAt(mine[i].classNumber).methods[size_t(mine[i].method)];
      const builder::TableMethod& b = tables.classAt(theirs[i].classNumber).methods[size_t(theirs[i].method)];
      EXPECT_EQ(a.name + a.descriptor, b.name + b.descriptor) << classes[size_t(k)].name << " slot " << i;
    }
  }
}

TEST(BuilderMethodTables, BrokenHierarchiesAreNamed) {
  using namespace mt;
  // Class A comes first in each list, so table(0) asks for A's table. The faults are a superclass
  // cycle, an interface cycle, a missing interface, a class used as an interface and an interface
  // used as a superclass.
  const std::vector<std::pair<std::vector<builder::TableClass>, std::string>> cases = {
      {{cls("A", "B", {}, {}), cls("B", "A", {}, {})}, "A.class: class A is its own superclass"},
      {{cls("A", "", {"I"}, {}), iface("I", {"I2"}, {}), iface("I2", {"I"}, {})}, " extends itself"},
      {{cls("A", "", {"Missing"}, {})}, "A.class: interface Missing of class A is not in the class path"},
      {{cls("A", "", {"B"}, {}), cls("B", "", {}, {})}, "A.class: interface B of class A is a class"},
      {{cls("A", "I", {}, {}), iface("I", {}, {})}, "A.class: superclass I is an interface"},
  };
  for (const auto& [classes, message] : cases) {
    // Built outside the try, so the constructor must accept a broken hierarchy; the error has to
    // come from asking for the table.
    builder::MethodTables tables(classes);
    try {
      tables.table(0);
      ADD_FAILURE() << "no error for " << message;
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(BuilderImage, BuilderClassFlags) {
  Built b = build({kBoot}, {kApp});
  // Set when creating the class needs no static initialisation. A <clinit> in the class itself or
  // in a superclass rules it out, as initialising a class initialises its superclasses first.
  auto flag = [&](const std::string& c) { return (b.read(b.numbers.at(c)).imageAccess & ACC_CLASS_NO_NEED_TO_INIT) != 0; };
  EXPECT_TRUE(flag("java/lang/Object"));
  EXPECT_TRUE(flag("fx/Flow"));
  EXPECT_FALSE(flag("fx/Shapes"));   // has <clinit>
  EXPECT_FALSE(flag("fx/Square"));   // its superclass has one
  // Interfaces that declare default methods are marked for class initialisation.
  auto defaults = [&](const std::string& c) {
    return (b.read(b.numbers.at(c)).imageAccess & ACC_INTERFACE_HAS_DEFAULTS) != 0;
  };
  // Shape declares a default method, Runnable has only an abstract one, and Shapes is a class, for
  // which the flag is not set even though it implements Shape.
  EXPECT_TRUE(defaults("fx/Shape"));
  EXPECT_FALSE(defaults("java/lang/Runnable"));
  EXPECT_FALSE(defaults("fx/Shapes"));
}

TEST(BuilderImage, PackedIntegers) {
  struct Case {
    std::vector<uint8_t> bytes;
    int32_t value;
  };
  // A byte up to 0x7F is the value itself. First bytes 0x80 to 0xDF start a two-byte form: (first
  // - 0x80) * 256 + second, so 0x81 0x00 is 256 and 0xDF 0xFF is 95 * 256 + 255 = 24575. Results 0
  // to 127 would repeat the one-byte form, so they stand for -128 to -1 instead: 0x80 0x7F is 127
  // - 128 = -1. From 0xE0 on, four big-endian bytes follow; 0xE5 shows that the reader also takes
  // first bytes other than 0xE0.
  const Case cases[] = {{{0x80, 0x7F}, -1},  {{0x80, 0x00}, -128}, {{0x80, 0x80}, 128},
                        {{0x81, 0x00}, 256}, {{0xDF, 0xFF}, 24575}, {{0xE0, 0xFF, 0xFF, 0xFF, 0xFE}, -2},
                        {{0xE5, 0x00, 0x00, 0x00, 0x01}, 1}, {{0x7F}, 127}};
  for (const auto& c : cases) {
    int32_t v = 0;
    // The result is the number of bytes used, which a caller needs to step to the next value. With
    // the last byte cut off it is 0; for the one-byte case that means an empty range.
    EXPECT_EQ(kelvraImage_unpackInt(c.bytes.data(), c.bytes.data() + c.bytes.size(), &v), int32_t(c.bytes.size()));
    EXPECT_EQ(v, c.value);
    // Truncated: never reads past the end.
    EXPECT_EQ(kelvraImage_unpackInt(c.bytes.data(), c.bytes.data() + c.bytes.size() - 1, &v), 0);
  }
  // The values sit on both sides of each change of form: 127 and 128, 24575 and 24576, -128 and
  // -129, with the limits of int32_t at the end.
  for (int32_t v : {0, 1, 127, 128, 255, 256, 24575, 24576, -1, -128, -129, -514, INT32_MIN, INT32_MAX}) {
    uint8_t buffer[KELVRA_PACKED_MAX_BYTES];
    int32_t n = kelvraImage_packInt(v, buffer);
    EXPECT_EQ(n, kelvraImage_packedSize(v));
    if (n == 5) {
      // The writer uses 0xE0 alone for the long form, so the same value gives the same bytes each
      // time, although the reader accepts more.
      EXPECT_EQ(buffer[0], 0xE0);
    }
    int32_t back = 0;
    EXPECT_EQ(kelvraImage_unpackInt(buffer, buffer + n, &back), n);
    EXPECT_EQ(back, v);
  }
}

TEST(BuilderImage, NameTableIsInUnsignedByteOrder) {
  TempDir t;
  // Names whose order differs between signed and unsigned byte comparison.
  const std::vector<std::string> names = {"a/Z", "a/\xC3\x84rger", "a/zeta", "a/Zeta", "a/Z$1"};
  // The bytes C3 84 are one letter in UTF-8. As signed chars they are negative and would sort
  // before the ASCII letters; as unsigned bytes, 195 and 132, they come after z. That is the
  // difference this test needs.
  for (const auto& n : names) writeBytes(t.path + "/app/" + n + ".class", makeClass(n));
  Built b = build({kBoot}, {t.path + "/app"});
  std::vector<std::string> got;
  // The boot classes are in the same image, so the a/ names are picked out; their order among
  // themselves is kept.
  for (const auto& c : b.image.classes)
    if (c.name.rfind("a/", 0) == 0) got.push_back(c.name);
  std::vector<std::string> expected = {"a/Z", "a/Z$1", "a/Zeta", "a/zeta", "a/\xC3\x84rger"};
  EXPECT_EQ(got, expected);
  // The generated table lists them in the same order, the non-ASCII name escaped.
  builder::Description d = builder::parseDescription("mainClass = none\n", "test");
  builder::Outputs o = builder::generate(b.inputs, b.image, d, t.path + "/out");
  // The escapes are octal: 303 is 195 and 204 is 132, the two bytes of the letter. An octal escape
  // ends after three digits, so the characters that follow cannot become part of it.
  size_t z = o.cpp.find("\"a/Zeta\""), u = o.cpp.find("\"a/\\303\\204rger\"");
  ASSERT_NE(z, std::string::npos);
  ASSERT_NE(u, std::string::npos);
  EXPECT_LT(z, u);
}

TEST(BuilderImage, InstanceLayoutAndWellKnownCheck) {
  builder::Inputs in = builder::loadInputs({kBoot}, {kApp});
  struct Case {
    const char* cls;
    const char* field;
    const char* descriptor;
    int32_t word;
  };
  // Word numbers count 4-byte words from the start of the object, with the first field at word 3.
  // In Base the two one-byte fields b and z and the two-byte c fill word 3, and s starts word 4.
  // The long takes words 7 and 8, the double 9 and 10, and the subclass's radius follows at 11. -1
  // is expected for SERIAL, which has no word in the instance.
  const Case cases[] = {
      {"java/lang/Throwable", "backtrace", "Ljava/lang/Object;", 3},
      {"java/lang/Throwable", "cause", "Ljava/lang/Throwable;", 6},
      {"fx/Base", "b", "B", 3},  {"fx/Base", "c", "C", 3},  {"fx/Base", "s", "S", 4},
      {"fx/Base", "l", "J", 7},  {"fx/Base", "z", "Z", 3},  {"fx/Base", "d", "D", 9},
      {"fx/Base", "ref", "Ljava/lang/Object;", 6},   // the 4-byte gap left before the long
      {"fx/Base", "SERIAL", "J", -1},
      {"fx/Shapes", "radius", "D", 11},
  };
  for (const auto& c : cases) EXPECT_EQ(builder::fieldWord(in, c.cls, c.field, c.descriptor), c.word) << c.field;

  using E = builder::WellKnownEntry;
  // The number before the last two is an object word for a field and the instance size for a
  // layout; then comes the reference bitmap, and last the line in the table that messages quote.
  // 0x7A is 1111010 in binary, so bits 1, 3, 4, 5 and 6 are set: the four Throwable fields and
  // also word 1, ahead of the first field. The entries marked true are optional, and their absence
  // gives no message.
  const std::vector<E> good = {
      {E::Class, false, "OBJECT", "java/lang/Object", "", 0, 0, 1},
      {E::Class, false, "THROWABLE", "java/lang/Throwable", "", 0, 0, 2},
      {E::Field, false, "THROWABLE", "detailMessage", "Ljava/lang/String;", 4, 0, 3},
      {E::Field, false, "THROWABLE", "pcTrace", "[I", 5, 0, 4},
      {E::Method, false, "OBJECT", "wait", "(JI)V", 0, 0, 5},
      {E::Method, false, "THROWABLE", "getCause", "()Ljava/lang/Throwable;", 0, 0, 6},
      // words 3 (backtrace), 4, 6 (cause) hold references; pcTrace (5) is an array: also one.
      {E::Layout, false, "THROWABLE", "", "", 7, 0x7A, 7},
      {E::Class, true, "ABSENT", "javax/realtime/Absent", "", 0, 0, 8},
      {E::Field, true, "THROWABLE", "optionalField", "I", 9, 0, 9},
  };
  EXPECT_EQ(builder::checkWellKnown(in, good, "wk.def"), std::vector<std::string>{});
  // The first entry is correct and makes the id THROWABLE known, which the later entries use; so
  // eight entries give seven messages. NOCLASS was not introduced by a class entry. The getCause
  // entry differs in the return type alone, which is part of the descriptor. 0x3A lacks bit 6, the
  // word of cause.
  const std::vector<E> bad = {
      {E::Class, false, "THROWABLE", "java/lang/Throwable", "", 0, 0, 1},
      {E::Class, false, "MISSING", "java/lang/Missing", "", 0, 0, 2},
      {E::Field, false, "THROWABLE", "detailMessage", "Ljava/lang/String;", 5, 0, 3},
      {E::Field, false, "THROWABLE", "nothing", "I", 3, 0, 4},
      {E::Method, false, "THROWABLE", "getCause", "()Ljava/lang/Object;", 0, 0, 5},
      {E::Layout, false, "THROWABLE", "", "", 8, -1, 6},
      {E::Layout, false, "THROWABLE", "", "", 7, 0x3A, 7},
      {E::Field, false, "NOCLASS", "x", "I", 3, 0, 8},
  };
  // All the errors are collected in table order instead of stopping at the first, so one run shows
  // every entry that has to change.
  std::vector<std::string> errors = builder::checkWellKnown(in, bad, "wk.def");
  const std::vector<std::string> expected = {
      "wk.def:2: class java/lang/Missing is not in the class library",
      "wk.def:3: field java/lang/Throwable.detailMessage Ljava/lang/String; is at object word 4, the table says 5",
      "wk.def:4: field java/lang/Throwable.nothing I is not declared",
      "wk.def:5: method java/lang/Throwable.getCause()Ljava/lang/Object; is not declared",
      "wk.def:6: class java/lang/Throwable has 7 instance words, the table says 8",
      "wk.def:7: class java/lang/Throwable has reference bitmap 0x0000007A, the table says 0x0000003A",
      "wk.def:8: unknown class id NOCLASS",
  };
  EXPECT_EQ(errors, expected);
}

TEST(BuilderImage, RuntimeWellKnownTableIsCompiledIn) {
  // Every entry line of the runtime's table is in the builder's compiled copy, at its line.
  std::ifstream in(std::string(KELVRA_RUNTIME_DIR) + "/kelvra_wellknown.def");
  ASSERT_TRUE(in.good());
  std::vector<int> lines;
  std::string line;
  // Line numbers start at 1, as the compiled entries count them. The macro has to stand at the
  // very beginning of the line, so a commented or indented entry is not counted. A new kind of
  // macro must be added to the list here, or the two vectors differ.
  for (int n = 1; std::getline(in, line); n++) {
    for (const char* macro : {"KELVRA_WK_CLASS(", "KELVRA_WK_FIELD(", "KELVRA_WK_METHOD(", "KELVRA_WK_OPTIONAL_CLASS(",
                              "KELVRA_WK_OPTIONAL_FIELD(", "KELVRA_WK_OPTIONAL_METHOD(", "KELVRA_WK_LAYOUT(",
                              "KELVRA_WK_LAZY_CLASS("})
      if (line.rfind(macro, 0) == 0) lines.push_back(n);
  }
  std::vector<int> compiled;
  for (const auto& e : builder::runtimeWellKnownTable()) compiled.push_back(e.line);
  // Without this, two empty vectors would compare equal and the test would pass having checked
  // nothing.
  EXPECT_GT(lines.size(), 100u);
  EXPECT_EQ(compiled, lines);
}

// ---- malformed input ------------------------------------------------------------------------------

TEST(BuilderMalformed, ClassFilesAreRejectedWithAMessageNamingTheFile) {
  const Bytes flow = readBytes(kApp + "/fx/Flow.class");
  auto withVersion = [&](uint16_t major, uint16_t minor) {
    Bytes b = flow;
    // Bytes 4 and 5 of a class file are the minor version, 6 and 7 the major, both big-endian and
    // directly after the four-byte magic number.
    b[4] = uint8_t(minor >> 8), b[5] = uint8_t(minor), b[6] = uint8_t(major >> 8), b[7] = uint8_t(major);
    return b;
  };
  Bytes trailing = flow;
  trailing.push_back(0);
  Bytes magic = flow;
  magic[0] = 0xCB;
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<std::string> texts;
  };
  // Six bytes end in the middle of the version, 40 end further on, and dropping the last byte ends
  // at the very end of the file. One byte too many must be refused as well, so the parser has to
  // use up exactly the whole input.
  const Case cases[] = {
      {"cut in the header", Bytes(flow.begin(), flow.begin() + 6), {"truncated class file"}},
      {"cut in the pool", Bytes(flow.begin(), flow.begin() + 40), {"truncated class file"}},
      {"cut at the end", Bytes(flow.begin(), flow.end() - 1), {"truncated class file"}},
      {"53.0", withVersion(53, 0), {"unsupported class file version 53.0"}},
      {"52.1", withVersion(52, 1), {"unsupported class file version 52.1"}},
      {"44.0", withVersion(44, 0), {"unsupported class file version 44.0"}},
      {"trailing byte", trailing, {"1 trailing bytes"}},
      {"bad magic", magic, {"bad magic number"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> texts = c.texts;
    texts.push_back("/some/dir/fx/Flow.class");
    // The path is just a label for messages: the bytes are passed in, and no such file has to
    // exist.
    expectError([&] { builder::parseClassFile(c.bytes.data(), c.bytes.size(), "/some/dir/fx/Flow.class"); }, texts);
  }
  // Accepted versions: 45 to 51 with any minor, 52.0.
  for (auto [major, minor] : {std::pair{45, 3}, std::pair{51, 65535}, std::pair{52, 0}}) {
    Bytes b = withVersion(uint16_t(major), uint16_t(minor));
    EXPECT_NO_THROW(builder::parseClassFile(b.data(), b.size(), "x"));
  }
}

TEST(BuilderMalformed, IllegalOpcodeAndBadIndexes) {
  // An internal opcode in class-file code.
  builder::ClassFile flow;
  Bytes bytes = readBytes(kApp + "/fx/Flow.class");
  flow = builder::parseClassFile(bytes.data(), bytes.size(), "Flow.class");
  const Bytes& code = flow.methods[1].code->bytes;
  // The parsed class does not say where its code lay in the file, so the code bytes are searched
  // for to find the offset. The iterator belongs to bytes; the patched copy is therefore indexed
  // by the distance from the beginning.
  auto at = std::search(bytes.begin(), bytes.end(), code.begin(), code.end());
  ASSERT_NE(at, bytes.end());
  Bytes patched = bytes;
  // The defined JVM instructions end at 0xc9, so 0xd7 cannot come from a compiler. It replaces the
  // first byte of the method's code, which is why the message says pc 0.
  patched[size_t(at - bytes.begin())] = 0xd7;
  expectError([&] { builder::parseClassFile(patched.data(), patched.size(), "Flow.class"); },
              {"Flow.class", "illegal opcode 0xd7 at pc 0"});
  // A super_class index that names a Utf8 entry instead of a Class.
  Bytes c = makeClass("a/B");
  // Four two-byte counts take the last 8 bytes, so size - 9 is the low byte of super_class. It
  // changes from 4 to 3, and entry 3 is the Utf8 with the superclass's name, tag 1.
  c[c.size() - 9] = 3;   // super_class := 3 (a Utf8)
  expectError([&] { builder::parseClassFile(c.data(), c.size(), "B.class"); }, {"B.class", "super_class", "tag 1"});
}

TEST(BuilderMalformed, ClassPathProblems) {
  TempDir t;
  writeBytes(t.path + "/one/fx/Flow.class", readBytes(kApp + "/fx/Flow.class"));
  writeBytes(t.path + "/two/fx/Flow.class", readBytes(kApp + "/fx/Flow.class"));
  writeBytes(t.path + "/moved/fx/Other.class", readBytes(kApp + "/fx/Flow.class"));
  // The error for a duplicate must name both files, since either of them may be the one to remove.
  expectError([&] { builder::loadInputs({kBoot}, {t.path + "/one", t.path + "/two"}); },
              {t.path + "/two/fx/Flow.class", "duplicate class fx/Flow", t.path + "/one/fx/Flow.class"});
  expectError([&] { builder::loadInputs({kBoot}, {t.path + "/moved"}); },
              {t.path + "/moved/fx/Other.class", "defines class fx/Flow, expected fx/Other"});
  // With no boot path nothing supplies java/lang/Object. This case goes through build, so the
  // error may come from loading or from building the image.
  expectError([&] { build({}, {t.path + "/one"}); },
              {"Flow.class", "superclass java/lang/Object of class fx/Flow is not in the class path"});
  expectError([&] { builder::loadInputs({t.path + "/absent"}, {}); }, {t.path + "/absent", "no such class path entry"});
}

TEST(BuilderMalformed, CorruptJarsAreRejected) {
  const Bytes jar = readBytes(kJar);
  // The end-of-central-directory record: its offset field points at the central directory.
  size_t end = jar.size() - 22;
  while (end > 0 && !(jar[end] == 0x50 && jar[end + 1] == 0x4b && jar[end + 2] == 5 && jar[end + 3] == 6)) end--;
  // The record is 22 bytes long when it has no comment, so the search starts there and moves
  // towards the front until the signature PK 5 6 matches. Reaching 0 means it was not found, and
  // the patches below would hit the wrong bytes.
  ASSERT_GT(end, 0u);
  Bytes badDirectory = jar;
  // Byte 16 of the record starts the little-endian offset of the central directory, which becomes
  // 0x7FFFFFFF, far past the end of the file.
  badDirectory[end + 16] = 0xFF, badDirectory[end + 17] = 0xFF, badDirectory[end + 18] = 0xFF, badDirectory[end + 19] = 0x7F;
  Bytes truncated(jar.begin(), jar.begin() + long(jar.size() / 2));
  // Every local header offset past the end; and the data of fx/Flow.class damaged.
  auto le32 = [](const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
  };
  auto le16 = [](const Bytes& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; };
  Bytes badLocal = jar, badData = jar;
  bool damaged = false;
  // Walks the central directory. An entry is 46 fixed bytes followed by name, extra field and
  // comment, whose lengths are at 28, 30 and 32. The walk reads jar, not the copies being changed,
  // so the damage cannot lead it astray.
  for (size_t pos = le32(jar, end + 16); pos < end; pos += 46 + le16(jar, pos + 28) + le16(jar, pos + 30) + le16(jar, pos + 32)) {
    // The local header offset is at byte 42 of the entry and becomes 0x0FFFFFF0.
    badLocal[pos + 42] = 0xF0, badLocal[pos + 43] = 0xFF, badLocal[pos + 44] = 0xFF, badLocal[pos + 45] = 0x0F;
    std::string name(jar.begin() + long(pos + 46), jar.begin() + long(pos + 46 + le16(jar, pos + 28)));
    if (name == "fx/Flow.class") {
      size_t local = le32(jar, pos + 42);
      // The data starts after the 30 fixed bytes of the local header and its own name and extra
      // field, whose lengths are at 26 and 28. They are read from the local header because its
      // extra field may be longer or shorter than the one in the directory. Flipping bits with
      // 0x55 always changes the byte, here the sixth of the data.
      badData[local + 30 + le16(jar, local + 26) + le16(jar, local + 28) + 5] ^= 0x55;
      damaged = true;
    }
  }
  // If the fixture jar lost this entry, badData would be an intact jar and the last case would
  // fail for a misleading reason.
  ASSERT_TRUE(damaged);
  struct Case {
    const char* what;
    Bytes bytes;
    const char* text;
  };
  const Case cases[] = {{"directory offset", badDirectory, "central directory out of bounds"},
                        {"truncated", truncated, "no end-of-central-directory record"},
                        {"local header offset", badLocal, "local header out of bounds"},
                        {"damaged data", badData, "fx/Flow.class): malformed zip entry"}};
  TempDir t;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = t.path + "/bad.jar";
    writeBytes(path, c.bytes);
    expectError([&] { builder::loadInputs({kBoot}, {path}); }, {path, c.text});
  }
}

// Runs the builder executable; returns its exit status and standard error.
std::pair<int, std::string> runBuilder(const std::string& arguments) {
  // The order of the redirections matters: standard error first goes to the pipe, then standard
  // output is dropped. The other way round both would be dropped. Arguments go through a shell
  // without quoting, so paths with spaces would be split.
  std::string command = std::string(KELVRA_BUILDER_EXECUTABLE) + " " + arguments + " 2>&1 >/dev/null";
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
  // Reached after reading to the end of the output, so the child cannot be left waiting on a full
  // pipe. A status that is not a normal exit is returned as -1 and thus matches none of the
  // expected codes.
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(BuilderMalformed, FailedRunLeavesNoOutputBehind) {
  TempDir t;
  // The stream is a temporary and is closed at the end of the statement, so the description is
  // complete on disk before the builder reads it.
  std::ofstream(t.path + "/app.desc") << "mainClass = fx.Shapes\n";
  const Bytes flow = readBytes(kApp + "/fx/Flow.class");
  writeBytes(t.path + "/bad/fx/Flow.class", Bytes(flow.begin(), flow.begin() + 100));
  // All four runs share the description file and the output directory. The description is
  // rewritten between runs, and the later runs find the output of the good one.
  std::string common = " --description " + t.path + "/app.desc --output " + t.path + "/out";
  auto [status, text] = runBuilder("--bootcp " + kBoot + " --cp " + t.path + "/bad" + common);
  EXPECT_EQ(status, 1);
  EXPECT_NE(text.find(t.path + "/bad/fx/Flow.class: truncated class file"), std::string::npos) << text;
  // Not even the directory may exist, so nothing can be written before the class files have been
  // read.
  EXPECT_FALSE(fs::exists(t.path + "/out"));
  // A good run writes all four outputs; a later failing run leaves them and no temporaries.
  auto [ok, okText] = runBuilder("--bootcp " + kBoot + " --cp " + kApp + common);
  ASSERT_EQ(ok, 0) << okText;
  // Kept to show below that a failing run leaves the earlier image byte for byte the same, not
  // merely a file of that name.
  Bytes image = readBytes(t.path + "/out/image.bin");
  std::ofstream(t.path + "/app.desc") << "mainClass = fx.Missing\n";
  auto [again, againText] = runBuilder("--bootcp " + kBoot + " --cp " + kApp + common);
  EXPECT_EQ(again, 1);
  EXPECT_NE(againText.find("main class fx/Missing is not in the class path"), std::string::npos) << againText;
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(t.path + "/out")) {
    files++;
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos);
  }
  // Counting the files catches leftovers whose names do not contain .tmp, and also an output that
  // was removed.
  EXPECT_EQ(files, 4u);
  EXPECT_EQ(readBytes(t.path + "/out/image.bin"), image);
  // A main class without a main method is refused too.
  std::ofstream(t.path + "/app.desc") << "mainClass = fx.Flow\n";
  auto [noMain, noMainText] = runBuilder("--bootcp " + kBoot + " --cp " + kApp + common);
  EXPECT_EQ(noMain, 1);
  EXPECT_NE(noMainText.find("main class fx/Flow (" + kApp + "/fx/Flow.class) has no method public static void main"),
            std::string::npos) << noMainText;
}

TEST(BuilderMalformed, DescriptionErrorsNameTheLine) {
  // The first line is valid, so the error must carry the number of the second.
  expectError([] { builder::parseDescription("heapSize = 12\nbogus = 1\n", "app.desc"); }, {"app.desc:2", "unknown key bogus"});
  expectError([] { builder::parseDescription("maxThreads = many\n", "app.desc"); }, {"app.desc:1", "not a number"});
  expectError([] { builder::parseDescription("property = =x\n", "app.desc"); }, {"app.desc:1", "name=value"});
  expectError([] { builder::parseDescription("\n# sizes\nmaxThreads = 4294967296\n", "app.desc"); },
              {"app.desc:3", "does not fit in 32 bits"});
  EXPECT_NO_THROW(builder::parseDescription("heapSize = 4294967296\n", "app.desc"));
}

TEST(BuilderImage, ResourceFilesFromTheDescription) {
  TempDir t;
  std::ofstream(t.path + "/logging.properties") << "level=INFO\n";
  // The text before the equals sign is the resource's name, with ${java.home} kept as written, and
  // the text after it is the file. A relative file is looked up in the directory of the
  // description, which is why the description's path lies in the temporary directory.
  builder::Description d =
      builder::parseDescription("resource = ${java.home}/lib/logging.properties=logging.properties\n", t.path + "/app.desc");
  builder::Inputs in = builder::loadInputs({kBoot}, {kApp});
  builder::addResourceFiles(in, d);
  // One resource from the description and the greeting that comes with the fixture application.
  // They end up sorted by name, not in the order they were added.
  ASSERT_EQ(in.resources.size(), 2u);
  EXPECT_EQ(in.resources[0].name, "${java.home}/lib/logging.properties");   // '$' sorts before 'f'
  EXPECT_EQ(std::string(in.resources[0].data.begin(), in.resources[0].data.end()), "level=INFO\n");
  EXPECT_EQ(in.resources[1].name, "fx/greeting.txt");
  builder::Description twice = builder::parseDescription("resource = fx/greeting.txt=logging.properties\n", t.path + "/app.desc");
  // in already holds the fixture's greeting, so a second resource of that name is refused instead
  // of replacing it, and the message names the other source.
  expectError([&] { builder::addResourceFiles(in, twice); }, {"resource fx/greeting.txt is also in", "greeting.txt"});
  builder::Description missing = builder::parseDescription("resource = a=absent.txt\n", t.path + "/app.desc");
  expectError([&] { builder::addResourceFiles(in, missing); }, {t.path + "/absent.txt"});
}

TEST(BuilderNames, JniAndDirectSymbols) {
  // JNI turns a slash into _, an underscore into _1 and other characters into _0 with four hex
  // digits, so $ becomes _00024. This keeps a package separator and an underscore in a name apart.
  EXPECT_EQ(builder::jniShortName("a/b_c/D$E", "f_g"), "Java_a_b_1c_D_00024E_f_1g");
  // The long name adds two underscores and the argument descriptors without the return type. There
  // [ becomes _3 and ; becomes _2, so the three underscores in a row are the separator and the
  // start of _3.
  EXPECT_EQ(builder::jniLongName("a/B", "m", "([Ljava/lang/String;IJ)V"), "Java_a_B_m___3Ljava_lang_String_2IJ");
  // The two UTF-8 bytes are decoded to one character, U+00C4, before escaping; escaping them byte
  // by byte would give two escapes and a name the JNI rules do not produce.
  EXPECT_EQ(builder::jniShortName("a/\xC3\x84", "m"), "Java_a__000c4_m");
  EXPECT_EQ(builder::directNativeName("java/lang/Runtime", "traceInstructions"), "Kvl_java_lang_Runtime_traceInstructions");
  EXPECT_EQ(builder::directNativeName("a/\xC3\x84", "m"), "");
}

}  // namespace
