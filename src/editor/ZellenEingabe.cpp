// Editing cells.
#include "ZellenEingabe.h"

#include <QLineEdit>

QWidget *ZellenEingabe::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *zeile = qobject_cast<QLineEdit *>(editor)) {
        emit eingabeBeginnt();
        // The delegate is const here, as Qt declares it; the signal it sends changes nothing in it.
        auto *delegate = const_cast<ZellenEingabe *>(this);
        connect(zeile, &QLineEdit::textEdited, delegate, [delegate, zeile] { emit delegate->commitData(zeile); });
    }
    return editor;
}

void ZellenEingabe::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *zeile = qobject_cast<QLineEdit *>(editor);
    if (zeile && zeile->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}
