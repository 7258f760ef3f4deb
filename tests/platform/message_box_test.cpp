// AfxMessageBox with windows: a modal information box with one OK button,
// captioned with the program file's name without its extension, owned by
// the active window, which it disables while it is open.
#include "platform/qt/dialogwindow.h"
#include "tests/platform/probe_dialog.h"
#include "tests/platform/qt_test_support.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Copies of what the open box shows. They are taken inside the watcher's callback so that the
// checks can run after AfxMessageBox has returned, without touching the widget again.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    QWidget* parent = nullptr;
    // Starts as true, the opposite of what the test expects, so a callback that did not run fails
    // the check.
    bool ownerEnabled = true;
};

// The values are listed in the order of SeenBox's fields, so a field added or moved there must be
// followed here. A null owner counts as not enabled.
SeenBox Look(QMessageBox& box, QWidget* owner) {
    return {box.text(),
            box.windowTitle(),
            box.icon(),
            box.standardButtons(),
            box.buttons().size(),
            box.parentWidget(),
            owner != nullptr && owner->isEnabled()};
}

TEST(MessageBox, InformationBoxWithOneOkButtonAndTheProgramsName) {
    CProbeDialog dialog;
    SeenBox seen;
    int result = 0;
    bool ownerEnabledAfter = false;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        // The watcher has to exist before AfxMessageBox is called: that call returns once the box
        // is answered, and the answer comes from this callback.
        CModalWatcher box(IsMessageBox(), [&](QWidget* widget) {
            auto* messageBox = qobject_cast<QMessageBox*>(widget);
            // Look comes before the key press, because Return closes the box.
            seen = Look(*messageBox, &window);
            QTest::keyClick(messageBox, Qt::Key_Return);
        });
        result = AfxMessageBox("Calculation will only be reliable if\n Height > Diameter",
                               MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(box.timesFired(), 1);
        ownerEnabledAfter = window.isEnabled();
        EXPECT_EQ(seen.parent, &window);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen.text,
              QStringLiteral("Calculation will only be reliable if\n Height > Diameter"));
    EXPECT_EQ(seen.caption.toStdString(), ProgramNameWithoutExtension());
    EXPECT_EQ(seen.caption.contains(QLatin1Char('.')), false);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() leaves out custom buttons, so the count is checked as well.
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(ownerEnabledAfter);
}

TEST(MessageBox, EscapeAndTheCloseBoxAnswerOk) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Escape" : "close box");
        CModalWatcher box(IsMessageBox(), [&](QWidget* widget) {
            if (way == 0) {
                QTest::keyClick(widget, Qt::Key_Escape);
            } else {
                widget->close();
            }
        });
        // There is no cancel button to report, so both ways out have to give IDOK.
        EXPECT_EQ(AfxMessageBox("x", MB_OK | MB_ICONINFORMATION), IDOK);
        EXPECT_EQ(box.timesFired(), 1);
    }
}

TEST(MessageBox, CaptionIsTheApplicationsNameWhenThereIsOne) {
    // The caption is taken from this object, so it must be alive during the call.
    CWinApp app("Kalvex Probe");
    QString caption;
    CModalWatcher box(IsMessageBox(), [&](QWidget* widget) {
        caption = widget->windowTitle();
        qobject_cast<QMessageBox*>(widget)->accept();
    });
    AfxMessageBox("x", MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(caption, QStringLiteral("Kalvex Probe"));
}

TEST(MessageBox, TextIsPlainText) {
    QString shown;
    // Qt would guess rich text from the tags under AutoText, so starting with it makes an unset
    // format fail.
    Qt::TextFormat format = Qt::AutoText;
    CModalWatcher box(IsMessageBox(), [&](QWidget* widget) {
        auto* messageBox = qobject_cast<QMessageBox*>(widget);
        shown = messageBox->text();
        format = messageBox->textFormat();
        messageBox->accept();
    });
    AfxMessageBox("<b>ratio</b> < 2.5 & \xc2\xb5", MB_OK);
    EXPECT_EQ(shown, QString::fromUtf8("<b>ratio</b> < 2.5 & \xc2\xb5"));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
