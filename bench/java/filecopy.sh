#!/bin/sh
# Copies a file (256 MiB unless given) through FileChannel.transferTo, mapped buffers and streams
# on kelvravm and on the JDK's interpreter (java -Xint), from the same class files, and prints the
# times. It reports only. usage: bench/java/filecopy.sh [build-dir] [MiB]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
mib=${2:-256}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
javac -source 8 -target 8 -bootclasspath "$build/classlib/classes" -d "$work" "$here/FileCopy.java" 2>/dev/null
echo "== kelvravm"
"$build/apps/kelvravm" -cp "$work" FileCopy "$mib" "$work" || echo "kelvravm failed"
echo "== java -Xint"
java -Xint -cp "$work" FileCopy "$mib" "$work" || echo "java failed"
