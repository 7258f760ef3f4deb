// What the windows and kalvex-calc show beside the fields: labels, the
// readout of a result and its standard values.
#include "values/readout.h"

#include "forms/runner.h"
#include "numbers/numbers.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

// A label is looked up by form number and control id together. An unknown form, an unknown control
// and the shared id of static texts all give an empty string instead of an error, so callers must
// be ready for a field without a label.
TEST(FieldLabel, IsTheTextOnTheFieldsRow) {
    EXPECT_EQ(FieldLabel(142, IDC_INDUCTANCE), "Inductance (nH) :");
    EXPECT_EQ(FieldLabel(142, IDC_DIAMETER), "Diameter of winding (cm) :");
    EXPECT_EQ(FieldLabel(143, IDC_INDUCTANCE), "Inductance (nH) :");
    EXPECT_EQ(FieldLabel(146, IDC_INDUCTANCE), "Inductance of wire (\u00B5H) :");
    EXPECT_EQ(FieldLabel(999, IDC_INDUCTANCE), "");
    EXPECT_EQ(FieldLabel(142, 4242), "");
    EXPECT_EQ(FieldLabel(142, IDC_STATIC), "");
}

// The label supplies the unit, and the rest goes as in ReadInput: "100n" beside "(pF)" shifts by
// -9+12 places to "100000". "Number of windings" names no unit, so "1k2" is simply 1200.
TEST(ReadField, ReadsInTheUnitOfTheLabel) {
    EXPECT_EQ(ReadField("Capacitance (pF) :", "100n").suggestion, "100000");
    EXPECT_EQ(ReadField("Inductance (nH) :", "4.7\u00B5").suggestion, "4700");
    EXPECT_EQ(ReadField("Number of windings :", "1k2").suggestion, "1200");
    EXPECT_EQ(ReadField("Diameter of winding (cm) :", "5 mm").suggestion, "0.5");
    EXPECT_FALSE(ReadField("Inductance (nH) :", "12").marked);
}

// One result field: its label and text go in, the other members are what ReadResult must make of
// them.
struct ResultCase {
    const char* name;
    const char* label;
    const char* text;
    // Empty when no readout is expected, either because the label has no unit or because the text
    // holds no finite number.
    const char* engineering;
    PartQuantity part;
    bool hasStandardValues;
};

TEST(ReadResult, AddsTheEngineeringReadoutAndOffersStandardValues) {
    // clang-format off
    const ResultCase rows[] = {
        {"capacitance", "Capacitance (F) :", "1.50778366574836e-003", "1.508 mF", PartQuantity::Capacitance, true},
        {"inductance", "Inductance 1 (H) :", "0.167996883745419", "168 mH", PartQuantity::Inductance, true},
        {"resistance", "Resistance (Ohms) :", "47000.", "47 k\u03A9", PartQuantity::Resistance, true},
        {"nanohenry", "Inductance (nH) :", "246.740111875937", "246.7 nH", PartQuantity::Inductance, true},
        {"impedance", "Z (Ohms) :", "50.", "50 \u03A9", PartQuantity::None, false},
        {"frequency", "Frequency (Hz) :", "159154.943091895", "159.2 kHz", PartQuantity::None, false},
        {"no unit", "Q :", "12.5", "", PartQuantity::None, false},
        {"infinite", "Inductance (H) :", "1.#INF", "", PartQuantity::Inductance, false},
        {"invalid", "Capacitance (F) :", "-1.#IND", "", PartQuantity::Capacitance, false},
        {"zero", "Capacitance (F) :", "0.", "0 F", PartQuantity::Capacitance, false},
        {"negative", "Capacitance (F) :", "-4.7e-009", "-4.7 nF", PartQuantity::Capacitance, false},
        {"empty", "Capacitance (F) :", "", "", PartQuantity::Capacitance, false},
    };
    // clang-format on
    for (const ResultCase& row : rows) {
        SCOPED_TRACE(row.name);
        const ResultReadout readout = ReadResult(row.label, row.text);
        EXPECT_EQ(readout.engineering, row.engineering);
        EXPECT_EQ(readout.copyCommand,
                  *row.engineering ? std::string("Copy as ") + row.engineering : "");
        EXPECT_EQ(readout.part, row.part);
        EXPECT_EQ(readout.hasStandardValues, row.hasStandardValues);
        // The flag and the list must agree, since a caller may offer the standard values by the
        // flag and fetch the lines later.
        EXPECT_EQ(StandardValueLines(row.label, row.text).empty(), !row.hasStandardValues);
    }
}

// Deviations are relative to the result, not to the standard value: (1.5 - 1.50778) / 1.50778 is
// -0.52 %, and 2.2 mF lies 45.91 % above.
TEST(StandardValueLines, ListEverySeriesWithBothNeighbours) {
    const std::vector<StandardValueLine> lines =
        StandardValueLines("Capacitance (F) :", "1.50778366574836e-003");
    // clang-format off
    const char* const expected[] = {
        "E6: 1.5 mF (-0.52 %), 2.2 mF (+45.91 %)",   "E12: 1.5 mF (-0.52 %), 1.8 mF (+19.38 %)",
        "E24: 1.5 mF (-0.52 %), 1.6 mF (+6.12 %)",   "E48: 1.47 mF (-2.51 %), 1.54 mF (+2.14 %)",
        "E96: 1.5 mF (-0.52 %), 1.54 mF (+2.14 %)",  "E192: 1.5 mF (-0.52 %), 1.52 mF (+0.81 %)",
    };
    // clang-format on
    ASSERT_EQ(lines.size(), std::size(expected));
    // The size was asserted first because the loop indexes expected by the position in lines.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].series, kAllESeries[i]);
        EXPECT_EQ(lines[i].text, expected[i]);
        EXPECT_FALSE(lines[i].isMember);
        // In E48 the upper neighbour is nearer, +2.14 % against -2.51 %. In the other five series
        // 1.5 mF below is the nearer one.
        EXPECT_EQ(lines[i].nearestIsAbove, lines[i].series == ESeries::E48);
    }
    // The text is in the program's own number form with a three-digit exponent, as the result
    // itself is. The prefixed form and the deviation, without its percent sign, are kept apart
    // from it.
    EXPECT_EQ(lines[3].below.text, "1.47e-003");
    EXPECT_EQ(lines[3].below.engineering, "1.47 mF");
    EXPECT_EQ(lines[3].below.deviation, "-2.51");
    EXPECT_EQ(lines[3].above.text, "1.54e-003");
}

TEST(StandardValueLines, GiveTheValuesInTheResultsOwnUnit) {
    const std::vector<StandardValueLine> lines = StandardValueLines("Inductance (nH) :", "1234.5");
    ASSERT_EQ(lines.size(), 6u);
    // Lines come in the order of kAllESeries, so index 1 is E12.
    const StandardValueLine& e12 = lines[1];
    EXPECT_EQ(e12.below.text, "1200.");
    EXPECT_EQ(e12.below.engineering, "1.2 \u00B5H");
    EXPECT_EQ(e12.above.text, "1500.");
    EXPECT_EQ(e12.text, "E12: 1.2 \u00B5H (-2.79 %), 1.5 \u00B5H (+21.51 %)");
}

// Membership is decided for each series by itself. 4.7 belongs to E6 and E192, which show one
// value at 0.00 %, but not to E48, which still lists 4.64 and 4.87 as neighbours.
TEST(StandardValueLines, ShowAMemberOnce) {
    const std::vector<StandardValueLine> lines =
        StandardValueLines("Capacitance 1 (F) :", "4.7e-009");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[0].isMember);
    EXPECT_EQ(lines[0].text, "E6: 4.7 nF (0.00 %)");
    EXPECT_EQ(lines[5].text, "E192: 4.7 nF (0.00 %)");
    EXPECT_EQ(lines[3].text, "E48: 4.64 nF (-1.28 %), 4.87 nF (+3.62 %)");
}

TEST(StandardValueLines, AreOfferedWhereverTheFormsComputeAPart) {
    // Every part output of every form, calculated from inputs of 1: a
    // positive finite value offers six lines, anything else none.
    for (const FormInfo& form : AllForms()) {
        const FormFields fields = SplitFields(form);
        // Pairs of control id and typed text, one for each input of the form.
        std::vector<std::pair<int, CString>> inputs;
        for (const FormField& input : fields.inputs)
            inputs.emplace_back(input.controlId, CString("1"));
        const WindowlessResult result = CalculateWithoutWindow(form, fields, inputs);
        // The results stand in the order of fields.outputs, so one index serves for both the field
        // and its text.
        for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
            const std::string_view label = FieldLabel(form.number, fields.outputs[i].controlId);
            const std::string_view text = result.outputs[i].View();
            // The trace names form, field and value, because a failure inside these nested loops
            // would not tell which output it came from.
            SCOPED_TRACE(std::to_string(form.number) + " " + fields.outputs[i].name + " = " +
                         std::string(text));
            const ResultReadout readout = ReadResult(label, text);
            const std::vector<StandardValueLine> lines = StandardValueLines(label, text);
            EXPECT_EQ(lines.size(), readout.hasStandardValues ? 6u : 0u);
            // The search for '#' is needed beside the comparison: the number reading stops at that
            // character, so "1.#INF" converts to 1 and would pass as a positive value.
            EXPECT_EQ(readout.hasStandardValues, readout.part != PartQuantity::None &&
                                                     TextToNumber(text) > 0 &&
                                                     text.find('#') == std::string_view::npos);
        }
    }
}

}  // namespace
