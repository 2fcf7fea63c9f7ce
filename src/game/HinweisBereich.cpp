// The hint area: its choice of line breaks, no text from elsewhere, and how screen readers read it.
#include "HinweisBereich.h"

#include "ZugangsFabrik.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <tuple>
#include <utility>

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

namespace {

// The line around AOffset in AText: from after the line break before it to after the one that ends it.
std::pair<int, int> ZeileUm(const QString &AText, int AOffset)
{
    const int anfang = AOffset <= 0 ? 0 : int(AText.lastIndexOf(u'\n', AOffset - 1)) + 1;
    const int umbruch = int(AText.indexOf(u'\n', AOffset));
    return {anfang, umbruch < 0 ? int(AText.size()) : umbruch + 1};
}

// The typed keys never reach the text (the window judges them), so it is not editable; its lines
// are those of its text, not of its wrapping, so that a hint is read whole.
class THinweisZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit THinweisZugang(THinweisBereich *ABereich) : QAccessibleWidget(ABereich, QAccessible::EditableText) {}

    THinweisBereich *Bereich() const { return static_cast<THinweisBereich *>(object()); }
    QString Text() const { return Bereich()->toPlainText(); }

    void *interface_cast(QAccessible::InterfaceType AArt) override
    {
        if (AArt == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(AArt);
    }

    QString text(QAccessible::Text AArt) const override
    {
        if (AArt == QAccessible::Value)
            return Text();
        return QAccessibleWidget::text(AArt);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = false;
        zustand.readOnly = true;
        zustand.multiLine = true;
        zustand.selectableText = true;
        zustand.focusable = Bereich()->focusPolicy() != Qt::NoFocus;
        return zustand;
    }

    // QAccessibleTextInterface
    void selection(int AIndex, int *AStart, int *AEnde) const override
    {
        const QTextCursor cursor = Bereich()->textCursor();
        *AStart = *AEnde = 0;
        if (AIndex == 0 && cursor.hasSelection()) {
            *AStart = cursor.selectionStart();
            *AEnde = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Bereich()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int AStart, int AEnde) override { setSelection(0, AStart, AEnde); }
    void removeSelection(int AIndex) override
    {
        if (AIndex != 0)
            return;
        QTextCursor cursor = Bereich()->textCursor();
        cursor.clearSelection();
        Bereich()->setTextCursor(cursor);
    }
    void setSelection(int AIndex, int AStart, int AEnde) override
    {
        if (AIndex != 0)
            return;
        QTextCursor cursor = Bereich()->textCursor();
        cursor.setPosition(AStart);
        cursor.setPosition(AEnde, QTextCursor::KeepAnchor);
        Bereich()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Bereich()->textCursor().position(); }
    void setCursorPosition(int APos) override
    {
        QTextCursor cursor = Bereich()->textCursor();
        cursor.setPosition(APos);
        Bereich()->setTextCursor(cursor);
    }
    QString text(int AStart, int AEnde) const override { return Text().mid(AStart, AEnde - AStart); }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int AOffset) const override
    {
        QTextCursor cursor(Bereich()->document());
        cursor.setPosition(std::clamp(AOffset, 0, characterCount()));
        const QRect feld = Bereich()->cursorRect(cursor);
        return feld.translated(Bereich()->viewport()->mapToGlobal(QPoint()));
    }
    int offsetAtPoint(const QPoint &APunkt) const override
    {
        return Bereich()->cursorForPosition(Bereich()->viewport()->mapFromGlobal(APunkt)).position();
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *AStart, int *AEnde) const override
    {
        // One run over the whole text, so that no line is cut along empty runs.
        *AStart = 0;
        *AEnde = characterCount();
        return QString();
    }
    QString textAtOffset(int AOffset, QAccessible::TextBoundaryType AArt, int *AStart, int *AEnde) const override
    {
        if (AArt != QAccessible::LineBoundary && AArt != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(AOffset, AArt, AStart, AEnde);
        const QString text = Text();
        std::tie(*AStart, *AEnde) = ZeileUm(text, std::clamp(AOffset, 0, int(text.size())));
        return text.mid(*AStart, *AEnde - *AStart);
    }
    QString textBeforeOffset(int AOffset, QAccessible::TextBoundaryType AArt, int *AStart, int *AEnde) const override
    {
        if (AArt != QAccessible::LineBoundary && AArt != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textBeforeOffset(AOffset, AArt, AStart, AEnde);
        const QString text = Text();
        const int anfang = ZeileUm(text, std::clamp(AOffset, 0, int(text.size()))).first;
        if (anfang == 0) {
            *AStart = *AEnde = 0;
            return QString();
        }
        std::tie(*AStart, *AEnde) = ZeileUm(text, anfang - 1);
        return text.mid(*AStart, *AEnde - *AStart);
    }
    QString textAfterOffset(int AOffset, QAccessible::TextBoundaryType AArt, int *AStart, int *AEnde) const override
    {
        if (AArt != QAccessible::LineBoundary && AArt != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAfterOffset(AOffset, AArt, AStart, AEnde);
        const QString text = Text();
        const int ende = ZeileUm(text, std::clamp(AOffset, 0, int(text.size()))).second;
        if (ende >= text.size()) {
            *AStart = *AEnde = int(text.size());
            return QString();
        }
        std::tie(*AStart, *AEnde) = ZeileUm(text, ende);
        return text.mid(*AStart, *AEnde - *AStart);
    }
};

// Qt's own factory knows the class names of its widgets: the hint area is asked for by its own.
QAccessibleInterface *ZugangFuer(const QString &AKlasse, QObject *AObject)
{
    if (AKlasse == u"THinweisBereich")
        return new THinweisZugang(static_cast<THinweisBereich *>(AObject));
    return nullptr;
}

} // namespace

void HinweisZugangEinrichten()
{
    ZugangsFabrikEinrichten(ZugangFuer);
}
