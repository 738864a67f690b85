#!/usr/bin/env bash
# Installs what building, running and testing the programs need on Debian 12.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev libgl-dev googletest libgtest-dev
          fonts-liberation fonts-dejavu-core xvfb xauth x11-utils xdotool libx11-dev
          desktop-file-utils appstream strace)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
