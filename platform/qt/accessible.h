// What assistive tools (screen readers) learn about the layer's controls.
//
// Static texts are static texts named by what they show, except a result:
// its name is the text of the label on its row (set by the dialog window as
// the accessible name) and its value is the result text, read-only and
// selectable. Pictures are graphics, named "Picture NNN" and described by
// the picture's own title. Edits and buttons keep Qt's own interfaces; an
// edit is named by its label too.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// Makes Qt ask the layer first for the interfaces of its controls. Needs a
// QApplication; installing twice is harmless.
void AfxInstallAccessibility();

// For a control's constructor: an interface that an assistive tool made
// while the control was still being constructed (as its base class) is
// dropped, so that the next request gets the control's own.
void AfxRefreshAccessible(QWidget* control);
