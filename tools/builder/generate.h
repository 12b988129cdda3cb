// The builder's outputs for one application: the image and resource blobs, the assembler file
// that brings them in, and the C++ file with the tables, the native entries and the
// configuration writer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "image.h"

namespace builder {

// The application description: key = value lines, '#' comments.
struct Description {
  std::string mainClass;                 // empty: none (the VM's option parser names it)
  bool optionParser = false;
  std::string priorityMap = "1..10=0/OTHER,sync=1/FIFO,11..38=23..77/FIFO";
  std::string defaultPolicy = "OTHER";
  std::vector<std::pair<std::string, int64_t>> numbers;   // field name and value, in writer order
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<std::string> environmentProperties;         // "property=VARIABLE"
  std::vector<std::pair<std::string, std::string>> resourceFiles;   // resource name, file
};

// origin names the description file; resource files are found relative to its directory.
Description parseDescription(const std::string& text, const std::string& origin);

// Adds the description's resource files to the class path's resources, keeping them sorted; a
// name given twice is an error.
void addResourceFiles(Inputs& inputs, const Description& description);

struct Outputs {
  std::string cpp;        // application.cpp
  std::string assembly;   // image.S
  Bytes image, resources;
  std::string summary;    // one line for the build log
};

// Names of the output files inside the output directory.
constexpr const char* kOutputCpp = "application.cpp";
constexpr const char* kOutputAssembly = "image.S";
constexpr const char* kOutputImage = "image.bin";
constexpr const char* kOutputResources = "resources.bin";

Outputs generate(const Inputs& inputs, const Image& image, const Description& description,
                 const std::string& outputDirectory);

// Writes every output under a temporary name and renames them all at the end; nothing is left
// behind when a write fails.
void writeOutputs(const Outputs& outputs, const std::string& outputDirectory);

// Symbol names of a native method.
std::string directNativeName(const std::string& className, const std::string& method);   // "" when none
// A short native name (direct or JNI) with the argument descriptor appended as in a JNI long
// name: Kvl_sun_misc_Unsafe_getByte__J for an overloaded direct native.
std::string directLongNativeName(const std::string& shortName, const std::string& descriptor);
std::string jniShortName(const std::string& className, const std::string& method);
std::string jniLongName(const std::string& className, const std::string& method, const std::string& descriptor);

}  // namespace builder
