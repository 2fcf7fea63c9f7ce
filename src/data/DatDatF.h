// TDdForm: the modal dialog in which the player picks the word list for a new game.
#pragma once

#include "Platzierung.h"
#include "Schrift.h"

#include <QDialog>
#include <QStringList>

class MessageBoxes;
class QListWidget;
class QPushButton;
class QTimer;
class Trace;

class TDdForm : public QDialog {
public:
    // ADatenOrdner: the Daten folder beside the program; ASpielerOrdner: the player's own lists.
    TDdForm(QString ADatenOrdner, QString ASpielerOrdner, MessageBoxes &ABoxen, QWidget *AParent = nullptr);

    // The full path of the chosen data file; set only by OK.
    QString FileName;

    // The trace tells when the list is filled and when the dialog closes.
    void SetTrace(Trace *ATrace) { FTrace = ATrace; }

    void SchriftartZuweisen(const TSchrift &AFont, TColor AColor);
    void DatenTitelEinlesen();

protected:
    void showEvent(QShowEvent *AEvent) override;
    void hideEvent(QHideEvent *AEvent) override;

private:
    void schalterEinrichten();
    void FensterEinrichten();
    void Timer1Timer();
    void Button1Click();

    QString FDatenOrdner;
    QString FSpielerOrdner;
    MessageBoxes &FBoxen;
    Trace *FTrace = nullptr;
    QStringList Dateiliste;
    QListWidget *ListBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    QTimer *Timer1;
    TDialogPlatz FPlatz;
};
