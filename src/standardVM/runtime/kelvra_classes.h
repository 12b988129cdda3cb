// Class loading, class tables and the boot class path. (Declarations the VM lifecycle calls; the
// class modules complete this header.)
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Closes the open archives of the boot class path (VM stop).
void kelvraLoadClass_closeClassPathArchives(VmRecord* vm);
