// Host lookups of the base network layer: forward (getaddrinfo) and reverse (getnameinfo).
//
// A name lookup can wait on a name server for a long time, and the resolver offers no way to
// break it. On a VM thread the lookup therefore runs on a detached helper thread while the
// caller waits for it in a blocking section: the VM's wake-up (thread termination at exit, the
// real-time interruptBlockingIO) ends the wait at once and the lookup fails with EINTR. The
// abandoned helper finishes on its own and frees what it holds; nothing of the caller's is
// touched once the caller has left. A numeric address needs no name server and is converted on
// the calling thread; so is every lookup of a thread the VM does not know.
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kelvra_network.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Helper threads that have not finished yet (abandoned ones included).
std::atomic<int32_t> helpersRunning{0};

// One lookup handed to a helper. The caller and the helper each hold it; the last one to let go
// frees it with the helper's result.
struct LookupJob {
  std::atomic<int32_t> holders{1};
  int doneFd = -1;                     // eventfd the helper signals when the answer is in
  bool reverse = false;
  int status = EAI_SYSTEM;             // the resolver's result
  int error = 0;                       // errno after the resolver call
  // Forward lookup.
  char* host = nullptr;
  struct addrinfo* results = nullptr;
  // Reverse lookup.
  struct sockaddr_storage target;
  socklen_t targetLength = 0;
  char name[NI_MAXHOST];
};

void release(LookupJob* job) {
  if (job->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  if (job->results != nullptr) freeaddrinfo(job->results);
  free(job->host);
  close(job->doneFd);
  delete job;
}

void resolve(LookupJob* job) {
  errno = 0;
  if (job->reverse) {
    job->status = KelvraBaseNetwork_seams.nameInfo(reinterpret_cast<struct sockaddr*>(&job->target),
                                                   job->targetLength, job->name, sizeof job->name,
                                                   nullptr, 0, NI_NAMEREQD);
  } else {
    struct addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_socktype = SOCK_STREAM;   // one entry per address, not one per socket type
    job->status = KelvraBaseNetwork_seams.resolve(job->host, nullptr, &hints, &job->results);
  }
  job->error = errno;
}

void* helperBody(void* argument) {
  auto* job = static_cast<LookupJob*>(argument);
  resolve(job);
  const uint64_t one = 1;
  ssize_t written;
  do {
    written = write(job->doneFd, &one, sizeof one);
  } while (written < 0 && errno == EINTR);
  release(job);
  helpersRunning.fetch_sub(1, std::memory_order_acq_rel);
  return nullptr;
}

// Starts the helper with every signal blocked, so that signals meant for the process reach VM
// threads only. 0 when no thread could be made (errno).
int32_t startHelper(LookupJob* job) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return 0;
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  helpersRunning.fetch_add(1, std::memory_order_acq_rel);
  pthread_t helper;
  const int failure = pthread_create(&helper, &attributes, helperBody, job);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  pthread_attr_destroy(&attributes);
  if (failure == 0) return 1;
  helpersRunning.fetch_sub(1, std::memory_order_acq_rel);
  errno = failure;
  return 0;
}

bool woken(const ThreadContext* t) {
  return __atomic_load_n(&t->wakeupRequested, __ATOMIC_ACQUIRE) != 0;
}

// Runs the job, on a helper while the calling VM thread waits in a blocking section, hands the
// answer to take (job) and lets go of the job. 1 when take saw the resolver's answer; 0 when
// the wait was woken or refused (errno EINTR; what take wrote is then to be ignored). The job is
// let go of before the section ends, since a thread being terminated never returns from it.
template <typename Take>
int32_t runJob(LookupJob* job, const Take& take) {
  VmRecord* vm = __atomic_load_n(&kelvraVM_vm, __ATOMIC_ACQUIRE);
  ThreadContext* t = vm != nullptr ? kelvraThreads_currentContext(vm) : nullptr;
  if (t == nullptr) {
    resolve(job);
    take(job);
    release(job);
    return 1;
  }
  int32_t answered = 0;
  if (kelvraThreads_setWakeup(t, kelvraCompat_signalBlockedThread, &t->osThread)) {
    job->holders.fetch_add(1, std::memory_order_acq_rel);   // the helper's hold
    if (!startHelper(job)) {
      // No thread to spare: the lookup runs here, still inside the section.
      job->holders.fetch_sub(1, std::memory_order_acq_rel);
      resolve(job);
      answered = 1;
    } else {
      struct pollfd done = {job->doneFd, POLLIN, 0};
      int ready;
      do {
        ready = poll(&done, 1, -1);
      } while (ready < 0 && errno == EINTR && !woken(t));
      answered = ready > 0 ? 1 : 0;
    }
  }
  int saved = errno;
  if (answered) {
    take(job);
    saved = job->error;
  }
  release(job);
  if (kelvraThreads_clearWakeup(t) == 0) {
    errno = EINTR;
    return 0;
  }
  errno = saved;
  return answered;
}

LookupJob* newJob(bool reverse) {
  auto* job = new LookupJob;
  job->holders.store(1, std::memory_order_relaxed);   // the caller's; the helper adds its own
  job->reverse = reverse;
  job->doneFd = eventfd(0, EFD_CLOEXEC);
  if (job->doneFd < 0) {
    delete job;
    return nullptr;
  }
  return job;
}

// The entries of a getaddrinfo result: IPv6 ones only while the IPv6 flag is set, IPv4 ones
// IPv4-mapped, other families skipped; at most capacity of them.
int32_t entriesOf(const struct addrinfo* results, NetAddress* out, int32_t capacity) {
  int32_t n = 0;
  const bool ipv6 = KelvraBaseNetwork_isIPv6Enabled() != 0;
  for (const struct addrinfo* r = results; r != nullptr && n < capacity; r = r->ai_next) {
    if ((r->ai_family == AF_INET6 && ipv6) || r->ai_family == AF_INET) {
      KelvraBaseNetwork_fromSockaddr(r->ai_addr, r->ai_addrlen, &out[n]);
      out[n].port = 0;
      ++n;
    }
  }
  return n;
}

int32_t reverseLookup(const struct sockaddr_storage* target, socklen_t length, char* buffer,
                      int32_t size) {
  if (buffer == nullptr || size <= 0) return 0;
  LookupJob* job = newJob(true);
  if (job == nullptr) return 0;
  memcpy(&job->target, target, sizeof job->target);
  job->targetLength = length;
  int32_t found = 0;
  const int32_t answered = runJob(job, [&](const LookupJob* j) {
    const size_t n = strnlen(j->name, sizeof j->name);
    if (j->status == 0 && n < static_cast<size_t>(size)) {
      memcpy(buffer, j->name, n + 1);
      found = 1;
    }
  });
  return answered && found ? 1 : 0;
}

}  // namespace

int32_t KelvraBaseNetwork_lookupHost(const char* host, NetAddress* out, int32_t capacity,
                                     int32_t* count) {
  *count = 0;
  // A numeric address is converted here: no name server, no helper.
  struct addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST;
  struct addrinfo* numeric = nullptr;
  if (host != nullptr && getaddrinfo(host, nullptr, &hints, &numeric) == 0) {
    *count = entriesOf(numeric, out, capacity);
    freeaddrinfo(numeric);
    return 1;
  }
  LookupJob* job = newJob(false);
  if (job == nullptr) return 0;
  job->host = host != nullptr ? strdup(host) : nullptr;
  if (host != nullptr && job->host == nullptr) {
    release(job);
    errno = ENOMEM;
    return 0;
  }
  int32_t found = 0, n = 0;
  const int32_t answered = runJob(job, [&](const LookupJob* j) {
    if (j->status != 0) return;
    n = entriesOf(j->results, out, capacity);
    found = 1;
  });
  if (!answered || !found) return 0;
  *count = n;
  return 1;
}

int32_t KelvraBaseNetwork_getHostByAddress(const NetAddress* address, char* buffer, int32_t size) {
  struct sockaddr_storage target;
  socklen_t length;
  KelvraBaseNetwork_toSockaddr(address, &target, &length);
  return reverseLookup(&target, length, buffer, size);
}

int32_t KelvraBaseNetwork_getHostByAddressAnyFamily(const NetAddress* address, char* buffer,
                                                    int32_t size) {
  struct sockaddr_storage target;
  memset(&target, 0, sizeof target);
  socklen_t length;
  if (address->family == AF_INET6) {
    auto* in6 = reinterpret_cast<struct sockaddr_in6*>(&target);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = address->port;
    memcpy(&in6->sin6_addr, address->address, 16);
    length = sizeof(struct sockaddr_in6);
  } else {
    auto* in4 = reinterpret_cast<struct sockaddr_in*>(&target);
    in4->sin_family = AF_INET;
    in4->sin_port = address->port;
    memcpy(&in4->sin_addr, address->address + 12, 4);
    length = sizeof(struct sockaddr_in);
  }
  return reverseLookup(&target, length, buffer, size);
}

int32_t KelvraBaseNetwork_lookupHelpersRunning() {
  return helpersRunning.load(std::memory_order_acquire);
}
