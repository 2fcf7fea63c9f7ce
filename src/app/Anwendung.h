// The application object: reports an error that escapes any event handler in an error box
// under the application title, and goes on.
#pragma once

#include <QApplication>

#include <functional>

class TAnwendung : public QApplication {
public:
    using FehlerBericht = std::function<void(const QString &AText)>;

    TAnwendung(int &argc, char **argv);

    void SetFehlerBericht(FehlerBericht ABericht) { FBericht = std::move(ABericht); }
    bool notify(QObject *AEmpfaenger, QEvent *AEvent) override;

private:
    FehlerBericht FBericht;
};
