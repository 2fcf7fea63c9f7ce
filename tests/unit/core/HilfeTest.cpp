// The Help menu's texts and the updater's hand-off file: exact bytes, exact lines, the build's
// addresses.
#include "Hilfe.h"
#include "Macher.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::StartsWith;

TSchrift schrift(const QString &AName, int APunkte)
{
    TSchrift s;
    s.Name = AName;
    s.SetSize(APunkte);
    return s;
}

// Five lines in Windows-1252, each ending in CR LF, no byte order mark; the font as "size name".
TEST(HilfeTest, UebergabeInhaltHasTheFiveLinesInWindows1252)
{
    const QByteArray inhalt = Hilfe::UebergabeInhalt(QStringLiteral("Lexomat V1.01"),
                                                     QStringLiteral("/home/jörg/Spiele/Wörter ß/lexomat"),
                                                     schrift(QStringLiteral("Arial"), 12));
    EXPECT_EQ(inhalt, QByteArray("Lexomat V1.01\r\n"
                                 "Lexomat V1.01\r\n"
                                 "/home/j\xF6rg/Spiele/W\xF6rter \xDF/lexomat\r\n"
                                 "Lexomat\r\n"
                                 "12 Arial\r\n"));
}

// The caption and the font name go through the encoder too (its cases are Cp1252Test's): a
// character the code page lacks becomes one '?', also when it takes two UTF-16 units.
TEST(HilfeTest, UebergabeInhaltEncodesCaptionAndFontName)
{
    const QString text = QString::fromUtf8("Łódź € \xF0\x9F\x98\x80");
    const QList<QByteArray> zeilen = Hilfe::UebergabeInhalt(text, QStringLiteral("/p"), schrift(text, 9)).split('\n');
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen[1], "?\xF3" "d? \x80 ?\r");
    EXPECT_EQ(zeilen[4], "9 ?\xF3" "d? \x80 ?\r");
}

// A font given by its pixel height is written with its size in points.
TEST(HilfeTest, UebergabeInhaltGivesTheFontInPoints)
{
    const TSchrift start; // Courier New, 19 pixels
    EXPECT_THAT(Hilfe::UebergabeInhalt(QStringLiteral("T"), QStringLiteral("/p"), start).toStdString(),
                testing::EndsWith("\r\n14 Courier New\r\n"));
}

// The info box: program, purpose, ten lines about the makers, what it was made with; CR LF
// between the lines and none at the end.
TEST(HilfeTest, InfoTextHasThirteenLines)
{
    const QString text = Hilfe::InfoText(QStringLiteral("C++20 und Qt 6.4.2"));
    EXPECT_FALSE(text.endsWith(u'\n'));
    const QStringList zeilen = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 13) << text.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("Lexomat V1.01"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Ein Spiel zum Erraten von Wörtern."));
    EXPECT_EQ(zeilen[10], QStringLiteral("E-Mail: " LEXOMAT_MAIL));
    EXPECT_EQ(zeilen[11], QStringLiteral("Homepage: " LEXOMAT_HOMEPAGE));
    EXPECT_EQ(zeilen[12], QStringLiteral("Dieses Programm wurde mit C++20 und Qt 6.4.2 programmiert."));
    for (const QString &zeile : zeilen)
        EXPECT_FALSE(zeile.contains(u'\n') || zeile.contains(u'\r') || zeile.isEmpty()) << zeile.toStdString();
    EXPECT_EQ(Hilfe::Entwicklung(), QStringLiteral("C++20 und Qt ") + QString::fromLatin1(qVersion()));
}

// The addresses come from the build settings: a secure home page, and a mail link with the
// program's name and version as its subject, percent-encoded (no blank in an address).
TEST(HilfeTest, AddressesAreTheBuildSettings)
{
    EXPECT_EQ(Hilfe::Homepage(), QStringLiteral(LEXOMAT_HOMEPAGE));
    EXPECT_THAT(Hilfe::Homepage().toStdString(), StartsWith("https://"));
    EXPECT_EQ(Hilfe::MailLink(), QStringLiteral("mailto:" LEXOMAT_MAIL "?subject=Lexomat%20V1.01"));
}

// The donation page is "/spenden.htm" on the home page's site, wherever on it the home page lies.
TEST(HilfeTest, DonationPageIsOnTheHomePagesSite)
{
    const struct {
        const char *homepage;
        const char *spenden;
    } faelle[] = {
        {"https://lexomat.example", "https://lexomat.example/spenden.htm"},
        {"https://lexomat.example/", "https://lexomat.example/spenden.htm"},
        {"https://example.org/lexomat", "https://example.org/spenden.htm"},
        {"https://example.org/spiele/lexomat/index.htm", "https://example.org/spenden.htm"},
        {"https://example.org:8443/lexomat/?seite=1#oben", "https://example.org:8443/spenden.htm"},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(Hilfe::Spendenseite(QString::fromLatin1(fall.homepage)), QString::fromLatin1(fall.spenden)) << fall.homepage;
}

} // namespace
