// Which key press types which character: the keys a player meets, as the X server's German keymap
// hands them to Qt (key code, modifiers and text measured with xdotool), and the access key of a
// caption.
#include "Tastatur.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::Literals::StringLiterals;

// One key press as Qt reports it, with the expected character. An empty zeichen means that the
// press types nothing, even if Qt delivered a text with it.
struct Fall {
    const char *taste;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<char16_t> zeichen; // what the rules then get
};

// The text alone does not decide: Tab and Delete bring a character and still type none, and
// Ctrl+V, Z, X and C yield nothing while Ctrl+B passes on its control character.
TEST(Tastatur, KeyPressesTypeTheCharactersOfTheClassicEditControl)
{
    // Ctrl+Alt+Q on X11 and AltGr+q on Windows carry the same modifiers. What differs is the key
    // and the text, control character 0x11 against a printable @. The emoji takes two UTF-16 units
    // and so cannot fit the single QChar of the result.
    const Fall faelle[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t"_s, std::nullopt},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QString(), std::nullopt},
        {"Shift+Tab with a text", Qt::Key_Backtab, Qt::ShiftModifier, u"\t"_s, std::nullopt},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s, std::nullopt},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, u"\x7f"_s, std::nullopt},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, QString(), std::nullopt},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QString(), std::nullopt},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, u"\x16"_s, std::nullopt},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a"_s, std::nullopt},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, u"\x18"_s, std::nullopt},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, u"\x03"_s, std::nullopt},
        {"Ctrl+Backspace on Windows", Qt::Key_Backspace, Qt::ControlModifier, u"\x7f"_s, std::nullopt},
        {"F2", Qt::Key_F2, Qt::NoModifier, QString(), std::nullopt},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s, u'\x1b'},
        {"Return", Qt::Key_Return, Qt::NoModifier, u"\r"_s, u'\r'},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s, u'\r'},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b"_s, u'\b'},
        {"space", Qt::Key_Space, Qt::NoModifier, u" "_s, u' '},
        {"-", Qt::Key_Minus, Qt::NoModifier, u"-"_s, u'-'},
        {"a", Qt::Key_A, Qt::NoModifier, u"a"_s, u'a'},
        {"A", Qt::Key_A, Qt::ShiftModifier, u"A"_s, u'A'},
        {"ä", Qt::Key_Adiaeresis, Qt::NoModifier, u"ä"_s, u'ä'},
        {"ß", Qt::Key_ssharp, Qt::NoModifier, u"ß"_s, u'ß'},
        {"7", Qt::Key_7, Qt::NoModifier, u"7"_s, u'7'},
        {"Ctrl+B gives its control character", Qt::Key_B, Qt::ControlModifier, u"\x02"_s, u'\x02'},
        {"Alt+W", Qt::Key_W, Qt::AltModifier, u"w"_s, std::nullopt},
        {"Ctrl+Alt+Q on X11", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, u"\x11"_s, std::nullopt},
        {"AltGr+q on X11", Qt::Key_At, Qt::GroupSwitchModifier, u"@"_s, u'@'},
        {"AltGr+q on Windows", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, u"@"_s, u'@'},
        {"a character beyond 16 bits", Qt::Key_unknown, Qt::NoModifier, u"😀"_s, std::nullopt},
    };
    for (const Fall &fall : faelle) {
        // Adds the key's label to any failure below, which would otherwise not tell which row it
        // came from.
        SCOPED_TRACE(fall.taste);
        const std::optional<QChar> zeichen = Tastatur::GetipptesZeichen(fall.key, fall.modifiers, fall.text);
        // Both sides must agree on whether there is a character before either is dereferenced. A
        // mismatch ends the test here, so later rows are not tried.
        ASSERT_EQ(zeichen.has_value(), fall.zeichen.has_value());
        if (zeichen) {
            EXPECT_EQ(zeichen->unicode(), *fall.zeichen);
        }
    }
}

// Zugriffstaste returns the marked letter in the caption's own case; IstZugriffstaste compares a
// typed character with it regardless of case.
TEST(Tastatur, TheAccessKeyComesFromTheCaption)
{
    EXPECT_EQ(Tastatur::Zugriffstaste(u"&Wort:"), QChar(u'W'));
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Schrift&hintergrund..."), QChar(u'h'));
    // A doubled ampersand is a literal one and is passed over as a pair, so the search goes on to
    // the mark before Bild. Taking the first ampersand as the mark would give & instead of B.
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort && &Bild"), QChar(u'B'));
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort && Bild"), std::nullopt);
    // An ampersand at the very end has no letter after it and marks nothing.
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort&"), std::nullopt);

    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'w', u"&Wort:"));
    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'W', u"&Wort:"));
    EXPECT_FALSE(Tastatur::IstZugriffstaste(u'o', u"&Wort:"));
    // Without a mark no letter matches, not even the caption's first one.
    EXPECT_FALSE(Tastatur::IstZugriffstaste(u'w', u"Wort:"));
    // Ignoring case has to cover umlauts too, not just ASCII letters.
    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'ä', u"&Ändern"));
}

} // namespace
