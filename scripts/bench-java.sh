#!/usr/bin/env bash
# Compares the VM's interpreter with the installed JDK's (java -Xint) on the kernels of bench/java, and
# its thread hand-overs with java -Xint and the JDK's zero interpreter (java -zero, Debian package
# openjdk-17-jre-zero, installed here when missing): scripts/bench-java.sh [build-dir] [run.py
# options...]. Without a build directory it configures and builds an optimised launcher in
# build-release first. Reports only; never fails.
root=$(cd "$(dirname "$0")/.." && pwd)
if ! dpkg-query -W -f='${Status}' openjdk-17-jre-zero 2>/dev/null | grep -q 'install ok installed'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends openjdk-17-jre-zero; } \
    >/dev/null 2>&1 || echo "bench-java: could not install openjdk-17-jre-zero; java -zero is left out"
fi
if [ $# -ge 1 ] && [ "${1#-}" = "$1" ]; then
  build=$1; shift
else
  build=$root/build-release
  "$root/scripts/setup.sh" >/dev/null
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVRA_BENCH=OFF >/dev/null &&
    cmake --build "$build" --target kelvravm kelvra_jnibench -j "$(nproc)" >/dev/null || { echo "bench-java: build failed"; exit 0; }
fi
python3 "$root/bench/java/run.py" --build "$build" "$@" || true
