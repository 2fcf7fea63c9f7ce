// The text cursor stops blinking after a while without input and stays shown, as it does on
// GNOME (after 10 s) and on Windows (after 5 s): a game waiting for a letter then sleeps instead of
// waking twice a second for the cursor. The next key or click lets it blink again.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QCoreApplication;

class TCaretRuhe : public QObject {
public:
    static constexpr std::chrono::milliseconds kRuhe{10000};

    // Watches the input of every window of AApp; its cursors stop blinking after ARuhe without.
    explicit TCaretRuhe(QCoreApplication &AApp, std::chrono::milliseconds ARuhe = kRuhe);
    // Hands the desktop's blinking back.
    ~TCaretRuhe() override;

protected:
    bool eventFilter(QObject *AObjekt, QEvent *AEvent) override;

private:
    void Blinken(bool AAn);

    const int FBlinkzeit; // the desktop's flash time, in ms
    QTimer FRuhe;
};
