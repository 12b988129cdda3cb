// Diagnostic dumps on standard error: a thread's Java stack slot by slot, with the frame headers
// decoded, locals named and references identified; a line of why a thread is blocked; a class with
// its flags, superclasses, inner classes and members; a class's constant pool entry by entry. Used
// by the fatal-error report of JNI, the checked-JNI reports and the deadlock report of the
// monitors. The dumps read another thread's stacks without stopping it: a dump of a running thread
// is a snapshot that may be inconsistent. They allocate nothing.
#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_image.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_monitor.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_reflect.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

// Method flag: the method is called through its own stack entry.
constexpr uint32_t METHOD_OWN_STACK_ENTRY = 0x2000;
// Method flag: the saved position of its caller already names the invoke instruction.
constexpr uint32_t METHOD_CALLER_PC_EXACT = 0x4000;
// The length of an invoke instruction, taken off a caller's saved position for its source line.
constexpr int32_t INVOKE_LENGTH = 3;

// Pairs one blocked-reason mask with the word printed for it. `bit` is the mask itself, not a bit
// number, because kelvraMisc_printThreadState compares it for equality with a shifted 1.
struct BlockedName {
  int32_t bit;
  const char* name;
};
// A reason without an entry here is still reported, as its mask in hexadecimal, so a new BLOCK_
// constant stays visible before it gets a name.
constexpr BlockedName kBlockedNames[] = {
    {BLOCK_SUSPEND, "SUSPEND"},
    {BLOCK_COST_OVERRUN, "COST_OVERRUN"},
    {BLOCK_MONITOR_ENTER, "MONITOR_ENTER"},
    {BLOCK_MONITOR_WAIT, "MONITOR_WAIT"},
    {BLOCK_WAIT_FOR_FINALIZABLE, "WAIT_FOR_FINALIZABLE"},
    {BLOCK_JVMTI_SUSPEND, "JVMTI_SUSPEND"},
    {BLOCK_WAIT_FOR_RESERVED_MEMORY, "WAIT_FOR_RESERVED_MEMORY"},
    {BLOCK_MONITOR_TIMED_WAIT, "MONITOR_TIMED_WAIT"},
    {BLOCK_UNSAFE_PARK, "UNSAFE_PARK"},
    {BLOCK_STACK_INSPECTION, "STACK_INSPECTION"},
    {BLOCK_UNSAFE_TIMED_PARK, "UNSAFE_TIMED_PARK"},
};

// A dump needs native stack; at the limit it prints nothing.
bool stackLeft(ThreadContext* ctx) {
  // The address of the running frame stands for the current stack depth. The stack grows
  // downwards, so an address above the limit means there is room; a thread with no recorded limit
  // passes.
  return ctx->nativeStackLimit == nullptr ||
         static_cast<char*>(__builtin_frame_address(0)) > static_cast<char*>(ctx->nativeStackLimit);
}

// 1 when the reference names a block of the heap.
bool inHeap(ThreadContext* ctx, uint32_t ref) {
  // A range check only: it does not show that an object starts at that block. Without a chunk it
  // answers false, so non-zero references are then reported as invalid rather than followed.
  const GcRecord* gc = ctx->gcRecord;
  if (gc == nullptr || gc->chunk == nullptr) return false;
  const uint32_t first = kelvraGC_chunkFirstRef(gc->chunk);
  // `ref >= first` has to come first, because the unsigned subtraction would wrap for a smaller
  // reference. With first = 100 and 50 used blocks, 100 to 149 pass and 150 fails.
  return ref >= first && ref - first < gc->chunk->usedBlocks;
}

// A context without a thread object has no name to read, so 0 is returned instead of reading
// through a null reference.
ObjectRef threadName(ThreadContext* t) {
  return t->threadObject != 0 ? ObjectRef(kelvraGC_getObjectWord(t->threadObject, KELVRA_THREAD_WORD_NAME)) : 0;
}

// What the object a valid non-zero tag refers to is.
void identify(ThreadContext* ctx, ObjectRef object) {
  // The caller must have checked that the object lies in the heap, since its class word is read at
  // once. The tests then run from the cheapest to the riskiest: comparisons with known classes
  // need no further read, and the class reference is followed only after inHeap has accepted it.
  VmRecord* vm = ctx->vm;
  const ObjectRef cls = kelvraGC_getObjectWord(object, OBJ_CLASS_WORD);
  if (cls == 0) {
    kelvraPrint_printErr(ctx, " [class==null]");
  } else if (cls == vm->wkClass_java_lang_String) {
    kelvraPrint_printErr(ctx, " [String:\"%J\"]", object);
  } else if (cls == kelvraInterpreter_primitiveArrayClass(ctx, TYPE_ID_CHAR)) {
    kelvraPrint_printErr(ctx, " [char[]:\"%J\"]", object);
  } else if (cls == vm->wkClass_java_lang_reflect_Method) {
    // A reflection object is not the VM's own method block, so the member behind it is fetched
    // first; the declaring class and the signature are printed from that.
    const ObjectRef member = kelvraReflect_memberOf(ctx, object);
    kelvraPrint_printErr(ctx, " [method:\"%C.%M\"]", kelvraInterpreter_declaringClass(member), member);
  } else if (!inHeap(ctx, cls)) {
    kelvraPrint_printErr(ctx, " [non-object block: invalid class reference]");
  } else if (kelvraGC_getObjectWord(cls, OBJ_CLASS_WORD) == vm->wkClass_java_lang_Class) {
    // A block whose own class is java.lang.Class is taken to be a class, which makes the object an
    // instance of it. The text says "guess" because this rests on the words found, not on knowing
    // that the block is an object.
    kelvraPrint_printErr(ctx, " [class guess: %C]", cls);
  } else {
    kelvraPrint_printErr(ctx, " [non-object block: class reference points to non-class block]");
  }
}

// The locals and argument slots of a frame's method.
void frameCounts(ObjectRef method, int32_t* locals, int32_t* arguments, bool* receiver) {
  *locals = kelvraInterpreter_maxLocals(method);
  *arguments = kelvraInterpreter_argumentSlots(method);
  *receiver = (kelvraInterpreter_methodFlags(method) & METHOD_ACC_STATIC) == 0;
}

}  // namespace

ObjectRef kelvraMisc_currentMethod(ThreadContext* ctx) {
  // Both tests come before any indexing: without a frame the masked value would not be a usable
  // stack position.
  if (ctx->frameIndex == KELVRA_NO_FRAME || ctx->stackTop == 0) return 0;
  // Frame links carry flag bits next to the index, so the mask has to be applied before the value
  // can index the stack.
  const int32_t f = int32_t(uint32_t(ctx->frameIndex) & FRAME_LINK_MASK);
  return ctx->refTags[f + FRAME_METHOD];
}

// Follows the caller links and stores one method per frame. It checks each link before using it,
// so a damaged or changing stack ends the walk early with what was gathered so far.
int32_t kelvraMisc_frameMethods(ThreadContext* thread, ObjectRef* out, int32_t max) {
  int32_t n = 0;
  if (thread->frameIndex == KELVRA_NO_FRAME || thread->stackTop == 0) return 0;
  uint32_t f = uint32_t(thread->frameIndex) & FRAME_LINK_MASK;
  // The highest slot read is tested against the capacity before the read. The sum is unsigned, so
  // a wild link fails this test instead of becoming a negative index.
  while (n < max && f != uint32_t(KELVRA_NO_FRAME) && f + FRAME_METHOD < uint32_t(thread->valueStackCapacity)) {
    out[n++] = thread->refTags[f + FRAME_METHOD];
    const uint32_t caller = uint32_t(thread->valueStack[f + FRAME_CALLER_FRAME]) & FRAME_LINK_MASK;
    // Each accepted link is strictly lower than the last, so the walk must end. A frame at 40
    // whose link names 40 or 52 stops here with its own method already stored; the no-frame mark
    // is exempt and ends the loop by its condition.
    if (caller != uint32_t(KELVRA_NO_FRAME) && caller >= f) break;   // callers lie below their callees
    f = caller;
  }
  return n;
}

// Searches the table in its stored order and returns the first match. The two outputs are written
// only on success, so the caller's values survive a result of 0.
int32_t kelvraMisc_localVariableAt(ThreadContext* ctx, ObjectRef method, int32_t position, int32_t slot,
                                   int32_t* nameIndex, int32_t* descriptorIndex) {
  int32_t cursor = 0;
  const int32_t entries = kelvraClasses_localVariableCount(ctx, method, &cursor);
  for (int32_t i = 0; i < entries; i++) {
    kelvraGC_pollSyncPoint(ctx);
    // An entry is five values read through one moving cursor. All five have to be taken in this
    // order even when the entry turns out not to match, or the next entry would start in the
    // middle of this one.
    const int32_t start = kelvraClasses_nextLocalVariableValue(ctx, method, &cursor);
    const int32_t length = kelvraClasses_nextLocalVariableValue(ctx, method, &cursor);
    const int32_t name = kelvraClasses_nextLocalVariableValue(ctx, method, &cursor);
    const int32_t descriptor = kelvraClasses_nextLocalVariableValue(ctx, method, &cursor);
    const int32_t entrySlot = kelvraClasses_nextLocalVariableValue(ctx, method, &cursor);
    // The range includes its start and excludes its end: start 4 and length 6 cover positions 4 to
    // 9. With -1, a slot shared by several variables yields the first usable entry.
    const bool covers = position == -1 || (position >= start && position < start + length);
    // An entry with a zero name or descriptor index cannot be printed, so it is passed over and
    // the search goes on.
    if (entrySlot == slot && covers && name != 0 && descriptor != 0) {
      *nameIndex = name;
      *descriptorIndex = descriptor;
      return 1;
    }
  }
  return 0;
}

void kelvraMisc_printThreadState(ThreadContext* ctx, ThreadContext* thread) {
  // The word is copied once, so the whole line describes one moment even if the thread's reasons
  // change while it is printed.
  const int32_t reasons = thread->blockedReasons;
  kelvraOS_stderrPrintf("\n\n thread #%ld: ", long(thread->threadIndex));
  // Tested ahead of the reasons because an unused context has no blocked state worth listing;
  // other bits set in the word are ignored.
  if ((reasons & BLOCK_UNUSED) != 0) {
    kelvraOS_stderrPrintf("*** unused ***\n");
    return;
  }
  if (reasons == 0) {
    kelvraOS_stderrPrintf("not blocked \n");
    return;
  }
  kelvraOS_stderrPrintf("blocked due to ");
  // Bits 1 to 31 are tested in rising order, so the names appear by bit value and not in table
  // order. The shift is done on an unsigned 1 to keep bit 31 well defined.
  for (int32_t bit = 1; bit < 32; bit++) {
    const int32_t mask = int32_t(1u << bit);
    if ((reasons & mask) == 0) continue;
    const char* name = nullptr;
    for (const BlockedName& b : kBlockedNames)
      if (b.bit == mask) name = b.name;
    if (name != nullptr)
      kelvraOS_stderrPrintf("%s ", name);
    else
      kelvraOS_stderrPrintf("%lx ", static_cast<unsigned long>(uint32_t(mask)));
  }
  kelvraOS_stderrPrintf("\n");
  (void)ctx;
}

// Walks the slots from the top down while tracking the frame they belong to. A frame's header
// starts at `f`, its operands lie above the header and its locals below `f`. Passing `f` starts a
// countdown of the locals, and when that reaches zero the walk moves to the caller's frame.
void kelvraMisc_dumpThread(ThreadContext* ctx, ThreadContext* thread) {
  if (!stackLeft(ctx)) return;
  if (thread->stackTop == 0) {
    kelvraOS_stderrPrintf("Java stack is empty.\n");
    return;
  }
  if (thread->frameIndex == KELVRA_NO_FRAME) {
    kelvraOS_stderrPrintf("Java stack top frame is LAST_FRAME\n");
    return;
  }
  const int32_t* values = thread->valueStack;
  const ObjectRef* tags = thread->refTags;
  // `values` and `tags` are parallel arrays: one index gives a slot's plain word in the first and
  // its reference in the second.
  const int32_t current = int32_t(uint32_t(thread->frameIndex) & FRAME_LINK_MASK);
  // 2. The header.
  ObjectRef method = tags[current + FRAME_METHOD];
  kelvraPrint_printErr(ctx, "Current thread pointer: 0x%x java name:'%J'%s\n",
                       unsigned(reinterpret_cast<uintptr_t>(thread)), threadName(thread),
                       thread->threadObject != 0 && kelvraThreads_isDaemon(thread) ? " (daemon thread)" : "");
  kelvraOS_stderrPrintf("Current pc: %d (0x%x) [current source line:%d]\n", thread->pc, unsigned(thread->pc),
                        method != 0 ? kelvraMisc_lineNumberOf(method, thread->pc) : -1);
  kelvraOS_stderrPrintf("Current frame: %d\n", current);
  kelvraOS_stderrPrintf("System thread ID: %d\n", thread->osThread.kernelThreadId);
  kelvraOS_stderrPrintf("Java stack contents:\n");
  // 3. The walk from the top down.
  int32_t f = current;
  // `link` is the raw caller link of frame `f`, flags included. The flags tell how the frame runs
  // and who called it; the masked part is the caller's index.
  uint32_t link = uint32_t(values[f + FRAME_CALLER_FRAME]);
  // -1 means the walk is not among a frame's locals, a positive value is the number still to come,
  // and 0 means they are done and the caller's frame is next.
  int32_t localsLeft = -1;
  int32_t argumentsLeft = 0;
  bool receiver = false;
  // Set once a frame's method reference proves unusable and never cleared. From then on locals are
  // neither counted nor named and no source lines are looked up; the walk goes on by the links
  // alone.
  bool broken = false;
  bool calleeExact = false;   // the frame above called a method whose caller position is exact
  for (int32_t s = thread->stackTop - 1; s >= 0; s--) {
    // Each slot passes a sync point, so a long dump does not keep the calling thread away from
    // one.
    kelvraGC_pollSyncPoint(ctx);
    const ObjectRef tag = tags[s];
    const uint32_t value = uint32_t(values[s]);
    // Worked out before anything is read through the tag; the branches below consult it before
    // they follow the reference.
    const bool invalid = tag != 0 && !inHeap(ctx, tag);
    // '>' marks the base slot of the thread's current frame and '*' the base slot of each further
    // frame the walk reaches.
    const char lead = s == current ? '>' : s == f ? '*' : ' ';
    const bool interpreted = (link & FRAME_LINK_INTERPRETER) != 0;
    // Only a synchronized method has this header slot. For other methods the same offset is an
    // ordinary slot and must not be decoded as a lock.
    const bool syncSlot = s == f + FRAME_SYNC_OBJECT && method != 0 &&
                          (kelvraInterpreter_methodFlags(method) & METHOD_ACC_SYNCHRONIZED) != 0;
    const bool header = s == f || s == f + FRAME_PC_OR_LONGJMPBUF || s == f + FRAME_METHOD ||
                        s == f + FRAME_CODE || syncSlot;
    // A header slot is labelled as such whatever it holds. For the rest a non-zero tag decides
    // first, so a null reference and an integer zero both show as "nul".
    const char* kind = header ? "frame" : tag != 0 ? " ref " : value != 0 ? " int " : " nul ";
    kelvraOS_stderrPrintf("%c[%04d]%s:0x%08lx,%10lu: ", lead, s, kind, static_cast<unsigned long>(tag),
                          static_cast<unsigned long>(value));
    if (s == f + FRAME_METHOD) {
      kelvraOS_stderrPrintf("[METHOD]");
      if (invalid) {
        kelvraOS_stderrPrintf("[invalid reference:%s]", "does not point into chunk");
      } else {
        // The caller's link is read only when there is a caller, since the no-frame mark is not a
        // valid index.
        const bool hasCaller = (link & FRAME_LINK_MASK) != uint32_t(KELVRA_NO_FRAME);
        const uint32_t callerLink =
            hasCaller ? uint32_t(values[int32_t(link & FRAME_LINK_MASK) + FRAME_CALLER_FRAME]) : 0;
        // A frame counts as a stub when it is not interpreted itself, its method is called through
        // its own stack entry and its caller is interpreted. All three conditions are needed;
        // otherwise it is labelled "method".
        const bool stub = hasCaller && !interpreted && method != 0 &&
                          (kelvraInterpreter_methodFlags(method) & METHOD_OWN_STACK_ENTRY) != 0 &&
                          (callerLink & FRAME_LINK_INTERPRETER) != 0;
        kelvraPrint_printErr(ctx, "[%s: %Q]", stub ? "stub" : "method", method);
      }
      // The class word is read only for a reference that passed the heap check, which the order of
      // the two conditions guarantees.
      if (tag != 0 && (invalid || kelvraGC_getObjectWord(tag, OBJ_CLASS_WORD) == 0))
        kelvraOS_stderrPrintf(" [non-object block: has null class reference]");
      kelvraOS_stderrPrintf("\n");
      // The method slot is complete here. Skipping the rest keeps the method block from being
      // identified as if it were an ordinary object.
      continue;
    }
    if (syncSlot) {
      kelvraOS_stderrPrintf("[SYNC_OBJECT ");
      if (tag == 0) {
        kelvraOS_stderrPrintf(" null]");
      } else if (invalid) {
        kelvraOS_stderrPrintf(" invalid reference:%s]", "does not point into chunk");
      } else {
        ThreadContext* owner = kelvraMonitor_getOwner(ctx, tag);
        // "currentThread" in the output means the thread being dumped, which need not be the one
        // that runs the dump.
        if (owner == thread)
          kelvraOS_stderrPrintf(" owner: currentThread] ");
        else if (owner == nullptr)
          kelvraOS_stderrPrintf(" owner: not owned]");
        else
          kelvraPrint_printErr(ctx, " owner: 0x%x name:'%J']", unsigned(reinterpret_cast<uintptr_t>(owner)),
                               threadName(owner));
      }
    } else if (s == f + FRAME_CODE) {
      kelvraOS_stderrPrintf("[METHOD_CODE]");
    } else if (s == f) {
      kelvraOS_stderrPrintf((link & FRAME_LINK_FROM_NATIVE) != 0 ? "[CALLER_FRAME native caller]"
                                                                 : "[CALLER_FRAME interpreted caller]");
      // Starts from zero so that a frame that is not interpreted, or whose method is unusable,
      // counts as having no locals; the step at the bottom of the loop then moves straight on to
      // the caller.
      localsLeft = argumentsLeft = 0;
      receiver = false;
      if (!broken && interpreted && method != 0) frameCounts(method, &localsLeft, &argumentsLeft, &receiver);
    } else if (s == f + FRAME_PC_OR_LONGJMPBUF && interpreted) {
      kelvraOS_stderrPrintf("[PC %-8d]", int32_t(value));
      if (!broken && method != 0) {
        // A caller's saved position normally lies just behind its invoke, so the length is taken
        // off to get the line of the call: a saved 12 is looked up as 9. The current frame, and a
        // caller whose position is already exact, use the value as it stands.
        const int32_t position = f == current || calleeExact ? int32_t(value) : int32_t(value) - INVOKE_LENGTH;
        kelvraOS_stderrPrintf(" [source line:%d]", kelvraMisc_lineNumberOf(method, position));
      }
    } else if (s == f + FRAME_PC_OR_LONGJMPBUF) {
      kelvraOS_stderrPrintf("[JUMPBUF]");
    } else {
      // The two arrays can disagree for one slot. A reference accompanied by a different plain
      // word is flagged, as the slot then holds two separate things.
      if (tag != 0 && value != tag) kelvraOS_stderrPrintf(" [SAVED LOCAL]");
      if (invalid) kelvraOS_stderrPrintf(" [invalid reference:%s]", "does not point into chunk");
      if (s < f && localsLeft > 0) {
        // The local's number n; the arguments are locals 0 .. arguments - 1, the receiver first.
        const int32_t n = --localsLeft;
        // Locals arrive from the highest number down, so the arguments come last. An instance
        // method with three locals and two argument slots prints local 2 plainly, local 1 as
        // argument 0 and local 0 as this. `argumentsLeft` is lowered in step with `n` to keep the
        // comparison true for the remaining ones.
        if (argumentsLeft < n + 1) {
          kelvraOS_stderrPrintf(" [local%2d]              ", n);
        } else {
          if (receiver && n == 0)
            kelvraOS_stderrPrintf(" [local%2d == this]      ", n);
          else
            kelvraOS_stderrPrintf(" [local%2d == argument%2d]", n, n - (receiver ? 1 : 0));
          argumentsLeft--;
        }
        int32_t nameIndex = 0, descriptorIndex = 0;
        // Asks for any position, so a slot reused by several variables shows the first name in the
        // table, not necessarily the one live at the frame's position.
        if (!broken && method != 0 && kelvraMisc_localVariableAt(ctx, method, -1, n, &nameIndex, &descriptorIndex)) {
          // The two indices have meaning only in the constant pool of the class that declares the
          // method, so that pool goes with each of them.
          const ObjectRef pool = kelvraGC_getObjectWord(kelvraInterpreter_declaringClass(method), CLASS_CPOOL_DATA);
          kelvraPrint_printErr(ctx, " '%U %U'", pool, nameIndex, pool, descriptorIndex);
        }
      } else {
        kelvraOS_stderrPrintf("                        ");
      }
    }
    if (tag != 0) {
      if (invalid)
        kelvraOS_stderrPrintf(" [non-object block: has null class reference]");
      else
        identify(ctx, tag);
    }
    kelvraOS_stderrPrintf("\n");
    // 5. The caller's frame once the locals are done.
    if (s <= f && localsLeft == 0) {
      // The outermost frame has no caller to switch to. Setting -1 keeps this step from firing
      // again, and any slots left below are printed as plain ones.
      if ((link & FRAME_LINK_MASK) == uint32_t(KELVRA_NO_FRAME)) {
        localsLeft = -1;
        continue;
      }
      // Has to be read before `method` is replaced: the flag belongs to the frame just finished,
      // but it decides how the position saved in its caller is interpreted.
      calleeExact = method != 0 && (kelvraInterpreter_methodFlags(method) & METHOD_CALLER_PC_EXACT) != 0;
      f = int32_t(link & FRAME_LINK_MASK);
      // `link` and `method` are read through the new `f`, so the three must change together for
      // the header tests to match the frame.
      link = uint32_t(values[f + FRAME_CALLER_FRAME]);
      method = tags[f + FRAME_METHOD];
      if (method == 0 || !inHeap(ctx, method)) broken = true;
      kelvraOS_stderrPrintf("-------\n");
      // The slots that follow are the caller's operands, not its locals; the countdown starts
      // again only at the caller's base slot.
      localsLeft = -1;
    }
  }
  kelvraOS_stderrPrintf("\n");
}

// ---- class and constant-pool dumps ------------------------------------------------------------------

namespace {

// Pairs a flag mask with its text. Each text brings its own spacing or line end, so printFlags
// adds no separators: class flags fill a line each, member flags share one.
struct FlagName {
  uint32_t bit;
  const char* name;
};
constexpr FlagName kClassAccessNames[] = {
    {0x1, "    ACC_PUBLIC\n"},    {0x10, "    ACC_FINAL\n"},    {0x20, "    ACC_SUPER\n"},
    {0x200, "    ACC_INTERFACE\n"}, {0x400, "    ACC_ABSTRACT\n"},
};
// These flags sit in the same class word as the access flags and the class state, which is why one
// value is passed to printFlags with both tables.
constexpr FlagName kClassInternalNames[] = {
    {ACC_KELVRA_ARRAY, "    ACC_KELVRA_ARRAY\n"},       {ACC_KELVRA_REF_ARRAY, "    ACC_KELVRA_REF_ARRAY\n"},
    {ACC_HAS_FINALIZER, "    ACC_HAS_FINALIZER\n"},     {ACC_CLASS_IN_ROM, "    ACC_CLASS_IN_ROM\n"},
    {ACC_CLASS_NO_NEED_TO_INIT, "    ACC_CLASS_NO_NEED_TO_INIT\n"},
    {ACC_CLASS_OF_BOOTLOADER, "    ACC_CLASS_OF_BOOTLOADER\n"},
};
// Serves methods and inner-class entries alike. A set bit without an entry prints nothing.
constexpr FlagName kMemberAccessNames[] = {
    {0x1, "ACC_PUBLIC "},        {0x2, "ACC_PRIVATE "}, {0x4, "ACC_PROTECTED "},
    {0x8, "ACC_STATIC "},        {0x10, "ACC_FINAL "},  {0x20, "ACC_SYNCHRONIZED "},
    {0x100, "ACC_NATIVE "},      {0x400, "ACC_ABSTRACT "}, {0x800, "ACC_STRICT "},
};
// Indexed by the state minus KELVRA_CLASS_STATE_LOADING, so the order has to follow the numbering
// of the states, with one text for each up to KELVRA_CLASS_STATE_ERROR.
constexpr const char* kClassStateNames[] = {
    "currently being loaded (KELVRA_CLASS_STATE_LOADING)\n",
    "has been loaded, but has not been linked yet (KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED)\n",
    "currently being linked (KELVRA_CLASS_STATE_LINKING)\n",
    "loaded and linked, but not initialized (KELVRA_CLASS_STATE_LOADED)\n",
    "currently being initialized (KELVRA_CLASS_STATE_INITIALIZING)\n",
    "initialized (KELVRA_CLASS_STATE_INITIALIZED)\n",
    "Error due to failed verification or inititalization (KELVRA_CLASS_STATE_ERROR)\n",
};

// The table's length is deduced from the argument, so a table can grow without any count to
// update.
template <size_t N>
void printFlags(const FlagName (&names)[N], uint32_t flags) {
  for (const FlagName& f : names)
    if ((flags & f.bit) != 0) kelvraOS_stderrPrintf("%s", f.name);
}

// A constant-pool Class entry named by an inner-classes element, after `lead`: its name while
// unresolved, the class once resolved (`broken` when it resolved to nothing). False when it resolved
// to a class, which is stored in *resolved.
bool printClassEntry(ThreadContext* ctx, ObjectRef pool, int32_t index, const char* lead, const char* broken,
                     ObjectRef* resolved) {
  *resolved = 0;
  // Decides how the entry may be read: its word is taken as a class reference only once resolved,
  // and until then the name is fetched as a holder and index pair.
  if (kelvraCPool_isResolved(ctx, pool, index) == 0) {
    ObjectRef holder = 0;
    int32_t name = 0;
    kelvraCPool_getClassName(ctx, pool, index, &holder, &name);
    kelvraPrint_printErr(ctx, "%s%U", lead, holder, name);
    return true;
  }
  *resolved = ObjectRef(kelvraCPool_getInt(ctx, pool, index));
  if (*resolved == 0)
    kelvraOS_stderrPrintf("%s", broken);
  else
    kelvraPrint_printErr(ctx, "%s%C", lead, *resolved);
  return *resolved == 0;
}

// An inner or outer class of an inner-classes entry: " <>" for 0, the entry otherwise, noting the
// dumped class itself.
void printInnerClassEntry(ThreadContext* ctx, ObjectRef cls, ObjectRef pool, int32_t index, const char* broken) {
  if (index == 0) {
    kelvraOS_stderrPrintf(" <>");
    return;
  }
  ObjectRef target = 0;
  // The comparison needs a resolved class. An entry that names the dumped class but is still
  // unresolved shows its name without the note.
  if (!printClassEntry(ctx, pool, index, " ", broken, &target) && target == cls) kelvraOS_stderrPrintf("[this class]");
}

void dumpInnerClasses(ThreadContext* ctx, ObjectRef cls) {
  kelvraOS_stderrPrintf("\n  Inner Classes Info   :\n");
  const ObjectRef inner = kelvraGC_getObjectWord(cls, CLASS_INNER_CLASSES);
  if (inner == 0) {
    kelvraOS_stderrPrintf("    [No inner classes info]\n");
    return;
  }
  const int32_t length = kelvraGC_arrayLength(inner);
  // Checked before any element is read. The array is three leading words followed by groups of
  // four, so 3, 7 and 11 are valid lengths and 3 means no groups at all.
  if (length < 3 || (length - 3) % 4 != 0) {
    kelvraOS_stderrPrintf("    [Broken inner classes info (length=%d)]\n", length);
    return;
  }
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  const int32_t enclosing = kelvraGC_GetArray32(inner, 0);
  if (enclosing == 0) {
    kelvraOS_stderrPrintf("    enclosing class: 0\n");
  } else {
    ObjectRef target = 0;
    printClassEntry(ctx, pool, enclosing, "    enclosing class: ", "    enclosing class: [broken entry]", &target);
    kelvraOS_stderrPrintf("\n");
  }
  kelvraOS_stderrPrintf("    enclosing method index: 0x%x\n", unsigned(kelvraGC_GetArray32(inner, 1)));
  // For a length of 11 the groups start at 3 and 7, and the next start, 11, ends the loop. Within
  // a group the words are inner class, outer class, name and access flags.
  for (int32_t g = 0; 3 + 4 * g < length; g++) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t base = 3 + 4 * g;
    kelvraOS_stderrPrintf("    %d: ", g);
    printInnerClassEntry(ctx, cls, pool, kelvraGC_GetArray32(inner, base), " [broken inner entry]");
    printInnerClassEntry(ctx, cls, pool, kelvraGC_GetArray32(inner, base + 1), " [broken outer entry]");
    const int32_t name = kelvraGC_GetArray32(inner, base + 2);
    if (name == 0)
      kelvraOS_stderrPrintf(" <annonym>");
    else
      kelvraPrint_printErr(ctx, " %U", pool, name);
    kelvraOS_stderrPrintf(" [access flags:");
    printFlags(kMemberAccessNames, uint32_t(kelvraGC_GetArray32(inner, base + 3)));
    kelvraOS_stderrPrintf("]\n");
  }
}

// Methods and fields are singly linked lists threaded through the member blocks, so both are
// walked by their next words until 0.
void dumpMembers(ThreadContext* ctx, ObjectRef cls) {
  kelvraOS_stderrPrintf("\n  Methods   :\n");
  ObjectRef method = kelvraGC_getObjectWord(cls, CLASS_METHODS);
  if (method == 0) kelvraOS_stderrPrintf("    [no methods]\n");
  for (; method != 0; method = kelvraGC_getObjectWord(method, METHOD_NEXT)) {
    kelvraGC_pollSyncPoint(ctx);
    kelvraPrint_printErr(ctx, "    %M", method);
    kelvraOS_stderrPrintf(" [access flags:");
    printFlags(kMemberAccessNames, kelvraGC_getObjectWord(method, METHOD_FLAGS));
    kelvraOS_stderrPrintf("] \n");
  }
  // Kept as the list head because the fields are walked twice, each pass starting again from here.
  const ObjectRef first = kelvraGC_getObjectWord(cls, CLASS_FIELDS);
  kelvraOS_stderrPrintf("\n  Fields   :\n");
  if (first == 0) {
    kelvraOS_stderrPrintf("    [no fields]\n");
    return;
  }
  // Static fields first, then the instance fields with their byte offsets, each in declaration order.
  for (int32_t pass = 0; pass < 2; pass++) {
    kelvraOS_stderrPrintf(pass == 0 ? "\n  Static Fields   :\n" : "\n  Non-Static Fields   :\n");
    for (ObjectRef field = first; field != 0; field = kelvraGC_getObjectWord(field, FIELD_NEXT)) {
      kelvraGC_pollSyncPoint(ctx);
      // One mask serves methods and fields, since the class file format uses the same static bit
      // for both.
      const bool isStatic = (kelvraGC_getObjectWord(field, FIELD_FLAGS) & METHOD_ACC_STATIC) != 0;
      if (isStatic != (pass == 0)) continue;
      if (isStatic) {
        kelvraPrint_printErr(ctx, "    %M\n", field);
      } else {
        // The word is printed as an offset for instance fields only; static fields are listed
        // without it.
        kelvraOS_stderrPrintf("    [byteoffset=%4d]", int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE)));
        kelvraPrint_printErr(ctx, " %M\n", field);
      }
    }
  }
}

}  // namespace

void kelvraMisc_dumpClass(ThreadContext* ctx, ObjectRef cls) {
  if (!stackLeft(ctx)) return;
  kelvraOS_stderrPrintf(">>>> Class Dump <<<<\n");
  // Printed before the null test, so a dump of class 0 still shows which reference was asked for.
  kelvraOS_stderrPrintf("Class Reference  : 0x%x\n", unsigned(cls));
  if (cls == 0) return;
  ObjectRef nameHolder = 0;
  int32_t nameIndex = 0;
  kelvraClasses_getClassName(cls, &nameHolder, &nameIndex);
  kelvraOS_stderrPrintf("Class Name Index : %d\n", nameIndex);
  kelvraPrint_printErr(ctx, "Class Name       : %C\n", cls);
  const uint32_t stateAndAccess = kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS);
  const int32_t state = int32_t((stateAndAccess & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT);
  // The range test protects the table lookup: a state outside the known ones prints a fixed text
  // instead of reading past the array.
  kelvraOS_stderrPrintf("\n  Class State: %s",
                        state >= KELVRA_CLASS_STATE_LOADING && state <= KELVRA_CLASS_STATE_ERROR
                            ? kClassStateNames[state - KELVRA_CLASS_STATE_LOADING]
                            : "Unknown state please update kelvraMisc_dumpClass()\n");
  kelvraOS_stderrPrintf(" \n  Access flags:\n");
  printFlags(kClassAccessNames, stateAndAccess);
  kelvraOS_stderrPrintf("  Internal flags:\n");
  printFlags(kClassInternalNames, stateAndAccess);
  ObjectRef super = kelvraClasses_superclassOf(ctx, cls);
  if (super == 0) kelvraOS_stderrPrintf("\n  Super Class: [null]\n");
  // The first superclass gets the heading and later ones the "extends" form. Both formats take
  // exactly one class argument, which has to stay so because they share the call.
  for (bool first = true; super != 0; super = kelvraClasses_superclassOf(ctx, super), first = false)
    kelvraPrint_printErr(ctx, first ? "\n  Super Class: %C\n" : "    extends  %C\n", super);
  kelvraOS_stderrPrintf("\n  Implements:\n");
  // The interface count and the implementation word are consulted only outside the linking state.
  if (state == KELVRA_CLASS_STATE_LINKING) {
    kelvraOS_stderrPrintf("  [During linking it is not possible to safely\n   determine the implemented interfaces]\n");
  } else {
    const int32_t interfaces = kelvraClasses_numInterfaces(ctx, cls);
    if (interfaces == 0)
      kelvraOS_stderrPrintf("    [no interfaces implemented]\n");
    else
      kelvraOS_stderrPrintf("  [%d interface(s)]\n", interfaces);
    if (kelvraGC_getObjectWord(cls, CLASS_IMPLS_OR_LINK_NEXT) == 0)
      kelvraOS_stderrPrintf("  [no interface method information]\n");
  }
  const uint32_t layout = kelvraGC_getObjectWord(cls, CLASS_LAYOUT);
  const int32_t words = int32_t(layout & CLASS_LAYOUT_WORDS_MASK);
  kelvraOS_stderrPrintf("\n  Object size in number of words: %d \n", words);
  // The reference word is shown only for objects of up to 32 words; larger ones get the size line
  // alone.
  if (words < 33) kelvraOS_stderrPrintf("    SmallObjects: refs:0x%x \n", unsigned(kelvraGC_getObjectWord(cls, CLASS_REFS)));
  dumpInnerClasses(ctx, cls);
  dumpMembers(ctx, cls);
  kelvraOS_stderrPrintf("\n");
}

void kelvraMisc_dumpConstantPool(ThreadContext* ctx, ObjectRef cls) {
  if (!stackLeft(ctx) || cls == 0) return;
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  if (pool == 0) return;
  const int32_t n = kelvraCPool_size(ctx, pool);
  // Entry 0 is not a constant: its word carries the mode of the pool. That is also why the loop
  // below starts at 1.
  const bool namePool = (kelvraCPool_getInt(ctx, pool, 0) & KELVRA_CPOOL_NAME_POOL_MODE) != 0;
  static constexpr const char* kPlainTags[] = {nullptr,   "Utf8] ",   nullptr,   "Integer] ",
                                               "Float] ", "Long] ",   "Double] ", nullptr,
                                               "String] ", "Fieldref] ", nullptr, nullptr,
                                               "NameAndType] "};
  for (int32_t i = 1; i < n; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t tag = kelvraCPool_getTag(ctx, pool, i);
    const bool resolved = kelvraCPool_isResolved(ctx, pool, i) != 0;
    const int32_t value = kelvraCPool_getInt(ctx, pool, i);
    kelvraOS_stderrPrintf("[%04d ", i);
    // The range test comes before the lookup. A null in the table marks a tag that is either
    // decoded by a branch below or invalid; the tags found here print their kind without their
    // value.
    if (tag >= 0 && tag <= CPOOL_TAG_NAME_AND_TYPE && kPlainTags[tag] != nullptr) {
      kelvraOS_stderrPrintf("%s", kPlainTags[tag]);
    } else if (tag == CPOOL_TAG_CLASS || tag == CPOOL_TAG_IMAGE_CLASS) {
      kelvraOS_stderrPrintf("Class] ");
      // A resolved entry holds a class reference in its word, so zero is reported here rather than
      // passed on for printing.
      if (resolved && value == 0) {
        kelvraOS_stderrPrintf("ERROR: Null reference in cpool!");
      } else if (resolved) {
        kelvraPrint_printErr(ctx, "reference:0x%x [%C] ", unsigned(value), ObjectRef(value));
      } else {
        ObjectRef holder = 0;
        int32_t name = 0;
        kelvraCPool_getClassName(ctx, pool, i, &holder, &name);
        kelvraPrint_printErr(ctx, "name index:%d [%U] ", name, holder, name);
      }
    } else if (tag == CPOOL_TAG_METHODREF || tag == CPOOL_TAG_INTERFACE_METHODREF) {
      kelvraOS_stderrPrintf(tag == CPOOL_TAG_METHODREF ? "Methodref] " : "InterfaceMethodref] ");
      if (resolved) {
        kelvraPrint_printErr(ctx, "reference:0x%x [%M] ", unsigned(value), ObjectRef(value));
      } else {
        ObjectRef nameHolder = 0, descriptorHolder = 0;
        int32_t name = 0, descriptor = 0;
        kelvraCPool_getRefNameAndType(ctx, pool, i, &nameHolder, &name, &descriptorHolder, &descriptor);
        // An unresolved entry packs two indices into one word: 0x00050012 is class index 5 and
        // name-and-type index 18. The unsigned shift keeps a class index of 0x8000 or more from
        // turning negative.
        kelvraOS_stderrPrintf("Class index:%d : ", int32_t(uint32_t(value) >> 16));
        kelvraOS_stderrPrintf("NameAndType index:%d [0x%x]%s: ", value & 0xFFFF,
                              (uint32_t(name) << 16) | (uint32_t(descriptor) & 0xFFFF), namePool ? "(global)" : "");
        // Name and descriptor each come with their own holder, which must be paired with the
        // matching index, as the two holders need not be the same.
        kelvraPrint_printErr(ctx, "name index:%d [%U], ", name, nameHolder, name);
        kelvraPrint_printErr(ctx, "type index:%d [%U], ", descriptor, descriptorHolder, descriptor);
      }
    } else {
      kelvraOS_stderrPrintf("ERROR: invalid tag: %d (0x%x)", tag, unsigned(tag));
    }
    kelvraOS_stderrPrintf("\n");
  }
}
