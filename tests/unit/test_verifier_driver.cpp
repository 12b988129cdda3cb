// The verifier's class driver on class records built the way the class reader builds them from a
// class file: a ConstantPool with byte[] Utf8 entries, method records with their code in a byte[].
// Which classes are verified, and a bad method's VerifyError message naming class, method and
// offset.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

namespace {

// Builds class records by hand on a small heap, runs the verifier's class driver on them and
// compares the error text. SetUp brings up heap, roots and thread, in that order, before anything
// is allocated. makeClass turns a name and a list of method plans into a record with its pool and
// linked methods; a test may then overwrite its state, access or version, and check returns the
// driver's message. pace is the heap's pacing function and takes n from the thread's free block
// count.
void pace(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }

class VerifierDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reserved = 64 << 20;
    void* m = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    memory = static_cast<uint8_t*>(m);
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    ctx->vm = vm;
    kelvraMemoryBase = 0;
    ASSERT_EQ(kelvraGC_initHeap(ctx, &vm->gc, memory, memory + (8 << 20), memory + reserved, 0, 0, 0, 10, nullptr), 1);
    vm->gc.pacingFunction = pace;
    ASSERT_EQ(kelvraGC_initRoots(ctx, 0, 0), 1);
    ASSERT_EQ(kelvraGC_initThread(ctx, ctx, 256), 1);
    // Both switches start on, so classes with and without a loader are verified;
    // WhichClassesAreVerified sets its own values.
    vm->config.verifyAllClasses = 1;
    vm->config.verifyLoadedClasses = 1;
  }
  void TearDown() override {
    munmap(memory, reserved);
    free(vm);
    free(ctx);
  }

  // The new array is not saved as a local, so the caller must store it in a reachable object
  // before the next allocation, as makePool does at once.
  ObjectRef bytes(const std::string& s) {
    ObjectRef a = kelvraGC_allocArray8(ctx, int32_t(s.size()));
    for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray8(a, int32_t(i), uint8_t(s[i]));
    return a;
  }

  // Pool entries: Utf8 texts (resolved to byte[]s, as read from a class file) and Class entries.
  struct Entry {
    uint8_t tag;
    std::string text;   // Utf8
    uint32_t raw;       // others
  };
  ObjectRef makePool(ObjectRef owner, const std::vector<Entry>& entries) {
    int32_t n = int32_t(entries.size()) + 1;
    // The n slots, counting slot 0, are followed by their tags, six to a word at 5 bits each. Four
    // entries give n = 5 and one tag word, so length is 6.
    int32_t length = n + (n + 5) / 6;
    ObjectRef pool = kelvraGC_allocArray32Mix(ctx, length);
    // Saved because bytes allocates in the loop below, and nothing else keeps the pool alive until
    // owner refers to it.
    kelvraGC_saveLocal(ctx, pool);
    kelvraGC_SetArray32Mix(pool, 0, 0xFFFFFF);
    // The count has to be recoverable from the length alone: 6 * 6 / 7 is 5 again.
    EXPECT_EQ(6 * length / 7, n);
    for (int32_t i = 1; i < n; i++) {
      const Entry& e = entries[size_t(i - 1)];
      // Entry 7 of a pool with n = 9 has its tag in word 10, shifted by 5. The OR keeps the tags
      // of the other entries in that word.
      int32_t tagSlot = n + i / 6;
      kelvraGC_SetArray32Mix(pool, tagSlot, kelvraGC_GetArray32Mix(pool, tagSlot) | int32_t(uint32_t(e.tag) << (5 * (i % 6))));
      if (e.tag == 1) {
        kelvraGC_setArray32MixRef(ctx, pool, i, bytes(e.text));
      } else {
        kelvraGC_SetArray32Mix(pool, i, int32_t(e.raw));
      }
    }
    kelvraGC_setObjectRefWord(ctx, owner, CLASS_CPOOL_DATA, pool);
    kelvraGC_releaseLocal(ctx);
    return pool;
  }

  // Class "T" (super java/lang/Object) with the given methods: name, descriptor, flags, code.
  struct MethodPlan {
    std::string name, descriptor;
    uint32_t flags;
    std::vector<uint8_t> code;   // empty: no code
  };
  // With `iface`, the class implements that interface through a Class entry already resolved.
  ObjectRef makeClass(const std::string& name, const std::vector<MethodPlan>& methods, ObjectRef loader = 0,
                      ObjectRef iface = 0) {
    ObjectRef cls = kelvraGC_allocObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    kelvraGC_saveLocal(ctx, cls);
    // Entries 1 to 4 are the class's name, its Class entry, java/lang/Object and its Class entry.
    // CLASS_THIS_CLASS is set to 1, the name itself, while CLASS_SUPER is set to 4, the Class
    // entry.
    std::vector<Entry> entries = {{1, name, 0}, {7, "", 1}, {1, "java/lang/Object", 0}, {7, "", 3}};
    for (const MethodPlan& m : methods) {
      entries.push_back({1, m.name, 0});
      entries.push_back({1, m.descriptor, 0});
    }
    // The interface's name comes next and its Class entry after it. With one method the pool has 6
    // entries so far, so the name is 7 and ifaceEntry is 8.
    int32_t ifaceEntry = int32_t(entries.size()) + 2;
    if (iface != 0) {
      entries.push_back({1, "p/I", 0});
      entries.push_back({7, "", uint32_t(ifaceEntry - 1)});
    }
    ObjectRef pool = makePool(cls, entries);
    if (iface != 0) {
      kelvraGC_setArray32MixRef(ctx, pool, ifaceEntry, iface);
      *kelvraGCBlocks::objectWord(cls, CLASS_INTERFACES) = ifaceEntry;
    }
    *kelvraGCBlocks::objectWord(cls, CLASS_THIS_CLASS) = 1;
    *kelvraGCBlocks::objectWord(cls, CLASS_SUPER) = 4;
    *kelvraGCBlocks::objectWord(cls, CLASS_STATE_AND_ACCESS) = KELVRA_CLASS_STATE_LOADED << CLASS_STATE_SHIFT;
    if (loader != 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_LOADER, loader);
    ObjectRef previous = 0;
    for (size_t k = 0; k < methods.size(); k++) {
      // Names and descriptors were added in pairs after the first four entries, so method k has 5
      // + 2k and 6 + 2k, packed into one word. For k = 1 that is 7 << 16 | 8.
      const MethodPlan& s = methods[k];
      ObjectRef m = kelvraGC_allocObject(ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
      kelvraGC_saveLocal(ctx, m);
      *kelvraGCBlocks::objectWord(m, METHOD_FLAGS) = int32_t(s.flags);
      *kelvraGCBlocks::objectWord(m, METHOD_NAME_AND_TYPE) = int32_t((5 + 2 * k) << 16 | (6 + 2 * k));
      kelvraGC_setObjectRefWord(ctx, m, METHOD_DECLARING_CLASS, cls);
      if (!s.code.empty()) {
        ObjectRef code = kelvraGC_allocArray8(ctx, int32_t(s.code.size()));
        for (size_t i = 0; i < s.code.size(); i++) kelvraGC_SetArray8(code, int32_t(i), s.code[i]);
        kelvraGC_setObjectRefWord(ctx, m, METHOD_CODE_ARRAY, code);
      }
      *kelvraGCBlocks::objectWord(m, METHOD_ARGS_AND_LOCALS) = 4;
      *kelvraGCBlocks::objectWord(m, METHOD_STACK_AND_SIGNATURE) = 4 << 16;
      if (previous == 0) {
        kelvraGC_setObjectRefWord(ctx, cls, CLASS_METHODS, m);
      } else {
        kelvraGC_setObjectRefWord(ctx, previous, METHOD_NEXT, m);
      }
      previous = m;
      kelvraGC_releaseLocal(ctx);
    }
    return cls;   // stays saved: released with the heap
  }

  // -> "" when the class verifies (or is not verified), else the VerifyError's message.
  std::string check(ObjectRef cls) {
    VerifierResult result;
    // Starts at 1 so that the check below shows that checkClass cleared it.
    ObjectRef loadFailure = 1;
    int32_t r = kelvraVerifier_checkClass(ctx, cls, &result, &loadFailure);
    EXPECT_NE(r, 2);
    EXPECT_EQ(loadFailure, 0u);
    // longMessage is preferred when there is one. The text is copied before releaseResult, after
    // which the pointer must not be used.
    std::string text = r == 0 ? std::string() : std::string(result.longMessage != nullptr ? result.longMessage : result.message);
    kelvraVerifier_releaseResult(&result);
    return text;
  }

  size_t reserved = 0;
  uint8_t* memory = nullptr;
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
};

constexpr uint32_t kStatic = METHOD_ACC_STATIC;

TEST_F(VerifierDriverTest, GoodClassVerifiesAndABadMethodGivesAVerifyError) {
  // Method s merges p/Good and String into a set type and merges into that again: its cached
  // answers live in sorted int sets on the heap while it is verified.
  ObjectRef good = makeClass("p/Good", {{"a", "()V", kStatic, {0xB1}}, {"b", "(I)I", kStatic, {0x1A, 0xAC}},
                                        {"n", "()V", kStatic | METHOD_ACC_NATIVE, {}},
                                        {"s", "(ILp/Good;Ljava/lang/String;)Ljava/lang/Object;", kStatic,
                                         {0x2B, 0x4E, 0x1A, 0x99, 0x00, 0x09, 0x2C, 0x4E, 0x1A, 0x99, 0x00,
                                          0x03, 0x2D, 0xB0}}});
  // In s, the ifeq at pc 3 jumps to 12 while local 3 holds p/Good. The other path stores the
  // String there, and the ifeq at pc 9 brings that to 12 both by its jump and by falling through.
  // aload_3 then reads the merged type, which still fits the declared return type Object.
  EXPECT_EQ(check(good), "");

  ObjectRef bad = makeClass("p/Bad", {{"a", "()V", kStatic, {0xB1}}, {"bad", "()I", kStatic, {0x0B, 0xAC}}});
  EXPECT_EQ(check(bad), "p/Bad.bad()I: pc 1: Bad type on operand stack: float cannot be assigned to int");
}

TEST_F(VerifierDriverTest, MethodsWithoutCodeOrWithCodeTheyMayNotHave) {
  ObjectRef missing = makeClass("p/Missing", {{"m", "()V", kStatic, {}}});
  EXPECT_EQ(check(missing), "p/Missing.m()V: no code found");
  ObjectRef native = makeClass("p/Native", {{"m", "()V", kStatic | METHOD_ACC_NATIVE, {0xB1}}});
  EXPECT_EQ(check(native), "p/Native.m()V: found code in native or abstract method");
}

// An interface is not initialised with the classes implementing it: its default methods are
// verified with them.
TEST_F(VerifierDriverTest, DefaultMethodsOfSuperinterfacesAreVerifiedWithTheClass) {
  // d is pop, then return: the pop at pc 0 finds an empty stack. With flags 0 it is a default
  // method, while the abstract a has no code and must not count as an error.
  ObjectRef badInterface = makeClass("p/I", {{"d", "()V", 0, {0x57, 0xB1}}, {"a", "()V", METHOD_ACC_ABSTRACT, {}}});
  *kelvraGCBlocks::objectWord(badInterface, CLASS_STATE_AND_ACCESS) =
      int32_t(uint32_t(KELVRA_CLASS_STATE_LOADED) << CLASS_STATE_SHIFT | ACC_CLASS_INTERFACE);
  ObjectRef c = makeClass("p/C", {{"m", "()V", kStatic, {0xB1}}}, 0, badInterface);
  EXPECT_EQ(check(c), "p/I.d()V: pc 0: stack underflow");

  ObjectRef goodInterface = makeClass("p/I", {{"d", "()V", 0, {0xB1}}, {"a", "()V", METHOD_ACC_ABSTRACT, {}}});
  ObjectRef d = makeClass("p/D", {{"m", "()V", kStatic, {0xB1}}}, 0, goodInterface);
  EXPECT_EQ(check(d), "");

  // An interface already initialised was verified then.
  *kelvraGCBlocks::objectWord(badInterface, CLASS_STATE_AND_ACCESS) =
      int32_t(uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT | ACC_CLASS_INTERFACE);
  // The broken d is still there, so an empty result shows that the interface was passed over.
  EXPECT_EQ(check(c), "");
}

TEST_F(VerifierDriverTest, WhichClassesAreVerified) {
  const std::vector<MethodPlan> bad = {{"m", "()V", kStatic, {0x57, 0xB1}}};
  // The cases only need the loader field to be set or not, so one bare object serves them all. It
  // is saved because makeClass allocates.
  ObjectRef loader = kelvraGC_allocObject(ctx, 0, 4);
  kelvraGC_saveLocal(ctx, loader);
  struct Case {
    const char* what;
    std::string name;
    bool withLoader;
    int32_t all, loaded;
    uint32_t extraAccess;
    int32_t state;
    bool verified;
  };
  const Case cases[] = {
      {"boot class, verifyAllClasses", "p/A", false, 1, 0, 0, KELVRA_CLASS_STATE_LOADED, true},
      {"boot class, only verifyLoadedClasses", "p/A", false, 0, 1, 0, KELVRA_CLASS_STATE_LOADED, false},
      {"loader class, verifyLoadedClasses", "p/A", true, 0, 1, 0, KELVRA_CLASS_STATE_LOADED, true},
      {"loader class, neither flag", "p/A", true, 0, 0, 0, KELVRA_CLASS_STATE_LOADED, false},
      {"image class", "p/A", true, 1, 1, ACC_CLASS_IN_ROM, KELVRA_CLASS_STATE_LOADED, false},
      {"initialized class", "p/A", true, 1, 1, 0, KELVRA_CLASS_STATE_INITIALIZED, false},
      {"java/lang/String", "java/lang/String", true, 1, 1, 0, KELVRA_CLASS_STATE_LOADED, false},
      {"java/lang/ref/Finalizer", "java/lang/ref/Finalizer", true, 1, 1, 0, KELVRA_CLASS_STATE_LOADED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vm->config.verifyAllClasses = c.all;
    vm->config.verifyLoadedClasses = c.loaded;
    ObjectRef cls = makeClass(c.name, bad, c.withLoader ? loader : 0);
    *kelvraGCBlocks::objectWord(cls, CLASS_STATE_AND_ACCESS) =
        int32_t(uint32_t(c.state) << CLASS_STATE_SHIFT | c.extraAccess);
    // The driver's own decision and the outcome of a full check must agree. The cases that expect
    // an error are all named p/A, so one message text fits them.
    EXPECT_EQ(kelvraVerifier_needsVerification(ctx, cls), c.verified ? 1 : 0);
    EXPECT_EQ(check(cls) == "p/A.m()V: pc 0: stack underflow", c.verified) << check(cls);
  }
}

}  // namespace

TEST_F(VerifierDriverTest, ClassFilesOfVersion51OnNeedStackMapFramesWhereTheCodeBranches) {
  // iload_0; ifeq +5; iconst_1; ireturn; iconst_2; ireturn
  const std::vector<uint8_t> branch = {0x1A, 0x99, 0x00, 0x05, 0x04, 0xAC, 0x05, 0xAC};
  // The ifeq at pc 1 jumps by 5, to pc 6. The last dump line is padded with spaces to the width of
  // 16 bytes, so the trailing spaces count.
  const std::string missing =
      "Expecting a stackmap frame at branch target 6\nException Details:\n  Location:\n    p/Map.m(I)I @1: ifeq\n"
      "  Reason:\n    Expected stackmap frame at this location.\n  Bytecode:\n"
      "    0000000: 1a99 0005 04ac 05ac                    \n";
  struct Case {
    int32_t version;
    uint32_t flags;
    std::vector<uint8_t> code;
    // Empty when the method verifies. A text ending in a space is only the start of the message.
    std::string expected;
  };
  const Case cases[] = {
      {50, kStatic, branch, ""},
      {52, kStatic | METHOD_HAS_STACK_MAP_TABLE, branch, ""},
      {52, kStatic, branch, missing},
      {51, kStatic, branch, missing},
      // Straight-line code needs no frame.
      {52, kStatic, {0x1A, 0x04, 0x60, 0xAC}, ""},
      // iconst_1; ireturn; iconst_2: the instruction after an unconditional jump needs a frame.
      {52, kStatic, {0x04, 0xAC, 0x05},
       "Expecting a stack map frame\nException Details:\n  Location:\n    p/Map.m(I)I @2: iconst_2\n"
       "  Reason:\n    Error exists in the bytecode\n  Bytecode:\n"
       "    0000000: 04ac 05                                \n"},
      // A type error before the branch comes first: iload_0; fneg; ...
      {52, kStatic, {0x1A, 0x76, 0x99, 0x00, 0x03, 0xAC}, "p/Map.m(I)I: pc 1: "},
  };
  for (const Case& c : cases) {
    // makeClass sets no version, so the layout word is written afterwards and holds the version
    // less CLASS_FILE_BASE_VERSION.
    ObjectRef cls = makeClass("p/Map", {{"m", "(I)I", c.flags, c.code}});
    *kelvraGCBlocks::objectWord(cls, CLASS_LAYOUT) = int32_t(uint32_t(c.version - CLASS_FILE_BASE_VERSION)
                                                              << CLASS_LAYOUT_VERSION_SHIFT);
    const std::string text = check(cls);
    if (c.expected.size() > 0 && c.expected.back() == ' ') {
      EXPECT_EQ(text.substr(0, c.expected.size()), c.expected) << c.version;
    } else {
      EXPECT_EQ(text, c.expected) << c.version << " " << c.code.size();
    }
  }
}

TEST_F(VerifierDriverTest, TheReportOfAMissingFrameShowsAllTheCodeAndTheHandlers) {
  // iload_0; ifeq +15; then iconst_0, pop pairs and a return: 40 bytes, longer than any short message.
  std::vector<uint8_t> code = {0x1A, 0x99, 0x00, 0x0F};
  // From 4 bytes, 17 pairs bring the size to 38 and the two returns to 40. The branch goes to 1 +
  // 15 = 16, where one of the iconst_0 instructions begins.
  while (code.size() < 38) {
    code.push_back(0x03);
    code.push_back(0x57);
  }
  code.push_back(0xB1);
  code.push_back(0xB1);
  ObjectRef cls = makeClass("p/Long", {{"m", "(I)V", kStatic, code}});
  *kelvraGCBlocks::objectWord(cls, CLASS_LAYOUT) = int32_t(7u << CLASS_LAYOUT_VERSION_SHIFT);
  // The 40 bytes make dump lines of 16, 16 and 8. The return at pc 39 follows another return and
  // has no frame either, but the branch at pc 1 is reported first.
  EXPECT_EQ(check(cls),
            "Expecting a stackmap frame at branch target 16\nException Details:\n  Location:\n"
            "    p/Long.m(I)V @1: ifeq\n  Reason:\n    Expected stackmap frame at this location.\n  Bytecode:\n"
            "    0000000: 1a99 000f 0357 0357 0357 0357 0357 0357\n"
            "    0000010: 0357 0357 0357 0357 0357 0357 0357 0357\n"
            "    0000020: 0357 0357 0357 b1b1                    \n");
}
