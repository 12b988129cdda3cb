// Natives of sun.awt.X11.XToolkit: the toolkit thread's event wait and the few X calls the toolkit
// makes. The toolkit thread waits in poll for its X connection, its wake-up pipe and the time of
// its next timer task (or of the next due output flush), with the toolkit lock released. The poll
// runs in a blocking section, so the VM can break it; a broken wait is answered once and then taken
// back, so the next wait blocks again instead of returning at once forever.
//
// libX11 is loaded when the toolkit starts (dlopen), so only programs that use the toolkit need it.
//
// Environment: _AWT_POLL_ALG (1: wait for the next task or due flush only; 2, the default: aging time-out
// growing slowly; 3: aging time-out growing fast), _AWT_MAX_POLL_TIMEOUT (ms, 500),
// _AWT_FLUSH_TIMEOUT (ms, 100), _AWT_POLL_TRACING (0: quiet, 1: one line a wait, 2: more).
#include <dlfcn.h>
#include <fcntl.h>
#include <jni.h>
#include <poll.h>
#include <sched.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_threads.h"

namespace {

// ---- libX11, loaded on first use --------------------------------------------------------------

using Display = void;
using XWindow = unsigned long;
// XEvent is a union of 24 longs; its type is the int at its start.
struct XEventBuffer {
  long words[24];
};
constexpr long kStructureNotifyMask = 1L << 17;
constexpr long kPropertyChangeMask = 1L << 22;

struct XLibrary {
  void* handle;
  Display* (*openDisplay)(const char*);
  int (*connectionNumber)(Display*);
  int (*flush)(Display*);
  int (*pending)(Display*);
  int (*nextEvent)(Display*, XEventBuffer*);
  XWindow (*defaultRootWindow)(Display*);
  XWindow (*createSimpleWindow)(Display*, XWindow, int, int, unsigned, unsigned, unsigned, unsigned long,
                                unsigned long);
  int (*selectInput)(Display*, XWindow, long);
  int (*storeName)(Display*, XWindow, const char*);
  int (*destroyWindow)(Display*, XWindow);
};
XLibrary x{};

// Loads libX11 and its entry points; the dlerror text, or null on success.
const char* loadX11() {
  if (x.handle != nullptr) return nullptr;
  void* h = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) return dlerror();
  struct Entry {
    const char* name;
    void** slot;
  };
  const Entry entries[] = {
      {"XOpenDisplay", reinterpret_cast<void**>(&x.openDisplay)},
      {"XConnectionNumber", reinterpret_cast<void**>(&x.connectionNumber)},
      {"XFlush", reinterpret_cast<void**>(&x.flush)},
      {"XPending", reinterpret_cast<void**>(&x.pending)},
      {"XNextEvent", reinterpret_cast<void**>(&x.nextEvent)},
      {"XDefaultRootWindow", reinterpret_cast<void**>(&x.defaultRootWindow)},
      {"XCreateSimpleWindow", reinterpret_cast<void**>(&x.createSimpleWindow)},
      {"XSelectInput", reinterpret_cast<void**>(&x.selectInput)},
      {"XStoreName", reinterpret_cast<void**>(&x.storeName)},
      {"XDestroyWindow", reinterpret_cast<void**>(&x.destroyWindow)},
  };
  for (const Entry& e : entries) {
    *e.slot = dlsym(h, e.name);
    if (*e.slot == nullptr) {
      const char* error = dlerror();
      dlclose(h);
      return error != nullptr ? error : e.name;
    }
  }
  x.handle = h;
  return nullptr;
}

// ---- the toolkit's wait state (written only by the toolkit thread, but for the pipe and the flush
// time, which any thread may touch) ---------------------------------------------------------------

enum PollAlgorithm { POLL_NEXT_TASK = 1, POLL_AGING_SLOW = 2, POLL_AGING_FAST = 3 };

Display* display = nullptr;
int pipeRead = -1;
std::atomic<int> pipeWrite{-1};
int pollAlgorithm = POLL_AGING_SLOW;
int maxPollTimeout = 500;
int minPollTimeout = 10;
int flushTimeout = 100;
int tracing = 0;
int curPollTimeout = 500;
std::atomic<int64_t> nextFlushTime{0};   // 0: no flush due
pollfd pollFds[2];

int64_t nowMillis() {
  timeval tv;
  gettimeofday(&tv, nullptr);
  return int64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

int envInt(const char* name, int fallback, int low, int high) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == 0) return fallback;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*end != 0 || v < low || v > high) return fallback;
  return int(v);
}

// The poll time-out (ms, -1: none) for the next task's time (-1: none).
int computeTimeout(int64_t nextTaskTime) {
  const int64_t now = nowMillis();
  const int64_t taskTimeout = nextTaskTime < 0 ? -1 : (nextTaskTime <= now ? 0 : nextTaskTime - now);
  const int64_t flush = nextFlushTime.load();
  const int64_t flushTimeoutLeft = flush == 0 ? -1 : (flush <= now ? 0 : flush - now);
  int64_t timeout;
  if (pollAlgorithm == POLL_NEXT_TASK) {
    // The next task's time, or the due flush when that comes first: output asked for must reach
    // the server even when no task or event would end the wait.
    timeout = taskTimeout;
    if (flushTimeoutLeft >= 0 && (timeout < 0 || flushTimeoutLeft < timeout)) timeout = flushTimeoutLeft;
  } else {
    timeout = curPollTimeout;
    if (taskTimeout >= 0 && taskTimeout < timeout) timeout = taskTimeout;
    if (flushTimeoutLeft >= 0 && flushTimeoutLeft < timeout) timeout = flushTimeoutLeft;
    if (tracing > 1) {
      std::printf("to: %d, ft: %d, to: %d, tt: %d, mil: %d\n", int(timeout), int(flushTimeoutLeft), curPollTimeout,
                  int(taskTimeout), int(now % 1000000));
      std::fflush(stdout);
    }
  }
  return timeout > INT32_MAX ? INT32_MAX : int(timeout);
}

// The aging of the poll time-out: longer after a wait that timed out, shorter after events.
void ageAfterTimeout() {
  if (pollAlgorithm == POLL_AGING_SLOW) {
    curPollTimeout += (maxPollTimeout - curPollTimeout) / 4 + 1;
    if (curPollTimeout > maxPollTimeout) curPollTimeout = maxPollTimeout;
  } else if (pollAlgorithm == POLL_AGING_FAST) {
    curPollTimeout = maxPollTimeout;
  }
}
void ageAfterEvents() {
  if (pollAlgorithm == POLL_AGING_SLOW) {
    curPollTimeout /= 2;
  } else if (pollAlgorithm == POLL_AGING_FAST) {
    curPollTimeout = minPollTimeout;
  }
  if (curPollTimeout < minPollTimeout) curPollTimeout = minPollTimeout;
}

struct PollCall {
  int timeout;
};
int64_t pollOnce(void* argument) { return poll(pollFds, 2, static_cast<PollCall*>(argument)->timeout); }

// Calls a static void method of sun.awt.SunToolkit, keeping an exception that was pending before.
void callToolkitLock(JNIEnv* env, const char* name) {
  jthrowable pending = env->ExceptionOccurred();
  if (pending != nullptr) env->ExceptionClear();
  jclass cls = env->FindClass("sun/awt/SunToolkit");
  jmethodID m = cls != nullptr ? env->GetStaticMethodID(cls, name, "()V") : nullptr;
  if (m != nullptr) env->CallStaticVoidMethod(cls, m);
  if (pending != nullptr && !env->ExceptionCheck()) env->Throw(pending);
}

constexpr jint WAIT_TIMEOUT = 0;
constexpr jint WAIT_READY = 1;
constexpr jint WAIT_WOKEN = -2;

Display* displayOf(jlong d) { return reinterpret_cast<Display*>(static_cast<intptr_t>(d)); }

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_sun_awt_X11_XToolkit_awtInit(JNIEnv* env, jclass, jstring name) {
  if (display != nullptr) return jlong(reinterpret_cast<intptr_t>(display));
  const char* error = loadX11();
  if (error != nullptr) {
    kelvraCompat_throwByName(env, "java/awt/AWTError", error);
    return 0;
  }
  char* text = name != nullptr ? kelvraCompat_getPlatformString(env, name) : nullptr;
  if (name != nullptr && text == nullptr) return 0;
  Display* d = x.openDisplay(text);
  if (text != nullptr) kelvraCompat_releasePlatformString(env, text);
  if (d == nullptr) return 0;
  int fds[2];
  if (pipe(fds) != 0) {
    kelvraCompat_throwWithLastError(env, "java/awt/AWTError", "pipe failed");
    return 0;
  }
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  pipeRead = fds[0];
  pipeWrite.store(fds[1]);
  pollAlgorithm = envInt("_AWT_POLL_ALG", POLL_AGING_SLOW, POLL_NEXT_TASK, POLL_AGING_FAST);
  maxPollTimeout = envInt("_AWT_MAX_POLL_TIMEOUT", 500, 1, 1000000);
  if (minPollTimeout > maxPollTimeout) minPollTimeout = maxPollTimeout;
  flushTimeout = envInt("_AWT_FLUSH_TIMEOUT", 100, 0, 1000000);
  tracing = envInt("_AWT_POLL_TRACING", 0, 0, 10);
  curPollTimeout = maxPollTimeout;
  pollFds[0] = {x.connectionNumber(d), POLLRDNORM, 0};
  pollFds[1] = {pipeRead, POLLRDNORM, 0};
  display = d;
  return jlong(reinterpret_cast<intptr_t>(d));
}

JNIEXPORT jint JNICALL Java_sun_awt_X11_XToolkit_waitForEvents(JNIEnv* env, jclass, jlong nextTaskTime) {
  if (display == nullptr) return WAIT_TIMEOUT;
  PollCall call{computeTimeout(nextTaskTime)};
  pollFds[0].revents = 0;
  pollFds[1].revents = 0;
  callToolkitLock(env, "awtUnlock");
  const int64_t start = nowMillis();
  int64_t result;
  if (call.timeout == 0) {
    sched_yield();
    result = pollOnce(&call);
  } else {
    result = kelvraCompat_blockingCall(pollOnce, &call, 0);
  }
  callToolkitLock(env, "awtLock");
  jint answer;
  if (result == WAIT_WOKEN) {
    // The VM broke the wait: the toolkit loop runs once; the wake-up is answered by that, so the
    // next wait blocks again.
    kelvraThreads_acknowledgeWakeup(kelvraJNI_context(env));
    answer = WAIT_WOKEN;
  } else if (result == 0) {
    ageAfterTimeout();
    if (tracing > 1) {
      std::printf("performPoll(): TIMEOUT_TIMEDOUT curPollTimeout = %d \n", curPollTimeout);
    }
    answer = WAIT_TIMEOUT;
  } else {
    bool piped = false;
    if (pollFds[1].revents != 0) {
      char buffer[100];
      ssize_t n;
      do {
        n = read(pipeRead, buffer, sizeof buffer);
        if (n > 0) piped = true;
      } while (n == ssize_t(sizeof buffer));
      if (tracing > 1) {
        std::printf("performPoll():  data on the AWT pipe: curPollTimeout = %d \n", curPollTimeout);
      }
    }
    if (pollFds[0].revents != 0) {
      ageAfterEvents();
      if (tracing > 1) {
        std::printf("performPoll(): TIMEOUT_EVENTS curPollTimeout = %ld \n", long(curPollTimeout));
      }
    }
    if (tracing > 0 && piped) std::printf("Woke up\n");
    answer = result > 0 ? WAIT_READY : WAIT_TIMEOUT;
  }
  if (tracing > 0) {
    std::printf("%d of %d, res: %d\n", int(nowMillis() - start), call.timeout, int(result));
    std::fflush(stdout);
  }
  const int64_t flush = nextFlushTime.load();
  if (flush != 0 && flush <= nowMillis()) {
    x.flush(display);
    nextFlushTime.store(0);
  }
  return answer;
}

JNIEXPORT void JNICALL Java_sun_awt_X11_XToolkit_wakeup_1poll(JNIEnv*, jclass) {
  const int fd = pipeWrite.load();
  if (fd < 0) return;
  const char byte = 'p';
  // A full pipe already wakes the wait; nothing else can fail here that the caller could mend.
  [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
}

JNIEXPORT void JNICALL Java_sun_awt_X11_XToolkit_awt_1output_1flush(JNIEnv* env, jclass cls) {
  int64_t expected = 0;
  if (nextFlushTime.compare_exchange_strong(expected, nowMillis() + flushTimeout)) {
    Java_sun_awt_X11_XToolkit_wakeup_1poll(env, cls);
  }
}

JNIEXPORT jint JNICALL Java_sun_awt_X11_XToolkit_eventsQueued(JNIEnv*, jclass, jlong d) {
  return d == 0 ? 0 : x.pending(displayOf(d));
}

JNIEXPORT jint JNICALL Java_sun_awt_X11_XToolkit_nextEvent(JNIEnv*, jclass, jlong d) {
  if (d == 0 || x.pending(displayOf(d)) <= 0) return -1;
  XEventBuffer event{};
  x.nextEvent(displayOf(d), &event);
  int type;
  std::memcpy(&type, &event, sizeof type);
  return type;
}

JNIEXPORT jlong JNICALL Java_sun_awt_X11_XToolkit_createWindow0(JNIEnv* env, jclass, jlong d, jint width,
                                                               jint height) {
  if (width <= 0 || height <= 0) {
    kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "window size must be positive");
    return 0;
  }
  Display* dp = displayOf(d);
  const XWindow w = x.createSimpleWindow(dp, x.defaultRootWindow(dp), 0, 0, unsigned(width), unsigned(height), 0, 0, 0);
  x.selectInput(dp, w, kPropertyChangeMask | kStructureNotifyMask);
  return jlong(w);
}

JNIEXPORT void JNICALL Java_sun_awt_X11_XToolkit_setTitle0(JNIEnv* env, jclass, jlong d, jlong window,
                                                          jstring title) {
  if (title == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/NullPointerException", nullptr);
    return;
  }
  char* text = kelvraCompat_getPlatformString(env, title);
  if (text == nullptr) return;
  x.storeName(displayOf(d), XWindow(window), text);
  kelvraCompat_releasePlatformString(env, text);
}

JNIEXPORT void JNICALL Java_sun_awt_X11_XToolkit_destroyWindow0(JNIEnv*, jclass, jlong d, jlong window) {
  x.destroyWindow(displayOf(d), XWindow(window));
}

}  // extern "C"
