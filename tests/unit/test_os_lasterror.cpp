/*
 * Checks the last-error record, a numeric code and a text that are set in one call and read back
 * by two getters. It covers the longest text that is kept, the clearing of errno, a source text
 * that lies in the record's own buffer, and separate records for separate threads.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include "kelvra_os.h"

TEST(LastError, MessageLengthLimit) {
  // 254 characters are kept; at 255 a fixed text takes the message's place, but the code 22 is
  // stored either way.
  struct Case { size_t length; bool kept; };
  const Case cases[] = {{0, true}, {1, true}, {254, true}, {255, false}, {4000, false}};
  for (const Case& c : cases) {
    std::string message(c.length, 'm');
    kelvraOS_setLastError(22, message.c_str());
    EXPECT_EQ(kelvraOS_getLastErrorCode(), 22u);
    EXPECT_STREQ(kelvraOS_getLastErrorMessage(), c.kept ? message.c_str() : "error string too long")
        << c.length;
  }
}

TEST(LastError, SettingClearsErrno) {
  errno = EBADF;
  kelvraOS_setLastError(9, "Socket closed");
  EXPECT_EQ(errno, 0);
}

TEST(LastError, EmptyMessageWhileCodeIsZero) {
  // Code 0 hides the text, so the getter gives an empty string here.
  kelvraOS_setLastError(0, "stale text");
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 0u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "");
  kelvraOS_setLastError(110, "receive timed out");
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "receive timed out");
}

TEST(LastError, ShorterMessageLeavesNoTailOfTheLongerOne) {
  kelvraOS_setLastError(1, "a long message text");
  kelvraOS_setLastError(2, "short");
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "short");
}

TEST(LastError, FromItsOwnBuffer) {
  kelvraOS_setLastError(7, "hello world");
  const char* own = kelvraOS_getLastErrorMessage();
  // Source and destination are the same buffer, so clearing it before the copy would lose the
  // text.
  kelvraOS_setLastError(9, own);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "hello world");
  // A text that starts inside the record's own buffer overlaps the copy.
  kelvraOS_setLastError(9, kelvraOS_getLastErrorMessage() + 6);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "world");
}

TEST(LastError, EachThreadHasItsOwnRecord) {
  kelvraOS_setLastError(24, "could not add fd to select set");
  // Start values that differ from the expected ones show that the thread really read its record.
  uint32_t otherInitialCode = 99;
  std::string otherInitialMessage = "x";
  std::string otherAfter;
  std::thread other([&] {
    otherInitialCode = kelvraOS_getLastErrorCode();
    otherInitialMessage = kelvraOS_getLastErrorMessage();
    kelvraOS_setLastError(111, "Connection refused");
    otherAfter = kelvraOS_getLastErrorMessage();
  });
  other.join();
  EXPECT_EQ(otherInitialCode, 0u);
  EXPECT_EQ(otherInitialMessage, "");
  EXPECT_EQ(otherAfter, "Connection refused");
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 24u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "could not add fd to select set");
}
