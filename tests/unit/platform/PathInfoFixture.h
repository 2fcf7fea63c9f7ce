// A temporary folder with a file "datei" holding "Inhalt", a file "andere" and a folder "ordner".
#pragma once

#include "path_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PathInfo : public ::testing::Test {
protected:
    PathInfo()
    {
        QFile datei(dir.filePath(QStringLiteral("datei")));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("Inhalt");
        QFile andere(dir.filePath(QStringLiteral("andere")));
        EXPECT_TRUE(andere.open(QIODevice::WriteOnly));
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    }

    // The UTF-8 name of an entry of the folder, as the platform calls take it.
    std::string path(const std::string &name) const { return dir.path().toStdString() + '/' + name; }

    QTemporaryDir dir;
};
