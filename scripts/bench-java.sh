#!/usr/bin/env bash
# Compares the VM's interpreter with the installed JDK's (java -Xint) on the kernels of bench/java:
# scripts/bench-java.sh [build-dir] [run.py options...]. Reports only; never fails.
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}; shift || true
python3 "$root/bench/java/run.py" --build "$build" "$@" || true
