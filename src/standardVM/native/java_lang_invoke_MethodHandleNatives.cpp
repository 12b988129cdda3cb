// The natives of java/lang/invoke/MethodHandleNatives: MemberNames bound to the VM's member records
// (the record itself in the MemberName's feature), call-site targets, and the definition of the
// anonymous classes the library generates (lambda classes, method-handle forms). Direct natives:
// called by the shared stack adapter inside the VM; Java exceptions leave them by non-local jump.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_methodhandles.h"
#include "kelvra_misc.h"
#include "kelvra_reflect.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

#define KELVRA_WK_FIELD(classId, id, name, desc, word) [[maybe_unused]] constexpr int32_t kWord_##id = word;
#include "kelvra_wellknown.def"

inline ObjectRef ref(ObjectRef o, int32_t n) { return ObjectRef(kelvraGC_getObjectWord(o, n)); }
inline ObjectRef classOf(ObjectRef o) { return ref(o, OBJ_CLASS_WORD); }

ObjectRef boundMember(ObjectRef memberName) {
  return memberName != 0 ? ref(memberName, kWord_MemberName_feature) : 0;
}

[[noreturn]] void throwError(ThreadContext* ctx) {
  const ObjectRef exception = kelvraExceptions_errorToException(ctx);
  if (exception == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraExceptions_throw(ctx, exception);
}

}  // namespace

extern "C" {

void Kvl_java_lang_invoke_MethodHandleNatives_init(ThreadContext* ctx, ObjectRef mn, ObjectRef target) {
  if (mn == 0 || target == 0) kelvra_throwNullPtrExc(ctx);
  VmRecord* vm = ctx->vm;
  const ObjectRef cls = classOf(target);
  const bool field = cls == vm->wkClass_java_lang_reflect_Field;
  if (!field && cls != vm->wkClass_java_lang_reflect_Method && cls != vm->wkClass_java_lang_reflect_Constructor) {
    kelvra_throw_class(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_IllegalArgumentException),
                       kelvraMisc_createJavaString(ctx, "arg must be Member, but is %C", cls));
  }
  kelvraMethodHandles_bindMember(ctx, mn, kelvraReflect_memberOfChecked(ctx, target), field, 0);
}

void Kvl_java_lang_invoke_MethodHandleNatives_expand(ThreadContext* ctx, ObjectRef mn) {
  const ObjectRef member = boundMember(mn);
  if (member == 0) return;
  kelvraGC_saveLocal(ctx, mn);
  const ObjectRef name = kelvraUTF8_memberNameString(ctx, member);
  if (name == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_setObjectRefWord(ctx, mn, kWord_MemberName_name, name);
  const ObjectRef descriptor = kelvraUTF8_memberDescriptorString(ctx, member);
  if (descriptor == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_setObjectRefWord(ctx, mn, kWord_MemberName_type, descriptor);
  kelvraGC_releaseLocal(ctx);
}

ObjectRef Kvl_java_lang_invoke_MethodHandleNatives_resolve(ThreadContext* ctx, ObjectRef mn, ObjectRef caller) {
  return kelvraMethodHandles_resolveMemberName(ctx, mn, caller);
}

int32_t Kvl_java_lang_invoke_MethodHandleNatives_getMembers(ThreadContext* ctx, ObjectRef defc, ObjectRef matchName,
                                                            ObjectRef matchSig, int32_t matchFlags, ObjectRef caller,
                                                            int32_t skip, ObjectRef results) {
  return kelvraMethodHandles_getMembers(ctx, defc, matchName, matchSig, matchFlags, caller, skip, results);
}

int64_t Kvl_java_lang_invoke_MethodHandleNatives_objectFieldOffset(ThreadContext*, ObjectRef mn) {
  const ObjectRef member = boundMember(mn);
  return member == 0 ? -1 : int64_t(kelvraGC_getObjectWord(member, FIELD_OFFSET_OR_VALUE));
}

int64_t Kvl_java_lang_invoke_MethodHandleNatives_staticFieldOffset(ThreadContext*, ObjectRef mn) {
  const ObjectRef member = boundMember(mn);
  return member == 0 ? -1 : int64_t(member);
}

// Static fields are reached through their field record as the offset; there is no base object.
ObjectRef Kvl_java_lang_invoke_MethodHandleNatives_staticFieldBase(ThreadContext*, ObjectRef) { return 0; }

void Kvl_java_lang_invoke_MethodHandleNatives_setCallSiteTargetNormal(ThreadContext* ctx, ObjectRef site,
                                                                      ObjectRef target) {
  if (site == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_setObjectRefWord(ctx, site, kWord_CallSite_target, target);
}

// With one virtual CPU the store needs no fence: the same store as the normal one.
void Kvl_java_lang_invoke_MethodHandleNatives_setCallSiteTargetVolatile(ThreadContext* ctx, ObjectRef site,
                                                                        ObjectRef target) {
  Kvl_java_lang_invoke_MethodHandleNatives_setCallSiteTargetNormal(ctx, site, target);
}

int32_t Kvl_java_lang_invoke_MethodHandleNatives_getNamedCon(ThreadContext* ctx, int32_t which, ObjectRef box) {
  if (which < 0 || box == 0 || classOf(box) != ctx->vm->wkClass_array_java_lang_Object ||
      kelvraGC_arrayLength(box) != 1) {
    kelvra_throwIllArgExccmsg(ctx, "i<0 or box not Object[1]");
  }
  kelvraGC_SetRefArray(ctx, box, 0, 0);
  return 0;
}

void Kvl_java_lang_invoke_MethodHandleNatives_registerNatives(ThreadContext*) {}

// A class generated by the library, defined as an anonymous class of host (sharing its access),
// linked and initialised.
ObjectRef Kvl_java_lang_invoke_MethodHandleNatives_defineAnonymousClass(ThreadContext* ctx, ObjectRef host,
                                                                        ObjectRef data) {
  if (host == 0 || data == 0) kelvra_throwNullPtrExc(ctx);
  ObjectRef cls = 0;
  if (kelvraClasses_defineAnonymousClass(ctx, host, data, 0, &cls) != VM_OK) throwError(ctx);
  kelvraGC_saveLocal(ctx, cls);
  if (kelvraClasses_linkClass(ctx, cls) != VM_OK) throwError(ctx);
  kelvraReflect_initializeClass(ctx, cls);
  kelvraGC_releaseLocal(ctx);
  return cls;
}

void Kvl_java_lang_invoke_MethodHandleNatives_ensureClassInitialized(ThreadContext* ctx, ObjectRef cls) {
  if (cls == 0) kelvra_throwNullPtrExc(ctx);
  kelvraReflect_initializeClass(ctx, cls);
}

}  // extern "C"
