// The accessible interface of the program's single-line edits: name, state, text and caret as Qt
// reports them, with the text's attributes in one run.
#include "ZeilenZugang.h"

#include "ZugangsFabrik.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace {

// Wraps a line edit for Qt's accessibility layer and answers each query straight from the widget,
// so no copy of text, caret or selection can go stale. ZeilenZugangEinrichten registers a factory,
// the factory builds one wrapper per line edit it is asked about, and interface_cast then hands
// out the text and editing sides of that same object. Offsets are character positions with an
// exclusive end, while QLineEdit wants a start and a length, hence the subtractions.
class TZeilenZugang : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TZeilenZugang(QLineEdit *AZeile) : QAccessibleWidget(AZeile, QAccessible::EditableText) {}

    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit *Zeile() const { return static_cast<QLineEdit *>(object()); }

    void *interface_cast(QAccessible::InterfaceType AArt) override
    {
        // The result is a bare void pointer, so the cast to the exact base matters: with several
        // bases their addresses within the object differ.
        if (AArt == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // Asked anew at each query, so a line that turns read-only stops offering the editing
        // methods.
        if (AArt == QAccessible::EditableTextInterface && !Zeile()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(AArt);
    }

    QString text(QAccessible::Text AArt) const override
    {
        switch (AArt) {
        case QAccessible::Value:
            return Zeile()->text();
        case QAccessible::Name: {
            if (!Zeile()->accessibleName().isEmpty())
                return Zeile()->accessibleName();
            // An edit without a name of its own is named by the label that leads to it.
            for (const QLabel *label : Zeile()->window()->findChildren<QLabel *>()) {
                // The buddy may sit anywhere in the window, hence the search from there; a caption
                // "&Wort" gives the name "Wort".
                if (label->buddy() == Zeile())
                    return QString(label->text()).remove(u'&');
            }
            // Else as Qt names it: by a label beside it, or the title of the box it is in.
            return QAccessibleWidget::text(AArt);
        }
        default:
            return QAccessibleWidget::text(AArt);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = !Zeile()->isReadOnly();
        zustand.readOnly = Zeile()->isReadOnly();
        zustand.selectableText = true;
        zustand.focusable = Zeile()->focusPolicy() != Qt::NoFocus;
        return zustand;
    }

    // QAccessibleTextInterface
    void selection(int AIndex, int *AStart, int *AEnde) const override
    {
        *AStart = *AEnde = 0;
        // A line edit has at most one selection, so any index but 0 yields the empty range 0 to 0.
        if (AIndex == 0 && Zeile()->hasSelectedText()) {
            *AStart = Zeile()->selectionStart();
            *AEnde = *AStart + int(Zeile()->selectedText().size());
        }
    }
    int selectionCount() const override { return Zeile()->hasSelectedText() ? 1 : 0; }
    void addSelection(int AStart, int AEnde) override { setSelection(0, AStart, AEnde); }
    void removeSelection(int AIndex) override
    {
        if (AIndex == 0)
            Zeile()->deselect();
    }
    void setSelection(int AIndex, int AStart, int AEnde) override
    {
        // Start 1 and end 3 in "HAUS" select two characters, "AU".
        if (AIndex == 0)
            Zeile()->setSelection(AStart, AEnde - AStart);
    }
    int cursorPosition() const override { return Zeile()->cursorPosition(); }
    void setCursorPosition(int APos) override { Zeile()->setCursorPosition(APos); }
    QString text(int AStart, int AEnde) const override { return Zeile()->text().mid(AStart, AEnde - AStart); }
    int characterCount() const override { return int(Zeile()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The offset asked about is ignored: for "HAUS" the run is 0 to 4 at every position.
    QString attributes(int, int *AStart, int *AEnde) const override
    {
        // One run over the whole text, so that the whole line is read.
        *AStart = 0;
        *AEnde = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int AStart, int AEnde) override { Zeile()->setText(Zeile()->text().remove(AStart, AEnde - AStart)); }
    void insertText(int AOffset, const QString &AText) override { Zeile()->setText(Zeile()->text().insert(AOffset, AText)); }
    void replaceText(int AStart, int AEnde, const QString &AText) override
    {
        Zeile()->setText(Zeile()->text().replace(AStart, AEnde - AStart, AText));
    }
};

QAccessibleInterface *ZugangFuer(const QString &, QObject *AObject)
{
    // Matches subclasses of QLineEdit too; null leaves the object to other factories.
    if (auto *zeile = qobject_cast<QLineEdit *>(AObject))
        return new TZeilenZugang(zeile);
    return nullptr;
}

} // namespace

void ZeilenZugangEinrichten()
{
    // Repeated calls pass the same function and so add nothing.
    ZugangsFabrikEinrichten(ZugangFuer);
}
