// Type tests of classes: the subtype test of linked classes (ancestor display for class targets,
// interface table for interface targets, element classes for arrays), Class.isAssignableFrom, the
// Java member access rule and run-time packages.
#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_gc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"


namespace {

constexpr uint32_t MEMBER_ACC_PUBLIC = 0x1;
constexpr uint32_t MEMBER_ACC_PRIVATE = 0x2;
constexpr uint32_t MEMBER_ACC_PROTECTED = 0x4;

inline uint32_t word(ObjectRef record, int32_t n) { return kelvraGC_getObjectWord(record, n); }
inline ObjectRef ref(ObjectRef record, int32_t n) { return ObjectRef(word(record, n)); }
inline uint32_t flags(ObjectRef cls) { return word(cls, CLASS_STATE_AND_ACCESS); }

// Depth of a class in the ancestor displays of its subclasses (0 without a display).
inline int32_t depthOf(ObjectRef display) { return display == 0 ? 0 : int32_t(word(display, 1)); }

}  // namespace

int32_t kelvraClasses_compatibleClass(ThreadContext* ctx, ObjectRef s, ObjectRef t) {
  if (s == t || t == ctx->vm->wkClass_java_lang_Object) return 1;
  const uint32_t tf = flags(t);
  if (tf & ACC_CLASS_INTERFACE) return kelvraClasses_compatibleClassInterface(ctx, s, t);
  if ((tf & ACC_KELVRA_ARRAY) == 0) {
    ObjectRef display = ref(s, CLASS_ANCESTORS);
    if (display == 0) return 0;
    const int32_t d = depthOf(display);
    const int32_t f = depthOf(ref(t, CLASS_ANCESTORS));
    return f < d && ref(display, f + 2) == t ? 1 : 0;
  }
  if (tf & ACC_KELVRA_REF_ARRAY) return kelvraClasses_compatibleClassRefArray(ctx, s, t);
  return 0;
}

int32_t kelvraClasses_compatibleClassInterface(ThreadContext*, ObjectRef s, ObjectRef iface) {
  ObjectRef table = ref(s, CLASS_IMPLS_OR_LINK_NEXT);
  if (table == 0) return 0;
  const int32_t length = kelvraGC_arrayLength(table);
  // The table of a class without interfaces is the empty placeholder (a byte[] of length 0).
  for (int32_t p = 0; 2 * p + 1 < length; p++) {
    ObjectRef present = kelvraGC_GetRefArray(table, 2 * p);
    if (present == iface) return 1;
    if (present == 0) return 0;
  }
  return 0;
}

int32_t kelvraClasses_compatibleClassRefArray(ThreadContext* ctx, ObjectRef s, ObjectRef t) {
  if ((flags(s) & ACC_KELVRA_REF_ARRAY) == 0) return 0;
  return kelvraClasses_compatibleClass(ctx, ref(s, CLASS_ELEMENT_OR_HOST), ref(t, CLASS_ELEMENT_OR_HOST));
}

int32_t kelvraClasses_compatibleClassLinked(ThreadContext* ctx, ObjectRef s, ObjectRef t) {
  if (s == t) return 1;
  if (kelvraClasses_ensureLinked(ctx, s) != VM_OK) return 0;
  if (kelvraClasses_ensureLinked(ctx, t) != VM_OK) return 0;
  return kelvraClasses_compatibleClass(ctx, s, t);
}

int32_t kelvraClasses_isAssignableFrom(ThreadContext* ctx, ObjectRef s, ObjectRef t) {
  if (s == 0 || t == 0) return 0;
  if (s == t) return 1;
  VmRecord* vm = ctx->vm;
  if (int32_t(word(s, CLASS_TYPE_CODE) & 15) != TYPE_ID_REFERENCE) return 0;   // bits above 4: the initialising thread
  if (t == vm->wkClass_java_lang_Object) return 1;
  const uint32_t sf = flags(s);
  if (sf & ACC_CLASS_INTERFACE) {
    if ((flags(t) & ACC_CLASS_INTERFACE) == 0) return 0;
    kelvraGC_saveLocal(ctx, s);
    kelvraGC_saveLocal(ctx, t);
    int32_t result = 0;
    ObjectRef pool = ref(s, CLASS_CPOOL_DATA);
    for (int32_t i = kelvraClasses_numInterfaces(ctx, s) - 1; i >= 0 && result == 0; i--) {
      ObjectRef iface;
      if (kelvraCPool_getLinkedClass(ctx, pool, kelvraClasses_getInterfaceIndex(ctx, s, i), &iface) != VM_OK) continue;
      if (iface == 0 || kelvraClasses_classState(flags(iface)) == KELVRA_CLASS_STATE_ERROR) continue;
      result = kelvraClasses_isAssignableFrom(ctx, iface, t);
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return result;
  }
  if ((sf & ACC_KELVRA_ARRAY) == 0) return kelvraClasses_compatibleClassLinked(ctx, s, t);
  if (flags(t) & ACC_KELVRA_ARRAY) {
    return kelvraClasses_isAssignableFrom(ctx, ref(s, CLASS_ELEMENT_OR_HOST), ref(t, CLASS_ELEMENT_OR_HOST));
  }
  return t == vm->wkClass_java_io_Serializable || t == vm->wkClass_java_lang_Cloneable ? 1 : 0;
}

int32_t kelvraClasses_isMemberAccessible(ThreadContext* ctx, ObjectRef member, ObjectRef accessor) {
  const uint32_t mf = word(member, METHOD_FLAGS);
  ObjectRef declaring = ref(member, METHOD_DECLARING_CLASS);
  if ((mf & MEMBER_ACC_PUBLIC) != 0 || accessor == declaring) return 1;
  if (accessor == 0) return 0;
  if ((mf & MEMBER_ACC_PRIVATE) == 0) {
    if (mf & MEMBER_ACC_PROTECTED) {
      for (ObjectRef c = accessor; c != 0; c = kelvraClasses_superclassOf(ctx, c)) {
        if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
        if (c == declaring) return 1;
      }
    }
    if (kelvraClasses_samePackage(ctx, declaring, accessor)) return 1;
  }
  ObjectRef magic = ctx->vm->wkClass_sun_reflect_MagicAccessorImpl;
  if (magic != 0 && kelvraClasses_compatibleClass(ctx, accessor, magic)) return 1;
  if (flags(accessor) & ACC_KELVRA_REF_ARRAY) return 0;
  return ref(accessor, CLASS_ELEMENT_OR_HOST) == declaring ? 1 : 0;
}

int32_t kelvraClasses_isClassAccessible(ThreadContext* ctx, ObjectRef cls, ObjectRef accessor) {
  // An array class is as accessible as its innermost element class; primitive arrays always are.
  while ((flags(cls) & ACC_KELVRA_REF_ARRAY) != 0) cls = ref(cls, CLASS_ELEMENT_OR_HOST);
  if ((flags(cls) & (ACC_CLASS_PUBLIC | ACC_KELVRA_ARRAY)) != 0 || accessor == 0 || accessor == cls) return 1;
  if (kelvraClasses_samePackage(ctx, cls, accessor)) return 1;
  ObjectRef magic = ctx->vm->wkClass_sun_reflect_MagicAccessorImpl;
  if (magic != 0 && kelvraClasses_compatibleClass(ctx, accessor, magic)) return 1;
  // An anonymous class reaches what its host reaches.
  const ObjectRef host = (flags(accessor) & ACC_KELVRA_ARRAY) == 0 ? ref(accessor, CLASS_ELEMENT_OR_HOST) : 0;
  return host != 0 && host != accessor ? kelvraClasses_isClassAccessible(ctx, cls, host) : 0;
}

namespace {
// Counts the leading bytes of a that equal those of b; stops at the first difference or at b's end.
struct PrefixState {
  VmRecord* vm;
  ObjectRef holder;
  int32_t index;
  int32_t length;
  int32_t matched;
};
int32_t matchByte(ThreadContext*, void* state, int32_t byte) {
  auto* s = static_cast<PrefixState*>(state);
  if (s->matched >= s->length || kelvraUTF8_byteAt(s->vm, s->holder, s->index, s->matched) != byte) return 0;
  s->matched++;
  return 1;
}
}  // namespace

int32_t kelvraClasses_samePackage(ThreadContext* ctx, ObjectRef a, ObjectRef b) {
  ObjectRef ha, hb;
  int32_t ia, ib;
  kelvraClasses_getClassName(a, &ha, &ia);
  kelvraClasses_getClassName(b, &hb, &ib);
  PrefixState s{ctx->vm, hb, ib, kelvraUTF8_length(ctx->vm, hb, ib), 0};
  kelvraUTF8_forEachByte(ctx, ha, ia, 0, matchByte, &s);
  if (kelvraUTF8_indexOf(ctx, ha, ia, '/', s.matched) >= 0) return 0;
  if (kelvraUTF8_indexOf(ctx, hb, ib, '/', s.matched) >= 0) return 0;
  return ref(a, CLASS_LOADER) == ref(b, CLASS_LOADER) ? 1 : 0;
}
