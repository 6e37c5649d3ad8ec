#!/usr/bin/env bash
# Builds Scrollwright and runs the whole test suite headless, then the widget-free core
# and its tests again under AddressSanitizer and UndefinedBehaviorSanitizer. (The
# browser engine does not run under the sanitizers, so the window tests stay out of
# that second run.)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j2 --timeout 600)

if [ ! -f "$root/build-asan/build.ninja" ]; then
  cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DSCROLLWRIGHT_GUI=OFF -DSCROLLWRIGHT_SANITIZE=ON >/dev/null
fi
cmake --build "$root/build-asan" -- -j"$(nproc)"
(cd "$root/build-asan" && ctest --output-on-failure -j2 --timeout 600)
