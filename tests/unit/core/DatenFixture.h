// A temporary folder to write word data files into and read them back.
#pragma once

#include "DatenC.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Gives each test its own temporary folder, with helpers that write raw bytes to a file there and
// read a file back whole.
class DatenFixture : public ::testing::Test {
protected:
    QString pfad(const QString &name) const { return dir.filePath(name); }

    // The file is closed on return, so the bytes are written out before the caller uses the path.
    // A second call with the same name replaces the content.
    QString schreibe(const QByteArray &bytes, const QString &name = QStringLiteral("liste.dat")) const
    {
        QFile datei(pfad(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
        return datei.fileName();
    }

    static QByteArray lies(const QString &path)
    {
        QFile datei(path);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }

    QTemporaryDir dir;
};
