#include "dialogs.h"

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
