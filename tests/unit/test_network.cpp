// Base network layer: addresses, sockets, lookups and interfaces. Only loopback is ever contacted.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kelvra_network.h"
#include "kelvra_os.h"

namespace {

// Restores the IPv6 flag each test changes.
class Network : public ::testing::Test {
 protected:
  // The flag lives outside the fixture and steers later conversions, so it is saved here. gtest
  // runs TearDown even after an ASSERT or a skip ends a test early, which keeps one test's setting
  // from reaching the next.
  void SetUp() override { saved_ = KelvraBaseNetwork_isIPv6Enabled(); }
  void TearDown() override { KelvraBaseNetwork_setIPv6Enabled(saved_); }
  int32_t saved_ = 0;
};

NetAddress ipv4(const char* text, uint16_t port) {
  NetAddress a;
  memset(&a, 0, sizeof a);
  a.family = AF_INET;
  a.port = htons(port);
  a.address[10] = 0xFF;
  a.address[11] = 0xFF;
  EXPECT_EQ(inet_pton(AF_INET, text, a.address + 12), 1);
  return a;
}

// All sixteen address bytes come from the text. Only the port is byte-swapped; scope and flow are
// stored as given, and the conversion test expects those same values in the system form.
NetAddress ipv6(const char* text, uint16_t port, uint32_t scope, uint32_t flow) {
  NetAddress a;
  memset(&a, 0, sizeof a);
  a.family = AF_INET6;
  a.port = htons(port);
  a.scopeId = scope;
  a.flowInfo = flow;
  EXPECT_EQ(inet_pton(AF_INET6, text, a.address), 1);
  return a;
}

// INET6_ADDRSTRLEN is enough for the longest IPv6 text, and the returned string copies the text
// before the local buffer goes away. Mapped addresses print with a dotted tail, which is why the
// expectations read ::ffff:a.b.c.d.
std::string text6(const uint8_t* address) {
  char buffer[INET6_ADDRSTRLEN];
  return inet_ntop(AF_INET6, address, buffer, sizeof buffer);
}

// Close-on-exec is a descriptor flag read with F_GETFD, while non-blocking is a status flag read
// with F_GETFL, so the two commands are not interchangeable. Both helpers expect an open
// descriptor: a failed fcntl returns -1, which has all bits set and would read as true.
bool isCloseOnExec(int fd) { return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }
bool isNonBlocking(int fd) { return (fcntl(fd, F_GETFL) & O_NONBLOCK) != 0; }

// dup hands out the lowest unused number, so taking this value before and after some calls reveals
// a descriptor left open. If 5 is free before and a call leaks one socket, the second reading is
// 6. Descriptor 0 must be open for this to work.
int lowestFreeDescriptor() {
  int fd = dup(0);
  close(fd);
  return fd;
}

// Creating an IPv6 socket can succeed on a machine that has no ::1 configured, so the address
// itself is tried with bind. Port 0, left by the memset, avoids a clash with a port in use.
bool loopbackIPv6Usable() {
  int fd = socket(AF_INET6, SOCK_STREAM, 0);
  if (fd < 0) return false;
  struct sockaddr_in6 a;
  memset(&a, 0, sizeof a);
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  bool usable = bind(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return usable;
}

// A listening IPv4 loopback socket on a port of the system's choice.
int listenLoopback(uint16_t* port) {
  // Port 0 lets the system pick, and the choice is read back through getSockName. The result goes
  // out in host order because callers pass it to ipv4(), which swaps it again. The checks are
  // EXPECTs since gtest's ASSERT macros cannot be used in a function that returns a value. The
  // caller closes the descriptor.
  int fd = KelvraBaseNetwork_createStreamSocket(0);
  NetAddress any = ipv4("127.0.0.1", 0);
  EXPECT_EQ(KelvraBaseNetwork_bind(fd, &any), 1);
  EXPECT_EQ(KelvraBaseNetwork_listen(fd, 4), 1);
  NetAddress bound;
  EXPECT_EQ(KelvraBaseNetwork_getSockName(fd, &bound), 1);
  *port = ntohs(bound.port);
  return fd;
}

// ---------------------------------------------------------------------------------------------
// Address conversion.
// ---------------------------------------------------------------------------------------------
TEST_F(Network, AddressesGoToTheSystemFormOfTheFlag) {
  struct Case {
    NetAddress address;
    int32_t ipv6Flag;
    socklen_t length;
    const char* expected;   // the address text of the system form
  } cases[] = {
      {ipv4("127.0.0.1", 8080), 0, 16, "127.0.0.1"},
      {ipv4("127.0.0.1", 8080), 1, 16, "127.0.0.1"},
      // An IPv6 address while the flag is clear goes as IPv4 with its last four bytes.
      {ipv6("::ffff:10.1.2.3", 8080, 3, 7), 0, 16, "10.1.2.3"},
      {ipv6("2001:db8::1:203", 8080, 3, 7), 0, 16, "0.1.2.3"},
      {ipv6("2001:db8::5", 8080, 3, 7), 1, 28, "2001:db8::5"},
  };
  for (const Case& c : cases) {
    KelvraBaseNetwork_setIPv6Enabled(c.ipv6Flag);
    // The storage is deliberately not cleared by the test, so the fields checked below have to be
    // written by the conversion itself.
    struct sockaddr_storage s;
    socklen_t length = 0;
    KelvraBaseNetwork_toSockaddr(&c.address, &s, &length);
    SCOPED_TRACE(c.expected);
    // Fatal on purpose: the length decides below which structure the storage is read as, so a
    // wrong one would make the remaining checks meaningless.
    ASSERT_EQ(length, c.length);
    char text[INET6_ADDRSTRLEN];
    if (length == 28) {
      auto* in6 = reinterpret_cast<struct sockaddr_in6*>(&s);
      EXPECT_EQ(in6->sin6_family, AF_INET6);
      EXPECT_EQ(ntohs(in6->sin6_port), 8080);
      EXPECT_EQ(in6->sin6_scope_id, 3u);
      EXPECT_EQ(in6->sin6_flowinfo, 7u);
      EXPECT_STREQ(inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text), c.expected);
    } else {
      auto* in4 = reinterpret_cast<struct sockaddr_in*>(&s);
      EXPECT_EQ(in4->sin_family, AF_INET);
      EXPECT_EQ(ntohs(in4->sin_port), 8080);
      EXPECT_STREQ(inet_ntop(AF_INET, &in4->sin_addr, text, sizeof text), c.expected);
    }
  }
}

TEST_F(Network, ReceivedAddressesComeBackIPv4MappedOrAsIPv6) {
  struct sockaddr_in in4;
  memset(&in4, 0, sizeof in4);
  in4.sin_family = AF_INET;
  in4.sin_port = htons(4242);
  inet_pton(AF_INET, "192.0.2.7", &in4.sin_addr);
  // The struct starts uninitialised and is reused for all three conversions, so each one must fill
  // in the fields that are checked afterwards.
  NetAddress back;
  KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&in4), sizeof in4, &back);
  EXPECT_EQ(back.family, AF_INET);
  EXPECT_EQ(ntohs(back.port), 4242);
  EXPECT_EQ(back.scopeId, 0u);
  EXPECT_EQ(text6(back.address), "::ffff:192.0.2.7");

  struct sockaddr_in6 in6;
  memset(&in6, 0, sizeof in6);
  in6.sin6_family = AF_INET6;
  in6.sin6_port = htons(4343);
  in6.sin6_scope_id = 9;
  in6.sin6_flowinfo = 0x1234;
  inet_pton(AF_INET6, "fe80::1", &in6.sin6_addr);
  KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&in6), sizeof in6, &back);
  EXPECT_EQ(back.family, AF_INET6);
  EXPECT_EQ(ntohs(back.port), 4343);
  EXPECT_EQ(back.scopeId, 9u);
  // Flow information is dropped on the way in, although 0x1234 was supplied, whereas toSockaddr
  // passes it on. An IPv6 address with a non-zero flow therefore does not survive a round trip
  // unchanged.
  EXPECT_EQ(back.flowInfo, 0u);
  EXPECT_EQ(text6(back.address), "fe80::1");

  // Round trip through the system form.
  KelvraBaseNetwork_setIPv6Enabled(0);
  NetAddress original = ipv4("10.9.8.7", 65535);
  struct sockaddr_storage s;
  socklen_t length;
  KelvraBaseNetwork_toSockaddr(&original, &s, &length);
  KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&s), length, &back);
  // The comparison covers the whole struct, not just address and port. The preceding IPv6 step
  // left scope 9 in this variable, so it passes only if an IPv4 conversion resets the scope to 0
  // as well.
  EXPECT_EQ(memcmp(&back, &original, sizeof back), 0);
}

TEST_F(Network, PortsAreKeptInNetworkOrder) {
  KelvraBaseNetwork_setIPv6Enabled(0);
  uint16_t port = 0;
  int fd = listenLoopback(&port);
  // The plain system call serves as an independent reference: both ports are compared without
  // ntohs, so a byte swap on one side alone would show.
  struct sockaddr_in system;
  socklen_t length = sizeof system;
  ASSERT_EQ(getsockname(fd, reinterpret_cast<struct sockaddr*>(&system), &length), 0);
  NetAddress mine;
  ASSERT_EQ(KelvraBaseNetwork_getLocalAddress(fd, &mine), 1);
  EXPECT_EQ(mine.port, system.sin_port);   // both in network order
  EXPECT_NE(mine.port, 0);
  EXPECT_EQ(text6(mine.address), "::ffff:127.0.0.1");
  close(fd);
}

// ---------------------------------------------------------------------------------------------
// Sockets.
// ---------------------------------------------------------------------------------------------
TEST_F(Network, EverySocketIsCloseOnExec) {
  KelvraBaseNetwork_setIPv6Enabled(0);
  uint16_t port = 0;
  int listener = listenLoopback(&port);
  struct Case {
    const char* name;
    // Creation is wrapped in a function so that a socket is made only when its case runs, and the
    // loop can close it before the next one is opened.
    std::function<int()> make;
    int family;
    int type;
  } cases[] = {
      {"stream", [] { return KelvraBaseNetwork_createStreamSocket(1); }, AF_INET, SOCK_STREAM},
      {"datagram", [] { return KelvraBaseNetwork_createDatagramSocket(0); }, AF_INET, SOCK_DGRAM},
      {"accepted",
       [&] {
         // Connecting before accepting works on a single thread because the kernel completes the
         // loopback handshake while the connection waits in the listen queue. The client is closed
         // once the accepted socket exists; that one is returned and closed by the loop.
         int client = KelvraBaseNetwork_createStreamSocket(0);
         NetAddress to = ipv4("127.0.0.1", port);
         EXPECT_EQ(KelvraBaseNetwork_connect(client, &to), 1);
         int32_t accepted = -1;
         EXPECT_EQ(KelvraBaseNetwork_accept(listener, &accepted), 1);
         close(client);
         return accepted;
       },
       AF_INET, SOCK_STREAM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fd = c.make();
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(isCloseOnExec(fd));
    int value = 0;
    socklen_t length = sizeof value;
    ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &value, &length), 0);
    EXPECT_EQ(value, c.family);   // with the IPv6 flag clear even a wish for IPv6 gives IPv4
    ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_TYPE, &value, &length), 0);
    EXPECT_EQ(value, c.type);
    close(fd);
  }
  close(listener);

  int raw = KelvraBaseNetwork_createRawSocket(0, IPPROTO_ICMP);
  if (raw >= 0) {   // needs a privilege this process may lack
    EXPECT_TRUE(isCloseOnExec(raw));
    close(raw);
  }
  // The flag is set only if the system can create IPv6 sockets at all. With it set, the same
  // argument 1 that gave an IPv4 stream socket above now has to give AF_INET6.
  if (KelvraBaseNetwork_hasIPv6Socket()) {
    KelvraBaseNetwork_setIPv6Enabled(1);
    int fd = KelvraBaseNetwork_createDatagramSocket(1);
    ASSERT_GE(fd, 0);
    int value = 0;
    socklen_t length = sizeof value;
    ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &value, &length), 0);
    EXPECT_EQ(value, AF_INET6);
    EXPECT_TRUE(isCloseOnExec(fd));
    close(fd);
  }
}

TEST_F(Network, ConnectAcceptWriteAndReadOverLoopback) {
  KelvraBaseNetwork_setIPv6Enabled(0);
  uint16_t port = 0;
  int listener = listenLoopback(&port);
  // The listener has to be non-blocking before the first accept, as that call is made with no
  // client around and would otherwise wait forever.
  ASSERT_EQ(KelvraBaseNetwork_setNonBlockingReuseAddress(listener), 1);
  ASSERT_TRUE(isNonBlocking(listener));
  int32_t none = 0;
  EXPECT_EQ(KelvraBaseNetwork_accept(listener, &none), 0);   // nothing pending yet
  // An accept with nothing pending returns 0 like a failure, and only errno tells the two apart.
  // It has to be read before another call can overwrite it.
  EXPECT_EQ(errno, EAGAIN);

  int client = KelvraBaseNetwork_createStreamSocket(0);
  NetAddress to = ipv4("127.0.0.1", port);
  ASSERT_EQ(KelvraBaseNetwork_connect(client, &to), 1);
  int32_t server = -1;
  // The listener does not wait, so accept is polled: at most 200 tries with 5 ms pauses, about one
  // second, before the ASSERT below gives up.
  for (int i = 0; i < 200 && server < 0; ++i) {
    if (!KelvraBaseNetwork_accept(listener, &server)) usleep(5000);
  }
  ASSERT_GE(server, 0);
  // Accepted from a non-blocking listener, the connection is blocking and close-on-exec.
  EXPECT_FALSE(isNonBlocking(server));
  EXPECT_TRUE(isCloseOnExec(server));

  NetAddress peer;
  NetAddress local;
  ASSERT_EQ(KelvraBaseNetwork_getPeerName(server, &peer), 1);
  ASSERT_EQ(KelvraBaseNetwork_getSockName(client, &local), 1);
  // The server's view of its peer must equal the client's own local name byte for byte, including
  // the port the system gave the client on connect.
  EXPECT_EQ(memcmp(&peer, &local, sizeof peer), 0);

  EXPECT_EQ(KelvraBaseNetwork_send(client, "hello", 5), 5);
  char buffer[16] = {};
  // peek leaves the bytes queued, so the receive that follows gets the same five again. Passing
  // null for the address shows that the sender is optional in both calls.
  EXPECT_EQ(KelvraBaseNetwork_peek(server, buffer, sizeof buffer, nullptr), 5);
  EXPECT_EQ(KelvraBaseNetwork_receive(server, buffer, sizeof buffer, nullptr), 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");

  // Two separate pieces go out in one call, and the result is their total, 2 + 3 = 5.
  struct iovec parts[2] = {{const_cast<char*>("ab"), 2}, {const_cast<char*>("cde"), 3}};
  EXPECT_EQ(KelvraBaseNetwork_sendMsg(server, parts, 2, nullptr), 5);
  memset(buffer, 0, sizeof buffer);
  size_t got = 0;
  // A stream keeps no message boundaries, so the five bytes may arrive in parts: reads of 2 and 3
  // would land at offsets 0 and 2. The ASSERT also ends the loop when a read returns 0 because the
  // peer closed, which would otherwise repeat without progress.
  while (got < 5) {
    int64_t n = KelvraBaseNetwork_receive(client, buffer + got, sizeof buffer - got, nullptr);
    ASSERT_GT(n, 0);
    got += static_cast<size_t>(n);
  }
  EXPECT_EQ(std::string(buffer, 5), "abcde");

  // A peer that is gone: sending gives EPIPE, never a signal.
  close(server);
  EXPECT_EQ(KelvraBaseNetwork_shutdown(client, SHUT_RD), 1);
  int64_t sent = 0;
  // The first send after the peer has closed can still succeed, because it only hands the byte to
  // the kernel; the error shows once the peer's reset has arrived. The loop stops at the first
  // failure, so errno below belongs to that send.
  for (int i = 0; i < 50 && sent >= 0; ++i) sent = KelvraBaseNetwork_send(client, "x", 1);
  EXPECT_EQ(sent, -1);
  EXPECT_TRUE(errno == EPIPE || errno == ECONNRESET);
  EXPECT_EQ(KelvraBaseNetwork_close(client), 1);
  EXPECT_EQ(KelvraBaseNetwork_close(listener), 1);
  // The second close sees a number that is no longer open and reports 0 with EBADF. Nothing may
  // open a descriptor between the two calls, or it could take over the number and be closed by
  // mistake.
  EXPECT_EQ(KelvraBaseNetwork_close(listener), 0);
  EXPECT_EQ(errno, EBADF);
}

TEST_F(Network, DatagramsCarryTheirSenderAndRebindKeepsThePort) {
  KelvraBaseNetwork_setIPv6Enabled(0);
  int a = KelvraBaseNetwork_createDatagramSocket(0);
  int b = KelvraBaseNetwork_createDatagramSocket(0);
  // Port 0 serves both binds, so the system picks two ports. They are read back below, as A needs
  // B's address to send to and B's received sender is compared with A's.
  NetAddress loop = ipv4("127.0.0.1", 0);
  ASSERT_EQ(KelvraBaseNetwork_bind(a, &loop), 1);
  ASSERT_EQ(KelvraBaseNetwork_bind(b, &loop), 1);
  NetAddress addressA;
  NetAddress addressB;
  ASSERT_EQ(KelvraBaseNetwork_getLocalAddress(a, &addressA), 1);
  ASSERT_EQ(KelvraBaseNetwork_getLocalAddress(b, &addressB), 1);

  EXPECT_EQ(KelvraBaseNetwork_sendTo(a, "ping", 4, &addressB), 4);
  char buffer[8] = {};
  NetAddress from;
  // Peeking keeps the datagram queued and reports its sender too, so the receive after it still
  // finds the same four bytes.
  EXPECT_EQ(KelvraBaseNetwork_peek(b, buffer, sizeof buffer, &from), 4);
  EXPECT_EQ(KelvraBaseNetwork_receive(b, buffer, sizeof buffer, &from), 4);
  EXPECT_EQ(std::string(buffer, 4), "ping");
  EXPECT_EQ(memcmp(&from, &addressA, sizeof from), 0);

  ASSERT_EQ(KelvraBaseNetwork_connect(a, &addressB), 1);
  // A null destination is valid only because the socket was connected just before; the datagram
  // goes to that peer.
  EXPECT_EQ(KelvraBaseNetwork_sendTo(a, "pong", 4, nullptr), 4);
  EXPECT_EQ(KelvraBaseNetwork_receive(b, buffer, sizeof buffer, nullptr), 4);

  // The port is passed in host order, unlike the one stored in NetAddress, hence the ntohs.
  // Rebinding also drops the connection made above while keeping the local port, as the checks
  // that follow show.
  ASSERT_EQ(KelvraBaseNetwork_rebindToPort(a, ntohs(addressA.port)), 1);
  NetAddress after;
  ASSERT_EQ(KelvraBaseNetwork_getLocalAddress(a, &after), 1);
  EXPECT_EQ(after.port, addressA.port);
  NetAddress peer;
  EXPECT_EQ(KelvraBaseNetwork_getPeerName(a, &peer), 0);   // disconnected
  EXPECT_EQ(errno, ENOTCONN);
  EXPECT_EQ(KelvraBaseNetwork_disconnect(a), 1);          // disconnecting twice is fine
  close(a);
  close(b);
}

TEST_F(Network, TrafficClassIsReadOnlyWithoutIPv6) {
  int fd = KelvraBaseNetwork_createDatagramSocket(0);
  int tos = 0x10;
  ASSERT_EQ(setsockopt(fd, IPPROTO_IP, IP_TOS, &tos, sizeof tos), 0);
  int32_t value = 0;
  KelvraBaseNetwork_setIPv6Enabled(0);
  // The call succeeds in both halves, and the flag alone decides the value: 0x10 as set by IP_TOS
  // while it is clear, -1 while it is set. Callers have to look at the value, since a result of 1
  // does not mean a traffic class was read.
  ASSERT_EQ(KelvraBaseNetwork_getTrafficClass(fd, &value), 1);
  EXPECT_EQ(value, 0x10);
  KelvraBaseNetwork_setIPv6Enabled(1);
  ASSERT_EQ(KelvraBaseNetwork_getTrafficClass(fd, &value), 1);
  EXPECT_EQ(value, -1);
  close(fd);
}

TEST_F(Network, MulticastMembershipByAddressOrIndex) {
  int fd = KelvraBaseNetwork_createDatagramSocket(0);
  // Group and interface address are passed as host-order numbers: 0xEF is 239 and 0x7F000001 is
  // 127.0.0.1. The last argument selects how the interface is named, 0 by its address and 1 by its
  // index, and the unused one of the two is passed as 0.
  const uint32_t group = 0xEF0A0B0C;   // 239.10.11.12
  const uint32_t loopback = 0x7F000001;
  int32_t index = static_cast<int32_t>(if_nametoindex("lo"));
  // The first join doubles as a probe, because some systems offer no multicast on loopback. On
  // success the membership stays and the steps below build on it.
  if (!KelvraBaseNetwork_joinGroup(fd, group, loopback, 0, 0)) {
    close(fd);
    GTEST_SKIP() << "no multicast on loopback here (errno " << errno << ")";
  }
  // Joining twice is refused; leaving by index is the same membership.
  EXPECT_EQ(KelvraBaseNetwork_joinGroup(fd, group, loopback, 0, 0), 0);
  // Each way of naming the interface undoes a join made the other way. After leaving by index,
  // leaving by address fails because nothing is left; then the roles are swapped.
  EXPECT_EQ(KelvraBaseNetwork_leaveGroup(fd, group, 0, index, 1), 1);
  EXPECT_EQ(KelvraBaseNetwork_leaveGroup(fd, group, loopback, 0, 0), 0);
  EXPECT_EQ(KelvraBaseNetwork_joinGroup(fd, group, 0, index, 1), 1);
  EXPECT_EQ(KelvraBaseNetwork_leaveGroup(fd, group, loopback, 0, 0), 1);
  close(fd);
}

TEST_F(Network, LocalSocketsConnectByPath) {
  // mkdtemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char directory[] = "/tmp/kelvra_net_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  std::string path = std::string(directory) + "/s";
  int server = socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un address;
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(server, reinterpret_cast<struct sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 1), 0);

  // Taken after the server socket is open and before the calls under test, so any difference at
  // the end comes from connectLocal.
  int free0 = lowestFreeDescriptor();
  int fd = KelvraBaseNetwork_connectLocal(path.c_str());
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(isCloseOnExec(fd));
  close(fd);
  // A path of 108 bytes does not fit; a path nobody listens on fails; neither leaves a socket.
  std::string tooLong(108, 'x');
  // The 108 characters need 109 bytes with the terminator, one more than sun_path holds on Linux.
  EXPECT_EQ(KelvraBaseNetwork_connectLocal(tooLong.c_str()), -1);
  EXPECT_EQ(KelvraBaseNetwork_connectLocal((path + "-absent").c_str()), -1);
  // This errno comes from the attempt on the absent path, so closing the socket inside the call
  // must not replace it.
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(lowestFreeDescriptor(), free0);
  close(server);
  // A bound local socket leaves its file behind after close, and rmdir removes only empty
  // directories, so the file goes first.
  unlink(path.c_str());
  rmdir(directory);
}

// ---------------------------------------------------------------------------------------------
// Names and lookups.
// ---------------------------------------------------------------------------------------------
// Name lookups of "localhost" and 127.0.0.1 stay on this machine only when the hosts file knows
// them (otherwise a resolver would be asked).
bool hostsFileKnowsLocalhost() {
  std::ifstream hosts("/etc/hosts");
  std::string line;
  while (std::getline(hosts, line)) {
    std::istringstream words(line);
    std::string address;
    std::string name;
    words >> address;
    if (address != "127.0.0.1") continue;
    while (words >> name) {
      if (name == "localhost") return true;
    }
  }
  return false;
}

TEST_F(Network, LookupOfLocalhost) {
  if (!hostsFileKnowsLocalhost()) GTEST_SKIP() << "/etc/hosts does not name localhost";
  KelvraBaseNetwork_setIPv6Enabled(0);
  NetAddress found[8];
  // The fill pattern marks untouched entries. With a capacity of 1, the second entry's two family
  // bytes must still read 0xABAB.
  memset(found, 0xAB, sizeof found);
  int32_t count = -1;
  ASSERT_EQ(KelvraBaseNetwork_lookupHost("localhost", found, 1, &count), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(found[0].family, AF_INET);
  EXPECT_EQ(found[0].port, 0);
  EXPECT_EQ(text6(found[0].address), "::ffff:127.0.0.1");
  EXPECT_EQ(found[1].family, 0xABAB);   // nothing written beyond the capacity

  ASSERT_EQ(KelvraBaseNetwork_lookupHost("localhost", found, 8, &count), 1);
  ASSERT_GE(count, 1);
  for (int32_t i = 0; i < count; ++i) EXPECT_EQ(found[i].family, AF_INET);   // flag clear

  count = -1;
  // No room for results is not an error: the call succeeds with a count of 0. The count is set to
  // -1 beforehand to show that it really is written.
  EXPECT_EQ(KelvraBaseNetwork_lookupHost("localhost", found, 0, &count), 1);
  EXPECT_EQ(count, 0);

  // A numeric host needs no resolver at all.
  ASSERT_EQ(KelvraBaseNetwork_lookupHost("127.0.0.2", found, 8, &count), 1);
  ASSERT_GE(count, 1);
  EXPECT_EQ(text6(found[0].address), "::ffff:127.0.0.2");
  if (KelvraBaseNetwork_hasIPv6Socket()) {
    KelvraBaseNetwork_setIPv6Enabled(1);
    ASSERT_EQ(KelvraBaseNetwork_lookupHost("::1", found, 8, &count), 1);
    ASSERT_GE(count, 1);
    EXPECT_EQ(found[0].family, AF_INET6);
    EXPECT_EQ(text6(found[0].address), "::1");
    KelvraBaseNetwork_setIPv6Enabled(0);
    // The same host that gave one or more results a moment ago now gives none, yet the call still
    // succeeds. Callers must check the count before using the first entry.
    EXPECT_EQ(KelvraBaseNetwork_lookupHost("::1", found, 8, &count), 1);
    EXPECT_EQ(count, 0);   // IPv6 results are skipped while the flag is clear
  }

  char name[64];
  NetAddress loop = ipv4("127.0.0.1", 0);
  ASSERT_EQ(KelvraBaseNetwork_getHostByAddress(&loop, name, sizeof name), 1);
  EXPECT_STREQ(name, "localhost");
  NetAddress loopAsIPv6 = ipv6("::ffff:127.0.0.1", 0, 0, 0);
  loopAsIPv6.family = AF_INET;
  ASSERT_EQ(KelvraBaseNetwork_getHostByAddressAnyFamily(&loopAsIPv6, name, sizeof name), 1);
  EXPECT_STREQ(name, "localhost");
}

TEST_F(Network, HostNameAndPortRange) {
  char name[256];
  ASSERT_EQ(KelvraBaseNetwork_getHostName(name, sizeof name), 1);
  char system[256] = {};
  // One byte less than the array is offered because gethostname may leave out the terminator when
  // it truncates; the zeroed last byte then ends the string.
  gethostname(system, sizeof system - 1);
  EXPECT_STREQ(name, system);
  char tiny[3];
  memset(tiny, 'z', sizeof tiny);
  // The result is ignored, since whether three bytes suffice depends on the machine's name. What
  // counts is that the last byte, filled with 'z' before, ends up as the terminator.
  KelvraBaseNetwork_getHostName(tiny, sizeof tiny);
  EXPECT_EQ(tiny[2], '\0');

  int32_t first = 0;
  int32_t last = 0;
  if (access("/proc/sys/net/ipv4/ip_local_port_range", R_OK) != 0) {
    EXPECT_EQ(KelvraBaseNetwork_getLocalPortRange(&first, &last), 0);
    return;
  }
  ASSERT_EQ(KelvraBaseNetwork_getLocalPortRange(&first, &last), 1);
  EXPECT_GT(first, 0);
  EXPECT_LE(first, last);
  EXPECT_LE(last, 65535);
}

TEST_F(Network, IPv6FlagFollowsSupportAndItsSetter) {
  // init sets the flag to whatever the system supports, so both queries must agree right after it.
  // The setter does not consult support: the 1 given below sticks even on a machine without IPv6.
  ASSERT_EQ(KelvraBaseNetwork_init(nullptr), 1);
  EXPECT_EQ(KelvraBaseNetwork_isIPv6Enabled(), KelvraBaseNetwork_isIPv6Supported());
  if (!KelvraBaseNetwork_hasIPv6Socket()) {
    EXPECT_EQ(KelvraBaseNetwork_isIPv6Supported(), 0);
  }
  KelvraBaseNetwork_setIPv6Enabled(0);
  EXPECT_EQ(KelvraBaseNetwork_isIPv6Enabled(), 0);
  KelvraBaseNetwork_setIPv6Enabled(1);
  EXPECT_EQ(KelvraBaseNetwork_isIPv6Enabled(), 1);
  KelvraBaseNetwork_done();
}

TEST_F(Network, IPv6LoopbackWhenAvailable) {
  if (!KelvraBaseNetwork_hasIPv6Socket() || !loopbackIPv6Usable()) {
    GTEST_SKIP() << "IPv6 loopback unavailable";
  }
  KelvraBaseNetwork_setIPv6Enabled(1);
  int listener = KelvraBaseNetwork_createStreamSocket(1);
  NetAddress loop = ipv6("::1", 0, 0, 0);
  ASSERT_EQ(KelvraBaseNetwork_bind(listener, &loop), 1);
  ASSERT_EQ(KelvraBaseNetwork_listen(listener, 1), 1);
  NetAddress bound;
  ASSERT_EQ(KelvraBaseNetwork_getLocalAddress(listener, &bound), 1);
  EXPECT_EQ(bound.family, AF_INET6);
  EXPECT_EQ(text6(bound.address), "::1");
  EXPECT_NE(bound.port, 0);
  int client = KelvraBaseNetwork_createStreamSocket(1);
  // The address read back can be used as it is, since it already holds ::1 and the chosen port in
  // network order.
  ASSERT_EQ(KelvraBaseNetwork_connect(client, &bound), 1);
  int32_t server = -1;
  ASSERT_EQ(KelvraBaseNetwork_accept(listener, &server), 1);
  EXPECT_TRUE(isCloseOnExec(server));
  NetAddress peer;
  ASSERT_EQ(KelvraBaseNetwork_getPeerName(server, &peer), 1);
  EXPECT_EQ(peer.family, AF_INET6);
  EXPECT_EQ(text6(peer.address), "::1");
  close(server);
  close(client);
  close(listener);
}

// ---------------------------------------------------------------------------------------------
// Interfaces.
// ---------------------------------------------------------------------------------------------
TEST_F(Network, PrefixLengthOfNetmasks) {
  struct Case {
    int family;
    const char* mask;
    int32_t length;
  } cases[] = {
      {AF_INET, "255.255.255.0", 24}, {AF_INET, "255.240.0.0", 12},
      {AF_INET, "0.0.0.0", 0},        {AF_INET, "255.255.255.255", 32},
      {AF_INET, "255.255.255.254", 31}, {AF_INET6, "ffff:ffff:ffff:ffff::", 64},
      {AF_INET6, "ffff:fff8::", 29},  {AF_INET6, "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    struct sockaddr_storage s;
    memset(&s, 0, sizeof s);
    // prefixLength receives only a pointer and no size, so the family is what tells it where the
    // mask lies and how long it is.
    s.ss_family = static_cast<sa_family_t>(c.family);
    if (c.family == AF_INET) {
      inet_pton(AF_INET, c.mask, &reinterpret_cast<struct sockaddr_in*>(&s)->sin_addr);
    } else {
      inet_pton(AF_INET6, c.mask, &reinterpret_cast<struct sockaddr_in6*>(&s)->sin6_addr);
    }
    EXPECT_EQ(KelvraBaseNetwork_prefixLength(reinterpret_cast<struct sockaddr*>(&s)), c.length);
  }
}

TEST_F(Network, InterfaceListHoldsLoopback) {
  KelvraBaseNetwork_setIPv6Enabled(KelvraBaseNetwork_isIPv6Supported());
  // Starts as a non-null junk value, so a call that reported success without storing a list could
  // not pass for one that found no interfaces.
  NetInterface* list = reinterpret_cast<NetInterface*>(1);
  ASSERT_EQ(KelvraBaseNetwork_getInterfaces(&list), 1);
  std::set<std::string> names;
  NetInterface* loopback = nullptr;
  for (NetInterface* i = list; i != nullptr; i = i->next) {
    // An interface with several addresses must appear once, with its addresses chained to that
    // single entry; insert reports false for a repeated name.
    EXPECT_TRUE(names.insert(i->name).second) << i->name << " listed twice";
    // This compares pointers, not text: both fields refer to the same string, so it must not be
    // released once for each field.
    EXPECT_EQ(i->displayName, i->name);
    EXPECT_EQ(i->index, static_cast<int32_t>(if_nametoindex(i->name)));
    EXPECT_EQ(i->callerData, nullptr);
    // A listed interface has at least one address. The check is fatal because the IPv6 part below
    // follows loopback->addresses->next without testing for null.
    ASSERT_NE(i->addresses, nullptr);
    for (NetInterfaceAddress* a = i->addresses; a != nullptr; a = a->next) {
      EXPECT_TRUE(a->kind == 4 || (a->kind == 6 && KelvraBaseNetwork_isIPv6Enabled()));
      EXPECT_LE(a->prefixLength, a->kind == 4 ? 32 : 128);
    }
    if (strcmp(i->name, "lo") == 0) loopback = i;
  }
  if (loopback == nullptr) {
    KelvraBaseNetwork_freeInterfaces(list);
    GTEST_SKIP() << "no interface named lo";
  }
  bool found = false;
  for (NetInterfaceAddress* a = loopback->addresses; a != nullptr; a = a->next) {
    // Here the IPv4 bytes start at index 0, unlike NetAddress, where they start at 12. The test
    // accepts 127.x.y.1.
    if (a->kind == 4 && a->address[0] == 127 && a->address[3] == 1) {
      found = true;
      EXPECT_EQ(a->prefixLength, 8);
      EXPECT_EQ(a->broadcast, 0u);   // loopback has no broadcast
    }
  }
  EXPECT_TRUE(found);
  // With IPv6 in use, the loopback's ::1 is listed too, after its IPv4 address.
  bool hasIPv6Loopback = false;
  if (KelvraBaseNetwork_isIPv6Enabled()) {
    std::ifstream table("/proc/net/if_inet6");
    std::string address, index, prefix, scope, flags, device;
    // A line has six fields separated by spaces, with the address as 32 hex digits and no colons.
    // Reading the kernel's own table means ::1 is demanded only on machines where lo really has
    // it.
    while (table >> address >> index >> prefix >> scope >> flags >> device) {
      if (device == "lo" && address == "00000000000000000000000000000001") hasIPv6Loopback = true;
    }
  }
  if (hasIPv6Loopback) {
    bool found6 = false;
    // The search begins at the second entry, so an ::1 placed first in the list would not be found
    // and the ordering is checked along the way.
    for (NetInterfaceAddress* a = loopback->addresses->next; a != nullptr; a = a->next) {
      if (a->kind == 6 && text6(a->address) == "::1") {
        found6 = true;
        EXPECT_EQ(a->prefixLength, 128);
        EXPECT_EQ(a->broadcast, 0u);
      }
    }
    EXPECT_TRUE(found6);
  }
  // A caller's slot is freed with the list.
  loopback->callerData = malloc(16);
  // Releases the whole list, so the loopback pointer is dead from here on. The queries below work
  // by name and do not need it.
  KelvraBaseNetwork_freeInterfaces(list);

  int32_t flag = -1;
  ASSERT_EQ(KelvraBaseNetwork_isLoopback("lo", &flag), 1);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(KelvraBaseNetwork_isUp("lo", &flag), 1);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(KelvraBaseNetwork_isP2P("lo", &flag), 1);
  EXPECT_EQ(flag, 0);
  // Only the success of the query is checked, because whether lo supports multicast differs
  // between systems.
  ASSERT_EQ(KelvraBaseNetwork_supportsMulticast("lo", &flag), 1);
  int32_t mtu = 0;
  ASSERT_EQ(KelvraBaseNetwork_getMtu("lo", &mtu), 1);
  EXPECT_GT(mtu, 0);
  uint8_t hardware[6];
  int32_t length = 0;
  if (KelvraBaseNetwork_getHardwareAddress("lo", hardware, &length)) {
    EXPECT_EQ(length, -1);   // the loopback's address is all zero
  }
}

TEST_F(Network, InterfaceQueriesOfUnknownAndOverlongNames) {
  int free0 = lowestFreeDescriptor();
  int32_t value = 5;
  // An interface name may have at most 15 characters, as the 16 bytes of IFNAMSIZ include the
  // terminator. This is the shortest name that is too long.
  const char* sixteen = "abcdefghijklmnop";
  EXPECT_EQ(KelvraBaseNetwork_getMtu(sixteen, &value), 0);
  // The output is written on failure as well: -1 for the MTU here and 0 for the flag of isP2P
  // below, so the initial 5 must be gone.
  EXPECT_EQ(value, -1);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 22u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(),
               "KelvraBaseNetwork_getMtu: interface name longer than allowed capacity");
  // isP2P differs from the other flag queries: an overlong or unknown name makes it return 0,
  // while those return 1 with the flag cleared. The message must also name this function and not
  // the earlier getMtu failure.
  EXPECT_EQ(KelvraBaseNetwork_isP2P(sixteen, &value), 0);
  EXPECT_EQ(value, 0);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(),
               "KelvraBaseNetwork_isP2P: interface name longer than allowed capacity");

  // The three flag queries: a failed or impossible query leaves the flag 0 and still succeeds.
  using Query = int32_t (*)(const char*, int32_t*);
  for (Query query : {&KelvraBaseNetwork_isUp, &KelvraBaseNetwork_isLoopback,
                      &KelvraBaseNetwork_supportsMulticast}) {
    for (const char* name : {"kvnoif0", "lo-but-much-longer-than-sixteen"}) {
      // A non-zero start value proves that the query stores the 0 itself.
      value = 7;
      EXPECT_EQ(query(name, &value), 1) << name;
      EXPECT_EQ(value, 0) << name;
    }
  }
  EXPECT_EQ(KelvraBaseNetwork_getMtu("kvnoif0", &value), 0);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(KelvraBaseNetwork_isP2P("kvnoif0", &value), 0);
  uint8_t hardware[6];
  EXPECT_EQ(KelvraBaseNetwork_getHardwareAddress("kvnoif0", hardware, &value), 0);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(lowestFreeDescriptor(), free0);   // every probe socket closed
}

// ---------------------------------------------------------------------------------------------
// Default IPv6 scope.
// ---------------------------------------------------------------------------------------------
TEST(NetworkRoute, PrefixMatching) {
  // Each call returns its own vector, so destination and address can be held side by side.
  auto bytes = [](const char* text) {
    std::vector<uint8_t> b(16);
    EXPECT_EQ(inet_pton(AF_INET6, text, b.data()), 1);
    return b;
  };
  // With /12 the second byte counts only by its upper half: 0x0f agrees with 0x00 there, 0x10 does
  // not. With /7 the lowest bit of the first byte is ignored on both sides, so fd00:: matches
  // fcff::1 although its own bit lies beyond the prefix, while 0xfe against 0xfc still differs.
  struct Case {
    const char* destination;
    int32_t prefix;
    const char* address;
    int32_t matches;
  } cases[] = {
      {"::", 0, "2001:db8::1", 1},            // the default route covers everything
      {"::", 0, "::1", 1},
      {"2000::", 12, "200f::1", 1},           // one byte and the top 4 bits of the second
      {"2000::", 12, "2010::1", 0},
      {"2000::", 12, "2100::1", 0},
      {"fe80::", 64, "fe80::1:2", 1},
      {"fe80::", 64, "fe80:0:0:1::2", 0},
      {"::1", 128, "::1", 1},
      {"::1", 128, "::2", 0},
      {"fc00::", 7, "fe00::1", 0},
      {"fd00::", 7, "fcff::1", 1},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> d = bytes(c.destination);
    std::vector<uint8_t> a = bytes(c.address);
    EXPECT_EQ(KelvraBaseNetwork_routeMatches(d.data(), c.prefix, a.data()), c.matches)
        << c.destination << "/" << c.prefix << " " << c.address;
  }
}

class NetworkScope : public ::testing::Test {
 protected:
  // Route and interface tables are written into a fresh directory, so results do not depend on the
  // machine's real IPv6 setup. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    char pattern[] = "/tmp/kelvra_scope_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    routes_ = dir_ + "/ipv6_route";
    interfaces_ = dir_ + "/if_inet6";
  }
  void TearDown() override {
    // A test may already have removed these files; unlink then simply fails, and the result is not
    // looked at.
    unlink(routes_.c_str());
    unlink(interfaces_.c_str());
    rmdir(dir_.c_str());
  }
  // Replaces the old content. The temporary stream is destroyed at the end of the statement, which
  // flushes and closes the file before scopeOf reads it.
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
  }
  // Gives the interface index of the first usable route, 0 if no route or no interface line fits,
  // and -1 if a table cannot be read.
  int32_t scopeOf(const char* text) {
    uint8_t address[16];
    EXPECT_EQ(inet_pton(AF_INET6, text, address), 1);
    return KelvraBaseNetwork_getDefaultIPv6ScopeFrom(address, routes_.c_str(),
                                                     interfaces_.c_str());
  }
  std::string dir_, routes_, interfaces_;
};

// A route line: destination, prefix, source, source prefix, flags, device.
std::string route(const char* destination, const char* prefix, const char* sourcePrefix,
                  const char* flags, const char* device) {
  // The fixed columns are the source address, then next hop, metric, reference count and use
  // count, as laid out in /proc/net/ipv6_route. Numbers are hexadecimal, so prefix "20" means 32
  // bits and "40" means 64.
  return std::string(destination) + " " + prefix + " 00000000000000000000000000000000 " +
         sourcePrefix + " 00000000000000000000000000000000 00000100 00000001 00000000 " + flags +
         " " + device + "\n";
}

TEST_F(NetworkScope, FirstMatchingRouteNamesTheInterface) {
  const char* zero = "00000000000000000000000000000000";
  // Order matters because the first usable match wins. The lines to be skipped come first, so
  // accepting one would change a result: taking the reject default on lo would give 1 for all
  // three addresses. The real default route stands last, as it matches everything and would hide
  // the routes behind it.
  write(routes_,
        // Skipped: a source-specific route, a policy route, a flow route, a reject default.
        route("20010db8000000000000000000000000", "20", "40", "00000001", "srcroute") +
        route("20010db8000000000000000000000000", "20", "00", "02000001", "policy0") +
        route("20010db8000000000000000000000000", "20", "00", "04000001", "flow0") +
        route(zero, "00", "00", "00200200", "lo") +
        route("20010db8000000000000000000000000", "20", "00", "00000001", "averylongname15") +
        route("fe800000000000000000000000000000", "40", "00", "00000001", "eth1") +
        route(zero, "00", "00", "00000003", "eth0"));
  // The second column is the interface index in hex and the last one the device name. The route
  // only supplies a name, and this table turns it into a number.
  write(interfaces_,
        "00000000000000000000000000000001 01 80 10 80       lo\n"
        "fe800000000000000000000000000001 03 40 20 80     eth1\n"
        "20010db8000000000000000000000001 07 40 00 80 averylongname15\n"
        "fd000000000000000000000000000002 02 40 00 80     eth0\n");
  // Traced through the tables: the first 32 bits match the route for averylongname15, whose
  // interface line carries index 07.
  EXPECT_EQ(scopeOf("2001:db8::99"), 7);   // a device name longer than eight characters
  EXPECT_EQ(scopeOf("fe80::5"), 3);
  EXPECT_EQ(scopeOf("2002::1"), 2);        // only the default route matches

  // A matching route whose device has no address line: 0.
  write(routes_, route("fe800000000000000000000000000000", "40", "00", "00000001", "eth9"));
  EXPECT_EQ(scopeOf("fe80::5"), 0);
  // No route at all matches: 0; a line that is not a route ends the table.
  write(routes_, "garbage\n" + route(zero, "00", "00", "00000001", "eth0"));
  // The default route after the bad line would match and lead to eth0 with index 2, so a 0 shows
  // that reading stopped at the bad line.
  EXPECT_EQ(scopeOf("fe80::5"), 0);
  // Tables that cannot be read: -1.
  write(routes_, route(zero, "00", "00", "00000001", "eth0"));
  unlink(interfaces_.c_str());
  // The route still matches, but its device cannot be looked up at all. That is kept apart from
  // the 0 given when the table is readable and merely lacks the device.
  EXPECT_EQ(scopeOf("fe80::5"), -1);
  unlink(routes_.c_str());
  EXPECT_EQ(scopeOf("fe80::5"), -1);
}

}  // namespace
