#!/usr/bin/env bash
# Installs what is missing, configures and builds the kit (Release, all cores) into build/
# (or the folder KIT_BUILD_DIR names). Extra arguments are passed to cmake's configure step;
# KIT_JOBS sets the number of parallel jobs (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=$root/${KIT_BUILD_DIR:-build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel "${KIT_JOBS:-$(nproc)}"
