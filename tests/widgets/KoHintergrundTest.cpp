// The background colour dialog: its selection is the background number.
#include "KoHintergrund.h"

#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(THintergrundForm, NumbersOutsideTheTableSelectBlack)
{
    THintergrundForm form(nullptr, 10);
    for (const int nr : {19, -1, 1000}) {
        form.SetHintergrundNr(nr);
        EXPECT_EQ(form.HintergrundNr(), 0) << nr;
    }
    form.SetHintergrundNr(12);
    EXPECT_EQ(form.HintergrundNr(), 12);
    EXPECT_EQ(form.HintergrundFarbe(), 0x00808080u) << "Dunkelgrau, the colour of Grau";
}

// Moving the selection and cancelling leaves the number as it was; confirming keeps the move.
TEST(THintergrundForm, CancelRestoresTheSelectionOkKeepsIt)
{
    THintergrundForm form(nullptr, 10);
    form.SetHintergrundNr(1);
    auto *liste = form.findChild<QListWidget *>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 19);

    const struct {
        bool ok;
        int erwartet;
    } faelle[] = {{false, 1}, {true, 7}};
    for (const auto &fall : faelle) {
        QTimer::singleShot(0, &form, [&form, liste, ok = fall.ok] {
            liste->setCurrentRow(7);
            ok ? form.accept() : form.reject();
        });
        EXPECT_EQ(form.exec(), fall.ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(form.HintergrundNr(), fall.erwartet);
    }
}

} // namespace
