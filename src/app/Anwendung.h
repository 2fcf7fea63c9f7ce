// The application object. The forms guard their own handlers; an error that escapes anything
// else is still caught here, reported in the error box, and the program goes on.
#pragma once

#include <QApplication>

class MessageBoxes;

class TAnwendung : public QApplication {
public:
    TAnwendung(int &argc, char **argv);

    void SetBoxen(MessageBoxes *ABoxen) { FBoxen = ABoxen; }
    bool notify(QObject *AEmpfaenger, QEvent *AEvent) override;
    // The windows get their icon once AFenster has first been painted.
    void SymbolNachErsterAnzeige(QWidget *AFenster);

protected:
    bool eventFilter(QObject *AObjekt, QEvent *AEvent) override;

private:
    MessageBoxes *FBoxen = nullptr;
};
