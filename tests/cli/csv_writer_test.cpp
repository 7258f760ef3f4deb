// The CSV writer quotes a field exactly when it holds a comma, a quote, CR
// or LF, wherever in the field that byte stands: it looks at eight bytes,
// or two overlapping fours, at a time, so every length up to a few words and
// every place in them counts, beside bytes just below and above those four
// and bytes of UTF-8.
#include "cli/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Expected(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        if (fields[i].find_first_of(",\"\r\n") == std::string::npos) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (char c : fields[i]) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + '\n';
}

std::string Written(const std::vector<std::string>& fields) {
    std::ostringstream out;
    {
        CsvWriter writer(out);
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        writer.Record(views);
    }
    return out.str();
}

TEST(CsvWriter, QuotesAFieldForEachOfItsFourBytesAtEveryPlace) {
    // Plain bytes around: digits, and bytes next to the four in value.
    const std::string fillers[] = {"1",    "-",    "+",    "#",    " ",    "!",
                                   "\x0B", "\x0C", "\x2B", "\x2D", "\xC3", "\xFF"};
    for (const std::string& filler : fillers) {
        for (std::size_t length = 1; length <= 20; ++length) {
            std::string plain;
            for (std::size_t i = 0; i < length; ++i) plain += filler;
            EXPECT_EQ(Written({plain, "x"}), Expected({plain, "x"}))
                << "filler " << int(filler[0]) << ", length " << length;
            for (char special : {',', '"', '\r', '\n'}) {
                for (std::size_t place = 0; place < length; ++place) {
                    std::string field = plain;
                    field[place] = special;
                    ASSERT_EQ(Written({"a", field, "b"}), Expected({"a", field, "b"}))
                        << "filler " << int(filler[0]) << ", length " << length << ", byte "
                        << int(special) << " at " << place;
                }
            }
        }
    }
}

TEST(CsvWriter, WritesNumbersAsTheyAre) {
    const std::vector<std::string> row = {"1.19366206871745e-002",
                                          "5.30516474985534e+003",
                                          "-1.#IND",
                                          "1.#INF",
                                          "0.",
                                          "246.740111875937",
                                          ""};
    EXPECT_EQ(Written(row), Expected(row));
}

}  // namespace
