// One Escape closes a menu and gives the keyboard back to the game; a late Alt keeps the menu open.
#include "MenuTastatur.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

TMenuTastatur::TMenuTastatur(QMenuBar &ALeiste)
    : QObject(&ALeiste), FLeiste(ALeiste)
{
    for (const QAction *eintrag : ALeiste.actions())
        Beobachten(eintrag->menu());
    ALeiste.installEventFilter(this);
}

void TMenuTastatur::Beobachten(QMenu *AMenu)
{
    if (!AMenu)
        return;
    connect(AMenu, &QMenu::aboutToShow, this, &TMenuTastatur::MenuOeffnet, Qt::UniqueConnection);
    connect(AMenu, &QMenu::aboutToHide, this, &TMenuTastatur::MenuGeschlossen, Qt::UniqueConnection);
}

bool TMenuTastatur::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AObject == &FLeiste && AEvent->type() == QEvent::ActionAdded)
        Beobachten(static_cast<QActionEvent *>(AEvent)->action()->menu());
    // A key the player pressed while a menu is open goes to the menu's own window, and one that
    // comes from the system is spontaneous: a held-back Alt press is neither.
    if (AObject == FFenster && AEvent->type() == QEvent::KeyPress && !AEvent->spontaneous() &&
        static_cast<QKeyEvent *>(AEvent)->key() == Qt::Key_Alt && qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return true;
    return QObject::eventFilter(AObject, AEvent);
}

void TMenuTastatur::MenuOeffnet()
{
    // The arrow keys go from menu to menu: the control before the first one is the one to go back to.
    QWidget *fokus = QApplication::focusWidget();
    if (fokus && fokus != &FLeiste && !qobject_cast<QMenu *>(fokus))
        FVorher = fokus;
    // The window exists by now; Qt installs a filter only once.
    FFenster = FLeiste.window()->windowHandle();
    if (FFenster)
        FFenster->installEventFilter(this);
}

void TMenuTastatur::MenuGeschlossen()
{
    // The bar takes the keyboard only after the menu has gone, later in the same key press.
    QMetaObject::invokeMethod(this, &TMenuTastatur::TastaturZurueckgeben, Qt::QueuedConnection);
}

void TMenuTastatur::TastaturZurueckgeben()
{
    if (QApplication::activePopupWidget())
        return; // the arrow keys went on to the next menu
    const QPointer<QWidget> vorher = std::exchange(FVorher, nullptr);
    QWidget *fokus = QApplication::focusWidget();
    if (fokus && fokus != &FLeiste)
        return; // a menu item's dialog or the clicked control has the keyboard
    // The bar leaves its keyboard mode as soon as it loses the keyboard.
    if (vorher && vorher->isVisible() && vorher->isEnabled())
        vorher->setFocus(Qt::MenuBarFocusReason);
    else
        FLeiste.clearFocus();
}
