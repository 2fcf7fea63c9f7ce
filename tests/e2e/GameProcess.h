// GameProcess: one run of the real lexomat executable in a program folder of its own, driven by key
// presses on the X display and observed through the trace file the program writes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// A word list to put into the program folder's Daten/ as a data file.
struct WordList {
    QString fileName; // "Tiere.dat"
    QString title;
    std::vector<std::pair<QString, QString>> entries; // word, hint
};

struct GameSetup {
    std::vector<WordList> lists;
    bool dataFolder = true; // Daten/ exists (empty when there are no lists)
    bool cues = false;      // the five cue files lie beside the program
    // Other files beside the program, name and content: cue files of the test's own.
    std::vector<std::pair<QString, QByteArray>> files{};
    // The player's own word lists, put into $XDG_DATA_HOME/lexomat/Daten/ (a folder of the test's).
    std::vector<WordList> ownLists{};
    // Value files put into the settings key Software/Lexomat before the first start, as the store
    // writes them: name and whole content, e.g. {"HintColor", "REG_DWORD\n14"}.
    std::vector<std::pair<QString, QByteArray>> settings{};
    // Names in that key that are FIFOs instead of value files (nothing is ever written into them).
    std::vector<QString> fifoSettings{};
    // The text of an error box the program shows before its main window; start() expects it in the
    // trace and answers it with Enter.
    std::optional<QString> startupBox{};
    // Value files put into the hand-off key Lexomat before the first start, like `settings`.
    std::vector<std::pair<QString, QByteArray>> handOff{};
    // Environment variables for the program on top of the test's own, e.g. PATH with stand-ins first.
    std::vector<std::pair<QString, QString>> environment{};
};

// The trace lines the program writes, built the way it writes them.
namespace TraceLine {
QString status(int panel, const QString &text);
QString word(const QString &text);
QString title(const QString &text);
QString box(const QString &text); // real line breaks in text, as the box shows them
QString cue(const QString &fileName);
QString input(bool enabled);
QString focus(const QString &control); // the control of the main window that has taken the focus
} // namespace TraceLine

class GameProcess {
public:
    explicit GameProcess(GameSetup setup);
    ~GameProcess();
    GameProcess(const GameProcess &) = delete;
    GameProcess &operator=(const GameProcess &) = delete;

    // Builds the program folder, starts the program and waits until its main window has the focus.
    testing::AssertionResult start();
    // Moments of a start with a startup box.
    enum class StartMoment { Launched, BoxOpen, BoxAnswered, WindowPainted };
    // Builds the program folder, starts the program, runs `action` at the moment `at` and answers
    // the startup box; does not wait for the main window.
    testing::AssertionResult startWithStartupBox(StartMoment at, const std::function<testing::AssertionResult()> &action);
    // Starts the program again after it has ended, with the same program and settings folders, and
    // waits for its main window (no startup box). The trace goes on; position() moves past the
    // lines of the earlier runs.
    testing::AssertionResult restart();

    // Every complete line the trace holds now.
    QStringList trace() const;
    // Index of the first trace line that later expectations may match.
    int position() const { return m_position; }
    // Waits for `line` at or after position(); then position() is just past it.
    testing::AssertionResult expect(const QString &line);
    // Waits for all `lines`, in any order, at or after position(); then position() is past the last.
    testing::AssertionResult expectAll(const QStringList &lines);

    // xdotool key names to the focused window, e.g. "ctrl+n", "Down", "Return" (whichever program's).
    static testing::AssertionResult key(const QString &keys);
    // Text typed on the German keymap (umlauts included) into the focused window, one key every
    // `delayMs` milliseconds.
    static testing::AssertionResult type(const QString &text, int delayMs = 12);
    // Holds one key down (xdotool keydown) for `holdMs` milliseconds, long enough for the X server to
    // repeat it, then lets it go.
    testing::AssertionResult holdKey(const QString &key, int holdMs);
    // A click with `button` (1 left, 2 middle) at `at`, a point inside the main window (without its
    // frame); `count` clicks in a row (2: a double click).
    testing::AssertionResult click(const QPoint &at, int button = 1, int count = 1);
    // Minimises the main window, then brings it back as the task bar does (the window manager
    // restores and activates it).
    testing::AssertionResult minimizeAndRestore();

    // Waits until the focused window is the program's main window.
    testing::AssertionResult waitForMainWindow();
    // Waits until the focused window is a message box of the program: another window than the main
    // window under the same title. (A dialog that is about to open a box does not count.) With
    // `notThis`, that box does not count either.
    testing::AssertionResult waitForBox(const QString &notThis = QString());
    // Answers with Return a box that the main window opened the moment it came up, whose text starts
    // with `textStart`; the main window is then taken anew, since the box may have had the focus
    // when the start took the main window.
    testing::AssertionResult answerBoxAfterStart(const QString &textStart);
    // The id of the window that has the focus now, if it is on the screen.
    QString focusedWindow() const { return activeWindow().id; }
    // Waits until the focused window is the program's dialog with the title `name`.
    testing::AssertionResult waitForDialog(const QString &name);
    // Waits until the data file chooser has the focus and has filled its list (it lists the files
    // a moment after it opens; keys before that would meet an empty list).
    testing::AssertionResult waitForChooser();

    // Alt+F4 on the main window; answers the close query with Yes when a game still runs. Then
    // expects the program to end by itself with exit code 0 and kills it only as a last resort.
    testing::AssertionResult close();
    // Waits until the program has ended; it must have ended normally with exit code 0.
    testing::AssertionResult expectCleanExit();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // A picture of the whole screen under tests/e2e/screenshots/ in the build folder; its path.
    static QString screenshot(const QString &name);
    // A picture of the main window's inside (menu bar to status bar, no frame), kept there too;
    // a null image when it could not be taken.
    QImage mainWindowImage(const QString &name) const;

    // The program's own folder, where it looks for its files.
    QString programDir() const { return m_programDir; }

    // The folder of the settings key Software/Lexomat under the program's XDG_CONFIG_HOME.
    QString settingsFolder() const;
    // Every file in that folder, name to whole content ("(no regular file)" for a FIFO and the like);
    // empty when there is none or no folder.
    QMap<QString, QByteArray> storedSettings() const;

    // The program's standard output and error so far.
    QString output() const;

    // --- one running copy ---
    // Builds the program folder without starting the program (start() does it too).
    testing::AssertionResult prepare();
    // Runs the program once more, with the same folders, to its end; it must end by itself with
    // exit code 0 (a second copy ends at once). The program folder is made if start() has not run.
    testing::AssertionResult runAnotherCopy();
    // A copy of the program started with the same folders and environment, not waited for.
    std::unique_ptr<QProcess> spawnCopy();
    // Runs the README's shell line that leaves the request `valueName` ("ProgramClose",
    // "ProgramSetFocus") for the running copy.
    testing::AssertionResult postRequest(const QString &valueName);
    // The folder of the hand-off key Lexomat; waits until it is gone (the request was taken).
    QString handOffFolder() const;
    testing::AssertionResult waitUntilHandOffKeyGone();
    // Minimises the main window and waits until it no longer has the focus.
    testing::AssertionResult minimise();
    // Kills the program (SIGKILL), as a crash would end it, and waits for its end.
    void kill();
    const QString &mainWindow() const { return m_mainWindow; }
    qint64 pid() const { return m_pid; }

    // The window that has the focus, if it is on the screen: its id, its process and its title.
    struct ActiveWindow {
        QString id;
        qint64 pid = 0;
        QString name;
    };
    static ActiveWindow activeWindow();

private:

    testing::AssertionResult prepareFolder();
    QProcessEnvironment programEnvironment() const;
    static testing::AssertionResult writeLists(const QString &folder, const std::vector<WordList> &lists);
    testing::AssertionResult launch();
    testing::AssertionResult answerStartupBox(QString &boxWindow,
                                              const std::function<testing::AssertionResult()> &whileOpen = {});
    // Waits for a window of the program other than `notThis` to have the focus: the main window.
    testing::AssertionResult takeMainWindow(const QString &notThis = QString());
    bool isDialog(const QString &window) const;
    testing::AssertionResult waitForWindow(const QString &what,
                                           const std::function<bool(const ActiveWindow &)> &accept);
    testing::AssertionResult describeFailure(const QString &what) const;
    void pause();

    GameSetup m_setup;
    QTemporaryDir m_dir;
    QString m_programDir;
    QString m_tracePath;
    QString m_outputPath;
    QProcess m_process;
    qint64 m_pid = 0;
    QString m_mainWindow;
    QString m_mainTitle;
    int m_position = 0;
};

// Lets GoogleTest print trace lines readably.
void PrintTo(const QString &text, std::ostream *os);

// The lines that begin with `prefix`, e.g. every "cue\t" line.
QStringList linesStartingWith(const QStringList &lines, const QString &prefix);

// Runs a helper program (xdotool, import, ...) to its end; its standard output, or nullopt when it
// failed or could not be started.
std::optional<QString> runTool(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

// How long any one expectation may take before the test fails: generous, for a loaded machine.
inline constexpr int ExpectationTimeoutMs = 15000;
