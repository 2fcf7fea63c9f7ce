// One running copy: a second start brings the running game to the front and ends; the README's
// shell line asks it to close, in whatever state the player left it; requests from before a start
// are dropped; requests arrive after the key's folders were removed; many starts at once leave one
// copy.
#include "E2eTest.h"
#include "instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <memory>
#include <signal.h>
#include <vector>

namespace {

using namespace TraceLine;

const QString CloseQuery = QStringLiteral("Soll das aktuelle Spiel abgebrochen und das Programm beendet werden?");
const QString Titel = QStringLiteral("Lexomat V1.01");

// The top client window in the window manager's stacking order, as a decimal id like xdotool's.
QString topWindow()
{
    const auto stacking = runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!stacking)
        return {};
    const QString last = stacking->trimmed().split(u' ').last();
    bool ok = false;
    const qulonglong id = last.toULongLong(&ok, 16);
    return ok ? QString::number(id) : QString();
}

// Polls `done` until it holds or the expectation time-out has passed.
bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(30);
    }
    return true;
}

GameSetup oneList()
{
    return {{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}};
}

class InstanceTest : public E2eTest {};

// A second start while the game is minimised restores it and gives it the focus; the second copy
// ends by itself and leaves no request behind.
TEST_F(InstanceTest, SecondStartRestoresAMinimisedGame)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_TRUE(game().minimise());
    ASSERT_TRUE(game().runAnotherCopy());
    ASSERT_TRUE(game().waitForMainWindow());
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
    EXPECT_TRUE(game().running());
}

// A window that covers the game (an xmessage over the whole screen) for the length of a test.
class Cover {
public:
    Cover()
    {
        m_process.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"), QStringLiteral("1280x1000+0+0"), QStringLiteral("Decke")});
    }
    ~Cover()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Waits until it is the top window.
    bool shown(const QString &notThis)
    {
        return m_process.waitForStarted() &&
               waitFor([&] { return !topWindow().isEmpty() && topWindow() != notThis; });
    }

private:
    QProcess m_process;
};

// A second start while another window covers the game raises the game above it and focuses it.
TEST_F(InstanceTest, SecondStartRaisesACoveredGame)
{
    ASSERT_TRUE(launch(oneList()));
    Cover cover;
    ASSERT_TRUE(cover.shown(game().mainWindow()));

    ASSERT_TRUE(game().runAnotherCopy());
    ASSERT_TRUE(game().waitForMainWindow());
    EXPECT_TRUE(waitFor([&] { return topWindow() == game().mainWindow(); })) << "top: " << qPrintable(topWindow());
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
}

// The search looks at the top window too: a game that is on top without the focus gets it.
TEST_F(InstanceTest, SecondStartFocusesTheGameOnTop)
{
    ASSERT_TRUE(launch(oneList()));
    Cover cover;
    ASSERT_TRUE(cover.shown(game().mainWindow()));
    ASSERT_TRUE(runTool(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), game().mainWindow()}));
    ASSERT_TRUE(waitFor([&] { return topWindow() == game().mainWindow(); }));
    ASSERT_NE(runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).value_or(QString()).trimmed(),
              game().mainWindow());

    ASSERT_TRUE(game().runAnotherCopy());
    EXPECT_TRUE(game().waitForMainWindow());
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
}

// A copy that crashed holds nothing: the next start is a normal first copy with its window.
TEST_F(InstanceTest, StartAfterACrashRunsNormally)
{
    ASSERT_TRUE(launch(oneList()));
    game().kill();
    EXPECT_TRUE(game().restart());
}

// While the running copy holds the guard but has no window yet, a second start writes nothing.
TEST_F(InstanceTest, SecondStartBeforeTheFirstHasAWindowWritesNothing)
{
    const platform::InstanceGuard starting(Titel.toStdU16String());
    ASSERT_EQ(starting.state(), platform::InstanceGuard::State::First);
    ASSERT_TRUE(prepare(oneList()));
    ASSERT_TRUE(game().runAnotherCopy());
    EXPECT_FALSE(QFileInfo::exists(game().handOffFolder()));
}

// The README's line closes a copy without a game at once, and takes the request with it.
TEST_F(InstanceTest, CloseRequestEndsAnIdleGame)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    ASSERT_TRUE(game().expectCleanExit());
    EXPECT_FALSE(QFileInfo::exists(game().handOffFolder()));
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), testing::IsEmpty());
}

// During a game the close request asks the player: No keeps the game going and uses the request
// up; a second request answered Yes ends the program.
TEST_F(InstanceTest, CloseRequestDuringAGameAsksFirst)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(input(true)));

    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    ASSERT_TRUE(game().expect(box(CloseQuery)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("n")));
    ASSERT_TRUE(game().waitForMainWindow());
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expect(word(QStringLiteral("-A--"))));

    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    ASSERT_TRUE(game().expect(box(CloseQuery)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    EXPECT_TRUE(game().expectCleanExit());
}

// A close request reaches the game while the data file chooser is open, and ends it.
TEST_F(InstanceTest, CloseRequestWhileTheChooserIsOpen)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_TRUE(game().key(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(game().waitForChooser());
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    EXPECT_TRUE(game().expectCleanExit());
}

// A close request reaches the game while one of its message boxes waits for an answer: the close
// query opens on top of it, and Yes ends the program.
TEST_F(InstanceTest, CloseRequestWhileABoxIsOpen)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(input(true)));
    ASSERT_TRUE(game().key(QStringLiteral("ctrl+n"))); // "Neu" during a game asks first
    ASSERT_TRUE(game().waitForBox());
    const QString neuBox = game().focusedWindow();
    const int boxes = int(linesStartingWith(game().trace(), QStringLiteral("box\t")).size());

    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    ASSERT_TRUE(game().expect(box(CloseQuery)));
    EXPECT_EQ(linesStartingWith(game().trace(), QStringLiteral("box\t")).size(), boxes + 1);
    ASSERT_TRUE(game().waitForBox(neuBox));
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    EXPECT_TRUE(game().expectCleanExit());
}

// A close posted right after a second start asked the game to come forward is not lost: both
// requests are handled, the close last. The game is stopped meanwhile, so that it finds both in
// one look into the key.
TEST_F(InstanceTest, CloseRightAfterASecondStartEndsTheGame)
{
    ASSERT_TRUE(launch(oneList()));
    ASSERT_EQ(::kill(pid_t(game().pid()), SIGSTOP), 0);
    const bool posted = game().runAnotherCopy() && game().postRequest(QStringLiteral("ProgramClose"));
    ::kill(pid_t(game().pid()), SIGCONT);
    ASSERT_TRUE(posted);
    EXPECT_TRUE(game().expectCleanExit());
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
}

// Where no guard can be set up (no usable runtime folder, no folder of its own under the temporary
// folder), the game runs all the same and says so in one line on standard error, without a box.
TEST_F(InstanceTest, WithoutAGuardTheGameRunsAndSaysSo)
{
    GameSetup setup = oneList();
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("lexomat-e2e-kein-ordner-%1").arg(QCoreApplication::applicationPid()));
    {
        QFile blocker(file);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    setup.environment = {{QStringLiteral("XDG_RUNTIME_DIR"), file}, {QStringLiteral("TMPDIR"), file}};
    const testing::AssertionResult launched = launch(setup);
    QFile::remove(file);
    ASSERT_TRUE(launched);
    EXPECT_THAT(game().output().split(u'\n'),
                testing::Contains(QStringLiteral("Lexomat: Die Sperre gegen eine zweite laufende Kopie ließ sich nicht "
                                                 "einrichten; das Programm läuft ohne sie.")));
    EXPECT_TRUE(game().close());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), testing::IsEmpty());
}

// Requests left in the key before the start are dropped unseen: the game neither closes nor asks,
// and later requests work.
TEST_F(InstanceTest, RequestsFromBeforeTheStartAreDropped)
{
    GameSetup setup = oneList();
    setup.handOff = {{QStringLiteral("ProgramClose"), "REG_SZ\n1"}, {QStringLiteral("ProgramSetFocus"), "REG_SZ\n1"}};
    ASSERT_TRUE(launch(setup));
    ASSERT_TRUE(game().waitUntilHandOffKeyGone());

    ASSERT_TRUE(game().minimise());
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramSetFocus")));
    ASSERT_TRUE(game().waitForMainWindow());
    EXPECT_TRUE(game().running());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), testing::IsEmpty());
}

// The hand-off key's folder, and the store's folder above it, removed while the game runs (the
// key kept by a value of another name until then): the next request makes them again and reaches
// the game, and the game takes it out.
TEST_F(InstanceTest, RequestsArriveAfterTheFoldersWereRemoved)
{
    ASSERT_TRUE(launch(oneList()));
    const QString key = game().handOffFolder();
    for (const QString &removed : {key, QFileInfo(key).path()}) {
        SCOPED_TRACE(removed.toStdString());
        ASSERT_TRUE(QDir().mkpath(key));
        QFile other(QDir(key).filePath(QStringLiteral("Fremd")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("REG_SZ\nbleibt") > 0);
        other.close();
        // The game deletes the key itself once it finds it empty, maybe in the midst of this.
        QDir folder(removed);
        for (int attempt = 0; attempt < 5 && folder.exists(); ++attempt)
            folder.removeRecursively();
        ASSERT_FALSE(folder.exists());

        ASSERT_TRUE(game().minimise());
        ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramSetFocus")));
        EXPECT_TRUE(game().waitForMainWindow());
        EXPECT_TRUE(game().waitUntilHandOffKeyGone());
    }
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    EXPECT_TRUE(game().expectCleanExit());
}

// Twenty starts at the same moment leave exactly one running copy, with its window.
TEST_F(InstanceTest, TwentyStartsAtOnceLeaveOneCopy)
{
    ASSERT_TRUE(prepare(oneList()));
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 20; ++i)
        copies.push_back(game().spawnCopy());

    QProcess *running = nullptr;
    ASSERT_TRUE(waitFor([&] {
        int ended = 0;
        for (const auto &copy : copies) {
            if (copy->state() == QProcess::NotRunning)
                ++ended;
            else
                copy->waitForFinished(0);
        }
        return ended == 19;
    }));
    for (const auto &copy : copies) {
        if (copy->state() != QProcess::NotRunning) {
            running = copy.get();
            continue;
        }
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0);
    }
    ASSERT_NE(running, nullptr);
    const QString pid = QString::number(running->processId());
    EXPECT_TRUE(waitFor([&] {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--pid"), pid,
                                                   QStringLiteral("--name"), QStringLiteral("^Lexomat V1.01$")})
            .has_value();
    }));

    // The copies that found the window asked it to come forward; the close follows once those
    // requests are taken.
    ASSERT_TRUE(game().waitUntilHandOffKeyGone());
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    EXPECT_TRUE(running->waitForFinished(ExpectationTimeoutMs));
    EXPECT_EQ(running->exitCode(), 0);
    EXPECT_TRUE(game().waitUntilHandOffKeyGone());
}

} // namespace
