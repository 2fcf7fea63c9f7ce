// EditorProcess: one run of the real list editor lexomat-listen with a data and a settings folder of
// its own, driven by key presses on the X display (GameProcess::key and type reach whatever window
// has the focus) and observed through its trace.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class EditorProcess {
public:
    EditorProcess();
    ~EditorProcess();
    EditorProcess(const EditorProcess &) = delete;
    EditorProcess &operator=(const EditorProcess &) = delete;

    // Starts the editor, with `arguments` on its command line, and waits until its window has the
    // focus and is painted.
    testing::AssertionResult start(const QStringList &arguments = {});

    // $XDG_DATA_HOME of the editor: give it to the game, and both share the player's own lists.
    QString dataHome() const;
    // The player's own lists in there, where the editor saves.
    QString ownListFolder() const;

    // Waits for `line` in the trace after the lines matched so far.
    testing::AssertionResult expect(const QString &line);
    // Waits until the editor's main window has the focus again, or another of its windows has it
    // (with `name`, that window: a dialog that follows another is told from the one before it).
    testing::AssertionResult waitForMainWindow();
    testing::AssertionResult waitForOtherWindow(const QString &name = {});
    // Waits until the editor's main window has the title `title`.
    testing::AssertionResult expectTitle(const QString &title);

    // Strg+Q; the editor must end by itself with exit code 0 (there must be nothing to ask).
    testing::AssertionResult quit();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    testing::AssertionResult waitForWindow(const QString &what, bool main, const QString &name = {});
    QStringList trace() const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_mainWindow;
    int m_position = 0;
};
