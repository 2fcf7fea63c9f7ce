// THinweisBereich: the hint area. Its text breaks between words; a text that would not show whole
// that way breaks anywhere instead, which the window's size rule guarantees room for. The scroll
// bar shows only when even that does not hold the text.
#pragma once

#include <QPlainTextEdit>

class THinweisBereich : public QPlainTextEdit {
public:
    explicit THinweisBereich(QWidget *AParent);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void UmbruchWaehlen();
    bool PasstZwischenWoertern() const;
};
