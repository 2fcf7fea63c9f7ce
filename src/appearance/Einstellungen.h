// The player's font and background colour as stored per user under "\Software\Lexomat":
// every value declared once here, with its name, type and default, and read and written here.
#pragma once

#include "Schrift.h"

#include <stdexcept>
#include <string_view>

namespace platform {
class StoreKey;
}

// A value that cannot be read or written, with the German message that names it.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Einstellungen {

inline constexpr std::u16string_view Schluessel = u"\\Software\\Lexomat";
inline constexpr std::u16string_view FontName = u"FontName";
inline constexpr std::u16string_view FontSize = u"FontSize";
inline constexpr std::u16string_view FontColor = u"FontColor";
inline constexpr std::u16string_view FontCharSet = u"FontCharSet";
inline constexpr std::u16string_view FontStyle = u"FontStyle";
inline constexpr std::u16string_view HintColor = u"HintColor";

inline constexpr const char *StandardName = "Arial";
inline constexpr int StandardSize = 14;
inline constexpr int StandardHintergrundNr = 1;

// Reads the font values in their order into AFont, each taking effect at once, and returns the
// stored background number (1 when missing; not yet range-checked). A size of 0 or below reads
// as StandardSize. A value of the wrong type
// raises ERegistryException there: the values read before it stay in AFont.
int Laden(const platform::StoreKey &AKey, TSchrift &AFont);

// Writes all six values, HintColor first. A failed write raises ERegistryException; the values
// after it are not written.
void Speichern(platform::StoreKey &AKey, int AHintergrundNr, const TSchrift &AFont);

} // namespace Einstellungen
