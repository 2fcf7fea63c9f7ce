// The hand-off channel over the per-user store, and its watcher.
#include "KoRegistry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QScopeGuard>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <type_traits>

namespace {

std::u16string_view Ansicht(const QString &AText)
{
    return {reinterpret_cast<const char16_t *>(AText.utf16()), std::size_t(AText.size())};
}

// Removes spaces and control characters at both ends.
QString Trim(const QString &AText)
{
    qsizetype anfang = 0;
    qsizetype ende = AText.size();
    while (anfang < ende && AText.at(anfang) <= u' ')
        ++anfang;
    while (ende > anfang && AText.at(ende - 1) <= u' ')
        --ende;
    return AText.mid(anfang, ende - anfang);
}

// The lock of every hand-over. The handler takes it before it reads anything the sender posted,
// so it must be reachable without reading that: one for the program.
std::mutex &SendeSperre()
{
    static std::mutex sperre;
    return sperre;
}

// Runs AHandler on AWnd's thread and waits until it has run, as a window message that is sent.
// The wait is on a lock of our own rather than inside Qt (Qt::BlockingQueuedConnection), so that
// ThreadSanitizer, which cannot look into Qt, sees every step of the hand-over.
template <typename Handler>
auto Senden(QObject *AWnd, const Handler &AHandler)
{
    using Ergebnis = std::invoke_result_t<const Handler &>;
    if (AWnd->thread() == QThread::currentThread())
        return AHandler();
    struct Uebergabe {
        std::condition_variable Erledigt;
        bool Fertig = false;
        std::conditional_t<std::is_void_v<Ergebnis>, bool, Ergebnis> Wert{};
    } uebergabe;
    std::unique_lock sperre(SendeSperre());
    // Posted under the lock: the handler starts only once this thread waits, and everything this
    // thread did before is visible to it.
    QMetaObject::invokeMethod(AWnd, [&uebergabe, &AHandler] {
        { const std::lock_guard begonnen(SendeSperre()); }
        // Also when the handler ends by an error, the sender goes on.
        const auto fertig = qScopeGuard([&uebergabe] {
            const std::lock_guard erledigt(SendeSperre());
            uebergabe.Fertig = true;
            uebergabe.Erledigt.notify_one();
        });
        if constexpr (std::is_void_v<Ergebnis>) {
            AHandler();
        } else {
            auto ergebnis = AHandler();
            const std::lock_guard erledigt(SendeSperre());
            uebergabe.Wert = std::move(ergebnis);
        }
    }, Qt::QueuedConnection);
    uebergabe.Erledigt.wait(sperre, [&uebergabe] { return uebergabe.Fertig; });
    if constexpr (!std::is_void_v<Ergebnis>)
        return uebergabe.Wert;
}

struct TWertFeld {
    std::u16string_view Name;
    QString TRegistrySettings::*Feld;
};

// In the order in which requests are written and read.
constexpr TWertFeld kWerte[] = {
    {KoRegistry::ProgramParameters, &TRegistrySettings::Parameters},
    {KoRegistry::ProgramSetFocus, &TRegistrySettings::SetFocus},
    {KoRegistry::ProgramClose, &TRegistrySettings::Close},
};

} // namespace

TRegistrySettings TRegistrySettings::SetData(const QString &AParameters, const QString &ASetFocus,
                                             const QString &AClose)
{
    Parameters = AParameters;
    SetFocus = ASetFocus;
    Close = AClose;
    return *this;
}

TRegistrySettings TRegistrySettings::rsParameters(const QString &AParameters)
{
    return TRegistrySettings{}.SetData(JoinParameters(AParameters), {}, {});
}

TRegistrySettings TRegistrySettings::rsSetFocus(const QString &ASetFocus)
{
    return TRegistrySettings{}.SetData({}, ASetFocus.isEmpty() ? QStringLiteral("1") : ASetFocus, {});
}

TRegistrySettings TRegistrySettings::rsClose(const QString &AClose)
{
    return TRegistrySettings{}.SetData({}, {}, AClose.isEmpty() ? QStringLiteral("1") : AClose);
}

QString JoinParameters(const QString &AParameters, const QStringList &AProgramParameters)
{
    if (!AParameters.isEmpty())
        return AParameters;
    QString ergebnis;
    for (qsizetype i = 0; i < AProgramParameters.size(); ++i) {
        const QString parameter = Trim(AProgramParameters.at(i));
        if (parameter.isEmpty())
            continue;
        ergebnis += parameter;
        if (i + 1 < AProgramParameters.size())
            ergebnis += u'|';
    }
    return ergebnis;
}

QString JoinParameters(const QString &AParameters)
{
    const QStringList programm = QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList();
    return JoinParameters(AParameters, programm);
}

bool SendParameters(const TAppHandle &AWnd, const QString &AParameters)
{
    const QString text = Trim(JoinParameters(AParameters));
    if (text.isEmpty() || !AWnd.WMCopyData)
        return true;
    return !Senden(AWnd.Window, [&AWnd, text] { return AWnd.WMCopyData(text); });
}

bool WriteRegistrySettings(const platform::UserStore &AStore, std::u16string_view AKey,
                           const TRegistrySettings &ASettings)
{
    if (ASettings == TRegistrySettings{})
        return true;
    const std::unique_ptr<platform::StoreKey> key = AStore.openKey(AKey, true);
    if (!key)
        return false;
    for (const TWertFeld &wert : kWerte) {
        const QString &text = ASettings.*wert.Feld;
        if (!text.isEmpty() && !key->writeString(wert.Name, Ansicht(text)))
            return false;
    }
    return true;
}

bool ReadRegistrySettings(const platform::UserStore &AStore, std::u16string_view AKey, TRegistrySettings &ASettings)
{
    ASettings.SetData({}, {}, {});
    std::unique_ptr<platform::StoreKey> key = AStore.openKey(AKey, false);
    if (!key)
        return false;
    bool gefunden = false;
    for (const TWertFeld &wert : kWerte) {
        const platform::StoreResult<std::u16string> text = key->readString(wert.Name);
        if (!text.ok() && text.error() == platform::StoreError::Missing)
            continue;
        // A value that cannot be read as text carries no request; it is taken out like one, so
        // that it never stands in the way of the requests after it. One that cannot be taken out
        // is passed over.
        const bool entnommen = key->deleteValue(wert.Name);
        if (!text.ok() || !entnommen)
            continue;
        ASettings.*wert.Feld = QString::fromStdU16String(text.value());
        gefunden = true;
    }
    if (key->valueNames().empty()) {
        key.reset();
        // The store deletes only an empty key: a request written since the listing keeps it.
        AStore.deleteKey(AKey);
    }
    return gefunden;
}

TWatchRegistrySettings::TWatchRegistrySettings(TAppHandle AAppHandle, const QString &AAppName,
                                               const platform::UserStore &AStore, platform::KeyWatch::Polling APolling)
    : FAppHandle(std::move(AAppHandle)), FAppName(AAppName.toStdU16String()), FStore(AStore),
      FWatch(FStore, FAppName, APolling)
{
    setObjectName(QStringLiteral("KoRegistry"));
    // Whatever was left from before the start is discarded unseen, here and not on the thread: once
    // the window is up, another program may post a request, and that one must not be taken for a
    // leftover because the thread had not run yet.
    TRegistrySettings uebrig;
    ReadRegistrySettings(FStore, FAppName, uebrig);
}

TWatchRegistrySettings::~TWatchRegistrySettings()
{
    Terminate();
    WaitFor();
    const std::lock_guard beendet(FLaeuft);
}

void TWatchRegistrySettings::WaitFor()
{
    if (QThread::currentThread() != FAppHandle.Window->thread()) {
        wait();
        return;
    }
    // The watcher may be waiting for this very thread to handle a request: keep handling them.
    QEventLoop schleife;
    connect(this, &QThread::finished, &schleife, &QEventLoop::quit);
    if (isRunning())
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    wait();
}

void TWatchRegistrySettings::Terminate()
{
    requestInterruption();
    FWatch.stop();
}

// A look into the key at the start, for what was posted since the construction, and after every
// wake-up, also after the one that ends the watcher.
void TWatchRegistrySettings::run()
{
    const std::lock_guard laeuft(FLaeuft);
    TRegistrySettings settings;
    for (;;) {
        if (ReadRegistrySettings(FStore, FAppName, settings))
            Abgeben(settings);
        if (isInterruptionRequested())
            return;
        FWatch.wait();
    }
}

// Every request read in one look, in this order: parameters, bring to front, close. Each waits for
// the one before it, so a close comes last and none is dropped.
void TWatchRegistrySettings::Abgeben(const TRegistrySettings &ASettings) const
{
    if (!ASettings.Parameters.isEmpty())
        SendParameters(FAppHandle, ASettings.Parameters);
    if (!ASettings.SetFocus.isEmpty() && FAppHandle.WMProgramSetFocus)
        Senden(FAppHandle.Window, FAppHandle.WMProgramSetFocus);
    if (!ASettings.Close.isEmpty() && FAppHandle.WMProgramClose)
        Senden(FAppHandle.Window, FAppHandle.WMProgramClose);
}
