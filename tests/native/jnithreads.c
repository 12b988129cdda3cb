/* Natives of the Java program jni_threads (class ThreadNatives): local frames, global and weak
 * global references across collections, monitors entered from several threads, and native
 * pthreads that attach to the VM (plain and as daemons), call Java and detach. */
#include <jni.h>
#include <pthread.h>
#include <string.h>
#include <time.h>

#include "jnitest.h"

static jobject global;
static jweak weak;

JNIEXPORT jstring JNICALL Java_ThreadNatives_localFrames(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  jstring outer = (*env)->NewStringUTF(env, "outer");
  report(&r, "ensure %d", (int)(*env)->EnsureLocalCapacity(env, 100));
  report(&r, ", push %d", (int)(*env)->PushLocalFrame(env, 20));
  jstring kept = NULL;
  for (int i = 0; i < 50; i++) kept = (*env)->NewStringUTF(env, i == 49 ? "kept through the pop" : "dropped");
  jobject result = (*env)->PopLocalFrame(env, kept);
  report(&r, ", result ");
  reportString(env, &r, (jstring)result);
  report(&r, ", outer ");
  reportString(env, &r, outer);
  report(&r, ", pop of null gives %s", (*env)->PushLocalFrame(env, 1) == 0 && (*env)->PopLocalFrame(env, NULL) == NULL
                                           ? "null" : "something");
  jobject again = (*env)->NewLocalRef(env, outer);
  report(&r, ", new local is the same object %d, ref type %d", (int)(*env)->IsSameObject(env, again, outer),
         (int)(*env)->GetObjectRefType(env, again));
  (*env)->DeleteLocalRef(env, again);
  return (*env)->NewStringUTF(env, r.text);
}

JNIEXPORT void JNICALL Java_ThreadNatives_keep(JNIEnv* env, jclass cls, jobject o) {
  (void)cls;
  global = (*env)->NewGlobalRef(env, o);
  weak = (*env)->NewWeakGlobalRef(env, o);
}

JNIEXPORT jobject JNICALL Java_ThreadNatives_kept(JNIEnv* env, jclass cls) {
  (void)cls;
  return (*env)->NewLocalRef(env, global);
}

/* Drops the global reference; the weak one stays. Its types before: global 2, weak 3. */
JNIEXPORT jstring JNICALL Java_ThreadNatives_dropGlobal(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  report(&r, "types %d %d", (int)(*env)->GetObjectRefType(env, global), (int)(*env)->GetObjectRefType(env, weak));
  (*env)->DeleteGlobalRef(env, global);
  global = NULL;
  return (*env)->NewStringUTF(env, r.text);
}

JNIEXPORT jboolean JNICALL Java_ThreadNatives_weakCleared(JNIEnv* env, jclass cls) {
  (void)cls;
  return (*env)->IsSameObject(env, weak, NULL);
}

JNIEXPORT jobject JNICALL Java_ThreadNatives_weakReferent(JNIEnv* env, jclass cls) {
  (void)cls;
  return (*env)->NewLocalRef(env, weak);
}

/* n times: enter the monitor of lock, raise counter[0] by one, leave. */
JNIEXPORT void JNICALL Java_ThreadNatives_count(JNIEnv* env, jclass cls, jobject lock, jintArray counter, jint n) {
  (void)cls;
  for (jint i = 0; i < n; i++) {
    (*env)->MonitorEnter(env, lock);
    jint value;
    (*env)->GetIntArrayRegion(env, counter, 0, 1, &value);
    if (i % 64 == 0) sched_yield();
    value++;
    (*env)->SetIntArrayRegion(env, counter, 0, 1, &value);
    (*env)->MonitorExit(env, lock);
  }
}

/* Exits of a monitor the thread does not hold, and one exit too many. */
JNIEXPORT jstring JNICALL Java_ThreadNatives_monitorErrors(JNIEnv* env, jclass cls, jobject lock) {
  (void)cls;
  Report r = {{0}, 0};
  report(&r, "exit unowned %d", (int)(*env)->MonitorExit(env, lock));
  reportPending(env, &r);
  report(&r, "; enter %d %d", (int)(*env)->MonitorEnter(env, lock), (int)(*env)->MonitorEnter(env, lock));
  report(&r, ", exit %d %d", (int)(*env)->MonitorExit(env, lock), (int)(*env)->MonitorExit(env, lock));
  report(&r, ", third exit %d", (int)(*env)->MonitorExit(env, lock));
  reportPending(env, &r);
  return (*env)->NewStringUTF(env, r.text);
}

/* ---- attached threads ----------------------------------------------------------------------------- */

typedef struct {
  JavaVM* vm;
  int daemon;
  int lingerMillis;
  int attached;   /* set, under the lock, once the thread is attached */
  pthread_mutex_t lock;
  pthread_cond_t changed;
  Report report;
} AttachRun;

static void* attachedBody(void* argument) {
  AttachRun* run = argument;
  Report* r = &run->report;
  JavaVM* vm = run->vm;
  JNIEnv* env = NULL;
  report(r, "GetEnv before %d", (int)(*vm)->GetEnv(vm, (void**)&env, JNI_VERSION_1_6));
  JavaVMAttachArgs args = {JNI_VERSION_1_6, NULL, NULL};
  jint attached = run->daemon ? (*vm)->AttachCurrentThreadAsDaemon(vm, (void**)&env, &args)
                              : (*vm)->AttachCurrentThread(vm, (void**)&env, &args);
  report(r, ", attach %d", (int)attached);
  pthread_mutex_lock(&run->lock);
  run->attached = 1;
  pthread_cond_signal(&run->changed);
  pthread_mutex_unlock(&run->lock);
  JNIEnv* again = NULL;
  jint code = (*vm)->AttachCurrentThread(vm, (void**)&again, NULL);
  report(r, ", attach again %d same %d", (int)code, again == env);
  JNIEnv* found = NULL;
  code = (*vm)->GetEnv(vm, (void**)&found, JNI_VERSION_1_6);
  report(r, ", GetEnv %d same %d", (int)code, found == env);
  if (run->lingerMillis > 0) {
    struct timespec pause = {0, run->lingerMillis * 1000000L};
    nanosleep(&pause, NULL);
  }
  jclass main = (*env)->FindClass(env, "Main");
  jmethodID callback = (*env)->GetStaticMethodID(env, main, "fromNativeThread", "(Ljava/lang/String;)Ljava/lang/String;");
  jstring answer = (*env)->CallStaticObjectMethod(env, main, callback, (*env)->NewStringUTF(env, "hello"));
  report(r, ", Java answered ");
  reportString(env, r, answer);
  report(r, ", detach %d", (int)(*vm)->DetachCurrentThread(vm));
  report(r, ", GetEnv after %d", (int)(*vm)->GetEnv(vm, (void**)&found, JNI_VERSION_1_6));
  return NULL;
}

/* A pthread that attaches, calls Main.fromNativeThread and detaches; joined before the report. */
JNIEXPORT jstring JNICALL Java_ThreadNatives_attachAndCall(JNIEnv* env, jclass cls, jboolean daemon) {
  (void)cls;
  static AttachRun run;
  memset(&run, 0, sizeof run);
  pthread_mutex_init(&run.lock, NULL);
  pthread_cond_init(&run.changed, NULL);
  (*env)->GetJavaVM(env, &run.vm);
  run.daemon = daemon;
  pthread_t thread;
  pthread_create(&thread, NULL, attachedBody, &run);
  pthread_join(thread, NULL);
  return (*env)->NewStringUTF(env, run.report.text);
}

/* A pthread attached (not as daemon) that outlives main: the VM waits for its detach. */
JNIEXPORT void JNICALL Java_ThreadNatives_startLingering(JNIEnv* env, jclass cls) {
  (void)cls;
  static AttachRun run;
  memset(&run, 0, sizeof run);
  pthread_mutex_init(&run.lock, NULL);
  pthread_cond_init(&run.changed, NULL);
  (*env)->GetJavaVM(env, &run.vm);
  run.lingerMillis = 300;
  pthread_t thread;
  pthread_create(&thread, NULL, attachedBody, &run);
  pthread_detach(thread);
  /* Returns once the thread is attached, so that main ends while it is. */
  pthread_mutex_lock(&run.lock);
  while (!run.attached) pthread_cond_wait(&run.changed, &run.lock);
  pthread_mutex_unlock(&run.lock);
}

/* A Java thread's own env: GetEnv gives it, and refuses a version it does not know. */
JNIEXPORT jstring JNICALL Java_ThreadNatives_javaThreadEnv(JNIEnv* env, jclass cls) {
  (void)cls;
  Report r = {{0}, 0};
  JavaVM* vm;
  (*env)->GetJavaVM(env, &vm);
  void* found = NULL;
  jint code = (*vm)->GetEnv(vm, &found, JNI_VERSION_1_6);
  report(&r, "GetEnv %d same %d", (int)code, found == (void*)env);
  code = (*vm)->GetEnv(vm, &found, 0x00010009);
  report(&r, ", GetEnv of an unknown version %d", (int)code);
  return (*env)->NewStringUTF(env, r.text);
}

typedef struct {
  JavaVM* vm;
  jobject lock;   /* global reference */
  jint entered;
} HoldRun;

static void* holdAndDetach(void* argument) {
  HoldRun* run = argument;
  JNIEnv* env = NULL;
  (*run->vm)->AttachCurrentThread(run->vm, (void**)&env, NULL);
  /* Entered twice and exited never: the detach must release both entries. */
  run->entered = (*env)->MonitorEnter(env, run->lock) == 0 && (*env)->MonitorEnter(env, run->lock) == 0;
  (*run->vm)->DetachCurrentThread(run->vm);
  return NULL;
}

/* A pthread attaches, enters the monitor of lock twice through MonitorEnter and detaches without
 * exiting it; joined before the return, so the caller then finds the monitor free or not. */
JNIEXPORT jboolean JNICALL Java_ThreadNatives_holdAndDetach(JNIEnv* env, jclass cls, jobject lock) {
  (void)cls;
  static HoldRun run;
  memset(&run, 0, sizeof run);
  (*env)->GetJavaVM(env, &run.vm);
  run.lock = (*env)->NewGlobalRef(env, lock);
  pthread_t thread;
  pthread_create(&thread, NULL, holdAndDetach, &run);
  pthread_join(thread, NULL);
  (*env)->DeleteGlobalRef(env, run.lock);
  return run.entered ? JNI_TRUE : JNI_FALSE;
}

/* ---- monitors entered through MonitorEnter, as the thread bean lists them (user_conc21_jni_monitors) ---- */

/* Enters the monitor of lock `times` times, runs `inside` (a Runnable), exits as often; -1 when an
 * entry failed. */
JNIEXPORT jint JNICALL Java_JniMonitors_holdWhile(JNIEnv* env, jclass cls, jobject lock, jint times, jobject inside) {
  (void)cls;
  for (jint i = 0; i < times; i++)
    if ((*env)->MonitorEnter(env, lock) != 0) return -1;
  jclass runnable = (*env)->GetObjectClass(env, inside);
  jmethodID run = (*env)->GetMethodID(env, runnable, "run", "()V");
  if (run != NULL) (*env)->CallVoidMethod(env, inside, run);
  for (jint i = 0; i < times; i++) (*env)->MonitorExit(env, lock);
  return 0;
}
