// The rules of a game, driven through the effects a window would show.
#include "SpielRegeln.h"

#include "DatenSchreiber.h"
#include "EffektRecorder.h"
#include "filename.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kHinweisNeu = u"Mit Strg+N beginnst du ein neues Spiel"_s;
const QString kBeendet = u"Spiel beendet. Strg+N startet ein neues Spiel"_s;

class Spiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.regeln = &regeln;
        regeln.Reset();
    }

    // Writes a word list ("Wort\vHinweis" entries) and returns its path.
    QString liste(const QStringList &eintraege, const QString &name = u"liste.dat"_s,
                  const QString &titel = u"Testliste"_s)
    {
        TDatenSchreiber daten(dir.filePath(name));
        daten.SetTitel(titel);
        daten.SetDaten(eintraege);
        daten.Save();
        EXPECT_FALSE(daten.IsError());
        return daten.FileName();
    }

    int spiele = 0; // games started so far

    // A new game on these entries; zuege are the random draws (0-based) it will make.
    void starte(const QStringList &eintraege, std::deque<int> zuege = {0})
    {
        zufall = std::move(zuege);
        // A file of its own for each game: the game before holds its file open, and Windows
        // replaces no file that is open.
        fenster.dateien.push_back(liste(eintraege, u"liste%1.dat"_s.arg(++spiele)));
        regeln.MenuSpielNeuClick();
        fenster.log.clear();
    }

    void tippe(const QString &zeichen, TTastenQuelle quelle = TTastenQuelle::Wortanzeige)
    {
        for (const QChar c : zeichen)
            regeln.Edit1KeyPress(quelle, c);
    }

    QTemporaryDir dir;
    EffektRecorder fenster;
    std::deque<int> zufall;
    int zufallAufrufe = 0;
    TSpielRegeln regeln{fenster,
                        [this](int n) {
                            ++zufallAufrufe;
                            if (zufall.empty())
                                throw std::logic_error("unexpected draw");
                            const int r = zufall.front();
                            zufall.pop_front();
                            EXPECT_LT(r, n);
                            return r;
                        },
                        u"Strg+N"_s};
};

TEST_F(Spiel, ResetShowsTheNewGameHintAndDisablesInput)
{
    EXPECT_THAT(fenster.hinweis, ElementsAre(kHinweisNeu));
    EXPECT_EQ(fenster.status[0], u"Wort: 0"_s);
    EXPECT_EQ(fenster.status[1], u"Punkte: 0"_s);
    EXPECT_EQ(fenster.status[2], kHinweisNeu);
    EXPECT_FALSE(fenster.eingabe);
    EXPECT_TRUE(fenster.wort.isEmpty());
    EXPECT_EQ(fenster.fokus, u"hinweis"_s);
}

TEST_F(Spiel, ResetOfAnInvisibleWindowLeavesTheFocusAlone)
{
    fenster.sichtbar = false;
    fenster.fokus.clear();
    regeln.Reset();
    EXPECT_TRUE(fenster.fokus.isEmpty());
}

TEST_F(Spiel, NewGameShowsTitleHintLengthAndDashesThenPlaysStart)
{
    zufall = {1};
    fenster.dateien.push_back(liste({u"Hund\vBellt"_s, u"Katze\vMiaut"_s}));
    regeln.MenuSpielNeuClick();
    EXPECT_EQ(fenster.titel, u"Testliste"_s);
    EXPECT_EQ(fenster.wort, u"-----"_s);
    EXPECT_EQ(regeln.AktWort(), u"KATZE"_s);
    EXPECT_THAT(fenster.hinweis, ElementsAre(u"Miaut"_s, u"Das Wort besteht aus 5 Zeichen."_s));
    EXPECT_EQ(fenster.status[0], u"Wort: 1"_s);
    EXPECT_EQ(fenster.status[2], u"Los gehts!"_s);
    EXPECT_TRUE(fenster.eingabe);
    EXPECT_EQ(fenster.log.last(), u"cue Starte.wav"_s);
}

// The example of the rules: every A of BANANA, 5 points each in three steps, caret before the first.
TEST_F(Spiel, RightLetterUncoversEveryOccurrence)
{
    starte({u"Banana\vObst"_s});
    tippe(u"a"_s);
    EXPECT_THAT(fenster.log, ElementsAre(u"status 2 \"A\" war richtig"_s, u"status 1 Punkte: 5"_s,
                                         u"status 1 Punkte: 10"_s, u"status 1 Punkte: 15"_s,
                                         u"word -A-A-A"_s, u"caret 1"_s, u"cue Richtig.wav"_s));
    EXPECT_EQ(regeln.Punkte(), 15);

    fenster.log.clear();
    tippe(u"aA"_s);
    EXPECT_THAT(fenster.log, IsEmpty()) << "an uncovered letter earns, costs and sounds nothing";
}

TEST_F(Spiel, WrongLetterSoundsFirstThenCostsFivePointsBelowZero)
{
    starte({u"Banana\vObst"_s});
    tippe(u"x"_s);
    EXPECT_THAT(fenster.log,
                ElementsAre(u"cue Falsch.wav"_s, u"status 1 Punkte: -5"_s, u"status 2 \"X\" war falsch"_s));
    tippe(u"x"_s);
    EXPECT_EQ(fenster.status[1], u"Punkte: -10"_s) << "a wrong letter costs every time";
}

TEST_F(Spiel, UmlautsMatchTheirCapitalAndSharpSMatchesOnlyItself)
{
    starte({u"Straße\vWeg"_s, u"Übung\vTraining"_s}, {0});
    EXPECT_EQ(regeln.AktWort(), u"STRAßE"_s) << "upper-casing keeps the length";
    tippe(u"s"_s);
    EXPECT_EQ(fenster.wort, u"S-----"_s);
    tippe(u"ß"_s);
    EXPECT_EQ(fenster.wort, u"S---ß-"_s);

    fenster.antworten = {TAntwort::Ja};
    starte({u"Übung\vTraining"_s});
    tippe(u"ü"_s);
    EXPECT_EQ(fenster.wort, u"Ü----"_s);
}

// Space, hyphen and every control character (Backspace, Enter, Escape, and what Ctrl with a
// letter types) are dropped wherever they are typed; digits and punctuation are guesses.
TEST_F(Spiel, SpaceHyphenAndControlCharactersAreNoGuessEverythingElseIs)
{
    starte({u"A1\vZahl"_s});
    const char16_t keinRateversuch[] = {u' ', u'-', u'\b', u'\r', 0x1B, 0x13 /* Ctrl+S */, 0x02, u'\t',
                                         u'\n', 0x11, 0x00, 0x7F};
    for (const auto quelle : {TTastenQuelle::Wortanzeige, TTastenQuelle::Hinweisbereich, TTastenQuelle::Schalter}) {
        for (const char16_t c : keinRateversuch)
            regeln.Edit1KeyPress(quelle, QChar(c));
    }
    EXPECT_THAT(fenster.log, IsEmpty()) << "no cue, no points, no status, not even a focus change";
    tippe(u"1"_s);
    EXPECT_EQ(fenster.wort, u"-1"_s);
    tippe(u"!"_s);
    EXPECT_EQ(fenster.status[2], u"\"!\" war falsch"_s);
}

// Caps Lock on the ß key types the capital sharp s: the same letter as the ß of the word.
TEST_F(Spiel, CapitalSharpSIsJudgedAsSharpS)
{
    starte({u"Straße\vWeg"_s});
    tippe(u"ẞ"_s);
    EXPECT_EQ(fenster.wort, u"----ß-"_s);
    EXPECT_EQ(fenster.status[2], u"\"ß\" war richtig"_s);
    EXPECT_EQ(regeln.Punkte(), 5);
    tippe(u"ßẞ"_s);
    EXPECT_EQ(regeln.Punkte(), 5) << "an uncovered letter costs nothing, in either form";
}

TEST_F(Spiel, WithoutAGameEveryCharacterIsDroppedOnEveryControl)
{
    fenster.log.clear();
    for (const auto quelle : {TTastenQuelle::Wortanzeige, TTastenQuelle::Hinweisbereich, TTastenQuelle::Schalter})
        tippe(u"aZ1ä"_s, quelle);
    EXPECT_THAT(fenster.log, IsEmpty());
}

TEST_F(Spiel, LetterFromHintAreaOrButtonFocusesTheWordDisplayFirst)
{
    starte({u"Banana\vObst"_s});
    tippe(u"n"_s, TTastenQuelle::Hinweisbereich);
    EXPECT_EQ(fenster.log.mid(0, 3), (QStringList{u"focus word"_s, u"caret 6"_s, u"status 2 \"N\" war richtig"_s}));
    fenster.log.clear();
    tippe(u"b"_s, TTastenQuelle::Schalter);
    EXPECT_EQ(fenster.log.first(), u"focus word"_s);
    fenster.log.clear();
    tippe(u"x"_s, TTastenQuelle::Wortanzeige);
    EXPECT_FALSE(fenster.log.contains(u"focus word"_s));
}

TEST_F(Spiel, SolvedWordSoundsFertigOnlyAndAsksToGoOn)
{
    starte({u"Oha\vAusruf"_s, u"Aha\vAusruf"_s}, {0});
    tippe(u"oa"_s);
    fenster.log.clear();
    zufall = {1};
    fenster.antworten = {TAntwort::Ja};
    tippe(u"h"_s);
    EXPECT_FALSE(fenster.log.contains(u"cue Richtig.wav"_s));
    const qsizetype fertig = fenster.log.indexOf(u"cue Fertig.wav"_s);
    ASSERT_GE(fertig, 0);
    EXPECT_EQ(fenster.log.at(fertig + 1),
              u"box info Das Wort \"OHA\" wurde richtig erraten.\r\nWillst du weiter spielen?"_s);
    EXPECT_EQ(fenster.log.at(fertig + 2), u"status 2 Los gehts!"_s);
    EXPECT_EQ(regeln.AktWort(), u"AHA"_s);
    EXPECT_EQ(fenster.status[0], u"Wort: 2"_s);
    EXPECT_EQ(regeln.Punkte(), 15) << "solving adds nothing of its own";
    EXPECT_TRUE(fenster.eingabe);
}

TEST_F(Spiel, SolvedWordAnsweredOtherwiseEndsTheGame)
{
    for (const TAntwort antwort : {TAntwort::Nein, TAntwort::Sonstige}) {
        starte({u"Ja\vWort"_s});
        fenster.antworten = {antwort};
        tippe(u"ja"_s);
        EXPECT_FALSE(fenster.eingabe);
        EXPECT_THAT(fenster.hinweis, ElementsAre(kHinweisNeu, u"Wort"_s, u"Das Wort besteht aus 2 Zeichen."_s));
        EXPECT_EQ(fenster.status[2], kBeendet);
        EXPECT_EQ(fenster.wort, u"JA"_s);
        EXPECT_EQ(regeln.Punkte(), 10);
    }
}

TEST_F(Spiel, HyphensShowFromTheStartAndNeedNoGuess)
{
    starte({u"A-B\vTest"_s});
    EXPECT_EQ(fenster.wort, u"---"_s);
    fenster.antworten = {TAntwort::Nein};
    tippe(u"ab"_s);
    EXPECT_EQ(fenster.wort, u"A-B"_s);
    EXPECT_FALSE(fenster.eingabe);
}

// Characters that are never a guess show as they are from the start, as the hyphen does, so a word
// with a space is solved by its letters alone.
TEST_F(Spiel, CharactersThatAreNeverAGuessShowFromTheStart)
{
    const std::pair<QString, QString> faelle[] = {
        {u"Neue Welt"_s, u"---- ----"_s},
        {u"A-B"_s, u"---"_s},
        {u"A\tB"_s, u"-\t-"_s},
        {u"Tag\x01"_s, u"---\x01"_s},
    };
    for (const auto &[wort, angezeigt] : faelle) {
        SCOPED_TRACE(wort.toStdString());
        fenster.antworten = {TAntwort::Ja}; // to end the game before
        starte({wort + u"\vTest"_s});
        EXPECT_EQ(fenster.wort, angezeigt);
    }
}

TEST_F(Spiel, WordWithASpaceIsSolvedByItsLetters)
{
    starte({u"Neue Welt\vZwei Wörter"_s});
    fenster.antworten = {TAntwort::Nein};
    tippe(u"neuwlt"_s);
    EXPECT_EQ(fenster.wort, u"NEUE WELT"_s);
    EXPECT_TRUE(fenster.log.contains(u"cue Fertig.wav"_s));
    EXPECT_EQ(regeln.Punkte(), 40);
    EXPECT_FALSE(fenster.eingabe) << "the game ended on the answer No";
}

// An entry without a word part, in a list of nothing else: the first key judges nothing and costs
// nothing, and the empty word counts as solved.
TEST_F(Spiel, EmptyWordIsSolvedByTheFirstKeyAtNoCost)
{
    starte({u"nur ein Hinweis"_s});
    EXPECT_THAT(fenster.hinweis, ElementsAre(u"nur ein Hinweis"_s, u"Das Wort besteht aus 0 Zeichen."_s));
    fenster.antworten = {TAntwort::Nein};
    tippe(u"q"_s);
    EXPECT_EQ(regeln.Punkte(), 0);
    EXPECT_FALSE(fenster.log.contains(u"cue Falsch.wav"_s));
    EXPECT_TRUE(fenster.log.contains(u"cue Fertig.wav"_s));
    EXPECT_FALSE(fenster.eingabe);
}

// Entries without a word (no separator, or nothing before it) are passed over while the list has
// words: the draw goes on to the next entry with one, also past the end, and takes the word it
// avoids when that is the only one.
TEST_F(Spiel, DrawPassesEntriesWithoutAWord)
{
    starte({u"\vnur Hinweis"_s, u"Hund\vBellt"_s, u"ohne Trenner"_s, u"Katze\vMiaut"_s, u""_s}, {0});
    EXPECT_EQ(regeln.WortNr(), 2);
    zufall = {2};
    regeln.MenuAktWeiterClick();
    EXPECT_EQ(regeln.WortNr(), 4);
    zufall = {4};
    regeln.MenuAktWeiterClick();
    EXPECT_EQ(regeln.WortNr(), 2) << "past the end to the start";
    zufall = {0};
    regeln.MenuAktWeiterClick();
    EXPECT_EQ(regeln.WortNr(), 4) << "past the Hund just shown";

    fenster.antworten = {TAntwort::Ja}; // the game before is given up for the new one
    starte({u"\vX"_s, u"Hund\vBellt"_s}, {0});
    EXPECT_EQ(regeln.WortNr(), 2);
    for (int i = 0; i < 3; ++i) {
        zufall = {0};
        regeln.MenuAktWeiterClick();
        EXPECT_EQ(regeln.WortNr(), 2) << "the only word, also where the draw avoids it";
    }
}

TEST_F(Spiel, SkipCostsFiveSoundsShowsTheWordAndDrawsAgain)
{
    starte({u"Hund\vBellt"_s, u"Katze\vMiaut"_s}, {0});
    zufall = {1};
    regeln.MenuAktWeiterClick();
    EXPECT_EQ(fenster.log.mid(0, 4),
              (QStringList{u"status 1 Punkte: -5"_s, u"cue Weiter.wav"_s,
                           u"box ok Du hast das Wort \"HUND\" übersprungen."_s, u"status 2 Los gehts!"_s}));
    EXPECT_EQ(regeln.AktWort(), u"KATZE"_s);
    EXPECT_EQ(fenster.status[0], u"Wort: 2"_s) << "skipped words count as drawn";
}

TEST_F(Spiel, GiveUpAddsTwoShowsTheWholeWordAndEndsSilently)
{
    starte({u"Banana\vObst"_s});
    tippe(u"b"_s);
    fenster.log.clear();
    regeln.MenuAktAufgebenClick();
    EXPECT_THAT(fenster.log,
                ElementsAre(u"status 1 Punkte: 7"_s, u"input 0"_s, u"focus word"_s, u"caret 6"_s,
                            u"word BANANA"_s, u"caret 6"_s, u"box ok Du hast aufgegeben. read as Du hast aufgegeben. Das Wort war BANANA: B, A, N, A, N, A."_s,
                            u"hint insert 0 Du hast aufgegeben."_s, u"hint insert 1 "_s + kHinweisNeu,
                            u"hint caret 0"_s, u"status 2 "_s + kBeendet));
    EXPECT_THAT(fenster.hinweis,
                ElementsAre(u"Du hast aufgegeben."_s, kHinweisNeu, u"Obst"_s, u"Das Wort besteht aus 6 Zeichen."_s));
}

// With one entry every draw is word 1, skipped or solved, without asking the random generator.
TEST_F(Spiel, WithOneEntryEveryDrawIsWordOneWithoutRandom)
{
    starte({u"Ein\vWort"_s}, {});
    for (int i = 0; i < 3; ++i)
        regeln.MenuAktWeiterClick();
    fenster.antworten = {TAntwort::Ja};
    tippe(u"ein"_s);
    EXPECT_EQ(regeln.WortNr(), 1);
    EXPECT_EQ(fenster.wort, u"---"_s) << "the same word again, covered";
    EXPECT_EQ(fenster.status[0], u"Wort: 5"_s);
    EXPECT_EQ(zufallAufrufe, 0);
}

// The draw never gives the word just shown: on two words, skipped or solved, the words alternate,
// though the generator offers each one twice in a row.
TEST_F(Spiel, DrawAvoidsTheWordJustShown)
{
    std::deque<int> zuege;
    for (int i = 0; i < 20; ++i)
        zuege.insert(zuege.end(), {0, 0, 1, 1});
    starte({u"Ab\va"_s, u"Ba\vb"_s}, zuege);
    QList<int> folge{regeln.WortNr()};
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) {
            regeln.MenuAktWeiterClick();
        } else {
            fenster.antworten = {TAntwort::Ja};
            tippe(u"ab"_s);
        }
        folge.append(regeln.WortNr());
    }
    EXPECT_EQ(folge, (QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1}));
}

// The first draw of a new game avoids nothing, also not the last word of the game before.
TEST_F(Spiel, FirstDrawOfANewGameAvoidsNothing)
{
    starte({u"Ab\va"_s, u"Ba\vb"_s}, {0});
    fenster.antworten = {TAntwort::Ja};
    starte({u"Ab\va"_s, u"Ba\vb"_s}, {0});
    EXPECT_EQ(regeln.WortNr(), 1);
    EXPECT_EQ(zufallAufrufe, 2);
}

TEST_F(Spiel, NewGameWhilePlayingAnsweredNoChangesNothing)
{
    starte({u"Banana\vObst"_s});
    tippe(u"a"_s);
    fenster.log.clear();
    fenster.antworten = {TAntwort::Nein};
    regeln.MenuSpielNeuClick();
    EXPECT_THAT(fenster.log, ElementsAre(u"box confirm Soll das aktuelle Spiel abgebrochen und eine neue "
                                         "Datendatei geladen werden?"_s));
    EXPECT_EQ(regeln.Punkte(), 15);
    EXPECT_TRUE(fenster.eingabe);
}

// Cancelling the chooser after a confirmed new game leaves the game reset and the old list loaded.
TEST_F(Spiel, CancelledChoiceLeavesTheGameResetWithThePreviousList)
{
    starte({u"Banana\vObst"_s});
    const QString alteDatei = regeln.DatFileName();
    tippe(u"x"_s);
    fenster.antworten = {TAntwort::Ja};
    fenster.dateien = {std::nullopt};
    regeln.MenuSpielNeuClick();
    EXPECT_EQ(regeln.Punkte(), 0);
    EXPECT_EQ(fenster.status[0], u"Wort: 0"_s);
    EXPECT_TRUE(fenster.wort.isEmpty());
    EXPECT_FALSE(fenster.eingabe);
    EXPECT_EQ(fenster.titel, u"Testliste"_s);
    EXPECT_EQ(regeln.DatFileName(), alteDatei);
    ASSERT_NE(regeln.DatenClass(), nullptr);
    EXPECT_EQ(regeln.DatenClass()->Count(), 1);
}

TEST_F(Spiel, ListWithoutEntriesSaysSoAndStartsNoGame)
{
    fenster.dateien.push_back(liste({}, u"leer.dat"_s, u"Leer"_s));
    regeln.MenuSpielNeuClick();
    EXPECT_TRUE(fenster.log.contains(u"box ok Die gewählte Datendatei enthält keine Wörter."_s));
    EXPECT_FALSE(fenster.eingabe);
    EXPECT_EQ(zufallAufrufe, 0);
    EXPECT_FALSE(fenster.log.contains(u"cue Starte.wav"_s));
}

// While a list is read the window shows that it is busy, and after it again that it is not, also
// when the list cannot be read.
TEST_F(Spiel, LoadingAListShowsTheWindowBusyUntilItEnds)
{
    fenster.dateien.push_back(liste({u"Hund\vBellt"_s}));
    zufall = {0};
    regeln.MenuSpielNeuClick();
    EXPECT_THAT(fenster.log, testing::IsSupersetOf({u"busy 1"_s, u"busy 0"_s}));
    const qsizetype an = fenster.log.indexOf(u"busy 1"_s);
    EXPECT_EQ(fenster.log.mid(an, 3), (QStringList{u"busy 1"_s, u"title Testliste"_s, u"busy 0"_s}));

    fenster.log.clear();
    fenster.antworten = {TAntwort::Ja};
    fenster.dateien = {u"/"_s + QString(qsizetype(platform::maxFileName), u'x')};
    EXPECT_THROW(regeln.MenuSpielNeuClick(), EInOutError);
    EXPECT_EQ(fenster.log.filter(u"busy"_s), (QStringList{u"busy 1"_s, u"busy 0"_s}));
}

// A list that cannot be created stops the new game at loading: reset, new name kept, old list kept.
TEST_F(Spiel, LoadErrorStopsTheNewGameAndKeepsThePreviousList)
{
    starte({u"Banana\vObst"_s});
    const QString zuLang = u"/"_s + QString(qsizetype(platform::maxFileName), u'x');
    fenster.antworten = {TAntwort::Ja};
    fenster.dateien = {zuLang};
    EXPECT_THROW(regeln.MenuSpielNeuClick(), EInOutError);
    EXPECT_EQ(regeln.DatFileName(), zuLang);
    EXPECT_FALSE(fenster.eingabe);
    ASSERT_NE(regeln.DatenClass(), nullptr);
    EXPECT_EQ(regeln.DatenClass()->DatenStr(0, true), u"Banana"_s);
}

// A cue that fails ends the step that asked for it, before its later steps.
TEST_F(Spiel, FailingCueEndsTheStepThatAskedForIt)
{
    starte({u"Banana\vObst"_s});
    fenster.cueFehler = true;
    EXPECT_THROW(tippe(u"x"_s), std::runtime_error);
    EXPECT_EQ(regeln.Punkte(), 0);
}

} // namespace

// What a screen reader is told of each step of a game, once each: a new word, each kind of guess,
// the skip (whose box names the word) and the end.
TEST_F(Spiel, EveryStepIsAnnouncedOnce)
{
    zufall = {0, 1, 0}; // OTTO, TOR, OTTO: the draw avoids the word just shown
    fenster.dateien.push_back(liste({u"Otto\vEin Name"_s, u"Tor\vIm Fußball"_s}));
    regeln.MenuSpielNeuClick();
    tippe(u"o"_s);
    tippe(u"x"_s);
    tippe(u"o"_s);
    fenster.antworten = {TAntwort::Ja};
    tippe(u"t"_s);
    regeln.MenuAktWeiterClick();
    regeln.MenuAktAufgebenClick();
    EXPECT_THAT(fenster.ansagen,
                ElementsAre(u"Wort 1. 4 Zeichen."_s, u"O richtig, zweimal. O, Lücke, Lücke, O. 10 Punkte."_s,
                            u"X falsch. 5 Punkte."_s, u"O ist schon aufgedeckt."_s,
                            u"T richtig, zweimal. O, T, T, O. 15 Punkte."_s, u"Wort 2. 3 Zeichen."_s,
                            u"Wort 3. 4 Zeichen."_s,
                            u"Spiel beendet. Das Wort war OTTO: O, T, T, O. 12 Punkte. "
                            u"Mit Strg+N beginnst du ein neues Spiel."_s));
}

TEST_F(Spiel, SolvedWordNotFollowedByAnotherAnnouncesTheEnd)
{
    starte({u"Ei\vRund"_s});
    fenster.ansagen.clear();
    fenster.antworten = {TAntwort::Nein};
    tippe(u"ei"_s);
    EXPECT_THAT(fenster.ansagen, ElementsAre(u"E richtig. E, Lücke. 5 Punkte."_s, u"I richtig. E, I. 10 Punkte."_s,
                                             u"Spiel beendet. Das Wort war EI: E, I. 10 Punkte. "
                                             u"Mit Strg+N beginnst du ein neues Spiel."_s));
}

TEST_F(Spiel, KeysThatAreNoGuessAnnounceNothing)
{
    starte({u"Ei\vRund"_s});
    fenster.ansagen.clear();
    tippe(u" -\b\r\x1b"_s);
    EXPECT_THAT(fenster.ansagen, IsEmpty());
}
