// Showing message boxes.
#include "MessageBoxes.h"

#include "Platzierung.h"
#include "ResConst.h"
#include "Trace.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// A box is at least as wide as its title needs in the title bar.
void TitelPlatzSchaffen(QMessageBox &ABox)
{
    // The spacer has no height and a fixed width, and spans all columns in a new bottom row, so
    // the grid cannot become narrower than the title needs. The layout takes ownership of it.
    if (auto *raster = qobject_cast<QGridLayout *>(ABox.layout()))
        raster->addItem(new QSpacerItem(TitelleistenBreite(&ABox), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
}

} // namespace

void MessageBoxes::information(const QString &text)
{
    show(QMessageBox::Information, text, QMessageBox::Ok);
}

void MessageBoxes::information(const QString &text, const QString &spoken)
{
    show(QMessageBox::Information, text, QMessageBox::Ok, spoken);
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
                                               QMessageBox::StandardButtons buttons, const QString &spoken)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_trace)
        m_trace->line({QStringLiteral("box"), shown});

    // Without a parent Qt centres the box on the screen, and it is application-modal.
    QMessageBox box(icon, QString::fromUtf8(ResConst::SProgrammTitel), shown, buttons);
    box.setTextFormat(Qt::PlainText);
    // A box's text can be taken elsewhere, such as an address no program could open: it can be
    // selected with the mouse, and Strg+C copies it whole (Qt's boxes do that on Windows only).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *kopieren = new QAction(&box);
    kopieren->setShortcut(QKeySequence::Copy);
    QObject::connect(kopieren, &QAction::triggered, &box, [shown] { QGuiApplication::clipboard()->setText(shown); });
    box.addAction(kopieren);
    NurSchliessfeld(&box);
    // Orca reads an alert's text by its label's name.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); label && !spoken.isEmpty())
        label->setAccessibleName(spoken);
    TitelPlatzSchaffen(box);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
