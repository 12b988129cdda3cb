#!/usr/bin/env python3
"""Checks the placeholders the launcher links against the list in kelvra_nyi.cpp.

usage: placeholders.py NM KELVRAVM NYI_OBJECT NYI_SOURCE

A placeholder is a weak definition of kelvra_nyi.cpp's object file. The launcher links it when its
own symbol of that name is still weak (a module's strong definition replaces it). Every linked
placeholder must be named in NYI_SOURCE by KELVRA_NYI("name", "owning module"); a name there whose
placeholder the launcher no longer links belongs to a module that has landed, and its placeholder
must be deleted. Exit status 0 when both hold, 1 otherwise.
"""
import re
import subprocess
import sys


def weak_definitions(nm, path):
    """The demangled names (without parameters) of the weak definitions of a file."""
    out = subprocess.run([nm, "--defined-only", "-C", path], capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1] in ("W", "V"):
            names.add(parts[2].split("(")[0])
    return names


def main():
    nm, vm, nyi_object, nyi_source = sys.argv[1:5]
    placeholders = {n for n in weak_definitions(nm, nyi_object) if n.startswith("kelvra")}
    linked = placeholders & weak_definitions(nm, vm)
    with open(nyi_source) as fh:
        listed = dict(re.findall(r'KELVRA_NYI\(\s*"(\w+)",\s*"([^"]+)"\s*\)', fh.read()))
    problems = []
    for name in sorted(linked - set(listed)):
        problems.append("%s: a placeholder the launcher links, without its owning module" % name)
    for name in sorted(set(listed) - linked):
        problems.append("%s: listed, but the launcher no longer links its placeholder (delete it)" % name)
    for name in sorted(linked & set(listed)):
        print("%-48s %s" % (name, listed[name]))
    for problem in problems:
        print("FAIL " + problem)
    print("%d placeholder(s) linked, %d problem(s)" % (len(linked), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
