// The arrangement formulas; the order of the steps follows the sizes each one reads.
#include "Layout.h"

#include "ResConst.h"

#include <algorithm>

namespace Layout {

namespace {
constexpr int TitelTop = 20;
constexpr int Abstand = 10;
constexpr int WortAbstand = 5;
constexpr int MemoZeilen = 5;
constexpr int DdButtonBreite = 125;
constexpr int DdListenZeilen = 10;
constexpr int HgListenZeilen = 20;

// Up to three buttons of AWidth in a row across AClientWidth, with equal gaps before and between.
void Reihe(std::array<QRect, 3> &AButtons, int AErster, int AAnzahl, int ATop, int AWidth, int AHeight,
           int AClientWidth)
{
    const int g = (AClientWidth - AAnzahl * AWidth) / (AAnzahl + 1);
    for (int i = 0; i < AAnzahl; ++i)
        AButtons[AErster + i] = QRect(g + i * (g + AWidth), ATop, AWidth, AHeight);
}

} // namespace

QString RemoveAmpersands(const QString &AText)
{
    QString text = AText;
    return text.remove(u'&');
}

int UmbruchZeilen(int AZeichen, int ATextBreite, int AZeichenBreite)
{
    // A line narrower than one character still takes one.
    const int proZeile = std::max(1, ATextBreite / std::max(1, AZeichenBreite));
    return (std::max(0, AZeichen) + proZeile - 1) / proZeile;
}

int HinweisHoehe(const HauptMasse &M)
{
    static const int laengenZeile = int(QString::asprintf(ResConst::SWortLaenge, LaengsterHinweis).size());
    const int textBreite = M.ClientWidth - 2 * Abstand - 2 * M.HinweisRand;
    const int zeilen = UmbruchZeilen(LaengsterHinweis, textBreite, M.HinweisZeichenBreite) +
                       UmbruchZeilen(laengenZeile, textBreite, M.HinweisZeichenBreite);
    // One pixel more: the scroll bar counts a text that ends on the area's last pixel as too long.
    return zeilen * M.HinweisZeilenHoehe + 2 * M.HinweisRand + 1;
}

HauptAnordnung HauptAnordnen(const HauptMasse &M)
{
    HauptAnordnung A;
    A.LblTitelTop = TitelTop;

    // As many buttons in a row as fit with a margin before, between and after them.
    const int breite = std::max(0, std::min(std::max(HauptButtonBreite, M.ButtonTextWidth), M.ClientWidth - 2 * Abstand));
    int proReihe = 3;
    while (proReihe > 1 && proReihe * breite + (proReihe + 1) * Abstand > M.ClientWidth)
        --proReihe;
    const int reihen = (3 + proReihe - 1) / proReihe;
    const int schalterHoehe = reihen * M.ButtonHeight + (reihen - 1) * Abstand;

    const int memoTop = A.LblTitelTop + M.LblTitelHeight + Abstand;
    const int memoLeft = Abstand;
    // The hint area gives up lines it does not need before anything below it leaves the client area.
    const int platz = M.ClientHeight - memoTop - Abstand - M.Edit1Height - Abstand - schalterHoehe - Abstand;
    const int memoMindestens = HinweisHoehe(M);
    A.Passt = platz >= memoMindestens;
    const int memoHeight = std::max(memoMindestens, std::min(MemoZeilen * M.ButtonHeight, platz));
    const int editTop = memoTop + memoHeight + Abstand;
    A.LblWort = QPoint(memoLeft, editTop + (M.Edit1Height - M.LblWortHeight) / 2);
    const int editLeft = A.LblWort.x() + M.LblWortWidth + WortAbstand;

    const int buttonTop = editTop + M.Edit1Height + Abstand;
    // One row in the design font, with the gaps g = (CW - 3 x 187) div 4.
    for (int erster = 0, top = buttonTop; erster < 3; erster += proReihe, top += M.ButtonHeight + Abstand)
        Reihe(A.Buttons, erster, std::min(proReihe, 3 - erster), top, breite, M.ButtonHeight, M.ClientWidth);

    A.Memo1 = QRect(memoLeft, memoTop, M.ClientWidth - 2 * memoLeft, memoHeight);
    A.Edit1 = QRect(editLeft, editTop, M.ClientWidth - editLeft - memoLeft, M.Edit1Height);
    return A;
}

std::array<int, 3> PanelBreiten(int AStatusBarWidth, const std::array<int, 2> &ANeeds)
{
    const int breite = std::max(0, AStatusBarWidth);
    const int erstes = std::min(std::max(breite * 10 / 100, ANeeds[0]), breite);
    const int zweites = std::min(std::max(breite * 12 / 100, ANeeds[1]), breite - erstes);
    return {erstes, zweites, breite - erstes - zweites};
}

int TitelLinks(int AClientWidth, int ATitelWidth)
{
    return (AClientWidth - ATitelWidth) / 2;
}

QSize HauptFensterGroesse(const QRect &AWorkArea)
{
    return {AWorkArea.width(), AWorkArea.height() * 80 / 100};
}

QPoint HauptFensterPosition(const QRect &AWorkArea, const QSize &AOuterSize, bool AMaximized)
{
    if (AMaximized)
        return AWorkArea.topLeft();
    return {(AWorkArea.width() - AOuterSize.width()) / 2 + AWorkArea.left(),
            (AWorkArea.height() - AOuterSize.height()) / 2 + AWorkArea.top()};
}

DdAnordnung DdAnordnen(int AButtonHeight, int AButtonTextWidth, QSize AMaxClient)
{
    DdAnordnung A;
    const int breite = std::max(0, std::min(std::max(DdButtonBreite, AButtonTextWidth), (AMaxClient.width() - 3 * Abstand) / 2));
    // Left margin, gap and right margin one button width each, as long as the screen allows.
    const int clientWidth = std::min(5 * breite, AMaxClient.width());
    const int g = (clientWidth - 2 * breite) / 3;
    const int listTop = Abstand;
    const int listHeight = std::max(AButtonHeight, std::min(DdListenZeilen * AButtonHeight,
                                                            AMaxClient.height() - 3 * Abstand - AButtonHeight));
    const int buttonTop = listTop + listHeight + Abstand;
    A.Button1 = QRect(g, buttonTop, breite, AButtonHeight);
    A.Button2 = QRect(2 * g + breite, buttonTop, breite, AButtonHeight);
    A.Client = QSize(clientWidth, buttonTop + AButtonHeight + Abstand);
    A.ListBox1 = QRect(Abstand, listTop, A.Client.width() - 2 * Abstand, listHeight);
    return A;
}

QString LaengsteCaption(const QStringList &ACaptions)
{
    QString laengste;
    for (const QString &caption : ACaptions) {
        const QString ohne = RemoveAmpersands(caption);
        if (ohne.size() > laengste.size())
            laengste = ohne;
    }
    return laengste;
}

int HgListenHoehe(int ALineHeight, int ARows, int ARowHeight, int AFrameWidth)
{
    return std::max(HgListenZeilen * ALineHeight, ARows * ARowHeight + 2 * AFrameWidth);
}

HgAnordnung HgAnordnen(int AButtonHeight, int AButtonWidth, int ARand, int AListHeight, QSize AMaxClient)
{
    HgAnordnung A;
    const int breite = std::max(0, std::min(AButtonWidth, (AMaxClient.width() - 3 * ARand) / 2));
    const int button2Left = 2 * ARand + breite;
    const int clientWidth = button2Left + breite + ARand;
    const int listHeight =
        std::max(AButtonHeight, std::min(AListHeight, AMaxClient.height() - 3 * ARand - AButtonHeight));
    const int buttonTop = ARand + listHeight + ARand;
    A.ListBox1 = QRect(ARand, ARand, clientWidth - 2 * ARand, listHeight);
    A.Button1 = QRect(ARand, buttonTop, breite, AButtonHeight);
    A.Button2 = QRect(button2Left, buttonTop, breite, AButtonHeight);
    A.Client = QSize(clientWidth, buttonTop + AButtonHeight + ARand);
    return A;
}

QPoint DialogPosition(const QSize &AScreen, const QSize &AOuterSize)
{
    return {std::max(0, (AScreen.width() - AOuterSize.width()) / 2 - 1),
            std::max(0, (AScreen.height() - AOuterSize.height()) / 2 - 1)};
}

} // namespace Layout
