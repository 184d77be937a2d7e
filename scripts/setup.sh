#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the run need; skips those already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache mold lld clang-format
  clang
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-json1.81-dev
  libprotobuf-dev libprotoc-dev protobuf-compiler
  liblua5.4-dev lua-cjson lua-lpeg lua-bitop
  libfmt-dev libspdlog-dev
  libcurl4-openssl-dev libarchive-dev
  libenet-dev libsodium-dev libssl-dev
  libbullet-dev librecast-dev libglm-dev
  libcpp-httplib-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  libjpeg62-turbo-dev
)
# Extra packages a script needs beyond the build (scripts/screenshots.sh asks for imagemagick).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
