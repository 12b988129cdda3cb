// JNI field IDs and the accessors of instance and static fields, with the checked instance
// accessors of -Xcheck:jni.
//
// A field ID is the handle of the field's FieldRecord. An instance field lies at its byte offset
// (sub-word fields share their word; long and double fields take an aligned word pair); a static
// primitive lives in the record's words 4-5, widened to a word; a static reference in word 9.
#include "kelvra_jni_internal.h"

using namespace kelvraJNIinternal;

namespace {

// Packs two things into one word: access bits in the low part and the type code in the bits from
// FIELD_TYPE_SHIFT up. The two helpers below split it.
inline uint32_t fieldFlags(ObjectRef field) { return kelvraGC_getObjectWord(field, FIELD_FLAGS); }
// The shift is done on the unsigned word, so a type code that reaches the top bit is not
// sign-extended. No mask follows, so nothing else may be stored above the type code.
inline int32_t fieldType(ObjectRef field) { return int32_t(fieldFlags(field) >> FIELD_TYPE_SHIFT); }
// The static access bit has the same value for fields and methods in the class file format, so the
// method constant serves here.
inline bool isStaticField(ObjectRef field) { return (fieldFlags(field) & METHOD_ACC_STATIC) != 0; }

// An instance field's value at its width; a reference in the low 32 bits.
jvalue readInstanceField(ObjectRef object, ObjectRef field, int32_t type) {
  // For an instance field this word holds a byte offset; for a static field the same word holds
  // the value itself. The caller must therefore pass an instance field.
  const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
  // Splits the offset into a word index and, in its low two bits, the place within the word.
  // Offset 13 gives word 3, byte 1.
  const int32_t w = int32_t(offset >> 2);
  jvalue v;
  v.j = 0;
  if (type == TYPE_ID_LONG || type == TYPE_ID_DOUBLE) {
    // The low half comes first: a pair of 2 and 1 reads as 0x100000002. Both halves are widened
    // unsigned, so a low half with its top bit set does not spill into the high one.
    const uint32_t* pair = kelvraInterpreter_longFieldAddress(object, w);
    v.j = int64_t(uint64_t(pair[0]) | (uint64_t(pair[1]) << 32));
    return v;
  }
  const uint32_t word = *kelvraInterpreter_fieldAddress(object, w);
  switch (type) {
    // Byte 0 is the lowest byte of the word. For offset 13 the shift is 8, which brings bits 8 to
    // 15 down, and the cast drops the rest.
    case TYPE_ID_BOOLEAN: v.z = uint8_t(word >> (8 * (offset & 3))); break;
    case TYPE_ID_BYTE: v.b = int8_t(word >> (8 * (offset & 3))); break;
    // Bit 1 of the offset selects the half word: offset 14 lies in word 3 and is shifted by 16,
    // offset 12 by 0.
    case TYPE_ID_CHAR: v.c = uint16_t(word >> (16 * ((offset >> 1) & 1))); break;
    case TYPE_ID_SHORT: v.s = int16_t(word >> (16 * ((offset >> 1) & 1))); break;
    default: v.i = int32_t(word); break;   // int, float, reference
  }
  return v;
}

// Stores at the field's width, touching no other byte of its word.
void writeInstanceField(ThreadContext* env, ObjectRef object, ObjectRef field, int32_t type, jvalue v) {
  const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
  const int32_t w = int32_t(offset >> 2);
  switch (type) {
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE: {
      uint32_t* pair = kelvraInterpreter_longFieldAddress(object, w);
      pair[0] = uint32_t(uint64_t(v.j));
      pair[1] = uint32_t(uint64_t(v.j) >> 32);
      return;
    }
    // All members of the jvalue union start at the same address, so v.b is also the byte of a
    // boolean. Indexing by bytes matches the shifts of readInstanceField on a little-endian
    // machine.
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE:
      reinterpret_cast<uint8_t*>(kelvraInterpreter_fieldAddress(object, w))[offset & 3] = uint8_t(v.b);
      return;
    case TYPE_ID_CHAR: case TYPE_ID_SHORT:
      // v.c carries the same 16 bits as v.s, so a negative short is stored unchanged.
      reinterpret_cast<uint16_t*>(kelvraInterpreter_fieldAddress(object, w))[(offset >> 1) & 1] = v.c;
      return;
    default:
      *kelvraInterpreter_fieldAddress(object, w) = uint32_t(v.i);
      return;
  }
}

// Serves both ID lookups. The class is initialised before the search, and a failed initialisation
// leaves its own exception pending with no lookup made. Each failure path reaches the common exit
// with field 0.
jfieldID getFieldID(JNIEnv* e, jclass clazz, const char* name, const char* sig, bool wantStatic) {
  ThreadContext* env = enter(e);
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  kelvraGC_saveLocal(env, cls);
  ObjectRef field = 0;
  if (cls == 0 || name == nullptr || sig == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (ensureInitialized(env, cls)) {
    field = kelvraClasses_lookupMemberByCName(env, CPOOL_KIND_FIELD, name, sig, cls);
    // A field of the right name and descriptor but the wrong kind counts as missing, so an ID from
    // GetFieldID names an instance field and one from GetStaticFieldID a static one.
    if (field == 0 || isStaticField(field) != wantStatic) {
      field = 0;
      throwNew(env, WK_java_lang_NoSuchFieldError, kelvraClasses_memberErrorMessage(env, cls, name, sig));
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return handleOf<jfieldID>(field);
}

// Does the work of every Get accessor for instance fields. On failure the result is all zero bits,
// which reads as 0 or null in each value type, so native code has to look at the pending exception
// to tell it from a real zero.
jvalue getInstance(JNIEnv* e, jobject obj, jfieldID fid, int32_t type) {
  ThreadContext* env = enter(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  jvalue v;
  v.j = 0;
  // A null object or field ID is outside the contract; it is answered with NullPointerException.
  if (object == 0 || fid == nullptr) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else {
    v = readInstanceField(object, kelvraJNIutil_HandleToIndex(fid), type);
    // Native code gets a handle, not the raw reference. The reference is read from v.i before v.l
    // is assigned, because both share the union's storage.
    if (type == TYPE_ID_REFERENCE) v.l = localHandle(env, ObjectRef(uint32_t(v.i)));
  }
  kelvraJNI_leaveVM(env);
  return v;
}

// Does the work of every Set accessor for instance fields. References take a separate path through
// the interpreter's putRefField; writeInstanceField stores plain words and receives only
// primitives.
void setInstance(JNIEnv* e, jobject obj, jfieldID fid, int32_t type, jvalue v) {
  ThreadContext* env = enter(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  kelvraGC_saveLocal(env, object);
  const ObjectRef field = kelvraJNIutil_HandleToIndex(fid);
  if (object == 0 || field == 0) {
    throwNew(env, WK_java_lang_NullPointerException);
  } else if (type == TYPE_ID_REFERENCE) {
    const ObjectRef value = kelvraJNI_handleToRef(env, v.l);
    // The value's memory area must be one the object may refer to.
    if (!kelvraInterpreter_checkAssignment(env, object, value)) {
      throwNew(env, WK_javax_realtime_IllegalAssignmentError);
    } else {
      kelvraInterpreter_putRefField(env, object, int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE) >> 2),
                                    value);
    }
  } else {
    writeInstanceField(env, object, field, type, v);
  }
  // Balances the saveLocal above; all branches, failing ones included, come through here.
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

// The static accessors' class and field: a null one ends the VM.
ObjectRef staticField(ThreadContext* env, jclass clazz, jfieldID fid) {
  // The class is only tested for null and named in the report. The value lies in the field's own
  // record, so the accessors need nothing more from the class.
  const ObjectRef cls = kelvraJNI_handleToRef(env, clazz);
  const ObjectRef field = kelvraJNIutil_HandleToIndex(fid);
  if (cls == 0 || field == 0) kelvraJNI_reportFatal(env, "FATAL ERROR while loading reference.\nClass name: %C\n", cls);
  return field;
}

jvalue getStatic(JNIEnv* e, jclass clazz, jfieldID fid, int32_t type) {
  ThreadContext* env = enter(e);
  const ObjectRef field = staticField(env, clazz, fid);
  jvalue v;
  v.j = 0;
  if (type == TYPE_ID_REFERENCE) {
    v.l = localHandle(env, kelvraGC_getObjectWord(field, FIELD_REFERENCE_VALUE));
  } else {
    // Only long and double use the second word. For narrower types the low bytes of the widened
    // word are the value: a short -2 is kept as 0xFFFFFFFE, and v.s reads 0xFFFE, again -2.
    const uint32_t low = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
    const uint32_t high = (type == TYPE_ID_LONG || type == TYPE_ID_DOUBLE)
                              ? kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE + 1) : 0;
    v.j = int64_t(uint64_t(low) | (uint64_t(high) << 32));
  }
  kelvraJNI_leaveVM(env);
  return v;
}

// Stores into the field record itself, in the word that getStatic reads for the same type code.
void setStatic(JNIEnv* e, jclass clazz, jfieldID fid, int32_t type, jvalue v) {
  ThreadContext* env = enter(e);
  const ObjectRef field = staticField(env, clazz, fid);
  kelvraGC_saveLocal(env, field);
  switch (type) {
    case TYPE_ID_REFERENCE: {
      const ObjectRef value = kelvraJNI_handleToRef(env, v.l);
      // A static field has no holding object, so 0 is passed in its place. The store happens only
      // when the check passes.
      if (!kelvraInterpreter_checkAssignment(env, 0, value)) throwNew(env, WK_javax_realtime_IllegalAssignmentError);
      else kelvraGC_setObjectRefWord(env, field, FIELD_REFERENCE_VALUE, value);
      break;
    }
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE:
      *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE) = uint32_t(uint64_t(v.j));
      *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE + 1) = uint32_t(uint64_t(v.j) >> 32);
      break;
    default: {
      // Widened as the interpreter's putstatic stores them.
      int32_t word = v.i;
      // valueOf clears the unused bytes, so v.i alone would hold 65534 for a short -2. Reading the
      // typed member sign-extends byte and short and zero-extends boolean and char. Int and float
      // keep v.i, which for a float is its raw bits.
      switch (type) {
        case TYPE_ID_BOOLEAN: word = v.z; break;
        case TYPE_ID_BYTE: word = v.b; break;
        case TYPE_ID_CHAR: word = v.c; break;
        case TYPE_ID_SHORT: word = v.s; break;
        default: break;
      }
      *kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE) = uint32_t(word);
      break;
    }
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
}

}  // namespace

// Runs before a checked instance accessor. The order matters: the null test precedes the first
// read of the field record, and the static test precedes the class and type tests. A pending
// exception is not examined here, since the accessor called next does that on entry.
int32_t kelvraJNI_checkFieldAccess(JNIEnv* e, jobject obj, jfieldID fid, int32_t expected) {
  ThreadContext* env = enterUnchecked(e);
  const ObjectRef object = kelvraJNI_handleToRef(env, obj);
  kelvraGC_saveLocal(env, object);
  const ObjectRef field = kelvraJNIutil_HandleToIndex(fid);
  if (object == 0 || field == 0) kelvraJNI_reportFatal(env, "FATAL ERROR in native method: object or fieldID are NULL\n");
  if (isStaticField(field)) kelvraJNI_reportFatal(env, "FATAL ERROR in native method: field must not be static\n");
  const ObjectRef declaring = kelvraGC_getObjectWord(field, FIELD_DECLARING_CLASS);
  // An object of a subclass passes, as the field may be inherited.
  if (!kelvraClasses_compatibleClass(env, classOf(object), declaring)) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: object has wrong class %C expected %C\n", classOf(object),
                          declaring);
  }
  // The codes must match exactly: GetIntField on a float field is reported although both fill one
  // word.
  if (fieldType(field) != expected) {
    kelvraJNI_reportFatal(env, "FATAL ERROR in native method: field has wrong type, found '%s' expected '%s'\n",
                          kelvraClasses_typeName(fieldType(field)), kelvraClasses_typeName(expected));
  }
  kelvraGC_releaseLocal(env);
  kelvraJNI_leaveVM(env);
  return 1;
}

jfieldID JNI_GetFieldID(JNIEnv* e, jclass clazz, const char* name, const char* sig) {
  return getFieldID(e, clazz, name, sig, false);
}
jfieldID JNI_GetStaticFieldID(JNIEnv* e, jclass clazz, const char* name, const char* sig) {
  return getFieldID(e, clazz, name, sig, true);
}

// Generates six functions for a value type. The checked pair first validates object and field,
// then calls the plain accessor; static accessors get no checked form here.
#define KELVRA_JNI_FIELD_ACCESSORS(Name, CType, code)                                          \
  CType JNI_Get##Name##Field(JNIEnv* e, jobject obj, jfieldID f) {                              \
    return valueAs<CType>(getInstance(e, obj, f, code));                                       \
  }                                                                                             \
  void JNI_Set##Name##Field(JNIEnv* e, jobject obj, jfieldID f, CType value) {                  \
    setInstance(e, obj, f, code, valueOf(value));                                               \
  }                                                                                             \
  CType JNI_GetStatic##Name##Field(JNIEnv* e, jclass c, jfieldID f) {                           \
    return valueAs<CType>(getStatic(e, c, f, code));                                           \
  }                                                                                             \
  void JNI_SetStatic##Name##Field(JNIEnv* e, jclass c, jfieldID f, CType value) {               \
    setStatic(e, c, f, code, valueOf(value));                                                   \
  }                                                                                             \
  CType checkedJNI_Get##Name##Field(JNIEnv* e, jobject obj, jfieldID f) {                       \
    kelvraJNI_checkFieldAccess(e, obj, f, code);                                                \
    return JNI_Get##Name##Field(e, obj, f);                                                     \
  }                                                                                             \
  void checkedJNI_Set##Name##Field(JNIEnv* e, jobject obj, jfieldID f, CType value) {           \
    kelvraJNI_checkFieldAccess(e, obj, f, code);                                                \
    JNI_Set##Name##Field(e, obj, f, value);                                                     \
  }
// Expands to 54 functions, six for each of the nine value types, with the reference type handled
// under the name Object.
KELVRA_JNI_VALUE_TYPES(KELVRA_JNI_FIELD_ACCESSORS)
#undef KELVRA_JNI_FIELD_ACCESSORS
