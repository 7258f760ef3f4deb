#!/bin/sh
# Runs a validator on the installed data files.
#   validate.sh [--silent] TOOL [ARGUMENT]...
# Exits 77 (reported as skipped) when TOOL is not installed. Fails when TOOL
# fails, and with --silent also when it prints anything: some validators
# only warn on standard error and still exit 0.
silent=no
if [ "$1" = --silent ]; then
    silent=yes
    shift
fi
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
fi
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "$tool failed with status $status"
    exit 1
fi
if [ "$silent" = yes ] && [ -n "$output" ]; then
    echo "$tool printed the warnings above"
    exit 1
fi
exit 0
