// How an input text was read: the marker, the description, the suggestion.
#include "values/reading.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Checks what ReadInput reports about a typed text: the number the form reads, whether the field
// is marked, the sentence that explains it and a suggested replacement. The tables go through
// CheckReading, which also converts texts back with TextToNumber to see that the reported parts
// agree with the form's own reading. A random test then holds the same rules against texts nobody
// listed, and a last one tries a text of several megabytes. Doubles are compared by their bits,
// which demands exact equality and tells 0 from -0.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct ReadingCase {
    const char* name;
    const char* text;
    const char* read;  // what the form reads, as the program writes it
    bool marked;
    const char* description;  // "" when unmarked
    const char* suggestion;   // "" when none
    double meant;             // the value the suggestion stands for (when there is one)
};

// Beyond comparing the fields with the row, this ties them to each other: the command text must
// follow from the suggestion, and the length read must cover what made up the number. Without a
// unit, prefixes are scaled to the plain number.
void CheckReading(const ReadingCase& row, const std::optional<Unit>& unit) {
    SCOPED_TRACE(row.name);
    const InputReading reading = ReadInput(row.text, unit);
    EXPECT_EQ(reading.read, row.read);
    EXPECT_EQ(reading.marked, row.marked);
    EXPECT_EQ(reading.description, row.description);
    EXPECT_EQ(reading.suggestion, row.suggestion);
    EXPECT_EQ(reading.useCommand, *row.suggestion ? std::string("Use ") + row.suggestion : "");
    // The part up to readLength must give the same number as the whole text, so the rest really
    // had no effect. For "2k5" both "2" and "2k5" have to read as 2.
    EXPECT_EQ(Bits(TextToNumber(std::string_view(row.text).substr(0, reading.readLength))),
              Bits(TextToNumber(row.text)));
    if (*row.suggestion) {
        // The suggestion has to survive the form's own reader: "1e-7" must give the very double
        // that 100e-9 is, not one a rounding step away. It must also be a plain number, or taking
        // it would leave the field marked again.
        EXPECT_EQ(Bits(TextToNumber(reading.suggestion)), Bits(row.meant)) << reading.suggestion;
        EXPECT_TRUE(IsPlainNumber(reading.suggestion)) << reading.suggestion;
    }
}

// A prefix letter between digits stands for the decimal point, so "4k7" is 4.7 times 1000 and
// suggests "4700". When no number was found at the start, as in "abc", the description stops after
// "Read as 0." and quotes no rest. Empty texts and "-0" read as 0 without a mark.
TEST(ReadInput, TellsHowTheTypedTextsWereRead) {
    // clang-format off
    const ReadingCase rows[] = {
        {"decimal comma", "2,5", "2.", true, "Read as 2. The text from \",5\" on is ignored.", "2.5", 2.5},
        {"prefix as the point", "2k5", "2.", true, "Read as 2. The text from \"k5\" on is ignored.", "2500", 2500},
        {"resistor code", "4k7", "4.", true, "Read as 4. The text from \"k7\" on is ignored.", "4700", 4700},
        {"nano", "100n", "100.", true, "Read as 100. The text from \"n\" on is ignored.", "1e-7", 100e-9},
        {"micro sign", "2.2\u00B5", "2.2", true, "Read as 2.2. The text from \"\u00B5\" on is ignored.", "2.2e-6", 2.2e-6},
        {"prefix after a blank", "10 k", "10.", true, "Read as 10. The text from \" k\" on is ignored.", "10000", 10000},
        {"exponent letter alone", "1e", "1.", true, "Read as 1. The text from \"e\" on is ignored.", "", 0},
        {"blanks around a number", "  7 ", "7.", false, "", "", 0},
        {"no number", "abc", "0.", true, "Read as 0.", "", 0},
        {"empty", "", "0.", false, "", "", 0},
        {"negative zero", "-0", "0.", false, "", "", 0},
        {"the program's own infinity", "1.#INF", "1.", true, "Read as 1. The text from \"#INF\" on is ignored.", "", 0},
        {"decimal comma after two digits", "12,5", "12.", true, "Read as 12. The text from \",5\" on is ignored.", "12.5", 12.5},
    };
    // clang-format on
    for (const ReadingCase& row : rows) CheckReading(row, std::nullopt);
}

// A suggestion appears where the text has one likely meaning. "1,000" may be one or one thousand
// and gets none, but "0,125" and "1234,567" cannot be grouped thousands, so their comma is taken
// as a decimal point. An exponent after a decimal comma is applied, so "1,5e3" gives 1500, but an
// exponent and a prefix together give nothing. The digits are moved as text and not through a
// double, which keeps all 18 of "1.23456789012345678k".
TEST(ReadInput, SuggestsOnlyWhatIsObvious) {
    // clang-format off
    const ReadingCase rows[] = {
        // A comma before exactly three digits may be a thousands separator.
        {"one thousand or one", "1,000", "1.", true, "Read as 1. The text from \",000\" on is ignored.", "", 0},
        {"three digits each side", "999,999", "999.", true, "Read as 999. The text from \",999\" on is ignored.", "", 0},
        {"thousands with a prefix", "1,000k", "1.", true, "Read as 1. The text from \",000k\" on is ignored.", "", 0},
        {"no thousands after 0", "0,125", "0.", true, "Read as 0. The text from \",125\" on is ignored.", "0.125", 0.125},
        {"no thousands after four digits", "1234,567", "1234.", true, "Read as 1234. The text from \",567\" on is ignored.", "1234.567", 1234.567},
        {"four decimals", "1,0000", "1.", true, "Read as 1. The text from \",0000\" on is ignored.", "1", 1},
        {"comma first", ",5", "0.", true, "Read as 0.", "0.5", 0.5},
        {"negative comma", "-2,5", "-2.", true, "Read as -2. The text from \",5\" on is ignored.", "-2.5", -2.5},
        {"two commas", "1,5,3", "1.", true, "Read as 1. The text from \",5,3\" on is ignored.", "", 0},
        {"point and comma", "1.000,5", "1.", true, "Read as 1. The text from \",5\" on is ignored.", "", 0},
        {"comma without digits", "5,", "5.", true, "Read as 5. The text from \",\" on is ignored.", "", 0},
        // A decimal comma with an exponent; the exponent ends the text.
        {"comma and exponent", "1,5e3", "1.", true, "Read as 1. The text from \",5e3\" on is ignored.", "1500", 1500},
        {"comma and negative exponent", "-2,25E-12", "-2.", true, "Read as -2. The text from \",25E-12\" on is ignored.", "-2.25e-12", -2.25e-12},
        {"comma, exponent and blanks", "4,7e+3 ", "4.", true, "Read as 4. The text from \",7e+3\" on is ignored.", "4700", 4700},
        {"comma and an exponent without digits", "1,5e", "1.", true, "Read as 1. The text from \",5e\" on is ignored.", "", 0},
        {"comma, exponent and a prefix", "1,5e3k", "1.", true, "Read as 1. The text from \",5e3k\" on is ignored.", "", 0},
        {"comma and an exponent past the largest number", "1,5e999", "1.", true, "Read as 1. The text from \",5e999\" on is ignored.", "", 0},
        {"thousands and an exponent", "1,500e3", "1.", true, "Read as 1. The text from \",500e3\" on is ignored.", "", 0},
        // Prefixes.
        {"comma and prefix", "2,2\u00B5", "2.", true, "Read as 2. The text from \",2\u00B5\" on is ignored.", "2.2e-6", 2.2e-6},
        {"pico", "4.7p", "4.7", true, "Read as 4.7. The text from \"p\" on is ignored.", "4.7e-12", 4.7e-12},
        {"u for micro", "100u", "100.", true, "Read as 100. The text from \"u\" on is ignored.", "0.0001", 1e-4},
        {"below 1e-4 an exponent", "47u", "47.", true, "Read as 47. The text from \"u\" on is ignored.", "4.7e-5", 4.7e-5},
        {"Greek mu", "2.2 \u03BC", "2.2", true, "Read as 2.2. The text from \" \u03BC\" on is ignored.", "2.2e-6", 2.2e-6},
        {"milli", "5m", "5.", true, "Read as 5. The text from \"m\" on is ignored.", "0.005", 0.005},
        {"giga in full digits", "1G", "1.", true, "Read as 1. The text from \"G\" on is ignored.", "1000000000", 1e9},
        {"mega as the point", "2M2", "2.", true, "Read as 2. The text from \"M2\" on is ignored.", "2200000", 2.2e6},
        {"nano as the point", "4n7", "4.", true, "Read as 4. The text from \"n7\" on is ignored.", "4.7e-9", 4.7e-9},
        {"leading point", ".5k", "0.5", true, "Read as 0.5. The text from \"k\" on is ignored.", "500", 500},
        {"plus sign", "+3k3", "3.", true, "Read as 3. The text from \"k3\" on is ignored.", "3300", 3300},
        {"zero", "0k", "0.", true, "Read as 0. The text from \"k\" on is ignored.", "0", 0},
        {"exact, never rounded", "1.23456789012345678k", "1.23456789012346", true,
         "Read as 1.23456789012346. The text from \"k\" on is ignored.", "1234.56789012345678", 1234.56789012345678},
        {"exponent then prefix", "1.5e3k", "1500.", true, "Read as 1500. The text from \"k\" on is ignored.", "", 0},
        {"unknown prefix", "5x", "5.", true, "Read as 5. The text from \"x\" on is ignored.", "", 0},
        {"prefix and more", "5kk", "5.", true, "Read as 5. The text from \"kk\" on is ignored.", "", 0},
        {"prefix point with no digit before", "k5", "0.", true, "Read as 0.", "", 0},
        {"unit without a field unit", "12.5 mH", "12.5", true, "Read as 12.5. The text from \" mH\" on is ignored.", "", 0},
        {"blanks inside digits", "1 000", "1.", true, "Read as 1. The text from \" 000\" on is ignored.", "", 0},
        // What the description shows of the rest.
        {"overflow", "1e400x", "1.#INF", true, "Read as 1.#INF. The text from \"x\" on is ignored.", "", 0},
        {"trailing blanks are not quoted", "2,5   ", "2.", true, "Read as 2. The text from \",5\" on is ignored.", "2.5", 2.5},
        {"control characters", "2\t,\n5", "2.", true, "Read as 2. The text from \"?,?5\" on is ignored.", "", 0},
        {"C1 controls, as UTF-8 and as bytes", "2\xC2\x9B[2J\x85", "2.", true,
         "Read as 2. The text from \"?[2J?\" on is ignored.", "", 0},
        {"UTF-8 with bytes 0x80 to 0x9F as it is", "2 \xE2\x82\xAC\xCE\xA9", "2.", true,
         "Read as 2. The text from \" \xE2\x82\xAC\xCE\xA9\" on is ignored.", "", 0},
        {"a long rest is cut short", "1 and a long explanation that goes on", "1.", true,
         "Read as 1. The text from \" and a long explanation \u2026\" on is ignored.", "", 0},
        {"cut at a character boundary", "1xxxxxxxxxxxxxxxxxxxxxxx\u00B5\u00B5", "1.", true,
         "Read as 1. The text from \"xxxxxxxxxxxxxxxxxxxxxxx\u2026\" on is ignored.", "", 0},
        {"blanks only", " \t\r\n", "0.", false, "", "", 0},
        {"a lone sign", "-", "0.", true, "Read as 0.", "", 0},
    };
    // clang-format on
    for (const ReadingCase& row : rows) CheckReading(row, std::nullopt);
}

// The prefix's power of ten less that of the field's unit moves the point: "100n" in a picofarad
// field is 100 times ten to the -9 + 12, so 100000. A typed unit must fit the field, so "100nH"
// gets no suggestion there. In a field of lengths a lone "m" is the metre, elsewhere it is milli:
// "5m" gives 500 in centimetres and 0.005 in ohms. From 2e21 the table expects an exponent, at 1e5
// full digits.
TEST(ReadInput, ScalesPrefixesAndUnitsToTheFieldsUnit) {
    struct FieldCase {
        Unit unit;
        ReadingCase row;
    };
    const Unit picofarad{"F", -12}, farad{"F", 0}, henry{"H", 0}, nanohenry{"H", -9};
    const Unit ohm{"\u03A9", 0}, centimetre{"m", -2}, metre{"m", 0}, megahertz{"Hz", 6};
    // clang-format off
    const FieldCase rows[] = {
        {picofarad, {"nano is nanofarad", "100n", "100.", true, "Read as 100. The text from \"n\" on is ignored.", "100000", 1e5}},
        {picofarad, {"pico is the field's unit", "10p", "10.", true, "Read as 10. The text from \"p\" on is ignored.", "10", 10}},
        {picofarad, {"typed unit", "100nF", "100.", true, "Read as 100. The text from \"nF\" on is ignored.", "100000", 1e5}},
        {picofarad, {"code in picofarad", "4n7", "4.", true, "Read as 4. The text from \"n7\" on is ignored.", "4700", 4700}},
        {picofarad, {"another quantity", "100nH", "100.", true, "Read as 100. The text from \"nH\" on is ignored.", "", 0}},
        {farad, {"farad field", "1,5 mF", "1.", true, "Read as 1. The text from \",5 mF\" on is ignored.", "0.0015", 0.0015}},
        {henry, {"millihenry", "12.5 mH", "12.5", true, "Read as 12.5. The text from \" mH\" on is ignored.", "0.0125", 0.0125}},
        {henry, {"the unit itself", "12.5 H", "12.5", true, "Read as 12.5. The text from \" H\" on is ignored.", "12.5", 12.5}},
        {henry, {"micro as the point", "4\u00B57", "4.", true, "Read as 4. The text from \"\u00B57\" on is ignored.", "4.7e-6", 4.7e-6}},
        {nanohenry, {"microhenry in nanohenry", "4.7\u00B5", "4.7", true, "Read as 4.7. The text from \"\u00B5\" on is ignored.", "4700", 4700}},
        {ohm, {"kiloohm code", "4k7", "4.", true, "Read as 4. The text from \"k7\" on is ignored.", "4700", 4700}},
        {ohm, {"code and ohm sign", "4k7\u03A9", "4.", true, "Read as 4. The text from \"k7\u03A9\" on is ignored.", "4700", 4700}},
        {ohm, {"code and another prefix", "4k7m\u03A9", "4.", true, "Read as 4. The text from \"k7m\u03A9\" on is ignored.", "", 0}},
        {ohm, {"spelled out", "4.7 kOhm", "4.7", true, "Read as 4.7. The text from \" kOhm\" on is ignored.", "4700", 4700}},
        {ohm, {"the label's spelling", "2 Ohms", "2.", true, "Read as 2. The text from \" Ohms\" on is ignored.", "2", 2}},
        {ohm, {"milli is no metre here", "5m", "5.", true, "Read as 5. The text from \"m\" on is ignored.", "0.005", 0.005}},
        {centimetre, {"metre in centimetre", "5m", "5.", true, "Read as 5. The text from \"m\" on is ignored.", "500", 500}},
        {centimetre, {"millimetre in centimetre", "5 mm", "5.", true, "Read as 5. The text from \" mm\" on is ignored.", "0.5", 0.5}},
        {metre, {"metre in metre", "10 m", "10.", true, "Read as 10. The text from \" m\" on is ignored.", "10", 10}},
        {megahertz, {"kilo in megahertz", "100k", "100.", true, "Read as 100. The text from \"k\" on is ignored.", "0.1", 0.1}},
        {megahertz, {"kilohertz in megahertz", "100 kHz", "100.", true, "Read as 100. The text from \" kHz\" on is ignored.", "0.1", 0.1}},
        {megahertz, {"giga in megahertz", "2,4G", "2.", true, "Read as 2. The text from \",4G\" on is ignored.", "2400", 2400}},
        {megahertz, {"giga alone in megahertz", "1G", "1.", true, "Read as 1. The text from \"G\" on is ignored.", "1000", 1000}},
        {Unit{"F", -12}, {"beyond 1e15 an exponent", "2G", "2.", true, "Read as 2. The text from \"G\" on is ignored.", "2e21", 2e21}},
    };
    // clang-format on
    for (const FieldCase& field : rows) CheckReading(field.row, field.unit);
}

// A point needs a digit on one side only, so "5." and "+.5" pass, and the exponent letter may be D
// as well as e. Tabs and line ends count as blanks around the number.
TEST(IsPlainNumber, AcceptsExactlyTheNumbersOfTheGrammarBetweenBlanks) {
    for (const char* text : {"7", "  7 ", "-0", "+.5", "1e5", "1D-3", "\t2.5\n", "5."}) {
        EXPECT_TRUE(IsPlainNumber(text)) << text;
    }
    // "1e" fails for want of exponent digits, though the form reads it as 1. "1.#INF" fails too,
    // although the program writes it itself, so a field holding it is marked.
    for (const char* text : {"", "   ", "2,5", "1e", "1.#INF", "abc", "-", ".", "1 2", "4k7"}) {
        EXPECT_FALSE(IsPlainNumber(text)) << text;
    }
}

TEST(ReadInput, HoldsItsPromisesOnRandomTexts) {
    // Marked exactly when the text is neither blank nor a plain number; a
    // suggestion is itself a plain number and reads unmarked.
    std::mt19937_64 random(23);
    // The pieces are chosen so that numbers, commas, prefixes and units meet often. The last one
    // is a byte that occurs in no valid UTF-8, so broken texts are covered as well.
    const std::string alphabet[] = {"0", "1", "5", "9",      ".", ",", "e",   "-", "+",  " ",   "k",
                                    "n", "m", "M", "\u00B5", "F", "H", "Ohm", "x", "\t", "\xff"};
    const std::optional<Unit> units[] = {std::nullopt, Unit{"F", -12}, Unit{"\u03A9", 0},
                                         Unit{"m", -2}};
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // Gives 0 to 11 pieces, so the empty text occurs too. In bytes a text can be longer, as
        // "Ohm" alone adds three.
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) text += alphabet[random() % std::size(alphabet)];
        const std::optional<Unit>& unit = units[random() % std::size(units)];
        const InputReading reading = ReadInput(text, unit);
        std::string_view trimmed = text;
        // Blank and tab are the blanks in the alphabet, so these two suffice. Trimming the front
        // is enough, because the result is only asked whether anything is left.
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
            trimmed.remove_prefix(1);
        // A blank text is not a plain number but must stay unmarked, hence the first condition. An
        // assertion stops the test at the first failing text, which the message quotes.
        ASSERT_EQ(reading.marked, !trimmed.empty() && !IsPlainNumber(text)) << '"' << text << '"';
        ASSERT_EQ(reading.read, NumberToText(TextToNumber(text)));
        ASSERT_EQ(reading.description.empty(), !reading.marked) << '"' << text << '"';
        // The rule runs one way: a suggestion requires a mark, while a marked text may well have
        // none, as "5x" does.
        if (!reading.suggestion.empty()) {
            ASSERT_TRUE(reading.marked) << '"' << text << '"';
            ASSERT_TRUE(IsPlainNumber(reading.suggestion))
                << '"' << text << "\" -> " << reading.suggestion;
            // The suggestion is read back with the same unit. It carries no prefix or unit of its
            // own, so taking it must settle the field in one step.
            ASSERT_FALSE(ReadInput(reading.suggestion, unit).marked);
        }
    }
}

// Time that grows with the square of the length, or one nested call per character, would not get
// through this text in practice.
TEST(ReadInput, TakesAHugeText) {
    // 8 << 20 is 8388608 digits, far more than a double can hold, so the number read overflows to
    // the infinity text expected below.
    const std::string digits(8 << 20, '7');
    const InputReading reading = ReadInput(digits + ",5k");
    EXPECT_TRUE(reading.marked);
    EXPECT_EQ(reading.read, "1.#INF");
    EXPECT_EQ(reading.description, "Read as 1.#INF. The text from \",5k\" on is ignored.");
    // With N = 8388608 digits before the comma the first 7 stands for ten to the N - 1, and the
    // "k" adds 3, which makes the exponent 8388610. The literal holds seven of the sevens, the
    // string adds the other N - 7, and the 5 after the comma ends the digits. Nothing is rounded,
    // although the value is beyond a double.
    EXPECT_EQ(reading.suggestion, "7.777777" + std::string((8 << 20) - 7, '7') + "5e8388610");
}

}  // namespace
