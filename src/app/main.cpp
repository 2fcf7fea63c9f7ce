// Lexomat's main sequence: locale adjustment, application object, main window, chooser,
// message loop, shutdown.
#include "Anwendung.h"
#include "DatDatF.h"
#include "FormatSettings.h"
#include "Haupt.h"
#include "MessageBoxes.h"
#include "ResConst.h"
#include "Trace.h"
#include "display.h"
#include "store.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <optional>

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

} // namespace

int main(int argc, char *argv[])
{
    ProgrammFormatSettings();

    if (const std::optional<QString> grund = OhneAnzeige()) {
        const QString meldung = QString::asprintf(ResConst::SKeineAnzeige, qUtf8Printable(*grund), argv[0]);
        std::fprintf(stderr, "%s\n", qUtf8Printable(meldung));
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
    TDdForm ddForm(QDir(programmOrdner).filePath(QStringLiteral("Daten")), boxen, &form1);
    form1.SetDdForm(&ddForm);
    // The hand-off watcher starts here, once both windows exist, and ends right after the loop.

    form1.show();
    return TAnwendung::exec();
}
