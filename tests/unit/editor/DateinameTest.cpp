// The file name the list editor makes from a list's title.
#include "Dateiname.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Letters stay as the title has them; whatever Windows or Linux cannot take in a file name goes.
TEST(DateinameAusTitel, KeepsLettersAndReplacesWhatAFileNameCannotHold)
{
    const struct {
        QString titel;
        QString name;
    } faelle[] = {
        {u"Meine Tiere"_s, u"Meine Tiere.dat"_s},
        {u"Für Kinder: Äpfel & Öl"_s, u"Für Kinder_ Äpfel & Öl.dat"_s},
        {u"a/b\\c<d>e\"f|g?h*i"_s, u"a_b_c_d_e_f_g_h_i.dat"_s},
        {u"Zeilen\u0001umbruch"_s, u"Zeilen_umbruch.dat"_s},
        {u"  viel   Raum  "_s, u"viel Raum.dat"_s},
        {u"Ende..."_s, u"Ende.dat"_s},
        {u".versteckt"_s, u"_versteckt.dat"_s},
        {u"CON"_s, u"CON_.dat"_s},
        {u"lpt1.liste"_s, u"lpt1_.liste.dat"_s},
        {u"Konsole"_s, u"Konsole.dat"_s},
        {u""_s, u"Wortliste.dat"_s},
        {u" . "_s, u"Wortliste.dat"_s},
        {QString(150, u'ß'), QString(MaxNamensLaenge, u'ß') + u".dat"_s},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(dateinameAusTitel(fall.titel), fall.name) << qPrintable(fall.titel);
}

} // namespace
