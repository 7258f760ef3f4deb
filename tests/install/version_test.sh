#!/bin/sh
# The man pages and the newest release in the metainfo and the changelog
# name the project's version, so a new release cannot leave one behind.
#   version_test.sh VERSION DATA_DIR
set -u
version=$1
data=$2
failed=0
for page in kalvex.1 kalvex-calc.1; do
    if ! grep -q "^\.TH .* \"Kalvex $version\"" "$data/$page"; then
        echo "FAIL: the .TH line of $page does not name Kalvex $version"
        failed=1
    fi
done
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$data/io.github.kalvex.Kalvex.metainfo.xml" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest release in the metainfo is '$newest', not $version"
    failed=1
fi
newest=$(sed -n '1s/^kalvex (\([^)]*\)).*/\1/p' "$data/changelog")
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest entry of the changelog is '$newest', not $version"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the man pages, the metainfo and the changelog name version $version"
exit "$failed"
