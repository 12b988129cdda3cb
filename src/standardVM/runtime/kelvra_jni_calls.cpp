// JNI method IDs, calls of Java methods (virtual, nonvirtual and static, with arguments from a
// variable argument list, a va_list or a jvalue array) and object creation.
//
// A call pushes the receiver and the parameters on the calling thread's own stacks and runs the
// method through kelvraInterpreter_call, which returns with any exception of the Java code pending
// and the stacks cut back; the result is read from the slots where the arguments began.
#include <cstdarg>

#include "kelvra_jni_internal.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"

using namespace kelvraJNIinternal;

namespace {

// The kind decides three things in callMethod: how the VM is entered, which of the object and
// class handles are resolved, and whether the method is selected again by the receiver's class. A
// static call pushes no receiver.
enum CallKind : int32_t { CALL_VIRTUAL, CALL_NONVIRTUAL, CALL_STATIC };

// The parameters of a call: a jvalue array, or a va_list (array null).
struct Arguments {
  // A non-null array takes precedence over the list. If an A form is called with a null array both
  // fields are null, which works for a method without parameters because nextArgument is then not
  // reached.
  const jvalue* array;
  // A pointer, so that each va_arg advances the one list of the call even though this struct is a
  // copyable value.
  va_list* list;
};

// The next parameter of descriptor character c, as the jvalue array holds it or as the default
// argument promotions of a variadic call pass it.
jvalue nextArgument(const Arguments& args, int32_t c, int32_t i) {
  // The index counts parameters, not stack slots: a long or double takes one jvalue although it
  // fills two slots.
  if (args.array != nullptr) return args.array[i];
  jvalue v;
  // All 64 bits are cleared first, because most cases below set only part of the union.
  v.j = 0;
  switch (c) {
    // A float passed through an ellipsis arrives as a double and must be read as one. It is
    // narrowed again so that its 32 bits can be pushed.
    case 'F': v.f = float(va_arg(*args.list, double)); break;
    case 'D': v.d = va_arg(*args.list, double); break;
    case 'J': v.j = va_arg(*args.list, jlong); break;
    case 'L': case '[': v.l = va_arg(*args.list, jobject); break;
    // Boolean, byte, char and short arrive promoted to int. The caller then reads the narrow union
    // member, which on a little-endian machine is the low end of this int: 300 passed for a byte
    // parameter (0x12C) becomes 0x2C, or 44.
    default: v.i = va_arg(*args.list, jint); break;
  }
  return v;
}

}  // namespace

void kelvraJNI_pushArguments(ThreadContext* env, ObjectRef method, const jvalue* array, va_list* list) {
  // The descriptor drives the loop: p is the position in its bytes and i the number of the
  // parameter. For (IJLjava/lang/String;)V, p goes 1, 2, 3 and stops at the closing bracket at 21,
  // while i counts 0, 1, 2, pushing an int, a long and a reference.
  const Arguments args{array, list};
  ObjectRef holder;
  int32_t index;
  memberDescriptor(env, method, &holder, &index);
  VmRecord* vm = env->vm;
  int32_t i = 0;
  // Position 0 is the opening bracket, so the first parameter type is at 1.
  for (int32_t p = 1;; i++) {
    const int32_t c = kelvraUTF8_byteAt(vm, holder, index, p);
    // The only normal way out of the loop. For a method without parameters it is taken in the
    // first round, before an argument is read.
    if (c == ')') break;
    // The poll comes before this round's handle is turned into a raw reference, so no unpushed
    // reference is held across it.
    kelvraGC_pollSyncPoint(env);
    const jvalue v = nextArgument(args, c, i);
    switch (c) {
      // Each narrow type is widened as Java expects on its stack: boolean and char without sign,
      // byte and short with it. The byte 0xFF is pushed as -1, the boolean byte 0xFF as 255 and
      // the char 0xFFFF as 65535.
      case 'Z': pushInt(env, int32_t(uint8_t(v.z))); break;
      case 'B': pushInt(env, int32_t(v.b)); break;
      case 'C': pushInt(env, int32_t(v.c)); break;
      case 'S': pushInt(env, int32_t(v.s)); break;
      case 'I': pushInt(env, v.i); break;
      case 'F': pushInt(env, v.i); break;   // the float's bits
      // Both types share the union's 64 bits, so a double is pushed bit for bit through its long
      // view.
      case 'J': case 'D': pushLong(env, v.j); break;
      case 'L': case '[': pushRef(env, kelvraJNI_handleToRef(env, v.l)); break;
      default: kelvra_haltUnhandledCase();
    }
    p = kelvraClasses_skipDescriptorType(env, holder, index, p);
  }
}

ObjectRef kelvraJNI_lookupMethod(ThreadContext* env, ObjectRef cls, const char* name, const char* sig) {
  // Initialisation comes before the search. If it fails, the lookup ends with 0 and adds no
  // NoSuchMethodError of its own.
  if (!ensureInitialized(env, cls)) return 0;
  kelvraGC_saveLocal(env, cls);
  const bool isInterface = (classAccess(cls) & ACC_CLASS_INTERFACE) != 0;
  ObjectRef m = 0;
  if (name[0] == '<') {
    // Constructors (and initialisers) are the class's own: none is inherited.
    if (kelvraClasses_findMethodByCName(env, cls, name, sig, &m) != VM_OK) {
      // The failed search leaves an error behind. It is cleared so that the common test at the end
      // can raise NoSuchMethodError in its place.
      kelvraExceptions_clearError(env);
      m = 0;
    }
  } else {
    // The class's own kind selects the lookup, since interface methods are searched under another
    // constant-pool kind than class methods.
    m = kelvraClasses_lookupMemberByCName(env, isInterface ? CPOOL_KIND_INTERFACE_METHOD : CPOOL_KIND_METHOD, name,
                                          sig, cls);
  }
  if (m == 0 && !isInterface && name[0] != '<') {
    // A method the class has only from an interface (a default method) is in its method table.
    const ObjectRef table = kelvraGC_getObjectWord(cls, CLASS_MT);
    // A class without a method table counts as having no entries, so the loop is skipped and the
    // interface lookup below is tried.
    const int32_t n = table != 0 ? kelvraGC_arrayLength(table) : 0;
    for (int32_t i = 0; i < n && m == 0; i++) {
      const ObjectRef candidate = kelvraGC_GetRefArray(table, i);
      if (candidate != 0 && kelvraClasses_memberEqualsCName(env, candidate, name, sig)) m = candidate;
    }
    // The last attempt, when neither the class lookup nor the table had a match: the same name and
    // signature are searched as an interface method.
    if (m == 0) m = kelvraClasses_lookupMemberByCName(env, CPOOL_KIND_INTERFACE_METHOD, name, sig, cls);
  }
  kelvraGC_releaseLocal(env);
  // A static method found by name and signature is treated like a missing one, as this lookup
  // serves instance calls. JNI_GetStaticMethodID makes the opposite test.
  if (m == 0 || (kelvraInterpreter_methodFlags(m) & METHOD_ACC_STATIC) != 0) {
    throwNew(env, WK_java_lang_NoSuchMethodError, kelvraClasses_memberErrorMessage(env, cls, name, sig));
    return 0;
  }
  return m;
}

ObjectRef kelvraJNI_resolveVirtualMethod(ThreadContext* env, ObjectRef receiver, ObjectRef method) {
  // Both values are tested before the selection, which needs the receiver's class and the method.
  if (receiver == 0 || method == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
    return 0;
  }
  // The one selection call serves methods declared in classes and in interfaces. Its result
  // depends on the receiver, so it cannot be kept for another object.
  const ObjectRef selected = kelvraInterpreter_getInterfaceMethod(env, receiver, method);
  // An abstract result has no code to run and is handled like no result. The message joins the
  // receiver's actual class with the method that was asked for.
  if (selected == 0 || (kelvraInterpreter_methodFlags(selected) & METHOD_ACC_ABSTRACT) != 0) {
    throwNew(env, WK_java_lang_AbstractMethodError,
             kelvraMisc_createJavaString(env, "%C.%M", classOf(receiver), method));
    return 0;
  }
  return selected;
}

ObjectRef kelvraJNI_allocObject(ThreadContext* env, ObjectRef cls) {
  // Tested before any allocation, so an abstract class or an interface gives
  // InstantiationException naming the class.
  if ((classAccess(cls) & (ACC_CLASS_INTERFACE | ACC_CLASS_ABSTRACT)) != 0) {
    throwNew(env, WK_java_lang_InstantiationException, kelvraClasses_getClassNameString(env, cls));
    return 0;
  }
  // An exception already pending stops the allocation, and the 0 returned then stands for that
  // exception.
  if (pending(env) != 0) return 0;
  const ObjectRef object = kelvraInterpreter_allocJavaObject(env, cls);
  if (object == 0) throwNew(env, WK_java_lang_OutOfMemoryError);
  return object;
}

namespace {

// Runs `method` with `receiver` (none for 0) and the parameters; the result slots, read before the
// stacks are cut back, in *result. False when the call threw (or could not be made).
bool run(ThreadContext* env, ObjectRef method, ObjectRef receiver, bool hasReceiver, const Arguments& args,
         jvalue* result) {
  // The level from before the first push. The result is read relative to it and the stack is cut
  // back to it.
  const int32_t base = env->stackTop;
  // The room is tested before anything is pushed, so the early return leaves the stack as it was.
  // With base 1000 and 3 argument slots the sum is 1005: a capacity of 1005 is refused and 1006 is
  // accepted.
  if (base + kelvraInterpreter_argumentSlots(method) + 2 >= env->valueStackCapacity) {
    throwNew(env, WK_java_lang_StackOverflowError);
    return false;
  }
  // The receiver goes below the parameters, so it must be pushed before them.
  if (hasReceiver) pushRef(env, receiver);
  kelvraJNI_pushArguments(env, method, args.array, args.list);
  kelvraJNI_services.call(env, method);
  // Cleared before the test, so that a void method and a call that threw both leave 0 in the
  // result.
  result->j = 0;
  const bool ok = pending(env) == 0;
  if (ok) {
    // The slots above base are what the method returned: none for void, one for an int, float or
    // reference, two for a long or double.
    const int32_t slots = env->stackTop - base;
    // The cast to unsigned keeps a negative low word from spreading into the high half. The long
    // 0x0000000100000002 lies as 2 in the first slot and 1 in the second, and the next line puts
    // the 1 into the upper 32 bits.
    if (slots >= 1) result->j = uint32_t(env->valueStack[base]);
    if (slots >= 2) result->j |= int64_t(uint64_t(uint32_t(env->valueStack[base + 1])) << 32);
  }
  // The cut comes after the slots have been read and is made for a throwing call too, so the
  // caller finds its stack level unchanged.
  cutTo(env, base);
  return ok;
}

// The checked-mode test of the called method's return type against the function's.
void checkReturnType(ThreadContext* env, ObjectRef method, int32_t typeCode, const char* function) {
  // The descriptor is only examined in checked mode. The method is the one that will run, since
  // callMethod has already made the virtual selection.
  if (checkJni(env) && kelvraClasses_returnTypeCode(env, method) != typeCode) {
    kelvraJNI_reportFatal(env,
                          "FATAL ERROR in native method: Return type of called Java method differs from "
                          "expected type '%s' in function '%s'\n",
                          kelvraClasses_typeName(typeCode), function);
  }
}

// The result as the function's type hands it back; an object result becomes a local reference.
jvalue convertResult(ThreadContext* env, jvalue raw, int32_t typeCode) {
  jvalue v;
  v.j = 0;
  switch (typeCode) {
    // The low 32 bits are the reference. It needs a local handle because the stack slot that held
    // it has been cut away.
    case TYPE_ID_REFERENCE: v.l = localHandle(env, ObjectRef(uint32_t(raw.j))); break;
    case TYPE_ID_BOOLEAN: v.z = jboolean(raw.j); break;
    // The casts keep the low bits in the type's own signedness: 0xFF comes back as -1 for a byte
    // but as 255 for a char.
    case TYPE_ID_BYTE: v.b = jbyte(raw.j); break;
    case TYPE_ID_CHAR: v.c = jchar(raw.j); break;
    case TYPE_ID_SHORT: v.s = jshort(raw.j); break;
    default: v.j = raw.j; break;   // int, float (the bits), long, double, void
  }
  return v;
}

jvalue callMethod(JNIEnv* e, CallKind kind, jobject obj, jclass clazz, jmethodID methodId, int32_t typeCode,
                  const char* function, const Arguments& args) {
  // The static forms enter without the check; the pending test further down still keeps Java code
  // from running while an exception is waiting.
  ThreadContext* env = kind == CALL_STATIC ? enterUnchecked(e) : enter(e);
  jvalue raw;
  raw.j = 0;
  bool ok = false;
  const ObjectRef receiver = kind == CALL_STATIC ? 0 : kelvraJNI_handleToRef(env, obj);
  // Receiver and class are saved even when they are 0, so the two releases at the end fit each
  // kind of call. They must outlast the Java code, which may allocate.
  kelvraGC_saveLocal(env, receiver);
  const ObjectRef cls = kind == CALL_VIRTUAL ? 0 : kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  // A method ID is the method's own index in handle form, as JNI_GetMethodID returns it, so it is
  // converted directly and not resolved like an object handle.
  ObjectRef method = kelvraJNIutil_HandleToIndex(methodId);
  if (pending(env) == 0) {
    if (method == 0 || (kind != CALL_STATIC && receiver == 0)) {
      throwNew(env, WK_java_lang_NullPointerException);
    } else {
      // Only a virtual call selects by the receiver's class; a nonvirtual one runs exactly the
      // method given. When the selection fails, method becomes 0 with an exception pending, and
      // nothing is run.
      if (kind == CALL_VIRTUAL) method = kelvraJNI_resolveVirtualMethod(env, receiver, method);
      if (method != 0) {
        // A static method called through a class other than the one declaring it is only reported
        // in checked mode; the call goes ahead.
        if (kind == CALL_STATIC && checkJni(env) && cls != kelvraInterpreter_declaringClass(method)) {
          kelvraPrint_printErr(env, "JNI CHECK: Static method %N from class %C incorrectly called from class %C\n",
                               method, kelvraInterpreter_declaringClass(method), cls);
        }
        checkReturnType(env, method, typeCode, function);
        ok = run(env, method, receiver, kind != CALL_STATIC, args, &raw);
      }
    }
  }
  // A call that threw or was not made hands back zero bits, which the function's type shows as 0,
  // false or null.
  if (!ok) raw.j = 0;
  kelvraGC_releaseLocal(env);
  kelvraGC_releaseLocal(env);
  const jvalue result = convertResult(env, raw, typeCode);
  kelvraJNI_leaveVM(env);
  return result;
}

// One call of a V form with its own copy of the va_list.
jvalue callWithList(JNIEnv* e, CallKind kind, jobject obj, jclass clazz, jmethodID m, int32_t typeCode,
                    const char* function, va_list args) {
  va_list copy;
  // The copy is needed for more than sparing the caller's list. Where va_list is an array type, a
  // va_list parameter is really a pointer, and its address would not have the type that Arguments
  // stores. The local copy is a true va_list.
  va_copy(copy, args);
  const jvalue r = callMethod(e, kind, obj, clazz, m, typeCode, function, Arguments{nullptr, &copy});
  va_end(copy);
  return r;
}

}  // namespace

// ---- the ninety call functions ----------------------------------------------------------------------
// The variadic forms start a va_list and call their V form.
#define KELVRA_JNI_CALL_RESULTS(X) KELVRA_JNI_VALUE_TYPES(X) X(Void, void, TYPE_ID_VOID)

// Each expansion makes nine functions for one result type: virtual, nonvirtual and static, each
// with a va_list, a jvalue array or an ellipsis. The ellipsis forms pass the name of the V form,
// so a checked-mode message names that one. For void, valueAs<void> makes the return statement a
// void expression, which C++ accepts.
#define KELVRA_JNI_CALLS(Name, CType, code)                                                                    \
  CType JNI_Call##Name##MethodV(JNIEnv* e, jobject obj, jmethodID m, va_list args) {                           \
    return valueAs<CType>(callWithList(e, CALL_VIRTUAL, obj, nullptr, m, code, "JNI_Call" #Name "MethodV", args)); \
  }                                                                                                            \
  CType JNI_Call##Name##MethodA(JNIEnv* e, jobject obj, jmethodID m, const jvalue* args) {                     \
    return valueAs<CType>(                                                                                    \
        callMethod(e, CALL_VIRTUAL, obj, nullptr, m, code, "JNI_Call" #Name "MethodA", Arguments{args, nullptr})); \
  }                                                                                                            \
  CType JNI_Call##Name##Method(JNIEnv* e, jobject obj, jmethodID m, ...) {                                     \
    va_list args;                                                                                              \
    va_start(args, m);                                                                                         \
    const jvalue r = callWithList(e, CALL_VIRTUAL, obj, nullptr, m, code, "JNI_Call" #Name "MethodV", args);   \
    va_end(args);                                                                                              \
    return valueAs<CType>(r);                                                                                 \
  }                                                                                                            \
  CType JNI_CallNonvirtual##Name##MethodV(JNIEnv* e, jobject obj, jclass c, jmethodID m, va_list args) {       \
    return valueAs<CType>(                                                                                    \
        callWithList(e, CALL_NONVIRTUAL, obj, c, m, code, "JNI_CallNonvirtual" #Name "MethodV", args));        \
  }                                                                                                            \
  CType JNI_CallNonvirtual##Name##MethodA(JNIEnv* e, jobject obj, jclass c, jmethodID m, const jvalue* args) { \
    return valueAs<CType>(callMethod(e, CALL_NONVIRTUAL, obj, c, m, code, "JNI_CallNonvirtual" #Name "MethodA", \
                                      Arguments{args, nullptr}));                                              \
  }                                                                                                            \
  CType JNI_CallNonvirtual##Name##Method(JNIEnv* e, jobject obj, jclass c, jmethodID m, ...) {                 \
    va_list args;                                                                                              \
    va_start(args, m);                                                                                         \
    const jvalue r = callWithList(e, CALL_NONVIRTUAL, obj, c, m, code, "JNI_CallNonvirtual" #Name "MethodV", args); \
    va_end(args);                                                                                              \
    return valueAs<CType>(r);                                                                                 \
  }                                                                                                            \
  CType JNI_CallStatic##Name##MethodV(JNIEnv* e, jclass c, jmethodID m, va_list args) {                        \
    return valueAs<CType>(callWithList(e, CALL_STATIC, nullptr, c, m, code, "JNI_CallStatic" #Name "MethodV", args)); \
  }                                                                                                            \
  CType JNI_CallStatic##Name##MethodA(JNIEnv* e, jclass c, jmethodID m, const jvalue* args) {                  \
    return valueAs<CType>(                                                                                    \
        callMethod(e, CALL_STATIC, nullptr, c, m, code, "JNI_CallStatic" #Name "MethodA", Arguments{args, nullptr})); \
  }                                                                                                            \
  CType JNI_CallStatic##Name##Method(JNIEnv* e, jclass c, jmethodID m, ...) {                                  \
    va_list args;                                                                                              \
    va_start(args, m);                                                                                         \
    const jvalue r = callWithList(e, CALL_STATIC, nullptr, c, m, code, "JNI_CallStatic" #Name "MethodV", args); \
    va_end(args);                                                                                              \
    return valueAs<CType>(r);                                                                                 \
  }
KELVRA_JNI_CALL_RESULTS(KELVRA_JNI_CALLS)
#undef KELVRA_JNI_CALLS

// ---- method IDs -----------------------------------------------------------------------------------------

jmethodID JNI_GetMethodID(JNIEnv* e, jclass clazz, const char* name, const char* sig) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  ObjectRef m = 0;
  // Tested before the lookup, which reads the first character of the name at once.
  if (cls == 0 || name == nullptr || sig == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    m = kelvraJNI_lookupMethod(env, cls, name, sig);
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  // The ID is a plain conversion of the method's index and takes no local reference, so it can be
  // made after the VM has been left.
  return handleOf<jmethodID>(m);
}

jmethodID JNI_GetStaticMethodID(JNIEnv* e, jclass clazz, const char* name, const char* sig) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  ObjectRef m = 0;
  if (cls == 0 || name == nullptr || sig == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (ensureInitialized(env, cls)) {
    // Reached only when the class is initialised; otherwise m stays 0 and no NoSuchMethodError is
    // added.
    m = kelvraClasses_lookupMemberByCName(env, CPOOL_KIND_METHOD, name, sig, cls);
    if (m == 0 || (kelvraInterpreter_methodFlags(m) & METHOD_ACC_STATIC) == 0) {
      // An instance method with the same name and signature is refused, and m is reset so that its
      // ID does not escape.
      m = 0;
      throwNew(env, WK_java_lang_NoSuchMethodError, kelvraClasses_memberErrorMessage(env, cls, name, sig));
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return handleOf<jmethodID>(m);
}

// ---- object creation ------------------------------------------------------------------------------------

namespace {

jobject newObject(JNIEnv* e, jclass clazz, jmethodID methodId, const Arguments& args, bool checked) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  const ObjectRef method = kelvraJNIutil_HandleToIndex(methodId);
  // A missing method or class is fatal here whether or not checked mode is on, unlike the null
  // class in JNI_AllocObject.
  if (method == 0 || cls == 0) kelvraJNI_reportFatal(env, "FATAL ERROR while loading method reference.\nClass name: %C\n", cls);
  // The two tests below depend on the entry point as well as on checked mode: the va_list and
  // ellipsis forms ask for them, the jvalue form does not.
  if (checked && checkJni(env)) {
    ObjectRef nameHolder, descriptorHolder;
    int32_t nameIndex, descriptorIndex;
    kelvraClasses_getMemberNameAndType(env, method, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
    if (kelvraUTF8_compareCString(env, nameHolder, nameIndex, "<init>") != 0) {
      kelvraJNI_reportFatal(env,
                            "FATAL ERROR in native method: Creating instance of class %C with method %U instead of "
                            "a constructor\n",
                            cls, nameHolder, nameIndex);
    }
    // Constructors are not inherited, so the declaring class has to be this very class; one of a
    // superclass does not count.
    if (kelvraInterpreter_declaringClass(method) != cls) {
      kelvraJNI_reportFatal(env, "FATAL ERROR in native method: Creating instance of class %C with constructor of class %C\n",
                            cls, kelvraInterpreter_declaringClass(method));
    }
  }
  ObjectRef object = kelvraJNI_allocObject(env, cls);
  // The object is saved across its constructor, which runs Java code that may allocate. A 0 is
  // saved too, to keep the two releases in step.
  kelvraGC_saveLocal(env, object);
  jvalue ignored;
  // Without an object the constructor is not run, as the allocation has already left its
  // exception. If the constructor throws, the half-built object is dropped and the exception stays
  // pending. The result value is ignored because a constructor returns void.
  if (object != 0 && !run(env, method, object, true, args, &ignored)) object = 0;
  kelvraGC_releaseLocal(env);
  kelvraGC_releaseLocal(env);
  const jobject result = localHandle(env, object);
  kelvraJNI_leaveVM(env);
  return result;
}

}  // namespace

jobject JNI_NewObjectV(JNIEnv* e, jclass clazz, jmethodID m, va_list args) {
  va_list copy;
  // Copied for the reason given in callWithList: the address of a real va_list is needed, and the
  // caller's list stays where it was.
  va_copy(copy, args);
  const jobject r = newObject(e, clazz, m, Arguments{nullptr, &copy}, true);
  va_end(copy);
  return r;
}

jobject JNI_NewObjectA(JNIEnv* e, jclass clazz, jmethodID m, const jvalue* args) {
  return newObject(e, clazz, m, Arguments{args, nullptr}, false);
}

jobject JNI_NewObject(JNIEnv* e, jclass clazz, jmethodID m, ...) {
  va_list args;
  va_start(args, m);
  // The V form works on its own copy, so the list started here is ended here.
  const jobject r = JNI_NewObjectV(e, clazz, m, args);
  va_end(args);
  return r;
}

jobject JNI_AllocObject(JNIEnv* e, jclass clazz) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  // No constructor runs for this object. Its class is saved because the allocation, or the
  // exception for an abstract class, may create objects.
  kelvraGC_saveLocal(env, cls);
  ObjectRef object = 0;
  if (cls == 0) throwNew(env, WK_java_lang_NullPointerException);   // outside the contract: a safe answer
  else object = kelvraJNI_allocObject(env, cls);
  kelvraGC_releaseLocal(env);
  const jobject result = localHandle(env, object);
  kelvraJNI_leaveVM(env);
  return result;
}
