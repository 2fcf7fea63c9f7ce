// The font dialog: Qt's own font choice (face, style, size, underline, strike-out) with a colour
// choice beside it, which Qt's dialog lacks: the window-text colour and the classic sixteen.
#pragma once

#include "Platzierung.h"
#include "Schrift.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class TAnsager;
class QFontDialog;
class QLineEdit;
class QListView;

class TSchriftDialog : public QDialog {
public:
    explicit TSchriftDialog(QWidget *AParent);
    ~TSchriftDialog() override;

    // Shows the dialog preset with AFont; the choice on OK (the character set kept), else nullopt.
    std::optional<TSchrift> Ausfuehren(const TSchrift &AFont);

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;

private:
    void StileEindeutschen();
    void BeispielErsetzen();
    void EintragSprechen(QComboBox *ABox);
    void ListenBenennen();
    void BeispielFaerben();
    void FarbListeVerbreitern();
    void FarbeVorwaehlen(TColor AColor);
    void InArbeitsflaecheEinpassen();

    QFontDialog *FSchrift;
    QComboBox *FFarbe;
    QLineEdit *FBeispiel = nullptr;
    QListView *FSchriftListe = nullptr; // the face list, focused first
    TDialogPlatz FPlatz;
    std::unique_ptr<TAnsager> FAnsager; // tells screen readers what no control says
};
