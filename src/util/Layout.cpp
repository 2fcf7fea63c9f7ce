// The arrangement formulas; the order of the steps follows the sizes each one reads.
#include "Layout.h"

namespace Layout {

namespace {
constexpr int TitelTop = 20;
constexpr int Abstand = 10;
constexpr int WortAbstand = 5;
constexpr int MemoZeilen = 5;
constexpr int DdButtonBreite = 125;
constexpr int DdListenZeilen = 10;
constexpr int HgListenZeilen = 20;
} // namespace

QString RemoveAmpersands(const QString &AText)
{
    QString text = AText;
    return text.remove(u'&');
}

HauptAnordnung HauptAnordnen(const HauptMasse &M)
{
    HauptAnordnung A;
    A.LblTitelTop = TitelTop;

    const int memoTop = A.LblTitelTop + M.LblTitelHeight + Abstand;
    const int memoLeft = Abstand;
    const int memoHeight = MemoZeilen * M.ButtonHeight;
    const int editTop = memoTop + memoHeight + Abstand;
    A.LblWort = QPoint(memoLeft, editTop + (M.Edit1Height - M.LblWortHeight) / 2);
    const int editLeft = A.LblWort.x() + M.LblWortWidth + WortAbstand;

    const int buttonTop = editTop + M.Edit1Height + Abstand;
    const int g = (M.ClientWidth - 3 * HauptButtonBreite) / 4;
    const int weiterLeft = 2 * g + HauptButtonBreite;
    const int aufgebenLeft = weiterLeft + HauptButtonBreite + g;
    A.Buttons = {QRect(g, buttonTop, HauptButtonBreite, M.ButtonHeight),
                 QRect(weiterLeft, buttonTop, HauptButtonBreite, M.ButtonHeight),
                 QRect(aufgebenLeft, buttonTop, HauptButtonBreite, M.ButtonHeight)};

    A.Memo1 = QRect(memoLeft, memoTop, M.ClientWidth - 2 * memoLeft, memoHeight);
    A.Edit1 = QRect(editLeft, editTop, M.ClientWidth - editLeft - memoLeft, M.Edit1Height);
    return A;
}

std::array<int, 3> PanelBreiten(int AStatusBarWidth)
{
    const int erstes = AStatusBarWidth * 10 / 100;
    const int zweites = AStatusBarWidth * 12 / 100;
    return {erstes, zweites, AStatusBarWidth - erstes - zweites};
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

DdAnordnung DdAnordnen(int AButtonHeight)
{
    DdAnordnung A;
    const int listTop = Abstand;
    const int listHeight = DdListenZeilen * AButtonHeight;
    const int buttonTop = listTop + listHeight + Abstand;
    const int button1Left = DdButtonBreite;
    const int button2Left = button1Left + 2 * DdButtonBreite;
    A.Button1 = QRect(button1Left, buttonTop, DdButtonBreite, AButtonHeight);
    A.Button2 = QRect(button2Left, buttonTop, DdButtonBreite, AButtonHeight);
    A.Client = QSize(button2Left + DdButtonBreite + button1Left, buttonTop + AButtonHeight + Abstand);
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

HgAnordnung HgAnordnen(int AButtonHeight, int AButtonWidth, int ARand, int AListLineHeight)
{
    HgAnordnung A;
    const int button2Left = 2 * ARand + AButtonWidth;
    const int clientWidth = button2Left + AButtonWidth + ARand;
    const int listHeight = HgListenZeilen * AListLineHeight;
    const int buttonTop = ARand + listHeight + ARand;
    A.ListBox1 = QRect(ARand, ARand, clientWidth - 2 * ARand, listHeight);
    A.Button1 = QRect(ARand, buttonTop, AButtonWidth, AButtonHeight);
    A.Button2 = QRect(button2Left, buttonTop, AButtonWidth, AButtonHeight);
    A.Client = QSize(clientWidth, buttonTop + AButtonHeight + ARand);
    return A;
}

QPoint DialogPosition(const QSize &AScreen, const QSize &AOuterSize)
{
    return {std::max(0, (AScreen.width() - AOuterSize.width()) / 2 - 1),
            std::max(0, (AScreen.height() - AOuterSize.height()) / 2 - 1)};
}

} // namespace Layout
