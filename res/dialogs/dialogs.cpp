/*
 * Finds a dialog template by id, searching the four families in order; null if none has it.
 */
#include "res/dialogs/dialogs.h"

const DLGTEMPLATEDATA* AfxFindDialogTemplate(unsigned id) {
    for (auto family :
         {ShellTemplates(), ComponentTemplates(), FilterTemplates(), BandTemplates()}) {
        if (const DLGTEMPLATEDATA* data = AfxFindTemplateIn(family, id)) {
            return data;
        }
    }
    return nullptr;
}
