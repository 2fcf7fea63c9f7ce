// THintergrundForm: the dialog in which the player picks one of the 19 background colours.
// Its list's selection is the background number; Esc, "Abbrechen" or the close box put the
// selection back to what it was when the dialog was shown. Each colour shows a sample of the
// text as it would stand on it.
#pragma once

#include "Platzierung.h"
#include "Schrift.h"

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

class THintergrundForm : public QDialog {
public:
    THintergrundForm(QWidget *AOwner, int ARand);

    int HintergrundNr() const;
    // A number outside 0..18 selects entry 0.
    void SetHintergrundNr(int AHintergrundNr);
    TColor HintergrundFarbe() const;

    void SchriftartZuweisen(const TSchrift &AFont, TColor AColor);
    // Shows the dialog in AFont on the colour selected; the number chosen on OK, else nullopt (the
    // selection then stays what it was).
    std::optional<int> Ausfuehren(const TSchrift &AFont);

protected:
    void showEvent(QShowEvent *AEvent) override;
    void done(int AResult) override;

private:
    void CaptionZuweisen(const QString &ACaption, const QString &ABtn1Caption, const QString &ABtn2Caption);
    void SchalterEinrichten();
    void FensterEinrichten();

    int FRand;
    TDialogPlatz FPlatz;
    int MerkItemIndex = -1;
    QListWidget *ListBox1;
    QPushButton *Button1;
    QPushButton *Button2;
};
