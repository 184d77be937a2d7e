#!/usr/bin/env bash
# Prints the HTTP port of a starting tank-devserver from its log, once the line of its ports is there:
#   scripts/devserver-http-port.sh SERVER.LOG
# Exits 1 when the line has not come within 10 seconds.
set -euo pipefail
for _ in $(seq 100); do
  port="$(sed -n 's/^tank-devserver ports .* http=\([0-9]*\).*/\1/p' "$1" 2>/dev/null)"
  [ -n "$port" ] && { echo "$port"; exit 0; }
  sleep 0.1
done
exit 1
