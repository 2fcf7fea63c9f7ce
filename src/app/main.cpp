// Lexomat's main sequence: locale adjustment, application object, main window, chooser,
// message loop, shutdown.
#include "Anwendung.h"
#include "DatDatF.h"
#include "DatenListe.h"
#include "FormatSettings.h"
#include "Haupt.h"
#include "MessageBoxes.h"
#include "Trace.h"
#include "store.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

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
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    ProgrammFormatSettings();

    if (!HatAnzeige()) {
        std::fprintf(stderr, "lexomat: no display. Start it on a desktop, or under Xvfb: "
                             "Xvfb :99 & DISPLAY=:99 %s\n",
                     argv[0]);
        return 1;
    }

    const std::unique_ptr<Trace> trace = Trace::fromEnvironment();
    MessageBoxes boxen(trace.get()); // outlives the application object, which reports through it
    TAnwendung app(argc, argv);
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);

    app.SetBoxen(&boxen);

    const QString programmOrdner = QCoreApplication::applicationDirPath();
    const platform::UserStore store = platform::UserStore::forCurrentUser();
    TForm1 form1(programmOrdner, store, boxen, trace.get());
    TDdForm ddForm(QDir(programmOrdner).filePath(QStringLiteral("Daten")), SpielerDatenOrdner(), boxen, &form1);
    form1.SetDdForm(&ddForm);
    // The hand-off watcher starts here, once both windows exist, and ends right after the loop.

    form1.show();
    return TAnwendung::exec();
}
