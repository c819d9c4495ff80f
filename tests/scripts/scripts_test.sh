#!/usr/bin/env bash
# The build steps of scripts/run and scripts/test (scripts/lib.sh), on a small
# project of their own: a folder configured with the same options is not
# configured again, and a build that is up to date prints nothing.
# Usage: scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: scripts_test.sh SOURCE_DIR}
source "$source_dir/scripts/lib.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Both commands build Release with the same options: scripts/test reuses the
# build scripts/run made.
grep -q 'hart_build "$HART_ROOT/build" "${HART_RELEASE_OPTIONS\[@\]}"' "$source_dir/scripts/run" ||
  fail "scripts/run does not build with HART_RELEASE_OPTIONS"
grep -q 'hart_build "$HART_ROOT/build" "${HART_RELEASE_OPTIONS\[@\]}"' "$source_dir/scripts/test" ||
  fail "scripts/test does not build with HART_RELEASE_OPTIONS"

# A project with one source, built by hart_build.
HART_ROOT=$scratch/project
mkdir -p "$HART_ROOT"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe CXX)\nadd_executable(probe probe.cpp)\n' >"$HART_ROOT/CMakeLists.txt"
printf 'int main() { return 0; }\n' >"$HART_ROOT/probe.cpp"
build=$scratch/build
hart_build "$build" "${HART_RELEASE_OPTIONS[@]}" 2>"$scratch/first" || fail "the first build failed"
grep -q "Linking CXX executable probe" "$scratch/first" || fail "the first build shows no work"
hart_configured "$build" "${HART_RELEASE_OPTIONS[@]}" || fail "the options are not found in the cache"
hart_configured "$build" -DCMAKE_BUILD_TYPE=Debug && fail "another build type is taken for the same"
hart_build "$build" "${HART_RELEASE_OPTIONS[@]}" 2>"$scratch/second" || fail "the second build failed"
[ ! -s "$scratch/second" ] || { fail "an up-to-date build printed:"; cat "$scratch/second"; }
# A changed source is built, and shows.
printf 'int main() { return 1 - 1; }\n' >"$HART_ROOT/probe.cpp"
hart_build "$build" "${HART_RELEASE_OPTIONS[@]}" 2>"$scratch/third" || fail "the rebuild failed"
grep -q "Building CXX object" "$scratch/third" || fail "a rebuild shows no work"
grep -q "Configuring" "$scratch/third" && fail "a rebuild configured the folder again"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "script checks passed"
