#!/bin/sh
# Runs a validator on the installed data files.
#   validate.sh [--silent | --quiet-stderr] TOOL [ARGUMENT]...
# Exits 77 (reported as skipped) when TOOL is not installed. Fails when TOOL
# fails, and with --silent also when it prints anything, with --quiet-stderr
# when it prints anything on standard error: some validators only warn and
# still exit 0.
silent=no
case $1 in
--silent) silent=yes; shift ;;
--quiet-stderr) silent=stderr; shift ;;
esac
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
fi
if [ "$silent" = stderr ]; then
    output=$("$@" 2>&1 >/dev/null)
else
    output=$("$@" 2>&1)
fi
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "$tool failed with status $status"
    exit 1
fi
if [ "$silent" != no ] && [ -n "$output" ]; then
    echo "$tool printed the warnings above"
    exit 1
fi
exit 0
