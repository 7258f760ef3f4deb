#include "platform/resources/afxdlgtemplate.h"

#include <algorithm>

const DLGITEM* AfxFindFieldLabel(const DLGTEMPLATEDATA& dialog, const DLGITEM& field) {
    const DLGITEM* label = nullptr;
    int bestOverlap = 0;
    for (const DLGITEM& text : dialog.items) {
        if (!AfxIsStaticText(text) || text.id != IDC_STATIC || text.x + text.cx > field.x) {
            continue;
        }
        const int overlap =
            std::min(text.y + text.cy, field.y + field.cy) - std::max(text.y, field.y);
        // Rows that do not meet give an overlap of 0 or less and lose. On a tie label is already
        // set, since bestOverlap is above 0, and the text ending further right, nearer the field,
        // wins.
        if (overlap > bestOverlap ||
            (overlap == bestOverlap && overlap > 0 && text.x + text.cx > label->x + label->cx)) {
            label = &text;
            bestOverlap = overlap;
        }
    }
    return label;
}

std::string_view AfxFieldLabel(const DLGTEMPLATEDATA& dialog, int controlId) {
    if (controlId == IDC_STATIC) {
        return {};
    }
    for (const DLGITEM& item : dialog.items) {
        if (item.id == controlId) {
            const DLGITEM* label = AfxFindFieldLabel(dialog, item);
            return label != nullptr ? label->text : std::string_view();
        }
    }
    return {};
}

std::string AfxStripMnemonicPrefix(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            ++i;  // "&&" keeps the second "&"; "&x" keeps "x"; a final "&" goes
            if (i == text.size()) {
                break;
            }
        }
        shown += text[i];
    }
    return shown;
}

std::string AfxFieldName(std::string_view label) {
    const std::string shown = AfxStripMnemonicPrefix(label);
    std::string_view name = shown;
    auto trimBlanks = [&name] {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    };
    trimBlanks();
    if (!name.empty() && name.back() == ':') {
        name.remove_suffix(1);
    }
    // Blanks may stand before the colon too: "Name :" becomes "Name".
    trimBlanks();
    return std::string(name);
}
