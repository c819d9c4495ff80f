#!/usr/bin/env bash
# The configuration's check of package sources: a .cpp in a model's folder
# that is not named by six upper-case hexadecimal digits stops it, naming the
# file; shared code directly under a maker's folder passes.
# Usage: package_sources_test.sh CHECK_SCRIPT
set -u
check=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

mkdir -p "$root/dd/built-in/Maker/Model" "$root/dd/system"
touch "$root/dd/built-in/Maker/Model/1F2904.cpp" "$root/dd/built-in/Maker/shared.cpp" "$root/dd/system/COMMON.cpp"
out=$(cmake -DROOT="$root" -P "$check" 2>&1) || fail "well-named sources refused: $out"
grep -q "package $root/dd/built-in/Maker/Model/1F2904.cpp" <<<"$out" || fail "package not found: $out"
grep -q "shared $root/dd/built-in/Maker/shared.cpp" <<<"$out" || fail "maker's shared code not found: $out"

for name in helper.cpp 1f2904.cpp 1F290.cpp Sub/1F2904x.cpp; do
  mkdir -p "$(dirname "$root/dd/built-in/Maker/Model/$name")"
  touch "$root/dd/built-in/Maker/Model/$name"
  if out=$(cmake -DROOT="$root" -P "$check" 2>&1); then
    fail "$name passed"
  else
    grep -q "dd/built-in/Maker/Model/$name" <<<"$out" || fail "$name not named: $out"
  fi
  rm "$root/dd/built-in/Maker/Model/$name"
done
exit $status
