// Socket resources: socket descriptors registered with a SocketResource record that lets another
// thread, or the VM at shutdown, break a thread out of a blocking socket call; interrupt pipes;
// connect and accept with time-out inside a blocking section.
#include <fcntl.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "kelvra_network.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"
#include "kelvra_threads.h"

namespace {

void printInterruptFailure() {
  int e = errno;
  if (e != 0) fprintf(stderr, "** ERROR interrupting socket i/o: %d (%s)\n", e, strerror(e));
  else
    fprintf(stderr, "** ERROR interrupting socket i/o: %d (%s)\n", static_cast<int>(kelvraOS_getLastErrorCode()),
            kelvraOS_getLastErrorMessage());
}

SocketResource* recordOf(int32_t descriptor) {
  return reinterpret_cast<SocketResource*>(static_cast<intptr_t>(kelvraResources_getData(descriptor, RESOURCE_SOCKET)));
}

}  // namespace

int32_t kelvraResourcesSocket_newRecord(int32_t descriptor, SocketResource** record) {
  SocketResource* r = static_cast<SocketResource*>(malloc(sizeof(SocketResource)));
  if (r == nullptr) return 0;
  memset(r, 0, sizeof *r);
  r->descriptor = descriptor;
  r->blocking = 1;
  *record = r;
  return 1;
}

int32_t kelvraResourcesSocket_release(int64_t, SocketResource* record) {
  int32_t ok = 1;
  if (!record->released) {
    record->released = 1;
    ok = KelvraBaseNetwork_close(record->descriptor);
    if (ok && record->hasPipe) {
      ok = close(record->pipeRead) == 0;
      if (close(record->pipeWrite) != 0) ok = 0;
    }
  }
  free(record);
  return ok;
}

int32_t kelvraResourcesSocket_writeWakeup(int32_t fd) {
  const char byte = 't';
  for (;;) {
    ssize_t n = write(fd, &byte, 1);
    if (n == 1) return 1;
    // A full pipe of a non-blocking write end already holds wake-ups enough.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 1;
    if (n < 0 && errno != EINTR) return 0;
  }
}

int64_t kelvraResourcesSocket_releaseWrap(int64_t handle, int64_t record) {
  return kelvraResourcesSocket_release(handle, reinterpret_cast<SocketResource*>(static_cast<intptr_t>(record)));
}

int32_t kelvraResourcesSocket_check(int32_t descriptor) {
  if (recordOf(descriptor) != nullptr) return 1;
  kelvraOS_setLastError(9, "Socket closed");
  return 0;
}

int32_t kelvraResourcesSocket_interrupt(int32_t descriptor, SocketResource* record) {
  if (record == nullptr)
    kelvra_halt("INTERNAL ERROR: ", "** ERROR socket %d has no interrupt handle associated", descriptor);
  record->closing = 1;
  if (record->descriptor != -1) KelvraBaseNetwork_shutdown(record->descriptor, SHUT_RDWR);
  if (record->hasPipe && !kelvraResourcesSocket_writeWakeup(record->pipeWrite)) return 0;
  return 1;
}

int32_t kelvraResourcesSocket_wakeup(PlatformThread* argument, int32_t* retry) {
  *retry = 0;
  SocketResource* record = reinterpret_cast<SocketResource*>(argument);
  return kelvraResourcesSocket_interrupt(record != nullptr ? record->descriptor : -1, record);
}

void kelvraResourcesSocket_interruptHandler(int64_t descriptor, int64_t record, int64_t (*)(int64_t, int64_t)) {
  errno = 0;
  if (!kelvraResourcesSocket_interrupt(static_cast<int32_t>(descriptor),
                                       reinterpret_cast<SocketResource*>(static_cast<intptr_t>(record))))
    printInterruptFailure();
}

void kelvraResourcesSocket_interruptPipe(int64_t pipe, int64_t, int64_t (*)(int64_t, int64_t)) {
  errno = 0;
  const int32_t* fds = reinterpret_cast<const int32_t*>(static_cast<intptr_t>(pipe));
  if (!kelvraResourcesSocket_writeWakeup(fds[1])) printInterruptFailure();
}

void kelvraResourcesSocket_interruptAll() {
  kelvraResources_forEach(RESOURCE_SOCKET, kelvraResourcesSocket_interruptHandler);
  kelvraResources_forEach(RESOURCE_WAKEUPHANDLE, kelvraResourcesSocket_interruptPipe);
}

int64_t kelvraResourcesSocket_releasePipe(int64_t pipe, int64_t) {
  int32_t* fds = reinterpret_cast<int32_t*>(static_cast<intptr_t>(pipe));
  if (fds == nullptr) return 0;
  // read end first, then the write end; the array is freed whatever the closes report
  int64_t ok = close(fds[0]) == 0 && close(fds[1]) == 0 ? 1 : 0;
  free(fds);
  return ok;
}

int32_t kelvraResourcesSocket_newInterruptPipe(ThreadContext* ctx, int32_t** pipeOut) {
  *pipeOut = nullptr;
  int32_t* fds = static_cast<int32_t*>(malloc(2 * sizeof(int32_t)));
  if (fds == nullptr) return 0;
  int p[2];
  // The write end never blocks: a waker must not hang on a pipe nobody drains.
  if (pipe2(p, O_CLOEXEC) != 0) {
    free(fds);
    return 0;
  }
  if (fcntl(p[1], F_SETFL, fcntl(p[1], F_GETFL) | O_NONBLOCK) != 0) {
    close(p[0]);
    close(p[1]);
    free(fds);
    return 0;
  }
  fds[0] = p[0];
  fds[1] = p[1];
  if (!kelvraResources_add(ctx, static_cast<int64_t>(reinterpret_cast<intptr_t>(fds)), RESOURCE_WAKEUPHANDLE,
                           kelvraResourcesSocket_releasePipe, 0, "RSRC_SCKT", __LINE__))
    return 0;  // the registry released the pipe
  *pipeOut = fds;
  return 1;
}

int32_t kelvraResourcesSocket_connect(ThreadContext* ctx, int32_t descriptor, const NetAddress* address,
                                      int32_t timeoutMs) {
  SocketResource* record = recordOf(descriptor);
  if (record == nullptr) {
    kelvraOS_setLastError(9, "Socket closed");
    kelvraOS_setLastError(9, "Connect: Socket closed");
    return 0;
  }
  if (ctx == nullptr) return KelvraBaseNetwork_connectTimeout(descriptor, address, record, timeoutMs, record->blocking);
  int32_t result = 0;
  if (kelvraThreads_registerWakeup(ctx, kelvraResourcesSocket_wakeup, reinterpret_cast<void*>(record)))
    result = KelvraBaseNetwork_connectTimeout(descriptor, address, record, timeoutMs, record->blocking);
  if (!kelvraThreads_endBlockingOrThrow(ctx)) {
    kelvraOS_setLastError(1, "kelvraResourcesSocket_connect");
    return 0;
  }
  return result;
}

int32_t kelvraResourcesSocket_accept(ThreadContext* ctx, int32_t descriptor, int32_t* newDescriptor,
                                     int32_t timeoutMs) {
  if (newDescriptor == nullptr) {
    kelvraOS_setLastError(22, "new fd ptr is NULL");
    return 0;
  }
  *newDescriptor = -1;
  SocketResource* record = recordOf(descriptor);
  if (record == nullptr) {
    kelvraOS_setLastError(9, "Socket closed");
    return 0;
  }
  int32_t result = 0;
  if (ctx == nullptr) {
    result = KelvraBaseNetwork_acceptTimeout(descriptor, newDescriptor, record, timeoutMs, record->blocking);
  } else {
    if (kelvraThreads_registerWakeup(ctx, kelvraResourcesSocket_wakeup, reinterpret_cast<void*>(record)))
      result = KelvraBaseNetwork_acceptTimeout(descriptor, newDescriptor, record, timeoutMs, record->blocking);
    if (!kelvraThreads_endBlockingOrThrow(ctx)) {
      kelvraOS_setLastError(1, "kelvraResourcesSocket_accept");
      return 0;
    }
  }
  if (result != 1) return result;
  SocketResource* accepted;
  if (!kelvraResourcesSocket_newRecord(*newDescriptor, &accepted)) {
    close(*newDescriptor);
    return 0;
  }
  int64_t data = static_cast<int64_t>(reinterpret_cast<intptr_t>(accepted));
  int32_t registered =
      ctx != nullptr
          ? kelvraResources_add(ctx, *newDescriptor, RESOURCE_SOCKET, kelvraResourcesSocket_releaseWrap, data,
                                "RSRC_SCKT", __LINE__)
          : kelvraResources_addBasic(*newDescriptor, RESOURCE_SOCKET, kelvraResourcesSocket_releaseWrap, data,
                                     "RSRC_SCKT", __LINE__);
  return registered == 1 ? 1 : 0;
}
