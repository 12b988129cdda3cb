// The thread's LastError: the reason of a failure that the OS layer detected itself.
#include <cerrno>
#include <cstring>

#include "kelvra_os.h"

namespace {

constexpr size_t kMessageCapacity = 256;
constexpr size_t kMessageMaxLength = 254;

struct LastError {
  uint32_t code;
  char message[kMessageCapacity];
};

thread_local LastError lastError = {0, {0}};

}  // namespace

void kelvraOS_setLastError(uint32_t code, const char* message) {
  errno = 0;
  lastError.code = code;
  const char* own = lastError.message;
  if (message == own) return;
  size_t length = strnlen(message, kMessageMaxLength + 1);
  if (length > kMessageMaxLength) {
    message = "error string too long";
    length = strlen(message);
  }
  // The text may lie inside the record's own buffer (a suffix of the current message).
  memmove(lastError.message, message, length);
  memset(lastError.message + length, 0, kMessageCapacity - length);
}

uint32_t kelvraOS_getLastErrorCode() { return lastError.code; }

const char* kelvraOS_getLastErrorMessage() {
  return lastError.code != 0 ? lastError.message : "";
}
