// Semaphore resources: priority-inheritance mutexes registered with the resource registry, so
// that they are destroyed at exit if nobody else does it.
#include <pthread.h>

#include "kelvra_resources.h"
#include "kelvra_resources_sync.h"

int64_t kelvraResourcesSemaphore_destroy(int64_t mutex, int64_t) {
  pthread_mutex_destroy(reinterpret_cast<pthread_mutex_t*>(static_cast<intptr_t>(mutex)));
  return 0;
}

int32_t kelvraResourcesSemaphore_init(pthread_mutex_t* mutex, const char* file, int32_t line) {
  if (!kelvraOS_mutexInit(mutex)) return 0;
  return kelvraResources_addBasic(static_cast<int64_t>(reinterpret_cast<intptr_t>(mutex)), RESOURCE_SEMAPHORE,
                                  kelvraResourcesSemaphore_destroy, 0, file, line) == 1
             ? 1
             : 0;
}

pthread_mutex_t* kelvraResourcesSemaphore_new(const char* file, int32_t line) {
  pthread_mutex_t* mutex =
      static_cast<pthread_mutex_t*>(kelvraResources_mallocBasic(sizeof(pthread_mutex_t), "RSRC_SEM", __LINE__));
  if (mutex == nullptr) return nullptr;
  if (!kelvraResourcesSemaphore_init(mutex, file, line)) {
    kelvraResources_freeBasic(mutex);
    return nullptr;
  }
  return mutex;
}
