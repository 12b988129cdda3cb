// Object monitors. The lock lives in bits 8-31 of an object's word 2 and in the contexts of the
// threads that own or wait for it; only the holder of the virtual CPU touches lock words, so no
// atomic instructions are used. Scheduling consequences go through the scheduler.
#include "kelvra_gc.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_threads_internal.h"

// The stack dump of a thread (the thread-dump module).
void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread);

namespace {


// Implements recursive object monitors with priority ceilings, priority inheritance, wait and
// notify. An uncontended lock value packs owner, count and ceiling; once threads queue, it holds
// just the index of the head waiter, whose lockWordCopy keeps the real value, so code that needs
// the owner must look there. An exit hands the lock straight to the head waiter, which wakes up
// owning it. A waiting thread gives up all its entries, and notify or interrupt enters the lock
// again on its behalf before ending its wait. Each owner lists the head waiters of its locks in
// topWaiter, which the deadlock search follows.
inline uint32_t ownerOf(uint32_t l) { return l & MONITOR_OWNER_MASK; }
inline uint32_t countOf(uint32_t l) { return (l >> MONITOR_COUNT_SHIFT) & MONITOR_COUNT_MASK; }
inline uint32_t ceilingOf(uint32_t l) { return (l >> MONITOR_CEILING_SHIFT) & MONITOR_CEILING_MASK; }
// A value with an owner index but no count or ceiling bits cannot be a held lock, whose count is
// at least 1, so it is free to mean the head waiter's index.
inline bool contended(uint32_t l) { return l >= 1 && l <= MONITOR_OWNER_MASK; }
inline bool held(uint32_t l) { return ownerOf(l) != 0 || countOf(l) != 0; }
inline uint32_t thin(uint32_t owner, uint32_t count, uint32_t ceiling) {
  return owner | (count << MONITOR_COUNT_SHIFT) | (ceiling << MONITOR_CEILING_SHIFT);
}

// Nesting deeper than the lock word's count: the word stays at MONITOR_MAX_COUNT and the owning
// thread keeps the entries beyond it for that object in its own small table.
int32_t deepSlot(ThreadContext* t, ObjectRef obj) {
  // Searching for object 0 finds a free entry, which is how addDeep claims one.
  for (int32_t k = 0; k < THREAD_DEEP_LOCKS; k++) {
    if (t->deepLockObjects[k] == obj) return k;
  }
  return -1;
}

// Adds `extra` entries of obj to t's table; false when t has no free entry or the sum overflows.
bool addDeep(ThreadContext* t, ObjectRef obj, uint32_t extra) {
  int32_t k = deepSlot(t, obj);
  if (k < 0) {
    k = deepSlot(t, 0);
    if (k < 0) return false;
    t->deepLockExtra[k] = 0;
  }
  // Tested before the object is stored, so a refused sum leaves the table's entries as they were.
  if (extra > static_cast<uint32_t>(INT32_MAX - t->deepLockExtra[k])) return false;
  t->deepLockObjects[k] = obj;
  t->deepLockExtra[k] += static_cast<int32_t>(extra);
  return true;
}

// Gives back one entry of obj from t's table; false when t keeps none for it.
bool dropDeep(ThreadContext* t, ObjectRef obj) {
  const int32_t k = deepSlot(t, obj);
  if (k < 0) return false;
  // An entry whose extra count reaches 0 is freed by clearing its object, so a later lookup no
  // longer finds it.
  if (--t->deepLockExtra[k] == 0) t->deepLockObjects[k] = 0;
  return true;
}

// Takes every entry of obj from t's table.
uint32_t takeDeep(ThreadContext* t, ObjectRef obj) {
  const int32_t k = deepSlot(t, obj);
  if (k < 0) return 0;
  const uint32_t extra = static_cast<uint32_t>(t->deepLockExtra[k]);
  t->deepLockObjects[k] = 0;
  t->deepLockExtra[k] = 0;
  return extra;
}

// The lock word's count for n entries of obj that t comes to own; the rest goes to t's table. The
// counts that reach here beyond the maximum were taken from that table when t gave the lock up to
// wait, so an entry is free again.
uint32_t wordCount(ThreadContext* t, ObjectRef obj, int32_t n) {
  // For n two above the maximum, the word gets MONITOR_MAX_COUNT and the table gets 2.
  if (static_cast<uint32_t>(n) <= MONITOR_MAX_COUNT) return static_cast<uint32_t>(n);
  if (!addDeep(t, obj, static_cast<uint32_t>(n) - MONITOR_MAX_COUNT)) {
    kelvra_halt(KELVRA_INTERNAL, "no entry for a monitor nested %ld deep", static_cast<long>(n));
  }
  return MONITOR_MAX_COUNT;
}

// The low eight bits of the word are not part of the lock and are kept; the lock value goes into
// the 24 bits above them.
void setLockValue(ObjectRef obj, uint32_t l) {
  uint32_t* w = kelvraMonitor_wordAddress(obj);
  *w = (*w & 0xffu) | (l << 8);
}

ThreadContext* contextOfIndex(VmRecord* vm, uint32_t index) {
  VmRecord* s = (vm);
  // Thread indexes start at 1, so index 1 is threads[0] and 0 stands for no thread.
  if (index == 0 || static_cast<int32_t>(index) > s->threadCount) return nullptr;
  return s->threads[index - 1];
}

// The real lock value (in the thin layout) and the head waiter when the lock is contended.
uint32_t realValue(VmRecord* vm, ObjectRef obj, ThreadContext** head) {
  // Callers that change the real value must write it back where it came from: to the head's
  // lockWordCopy if head is set, otherwise to the object.
  uint32_t l = kelvraMonitor_lockValue(obj);
  if (contended(l)) {
    *head = contextOfIndex(vm, l);
    if (*head == nullptr) kelvra_halt(KELVRA_INTERNAL, "contended monitor without head waiter %u", l);
    return (*head)->lockWordCopy;
  }
  *head = nullptr;
  return l;
}

void removeTopWaiter(ThreadContext* owner, ThreadContext* w) {
  // Walks the links themselves, so removing the first waiter needs no special case. If w is not in
  // the list, the list stays unchanged.
  ThreadContext** p = &owner->topWaiter;
  while (*p != nullptr && *p != w) p = &(*p)->nextTopWaiter;
  if (*p == w) *p = w->nextTopWaiter;
  w->nextTopWaiter = nullptr;
}

// Inserts t into the entry queue starting at head by active priority (equal priorities in arrival
// order); returns the head of the queue.
ThreadContext* insertWaiter(ThreadContext* head, ThreadContext* t) {
  if (head == nullptr) {
    t->nextWaiter = nullptr;
    return t;
  }
  // With priorities 9, 5, 5 queued, a new 5 goes last and a new 10 becomes the head. When the head
  // changes, the caller must move the lock word copy and the object's index to it.
  if (head->activePriority >= t->activePriority) {
    ThreadContext* p = head;
    while (p->nextWaiter != nullptr && p->nextWaiter->activePriority >= t->activePriority) p = p->nextWaiter;
    t->nextWaiter = p->nextWaiter;
    p->nextWaiter = t;
    return head;
  }
  t->nextWaiter = head;
  return t;
}

// Appending at the tail makes a single notify pick the thread that has waited longest for the
// object.
void waitListAppend(VmRecord* s, ThreadContext* t) {
  t->nextWaiting = nullptr;
  t->prevWaiting = s->waitListTail;
  if (s->waitListTail != nullptr) s->waitListTail->nextWaiting = t;
  else s->waitListHead = t;
  s->waitListTail = t;
}

void waitListUnlink(VmRecord* s, ThreadContext* t) {
  // The tests against head and tail keep the list intact when t is not linked into it.
  if (t->prevWaiting != nullptr) t->prevWaiting->nextWaiting = t->nextWaiting;
  else if (s->waitListHead == t) s->waitListHead = t->nextWaiting;
  if (t->nextWaiting != nullptr) t->nextWaiting->prevWaiting = t->prevWaiting;
  else if (s->waitListTail == t) s->waitListTail = t->prevWaiting;
  t->nextWaiting = t->prevWaiting = nullptr;
}

int32_t treeLevels(VmRecord* s) {
  // A width of 8 gives 4 levels below the root: 16 leaves, the first at index 15.
  int32_t levels = 0;
  while ((1 << levels) < 2 * s->config.priorityTreeWidth) levels++;
  return levels;  // the bottom level's number
}

// A deadlock found while a thread returning from Object.wait enters its lock again: it cannot give
// up without the lock, so instead of the error the report goes to standard error, naming thread r
// (waiting for thread x) and the object r tried to enter, and r's or x's stack follows.
constexpr const char* DEADLOCK_FOR_OBJECT =
    "Deadlock detected! Could not throw com.vantri.kelvra.lang.DeadLockError, because deadlock occurred when "
    "returning from wait and we cannot return without holding the lock. thread %p ('%J') is waiting for "
    "thread %p ('%J'). Tried to enter lock for object: %p ('%C')\n";
constexpr const char* DEADLOCK_AFTER_WAIT =
    "Deadlock detected! Could not throw com.vantri.kelvra.lang.DeadLockError, because deadlock occurred when "
    "returning from wait and we cannot return without holding the lock. thread %p ('%J') is waiting for "
    "thread %p ('%J'). Tried to enter lock after wait for object: %p ('%C'))\n";

void reportDeadlock(ThreadContext* c, const char* format, ThreadContext* r, ThreadContext* x, ObjectRef obj,
                    ThreadContext* dumped) {
  // Raised for both the message and the stack dump, so they are printed under one count; a counter
  // rather than a flag lets such sections nest.
  c->noPreemptCount++;
  kelvraPrint_printErr(c, format, static_cast<void*>(r), kelvraThreads_nameString(r), static_cast<void*>(x),
                       kelvraThreads_nameString(x), static_cast<void*>(kelvraGC_block(obj)),
                       kelvraGC_words(obj)[OBJ_CLASS_WORD]);
  kelvraMisc_dumpThread(c, dumped);
  c->noPreemptCount--;
}

// Looks for y among the threads that wait, directly or through other locks, for a lock x owns. The
// outer loop takes the head waiter of each such lock, the inner one its whole queue. If B waits
// for a lock of A and A now wants a lock of B, the call with x = A and y = B finds B at once.
int32_t findDeadlockDepth(ThreadContext* c, ThreadContext* x, ThreadContext* y, int32_t reentering, int32_t depth) {
  // A cycle left by an earlier wait-return deadlock must not recurse for ever.
  if (depth > (c->vm)->config.maxThreads) return 0;
  for (ThreadContext* w = x->topWaiter; w != nullptr; w = w->nextTopWaiter) {
    for (ThreadContext* r = w; r != nullptr; r = r->nextWaiter) {
      if (r == y || findDeadlockDepth(c, r, y, reentering, depth + 1)) {
        if (reentering) reportDeadlock(c, DEADLOCK_FOR_OBJECT, r, x, r->enteringObject, r);
        // Set on each queued thread of the cycle as the recursion returns. They stay queued;
        // exitCount preserves the mark, and enterSlow acts on it once they run again.
        r->enterResult = MONITOR_ERR_DEADLOCK;
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

uint32_t* kelvraMonitor_wordAddress(ObjectRef obj) { return kelvraGC_words(obj) + 2; }

uint32_t kelvraMonitor_lockValue(ObjectRef obj) { return *kelvraMonitor_wordAddress(obj) >> 8; }

// ---------------------------------------------------------------------------------------------
// Priority counter trees
// ---------------------------------------------------------------------------------------------

int32_t kelvraMonitor_treeMaximum(VmRecord* vm, ThreadContext* t) {
  VmRecord* s = (vm);
  uint16_t* tree = t->priorityCounterTree;
  // The root counts all entries, so 0 there means that no ceiling is recorded; -1 keeps that apart
  // from priority 0.
  if (tree == nullptr || tree[0] == 0) return -1;
  int32_t levels = treeLevels(s);
  // the bottom level holds counters for priorities 0..M only; nodes past the array count 0
  int32_t size = s->config.topPriority + 2 * s->config.priorityTreeWidth;
  int32_t i = 0;
  for (int32_t k = 0; k < levels; k++) {
    int32_t right = 2 * i + 1;
    int32_t index = (1 << (k + 1)) - 1 + right;
    // Taking the right half whenever it has entries leads to the highest priority. With 8 leaves
    // and just priority 5 recorded, i goes 0, 1, 2, 5. The size test comes first because the array
    // ends after the top priority's leaf.
    i = index < size && tree[index] != 0 ? right : 2 * i;
  }
  return i;
}

namespace {
// Changes one counter on each level from the root to the leaf of p, so a node stays the sum of its
// children. For p = 5 and 3 levels the indexes are 0, 2, 5 and 12.
void treeAdd(VmRecord* s, uint16_t* tree, int32_t p, int32_t delta) {
  int32_t levels = treeLevels(s);
  for (int32_t k = 0; k <= levels; k++)
    tree[(1 << k) - 1 + (p >> (levels - k))] = static_cast<uint16_t>(tree[(1 << k) - 1 + (p >> (levels - k))] + delta);
}
}  // namespace

int32_t kelvraMonitor_addCeiling(ThreadContext* c, ThreadContext* t, int32_t q) {
  VmRecord* vm = t->vm;
  VmRecord* s = (vm);
  uint16_t* tree = t->priorityCounterTree;
  // A thread already above the ceiling may not take the lock; the callers report this 0 as
  // MONITOR_ERR_CEILING.
  if (t->activePriority > q) return 0;
  // Without a tree the entry is allowed, but nothing is recorded and no priority is raised.
  if (tree == nullptr) return 1;
  // The counters are 16 bits wide. The root is the largest, so testing it alone protects the
  // others from wrapping.
  if (tree[0] == 65535) return 0;
  treeAdd(s, tree, q, 1);
  t->ceilingPriority = kelvraMonitor_treeMaximum(vm, t);
  kelvraScheduler_updatePriority(c, t);
  return 1;
}

// Takes back one entry of ceiling q and stores the new maximum, but leaves the active priority
// alone; the caller has to have it recomputed.
int32_t kelvraMonitor_removeCeiling(VmRecord* vm, ThreadContext* t, int32_t q) {
  VmRecord* s = (vm);
  uint16_t* tree = t->priorityCounterTree;
  if (tree == nullptr) return 0;
  int32_t bottom = 2 * s->config.priorityTreeWidth - 1 + q;
  // Priority q has no entry, and decrementing would wrap the counters on its path.
  if (tree[bottom] == 0) return 0;
  treeAdd(s, tree, q, -1);
  int32_t m = kelvraMonitor_treeMaximum(vm, t);
  t->ceilingPriority = m < 0 ? 0 : m;
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Entry and exit
// ---------------------------------------------------------------------------------------------

int32_t kelvraMonitor_enterCount(ThreadContext* c, ObjectRef obj, int32_t n, int32_t reentering) {
  VmRecord* vm = c->vm;
  // Clears a result left by an earlier entry, so that enterSlow does not read an old deadlock
  // mark.
  c->enterResult = 0;
  ThreadContext* h;
  uint32_t l = realValue(vm, obj, &h);
  if (held(l)) {
    if (ownerOf(l) == static_cast<uint32_t>(c->threadIndex)) {
      // With a word count one below the maximum and n = 3, the word is set to the maximum and the
      // table gets 2. If the table has no room, the error is returned before the lock is touched.
      const uint32_t total = countOf(l) + static_cast<uint32_t>(n);
      uint32_t v = l + (static_cast<uint32_t>(n) << MONITOR_COUNT_SHIFT);
      if (total > MONITOR_MAX_COUNT) {
        if (!addDeep(c, obj, total - MONITOR_MAX_COUNT)) return MONITOR_ERR_NEST_COUNT;
        v = (l & ~(MONITOR_COUNT_MASK << MONITOR_COUNT_SHIFT)) | (MONITOR_MAX_COUNT << MONITOR_COUNT_SHIFT);
      }
      // While threads queue, the object's word holds the head's index; overwriting it here would
      // lose the queue.
      if (h != nullptr) h->lockWordCopy = v;
      else setLockValue(obj, v);
      return MONITOR_ENTERED;
    }
    return kelvraMonitor_enterSlow(c, c, obj, n, reentering);
  }
  uint32_t q = ceilingOf(l);
  // The ceiling is checked before the lock is taken, so a refusal leaves nothing to undo.
  if (q != 0 && !kelvraMonitor_addCeiling(c, c, static_cast<int32_t>(q))) return MONITOR_ERR_CEILING;
  setLockValue(obj, thin(static_cast<uint32_t>(c->threadIndex), wordCount(c, obj, n), q));
  kelvraScheduler_recordObjectEvent(c, EV_MONITOR_ENTER, c, nullptr, obj);
  return MONITOR_ENTERED;
}

int32_t kelvraMonitor_enter(ThreadContext* c, ObjectRef obj) { return kelvraMonitor_enterCount(c, obj, 1, 0); }

// Queues t for a lock that another thread holds. c is the running thread; it differs from t when a
// notify or interrupt enters the lock for a waiting thread, and then the call returns without
// waiting for the lock.
int32_t kelvraMonitor_enterSlow(ThreadContext* c, ThreadContext* t, ObjectRef obj, int32_t n, int32_t reentering) {
  VmRecord* vm = c->vm;
  VmRecord* s = (vm);
  ThreadContext* h;
  uint32_t l = realValue(vm, obj, &h);
  ThreadContext* q = contextOfIndex(vm, ownerOf(l));
  if (q == nullptr) kelvra_halt(KELVRA_INTERNAL, "monitor owner %u unknown", ownerOf(l));
  if (c == t) kelvraScheduler_recordObjectEvent(c, EV_MONITOR_CONTENDED, t, q, obj);
  bool deadlockOnReentry = false;
  // The search runs before t is queued, so an ordinary entry can fail here with no list to repair.
  // A thread coming back from wait is reported but queued all the same.
  if (s->deadlockCheck && kelvraMonitor_findDeadlock(c, t, q, reentering)) {
    if (!reentering) return MONITOR_ERR_DEADLOCK;
    reportDeadlock(c, DEADLOCK_AFTER_WAIT, q, t, obj, t);
    deadlockOnReentry = true;
  }
  uint32_t ceiling = ceilingOf(l);
  if (ceiling != 0 && !kelvraMonitor_addCeiling(c, t, static_cast<int32_t>(ceiling))) return MONITOR_ERR_CEILING;
  // The old head leaves the owner's list first, because t may become the new head; whichever
  // thread then heads the queue is added again below.
  if (h != nullptr) removeTopWaiter(q, h);
  ThreadContext* head = insertWaiter(h, t);
  // The real value moves with the head. It must be stored before the object's word is replaced by
  // the head's index.
  head->lockWordCopy = l;
  kelvraMonitor_addTopWaiter(vm, q, head->threadIndex);
  setLockValue(obj, static_cast<uint32_t>(head->threadIndex));
  // exitCount reads enterCount when it hands the lock over, and requeueWaiter finds the queue
  // through enteringObject.
  t->enteringObject = obj;
  t->enterCount = n;
  // The owner may now inherit the head waiter's priority, so it is recomputed before t blocks.
  kelvraScheduler_updatePriority(c, q);
  kelvraScheduler_block(c, t, BLOCK_MONITOR_ENTER);
  if (c != t) return MONITOR_ENTERED;
  int32_t result = c->enterResult;
  if (result == MONITOR_ERR_DEADLOCK && !reentering) {
    // Marked as part of a deadlock while it was queued, the thread may own the lock by now and
    // must give it back before it returns the error.
    if (kelvraMonitor_isOwner(c, obj)) kelvraMonitor_exitCount(c, obj, 1, 0);
    return MONITOR_ERR_DEADLOCK;
  }
  return deadlockOnReentry ? MONITOR_ERR_DEADLOCK : result;
}

// Returns the number of entries given up, or 0 if c is not the owner. With all set, every entry
// goes at once, and wait uses the result to restore the same nesting later.
int32_t kelvraMonitor_exitCount(ThreadContext* c, ObjectRef obj, int32_t all, int32_t yieldFlag) {
  VmRecord* vm = c->vm;
  uint32_t l = kelvraMonitor_lockValue(obj);
  uint32_t self = static_cast<uint32_t>(c->threadIndex);
  if (!contended(l)) {
    if (ownerOf(l) != self || countOf(l) == 0) return 0;
    uint32_t count = countOf(l);
    // Entries beyond the word's maximum are given back first; the word stays at the maximum until
    // the table has none left for this object.
    if (count == MONITOR_MAX_COUNT && !all && dropDeep(c, obj)) return 1;
    if (all) count += takeDeep(c, obj);
    if (count == 1 || all) {
      uint32_t q = ceilingOf(l);
      if (q != 0) {
        kelvraMonitor_removeCeiling(vm, c, static_cast<int32_t>(q));
        kelvraScheduler_updatePriority(c, c);
      }
      kelvraScheduler_recordObjectEvent(c, EV_MONITOR_EXIT, c, nullptr, obj);
      // The ceiling stays in the free word, since it belongs to the object and not to the owner.
      setLockValue(obj, thin(0, 0, q));
      return static_cast<int32_t>(count);
    }
    setLockValue(obj, l - (1u << MONITOR_COUNT_SHIFT));
    return 1;
  }
  ThreadContext* h = contextOfIndex(vm, l);
  uint32_t real = h->lockWordCopy;
  if (ownerOf(real) != self) return 0;
  uint32_t count = countOf(real);
  if (!all && count > 1) {
    if (count == MONITOR_MAX_COUNT && dropDeep(c, obj)) return 1;
    // The lock stays owned, so only the copy kept by the head waiter changes.
    h->lockWordCopy = real - (1u << MONITOR_COUNT_SHIFT);
    return 1;
  }
  if (all) count += takeDeep(c, obj);
  uint32_t q = ceilingOf(real);
  // Removes c's entry alone; h already recorded its own for this ceiling when it was queued.
  if (q != 0) kelvraMonitor_removeCeiling(vm, c, static_cast<int32_t>(q));
  removeTopWaiter(c, h);
  // Ownership passes here with the count h asked for. After a wait that may exceed the word's
  // maximum, and wordCount then puts the rest in h's table.
  uint32_t v = thin(static_cast<uint32_t>(h->threadIndex), wordCount(h, obj, h->enterCount), q);
  ThreadContext* next = h->nextWaiter;
  if (next != nullptr) {
    // The next waiter becomes the head: it keeps the real value, now naming h as owner, and joins
    // h's list of top waiters.
    next->lockWordCopy = v;
    kelvraMonitor_addTopWaiter(vm, h, next->threadIndex);
    setLockValue(obj, static_cast<uint32_t>(next->threadIndex));
  } else {
    setLockValue(obj, v);
  }
  h->nextWaiter = nullptr;
  h->enteringObject = 0;
  kelvraScheduler_recordObjectEvent(c, EV_MONITOR_EXIT, c, nullptr, obj);
  kelvraScheduler_recordObjectEvent(c, EV_MONITOR_ENTER, h, nullptr, obj);
  // A deadlock mark must survive the hand-over, so that h can report it when it runs.
  if (h->enterResult != MONITOR_ERR_DEADLOCK) h->enterResult = 0;
  kelvraScheduler_unblockAndRecompute(c, h, BLOCK_MONITOR_ENTER, yieldFlag);
  return static_cast<int32_t>(count);
}

int32_t kelvraMonitor_exit(ThreadContext* c, ObjectRef obj) { return kelvraMonitor_exitCount(c, obj, 0, 1); }

void kelvraMonitor_enterHaltOnError(ThreadContext* c, ObjectRef obj) {
  int32_t r = kelvraMonitor_enter(c, obj);
  if (r != 0) kelvra_halt(KELVRA_INTERNAL, "monitor enter failed (%ld)", static_cast<long>(r));
}

void kelvraMonitor_exitHaltOnError(ThreadContext* c, ObjectRef obj) {
  int32_t r = kelvraMonitor_exit(c, obj);
  // A result of 0 means the thread did not own the monitor.
  if (r <= 0) kelvra_halt(KELVRA_INTERNAL, "monitor exit failed (%ld)", static_cast<long>(r));
}

int32_t kelvraMonitor_isOwner(ThreadContext* c, ObjectRef obj) {
  ThreadContext* h;
  // Reading through realValue gives the right owner even while the object's word holds a waiter's
  // index.
  uint32_t l = realValue(c->vm, obj, &h);
  return countOf(l) != 0 && ownerOf(l) == static_cast<uint32_t>(c->threadIndex);
}

ThreadContext* kelvraMonitor_getOwner(ThreadContext* c, ObjectRef obj) {
  ThreadContext* h;
  uint32_t l = realValue(c->vm, obj, &h);
  return countOf(l) != 0 ? contextOfIndex(c->vm, ownerOf(l)) : nullptr;
}

int32_t kelvraMonitor_getCeiling(ThreadContext* c, ObjectRef obj) {
  ThreadContext* h;
  return static_cast<int32_t>(ceilingOf(realValue(c->vm, obj, &h)));
}

int32_t kelvraMonitor_setCeiling(ThreadContext* c, ObjectRef obj, int32_t ceiling) {
  (void)c;
  uint32_t l = kelvraMonitor_lockValue(obj);
  // A ceiling can be set only on a free monitor, because owners and waiters have already recorded
  // the old one in their trees. Setting 0 removes the ceiling.
  if (contended(l) || held(l)) return 0;
  setLockValue(obj, thin(0, 0, static_cast<uint32_t>(ceiling) & MONITOR_CEILING_MASK));
  return 1;
}

void kelvraMonitor_addTopWaiter(VmRecord* vm, ThreadContext* owner, int32_t index) {
  ThreadContext* w = contextOfIndex(vm, static_cast<uint32_t>(index));
  ThreadContext* first = owner->topWaiter;
  // The comparison is strict, so a waiter of equal priority goes behind those already listed.
  if (first == nullptr || w->activePriority > first->activePriority) {
    w->nextTopWaiter = first;
    owner->topWaiter = w;
    return;
  }
  ThreadContext* p = first;
  while (p->nextTopWaiter != nullptr && p->nextTopWaiter->activePriority >= w->activePriority) p = p->nextTopWaiter;
  w->nextTopWaiter = p->nextTopWaiter;
  p->nextTopWaiter = w;
}

// Puts t back at its place in the entry queue after its priority changed. Returns the lock's owner
// if that thread's priority must be recomputed, or nullptr if nothing changed for it or t is not
// queued for a lock.
ThreadContext* kelvraMonitor_requeueWaiter(VmRecord* vm, ThreadContext* t) {
  ObjectRef obj = t->enteringObject;
  if (obj == 0) return nullptr;
  uint32_t l = kelvraMonitor_lockValue(obj);
  if (!contended(l)) return nullptr;
  ThreadContext* h = contextOfIndex(vm, l);
  // Kept from before the move so that the final test can compare the new head's priority with it.
  int32_t a = h->activePriority;
  uint32_t real = h->lockWordCopy;
  ThreadContext* q = contextOfIndex(vm, ownerOf(real));
  removeTopWaiter(q, h);
  ThreadContext* rest;
  if (h == t) {
    // If t was the head, the remaining queue starts at its successor and may be empty;
    // insertWaiter then makes t the head again.
    rest = t->nextWaiter;
  } else {
    rest = h;
    ThreadContext* p = h;
    while (p->nextWaiter != nullptr && p->nextWaiter != t) p = p->nextWaiter;
    if (p->nextWaiter == t) p->nextWaiter = t->nextWaiter;
  }
  ThreadContext* head = insertWaiter(rest, t);
  // Written even if the head is the same thread, as the real value must be with whichever thread
  // the object's word names.
  head->lockWordCopy = real;
  setLockValue(obj, static_cast<uint32_t>(head->threadIndex));
  kelvraMonitor_addTopWaiter(vm, q, head->threadIndex);
  // The owner inherits from the head: recompute it when the head or the head's priority changed
  // (t's own priority has already been stored when t heads the queue).
  return (head != h || head == t || head->activePriority != a) ? q : nullptr;
}

int32_t kelvraMonitor_findDeadlock(ThreadContext* c, ThreadContext* x, ThreadContext* y, int32_t reentering) {
  return findDeadlockDepth(c, x, y, reentering, 0);
}

// ---------------------------------------------------------------------------------------------
// wait, notify, interrupt
// ---------------------------------------------------------------------------------------------

int32_t kelvraMonitor_wait(ThreadContext* c, ObjectRef obj, int32_t clock, int64_t ms, int32_t ns, int32_t absolute) {
  VmRecord* vm = c->vm;
  VmRecord* s = (vm);
  if (!kelvraMonitor_isOwner(c, obj)) return MONITOR_WAIT_NOT_OWNER;
  if (c->pendingInterrupt != 0) {
    // A plain interrupt is used up by reporting it; another pending value stays for the caller to
    // find.
    if (c->pendingInterrupt == s->plainInterrupt) c->pendingInterrupt = 0;
    return MONITOR_WAIT_INTERRUPTED;
  }
  c->waitCeilingPriority = kelvraMonitor_getCeiling(c, obj);
  // All entries are given up and their number is kept, so a thread nested three deep owns the lock
  // three deep again after the wait.
  c->enterCount = kelvraMonitor_exitCount(c, obj, 1, 0);
  waitListAppend(s, c);
  // This field also tells how the wait ended: notify clears it, whereas a deadline or an interrupt
  // leaves it set.
  c->waitObject = obj;
  int32_t g = 0;
  // A relative time of 0 ms and 0 ns means waiting without a deadline; an absolute time is used
  // even if it is 0.
  if (absolute || ms != 0 || ns != 0) g = kelvraScheduler_timedBlock(c, BLOCK_MONITOR_TIMED_WAIT, clock, ms, ns, absolute);
  else kelvraScheduler_block(c, c, BLOCK_MONITOR_WAIT);
  int32_t h, entered;
  if (c->waitObject == obj) {
    waitListUnlink(s, c);
    c->waitObject = 0;
    h = g == 1 ? MONITOR_WAIT_DEADLINE : MONITOR_WAIT_WOKEN;
    // The interrupting thread has already entered the lock for this one through reacquireFor.
    // Entering again would double the count, so only the stored result is taken.
    if (c->pendingInterrupt != 0 && kelvraMonitor_isOwner(c, obj)) {
      if (c->pendingInterrupt == s->plainInterrupt) c->pendingInterrupt = 0;
      entered = c->enterResult;
      h = MONITOR_WAIT_INTERRUPTED;
    } else {
      // Nobody entered the lock on this thread's behalf, so it does so itself with the saved count
      // and waits in the entry queue if necessary.
      entered = kelvraMonitor_enterCount(c, obj, c->enterCount, 1);
      c->enterResult = entered;
    }
  } else {
    // wakeWaiters has already unlinked the thread and had the lock entered for it; the outcome is
    // in enterResult.
    entered = c->enterResult;
    h = MONITOR_WAIT_NOTIFIED;
  }
  c->waitCeilingPriority = 0;
  if (entered == MONITOR_ERR_DEADLOCK) return MONITOR_WAIT_DEADLOCK;
  return entered != 0 ? MONITOR_WAIT_NOT_OWNER : h;
}

void kelvraMonitor_reacquireFor(ThreadContext* c, ThreadContext* t, ObjectRef obj) {
  ThreadContext* h;
  uint32_t l = realValue(c->vm, obj, &h);
  if (held(l)) {
    // The lock is held, usually by the notifier, so t moves to the entry queue and gets the lock
    // from a later exit.
    t->enterResult = kelvraMonitor_enterSlow(c, t, obj, t->enterCount, 1);
  } else {
    uint32_t q = ceilingOf(l);
    if (q != 0 && !kelvraMonitor_addCeiling(c, t, static_cast<int32_t>(q))) {
      t->enterResult = MONITOR_ERR_CEILING;
    } else {
      // On a free lock t becomes the owner at once, with the nesting it had before the wait.
      setLockValue(obj, thin(static_cast<uint32_t>(t->threadIndex), wordCount(t, obj, t->enterCount), q));
      kelvraScheduler_recordObjectEvent(c, EV_MONITOR_ENTER, t, nullptr, obj);
      t->enterResult = 0;
    }
  }
  // Only the wait reasons are lifted. This comes last, so a t that enterSlow queued is already
  // blocked for entry when its wait ends.
  kelvraScheduler_unblock(c, t, BLOCK_MONITOR_WAIT | BLOCK_MONITOR_TIMED_WAIT, 1);
}

namespace {
void wakeWaiters(ThreadContext* c, ObjectRef obj, int32_t all) {
  VmRecord* s = (c->vm);
  ThreadContext* p = s->waitListHead;
  while (p != nullptr) {
    // Read before the unlink, which clears the links of p.
    ThreadContext* next = p->nextWaiting;
    // A thread whose wait has already ended, for instance by its deadline, may still be linked
    // until it runs. The second test skips it, so a single notify goes to a thread that is really
    // waiting.
    if (p->waitObject == obj && (p->blockedReasons & (BLOCK_MONITOR_WAIT | BLOCK_MONITOR_TIMED_WAIT)) != 0) {
      waitListUnlink(s, p);
      // Cleared before the lock is entered for p, so that p sees a notification when it resumes.
      p->waitObject = 0;
      kelvraMonitor_reacquireFor(c, p, obj);
      if (!all) break;
    }
    p = next;
  }
}
}  // namespace

int32_t kelvraMonitor_notify(ThreadContext* c, ObjectRef obj, int32_t all) {
  if (!kelvraMonitor_isOwner(c, obj)) return 0;
  wakeWaiters(c, obj, all);
  return 1;
}

// Skips the owner check that notify makes; if the lock is free, the first matching waiter becomes
// the owner and the others queue behind it.
void kelvraMonitor_notifyAllUnowned(ThreadContext* c, ObjectRef obj) { wakeWaiters(c, obj, 1); }

void kelvraMonitor_interruptContext(ThreadContext* c, ThreadContext* t, ObjectRef v) {
  VmRecord* s = (c->vm);
  if (v == 0) {
    t->pendingInterrupt = 0;
    return;
  }
  // An interrupt is already pending, so no second wake-up is made. A plain interrupt does not
  // replace the stored value, but another value does.
  if (t->pendingInterrupt != 0) {
    if (v != s->plainInterrupt) t->pendingInterrupt = v;
    return;
  }
  // Stored before the thread is woken, because wait reads it to tell an interrupt from a deadline.
  // waitObject is left set for the same reason.
  t->pendingInterrupt = v;
  int32_t reasons = t->blockedReasons;
  if (t->waitObject != 0 && (reasons & (BLOCK_MONITOR_WAIT | BLOCK_MONITOR_TIMED_WAIT)) != 0)
    kelvraMonitor_reacquireFor(c, t, t->waitObject);
  else if ((reasons & (BLOCK_UNSAFE_PARK | BLOCK_UNSAFE_TIMED_PARK)) != 0)
    kelvraScheduler_unblock(c, t, BLOCK_UNSAFE_PARK | BLOCK_UNSAFE_TIMED_PARK, 0);
}

void kelvraMonitor_setThreadInterrupt(ThreadContext* c, ObjectRef threadObject, ObjectRef value) {
  ThreadContext* t = kelvraThreads_lockThreadContext(c, threadObject);
  // With no context there is nothing to interrupt, and the unlock is skipped as well.
  if (t == nullptr) return;
  kelvraMonitor_interruptContext(c, t, value);
  kelvraThreads_unlockThreadContext(c, threadObject);
}

ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext* c) { return kelvraGC_allocRootObject(c, 0, 3); }

// A lock value of 0 already reads as free and without a ceiling, so no set-up is done here.
void kelvraMonitor_initObjectMonitor(ThreadContext*, ObjectRef) {}
void kelvraMonitor_initVM(VmRecord*) {}
