#!/usr/bin/env bash
# Runs a test program under a virtual X server of its own with a window manager (openbox),
# as a person's desktop runs the program: MitFensterverwaltung.sh PROGRAM [ARGS...]
# Without Xvfb, openbox, wmctrl or flock the program runs on Qt's offscreen platform (and skips what needs them).
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v wmctrl >/dev/null ||
   ! command -v flock >/dev/null; then
  echo "Xvfb, openbox, wmctrl or flock is missing: running offscreen" >&2
  exec env QT_QPA_PLATFORM=offscreen "$@"
fi
kinder=()
fenster_protokoll=$(mktemp)
aufraeumen() {
  for pid in "${kinder[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$fenster_protokoll"
}
trap aufraeumen EXIT
# A display of its own, held under a lock of this script until it ends, after its server has
# ended. The server's own choice of a free display (-displayfd) probes display numbers from 0 up
# and raced with a server that was still shutting down on the same number: the new server named
# the display, then went down with it, and openbox lost its connection ("X connection to :0
# broken"). Numbers from 200 up stay clear of scripts/fernansicht's.
# -noreset: the server does not reset when its last client leaves (the probes below connect and
# leave while openbox is still starting).
nummer=""
for kandidat in $(seq 200 299); do
  exec {sperre}>"/tmp/.mitfensterverwaltung-X$kandidat.lock" || continue
  if flock -n "$sperre" && [ ! -e "/tmp/.X$kandidat-lock" ] && [ ! -e "/tmp/.X11-unix/X$kandidat" ]; then
    Xvfb ":$kandidat" -screen 0 1280x1024x24 -nolisten tcp -noreset >>"$fenster_protokoll" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 400); do
      [ -e "/tmp/.X11-unix/X$kandidat" ] && { nummer=$kandidat; break; }
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -n "$nummer" ]; then kinder+=("$xvfb_pid"); break; fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  exec {sperre}>&-
done
if [ -z "$nummer" ]; then
  echo "no virtual X server started on the displays :200 to :299; its output:" >&2
  cat "$fenster_protokoll" >&2
  exit 1
fi
export DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb
# The X keyboard library hands strndup buffers without a terminator, which is allowed: the
# sanitizer's strict string checks would take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
# The window manager is there once it lists the display's clients: it names itself a moment
# before it keeps that list, and on a loaded machine its start can take many seconds. One that
# ends before (its output is kept for the message) is started again, up to three times.
bereit=""
for versuch in 1 2 3; do
  openbox >>"$fenster_protokoll" 2>&1 &
  openbox_pid=$!
  kinder+=("$openbox_pid")
  for _ in $(seq 1200); do
    if wmctrl -l >/dev/null 2>&1; then bereit=1; break; fi
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$bereit" ] && break
  kill -0 "$openbox_pid" 2>/dev/null && break # still starting after a minute: not again
  echo "openbox ended before it managed display :$nummer (start $versuch of 3)" >&2
done
if [ -z "$bereit" ]; then
  echo "openbox did not start managing the display :$nummer; its output:" >&2
  cat "$fenster_protokoll" >&2
  exit 1
fi
"$@"
