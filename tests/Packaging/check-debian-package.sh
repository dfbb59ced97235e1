#!/usr/bin/env bash
# Makes the Debian packages of a build with CPack and checks them: the
# program's package (quorvel) and one package per module it opens on demand
# (quorvel-media, quorvel-phone, quorvel-contacts). Each holds its own files,
# its dependencies were worked out from what its programs and modules link
# (the program's leaves the modules' libraries out and recommends their
# packages), the program's package installs alone (the README's apt line),
# and lintian finds no error and no warning in any of them.
#   check-debian-package.sh BUILD_DIR CPACK PRIVATE_LIB
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
cpack="$2"
private_lib="$3"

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
version=""
declare -A packages
for name in quorvel quorvel-media quorvel-phone quorvel-contacts; do
  found=("$work/${name}"_*.deb)
  [ "${#found[@]}" -eq 1 ] || { cat "$work/cpack.log"; fail "expected one ${name}_*.deb, found ${#found[@]}"; }
  packages[$name]="${found[0]}"
  dpkg-deb --info "${found[0]}"
  [ "$(dpkg-deb --field "${found[0]}" Package)" = "$name" ] || fail "${found[0]} is not named $name"
  version="$(dpkg-deb --field "${found[0]}" Version)"
done
all=("$work"/*.deb)
[ "${#all[@]}" -eq 4 ] || fail "expected four packages, found: ${all[*]}"

# Whether the package `name` holds each of the paths after it.
holds() {
  local name="$1" path
  shift
  local contents
  contents="$(dpkg-deb --contents "${packages[$name]}" | awk '{print $NF}')"
  for path in "$@"; do
    grep -qx "$path" <<<"$contents" || fail "$name does not hold $path"
  done
  # Nothing outside the usual prefix.
  if grep -v -e '^\./$' -e '^\./usr/' <<<"$contents"; then
    fail "$name holds files outside /usr"
  fi
}
lib="./usr/$private_lib"
holds quorvel ./usr/bin/quorvel ./usr/bin/quorvel-widgets \
  ./usr/share/applications/quorvel.desktop ./usr/share/applications/quorvel-widgets.desktop \
  ./usr/share/icons/hicolor/scalable/apps/quorvel.svg ./usr/share/icons/hicolor/48x48/apps/quorvel.png \
  ./usr/share/metainfo/org.quorvel.quorvel.metainfo.xml ./usr/share/man/man1/quorvel.1.gz \
  ./usr/share/man/man1/quorvel-widgets.1.gz ./usr/share/doc/quorvel/copyright ./usr/share/doc/quorvel/changelog.gz
holds quorvel-media "$lib/quorvel-media.so" "$lib/quorvel-player.so" "$lib/quorvel-movie-writer" \
  ./usr/share/doc/quorvel-media/copyright
holds quorvel-phone "$lib/quorvel-phone.so" ./usr/share/doc/quorvel-phone/copyright
holds quorvel-contacts "$lib/quorvel-contacts.so" ./usr/share/doc/quorvel-contacts/copyright
if dpkg-deb --contents "${packages[quorvel]}" | grep -E 'quorvel-(media|player|phone|contacts)\.so'; then
  fail "the program's package holds a module"
fi

# The program's dependencies are the tray's own libraries; the modules'
# libraries are their packages' dependencies alone.
depends="$(dpkg-deb --field "${packages[quorvel]}" Depends)"
for library in libc6 libqt6widgets6 libsqlite3-0 libssl3; do
  grep -q "$library" <<<"$depends" || fail "quorvel's Depends does not name $library: $depends"
done
for library in libavcodec libavformat libtesseract libzxing libheif libimobiledevice libebook libedataserver libqt6multimedia6 libpipewire; do
  if grep -q "$library" <<<"$depends"; then fail "quorvel depends on $library, which only a module links: $depends"; fi
done
recommends="$(dpkg-deb --field "${packages[quorvel]}" Recommends)"
for module in quorvel-media quorvel-phone quorvel-contacts; do
  grep -q "$module" <<<"$recommends" || fail "quorvel does not recommend $module: $recommends"
  grep -qF "quorvel (= $version)" <<<"$(dpkg-deb --field "${packages[$module]}" Depends)" \
    || fail "$module does not depend on quorvel (= $version)"
done
module_library() {
  grep -q "$2" <<<"$(dpkg-deb --field "${packages[$1]}" Depends)" || fail "$1 does not depend on $2"
}
module_library quorvel-media libavcodec
module_library quorvel-media libtesseract
module_library quorvel-media libavfilter
module_library quorvel-phone libimobiledevice
module_library quorvel-contacts libebook

# No maintainer scripts: the modules are private, nothing for ldconfig to do.
for package in "${all[@]}"; do
  if dpkg-deb --ctrl-tarfile "$package" | tar -t | grep -E 'post(inst|rm)$'; then
    fail "$(basename "$package") has maintainer scripts"
  fi
done

# The README's line installs the program's package alone: what it needs is
# all there to be had (a simulation; nothing is installed).
apt-get install --simulate --no-install-recommends "${packages[quorvel]}" > "$work/apt.log" 2>&1 \
  || { cat "$work/apt.log"; fail "apt cannot install ${packages[quorvel]} alone"; }

lintian --fail-on error,warning --tag-display-limit 0 "${all[@]}" || fail "lintian reports errors or warnings"
echo "OK: $(cd "$work" && echo *.deb)"
