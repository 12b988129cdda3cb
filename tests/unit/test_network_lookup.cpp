// Host lookups of the base network layer on VM threads: a lookup waits in a blocking section
// while a helper thread asks the resolver, so the VM's wake-up ends it; numeric addresses need
// no helper. The resolver is replaced through the layer's seams by one that waits on a gate.
#include <arpa/inet.h>
#include <netdb.h>
#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "kelvra_network.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

// A resolver that counts its calls and, while the gate is shut, waits for it to open before
// answering as the system's resolver does.
struct GatedResolver {
  std::mutex lock;
  std::condition_variable opened;
  bool shut = false;
  std::atomic<int> calls{0};
  std::atomic<int> answered{0};

  void waitForGate() {
    calls++;
    std::unique_lock<std::mutex> hold(lock);
    opened.wait(hold, [&] { return !shut; });
  }
  void setShut(bool value) {
    std::lock_guard<std::mutex> hold(lock);
    shut = value;
    if (!value) opened.notify_all();
  }
};

GatedResolver* resolver = nullptr;

int gatedResolve(const char* host, const char* service, const struct addrinfo* hints,
                 struct addrinfo** results) {
  resolver->waitForGate();
  const int status = getaddrinfo(host, service, hints, results);
  resolver->answered++;
  return status;
}

int gatedNameInfo(const struct sockaddr* address, socklen_t length, char* host, socklen_t hostSize,
                  char* service, socklen_t serviceSize, int flags) {
  resolver->waitForGate();
  const int status = getnameinfo(address, length, host, hostSize, service, serviceSize, flags);
  resolver->answered++;
  return status;
}

NetAddress loopback4() {
  NetAddress a;
  memset(&a, 0, sizeof a);
  a.family = AF_INET;
  a.address[10] = 0xFF;
  a.address[11] = 0xFF;
  a.address[12] = 127;
  a.address[15] = 1;
  return a;
}

// One lookup as a case: forward of a name (result: the entries as text) or reverse of 127.0.0.1.
struct Lookup {
  const char* what;
  bool reverse;
  const char* host;
};

struct Outcome {
  int32_t result = -1;
  int error = 0;
  std::vector<std::string> entries;
};

Outcome run(const Lookup& k) {
  Outcome o;
  errno = 0;
  if (k.reverse) {
    char name[256] = "";
    NetAddress a = loopback4();
    o.result = KelvraBaseNetwork_getHostByAddressAnyFamily(&a, name, sizeof name);
    o.error = errno;
    if (o.result) o.entries.push_back(name);
    return o;
  }
  NetAddress found[8];
  int32_t count = -1;
  o.result = KelvraBaseNetwork_lookupHost(k.host, found, 8, &count);
  o.error = errno;
  for (int32_t i = 0; i < count; i++) {
    char text[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, found[i].address, text, sizeof text);
    o.entries.push_back(std::string(text) + "%" + std::to_string(found[i].scopeId) + ":" +
                        std::to_string(found[i].port));
  }
  if (count == -1) o.entries.push_back("count not set");
  return o;
}

class Lookups : public ::testing::Test {
 protected:
  Fixture f;
  GatedResolver gate;
  KelvraNetworkSeams saved = KelvraBaseNetwork_seams;
  int32_t savedIPv6 = KelvraBaseNetwork_isIPv6Enabled();
  void SetUp() override {
    f.setUp(false, 2);
    kelvraVM_vm = f.vm;
    resolver = &gate;
    KelvraBaseNetwork_seams.resolve = gatedResolve;
    KelvraBaseNetwork_seams.nameInfo = gatedNameInfo;
  }
  void TearDown() override {
    gate.setShut(false);
    EXPECT_TRUE(eventually([] { return KelvraBaseNetwork_lookupHelpersRunning() == 0; }))
        << "a helper did not finish";
    KelvraBaseNetwork_seams = saved;
    KelvraBaseNetwork_setIPv6Enabled(savedIPv6);
    resolver = nullptr;
    kelvraVM_vm = nullptr;
    f.tearDown();
  }
  Outcome onThread1(const Lookup& k) {
    Outcome o;
    f.startFromOutside(1, 5, [&](ThreadContext* t) { f.outsideVm(t, [&] { o = run(k); }); });
    EXPECT_TRUE(f.waitFinished(1));
    return o;
  }
};

const Lookup kNameLookups[] = {
    {"forward", false, "localhost"},
    {"reverse", true, nullptr},
};

TEST_F(Lookups, ALookupOnAVmThreadAnswersAsOneOffTheVm) {
  for (const Lookup& k : kNameLookups) {
    SCOPED_TRACE(k.what);
    const int before = gate.answered.load();
    kelvraVM_vm = nullptr;
    const Outcome direct = run(k);   // no VM: the resolver runs on the caller
    kelvraVM_vm = f.vm;
    EXPECT_EQ(gate.answered.load(), before + 1);
    const Outcome helped = onThread1(k);
    EXPECT_EQ(gate.answered.load(), before + 2);
    EXPECT_EQ(helped.result, direct.result);
    EXPECT_EQ(helped.entries, direct.entries);
    ASSERT_EQ(direct.result, 1);
    EXPECT_FALSE(direct.entries.empty());
  }
}

TEST_F(Lookups, NumericAddressesNeedNeitherResolverNorHelper) {
  KelvraBaseNetwork_setIPv6Enabled(1);
  const struct {
    const char* host;
    std::vector<std::string> entries;
  } cases[] = {
      {"127.0.0.1", {"::ffff:127.0.0.1%0:0"}},
      {"10.1.2.3", {"::ffff:10.1.2.3%0:0"}},
      {"::1", {"::1%0:0"}},
      {"fe80::1%1", {"fe80::1%1:0"}},
  };
  gate.setShut(true);   // a resolver call would hang the case
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    const Outcome o = onThread1({"numeric", false, c.host});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.entries, c.entries);
  }
  EXPECT_EQ(gate.calls.load(), 0);
  EXPECT_EQ(KelvraBaseNetwork_lookupHelpersRunning(), 0);
}

TEST_F(Lookups, AWokenLookupFailsAtOnceAndLaterLookupsOfTheThreadAreRefused) {
  for (const Lookup& k : kNameLookups) {
    SCOPED_TRACE(k.what);
    f.ctx(1)->wakeupRequested = 0;   // as for a new Java thread on the context
    gate.setShut(true);
    const int callsBefore = gate.calls.load();
    Outcome first, second;
    f.startFromOutside(1, 5, [&](ThreadContext* t) {
      f.outsideVm(t, [&] {
        first = run(k);
        second = run(k);
      });
    });
    ASSERT_TRUE(eventually([&] { return gate.calls.load() == callsBefore + 1; }));
    ASSERT_TRUE(eventually([&] { return f.ctx(1)->wakeupFunction != nullptr; }));
    f.startFromOutside(2, 5, [&](ThreadContext* u) {
      f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); });
    });
    ASSERT_TRUE(f.waitFinished(2));
    ASSERT_TRUE(f.waitFinished(1)) << "the lookup was not woken";
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.error, EINTR);
    EXPECT_EQ(second.result, 0) << "a woken thread's next lookup is refused";
    EXPECT_EQ(second.error, EINTR);
    EXPECT_TRUE(first.entries.empty());
    EXPECT_EQ(gate.calls.load(), callsBefore + 1) << "the refused lookup asked the resolver";
    // The abandoned helper still waits in the resolver; once it answers it frees what it holds.
    EXPECT_EQ(KelvraBaseNetwork_lookupHelpersRunning(), 1);
    const int answeredBefore = gate.answered.load();
    gate.setShut(false);
    EXPECT_TRUE(eventually([] { return KelvraBaseNetwork_lookupHelpersRunning() == 0; }));
    EXPECT_EQ(gate.answered.load(), answeredBefore + 1);
  }
}

}  // namespace
