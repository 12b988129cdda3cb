// Semaphore resources (priority-inheritance mutexes registered as kind 5) and socket resources
// (descriptors registered as kind 9 with a SocketResource record; interrupt pipes as kind 10).
#pragma once

#include <pthread.h>
#include <cstdint>

#include "kelvra_os.h"
#include "kelvra_types.h"

struct NetAddress;

// Semaphores.
int32_t kelvraResourcesSemaphore_init(pthread_mutex_t* mutex, const char* file, int32_t line);
pthread_mutex_t* kelvraResourcesSemaphore_new(const char* file, int32_t line);
// The release function of kind 5: destroys the mutex; 0.
int64_t kelvraResourcesSemaphore_destroy(int64_t mutex, int64_t data);

// The state that lets another thread, or the VM at shutdown, break a thread out of a blocking
// socket call. Obtained with malloc, owned by the registry entry, freed by its release function.
struct SocketResource {
  int32_t descriptor;
  int32_t released;     // the descriptor has been closed by the release function
  int32_t closing;      // set by an interrupt: waits treat the socket as closed
  int32_t hasPipe;
  int32_t pipeRead;
  int32_t pipeWrite;
  int32_t blocking;     // 1 while the Java socket is in blocking mode
};
static_assert(sizeof(SocketResource) == 28, "SocketResource layout");

int32_t kelvraResourcesSocket_newRecord(int32_t descriptor, SocketResource** record);
int32_t kelvraResourcesSocket_release(int64_t handle, SocketResource* record);
int64_t kelvraResourcesSocket_releaseWrap(int64_t handle, int64_t record);
int32_t kelvraResourcesSocket_check(int32_t descriptor);
int32_t kelvraResourcesSocket_interrupt(int32_t descriptor, SocketResource* record);
// The BlockingWakeupFunction of socket operations; the argument is the SocketResource.
int32_t kelvraResourcesSocket_wakeup(PlatformThread* record, int32_t* retry);
void kelvraResourcesSocket_interruptHandler(int64_t descriptor, int64_t record, int64_t (*release)(int64_t, int64_t));
void kelvraResourcesSocket_interruptPipe(int64_t pipe, int64_t data, int64_t (*release)(int64_t, int64_t));
void kelvraResourcesSocket_interruptAll();
int32_t kelvraResourcesSocket_newInterruptPipe(ThreadContext* ctx, int32_t** pipe);
// Writes one wake-up byte ('t') to a pipe's write end, retrying after EINTR; a full non-blocking
// pipe counts as written. 0 with errno set when the write fails.
int32_t kelvraResourcesSocket_writeWakeup(int32_t fd);
int64_t kelvraResourcesSocket_releasePipe(int64_t pipe, int64_t data);
int32_t kelvraResourcesSocket_connect(ThreadContext* ctx, int32_t descriptor, const NetAddress* address,
                                      int32_t timeoutMs);
int32_t kelvraResourcesSocket_accept(ThreadContext* ctx, int32_t descriptor, int32_t* newDescriptor,
                                     int32_t timeoutMs);
