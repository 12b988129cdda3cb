// The boot class path: the text split into directory and archive entries, and class files read from
// the first directory or jar that has them, into a class-file reader over the bytes.
#include <cstdint>
#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kelvra_list.h"
#include "kelvra_loadclass.h"
#include "kelvra_zip.h"
#include "test_bootpath_vm.h"
#include "test_zip_writer.h"

using boottest::recorded;

namespace {

class BootClassPath : public ::testing::Test {
 protected:
  void SetUp() override {
    v.create();
    char pattern[] = "/tmp/kelvra_bootpath_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    if (list != 0) kelvraLoadClass_closeArchivesOfList(list);
    EXPECT_EQ(kelvraZip_openCount(), 0);
    std::string cmd = "rm -rf '" + dir + "'";
    EXPECT_EQ(system(cmd.c_str()), 0);
  }

  std::vector<ObjectRef> split(const std::string& text) {
    EXPECT_EQ(kelvraLoadClass_initKelvraClassPathArray(v.ctx, text.c_str(), &list), 0);
    std::vector<ObjectRef> entries;
    for (ObjectRef e = kelvraList_first(list); e != 0; e = kelvraList_next(list, e)) entries.push_back(e);
    return entries;
  }
  int32_t word(ObjectRef e, int32_t n) { return int32_t(kelvraGC_getObjectWord(e, n)); }
  std::string path(ObjectRef e) { return v.bytesOf(kelvraGC_getObjectWord(e, CLASSPATH_PATH)); }

  void writeClass(const std::string& root, const std::string& name, const std::string& bytes) {
    std::string file = root + "/" + name + ".class";
    for (size_t p = 1; (p = file.find('/', p)) != std::string::npos; p++) {
      mkdir(file.substr(0, p).c_str(), 0755);
    }
    ziptest::writeFile(file, ziptest::text(bytes));
  }

  // Loads `name` from the list: the code and the bytes of the reader ("" when none was made).
  std::pair<int32_t, std::string> load(const std::string& name) {
    ObjectRef reader = 0;
    const int32_t code = kelvraLoadClass_loadFromClassPathList(v.ctx, list, v.byteArray(name), -1, &reader);
    if (reader == 0) return {code, ""};
    EXPECT_EQ(kelvraRider_classNumber(reader), -1) << "a class-file reader";
    EXPECT_EQ(kelvraRider_position(reader), 0);
    return {code, v.bytesOf(kelvraGC_getObjectWord(reader, READER_HOLDER))};
  }

  boottest::BootVm v;
  std::string dir;
  ObjectRef list = 0;
};

TEST_F(BootClassPath, PiecesBecomeArchivesAndDirectories) {
  mkdir((dir + "/classes").c_str(), 0755);
  const auto entries = split("/x/RT.JAR:" + dir + "/classes:/x/a.Zip:.jar:jar:" + dir + "/missing::" + dir + "/");
  ASSERT_EQ(entries.size(), 8u);
  struct Expect {
    int32_t archive;
    std::string path;
    int32_t error;
    int32_t words;
  } expected[] = {
      {1, "/x/RT.JAR", 0, 8},         {0, dir + "/classes/", 0, 6}, {1, "/x/a.Zip", 0, 8},
      {1, ".jar", 0, 8},              {0, "jar/", ENOENT, 6},       {0, dir + "/missing/", ENOENT, 6},
      {0, "/", ENOENT, 6},            {0, dir + "/", 0, 6},
  };
  for (size_t i = 0; i < entries.size(); i++) {
    SCOPED_TRACE(expected[i].path);
    EXPECT_EQ(word(entries[i], CLASSPATH_IS_ARCHIVE), expected[i].archive);
    EXPECT_EQ(path(entries[i]), expected[i].path);
    EXPECT_EQ(word(entries[i], CLASSPATH_ERROR), expected[i].error);
    if (expected[i].archive) {
      EXPECT_EQ(word(entries[i], CLASSPATH_HANDLE_LOW), 0);
      EXPECT_EQ(word(entries[i], CLASSPATH_HANDLE_HIGH), 0);
    }
  }
}

TEST_F(BootClassPath, ArchiveNamesNeedTheDotAndFourCharacters) {
  const struct {
    const char* piece;
    int32_t archive;
  } cases[] = {{".jar", 1}, {"jar", 0}, {"x.JaR", 1}, {"x.zIP", 1}, {"xjar", 0}, {"x.jarx", 0}, {"x.tar", 0}, {"", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(kelvraLoadClass_isArchiveName(c.piece, int32_t(strlen(c.piece))), c.archive) << c.piece;
  }
}

TEST_F(BootClassPath, NullTextGivesAnEmptyList) {
  ASSERT_EQ(kelvraLoadClass_initKelvraClassPathArray(v.ctx, nullptr, &list), 0);
  ASSERT_NE(list, 0u);
  EXPECT_TRUE(kelvraList_isEmpty(list));
  ObjectRef reader = 0;
  EXPECT_EQ(kelvraLoadClass_loadFromClassPathList(v.ctx, list, v.byteArray("A"), -1, &reader), 0);
  EXPECT_EQ(reader, 0u);
  EXPECT_EQ(kelvraLoadClass_loadFromClassPathList(v.ctx, 0, v.byteArray("A"), -1, &reader), 0);
  EXPECT_EQ(reader, 0u);
}

TEST_F(BootClassPath, ClassesComeFromTheFirstEntryThatHasThem) {
  writeClass(dir + "/one", "p/A", "A from one");
  writeClass(dir + "/two", "p/A", "A from two");
  writeClass(dir + "/two", "p/B", "B from two");
  ziptest::writeFile(dir + "/lib.jar", ziptest::makeArchive({{"p/C.class", ziptest::text("C from the jar"), true},
                                                             {"p/B.class", ziptest::text("B from the jar"), false}})
                                           .bytes);
  split(dir + "/one:" + dir + "/lib.jar:" + dir + "/two");
  EXPECT_EQ(load("p/A"), std::make_pair(0, std::string("A from one")));
  EXPECT_EQ(load("p/B"), std::make_pair(0, std::string("B from the jar")));
  EXPECT_EQ(load("p/C"), std::make_pair(0, std::string("C from the jar")));
  const int32_t clears = recorded.clears;
  EXPECT_EQ(load("p/Missing"), std::make_pair(0, std::string()));
  EXPECT_GE(recorded.clears, clears + 3) << "each entry's miss is cleared";
  EXPECT_EQ(v.ctx->errorCode, 0);
}

TEST_F(BootClassPath, AnArchiveThatFailsToOpenIsRememberedAndSkipped) {
  ziptest::writeFile(dir + "/broken.jar", ziptest::text("not a zip archive at all, too short?"));
  ziptest::writeFile(dir + "/good.jar",
                     ziptest::makeArchive({{"q/D.class", ziptest::text("D bytes"), true}}).bytes);
  const auto entries = split(dir + "/broken.jar:" + dir + "/good.jar");
  EXPECT_EQ(load("q/D"), std::make_pair(0, std::string("D bytes")));
  EXPECT_EQ(word(entries[0], CLASSPATH_ERROR), VM_ERR_FILE_NOT_FOUND);
  EXPECT_NE(word(entries[1], CLASSPATH_HANDLE_LOW) | word(entries[1], CLASSPATH_HANDLE_HIGH), 0);
  // A good archive in place of the broken one is not looked at again: the entry stays failed.
  ziptest::writeFile(dir + "/broken.jar", ziptest::makeArchive({{"q/D.class", ziptest::text("other"), false}}).bytes);
  EXPECT_EQ(load("q/D"), std::make_pair(0, std::string("D bytes")));
  EXPECT_EQ(kelvraZip_openCount(), 1);
  kelvraLoadClass_closeArchivesOfList(list);
  EXPECT_EQ(word(entries[1], CLASSPATH_HANDLE_LOW) | word(entries[1], CLASSPATH_HANDLE_HIGH), 0);
  EXPECT_EQ(kelvraZip_openCount(), 0);
}

TEST_F(BootClassPath, LongNamesAndLargeFiles) {
  std::string name;
  while (name.size() < 300) name += std::string(60, char('a' + name.size() % 26)) + "/";
  name += "Long";
  ASSERT_GT(name.size(), 255u);
  std::string big(100000, 'x');
  for (size_t i = 0; i < big.size(); i++) big[i] = char(i * 7 + i / 1000);
  writeClass(dir + "/d", name, "long name in a directory");
  writeClass(dir + "/d", "Big", big);
  ziptest::writeFile(dir + "/z.jar", ziptest::makeArchive({{name + ".class", ziptest::text("long name in a jar"), false},
                                                           {"Big2.class", ziptest::text(big), true}})
                                         .bytes);
  split(dir + "/z.jar:" + dir + "/d");
  EXPECT_EQ(load(name), std::make_pair(0, std::string("long name in a jar")));
  EXPECT_TRUE(load("Big") == std::make_pair(0, big)) << "a large file from a directory";
  EXPECT_TRUE(load("Big2") == std::make_pair(0, big)) << "a large deflated entry";
  kelvraLoadClass_closeArchivesOfList(list);
  split(dir + "/d");
  EXPECT_EQ(load(name), std::make_pair(0, std::string("long name in a directory")));
}

TEST_F(BootClassPath, ADirectoryPathTooLongToJoinIsSkipped) {
  std::string deep = dir;
  while (deep.size() < 520) {
    deep += "/" + std::string(40, 'd');
    mkdir(deep.c_str(), 0755);
  }
  writeClass(deep, "E", "unreachable");
  writeClass(dir + "/ok", "E", "from the short path");
  const auto entries = split(deep + ":" + dir + "/ok");
  EXPECT_EQ(word(entries[0], CLASSPATH_ERROR), 0) << "the long directory exists";
  EXPECT_EQ(load("E"), std::make_pair(0, std::string("from the short path")));
}

TEST_F(BootClassPath, VerboseLoadingNamesTheArchiveAndTheEntry) {
  ziptest::writeFile(dir + "/v.jar", ziptest::makeArchive({{"v/V.class", ziptest::text("V"), false}}).bytes);
  split(dir + "/v.jar");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  v.vm->verboseFlags = 1;
  v.vm->vmOutputStream = fds[1];
  EXPECT_EQ(load("v/V"), std::make_pair(0, std::string("V")));
  EXPECT_EQ(load("v/V"), std::make_pair(0, std::string("V")));
  close(fds[1]);
  char buffer[1024] = {};
  ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  ASSERT_GT(n, 0);
  const std::string jar = dir + "/v.jar";
  EXPECT_EQ(std::string(buffer), "[Opened " + jar + "]\n[Loaded v/V.class from " + jar + "]\n[Loaded v/V.class from " +
                                     jar + "]\n")
      << "the archive is opened once";
}

TEST_F(BootClassPath, TooLittleNativeStackForAnArchiveIsAnError) {
  ziptest::writeFile(dir + "/s.jar", ziptest::makeArchive({{"S.class", ziptest::text("S"), false}}).bytes);
  split(dir + "/s.jar");
  kelvraClasses_bootServices.kelvraInterpreter_stackUsageString = [](ThreadContext*) -> ObjectRef { return 0; };
  char here;
  v.ctx->nativeStackLimit = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(&here) - 1024);
  ObjectRef reader = 0;
  const int32_t code = kelvraLoadClass_loadFromClassPathList(v.ctx, list, v.byteArray("S"), -1, &reader);
  v.ctx->nativeStackLimit = nullptr;
  EXPECT_EQ(code, VM_ERR_STACK_OVERFLOW);
  EXPECT_EQ(reader, 0u);
  EXPECT_EQ(kelvraZip_openCount(), 0) << "not opened";
}

}  // namespace
