// Method handles and invokedynamic: the classes of descriptors as Class objects and MethodTypes,
// the linking of invokedynamic call sites through the class library's MethodHandleNatives, and the
// selection of the method behind the signature-polymorphic methods of java/lang/invoke/MethodHandle
// (invoke, invokeExact, invokeBasic, linkToVirtual/Static/Special/Interface). The member binding
// that the MethodHandleNatives natives share lives here too.
#pragma once

#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_types.h"

// A linked call site (kept in its method's slot array): a record of three words without a class
// word; word 1 the MemberName of the method to call, word 2 the appendix pushed as an extra last
// argument (0 for none). A record without a MemberName is a constant site: the instruction pushes
// the appendix and calls nothing.
constexpr int32_t CALL_SITE_MEMBER = 1;
constexpr int32_t CALL_SITE_APPENDIX = 2;
constexpr int32_t CALL_SITE_WORDS = 3;
constexpr uint32_t CALL_SITE_BITMAP = (1u << CALL_SITE_MEMBER) | (1u << CALL_SITE_APPENDIX);
// How often a call site's linking starts again after an unwind that left no exception pending.
constexpr int32_t CALL_SITE_LINK_ATTEMPTS = 3;

// MethodRecord flag of a method of a generated class that only passes its arguments, in order and
// unchanged, to a static method of its own descriptor and returns its result: an interface call
// selecting it calls that static method directly, without the receiver (kelvraMethodHandles_forwardTarget).
constexpr uint32_t METHOD_FORWARDS_STATIC = 0x8000;
static_assert((METHOD_FORWARDS_STATIC & (METHOD_ACC_KEPT | METHOD_ASYNC_INTERRUPTIBLE | METHOD_REGISTER_ENTRY_BOUND |
                                         METHOD_IS_CLINIT | MEMBER_IN_IMAGE)) == 0,
              "the forwarding flag is a bit of its own");

// ---- descriptors as classes (0 or a VmErrorCode: 2 out of memory, 17 Java code threw) ----------
// The class of the field-type descriptor at position of the name (holder, index), loaded through the
// defining loader of contextClass.
VmErrorCode kelvraMethodHandles_classOfDescriptor(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                  int32_t index, int32_t position, ObjectRef* out);
// The class of a method descriptor's return type.
VmErrorCode kelvraMethodHandles_returnTypeClass(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                int32_t index, ObjectRef* out);
// A new Class[] of a method descriptor's parameter types.
VmErrorCode kelvraMethodHandles_parameterClasses(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                 int32_t index, ObjectRef* out);
// The MethodType of a method descriptor (made by MethodHandleNatives.findMethodHandleType).
VmErrorCode kelvraMethodHandles_methodTypeOf(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                             int32_t index, ObjectRef* type);

// ---- call sites and polymorphic calls (these throw) ---------------------------------------------
// The call site record of an invokedynamic of method (constant-pool index, slot of the method's
// call-site array), linked through MethodHandleNatives.linkCallSite when the slot is empty. When two
// threads link one site, the record stored first stays.
ObjectRef kelvraMethodHandles_linkCallSite(ThreadContext* ctx, ObjectRef method, int32_t index, int32_t slot);
// The MethodRecord to call for an invokedynamic; *appendix the extra last argument (0: none). 0 for
// a constant site, whose value *appendix is.
ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext* ctx, ObjectRef method, int32_t index,
                                                   int32_t slot, ObjectRef* appendix);
// The MethodRecord behind a method handle: handle.form.vmentry.feature.
ObjectRef kelvraMethodHandles_invokeBasic(ThreadContext* ctx, ObjectRef handle);
// The MethodRecord to call for a call of the polymorphic target from callerMethod through the member
// reference at the constant-pool index (its arguments on the operand stack; trailing MemberNames of
// linkTo* calls are popped); *appendix the extra last argument (0: none).
ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext* ctx, ObjectRef callerMethod, ObjectRef target,
                                              int32_t index, ObjectRef* appendix);

// ---- forwarding methods ---------------------------------------------------------------------------
// Marks each method of the generated class cls that forwards to a static method (see
// METHOD_FORWARDS_STATIC); any other method is left as it is.
void kelvraMethodHandles_markForwarders(ThreadContext* ctx, ObjectRef cls);
// The static method a marked method forwards to, when it can be called in its place now (resolved,
// its class initialised); else 0 and the method runs itself.
ObjectRef kelvraMethodHandles_forwardTarget(ThreadContext* ctx, ObjectRef method);

// ---- MemberName binding (the natives of java/lang/invoke/MethodHandleNatives) --------------------
// The MemberName flags word of a member (isField: a FieldRecord), with the requested reference kind
// (0: the member's own).
int32_t kelvraMethodHandles_memberFlags(ThreadContext* ctx, ObjectRef member, int32_t isField, int32_t refKind);
// Binds the member to the MemberName: flags, feature and clazz.
void kelvraMethodHandles_bindMember(ThreadContext* ctx, ObjectRef memberName, ObjectRef member, int32_t isField,
                                    int32_t refKind);
// Resolves an unbound MemberName by its clazz, name, type and reference kind as seen from caller
// (0: no access check); throws the linkage error of a failed resolution. Returns memberName.
ObjectRef kelvraMethodHandles_resolveMemberName(ThreadContext* ctx, ObjectRef memberName, ObjectRef caller);
// Binds results[0 ..] to the members of defc matched after the first skip ones; -> matches - skip.
int32_t kelvraMethodHandles_getMembers(ThreadContext* ctx, ObjectRef defc, ObjectRef matchName, ObjectRef matchSig,
                                       int32_t matchFlags, ObjectRef caller, int32_t skip, ObjectRef results);
