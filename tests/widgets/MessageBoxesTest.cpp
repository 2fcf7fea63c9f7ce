// A message box shows its text; screen readers read the text given for them in its place, and the
// shown text when none is given.
#include "MessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Gelesen {
    QString gezeigt;
    QString vorgelesen;
};

// Opens a box by AOeffnen and reads its label as shown and as screen readers read it.
template <typename Oeffnen>
Gelesen lesen(Oeffnen AOeffnen)
{
    Gelesen gelesen;
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [&gelesen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            gelesen.gezeigt = label->text();
            gelesen.vorgelesen = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        box->defaultButton()->click();
    });
    abfrage.start();
    AOeffnen();
    return gelesen;
}

TEST(MessageBoxes, ScreenReadersReadTheTextGivenForThemInTheBox)
{
    MessageBoxes boxen(nullptr);
    const QString gezeigt = QStringLiteral("Du hast aufgegeben.");
    const QString vorgelesen = QStringLiteral("Du hast aufgegeben. Das Wort war OTTO: O, T, T, O.");

    const Gelesen mit = lesen([&] { boxen.information(gezeigt, vorgelesen); });
    EXPECT_EQ(mit.gezeigt, gezeigt) << "a sighted player sees the box as before";
    EXPECT_EQ(mit.vorgelesen, vorgelesen);

    const Gelesen ohne = lesen([&] { boxen.information(gezeigt); });
    EXPECT_EQ(ohne.gezeigt, gezeigt);
    EXPECT_EQ(ohne.vorgelesen, gezeigt);
}

} // namespace
