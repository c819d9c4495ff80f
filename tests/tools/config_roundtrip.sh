#!/usr/bin/env bash
# Configuration files end to end through a store folder kept between runs:
# save, list, load, save of the edited values only, refused unsafe names, delete.
# Usage: config_roundtrip.sh HARTMETHODS
set -euo pipefail

tool=${1:?usage: config_roundtrip.sh HARTMETHODS}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
store=$root/store
mkdir "$store"
failures=0

# run NAME METHOD [ARG...] < script: runs a library method against the store
# and leaves its transcript in $root/NAME.out.
run() {
  local name=$1
  shift
  cat >"$root/$name.script"
  "$tool" run --script "$root/$name.script" --config-dir "$store" dd/system/COMMON "$@" >"$root/$name.out"
}

# expect NAME < transcript: the run's transcript is exactly the given one.
expect() {
  if ! diff -u - "$root/$1.out" >"$root/$1.diff"; then
    echo "FAIL $1: transcript differs (expected -, actual +)"
    cat "$root/$1.diff"
    failures=$((failures + 1))
  fi
}

check() {  # check WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL $what"
    failures=$((failures + 1))
  fi
}

# Every entry under $root (the runs' own files aside) and the checksum of every
# stored file: what a refused save must leave as it was.
listing() { (cd "$root" && find . -not -name '*.script' -not -name '*.out' -not -name '*.diff' | sort; cd "$store" && find . -type f -exec sha256sum {} + | sort -k2); }

prompt='"请输入文件名（不包括扩展名）Filename:"'
title='"配置文件 Config files"'

# 1. Save every value under a typed name.
run save_all SaveConfig 0 <<'EOF'
set VAR_DAMPING 2.5
edit VAR_TAG "PT-101"
enter "pump"
EOF
expect save_all <<EOF
GET_LOCAL_VAR_VALUE $prompt VAR_CONFIG_FILE -> 0
ZOV_SaveConfig "pump" 0 -> 0
return
EOF

# 2. A later run lists it and loads it into an empty store.
run load_all LoadConfig <<'EOF'
select 0
show VAR_DAMPING
show VAR_TAG
EOF
expect load_all <<EOF
ZOV_GetConfigList -> "pump"
SELECT_FROM_LIST $title "pump" -> 0
ZOV_LoadAndCommitConfig "pump" -> 0
return
show VAR_DAMPING 2.5
show VAR_TAG "PT-101"
EOF

# 3. Only the edited values: the damping was not edited, so it is not saved.
run save_edited SaveConfig 1 <<'EOF'
set VAR_DAMPING 7.5
edit VAR_TAG "PT-202"
enter "edited"
EOF
run load_edited LoadConfig <<'EOF'
select 0
show VAR_DAMPING
show VAR_TAG
EOF
expect load_edited <<EOF
ZOV_GetConfigList -> "edited;pump"
SELECT_FROM_LIST $title "edited;pump" -> 0
ZOV_LoadAndCommitConfig "edited" -> 0
return
show VAR_DAMPING 0
show VAR_TAG "PT-202"
EOF

# 4. Unsafe names are refused: nothing is written outside or inside the store,
# and the files already saved stay byte for byte.
before=$(listing)
long_name=$(printf 'n%.0s' $(seq 65))
for name in '../x' '../pump' '..' '.' '' 'sub/pump' 'a\\b' "$long_name"; do
  run refused SaveConfig 0 <<EOF
set VAR_DAMPING 9.5
enter "$name"
EOF
  check "refused save of '$name' gives 1" grep -q ' 0 -> 1$' "$root/refused.out"
done
after=$(listing)
check "refused saves leave the tree as it was" test "$before" = "$after"
check "nothing named x beside the store" test ! -e "$root/x"
run load_after_refusal LoadConfig <<'EOF'
select 1
show VAR_DAMPING
EOF
check "pump still loads its own damping" grep -qx 'show VAR_DAMPING 2.5' "$root/load_after_refusal.out"

# 5. Delete both files (no confirmation); then the list is empty.
run delete_pump DeleteConfig <<'EOF'
select 1
EOF
expect delete_pump <<EOF
ZOV_GetConfigList -> "edited;pump"
SELECT_FROM_LIST $title "edited;pump" -> 1
ZOV_DeleteConfig "pump" -> 0
return
EOF
run delete_edited DeleteConfig <<'EOF'
select 0
EOF
run load_none LoadConfig </dev/null
expect load_none <<EOF
ZOV_GetConfigList -> ""
DELAY 3 "没有数据文件。No files."
return
EOF
check "the store is empty after the deletes" test -z "$(ls -A "$store")"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "configuration round trip passed"
