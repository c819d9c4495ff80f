#!/usr/bin/env bash
# The tool's exit status, its message on standard error, and the transcript up
# to the error on standard output. Usage: tool_test.sh HARTMETHODS TEST_RUNTIME
set -uo pipefail
tool=${1:?usage: tool_test.sh HARTMETHODS TEST_RUNTIME}
test_runtime=${2:?usage: tool_test.sh HARTMETHODS TEST_RUNTIME}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# expect STATUS STDOUT_LINE STDERR_TEXT -- ARGS...: the run ends with STATUS,
# standard output holds the line STDOUT_LINE and standard error the text
# STDERR_TEXT (an empty one is not checked). Standard input is the file
# $input, else empty. A run that does not end within a minute fails.
expect() {
  local status=$1 out_line=$2 err_text=$3
  shift 4
  timeout 60 "$tool" "$@" >"$dir/out" 2>"$dir/err" <"${input:-/dev/null}"
  local got=$?
  if [ "$got" -ne "$status" ] ||
     { [ -n "$out_line" ] && ! grep -qxF -- "$out_line" "$dir/out"; } ||
     { [ -n "$err_text" ] && ! grep -qF -- "$err_text" "$dir/err"; }; then
    echo "FAIL hartmethods $*: status $got (expected $status)"
    sed 's/^/  out: /' "$dir/out"
    sed 's/^/  err: /' "$dir/err"
    failures=$((failures + 1))
  fi
}

printf 'reply UNIVERSAL_COMMAND_1 VAR_PV 1.5\nshow VAR_PV\n' >"$dir/device.script"
printf 'ok\n' >"$dir/one_answer.script"
printf 'ok\nbogus 1\n' >"$dir/bad.script"
printf 'package FD0101\nmethod SelfTest\n---\nreturn\n' >"$dir/wrong.case"

expect 0 "usage:" "" -- --help
expect 2 "" "usage:" --
expect 2 "" "unknown command" -- frobnicate
expect 2 "" "unknown option --frob" -- run FD0101 SelfTest --frob
# Command-line conventions: an unknown option wherever it stands, a command's
# own help, --option=value, --version, -- before an argument such as -5.
expect 2 "" "hartmethods: unknown option -x for run" -- run -x FD0101 SelfTest
expect 2 "" "hartmethods: unknown option -x for run" -- run FD0101 SelfTest -x
expect 2 "" "hartmethods: unknown option --script for packages" -- packages --script x
expect 2 "" "hartmethods: unknown option -x" -- -x
expect 0 "usage:" "" -- run -h
grep -q "hartmethods check" "$dir/out" && { echo "FAIL run -h shows more than run's help"; failures=$((failures + 1)); }
expect 0 "  hartmethods check [--runtime DIR] [BOUNDS] CASE|DIR..." "" -- check --help
expect 0 "hartmethods 1.0 (package interface version 1)" "" -- --version
expect 0 "show VAR_PV 1.5" "" -- run --script="$dir/device.script" FD0101 ReadDeviceInfo
expect 1 "" "the bound of 2 dialogs was reached" -- run --max-dialogs=2 --runtime="$test_runtime" FFF501 AskUntilConfirmed
expect 2 "" "hartmethods: --script needs a value" -- run --script= FD0101 SelfTest
printf 'enter "plant"\n' >"$dir/name.script"
expect 0 'ZOV_SaveConfig "plant" -1 -> 0' "" -- run --script "$dir/name.script" FD0101 SaveConfig -1
expect 0 'ZOV_SaveConfig "plant" -1 -> 0' "" -- run --script "$dir/name.script" -- FD0101 SaveConfig -1
# A byte-order mark before the first line of a script or a case file is skipped.
printf '\xef\xbb\xbfreply UNIVERSAL_COMMAND_1 VAR_PV 2.5\nshow VAR_PV\n' >"$dir/bom.script"
expect 0 "show VAR_PV 2.5" "" -- run --script "$dir/bom.script" FD0101 ReadDeviceInfo
printf '\xef\xbb\xbfpackage dd/system/COMMON\nmethod WriteMessage\n---\nsend_command UNIVERSAL_COMMAND_17 -> 0x00\nreturn\n' >"$dir/bom.case"
expect 0 "1 passed, 0 failed" "" -- check "$dir/bom.case"
# A shown value and a diff never drive the terminal: control bytes and
# trailing blanks are written \xHH.
printf 'set VAR_TAG "\033[2J\033]0;pwned\a"\nshow VAR_TAG\n' >"$dir/escape.script"
expect 0 'show VAR_TAG "\x1B[2J\x1B]0;pwned\x07"' "" -- run --script "$dir/escape.script" FD0101 SelfTest
printf 'package dd/system/COMMON\nmethod WriteMessage\nset VAR_TAG "\033[2J"\nshow VAR_TAG\n---\nsend_command UNIVERSAL_COMMAND_17 -> 0x00\nreturn \nshow VAR_TAG "x"\n' >"$dir/escape.case"
expect 1 '  - 7: return\x20' "" -- check "$dir/escape.case"
grep -qxF '  + 3: show VAR_TAG "\x1B[2J"' "$dir/out" && ! grep -q $'\033' "$dir/out" ||
  { echo "FAIL a diff shows a control byte"; cat -v "$dir/out"; failures=$((failures + 1)); }
expect 2 "" "\"1x\" is no method argument" -- run FD0101 SelfTest 1x
expect 2 "" "$dir/bad.script:2: unknown directive bogus" -- run --script "$dir/bad.script" FD0101 SelfTest
expect 0 "show VAR_PV 1.5" "" -- run FD0101 ReadDeviceInfo --script "$dir/device.script"
# The answers run out while standard input is no terminal: the transcript so
# far, then the dialog named on standard error.
expect 1 'ACKNOWLEDGE "警告：该操作将影响传感器的校准。Warning: this operation will affect the sensor calibration." -> 0' \
  "error: no answer left for ACKNOWLEDGE" -- run --script "$dir/one_answer.script" dd/system/COMMON TrimZero
expect 1 "" "error: call of ReadDeviceInfo: it takes 0 argument(s), given 1" -- run FD0101 ReadDeviceInfo 1
expect 1 "" "error: no package 000000" -- run 000000 SelfTest
expect 2 "" "hartmethods: the runtime tree /nonexistent is no folder" -- run --runtime /nonexistent FD0101 SelfTest
expect 2 "" "hartmethods: the runtime tree /nonexistent is no folder" -- packages --runtime /nonexistent
expect 2 "" "hartmethods: the runtime tree $dir holds no folder dd" -- packages --runtime "$dir"
expect 0 "dd/system/COMMON" "" -- packages
expect 0 "ReadDetailedInfo" "" -- methods dd/built-in/Common/Special/FD0101
expect 1 "0 passed, 1 failed" "" -- check "$dir/wrong.case"
# A stem in lower case names the package of the upper-case stem.
expect 0 "ReadDetailedInfo" "" -- methods fd0101
expect 0 "return" "" -- run fd0101 SelfTest
# An identifier argument reaches a parameter that takes a command.
expect 0 "send_command PRIVATE_COMMAND_181 -> 0x00" "" -- run --runtime "$test_runtime" FFF401 SendGiven PRIVATE_COMMAND_181

# Without a script, standard input answers the dialogs, a terminal or not; its
# end cancels every dialog left, so a D/A trim still leaves fixed current.
printf 'y\n' >"$dir/typed"
input="$dir/typed" expect 0 'ACKNOWLEDGE "请将电流表接入回路。 Please connect ammeter." -> 0' "(end of input: cancelled)" \
  -- run FD0101 DAtrim
grep -qx 'ACKNOWLEDGE "现场设备的输出设置为4.0毫安。 Set device'"'"'s current to 4mA." -> 1' "$dir/out" &&
  tail -2 "$dir/out" | head -1 | grep -qx 'send_command COMMON_COMMAND_40 -> 0x00' ||
  { echo "FAIL the piped D/A trim does not back out through its exit"; cat "$dir/out"; failures=$((failures + 1)); }
expect 0 'ACKNOWLEDGE "警告：该操作将影响传感器的校准。Warning: this operation will affect the sensor calibration." -> 1' "" \
  -- run FD0101 TrimZero
# A typed value that is no finite number is asked again, saying why: the trim is never sent.
printf 'nan\n' >"$dir/typed"
input="$dir/typed" expect 0 'GET_LOCAL_VAR_VALUE "请输入当前实际压力值: Please input actual value:" VAR_ACTUAL_VALUE -> 1' \
  "VAR_ACTUAL_VALUE takes a finite number, not nan; again:" -- run 932005 PressureLowerTrim
grep -q PRIVATE_COMMAND_190 "$dir/out" && { echo "FAIL a typed nan reached the device"; failures=$((failures + 1)); }
# A pipe of refused values ends at the bound of dialogs.
input=<(yes nan) expect 1 "" "error: PressureLowerTrim: the bound of 1000 dialogs was reached" -- run 932005 PressureLowerTrim
printf 'set VAR_ACTUAL_VALUE 0.0\nenter "nan"\n' >"$dir/nan.script"
expect 1 "" "error: $dir/nan.script:2: VAR_ACTUAL_VALUE takes a finite number, not \"nan\"" \
  -- run --script "$dir/nan.script" 932005 PressureLowerTrim
# A run that loops or asks without end stops at its bounds, naming the method
# and the bound it reached: a device that never fails, and the end of input
# that cancels every dialog. The bounds are options of run and check.
expect 1 "" "error: PollUntilFailure: the bound of 100000 host operations and calls was reached" \
  -- run --runtime "$test_runtime" --script /dev/null FFF501 PollUntilFailure
expect 1 "" "error: AskUntilConfirmed: the bound of 1000 dialogs was reached" -- run --runtime "$test_runtime" FFF501 AskUntilConfirmed
expect 1 "" "error: AskUntilConfirmed: the bound of 7 dialogs was reached" \
  -- run --max-dialogs 7 --runtime "$test_runtime" FFF501 AskUntilConfirmed
expect 1 "" "error: PollUntilFailure: the bound of 50 host operations and calls was reached" \
  -- run --runtime "$test_runtime" --max-operations 50 --script /dev/null FFF501 PollUntilFailure
# LoopTest asks again by design while values are typed: no bound of dialogs stops it.
(printf 'y\n'; yes 4 | head -3000) >"$dir/typed"
input="$dir/typed" expect 0 "return" "" -- run --max-dialogs 0 FD0101 LoopTest
expect 2 "" "hartmethods: --max-dialogs takes a count (0: no bound), not \"x\"" -- run --max-dialogs x FD0101 SelfTest
# At a terminal (here the pseudo-terminal of script(1)) a run has no bound of dialogs.
if command -v script >/dev/null; then
  (printf 'y\n'; yes 4 | head -1200; printf '\004') |
    timeout 60 script -qec "'$tool' run FD0101 LoopTest" /dev/null >"$dir/pty" 2>&1
  [ "$(grep -ac 'GET_LOCAL_VAR_VALUE' "$dir/pty")" -gt 1000 ] && ! grep -aq "bound of" "$dir/pty" ||
    { echo "FAIL a run at a terminal stopped at a bound of dialogs"; tail -5 "$dir/pty"; failures=$((failures + 1)); }
fi
# The call and two reads.
printf 'package FFF501\nruntime tests\nmethod PollUntilFailure\n---\n%s\n%s\n%s\n' \
  'ReadCommand PRIVATE_COMMAND_200 -> 0x00' 'ReadCommand PRIVATE_COMMAND_200 -> 0x00' \
  'error: PollUntilFailure: the bound of 3 host operations and calls was reached' >"$dir/bounded.case"
expect 0 "1 passed, 0 failed" "" -- check --max-operations 3 "$dir/bounded.case"

# Inputs are bounded: an endless script or case file is refused at its bound,
# a line of standard input too.
expect 2 "" ": too large (more than 1048576 bytes)" -- run --script <(yes 'enter 4') FD0101 SelfTest
expect 2 "0 passed, 2 failed" "/dev/zero: too large (more than 1048576 bytes)" -- check /dev/zero "$dir/wrong.case"
input=/dev/zero expect 1 "" "error: standard input: a line longer than 65536 bytes" -- run FD0101 TrimZero

# A method name that is no name is refused, quoted short and escaped.
expect 2 "" 'hartmethods: no method can be named "Bad\x01\x1B[31mName"' -- run FD0101 $'Bad\x01\x1b[31mName'
expect 2 "" 'hartmethods: no package can be named "FD\x01"' -- methods $'FD\x01'

# An empty option value is no value: it never falls back to the default.
for option in --config-dir --script --runtime; do
  expect 2 "" "hartmethods: $option needs a value" -- run "$option" "" FD0101 SelfTest
done

# A script that is a folder, and configuration folders that cannot serve.
touch "$dir/plain-file"
expect 2 "" "hartmethods: the script $dir is a folder, not a file" -- run --script "$dir" FD0101 SelfTest
expect 2 "" "hartmethods: --config-dir: $dir/plain-file is no folder" -- run --config-dir "$dir/plain-file" FD0101 SelfTest
expect 2 "" "hartmethods: --config-dir: there is no folder $dir/none" -- run --config-dir "$dir/none" FD0101 SelfTest
expect 2 "" "hartmethods: --config-dir: no file can be created in the folder /proc" -- run --config-dir /proc FD0101 SelfTest

# Answers left over are named on standard error.
printf 'ok\nok\n\n# the last two:\nselect 0\ncancel\n' >"$dir/extra.script"
expect 0 "return" "warning: 3 answers left unused, from line 2 of $dir/extra.script" -- run --script "$dir/extra.script" FD0101 Reset
# A file of the store that does not read as a configuration is not offered.
mkdir "$dir/store"
printf 'hartmethods configuration 1\nVAR_A int x\n' >"$dir/store/broken.cfg"
printf 'hartmethods configuration 1\nVAR_A int 1\n' >"$dir/store/good.cfg"
printf 'select 0\n' >"$dir/pick.script"
expect 0 'ZOV_GetConfigList -> "good"' "warning: ZOV_GetConfigList: $dir/store/broken.cfg:2: \"x\" is no integer; it is not listed" \
  -- run --script "$dir/pick.script" --config-dir "$dir/store" FD0101 LoadConfig
# A configuration with CRLF line ends is one; a read-only one is not replaced.
printf 'hartmethods configuration 1\r\nVAR_A int 2\r\n' >"$dir/store/dos.cfg"
printf 'select 0\nshow VAR_A\n' >"$dir/pick.script"
expect 0 'show VAR_A 2' "" -- run --script "$dir/pick.script" --config-dir "$dir/store" FD0101 LoadConfig
chmod a-w "$dir/store/good.cfg"
printf 'enter "good"\n' >"$dir/save.script"
expect 0 'ZOV_SaveConfig "good" 0 -> 1' "warning: ZOV_SaveConfig \"good\" failed: $dir/store/good.cfg is read-only; it is left as it is" \
  -- run --script "$dir/save.script" --config-dir "$dir/store" FD0101 SaveConfig 0
grep -qx 'VAR_A int 1' "$dir/store/good.cfg" || { echo "FAIL a save replaced the read-only good.cfg"; failures=$((failures + 1)); }
chmod u+w "$dir/store/good.cfg"
# The temporary file of a save that was killed goes with the next save.
printf 'hartmethods configuration 1\n' >"$dir/store/.good.cfg.99999-1-0123456789abcdef.tmp"
printf 'enter "new"\n' >"$dir/save.script"
expect 0 'ZOV_SaveConfig "new" 0 -> 0' "" -- run --script "$dir/save.script" --config-dir "$dir/store" FD0101 SaveConfig 0
[ -e "$dir/store/.good.cfg.99999-1-0123456789abcdef.tmp" ] &&
  { echo "FAIL a dead save's temporary file was left"; failures=$((failures + 1)); }
rm -f "$dir/store/new.cfg" "$dir/store/dos.cfg"
# A config line never replaces a file of that name that is no configuration.
printf 'config "broken"\n' >"$dir/seed.script"
expect 1 "" "error: config \"broken\": $dir/store/broken.cfg:2: " -- run --script "$dir/seed.script" --config-dir "$dir/store" FD0101 SelfTest
grep -qx 'VAR_A int x' "$dir/store/broken.cfg" || { echo "FAIL a config line replaced broken.cfg"; failures=$((failures + 1)); }

# check DIR runs every case file under the folder.
mkdir -p "$dir/cases/deeper"
printf 'package FD0101\nmethod SelfTest\n---\nReadCommand COMMON_COMMAND_41 -> 0x00\nsleep 500\nReadCommand COMMON_COMMAND_48 -> 0x00\nreturn\n' >"$dir/cases/a.case"
cp "$dir/wrong.case" "$dir/cases/deeper/b.case"
expect 1 "1 passed, 1 failed" "" -- check "$dir/cases"
expect 2 "" "hartmethods: no case file under $dir/store" -- check "$dir/store"

# A cut package module is refused naming its file; check counts its case as
# failed, says why, and goes on to the next.
real_runtime=$(dirname "$test_runtime")/runtime
mkdir -p "$dir/cut/dd/built-in/Common/Special"
ln -s "$real_runtime/dd/system" "$dir/cut/dd/system"
head -c 4096 "$real_runtime/dd/built-in/Common/Special/FD0101.so" >"$dir/cut/dd/built-in/Common/Special/FD0101.so"
expect 1 "" "error: load of \"/dd/built-in/Common/Special/FD0101\": $dir/cut/dd/built-in/Common/Special/FD0101.so is no whole package module" \
  -- run --runtime "$dir/cut" FD0101 SelfTest
mkdir "$dir/cut-cases"
cp "$dir/wrong.case" "$dir/cut-cases/a.case"
printf 'package dd/system/COMMON\nmethod WriteMessage\n---\nsend_command UNIVERSAL_COMMAND_17 -> 0x00\nreturn\n' >"$dir/cut-cases/b.case"
expect 1 "1 passed, 1 failed" "" -- check --runtime "$dir/cut" "$dir/cut-cases"
grep -qF "FD0101.so is no whole package module" "$dir/out" ||
  { echo "FAIL check does not say why the cut package failed"; cat "$dir/out"; failures=$((failures + 1)); }

# A transcript or a listing that cannot be written is no success.
for command in "run FD0101 SelfTest" "packages" "methods FD0101" "check $dir/cases/a.case" "--help"; do
  # shellcheck disable=SC2086
  $tool $command >/dev/full 2>"$dir/err"
  status=$?
  [ "$status" -eq 1 ] && grep -qF "hartmethods: cannot write to standard output: No space left on device" "$dir/err" ||
    { echo "FAIL hartmethods $command >/dev/full: status $status"; cat "$dir/err"; failures=$((failures + 1)); }
  # shellcheck disable=SC2086
  $tool $command >&- 2>"$dir/err"
  status=$?
  [ "$status" -eq 1 ] && grep -qF "hartmethods: standard output is closed" "$dir/err" ||
    { echo "FAIL hartmethods $command >&-: status $status"; cat "$dir/err"; failures=$((failures + 1)); }
done

# RUNTIME_DIR from the environment, unless --runtime is given.
if RUNTIME_DIR=/nonexistent "$tool" methods FD0101 >/dev/null 2>&1; then
  echo "FAIL RUNTIME_DIR from the environment is not used"
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "tool checks passed"
