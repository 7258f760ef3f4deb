#!/usr/bin/env python3
"""Rewrites every project include to name its folder (the tree has been
rewritten so once; tests/layers_test.sh holds it).

    #include "afxwin.h"   ->  #include "platform/afxwin.h"
    #include "lc_bands.h" ->  #include "forms/bands/lc_bands.h"

Every header name in the tree is unique, so each include has exactly one
file it can mean; the script stops if that ever stops being so, or if an
include names no file of the tree. With --check it only lists what it would
change and exits 1 if anything would.

The build has the tree's root as its one include folder
(kalvex_target_settings and each library's PUBLIC include folder), so a
file written with a bare include name only needs this script run again.

    python3 scripts/include_by_folder.py [--check]
"""
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"/]+)(".*)$')


def tracked_sources(root):
    listing = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, check=True,
                             capture_output=True, text=True).stdout.split()
    return listing


def main():
    check = "--check" in sys.argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sources = tracked_sources(root)
    headers = {}
    for path in sources:
        if path.endswith(".h"):
            name = os.path.basename(path)
            if name in headers:
                sys.exit(f"two headers are named {name}: {headers[name]} and {path}")
            headers[name] = path

    changed = 0
    for path in sources:
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as source:
            lines = source.read().split("\n")
        rewritten = []
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match and match.group(2) not in headers:
                sys.exit(f"{path}:{number}: no header of the tree is named {match.group(2)}")
            if match:
                line = match.group(1) + headers[match.group(2)] + match.group(3)
            rewritten.append(line)
        if rewritten != lines:
            changed += 1
            if check:
                print(path)
            else:
                with open(full, "w", encoding="utf-8") as source:
                    source.write("\n".join(rewritten))
    print(f"{changed} files {'would change' if check else 'changed'}")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
