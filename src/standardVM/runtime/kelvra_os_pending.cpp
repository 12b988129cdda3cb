// Stand-ins for the halt family until the printing module is linked in. Weak, so the module's own
// definitions replace them.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "kelvra_os.h"
#include "kelvra_print.h"

__attribute__((weak)) void kelvra_halt(const char* prefix, const char* format, ...) {
  kelvraOS_stderrPrintf("%s", prefix);
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  kelvraOS_stderrPrintf("!\n");
  abort();
}

__attribute__((weak)) void kelvra_haltUnhandledCase() {
  kelvraOS_stderrPrintf("%sunhandled switch-case!\n", "INTERNAL CASE ERROR: ");
  abort();
}
