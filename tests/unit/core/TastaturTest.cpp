// Which key press makes which guess: the keys a player meets, as the X server's German keymap hands
// them to Qt (key code, modifiers, text and auto-repeat measured with xdotool), the characters that
// are never a guess, and the access key of a caption.
#include "Tastatur.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr bool Neu = false;       // a new key press
constexpr bool Gehalten = true;   // an auto-repeat of a held key

struct Fall {
    const char *taste;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool wiederholt;
    std::optional<char16_t> rateversuch; // the guess the rules judge, upper-cased
};

std::optional<char16_t> Einheit(std::optional<QChar> AZeichen)
{
    return AZeichen ? std::optional<char16_t>(AZeichen->unicode()) : std::nullopt;
}

// What the rules get from a key press: the character it types, then the guess that character makes.
std::optional<char16_t> Rateversuch(const Fall &AFall)
{
    const std::optional<QChar> zeichen =
        Tastatur::GetipptesZeichen(AFall.key, AFall.modifiers, AFall.text, AFall.wiederholt);
    return zeichen ? Einheit(Tastatur::Rateversuch(*zeichen)) : std::nullopt;
}

TEST(Tastatur, KeyPressesMakeTheGuessesOfTheClassicEditControl)
{
    const Fall faelle[] = {
        // Letters, umlauts, digits and punctuation are guesses, upper-cased.
        {"a", Qt::Key_A, Qt::NoModifier, u"a"_s, Neu, u'A'},
        {"A", Qt::Key_A, Qt::ShiftModifier, u"A"_s, Neu, u'A'},
        {"ä", Qt::Key_Adiaeresis, Qt::NoModifier, u"ä"_s, Neu, u'Ä'},
        {"ß", Qt::Key_ssharp, Qt::NoModifier, u"ß"_s, Neu, u'ß'},
        {"Caps Lock+ß types the capital sharp s", Qt::Key_unknown, Qt::NoModifier, u"ẞ"_s, Neu, u'ß'},
        {"7", Qt::Key_7, Qt::NoModifier, u"7"_s, Neu, u'7'},
        {"!", Qt::Key_Exclam, Qt::ShiftModifier, u"!"_s, Neu, u'!'},
        {"AltGr+q on X11", Qt::Key_At, Qt::GroupSwitchModifier, u"@"_s, Neu, u'@'},
        {"AltGr+q on Windows", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, u"@"_s, Neu, u'@'},
        // A held key: only its first press is a guess.
        {"q held: the first press", Qt::Key_Q, Qt::NoModifier, u"q"_s, Neu, u'Q'},
        {"q held: an auto-repeat", Qt::Key_Q, Qt::NoModifier, u"q"_s, Gehalten, std::nullopt},
        {"ä held: an auto-repeat", Qt::Key_Adiaeresis, Qt::NoModifier, u"ä"_s, Gehalten, std::nullopt},
        // Control characters are never a guess, whatever key made them.
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, u"\x13"_s, Neu, std::nullopt},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, u"\x02"_s, Neu, std::nullopt},
        {"Ctrl+I (a TAB)", Qt::Key_I, Qt::ControlModifier, u"\t"_s, Neu, std::nullopt},
        {"Ctrl+J (a line feed)", Qt::Key_J, Qt::ControlModifier, u"\n"_s, Neu, std::nullopt},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, u"\x11"_s, Neu, std::nullopt},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, u"\x13"_s, Neu, std::nullopt},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, u"\x16"_s, Neu, std::nullopt},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a"_s, Neu, std::nullopt},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, u"\x18"_s, Neu, std::nullopt},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, u"\x03"_s, Neu, std::nullopt},
        {"Ctrl+Backspace on Windows", Qt::Key_Backspace, Qt::ControlModifier, u"\x7f"_s, Neu, std::nullopt},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s, Neu, std::nullopt},
        {"Return", Qt::Key_Return, Qt::NoModifier, u"\r"_s, Neu, std::nullopt},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s, Neu, std::nullopt},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b"_s, Neu, std::nullopt},
        // Space and the hyphen, which a word shows from the start.
        {"space", Qt::Key_Space, Qt::NoModifier, u" "_s, Neu, std::nullopt},
        {"-", Qt::Key_Minus, Qt::NoModifier, u"-"_s, Neu, std::nullopt},
        // Keys that type nothing.
        {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t"_s, Neu, std::nullopt},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QString(), Neu, std::nullopt},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s, Neu, std::nullopt},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, u"\x7f"_s, Neu, std::nullopt},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, QString(), Neu, std::nullopt},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QString(), Neu, std::nullopt},
        {"F2", Qt::Key_F2, Qt::NoModifier, QString(), Neu, std::nullopt},
        {"a dead key (´) alone", Qt::Key_Dead_Acute, Qt::NoModifier, QString(), Neu, std::nullopt},
        {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, QString(), Neu, std::nullopt},
        {"Alt+W", Qt::Key_W, Qt::AltModifier, u"w"_s, Neu, std::nullopt},
        {"Ctrl+Alt+Q on X11", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, u"\x11"_s, Neu, std::nullopt},
        {"a character beyond 16 bits", Qt::Key_unknown, Qt::NoModifier, u"😀"_s, Neu, std::nullopt},
    };
    for (const Fall &fall : faelle) {
        EXPECT_EQ(Rateversuch(fall), fall.rateversuch) << fall.taste;
    }
}

// Ctrl with any letter, with or without Shift, types the letter's control character on the German
// keymap (Ctrl+S U+0013, Ctrl+I a TAB, Ctrl+J a line feed): none of the 26 is a guess.
TEST(Tastatur, CtrlWithAnyLetterIsNoGuess)
{
    for (int i = 0; i < 26; ++i) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            const Fall fall{"Ctrl+letter", Qt::Key_A + i, modifiers, QString(QChar(char16_t(1 + i))), Neu, std::nullopt};
            EXPECT_EQ(Rateversuch(fall), std::nullopt) << "Ctrl+" << char('A' + i) << (modifiers & Qt::ShiftModifier ? " with Shift" : "");
        }
    }
}

// The auto-repeat of a held key, as the X server sends it (a release and a press with the same
// time stamp, which Qt marks as a repeat only now and then), and as Qt marks it elsewhere.
TEST(Tastatur, TheAutoRepeatOfAHeldKeyIsToldFromANewPress)
{
    struct Ereignis {
        const char *was;
        bool gedrueckt;
        quint32 scanCode;
        quint64 zeit;
        bool autoRepeat; // Qt's mark
        bool wiederholt;
    };
    const Ereignis folge[] = {
        {"q pressed", true, 24, 1000, false, false},
        {"q repeated: release", false, 24, 1660, false, false},
        {"q repeated: press at the same time", true, 24, 1660, false, true},
        {"q repeated: release", false, 24, 1700, false, false},
        {"q repeated: press at the same time", true, 24, 1700, false, true},
        {"q repeated, marked by Qt", false, 24, 1740, true, true},
        {"q repeated, marked by Qt", true, 24, 1740, true, true},
        {"q let go", false, 24, 1790, false, false},
        {"q pressed again", true, 24, 1900, false, false},
        {"q let go", false, 24, 1950, false, false},
        {"w pressed at the same time", true, 25, 1950, false, false},
        {"w let go", false, 25, 2000, false, false},
        {"q pressed", true, 24, 2100, false, false},
        {"a synthetic release", false, 0, 0, false, false},
        {"a synthetic press", true, 0, 0, false, false},
        {"a repeat on Windows, marked by Qt", true, 30, 2200, true, true},
    };
    Tastatur::TWiederholung wiederholung;
    for (const Ereignis &e : folge)
        EXPECT_EQ(wiederholung.Wiederholt(e.gedrueckt, e.scanCode, e.zeit, e.autoRepeat), e.wiederholt) << e.was;
}

// Every control character, from U+0000 to U+001F, U+007F and the C1 controls, is never a guess:
// neither typed nor in a word, where it therefore shows from the start.
TEST(Tastatur, NoControlCharacterIsEverAGuess)
{
    for (char16_t c = 0; c < 0xA0; ++c) {
        const bool steuerzeichen = c < 0x20 || c >= 0x7F;
        const bool leerOderStrich = c == u' ' || c == u'-';
        EXPECT_EQ(Tastatur::Rateversuch(QChar(c)).has_value(), !steuerzeichen && !leerOderStrich) << "U+" << std::hex << int(c);
    }
}

// A typed character, by key or through an input method (a dead key and a letter: "´" then "e"),
// is judged upper-cased; the capital sharp s is the sharp s of the word lists.
TEST(Tastatur, TypedCharactersAreJudgedUpperCased)
{
    const std::pair<char16_t, std::optional<char16_t>> faelle[] = {
        {u'e', u'E'},      {u'é', u'É'},       {u'ù', u'Ù'}, {u'â', u'Â'}, {u'ä', u'Ä'}, {u'Ö', u'Ö'},
        {u'ß', u'ß'},      {u'ẞ', u'ß'},       {u'1', u'1'}, {u'?', u'?'}, {u'´', u'´'},
        {0xD83D, std::nullopt}, // half of a character beyond 16 bits
    };
    for (const auto &[zeichen, rateversuch] : faelle) {
        EXPECT_EQ(Einheit(Tastatur::Rateversuch(QChar(zeichen))), rateversuch) << "U+" << std::hex << int(zeichen);
    }
}

TEST(Tastatur, TheAccessKeyComesFromTheCaption)
{
    EXPECT_EQ(Tastatur::Zugriffstaste(u"&Wort:"), QChar(u'W'));
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Schrift&hintergrund..."), QChar(u'h'));
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort && &Bild"), QChar(u'B'));
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort && Bild"), std::nullopt);
    EXPECT_EQ(Tastatur::Zugriffstaste(u"Wort&"), std::nullopt);

    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'w', u"&Wort:"));
    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'W', u"&Wort:"));
    EXPECT_FALSE(Tastatur::IstZugriffstaste(u'o', u"&Wort:"));
    EXPECT_FALSE(Tastatur::IstZugriffstaste(u'w', u"Wort:"));
    EXPECT_TRUE(Tastatur::IstZugriffstaste(u'ä', u"&Ändern"));
}

} // namespace
