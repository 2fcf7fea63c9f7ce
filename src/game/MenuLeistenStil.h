// The menu bar's look while it holds the keyboard. After Alt alone the bar has the keyboard with
// one item current, as the classic menu bar does, but Qt's Fusion style draws a current item only
// while its menu is open: the player would not see where the keys go.
#pragma once

#include <QProxyStyle>

class TMenuLeistenStil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The current item of a menu bar that has the focus is drawn highlighted, as if its menu were open.
    void drawControl(ControlElement AElement, const QStyleOption *AOption, QPainter *APainter,
                     const QWidget *AWidget) const override;
};
