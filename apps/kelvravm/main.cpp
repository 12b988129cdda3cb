// Process entry of the VM executable.
#include "kelvra_vm.h"

namespace {

// Hooks around the VM's life; this application needs neither.
void preMain() {}
void postMain() {}

}  // namespace

int main(int argc, char** argv) {
  preMain();
  void* data[3] = {nullptr, nullptr, nullptr};   // handed to the native support modules
  const int32_t status = kelvraVM_main(argc, argv, data);
  postMain();
  return status;
}
