// The test's own sound server, started as scripts/display-session starts the session's.
#include "SoundServer.h"

#include "GameProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

// The server must have ended before the members go: m_dir removes its folder on destruction, and
// the server's socket and log lie in it.
SoundServer::~SoundServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QString SoundServer::address() const
{
    // Built from m_dir alone, so it is valid before start() and the same after a restart; start()
    // hands the server this same path as its socket.
    return QStringLiteral("unix:") + QDir(m_dir.path()).filePath(QStringLiteral("native"));
}

testing::AssertionResult SoundServer::start()
{
    if (!m_dir.isValid())
        return testing::AssertionFailure() << "no temporary folder for the sound server";
    if (m_server.state() != QProcess::NotRunning)
        return testing::AssertionFailure() << "the sound server runs already";
    // Its home, settings and runtime files in its own folder, never the session server's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromUtf8(name), m_dir.path());
    m_server.setProcessEnvironment(environment);
    // Append, since both channels share one log and a restart would otherwise empty it.
    m_server.setStandardOutputFile(QDir(m_dir.path()).filePath(QStringLiteral("server.log")), QIODevice::Append);
    m_server.setStandardErrorFile(QDir(m_dir.path()).filePath(QStringLiteral("server.log")), QIODevice::Append);
    const QString socket = QDir(m_dir.path()).filePath(QStringLiteral("native"));
    // Not daemonized, the server stays the child that m_server watches and ends. With -n it skips
    // the default startup script and loads just the two modules named here; the idle time of -1
    // keeps it running without clients.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!m_server.waitForStarted())
        return testing::AssertionFailure() << "pulseaudio did not start: " << qPrintable(m_server.errorString());
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    // A started process need not have its socket open yet, so poll until pactl gets an answer. 0
    // streams already counts as one; only -1 keeps waiting.
    while (playbackStreams() < 0) {
        if (m_server.state() != QProcess::Running || deadline.hasExpired())
            return testing::AssertionFailure() << "the sound server did not come up";
        QThread::msleep(20);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SoundServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return testing::AssertionFailure() << "the sound server does not run";
    m_server.terminate();
    // After a timeout the process still runs, and start() refuses until it has ended.
    if (!m_server.waitForFinished(ExpectationTimeoutMs))
        return testing::AssertionFailure() << "the sound server did not end";
    return testing::AssertionSuccess();
}

int SoundServer::playbackStreams() const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("-s"), address(), QStringLiteral("list"), QStringLiteral("short"),
                 QStringLiteral("sink-inputs")});
    // Also true when pactl could not be started.
    if (!pactl.waitForFinished(ExpectationTimeoutMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return -1;
    // The short list has one line per stream: two streams give 2, empty output gives 0.
    return int(pactl.readAllStandardOutput().count('\n'));
}
