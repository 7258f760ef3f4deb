// The L-C doublefilters, forms 167 (highpass) and 178 (lowpass), run as
// kalvex-calc runs them, and their warning box.
//
// Expected texts were worked out independently of this program: each form's
// steps in double arithmetic in their order, with the program's two pi and a
// correctly rounded square, and the exact result rounded half up to 17 and
// then to 15 significant digits. The rows named after a step give other
// texts if that step is reordered (for instance dividing by m instead of
// multiplying by q = 1 / m, or building C0 from Z × (fb × two pi)).
#include "tests/forms/form_test_support.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// clang-format off
const FormCase kHighpassDoublefilterCases[] = {
    {"f1 = 600, fb = 1000, R = 50: m = 0.8", 167, {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "2.21048531243973e-002"}, {"L2", "1.24339798824735e-002"},
      {"C", "3.18309884991321e-006"}, {"Z", "62.5"}}},
    {"f1 = 3.4 kHz, fb = 4 kHz, R = 600", 167, {{"f1", "3400"}, {"fb", "4000"}, {"R", "600"}},
     {{"L1", "2.17578032074758e-002"}, {"L2", "5.6648694837482e-002"},
      {"C", "1.0070879082219e-007"}, {"Z", "750."}}},
    {"f1 = 300, fb = 330, R = 150: q and C0 in their order", 167,
     {{"f1", "300"}, {"fb", "330"}, {"R", "150"}},
     {{"L1", "4.55837232007942e-002"}, {"L2", "0.21706534857521"}, {"C", "6.17430324836154e-006"},
      {"Z", "187.5"}}},
    {"f1 = 100, fb = 150, R = 600: L1 in its order", 167,
     {{"f1", "100"}, {"fb", "150"}, {"R", "600"}},
     {{"L1", "1.33455476390762"}, {"L2", "1.0676438111261"}, {"C", "1.89803344200196e-006"},
      {"Z", "750."}}},
    {"f1 = 125, fb = 150, R = 50: C0 and the square in their order", 167,
     {{"f1", "125"}, {"fb", "150"}, {"R", "50"}},
     {{"L1", "5.27857227788695e-002"}, {"L2", "0.119967551770158"}, {"C", "3.07116932531605e-005"},
      {"Z", "62.5"}}},
    {"f1 = 125, fb = 300, R = 75: C in its order", 167, {{"f1", "125"}, {"fb", "300"}, {"R", "75"}},
     {{"L1", "0.260426317395984"}, {"L2", "5.47114112176437e-002"}, {"C", "6.22494278742968e-006"},
      {"Z", "93.75"}}},
    {"f1 above fb warns and gives elements not a number", 167,
     {{"f1", "700"}, {"fb", "600"}, {"R", "50"}},
     {{"L1", "-1.#IND"}, {"L2", "-1.#IND"}, {"C", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be < Borderfrequency"}},
    {"f1 equal to fb does not warn: L1 zero, L2 and C infinite", 167,
     {{"f1", "1000"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "0."}, {"L2", "1.#INF"}, {"C", "1.#INF"}, {"Z", "62.5"}}},
    {"f1 just above fb warns", 167, {{"f1", "1000.0000000001"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "-1.#IND"}, {"L2", "-1.#IND"}, {"C", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be < Borderfrequency"}},
    {"f1 just below fb does not warn", 167, {{"f1", "999.9999999999"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "4.44920744823881e-009"}, {"L2", "22239.1220932057"}, {"C", "5.69321525586065"},
      {"Z", "62.5"}}},
    {"f1 zero: m = 1, L1 infinite, L2 = L0, C = C0", 167,
     {{"f1", "0"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "1.#INF"}, {"L2", "9.94718390597877e-003"}, {"C", "2.54647907993057e-006"},
      {"Z", "62.5"}}},
    {"empty inputs do not warn: elements not a number, Z zero", 167, {},
     {{"L1", "-1.#IND"}, {"L2", "-1.#IND"}, {"C", "-1.#IND"}, {"Z", "0."}}},
    {"fb zero with f1 above it warns", 167, {{"f1", "600"}, {"fb", "0"}, {"R", "50"}},
     {{"L1", "-1.#IND"}, {"L2", "-1.#IND"}, {"C", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be < Borderfrequency"}},
    {"R zero: Z and inductances zero, C infinite", 167, {{"f1", "600"}, {"fb", "1000"}, {"R", "0"}},
     {{"L1", "0."}, {"L2", "0."}, {"C", "1.#INF"}, {"Z", "0."}}},
    {"negative R gives negative elements", 167, {{"f1", "600"}, {"fb", "1000"}, {"R", "-50"}},
     {{"L1", "-2.21048531243973e-002"}, {"L2", "-1.24339798824735e-002"},
      {"C", "-3.18309884991321e-006"}, {"Z", "-62.5"}}},
    {"negative f1 below fb squares to the section of positive f1", 167,
     {{"f1", "-600"}, {"fb", "1000"}, {"R", "50"}},
     {{"L1", "2.21048531243973e-002"}, {"L2", "1.24339798824735e-002"},
      {"C", "3.18309884991321e-006"}, {"Z", "62.5"}}},
    {"negative frequencies with f1 below fb do not warn, yet give no elements", 167,
     {{"f1", "-1000"}, {"fb", "-600"}, {"R", "50"}},
     {{"L1", "-1.#IND"}, {"L2", "-1.#IND"}, {"C", "-1.#IND"}, {"Z", "62.5"}}},
};
// clang-format on

// clang-format off
const FormCase kLowpassDoublefilterCases[] = {
    {"f1 = 125, fb = 100, R = 50: m = 0.6", 178, {{"f1", "125"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "5.96831034358726e-002"}, {"C1", "2.71624435192594e-005"},
      {"C2", "1.52788744795834e-005"}, {"Z", "62.5"}}},
    {"f1 = 4 kHz, fb = 3.4 kHz, R = 600", 178, {{"f1", "4000"}, {"fb", "3400"}, {"R", "600"}},
     {{"L", "1.84941327263544e-002"}, {"C1", "8.56024721988616e-008"},
      {"C2", "3.28784581801856e-008"}, {"Z", "750."}}},
    {"f1 = 700, fb = 680, R = 75: C1 and C0 in their order", 178,
     {{"f1", "700"}, {"fb", "680"}, {"R", "75"}},
     {{"L", "5.20761650434272e-003"}, {"C1", "9.92670658827161e-006"},
      {"C2", "5.92511033382995e-007"}, {"Z", "93.75"}}},
    {"f1 = 820, fb = 680, R = 75: the square and C0 in their order", 178,
     {{"f1", "820"}, {"fb", "680"}, {"R", "75"}},
     {{"L", "1.22624793402423e-002"}, {"C1", "3.07209234796526e-006"},
      {"C2", "1.39519764937869e-006"}, {"Z", "93.75"}}},
    {"f1 = 600, fb = 150, R = 60: L in its order", 178, {{"f1", "600"}, {"fb", "150"}, {"R", "60"}},
     {{"L", "7.70505552190364e-002"}, {"C1", "9.13191765558949e-007"},
      {"C2", "1.36978764833843e-005"}, {"Z", "75."}}},
    {"f1 below fb warns and gives elements not a number", 178,
     {{"f1", "100"}, {"fb", "125"}, {"R", "50"}},
     {{"L", "-1.#IND"}, {"C1", "-1.#IND"}, {"C2", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be > Borderfrequency"}},
    {"f1 equal to fb does not warn: C1 infinite, L and C2 zero", 178,
     {{"f1", "100"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "0."}, {"C1", "1.#INF"}, {"C2", "0."}, {"Z", "62.5"}}},
    {"f1 just below fb warns", 178, {{"f1", "99.9999999999"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "-1.#IND"}, {"C1", "-1.#IND"}, {"C2", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be > Borderfrequency"}},
    {"f1 just above fb does not warn", 178, {{"f1", "100.0000000001"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "1.40672867883824e-007"}, {"C1", "18.0065254244092"}, {"C2", "3.60122541782589e-011"},
      {"Z", "62.5"}}},
    {"f1 zero warns", 178, {{"f1", "0"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "-1.#IND"}, {"C1", "-1.#IND"}, {"C2", "-1.#IND"}, {"Z", "62.5"}},
     {"Frequency 1 must be > Borderfrequency"}},
    {"f1 infinite: m = 1, C1 zero, L = L0, C2 = C0", 178,
     {{"f1", "1e400"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "9.94718390597877e-002"}, {"C1", "0."}, {"C2", "2.54647907993057e-005"}, {"Z", "62.5"}},
     },
    {"empty inputs do not warn: elements not a number, Z zero", 178, {},
     {{"L", "-1.#IND"}, {"C1", "-1.#IND"}, {"C2", "-1.#IND"}, {"Z", "0."}}},
    {"R zero: Z and L zero, capacitances infinite", 178, {{"f1", "125"}, {"fb", "100"}, {"R", "0"}},
     {{"L", "0."}, {"C1", "1.#INF"}, {"C2", "1.#INF"}, {"Z", "0."}}},
    {"negative R gives negative elements", 178, {{"f1", "125"}, {"fb", "100"}, {"R", "-50"}},
     {{"L", "-5.96831034358726e-002"}, {"C1", "-2.71624435192594e-005"},
      {"C2", "-1.52788744795834e-005"}, {"Z", "-62.5"}}},
    {"negative f1 below fb warns although its square is above", 178,
     {{"f1", "-125"}, {"fb", "100"}, {"R", "50"}},
     {{"L", "5.96831034358726e-002"}, {"C1", "2.71624435192594e-005"},
      {"C2", "1.52788744795834e-005"}, {"Z", "62.5"}}, {"Frequency 1 must be > Borderfrequency"}},
};
// clang-format on

TEST(DoublefilterForms, HighpassGivesItsTextsAndWarnings) {
    // The first row traced: f1 / fb = 0.6, so m = sqrt(1 - 0.36) = 0.8. L0 is about 9.947e-3 and
    // C0 about 2.546e-6, the values shown by the row with f1 zero. L2 = L0 / 0.8 and C = C0 / 0.8
    // give 1.243e-2 and 3.183e-6, L1 = L0 × 0.8 / 0.36 gives 2.210e-2, and Z = 50 × 1.25 = 62.5.
    for (const FormCase& row : kHighpassDoublefilterCases) ExpectFormCase(row);
}

// The lowpass mirrors the highpass: the ratio is fb / f1, and the warning comes when f1 is below
// fb. The warning compares the signed frequencies while the ratio is squared, so f1 = -125 with fb
// = 100 warns and still gives the elements of f1 = 125.
TEST(DoublefilterForms, LowpassGivesItsTextsAndWarnings) {
    // The first row traced: fb / f1 = 0.8, so m = sqrt(1 - 0.64) = 0.6. With L0 about 9.947e-2 and
    // C0 about 2.546e-5, L = L0 × 0.6 gives 5.968e-2, C2 = C0 × 0.6 gives 1.528e-5 and C1 = C0 ×
    // 0.64 / 0.6 gives 2.716e-5.
    for (const FormCase& row : kLowpassDoublefilterCases) ExpectFormCase(row);
}

// What a user sees around the warning box: for every box shown, its type and
// the four result fields while it is open; then the result fields after the
// last press.
struct WarningObservation {
    // One entry per box, in the order shown, so the length is also the number of boxes.
    std::vector<UINT> types;
    // Runs parallel to types: entry i holds the result fields as they stood while box i was open.
    std::vector<std::vector<std::string>> resultsWhileWarning;
    std::vector<std::string> resultsAfter;
    // Read back to show that a press leaves the typed texts as they were.
    std::vector<std::string> inputsAfter;
};

// Drives a fresh form object through its own messages, because the state of the fields while the
// box is open has to be caught from inside the box handler. Typed texts go to the inputs in field
// order, and presses is the number of clicks on the same form.
WarningObservation PressCalculate(unsigned number, const std::vector<const char*>& typed,
                                  int presses) {
    WarningObservation seen;
    const FormInfo* info = FindForm(number);
    EXPECT_NE(info, nullptr);
    // The fatal ASSERT macros need a function that returns void, so a missing form is reported by
    // EXPECT and left by hand. The caller then compares against an empty observation.
    if (info == nullptr) return seen;
    const FormFields fields = SplitFields(*info);
    // A wrong count is reported but does not stop the run, which is why the loop below is bounded
    // by both sizes.
    EXPECT_EQ(fields.inputs.size(), typed.size());
    std::unique_ptr<CCalcForm> form = info->create();
    // Initialisation comes before any text is set, as in a real dialog, where the user can type
    // only after it.
    form->OnInitDialog();
    for (std::size_t i = 0; i < fields.inputs.size() && i < typed.size(); ++i) {
        form->SetDlgItemText(fields.inputs[i].controlId, typed[i]);
    }
    // "old" is a marker that no calculation gives. A result field still showing it has not been
    // written since this point.
    for (const FormField& field : fields.outputs) form->SetDlgItemText(field.controlId, "old");
    // Reads the fields at the moment of the call, in the order given, so the same helper serves
    // both inside the box handler and after the presses.
    auto texts = [&](const std::vector<FormField>& of) {
        std::vector<std::string> shown;
        for (const FormField& field : of) {
            CString text;
            form->GetDlgItemText(field.controlId, text);
            shown.push_back(text.Str());
        }
        return shown;
    };
    // Must be in place before the first press. The handler writes into seen by reference and reads
    // the form through texts, so the route is declared last and is destroyed before either of
    // them. Returning IDOK answers the box as a user would, and the press then runs on.
    CMessageBoxRoute route([&](const CString&, const CString&, UINT type) {
        seen.types.push_back(type);
        seen.resultsWhileWarning.push_back(texts(fields.outputs));
        return IDOK;
    });
    for (int i = 0; i < presses; ++i) {
        // The message a real button click sends: control id in the low word, notification code in
        // the high word. SendMessage returns only after the form has handled it, so each press,
        // its box included, is finished before the next one.
        form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
    }
    // Taken once, after the last press. What an earlier press wrote can be seen only in the
    // snapshot of the following box.
    seen.resultsAfter = texts(fields.outputs);
    seen.inputsAfter = texts(fields.inputs);
    return seen;
}

// Both rows put f1 on the wrong side of fb, so each press has to warn. For the highpass 1 - (700 /
// 600)² is about -0.361, and for the lowpass 1 - (125 / 100)² is -0.5625. The root of either is
// not a number, and it spreads to the three elements.
TEST(DoublefilterForms, WarnBeforeWritingAnyResultAndCalculateAnyway) {
    struct Row {
        const char* name;
        unsigned form;
        // The " Hz" after f1 is ignored when the number is read, yet it has to survive in the
        // field, which the check of inputsAfter relies on.
        std::vector<const char*> typed;  // f1, fb, R
        // In the order of the form's output fields, Z last. Z depends on R alone, 50 × 1.25 =
        // 62.5, so it stays finite while the elements do not.
        std::vector<std::string> results;
    };
    // clang-format off
    const Row rows[] = {
        {"highpass", 167, {"700 Hz", "600", "50"}, {"-1.#IND", "-1.#IND", "-1.#IND", "62.5"}},
        {"lowpass", 178, {"100 Hz", "125", "50"}, {"-1.#IND", "-1.#IND", "-1.#IND", "62.5"}},
    };
    // clang-format on
    const std::vector<std::string> old(4, "old");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WarningObservation once = PressCalculate(row.form, row.typed, 1);
        // Compares the whole list, so a second box, no box at all or another icon or button set
        // would fail here.
        EXPECT_EQ(once.types, std::vector<UINT>{MB_OK | MB_ICONINFORMATION});
        // All four fields still hold the marker while the box is open: the check comes before the
        // first result is written, Z included.
        EXPECT_EQ(once.resultsWhileWarning, std::vector<std::vector<std::string>>{old});
        // The warning does not cancel the calculation. After the box is answered, every marker has
        // been replaced.
        EXPECT_EQ(once.resultsAfter, row.results);
        // The typed texts are turned into strings first, so that contents are compared and not
        // pointers.
        EXPECT_EQ(once.inputsAfter, std::vector<std::string>(row.typed.begin(), row.typed.end()));

        // A second press with the same inputs warns again, over the results
        // of the first, and shows the same texts.
        const WarningObservation twice = PressCalculate(row.form, row.typed, 2);
        // PressCalculate makes a new form on each call, so the first box sees the markers again.
        // The second sees what the first press wrote, which also shows that the form does not
        // clear its results before warning.
        EXPECT_EQ(twice.resultsWhileWarning,
                  (std::vector<std::vector<std::string>>{old, row.results}));
        EXPECT_EQ(twice.resultsAfter, row.results);
    }
}

}  // namespace
