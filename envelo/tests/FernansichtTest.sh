#!/usr/bin/env bash
# The remote view listens on the loopback address only: scripts/fernansicht serves a probe
# on a port its VNC server binds itself, and the probe reads the kernel's socket tables while
# the view runs. A second view asked for that port, now taken, must say so and serve nothing,
# where it once took the first view's socket for its own.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
if [ "${1:-}" = "--pruefen" ]; then
  port="${FERNANSICHT_PORT:?the view names no port}"
  hex=$(printf '%04X' "$port")
  # Listening sockets (state 0A) on the port: local address and port in hex.
  lauschend=$(awk -v p=":$hex" 'NR > 1 && $4 == "0A" && substr($2, length($2) - 4) == p { print $2 }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null)
  echo "listening on port $port: ${lauschend:-none}"
  [ "$lauschend" = "0100007F:$hex" ] || { echo "FAILED: the view must listen on 127.0.0.1 alone" >&2; exit 1; }
  # The probe itself is a client on that display, so the X server is there too.
  [ -n "${DISPLAY:-}" ] || { echo "FAILED: no display for the program" >&2; exit 1; }
  status=0
  ausgabe=$("$quelle/scripts/fernansicht" "$port" -- true 2>&1) || status=$?
  [ "$status" = 75 ] || { echo "FAILED: a view on the taken port $port ended with $status: $ausgabe" >&2; exit 1; }
  echo "a second view on port $port: $ausgabe"
  echo "2 passed, 0 failed"
  exit 0
fi
exec "$quelle/scripts/fernansicht" auto -- "$0" --pruefen
