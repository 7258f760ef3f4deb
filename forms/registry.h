// The calculation forms, by form number: how to make one, and the names
// of its fields for the command-line tool.
#pragma once

#include "framework/calcform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct FormField {
    int controlId;
    const char* name;  // ASCII symbol, e.g. "D" or "L1"
};

struct FormInfo {
    unsigned number;                         // = its dialog template id
    std::unique_ptr<CCalcForm> (*create)();  // a fresh form, every field empty
    std::span<const FormField> fields;       // inputs, then outputs, each top to bottom
};

template <class Form>
std::unique_ptr<CCalcForm> MakeForm() {
    return std::make_unique<Form>();
}

// Every form, in form-number order.
std::span<const FormInfo> AllForms();
// nullptr for a number that is no form.
const FormInfo* FindForm(unsigned number);
// The form a text names by its number in decimal digits only ("142"; not
// "+142", " 142" or "142 "); nullptr for any other text.
const FormInfo* FindForm(std::string_view number);
// The first and the last number of the forms that `holds` is true for, as
// "142 to 198"; of every form without it. Empty for none.
std::string FormRangeText(bool (*holds)(unsigned number) = nullptr);

// Each family's forms.
std::span<const FormInfo> CoilForms();
std::span<const FormInfo> CapacitorForms();
std::span<const FormInfo> ResistorForms();
std::span<const FormInfo> FilterForms();
std::span<const FormInfo> BandForms();
