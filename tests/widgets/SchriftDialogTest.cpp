// The font dialog: Qt's font choice inside it must not take Enter and Escape for itself.
#include "SchriftDialog.h"

#include <QFontDialog>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Enter in the font part confirms the whole dialog, Escape cancels it, and the font part is
// never left hidden inside an open dialog.
TEST(TSchriftDialog, EnterAndEscapeInTheFontPartAnswerTheDialog)
{
    const struct {
        Qt::Key key;
        bool bestaetigt;
    } faelle[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
    for (const auto &fall : faelle) {
        TSchriftDialog dialog(nullptr);
        auto *schriftTeil = dialog.findChild<QFontDialog *>();
        ASSERT_NE(schriftTeil, nullptr);
        TSchrift font;
        font.Name = QStringLiteral("DejaVu Sans");
        font.SetSize(12);
        font.Color = 0x000000FF;

        QTimer::singleShot(20, &dialog, [schriftTeil, key = fall.key] {
            QWidget *ziel = schriftTeil->focusWidget() ? schriftTeil->focusWidget() : schriftTeil->findChild<QListView *>();
            QTest::keyClick(ziel, key);
        });
        // Should the key be lost, the dialog must still end for the test to go on.
        QTimer::singleShot(3000, &dialog, &QDialog::reject);

        const std::optional<TSchrift> gewaehlt = dialog.Ausfuehren(font);
        EXPECT_EQ(gewaehlt.has_value(), fall.bestaetigt) << fall.key;
        EXPECT_FALSE(schriftTeil->isHidden()) << fall.key;
        if (gewaehlt) {
            EXPECT_EQ(gewaehlt->Name, QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(gewaehlt->SizeInPoints(), 12);
            EXPECT_EQ(gewaehlt->Color, 0x000000FFu) << "a colour outside the list is kept";
        }
    }
}

} // namespace
