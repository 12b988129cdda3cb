// The priority map: Java priorities (and the time-slice thread) to OS policies and priorities.
//
// Text: entries separated by "," or white space; entry = left "=" osRange ["/" policy], left being
// "sync" or a Java range a[..b]. Parsed twice: once to check the text and find the highest Java
// priority, once to fill the table.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "kelvra_config.h"
#include "kelvra_os.h"
#include "kelvra_parseargs.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"

namespace {

// Fills a table indexed by Java priority, plus one separate sync entry, from the map text, and
// hands results back through the pointers of a PriorityMapTarget. Control runs from
// kelvraParseArgs_parsePriMap through parseText and parseEntry to setEntry; the first run has a
// null table and finds the size, the second writes the rows. A failure is printed and kept in the
// shared error flag, which ends parsing before the next entry. Policy names become OS numbers only
// once the rows up to the top priority have a native value.
constexpr size_t ENTRY_CHARS = 31;
constexpr size_t LEFT_CHARS = 15;
constexpr size_t RANGE_CHARS = 15;
constexpr size_t POLICY_CHARS = 31;
constexpr size_t NUMBER_CHARS = 7;

struct Parser {
  const PriorityMapTarget* target;
  const char* text;
  PriorityMapEntry* table;   // null in the first pass
  int32_t highest;           // M: highest Java priority named

  bool failed() const { return *target->error != 0; }
  void fail() { *target->error = 1; }
};

// Copies at most `limit` characters of [begin, end) into out.
void copyLimited(const char* begin, const char* end, size_t limit, char* out) {
  // Longer text is cut without a message, and out must hold limit + 1 bytes for the closing NUL.
  size_t n = static_cast<size_t>(end - begin);
  if (n > limit) n = limit;
  memcpy(out, begin, n);
  out[n] = 0;
}

// Decimal number of at most NUMBER_CHARS characters of [begin, end).
int32_t readNumber(const char* begin, const char* end) {
  // Seven characters, sign included, keep the value far inside int32_t, so the cast loses nothing.
  // Text without a leading digit, the empty string included, reads as 0.
  char digits[NUMBER_CHARS + 1];
  copyLimited(begin, end, NUMBER_CHARS, digits);
  return static_cast<int32_t>(kelvraPrint_parseDecimal(digits));
}

// A range "a" or "a..b"; false (after the message) when a single dot separates the numbers.
bool readRange(Parser* p, const char* range, int32_t* a, int32_t* b) {
  const char* dot = strchr(range, '.');
  const char* end = range + strlen(range);
  if (dot == nullptr) {
    *a = *b = readNumber(range, end);
    return true;
  }
  *a = readNumber(range, dot);
  if (dot[1] != '.') {
    kelvraOS_stderrPrintf("** ERROR kelvravm: Invalid priority range '%s'. Must be of form "
                          "<from>..<to>\n",
                          range);
    p->fail();
    return false;
  }
  const char* second = dot + 2;
  // A further dot ends the second number: "1..2..3" reads as 1 and 2, and the rest is ignored.
  const char* stop = strchr(second, '.');
  *b = readNumber(second, stop != nullptr ? stop : end);
  return true;
}

// The entry must have gone through markUndefined first, because a defined nativePriority is what
// reveals a duplicate; the earlier mapping then stays. A policy written in the map wins over the
// default one.
void setEntry(Parser* p, PriorityMapEntry* entry, int32_t nativePriority, const char* policy) {
  const char* defaultPolicy = p->target->defaultPolicy != nullptr ? p->target->defaultPolicy : "";
  if (policy[0] == 0 && defaultPolicy[0] == 0) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: System priority specified in priority map must have "
                          "a specified scheduling policy.");
    p->fail();
  }
  if (entry->nativePriority != KELVRA_PRIORITY_UNDEFINED) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: priority map maps priorities multiple times\n");
    p->fail();
    return;
  }
  entry->nativePriority = nativePriority;
  snprintf(entry->policyName, sizeof entry->policyName, "%s", policy[0] != 0 ? policy
                                                                             : defaultPolicy);
}

void cannotMap(Parser* p, int32_t javaPriority, int32_t lo, int32_t hi) {
  kelvraOS_stderrPrintf("** ERROR kelvravm: Java priority %d cannot be mapped to system priority "
                        "range %d..%d\n",
                        javaPriority, lo, hi);
  p->fail();
}

void parseEntry(Parser* p, const char* entry) {
  char left[LEFT_CHARS + 1];
  char osRange[RANGE_CHARS + 1];
  char policy[POLICY_CHARS + 1];
  const char* eq = strchr(entry, '=');
  const char* entryEnd = entry + strlen(entry);
  copyLimited(entry, eq != nullptr ? eq : entryEnd, LEFT_CHARS, left);
  osRange[0] = 0;
  policy[0] = 0;
  if (eq != nullptr) {
    const char* right = eq + 1;
    // The policy starts after '/' or a second '=', so "1=5/X" and "1=5=X" split alike.
    const char* rangeEnd = right + strcspn(right, "/=");
    copyLimited(right, rangeEnd, RANGE_CHARS, osRange);
    if (*rangeEnd != 0) copyLimited(rangeEnd + 1, entryEnd, POLICY_CHARS, policy);
  }

  int32_t lo, hi;
  if (strcmp(left, "sync") == 0) {
    if (!readRange(p, osRange, &lo, &hi)) return;
    if (lo != hi) {
      cannotMap(p, 0, lo, hi);
      return;
    }
    // Set in both passes: the check after the first pass asks whether the text names it.
    setEntry(p, p->target->syncPriority, lo, policy);
    return;
  }

  int32_t a, b;
  if (!readRange(p, left, &a, &b)) return;
  const int32_t bounds[] = {a, b};
  for (int32_t v : bounds) {
    if (v < 0 || v > KELVRA_MAX_JAVA_PRIORITY) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: Java priority %d is out of range (0..%d)\n", v,
                            KELVRA_MAX_JAVA_PRIORITY);
      p->fail();
      return;
    }
  }
  if (b < a) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: priority range (%d..%d) must be increasing (from < "
                          "to)\n",
                          a, b);
    p->fail();
    return;
  }
  if (!readRange(p, osRange, &lo, &hi)) return;
  if (a == b) {
    if (lo != hi) {
      cannotMap(p, a, lo, hi);
      return;
    }
    // With a null table the entry is only checked and counted towards highest, since the row does
    // not exist yet.
    if (p->table != nullptr) setEntry(p, &p->table[a], lo, policy);
  } else if (p->table != nullptr) {
    int32_t n = b - a;
    int32_t m = hi - lo;
    // Half the divisor, with the sign of m, makes the truncating division below round to the
    // nearest value in both directions. For 0..4=10..20, n is 4, m is 10 and f is 2, so the steps
    // are 0, 3, 5, 8, 10 and the priorities 10, 13, 15, 18, 20. Both ends are hit exactly, and n
    // is at least 1 because a < b here.
    int32_t f = m < 0 ? -(n / 2) : n / 2;
    for (int32_t j = a; j <= b && !p->failed(); ++j) {
      int64_t step = (static_cast<int64_t>(f) + static_cast<int64_t>(j - a) * m) / n;
      setEntry(p, &p->table[j], lo + static_cast<int32_t>(step), policy);
    }
  }
  if (a > p->highest) p->highest = a;
  if (b > p->highest) p->highest = b;
}

// One pass over every entry of the text; stops once an error is set.
void parseText(Parser* p) {
  const char* s = p->text != nullptr ? p->text : "";
  while (*s != 0 && !p->failed()) {
    size_t length = strcspn(s, ", \t\n\r\f\v");
    char entry[ENTRY_CHARS + 1];
    copyLimited(s, s + length, ENTRY_CHARS, entry);
    parseEntry(p, entry);
    // Moves by the full length, not the copied one, so the tail of a cut entry is not parsed as
    // another entry.
    s += length;
    if (*s != 0) ++s;
  }
}

void markUndefined(PriorityMapEntry* e) {
  memset(e, 0, sizeof *e);
  e->nativePriority = KELVRA_PRIORITY_UNDEFINED;
}

// For m = 10, w goes 1, 2, 4, 8 and stops because 8 > 5; m of 1 or less gives 1. Comparing with m
// / 2 keeps the doubling from overflowing.
int32_t largestPowerOfTwoUpTo(int32_t m) {
  int32_t w = 1;
  while (w <= m / 2) w *= 2;
  return w;
}

}  // namespace

void kelvraParseArgs_parsePriMap(const PriorityMapTarget* target, const char* text) {
  Parser p{target, text, nullptr, 0};
  if (kelvraPrint_isNullOrEmpty(text)) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: primap string must be set.\n");
    p.fail();
  }
  // First pass: check the text and find M.
  *target->priorityMap = nullptr;
  markUndefined(target->syncPriority);
  parseText(&p);

  if (!p.failed()) {
    bool slicing = target->timeSlice > 0;
    bool syncUndefined = target->syncPriority->nativePriority == KELVRA_PRIORITY_UNDEFINED;
    // When the sync thread has to borrow the top row, one more Java priority is needed, so that
    // KELVRA_REQUIRED_JAVA_PRIORITIES are still left after the borrowing.
    int32_t needed = slicing && syncUndefined ? KELVRA_REQUIRED_JAVA_PRIORITIES
                                              : KELVRA_REQUIRED_JAVA_PRIORITIES - 1;
    if (p.highest <= needed) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: priority map must define at least %d Java "
                            "priorities%s.\n",
                            KELVRA_REQUIRED_JAVA_PRIORITIES,
                            slicing ? " and a sync thread priority" : "");
      p.fail();
    }
  }

  int32_t m = p.highest;
  // Runs after a failed first pass too: the target then still receives a table, sized by the
  // priorities seen so far, whose rows stay undefined.
  PriorityMapEntry* table = static_cast<PriorityMapEntry*>(kelvraResources_mallocBasic(
      sizeof(PriorityMapEntry) * static_cast<size_t>(m + 1), "PARSE_ARGS", __LINE__));
  if (table == nullptr) {
    kelvraOS_stderrPrintf("** ERROR kelvravm: cannot allocate memory for a prority map.\n");
    p.fail();
    return;
  }
  for (int32_t j = 0; j <= m; ++j) markUndefined(&table[j]);
  // The first pass may have set the sync entry; without this reset the second pass would report it
  // as mapped twice.
  markUndefined(target->syncPriority);
  *target->priorityMap = table;

  // Second pass: fill the table.
  p.table = table;
  parseText(&p);
  // Java priority 0 may be left out of the text and then shares the mapping of priority 1.
  if (table[0].nativePriority == KELVRA_PRIORITY_UNDEFINED && m >= 1) table[0] = table[1];
  if (p.failed()) return;

  // Finds gaps: a map naming 1..3 and 5 leaves row 4 undefined.
  for (int32_t j = 0; j <= m; ++j) {
    if (table[j].nativePriority == KELVRA_PRIORITY_UNDEFINED) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: priority mapping '%s' does not define a native "
                            "priority for Java priority %d\n",
                            text, j);
      p.fail();
      return;
    }
  }
  if (target->timeSlice > 0 &&
      target->syncPriority->nativePriority == KELVRA_PRIORITY_UNDEFINED) {
    kelvraOS_stderrPrintf("** WARNING kelvravm: priority mapping '%s' does not define a native "
                          "priority for sync thread.  Using highest Java priority instead.\n",
                          text);
    *target->syncPriority = table[m];
    // The borrowed row stays in the table but no longer counts as a Java priority: with a highest
    // of 11, topPriority becomes 10.
    --m;
  }

  auto policyOf = [&](PriorityMapEntry* e, int32_t javaPriority) {
    // A negative result means the name is unknown. The loop goes on after it, so each bad name
    // gets its message.
    int32_t policy = kelvraOS_policyByName(e->policyName);
    if (policy >= 0) {
      e->policy = policy;
    } else {
      kelvraOS_stderrPrintf("** ERROR kelvravm: cannot convert scheduling policy string %s to a "
                            "native value for Java priority %d\n",
                            e->policyName, javaPriority);
      p.fail();
    }
  };
  for (int32_t j = 0; j <= m; ++j) policyOf(&table[j], j);
  if (target->syncPriority->nativePriority != KELVRA_PRIORITY_UNDEFINED) {
    policyOf(target->syncPriority, 0);
  }
  if (p.failed()) return;

  *target->topPriority = m;
  *target->priorityTreeWidth = largestPowerOfTwoUpTo(m);
  if (m >= 1) {
    // Equal neighbours are accepted, and so is a map that falls throughout; only a mix of rising
    // and falling is an error. A row lent to the sync thread lies above m and is not compared.
    bool rises = false, falls = false;
    for (int32_t j = 1; j <= m; ++j) {
      if (table[j].nativePriority > table[j - 1].nativePriority) rises = true;
      if (table[j].nativePriority < table[j - 1].nativePriority) falls = true;
    }
    if (rises && falls) {
      kelvraOS_stderrPrintf("** ERROR kelvravm: priority map is not monotonic\n");
      p.fail();
    }
  }
}

void kelvraParseArgs_getPriMap(ApplicationConfig* config, const char* text) {
  // The initializers follow the member order of PriorityMapTarget. defaultPolicy and timeSlice are
  // read here, so they must be set in config before this call.
  PriorityMapTarget target{&config->error,        &config->topPriority,
                           &config->priorityTreeWidth, &config->priorityMap,
                           &config->syncPriority, config->defaultPolicy,
                           config->timeSlice};
  kelvraParseArgs_parsePriMap(&target, text);
}
