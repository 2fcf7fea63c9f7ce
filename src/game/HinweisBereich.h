// The hint area: text that only the game writes. The player may move its caret and select in it,
// but no text comes in from the clipboard, the X selection (a middle click) or a drop.
#pragma once

#include <QPlainTextEdit>

class THinweisBereich : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *ASource) const override;
    void insertFromMimeData(const QMimeData *ASource) override;
};
