// The text cursor at rest after a while without input.
#include "CaretRuhe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

TCaretRuhe::TCaretRuhe(QCoreApplication &AApp, std::chrono::milliseconds ARuhe)
    : FBlinkzeit(QGuiApplication::styleHints()->cursorFlashTime())
{
    FRuhe.setSingleShot(true);
    FRuhe.setInterval(ARuhe);
    // The line edits take a new flash time at once: 0 stops the blinking with the cursor shown.
    connect(&FRuhe, &QTimer::timeout, this, [this] { Blinken(false); });
    AApp.installEventFilter(this);
    FRuhe.start();
}

TCaretRuhe::~TCaretRuhe()
{
    Blinken(true);
}

bool TCaretRuhe::eventFilter(QObject *AObjekt, QEvent *AEvent)
{
    switch (AEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        Blinken(true);
        FRuhe.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(AObjekt, AEvent);
}

void TCaretRuhe::Blinken(bool AAn)
{
    const int blinkzeit = AAn ? FBlinkzeit : 0;
    if (QGuiApplication::styleHints()->cursorFlashTime() != blinkzeit)
        QGuiApplication::styleHints()->setCursorFlashTime(blinkzeit);
}
