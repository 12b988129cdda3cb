// The scheduler event log: 8-byte records with a big-endian time-stamp delta, text and object
// continuations, the room rule, SET_TIME, CPU_SPEED at the end of a recording, OVERFLOW with a
// snapshot, and the records a real hand-over writes.
#include "test_gc_heap_fixture.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

// Joins four bytes, most significant first. Each of the upper three is widened to unsigned 32 bits
// before its shift, so a byte of 0x80 or more does not shift into the sign bit of an int.
uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Drives the log from the test's own thread through one hand-made context. Its index is 3, which
// is the thread number the tests look for in the record bytes.
class EventLog : public ::testing::Test {
 protected:
  Fixture f;
  ThreadContext* c = nullptr;
  void SetUp() override {
    f.setUp(false, 0);
    c = kelvraThreads_allocContext(f.vm, 3, 64);
    c->state = THREAD_IN_VM;
  }
  void TearDown() override {
    // One test links c into the list of all threads, so the list is emptied before c is freed and
    // keeps no pointer to it.
    f.vm->allThreads = nullptr;
    kelvraResources_freeBasic(c);
    f.tearDown();
  }
};

TEST_F(EventLog, FreshRecordingStartsAndUserTextFillsSevenCharactersPerRecord) {
  uint8_t log[256] = {};
  const int32_t mask = (1 << EV_USER);
  // The return value is the length of the recording that ends with this call: 0 here, as none was
  // running.
  EXPECT_EQ(kelvraScheduler_setRecordingBytes(c, log, sizeof log, mask), 0);
  ASSERT_EQ(f.vm->logLength, 8);
  EXPECT_EQ(log[0], EV_START);
  // Two continuations of seven characters hold this text exactly. The last character, 0x20ac, does
  // not fit in one byte and is logged as '?'.
  const uint16_t text[14] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 0x20ac};
  kelvraScheduler_recordUserEventText(c, 0x0102, text, 14);
  ASSERT_EQ(f.vm->logLength, 32) << "a 14-character text needs exactly two continuations";
  const uint8_t* user = log + 8;
  EXPECT_EQ(user[0], EV_USER);
  EXPECT_EQ(user[5], 3);
  EXPECT_EQ(user[6], 1);
  EXPECT_EQ(user[7], 2);
  EXPECT_EQ(log[16], EV_CONTINUED);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(log + 17), 7), "abcdefg");
  EXPECT_EQ(log[24], EV_CONTINUED);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(log + 25), 7), "hijklm?");
  kelvraScheduler_recordUserEventText(c, 5, nullptr, 0);
  // 32 bytes so far, plus the event and one continuation, make 48. The continuation starts at 40,
  // its text fills 41 to 46, and byte 47 stays zero.
  ASSERT_EQ(f.vm->logLength, 48);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(log + 41), 6), "<null>");
  EXPECT_EQ(log[47], 0);
}

TEST_F(EventLog, LongPauseWritesSetTimeAndTheEventCarriesNoDelta) {
  uint8_t log[128] = {};
  kelvraScheduler_setRecordingBytes(c, log, sizeof log, 1 << EV_RESCHEDULE);
  int32_t at = f.vm->logLength;
  // Moves the last event back by 2 * 2^32 ticks, so the next delta no longer fits in 32 bits and
  // its high word is 2. The low word depends on the ticks that pass in between, so it is not
  // checked.
  f.vm->lastEventTsc = __builtin_ia32_rdtsc() - (uint64_t{2} << 32);
  ASSERT_EQ(kelvraScheduler_writeEvent(f.vm, EV_RESCHEDULE, c, 9, 8), 1);
  ASSERT_EQ(f.vm->logLength, at + 24);
  const uint8_t* p = log + at;
  EXPECT_EQ(p[0], EV_SET_TIME);
  EXPECT_EQ(p[5], 3);
  EXPECT_EQ(p[8], EV_CONTINUED);
  EXPECT_EQ(be32(p + 9), 2u) << "high word of the delta";
  EXPECT_EQ(p[13], 3);
  EXPECT_EQ(p[16], EV_RESCHEDULE);
  // SET_TIME has already carried the whole pause, so the event after it adds nothing.
  EXPECT_EQ(be32(p + 17), 0u);
  EXPECT_EQ(p[21], 3);
  EXPECT_EQ(p[22], 9);
  EXPECT_EQ(p[23], 8);
}

TEST_F(EventLog, RecordsStartOnlyWithElevenBytesFreeAndStopWritesCpuSpeed) {
  uint8_t log[64] = {};
  // The log is told of only 24 bytes. The first event starts at 8 with 16 bytes free and is
  // written; the second would start at 16 with 8 free, fewer than eleven, and is refused.
  kelvraScheduler_setRecordingBytes(c, log, 24, 1 << EV_RESCHEDULE);  // START at 0
  EXPECT_EQ(kelvraScheduler_writeEvent(f.vm, EV_RESCHEDULE, c, 0, 0), 1);
  EXPECT_EQ(kelvraScheduler_writeEvent(f.vm, EV_RESCHEDULE, c, 0, 0), 0);
  EXPECT_EQ(f.vm->logLength, 16);
  // stopping rewinds until a pair of records fits: 16 + 15 >= 24, so the pair goes at 8
  EXPECT_EQ(kelvraScheduler_setRecordingBytes(c, nullptr, 0, 0), 24);
  // The pair overwrites the event that stood at 8, and the 24 returned above is the end of the
  // pair.
  EXPECT_EQ(log[8], EV_CPU_SPEED);
  EXPECT_EQ(log[16], EV_CONTINUED);
  EXPECT_EQ(f.vm->logBytes, nullptr);
  uint8_t tiny[12] = {};
  kelvraScheduler_setRecordingBytes(c, tiny, sizeof tiny, 0);
  EXPECT_EQ(kelvraScheduler_setRecordingBytes(c, nullptr, 0, 0), 8) << "no CPU_SPEED pair in fewer than 16 bytes";
  EXPECT_EQ(tiny[0], EV_START);
  EXPECT_EQ(tiny[8], 0);
}

TEST_F(EventLog, NewArrayAfterAFullOneWritesOverflowAndASnapshot) {
  // START takes 8 of the 16 bytes and leaves 8, too few for another record, so this array counts
  // as full.
  uint8_t full[16] = {};
  kelvraScheduler_setRecordingBytes(c, full, sizeof full, 0);
  f.vm->allThreads = c;
  c->nextThread = nullptr;
  c->state = THREAD_BLOCKED;
  c->blockedReasons = BLOCK_MONITOR_WAIT | BLOCK_UNUSED;
  // The two priorities differ so that the checks below can tell their bytes apart: the native
  // index is in byte 6, the base priority in byte 7.
  c->basePriority = 6;
  c->nativePriorityIndex = 7;
  uint8_t next[128] = {};
  const int32_t mask = (1 << EV_STATE_CHANGE) | (1 << EV_PRIORITY_CHANGE) | (1 << EV_SET_NAME) | (1 << EV_OVERFLOW);
  EXPECT_EQ(kelvraScheduler_setRecordingBytes(c, next, sizeof next, mask), 8);
  // Six records of 8 bytes, with the blocked thread's reasons in the continuation at 16. START
  // comes last although the mask does not select it.
  const uint8_t expectedKinds[] = {EV_OVERFLOW, EV_STATE_CHANGE, EV_CONTINUED, EV_SET_NAME, EV_PRIORITY_CHANGE, EV_START};
  ASSERT_EQ(f.vm->logLength, static_cast<int32_t>(8 * sizeof expectedKinds));
  for (size_t i = 0; i < sizeof expectedKinds; i++) EXPECT_EQ(next[8 * i], expectedKinds[i]) << i;
  EXPECT_EQ(next[8 + 6], THREAD_BLOCKED);
  EXPECT_EQ(next[8 + 7], 3);
  EXPECT_EQ(be32(next + 17), static_cast<uint32_t>(BLOCK_MONITOR_WAIT | BLOCK_UNUSED));
  EXPECT_EQ(next[32 + 6], 7);
  EXPECT_EQ(next[32 + 7], 6);
  EXPECT_EQ(c->lastOsCpu, -1);
}

TEST_F(EventLog, MonitorEventsCarryTheObject) {
  uint8_t log[64] = {};
  kelvraScheduler_setRecordingBytes(c, log, sizeof log, (1 << EV_MONITOR_CONTENDED));
  kelvraScheduler_recordObjectEvent(c, EV_MONITOR_CONTENDED, c, c, 0x01020304);
  kelvraScheduler_recordObjectEvent(c, EV_MONITOR_ENTER, c, nullptr, 0x01020304);  // not enabled
  ASSERT_EQ(f.vm->logLength, 24);
  EXPECT_EQ(log[8], EV_MONITOR_CONTENDED);
  EXPECT_EQ(log[14], 3);
  EXPECT_EQ(log[16], EV_CONTINUED);
  EXPECT_EQ(be32(log + 17), 0x01020304u);
}

// The collector's START_GC and STOP_GC records are written exactly when the mask selects their kind.
TEST_F(EventLog, CollectorEventsFollowTheMask) {
  // The mask is built from the EV_ constants and the call takes the EVENT_ ones, so the cases pass
  // only while both sets have the same values.
  struct Case { int32_t mask; int32_t kind; bool written; };
  const Case cases[] = {{(1 << EV_START_GC) | (1 << EV_STOP_GC), EVENT_START_GC, true},
                        {(1 << EV_STOP_GC), EVENT_STOP_GC, true},
                        {(1 << EV_STOP_GC), EVENT_START_GC, false},
                        {(1 << EV_USER), EVENT_STOP_GC, false}};
  for (const Case& k : cases) {
    uint8_t log[64] = {};
    kelvraScheduler_setRecordingBytes(c, log, sizeof log, k.mask);
    const int32_t at = f.vm->logLength;
    kelvraGC_recordEvent(c, k.kind);
    ASSERT_EQ(f.vm->logLength, at + (k.written ? 8 : 0)) << k.mask << " " << k.kind;
    if (k.written) {
      EXPECT_EQ(log[at], k.kind);
    }
    // Stops the recording before this round's array goes out of scope; the next round then starts
    // fresh instead of replacing a running one.
    kelvraScheduler_setRecordingBytes(c, nullptr, 0, 0);
  }
}

// Recording into Java byte arrays of the heap, a small one and one large enough to be a block tree:
// the records read back through the array accessors as they were written.
TEST_F(EventLog, RecordsGoIntoJavaByteArrays) {
  testheap::Heap heap;
  heap.createReady();
  for (int32_t length : {64, 6000}) {
    ObjectRef array = kelvraGC_allocArray8(heap.ctx, length);
    ASSERT_NE(array, 0u);
    EXPECT_EQ(kelvraScheduler_setRecording(c, array, 1 << EV_USER), 0);
    const uint16_t text[3] = {'x', 'y', 'z'};
    int32_t records = 0;
    // The same eleven-byte rule. With length 64 the texts start at 8, 24 and 40, and the loop ends
    // at 56. The limit of 500 ends the loop even if the log stops growing.
    while (f.vm->logLength + 7 < length - 3 && records < 500) {
      kelvraScheduler_recordUserEventText(c, 0x0a0b, text, 3);
      records++;
    }
    int32_t written = kelvraScheduler_setRecording(c, 0, 0);
    ASSERT_GT(written, 16);
    EXPECT_EQ(kelvraGC_GetArray8(array, 0), static_cast<uint32_t>(EV_START));
    for (int32_t r = 0; r < records; r++) {
      int32_t at = 8 + 16 * r;
      // Stopping may have overwritten the last text. With length 64 the closing pair goes at 48,
      // so the text at 40 is skipped.
      if (at + 16 > written - 16) break;
      EXPECT_EQ(kelvraGC_GetArray8(array, at), static_cast<uint32_t>(EV_USER)) << length << " " << r;
      EXPECT_EQ(kelvraGC_GetArray8(array, at + 5), 3u);
      EXPECT_EQ(kelvraGC_GetArray8(array, at + 6), 0x0au);
      EXPECT_EQ(kelvraGC_GetArray8(array, at + 7), 0x0bu);
      EXPECT_EQ(kelvraGC_GetArray8(array, at + 10), static_cast<uint32_t>('y'));
    }
    EXPECT_EQ(kelvraGC_GetArray8(array, written - 16), static_cast<uint32_t>(EV_CPU_SPEED));
  }
  // The memory base is a global, so it is set from the fixture's own heap again before TearDown
  // runs.
  kelvraMemoryBase = reinterpret_cast<uint64_t>(f.heap) - 4096 * 32;
}

// A hand-over between two pooled threads, recorded: the started thread becomes ready, then runs.
TEST(EventLogThreads, HandOverIsRecordedAsStateChanges) {
  Fixture f;
  f.setUp(false, 2);
  static uint8_t log[4096];
  memset(log, 0, sizeof log);
  std::atomic<int> written{0};
  f.startFromOutside(1, 3, [&](ThreadContext* t) {
    kelvraScheduler_setRecordingBytes(t, log, sizeof log, (1 << EV_STATE_CHANGE) | (1 << EV_RESCHEDULE_REQUEST));
    f.startFromVm(t, 2, 8, [&](ThreadContext* h) { f.vmWork(h); });
    // Thread 2 has the higher priority and takes the CPU at a sync point in here, so its changes
    // are logged before the recording stops.
    f.vmWork(t, 3);
    written = kelvraScheduler_setRecordingBytes(t, nullptr, 0, 0);
  });
  ASSERT_TRUE(f.waitFinished(1));
  ASSERT_TRUE(f.waitFinished(2));
  std::vector<int> states2;
  bool requestFor1 = false;
  for (int i = 0; i + 8 <= written.load(); i += 8) {
    // Byte 5 is the thread index and byte 6 the new state. Testing the kind first keeps
    // continuations out.
    if (log[i] == EV_STATE_CHANGE && log[i + 5] == 2) states2.push_back(log[i + 6]);
    if (log[i] == EV_RESCHEDULE_REQUEST && log[i + 6] == 1) requestFor1 = true;
  }
  std::string seen;
  for (int i = 0; i + 8 <= written.load(); i += 8)
    seen += std::to_string(log[i]) + ":" + std::to_string(log[i + 5]) + ":" + std::to_string(log[i + 6]) + " ";
  // the snapshot shows thread 2 idle (blocked); its start makes it ready, then it runs
  ASSERT_GE(states2.size(), 3u) << seen;
  // Only the first three changes are fixed; more may follow as thread 2 goes on.
  EXPECT_EQ(states2[0], THREAD_BLOCKED);
  EXPECT_EQ(states2[1], THREAD_READY);
  EXPECT_EQ(states2[2], THREAD_IN_VM);
  EXPECT_TRUE(requestFor1) << "the starter was asked to give up the CPU";
  f.tearDown();
}

}  // namespace
