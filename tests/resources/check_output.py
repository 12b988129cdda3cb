#!/usr/bin/env python3
"""Runs a program and compares its standard output with a golden file; exit status 0 when equal.

usage: check_output.py EXPECTED PROGRAM [ARGS...]
"""
import difflib
import subprocess
import sys


def main():
    expected_path, command = sys.argv[1], sys.argv[2:]
    with open(expected_path, encoding="utf-8") as fh:
        expected = fh.read()
    p = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    out = p.stdout.decode("utf-8", "replace")
    ok = p.returncode == 0 and out == expected
    if not ok:
        print("exit status %d" % p.returncode)
        sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), out.splitlines(True), "expected", "actual"))
        print("--- standard error:\n" + p.stderr.decode("utf-8", "replace"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
