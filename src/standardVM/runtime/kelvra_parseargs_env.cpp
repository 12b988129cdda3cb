// Typed readers of environment variables and the memory-size grammar.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kelvra_envvars.h"
#include "kelvra_os.h"
#include "kelvra_parseargs.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"

namespace {

// Turns environment variables into paths, integers, booleans and memory sizes. Each reader fetches
// the text with a buffer on its own stack, gives back the default if there is none, converts the
// text, and releases it before returning. Malformed text leads to a warning on standard error and
// a substitute value, not to a failure. Memory sizes pass through kelvraParseArgs_parseSize, which
// reports errors through a flag and prints nothing itself.
constexpr int32_t PATH_BUFFER_SIZE = 4096;
constexpr int32_t VALUE_BUFFER_SIZE = 64;
constexpr int32_t MAX_NUMBER_LENGTH = 30;

struct UnitFactor {
  char letter;
  int32_t shift;
};
// Letters are upper case only, as the parser converts the unit before the lookup. The shift is a
// power of two, so K means 1024.
constexpr UnitFactor UNITS[] = {{'K', 10}, {'M', 20}, {'G', 30}, {'T', 40}, {'P', 50}, {'E', 60}};

// Fetches a variable into `buffer`; the value must be released with releaseValue.
char* fetchValue(const char* name, char* buffer, int32_t size) {
  return kelvra_getEnvironmentVariableBasic(name, buffer, size);
}

// Must get the same buffer as the fetch, and only after the last use of the value, warning texts
// included.
void releaseValue(char* value, char* buffer) { kelvra_freeEnvironmentVariableBasic(value, buffer); }

// n × 2^shift, saturated at the 64-bit bounds.
int64_t scale(int64_t n, int32_t shift) {
  if (shift == 0) return n;
  int64_t factor = int64_t{1} << shift;
  // Comparing with the quotient avoids a signed overflow in the product. For 8E the limit is 7, so
  // the result is INT64_MAX; for -8E the limit is -8, which still fits and gives exactly
  // INT64_MIN.
  if (n >= 0 && n > INT64_MAX / factor) return INT64_MAX;
  if (n < 0 && n < INT64_MIN / factor) return INT64_MIN;
  return n * factor;
}

}  // namespace

// Walks the text once: "64kB" gives the number 64, shift 10 for k, a skipped B and then the end,
// so 65536.
int64_t kelvraParseArgs_parseSize(const char* text, int32_t* error) {
  const char* p = text;
  if (*p == '-') ++p;
  if (*p < '0' || *p > '9') {
    *error = 1;
    return -1;
  }
  while (*p >= '0' && *p <= '9') ++p;
  // The length counts a leading minus sign as well as the digits.
  if (p - text > MAX_NUMBER_LENGTH) {
    *error = 1;
    return -1;
  }
  int64_t number = kelvraPrint_parseDecimal(text);
  int32_t shift = 0;
  char unit = *p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p;
  for (const UnitFactor& u : UNITS) {
    if (u.letter == unit) {
      shift = u.shift;
      // Steps on only after a known unit. In "10B" the B is left for the next test, and in "5X"
      // the X stays and fails the end check.
      ++p;
      break;
    }
  }
  if (*p == 'B' || *p == 'b') ++p;
  if (*p != 0) {
    *error = 1;
    return number;
  }
  return scale(number, shift);
}

const char* kelvraParseArgs_getEnvPath(const char* name, const char* defaultText) {
  char buffer[PATH_BUFFER_SIZE];
  char* value = fetchValue(name, buffer, sizeof buffer);
  if (value == nullptr) return defaultText;
  size_t length = strlen(value);
  char* copy = static_cast<char*>(kelvraResources_mallocBasic(length + 1, "PARSE_ARGS", __LINE__));
  // Stays the result if the copy cannot be allocated, so the caller sees the default as if the
  // variable were unset.
  const char* result = defaultText;
  if (copy != nullptr) {
    memcpy(copy, value, length + 1);
    result = copy;
  }
  releaseValue(value, buffer);
  return result;
}

int32_t kelvraParseArgs_getEnvInteger(const char* name, int32_t defaultValue) {
  char buffer[VALUE_BUFFER_SIZE];
  char* value = fetchValue(name, buffer, sizeof buffer);
  if (value == nullptr) return defaultValue;
  char* end = nullptr;
  long parsed = strtol(value, &end, 0);
  // Keeps the low 32 bits: with a 64-bit long, "4294967295" becomes -1.
  int32_t result = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long>(parsed)));
  // The first test catches text without a number, the second trailing characters: "12k" gives 0,
  // not 12 and not the default.
  if (end == value || *end != 0) {
    kelvraOS_stderrPrintf("** WARNING : Environment variable %s does not contain integer, but "
                          "'%s'. Using 0.\n",
                          name, value);
    result = 0;
  }
  releaseValue(value, buffer);
  return result;
}

int32_t kelvraParseArgs_getEnvBoolean(const char* name, int32_t defaultValue) {
  static constexpr const char* TRUE_WORDS[] = {"true", "on", "yes", "1"};
  static constexpr const char* FALSE_WORDS[] = {"false", "off", "no", "0"};
  char buffer[VALUE_BUFFER_SIZE];
  char* value = fetchValue(name, buffer, sizeof buffer);
  if (value == nullptr) return defaultValue;
  // -1 marks "no word matched". The comparison is case-sensitive, so "True" ends up at the
  // default.
  int32_t result = -1;
  for (const char* w : TRUE_WORDS) {
    if (strcmp(value, w) == 0) result = 1;
  }
  for (const char* w : FALSE_WORDS) {
    if (strcmp(value, w) == 0) result = 0;
  }
  if (result < 0) {
    kelvraOS_stderrPrintf("** WARNING: boolean option %s is none of true, on, yes, 1, false, off, "
                          "no, 0. Falling back to default (%s).\n",
                          name, defaultValue != 0 ? "true" : "false");
    result = defaultValue;
  }
  releaseValue(value, buffer);
  return result;
}

int64_t kelvraParseArgs_getEnvMemory(const char* name, int64_t defaultValue) {
  char buffer[VALUE_BUFFER_SIZE];
  char* value = fetchValue(name, buffer, sizeof buffer);
  if (value == nullptr) return defaultValue;
  // Has to start at 0, because the parser only ever sets it.
  int32_t error = 0;
  int64_t result = kelvraParseArgs_parseSize(value, &error);
  if (error != 0) {
    kelvraOS_stderrPrintf("** WARNING: the value '%s' of the environment variable '%s' cannot be "
                          "parsed. The value is ignored.\n",
                          value, name);
    result = defaultValue;
  }
  releaseValue(value, buffer);
  return result;
}

int32_t kelvraParseArgs_getEnvMemory32(const char* name, int32_t defaultValue) {
  // Clamps instead of cutting off high bits: "4G" gives 2147483647, where a plain cast would give
  // 0.
  int64_t v = kelvraParseArgs_getEnvMemory(name, defaultValue);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
