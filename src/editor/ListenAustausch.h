// Words for the list editor from other files and out to them: the text form that lexomat-dat packs
// (tools/lexomat-dat/WortlisteText), and the bytes of a file chosen for import.
#pragma once

#include "ListenEintrag.h"
#include "WortlisteText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of a file chosen for import: a regular file of at most MaxImportBytes; else the reason.
Checked<QByteArray> importDateiLesen(const QString &pfad);
inline constexpr qint64 MaxImportBytes = 64 * 1024 * 1024; // no list anybody typed is larger

struct TextImport {
    QString titel;
    ListenEintraege eintraege;
};

// A list in the text form, or the reason (with the line) it is refused.
Checked<TextImport> textImportieren(QByteArrayView utf8);

// The list in the text form, or the reason (with the entry) it cannot be written so.
Checked<QByteArray> alsText(const QString &titel, const ListenEintraege &eintraege);
