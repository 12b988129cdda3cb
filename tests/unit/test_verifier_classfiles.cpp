// Every method of every class javac emitted for the class library and the fixtures verifies, and
// mutations of those methods that break a rule are caught.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvra_verifier.h"
#include "test_verifier_classfile.h"

#ifdef KELVRA_VERIFIER_CLASS_PATHS

namespace {

// Runs the verifier over real compiled classes, first as they are and then with one opcode
// changed. The path list is split at '|' into groups and at ':' into directories, so a:b|c gives
// one hierarchy over a and b and another over c. groups() reads everything once and both tests
// share the result, so the mutation test changes copies only.
std::vector<std::string> split(const std::string& s, char c) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, c)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

struct Group {
  std::vector<vtest::ClassFile> classes;
  vtest::Hierarchy hierarchy;
};

std::vector<Group> readGroups() {
  std::vector<Group> groups;
  for (const std::string& path : split(KELVRA_VERIFIER_CLASS_PATHS, '|')) {
    Group g;
    for (const std::string& dir : split(path, ':')) {
      // A missing directory is passed over; the checks at the end of the first test notice when
      // too little was read.
      if (!std::filesystem::is_directory(dir)) continue;
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".class") continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        vtest::ClassFile c;
        EXPECT_TRUE(c.parse(bytes.data(), bytes.size())) << e.path();
        // parse left pool pointing into c's vectors. A move hands over their buffers, so the
        // pointers stay right; a copy would still point into c, which dies here.
        g.classes.push_back(std::move(c));
      }
    }
    for (const vtest::ClassFile& c : g.classes) g.hierarchy.add(c);
    groups.push_back(std::move(g));
  }
  return groups;
}

std::vector<Group>& groups() {
  static std::vector<Group> g = readGroups();
  return g;
}

TEST(VerifierClassFiles, EveryMethodOfTheLibraryAndTheFixturesVerifies) {
  int32_t methods = 0;
  int32_t failures = 0;
  bool sawFixture = false;
  for (Group& g : groups()) {
    VerifierClassOracle oracle = g.hierarchy.oracle();
    for (const vtest::ClassFile& c : g.classes) {
      if (c.name == "vfix/Shapes") sawFixture = true;
      for (size_t k = 0; k < c.methods.size(); k++) {
        if (!c.methods[k].hasCode) continue;
        VerifierMethod view = c.view(k);
        VerifierResult result;
        methods++;
        if (!kelvraVerifier_verifyMethod(&view, &oracle, &result)) {
          if (++failures <= 20) ADD_FAILURE() << result.message;
        }
      }
    }
  }
  RecordProperty("methods", methods);
  printf("%d methods verified in %zu class hierarchies\n", methods, groups().size());
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(sawFixture);
  EXPECT_GT(methods, 1000);   // the library alone has thousands
}

// One byte of real code changed in a way that breaks a rule: each mutation is caught.
TEST(VerifierClassFiles, BrokenCopiesOfRealMethodsFail) {
  struct Mutation {
    const char* what;
    uint8_t from;      // the opcode to replace (first occurrence in a method that has it)
    uint8_t to;
    // Text the message must contain, so that a rejection for another reason does not pass.
    const char* expected;
  };
  const Mutation mutations[] = {
      {"areturn of a method returning an object becomes ireturn", 0xB0, 0xAC, "Bad type"},
      {"iadd becomes fadd", 0x60, 0x62, "Bad type on operand stack"},
      {"aload_0 of an instance method becomes iload_0", 0x2A, 0x1A, "Bad type in local variable"},
  };
  Group& g = groups().front();
  VerifierClassOracle oracle = g.hierarchy.oracle();
  for (const Mutation& mu : mutations) {
    SCOPED_TRACE(mu.what);
    int32_t tried = 0;
    for (const vtest::ClassFile& c : g.classes) {
      // tried runs on across the classes, so a mutation is tested on at most 50 methods in total.
      for (size_t k = 0; k < c.methods.size() && tried < 50; k++) {
        const vtest::ClassFile::Method& m = c.methods[k];
        // Local 0 holds this on entry only in instance methods, so static ones (0x0008) are left
        // out for aload_0.
        if (!m.hasCode || (mu.from == 0x2A && (m.access & 0x0008) != 0)) continue;
        // Find the opcode at an instruction start.
        int32_t at = -1;
        // Stepping by whole instructions keeps operands from being taken for opcodes: in bipush 96
        // the second byte is 0x60, the same as iadd. A length of 0 would keep the loop from
        // ending.
        for (int32_t pc = 0; pc < int32_t(m.code.size());) {
          if (m.code[size_t(pc)] == mu.from) {
            at = pc;
            break;
          }
          int32_t n = kelvraVerifier_instructionLength(m.code.data(), int32_t(m.code.size()), pc);
          ASSERT_GT(n, 0);
          pc += n;
        }
        if (at < 0) continue;
        // The copied pool still points into c's vectors, which outlive the copy.
        vtest::ClassFile copy = c;
        // Both opcodes are one byte without operands, so the other instructions and the branch
        // targets stay where they were.
        copy.methods[k].code[size_t(at)] = mu.to;
        VerifierMethod view = copy.view(k);
        view.pool = &copy.pool;
        VerifierResult result;
        tried++;
        EXPECT_EQ(kelvraVerifier_verifyMethod(&view, &oracle, &result), 0) << c.name << "." << m.name << " at " << at;
        EXPECT_NE(std::string(result.message).find(mu.expected), std::string::npos) << result.message;
      }
    }
    // A mutation whose opcode was not found anywhere would prove nothing.
    EXPECT_GT(tried, 0);
  }
}

}  // namespace

#else
TEST(VerifierClassFiles, NotWired) { GTEST_SKIP() << "no javac-compiled classes in this build"; }
#endif
