#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests (GoogleTest through CTest)
# of a normal build and of an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
"$root/scripts/build.sh" "$root/build-asan" -DKELVRA_SANITIZE=ON -DKELVRA_BENCH=OFF

status=0
echo "== tests (sanitizer build)"
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs") || status=1
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs") || status=1
exit $status
