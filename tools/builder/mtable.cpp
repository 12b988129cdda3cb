// Method tables over a plain description of the classes (see mtable.h).
#include "mtable.h"

#include <algorithm>

#include "classfile.h"

namespace builder {

namespace {

constexpr uint16_t kPublic = 0x0001, kProtected = 0x0004, kPrivate = 0x0002, kStatic = 0x0008, kFinal = 0x0010,
                   kInterface = 0x0200, kAbstract = 0x0400;
constexpr size_t kMaxSlots = 4095;

bool byteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::string packageOf(const std::string& className) {
  size_t slash = className.rfind('/');
  return slash == std::string::npos ? std::string() : className.substr(0, slash);
}

}  // namespace

bool isVirtualMethod(const TableMethod& m) {
  return (m.access & (kStatic | kPrivate)) == 0 && (m.name.empty() || m.name[0] != '<');
}

MethodTables::MethodTables(std::vector<TableClass> classes) : classes_(std::move(classes)) {
  for (size_t i = 0; i < classes_.size(); i++) numbers_[classes_[i].name] = static_cast<int32_t>(i);
  tables_.resize(classes_.size());
  state_.assign(classes_.size(), 0);
}

int32_t MethodTables::numberOf(const std::string& name, const TableClass& user, const char* role) const {
  auto it = numbers_.find(name);
  if (it == numbers_.end())
    throw BuildError(user.origin + ": " + role + " " + name + " of class " + user.name + " is not in the class path");
  return it->second;
}

const TableMethod& MethodTables::method(const TableSlot& s) const {
  return classes_[size_t(s.classNumber)].methods[size_t(s.method)];
}

bool MethodTables::isInterface(int32_t k) const { return (classes_[size_t(k)].access & kInterface) != 0; }

// A default method: a virtual interface method with code.
bool MethodTables::isDefault(const TableSlot& s) const {
  const TableMethod& m = method(s);
  return isInterface(s.classNumber) && isVirtualMethod(m) && m.hasCode;
}

bool MethodTables::sameNameAndType(const TableMethod& a, const TableMethod& b) const {
  return a.name == b.name && a.descriptor == b.descriptor;
}

int32_t MethodTables::superclassOf(int32_t k) {
  const TableClass& c = classes_[size_t(k)];
  if (c.superName.empty()) return -1;
  return numberOf(c.superName, c, "superclass");
}

// Whether iface is class k itself or one of the interfaces k or its superclasses implement,
// directly or through superinterfaces.
bool MethodTables::implementsInterface(int32_t k, int32_t iface, int32_t depth) {
  if (depth > static_cast<int32_t>(classes_.size()))
    throw BuildError(classes_[size_t(k)].origin + ": interface " + classes_[size_t(k)].name + " extends itself");
  for (int32_t c = k; c >= 0; c = superclassOf(c)) {
    if (c == iface) return true;
    const TableClass& tc = classes_[size_t(c)];
    for (const std::string& name : tc.interfaceNames)
      if (implementsInterface(numberOf(name, tc, "interface"), iface, depth + 1)) return true;
  }
  return false;
}

// One visited interface: each of its virtual methods gets a slot when none has its name and
// descriptor; a default method replaces an abstract interface slot whose interface is not more
// specific, and a default of a less specific interface. Two defaults of unrelated interfaces
// conflict: the slot keeps the first, and the runtime marks the conflict when it completes the
// table in the same order.
bool MethodTables::addInterfaceMethods(int32_t k, int32_t iface, std::vector<TableSlot>& slots) {
  const TableClass& ic = classes_[size_t(iface)];
  bool conflict = false;
  for (size_t m = 0; m < ic.methods.size(); m++) {
    const TableMethod& c = ic.methods[m];
    if (!isVirtualMethod(c)) continue;
    const TableSlot offered{iface, static_cast<int32_t>(m)};
    auto found = std::find_if(slots.begin(), slots.end(), [&](const TableSlot& s) { return sameNameAndType(method(s), c); });
    if (found == slots.end()) {
      TableSlot match = offered;
      for (int32_t owner = k; owner >= 0; owner = superclassOf(owner)) {
        const std::vector<TableMethod>& declared = classes_[size_t(owner)].methods;
        auto hit = std::find_if(declared.begin(), declared.end(), [&](const TableMethod& d) { return sameNameAndType(d, c); });
        if (hit != declared.end() && (hit->access & kPublic) != 0 && isVirtualMethod(*hit)) {
          match = TableSlot{owner, static_cast<int32_t>(hit - declared.begin())};
          break;
        }
      }
      slots.push_back(match);
      if (slots.size() > kMaxSlots)
        throw BuildError(classes_[size_t(k)].origin + ": too many virtual methods in " + classes_[size_t(k)].name);
      continue;
    }
    if (!isDefault(offered)) continue;
    const TableSlot e = *found;
    if ((method(e).access & kAbstract) != 0) {
      const bool ownerMoreSpecific = !isInterface(e.classNumber) || implementsInterface(e.classNumber, iface, 0);
      if (!ownerMoreSpecific) *found = offered;
    } else if (isDefault(e)) {
      const bool ownerMoreSpecific = e.classNumber == iface || implementsInterface(e.classNumber, iface, 0);
      if (ownerMoreSpecific) continue;
      if (implementsInterface(iface, e.classNumber, 0)) *found = offered;
      else conflict = true;
    }
  }
  return conflict;
}

// Depth first over the direct interfaces of class `start` in declaration order, each before its
// own superinterfaces; an interface reached on two paths is visited twice.
bool MethodTables::visitInterfaces(int32_t k, int32_t start, std::vector<TableSlot>& slots, int32_t depth) {
  const TableClass& c = classes_[size_t(start)];
  if (depth > static_cast<int32_t>(classes_.size()))
    throw BuildError(c.origin + ": interface " + c.name + " extends itself");
  bool conflict = false;
  for (const std::string& name : c.interfaceNames) {
    const int32_t iface = numberOf(name, c, "interface");
    if (!isInterface(iface)) throw BuildError(c.origin + ": interface " + name + " of class " + c.name + " is a class");
    conflict |= addInterfaceMethods(k, iface, slots);
    conflict |= visitInterfaces(k, iface, slots, depth + 1);
  }
  return conflict;
}

// The completion runs over a copy of the table: a slot it changes stays changed (a slot only ever
// moves to a more specific default), so an equal copy means no change.
bool MethodTables::completeAsBuilt(int32_t k) {
  if (isInterface(k)) return false;
  std::vector<TableSlot> again = table(k);
  return !visitInterfaces(k, k, again, 0) && again == table(k);
}

const std::vector<TableSlot>& MethodTables::table(int32_t k) {
  if (state_[size_t(k)] == 2) return tables_[size_t(k)];
  const TableClass& cf = classes_[size_t(k)];
  if (state_[size_t(k)] == 1) throw BuildError(cf.origin + ": class " + cf.name + " is its own superclass");
  state_[size_t(k)] = 1;
  std::vector<TableSlot> slots;
  const int32_t s = superclassOf(k);
  if (s >= 0) {
    const TableClass& sf = classes_[size_t(s)];
    if (sf.access & kInterface) throw BuildError(cf.origin + ": superclass " + sf.name + " is an interface");
    if (sf.access & kFinal) throw BuildError(cf.origin + ": superclass " + sf.name + " is final");
    slots = table(s);
  }
  if ((cf.access & kInterface) == 0) {
    std::vector<int32_t> fresh;
    for (size_t m = 0; m < cf.methods.size(); m++)
      if (isVirtualMethod(cf.methods[m])) fresh.push_back(static_cast<int32_t>(m));
    std::stable_sort(fresh.begin(), fresh.end(), [&](int32_t x, int32_t y) {
      const TableMethod &a = cf.methods[size_t(x)], &b = cf.methods[size_t(y)];
      if (a.name != b.name) return byteLess(a.name, b.name);
      return byteLess(a.descriptor, b.descriptor);
    });
    const size_t inherited = slots.size();
    for (int32_t m : fresh) {
      const TableMethod& fm = cf.methods[size_t(m)];
      int32_t candidate = -1;   // the last accessible inherited slot with the name and descriptor
      for (size_t i = 0; i < inherited; i++) {
        const TableMethod& other = method(slots[i]);
        if (!sameNameAndType(other, fm)) continue;
        const bool accessible = (other.access & (kPublic | kProtected)) != 0 ||
                                packageOf(classes_[size_t(slots[i].classNumber)].name) == packageOf(cf.name);
        if (accessible) candidate = static_cast<int32_t>(i);
      }
      if (candidate >= 0) {
        slots[size_t(candidate)] = TableSlot{k, m};
      } else if ((fm.access & kFinal) == 0 && (cf.access & kFinal) == 0) {
        slots.push_back(TableSlot{k, m});
      }
    }
    if (slots.size() > kMaxSlots) throw BuildError(cf.origin + ": too many virtual methods in " + cf.name);
    visitInterfaces(k, k, slots, 0);
  } else {
    slots.clear();
  }
  tables_[size_t(k)] = std::move(slots);
  state_[size_t(k)] = 2;
  return tables_[size_t(k)];
}

}  // namespace builder
