#!/usr/bin/env bash
# Installs the built program into a fresh prefix and uses it as a user would: through the
# bin/ link, from an unrelated working folder. Arguments: the build folder.
set -euo pipefail
build="$1"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done

# Physical paths: the program reports its folder with every link resolved.
scratch="$(cd "$(mktemp -d)" && pwd -P)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
work="$scratch/work"
mkdir -p "$prefix" "$work"

cmake --install "$build" --prefix "$prefix" >/dev/null

app="$prefix/lib/scrollwright"
id=org.example.scrollwright

# --- layout -------------------------------------------------------------------
[ -x "$app/scrollwright" ] && [ ! -L "$app/scrollwright" ] || fail "no executable in $app"
[ -L "$prefix/bin/scrollwright" ] || fail "bin/scrollwright is not a link"
[ "$(readlink "$prefix/bin/scrollwright")" = "../lib/scrollwright/scrollwright" ] ||
  fail "bin/scrollwright points to $(readlink "$prefix/bin/scrollwright")"
[ -f "$app/img/L2UI/SquareWhite.png" ] || fail "the img gallery was not installed"
[ "$(find "$app/img" -name '*.png' | wc -l)" -eq "$(find "$build/bin/img" -name '*.png' | wc -l)" ] ||
  fail "the installed img folder lacks pictures of the built one"
if [ -d "$build/bin/artwork" ]; then
  diff -r "$build/bin/artwork" "$app/artwork" >/dev/null || fail "the artwork was not installed"
fi
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon"

# The installed executable must not look for libraries in the build tree.
if readelf -d "$app/scrollwright" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  fail "the installed executable keeps a search path into the build tree"
fi

# --- desktop entry and metadata -------------------------------------------------
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null ||
  { appstreamcli validate --no-net "$metainfo"; fail "the metadata does not validate"; }
grep -qx 'Exec=scrollwright %f' "$desktop" || fail "the desktop entry does not start bin/scrollwright with a file"
grep -qx 'Icon='"$id" "$desktop" || fail "the desktop entry names another icon"
grep -q '^MimeType=.*text/html;' "$desktop" || fail "the desktop entry is not offered for htm files"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not name the desktop entry"

before="$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)"

# --- command-line modes, from another working folder -------------------------------
cd "$work"
export PATH="$prefix/bin:$PATH"
scrollwright --version | grep -q '1\.011' || fail "--version"
help="$(scrollwright --help)"
for mode in --preview-html --render-png --todos --version; do
  grep -qe "$mode" <<<"$help" || fail "--help does not mention $mode"
done

printf '<html><head></head><body>\r\n<img src="l2ui.SquareWhite" width=275 height=1>\r\n</body></html>\r\n' >page.htm
page="$(scrollwright --preview-html page.htm)"
# Texture names are looked up whatever their letter case, the folders are L2UI and so on.
grep -qF "<img src=\"$app/img/l2ui/SquareWhite.png\" width=275" <<<"$page" ||
  fail "the preview's image paths do not point into the installed img folder: $page"
[ -n "$(find "$app/img" -ipath "$app/img/l2ui/squarewhite.png")" ] ||
  fail "the picture the preview names is not installed"

# The page drawn in the chat window's frame, from this folder.
scrollwright --render-png page.htm chat.png >"$scratch/render.log" 2>&1 ||
  fail "--render-png: $(cat "$scratch/render.log")"
file chat.png | grep -q 'PNG image data, 356 x 450' || fail "--render-png wrote $(file chat.png)"

# --- the window: starts and opens the file named on the command line -------------------
# Its own settings folder: a successful open adds the file to the recent list there.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
cp page.htm opened-from-command-line.htm
scrollwright opened-from-command-line.htm >"$scratch/window.log" 2>&1 &
pid=$!
opened=no
for _ in $(seq 1 120); do
  kill -0 "$pid" 2>/dev/null || break
  if grep -rqs 'opened-from-command-line.htm' "$XDG_CONFIG_HOME"; then opened=yes; break; fi
  sleep 0.5
done
alive=no
kill -0 "$pid" 2>/dev/null && alive=yes
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$alive" = yes ] || { cat "$scratch/window.log" >&2; fail "the installed program did not keep running"; }
[ "$opened" = yes ] || { cat "$scratch/window.log" >&2; fail "the installed program did not open the file"; }

# --- nothing was written into the installed program's folder -------------------------
after="$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)"
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the program wrote into its install folder"; }
echo "installed and ran from $prefix"
