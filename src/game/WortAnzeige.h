// The word display: a single-line edit that only the game writes to. It shows the caret but
// takes no paste by mouse, no drop and no context menu; it reports when it gains the focus.
#pragma once

#include <QLineEdit>

class TWortAnzeige : public QLineEdit {
    Q_OBJECT
public:
    explicit TWortAnzeige(QWidget *AParent = nullptr);

signals:
    // After the edit has taken the focus (and done its own selection on entering).
    void Betreten();

protected:
    void focusInEvent(QFocusEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
};
