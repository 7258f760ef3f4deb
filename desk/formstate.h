// What the additions keep for a form, in one place: the children of the
// form's window. Each extension object serves every form, so what it holds
// for one form lives with that form's window and goes with it: the field
// texts of the last Calculate and the response window's options
// (CResponseExtension), the standard-values
// window (CStandardValuesWindow), the response window (CResponseWindow)
// and the build window (CBuildWindow) over it, and the texts the build
// window follows (CBuildExtension). FormChild finds them; nothing else
// keeps a pointer to them.
// (By dynamic_cast: these classes have no meta-object of their own, by
// which findChild could tell them apart from their Qt bases.)
#pragma once

#include "platform/afxwin.h"
#include "platform/qt/afxqt.h"

#include <QObject>
#include <QWidget>

// The first child of the form's window of class Child for which
// `wanted(child)` holds; nullptr when there is none, or no window.
template <class Child, class Wanted>
Child* FormChild(const CDialog& form, Wanted wanted) {
    QWidget* window = AfxQtWidgetOf(&form);
    if (window == nullptr) return nullptr;
    for (QObject* child : window->children()) {
        auto* found = dynamic_cast<Child*>(child);
        if (found != nullptr && wanted(*found)) return found;
    }
    return nullptr;
}

template <class Child>
Child* FormChild(const CDialog& form) {
    return FormChild<Child>(form, [](const Child&) { return true; });
}
