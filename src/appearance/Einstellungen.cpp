// Reading and writing the font and background settings.
#include "Einstellungen.h"

#include "ResConst.h"
#include "store.h"

namespace Einstellungen {
namespace {

// Throws in every case, so callers such as LeseFehler need no return value after it. AText is a
// printf format that receives the value's name as UTF-8.
[[noreturn]] void Fehler(const char *AText, std::u16string_view AName)
{
    throw ERegistryException(QString::asprintf(AText, qUtf8Printable(QString::fromStdU16String(std::u16string(AName))))
                                 .toStdString());
}

[[noreturn]] void LeseFehler(platform::StoreError AFehler, std::u16string_view AName)
{
    // Only a wrong type has its own message; every other read error shares the general one.
    Fehler(AFehler == platform::StoreError::WrongType ? ResConst::SUngueltigerDatentyp : ResConst::SFehlerBeimHolen,
           AName);
}

// A missing text reads as empty.
QString TextLesen(const platform::StoreKey &AKey, std::u16string_view AName)
{
    const auto wert = AKey.readString(AName);
    if (wert.ok())
        return QString::fromStdU16String(wert.value());
    if (wert.error() == platform::StoreError::Missing)
        return {};
    LeseFehler(wert.error(), AName);
}

// A missing number comes back as nullopt, so each caller picks its own default with value_or. A
// number that is present but unreadable throws instead of turning into that default.
std::optional<std::int32_t> ZahlLesen(const platform::StoreKey &AKey, std::u16string_view AName)
{
    if (!AKey.valueExists(AName))
        return std::nullopt;
    const auto wert = AKey.readInteger(AName);
    if (!wert.ok())
        LeseFehler(wert.error(), AName);
    return wert.value();
}

void ZahlSchreiben(platform::StoreKey &AKey, std::u16string_view AName, std::int32_t AWert)
{
    if (!AKey.writeInteger(AName, AWert))
        Fehler(ResConst::SFehlerBeimSetzen, AName);
}

} // namespace

// Fills AFont field by field and returns the background number. A read error throws midway,
// leaving the fields set so far changed.
int Laden(const platform::StoreKey &AKey, TSchrift &AFont)
{
    const QString name = TextLesen(AKey, FontName);
    AFont.Name = name.isEmpty() ? QString::fromLatin1(StandardName) : name;
    // A size of no points would draw at whatever size the toolkit falls back to and save back as
    // the same nonsense: it reads as the default.
    const std::int32_t groesse = ZahlLesen(AKey, FontSize).value_or(StandardSize);
    AFont.SetSize(groesse > 0 ? groesse : StandardSize);
    AFont.Color = static_cast<TColor>(ZahlLesen(AKey, FontColor).value_or(static_cast<std::int32_t>(clWindowText)));
    // Keeps the low byte only: a stored 258 becomes 2, and -1 becomes 255.
    AFont.CharSet = static_cast<std::uint8_t>(ZahlLesen(AKey, FontCharSet).value_or(0) & 0xFF);
    const std::int32_t stil = ZahlLesen(AKey, FontStyle).value_or(-1);
    // -1 means no style, whether stored or missing. Masked like other numbers it would switch on
    // all four styles, since every bit of -1 is set.
    AFont.Style = stil == -1 ? 0 : stil & (fsItalic | fsBold | fsUnderline | fsStrikeOut);
    return ZahlLesen(AKey, HintColor).value_or(StandardHintergrundNr);
}

// The first failed write throws: values written before it stay stored, later ones keep their old
// content.
void Speichern(platform::StoreKey &AKey, int AHintergrundNr, const TSchrift &AFont)
{
    ZahlSchreiben(AKey, HintColor, AHintergrundNr);
    if (!AKey.writeString(FontName, AFont.Name.toStdU16String()))
        Fehler(ResConst::SFehlerBeimSetzen, FontName);
    ZahlSchreiben(AKey, FontSize, AFont.SizeInPoints());
    ZahlSchreiben(AKey, FontColor, static_cast<std::int32_t>(AFont.Color));
    ZahlSchreiben(AKey, FontCharSet, AFont.CharSet);
    ZahlSchreiben(AKey, FontStyle, AFont.Style);
}

} // namespace Einstellungen
