// A small class world for the tests of the constant pool, interning, Java strings and the error
// record: the heap and thread of the class tests, a Thread object for the thread, a java/lang/String
// class, and classes built the way the class reader builds classes from class files (Utf8 entries as
// byte[] references, members whose word 2 holds name << 16 | descriptor indexes of their pool).
//
// The engine's object allocation has a stand-in at the end of this file that counts allocations and
// can be made to fail; the exceptions it makes have 8 words (class word and words 3-6 references).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_misc.h"
#include "test_classes_image_fixture.h"

namespace cpooltest {

using classestest::setWord;
using classestest::word;

// Words of the Thread object of the test thread (18 words as the bootstrap makes it).
constexpr int32_t THREAD_OBJECT_WORDS = 18;
constexpr uint32_t THREAD_OBJECT_BITMAP = 0x350CA;
// Exceptions made by the allocation stand-in: 8 words, class word and words 3-6 references.
constexpr int32_t EXCEPTION_WORDS = 8;
constexpr uint32_t EXCEPTION_BITMAP = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);

// The exception a throw left pending when it reached the catch-all handler record of `throws`.
struct Thrown {
  ObjectRef exception = 0;
};

struct World {
  int32_t allocations = 0;
  bool failAllocation = false;
  Thrown thrown;
};
inline World world;

// A member of a built class: name, descriptor, access flags.
struct MemberSpec {
  std::string name;
  std::string descriptor;
  uint32_t flags = 0x0001;
};

class CPoolVm {
 public:
  classestest::ClassesVm v;
  ThreadContext* ctx = nullptr;
  VmRecord* vm = nullptr;
  ObjectRef stringClass = 0;
  std::vector<int32_t> valueStack = std::vector<int32_t>(256);   // as many slots as reference tags

  void create(bool withStringClass = true) {
    v.create();
    ctx = v.ctx;
    vm = v.vm;
    world = World{};
    ctx->threadIndex = 1;
    ctx->frameIndex = KELVRA_NO_FRAME;
    ctx->pc = -1;
    ctx->valueStack = valueStack.data();
    ctx->valueStackCapacity = int32_t(valueStack.size());
    ctx->threadObject = kelvraGC_allocRootObject(ctx, THREAD_OBJECT_BITMAP, THREAD_OBJECT_WORDS);
    ASSERT_NE(ctx->threadObject, 0u);
    vm->wkClass_java_lang_InternalError = makeClass("java/lang/InternalError", {}, {});
    if (withStringClass) {
      stringClass = makeClass("java/lang/String", {}, {});
      vm->wkClass_java_lang_String = stringClass;
    }
  }

  // Whether an exception got its (here empty: no frames) stack trace: both trace arrays present.
  bool hasStackTrace(ObjectRef e) {
    const ObjectRef methods = word(e, THROWABLE_BACKTRACE_WORD);
    const ObjectRef positions = word(e, THROWABLE_PC_TRACE_WORD);
    return methods != 0 && positions != 0 && kelvraGC_arrayLength(methods) == 0 &&
           kelvraGC_arrayLength(positions) == 0;
  }

  // ---- strings ----
  std::string text(ObjectRef string) {
    std::string out;
    if (string == 0) return "<0>";
    for (int32_t i = 0; i < kelvraGC_arrayLength(string); i++) {
      const uint32_t c = kelvraGC_GetArray16(string, i);
      if (c < 128) out += char(c);
      else out += "\\u" + std::to_string(c);
    }
    return out;
  }
  std::vector<uint16_t> chars(ObjectRef string) {
    std::vector<uint16_t> out;
    for (int32_t i = 0; i < kelvraGC_arrayLength(string); i++) out.push_back(uint16_t(kelvraGC_GetArray16(string, i)));
    return out;
  }
  // A java.lang.String of ASCII text.
  ObjectRef string(const std::string& s) {
    ObjectRef a = kelvraGC_allocArray16(ctx, int32_t(s.size()));
    for (size_t i = 0; i < s.size(); i++) kelvraGC_SetArray16(a, int32_t(i), uint8_t(s[i]));
    kelvraGC_setObjectRefWord(ctx, a, OBJ_CLASS_WORD, stringClass);
    return a;
  }
  ObjectRef byteArray(const std::string& s) { return v.byteArray(s); }

  // ---- classes ----
  // A class with its own pool: entry 1 its name, then the members' names and descriptors.
  // The superclass and the direct interfaces are stored resolved in the pool (super_class and
  // `interfaces` name them).
  ObjectRef makeClass(const std::string& name, const std::vector<MemberSpec>& fields,
                      const std::vector<MemberSpec>& methods, uint32_t access = 0x0021,
                      const std::vector<ObjectRef>& interfaces = {}, ObjectRef superclass = 0) {
    ObjectRef cls = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    const int32_t n = 3 + 2 * int32_t(fields.size() + methods.size()) + int32_t(interfaces.size());
    ObjectRef pool = kelvraCPool_create(ctx, cls, n);
    EXPECT_NE(pool, 0u);
    kelvraGC_SetArray32Mix(pool, 0, CPOOL_CLASS_FILE_ENTRY0);
    int32_t next = 1;
    auto utf8 = [&](const std::string& s) {
      const int32_t i = next++;
      kelvraGC_setArray32MixRef(ctx, pool, i, byteArray(s));
      kelvraCPool_setTag(ctx, pool, i, CPOOL_TAG_UTF8);
      return i;
    };
    setWord(cls, CLASS_THIS_CLASS, uint32_t(utf8(name)));
    setWord(cls, CLASS_STATE_AND_ACCESS, access | uint32_t(KELVRA_CLASS_STATE_LOADED) << CLASS_STATE_SHIFT);
    setWord(cls, CLASS_TYPE_CODE, TYPE_ID_REFERENCE);
    uint32_t list16 = 0;
    for (size_t k = 0; k < interfaces.size(); k++) {
      const int32_t i = next++;
      kelvraGC_setArray32MixRef(ctx, pool, i, interfaces[k]);
      kelvraCPool_setTag(ctx, pool, i, CPOOL_TAG_CLASS);
      EXPECT_LT(k, 2u) << "two interfaces at most";
      list16 |= uint32_t(i) << (16 * k);
    }
    setWord(cls, CLASS_INTERFACES, list16);
    if (superclass != 0) {
      const int32_t i = next++;
      kelvraGC_setArray32MixRef(ctx, pool, i, superclass);
      kelvraCPool_setTag(ctx, pool, i, CPOOL_TAG_CLASS);
      setWord(cls, CLASS_SUPER, uint32_t(i));
    }
    for (int list = 0; list < 2; list++) {
      const std::vector<MemberSpec>& specs = list == 0 ? fields : methods;
      ObjectRef previous = 0;
      for (const MemberSpec& spec : specs) {
        ObjectRef m = list == 0 ? kelvraGC_allocObject(ctx, FIELD_BITMAP, FIELD_WORDS)
                                : kelvraGC_allocObject(ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
        kelvraGC_saveLocal(ctx, m);
        const int32_t nameIndex = utf8(spec.name);
        const int32_t descriptorIndex = utf8(spec.descriptor);
        setWord(m, METHOD_FLAGS, spec.flags | (list == 0 ? 0 : METHOD_MT_INDEX_NONE << METHOD_MT_INDEX_SHIFT));
        setWord(m, METHOD_NAME_AND_TYPE, uint32_t(nameIndex) << 16 | uint32_t(descriptorIndex));
        if (list == 1) {
          const int32_t words = kelvraClasses_argumentWords(ctx, byteArray(spec.descriptor), -1);
          setWord(m, METHOD_ARGS_AND_LOCALS, uint32_t(words) << 16);
        }
        kelvraGC_setObjectRefWord(ctx, m, METHOD_DECLARING_CLASS, cls);
        if (previous == 0) kelvraGC_setObjectRefWord(ctx, cls, list == 0 ? CLASS_FIELDS : CLASS_METHODS, m);
        else kelvraGC_setObjectRefWord(ctx, previous, METHOD_NEXT, m);
        previous = m;
        kelvraGC_releaseLocal(ctx);
      }
    }
    return cls;
  }
  ObjectRef declared(ObjectRef cls, int32_t listWord, const std::string& name) {
    for (ObjectRef m = word(cls, listWord); m != 0; m = word(m, METHOD_NEXT)) {
      ObjectRef nh, dh;
      int32_t ni, di;
      kelvraClasses_getMemberNameAndType(ctx, m, &nh, &ni, &dh, &di);
      if (kelvraUTF8_compareCString(ctx, nh, ni, name.c_str()) == 0) return m;
    }
    return 0;
  }
  ObjectRef field(ObjectRef cls, const std::string& name) { return declared(cls, CLASS_FIELDS, name); }
  ObjectRef method(ObjectRef cls, const std::string& name) { return declared(cls, CLASS_METHODS, name); }
};

// Builds the pool of a class that uses other classes: entries are added in order (entry 0 is the
// class-file marker); Class entries can be stored resolved, as a loaded class would be.
class PoolBuilder {
 public:
  struct Entry {
    int32_t tag;
    int32_t value;
    ObjectRef reference;   // stored resolved when not 0
  };
  explicit PoolBuilder(CPoolVm& w) : w(w) { entries.push_back({0, CPOOL_CLASS_FILE_ENTRY0, 0}); }

  int32_t add(int32_t tag, int32_t value, ObjectRef reference = 0) {
    entries.push_back({tag, value, reference});
    return int32_t(entries.size()) - 1;
  }
  int32_t utf8(const std::string& s) { return add(CPOOL_TAG_UTF8, 0, w.byteArray(s)); }
  int32_t cls(const std::string& name, ObjectRef resolved = 0) {
    const int32_t n = utf8(name);
    return add(CPOOL_TAG_CLASS, n, resolved);
  }
  int32_t nat(const std::string& name, const std::string& descriptor) {
    const int32_t n = utf8(name);
    const int32_t d = utf8(descriptor);
    return add(CPOOL_TAG_NAME_AND_TYPE, n << 16 | d);
  }
  int32_t ref(int32_t tag, int32_t classEntry, const std::string& name, const std::string& descriptor) {
    const int32_t t = nat(name, descriptor);
    return add(tag, classEntry << 16 | t);
  }
  int32_t string(const std::string& s) { return add(CPOOL_TAG_STRING, utf8(s)); }
  int32_t longPair(int32_t tag, int32_t high, int32_t low) {
    const int32_t i = add(tag, high);
    add(CPOOL_TAG_NONE, low);
    return i;
  }

  // The pool, owned by `owner` (its cpool_data is replaced; the owner's name moves along).
  ObjectRef build(ObjectRef owner) {
    ObjectRef holder;
    int32_t index;
    kelvraClasses_getClassName(owner, &holder, &index);
    char name[256];
    kelvraUTF8_toCString(w.ctx, holder, index, 0, -1, name, sizeof name);
    const int32_t own = utf8(name);
    setWord(owner, CLASS_THIS_CLASS, uint32_t(own));
    ObjectRef pool = kelvraCPool_create(w.ctx, owner, int32_t(entries.size()));
    EXPECT_NE(pool, 0u);
    for (size_t i = 0; i < entries.size(); i++) {
      if (entries[i].reference != 0) kelvraGC_setArray32MixRef(w.ctx, pool, int32_t(i), entries[i].reference);
      else kelvraGC_SetArray32Mix(pool, int32_t(i), entries[i].value);
      kelvraCPool_setTag(w.ctx, pool, int32_t(i), entries[i].tag);
    }
    return pool;
  }

  CPoolVm& w;
  std::vector<Entry> entries;
};

// Runs `body` under a catch-all handler record; returns true when it ended in a throw, whose
// exception (taken off the thread) is then world.thrown.exception.
template <typename Body>
bool throws(ThreadContext* ctx, Body body) {
  world.thrown = Thrown{};
  world.thrown.exception = classestest::catchJava(ctx, body);
  kelvraExceptions_setPending(ctx, 0);
  return world.thrown.exception != 0;
}

}  // namespace cpooltest

// ---- stand-ins ---------------------------------------------------------------------------------------

// ---- the execution engine's object allocation: counted, and made to fail on demand ----
ObjectRef kelvraInterpreter_allocJavaObject(ThreadContext* ctx, ObjectRef cls) {
  cpooltest::world.allocations++;
  if (cpooltest::world.failAllocation) return 0;
  ObjectRef o = kelvraGC_allocObject(ctx, cpooltest::EXCEPTION_BITMAP, cpooltest::EXCEPTION_WORDS);
  if (o != 0) kelvraGC_setObjectRefWord(ctx, o, OBJ_CLASS_WORD, cls);
  return o;
}
