// Lexomat's main sequence: locale adjustment, single-instance guard, application object, main
// window, hand-off watcher, message loop, shutdown.
#include "Anwendung.h"
#include "CaretRuhe.h"
#include "DatenListe.h"
#include "FormatSettings.h"
#include "Haupt.h"
#include "HinweisBereich.h"
#include "KoRegistry.h"
#include "MessageBoxes.h"
#include "QtUebersetzung.h"
#include "ResConst.h"
#include "ZeilenZugang.h"
#include "Trace.h"
#include "display.h"
#include "fonts.h"
#include "instance.h"
#include "store.h"
#include "window_search.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The process-wide date format names, adjusted once before anything else runs, as every copy of the
// program does at its start, a second copy too. Nothing reads them yet: no window, box or trace of
// the game shows a date. They are here for the first text that names a day or a month.
FormatSettings &ProgrammFormatSettings()
{
    static FormatSettings settings = [] {
        FormatSettings s = FormatSettingsFromLocale(QLocale::system());
        AdjustFormatSettings(s);
        return s;
    }();
    return settings;
}

// Why no window can be shown, in the program's own words; nothing when windows can be shown. A
// platform other than X11 that the user chose for Qt (offscreen, Wayland) is Qt's to check.
std::optional<QString> OhneAnzeige()
{
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if ((!plattform.isEmpty() && !plattform.startsWith("xcb")) || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    switch (platform::displayState()) {
    case platform::DisplayState::Available:
        return std::nullopt;
    case platform::DisplayState::NotNamed:
        return QString::fromUtf8(ResConst::SAnzeigeNichtGesetzt);
    case platform::DisplayState::Unreachable:
        break;
    }
    return QString::asprintf(ResConst::SAnzeigeNichtErreichbar, qgetenv("DISPLAY").constData());
}

// The guard's name and the caption a second copy looks for.
std::u16string ProgrammTitel()
{
    return QString::fromUtf8(ResConst::SProgrammTitel).toStdU16String();
}

// A second copy asks the running copy to come to the front, if that has a window yet, and ends
// without a window or an application object of its own.
int ZweiteKopie()
{
    if (platform::FindWindowByCaptionEnd(ProgrammTitel()) != 0)
        WriteRegistrySettings(platform::UserStore::forCurrentUser(), KoRegistry::Schluessel,
                              TRegistrySettings::rsSetFocus({}));
    return 0;
}

// A second copy finds the running one through X11, on XWayland too: unless the user chose a
// platform, the windows go to the X display rather than to Qt's first choice.
void X11Bevorzugen()
{
    if (platform::WalksX11Windows() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char *argv[])
{
    ProgrammFormatSettings();

    // Held until the watcher has ended; a guard that cannot be set up lets the copy run unguarded,
    // and says so where no window is needed for it.
    auto guard = std::make_unique<platform::InstanceGuard>(ProgrammTitel());
    if (guard->state() == platform::InstanceGuard::State::AlreadyRunning)
        return ZweiteKopie();
    if (guard->state() == platform::InstanceGuard::State::Unguarded)
        std::fprintf(stderr, "%s\n", ResConst::SOhneSperre);

    if (const std::optional<QString> grund = OhneAnzeige()) {
        const QString meldung = QString::asprintf(ResConst::SKeineAnzeige, qUtf8Printable(*grund), argv[0]);
        std::fprintf(stderr, "%s\n", qUtf8Printable(meldung));
        return 1;
    }
    // Read while the program connects to the display; the first window's text needs it. Not before
    // a display is known to be there: a program that ends without a window has no text to show.
    platform::FontConfigurationLoader schriften;

    X11Bevorzugen();
    const std::unique_ptr<Trace> trace = Trace::fromEnvironment();
    MessageBoxes boxen(trace.get()); // outlives the application object, which reports through it
    ZeilenZugangEinrichten();
    HinweisZugangEinrichten();
    TAnwendung app(argc, argv);
    const TCaretRuhe caretRuhe(app);
    QTranslator qtDeutsch;
    if (!QtDeutschLaden(qtDeutsch, QCoreApplication::applicationDirPath(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
             .isEmpty())
        QCoreApplication::installTranslator(&qtDeutsch);

    app.SetBoxen(&boxen);

    const QString programmOrdner = QCoreApplication::applicationDirPath();
    const platform::UserStore store = platform::UserStore::forCurrentUser();
    schriften.wait();
    TForm1 form1(programmOrdner, SpielerDatenOrdner(), store, boxen, trace.get());
    // From here until right after the loop; ended before the windows, also when the loop throws.
    TWatchRegistrySettings watcher({&form1, [&form1] { form1.WMProgramSetFocus(); },
                                    [&form1] { form1.WMProgramClose(); }, {}},
                                   QString::fromStdU16String(std::u16string(KoRegistry::Schluessel)), store);

    app.SymbolNachErsterAnzeige(&form1);
    form1.show();
    // Requests wait in the key until the loop runs: showing the window may open a box (a setting
    // that cannot be read), and a close handled inside it would close a window not yet shown whole.
    QTimer::singleShot(0, &watcher, [&watcher] { watcher.start(); });
    const int ergebnis = TAnwendung::exec();
    watcher.Terminate();
    watcher.WaitFor();
    guard.reset();
    return ergebnis;
}
