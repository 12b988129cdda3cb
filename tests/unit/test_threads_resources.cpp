// Semaphore and socket resources: registration, release exactly once, interrupts of blocked
// socket reads, interrupt pipes and the shutdown sweep.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include "kelvra_resources_sync.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

class SyncResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { processSetUp(); }
};

TEST_F(SyncResources, SemaphoresAreRegisteredPriorityInheritanceMutexes) {
  int32_t before = kelvraResources_creationCount(RESOURCE_SEMAPHORE);
  pthread_mutex_t* m = kelvraResourcesSemaphore_new("test", __LINE__);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_SEMAPHORE), before + 1);
  EXPECT_EQ(pthread_mutex_lock(m), 0);
  EXPECT_EQ(pthread_mutex_unlock(m), 0);
  // releasing through the registry destroys it (the release function's result is 0)
  EXPECT_EQ(kelvraResources_removeBasic(reinterpret_cast<intptr_t>(m), RESOURCE_SEMAPHORE), 0);
  kelvraResources_freeBasic(m);
}

TEST_F(SyncResources, SocketRecordCheckAndInterruptOfABlockedRead) {
  int sv[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
  SocketResource* r = nullptr;
  ASSERT_EQ(kelvraResourcesSocket_newRecord(sv[0], &r), 1);
  EXPECT_EQ(r->descriptor, sv[0]);
  EXPECT_EQ(r->blocking, 1);
  EXPECT_EQ(r->closing | r->released | r->hasPipe, 0);
  ASSERT_EQ(kelvraResources_addBasic(sv[0], RESOURCE_SOCKET, kelvraResourcesSocket_releaseWrap,
                                     reinterpret_cast<intptr_t>(r), "test", __LINE__),
            1);
  EXPECT_EQ(kelvraResourcesSocket_check(sv[0]), 1);
  EXPECT_EQ(kelvraResourcesSocket_check(sv[1]), 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "Socket closed");
  std::atomic<ssize_t> got{1};
  std::thread reader([&] {
    char b;
    got = recv(sv[0], &b, 1, 0);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int32_t retry = 7;
  EXPECT_EQ(kelvraResourcesSocket_wakeup(reinterpret_cast<PlatformThread*>(r), &retry), 1);
  EXPECT_EQ(retry, 0);
  reader.join();
  EXPECT_EQ(got.load(), 0) << "the shut-down socket ends the blocked read";
  EXPECT_EQ(r->closing, 1);
  // the release closes the descriptor and frees the record
  EXPECT_EQ(kelvraResources_removeBasic(sv[0], RESOURCE_SOCKET), 1);
  EXPECT_EQ(kelvraResourcesSocket_check(sv[0]), 0);
  EXPECT_EQ(fcntl(sv[0], F_GETFD), -1);
  close(sv[1]);
}

TEST_F(SyncResources, InterruptPipesAndTheShutdownSweep) {
  EXPECT_EQ(kelvraResourcesSocket_releasePipe(0, 0), 0);
  Fixture f;
  f.setUp(false, 1);
  int32_t* pipeFds = nullptr;
  std::atomic<int> made{-1};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] { made = kelvraResourcesSocket_newInterruptPipe(t, &pipeFds); });
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_EQ(made.load(), 1);
  ASSERT_NE(pipeFds, nullptr);
  int sv[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
  SocketResource* r = nullptr;
  ASSERT_EQ(kelvraResourcesSocket_newRecord(sv[0], &r), 1);
  ASSERT_EQ(kelvraResources_addBasic(sv[0], RESOURCE_SOCKET, kelvraResourcesSocket_releaseWrap,
                                     reinterpret_cast<intptr_t>(r), "test", __LINE__),
            1);
  kelvraResourcesSocket_interruptAll();
  EXPECT_EQ(r->closing, 1);
  pollfd p{pipeFds[0], POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 1) << "the sweep wrote a byte into the interrupt pipe";
  EXPECT_EQ(kelvraResources_removeBasic(sv[0], RESOURCE_SOCKET), 1);
  EXPECT_EQ(kelvraResources_removeBasic(reinterpret_cast<intptr_t>(pipeFds), RESOURCE_WAKEUPHANDLE), 1);
  close(sv[1]);
  f.tearDown();
}

TEST_F(SyncResources, ConnectAndAcceptOnUnregisteredSocketsReportClosed) {
  int32_t fd = -5;
  EXPECT_EQ(kelvraResourcesSocket_accept(nullptr, 12345, nullptr, -1), 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 22u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "new fd ptr is NULL");
  EXPECT_EQ(kelvraResourcesSocket_accept(nullptr, 12345, &fd, -1), 0);
  EXPECT_EQ(fd, -1);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "Socket closed");
  EXPECT_EQ(kelvraResourcesSocket_connect(nullptr, 12345, nullptr, -1), 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "Connect: Socket closed");
}

}  // namespace
