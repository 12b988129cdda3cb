// The verifier's core: frames, the type lattice, the instruction rules and subroutines.
//
// A method is run abstractly over an array of type codes (locals, then the operand stack). A
// frame is kept for every (pc, subroutine context) that is a merge point: branch targets, handler
// entries, subroutine entries and return points. The states that reach a frame are merged into
// it; a frame that changes is put on the work list and processed again, until nothing changes.
// Merges only move types up the lattice (to set types or "unusable"), so the work list empties.
//
// Subroutines (jsr/ret) are verified per calling context: the context is the chain of jsr call
// sites that are active, and it is part of a frame's key. A jsr pushes the return address of its
// site and enters the subroutine in the context extended by the site; a ret continues at the
// return pc of the site its return address names, in the context below that site. A jsr to a
// subroutine already active in the context, and a ret through the address of a site that is not
// active, fail.
//
// Objects made by `new` and the `this` of a constructor are "uninitialized" types until their
// constructor is called; they may be moved between the stack and the locals, passed to their
// constructor and (for `this`) have their own class's fields written, nothing else. A constructor
// returns only after it called its superclass's or its own other constructor.
//
// No Java code runs here and nothing is thrown: a failure formats the message and jumps back to
// kelvraVerifier_verifyMethod (no object with a destructor lives in these frames). Memory comes
// from an arena of tracked blocks released when the method is done.
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kelvra_resources.h"
#include "kelvra_verifier.h"

namespace {

constexpr uint32_t T_INT = VKIND_INT;
constexpr uint32_t T_LONG = VKIND_LONG;
constexpr uint32_t T_FLOAT = VKIND_FLOAT;
constexpr uint32_t T_DOUBLE = VKIND_DOUBLE;
constexpr uint32_t T_REF = VKIND_ANY_REFERENCE;
constexpr uint32_t T_SINGLE = VKIND_ANY_SINGLE;
constexpr uint32_t T_HALF = VKIND_SECOND_HALF;
constexpr uint32_t T_NULL = VKIND_NULL;
constexpr uint32_t T_UNUSABLE = VKIND_UNUSABLE;
constexpr uint32_t T_VOID = VKIND_VOID;
constexpr uint32_t T_ANY_ARRAY = VKIND_ANY_ARRAY;

// [int, long, float, double, any reference]: the i/l/f/d/a forms of loads, stores and returns.
constexpr uint32_t kTypedForms[5] = {T_INT, T_LONG, T_FLOAT, T_DOUBLE, T_REF};
// Elements of iaload, laload, faload, daload, aaload, baload, caload, saload.
constexpr uint32_t kArrayElements[8] = {T_INT, T_LONG, T_FLOAT, T_DOUBLE, T_REF, VKIND_BYTE,
                                        VKIND_CHAR, VKIND_SHORT};

// Lengths of the fixed-length opcodes 0x00-0xC9; 0 for the variable ones (switches, wide).
constexpr uint8_t kLengths[0xCA] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x00
    2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1,   // 0x10
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x20
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1,   // 0x30
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x40
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x50
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x60
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x70
    1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // 0x80
    1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3,   // 0x90
    3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 1, 1, 1, 1,   // 0xA0
    1, 1, 3, 3, 3, 3, 3, 3, 3, 5, 5, 3, 2, 3, 1, 1,   // 0xB0
    3, 3, 1, 1, 0, 4, 3, 3, 5, 5};                    // 0xC0

constexpr uint8_t OP_GETFIELD = 0xB4;
constexpr uint8_t OP_FUSED_ALOAD0_GETFIELD = 0xD7;   // the class reader's aload_0 before getfield

// Memory one method's verification may take (frames, names, set types).
constexpr size_t kArenaLimit = size_t(256) << 20;

struct ArenaChunk {
  ArenaChunk* next;
  size_t used;
  size_t size;
};

struct Frame {
  Frame* nextAtPc;
  Frame* nextQueued;
  int32_t pc;
  int32_t chain;
  int32_t depth;       // operand-stack slots
  int32_t thisInit;
  int32_t queued;
  uint32_t slots[1];   // max_locals + depth used
};

struct Name {
  const uint8_t* bytes;
  int32_t length;
};

struct Verifier {
  const VerifierMethod* m;
  const VerifierClassOracle* oracle;
  VerifierResult* result;
  jmp_buf jump;
  ArenaChunk* arena;
  size_t arenaBytes;           // all chunks together, bounded per method
  const uint8_t* code;
  int32_t codeLength;
  int32_t maxLocals;
  int32_t maxStack;
  int32_t pc;                  // instruction being verified, -1 before the first
  uint8_t* starts;             // 1 at every instruction start
  int32_t* siteOfPc;           // jsr call-site number per pc, -1
  int32_t siteCount;
  int32_t* siteTarget;
  int32_t* siteReturn;
  // names of reference types, interned
  Name* names;
  int32_t nameCount;
  int32_t nameCapacity;
  int32_t* nameHash;           // open addressing, nameHashSize slots of name number + 1
  int32_t nameHashSize;
  // set types: two types per set
  uint32_t* setPairs;
  int32_t setCount;
  int32_t setCapacity;
  // per set type, the last answer to "is every member assignable to `other`" (the set as source)
  // and to "does a member accept `other`" (the set as target): sets share members, so without
  // them the questions about a set nested n deep could number 2^n
  struct SetAnswer {
    uint32_t other;
    uint8_t mayLoad;
    uint8_t answer;
    uint8_t known;
  };
  struct SetAnswers {
    SetAnswer asSource;
    SetAnswer asTarget;
  }* setAnswers;
  int32_t setAnswerCapacity;
  // subroutine contexts: parent context and site per context, context 0 the method body
  struct Chain {
    int32_t parent;
    int32_t site;
  }* chains;
  int32_t chainCount;
  int32_t chainCapacity;
  Frame** framesAt;
  Frame* work;
  int32_t frameCount;
  // the current state
  uint32_t* slots;
  uint32_t* handlerSlots;
  int32_t sp;                  // operand-stack depth
  int32_t chain;
  int32_t thisInit;
  uint32_t returnType;
  uint32_t thisType;
  int32_t depth;               // recursion depth of the assignability test
  int32_t isConstructor;
};

// ---- failure -----------------------------------------------------------------------------------

[[noreturn]] void failWith(Verifier* v, int32_t kind, const char* format, va_list args) {
  VerifierResult* r = v->result;
  const VerifierMethod* m = v->m;
  int n = snprintf(r->message, sizeof r->message, "%.*s.%.*s%.*s: pc %d: ",
                   m->classNameLength, reinterpret_cast<const char*>(m->className), m->nameLength,
                   reinterpret_cast<const char*>(m->name), m->descriptorLength,
                   reinterpret_cast<const char*>(m->descriptor), v->pc);
  if (n < 0) n = 0;
  if (size_t(n) < sizeof r->message) vsnprintf(r->message + n, sizeof r->message - size_t(n), format, args);
  r->failed = kind;
  r->pc = v->pc;
  longjmp(v->jump, 1);
}

[[noreturn]] __attribute__((format(printf, 2, 3))) void fail(Verifier* v, const char* format, ...) {
  va_list args;
  va_start(args, format);
  failWith(v, 1, format, args);
}

// ---- arena -------------------------------------------------------------------------------------

[[noreturn]] __attribute__((format(printf, 2, 3))) void failOracle(Verifier* v, const char* format, ...) {
  va_list args;
  va_start(args, format);
  failWith(v, 2, format, args);
}

void* arenaAlloc(Verifier* v, size_t bytes) {
  bytes = (bytes + 15) & ~size_t(15);
  ArenaChunk* c = v->arena;
  if (c == nullptr || c->size - c->used < bytes) {
    size_t size = bytes + sizeof(ArenaChunk) + 15 > 65536 ? bytes + sizeof(ArenaChunk) + 15 : 65536;
    if (v->arenaBytes + size > kArenaLimit) fail(v, "out of memory: method too complex to verify");
    c = static_cast<ArenaChunk*>(kelvraResources_mallocBasic(size, "verifier", __LINE__));
    if (c == nullptr) fail(v, "out of memory");
    v->arenaBytes += size;
    c->next = v->arena;
    c->size = size;
    c->used = (sizeof(ArenaChunk) + 15) & ~size_t(15);
    v->arena = c;
  }
  void* p = reinterpret_cast<uint8_t*>(c) + c->used;
  c->used += bytes;
  memset(p, 0, bytes);
  return p;
}

void arenaRelease(Verifier* v) {
  while (v->arena != nullptr) {
    ArenaChunk* next = v->arena->next;
    kelvraResources_freeBasic(v->arena);
    v->arena = next;
  }
}

template <typename T>
T* grow(Verifier* v, T* old, int32_t count, int32_t* capacity, int32_t minimum) {
  if (count < *capacity) return old;
  int32_t c = *capacity < minimum ? minimum : *capacity * 2;
  T* p = static_cast<T*>(arenaAlloc(v, sizeof(T) * size_t(c)));
  if (old != nullptr) memcpy(p, old, sizeof(T) * size_t(*capacity));
  *capacity = c;
  return p;
}

// ---- code access -------------------------------------------------------------------------------

uint32_t u1(Verifier* v, int32_t pc) {
  if (pc < 0 || pc >= v->codeLength) fail(v, "illegal pc index %d", pc);
  return v->code[pc];
}
uint32_t u2(Verifier* v, int32_t pc) { return u1(v, pc) << 8 | u1(v, pc + 1); }
int32_t s4(Verifier* v, int32_t pc) {
  return int32_t(u1(v, pc) << 24 | u1(v, pc + 1) << 16 | u1(v, pc + 2) << 8 | u1(v, pc + 3));
}

// ---- names ---------------------------------------------------------------------------------------

uint32_t hashBytes(const uint8_t* b, int32_t n) {
  uint32_t h = 2166136261u;
  for (int32_t i = 0; i < n; i++) h = (h ^ b[i]) * 16777619u;
  return h;
}

// The class type of a name (a class name in internal form, or an array descriptor).
uint32_t classTypeOf(Verifier* v, const uint8_t* bytes, int32_t length) {
  if (v->nameHashSize == 0 || v->nameCount * 2 >= v->nameHashSize) {
    int32_t size = v->nameHashSize == 0 ? 64 : v->nameHashSize * 2;
    int32_t* table = static_cast<int32_t*>(arenaAlloc(v, sizeof(int32_t) * size_t(size)));
    for (int32_t i = 0; i < v->nameCount; i++) {
      uint32_t h = hashBytes(v->names[i].bytes, v->names[i].length) & uint32_t(size - 1);
      while (table[h] != 0) h = (h + 1) & uint32_t(size - 1);
      table[h] = i + 1;
    }
    v->nameHash = table;
    v->nameHashSize = size;
  }
  uint32_t h = hashBytes(bytes, length) & uint32_t(v->nameHashSize - 1);
  while (v->nameHash[h] != 0) {
    const Name& n = v->names[v->nameHash[h] - 1];
    if (n.length == length && memcmp(n.bytes, bytes, size_t(length)) == 0) {
      return kelvraVerifier_type(VKIND_CLASS, uint32_t(v->nameHash[h] - 1));
    }
    h = (h + 1) & uint32_t(v->nameHashSize - 1);
  }
  if (v->nameCount > 0xFFFF) fail(v, "too many reference types");
  v->names = grow(v, v->names, v->nameCount, &v->nameCapacity, 32);
  uint8_t* copy = static_cast<uint8_t*>(arenaAlloc(v, size_t(length) + 1));
  memcpy(copy, bytes, size_t(length));
  v->names[v->nameCount] = Name{copy, length};
  v->nameHash[h] = ++v->nameCount;
  return kelvraVerifier_type(VKIND_CLASS, uint32_t(v->nameCount - 1));
}

uint32_t classTypeOf(Verifier* v, const char* text) {
  return classTypeOf(v, reinterpret_cast<const uint8_t*>(text), int32_t(strlen(text)));
}

const Name& nameOf(Verifier* v, uint32_t type) { return v->names[kelvraVerifier_index(type)]; }

bool isClass(uint32_t t) { return kelvraVerifier_kind(t) == VKIND_CLASS; }
bool isArrayType(Verifier* v, uint32_t t) { return isClass(t) && nameOf(v, t).bytes[0] == '['; }
bool nameIs(Verifier* v, uint32_t t, const char* text) {
  const Name& n = nameOf(v, t);
  return n.length == int32_t(strlen(text)) && memcmp(n.bytes, text, size_t(n.length)) == 0;
}

// ---- descriptors -------------------------------------------------------------------------------

// Parses one field type at pos of d[0, length) -> its type (kinds 4-11, or a class type), or fails
// with the descriptor's text. *end receives the position after it.
uint32_t parseFieldType(Verifier* v, const uint8_t* d, int32_t length, int32_t pos, int32_t* end) {
  int32_t p = pos;
  while (p < length && d[p] == '[') p++;
  int32_t dims = p - pos;
  if (dims > 255) fail(v, "max 255 array dimensions in '%.*s'", length, reinterpret_cast<const char*>(d));
  if (p >= length) fail(v, "illegal type string %.*s at %d", length, reinterpret_cast<const char*>(d), pos);
  uint32_t kind;
  switch (d[p]) {
    case 'B': kind = VKIND_BYTE; break;
    case 'C': kind = VKIND_CHAR; break;
    case 'D': kind = VKIND_DOUBLE; break;
    case 'F': kind = VKIND_FLOAT; break;
    case 'I': kind = VKIND_INT; break;
    case 'J': kind = VKIND_LONG; break;
    case 'S': kind = VKIND_SHORT; break;
    case 'Z': kind = VKIND_BOOLEAN; break;
    case 'L': {
      int32_t q = p + 1;
      while (q < length && d[q] != ';' && d[q] != '[' && d[q] != '.') q++;
      if (q >= length || d[q] != ';' || q == p + 1) {
        fail(v, "illegal type string %.*s at %d", length, reinterpret_cast<const char*>(d), pos);
      }
      *end = q + 1;
      return dims == 0 ? classTypeOf(v, d + p + 1, q - p - 1) : classTypeOf(v, d + pos, q + 1 - pos);
    }
    default:
      fail(v, "illegal type string %.*s at %d", length, reinterpret_cast<const char*>(d), pos);
  }
  *end = p + 1;
  return dims == 0 ? kind : classTypeOf(v, d + pos, p + 1 - pos);
}

// A class name as a Class entry or `new` writes it: a plain name or an array descriptor.
uint32_t classNameType(Verifier* v, const uint8_t* bytes, int32_t length) {
  if (length == 0) fail(v, "empty class name");
  if (bytes[0] == '[') {
    int32_t end;
    uint32_t t = parseFieldType(v, bytes, length, 0, &end);
    if (end != length) fail(v, "illegal class name '%.*s'", length, reinterpret_cast<const char*>(bytes));
    return t;
  }
  for (int32_t i = 0; i < length; i++) {
    if (bytes[i] == ';' || bytes[i] == '[' || bytes[i] == '.') {
      fail(v, "illegal class name '%.*s'", length, reinterpret_cast<const char*>(bytes));
    }
  }
  return classTypeOf(v, bytes, length);
}

// Element type of an array class type (kinds 4-11 for primitives), dimensions in *dims.
uint32_t arrayElement(Verifier* v, uint32_t arrayType) {
  const Name& n = nameOf(v, arrayType);
  int32_t end;
  const uint8_t* bytes = n.bytes;
  int32_t length = n.length;
  if (length > 1 && bytes[1] == 'L') return classTypeOf(v, bytes + 2, length - 3);
  return parseFieldType(v, bytes, length, 1, &end);
}

int32_t arrayDimensions(Verifier* v, uint32_t t) {
  if (!isClass(t)) return 0;
  const Name& n = nameOf(v, t);
  int32_t d = 0;
  while (d < n.length && n.bytes[d] == '[') d++;
  return d;
}

// ---- type texts -----------------------------------------------------------------------------------

void appendText(char* buffer, size_t size, size_t* at, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void appendText(char* buffer, size_t size, size_t* at, const char* format, ...) {
  if (*at >= size) return;
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer + *at, size - *at, format, args);
  va_end(args);
  if (n > 0) *at += size_t(n);
}

void typeText(Verifier* v, uint32_t t, char* buffer, size_t size, size_t* at, int32_t depth) {
  uint32_t kind = kelvraVerifier_kind(t);
  static const char* const kPrimitive[12] = {nullptr, "void", "any reference type", nullptr,
                                             "boolean", "char", "float", "double", "byte",
                                             "short", "int", "long"};
  if (kind < 12 && kPrimitive[kind] != nullptr) {
    appendText(buffer, size, at, "%s", kPrimitive[kind]);
    return;
  }
  switch (kind) {
    case VKIND_UNINITIALIZED_THIS: appendText(buffer, size, at, "uninitialized this"); return;
    case VKIND_UNINITIALIZED:
      appendText(buffer, size, at, "uninitialized object of new at pc %u", kelvraVerifier_index(t));
      return;
    case VKIND_RETURN_ADDRESS: appendText(buffer, size, at, "jsr/ret pc #%u", kelvraVerifier_index(t)); return;
    case VKIND_SET:
      if (depth > 8) {
        appendText(buffer, size, at, "{...}");
        return;
      }
      appendText(buffer, size, at, "{");
      typeText(v, v->setPairs[2 * kelvraVerifier_index(t)], buffer, size, at, depth + 1);
      appendText(buffer, size, at, ",");
      typeText(v, v->setPairs[2 * kelvraVerifier_index(t) + 1], buffer, size, at, depth + 1);
      appendText(buffer, size, at, "}");
      return;
    case VKIND_CLASS: {
      if (isArrayType(v, t)) {
        typeText(v, arrayElement(v, t), buffer, size, at, depth);
        appendText(buffer, size, at, "[]");
        return;
      }
      const Name& n = nameOf(v, t);
      for (int32_t i = 0; i < n.length; i++) {
        appendText(buffer, size, at, "%c", n.bytes[i] == '/' ? '.' : char(n.bytes[i]));
      }
      return;
    }
    case VKIND_ANY_SINGLE: appendText(buffer, size, at, "any single slot value"); return;
    case VKIND_ANY_ARRAY: appendText(buffer, size, at, "any array type"); return;
    case VKIND_SECOND_HALF: appendText(buffer, size, at, "second part of long/double"); return;
    case VKIND_NULL: appendText(buffer, size, at, "null-type"); return;
    case VKIND_UNUSABLE: appendText(buffer, size, at, "not initialized"); return;
    default: appendText(buffer, size, at, "unknown type %x", t); return;
  }
}

struct TypeText {
  char text[160];
};

TypeText textOf(Verifier* v, uint32_t t) {
  TypeText r;
  size_t at = 0;
  r.text[0] = 0;
  typeText(v, t, r.text, sizeof r.text, &at, 0);
  return r;
}

// ---- the lattice -----------------------------------------------------------------------------------

bool isReferenceKind(uint32_t t) {
  uint32_t k = kelvraVerifier_kind(t);
  return k == VKIND_CLASS || k == VKIND_NULL;
}

bool isAssignable(Verifier* v, uint32_t a, uint32_t b, bool mayLoad);

bool classAccepts(Verifier* v, uint32_t a, uint32_t b, bool mayLoad) {
  // a and b are class types with different names.
  if (nameIs(v, a, "java/lang/Object")) return true;
  bool aArray = isArrayType(v, a);
  bool bArray = isArrayType(v, b);
  if (aArray && bArray) {
    uint32_t ea = arrayElement(v, a);
    uint32_t eb = arrayElement(v, b);
    if (!isClass(ea) || !isClass(eb)) return false;   // primitive elements: equal names only
    return isAssignable(v, ea, eb, mayLoad);
  }
  if (aArray) return false;
  if (bArray) {
    return nameIs(v, a, "java/lang/Cloneable") || nameIs(v, a, "java/io/Serializable");
  }
  if (!mayLoad || v->oracle == nullptr || v->oracle->classAccepts == nullptr) return false;
  const Name& na = nameOf(v, a);
  const Name& nb = nameOf(v, b);
  char message[256];
  message[0] = 0;
  int32_t r = v->oracle->classAccepts(v->oracle->argument, na.bytes, na.length, nb.bytes,
                                      nb.length, message, int32_t(sizeof message));
  if (r < 0) failOracle(v, "%s", message);
  return r == 1;
}

bool isAssignableUnchecked(Verifier* v, uint32_t a, uint32_t b, bool mayLoad) {
  if (a == b) return true;
  uint32_t ka = kelvraVerifier_kind(a);
  uint32_t kb = kelvraVerifier_kind(b);
  if (kb == VKIND_SET) {
    uint32_t i = kelvraVerifier_index(b);
    const Verifier::SetAnswer& known = v->setAnswers[i].asSource;
    if (known.known && known.other == a && known.mayLoad == mayLoad) return known.answer != 0;
    bool r = isAssignable(v, a, v->setPairs[2 * i], mayLoad) && isAssignable(v, a, v->setPairs[2 * i + 1], mayLoad);
    v->setAnswers[i].asSource = Verifier::SetAnswer{a, uint8_t(mayLoad), uint8_t(r), 1};
    return r;
  }
  if (ka == VKIND_SET) {
    uint32_t i = kelvraVerifier_index(a);
    const Verifier::SetAnswer& known = v->setAnswers[i].asTarget;
    if (known.known && known.other == b && known.mayLoad == mayLoad) return known.answer != 0;
    const VerifierClassOracle* o = v->oracle;
    bool cached = !mayLoad && o != nullptr && o->cacheLookup != nullptr && o->cacheStore != nullptr;
    int32_t remembered = cached ? o->cacheLookup(o->argument, int32_t(i), b) : -1;
    bool r;
    if (remembered >= 0) {
      r = remembered != 0;
    } else {
      r = isAssignable(v, v->setPairs[2 * i], b, mayLoad) || isAssignable(v, v->setPairs[2 * i + 1], b, mayLoad);
      if (cached && o->cacheStore(o->argument, int32_t(i), b, r ? 1 : 0) < 0) fail(v, "out of memory");
    }
    v->setAnswers[i].asTarget = Verifier::SetAnswer{b, uint8_t(mayLoad), uint8_t(r), 1};
    return r;
  }
  switch (ka) {
    case VKIND_ANY_SINGLE:
      return kb != VKIND_LONG && kb != VKIND_DOUBLE && kb != VKIND_SECOND_HALF;
    case VKIND_ANY_REFERENCE:
      return isReferenceKind(b);
    case VKIND_ANY_ARRAY:
      return kb == VKIND_NULL || isArrayType(v, b);
    case VKIND_CLASS:
      if (kb == VKIND_NULL) return true;
      if (kb != VKIND_CLASS) return false;
      return classAccepts(v, a, b, mayLoad);
    default:
      return false;
  }
}

// Set types nest (a set's two types may be sets); the recursion over them is bounded so that a
// hostile method cannot exhaust the native stack.
bool isAssignable(Verifier* v, uint32_t a, uint32_t b, bool mayLoad) {
  if (++v->depth > 512) fail(v, "native stack overflow");
  bool r = isAssignableUnchecked(v, a, b, mayLoad);
  v->depth--;
  return r;
}

void checkAssignable(Verifier* v, uint32_t a, uint32_t b, const char* where) {
  if (isAssignable(v, a, b, true)) return;
  TypeText tb = textOf(v, b);
  TypeText ta = textOf(v, a);
  fail(v, "Bad type %s: %s cannot be assigned to %s", where, tb.text, ta.text);
}

// Types that only merge with themselves.
bool isExactOnly(uint32_t t) {
  uint32_t k = kelvraVerifier_kind(t);
  return k == VKIND_SECOND_HALF || k == VKIND_RETURN_ADDRESS || k == VKIND_UNINITIALIZED ||
         k == VKIND_UNINITIALIZED_THIS || k == VKIND_UNUSABLE;
}

uint32_t merge(Verifier* v, uint32_t a, uint32_t b) {
  if (a == b) return a;
  if (isExactOnly(a) || isExactOnly(b)) return T_UNUSABLE;
  uint32_t x = a < b ? a : b;
  uint32_t y = a < b ? b : a;
  if (isAssignable(v, x, y, false)) return x;
  if (isAssignable(v, y, x, false)) return y;
  if (v->setCount >= 0xFFFE) fail(v, "too many set types");
  v->setPairs = grow(v, v->setPairs, 2 * v->setCount + 1, &v->setCapacity, 32);
  v->setAnswers = grow(v, v->setAnswers, v->setCount, &v->setAnswerCapacity, 16);
  v->setPairs[2 * v->setCount] = y;
  v->setPairs[2 * v->setCount + 1] = x;
  v->setAnswers[v->setCount] = Verifier::SetAnswers{};
  return kelvraVerifier_type(VKIND_SET, uint32_t(v->setCount++));
}

// ---- frames and the work list ----------------------------------------------------------------------

size_t frameBytes(Verifier* v) {
  return sizeof(Frame) + sizeof(uint32_t) * size_t(v->maxLocals + v->maxStack + 1);
}

Frame* findFrame(Verifier* v, int32_t pc, int32_t chain) {
  for (Frame* f = v->framesAt[pc]; f != nullptr; f = f->nextAtPc) {
    if (f->chain == chain) return f;
  }
  return nullptr;
}

// Merges a state into the frame of (pc, chain): `slots` holds max_locals + depth types.
void mergeState(Verifier* v, int32_t pc, int32_t chain, const uint32_t* slots, int32_t depth,
                int32_t thisInit) {
  if (pc < 0 || pc >= v->codeLength || !v->starts[pc]) {
    fail(v, "branch or handler target %d is not the start of an instruction", pc);
  }
  int32_t n = v->maxLocals + depth;
  Frame* f = findFrame(v, pc, chain);
  bool changed = false;
  if (f == nullptr) {
    if (++v->frameCount > 1000000) fail(v, "too many frames");
    f = static_cast<Frame*>(arenaAlloc(v, frameBytes(v)));
    f->pc = pc;
    f->chain = chain;
    f->depth = depth;
    f->thisInit = thisInit;
    memcpy(f->slots, slots, sizeof(uint32_t) * size_t(n));
    f->nextAtPc = v->framesAt[pc];
    v->framesAt[pc] = f;
    changed = true;
  } else {
    if (f->depth != depth) fail(v, "different stack depths at PC %d", pc);
    if (f->thisInit && !thisInit) {
      f->thisInit = 0;
      changed = true;
    }
    for (int32_t i = 0; i < n; i++) {
      uint32_t t = f->slots[i];
      uint32_t o = merge(v, slots[i], t);
      if (o != t) {
        f->slots[i] = o;
        changed = true;
      }
    }
  }
  if (changed && !f->queued) {
    f->queued = 1;
    f->nextQueued = v->work;
    v->work = f;
  }
}

void mergeCurrent(Verifier* v, int32_t pc, int32_t chain) {
  mergeState(v, pc, chain, v->slots, v->sp, v->thisInit);
}

// ---- the operand stack and the locals -------------------------------------------------------------

void push(Verifier* v, uint32_t t) {
  if (v->sp >= v->maxStack) fail(v, "More than max_stack stack slots used");
  v->slots[v->maxLocals + v->sp++] = t;
}

uint32_t normalize(uint32_t t) {
  uint32_t k = kelvraVerifier_kind(t);
  return k == VKIND_BOOLEAN || k == VKIND_CHAR || k == VKIND_BYTE || k == VKIND_SHORT ? T_INT : t;
}

bool isWide(uint32_t t) { return t == T_LONG || t == T_DOUBLE; }

void pushType(Verifier* v, uint32_t t) {
  t = normalize(t);
  push(v, t);
  if (isWide(t)) push(v, T_HALF);
}

uint32_t popSlot(Verifier* v) {
  if (v->sp <= 0) fail(v, "stack underflow");
  return v->slots[v->maxLocals + --v->sp];
}

uint32_t popType(Verifier* v, uint32_t expected) {
  uint32_t t = popSlot(v);
  if (t == T_HALF) {
    t = popSlot(v);
    if (!isWide(t)) fail(v, "second part of long/double without its first part on the stack");
  }
  checkAssignable(v, normalize(expected), t, "on operand stack");
  return t;
}

// pop2 and the dup2 forms: two single slots or one long/double.
void pop2(Verifier* v, uint32_t* lower, uint32_t* upper) {
  *upper = popSlot(v);
  *lower = popSlot(v);
  if (*lower == T_HALF) fail(v, "pop2 detected unaligned two slot value on stack");
  if (*upper == T_HALF ? !isWide(*lower) : isWide(*lower)) {
    fail(v, "pop2 detected unaligned two slot value on stack");
  }
}

int32_t localSlot(Verifier* v, int32_t i) {
  if (i < 0 || i >= v->maxLocals) fail(v, "illegal locals index %d not in 0..%d", i, v->maxLocals);
  return i;
}

// Writing local i: a long or double whose first half was at i - 1 is gone.
void clobber(Verifier* v, int32_t i) {
  if (i > 0 && isWide(v->slots[i - 1]) && v->slots[i] == T_HALF) v->slots[i - 1] = T_UNUSABLE;
  if (v->slots[i] != T_HALF && isWide(v->slots[i]) && i + 1 < v->maxLocals) v->slots[i + 1] = T_UNUSABLE;
}

void storeLocal(Verifier* v, int32_t i, uint32_t t) {
  t = normalize(t);
  localSlot(v, i);
  if (isWide(t)) localSlot(v, i + 1);
  clobber(v, i);
  v->slots[i] = t;
  if (isWide(t)) {
    clobber(v, i + 1);
    v->slots[i + 1] = T_HALF;
  }
}

uint32_t loadLocal(Verifier* v, int32_t i, uint32_t expected) {
  uint32_t t = v->slots[localSlot(v, i)];
  if (isWide(expected)) {
    localSlot(v, i + 1);
    if (t == expected && v->slots[i + 1] != T_HALF) fail(v, "second part of long/double in local %d lost", i);
  }
  checkAssignable(v, normalize(expected), t, "in local variable");
  return t;
}

// aload: references and uninitialized objects; never a return address.
uint32_t loadReferenceLocal(Verifier* v, int32_t i) {
  uint32_t t = v->slots[localSlot(v, i)];
  uint32_t k = kelvraVerifier_kind(t);
  if (k == VKIND_UNINITIALIZED || k == VKIND_UNINITIALIZED_THIS) return t;
  checkAssignable(v, T_REF, t, "in local variable");
  return t;
}

void pushLocal(Verifier* v, int32_t i, uint32_t expected) {
  if (expected == T_REF) {
    push(v, loadReferenceLocal(v, i));
    return;
  }
  pushType(v, loadLocal(v, i, expected));
}

// astore: references, uninitialized objects and return addresses.
void popToLocal(Verifier* v, int32_t i, uint32_t expected) {
  if (expected == T_REF) {
    uint32_t t = popSlot(v);
    uint32_t k = kelvraVerifier_kind(t);
    if (k != VKIND_UNINITIALIZED && k != VKIND_UNINITIALIZED_THIS && k != VKIND_RETURN_ADDRESS) {
      if (t == T_HALF) fail(v, "Bad type on operand stack: second part of long/double cannot be assigned to any reference type");
      checkAssignable(v, T_REF, t, "on operand stack");
    }
    storeLocal(v, i, t);
    return;
  }
  storeLocal(v, i, popType(v, expected));
}

// A value popped as "any reference" that must be a real reference (not uninitialized, not a
// return address): popType with T_REF already refuses both.
uint32_t popReference(Verifier* v) { return popType(v, T_REF); }

void branchTo(Verifier* v, int32_t pc, int32_t delta) {
  int64_t target = int64_t(pc) + delta;
  if (target < 0 || target >= v->codeLength) {
    fail(v, "Bad relative jump at pc %d delta %d outside bytecode array 0..%d", pc, delta,
         v->codeLength - 1);
  }
  mergeCurrent(v, int32_t(target), v->chain);
}

void branch16(Verifier* v, int32_t pc) { branchTo(v, pc, int16_t(u2(v, pc + 1))); }

// ---- constant pool ---------------------------------------------------------------------------------

uint8_t cpTag(Verifier* v, uint32_t i) {
  const VerifierPool* p = v->m->pool;
  int32_t count = p == nullptr ? 0 : p->count;
  if (i == 0 || int32_t(i) >= count) fail(v, "wrong cpool index %u size %d", i, count);
  return p->tags[i];
}

void expectTag(Verifier* v, uint32_t i, uint8_t tag) {
  uint8_t t = cpTag(v, i);
  if (t != tag) fail(v, "cpool at %u tag should be %d but is %d", i, tag, t);
}

uint32_t cpValue(Verifier* v, uint32_t i) { return v->m->pool->values[i]; }

void utf8Of(Verifier* v, uint32_t i, const uint8_t** bytes, int32_t* length) {
  expectTag(v, i, VTAG_UTF8);
  *bytes = v->m->pool->utf8[i];
  *length = v->m->pool->utf8Length[i];
  if (*bytes == nullptr && *length != 0) fail(v, "cpool at %u has no bytes", i);
}

bool utf8Equals(Verifier* v, uint32_t i, const char* text) {
  const uint8_t* b;
  int32_t n;
  utf8Of(v, i, &b, &n);
  return n == int32_t(strlen(text)) && memcmp(b, text, size_t(n)) == 0;
}

uint32_t classEntryType(Verifier* v, uint32_t i) {
  expectTag(v, i, VTAG_CLASS);
  const uint8_t* b;
  int32_t n;
  utf8Of(v, cpValue(v, i), &b, &n);
  return classNameType(v, b, n);
}

uint32_t arrayOf(Verifier* v, uint32_t element) {
  const Name& n = nameOf(v, element);
  if (arrayDimensions(v, element) >= 255) fail(v, "max 255 array dimensions");
  uint8_t buffer[512];
  int32_t length;
  if (n.length + 3 > int32_t(sizeof buffer)) {
    uint8_t* big = static_cast<uint8_t*>(arenaAlloc(v, size_t(n.length) + 3));
    length = 0;
    big[length++] = '[';
    if (n.bytes[0] != '[') big[length++] = 'L';
    memcpy(big + length, n.bytes, size_t(n.length));
    length += n.length;
    if (n.bytes[0] != '[') big[length++] = ';';
    return classTypeOf(v, big, length);
  }
  length = 0;
  buffer[length++] = '[';
  if (n.bytes[0] != '[') buffer[length++] = 'L';
  memcpy(buffer + length, n.bytes, size_t(n.length));
  length += n.length;
  if (n.bytes[0] != '[') buffer[length++] = ';';
  return classTypeOf(v, buffer, length);
}

struct MemberRef {
  uint32_t classType;
  uint32_t nameIndex;
  uint32_t descriptorIndex;
};

MemberRef memberRef(Verifier* v, uint32_t i) {
  const VerifierPool* p = v->m->pool;
  if (p->resolved != nullptr && p->resolved[i]) fail(v, "cpool entry at %u should not be linked", i);
  uint32_t raw = cpValue(v, i);
  uint32_t nat = raw & 0xFFFF;
  expectTag(v, nat, VTAG_NAME_AND_TYPE);
  if (p->resolved != nullptr && p->resolved[nat]) fail(v, "cpool entry at %u should not be linked", nat);
  MemberRef r;
  r.classType = classEntryType(v, raw >> 16);
  r.nameIndex = cpValue(v, nat) >> 16;
  r.descriptorIndex = cpValue(v, nat) & 0xFFFF;
  expectTag(v, r.nameIndex, VTAG_UTF8);
  expectTag(v, r.descriptorIndex, VTAG_UTF8);
  return r;
}

// Parses a method descriptor into its parameter types (at most 255 slots) and return type.
int32_t parseMethodDescriptor(Verifier* v, const uint8_t* d, int32_t length, uint32_t* params,
                              uint32_t* returnType) {
  if (length < 3 || d[0] != '(') fail(v, "illegal method signature '%.*s'", length, reinterpret_cast<const char*>(d));
  int32_t p = 1;
  int32_t count = 0;
  int32_t slots = 0;
  while (p < length && d[p] != ')') {
    int32_t end;
    uint32_t t = parseFieldType(v, d, length, p, &end);
    slots += isWide(t) ? 2 : 1;
    if (slots > 255) fail(v, "too many parameters in '%.*s'", length, reinterpret_cast<const char*>(d));
    params[count++] = t;
    p = end;
  }
  if (p >= length) fail(v, "illegal method signature '%.*s'", length, reinterpret_cast<const char*>(d));
  p++;
  if (p < length && d[p] == 'V' && p + 1 == length) {
    *returnType = T_VOID;
  } else {
    int32_t end;
    *returnType = parseFieldType(v, d, length, p, &end);
    if (end != length) fail(v, "illegal method signature '%.*s'", length, reinterpret_cast<const char*>(d));
  }
  return count;
}

// ---- uninitialized objects -------------------------------------------------------------------------

void replaceEverywhere(Verifier* v, uint32_t from, uint32_t to) {
  for (int32_t i = 0; i < v->maxLocals + v->sp; i++) {
    if (v->slots[i] == from) v->slots[i] = to;
  }
}

// ---- instructions ------------------------------------------------------------------------------------

void doFieldAccess(Verifier* v, int32_t opcode, uint32_t cp) {
  expectTag(v, cp, VTAG_FIELDREF);
  MemberRef r = memberRef(v, cp);
  const uint8_t* d;
  int32_t n;
  utf8Of(v, r.descriptorIndex, &d, &n);
  int32_t end;
  uint32_t t = parseFieldType(v, d, n, 0, &end);
  if (end != n) fail(v, "illegal type string %.*s at %d", n, reinterpret_cast<const char*>(d), 0);
  bool put = opcode == 0xB3 || opcode == 0xB5;
  bool instance = opcode == 0xB4 || opcode == 0xB5;
  if (put) popType(v, t);
  if (instance) {
    uint32_t receiver = popSlot(v);
    if (receiver == T_HALF) fail(v, "Bad type on operand stack: second part of long/double as field receiver");
    bool ownUninit = kelvraVerifier_kind(receiver) == VKIND_UNINITIALIZED_THIS && opcode == 0xB5 &&
                     r.classType == v->thisType;
    if (!ownUninit) checkAssignable(v, r.classType, receiver, "on operand stack");
  }
  if (!put) pushType(v, t);
}

void doInvoke(Verifier* v, int32_t opcode, uint32_t cp) {
  uint8_t tag = cpTag(v, cp);
  if (opcode == 0xBA) {
    expectTag(v, cp, VTAG_INVOKE_DYNAMIC);
    uint32_t nat = cpValue(v, cp) & 0xFFFF;
    expectTag(v, nat, VTAG_NAME_AND_TYPE);
    uint32_t nameIndex = cpValue(v, nat) >> 16;
    if (utf8Equals(v, nameIndex, "<init>") || utf8Equals(v, nameIndex, "<clinit>")) {
      fail(v, "CallSiteName is <init> or <clinit>");
    }
    const uint8_t* d;
    int32_t n;
    utf8Of(v, cpValue(v, nat) & 0xFFFF, &d, &n);
    uint32_t params[256];
    uint32_t ret;
    int32_t count = parseMethodDescriptor(v, d, n, params, &ret);
    for (int32_t k = count - 1; k >= 0; k--) popType(v, params[k]);
    if (ret != T_VOID) pushType(v, ret);
    return;
  }
  if (!(tag == VTAG_METHODREF || (tag == VTAG_INTERFACE_METHODREF && opcode != 0xB6))) {
    fail(v, "wrong cpool tag for invoke: %d", tag);
  }
  MemberRef r = memberRef(v, cp);
  bool isInit = utf8Equals(v, r.nameIndex, "<init>");
  if (utf8Equals(v, r.nameIndex, "<clinit>")) fail(v, "illegal call to <clinit>");
  if (isInit && opcode != 0xB7) fail(v, "<init> called by an instruction other than invokespecial");
  const uint8_t* d;
  int32_t n;
  utf8Of(v, r.descriptorIndex, &d, &n);
  uint32_t params[256];
  uint32_t ret;
  int32_t count = parseMethodDescriptor(v, d, n, params, &ret);
  if (opcode == 0xB9) {
    // The interpreter finds the receiver by the count byte: it must match the descriptor.
    uint32_t slots = 1;
    for (int32_t k = 0; k < count; k++) slots += isWide(normalize(params[k])) ? 2 : 1;
    if (u1(v, v->pc + 3) != slots || u1(v, v->pc + 4) != 0) {
      fail(v, "invokeinterface count %u does not match the %u argument slots, or nonzero fourth byte",
           u1(v, v->pc + 3), slots);
    }
  }
  for (int32_t k = count - 1; k >= 0; k--) {
    uint32_t expected = params[k];
    uint32_t t = popSlot(v);
    if (t == T_HALF) {
      t = popSlot(v);
      if (!isWide(t)) fail(v, "second part of long/double without its first part on the stack");
    }
    if (!isAssignable(v, normalize(expected), t, true)) {
      TypeText tt = textOf(v, t);
      TypeText te = textOf(v, expected);
      fail(v, "Bad type for actual parameter in call: %s cannot be assigned to %s", tt.text, te.text);
    }
  }
  if (opcode == 0xB8) {
    if (ret != T_VOID) pushType(v, ret);
    return;
  }
  if (isInit) {
    if (ret != T_VOID) fail(v, "<init> must return void");
    uint32_t receiver = popSlot(v);
    uint32_t k = kelvraVerifier_kind(receiver);
    if (k == VKIND_UNINITIALIZED_THIS) {
      bool own = r.classType == v->thisType;
      bool super = v->m->superName != nullptr &&
                   r.classType == classTypeOf(v, v->m->superName, v->m->superNameLength);
      if (!own && !super) fail(v, "Bad <init> method call: neither this class nor its superclass");
      replaceEverywhere(v, receiver, v->thisType);
      v->thisInit = 1;
      return;
    }
    if (k == VKIND_UNINITIALIZED) {
      int32_t newPc = int32_t(kelvraVerifier_index(receiver));
      uint32_t made = classEntryType(v, u2(v, newPc + 1));
      if (made != r.classType) {
        TypeText tm = textOf(v, made);
        fail(v, "Bad <init> method call: object made by new as %s", tm.text);
      }
      replaceEverywhere(v, receiver, made);
      return;
    }
    TypeText tr = textOf(v, receiver);
    fail(v, "Bad type on operand stack: %s cannot be assigned to an uninitialized object", tr.text);
  }
  uint32_t receiver = popSlot(v);
  if (receiver == T_HALF) fail(v, "Bad type on operand stack: second part of long/double as receiver");
  checkAssignable(v, r.classType, receiver, "on operand stack");
  if (opcode == 0xB7) checkAssignable(v, v->thisType, receiver, "on operand stack");
  if (ret != T_VOID) pushType(v, ret);
}

// Element type of an array load or store on array type a, checked against the expected element.
uint32_t arrayElementChecked(Verifier* v, uint32_t expected, uint32_t a, int32_t depth) {
  if (depth > 64) fail(v, "set types nested too deeply");
  if (kelvraVerifier_kind(a) == VKIND_SET) {
    uint32_t i = kelvraVerifier_index(a);
    uint32_t x = arrayElementChecked(v, expected, v->setPairs[2 * i], depth + 1);
    uint32_t y = arrayElementChecked(v, expected, v->setPairs[2 * i + 1], depth + 1);
    return merge(v, x, y);
  }
  if (a == T_NULL) return expected == T_REF ? T_NULL : expected;
  if (!isArrayType(v, a)) {
    TypeText te = textOf(v, expected);
    TypeText ta = textOf(v, a);
    fail(v, "array load/store bytecode requires array of %s, found %s", te.text, ta.text);
  }
  uint32_t element = arrayElement(v, a);
  if (element == VKIND_BOOLEAN) element = VKIND_BYTE;
  checkAssignable(v, expected, element, "in array load/store");
  return element;
}

void doLdc(Verifier* v, int32_t opcode, uint32_t cp) {
  uint8_t tag = cpTag(v, cp);
  uint32_t t;
  switch (tag) {
    case VTAG_INTEGER: t = T_INT; break;
    case VTAG_FLOAT: t = T_FLOAT; break;
    case VTAG_LONG: t = T_LONG; break;
    case VTAG_DOUBLE: t = T_DOUBLE; break;
    case VTAG_CLASS: classEntryType(v, cp); t = classTypeOf(v, "java/lang/Class"); break;
    case VTAG_STRING:
      // Linking resolves the strings of constant fields: a resolved entry holds its String.
      if (v->m->pool->resolved == nullptr || !v->m->pool->resolved[cp]) expectTag(v, cpValue(v, cp), VTAG_UTF8);
      t = classTypeOf(v, "java/lang/String");
      break;
    case VTAG_METHOD_HANDLE: t = classTypeOf(v, "java/lang/invoke/MethodHandle"); break;
    case VTAG_METHOD_TYPE: t = classTypeOf(v, "java/lang/invoke/MethodType"); break;
    default: fail(v, "wrong cpool tag %d", tag);
  }
  bool two = isWide(t);
  if (opcode == 0x14 && !two) fail(v, "wrong cpool tag %d (shoud %s be 2 slots)", tag, "");
  if (opcode != 0x14 && two) fail(v, "wrong cpool tag %d (shoud %s be 2 slots)", tag, "not");
  pushType(v, t);
}

void doJsr(Verifier* v, int32_t pc) {
  int32_t site = v->siteOfPc[pc];
  int32_t target = v->siteTarget[site];
  for (int32_t c = v->chain; c != 0; c = v->chains[c].parent) {
    if (v->siteTarget[v->chains[c].site] == target) fail(v, "recursive call to jsr entry %d", target);
  }
  int32_t inner = -1;
  for (int32_t c = 1; c < v->chainCount; c++) {
    if (v->chains[c].parent == v->chain && v->chains[c].site == site) inner = c;
  }
  if (inner < 0) {
    if (v->chainCount >= 4096) fail(v, "too many subroutine contexts");
    v->chains = grow(v, v->chains, v->chainCount, &v->chainCapacity, 16);
    inner = v->chainCount++;
    v->chains[inner].parent = v->chain;
    v->chains[inner].site = site;
  }
  push(v, kelvraVerifier_type(VKIND_RETURN_ADDRESS, uint32_t(site)));
  mergeCurrent(v, target, inner);
}

void doRet(Verifier* v, int32_t index) {
  uint32_t t = v->slots[localSlot(v, index)];
  if (kelvraVerifier_kind(t) != VKIND_RETURN_ADDRESS) {
    TypeText tt = textOf(v, t);
    fail(v, "illegal argument type for ret: %s", tt.text);
  }
  int32_t site = int32_t(kelvraVerifier_index(t));
  for (int32_t c = v->chain; c != 0; c = v->chains[c].parent) {
    if (v->chains[c].site == site) {
      mergeCurrent(v, v->siteReturn[site], v->chains[c].parent);
      return;
    }
  }
  fail(v, "ret through the return address of jsr #%d, whose subroutine is not active", site);
}

void checkReturn(Verifier* v) {
  if (v->isConstructor && !v->thisInit) {
    fail(v, "uninitialized this: the constructor returns without calling a superclass or own constructor");
  }
}

// Applies the instruction at pc. -> 1 when execution may fall through to the next instruction.
int32_t apply(Verifier* v, int32_t pc) {
  uint32_t op = u1(v, pc);
  if (op >= 0x02 && op <= 0x08) { push(v, T_INT); return 1; }
  if (op >= 0x1A && op <= 0x2D) { pushLocal(v, int32_t((op - 0x1A) % 4), kTypedForms[(op - 0x1A) / 4]); return 1; }
  if (op >= 0x3B && op <= 0x4E) { popToLocal(v, int32_t((op - 0x3B) % 4), kTypedForms[(op - 0x3B) / 4]); return 1; }
  if (op >= 0x60 && op <= 0x73) { uint32_t t = kTypedForms[op % 4]; popType(v, t); popType(v, t); pushType(v, t); return 1; }
  if (op >= 0x74 && op <= 0x77) { uint32_t t = kTypedForms[op - 0x74]; popType(v, t); pushType(v, t); return 1; }
  if (op >= 0x78 && op <= 0x7D) { uint32_t t = op % 2 ? T_LONG : T_INT; popType(v, T_INT); popType(v, t); pushType(v, t); return 1; }
  if (op >= 0x7E && op <= 0x83) { uint32_t t = op % 2 ? T_LONG : T_INT; popType(v, t); popType(v, t); pushType(v, t); return 1; }
  if (op >= 0x85 && op <= 0x90) {
    static constexpr uint32_t kFrom[4] = {T_INT, T_LONG, T_FLOAT, T_DOUBLE};
    static constexpr uint32_t kTo[12] = {T_LONG, T_FLOAT, T_DOUBLE, T_INT, T_FLOAT, T_DOUBLE,
                                         T_INT, T_LONG, T_DOUBLE, T_INT, T_LONG, T_FLOAT};
    popType(v, kFrom[(op - 0x85) / 3]);
    pushType(v, kTo[op - 0x85]);
    return 1;
  }
  if (op >= 0x99 && op <= 0x9E) { popType(v, T_INT); branch16(v, pc); return 1; }
  if (op >= 0x9F && op <= 0xA4) { popType(v, T_INT); popType(v, T_INT); branch16(v, pc); return 1; }
  switch (op) {
    case 0x00: return 1;
    case 0x01: push(v, T_NULL); return 1;
    case 0x09: case 0x0A: pushType(v, T_LONG); return 1;
    case 0x0B: case 0x0C: case 0x0D: push(v, T_FLOAT); return 1;
    case 0x0E: case 0x0F: pushType(v, T_DOUBLE); return 1;
    case 0x10: case 0x11: push(v, T_INT); return 1;
    case 0x12: doLdc(v, int32_t(op), u1(v, pc + 1)); return 1;
    case 0x13: case 0x14: doLdc(v, int32_t(op), u2(v, pc + 1)); return 1;
    case 0x15: case 0x16: case 0x17: case 0x18: case 0x19:
      pushLocal(v, int32_t(u1(v, pc + 1)), kTypedForms[op - 0x15]);
      return 1;
    case 0x2E: case 0x2F: case 0x30: case 0x31: case 0x32: case 0x33: case 0x34: case 0x35: {
      popType(v, T_INT);
      uint32_t a = popReference(v);
      pushType(v, arrayElementChecked(v, kArrayElements[op - 0x2E], a, 0));
      return 1;
    }
    case 0x36: case 0x37: case 0x38: case 0x39: case 0x3A:
      popToLocal(v, int32_t(u1(v, pc + 1)), kTypedForms[op - 0x36]);
      return 1;
    case 0x4F: case 0x50: case 0x51: case 0x52: case 0x53: case 0x54: case 0x55: case 0x56: {
      uint32_t e = kArrayElements[op - 0x4F];
      popType(v, e);
      popType(v, T_INT);
      uint32_t a = popReference(v);
      arrayElementChecked(v, e, a, 0);
      return 1;
    }
    case 0x57: popType(v, T_SINGLE); return 1;
    case 0x58: { uint32_t a, b; pop2(v, &a, &b); return 1; }
    case 0x59: { uint32_t x = popType(v, T_SINGLE); push(v, x); push(v, x); return 1; }
    case 0x5A: { uint32_t x = popType(v, T_SINGLE); uint32_t y = popType(v, T_SINGLE); push(v, x); push(v, y); push(v, x); return 1; }
    case 0x5B: { uint32_t x = popType(v, T_SINGLE); uint32_t a, b; pop2(v, &a, &b); push(v, x); push(v, a); push(v, b); push(v, x); return 1; }
    case 0x5C: { uint32_t a, b; pop2(v, &a, &b); push(v, a); push(v, b); push(v, a); push(v, b); return 1; }
    case 0x5D: { uint32_t a, b; pop2(v, &a, &b); uint32_t x = popType(v, T_SINGLE); push(v, a); push(v, b); push(v, x); push(v, a); push(v, b); return 1; }
    case 0x5E: { uint32_t a, b, c, d; pop2(v, &a, &b); pop2(v, &c, &d); push(v, a); push(v, b); push(v, c); push(v, d); push(v, a); push(v, b); return 1; }
    case 0x5F: { uint32_t x = popType(v, T_SINGLE); uint32_t y = popType(v, T_SINGLE); push(v, x); push(v, y); return 1; }
    case 0x84: loadLocal(v, int32_t(u1(v, pc + 1)), T_INT); return 1;
    case 0x91: case 0x92: case 0x93: popType(v, T_INT); push(v, T_INT); return 1;
    case 0x94: popType(v, T_LONG); popType(v, T_LONG); push(v, T_INT); return 1;
    case 0x95: case 0x96: popType(v, T_FLOAT); popType(v, T_FLOAT); push(v, T_INT); return 1;
    case 0x97: case 0x98: popType(v, T_DOUBLE); popType(v, T_DOUBLE); push(v, T_INT); return 1;
    case 0xA5: case 0xA6: popReference(v); popReference(v); branch16(v, pc); return 1;
    case 0xC6: case 0xC7: popReference(v); branch16(v, pc); return 1;
    case 0xA7: branch16(v, pc); return 0;
    case 0xC8: branchTo(v, pc, s4(v, pc + 1)); return 0;
    case 0xA8: case 0xC9: doJsr(v, pc); return 0;
    case 0xA9: doRet(v, int32_t(u1(v, pc + 1))); return 0;
    case 0xAA: {
      popType(v, T_INT);
      int32_t p = (pc + 4) & ~3;
      branchTo(v, pc, s4(v, p));
      int64_t low = s4(v, p + 4);
      int64_t high = s4(v, p + 8);
      int64_t n = high - low + 1;
      if (n < 0 || p + 12 + 4 * n > v->codeLength) fail(v, "tableswitch table size out of bounds");
      for (int64_t k = 0; k < n; k++) branchTo(v, pc, s4(v, p + 12 + 4 * int32_t(k)));
      return 0;
    }
    case 0xAB: {
      popType(v, T_INT);
      int32_t p = (pc + 4) & ~3;
      branchTo(v, pc, s4(v, p));
      int64_t n = s4(v, p + 4);
      if (n < 0 || p + 8 + 8 * n > v->codeLength) fail(v, "lookupswitch table size out of bounds");
      for (int32_t k = 0; k < n; k++) {
        if (k > 0 && s4(v, p + 8 + 8 * k) <= s4(v, p + 8 * k)) fail(v, "lookupswitch table not sorted");
        branchTo(v, pc, s4(v, p + 12 + 8 * k));
      }
      return 0;
    }
    case 0xAC: case 0xAD: case 0xAE: case 0xAF: case 0xB0: {
      if (v->returnType == T_VOID) fail(v, "value return bytecode used in void method");
      uint32_t x = popType(v, kTypedForms[op - 0xAC]);
      checkAssignable(v, normalize(v->returnType), x, "?return bytecode");
      checkReturn(v);
      return 0;
    }
    case 0xB1:
      if (v->returnType != T_VOID) fail(v, "return bytecode used in non-void method");
      checkReturn(v);
      return 0;
    case 0xB2: case 0xB3: case 0xB4: case 0xB5: doFieldAccess(v, int32_t(op), u2(v, pc + 1)); return 1;
    case 0xB6: case 0xB7: case 0xB8: case 0xB9: case 0xBA: doInvoke(v, int32_t(op), u2(v, pc + 1)); return 1;
    case 0xBB: {
      uint32_t t = classEntryType(v, u2(v, pc + 1));
      if (isArrayType(v, t)) fail(v, "new of an array class");
      uint32_t u = kelvraVerifier_type(VKIND_UNINITIALIZED, uint32_t(pc));
      replaceEverywhere(v, u, T_UNUSABLE);   // an older object of the same new is no longer usable
      push(v, u);
      return 1;
    }
    case 0xBC: {
      static const char* const kNames[8] = {"[Z", "[C", "[F", "[D", "[B", "[S", "[I", "[J"};
      uint32_t atype = u1(v, pc + 1);
      popType(v, T_INT);
      if (atype < 4 || atype > 11) fail(v, "invalid primitve array type %u", atype);
      push(v, classTypeOf(v, kNames[atype - 4]));
      return 1;
    }
    case 0xBD: popType(v, T_INT); push(v, arrayOf(v, classEntryType(v, u2(v, pc + 1)))); return 1;
    case 0xBE: popType(v, T_ANY_ARRAY); push(v, T_INT); return 1;
    case 0xBF: popType(v, classTypeOf(v, "java/lang/Throwable")); return 0;
    case 0xC0: {
      uint32_t x = popReference(v);
      uint32_t t = classEntryType(v, u2(v, pc + 1));
      push(v, x == T_NULL ? T_NULL : t);
      return 1;
    }
    case 0xC1: popReference(v); classEntryType(v, u2(v, pc + 1)); push(v, T_INT); return 1;
    case 0xC2: case 0xC3: popReference(v); return 1;
    case 0xC4: {
      uint32_t sub = u1(v, pc + 1);
      int32_t i = int32_t(u2(v, pc + 2));
      if (sub >= 0x15 && sub <= 0x19) { pushLocal(v, i, kTypedForms[sub - 0x15]); return 1; }
      if (sub >= 0x36 && sub <= 0x3A) { popToLocal(v, i, kTypedForms[sub - 0x36]); return 1; }
      if (sub == 0x84) { loadLocal(v, i, T_INT); return 1; }
      if (sub == 0xA9) { doRet(v, i); return 0; }
      fail(v, "illegal second bytecode for wide");
    }
    case 0xC5: {
      uint32_t n = u1(v, pc + 3);
      if (n == 0) fail(v, "multianewarray with 0 dimensions");
      for (uint32_t k = 0; k < n; k++) popType(v, T_INT);
      uint32_t t = classEntryType(v, u2(v, pc + 1));
      if (arrayDimensions(v, t) < int32_t(n)) {
        TypeText tt = textOf(v, t);
        fail(v, "array type with %u dimensions required, found %s", n, tt.text);
      }
      push(v, t);
      return 1;
    }
    case OP_FUSED_ALOAD0_GETFIELD: pushLocal(v, 0, T_REF); return 1;
    default: fail(v, "Bad instruction 0x%x at %d", op, pc);
  }
}

// ---- the pre-pass: instruction boundaries and jsr sites ------------------------------------------

void scanCode(Verifier* v) {
  int32_t pc = 0;
  int32_t sites = 0;
  while (pc < v->codeLength) {
    v->pc = pc;
    uint32_t op = v->code[pc];
    if (op >= 0xCA && !(op == OP_FUSED_ALOAD0_GETFIELD && !v->m->codeAsRead && pc + 1 < v->codeLength &&
                        v->code[pc + 1] == OP_GETFIELD)) {
      fail(v, "Bad instruction 0x%x at %d", op, pc);
    }
    int32_t n = kelvraVerifier_instructionLength(v->code, v->codeLength, pc);
    if (n <= 0) fail(v, "Bad instruction 0x%x at %d (malformed, or cut off by the end of the code)", op, pc);
    if (op == 0xC4) {
      const uint32_t sub = v->code[pc + 1];
      if (!((sub >= 0x15 && sub <= 0x19) || (sub >= 0x36 && sub <= 0x3A) || sub == 0x84 || sub == 0xA9)) {
        fail(v, "Bad instruction 0x%x after wide at %d", sub, pc);
      }
    }
    v->starts[pc] = 1;
    if (op == 0xA8 || op == 0xC9) sites++;
    pc += n;
  }
  v->siteTarget = static_cast<int32_t*>(arenaAlloc(v, sizeof(int32_t) * size_t(sites + 1)));
  v->siteReturn = static_cast<int32_t*>(arenaAlloc(v, sizeof(int32_t) * size_t(sites + 1)));
  for (pc = 0; pc < v->codeLength; pc++) {
    v->siteOfPc[pc] = -1;
  }
  for (pc = 0; pc < v->codeLength; pc += kelvraVerifier_instructionLength(v->code, v->codeLength, pc)) {
    uint32_t op = v->code[pc];
    if (op != 0xA8 && op != 0xC9) continue;
    v->pc = pc;
    int32_t n = op == 0xA8 ? 3 : 5;
    int32_t target;
    if (v->m->jsrOperandIsRecord) {
      int32_t record = int32_t(u2(v, pc + 1));
      if (record >= v->m->jsrCount) fail(v, "jsr record %d out of range", record);
      target = v->m->jsrTargets[record];
      if (v->m->jsrReturns[record] != pc + n) fail(v, "jsr record %d does not return after its jsr", record);
    } else {
      int64_t t = int64_t(pc) + (op == 0xA8 ? int16_t(u2(v, pc + 1)) : s4(v, pc + 1));
      if (t < 0 || t >= v->codeLength) {
        fail(v, "Bad relative jump at pc %d delta %lld outside bytecode array 0..%d", pc,
             static_cast<long long>(t - pc), v->codeLength - 1);
      }
      target = int32_t(t);
    }
    if (target < 0 || target >= v->codeLength || !v->starts[target]) {
      fail(v, "branch or handler target %d is not the start of an instruction", target);
    }
    if (pc + n >= v->codeLength) fail(v, "illegal pc index %d", pc + n);
    v->siteTarget[v->siteCount] = target;
    v->siteReturn[v->siteCount] = pc + n;
    v->siteOfPc[pc] = v->siteCount++;
  }
}

void checkExceptionTable(Verifier* v) {
  v->pc = -1;
  for (int32_t e = 0; e < v->m->exceptionCount; e++) {
    const uint16_t* x = v->m->exceptionTable + 4 * e;
    int32_t start = x[0], end = x[1], handler = x[2];
    if (start >= v->codeLength || end > v->codeLength || handler >= v->codeLength || start >= end ||
        !v->starts[start] || (end < v->codeLength && !v->starts[end]) || !v->starts[handler]) {
      fail(v, "exception handler PCs out of range: %d..%d hdlr %d", start, end, handler);
    }
    if (x[3] != 0) {
      v->pc = handler;
      uint32_t t = classEntryType(v, x[3]);
      checkAssignable(v, classTypeOf(v, "java/lang/Throwable"), t, "in exception table");
      v->pc = -1;
    }
  }
}

// ---- passes --------------------------------------------------------------------------------------------

void entryState(Verifier* v) {
  const VerifierMethod* m = v->m;
  for (int32_t i = 0; i < v->maxLocals; i++) v->slots[i] = T_UNUSABLE;
  v->sp = 0;
  v->chain = 0;
  v->thisInit = 1;
  int32_t local = 0;
  v->thisType = classNameType(v, m->className, m->classNameLength);
  v->isConstructor = m->nameLength == 6 && memcmp(m->name, "<init>", 6) == 0;
  if ((m->access & 0x0008) == 0) {
    uint32_t self = v->thisType;
    if (v->isConstructor && m->superName != nullptr) {
      self = kelvraVerifier_type(VKIND_UNINITIALIZED_THIS, 0);
      v->thisInit = 0;
    }
    storeLocal(v, local++, self);
  } else {
    v->isConstructor = 0;
  }
  uint32_t params[256];
  int32_t count = parseMethodDescriptor(v, m->descriptor, m->descriptorLength, params, &v->returnType);
  for (int32_t k = 0; k < count; k++) {
    storeLocal(v, local, params[k]);
    local += isWide(normalize(params[k])) ? 2 : 1;
  }
  if (v->isConstructor && v->returnType != T_VOID) fail(v, "<init> must return void");
}

void runPass(Verifier* v, Frame* start) {
  memcpy(v->slots, start->slots, sizeof(uint32_t) * size_t(v->maxLocals + start->depth));
  v->sp = start->depth;
  v->chain = start->chain;
  v->thisInit = start->thisInit;
  int32_t pc = start->pc;
  bool first = true;
  uint32_t throwable = classTypeOf(v, "java/lang/Throwable");
  uint32_t* handlerSlots = v->handlerSlots;
  for (;;) {
    v->pc = pc;
    if (!first) {
      Frame* f = findFrame(v, pc, v->chain);
      if (f != nullptr) {
        mergeCurrent(v, pc, v->chain);
        if (f->queued) return;
        memcpy(v->slots, f->slots, sizeof(uint32_t) * size_t(v->maxLocals + f->depth));
        v->thisInit = f->thisInit;
      }
    }
    first = false;
    for (int32_t e = 0; e < v->m->exceptionCount; e++) {
      const uint16_t* x = v->m->exceptionTable + 4 * e;
      if (pc < x[0] || pc >= x[1]) continue;
      memcpy(handlerSlots, v->slots, sizeof(uint32_t) * size_t(v->maxLocals));
      handlerSlots[v->maxLocals] = x[3] == 0 ? throwable : classEntryType(v, x[3]);
      if (v->maxStack < 1) fail(v, "More than max_stack stack slots used");
      mergeState(v, x[2], v->chain, handlerSlots, 1, v->thisInit);
    }
    if (v->oracle != nullptr && v->oracle->poll != nullptr) v->oracle->poll(v->oracle->argument);
    int32_t next = pc + kelvraVerifier_instructionLength(v->code, v->codeLength, pc);
    if (!apply(v, pc)) return;
    if (next >= v->codeLength) fail(v, "illegal pc index %d", next);
    pc = next;
  }
}

}  // namespace

int32_t kelvraVerifier_instructionLength(const uint8_t* code, int32_t length, int32_t pc) {
  if (pc < 0 || pc >= length) return 0;
  uint32_t op = code[pc];
  int64_t n;
  if (op == 0xAA || op == 0xAB) {
    int64_t p = (pc + 4) & ~3;
    if (p + 12 > length && op == 0xAA) return 0;
    if (p + 8 > length) return 0;
    auto s4 = [&](int64_t at) {
      return int32_t(uint32_t(code[at]) << 24 | uint32_t(code[at + 1]) << 16 |
                     uint32_t(code[at + 2]) << 8 | code[at + 3]);
    };
    int64_t count;
    if (op == 0xAA) {
      count = int64_t(s4(p + 8)) - s4(p + 4) + 1;
      if (count <= 0) return 0;
      n = p + 12 + 4 * count - pc;
    } else {
      count = s4(p + 4);
      if (count < 0) return 0;
      n = p + 8 + 8 * count - pc;
    }
  } else if (op == 0xC4) {
    if (pc + 1 >= length) return 0;
    n = code[pc + 1] == 0x84 ? 6 : 4;
  } else if (op == OP_FUSED_ALOAD0_GETFIELD) {
    n = 1;
  } else if (op < 0xCA) {
    n = kLengths[op];
  } else {
    return 0;
  }
  if (n <= 0 || pc + n > length) return 0;
  return int32_t(n);
}

int32_t kelvraVerifier_verifyMethod(const VerifierMethod* method, const VerifierClassOracle* oracle,
                                    VerifierResult* result) {
  Verifier state;
  memset(&state, 0, sizeof state);
  Verifier* v = &state;
  v->m = method;
  v->oracle = oracle;
  v->result = result;
  v->pc = -1;
  result->failed = 0;
  result->pc = -1;
  result->message[0] = 0;
  if (setjmp(v->jump) != 0) {
    arenaRelease(v);
    return 0;
  }
  if (method->code == nullptr || method->codeLength <= 0 || method->codeLength > 65535) {
    fail(v, "code length %d out of range", method->codeLength);
  }
  if (method->maxLocals < 0 || method->maxStack < 0 || method->maxLocals > 65535 ||
      method->maxStack > 65535) {
    fail(v, "illegal max_locals or max_stack");
  }
  v->code = method->code;
  v->codeLength = method->codeLength;
  v->maxLocals = method->maxLocals;
  v->maxStack = method->maxStack;
  v->starts = static_cast<uint8_t*>(arenaAlloc(v, size_t(v->codeLength)));
  v->siteOfPc = static_cast<int32_t*>(arenaAlloc(v, sizeof(int32_t) * size_t(v->codeLength)));
  v->framesAt = static_cast<Frame**>(arenaAlloc(v, sizeof(Frame*) * size_t(v->codeLength)));
  v->slots = static_cast<uint32_t*>(arenaAlloc(v, sizeof(uint32_t) * size_t(v->maxLocals + v->maxStack + 1)));
  v->handlerSlots = static_cast<uint32_t*>(arenaAlloc(v, sizeof(uint32_t) * size_t(v->maxLocals + 1)));
  v->chains = grow(v, v->chains, 0, &v->chainCapacity, 16);
  v->chainCount = 1;
  scanCode(v);
  v->pc = -1;
  entryState(v);
  checkExceptionTable(v);
  mergeCurrent(v, 0, 0);
  while (v->work != nullptr) {
    Frame* f = v->work;
    v->work = f->nextQueued;
    f->queued = 0;
    f->nextQueued = nullptr;
    runPass(v, f);
  }
  arenaRelease(v);
  return 1;
}
