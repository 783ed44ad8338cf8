#!/bin/sh
# tests/driver_layout_test.sh ROULETTE_SCRIPT: `--layout` prints the form's
# line and every control's, each field in its place: a control of the form
# and one of the group box, left before top. An unknown program fails.
set -eu
table=$("$1" --layout inner_tracer)
for line in 'Form1\tForm\t\t0\t0\t979\t631\tHypocykloida' \
  'Image1\tImage\tForm1\t416\t40\t561\t577\t' \
  'Button1\tButton\tGroupBox1\t176\t136\t75\t25\tOK'; do
  printf '%s\n' "$table" | grep -qxF "$(printf "$line")" || { echo "not printed: $line"; exit 1; }
done
if "$1" --layout no_such_program 2>/dev/null; then
  echo "an unknown program printed a layout"
  exit 1
fi
