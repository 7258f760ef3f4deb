// Dialog units: the base units come from the dialog font; every position
// and size converts on its own, rounding half away from zero.
#include "platform/qt/dialogunits.h"
#include "platform/qt/dialogwindow.h"
#include "tests/platform/probe_dialog.h"
#include "tests/platform/qt_test_support.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, ConvertRoundingHalfAwayFromZero) {
    struct Case {
        const char* name;
        CDialogBaseUnits base;
        int units;
        int pixelsX;
        int pixelsY;
    };
    // clang-format off
    const Case cases[] = {
        {"zero", {6, 13}, 0, 0, 0},
        {"exact", {6, 13}, 8, 12, 13},
        {"x half rounds up: 95 * 6 / 4 = 142.5", {6, 13}, 95, 143, 154},  // y: 154.375
        {"y half rounds up: 12 * 13 / 8 = 19.5", {6, 13}, 12, 18, 20},
        {"y below half rounds down: 13 * 13 / 8 = 21.125", {6, 13}, 13, 20, 21},
        {"one unit", {6, 13}, 1, 2, 2},  // 1.5 and 1.625
        {"negative half rounds away from zero", {6, 13}, -1, -2, -2},
        {"other font: 7 x 12", {7, 12}, 95, 166, 143},  // 166.25, 142.5
        {"dialog width", {6, 13}, 328, 492, 533},
    };
    // clang-format on
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AfxDialogUnitsToPixelsX(row.units, row.base), row.pixelsX);
        EXPECT_EQ(AfxDialogUnitsToPixelsY(row.units, row.base), row.pixelsY);
    }
}

TEST(DialogUnits, RectangleConvertsEachFigureOnItsOwn) {
    // A label at (12, 22) of 95 x 13: its right edge is 107 units, which on
    // its own would be 160.5 -> 161 pixels, but the width rounds separately.
    EXPECT_EQ(AfxMapDialogRect(12, 22, 95, 13, {6, 13}), QRect(18, 36, 143, 21));
}

TEST(DialogUnits, BaseHeightIsTheHeightOfADrawnLine) {
    // A single line of text as Qt draws it takes exactly the base height.
    for (const char* family : {"MS Sans Serif", "DejaVu Sans", "Liberation Serif"}) {
        for (int points : {8, 10, 12, 14}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points));
            QFont font{QString::fromLatin1(family)};
            font.setPointSize(points);
            const QRect area(0, 0, 1000, 1000);
            EXPECT_EQ(AfxDialogBaseUnits(font).height,
                      QFontMetrics(font)
                          .boundingRect(area, Qt::TextWordWrap, QStringLiteral("Ag"))
                          .height());
        }
    }
}

TEST(DialogUnits, BaseWidthIsHalfTheRoundedMeanLetterAdvance) {
    // Windows' figure: (advance of the 52 letters / 26 + 1) / 2.
    for (int points : {8, 10, 14}) {
        SCOPED_TRACE(points);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        font.setKerning(false);  // so that the letters' advances simply add up
        const QFontMetrics metrics(font);
        int advance = 0;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            advance += metrics.horizontalAdvance(QChar(letter));
        for (char letter = 'a'; letter <= 'z'; ++letter)
            advance += metrics.horizontalAdvance(QChar(letter));
        EXPECT_EQ(AfxDialogBaseUnits(font).width, (advance / 26 + 1) / 2);
    }
}

TEST(DialogUnits, TheTemplatesFontGivesTheClassicFigures) {
    // "MS Sans Serif" 8 pt is drawn with Liberation Sans, whose figures at
    // 96 dpi are the original's: 6 x 13.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    if (QFontInfo(font).family() != QStringLiteral("Liberation Sans")) {
        GTEST_SKIP() << "Liberation Sans is not installed";
    }
    const CDialogBaseUnits base = AfxDialogBaseUnits(font);
    EXPECT_EQ(base.width, 6);
    EXPECT_EQ(base.height, 13);
    // The templates size their wrapped notes in lines of 8 dialog units:
    // n lines of text take n base heights.
    const QRect area(0, 0, 1000, 1000);
    EXPECT_EQ(QFontMetrics(font)
                  .boundingRect(area, Qt::TextWordWrap, QStringLiteral("A\nB\nC\nD"))
                  .height(),
              4 * base.height);
}

TEST(DialogUnits, WindowAndControlsHaveTheirTemplateSizes) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        const CDialogBaseUnits base = window.baseUnits();
        EXPECT_EQ(base.width, AfxDialogBaseUnits(window.font()).width);
        EXPECT_EQ(base.height, AfxDialogBaseUnits(window.font()).height);
        const DLGTEMPLATEDATA& data = dialog.GetTemplate();
        auto scaleX = [&](int units) {
            return static_cast<int>(std::lround(units * base.width / 4.0));
        };
        auto scaleY = [&](int units) {
            return static_cast<int>(std::lround(units * base.height / 8.0));
        };
        EXPECT_EQ(window.size(), QSize(scaleX(data.cx), scaleY(data.cy)));
        for (const auto& control : window.controls()) {
            const DLGITEM& item = *control.item;
            EXPECT_EQ(control.widget->geometry(),
                      QRect(scaleX(item.x), scaleY(item.y), scaleX(item.cx), scaleY(item.cy)))
                << "control " << item.id << " " << item.text;
        }
        dialog.EndDialog(IDCANCEL);
    });
}

}  // namespace
