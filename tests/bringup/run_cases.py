#!/usr/bin/env python3
"""Runs the bring-up test programs on the launcher, one case a row of CASES, and checks their
standard output, standard error and exit status.

usage: run_cases.py KELVRAVM CLASSES HELLO_JAR PLAIN_JAR REFUSED_DIR LONG_JAR JNI_LIBRARY_DIR
"""
import os
import pwd
import subprocess
import sys

TIMEOUT_SECONDS = 60


def cases(classes, hello_jar, plain_jar, refused, long_jar, jni_dir):
    cp = ["-cp", classes]
    user = pwd.getpwuid(os.geteuid()).pw_name
    jni = {"env": {"LD_LIBRARY_PATH": jni_dir}}
    # name, arguments, exit status, exact stdout (None: not compared), texts stdout must contain,
    # texts stderr must contain, texts neither stream may contain, and optionally a dict of
    # settings: "env" (variables to set, None to unset), "cwd", "pipe" (standard output is a pipe
    # whose reader leaves after the first line; the stdout compared is that line)
    return [
        ("arguments reach main", cp + ["bringup.Hello", "a", "b c", ""], 0,
         "args: 3\na\nb c\n\n", [], [], []),
        ("the main thread's Thread object", cp + ["bringup.CurrentThread"], 0,
         "main daemon=false priority=5 alive=true\njoined, alive=false\n", [], [], []),
        ("slashes in the class name", cp + ["bringup/Hello"], 0, "args: 0\n", [], [], []),
        ("settings shown before main", ["-XshowSettings"] + cp + ["bringup.Hello"], 0, "args: 0\n", [],
         ["VM settings:\n", "    Thread Stack Size: "], []),
        ("no main class", [], 72, "", [], ["** ERROR kelvravm: no main class given!\n"], []),
        ("uncaught exception in main", cp + ["bringup.Thrower"], 1, "before\n", [],
         ['Exception in thread "main" java.lang.IllegalStateException: inner\n',
          "\tat bringup.Thrower.inner(Thrower.java:6)\n", "\tat bringup.Thrower.main(Thrower.java:11)\n",
          "Caused by: java.lang.RuntimeException: root\n"], ["before\nbefore"]),
        ("main declared by the superclass", cp + ["bringup.Derived", "x"], 0,
         "main of Base, args: 1\n", [], [], ["main(int)"]),
        ("an instance main is passed over for a static one above", cp + ["bringup.Mid"], 0,
         "static main of Top\n", [], [], ["instance main"]),
        ("static initialiser of the main class throws", cp + ["bringup.BadInit"], 1, "", [],
         ["java.lang.ExceptionInInitializerError", "Caused by: java.lang.ArithmeticException: no init",
          "\tat bringup.BadInit.compute(BadInit.java:8)"],
         ["main of BadInit", "initialization failed", "Class not found"]),
        ("missing main class", cp + ["bringup.NoSuchClass"], 1, "", [],
         ["Error: Could not find or load main class bringup.NoSuchClass"], []),
        ("main class that is not a class file", ["-cp", refused, "Broken"], 1, "", [],
         ["Error: Could not find or load main class Broken\n",
          "Caused by: java.lang.ClassFormatError"], []),
        ("main class of a newer class-file version", ["-cp", refused, "Modern"], 1, "", [],
         ["Error: Could not find or load main class Modern\n",
          "Caused by: java.lang.UnsupportedClassVersionError"], ["modern"]),
        ("System.exit(3)", cp + ["bringup.Exit3"], 3, "exiting\n", [], [], ["not reached"]),
        ("uncaught-exception handler that throws", cp + ["bringup.HandlerThrows"], 1, "", [],
         ['\nException: java.lang.IllegalArgumentException thrown from the UncaughtExceptionHandler in thread "main"\n'],
         ["handler failed"]),
        ("uncaught exception in another thread", cp + ["bringup.WorkerThrows"], 0,
         "main done, worker alive=false\n", [],
         ['Exception in thread "worker" java.lang.UnsupportedOperationException: worker gives up\n',
          "\tat bringup.WorkerThrows$1.run(WorkerThrows.java:8)\n"], []),
        ("a non-daemon thread outlives main", cp + ["bringup.LastThread"], 0,
         "main done\nworker done\n", [], [], ["interrupted"]),
        ("a daemon thread does not keep the VM", cp + ["bringup.DaemonLeft"], 0, "main done\n", [], [], []),
        ("jar file on the class path", ["-cp", "/nonexistent-dir:" + hello_jar, "bringup.Hello", "j"], 0,
         "args: 1\nj\n", [], [], []),
        ("-jar with a Main-Class", ["-jar", hello_jar, "m"], 0, "args: 1\nm\n", [], [], []),
        ("-jar without a Main-Class", ["-jar", plain_jar], 1, "",
         [], ["no main manifest attribute, in " + plain_jar], ["exiting"]),
        ("-jar of a file that is no jar", ["-jar", os.path.join(refused, "Broken.class")], 1, "",
         [], ["Error: Invalid or corrupt jarfile " + os.path.join(refused, "Broken.class")], []),
        ("-jar with a Main-Class on two manifest lines", ["-jar", long_jar], 0,
         "long-named main class runs\n", [], [], []),
        # the class path without -cp: the CLASSPATH variable, else the current directory
        ("CLASSPATH without -cp", ["bringup.UserName"], 0, None,
         ["java.class.path=" + classes + "\n"], [], [], {"env": {"CLASSPATH": classes}}),
        ("current directory without -cp or CLASSPATH", ["bringup.UserName"], 0, None,
         ["java.class.path=.\n"], [], [], {"env": {"CLASSPATH": None}, "cwd": classes}),
        ("user.name without LOGNAME", cp + ["bringup.UserName"], 0, None, ["user.name=" + user + "\n"],
         [], [], {"env": {"LOGNAME": None}}),
        # a reader that leaves: the writes fail with an IOException, the VM ends normally
        ("standard output into a closed pipe", cp + ["bringup.PipeWriter"], 0, "line 0\n", [],
         ["System.out has its error flag set\n", "a direct write threw java.io.IOException\n"], [],
         {"pipe": True}),
        # stack sizes start within the time a start takes; a size beyond the largest is refused
        ("-Xss2M", ["-Xss2M"] + cp + ["bringup.Hello"], 0, "args: 0\n", [], [], []),
        ("-Xss2560k", ["-Xss2560k"] + cp + ["bringup.Hello"], 0, "args: 0\n", [], [], []),
        ("-Xss4M", ["-Xss4M"] + cp + ["bringup.Hello"], 0, "args: 0\n", [], [], []),
        ("-Xss16M with threads", ["-Xss16M"] + cp + ["bringup.LastThread"], 0,
         "main done\nworker done\n", [], [], []),
        ("-Xjs64M", ["-Xjs64M"] + cp + ["bringup.Hello"], 0, "args: 0\n", [], [], []),
        ("-Xss2G", ["-Xss2G"] + cp + ["bringup.Hello"], 68, "", [],
         ["** ERROR kelvravm: option >>-Xss2G<< asks for a stack larger than the largest, 64M\n"], []),
        ("boot class path element longer than a path", ["-Xbootclasspath/a:/x:" + "y" * 5000] + cp +
         ["bringup.Hello"], 68, "", [],
         ["** ERROR kelvravm: an element of -Xbootclasspath/a is 5000 bytes long, the longest possible "
          "path is 4095 bytes\n"], []),
        # JNI: a fatal error and a checked-JNI report print the Java stack and end the VM with 1
        ("JNI FatalError", cp + ["bringup.JniFatal"], 1, "", [],
         ["FATAL ERROR in native method: given up by bringup.JniFatal\n", "Java stack contents:\n",
          "[method: bringup/JniFatal.main([Ljava/lang/String;)V]", "[String:\"a local of main\"]"],
         ["not reached"], jni),
        ("-Xcheck:jni: a JNI call with an exception pending", ["-Xcheck:jni"] + cp + ["bringup.JniFatal", "pending"],
         1, "", [], ["FATAL ERROR in native method: JNI call made with exception pending.",
                     "Java stack contents:\n", "[method: bringup/JniFatal.main([Ljava/lang/String;)V]"],
         ["not reached"], jni),
    ]


# Signs of a VM fault rather than a documented failure.
FAULTS = ["INTERNAL ERROR", "INTERNAL NYI ERROR", "AddressSanitizer", "runtime error:"]


def run_piped(cmd, env, cwd):
    """Runs cmd with standard output into a pipe that is closed after the first line; returns
    (returncode, that line, stderr)."""
    p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         env=env, cwd=cwd)
    first = p.stdout.readline()
    p.stdout.close()
    err = p.stderr.read()
    return p.wait(timeout=TIMEOUT_SECONDS), first, err


def run_case(vm, case):
    name, args, status, stdout, out_has, err_has, never = case[:7]
    settings = case[7] if len(case) > 7 else {}
    env = dict(os.environ)
    for key, value in settings.get("env", {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    cwd = settings.get("cwd")
    try:
        if settings.get("pipe"):
            returncode, out, err = run_piped([vm] + args, env, cwd)
        else:
            p = subprocess.run([vm] + args, stdin=subprocess.DEVNULL, capture_output=True, env=env, cwd=cwd,
                               timeout=TIMEOUT_SECONDS)
            returncode, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return ["did not end within %d seconds" % TIMEOUT_SECONDS]
    out = out.decode("utf-8", "replace")
    err = err.decode("utf-8", "replace")
    problems = []
    if returncode != status:
        problems.append("exit status %d, expected %d" % (returncode, status))
    if stdout is not None and out != stdout:
        problems.append("stdout %r, expected %r" % (out, stdout))
    problems += ["stdout lacks %r" % t for t in out_has if t not in out]
    problems += ["stderr lacks %r" % t for t in err_has if t not in err]
    problems += ["output holds %r" % t for t in never + FAULTS if t in out or t in err]
    if problems:
        problems.append("stdout was:\n" + out + "\nstderr was:\n" + err)
    return problems


def main():
    vm, classes, hello_jar, plain_jar, refused, long_jar, jni_dir = map(os.path.abspath, sys.argv[1:8])
    failed = 0
    for case in cases(classes, hello_jar, plain_jar, refused, long_jar, jni_dir):
        problems = run_case(vm, case)
        print("%-56s %s" % (case[0], "FAIL" if problems else "ok"))
        for problem in problems:
            print("    " + problem)
        failed += 1 if problems else 0
    print("%d case(s) failed" % failed if failed else "all cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
