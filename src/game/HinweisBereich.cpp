// Every way in which a text edit takes text from elsewhere (paste, middle click, drop) asks these two.
#include "HinweisBereich.h"

bool THinweisBereich::canInsertFromMimeData(const QMimeData *) const
{
    return false;
}

void THinweisBereich::insertFromMimeData(const QMimeData *) {}
