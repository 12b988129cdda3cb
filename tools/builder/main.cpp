// kelvrabuilder: turns class paths and an application description into the class image, the
// builder tables, the native entries and the configuration writer of one executable; or checks
// the class library against the runtime's table of well-known members.
//
//   kelvrabuilder [--bootcp PATH]... [--cp PATH]... [--main-class NAME|none] --description FILE --output DIR
//   kelvrabuilder --check-wellknown [--bootcp PATH]... [--cp PATH]...
//
// The well-known table is the runtime's kelvra_wellknown.def, compiled into the builder.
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
               "       kelvrabuilder --check-wellknown [--bootcp PATH]... [--cp PATH]...\n");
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
  std::string description, output, mainClass;
  bool wellKnown = false;
  bool mainClassGiven = false;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--check-wellknown") {
      wellKnown = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--bootcp") split(value, bootPath);
    else if (arg == "--cp") split(value, classPath);
    else if (arg == "--description") description = value;
    else if (arg == "--output") output = value;
    else if (arg == "--main-class") mainClass = value, mainClassGiven = true;
    else return usage();
  }
  try {
    if (wellKnown) {
      const auto& table = builder::runtimeWellKnownTable();
      if (table.empty()) {
        std::fprintf(stderr, "kelvrabuilder: error: this builder was built without kelvra_wellknown.def\n");
        return 1;
      }
      builder::Inputs inputs = builder::loadInputs(bootPath, classPath);
      std::vector<std::string> errors = builder::checkWellKnown(inputs, table, "kelvra_wellknown.def");
      for (const auto& e : errors) std::fprintf(stderr, "kelvrabuilder: %s\n", e.c_str());
      if (!errors.empty()) {
        std::fprintf(stderr, "kelvrabuilder: %zu mismatches between the class library and kelvra_wellknown.def\n",
                     errors.size());
        return 1;
      }
      std::printf("kelvrabuilder: %zu well-known classes, fields, methods and layouts match the class library\n",
                  table.size());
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
    builder::addResourceFiles(inputs, d);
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
