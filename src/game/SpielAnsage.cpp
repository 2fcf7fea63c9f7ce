// The sentences a screen reader speaks during a game.
#include "SpielAnsage.h"

#include "ResConst.h"

#include <QStringList>

namespace {

// AText is a printf format that takes AWert as its one string argument; asprintf reads that
// argument as UTF-8, so umlauts survive.
QString Fuellen(const char *AText, const QString &AWert)
{
    return QString::asprintf(AText, qUtf8Printable(AWert));
}

// "zweimal" .. "zwölfmal", then "13-mal".
QString Mal(int AAnzahl)
{
    // The table starts at two, so the index is the count minus 2: 2 gives "zweimal" at 0, and 12
    // gives "zwölfmal" at 10.
    static const char *const kWoerter[] = {"zweimal", "dreimal", "viermal", "fünfmal", "sechsmal", "siebenmal",
                                           "achtmal", "neunmal", "zehnmal", "elfmal",  "zwölfmal"};
    if (AAnzahl >= 2 && AAnzahl <= 12)
        return QString::fromUtf8(kWoerter[AAnzahl - 2]);
    return QString::asprintf(ResConst::SAnsageMal, AAnzahl);
}

QString Punkte(int APunkte)
{
    // The minus goes through a text of its own, so -5 is formatted from 5.
    const QString zahl = APunkte < 0 ? QString::asprintf(ResConst::SAnsageMinus, -APunkte) : QString::number(APunkte);
    // Only 1 and -1 take the singular; 0 takes the plural.
    return Fuellen(APunkte == 1 || APunkte == -1 ? ResConst::SAnsagePunkt : ResConst::SAnsagePunkte, zahl);
}

// A sentence ends in a full stop unless it ends in a mark of its own.
QString AlsSatz(const QString &AText)
{
    const QString satz = AText.trimmed();
    // The test for empty comes first because back() needs at least one character.
    if (satz.isEmpty() || QStringLiteral(".!?…").contains(satz.back()))
        return satz;
    return satz + u'.';
}

QString Saetze(const QStringList &ASaetze)
{
    QStringList nichtLeer;
    for (const QString &satz : ASaetze) {
        // An empty part, such as the solution of an empty word, would otherwise leave a double
        // space.
        if (!satz.isEmpty())
            nichtLeer << satz;
    }
    return nichtLeer.join(u' ');
}

QString Text(const TRateAnsage &A)
{
    const QString buchstabe(A.Buchstabe);
    switch (A.Urteil) {
    case TRateAnsage::TUrteil::SchonAufgedeckt:
        return Fuellen(ResConst::SAnsageSchonAufgedeckt, buchstabe);
    // A wrong letter uncovers nothing, so the word is not read again.
    case TRateAnsage::TUrteil::Falsch:
        return Saetze({Fuellen(ResConst::SAnsageFalsch, buchstabe), Punkte(A.Punkte)});
    case TRateAnsage::TUrteil::Richtig:
        break;
    }
    const QString urteil = A.Anzahl > 1 ? QString::asprintf(ResConst::SAnsageRichtigMehrmals, qUtf8Printable(buchstabe),
                                                            qUtf8Printable(Mal(A.Anzahl)))
                                        : Fuellen(ResConst::SAnsageRichtig, buchstabe);
    return Saetze({urteil, AlsSatz(WortBuchstabiert(A.Wort, A.Angezeigt)), Punkte(A.Punkte)});
}

QString Text(const TWortAnsage &A)
{
    return Saetze({QString::asprintf(ResConst::SAnsageNeuesWort, A.Nr), QString::asprintf(ResConst::SAnsageZeichen, A.Laenge)});
}

QString Text(const TEndeAnsage &A)
{
    return Saetze({QString::fromUtf8(ResConst::SAnsageSpielBeendet), LoesungText(A.Wort), Punkte(A.Punkte),
                   AlsSatz(Fuellen(ResConst::SNeuesSpielHinweis, A.NeuTaste))});
}

} // namespace

QString LoesungText(const QString &AWort)
{
    if (AWort.isEmpty())
        return QString();
    // Compared with itself, the word counts as uncovered at each position, so no gap is read.
    return QString::asprintf(ResConst::SAnsageLoesung, qUtf8Printable(AWort), qUtf8Printable(WortBuchstabiert(AWort, AWort)));
}

QString WortBuchstabiert(const QString &AWort, const QString &AAngezeigt)
{
    QStringList teile;
    for (qsizetype i = 0; i < AAngezeigt.size(); ++i) {
        const QChar gezeigt = AAngezeigt.at(i);
        // Gaps and real hyphens are both shown as "-"; only the comparison with the word tells
        // them apart. For "A-B" shown as "--B", the first "-" differs from A and is a gap, the
        // second matches and is read as a hyphen.
        const bool aufgedeckt = i < AWort.size() && AWort.at(i) == gezeigt;
        if (!aufgedeckt)
            teile << QString::fromUtf8(ResConst::SAnsageLuecke);
        else if (gezeigt == u' ')
            teile << QString::fromUtf8(ResConst::SAnsageLeerzeichen);
        else if (gezeigt == u'-')
            teile << QString::fromUtf8(ResConst::SAnsageBindestrich);
        else
            teile << QString(gezeigt);
    }
    return teile.join(QStringLiteral(", "));
}

QString AnsageText(const TSpielAnsage &AAnsage)
{
    // The overload of Text is chosen by the type held; a new type in the variant needs its own
    // overload, or this does not compile.
    return std::visit([](const auto &A) { return Text(A); }, AAnsage);
}
