#!/bin/sh
# Each mass-flow package's table is exactly the library's methods together with
# the sets its revision composes; the alias gives the table of revision 4.
# Usage: check.sh HARTMETHODS
set -eu
tool=$1
sets=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" methods dd/built-in/Common/Special/FD0101 >"$work/library"
status=0
check() {
  package=$1
  shift
  for set in "$@"; do cat "$sets/$set.txt"; done | cat - "$work/library" | LC_ALL=C sort -u >"$work/expected"
  "$tool" methods "$package" >"$work/actual"
  if ! diff -u "$work/expected" "$work/actual"; then
    echo "method set of $package differs (- expected, + actual)"
    status=1
  fi
}
check "dd/built-in/Micro Motion/1000 Mass Flow/1F2903" base
check "dd/built-in/Micro Motion/1000 Mass Flow/1F2904" base
check "dd/built-in/Micro Motion/1000 Mass Flow/1F2906" base write_protect
check "dd/built-in/Micro Motion/2000 Mass Flow/1F2A03" base api
check "dd/built-in/Micro Motion/2000 Mass Flow/1F2A06" base api write_protect
exit $status
