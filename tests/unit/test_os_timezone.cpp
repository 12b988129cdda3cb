/*
 * Checks how the VM home directory is derived from an executable path and how the system time zone
 * id is found. The pure path functions run through tables of input and expected text. The lookup
 * runs against a scratch directory, because kelvraOS_getTimeZoneIdFrom takes its three locations
 * as parameters. The sources are expected in the order TZ, first line of the timezone file, target
 * of the localtime link, and last a zone file with the same bytes as localtime. TZ belongs to the
 * whole process, so its old value is saved before a test changes it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvra_os.h"

TEST(OsExecutablePath, HomeDirectory) {
  struct Case { const char* path; int32_t size; const char* home; };
  // A final bin component is dropped together with its slash, while another directory keeps its
  // slash; binx and xbin show that the whole component must match. A home that does not fit gives
  // an empty string, not a cut one: "/usr/local/vm" has 13 characters and just fits 14 bytes.
  const Case cases[] = {
      {"/usr/local/vm/bin/kelvravm", 64, "/usr/local/vm"},
      {"/opt/vm/kelvravm", 64, "/opt/vm/"},
      {"/bin/kelvravm", 64, "."},
      {"bin/kelvravm", 64, "."},
      {"x/bin/kelvravm", 64, "x"},
      {"./kelvravm", 64, "./"},
      {"kelvravm", 64, "."},
      {"", 64, "."},
      {"kelvravm", 1, ""},
      {"/opt/vm/kelvravm", 9, "/opt/vm/"},   // the home fits with its terminator
      {"/opt/vm/kelvravm", 8, ""},           // it does not
      {"/usr/local/vm/bin/kelvravm", 14, "/usr/local/vm"},
      {"/a/binx/kelvravm", 64, "/a/binx/"},
      {"/a/xbin/kelvravm", 64, "/a/xbin/"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // The filler makes a missing terminator or an unwritten buffer show up as a wrong string.
    memset(buffer, 'z', sizeof buffer);
    kelvraOS_homeFromExecutablePath(c.path, buffer, c.size);
    EXPECT_STREQ(buffer, c.home) << c.path << " " << c.size;
  }
  // With size 0 there is no room even for a terminator, so nothing may be written.
  char untouched[4] = "abc";
  kelvraOS_homeFromExecutablePath("/opt/vm/kelvravm", untouched, 0);
  EXPECT_STREQ(untouched, "abc");
  kelvraOS_homeFromExecutablePath("/opt/vm/kelvravm", nullptr, 10);
}

TEST(OsExecutablePath, FromTheRunningProgram) {
  char self[4096];
  // readlink adds no terminator, so one byte is kept free for it.
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  self[length] = 0;
  std::string expected(self, strrchr(self, '/') + 1);
  char buffer[4096];
  kelvraOS_executablePath("/ignored/bin/argv0", buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), expected);
}

TEST(OsTimeZone, ZoneIdFromPath) {
  struct Case { const char* path; const char* id; };
  // A posix/ or right/ after zoneinfo/ is skipped. A path ending in "zoneinfo/" yields an empty
  // id, one without that closing slash yields null.
  const Case cases[] = {
      {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin"},
      {"../usr/share/zoneinfo/posix/America/New_York", "America/New_York"},
      {"/usr/share/zoneinfo/right/Europe/Paris", "Europe/Paris"},
      {"/usr/share/zoneinfo/Etc/UTC", "Etc/UTC"},
      {"/usr/share/zoneinfo/", ""},
      {"/etc/localtime", nullptr},
      {"/usr/share/zoneinfo", nullptr},
  };
  for (const Case& c : cases) {
    const char* id = kelvraOS_zoneIdFromPath(c.path);
    if (c.id == nullptr) {
      EXPECT_EQ(id, nullptr) << c.path;
    } else {
      ASSERT_NE(id, nullptr) << c.path;
      EXPECT_STREQ(id, c.id);
      EXPECT_GE(id, c.path);   // a pointer into the path
      // An empty id points at the path's terminator, so the upper bound includes it.
      EXPECT_LE(id, c.path + strlen(c.path));
    }
  }
}

namespace {

// A scratch root holding an etc/ and a tree named zoneinfo/, with TZ unset for the test.
class OsTimeZoneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = getenv("TZ");
    hadTz_ = tz != nullptr;
    // Copied, since the pointer from getenv may not survive a change of the environment.
    if (hadTz_) savedTz_ = tz;
    unsetenv("TZ");
    char pattern[] = "/tmp/kelvra_os_tz_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // mkdtemp replaces the X characters in place, so the name is taken after the call.
    root_ = pattern;
    mkdir((root_ + "/etc").c_str(), 0755);
    mkdir(zoneinfo().c_str(), 0755);
  }
  void TearDown() override {
    if (hadTz_) setenv("TZ", savedTz_.c_str(), 1);
    ASSERT_EQ(system(("rm -rf '" + root_ + "'").c_str()), 0);
  }
  std::string zoneinfo() const { return root_ + "/zoneinfo"; }
  std::string timezoneFile() const { return root_ + "/etc/timezone"; }
  std::string localtime() const { return root_ + "/etc/localtime"; }
  void write(const std::string& path, const std::string& content) const {
    std::string directory = path.substr(0, path.rfind('/'));
    ASSERT_EQ(system(("mkdir -p '" + directory + "'").c_str()), 0);
    int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // The :: is needed because the member write hides the POSIX function.
    ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
  }
  int32_t lookup(char* buffer, int32_t size) const {
    return kelvraOS_getTimeZoneIdFrom(buffer, size, timezoneFile().c_str(), localtime().c_str(),
                                      zoneinfo().c_str());
  }
  std::string root_;
  bool hadTz_ = false;
  std::string savedTz_;
};

}  // namespace

TEST_F(OsTimeZoneFiles, EnvironmentFirstEvenWhenEmpty) {
  write(timezoneFile(), "Asia/Tokyo\n");
  char buffer[8];
  setenv("TZ", "", 1);
  EXPECT_EQ(lookup(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "");
  setenv("TZ", "Europe/Berlin", 1);
  EXPECT_EQ(lookup(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Europe/");   // cut to size - 1
}

TEST_F(OsTimeZoneFiles, FirstLineOfTheTimezoneFile) {
  write(timezoneFile(), "Asia/Tokyo\nsecond line\n");
  char buffer[64];
  EXPECT_EQ(lookup(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Asia/Tokyo");
  EXPECT_EQ(lookup(buffer, 5), 1);
  EXPECT_STREQ(buffer, "Asia");
}

TEST_F(OsTimeZoneFiles, EmptyFirstLineFallsThroughToTheLink) {
  write(timezoneFile(), "\nAsia/Tokyo\n");
  // The link dangles inside the scratch root; its text alone yields the id.
  ASSERT_EQ(symlink("../usr/share/zoneinfo/posix/America/New_York", localtime().c_str()), 0);
  char buffer[64];
  EXPECT_EQ(lookup(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "America/New_York");
}

TEST_F(OsTimeZoneFiles, LinkWithoutZoneinfoOrNoLocaltime) {
  char buffer[64];
  EXPECT_EQ(lookup(buffer, sizeof buffer), 0) << "nothing at all";
  EXPECT_STREQ(buffer, "");
  ASSERT_EQ(symlink("/somewhere/else/UTC", localtime().c_str()), 0);
  EXPECT_EQ(lookup(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(OsTimeZoneFiles, CopiedZoneFileIsFoundByContent) {
  write(zoneinfo() + "/Africa/Abidjan", "TZif-abidjan");
  // Same bytes as Europe/Paris, but a dot directory must not supply the answer.
  write(zoneinfo() + "/.hidden/Copy", "TZif-paris");
  write(zoneinfo() + "/Europe/Paris", "TZif-paris");
  write(zoneinfo() + "/Europe/Parix", "TZif-pariz");   // same size, other bytes
  ASSERT_EQ(symlink(".", (zoneinfo() + "/posix").c_str()), 0);   // a loop back to the top
  write(localtime(), "TZif-paris");
  char buffer[64];
  EXPECT_EQ(lookup(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Europe/Paris");

  // The result is a full path in heap memory that the caller frees; 12 is the content's length
  // without a terminator.
  char* found = kelvraOS_findZoneFile("TZif-abidjan", 12, zoneinfo().c_str());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::string(found), zoneinfo() + "/Africa/Abidjan");
  free(found);
  EXPECT_EQ(kelvraOS_findZoneFile("no such zone", 12, zoneinfo().c_str()), nullptr);
  EXPECT_EQ(kelvraOS_findZoneFile("x", 1, (root_ + "/none").c_str()), nullptr);

  // Twelve bytes, like the Abidjan file, so the size agrees and the content has to decide.
  write(localtime(), "TZif-unknown");
  EXPECT_EQ(lookup(buffer, sizeof buffer), 0);
}

TEST(OsTimeZone, SystemLookupAnswers) {
  const char* tz = getenv("TZ");
  std::string saved = tz != nullptr ? tz : "";
  setenv("TZ", "Pacific/Auckland", 1);
  char buffer[64];
  EXPECT_EQ(kelvraOS_getTimeZoneId(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Pacific/Auckland");
  if (tz != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}
