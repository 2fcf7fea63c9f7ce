// The one way the windows tell a screen reader something that no control shows it on its own:
// each text is spoken once, in order, without moving the focus. Each system has its own way.
#pragma once

#include <QString>

class TAnsager {
public:
    virtual ~TAnsager() = default;
    virtual void Ansagen(const QString &AText) = 0;
};
