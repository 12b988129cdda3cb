// The class image as the runtime reads it: finding a class (or a built-in resource) by name in
// the builder's sorted name tables and locating a class's image data. The byte format is stated
// in kelvra_image.h; the data are read in place and never written.
#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

int32_t kelvraVM_findRomClassName(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                  const int32_t* nameIndexTable, const char* const* nameTable,
                                  int32_t count) {
  const bool namePoolMode = ctx->vm->config.namePoolBytes != nullptr;
  int32_t lo = 0;
  int32_t hi = count - 1;
  while (lo <= hi) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t order =
        namePoolMode ? kelvraUTF8_compare(ctx, nameHolder, nameIndex, 0, nameIndexTable[mid])
                     : kelvraUTF8_compareCString(ctx, nameHolder, nameIndex, nameTable[mid]);
    if (order < 0) {
      hi = mid - 1;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      return mid;
    }
  }
  return -1;
}

int32_t kelvraClasses_findRomClass(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex) {
  const ApplicationConfig& config = ctx->vm->config;
  return kelvraVM_findRomClassName(ctx, nameHolder, nameIndex, config.classNameIndexes,
                                   config.classNames, config.classCount);
}

const uint8_t* kelvraClasses_romClassData(VmRecord* vm, int32_t classNumber) {
  return vm->config.classImages[classNumber];
}
