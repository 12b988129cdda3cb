// kelvrabuilder: turns class paths and an application description into the class image, the
// builder tables, the native entries and the configuration writer of one executable; or checks
// the class library against the runtime's table of well-known members.
//
//   kelvrabuilder [--bootcp PATH]... [--cp PATH]... [--main-class NAME|none] --description FILE --output DIR
//   kelvrabuilder --check-wellknown TABLE [--bootcp PATH]... [--cp PATH]...
//
// PATH is a list of directories and jar/zip files separated by ':'.
#include <cstdio>
#include <string>
#include <vector>

#include "generate.h"
#include "wellknown.h"
#include "zip.h"

namespace {

void split(const std::string& path, std::vector<std::string>& out) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    if (colon > start) out.push_back(path.substr(start, colon - start));
    start = colon + 1;
  }
}

int usage() {
  std::fprintf(stderr,
               "usage: kelvrabuilder [--bootcp PATH]... [--cp PATH]... --description FILE --output DIR\n"
               "       kelvrabuilder --check-wellknown TABLE [--bootcp PATH]... [--cp PATH]...\n");
  return 2;
}

std::string readText(const std::string& path) {
  builder::Bytes bytes;
  std::string error;
  if (!builder::readFileBytes(path, bytes, error)) throw builder::BuildError(error);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> bootPath, classPath;
  std::string description, output, wellKnown, mainClass;
  bool mainClassGiven = false;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--bootcp") split(value, bootPath);
    else if (arg == "--cp") split(value, classPath);
    else if (arg == "--description") description = value;
    else if (arg == "--output") output = value;
    else if (arg == "--check-wellknown") wellKnown = value;
    else if (arg == "--main-class") mainClass = value, mainClassGiven = true;
    else return usage();
  }
  try {
    if (!wellKnown.empty()) {
      builder::Inputs inputs = builder::loadInputs(bootPath, classPath);
      std::vector<std::string> errors = builder::checkWellKnown(inputs, readText(wellKnown), wellKnown);
      for (const auto& e : errors) std::fprintf(stderr, "kelvrabuilder: %s\n", e.c_str());
      if (!errors.empty()) {
        std::fprintf(stderr, "kelvrabuilder: %zu mismatches between the class library and %s\n", errors.size(),
                     wellKnown.c_str());
        return 1;
      }
      std::printf("kelvrabuilder: well-known classes, fields and methods match the class library (%zu classes)\n",
                  inputs.classes.size());
      return 0;
    }
    if (description.empty() || output.empty()) return usage();
    builder::Description d = builder::parseDescription(readText(description), description);
    if (mainClassGiven) {
      d.mainClass = mainClass == "none" ? "" : mainClass;
      for (auto& c : d.mainClass)
        if (c == '.') c = '/';
    }
    builder::Inputs inputs = builder::loadInputs(bootPath, classPath);
    builder::Image image = builder::buildImage(inputs);
    builder::Outputs outputs = builder::generate(inputs, image, d, output);
    builder::writeOutputs(outputs, output);
    std::printf("%s\n", outputs.summary.c_str());
    return 0;
  } catch (const builder::BuildError& e) {
    std::fprintf(stderr, "kelvrabuilder: error: %s\n", e.what());
    return 1;
  }
}
