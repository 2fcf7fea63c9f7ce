// The hand-off watcher: it discards what waits when it is made, leaves what comes later in the key
// until it is started, hands every request of a look into the key to the receiver's thread in a
// fixed order and waits for each, and ends without deadlock while a request is on its way, and at
// once while it waits. Its watch never polls here: every request is taken because the system told
// of it, also one posted by the README's shell line and one after the key's folder, or the
// store's, was removed and made again. Also run under ThreadSanitizer.
#include "KoRegistry.h"
#include "ReadmeShellLine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kTimeoutMs = 10000;

// The calls the receiver saw, each with whether it ran on the receiver's thread.
struct Received {
    QStringList calls;
    bool allOnReceiverThread = true;
};

class WatchRegistrySettingsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "watch_registry_settings_test";
        static char *argv[] = {name, nullptr};
        s_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The store as the game finds it with XDG_CONFIG_HOME at the temporary folder.
    QString storeFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("lexomat")); }
    QString keyFolder() const { return QDir(storeFolder()).filePath(QStringLiteral("Lexomat")); }
    platform::UserStore store() const { return platform::UserStore(storeFolder().toStdU16String()); }
    bool keyExists() const { return QDir(keyFolder()).exists(); }

    std::unique_ptr<TWatchRegistrySettings> makeWatcher()
    {
        return std::make_unique<TWatchRegistrySettings>(handle(), QStringLiteral("Lexomat"), store(),
                                                        platform::KeyWatch::Polling::Never);
    }

    TAppHandle handle()
    {
        const auto note = [this](const QString &call) {
            m_received.calls.append(call);
            m_received.allOnReceiverThread &= QThread::currentThread() == m_window.thread();
        };
        return {&m_window, [note] { note(QStringLiteral("SetFocus")); }, [note] { note(QStringLiteral("Close")); },
                [note](const QString &text) {
                    note(QStringLiteral("CopyData ") + text);
                    return false;
                }};
    }

    void post(const TRegistrySettings &settings) const
    {
        ASSERT_TRUE(WriteRegistrySettings(store(), KoRegistry::Schluessel, settings));
    }

    // Handles events until `done` holds; false when it never did.
    static bool handleUntil(const std::function<bool()> &done)
    {
        const QDeadlineTimer deadline(kTimeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Starts a watcher with a leftover close request in the key, and waits for it to discard it.
    std::unique_ptr<TWatchRegistrySettings> startWatcher()
    {
        post(TRegistrySettings{{}, QStringLiteral("1"), QStringLiteral("1")});
        auto watcher = makeWatcher();
        watcher->start();
        handleUntil([this] { return !keyExists(); });
        return watcher;
    }

    // Posts a marker request and waits for it: every request taken before it has been handled.
    bool handledSoFar()
    {
        const QString marker = QStringLiteral("CopyData marker%1").arg(++m_markers);
        post(TRegistrySettings{QStringLiteral("marker%1").arg(m_markers), {}, {}});
        const bool seen = handleUntil([&] { return m_received.calls.contains(marker); });
        m_received.calls.removeAll(marker);
        return seen;
    }

    // Posts a request with the README's shell line, as another program would.
    testing::AssertionResult postByShellLine(const QString &valueName) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        return PostByReadmeShellLine(valueName, environment, kTimeoutMs);
    }

    static std::unique_ptr<QCoreApplication> s_app;
    QTemporaryDir m_dir;
    QObject m_window;
    Received m_received;
    int m_markers = 0;
};

std::unique_ptr<QCoreApplication> WatchRegistrySettingsTest::s_app;

// Requests left from before the start are discarded unseen, and the key with them.
TEST_F(WatchRegistrySettingsTest, LeftoversAreDiscardedUnseen)
{
    const auto watcher = startWatcher();
    EXPECT_FALSE(keyExists());
    ASSERT_TRUE(handledSoFar());
    EXPECT_TRUE(m_received.calls.isEmpty()) << m_received.calls.join(u", ").toStdString();
}

// The leftovers are gone once the watcher exists, so that a request posted the moment after (the
// program's window can be up by then) is a new one: it waits in the key until the watcher is
// started, and is handled then.
TEST_F(WatchRegistrySettingsTest, ARequestBeforeTheStartWaitsAndIsHandled)
{
    post(TRegistrySettings{{}, {}, QStringLiteral("1")});
    const auto watcher = makeWatcher();
    EXPECT_FALSE(keyExists()) << "the leftovers are still there";
    post(TRegistrySettings{{}, QStringLiteral("1"), {}});
    QCoreApplication::processEvents();
    EXPECT_TRUE(keyExists());
    watcher->start();
    ASSERT_TRUE(handleUntil([this] { return !m_received.calls.isEmpty(); }));
    EXPECT_EQ(m_received.calls, QStringList{QStringLiteral("SetFocus")});
}

// A watcher that was never started ends at once, and leaves what waits in the key.
TEST_F(WatchRegistrySettingsTest, ANeverStartedWatcherEndsAtOnce)
{
    auto watcher = makeWatcher();
    post(TRegistrySettings::rsClose({}));
    watcher->Terminate();
    watcher->WaitFor();
    watcher.reset();
    EXPECT_TRUE(m_received.calls.isEmpty());
    EXPECT_TRUE(keyExists());
}

struct PrecedenceCase {
    const char *what;
    TRegistrySettings posted;
    QStringList handled;
};

// Every request read in one look into the key is handled, in this order: parameters, bring to front, close; a
// close is never dropped. An empty value is taken out without a request. Every handler runs on the
// receiver's thread.
TEST_F(WatchRegistrySettingsTest, EveryRequestOfAPollInOrder)
{
    const PrecedenceCase cases[] = {
        {"bring to front", {{}, QStringLiteral("1"), {}}, {QStringLiteral("SetFocus")}},
        {"close, any text", {{}, {}, QStringLiteral("ja")}, {QStringLiteral("Close")}},
        {"parameters, then close", {QStringLiteral("a|b"), {}, QStringLiteral("1")},
         {QStringLiteral("CopyData a|b"), QStringLiteral("Close")}},
        {"bring to front, then close", {{}, QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("SetFocus"), QStringLiteral("Close")}},
        {"all three", {QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("CopyData p"), QStringLiteral("SetFocus"), QStringLiteral("Close")}},
    };
    const auto watcher = startWatcher();
    for (const PrecedenceCase &c : cases) {
        SCOPED_TRACE(c.what);
        m_received.calls.clear();
        post(c.posted);
        ASSERT_TRUE(handleUntil([&] { return m_received.calls.size() >= c.handled.size(); }));
        ASSERT_TRUE(handledSoFar());
        EXPECT_EQ(m_received.calls, c.handled);
        EXPECT_FALSE(keyExists());
    }

    m_received.calls.clear();
    ASSERT_TRUE(WriteRegistrySettings(store(), KoRegistry::Schluessel, {}));
    const std::unique_ptr<platform::StoreKey> key = store().openKey(KoRegistry::Schluessel, true);
    ASSERT_TRUE(key && key->writeString(KoRegistry::ProgramClose, u""));
    ASSERT_TRUE(handleUntil([&] { return !keyExists(); }));
    ASSERT_TRUE(handledSoFar());
    EXPECT_TRUE(m_received.calls.isEmpty()) << "an empty close value is no request";
    EXPECT_TRUE(m_received.allOnReceiverThread);
}

// The README's shell line (a temporary file renamed into the key) reaches the idle watcher, and
// the key is gone afterwards.
TEST_F(WatchRegistrySettingsTest, TheShellLineOfTheReadmeIsSeen)
{
    const auto watcher = startWatcher();
    ASSERT_TRUE(handledSoFar());
    for (const QString &request : {QStringLiteral("ProgramSetFocus"), QStringLiteral("ProgramClose")}) {
        SCOPED_TRACE(request.toStdString());
        m_received.calls.clear();
        ASSERT_TRUE(postByShellLine(request));
        ASSERT_TRUE(handleUntil([this] { return !m_received.calls.isEmpty() && !keyExists(); }));
        EXPECT_EQ(m_received.calls, QStringList{request.mid(7)}); // "SetFocus", "Close"
    }
}

// The key's folder, or the store's folder above it, removed while the watcher waits and made
// again by the next request: the request is taken.
TEST_F(WatchRegistrySettingsTest, TheFoldersRemovedAndMadeAgainAreWatched)
{
    const auto watcher = startWatcher();
    for (int round = 0; round < 2; ++round) {
        for (const bool storeToo : {false, true}) {
            SCOPED_TRACE(storeToo ? "the store's folder" : "the key's folder");
            // A value of another name keeps the key there until its folder is removed.
            const std::unique_ptr<platform::StoreKey> key = store().openKey(KoRegistry::Schluessel, true);
            ASSERT_TRUE(key && key->writeString(u"Fremd", u"bleibt"));
            ASSERT_TRUE(handledSoFar());
            ASSERT_TRUE(keyExists());
            // The watcher deletes the key itself once it finds it empty, maybe in the midst of this.
            QDir removed(storeToo ? storeFolder() : keyFolder());
            for (int attempt = 0; attempt < 5 && removed.exists(); ++attempt)
                removed.removeRecursively();
            ASSERT_FALSE(removed.exists());
            m_received.calls.clear();
            ASSERT_TRUE(postByShellLine(QStringLiteral("ProgramSetFocus")));
            ASSERT_TRUE(handleUntil([this] { return !m_received.calls.isEmpty() && !keyExists(); }))
                << "round " << round << ", in the key: "
                << QDir(keyFolder()).entryList(QDir::AllEntries | QDir::Hidden).join(u' ').toStdString();
            EXPECT_EQ(m_received.calls, QStringList{QStringLiteral("SetFocus")});
        }
    }
}

// A watcher that waits for a request (and never polls) ends as soon as it is told to.
TEST_F(WatchRegistrySettingsTest, TerminateEndsAWaitingWatcher)
{
    const auto watcher = startWatcher();
    ASSERT_TRUE(handledSoFar());
    watcher->Terminate();
    watcher->WaitFor();
    EXPECT_TRUE(watcher->isFinished());
}

// The receiver's thread does not handle events when it ends the watcher, while a request is on
// its way to it: the wait for the end handles it, and then returns.
TEST_F(WatchRegistrySettingsTest, EndingWhileARequestWaitsDoesNotDeadlock)
{
    auto watcher = startWatcher();
    ASSERT_TRUE(handledSoFar());
    m_received.calls.clear();
    post(TRegistrySettings::rsClose({}));
    // Taken out of the store: the watcher is now handing it over, or about to.
    const QDeadlineTimer deadline(kTimeoutMs);
    while (keyExists() && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_FALSE(keyExists());

    watcher->Terminate();
    watcher->WaitFor();
    EXPECT_TRUE(watcher->isFinished());
    EXPECT_EQ(m_received.calls, QStringList{QStringLiteral("Close")});
    watcher.reset();
}

} // namespace
