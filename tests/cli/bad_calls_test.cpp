// kalvex-calc on wrong calls and malformed CSV: each gets its one-line
// error ("kalvex-calc: ..." naming the problem, status 2) or its answer;
// the records before a fault are answered, and nothing crashes. Input that
// cannot be read and output that cannot be written are faults too, never a
// quiet end. The largest fields go through the real program, streamed.
#include "cli/kalvex_calc.h"
#include "tests/cli/text_source.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// One call and what it must give. The strings own their bytes, so a row may be put together at run
// time and may hold NUL bytes; ExpectCase passes on views of args, which are good as long as the
// row is.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;       // standard input
    std::string out;         // the answer, or what is answered before the fault
    // Also decides the status that ExpectCase wants: 0 for an empty text, 2 otherwise. A call that
    // writes an error text and still ends with 0 cannot be stated as a Case.
    std::string err;         // "" for a clean answer
    bool readFails = false;  // the input fails to read after its text
};

// Runs the call twice with fresh streams and compares status, answer and error text byte for byte.
// Both runs must give the same, so an answer cannot depend on where the input happens to be cut.
void ExpectCase(const Case& row) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string_view> args(row.args.begin(), row.args.end());
    // Whole, and byte by byte as a slow pipe hands it out.
    for (std::size_t chunk : {std::size_t{1} << 16, std::size_t{1}}) {
        SCOPED_TRACE(chunk);
        // At one byte a time a CR and its LF, the two halves of a doubled quote and the bytes of a
        // byte order mark arrive in separate reads.
        TextSource in(row.input, chunk, row.readFails);
        std::ostringstream out, err;
        const int status = KalvexCalc(args, in, out, err);
        EXPECT_EQ(status, row.err.empty() ? 0 : 2);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(err.str(), row.err);
    }
}

// What form 145 writes for the header XL,R: the input columns as given, then its output, then the
// warning. Rows with another header spell out their own, such as R,Q,warning for a header of R
// alone.
const std::string kHeader = "XL,R,Q,warning\n";

TEST(KalvexCalcBadCalls, GetTheirOneLineErrorOrTheirAnswer) {
    // A name longer than 40 bytes is cut to 40 in the message and its full length follows. Some
    // literals below are split, as in "D\xC2\x9B" "2J": a hex escape runs on through the hex
    // digits after it and would swallow the 2. Texts with a NUL byte carry the s suffix, since a
    // plain literal would end at the NUL when it becomes a std::string.
    const std::string longName(100, 'x');
    // 39 + 2 + 10 = 51 bytes, with the é on bytes 40 and 41. A cut at 40 would leave half of it,
    // so the message must stop at 39 and still report 51.
    const std::string cutName =
        std::string(39, 'x') + "\xC3\xA9" + std::string(10, 'x');  // é straddles byte 40
    // clang-format off
    const Case cases[] = {
        // The call itself.
        {"--csv before the form", {"--csv", "145"}, "", "",
         "kalvex-calc: unknown option '--csv' (see kalvex-calc --help)\n"},
        {"--csv after an input", {"142", "D=1", "--csv"}, "", "",
         "kalvex-calc: --csv goes right after the form, without NAME=TEXT\n"},
        {"empty form", {""}, "", "", "kalvex-calc: unknown form '' (see kalvex-calc --list)\n"},
        {"form with a sign", {"+142"}, "", "", "kalvex-calc: unknown form '+142' (see kalvex-calc --list)\n"},
        {"form with a blank", {"142 "}, "", "", "kalvex-calc: unknown form '142 ' (see kalvex-calc --list)\n"},
        {"form beyond every integer", {"99999999999999999999999"}, "", "",
         "kalvex-calc: unknown form '99999999999999999999999' (see kalvex-calc --list)\n"},
        {"negative form", {"-142"}, "", "", "kalvex-calc: unknown option '-142' (see kalvex-calc --help)\n"},
        {"empty name", {"142", "=1"}, "", "", "kalvex-calc: form 142 has no field ''\n"},
        {"long name, cut short", {"142", longName + "=1"}, "", "",
         "kalvex-calc: form 142 has no field '" + std::string(40, 'x') + "...' (100 bytes)\n"},
        {"long name, cut before a character", {"142", cutName + "=1"}, "", "",
         "kalvex-calc: form 142 has no field '" + std::string(39, 'x') + "...' (51 bytes)\n"},
        {"C1 control in a name", {"142", "D\xC2\x9B" "2J=1"}, "", "", "kalvex-calc: form 142 has no field 'D?2J'\n"},
        {"UTF-8 in a name", {"142", "\xCE\xA9\xC2\xB5\xE2\x82\xAC=1"}, "", "",
         "kalvex-calc: form 142 has no field '\xCE\xA9\xC2\xB5\xE2\x82\xAC'\n"},
        {"empty texts are zeros", {"145", "XL=", "R="}, "", "Q = -1.#IND\n", ""},

        // The header.
        {"header names a field of another form", {"145", "--csv"}, "XL,D\n1,2\n", "",
         "kalvex-calc: line 1: form 145 has no field 'D'\n"},
        {"header with a trailing comma", {"145", "--csv"}, "XL,R,\n1,2,\n", "",
         "kalvex-calc: line 1: form 145 has no field ''\n"},
        {"header name with a blank", {"145", "--csv"}, "XL, R\n", "",
         "kalvex-calc: line 1: form 145 has no field ' R'\n"},
        {"quoted empty header name", {"145", "--csv"}, "\"\",R\n", "",
         "kalvex-calc: line 1: form 145 has no field ''\n"},
        {"only a line break", {"145", "--csv"}, "\n", "", "kalvex-calc: missing header row on standard input\n"},
        {"only CR LF", {"145", "--csv"}, "\r\n", "", "kalvex-calc: missing header row on standard input\n"},
        {"bare CR in the header", {"145", "--csv"}, "XL\rR\n", "", "kalvex-calc: line 1: bare CR outside quotes\n"},
        {"unterminated quote in the header", {"145", "--csv"}, "\"XL,R\n1,2\n", "",
         "kalvex-calc: line 1: unterminated quoted field\n"},
        {"NUL byte in the header", {"145", "--csv"}, "X\0L,R\n"s, "",
         "kalvex-calc: line 1: form 145 has no field 'X?L'\n"},
        {"invalid UTF-8 in the header", {"145", "--csv"}, "\xFF\xFE,R\n", "",
         "kalvex-calc: line 1: form 145 has no field '\xFF\xFE'\n"},
        {"C1 control in the header", {"145", "--csv"}, "D\xC2\x9B" "2J,R\n", "",
         "kalvex-calc: line 1: form 145 has no field 'D?2J'\n"},
        {"C1 control byte in the header", {"145", "--csv"}, "XL,D\x9B" "2J\n", "",
         "kalvex-calc: line 1: form 145 has no field 'D?2J'\n"},
        {"UTF-8 in the header", {"145", "--csv"}, "XL,\xE2\x82\xAC\n", "",
         "kalvex-calc: line 1: form 145 has no field '\xE2\x82\xAC'\n"},
        {"long header name, cut short", {"145", "--csv"}, "XL," + std::string(1000, 'y') + "\n", "",
         "kalvex-calc: line 1: form 145 has no field '" + std::string(40, 'y') + "...' (1000 bytes)\n"},
        {"header only", {"145", "--csv"}, "XL,R\n", kHeader, ""},
        {"header only, without a final newline", {"145", "--csv"}, "XL,R", kHeader, ""},
        {"header of some inputs", {"145", "--csv"}, "R\n2\n", "R,Q,warning\n2,0.,\n", ""},

        // A byte order mark, as spreadsheets may write it, starts no name.
        {"byte order mark before the header", {"145", "--csv"}, "\xEF\xBB\xBFXL,R\n1,2\n",
         kHeader + "1,2,0.5,\n", ""},
        {"byte order mark before a bad header", {"145", "--csv"}, "\xEF\xBB\xBFQ\n", "",
         "kalvex-calc: line 1: 'Q' is an output of form 145, not an input\n"},
        {"byte order mark alone", {"145", "--csv"}, "\xEF\xBB\xBF", "",
         "kalvex-calc: missing header row on standard input\n"},
        {"part of a byte order mark", {"145", "--csv"}, "\xEF\xBBXL\n", "",
         "kalvex-calc: line 1: form 145 has no field '\xEF\xBBXL'\n"},
        {"byte order mark in a row is text", {"145", "--csv"}, "XL,R\n\xEF\xBB\xBF" "1,2\n",
         kHeader + "\xEF\xBB\xBF" "1,2,0.,\n", ""},

        // The records after the header.
        {"too many fields after good rows", {"145", "--csv"}, "XL,R\n1,2\n3,4\n5,6,7\n8,9\n",
         kHeader + "1,2,0.5,\n3,4,0.75,\n", "kalvex-calc: line 4: expected 2 fields, found more\n"},
        {"too few fields without a final newline", {"145", "--csv"}, "XL,R\n1,2\n3", kHeader + "1,2,0.5,\n",
         "kalvex-calc: line 3: expected 2 fields, found 1\n"},
        {"a hundred thousand fields", {"145", "--csv"}, "XL,R\n" + std::string(100000, ',') + "\n", kHeader,
         "kalvex-calc: line 2: expected 2 fields, found more\n"},
        {"too many fields, named before the rest is read", {"145", "--csv"},
         "XL,R\n1,2\n3,4,5,\"never closed\n", kHeader + "1,2,0.5,\n",
         "kalvex-calc: line 3: expected 2 fields, found more\n"},
        {"one column, two fields", {"145", "--csv"}, "R\n1,2\n", "R,Q,warning\n",
         "kalvex-calc: line 2: expected 1 field, found more\n"},
        {"a header longer than the form's inputs", {"145", "--csv"}, "XL,R,XL,R,XL\n", "",
         "kalvex-calc: line 1: input 'XL' given twice\n"},
        {"a header of unknown names, named at the first", {"145", "--csv"}, "x,y,z" + std::string(100000, ',') + "\n",
         "", "kalvex-calc: line 1: form 145 has no field 'x'\n"},
        {"bare CR at the very end", {"145", "--csv"}, "XL,R\n1,2\r", kHeader,
         "kalvex-calc: line 2: bare CR outside quotes\n"},
        {"unterminated quote in a later field, named where it opens", {"145", "--csv"},
         "XL,R\n1,2\n3,\"4\n5\n6\n", kHeader + "1,2,0.5,\n", "kalvex-calc: line 3: unterminated quoted field\n"},
        {"CR LF and LF line ends mixed", {"145", "--csv"}, "XL,R\r\n1,2\n3,4\r\n",
         kHeader + "1,2,0.5,\n3,4,0.75,\n", ""},
        {"empty fields", {"145", "--csv"}, "XL,R\n,\n", kHeader + ",,-1.#IND,\n", ""},
        {"quote doubled at the end of a quoted field", {"145", "--csv"}, "XL,R\n\"1\"\"\",2\n",
         kHeader + "\"1\"\"\",2,0.5,\n", ""},
        {"NUL byte inside quotes", {"145", "--csv"}, "XL,R\n\"1\0\",2\n"s, kHeader + "1\0,2,0.5,\n"s, ""},
        {"invalid UTF-8 and a comma inside quotes", {"145", "--csv"}, "XL,R\n\"\xC3,\xFF\",2\n",
         kHeader + "\"\xC3,\xFF\",2,0.,\n", ""},

        // A blank line is no record, whatever the width of the header; an
        // empty field alone on its line is written "".
        {"blank line after the rows, one column", {"145", "--csv"}, "XL\n1\n\n", "XL,Q,warning\n1,1.#INF,\n", ""},
        {"blank line after the rows, two columns", {"145", "--csv"}, "XL,R\n1,2\n\n", kHeader + "1,2,0.5,\n", ""},
        {"blank line after the rows, three columns", {"142", "--csv"}, "D,l,N\n1,2,10\n\n",
         "D,l,N,L,warning\n1,2,10,246.740111875937,\n", ""},
        {"blank line after the header only", {"145", "--csv"}, "XL,R\n\n", kHeader, ""},
        {"blank lines before the header, between rows and at the end, LF and CR LF", {"145", "--csv"},
         "\r\n\nXL,R\r\n\r\n1,2\n\n\n3,4\n\r\n", kHeader + "1,2,0.5,\n3,4,0.75,\n", ""},
        {"blank lines count in line numbers", {"145", "--csv"}, "\nXL,R\n\n1,2\n\n3\n", kHeader + "1,2,0.5,\n",
         "kalvex-calc: line 6: expected 2 fields, found 1\n"},
        {"blank lines before a bad header", {"145", "--csv"}, "\n\nXL,Q\n", "",
         "kalvex-calc: line 3: 'Q' is an output of form 145, not an input\n"},
        {"only blank lines", {"145", "--csv"}, "\n\r\n\n", "", "kalvex-calc: missing header row on standard input\n"},
        {"quoted empty field alone on its line", {"145", "--csv"}, "XL\n\"\"\n1\n", "XL,Q,warning\n,-1.#IND,\n1,1.#INF,\n",
         ""},
        {"a blank is no blank line", {"145", "--csv"}, "XL\n \n", "XL,Q,warning\n ,-1.#IND,\n", ""},
        {"bare CR on a blank line", {"145", "--csv"}, "XL,R\n1,2\n\r\r\n", kHeader + "1,2,0.5,\n",
         "kalvex-calc: line 3: bare CR outside quotes\n"},

        // Input that cannot be read on.
        {"read error after two rows", {"145", "--csv"}, "XL,R\n1,2\n3,4\n5,", kHeader + "1,2,0.5,\n3,4,0.75,\n",
         "kalvex-calc: cannot read standard input: Input/output error\n", true},
        {"read error before anything", {"145", "--csv"}, "", "",
         "kalvex-calc: cannot read standard input: Input/output error\n", true},
    };
    // clang-format on
    for (const Case& row : cases) ExpectCase(row);
}

// A text that is not wholly a number becomes a fault that names the input, the value read, the
// ignored rest and, in some rows, a replacement. 4k7 reads as 4 and 4700 is offered; 4.7µ in a
// field of nanohenries becomes 4700; 1,000 gets no offer, since it could mean 1 or 1000. In the
// long text the quoted input stops after 40 bytes, the ignored rest after 24 characters. Blanks
// around a number and empty texts pass.
TEST(KalvexCalcStrict, NamesTheInputWhatItReadsAndWhatToWrite) {
    const std::string header = "XL,R,Q,warning\n";
    // clang-format off
    const Case cases[] = {
        {"plain numbers pass", {"--strict", "145", "XL=100", "R=2"}, "", "Q = 50.\n", ""},
        {"blanks and empty texts pass", {"145", "--strict", "XL=  1e2 ", "R="}, "", "Q = 1.#INF\n", ""},
        {"a decimal comma", {"145", "--strict", "XL=100", "R=2,5"}, "", "",
         "kalvex-calc: input 'R' is not a plain number: '2,5'. Read as 2. The text from \",5\" on is ignored. "
         "Use 2.5 instead.\n"},
        {"a resistor code", {"145", "XL=100", "R=4k7", "--strict"}, "", "",
         "kalvex-calc: input 'R' is not a plain number: '4k7'. Read as 4. The text from \"k7\" on is ignored. "
         "Use 4700 instead.\n"},
        {"a unit", {"--strict", "145", "XL=100", "1024=2 Ohm"}, "", "",
         "kalvex-calc: input 'R' is not a plain number: '2 Ohm'. Read as 2. The text from \" Ohm\" on is ignored. "
         "Use 2 instead.\n"},
        {"a prefix in the field's unit", {"--strict", "143", "D=1", "l=2", "L=4.7\u00B5"}, "", "",
         "kalvex-calc: input 'L' is not a plain number: '4.7\u00B5'. Read as 4.7. The text from \"\u00B5\" on is "
         "ignored. Use 4700 instead.\n"},
        {"a C1 control", {"--strict", "145", "R=4\xC2\x9B[2J"}, "", "",
         "kalvex-calc: input 'R' is not a plain number: '4?[2J'. Read as 4. The text from \"?[2J\" on is ignored.\n"},
        {"a unit in UTF-8", {"--strict", "145", "R=2 \xCE\xA9"}, "", "",
         "kalvex-calc: input 'R' is not a plain number: '2 \xCE\xA9'. Read as 2. The text from \" \xCE\xA9\" on is "
         "ignored. Use 2 instead.\n"},
        {"no number", {"--strict", "145", "XL=abc"}, "", "",
         "kalvex-calc: input 'XL' is not a plain number: 'abc'. Read as 0.\n"},
        {"maybe a thousands separator", {"--strict", "145", "XL=1,000"}, "", "",
         "kalvex-calc: input 'XL' is not a plain number: '1,000'. Read as 1. The text from \",000\" on is "
         "ignored.\n"},
        {"the first bad input counts", {"--strict", "145", "XL=1e", "R=x"}, "", "",
         "kalvex-calc: input 'XL' is not a plain number: '1e'. Read as 1. The text from \"e\" on is ignored.\n"},
        {"control characters and a long text", {"--strict", "145", "XL=1\n" + std::string(60, 'x')}, "", "",
         "kalvex-calc: input 'XL' is not a plain number: '1?" + std::string(38, 'x') + "...' (62 bytes). Read as 1. "
         "The text from \"?" + std::string(23, 'x') + "\u2026\" on is ignored.\n"},
        {"the first fault counts", {"--strict", "145", "XL=1,5", "Q=1"}, "", "",
         "kalvex-calc: input 'XL' is not a plain number: '1,5'. Read as 1. The text from \",5\" on is ignored. "
         "Use 1.5 instead.\n"},
        {"without --strict the form reads on", {"145", "XL=100", "R=4k7"}, "", "Q = 25.\n", ""},
        // CSV: the rows before the bad one are answered.
        {"csv rows before the bad one", {"--strict", "145", "--csv"}, "XL,R\n100,2\n100,4k7\n100,3\n",
         header + "100,2,50.,\n",
         "kalvex-calc: line 3: input 'R' is not a plain number: '4k7'. Read as 4. The text from \"k7\" on is "
         "ignored. Use 4700 instead.\n"},
        {"csv with quoted texts", {"145", "--csv", "--strict"}, "R,XL\n\" 2 \",\"1\"\n\"2\",\"12,5\"\n",
         "R,XL,Q,warning\n 2 ,1,0.5,\n",
         "kalvex-calc: line 3: input 'XL' is not a plain number: '12,5'. Read as 12. The text from \",5\" on is "
         "ignored. Use 12.5 instead.\n"},
        {"csv with empty fields", {"145", "--csv", "--strict"}, "XL,R\n,\n", header + ",,-1.#IND,\n", ""},
    };
    // clang-format on
    for (const Case& row : cases) ExpectCase(row);
}

// Form 160 gives L = Z / (2 pi f) and C = 1 / (2 pi f Z): for Z = 50 and f = 1000, L is about
// 7.958e-3. E12 offers 8.2e-3, and 8.2 / 7.958 = 1.0304 makes the deviation +3.04 per cent; E6
// offers 6.8e-3, which makes it -14.55. The outputs fu, B, N and Q get no extra lines. A part that
// comes out zero, negative or infinite keeps its extra columns with empty cells, so the CSV rows
// stay as wide as the header.
TEST(KalvexCalcStandard, AddsTheNearestStandardValueAndItsDeviation) {
    // clang-format off
    const Case cases[] = {
        {"single mode", {"160", "Z=50", "f=1000", "--standard", "E12"}, "",
         "L = 7.95774712478302e-003\nL_E12 = 8.2e-003\nL_E12_deviation = +3.04\n"
         "C = 3.18309884991321e-006\nC_E12 = 3.3e-006\nC_E12_deviation = +3.67\n",
         ""},
        {"only the parts", {"--standard", "E24", "179", "fc=1000", "fl=900", "Z=50"}, "",
         "fu = 1111.11111111111\nB = 211.111111111111\n"
         "L1 = 1.67996883745419e-003\nL1_E24 = 1.6e-003\nL1_E24_deviation = -4.76\n"
         "L2 = 3.7694591643709e-002\nL2_E24 = 3.9e-002\nL2_E24_deviation = +3.46\n"
         "C1 = 1.50778366574836e-005\nC1_E24 = 1.5e-005\nC1_E24_deviation = -0.52\n"
         "C2 = 6.71987534981677e-007\nC2_E24 = 6.8e-007\nC2_E24_deviation = +1.19\n",
         ""},
        {"the number of windings is no part", {"143", "D=1", "l=2", "L=4700", "--standard", "E6"}, "", "N = 44.\n",
         ""},
        {"nanohenry", {"142", "D=1", "l=2", "N=10", "--standard", "e6"}, "",
         "L = 246.740111875937\nL_E6 = 220.\nL_E6_deviation = -10.84\n", ""},
        {"a form without parts", {"145", "XL=100", "R=2", "--standard", "E192"}, "", "Q = 50.\n", ""},
        {"no standard value of infinity", {"160", "Z=50", "f=0", "--standard", "E6"}, "",
         "L = 1.#INF\nL_E6 = \nL_E6_deviation = \nC = 1.#INF\nC_E6 = \nC_E6_deviation = \n", ""},
        {"csv", {"160", "--standard", "E24", "--csv"}, "Z,f\n50,1000\n50,1e400\n-50,1000\n50,0\n",
         "Z,f,L,L_E24,L_E24_deviation,C,C_E24,C_E24_deviation,warning\n"
         "50,1000,7.95774712478302e-003,8.2e-003,+3.04,3.18309884991321e-006,3.3e-006,+3.67,\n"
         "50,1e400,0.,,,0.,,,\n"
         "-50,1000,-7.95774712478302e-003,,,-3.18309884991321e-006,,,\n"
         "50,0,1.#INF,,,1.#INF,,,\n",
         ""},
        {"csv with both options", {"--strict", "--standard", "E96", "160", "--csv"}, "Z,f\n50,1000\n50,1k\n",
         "Z,f,L,L_E96,L_E96_deviation,C,C_E96,C_E96_deviation,warning\n"
         "50,1000,7.95774712478302e-003,7.87e-003,-1.10,3.18309884991321e-006,3.16e-006,-0.73,\n",
         "kalvex-calc: line 3: input 'f' is not a plain number: '1k'. Read as 1. The text from \"k\" on is "
         "ignored. Use 1000 instead.\n"},
        {"series after an equals sign", {"160", "Z=50", "f=1000", "--standard=E6"}, "",
         "L = 7.95774712478302e-003\nL_E6 = 6.8e-003\nL_E6_deviation = -14.55\n"
         "C = 3.18309884991321e-006\nC_E6 = 3.3e-006\nC_E6_deviation = +3.67\n",
         ""},
        // Wrong calls.
        {"no series", {"160", "--standard"}, "", "",
         "kalvex-calc: --standard needs a series (E6, E12, E24, E48, E96 or E192)\n"},
        {"unknown series", {"160", "--standard", "E25"}, "", "",
         "kalvex-calc: unknown series 'E25' for --standard (E6, E12, E24, E48, E96 or E192)\n"},
        {"a form where the series goes", {"--standard", "160"}, "", "",
         "kalvex-calc: unknown series '160' for --standard (E6, E12, E24, E48, E96 or E192)\n"},
        {"series given twice", {"160", "--standard", "E6", "--standard=E12"}, "", "",
         "kalvex-calc: --standard given twice\n"},
        {"empty series after an equals sign", {"160", "--standard="}, "", "",
         "kalvex-calc: unknown series '' for --standard (E6, E12, E24, E48, E96 or E192)\n"},
        {"series with a control character", {"160", "--standard", "E1\n2"}, "", "",
         "kalvex-calc: unknown series 'E1?2' for --standard (E6, E12, E24, E48, E96 or E192)\n"},
        {"series with a C1 control", {"160", "--standard", "E1\xC2\x9B"}, "", "",
         "kalvex-calc: unknown series 'E1?' for --standard (E6, E12, E24, E48, E96 or E192)\n"},
    };
    // clang-format on
    for (const Case& row : cases) ExpectCase(row);
}

// Each row expects an empty answer, also where standard input holds good records: the options are
// judged before a record is answered. The response commands use two wordings: --standard "does not
// go with" them, while --csv for response, and --marks and --list for netlist, are "unknown".
TEST(KalvexCalcOptions, AreRefusedWhereTheyDoNothing) {
    // Ends the messages about --from, --to and --points. --marks has its own ending, since netlist
    // refuses it too.
    const std::string response = " (only with response and netlist)\n";
    // clang-format off
    const Case cases[] = {
        // --list takes none.
        {"--strict with --list", {"--list", "--strict"}, "", "", "kalvex-calc: --strict does not go with --list\n"},
        {"--standard with --list", {"--standard", "E12", "--list"}, "", "", "kalvex-calc: --standard does not go with --list\n"},
        {"--csv with --list", {"--list", "--csv"}, "", "", "kalvex-calc: --csv does not go with --list\n"},
        {"--list twice", {"--list", "--list"}, "", "", "kalvex-calc: --list given twice\n"},
        {"--from with --list", {"--list", "--from", "1"}, "", "", "kalvex-calc: --from does not go with --list" + response},
        {"--to with --list", {"--list", "--to", "1"}, "", "", "kalvex-calc: --to does not go with --list" + response},
        {"--points with --list", {"--list", "--points", "3"}, "", "", "kalvex-calc: --points does not go with --list" + response},
        {"--marks with --list", {"--list", "--marks"}, "", "", "kalvex-calc: --marks does not go with --list (only with response)\n"},
        {"--strict with --list FORM", {"--list", "145", "--strict"}, "", "", "kalvex-calc: --strict does not go with --list\n"},
        {"--standard with --list FORM", {"--list", "160", "--standard=E6"}, "", "", "kalvex-calc: --standard does not go with --list\n"},
        {"--csv with --list FORM", {"--list", "145", "--csv"}, "", "", "kalvex-calc: --csv does not go with --list\n"},
        {"--marks with --list FORM", {"--list", "179", "--marks"}, "", "", "kalvex-calc: --marks does not go with --list (only with response)\n"},
        // A calculation takes --strict and --standard, once each.
        {"--strict twice", {"--strict", "145", "XL=1", "--strict"}, "", "", "kalvex-calc: --strict given twice\n"},
        {"--list with a calculation", {"145", "XL=1", "--list"}, "", "", "kalvex-calc: --list does not go with a calculation\n"},
        {"--from with a calculation", {"160", "Z=50", "f=1", "--from", "1"}, "", "",
         "kalvex-calc: --from does not go with a calculation" + response},
        {"--to with a calculation", {"160", "--to", "1"}, "", "", "kalvex-calc: --to does not go with a calculation" + response},
        {"--points with a calculation", {"160", "--points", "3"}, "", "",
         "kalvex-calc: --points does not go with a calculation" + response},
        {"--marks with a calculation", {"179", "--marks"}, "", "",
         "kalvex-calc: --marks does not go with a calculation (only with response)\n"},
        // So does --csv.
        {"--list with --csv", {"145", "--csv", "--list"}, "XL,R\n1,2\n", "", "kalvex-calc: --list does not go with --csv\n"},
        {"--from with --csv", {"160", "--csv", "--from", "1"}, "Z,f\n50,1\n", "",
         "kalvex-calc: --from does not go with --csv" + response},
        {"--marks with --csv", {"179", "--csv", "--marks"}, "", "", "kalvex-calc: --marks does not go with --csv (only with response)\n"},
        // The response commands take --strict and their own.
        {"--standard with response", {"response", "160", "Z=50", "f=1000", "--standard", "E12"}, "", "",
         "kalvex-calc: --standard does not go with response\n"},
        {"--standard with netlist", {"--standard", "E6", "netlist", "160", "Z=50", "f=1000"}, "", "",
         "kalvex-calc: --standard does not go with netlist\n"},
        {"--marks with netlist", {"netlist", "160", "Z=50", "f=1000", "--marks"}, "", "",
         "kalvex-calc: unknown option '--marks' for netlist\n"},
        {"--csv with response", {"response", "160", "--csv"}, "", "", "kalvex-calc: unknown option '--csv' for response\n"},
        {"--list with netlist", {"netlist", "160", "--list"}, "", "", "kalvex-calc: unknown option '--list' for netlist\n"},
    };
    // clang-format on
    for (const Case& row : cases) ExpectCase(row);
}

// Takes `room` bytes, then fails as a full disk does.
class FullBuffer : public std::streambuf {
public:
    // Sets no put area, so the stream hands each byte to overflow(), where the room is counted
    // exactly.
    explicit FullBuffer(std::size_t room) : m_room(room) {}
    std::string taken;

protected:
    // Returning eof reports the failure to the std::ostream above, which then sets its badbit. A
    // flush goes to the base class's sync(), which succeeds, so a writer learns of the full disk
    // from the stream's state after a write.
    int_type overflow(int_type c) override {
        // Called with eof there is no byte to store, and not_eof gives a value that means success.
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        if (taken.size() >= m_room) return traits_type::eof();
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t m_room;
};

// The room decides where the write breaks: 5 bytes cut the CSV header after "XL,R,", while
// kHeader.size() + 3 = 18 lets through the 15 bytes of the header and the first 3 of the row after
// it. Wherever it breaks, the status must be 2 and the message the same.
TEST(KalvexCalcBadCalls, AnAnswerThatCannotBeWrittenIsAFault) {
    struct Row {
        const char* name;
        std::vector<std::string_view> args;
        std::string input;
        std::size_t room;
    };
    // clang-format off
    const Row rows[] = {
        {"list", {"--list"}, "", 100},
        {"help", {"--help"}, "", 10},
        {"one calculation", {"142", "D=1", "l=2", "N=10"}, "", 5},
        {"csv header", {"145", "--csv"}, "XL,R\n1,2\n", 5},
        {"csv rows", {"145", "--csv"}, "XL,R\n1,2\n3,4\n5,6\n", kHeader.size() + 3},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextSource in(row.input, 1 << 16, false);
        FullBuffer full(row.room);
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(KalvexCalc(row.args, in, out, err), 2);
        EXPECT_EQ(err.str(), "kalvex-calc: cannot write to standard output\n");
    }
}

// Form 152 warns at h = 1 and not at h = 3, both with d = 2. Standard error has no room at all:
// the warning is lost and the status becomes 2, but the results must still have gone out whole.
// The second row shows that an unwritable standard error is no fault when nothing is to be written
// there.
TEST(KalvexCalcBadCalls, AWarningThatCannotBeToldIsAFaultAfterTheResults) {
    struct Row {
        const char* name;
        std::vector<std::string_view> args;
        std::string out;
        int status;
    };
    // clang-format off
    const Row rows[] = {
        {"a warning", {"152", "l=10", "d=2", "h=1"}, "C = 8.02138442734264\n", 2},
        {"no warning", {"152", "l=10", "d=2", "h=3"}, "C = 3.10309508362494\n", 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextSource in("");
        std::ostringstream out;
        FullBuffer full(0);
        std::ostream err(&full);
        EXPECT_EQ(KalvexCalc(row.args, in, out, err), row.status);
        EXPECT_EQ(out.str(), row.out);
    }
}

// ---------------------------------------------------------------------------
// Through the real program.

// Runs kalvex-calc with the arguments, feeds it the generator's pieces on
// standard input (nullptr: an empty input) while reading what it answers.
struct ProgramRun {
    // Stays -1 when the pipes could not be made and is -1 when a signal ended the program, so
    // neither passes for an exit status, which is 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

// Forks and starts the real program with its standard streams on pipes, then serves all three from
// one poll() loop. Sending and reading must alternate: if this side sent a hundred megabytes
// before reading, a program that answers as it reads would stop on a full output pipe, and both
// would wait for each other. nextPiece is called for more when the last piece has gone out; an
// empty piece ends the input.
ProgramRun RunProgram(const std::vector<const char*>& args,
                      const std::function<std::string()>& nextPiece) {
    // Not ignored, the signal would kill the tests at such a write; ignored, the write fails with
    // EPIPE, which ends the sending below. The setting stays for the whole test process and passes
    // through exec to the program as well.
    signal(SIGPIPE, SIG_IGN);  // the program may end before it has read everything
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // The program uses the copies that dup2 has made. The originals must go, above all in[1]:
        // a child that held the write end of its own input open would not see the end of it.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>("kalvex-calc")};
        for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
        argv.push_back(nullptr);
        execv(KALVEX_CALC_PATH, argv.data());
        // _exit, not exit: the child is a copy of the test process and must not run its exit
        // handlers or write out its buffered output a second time. It is reached when execv fails;
        // 127 is what a shell reports for a command it cannot find, and no test here expects it.
        _exit(127);
    }
    // The parent keeps just its own ends. With out[1] or err[1] still open here, the reads would
    // not reach the end of file; with in[0] open, writing to an ended program would not fail.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // A blocking write of a megabyte would wait until the program had taken the lot, with its
    // output unread meanwhile. The flag belongs to this end of the pipe; the program's own reads
    // still block as usual.
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    ProgramRun run;
    // With nullptr the piece is empty and the input is closed before the loop, so the empty
    // std::function is not called further down.
    std::string piece = nextPiece ? nextPiece() : "";
    std::size_t sent = 0;
    // From here on -1 marks a closed pipe; poll() passes over negative descriptors and reports
    // nothing for them.
    int toChild = in[1];
    if (piece.empty()) {
        close(toChild);
        toChild = -1;
    }
    int fromChild[2] = {out[0], err[0]};
    std::string* into[2] = {&run.out, &run.err};
    std::vector<char> buffer(1 << 16);
    while (toChild >= 0 || fromChild[0] >= 0 || fromChild[1] >= 0) {
        pollfd fds[3] = {
            {toChild, POLLOUT, 0}, {fromChild[0], POLLIN, 0}, {fromChild[1], POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // POLLERR is how a pipe without a reader shows itself. It must lead to the write, whose
        // failure then closes the pipe; otherwise poll() would return at once on each round and
        // the loop would not end.
        if (toChild >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // May take only part of the piece: if 65536 of 1048576 bytes go, sent becomes 65536
            // and the next round starts there.
            const ssize_t count = write(toChild, piece.data() + sent, piece.size() - sent);
            bool done = false;
            if (count > 0) {
                sent += static_cast<std::size_t>(count);
                if (sent == piece.size()) {
                    // Fetched when the last piece is out whole, so the input is held one piece at
                    // a time. An empty one means the end, so a generator must not give one
                    // earlier.
                    piece = nextPiece();
                    sent = 0;
                    done = piece.empty();
                }
            } else if (errno != EAGAIN && errno != EINTR) {
                done = true;  // it stopped reading
            }
            if (done) {
                close(toChild);
                toChild = -1;
            }
        }
        for (int i = 0; i < 2; ++i) {
            // When the program closes its end, POLLHUP may come without POLLIN; the read then
            // gives 0, which closes this side.
            if (fromChild[i] >= 0 && (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t count = read(fromChild[i], buffer.data(), buffer.size());
                if (count > 0) {
                    into[i]->append(buffer.data(), static_cast<std::size_t>(count));
                } else if (count == 0 || errno != EINTR) {
                    close(fromChild[i]);
                    fromChild[i] = -1;
                }
            }
        }
    }
    int status = 0;
    // Placed after the loop because a program whose output is not read could stick on a full pipe
    // and not end.
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The pieces of a text: a head, `size` bytes of `fill` in pieces of a
// megabyte, then a tail.
std::function<std::string()> Generator(std::string head, std::size_t size, char fill,
                                       std::string tail) {
    // Kept behind a shared_ptr: copying a std::function copies its lambda, and the copies must go
    // on from one common position. A generator therefore serves a single run.
    struct State {
        std::string head, tail;
        std::size_t left;
        char fill;
        int stage = 0;
    };
    auto state = std::make_shared<State>(State{std::move(head), std::move(tail), size, fill});
    return [state]() -> std::string {
        // Stage 0 gives the head, 1 the fill bytes until left is 0 and then the tail, 2 the empty
        // piece that ends the input. The head must not be empty, as RunProgram would take it for
        // the end.
        if (state->stage == 0) {
            state->stage = 1;
            return state->head;
        }
        if (state->stage == 1 && state->left > 0) {
            // 104857600 bytes give 100 full pieces; a size that is no multiple of 1048576 ends
            // with a shorter one.
            const std::size_t count = std::min<std::size_t>(state->left, 1 << 20);
            state->left -= count;
            return std::string(count, state->fill);
        }
        // Reached in the same call when left is 0, so no empty piece comes between the fill and
        // the tail.
        if (state->stage == 1) {
            state->stage = 2;
            return state->tail;
        }
        return "";
    };
}

constexpr std::size_t kHundredMegabytes = std::size_t{100} << 20;

// The field comes back as it went in, so a plain comparison of the answer would print a hundred
// megabytes on failure. The size, the start, the run of zeros and the end are checked apart
// instead.
TEST(KalvexCalcBadCalls, TakesAHundredMegabyteFieldFromAStream) {
    // XL = 100.000...0 (a hundred megabytes of zeros), R = 2: Q = 50.
    const ProgramRun run =
        RunProgram({"145", "--csv"}, Generator("R,XL\n2,100.", kHundredMegabytes, '0', "\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.substr(0, 200), "");
    const std::string header = "R,XL,Q,warning\n2,100.";
    // 6 is the length of the row's end: a comma, "50.", a comma and the line break. ASSERT,
    // because the checks below take parts at offsets that need this size.
    ASSERT_EQ(run.out.size(), header.size() + kHundredMegabytes + 6);
    EXPECT_EQ(run.out.substr(0, header.size()), header);
    // The first character after the start that is not a zero must be the comma right behind the
    // last zero, which checks the whole run without a second copy of it.
    EXPECT_EQ(run.out.find_first_not_of('0', header.size()), header.size() + kHundredMegabytes);
    EXPECT_EQ(run.out.substr(header.size() + kHundredMegabytes), ",50.,\n");
}

// Here the long field is a name that form 145 does not have. The message must show 40 of its bytes
// and its length, 104857600, and the record after the header gets no answer.
TEST(KalvexCalcBadCalls, NamesAHundredMegabyteHeaderFieldInOneShortLine) {
    const ProgramRun run =
        RunProgram({"145", "--csv"}, Generator("R,", kHundredMegabytes, 'y', "\n1,2\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.substr(0, 200), "");  // (a short look: a failure must not print 100 MB)
    // Ends the test before the next comparison, which would print the message in full if the name
    // had come through uncut.
    ASSERT_LT(run.err.size(), 200u) << "a message of " << run.err.size() << " bytes";
    EXPECT_EQ(run.err, "kalvex-calc: line 1: form 145 has no field '" + std::string(40, 'y') +
                           "...' (" + std::to_string(kHundredMegabytes) + " bytes)\n");
}

// nullptr closes the program's input before a byte is sent, which must give the same message as
// input of blank lines alone.
TEST(KalvexCalcBadCalls, AnswersAnEmptyStreamWithItsError) {
    const ProgramRun run = RunProgram({"145", "--csv"}, nullptr);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kalvex-calc: missing header row on standard input\n");
}

}  // namespace
