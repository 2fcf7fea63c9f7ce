// How a cell of the list is edited: a line edit whose every keystroke goes into the list at once,
// so that the checks and the bytes left follow the typing. One edit of a cell is one undo step.
#pragma once

#include <QStyledItemDelegate>

class ZellenEingabe : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Leaves the editor alone while it shows what the list holds: the list follows the editor,
    // and setting the same text again would move the cursor to the end.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

signals:
    // An edit of a cell begins: what it types from now on is one undo step.
    void eingabeBeginnt() const;

private:
    // The editor that sent textEdited hands its text to the list.
    void uebernehmen();
};
