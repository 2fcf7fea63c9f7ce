// The hand-off channel: requests that other processes leave for the running copy in the per-user
// store, and the watcher thread that hands them to its main window.
#pragma once

#include "UebergabeSchluessel.h"
#include "key_watch.h"
#include "store.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <mutex>
#include <string_view>

// One request of each kind; an empty field means no request of that kind.
struct TRegistrySettings {
    QString Parameters;
    QString SetFocus;
    QString Close;

    TRegistrySettings SetData(const QString &AParameters, const QString &ASetFocus, const QString &AClose);
    // AParameters joined by JoinParameters (the program's own parameters when empty).
    static TRegistrySettings rsParameters(const QString &AParameters);
    // A bring-to-front request, "1" when ASetFocus is empty.
    static TRegistrySettings rsSetFocus(const QString &ASetFocus);
    // A close request, "1" when AClose is empty.
    static TRegistrySettings rsClose(const QString &AClose);

    bool operator==(const TRegistrySettings &) const = default;
};

namespace KoRegistry {
inline constexpr std::u16string_view Schluessel = UebergabeSchluessel;
inline constexpr std::u16string_view ProgramParameters = u"ProgramParameters";
inline constexpr std::u16string_view ProgramSetFocus = u"ProgramSetFocus";
inline constexpr std::u16string_view ProgramClose = u"ProgramClose";
} // namespace KoRegistry

// The main window as the watcher reaches it: the object whose thread runs the handlers, and the
// handlers. A request without a handler is delivered and changes nothing.
struct TAppHandle {
    QObject *Window = nullptr;
    std::function<void()> WMProgramSetFocus;
    std::function<void()> WMProgramClose;
    std::function<bool(const QString &)> WMCopyData; // true when the receiver took the text
};

// AParameters when it is not empty; else the trimmed, non-blank AProgramParameters, each but the
// very last parameter followed by "|".
QString JoinParameters(const QString &AParameters, const QStringList &AProgramParameters);
// The same over the program's own command-line parameters.
QString JoinParameters(const QString &AParameters);
// Hands the joined text to AWnd and waits for it; true when nothing was handed over or the
// receiver did not take it.
bool SendParameters(const TAppHandle &AWnd, const QString &AParameters);

// Leaves the requests of ASettings under AKey; true when stored, or when there was nothing to
// store. A failed write leaves the values written before it.
bool WriteRegistrySettings(const platform::UserStore &AStore, std::u16string_view AKey,
                           const TRegistrySettings &ASettings);
// Takes the requests out of AKey into ASettings, and the key with them once it holds nothing
// else; true when at least one was there. A request value that cannot be read as text (of the
// other type, damaged, too large, a link, a FIFO) is taken out as no request, and the other
// values are still read.
bool ReadRegistrySettings(const platform::UserStore &AStore, std::u16string_view AKey, TRegistrySettings &ASettings);

// Looks into the hand-off key whenever a request may have arrived in it (see key_watch.h: woken by
// the system, and about every 100 ms only where the system tells of no change) and hands each
// request to the main window, waiting until it has been handled. Construction discards what
// waits in the key; the watcher looks from start() until Terminate, so requests posted in between
// wait in the key. WaitFor and the destructor go on handling what it hands over while they wait,
// so a request on the way never deadlocks.
class TWatchRegistrySettings : public QThread {
public:
    TWatchRegistrySettings(TAppHandle AAppHandle, const QString &AAppName, const platform::UserStore &AStore,
                           platform::KeyWatch::Polling APolling = platform::KeyWatch::Polling::WhereNeeded);
    ~TWatchRegistrySettings() override;

    // Ends the watcher at once, also while it waits for a request.
    void Terminate();
    void WaitFor();

protected:
    void run() override;

private:
    void Abgeben(const TRegistrySettings &ASettings) const;

    const TAppHandle FAppHandle;
    const std::u16string FAppName;
    const platform::UserStore FStore;
    // From before the leftovers are discarded: nothing posted after that goes unnoticed.
    platform::KeyWatch FWatch;
    // Held by the thread while it runs, and taken by the destructor: whatever the thread did is
    // done before the fields go, in a way ThreadSanitizer sees (the end of a QThread it does not).
    std::mutex FLaeuft;
};
