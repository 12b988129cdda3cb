// Method tables of classes, computed over a plain description of the classes (names, access bits,
// superclass, interfaces, declared methods) with the rules the runtime's class reader applies to a
// class file: the superclass's slots keep their positions, an accessible method with the same name
// and descriptor overrides in place, new virtual methods follow sorted by name and descriptor, and
// the interfaces then add a slot for each of their methods that has none yet (a public virtual
// method of the class or a superclass when there is one, else the interface method itself), a
// default method replacing an abstract interface slot or a less specific default.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace builder {

struct TableMethod {
  std::string name, descriptor;
  uint16_t access = 0;
  bool hasCode = false;
};

struct TableClass {
  std::string name;
  std::string origin;                    // where the class came from, for messages
  uint16_t access = 0;
  std::string superName;                 // empty for a class without superclass
  std::vector<std::string> interfaceNames;
  std::vector<TableMethod> methods;      // in declaration order
};

// The tables of a set of classes, computed on demand. A slot names a class (its position in the
// given list) and a position in that class's declared methods. Throws BuildError for a superclass
// or interface that is missing, an interface used as superclass, a final superclass, a cycle, or
// more than 4095 slots.
class MethodTables {
 public:
  explicit MethodTables(std::vector<TableClass> classes);

  // The table of class k; empty for interfaces.
  const std::vector<TableSlot>& table(int32_t k);
  // Whether the runtime's completion of class k's table (its interfaces visited again in the same
  // order over the table as built) leaves the table as it is: no slot to add, no default to put in,
  // no conflict of defaults to mark. False for interfaces.
  bool completeAsBuilt(int32_t k);
  int32_t superclassOf(int32_t k);       // -1 without superclass
  const TableClass& classAt(int32_t k) const { return classes_[size_t(k)]; }

 private:
  int32_t numberOf(const std::string& name, const TableClass& user, const char* role) const;
  const TableMethod& method(const TableSlot& s) const;
  bool isInterface(int32_t k) const;
  bool isDefault(const TableSlot& s) const;
  bool sameNameAndType(const TableMethod& a, const TableMethod& b) const;
  bool implementsInterface(int32_t k, int32_t iface, int32_t depth);
  // Both return whether two defaults of unrelated interfaces met in a slot.
  bool addInterfaceMethods(int32_t k, int32_t iface, std::vector<TableSlot>& slots);
  bool visitInterfaces(int32_t k, int32_t start, std::vector<TableSlot>& slots, int32_t depth);

  std::vector<TableClass> classes_;
  std::map<std::string, int32_t> numbers_;
  std::vector<std::vector<TableSlot>> tables_;
  std::vector<uint8_t> state_;           // 0 not started, 1 in progress, 2 done
};

bool isVirtualMethod(const TableMethod& m);

}  // namespace builder
