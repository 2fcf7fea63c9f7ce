// Accessibility factories, each installed once for the process however often it is asked for.
#pragma once

#include <QAccessible>

// Installs AFabrik unless it is already installed. Qt asks the factories in the order they came,
// before its own for a class it knows.
void ZugangsFabrikEinrichten(QAccessible::InterfaceFactory AFabrik);
