// VM error codes, pending exceptions and the throw family. (Declarations the VM lifecycle calls;
// the execution engine completes this header.)
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// The text of a VM error code ("unknown" above 64).
const char* kelvraExceptions_errorName(VmErrorCode code);
