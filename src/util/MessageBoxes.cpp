// Showing message boxes.
#include "MessageBoxes.h"

#include "ResConst.h"
#include "Trace.h"

void MessageBoxes::information(const QString &text)
{
    show(QMessageBox::Information, text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBoxes::informationYesNo(const QString &text)
{
    return show(QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No);
}

QMessageBox::StandardButton MessageBoxes::confirmation(const QString &text)
{
    return show(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No);
}

void MessageBoxes::error(const QString &text)
{
    show(QMessageBox::Critical, text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBoxes::show(QMessageBox::Icon icon, const QString &text,
                                               QMessageBox::StandardButtons buttons)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_trace)
        m_trace->line({QStringLiteral("box"), shown});

    // Without a parent Qt centres the box on the screen, and it is application-modal.
    QMessageBox box(icon, QString::fromUtf8(ResConst::SProgrammTitel), shown, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
