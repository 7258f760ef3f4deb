/*
 * Turns Python values into the UTF-8 byte strings that the forms read, and turns byte strings back
 * into Python text. InputText converts a single object and AppendUtf8 raw code points on the way
 * in; ToStr and StrArray handle the way out, a single text or a whole numpy array. A failed Python
 * call leaves its error set in the interpreter, so it is either passed on as error_already_set or
 * cleared and replaced by a clearer message.
 */
#include "python/src/texts.h"

#include "cli/arguments.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kalvex_python {

// The longest shortest text, such as "-2.2250738585072014e-308", has 24 characters, so the room
// suffices and the error code is not looked at. No terminating null is written; callers build the
// string from the returned end.
char* WriteShortest(double value, char* buffer) {
    return std::to_chars(buffer, buffer + kShortestTextRoom, value).ptr;
}

py::str ToStr(std::string_view text) {
    PyObject* str =
        PyUnicode_DecodeUTF8(text.data(), static_cast<py::ssize_t>(text.size()), "surrogateescape");
    if (str == nullptr) throw py::error_already_set();
    // The decoder hands over a new reference, which steal adopts; borrowing it would leak the str.
    return py::reinterpret_steal<py::str>(str);
}

namespace {

std::string NotFinite(std::string_view name, std::string_view where, double value) {
    char text[kShortestTextRoom];
    return "input " + Quoted(name) + std::string(where) +
           " is not a finite number: " + std::string(text, WriteShortest(value, text)) +
           " (to type a text such as \"inf\", pass it as a str)";
}

bool IsBool(const py::handle& value) {
    if (PyBool_Check(value.ptr())) return true;
    // numpy's bool is not a subclass of Python's, so it needs its own test. The type is looked up
    // once, and release() gives up ownership so that no destructor touches Python after the
    // interpreter has shut down.
    static const py::handle numpyBool =
        py::object(py::module_::import("numpy").attr("bool_")).release();
    return py::isinstance(value, numpyBool);
}

}  // namespace

std::string InputText(const py::handle& value, std::string_view name, std::string_view where) {
    if (PyUnicode_Check(value.ptr())) {
        PyObject* bytes = PyUnicode_AsEncodedString(value.ptr(), "utf-8", "surrogateescape");
        if (bytes == nullptr) throw py::error_already_set();
        const auto owned = py::reinterpret_steal<py::bytes>(bytes);
        return std::string(owned);
    }
    if (PyBytes_Check(value.ptr())) return std::string(py::reinterpret_borrow<py::bytes>(value));
    // PyLong_Check accepts True and False too, since bool is a subclass of int, so IsBool has to
    // reject them below. The __float__ probe lets in other number types, such as numpy's float32.
    const bool real = PyFloat_Check(value.ptr()) || PyLong_Check(value.ptr()) ||
                      (!PyComplex_Check(value.ptr()) && py::hasattr(value, "__float__"));
    if (!real || IsBool(value)) {
        throw py::type_error("input " + Quoted(name) + std::string(where) +
                             " must be a str, bytes or a real number, not " +
                             std::string(py::str(value.get_type().attr("__name__"))));
    }
    const double number = PyFloat_AsDouble(value.ptr());
    // -1.0 is both a legal value and the error return, so only a pending Python error tells them
    // apart. An int such as 10**400 ends here with OverflowError, which must be cleared before
    // another exception is raised.
    if (number == -1.0 && PyErr_Occurred()) {
        if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
        PyErr_Clear();
        throw py::value_error("input " + Quoted(name) + std::string(where) +
                              " is an integer beyond the doubles (to type it, pass it as a str)");
    }
    if (!std::isfinite(number)) throw py::value_error(NotFinite(name, where, number));
    char text[kShortestTextRoom];
    return std::string(text, WriteShortest(number, text));
}

// Picks the length by range: U+20AC takes three bytes, E2 82 AC. On false, the bytes of the code
// points before the bad one are already in `out`.
bool AppendUtf8(std::string& out, const char32_t* codePoints, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = codePoints[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Surrogates are caught before the three-byte case, which would otherwise encode them.
            // U+DCE9 gives back the single byte E9.
            if (c < 0xDC80 || c > 0xDCFF) return false;
            out += static_cast<char>(c - 0xDC00);  // an escaped byte
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c <= 0x10FFFF) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            return false;
        }
    }
    return true;
}

// Works in two passes, because a numpy str array has one fixed width: the first finds the longest
// text in code points, the second fills the items. The product of `shape` must equal the number of
// texts, as items are written by flat index.
py::array StrArray(const std::string& pool, const std::vector<std::size_t>& ends,
                   const std::vector<py::ssize_t>& shape) {
    // Most texts are ASCII (every number text is): their code points are
    // their bytes. The others go through Python's decoder.
    std::vector<py::str> decoded(ends.size());
    std::vector<bool> ascii(ends.size(), true);
    py::ssize_t width = 1;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::string_view text(pool.data() + begin, ends[i] - begin);
        begin = ends[i];
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            width = std::max(width, static_cast<py::ssize_t>(text.size()));
        } else {
            ascii[i] = false;
            decoded[i] = ToStr(text);
            width =
                std::max(width, static_cast<py::ssize_t>(PyUnicode_GetLength(decoded[i].ptr())));
        }
    }
    // The zeros matter: numpy takes trailing null characters as padding, so shorter texts need no
    // further filling.
    py::array array =
        py::module_::import("numpy").attr("zeros")(shape, py::dtype("<U" + std::to_string(width)));
    auto* data = static_cast<Py_UCS4*>(array.mutable_data());
    begin = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        Py_UCS4* item = data + static_cast<std::size_t>(width) * i;
        // The final 0 asks PyUnicode_AsUCS4 for no terminating null, which would spill into the
        // next item when a text fills the whole width.
        if (ascii[i]) {
            for (std::size_t k = begin; k < ends[i]; ++k) {
                item[k - begin] = static_cast<unsigned char>(pool[k]);
            }
        } else if (PyUnicode_AsUCS4(decoded[i].ptr(), item, width, 0) == nullptr) {
            throw py::error_already_set();
        }
        begin = ends[i];
    }
    return array;
}

}  // namespace kalvex_python
