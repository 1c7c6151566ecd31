# An install into a temporary prefix holds the program, a desktop entry and
# metainfo on which the validators, pedantic, have nothing to say, the icon
# drawn at every size with a transparent ground, a man page for the program
# and each command, the bash completion, and the compiled translations where
# the installed program looks for them; make uninstall removes it all.
set -euo pipefail
BUILD=${1:?build folder} SOURCE=${2:?source folder}
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
app=org.morvane.morvane
[ -x "$PREFIX/bin/morvane" ] || fail "no program"
said=$(desktop-file-validate "$PREFIX/share/applications/$app.desktop" 2>&1) || fail "desktop entry: $said"
[ -z "$said" ] || fail "desktop entry: $said"
# A file manager opens a results file, CSV or the official ZIP, with Morvane.
entry=$PREFIX/share/applications/$app.desktop
[ "$(grep -c '^Exec=' "$entry")" -eq 1 ] && grep -qx 'Exec=morvane %f' "$entry" || fail "desktop entry: $(grep '^Exec=' "$entry")"
grep -qx 'MimeType=text/csv;application/zip;' "$entry" || fail "desktop entry: $(grep '^MimeType=' "$entry" || echo no MimeType)"
# The validator sees a wrong field code, so it is no validator that passes anything.
sed 's/^Exec=.*/Exec=morvane %q/' "$entry" >"$PREFIX/broken.desktop"
! desktop-file-validate "$PREFIX/broken.desktop" >/dev/null 2>&1 || fail "desktop-file-validate took Exec=morvane %q"
rm "$PREFIX/broken.desktop"
said=$(appstreamcli validate --no-net --pedantic --no-color "$PREFIX/share/metainfo/$app.metainfo.xml" 2>&1) ||
  fail "metainfo: $said"
! grep -q '^[EWIP]:' <<<"$said" || fail "metainfo: $said"
[ "$(grep -c '<screenshot[ >]' "$PREFIX/share/metainfo/$app.metainfo.xml")" -eq 3 ] || fail "metainfo: not three screenshots"
for game in "Lotto Max" "Lotto 6/49" "Lotto Super 7"; do
  grep -q "$game" "$PREFIX/share/metainfo/$app.metainfo.xml" || fail "metainfo omits $game"
  grep -q "^Comment=.*$game" "$PREFIX/share/applications/$app.desktop" || fail "desktop Comment omits $game"
done
version=$("$PREFIX/bin/morvane" --version | grep -o '[0-9][0-9.]*' | head -1)
grep -q "<release version=\"$version\"" "$PREFIX/share/metainfo/$app.metainfo.xml" || fail "metainfo lacks release $version"
# The installed program finds its window library where the install put it.
find "$PREFIX" -path '*/morvane/libmorvane-window.so' | grep -q . || fail "no window library in $PREFIX"
find "$PREFIX" -path '*/morvane/libmorvane-network.so' | grep -q . || fail "no network library in $PREFIX"
RUN=$(mktemp -d)
trap 'rm -rf "$PREFIX" "$RUN"' EXIT
XDG_DATA_HOME=$RUN XDG_RUNTIME_DIR=$RUN QT_QPA_PLATFORM=offscreen "$PREFIX/bin/morvane" render frequency -o "$RUN/f.png" ||
  fail "the installed program does not render"
file "$RUN/f.png" | grep -q 'PNG image data, 640 x 440' || fail "the installed program's picture: $(file "$RUN/f.png")"
for size in 16 22 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$app.png
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$icon")"
  # Clear corners; a smoothed edge, so many colours (a scaled-up copy of the
  # 32-pixel window icon has 4); part of it opaque.
  read -r corners colours opaque < <(convert "$icon" -format \
    "%[fx:p{0,0}.a+p{$((size-1)),0}.a+p{0,$((size-1))}.a+p{$((size-1)),$((size-1))}.a] %k %[fx:maxima.a]\n" info:)
  [ "$corners" = 0 ] || fail "icon $size: corners not transparent ($corners)"
  [ "$colours" -gt 16 ] || fail "icon $size: only $colours colours"
  [ "$opaque" = 1 ] || fail "icon $size: nothing opaque"
done

# A page for the program and for each command it lists, each naming it, the
# program's pointing to the commands'.
man=$PREFIX/share/man/man1
grep -q '^morvane \\- ' "$man/morvane.1" || fail "no man page for morvane"
commands=$("$PREFIX/bin/morvane" --help | sed -n '/^Commands:$/,/^$/{/^  [a-z]/s/^  \([a-z]*\).*/\1/p}')
[ -n "$commands" ] || fail "no commands in --help"
for command in $commands; do
  grep -qF "morvane-$command \\- " "$man/morvane-$command.1" || fail "no man page for $command"
  grep -qF ".BR morvane-$command (1)" "$man/morvane.1" || fail "morvane's man page does not point to $command's"
  MANWIDTH=200 man -l "$man/morvane-$command.1" 2>/dev/null | grep -q "^ *morvane $command " || fail "man page of $command lacks its usage"
done
[ "$(find "$man" -name '*.1' | wc -l)" -eq $(($(wc -w <<<"$commands") + 1)) ] || fail "man pages: $(ls "$man")"
grep -q '^complete .*morvane$' "$PREFIX/share/bash-completion/completions/morvane" || fail "no bash completion"
for translation in morvane_fr_CA morvane_en; do
  qm=$PREFIX/share/morvane/translations/$translation.qm
  [ -s "$qm" ] || fail "no $translation.qm"
  cmp -s "$qm" "$BUILD/translations/$translation.qm" || fail "$translation.qm is not the build's"
done

make -s -C "$SOURCE" uninstall BUILD_DIR="$BUILD" >/dev/null
left=$(find "$PREFIX" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left files left after uninstall"
echo PASS
