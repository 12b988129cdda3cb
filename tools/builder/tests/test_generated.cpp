// The builder's generated file for the fixture application, compiled and linked here against
// recording stand-ins of the runtime services it calls: the configuration writer's values and
// order, the class and resource tables read back through the image reader, the binding table's
// choice of entries by weak symbols, and the native-call protocol of every kind of entry.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "classfile.h"
#include "image.h"
#include "kelvra_config.h"
#include "kelvra_image.h"
#include "kelvra_nativeentry.h"
#include "kelvra_parseargs.h"
#include "kelvra_scheduler.h"
#include "kelvra_zip.h"
#include "zip.h"

// ---- recording stand-ins of the runtime ---------------------------------------------------------
namespace {
// Every call the recorders log lands here in call order, so a test that compares the whole vector
// also fails on an extra, missing or reordered runtime call.
std::vector<std::string> gLog;
// Answer of kelvraExceptions_hasPending. A native sets it to 1 to act as one that threw, and SetUp
// puts it back to 0 for each test.
int32_t gPending = 0;
// Target of the recorders that must not return. A test has to call setjmp on it before it runs an
// entry that can reach one of them, since a jump to a stale or unset buffer is undefined.
std::jmp_buf gJump;
ObjectRef gThrownClass = 0, gThrownMessage = 0;
std::string gMessageText;
std::string gPriMapText;
int32_t gTimeSliceAtPriMap = 0;
std::string gPolicyAtPriMap;
alignas(32) uint8_t gHeap[32 * 256];
constexpr ObjectRef kFirstRef = 100;   // block index of gHeap's first block
}  // namespace

// The base is biased so that base + 32 * ref is the address of a block: ref 100 gives gHeap[0] and
// ref 130 gives gHeap + 960. Refs used as real objects must lie in 100..355, the 256 blocks of
// gHeap.
uint64_t kelvraMemoryBase = reinterpret_cast<uint64_t>(gHeap) - 32ull * kFirstRef;

// Logs the state found on arrival before changing it, which lets a test check that the entry
// stored its new state ahead of the call. Returning in THREAD_IN_VM lets the entry carry on as if
// the CPU had been given back.
void kelvraScheduler_syncPointFull(ThreadContext* t) {
  gLog.push_back("sync " + std::to_string(t->state));
  t->state = THREAD_IN_VM;
}
// Clears the request flag, as a caller that tests the flag again would otherwise call twice. The
// context starts zeroed and no test sets the flag, so a "wake head" line in an exact log
// comparison is a failure.
void kelvraScheduler_wakeHeadAfterLeave(ThreadContext* t) {
  gLog.push_back("wake head " + std::to_string(t->state));
  t->wakeHeadOnLeave = 0;
}
void kelvraScheduler_attachAfterTheft(ThreadContext* t) {
  gLog.push_back("theft " + std::to_string(t->state));
  t->state = THREAD_IN_VM;
}
// Pushes three slots: the previous frame index, the handler and the method, with the method also
// tagged as a reference. The generated entry has to undo all of it; the tests look for the old
// frameIndex, the old stack height and a cleared tag in the method's slot.
void kelvra_createTXRFrame(ThreadContext* ctx, intptr_t handler, ObjectRef method) {
  gLog.push_back("frame " + std::to_string(handler) + " " + std::to_string(method));
  int32_t top = ctx->stackTop;
  ctx->valueStack[top] = ctx->frameIndex;
  ctx->valueStack[top + 1] = int32_t(handler);
  ctx->valueStack[top + 2] = int32_t(method);
  ctx->refTags[top + 2] = method;
  ctx->frameIndex = top;
  ctx->stackTop = top + 3;
}
// Takes one tagged stack slot per reference, so the entry must drop these slots as well as the
// arguments. Handing back the same ref keeps the pointer the native receives predictable: 132
// arrives as base + 32 * 132.
ObjectRef kelvraJNIutil_CreateLocalRefNonCounting(ThreadContext* env, ObjectRef object) {
  gLog.push_back("localRef " + std::to_string(object));
  env->valueStack[env->stackTop] = 1;
  env->refTags[env->stackTop++] = object;
  return object;
}
int32_t kelvraExceptions_hasPending(ThreadContext*) { return gPending; }
// Leaves by longjmp, so code after the call in a generated entry does not run. The three jumping
// recorders use the codes 1, 2 and 3, though the tests only tell zero from nonzero.
void kelvra_find_exception_handler(ThreadContext*) {
  gLog.push_back("unwind");
  std::longjmp(gJump, 1);
}
// Keeps the formatted text, cut to 511 characters, and returns the fixed ref 777. Finding 777
// again as the thrown message shows that the string made here is the one passed on to the throw.
ObjectRef kelvraMisc_createJavaString(ThreadContext*, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  gMessageText = text;
  return 777;
}
void kelvra_throw_class(ThreadContext*, ObjectRef exceptionClass, ObjectRef message) {
  gThrownClass = exceptionClass;
  gThrownMessage = message;
  std::longjmp(gJump, 2);
}
void kelvra_throwInternalErrcmsg(ThreadContext*, const char* text) {
  gMessageText = text;
  std::longjmp(gJump, 3);
}
// Copies the time slice and policy as they are at this moment. Checking the final config would not
// show whether they were stored before or after the priority map was parsed. A null policy is
// recorded as an empty string, because std::string cannot be built from null.
void kelvraParseArgs_getPriMap(ApplicationConfig* config, const char* text) {
  gLog.push_back("priMap");
  gPriMapText = text;
  gTimeSliceAtPriMap = config->timeSlice;
  gPolicyAtPriMap = config->defaultPolicy != nullptr ? config->defaultPolicy : "";
}
// The answer differs from the default of 1 that the writer passes, so a verifyLoadedClasses of 0
// proves that the returned value is stored and not the default.
int32_t kelvraParseArgs_getEnvBoolean(const char* name, int32_t defaultValue) {
  gLog.push_back(std::string("envBoolean ") + name + " " + std::to_string(defaultValue));
  return 0;   // as if the variable said "off"
}
int32_t kelvraGraphics_init(void*) { return 1; }
void kelvraGraphics_done() {}
void kelvraConfig_writeCompatBlock(ApplicationConfig* config) {
  gLog.push_back("compat");
  config->jmpBufSize = 200;
}

// ---- implementations of some fixture natives; the others stay unlinked --------------------------
namespace {
// Lets a native reach the running test's context without going through its env argument; SetUp
// points it at the new fixture each time.
ThreadContext* gCtx = nullptr;
int32_t gStateInNative = -1;
void* gSecondArgument = nullptr;
}  // namespace

// A static native, so the second argument is the declaring class. The state is sampled here
// because it is back to THREAD_IN_VM by the time the entry returns.
extern "C" int32_t Java_fx_Natives_add(void* env, void* cls, int32_t a, int32_t b) {
  gStateInNative = gCtx->state;
  gSecondArgument = cls;
  EXPECT_EQ(env, gCtx);
  return a + b;
}
// Each parameter has its own value, so swapped or shifted arguments show up. The narrow types use
// edge values: -3 and -2 need sign extension, while 0xFFFF must stay 65535.
extern "C" int64_t Java_fx_Natives_mix(void*, void* self, int64_t a, double b, void* o, uint8_t z, int8_t by,
                                       uint16_t c, int16_t s, float f) {
  gSecondArgument = self;
  EXPECT_EQ(a, 0x1122334455667788LL);
  EXPECT_EQ(b, -2.5);
  EXPECT_EQ(o, reinterpret_cast<void*>(kelvraMemoryBase + 32ull * 132));
  EXPECT_EQ(z, 1);
  EXPECT_EQ(by, -3);
  EXPECT_EQ(c, 0xFFFF);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(f, 1.5f);
  return -5;
}
// Echoes its argument, so the entry has to turn the pointer back into the same ref, and null back
// into 0.
extern "C" void* Java_fx_Natives_name(void*, void*, void* o) { return o; }
// The descriptor suffix is the JNI long name, needed because touch is overloaded; the ([I)V
// overload has no definition and stays unbound.
extern "C" void Java_fx_Natives_touch__Ljava_lang_String_2(void*, void*, void*) {
  gPending = 1;   // the native throws through JNI
  gCtx->state = THREAD_CPU_STOLEN;   // and the CPU is taken while it is outside the VM
}
extern "C" double Java_fx_Natives_held(void*, void*) { return 0.25; }
namespace {
ObjectRef gWaitSelf = 0;
int64_t gWaitMillis = 0;
int32_t gWaitNanos = 0;
int32_t gStackTopInNative = 0;
}  // namespace
// Direct natives take the context and plain refs instead of JNI pointers. The stack height is
// saved during the call to show that the arguments have not been popped yet.
extern "C" void Kvl_java_lang_Object_wait(ThreadContext* ctx, ObjectRef self, int64_t millis, int32_t nanos) {
  gWaitSelf = self;
  gWaitMillis = millis;
  gWaitNanos = nanos;
  gStackTopInNative = ctx->stackTop;
}
// Returns a ref other than the receiver's (140 gives 141), so a result slot that still holds the
// old value or tag is noticed.
extern "C" ObjectRef Kvl_java_lang_Object_clone(ThreadContext*, ObjectRef self) { return self + 1; }
extern "C" int32_t Kvl_java_lang_Object_hashCode(ThreadContext* ctx, ObjectRef self) {
  EXPECT_EQ(ctx->state, THREAD_IN_VM);
  return int32_t(self) * 3;
}

// ---- helpers -------------------------------------------------------------------------------------
namespace {

// The value and tag arrays run in parallel: slot i of a reference has its ref in tags[i], and a
// primitive has 0 there. Both have 256 slots, and ctx.stackTop starts at 0 through value
// initialisation.
struct Fixture : ::testing::Test {
  ApplicationConfig config{};
  ThreadContext ctx{};
  GcRecord gc{};
  int32_t values[256] = {};
  ObjectRef tags[256] = {};
  std::vector<std::string> initLog;

  void SetUp() override {
    gLog.clear();
    gPending = 0;
    std::memset(gHeap, 0, sizeof gHeap);
    // The writer runs anew for each test. Its log is moved to initLog and then cleared, so gLog
    // holds just the calls the test itself causes.
    kelvraConfig_init(&config);
    initLog = gLog;
    gLog.clear();
    gc.whiteWord = 0x5A5A;   // no object of the fake heap is white unless a test makes it so
    gc.phase = GC_PHASE_MARK;   // the barrier shades white objects only while marking
    // A recognisable old list head. Shading an object must store this 1 in the object's first word
    // and make the object the new head, which the reference result test checks.
    gc.greyHead = 1;
    ctx.gcRecord = &gc;
    ctx.valueStack = values;
    ctx.refTags = tags;
    // Lies far outside the 256 slots, so a frame index left over from a pushed frame cannot be
    // mistaken for it when a test checks that it was restored.
    ctx.frameIndex = 0x4000000;
    ctx.state = THREAD_IN_VM;
    gCtx = &ctx;
  }

  int32_t classNumber(const std::string& name) {
    for (int32_t i = 0; i < config.classCount; i++)
      if (name == config.classNames[i]) return i;
    return -1;
  }

  // The binding record of a class's method, by name and descriptor.
  const NativeBindingRecord* record(const std::string& cls, const std::string& name, const std::string& descriptor) {
    // The class must be in the image, since the number indexes classImages without a check for -1.
    // The 1 << 20 below is an upper bound for the reader, not the size of the class.
    int32_t number = classNumber(cls);
    builder::ImageClass ic = builder::readImageClass(config.classImages[number], 1 << 20, cls);
    auto rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
    for (int32_t r = 0; r < config.nativeBindingCount; r++) {
      if (rows[r].classNumber != number) continue;
      for (int32_t k = 0; k < rows[r].recordCount; k++) {
        // memberIndex is a position in the class's declared methods, so the decoded image supplies
        // the name and descriptor that the binding record lacks.
        const builder::Method& m = ic.file.methods.at(rows[r].records[k].memberIndex);
        if (ic.file.utf8(m.nameIndex) == name && ic.file.utf8(m.descriptorIndex) == descriptor)
          return &rows[r].records[k];
      }
    }
    // Null means that the table has no record for the method. A method that is listed but unbound
    // gives a record whose entries are null instead.
    return nullptr;
  }

  // A method record in the fake heap: declaring class in word 6, register entry in words 4-5.
  ObjectRef method(const NativeBindingRecord* r, ObjectRef declaringClass) {
    // The record always occupies block 10, ref 110, so a second call overwrites the first and just
    // one method is usable at a time.
    ObjectRef m = kFirstRef + 10;
    uint32_t* words = reinterpret_cast<uint32_t*>(gHeap + 32 * 10);
    words[KELVRA_METHOD_WORD_CLASS] = declaringClass;
    uint64_t entry = reinterpret_cast<uint64_t>(r->registerEntry);
    // The 64-bit entry address spans two 32-bit words, hence the memcpy. It may be null, as for a
    // synchronized native.
    std::memcpy(&words[KELVRA_METHOD_WORD_REGISTER_ENTRY], &entry, sizeof entry);
    return m;
  }

  // A reference is pushed with its ref as both value and tag. Leaving out the tag marks the slot
  // as a primitive.
  void push(int32_t v, ObjectRef tag = 0) {
    values[ctx.stackTop] = v;
    tags[ctx.stackTop++] = tag;
  }
  // The low word goes in the lower slot: 0x1122334455667788 puts 0x55667788 at stackTop and
  // 0x11223344 one above. Shifting the unsigned value keeps sign bits out of the split.
  void pushLong(int64_t v) {
    push(int32_t(uint32_t(v)));
    push(int32_t(uint32_t(uint64_t(v) >> 32)));
  }
};

TEST_F(Fixture, WriterStoresTheDescriptionInOrder) {
  EXPECT_STREQ(config.mainClass, "fx/Shapes");
  EXPECT_EQ(config.heapSize, 4194304);
  EXPECT_EQ(config.maxThreads, 64);
  EXPECT_EQ(config.maxHeapSize, 268435456);   // not in the description: the default
  EXPECT_EQ(config.timeSlice, 10000000);
  EXPECT_EQ(config.parseArguments, nullptr);
  EXPECT_EQ(config.verifyLoadedClasses, 0);
  EXPECT_STREQ(config.verifyLoadedClassesVariable, "QRM_VERIFY_CLASSES");
  ASSERT_EQ(config.propertyCount, 2);
  EXPECT_STREQ(config.propertyKeys[0], "fixture.name");
  EXPECT_STREQ(config.propertyValues[0], "builder");
  EXPECT_STREQ(config.propertyKeys[1], "fixture.empty");
  // EXPECT_STREQ tells null from "", so an empty property must be stored as a real empty string.
  EXPECT_STREQ(config.propertyValues[1], "");
  ASSERT_EQ(config.environmentPropertyCount, 1);
  EXPECT_STREQ(config.environmentProperties[0], "fixture.home=FIXTURE_HOME");
  EXPECT_EQ(config.jmpBufSize, 200);
  // The priority map is parsed after the default policy and the time slice are set, and the
  // compatibility block comes last.
  EXPECT_EQ(gPriMapText, "1..10=0/OTHER,sync=1/FIFO,11..38=23..77/FIFO");
  EXPECT_EQ(gTimeSliceAtPriMap, 10000000);
  EXPECT_EQ(gPolicyAtPriMap, "OTHER");
  std::vector<std::string> expected = {"priMap", "envBoolean QRM_VERIFY_CLASSES 1", "compat"};
  EXPECT_EQ(initLog, expected);
  ASSERT_NE(config.idleWaitTable, nullptr);
  // With INT32_MAX as the bound of the third row, no int32_t value lies above it.
  EXPECT_EQ(config.idleWaitTable[2].bound, INT32_MAX);
  EXPECT_EQ(config.idleWaitTable[2].nanoseconds, 100000);
}

TEST_F(Fixture, LinkedImageReadsBackAsTheClassFiles) {
  ASSERT_GT(config.classCount, 30);
  for (int32_t i = 0; i < config.classCount; i++) {
    SCOPED_TRACE(config.classNames[i]);
    if (i > 0) {
      // Strictly less proves both sorted order and the absence of duplicates. strcmp compares
      // unsigned bytes, the same order the builder uses for class numbers.
      EXPECT_LT(std::strcmp(config.classNames[i - 1], config.classNames[i]), 0);
    }
    EXPECT_EQ(reinterpret_cast<uintptr_t>(config.classImages[i]) % IMAGE_CLASS_ALIGNMENT, 0u);
    builder::ImageClass ic = builder::readImageClass(config.classImages[i], 1 << 20, config.classNames[i]);
    EXPECT_EQ(ic.file.name(), config.classNames[i]);
    // Boot classes came from the boot class path, application classes from the jar.
    bool boot = std::string(config.classNames[i]).rfind("java/", 0) == 0;
    EXPECT_EQ((ic.imageAccess & ACC_CLASS_OF_BOOTLOADER) != 0, boot);
  }
  int32_t shapes = classNumber("fx/Shapes");
  ASSERT_GE(shapes, 0);
  builder::ImageClass ic = builder::readImageClass(config.classImages[shapes], 1 << 20, "fx/Shapes");
  // The class has a static initialiser, so it is not flagged as needing none.
  EXPECT_EQ(ic.imageAccess & ACC_CLASS_NO_NEED_TO_INIT, 0);
}

TEST_F(Fixture, ResourcesAreLinkedWithTheirBytes) {
  ASSERT_EQ(config.resourceCount, 1);
  EXPECT_STREQ(config.resourceNames[0], "fx/greeting.txt");
  // Built from the stored size rather than up to a terminator, so a wrong size fails the
  // comparison even when the bytes are right.
  std::string text(reinterpret_cast<const char*>(config.resourceData[0]), config.resourceSizes[0]);
  EXPECT_EQ(text, "Hello from a built-in resource.\n");
}

TEST_F(Fixture, ClassFilesInflateToTheFilesTheBuilderRead) {
  ASSERT_NE(config.classFileTable, nullptr);
  uint64_t deflated = 0, inflated = 0;
  for (int32_t i = 0; i < config.classCount; i++) {
    const std::string name = config.classNames[i];
    SCOPED_TRACE(name);
    // Boot classes came from the boot directory, application classes from the jar of the app directory.
    const bool boot = name.rfind("java/", 0) == 0;
    builder::Bytes expected;
    std::string error;
    ASSERT_TRUE(builder::readFileBytes(std::string(KELVRA_BUILDER_FIXTURES) + (boot ? "/boot/" : "/app/") + name +
                                           ".class", expected, error)) << error;
    // Four words per class: row[0] is the offset of the deflated data in classFileData and the
    // other three describe the entry. Class 3 starts at word 12.
    const uint32_t* row = config.classFileTable + 4 * i;
    const ZipCentralEntry entry = kelvraZip_deflatedEntry(row[1], row[2], row[3]);
    // Fatal on a mismatch, since the extraction below writes into a buffer of the entry's own
    // size. A null result from the extraction means success.
    ASSERT_EQ(entry.size, expected.size());
    builder::Bytes bytes(entry.size);
    EXPECT_EQ(kelvraZip_extract(config.classFileData + row[0], entry, bytes.data()), nullptr);
    EXPECT_EQ(bytes, expected);
    deflated += entry.compressedSize;
    inflated += entry.size;
  }
  // Kept deflated, not as they are.
  EXPECT_LT(deflated, inflated);
}

TEST_F(Fixture, BindingTableChoosesEntriesByLinkedSymbols) {
  auto rows = static_cast<const NativeBindingRow*>(config.nativeBindings);
  for (int32_t r = 0; r < config.nativeBindingCount; r++) {
    std::string name = config.classNames[rows[r].classNumber];
    EXPECT_EQ(rows[r].flags, name.rfind("fx/", 0) == 0 ? 0 : NATIVE_BINDING_BOOT_LOADER) << name;
    EXPECT_EQ(rows[r].className, nullptr);
    // Strictly rising indexes also rule out two records for one method.
    for (int32_t k = 1; k < rows[r].recordCount; k++)
      EXPECT_LT(rows[r].records[k - 1].memberIndex, rows[r].records[k].memberIndex);
  }
  // JNI-style, linked: an entry pair.
  const NativeBindingRecord* add = record("fx/Natives", "add", "(II)I");
  ASSERT_NE(add, nullptr);
  EXPECT_NE(add->stackEntry, nullptr);
  EXPECT_NE(add->registerEntry, nullptr);
  // Overloaded: only the long name counts.
  EXPECT_NE(record("fx/Natives", "touch", "(Ljava/lang/String;)V")->stackEntry, nullptr);
  // Application natives without an implementation stay unbound (bound by symbol at run time).
  EXPECT_EQ(record("fx/Natives", "touch", "([I)V")->stackEntry, nullptr);
  // Synchronized: no register entry, so the interpreter takes the monitor around the call.
  EXPECT_NE(record("fx/Natives", "held", "()D")->stackEntry, nullptr);
  EXPECT_EQ(record("fx/Natives", "held", "()D")->registerEntry, nullptr);
  // Direct native: the shared adapter, the implementation as register entry.
  const NativeBindingRecord* hash = record("java/lang/Object", "hashCode", "()I");
  // The register entry is the implementation itself, with no wrapper between, because a direct
  // native already has the register calling form.
  EXPECT_EQ(hash->registerEntry, reinterpret_cast<const void*>(&Kvl_java_lang_Object_hashCode));
  EXPECT_NE(hash->stackEntry, nullptr);
  // Boot natives without an implementation: the throwing stub, and the preload of its class.
  const NativeBindingRecord* getClass = record("java/lang/Object", "getClass", "()Ljava/lang/Class;");
  EXPECT_NE(getClass->stackEntry, nullptr);
  EXPECT_EQ(getClass->registerEntry, nullptr);
  ASSERT_EQ(config.preloadCount, 1);
  auto preload = static_cast<const PreloadEntry*>(config.preloadClasses);
  EXPECT_STREQ(preload[0].className, "java/lang/UnsupportedOperationException");
  EXPECT_EQ(preload[0].loaderKind, 1);
}

TEST_F(Fixture, JniStackEntryFollowsTheProtocol) {
  const NativeBindingRecord* add = record("fx/Natives", "add", "(II)I");
  ObjectRef m = method(add, 150);
  // Puts base at 1, so the arguments are in slots 1 and 2, the sum replaces slot 1 and stackTop
  // ends at 2. The 99 in slot 0 must survive.
  push(99);   // a slot of the caller below the arguments
  int32_t base = ctx.stackTop;
  push(5);
  push(7);
  add->stackEntry(&ctx, m);
  EXPECT_EQ(ctx.stackTop, base + 1);
  EXPECT_EQ(values[base], 12);
  EXPECT_EQ(values[base - 1], 99);
  EXPECT_EQ(gStateInNative, THREAD_OUTSIDE_VM);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
  EXPECT_EQ(ctx.frameIndex, 0x4000000);
  EXPECT_EQ(gSecondArgument, reinterpret_cast<void*>(kelvraMemoryBase + 32ull * 150));   // the class
  // A single logged call: int arguments need no local references, and the class of a static native
  // is passed without one.
  EXPECT_EQ(gLog, std::vector<std::string>{"frame -1 " + std::to_string(m)});
  // Looks beyond the result as well, because a tag left in a popped slot, such as the frame's
  // method tag, would still name an object.
  for (int32_t s = base; s < 256; s++) EXPECT_EQ(tags[s], 0u) << s;
}

TEST_F(Fixture, JniReferenceArgumentsAndResults) {
  const NativeBindingRecord* name = record("fx/Natives", "name", "(Ljava/lang/Object;)Ljava/lang/String;");
  ObjectRef m = method(name, 150);
  // Object 130 is white: storing it as the result shades it onto the grey list.
  uint32_t* object = reinterpret_cast<uint32_t*>(gHeap + 32 * (130 - kFirstRef));
  // Equal to gc.whiteWord, which makes the object white for the barrier.
  object[0] = 0x5A5A;
  int32_t base = ctx.stackTop;
  push(130, 130);
  name->stackEntry(&ctx, m);
  EXPECT_EQ(ctx.stackTop, base + 1);
  EXPECT_EQ(values[base], 130);
  EXPECT_EQ(tags[base], 130u);
  EXPECT_EQ(gc.greyHead, 130u);
  // The object's first word now holds the previous list head, 1, and greyHead is 130: the object
  // was linked in front.
  EXPECT_EQ(object[0], 1u);
  std::vector<std::string> expected = {"localRef 130", "frame -1 " + std::to_string(m)};
  EXPECT_EQ(gLog, expected);
  for (int32_t s = base + 1; s < 256; s++) EXPECT_EQ(tags[s], 0u) << s;
  // A null argument gets no local reference and a null result has no tag.
  gLog.clear();
  // The first result is still on the stack, so this argument and its result use slot base + 1.
  push(0, 0);
  name->stackEntry(&ctx, m);
  EXPECT_EQ(ctx.stackTop, base + 2);
  EXPECT_EQ(values[base + 1], 0);
  EXPECT_EQ(tags[base + 1], 0u);
  EXPECT_EQ(gLog, (std::vector<std::string>{"frame -1 " + std::to_string(m)}));
}

TEST_F(Fixture, JniInstanceNativeWithEveryArgumentKind) {
  const NativeBindingRecord* mix = record("fx/Natives", "mix", "(JDLjava/lang/Object;ZBCSF)J");
  ObjectRef m = method(mix, 150);
  int32_t base = ctx.stackTop;
  push(131, 131);   // receiver
  pushLong(0x1122334455667788LL);
  double d = -2.5;
  int64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  // The double travels as its raw 64 bits in two slots, like a long. The arguments fill 11 slots:
  // 1 receiver, 2 + 2 for the wide values, 1 reference and 5 narrow ones.
  pushLong(bits);
  push(132, 132);
  push(1);
  push(-3);
  push(0xFFFF);
  push(-2);
  float f = 1.5f;
  int32_t fbits;
  std::memcpy(&fbits, &f, sizeof fbits);
  push(fbits);
  ctx.preemptFlag = 1;   // a pre-emption request is honoured before leaving the VM
  mix->stackEntry(&ctx, m);
  EXPECT_EQ(gSecondArgument, reinterpret_cast<void*>(kelvraMemoryBase + 32ull * 131));
  EXPECT_EQ(ctx.stackTop, base + 2);
  // The long -5 is split into low word -5 and high word -1, the sign extension.
  EXPECT_EQ(values[base], -5);
  EXPECT_EQ(values[base + 1], -1);
  // Local references come before the frame, and the frame before the state change, so the stack is
  // complete by the time the thread may lose the CPU.
  std::vector<std::string> expected = {"localRef 131", "localRef 132", "frame -1 " + std::to_string(m),
                                       "sync " + std::to_string(THREAD_YIELD_REQUESTED)};
  ctx.preemptFlag = 0;
  EXPECT_EQ(gLog, expected);
}

TEST_F(Fixture, PendingExceptionStaysPendingFromTheStackEntryAndUnwindsFromTheRegisterEntry) {
  const NativeBindingRecord* touch = record("fx/Natives", "touch", "(Ljava/lang/String;)V");
  ObjectRef m = method(touch, 150);
  int32_t base = ctx.stackTop;
  push(140, 140);
  push(141, 141);
  touch->stackEntry(&ctx, m);   // returns normally
  EXPECT_EQ(ctx.stackTop, base);
  EXPECT_EQ(ctx.state, THREAD_IN_VM);
  EXPECT_EQ(gLog.back(), "theft " + std::to_string(THREAD_CPU_STOLEN));

  gLog.clear();
  // The first call left it at 1. Clearing it makes the native itself raise the exception again
  // during the second call.
  gPending = 0;
  // The register entry has no method parameter and takes the method from the context, so this must
  // be set before the call.
  ctx.calleeMethod = int32_t(m);
  auto reg = reinterpret_cast<void (*)(ThreadContext*, ObjectRef, ObjectRef)>(touch->registerEntry);
  // The first pass returns 0 and makes the call; the unwind recorder then jumps back here with 1,
  // which skips the failure line.
  if (setjmp(gJump) == 0) {
    reg(&ctx, 140, 141);
    ADD_FAILURE() << "the register entry returned with an exception pending";
  }
  EXPECT_EQ(gLog.back(), "unwind");
}

TEST_F(Fixture, DoubleResultTakesTwoSlots) {
  const NativeBindingRecord* held = record("fx/Natives", "held", "()D");
  ObjectRef m = method(held, 150);
  int32_t base = ctx.stackTop;
  push(131, 131);
  held->stackEntry(&ctx, m);
  ASSERT_EQ(ctx.stackTop, base + 2);
  double d = 0;
  // Joins the slots low word first: 0.25 is 0x3FD0000000000000, so slot base holds 0 and the next
  // 0x3FD00000. The uint32_t casts stop a negative low word from spilling into the high half.
  uint64_t bits = uint64_t(uint32_t(values[base])) | uint64_t(uint32_t(values[base + 1])) << 32;
  std::memcpy(&d, &bits, sizeof d);
  EXPECT_EQ(d, 0.25);
  // This slot held the receiver 131; its old tag must go, or the low half of the double would
  // count as a reference.
  EXPECT_EQ(tags[base], 0u);
}

TEST_F(Fixture, RegisterEntryReturnsTheResultAndRestoresTheStack) {
  const NativeBindingRecord* add = record("fx/Natives", "add", "(II)I");
  ObjectRef m = method(add, 150);
  ctx.calleeMethod = int32_t(m);
  push(1);
  int32_t top = ctx.stackTop;
  auto reg = reinterpret_cast<int32_t (*)(ThreadContext*, int32_t, int32_t)>(add->registerEntry);
  // The result comes back as an ordinary C return value, so the stack must end at its old height
  // of 1 with nothing added.
  EXPECT_EQ(reg(&ctx, 20, 22), 42);
  EXPECT_EQ(ctx.stackTop, top);
  EXPECT_EQ(ctx.frameIndex, 0x4000000);
}

TEST_F(Fixture, DirectAdapterCallsTheRegisterEntryInsideTheVm) {
  const NativeBindingRecord* hash = record("java/lang/Object", "hashCode", "()I");
  ObjectRef m = method(hash, 150);
  int32_t base = ctx.stackTop;
  push(140, 140);
  hash->stackEntry(&ctx, m);
  EXPECT_EQ(ctx.stackTop, base + 1);
  // 140 * 3, written over the receiver's slot, whose tag has to be cleared because the result is
  // an int.
  EXPECT_EQ(values[base], 420);
  EXPECT_EQ(tags[base], 0u);
  EXPECT_TRUE(gLog.empty());   // no frame, no local references, no state change
}

TEST_F(Fixture, OtherBuilderHooks) {
  KelvraInitFunctions pair{};
  kelvra_getInitFunctions(&pair);
  EXPECT_EQ(pair.init, &kelvraGraphics_init);
  EXPECT_EQ(pair.done, &kelvraGraphics_done);
  EXPECT_EQ(kelvra_initCode(&ctx, 0), 1);
}

TEST_F(Fixture, DirectAdapterArgumentsStayRootedDuringTheCall) {
  const NativeBindingRecord* wait = record("java/lang/Object", "wait", "(JI)V");
  ObjectRef m = method(wait, 150);
  int32_t base = ctx.stackTop;
  push(140, 140);
  // Needs both words, so swapped or lost halves change the value the native sees.
  pushLong(-123456789012345LL);
  push(77);
  wait->stackEntry(&ctx, m);
  EXPECT_EQ(gWaitSelf, 140u);
  EXPECT_EQ(gWaitMillis, -123456789012345LL);
  EXPECT_EQ(gWaitNanos, 77);
  // Four slots: one for the receiver, two for the long and one for the int. A direct native gets
  // no local references, so the tagged argument slot is what keeps the receiver visible to the
  // collector.
  EXPECT_EQ(gStackTopInNative, base + 4);   // the receiver's tag was still on the stack
  EXPECT_EQ(ctx.stackTop, base);
  for (int32_t s = base; s < base + 4; s++) EXPECT_EQ(tags[s], 0u);
}

TEST_F(Fixture, DirectAdapterReferenceResultIsTaggedAndShaded) {
  const NativeBindingRecord* clone = record("java/lang/Object", "clone", "()Ljava/lang/Object;");
  ObjectRef m = method(clone, 150);
  uint32_t* object = reinterpret_cast<uint32_t*>(gHeap + 32 * (141 - kFirstRef));
  object[0] = 0x5A5A;   // white
  int32_t base = ctx.stackTop;
  push(140, 140);
  clone->stackEntry(&ctx, m);
  EXPECT_EQ(ctx.stackTop, base + 1);
  EXPECT_EQ(values[base], 141);
  // The receiver's tag 140 in the same slot is replaced by the result's, and the white object 141
  // becomes the head of the grey list.
  EXPECT_EQ(tags[base], 141u);
  EXPECT_EQ(gc.greyHead, 141u);
}

TEST_F(Fixture, UnimplementedNativeThrowsUnsupportedOperation) {
  const NativeBindingRecord* getClass = record("java/lang/Object", "getClass", "()Ljava/lang/Class;");
  auto preload = static_cast<const PreloadEntry*>(config.preloadClasses);
  *preload[0].classSlot = 555;   // as the runtime's preload would
  ObjectRef m = method(getClass, 150);
  push(140, 140);
  if (setjmp(gJump) == 0) {
    getClass->stackEntry(&ctx, m);
    ADD_FAILURE() << "the stub returned";
  }
  EXPECT_EQ(gThrownClass, 555u);
  EXPECT_EQ(gThrownMessage, 777u);
  EXPECT_EQ(gMessageText, "Native method Kvl_java_lang_Object_getClass not implemented");
}

}  // namespace
