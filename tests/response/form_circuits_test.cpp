// Which circuit each form's values make: its arms and terminations as the
// pictures draw them, every value as the form shows it, the form's own
// frequencies with their labels, and why there is no circuit where a value
// makes none.
#include "forms/bands/lc_bands.h"
#include "forms/filters/rcfilters.h"
#include "numbers/numbers.h"
#include "response/response.h"
#include "tests/response/form_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// "C | L" for series C, shunt L; "L1||C1 | L2+C2"; "Z" after a terminated one.
std::string Topology(const FilterCircuit& circuit) {
    // The accumulated text doubles as the "first arm" flag. For later arms the place is not
    // written, so a second arm that is in series would read the same as a shunt one.
    std::string text;
    for (const CircuitArm& arm : circuit.arms) {
        if (!text.empty()) text += " | ";
        // This runs after the separator line, so the text is still empty only for the first arm. A
        // circuit that starts with a shunt arm reads "| L" and can't be mistaken for a series "L".
        if (arm.place == ArmPlace::Shunt && text.empty()) text += "| ";
        for (std::size_t i = 0; i < arm.elements.size(); ++i) {
            // The join shows only between two elements. A series arm of L1 and C1 reads "L1+C1", a
            // parallel one "L1||C1", and an arm of one element gives no hint of its join.
            if (i > 0) text += arm.join == ArmJoin::Series ? "+" : "||";
            text += arm.elements[i].name;
        }
    }
    // A port impedance of 0 stands for an ideal source and an open output, so it has to end in ",
    // open" and not in a Z.
    return text + (circuit.portImpedance > 0 ? " between Z and Z" : ", open");
}

const char* KindLetter(ElementKind kind) {
    // Whatever is neither resistor nor inductor reads as "C", so a further element kind would need
    // a branch of its own here.
    return kind == ElementKind::Resistor ? "R" : kind == ElementKind::Inductor ? "L" : "C";
}

struct TopologyCase {
    // Both ends belong to the range: {157, 160} covers four forms.
    unsigned first, last;
    const char* family;
    const char* topology;
    std::vector<const char*> marks;  // labels, lowest frequency first, for EveryFormRows
};

TEST(FormCircuits, EachFamilyHasTheCircuitItsPicturesShow) {
    // clang-format off
    const TopologyCase cases[] = {
        {157, 160, "L-C highpass", "C | L between Z and Z", {"Frequency"}},
        {161, 163, "R-C highpass", "C | R, open", {"Frequency"}},
        {164, 166, "L-R highpass", "R | L, open", {"Frequency"}},
        {167, 167, "L-C highpass doublefilter", "L1||C | L2 between Z and Z",
         {"Frequency 1", "Border frequency"}},
        {168, 171, "L-C lowpass", "L | C between Z and Z", {"Frequency"}},
        {172, 174, "R-C lowpass", "R | C, open", {"Frequency"}},
        {175, 177, "L-R lowpass", "L | R, open", {"Frequency"}},
        {178, 178, "L-C lowpass doublefilter", "L||C1 | C2 between Z and Z",
         {"Border frequency", "Frequency 1"}},
        {179, 183, "L-C bandfilter", "L1||C1 | L2+C2 between Z and Z",
         {"Lower borderfrequency", "Centerfrequency", "Upper borderfrequency"}},
        {184, 188, "R-C bandfilter", "C1||R1 | R2+C2, open", {"Centerfrequency"}},
        {189, 193, "L-C bandpass", "L1+C1 | L2||C2 between Z and Z",
         {"Lower borderfrequency", "Centerfrequency", "Upper borderfrequency"}},
        {194, 198, "R-C bandpass", "R1+C1 | C2||R2, open", {"Centerfrequency"}},
    };
    // clang-format on
    std::size_t checked = 0;
    // The rows come from a shared table, so the family is looked up by form number and the cases
    // above needn't follow the table's order.
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const TopologyCase* expected = nullptr;
        for (const TopologyCase& c : cases) {
            // The ranges don't overlap, so at most one case matches and the lack of a break
            // changes nothing.
            if (row.form >= c.first && row.form <= c.last) expected = &c;
        }
        // This has to stop the test, because the pointer is dereferenced below. A form outside the
        // ranges leaves it null.
        ASSERT_NE(expected, nullptr);
        const auto texts = CalculatedTexts(row);
        const FormCircuit built = BuildFormCircuit(row.form, texts);
        ASSERT_TRUE(built.valid) << built.reason;
        EXPECT_STREQ(built.family, expected->family);
        EXPECT_EQ(Topology(built.circuit), expected->topology);
        // Each element is of the kind its symbol says, with the value the
        // form shows for it; Z is the form's Z.
        for (const CircuitArm& arm : built.circuit.arms) {
            for (const CircuitElement& element : arm.elements) {
                // The symbol's first character carries the kind: "L1" gives "L", which must match
                // the letter of the element's kind.
                EXPECT_EQ(std::string(element.name).substr(0, 1), KindLetter(element.kind));
                // The comparison is exact because both sides come from the displayed text. A
                // circuit built from the unrounded calculation could differ in its last digits and
                // fail.
                EXPECT_EQ(element.value, ShownResult(FieldText(row.form, texts, element.name)))
                    << element.name;
            }
        }
        // Open circuits have no Z to compare, and their topology text has already been checked to
        // say so.
        if (built.circuit.portImpedance > 0) {
            EXPECT_EQ(built.circuit.portImpedance, ShownResult(FieldText(row.form, texts, "Z")));
        }
        std::vector<std::string> labels;
        for (const MarkedFrequency& mark : built.marks) {
            labels.push_back(mark.label);
            // The label must also be the one found through the mark's control, which ties the mark
            // to the field it was read from.
            EXPECT_EQ(mark.label, LabelName(row.form, mark.controlId));
        }
        // The order counts, not just the set. Form 167 has Frequency 1 below the border frequency,
        // form 178 has it above, so their lists are reversed.
        EXPECT_EQ(labels, std::vector<std::string>(expected->marks.begin(), expected->marks.end()));
        ++checked;
    }
    // Forms 157 to 198 are 42 numbers. The count also keeps the test from passing when the table
    // of rows is empty or cut short.
    EXPECT_EQ(checked, 42u);
    for (unsigned form = 142; form <= 200; ++form) {
        // The loop starts and ends outside the filter forms, so both borders are tested from
        // either side: 156 and 199 must be false, 157 and 198 true.
        EXPECT_EQ(HasFrequencyResponse(form), form >= 157 && form <= 198) << form;
    }
}

TEST(FormCircuits, EveryFormsCircuitPassesItsPassBandAt0dB) {
    for (const FormRow& row : EveryFormRows()) {
        SCOPED_TRACE(row.name);
        const FormCircuit built = BuildFormCircuit(row.form, CalculatedTexts(row));
        ASSERT_TRUE(built.valid) << built.reason;
        const FilterCircuit& circuit = built.circuit;
        // The flag picks the end of the frequency axis: false is the limit towards 0 Hz, true the
        // limit towards infinite frequency.
        const double low = LimitGain(circuit, false);
        const double high = LimitGain(circuit, true);
        switch (circuit.passband) {
        case Passband::Low:
            // The limits are compared exactly, since they are meant as true limits and not as the
            // curve evaluated at some very low or high frequency.
            EXPECT_EQ(low, 1.0);
            EXPECT_EQ(high, 0.0);
            break;
        case Passband::High:
            EXPECT_EQ(low, 0.0);
            EXPECT_EQ(high, 1.0);
            break;
        case Passband::Stop:
            EXPECT_EQ(low, 1.0);
            EXPECT_EQ(high, 1.0);
            break;
        case Passband::Peak:
            EXPECT_EQ(low, 0.0);
            EXPECT_EQ(high, 0.0);
            break;
        }
        // The limits are those of the curve far beyond the form's
        // frequencies.
        const double lowest = built.marks.front().frequency * 1e-6;
        const double highest = built.marks.back().frequency * 1e6;
        // The level is turned back into a gain before comparing, because a limit of 0 would be
        // minus infinity in dB. A first-order slope six decades out leaves a gain of about 1e-6,
        // well inside the 1e-4 allowed.
        EXPECT_NEAR(std::pow(10.0, LevelDb(circuit, lowest) / 20), low, 1e-4);
        EXPECT_NEAR(std::pow(10.0, LevelDb(circuit, highest) / 20), high, 1e-4);
    }
}

TEST(FormCircuits, ValuesAreThoseTheFormShows) {
    // An input reads as the form reads it: "12,5" is 12.
    const auto texts = CalculatedTexts(172, {{"R", "12,5 Ohm"}, {"C", "1e-6"}});
    const FormCircuit built = BuildFormCircuit(172, texts);
    ASSERT_TRUE(built.valid);
    // Form 172 is "R | C", so the first element of the first arm is the resistor. Reading stops at
    // the comma and drops the ",5 Ohm" behind it.
    EXPECT_EQ(built.circuit.arms[0].elements[0].value, 12.0);
    // A result is its text, rounded to 15 digits as shown.
    ASSERT_EQ(built.marks.size(), 1u);
    EXPECT_EQ(built.marks[0].frequency, TextToNumber(FieldText(172, texts, "f")));
    // The unrounded result, about 13262.9 Hz, has more digits than the text keeps. The inequality
    // shows that the mark is read from the text and not calculated again; other inputs could
    // happen to round to the same double and would not serve here.
    EXPECT_NE(built.marks[0].frequency, RcFilterFrequency(12.0, 1e-6));
}

struct NoCircuitCase {
    const char* name;
    unsigned form;
    // Field name and typed text. An input that isn't listed stays empty, so {} is a form on which
    // nothing was typed.
    std::vector<std::pair<std::string_view, std::string_view>> inputs;
    const char* reason;
};

// The reasons also fix the order of the checks. With L = 0 both Z and L are 0, yet Z is named, so
// Z comes before the elements. In the empty R-C bandpass R1 is named, the first element of the
// first arm.
TEST(FormCircuits, ValuesThatMakeNoCircuitAreNamed) {
    // clang-format off
    const NoCircuitCase cases[] = {
        {"every input empty", 157, {}, "Z is not a number"},
        {"an infinite Z never reads as the 1 of its text", 157, {{"L", "1"}, {"C", "0"}},
         "Z is infinite"},
        {"a zero inductance", 157, {{"L", "0"}, {"C", "1e-6"}}, "Z is 0"},
        {"a negative resistance", 161, {{"R", "-1e3"}, {"C", "1e-6"}}, "Resistance (R) is negative"},
        {"a zero resistance", 172, {{"R", "0"}, {"C", "1e-6"}}, "Resistance (R) is 0"},
        {"a frequency 0 makes C infinite", 162, {{"R", "1e3"}, {"f", "0"}},
         "Capacitance (C) is infinite"},
        {"warned doublefilter", 167, {{"f1", "700"}, {"fb", "600"}, {"R", "50"}},
         "Inductance 1 (L1) is not a number"},
        {"doublefilter with f1 = fb", 178, {{"f1", "100"}, {"fb", "100"}, {"R", "50"}},
         "Inductance (L) is 0"},
        {"bandfilter with fl = fc", 179, {{"fc", "1000"}, {"fl", "1000"}, {"Z", "50"}},
         "Inductance 1 (L1) is 0"},
        {"bandfilter with fl above fc", 179, {{"fc", "1000"}, {"fl", "1250"}, {"Z", "50"}},
         "Inductance 1 (L1) is negative"},
        {"bandpass with fl above fu", 190, {{"fu", "800"}, {"fl", "1250"}, {"L1", "1e-3"}},
         "Z is negative"},
        {"R-C bandpass, empty", 194, {}, "Resistance 1 (R1) is 0"},
        {"R-C bandfilter with a negative part", 184,
         {{"R1", "1e4"}, {"R2", "-1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}},
         "Resistance 2 (R2) is negative"},
    };
    // clang-format on
    for (const NoCircuitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const FormCircuit built = BuildFormCircuit(row.form, CalculatedTexts(row.form, row.inputs));
        EXPECT_FALSE(built.valid);
        EXPECT_EQ(built.reason, row.reason);
        // The same texts go through the whole response as well: it must pass the circuit's reason
        // on unchanged and hold no points.
        const FrequencyResponse response =
            FormResponse(row.form, CalculatedTexts(row.form, row.inputs));
        EXPECT_FALSE(response.hasCurve);
        EXPECT_EQ(response.noCurveReason, row.reason);
        EXPECT_TRUE(response.points.empty());
    }
}

TEST(FormCircuits, AFormWithoutResultsOrOfAnotherKindHasNoCircuit) {
    // Inputs typed, "Calculate" not pressed: the outputs are empty.
    const std::vector<std::pair<int, CString>> typed = {{IDC_INDUCTANCE, CString("1e-4")},
                                                        {IDC_CAPACITANCE, CString("1e-6")}};
    // These pairs go in directly and not through CalculatedTexts, which would fill in the results
    // as well.
    FormCircuit built = BuildFormCircuit(157, typed);
    EXPECT_FALSE(built.valid);
    EXPECT_EQ(built.reason, "the form has no results yet");
    // The outputs are missing here too, but the reason is a different one: the form number is
    // checked before the texts are.
    built = BuildFormCircuit(142, typed);
    EXPECT_FALSE(built.valid);
    EXPECT_EQ(built.reason, "form 142 designs no filter");
    // A number that belongs to no form is answered in the same way as a known form that is no
    // filter.
    built = BuildFormCircuit(4711, typed);
    EXPECT_FALSE(built.valid);
    EXPECT_EQ(built.reason, "form 4711 designs no filter");
}

TEST(FormCircuits, FrequenciesThatAreNoPositiveNumberAreNotMarked) {
    // fc typed negative: C2 comes out positive, the circuit is there, the
    // centre frequency is no place on a frequency axis.
    const auto texts =
        CalculatedTexts(185, {{"fc", "-1e3"}, {"R1", "1e3"}, {"R2", "2e3"}, {"C1", "1e-7"}});
    const FormCircuit built = BuildFormCircuit(185, texts);
    ASSERT_TRUE(built.valid) << built.reason;
    // An unusable frequency is left out of the marks, and the circuit stays valid. Code that takes
    // the first mark must therefore allow for an empty list.
    EXPECT_TRUE(built.marks.empty());
    const FrequencyResponse response = FormResponse(185, texts);
    // Without a range from the caller, the range is laid around the marks, so no marks means no
    // curve even though the circuit is complete.
    EXPECT_FALSE(response.hasCurve);
    EXPECT_EQ(response.noCurveReason, "there is no frequency above 0 Hz to draw the curve around");
    // A range of the caller's draws it all the same.
    const FrequencyResponse ranged = FormResponse(185, texts, ResponseRange{10, 1e5, 50});
    EXPECT_TRUE(ranged.hasCurve) << ranged.noCurveReason;
    EXPECT_TRUE(ranged.marks.empty());
    // The peak or notch is found from the circuit itself, so it exists even where the form's own
    // centre frequency can't be used.
    ASSERT_TRUE(ranged.extremum.has_value());
}

TEST(FormCircuits, LabelsAreTheFormsWithoutUnitAndColon) {
    const struct {
        unsigned form;
        int control;
        const char* label;
    } cases[] = {
        {157, IDC_FREQUENCY, "Frequency"},
        {157, IDC_RESISTANCE, "Z"},
        {167, IDC_FREQUENCY1, "Frequency 1"},
        {167, IDC_BORDER_FREQUENCY, "Border frequency"},
        {167, IDC_RESISTANCE, "Resistance at output"},
        {178, IDC_BORDER_FREQUENCY, "Border frequency"},  // "Border frequency  (Hz) :"
        {182, IDC_CAPACITANCE1, "Capacitance 1"},         // "Capacitance 1(F) :"
        {183, kLcElementControlsGivenC2.C1, "Capacitance 1"},
        {189, IDC_LOWER_BORDER, "Lower borderfrequency"},
        {193, IDC_UPPER_BORDER, "Upper borderfrequency"},
        {198, IDC_CENTER_FREQUENCY, "Centerfrequency"},
        {157, 4711, ""},
        {4711, IDC_FREQUENCY, ""},
    };
    for (const auto& row : cases) {
        // A label depends on form and control together: IDC_RESISTANCE is "Z" on form 157 and
        // "Resistance at output" on form 167. An unknown form or control gives an empty label.
        EXPECT_EQ(LabelName(row.form, row.control), row.label) << row.form << ' ' << row.control;
    }
}

TEST(FormCircuits, ResultTextsOfInfiniteAndInvalidValuesAreThoseValues) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ShownResult("1.#INF"), kInfinity);
    EXPECT_EQ(ShownResult("-1.#INF"), -kInfinity);
    // The whole text must match: "1.#INFx" is neither infinity nor the 1 it begins with. An empty
    // result counts as not a number, which keeps it apart from a result of 0.
    for (const char* text :
         {"-1.#IND", "1.#QNAN", "-1.#QNAN", "1.#SNAN", "-1.#SNAN", "", "1.#INFx"}) {
        // NaN compares unequal to itself, so EXPECT_EQ could not be used here.
        EXPECT_TRUE(std::isnan(ShownResult(text))) << text;
    }
    for (const char* text : {"12.", "1.5e-007", "0.", "-2.5", "6.283185330718"}) {
        // Ordinary results must read just as the form's own reader takes them, including a bare
        // trailing point and an exponent of three digits.
        EXPECT_EQ(ShownResult(text), TextToNumber(text)) << text;
    }
    // The texts are NumberToText's own.
    EXPECT_EQ(ShownResult(NumberToText(kInfinity)), kInfinity);
    EXPECT_EQ(ShownResult(NumberToText(-kInfinity)), -kInfinity);
    // Zero times infinity is NaN, made at run time so that NumberToText formats a real invalid
    // result.
    EXPECT_TRUE(std::isnan(ShownResult(NumberToText(0.0 * kInfinity))));
}

}  // namespace
