// Posting a hand-off request as another program would: with the README's own shell line for a
// close request (a temporary file, then a rename), its value name replaced by the one asked for,
// run by bash in the environment given. A README whose line no longer works fails the test.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

inline testing::AssertionResult PostByReadmeShellLine(const QString &valueName,
                                                      const QProcessEnvironment &environment, int timeoutMs)
{
    QFile readme(QStringLiteral(LEXOMAT_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "cannot read " << qPrintable(readme.fileName());
    QString line;
    for (const QString &candidate : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (candidate.contains(QStringLiteral("/ProgramClose\"")))
            line = candidate.trimmed();
    }
    if (line.isEmpty())
        return testing::AssertionFailure() << "README.md has no shell line that posts ProgramClose";
    line.replace(QStringLiteral("ProgramClose"), valueName);
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), line});
    if (!shell.waitForFinished(timeoutMs) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return testing::AssertionFailure() << "the README's line failed: " << qPrintable(line) << "\n"
                                           << shell.readAllStandardError().toStdString();
    return testing::AssertionSuccess();
}
