// The management function table: the version check, the slot order, the reserved slots, each
// refusal's exception, the long and bool attributes against the VM's counters and flag word, the
// peak reset and the input arguments. The entries are called with the test VM's context as JNIEnv,
// its JNI functions replaced by a recorder of the calls the entries make into the JNI.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kelvra_jmm.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "test_interpreter_fixture.h"

namespace {

// What the entries did through the JNI.
struct Recorder {
  std::vector<std::string> foundClasses;
  std::string thrownClass, thrownMessage;
  int32_t throws = 0;
  bool failStrings = false;
  std::vector<std::string> arrayElements;
  int32_t arrayLength = -1;
};
Recorder rec;
int classHandle, arrayHandle, stringHandles[16];
std::string strings[16];
int32_t stringCount = 0;

jclass findClass(JNIEnv*, const char* name) {
  rec.foundClasses.push_back(name);
  return reinterpret_cast<jclass>(&classHandle);
}
jint throwNew(JNIEnv*, jclass cls, const char* message) {
  EXPECT_EQ(cls, reinterpret_cast<jclass>(&classHandle));
  rec.thrownClass = rec.foundClasses.empty() ? "" : rec.foundClasses.back();
  rec.thrownMessage = message;
  rec.throws++;
  return 0;
}
jboolean exceptionCheck(JNIEnv*) { return rec.throws > 0 ? JNI_TRUE : JNI_FALSE; }
jobjectArray newObjectArray(JNIEnv*, jsize length, jclass, jobject) {
  rec.arrayLength = length;
  rec.arrayElements.assign(size_t(length), "");
  return reinterpret_cast<jobjectArray>(&arrayHandle);
}
jstring newStringUTF(JNIEnv*, const char* text) {
  if (rec.failStrings || stringCount == 16) return nullptr;
  strings[stringCount] = text;
  return reinterpret_cast<jstring>(&stringHandles[stringCount++]);
}
void setObjectArrayElement(JNIEnv*, jobjectArray array, jsize index, jobject value) {
  EXPECT_EQ(array, reinterpret_cast<jobjectArray>(&arrayHandle));
  ASSERT_LT(size_t(index), rec.arrayElements.size());
  rec.arrayElements[size_t(index)] = strings[reinterpret_cast<int*>(value) - stringHandles];
}
void deleteLocalRef(JNIEnv*, jobject) {}

// jmm.h's entries in table order, as the table must lay them out.
const char* const kSlotOrder[KELVRA_JMM_SLOT_COUNT] = {
    nullptr, nullptr, "GetVersion", "GetOptionalSupport", "GetInputArguments", "GetThreadInfo",
    "GetInputArgumentArray", "GetMemoryPools", "GetMemoryManagers", "GetMemoryPoolUsage", "GetPeakMemoryPoolUsage",
    "GetThreadAllocatedMemory", "GetMemoryUsage", "GetLongAttribute", "GetBoolAttribute", "SetBoolAttribute",
    "GetLongAttributes", "FindCircularBlockedThreads", "GetThreadCpuTime", "GetVMGlobalNames", "GetVMGlobals",
    "GetInternalThreadTimes", "ResetStatistic", "SetPoolSensor", "SetPoolThreshold", "GetPoolCollectionUsage",
    "GetGCExtAttributeInfo", "GetLastGCStat", "GetThreadCpuTimeWithKind", "GetThreadCpuTimesWithKind", "DumpHeap0",
    "FindDeadlocks", "SetVMGlobal", nullptr, "DumpThreads", "SetGCNotificationEnabled", "GetDiagnosticCommands",
    "GetDiagnosticCommandInfo", "GetDiagnosticCommandArgumentsInfo", "ExecuteDiagnosticCommand",
    "SetDiagnosticFrameworkNotificationEnabled",
};

int32_t slotOf(const char* name) {
  for (int32_t i = 0; i < KELVRA_JMM_SLOT_COUNT; i++) {
    if (kSlotOrder[i] != nullptr && strcmp(kSlotOrder[i], name) == 0) return i;
  }
  return -1;
}

// Calls the entry through its slot with value-initialised arguments; a non-void result must be the
// failure value.
template <typename R, typename... A, typename V>
void checkRefused(void* slot, JNIEnv* env, R (*)(JNIEnv*, A...), V expected, const char* name) {
  ASSERT_NE(slot, nullptr) << name;
  auto f = reinterpret_cast<R (*)(JNIEnv*, A...)>(slot);
  if constexpr (std::is_void_v<R>) {
    f(env, A{}...);
  } else {
    EXPECT_EQ(f(env, A{}...), R(expected())) << name;
  }
}

struct JmmTable : ::testing::Test {
  enginetest::EngineVm v;
  JNINativeInterface_ jni{};
  ThreadContext* table[1] = {};
  const JmmInterface* jmm = nullptr;

  void SetUp() override {
    v.create();
    v.vm->classDefinitionMonitor = kelvraMonitor_allocMonitorObject(v.ctx);
    v.vm->threadPoolMonitor = kelvraMonitor_allocMonitorObject(v.ctx);
    ASSERT_NE(kelvraGC_addToRoots(v.ctx, v.vm->classDefinitionMonitor), 0u);
    ASSERT_NE(kelvraGC_addToRoots(v.ctx, v.vm->threadPoolMonitor), 0u);
    table[0] = v.ctx;
    v.vm->threads = table;
    v.vm->threadCount = 1;
    v.ctx->osThread.createdThread = pthread_self();
    v.ctx->state = THREAD_OUTSIDE_VM;
    jni.FindClass = findClass;
    jni.ThrowNew = throwNew;
    jni.ExceptionCheck = exceptionCheck;
    jni.NewObjectArray = newObjectArray;
    jni.NewStringUTF = newStringUTF;
    jni.SetObjectArrayElement = setObjectArrayElement;
    jni.DeleteLocalRef = deleteLocalRef;
    v.ctx->jniFunctions = &jni;
    rec = Recorder{};
    stringCount = 0;
    jmm = static_cast<const JmmInterface*>(JVM_GetManagement(JMM_VERSION_1_0));
    ASSERT_NE(jmm, nullptr);
  }
  JNIEnv* env() { return reinterpret_cast<JNIEnv*>(v.ctx); }
  template <typename F>
  F entry(const char* name) {
    const int32_t slot = slotOf(name);
    EXPECT_GE(slot, 0) << name;
    return reinterpret_cast<F>(jmm->slot[slot]);
  }
  jlong longAttribute(jint attribute) {
    return entry<decltype(&kelvraJMM_GetLongAttribute)>("GetLongAttribute")(env(), nullptr, attribute);
  }
  jboolean setBool(jint attribute, bool on) {
    return entry<decltype(&kelvraJMM_SetBoolAttribute)>("SetBoolAttribute")(env(), attribute, on ? JNI_TRUE : JNI_FALSE);
  }
  jboolean getBool(jint attribute) {
    return entry<decltype(&kelvraJMM_GetBoolAttribute)>("GetBoolAttribute")(env(), attribute);
  }
  // The one exception thrown since the last call, then forgotten.
  void expectThrown(const std::string& message, const std::string& what) {
    EXPECT_EQ(rec.throws, 1) << what;
    EXPECT_EQ(rec.thrownClass, "java/lang/UnsupportedOperationException") << what;
    EXPECT_EQ(rec.thrownMessage, message) << what;
    rec.throws = 0;
    rec.thrownMessage.clear();
  }
};

TEST(JmmVersion, OnlyVersionOneZeroGetsTheTable) {
  EXPECT_NE(JVM_GetManagement(0x20010000), nullptr);
  for (jint version : {0x20010203, 0x20020000, 0x20000000, 0x30010000, 0, -1}) {
    EXPECT_EQ(JVM_GetManagement(version), nullptr) << std::hex << version;
  }
  EXPECT_EQ(JVM_GetManagement(0x20010000), JVM_GetManagement(0x20010000));
}

TEST_F(JmmTable, SlotsFollowTheHeaderOrderWithNullReservedWords) {
  struct Named {
    const char* name;
    void* function;
  };
  std::vector<Named> answered = {
      {"GetVersion", reinterpret_cast<void*>(&kelvraJMM_GetVersion)},
      {"GetOptionalSupport", reinterpret_cast<void*>(&kelvraJMM_GetOptionalSupport)},
      {"GetInputArgumentArray", reinterpret_cast<void*>(&kelvraJMM_GetInputArgumentArray)},
      {"GetLongAttribute", reinterpret_cast<void*>(&kelvraJMM_GetLongAttribute)},
      {"GetBoolAttribute", reinterpret_cast<void*>(&kelvraJMM_GetBoolAttribute)},
      {"SetBoolAttribute", reinterpret_cast<void*>(&kelvraJMM_SetBoolAttribute)},
      {"GetLongAttributes", reinterpret_cast<void*>(&kelvraJMM_GetLongAttributes)},
      {"ResetStatistic", reinterpret_cast<void*>(&kelvraJMM_ResetStatistic)},
      {"GetThreadInfo", reinterpret_cast<void*>(&kelvraJMM_GetThreadInfo)},
      {"DumpThreads", reinterpret_cast<void*>(&kelvraJMM_DumpThreads)},
      {"FindDeadlocks", reinterpret_cast<void*>(&kelvraJMM_FindDeadlocks)},
      {"GetMemoryPools", reinterpret_cast<void*>(&kelvraJMM_GetMemoryPools)},
      {"GetMemoryManagers", reinterpret_cast<void*>(&kelvraJMM_GetMemoryManagers)},
      {"GetMemoryPoolUsage", reinterpret_cast<void*>(&kelvraJMM_GetMemoryPoolUsage)},
      {"GetMemoryUsage", reinterpret_cast<void*>(&kelvraJMM_GetMemoryUsage)},
  };
#define NAMED(name, ...) answered.push_back({#name, reinterpret_cast<void*>(&kelvraJMM_##name)});
  KELVRA_JMM_REFUSED_ENTRIES(NAMED)
#undef NAMED
  EXPECT_EQ(answered.size(), size_t(KELVRA_JMM_SLOT_COUNT - 3));
  for (const Named& n : answered) {
    const int32_t slot = slotOf(n.name);
    ASSERT_GE(slot, 0) << n.name;
    EXPECT_EQ(jmm->slot[slot], n.function) << n.name;
  }
  for (int32_t slot : {0, 1, 33}) EXPECT_EQ(jmm->slot[slot], nullptr) << slot;
  for (int32_t slot = 0; slot < KELVRA_JMM_SLOT_COUNT; slot++) {
    EXPECT_EQ(kSlotOrder[slot] == nullptr, jmm->slot[slot] == nullptr) << slot;
  }
  EXPECT_EQ(entry<decltype(&kelvraJMM_GetVersion)>("GetVersion")(env()), 0x20010203);
}

TEST_F(JmmTable, EntriesWithoutAFigureThrowWithTheirNames) {
  int32_t refused = 0;
  // Each entry called through its slot with empty arguments: the exception names it, the result is
  // the entry's failure value (null, -1, or nothing).
#define CALL_REFUSED(name, R, value, ...)                                                      \
  checkRefused(jmm->slot[slotOf(#name)], env(), &kelvraJMM_##name, [] { return value; }, #name); \
  expectThrown("*** missing JmmInterface function kelvraJMM_" #name, #name);                     \
  refused++;
  KELVRA_JMM_REFUSED_ENTRIES(CALL_REFUSED)
#undef CALL_REFUSED
  EXPECT_GE(refused, 20);
  // A few of them by hand, as a caller of the table calls them.
  using CpuTime = jlong (*)(JNIEnv*, jlong);
  EXPECT_EQ(reinterpret_cast<CpuTime>(jmm->slot[18])(env(), 1), -1);
  expectThrown("*** missing JmmInterface function kelvraJMM_GetThreadCpuTime", "slot 18");
}

TEST_F(JmmTable, OptionalSupportClaimsTheBootClassPathMonitorAndSynchronizerUsage) {
  auto get = entry<decltype(&kelvraJMM_GetOptionalSupport)>("GetOptionalSupport");
  uint32_t word = 0xffffffffu;
  EXPECT_EQ(get(env(), reinterpret_cast<jmmOptionalSupport*>(&word)), 0);
  EXPECT_EQ(word, (1u << 5) | (1u << 6) | (1u << 7));
  EXPECT_EQ(get(env(), nullptr), -1);
  EXPECT_EQ(rec.throws, 0);
}

TEST_F(JmmTable, LongAttributesAnswerTheCounters) {
  VmRecord* vm = v.vm;
  vm->activeThreads = 5;
  vm->peakThreadsSinceReset = 9;
  vm->nonDaemonCount = 2;
  v.ctx->state = THREAD_IN_VM;
  const int64_t before = kelvraMisc_currentTimeMillis(v.ctx);
  v.ctx->state = THREAD_OUTSIDE_VM;
  vm->startMillis = before - 1500;
  EXPECT_EQ(longAttribute(JMM_THREAD_LIVE_COUNT), 5);
  EXPECT_EQ(longAttribute(JMM_THREAD_PEAK_COUNT), 9);
  EXPECT_EQ(longAttribute(JMM_THREAD_DAEMON_COUNT), 3);
  EXPECT_EQ(longAttribute(JMM_JVM_INIT_DONE_TIME_MS), before - 1500);
  const jlong uptime = longAttribute(JMM_JVM_UPTIME_MS);
  v.ctx->state = THREAD_IN_VM;
  const int64_t after = kelvraMisc_currentTimeMillis(v.ctx);
  v.ctx->state = THREAD_OUTSIDE_VM;
  EXPECT_GE(uptime, 1500);
  EXPECT_LE(uptime, after - vm->startMillis);
  EXPECT_EQ(longAttribute(JMM_OS_PROCESS_ID), getpid());
  // The collector's finished cycles, as a 32-bit count.
  for (int64_t cycles : {int64_t(0), int64_t(17), int64_t(0x7fffffff), int64_t(0x80000001)}) {
    v.ctx->gcRecord->completedCycles = cycles;
    EXPECT_EQ(longAttribute(JMM_GC_COUNT), static_cast<int32_t>(cycles)) << cycles;
  }
  EXPECT_EQ(rec.throws, 0);
  EXPECT_EQ(v.ctx->state, THREAD_OUTSIDE_VM) << "left the VM again";
  // More non-daemon threads than live ones (a count between updates) never gives a negative count.
  vm->nonDaemonCount = 7;
  EXPECT_EQ(longAttribute(JMM_THREAD_DAEMON_COUNT), 0);
}

TEST_F(JmmTable, LongAttributesWithoutAFigureThrow) {
  struct Case {
    jint number;
    const char* name;
  };
  const Case unsupported[] = {
      {1, "JMM_CLASS_LOADED_COUNT"},          {2, "JMM_CLASS_UNLOADED_COUNT"},
      {3, "JMM_THREAD_TOTAL_COUNT"},          {8, "JMM_COMPILE_TOTAL_TIME_MS"},
      {9, "JMM_GC_TIME_MS"},
      {100, "JMM_INTERNAL_ATTRIBUTE_INDEX"},  {101, "JMM_CLASS_LOADED_BYTES"},
      {102, "JMM_CLASS_UNLOADED_BYTES"},      {103, "JMM_TOTAL_CLASSLOAD_TIME_MS"},
      {104, "JMM_VM_GLOBAL_COUNT"},           {105, "JMM_SAFEPOINT_COUNT"},
      {106, "JMM_TOTAL_SAFEPOINTSYNC_TIME_MS"}, {107, "JMM_TOTAL_STOPPED_TIME_MS"},
      {108, "JMM_TOTAL_APP_TIME_MS"},         {109, "JMM_VM_THREAD_COUNT"},
      {110, "JMM_CLASS_INIT_TOTAL_COUNT"},    {111, "JMM_CLASS_INIT_TOTAL_TIME_MS"},
      {112, "JMM_METHOD_DATA_SIZE_BYTES"},    {113, "JMM_CLASS_VERIFY_TOTAL_TIME_MS"},
      {114, "JMM_SHARED_CLASS_LOADED_COUNT"}, {115, "JMM_SHARED_CLASS_UNLOADED_COUNT"},
      {116, "JMM_SHARED_CLASS_LOADED_BYTES"}, {117, "JMM_SHARED_CLASS_UNLOADED_BYTES"},
      {200, "JMM_OS_ATTRIBUTE_INDEX"},        {202, "JMM_OS_MEM_TOTAL_PHYSICAL_BYTES"},
      {401, "JMM_GC_EXT_ATTRIBUTE_INFO_SIZE"},
  };
  for (const Case& c : unsupported) {
    EXPECT_EQ(longAttribute(c.number), -1) << c.name;
    expectThrown(std::string(c.name) + " attribute not supported", c.name);
  }
  for (jint unknown : {0, 12, 99, 118, 203, 400, 402, -4}) {
    EXPECT_EQ(longAttribute(unknown), -1) << unknown;
    expectThrown("Attribute unknown", std::to_string(unknown));
  }
}

TEST_F(JmmTable, GetLongAttributesStopsAtTheFirstRefusal) {
  v.vm->activeThreads = 4;
  v.vm->peakThreadsSinceReset = 6;
  auto many = entry<decltype(&kelvraJMM_GetLongAttributes)>("GetLongAttributes");
  jint attributes[] = {JMM_THREAD_LIVE_COUNT, JMM_THREAD_PEAK_COUNT, JMM_OS_PROCESS_ID};
  jlong results[3] = {0, 0, 0};
  EXPECT_EQ(many(env(), nullptr, attributes, 3, results), 3);
  EXPECT_EQ(results[0], 4);
  EXPECT_EQ(results[1], 6);
  EXPECT_EQ(results[2], getpid());
  jint withRefused[] = {JMM_THREAD_LIVE_COUNT, JMM_CLASS_LOADED_COUNT, JMM_THREAD_PEAK_COUNT};
  jlong partial[3] = {7, 7, 7};
  EXPECT_EQ(many(env(), nullptr, withRefused, 3, partial), 0);
  expectThrown("JMM_CLASS_LOADED_COUNT attribute not supported", "second attribute");
  EXPECT_EQ(partial[0], 4);
  EXPECT_EQ(partial[1], -1);
  EXPECT_EQ(partial[2], 7) << "nothing read after the refusal";
}

TEST_F(JmmTable, BoolAttributesSetAndClearTheirBitOnly) {
  struct Case {
    jint attribute;
    int32_t bit;
  };
  const Case cases[] = {{21, 2}, {22, 1}, {23, 8}, {24, 16}, {25, 32}};
  const int32_t other = 4;   // a flag no attribute names
  v.vm->verboseFlags = other;
  for (const Case& c : cases) {
    EXPECT_EQ(getBool(c.attribute), JNI_FALSE) << c.attribute;
    EXPECT_EQ(setBool(c.attribute, true), JNI_TRUE) << c.attribute;
    EXPECT_EQ(v.vm->verboseFlags, other | c.bit) << c.attribute;
    EXPECT_EQ(getBool(c.attribute), JNI_TRUE) << c.attribute;
    EXPECT_EQ(setBool(c.attribute, true), JNI_TRUE) << "setting twice keeps it " << c.attribute;
    EXPECT_EQ(setBool(c.attribute, false), JNI_FALSE) << c.attribute;
    EXPECT_EQ(v.vm->verboseFlags, other) << c.attribute;
  }
  v.vm->verboseFlags = other | 1 | 32;
  EXPECT_EQ(getBool(22), JNI_TRUE);
  EXPECT_EQ(getBool(25), JNI_TRUE);
  EXPECT_EQ(getBool(21), JNI_FALSE);
  EXPECT_EQ(rec.throws, 0);
  EXPECT_EQ(v.ctx->state, THREAD_OUTSIDE_VM) << "left the VM again";
  for (jint unknown : {0, 20, 26, 801}) {
    EXPECT_EQ(setBool(unknown, true), JNI_FALSE) << unknown;
    expectThrown("unsupported JMM bool attribute", std::to_string(unknown));
    EXPECT_EQ(v.vm->verboseFlags, other | 1 | 32) << "an unknown attribute changes no flag " << unknown;
    EXPECT_EQ(setBool(unknown, false), JNI_FALSE) << unknown;
    expectThrown("unsupported JMM bool attribute", std::to_string(unknown));
    EXPECT_EQ(v.vm->verboseFlags, other | 1 | 32) << unknown;
    EXPECT_EQ(getBool(unknown), JNI_FALSE) << unknown;
    expectThrown("unsupported JMM bool attribute", std::to_string(unknown));
  }
}

TEST_F(JmmTable, ResetStatisticResetsOnlyThePeakThreadCount) {
  auto reset = entry<decltype(&kelvraJMM_ResetStatistic)>("ResetStatistic");
  v.vm->activeThreads = 3;
  v.vm->peakThreadsSinceReset = 11;
  jvalue none{};
  const char* refusal =
      "*** The following options in kelvraJMM_ResetStatistic are not supported: "
      "JMM_STAT_THREAD_CONTENTION_COUNT,JMM_STAT_THREAD_CONTENTION_TIME, JMM_STAT_PEAK_POOL_USAGE, JMM_STAT_GC_STAT";
  for (jint other : {802, 803, 804, 805, 0}) {
    EXPECT_EQ(reset(env(), none, other), JNI_FALSE) << other;
    expectThrown(refusal, std::to_string(other));
  }
  EXPECT_EQ(v.vm->peakThreadsSinceReset, 11);
  EXPECT_EQ(reset(env(), none, 801), JNI_TRUE);
  EXPECT_EQ(v.vm->peakThreadsSinceReset, 3);
  EXPECT_EQ(longAttribute(JMM_THREAD_PEAK_COUNT), 3);
  EXPECT_EQ(rec.throws, 0);
}

TEST_F(JmmTable, InputArgumentArrayHoldsTheReportedOptions) {
  auto arguments = entry<decltype(&kelvraJMM_GetInputArgumentArray)>("GetInputArgumentArray");
  char prog[] = "kelvravm", xmx[] = "-Xmx4m", cp[] = "-cp", path[] = "app.jar", prop[] = "-Dk=v", main[] = "Main";
  char* argv[] = {prog, xmx, cp, path, prop, main};
  v.vm->vmArgv = argv;
  v.vm->vmArgc = 5;   // the main class is the first application argument
  EXPECT_EQ(arguments(env()), reinterpret_cast<jobjectArray>(&arrayHandle));
  EXPECT_EQ(rec.arrayLength, 2);
  EXPECT_EQ(rec.arrayElements, (std::vector<std::string>{"-Xmx4m", "-Dk=v"}));
  EXPECT_EQ(rec.foundClasses, std::vector<std::string>{"java/lang/String"});
  // A string that cannot be made gives null.
  rec = Recorder{};
  rec.failStrings = true;
  EXPECT_EQ(arguments(env()), nullptr);
  // Only the program name, or only a class path: no array at all.
  for (int32_t count : {1, 0}) {
    rec = Recorder{};
    v.vm->vmArgc = count;
    EXPECT_EQ(arguments(env()), nullptr) << count;
    EXPECT_EQ(rec.arrayLength, -1) << count;
  }
  char* onlyPath[] = {prog, cp, path, main};
  v.vm->vmArgv = onlyPath;
  v.vm->vmArgc = 3;
  rec = Recorder{};
  EXPECT_EQ(arguments(env()), nullptr);
  EXPECT_EQ(rec.arrayLength, -1);
}

}  // namespace

namespace {

// ---- the entries answered by the platform beans, against a scripted model of the beans -------------

// An object of the model: a bean, a usage, a list or an array (elements), a long[] (ids).
struct Obj {
  std::string kind;
  std::vector<Obj*> elements;
  std::vector<jlong> ids;
};
struct Method {
  std::string cls, name, signature;
};
struct Model {
  std::vector<std::unique_ptr<Obj>> objects;
  std::vector<std::unique_ptr<Method>> methods;
  std::vector<std::unique_ptr<std::string>> classes;
  std::vector<std::string> calls;          // "name signature args" of every bean call
  std::vector<jlong> aliveIds;             // threads the thread bean knows
  bool beanThrows = false;
  Obj* make(const std::string& kind) {
    objects.push_back(std::make_unique<Obj>(Obj{kind, {}, {}}));
    return objects.back().get();
  }
};
Model* model = nullptr;

Obj* obj(jobject o) { return reinterpret_cast<Obj*>(o); }
jobject ref(Obj* o) { return reinterpret_cast<jobject>(o); }

jclass modelFindClass(JNIEnv*, const char* name) {
  model->classes.push_back(std::make_unique<std::string>(name));
  return reinterpret_cast<jclass>(model->classes.back().get());
}
jint modelThrowNew(JNIEnv*, jclass cls, const char* message) {
  rec.thrownClass = *reinterpret_cast<std::string*>(cls);
  rec.thrownMessage = message == nullptr ? "(none)" : message;
  rec.throws++;
  return 0;
}
jmethodID methodId(jclass cls, const char* name, const char* signature) {
  model->methods.push_back(std::make_unique<Method>(Method{*reinterpret_cast<std::string*>(cls), name, signature}));
  return reinterpret_cast<jmethodID>(model->methods.back().get());
}
jmethodID modelGetMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
  return methodId(cls, name, signature);
}
jmethodID modelGetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
  return methodId(cls, name, signature);
}
jobject modelCallStaticObjectMethodV(JNIEnv*, jclass, jmethodID id, va_list args) {
  const Method* m = reinterpret_cast<const Method*>(id);
  EXPECT_EQ(m->cls, "java/lang/management/ManagementFactory");
  if (m->name == "deadlockedThreads") {
    const bool monitorsOnly = va_arg(args, jint) != 0;
    model->calls.push_back(m->name + " " + m->signature + (monitorsOnly ? " monitors only" : " all"));
    return monitorsOnly ? nullptr : ref(model->make("threads"));
  }
  model->calls.push_back(m->name + " " + m->signature);
  if (m->name == "getMemoryPoolMXBeans" || m->name == "getMemoryManagerMXBeans") {
    Obj* list = model->make("list");
    const std::string kind = m->name == "getMemoryPoolMXBeans" ? "pool" : "manager";
    list->elements = {model->make(kind + "0"), model->make(kind + "1")};
    return ref(list);
  }
  return ref(model->make(m->name == "getThreadMXBean" ? "threadBean" : "memoryBean"));
}
jobject modelCallObjectMethodV(JNIEnv*, jobject target, jmethodID id, va_list args) {
  const Method* m = reinterpret_cast<const Method*>(id);
  if (m->name == "get") return ref(obj(target)->elements.at(size_t(va_arg(args, jint))));
  std::string call = m->cls + "." + m->name + " " + m->signature + " on " + obj(target)->kind;
  if (model->beanThrows) {
    rec.throws++;
    model->calls.push_back(call);
    return nullptr;
  }
  Obj* result = model->make(m->name);
  if (m->name == "getThreadInfo") {
    Obj* ids = obj(va_arg(args, jobject));
    if (m->signature == "([JI)[Ljava/lang/management/ThreadInfo;") {
      call += " depth " + std::to_string(va_arg(args, jint));
    } else {
      const int monitors = va_arg(args, int), synchronizers = va_arg(args, int);
      call += " " + std::to_string(monitors) + std::to_string(synchronizers);
    }
    for (jlong threadId : ids->ids) {
      const bool alive =
          std::find(model->aliveIds.begin(), model->aliveIds.end(), threadId) != model->aliveIds.end();
      result->elements.push_back(alive ? model->make("info" + std::to_string(threadId)) : nullptr);
    }
  } else if (m->name == "dumpAllThreads") {
    const int monitors = va_arg(args, int), synchronizers = va_arg(args, int);
    call += " " + std::to_string(monitors) + std::to_string(synchronizers);
  }
  model->calls.push_back(call);
  return ref(result);
}
jint modelCallIntMethodV(JNIEnv*, jobject target, jmethodID id, va_list) {
  EXPECT_EQ(reinterpret_cast<const Method*>(id)->name, "size");
  return jint(obj(target)->elements.size());
}
jsize modelGetArrayLength(JNIEnv*, jarray array) { return jsize(obj(array)->elements.size()); }
jobject modelGetObjectArrayElement(JNIEnv*, jobjectArray array, jsize i) { return ref(obj(array)->elements.at(size_t(i))); }
void modelSetObjectArrayElement(JNIEnv*, jobjectArray array, jsize i, jobject value) {
  obj(array)->elements.at(size_t(i)) = obj(value);
}
jobjectArray modelNewObjectArray(JNIEnv*, jsize length, jclass element, jobject) {
  Obj* array = model->make("array of " + *reinterpret_cast<std::string*>(element));
  array->elements.assign(size_t(length), nullptr);
  return reinterpret_cast<jobjectArray>(array);
}

struct JmmBeans : JmmTable {
  Model m;
  void SetUp() override {
    JmmTable::SetUp();
    model = &m;
    jni.FindClass = modelFindClass;
    jni.ThrowNew = modelThrowNew;
    jni.GetMethodID = modelGetMethodID;
    jni.GetStaticMethodID = modelGetStaticMethodID;
    // The JNIEnv members the entries call pass their arguments on to the V forms.
    jni.CallStaticObjectMethodV = modelCallStaticObjectMethodV;
    jni.CallObjectMethodV = modelCallObjectMethodV;
    jni.CallIntMethodV = modelCallIntMethodV;
    jni.GetArrayLength = modelGetArrayLength;
    jni.GetObjectArrayElement = modelGetObjectArrayElement;
    jni.SetObjectArrayElement = modelSetObjectArrayElement;
    jni.NewObjectArray = modelNewObjectArray;
  }
  void TearDown() override { model = nullptr; }
  Obj* idArray(std::vector<jlong> ids) {
    Obj* a = m.make("long[]");
    a->ids = std::move(ids);
    return a;
  }
  std::vector<std::string> kinds(Obj* array) {
    std::vector<std::string> out;
    for (Obj* e : array->elements) out.push_back(e == nullptr ? "null" : e->kind);
    return out;
  }
};

TEST_F(JmmBeans, ThreadInfoLandsAtItsIdsIndexAndUnknownIdsStayNull) {
  auto info = entry<decltype(&kelvraJMM_GetThreadInfo)>("GetThreadInfo");
  m.aliveIds = {7, 3};
  Obj* ids = idArray({3, 99, 7});
  Obj* out = m.make("infos");
  Obj* keep = m.make("earlier");
  out->elements = {nullptr, keep, nullptr};
  EXPECT_EQ(info(env(), reinterpret_cast<jlongArray>(ids), 5, reinterpret_cast<jobjectArray>(out)), 0);
  EXPECT_EQ(kinds(out), (std::vector<std::string>{"info3", "earlier", "info7"}));
  ASSERT_EQ(m.calls.size(), 2u);
  EXPECT_EQ(m.calls[1], "java/lang/management/ThreadMXBean.getThreadInfo ([JI)[Ljava/lang/management/ThreadInfo; "
                        "on threadBean depth 5");
  // -1 asks for every frame.
  m.calls.clear();
  EXPECT_EQ(info(env(), reinterpret_cast<jlongArray>(ids), -1, reinterpret_cast<jobjectArray>(out)), 0);
  EXPECT_NE(m.calls.at(1).find("depth 2147483647"), std::string::npos) << m.calls[1];
  // The bean's exception: -1, the array as it was.
  m.beanThrows = true;
  Obj* untouched = m.make("infos");
  untouched->elements = {nullptr, nullptr, nullptr};
  EXPECT_EQ(info(env(), reinterpret_cast<jlongArray>(ids), 1, reinterpret_cast<jobjectArray>(untouched)), -1);
  EXPECT_EQ(kinds(untouched), (std::vector<std::string>{"null", "null", "null"}));
  rec.throws = 0;
  m.beanThrows = false;
  // Null arrays are refused with a NullPointerException.
  for (bool idsMissing : {true, false}) {
    rec = Recorder{};
    EXPECT_EQ(info(env(), idsMissing ? nullptr : reinterpret_cast<jlongArray>(ids), 1,
                   idsMissing ? reinterpret_cast<jobjectArray>(out) : nullptr),
              -1);
    EXPECT_EQ(rec.throws, 1);
    EXPECT_EQ(rec.thrownClass, "java/lang/NullPointerException");
  }
}

TEST_F(JmmBeans, DumpThreadsAsksTheBeanForAllOrTheGivenThreads) {
  auto dump = entry<decltype(&kelvraJMM_DumpThreads)>("DumpThreads");
  jobjectArray all = dump(env(), nullptr, JNI_TRUE, JNI_FALSE);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(obj(all)->kind, "dumpAllThreads");
  EXPECT_EQ(m.calls.back(),
            "java/lang/management/ThreadMXBean.dumpAllThreads (ZZ)[Ljava/lang/management/ThreadInfo; on threadBean 10");
  m.aliveIds = {4};
  jobjectArray some = dump(env(), reinterpret_cast<jlongArray>(idArray({4, 5})), JNI_FALSE, JNI_TRUE);
  ASSERT_NE(some, nullptr);
  EXPECT_EQ(kinds(obj(some)), (std::vector<std::string>{"info4", "null"}));
  EXPECT_EQ(m.calls.back(), "java/lang/management/ThreadMXBean.getThreadInfo ([JZZ)[Ljava/lang/management/ThreadInfo; "
                            "on threadBean 01");
  m.beanThrows = true;
  EXPECT_EQ(dump(env(), nullptr, JNI_FALSE, JNI_FALSE), nullptr);
}

TEST_F(JmmBeans, FindDeadlocksAsksTheLibraryForTheThreadsOfEitherSearch) {
  auto find = entry<decltype(&kelvraJMM_FindDeadlocks)>("FindDeadlocks");
  jobjectArray all = find(env(), JNI_FALSE);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(obj(all)->kind, "threads");
  EXPECT_EQ(m.calls.back(), "deadlockedThreads (Z)[Ljava/lang/Thread; all");
  EXPECT_EQ(find(env(), JNI_TRUE), nullptr);
  EXPECT_EQ(m.calls.back(), "deadlockedThreads (Z)[Ljava/lang/Thread; monitors only");
  EXPECT_EQ(rec.throws, 0);
}

TEST_F(JmmBeans, MemoryEntriesReportWhatTheBeansReport) {
  auto usage = entry<decltype(&kelvraJMM_GetMemoryUsage)>("GetMemoryUsage");
  EXPECT_EQ(obj(usage(env(), JNI_TRUE))->kind, "getHeapMemoryUsage");
  EXPECT_EQ(obj(usage(env(), JNI_FALSE))->kind, "getNonHeapMemoryUsage");
  EXPECT_EQ(m.calls.back(), "java/lang/management/MemoryMXBean.getNonHeapMemoryUsage "
                            "()Ljava/lang/management/MemoryUsage; on memoryBean");
  struct Case {
    const char* entryName;
    std::string arrayKind, first, second;
  };
  const Case cases[] = {
      {"GetMemoryPools", "array of java/lang/management/MemoryPoolMXBean", "pool0", "pool1"},
      {"GetMemoryManagers", "array of java/lang/management/MemoryManagerMXBean", "manager0", "manager1"},
  };
  for (const Case& c : cases) {
    jobjectArray array = entry<jobjectArray (*)(JNIEnv*, jobject)>(c.entryName)(env(), nullptr);
    ASSERT_NE(array, nullptr) << c.entryName;
    EXPECT_EQ(obj(array)->kind, c.arrayKind);
    EXPECT_EQ(kinds(obj(array)), (std::vector<std::string>{c.first, c.second})) << c.entryName;
  }
  auto poolUsage = entry<decltype(&kelvraJMM_GetMemoryPoolUsage)>("GetMemoryPoolUsage");
  Obj* pool = m.make("pool");
  EXPECT_EQ(obj(poolUsage(env(), ref(pool)))->kind, "getUsage");
  EXPECT_EQ(m.calls.back(), "java/lang/management/MemoryPoolMXBean.getUsage ()Ljava/lang/management/MemoryUsage; on pool");
  EXPECT_EQ(poolUsage(env(), nullptr), nullptr);
  m.beanThrows = true;
  EXPECT_EQ(usage(env(), JNI_TRUE), nullptr);
  EXPECT_EQ(poolUsage(env(), ref(pool)), nullptr);
}

}  // namespace
