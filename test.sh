#!/usr/bin/env bash
# Builds the kit with its tests and runs every test headless, with audio through a
# private PulseAudio null sink. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh" -DKIT_BUILD_TESTS=ON

audio_dir=$(mktemp -d /tmp/kit-audio.XXXXXX)
cleanup() { "$root/scripts/audio-sink.sh" stop "$audio_dir" || true; rm -rf "$audio_dir"; }
trap cleanup EXIT
PULSE_SERVER=$("$root/scripts/audio-sink.sh" start "$audio_dir")
export PULSE_SERVER XDG_RUNTIME_DIR="$audio_dir"
export QT_QPA_PLATFORM=offscreen

cd "$root/build"
ctest --output-on-failure --parallel "${KIT_JOBS:-$(nproc)}" "$@"
