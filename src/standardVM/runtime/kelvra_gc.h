// The block heap, object layouts, array access and copying, and the incremental collector.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// ---------------------------------------------------------------------------------------------
// Block heap, object and array layouts, allocation, array access and copying
// ---------------------------------------------------------------------------------------------

// The heap's and collector's global record inside the VmRecord.
struct GcRecord {
  int32_t placeholder;  // replaced by the block heap's fields
};




// ---------------------------------------------------------------------------------------------
// Incremental collector: write barrier, roots, references, pacing, memory areas
// ---------------------------------------------------------------------------------------------





// ---- declarations the VM lifecycle calls (added by the lifecycle; the collector owns them) ----
// Blocks in use for the exit memory report: total - immortal - scoped - max(0, least free seen).
int64_t kelvraGC_reportUsedBlocks(GcRecord* gc);
// ---- end of the lifecycle's declarations ----
