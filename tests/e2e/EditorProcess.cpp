// Running the list editor for an end-to-end test.
#include "EditorProcess.h"

#include "GameProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace {

// The polling loops spend this pause in waitForFinished() instead of a plain sleep, so the
// editor's end cuts it short and running() is up to date for the next round.
constexpr int PollMs = 30;
constexpr int ExitTimeoutMs = 10000;

} // namespace

EditorProcess::EditorProcess() = default;

EditorProcess::~EditorProcess()
{
    // A test that stops early leaves the editor open. It is killed and waited for, so that it no
    // longer writes into m_dir when that folder is removed along with the members.
    if (running()) {
        m_process.kill();
        m_process.waitForFinished(ExitTimeoutMs);
    }
}

QString EditorProcess::dataHome() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

QString EditorProcess::ownListFolder() const
{
    return QDir(dataHome()).filePath(QStringLiteral("lexomat/Daten"));
}

testing::AssertionResult EditorProcess::start(const QStringList &arguments)
{
    if (!m_dir.isValid())
        return testing::AssertionFailure() << "no temporary folder";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Trace, settings and lists all go below m_dir, so a run neither reads nor changes those of
    // the user who runs the tests.
    environment.insert(QStringLiteral("LEXOMAT_TRACE"), QDir(m_dir.path()).filePath(QStringLiteral("trace.txt")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // An inherited platform such as "offscreen" would keep the windows off the X display, where
    // xdotool looks for them.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(QDir(m_dir.path()).filePath(QStringLiteral("output.txt")));
    m_process.setWorkingDirectory(m_dir.path());
    m_process.start(QStringLiteral(LEXOMAT_BIN_DIR "/lexomat-listen"), arguments);
    if (!m_process.waitForStarted(ExitTimeoutMs))
        return testing::AssertionFailure() << "the editor did not start: " << qPrintable(m_process.errorString());
    // This first wait also records the id of the main window, which later waits and expectTitle()
    // compare with or ask for. The focus can come before the window is painted, hence the trace
    // line afterwards.
    if (auto shown = waitForWindow(QStringLiteral("the editor's window"), true); !shown)
        return shown;
    return expect(QStringLiteral("window\tshown"));
}

QStringList EditorProcess::trace() const
{
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("trace.txt")));
    // The editor may not have created the trace yet; that counts as no lines, and expect() looks
    // again.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast(); // empty after a complete line, or a line still being written
    return lines;
}

testing::AssertionResult EditorProcess::expect(const QString &line)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    for (;;) {
        // Taken before the trace is read: an editor already ended by then writes nothing more, so
        // this reading is final. In the other order a line written just before the end could be
        // missed.
        const bool wasRunning = running();
        const QStringList lines = trace();
        if (const qsizetype at = lines.indexOf(line, m_position); at >= 0) {
            m_position = int(at) + 1;
            return testing::AssertionSuccess();
        }
        if (!wasRunning || deadline.hasExpired()) {
            return testing::AssertionFailure() << "the editor's trace never showed \"" << qPrintable(line)
                                               << "\"; after the lines matched it holds:\n  "
                                               << qPrintable(lines.mid(m_position).join(QStringLiteral("\n  ")));
        }
        m_process.waitForFinished(PollMs);
    }
}

testing::AssertionResult EditorProcess::waitForWindow(const QString &what, bool main, const QString &name)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    GameProcess::ActiveWindow window;
    while (running() && !deadline.hasExpired()) {
        window = GameProcess::activeWindow();
        // The process id rules out a game running beside the editor. For the main window any id
        // will do until one is recorded; for another window the id must differ from the recorded
        // one.
        if (window.pid == m_process.processId() && (name.isEmpty() || window.name == name) &&
            (main ? m_mainWindow.isEmpty() || window.id == m_mainWindow : window.id != m_mainWindow)) {
            if (m_mainWindow.isEmpty())
                m_mainWindow = window.id;
            return testing::AssertionSuccess();
        }
        m_process.waitForFinished(PollMs);
    }
    return testing::AssertionFailure() << "waited in vain for " << qPrintable(what) << " to have the focus; it has \""
                                       << qPrintable(window.name) << "\" of process " << window.pid
                                       << (running() ? "" : "; the editor has ended");
}

testing::AssertionResult EditorProcess::waitForMainWindow()
{
    return waitForWindow(QStringLiteral("the editor's window"), true);
}

testing::AssertionResult EditorProcess::waitForOtherWindow(const QString &name)
{
    return waitForWindow(name.isEmpty() ? QStringLiteral("another window of the editor")
                                        : QStringLiteral("the editor's window \"%1\"").arg(name),
                         false, name);
}

testing::AssertionResult EditorProcess::expectTitle(const QString &title)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    QString shown;
    while (running() && !deadline.hasExpired()) {
        // Asked by id, so the main window need not have the focus. A failed call counts as an
        // empty title and is repeated until the deadline.
        shown = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), m_mainWindow})
                    .value_or(QString())
                    .trimmed();
        if (shown == title)
            return testing::AssertionSuccess();
        m_process.waitForFinished(PollMs);
    }
    return testing::AssertionFailure() << "the editor's window is titled \"" << qPrintable(shown) << "\", not \""
                                       << qPrintable(title) << "\"";
}

testing::AssertionResult EditorProcess::quit()
{
    // The key reaches the window that has the focus, so after a dialog waitForMainWindow() has to
    // come first.
    if (!runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+q")}))
        return testing::AssertionFailure() << "xdotool key ctrl+q failed";
    if (!m_process.waitForFinished(ExitTimeoutMs))
        return testing::AssertionFailure() << "the editor did not end after Strg+Q";
    // After a crash the exit code means nothing, so the exit status is checked as well.
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        return testing::AssertionFailure() << "the editor ended with exit code " << m_process.exitCode();
    return testing::AssertionSuccess();
}
