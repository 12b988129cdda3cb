// Waits with time-out that a socket's closing flag can break. Only loopback is ever contacted.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_resources_sync.h"

namespace {

// The 16 address bytes hold an IPv4 address in its IPv6-mapped form: ten zero bytes, two 0xFF,
// then the four IPv4 bytes. Bytes 13 and 14 stay zero from the memset, which gives 127.0.0.1.
NetAddress loopback(uint16_t port) {
  NetAddress a;
  memset(&a, 0, sizeof a);
  a.family = AF_INET;
  // The port is kept in network byte order, so a port read back from a bound address goes through
  // ntohs before it is passed here again.
  a.port = htons(port);
  a.address[10] = 0xFF;
  a.address[11] = 0xFF;
  a.address[12] = 127;
  a.address[15] = 1;
  return a;
}

// Both helpers expect an open descriptor: on a closed one fcntl gives -1, whose bits are all set,
// and they would report true.
bool isNonBlocking(int fd) { return (fcntl(fd, F_GETFL) & O_NONBLOCK) != 0; }
bool isCloseOnExec(int fd) { return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

// The failure reason by the layer's reading rule.
uint32_t reason() {
  // A failed call leaves its reason in one of two places: errno when a system call failed, or the
  // layer's own error record, in which case errno is 0. Call this straight after the failing call,
  // before anything else changes errno.
  return errno != 0 ? static_cast<uint32_t>(errno) : kelvraOS_getLastErrorCode();
}

// For failures that the layer words itself. The errno check comes first because a non-zero errno
// would mean the code and message are not the ones to read.
void expectLastError(uint32_t code, const char* message) {
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), code);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), message);
}

// A socket record as the resources module makes it (on the stack: nothing is registered).
struct Record {
  // The record lives inside this object, so it must outlive each call that is given get(),
  // including one still running on another thread.
  SocketResource words;
  SocketResource* get() { return &words; }
};

// Without pipe arguments the record has no pipe and only the closing flag can mark it as
// interrupted. Descriptor 0 counts as a valid pipe end, hence the test for >= 0 and the default of
// -1.
Record recordFor(int fd, int pipeRead = -1, int pipeWrite = -1) {
  Record r;
  r.words = SocketResource{fd, 0, 0, pipeRead >= 0 ? 1 : 0, pipeRead, pipeWrite, 1};
  return r;
}

// Gives each test a blocking IPv4 listener on a free loopback port. Connections to it complete in
// the kernel's queue before anyone accepts them, so a test can connect and accept one after the
// other on a single thread.
class Wait : public ::testing::Test {
 protected:
  void SetUp() override {
    KelvraBaseNetwork_setIPv6Enabled(0);
    listener_ = KelvraBaseNetwork_createStreamSocket(0);
    ASSERT_GE(listener_, 0);
    // Port 0 lets the kernel choose a free port; getSockName then tells which one it was, so
    // parallel runs do not collide on a fixed number.
    NetAddress any = loopback(0);
    ASSERT_EQ(KelvraBaseNetwork_bind(listener_, &any), 1);
    ASSERT_EQ(KelvraBaseNetwork_listen(listener_, 8), 1);
    NetAddress bound;
    ASSERT_EQ(KelvraBaseNetwork_getSockName(listener_, &bound), 1);
    port_ = ntohs(bound.port);
  }
  void TearDown() override {
    for (int fd : opened_) close(fd);
    // The listener is not in opened_, and it may still be -1 when SetUp stopped early.
    if (listener_ >= 0) close(listener_);
  }
  // Hands the descriptor to TearDown and returns it, so it can wrap the call that creates it. A
  // descriptor that the test or the layer closes itself must not be tracked: its number may have
  // been given out again by the time TearDown closes it.
  int track(int fd) {
    opened_.push_back(fd);
    return fd;
  }
  // A connected pair: client and the server's accepted end.
  void connectedPair(int* client, int* server) {
    *client = track(KelvraBaseNetwork_createStreamSocket(0));
    // A failed ASSERT leaves only this helper, not the test that called it.
    NetAddress to = loopback(port_);
    ASSERT_EQ(KelvraBaseNetwork_connect(*client, &to), 1);
    int32_t accepted = -1;
    ASSERT_EQ(KelvraBaseNetwork_accept(listener_, &accepted), 1);
    *server = track(accepted);
  }
  int listener_ = -1;
  uint16_t port_ = 0;
  std::vector<int> opened_;
};

// Runs a blocking call on another thread. When it has not ended within a generous bound, the
// unblock action (a write to the peer, say) is run so that the test always ends.
template <typename T>
bool finishes(std::future<T>& result, const std::function<void()>& unblock) {
  // The future stays unread here, so the caller still takes the result with get().
  if (result.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
  // A future from std::async joins its thread when it is destroyed, so a call that never returned
  // would hang the whole run instead of failing one test.
  unblock();
  result.wait();
  return false;
}

// ---------------------------------------------------------------------------------------------
// Descriptor numbers and the interrupt descriptor.
// ---------------------------------------------------------------------------------------------
// A descriptor above 1023 (beyond what a select set holds) connects, accepts and receives.
TEST_F(Wait, DescriptorsAbove1023Wait) {
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // A soft limit of 1024 with a hard limit of 4096 becomes 2048; with a hard limit of 1500 it
  // becomes 1500. The raised limit stays in force for the rest of the process.
  if (limit.rlim_cur <= 1100 && limit.rlim_max > 1100) {
    limit.rlim_cur = limit.rlim_max < 2048 ? limit.rlim_max : 2048;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // The duplicate refers to the same listening socket, so connections to port_ can be accepted
  // through number 1030. dup2 fails when the limit does not allow that number.
  int listenerHigh = dup2(listener_, 1030);
  if (listenerHigh != 1030) GTEST_SKIP() << "descriptors above 1023 unavailable";
  track(listenerHigh);
  int client = KelvraBaseNetwork_createStreamSocket(0);
  ASSERT_GE(client, 0);
  int clientHigh = track(dup2(client, 1031));
  close(client);
  ASSERT_EQ(clientHigh, 1031);
  Record clientRecord = recordFor(clientHigh);
  Record listenerRecord = recordFor(listenerHigh);
  NetAddress to = loopback(port_);
  ASSERT_EQ(KelvraBaseNetwork_connectTimeout(clientHigh, &to, clientRecord.get(), 5000, 1), 1);
  int32_t accepted = -1;
  ASSERT_EQ(KelvraBaseNetwork_acceptTimeout(listenerHigh, &accepted, listenerRecord.get(), 5000, 1), 1);
  int server = track(accepted);
  ASSERT_EQ(write(server, "hi", 2), 2);
  // Zero-filled and longer than the two bytes sent, so the text is terminated for the string
  // comparison.
  char bytes[4] = {};
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(clientHigh, bytes, sizeof bytes, nullptr, 0,
                                                   clientRecord.get(), 5000), 2);
  EXPECT_STREQ(bytes, "hi");
  // Nothing more to read: a short wait times out as for any descriptor.
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(clientHigh, bytes, sizeof bytes, nullptr, 0,
                                                   clientRecord.get(), 10), -1);
  expectLastError(110, "receive timed out");
}

TEST_F(Wait, PollReportsItsInterruptDescriptor) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  track(pipeFds[0]);
  track(pipeFds[1]);
  // Both outputs start at 5, a value the checks below never expect, so a 0 shows that the call
  // stored it.
  int32_t interrupted = 5;
  int16_t ready = 5;
  // Nothing ready: a poll returns with interrupted 0 and nothing ready.
  ASSERT_EQ(KelvraBaseNetwork_poll(listener_, POLLIN, 0, &pipeFds[0], &ready, &interrupted), 1);
  EXPECT_EQ(interrupted, 0);
  EXPECT_EQ(ready, 0);
  // A byte in the pipe: interrupted 1, although the descriptor itself is not ready.
  ASSERT_EQ(write(pipeFds[1], "t", 1), 1);
  // The time-out of -1 waits without limit: only the byte in the pipe can end this poll, as nobody
  // connects to the listener.
  ASSERT_EQ(KelvraBaseNetwork_poll(listener_, POLLIN, -1, &pipeFds[0], &ready, &interrupted), 1);
  EXPECT_EQ(interrupted, 1);
  EXPECT_EQ(ready, 0);
  // Without an interrupt descriptor: never interrupted; the readable pipe is ready.
  ASSERT_EQ(KelvraBaseNetwork_poll(pipeFds[0], POLLIN, 0, nullptr, &ready, &interrupted), 1);
  EXPECT_EQ(interrupted, 0);
  // The result is a set of poll bits that may hold others too, so only the POLLIN bit is tested.
  EXPECT_NE(ready & POLLIN, 0);
}

// ---------------------------------------------------------------------------------------------
// Connect.
// ---------------------------------------------------------------------------------------------
TEST_F(Wait, ConnectWithTimeoutSucceedsAndRestoresBlocking) {
  // With 1 the call itself makes the socket non-blocking and switches it back; with 0 it leaves
  // the mode alone, so the test sets O_NONBLOCK first and expects to find it still set.
  for (int32_t switchMode : {1, 0}) {
    SCOPED_TRACE(switchMode);
    int fd = track(KelvraBaseNetwork_createStreamSocket(0));
    if (!switchMode) {
      ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
    }
    Record record = recordFor(fd);
    NetAddress to = loopback(port_);
    ASSERT_EQ(KelvraBaseNetwork_connectTimeout(fd, &to, record.get(), 5000, switchMode), 1);
    // A non-blocking connect first reports EINPROGRESS; that must not be left behind as a reason
    // once the connect has succeeded.
    EXPECT_NE(reason(), static_cast<uint32_t>(EINPROGRESS));
    EXPECT_EQ(isNonBlocking(fd), !switchMode);   // a switched socket is blocking again
    NetAddress peer;
    EXPECT_EQ(KelvraBaseNetwork_getPeerName(fd, &peer), 1);
  }
}

TEST_F(Wait, ConnectToAClosedPortIsRefused) {
  // Binding and closing a probe yields a port number that was free a moment ago and has no
  // listener, so the kernel answers the connect with a refusal.
  int probe = KelvraBaseNetwork_createStreamSocket(0);
  NetAddress any = loopback(0);
  ASSERT_EQ(KelvraBaseNetwork_bind(probe, &any), 1);
  NetAddress bound;
  ASSERT_EQ(KelvraBaseNetwork_getSockName(probe, &bound), 1);
  close(probe);   // the port is now closed
  // Unlike in the success test, the socket stays blocking for switchMode 0, so the final check
  // expects a blocking socket in both rounds.
  for (int32_t switchMode : {1, 0}) {
    SCOPED_TRACE(switchMode);
    int fd = track(KelvraBaseNetwork_createStreamSocket(0));
    Record record = recordFor(fd);
    EXPECT_EQ(KelvraBaseNetwork_connectTimeout(fd, &bound, record.get(), 5000, switchMode), 0);
    EXPECT_EQ(reason(), static_cast<uint32_t>(ECONNREFUSED));
    // The refusal may arrive through errno or through the layer's record. Only in the second case
    // is there a message to compare.
    if (kelvraOS_getLastErrorCode() == ECONNREFUSED && errno == 0 &&
        strcmp(kelvraOS_getLastErrorMessage(), "Connection refused") != 0) {
      ADD_FAILURE() << kelvraOS_getLastErrorMessage();
    }
    EXPECT_FALSE(isNonBlocking(fd));
  }
}

TEST_F(Wait, ConnectTimesOutWhileTheListenerQueueIsFull) {
  // A listener whose queue is full drops further connection requests, so a connect waits.
  int full = track(KelvraBaseNetwork_createStreamSocket(0));
  NetAddress any = loopback(0);
  ASSERT_EQ(KelvraBaseNetwork_bind(full, &any), 1);
  // Even a backlog of 0 can take a connection or more, so the number needed to fill the queue is
  // found by trying.
  ASSERT_EQ(KelvraBaseNetwork_listen(full, 0), 1);
  NetAddress target;
  ASSERT_EQ(KelvraBaseNetwork_getSockName(full, &target), 1);
  bool timedOut = false;
  for (int i = 0; i < 8 && !timedOut; ++i) {
    int fd = track(KelvraBaseNetwork_createStreamSocket(0));
    Record record = recordFor(fd);
    // A successful connect keeps its place in the queue, since nobody accepts it and its
    // descriptor stays open until TearDown. The first one that finds no room waits its 100 ms and
    // ends the loop.
    if (KelvraBaseNetwork_connectTimeout(fd, &target, record.get(), 100, 1)) continue;
    ASSERT_EQ(errno, 0);
    // These are assertions so that a failure for some other reason is not counted as the expected
    // time-out.
    ASSERT_EQ(kelvraOS_getLastErrorCode(), 110u);
    EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "connect timed out");
    EXPECT_FALSE(isNonBlocking(fd));
    timedOut = true;
  }
  if (!timedOut) GTEST_SKIP() << "this system queues every loopback connection";
}

TEST_F(Wait, CheckConnectOutcomes) {
  // A listening socket is never ready for a connect: the check times out.
  Record record = recordFor(listener_);
  EXPECT_EQ(KelvraBaseNetwork_checkConnect(listener_, record.get(), 20), 0);
  expectLastError(110, "check connect timed out");

  int client;
  int server;
  connectedPair(&client, &server);
  Record clientRecord = recordFor(client);
  // An established connection is writable, so the check returns at once and does not use up its
  // 1000 ms.
  EXPECT_EQ(KelvraBaseNetwork_checkConnect(client, clientRecord.get(), 1000), 1);
  // The closing flag wins over a ready socket.
  clientRecord.words.closing = 1;
  // The same call succeeded just before; the flag is the only difference.
  EXPECT_EQ(KelvraBaseNetwork_checkConnect(client, clientRecord.get(), 1000), 0);
  expectLastError(9, "connect interrupted");
  // So does a byte in the record's pipe.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  track(pipeFds[0]);
  track(pipeFds[1]);
  ASSERT_EQ(write(pipeFds[1], "t", 1), 1);
  Record piped = recordFor(listener_, pipeFds[0], pipeFds[1]);
  // This record's closing flag is 0 and the listener never becomes ready, so with no time limit
  // the byte in the pipe is the only thing that can end the wait.
  EXPECT_EQ(KelvraBaseNetwork_checkConnect(listener_, piped.get(), -1), 0);
  expectLastError(9, "connect interrupted");
}

// ---------------------------------------------------------------------------------------------
// Accept.
// ---------------------------------------------------------------------------------------------
TEST_F(Wait, AcceptWithoutAPendingConnection) {
  // A time-out of 0 looks once and reports that it would block, while a positive one that runs out
  // reports a time-out. The codes 11 and 110 are the Linux values of EAGAIN and ETIMEDOUT.
  struct Case {
    int32_t timeout;
    uint32_t code;
    const char* message;
  } cases[] = {{0, 11, "accept would block"}, {50, 110, "accept timed out"}};
  Record record = recordFor(listener_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Starts as a plausible descriptor so that the check for -1 shows the failing call overwrote
    // it; a caller can then not close somebody else's descriptor.
    int32_t accepted = 5;
    EXPECT_EQ(KelvraBaseNetwork_acceptTimeout(listener_, &accepted, record.get(), c.timeout, 1), 0);
    expectLastError(c.code, c.message);
    EXPECT_EQ(accepted, -1);
    // The listener was switched for the call, and a failure must switch it back just as a success
    // does.
    EXPECT_FALSE(isNonBlocking(listener_));
  }
}

TEST_F(Wait, AcceptOfAPendingConnection) {
  int client = track(KelvraBaseNetwork_createStreamSocket(0));
  NetAddress to = loopback(port_);
  ASSERT_EQ(KelvraBaseNetwork_connect(client, &to), 1);
  Record record = recordFor(listener_);
  int32_t accepted = -1;
  ASSERT_EQ(KelvraBaseNetwork_acceptTimeout(listener_, &accepted, record.get(), 5000, 1), 1);
  track(accepted);
  // The accepted socket gets its own flags: it must not leak into programs started later, and it
  // blocks although the listener was non-blocking while the call ran.
  EXPECT_TRUE(isCloseOnExec(accepted));
  EXPECT_FALSE(isNonBlocking(accepted));
  EXPECT_FALSE(isNonBlocking(listener_));
  // The two ends talk.
  ASSERT_EQ(KelvraBaseNetwork_send(client, "k", 1), 1);
  char byte = 0;
  EXPECT_EQ(KelvraBaseNetwork_receive(accepted, &byte, 1, nullptr), 1);
  EXPECT_EQ(byte, 'k');
}

TEST_F(Wait, AcceptBrokenByClosingFromAnotherThread) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  track(pipeFds[0]);
  track(pipeFds[1]);
  struct Variant {
    const char* name;
    bool withPipe;
  } variants[] = {{"shutdown", false}, {"pipe", true}};
  // A record without a pipe is woken by shutting the socket down, one with a pipe by a byte
  // written to it. Each round makes its own listener, because a shut-down one cannot be used
  // again.
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    int fd = track(KelvraBaseNetwork_createStreamSocket(0));
    NetAddress any = loopback(0);
    ASSERT_EQ(KelvraBaseNetwork_bind(fd, &any), 1);
    ASSERT_EQ(KelvraBaseNetwork_listen(fd, 1), 1);
    NetAddress bound;
    ASSERT_EQ(KelvraBaseNetwork_getSockName(fd, &bound), 1);
    Record record = v.withPipe ? recordFor(fd, pipeFds[0], pipeFds[1]) : recordFor(fd);
    std::future<std::pair<int32_t, uint32_t>> waiter = std::async(std::launch::async, [&] {
      int32_t accepted = 5;
      // No time limit: without the interrupt this call would wait for a connection that nobody
      // makes.
      int32_t result = KelvraBaseNetwork_acceptTimeout(fd, &accepted, record.get(), -1, 1);
      // Reached with a connection only when the fallback below had to end the wait; that
      // connection is closed here.
      if (result) close(accepted);
      // The error code is fetched on the thread that made the call and travels back with the
      // result.
      return std::make_pair(result, kelvraOS_getLastErrorCode());
    });
    // The interrupt, as the resources module does it: closing flag, then the wake-up.
    __atomic_store_n(&record.words.closing, 1, __ATOMIC_RELAXED);
    // The waiting thread may not have started yet. As the flag is stored before the wake-up, it
    // either sees the flag or is woken out of its wait, so no sleep is needed here.
    if (v.withPipe) {
      ASSERT_EQ(write(pipeFds[1], "t", 1), 1);
    } else {
      ASSERT_EQ(KelvraBaseNetwork_shutdown(fd, SHUT_RDWR), 1);
    }
    bool ended = finishes(waiter, [&] {
      int helper = KelvraBaseNetwork_createStreamSocket(0);
      KelvraBaseNetwork_connect(helper, &bound);
      close(helper);
    });
    ASSERT_TRUE(ended) << "the accept did not notice the interrupt";
    auto [result, code] = waiter.get();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(code, 9u);
    if (v.withPipe) {   // drain for the next variant
      char byte;
      ASSERT_EQ(read(pipeFds[0], &byte, 1), 1);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Receive.
// ---------------------------------------------------------------------------------------------
TEST_F(Wait, ReceiveWithTimeout) {
  int client;
  int server;
  connectedPair(&client, &server);
  Record record = recordFor(server);
  char buffer[8] = {};
  struct Case {
    int32_t timeout;
    uint32_t code;
    const char* message;
  } empty[] = {{0, 11, "receive would block"}, {20, 110, "receive timed out"}};
  // Nothing has been sent yet, so both rounds find an empty stream; they differ only in how long
  // they are willing to wait.
  for (const Case& c : empty) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(server, buffer, sizeof buffer, nullptr, 0,
                                                     record.get(), c.timeout),
              -1);
    expectLastError(c.code, c.message);
  }
  ASSERT_EQ(KelvraBaseNetwork_send(client, "abc", 3), 3);
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(server, buffer, sizeof buffer, nullptr, 1,
                                                   record.get(), 5000),
            3);   // a peek leaves the data
  // Without a record there is no closing flag or pipe to watch, only the socket. The three bytes
  // are the ones the peek above already returned.
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(server, buffer, sizeof buffer, nullptr, 0,
                                                   nullptr, 5000),
            3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // Data waiting, but the socket is closing: the receive reports the close.
  ASSERT_EQ(KelvraBaseNetwork_send(client, "d", 1), 1);
  record.words.closing = 1;
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(server, buffer, sizeof buffer, nullptr, 0,
                                                   record.get(), 5000),
            -1);
  expectLastError(9, "Interruptible receive: socket closed");
}

TEST_F(Wait, ReceiveBrokenByClosingFromAnotherThread) {
  int client;
  int server;
  connectedPair(&client, &server);
  Record record = recordFor(server);
  std::future<std::pair<int64_t, uint32_t>> waiter = std::async(std::launch::async, [&] {
    char buffer[4];
    int64_t n = KelvraBaseNetwork_receiveInterruptible(server, buffer, sizeof buffer, nullptr, 0,
                                                       record.get(), -1);
    return std::make_pair(n, kelvraOS_getLastErrorCode());
  });
  // The sleep only aims at the harder case, a receive that is already waiting. If the thread is
  // late, it finds the flag set and the result is the same.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));   // most likely inside poll now
  __atomic_store_n(&record.words.closing, 1, __ATOMIC_RELAXED);
  // Shutting down the socket makes it readable at end of stream, for which a plain receive would
  // return 0. The flag set before it turns this into -1 with code 9.
  ASSERT_EQ(KelvraBaseNetwork_shutdown(server, SHUT_RDWR), 1);
  // If the receive misses the close, a byte from the peer is meant to end it.
  bool ended = finishes(waiter, [&] { KelvraBaseNetwork_send(client, "x", 1); });
  ASSERT_TRUE(ended) << "the receive did not notice the close";
  auto [bytes, code] = waiter.get();
  EXPECT_EQ(bytes, -1);
  EXPECT_EQ(code, 9u);
}

// ---------------------------------------------------------------------------------------------
// A socket that cannot be switched between blocking and non-blocking.
// ---------------------------------------------------------------------------------------------
// Which switch the replaced flag call refuses (with EIO).
int refusedSwitch = 0;   // 1: to non-blocking, 2: back to blocking
// Stands in for the layer's flag call through the seams. The direction is read from O_NONBLOCK in
// the new flags, and a switch that is not refused goes to the real fcntl.
int refusingSetStatusFlags(int fd, int flags) {
  bool toNonBlocking = (flags & O_NONBLOCK) != 0;
  // Value 1 makes a call fail before it starts its work; value 2 lets the work run and fails the
  // restore afterwards. The variable is shared and not reset by the fixture, so each test sets it
  // before its first call.
  if ((refusedSwitch == 1 && toNonBlocking) || (refusedSwitch == 2 && !toNonBlocking)) {
    errno = EIO;
    return -1;
  }
  return fcntl(fd, F_SETFL, flags);
}

class WaitSwitchFails : public Wait {
 protected:
  void SetUp() override {
    // The base set-up runs first with the real flag call, and the seams are saved before one of
    // them is replaced. TearDown undoes this in the opposite order.
    Wait::SetUp();
    saved_ = KelvraBaseNetwork_seams;
    KelvraBaseNetwork_seams.setStatusFlags = refusingSetStatusFlags;
  }
  void TearDown() override {
    KelvraBaseNetwork_seams = saved_;
    Wait::TearDown();
  }
  // dup takes the lowest free number, so the next descriptor this process opens will get the
  // number returned, as long as no other thread opens one in between.
  static int lowestFreeDescriptor() {
    int fd = dup(0);
    close(fd);
    return fd;
  }
  KelvraNetworkSeams saved_;
};

TEST_F(WaitSwitchFails, ConnectKeepsItsOwnReasonOrFailsOnTheSwitch) {
  NetAddress to = loopback(port_);
  // Switching to non-blocking fails: no connect is tried.
  refusedSwitch = 1;
  int fd = track(KelvraBaseNetwork_createStreamSocket(0));
  Record record = recordFor(fd);
  EXPECT_EQ(KelvraBaseNetwork_connectTimeout(fd, &to, record.get(), 1000, 1), 0);
  EXPECT_EQ(errno, EIO);
  NetAddress peer;
  // A socket that was never connected has no peer, which shows that the call stopped at the failed
  // switch.
  EXPECT_EQ(KelvraBaseNetwork_getPeerName(fd, &peer), 0);
  // A connect that succeeded fails when the socket cannot be made blocking again.
  refusedSwitch = 2;
  fd = track(KelvraBaseNetwork_createStreamSocket(0));
  record = recordFor(fd);
  // The connection itself is made, but a socket left in the wrong mode must not be reported as a
  // success, so the result is 0 with the reason of the switch.
  EXPECT_EQ(KelvraBaseNetwork_connectTimeout(fd, &to, record.get(), 1000, 1), 0);
  EXPECT_EQ(reason(), static_cast<uint32_t>(EIO));
  // A connect that failed keeps its own reason.
  int probe = KelvraBaseNetwork_createStreamSocket(0);
  NetAddress any = loopback(0);
  ASSERT_EQ(KelvraBaseNetwork_bind(probe, &any), 1);
  NetAddress closedPort;
  ASSERT_EQ(KelvraBaseNetwork_getSockName(probe, &closedPort), 1);
  close(probe);
  fd = track(KelvraBaseNetwork_createStreamSocket(0));
  record = recordFor(fd);
  EXPECT_EQ(KelvraBaseNetwork_connectTimeout(fd, &closedPort, record.get(), 1000, 1), 0);
  // The restore is refused here as well, but its EIO must not hide the refusal that came first.
  EXPECT_EQ(reason(), static_cast<uint32_t>(ECONNREFUSED));
}

TEST_F(WaitSwitchFails, AcceptGivesUpTheListenerThatStaysNonBlocking) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Neither this listener nor the pipe is tracked, because the call under test is expected to
  // close them and TearDown would then close the same numbers again.
  int listener = KelvraBaseNetwork_createStreamSocket(0);
  NetAddress any = loopback(0);
  ASSERT_EQ(KelvraBaseNetwork_bind(listener, &any), 1);
  ASSERT_EQ(KelvraBaseNetwork_listen(listener, 1), 1);
  NetAddress bound;
  ASSERT_EQ(KelvraBaseNetwork_getSockName(listener, &bound), 1);
  int client = track(KelvraBaseNetwork_createStreamSocket(0));
  ASSERT_EQ(KelvraBaseNetwork_connect(client, &bound), 1);

  refusedSwitch = 2;
  Record record = recordFor(listener, pipeFds[0], pipeFds[1]);
  // Taken after all other descriptors are open, so that the accept is the next to use this number.
  int free0 = lowestFreeDescriptor();
  int32_t accepted = 5;
  EXPECT_EQ(KelvraBaseNetwork_acceptTimeout(listener, &accepted, record.get(), 5000, 1), 0);
  EXPECT_EQ(reason(), static_cast<uint32_t>(EIO));
  EXPECT_EQ(accepted, -1);
  // The accepted connection is not leaked; the listener and its pipe are closed once, and the
  // record says so, so that its registry entry closes nothing again.
  EXPECT_EQ(record.words.closing, 1);
  EXPECT_EQ(record.words.released, 1);
  // free0 is the number the accepted connection had.
  for (int fd : {free0, listener, pipeFds[0], pipeFds[1]}) {
    // F_GETFD changes nothing and fails with EBADF on a number that is not open, which makes it a
    // simple probe for a closed descriptor.
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << fd;
    EXPECT_EQ(errno, EBADF);
  }
  // The peer sees the connection closed.
  char byte;
  // Zero means end of stream; had the accepted end stayed open, the call would have timed out with
  // -1.
  EXPECT_EQ(KelvraBaseNetwork_receiveInterruptible(client, &byte, 1, nullptr, 0, nullptr, 5000), 0);
}

TEST_F(WaitSwitchFails, AcceptThatFailedKeepsItsReason) {
  refusedSwitch = 2;
  Record record = recordFor(listener_);
  int32_t accepted = 5;
  // Two things go wrong in this call: nothing is pending, and the switch back is refused. The
  // reason of the accept is the one reported.
  EXPECT_EQ(KelvraBaseNetwork_acceptTimeout(listener_, &accepted, record.get(), 0, 1), 0);
  expectLastError(11, "accept would block");
  EXPECT_EQ(record.words.closing, 0);   // nothing given up: the accept itself failed
  refusedSwitch = 1;
  EXPECT_EQ(KelvraBaseNetwork_acceptTimeout(listener_, &accepted, record.get(), 0, 1), 0);
  // With the first switch refused, the reason is the system's errno and not the layer's own "would
  // block" record.
  EXPECT_EQ(errno, EIO);
}

}  // namespace
