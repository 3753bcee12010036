#!/usr/bin/env bash
# Starts or stops a private PulseAudio server with a null sink for the tests, so audio
# really plays without a sound card.
#   audio-sink.sh start <dir>   prints the PULSE_SERVER value to use
#   audio-sink.sh stop <dir>
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?runtime folder}

case "$cmd" in
start)
  mkdir -p "$dir"
  export XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir/pulse" HOME="${HOME:-$dir}"
  mkdir -p "$PULSE_RUNTIME_PATH"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false \
    --use-pid-file=yes --log-target=file:"$dir/pulse.log" \
    -n --load="module-null-sink sink_name=kit_null" \
    --load="module-native-protocol-unix socket=$dir/pulse.sock auth-anonymous=1" >/dev/null 2>&1
  for _ in $(seq 50); do
    if PULSE_SERVER="unix:$dir/pulse.sock" pactl info >/dev/null 2>&1; then
      PULSE_SERVER="unix:$dir/pulse.sock" pactl set-default-sink kit_null >/dev/null 2>&1 || true
      echo "unix:$dir/pulse.sock"
      exit 0
    fi
    sleep 0.1
  done
  echo "the PulseAudio null sink did not start; see $dir/pulse.log" >&2
  exit 1
  ;;
stop)
  pidfile="$dir/pulse/pid"
  if [ -f "$pidfile" ]; then
    kill "$(cat "$pidfile")" >/dev/null 2>&1 || true
  fi
  ;;
esac
