// The command-line option parser of launcher-style builds: VM options, the main class or jar file,
// the version banner and the help texts.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kelvra_config.h"
#include "kelvra_os.h"
#include "kelvra_parseargs.h"
#include "kelvra_resources.h"
#include "kelvra_vm.h"

// Turns the command line of a VM launcher into a ParsedArguments record and prints the banner and
// help texts along the way. The exported parser walks argv from parsed->firstAppArg, passing one
// argument at a time through an ordered chain of rules; the first rule that matches decides
// whether to go on, stop scanning or return. One ParserState per call carries what later arguments
// or the final checks depend on, while this flag outlives a call so that the banner is not
// repeated. Size errors are reported right after the argument that caused them, unrecognized
// options only after the scan.
int32_t kelvraParseArgs_versionPrinted = 0;

namespace {

constexpr const char* TAG = "PARSE_ARGS";
constexpr int32_t RESULT_OK = 0;
constexpr int32_t RESULT_NO_MEMORY = 2;
constexpr int32_t RESULT_BAD_OPTION = 6;
// sizeError of a stack size above KELVRA_LARGEST_STACK_SIZE (any other non-zero value: no size).
constexpr int32_t SIZE_ERROR_STACK_TOO_LARGE = 2;
// Longest property name checkProperty looks at, without the terminating zero; it has to stay at
// least as long as the longest entry of FIXED_PROPERTIES or that entry could no longer match.
constexpr int32_t PROPERTY_NAME_MAX = 99;

// State of one call of the parser.
struct ParserState {
  // Only read here, as the source of the default values shown in the help texts. Options given on
  // the command line go to parsed, so the help keeps showing the configured defaults.
  const ApplicationConfig* config;
  ParsedArguments* parsed;
  // Points into argv and keeps the first unknown option only. It is reported after the scan, so an
  // option that allows unknown ones also works when it comes later on the command line.
  const char* firstUnrecognized;
  int32_t ignoreUnrecognized;
  // Takes effect from the point where the option is read, so -XX:+UnlockDiagnosticVMOptions must
  // come before the options that need it.
  int32_t unlockDiagnostic;
  // Set by -jar; it decides whether the first argument without a dash is taken as the jar file or
  // as the main class.
  int32_t jarMode;
  // Reset to 0 before each argument and examined by the loop after the rules have run, so the
  // functions that parse sizes need no error return of their own.
  int32_t sizeError;
};

bool startsWith(const char* text, const char* prefix) {
  return strncmp(text, prefix, strlen(prefix)) == 0;
}
bool equals(const char* a, const char* b) { return strcmp(a, b) == 0; }
bool isOneOf(const char* arg, const char* const* names, size_t count) {
  for (size_t i = 0; i < count; i++) {
    if (equals(arg, names[i])) return true;
  }
  return false;
}
// The rest of `arg` after the first of the prefixes it starts with, or null.
const char* restAfterPrefix(const char* arg, const char* const* prefixes, size_t count) {
  // The table order decides when several prefixes match. The result points into arg, so it lives
  // as long as arg does; it is an empty string, not null, when nothing follows the prefix.
  for (size_t i = 0; i < count; i++) {
    if (startsWith(arg, prefixes[i])) return arg + strlen(prefixes[i]);
  }
  return nullptr;
}
// Takes the element count from the array type, so a rule table can grow without a separate count
// to keep in step. It needs a real array; a table that has decayed to a pointer must use the
// overload with a count.
template <size_t N>
bool isOneOf(const char* arg, const char* const (&names)[N]) {
  return isOneOf(arg, names, N);
}
template <size_t N>
const char* restAfterPrefix(const char* arg, const char* const (&prefixes)[N]) {
  return restAfterPrefix(arg, prefixes, N);
}

// Saturates instead of wrapping: 3221225472 becomes 2147483647, where a plain cast would usually
// give a negative stack size.
int32_t clamp32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Copies exactly length bytes and adds the terminating zero itself, so text may be a slice from
// the middle of a longer string. The caller owns the result and releases it with
// kelvraResources_freeBasic; null means that memory ran out.
char* copyText(const char* text, size_t length) {
  char* copy = static_cast<char*>(kelvraResources_mallocBasic(length + 1, TAG, __LINE__));
  if (copy == nullptr) return nullptr;
  memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

// ---- help texts -----------------------------------------------------------------------------------

constexpr const char* OPTION_LINES[] = {
    "Options of KelvraVM:\n",
    "  -classpath <classpath> or -cp <classpath>\n",
    "                set search paths for class files\n",
    "  -D<name>=<value>\n",
    "                set system property\n",
    "  -version      print version of KelvraVM and exit\n",
    "  -showversion  print version of KelvraVM and continue\n",
    "  -help/-?      print this help\n",
    "  -xhelp/-X     print help to extended options\n",
    "  -ea/-enableassertions\n",
    "                enable assertions for application classes\n",
    "  -da/-disableassertions\n",
    "                disable assertions for application classes\n",
    "  -esa/-enablesystemassertions\n",
    "                enable assertions for system classes\n",
    "  -dsa/-disablesystemassertions\n",
    "                disable assertions for system classes\n",
    "  -verbose[:class]\n",
    "                enable verbose output, currently only 'class' option\n",
    "                for tracing of class loading is supported\n",
    "  -javaagent:<jarpath>[=<options>]\n",
    "                load the Java agent located at <jarpath> and pass\n",
    "                it the <options> argument\n",
};

// One line of the extended help: plain text, or a size line with a configuration value.
enum class SizeValue { NONE, HEAP, MAX_HEAP, INCREMENT, JAVA_STACK, NATIVE_STACK, IMMORTAL, SCOPED };
// A text with a value other than NONE must not end in a newline, because the default is appended
// to the same line and printExtendedHelp ends it. A NONE text brings its own newline.
struct ExtendedLine {
  const char* text;
  SizeValue value;
};
constexpr ExtendedLine EXTENDED_LINES[] = {
    {"  -Xbootclasspath:<bootclasspath>\n", SizeValue::NONE},
    {"                  set bootstrap search paths for class files\n", SizeValue::NONE},
    {"  -Xbootclasspath/a:<bootclasspath>\n", SizeValue::NONE},
    {"                  append to end of bootstrap class path\n", SizeValue::NONE},
    {"  -Xbootclasspath/p:<bootclasspath>\n", SizeValue::NONE},
    {"                  prepend in front of bootstrap class path\n", SizeValue::NONE},
    {"  -Xms/-ms<size>  set initial Java heap size", SizeValue::HEAP},
    {"  -Xmx/-mx<size>  set maximum Java heap size", SizeValue::MAX_HEAP},
    {"  -Xmi/-mi<size>  set heap size increment", SizeValue::INCREMENT},
    {"  -Xss/-ss<size>  set stack size (native and interpreter)\n", SizeValue::NONE},
    {"  -Xjs/-js<size>  set interpreter stack size", SizeValue::JAVA_STACK},
    {"  -Xns/-ns<size>  set native stack size", SizeValue::NATIVE_STACK},
    {"  -Xprof          collect simple profile sample\n", SizeValue::NONE},
    {"  -Xcheck:jni     enable additional checks in the JNI interface,\n", SizeValue::NONE},
    {"                  the VM is terminated when severe errors are detected\n", SizeValue::NONE},
    {"  -Xmixed         ignored (for compatibility only)\n", SizeValue::NONE},
    {"  -Xint           ignored (for compatibility only)\n", SizeValue::NONE},
    {"  -Xbatch         ignored (for compatibility only)\n", SizeValue::NONE},
    {"  -Xcomp          ignored (for compatibility only)\n", SizeValue::NONE},
    {"  -XshowSettings[:all|:vm|:properties|:locale]\n", SizeValue::NONE},
    {"                  show all, vm related, property or locale related settings and continue\n",
     SizeValue::NONE},
    {"  -XX:+DisplayVMOutputToStderr\n", SizeValue::NONE},
    {"                  redirect output of -verbose[:class] to stderr\n", SizeValue::NONE},
    {"  -XX:+DisplayVMOutputToStdout\n", SizeValue::NONE},
    {"                  redirect output of -verbose[:class] to stdout (default)\n", SizeValue::NONE},
    {"  -XX:ImmortalMemorySize=<size>\n", SizeValue::NONE},
    {"                  set the size of immortal memory", SizeValue::IMMORTAL},
    {"  -XX:ScopedMemorySize=<size>\n", SizeValue::NONE},
    {"                  set the size of the backing store of scoped memory", SizeValue::SCOPED},
    {"  -XX:MaxDirectMemorySize=<size>\n", SizeValue::NONE},
    {"                  set the maximum total size of memory available for direct buffers\n",
     SizeValue::NONE},
    {"  -XX:OnOutOfMemoryError=<cmd>\n", SizeValue::NONE},
    {"                  specify command to be run when the first OutOfMemoryError is thrown\n",
     SizeValue::NONE},
};

// The switch has no default label, which lets the compiler warn when a new SizeValue is not
// handled.
int64_t sizeValueOf(const ApplicationConfig* config, SizeValue v) {
  switch (v) {
    case SizeValue::HEAP: return config->heapSize;
    case SizeValue::MAX_HEAP: return config->maxHeapSize;
    case SizeValue::INCREMENT: return config->heapIncrement;
    case SizeValue::JAVA_STACK: return config->javaStackSize;
    case SizeValue::NATIVE_STACK: return config->nativeStackSize;
    case SizeValue::IMMORTAL: return config->immortalMemorySize;
    case SizeValue::SCOPED: return config->scopedMemorySize;
    case SizeValue::NONE: break;
  }
  return 0;
}

// Starts with the same usage and option texts as printFullHelp and puts the extended options in
// front of the environment variables.
void printExtendedHelp(const char* programName, const ApplicationConfig* config) {
  kelvraParseArgs_printUsage(programName);
  kelvraOS_stdoutPrintf("\n");
  kelvraParseArgs_printOptions();
  kelvraOS_stdoutPrintf("\n");
  kelvraOS_stdoutPrintf("Extended options of KelvraVM:\n");
  for (const ExtendedLine& line : EXTENDED_LINES) {
    if (line.value == SizeValue::NONE) {
      // The text is passed as an argument, not as the format, so a percent sign in a help line
      // would print literally.
      kelvraOS_stdoutPrintf("%s", line.text);
    } else {
      kelvraParseArgs_printSizeOption(line.text, sizeValueOf(config, line.value));
      kelvraOS_stdoutPrintf("\n");
    }
  }
  kelvraOS_stdoutPrintf("\n");
  kelvraParseArgs_printEnvironmentHelp(config);
}

void printFullHelp(const char* programName, const ApplicationConfig* config) {
  kelvraParseArgs_printUsage(programName);
  kelvraOS_stdoutPrintf("\n");
  kelvraParseArgs_printOptions();
  kelvraOS_stdoutPrintf("\n");
  kelvraParseArgs_printEnvironmentHelp(config);
}

// ---- environment help -----------------------------------------------------------------------------

struct EnvIntEntry {
  // Member pointer to the name of the environment variable, so the table can be constant and still
  // be applied to whichever configuration is passed in. A null name leaves the line out.
  const char* const ApplicationConfig::*variable;
  // Must take one string, followed by one int exactly when value is not null. The compiler does
  // not check this, since the format reaches printf through a variable.
  const char* format;
  int32_t ApplicationConfig::*value;   // null: the line has no value
};

// A null variable name means that this configuration offers no such variable, and the line is
// dropped.
void printSizeEntry(const char* variable, const char* text, int64_t value) {
  if (variable == nullptr) return;
  kelvraOS_stdoutPrintf("  %-30s", variable);
  kelvraParseArgs_printSizeOption(text, value);
  kelvraOS_stdoutPrintf("\n");
}

const char* boolText(int32_t v) { return v != 0 ? "true" : "false"; }

// ---- extended VM options (-XX:) -------------------------------------------------------------------

enum class SignRule { REQUIRED, NONE, EITHER };

enum class XXOption {
  AGGRESSIVE_OPTS,
  DISABLE_EXPLICIT_GC,
  TRACE_CLASS_LOADING,
  UNLOCK_DIAGNOSTIC,
  USE_SERIAL_GC,
  USE_TLAB,
  USE_VM_INTERRUPTIBLE_IO,
  VERIFY_METHOD_HANDLES,
  SCAVENGE_ROOTS_IN_CODE,
  DISPLAY_TO_STDERR,
  DISPLAY_TO_STDOUT,
  MAX_DIRECT_MEMORY,
  IMMORTAL_MEMORY,
  SCOPED_MEMORY,
  MAX_PERM_SIZE,
  ON_OUT_OF_MEMORY,
  IGNORE_UNRECOGNIZED,
};

struct XXEntry {
  const char* name;
  XXOption option;
  // Checked in parseXXOption before the option takes effect, so applyXXOption sees a sign of 0
  // only for NONE and EITHER options.
  SignRule sign;
  bool takesValue;   // matched as a prefix; the character after the name must be =
};

// The first match wins, and names with a value match as prefixes. A new name that begins with the
// name of such an entry has to stand before it, otherwise the shorter one would catch it.
constexpr XXEntry XX_OPTIONS[] = {
    {"AggressiveOpts", XXOption::AGGRESSIVE_OPTS, SignRule::REQUIRED, false},
    {"DisableExplicitGC", XXOption::DISABLE_EXPLICIT_GC, SignRule::REQUIRED, false},
    {"TraceClassLoading", XXOption::TRACE_CLASS_LOADING, SignRule::REQUIRED, false},
    {"UnlockDiagnosticVMOptions", XXOption::UNLOCK_DIAGNOSTIC, SignRule::REQUIRED, false},
    {"UseSerialGC", XXOption::USE_SERIAL_GC, SignRule::REQUIRED, false},
    {"UseTLAB", XXOption::USE_TLAB, SignRule::REQUIRED, false},
    {"UseVMInterruptibleIO", XXOption::USE_VM_INTERRUPTIBLE_IO, SignRule::REQUIRED, false},
    {"VerifyMethodHandles", XXOption::VERIFY_METHOD_HANDLES, SignRule::REQUIRED, false},
    {"ScavengeRootsInCode", XXOption::SCAVENGE_ROOTS_IN_CODE, SignRule::NONE, true},
    {"DisplayVMOutputToStderr", XXOption::DISPLAY_TO_STDERR, SignRule::REQUIRED, false},
    {"DisplayVMOutputToStdout", XXOption::DISPLAY_TO_STDOUT, SignRule::REQUIRED, false},
    {"MaxDirectMemorySize", XXOption::MAX_DIRECT_MEMORY, SignRule::NONE, true},
    {"ImmortalMemorySize", XXOption::IMMORTAL_MEMORY, SignRule::NONE, true},
    {"ScopedMemorySize", XXOption::SCOPED_MEMORY, SignRule::NONE, true},
    {"MaxPermSize", XXOption::MAX_PERM_SIZE, SignRule::EITHER, true},
    {"OnOutOfMemoryError", XXOption::ON_OUT_OF_MEMORY, SignRule::NONE, true},
    {"IgnoreUnrecognizedVMOptions", XXOption::IGNORE_UNRECOGNIZED, SignRule::REQUIRED, false},
};

constexpr const char* REQUIRES_UNLOCK = "requires '-XX:+UnlockDiagnosticVMOptions'";
constexpr const char* MISSING_ARGUMENT = "missing argument";

// The option's effect given its sign ('+', '-' or 0) and its value (the text after the =, null when
// the name is not followed by =). Sets *warning and *error to message texts or leaves them null.
void applyXXOption(ParserState* s, XXOption option, char sign, const char* value,
                   const char** warning, const char** error) {
  ParsedArguments* p = s->parsed;
  switch (option) {
    case XXOption::AGGRESSIVE_OPTS:
      break;
    case XXOption::DISABLE_EXPLICIT_GC:
    case XXOption::TRACE_CLASS_LOADING:
      if (sign == '+') *warning = "is ignored";
      break;
    case XXOption::UNLOCK_DIAGNOSTIC:
      // A later -XX:-UnlockDiagnosticVMOptions locks the diagnostic options again for the
      // arguments after it.
      s->unlockDiagnostic = sign == '+' ? 1 : 0;
      break;
    case XXOption::USE_SERIAL_GC:
      if (sign == '+') *warning = "is ignored, only parallel GC supported";
      break;
    case XXOption::USE_TLAB:
      if (sign == '-') *warning = "is ignored, always using thread local allocation";
      break;
    case XXOption::USE_VM_INTERRUPTIBLE_IO:
      break;   // its warning is given before the sign check
    case XXOption::VERIFY_METHOD_HANDLES:
      // The option has no further effect than this check; without the unlock it ends the parse
      // with an error.
      if (s->unlockDiagnostic != 1) *error = REQUIRES_UNLOCK;
      break;
    case XXOption::SCAVENGE_ROOTS_IN_CODE:
      // Accepts exactly one character from 0 to 2: "1" passes, "3" and "12" do not. The tests run
      // from left to right, so value[1] is read only when value[0] is a digit and the string
      // cannot have ended yet.
      if (s->unlockDiagnostic != 1) {
        *error = REQUIRES_UNLOCK;
      } else if (value == nullptr || value[0] < '0' || value[0] > '2' || value[1] != 0) {
        *error = "requires argument 0, 1, or 2";
      }
      break;
    case XXOption::DISPLAY_TO_STDERR:
      // Only the + form selects a stream; the - form leaves the current choice alone. With both
      // output options given as +, the later one wins.
      if (sign == '+') p->vmOutputStream = 2;
      break;
    case XXOption::DISPLAY_TO_STDOUT:
      if (sign == '+') p->vmOutputStream = 1;
      break;
    case XXOption::MAX_DIRECT_MEMORY:
    case XXOption::IMMORTAL_MEMORY:
    case XXOption::SCOPED_MEMORY:
      // Both "ImmortalMemorySize" and "ImmortalMemorySize=" end here as a missing argument. A text
      // that is present but is no size shows up in sizeError instead and is reported by the main
      // loop.
      if (value == nullptr || value[0] == 0) {
        *error = MISSING_ARGUMENT;
      } else {
        int64_t* target = option == XXOption::MAX_DIRECT_MEMORY ? &p->maxDirectMemory
                          : option == XXOption::IMMORTAL_MEMORY ? &p->immortalMemorySize
                                                                : &p->scopedMemorySize;
        *target = kelvraParseArgs_parseSize(value, &s->sizeError);
      }
      break;
    case XXOption::MAX_PERM_SIZE:
      // The size is parsed only to check it: the result is dropped, but a malformed one still sets
      // sizeError and makes the parse fail.
      if (value == nullptr || value[0] == 0) {
        *error = MISSING_ARGUMENT;
      } else {
        (void)kelvraParseArgs_parseSize(value, &s->sizeError);
        *warning = "is ignored, there is no permanent generation in Kelvra's GC";
      }
      break;
    case XXOption::ON_OUT_OF_MEMORY:
      // Unlike the size options, an empty value is accepted here. Leading blanks and semicolons
      // are skipped, so " ; cmd" gives "cmd", and a value with nothing else in it gives null,
      // meaning no command.
      if (value == nullptr) {
        *error = MISSING_ARGUMENT;
      } else {
        while (*value == ' ' || *value == ';') value++;
        // Points into argv and is not copied, so the argument strings must outlive the parsed
        // record.
        p->onOutOfMemoryError = *value != 0 ? value : nullptr;
      }
      break;
    case XXOption::IGNORE_UNRECOGNIZED:
      s->ignoreUnrecognized = sign == '+' ? 1 : 0;
      break;
  }
}

// Looks up the name, checks the sign rule, and only then lets applyXXOption act, so an option with
// a wrong sign changes no state. Warnings and errors are collected as message texts and printed at
// the end in one form.
int32_t parseXXOption(ParserState* s, const char* arg) {
  const char* text = arg + 4;   // after "-XX:"
  char sign = 0;
  // Moves text past the sign, so the table lookup and the messages both work on the bare name:
  // "-XX:+UseTLAB" is looked up and reported as "UseTLAB".
  if (*text == '+' || *text == '-') sign = *text++;
  const XXEntry* entry = nullptr;
  const char* value = nullptr;
  for (const XXEntry& e : XX_OPTIONS) {
    if (e.takesValue) {
      size_t n = strlen(e.name);
      if (strncmp(text, e.name, n) == 0) {
        entry = &e;
        // Null stands for a name without =, an empty string for a name with nothing after it. For
        // "MaxPermSize=64" n is 11, text[11] is the = and value points to "64".
        value = text[n] == '=' ? text + n + 1 : nullptr;
        break;
      }
    } else if (equals(text, e.name)) {
      entry = &e;
      break;
    }
  }
  if (entry == nullptr) {
    // Not an error yet: RESULT_OK lets the scan continue, and the final check decides whether
    // unknown options matter.
    if (s->firstUnrecognized == nullptr) s->firstUnrecognized = arg;
    return RESULT_OK;
  }
  const char* warning = nullptr;
  const char* error = nullptr;
  // Set ahead of the sign check, so the warning also appears when the option is then refused for
  // its missing sign.
  if (entry->option == XXOption::USE_VM_INTERRUPTIBLE_IO) {
    warning = "is obsolete and will be removed in the future";
  }
  if (entry->sign == SignRule::REQUIRED && sign == 0) {
    error = "is missing +/- setting";
  } else if (entry->sign == SignRule::NONE && sign != 0) {
    error = "has unexpected +/- setting";
  } else {
    applyXXOption(s, entry->option, sign, value, &warning, &error);
  }
  if (warning != nullptr) kelvraOS_stderrPrintf("** WARNING kelvravm: option '%s' %s.\n", text, warning);
  if (error != nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: option '%s' %s.\n", text, error);
    return RESULT_BAD_OPTION;
  }
  return RESULT_OK;
}

// ---- -D, -javaagent: and the size options ---------------------------------------------------------

constexpr const char* FIXED_PROPERTIES[] = {
    "java.version",        "java.vm.specification.version", "java.vm.specification.vendor",
    "java.vm.specification.name", "java.vm.version",         "java.vm.vendor",
    "java.vm.name",        "java.vm.info",                  "kelvra.version",
    "kelvra.release",      "kelvra.buildnumber",            "kelvra.builddate",
};

// Only warns about redefining a fixed property; the scan goes on either way. "java.version=9" is
// cut to "java.version", found in the table and reported.
void checkProperty(const char* text) {
  char name[PROPERTY_NAME_MAX + 1];
  // Looks at no more than 99 bytes, so the copy and its terminating zero fit the 100-byte buffer
  // however long the argument is.
  size_t n = strnlen(text, PROPERTY_NAME_MAX);
  memcpy(name, text, n);
  name[n] = 0;
  char* eq = strchr(name, '=');
  // Either the text has no value or its = lies beyond the first 99 bytes; such a long name cannot
  // equal one of the fixed ones.
  if (eq == nullptr) return;
  *eq = 0;
  if (isOneOf(name, FIXED_PROPERTIES)) {
    kelvraOS_stdoutPrintf("** WARNING kelvravm: you are redefining the system property '%s', which "
                          "defines a fixed VM characteristic and should therefore not be "
                          "redefined.\n",
                          name);
  }
}

// Splits "<jar>=<options>" into two owned strings and links them into the list of agents. Whatever
// has been allocated is released again before a failure is returned, so the list never holds a
// half-built node.
int32_t addJavaAgent(ParserState* s, const char* text) {
  if (*text == 0) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: Java agent argument is empty\n");
    return RESULT_BAD_OPTION;
  }
  char* jarPath;
  char* options = nullptr;
  // The first = separates the two parts, so options may contain more of them: "a.jar=x=y" gives
  // "a.jar" and "x=y". With "a.jar=" the options are an empty string, without any = they are null.
  const char* eq = strchr(text, '=');
  if (eq != nullptr) {
    jarPath = copyText(text, static_cast<size_t>(eq - text));
    if (jarPath == nullptr) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: Insufficient memory to allocat jarPath\n");
      return RESULT_NO_MEMORY;
    }
    options = copyText(eq + 1, strlen(eq + 1));
    if (options == nullptr) {
      kelvraResources_freeBasic(jarPath);
      kelvraOS_stderrPrintf("** ERROR kelvravm: Insufficient memory to allocate options\n");
      return RESULT_NO_MEMORY;
    }
  } else {
    jarPath = copyText(text, strlen(text));
    if (jarPath == nullptr) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: Insufficient memory to allocate jarPath\n");
      return RESULT_NO_MEMORY;
    }
  }
  AgentNode* node =
      static_cast<AgentNode*>(kelvraResources_mallocBasic(sizeof(AgentNode), TAG, __LINE__));
  if (node == nullptr) {
    kelvraResources_freeBasic(jarPath);
    if (options != nullptr) kelvraResources_freeBasic(options);
    kelvraOS_stderrPrintf("** ERROR kelvravm: Insufficient memory to add a Java agent\n");
    return RESULT_NO_MEMORY;
  }
  node->jarPath = jarPath;
  node->options = options;
  // New nodes go to the front, so the list runs in reverse command-line order: with agents A and
  // then B, B comes first.
  node->next = s->parsed->agents;
  s->parsed->agents = node;
  return RESULT_OK;
}

// No element of a boot class path may be longer than a file path can be (the VM's path buffers
// hold 4096 bytes with the terminating zero); a longer one is refused with a message.
bool bootPathElementsFit(const char* option, const char* value) {
  constexpr size_t kLongestElement = 4095;
  // Walks the path from colon to colon. The limit applies to each element, not to the whole: 5000
  // bytes with a colon in the middle pass, 4096 bytes without one do not. Empty elements have
  // length 0 and pass.
  for (const char* element = value; element != nullptr;) {
    const char* colon = strchr(element, ':');
    const size_t length = colon != nullptr ? static_cast<size_t>(colon - element) : strlen(element);
    if (length > kLongestElement) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: an element of %s is %zu bytes long, the longest "
                            "possible path is %zu bytes\n",
                            option, length, kLongestElement);
      return false;
    }
    element = colon != nullptr ? colon + 1 : nullptr;
  }
  return true;
}

// Size option by its two letters (ms, mx, mi, ss, js, ns); the value text follows.
void sizeOption(ParserState* s, const char* letters, const char* text) {
  ParsedArguments* p = s->parsed;
  // The heap values below are stored even if this call reports an error. The loop then returns
  // RESULT_BAD_OPTION, so the record must not be used after a failed parse.
  int64_t v = kelvraParseArgs_parseSize(text, &s->sizeError);
  if (letters[0] == 'm') {
    if (letters[1] == 's') p->heapSize = v;
    else if (letters[1] == 'x') p->maxHeapSize = v;
    else p->heapIncrement = v;
  } else if (v > KELVRA_LARGEST_STACK_SIZE) {
    // None of the stack fields is changed in this case. The code replaces whatever parseSize left,
    // which selects the message that names the largest stack.
    s->sizeError = SIZE_ERROR_STACK_TOO_LARGE;
  } else if (letters[0] == 's') {
    // ss sets all three stack fields and js or ns just one, so order matters: -Xss after -Xjs
    // overwrites the interpreter stack size again.
    p->stackSize = p->nativeStackSize = p->javaStackSize = clamp32(v);
  } else if (letters[0] == 'j') {
    p->javaStackSize = clamp32(v);
  } else {
    p->nativeStackSize = clamp32(v);
  }
}

// ---- the rules --------------------------------------------------------------------------------------

constexpr const char* HELP[] = {"-help", "-?"};
// Each of these ends in =, so the bare "-cp", whose value is the next argument, falls through to
// the exact match in CLASSPATH.
constexpr const char* CLASSPATH_EQ[] = {"-classpath=", "-cp="};
constexpr const char* CLASSPATH[] = {"-classpath", "-cp"};
constexpr const char* XHELP[] = {"-xhelp", "-X"};
// The : or = belongs to the prefix. That keeps "-Xbootclasspath/a:" from matching here, where its
// "/a:" would otherwise become part of the path.
constexpr const char* BOOT_EQ[] = {"-Xbootclasspath:", "-Xbootclasspath="};
constexpr const char* BOOT_APPEND_EQ[] = {"-Xbootclasspath/a:", "-Xbootclasspath/a="};
constexpr const char* BOOT_PREPEND_EQ[] = {"-Xbootclasspath/p:", "-Xbootclasspath/p="};
constexpr const char* IGNORED[] = {"-Xmixed", "-Xint", "-Xbatch", "-Xcomp"};
constexpr const char* SIZE_SHORT[] = {"-ms", "-mx", "-mi", "-ss", "-js", "-ns"};
constexpr const char* SIZE_LONG[] = {"-Xms", "-Xmx", "-Xmi", "-Xss", "-Xjs", "-Xns"};
constexpr const char* ASSERTIONS[] = {"-enableassertions", "-ea", "-disableassertions", "-da"};
constexpr const char* ASSERTIONS_COLON[] = {"-enableassertions:", "-ea:", "-disableassertions:",
                                            "-da:"};
constexpr const char* SYSTEM_ASSERTIONS[] = {"-enablesystemassertions", "-esa",
                                             "-disablesystemassertions", "-dsa"};
constexpr const char* SHARE_UNSUPPORTED[] = {"-Xshare:on", "-Xshare:auto", "-Xshare:dump"};
constexpr const char* VERIFY_ALL[] = {"-verify", "-Xverify:all"};
constexpr const char* VERIFY_REMOTE[] = {"-verifyremote", "-Xverify:remote"};
constexpr const char* NO_VERIFY[] = {"-noverify", "-Xverify:none"};

// What the loop does after an argument.
enum class Step { NEXT, LEAVE, RETURN };

// Takes the value of an option that reads the next argument; prints the message when there is none.
bool nextValue(ParsedArguments* p, int32_t* i, const char* optionName, const char** out) {
  // Any following argument is accepted as the value, even one that starts with a dash. On success
  // *i ends on the value, so the loop's own increment moves past both; on failure *i and *out stay
  // unchanged.
  if (*i + 1 >= p->argc) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: no value given for option '%s'!\n", optionName);
    return false;
  }
  *i += 1;
  *out = p->argv[*i];
  return true;
}

void printWarningVerify(const char* arg) {
  kelvraOS_stderrPrintf("** WARNING kelvravm: '%s' classfile verification not fully supported\n",
                        arg);
}

// Rules 2 to 33 on argument i; may advance i past a value it read. *result holds the return value
// when the step is RETURN.
Step applyRules(ParserState* s, const char* programName, int32_t* i, int32_t* result) {
  ParsedArguments* p = s->parsed;
  const char* arg = p->argv[*i];
  const char* rest;
  *result = RESULT_OK;
  // The rules are tried from top to bottom and several tests are prefix tests, so their order is
  // part of the behaviour. Help returns RESULT_OK with action 2; a caller has to look at action as
  // well as the result to know that nothing should be started.
  if (isOneOf(arg, HELP)) {
    printFullHelp(programName, s->config);
    p->action = 2;
    return Step::RETURN;
  }
  if (equals(arg, "-version")) {
    // printVersion does not look at the flag itself, so callers test it. After "-showversion
    // -version" the banner appears once.
    if (!kelvraParseArgs_versionPrinted) kelvraParseArgs_printVersion();
    p->action = 1;
    return Step::RETURN;
  }
  if ((rest = restAfterPrefix(arg, CLASSPATH_EQ)) != nullptr) {
    // Refers to argv directly; a later class path option simply replaces the pointer.
    p->classPath = rest;
    return Step::NEXT;
  }
  if (isOneOf(arg, CLASSPATH)) {
    if (!nextValue(p, i, "-classpath", &p->classPath)) {
      *result = RESULT_BAD_OPTION;
      return Step::RETURN;
    }
    return Step::NEXT;
  }
  if (startsWith(arg, "-D")) {
    checkProperty(arg + 2);
    return Step::NEXT;
  }
  if (equals(arg, "-jar")) {
    // Only switches the mode and reads no value, so further options may stand between -jar and the
    // jar file, as the usage line shows.
    s->jarMode = 1;
    return Step::NEXT;
  }
  if (startsWith(arg, "-verbose")) {
    rest = arg + 8;
    // Flags are added with |=, so several -verbose options combine: ":class" and ":jni" give 5.
    // Another suffix sets no flag and is not reported.
    if (*rest == 0 || equals(rest, ":class")) p->verboseFlags |= 1;
    else if (equals(rest, ":gc")) p->verboseFlags |= 2;
    else if (equals(rest, ":jni")) p->verboseFlags |= 4;
    return Step::NEXT;
  }
  // An exact match, so "-X" alone asks for help while longer options such as "-Xint" go on to
  // their own rules.
  if (isOneOf(arg, XHELP)) {
    printExtendedHelp(programName, s->config);
    p->action = 3;
    return Step::RETURN;
  }
  // The three boot class path options: "...:" or "...=" with the value, or the value next.
  struct BootRule {
    const char* const* prefixes;
    const char* exact;
    const char** target;
  };
  const BootRule bootRules[] = {
      {BOOT_EQ, "-Xbootclasspath", &p->bootClassPath},
      {BOOT_APPEND_EQ, "-Xbootclasspath/a", &p->bootClassPathAppend},
      {BOOT_PREPEND_EQ, "-Xbootclasspath/p", &p->bootClassPathPrepend},
  };
  for (const BootRule& r : bootRules) {
    // The tables are stored as plain pointers in BootRule and have lost their length, so the count
    // 2 has to agree with the size of each BOOT table.
    if ((rest = restAfterPrefix(arg, r.prefixes, 2)) != nullptr) {
      *r.target = rest;
    } else if (equals(arg, r.exact)) {
      if (!nextValue(p, i, r.exact, r.target)) {
        *result = RESULT_BAD_OPTION;
        return Step::RETURN;
      }
    } else {
      continue;
    }
    // Runs for both spellings once the target is set, so a value taken from the next argument is
    // checked just like one after : or =.
    if (!bootPathElementsFit(r.exact, *r.target)) {
      *result = RESULT_BAD_OPTION;
      return Step::RETURN;
    }
    return Step::NEXT;
  }
  if (startsWith(arg, "-Xcheck:")) {
    if (equals(arg + 8, "jni")) p->checkedJni = 1;
    return Step::NEXT;
  }
  if (startsWith(arg, "-javaagent:")) {
    *result = addJavaAgent(s, arg + 11);
    return *result == RESULT_OK ? Step::NEXT : Step::RETURN;
  }
  // Must stay ahead of the size rules: "-Xmixed" starts with "-Xmi" and would otherwise be read as
  // a heap increment of "xed".
  if (isOneOf(arg, IGNORED)) return Step::NEXT;
  if (restAfterPrefix(arg, SIZE_SHORT) != nullptr) {
    // Skips the dash for the letters and the letters for the value: "-mx64" passes "mx64" and
    // "64". The long form below skips one character more for its X.
    sizeOption(s, arg + 1, arg + 3);
    return Step::NEXT;
  }
  if (restAfterPrefix(arg, SIZE_LONG) != nullptr) {
    sizeOption(s, arg + 2, arg + 4);
    return Step::NEXT;
  }
  if (equals(arg, "-Xprof")) {
    p->profiling = 1;
    return Step::NEXT;
  }
  if (isOneOf(arg, ASSERTIONS) || restAfterPrefix(arg, ASSERTIONS_COLON) != nullptr) {
    // The second character tells the forms apart, since the enabling names start with e and the
    // disabling ones with d. The variants with a colon set the same overall flag; the text after
    // the colon is not kept.
    p->enableAssertions = arg[1] == 'e' ? 1 : 0;
    return Step::NEXT;
  }
  if (isOneOf(arg, SYSTEM_ASSERTIONS)) {
    p->enableSystemAssertions = arg[1] == 'e' ? 1 : 0;
    return Step::NEXT;
  }
  if (isOneOf(arg, SHARE_UNSUPPORTED)) {
    kelvraOS_stderrPrintf("** WARNING kelvravm: '%s' ignored, class sharing not supported\n", arg);
    return Step::NEXT;
  }
  if (equals(arg, "-Xshare:off")) return Step::NEXT;
  if (equals(arg, "-XshowSettings") || startsWith(arg, "-XshowSettings:")) {
    p->showSettings = arg;
    return Step::NEXT;
  }
  if (isOneOf(arg, VERIFY_ALL)) {
    printWarningVerify(arg);
    p->verifyAll = 1;
    return Step::NEXT;
  }
  if (isOneOf(arg, VERIFY_REMOTE)) {
    printWarningVerify(arg);
    p->verifyLoadedClasses = 1;
    return Step::NEXT;
  }
  if (isOneOf(arg, NO_VERIFY)) {
    // Clears what earlier verify options set, while a verify option after this one turns its flag
    // on again; the order on the command line decides.
    p->verifyAll = 0;
    p->verifyLoadedClasses = 0;
    return Step::NEXT;
  }
  if (equals(arg, "--")) {
    p->firstAppArg = *i + 1;
    return Step::LEAVE;
  }
  // Has to come before the test for a leading dash, which would record each -XX: option as
  // unrecognized.
  if (startsWith(arg, "-XX:")) {
    *result = parseXXOption(s, arg);
    return *result == RESULT_OK ? Step::NEXT : Step::RETURN;
  }
  // Catches what no rule above has claimed. From here on an argument has no leading dash and ends
  // the options.
  if (arg[0] == '-') {
    if (s->firstUnrecognized == nullptr) s->firstUnrecognized = arg;
    return Step::NEXT;
  }
  if (s->jarMode) {
    p->jarFile = arg;
  } else {
    // The class name is changed in a copy, so argv keeps its original text: "com.acme.Main" is
    // stored as "com/acme/Main". The copy passes to parsed->mainClass, whereas jarFile above
    // points into argv.
    char* copy = copyText(arg, strlen(arg));
    if (copy == nullptr) {
      *result = RESULT_NO_MEMORY;
      return Step::RETURN;
    }
    for (char* c = copy; *c != 0; c++) {
      if (*c == '.') *c = '/';
    }
    p->mainClass = copy;
  }
  // Everything after this argument belongs to the application and is not looked at as an option,
  // even if it starts with a dash.
  p->firstAppArg = *i + 1;
  return Step::LEAVE;
}

}  // namespace

// ---- exported ---------------------------------------------------------------------------------------

void kelvraParseArgs_printVersion() {
  kelvraOS_stderrPrintf("java version \"1.8.0\"\n");
  kelvraOS_stderrPrintf("%s", "Kelvra Virtual Machine Version 8.0beta Release 6 (build 9471)");
  kelvraOS_stderrPrintf("%s%s%s\n", " (", "64bit", ")");
  // Set on every call, so the parser's later checks skip the banner no matter who asked for it
  // first.
  kelvraParseArgs_versionPrinted = 1;
}

void kelvraParseArgs_printUsage(const char* programName) {
  // Shows only the last path component: "/opt/bin/run" is printed as "run". A name without a slash
  // is used whole.
  const char* slash = strrchr(programName, '/');
  const char* name = slash != nullptr ? slash + 1 : programName;
  kelvraOS_stdoutPrintf("Usage: %s      [<options>] [--] <class>   [args...]\n", name);
  kelvraOS_stdoutPrintf("   or  %s -jar [<options>] [--] <jarfile> [args...]\n", name);
}

void kelvraParseArgs_printOptions() {
  for (const char* line : OPTION_LINES) kelvraOS_stdoutPrintf("%s", line);
}

// Shows the value in the largest unit that divides it evenly, so nothing is rounded: 1572864 is no
// multiple of 1 MB and prints as "1536 KB", and 1000 prints as "1000 bytes". It writes no newline;
// callers add it.
void kelvraParseArgs_printSizeOption(const char* text, int64_t value) {
  struct Unit {
    const char* name;
    int32_t shift;
  };
  static constexpr Unit UNITS[] = {{"EB", 60}, {"PB", 50}, {"TB", 40},
                                   {"GB", 30}, {"MB", 20}, {"KB", 10}};
  const char* unit = "bytes";
  int64_t shown = value;
  // Zero is divisible by every factor and would print as "0 EB" without this test; zero and
  // negative values stay in bytes.
  if (value > 0) {
    // Runs from the largest unit to the smallest and stops at the first fit; in another order
    // 1048576 could print as "1024 KB" instead of "1 MB".
    for (const Unit& u : UNITS) {
      const int64_t factor = int64_t{1} << u.shift;
      if (value % factor == 0) {
        unit = u.name;
        shown = value / factor;
        break;
      }
    }
  }
  // Large enough for any 64-bit value: at most 19 digits, a sign and the terminating zero.
  char digits[24];
  snprintf(digits, sizeof digits, "%lld", static_cast<long long>(shown));
  kelvraOS_stdoutPrintf("%s, default: %s %s", text, digits, unit);
}

// Apart from CLASSPATH, a variable is listed only if the configuration gives it a name, so the
// length of the list depends on the application.
void kelvraParseArgs_printEnvironmentHelp(const ApplicationConfig* c) {
  kelvraOS_stdoutPrintf("Environment variables used by KelvraVM:\n");
  kelvraOS_stdoutPrintf("\n");
  kelvraOS_stdoutPrintf("  CLASSPATH                     : pathlist to search for class files\n");
  if (c->policyVariable != nullptr) {
    kelvraOS_stdoutPrintf("  %-30s: select native thread scheduling mode:\n", c->policyVariable);
    constexpr const char* POLICIES[] = {"FIFO  -- First-in First-Out", "RR    -- Round-robin",
                                        "OTHER -- default scheduling"};
    for (const char* policy : POLICIES) {
      kelvraOS_stdoutPrintf("                                     %s\n", policy);
    }
  }
  printSizeEntry(c->heapSizeVariable, ": heap size", c->heapSize);
  printSizeEntry(c->maxHeapSizeVariable, ": max heap size", c->maxHeapSize);
  printSizeEntry(c->heapIncrementVariable, ": heap size increment", c->heapIncrement);
  printSizeEntry(c->javaStackSizeVariable, ": Java stack size", c->javaStackSize);
  printSizeEntry(c->nativeStackSizeVariable, ": native stack size", c->nativeStackSize);
  static constexpr EnvIntEntry INT_ENTRIES[] = {
      {&ApplicationConfig::initialThreadsVariable,
       "  %-30s: initial number of Java threads, default: %d\n",
       &ApplicationConfig::initialThreads},
      {&ApplicationConfig::maxThreadsVariable,
       "  %-30s: maximum number of Java threads, default: %d\n", &ApplicationConfig::maxThreads},
      {&ApplicationConfig::jniAttachThreadsVariable,
       "  %-30s: initial number of threads for JNI_AttachCurrentThread, default: %d\n",
       &ApplicationConfig::jniAttachThreads},
      {&ApplicationConfig::finalizerPriorityVariable,
       "  %-30s: finalizer thread priority, default: %d\n", &ApplicationConfig::finalizerPriority},
      {&ApplicationConfig::priorityMapVariable,
       "  %-30s: priority mapping of Java threads to native threads\n", nullptr},
      {&ApplicationConfig::timeSliceVariable,
       "  %-30s: time slicing for instances of java.lang.Thread, default: %d\n",
       &ApplicationConfig::timeSlice},
      {&ApplicationConfig::memoryAnalysisAccuracyVariable,
       "  %-30s: accuracy of memory analysis in percent (0=off), default: %d\n",
       &ApplicationConfig::memoryAnalysisAccuracy},
      {&ApplicationConfig::constantGcWorkVariable,
       "  %-30s: GC work per block (0=dynamic, -1=stop-the-world, -2=atomic), default: %d\n",
       &ApplicationConfig::constantGcWork},
      {&ApplicationConfig::reservedMemoryPercentVariable,
       "  %-30s: percentage of pre-allocated memory (0=off), default: %d\n",
       &ApplicationConfig::reservedMemoryPercent},
  };
  for (const EnvIntEntry& e : INT_ENTRIES) {
    const char* variable = c->*e.variable;
    if (variable == nullptr) continue;
    // Chooses the call that fits the format: entries without a value have a single %s, and the
    // others need the int for %d as well.
    if (e.value != nullptr) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
      kelvraOS_stdoutPrintf(e.format, variable, c->*e.value);
    } else {
      kelvraOS_stdoutPrintf(e.format, variable);
#pragma GCC diagnostic pop
    }
  }
  printSizeEntry(c->scopedMemorySizeVariable, ": size of scoped memory", c->scopedMemorySize);
  printSizeEntry(c->immortalMemorySizeVariable, ": size of immortal memory",
                 c->immortalMemorySize);
  if (c->lazyStringConstantsVariable != nullptr) {
    kelvraOS_stderrPrintf("  %s: use lazy allocation of constant strings (true) or allocate all "
                          "constant strings at load time (false), default: %s\n",
                          c->lazyStringConstantsVariable, boolText(c->lazyStringConstants));
  }
  if (c->analyzeStacksVariable != nullptr) {
    kelvraOS_stdoutPrintf("  %-30s: determine java and native stack usage (true), default: %s\n",
                          c->analyzeStacksVariable, boolText(c->analyzeStacks));
  }
}

int32_t kelvraParseArgs_parseCommandLineArguments(const char* programName, ApplicationConfig* config,
                                                  ParsedArguments* parsed) {
  // Zero-initialized, so each call starts with no unknown option, diagnostics locked and jar mode
  // off.
  ParserState s{};
  s.config = config;
  s.parsed = parsed;
  // firstAppArg is input and output: on entry the index where the options start, after a
  // successful scan the index of the first application argument, or argc if there is none.
  int32_t i = parsed->firstAppArg;
  bool left = false;
  while (i < parsed->argc) {
    const char* arg = parsed->argv[i];
    s.sizeError = 0;
    if (equals(arg, "-showversion")) {
      // The banner is skipped if it has been printed before, but the empty line after it is
      // written each time.
      if (!kelvraParseArgs_versionPrinted) kelvraParseArgs_printVersion();
      kelvraOS_stderrPrintf("\n");
      if (i + 1 >= parsed->argc) {
        // No argument follows: nothing is left for the application either.
        parsed->firstAppArg = parsed->argc;
        return RESULT_OK;
      }
      i++;   // the following argument takes its place, tested from rule 2 on
    }
    int32_t result;
    const Step step = applyRules(&s, programName, &i, &result);
    // Returns ahead of the checks below, so after -help or -version an unknown option seen earlier
    // is not reported.
    if (step == Step::RETURN) return result;
    // The size options do not advance i, so argv[i] is still the option that failed and can be
    // named in the message.
    if (s.sizeError == SIZE_ERROR_STACK_TOO_LARGE) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: option >>%s<< asks for a stack larger than the "
                            "largest, %lldM\n",
                            parsed->argv[i], static_cast<long long>(KELVRA_LARGEST_STACK_SIZE >> 20));
      return RESULT_BAD_OPTION;
    }
    if (s.sizeError) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: option >>%s<< could not be parsed\n",
                            parsed->argv[i]);
      return RESULT_BAD_OPTION;
    }
    // Tested after the size errors, and it leaves the loop instead of returning, so the check for
    // unknown options below still runs for a command line with a main class.
    if (step == Step::LEAVE) {
      left = true;
      break;
    }
    i++;
  }
  // The arguments ran out before a class, a jar file or "--" was found, which leaves nothing for
  // the application. This is still RESULT_OK, so a caller has to check whether there is anything
  // to run.
  if (!left) parsed->firstAppArg = parsed->argc;
  // Decided only now because -XX:+IgnoreUnrecognizedVMOptions may come after the option it
  // excuses. If both signs of it are given, the last one counts.
  if (s.firstUnrecognized != nullptr && s.ignoreUnrecognized == 0) {
    kelvraOS_stderrPrintf("** ERROR: unrecognized option '%s'\n", s.firstUnrecognized);
    printFullHelp(programName, config);
    return RESULT_BAD_OPTION;
  }
  return RESULT_OK;
}
