/* Natives of the Java program jni_fields (class FieldNatives): field IDs and every instance and
 * static field accessor. */
#include <jni.h>

#include "jnitest.h"

/* Natives that read and write nine fields, one of each JNI type category, through the accessor
   matching each type, on an object or on a class. A table pairs each field's name with its
   signature, and the bulk read and write pick entries by fixed index, resolving the ID anew for
   each access. A null object selects the static fields. Two further natives take the name and
   signature from Java instead: one stores a single narrow value, the other reports how a lookup
   ended. Results meant for printing are gathered in a Report and returned as a string. */
typedef struct {
  const char* name;
  const char* sig;
} FieldName;

/* The order is fixed: callers pass literal indexes, so index 6 must stay the long because it is
   paired with the Long accessors. Moving an entry would hand an ID to an accessor of another type. */
static const FieldName kFields[9] = {{"o", "Ljava/lang/String;"}, {"z", "Z"}, {"b", "B"}, {"c", "C"}, {"s", "S"},
                                     {"i", "I"}, {"j", "J"}, {"f", "F"}, {"d", "D"}};

/* The class must have field k in the requested kind, since static and instance fields are looked
   up by separate JNI calls. A failed lookup returns NULL with an exception pending. */
static jfieldID idOf(JNIEnv* env, jclass c, int k, int isStatic) {
  return isStatic ? (*env)->GetStaticFieldID(env, c, kFields[k].name, kFields[k].sig)
                  : (*env)->GetFieldID(env, c, kFields[k].name, kFields[k].sig);
}

/* Every field of o (or, with o null, every static field of c) as text. */
JNIEXPORT jstring JNICALL Java_FieldNatives_read(JNIEnv* env, jclass cls, jobject o, jclass c) {
  (void)cls;
  Report r = {{0}, 0};
  /* Serves both as the branch choice and as the isStatic argument of the lookup for the object
     field. */
  int st = o == NULL;
  report(&r, "o=");
  /* Kept apart from the numeric fields because a null reference is a valid value here, which
     reportString prints as "null". */
  reportString(env, &r, (jstring)(st ? (*env)->GetStaticObjectField(env, c, idOf(env, c, 0, st))
                                     : (*env)->GetObjectField(env, o, idOf(env, c, 0, st))));
  if (st) {
    /* The casts match the variadic format: %lld needs long long and %f needs double. A char prints
       as its number, so 'A' gives c=65. */
    report(&r, " z=%d b=%d c=%d s=%d i=%d j=%lld f=%.3f d=%.3f", (int)(*env)->GetStaticBooleanField(env, c, idOf(env, c, 1, 1)),
           (int)(*env)->GetStaticByteField(env, c, idOf(env, c, 2, 1)), (int)(*env)->GetStaticCharField(env, c, idOf(env, c, 3, 1)),
           (int)(*env)->GetStaticShortField(env, c, idOf(env, c, 4, 1)), (int)(*env)->GetStaticIntField(env, c, idOf(env, c, 5, 1)),
           (long long)(*env)->GetStaticLongField(env, c, idOf(env, c, 6, 1)),
           (double)(*env)->GetStaticFloatField(env, c, idOf(env, c, 7, 1)),
           (double)(*env)->GetStaticDoubleField(env, c, idOf(env, c, 8, 1)));
  } else {
    /* The IDs come from c, not from the class of o, so o must be an instance of c. */
    report(&r, " z=%d b=%d c=%d s=%d i=%d j=%lld f=%.3f d=%.3f", (int)(*env)->GetBooleanField(env, o, idOf(env, c, 1, 0)),
           (int)(*env)->GetByteField(env, o, idOf(env, c, 2, 0)), (int)(*env)->GetCharField(env, o, idOf(env, c, 3, 0)),
           (int)(*env)->GetShortField(env, o, idOf(env, c, 4, 0)), (int)(*env)->GetIntField(env, o, idOf(env, c, 5, 0)),
           (long long)(*env)->GetLongField(env, o, idOf(env, c, 6, 0)), (double)(*env)->GetFloatField(env, o, idOf(env, c, 7, 0)),
           (double)(*env)->GetDoubleField(env, o, idOf(env, c, 8, 0)));
  }
  return (*env)->NewStringUTF(env, r.text);
}

/* Writes every field of o (or every static field of c) from the seed. */
JNIEXPORT void JNICALL Java_FieldNatives_write(JNIEnv* env, jclass cls, jobject o, jclass c, jint seed) {
  (void)cls;
  /* Seed 3 gives "odd", z=1, b=-3, c=65532, s=-3000, i=-300000, j=-3298534883328, f=0.75 and
     d=-0.375. Larger seeds are cut to the narrow types: 200 stores byte 56. */
  jstring text = (*env)->NewStringUTF(env, seed % 2 == 0 ? "even" : "odd");
  /* The branches differ for seed 0: the static object field gets "even", the instance one gets
     null. */
  if (o == NULL) {
    (*env)->SetStaticObjectField(env, c, idOf(env, c, 0, 1), text);
    (*env)->SetStaticBooleanField(env, c, idOf(env, c, 1, 1), (jboolean)(seed & 1));
    (*env)->SetStaticByteField(env, c, idOf(env, c, 2, 1), (jbyte)(-seed));
    (*env)->SetStaticCharField(env, c, idOf(env, c, 3, 1), (jchar)(0xffff - seed));
    (*env)->SetStaticShortField(env, c, idOf(env, c, 4, 1), (jshort)(-1000 * seed));
    (*env)->SetStaticIntField(env, c, idOf(env, c, 5, 1), -100000 * seed);
    (*env)->SetStaticLongField(env, c, idOf(env, c, 6, 1), -((jlong)seed << 40));
    (*env)->SetStaticFloatField(env, c, idOf(env, c, 7, 1), 0.25f * (jfloat)seed);
    (*env)->SetStaticDoubleField(env, c, idOf(env, c, 8, 1), -0.125 * seed);
  } else {
    (*env)->SetObjectField(env, o, idOf(env, c, 0, 0), seed == 0 ? NULL : text);
    (*env)->SetBooleanField(env, o, idOf(env, c, 1, 0), (jboolean)(seed & 1));
    (*env)->SetByteField(env, o, idOf(env, c, 2, 0), (jbyte)(-seed));
    (*env)->SetCharField(env, o, idOf(env, c, 3, 0), (jchar)(0xffff - seed));
    (*env)->SetShortField(env, o, idOf(env, c, 4, 0), (jshort)(-1000 * seed));
    (*env)->SetIntField(env, o, idOf(env, c, 5, 0), -100000 * seed);
    (*env)->SetLongField(env, o, idOf(env, c, 6, 0), -((jlong)seed << 40));
    (*env)->SetFloatField(env, o, idOf(env, c, 7, 0), 0.25f * (jfloat)seed);
    (*env)->SetDoubleField(env, o, idOf(env, c, 8, 0), -0.125 * seed);
  }
}

/* Sets the byte (or char) field `name` of o to value; the neighbours sharing its word stay. */
JNIEXPORT void JNICALL Java_FieldNatives_setSmall(JNIEnv* env, jclass cls, jobject o, jstring name, jstring sig,
                                                  jint value) {
  (void)cls;
  const char* n = (*env)->GetStringUTFChars(env, name, NULL);
  const char* s = (*env)->GetStringUTFChars(env, sig, NULL);
  jfieldID f = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, o), n, s);
  /* The signature's first character picks the setter, and whatever is not B, Z or C is stored as a
     short. The cast keeps the low bits, so 300 in a byte field becomes 44. */
  if (s[0] == 'B') (*env)->SetByteField(env, o, f, (jbyte)value);
  else if (s[0] == 'Z') (*env)->SetBooleanField(env, o, f, (jboolean)value);
  else if (s[0] == 'C') (*env)->SetCharField(env, o, f, (jchar)value);
  else (*env)->SetShortField(env, o, f, (jshort)value);
  (*env)->ReleaseStringUTFChars(env, name, n);
  (*env)->ReleaseStringUTFChars(env, sig, s);
}

/* GetFieldID or GetStaticFieldID: found or null, and what it left pending. */
JNIEXPORT jstring JNICALL Java_FieldNatives_fieldId(JNIEnv* env, jclass cls, jclass c, jstring name, jstring sig,
                                                    jboolean isStatic) {
  (void)cls;
  Report r = {{0}, 0};
  const char* n = (*env)->GetStringUTFChars(env, name, NULL);
  const char* s = (*env)->GetStringUTFChars(env, sig, NULL);
  /* The kind must match as well as the name and signature: an instance field asked for as static
     yields null. The two releases that follow are among the calls JNI permits with an exception
     pending. */
  jfieldID f = isStatic ? (*env)->GetStaticFieldID(env, c, n, s) : (*env)->GetFieldID(env, c, n, s);
  (*env)->ReleaseStringUTFChars(env, name, n);
  (*env)->ReleaseStringUTFChars(env, sig, s);
  report(&r, f != NULL ? "found" : "null");
  /* Has to precede NewStringUTF, which may not be called with an exception pending; this clears it
     after adding its class name. */
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}
