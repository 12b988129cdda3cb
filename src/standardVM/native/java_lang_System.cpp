// Natives of java/lang/System: the three system-property tables, the standard streams, array
// copying, the clocks, identity hash codes and the collector settings System makes at start-up.
//
// All are direct natives: they run on the calling thread inside the VM and throw by non-local jump,
// so nothing here keeps an object with a destructor, and every temporary heap reference lives on
// the thread's tag stack while an allocation can happen.
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>
#include <sys/utsname.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>

#include "kelvra_classes.h"
#include "kelvra_envvars.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"

// ---- the property tables ----------------------------------------------------------------------------

namespace {

constexpr int32_t kScratchSize = 4096;
constexpr const char* kScratchTag = "java_lang_System";

// The version the fixed properties report.
constexpr int32_t kMajor = 8, kMinor = 0, kRelease = 6, kBuildNumber = 9471;
constexpr const char* kQualifier = "beta";
constexpr const char* kVendor = "Vantri";
constexpr const char* kVendorUrl = "http://www.vantri.com/";
constexpr const char* kVendorBugUrl = "mailto:support@vantri.com";

// A table under construction: its key and value arrays sit in two slots of the tag stack (so the
// collector sees them and a grown array replaces its slot), n pairs are filled.
struct PropertyTable {
  int32_t keySlot;
  int32_t valueSlot;
  int32_t n;
};

// Native memory a table's builder holds while Java allocations may throw: released by the handler
// of buildTable whichever way the builder ends.
struct Scratch {
  char* volatile buffer;      // the 4096-byte buffer
  char* volatile extra;       // a longer environment value, when one did not fit the buffer
};

inline ObjectRef slotRef(ThreadContext* ctx, int32_t slot) { return ctx->refTags[slot]; }
inline void setSlotRef(ThreadContext* ctx, int32_t slot, ObjectRef r) {
  kelvraGC_shade(ctx->gcRecord, r);
  ctx->refTags[slot] = r;
}

ObjectRef objectArrayClass(ThreadContext* ctx) {
  const ObjectRef cls = kelvraClasses_getArrayOf(ctx, ctx->vm->wkClass_java_lang_Object);
  if (cls == 0) kelvra_throwOutOfMemErr(ctx);
  return cls;
}

ObjectRef newObjectArray(ThreadContext* ctx, int32_t length) {
  const ObjectRef cls = objectArrayClass(ctx);
  kelvraGC_saveLocal(ctx, cls);
  const ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, length, cls);
  kelvraGC_releaseLocal(ctx);
  if (array == 0) kelvra_throwOutOfMemErr(ctx);
  return array;
}

// Makes room for pair number n: an array of length at most n is replaced by one of 2(n+1)+20 with
// the first n elements copied over.
void ensureRoom(ThreadContext* ctx, PropertyTable* table) {
  const int32_t n = table->n;
  for (int32_t slot : {table->keySlot, table->valueSlot}) {
    const ObjectRef old = slotRef(ctx, slot);
    if (old != 0 && kelvraGC_arrayLength(old) > n) continue;
    const ObjectRef grown = newObjectArray(ctx, 2 * (n + 1) + 20);
    if (n > 0) kelvraGC_copyRefArray(ctx, old, 0, grown, 0, n);
    setSlotRef(ctx, slot, grown);
  }
}

// Adds a pair of Java strings (the value protected by the caller's slot, the key on top).
void addStrings(ThreadContext* ctx, PropertyTable* table, ObjectRef key, ObjectRef value) {
  kelvraGC_saveLocal(ctx, key);
  kelvraGC_saveLocal(ctx, value);
  ensureRoom(ctx, table);
  kelvraGC_SetRefArray(ctx, slotRef(ctx, table->keySlot), table->n, key);
  kelvraGC_SetRefArray(ctx, slotRef(ctx, table->valueSlot), table->n, value);
  table->n++;
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

ObjectRef stringOrThrow(ThreadContext* ctx, ObjectRef s) {
  if (s == 0) kelvra_throwOutOfMemErr(ctx);
  return s;
}

// A byte-string key with a Java string value.
void addKeyString(ThreadContext* ctx, PropertyTable* table, const char* key, ObjectRef value) {
  kelvraGC_saveLocal(ctx, value);
  const ObjectRef k = stringOrThrow(ctx, kelvraMisc_CStringToJavaString(ctx, key));
  kelvraGC_releaseLocal(ctx);
  addStrings(ctx, table, k, value);
}

// A pair of byte strings; a null value leaves the property out.
void addText(ThreadContext* ctx, PropertyTable* table, const char* key, const char* value) {
  if (value == nullptr) return;
  addKeyString(ctx, table, key, stringOrThrow(ctx, kelvraMisc_CStringToJavaString(ctx, value)));
}

// A pair of UTF-8 texts: the key's first keyBytes bytes and the whole value.
void addUtf8(ThreadContext* ctx, PropertyTable* table, const char* key, int32_t keyBytes, const char* value) {
  int32_t keyChars = 0;   // characters start at every byte that is not a continuation byte
  for (int32_t i = 0; i < keyBytes; i++) keyChars += (uint8_t(key[i]) & 0xC0) != 0x80 ? 1 : 0;
  const ObjectRef k = stringOrThrow(ctx, kelvraClasses_newStringFromUtf8(ctx, 0, -1, key, 0, keyChars));
  kelvraGC_saveLocal(ctx, k);
  const ObjectRef v = stringOrThrow(ctx, kelvraClasses_newStringFromUtf8(ctx, 0, -1, value, 0, -1));
  kelvraGC_releaseLocal(ctx);
  addStrings(ctx, table, k, v);
}

void addInt(ThreadContext* ctx, PropertyTable* table, const char* key, int64_t value) {
  addKeyString(ctx, table, key, stringOrThrow(ctx, kelvraMisc_createJavaString(ctx, "%lli", (long long)value)));
}

void addFlag(ThreadContext* ctx, PropertyTable* table, const char* key, int32_t value) {
  addText(ctx, table, key, value != 0 ? "true" : "false");
}

// The result {keys, values} of a filled table.
ObjectRef finishTable(ThreadContext* ctx, PropertyTable* table) {
  const ObjectRef outerClass = kelvraClasses_getArrayOf(ctx, objectArrayClass(ctx));
  if (outerClass == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_saveLocal(ctx, outerClass);
  const ObjectRef result = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, 2, outerClass);
  kelvraGC_releaseLocal(ctx);
  if (result == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_SetRefArray(ctx, result, 0, slotRef(ctx, table->keySlot));
  kelvraGC_SetRefArray(ctx, result, 1, slotRef(ctx, table->valueSlot));
  return result;
}

using TableFiller = void (*)(ThreadContext* ctx, PropertyTable* table, Scratch* scratch);

void releaseScratch(ThreadContext* ctx, Scratch* scratch) {
  if (scratch->extra != nullptr) kelvra_freeEnvironmentVariableInVM(ctx, scratch->extra, scratch->buffer);
  if (scratch->buffer != nullptr) kelvraResources_freeInVM(ctx, scratch->buffer);
  scratch->extra = nullptr;
  scratch->buffer = nullptr;
}

// Builds one table with `fill`. The scratch memory is released and the tag-stack slots are popped
// on every path; an exception thrown while filling is thrown on after that.
ObjectRef buildTable(ThreadContext* ctx, TableFiller fill, int32_t needsBuffer) {
  Scratch scratch{nullptr, nullptr};
  if (needsBuffer) {
    scratch.buffer = static_cast<char*>(kelvraResources_mallocInVM(ctx, kScratchSize, kScratchTag, __LINE__));
    if (scratch.buffer == nullptr) kelvra_throwOutOfMemErr(ctx);
  }
  const int32_t base = ctx->stackTop;
  kelvraGC_saveLocal(ctx, 0);
  kelvraGC_saveLocal(ctx, 0);
  PropertyTable table{base, base + 1, 0};
  HandlerRecord record;
  record.frame = ctx->frameIndex;
  record.catchAll = 1;
  record.next = ctx->handlerChain;
  ctx->handlerChain = &record;
  volatile ObjectRef result = 0;
  if (setjmp(record.jumpBuffer) == 0) {
    fill(ctx, &table, &scratch);
    result = finishTable(ctx, &table);
  }
  ctx->handlerChain = record.next;
  releaseScratch(ctx, &scratch);
  while (ctx->stackTop > base) kelvraGC_releaseLocal(ctx);
  const ObjectRef thrown = kelvraExceptions_getPending(ctx);
  if (result == 0 && thrown != 0) kelvraExceptions_clearPendingAndThrow(ctx, thrown);
  if (result == 0) kelvra_throwOutOfMemErr(ctx);
  return result;
}

// ---- fixed properties --------------------------------------------------------------------------------

void fillFixed(ThreadContext* ctx, PropertyTable* t, Scratch*) {
  char version[40];
  snprintf(version, sizeof version, "%d.%d.%d-b%d%s%s", kMajor, kMinor, kRelease, kBuildNumber,
           kQualifier[0] != 0 ? "-" : "", kQualifier);
  char kelvraVersion[24];
  snprintf(kelvraVersion, sizeof kelvraVersion, "%d.%d%s", kMajor, kMinor, kQualifier);
  char release[12], build[12];
  snprintf(release, sizeof release, "%d", kRelease);
  snprintf(build, sizeof build, "%d", kBuildNumber);
  const char* const pairs[][2] = {
      {"java.version", "1.8.0"},
      {"java.vm.specification.version", "1.8"},
      {"java.vm.specification.vendor", "Oracle Corporation"},
      {"java.vm.specification.name", "Java Virtual Machine Specification"},
      {"java.vm.version", version},
      {"java.vm.vendor", kVendor},
      {"java.vm.name", "KelvraVM"},
      {"java.vm.info", "mixed mode"},
      {"kelvra.version", kelvraVersion},
      {"kelvra.release", release},
      {"kelvra.buildnumber", build},
      {"kelvra.builddate", "Thu Oct 27 00:59:34 UTC 2016"},
  };
  for (const auto& p : pairs) {
    kelvraGC_pollSyncPoint(ctx);
    addText(ctx, t, p[0], p[1]);
  }
}

// ---- platform properties -----------------------------------------------------------------------------

// The locale the environment selects (setlocale of LC_ALL with the empty name), parsed as
// language_country.encoding@variant; "C" and "POSIX" stand for en_US, "C.UTF-8" for en. The
// process keeps the locale it had: the VM's own formatting must not change with the environment.
struct LocaleInfo {
  char language[16];
  char country[16];
  char variant[32];
  char encoding[64];
};

void copyPart(char* out, size_t size, const char* from, const char* to) {
  size_t n = size_t(to - from);
  if (n >= size) n = size - 1;
  memcpy(out, from, n);
  out[n] = 0;
}

void readLocale(LocaleInfo* info) {
  memset(info, 0, sizeof *info);
  char saved[256] = "C";
  const char* current = setlocale(LC_ALL, nullptr);
  if (current != nullptr && strlen(current) < sizeof saved) strcpy(saved, current);
  char name[256] = "C";
  const char* encoding = nullptr;
  if (setlocale(LC_ALL, "") != nullptr) {
    const char* ctype = setlocale(LC_CTYPE, nullptr);
    if (ctype != nullptr && strlen(ctype) < sizeof name) strcpy(name, ctype);
  }
  encoding = nl_langinfo(CODESET);
  copyPart(info->encoding, sizeof info->encoding, encoding != nullptr ? encoding : "",
           encoding != nullptr ? encoding + strlen(encoding) : "");
  setlocale(LC_ALL, saved);
  if (info->encoding[0] == 0) strcpy(info->encoding, "ISO8859-1");
  // language [_country] [.encoding] [@variant]
  const char* end = name + strlen(name);
  const char* at = strchr(name, '@');
  const char* stop = at != nullptr ? at : end;
  const char* dot = static_cast<const char*>(memchr(name, '.', size_t(stop - name)));
  const char* codeEnd = dot != nullptr ? dot : stop;
  const char* underscore = static_cast<const char*>(memchr(name, '_', size_t(codeEnd - name)));
  copyPart(info->language, sizeof info->language, name, underscore != nullptr ? underscore : codeEnd);
  if (underscore != nullptr) copyPart(info->country, sizeof info->country, underscore + 1, codeEnd);
  if (at != nullptr) copyPart(info->variant, sizeof info->variant, at + 1, end);
  // The plain "C" and "POSIX" locales are en_US; with an encoding or a variant ("C.UTF-8") they
  // name the language only.
  if (strcmp(name, "C") == 0 || strcmp(name, "POSIX") == 0 || info->language[0] == 0) {
    strcpy(info->language, "en");
    if (info->country[0] == 0) strcpy(info->country, "US");
  } else if (strcmp(info->language, "C") == 0 || strcmp(info->language, "POSIX") == 0) {
    strcpy(info->language, "en");
  }
}

// An environment variable read into the scratch buffer; null when unset or when it needs the whole
// buffer or more.
const char* envIntoBuffer(const char* name, char* buffer) {
  int32_t needed = 0;
  return kelvraOS_getenv(name, buffer, kScratchSize, &needed) != 0 ? buffer : nullptr;
}

// The user's name: LOGNAME, else the password database's entry of the effective user, else "".
const char* userNameIntoBuffer(char* buffer) {
  if (envIntoBuffer("LOGNAME", buffer) != nullptr) return buffer;
  struct passwd entry;
  struct passwd* found = nullptr;
  char lines[1024];
  if (getpwuid_r(geteuid(), &entry, lines, sizeof lines, &found) != 0 || found == nullptr ||
      found->pw_name == nullptr)
    return "";
  snprintf(buffer, kScratchSize, "%s", found->pw_name);
  return buffer;
}

// An environment variable of any length (the scratch buffer or a larger tracked copy); null when
// unset. The caller releases a larger copy through releaseExtra.
const char* envAnyLength(ThreadContext* ctx, const char* name, Scratch* scratch) {
  char* value = kelvra_getEnvironmentVariableInVM(ctx, name, scratch->buffer, kScratchSize);
  if (value != nullptr && value != scratch->buffer) scratch->extra = value;
  return value;
}
void releaseExtra(ThreadContext* ctx, Scratch* scratch) {
  if (scratch->extra == nullptr) return;
  char* extra = scratch->extra;
  scratch->extra = nullptr;
  kelvra_freeEnvironmentVariableInVM(ctx, extra, scratch->buffer);
}

void fillSystem(ThreadContext* ctx, PropertyTable* t, Scratch* scratch) {
  VmRecord* vm = ctx->vm;
  const ApplicationConfig& config = vm->config;
  char* buffer = scratch->buffer;
  char classVersion[10];
  snprintf(classVersion, sizeof classVersion, "%d.%d", 52, 0);
  char runtimeVersion[40];
  snprintf(runtimeVersion, sizeof runtimeVersion, "1.8.0-%d.%d%s-%d", kMajor, kMinor, kQualifier, kBuildNumber);
  const char* const leading[][2] = {
      {"java.vendor", kVendor},
      {"java.vendor.url", kVendorUrl},
      {"java.vendor.url.bug", kVendorBugUrl},
      {"java.specification.vendor", "Oracle Corporation"},
      {"java.specification.name", "Java Platform API Specification"},
      {"java.runtime.name", "KelvraVM Runtime Environment (OpenJDK, RTSJ, and vantri extensions)"},
      {"java.specification.version", "1.8"},
      {"java.class.version", classVersion},
      {"java.runtime.version", runtimeVersion},
      {"javax.realtime.version", "1.0.2"},
      {"line.separator", "\n"},
      {"file.separator", "/"},
  };
  for (const auto& p : leading) addText(ctx, t, p[0], p[1]);

  LocaleInfo locale;
  readLocale(&locale);
  addText(ctx, t, "file.encoding", locale.encoding);
  addText(ctx, t, "user.language", locale.language);
  if (locale.country[0] != 0) addText(ctx, t, "user.country", locale.country);
  if (locale.variant[0] != 0) addText(ctx, t, "user.variant", locale.variant);
  addText(ctx, t, "sun.jnu.encoding", locale.encoding);
  addText(ctx, t, "path.separator", ":");
  addText(ctx, t, "java.home", vm->home);
  addText(ctx, t, "java.compiler", "Kelvra Static Compiler");
  addText(ctx, t, "sun.management.compiler", "Kelvra Static Compiler");

  // Values read into the buffer end within it: at most 4095 bytes and a zero.
  const bool haveCwd = kelvraOS_getcwd(buffer, kScratchSize) != 0;
  buffer[kScratchSize - 1] = 0;
  addText(ctx, t, "user.dir", haveCwd ? buffer : "");
  const char* home = envIntoBuffer("HOME", buffer);
  addText(ctx, t, "user.home", home != nullptr ? home : "");
  // the system's directory for temporary files, whatever the environment says (-D can still set it)
  addText(ctx, t, "java.io.tmpdir", "/tmp");
  addText(ctx, t, "java.library.path", envAnyLength(ctx, "LD_LIBRARY_PATH", scratch));
  releaseExtra(ctx, scratch);

  struct utsname names;
  const bool named = uname(&names) == 0;
  addText(ctx, t, "os.name", named ? names.sysname : "");
  addText(ctx, t, "os.arch", "amd64");
  addText(ctx, t, "os.machine", named ? names.machine : "");
  addText(ctx, t, "os.version", named ? names.release : "");
  addText(ctx, t, "user.name", userNameIntoBuffer(buffer));
  if (vm->home != nullptr) {
    snprintf(buffer, kScratchSize, "%s%slib%s%s", vm->home, "/", "/", "amd64");
    addText(ctx, t, "sun.boot.library.path", buffer);
  }
  addText(ctx, t, "java.class.path", vm->classPath);
  addText(ctx, t, "sun.boot.class.path", vm->bootClassPath);
  addText(ctx, t, "kelvra.byte_order", "LITTLE_ENDIAN");
  addText(ctx, t, "kelvra.word_size", "64");
  addText(ctx, t, "sun.arch.data.model", "64");
  addText(ctx, t, "sun.cpu.isalist", "");
  addInt(ctx, t, "kelvra.num_cpus", vm->cpuCount);
  addFlag(ctx, t, "kelvra.strictRTSJ", config.strictRTSJ);
  addFlag(ctx, t, "kelvra.analyzeStacks", config.analyzeStacks);
  addInt(ctx, t, "kelvra.scopedMemorySize", config.scopedMemorySize);
  addInt(ctx, t, "kelvra.immortalMemorySize", config.immortalMemorySize);
  addInt(ctx, t, "kelvra.finalizer.pri", config.finalizerPriority);
  if (vm->profiling != 0) addText(ctx, t, "kelvra.xprof", "10");
  addText(ctx, t, "kelvra.home", vm->home);
  addText(ctx, t, "kelvra.boot.class.path", vm->bootClassPath);
  addText(ctx, t, "kelvra.heapSizeFromEnv", config.heapSizeVariable);
  addText(ctx, t, "kelvra.numThreadsFromEnv", config.initialThreadsVariable);
  addText(ctx, t, "kelvra.maxNumThreadsFromEnv", config.maxThreadsVariable);
}

// ---- user-defined properties -------------------------------------------------------------------------

void fillUserDefined(ThreadContext* ctx, PropertyTable* t, Scratch* scratch) {
  VmRecord* vm = ctx->vm;
  const ApplicationConfig& config = vm->config;
  for (int32_t i = 0; i < config.propertyCount; i++) {
    kelvraGC_pollSyncPoint(ctx);
    addText(ctx, t, config.propertyKeys[i], config.propertyValues[i]);
  }
  for (int32_t i = 0; i < config.environmentPropertyCount; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const char* entry = config.environmentProperties[i];
    const char* equals = strchr(entry, '=');
    const int32_t keyLength = equals != nullptr ? int32_t(equals - entry) : int32_t(strlen(entry));
    const char* variable = equals != nullptr ? equals + 1 : entry;
    const char* value = envAnyLength(ctx, variable, scratch);
    if (value != nullptr) addUtf8(ctx, t, entry, keyLength, value);
    releaseExtra(ctx, scratch);
  }
  // VM arguments only: vmArgc is the index of the first application argument.
  for (int32_t i = 0; vm->vmArgv != nullptr && i < vm->vmArgc; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const char* argument = vm->vmArgv[i];
    if (argument == nullptr || strncmp(argument, "-D", 2) != 0) continue;
    const char* name = argument + 2;
    const char* equals = strchr(name, '=');
    const int32_t keyLength = equals != nullptr ? int32_t(equals - name) : int32_t(strlen(name));
    addUtf8(ctx, t, name, keyLength, equals != nullptr ? equals + 1 : "");
  }
  addInt(ctx, t, "sun.nio.MaxDirectMemorySize", vm->maxDirectMemory);
}

}  // namespace

extern "C" ObjectRef Kvl_java_lang_System_nativeGetFixedSystemProperties(ThreadContext* ctx) {
  return buildTable(ctx, fillFixed, 0);
}

extern "C" ObjectRef Kvl_java_lang_System_nativeGetSystemProperties(ThreadContext* ctx) {
  return buildTable(ctx, fillSystem, 1);
}

extern "C" ObjectRef Kvl_java_lang_System_nativeGetUserDefinedProperties(ThreadContext* ctx) {
  return buildTable(ctx, fillUserDefined, 1);
}

// ---- standard streams ----------------------------------------------------------------------------------

extern "C" void Kvl_java_lang_System_setStatic(ThreadContext* ctx, int32_t type, ObjectRef value) {
  static constexpr const char* kFields[3][2] = {
      {"in", "Ljava/io/InputStream;"}, {"out", "Ljava/io/PrintStream;"}, {"err", "Ljava/io/PrintStream;"}};
  if (type < 0 || type > 2) kelvra_haltUnhandledCase();
  kelvraGC_saveLocal(ctx, value);
  ObjectRef field = 0;
  const VmErrorCode code = kelvraClasses_findFieldByCName(ctx, ctx->vm->wkClass_java_lang_System, kFields[type][0],
                                                          kFields[type][1], &field);
  if (code != VM_OK) {
    const ObjectRef exception = kelvraExceptions_errorToException(ctx);
    kelvraGC_releaseLocal(ctx);
    if (exception == 0) kelvra_throwOutOfMemErr(ctx);
    kelvraExceptions_throw(ctx, exception);
  }
  kelvraGC_setObjectRefWord(ctx, field, FIELD_REFERENCE_VALUE, value);
  kelvraGC_releaseLocal(ctx);
}

// ---- hashing, clocks, settings ---------------------------------------------------------------------

// Depends only on the reference, which never changes: objects do not move.
extern "C" int32_t Kvl_java_lang_System_identityHashCode(ThreadContext*, ObjectRef object) {
  if (object == 0) return 0;
  const uint32_t r = object;
  const uint32_t c = (r ^ (r >> 31)) & 0x7fffffffu;
  const uint32_t d = (c >> 8) & 0xffu;
  return int32_t(((c << 8) ^ (c >> 16) ^ c ^ d ^ (d << 24)) & 0x7fffffffu);
}

extern "C" int64_t Kvl_java_lang_System_currentTimeMillis(ThreadContext* ctx) {
  return kelvraMisc_currentTimeMillisOutsideVM(ctx);
}

extern "C" int64_t Kvl_java_lang_System_nanoTime(ThreadContext*) {
  struct timespec now;
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

extern "C" void Kvl_java_lang_System_set_oom(ThreadContext* ctx, ObjectRef error) {
  VmRecord* vm = ctx->vm;
  if (vm->preallocatedOutOfMemoryError != 0 || error == 0) return;
  kelvraGC_saveLocal(ctx, error);
  // Rooted before it is published, so the VmRecord never holds an object the collector may free.
  if (kelvraInterpreter_addToRootsIfHeap(ctx, error) == 0) {
    kelvraGC_releaseLocal(ctx);
    kelvra_throwOutOfMemErr(ctx);
  }
  kelvraGC_shade(ctx->gcRecord, error);
  vm->preallocatedOutOfMemoryError = error;
  const ObjectRef trace = kelvraGC_allocRefArray(ctx, 16);
  if (trace != 0) kelvraGC_setObjectRefWord(ctx, error, THROWABLE_BACKTRACE_WORD, trace);
  kelvraGC_releaseLocal(ctx);
}

extern "C" void Kvl_java_lang_System_setSoftRefMinFree(ThreadContext* ctx, int32_t percent) {
  GcRecord* gc = ctx->gcRecord;
  gc->softReferencePercentage = percent;
  const int64_t minimum = int64_t(percent) * (gc->totalBlocks / 100);
  gc->softReferenceMinimum =
      minimum > INT32_MAX ? INT32_MAX : minimum < INT32_MIN ? INT32_MIN : int32_t(minimum);
}

extern "C" uint8_t Kvl_java_lang_System_useDebugInterface(ThreadContext*) { return 0; }

// ---- arraycopy -------------------------------------------------------------------------------------

namespace {

inline ObjectRef classOf(ObjectRef object) { return kelvraGC_words(object)[OBJ_CLASS_WORD]; }
inline uint32_t classWord(ObjectRef cls, int32_t n) { return kelvraGC_getObjectWord(cls, n); }
inline int32_t typeCodeOf(ObjectRef cls) { return int32_t(classWord(cls, CLASS_TYPE_CODE) & 15); }
inline ObjectRef componentOf(ObjectRef arrayClass) { return classWord(arrayClass, CLASS_ELEMENT_OR_HOST); }
inline bool sameArea(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  const ObjectRef* slots = ctx->gcRecord->memoryAreaSlots;
  return slots[kelvraGC_words(a)[OBJ_MONITOR_WORD] & 0xFF] == slots[kelvraGC_words(b)[OBJ_MONITOR_WORD] & 0xFF];
}

// Element by element through the checked store; the first refused store throws its exception
// with the elements before it copied. A refused element type is reported as the copy's other type
// refusals are, without a message.
void copyCheckedReferences(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                           int32_t length) {
  for (int32_t i = 0; i < length; i++) {
    const ObjectRef value = kelvraGC_GetRefArray(src, srcPos + i);
    const ObjectRef exception = kelvraInterpreter_storeRefArrayElement(ctx, dst, dstPos + i, value);
    if (exception != 0) {
      kelvraGC_releaseLocal(ctx);
      kelvraGC_releaseLocal(ctx);
      if (classOf(exception) == kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArrayStoreException)) {
        kelvra_throwArrStoreExc(ctx);
      }
      kelvraExceptions_throw(ctx, exception);
    }
    kelvraGC_pollSyncPoint(ctx);
  }
}

// What a copy's arrays and positions ask for: one of the refusals, nothing (no elements), or the
// way the elements go (a primitive copy, a reference copy without a check per element, a copy
// through the checked store).
enum class CopyKind { NullArray, Refused, OutOfBounds, Nothing, Primitive, References, Checked };

CopyKind classifyCopy(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                      int32_t length) {
  if (src == 0 || dst == 0) return CopyKind::NullArray;
  const ObjectRef srcClass = classOf(src), dstClass = classOf(dst);
  if ((classWord(srcClass, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) == 0 ||
      (classWord(dstClass, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) == 0) {
    return CopyKind::Refused;
  }
  const ObjectRef srcComponent = componentOf(srcClass), dstComponent = componentOf(dstClass);
  const bool srcRefs = typeCodeOf(srcComponent) == TYPE_ID_REFERENCE;
  const bool dstRefs = typeCodeOf(dstComponent) == TYPE_ID_REFERENCE;
  // Arrays that can never hold each other's elements are refused before the positions are looked
  // at, as the Java API orders its exceptions.
  if (srcRefs != dstRefs || (!srcRefs && srcClass != dstClass)) return CopyKind::Refused;
  if (srcPos < 0 || dstPos < 0 || length < 0 || kelvraGC_arrayLength(src) - length < srcPos ||
      kelvraGC_arrayLength(dst) - length < dstPos) {
    return CopyKind::OutOfBounds;
  }
  if (length == 0) return CopyKind::Nothing;
  if (!srcRefs) return CopyKind::Primitive;
  if (srcComponent == dstComponent ||
      (dstComponent == ctx->vm->wkClass_java_lang_Object && sameArea(ctx, src, dst))) {
    return CopyKind::References;
  }
  return CopyKind::Checked;
}

// The copies that cannot fail; the caller keeps both arrays reachable across the sync points
// they poll.
void copyElements(ThreadContext* ctx, CopyKind kind, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                  int32_t length) {
  if (kind == CopyKind::Primitive) {
    kelvra_copyArray(ctx, src, srcPos, dst, dstPos, length, classOf(src));
  } else {
    kelvraGC_copyRefArray(ctx, src, srcPos, dst, dstPos, length);
  }
}

}  // namespace

extern "C" void Kvl_java_lang_System_arraycopy(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst,
                                               int32_t dstPos, int32_t length) {
  const CopyKind kind = classifyCopy(ctx, src, srcPos, dst, dstPos, length);
  switch (kind) {
    case CopyKind::NullArray: kelvra_throwNullPtrExc(ctx);
    case CopyKind::Refused: kelvra_throwArrStoreExc(ctx);
    case CopyKind::OutOfBounds: kelvra_throwArrIdxOutOfBndsExc(ctx);
    case CopyKind::Nothing: return;
    default: break;
  }
  // Both arrays stay protected across the sync points the copies poll.
  kelvraGC_saveLocal(ctx, src);
  kelvraGC_saveLocal(ctx, dst);
  if (kind == CopyKind::Checked) {
    copyCheckedReferences(ctx, src, srcPos, dst, dstPos, length);
  } else {
    copyElements(ctx, kind, src, srcPos, dst, dstPos, length);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

bool kelvra_arraycopyDirect(ThreadContext* ctx, ObjectRef src, int32_t srcPos, ObjectRef dst, int32_t dstPos,
                            int32_t length) {
  const CopyKind kind = classifyCopy(ctx, src, srcPos, dst, dstPos, length);
  if (kind == CopyKind::Nothing) return true;
  if (kind != CopyKind::Primitive && kind != CopyKind::References) return false;
  copyElements(ctx, kind, src, srcPos, dst, dstPos, length);
  return true;
}
