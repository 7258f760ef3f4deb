#include "response/form_circuits.h"

#include "forms/registry.h"
#include "forms/runner.h"
#include "numbers/numbers.h"
#include "values/readout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The circuit of each family, as its pictures draw it. Every circuit is one
// series arm followed by one shunt arm; the terminations are where the
// pictures put a Z, and the values are those the family's formulas design.
//
//   family                     forms    series arm   shunt arm   ports
//   L-C highpass               157-160  C            L           Z, Z
//   R-C highpass               161-163  C            R           open
//   L-R highpass               164-166  R            L           open
//   L-C highpass doublefilter  167      L1 || C      L2          Z, Z
//   L-C lowpass                168-171  L            C           Z, Z
//   R-C lowpass                172-174  R            C           open
//   L-R lowpass                175-177  L            R           open
//   L-C lowpass doublefilter   178      L || C1      C2          Z, Z
//   L-C bandfilter             179-183  L1 || C1     L2 + C2     Z, Z
//   R-C bandfilter             184-188  C1 || R1     R2 + C2     open
//   L-C bandpass               189-193  L1 + C1      L2 || C2    Z, Z
//   R-C bandpass               194-198  R1 + C1      C2 || R2    open
//
// "Z, Z": a source and a load of the form's Z, the picture's Z at both
// ports. "open": the pictures show no Z, so an ideal source drives the
// circuit and nothing loads its output.
//
// The doublefilters' Z is R × 1.25 with R the "Resistance at output"; their
// pictures put Z at both ports and their elements are those of an m-derived
// half section of image impedance Z (L0 = Z / ωb, C0 = 1 / (Z ωb)), so they
// sit between Z and Z like the other L-C sections.
struct ElementField {
    ElementKind kind;
    const char* field;  // nullptr: no element
};

struct ArmLayout {
    ArmJoin join;
    std::array<ElementField, 2> elements;
};

struct FamilyLayout {
    const char* name;
    unsigned first, last;   // its forms
    const char* impedance;  // the field of Z at both ports; nullptr: open
    Passband passband;
    ArmLayout series, shunt;
    std::array<const char*, 3> frequencies;  // the fields that are frequencies
};

constexpr ElementField R(const char* field) { return {ElementKind::Resistor, field}; }
constexpr ElementField L(const char* field) { return {ElementKind::Inductor, field}; }
constexpr ElementField C(const char* field) { return {ElementKind::Capacitor, field}; }
constexpr ArmLayout One(ElementField element) { return {ArmJoin::Series, {element, {}}}; }
constexpr ArmLayout InSeries(ElementField a, ElementField b) { return {ArmJoin::Series, {a, b}}; }
constexpr ArmLayout InParallel(ElementField a, ElementField b) {
    return {ArmJoin::Parallel, {a, b}};
}

// clang-format off
constexpr FamilyLayout kFamilies[] = {
    {"L-C highpass", 157, 160, "Z", Passband::High, One(C("C")), One(L("L")), {"f"}},
    {"R-C highpass", 161, 163, nullptr, Passband::High, One(C("C")), One(R("R")), {"f"}},
    {"L-R highpass", 164, 166, nullptr, Passband::High, One(R("R")), One(L("L")), {"f"}},
    {"L-C highpass doublefilter", 167, 167, "Z", Passband::High, InParallel(L("L1"), C("C")),
     One(L("L2")), {"f1", "fb"}},
    {"L-C lowpass", 168, 171, "Z", Passband::Low, One(L("L")), One(C("C")), {"f"}},
    {"R-C lowpass", 172, 174, nullptr, Passband::Low, One(R("R")), One(C("C")), {"f"}},
    {"L-R lowpass", 175, 177, nullptr, Passband::Low, One(L("L")), One(R("R")), {"f"}},
    {"L-C lowpass doublefilter", 178, 178, "Z", Passband::Low, InParallel(L("L"), C("C1")),
     One(C("C2")), {"f1", "fb"}},
    {"L-C bandfilter", 179, 183, "Z", Passband::Stop, InParallel(L("L1"), C("C1")),
     InSeries(L("L2"), C("C2")), {"fc", "fl", "fu"}},
    {"R-C bandfilter", 184, 188, nullptr, Passband::Stop, InParallel(C("C1"), R("R1")),
     InSeries(R("R2"), C("C2")), {"fc"}},
    {"L-C bandpass", 189, 193, "Z", Passband::Peak, InSeries(L("L1"), C("C1")),
     InParallel(L("L2"), C("C2")), {"fc", "fl", "fu"}},
    {"R-C bandpass", 194, 198, nullptr, Passband::Peak, InSeries(R("R1"), C("C1")),
     InParallel(C("C2"), R("R2")), {"fc"}},
};
// clang-format on

const FamilyLayout* FindFamily(unsigned form) {
    for (const FamilyLayout& family : kFamilies) {
        if (form >= family.first && form <= family.last) return &family;
    }
    return nullptr;
}

// The fields of one form and their texts.
class FormValues {
public:
    FormValues(unsigned form, FieldTexts texts)
        : m_form(form), m_info(*FindForm(form)), m_fields(SplitFields(m_info)), m_texts(texts) {}

    bool Calculated() const {
        return std::all_of(
            m_fields.outputs.begin(), m_fields.outputs.end(),
            [this](const FormField& field) { return !Text(field.controlId).empty(); });
    }

    const FormField& Field(const char* name) const {
        const auto field =
            std::find_if(m_info.fields.begin(), m_info.fields.end(),
                         [name](const FormField& f) { return std::string_view(f.name) == name; });
        ASSERT(field != m_info.fields.end());
        return *field;
    }

    // The value of a field as the form shows it.
    double Value(const FormField& field) const {
        const bool isInput = std::any_of(
            m_fields.inputs.begin(), m_fields.inputs.end(),
            [&field](const FormField& input) { return input.controlId == field.controlId; });
        const std::string_view text = Text(field.controlId);
        return isInput ? TextToNumber(text) : ShownResult(text);
    }

    // "Inductance 1 (L1)", or "Z" where label and symbol are the same.
    std::string Name(const FormField& field) const {
        std::string label = LabelName(m_form, field.controlId);
        if (label == field.name) return label;
        return label + " (" + field.name + ")";
    }

private:
    std::string_view Text(int controlId) const {
        for (const auto& [id, text] : m_texts) {
            if (id == controlId) return text.View();
        }
        return {};
    }

    unsigned m_form;
    const FormInfo& m_info;
    FormFields m_fields;
    FieldTexts m_texts;
};

// Why a value cannot be part of a circuit, or empty.
std::string Unusable(double value) {
    if (std::isnan(value)) return "is not a number";
    if (std::isinf(value)) return "is infinite";
    if (value == 0.0) return "is 0";
    if (value < 0.0) return "is negative";
    return {};
}

}  // namespace

bool HasFrequencyResponse(unsigned form) { return FindFamily(form) != nullptr; }

FormCircuit BuildFormCircuit(unsigned form, FieldTexts texts) {
    FormCircuit result;
    const FamilyLayout* family = FindFamily(form);
    if (family == nullptr) {
        result.reason = "form " + std::to_string(form) + " designs no filter";
        return result;
    }
    result.family = family->name;
    const FormValues values(form, texts);

    for (const char* name : family->frequencies) {
        if (name == nullptr) continue;
        const FormField& field = values.Field(name);
        const double frequency = values.Value(field);
        if (Unusable(frequency).empty()) {
            result.marks.push_back({LabelName(form, field.controlId), field.controlId, frequency});
        }
    }
    std::sort(result.marks.begin(), result.marks.end(),
              [](const MarkedFrequency& a, const MarkedFrequency& b) {
                  return a.frequency < b.frequency;
              });

    if (!values.Calculated()) {
        result.reason = "the form has no results yet";
        return result;
    }
    auto usable = [&](const char* name, double& value) {
        const FormField& field = values.Field(name);
        value = values.Value(field);
        const std::string why = Unusable(value);
        if (!why.empty()) result.reason = values.Name(field) + " " + why;
        return why.empty();
    };
    FilterCircuit& circuit = result.circuit;
    circuit.passband = family->passband;
    if (family->impedance != nullptr && !usable(family->impedance, circuit.portImpedance)) {
        return result;
    }
    for (auto [place, layout] : {std::pair{ArmPlace::Series, &family->series},
                                 std::pair{ArmPlace::Shunt, &family->shunt}}) {
        CircuitArm arm{place, layout->join, {}};
        for (const ElementField& element : layout->elements) {
            if (element.field == nullptr) continue;
            double value = 0.0;
            if (!usable(element.field, value)) return result;
            arm.elements.push_back({element.kind, values.Field(element.field).name, value});
        }
        circuit.arms.push_back(std::move(arm));
    }
    result.valid = true;
    return result;
}

std::string LabelName(unsigned form, int controlId) {
    // The field's name, "Frequency 1 (Hz)" or "Capacitance 1(F)", without
    // its unit.
    std::string name = AfxFieldName(FieldLabel(form, controlId));
    if (const std::size_t unit = name.rfind('('); unit != std::string::npos) name.erase(unit);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

double ShownResult(std::string_view text) {
    if (const std::optional<double> number = ResultNumber(text)) return *number;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (text == "1.#INF") return kInfinity;
    if (text == "-1.#INF") return -kInfinity;
    return std::numeric_limits<double>::quiet_NaN();
}
