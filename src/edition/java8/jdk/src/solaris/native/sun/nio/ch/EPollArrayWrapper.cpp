// Natives of sun.nio.ch.EPollArrayWrapper: the selector's epoll descriptor (a registered file
// resource, closed once, by epollClose), its interest changes and waits, and the wake-up byte.
#include <jni.h>
#include <sys/epoll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "../../../java/net/net_util.h"
#include "kelvra_jni.h"
#include "kelvra_resources.h"
#include "nio_util.h"

namespace {

// The Java side's event record: the mask at offset 0, the descriptor at offset 4 (12 bytes).
static_assert(sizeof(struct epoll_event) == 12, "epoll_event layout");
// Linux packs this struct on x86-64. With natural alignment the 8-byte data union would start at
// offset 8 and the size would be 16, and the build stops here.
static_assert(offsetof(struct epoll_event, data) == 4, "epoll_event layout");

// Wall-clock time in milliseconds: 1 s and 500000 us give 1500. This clock can be set back, so
// epollWait checks for a time before its start.
int64_t nowMs() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_sun_nio_ch_EPollArrayWrapper_init(JNIEnv*, jclass) {}

JNIEXPORT jint JNICALL Java_sun_nio_ch_EPollArrayWrapper_sizeofEPollEvent(JNIEnv*, jclass) {
  return sizeof(struct epoll_event);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_EPollArrayWrapper_offsetofData(JNIEnv*, jclass) {
  return offsetof(struct epoll_event, data);
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_EPollArrayWrapper_epollCreate(JNIEnv* env, jclass) {
  errno = 0;
  const int epfd = epoll_create1(EPOLL_CLOEXEC);
  if (epfd < 0) {
    nio::throwWithDefault(env, "java/io/IOException", "epoll_create failed");
    return epfd;
  }
  // The descriptor is registered with the function that releases it, which is what lets epollClose
  // close it by removing the entry.
  if (kelvraResources_add(kelvraJNI_context(env), epfd, RESOURCE_FILE, kelvraResources_releaseFile, 0, __FILE__,
                          __LINE__) != 1) {
    nio::throwWithDefault(env, "java/io/IOException", "epoll_create failed: resource handling error");
    return -1;
  }
  return epfd;
}

JNIEXPORT void JNICALL Java_sun_nio_ch_EPollArrayWrapper_epollClose(JNIEnv* env, jclass, jint epfd) {
  // Cleared because a result of 0 from the removal counts as a failure only if errno was set as
  // well.
  errno = 0;
  // Unregistering releases (closes) the descriptor: the only close it gets.
  if (kelvraResources_remove(kelvraJNI_context(env), epfd, RESOURCE_FILE) == 0 && errno != 0)
    nio::throwWithDefault(env, "java/io/IOException", "epoll close failed");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_EPollArrayWrapper_epollCtl(JNIEnv* env, jclass, jint epfd, jint op, jint fd,
                                                                  jint events) {
  struct epoll_event event;
  event.events = static_cast<uint32_t>(events);
  // The descriptor fills only four of the union's eight bytes, so the whole is zeroed first.
  event.data.u64 = 0;
  event.data.fd = fd;
  errno = 0;
  if (epoll_ctl(epfd, op, fd, &event) == 0) return;
  // These errors mean there is no registration to change: the descriptor is closed (EBADF), is not
  // in the set (ENOENT), or is of a kind epoll does not support (EPERM). They are ignored, so a
  // late update for a closed channel does not fail the selector.
  if (errno != EBADF && errno != EPERM && errno != ENOENT)
    nio::throwWithDefault(env, "java/io/IOException", "epoll_ctl failed");
}

JNIEXPORT jint JNICALL Java_sun_nio_ch_EPollArrayWrapper_epollWait(JNIEnv* env, jclass, jlong address, jint count,
                                                                   jlong timeout, jint epfd) {
  struct epoll_event* events = reinterpret_cast<struct epoll_event*>(address);
  int n;
  // A negative timeout waits without limit and starts again after a signal. A zero timeout polls
  // once, and a signal then counts as no events.
  if (timeout <= 0) {
    do {
      errno = 0;
      n = epoll_wait(epfd, events, count, static_cast<int>(timeout));
    } while (n < 0 && errno == EINTR && timeout < 0);
    if (n < 0 && errno == EINTR) n = 0;
  } else {
    // A signal restarts the wait on the time that is left.
    const int64_t start = nowMs();
    int64_t left = timeout;
    for (;;) {
      errno = 0;
      // epoll_wait takes an int, so a longer wait is cut to 0x7fffffff ms, about 24.8 days, and
      // may then return 0 before the full timeout.
      n = epoll_wait(epfd, events, count, static_cast<int>(left > 0x7fffffff ? 0x7fffffff : left));
      if (n >= 0 || errno != EINTR) break;
      const int64_t now = nowMs();
      // Counted from the first start, so repeated signals do not stretch the wait: with a timeout
      // of 1000 and a signal after 300 ms, 700 remain.
      left = timeout - (now - start);
      // If the clock was set back, the time left would come out longer than the timeout, so the
      // wait ends with no events instead.
      if (left < 1 || now < start) {
        n = 0;
        break;
      }
    }
  }
  if (n < 0) nio::throwWithDefault(env, "java/io/IOException", "epoll_wait failed");
  return n;
}

JNIEXPORT void JNICALL Java_sun_nio_ch_EPollArrayWrapper_interrupt(JNIEnv* env, jclass, jint fd) {
  const char byte = 1;
  errno = 0;
  ssize_t n;
  do {
    n = write(fd, &byte, 1);
  } while (n < 0 && errno == EINTR);
  // EAGAIN means the pipe or socket is full, so unread wake-up bytes are already there and the
  // selector wakes without this one.
  if (n != 1 && errno != EAGAIN) nio::throwWithDefault(env, "java/io/IOException", "write to interrupt fd failed");
}

}  // extern "C"
