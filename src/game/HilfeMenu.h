// THilfeMenu: the main window's menu "&Hilfe": program information, home page, updater, change
// log, mail to the makers and donations. Everything outside the program goes through the launch
// helpers; the program waits for none of it.
#pragma once

#include "Schrift.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class MessageBoxes;
class QAction;
class QMainWindow;
class QMenu;
class Trace;

class THilfeMenu : public QObject {
public:
    // Adds the menu to AFenster's menu bar. AProgrammOrdner: where the change log and the updater
    // lie; AAktSchriftart: the current text font, read when the updater is started.
    THilfeMenu(QMainWindow &AFenster, const QString &AProgrammOrdner, const TSchrift &AAktSchriftart,
               MessageBoxes &ABoxen, Trace *ATrace);
    ~THilfeMenu() override;

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;

private:
    void MenuHilfeClick();
    void MenuHilfeInfoClick();
    void MenuHilfeHomepageClick();
    void MenuHilfeUpdateClick();
    void MenuHilfeHistoryClick();
    void MenuHilfeMailClick();
    void MenuHilfeSpendenClick();
    QString ImProgrammOrdner(const QString &AName) const;
    void MenuVerfolgen();
    // Hands an address to the desktop; a box names it when no program could open it.
    void Oeffnen(const QString &AAdresse);
    // What the launch helpers are to call with their answer about `AWas`, on any thread.
    std::function<void(bool)> BeiNichtGeoeffnet(const QString &AWas);
    void NichtGeoeffnet(const QString &AWas);

    QMainWindow &FFenster;
    const QString FProgrammOrdner;
    const TSchrift &FAktSchriftart;
    MessageBoxes &FBoxen;
    Trace *FTrace;
    // Where the launch helpers' answers, which come on threads of their own, reach this menu; it
    // forgets the menu when the menu goes, and later answers are dropped.
    struct Briefkasten;
    std::shared_ptr<Briefkasten> FBriefkasten;

    QMenu *MenuHilfe = nullptr;
    QAction *MenuHilfeInfo = nullptr;
    QAction *MenuHilfeHomepage = nullptr;
    QAction *MenuHilfeUpdate = nullptr;
    QAction *MenuHilfeHistory = nullptr;
    QAction *MenuHilfeMail = nullptr;
    QAction *MenuHilfeSpenden = nullptr;
};
