// The baseline of the release-latency benchmark: a thread released every period by an absolute
// clock_nanosleep on CLOCK_MONOTONIC, with SCHED_FIFO when asked and allowed, measuring how late
// each release wakes. Prints the percentiles in the same form as the Java side.
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Options {
  long releases = 100000;
  long periodNs = 1000000;
  bool fifo = false;
};

struct Result {
  std::vector<long> latencies;
  const char* policy = "SCHED_OTHER";
};

Options g_options;
Result g_result;

long toNs(const timespec& t) { return t.tv_sec * 1000000000L + t.tv_nsec; }

timespec fromNs(long ns) {
  timespec t;
  t.tv_sec = ns / 1000000000L;
  t.tv_nsec = ns % 1000000000L;
  return t;
}

void* body(void*) {
  g_result.latencies.reserve(size_t(g_options.releases));
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  long release = toNs(now) + 10 * g_options.periodNs;
  for (long i = 0; i < g_options.releases; i++) {
    const timespec target = fromNs(release);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    g_result.latencies.push_back(toNs(now) - release);
    release += g_options.periodNs;
  }
  return nullptr;
}

long percentile(const std::vector<long>& sorted, double p) {
  size_t index = size_t(p * double(sorted.size()));
  if (index >= sorted.size()) index = sorted.size() - 1;
  return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--fifo") == 0) g_options.fifo = true;
    else if (std::strncmp(argv[i], "--releases=", 11) == 0) g_options.releases = std::atol(argv[i] + 11);
    else if (std::strncmp(argv[i], "--period-us=", 12) == 0) g_options.periodNs = std::atol(argv[i] + 12) * 1000;
    else {
      std::fprintf(stderr, "usage: %s [--fifo] [--releases=N] [--period-us=N]\n", argv[0]);
      return 2;
    }
  }
  if (g_options.releases <= 0 || g_options.periodNs <= 0) return 2;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  if (g_options.fifo) {
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_FIFO) - 1;
    pthread_attr_setinheritsched(&attr, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&attr, SCHED_FIFO);
    pthread_attr_setschedparam(&attr, &param);
    g_result.policy = "SCHED_FIFO";
  }
  pthread_t thread;
  int error = pthread_create(&thread, &attr, body, nullptr);
  if (error == EPERM && g_options.fifo) {
    // No real-time privilege: the same loop as an ordinary thread, reported as such.
    pthread_attr_destroy(&attr);
    pthread_attr_init(&attr);
    g_result.policy = "SCHED_OTHER (SCHED_FIFO refused)";
    error = pthread_create(&thread, &attr, body, nullptr);
  }
  if (error != 0) {
    std::fprintf(stderr, "pthread_create: %s\n", std::strerror(error));
    return 1;
  }
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  std::vector<long> sorted = g_result.latencies;
  std::sort(sorted.begin(), sorted.end());
  std::printf("C++ %-34s releases %ld  p50 %7.1f us  p99 %7.1f us  p99.9 %7.1f us  max %8.1f us\n", g_result.policy,
              long(sorted.size()), percentile(sorted, 0.5) / 1000.0, percentile(sorted, 0.99) / 1000.0,
              percentile(sorted, 0.999) / 1000.0, sorted.back() / 1000.0);
  return 0;
}
