#!/bin/sh
# The layer check on the repository and on small trees: each case writes one
# include and expects the check to pass or to fail naming the include.
# Usage: check_layers_test.sh REPOSITORY
set -u
repo=$1
check=$repo/scripts/check_layers
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$check" "$repo" >/dev/null || fail "the repository breaks its own layers"

tree=$(mktemp -d) || exit 1
trap 'rm -rf "$tree"' EXIT

# case: name, expected status (0 pass, 1 fail), file, include, debt line,
# the text a failure names (the include's place unless given)
run_case() {
  name=$1 expected=$2 file=$3 include=$4 debt=${5:-} names=${6:-"src/$3:2:"}
  rm -rf "$tree/src" "$tree/scripts"
  mkdir -p "$tree/src/low" "$tree/src/twin" "$tree/src/high/ui" \
           "$tree/src/odd" "$tree/scripts"
  for f in low/a.h twin/t.h high/b.h high/ui/w.h odd/o.h; do
    echo '#pragma once' >"$tree/src/$f"
  done
  printf '%s\n' "$debt" >"$tree/scripts/layer_debts"
  printf '#include "%s"\n' "$include" >>"$tree/src/$file"
  out=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "$name: status $status, expected $expected: $out"
  elif [ "$expected" -ne 0 ] && ! printf '%s' "$out" | grep -qF "$names"; then
    fail "$name: the message does not name $names: $out"
  fi
}

cat >"$tree/README.md" <<'TABLE'
| folder | layer | what it holds |
|---|---|---|
| `low/` | 1 | below |
| `twin/` | 1 | beside low |
| `high/` | 2 | above |
TABLE

run_case "an include of a lower layer" 0 high/b.h low/a.h
run_case "an include of the same layer" 0 low/a.h twin/t.h
run_case "a window file includes the core" 0 high/ui/w.h low/a.h
run_case "an include of a higher layer" 1 low/a.h high/b.h
run_case "a higher layer's window file" 1 low/a.h high/ui/w.h
run_case "a core file includes a window file" 1 high/b.h high/ui/w.h
run_case "a folder without a layer" 1 odd/o.h low/a.h
run_case "a listed upward include" 0 low/a.h high/b.h "src/low/a.h high/b.h"
run_case "a listed include that is gone" 1 high/b.h low/a.h \
  "src/low/a.h high/b.h" "layer_debts: src/low/a.h high/b.h"

[ "$failures" -eq 0 ] && echo "layer check cases passed"
exit $((failures != 0))
