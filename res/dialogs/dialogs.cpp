#include "dialogs.h"

#include <algorithm>

const DLGTEMPLATEDATA* AfxFindDialogTemplate(unsigned id) {
    for (auto family : {ShellTemplates(), ComponentTemplates(), FilterTemplates(), BandTemplates()}) {
        for (const DLGTEMPLATEDATA& data : family) {
            if (data.id == id) {
                return &data;
            }
        }
    }
    return nullptr;
}

const DLGITEM* AfxFindFieldLabel(std::span<const DLGITEM> items, const DLGITEM& field) {
    const DLGITEM* label = nullptr;
    int bestOverlap = 0;
    for (const DLGITEM& text : items) {
        const bool isStaticText = text.kind == DlgItemKind::LeftText ||
                                  text.kind == DlgItemKind::RightText ||
                                  text.kind == DlgItemKind::CenterText;
        if (!isStaticText || text.id != IDC_STATIC || text.x + text.cx > field.x) {
            continue;
        }
        const int overlap =
            std::min(text.y + text.cy, field.y + field.cy) - std::max(text.y, field.y);
        if (overlap > bestOverlap ||
            (overlap == bestOverlap && overlap > 0 && text.x + text.cx > label->x + label->cx)) {
            label = &text;
            bestOverlap = overlap;
        }
    }
    return label;
}
