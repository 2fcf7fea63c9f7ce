// The keyboard and the menus of the menu bar.
// - After a menu closes with Escape, Qt leaves the keyboard with the menu bar, one item current, as
//   the classic menu bar does after the first Escape: the letters the player types next would go to
//   the bar and be lost to the game. Here the Escape that closes a menu also gives the keyboard back
//   to the control that had it before the menu opened.
// - While a screen reader listens, Qt's accessibility bridge holds each key press back until the
//   screen reader has seen it, and hands it to the window it was pressed in afterwards; a shortcut
//   such as Alt+A acts at once. When the screen reader is slower than the player's chord, the Alt
//   press comes after its Alt+A has opened the menu, and an open menu closes on Alt: the menu would
//   be lost. Such a late Alt press of the window is dropped while a menu is open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class QMenu;
class QMenuBar;

class TMenuTastatur : public QObject {
public:
    // Watches every menu the bar holds, also those added later; owned by the bar.
    explicit TMenuTastatur(QMenuBar &ALeiste);

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;

private:
    void Beobachten(QMenu *AMenu);
    void MenuOeffnet();
    void MenuGeschlossen();
    void TastaturZurueckgeben();

    QMenuBar &FLeiste;
    QPointer<QWidget> FVorher; // had the keyboard before the first menu opened
    QPointer<QWindow> FFenster; // the bar's window, watched for late Alt presses while a menu is open
};
