// THauptAnordner: sizes and arranges the main window in the player's font. The window's outer size
// and place follow the frame the window manager gives it; a font is cut to the largest size in
// which every control and the longest hint still show; the controls, the title and the status
// panels are placed by the layout formulas. It knows only the widgets it arranges.
#pragma once

#include "Layout.h"
#include "Schrift.h"

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

class QLabel;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;

class THauptAnordner : public QObject {
    Q_OBJECT
public:
    // The main window and the controls it arranges; they outlive the arranger.
    struct TControls {
        QMainWindow *Fenster = nullptr;
        QLabel *LblTitel = nullptr;
        QPlainTextEdit *Memo1 = nullptr;
        QLabel *LblWort = nullptr;
        QLineEdit *Edit1 = nullptr;
        std::array<QPushButton *, 3> Buttons{}; // BtnNeu, BtnWeiter, BtnAufgeben
        QWidget *StatusPanels = nullptr;
        std::array<QLabel *, 3> Panels{};
    };

    explicit THauptAnordner(const TControls &AControls);

    // The largest size up to AFont's in which the window still shows every control.
    void GroessePassendMachen(TSchrift &AFont) const;
    // Arranges the controls in AFont, which the class rule has just handed out.
    void SchalterEinrichten(const TSchrift &AFont);
    // Places the window in the work area by its frame.
    void FensterEinrichten();

    // The window has been shown: its frame is looked for until the window manager has framed it.
    void Gezeigt();
    // The window has moved: the window manager may have framed it meanwhile.
    void RahmenPruefen();

    // Shows a status panel's text, shortened where it must be (the text in full is kept).
    void PanelSetzen(int APanel, const QString &AText);
    // Shows ATitel centred above the hint area; an empty ATitel centres the title shown.
    void TitelMitte(const QString &ATitel);

signals:
    // The window is framed and has the keyboard (or the search gave up): the client area, and so
    // the size that fits, is final now.
    void RahmenFertig();

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;

private:
    Layout::HauptMasse MasseMessen(const QFont &AFont) const;
    bool SchriftPasst(const TSchrift &AFont) const;
    void GroesseErzwingen();
    void PanelsEinrichten();
    int PanelBreite(int APanel, const QString &AText) const;

    TControls FControls;
    std::array<QString, 3> FPanelTexte; // in full; the status text may show shortened
    QString FTitel;                     // the list's title in full
    QMargins FRahmen;                   // window frame around the client area, once the window manager has framed it
    QTimer FRahmenWarten;               // looks for the frame for a while after showing
    QDeadlineTimer FRahmenFrist;
};
