#!/bin/sh
# Every long option that kalvex-calc --help names is described in the man
# page and in the README.
#   documented_options.sh KALVEX_CALC MAN_PAGE README
calc=$1 man=$2 readme=$3
options=$("$calc" --help | grep -o -- '--[a-z][a-z]*' | sort -u)
if [ -z "$options" ]; then
    echo "kalvex-calc --help names no option"
    exit 1
fi
status=0
for option in $options; do
    in_groff=$(printf '%s' "$option" | sed 's/-/\\-/g')  # the page writes \-\-list
    grep -qF -- "$in_groff" "$man" || { echo "$man does not describe $option"; status=1; }
    grep -qF -- "$option" "$readme" || { echo "$readme does not describe $option"; status=1; }
done
exit $status
