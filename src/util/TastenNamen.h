// The German names of keys and key combinations that the game's texts speak of ("Strg+N"). The
// game names them itself, so that its texts read the same whatever translations of the toolkit
// are installed.
#pragma once

#include <QKeyCombination>
#include <QString>

// The combination as the German desktop writes it: the modifiers in the order Umschalt, Strg,
// Alt, each followed by "+", then the key. Letters and digits name themselves, function keys are
// F1 to F35, a few named keys have their German names; any other key is empty, and so is the name.
QString TastenName(QKeyCombination ATaste);
