// A text a user may paste: 1 MiB of mixed one- to four-byte UTF-8
// sequences and a combining accent, cut at a whole character.
#pragma once

#include <string>

inline std::string Megabyte() {
    const std::string pattern = "0.5e-3 \xc2\xb5H \xe2\x82\xac \xf0\x9d\x84\x9e e\xcc\x81 ";
    std::string text;
    while (text.size() + pattern.size() <= (1u << 20)) text += pattern;
    return text;
}
