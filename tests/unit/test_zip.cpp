// The zip reader of the boot class path: a table of small archives, sound and damaged, read through
// the archive handles; sharing of an archive between opens; no native memory left behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "kelvra_resources.h"
#include "kelvra_zip.h"
#include "test_zip_writer.h"

using ziptest::Archive;
using ziptest::Bytes;

namespace {

// The lambda captures nothing and can still reach count because it is static. For the same reason
// count must be reset on each call, or the totals of earlier calls would add up.
int32_t liveMemoryBlocks() {
  static int32_t count;
  count = 0;
  kelvraResources_forEach(RESOURCE_MEMORY, [](int64_t, int64_t, ResourceReleaseFunction) { count++; });
  return count;
}

class ZipReader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { kelvraResources_init(); }
  void SetUp() override {
    char pattern[] = "/tmp/kelvra_zip_XXXXXX";
    // mkdtemp writes the final name over the X characters, so pattern has to be a writable array
    // and is copied to dir only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // Taken before the test opens anything, so blocks that were already live don't count as leaks
    // in TearDown.
    blocksBefore = liveMemoryBlocks();
  }
  void TearDown() override {
    // This also runs after a failed ASSERT has left a test early with archives still open, so a
    // failure here may only be a consequence of an earlier one.
    EXPECT_EQ(kelvraZip_openCount(), 0) << "every archive is closed again";
    EXPECT_EQ(liveMemoryBlocks(), blocksBefore) << "no tracked memory is left behind";
    std::string cmd = "rm -rf '" + dir + "'";
    EXPECT_EQ(system(cmd.c_str()), 0);
  }
  std::string file(const std::string& name, const Bytes& bytes) {
    std::string path = dir + "/" + name;
    ziptest::writeFile(path, bytes);
    return path;
  }
  std::string dir;
  int32_t blocksBefore = 0;
};

const Bytes kSmall = ziptest::text("small stored class bytes");
// Gives 625 copies of the same eight characters, which leaves deflate plenty to compress. The
// index wraps at 8, so the literal's terminator is never used.
Bytes repetitive() {
  Bytes b;
  for (int i = 0; i < 5000; i++) b.push_back(uint8_t("CAFEBABE"[i % 8]));
  return b;
}

// Names the step at which a case ends: opening returns null, the lookup returns null, the read
// returns 0, or the bytes come back.
enum class Outcome { Read, NotFound, OpenFails, ReadFails };

struct Case {
  const char* what;
  // A function rather than a finished archive, so each case damages a fresh one.
  std::function<Archive()> make;
  std::function<void(Archive&)> damage;
  const char* entry;
  // Compared only when the outcome is Read; the other cases leave it empty.
  Bytes expected;
  Outcome outcome;
};

// The damage functions rely on this order: index 0 of the offset lists is the stored entry and
// index 1 the deflated one.
Archive two() {
  return ziptest::makeArchive({{"a/Stored.class", kSmall, false}, {"b/Deflated.class", repetitive(), true}});
}

// Offsets added to endOffset and centralOffsets address fields of the zip end record and central
// entries. The 21-byte case is one short of the smallest end record, 22 bytes. Damage to the
// directory must already fail the open: the bad signature sits on the second entry although the
// first is asked for. Bad local offsets, sizes, checksums or data surface only at the read.
TEST_F(ZipReader, TableOfArchives) {
  const Case cases[] = {
      {"stored entry", two, nullptr, "a/Stored.class", kSmall, Outcome::Read},
      {"deflated entry", two, nullptr, "b/Deflated.class", repetitive(), Outcome::Read},
      {"empty entry", [] { return ziptest::makeArchive({{"E.class", {}, false}}); }, nullptr, "E.class", {},
       Outcome::Read},
      {"empty deflated entry", [] { return ziptest::makeArchive({{"E.class", {}, true}}); }, nullptr, "E.class", {},
       Outcome::Read},
      {"missing entry", two, nullptr, "a/Missing.class", {}, Outcome::NotFound},
      {"a prefix of an entry's name", two, nullptr, "a/Stored", {}, Outcome::NotFound},
      {"no entries", [] { return ziptest::makeArchive({}); }, nullptr, "a/Stored.class", {}, Outcome::NotFound},
      {"archive cut before its end record", two, [](Archive& a) { a.bytes.resize(a.bytes.size() - 5); },
       "a/Stored.class", {}, Outcome::OpenFails},
      {"archive cut to nothing", two, [](Archive& a) { a.bytes.clear(); }, "a/Stored.class", {}, Outcome::OpenFails},
      {"archive of 21 bytes", two, [](Archive& a) { a.bytes.resize(21); }, "a/Stored.class", {}, Outcome::OpenFails},
      {"central directory offset past the end", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.endOffset + 16, uint32_t(a.bytes.size())); }, "a/Stored.class",
       {}, Outcome::OpenFails},
      {"central directory size past the end record", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.endOffset + 12, 0x7FFFFFF0u); }, "a/Stored.class", {},
       Outcome::OpenFails},
      {"damaged central signature", two, [](Archive& a) { a.bytes[a.centralOffsets[1]] ^= 0xFF; }, "a/Stored.class",
       {}, Outcome::OpenFails},
      {"local header offset past the end", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.centralOffsets[0] + 42, 0xFFFFFF00u); }, "a/Stored.class", {},
       Outcome::ReadFails},
      {"local header offset at another entry's data", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.centralOffsets[0] + 42, uint32_t(a.localOffsets[0] + 4)); },
       "a/Stored.class", {}, Outcome::ReadFails},
      {"compressed size past the end", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.centralOffsets[1] + 20, 0x7FFFFFFFu); }, "b/Deflated.class", {},
       Outcome::ReadFails},
      {"stored entry whose sizes differ", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.centralOffsets[0] + 24, uint32_t(kSmall.size() - 1)); },
       "a/Stored.class", {}, Outcome::ReadFails},
      {"deflated size out of proportion", two,
       [](Archive& a) { ziptest::set32(a.bytes, a.centralOffsets[1] + 24, 0x3FFFFFFFu); }, "b/Deflated.class", {},
       Outcome::ReadFails},
      {"wrong CRC", two, [](Archive& a) { a.bytes[a.centralOffsets[0] + 16] ^= 1; }, "a/Stored.class", {},
       Outcome::ReadFails},
      {"damaged deflate stream", two,
       [](Archive& a) {
         // A local header has 30 fixed bytes followed by the name, here 16 characters, so the
         // stream is taken to start 46 bytes in. An extra field written between them would shift
         // it.
         const size_t data = a.localOffsets[1] + 30 + std::string("b/Deflated.class").size();
         // All bits set makes the first deflate block carry the reserved type 3, which no valid
         // stream uses, so inflating can't get past its header.
         for (size_t i = 0; i < 8; i++) a.bytes[data + i] = 0xFF;
       },
       "b/Deflated.class", {}, Outcome::ReadFails},
  };
  // Gives each case its own path. Opens of one path share an archive, as a later test shows, so a
  // reused name could mix up cases.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Archive a = c.make();
    // A null damage entry makes an empty function, which tests as false and leaves the archive
    // intact.
    if (c.damage) c.damage(a);
    const std::string path = file("case" + std::to_string(n++) + ".jar", a.bytes);
    const char* error = nullptr;
    ZipArchiveHandle* h = kelvraZip_open(path.c_str(), &error);
    if (c.outcome == Outcome::OpenFails) {
      EXPECT_EQ(h, nullptr);
      ASSERT_NE(error, nullptr);
      // The caller gets this same text for every kind of damage that stops the open; the detailed
      // reasons are checked in the ZipFormat test.
      EXPECT_STREQ(error, "Zip file open error");
      continue;
    }
    ASSERT_NE(h, nullptr) << error;
    // Starting from -1 exposes a lookup that leaves them unset, since no expected length is
    // negative.
    int32_t size = -1, nameLength = -1;
    ZipEntryHandle* e = kelvraZip_findEntry(h, c.entry, &size, &nameLength);
    if (c.outcome == Outcome::NotFound) {
      EXPECT_EQ(e, nullptr);
      // The archive is open even though the entry is missing, so it must be closed before moving
      // on or TearDown's count fails.
      kelvraZip_close(h);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(nameLength, int32_t(std::string(c.entry).size()));
    // One byte more than the entry needs, filled with a marker that is checked after the read. An
    // empty entry therefore still gets a non-null buffer, and a size left at -1 isn't converted
    // into a huge length.
    Bytes buffer(size_t(size > 0 ? size : 0) + 1, 0x55);
    // Filled with question marks up to and including the terminator's place, so the later string
    // comparison passes only if the reader writes the terminator itself.
    std::string name(size_t(nameLength) + 1, '?');
    const int32_t ok = ZIP_ReadEntry(h, e, buffer.data(), name.data());
    if (c.outcome == Outcome::ReadFails) {
      EXPECT_EQ(ok, 0);
      // After a failed read the entry is still the caller's to free. No test frees one after a
      // successful read, which is treated as the end of the entry.
      kelvraZip_freeEntry(h, e);
    } else {
      ASSERT_EQ(ok, 1);
      EXPECT_EQ(size, int32_t(c.expected.size()));
      EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + size), c.expected);
      EXPECT_EQ(buffer[size_t(size)], 0x55) << "nothing is written past the entry";
      EXPECT_STREQ(name.c_str(), c.entry);
    }
    kelvraZip_close(h);
  }
}

TEST_F(ZipReader, OpenOfAPathShareTheArchiveUntilTheLastClose) {
  const std::string path = file("shared.zip", two().bytes);
  ZipArchiveHandle* first = kelvraZip_open(path.c_str(), nullptr);
  ZipArchiveHandle* second = kelvraZip_open(path.c_str(), nullptr);
  ASSERT_NE(first, nullptr);
  // Both opens return the same handle, so the count below is of archives, not of opens, and each
  // open needs its own close.
  EXPECT_EQ(first, second);
  EXPECT_EQ(kelvraZip_openCount(), 1);
  kelvraZip_close(first);
  EXPECT_EQ(kelvraZip_openCount(), 1) << "one reference is still held";
  int32_t size = 0;
  // Reads through the archive after one of its two closes, so a close that released it too early
  // would show here. Null is passed for the name length and the name, which callers may leave out.
  ZipEntryHandle* e = kelvraZip_findEntry(second, "a/Stored.class", &size, nullptr);
  ASSERT_NE(e, nullptr);
  Bytes buffer(size_t(size), 0);
  EXPECT_EQ(ZIP_ReadEntry(second, e, buffer.data(), nullptr), 1);
  EXPECT_EQ(buffer, kSmall);
  kelvraZip_close(second);
}

TEST_F(ZipReader, MissingFilesAndNullArgumentsAreRefused) {
  const char* error = nullptr;
  EXPECT_EQ(kelvraZip_open((dir + "/absent.jar").c_str(), &error), nullptr);
  EXPECT_STREQ(error, "Zip file open error");
  EXPECT_EQ(kelvraZip_open(dir.c_str(), &error), nullptr) << "a directory is no archive";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ZIP_ReadEntry(nullptr, nullptr, nullptr, nullptr), 0);
  // The comparison is exact, so the message must come without a newline and be the only output
  // since the capture began.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "jzentry was invalid");
}

TEST_F(ZipReader, ManyEntriesAreFoundByName) {
  std::vector<ziptest::Entry> entries;
  // Spreads the names over seven directories and alternates deflated and stored: entry 8 is
  // p1/C8.class, deflated, holding "class 8". Names such as C1 and C10 share a beginning, so the
  // lookup has to compare whole names.
  for (int i = 0; i < 300; i++) {
    entries.push_back({"p" + std::to_string(i % 7) + "/C" + std::to_string(i) + ".class",
                       ziptest::text("class " + std::to_string(i)), i % 2 == 0});
  }
  const std::string path = file("many.jar", ziptest::makeArchive(entries).bytes);
  ZipArchiveHandle* h = kelvraZip_open(path.c_str(), nullptr);
  ASSERT_NE(h, nullptr);
  for (const auto& entry : entries) {
    int32_t size = 0;
    ZipEntryHandle* e = kelvraZip_findEntry(h, entry.name.c_str(), &size, nullptr);
    ASSERT_NE(e, nullptr) << entry.name;
    Bytes buffer(size_t(size), 0);
    ASSERT_EQ(ZIP_ReadEntry(h, e, buffer.data(), nullptr), 1);
    EXPECT_EQ(buffer, entry.data);
  }
  kelvraZip_close(h);
}

// The format functions straight on bytes: what the builder sees of a damaged archive.
TEST(ZipFormat, DamagedDirectoriesAreNamed) {
  Archive a = two();
  ZipDirectory dir{};
  // Here null means success and a string names the problem, the reverse of what kelvraZip_open
  // returns. The intact archive is checked first, so the failures below come from the changed
  // bytes alone.
  ASSERT_EQ(kelvraZip_findDirectory(a.bytes.data(), a.bytes.size(), &dir), nullptr);
  EXPECT_EQ(dir.count, 2u);
  Bytes multiDisk = a.bytes;
  // Sets the low byte of the end record's disk number, which is 0 in a single-file archive.
  multiDisk[a.endOffset + 4] = 1;
  EXPECT_STREQ(kelvraZip_findDirectory(multiDisk.data(), multiDisk.size(), &dir),
               "multi-disk archives are not supported");
  // An end record followed by bytes its comment length does not cover is not found.
  Bytes trailing = a.bytes;
  trailing.push_back(0);
  EXPECT_STREQ(kelvraZip_findDirectory(trailing.data(), trailing.size(), &dir), "no end-of-central-directory record");
  // A name running past the directory.
  Bytes longName = a.bytes;
  // Raises the low byte of the last entry's name length from 16 to 255, more than the directory
  // has left. Finding the directory still succeeds, as it doesn't look at this length.
  longName[a.centralOffsets[1] + 28] = 0xFF;
  ASSERT_EQ(kelvraZip_findDirectory(longName.data(), longName.size(), &dir), nullptr);
  uint64_t pos = dir.offset;
  ZipCentralEntry e{};
  // The first call reads the intact entry and moves pos on to the damaged one, so the second call
  // is the one that must fail.
  EXPECT_EQ(kelvraZip_readCentralEntry(longName.data(), dir, &pos, &e), nullptr);
  EXPECT_STREQ(kelvraZip_readCentralEntry(longName.data(), dir, &pos, &e), "central directory entry name out of bounds");
}

}  // namespace
