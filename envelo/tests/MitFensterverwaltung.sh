#!/usr/bin/env bash
# Runs a test program under a virtual X server of its own with a window manager (openbox),
# as a person's desktop runs the program: MitFensterverwaltung.sh PROGRAM [ARGS...]
# Without Xvfb, openbox or wmctrl the program runs on Qt's offscreen platform (and skips what needs them).
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v wmctrl >/dev/null; then
  echo "Xvfb, openbox or wmctrl is missing: running offscreen" >&2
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
# The window manager is there once it lists the display's clients: it names itself a moment
# before it keeps that list, and on a loaded machine its start can take many seconds.
bereit=""
for _ in $(seq 1200); do
  if wmctrl -l >/dev/null 2>&1; then bereit=1; break; fi
  kill -0 "${kinder[1]}" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$bereit" ]; then echo "openbox did not start managing the display" >&2; exit 1; fi
"$@"
