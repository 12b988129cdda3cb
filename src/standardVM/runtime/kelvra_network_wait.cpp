// Waits with time-out that a socket's closing flag can break: poll with an interrupt descriptor,
// connect, the check of a pending connect, accept and receive. Another thread ends a wait by
// setting the record's closing flag and shutting the socket down (the shutdown makes the descriptor
// ready), and, for a record with a pipe, by writing a byte into the pipe. The waits use poll, so a
// descriptor of any number can wait (a server holds thousands of connections).
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kelvra_network.h"
#include "kelvra_os.h"
#include "kelvra_resources_sync.h"

namespace {

// The closing flag is a plain word written by another thread; read it afresh every time.
bool isClosing(SocketResource* record) {
  return record != nullptr &&
         __atomic_load_n(&record->closing, __ATOMIC_RELAXED) != 0;
}

// The record's pipe read end, the interrupt descriptor of its waits (null without a pipe).
const int32_t* interruptDescriptorOf(SocketResource* record) {
  if (record == nullptr || record->hasPipe == 0) return nullptr;
  return &record->pipeRead;
}

// A descriptor that can be waited on; else LastError 9.
bool validDescriptor(int32_t fd) {
  if (fd >= 0) return true;
  kelvraOS_setLastError(9, "Socket closed");
  return false;
}

// The failure reason by the layer's reading rule: errno first, the LastError code when errno is 0.
uint32_t reasonCode() {
  return errno != 0 ? static_cast<uint32_t>(errno) : kelvraOS_getLastErrorCode();
}

// A failure reason kept across calls that may overwrite it.
struct SavedReason {
  uint32_t code;
  char text[256];
};

void saveReason(SavedReason* saved) {
  saved->code = reasonCode();
  const char* text = errno != 0 ? strerror(errno) : kelvraOS_getLastErrorMessage();
  strncpy(saved->text, text, sizeof saved->text - 1);
  saved->text[sizeof saved->text - 1] = '\0';
}

void recordReason(const SavedReason* saved) { kelvraOS_setLastError(saved->code, saved->text); }

int setStatusFlags(int fd, int flags) { return fcntl(fd, F_SETFL, flags); }

int32_t setNonBlocking(int32_t fd, bool on) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return 0;
  int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  return KelvraBaseNetwork_seams.setStatusFlags(fd, wanted) == 0 ? 1 : 0;
}

// After a connect's wait: the outcome for a socket found ready, interrupted or timed out.
int32_t connectOutcome(int32_t fd, SocketResource* record, int16_t ready, int32_t interrupted,
                       const char* timeoutMessage) {
  if (interrupted || isClosing(record)) {
    kelvraOS_setLastError(9, "connect interrupted");
    return 0;
  }
  if (ready == 0) {
    kelvraOS_setLastError(110, timeoutMessage);
    return 0;
  }
  int pending = 0;
  socklen_t length = sizeof pending;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) != 0) {
    kelvraOS_setLastError(9, "error getting pending error");
    return 0;
  }
  switch (pending) {
    case 0:
      return 1;
    case ETIMEDOUT:
      kelvraOS_setLastError(ETIMEDOUT, "connect timed out");
      return 0;
    case ECONNREFUSED:
      kelvraOS_setLastError(ECONNREFUSED, "Connection refused");
      return 0;
    default:
      kelvraOS_setLastError(static_cast<uint32_t>(pending), "unknown error pending");
      return 0;
  }
}

// One wait of a pending connect and its outcome. When poll itself fails, the connect fails with
// poll's reason.
int32_t waitForConnect(int32_t fd, SocketResource* record, int32_t timeoutMs,
                       const char* timeoutMessage) {
  int16_t ready = 0;
  int32_t interrupted = 0;
  if (!KelvraBaseNetwork_poll(fd, POLLIN | POLLOUT, timeoutMs, interruptDescriptorOf(record), &ready,
                              &interrupted)) {
    return 0;
  }
  return connectOutcome(fd, record, ready, interrupted, timeoutMessage);
}

// The accept's last resort when the listening socket cannot be made blocking again: the socket is
// interrupted (closing flag, shutdown, pipe byte) and closed once; the record then counts as
// released, so that the registry does not close the descriptor a second time.
void abandonListeningSocket(int32_t fd, SocketResource* record) {
  if (record == nullptr) {
    close(fd);
    return;
  }
  kelvraResourcesSocket_interrupt(fd, record);
  if (!record->released) {
    record->released = 1;
    close(fd);
    if (record->hasPipe) {
      close(record->pipeRead);
      close(record->pipeWrite);
    }
  }
}

}  // namespace

KelvraNetworkSeams KelvraBaseNetwork_seams = {setStatusFlags, getaddrinfo, getnameinfo};

int32_t KelvraBaseNetwork_poll(int32_t fd, int16_t events, int32_t timeoutMs,
                               const int32_t* interruptFd, int16_t* ready, int32_t* interrupted) {
  struct pollfd fds[2];
  nfds_t count = 0;
  fds[count++] = {fd, events, 0};
  if (interruptFd != nullptr) fds[count++] = {*interruptFd, POLLIN, 0};
  if (poll(fds, count, timeoutMs < 0 ? -1 : timeoutMs) < 0) return 0;
  // An error or hang-up makes the descriptor ready: the call that follows reports it.
  if (ready != nullptr) {
    const int16_t wanted = static_cast<int16_t>(events | POLLERR | POLLHUP | POLLNVAL);
    *ready = static_cast<int16_t>(fds[0].revents & wanted);
  }
  if (interrupted != nullptr) {
    *interrupted = interruptFd != nullptr && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0 ? 1 : 0;
  }
  return 1;
}

int32_t KelvraBaseNetwork_connectTimeout(int32_t fd, const NetAddress* address,
                                         SocketResource* record, int32_t timeoutMs,
                                         int32_t switchToNonBlocking) {
  if (!validDescriptor(fd)) return 0;
  if (switchToNonBlocking && !setNonBlocking(fd, true)) return 0;

  int32_t result = KelvraBaseNetwork_connect(fd, address);
  if (!result) {
    uint32_t reason = reasonCode();
    if (reason == EINPROGRESS || reason == EAGAIN) {
      result = waitForConnect(fd, record, timeoutMs, "connect timed out");
      // A connect that completed during the wait leaves no stale in-progress reason.
      if (reasonCode() == EINPROGRESS) kelvraOS_setLastError(0, "");
    }
  }

  if (switchToNonBlocking) {
    if (!result) {
      SavedReason saved;
      saveReason(&saved);
      setNonBlocking(fd, false);
      recordReason(&saved);
    } else if (!setNonBlocking(fd, false)) {
      result = 0;
    }
  }
  return result;
}

int32_t KelvraBaseNetwork_checkConnect(int32_t fd, SocketResource* record, int32_t timeoutMs) {
  if (!validDescriptor(fd)) return 0;
  return waitForConnect(fd, record, timeoutMs, "check connect timed out");
}

int32_t KelvraBaseNetwork_acceptTimeout(int32_t fd, int32_t* newFd, SocketResource* record,
                                        int32_t timeoutMs, int32_t switchToNonBlocking) {
  *newFd = -1;
  if (!validDescriptor(fd)) return 0;
  if (switchToNonBlocking && !setNonBlocking(fd, true)) return 0;

  int32_t result = 0;
  int32_t interrupted = 0;
  int16_t ready = 0;
  if (KelvraBaseNetwork_poll(fd, POLLIN, timeoutMs, interruptDescriptorOf(record), &ready,
                             &interrupted)) {
    if (interrupted || isClosing(record)) {
      kelvraOS_setLastError(9, "accept interrupted");
    } else if (ready != 0) {
      int pending = 0;
      socklen_t length = sizeof pending;
      if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) != 0) {
        kelvraOS_setLastError(9, "error getting pending error");
      } else if (pending != 0) {
        kelvraOS_setLastError(9, "error pending");
      } else {
        result = KelvraBaseNetwork_accept(fd, newFd);
      }
    } else if (timeoutMs != 0) {
      kelvraOS_setLastError(110, "accept timed out");
    } else {
      kelvraOS_setLastError(11, "accept would block");
    }
  }

  // The listening socket is made blocking again on every path that switched it.
  if (switchToNonBlocking) {
    if (!result) {
      SavedReason saved;
      saveReason(&saved);
      setNonBlocking(fd, false);
      recordReason(&saved);
    } else if (!setNonBlocking(fd, false)) {
      SavedReason saved;
      saveReason(&saved);
      close(*newFd);   // the accepted connection cannot be handed out: its listener is gone
      *newFd = -1;
      abandonListeningSocket(fd, record);
      recordReason(&saved);
      result = 0;
    }
  }
  return result;
}

int64_t KelvraBaseNetwork_receiveInterruptible(int32_t fd, void* buffer, int64_t size,
                                               NetAddress* address, int32_t peek,
                                               SocketResource* record, int32_t timeoutMs) {
  if (!validDescriptor(fd)) return -1;
  int16_t ready = 0;
  if (!KelvraBaseNetwork_poll(fd, POLLIN, timeoutMs, nullptr, &ready, nullptr)) return -1;
  if (isClosing(record)) {
    kelvraOS_setLastError(9, "Interruptible receive: socket closed");
    return -1;
  }
  if (ready != 0) {
    return peek ? KelvraBaseNetwork_peek(fd, buffer, size, address)
                : KelvraBaseNetwork_receive(fd, buffer, size, address);
  }
  kelvraOS_setLastError(timeoutMs != 0 ? 110 : 11,
                        timeoutMs != 0 ? "receive timed out" : "receive would block");
  return -1;
}
