# Shared by the makers' check.sh: sourced with `tool` (the hartmethods tool)
# and `sets` (the folder of set files) set. Sets `status` to 1 on a fault.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" methods dd/built-in/Common/Special/FD0101 >"$work/library"
status=0
fail() {
  echo "$1"
  status=1
}
# check PACKAGE SET COUNT: the package's table is exactly the library's
# methods together with the methods the set file names (the package's own,
# replacements of library methods included); the set file holds COUNT names.
check() {
  count=$(wc -l <"$sets/$2.txt")
  [ "$count" -eq "$3" ] || fail "$2.txt names $count methods, not $3"
  LC_ALL=C sort -u "$sets/$2.txt" "$work/library" >"$work/expected"
  "$tool" methods "$1" >"$work/actual"
  diff -u "$work/expected" "$work/actual" || fail "method set of $1 differs (- expected, + actual)"
}
# same_as ALIAS TARGET: the alias gives its target's table.
same_as() {
  "$tool" methods "$1" >"$work/alias"
  "$tool" methods "$2" >"$work/target"
  diff -u "$work/target" "$work/alias" || fail "alias $1 differs from $2 (- target, + alias)"
}
