#!/usr/bin/env bash
# Every run the README and examples/ show runs as shown.
#   runs: each examples/NAME.script runs with the command of its header line
#     ("#   hartmethods run ..." or "#   scripts/run run ..."), and gives
#     examples/NAME.transcript when there is one; each "scripts/run ..." command
#     line of the README runs with the tool, in order, with its configuration
#     folder in a scratch folder.
#   sample: the README's sample run script is examples/NAME.script as shown
#     (after its header) and its sample transcript is examples/NAME.transcript,
#     which must exist.
# Usage: examples_test.sh runs|sample HARTMETHODS SOURCE_DIR
set -uo pipefail
part=${1:?usage: examples_test.sh runs|sample HARTMETHODS SOURCE_DIR}
tool=${2:?usage: examples_test.sh runs|sample HARTMETHODS SOURCE_DIR}
source_dir=${3:?usage: examples_test.sh runs|sample HARTMETHODS SOURCE_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir" || exit 1
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The examples, each with the command its header gives.
for script in examples/*.script; do
  [ "$part" = runs ] || break
  command=$(sed -nE 's/^#   (hartmethods|scripts\/run) run //p' "$script" | head -1)
  if [ -z "$command" ]; then
    fail "$script: no header line \"#   hartmethods run ...\""
    continue
  fi
  eval "args=($command)"
  if ! "$tool" run "${args[@]}" >"$scratch/out" 2>"$scratch/err"; then
    fail "$script: hartmethods run $command"
    sed 's/^/  /' "$scratch/err"
    continue
  fi
  transcript=${script%.script}.transcript
  if [ -f "$transcript" ] && ! diff -u "$transcript" "$scratch/out" >"$scratch/diff"; then
    fail "$script: the transcript differs from $transcript"
    cat "$scratch/diff"
  fi
done

# The README's commands, in order, with the tool for scripts/run.
while IFS= read -r line; do
  command=${line//\/tmp\/configs/$scratch/configs}
  if [[ $command == "scripts/run "* ]]; then
    command="\"\$tool\" ${command#scripts/run }"
  fi
  if ! (eval "$command") >"$scratch/out" 2>"$scratch/err"; then
    fail "README: $line"
    sed 's/^/  /' "$scratch/err"
  fi
done < <([ "$part" = runs ] && sed -n 's/^    \(scripts\/run .*\|mkdir -p .*\)$/\1/p' README.md)

# The README's sample: the indented block after the line that names
# examples/NAME.script, and the block after the line that begins "and the transcript".
block_after() {  # block_after PATTERN: the 4-space indented block after the first line matching PATTERN
  awk -v pattern="$1" '
    found == 0 && $0 ~ pattern { found = 1; next }
    found == 1 && /^    / { print substr($0, 5); inside = 1; next }
    found == 1 && inside { exit }
  ' README.md
}
sample=$(grep -o 'A run script describes .*`examples/[^`]*\.script`' README.md | grep -o 'examples/[^`]*\.script' | head -1)
if [ "$part" = sample ]; then
  if [ -z "$sample" ]; then
    fail "README: no sample naming its example (\"A run script describes ... (\`examples/NAME.script\`):\")"
  elif [ ! -f "${sample%.script}.transcript" ]; then
    fail "README: the sample $sample has no ${sample%.script}.transcript to hold it to"
  else
    # The example after its header: the leading comment lines up to the command line.
    awk 'header == 0 && /^#   (hartmethods|scripts\/run) run / { header = 1; next } header == 1 { print }' "$sample" \
      >"$scratch/sample"
    block_after 'A run script describes' >"$scratch/readme-sample"
    if ! diff -u "$scratch/sample" "$scratch/readme-sample" >"$scratch/diff"; then
      fail "README: the sample script is not $sample (after its header)"
      cat "$scratch/diff"
    fi
    block_after '^and the transcript' >"$scratch/readme-transcript"
    if ! diff -u "${sample%.script}.transcript" "$scratch/readme-transcript" >"$scratch/diff"; then
      fail "README: the sample transcript is not ${sample%.script}.transcript"
      cat "$scratch/diff"
    fi
  fi
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "examples and README: $part passed"
