// Single-line edits as screen readers read them: Qt's own interface reports empty runs of text
// attributes, along which Orca cuts the line and drops its last character ("HAUS" read as "HAU").
// The program's edits report one run over the whole text instead.
#pragma once

// Installs the interface for every QLineEdit made from now on. Qt asks the factories in the order
// they came, its own among them once the application object exists: call it before that.
void ZeilenZugangEinrichten();
