// Editing cells.
#include "ZellenEingabe.h"

#include <QLineEdit>

// Commits a cell's text to the model while it is still being typed: createEditor announces the
// edit and connects the line edit, uebernehmen passes each change on, and setEditorData ignores
// the model's echo.
QWidget *ZellenEingabe::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *zeile = qobject_cast<QLineEdit *>(editor)) {
        emit eingabeBeginnt();
        // textEdited reports typing but not setText, so text that setEditorData writes is not
        // committed back.
        connect(zeile, &QLineEdit::textEdited, this, &ZellenEingabe::uebernehmen);
    }
    return editor;
}

void ZellenEingabe::uebernehmen()
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit commitData(editor);
}

void ZellenEingabe::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *zeile = qobject_cast<QLineEdit *>(editor);
    if (zeile && zeile->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}
