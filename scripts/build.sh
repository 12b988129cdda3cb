#!/usr/bin/env bash
# Configures and builds one build directory: scripts/build.sh [build-dir] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}; shift || true
cmake -S "$root" -B "$build" -G Ninja -DKELVRA_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
