# An install into a temporary prefix holds the program, a valid desktop
# entry and metainfo and the icon at every size; make uninstall removes it all.
set -euo pipefail
BUILD=${1:?build folder} SOURCE=${2:?source folder}
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
app=org.morvane.Morvane
[ -x "$PREFIX/bin/morvane" ] || fail "no program"
desktop-file-validate "$PREFIX/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$app.metainfo.xml" || fail "metainfo"
version=$("$PREFIX/bin/morvane" --version | grep -o '[0-9][0-9.]*' | head -1)
grep -q "<release version=\"$version\"" "$PREFIX/share/metainfo/$app.metainfo.xml" || fail "metainfo lacks release $version"
for size in 16 22 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$app.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file "$icon")"
done

make -s -C "$SOURCE" uninstall BUILD_DIR="$BUILD" >/dev/null
left=$(find "$PREFIX" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left files left after uninstall"
echo PASS
