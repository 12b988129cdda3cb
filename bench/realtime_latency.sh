#!/bin/sh
# Release latency of a periodic real-time thread (1 ms period) on kelvravm while ordinary threads
# allocate at full speed over a half-full heap, next to the same loop in C++ (clock_nanosleep on
# CLOCK_MONOTONIC), each with SCHED_FIFO and as an ordinary thread. Reports only; never fails.
# Usage: bench/realtime_latency.sh [build-dir] [releases]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
releases=${2:-100000}
vm=$build/apps/kelvravm
classlib=$build/classlib/classes
work=$build/bench-realtime-latency
mkdir -p "$work"
c++ -O2 -pthread -o "$work/latency" "$root/bench/realtime_latency/latency.cpp" || exit 0
javac -source 8 -target 8 -Xlint:-options -bootclasspath "$classlib" -d "$work" \
  "$root/bench/realtime_latency/Latency.java" || exit 0
echo "release latency, period 1 ms, $releases releases"
"$work/latency" --fifo --releases="$releases"
"$work/latency" --releases="$releases"
# The VM with real-time priorities (SCHED_FIFO when the system allows it) ...
"$vm" -Xmx64m -cp "$work" Latency "$releases" 1000 2 32
# ... and without: as a user without real-time privileges, every priority is refused its policy.
if command -v setpriv >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; then
  echo "(without real-time privileges: run as nobody with RLIMIT_RTPRIO 0)"
  setpriv --reuid=nobody --regid=nogroup --clear-groups prlimit --rtprio=0 \
    "$work/latency" --fifo --releases="$releases"
  setpriv --reuid=nobody --regid=nogroup --clear-groups prlimit --rtprio=0 \
    "$vm" -Xmx64m -cp "$work" Latency "$releases" 1000 2 32
fi
exit 0
