// THinweisBereich: the hint area, text that only the game writes. The player may move its caret and
// select in it, but no text comes in from the clipboard, the X selection (a middle click) or a drop.
// Its text breaks between words; a text that would not show whole that way breaks anywhere instead,
// which the window's size rule guarantees room for. The scroll bar shows only when even that does
// not hold the text.
// Screen readers read it as text the player cannot change, line by line where it has its line
// breaks: the whole hint is one line however the window wraps it.
#pragma once

#include <QPlainTextEdit>

class THinweisBereich : public QPlainTextEdit {
    Q_OBJECT // its class name tells screen readers' interfaces apart from Qt's own
public:
    explicit THinweisBereich(QWidget *AParent = nullptr);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;
    bool canInsertFromMimeData(const QMimeData *ASource) const override;
    void insertFromMimeData(const QMimeData *ASource) override;

private:
    void UmbruchWaehlen();
    bool PasstZwischenWoertern() const;
};

// Installs the hint area's accessible interface; before the application object exists, as
// ZeilenZugangEinrichten.
void HinweisZugangEinrichten();
