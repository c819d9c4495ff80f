# Shared by scripts/run and scripts/test: install what the build needs, then build.
# shellcheck shell=bash

HART_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The Debian packages the build needs, installed with apt-get (as root, or through sudo).
HART_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev)
# One Release build serves both commands: scripts/run builds it as scripts/test
# does, so neither rebuilds what the other built.
HART_RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DHART_WERROR=ON)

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

# hart_configured DIR OPTION...: true when DIR was configured with every
# -DNAME=VALUE option given.
hart_configured() {
  local dir=$1
  shift
  [ -f "$dir/CMakeCache.txt" ] || return 1
  local option name value
  for option in "$@"; do
    option=${option#-D}
    name=${option%%=*}
    value=${option#*=}
    grep -qxE "${name}(:[A-Z]+)?=${value}" "$dir/CMakeCache.txt" || return 1
  done
}

# hart_build DIR [CMAKE OPTION...]: configure when the folder was not yet
# configured with these options, then build what changed. Standard error shows
# the work done only: an up-to-date build prints nothing.
hart_build() {
  local dir=$1
  shift
  if ! hart_configured "$dir" "$@"; then
    cmake -S "$HART_ROOT" -B "$dir" "$@" >&2
  fi
  local status
  set +e
  cmake --build "$dir" -j "$(nproc)" 2>&1 |
    grep --line-buffered -vE '^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies of target ' >&2
  status=${PIPESTATUS[0]}
  set -e
  return "$status"
}
