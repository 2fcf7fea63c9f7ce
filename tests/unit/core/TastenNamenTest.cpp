// The game names keys in German itself, whatever translations of the toolkit are installed.
#include "TastenNamen.h"

#include <gtest/gtest.h>

namespace {

// Each combination the way the German desktop writes it; a key without a German name gives none.
TEST(TastenName, NamesCombinationsInGerman)
{
    const struct {
        QKeyCombination taste;
        const char *name;
    } cases[] = {
        {Qt::CTRL | Qt::Key_N, "Strg+N"},
        {Qt::CTRL | Qt::Key_W, "Strg+W"},
        {Qt::ALT | Qt::Key_F4, "Alt+F4"},
        {Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A, "Umschalt+Strg+Alt+A"},
        {Qt::SHIFT | Qt::Key_Delete, "Umschalt+Entf"},
        {Qt::CTRL | Qt::Key_Home, "Strg+Pos1"},
        {QKeyCombination(Qt::Key_F35), "F35"},
        {QKeyCombination(Qt::Key_7), "7"},
        {QKeyCombination(Qt::Key_Escape), "Esc"},
        {QKeyCombination(Qt::Key_PageDown), "Bild ab"},
        {Qt::CTRL | Qt::Key_Adiaeresis, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TastenName(c.taste), QString::fromUtf8(c.name)) << c.name;
}

} // namespace
