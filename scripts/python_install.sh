#!/usr/bin/env bash
# The README's installation of the Python module, tried as a user tries it:
# a fresh clone of the committed tree, the README's own commands run there
# as they stand (a venv of Debian's Python, pip without the network), then
# the README's example run by the venv's Python from outside the clone, so
# that it imports the installed package and not the clone's folder.
#   scripts/python_install.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh
install_missing

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q --no-local . "$scratch/kalvex"

# The section's first indented block: the installation's commands.
section=$(awk '/^## Kalvex from Python/{on=1; next} /^## /{on=0} on' README.md)
commands=$(awk '/^    [^ ]/{print substr($0, 5); found=1; next} found{exit}' <<<"$section")
case "$commands" in
*"-m venv"*"pip install"*) ;;
*) echo "README.md shows no venv and pip install under \"Kalvex from Python\"" >&2; exit 1 ;;
esac
echo "$commands"
(cd "$scratch/kalvex" && PIP_NO_INPUT=1 bash -euo pipefail -c "$commands")

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$scratch/kalvex/.venv/bin/python" - "$section" <<'EOF'
import doctest
import sys

import kalvex

assert kalvex.__file__.startswith(sys.prefix), kalvex.__file__
test = doctest.DocTestParser().get_doctest(sys.argv[1], {}, "README", "README.md", 0)
assert test.examples, "the README shows no example"
runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
runner.run(test)
assert runner.summarize(verbose=False).failed == 0
print(f"installed from a fresh clone into a venv: {kalvex.__file__}; "
      f"the README's {len(test.examples)} examples answer as shown")
EOF
