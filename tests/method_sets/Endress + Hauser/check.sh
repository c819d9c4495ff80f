#!/bin/sh
# Each package's table is exactly the library's methods together with the
# methods its set file names (the package's own, replacements of library
# methods included); the set file holds as many names as the package defines;
# each alias gives its target's table.
# Usage: check.sh HARTMETHODS
set -eu
tool=$1
sets=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" methods dd/built-in/Common/Special/FD0101 >"$work/library"
status=0
fail() {
  echo "$1"
  status=1
}
# check PACKAGE SET COUNT
check() {
  count=$(wc -l <"$sets/$2.txt")
  [ "$count" -eq "$3" ] || fail "$2.txt names $count methods, not $3"
  LC_ALL=C sort -u "$sets/$2.txt" "$work/library" >"$work/expected"
  "$tool" methods "$1" >"$work/actual"
  diff -u "$work/expected" "$work/actual" || fail "method set of $1 differs (- expected, + actual)"
}
# same_as ALIAS TARGET
same_as() {
  "$tool" methods "$1" >"$work/alias"
  "$tool" methods "$2" >"$work/target"
  diff -u "$work/target" "$work/alias" || fail "alias $1 differs from $2 (- target, + alias)"
}
eh="dd/built-in/Endress + Hauser"
check "$eh/PROMAG10/114504" PROMAG10 84
same_as "$eh/PROMAG10/114501" "$eh/PROMAG10/114504"
check "$eh/PROMASS40/115308" PROMASS40 96
same_as "$eh/PROMASS40/115301" "$eh/PROMASS40/115308"
same_as "$eh/PROMASS40/115309" "$eh/PROMASS40/115308"
exit $status
