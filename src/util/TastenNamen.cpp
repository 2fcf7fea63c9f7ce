// German key names, one table.
#include "TastenNamen.h"

#include <array>
#include <utility>

namespace {

// Gives the name of a single key without modifiers, or an empty string for a key it does not know,
// which TastenName relies on.
QString Taste(Qt::Key AKey)
{
    // Qt's codes for these keys equal their character codes, so the key converts directly to its
    // character.
    if ((AKey >= Qt::Key_A && AKey <= Qt::Key_Z) || (AKey >= Qt::Key_0 && AKey <= Qt::Key_9))
        return QString(QChar(char16_t(AKey)));
    // The function key codes are consecutive: Key_F5 - Key_F1 + 1 gives 5, hence "F5".
    if (AKey >= Qt::Key_F1 && AKey <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(AKey - Qt::Key_F1 + 1);
    static constexpr std::array<std::pair<Qt::Key, const char *>, 14> Namen{{
        {Qt::Key_Escape, "Esc"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backspace, "Rücktaste"},
        {Qt::Key_Return, "Eingabe"},
        {Qt::Key_Enter, "Eingabe"},
        {Qt::Key_Insert, "Einfg"},
        {Qt::Key_Delete, "Entf"},
        {Qt::Key_Home, "Pos1"},
        {Qt::Key_End, "Ende"},
        {Qt::Key_PageUp, "Bild auf"},
        {Qt::Key_PageDown, "Bild ab"},
        {Qt::Key_Space, "Leer"},
        {Qt::Key_Left, "Links"},
        {Qt::Key_Right, "Rechts"},
    }};
    for (const auto &[key, name] : Namen) {
        if (key == AKey)
            return QString::fromUtf8(name);
    }
    return {};
}

} // namespace

QString TastenName(QKeyCombination ATaste)
{
    // The key is looked up first, so that an unknown one yields nothing rather than a dangling
    // "Strg+".
    const QString taste = Taste(ATaste.key());
    if (taste.isEmpty())
        return {};
    const Qt::KeyboardModifiers modifiers = ATaste.keyboardModifiers();
    QString name;
    if (modifiers & Qt::ShiftModifier)
        name += QStringLiteral("Umschalt+");
    if (modifiers & Qt::ControlModifier)
        name += QStringLiteral("Strg+");
    if (modifiers & Qt::AltModifier)
        name += QStringLiteral("Alt+");
    // Ctrl+Shift+N becomes "Umschalt+Strg+N"; modifiers other than these three leave no mark.
    return name + taste;
}
