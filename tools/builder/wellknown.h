// The build-time check of the class library against the runtime's table of well-known classes,
// fields (with their object word positions) and methods.
#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace builder {

// Checks every KELVRA_WK_CLASS / KELVRA_WK_FIELD / KELVRA_WK_METHOD line of the table text
// against the classes; returns one message per mismatch (empty when all match).
std::vector<std::string> checkWellKnown(const Inputs& inputs, const std::string& tableText, const std::string& origin);

// Instance word of a declared field (byte offset / 4), -1 for a static field; computes the
// layouts of the class and its superclasses as the runtime does.
int32_t fieldWord(const Inputs& inputs, const std::string& className, const std::string& field,
                  const std::string& descriptor);

}  // namespace builder
