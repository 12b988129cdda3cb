// The jvm.h file, error-text, raw-monitor, time, socket-library and print functions. They run
// outside the VM on any thread, never enter it and never throw: a failure is their result, and
// its reason stays in errno or the thread's LastError for JVM_GetLastErrorString.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "kelvra_jvm.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"
#include "kelvra_vm.h"

namespace {
// Fixed source positions that the registry gets with KELVRA_COMPAT_TAG; they do not follow edits
// of this file.
constexpr int32_t FILE_REGISTRATION_LINE = 155;
constexpr int32_t MONITOR_REGISTRATION_LINE = 230;

// Adapts kelvraOS_fileTruncate to the one-pointer form kelvraCompat_blockingCall takes; argument
// is the descriptor and length pair on JVM_SetLength's stack.
int64_t truncateCall(void* argument) {
  const auto* request = static_cast<const std::pair<jint, jlong>*>(argument);
  return kelvraOS_fileTruncate(request->first, request->second) ? 0 : -1;
}
}  // namespace

extern "C" {

jint JVM_Open(const char* path, jint flags, jint mode) {
  int32_t fd = -1;
  if (!kelvraOS_fileOpen(path, &fd, flags, 1, mode)) return JVM_IO_ERR;
  // JVM_Close gives a descriptor up through the registry, so it has to be entered there before the
  // caller gets it.
  if (!kelvraResources_addBasic(fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, KELVRA_COMPAT_TAG,
                                FILE_REGISTRATION_LINE))
    return JVM_IO_ERR;   // the registry closed it and set LastError 12
  return fd;
}

jint JVM_Close(jint fd) {
  // Cleared so that JVM_GetLastErrorString does not report an older errno when the removal fails
  // without setting one.
  errno = 0;
  return kelvraResources_removeBasic(fd, RESOURCE_FILE) == 1 ? 0 : JVM_IO_ERR;
}

jint JVM_Read(jint fd, char* buffer, jint count) {
  // One read, which may return fewer bytes than asked; 0 means end of file, and a failed read's -1
  // equals JVM_IO_ERR.
  return jint(read(fd, buffer, size_t(count)));
}

jint JVM_Write(jint fd, char* buffer, jint count) {
  jint remaining = count;
  const char* at = buffer;
  // write may take only part: of 10 bytes it may take 6, and the next turn sends 4 from offset 6.
  // A failure then still gives JVM_IO_ERR, although the first 6 were written.
  while (remaining > 0) {
    const ssize_t n = write(fd, at, size_t(remaining));
    if (n <= 0) return JVM_IO_ERR;
    remaining -= jint(n);
    at += n;
  }
  return count;
}

jlong JVM_Lseek(jint fd, jlong offset, jint whence) {
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return JVM_IO_ERR;
  int64_t position = -1;
  if (!kelvraOS_fileSeek(fd, whence, offset, &position)) return JVM_IO_ERR;
  return position;
}

jint JVM_SetLength(jint fd, jlong length) {
  std::pair<jint, jlong> request(fd, length);
  // Refused (-1 stays) and woken (-2) sections are failures here too.
  const int64_t result = kelvraCompat_blockingCall(truncateCall, &request, -1);
  return result == 0 ? 0 : JVM_IO_ERR;
}

jint JVM_Sync(jint fd) { return kelvraOS_fileSync(fd) ? 0 : JVM_IO_ERR; }

jint JVM_Available(jint fd, jlong* count) {
  int64_t n = 0;
  const int32_t ok = FILE_AVAILABLE(fd, &n);
  *count = n;
  // Success is 1 and failure 0 here, unlike the 0 and JVM_IO_ERR of JVM_Sync.
  return ok ? 1 : 0;
}

char* JVM_NativePath(char* path) { return path; }

jint JVM_GetLastErrorString(char* buffer, int length) {
  if (length < 1) return 0;
  // errno wins; the thread's LastError text is used only while errno is 0.
  const char* text = errno != 0 ? strerror(errno) : kelvraOS_getLastErrorMessage();
  if (text == nullptr) text = "";
  std::strncpy(buffer, text, size_t(length) - 1);
  // strncpy adds no terminator when the text fills its limit. With length 5, "Invalid" becomes
  // "Inva" and the result is 4.
  buffer[length - 1] = 0;
  return jint(std::strlen(buffer));
}

void* JVM_RawMonitorCreate(void) {
  return kelvraResourcesSemaphore_new(KELVRA_COMPAT_TAG, MONITOR_REGISTRATION_LINE);
}

void JVM_RawMonitorDestroy(void* monitor) {
  // The address is the registry key, so the entry goes before the memory can be reused.
  kelvraResources_removeBasic(reinterpret_cast<intptr_t>(monitor), RESOURCE_SEMAPHORE);
  kelvraResources_freeBasic(monitor);
}

jint JVM_RawMonitorEnter(void* monitor) {
  if (pthread_mutex_lock(static_cast<pthread_mutex_t*>(monitor)) != 0)
    kelvra_halt("INTERNAL ERROR: ", "KELVRA_NATIVE_SEMAPHORE_LOCK failed");
  return 0;
}

jint JVM_RawMonitorExit(void* monitor) { return pthread_mutex_unlock(static_cast<pthread_mutex_t*>(monitor)); }

jlong JVM_CurrentTimeMillis(JNIEnv* env, jclass) {
  // Callers may have no env; the time then comes from the VM record or, before one exists,
  // straight from the clock.
  if (env == nullptr) {
    VmRecord* vm = kelvraVM_vm;
    return vm != nullptr ? kelvraMisc_currentTimeMillisBasic(vm) : kelvraMisc_clockMillis(0);
  }
  return kelvraMisc_currentTimeMillis(reinterpret_cast<ThreadContext*>(env));
}

jint JVM_InitializeSocketLibrary(void) { return 0; }

int jio_vsnprintf(char* buffer, size_t size, const char* format, va_list args) {
  return vsnprintf(buffer, size, format, args);
}

int jio_snprintf(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = jio_vsnprintf(buffer, size, format, args);
  va_end(args);
  return n;
}

// The stream is ignored: output, including jio_fprintf's, goes to stderr.
int jio_vfprintf(FILE*, const char* format, va_list args) { return vfprintf(stderr, format, args); }

int jio_fprintf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = jio_vfprintf(stream, format, args);
  va_end(args);
  return n;
}

}  // extern "C"
