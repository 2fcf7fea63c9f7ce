// lexomat-listen: the editor of the player's own word lists. It opens the file named on its
// command line, if any, and shows the player's font from the game's settings.
#include "DatenListe.h"
#include "Einstellungen.h"
#include "ListenFenster.h"
#include "QtUebersetzung.h"
#include "SchriftZuweisen.h"
#include "Trace.h"
#include "ZeilenZugang.h"
#include "store.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The font the game shows: the stored one, or the game's first-start font where the player has
// never started it. A value the game could not read either leaves the rest at their defaults.
QFont spielerSchrift()
{
    TSchrift schrift;
    schrift.Name = QString::fromUtf8(Einstellungen::StandardName);
    schrift.SetSize(Einstellungen::StandardSize);
    const platform::UserStore store = platform::UserStore::forCurrentUser();
    if (const std::unique_ptr<platform::StoreKey> key = store.openKey(Einstellungen::Schluessel, false)) {
        try {
            Einstellungen::Laden(*key, schrift);
        } catch (const ERegistryException &) {
            // The game reports it; the editor shows what was read before it.
        }
    }
    return AlsQFont(schrift);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<Trace> trace = Trace::fromEnvironment();
    ZeilenZugangEinrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lexomat-listen"));
    QApplication::setDesktopFileName(QStringLiteral(LEXOMAT_LISTEN_ID));
    QTranslator qtDeutsch;
    if (!QtDeutschLaden(qtDeutsch, QCoreApplication::applicationDirPath(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
             .isEmpty())
        QCoreApplication::installTranslator(&qtDeutsch);

    ListenFenster fenster({SpielerDatenOrdner(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Daten"))},
                          trace.get());
    fenster.schriftSetzen(spielerSchrift());
    fenster.show();
    if (const QStringList argumente = QCoreApplication::arguments(); argumente.size() > 1)
        fenster.oeffnen(argumente.at(1));
    return QApplication::exec();
}
