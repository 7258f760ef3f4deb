/*
 * Gathers the form tables of all five families into one list sorted by form number, built on the
 * first call to AllForms and then reused. Lookups and the range text walk that one list, so a
 * pointer returned by FindForm stays valid between calls.
 */
#include "forms/registry.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::vector<FormInfo> CollectForms() {
    std::vector<FormInfo> forms;
    for (auto family :
         {CoilForms(), CapacitorForms(), ResistorForms(), FilterForms(), BandForms()}) {
        forms.insert(forms.end(), family.begin(), family.end());
    }
    // FormRangeText takes its first and last matches as the lowest and highest numbers, which
    // needs this order.
    std::sort(forms.begin(), forms.end(),
              [](const FormInfo& a, const FormInfo& b) { return a.number < b.number; });
    return forms;
}

}  // namespace

std::span<const FormInfo> AllForms() {
    static const std::vector<FormInfo> forms = CollectForms();
    return forms;
}

const FormInfo* FindForm(unsigned number) {
    for (const FormInfo& form : AllForms()) {
        if (form.number == number) {
            return &form;
        }
    }
    return nullptr;
}

const FormInfo* FindForm(std::string_view number) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Parsing stops without error at a non-digit, so "142x" fails only the end test.
    if (error != std::errc{} || end != number.data() + number.size()) {
        return nullptr;
    }
    return FindForm(value);
}

std::string FormRangeText(bool (*holds)(unsigned number)) {
    unsigned first = 0, last = 0;
    for (const FormInfo& form : AllForms()) {
        if (holds != nullptr && !holds(form.number)) continue;
        // 0 means no match so far; a single match gives "142 to 142".
        if (first == 0) first = form.number;
        last = form.number;
    }
    if (first == 0) return {};
    return std::to_string(first) + " to " + std::to_string(last);
}
