// TDdForm: the modal dialog in which the player picks the word list for a new game.
#pragma once

#include "Platzierung.h"
#include "Schrift.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class MessageBoxes;
class QListWidget;
class QPushButton;
class QTimer;
class Trace;

class TDdForm : public QDialog {
public:
    // ADatenOrdner: the Daten folder beside the program; ASpielerOrdner: the player's own lists;
    // ATrace tells when the list is filled and when the dialog closes. APlatz: where the chooser
    // stood before, kept by its owner, as a chooser lives for one choice.
    TDdForm(QString ADatenOrdner, QString ASpielerOrdner, MessageBoxes &ABoxen, Trace *ATrace, TDialogPlatz &APlatz,
            QWidget *AParent = nullptr);

    // Shows the dialog in AFont on AColor and lists the folders; the full path of the chosen data
    // file on OK, else nullopt.
    std::optional<QString> Ausfuehren(const TSchrift &AFont, TColor AColor);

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
    Trace *FTrace;
    TDialogPlatz &FPlatz;
    QStringList Dateiliste;
    QString FileName; // the chosen file's full path; set only by OK
    QListWidget *ListBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    QTimer *Timer1;
};
