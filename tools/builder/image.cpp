/*
 * Turns class path entries into a packed class image and reads such an image back. Loading gathers
 * class files and resources from directories and archives into maps keyed by name, then sorts
 * them, and a class's place in that order becomes its number in the image. The builder resolves
 * superclasses and interfaces to those numbers and writes each class from an extended copy of its
 * constant pool, ending with a method table stored as differences from the superclass's. The
 * reader walks the same sequence of items, so writer and reader must change together. Expanding a
 * stored table needs the superclass's expanded table first, and a field layout likewise needs the
 * superclass's layout.
 */
#include "image.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "kelvra_fusion.h"
#include "kelvra_image.h"
#include "mtable.h"
#include "zip.h"

namespace builder {
namespace {

constexpr uint16_t ACC_PRIVATE = 0x0002, ACC_STATIC = 0x0008, ACC_NATIVE = 0x0100, ACC_INTERFACE = 0x0200;

// Orders names by unsigned byte value. Without the casts a signed char would turn the byte 0xC3
// into -61 and put it before 'a' (0x61); here it comes after.
bool byteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
}

// ----------------------------------------------------------------------------------------------
// Inputs
// ----------------------------------------------------------------------------------------------

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Decides by suffix alone, ignoring case, so "LIB.JAR" counts as an archive. The cast to unsigned
// char matters because std::tolower is undefined for negative values other than EOF.
bool isArchive(const std::string& path) {
  std::string lower = path;
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return endsWith(lower, ".jar") || endsWith(lower, ".zip");
}

// One collector serves both the boot path and the class path, so a class found on both is an
// error, while a repeated resource is silently dropped.
struct Collector {
  std::map<std::string, InputClass> classes;
  std::map<std::string, Resource> resources;

  void add(const std::string& entryName, Bytes data, const std::string& origin, bool boot) {
    if (entryName.empty() || entryName.back() == '/') return;
    // Classes under META-INF, such as META-INF/versions/9/a/B.class, define a/B; their entry path
    // would fail the name check below.
    if (entryName.rfind("META-INF/", 0) == 0 && endsWith(entryName, ".class")) return;
    // Several archives can each have a module descriptor at the root, and these would otherwise
    // clash as duplicate classes.
    if (entryName == "module-info.class") return;
    if (endsWith(entryName, ".class")) {
      ClassFile cf = parseClassFile(data.data(), data.size(), origin);
      // Drops the six characters of ".class": the entry a/B.class must define class a/B.
      std::string expected = entryName.substr(0, entryName.size() - 6);
      if (cf.name() != expected)
        throw BuildError(origin + ": defines class " + cf.name() + ", expected " + expected);
      // The name is copied out here because cf is moved into the map below.
      std::string name = cf.name();
      auto it = classes.find(name);
      if (it != classes.end())
        throw BuildError(origin + ": duplicate class " + name + " (also in " + it->second.file.origin + ")");
      classes.emplace(name, InputClass{std::move(cf), boot, std::move(data)});
      return;
    }
    // Manifests are left out of the resources, whichever entry they come from.
    if (entryName == "META-INF/MANIFEST.MF") return;
    // The first resource of a name on the path wins, as a class path lookup would find it.
    resources.emplace(entryName, Resource{entryName, std::move(data), origin});
  }

  // Feeds one path entry, a directory tree or an archive, through add(). A missing entry or one of
  // another kind stops the build instead of being ignored.
  void addEntry(const std::string& path, bool boot) {
    namespace fs = std::filesystem;
    // The error_code overloads keep file system failures from surfacing as filesystem_error; they
    // are turned into BuildError with the path in front.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      std::vector<std::string> files;
      for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path().string());
      }
      if (ec) throw BuildError(path + ": cannot read directory: " + ec.message());
      // Directory iteration order is unspecified. Sorting makes the processing order, and so the
      // first error reported, repeatable.
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        // The generic form uses '/' on every platform, which is what class names and archive
        // entries use.
        std::string relative = fs::relative(file, path, ec).generic_string();
        if (ec) throw BuildError(file + ": " + ec.message());
        Bytes data;
        std::string error;
        if (!readFileBytes(file, data, error)) throw BuildError(error);
        add(relative, std::move(data), file, boot);
      }
      return;
    }
    if (!fs::exists(path, ec)) throw BuildError(path + ": no such class path entry");
    if (!isArchive(path)) throw BuildError(path + ": class path entry is neither a directory nor a jar or zip file");
    ZipArchive zip;
    std::string error;
    if (!zip.open(path, error)) throw BuildError(error);
    for (const auto& entry : zip.entries()) {
      if (entry.name.empty() || entry.name.back() == '/') continue;
      Bytes data;
      if (!zip.read(entry, data, error)) throw BuildError(error);
      add(entry.name, std::move(data), path + "(" + entry.name + ")", boot);
    }
  }
};

// ----------------------------------------------------------------------------------------------
// Writing
// ----------------------------------------------------------------------------------------------

struct Out {
  // Bytes written so far. Fixed-width values go in most significant byte first, the order in which
  // In reads them.
  Bytes b;
  // Keeps only the low eight bits, which is why u2 can pass v on unmasked: u2(0x1234) appends
  // 0x12, then 0x34.
  void u1(uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
  void u2(uint32_t v) {
    u1(v >> 8);
    u1(v);
  }
  void u4(uint32_t v) {
    u2(v >> 16);
    u2(v & 0xFFFF);
  }
  // Variable-length form for signed values. packInt returns the number of bytes it used, and only
  // those are appended. Negative values are needed too, for instance the -1 markers in method
  // tables.
  void pk(int32_t v) {
    uint8_t tmp[KELVRA_PACKED_MAX_BYTES];
    int32_t n = kelvraImage_packInt(v, tmp);
    b.insert(b.end(), tmp, tmp + n);
  }
  // The length is a fixed four bytes, not packed; In::lengthAndBytes expects exactly that.
  void lengthAndBytes(const Bytes& bytes) {
    u4(static_cast<uint32_t>(bytes.size()));
    b.insert(b.end(), bytes.begin(), bytes.end());
  }
};

// Native MethodHandle methods whose argument list depends on the call site. Their descriptor does
// not give the argument size, so the writer stores a fixed constant for them in place of the
// computed word count.
bool isPolymorphic(const ClassFile& cf, const Method& m) {
  static const std::set<std::string> names = {"invoke", "invokeExact", "invokeBasic", "linkToVirtual",
                                              "linkToStatic", "linkToSpecial", "linkToInterface"};
  return cf.name() == "java/lang/invoke/MethodHandle" && (m.access & ACC_NATIVE) != 0 &&
         names.count(cf.utf8(m.nameIndex)) != 0;
}

// Neither static nor private, and not <init> or <clinit>, the names that start with '<'.
bool isVirtual(const ClassFile& cf, const Method& m) {
  return (m.access & (ACC_STATIC | ACC_PRIVATE)) == 0 && cf.utf8(m.nameIndex)[0] != '<';
}


// Writes the image for one set of inputs. It keeps a reference to them, so they must outlive the
// builder, and their order must not change, since class numbers are positions in inputs.classes.
class ImageBuilder {
 public:
  // The method tables are built in the initializer list, before the body runs; describe() is
  // therefore static and works from its argument alone. The size limit keeps every class number
  // within 15 bits, so it fits the 16-bit operand of an image class constant.
  explicit ImageBuilder(const Inputs& inputs) : inputs_(inputs), methodTables_(describe(inputs)) {
    for (size_t i = 0; i < inputs.classes.size(); i++) numbers_[inputs.classes[i].file.name()] = static_cast<int32_t>(i);
    if (inputs.classes.size() > 0x7FFF)
      throw BuildError("too many classes for the image (" + std::to_string(inputs.classes.size()) + ", at most 32767)");
  }

  // Writes the classes in number order and notes each native method with its class number and its
  // index in that class. Padding goes in before the offset is taken, so every class starts
  // aligned.
  Image build() {
    Image image;
    for (size_t i = 0; i < inputs_.classes.size(); i++) {
      const ClassFile& cf = inputs_.classes[i].file;
      Out out = writeClass(static_cast<int32_t>(i));
      while (image.bytes.size() % IMAGE_CLASS_ALIGNMENT != 0) image.bytes.push_back(0);
      ImageClassInfo info;
      info.name = cf.name();
      // The recorded size excludes padding: with an alignment of 8, a class of 21 bytes would be
      // listed as 21 and followed by three zero bytes.
      info.offset = static_cast<uint32_t>(image.bytes.size());
      info.size = static_cast<uint32_t>(out.b.size());
      image.bytes.insert(image.bytes.end(), out.b.begin(), out.b.end());
      image.classes.push_back(info);
      for (size_t m = 0; m < cf.methods.size(); m++) {
        const Method& method = cf.methods[m];
        if ((method.access & ACC_NATIVE) == 0) continue;
        image.natives.push_back(NativeMethod{static_cast<int32_t>(i), static_cast<int32_t>(m), cf.name(),
                                             cf.utf8(method.nameIndex), cf.utf8(method.descriptorIndex),
                                             method.access, inputs_.classes[i].boot});
      }
    }
    while (image.bytes.size() % IMAGE_CLASS_ALIGNMENT != 0) image.bytes.push_back(0);
    return image;
  }

 private:
  // Superclasses and interfaces must themselves be among the inputs, because the image refers to
  // them by number. The role only serves the error message.
  int32_t numberOf(const std::string& name, const ClassFile& user, const char* role) const {
    auto it = numbers_.find(name);
    if (it == numbers_.end())
      throw BuildError(user.origin + ": " + role + " " + name + " of class " + user.name() + " is not in the class path");
    return it->second;
  }

  // The method table of class k (empty for interfaces).
  const std::vector<TableSlot>& table(int32_t k) { return methodTables_.table(k); }

  // Reduces each class to what MethodTables takes. Superclass and interfaces stay names here, and
  // the classes keep their order so that table numbers agree with class numbers.
  static MethodTables describe(const Inputs& inputs) {
    std::vector<TableClass> classes;
    classes.reserve(inputs.classes.size());
    for (const InputClass& input : inputs.classes) {
      const ClassFile& cf = input.file;
      TableClass c;
      c.name = cf.name();
      c.origin = cf.origin;
      c.access = cf.access;
      c.superName = cf.superName();
      for (uint16_t i : cf.interfaces) c.interfaceNames.push_back(cf.className(i));
      for (const Method& m : cf.methods)
        c.methods.push_back(TableMethod{cf.utf8(m.nameIndex), cf.utf8(m.descriptorIndex), m.access, m.code.has_value()});
      classes.push_back(std::move(c));
    }
    return MethodTables(std::move(classes));
  }

  // True when the class or a superclass declares <clinit>()V. The walk ends at the class without a
  // superclass, so a class with no initializer of its own still needs initialization when a parent
  // has one.
  bool needsInit(int32_t k) {
    while (true) {
      const ClassFile& cf = inputs_.classes[k].file;
      for (const auto& m : cf.methods)
        if (cf.utf8(m.nameIndex) == "<clinit>" && cf.utf8(m.descriptorIndex) == "()V") return true;
      if (cf.superClass == 0) return false;
      k = numberOf(cf.superName(), cf, "superclass");
    }
  }

  // Serializes class k. The pool has to be complete before its count is written, so superclass,
  // interface and name-and-type entries are all resolved first and the output begins only after
  // that.
  Out writeClass(int32_t k) {
    const ClassFile& cf = inputs_.classes[k].file;
    // New constants go only at the end of this copy. Existing indexes, including those inside
    // bytecode and raw annotation bytes, therefore stay valid unchanged.
    std::vector<Constant> pool = cf.pool;
    auto imageClassEntry = [&](const std::string& name, const char* role) {
      int32_t number = numberOf(name, cf, role);
      // Entries of this tag are appended only here, so the search starts behind the original pool.
      // With an original size of 40 the superclass gets index 40 and a first, different interface
      // 41.
      for (size_t i = cf.pool.size(); i < pool.size(); i++)
        if (pool[i].tag == IMAGE_CP_IMAGE_CLASS && pool[i].a == number) return static_cast<uint16_t>(i);
      Constant c;
      c.tag = IMAGE_CP_IMAGE_CLASS;
      c.a = static_cast<uint16_t>(number);
      pool.push_back(c);
      return static_cast<uint16_t>(pool.size() - 1);
    };
    // Finds or appends the pair, so that a field or method can name both parts with one index. The
    // search covers the original pool as well, since an entry used by a field or method reference
    // often fits.
    auto nameAndType = [&](uint16_t name, uint16_t descriptor) {
      for (size_t i = 1; i < pool.size(); i++)
        if (pool[i].tag == IMAGE_CP_NAME_AND_TYPE && pool[i].a == name && pool[i].b == descriptor)
          return static_cast<uint16_t>(i);
      Constant c;
      c.tag = IMAGE_CP_NAME_AND_TYPE;
      c.a = name;
      c.b = descriptor;
      pool.push_back(c);
      return static_cast<uint16_t>(pool.size() - 1);
    };
    if (cf.superClass == 0 && cf.name() != "java/lang/Object")
      throw BuildError(cf.origin + ": class " + cf.name() + " has no superclass");
    // Index 0 stands for "no superclass"; slot 0 of the pool is never a real entry. After the
    // check above only java/lang/Object can get it.
    uint16_t superEntry = cf.superClass == 0 ? 0 : imageClassEntry(cf.superName(), "superclass");
    std::vector<uint16_t> interfaceEntries;
    for (uint16_t i : cf.interfaces) {
      // The number is looked up first because the access flags of the target are needed to reject
      // a class listed as an interface.
      int32_t number = numberOf(cf.className(i), cf, "interface");
      if ((inputs_.classes[number].file.access & ACC_INTERFACE) == 0)
        throw BuildError(cf.origin + ": " + cf.className(i) + " is not an interface");
      interfaceEntries.push_back(imageClassEntry(cf.className(i), "interface"));
    }
    std::vector<uint16_t> fieldNat, methodNat;
    for (const auto& f : cf.fields) fieldNat.push_back(nameAndType(f.nameIndex, f.descriptorIndex));
    for (const auto& m : cf.methods) methodNat.push_back(nameAndType(m.nameIndex, m.descriptorIndex));
    // The helpers above narrow indexes to 16 bits as they hand them out. This check stops an
    // oversized pool before any wrapped index is written.
    if (pool.size() > 65535)
      throw BuildError(cf.origin + ": constant pool of " + cf.name() + " too large for the image");

    Out out;
    // The count includes the unused slot 0, which is not written: a pool with five real
    // single-slot entries is announced as 6.
    out.pk(static_cast<int32_t>(pool.size()));
    for (size_t i = 1; i < pool.size(); i++) {
      const Constant& c = pool[i];
      if (c.tag == 0) continue;  // second slot of a Long or Double
      out.u1(c.tag);
      // Which operands are packed and which have a fixed width is part of the format. The switch
      // in readImageClass has to agree case by case, or everything after the first mismatch is
      // misread.
      switch (c.tag) {
        case IMAGE_CP_UTF8:
          out.u2(static_cast<uint32_t>(c.utf8.size()));
          out.b.insert(out.b.end(), c.utf8.begin(), c.utf8.end());
          break;
        case IMAGE_CP_INTEGER:
        case IMAGE_CP_FLOAT:
          out.u4(c.value);
          break;
        case IMAGE_CP_LONG:
        case IMAGE_CP_DOUBLE:
          out.u4(c.value);
          out.u4(c.low);
          break;
        case IMAGE_CP_CLASS:
        case IMAGE_CP_METHOD_TYPE:
          out.pk(c.a);
          break;
        case IMAGE_CP_STRING:
        case IMAGE_CP_IMAGE_CLASS:
          out.u2(c.a);
          break;
        case IMAGE_CP_FIELDREF:
        case IMAGE_CP_METHODREF:
        case IMAGE_CP_INTERFACE_METHODREF:
          out.u2(c.a);
          out.u2(c.b);
          break;
        case IMAGE_CP_NAME_AND_TYPE:
        case IMAGE_CP_INVOKE_DYNAMIC:
          out.pk(c.a);
          out.pk(c.b);
          break;
        case IMAGE_CP_METHOD_HANDLE:
          out.u1(c.a);
          out.pk(c.b);
          break;
        default:
          throw BuildError(cf.origin + ": internal: constant tag " + std::to_string(c.tag));
      }
    }
    // These bits share the 16-bit flag word with the class file's own flags. They are cleared
    // first so that stray bits in the input cannot pass for facts established by the builder.
    uint16_t access = cf.access & ~(ACC_CLASS_NO_NEED_TO_INIT | ACC_CLASS_OF_BOOTLOADER | ACC_CLASS_IN_ROM |
                                    ACC_INTERFACE_HAS_DEFAULTS | ACC_CLASS_TABLE_COMPLETE);
    if (inputs_.classes[k].boot) access |= ACC_CLASS_OF_BOOTLOADER;
    // A non-static, non-private interface method with a body is a default method; one is enough to
    // set the flag.
    if (cf.access & ACC_INTERFACE)
      for (const auto& m : cf.methods)
        if (isVirtual(cf, m) && m.code) access |= ACC_INTERFACE_HAS_DEFAULTS;
    if (!needsInit(k)) access |= ACC_CLASS_NO_NEED_TO_INIT;
    if (methodTables_.completeAsBuilt(k)) access |= ACC_CLASS_TABLE_COMPLETE;
    out.u2(access);
    out.pk(cf.thisClass);
    out.pk(superEntry);
    out.pk(static_cast<int32_t>(interfaceEntries.size()));
    for (uint16_t e : interfaceEntries) out.pk(e);

    out.pk(static_cast<int32_t>(cf.fields.size()));
    for (size_t i = 0; i < cf.fields.size(); i++) {
      const Field& f = cf.fields[i];
      out.pk(f.access);
      out.u2(fieldNat[i]);
      // The bits announce which attributes follow. Absent ones take no space, so the order of the
      // writes below must match the order in which the reader tests the bits.
      uint32_t bits = (f.constantValue ? IMAGE_FIELD_CONSTANT_VALUE : 0) | (f.signature ? IMAGE_FIELD_SIGNATURE : 0) |
                      (f.visibleAnnotations ? IMAGE_FIELD_RV_ANNOTATIONS : 0) |
                      (f.visibleTypeAnnotations ? IMAGE_FIELD_RV_TYPE_ANNOTATIONS : 0);
      out.pk(static_cast<int32_t>(bits));
      if (f.constantValue) out.pk(*f.constantValue);
      if (f.signature) out.pk(*f.signature);
      if (f.visibleAnnotations) out.lengthAndBytes(*f.visibleAnnotations);
      if (f.visibleTypeAnnotations) out.lengthAndBytes(*f.visibleTypeAnnotations);
    }

    out.pk(static_cast<int32_t>(cf.methods.size()));
    for (size_t i = 0; i < cf.methods.size(); i++) {
      const Method& m = cf.methods[i];
      out.pk(m.access);
      out.u2(methodNat[i]);
      out.pk(isPolymorphic(cf, m) ? IMAGE_POLYMORPHIC_ARGUMENT_WORDS : argumentWords(cf.utf8(m.descriptorIndex)));
      out.pk(-1);  // no call-from-compiled adapters
      uint32_t bits = (m.code ? IMAGE_METHOD_CODE : 0) | (m.exceptions ? IMAGE_METHOD_EXCEPTIONS : 0) |
                      (m.signature ? IMAGE_METHOD_SIGNATURE : 0) |
                      (m.visibleAnnotations ? IMAGE_METHOD_RV_ANNOTATIONS : 0) |
                      (m.visibleParameterAnnotations ? IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS : 0) |
                      (m.visibleTypeAnnotations ? IMAGE_METHOD_RV_TYPE_ANNOTATIONS : 0) |
                      (m.annotationDefault ? IMAGE_METHOD_ANNOTATION_DEFAULT : 0) |
                      (m.parameters ? IMAGE_METHOD_PARAMETERS : 0);
      out.pk(static_cast<int32_t>(bits));
      if (m.code) {
        const Code& c = *m.code;
        out.pk(c.maxLocals);
        out.pk(static_cast<int32_t>(c.bytes.size()));
        // Image code cannot be written at run time: its fused sequences are marked here, as the
        // interpreter marks them in class-file code at run time.
        Bytes code = c.bytes;
        // Fusing works in place on the copy, leaving the inputs unchanged and the length as
        // already written. Code read back from the image therefore contains the fused form, not
        // the class file's bytes.
        kelvraFusion_fuseCode(code.data(), static_cast<intptr_t>(code.size()));
        out.b.insert(out.b.end(), code.begin(), code.end());
        out.pk(static_cast<int32_t>(c.handlers.size()));
        for (const auto& h : c.handlers) {
          out.pk(h.startPc);
          out.pk(h.endPc);
          out.pk(h.handlerPc);
          out.pk(h.catchType);
        }
        // The call-site bit has no data behind it; the flag itself is the information. An empty
        // line list is treated as absent.
        uint32_t codeBits = (!c.lines.empty() ? IMAGE_CODE_LINE_NUMBERS : 0) |
                            (c.localVariables ? IMAGE_CODE_LOCAL_VARIABLES : 0) |
                            (c.localVariableTypes ? IMAGE_CODE_LOCAL_VARIABLE_TYPES : 0) |
                            (c.callSites ? IMAGE_CODE_CALL_SITES : 0);
        out.pk(static_cast<int32_t>(codeBits));
        if (!c.lines.empty()) {
          // The count includes the closing pair, so three line entries are announced as 4 and
          // followed by the end marker.
          out.pk(static_cast<int32_t>(c.lines.size() + 1));
          for (const auto& [pc, line] : c.lines) {
            out.pk(pc);
            out.pk(line);
          }
          out.pk(IMAGE_LINE_END_PC);
          out.pk(IMAGE_LINE_END_LINE);
        }
        // Both tables are optional and have the same shape. A table that is present but empty
        // still writes its bit and a count of 0, so the reader can tell it from an absent one.
        for (const auto* table : {&c.localVariables, &c.localVariableTypes}) {
          if (!*table) continue;
          out.pk(static_cast<int32_t>((*table)->size()));
          for (const auto& v : **table)
            for (uint16_t x : v) out.pk(x);
        }
      }
      if (m.exceptions) {
        out.pk(static_cast<int32_t>(m.exceptions->size()));
        for (uint16_t e : *m.exceptions) out.pk(e);
      }
      if (m.signature) out.pk(*m.signature);
      if (m.visibleAnnotations) out.lengthAndBytes(*m.visibleAnnotations);
      if (m.visibleParameterAnnotations) out.lengthAndBytes(*m.visibleParameterAnnotations);
      if (m.visibleTypeAnnotations) out.lengthAndBytes(*m.visibleTypeAnnotations);
      if (m.annotationDefault) out.lengthAndBytes(*m.annotationDefault);
      if (m.parameters) {
        // The parameter count is one byte wide, as in the class file attribute.
        out.u1(static_cast<uint32_t>(m.parameters->size()));
        for (const auto& [name, flags] : *m.parameters) {
          out.pk(name);
          out.pk(flags);
        }
      }
    }

    uint32_t classBits = (cf.sourceFile ? IMAGE_CLASS_SOURCE_FILE : 0) | (cf.signature ? IMAGE_CLASS_SIGNATURE : 0) |
                         (cf.visibleAnnotations ? IMAGE_CLASS_RV_ANNOTATIONS : 0) |
                         (cf.visibleTypeAnnotations ? IMAGE_CLASS_RV_TYPE_ANNOTATIONS : 0) |
                         (cf.innerClasses ? IMAGE_CLASS_INNER_CLASSES : 0) |
                         (cf.enclosingMethod ? IMAGE_CLASS_ENCLOSING_METHOD : 0) |
                         (cf.bootstrapMethods ? IMAGE_CLASS_BOOTSTRAP_METHODS : 0);
    out.pk(static_cast<int32_t>(classBits));
    if (cf.sourceFile) out.pk(*cf.sourceFile);
    if (cf.signature) out.pk(*cf.signature);
    if (cf.visibleAnnotations) out.lengthAndBytes(*cf.visibleAnnotations);
    if (cf.visibleTypeAnnotations) out.lengthAndBytes(*cf.visibleTypeAnnotations);
    if (cf.innerClasses) {
      out.u2(static_cast<uint32_t>(cf.innerClasses->size()));
      for (const auto& e : *cf.innerClasses) {
        out.pk(e.inner);
        out.pk(e.outer);
        out.pk(e.name);
        out.u2(e.access);
      }
    }
    if (cf.enclosingMethod) {
      out.pk(cf.enclosingMethod->first);
      out.pk(cf.enclosingMethod->second);
    }
    if (cf.bootstrapMethods) {
      out.pk(static_cast<int32_t>(cf.bootstrapMethods->size()));
      for (const auto& bm : *cf.bootstrapMethods) {
        out.pk(bm.handle);
        out.pk(static_cast<int32_t>(bm.arguments.size()));
        for (uint16_t a : bm.arguments) out.pk(a);
      }
    }

    writeTable(out, k);
    return out;
  }

  // Writes the method table in one of three forms: a marker for none, a marker for "same as the
  // superclass", or a length followed by runs. Runs either copy slots from the same positions in
  // the superclass's table or spell out a single slot.
  void writeTable(Out& out, int32_t k) {
    const ClassFile& cf = inputs_.classes[k].file;
    if (cf.access & ACC_INTERFACE) {
      out.pk(IMAGE_MT_NONE);
      return;
    }
    const std::vector<TableSlot>& slots = table(k);
    std::vector<TableSlot> super;
    if (cf.superClass != 0) super = table(numberOf(cf.superName(), cf, "superclass"));
    // Tested before the comparison below: for a root class both tables would be empty and equal,
    // and it would claim to share a superclass it does not have.
    if (slots.empty() && cf.superClass == 0) {
      out.pk(IMAGE_MT_NONE);   // a root class without virtual methods has nothing to share
      return;
    }
    if (slots == super) {
      out.pk(IMAGE_MT_SHARE_SUPER);
      return;
    }
    out.pk(static_cast<int32_t>(slots.size()));
    size_t i = 0;
    // Suppose the superclass has 5 slots and this class overrides slot 2 and adds a sixth. The
    // length is 6, then come -3 (copy slots 0 and 1), the pair for slot 2, -3 (copy slots 3 and 4)
    // and the pair for slot 5.
    while (i < slots.size()) {
      size_t copied = 0;
      while (i + copied < slots.size() && i + copied < super.size() && slots[i + copied] == super[i + copied]) copied++;
      if (copied > 0) {
        // A copy of n slots is stored as -n - 1, so the smallest copy is -2 and -1 stays free for
        // "this class" below.
        out.pk(-static_cast<int32_t>(copied) - 1);
        i += copied;
        continue;
      }
      // A slot whose method belongs to another class carries that class's number; only the class's
      // own methods use -1.
      out.pk(slots[i].classNumber == k ? -1 : slots[i].classNumber);
      out.pk(slots[i].method);
      i++;
    }
  }

  const Inputs& inputs_;
  std::map<std::string, int32_t> numbers_;
  MethodTables methodTables_;
};

// ----------------------------------------------------------------------------------------------
// Reading
// ----------------------------------------------------------------------------------------------

class In {
 public:
  // Bounds-checked cursor over one class's data. The name is held by reference for error messages,
  // so the caller's string must outlive the reader.
  In(const uint8_t* data, size_t size, const std::string& name) : base_(data), p_(data), end_(data + size), name_(name) {}
  [[noreturn]] void fail(const std::string& what) const {
    throw BuildError("image class " + name_ + ": " + what + " at offset " + std::to_string(p_ - base_));
  }
  // Compares against the bytes left instead of forming p_ + n, which could point far outside the
  // buffer for a large n.
  void need(size_t n) const {
    if (static_cast<size_t>(end_ - p_) < n) fail("data run past the end");
  }
  uint8_t u1() {
    need(1);
    return *p_++;
  }
  uint16_t u2() {
    need(2);
    uint16_t v = static_cast<uint16_t>((p_[0] << 8) | p_[1]);
    p_ += 2;
    return v;
  }
  uint32_t u4() {
    // The high half is read in its own statement because the operands of | have no fixed
    // evaluation order.
    uint32_t hi = u2();
    return (hi << 16) | u2();
  }
  // unpackInt returns the number of bytes consumed; 0 means the value does not end before end_.
  int32_t pk() {
    int32_t v = 0;
    int32_t n = kelvraImage_unpackInt(p_, end_, &v);
    if (n == 0) fail("packed integer runs past the end");
    p_ += n;
    return v;
  }
  // Packed values are signed 32-bit, while indexes, flags and pcs are unsigned 16-bit. The range
  // is checked before narrowing so that 65536 fails instead of becoming 0.
  uint16_t pk16(const char* what) {
    int32_t v = pk();
    if (v < 0 || v > 0xFFFF) fail(std::string(what) + " out of range: " + std::to_string(v));
    return static_cast<uint16_t>(v);
  }
  Bytes lengthAndBytes() {
    uint32_t n = u4();
    need(n);
    Bytes b(p_, p_ + n);
    p_ += n;
    return b;
  }
  Bytes bytes(size_t n) {
    need(n);
    Bytes b(p_, p_ + n);
    p_ += n;
    return b;
  }
  size_t offset() const { return static_cast<size_t>(p_ - base_); }

 private:
  const uint8_t* base_;
  const uint8_t* p_;
  const uint8_t* end_;
  const std::string& name_;
};

}  // namespace

// Boot entries are added first, so a resource found on both paths comes from the boot path. The
// order established here fixes the class numbers.
Inputs loadInputs(const std::vector<std::string>& bootPath, const std::vector<std::string>& classPath) {
  Collector collector;
  for (const auto& entry : bootPath) collector.addEntry(entry, true);
  for (const auto& entry : classPath) collector.addEntry(entry, false);
  Inputs inputs;
  for (auto& [name, c] : collector.classes) inputs.classes.push_back(std::move(c));
  for (auto& [name, r] : collector.resources) inputs.resources.push_back(std::move(r));
  // std::map orders by char, which is signed here; the tables must be in unsigned byte order.
  std::stable_sort(inputs.classes.begin(), inputs.classes.end(),
                   [](const InputClass& a, const InputClass& b) { return byteLess(a.file.name(), b.file.name()); });
  std::stable_sort(inputs.resources.begin(), inputs.resources.end(),
                   [](const Resource& a, const Resource& b) { return byteLess(a.name, b.name); });
  return inputs;
}

// The order must be strictly ascending, which also excludes two classes with the same name. Class
// numbers and name lookup both rest on it, so it is checked here again for callers that did not
// use loadInputs.
Image buildImage(const Inputs& inputs) {
  for (size_t i = 1; i < inputs.classes.size(); i++)
    if (!byteLess(inputs.classes[i - 1].file.name(), inputs.classes[i].file.name()))
      throw BuildError("internal: classes not sorted at " + inputs.classes[i].file.name());
  return ImageBuilder(inputs).build();
}

// Parses one class and throws BuildError on malformed data. Bytes after the class are not an
// error; ic.size reports how many were consumed.
ImageClass readImageClass(const uint8_t* data, size_t size, const std::string& name) {
  In in(data, size, name);
  ImageClass ic;
  ClassFile& cf = ic.file;
  cf.origin = "image:" + name;
  // The image holds no class-file version, so a fixed one is filled in.
  cf.major = 52;
  int32_t count = in.pk();
  // At least 1, since slot 0 is counted. Checking first also bounds the allocation below.
  if (count < 1 || count > 65535) in.fail("constant pool count " + std::to_string(count));
  cf.pool.assign(static_cast<size_t>(count), Constant{});
  for (int32_t i = 1; i < count; i++) {
    Constant& c = cf.pool[i];
    c.tag = in.u1();
    if (!kelvraImage_isLegalTag(c.tag)) in.fail("illegal tag in CPool (" + std::to_string(c.tag) + ")");
    switch (c.tag) {
      case IMAGE_CP_UTF8: {
        Bytes b = in.bytes(in.u2());
        c.utf8.assign(b.begin(), b.end());
        break;
      }
      case IMAGE_CP_INTEGER:
      case IMAGE_CP_FLOAT:
        c.value = in.u4();
        break;
      case IMAGE_CP_LONG:
      case IMAGE_CP_DOUBLE:
        c.value = in.u4();
        c.low = in.u4();
        // Long and Double take two slots, but only one entry is written, so the second slot keeps
        // its default value. With a count of 10, such a constant in slot 9 would need slot 10 and
        // is rejected.
        i++;
        if (i >= count) in.fail("8-byte constant in the last slot");
        break;
      case IMAGE_CP_CLASS:
      case IMAGE_CP_METHOD_TYPE:
        c.a = in.pk16("index");
        break;
      case IMAGE_CP_STRING:
      case IMAGE_CP_IMAGE_CLASS:
        c.a = in.u2();
        break;
      case IMAGE_CP_FIELDREF:
      case IMAGE_CP_METHODREF:
      case IMAGE_CP_INTERFACE_METHODREF:
        c.a = in.u2();
        c.b = in.u2();
        break;
      case IMAGE_CP_NAME_AND_TYPE:
      case IMAGE_CP_INVOKE_DYNAMIC:
        c.a = in.pk16("index");
        c.b = in.pk16("index");
        break;
      case IMAGE_CP_METHOD_HANDLE:
        c.a = in.u1();
        c.b = in.pk16("index");
        break;
      default:
        in.fail("illegal tag in CPool (" + std::to_string(c.tag) + ")");
    }
  }
  // Checks both range and tag, so it can only be used once the whole pool has been read. Index 0
  // is refused; where 0 is allowed, as for the superclass, the caller has to test for it first.
  auto poolIndex = [&](int32_t v, uint8_t tag, const char* what) {
    if (v <= 0 || v >= count || cf.pool[v].tag != tag)
      in.fail(std::string(what) + ": bad constant-pool index " + std::to_string(v));
    return static_cast<uint16_t>(v);
  };
  ic.imageAccess = in.u2();
  // imageAccess keeps the full word, while the class file view gets the flags without the
  // image-only bits.
  cf.access = ic.imageAccess & ~(ACC_CLASS_NO_NEED_TO_INIT | ACC_CLASS_OF_BOOTLOADER | ACC_CLASS_IN_ROM |
                                 ACC_INTERFACE_HAS_DEFAULTS | ACC_CLASS_TABLE_COMPLETE);
  cf.thisClass = poolIndex(in.pk(), IMAGE_CP_CLASS, "this_class");
  int32_t super = in.pk();
  // This index leads to an entry holding a class number, unlike this_class, which leads to an
  // ordinary Class entry. The interfaces below work the same way.
  cf.superClass = super == 0 ? 0 : poolIndex(super, IMAGE_CP_IMAGE_CLASS, "super_class");
  int32_t n = in.pk();
  for (int32_t i = 0; i < n; i++) cf.interfaces.push_back(poolIndex(in.pk(), IMAGE_CP_IMAGE_CLASS, "interface"));

  n = in.pk();
  for (int32_t i = 0; i < n; i++) {
    Field f;
    f.access = in.pk16("field flags");
    uint16_t nat = poolIndex(in.u2(), IMAGE_CP_NAME_AND_TYPE, "field NameAndType");
    ic.fieldNameAndType.push_back(nat);
    // Name and descriptor are not stored with the member; they come from its name-and-type entry.
    f.nameIndex = cf.pool[nat].a;
    f.descriptorIndex = cf.pool[nat].b;
    int32_t bits = in.pk();
    if (bits & IMAGE_FIELD_CONSTANT_VALUE) f.constantValue = in.pk16("ConstantValue");
    if (bits & IMAGE_FIELD_SIGNATURE) f.signature = in.pk16("Signature");
    if (bits & IMAGE_FIELD_RV_ANNOTATIONS) f.visibleAnnotations = in.lengthAndBytes();
    if (bits & IMAGE_FIELD_RV_TYPE_ANNOTATIONS) f.visibleTypeAnnotations = in.lengthAndBytes();
    if (bits & ~0xF) in.fail("unknown field attribute bits");
    cf.fields.push_back(std::move(f));
  }
  n = in.pk();
  for (int32_t i = 0; i < n; i++) {
    Method m;
    m.access = in.pk16("method flags");
    uint16_t nat = poolIndex(in.u2(), IMAGE_CP_NAME_AND_TYPE, "method NameAndType");
    ic.methodNameAndType.push_back(nat);
    m.nameIndex = cf.pool[nat].a;
    m.descriptorIndex = cf.pool[nat].b;
    ic.argumentWords.push_back(in.pk());
    ic.stubIndexes.push_back(in.pk());
    int32_t bits = in.pk();
    // Refused before any attribute is read, because the length of an unknown one could not be
    // skipped. The nine known bits are the eight the writer uses and the call-site count.
    if (bits & ~0x1FF) in.fail("unknown method attribute bits");
    if (bits & IMAGE_METHOD_CODE) {
      Code c;
      c.maxLocals = in.pk16("max_locals");
      int32_t length = in.pk();
      if (length < 0) in.fail("negative code length");
      c.bytes = in.bytes(static_cast<size_t>(length));
      int32_t handlers = in.pk();
      for (int32_t h = 0; h < handlers; h++) {
        ExceptionEntry e;
        e.startPc = in.pk16("pc");
        e.endPc = in.pk16("pc");
        e.handlerPc = in.pk16("pc");
        e.catchType = in.pk16("catch type");
        c.handlers.push_back(e);
      }
      int32_t codeBits = in.pk();
      c.callSites = (codeBits & IMAGE_CODE_CALL_SITES) != 0;
      if (codeBits & IMAGE_CODE_LINE_NUMBERS) {
        int32_t k = in.pk();
        for (int32_t j = 0; j < k; j++) {
          // Declarators are evaluated left to right, so the pc is read before the line.
          int32_t pc = in.pk(), line = in.pk();
          // The last pair must be the end marker and is not added to the lines: a count of 4
          // yields three entries.
          if (j == k - 1) {
            if (pc != IMAGE_LINE_END_PC || line != IMAGE_LINE_END_LINE) in.fail("line-number list without its closing pair");
            break;
          }
          c.lines.emplace_back(static_cast<uint16_t>(pc), static_cast<uint16_t>(line));
        }
      }
      for (auto* table : {&c.localVariables, &c.localVariableTypes}) {
        uint32_t bit = table == &c.localVariables ? IMAGE_CODE_LOCAL_VARIABLES : IMAGE_CODE_LOCAL_VARIABLE_TYPES;
        if ((codeBits & bit) == 0) continue;
        // Makes the table present even when its count is 0, mirroring the writer.
        table->emplace();
        int32_t k = in.pk();
        for (int32_t j = 0; j < k; j++) {
          LocalVariable v;
          for (auto& x : v) x = in.pk16("local variable");
          (*table)->push_back(v);
        }
      }
      m.code = std::move(c);
    }
    if (bits & IMAGE_METHOD_EXCEPTIONS) {
      std::vector<uint16_t> list;
      int32_t k = in.pk();
      for (int32_t j = 0; j < k; j++) list.push_back(in.pk16("exception"));
      m.exceptions = list;
    }
    if (bits & IMAGE_METHOD_SIGNATURE) m.signature = in.pk16("Signature");
    if (bits & IMAGE_METHOD_RV_ANNOTATIONS) m.visibleAnnotations = in.lengthAndBytes();
    if (bits & IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS) m.visibleParameterAnnotations = in.lengthAndBytes();
    if (bits & IMAGE_METHOD_RV_TYPE_ANNOTATIONS) m.visibleTypeAnnotations = in.lengthAndBytes();
    if (bits & IMAGE_METHOD_ANNOTATION_DEFAULT) m.annotationDefault = in.lengthAndBytes();
    // The value is read only to move past it. writeClass never sets this bit.
    if (bits & IMAGE_METHOD_CALL_SITE_COUNT) in.pk();
    if (bits & IMAGE_METHOD_PARAMETERS) {
      std::vector<std::pair<uint16_t, uint16_t>> list;
      uint8_t k = in.u1();
      for (uint8_t j = 0; j < k; j++) {
        // Read into a local first because function arguments have no fixed evaluation order; the
        // enclosing class further down is handled the same way.
        uint16_t nameIndex = in.pk16("parameter name");
        list.emplace_back(nameIndex, in.pk16("parameter flags"));
      }
      m.parameters = list;
    }
    cf.methods.push_back(std::move(m));
  }
  int32_t bits = in.pk();
  if (bits & ~0x7F) in.fail("unknown class attribute bits");
  if (bits & IMAGE_CLASS_SOURCE_FILE) cf.sourceFile = in.pk16("SourceFile");
  if (bits & IMAGE_CLASS_SIGNATURE) cf.signature = in.pk16("Signature");
  if (bits & IMAGE_CLASS_RV_ANNOTATIONS) cf.visibleAnnotations = in.lengthAndBytes();
  if (bits & IMAGE_CLASS_RV_TYPE_ANNOTATIONS) cf.visibleTypeAnnotations = in.lengthAndBytes();
  if (bits & IMAGE_CLASS_INNER_CLASSES) {
    std::vector<InnerClass> list;
    uint16_t k = in.u2();
    for (uint16_t j = 0; j < k; j++) {
      InnerClass e;
      e.inner = in.pk16("inner class");
      e.outer = in.pk16("outer class");
      e.name = in.pk16("inner name");
      e.access = in.u2();
      list.push_back(e);
    }
    cf.innerClasses = list;
  }
  if (bits & IMAGE_CLASS_ENCLOSING_METHOD) {
    uint16_t c = in.pk16("enclosing class");
    cf.enclosingMethod = std::make_pair(c, in.pk16("enclosing method"));
  }
  if (bits & IMAGE_CLASS_BOOTSTRAP_METHODS) {
    std::vector<BootstrapMethod> list;
    int32_t k = in.pk();
    for (int32_t j = 0; j < k; j++) {
      BootstrapMethod bm;
      bm.handle = in.pk16("bootstrap method");
      int32_t argc = in.pk();
      for (int32_t a = 0; a < argc; a++) bm.arguments.push_back(in.pk16("bootstrap argument"));
      list.push_back(bm);
    }
    cf.bootstrapMethods = list;
  }
  // A positive length is followed by runs, which are kept in their stored form in tableRuns;
  // expandTable resolves them once the superclass's table is known.
  ic.tableLength = in.pk();
  if (ic.tableLength > 0) {
    int32_t covered = 0;
    while (covered < ic.tableLength) {
      int32_t a = in.pk();
      ic.tableRuns.push_back(a);
      // -3 covers two slots and has no second value. Anything above -2 is a class number or -1,
      // followed by a method index, and covers one slot.
      if (a <= -2) {
        covered += -a - 1;
      } else {
        ic.tableRuns.push_back(in.pk());
        covered += 1;
      }
    }
    // The last copy run can overshoot: with a length of 6 and 5 slots covered, a further -3 gives
    // 7 and is refused.
    if (covered != ic.tableLength) in.fail("method-table runs cover " + std::to_string(covered) + " slots, not " + std::to_string(ic.tableLength));
  } else if (ic.tableLength < -1) {
    in.fail("method-table length " + std::to_string(ic.tableLength));
  }
  ic.size = static_cast<uint32_t>(in.offset());
  return ic;
}

// Rebuilds the full table from the runs. super must be the superclass's expanded table, so callers
// have to work from the root downwards.
std::vector<TableSlot> expandTable(const ImageClass& c, int32_t classNumber, const std::vector<TableSlot>& super) {
  if (c.tableLength == IMAGE_MT_SHARE_SUPER) return super;
  std::vector<TableSlot> slots;
  for (size_t r = 0; r < c.tableRuns.size(); r++) {
    int32_t a = c.tableRuns[r];
    if (a <= -2) {
      for (int32_t j = 0; j < -a - 1; j++) {
        // Copies continue at the current position, not at the last copied slot. For class 12 and a
        // five-slot super, the runs -3, -1, 7, -3, -1, 8 give super[0], super[1], {12, 7},
        // super[3], super[4], {12, 8}.
        size_t i = slots.size();
        if (i >= super.size()) throw BuildError("method-table run copies past the superclass's table");
        slots.push_back(super[i]);
      }
    } else {
      // The increment takes the second value of the pair, so the loop moves on to the next run.
      slots.push_back(TableSlot{a == -1 ? classNumber : a, c.tableRuns[++r]});
    }
  }
  return slots;
}

namespace {
// Position within its block of instance word n (the object word addressing rule).
int32_t wordPosition(int32_t n) {
  // The first seven words sit at the position equal to their number.
  if (n < 7) return n;
  // k is the smallest value with n <= 6 * 2^k, and r counts from 0 within that range. For n = 7, k
  // = 1 and r = 0 give position 2. For n = 13, k = 2 and r = 0 give 15 ^ 7 = 8, masked to 0. For n
  // = 21, r = 8 gives 0 + 4 = 4.
  int32_t k = 1;
  while (n > 6 * (1 << k)) k++;
  int32_t r = n - 6 * (1 << (k - 1)) - 1;
  int32_t p;
  if ((1 << k) <= 7 && r >= 8 * (1 << (k - 1)) - 8)
    p = (r % 8) + (1 << k);
  else
    p = (8 * (1 << (k - 1)) - 1 - r) ^ 7;
  return p & 7;
}
}  // namespace

// Assigns byte offsets to instance fields in declaration order, filling gaps left by earlier
// fields before taking new words. The superclass's layout, if any, supplies the starting point.
Layout computeLayout(const ClassFile& cf, const Layout* super) {
  Layout l;
  // W is the next unused word; B, H and F are byte offsets of a free byte, half-word and word, or
  // -1. Without a superclass, fields start at word 3. The fields byte, int, short, byte get 12,
  // 16, 14 and 13, leaving W at 5.
  int32_t W = 3, B = -1, H = -1, F = -1;
  if (super != nullptr) {
    W = super->words;
    B = super->freeByte;
    H = super->freeHalf;
  }
  for (const auto& f : cf.fields) {
    if (f.access & ACC_STATIC) {
      // Static fields still get an entry, which keeps fieldOffsets parallel to cf.fields.
      l.fieldOffsets.push_back(-1);
      continue;
    }
    char c = cf.utf8(f.descriptorIndex)[0];
    int32_t offset;
    switch (c) {
      case 'B':
      case 'Z':
        // The smallest gap is used first, and what is left of a larger one is kept: a byte placed
        // in a free word at 24 leaves a byte at 25 and a half-word at 26.
        if (B >= 0) { offset = B; B = -1; }
        else if (H >= 0) { offset = H; B = H + 1; H = -1; }
        else if (F >= 0) { offset = F; B = F + 1; H = F + 2; F = -1; }
        else { offset = 4 * W; B = 4 * W + 1; H = 4 * W + 2; W++; }
        break;
      case 'C':
      case 'S':
        if (H >= 0) { offset = H; H = -1; }
        else if (F >= 0) { offset = F; H = F + 2; F = -1; }
        else { offset = 4 * W; H = 4 * W + 2; W++; }
        break;
      case 'F':
      case 'I':
      case 'L':
      case '[':
        if (F >= 0) { offset = F; F = -1; }
        else { offset = 4 * W; W++; }
        break;
      case 'J':
      case 'D': {
        // An 8-byte field needs two adjacent words, the first at an even position in its block.
        // From W = 5, word 5 is odd and word 6 is followed by position 2, so the field lands on
        // word 7 at offset 28. F keeps only the last skipped word, here 24.
        int32_t N = W;
        while (!(wordPosition(N) % 2 == 0 && wordPosition(N + 1) == wordPosition(N) + 1)) {
          F = 4 * N;
          N++;
        }
        offset = 4 * N;
        W = N + 2;
        break;
      }
      default:
        throw BuildError(cf.origin + ": field with descriptor " + cf.utf8(f.descriptorIndex));
    }
    l.fieldOffsets.push_back(offset);
  }
  l.words = W;
  // Subclasses inherit a free byte or half-word only within the first 16 bytes, and never a free
  // word. A lone byte at 12 passes on 13 and 14, while gaps at 17 and 18 are dropped.
  l.freeByte = (B >= 0 && B <= 15) ? B : -1;
  l.freeHalf = (H >= 0 && H <= 15) ? H / 2 * 2 : -1;
  return l;
}

}  // namespace builder
