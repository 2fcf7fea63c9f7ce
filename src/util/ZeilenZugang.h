// Single-line edits as screen readers read them: Qt's own interface reports empty runs of text
// attributes, along which Orca cuts the line and drops its last character ("HAUS" read as "HAU").
// The program's edits report one run over the whole text instead.
#pragma once

// Installs the interface for the line edits of the program's own classes (a QLineEdit subclass
// with Q_OBJECT, such as TWortAnzeige) made from now on. Qt asks every factory for an object's own
// class first, then for its base classes: for a plain QLineEdit Qt's own factory answers before
// this one (measured with Qt 6.4), for a class of the program only this one knows it.
void ZeilenZugangEinrichten();
