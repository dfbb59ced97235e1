#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Installs nothing when everything is already there; safe to run twice.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # the test build links its hundred programs against shared libraries with lld, which links them in seconds
  lld
  # the test build's relative relocations packed (-z pack-relative-relocs, RELR): lld 16, as lld 14 packs them
  # without the version glibc asks of a library that holds them
  lld-16
  # Qt 6: Core, Gui, Widgets, Network, DBus, Concurrent, Test (base), Svg, and the translation tools
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev libxkbcommon-dev
  # storage and crypto
  libsqlite3-dev libssl-dev libgcrypt20-dev
  # the cloud account key in the desktop's Secret Service
  qtkeychain-qt6-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # scripts/update-startup-code: which of the program's functions run until the tray sits idle (callgrind)
  valgrind
  # running the widget programs without a display
  xvfb xauth
  # glyphs for the Japanese and Chinese interface languages (one small font with kana and Han
  # characters), so the screenshots of those languages show text, not boxes
  fonts-wqy-microhei
  # end-to-end tray tests: a real tray host (XEmbed), a window manager that moves the focus on
  # clicks, synthetic clicks, window lookups and screenshots of the open popover, and a copy made by
  # another program for the clipboard's icon
  trayer openbox xdotool x11-utils imagemagick xclip
  # D-Bus session bus for tests that talk to a private bus
  dbus
  # the desktop's accessibility bus: the keyboard end-to-end run reads what a screen reader is told
  at-spi2-core
  # a listening child process of the network tab's live test
  python3
  # X11 client list and window owners: which running processes are applications (process sampler)
  libxcb1-dev
  # the end of the X server met through Xlib, which Qt drives beside xcb, quits the programs in order
  libx11-dev
  # keep-awake's presence guard: the X server's idle time (screen saver extension) and a pointer motion through XTest
  libxcb-screensaver0-dev libxcb-xtest0-dev
  # audio inputs and outputs, their volume and mute, and the two-device output (PulseAudio or PipeWire's server)
  libpulse-dev
  # external monitors' brightness, volume and mute over DDC/CI, read back and set per display
  libddcutil-dev
  # reverse lookups of the network radar's peers that can be given up at their deadline (no thread left waiting)
  libc-ares-dev
  # software dimming by the X server's per-output gamma, and turning the display off (DPMS)
  libxcb-randr0-dev libxcb-dpms0-dev
  # window snapping by drag: the pointer's raw button and motion events (XInput 2), which arrive even
  # while the window manager holds its move grab; wmctrl is the tool its benchmark moves windows beside
  libxcb-xinput-dev wmctrl
  # screenshots: the screen read through the X server's shared memory (a 4K screen in milliseconds)
  libxcb-shm0-dev
  # pinned screenshots that let clicks through: the Alt keys seen from any window through the X input extension's raw key events
  libxcb-xinput-dev
  # screen recording on X11: the pointer drawn into the picture (XFixes) and one window's own contents (Composite)
  libxcb-xfixes0-dev libxcb-composite0-dev
  # keyboard cleaning mode: a held Escape arrives as one press with repeats, not release-press pairs (XKB per-client flags)
  libxcb-xkb-dev
  # screen recording on Wayland: the screen the desktop's sharing dialogue hands over arrives as a PipeWire stream
  libpipewire-0.3-dev
  # tests: a private PipeWire daemon that a stand-in screen is streamed through
  pipewire
  # tests: the microphone mute end to end, against a private PipeWire sound server with a null input
  # (its PulseAudio server, and pactl to make the input and read its mute back)
  pipewire-pulse pulseaudio-utils
  # tests: the camera and microphone guard end to end, where a recording stream must be linked to that input
  wireplumber
  # time-zone rules: calendar arithmetic (billing cycles, monthly summaries) is tested in fixed zones
  tzdata
  # Wi-Fi signal, noise and radio generation from the kernel's nl80211 family (generic netlink)
  libnl-genl-3-dev
  # graphics adapter names from PCI vendor/device ids (brings the pci.ids database)
  libpci-dev
  # phones and tablets attached by USB: attach/detach events through usbmuxd, lockdown values,
  # the battery domain and the diagnostics relay (libplist carries their property lists)
  libimobiledevice-dev libplist-dev
  # the clipboard secret filter's text patterns: a regular-expression engine whose matching time is
  # linear in the text, so a huge copy or a long run of digits never stalls or overflows the stack
  libre2-dev
  # the terminal monitor the idle tray's processor time is benchmarked against (bench/idle-tray)
  btop
  # disk-usage tools the disk map's walker is benchmarked against (sizes and times)
  gdu ncdu
  # duplicate finder: the tools its benchmark compares groups with
  jdupes fdupes
  # duplicate finder: the fast digest (XXH3) that narrows candidates before SHA-256 confirms them
  libxxhash-dev
  # pictures and videos: dates and camera tags (EXIF), HEIC photos Qt cannot read, and
  # re-encoding videos to HEVC (libavcodec carries the x265 encoder), animated GIFs of recordings with a
  # palette made for each frame (libavfilter); ffmpeg makes test videos
  libexiv2-dev libheif-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libavfilter-dev ffmpeg
  # the recording editor's preview player: its sound resampled for the sound server (libswresample)
  libswresample-dev
  # text and barcodes read from screenshots and screen areas (Tesseract with English data, ZXing-cpp), and
  # screenshots re-encoded to HEIC/AVIF (libheif), WebP (libwebp) and JPEG (libjpeg-turbo) with their
  # orientation and resolution carried as EXIF (libexif)
  libtesseract-dev tesseract-ocr-eng libzxing-dev libwebp-dev libjpeg62-turbo-dev libexif-dev
  # the command-line tools of the same libraries that benchmark runs beside
  tesseract-ocr zbar-tools libheif-examples webp
  # the contact cleaner: the desktop's address books (Evolution Data Server) through libebook
  libebook1.2-dev
  # the desktop's default web browser (the http handler of mimeapps.list) through GIO; the sqlite3
  # tool the browser cleaner's compaction is benchmarked against
  libglib2.0-dev sqlite3
  # battery analytics import: streamed inflation of gzip-compressed log files
  zlib1g-dev
  # names of USB devices that give none of their own (the USB id list)
  hwdata
  # the LAN remote channel announced on the local network through the Avahi daemon (DNS-SD)
  libavahi-client-dev
  # the sanitized test build (scripts/test) and fuzzing the decoders of outside bytes: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # a program's processor share once a second (pidstat), beside the system screen's benchmark (bench/system-tab)
  sysstat
  # the cleaner's maintenance tasks: the user's application and file-type databases rebuilt, and the
  # font caches rebuilt (the end-to-end test runs fc-cache for real)
  desktop-file-utils shared-mime-info fontconfig
  # the installed program's checks: its AppStream description validated (desktop-file-utils above
  # validates the desktop entries), and the Debian package CPack makes of it checked by lintian
  # (dpkg-dev brings dpkg-shlibdeps, which works out the package's dependencies)
  appstream lintian dpkg-dev
  # the sync folder carried between two machines by a real file-sync engine: the end-to-end test runs
  # two Syncthing instances on the loopback and the two programs' sync folders are theirs
  syncthing
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
