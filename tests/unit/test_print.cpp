/*
 * Tests the formatter behind the VM's printing, the sinks it writes to, and the decimal parser and
 * halt messages that go with it. Formatted text reaches a sink in pieces, so some tests record
 * each piece while others look only at the finished buffer, pipe or stderr text. Java-aware
 * conversions print plain numbers without a context and go to an installed hook when there is one.
 * That hook is shared state between tests: each test that installs one clears it before ending,
 * and the test of the missing hook relies on this. Cases that halt run as gtest death tests, in a
 * child process.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

namespace {

// Formats with a null context into a buffer large enough for every row.
std::string fmt(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  kelvraPrint_vsnprint(nullptr, buffer, sizeof buffer, format, args);
  va_end(args);
  // The returned string is built up to the first zero byte, and output beyond 511 characters would
  // be cut by the buffer size.
  return buffer;
}

// A sink that records every piece it is handed.
struct Recorder {
  std::vector<std::string> pieces;
};

int32_t recordingSink(void* state, const char* bytes, uint32_t count) {
  // The piece is copied with its explicit count, so it needs no terminator and outlives the call
  // that delivered it.
  static_cast<Recorder*>(state)->pieces.emplace_back(bytes, count);
  // Returning the full count reports the piece as completely written.
  return static_cast<int32_t>(count);
}

std::vector<std::string> pieces(ThreadContext* ctx, const char* format, ...) {
  Recorder r;
  va_list args;
  va_start(args, format);
  // The list is read as soon as this returns, so the formatter has to flush its last unfinished
  // piece before then.
  kelvraPrint_vformat(ctx, recordingSink, &r, format, args);
  va_end(args);
  return r.pieces;
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override { kelvraResources_init(); }
  void TearDown() override { kelvraResources_done(); }
};

}  // namespace

TEST_F(PrintTest, StandardConversions) {
  // Starts nonzero so that the store made by %n can be seen at the end of the test.
  int n = 7;
  struct Case { std::string got; const char* expected; };
  // The argument widths matter: %ld reads 32 bits, so -1 prints as 4294967295, and only the ll
  // forms read 64. %hd cuts 65535 to -1 and %hhu cuts 257 to 1. %U and %V each take two arguments,
  // the second one signed, and the %d after them shows that the argument list is still in step.
  const Case cases[] = {
      {fmt("%d", -1), "-1"},
      {fmt("%i|%u", 42, -1), "42|4294967295"},
      {fmt("%ld", -1), "4294967295"},            // 32-bit argument, zero-extended
      {fmt("%zd|%jd|%td|%qd", -1, -1, -1, -1), "4294967295|4294967295|4294967295|4294967295"},
      {fmt("%lld", -1LL), "-1"},
      {fmt("%llx", 0x123456789abLL), "123456789ab"},
      {fmt("%5d|%-5d|%05d", 42, 42, 42), "   42|42   |00042"},
      {fmt("%+d|% d", 5, 5), "+5| 5"},
      {fmt("%x %X %#o %#x", 255, 255, 8, 255), "ff FF 010 0xff"},
      {fmt("%hd|%hhu", 65535, 257), "-1|1"},
      {fmt("%c%c", 'o', 'k'), "ok"},
      {fmt("%.3f|%8.2e|%g", 3.14159, 1234.5, 0.5), "3.142|1.23e+03|0.5"},
      {fmt("%p", reinterpret_cast<void*>(0x1234)), "0x1234"},
      {fmt("%s|%4s|%-4s|%.2s", "a", "b", "c", "xyz"), "a|   b|c   |xy"},
      {fmt("100%%"), "100%"},
      {fmt("a%yb"), "a%yb"},                        // unknown conversion: text unchanged
      {fmt("end%"), "end%"},
      {fmt("ab%ncd", &n), "abcd"},
      // Java-aware conversions without a context print numbers and read nothing else.
      {fmt("%C|%M|%Q|%N|%J", 4096, 4097, 0, 255, 16), "0x1000|0x1001|0x0|0xff|0x10"},
      {fmt("%U %V|%d", 4096, 3, 8192, -1, 9), "0x1000:3 0x2000:-1|9"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  // %n stores 0, not the 2 characters printed before it, but it does consume its pointer argument.
  EXPECT_EQ(n, 0);
}

TEST_F(PrintTest, PiecesEndAtNewlinesFullBufferAndConversions) {
  std::string long3000(3000, 'a');
  std::vector<std::string> p = pieces(nullptr, long3000.c_str());
  ASSERT_EQ(p.size(), 2u);
  // A piece holds at most 2048 bytes of literal text, so 3000 characters split into 2048 and 952.
  EXPECT_EQ(p[0].size(), 2048u);
  EXPECT_EQ(p[1].size(), 952u);

  EXPECT_EQ(pieces(nullptr, "ab\ncd\n"), (std::vector<std::string>{"ab\n", "cd\n"}));
  // A conversion first flushes the literal text waiting before it, but its own output stays open,
  // so the y that follows joins the 5.
  EXPECT_EQ(pieces(nullptr, "x%dy", 5), (std::vector<std::string>{"x", "5y"}));
  EXPECT_EQ(pieces(nullptr, "%d%d", 1, 2), (std::vector<std::string>{"1", "2"}));
}

TEST_F(PrintTest, LongStringGoesOutInOnePiece) {
  std::string text(5000, 'z');
  // A distinct last character shows that the tail of the string arrived intact.
  text[4999] = '!';
  std::vector<std::string> p = pieces(nullptr, "<%s>", text.c_str());
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], "<");
  EXPECT_EQ(p[1], text);
  EXPECT_EQ(p[2], ">");
  // The text went through one tracked allocation, released again.
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_MEMORY), 1);
  // Static because a lambda without captures can reach it and still convert to a function pointer.
  // It is reset before use, since the value would survive a repeated run.
  static int live;
  live = 0;
  kelvraResources_forEach(RESOURCE_MEMORY, [](int64_t, int64_t, ResourceReleaseFunction) { ++live; });
  EXPECT_EQ(live, 0);
  // Padding that makes a short string long takes the same path.
  p = pieces(nullptr, "%3000s", "q");
  // 2999 spaces and the q arrive together, although 3000 bytes exceed the 2048 of a literal piece.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], std::string(2999, ' ') + "q");
}

TEST_F(PrintTest, BufferSinkTruncatesAndCountsEverything) {
  char buffer[16];
  // The filler makes it visible that the printer clears the whole buffer and does not merely end
  // the text.
  memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(kelvraPrint_snprint(nullptr, buffer, 16, "Kvl_%d", 7), 5);
  EXPECT_STREQ(buffer, "Kvl_7");
  EXPECT_EQ(buffer[15], 0);   // zeroed first

  // As with snprintf, the result is the full length of 20, while the buffer keeps 15 characters
  // and a terminator.
  EXPECT_EQ(kelvraPrint_snprint(nullptr, buffer, 16, "%s", "abcdefghijklmnopqrst"), 20);
  EXPECT_STREQ(buffer, "abcdefghijklmno");

  char one[1] = {'X'};
  // With room for one byte only the terminator is stored, yet all 3 characters are counted.
  EXPECT_EQ(kelvraPrint_snprint(nullptr, one, 1, "abc"), 3);
  EXPECT_EQ(one[0], 0);
}

TEST_F(PrintTest, FdAndStreamPrintersReportBytesWritten) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  auto printFd = [](int fd, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t r = kelvraPrint_vprintFd(nullptr, fd, format, args);
    va_end(args);
    return r;
  };
  EXPECT_EQ(printFd(fds[1], "line %d\nrest %s", 1, "x"), 13);
  char text[64] = {};
  // The count is 7 bytes for the first line with its newline plus 6 for the rest. Reading one byte
  // less than the array size keeps the text terminated for the comparison below.
  ASSERT_EQ(read(fds[0], text, sizeof text - 1), 13);
  EXPECT_STREQ(text, "line 1\nrest x");
  close(fds[0]);
  // A closed reader: every write fails and nothing is counted.
  signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(printFd(fds[1], "lost"), 0);
  close(fds[1]);

  auto printErr = [](const char* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t r = kelvraPrint_vprintErr(nullptr, format, args);
    va_end(args);
    return r;
  };
  testing::internal::CaptureStderr();
  int32_t written = printErr("err %d\n", 42);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "err 42\n");
  EXPECT_EQ(written, 7);
}

TEST_F(PrintTest, JavaConversionsWithContextUseTheInstalledHook) {
  ThreadContext ctx{};
  ctx.vm = reinterpret_cast<VmRecord*>(&ctx);   // any VM: the hook does not read it
  // The hook gets a pointer to the va_list, so the arguments it takes are also gone for the
  // formatter. It must read exactly what its conversion owns: C takes 5, U takes 1 and 2 and
  // prints 3, and the final %d then finds 9.
  kelvraPrint_setJavaConversion([](ThreadContext*, char conversion, va_list* args,
                                   PrintEmitter* out) {
    kelvraPrint_emitByte(out, '[');
    kelvraPrint_emitByte(out, conversion);
    uint32_t first = va_arg(*args, uint32_t);
    if (conversion == 'U') first += va_arg(*args, uint32_t);
    char text[16];
    snprintf(text, sizeof text, "%u]\n", first);
    kelvraPrint_emitText(out, text);
  });
  // The hook's newline ends a piece like a literal newline does.
  EXPECT_EQ(pieces(&ctx, "a%Cb%Uc%d", 5, 1, 2, 9),
            (std::vector<std::string>{"a", "[C5]\n", "b", "[U3]\n", "c", "9"}));
  // The hook outlives the test unless cleared, and the next test expects a halt because none is
  // installed.
  kelvraPrint_setJavaConversion(nullptr);
}

TEST_F(PrintTest, JavaConversionWithoutHookHalts) {
  ThreadContext ctx{};
  ctx.vm = reinterpret_cast<VmRecord*>(&ctx);
  EXPECT_DEATH(pieces(&ctx, "%J", 4096),
               "INTERNAL NYI ERROR: function 'kelvraPrint_javaConversion' not yet implemented!");
}

namespace {

// Descriptors for the %V test hook, chosen by the index of the (holder, index) pair.
const char* const DESCRIPTORS[] = {"[[I", "Ljava/lang/Object;", "II", "[Ljava/lang/String;",
                                   "BCDFJSZ", "[Lcom/x/A;[[J", "Lno/Semicolon", "V"};

// The first argument of the pair has to be read even though it is dropped, or the index would be
// taken from the wrong slot.
void descriptorHook(ThreadContext*, char conversion, va_list* args, PrintEmitter* out) {
  (void)va_arg(*args, uint32_t);
  const char* d = DESCRIPTORS[va_arg(*args, int32_t)];
  // The emitter receives a length and a function that fetches unit i, so it does not depend on how
  // the descriptor is stored. Reading through uint8_t keeps bytes above 127 from turning negative.
  kelvraPrint_emitJavaTypes(out, d, static_cast<int32_t>(strlen(d)),
                            [](const void* s, int32_t i) {
                              return static_cast<int32_t>(static_cast<const uint8_t*>(s)[i]);
                            });
}

}  // namespace

TEST_F(PrintTest, DescriptorsSpelledAsJavaTypes) {
  ThreadContext ctx{};
  ctx.vm = reinterpret_cast<VmRecord*>(&ctx);
  kelvraPrint_setJavaConversion(descriptorHook);
  const char* expected[] = {"int[][]", "java.lang.Object", "intint", "java.lang.String[]",
                            "bytechardoublefloatlongshortboolean", "com.x.A[]long[][]",
                            "no.Semicolon"};
  for (int32_t i = 0; i < 7; ++i) {
    char buffer[64];
    kelvraPrint_snprint(&ctx, buffer, sizeof buffer, "%V", 4096, i);
    EXPECT_STREQ(buffer, expected[i]);
  }
  // Index 7 is the descriptor V, which the emitter does not accept. It is kept out of the loop
  // because it halts the process.
  EXPECT_DEATH(kelvraPrint_snprint(&ctx, nullptr, 0, "%V", 4096, 7),
               "INTERNAL ERROR: Unknown Java datatype specifier 'V'!");
  kelvraPrint_setJavaConversion(nullptr);
}

TEST(PrintUtilities, ParseDecimal) {
  struct Case { const char* text; int64_t value; };
  // One sign is accepted and parsing stops at the first character that is not a digit, so text
  // without leading digits gives 0. Values out of range stick at the nearest limit.
  // 18446744073709551619 is 2^64 + 3, which a wrapped 64-bit sum would return as 3.
  const Case cases[] = {
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"+-1", 0},
      {"abc", 0},
      {"42", 42},
      {"-42", -42},
      {"+12abc", 12},
      {"007", 7},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"-9223372036854775809", INT64_MIN},
      {"18446744073709551619", INT64_MAX},   // the last digit carries past 2^64
      {"123456789012345678901234567890", INT64_MAX},
      {"-123456789012345678901234567890", INT64_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(kelvraPrint_parseDecimal(c.text), c.value) << c.text;
}

TEST(PrintUtilities, SmallHelpers) {
  EXPECT_EQ(kelvraPrint_isNullOrEmpty(nullptr), 1);
  EXPECT_EQ(kelvraPrint_isNullOrEmpty(""), 1);
  // A blank is content: only a null pointer or a zero first byte counts as empty.
  EXPECT_EQ(kelvraPrint_isNullOrEmpty(" "), 0);
  int local = 0;
  EXPECT_EQ(kelvraMisc_identity(&local), &local);
  EXPECT_EQ(kelvraGraphics_init(nullptr), 1);
}

// gtest runs suites whose names end in DeathTest before the others.
TEST(HaltDeathTest, MessagesAndAbort) {
  // The anchors span everything the child wrote to stderr, so extra output would fail the match.
  // The exclamation mark and newline are added by the halt function, not by the caller.
  EXPECT_DEATH(kelvra_halt("INTERNAL ERROR: ", "cannot lock scheduler semaphore"),
               "^INTERNAL ERROR: cannot lock scheduler semaphore!\n$");
  EXPECT_DEATH(kelvra_halt("HALT: ", "value %d of %s", 3, "x"), "^HALT: value 3 of x!\n$");
  EXPECT_DEATH(kelvra_haltNotImplemented("copyArray"),
               "^INTERNAL NYI ERROR: function 'copyArray' not yet implemented!\n$");
  EXPECT_DEATH(kelvra_haltUnhandledCase(), "^INTERNAL CASE ERROR: unhandled switch-case!\n$");
  EXPECT_DEATH(kelvra_synchronizationError("kelvraMonitor_exit"),
               "^INTERNAL SYNCHRONIZATION ERROR: function 'kelvraMonitor_exit'!\n$");
}
