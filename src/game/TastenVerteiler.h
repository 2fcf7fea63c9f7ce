// TTastenVerteiler: routes the keys typed into the main window's controls. Every typed character,
// also what an input method composes, goes to the game and none into a control's text; a button
// offers its character to the access key of "&Wort:" first; the text areas keep only the keys
// that move the caret or the focus; the menu's shortcuts come before the edits' own keys.
#pragma once

#include "SpielEffekte.h"
#include "Tastatur.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TTastenVerteiler : public QObject {
public:
    // Where a typed character goes: the control it reached, and the character.
    using TGetippt = std::function<void(TTastenQuelle, QChar)>;

    // Watches AEdit1, AMemo1 and AButtons; ALblWort's access key moves the focus to AEdit1.
    // AShortcuts: the menu's actions whose shortcuts no control may claim.
    TTastenVerteiler(QLineEdit *AEdit1, QPlainTextEdit *AMemo1, QLabel *ALblWort,
                     const std::vector<QPushButton *> &AButtons, std::vector<const QAction *> AShortcuts,
                     TGetippt AGetippt);

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;

private:
    TTastenQuelle TastenQuelle(const QObject *AObject) const;
    bool TasteVerarbeiten(QObject *AObject, QKeyEvent *AKey);

    QLineEdit *Edit1;
    QPlainTextEdit *Memo1;
    QLabel *LblWort;
    std::vector<const QAction *> FShortcuts;
    TGetippt FGetippt;
    Tastatur::TWiederholung FWiederholung; // of the keys typed into the controls
};
