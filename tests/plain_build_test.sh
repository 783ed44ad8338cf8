#!/bin/sh
# tests/plain_build_test.sh SOURCE  configures SOURCE as the README's install
# section does and fails if any compile command would stop at a warning: a
# newer compiler's new warnings must not keep a user from building.
set -eu
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cmake -S "$1" -B "$tree" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
test -s "$tree/compile_commands.json"
if grep -q -- '-Werror' "$tree/compile_commands.json"; then
  echo "a plain build compiles with -Werror" >&2
  exit 1
fi
