// The word display's guards against changes that do not come from the game.
#include "WortAnzeige.h"

#include <QMouseEvent>

TWortAnzeige::TWortAnzeige(QWidget *AParent)
    : QLineEdit(AParent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TWortAnzeige::focusInEvent(QFocusEvent *AEvent)
{
    QLineEdit::focusInEvent(AEvent);
    emit Betreten();
}

// X11 pastes the selection on a middle click.
void TWortAnzeige::mousePressEvent(QMouseEvent *AEvent)
{
    if (AEvent->button() != Qt::MiddleButton)
        QLineEdit::mousePressEvent(AEvent);
}

void TWortAnzeige::mouseReleaseEvent(QMouseEvent *AEvent)
{
    if (AEvent->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(AEvent);
}
