// The memory and stack reports of the exit routine.
#include "kelvra_os.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Per mille of the heap in use, and the dynamic GC work, of the rows of the overhead table.
constexpr int32_t kFill[] = {289, 346, 396, 439, 477, 540, 589, 630, 663, 691, 735, 768,
                             793, 814, 831, 857, 876, 890, 925, 943, 962, 971, 980};
constexpr int32_t kDynamicWork[] = {6,  7,  8,  9,  10, 12, 14,  16,  18,  20,  24, 28,
                                    32, 36, 40, 48, 56, 64, 96, 128, 192, 256, 384};
constexpr int32_t kRows = sizeof kFill / sizeof kFill[0];
static_assert(sizeof kDynamicWork == sizeof kFill, "one dynamic GC work per row");

constexpr int64_t kUnitLimit = 40959;
constexpr int32_t kRecommendedMaxDynamicWork = 20;

}  // namespace

int64_t kelvraVM_reportUnit(int64_t bytes, const char** unit) {
  *unit = " ";
  if (bytes > kUnitLimit) {
    bytes = (bytes + 1023) / 1024;
    *unit = "K";
    if (bytes > kUnitLimit) {
      bytes = (bytes + 1023) / 1024;
      *unit = "M";
    }
  }
  return bytes;
}

void kelvraVM_gcOverheadRow(ThreadContext* ctx, int64_t usedBlocks, int32_t row, int64_t* heapBytes,
                            int64_t* dynamicGcWork, int64_t* constantGcWork) {
  if (row < 0 || row >= kRows) {
    *heapBytes = 0;
    *dynamicGcWork = 0;
    *constantGcWork = 0;
    return;
  }
  const int64_t reserved = ctx->vm->config.reservedMemoryPercent;
  const int64_t d = kFill[row] - 10 * reserved;
  *heapBytes = d <= 0 ? -1 : (usedBlocks * 1000 / d) * 32;
  *dynamicGcWork = kDynamicWork[row];
  *constantGcWork = (2000000 / (1000 - kFill[row]) + 999) / 1000;
}

void kelvraVM_memoryReport(ThreadContext* ctx, VmRecord* vm, int64_t usedBlocks) {
  const ApplicationConfig& config = vm->config;
  int64_t recommended = -1;
  for (int32_t row = 0;; row++) {
    int64_t size, dynamicWork, constantWork;
    kelvraVM_gcOverheadRow(ctx, usedBlocks, row, &size, &dynamicWork, &constantWork);
    if (size == 0) break;
    if (size > 0 && dynamicWork <= kRecommendedMaxDynamicWork &&
        (recommended < 0 || size < recommended)) {
      recommended = size;
    }
  }
  const char* unit;
  kelvraOS_stderrPrintf("\n");
  if (recommended > 0) {
    const int64_t value = kelvraVM_reportUnit(recommended, &unit);
    kelvraOS_stderrPrintf("### Recommended heap size: %ld%s (contiguous memory).\n", (long)value,
                          unit);
  }
  kelvraOS_stderrPrintf("### Application used at most %ld bytes for reachable objects on the Java "
                        "heap\n",
                        (long)(usedBlocks * 32));
  kelvraOS_stderrPrintf("### (accuracy %ld%%).\n", (long)config.memoryAnalysisAccuracy);
  kelvraOS_stderrPrintf("###\n");
  if (config.reservedMemoryPercent > 0) {
    kelvraOS_stderrPrintf("### Reserved memory is set to %ld%%.  To obtain lower memory bounds\n",
                          (long)config.reservedMemoryPercent);
    kelvraOS_stderrPrintf("### or worst-case GC overhead, set reserved memory to 0.\n");
    kelvraOS_stderrPrintf("###\n");
  }
  kelvraOS_stderrPrintf("### Worst case allocation overhead:\n");
  kelvraOS_stderrPrintf("###\theapSize\tdynamic GC\tconst GC work\n");
  for (int32_t row = 0;; row++) {
    int64_t size, dynamicWork, constantWork;
    kelvraVM_gcOverheadRow(ctx, usedBlocks, row, &size, &dynamicWork, &constantWork);
    if (size == 0) break;
    if (size < 0) continue;
    const int64_t value = kelvraVM_reportUnit(size, &unit);
    kelvraOS_stderrPrintf("###\t%ld%s\t\t%ld\t\t%ld\n", (long)value, unit, (long)dynamicWork,
                          (long)constantWork);
  }
}

void kelvraVM_stackReport(VmRecord* vm) {
  const int32_t count = vm->threadCount;
  const int32_t reserve = vm->config.minNativeStack;
  int32_t nativeUse = 0;
  int32_t javaUse = 0;
  for (int32_t i = 0; i < count; i++) {
    ThreadContext* t = vm->threads[i];
    if (t == nullptr) continue;
    const int32_t n = kelvraThreads_nativeStackUsage(t);
    const int32_t j = kelvraThreads_javaStackUsage(t);
    if (n > nativeUse) nativeUse = n;
    if (j > javaUse) javaUse = j;
  }
  if (nativeUse != 0) {
    kelvraOS_stderrPrintf("######## NATIVE STACK ANALYSIS ######################\n");
    kelvraOS_stderrPrintf("### Measured native stack size: %d bytes.\n", nativeUse);
    kelvraOS_stderrPrintf("### Recommended native stack size (including %d bytes reserved buffer for "
                          "system calls): %d bytes (contiguous memory).\n",
                          reserve, nativeUse + reserve);
  } else {
    kelvraOS_stdoutPrintf("### Measuring the native stack size is not supported on your platform.");
  }
  const int32_t recommended = count == 0 ? 128 : (javaUse + 143) & ~15;
  kelvraOS_stderrPrintf("######## JAVA STACK ANALYSIS ######################\n");
  kelvraOS_stderrPrintf("### Measured java stack size: %d bytes.\n", javaUse);
  kelvraOS_stderrPrintf("### Recommended java stack size (including %d bytes reserved buffer for "
                        "system calls): %d bytes (contiguous memory).\n",
                        recommended - javaUse, recommended);
  kelvraOS_stderrPrintf("#####################################################\n\n");
}
