// Readers of configuration values: the typed environment readers, the memory-size grammar and the
// priority map parser, and the command-line option parser with its help texts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra_types.h"

struct ApplicationConfig;

// ---- typed environment readers: each returns the default when the variable is not set ----------
// A copy of the value in a tracked allocation ("PARSE_ARGS") owned by the caller (released with
// kelvraResources_freeBasic), or the default pointer itself.
const char* kelvraParseArgs_getEnvPath(const char* name, const char* defaultText);
// strtol base 0, low 32 bits; a malformed value gives 0 with a warning.
int32_t kelvraParseArgs_getEnvInteger(const char* name, int32_t defaultValue);
// true/on/yes/1 and false/off/no/0; anything else gives the default with a warning.
int32_t kelvraParseArgs_getEnvBoolean(const char* name, int32_t defaultValue);
// The size grammar; an unparsable value gives the default with a warning.
int64_t kelvraParseArgs_getEnvMemory(const char* name, int64_t defaultValue);
int32_t kelvraParseArgs_getEnvMemory32(const char* name, int32_t defaultValue);

// Memory size: -?digits (at most 30 characters), then an optional unit K M G T P E (either case),
// then an optional B or b; saturating. Sets *error to 1 on any error and never clears it.
int64_t kelvraParseArgs_parseSize(const char* text, int32_t* error);

// ---- priority map ---------------------------------------------------------------------------------
constexpr int32_t KELVRA_PRIORITY_UNDEFINED = INT32_MIN;
// The largest stack size the options accept (-Xss, -Xjs, -Xns); a larger one is refused.
constexpr int64_t KELVRA_LARGEST_STACK_SIZE = int64_t(64) << 20;
constexpr int32_t KELVRA_MAX_JAVA_PRIORITY = 127;
constexpr int32_t KELVRA_REQUIRED_JAVA_PRIORITIES = 38;

// OS policy and priority of one Java priority (or of the time-slice thread).
struct PriorityMapEntry {
  int32_t nativePriority;     // KELVRA_PRIORITY_UNDEFINED while parsing = not defined
  char policyName[32];        // "FIFO", "RR", "OTHER"
  int32_t policy;             // OS policy number of the name
};
static_assert(sizeof(PriorityMapEntry) == 40 && offsetof(PriorityMapEntry, policy) == 36,
              "PriorityMapEntry layout");

// The configuration fields the priority-map parser reads and writes.
struct PriorityMapTarget {
  int32_t* error;                 // set to 1 on any error
  int32_t* topPriority;
  int32_t* priorityTreeWidth;
  PriorityMapEntry** priorityMap; // tracked basic memory, tag "PARSE_ARGS"
  PriorityMapEntry* syncPriority;
  const char* defaultPolicy;      // policy of an entry that names none
  int32_t timeSlice;              // nanoseconds; > 0 requires a time-slice thread entry
};

// Parses the map text into the config's priorityMap, topPriority, priorityTreeWidth and
// syncPriority; errors set `error` and print messages on standard error.
void kelvraParseArgs_getPriMap(ApplicationConfig* config, const char* text);
// The same on explicitly given fields.
void kelvraParseArgs_parsePriMap(const PriorityMapTarget* target, const char* text);

// ---- command-line option parser ------------------------------------------------------------------
struct ParsedArguments;

// 1 once the version banner has been printed (process-wide; -showversion and -version print it at
// most once).
extern int32_t kelvraParseArgs_versionPrinted;

// Parses the VM options of a launcher command line from parsed->firstAppArg on into `parsed`
// (prepared with its defaults). -> 0 (parsed->action: 0 run, 1 version, 2 help, 3 extended help
// printed), 2 out of memory, 6 bad option (after its message).
int32_t kelvraParseArgs_parseCommandLineArguments(const char* programName, ApplicationConfig* config,
                                                  ParsedArguments* parsed);
// The version banner on standard error; sets kelvraParseArgs_versionPrinted.
void kelvraParseArgs_printVersion();
// The two usage lines with the program name cut after its last '/'.
void kelvraParseArgs_printUsage(const char* programName);
// The list of standard options.
void kelvraParseArgs_printOptions();
// The environment variables this build reads (the configuration's variable names that are set).
void kelvraParseArgs_printEnvironmentHelp(const ApplicationConfig* config);
// "<text>, default: <value> <unit>" without a line end; the unit is the largest of EB..KB that
// divides a positive value, else "bytes".
void kelvraParseArgs_printSizeOption(const char* text, int64_t value);
// ---- end of the command-line option parser --------------------------------------------------------
