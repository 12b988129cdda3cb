/*
 * Feeds complete argument vectors to the command-line parser and compares its result, both output
 * streams and the filled record. The fixture owns the argument strings, fills the record with
 * defaults from a small configuration, runs the parser and hands everything back as an Outcome.
 * Most option rules are rows of one table; separate tests cover pointer ownership, the start
 * index, property warnings, unknown options, the version banner, the help texts and size
 * formatting. The last test goes through configuration stage 1 instead of calling the parser
 * directly. The resource registry and the banner flag outlive a single parse, so SetUp starts both
 * afresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kelvra_config.h"
#include "kelvra_parseargs.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"

namespace {

// What one parser call did.
struct Outcome {
  // 0 when parsing succeeded or a version or help request was served, 6 after a reported option
  // error.
  int32_t result;
  // Text fields may point into the fixture's storage, so they must be read before the next run()
  // replaces those strings.
  ParsedArguments args;
  std::string out;
  std::string err;
};

class ParseArgsTest : public ::testing::Test {
 protected:
  // Starts zeroed; SetUp then sets the fields the tests rely on, and HelpTexts adds the variable
  // names.
  ApplicationConfig config{};
  // Owns the characters that argv points to. It must be complete before argv is built: growing the
  // vector moves the strings, and a short string may keep its characters inside the moved object.
  std::vector<std::string> storage;
  std::vector<char*> argv;

  void SetUp() override {
    kelvraResources_init();
    // Left at 1 by an earlier test, this flag would suppress the banner that the version tests
    // expect.
    kelvraParseArgs_versionPrinted = 0;
    config.mainClass = "app/Configured";
    // The defaults are picked for the help texts too: 8 << 20 prints as 8 MB and 3LL << 30 as 3
    // GB, while 1000 is no multiple of 1024 and stays in bytes. The LL is needed because 3 << 30
    // does not fit a 32-bit int.
    config.heapSize = 8 << 20;
    config.maxHeapSize = 3LL << 30;
    config.heapIncrement = 1000;
    config.javaStackSize = 64 << 10;
    config.nativeStackSize = 0;
  }
  // Pairs with the init in SetUp. RulesTable also calls both by hand between rows.
  void TearDown() override { kelvraResources_done(); }

  // Builds the vector, fills in the defaults, parses, and returns the record with both captured
  // streams. The arguments are given without the program name, which is added as index 0, so the
  // first one has index 1.
  Outcome run(const std::vector<const char*>& args) {
    storage.assign(1, "kelvravm");
    for (const char* a : args) storage.emplace_back(a);
    argv.clear();
    for (std::string& s : storage) argv.push_back(s.data());
    // The closing null pointer follows the C convention for argv and is not counted, since the
    // count comes from storage.
    argv.push_back(nullptr);
    Outcome o{};
    // Must come before the parse: fields whose option is absent keep these defaults, as the
    // configured main class does for a lone "-Dfoo".
    kelvraVM_defaultArguments(&o.args, &config, static_cast<int32_t>(storage.size()), argv.data());
    // googletest allows one active capture per stream, so both are fetched below before another
    // run can start.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    o.result = kelvraParseArgs_parseCommandLineArguments("/usr/bin/kelvravm", &config, &o.args);
    o.err = testing::internal::GetCapturedStderr();
    o.out = testing::internal::GetCapturedStdout();
    return o;
  }
  // The argument a stored pointer refers to, checked to lie in the vector.
  int32_t argIndexOf(const char* p) {
    for (size_t i = 0; i < storage.size(); i++) {
      // The end is included, so a pointer to an argument's terminator, meaning an empty text,
      // still counts as inside.
      if (p >= storage[i].data() && p <= storage[i].data() + storage[i].size()) {
        return static_cast<int32_t>(i);
      }
    }
    // Not in the vector: the text has memory of its own.
    return -1;
  }
};

// Ends with its own newline. The version tests expect one more after it, which gives a blank line.
const std::string BANNER =
    "java version \"1.8.0\"\nKelvra Virtual Machine Version 8.0beta Release 6 (build 9471) "
    "(64bit)\n";

// Extended options are named in messages without "-XX:" and without the sign but with their value,
// so "-XX:-MaxPermSize=1" is reported as 'MaxPermSize=1'.
std::string xxError(const char* option, const char* text) {
  return std::string("** ERROR kelvravm: option '") + option + "' " + text + ".\n";
}
// Same form as xxError. A warning alone leaves the result at 0, and an ignored option given twice
// is expected to warn once.
std::string xxWarning(const char* option, const char* text) {
  return std::string("** WARNING kelvravm: option '") + option + "' " + text + ".\n";
}

// One row: the arguments after the program name, the result, the exact standard error, and a
// check of the record (standard output is checked where it matters).
struct Row {
  // Borrowed pointers: literals, or strings local to RulesTable that outlive the rows.
  std::vector<const char*> args;
  int32_t result;
  // Compared as a whole, so an extra or missing message fails the row.
  std::string err;
  // May be empty, in which case the record is not examined. It also runs after an error and can
  // then show what was stored before the parser stopped.
  std::function<void(const ParsedArguments&)> check;
};

}  // namespace

// Runs every row through a fresh parser state. Rows with several options also fix their interplay:
// whether the later one wins, and which message comes first.
TEST_F(ParseArgsTest, RulesTable) {
  // The limit applies to an element, not to the whole list: the middle element has exactly 4095
  // characters, and with "a:" and ":b" the text reaches 4099.
  const std::string longestElement = "-Xbootclasspath/a:a:" + std::string(4095, 'e') + ":b";
  // One character over the limit, as the second element, so a check of the first element alone
  // would miss it.
  const std::string tooLongElement = "a:" + std::string(4096, 'e');
  const std::vector<Row> rows = {
      {{"-Xmx64m", "-cp", "a:b", "Main", "x", "y"}, 0, "",
       [](const ParsedArguments& a) {
         // 64 * 1024 * 1024.
         EXPECT_EQ(a.maxHeapSize, 67108864);
         EXPECT_STREQ(a.classPath, "a:b");
         EXPECT_STREQ(a.mainClass, "Main");
         // Indexes count the program name: -Xmx64m is 1, -cp 2, a:b 3, Main 4.
         EXPECT_EQ(a.firstAppArg, 5);   // x
         EXPECT_EQ(a.action, 0);
       }},
      {{"-classpath=x/y", "-cp=z", "com.example.Main"}, 0, "",
       [](const ParsedArguments& a) {
         // Both spellings write the same field, so the later -cp replaces the value of -classpath.
         EXPECT_STREQ(a.classPath, "z");
         // The class name is stored in internal form, with slashes for dots.
         EXPECT_STREQ(a.mainClass, "com/example/Main");
         // Equal to the argument count, one program name plus three arguments, so nothing is left
         // for the application.
         EXPECT_EQ(a.firstAppArg, 4);
       }},
      {{"-Dfoo"}, 0, "",
       [](const ParsedArguments& a) {
         EXPECT_EQ(a.firstAppArg, 2);   // used up: the argument count
         EXPECT_STREQ(a.mainClass, "app/Configured");
       }},
      {{"-ea:com.example...", "-esa"}, 0, "",
       [](const ParsedArguments& a) {
         // The package after the colon is accepted but does not narrow the setting; the flag is
         // simply on.
         EXPECT_EQ(a.enableAssertions, 1);
         EXPECT_EQ(a.enableSystemAssertions, 1);
       }},
      {{"-ea:com.example...", "-da", "-enablesystemassertions", "-dsa"}, 0, "",
       [](const ParsedArguments& a) {
         // The last setting wins, and a plain -da also cancels an -ea that named a package.
         EXPECT_EQ(a.enableAssertions, 0);
         EXPECT_EQ(a.enableSystemAssertions, 0);
       }},
      {{"-disableassertions:x", "-enableassertions"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.enableAssertions, 1); }},
      {{"-verbose:gc"}, 0, "", [](const ParsedArguments& a) { EXPECT_EQ(a.verboseFlags, 2); }},
      {{"-verbose", "-verbose:jni"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.verboseFlags, 5); }},
      {{"-verbose:class", "-verbosefoo"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.verboseFlags, 1); }},
      {{"-Xss1M"}, 0, "",
       [](const ParsedArguments& a) {
         // -Xss writes the common size and both specific ones.
         EXPECT_EQ(a.stackSize, 1048576);
         EXPECT_EQ(a.nativeStackSize, 1048576);
         EXPECT_EQ(a.javaStackSize, 1048576);
       }},
      // The largest stack size is accepted, a larger one refused (a start would not end).
      {{"-Xss64M", "-js-9G"}, 0, "",
       [](const ParsedArguments& a) {
         // -Xss64M first sets all three sizes to 67108864. The later -js then replaces the Java
         // size alone, and -9G, too low for 32 bits, is clamped to INT32_MIN. The limit of 64M
         // therefore bounds large values, not negative ones.
         EXPECT_EQ(a.stackSize, 67108864);
         EXPECT_EQ(a.nativeStackSize, 67108864);
         EXPECT_EQ(a.javaStackSize, INT32_MIN);
       }},
      {{"-Xss8G"}, 6, "** ERROR kelvravm: option >>-Xss8G<< asks for a stack larger than the largest, 64M\n",
       nullptr},
      {{"-Xjs67108865"}, 6,
       "** ERROR kelvravm: option >>-Xjs67108865<< asks for a stack larger than the largest, 64M\n", nullptr},
      {{"-ns65M"}, 6, "** ERROR kelvravm: option >>-ns65M<< asks for a stack larger than the largest, 64M\n",
       nullptr},
      {{"-ms2k", "-mi3", "-Xns4K", "-Xjs5"}, 0, "",
       [](const ParsedArguments& a) {
         // A k multiplies by 1024 in either case, and a number without a unit is taken as bytes.
         EXPECT_EQ(a.heapSize, 2048);
         EXPECT_EQ(a.heapIncrement, 3);
         EXPECT_EQ(a.nativeStackSize, 4096);
         EXPECT_EQ(a.javaStackSize, 5);
         // The two specific options do not touch the common size, which keeps its default.
         EXPECT_EQ(a.stackSize, 0);
       }},
      {{"-Xmx1.5G"}, 6, "** ERROR kelvravm: option >>-Xmx1.5G<< could not be parsed\n",
       [](const ParsedArguments& a) { EXPECT_EQ(a.maxHeapSize, 1); }},   // stored before the error
      {{"-Xmixed", "-Xint", "-Xbatch", "-Xcomp", "-Xshare:off"}, 0, "", nullptr},
      {{"-Xmixedfoo"}, 6, "** ERROR kelvravm: option >>-Xmixedfoo<< could not be parsed\n",
       nullptr},
      {{"-Xbootclasspath:b1", "-Xbootclasspath/a=b2", "-Xbootclasspath/p", "b3"}, 0, "",
       [](const ParsedArguments& a) {
         // The value may follow a colon, an equals sign, or stand as the next argument. This row
         // and the next try different forms for the three variants.
         EXPECT_STREQ(a.bootClassPath, "b1");
         EXPECT_STREQ(a.bootClassPathAppend, "b2");
         EXPECT_STREQ(a.bootClassPathPrepend, "b3");
       }},
      {{"-Xbootclasspath", "b4", "-Xbootclasspath/a", "b5", "-Xbootclasspath/p:b6"}, 0, "",
       [](const ParsedArguments& a) {
         EXPECT_STREQ(a.bootClassPath, "b4");
         EXPECT_STREQ(a.bootClassPathAppend, "b5");
         EXPECT_STREQ(a.bootClassPathPrepend, "b6");
       }},
      // No element of a boot class path may be longer than a path.
      {{longestElement.c_str()}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(strlen(a.bootClassPathAppend), 2 + 4095u + 2); }},
      {{"-Xbootclasspath/p", tooLongElement.c_str()}, 6,
       "** ERROR kelvravm: an element of -Xbootclasspath/p is 4096 bytes long, the longest possible path is "
       "4095 bytes\n",
       nullptr},
      {{"-cp"}, 6, "** ERROR kelvravm: no value given for option '-classpath'!\n", nullptr},
      {{"-classpath"}, 6, "** ERROR kelvravm: no value given for option '-classpath'!\n", nullptr},
      {{"-Xbootclasspath"}, 6, "** ERROR kelvravm: no value given for option '-Xbootclasspath'!\n",
       nullptr},
      {{"-Xbootclasspath/a"}, 6,
       "** ERROR kelvravm: no value given for option '-Xbootclasspath/a'!\n", nullptr},
      {{"-Xbootclasspath/p"}, 6,
       "** ERROR kelvravm: no value given for option '-Xbootclasspath/p'!\n", nullptr},
      {{"-Xcheck:jnix", "-Xprof"}, 0, "",
       [](const ParsedArguments& a) {
         // The longer spelling is accepted without a message but does not switch the check on.
         EXPECT_EQ(a.checkedJni, 0);
         EXPECT_EQ(a.profiling, 1);
       }},
      {{"-Xcheck:jni"}, 0, "", [](const ParsedArguments& a) { EXPECT_EQ(a.checkedJni, 1); }},
      {{"-Xshare:auto"}, 0,
       "** WARNING kelvravm: '-Xshare:auto' ignored, class sharing not supported\n", nullptr},
      {{"-XshowSettings:vm"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_STREQ(a.showSettings, "-XshowSettings:vm"); }},
      {{"-verify"}, 0,
       "** WARNING kelvravm: '-verify' classfile verification not fully supported\n",
       [](const ParsedArguments& a) {
         // -verify turns on both flags and warns that support is partial.
         EXPECT_EQ(a.verifyAll, 1);
         EXPECT_EQ(a.verifyLoadedClasses, 1);
       }},
      {{"-Xverify:none", "-Xverify:remote"}, 0,
       "** WARNING kelvravm: '-Xverify:remote' classfile verification not fully supported\n",
       [](const ParsedArguments& a) {
         // remote sets the flag for loaded classes and leaves the other as none had it.
         EXPECT_EQ(a.verifyAll, 0);
         EXPECT_EQ(a.verifyLoadedClasses, 1);
       }},
      {{"-Xverify:all", "-noverify"}, 0,
       "** WARNING kelvravm: '-Xverify:all' classfile verification not fully supported\n",
       [](const ParsedArguments& a) {
         // The later -noverify clears both flags, yet the warning for the earlier option has
         // already been printed.
         EXPECT_EQ(a.verifyAll, 0);
         EXPECT_EQ(a.verifyLoadedClasses, 0);
       }},
      {{"--", "Main", "x"}, 0, "",
       [](const ParsedArguments& a) {
         // After "--" no class name is taken from the arguments: Main, at index 2, is already the
         // first application argument, and the configured class stays.
         EXPECT_STREQ(a.mainClass, "app/Configured");
         EXPECT_EQ(a.firstAppArg, 2);
       }},
      {{"-jar", "app.jar", "-Xmx1m"}, 0, "",
       [](const ParsedArguments& a) {
         // -jar takes the next argument and ends option parsing, so the -Xmx1m behind it has index
         // 3 and leaves the heap size alone.
         EXPECT_STREQ(a.jarFile, "app.jar");
         EXPECT_STREQ(a.mainClass, "app/Configured");
         EXPECT_EQ(a.maxHeapSize, 0);   // an application argument
         EXPECT_EQ(a.firstAppArg, 3);
       }},
      // Extended options.
      {{"-XX:DisableExplicitGC"}, 6, xxError("DisableExplicitGC", "is missing +/- setting"),
       nullptr},
      {{"-XX:+DisableExplicitGC", "-XX:-TraceClassLoading", "-XX:+TraceClassLoading"}, 0,
       xxWarning("DisableExplicitGC", "is ignored") + xxWarning("TraceClassLoading", "is ignored"),
       nullptr},
      {{"-XX:+MaxDirectMemorySize=1G"}, 6,
       xxError("MaxDirectMemorySize=1G", "has unexpected +/- setting"),
       [](const ParsedArguments& a) { EXPECT_EQ(a.maxDirectMemory, -1); }},
      {{"-XX:MaxDirectMemorySize=1G"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.maxDirectMemory, 1LL << 30); }},
      {{"-XX:MaxDirectMemorySize="}, 6, xxError("MaxDirectMemorySize=", "missing argument"),
       nullptr},
      {{"-XX:MaxDirectMemorySizeX"}, 6, xxError("MaxDirectMemorySizeX", "missing argument"),
       nullptr},
      {{"-XX:MaxDirectMemorySize=1Q"}, 6,
       "** ERROR kelvravm: option >>-XX:MaxDirectMemorySize=1Q<< could not be parsed\n", nullptr},
      {{"-XX:ImmortalMemorySize=2m", "-XX:ScopedMemorySize=64K"}, 0, "",
       [](const ParsedArguments& a) {
         // 2m is 2097152 and 64K is 65536. Other rows show that -1 remains in such a field when
         // its option is refused.
         EXPECT_EQ(a.immortalMemorySize, 2LL << 20);
         EXPECT_EQ(a.scopedMemorySize, 64LL << 10);
       }},
      {{"-XX:ImmortalMemorySize="}, 6, xxError("ImmortalMemorySize=", "missing argument"), nullptr},
      {{"-XX:+ScopedMemorySize=1m"}, 6, xxError("ScopedMemorySize=1m", "has unexpected +/- setting"),
       [](const ParsedArguments& a) { EXPECT_EQ(a.scopedMemorySize, -1); }},
      {{"-XX:VerifyMethodHandles"}, 6, xxError("VerifyMethodHandles", "is missing +/- setting"),
       nullptr},
      {{"-XX:+VerifyMethodHandles"}, 6,
       xxError("VerifyMethodHandles", "requires '-XX:+UnlockDiagnosticVMOptions'"), nullptr},
      {{"-XX:+UnlockDiagnosticVMOptions", "-XX:+VerifyMethodHandles"}, 0, "", nullptr},
      {{"-XX:+UnlockDiagnosticVMOptions", "-XX:-UnlockDiagnosticVMOptions",
        "-XX:ScavengeRootsInCode=1"},
       6, xxError("ScavengeRootsInCode=1", "requires '-XX:+UnlockDiagnosticVMOptions'"), nullptr},
      {{"-XX:+UnlockDiagnosticVMOptions", "-XX:ScavengeRootsInCode=1"}, 0, "", nullptr},
      {{"-XX:+UnlockDiagnosticVMOptions", "-XX:ScavengeRootsInCode=12"}, 6,
       xxError("ScavengeRootsInCode=12", "requires argument 0, 1, or 2"), nullptr},
      {{"-XX:+UnlockDiagnosticVMOptions", "-XX:ScavengeRootsInCode=3"}, 6,
       xxError("ScavengeRootsInCode=3", "requires argument 0, 1, or 2"), nullptr},
      {{"-XX:+UseSerialGC", "-XX:-UseSerialGC", "-XX:+UseTLAB", "-XX:-UseTLAB"}, 0,
       xxWarning("UseSerialGC", "is ignored, only parallel GC supported") +
           xxWarning("UseTLAB", "is ignored, always using thread local allocation"),
       nullptr},
      {{"-XX:UseVMInterruptibleIO"}, 6,
       xxWarning("UseVMInterruptibleIO", "is obsolete and will be removed in the future") +
           xxError("UseVMInterruptibleIO", "is missing +/- setting"),
       nullptr},
      {{"-XX:+AggressiveOpts", "-XX:+DisplayVMOutputToStderr"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.vmOutputStream, 2); }},
      {{"-XX:+DisplayVMOutputToStderr", "-XX:-DisplayVMOutputToStdout"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.vmOutputStream, 2); }},
      {{"-XX:+DisplayVMOutputToStderr", "-XX:+DisplayVMOutputToStdout"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.vmOutputStream, 1); }},
      {{"-XX:MaxPermSize=64m", "-XX:-MaxPermSize=1"}, 0,
       xxWarning("MaxPermSize=64m", "is ignored, there is no permanent generation in Kelvra's GC") +
           xxWarning("MaxPermSize=1", "is ignored, there is no permanent generation in Kelvra's GC"),
       nullptr},
      {{"-XX:MaxPermSize=x"}, 6,
       xxWarning("MaxPermSize=x", "is ignored, there is no permanent generation in Kelvra's GC") +
           "** ERROR kelvravm: option >>-XX:MaxPermSize=x<< could not be parsed\n",
       nullptr},
      {{"-XX:MaxPermSize"}, 6, xxError("MaxPermSize", "missing argument"), nullptr},
      {{"-XX:OnOutOfMemoryError=;  kill -9 %p"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_STREQ(a.onOutOfMemoryError, "kill -9 %p"); }},
      {{"-XX:OnOutOfMemoryError="}, 0, "",
       [](const ParsedArguments& a) { EXPECT_EQ(a.onOutOfMemoryError, nullptr); }},
      {{"-XX:OnOutOfMemoryError"}, 6, xxError("OnOutOfMemoryError", "missing argument"), nullptr},
      {{"-foo", "-XX:+IgnoreUnrecognizedVMOptions", "Main"}, 0, "",
       [](const ParsedArguments& a) { EXPECT_STREQ(a.mainClass, "Main"); }},
      {{"-XX:+NoSuchOption", "-XX:+IgnoreUnrecognizedVMOptions"}, 0, "", nullptr},
      // An error of a later option is reported before the unrecognized one, which is then not.
      {{"-foo", "-Xmx?"}, 6, "** ERROR kelvravm: option >>-Xmx?<< could not be parsed\n", nullptr},
      // Java agents, in reverse command-line order.
      {{"-javaagent:a.jar=x=y", "-javaagent:b.jar"}, 0, "",
       [](const ParsedArguments& a) {
         // Checked fatally before the dereferences below; a new agent goes to the front of the
         // list.
         ASSERT_NE(a.agents, nullptr);
         EXPECT_STREQ(a.agents->jarPath, "b.jar");
         // No equals sign means null options, not an empty string.
         EXPECT_EQ(a.agents->options, nullptr);
         ASSERT_NE(a.agents->next, nullptr);
         EXPECT_STREQ(a.agents->next->jarPath, "a.jar");
         // The first equals sign separates path and options, so later ones belong to the options.
         EXPECT_STREQ(a.agents->next->options, "x=y");
         EXPECT_EQ(a.agents->next->next, nullptr);
       }},
      {{"-javaagent:"}, 6, "** ERROR kelvravm: Java agent argument is empty\n",
       [](const ParsedArguments& a) { EXPECT_EQ(a.agents, nullptr); }},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    const Row& row = rows[r];
    std::string name;
    for (const char* a : row.args) name += std::string(" ") + a;
    // Puts the row number and its arguments into each failure message, as all rows share the same
    // checks.
    SCOPED_TRACE("row " + std::to_string(r) + ":" + name);
    if (r > 0) {   // every row starts with a fresh registry and banner flag
      // googletest has already run SetUp for row 0 and runs TearDown after the last row, so init
      // and done stay paired.
      TearDown();
      SetUp();
    }
    Outcome o = run(row.args);
    EXPECT_EQ(o.result, row.result);
    EXPECT_EQ(o.err, row.err);
    // Errors and warnings of these rows belong on standard error; standard output has to stay
    // empty.
    EXPECT_EQ(o.out, "");
    // Calling an empty std::function would throw.
    if (row.check) row.check(o.args);
  }
}

TEST_F(ParseArgsTest, TextsStoredPointIntoTheArgumentsExceptMainClassAndAgents) {
  // Indexes here: -cp 1, lib 2, -XshowSettings 3, the agent 4, a.B 5.
  Outcome o = run({"-cp", "lib", "-XshowSettings", "-javaagent:j=o", "a.B"});
  // Fatal, because the agent node is dereferenced below.
  ASSERT_EQ(o.result, 0);
  // Option values are borrowed from the vector, so the vector has to outlive the record. The main
  // class is rewritten with slashes and the agent text is split in two, so these get copies and
  // the arguments stay unchanged.
  EXPECT_EQ(argIndexOf(o.args.classPath), 2);
  EXPECT_EQ(argIndexOf(o.args.showSettings), 3);
  EXPECT_EQ(argIndexOf(o.args.mainClass), -1);
  EXPECT_EQ(argIndexOf(o.args.agents->jarPath), -1);
  EXPECT_EQ(argIndexOf(o.args.agents->options), -1);
  // Tracked allocations with exactly their text's size.
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(o.args.mainClass), RESOURCE_MEMORY),
            4);
  // "j" plus its terminator; the main class "a/B" above takes 4 bytes in the same way.
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(o.args.agents->jarPath),
                                    RESOURCE_MEMORY),
            2);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(o.args.agents), RESOURCE_MEMORY),
            static_cast<int64_t>(sizeof(AgentNode)));
}

TEST_F(ParseArgsTest, FirstAppArgStartsWhereTheRecordSays) {
  // A caller that already consumed arguments sets the start index.
  storage = {"kelvravm", "-Xmx?", "-Xprof", "Main"};
  argv.clear();
  for (std::string& s : storage) argv.push_back(s.data());
  ParsedArguments a;
  // No closing null pointer was added to argv here; the count of 4 bounds the vector.
  kelvraVM_defaultArguments(&a, &config, 4, argv.data());
  // Set after the defaults are filled in. It skips "-Xmx?" at index 1, which would end the parse
  // with result 6 if it were read.
  a.firstAppArg = 2;
  EXPECT_EQ(kelvraParseArgs_parseCommandLineArguments("kelvravm", &config, &a), 0);
  EXPECT_EQ(a.profiling, 1);
  // The same field is input and output: it came in as the start index and now equals the argument
  // count.
  EXPECT_EQ(a.firstAppArg, 4);
}

TEST_F(ParseArgsTest, FixedPropertyRedefinitionWarnsOnStandardOutput) {
  // One warning is expected: -Djava.vm.name has no equals sign, and java.vm.namex merely begins
  // like a fixed name.
  Outcome o = run({"-Dkelvra.version=1", "-Djava.vm.name", "-Djava.vm.namex=2", "Main"});
  EXPECT_EQ(o.result, 0);
  // Unlike the warnings in the rules table, this one goes to standard output.
  EXPECT_EQ(o.out,
            "** WARNING kelvravm: you are redefining the system property 'kelvra.version', which "
            "defines a fixed VM characteristic and should therefore not be redefined.\n");
  EXPECT_EQ(o.err, "");
  EXPECT_STREQ(o.args.mainClass, "Main");
  // Only the first 99 characters are examined: an = beyond them is not seen.
  std::string longName = "-D" + std::string(99, 'a') + "=java.version";
  o = run({longName.c_str()});
  EXPECT_EQ(o.out, "");
  // The argument is 215 characters long, but its equals sign is the 15th, well inside the examined
  // part, so the name is still recognized.
  std::string cut = "-Djava.version=" + std::string(200, 'v');
  o = run({cut.c_str()});
  EXPECT_NE(o.out.find("'java.version'"), std::string::npos);
}

TEST_F(ParseArgsTest, UnrecognizedOptionReportsFirstWithUsageAndHelp) {
  // Parsing goes on after an unknown option, since a later one may tell the parser to ignore it.
  // Of the two unknown options, the first is named in the error.
  Outcome o = run({"-foo", "-bar", "Main"});
  EXPECT_EQ(o.result, 6);
  EXPECT_EQ(o.err, "** ERROR: unrecognized option '-foo'\n");
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  EXPECT_EQ(o.out.rfind("Usage: kelvravm      [<options>] [--] <class>   [args...]\n"
                        "   or  kelvravm -jar [<options>] [--] <jarfile> [args...]\n\n"
                        "Options of KelvraVM:\n",
                        0),
            0u);
  EXPECT_NE(o.out.find("  -javaagent:<jarpath>[=<options>]\n"), std::string::npos);
  EXPECT_NE(o.out.find("it the <options> argument\n\nEnvironment variables used by KelvraVM:\n"),
            std::string::npos);
  EXPECT_STREQ(o.args.mainClass, "Main");   // stored before the report

  // The last setting of the ignore option decides, even though the unknown option came before
  // both.
  o = run({"-XX:+Nope", "-XX:+IgnoreUnrecognizedVMOptions", "-XX:-IgnoreUnrecognizedVMOptions"});
  EXPECT_EQ(o.result, 6);
  EXPECT_EQ(o.err, "** ERROR: unrecognized option '-XX:+Nope'\n");
}

TEST_F(ParseArgsTest, VersionAndShowVersion) {
  // Both options ask for the banner, but it appears once because the first printing sets the flag.
  // -version gives action 1.
  Outcome o = run({"-showversion", "-version", "Main"});
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.args.action, 1);
  EXPECT_EQ(o.err, BANNER + "\n");
  EXPECT_EQ(kelvraParseArgs_versionPrinted, 1);
  // The flag is process-wide: a second call prints no banner.
  o = run({"-version"});
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.args.action, 1);

  // run() does not reset the flag, so it is cleared by hand wherever a further banner is expected.
  kelvraParseArgs_versionPrinted = 0;
  o = run({"-showversion", "-Xprof", "Main", "a"});
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.args.action, 0);
  EXPECT_EQ(o.args.profiling, 1);
  // Parsing continues behind -showversion, and index 4 is the argument a.
  EXPECT_EQ(o.args.firstAppArg, 4);
  EXPECT_EQ(o.err, BANNER + "\n");

  // The argument after -showversion is not tested against -showversion again.
  kelvraParseArgs_versionPrinted = 0;
  // The first prints the banner; the second then falls through to the unknown options.
  o = run({"-showversion", "-showversion", "Main"});
  EXPECT_EQ(o.result, 6);
  EXPECT_EQ(o.err, BANNER + "\n** ERROR: unrecognized option '-showversion'\n");

  // Last argument: returns at once; no argument is left for the application.
  kelvraParseArgs_versionPrinted = 0;
  o = run({"-Xprof", "-showversion"});
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.args.action, 0);
  // The argument count, one program name plus two options.
  EXPECT_EQ(o.args.firstAppArg, 3);
  EXPECT_EQ(o.err, BANNER + "\n");
}

TEST_F(ParseArgsTest, HelpTexts) {
  // These names head the lines of the environment help. The order of assignment does not matter;
  // the printer has its own, with the policy before the heap size.
  config.heapSizeVariable = "KELVRA_HEAP";
  config.policyVariable = "KELVRA_POLICY";
  config.maxThreadsVariable = "KELVRA_MAXTHREADS";
  config.maxThreads = 17;
  config.priorityMapVariable = "KELVRA_PRIMAP";
  config.immortalMemorySizeVariable = "KELVRA_IMMORTAL";
  // Zero is shown as a real default, "0 bytes", and not left out.
  config.immortalMemorySize = 0;
  config.analyzeStacksVariable = "KELVRA_STACKS";
  config.lazyStringConstantsVariable = "KELVRA_LAZY";
  // Makes the last line end in "default: true", whereas the untouched stack analysis setting is
  // reported as false.
  config.lazyStringConstants = 1;
  const std::string envHelp =
      "Environment variables used by KelvraVM:\n"
      "\n"
      "  CLASSPATH                     : pathlist to search for class files\n"
      "  KELVRA_POLICY                 : select native thread scheduling mode:\n"
      "                                     FIFO  -- First-in First-Out\n"
      "                                     RR    -- Round-robin\n"
      "                                     OTHER -- default scheduling\n"
      "  KELVRA_HEAP                   : heap size, default: 8 MB\n"
      "  KELVRA_MAXTHREADS             : maximum number of Java threads, default: 17\n"
      "  KELVRA_PRIMAP                 : priority mapping of Java threads to native threads\n"
      "  KELVRA_IMMORTAL               : size of immortal memory, default: 0 bytes\n"
      "  KELVRA_STACKS                 : determine java and native stack usage (true), default: "
      "false\n";
  // Kept apart from envHelp because this line is expected on standard error while the rest goes to
  // standard output.
  const std::string lazyLine =
      "  KELVRA_LAZY: use lazy allocation of constant strings (true) or allocate all constant "
      "strings at load time (false), default: true\n";

  Outcome o = run({"-?", "Main"});
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.args.action, 2);
  // The help request ends parsing, so the following Main is not stored.
  EXPECT_STREQ(o.args.mainClass, "app/Configured");
  EXPECT_EQ(o.err, lazyLine);
  // Fatal, because with a shorter output the subtraction below would wrap and substr would throw.
  ASSERT_GE(o.out.size(), envHelp.size());
  EXPECT_EQ(o.out.substr(o.out.size() - envHelp.size()), envHelp);
  EXPECT_EQ(o.out.find("Extended options"), std::string::npos);
  // Kept as the reference for the outputs of -X and -help.
  const std::string standardHelp = o.out;

  o = run({"-X"});
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.args.action, 3);
  // The sizes shown are the defaults from SetUp in their largest whole unit.
  const std::string expectedExtended =
      "Extended options of KelvraVM:\n"
      "  -Xbootclasspath:<bootclasspath>\n"
      "                  set bootstrap search paths for class files\n"
      "  -Xbootclasspath/a:<bootclasspath>\n"
      "                  append to end of bootstrap class path\n"
      "  -Xbootclasspath/p:<bootclasspath>\n"
      "                  prepend in front of bootstrap class path\n"
      "  -Xms/-ms<size>  set initial Java heap size, default: 8 MB\n"
      "  -Xmx/-mx<size>  set maximum Java heap size, default: 3 GB\n"
      "  -Xmi/-mi<size>  set heap size increment, default: 1000 bytes\n"
      "  -Xss/-ss<size>  set stack size (native and interpreter)\n"
      "  -Xjs/-js<size>  set interpreter stack size, default: 64 KB\n"
      "  -Xns/-ns<size>  set native stack size, default: 0 bytes\n";
  const size_t at = o.out.find("Extended options of KelvraVM:\n");
  // Fatal, since substr at npos would throw.
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(o.out.substr(at, expectedExtended.size()), expectedExtended);
  // Usage and option list as in -help, then the extended list, then the environment help.
  EXPECT_EQ(o.out.substr(0, at), standardHelp.substr(0, at));
  // The environment help directly follows the last extended option, separated by a blank line.
  EXPECT_NE(o.out.find("specify command to be run when the first OutOfMemoryError is thrown\n\n" +
                       envHelp),
            std::string::npos);

  // -xhelp is handled like -X, and -help below prints the same text as -?.
  o = run({"-xhelp"});
  EXPECT_EQ(o.args.action, 3);
  o = run({"-help"});
  EXPECT_EQ(o.out, standardHelp);
}

TEST_F(ParseArgsTest, SizeOptionUnits) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // The largest unit that divides the value evenly is used: 1536 * 1024 is 1.5 MB and therefore
  // prints as 1536 KB, while 1 << 62 is exactly 4 EB. Negative values stay in bytes even when they
  // are multiples of 1024, as -1024 and INT64_MIN show.
  const Case cases[] = {
      {0, "x, default: 0 bytes"},
      {-1024, "x, default: -1024 bytes"},
      {1023, "x, default: 1023 bytes"},
      {1024, "x, default: 1 KB"},
      {1536 * 1024, "x, default: 1536 KB"},
      {5LL << 40, "x, default: 5 TB"},
      {1LL << 50, "x, default: 1 PB"},
      {INT64_MIN, "x, default: -9223372036854775808 bytes"},
      {1LL << 62, "x, default: 4 EB"},
      {INT64_MAX, "x, default: 9223372036854775807 bytes"},
  };
  for (const Case& c : cases) {
    // A capture per case keeps the outputs apart, since the printed text ends without a newline.
    testing::internal::CaptureStdout();
    kelvraParseArgs_printSizeOption("x", c.value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
  }
}

TEST_F(ParseArgsTest, UsageCutsTheProgramPath) {
  testing::internal::CaptureStdout();
  // Only the part after the last slash is shown; a name without a slash is printed whole.
  kelvraParseArgs_printUsage("/opt/x/bin/tool");
  kelvraParseArgs_printUsage("plain");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Usage: tool      [<options>] [--] <class>   [args...]\n"
            "   or  tool -jar [<options>] [--] <jarfile> [args...]\n"
            "Usage: plain      [<options>] [--] <class>   [args...]\n"
            "   or  plain -jar [<options>] [--] <jarfile> [args...]\n");
}

// The parser as configuration stage 1 calls it: its results reach the configuration and the record.
TEST_F(ParseArgsTest, ConfigurationStageOneAppliesWhatTheParserFound) {
  // Allocated with calloc and released with free, so no C++ constructor or destructor runs for the
  // record.
  VmRecord* vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
  ASSERT_NE(vm, nullptr);
  kelvraVM_initRecord(vm);
  kelvraConfig_init(&vm->config);
  // The stage reaches the parser through this pointer. It is set after kelvraConfig_init, which
  // prepares the same structure.
  vm->config.parseArguments = kelvraParseArgs_parseCommandLineArguments;
  storage = {"kelvravm", "-Xmx16m", "-ea", "-XX:MaxDirectMemorySize=1m", "a.b.Main", "x"};
  argv.clear();
  for (std::string& s : storage) argv.push_back(s.data());
  ParsedArguments args;
  // The defaults come from the record's own configuration here, not from the fixture's.
  kelvraVM_defaultArguments(&args, &vm->config, 6, argv.data());
  testing::internal::CaptureStderr();
  const int32_t result = kelvraVM_configureStage(vm, 1, &args);
  const std::string err = testing::internal::GetCapturedStderr();
  // The captured text is attached so that a failing stage shows its message.
  EXPECT_EQ(result, 0) << err;
  EXPECT_EQ(vm->config.maxHeapSize, 16 << 20);
  EXPECT_EQ(vm->config.enableAssertions, 1);
  EXPECT_EQ(vm->maxDirectMemory, 1 << 20);
  EXPECT_STREQ(vm->mainClass, "a/b/Main");
  // Indexes 0 to 4, from the program name through the main class, count as VM arguments; x at
  // index 5 is left for the application.
  EXPECT_EQ(vm->vmArgc, 5);
  // Fatal, because the first application argument is read next.
  ASSERT_EQ(vm->appArgc, 1);
  EXPECT_STREQ(vm->appArgv[0], "x");

  // A bad option ends the stage with the parser's result.
  storage = {"kelvravm", "-XX:+MaxDirectMemorySize=1m"};
  argv.clear();
  for (std::string& s : storage) argv.push_back(s.data());
  // Fills the record again, so values of the first parse do not carry over.
  kelvraVM_defaultArguments(&args, &vm->config, 2, argv.data());
  testing::internal::CaptureStderr();
  EXPECT_EQ(kelvraVM_configureStage(vm, 1, &args), 6);
  // Ends the capture although the text is not examined; a capture left open would block the next
  // one on this stream.
  testing::internal::GetCapturedStderr();

  // What hangs off the record goes first, the arena and then the priority map, because both are
  // reached through vm.
  kelvraVM_arenaReleaseTo(nullptr, &vm->arena);
  kelvraResources_freeBasic(vm->config.priorityMap);
  free(vm);
}
