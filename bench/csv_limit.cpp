// The yardstick of `kalvex-calc FORM --csv`: the fastest plain C++ program
// that does the same work for form 142 or 179. It reads standard input in
// pieces of 64 KiB, splits the rows at commas (no quoting), reads each field
// with std::from_chars, runs the form's formula function, writes the inputs
// as they came, each result with std::to_chars to 15 significant digits
// ("%.15g") and the warning column, and hands out pieces of 64 KiB. No form
// object, no data exchange, no floating-point guard: what is left is the
// cost of the formula and of the fastest standard conversions.
//
//   csv_limit 142 --csv < rows.csv > results.csv
//   csv_limit 179 --csv < rows.csv > results.csv
//
// (called as kalvex-calc is, so that one script runs both).
//
// bench/csv_throughput.sh times it beside kalvex-calc.
#include "forms/bands/lc_bands.h"
#include "forms/components/coils.h"

#include <unistd.h>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kPiece = 1 << 16;

class Output {
public:
    ~Output() { Flush(); }
    void Text(std::string_view text) {
        if (m_size + text.size() > sizeof m_buffer) Flush();
        std::memcpy(m_buffer + m_size, text.data(), text.size());
        m_size += text.size();
    }
    void Number(double value) {
        if (m_size + 32 > sizeof m_buffer) Flush();
        m_size =
            static_cast<std::size_t>(std::to_chars(m_buffer + m_size, m_buffer + sizeof m_buffer,
                                                   value, std::chars_format::general, 15)
                                         .ptr -
                                     m_buffer);
    }
    void Flush() {
        for (std::size_t done = 0; done < m_size;) {
            const ssize_t written = write(1, m_buffer + done, m_size - done);
            if (written <= 0) return;
            done += static_cast<std::size_t>(written);
        }
        m_size = 0;
    }

private:
    char m_buffer[kPiece];
    std::size_t m_size = 0;
};

double Read(std::string_view field) {
    double value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// One row: three inputs, the form's results, its warning.
void Answer(int form, std::string_view row, Output& out) {
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        const std::size_t comma = row.find(',');
        field = row.substr(0, comma);
        row = comma == std::string_view::npos ? std::string_view() : row.substr(comma + 1);
        out.Text(field);
        out.Text(",");
    }
    const double a = Read(fields[0]), b = Read(fields[1]), c = Read(fields[2]);
    if (form == 142) {
        out.Number(CoilInductance(a, b, c));
        out.Text(",\n");
        return;
    }
    const LcBandSection s = LcBandFromCenter(a, b, c);
    for (double value : {s.fu, s.B, s.Lp, s.Ls, s.Cp, s.Cs}) {
        out.Number(value);
        out.Text(",");
    }
    out.Text(b >= a ? "\"Lower borderfrequency must be < centerfrequency\n"
                      " currently lower borderfrequency > or = centerfrequency.\"\n"
                    : "\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view form = argc == 3 ? argv[1] : "";
    if ((form != "142" && form != "179") || std::string_view(argv[argc - 1]) != "--csv") {
        std::fputs("usage: csv_limit 142|179 --csv < rows.csv > results.csv\n", stderr);
        return 2;
    }
    Output out;
    static char buffer[2 * kPiece];
    std::size_t kept = 0;  // the start of a row not ended yet
    bool header = true;
    for (;;) {
        const ssize_t count = read(0, buffer + kept, kPiece);
        if (count < 0) return 1;
        const std::size_t size = kept + static_cast<std::size_t>(count);
        std::size_t start = 0;
        for (;;) {
            const void* newline = std::memchr(buffer + start, '\n', size - start);
            std::size_t end =
                newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - buffer)
                        : size;
            if (newline == nullptr && count != 0) break;  // wait for the rest of the row
            if (end > start) {
                const std::string_view row(buffer + start, end - start);
                if (header) {
                    out.Text(row);
                    out.Text(form == "142" ? ",L,warning\n" : ",fu,B,L1,L2,C1,C2,warning\n");
                    header = false;
                } else {
                    Answer(form == "142" ? 142 : 179, row, out);
                }
            }
            start = end + 1;
            if (start >= size) break;
        }
        if (count == 0) return 0;
        kept = start < size ? size - start : 0;
        if (kept > kPiece) {
            std::fputs("csv_limit: a row longer than 64 KiB\n", stderr);
            return 1;
        }
        std::memmove(buffer, buffer + start, kept);
    }
}
