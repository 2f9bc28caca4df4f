#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Usage: scripts/install-deps.sh [build|run|test]   (default: test, which is everything)
set -euo pipefail

what=${1:-test}

build_pkgs=(g++ cmake ninja-build pkg-config
            qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
            libgl-dev fonts-liberation qt6-l10n-tools librsvg2-bin)
run_pkgs=(xvfb openbox xdotool x11-utils qt6-translations-l10n qt6-wayland)
test_pkgs=(ccache clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
           xvfb openbox xdotool x11-utils xclip xauth
           cups printer-driver-cups-pdf poppler-utils
           datamash gawk mawk python3 imagemagick hyperfine time libx11-6 libxdamage1
           qt6-wayland weston groff man-db bash-completion zsh fish desktop-file-utils appstream lintian
           dpkg-dev file at-spi2-core python3-pyatspi dbus qt6ct
           vim neovim emacs-nox elpa-package-lint tmux
           chromium ripgrep make libkrb5-dev libx11-dev libxkbfile-dev libsecret-1-dev)

pkgs=("${build_pkgs[@]}")
case "$what" in
    build) ;;
    run) pkgs+=("${run_pkgs[@]}") ;;
    test) pkgs+=("${run_pkgs[@]}" "${test_pkgs[@]}") ;;
    *) echo "usage: $0 [build|run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
