// The keyboard after a menu of the menu bar closes with Escape. Qt then leaves the keyboard with
// the menu bar, one item current, as the classic menu bar does after the first Escape: the letters
// the player types next would go to the bar and be lost to the game. Here the Escape that closes a
// menu also gives the keyboard back to the control that had it before the menu opened.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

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
};
