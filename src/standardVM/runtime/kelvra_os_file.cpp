// The file half of the OS layer: descriptors, paths, directories, the environment, the shell
// launcher, symbol lookup and the two printers on the standard streams.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_os.h"
#include "kelvra_print.h"


// Wraps Linux calls on files, directories, the environment and child processes in plain C
// functions. Results travel through pointer arguments, and the usual return value is 1 for success
// and 0 for failure, with errno left to tell the reason. Byte-range locks go through one helper,
// and the type and permission functions share another that reads the mode. Nothing is remembered
// between calls: the caller keeps the descriptor, the directory stream or the environment cursor
// and hands it in again.
extern char** environ;

namespace {

inline int32_t ok(bool success) { return success ? 1 : 0; }

constexpr int64_t kLockToEnd = INT64_MAX;   // a lock length meaning "to the end, however far"

// Record locks set this way belong to the process, not to the descriptor: closing any descriptor
// of the same file drops them. The kernel reads l_len 0 as "to the end of the file, however far it
// grows", which is why kLockToEnd becomes 0.
int32_t recordLock(int32_t fd, int16_t type, int64_t start, int64_t length, int command) {
  struct flock lock;
  memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length == kLockToEnd ? 0 : length;
  return ok(fcntl(fd, command, &lock) == 0);
}

int32_t statMode(const char* path, mode_t* mode) {
  struct stat st;
  if (stat(path, &st) != 0) return 0;
  *mode = st.st_mode;
  return 1;
}

}  // namespace

// ----- descriptors -----

int32_t kelvraOS_fileOpen(const char* path, int32_t* fd, int32_t flags, int32_t refuseDirectory,
                          int32_t mode) {
  *fd = -1;
  // Close-on-exec from the open itself, so no concurrent fork inherits the descriptor.
  int descriptor = open(path, (flags & ~KELVRA_OPEN_DELETE) | O_CLOEXEC, mode);
  if (descriptor < 0) return 0;
  // A directory can be opened for reading without an error, so the type has to be tested. The test
  // uses the descriptor rather than the path, so it concerns the very object that was opened.
  if (refuseDirectory) {
    struct stat st;
    if (fstat(descriptor, &st) != 0 || S_ISDIR(st.st_mode)) {
      int saved = errno;
      close(descriptor);
      errno = saved;
      return 0;
    }
  }
  // Unlinking right after the open leaves the file without a name but usable through the
  // descriptor until that is closed. If the unlink fails, the descriptor is closed again and the
  // errno of unlink is kept across the close.
  if ((flags & KELVRA_OPEN_DELETE) && unlink(path) != 0) {
    int saved = errno;
    close(descriptor);
    errno = saved;
    return 0;
  }
  *fd = descriptor;
  return 1;
}

int32_t kelvraOS_fileClose(int32_t fd) { return ok(close(fd) == 0); }
int32_t kelvraOS_unlink(const char* path) { return ok(unlink(path) == 0); }
int32_t kelvraOS_isValidDescriptor(int32_t fd) { return ok(fcntl(fd, F_GETFL) != -1); }

int32_t kelvraOS_fileTell(int32_t fd, int64_t* position) {
  off_t at = lseek(fd, 0, SEEK_CUR);
  if (at < 0) return 0;
  *position = at;
  return 1;
}

int32_t kelvraOS_fileSeek(int32_t fd, int32_t whence, int64_t offset, int64_t* position) {
  // On failure *position becomes -1, whereas kelvraOS_fileTell leaves it untouched.
  off_t at = lseek(fd, offset, whence);
  *position = at;
  return ok(at >= 0);
}

int32_t kelvraOS_fileTruncate(int32_t fd, int64_t length) {
  return ok(ftruncate(fd, length) == 0);
}

// Gives the bytes between the current position and the end. With size 100 and position 40 the
// count is 60. With size 100 and position 120 the given size is out of date, so the end is
// measured: an end of 150 gives 30.
int32_t kelvraOS_fileRemaining(int64_t size, int32_t useEnd, int32_t fd, int64_t* count) {
  off_t position = lseek(fd, 0, SEEK_CUR);
  if (position < 0) return 0;
  if (size < position || useEnd) {
    off_t end = lseek(fd, 0, SEEK_END);
    if (end < 0) return 0;
    // Measuring the end moved the file offset, so it must be put back or the next read would start
    // at the end.
    if (lseek(fd, position, SEEK_SET) < 0) return 0;
    size = end;
  }
  *count = size - position;
  return 1;
}

// Tries the cheapest exact answer first: FIONREAD for character devices, pipes and sockets, then
// the size of a regular file, then seeking to the end, and at last select. Each way that fails
// falls through to the next one.
int32_t FILE_AVAILABLE(int32_t fd, int64_t* count) {
  *count = 0;
  struct stat st;
  if (fstat(fd, &st) == 0) {
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
      int pending = 0;
      if (ioctl(fd, FIONREAD, &pending) >= 0) {
        *count = pending;
        return 1;
      }
    } else if (S_ISREG(st.st_mode)) {
      if (kelvraOS_fileRemaining(st.st_size, 0, fd, count)) return 1;
    }
  }
  // The size -1 with useEnd set makes the helper measure the end itself. Pipes and sockets cannot
  // seek, so for them this fails and control goes on to select.
  if (kelvraOS_fileRemaining(-1, 1, fd, count)) return 1;
  // FD_SET with a descriptor outside the set would write beyond the fd_set, so the range is
  // checked before the set is touched.
  if (fd < 0 || fd > KELVRA_SELECT_MAX_FD) {
    kelvraOS_setLastError(24, "could not add fd to select set");
    return 0;
  }
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  struct timeval zero = {0, 0};
  // The zero time-out makes this a poll. A result of 1 says only that a read would not block, not
  // how many bytes are there.
  int ready = select(fd + 1, &readable, nullptr, nullptr, &zero);
  if (ready < 0) return 0;
  *count = ready == 0 ? 0 : 1;
  return 1;
}

int32_t kelvraOS_sendFile(int32_t sourceFd, int32_t destinationFd, int64_t offset, uint32_t count,
                          uint32_t* sent) {
  // With an offset pointer sendfile leaves the file offset of the source alone and advances this
  // local copy instead. The caller has to add *sent to its own offset, as fewer than count bytes
  // may be sent.
  off_t from = offset;
  ssize_t n = sendfile(destinationFd, sourceFd, &from, count);
  *sent = n < 0 ? 0 : static_cast<uint32_t>(n);
  return ok(n >= 0);
}

int32_t kelvraOS_readv(int32_t fd, const struct iovec* vector, int32_t count, int64_t* bytes) {
  ssize_t n = readv(fd, vector, count);
  *bytes = n;
  return ok(n >= 0);
}

int32_t kelvraOS_write(int32_t fd, const void* data, uint32_t length, uint32_t* written) {
  // A short write is a success: the caller compares *written with length and sends the rest
  // itself.
  ssize_t n = write(fd, data, length);
  if (n < 0) return 0;
  *written = static_cast<uint32_t>(n);
  return 1;
}

int32_t kelvraOS_writev(int32_t fd, const struct iovec* vector, int32_t count, int64_t* bytes) {
  ssize_t n = writev(fd, vector, count);
  *bytes = n;
  return ok(n >= 0);
}

int32_t kelvraOS_fileSync(int32_t fd) { return ok(fsync(fd) == 0); }
int32_t kelvraOS_fileDataSync(int32_t fd) { return ok(fdatasync(fd) == 0); }

int32_t kelvraOS_fileLock(int32_t fd, int16_t lockType, int64_t start, int64_t length,
                          int32_t wait) {
  // With wait set, F_SETLKW blocks until the range is free; otherwise a conflicting lock makes the
  // call fail at once.
  return recordLock(fd, lockType, start, length, wait ? F_SETLKW : F_SETLK);
}

// The "to the end" length is mapped as for a lock, so that the unlock matches the lock it undoes.
int32_t kelvraOS_fileUnlock(int32_t fd, int64_t start, int64_t length) {
  return recordLock(fd, F_UNLCK, start, length, F_SETLK);
}

// ----- paths and directories -----

int32_t kelvraOS_fileSize(const char* path, int64_t* size) {
  struct stat st;
  if (stat(path, &st) != 0) return 0;
  *size = st.st_size;
  return 1;
}

int32_t kelvraOS_fileExists(const char* path) {
  struct stat st;
  return ok(stat(path, &st) == 0);
}

int32_t kelvraOS_isRegularFile(const char* path) {
  mode_t mode;
  return ok(statMode(path, &mode) && S_ISREG(mode));
}

int32_t kelvraOS_isDirectory(const char* path) {
  mode_t mode;
  return ok(statMode(path, &mode) && S_ISDIR(mode));
}

int32_t kelvraOS_access(const char* path, int32_t mode) { return ok(access(path, mode) == 0); }

// Reads the mode, changes one kind of permission and writes it back, so the other bits survive.
// Mode 0644 with which 2, enable 0 and ownerOnly 0 becomes 0644 & ~0222 = 0444.
int32_t kelvraOS_setPermission(const char* path, int32_t which, int32_t enable, int32_t ownerOnly) {
  mode_t bits;
  switch (which) {
    case 1: bits = ownerOnly ? 0100 : 0111; break;
    case 2: bits = ownerOnly ? 0200 : 0222; break;
    case 4: bits = ownerOnly ? 0400 : 0444; break;
    // This halts the process, so bits has a value whenever control gets past the switch.
    default: kelvra_haltUnhandledCase();
  }
  mode_t mode;
  if (!statMode(path, &mode)) return 0;
  mode = enable ? (mode | bits) : (mode & ~bits);
  return ok(chmod(path, mode) == 0);
}

int32_t kelvraOS_setReadOnly(const char* path) {
  mode_t mode;
  if (!statMode(path, &mode)) return 0;
  return ok(chmod(path, mode & ~static_cast<mode_t>(0222)) == 0);
}

int32_t kelvraOS_lastModified(const char* path, int64_t* ms) {
  struct stat st;
  if (stat(path, &st) != 0) {
    *ms = 0;
    return 0;
  }
  *ms = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000;
  return 1;
}

// Seconds are kept in 64 bits (a 32-bit value would go wrong after 2038).
int32_t kelvraOS_setLastModified(const char* path, int64_t ms) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;   // keep the access time
  times[1].tv_sec = static_cast<time_t>(static_cast<uint64_t>(ms) / 1000);
  // The fraction of a second is dropped, in step with kelvraOS_lastModified: 1999 ms is stored as
  // 1 s and read back as 1000.
  times[1].tv_nsec = 0;
  return ok(utimensat(AT_FDCWD, path, times, 0) == 0);
}

// unlink refuses directories, so a failure leads to rmdir, which removes a directory only when it
// is empty.
int32_t kelvraOS_delete(const char* path) {
  if (unlink(path) == 0) return 1;
  return ok(rmdir(path) == 0);
}

int32_t kelvraOS_rename(const char* from, const char* to) { return ok(rename(from, to) == 0); }
int32_t kelvraOS_mkdir(const char* path) { return ok(mkdir(path, 0777) == 0); }

int32_t kelvraOS_getcwd(char* buffer, int32_t size) {
  return ok(size > 0 && getcwd(buffer, static_cast<size_t>(size)) != nullptr);
}

int32_t kelvraOS_chdir(const char* path) { return ok(chdir(path) == 0); }

// A path longer than 4095 bytes is refused with ENAMETOOLONG rather than resolved cut short.
char* kelvraOS_realPath(const char* path, char* buffer, int32_t size) {
  constexpr size_t kMax = 4096;
  if (size <= 0) return nullptr;
  // At most 4095 bytes pass this test, so the strcpy below fits into copy together with its
  // terminator.
  if (strnlen(path, kMax) >= kMax) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  char copy[kMax];
  char resolved[kMax];
  strcpy(copy, path);
  if (realpath(copy, resolved) == nullptr) return nullptr;
  size_t length = strnlen(resolved, static_cast<size_t>(size) - 1);
  memcpy(buffer, resolved, length);
  buffer[length] = 0;
  return buffer;
}

int32_t kelvraOS_diskSpace(const char* path, int64_t* usable, int64_t* total, int64_t* free) {
  struct statvfs vfs;
  if (statvfs(path, &vfs) != 0) return 0;
  // The block counts of statvfs are in units of f_frsize. f_bavail leaves out the blocks reserved
  // for the superuser, so usable can be smaller than free.
  int64_t fragment = static_cast<int64_t>(vfs.f_frsize);
  *usable = fragment * static_cast<int64_t>(vfs.f_bavail);
  *total = fragment * static_cast<int64_t>(vfs.f_blocks);
  *free = fragment * static_cast<int64_t>(vfs.f_bfree);
  return 1;
}

int32_t kelvraOS_openDir(const char* path, DIR** stream) {
  *stream = opendir(path);
  return ok(*stream != nullptr);
}

int32_t kelvraOS_closeDir(DIR* stream) {
  closedir(stream);
  return 1;
}

// The name is always terminated: at most size - 1 bytes of it are copied.
int32_t kelvraOS_readDir(DIR* stream, char* buffer, int32_t size) {
  // Tested before readdir, so a call with no room does not consume an entry. The name is copied
  // out because a later readdir on the stream may overwrite the entry.
  if (size <= 0) return 0;
  struct dirent* entry = readdir(stream);
  if (entry == nullptr) return 0;
  size_t length = strnlen(entry->d_name, static_cast<size_t>(size) - 1);
  memcpy(buffer, entry->d_name, length);
  buffer[length] = 0;
  return 1;
}

// ----- environment, processes, libraries -----

int32_t kelvraOS_getenv(const char* name, char* buffer, int32_t size, int32_t* needed) {
  if (size > 0) buffer[0] = 0;
  *needed = 0;
  const char* value = getenv(name);
  if (value == nullptr) return 0;
  // A caller can ask twice: for the value "abc" *needed is 4, and a buffer of 3 bytes gives 0 with
  // that figure. An unset variable gives 0 with *needed 0.
  size_t length = strlen(value);
  *needed = static_cast<int32_t>(length + 1);
  if (size <= 0 || length >= static_cast<size_t>(size)) return 0;
  memcpy(buffer, value, length + 1);
  return 1;
}

int32_t kelvraOS_nextEnvironmentEntry(char*** cursor, char* buffer, int32_t size, int32_t* flags,
                                      int32_t* needed) {
  const char* entry = **cursor;
  if (entry == nullptr) {
    *needed = 0;
    return 0;
  }
  size_t length = strlen(entry);
  *needed = static_cast<int32_t>(length + 1);
  // The cursor stays where it is, so the caller can repeat the call with a buffer of *needed bytes
  // and get the same entry. Flags are only ever added here; clearing them between calls is up to
  // the caller.
  if (size <= 0 || length + 1 > static_cast<size_t>(size)) {
    *flags |= KELVRA_ENV_TOO_SMALL;
    return 0;
  }
  memcpy(buffer, entry, length + 1);
  ++*cursor;
  if (**cursor != nullptr) *flags |= KELVRA_ENV_MORE;
  return 1;
}

// Returns as soon as the child exists and does not wait for it, so reaping the process is left to
// the caller. A command that fails shows up only in the exit status of the child.
int32_t kelvraOS_runShellCommand(const char* command, int32_t* processId) {
  pid_t child = fork();
  if (child == 0) {
    char shell[] = "/bin/sh";
    char name[] = "sh";
    char option[] = "-c";
    char* argv[] = {name, option, const_cast<char*>(command), nullptr};
    // On success execve does not return, so the _exit below is reached only when the shell could
    // not be started.
    execve(shell, argv, environ);
    _exit(255);   // only async-signal-safe calls in the child of a threaded process
  }
  *processId = child;
  return ok(child >= 0);
}

int32_t kelvraOS_findSymbol(void* library, const char* name, int32_t argumentSize, void** address) {
  *address = dlsym(library, name);
  return ok(*address != nullptr);
}

// Passes on the result of dlclose, where 0 means success, unlike the 1 of the neighbouring
// functions.
int32_t kelvraOS_closeLibrary(void* library) { return dlclose(library); }

// ----- standard streams -----

namespace {

int32_t streamPrintf(FILE* stream, const char* format, va_list args) {
  int written = vfprintf(stream, format, args);
  // Flushed at once, so the text is out even if the process aborts right afterwards.
  fflush(stream);
  return written;
}

}  // namespace

int32_t kelvraOS_stdoutPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int32_t written = streamPrintf(stdout, format, args);
  va_end(args);
  return written;
}

int32_t kelvraOS_stderrPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int32_t written = streamPrintf(stderr, format, args);
  va_end(args);
  return written;
}
