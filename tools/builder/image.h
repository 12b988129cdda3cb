// The class image: the classes of one application laid out in the image format, in class-number
// (sorted name) order, and the image reader that decodes one class's data back into the
// builder's model.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "classfile.h"

namespace builder {

// One class given to the builder, with the loader it belongs to.
struct InputClass {
  ClassFile file;
  bool boot = true;       // loadable by the boot loader (ACC_CLASS_OF_BOOTLOADER)
  Bytes bytes;            // the class file as read (carried as the resource "name.class")
};

struct Resource {
  std::string name;
  Bytes data;
  std::string origin;
};

// Everything read from the class paths: classes sorted by name (the class numbers) and
// resources sorted by name, both by unsigned byte value.
struct Inputs {
  std::vector<InputClass> classes;
  std::vector<Resource> resources;
};

// Reads directories and jar/zip files; boot entries first. Throws BuildError for malformed
// input and duplicate classes.
Inputs loadInputs(const std::vector<std::string>& bootPath, const std::vector<std::string>& classPath);

struct NativeMethod {
  int32_t classNumber;
  int32_t methodIndex;           // position in the class's declared methods
  std::string className, name, descriptor;
  uint16_t access;
  bool boot;
};

struct ImageClassInfo {
  std::string name;
  uint32_t offset = 0, size = 0;
};

struct Image {
  Bytes bytes;
  std::vector<ImageClassInfo> classes;  // by class number
  std::vector<NativeMethod> natives;    // by class number, then method index
};

// Lays out every class (the inputs' classes must be sorted and unique).
Image buildImage(const Inputs& inputs);

// A method-table slot: the method at position method of class classNumber's declared list.
struct TableSlot {
  int32_t classNumber, method;
  bool operator==(const TableSlot&) const = default;
};

// One class decoded from the image.
struct ImageClass {
  ClassFile file;                        // pool with image entries (tag 13), flags without builder bits
  uint16_t imageAccess = 0;              // access flags as stored, builder bits included
  std::vector<uint16_t> fieldNameAndType, methodNameAndType;
  std::vector<int32_t> argumentWords, stubIndexes;
  int32_t tableLength = 0;               // -1 shared, 0 none
  std::vector<int32_t> tableRuns;        // raw packed values of the runs
  uint32_t size = 0;                     // bytes up to the end of the method table
};

// Decodes one class's image data from data[0, size); throws BuildError naming the class when
// the data are malformed or run past size.
ImageClass readImageClass(const uint8_t* data, size_t size, const std::string& name);

// Expands the method table of a class from its runs, given its superclass's expanded table.
std::vector<TableSlot> expandTable(const ImageClass& c, int32_t classNumber, const std::vector<TableSlot>& super);

// Instance layout: byte offset of each declared field (-1 for static fields) and the class's
// word count, following the runtime's field placement.
struct Layout {
  int32_t words = 3;
  int32_t freeByte = -1, freeHalf = -1;
  std::vector<int32_t> fieldOffsets;
};
Layout computeLayout(const ClassFile& cf, const Layout* super);

}  // namespace builder
