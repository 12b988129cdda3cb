// Natives of com/vantri/kelvra/lang/Debug: printing to standard error through one 256-byte output
// buffer, stack, class and constant-pool dumps, heap statistics and the reachability report.
//
// All are direct natives: they run inside the VM on the thread holding the virtual CPU, so the
// output buffer needs no lock. Java exceptions are thrown by non-local jump, so no frame here
// holds an object with a destructor.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_native_class.h"
#include "kelvra_profile.h"
#include "kelvra_reflect.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// ---- the output buffer ------------------------------------------------------------------------------

constexpr int32_t OUTPUT_SIZE = 256;
char output[OUTPUT_SIZE];
int32_t outputFill = 0;

void writeOutput() {
  int32_t done = 0;
  while (done < outputFill) {
    const ssize_t n = write(2, output + done, size_t(outputFill - done));
    if (n <= 0) break;
    done += int32_t(n);
  }
  outputFill = 0;
}

// Stores one byte as the unformatted prints do: a newline or the 256th byte writes the buffer.
void putPlain(char c) {
  if (outputFill == OUTPUT_SIZE) writeOutput();
  output[outputFill++] = c;
  if (c == '\n' || outputFill == OUTPUT_SIZE) writeOutput();
}

// Stores formatted text: a newline writes the buffer; once the buffer is full the rest is dropped
// and stays for the next newline or native_println.
void putFormatted(const char* text) {
  for (; *text != 0 && outputFill < OUTPUT_SIZE; text++) {
    output[outputFill++] = *text;
    if (*text == '\n') writeOutput();
  }
}

// The format of a formatted print: a Java string (its first 63 characters, low 8 bits) with
// exactly one conversion of the value's type. The conversion is rewritten with the length the
// value really has, so a long prints all 64 bits; anything the value cannot satisfy (no or several
// conversions, %n, %s, %p, '*' widths) is refused.
enum class ValueKind { Int, Long, Floating };

bool buildFormat(ThreadContext* ctx, ObjectRef format, ValueKind kind, char* out, size_t size) {
  constexpr int32_t FORMAT_CHARS = 63;
  char in[FORMAT_CHARS + 1];
  kelvraMisc_charArrayToCString(ctx, format, in, FORMAT_CHARS + 1);
  size_t o = 0;
  int32_t conversions = 0;
  auto put = [&](char c) {
    if (o + 1 < size) out[o++] = c;
  };
  for (const char* p = in; *p != 0; p++) {
    if (*p != '%') {
      put(*p);
      continue;
    }
    if (p[1] == '%') {
      put('%');
      put('%');
      p++;
      continue;
    }
    if (++conversions > 1) return false;
    put('%');
    p++;
    while (*p != 0 && std::strchr("-+ #0", *p) != nullptr) put(*p++);
    while (*p >= '0' && *p <= '9') put(*p++);
    if (*p == '.') {
      put(*p++);
      while (*p >= '0' && *p <= '9') put(*p++);
    }
    while (*p != 0 && std::strchr("hlLqjzt", *p) != nullptr) p++;   // the value's own length is used
    const char* allowed = kind == ValueKind::Int ? "diuxXoc" : kind == ValueKind::Long ? "diuxXo" : "eEfFgGaA";
    if (*p == 0 || std::strchr(allowed, *p) == nullptr) return false;
    if (kind == ValueKind::Long) {
      put('l');
      put('l');
    }
    put(*p);
  }
  out[o] = 0;
  return conversions == 1;
}

constexpr char BAD_FORMAT[] = "format must hold exactly one conversion of the value's type";

template <typename T>
void printFormatted(ThreadContext* ctx, ObjectRef format, ValueKind kind, T value) {
  if (format == 0) kelvra_throwNullPtrExc(ctx);
  char cFormat[160];
  if (!buildFormat(ctx, format, kind, cFormat, sizeof cFormat)) kelvra_throwIllArgExccmsg(ctx, BAD_FORMAT);
  char text[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(text, sizeof text, cFormat, value);
#pragma GCC diagnostic pop
  putFormatted(text);
}

// ---- threads -----------------------------------------------------------------------------------------

// The context of a live thread, else null.
ThreadContext* liveContext(ObjectRef thread) {
  if (thread == 0) return nullptr;
  ThreadContext* t = kelvraThreads_contextOfThread(thread);
  return t != nullptr && t->threadObject == thread ? t : nullptr;
}

// Time-stamp-counter "now" of a thread: a fresh read for the caller (which becomes its last stamp),
// else the thread's last stamp.
uint64_t nowOf(ThreadContext* ctx, ThreadContext* t) {
  if (t != ctx) return t->cpuTimeStamp;
  t->cpuTimeStamp = __builtin_ia32_rdtsc();
  return t->cpuTimeStamp;
}

// The heap-use report's printer: the VM's printf on standard error.
void printHeapUseLine(ThreadContext* ctx, void*, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintErr(ctx, format, args);
  va_end(args);
}

bool methodOfClass(ObjectRef method, ObjectRef cls) {
  return method != 0 && kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS) == cls;
}

// ---- heap --------------------------------------------------------------------------------------------

// The reachability table: per block its predecessor, work-list link and path length.
constexpr uint32_t UNVISITED = 0xc0000000u;
constexpr uint32_t ROOT = 0xc0000001u;
constexpr int32_t NO_LINK = -1;
constexpr int32_t NO_PATH = 0x7fffffff;

struct ReachEntry {
  uint32_t predecessor;
  int32_t link;
  int32_t length;
};

struct Reach {
  GcRecord* gc;
  ObjectRef first;
  uint32_t blocks;
  ReachEntry* table;
  int32_t work;   // work-list head (index), NO_LINK when empty
};

bool inHeap(const Reach& r, uint32_t ref) { return ref >= r.first && ref - r.first < r.blocks; }
ReachEntry& entry(Reach& r, ObjectRef b) { return r.table[b - r.first]; }
bool continues(const Reach& r, ObjectRef b) { return (kelvraGC_blockState(r.gc, b) & BLOCK_CONTINUES) != 0; }
bool isHead(const Reach& r, ObjectRef b) { return (kelvraGC_blockState(r.gc, b) & BLOCK_HEAD) != 0; }

void relax(Reach& r, ObjectRef target, ObjectRef from) {
  ReachEntry& t = entry(r, target);
  const int32_t length = entry(r, from).length + 1;
  if (length >= t.length) return;
  const bool unvisited = t.predecessor == UNVISITED;
  t.predecessor = from;
  t.length = length;
  if (unvisited) {
    t.link = r.work;
    r.work = int32_t(target - r.first);
  }
}

// Builds the table from the collector's root list; false when it cannot be allocated.
bool buildReach(ThreadContext* ctx, Reach& r) {
  r.gc = ctx->gcRecord;
  r.first = kelvraGC_chunkFirstRef(r.gc->chunk);
  r.blocks = r.gc->chunk->usedBlocks;
  r.table = static_cast<ReachEntry*>(kelvraResources_mallocBasic(sizeof(ReachEntry) * r.blocks,
                                                                 "src/standardVM/native/com_vantri_kelvra_lang_Debug", __LINE__));
  if (r.table == nullptr) {
    kelvraOS_stderrPrintf("Out of memory!\n");
    return false;
  }
  for (uint32_t i = 0; i < r.blocks; i++) r.table[i] = ReachEntry{UNVISITED, NO_LINK, NO_PATH};
  r.work = NO_LINK;
  const ObjectRef root = r.gc->rootList;
  if (root == 0 || !inHeap(r, root)) return true;
  entry(r, root) = ReachEntry{ROOT, NO_LINK, 0};
  r.work = int32_t(root - r.first);
  while (r.work != NO_LINK) {
    const ObjectRef b = ObjectRef(r.first + uint32_t(r.work));
    r.work = entry(r, b).link;
    entry(r, b).link = NO_LINK;
    const uint8_t bitmap = *kelvraGC_bitmap(r.gc, b);
    // A Reference's referent (word 3 of its head) does not make the referent reachable.
    const bool reference = isHead(r, b) && (bitmap & 1) != 0;
    const uint32_t* words = kelvraGC_words(b);
    // Word 0 of a head is the collector's; in an inner block of a tree it is a link like the rest.
    for (int32_t w = isHead(r, b) ? 1 : 0; w < 8; w++) {
      if (((bitmap >> w) & 1) == 0 || (reference && w == 3)) continue;
      ObjectRef target = words[w];
      if (!inHeap(r, target)) continue;
      relax(r, target, b);
      while (continues(r, target) && inHeap(r, target + 1)) {
        relax(r, target + 1, target);
        target++;
      }
    }
  }
  return true;
}

// A head block is a Java object when its class word names a class (a record whose own class is
// java/lang/Class); the VM's internal records have other words there.
bool isObject(ThreadContext* ctx, Reach& r, ObjectRef b) {
  if (!isHead(r, b)) return false;
  const ObjectRef cls = kelvraGC_getObjectWord(b, OBJ_CLASS_WORD);
  return inHeap(r, cls) && kelvraGC_getObjectWord(cls, OBJ_CLASS_WORD) == ctx->vm->wkClass_java_lang_Class;
}

bool isClassObject(ThreadContext* ctx, ObjectRef object) {
  return kelvraGC_getObjectWord(object, OBJ_CLASS_WORD) == ctx->vm->wkClass_java_lang_Class;
}
bool isArray(ObjectRef object) {
  const ObjectRef cls = kelvraGC_getObjectWord(object, OBJ_CLASS_WORD);
  return cls != 0 && (kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & ACC_KELVRA_ARRAY) != 0;
}

// The word (7 down to 0) of b that holds the reference to `previous`; 8 when previous is simply the
// next block of the same run; -1 when neither.
int32_t slotOf(Reach& r, ObjectRef b, ObjectRef previous) {
  const uint8_t bitmap = *kelvraGC_bitmap(r.gc, b);
  for (int32_t w = 7; w >= 0; w--)
    if (((bitmap >> w) & 1) != 0 && kelvraGC_words(b)[w] == previous) return w;
  return previous == b + 1 && continues(r, b) ? 8 : -1;
}

bool nextOfArray(Reach& r, ObjectRef b) {
  return b > r.first && continues(r, b - 1) && entry(r, b).predecessor == b - 1;
}

// The head block that owns b through its inner links: reached from b in at most `limit`
// predecessor steps over blocks that are no heads; 0 when there is none. *depth: the steps.
ObjectRef innerOwner(Reach& r, ObjectRef b, int32_t limit, int32_t* depth) {
  ObjectRef p = b;
  for (int32_t d = 1; d <= limit; d++) {
    const uint32_t predecessor = entry(r, p).predecessor;
    if (predecessor == ROOT || predecessor == UNVISITED || !inHeap(r, predecessor)) return 0;
    p = ObjectRef(predecessor);
    if (isHead(r, p)) {
      *depth = d;
      return p;
    }
  }
  return 0;
}

// A head block that is a method record: one of the methods its word 6 (a class) lists.
bool isMethodRecord(ThreadContext* ctx, Reach& r, ObjectRef b) {
  const ObjectRef cls = kelvraGC_words(b)[METHOD_DECLARING_CLASS];
  if (!inHeap(r, cls) || !isHead(r, cls) || !isClassObject(ctx, cls)) return false;
  int32_t guard = 0;
  for (ObjectRef m = kelvraGC_getObjectWord(cls, CLASS_METHODS); m != 0 && inHeap(r, m) && guard < 65536;
       m = kelvraGC_getObjectWord(m, METHOD_NEXT), guard++) {
    if (m == b) return true;
  }
  return false;
}

// The thread whose reference-tag stack lies in block b, else null.
ThreadContext* tagStackOwner(ThreadContext* ctx, ObjectRef b) {
  VmRecord* vm = ctx->vm;
  const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  for (int32_t i = 0; i < n; i++) {
    ThreadContext* t = vm->threads[i];
    if (t == nullptr || t->refTags == nullptr || t->refTagsRoot == 0 || t->valueStackCapacity <= 0) continue;
    const ObjectRef first = kelvraGC_refOf(t->refTags) - 1;   // the run's first block, then the tags
    const ObjectRef last = kelvraGC_refOf(t->refTags + t->valueStackCapacity - 1);
    if (b >= first && b <= last) return t;
  }
  return nullptr;
}

void describeBlock(ThreadContext* ctx, Reach& r, ObjectRef b) {
  int32_t depth = 0;
  ObjectRef owner = isHead(r, b) ? 0 : innerOwner(r, b, 8, &depth);
  if (owner != 0 && isObject(ctx, r, owner) && isArray(owner)) owner = 0;   // arrays: below
  ThreadContext* tags = nullptr;
  if (owner != 0 && isMethodRecord(ctx, r, owner)) {
    kelvraPrint_printErr(ctx, "%Q", owner);
    kelvraOS_stderrPrintf(" inner link depth %d", int(depth));
  } else if (owner != 0 && isObject(ctx, r, owner)) {
    kelvraPrint_printErr(ctx, "%C", kelvraGC_getObjectWord(owner, OBJ_CLASS_WORD));
    kelvraOS_stderrPrintf(" object inner link depth %d", int(depth));
  } else if (isObject(ctx, r, b)) {
    kelvraPrint_printErr(ctx, "%C", kelvraGC_getObjectWord(b, OBJ_CLASS_WORD));
    if (isClassObject(ctx, b)) kelvraPrint_printErr(ctx, "(%C)", b);
    if (isArray(b)) kelvraOS_stderrPrintf(" (length: %d)", kelvraGC_arrayLength(b));
  } else if (isHead(r, b) && isMethodRecord(ctx, r, b)) {
    kelvraPrint_printErr(ctx, "%Q", b);
  } else if ((tags = tagStackOwner(ctx, b)) != nullptr) {
    kelvraPrint_printErr(ctx, "local refs of thread # %ld '%J'", long(tags->threadIndex),
                         tags->threadObject != 0 ? ObjectRef(kelvraGC_getObjectWord(tags->threadObject, KELVRA_THREAD_WORD_NAME)) : 0);
  } else if (b == r.gc->rootList || entry(r, b).predecessor == ROOT) {
    kelvraOS_stderrPrintf("root");
  } else if (nextOfArray(r, b)) {
    kelvraOS_stderrPrintf("next block of array");
  } else if ((owner = innerOwner(r, b, 15, &depth)) != 0 && isObject(ctx, r, owner) && isArray(owner) &&
             int32_t(kelvraGC_getObjectWord(owner, ARRAY_HEADER_WORD) & 15) >= depth) {
    kelvraOS_stderrPrintf("inner block of tree array at depth %d", int(depth));
  } else {
    kelvraOS_stderrPrintf("?");
  }
}

// The chain of one object, line by line; true when it reaches the root.
bool printChain(ThreadContext* ctx, Reach& r, ObjectRef object) {
  kelvraOS_stderrPrintf("----------------------------------------------------------\n");
  ObjectRef b = object;
  ObjectRef previous = 0;
  long line = 0;
  long skippedFrom = -1;
  for (;;) {
    kelvraGC_pollSyncPoint(ctx);
    const bool skip = line > 0 && nextOfArray(r, b) && previous != 0 && nextOfArray(r, previous);
    if (skip) {
      if (skippedFrom < 0) skippedFrom = line;
    } else {
      if (skippedFrom >= 0) {
        kelvraOS_stderrPrintf("%4ld..%ld: skipped %d array blocks\n", skippedFrom, line - 1, int(line - skippedFrom));
        skippedFrom = -1;
      }
      kelvraOS_stderrPrintf("%4ld: block: %p (ch=%ld idx=%ld\t", line, static_cast<void*>(kelvraGC_block(b)), long(b),
                            long(b - r.first));
      const int32_t slot = line == 0 ? -1 : slotOf(r, b, previous);
      if (slot < 0)
        kelvraOS_stderrPrintf("slot=?)\t");
      else
        kelvraOS_stderrPrintf("slot=%ld)\t", long(slot));
      describeBlock(ctx, r, b);
      kelvraOS_stderrPrintf("\n");
    }
    const uint32_t predecessor = entry(r, b).predecessor;
    if (predecessor == ROOT || b == r.gc->rootList) return true;
    if (predecessor == UNVISITED) {
      kelvraOS_stderrPrintf("Not reachable!\n");
      return false;
    }
    previous = b;
    b = ObjectRef(predecessor);
    line++;
  }
}

// The short form: one line per object on the chain.
bool printShortChain(ThreadContext* ctx, Reach& r, ObjectRef object) {
  for (ObjectRef b = object;;) {
    kelvraGC_pollSyncPoint(ctx);
    if (isObject(ctx, r, b)) {
      if (isClassObject(ctx, b))
        kelvraPrint_printErr(ctx, "%C[class]\n", b);
      else
        kelvraPrint_printErr(ctx, "%C[%8x]\n", kelvraGC_getObjectWord(b, OBJ_CLASS_WORD), unsigned(b));
    }
    const uint32_t predecessor = entry(r, b).predecessor;
    if (predecessor == ROOT || b == r.gc->rootList) return true;
    if (predecessor == UNVISITED) {
      kelvraOS_stderrPrintf("Not reachable!\n");
      return false;
    }
    b = ObjectRef(predecessor);
  }
}

void reachabilityReport(ThreadContext* ctx, ObjectRef cls, bool full) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  ctx->noPreemptCount++;
  Reach r{};
  if (buildReach(ctx, r)) {
    long found = 0, reachable = 0;
    for (uint32_t i = 0; i < r.blocks; i++) {
      const ObjectRef b = ObjectRef(r.first + i);
      // The class's constant pool has the class in its class word but is no instance of it.
      if (!isHead(r, b) || kelvraGC_getObjectWord(b, OBJ_CLASS_WORD) != cls ||
          b == kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA))
        continue;
      found++;
      if (full ? printChain(ctx, r, b) : printShortChain(ctx, r, b)) reachable++;
    }
    if (full)
      kelvraOS_stderrPrintf("\n%ld objects found: %ld reachable, %ld unreachable\n", found, reachable, found - reachable);
    else
      kelvraOS_stderrPrintf("%d objects found.\n", int(found));
    kelvraResources_freeBasic(r.table);
  }
  ctx->noPreemptCount--;
}

// Free ranges, in address order from the free-range list.
template <typename F>
int32_t forEachFreeRange(ThreadContext* ctx, F each) {
  int32_t count = 0;
  for (ObjectRef range = ctx->gcRecord->freeHead; range != 0; range = kelvraGC_range(range)->next) {
    each(kelvraGC_range(range)->length);
    count++;
  }
  return count;
}

}  // namespace

extern "C" {

void Kvl_com_vantri_kelvra_lang_Debug_native_print__Ljava_lang_String_2(ThreadContext* ctx, ObjectRef s) {
  if (s == 0) {
    for (const char* p = "null"; *p != 0; p++) putPlain(*p);
    return;
  }
  const int32_t n = kelvraGC_arrayLength(s);
  for (int32_t i = 0; i < n; i++) putPlain(char(kelvraGC_GetArray16(s, i)));
  (void)ctx;
}

void Kvl_com_vantri_kelvra_lang_Debug_native_println(ThreadContext*) {
  if (outputFill < OUTPUT_SIZE) output[outputFill++] = '\n';
  writeOutput();
}

void Kvl_com_vantri_kelvra_lang_Debug_native_print__Ljava_lang_String_2I(ThreadContext* ctx, ObjectRef f, int32_t v) {
  printFormatted(ctx, f, ValueKind::Int, int(v));
}

void Kvl_com_vantri_kelvra_lang_Debug_native_print__Ljava_lang_String_2J(ThreadContext* ctx, ObjectRef f, int64_t v) {
  printFormatted(ctx, f, ValueKind::Long, static_cast<long long>(v));
}

void Kvl_com_vantri_kelvra_lang_Debug_native_print__Ljava_lang_String_2F(ThreadContext* ctx, ObjectRef f, float v) {
  printFormatted(ctx, f, ValueKind::Floating, double(v));
}

void Kvl_com_vantri_kelvra_lang_Debug_native_print__Ljava_lang_String_2D(ThreadContext* ctx, ObjectRef f, double v) {
  printFormatted(ctx, f, ValueKind::Floating, v);
}

void Kvl_com_vantri_kelvra_lang_Debug_native_print___3CII(ThreadContext* ctx, ObjectRef chars, int32_t off,
                                                          int32_t len) {
  if (chars == 0) kelvra_throwNullPtrExc(ctx);
  const int32_t length = kelvraGC_arrayLength(chars);
  if (off < 0 || off >= length || len <= 0) return;
  const int32_t end = len > length - off ? length : off + len;
  for (int32_t i = off; i < end; i++) putPlain(char(kelvraGC_GetArray16(chars, i)));
}

void Kvl_com_vantri_kelvra_lang_Debug_nativePrintWithTimeStamp(ThreadContext* ctx, ObjectRef message) {
  if (outputFill == OUTPUT_SIZE) {
    writeOutput();
    return;
  }
  char stamped[OUTPUT_SIZE + 1];
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  int32_t n = std::snprintf(stamped, sizeof stamped, "%04d.%06d ", int(now.tv_sec % 10000), int(now.tv_nsec / 1000));
  const int32_t chars = message != 0 ? kelvraGC_arrayLength(message) : 0;
  for (int32_t i = 0; i < chars && n < OUTPUT_SIZE; i++) stamped[n++] = char(kelvraGC_GetArray16(message, i));
  for (int32_t i = 0; i < n && outputFill < OUTPUT_SIZE; i++) {
    output[outputFill++] = stamped[i];
    if (stamped[i] == '\n') writeOutput();
  }
  writeOutput();
  (void)ctx;
}

void Kvl_com_vantri_kelvra_lang_Debug_nativePrintStackTrace(ThreadContext* ctx, ObjectRef throwable) {
  kelvraExceptions_printStackTrace(ctx, throwable);
}

void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpStack(ThreadContext* ctx) { kelvraMisc_dumpThread(ctx, ctx); }

void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpStackOf(ThreadContext* ctx, ObjectRef thread) {
  ctx->noPreemptCount++;
  if (thread != 0) {
    ThreadContext* t = liveContext(thread);
    if (t != nullptr) kelvraMisc_dumpThread(ctx, t);
  } else {
    VmRecord* vm = ctx->vm;
    const int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
    for (int32_t i = 0; i < n; i++) {
      ThreadContext* t = vm->threads[i];
      if (t == nullptr) continue;
      kelvraMisc_printThreadState(ctx, t);
      kelvraMisc_dumpThread(ctx, t);
    }
  }
  ctx->noPreemptCount--;
}

void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpClass(ThreadContext* ctx, ObjectRef cls) {
  kelvraMisc_dumpClass(ctx, cls);
}

void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpConstantPool(ThreadContext* ctx, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  kelvraMisc_dumpConstantPool(ctx, cls);
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetNumberOfBlocks(ThreadContext* ctx) {
  return ctx->gcRecord->totalBlocks;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetMaxFreeRangeSize(ThreadContext* ctx) {
  const GcRecord* gc = ctx->gcRecord;
  int32_t longest = gc->freeHead != 0 ? kelvraGC_range(gc->freeHead)->length : 0;
  if (gc->largestRange != 0 && kelvraGC_range(gc->largestRange)->length > longest)
    longest = kelvraGC_range(gc->largestRange)->length;
  return int64_t(longest) * 32;
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetNumberOfFreeRanges(ThreadContext* ctx) {
  return forEachFreeRange(ctx, [](int32_t) {});
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetFreeRangeStats(ThreadContext* ctx, ObjectRef stats) {
  constexpr int32_t STATS_LENGTH = 32;
  if (stats != 0 && kelvraGC_arrayLength(stats) != STATS_LENGTH)
    kelvra_throwIllArgExccmsg(ctx, "the statistics array must have 32 elements");
  int32_t counts[STATS_LENGTH] = {};
  const int32_t ranges = forEachFreeRange(ctx, [&](int32_t length) {
    for (int32_t i = 0; i < STATS_LENGTH - 1; i++) {
      if ((int64_t(1) << i) >= length) {
        counts[i]++;
        break;
      }
    }
    if (length > counts[STATS_LENGTH - 1]) counts[STATS_LENGTH - 1] = length;
  });
  if (stats != 0) {
    for (int32_t i = 0; i < STATS_LENGTH - 1; i++)
      kelvraGC_SetArray32(stats, i, kelvraGC_GetArray32(stats, i) + counts[i]);
    kelvraGC_SetArray32(stats, STATS_LENGTH - 1, counts[STATS_LENGTH - 1]);
  }
  return ranges;
}

void Kvl_com_vantri_kelvra_lang_Debug_nativeForceTreeArrays(ThreadContext* ctx, uint8_t on) {
  ctx->gcRecord->forceTreeArrays = on != 0 ? 1 : 0;
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetArrayDepth(ThreadContext* ctx, ObjectRef array) {
  if (array == 0) kelvra_throwNullPtrExccmsg(ctx, "com.vantri.kelvra.lang.Debug.nativeGetArrayDepth");
  if (!isArray(array) && kelvraGC_getObjectWord(array, OBJ_CLASS_WORD) != ctx->vm->wkClass_java_lang_String)
    kelvra_throwIllArgExccmsg(ctx, "argument is not an array");
  return kelvraGC_arrayDepth(array);
}

void Kvl_com_vantri_kelvra_lang_Debug_showReachability0(ThreadContext* ctx, ObjectRef cls) {
  reachabilityReport(ctx, cls, true);
}

void Kvl_com_vantri_kelvra_lang_Debug_showReferencesToClass0(ThreadContext* ctx, ObjectRef cls) {
  reachabilityReport(ctx, cls, false);
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetThreadPoolSize(ThreadContext* ctx) {
  return __atomic_load_n(&ctx->vm->threadCount, __ATOMIC_ACQUIRE);
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetVMThreadId(ThreadContext*, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? t->threadIndex : -1;
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetSystemThreadId(ThreadContext*, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? t->osThread.kernelThreadId : -1;
}

ObjectRef Kvl_com_vantri_kelvra_lang_Debug_nativeGetOwner(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExccmsg(ctx, "com.vantri.kelvra.lang.Debug.nativeGetOwner");
  ThreadContext* owner = kelvraMonitor_getOwner(ctx, object);
  return owner != nullptr ? owner->threadObject : 0;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetRawHighPrecisionTime(ThreadContext*) {
  return int64_t(__builtin_ia32_rdtsc());
}

void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpNativeStack(ThreadContext*) {
  constexpr int32_t kFrames = 100;
  void* frames[kFrames];
  const int32_t n = backtrace(frames, kFrames);
  char** symbols = backtrace_symbols(frames, n);
  if (symbols == nullptr) return;
  kelvraOS_stderrPrintf("C stack trace:\n");
  for (int32_t i = 0; i < n; i++) kelvraOS_stderrPrintf("%d: %s\n", i, symbols[i]);
  if (n == kFrames) kelvraOS_stderrPrintf("%d: ...\n", kFrames);
  free(symbols);
}

// ---- per-thread times in time-stamp-counter ticks (0 for a thread that is not alive) ----

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetTotalExecutionTime(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? int64_t(nowOf(ctx, t) - t->cpuTimeAway) : 0;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetExecutionTime(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? int64_t(nowOf(ctx, t) - t->cpuTimeAway - t->cpuTimeOther) : 0;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetGarbageCollectionTime(ThreadContext*, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? int64_t(t->gcTime) : 0;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetInterpreterTime(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  if (t == nullptr) return 0;
  if (int64_t(t->interpreterStart) <= 0) return int64_t(t->interpreterTime);
  return int64_t(t->interpreterTime + (nowOf(ctx, t) - t->cpuTimeAway - t->cpuTimeOther) - (t->interpreterStart + t->gcTime));
}

// CLOCK_MONOTONIC nanoseconds at the VM's creation.
int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetStartTime(ThreadContext* ctx) { return ctx->vm->startNanos; }

void Kvl_com_vantri_kelvra_lang_Debug_dumpHeapUse0(ThreadContext* ctx) {
  kelvraProfile_printHeapUse(ctx, printHeapUseLine, nullptr);
}

// ---- threads ----

// What every thread runs: its Thread, its current method and the kind (0 running, 1 in
// Object.wait, 2 in Thread.sleep, with the method that called wait or sleep).
void Kvl_com_vantri_kelvra_lang_Debug_nativeFillMethodList(ThreadContext* ctx, ObjectRef threads, ObjectRef methods,
                                                         ObjectRef kinds) {
  if (threads == 0 || methods == 0 || kinds == 0) kelvra_throwNullPtrExccmsg(ctx, "com.vantri.kelvra.lang.Debug.nativeFillMethodList");
  VmRecord* vm = ctx->vm;
  ObjectRef waitMethod = 0, sleepMethod = 0;
  kelvraClasses_findMethodByCName(ctx, vm->wkClass_java_lang_Object, "wait", "(J)V", &waitMethod);
  kelvraClasses_findMethodByCName(ctx, vm->wkClass_java_lang_Thread, "sleep", "(J)V", &sleepMethod);
  kelvraExceptions_clearError(ctx);
  ctx->noPreemptCount++;
  int32_t n = __atomic_load_n(&vm->threadCount, __ATOMIC_ACQUIRE);
  for (const ObjectRef array : {threads, methods, kinds}) n = std::min(n, kelvraGC_arrayLength(array));
  constexpr int32_t kDepth = 64;
  ObjectRef frames[kDepth];
  for (int32_t i = 0; i < n; i++) {
    ThreadContext* t = vm->threads[i];
    const ObjectRef threadObject = t != nullptr ? t->threadObject : 0;
    kelvraGC_SetRefArray(ctx, threads, i, threadObject);
    ObjectRef method = 0;
    int32_t kind = 0;
    if (threadObject != 0) {
      const int32_t depth = kelvraMisc_frameMethods(t, frames, kDepth);
      method = depth > 0 ? frames[0] : 0;
      int32_t k = 0;
      if (method != 0 && method == waitMethod) {
        kind = 1;
        while (k + 1 < depth && methodOfClass(frames[k], vm->wkClass_java_lang_Object)) k++;
        method = frames[k];
      }
      if (method != 0 && method == sleepMethod) {
        kind = 2;
        while (k + 1 < depth && methodOfClass(frames[k], vm->wkClass_java_lang_Thread)) k++;
        method = frames[k];
      }
    }
    kelvraGC_SetRefArray(ctx, methods, i, method);
    kelvraGC_SetArray32(kinds, i, kind);
  }
  ctx->noPreemptCount--;
}

// The reflection object of a method record (as nativeFillMethodList hands them out); null for null.
ObjectRef Kvl_com_vantri_kelvra_lang_Debug_nativeGetMember(ThreadContext* ctx, ObjectRef method) {
  if (method == 0) return 0;
  const ObjectRef member = kelvraReflect_newMethodObject(ctx, method);
  kelvraExceptions_throwIfPending(ctx);
  return member;
}

int64_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetThread(ThreadContext*, ObjectRef thread) {
  return int64_t(reinterpret_cast<intptr_t>(liveContext(thread)));
}

int32_t Kvl_com_vantri_kelvra_lang_Debug_nativeGetThreadNativePriority(ThreadContext* ctx, ObjectRef thread) {
  ThreadContext* t = liveContext(thread);
  return t != nullptr ? kelvraThreads_nativePriorityOf(ctx->vm, t->activePriority) : INT32_MIN;
}

// ---- the rest ----

// No event is recorded: the text is taken (at most 127 characters) and true returned.
uint8_t Kvl_com_vantri_kelvra_lang_Debug_nativeTraceEvent(ThreadContext* ctx, int32_t, ObjectRef text) {
  char scratch[128];
  if (text != 0) kelvraMisc_charArrayToCString(ctx, text, scratch, sizeof scratch);
  return 1;
}

void Kvl_com_vantri_kelvra_lang_Debug_verify(ThreadContext* ctx, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExccmsg(ctx, "clazz is null");
  Kvl_java_lang_Class_verify(ctx, cls);
}

// Debug levels, groups and the profile dumps do not exist in this VM: these have no effect.
void Kvl_com_vantri_kelvra_lang_Debug_native_setDebugLevel(ThreadContext*, int32_t) {}
int32_t Kvl_com_vantri_kelvra_lang_Debug_native_getDebugLevel(ThreadContext*) { return 0; }
void Kvl_com_vantri_kelvra_lang_Debug_native_setDebugGroups(ThreadContext*, ObjectRef) {}
void Kvl_com_vantri_kelvra_lang_Debug_native_printDebugGroups(ThreadContext*) {}
void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpProfile(ThreadContext*, ObjectRef) {}
void Kvl_com_vantri_kelvra_lang_Debug_nativeDumpProfileViaNet(ThreadContext*, int32_t) {}
void Kvl_com_vantri_kelvra_lang_Debug_nativeResetProfile(ThreadContext*) {}
void Kvl_com_vantri_kelvra_lang_Debug_nativePrintTracedAllocs(ThreadContext*) {}

}  // extern "C"
