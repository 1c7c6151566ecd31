# A user who is not root and has no usable sudo is shown the exact apt-get
# line and the script stops before it says it installs anything.
set -euo pipefail
SOURCE=${1:?source folder}
FAKE=$(mktemp -d)
trap 'rm -rf "$FAKE"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
printf '#!/bin/sh\nexit 1\n' >"$FAKE/dpkg-query"   # every package missing
printf '#!/bin/sh\necho 1000\n' >"$FAKE/id"        # not root
printf '#!/bin/sh\nexit 1\n' >"$FAKE/sudo"         # sudo refuses
printf '#!/bin/sh\necho apt-get ran >&2; exit 99\n' >"$FAKE/apt-get"
chmod +x "$FAKE"/*

for set in run test; do
  status=0
  out=$(PATH=$FAKE:$PATH bash "$SOURCE/scripts/install-deps.sh" $set 2>&1 </dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$set: status $status"
  grep -q '^  sudo apt-get install --no-install-recommends cmake ' <<<"$out" || fail "$set: no apt-get line: $out"
  ! grep -q 'Installing\|apt-get ran' <<<"$out" || fail "$set: tried to install: $out"
  has_gtest=$(grep -c libgtest-dev <<<"$out" || true)
  [ "$set" = test ] && [ "$has_gtest" -eq 0 ] && fail "test set lacks the test tools"
  [ "$set" = run ] && [ "$has_gtest" -ne 0 ] && fail "run set asks for the test tools"
done
echo PASS
