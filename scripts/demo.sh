#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo application's executable.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DKELVRA_BENCH=OFF
"$root/build/apps/kelvra-demo" "$@"
