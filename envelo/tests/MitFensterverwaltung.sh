#!/usr/bin/env bash
# Runs a test program under a virtual X server of its own with a window manager (openbox),
# as a person's desktop runs the program: MitFensterverwaltung.sh PROGRAM [ARGS...]
# Without Xvfb or openbox the program runs on Qt's offscreen platform (and skips what needs them).
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is missing: running offscreen" >&2
  exec env QT_QPA_PLATFORM=offscreen "$@"
fi
kinder=()
anzeige_datei=$(mktemp)
aufraeumen() {
  for pid in "${kinder[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$anzeige_datei"
}
trap aufraeumen EXIT
# The server chooses a free display itself and names it, so two runs at the same moment
# never take the same one.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$anzeige_datei" >/dev/null 2>&1 &
kinder+=($!)
nummer=""
for _ in $(seq 400); do
  nummer=$(tr -dc '0-9' <"$anzeige_datei")
  [ -n "$nummer" ] && [ -e "/tmp/.X11-unix/X$nummer" ] && break
  sleep 0.05
done
if [ -z "$nummer" ]; then echo "Xvfb named no display" >&2; exit 1; fi
export DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb
# The X keyboard library hands strndup buffers without a terminator, which is allowed: the
# sanitizer's strict string checks would take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
openbox >/dev/null 2>&1 &
kinder+=($!)
# The window manager is there once it answers for the display.
for _ in $(seq 400); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
"$@"
