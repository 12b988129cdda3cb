#include "wellknown.h"

#include <map>
#include <optional>

namespace builder {
namespace {

struct Table {
  const Inputs& inputs;
  std::map<std::string, size_t> byName;
  std::map<std::string, Layout> layouts;

  explicit Table(const Inputs& in) : inputs(in) {
    for (size_t i = 0; i < in.classes.size(); i++) byName[in.classes[i].file.name()] = i;
  }
  const ClassFile* find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &inputs.classes[it->second].file;
  }
  const Layout& layout(const std::string& name, int depth = 0) {
    auto it = layouts.find(name);
    if (it != layouts.end()) return it->second;
    const ClassFile* cf = find(name);
    if (cf == nullptr) throw BuildError("class " + name + " is not in the class path");
    if (depth > 1000) throw BuildError("superclass cycle at " + name);
    std::optional<Layout> super;
    if (cf->superClass != 0) super = layout(cf->superName(), depth + 1);
    Layout l = computeLayout(*cf, super ? &*super : nullptr);
    return layouts.emplace(name, std::move(l)).first->second;
  }
};

// One macro call: its name, the line, and its arguments (strings without quotes).
struct Call {
  std::string macro;
  int line;
  std::vector<std::string> args;
};

std::vector<Call> parseCalls(const std::string& text, const std::string& origin) {
  std::vector<Call> calls;
  size_t i = 0;
  int line = 1;
  auto skipSpace = [&] {
    while (i < text.size()) {
      if (text[i] == '\n') line++, i++;
      else if (isspace(static_cast<unsigned char>(text[i]))) i++;
      else if (text.compare(i, 2, "//") == 0 || text[i] == '#') {
        while (i < text.size() && text[i] != '\n') i++;
      } else if (text.compare(i, 2, "/*") == 0) {
        size_t end = text.find("*/", i + 2);
        if (end == std::string::npos) throw BuildError(origin + ":" + std::to_string(line) + ": unterminated comment");
        for (size_t k = i; k < end; k++) line += text[k] == '\n';
        i = end + 2;
      } else break;
    }
  };
  while (true) {
    skipSpace();
    if (i >= text.size()) break;
    size_t start = i;
    while (i < text.size() && (isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) i++;
    Call call{text.substr(start, i - start), line, {}};
    if (call.macro.empty()) throw BuildError(origin + ":" + std::to_string(line) + ": unexpected character '" + text[i] + "'");
    skipSpace();
    if (i >= text.size() || text[i] != '(') throw BuildError(origin + ":" + std::to_string(line) + ": expected ( after " + call.macro);
    i++;
    while (true) {
      skipSpace();
      if (i >= text.size()) throw BuildError(origin + ":" + std::to_string(call.line) + ": unterminated " + call.macro);
      if (text[i] == ')') {
        i++;
        break;
      }
      std::string arg;
      if (text[i] == '"') {
        size_t end = text.find('"', i + 1);
        if (end == std::string::npos) throw BuildError(origin + ":" + std::to_string(line) + ": unterminated string");
        arg = text.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        size_t s = i;
        while (i < text.size() && text[i] != ',' && text[i] != ')' && !isspace(static_cast<unsigned char>(text[i]))) i++;
        arg = text.substr(s, i - s);
      }
      call.args.push_back(arg);
      skipSpace();
      if (i < text.size() && text[i] == ',') i++;
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

}  // namespace

int32_t fieldWord(const Inputs& inputs, const std::string& className, const std::string& field,
                  const std::string& descriptor) {
  Table t(inputs);
  const ClassFile* cf = t.find(className);
  if (cf == nullptr) throw BuildError("class " + className + " is not in the class path");
  const Layout& l = t.layout(className);
  for (size_t i = 0; i < cf->fields.size(); i++) {
    const Field& f = cf->fields[i];
    if (cf->utf8(f.nameIndex) == field && cf->utf8(f.descriptorIndex) == descriptor)
      return l.fieldOffsets[i] < 0 ? -1 : l.fieldOffsets[i] / 4;
  }
  throw BuildError("class " + className + " declares no field " + field + " " + descriptor);
}

std::vector<std::string> checkWellKnown(const Inputs& inputs, const std::string& tableText, const std::string& origin) {
  Table t(inputs);
  std::vector<std::string> errors;
  std::map<std::string, std::string> classIds;
  for (const Call& call : parseCalls(tableText, origin)) {
    std::string where = origin + ":" + std::to_string(call.line) + ": ";
    auto arity = [&](size_t n) {
      if (call.args.size() != n) {
        errors.push_back(where + call.macro + " takes " + std::to_string(n) + " arguments");
        return false;
      }
      return true;
    };
    if (call.macro == "KELVRA_WK_CLASS") {
      if (!arity(2)) continue;
      classIds[call.args[0]] = call.args[1];
      if (t.find(call.args[1]) == nullptr) errors.push_back(where + "class " + call.args[1] + " is not in the class library");
    } else if (call.macro == "KELVRA_WK_FIELD" || call.macro == "KELVRA_WK_METHOD") {
      bool isField = call.macro == "KELVRA_WK_FIELD";
      if (!arity(isField ? 5 : 4)) continue;
      auto id = classIds.find(call.args[0]);
      if (id == classIds.end()) {
        errors.push_back(where + "unknown class id " + call.args[0]);
        continue;
      }
      const ClassFile* cf = t.find(id->second);
      if (cf == nullptr) continue;  // reported with the class
      const std::string& name = call.args[2];
      const std::string& descriptor = call.args[3];
      std::string member = id->second + "." + name + (isField ? " " : "") + descriptor;
      if (!isField) {
        bool found = false;
        for (const auto& m : cf->methods)
          found |= cf->utf8(m.nameIndex) == name && cf->utf8(m.descriptorIndex) == descriptor;
        if (!found) errors.push_back(where + "method " + member + " is not declared");
        continue;
      }
      char* end = nullptr;
      long expected = std::strtol(call.args[4].c_str(), &end, 10);
      if (call.args[4].empty() || *end != 0) {
        errors.push_back(where + "object word " + call.args[4] + " is not a number");
        continue;
      }
      try {
        int32_t word = fieldWord(inputs, id->second, name, descriptor);
        if (word != expected)
          errors.push_back(where + "field " + member + " is at object word " + std::to_string(word) +
                           (word < 0 ? " (static)" : "") + ", the table says " + std::to_string(expected));
      } catch (const BuildError& e) {
        errors.push_back(where + e.what());
      }
    } else {
      errors.push_back(where + "unknown macro " + call.macro);
    }
  }
  return errors;
}

}  // namespace builder
