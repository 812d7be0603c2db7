#!/usr/bin/env bash
# The remote view listens on the loopback address only: scripts/fernansicht serves a probe
# on a free port, and the probe reads the kernel's socket tables while the view runs.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
if [ "${1:-}" = "--pruefen" ]; then
  hex=$(printf '%04X' "$2")
  # Listening sockets (state 0A) on the port: local address and port in hex.
  lauschend=$(awk -v p=":$hex" 'NR > 1 && $4 == "0A" && substr($2, length($2) - 4) == p { print $2 }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null)
  echo "listening on port $2: ${lauschend:-none}"
  [ "$lauschend" = "0100007F:$hex" ] || { echo "FAILED: the view must listen on 127.0.0.1 alone" >&2; exit 1; }
  # The probe itself is a client on that display, so the X server is there too.
  [ -n "${DISPLAY:-}" ] || { echo "FAILED: no display for the program" >&2; exit 1; }
  echo "1 passed, 0 failed"
  exit 0
fi
belegt() { awk 'NR > 1 { split($2, a, ":"); print a[2] }' /proc/net/tcp /proc/net/tcp6 2>/dev/null | sort -u; }
port=5931
while belegt | grep -qx "$(printf '%04X' "$port")"; do port=$((port + 1)); done
exec "$quelle/scripts/fernansicht" "$port" -- "$0" --pruefen "$port"
