#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the tests (GoogleTest, the Java programs and
# the end-to-end checks, through CTest) of a normal build and of an AddressSanitizer +
# UndefinedBehaviorSanitizer build, a seconds-long run of each fuzz target (clang's libFuzzer), and
# the tests labelled optimised (too long for a Debug build) in the optimised build build-release,
# which builds the launcher and the JNI test library only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-asan" -DKELVRA_SANITIZE=ON -DKELVRA_BENCH=OFF
KELVRA_TARGETS="kelvravm kelvra_javajni" "$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DKELVRA_BENCH=OFF
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DKELVRA_WERROR=ON -DKELVRA_FUZZ=ON \
  -DKELVRA_SANITIZE=ON -DKELVRA_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" --target fuzz_classes fuzz_verifier -j "$jobs"

status=0
echo "== tests (sanitizer build)"
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs") || status=1
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs") || status=1
echo "== tests of the optimised build (label optimised)"
(cd "$root/build-release" && ctest --output-on-failure -L optimised) || status=1
echo "== fuzz targets, bounded runs"
(cd "$root/build-fuzz" && ctest --output-on-failure -R '^fuzz_') || status=1
exit $status
