#!/usr/bin/env python3
"""Runs the bring-up test programs on the launcher, one case a row of CASES, and checks their
standard output, standard error and exit status.

usage: run_cases.py KELVRAVM CLASSES HELLO_JAR PLAIN_JAR REFUSED_DIR
"""
import subprocess
import sys

TIMEOUT_SECONDS = 60


def cases(classes, hello_jar, plain_jar, refused):
    cp = ["-cp", classes]
    # name, arguments, exit status, exact stdout (None: not compared), texts stdout must contain,
    # texts stderr must contain, texts neither stream may contain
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
          "\tat bringup.BadInit.compute(BadInit.java:8)"], ["main of BadInit"]),
        ("missing main class", cp + ["bringup.NoSuchClass"], 1, None,
         ["Error: Could not find or load main class bringup.NoSuchClass"], [], []),
        ("main class that is not a class file", ["-cp", refused, "Broken"], 1, None,
         ["Error: Could not find or load main class Broken\n",
          "Caused by: java.lang.ClassFormatError"], [], []),
        ("main class of a newer class-file version", ["-cp", refused, "Modern"], 1, None,
         ["Error: Could not find or load main class Modern\n",
          "Caused by: java.lang.UnsupportedClassVersionError"], [], ["modern"]),
        ("System.exit(3)", cp + ["bringup.Exit3"], 3, "exiting\n", [], [], ["not reached"]),
        ("uncaught-exception handler that throws", cp + ["bringup.HandlerThrows"], 1, "", [],
         ["IllegalArgumentException: handler failed", "*** VM error: exception printing failed!\n"], []),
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
        ("-jar without a Main-Class", ["-jar", plain_jar], 1, None,
         ["no main manifest attribute, in " + plain_jar], [], ["exiting"]),
    ]


# Signs of a VM fault rather than a documented failure.
FAULTS = ["INTERNAL ERROR", "INTERNAL NYI ERROR", "AddressSanitizer", "runtime error:"]


def run_case(vm, case):
    name, args, status, stdout, out_has, err_has, never = case
    try:
        p = subprocess.run([vm] + args, stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return ["did not end within %d seconds" % TIMEOUT_SECONDS]
    out = p.stdout.decode("utf-8", "replace")
    err = p.stderr.decode("utf-8", "replace")
    problems = []
    if p.returncode != status:
        problems.append("exit status %d, expected %d" % (p.returncode, status))
    if stdout is not None and out != stdout:
        problems.append("stdout %r, expected %r" % (out, stdout))
    problems += ["stdout lacks %r" % t for t in out_has if t not in out]
    problems += ["stderr lacks %r" % t for t in err_has if t not in err]
    problems += ["output holds %r" % t for t in never + FAULTS if t in out or t in err]
    if problems:
        problems.append("stdout was:\n" + out + "\nstderr was:\n" + err)
    return problems


def main():
    vm, classes, hello_jar, plain_jar, refused = sys.argv[1:6]
    failed = 0
    for case in cases(classes, hello_jar, plain_jar, refused):
        problems = run_case(vm, case)
        print("%-56s %s" % (case[0], "FAIL" if problems else "ok"))
        for problem in problems:
            print("    " + problem)
        failed += 1 if problems else 0
    print("%d case(s) failed" % failed if failed else "all cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
