// Internal consistency of the well-known table (kelvra_wellknown.def): ids, order, names,
// descriptors and field words. That the compiled class library matches the table is checked by
// the class library's own build test and by the builder.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids become enumerators: a repeated id does not compile.
enum ClassId {
// Each include of the table defines just the macro it needs, so only those entries become
// enumerators. This relies on the table giving the macros left undefined a meaning of its own, and
// on it undefining them again, since the same names get other bodies further down.
#define KELVRA_WK_CLASS(id, name) id,
#include "kelvra_wellknown.def"
  // Numbering starts at 0, so the closing enumerator equals the number of ids before it: three
  // classes would give 3. The four enums are unscoped and share one namespace, so an id can't
  // serve both a field and a method either.
  CLASS_COUNT
};
enum FieldId {
#define KELVRA_WK_FIELD(classId, id, name, desc, word) id,
#include "kelvra_wellknown.def"
  FIELD_COUNT
};
enum MethodId {
#define KELVRA_WK_METHOD(classId, id, name, desc) id,
#include "kelvra_wellknown.def"
  METHOD_COUNT
};
enum ArrayClassId {
#define KELVRA_WK_ARRAY_CLASS(id, elementClassId) id,
#include "kelvra_wellknown.def"
  ARRAY_CLASS_COUNT
};

// Bringup and LayoutField entries have no enum above, and their own kinds keep them out of the
// counts in EnumeratorsMatchEntries.
enum class Kind { Class, Field, Method, Layout, Array, Bringup, LayoutField };
struct Entry {
  Kind kind;
  int classId;   // the class (Class, Field, Method, Layout) or the element class (Array)
  const char* name;
  const char* desc;
  long word;     // field word; layout: instance words
  long refs;     // layout only
  // Set only by the three OPTIONAL macros. Those entries keep the kind of their required
  // counterparts, so the tests handle both alike unless they look at this flag.
  bool optional;
};

// From here every kind of entry gets a row, so one include yields the whole table in file order.
// The ordering tests depend on that order being kept.
#define KELVRA_WK_CLASS(id, name) {Kind::Class, id, name, "", 0, 0, false},
#define KELVRA_WK_OPTIONAL_CLASS(id, name) {Kind::Class, id, name, "", 0, 0, true},
#define KELVRA_WK_FIELD(classId, id, name, desc, word) {Kind::Field, classId, name, desc, word, 0, false},
#define KELVRA_WK_OPTIONAL_FIELD(classId, id, name, desc, word) {Kind::Field, classId, name, desc, word, 0, true},
#define KELVRA_WK_METHOD(classId, id, name, desc) {Kind::Method, classId, name, desc, 0, 0, false},
#define KELVRA_WK_OPTIONAL_METHOD(classId, id, name, desc) {Kind::Method, classId, name, desc, 0, 0, true},
#define KELVRA_WK_LAYOUT(classId, words, refs) {Kind::Layout, classId, "", "", words, refs, false},
#define KELVRA_WK_ARRAY_CLASS(id, elementClassId) {Kind::Array, elementClassId, "", "", 0, 0, false},
#define KELVRA_WK_BRINGUP_METHOD(classId, id, name, desc) {Kind::Bringup, classId, name, desc, 0, 0, false},
#define KELVRA_WK_LAYOUT_FIELD(classId, name, desc, word) {Kind::LayoutField, classId, name, desc, word, 0, false},
// Built at namespace scope and never changed, so tests may keep pointers into it.
const Entry kTable[] = {
#include "kelvra_wellknown.def"
};

// Parses one field type at desc[i]; returns the index after it, or 0 when malformed.
size_t parseFieldType(const char* desc, size_t i) {
  while (desc[i] == '[') ++i;
  switch (desc[i]) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      return i + 1;
    case 'L': {
      size_t start = ++i;
      while (desc[i] != '\0' && desc[i] != ';' && desc[i] != '.') ++i;
      // The scan stops at a dot too, so a dotted class name fails here. "L;" fails because no
      // character lies between start and the semicolon.
      return (desc[i] == ';' && i > start) ? i + 1 : 0;
    }
    default:
      return 0;
  }
}

bool isFieldDescriptor(const char* desc) {
  size_t end = parseFieldType(desc, 0);
  return end != 0 && desc[end] == '\0';
}

bool isMethodDescriptor(const char* desc) {
  if (desc[0] != '(') return false;
  size_t i = 1;
  // A missing closing parenthesis can't run past the string: in "(I" the loop reaches the
  // terminator, which parseFieldType rejects.
  while (desc[i] != ')') {
    size_t next = parseFieldType(desc, i);
    if (next == 0) return false;
    i = next;
  }
  ++i;
  // V is accepted only as the return type. parseFieldType doesn't know it, which is why "(V)V"
  // fails in the parameter loop.
  if (desc[i] == 'V') return desc[i + 1] == '\0';
  size_t end = parseFieldType(desc, i);
  return end != 0 && desc[end] == '\0';
}

bool isInternalClassName(const char* name) {
  size_t n = std::strlen(name);
  // The empty name has to be ruled out first, or n - 1 would wrap around.
  if (n == 0 || name[0] == '/' || name[n - 1] == '/') return false;
  for (size_t i = 0; i < n; ++i) {
    if (name[i] == '.' || name[i] == ';' || name[i] == '[') return false;
    // Reading name[i + 1] stays in bounds, since for the last character it is the terminator.
    if (name[i] == '/' && name[i + 1] == '/') return false;
  }
  return true;
}

}  // namespace

TEST(WellKnownTable, EnumeratorsMatchEntries) {
  int classes = 0, fields = 0, methods = 0, arrays = 0;
  for (const Entry& e : kTable) {
    // Each comparison adds 0 or 1. Optional entries count as well, so the totals match only if
    // they also receive enumerators.
    classes += e.kind == Kind::Class;
    fields += e.kind == Kind::Field;
    methods += e.kind == Kind::Method;
    arrays += e.kind == Kind::Array;
  }
  EXPECT_EQ(classes, CLASS_COUNT);
  EXPECT_EQ(fields, FIELD_COUNT);
  EXPECT_EQ(methods, METHOD_COUNT);
  EXPECT_EQ(arrays, ARRAY_CLASS_COUNT);
  // Class entries are numbered in table order, so their ids follow it.
  int next = 0;
  for (const Entry& e : kTable) {
    if (e.kind == Kind::Class) {
      EXPECT_EQ(e.classId, next++) << e.name;
    }
  }
}

TEST(WellKnownTable, BootstrapOrderStartsWithTheCoreClasses) {
  std::vector<std::string> first;
  for (const Entry& e : kTable) {
    if (e.kind == Kind::Class && first.size() < 3) first.push_back(e.name);
  }
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], "java/lang/Object");
  EXPECT_EQ(first[1], "java/lang/Class");
  EXPECT_EQ(first[2], "java/lang/String");
}

TEST(WellKnownTable, ClassNamesAreInternalAndOnlyErrorHasTwoSlots) {
  std::map<std::string, int> seen;
  for (const Entry& e : kTable) {
    if (e.kind != Kind::Class) continue;
    EXPECT_TRUE(isInternalClassName(e.name)) << e.name;
    ++seen[e.name];
  }
  for (const auto& [name, count] : seen) {
    // Two table entries may share the name java/lang/Error under different ids; a second entry for
    // another name fails.
    EXPECT_EQ(count, name == "java/lang/Error" ? 2 : 1) << name;
  }
}

TEST(WellKnownTable, MembersFollowTheirClassAndHaveWellFormedDescriptors) {
  // Holds the classes passed so far rather than all classes, so a member listed ahead of its class
  // is caught even if the class comes later.
  std::set<int> loaded;
  for (const Entry& e : kTable) {
    switch (e.kind) {
      case Kind::Class:
        loaded.insert(e.classId);
        break;
      case Kind::Field:
      case Kind::LayoutField:
        EXPECT_TRUE(loaded.count(e.classId)) << "field " << e.name << " before its class";
        EXPECT_TRUE(isFieldDescriptor(e.desc)) << e.name << " " << e.desc;
        break;
      case Kind::Method:
      case Kind::Bringup:
        EXPECT_TRUE(loaded.count(e.classId)) << "method " << e.name << " before its class";
        EXPECT_TRUE(isMethodDescriptor(e.desc)) << e.name << e.desc;
        break;
      case Kind::Layout:
      case Kind::Array:
        EXPECT_TRUE(loaded.count(e.classId)) << "layout or array entry before its class";
        break;
    }
  }
}

TEST(WellKnownTable, OptionalEntriesBelongToOptionalClassesOrKnownOptionalMembers) {
  // A required member of an optional class could never be found when that class is absent.
  std::set<int> optionalClasses;
  for (const Entry& e : kTable) {
    if (e.kind == Kind::Class && e.optional) optionalClasses.insert(e.classId);
    // LayoutField is left out because its macro always sets optional to false. The single pass
    // works because classes precede their members, which the previous test checks.
    if ((e.kind == Kind::Field || e.kind == Kind::Method || e.kind == Kind::Bringup) &&
        optionalClasses.count(e.classId)) {
      EXPECT_TRUE(e.optional) << e.name << " of an optional class must be optional";
    }
  }
}

TEST(WellKnownTable, FieldWordsAreConsistentPerClass) {
  struct Placed { std::string name, desc; long word; };
  std::map<int, std::vector<Placed>> byClass;
  std::map<int, long> size;
  for (const Entry& e : kTable) {
    // Sizes are collected in a pass of their own, so a field is checked against its layout even
    // when the layout entry comes after it.
    if (e.kind == Kind::Layout) size[e.classId] = e.word;
  }
  for (const Entry& e : kTable) {
    if (e.kind != Kind::Field && e.kind != Kind::LayoutField) continue;
    if (e.word == -1) continue;  // static
    EXPECT_GE(e.word, 3) << e.name << ": words 0-2 are the object header";
    bool wide = e.desc[0] == 'J' || e.desc[0] == 'D';
    bool narrow = std::strchr("BCSZ", e.desc[0]) != nullptr;
    if (size.count(e.classId)) {
      // A J or D field takes two words, and the last one must lie inside the instance: at word 5
      // it covers 5 and 6, so the layout needs at least 7 words. Classes without a layout entry
      // skip this check.
      EXPECT_LT(e.word + (wide ? 1 : 0), size[e.classId]) << e.name;
    }
    for (const Placed& p : byClass[e.classId]) {
      if (p.name == e.name) {
        // The same field listed twice (a layout check and a member slot) must agree.
        EXPECT_EQ(p.desc, e.desc) << e.name;
        EXPECT_EQ(p.word, e.word) << e.name;
        // Without this the repeated field would be reported as overlapping itself.
        continue;
      }
      bool pWide = p.desc[0] == 'J' || p.desc[0] == 'D';
      bool pNarrow = std::strchr("BCSZ", p.desc[0]) != nullptr;
      if (narrow && pNarrow) continue;  // 1- and 2-byte fields may share a word
      long aLo = e.word, aHi = e.word + (wide ? 1 : 0);
      long bLo = p.word, bHi = p.word + (pWide ? 1 : 0);
      EXPECT_TRUE(aHi < bLo || bHi < aLo) << e.name << " overlaps " << p.name;
    }
    // Added only after the comparisons, so each pair of fields is compared once and no entry meets
    // itself.
    byClass[e.classId].push_back({e.name, e.desc, e.word});
  }
}

TEST(WellKnownTable, FixedLayoutsOfClassAndMemoryArea) {
  std::map<std::string, const Entry*> layouts;
  std::map<int, std::string> names;
  for (const Entry& e : kTable) {
    if (e.kind == Kind::Class) names[e.classId] = e.name;
    // The name lookup needs the class entry to have been seen already; otherwise the layout would
    // be filed under an empty name.
    if (e.kind == Kind::Layout) layouts[names[e.classId]] = &e;
  }
  ASSERT_TRUE(layouts.count("java/lang/Class"));
  EXPECT_EQ(layouts["java/lang/Class"]->word, 28);
  ASSERT_TRUE(layouts.count("javax/realtime/MemoryArea"));
  EXPECT_EQ(layouts["javax/realtime/MemoryArea"]->word, 32);
  // The cast lets the comparison hold whether long has 32 bits, where this value is negative, or
  // 64.
  EXPECT_EQ(static_cast<unsigned long>(layouts["javax/realtime/MemoryArea"]->refs), 0xF7700062ul);
  // Bit 1 (the class word) is set in every instance reference map.
  for (const auto& [name, e] : layouts) {
    // -1 has every bit set and would pass without proving anything, so it is not treated as a map.
    if (e->refs != -1) {
      EXPECT_TRUE(e->refs & 2) << name;
    }
  }
}

TEST(WellKnownTable, DescriptorParserRejectsMalformedInput) {
  // The checks above are only as good as the parser; make sure it refuses what it must.
  const char* badFields[] = {"", "V", "L;", "Ljava/lang/Object", "[", "II", "Q"};
  for (const char* d : badFields) EXPECT_FALSE(isFieldDescriptor(d)) << d;
  const char* badMethods[] = {"()", "(V)V", "I", "(I", "()VV", "(Ljava/lang/String)V"};
  for (const char* d : badMethods) EXPECT_FALSE(isMethodDescriptor(d)) << d;
  EXPECT_TRUE(isMethodDescriptor("([Ljava/lang/Object;JI)[[Z"));
}
