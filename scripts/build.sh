#!/usr/bin/env bash
# Configures and builds one build directory: scripts/build.sh [build-dir] [extra cmake options...].
# With KELVRA_TARGETS set (names separated by blanks) only those targets are built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}; shift || true
cmake -S "$root" -B "$build" -G Ninja -DKELVRA_WERROR=ON "$@" >/dev/null
targets=()
for t in ${KELVRA_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" -j "$(nproc)"
