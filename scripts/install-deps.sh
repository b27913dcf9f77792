#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
# With --fuzz, also clang and its libFuzzer for scripts/fuzz.
set -euo pipefail

packages=(
    build-essential cmake pkg-config lintian
    qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont fonts-dseg xfonts-shinonome pcf2bdf
    libsdl2-mixer-dev libsndfile1-dev libfluidsynth-dev fluid-soundfont-gm qt6-translations-l10n
    libespeak-ng-dev espeak-ng-data espeak-ng libmecab-dev mecab-ipadic-utf8
    libzint-dev libzip-dev
    libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
    libfontconfig-dev libxcb-damage0-dev xvfb xfonts-utils
    openbox xdotool imagemagick x11-utils
)
[ "${1:-}" = --fuzz ] && packages+=(clang-14 libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# Another apt at work (an unattended upgrade) holds the lock: wait for it, up to ten minutes.
lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${lock[@]}" update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"
