// Natives of sun/nio/ch/SelectSelectorImpl: a selector over three parallel descriptor arrays (read,
// write, exception; -1 = no interest) that waits with its own wake-up handle, a registered pipe
// whose read end the wait watches and whose write end interrupt0 writes. JNI-style: called outside
// the VM. Only descriptors below 1024 can be selected, as with select(2) sets, though the wait
// itself uses poll.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"

namespace {

constexpr int32_t SET_SIZE = 1024;

// An IOException with errno's text (or the thread's last error when errno is 0), or the fallback.
void throwIOError(JNIEnv* env, const char* fallback) {
  const int code = errno;
  if (code != 0) {
    kelvraCompat_throwByName(env, "java/io/IOException", strerror(code));
    return;
  }
  kelvraCompat_throwWithLastError(env, "java/io/IOException", fallback);
}

struct Wait {
  pollfd* fds;
  nfds_t count;
  int timeoutMs;
};

int64_t pollCall(void* argument) {
  auto* w = static_cast<Wait*>(argument);
  return poll(w->fds, w->count, w->timeoutMs);
}

// Which event bits of poll answer each of the three sets.
constexpr short READ_READY = POLLIN | POLLHUP | POLLERR;
constexpr short WRITE_READY = POLLOUT | POLLERR;
constexpr short EXCEPT_READY = POLLPRI;

struct Sets {
  jint* entries[3];
  jintArray arrays[3];
};

void releaseAll(JNIEnv* env, Sets& sets, int count) {
  for (int k = 0; k < count; ++k) env->ReleaseIntArrayElements(sets.arrays[k], sets.entries[k], 0);
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_sun_nio_ch_SelectSelectorImpl_createWakeupHandle(JNIEnv* env, jclass) {
  errno = 0;
  int32_t* pipe = nullptr;
  if (!kelvraResourcesSocket_newInterruptPipe(kelvraJNI_context(env), &pipe)) {
    throwIOError(env, "could not create select interrupt handle");
    return 0;
  }
  return static_cast<jlong>(reinterpret_cast<intptr_t>(pipe));
}

JNIEXPORT void JNICALL Java_sun_nio_ch_SelectSelectorImpl_interrupt0(JNIEnv* env, jclass, jlong handle) {
  const int32_t* fds = reinterpret_cast<const int32_t*>(static_cast<intptr_t>(handle));
  errno = 0;
  if (fds == nullptr || !kelvraResourcesSocket_writeWakeup(fds[1])) throwIOError(env, "interrupting failed");
}

JNIEXPORT void JNICALL Java_sun_nio_ch_SelectSelectorImpl_deleteWakeupHandle(JNIEnv* env, jclass, jlong handle) {
  if (handle == 0) return;
  errno = 0;
  if (kelvraResources_remove(kelvraJNI_context(env), handle, RESOURCE_WAKEUPHANDLE) == 0)
    throwIOError(env, "could not delete select interrupt handle");
}

JNIEXPORT jboolean JNICALL Java_sun_nio_ch_SelectSelectorImpl_select0(JNIEnv* env, jclass, jintArray readFds,
                                                                     jintArray writeFds, jintArray exceptFds,
                                                                     jlong timeout, jlong handle) {
  Sets sets{{nullptr, nullptr, nullptr}, {readFds, writeFds, exceptFds}};
  for (int k = 0; k < 3; ++k) {
    sets.entries[k] = sets.arrays[k] != nullptr ? env->GetIntArrayElements(sets.arrays[k], nullptr) : nullptr;
    if (sets.entries[k] == nullptr) {
      releaseAll(env, sets, k);
      if (!kelvraCompat_exceptionPending(env)) kelvraCompat_throwByName(env, "java/lang/NullPointerException", nullptr);
      return JNI_FALSE;
    }
  }
  const jsize n = env->GetArrayLength(readFds);
  for (int k = 1; k < 3; ++k) {
    if (env->GetArrayLength(sets.arrays[k]) < n) {
      releaseAll(env, sets, 3);
      kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "descriptor arrays differ in length");
      return JNI_FALSE;
    }
  }

  // One poll entry per distinct descriptor of the three sets, then the wake-up pipe's read end.
  static constexpr short WANTED[3] = {POLLIN, POLLOUT, POLLPRI};
  std::vector<int> slotOf(SET_SIZE, -1);
  std::vector<pollfd> polled;
  for (int k = 0; k < 3; ++k) {
    for (jsize i = 0; i < n; ++i) {
      const jint fd = sets.entries[k][i];
      if (fd == -1) continue;
      if (fd < 0 || fd >= SET_SIZE) {
        releaseAll(env, sets, 3);
        kelvraCompat_throwByName(env, "java/io/IOException", "could not add fd to select set");
        return JNI_FALSE;
      }
      if (slotOf[size_t(fd)] < 0) {
        slotOf[size_t(fd)] = int(polled.size());
        polled.push_back(pollfd{fd, 0, 0});
      }
      polled[size_t(slotOf[size_t(fd)])].events |= WANTED[k];
    }
  }
  const int32_t* pipe = reinterpret_cast<const int32_t*>(static_cast<intptr_t>(handle));
  const size_t wakeSlot = polled.size();
  if (pipe != nullptr) polled.push_back(pollfd{pipe[0], POLLIN, 0});

  Wait wait{polled.data(), nfds_t(polled.size()),
            timeout < 0 ? -1 : (timeout > INT32_MAX ? INT32_MAX : static_cast<int>(timeout))};
  errno = 0;
  const int64_t result = kelvraCompat_blockingCall(pollCall, &wait, -1);
  if (result == -1) {
    const int saved = errno;
    releaseAll(env, sets, 3);
    errno = saved;
    throwIOError(env, "select failed");
    return JNI_FALSE;
  }
  // A thread the VM woke returns with nothing ready, as a wait that timed out.
  if (result < 0) {
    for (pollfd& p : polled) p.revents = 0;
  }

  static constexpr short READY[3] = {READ_READY, WRITE_READY, EXCEPT_READY};
  for (int k = 0; k < 3; ++k) {
    for (jsize i = 0; i < n; ++i) {
      const jint fd = sets.entries[k][i];
      if (fd == -1) continue;
      if ((polled[size_t(slotOf[size_t(fd)])].revents & READY[k]) == 0) sets.entries[k][i] = -1;
    }
  }
  releaseAll(env, sets, 3);

  if (pipe == nullptr || (polled[wakeSlot].revents & POLLIN) == 0) return JNI_FALSE;
  char byte;
  errno = 0;
  if (read(pipe[0], &byte, 1) != 1) {
    throwIOError(env, "select failed");
    return JNI_FALSE;
  }
  return JNI_TRUE;
}

}  // extern "C"
