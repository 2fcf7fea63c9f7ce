// One entry of a word list as the editor holds it: the word to be guessed and its hint.
#pragma once

#include <QList>
#include <QString>

struct ListenEintrag {
    QString wort;
    QString hinweis;

    bool operator==(const ListenEintrag &) const = default;
};

using ListenEintraege = QList<ListenEintrag>;
