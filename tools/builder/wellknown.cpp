/*
 * Compares a table of expected classes, members, field positions and instance layouts with the
 * class files of the build inputs. The check walks the table in order and learns class ids from
 * Class entries, so a class's entry must come before the entries that use its id. Positions come
 * from computeLayout, reached through a Table built per call that lays out superclasses first and
 * caches each result. Mismatches are collected as messages, while a class missing during layout
 * throws BuildError.
 */
#include "wellknown.h"

#include <cstdio>
#include <map>
#include <optional>

namespace builder {
namespace {

struct Table {
  const Inputs& inputs;
  std::map<std::string, size_t> byName;
  // A std::map keeps references to its elements valid while others are inserted; instanceLayout
  // relies on this when it holds one layout and asks for more.
  std::map<std::string, Layout> layouts;

  explicit Table(const Inputs& in) : inputs(in) {
    // If two classes share a name, the later one wins.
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
    // A layout is cached only once its superclass is done, so with A extends B extends A the cache
    // never answers and this depth limit ends the recursion.
    if (depth > 1000) throw BuildError("superclass cycle at " + name);
    std::optional<Layout> super;
    if (cf->superClass != 0) super = layout(cf->superName(), depth + 1);
    Layout l = computeLayout(*cf, super ? &*super : nullptr);
    return layouts.emplace(name, std::move(l)).first->second;
  }
};

}  // namespace

int32_t fieldWord(const Inputs& inputs, const std::string& className, const std::string& field,
                  const std::string& descriptor) {
  Table t(inputs);
  const ClassFile* cf = t.find(className);
  if (cf == nullptr) throw BuildError("class " + className + " is not in the class path");
  const Layout& l = t.layout(className);
  for (size_t i = 0; i < cf->fields.size(); i++) {
    const Field& f = cf->fields[i];
    // The sign is tested before the division because -1 / 4 truncates to 0, which would pass for
    // object word 0. Byte offset 12 gives word 3.
    if (cf->utf8(f.nameIndex) == field && cf->utf8(f.descriptorIndex) == descriptor)
      return l.fieldOffsets[i] < 0 ? -1 : l.fieldOffsets[i] / 4;
  }
  throw BuildError("class " + className + " declares no field " + field + " " + descriptor);
}

std::pair<int32_t, uint32_t> instanceLayout(const Inputs& inputs, const std::string& className) {
  Table t(inputs);
  const Layout& l = t.layout(className);
  uint32_t refs = 2;
  // Each layout gives offsets only for the fields its own class declares, so inherited references
  // are gathered by walking up to the root.
  for (const ClassFile* cf = t.find(className); cf != nullptr;
       cf = cf->superClass == 0 ? nullptr : t.find(cf->superName())) {
    const Layout& own = t.layout(cf->name());
    for (size_t i = 0; i < cf->fields.size(); i++) {
      char c = cf->utf8(cf->fields[i].descriptorIndex)[0];
      int32_t offset = own.fieldOffsets[i];
      // A reference at byte offset 12 is word 3 and adds 0x8, turning the initial 0x2 into 0xA.
      // Static fields have no instance word, and shifting a 32-bit value by 32 or more is
      // undefined.
      if (offset >= 0 && (c == 'L' || c == '[') && offset / 4 < 32) refs |= 1u << (offset / 4);
    }
  }
  return {l.words, refs};
}

std::vector<std::string> checkWellKnown(const Inputs& inputs, const std::vector<WellKnownEntry>& table,
                                        const std::string& origin) {
  Table t(inputs);
  std::vector<std::string> errors;
  std::map<std::string, std::string> classIds;
  for (const WellKnownEntry& e : table) {
    std::string where = origin + ":" + std::to_string(e.line) + ": ";
    if (e.kind == WellKnownEntry::Class) {
      // Recorded even if the class is missing, so that its members are skipped quietly below
      // instead of being reported as an unknown class id.
      classIds[e.classId] = e.name;
      if (t.find(e.name) == nullptr && !e.optional)
        errors.push_back(where + "class " + e.name + " is not in the class library");
      continue;
    }
    auto id = classIds.find(e.classId);
    if (id == classIds.end()) {
      errors.push_back(where + "unknown class id " + e.classId);
      continue;
    }
    const ClassFile* cf = t.find(id->second);
    if (cf == nullptr) continue;  // reported with the class, or optional
    if (e.kind == WellKnownEntry::Layout) {
      auto [words, refs] = instanceLayout(inputs, id->second);
      // The bitmap is compared only once the word count agrees. A refs of -1 stays distinct from
      // the full bitmap 0xFFFFFFFF because the table field is 64 bits wide.
      if (words != e.word)
        errors.push_back(where + "class " + id->second + " has " + std::to_string(words) + " instance words, the table says " +
                         std::to_string(e.word));
      else if (e.refs != -1 && words <= 32 && refs != uint32_t(e.refs)) {
        char text[128];
        std::snprintf(text, sizeof text, "reference bitmap 0x%08X, the table says 0x%08X", refs, uint32_t(e.refs));
        errors.push_back(where + "class " + id->second + " has " + text);
      }
      continue;
    }
    bool isField = e.kind == WellKnownEntry::Field;
    std::string member = id->second + "." + e.name + (isField ? " " : "") + e.descriptor;
    if (!isField) {
      bool found = false;
      for (const auto& m : cf->methods)
        found |= cf->utf8(m.nameIndex) == e.name && cf->utf8(m.descriptorIndex) == e.descriptor;
      if (!found && !e.optional) errors.push_back(where + "method " + member + " is not declared");
      continue;
    }
    // fieldWord throws for an undeclared field, so presence is settled first and absence becomes a
    // message.
    bool declared = false;
    for (const auto& f : cf->fields)
      declared |= cf->utf8(f.nameIndex) == e.name && cf->utf8(f.descriptorIndex) == e.descriptor;
    if (!declared) {
      if (!e.optional) errors.push_back(where + "field " + member + " is not declared");
      continue;
    }
    // Optional excuses only absence: a field that is declared must still sit at the stated word.
    int32_t word = fieldWord(inputs, id->second, e.name, e.descriptor);
    if (word != e.word)
      errors.push_back(where + "field " + member + " is at object word " + std::to_string(word) +
                       (word < 0 ? " (static)" : "") + ", the table says " + std::to_string(e.word));
  }
  return errors;
}

}  // namespace builder
