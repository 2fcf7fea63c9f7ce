// What a word list's title and entries may hold, for everyone who makes lists (lexomat-dat pack,
// the list editor): every problem a check finds, each with its kind and a German text. An error
// keeps a list from being saved; a warning points at something the player will meet in the game.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace EintragsRegeln {

enum class Art {
    // Errors.
    TitelFehlt,           // the title is empty or blank
    WortFehlt,            // the word is empty
    Steuerzeichen,        // NUL or another control character
    TabOderZeilenumbruch, // a TAB or a line break in the word or the hint
    NichtSpeicherbar,     // outside Windows-1252, or one of the seven read back as DOS umlauts
    ZuLang,               // more than one record holds
    WortDoppelt,          // the word of an earlier entry (DoppelteWoerter)
    // Warnings.
    NieZuRaten,           // a character of the word that is never a guess: the game shows it from the start
    HinweisFehlt,         // the hint is empty or blank
};

enum class Feld { Titel, Wort, Hinweis, Eintrag };

struct Befund {
    Art art;
    Feld feld;
    qsizetype stelle = -1; // where in its field the character stands; -1 for the field as a whole
    QString text;          // German, without saying which entry ("enthält das Steuerzeichen U+0001")

    bool IstFehler() const { return art != Art::NieZuRaten && art != Art::HinweisFehlt; }
    bool operator==(const Befund &) const = default;
};

// Word and hint of an entry together; the separator between them takes a record's last byte.
inline constexpr int MaxEintragBytes = 254;
inline constexpr int MaxTitelBytes = 255;

// Every problem of a title: errors first, in the order TitelFehlt, Steuerzeichen, NichtSpeicherbar,
// ZuLang; a character is named once however often it occurs.
std::vector<Befund> TitelPruefen(QStringView ATitel);

// Every problem of an entry: the errors first (WortFehlt, Steuerzeichen and TabOderZeilenumbruch,
// NichtSpeicherbar, ZuLang, in the word before the hint), then the warnings (NieZuRaten,
// HinweisFehlt).
std::vector<Befund> EintragPruefen(QStringView AWort, QStringView AHinweis);

// The bytes still free for word and hint together; negative when they hold that many too many.
int BytesFrei(QStringView AWort, QStringView AHinweis);

// The word an earlier entry already has, as the game shows it (upper-cased): one for every later
// entry, with the number of the first entry that has it. Empty words are left to EintragPruefen.
struct Doppelt {
    int eintrag; // zero-based, as the words were given
    int erstes;
    Befund befund;
};
std::vector<Doppelt> DoppelteWoerter(const QStringList &AWoerter);

// The first error among the problems; none when there is none.
std::optional<Befund> ErsterFehler(const std::vector<Befund> &ABefunde);

// A control character that the checks name as Steuerzeichen (or TabOderZeilenumbruch): U+0000 to
// U+001F and U+007F to U+009F, except U+0081, which is NichtSpeicherbar as it reads back as "ü".
bool IstSteuerzeichen(QChar AZeichen);

} // namespace EintragsRegeln
