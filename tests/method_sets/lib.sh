# Shared by the makers' check.sh: sourced with `tool` (the hartmethods tool)
# and `sets` (the maker's folder of set files, named as the maker's folder
# under dd/built-in) set. Sets `status` to 1 on a fault; `finish` ends the
# check with it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

maker=$(basename "$sets")
"$tool" methods dd/system/COMMON >"$work/library"
: >"$work/checked"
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
  echo "$1" >>"$work/checked"
}
# same_as ALIAS TARGET: the alias gives its target's table.
same_as() {
  "$tool" methods "$1" >"$work/alias"
  "$tool" methods "$2" >"$work/target"
  diff -u "$work/target" "$work/alias" || fail "alias $1 differs from $2 (- target, + alias)"
  echo "$1" >>"$work/checked"
}
# finish: every package file of the maker's folder has been checked, by its
# set or against its target; then exit with the status.
finish() {
  root=$(cd "$sets/../../.." && pwd)
  (cd "$root" && find "dd/built-in/$maker" -mindepth 2 -maxdepth 2 -name '??????.cpp') | sed 's/\.cpp$//' |
    LC_ALL=C sort >"$work/packages"
  LC_ALL=C sort -u "$work/checked" | comm -23 "$work/packages" - >"$work/unchecked"
  [ -s "$work/packages" ] || fail "no package files under dd/built-in/$maker"
  while IFS= read -r package; do fail "$package is not checked"; done <"$work/unchecked"
  exit $status
}
