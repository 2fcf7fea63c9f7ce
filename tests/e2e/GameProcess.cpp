// Running the game for an end-to-end test: its program folder, its trace, keys, windows, its end.
#include "GameProcess.h"

#include "DatenC.h"
#include "DatenSchreiber.h"
#include "ReadmeShellLine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>

namespace {

// Pause between two looks at the trace, the focus or the process. The waiting methods poll,
// because neither the trace file nor a change of focus sends this class a signal.
constexpr int PollMs = 30;
// How long a window that has just been given the focus must keep it to count as having it.
constexpr int SettleMs = 300;
// Bounds starting, ending and killing the program. Expectations about its behaviour use the longer
// ExpectationTimeoutMs instead.
constexpr int ExitTimeoutMs = 10000;
const char *const CueFiles[] = {"Starte.wav", "Richtig.wav", "Falsch.wav", "Fertig.wav", "Weiter.wav"};

// Formats at most `count` lines from index `from` on, each with its index in the whole list, so
// the numbers in a failure text compare directly with position(). A negative `from` counts as 0:
// for 5 printed lines describeFailure() passes 5 - 20 = -15 and gets all five.
QString tail(const QStringList &lines, int from, int count)
{
    QStringList shown;
    for (int i = std::max(0, from); i < lines.size() && shown.size() < count; ++i)
        shown.append(QStringLiteral("  %1: %2").arg(i).arg(lines.at(i)));
    return shown.isEmpty() ? QStringLiteral("  (nothing)") : shown.join(u'\n');
}

// Where a picture named `name` goes: tests/e2e/screenshots/ in the build folder.
QString screenshotPath(const QString &name)
{
    // The folder is a macro set at build time; it has to expand to a string literal, or
    // QStringLiteral does not compile.
    const QString folder = QStringLiteral(LEXOMAT_E2E_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    QString fileName = name;
    // Test names may hold slashes or spaces: "Suite/Test 1" becomes Suite_Test_1.png, so no part
    // of a name is read as a folder. Two names that differ only in replaced characters share one
    // file, and the later picture replaces the earlier.
    fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QDir(folder).filePath(fileName + QStringLiteral(".png"));
}

} // namespace

namespace TraceLine {
// Expectations compare whole lines, so the tabs and the order of the fields must match exactly:
// status(2, "x") gives "status", tab, "2", tab, "x". The text is inserted by the last arg(), so a
// "%1" inside it stays as it is.
QString status(int panel, const QString &text)
{
    return QStringLiteral("status\t%1\t%2").arg(panel).arg(text);
}
QString word(const QString &text)
{
    return QStringLiteral("word\t") + text;
}
QString title(const QString &text)
{
    return QStringLiteral("title\t") + text;
}
QString box(const QString &text)
{
    // One entry has to stay on one trace line, since trace() splits at line breaks. A break in the
    // text therefore becomes the two characters backslash and n. The replacement works on a copy
    // because replace() changes the string in place.
    return QStringLiteral("box\t") + QString(text).replace(u'\n', QStringLiteral("\\n"));
}
QString cue(const QString &fileName)
{
    return QStringLiteral("cue\t") + fileName;
}
QString focus(const QString &control)
{
    return QStringLiteral("focus\t") + control;
}
QString input(bool enabled)
{
    return enabled ? QStringLiteral("input\t1") : QStringLiteral("input\t0");
}
} // namespace TraceLine

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// global namespace beside QString.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

QStringList linesStartingWith(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

// An empty output is still a success: the optional is then set and holds an empty string, so
// `!runTool(...)` tests for failure and not for missing output. `timeoutMs` applies once to
// starting and once to finishing, so a call can take about twice that long.
std::optional<QString> runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess tool;
    // Callers parse standard output as window ids, process ids and titles; a warning on standard
    // error must not get mixed into it.
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    // xdotool types "ä" only in a UTF-8 locale, and a CI machine may have none set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForStarted(timeoutMs))
        return std::nullopt;
    if (!tool.waitForFinished(timeoutMs)) {
        // Waits for the killed tool, so that the QProcess is not destroyed while its child still
        // runs. Whatever the tool had printed by then is dropped.
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    // The exit code means something only after a normal exit, so the status is tested first.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The temporary folder is created here, with m_dir, but a failure to create it is reported only by
// prepareFolder(), which can return a result.
GameProcess::GameProcess(GameSetup setup)
    : m_setup(std::move(setup))
{
}

// Ends a program that a failed test left running. This comes before the members go: m_process is
// destroyed before m_dir, whose destructor then removes the folder the program was using.
GameProcess::~GameProcess()
{
    if (running()) {
        m_process.kill();
        m_process.waitForFinished(ExitTimeoutMs);
    }
}

// Lays out everything under the one temporary folder: programm/ for the executable and its files,
// config/ and data/ for the XDG folders, trace.txt and output.txt. It stops at the first failure.
// It can succeed only once per object, because QFile::copy() does not overwrite an executable that
// is already there.
testing::AssertionResult GameProcess::prepareFolder()
{
    if (!m_dir.isValid())
        return testing::AssertionFailure() << "no temporary folder: " << qPrintable(m_dir.errorString());
    const QDir root(m_dir.path());
    m_programDir = root.filePath(QStringLiteral("programm"));
    m_tracePath = root.filePath(QStringLiteral("trace.txt"));
    m_outputPath = root.filePath(QStringLiteral("output.txt"));
    const QDir binDir(QStringLiteral(LEXOMAT_BIN_DIR));
    const QDir programDir(m_programDir);
    if (!root.mkpath(QStringLiteral("programm")) || !root.mkpath(QStringLiteral("config")))
        return testing::AssertionFailure() << "cannot create folders in " << qPrintable(root.path());

    // A copy, so that only the files this test puts beside it are there.
    const QString program = programDir.filePath(QStringLiteral("lexomat"));
    if (!QFile::copy(binDir.filePath(QStringLiteral("lexomat")), program))
        return testing::AssertionFailure() << "cannot copy " << qPrintable(binDir.filePath(QStringLiteral("lexomat")))
                                           << " (is the program built?)";
    // QFile::copy() takes the permissions along. Testing them here gives a clear message, where
    // launch() could only say that the program did not start.
    if (!QFileInfo(program).isExecutable())
        return testing::AssertionFailure() << program.toStdString() << " is not executable";

    if (m_setup.cues) {
        for (const char *cue : CueFiles) {
            if (!QFile::copy(binDir.filePath(QString::fromUtf8(cue)), programDir.filePath(QString::fromUtf8(cue))))
                return testing::AssertionFailure() << "cannot copy the cue " << cue << " from " << LEXOMAT_BIN_DIR;
        }
    }

    // Comes after the cues, and opening with WriteOnly empties an existing file: an entry named
    // "Richtig.wav" replaces the copied cue of that name.
    for (const auto &[name, content] : m_setup.files) {
        QFile file(programDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return testing::AssertionFailure() << "cannot write " << qPrintable(file.fileName());
    }

    // Both keys are stored the same way, one folder per key and one file per value, so one loop
    // serves both. The pairs hold pointers, which avoids copying the value lists.
    for (const auto &[folder, values] : {std::pair(settingsFolder(), &m_setup.settings),
                                         std::pair(handOffFolder(), &m_setup.handOff)}) {
        // A key without values gets no folder. For the hand-off key this matters:
        // waitUntilHandOffKeyGone() goes by the mere existence of the folder.
        if (values->empty())
            continue;
        const QDir key(folder);
        if (!key.mkpath(QStringLiteral(".")))
            return testing::AssertionFailure() << "cannot create " << qPrintable(key.path());
        for (const auto &[name, content] : *values) {
            QFile value(key.filePath(name));
            if (!value.open(QIODevice::WriteOnly) || value.write(content) != content.size())
                return testing::AssertionFailure() << "cannot write the value " << qPrintable(value.fileName());
        }
    }
    // Runs after the ordinary values are written. mkfifo() fails on a name that exists, so a name
    // may not stand in both `settings` and `fifoSettings`. The folder may be there already;
    // mkpath() succeeds then too.
    if (!m_setup.fifoSettings.empty()) {
        const QDir key(settingsFolder());
        if (!key.mkpath(QStringLiteral(".")))
            return testing::AssertionFailure() << "cannot create " << qPrintable(key.path());
        for (const QString &name : m_setup.fifoSettings) {
            if (::mkfifo(QFile::encodeName(key.filePath(name)).constData(), 0600) != 0)
                return testing::AssertionFailure() << "cannot make the FIFO " << qPrintable(key.filePath(name));
        }
    }

    // The path under data/ has to agree with the XDG_DATA_HOME that programEnvironment() sets;
    // otherwise the program looks elsewhere.
    if (!m_setup.ownLists.empty()) {
        if (auto r = writeLists(root.filePath(QStringLiteral("data/lexomat/Daten")), m_setup.ownLists); !r)
            return r;
    }
    // Without a data folder `lists` is ignored. With one and no lists, writeLists() still creates
    // the empty folder.
    if (!m_setup.dataFolder)
        return testing::AssertionSuccess();
    return writeLists(programDir.filePath(QStringLiteral("Daten")), m_setup.lists);
}

// Builds each entry from word, TDaten::Trenner and hint, so the separator is not spelled out a
// second time here. IsError() is asked once per list, after Save().
testing::AssertionResult GameProcess::writeLists(const QString &folder, const std::vector<WordList> &lists)
{
    if (!QDir().mkpath(folder))
        return testing::AssertionFailure() << "cannot create " << qPrintable(folder);
    for (const WordList &list : lists) {
        TDatenSchreiber daten(QDir(folder).filePath(list.fileName));
        daten.SetTitel(list.title);
        for (const auto &[wort, hinweis] : list.entries)
            daten.Add(wort + TDaten::Trenner + hinweis);
        daten.Save();
        if (daten.IsError())
            return testing::AssertionFailure() << "cannot write the word list " << qPrintable(list.fileName);
    }
    return testing::AssertionSuccess();
}

// Shared by launch(), spawnCopy() and postRequest(), so the program, a second copy and the shell
// line all work on the same config folder. Needs the trace path that prepareFolder() sets.
QProcessEnvironment GameProcess::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LEXOMAT_TRACE"), m_tracePath);
    // Never the settings of the user who runs the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("config")));
    // Set even when prepareFolder() made no data/ folder, so that the word lists of the user who
    // runs the tests do not get in.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("data")));
    // The windows must appear on the X display, whatever the caller's shell says.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Applied last, so a test's own entries win over everything above, including the variables set
    // or removed here.
    for (const auto &[name, value] : m_setup.environment)
        environment.insert(name, value);
    return environment;
}

// Starts m_process for first starts and restarts alike; prepareFolder() must have run. Returning
// success means only that the process exists, not that it shows a window.
testing::AssertionResult GameProcess::launch()
{
    m_process.setProcessEnvironment(programEnvironment());
    m_process.setProgram(QDir(m_programDir).filePath(QStringLiteral("lexomat")));
    // Not the program folder: the program has to find Daten/ and the cues beside itself.
    m_process.setWorkingDirectory(m_dir.path());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to a file so that output() can read it while the program runs. Appending keeps
    // the text of earlier runs and of other copies.
    m_process.setStandardOutputFile(m_outputPath, QIODevice::Append);
    // The id and title belong to the previous run. While they are empty, click(),
    // minimizeAndRestore() and mainWindowImage() fail instead of acting on a window that is gone.
    m_mainWindow.clear();
    m_mainTitle.clear();
    m_process.start();
    if (!m_process.waitForStarted(ExitTimeoutMs))
        return testing::AssertionFailure() << "the program did not start: " << qPrintable(m_process.errorString());
    // Kept separately because QProcess::processId() returns 0 once the process has ended.
    m_pid = m_process.processId();
    return testing::AssertionSuccess();
}

// Takes the first focused window of this process whose id is not `notThis`. After a startup box
// that exclusion is needed: the box can keep the focus for a moment after Return and would
// otherwise be taken for the main window. An empty `notThis` excludes nothing.
testing::AssertionResult GameProcess::takeMainWindow(const QString &notThis)
{
    const auto shown =
        waitForWindow(QStringLiteral("the main window to have the focus"),
                      [this, &notThis](const ActiveWindow &w) { return w.pid == m_pid && w.id != notThis; });
    if (shown) {
        const ActiveWindow main = activeWindow();
        m_mainWindow = main.id;
        // waitForBox() recognises a message box by this title.
        m_mainTitle = main.name;
    }
    return shown;
}

// Waits for the trace line, then for the focus, runs `whileOpen`, then presses Return.
// m_setup.startupBox must be set, which both callers check first. It does not wait for the box to
// close; the caller gets its id in `boxWindow` and can exclude it.
testing::AssertionResult GameProcess::answerStartupBox(QString &boxWindow,
                                                       const std::function<testing::AssertionResult()> &whileOpen)
{
    if (const auto traced = expect(TraceLine::box(*m_setup.startupBox)); !traced)
        return traced;
    // The main window stays unmapped until the box is answered: the program's first window is the box.
    const auto boxShown = waitForWindow(QStringLiteral("the startup box to have the focus"),
                                        [this, &boxWindow](const ActiveWindow &w) {
                                            if (w.pid != m_pid)
                                                return false;
                                            // Stored inside the condition, so it is the id of the
                                            // very window that was accepted and not of one that
                                            // took the focus afterwards.
                                            boxWindow = w.id;
                                            return true;
                                        });
    if (!boxShown)
        return boxShown;
    if (whileOpen) {
        if (const auto done = whileOpen(); !done)
            return done;
    }
    return key(QStringLiteral("Return"));
}

testing::AssertionResult GameProcess::start()
{
    if (const auto prepared = prepareFolder(); !prepared)
        return prepared;
    if (const auto launched = launch(); !launched)
        return launched;
    // Stays empty without a startup box, and takeMainWindow() then accepts the first window of the
    // program.
    QString boxWindow;
    if (m_setup.startupBox) {
        if (const auto answered = answerStartupBox(boxWindow); !answered)
            return answered;
    }
    return takeMainWindow(boxWindow);
}

// On success `action` runs exactly once, at one of three places: before the box is awaited, inside
// answerStartupBox(), or at the end. m_mainWindow is still empty afterwards, so click() and its
// like fail until answerBoxAfterStart() has set it.
testing::AssertionResult GameProcess::startWithStartupBox(StartMoment at,
                                                          const std::function<testing::AssertionResult()> &action)
{
    if (!m_setup.startupBox)
        return testing::AssertionFailure() << "startWithStartupBox() without a startup box";
    if (const auto prepared = prepareFolder(); !prepared)
        return prepared;
    if (const auto launched = launch(); !launched)
        return launched;
    if (at == StartMoment::Launched) {
        if (const auto done = action(); !done)
            return done;
    }
    QString boxWindow;
    // Only BoxOpen hands the action over; nullptr becomes an empty std::function, which
    // answerStartupBox() skips.
    if (const auto answered = answerStartupBox(boxWindow, at == StartMoment::BoxOpen ? action : nullptr); !answered)
        return answered;
    if (at == StartMoment::WindowPainted) {
        if (const auto painted = expect(QStringLiteral("window\tshown")); !painted)
            return painted;
    }
    return at == StartMoment::BoxAnswered || at == StartMoment::WindowPainted ? action() : testing::AssertionSuccess();
}

testing::AssertionResult GameProcess::restart()
{
    if (running())
        return testing::AssertionFailure() << "restart() while the program still runs";
    // Must be read before launch(), or the first lines of the new run could be skipped. With 40
    // complete lines so far the position becomes 40, the index of the new run's first line.
    m_position = int(trace().size());
    if (const auto launched = launch(); !launched)
        return launched;
    return takeMainWindow();
}

// Reads the whole file each time, so an index means the same line in every call and m_position
// stays valid. A missing file gives an empty list, as before the first start. "a\nb\npart" yields
// "a" and "b".
QStringList GameProcess::trace() const
{
    QFile file(m_tracePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The last piece is empty after a complete line, or a line still being written.
    lines.removeLast();
    return lines;
}

// Waiting on the process is more than a sleep: with no event loop running, QProcess notices the
// end of its child only inside such calls, and running() would stay true without them. It also
// returns early when the program ends. For an ended program waitForFinished() returns at once, so
// the sleep keeps the polling loops from spinning.
void GameProcess::pause()
{
    if (running())
        m_process.waitForFinished(PollMs);
    else
        QThread::msleep(PollMs);
}

// Gathers what a reader of the test log needs: up to 40 trace lines from the position on, how the
// program ended if it has, and the last 20 lines of output. It leaves the position as it is.
testing::AssertionResult GameProcess::describeFailure(const QString &what) const
{
    const QStringList lines = trace();
    QString text = what;
    text += QStringLiteral("\ntrace from line %1 on (earlier lines matched already):\n").arg(m_position);
    text += tail(lines, m_position, 40);
    if (!running()) {
        text += m_process.exitStatus() == QProcess::CrashExit
                    ? QStringLiteral("\nthe program crashed")
                    : QStringLiteral("\nthe program ended with exit code %1").arg(m_process.exitCode());
    }
    const QStringList printed = output().split(u'\n', Qt::SkipEmptyParts);
    if (!printed.isEmpty())
        text += QStringLiteral("\nits output:\n") + tail(printed, int(printed.size()) - 20, 20);
    return testing::AssertionFailure() << text.toStdString();
}

testing::AssertionResult GameProcess::expect(const QString &line)
{
    return expectAll({line});
}

// Each line is searched for on its own from m_position, so a line listed twice is satisfied by a
// single occurrence. From position 5, matches at 9 and 7 move the position to 10; the lines at 5,
// 6 and 8 can no longer be matched. On failure the position does not move.
testing::AssertionResult GameProcess::expectAll(const QStringList &lines)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    for (;;) {
        // Read before looking at the process: once it has ended, the file is complete.
        const bool wasRunning = running();
        const QStringList seen = trace();
        int last = -1;
        QStringList missing;
        for (const QString &line : lines) {
            const qsizetype at = seen.indexOf(line, m_position);
            if (at < 0)
                missing.append(line);
            else
                last = std::max(last, int(at));
        }
        if (missing.isEmpty()) {
            m_position = last + 1;
            return testing::AssertionSuccess();
        }
        if (!wasRunning || deadline.hasExpired()) {
            QString what = QStringLiteral("the trace never showed:");
            for (const QString &line : std::as_const(missing))
                what += QStringLiteral("\n  ") + line;
            return describeFailure(what);
        }
        pause();
    }
}

// Spaces separate keys pressed one after the other: "Down Down Return" becomes three arguments.
// Success says only that xdotool sent them; whether the program reacted has to be awaited, for
// instance with expect().
testing::AssertionResult GameProcess::key(const QString &keys)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers")};
    arguments += keys.split(u' ', Qt::SkipEmptyParts);
    if (!runTool(QStringLiteral("xdotool"), arguments))
        return testing::AssertionFailure() << "xdotool key " << qPrintable(keys) << " failed";
    return testing::AssertionSuccess();
}

testing::AssertionResult GameProcess::holdKey(const QString &key, int holdMs)
{
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key}))
        return testing::AssertionFailure() << "xdotool keydown " << qPrintable(key) << " failed";
    // The key stays down slightly longer than `holdMs`, since the xdotool that releases it has to
    // start first.
    QThread::msleep(holdMs);
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key}))
        return testing::AssertionFailure() << "xdotool keyup " << qPrintable(key) << " failed";
    return testing::AssertionSuccess();
}

// Moves and clicks in one xdotool call. With --window the coordinates count from the main window's
// corner, so the window's place on the screen does not matter.
testing::AssertionResult GameProcess::click(const QPoint &at, int button, int count)
{
    const QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("--window"), m_mainWindow,
                                QString::number(at.x()),     QString::number(at.y()),  QStringLiteral("click"),
                                QStringLiteral("--repeat"),  QString::number(count),   QString::number(button)};
    if (m_mainWindow.isEmpty() || !runTool(QStringLiteral("xdotool"), arguments))
        return testing::AssertionFailure() << "xdotool click at " << at.x() << "," << at.y() << " failed";
    return testing::AssertionSuccess();
}

testing::AssertionResult GameProcess::minimizeAndRestore()
{
    if (m_mainWindow.isEmpty())
        return testing::AssertionFailure() << "no main window";
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), m_mainWindow}))
        return testing::AssertionFailure() << "xdotool windowminimize failed";
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_mainWindow}))
        return testing::AssertionFailure() << "xdotool windowactivate failed";
    // --sync waits for the window to change state; the focus is awaited separately, so that keys
    // sent next reach the main window.
    return waitForMainWindow();
}

// The whole text has to be typed within runTool()'s 10000 ms: 50 letters at a delay of 100 ms take
// about 5 seconds.
testing::AssertionResult GameProcess::type(const QString &text, int delayMs)
{
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--clearmodifiers"),
                                             QStringLiteral("--delay"), QString::number(delayMs), text}))
        return testing::AssertionFailure() << "xdotool type " << qPrintable(text) << " failed";
    return testing::AssertionSuccess();
}

// Returns an empty id and pid 0 when no window is active or the active one is not on the screen.
// The values come from several tool runs one after the other, not from a single moment.
GameProcess::ActiveWindow GameProcess::activeWindow()
{
    ActiveWindow window;
    const auto id = runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!id)
        return window;
    // openbox leaves _NET_ACTIVE_WINDOW on a window that is gone, and the next program's first
    // window gets the same id from the X server: only a window that is on the screen counts.
    const auto info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id->trimmed()});
    if (!info || !info->contains(QStringLiteral("Map State: IsViewable")))
        return window;
    window.id = id->trimmed();
    // A window that names no process gives pid 0 but keeps its id, so it still counts as focused,
    // just not as one of the program's.
    window.pid = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window.id})
                     .value_or(QString())
                     .trimmed()
                     .toLongLong();
    window.name = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window.id})
                      .value_or(QString())
                      .trimmed();
    return window;
}

// Calls `accept` once per round until it returns true. `accept` also sees the empty ActiveWindow
// when nothing has the focus, so a condition that needs a real window must test the pid or the id.
// An ended program fails at once instead of using up the time. The condition is tested before the
// deadline, so a match in the last round still counts.
testing::AssertionResult GameProcess::waitForWindow(const QString &what,
                                                    const std::function<bool(const ActiveWindow &)> &accept)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    ActiveWindow window;
    for (;;) {
        if (!running())
            return describeFailure(QStringLiteral("the program ended while waiting for ") + what);
        window = activeWindow();
        if (accept(window))
            return testing::AssertionSuccess();
        if (deadline.hasExpired())
            break;
        pause();
    }
    return describeFailure(QStringLiteral("waited in vain for %1; the focused window is %2 \"%3\" of process %4")
                               .arg(what, window.id.isEmpty() ? QStringLiteral("none") : window.id, window.name)
                               .arg(window.pid));
}

testing::AssertionResult GameProcess::waitForMainWindow()
{
    return waitForWindow(QStringLiteral("the main window to have the focus"),
                         [this](const ActiveWindow &w) { return w.id == m_mainWindow; });
}

testing::AssertionResult GameProcess::waitForBox(const QString &notThis)
{
    return waitForWindow(QStringLiteral("a message box of the program to have the focus"),
                         [this, &notThis](const ActiveWindow &w) {
                             return w.pid == m_pid && w.id != m_mainWindow && w.id != notThis &&
                                    w.name == m_mainTitle;
                         });
}

// Reads the window type the program has set for the window manager. When xprop fails the window
// counts as no dialog.
bool GameProcess::isDialog(const QString &window) const
{
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
        .value_or(QString())
        .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

// Searches the whole trace and leaves the position alone, since the box may have been traced
// before the caller's last expectation. `textStart` has to be in trace form, with a line break
// written as backslash and n.
testing::AssertionResult GameProcess::answerBoxAfterStart(const QString &textStart)
{
    const QString line = QStringLiteral("box\t") + textStart;
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (!trace().join(QLatin1Char('\n')).contains(line)) {
        if (deadline.hasExpired())
            return describeFailure(QStringLiteral("no box starting with \"%1\"").arg(textStart));
        pause();
    }
    // Goes by the window type and not by m_mainWindow, which may hold the id of this very box.
    if (auto shown = waitForWindow(QStringLiteral("the box to have the focus"),
                                   [this](const ActiveWindow &w) { return w.pid == m_pid && isDialog(w.id); });
        !shown)
        return shown;
    if (auto answered = key(QStringLiteral("Return")); !answered)
        return answered;
    auto back = waitForWindow(QStringLiteral("the main window to have the focus"),
                              [this](const ActiveWindow &w) { return w.pid == m_pid && !isDialog(w.id); });
    if (back) {
        const ActiveWindow main = activeWindow();
        m_mainWindow = main.id;
        m_mainTitle = main.name;
    }
    return back;
}

testing::AssertionResult GameProcess::waitForDialog(const QString &name)
{
    return waitForWindow(QStringLiteral("the dialog \"%1\" to have the focus").arg(name),
                         [this, &name](const ActiveWindow &w) { return w.pid == m_pid && w.name == name; });
}

testing::AssertionResult GameProcess::waitForChooser()
{
    if (auto r = waitForDialog(QStringLiteral("Datendatei wählen")); !r)
        return r;
    // The last word of the chooser in the trace is "listed" once this opening has filled its list.
    const QString chooser = QStringLiteral("chooser\t");
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList lines = trace();
        // Goes backwards and judges only the newest chooser line: a "listed" left from an earlier
        // opening does not count once another chooser line follows it.
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(chooser)) {
                if (lines[i].startsWith(chooser + QStringLiteral("listed")))
                    return testing::AssertionSuccess();
                break;
            }
        }
        QThread::msleep(PollMs);
    }
    return describeFailure(QStringLiteral("the chooser did not fill its list"));
}

testing::AssertionResult GameProcess::expectCleanExit()
{
    if (running() && !m_process.waitForFinished(ExitTimeoutMs))
        return describeFailure(QStringLiteral("the program did not end"));
    // A program ended by kill() has the status CrashExit and fails here too.
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        return describeFailure(QStringLiteral("the program did not end cleanly"));
    return testing::AssertionSuccess();
}

// Works in three stages: clear away open dialogs and focus the main window, press Alt+F4, then
// answer the query if it comes and wait for the end. A program that has already ended is judged
// only by its exit.
testing::AssertionResult GameProcess::close()
{
    if (!running())
        return expectCleanExit();

    // A box or dialog left open by the test goes first; Escape answers No or cancels. A box the
    // game opened a moment ago may take the focus only after the main window was activated here,
    // so the main window counts only once no window of the program but it has the focus.
    bool mainWindowActive = false;
    for (int attempt = 0; attempt < 5 && !mainWindowActive; ++attempt) {
        // Dialogs may be stacked, so up to five are closed one by one. The loop ends when the
        // focus is on the main window or outside the program.
        for (int i = 0; i < 5; ++i) {
            const ActiveWindow window = activeWindow();
            if (window.pid != m_pid || window.id == m_mainWindow)
                break;
            key(QStringLiteral("Escape"));
            // Waits until this window has lost the focus, so that the next round does not send it
            // a second Escape. The result is not needed, as the loop looks again anyway.
            waitForWindow(QStringLiteral("the dialog to close"),
                          [&window](const ActiveWindow &w) { return w.id != window.id; });
        }
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_mainWindow});
        ActiveWindow active;
        if (!waitForWindow(QStringLiteral("the main window or a box of the program to have the focus"),
                           [this, &active](const ActiveWindow &w) {
                               // Overwritten on each poll, so after success it holds the accepted
                               // window, and the code below can tell the main window from a box.
                               active = w;
                               return w.id == m_mainWindow || w.pid == m_pid;
                           }))
            break;
        // A box took the focus: the next attempt closes it with Escape first.
        if (active.id != m_mainWindow)
            continue;
        // A box that was still being mapped takes the focus within a moment.
        QThread::msleep(SettleMs);
        mainWindowActive = activeWindow().id == m_mainWindow;
    }
    if (!mainWindowActive)
        return describeFailure(QStringLiteral("the main window could not be given the focus to close it"));

    // Only a query traced after Alt+F4 counts. A test may have raised and declined the same query
    // before, and that older line must not trigger Return.
    const int from = trace().size();
    key(QStringLiteral("alt+F4"));
    const QString query =
        TraceLine::box(QStringLiteral("Soll das aktuelle Spiel abgebrochen und das Programm beendet werden?"));
    const QDeadlineTimer deadline(ExitTimeoutMs);
    bool answered = false;
    while (running() && !deadline.hasExpired()) {
        // Without a running game there may be no query, and the loop then just waits for the end.
        // `answered` is set even if the box never got the focus, so Return is sent at most once.
        if (!answered && trace().indexOf(query, from) >= 0) {
            if (waitForBox())
                key(QStringLiteral("Return"));
            answered = true;
        }
        pause();
    }
    if (running()) {
        // Composed before the kill; afterwards describeFailure() would report a crash that this
        // method caused itself.
        const auto failure = describeFailure(QStringLiteral("the program did not end after Alt+F4; it was killed"));
        m_process.kill();
        m_process.waitForFinished(ExitTimeoutMs);
        return failure;
    }
    return expectCleanExit();
}

// Takes the root window, so everything on the display is in the picture, other programs included.
// An empty path means that import failed.
QString GameProcess::screenshot(const QString &name)
{
    const QString path = screenshotPath(name);
    if (!runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}))
        return {};
    return path;
}

QImage GameProcess::mainWindowImage(const QString &name) const
{
    if (m_mainWindow.isEmpty())
        return {};
    // import grabs the window itself, without the frame the window manager puts around it.
    const QString path = screenshotPath(name);
    if (!runTool(QStringLiteral("import"), {QStringLiteral("-window"), m_mainWindow, path}))
        return {};
    return QImage(path);
}

// prepareFolder() writes here and storedSettings() reads here; the config/ part has to match
// XDG_CONFIG_HOME in programEnvironment().
QString GameProcess::settingsFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("config/lexomat/Software/Lexomat"));
}

QMap<QString, QByteArray> GameProcess::storedSettings() const
{
    QMap<QString, QByteArray> values;
    const QDir key(settingsFolder());
    // QDir::System is what makes FIFOs appear in the list; QDir::Files alone leaves them out.
    for (const QFileInfo &entry : key.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Must come before open(): opening a FIFO for reading blocks until something opens it for
        // writing, which would hang the test.
        if (!entry.isFile()) {
            values.insert(entry.fileName(), QByteArray("(no regular file)"));
            continue;
        }
        QFile value(entry.filePath());
        values.insert(entry.fileName(), value.open(QIODevice::ReadOnly) ? value.readAll() : QByteArray("(unreadable)"));
    }
    return values;
}

QString GameProcess::output() const
{
    QFile file(m_outputPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Set up like launch(), but in a QProcess of its own, so m_process, m_pid and the main window stay
// those of the first copy. Trace and output go to the same files. The program folder must exist.
// The caller owns the process; destroying it while it runs kills the copy.
std::unique_ptr<QProcess> GameProcess::spawnCopy()
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessEnvironment(programEnvironment());
    copy->setProgram(QDir(m_programDir).filePath(QStringLiteral("lexomat")));
    copy->setWorkingDirectory(m_dir.path());
    copy->setProcessChannelMode(QProcess::MergedChannels);
    copy->setStandardOutputFile(m_outputPath, QIODevice::Append);
    copy->start();
    return copy;
}

testing::AssertionResult GameProcess::prepare()
{
    // A set m_programDir marks the folder as built, which allows repeated calls.
    return m_programDir.isEmpty() ? prepareFolder() : testing::AssertionSuccess();
}

testing::AssertionResult GameProcess::runAnotherCopy()
{
    if (const auto prepared = prepare(); !prepared)
        return prepared;
    const std::unique_ptr<QProcess> copy = spawnCopy();
    if (!copy->waitForStarted(ExitTimeoutMs))
        return testing::AssertionFailure() << "the copy did not start: " << qPrintable(copy->errorString());
    if (!copy->waitForFinished(ExitTimeoutMs)) {
        copy->kill();
        copy->waitForFinished();
        return describeFailure(QStringLiteral("the other copy did not end by itself; it was killed"));
    }
    // describeFailure() reports the state of m_process, so the copy's exit code has to go into the
    // text itself.
    if (copy->exitStatus() != QProcess::NormalExit || copy->exitCode() != 0)
        return describeFailure(QStringLiteral("the other copy ended with exit code %1").arg(copy->exitCode()));
    return testing::AssertionSuccess();
}

testing::AssertionResult GameProcess::postRequest(const QString &valueName)
{
    return PostByReadmeShellLine(valueName, programEnvironment(), ExitTimeoutMs);
}

// Lies directly under config/lexomat/, without the Software level that settingsFolder() has.
QString GameProcess::handOffFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("config/lexomat/Lexomat"));
}

testing::AssertionResult GameProcess::waitUntilHandOffKeyGone()
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    // The folder itself has to go, not only the values in it. On a timeout the names of the files
    // left are reported, to show which request was not taken.
    while (QFileInfo::exists(handOffFolder())) {
        if (deadline.hasExpired()) {
            const QStringList left = QDir(handOffFolder()).entryList(QDir::Files | QDir::Hidden);
            return describeFailure(QStringLiteral("the hand-off key stayed, with: ") + left.join(u' '));
        }
        pause();
    }
    return testing::AssertionSuccess();
}

// Unlike minimizeAndRestore() it leaves the window minimised. Any other focused window satisfies
// the wait, and so does none at all.
testing::AssertionResult GameProcess::minimise()
{
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), m_mainWindow}))
        return testing::AssertionFailure() << "xdotool windowminimize failed";
    return waitForWindow(QStringLiteral("the minimised main window to lose the focus"),
                         [this](const ActiveWindow &w) { return w.id != m_mainWindow; });
}

// Waiting lets QProcess register the end, so running() is false afterwards and restart() can
// follow.
void GameProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(ExitTimeoutMs);
}
