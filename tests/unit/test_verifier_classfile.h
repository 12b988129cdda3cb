// A small bounds-checked class-file reader for the verifier's tests and fuzz target: it turns a
// class file into the verifier's method and pool views, and a set of read classes into a class
// hierarchy that answers the verifier's questions.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kelvra_verifier.h"

namespace vtest {

// Reads a class file into tables with one slot per constant pool index and hands out views that
// point into them. parse copies the input and fills pool, names and methods in file order; view
// then describes one method to the verifier without copying, and Hierarchy collects the names of
// parsed classes so that its oracle can answer assignability questions. parse must succeed before
// view is called. Views and oracles hold addresses, so the objects behind them must neither move
// nor die while in use.
struct ClassFile {
  struct Method {
    uint16_t access = 0;
    std::string name, descriptor;
    bool hasCode = false;
    std::vector<uint8_t> code;
    int32_t maxStack = 0, maxLocals = 0;
    std::vector<uint16_t> exceptions;   // 4 per entry
  };
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> tags;
  // A pair of indexes is packed into one word, the first in the high half: a Methodref with class
  // 3 and name-and-type 7 gives 0x00030007. Slots of Long and Double entries stay 0.
  std::vector<uint32_t> values;
  std::vector<const uint8_t*> utf8;
  std::vector<int32_t> utf8Length;
  VerifierPool pool{};
  uint16_t access = 0;
  std::string name, superName;
  std::vector<std::string> interfaces;
  std::vector<Method> methods;

  // -> true when the bytes form a class file this reader understands (all offsets checked).
  bool parse(const uint8_t* data, size_t size) {
    // The copy lets the Utf8 pointers outlive the caller's data. A fresh object is expected, as
    // interfaces and methods are appended to without being cleared.
    bytes.assign(data, data + size);
    size_t at = 0;
    bool ok = true;
    // Once a read runs past the end, ok stays false and r1 gives 0 without advancing, so several
    // reads may be made before ok is checked.
    auto need = [&](size_t n) {
      if (at + n > bytes.size()) ok = false;
      return ok;
    };
    auto r1 = [&]() -> uint32_t { return need(1) ? bytes[at++] : 0; };
    // The first half goes into a variable because the operands of | have no fixed evaluation
    // order.
    auto r2 = [&]() -> uint32_t { uint32_t h = r1(); return h << 8 | r1(); };
    auto r4 = [&]() -> uint32_t { uint32_t h = r2(); return h << 16 | r2(); };
    if (r4() != 0xCAFEBABE) return false;
    r2();
    r2();
    uint32_t count = r2();
    if (!ok || count == 0) return false;
    tags.assign(count, 0);
    values.assign(count, 0);
    utf8.assign(count, nullptr);
    utf8Length.assign(count, 0);
    for (uint32_t i = 1; i < count && ok; i++) {
      uint32_t tag = r1();
      tags[i] = uint8_t(tag);
      switch (tag) {
        case 1: {
          uint32_t n = r2();
          if (!need(n)) return false;
          utf8[i] = bytes.data() + at;
          utf8Length[i] = int32_t(n);
          at += n;
          break;
        }
        case 3: case 4: values[i] = r4(); break;
        // Long and Double take two indexes. The second keeps tag 0, so utf8At and classNameAt
        // refuse it.
        case 5: case 6: r4(); r4(); i++; break;
        case 7: case 8: case 16: values[i] = r2(); break;
        case 9: case 10: case 11: case 12: case 18: { uint32_t a = r2(); values[i] = a << 16 | r2(); break; }
        case 15: { uint32_t k = r1(); values[i] = k << 16 | r2(); break; }
        default: return false;
      }
    }
    if (!ok) return false;
    // The Utf8 pointers were taken from `bytes`, which no longer changes.
    pool.count = int32_t(count);
    pool.tags = tags.data();
    pool.values = values.data();
    pool.utf8 = utf8.data();
    pool.utf8Length = utf8Length.data();
    pool.resolved = nullptr;
    access = uint16_t(r2());
    uint32_t thisClass = r2();
    uint32_t superClass = r2();
    if (!ok || !classNameAt(thisClass, &name)) return false;
    // Index 0 means no superclass, as in java/lang/Object; superName stays empty, which ends the
    // walk in Hierarchy::accepts.
    if (superClass != 0 && !classNameAt(superClass, &superName)) return false;
    uint32_t nInterfaces = r2();
    for (uint32_t i = 0; i < nInterfaces && ok; i++) {
      std::string s;
      if (!classNameAt(r2(), &s)) return false;
      interfaces.push_back(s);
    }
    auto skipAttributes = [&]() {
      uint32_t n = r2();
      for (uint32_t i = 0; i < n && ok; i++) {
        r2();
        uint32_t len = r4();
        if (need(len)) at += len;
      }
    };
    uint32_t nFields = r2();
    for (uint32_t i = 0; i < nFields && ok; i++) {
      r2(); r2(); r2();
      skipAttributes();
    }
    uint32_t nMethods = r2();
    for (uint32_t i = 0; i < nMethods && ok; i++) {
      Method m;
      m.access = uint16_t(r2());
      if (!utf8At(r2(), &m.name) || !utf8At(r2(), &m.descriptor)) return false;
      uint32_t nAttributes = r2();
      for (uint32_t k = 0; k < nAttributes && ok; k++) {
        std::string attribute;
        if (!utf8At(r2(), &attribute)) return false;
        uint32_t len = r4();
        if (!need(len)) return false;
        size_t end = at + len;
        if (attribute == "Code") {
          m.hasCode = true;
          m.maxStack = int32_t(r2());
          m.maxLocals = int32_t(r2());
          uint32_t codeLength = r4();
          if (!need(codeLength)) return false;
          m.code.assign(bytes.begin() + long(at), bytes.begin() + long(at + codeLength));
          at += codeLength;
          uint32_t nEx = r2();
          for (uint32_t e = 0; e < 4 * nEx && ok; e++) m.exceptions.push_back(uint16_t(r2()));
          // codeLength was only checked against the whole file; a body that ran beyond its own
          // attribute is refused here.
          if (!ok || at > end) return false;
        }
        // Steps over the attributes nested in Code, which are not read, and over the whole of an
        // attribute with another name.
        at = end;
      }
      methods.push_back(std::move(m));
    }
    return ok;
  }

  bool utf8At(uint32_t i, std::string* out) const {
    if (i == 0 || i >= tags.size() || tags[i] != 1) return false;
    out->assign(reinterpret_cast<const char*>(utf8[i]), size_t(utf8Length[i]));
    return true;
  }
  bool classNameAt(uint32_t i, std::string* out) const {
    return i != 0 && i < tags.size() && tags[i] == 7 && utf8At(values[i], out);
  }

  // The verifier's view of method k (valid while this ClassFile lives).
  VerifierMethod view(size_t k) const {
    const Method& m = methods[k];
    VerifierMethod v{};
    v.className = reinterpret_cast<const uint8_t*>(name.data());
    v.classNameLength = int32_t(name.size());
    if (!superName.empty()) {
      v.superName = reinterpret_cast<const uint8_t*>(superName.data());
      v.superNameLength = int32_t(superName.size());
    }
    v.name = reinterpret_cast<const uint8_t*>(m.name.data());
    v.nameLength = int32_t(m.name.size());
    v.descriptor = reinterpret_cast<const uint8_t*>(m.descriptor.data());
    v.descriptorLength = int32_t(m.descriptor.size());
    v.access = m.access;
    v.code = m.code.data();
    v.codeLength = int32_t(m.code.size());
    v.maxStack = m.maxStack;
    v.maxLocals = m.maxLocals;
    v.exceptionTable = m.exceptions.data();
    v.exceptionCount = int32_t(m.exceptions.size() / 4);
    v.pool = &pool;
    return v;
  }
};

// Superclass and interface names of every class read, answering the verifier's questions.
struct Hierarchy {
  struct Entry {
    std::string superName;
    bool isInterface = false;
  };
  std::map<std::string, Entry> classes;
  int32_t questions = 0;

  void add(const ClassFile& c) { classes[c.name] = Entry{c.superName, (c.access & 0x0200) != 0}; }

  // Returns 1 when source can be assigned to target, 0 when not, and -1 with a message when a name
  // it needs was not added. argument must be the Hierarchy that oracle put there.
  static int32_t accepts(void* argument, const uint8_t* target, int32_t targetLength,
                         const uint8_t* source, int32_t sourceLength, char* message,
                         int32_t messageSize) {
    Hierarchy* h = static_cast<Hierarchy*>(argument);
    h->questions++;
    std::string t(reinterpret_cast<const char*>(target), size_t(targetLength));
    std::string s(reinterpret_cast<const char*>(source), size_t(sourceLength));
    auto missing = [&](const std::string& n) {
      snprintf(message, size_t(messageSize), "java.lang.NoClassDefFoundError: %s", n.c_str());
      return -1;
    };
    auto ti = h->classes.find(t);
    if (ti == h->classes.end()) return missing(t);
    // An interface accepts every source, as the check is left to run time. The source is not even
    // looked up, so a missing one goes unreported.
    if (ti->second.isInterface) return 1;
    // Climbs from the source through its superclasses until it meets the target. The limit ends
    // the walk when classes name each other as superclass, and the answer is then 0.
    for (int32_t depth = 0; depth < 1000; depth++) {
      auto si = h->classes.find(s);
      if (si == h->classes.end()) return missing(s);
      if (s == t) return 1;
      if (si->second.superName.empty()) return 0;
      s = si->second.superName;
    }
    return 0;
  }

  VerifierClassOracle oracle() { return VerifierClassOracle{this, &Hierarchy::accepts, nullptr, nullptr, nullptr}; }
};

}  // namespace vtest
