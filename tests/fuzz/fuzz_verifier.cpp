// libFuzzer target: arbitrary bytes and mutated class files through class-file reading and the
// verifier. Input that reads as a class file has every method verified against a hierarchy of the
// class itself and a few library classes; other input is verified as the code of one method with
// a small fixed constant pool. Verification must end, fail cleanly or succeed; it must never read
// outside the input, crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kelvra_verifier.h"
#include "test_verifier_classfile.h"

namespace {

vtest::Hierarchy baseHierarchy() {
  vtest::Hierarchy h;
  h.classes["java/lang/Object"] = {"", false};
  h.classes["java/lang/Throwable"] = {"java/lang/Object", false};
  h.classes["java/lang/Exception"] = {"java/lang/Throwable", false};
  h.classes["java/lang/RuntimeException"] = {"java/lang/Exception", false};
  h.classes["java/lang/String"] = {"java/lang/Object", false};
  h.classes["java/lang/Class"] = {"java/lang/Object", false};
  h.classes["java/lang/Runnable"] = {"java/lang/Object", true};
  return h;
}

// A pool for raw code: a class, a field, methods, constants and a string.
struct RawPool {
  uint8_t tags[16] = {0, 1, 7, 1, 1, 12, 9, 1, 12, 10, 3, 5, 0, 8, 1, 11};
  uint32_t values[16] = {0, 0, 1, 0, 0, 3u << 16 | 4, 2u << 16 | 5, 0, 7u << 16 | 4,
                         2u << 16 | 8, 42, 0, 0, 1, 0, 2u << 16 | 8};
  const uint8_t* utf8[16] = {};
  int32_t lengths[16] = {};
  VerifierPool pool{};
  RawPool() {
    static const char* const texts[16] = {nullptr, "T", nullptr, "f", "I", nullptr, nullptr, "g",
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          "(I)I", nullptr};
    for (int i = 0; i < 16; i++) {
      if (texts[i] != nullptr) {
        utf8[i] = reinterpret_cast<const uint8_t*>(texts[i]);
        lengths[i] = int32_t(strlen(texts[i]));
      }
    }
    values[8] = 7u << 16 | 14;
    pool = VerifierPool{16, tags, values, utf8, lengths, nullptr};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vtest::ClassFile c;
  VerifierResult result;
  if (c.parse(data, size)) {
    vtest::Hierarchy h = baseHierarchy();
    h.add(c);
    VerifierClassOracle oracle = h.oracle();
    for (size_t k = 0; k < c.methods.size(); k++) {
      if (!c.methods[k].hasCode) continue;
      VerifierMethod view = c.view(k);
      kelvraVerifier_verifyMethod(&view, &oracle, &result);
    }
    return 0;
  }
  if (size < 4) return 0;
  static RawPool raw;
  vtest::Hierarchy h = baseHierarchy();
  VerifierClassOracle oracle = h.oracle();
  VerifierMethod m{};
  m.className = reinterpret_cast<const uint8_t*>("T");
  m.classNameLength = 1;
  m.superName = reinterpret_cast<const uint8_t*>("java/lang/Object");
  m.superNameLength = 16;
  const char* descriptor = (data[0] & 1) ? "(IJLT;)I" : "()V";
  m.name = reinterpret_cast<const uint8_t*>((data[0] & 2) ? "<init>" : "m");
  m.nameLength = (data[0] & 2) ? 6 : 1;
  m.descriptor = reinterpret_cast<const uint8_t*>(descriptor);
  m.descriptorLength = int32_t(strlen(descriptor));
  m.access = (data[0] & 4) ? 0 : 0x0008;
  m.maxStack = data[1] % 16;
  m.maxLocals = data[2] % 16;
  uint16_t handlers[8] = {0, uint16_t(data[3] % 8), uint16_t(data[3] / 8 % 32), 2, 0, 0, 0, 0};
  m.exceptionTable = handlers;
  m.exceptionCount = (data[0] & 8) ? 1 : 0;
  m.code = data + 4;
  m.codeLength = int32_t(size - 4);
  m.pool = &raw.pool;
  kelvraVerifier_verifyMethod(&m, &oracle, &result);
  return 0;
}
