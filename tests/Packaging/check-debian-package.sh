#!/usr/bin/env bash
# Makes the Debian package of a build with CPack and checks it: its control
# data and contents list the programs, desktop entries, icon, AppStream
# description and manual pages, its dependencies were worked out from what the
# programs link, and lintian finds no error in it.
#   check-debian-package.sh BUILD_DIR CPACK
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
cpack="$2"

# The package is made outside the build tree, the other tests run the
# programs from there meanwhile: CPack installs the build into a staging
# folder of its own (some hundreds of megabytes, gone again at the end) and
# packs it there, and nothing it writes lands beside what they load.
work="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-debian-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && "$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work") > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
shopt -s nullglob
packages=("$work"/quorvel_*.deb)
[ "${#packages[@]}" -eq 1 ] || { cat "$work/cpack.log"; fail "expected one quorvel_*.deb, found ${#packages[@]}"; }
package="${packages[0]}"

info="$(dpkg-deb --info "$package")"
echo "$info"
grep -q '^ Package: quorvel$' <<<"$info" || fail "the package is not named quorvel"
depends="$(dpkg-deb --field "$package" Depends)"
for library in libc6 libqt6widgets6 libsqlite3-0 libssl3; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done

contents="$(dpkg-deb --contents "$package" | awk '{print $NF}')"
for path in ./usr/bin/quorvel ./usr/bin/quorvel-widgets \
            ./usr/share/applications/quorvel.desktop ./usr/share/applications/quorvel-widgets.desktop \
            ./usr/share/icons/hicolor/scalable/apps/quorvel.svg ./usr/share/icons/hicolor/48x48/apps/quorvel.png \
            ./usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml ./usr/share/man/man1/quorvel.1.gz \
            ./usr/lib/quorvel/quorvel-media.so ./usr/lib/quorvel/quorvel-player.so ./usr/share/doc/quorvel/copyright; do
  grep -qx "$path" <<<"$contents" || fail "the package does not hold $path"
done
# Nothing outside the usual prefix.
if grep -v -e '^\./$' -e '^\./usr/' <<<"$contents"; then
  fail "the package holds files outside /usr"
fi

lintian --fail-on error --tag-display-limit 0 "$package" || fail "lintian reports errors"
echo "OK: $(basename "$package")"
