// The list editor's model with its undo steps, and its window's saving.
#include "DatenC.h"
#include "DatenSchreiber.h"
#include "ListenFenster.h"
#include "ListenModell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

QStringList woerter(const ListenModell &modell)
{
    QStringList w;
    for (const ListenEintrag &e : modell.eintraege())
        w.append(e.wort + u'|' + e.hinweis);
    return w;
}

// Every change is one step, and undoing the steps one by one goes back through every state the
// list had, to the list as it was opened; redoing them comes back to the end.
TEST(ListenModell, EachChangeIsOneStepThatUndoesToTheStateBeforeIt)
{
    QUndoStack undo;
    ListenModell modell(&undo);
    modell.laden(u"Tiere"_s, {{u"Dachs"_s, u"d"_s}, {u"bär"_s, u"b"_s}, {u"Ameise"_s, u"a"_s}, {u"Chamäleon"_s, u"c"_s}});

    const auto zelle = [&modell](int zeile, int spalte, const QString &text) {
        modell.setData(modell.index(zeile, spalte), text);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> schritte = {
        {"two rows apart deleted", [&] { modell.zeilenEntfernen({3, 1}); }},
        {"an empty row inserted", [&] { modell.leereZeileEinfuegen(1); }},
        {"one edit of a word, typed", [&] {
             modell.eingabeBeginnt();
             zelle(1, ListenModell::SpalteWort, u"E"_s);
             zelle(1, ListenModell::SpalteWort, u"Eule"_s);
         }},
        {"its hint", [&] {
             modell.eingabeBeginnt();
             zelle(1, ListenModell::SpalteHinweis, u"e"_s);
         }},
        {"a second edit of the same word", [&] {
             modell.eingabeBeginnt();
             zelle(1, ListenModell::SpalteWort, u"Elch"_s);
         }},
        {"moved down", [&] { modell.zeileVerschieben(0, 2); }},
        {"moved up", [&] { modell.zeileVerschieben(1, 0); }},
        {"sorted", [&] { modell.sortieren(); }},
        {"the title, typed", [&] {
             modell.titelSetzen(u"Tier"_s);
             modell.titelSetzen(u"Tie"_s);
             modell.titelSetzen(u"Tiere im Wald"_s);
         }},
    };

    std::vector<std::pair<QString, QStringList>> zustaende{{modell.titel(), woerter(modell)}};
    for (const auto &[name, schritt] : schritte) {
        schritt();
        zustaende.emplace_back(modell.titel(), woerter(modell));
        EXPECT_EQ(undo.count(), int(zustaende.size()) - 1) << name << ": one step";
    }
    EXPECT_EQ(zustaende.back().second, (QStringList{u"Ameise|a"_s, u"Dachs|d"_s, u"Elch|e"_s}));
    EXPECT_EQ(zustaende.back().first, u"Tiere im Wald"_s);

    for (std::size_t i = zustaende.size() - 1; i > 0; --i) {
        undo.undo();
        EXPECT_EQ(modell.titel(), zustaende[i - 1].first) << "undoing " << schritte[i - 1].first;
        EXPECT_EQ(woerter(modell), zustaende[i - 1].second) << "undoing " << schritte[i - 1].first;
    }
    EXPECT_TRUE(undo.isClean());
    while (undo.canRedo())
        undo.redo();
    EXPECT_EQ(woerter(modell), zustaende.back().second);
}

// A row's verdict follows its words: a word typed a second time marks the later row, and taking
// it back clears it; the counts follow.
TEST(ListenModell, ChecksFollowEveryChange)
{
    QUndoStack undo;
    ListenModell modell(&undo);
    modell.laden(u"Tiere"_s, {{u"Hund"_s, u"Bellt"_s}, {u"Katze"_s, u"Miaut"_s}});
    EXPECT_EQ(modell.pruefung().fehler, 0);

    modell.setData(modell.index(1, ListenModell::SpalteWort), u"hund"_s);
    EXPECT_EQ(modell.pruefung().fehler, 1);
    EXPECT_TRUE(modell.pruefung().zeilen[0].isEmpty());
    EXPECT_THAT(modell.index(1, ListenModell::SpaltePruefung).data().toString().toStdString(), HasSubstr("zweimal"));

    undo.undo();
    EXPECT_EQ(modell.pruefung().fehler, 0);
    EXPECT_EQ(modell.index(1, ListenModell::SpaltePruefung).data().toString(), u"in Ordnung"_s);
}

// Answers the message boxes the action opens, in order, with the buttons given, and cancels
// every file dialog; what the boxes said, with "(Dateidialog)" for each dialog.
std::vector<std::string> beantworten(std::deque<QMessageBox::StandardButton> antworten, const std::function<void()> &aktion)
{
    std::vector<std::string> gesehen;
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            gesehen.push_back(box->text().toStdString());
            if (antworten.empty()) {
                box->reject();
                return;
            }
            box->button(antworten.front())->click();
            antworten.pop_front();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            gesehen.push_back("(Dateidialog)");
            dialog->reject();
        }
    });
    abfrage.start();
    aktion();
    return gesehen;
}

QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QString &titel, const QStringList &eintraege)
{
    TDatenSchreiber daten(pfad);
    daten.SetTitel(titel);
    daten.SetDaten(eintraege);
    daten.Save();
    ASSERT_FALSE(daten.IsError());
}

class ListenFensterTest : public testing::Test {
protected:
    ListenFensterTest() : fenster({eigene.path(), mitgeliefert.path()}, nullptr) {}

    QString eigenePfad(const QString &name) const { return QDir(eigene.path()).filePath(name); }

    QTemporaryDir eigene;
    QTemporaryDir mitgeliefert;
    ListenFenster fenster;
};

// A list with an error is saved nowhere, and the box says which row holds what; closing then asks,
// and saving there is refused the same way, so the window stays.
TEST_F(ListenFensterTest, AListWithAnErrorIsSavedNowhereAndTheWindowStays)
{
    ListenModell &modell = fenster.modell();
    modell.titelSetzen(u"Tiere"_s);
    modell.leereZeileEinfuegen(0);
    modell.setData(modell.index(0, ListenModell::SpalteHinweis), u"Bellt"_s);

    bool gespeichert = true;
    EXPECT_THAT(beantworten({}, [&] { gespeichert = fenster.speichern(); }),
                ElementsAre(::testing::AllOf(HasSubstr("Sie hat 1 Fehler"), HasSubstr("Zeile 1: Das Wort fehlt"))));
    EXPECT_FALSE(gespeichert);
    EXPECT_TRUE(QDir(eigene.path()).isEmpty());
    EXPECT_TRUE(fenster.pfad().isEmpty());

    bool geschlossen = true;
    const std::vector<std::string> gesehen = beantworten({QMessageBox::Save}, [&] { geschlossen = fenster.close(); });
    EXPECT_FALSE(geschlossen);
    ASSERT_EQ(gesehen.size(), 2);
    EXPECT_THAT(gesehen[0], HasSubstr("Sollen die Änderungen gespeichert werden?"));
    EXPECT_THAT(gesehen[1], HasSubstr("Zeile 1: Das Wort fehlt"));
    EXPECT_TRUE(QDir(eigene.path()).isEmpty());
}

// A bundled list opens read-only; saving it puts a copy among the player's own lists under the
// bundled file's name, which the game then lists in its place, and the bundled file keeps every byte.
TEST_F(ListenFensterTest, ABundledListIsSavedAsAnOwnListAndStaysAsItWas)
{
    const QString gebuendelt = QDir(mitgeliefert.path()).filePath(u"tiere.dat"_s);
    schreiben(gebuendelt, u"Tiere im Zoo"_s, {u"Hund\vBellt"_s});
    const QByteArray vorher = inhalt(gebuendelt);

    ASSERT_TRUE(fenster.oeffnen(gebuendelt));
    EXPECT_TRUE(fenster.schreibgeschuetzt());
    ListenModell &modell = fenster.modell();
    modell.setData(modell.index(0, ListenModell::SpalteHinweis), u"Bellt laut"_s);

    EXPECT_THAT(beantworten({}, [&] { EXPECT_TRUE(fenster.speichern()); }), ElementsAre());
    EXPECT_EQ(inhalt(gebuendelt), vorher);
    const QString eigen = eigenePfad(u"tiere.dat"_s);
    EXPECT_EQ(fenster.pfad(), eigen);
    EXPECT_FALSE(fenster.schreibgeschuetzt());
    TDaten gelesen(eigen, true);
    EXPECT_EQ(gelesen.Titel(), u"Tiere im Zoo"_s);
    EXPECT_EQ(gelesen.Daten(), QStringList{u"Hund\vBellt laut"_s});
}

// Saving a new list whose title names an own list that is there already asks first: "Nein" offers
// another name (cancelled here) and keeps the other list; "Ja" replaces it.
TEST_F(ListenFensterTest, AnotherListOfTheSameNameIsReplacedOnlyWhenThePlayerSaysSo)
{
    const QString andere = eigenePfad(u"Tiere.dat"_s);
    schreiben(andere, u"Tiere"_s, {u"Katze\vMiaut"_s});
    const QByteArray vorher = inhalt(andere);
    ListenModell &modell = fenster.modell();
    modell.titelSetzen(u"Tiere"_s);
    modell.anhaengen({{u"Hund"_s, u"Bellt"_s}}, {}, u"Importieren"_s);

    bool gespeichert = true;
    std::vector<std::string> gesehen = beantworten({QMessageBox::No}, [&] { gespeichert = fenster.speichern(); });
    EXPECT_FALSE(gespeichert);
    ASSERT_EQ(gesehen.size(), 2);
    EXPECT_THAT(gesehen[0], HasSubstr("Es gibt schon eine Wortliste „Tiere.dat“"));
    EXPECT_EQ(gesehen[1], "(Dateidialog)");
    EXPECT_EQ(inhalt(andere), vorher);

    gesehen = beantworten({QMessageBox::Yes}, [&] { gespeichert = fenster.speichern(); });
    EXPECT_TRUE(gespeichert);
    EXPECT_EQ(gesehen.size(), 1);
    TDaten gelesen(andere, true);
    EXPECT_EQ(gelesen.Daten(), QStringList{u"Hund\vBellt"_s});
}

// A list with more entries than the editor takes is not opened, and the box says how many it has
// and how many the editor takes; the list shown before stays.
TEST_F(ListenFensterTest, AListLargerThanTheEditorTakesIsNotOpened)
{
    QStringList eintraege;
    for (int i = 0; i <= MaxListenEintraege; ++i)
        eintraege.append(u"Wort%1\vHinweis"_s.arg(i));
    const QString gross = eigenePfad(u"gross.dat"_s);
    schreiben(gross, u"Groß"_s, eintraege);
    fenster.modell().titelSetzen(u"Meine"_s);

    bool geoeffnet = true;
    const std::vector<std::string> gesehen = beantworten({QMessageBox::Discard}, [&] { geoeffnet = fenster.oeffnen(gross); });
    EXPECT_FALSE(geoeffnet);
    ASSERT_EQ(gesehen.size(), 2);
    EXPECT_THAT(gesehen[1], ::testing::AllOf(HasSubstr(QString::number(MaxListenEintraege + 1).toStdString()),
                                             HasSubstr(QString::number(MaxListenEintraege).toStdString())));
    EXPECT_TRUE(fenster.pfad().isEmpty());
    EXPECT_EQ(fenster.modell().titel(), u"Meine"_s);
    EXPECT_EQ(fenster.modell().rowCount(), 0);
}

// A new list whose name is a bundled list's would stand in that list's place in the game: saving
// asks first, and "Nein" offers another name (cancelled here) and saves nothing.
TEST_F(ListenFensterTest, ANewListThatWouldHideABundledOneIsSavedOnlyWhenThePlayerSaysSo)
{
    schreiben(QDir(mitgeliefert.path()).filePath(u"tiere.dat"_s), u"Tiere im Zoo"_s, {u"Hund\vBellt"_s});
    ListenModell &modell = fenster.modell();
    modell.titelSetzen(u"tiere"_s);
    modell.anhaengen({{u"Katze"_s, u"Miaut"_s}}, {}, u"Importieren"_s);

    bool gespeichert = true;
    std::vector<std::string> gesehen = beantworten({QMessageBox::No}, [&] { gespeichert = fenster.speichern(); });
    EXPECT_FALSE(gespeichert);
    ASSERT_EQ(gesehen.size(), 2);
    EXPECT_THAT(gesehen[0], HasSubstr("Eine mitgelieferte Wortliste heißt auch „tiere.dat“"));
    EXPECT_EQ(gesehen[1], "(Dateidialog)");
    EXPECT_TRUE(QDir(eigene.path()).isEmpty());

    gesehen = beantworten({QMessageBox::Yes}, [&] { gespeichert = fenster.speichern(); });
    EXPECT_TRUE(gespeichert);
    EXPECT_EQ(gesehen.size(), 1);
    EXPECT_EQ(fenster.pfad(), eigenePfad(u"tiere.dat"_s));
}

// The bytes left are those of the row the keyboard is on: with no row left, or in a new list, the
// status bar names none.
TEST_F(ListenFensterTest, TheBytesLeftNameOnlyARowThatIsThere)
{
    const QString liste = eigenePfad(u"Tiere.dat"_s);
    schreiben(liste, u"Tiere"_s, {u"Hund\vBellt"_s});
    QLabel *platz = nullptr;
    for (QLabel *label : fenster.findChildren<QLabel *>()) {
        if (label->accessibleDescription() == u"Platz in der Zeile"_s)
            platz = label;
    }
    ASSERT_NE(platz, nullptr);

    ASSERT_TRUE(fenster.oeffnen(liste));
    EXPECT_EQ(platz->text(), u"Zeile 1: noch 245 Bytes frei"_s);
    fenster.modell().zeilenEntfernen({0});
    EXPECT_EQ(platz->text(), QString());

    fenster.modell().leereZeileEinfuegen(0);
    EXPECT_THAT(platz->text().toStdString(), HasSubstr("Zeile 1: noch"));
    QAction *neu = nullptr;
    for (QAction *aktion : fenster.findChildren<QAction *>()) {
        if (aktion->text() == u"&Neu"_s)
            neu = aktion;
    }
    ASSERT_NE(neu, nullptr);
    beantworten({QMessageBox::Discard}, [&] { neu->trigger(); });
    EXPECT_EQ(fenster.modell().rowCount(), 0);
    EXPECT_EQ(platz->text(), QString());
}

} // namespace
