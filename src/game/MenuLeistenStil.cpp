// The menu bar's item that holds the keyboard, drawn highlighted.
#include "MenuLeistenStil.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

void TMenuLeistenStil::drawControl(ControlElement AElement, const QStyleOption *AOption, QPainter *APainter,
                                   const QWidget *AWidget) const
{
    // The cast yields null for a null option or one of another type; such calls go to the base
    // style unchanged.
    const auto *eintrag = qstyleoption_cast<const QStyleOptionMenuItem *>(AOption);
    if (AElement == CE_MenuBarItem && eintrag && AWidget && AWidget->hasFocus() && (eintrag->state & State_Selected)) {
        // The caller's option is const, so a copy gets State_Sunken, the flag that marks an item
        // whose menu is open.
        QStyleOptionMenuItem markiert(*eintrag);
        markiert.state |= State_Sunken;
        QProxyStyle::drawControl(AElement, &markiert, APainter, AWidget);
        return;
    }
    QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
}
