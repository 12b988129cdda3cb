// Placeholders for functions of modules that are not built yet. Each is weak, so the module's own
// definition replaces it as soon as that module exists; until then a call stops the VM with the
// "not yet implemented" halt naming the function.
#include <pthread.h>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_network.h"
#include "kelvra_parseargs.h"
#include "kelvra_print.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

#define KELVRA_NYI_WEAK __attribute__((weak))
#define KELVRA_NYI(name) kelvra_haltNotImplemented(name)

// ---- resource registry: semaphore and socket resources ------------------------------------------
int32_t kelvraResourcesSemaphore_init(pthread_mutex_t* mutex, const char* file, int32_t line);
void kelvraResourcesSocket_interruptAll();
KELVRA_NYI_WEAK int32_t kelvraResourcesSemaphore_init(pthread_mutex_t*, const char*, int32_t) {
  KELVRA_NYI("kelvraResourcesSemaphore_init");
}
KELVRA_NYI_WEAK void kelvraResourcesSocket_interruptAll() {
  KELVRA_NYI("kelvraResourcesSocket_interruptAll");
}

// ---- option parser --------------------------------------------------------------------------------
int32_t kelvraParseArgs_parseCommandLineArguments(const char* programName, ApplicationConfig* config,
                                                  ParsedArguments* parsed);
KELVRA_NYI_WEAK int32_t kelvraParseArgs_parseCommandLineArguments(const char*, ApplicationConfig*,
                                                                  ParsedArguments*) {
  KELVRA_NYI("kelvraParseArgs_parseCommandLineArguments");
}

// ---- scheduler --------------------------------------------------------------------------------------
KELVRA_NYI_WEAK void kelvraScheduler_lock(VmRecord*, ThreadContext*) {
  KELVRA_NYI("kelvraScheduler_lock");
}
KELVRA_NYI_WEAK void kelvraScheduler_unlock(VmRecord*) { KELVRA_NYI("kelvraScheduler_unlock"); }
KELVRA_NYI_WEAK void kelvraScheduler_lockOrTerminate(ThreadContext*) {
  KELVRA_NYI("kelvraScheduler_lockOrTerminate");
}
KELVRA_NYI_WEAK void kelvraScheduler_blockLocked(ThreadContext*, ThreadContext*, int32_t) {
  KELVRA_NYI("kelvraScheduler_blockLocked");
}
KELVRA_NYI_WEAK void kelvraScheduler_initCpus(VmRecord*, CpuRecord*, CpuRecord**, int32_t,
                                              uint64_t) {
  KELVRA_NYI("kelvraScheduler_initCpus");
}
KELVRA_NYI_WEAK int32_t kelvraScheduler_findNormalPriorityBound(VmRecord*, int32_t) {
  KELVRA_NYI("kelvraScheduler_findNormalPriorityBound");
}

// ---- thread contexts, pool, start and termination -----------------------------------------------
KELVRA_NYI_WEAK ThreadContext* kelvraThreads_newContextUnlessExiting(VmRecord*, int32_t, int32_t) {
  KELVRA_NYI("kelvraThreads_newContextUnlessExiting");
}
KELVRA_NYI_WEAK void kelvraThreads_addToPool(VmRecord*, ThreadContext*) {
  KELVRA_NYI("kelvraThreads_addToPool");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_startSyncThread(VmRecord*) {
  KELVRA_NYI("kelvraThreads_startSyncThread");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_joinSyncThread(VmRecord*) {
  KELVRA_NYI("kelvraThreads_joinSyncThread");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_startNativeThread(VmRecord*, ThreadContext*) {
  KELVRA_NYI("kelvraThreads_startNativeThread");
}
KELVRA_NYI_WEAK void kelvraThreads_makeBringUpThread(VmRecord*) {
  KELVRA_NYI("kelvraThreads_makeBringUpThread");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_terminate(ThreadContext*, ThreadContext*, int32_t) {
  KELVRA_NYI("kelvraThreads_terminate");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_terminateAtShutdown(VmRecord*, ThreadContext*) {
  KELVRA_NYI("kelvraThreads_terminateAtShutdown");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_nativeStackUsage(ThreadContext*) {
  KELVRA_NYI("kelvraThreads_nativeStackUsage");
}
KELVRA_NYI_WEAK int32_t kelvraThreads_javaStackUsage(ThreadContext*) {
  KELVRA_NYI("kelvraThreads_javaStackUsage");
}
// The bring-up on the first Java thread.
KELVRA_NYI_WEAK void* kelvraThreads_threadBody(void*) { KELVRA_NYI("kelvraThreads_threadBody"); }

// ---- heap and collector -------------------------------------------------------------------------
KELVRA_NYI_WEAK int64_t kelvraGC_reportUsedBlocks(GcRecord*) {
  KELVRA_NYI("kelvraGC_reportUsedBlocks");
}

// ---- execution engine ---------------------------------------------------------------------------
KELVRA_NYI_WEAK const char* kelvraExceptions_errorName(VmErrorCode) {
  KELVRA_NYI("kelvraExceptions_errorName");
}

// ---- classes ------------------------------------------------------------------------------------
KELVRA_NYI_WEAK void kelvraLoadClass_closeClassPathArchives(VmRecord*) {
  KELVRA_NYI("kelvraLoadClass_closeClassPathArchives");
}
