// The verifier the way a class defined at run time meets it: class files (hand-assembled, javac's,
// and the inputs the fuzz target found) are read by the runtime's class reader, linked and
// verified on a VM with the class library's image, through the class driver and its subtype
// questions that load classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../fuzz/fuzz_classes_vm.h"
#include "test_verifier_assembler.h"

#ifdef KELVRA_VERIFIER_RUNTIME_PATH

namespace {

using fuzzvm::Outcome;
using vasm::Bytes;

fuzzvm::RuntimeVm& theVm() {
  static fuzzvm::RuntimeVm* vm = [] {
    auto* v = new fuzzvm::RuntimeVm();
    const std::string problem = v->start(KELVRA_VERIFIER_RUNTIME_PATH);
    EXPECT_EQ(problem, "");
    return v;
  }();
  return *vm;
}

Outcome run(const Bytes& bytes) { return theVm().run(bytes.data(), bytes.size()); }

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr uint16_t kStatic = 0x0009;   // public static

// One bad method per class; each must give a VerifyError whose message names class, method,
// descriptor and the offset of the offending instruction.
TEST(VerifierRuntime, EachBadMethodGivesAVerifyErrorNamingClassMethodAndOffset) {
  struct Case {
    const char* what;
    void (*build)(vasm::ClassFile& c);
    const char* expected;   // the whole message
  };
  const Case cases[] = {
      {"stack underflow",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()V", {0x57, 0xB1}); },   // pop; return
       "vt/Case.m()V: pc 0: stack underflow"},
      {"overflow past max_stack",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()V", {0x03, 0x03, 0x58, 0xB1}, 1); },   // iconst_0 x2
       "vt/Case.m()V: pc 1: More than max_stack stack slots used"},
      {"wrong type returned",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()I", {0x0B, 0xAC}); },   // fconst_0; ireturn
       "vt/Case.m()I: pc 1: Bad type on operand stack: float cannot be assigned to int"},
      {"reference used as int",
       [](vasm::ClassFile& c) {
         c.method(kStatic, "m", "(Ljava/lang/String;)I", {0x2A, 0x04, 0x60, 0xAC});   // aload_0 iconst_1 iadd
       },
       "vt/Case.m(Ljava/lang/String;)I: pc 2: Bad type on operand stack: java.lang.String cannot be assigned to int"},
      {"uninitialised this escaping a constructor",
       [](vasm::ClassFile& c) {
         const uint16_t f = c.fieldRef("vt/Case", "f", "Ljava/lang/Object;");
         c.method(0x0001, "<init>", "()V", {0x2A, 0xB3, uint8_t(f >> 8), uint8_t(f), 0xB1});   // aload_0; putstatic
       },
       "vt/Case.<init>()V: pc 1: Bad type on operand stack: uninitialized this cannot be assigned to java.lang.Object"},
      {"constructor returning without calling super",
       [](vasm::ClassFile& c) { c.method(0x0001, "<init>", "()V", {0xB1}); },
       "vt/Case.<init>()V: pc 0: uninitialized this: the constructor returns without calling a superclass or own "
       "constructor"},
      {"branch into the middle of an instruction",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()V", {0x11, 0x00, 0x01, 0xA7, 0xFF, 0xFE}); },   // goto 1
       "vt/Case.m()V: pc 3: branch or handler target 1 is not the start of an instruction"},
      {"branch out of the code",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()V", {0xA7, 0x00, 0x64, 0xB1}); },   // goto 100
       "vt/Case.m()V: pc 0: Bad relative jump at pc 0 delta 100 outside bytecode array 0..3"},
      {"different stack depths at a merge",
       [](vasm::ClassFile& c) {
         // iload_0; ifeq 8; iconst_0; goto 8; 8: return
         c.method(kStatic, "m", "(I)V", {0x1A, 0x99, 0x00, 0x07, 0x03, 0xA7, 0x00, 0x03, 0xB1});
       },
       "vt/Case.m(I)V: pc 5: different stack depths at PC 8"},
      {"ret of a local that holds no return address",
       [](vasm::ClassFile& c) { c.method(kStatic, "m", "()V", {0x03, 0x3B, 0xA9, 0x00}); },   // iconst_0 istore_0 ret 0
       "vt/Case.m()V: pc 2: illegal argument type for ret: int"},
      {"a subroutine calling itself",
       [](vasm::ClassFile& c) {
         // jsr 4; return; 4: astore_0; jsr 4; return
         c.method(kStatic, "m", "()V", {0xA8, 0x00, 0x04, 0xB1, 0x4B, 0xA8, 0xFF, 0xFF, 0xB1});
       },
       "vt/Case.m()V: pc 5: recursive call to jsr entry 4"},
      {"a handler whose catch type is not a Throwable",
       [](vasm::ClassFile& c) {
         // nop; return; 2: pop; return — handler [0, 1) catching java/lang/String
         c.method(kStatic, "m", "()V", {0x00, 0xB1, 0x57, 0xB1}).handlers.push_back({0, 1, 2, "java/lang/String"});
       },
       "vt/Case.m()V: pc 2: Bad type in exception table: java.lang.String cannot be assigned to java.lang.Throwable"},
      {"an object returned where a String is declared",
       [](vasm::ClassFile& c) {
         const uint16_t k = c.classRef("java/lang/Object");
         const uint16_t init = c.methodRef("java/lang/Object", "<init>", "()V");
         c.method(kStatic, "m", "()Ljava/lang/String;",
                  {0xBB, uint8_t(k >> 8), uint8_t(k), 0x59, 0xB7, uint8_t(init >> 8), uint8_t(init), 0xB0});
       },
       "vt/Case.m()Ljava/lang/String;: pc 7: Bad type ?return bytecode: java.lang.Object cannot be assigned to "
       "java.lang.String"},
      {"a list returned where a dictionary is declared (both classes loaded to answer)",
       [](vasm::ClassFile& c) {
         c.method(kStatic, "m", "(Ljava/util/ArrayList;)Ljava/util/Dictionary;", {0x2A, 0xB0});
       },
       "vt/Case.m(Ljava/util/ArrayList;)Ljava/util/Dictionary;: pc 1: Bad type ?return bytecode: "
       "java.util.ArrayList cannot be assigned to java.util.Dictionary"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    vasm::ClassFile c("vt/Case");
    c.method(kStatic, "good", "()V", {0xB1});
    k.build(c);
    const Outcome out = run(c.bytes());
    EXPECT_EQ(out.stage, fuzzvm::VERIFY_FAILED) << out.message;
    EXPECT_EQ(out.errorClass, "java/lang/VerifyError");
    EXPECT_EQ(out.message, k.expected);
  }
}

// The subtype questions load the classes they name through the verified class's loader: a subclass
// returned as its superclass verifies once both are loaded; a class that cannot be loaded ends
// verification with the error of that load, not a VerifyError.
TEST(VerifierRuntime, SubtypeQuestionsLoadTheClassesTheyName) {
  {
    vasm::ClassFile c("vt/Sub");
    c.method(kStatic, "m", "(Ljava/util/Hashtable;)Ljava/util/Dictionary;", {0x2A, 0xB0});
    c.method(kStatic, "n", "(Ljava/util/ArrayList;)Ljava/util/List;", {0x2A, 0xB0});
    // Merging a Properties and a Hashtable gives a set type; returned as Dictionary it needs both answers.
    c.method(kStatic, "s", "(ILjava/util/Properties;Ljava/util/Hashtable;)Ljava/util/Dictionary;",
             {0x2B, 0x4E, 0x1A, 0x99, 0x00, 0x05, 0x2C, 0x4E, 0x2D, 0xB0});
    const Outcome out = run(c.bytes());
    EXPECT_EQ(out.stage, fuzzvm::VERIFIED) << out.message;
  }
  {
    // A class that is not found: NoClassDefFoundError naming it.
    vasm::ClassFile c("vt/Lost");
    c.method(kStatic, "m", "(Ljava/util/ArrayList;)Lvt/Missing;", {0x2A, 0xB0});
    const Outcome out = run(c.bytes());
    EXPECT_EQ(out.stage, fuzzvm::VERIFY_FAILED);
    EXPECT_EQ(out.errorClass, "java/lang/NoClassDefFoundError");
    EXPECT_NE(out.message.find("vt/Missing"), std::string::npos) << out.message;
  }
  {
    // A class whose file is no class file (tests/fixtures/verifier/broken): the ClassFormatError
    // is the cause of a VerifyError naming the method.
    vasm::ClassFile c("vt/Lost");
    c.method(kStatic, "m", "(Ljava/util/ArrayList;)Lvt/Broken;", {0x2A, 0xB0});
    const Outcome out = run(c.bytes());
    EXPECT_EQ(out.stage, fuzzvm::VERIFY_FAILED);
    EXPECT_EQ(out.errorClass, "java/lang/VerifyError");
    EXPECT_EQ(out.message.rfind("vt/Lost.m(Ljava/util/ArrayList;)Lvt/Broken;: exception during verificaton: "
                                "java.lang.ClassFormatError: ", 0), 0u)
        << out.message;
  }
  // The same class again after the failed load: nothing of the first attempt is left over.
  {
    vasm::ClassFile c("vt/Sub");
    c.method(kStatic, "m", "(Ljava/util/Properties;)Ljava/util/Hashtable;", {0x2A, 0xB0});
    EXPECT_EQ(run(c.bytes()).stage, fuzzvm::VERIFIED);
  }
}

// Linking resolves the String entry of a constant field's value; ldc of the same entry still
// verifies as a String.
TEST(VerifierRuntime, StringsResolvedByLinkingVerifyAsStrings) {
  vasm::ClassFile c("vt/Constant");
  const uint16_t slash = c.string("/");
  c.fields.push_back({0x0019, "SEPARATOR", "Ljava/lang/String;", slash});   // public static final
  c.method(kStatic, "m", "()Ljava/lang/String;", {0x12, uint8_t(slash), 0xB0});   // ldc; areturn
  const Outcome out = run(c.bytes());
  EXPECT_EQ(out.stage, fuzzvm::VERIFIED) << out.message;
}

// With eager resolution, linking resolves the pool before the class is initialised (and verified):
// the member entries of a class still to be verified are left for their first use, so its methods
// verify.
TEST(VerifierRuntime, EagerResolutionLeavesMemberEntriesOfClassesToVerify) {
  vasm::ClassFile c("vt/Eager");
  const uint16_t k = c.classRef("java/lang/Object");
  const uint16_t init = c.methodRef("java/lang/Object", "<init>", "()V");
  const uint16_t hash = c.methodRef("java/lang/Object", "hashCode", "()I");
  c.method(kStatic, "m", "()I",
           {0xBB, uint8_t(k >> 8), uint8_t(k), 0x59, 0xB7, uint8_t(init >> 8), uint8_t(init), 0xB6, uint8_t(hash >> 8),
            uint8_t(hash), 0xAC});
  ApplicationConfig& config = theVm().vm->config;
  const int32_t lazy = config.lazyResolution;
  config.lazyResolution = 0;
  const Outcome out = run(c.bytes());
  config.lazyResolution = lazy;
  EXPECT_EQ(out.stage, fuzzvm::VERIFIED) << out.message;
}

// Set types that share members: every level merges the previous level's set with a new class on
// two paths and then merges the two results, so the previous set is reached twice from the new
// one. Returning the last set as a Runnable asks the class driver about every member (loading the
// interface each time); unless each set is answered once, the questions double with every level
// (2^30 here) and verification does not end.
TEST(VerifierRuntime, SetTypesSharingMembersAreAnsweredOncePerSet) {
  vasm::ClassFile c("vt/Sets");
  Bytes code;
  auto cast = [&](const std::string& name) {
    const uint16_t k = c.classRef(name);
    return Bytes{0x2A, 0xC0, uint8_t(k >> 8), uint8_t(k)};   // aload_0; checkcast
  };
  // Locals: 0 an Object, 1 the condition, 2 t, 3 x, 4 y. dst = cond ? a : b
  auto select = [&](uint8_t dst, const Bytes& a, const Bytes& b) {
    const size_t ifeq = 3 + a.size() + 3, jump = 3 + b.size();
    Bytes s = {0x1B, 0x99, uint8_t(ifeq >> 8), uint8_t(ifeq)};
    s.insert(s.end(), a.begin(), a.end());
    s.insert(s.end(), {0xA7, uint8_t(jump >> 8), uint8_t(jump)});
    s.insert(s.end(), b.begin(), b.end());
    s.insert(s.end(), {0x3A, dst});   // astore dst
    code.insert(code.end(), s.begin(), s.end());
  };
  const Bytes first = cast("java/lang/Runnable");
  code.insert(code.end(), first.begin(), first.end());
  code.insert(code.end(), {0x4D});   // astore_2
  for (int32_t level = 1; level <= 30; level++) {
    select(3, {0x2C}, cast("vt/P" + std::to_string(level)));   // x = cond ? t : (P) o
    select(4, {0x2C}, cast("vt/Q" + std::to_string(level)));   // y = cond ? t : (Q) o
    select(2, {0x19, 4}, {0x2D});                             // t = cond ? y : x
  }
  code.insert(code.end(), {0x2C, 0xB0});   // return t
  c.method(kStatic, "m", "(Ljava/lang/Object;I)Ljava/lang/Runnable;", code, 2, 5);
  const Outcome out = run(c.bytes());
  EXPECT_EQ(out.stage, fuzzvm::VERIFIED) << out.message;
}

// Every class file javac made for the class library and the verifier's fixtures is defined at run
// time, linked and verified. A class the bootstrap already loaded from the image cannot be defined
// again by the boot loader: it is defined in a world of its own (runAlone), where a bad method is
// still caught.
TEST(VerifierRuntime, EveryJavacClassOfTheLibraryAndTheFixturesVerifies) {
  int32_t verified = 0, alreadyLoaded = 0;
  std::vector<std::string> failures;
  for (const char* dir : {KELVRA_VERIFIER_CLASSLIB_DIR, KELVRA_VERIFIER_FIXTURE_DIR}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      if (e.path().extension() != ".class") continue;
      const Bytes bytes = readFile(e.path());
      Outcome out = run(bytes);
      if (out.stage == fuzzvm::READ_FAILED && out.message.find("redefined") != std::string::npos) {
        alreadyLoaded++;
        out = theVm().runAlone(bytes.data(), bytes.size());
      }
      if (out.stage == fuzzvm::VERIFIED) {
        verified++;
      } else {
        failures.push_back(e.path().string() + ": stage " + std::to_string(out.stage) + ": " + out.message);
      }
    }
  }
  for (size_t i = 0; i < failures.size() && i < 20; i++) ADD_FAILURE() << failures[i];
  EXPECT_EQ(failures.size(), 0u);
  EXPECT_GT(verified, 200);
  EXPECT_GT(alreadyLoaded, 50);
  vasm::ClassFile bad("java/lang/Object");
  bad.superName = "";
  bad.method(kStatic, "m", "()V", {0x57, 0xB1});
  const Bytes badBytes = bad.bytes();
  const Outcome out = theVm().runAlone(badBytes.data(), badBytes.size());
  EXPECT_EQ(out.stage, fuzzvm::VERIFY_FAILED) << out.message;
  EXPECT_EQ(out.message, "java/lang/Object.m()V: pc 0: stack underflow");
  printf("%d classes defined and verified, %d already loaded by the bootstrap\n", verified, alreadyLoaded);
}

// A class whose simple name is its superclass's (vfix/net/HttpURLConnection extends
// java/net/HttpURLConnection, the library's jar: connection extends java/net/JarURLConnection), and
// a subclass of one: each verifies where the boot loader has its classes and in a world of its
// own, where the superclass is read again from the image.
TEST(VerifierRuntime, ClassNamedLikeItsSuperclassVerifies) {
  const std::filesystem::path fixtures(KELVRA_VERIFIER_FIXTURE_DIR), library(KELVRA_VERIFIER_CLASSLIB_DIR);
  for (const std::filesystem::path& file :
       {fixtures / "vfix/net/HttpURLConnection.class", fixtures / "vfix/net/Connection.class",
        library / "sun/net/www/protocol/jar/JarURLConnection.class"}) {
    SCOPED_TRACE(file.string());
    const Bytes bytes = readFile(file);
    ASSERT_FALSE(bytes.empty());
    const Outcome shared = run(bytes);
    EXPECT_EQ(shared.stage, fuzzvm::VERIFIED) << shared.message;
    const Outcome alone = theVm().runAlone(bytes.data(), bytes.size());
    EXPECT_EQ(alone.stage, fuzzvm::VERIFIED) << alone.message;
  }
}

// The inputs the fuzz target found that crashed, hung or tripped a sanitizer: each now ends with
// the outcome recorded for it.
TEST(VerifierRuntime, FuzzFindingsEndCleanly) {
  struct Finding {
    const char* file;
    fuzzvm::Stage stage;
    const char* messagePart;
  };
  const Finding findings[] = {
      // A line-number table attribute of length 0x7FFFFFFF: its end overflowed (the sanitizer
      // build stopped there); the table is read until it is out of the code.
      {"attribute-length-overflow.class", fuzzvm::READ_FAILED, "line number entry at pc 65535 out of the code"},
  };
  for (const Finding& f : findings) {
    SCOPED_TRACE(f.file);
    const std::filesystem::path path = std::filesystem::path(KELVRA_VERIFIER_FINDINGS_DIR) / f.file;
    ASSERT_TRUE(std::filesystem::exists(path));
    const Outcome out = run(readFile(path));
    EXPECT_EQ(out.stage, f.stage) << out.message;
    EXPECT_NE(out.message.find(f.messagePart), std::string::npos) << out.message;
  }
}

// Well-known classes looked up lazily during a run are classes the run loaded: they are discarded
// with the others, and their slots must not keep naming the freed records (a later exception of such
// a class was built on one, and the collector's colour check then found marked objects naming a
// free block).
TEST(VerifierRuntime, LazyWellKnownClassesLoadedByARunAreLookedUpAgain) {
  fuzzvm::RuntimeVm& vm = theVm();
  // A run that defines a class leaves the boot loader a class set of the harness's own (the first
  // one stays rooted by the VM), which the next discard drops.
  vasm::ClassFile c("vt/LazyWellKnown");
  c.method(kStatic, "m", "()V", {0xB1});   // return
  ASSERT_EQ(run(c.bytes()).stage, fuzzvm::VERIFIED);
  std::vector<std::pair<int32_t, std::string>> loaded;
  for (int32_t id = 0; id < WK_CLASS_COUNT; id++) {
    if (*kelvraInterpreter_wellKnownSlot(vm.vm, id) != 0) continue;
    const ObjectRef cls = kelvraInterpreter_wellKnownClass(vm.ctx, id);
    if (cls == 0) continue;   // not a lazy class
    loaded.emplace_back(id, vm.nameOf(cls));
  }
  ASSERT_FALSE(loaded.empty()) << "every well-known class is loaded already";
  vm.discard();
  for (int i = 0; i < 3; i++) kelvraGC_fullCollection(vm.ctx);
  for (const auto& [id, name] : loaded) {
    const ObjectRef again = kelvraInterpreter_wellKnownClass(vm.ctx, id);
    ASSERT_NE(again, 0u) << name;
    EXPECT_NE(kelvraGC_blockState(vm.ctx->gcRecord, again), BLOCK_FREE) << name;
    EXPECT_EQ(vm.nameOf(again), name);
  }
  vm.discard();
}

}  // namespace

#else
TEST(VerifierRuntime, NotWired) { GTEST_SKIP() << "no class library image in this build"; }
#endif
