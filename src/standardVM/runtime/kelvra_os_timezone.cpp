// The platform's time-zone id and the installation directory of the running executable.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_os.h"

namespace {

// Finds the id of the machine's time zone and the directory the running program is installed in.
// The zone lookup asks its sources in a fixed order and stops at the first that settles the
// matter: the TZ variable, the first line of a text file, the target of a symbolic link, and last
// a search of the zone database for a file with the same bytes as the local one. Link targets and
// search hits are both paths, which kelvraOS_zoneIdFromPath cuts down to an id. The installation
// directory comes from the /proc link of the process, or from argv[0] when that cannot be read.
constexpr size_t kPathMax = 4096;

// Needs size >= 1, because size - 1 is computed before the cast to unsigned. Longer text is cut:
// "Europe" with size 4 becomes "Eur".
void copyTerminated(char* buffer, int32_t size, const char* text) {
  size_t length = strnlen(text, static_cast<size_t>(size) - 1);
  memcpy(buffer, text, length);
  buffer[length] = 0;
}

// One read may deliver fewer bytes than asked for, hence the loop. An error or an end of file
// before size bytes is a failure; size 0 succeeds without reading.
bool readWhole(int fd, char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = read(fd, buffer + done, size - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Directories already searched, by device and inode: a link back to an ancestor (posix -> .)
// is not followed round again.
struct VisitedDirectories {
  struct Key { dev_t device; ino_t inode; };
  Key* keys = nullptr;
  size_t count = 0;
  size_t capacity = 0;

  // Adds the directory; false when it was there already or cannot be remembered.
  bool add(const struct stat& st) {
    for (size_t i = 0; i < count; ++i) {
      if (keys[i].device == st.st_dev && keys[i].inode == st.st_ino) return false;
    }
    if (count == capacity) {
      size_t grown = capacity == 0 ? 16 : capacity * 2;
      Key* bigger = static_cast<Key*>(realloc(keys, grown * sizeof(Key)));
      // On failure realloc leaves the old array valid and still in keys, so it can be freed later.
      if (bigger == nullptr) return false;
      keys = bigger;
      capacity = grown;
    }
    keys[count++] = Key{st.st_dev, st.st_ino};
    return true;
  }
};

// Looks at the first size bytes only, so the caller has to compare the file lengths beforehand.
bool fileEquals(const char* path, const char* data, int64_t size) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool equal = false;
  char* content = static_cast<char*>(kelvraOS_malloc(size > 0 ? static_cast<size_t>(size) : 1));
  if (content != nullptr) {
    equal = readWhole(fd, content, static_cast<size_t>(size)) &&
            memcmp(content, data, static_cast<size_t>(size)) == 0;
    free(content);
  }
  close(fd);
  return equal;
}

// Depth-first search that stops at the first match in readdir order. The result is a strdup copy
// that the caller frees, or null.
char* searchZoneDirectory(const char* data, int64_t size, const char* directory,
                          VisitedDirectories* visited) {
  DIR* stream = opendir(directory);
  if (stream == nullptr) return nullptr;
  char* found = nullptr;
  const size_t directoryLength = strlen(directory);
  struct dirent* entry;
  while (found == nullptr && (entry = readdir(stream)) != nullptr) {
    // Leaves out "." and ".." as well as hidden entries.
    if (entry->d_name[0] == '.') continue;
    const size_t nameLength = strlen(entry->d_name);
    // Two extra bytes hold the slash and the terminator: "/usr/share/zoneinfo" (19) and "UTC" (3)
    // need 24.
    char* path = static_cast<char*>(kelvraOS_malloc(directoryLength + nameLength + 2));
    if (path == nullptr) continue;
    memcpy(path, directory, directoryLength);
    path[directoryLength] = '/';
    memcpy(path + directoryLength + 1, entry->d_name, nameLength + 1);
    struct stat st;
    // stat follows links, so linked directories are entered too; this is why visited is needed.
    if (stat(path, &st) == 0) {
      if (S_ISDIR(st.st_mode)) {
        if (visited->add(st)) found = searchZoneDirectory(data, size, path, visited);
      } else if (S_ISREG(st.st_mode) && st.st_size == size && fileEquals(path, data, size)) {
        found = strdup(path);
      }
    }
    free(path);
  }
  closedir(stream);
  return found;
}

}  // namespace

// ----- executable path -----

void kelvraOS_homeFromExecutablePath(const char* path, char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) return;
  const char* slash = strrchr(path, '/');
  long i = slash == nullptr ? -1 : slash - path;
  if (i >= 0) {
    // For "/opt/vm/bin/run" the last slash is at 11 and "/bin" starts at 7, so i becomes 6 and the
    // home is the first 7 characters, "/opt/vm". For "bin/run" i drops from 3 to -2, which gives
    // ".".
    const bool binDirectory = (i >= 4 && strncmp(path + i - 4, "/bin", 4) == 0) ||
                              (i == 3 && strncmp(path, "bin/", 4) == 0);
    if (binDirectory) i -= 5;
  }
  if (i < 0) {
    copyTerminated(buffer, size, ".");
    return;
  }
  const size_t homeLength = static_cast<size_t>(i) + 1;
  // A home that does not fit yields an empty string, since a cut path would name another
  // directory.
  if (homeLength + 1 > static_cast<size_t>(size)) {
    buffer[0] = 0;
    return;
  }
  memcpy(buffer, path, homeLength);
  buffer[homeLength] = 0;
}

void kelvraOS_executablePath(const char* argv0, char* buffer, int32_t size) {
  char path[kPathMax];
  // readlink writes no terminator; asking for one byte less leaves room for it.
  ssize_t length = readlink("/proc/self/exe", path, kPathMax - 1);
  if (length >= 0) {
    path[length] = 0;
    kelvraOS_homeFromExecutablePath(path, buffer, size);
  } else {
    kelvraOS_homeFromExecutablePath(argv0 != nullptr ? argv0 : "", buffer, size);
  }
}

// ----- time zone -----

const char* kelvraOS_zoneIdFromPath(const char* path) {
  // The result points into path and lives no longer than it.
  // "/usr/share/zoneinfo/posix/Europe/Berlin" gives "Europe/Berlin".
  const char* at = strstr(path, "zoneinfo/");
  if (at == nullptr) return nullptr;
  at += strlen("zoneinfo/");
  if (strncmp(at, "posix/", 6) == 0 || strncmp(at, "right/", 6) == 0) at += 6;
  return at;
}

char* kelvraOS_findZoneFile(const char* data, int64_t size, const char* directory) {
  VisitedDirectories visited;
  struct stat st;
  char* found = nullptr;
  // The root is recorded first, so a link back to it is not searched a second time.
  if (stat(directory, &st) == 0 && visited.add(st)) {
    found = searchZoneDirectory(data, size, directory, &visited);
  }
  free(visited.keys);
  return found;
}

int32_t kelvraOS_getTimeZoneIdFrom(char* buffer, int32_t size, const char* timezoneFile,
                                   const char* localtimeFile, const char* zoneinfoDirectory) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = 0;
  const char* tz = getenv("TZ");
  if (tz != nullptr) {
    // A TZ that is set but empty also counts as an answer, and the files are not consulted.
    copyTerminated(buffer, size, tz);
    return 1;
  }
  if (FILE* file = fopen(timezoneFile, "re")) {
    char* line = fgets(buffer, size, file);
    fclose(file);
    if (line != nullptr) {
      char* newline = strchr(buffer, '\n');
      if (newline != nullptr) *newline = 0;
      if (buffer[0] != 0) return 1;
    }
    // Drops whatever the failed attempt left behind, so a later return of 0 leaves an empty
    // string.
    buffer[0] = 0;
  }
  struct stat st;
  // lstat describes the link itself; stat would follow it and hide the target path that holds the
  // id.
  if (lstat(localtimeFile, &st) != 0) return 0;
  if (S_ISLNK(st.st_mode)) {
    char target[kPathMax];
    ssize_t length = readlink(localtimeFile, target, kPathMax - 1);
    if (length < 0) return 0;
    target[length] = 0;
    const char* id = kelvraOS_zoneIdFromPath(target);
    if (id == nullptr) return 0;
    copyTerminated(buffer, size, id);
    return 1;
  }
  int fd = open(localtimeFile, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  int32_t result = 0;
  char* data = nullptr;
  char* found = nullptr;
  // Takes the size from the open descriptor, so it belongs to the very file that is read next.
  if (fstat(fd, &st) == 0) {
    data = static_cast<char*>(kelvraOS_malloc(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 1));
    if (data != nullptr && readWhole(fd, data, static_cast<size_t>(st.st_size))) {
      found = kelvraOS_findZoneFile(data, st.st_size, zoneinfoDirectory);
      const char* id = found != nullptr ? kelvraOS_zoneIdFromPath(found) : nullptr;
      if (id != nullptr) {
        copyTerminated(buffer, size, id);
        result = 1;
      }
    }
  }
  // id points into found, so found is released only after the copy.
  free(found);
  free(data);
  close(fd);
  return result;
}

int32_t kelvraOS_getTimeZoneId(char* buffer, int32_t size) {
  return kelvraOS_getTimeZoneIdFrom(buffer, size, "/etc/timezone", "/etc/localtime",
                                    "/usr/share/zoneinfo");
}
