// Natives of java.lang.UNIXProcess: starting a child with fork and exec, waiting for it, and
// signalling it. Everything the child needs (argument and environment vectors, the search path)
// is built before the fork; the child then calls only async-signal-safe functions and touches no
// lock of the VM: it reports a failure before or in exec by a plain write of its errno to the
// failure pipe, which the parent reads.
#include <dirent.h>
#include <fcntl.h>
#include <jni.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_resources.h"

extern char** environ;

namespace {
constexpr int32_t REGISTRATION_LINES[3] = {705, 710, 715};
constexpr int64_t WOKEN = -2;
jfieldID descriptorFd = nullptr;

bool lookUpFd(JNIEnv* env) {
  if (descriptorFd != nullptr) return true;
  jclass cls = kelvraCompat_findClass(env, "java/io/FileDescriptor");
  if (cls == nullptr) return false;
  descriptorFd = kelvraCompat_getFieldID(env, cls, "fd", "I");
  return descriptorFd != nullptr;
}

// A byte array's content followed by a zero, in malloc memory; NULL with the failure pending.
char* bytesOf(JNIEnv* env, jbyteArray array, jsize* length) {
  const jsize n = kelvraCompat_getArrayLength(env, array);
  char* text = static_cast<char*>(std::malloc(size_t(n) + 1));
  if (text == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", nullptr);
    return nullptr;
  }
  kelvraCompat_getByteArrayRegion(env, array, 0, n, reinterpret_cast<jbyte*>(text));
  text[n] = 0;
  if (length != nullptr) *length = n;
  return text;
}

// Pointers to the count zero-ended strings of block, then NULL; in malloc memory.
char** vectorOf(char* block, int count, int extraFirst) {
  char** v = static_cast<char**>(std::calloc(size_t(count + extraFirst + 1), sizeof(char*)));
  if (v == nullptr) return nullptr;
  char* p = block;
  for (int i = 0; i < count; i++) {
    v[extraFirst + i] = p;
    p += std::strlen(p) + 1;
  }
  return v;
}

// "error=N, text" as IOException.
void throwLaunchFailure(JNIEnv* env, int error, const char* defaultText) {
  char text[1024];
  const char* detail = defaultText;
  if (error != 0) {
    const char* s = strerror_r(error, text, sizeof text);
    if (s != nullptr && *s != 0) detail = s;
  }
  char message[1200];
  std::snprintf(message, sizeof message, "error=%d, %s", error, detail);
  kelvraCompat_throwByName(env, "java/io/IOException", message);
}

void writeErrno(int fd, int error) {
  const char* p = reinterpret_cast<const char*>(&error);
  size_t left = sizeof error;
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= size_t(n);
  }
}

void moveTo(int from, int to) {
  if (from != to) {
    dup2(from, to);
    close(from);
  }
}

// Runs in the child: never returns.
[[noreturn]] void child(const int in[2], const int out[2], const int err[2], const int inheritFd[3],
                        int failure[2], bool redirectErrorStream, char** argv, char** envv, const char* dir,
                        const char* path) {
  if (in[1] >= 0) close(in[1]);
  if (out[0] >= 0) close(out[0]);
  if (err[0] >= 0) close(err[0]);
  close(failure[0]);
  // Move the failure pipe out of the way of 0..2 first, then place the standard streams.
  int report = fcntl(failure[1], F_DUPFD, 10);
  if (report < 0) report = failure[1];
  const int stdinFd = in[0] >= 0 ? in[0] : inheritFd[0];
  const int stdoutFd = out[1] >= 0 ? out[1] : inheritFd[1];
  const int stderrFd = err[1] >= 0 ? err[1] : inheritFd[2];
  if (dup2(stdinFd, 0) < 0 || dup2(stdoutFd, 1) < 0 || dup2(redirectErrorStream ? 1 : stderrFd, 2) < 0) {
    writeErrno(report, errno);
    _exit(255);
  }
  moveTo(report, 3);
  // Close everything above 3; /proc/self/fd lists what is open.
  DIR* fds = opendir("/proc/self/fd");
  if (fds != nullptr) {
    const int own = dirfd(fds);
    for (struct dirent* e = readdir(fds); e != nullptr; e = readdir(fds)) {
      if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
      const int fd = std::atoi(e->d_name);
      if (fd > 3 && fd != own) close(fd);
    }
    closedir(fds);
  } else {
    const long max = sysconf(_SC_OPEN_MAX);
    for (int fd = 4; fd < max; fd++) close(fd);
  }
  fcntl(3, F_SETFD, FD_CLOEXEC);
  if (dir != nullptr && chdir(dir) != 0) {
    writeErrno(3, errno);
    _exit(255);
  }
  char** env = envv != nullptr ? envv : environ;
  const char* prog = argv[0];
  int error = ENOENT;
  if (prog[0] == 0) {
    error = ENOENT;
  } else if (std::strchr(prog, '/') != nullptr) {
    execve(prog, argv, env);
    error = errno;
  } else {
    // Each element of the parent's search path in turn; an empty element is the current directory.
    bool denied = false;
    const size_t nameLength = std::strlen(prog);
    const char* p = path;
    for (;;) {
      const char* end = std::strchr(p, ':');
      const size_t length = end != nullptr ? size_t(end - p) : std::strlen(p);
      char candidate[4096];
      if (length + nameLength + 2 <= sizeof candidate) {
        size_t at = 0;
        if (length == 0) {
          candidate[at++] = '.';
        } else {
          std::memcpy(candidate, p, length);
          at = length;
        }
        if (candidate[at - 1] != '/') candidate[at++] = '/';
        std::memcpy(candidate + at, prog, nameLength + 1);
        execve(candidate, argv, env);
        if (errno == EACCES) denied = true;
        else if (errno != ENOENT && errno != ENOTDIR && errno != ENODEV && errno != ELOOP && errno != ESTALE &&
                 errno != ETIMEDOUT) {
          error = errno;
          break;
        }
      } else {
        error = ENAMETOOLONG;
      }
      if (end == nullptr) {
        error = denied ? EACCES : error;
        break;
      }
      p = end + 1;
    }
  }
  writeErrno(3, error);
  _exit(255);
}

// Reads the child's 4-byte report: 0 bytes when exec succeeded.
ssize_t readReport(int fd, int* error) {
  char* p = reinterpret_cast<char*>(error);
  size_t got = 0;
  while (got < sizeof *error) {
    const ssize_t n = read(fd, p + got, sizeof *error - got);
    if (n < 0 && errno == EINTR && kelvraCompat_currentThreadNotInterrupted()) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += size_t(n);
  }
  return ssize_t(got);
}

int64_t waitCall(void* a) {
  int* pidAndStatus = static_cast<int*>(a);
  return waitpid(pidAndStatus[0], &pidAndStatus[1], 0);
}

void closeIfOpen(int fd) {
  if (fd >= 0) close(fd);
}
}  // namespace

extern "C" {

// Starts argv (program, then argc arguments, each zero-ended in argBlock) with the environment of
// envBlock (envc "name=value" strings; null: inherit) in dir (null: the current one). Each of the
// three descriptors is either open (used as the child's stream) or has fd -1, in which case a pipe
// is made and the parent's end stored into it and registered. The child's pid, or -1 with
// IOException pending.
JNIEXPORT jint JNICALL Java_java_lang_UNIXProcess_forkAndExec(JNIEnv* env, jclass, jbyteArray prog,
                                                              jbyteArray argBlock, jint argc, jbyteArray envBlock,
                                                              jint envc, jbyteArray dirBytes, jobject stdinFd,
                                                              jobject stdoutFd, jobject stderrFd,
                                                              jboolean redirectErrorStream) {
  if (!lookUpFd(env)) return -1;
  jobject streams[3] = {stdinFd, stdoutFd, stderrFd};
  int given[3];
  for (int i = 0; i < 3; i++) {
    given[i] = kelvraCompat_getIntField(env, streams[i], descriptorFd);
    if (kelvraCompat_exceptionPending(env)) return -1;
  }
  char* progText = bytesOf(env, prog, nullptr);
  char* args = progText != nullptr ? bytesOf(env, argBlock, nullptr) : nullptr;
  char* envs = args != nullptr && envBlock != nullptr ? bytesOf(env, envBlock, nullptr) : nullptr;
  char* dir = args != nullptr && dirBytes != nullptr ? bytesOf(env, dirBytes, nullptr) : nullptr;
  char** argv = args != nullptr ? vectorOf(args, argc, 1) : nullptr;
  char** envv = envs != nullptr ? vectorOf(envs, envc, 0) : nullptr;
  const char* pathValue = std::getenv("PATH");
  const char* path = pathValue != nullptr ? pathValue : ":/bin:/usr/bin";
  jint pid = -1;
  int pipes[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
  int failure[2] = {-1, -1};
  bool ready = argv != nullptr && (envBlock == nullptr || envv != nullptr) && !kelvraCompat_exceptionPending(env);
  if (ready) {
    argv[0] = progText;
    for (int i = 0; i < 3 && ready; i++) {
      if (given[i] < 0 && pipe2(pipes[i], O_CLOEXEC) != 0) ready = false;
    }
    if (ready && pipe2(failure, O_CLOEXEC) != 0) ready = false;
    if (!ready) throwLaunchFailure(env, errno, "Bad file descriptor");
  } else if (!kelvraCompat_exceptionPending(env)) {
    kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", nullptr);
  }
  if (ready) {
    const pid_t child_pid = fork();
    if (child_pid == 0) {
      child(pipes[0], pipes[1], pipes[2], given, failure, redirectErrorStream, argv, envv, dir, path);
    }
    if (child_pid < 0) {
      throwLaunchFailure(env, errno, "fork failed");
    } else {
      close(failure[1]);
      failure[1] = -1;
      int error = 0;
      const ssize_t n = readReport(failure[0], &error);
      if (n == ssize_t(sizeof error)) {
        int status;
        while (waitpid(child_pid, &status, 0) < 0 && errno == EINTR) {
        }
        throwLaunchFailure(env, error, "Exec failed");
      } else if (n != 0) {
        // The report could not be read: the child's fate is unknown, so it is ended and reaped.
        const int readError = errno;
        kill(child_pid, SIGKILL);
        int status;
        while (waitpid(child_pid, &status, 0) < 0 && errno == EINTR) {
        }
        throwLaunchFailure(env, readError, "Read failed");
      } else {
        pid = child_pid;
      }
    }
  }
  // The parent keeps the write end of stdin's pipe and the read ends of the others.
  const int parentEnd[3] = {pipes[0][1], pipes[1][0], pipes[2][0]};
  const int childEnd[3] = {pipes[0][0], pipes[1][1], pipes[2][1]};
  for (int i = 0; i < 3; i++) closeIfOpen(childEnd[i]);
  closeIfOpen(failure[0]);
  closeIfOpen(failure[1]);
  for (int i = 0; i < 3; i++) {
    if (parentEnd[i] < 0) continue;
    if (pid < 0) {
      close(parentEnd[i]);
      continue;
    }
    fcntl(parentEnd[i], F_SETFD, 0);
    if (kelvraResources_add(kelvraJNI_context(env), parentEnd[i], RESOURCE_FILE, kelvraResources_releaseFile, 0,
                            "UNIXProcess_md", REGISTRATION_LINES[i])) {
      kelvraCompat_setIntField(env, streams[i], descriptorFd, parentEnd[i]);
    } else if (!kelvraCompat_exceptionPending(env)) {
      kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "remembering file handle failed");
    }
  }
  std::free(argv);
  std::free(envv);
  std::free(progText);
  std::free(args);
  std::free(envs);
  std::free(dir);
  return pid;
}

// The child's exit code, 0x80 + the signal that ended it, 0 when it is not ours, -1 on another
// error or when the VM woke the waiting thread.
JNIEXPORT jint JNICALL Java_java_lang_UNIXProcess_waitForProcessExit(JNIEnv*, jclass, jint pid) {
  int pidAndStatus[2] = {pid, 0};
  errno = 0;
  const int64_t r = kelvraCompat_blockingCall(waitCall, pidAndStatus, -1);
  if (r == WOKEN) return -1;
  if (r < 0) return errno == ECHILD ? 0 : -1;
  const int status = pidAndStatus[1];
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 0x80 + WTERMSIG(status);
  return status;
}

JNIEXPORT void JNICALL Java_java_lang_UNIXProcess_destroyProcess(JNIEnv*, jclass, jint pid, jboolean force) {
  kill(pid, force ? SIGKILL : SIGTERM);
}

}  // extern "C"
