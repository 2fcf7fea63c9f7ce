// The sentences a screen reader speaks during a game, case by case.
#include "SpielAnsage.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using TUrteil = TRateAnsage::TUrteil;

// Pairs one announcement with the exact German sentence AnsageText must return for it. The ansage
// field takes a guess, a new word or the end of a game, so one test body serves all three kinds,
// and a further case needs only another Fall in the list.
struct Fall {
    TSpielAnsage ansage;
    QString text;
};

// The final underscore matters: a fixture called AnsageText would hide the function of that name
// inside the test body.
class AnsageText_ : public ::testing::TestWithParam<Fall> {};

TEST_P(AnsageText_, ReadsAsAPlayerHearsIt)
{
    EXPECT_EQ(AnsageText(GetParam().ansage), GetParam().text);
}

// A '-' in the display is read as a gap unless the word has a hyphen there: "A-B C" shown as
// "A----" gives one Bindestrich and three Lücke, the hidden blank included. Only a correct guess
// reads the display. Points are singular for 1 and -1, plural for 0, and an empty word drops its
// sentence at the end.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnsageText_,
    ::testing::Values(
        Fall{TRateAnsage{u'O', TUrteil::Richtig, 2, u"OTTO"_s, u"O--O"_s, 10}, u"O richtig, zweimal. O, Lücke, Lücke, O. 10 Punkte."_s},
        Fall{TRateAnsage{u'T', TUrteil::Richtig, 1, u"TOR"_s, u"T--"_s, 5}, u"T richtig. T, Lücke, Lücke. 5 Punkte."_s},
        Fall{TRateAnsage{u'A', TUrteil::Richtig, 13, u"AAAAAAAAAAAAA"_s, u"AAAAAAAAAAAAA"_s, 65},
             u"A richtig, 13-mal. A, A, A, A, A, A, A, A, A, A, A, A, A. 65 Punkte."_s},
        Fall{TRateAnsage{u'A', TUrteil::Richtig, 1, u"A-B C"_s, u"A----"_s, -4},
             u"A richtig. A, Bindestrich, Lücke, Lücke, Lücke. Minus 4 Punkte."_s},
        Fall{TRateAnsage{u'Ä', TUrteil::Richtig, 1, u"BÄR"_s, u"-Ä-"_s, 1}, u"Ä richtig. Lücke, Ä, Lücke. 1 Punkt."_s},
        Fall{TRateAnsage{u'X', TUrteil::Falsch, 0, u"OTTO"_s, u"----"_s, -5}, u"X falsch. Minus 5 Punkte."_s},
        Fall{TRateAnsage{u'X', TUrteil::Falsch, 0, u"OTTO"_s, u"O--O"_s, -1}, u"X falsch. Minus 1 Punkt."_s},
        Fall{TRateAnsage{u'X', TUrteil::Falsch, 0, u"OTTO"_s, u"O--O"_s, 0}, u"X falsch. 0 Punkte."_s},
        Fall{TRateAnsage{u'O', TUrteil::SchonAufgedeckt, 0, u"OTTO"_s, u"O--O"_s, 10}, u"O ist schon aufgedeckt."_s},
        Fall{TWortAnsage{3, 12}, u"Wort 3. 12 Zeichen."_s},
        Fall{TWortAnsage{2, 0}, u"Wort 2. 0 Zeichen."_s},
        Fall{TEndeAnsage{u"OTTO"_s, 12, u"Strg+N"_s},
             u"Spiel beendet. Das Wort war OTTO: O, T, T, O. 12 Punkte. Mit Strg+N beginnst du ein neues Spiel."_s},
        Fall{TEndeAnsage{u"A B"_s, -3, u"Strg+N"_s},
             u"Spiel beendet. Das Wort war A B: A, Leerzeichen, B. Minus 3 Punkte. Mit Strg+N beginnst du ein neues Spiel."_s},
        Fall{TEndeAnsage{QString(), 0, u"Strg+N"_s}, u"Spiel beendet. 0 Punkte. Mit Strg+N beginnst du ein neues Spiel."_s}));

} // namespace
