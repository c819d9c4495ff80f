#!/usr/bin/env bash
# The tool refuses a module built against another host interface version, or
# against none: exit 1, naming the file and both versions.
# Usage: foreign_module_test.sh HARTMETHODS FOREIGN_RUNTIME
set -uo pipefail
tool=${1:?usage: foreign_module_test.sh HARTMETHODS FOREIGN_RUNTIME}
runtime=${2:?usage: foreign_module_test.sh HARTMETHODS FOREIGN_RUNTIME}
failures=0
for stem in FFF601 FFF602; do
  err=$("$tool" run --runtime "$runtime" "$stem" Hook 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [[ "$err" != *"$runtime/dd/built-in/Test/Foreign/$stem.so was built against host interface version "*", this host's is "* ]]; then
    echo "FAIL $stem: exit $status: $err"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
