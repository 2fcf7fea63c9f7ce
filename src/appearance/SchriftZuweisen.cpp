// The class rule of font and colour.
#include "SchriftZuweisen.h"

#include "Kontrast.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The system colours the settings may hold (0xFF0000nn), mapped to the palette's roles.
QColor SystemFarbe(int AIndex)
{
    const QPalette palette = QApplication::palette();
    switch (AIndex) {
    case 5: // window
        return palette.color(QPalette::Base);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    default: // window text and whatever else
        return palette.color(QPalette::WindowText);
    }
}

// Colour and whole font: the background and text roles of the control, and its font.
void FarbeUndSchrift(QWidget *AControl, const QFont &AFont, const QColor &ATextColor, const QColor &AColor)
{
    QPalette palette = AControl->palette();
    for (const auto rolle : {QPalette::Window, QPalette::Base})
        palette.setColor(rolle, AColor);
    for (const auto rolle : {QPalette::WindowText, QPalette::Text})
        palette.setColor(rolle, ATextColor);
    AControl->setPalette(palette);
    AControl->setAutoFillBackground(true);
    AControl->setFont(AFont);
}

// Name, size and style: the button keeps its own colours and character set.
void NameGroesseStil(QWidget *AButton, const QFont &AFont)
{
    QFont font = AButton->font();
    font.setFamily(AFont.family());
    if (AFont.pixelSize() > 0)
        font.setPixelSize(AFont.pixelSize());
    else
        font.setPointSize(AFont.pointSize());
    font.setBold(AFont.bold());
    font.setItalic(AFont.italic());
    font.setUnderline(AFont.underline());
    font.setStrikeOut(AFont.strikeOut());
    AButton->setFont(font);
}

} // namespace

QColor AlsQColor(TColor AColor)
{
    if ((AColor & 0xFF000000u) == 0xFF000000u)
        return SystemFarbe(int(AColor & 0xFFu));
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

QFont AlsQFont(const TSchrift &AFont)
{
    QFont font(AFont.Name);
    if (AFont.Size > 0)
        font.setPointSize(AFont.Size);
    else
        font.setPixelSize(AFont.PixelHeight);
    font.setItalic(AFont.Style & fsItalic);
    font.setBold(AFont.Style & fsBold);
    font.setUnderline(AFont.Style & fsUnderline);
    font.setStrikeOut(AFont.Style & fsStrikeOut);
    return font;
}

void SchriftartZuweisen(QWidget *AForm, TKlassenRegel ARegel, const TSchrift &AFont, TColor AColor)
{
    const QFont font = AlsQFont(AFont);
    const QColor text = AlsQColor(TextFarbe(AFont.Color, AColor));
    const QColor hintergrund = AlsQColor(AColor);
    const bool haupt = ARegel == TKlassenRegel::Hauptfenster;
    for (QWidget *control : AForm->findChildren<QWidget *>()) {
        if (control->window() != AForm)
            continue; // a dialog the form owns has its own turn
        if (qobject_cast<QLabel *>(control) || (haupt && qobject_cast<QStatusBar *>(control)) ||
            qobject_cast<QLineEdit *>(control) || qobject_cast<QListWidget *>(control) ||
            (haupt && qobject_cast<QPlainTextEdit *>(control)))
            FarbeUndSchrift(control, font, text, hintergrund);
        else if (qobject_cast<QPushButton *>(control))
            NameGroesseStil(control, font);
    }
}
