// The builder's model of a class: what a class file says (constant pool, flags, fields, methods,
// code and the attributes the class image keeps), read from class files with every index and
// length checked, and read back from the image by the image reader.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace builder {

// Every error of the builder: the message names the file or class concerned.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Constant {
  uint8_t tag = 0;            // 0 for slot 0 and the second slot of a Long or Double
  std::string utf8;           // Utf8: the modified UTF-8 bytes
  uint32_t value = 0;         // Integer, Float; high word of Long and Double
  uint32_t low = 0;           // low word of Long and Double
  uint16_t a = 0, b = 0;      // references: Class/String/MethodType a; refs a = class, b = NameAndType;
                              // NameAndType a = name, b = descriptor; MethodHandle a = kind, b = reference;
                              // InvokeDynamic a = bootstrap index, b = NameAndType; image class a = number
  bool operator==(const Constant&) const = default;
};

struct ExceptionEntry {
  uint16_t startPc, endPc, handlerPc, catchType;
  bool operator==(const ExceptionEntry&) const = default;
};

using Bytes = std::vector<uint8_t>;
using LocalVariable = std::array<uint16_t, 5>;

struct Field {
  uint16_t access = 0;
  uint16_t nameIndex = 0, descriptorIndex = 0;
  std::optional<uint16_t> constantValue;
  std::optional<uint16_t> signature;
  std::optional<Bytes> visibleAnnotations, visibleTypeAnnotations;
};

struct Code {
  uint16_t maxStack = 0, maxLocals = 0;
  Bytes bytes;
  std::vector<ExceptionEntry> handlers;
  std::vector<std::pair<uint16_t, uint16_t>> lines;            // (pc, line)
  std::optional<std::vector<LocalVariable>> localVariables, localVariableTypes;
  bool callSites = false;   // a jsr, jsr_w or invokedynamic in the code
};

struct Method {
  uint16_t access = 0;
  uint16_t nameIndex = 0, descriptorIndex = 0;
  std::optional<Code> code;
  std::optional<std::vector<uint16_t>> exceptions;
  std::optional<uint16_t> signature;
  std::optional<Bytes> visibleAnnotations, visibleParameterAnnotations, visibleTypeAnnotations,
      annotationDefault;
  std::optional<std::vector<std::pair<uint16_t, uint16_t>>> parameters;   // (name, flags)
};

struct InnerClass {
  uint16_t inner, outer, name, access;
  bool operator==(const InnerClass&) const = default;
};

struct BootstrapMethod {
  uint16_t handle;
  std::vector<uint16_t> arguments;
  bool operator==(const BootstrapMethod&) const = default;
};

struct ClassFile {
  std::string origin;                 // the file (or archive(entry)) it came from
  uint16_t minor = 0, major = 0;
  std::vector<Constant> pool;         // pool.size() == constant_pool_count
  uint16_t access = 0;
  uint16_t thisClass = 0, superClass = 0;
  std::vector<uint16_t> interfaces;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::optional<uint16_t> sourceFile, signature;
  std::optional<Bytes> visibleAnnotations, visibleTypeAnnotations;
  std::optional<std::vector<InnerClass>> innerClasses;
  std::optional<std::pair<uint16_t, uint16_t>> enclosingMethod;   // (class, NameAndType)
  std::optional<std::vector<BootstrapMethod>> bootstrapMethods;

  // Text of a Utf8 entry, of a Class entry's name, of a member's name and descriptor.
  const std::string& utf8(uint16_t index) const { return pool.at(index).utf8; }
  const std::string& className(uint16_t classIndex) const { return utf8(pool.at(classIndex).a); }
  std::string name() const { return className(thisClass); }
  std::string superName() const { return superClass == 0 ? std::string() : className(superClass); }
};

// Parses a class file; throws BuildError naming origin on any malformation, an unsupported
// version (45..51 with any minor, 52.0 accepted), a dangling or mistyped constant-pool index,
// illegal code (opcodes 0xca and above, truncated instructions) or trailing bytes.
ClassFile parseClassFile(const uint8_t* data, size_t size, const std::string& origin);

// Parameter words of a method descriptor (long and double count 2), without the receiver;
// throws BuildError for a malformed descriptor.
int32_t argumentWords(const std::string& descriptor);

// Checks a field descriptor; returns its first character.
bool isFieldDescriptor(const std::string& descriptor);

}  // namespace builder
