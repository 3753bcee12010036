#!/usr/bin/env bash
# Builds the kit with its tests and runs every test headless, with audio through a
# private PulseAudio null sink. Exits non-zero on any failure. KIT_BUILD_DIR names the build
# folder (build/ by default), KIT_CMAKE_ARGS adds configure options; arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC2086 # KIT_CMAKE_ARGS is a list of options
"$root/scripts/build.sh" -DKIT_BUILD_TESTS=ON ${KIT_CMAKE_ARGS:-}

audio_dir=$(mktemp -d /tmp/kit-audio.XXXXXX)
cleanup() { "$root/scripts/audio-sink.sh" stop "$audio_dir" || true; rm -rf "$audio_dir"; }
trap cleanup EXIT
PULSE_SERVER=$("$root/scripts/audio-sink.sh" start "$audio_dir")
export PULSE_SERVER XDG_RUNTIME_DIR="$audio_dir"
export QT_QPA_PLATFORM=offscreen

cd "$root/${KIT_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "${KIT_JOBS:-$(nproc)}" "$@"
