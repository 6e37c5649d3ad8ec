#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of
# seconds (default 600), starting from the seed corpus in fuzz/corpus.
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
bash "$root/scripts/setup.sh"
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { [ "$(id -u)" -eq 0 ] && apt-get install -y -qq "$p" >/dev/null || sudo apt-get install -y -qq "$p" >/dev/null; }
done
if [ ! -f "$root/build-fuzz/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCROLLWRIGHT_GUI=OFF -DSCROLLWRIGHT_FUZZ=ON >/dev/null
fi
cmake --build "$root/build-fuzz"
for target in "$root"/build-fuzz/bin/fuzz_*; do
  name="$(basename "$target" | sed 's/^fuzz_//')"
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$name/"* "$corpus/" 2>/dev/null || true
  echo "fuzzing $name for $seconds s"
  "$target" -max_total_time="$seconds" -max_len=65536 "$corpus" 2>&1 | tail -n 3
done
