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
failed_stages=()
# stage NAME DIR [ctest options...]: runs one build's tests, keeping their output in DIR/ctest-output.log
stage() {
  local name=$1 dir=$2; shift 2
  echo "== $name"
  if ! (cd "$dir" && ctest --output-on-failure "$@" 2>&1 | tee ctest-output.log; exit "${PIPESTATUS[0]}"); then
    status=1
    failed_stages+=("$name|$dir")
  fi
}
stage "tests (sanitizer build)" "$root/build-asan" -j "$jobs"
stage "tests" "$root/build" -j "$jobs"
stage "tests of the optimised build (label optimised)" "$root/build-release" -L optimised
stage "fuzz targets, bounded runs" "$root/build-fuzz" -R '^fuzz_'

# A failed stage's failing tests and the end of their output again, last, where a log's tail shows them.
for entry in "${failed_stages[@]}"; do
  name=${entry%%|*} dir=${entry#*|}
  echo "== FAILED in $name:"
  sed -n '/The following tests FAILED/,$p' "$dir/ctest-output.log"
  for test in $(sed -n 's/^[0-9]*:\([^ ]*\).*/\1/p' "$dir/Testing/Temporary/LastTestsFailed.log" 2>/dev/null); do
    echo "-- output of $test (its last 60 lines):"
    awk -v t="$test" '
      $0 ~ ("Test +#[0-9]+: " t " ") { on = 1; print; next }
      on && /^ *(Start +[0-9]+: |[0-9]+\/[0-9]+ Test +#|[0-9]+% tests passed)/ { on = 0 }
      on { print }' "$dir/ctest-output.log" | tail -60
  done
done
exit $status
