#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo application's executable. The build is the
# optimised one (build-release) that users run, with the demo's targets only; the tests keep their
# Debug and sanitizer builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
KELVRA_TARGETS="kelvravm kelvra-demo" "$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DKELVRA_BENCH=OFF
"$root/build-release/apps/kelvra-demo" "$@"
