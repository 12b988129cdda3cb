// What the files of the JNI layer share and no other module calls: the shape every JNI function
// follows (enter the VM, the checked-mode pending-exception check, handles to references, local
// references for results, leave the VM), exceptions of well-known classes, and the per-primitive
// tables the array and field families are generated from.
//
// No JNI function leaves by a non-local jump: every failure becomes the thread's pending exception
// and the function returns its failure value. Java code run on a native's behalf runs under
// kelvraInterpreter_call, which returns with the exception pending.
#pragma once

#include <jni.h>

#include <cstdarg>
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_vm.h"

// ---- calls (kelvra_jni_calls.cpp) ----------------------------------------------------------------
// The instance method of a class or its ancestors (the class initialised first); 0 with
// NoSuchMethodError or the initialisation failure pending.
ObjectRef kelvraJNI_lookupMethod(ThreadContext* env, ObjectRef cls, const char* name, const char* sig);
// The implementation a receiver's class runs for a method; 0 with NullPointerException or
// AbstractMethodError pending.
ObjectRef kelvraJNI_resolveVirtualMethod(ThreadContext* env, ObjectRef receiver, ObjectRef method);
// Pushes a method's parameters from a jvalue array, or from a va_list when the array is null.
void kelvraJNI_pushArguments(ThreadContext* env, ObjectRef method, const jvalue* array, va_list* list);
// A new instance without a constructor run; 0 with InstantiationException or OutOfMemoryError
// pending, or when an exception is pending already.
ObjectRef kelvraJNI_allocObject(ThreadContext* env, ObjectRef cls);

namespace kelvraJNIinternal {

inline bool checkJni(const ThreadContext* env) { return env->vm != nullptr && env->vm->config.checkedJni != 0; }

// Enters the VM and, under -Xcheck:jni, ends it when an exception is pending.
inline ThreadContext* enter(JNIEnv* e) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  kelvraJNI_checkPending(env);
  return env;
}
// Enters the VM for the functions native code may call with an exception pending.
inline ThreadContext* enterUnchecked(JNIEnv* e) {
  ThreadContext* env = kelvraJNI_context(e);
  kelvraJNI_enterVM(env);
  return env;
}

inline ObjectRef pending(ThreadContext* env) { return kelvraJNI_services.getPending(env); }
inline ObjectRef wellKnown(ThreadContext* env, int32_t wkId) { return kelvraInterpreter_wellKnownClass(env, wkId); }
// Makes a new exception of a well-known class pending (without message) unless one is pending.
inline void throwNew(ThreadContext* env, int32_t wkId, ObjectRef message = 0) {
  kelvraJNIutil_ThrowNew(env, wellKnown(env, wkId), message);
}

template <typename H>
inline H handleOf(ObjectRef r) {
  return static_cast<H>(kelvraJNIutil_IndexToHandle(r));
}
// Registers r as a local reference of the current frame and gives its handle.
template <typename H = jobject>
inline H localHandle(ThreadContext* env, ObjectRef r) {
  return handleOf<H>(kelvraJNIutil_CreateLocalRef(env, r));
}
inline ObjectRef classOf(ObjectRef object) { return kelvraGC_getObjectWord(object, 1); }
inline uint32_t classAccess(ObjectRef cls) { return kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS); }
inline bool isWeakHandle(ThreadContext* env, ObjectRef r) {
  return r != 0 && classOf(r) == kelvraJNI_services.wellKnown(env, JNI_WK_WEAK_GLOBAL_REF_CLASS);
}

// Pushes a reference slot (value and tag, write barrier) or a primitive slot.
inline void pushRef(ThreadContext* env, ObjectRef r) { kelvraOperandStack::pushRef(env, r); }
inline void pushInt(ThreadContext* env, int32_t v) { kelvraOperandStack::pushInt(env, v); }
inline void pushLong(ThreadContext* env, int64_t v) {
  pushInt(env, int32_t(uint64_t(v)));
  pushInt(env, int32_t(uint64_t(v) >> 32));
}
// Cuts both stacks back to `base`, clearing the tags of the dropped slots.
inline void cutTo(ThreadContext* env, int32_t base) {
  while (env->stackTop > base) {
    env->stackTop--;
    env->refTags[env->stackTop] = 0;
  }
}

// A class initialised for an ID lookup: false with the failure pending.
inline bool ensureInitialized(ThreadContext* env, ObjectRef cls) {
  if (kelvraInterpreter_classState(cls) != KELVRA_CLASS_STATE_INITIALIZED) {
    kelvraInterpreter_initialize_class_helper(env, cls, -2);
  }
  return pending(env) == 0;
}

// The descriptor of a member as a name pair.
inline void memberDescriptor(ThreadContext* env, ObjectRef member, ObjectRef* holder, int32_t* index) {
  ObjectRef nameHolder;
  int32_t nameIndex;
  kelvraClasses_getMemberNameAndType(env, member, &nameHolder, &nameIndex, holder, index);
}

// The eight primitive types: jni.h name, C type, type code, log2 of the element size in bytes.
#define KELVRA_JNI_PRIMITIVES(X)              \
  X(Boolean, jboolean, TYPE_ID_BOOLEAN, 0)    \
  X(Byte, jbyte, TYPE_ID_BYTE, 0)             \
  X(Char, jchar, TYPE_ID_CHAR, 1)             \
  X(Short, jshort, TYPE_ID_SHORT, 1)          \
  X(Int, jint, TYPE_ID_INT, 2)                \
  X(Long, jlong, TYPE_ID_LONG, 3)             \
  X(Float, jfloat, TYPE_ID_FLOAT, 2)          \
  X(Double, jdouble, TYPE_ID_DOUBLE, 3)

// Element size (log2 of the bytes) of a primitive type code; -1 for a reference or void.
inline int32_t elementShift(int32_t typeCode) {
  switch (typeCode) {
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: return 0;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT: return 1;
    case TYPE_ID_INT: case TYPE_ID_FLOAT: return 2;
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE: return 3;
  }
  return -1;
}

// The nine value types of fields, results and arguments: jni.h name, C type, type code.
#define KELVRA_JNI_VALUE_TYPES(X)                                                                  \
  X(Object, jobject, TYPE_ID_REFERENCE) X(Boolean, jboolean, TYPE_ID_BOOLEAN)                      \
  X(Byte, jbyte, TYPE_ID_BYTE) X(Char, jchar, TYPE_ID_CHAR) X(Short, jshort, TYPE_ID_SHORT)        \
  X(Int, jint, TYPE_ID_INT) X(Long, jlong, TYPE_ID_LONG) X(Float, jfloat, TYPE_ID_FLOAT)           \
  X(Double, jdouble, TYPE_ID_DOUBLE)

// A jvalue read as one of those types, and one type's value as a jvalue (the other bytes 0).
template <typename T>
T valueAs(jvalue v);
template <> inline void valueAs<void>(jvalue) {}
template <> inline jobject valueAs<jobject>(jvalue v) { return v.l; }
template <> inline jboolean valueAs<jboolean>(jvalue v) { return v.z; }
template <> inline jbyte valueAs<jbyte>(jvalue v) { return v.b; }
template <> inline jchar valueAs<jchar>(jvalue v) { return v.c; }
template <> inline jshort valueAs<jshort>(jvalue v) { return v.s; }
template <> inline jint valueAs<jint>(jvalue v) { return v.i; }
template <> inline jlong valueAs<jlong>(jvalue v) { return v.j; }
template <> inline jfloat valueAs<jfloat>(jvalue v) { return v.f; }
template <> inline jdouble valueAs<jdouble>(jvalue v) { return v.d; }
template <typename T>
inline jvalue valueOf(T x) {
  jvalue v;
  v.j = 0;
  __builtin_memcpy(&v, &x, sizeof x);
  return v;
}

}  // namespace kelvraJNIinternal
