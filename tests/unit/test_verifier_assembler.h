// A tiny class-file assembler for the verifier's tests: a constant pool built on demand (entries
// are shared by value), a class with its superclass and interfaces, and methods with code, limits
// and exception tables. The code is given as bytes; pool indexes for its operands come from the
// assembler's entry functions, called before the bytes are written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vasm {

using Bytes = std::vector<uint8_t>;

inline void u1(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)); }
inline void u2(Bytes& b, uint32_t v) {
  u1(b, v >> 8);
  u1(b, v);
}
inline void u4(Bytes& b, uint32_t v) {
  u2(b, v >> 16);
  u2(b, v & 0xFFFF);
}

struct Handler {
  uint16_t start, end, handler;
  std::string catchType;   // "" catches everything
};

struct Method {
  uint16_t access;
  std::string name, descriptor;
  Bytes code;              // no Code attribute when empty
  uint16_t maxStack = 4, maxLocals = 4;
  std::vector<Handler> handlers;
};

struct Field {
  uint16_t access;
  std::string name, descriptor;
  uint16_t constantValue = 0;   // pool index of a ConstantValue attribute, or none
};

struct ClassFile {
  std::string name, superName = "java/lang/Object";
  std::vector<std::string> interfaces;
  uint16_t access = 0x21;   // public super
  uint16_t major = 49;      // before stack maps: jsr and ret are allowed
  std::vector<Method> methods;
  std::vector<Field> fields;

  explicit ClassFile(std::string n) : name(std::move(n)) {}

  // ---- pool entries: each returns the entry's index ----
  uint16_t utf8(const std::string& text) {
    auto key = std::make_tuple(1, text, std::string(), std::string());
    auto it = entries.find(key);
    if (it != entries.end()) return it->second;
    u1(pool, 1);
    u2(pool, uint32_t(text.size()));
    for (char c : text) u1(pool, uint8_t(c));
    return entries[key] = count++;
  }
  uint16_t classRef(const std::string& className) {
    return entry(7, className, "", "", [&] { return std::vector<uint16_t>{utf8(className)}; });
  }
  uint16_t string(const std::string& text) {
    return entry(8, text, "", "", [&] { return std::vector<uint16_t>{utf8(text)}; });
  }
  uint16_t nameAndType(const std::string& n, const std::string& d) {
    return entry(12, n, d, "", [&] { return std::vector<uint16_t>{utf8(n), utf8(d)}; });
  }
  uint16_t fieldRef(const std::string& c, const std::string& n, const std::string& d) {
    return entry(9, c, n, d, [&] { return std::vector<uint16_t>{classRef(c), nameAndType(n, d)}; });
  }
  uint16_t methodRef(const std::string& c, const std::string& n, const std::string& d) {
    return entry(10, c, n, d, [&] { return std::vector<uint16_t>{classRef(c), nameAndType(n, d)}; });
  }

  Method& method(uint16_t access, const std::string& n, const std::string& d, Bytes code, uint16_t maxStack = 4,
                 uint16_t maxLocals = 4) {
    methods.push_back(Method{access, n, d, std::move(code), maxStack, maxLocals, {}});
    return methods.back();
  }

  Bytes bytes() {
    // Every entry the body names first, so the pool is complete before it is written.
    const uint16_t thisIndex = classRef(name);
    const uint16_t superIndex = superName.empty() ? 0 : classRef(superName);
    std::vector<uint16_t> interfaceIndexes;
    for (const std::string& i : interfaces) interfaceIndexes.push_back(classRef(i));
    const uint16_t codeName = utf8("Code");
    const uint16_t constantValueName = fields.empty() ? 0 : utf8("ConstantValue");
    Bytes body;
    u2(body, access);
    u2(body, thisIndex);
    u2(body, superIndex);
    u2(body, uint32_t(interfaceIndexes.size()));
    for (uint16_t i : interfaceIndexes) u2(body, i);
    u2(body, uint32_t(fields.size()));
    for (const Field& f : fields) {
      u2(body, f.access);
      u2(body, utf8(f.name));
      u2(body, utf8(f.descriptor));
      u2(body, f.constantValue != 0 ? 1 : 0);
      if (f.constantValue != 0) {
        u2(body, constantValueName);
        u4(body, 2);
        u2(body, f.constantValue);
      }
    }
    u2(body, uint32_t(methods.size()));
    for (const Method& m : methods) {
      u2(body, m.access);
      u2(body, utf8(m.name));
      u2(body, utf8(m.descriptor));
      if (m.code.empty()) {
        u2(body, 0);
        continue;
      }
      u2(body, 1);
      u2(body, codeName);
      u4(body, uint32_t(12 + m.code.size() + 8 * m.handlers.size()));
      u2(body, m.maxStack);
      u2(body, m.maxLocals);
      u4(body, uint32_t(m.code.size()));
      body.insert(body.end(), m.code.begin(), m.code.end());
      u2(body, uint32_t(m.handlers.size()));
      for (const Handler& h : m.handlers) {
        u2(body, h.start);
        u2(body, h.end);
        u2(body, h.handler);
        u2(body, h.catchType.empty() ? 0 : classRef(h.catchType));
      }
      u2(body, 0);   // code attributes
    }
    u2(body, 0);   // class attributes
    Bytes out;
    u4(out, 0xCAFEBABE);
    u2(out, 0);
    u2(out, major);
    u2(out, count);
    out.insert(out.end(), pool.begin(), pool.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }

 private:
  template <typename Make>
  uint16_t entry(uint8_t tag, const std::string& a, const std::string& b, const std::string& c, Make make) {
    auto key = std::make_tuple(int(tag), a, b, c);
    auto it = entries.find(key);
    if (it != entries.end()) return it->second;
    const std::vector<uint16_t> operands = make();   // may add entries of its own first
    u1(pool, tag);
    for (uint16_t o : operands) u2(pool, o);
    return entries[key] = count++;
  }

  Bytes pool;
  uint16_t count = 1;
  std::map<std::tuple<int, std::string, std::string, std::string>, uint16_t> entries;
};

}  // namespace vasm
