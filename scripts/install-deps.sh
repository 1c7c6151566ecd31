#!/usr/bin/env bash
# Installs the Debian packages that Morvane needs, when they are missing:
#   install-deps.sh run    building and running the program
#   install-deps.sh test   the tests and benchmarks as well
#   install-deps.sh bench  what the comparison benchmarks run (bench-packages.txt)
# Nothing is fetched from anywhere but Debian's archive. A user who is not
# root and has no usable sudo is told the command to run, and nothing starts.
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libqt6printsupport6  # printing; qt6-base-dev holds its headers
  libsqlite3-dev libcsv-dev libboost-dev
  qt6-charts-dev libqt6opengl6-dev  # Qt Charts; its CMake files ask for Qt OpenGL's
  fonts-dejavu-core
  libfontconfig-dev  # the window loads the fonts' configuration as it starts
  help2man  # the man pages, made from --help at build time
  qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own French texts
  libzip-dev  # the official results archives
  ca-certificates  # the system's certificates, which update's HTTPS trusts
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xdotool imagemagick x11-utils openbox
  at-spi2-core dbus-daemon libglib2.0-bin  # the accessibility bus, dbus-run-session, gdbus
  desktop-file-utils appstream file man-db
  libxcb1-dev  # the window benchmark's clock (bench/MapWatch.cpp)
  openssl  # a certificate of its own for the update test's HTTPS server
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  bench) mapfile -t packages <"$(dirname "$0")/bench-packages.txt" ;;
  *) echo "usage: install-deps.sh [run|test|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  as_root=(sudo)
else
  echo "Morvane needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
