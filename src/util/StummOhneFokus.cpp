// Focus, caret and selection events of controls without the keyboard, held back from screen readers.
#include "StummOhneFokus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace {

QAccessible::UpdateHandler gVorher = nullptr; // the handler before the first guard
int gWaechter = 0;                            // guards alive

void Weitergeben(QAccessibleEvent *AEvent)
{
    if (OhneFokusStumm(*AEvent))
        return;
    if (gVorher) {
        gVorher(AEvent);
        return;
    }
    // Without a handler Qt hands the event to the platform's bridge: for that moment there is none.
    // Qt tells a table of a change of its model before it asks the handler, so a table hears of it
    // twice; the guard lives only around a dialog whose lists are filled anew as a whole, which the
    // second telling leaves as it was.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(AEvent);
    QAccessible::installUpdateHandler(Weitergeben);
}

} // namespace

bool OhneFokusStumm(const QAccessibleEvent &AEvent)
{
    // The focus widget itself: a line edit whose focus proxy (the list below it) has the keyboard
    // still reports every selection it is given.
    const auto *control = qobject_cast<const QWidget *>(AEvent.object());
    if (!control || control == QApplication::focusWidget())
        return false;
    switch (AEvent.type()) {
    case QAccessible::Focus:
        return qobject_cast<const QAbstractItemView *>(control) != nullptr;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

TStummOhneFokus::TStummOhneFokus()
{
    if (gWaechter++ == 0)
        gVorher = QAccessible::installUpdateHandler(Weitergeben);
}

TStummOhneFokus::~TStummOhneFokus()
{
    if (--gWaechter == 0)
        QAccessible::installUpdateHandler(gVorher);
}
