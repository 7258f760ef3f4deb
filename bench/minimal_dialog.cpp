// The yardstick for Kalvex's start-up: a minimal Qt 6 dialog in the style
// of Kalvex's main window ("Windows" style, Liberation Sans 8 pt, a group
// box around a tree, three buttons, about the same size), run modally.
// With --one-label the dialog holds nothing but one label: the least a Qt
// dialog can show. bench/startup.sh times both to their first mapped
// window.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTreeWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal Qt dialog"));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint);
    dialog.setFixedSize(474, 320);
    if (argc == 2 && QLatin1String(argv[1]) == QLatin1String("--one-label")) {
        auto* label = new QLabel(QStringLiteral("Select what you want to calculate"), &dialog);
        label->setGeometry(12, 10, 450, 20);
        dialog.exec();
        return 0;
    }

    auto* group = new QGroupBox(QStringLiteral("Select what you want to calculate"), &dialog);
    group->setAlignment(Qt::AlignHCenter);
    group->setGeometry(12, 10, 450, 270);
    auto* tree = new QTreeWidget(&dialog);
    tree->setHeaderHidden(true);
    tree->setGeometry(27, 32, 420, 234);
    for (const char* label : {"Bandfilters", "Bandpasses", "Capacitors", "Coils", "Highpasses",
                              "Lowpasses", "Resistors"}) {
        auto* item = new QTreeWidgetItem(tree, QStringList(QString::fromLatin1(label)));
        new QTreeWidgetItem(item, QStringList(QStringLiteral("Calculations")));
    }
    tree->setFocus();

    auto* go = new QPushButton(QStringLiteral("GO TO SELECTION"), &dialog);
    go->setGeometry(12, 289, 180, 23);
    go->setDefault(true);
    auto* about = new QPushButton(QStringLiteral("About"), &dialog);
    about->setGeometry(198, 289, 75, 23);
    auto* exit = new QPushButton(QStringLiteral("EXIT PROGRAM"), &dialog);
    exit->setGeometry(282, 289, 180, 23);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::reject);

    dialog.exec();
    return 0;
}
