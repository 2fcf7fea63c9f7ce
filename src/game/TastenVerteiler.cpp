// The key routing of the main window's controls.
#include "TastenVerteiler.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Keys that move the caret or the focus.
bool IstNavigation(const QKeyEvent *AKey)
{
    switch (AKey->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

TTastenVerteiler::TTastenVerteiler(QLineEdit *AEdit1, QPlainTextEdit *AMemo1, QLabel *ALblWort,
                                   const std::vector<QPushButton *> &AButtons,
                                   std::vector<const QAction *> AShortcuts, TGetippt AGetippt)
    : Edit1(AEdit1), Memo1(AMemo1), LblWort(ALblWort), FShortcuts(std::move(AShortcuts)),
      FGetippt(std::move(AGetippt))
{
    Edit1->installEventFilter(this);
    Memo1->installEventFilter(this);
    for (QPushButton *button : AButtons)
        button->installEventFilter(this);
}

bool TTastenVerteiler::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::ShortcutOverride) {
        // Qt's edits claim Ctrl+A and other keys for themselves; the menu's shortcuts come first.
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : FShortcuts) {
            if (action->shortcut() == pressed)
                return true; // left unaccepted, so the shortcut fires
        }
    } else if (AEvent->type() == QEvent::KeyPress) {
        return TasteVerarbeiten(AObject, static_cast<QKeyEvent *>(AEvent));
    } else if (AEvent->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        FWiederholung.Wiederholt(false, key->nativeScanCode(), key->timestamp(), key->isAutoRepeat());
    } else if (AEvent->type() == QEvent::InputMethod) {
        // What an input method composes (a dead key and a letter) is typed like a key's character,
        // and like it never reaches a control's text.
        const QString getippt = static_cast<QInputMethodEvent *>(AEvent)->commitString();
        for (const QChar zeichen : getippt)
            FGetippt(TastenQuelle(AObject), zeichen);
        return true;
    }
    return QObject::eventFilter(AObject, AEvent);
}

TTastenQuelle TTastenVerteiler::TastenQuelle(const QObject *AObject) const
{
    return AObject == Edit1   ? TTastenQuelle::Wortanzeige
           : AObject == Memo1 ? TTastenQuelle::Hinweisbereich
                              : TTastenQuelle::Schalter;
}

bool TTastenVerteiler::TasteVerarbeiten(QObject *AObject, QKeyEvent *AKey)
{
    const TTastenQuelle quelle = TastenQuelle(AObject);
    const bool schalter = quelle == TTastenQuelle::Schalter;
    const bool wiederholt =
        FWiederholung.Wiederholt(true, AKey->nativeScanCode(), AKey->timestamp(), AKey->isAutoRepeat());
    if (const std::optional<QChar> zeichen =
            Tastatur::GetipptesZeichen(AKey->key(), AKey->modifiers(), AKey->text(), wiederholt)) {
        // Buttons take no characters: the window offers them to the access keys first.
        if (schalter && Tastatur::IstZugriffstaste(*zeichen, LblWort->text())) {
            Edit1->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        FGetippt(quelle, *zeichen);
    }
    // The text areas keep only the keys that move the caret or the focus: typed characters never
    // reach their text, nor do Delete, cut, paste or undo. A button still clicks on space and Enter.
    return !schalter && !IstNavigation(AKey);
}
