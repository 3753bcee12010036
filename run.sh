#!/usr/bin/env bash
# Builds the kit and starts one of its programs: ./run.sh [Tarrow|NPC|Quillon|Mp3]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh"
kit="$root/build/kit"
case "${1:-Tarrow}" in
  Tarrow)  exe="$kit/Tarrow/Tarrow" ;;
  NPC)     exe="$kit/Fennick/NPC" ;;
  Quillon) exe="$kit/Tile Utility/Quillon" ;;
  Mp3)     exe="$kit/Mp3/Mp3" ;;
  *) echo "usage: $0 [Tarrow|NPC|Quillon|Mp3]" >&2; exit 2 ;;
esac
[ -x "$exe" ] || { echo "$exe is not built" >&2; exit 1; }
cd "$(dirname "$exe")"
exec "$exe"
