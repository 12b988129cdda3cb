/*
 * Runs the file, directory, environment, process, library and printing calls of the OS layer
 * against the real system and checks what they report. Tests of the file calls share a fixture
 * that gives each of them a fresh temporary directory and helpers to fill it. A check usually
 * covers the result, the value stored through a pointer and, on failure, errno, which has to be
 * read before another call changes it. Output variables often start with an unlikely value so that
 * a failing call is seen to overwrite them. Where the answer depends on which process holds a
 * lock, a forked child gives it through its exit status.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "kelvra_os.h"

namespace {

class OsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array, and it
    // is copied to dir_ only afterwards.
    char pattern[] = "/tmp/kelvra_os_file_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Removes whatever a test left behind, subdirectories included, so tests need not delete their
    // own files.
    std::string command = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(system(command.c_str()), 0);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  std::string makeFile(const char* name, const std::string& content, mode_t mode = 0644) const {
    std::string p = path(name);
    int fd = open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, mode);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    // The mode given to open is reduced by the umask: 0666 under a umask of 022 would give 0644.
    // Setting it again makes the mode exact.
    chmod(p.c_str(), mode);
    return p;
  }
  static mode_t modeOf(const std::string& p) {
    struct stat st;
    EXPECT_EQ(stat(p.c_str(), &st), 0);
    // Keeps the set-user-ID, set-group-ID and sticky bits along with the nine permission bits, and
    // drops the file type.
    return st.st_mode & 07777;
  }
  std::string dir_;
};

// The lowest free descriptor number: equal before and after an operation when it left none open.
int lowestFreeDescriptor() {
  int fd = dup(0);
  close(fd);
  return fd;
}

}  // namespace

TEST_F(OsFile, OpenCases) {
  std::string existing = makeFile("existing", "data");
  mkdir(path("subdir").c_str(), 0755);
  struct Case {
    // An error of 0 in a row that does not open means that errno is not checked for it.
    std::string path; int32_t flags; int32_t refuseDirectory; bool opens; int error;
  };
  const Case cases[] = {
      {path("created"), O_CREAT | O_RDWR, 1, true, 0},
      {existing, O_RDONLY, 1, true, 0},
      {path("missing"), O_RDONLY, 0, false, ENOENT},
      {path("subdir"), O_RDONLY, 0, true, 0},
      {path("subdir"), O_RDONLY, 1, false, 0},
      {existing, O_CREAT | O_EXCL | O_RDWR, 0, false, EEXIST},
  };
  for (const Case& c : cases) {
    const int before = lowestFreeDescriptor();
    // An unlikely number, so that the -1 expected from a failed open must have been stored by the
    // call.
    int32_t fd = 1234;
    errno = 0;
    int32_t result = kelvraOS_fileOpen(c.path.c_str(), &fd, c.flags, c.refuseDirectory, 0600);
    EXPECT_EQ(result, c.opens ? 1 : 0) << c.path << " " << c.flags;
    if (c.opens) {
      ASSERT_GE(fd, 0);
      EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
      EXPECT_EQ(kelvraOS_fileClose(fd), 1);
    } else {
      EXPECT_EQ(fd, -1);
      if (c.error != 0) {
        EXPECT_EQ(errno, c.error);
      }
    }
    // Matters most for rows that fail: the caller gets -1 and so could not close a descriptor left
    // behind.
    EXPECT_EQ(lowestFreeDescriptor(), before) << "descriptor left open for " << c.path;
  }
}

TEST_F(OsFile, OpenWithDeleteFlagUnlinksButKeepsDescriptor) {
  std::string p = makeFile("temp", "hello");
  int32_t fd;
  // The delete flag belongs to the layer and is combined with the system's open flags. The name
  // disappears at once, but the file's data lives until its last descriptor is closed, so the read
  // below still finds all five bytes.
  ASSERT_EQ(kelvraOS_fileOpen(p.c_str(), &fd, O_RDWR | KELVRA_OPEN_DELETE, 1, 0), 1);
  EXPECT_EQ(kelvraOS_fileExists(p.c_str()), 0);
  char buffer[8] = {0};
  EXPECT_EQ(read(fd, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "hello");
  kelvraOS_fileClose(fd);

  // A failing open leaves the file in place.
  std::string kept = makeFile("kept", "x");
  // O_EXCL makes the open fail because the file exists. A delete flag acted on before the open
  // succeeded would remove a file that the caller never got hold of.
  EXPECT_EQ(kelvraOS_fileOpen(kept.c_str(), &fd, O_CREAT | O_EXCL | O_RDWR | KELVRA_OPEN_DELETE, 0,
                              0600), 0);
  EXPECT_EQ(kelvraOS_fileExists(kept.c_str()), 1);
}

TEST_F(OsFile, SeekTellTruncateAndValidity) {
  std::string p = makeFile("f", "0123456789");
  int32_t fd;
  ASSERT_EQ(kelvraOS_fileOpen(p.c_str(), &fd, O_RDWR, 1, 0), 1);
  int64_t position = 0;
  EXPECT_EQ(kelvraOS_fileSeek(fd, SEEK_SET, 4, &position), 1);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(kelvraOS_fileTell(fd, &position), 1);
  EXPECT_EQ(position, 4);
  // A position before the start of the file is invalid, and the output becomes -1 instead of
  // keeping the 4 from before.
  EXPECT_EQ(kelvraOS_fileSeek(fd, SEEK_SET, -5, &position), 0);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(kelvraOS_fileTruncate(fd, 3), 1);
  int64_t size = 0;
  // The size is asked for by path, so it confirms that the truncation through the descriptor
  // reached the file itself.
  EXPECT_EQ(kelvraOS_fileSize(p.c_str(), &size), 1);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(kelvraOS_fileSync(fd), 1);
  EXPECT_EQ(kelvraOS_fileDataSync(fd), 1);
  EXPECT_EQ(kelvraOS_isValidDescriptor(fd), 1);
  kelvraOS_fileClose(fd);
  // Nothing is opened between the close and these checks, so the number cannot have been reused
  // and the second close must fail.
  EXPECT_EQ(kelvraOS_isValidDescriptor(fd), 0);
  EXPECT_EQ(kelvraOS_fileClose(fd), 0);
  EXPECT_EQ(errno, EBADF);
}

TEST_F(OsFile, AvailableOnRegularFile) {
  std::string p = makeFile("f", "0123456789");
  int32_t fd;
  ASSERT_EQ(kelvraOS_fileOpen(p.c_str(), &fd, O_RDONLY, 1, 0), 1);
  struct Case { int64_t position; int64_t available; };
  // The count is the file's size less the position: 10 - 3 = 7. It is not cut off at zero, so
  // position 25 gives 10 - 25 = -15.
  const Case cases[] = {{0, 10}, {3, 7}, {10, 0}, {25, -15}};
  for (const Case& c : cases) {
    int64_t at;
    ASSERT_EQ(kelvraOS_fileSeek(fd, SEEK_SET, c.position, &at), 1);
    int64_t count = 999;
    EXPECT_EQ(FILE_AVAILABLE(fd, &count), 1);
    EXPECT_EQ(count, c.available) << c.position;
    EXPECT_EQ(kelvraOS_fileTell(fd, &at), 1);
    // The caller's position must come through the query unchanged, or its next read would start in
    // the wrong place.
    EXPECT_EQ(at, c.position) << "position restored";
  }
  int64_t count;
  // The descriptor still stands at 25 from the last case. The size passed in lies below that, so
  // the real end is used and the result is again 10 - 25 = -15.
  EXPECT_EQ(kelvraOS_fileRemaining(4, 0, fd, &count), 1);   // size below the position: the end
  EXPECT_EQ(count, -15);
  kelvraOS_fileClose(fd);
}

// Pipes and sockets have no position or size, so the count is the number of bytes waiting to be
// read.
TEST_F(OsFile, AvailableOnPipeAndSocket) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  ASSERT_EQ(write(pipeFds[1], "abcde", 5), 5);
  int64_t count = 0;
  EXPECT_EQ(FILE_AVAILABLE(pipeFds[0], &count), 1);
  EXPECT_EQ(count, 5);
  close(pipeFds[0]);
  close(pipeFds[1]);

  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  ASSERT_EQ(write(pair[1], "xyz", 3), 3);
  EXPECT_EQ(FILE_AVAILABLE(pair[0], &count), 1);
  EXPECT_EQ(count, 3);
  close(pair[0]);
  close(pair[1]);
}

// A descriptor that is neither a stream nor seekable to its end (a directory of a memory file
// system) falls back to select, which takes descriptors up to 1023 only.
TEST_F(OsFile, AvailableBySelectAndItsDescriptorLimit) {
  int directory = open("/dev/shm", O_RDONLY | O_DIRECTORY);
  // Where seeking to the end of such a directory works, the select path would not be reached and
  // the test would prove nothing.
  if (directory < 0 || lseek(directory, 0, SEEK_END) >= 0) GTEST_SKIP() << "no tmpfs directory";
  int64_t count = 99;
  EXPECT_EQ(FILE_AVAILABLE(directory, &count), 1);
  // On this path the count only says that something can be read; it is not a number of bytes.
  EXPECT_EQ(count, 1) << "select reports the directory readable";

  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // The soft limit has to lie above 1050 for the dup2 below to succeed.
  if (limit.rlim_cur < 1100) {
    if (limit.rlim_max < 1100) GTEST_SKIP() << "descriptor limit below 1100";
    limit.rlim_cur = 1100;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  ASSERT_EQ(dup2(directory, 1050), 1050);
  // A stale errno is planted on purpose. The failure comes from the layer itself, so it must clear
  // errno to send the caller to the layer's own code and message.
  errno = EINTR;
  EXPECT_EQ(FILE_AVAILABLE(1050, &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 24u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "could not add fd to select set");
  close(1050);
  close(directory);
}

TEST_F(OsFile, VectorAndPartialWrites) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  char a[] = "abc", b[] = "defg";
  struct iovec out[2] = {{a, 3}, {b, 4}};
  int64_t bytes = 0;
  EXPECT_EQ(kelvraOS_writev(pipeFds[1], out, 2, &bytes), 1);
  EXPECT_EQ(bytes, 7);
  char x[4] = {0}, y[4] = {0};
  // Reading does not follow the boundaries of the write: of "abcdefg" the first buffer takes "ab",
  // the second "cde", and "fg" stays in the pipe. The zero-filled arrays leave room for a
  // terminator.
  struct iovec in[2] = {{x, 2}, {y, 3}};
  EXPECT_EQ(kelvraOS_readv(pipeFds[0], in, 2, &bytes), 1);
  EXPECT_EQ(bytes, 5);
  EXPECT_STREQ(x, "ab");
  EXPECT_STREQ(y, "cde");
  EXPECT_EQ(kelvraOS_readv(-1, in, 2, &bytes), 0);
  EXPECT_EQ(bytes, -1);

  // A non-blocking pipe takes only part of a large write: still a success, with the count.
  ASSERT_EQ(fcntl(pipeFds[1], F_SETFL, O_NONBLOCK), 0);
  // One mebibyte, more than a pipe holds by default on Linux, so the write cannot complete in one
  // go.
  std::string big(1 << 20, 'z');
  uint32_t written = 0;
  EXPECT_EQ(kelvraOS_write(pipeFds[1], big.data(), static_cast<uint32_t>(big.size()), &written), 1);
  EXPECT_GT(written, 0u);
  // A result of 1 therefore does not mean that everything was written; a caller has to compare the
  // count and continue from there.
  EXPECT_LT(written, big.size());
  EXPECT_EQ(kelvraOS_write(pipeFds[1], "q", 1, &written), 0);   // full now
  EXPECT_EQ(errno, EAGAIN);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST_F(OsFile, SendFileFromAnOffset) {
  std::string source = makeFile("src", "0123456789");
  int32_t in, out;
  ASSERT_EQ(kelvraOS_fileOpen(source.c_str(), &in, O_RDONLY, 1, 0), 1);
  ASSERT_EQ(kelvraOS_fileOpen(path("dst").c_str(), &out, O_CREAT | O_RDWR, 1, 0600), 1);
  uint32_t sent = 99;
  // Ten bytes are asked for from offset 6 of a ten-byte file, so 10 - 6 = 4 are sent. Reaching the
  // end early is a success with a smaller count.
  EXPECT_EQ(kelvraOS_sendFile(in, out, 6, 10, &sent), 1);
  EXPECT_EQ(sent, 4u);
  int64_t size;
  kelvraOS_fileSize(path("dst").c_str(), &size);
  EXPECT_EQ(size, 4);
  EXPECT_EQ(kelvraOS_sendFile(in, -1, 0, 10, &sent), 0);
  // The count is cleared on failure; otherwise the 4 of the previous call would look like
  // progress.
  EXPECT_EQ(sent, 0u);
  kelvraOS_fileClose(in);
  kelvraOS_fileClose(out);
}

namespace {

// Runs in a child process (record locks are per process): 1 when the byte at the offset can be
// write-locked, 0 when another process holds a lock on it.
int childCanLock(int fd, int64_t offset) {
  // A lock held by this same process would never conflict with its own request, so the attempt has
  // to come from another process.
  pid_t child = fork();
  if (child == 0) {
    struct flock lock;
    memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    // _exit ends the child without running the test program's exit handlers or flushing output
    // buffers copied from the parent. A lock the child did get goes away with it, so probing
    // leaves nothing locked.
    _exit(fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WEXITSTATUS(status);
}

}  // namespace

TEST_F(OsFile, LockToTheEndAndUnlock) {
  std::string p = makeFile("locked", "0123456789");
  int32_t fd;
  ASSERT_EQ(kelvraOS_fileOpen(p.c_str(), &fd, O_RDWR, 1, 0), 1);
  // Offset 5 plus INT64_MAX does not fit in 64 bits, so this length cannot be taken literally and
  // stands for "to the end of the file, however far it grows".
  ASSERT_EQ(kelvraOS_fileLock(fd, F_WRLCK, 5, INT64_MAX, 0), 1);
  EXPECT_EQ(childCanLock(fd, 2), 1);
  EXPECT_EQ(childCanLock(fd, 5), 0);
  EXPECT_EQ(childCanLock(fd, int64_t{1} << 40), 0) << "the lock reaches past the end of the file";
  // The unlock of the same range (the "to the end" length included) frees it.
  EXPECT_EQ(kelvraOS_fileUnlock(fd, 5, INT64_MAX), 1);
  // The far byte is probed first: an unlock that treated the length differently from the lock
  // could leave the tail of the range locked.
  EXPECT_EQ(childCanLock(fd, int64_t{1} << 40), 1);
  EXPECT_EQ(childCanLock(fd, 5), 1);

  // A shared lock on bytes 0 to 3. It still blocks a write lock on byte 3, while byte 4 is the
  // first one outside the range.
  ASSERT_EQ(kelvraOS_fileLock(fd, F_RDLCK, 0, 4, 1), 1);
  EXPECT_EQ(childCanLock(fd, 3), 0);
  EXPECT_EQ(childCanLock(fd, 4), 1);
  // A length of 0 also means "to the end", so it covers the four locked bytes without naming their
  // number.
  EXPECT_EQ(kelvraOS_fileUnlock(fd, 0, 0), 1);
  EXPECT_EQ(childCanLock(fd, 3), 1);
  kelvraOS_fileClose(fd);
}

TEST_F(OsFile, LockWithoutWaitFailsWhileAnotherProcessHoldsIt) {
  std::string p = makeFile("held", "0123456789");
  int32_t fd;
  ASSERT_EQ(kelvraOS_fileOpen(p.c_str(), &fd, O_RDWR, 1, 0), 1);
  // Two pipes put the processes in step: through "ready" the child says that it holds the lock,
  // and through "release" the parent lets it go.
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  if (child == 0) {
    int32_t childFd;
    // Each step of the child that can fail has its own exit code from 2 to 5, so the status
    // checked by the parent tells which one did.
    if (!kelvraOS_fileOpen(p.c_str(), &childFd, O_RDWR, 1, 0)) _exit(2);
    if (!kelvraOS_fileLock(childFd, F_WRLCK, 0, 0, 1)) _exit(3);
    char byte = 'r';
    if (write(ready[1], &byte, 1) != 1) _exit(4);
    if (read(release[0], &byte, 1) != 1) _exit(5);
    _exit(0);
  }
  char byte;
  // Blocks until the child has its lock. Without this the parent could lock first and the attempt
  // below would succeed.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(kelvraOS_fileLock(fd, F_WRLCK, 0, 0, 0), 0);
  // POSIX allows either error for a lock that is held elsewhere.
  EXPECT_TRUE(errno == EAGAIN || errno == EACCES) << errno;
  ASSERT_EQ(write(release[1], "g", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(kelvraOS_fileLock(fd, F_WRLCK, 0, 0, 1), 1);   // the child's lock went with it
  kelvraOS_fileClose(fd);
  for (int f : {ready[0], ready[1], release[0], release[1]}) close(f);
}

TEST_F(OsFile, PathQueries) {
  std::string file = makeFile("plain", "12345");
  std::string sub = path("sub");
  EXPECT_EQ(kelvraOS_mkdir(sub.c_str()), 1);
  EXPECT_EQ(kelvraOS_mkdir(sub.c_str()), 0);
  EXPECT_EQ(errno, EEXIST);
  struct Case { std::string path; int32_t exists, regular, directory; };
  // The device shows that existing does not imply being a regular file or a directory.
  const Case cases[] = {
      {file, 1, 1, 0}, {sub, 1, 0, 1}, {path("none"), 0, 0, 0}, {"/dev/null", 1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraOS_fileExists(c.path.c_str()), c.exists) << c.path;
    EXPECT_EQ(kelvraOS_isRegularFile(c.path.c_str()), c.regular) << c.path;
    EXPECT_EQ(kelvraOS_isDirectory(c.path.c_str()), c.directory) << c.path;
  }
  int64_t size = -1;
  EXPECT_EQ(kelvraOS_fileSize(file.c_str(), &size), 1);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(kelvraOS_fileSize(path("none").c_str(), &size), 0);
  EXPECT_EQ(kelvraOS_access(file.c_str(), R_OK), 1);
  EXPECT_EQ(kelvraOS_access(path("none").c_str(), F_OK), 0);

  std::string renamed = path("renamed");
  EXPECT_EQ(kelvraOS_rename(file.c_str(), renamed.c_str()), 1);
  EXPECT_EQ(kelvraOS_fileExists(file.c_str()), 0);
  EXPECT_EQ(kelvraOS_delete(renamed.c_str()), 1);   // a file: unlink
  EXPECT_EQ(kelvraOS_delete(sub.c_str()), 1);       // an empty directory: rmdir
  EXPECT_EQ(kelvraOS_delete(sub.c_str()), 0);
  std::string another = makeFile("another", "");
  EXPECT_EQ(kelvraOS_unlink(another.c_str()), 1);
  EXPECT_EQ(kelvraOS_unlink(another.c_str()), 0);
  EXPECT_EQ(errno, ENOENT);

  int64_t usable, total, free;
  EXPECT_EQ(kelvraOS_diskSpace(dir_.c_str(), &usable, &total, &free), 1);
  EXPECT_GT(total, 0);
  // The real numbers depend on the disk in use, so only their relation to the total can be
  // checked.
  EXPECT_LE(usable, total);
  EXPECT_LE(free, total);
  EXPECT_EQ(kelvraOS_diskSpace(path("none").c_str(), &usable, &total, &free), 0);
}

TEST_F(OsFile, Permissions) {
  struct Case { int32_t which, enable, ownerOnly; mode_t before, after; };
  // The first column uses the values of the permission bits: 1 execute, 2 write, 4 read. For the
  // owner only, the bit is shifted into the owner's place: 0666 without 0200 is 0466. Otherwise it
  // applies to all three classes: 0600 with 0111 is 0711.
  const Case cases[] = {
      {1, 1, 1, 0600, 0700}, {1, 1, 0, 0600, 0711}, {2, 0, 1, 0666, 0466},
      {2, 0, 0, 0666, 0444}, {4, 1, 0, 0200, 0644}, {4, 0, 1, 0644, 0244},
  };
  std::string file = makeFile("perm", "x");
  for (const Case& c : cases) {
    ASSERT_EQ(chmod(file.c_str(), c.before), 0);
    EXPECT_EQ(kelvraOS_setPermission(file.c_str(), c.which, c.enable, c.ownerOnly), 1);
    EXPECT_EQ(modeOf(file), c.after) << c.which << c.enable << c.ownerOnly;
  }
  EXPECT_EQ(kelvraOS_setPermission(path("none").c_str(), 1, 1, 1), 0);

  ASSERT_EQ(chmod(file.c_str(), 04766), 0);
  EXPECT_EQ(kelvraOS_setReadOnly(file.c_str()), 1);
  // Read-only clears the write bit of all three classes, 0222, and nothing else: 04766 becomes
  // 04544, with the set-user-ID bit kept.
  EXPECT_EQ(modeOf(file), mode_t{04544});
}

TEST_F(OsFile, UnknownPermissionIsAnInternalFault) {
  std::string file = makeFile("perm", "x");
  // 3 is not one of the single bits 1, 2 and 4. The call ends the process instead of returning 0,
  // so it runs in the child that EXPECT_DEATH starts, which also matches the message.
  EXPECT_DEATH(kelvraOS_setPermission(file.c_str(), 3, 1, 1), "unhandled switch-case");
}

TEST_F(OsFile, ModificationTimeInMilliseconds) {
  std::string file = makeFile("timed", "x");
  // The first entry is the access time; UTIME_OMIT leaves the modification time as it is.
  struct timespec times[2] = {{1000000, 0}, {0, UTIME_OMIT}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);   // a known access time
  // 2009, and 2100 (beyond the 32-bit seconds).
  for (int64_t ms : {int64_t{1234567890123}, int64_t{4102444800999}}) {
    EXPECT_EQ(kelvraOS_setLastModified(file.c_str(), ms), 1);
    int64_t read = 0;
    EXPECT_EQ(kelvraOS_lastModified(file.c_str(), &read), 1);
    // Only whole seconds survive the round trip: 1234567890123 reads back as 1234567890000.
    EXPECT_EQ(read, ms / 1000 * 1000);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, 1000000) << "access time kept";
  }
  int64_t read = 5;
  EXPECT_EQ(kelvraOS_lastModified(path("none").c_str(), &read), 0);
  // The 5 set above shows that a failing query stores 0.
  EXPECT_EQ(read, 0);
  EXPECT_EQ(kelvraOS_setLastModified(path("none").c_str(), 1000), 0);
}

TEST_F(OsFile, RealPathAndWorkingDirectory) {
  // The directory must exist because "a/.." is resolved by looking it up, not by shortening the
  // text.
  mkdir(path("a").c_str(), 0755);
  makeFile("b", "");
  char resolvedDir[4096];
  // The temporary directory may itself be reached through a symbolic link, so the expected path
  // starts from its resolved form.
  ASSERT_NE(realpath(dir_.c_str(), resolvedDir), nullptr);
  std::string expected = std::string(resolvedDir) + "/b";
  char buffer[4096];
  EXPECT_EQ(kelvraOS_realPath((dir_ + "/a/../b").c_str(), buffer, sizeof buffer), buffer);
  EXPECT_EQ(std::string(buffer), expected);
  char small[6];
  EXPECT_EQ(kelvraOS_realPath((dir_ + "/a/../b").c_str(), small, sizeof small), small);
  // A buffer of 6 holds five characters and the terminator. The path is cut to fit, and the call
  // still returns the buffer, so the result alone does not show that something was lost.
  EXPECT_EQ(std::string(small), expected.substr(0, 5));
  EXPECT_EQ(kelvraOS_realPath(path("none/x").c_str(), buffer, sizeof buffer), nullptr);
  std::string tooLong = "/" + std::string(5000, 'a');
  EXPECT_EQ(kelvraOS_realPath(tooLong.c_str(), buffer, sizeof buffer), nullptr);
  EXPECT_EQ(errno, ENAMETOOLONG);

  // The working directory belongs to the whole process, so it is saved here and restored at the
  // end, before TearDown removes the directory the test has moved into.
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  EXPECT_EQ(kelvraOS_chdir(dir_.c_str()), 1);
  EXPECT_EQ(kelvraOS_getcwd(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, resolvedDir);
  EXPECT_EQ(kelvraOS_getcwd(buffer, 2), 0);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(kelvraOS_chdir(path("none").c_str()), 0);
  ASSERT_EQ(chdir(saved), 0);
}

TEST_F(OsFile, DirectoryListing) {
  makeFile("one", "");
  makeFile("a_rather_long_name", "");
  DIR* stream = nullptr;
  ASSERT_EQ(kelvraOS_openDir(dir_.c_str(), &stream), 1);
  // A directory's entries come in no fixed order, so they are collected in a set before they are
  // compared.
  std::set<std::string> names;
  char buffer[4096];
  while (kelvraOS_readDir(stream, buffer, sizeof buffer)) names.insert(buffer);
  EXPECT_EQ(kelvraOS_closeDir(stream), 1);
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "one", "a_rather_long_name"}));

  ASSERT_EQ(kelvraOS_openDir(dir_.c_str(), &stream), 1);
  char small[5];
  while (kelvraOS_readDir(stream, small, sizeof small)) {
    EXPECT_LE(strlen(small), 4u) << "always terminated";
  }
  kelvraOS_closeDir(stream);
  EXPECT_EQ(kelvraOS_openDir(path("none").c_str(), &stream), 0);
  // The variable still held the stream closed above, so a failing open has to reset it to null.
  EXPECT_EQ(stream, nullptr);
}

TEST(OsEnvironment, GetenvFitsOnlyWithItsTerminator) {
  ASSERT_EQ(setenv("KELVRA_OS_TEST_VALUE", "abcd", 1), 0);
  unsetenv("KELVRA_OS_TEST_UNSET");
  struct Case { const char* name; int32_t size; int32_t result; int32_t needed; const char* text; };
  // The needed size counts the terminator, so "abcd" needs 5, and it is reported even when the
  // buffer is too small. A needed size of 0 tells an unset variable from one that did not fit.
  const Case cases[] = {
      {"KELVRA_OS_TEST_VALUE", 5, 1, 5, "abcd"},   // length size - 1: fits
      {"KELVRA_OS_TEST_VALUE", 4, 0, 5, ""},       // length size: does not
      {"KELVRA_OS_TEST_VALUE", 64, 1, 5, "abcd"},
      {"KELVRA_OS_TEST_UNSET", 64, 0, 0, ""},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // Filled with a visible character so that the empty text expected on failure shows that a
    // terminator was written.
    memset(buffer, 'x', sizeof buffer);
    int32_t needed = -7;
    EXPECT_EQ(kelvraOS_getenv(c.name, buffer, c.size, &needed), c.result) << c.size;
    EXPECT_EQ(needed, c.needed);
    EXPECT_STREQ(buffer, c.text);
  }
}

TEST(OsEnvironment, StepsThroughEntries) {
  char first[] = "A=1", second[] = "LONGER=value";
  // A null-terminated array of strings, the shape of the process environment, so the stepping can
  // be tested without depending on the real one.
  char* entries[] = {first, second, nullptr};
  char** cursor = entries;
  char buffer[64];
  int32_t flags = 0, needed = 0;
  // Three characters and the terminator fill the four bytes exactly, which still counts as
  // fitting.
  EXPECT_EQ(kelvraOS_nextEnvironmentEntry(&cursor, buffer, 4, &flags, &needed), 1);
  EXPECT_STREQ(buffer, "A=1");
  EXPECT_EQ(needed, 4);
  EXPECT_EQ(flags, KELVRA_ENV_MORE);
  EXPECT_EQ(cursor, entries + 1);

  // Cleared before the call so that the flags checked below come from this call and not from the
  // one before.
  flags = 0;
  EXPECT_EQ(kelvraOS_nextEnvironmentEntry(&cursor, buffer, 8, &flags, &needed), 0);
  EXPECT_EQ(needed, 13);
  EXPECT_EQ(flags, KELVRA_ENV_TOO_SMALL);
  // Because the cursor does not move, the caller can get a buffer of the needed 13 bytes and ask
  // for the same entry again.
  EXPECT_EQ(cursor, entries + 1) << "cursor left in place";

  flags = 0;
  EXPECT_EQ(kelvraOS_nextEnvironmentEntry(&cursor, buffer, 13, &flags, &needed), 1);
  EXPECT_STREQ(buffer, "LONGER=value");
  EXPECT_EQ(flags, 0) << "no string after the last";
  EXPECT_EQ(cursor, entries + 2);
}

TEST(OsProcess, ShellCommandRunsWithTheEnvironment) {
  ASSERT_EQ(setenv("KELVRA_OS_SHELL", "yes", 1), 0);
  struct Case { const char* command; int status; };
  // An exit status keeps only its low eight bits: 300 - 256 = 44. The second command succeeds only
  // if the shell inherited the variable set above.
  const Case cases[] = {{"exit 7", 7}, {"test \"$KELVRA_OS_SHELL\" = yes", 0}, {"exit 300", 44}};
  for (const Case& c : cases) {
    int32_t pid = -1;
    ASSERT_EQ(kelvraOS_runShellCommand(c.command, &pid), 1);
    ASSERT_GT(pid, 0);
    int status = 0;
    // The call hands back the process number without collecting the child, so the caller has to
    // wait for it.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.command;
  }
}

TEST(OsLibrary, FindsSymbolsByPlainName) {
  void* library = dlopen("libc.so.6", RTLD_NOW);
  ASSERT_NE(library, nullptr);
  void* address = nullptr;
  EXPECT_EQ(kelvraOS_findSymbol(library, "getpid", 16, &address), 1);
  // The library is already loaded in this process, so the lookup must give the same function that
  // the test program itself calls.
  EXPECT_EQ(address, reinterpret_cast<void*>(&getpid));
  EXPECT_EQ(kelvraOS_findSymbol(library, "no_such_symbol_in_libc", 0, &address), 0);
  EXPECT_EQ(address, nullptr);
  // Here 0 is the success value, as with dlclose, unlike the file calls, where it means failure.
  EXPECT_EQ(kelvraOS_closeLibrary(library), 0);
}

TEST(OsStreams, PrintersFormatAndCount) {
  testing::internal::CaptureStdout();
  int32_t out = kelvraOS_stdoutPrintf("a%db%s", 123, "cd");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a123bcd");
  // The count is that of the formatted text, not of the format string: 1 + 3 + 1 + 2 = 7.
  EXPECT_EQ(out, 7);
  testing::internal::CaptureStderr();
  int32_t err = kelvraOS_stderrPrintf("** ERROR kelvravm: %s\n", "x");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "** ERROR kelvravm: x\n");
  // Counts the line break too: 19 characters up to the blank after the colon, then "x" and the
  // newline.
  EXPECT_EQ(err, 21);
}
