#!/usr/bin/env python3
"""Runs class Main of CLASSES on the JDK and PROGRAM (the same classes in its image) and compares
their exit status and standard output; exit status 0 when equal.

usage: compare_with_jdk.py JAVA CLASSES PROGRAM
"""
import difflib
import subprocess
import sys


def run(command):
    p = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def main():
    java, classes, program = sys.argv[1:4]
    jdk = run([java, "-cp", classes, "Main"])
    vm = run([program])
    if jdk[:2] == vm[:2]:
        return 0
    print("exit status: JDK %d, image %d" % (jdk[0], vm[0]))
    sys.stdout.writelines(difflib.unified_diff(jdk[1].splitlines(True), vm[1].splitlines(True), "jdk", "image"))
    print("--- image's standard error:\n" + vm[2])
    return 1


if __name__ == "__main__":
    sys.exit(main())
