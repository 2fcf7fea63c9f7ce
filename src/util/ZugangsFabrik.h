// Accessibility factories, each installed once for the process however often it is asked for.
#pragma once

#include <QAccessible>

// Installs AFabrik unless it is already installed. For each class of an object, its own first and
// then its base classes, Qt asks the factories in the order they came, its own for the widgets it
// knows among them before any installed here (measured with Qt 6.4: a plain QLineEdit gets Qt's
// interface). A factory here serves classes Qt does not know: the program's own, or a Qt class
// that Qt's factory passes on to its base class (QFontDialog).
void ZugangsFabrikEinrichten(QAccessible::InterfaceFactory AFabrik);
