// Announcements for screen readers on Qt's accessibility bridge: a notification that appears.
// Orca speaks an object of the notification role when it is shown, once, in order, and leaves
// the focus where it is; it speaks neither changed names nor alerts of a control.
#pragma once

#include "Ansager.h"

#include <QPointer>

#include <array>

class QWidget;
class TBenachrichtigungsFeld;

class TBenachrichtigungsAnsager : public TAnsager {
public:
    // The notifications live in AFenster as children that draw nothing and take no focus, until
    // the announcer or the window goes.
    explicit TBenachrichtigungsAnsager(QWidget *AFenster);
    ~TBenachrichtigungsAnsager() override;
    TBenachrichtigungsAnsager(const TBenachrichtigungsAnsager &) = delete;
    TBenachrichtigungsAnsager &operator=(const TBenachrichtigungsAnsager &) = delete;
    void Ansagen(const QString &AText) override;

private:
    // Orca reads a notification's text when it comes to its event, and of two waiting events of
    // one object it keeps the newer: announcements in quick succession take turns on several.
    std::array<QPointer<TBenachrichtigungsFeld>, 4> FFelder{}; // children of the window
    std::size_t FNaechstes = 0;
};
