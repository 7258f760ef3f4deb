// Between Python's values and the texts the forms read and write.
//
// A form reads bytes and writes bytes (UTF-8 as typed). A str becomes its
// UTF-8 bytes, a bytes object is taken as it stands, and a finite number is
// written as the shortest text that reads back as the same double; every
// text the core gives back becomes a str again, with any byte that is not
// UTF-8 kept as a lone surrogate (Python's "surrogateescape"), so that
// `text.encode("utf-8", "surrogateescape")` gives back the bytes exactly.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvex_python {

namespace py = pybind11;

// Room for the shortest text of any double.
inline constexpr std::size_t kShortestTextRoom = 32;

// The shortest text that reads back as exactly `value` (C notation, as
// std::to_chars writes it: "0.1", "1e-07", "-0"); returns its end.
char* WriteShortest(double value, char* buffer);

// A text the core made, as a str.
py::str ToStr(std::string_view text);

// The text of one input value: a str, bytes, or a finite real number (not a
// bool). `name` is the input's name for the messages, `where` what follows
// it there (" at index 3"): a TypeError for any other type, a ValueError
// for an infinite or NaN number.
std::string InputText(const py::handle& value, std::string_view name, std::string_view where = {});

// Appends the UTF-8 bytes of `count` code points (UCS-4, as numpy keeps its
// str arrays) to `out`; a lone surrogate of U+DC80 to U+DCFF stands for the
// byte it escapes. False for any other lone surrogate or a value beyond
// U+10FFFF.
bool AppendUtf8(std::string& out, const char32_t* codePoints, std::size_t count);

// Texts as a numpy str array of `shape`: texts[i] at flat (C order) index i.
// The texts are ends-delimited in `pool` (text i runs from ends[i - 1], or
// 0, to ends[i]).
py::array StrArray(const std::string& pool, const std::vector<std::size_t>& ends,
                   const std::vector<py::ssize_t>& shape);

}  // namespace kalvex_python
