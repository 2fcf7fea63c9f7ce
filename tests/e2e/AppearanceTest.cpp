// The player's font and background colour: chosen in the two dialogs of the menu "Ansicht", kept in
// the per-user settings, applied again at the next start; broken settings are read as far as they go.
#include "E2eTest.h"

#include "Farbtabelle.h"
#include "Kontrast.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QRect>
#include <QThread>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace TraceLine;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

const QString FontDialog = QStringLiteral("Schriftart");
const QString BackgroundDialog = QStringLiteral("Schrifthintergrund wählen");

// Colours as "#rrggbb", so that a failure reads well.
const std::string White = "#ffffff";
const std::string Black = "#000000";
const std::string Red = "#ff0000";      // background 14, "Rot"
const std::string SkyBlue = "#a6caf0";  // background 5, "Himmelblau"
const QRgb FontGreen = qRgb(0, 128, 0); // "Grün" in the font dialog, TColor 0x008000

// The settings as they lie in the key's folder, readable in a failure.
std::map<std::string, std::string> stored(const GameProcess &game)
{
    std::map<std::string, std::string> values;
    const QMap<QString, QByteArray> files = game.storedSettings();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        values.emplace(it.key().toStdString(), it.value().toStdString());
    return values;
}

// How many pixels of the picture have exactly this colour.
int pixelsOf(const QImage &picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK) ? 1 : 0;
    }
    return count;
}

class AppearanceTest : public E2eTest {
protected:
    // Alt+A, the item's access key, and the dialog `title` has the focus.
    testing::AssertionResult openDialog(const QString &itemKey, const QString &title)
    {
        if (auto r = game().key(QStringLiteral("alt+a")); !r)
            return r;
        if (auto r = game().key(itemKey); !r)
            return r;
        return game().waitForDialog(title);
    }

    // `keys` in the focused dialog, then the main window has the focus again.
    testing::AssertionResult answerDialog(const QString &keys)
    {
        if (auto r = game().key(keys); !r)
            return r;
        return game().waitForMainWindow();
    }

    // A picture of the main window once its hint area shows `expected`, or the last one taken when
    // it does not within the expectation timeout. Kept under the test's name and `step`.
    QImage windowShowing(const std::string &expected, const char *step);
};

// The colour of the hint area, away from its text: the area begins about 10 px from the left and at
// most 60 px below the menu bar, reaches almost to the right edge and is at least five buttons tall.
std::string hintArea(const QImage &window)
{
    if (window.isNull())
        return "(no picture of the main window)";
    return QColor(window.pixel(window.width() * 3 / 4, 130)).name().toStdString();
}

QImage AppearanceTest::windowShowing(const std::string &expected, const char *step)
{
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QStringLiteral("%1.%2.%3").arg(QString::fromUtf8(test->test_suite_name()),
                                                        QString::fromUtf8(test->name()), QString::fromUtf8(step));
    // The window repaints after the dialog has given the focus back, not necessarily before.
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    for (;;) {
        QImage picture = game().mainWindowImage(name);
        if (hintArea(picture) == expected || deadline.hasExpired())
            return picture;
        QThread::msleep(50);
    }
}

// A background and a font chosen by keyboard are stored, all six values, and are there again at the
// next start with the same settings.
TEST_F(AppearanceTest, ChoicesAreStoredAndAppliedAtTheNextStart)
{
    ASSERT_TRUE(launch({}));
    const QImage before = windowShowing(White, "before");
    ASSERT_EQ(hintArea(before), White);
    ASSERT_EQ(pixelsOf(before, FontGreen), 0) << "green in the window before any is chosen";

    // From "Weiß" (1) down to "Rot" (14).
    ASSERT_TRUE(openDialog(QStringLiteral("h"), BackgroundDialog));
    ASSERT_TRUE(answerDialog(QStringLiteral("Down ").repeated(14 - 1) + QStringLiteral("Return")));
    EXPECT_EQ(hintArea(windowShowing(Red, "red")), Red);

    // Size 20 and "Grün", three below "Fenstertext". The effects stay as they are: the access key of
    // a check box clicks it only 100 ms later, after the Enter that follows.
    ASSERT_TRUE(openDialog(QStringLiteral("s"), FontDialog));
    ASSERT_TRUE(game().key(QStringLiteral("alt+g")));
    ASSERT_TRUE(game().type(QStringLiteral("20")));
    ASSERT_TRUE(game().key(QStringLiteral("alt+f Down Down Down")));
    ASSERT_TRUE(answerDialog(QStringLiteral("Return")));

    ASSERT_TRUE(game().close());
    EXPECT_THAT(stored(game()),
                UnorderedElementsAre(Pair("HintColor", "REG_DWORD\n14"),
                                     Pair("FontName", AllOf(StartsWith("REG_SZ\n"), SizeIs(Gt(7u)))),
                                     Pair("FontSize", "REG_DWORD\n20"), Pair("FontColor", "REG_DWORD\n32768"),
                                     Pair("FontCharSet", "REG_DWORD\n0"), Pair("FontStyle", "REG_DWORD\n0")));

    ASSERT_TRUE(game().restart());
    const QImage after = windowShowing(Red, "after");
    EXPECT_EQ(hintArea(after), Red);
    EXPECT_GT(pixelsOf(after, FontGreen), 100) << "the text is not green";
}

// Escape in the background dialog leaves the background as it was, stores nothing, and the dialog
// offers the old background again next time.
TEST_F(AppearanceTest, CancelledBackgroundChangesNothing)
{
    ASSERT_TRUE(launch({}));
    ASSERT_TRUE(openDialog(QStringLiteral("h"), BackgroundDialog));
    ASSERT_TRUE(answerDialog(QStringLiteral("Down Down Escape")));
    EXPECT_EQ(hintArea(windowShowing(White, "cancelled")), White);
    EXPECT_THAT(stored(game()), IsEmpty());

    ASSERT_TRUE(openDialog(QStringLiteral("h"), BackgroundDialog));
    ASSERT_TRUE(answerDialog(QStringLiteral("Return")));
    ASSERT_TRUE(game().close());
    EXPECT_THAT(stored(game()), Contains(Pair("HintColor", "REG_DWORD\n1")));
}

// A colour of the screen as the settings write it (0x00BBGGRR).
TColor alsTColor(QRgb rgb)
{
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

// The text areas of the main window in the background colour: the rectangles of that colour met
// down the column three quarters across (hint area, word display and the status bar's last
// panel, each at least 15 px high), each as wide as the colour reaches along its top row.
QList<QRect> areasOf(const QImage &window, QRgb background)
{
    const auto in = [&](int x, int y) { return (window.pixel(x, y) & RGB_MASK) == (background & RGB_MASK); };
    QList<QRect> areas;
    const int x = window.width() * 3 / 4;
    int top = 0;
    for (int y = 0; y <= window.height(); ++y) {
        if (y < window.height() && in(x, y))
            continue;
        if (y - top >= 15) {
            int left = x, right = x;
            while (left > 0 && in(left - 1, top))
                --left;
            while (right + 1 < window.width() && in(right + 1, top))
                ++right;
            areas.append(QRect(QPoint(left, top), QPoint(right, y - 1)));
        }
        top = y + 1;
    }
    return areas;
}

// The contrast of the text in `area` with the background, of the colour drawn most often there
// besides the background: where the text's strokes are covered whole, while the edges of letters
// take many shades (1 when there is no text to see).
double textContrast(const QImage &window, const QRect &area, TColor background, TColor &text)
{
    std::map<TColor, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (const TColor pixel = alsTColor(window.pixel(x, y)); pixel != background)
                ++counts[pixel];
        }
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    text = most == counts.cend() ? background : most->first;
    return Kontrast(text, background);
}

// On each of the 19 backgrounds the default text colour reads at 4.5:1 or better, as the screen
// shows it: in the hint area, the word display and the status bar, during a game. The table of
// what was measured is printed.
TEST_F(AppearanceTest, DefaultTextReadsOnEveryBackground)
{
    for (int nr = 0; nr < HintergrundAnzahl; ++nr) {
        SCOPED_TRACE(HintergrundNamen[nr]);
        const TColor background = HintergrundFarben[nr];
        const QRgb rgb = qRgb(int(background & 0xFF), int(background >> 8 & 0xFF), int(background >> 16 & 0xFF));
        GameSetup setup{{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}};
        setup.settings = {{QStringLiteral("HintColor"), QByteArray("REG_DWORD\n") + QByteArray::number(nr)}};
        ASSERT_TRUE(launch(std::move(setup)));
        ASSERT_TRUE(newGame());
        // Letters whose strokes are wider than a dash's.
        ASSERT_TRUE(game().type(QStringLiteral("hau")));
        ASSERT_TRUE(game().expect(word(QStringLiteral("HAU-"))));
        // The focus on a button: no caret, which inverts the colours under it, in a text area.
        ASSERT_TRUE(game().key(QStringLiteral("Tab")));
        ASSERT_TRUE(game().expect(focus(QStringLiteral("BtnNeu"))));

        // The areas once all three show text; the last picture when they do not in time.
        const QString shot = QStringLiteral("AppearanceTest.background%1").arg(nr);
        QImage window;
        QList<QRect> areas;
        const QDeadlineTimer deadline(ExpectationTimeoutMs);
        for (;;) {
            window = game().mainWindowImage(shot);
            areas = window.isNull() ? QList<QRect>() : areasOf(window, rgb);
            bool allShowText = areas.size() == 3;
            for (const QRect &area : std::as_const(areas)) {
                TColor text;
                allShowText = allShowText && textContrast(window, area, background, text) > 1;
            }
            if (allShowText || deadline.hasExpired())
                break;
            QThread::msleep(50);
        }
        ASSERT_EQ(areas.size(), 3) << "hint area, word display and status panel in the background colour; see "
                                   << qPrintable(shot) << ".png";
        const char *const names[] = {"hint area", "word display", "status bar"};
        for (int i = 0; i < 3; ++i) {
            TColor text;
            const double contrast = textContrast(window, areas[i], background, text);
            EXPECT_GE(contrast, 4.5) << names[i] << "; see " << qPrintable(shot) << ".png";
            std::printf("%-10s #%06x  %-12s text #%06x  %5.2f:1\n", HintergrundNamen[nr], rgb & RGB_MASK, names[i],
                        qRgb(int(text & 0xFF), int(text >> 8 & 0xFF), int(text >> 16 & 0xFF)) & RGB_MASK, contrast);
        }
        ASSERT_TRUE(game().close());
    }
}

struct BrokenSetting {
    const char *name;
    std::vector<std::pair<QString, QByteArray>> settings; // before the start
    std::optional<QString> box;                           // shown while loading
    std::string background;                               // of the hint area then
    std::pair<std::string, std::string> storedAfterOk;    // a value after OK in the background dialog
};

void PrintTo(const BrokenSetting &setting, std::ostream *os)
{
    *os << setting.name;
}

class BrokenSettingTest : public AppearanceTest, public testing::WithParamInterface<BrokenSetting> {};

// A broken value is reported or replaced as it is read: a wrong type stops the loading there with an
// error box, a background outside the table reads as black, an empty font name as Arial.
TEST_P(BrokenSettingTest, IsReadAsFarAsItGoes)
{
    const BrokenSetting &setting = GetParam();
    GameSetup setup;
    setup.settings = setting.settings;
    setup.startupBox = setting.box;
    ASSERT_TRUE(launch(std::move(setup)));
    EXPECT_EQ(hintArea(windowShowing(setting.background, "loaded")), setting.background);

    // OK without a change stores what the program made of the settings.
    ASSERT_TRUE(openDialog(QStringLiteral("h"), BackgroundDialog));
    ASSERT_TRUE(answerDialog(QStringLiteral("Return")));
    ASSERT_TRUE(game().close());
    EXPECT_THAT(stored(game()), Contains(setting.storedAfterOk));
    const QStringList boxes = linesStartingWith(game().trace(), QStringLiteral("box\t"));
    if (setting.box)
        EXPECT_THAT(boxes, ElementsAre(box(*setting.box)));
    else
        EXPECT_THAT(boxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingTest,
    testing::Values(
        // FontSize comes before HintColor, so the red background is never read.
        BrokenSetting{"SizeAsText",
                      {{QStringLiteral("FontSize"), "REG_SZ\ngro\xc3\x9f"},
                       {QStringLiteral("HintColor"), "REG_DWORD\n14"}},
                      QStringLiteral("Ungültiger Datentyp für 'FontSize'"),
                      White,
                      {"HintColor", "REG_DWORD\n1"}},
        BrokenSetting{"BackgroundBeyondTable",
                      {{QStringLiteral("HintColor"), "REG_DWORD\n19"}},
                      std::nullopt,
                      Black,
                      {"HintColor", "REG_DWORD\n0"}},
        // The values after the empty name are still read: the background is sky blue.
        BrokenSetting{"EmptyFontName",
                      {{QStringLiteral("FontName"), "REG_SZ\n"}, {QStringLiteral("HintColor"), "REG_DWORD\n5"}},
                      std::nullopt,
                      SkyBlue,
                      {"FontName", "REG_SZ\nArial"}}),
    [](const testing::TestParamInfo<BrokenSetting> &info) { return std::string(info.param.name); });

} // namespace
