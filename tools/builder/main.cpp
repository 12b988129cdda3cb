// kelvrabuilder: turns class paths and an application description into the class image, the
// builder tables, the native entries and the configuration writer of one executable; or checks
// the class library against the runtime's table of well-known members.
//
//   kelvrabuilder [--bootcp PATH]... [--cp PATH]... [--main-class NAME|none]
//                 [--resource NAME=FILE]... [--resources DIR]... --description FILE --output DIR
//   kelvrabuilder --check-wellknown [--bootcp PATH]... [--cp PATH]...
//
// The well-known table is the runtime's kelvra_wellknown.def, compiled into the builder.
//
// PATH is a list of directories and jar/zip files separated by ':'. --resource adds one file as the
// built-in resource NAME; --resources adds every regular file under DIR, named by its path relative
// to DIR.
#include <algorithm>
#include <cstdio>
#include <filesystem>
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
               "usage: kelvrabuilder [--bootcp PATH]... [--cp PATH]... [--main-class NAME|none]\n"
               "                     [--resource NAME=FILE]... [--resources DIR]... --description FILE --output DIR\n"
               "       kelvrabuilder --check-wellknown [--bootcp PATH]... [--cp PATH]...\n");
  return 2;
}

std::string readText(const std::string& path) {
  builder::Bytes bytes;
  std::string error;
  if (!builder::readFileBytes(path, bytes, error)) throw builder::BuildError(error);
  return std::string(bytes.begin(), bytes.end());
}

// The regular files under dir as (name relative to dir, file), in name order.
void addResourceDirectory(const std::string& dir, std::vector<std::pair<std::string, std::string>>& out) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw builder::BuildError(dir + ": not a directory");
  std::vector<std::pair<std::string, std::string>> found;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    found.emplace_back(fs::relative(it->path(), dir, ec).generic_string(), it->path().string());
  }
  if (ec) throw builder::BuildError(dir + ": " + ec.message());
  std::sort(found.begin(), found.end());
  out.insert(out.end(), found.begin(), found.end());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> bootPath, classPath;
  std::string description, output, mainClass;
  bool wellKnown = false;
  bool mainClassGiven = false;
  std::vector<std::pair<std::string, std::string>> resourceFiles;
  std::vector<std::string> resourceDirectories;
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
    else if (arg == "--resources") resourceDirectories.push_back(value);
    else if (arg == "--resource") {
      const size_t equals = value.find('=');
      if (equals == 0 || equals == std::string::npos || equals + 1 == value.size()) return usage();
      resourceFiles.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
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
    d.resourceFiles.insert(d.resourceFiles.end(), resourceFiles.begin(), resourceFiles.end());
    for (const auto& dir : resourceDirectories) addResourceDirectory(dir, d.resourceFiles);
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
