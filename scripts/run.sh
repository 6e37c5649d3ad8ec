#!/usr/bin/env bash
# Builds Scrollwright and starts it; arguments go to the program (a file to open).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" >/dev/null
# Chromium refuses to start its sandbox for the root user.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$root/build/bin/scrollwright" "$@"
