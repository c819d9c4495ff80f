# Shared by scripts/run and scripts/test: install what the build needs, then build.
# shellcheck shell=bash

HART_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HART_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev)

hart_install_missing() {
  local missing=()
  for package in "${HART_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

# hart_build DIR [CMAKE OPTION...]: configure once, then build what changed.
hart_build() {
  local dir=$1
  shift
  cmake -S "$HART_ROOT" -B "$dir" "$@" >&2
  cmake --build "$dir" -j "$(nproc)" >&2
}
