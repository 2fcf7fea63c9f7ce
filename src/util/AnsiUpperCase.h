// Locale-aware upper-casing that never changes a text's length: each character maps to its
// one-to-one (simple) upper-case form, so "ß" stays "ß" where QString::toUpper gives "SS".
#pragma once

#include <QString>
#include <QStringView>

QString AnsiUpperCase(QStringView AText);
