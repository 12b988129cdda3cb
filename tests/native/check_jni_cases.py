#!/usr/bin/env python3
"""Runs the -Xcheck:jni cases of Misuse.java on the launcher, one VM per case.

usage: check_jni_cases.py KELVRAVM JAVAC BOOTCLASSPATH LIBRARY_DIR WORK_DIR

Each misuse must end the VM with exit status 1 after its fatal text and the thread's Java stack on
standard error; the line the program prints after the misuse must not appear. The one non-fatal
check (a static method called through a subclass) prints its warning and the call goes on.
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

STACK = "Java stack contents:"
# case, exit status, texts standard error must contain
CASES = [
    ("wrongFieldType", 1, ["FATAL ERROR in native method: field has wrong type, found 'long' expected 'int'", STACK]),
    ("staticThroughInstance", 1, ["FATAL ERROR in native method: field must not be static", STACK]),
    ("wrongClass", 1, ["FATAL ERROR in native method: object has wrong class java/lang/String expected Misuse", STACK]),
    ("callWithPending", 1, ["FATAL ERROR in native method: JNI call made with exception pending.", STACK]),
    ("regionOfWrongType", 1, ["FATAL ERROR: Non-array passed to JNI Get<Type>ArrayRegion", STACK]),
    ("releaseForeignPointer", 1, ["FATAL ERROR in native method: JNI_ReleaseIntArrayElements: the pointer was not "
                                  "handed out for this array", STACK]),
    ("wrongReturnType", 1, ["FATAL ERROR in native method: Return type of called Java method differs from expected "
                            "type 'int' in function 'JNI_CallIntMethodV'", STACK]),
    ("lengthOfNull", 1, ["FATAL ERROR in native method: array must not be NULL", STACK]),
    ("wrongFieldTypeWhenAttached", 1, ["FATAL ERROR in native method: field has wrong type, found 'long' expected 'int'"]),
    ("envOnOtherThread", 1, ["FATAL ERROR in native method: Using JNIEnv in non-Java thread"]),
    ("envOnAttachedThread", 1, ["FATAL ERROR in native method: Using JNIEnv in non-Java thread", "Java stack is empty."]),
    ("malformedUtf8", 0, ["NewStringUTF8: ", "UTF-8 String: 'ab\ufffdz\ufffd'"]),
    ("staticThroughSubclass", 0, ["JNI CHECK: Static method answer from class Misuse incorrectly called from class "
                                  "Misuse$Sub"]),
]


def main():
    vm, javac, bootclasspath, library_dir, work = sys.argv[1:6]
    classes = os.path.join(work, "classes")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(classes)
    subprocess.run([javac, "-source", "8", "-target", "8", "-Xlint:-options", "-bootclasspath", bootclasspath, "-d",
                    classes, os.path.join(HERE, "checked", "Misuse.java")], check=True)
    env = dict(os.environ, LD_LIBRARY_PATH=library_dir)
    failures = 0
    for case, status, texts in CASES:
        p = subprocess.run([vm, "-Xcheck:jni", "-cp", classes, "Misuse", case], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, env=env, timeout=120)
        out, err = p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
        problems = []
        if p.returncode != status:
            problems.append("exit status %d, expected %d" % (p.returncode, status))
        if "before " + case not in out:
            problems.append("the program did not start")
        if "not reached" in out:
            problems.append("the program went on after the misuse")
        problems += ["standard error lacks %r" % t for t in texts if t not in err]
        if problems:
            failures += 1
            print("%s: %s\n--- standard output:\n%s--- standard error:\n%s" % (case, "; ".join(problems), out, err))
        else:
            print("%s: ok" % case)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
