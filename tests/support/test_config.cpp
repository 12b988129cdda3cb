// The configuration the unit tests create their VMs with: the launcher's (option parser on, no
// main class, the shipped sizes, counts and priority map), written by hand so that the tests need
// no class image.
#include <climits>

#include "kelvra_config.h"
#include "kelvra_parseargs.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_vm.h"

// The option parser.
int32_t kelvraParseArgs_parseCommandLineArguments(const char* programName, ApplicationConfig* config,
                                                  ParsedArguments* parsed);
// The JNI function tables; null until the JNI module is linked.
const void* init_JNI() __attribute__((weak));
const void* init_checkedJNI() __attribute__((weak));

namespace {

constexpr const char* kPriorityMap = "1..10=0/OTHER,sync=1/FIFO,11..38=23..77/FIFO";

constexpr IdleWaitRow kIdleWaitTable[] = {
    {3, 5, 0},
    {41, 1, 0},
    {INT32_MAX, 0, 100000},
};

constexpr int32_t kSignatureCodes[] = {42,   43,   202,  201,  210,    41,   203,  211,
                                       209,  1001, 1002, 49,   1009,   26049, 1050, 1049,
                                       251,  1003, 249,  5001, 1051,   5049, 1041, 10,
                                       5010, 126201, 1011, 1241, 1010, -1};

const char* const kPropertyKeys[] = {
    "awt.toolkit",           "sdk.version",         "kelvra.brisklink.debug",
    "vantri.uit_implementation", "java.awt.graphicsenv", "enableDynamicJNILibraries",
    "kelvra.brisklink.load", "qrm.version",
};
const char* const kPropertyValues[] = {
    "sun.awt.X11.XToolkit", "2.7.1dev", "false", "emu", "sun.awt.X11GraphicsEnvironment",
    "true",                 "true",     "2.7.1dev",
};
static_assert(sizeof kPropertyKeys == sizeof kPropertyValues, "one value per property");

const char* const kEnvironmentProperties[] = {
    "kelvra.scheduler_events_port_blocking=QRM_SCHEDULER_EVENTS_PORT_BLOCKING",
    "javax.net.ssl.trustStore=QRM_TRUST_STORE",
    "kelvra.brisklink.load=QRM_LOAD_MODULE",
    "kelvra.scheduler_events_port=QRM_SCHEDULER_EVENTS_PORT",
    "kelvra.brisklink.debug=QRM_LOAD_MODULE_DEBUG",
};

template <typename T, size_t N>
constexpr int32_t countOf(const T (&)[N]) {
  return (int32_t)N;
}

}  // namespace

void kelvraConfig_init(ApplicationConfig* config) {
  // Class and resource tables: the launcher has no class image of its own.
  config->classCount = 0;
  config->resourceCount = 0;
  // Binding and builder tables: none.
  config->nativeBindingCount = 0;
  // Default policy and time slice, read by the priority-map parser.
  config->defaultPolicy = "OTHER";
  config->timeSlice = 20000000;
  kelvraParseArgs_getPriMap(config, kPriorityMap);
  // Idle-wait table and flags.
  config->idleWaitTable = kIdleWaitTable;
  config->priorityCeilings = 1;
  config->rawMemoryRanges = 0;
  // No main class: the command line names it.
  config->mainClass = nullptr;
  // Sizes and counts.
  config->heapSize = 2097152;
  config->maxHeapSize = 268435456;
  config->heapIncrement = 4194304;
  config->javaStackSize = 16384;
  config->nativeStackSize = 131072;
  config->minNativeStack = 66560;
  config->initialThreads = 9;
  config->maxThreads = 511;
  config->jniAttachThreads = 0;
  config->memoryAnalysisAccuracy = 0;
  config->constantGcWork = 0;
  config->fixedPacingValue = 0;
  config->reservedMemoryPercent = 10;
  config->finalizerPriority = 8;
  config->relativeClockMonotonic = 1;
  config->scopedMemorySize = 0;
  config->immortalMemorySize = 0;
  config->strictRTSJ = 0;
  config->analyzeStacks = 0;
  config->verifyAllClasses = 0;
  config->verifyLoadedClasses = kelvraParseArgs_getEnvBoolean("QRM_VERIFY_CLASSES", 1);
  config->verifyLoadedClassesVariable = "QRM_VERIFY_CLASSES";
  config->asyncInterruptApplication = 1;
  config->lazyResolution = 1;
  config->lazyStringConstants = 0;
  // Signature tables (no compiled-code adapters).
  config->signatureCodes = kSignatureCodes;
  config->signatureStubs = nullptr;
  config->signatureCount = countOf(kSignatureCodes) - 1;
  // JNI tables and hooks.
  config->jniFunctions = init_JNI != nullptr ? init_JNI() : nullptr;
  config->checkedJniFunctions = init_checkedJNI != nullptr ? init_checkedJNI() : nullptr;
  config->parseArguments = kelvraParseArgs_parseCommandLineArguments;
  config->classLookupHook = nullptr;
  // Properties.
  config->propertyKeys = kPropertyKeys;
  config->propertyValues = kPropertyValues;
  config->propertyCount = countOf(kPropertyKeys);
  config->environmentProperties = kEnvironmentProperties;
  config->environmentPropertyCount = countOf(kEnvironmentProperties);
  config->enableAssertions = 0;
  config->enableSystemAssertions = 0;
  config->checkedJni = 0;
  // Compatibility block.
  kelvraConfig_writeCompatBlock(config);
}

// Other builder outputs of the launcher build. Weak, so that a generated build replaces them.
__attribute__((weak)) void kelvra_getInitFunctions(KelvraInitFunctions* pair) {
  pair->init = kelvraGraphics_init;
  pair->done = kelvraGraphics_done;
}
__attribute__((weak)) int32_t kelvra_initCode(ThreadContext*, ObjectRef) { return 1; }
__attribute__((weak)) void kelvra_doneCode() {}
