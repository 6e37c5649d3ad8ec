#!/usr/bin/env bash
# Packs the built program with CPack and checks the Debian package: its files, its declared
# dependencies, and that the packed (stripped) executable runs from its unpacked tree.
# Arguments: the build folder.
set -euo pipefail
build="$1"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done

scratch="$(cd "$(mktemp -d)" && pwd -P)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb="${debs[0]}"

# --- control fields ------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = scrollwright ] || fail "package name $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ "$(field Version)" = "1.11.0-1" ] || fail "version $(field Version)"
depends="$(field Depends)"
# Found by dpkg-shlibdeps from the linked libraries, and the two named by hand.
for dep in libc6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqt6svg6 \
           'libqscintilla2-qt6(-[0-9]+)?' libqt6webenginecore6-bin fonts-liberation; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# --- file list -------------------------------------------------------------------
list="$(dpkg-deb -c "$deb")"
has() { grep -qE "$1" <<<"$list" || fail "the package lacks $2"; }
has '^-rwxr-xr-x .* \./usr/lib/scrollwright/scrollwright$' "the executable"
has '^lrwxrwxrwx .* \./usr/bin/scrollwright -> \.\./lib/scrollwright/scrollwright$' "the bin link"
has ' \./usr/lib/scrollwright/img/L2UI/SquareWhite\.png$' "the img gallery"
has ' \./usr/share/applications/org\.example\.scrollwright\.desktop$' "the desktop entry"
has ' \./usr/share/metainfo/org\.example\.scrollwright\.metainfo\.xml$' "the metadata"
has ' \./usr/share/icons/hicolor/scalable/apps/org\.example\.scrollwright\.svg$' "the icon"
if [ -d "$build/bin/artwork" ]; then has ' \./usr/lib/scrollwright/artwork/' "the artwork"; fi
outside="$(awk '{print $6}' <<<"$list" | grep -vE '^\./(usr/?.*)?$' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
# Only what the program needs: no tests, tools, static libraries or headers.
stray="$(awk '{print $6}' <<<"$list" | grep -E '\.(a|h|o|cmake)$|/(tst_|gentextures)' || true)"
[ -z "$stray" ] || fail "build leftovers in the package: $stray"

# --- the packed executable runs from its tree, with no path into the build ------------
dpkg-deb -x "$deb" "$scratch/root"
exe="$scratch/root/usr/lib/scrollwright/scrollwright"
if readelf -d "$exe" | grep -qE 'R(UN)?PATH'; then fail "the packed executable keeps a library search path"; fi
mkdir "$scratch/work" && cd "$scratch/work"
"$scratch/root/usr/bin/scrollwright" --version | grep -q '1\.011' || fail "--version"
printf '<img src="l2ui.SquareWhite" width=275 height=1>\r\n' >page.htm
"$scratch/root/usr/bin/scrollwright" --preview-html page.htm |
  grep -qF "$scratch/root/usr/lib/scrollwright/img/l2ui/SquareWhite.png" ||
  fail "the packed program does not find its img folder"
echo "packed $(basename "$deb")"
