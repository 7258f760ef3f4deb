/*
 * Calculates one form for many rows of inputs, broadcast together as numpy does it, and gives
 * arrays of the same shape. Each input becomes an InputColumn that yields its text for a row, and
 * one runner goes through the rows without the interpreter lock. All input conversion and the
 * allocation of the value arrays therefore come before the loop, and the text arrays are made
 * after it. Texts are gathered in one pool per column with the end of each row, which avoids a
 * string object per row.
 */
#include "python/src/many.h"

#include "python/src/calculation.h"
#include "python/src/texts.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace kalvex_python {

namespace {

using namespace pybind11::literals;

// Rows count from 0 through the flattened shape, last axis fastest: in shape (2, 3), row 5 is
// element (1, 2).
std::string RowText(std::size_t row) { return " at row " + std::to_string(row); }

// The texts one input types, row by row: one text for every row, numbers
// written as they come, or texts made beforehand.
class InputColumn {
public:
    explicit InputColumn(int controlId) : m_controlId(controlId) {}

    int ControlId() const { return m_controlId; }

    void SetConstant(std::string text) {
        m_kind = Kind::Constant;
        m_constant = std::move(text);
    }
    // `numbers`: float64, contiguous, one per row, every one finite.
    void SetNumbers(py::array numbers) {
        m_kind = Kind::Numbers;
        // The pointer stays good after the move, since m_owner then holds the reference that keeps
        // the array's memory alive.
        m_numberData = static_cast<const double*>(numbers.data());
        m_owner = std::move(numbers);
    }
    // Appends the text of the next row.
    std::string& Pool() {
        m_kind = Kind::Texts;
        return m_pool;
    }
    // Has to follow each row's text, an empty one too; a missing end would shift all later rows.
    void EndText() { m_ends.push_back(m_pool.size()); }

    // Valid until the next call.
    std::string_view At(std::size_t row) {
        switch (m_kind) {
        case Kind::Constant: return m_constant;
        // The view points into this column's own buffer, so one view of each column can be held at
        // a time, as the row loop does.
        case Kind::Numbers: return {m_buffer, WriteShortest(m_numberData[row], m_buffer)};
        case Kind::Texts: break;
        }
        // With the pool "1k22k" and the ends 2 and 5, row 1 starts at 2 and is 3 long: "22k".
        const std::size_t begin = row == 0 ? 0 : m_ends[row - 1];
        return {m_pool.data() + begin, m_ends[row] - begin};
    }

private:
    enum class Kind { Constant, Numbers, Texts };
    int m_controlId;
    Kind m_kind = Kind::Constant;
    std::string m_constant;
    py::object m_owner;
    const double* m_numberData = nullptr;
    char m_buffer[kShortestTextRoom];
    std::string m_pool;
    std::vector<std::size_t> m_ends;
};

// An input value as an array: numbers stay numbers; a sequence that holds
// anything else is taken element by element, as calculate takes each.
py::array InputArray(const py::module_& numpy, const py::handle& value, std::string_view name) {
    if (py::isinstance(value, numpy.attr("ndarray"))) {
        const char kind = py::reinterpret_borrow<py::array>(value).dtype().kind();
        // The letters are numpy's kinds for floats, signed and unsigned ints, str, bytes and
        // objects; bool and complex arrays are refused.
        if (std::string_view("fiuUSO").find(kind) == std::string_view::npos) {
            throw py::type_error("input " + Quoted(name) +
                                 " must hold texts or real numbers, not an array of " +
                                 std::string(py::str(value.attr("dtype"))));
        }
        return py::reinterpret_borrow<py::array>(value);
    }
    py::array array = numpy.attr("asarray")(value);
    if (std::string_view("fiu").find(array.dtype().kind()) == std::string_view::npos) {
        // Converted again from the value itself: numpy makes [1, "2k"] an array of str, while an
        // object array keeps each element as it was given.
        array = numpy.attr("asarray")(value, "dtype"_a = "object");
    }
    return array;
}

void FillColumn(InputColumn& column, const py::module_& numpy, py::array array,
                const py::tuple& shape, std::size_t rows, std::string_view name) {
    const char kind = array.dtype().kind();
    // A single value serves every row as one constant text, whatever its number of dimensions. It
    // is read even when the broadcast shape has no rows.
    if (array.size() == 1) {
        array = numpy.attr("ravel")(array);
        if (kind == 'U' || kind == 'S') {
            column.SetConstant(InputText(array.attr("item")(0), name));
        } else {
            column.SetConstant(InputText(array[py::int_(0)], name));
        }
        return;
    }
    // Repeats the values to the common shape and lays them out without gaps in row order, so that
    // the raw pointers below can be indexed by row.
    py::array flat = numpy.attr("ascontiguousarray")(
        numpy.attr("broadcast_to")(array, shape).attr("reshape")(-1));
    if (kind == 'f' || kind == 'i' || kind == 'u') {
        flat = numpy.attr("ascontiguousarray")(flat, "dtype"_a = "float64");
        const auto* numbers = static_cast<const double*>(flat.data());
        for (std::size_t row = 0; row < rows; ++row) {
            // The text is dropped; the call is there for its error, which names the row.
            // SetNumbers needs finite numbers.
            if (!std::isfinite(numbers[row])) InputText(flat[py::int_(row)], name, RowText(row));
        }
        column.SetNumbers(std::move(flat));
    } else if (kind == 'U') {
        // The characters are read straight from memory as char32_t, so they must be in the
        // machine's byte order.
        if (!flat.dtype().attr("isnative").cast<bool>()) {
            flat = flat.attr("astype")(flat.dtype().attr("newbyteorder")("="));
        }
        // numpy stores str items at a fixed width of four bytes a character: an item size of 20
        // means 5 characters.
        const auto width = static_cast<std::size_t>(flat.itemsize()) / sizeof(char32_t);
        const auto* data = static_cast<const char32_t*>(flat.data());
        for (std::size_t row = 0; row < rows; ++row) {
            const char32_t* item = data + row * width;
            std::size_t length = width;
            while (length > 0 && item[length - 1] == 0) --length;  // numpy's padding
            if (!AppendUtf8(column.Pool(), item, length)) {
                throw py::value_error("input " + Quoted(name) + RowText(row) +
                                      " holds a surrogate that stands for no byte");
            }
            column.EndText();
        }
    } else if (kind == 'S') {
        const auto width = static_cast<std::size_t>(flat.itemsize());
        const auto* data = static_cast<const char*>(flat.data());
        for (std::size_t row = 0; row < rows; ++row) {
            std::string_view item(data + row * width, width);
            while (!item.empty() && item.back() == '\0') item.remove_suffix(1);  // numpy's padding
            // Bytes go into the pool as they are, without decoding.
            column.Pool() += item;
            column.EndText();
        }
    } else {
        for (std::size_t row = 0; row < rows; ++row) {
            // Objects may differ in type from row to row, so each one is read on its own, as
            // Calculate reads a single value.
            column.Pool() += InputText(flat[py::int_(row)], name, RowText(row));
            column.EndText();
        }
    }
}

// A scalar result has the shape (), which gives an empty vector here.
std::vector<py::ssize_t> ShapeVector(const py::tuple& shape) {
    std::vector<py::ssize_t> sizes;
    for (const py::handle size : shape) sizes.push_back(size.cast<py::ssize_t>());
    return sizes;
}

// The texts of the rows, one after the other, and where each ends.
struct TextColumn {
    // Row i runs from ends[i - 1], or 0 for the first row, to ends[i].
    std::string pool;
    std::vector<std::size_t> ends;
};

}  // namespace

py::dict CalculateMany(const py::object& form, bool texts, const py::kwargs& inputs) {
    const Form called = FormArgument(form);
    const auto named = NamedInputs(called, inputs);
    const py::module_ numpy = py::module_::import("numpy");

    std::vector<py::array> arrays;
    py::list shapes;
    for (const auto& [field, value] : named) {
        arrays.push_back(InputArray(numpy, value, field->name));
        shapes.append(arrays.back().attr("shape"));
    }
    py::tuple shape;
    try {
        // Shapes (3, 1) and (4,) give (3, 4), so 12 rows; no inputs at all give (), a single row.
        shape = numpy.attr("broadcast_shapes")(*shapes);
    } catch (const py::error_already_set& error) {
        // Only a shape mismatch gets the message that lists each input's shape; other errors go on
        // unchanged.
        if (!error.matches(PyExc_ValueError)) throw;
        std::string message = "the inputs do not broadcast together:";
        for (std::size_t i = 0; i < named.size(); ++i) {
            message += (i == 0 ? " " : ", ") + std::string(named[i].first->name) + " " +
                       std::string(py::str(shapes[i]));
        }
        throw py::value_error(message);
    }
    const std::vector<py::ssize_t> sizes = ShapeVector(shape);
    // The product starts at 1, so the shape () counts as one row, while an axis of length 0 leaves
    // none.
    const auto rows = static_cast<std::size_t>(
        std::accumulate(sizes.begin(), sizes.end(), py::ssize_t{1}, std::multiplies<>()));

    std::vector<InputColumn> columns;
    std::vector<int> controlIds;
    for (std::size_t i = 0; i < named.size(); ++i) {
        columns.emplace_back(named[i].first->controlId);
        // Columns, control ids and the typed texts of a row share the order of the named inputs;
        // the runner matches texts to inputs by that position.
        controlIds.push_back(named[i].first->controlId);
        FillColumn(columns.back(), numpy, arrays[i], shape, rows, named[i].first->name);
    }

    const std::size_t outputs = called.fields.outputs.size();
    std::vector<py::array_t<double>> values;
    std::vector<double*> valueData;
    for (std::size_t i = 0; i < outputs; ++i) {
        values.emplace_back(sizes);
        // Taken while the lock is held, so that the loop can write the results through plain
        // pointers.
        valueData.push_back(values.back().mutable_data());
    }
    TextColumn warnings;
    // Empty unless texts were asked for, so the copying loop below then does nothing.
    std::vector<TextColumn> outputTexts(texts ? outputs : 0);

    {
        py::gil_scoped_release release;
        WindowlessRunner runner(*called.info, called.fields);
        runner.RecordValues();
        runner.SetColumns(controlIds);
        std::vector<std::string_view> typed(columns.size());
        warnings.ends.reserve(rows);
        for (std::size_t row = 0; row < rows; ++row) {
            for (std::size_t i = 0; i < columns.size(); ++i) typed[i] = columns[i].At(row);
            // The result is a reference, so its values and texts are copied out before the next
            // row is calculated.
            const WindowlessResult& result = runner.Calculate(typed);
            for (std::size_t i = 0; i < outputs; ++i) valueData[i][row] = result.values[i];
            if (!result.warnings.empty()) warnings.pool += JoinedWarnings(result.warnings);
            // Added for rows without a warning too, which gives them an empty text and keeps the
            // ends in step with the rows.
            warnings.ends.push_back(warnings.pool.size());
            for (std::size_t i = 0; i < outputTexts.size(); ++i) {
                outputTexts[i].pool += result.outputs[i].View();
                outputTexts[i].ends.push_back(outputTexts[i].pool.size());
            }
        }
    }

    py::dict answer;
    for (std::size_t i = 0; i < outputs; ++i) answer[called.fields.outputs[i].name] = values[i];
    answer["warning"] = StrArray(warnings.pool, warnings.ends, sizes);
    if (texts) {
        py::dict textArrays;
        for (std::size_t i = 0; i < outputs; ++i) {
            textArrays[called.fields.outputs[i].name] =
                StrArray(outputTexts[i].pool, outputTexts[i].ends, sizes);
        }
        answer["texts"] = textArrays;
    }
    return answer;
}

}  // namespace kalvex_python
