// libFuzzer target: arbitrary bytes and mutated class files defined as classes of the boot loader
// through the runtime's class reader, then linked and verified (fuzz_classes_vm.h); a class that
// verifies has its method handles, method types and invokedynamic bootstrap specifiers resolved
// (the class library's classes with lambdas are the seeds of those). Each must be refused with an
// error, or define, link and verify or fail verification; nothing may crash, hang,
// read out of bounds or leak a local root. With FUZZ_CLASSES_VERBOSE set, each input's outcome is
// printed (stage 0 read failed, 1 link failed, 2 verify failed, 3 verified).
#include <cstdio>
#include <cstdlib>

#include "fuzz_classes_vm.h"

namespace {

fuzzvm::RuntimeVm& theVm() {
  static fuzzvm::RuntimeVm* vm = [] {
    auto* v = new fuzzvm::RuntimeVm();
    std::string problem = v->start(KELVRA_FUZZ_CLASS_PATH);
    if (problem.empty()) problem = v->enableJava();
    if (!problem.empty()) {
      fprintf(stderr, "fuzz_classes: the VM did not start: %s\n", problem.c_str());
      abort();
    }
    return v;
  }();
  return *vm;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  theVm();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (size_t(1) << 20)) return 0;
  static const bool verbose = getenv("FUZZ_CLASSES_VERBOSE") != nullptr;
  fuzzvm::Outcome out = theVm().run(data, size);
  // A class the bootstrap loaded (java/lang/Object, say) is defined in a world of its own.
  if (out.stage == fuzzvm::READ_FAILED && out.message.find("redefined") != std::string::npos) {
    out = theVm().runAlone(data, size);
  }
  if (verbose) fprintf(stderr, "outcome %d: %s\n", int(out.stage), out.message.c_str());
  return 0;
}
