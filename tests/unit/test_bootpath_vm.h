// A small VM for the tests of the class tables, the boot class path, the builder tables and the
// system packages: a heap in a private reservation, one thread context, and the error functions of
// the neighbouring modules replaced (through the table of boot services) by recorders.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdarg>
#include <cstdlib>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_gc.h"
#include "kelvra_resources.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace boottest {

inline void payBlocks(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }

// What the neighbours were asked to record.
struct Recorded {
  int32_t code = 0;
  std::string text;       // C text, or the format of a Java message
  std::vector<int64_t> args;
  int32_t clears = 0;
};
inline Recorded recorded;

inline VmErrorCode setErrorCMsg(ThreadContext* ctx, VmErrorCode code, const char* text) {
  recorded.code = code;
  recorded.text = text;
  ctx->errorCode = code;
  return code;
}
inline VmErrorCode setError(ThreadContext* ctx, VmErrorCode code, ObjectRef) {
  recorded.code = code;
  ctx->errorCode = code;
  return code;
}
inline VmErrorCode clearError(ThreadContext* ctx) {
  recorded.code = 0;
  recorded.clears++;
  ctx->errorCode = 0;
  return 0;
}
// Keeps the format and up to four integer arguments; no string is made.
inline ObjectRef createJavaString(ThreadContext*, const char* format, ...) {
  recorded.text = format;
  recorded.args.clear();
  va_list a;
  va_start(a, format);
  for (int i = 0; i < 4; i++) recorded.args.push_back(va_arg(a, int32_t));
  va_end(a);
  return 0;
}

struct BootVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(64) << 20;
  ClassBootServices saved{};

  void create(size_t initialBytes = size_t(8) << 20) {
    static bool resources = false;
    if (!resources) {
      kelvraResources_init();
      kelvraClasses_installPrintConversions();
      resources = true;
    }
    saved = kelvraClasses_bootServices;
    kelvraClasses_bootServices.kelvraExceptions_setErrorCMsg = setErrorCMsg;
    kelvraClasses_bootServices.kelvraExceptions_setError = setError;
    kelvraClasses_bootServices.kelvraExceptions_clearError = clearError;
    kelvraClasses_bootServices.kelvraMisc_createJavaString = createJavaString;
    recorded = Recorded{};
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraConfig_init(&vm->config);
    void* m = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    memory = static_cast<uint8_t*>(m);
    kelvraMemoryBase = 0;
    ctx->vm = vm;
    vm->vmOutputStream = 1;
    ASSERT_EQ(kelvraGC_initHeap(ctx, &vm->gc, memory, memory + initialBytes, memory + reserved, 0, 0, 0, 10, nullptr),
              1);
    vm->gc.pacingFunction = payBlocks;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 256), 1);
  }

  ~BootVm() {
    kelvraClasses_bootServices = saved;
    if (memory != nullptr) munmap(memory, reserved);
    if (vm != nullptr) free(vm->config.priorityMap);
    free(vm);
    free(ctx);
  }

  ObjectRef byteArray(const std::string& text) {
    ObjectRef a = kelvraGC_allocArray8(ctx, int32_t(text.size()));
    EXPECT_NE(a, 0u);
    for (size_t i = 0; i < text.size(); i++) kelvraGC_SetArray8(a, int32_t(i), uint8_t(text[i]));
    return a;
  }
  std::string bytesOf(ObjectRef a) {
    std::string s;
    for (int32_t i = 0; i < kelvraGC_arrayLength(a); i++) s.push_back(char(kelvraGC_GetArray8(a, i)));
    return s;
  }
};

}  // namespace boottest
