// Lexomat's main sequence: locale adjustment, single-instance guard, application object, main
// window, chooser, hand-off watcher, message loop, shutdown.
#include "Anwendung.h"
#include "DatDatF.h"
#include "FormatSettings.h"
#include "Haupt.h"
#include "KoRegistry.h"
#include "MessageBoxes.h"
#include "ResConst.h"
#include "Trace.h"
#include "instance.h"
#include "store.h"
#include "windows.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// The process-wide date format names, adjusted once before anything else runs.
FormatSettings &ProgrammFormatSettings()
{
    static FormatSettings settings = [] {
        FormatSettings s = FormatSettingsFromLocale(QLocale::system());
        AdjustFormatSettings(s);
        return s;
    }();
    return settings;
}

bool HatAnzeige()
{
    return !platform::WalksX11Windows() || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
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

    // Held until the watcher has ended; a guard that cannot be set up lets the copy run unguarded.
    auto guard = std::make_unique<platform::InstanceGuard>(ProgrammTitel());
    if (guard->state() == platform::InstanceGuard::State::AlreadyRunning)
        return ZweiteKopie();

    if (!HatAnzeige()) {
        std::fprintf(stderr, "lexomat: no display. Start it on a desktop, or under Xvfb: "
                             "Xvfb :99 & DISPLAY=:99 %s\n",
                     argv[0]);
        return 1;
    }

    X11Bevorzugen();
    const std::unique_ptr<Trace> trace = Trace::fromEnvironment();
    MessageBoxes boxen(trace.get()); // outlives the application object, which reports through it
    TAnwendung app(argc, argv);
    QTranslator qtDeutsch;
    // Beside the program where it ships with it (Windows), else from Qt's own folder.
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QCoreApplication::applicationDirPath()) ||
        qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);

    app.SetBoxen(&boxen);

    const QString programmOrdner = QCoreApplication::applicationDirPath();
    const platform::UserStore store = platform::UserStore::forCurrentUser();
    TForm1 form1(programmOrdner, store, boxen, trace.get());
    TDdForm ddForm(QDir(programmOrdner).filePath(QStringLiteral("Daten")), boxen, &form1);
    form1.SetDdForm(&ddForm);
    // From here until right after the loop; ended before the windows, also when the loop throws.
    TWatchRegistrySettings watcher({&form1, [&form1] { form1.WMProgramSetFocus(); },
                                    [&form1] { form1.WMProgramClose(); }, {}},
                                   QString::fromStdU16String(std::u16string(KoRegistry::Schluessel)), store);

    form1.show();
    const int ergebnis = TAnwendung::exec();
    watcher.Terminate();
    watcher.WaitFor();
    guard.reset();
    return ergebnis;
}
