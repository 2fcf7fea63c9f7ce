// The list editor lexomat-listen by keys alone: a list made there is played in the game, and a list
// with an error is never saved.
#include "E2eTest.h"
#include "EditorProcess.h"

#include "DatenC.h"
#include "DatenSchreiber.h"
#include "ListenPruefung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace TraceLine;

const QString Fenster = QStringLiteral(" – Lexomat – Wortlisten");

QByteArray dateiInhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class ListenEditorTest : public E2eTest {
protected:
    EditorProcess editor;
};

struct Wort {
    QString wort;
    QString hinweis;
};

// Three words of three lengths, so that the drawn one is known by its dashes.
const Wort Woerter[] = {{QStringLiteral("Uhr"), QStringLiteral("Zeigt die Zeit")},
                        {QStringLiteral("Hund"), QStringLiteral("Bellt")},
                        {QStringLiteral("Katze"), QStringLiteral("Miaut")}};

// A list typed into a new list of the editor and saved with Strg+S lands among the player's own
// lists under its title's name; the game's next new game offers it, and a word of it is solved.
TEST_F(ListenEditorTest, AListMadeInTheEditorIsPlayedInTheGame)
{
    ASSERT_TRUE(editor.start());
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Neue Liste") + Fenster));

    // The title field has the keyboard first; Strg+Eingabe adds a row and goes to its word.
    ASSERT_TRUE(GameProcess::type(QStringLiteral("Meine Tiere")));
    for (const Wort &w : Woerter) {
        ASSERT_TRUE(GameProcess::key(QStringLiteral("ctrl+Return")));
        ASSERT_TRUE(GameProcess::type(w.wort));
        ASSERT_TRUE(GameProcess::key(QStringLiteral("Tab")));
        ASSERT_TRUE(GameProcess::type(w.hinweis));
        ASSERT_TRUE(GameProcess::key(QStringLiteral("Return")));
    }
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Neue Liste*") + Fenster));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("ctrl+s")));
    const QString gespeichert = QDir(editor.ownListFolder()).filePath(QStringLiteral("Meine Tiere.dat"));
    ASSERT_TRUE(editor.expect(QStringLiteral("saved\t") + gespeichert));
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Meine Tiere.dat") + Fenster));
    GameProcess::screenshot(QStringLiteral("ListenEditor.gespeichert"));

    TDaten daten(gespeichert, true);
    EXPECT_EQ(daten.Titel(), QStringLiteral("Meine Tiere"));
    ASSERT_EQ(daten.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(daten.DatenStr(i, true), Woerter[i].wort);
        EXPECT_EQ(daten.DatenStr(i, false), Woerter[i].hinweis);
    }
    daten.Close();
    ASSERT_TRUE(editor.quit());

    GameSetup setup;
    setup.lists = {{QStringLiteral("a.dat"), QStringLiteral("Alpha"), {{QStringLiteral("Ast"), QStringLiteral("Am Baum")}}}};
    setup.environment = {{QStringLiteral("XDG_DATA_HOME"), editor.dataHome()}};
    ASSERT_TRUE(launch(setup));
    ASSERT_TRUE(newGame(QStringLiteral("Down Return")));
    ASSERT_TRUE(game().expectAll({title(QStringLiteral("Meine Tiere")), input(true)}));
    const QStringList gezogen = linesStartingWith(game().trace(), QStringLiteral("word\t"));
    ASSERT_FALSE(gezogen.isEmpty());
    const qsizetype laenge = gezogen.last().size() - 5;
    const auto w = std::find_if(std::begin(Woerter), std::end(Woerter), [&](const Wort &w) { return w.wort.size() == laenge; });
    ASSERT_NE(w, std::end(Woerter)) << qPrintable(gezogen.last());

    ASSERT_TRUE(game().type(w->wort.toLower()));
    ASSERT_TRUE(game().expect(
        box(QStringLiteral("Das Wort \"%1\" wurde richtig erraten.\nWillst du weiter spielen?").arg(w->wort.toUpper()))));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    EXPECT_TRUE(game().expect(input(false)));
}

// A list whose word stands twice is refused by Strg+S with the reason, and the file it came from
// keeps every byte. Entf takes the row out again, Strg+Z puts it back (and saving is refused
// again); without it, the list saves to the bytes it was read from.
TEST_F(ListenEditorTest, AListWithAnErrorIsNotSavedAndItsFileStaysAsItWas)
{
    const QString pfad = QDir(editor.ownListFolder()).filePath(QStringLiteral("Meine Tiere.dat"));
    ASSERT_TRUE(QDir().mkpath(editor.ownListFolder()));
    {
        TDatenSchreiber daten(pfad);
        daten.SetTitel(QStringLiteral("Meine Tiere"));
        daten.Add(QStringLiteral("Hund\vBellt"));
        daten.Add(QStringLiteral("Katze\vMiaut"));
        daten.Save();
        ASSERT_FALSE(daten.IsError());
    }
    const QByteArray vorher = dateiInhalt(pfad);
    const QString verweigert = box(QStringLiteral(
        "Die Liste kann so nicht gespeichert werden: Sie hat 1 Fehler.\n\nZeile 2: Wort: „Hund“ steht zweimal in der "
        "Liste (wie in Zeile 1)\n\nDie Spalte „Prüfung“ zeigt jeden Fehler in seiner Zeile."));
    const auto speichernVerweigert = [&](const char *shot) {
        if (auto r = GameProcess::key(QStringLiteral("ctrl+s")); !r)
            return r;
        if (auto r = editor.expect(verweigert); !r)
            return r;
        if (auto r = editor.waitForOtherWindow(); !r)
            return r;
        if (shot)
            GameProcess::screenshot(QString::fromUtf8(shot));
        if (auto r = GameProcess::key(QStringLiteral("Return")); !r)
            return r;
        return editor.waitForMainWindow();
    };

    ASSERT_TRUE(editor.start({pfad}));
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Meine Tiere.dat") + Fenster));
    // The table has the keyboard on the first row; the new row comes after it.
    ASSERT_TRUE(GameProcess::key(QStringLiteral("ctrl+Return")));
    ASSERT_TRUE(GameProcess::type(QStringLiteral("Hund")));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("Tab")));
    ASSERT_TRUE(GameProcess::type(QStringLiteral("Noch einmal")));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("Return")));
    ASSERT_TRUE(speichernVerweigert("ListenEditor.fehler"));
    EXPECT_EQ(dateiInhalt(pfad), vorher);
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Meine Tiere.dat*") + Fenster));

    ASSERT_TRUE(GameProcess::key(QStringLiteral("Delete ctrl+z")));
    ASSERT_TRUE(speichernVerweigert(nullptr));
    EXPECT_EQ(dateiInhalt(pfad), vorher);

    ASSERT_TRUE(GameProcess::key(QStringLiteral("Delete ctrl+s")));
    ASSERT_TRUE(editor.expect(QStringLiteral("saved\t") + pfad));
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Meine Tiere.dat") + Fenster));
    EXPECT_EQ(dateiInhalt(pfad), vorher);
    ASSERT_TRUE(editor.quit());
}

// A table with more rows than the editor takes is refused after its preview, with how many
// entries the list would have, and the list stays as it was.
TEST_F(ListenEditorTest, AnImportLargerThanTheEditorTakesIsRefused)
{
    const int zeilen = MaxListenEintraege + 1;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString tabelle = ordner.filePath(QStringLiteral("gross.csv"));
    {
        QFile datei(tabelle);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        for (int i = 0; i < zeilen; ++i)
            datei.write(QStringLiteral("Wort%1;Hinweis\r\n").arg(i).toUtf8());
    }

    ASSERT_TRUE(editor.start());
    ASSERT_TRUE(GameProcess::key(QStringLiteral("ctrl+i")));
    // The file dialog, its name field has the keyboard; then the preview, "Übernehmen" its default.
    ASSERT_TRUE(editor.waitForOtherWindow(QStringLiteral("Wörter importieren")));
    ASSERT_TRUE(GameProcess::type(tabelle));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("Return")));
    ASSERT_TRUE(editor.waitForOtherWindow(QStringLiteral("CSV-Import")));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("Return")));
    ASSERT_TRUE(editor.expect(box(QStringLiteral("„gross.csv“ konnte nicht importiert werden: die Liste hätte dann %1 "
                                                 "Einträge, der Editor bearbeitet höchstens %2")
                                      .arg(zeilen)
                                      .arg(MaxListenEintraege))));
    ASSERT_TRUE(editor.waitForOtherWindow(QStringLiteral("Lexomat – Wortlisten")));
    ASSERT_TRUE(GameProcess::key(QStringLiteral("Return")));
    ASSERT_TRUE(editor.waitForMainWindow());
    EXPECT_TRUE(editor.expectTitle(QStringLiteral("Neue Liste") + Fenster));
    ASSERT_TRUE(editor.quit());
}

} // namespace
