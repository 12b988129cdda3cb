// The build-time check of the class library against the runtime's table of well-known classes,
// fields (with their object word positions), methods and fixed instance layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace builder {

struct WellKnownEntry {
  enum Kind : uint8_t { Class, Field, Method, Layout };
  Kind kind;
  bool optional;             // the VM tolerates its absence
  const char* classId;       // Class: its own id
  const char* name;          // Class: the class name; Field, Method: the member name
  const char* descriptor;
  int64_t word;              // Field: object word or -1 (static); Layout: instance words
  int64_t refs;              // Layout: reference bitmap, -1 when not fixed
  int line;                  // line in the table
};

// The runtime's table (src/standardVM/runtime/kelvra_wellknown.def), compiled in; empty when the
// runtime has none.
const std::vector<WellKnownEntry>& runtimeWellKnownTable();

// Checks every entry against the classes; one message per mismatch (empty when all match).
std::vector<std::string> checkWellKnown(const Inputs& inputs, const std::vector<WellKnownEntry>& table,
                                        const std::string& origin);

// Instance word of a declared field (byte offset / 4), -1 for a static field.
int32_t fieldWord(const Inputs& inputs, const std::string& className, const std::string& field,
                  const std::string& descriptor);

// Instance words and reference bitmap (bit k: word k holds a reference; bit 1, the class word,
// always set; meaningful for at most 32 words) of a class, computed as the runtime lays it out.
std::pair<int32_t, uint32_t> instanceLayout(const Inputs& inputs, const std::string& className);

}  // namespace builder
