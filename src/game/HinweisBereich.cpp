// The hint area: its choice of line breaks, and no text from elsewhere.
#include "HinweisBereich.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextLayout>

THinweisBereich::THinweisBereich(QWidget *AParent) : QPlainTextEdit(AParent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QPlainTextEdit::textChanged, this, &THinweisBereich::UmbruchWaehlen);
}

void THinweisBereich::resizeEvent(QResizeEvent *AEvent)
{
    QPlainTextEdit::resizeEvent(AEvent);
    UmbruchWaehlen();
}

void THinweisBereich::changeEvent(QEvent *AEvent)
{
    QPlainTextEdit::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange)
        UmbruchWaehlen();
}

// Decided on the room without a scroll bar, so that the scroll bar coming or going, which resizes
// the text's area, never changes the decision.
void THinweisBereich::UmbruchWaehlen()
{
    const QTextOption::WrapMode umbruch =
        PasstZwischenWoertern() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
    if (wordWrapMode() != umbruch)
        setWordWrapMode(umbruch);
}

bool THinweisBereich::PasstZwischenWoertern() const
{
    const qreal rand = document()->documentMargin();
    const qreal breite = contentsRect().width() - 2 * rand;
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal hoehe = 2 * rand;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(breite);
            hoehe += zeile.height();
        }
        layout.endLayout();
    }
    return hoehe < contentsRect().height();
}

// Every way in which a text edit takes text from elsewhere (paste, middle click, drop) asks these two.
bool THinweisBereich::canInsertFromMimeData(const QMimeData *) const
{
    return false;
}

void THinweisBereich::insertFromMimeData(const QMimeData *) {}
