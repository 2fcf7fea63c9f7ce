// The Help menu of the real program: its items follow what lies beside the program each time it
// opens, the info box, and what it hands to other programs: addresses to the desktop's opener, the
// change log to a text viewer, the hand-off file to the updater. Shell scripts first on PATH stand
// in for the opener and the viewer, and one beside the program for the updater; each writes a line
// to a log when it is started.
#include "E2eTest.h"
#include "Macher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;

// The trace line of the opened menu: every item in order, the updater's only when it is there.
QString shownMenu(bool updater, bool changeLog)
{
    QStringList items{QStringLiteral("Programm-&Info"), QStringLiteral("Programm-Home&page...")};
    if (updater)
        items.append(QStringLiteral("Programm-&Aktualisierung..."));
    items.append(changeLog ? QStringLiteral("Programm-&Änderungen...") : QStringLiteral("Programm-&Änderungen... (grau)"));
    items.append({QStringLiteral("&Mail an den Programmierer..."), QStringLiteral("&Spenden...")});
    return QStringLiteral("menu\t&Hilfe\t") + items.join(QStringLiteral(" | "));
}
const QString MenuWithout = shownMenu(false, false);

// A folder of stand-in programs and a private runtime folder for one run of the game.
class StandIns {
public:
    StandIns()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("laufzeit"));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString runtime() const { return path(QStringLiteral("laufzeit")); }
    QString log() const { return path(QStringLiteral("log.txt")); }

    // PATH with the stand-ins first, and the runtime folder.
    std::vector<std::pair<QString, QString>> environment() const
    {
        return {{QStringLiteral("PATH"), path(QStringLiteral("bin")) + u':' + qEnvironmentVariable("PATH")},
                {QStringLiteral("XDG_RUNTIME_DIR"), runtime()}};
    }

    // A script `folder`/`name` that logs "name arg..." and then runs `more` (shell).
    static testing::AssertionResult write(const QString &folder, const QString &name, const QString &log,
                                          const QString &more = QString())
    {
        QFile script(QDir(folder).filePath(name));
        const QString text = QStringLiteral("#!/bin/sh\n{ printf '%s' '%1'; for a; do printf ' %s' \"$a\"; done; echo; } "
                                            ">> '%2'\n%3")
                                 .arg(name, log, more);
        if (!script.open(QIODevice::WriteOnly) || script.write(text.toUtf8()) < 0)
            return testing::AssertionFailure() << "cannot write " << qPrintable(script.fileName());
        script.close();
        if (!script.setPermissions(script.permissions() | QFile::ExeOwner))
            return testing::AssertionFailure() << "cannot make " << qPrintable(script.fileName()) << " executable";
        return testing::AssertionSuccess();
    }
    testing::AssertionResult add(const QString &name) const { return write(path(QStringLiteral("bin")), name, log()); }

    QStringList lines() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Waits until the log holds `count` lines; the lines then.
    QStringList awaitLines(qsizetype count) const
    {
        const QDeadlineTimer deadline(ExpectationTimeoutMs);
        while (lines().size() < count && !deadline.hasExpired())
            QThread::msleep(20);
        return lines();
    }

private:
    QTemporaryDir m_dir;
};

class HelpTest : public E2eTest {
protected:
    testing::AssertionResult launchWithStandIns(GameSetup setup = {})
    {
        std::vector<std::pair<QString, QString>> environment = m_standIns.environment();
        environment.insert(environment.end(), setup.environment.begin(), setup.environment.end());
        setup.environment = std::move(environment);
        if (auto r = m_standIns.add(QStringLiteral("xdg-open")); !r)
            return r;
        return launch(std::move(setup));
    }

    // Alt+H; the menu is shown with exactly `items`.
    testing::AssertionResult openMenu(const QString &items)
    {
        if (auto r = game().key(QStringLiteral("alt+h")); !r)
            return r;
        return game().expect(items);
    }

    // Opens the menu and clicks the item with the access key `key`.
    testing::AssertionResult click(const QString &items, const QString &key)
    {
        if (auto r = openMenu(items); !r)
            return r;
        return game().key(key);
    }

    testing::AssertionResult putBesideProgram(const QString &name, const QByteArray &content)
    {
        QFile file(QDir(game().programDir()).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return testing::AssertionFailure() << "cannot write " << qPrintable(file.fileName());
        return testing::AssertionSuccess();
    }

    // The fake updater beside the program: it logs how it was started and copies the file it was
    // named from the user's runtime folder, where an updater finds it, to `copy`.
    testing::AssertionResult putUpdater(const QString &copy)
    {
        return StandIns::write(game().programDir(), QStringLiteral("Neulader"), m_standIns.log(),
                               QStringLiteral("cp \"$XDG_RUNTIME_DIR/$1\" '%1.part' && mv '%1.part' '%1'\n").arg(copy));
    }

    StandIns m_standIns;
};

// Each opening looks again: without the change log its item is greyed, without the updater its
// item is missing; both put beside the program appear the next time the menu opens.
TEST_F(HelpTest, MenuFollowsTheFilesBesideTheProgram)
{
    ASSERT_TRUE(launchWithStandIns());
    ASSERT_TRUE(openMenu(MenuWithout));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().waitForMainWindow());

    ASSERT_TRUE(putBesideProgram(QStringLiteral("History.txt"), "Neu: alles.\n"));
    ASSERT_TRUE(putUpdater(m_standIns.path(QStringLiteral("kopie.cfg"))));
    ASSERT_TRUE(openMenu(shownMenu(true, true)));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));

    QFile::remove(QDir(game().programDir()).filePath(QStringLiteral("Neulader")));
    QFile::remove(QDir(game().programDir()).filePath(QStringLiteral("History.txt")));
    ASSERT_TRUE(openMenu(MenuWithout));
}

// "Programm-Info" shows the program, its purpose, the makers and what it was made with.
TEST_F(HelpTest, InfoBoxNamesProgramMakersAndTools)
{
    ASSERT_TRUE(launchWithStandIns());
    ASSERT_TRUE(click(MenuWithout, QStringLiteral("i")));
    const QString text = QStringLiteral("Lexomat V1.01\n"
                                        "Ein Spiel zum Erraten von Wörtern.\n"
                                        "Copyright © 2026 die Lexomat-Entwickler.\n"
                                        "Quelloffenes Hobbyprojekt, ohne jede Gewähr.\n"
                                        "Programmiert von den Lexomat-Entwicklern.\n"
                                        "Institution: keine, ein privates Projekt.\n"
                                        "Postanschrift: keine.\n"
                                        "Erreichbar per E-Mail und über die Homepage.\n"
                                        "Telefon: keines.\n"
                                        "Fax: keines.\n"
                                        "E-Mail: " LEXOMAT_MAIL "\n"
                                        "Homepage: " LEXOMAT_HOMEPAGE "\n"
                                        "Dieses Programm wurde mit C++20 und Qt %1 programmiert.")
                             .arg(QString::fromLatin1(qVersion()));
    ASSERT_TRUE(game().expect(box(text)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    EXPECT_TRUE(game().waitForMainWindow());
}

// The donation page: "/spenden.htm" on the home page's site.
QString donationPage()
{
    return QUrl(QStringLiteral(LEXOMAT_HOMEPAGE)).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString() +
           QStringLiteral("/spenden.htm");
}

// Home page, mail and donations go to the desktop's opener as addresses.
TEST_F(HelpTest, AddressesGoToTheDesktopsOpener)
{
    ASSERT_TRUE(launchWithStandIns());
    ASSERT_TRUE(click(MenuWithout, QStringLiteral("p")));
    ASSERT_EQ(m_standIns.awaitLines(1).size(), 1);
    ASSERT_TRUE(click(MenuWithout, QStringLiteral("m")));
    ASSERT_EQ(m_standIns.awaitLines(2).size(), 2);
    ASSERT_TRUE(click(MenuWithout, QStringLiteral("s")));
    EXPECT_THAT(m_standIns.awaitLines(3),
                ElementsAre(QStringLiteral("xdg-open " LEXOMAT_HOMEPAGE),
                            QStringLiteral("xdg-open mailto:" LEXOMAT_MAIL "?subject=Lexomat%20V1.01"),
                            QStringLiteral("xdg-open ") + donationPage()));
}

// What the X clipboard holds now (xclip asks its owner), empty when nothing.
QString Clipboard()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(ExpectationTimeoutMs))
        return {};
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// When no program of the desktop can open an address, a box names the address, and Strg+C in the
// box copies it; the game goes on.
TEST_F(HelpTest, AnAddressNoProgramOpensIsNamedInABox)
{
    ASSERT_TRUE(launchWithStandIns());
    // The opener finds no program for it and says so the way xdg-open does: exit status 3.
    ASSERT_TRUE(StandIns::write(m_standIns.path(QStringLiteral("bin")), QStringLiteral("xdg-open"), m_standIns.log(),
                                QStringLiteral("exit 3\n")));
    const struct {
        QString key;
        QString address;
    } items[] = {
        {QStringLiteral("p"), QStringLiteral(LEXOMAT_HOMEPAGE)},
        {QStringLiteral("m"), QStringLiteral("mailto:" LEXOMAT_MAIL "?subject=Lexomat%20V1.01")},
        {QStringLiteral("s"), donationPage()},
    };
    for (const auto &item : items) {
        ASSERT_TRUE(click(MenuWithout, item.key));
        const QString text = QStringLiteral("Es fand sich kein Programm, das \"%1\" öffnen konnte.").arg(item.address);
        ASSERT_TRUE(game().expect(box(text)));
        ASSERT_TRUE(game().waitForBox());
        ASSERT_TRUE(game().key(QStringLiteral("ctrl+c")));
        EXPECT_EQ(Clipboard(), text);
        ASSERT_TRUE(game().key(QStringLiteral("Return")));
        ASSERT_TRUE(game().waitForMainWindow());
    }
    EXPECT_EQ(m_standIns.lines().size(), 3) << "each address went to the opener once";
}

// The change log goes to the desktop's text viewer.
TEST_F(HelpTest, ChangeLogOpensInTheTextViewer)
{
    ASSERT_TRUE(m_standIns.add(QStringLiteral("mousepad")));
    ASSERT_TRUE(launchWithStandIns());
    ASSERT_TRUE(putBesideProgram(QStringLiteral("History.txt"), "Neu: alles.\n"));
    ASSERT_TRUE(click(shownMenu(false, true), QStringLiteral("adiaeresis")));
    EXPECT_THAT(m_standIns.awaitLines(1),
                ElementsAre(QStringLiteral("mousepad ") + QDir(game().programDir()).filePath(QStringLiteral("History.txt"))));
}

// A window that already shows the change log, titled as a text viewer titles it, comes to the
// front instead of a new viewer, also when it was minimised.
TEST_F(HelpTest, ChangeLogWindowComesToTheFront)
{
    ASSERT_TRUE(m_standIns.add(QStringLiteral("mousepad")));
    const QString caption = QStringLiteral("*History.txt - Mousepad");
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "open");
        QProcess viewer;
        viewer.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), caption, QStringLiteral("Neu: alles.")});
        ASSERT_TRUE(viewer.waitForStarted());
        const auto shown = runTool(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QRegularExpression::escape(caption)});
        ASSERT_TRUE(shown) << "the viewer's window did not appear";
        const QString window = shown->split(u'\n', Qt::SkipEmptyParts).value(0);
        if (minimised) {
            ASSERT_TRUE(runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window}));
        }

        ASSERT_TRUE(launchWithStandIns());
        ASSERT_TRUE(putBesideProgram(QStringLiteral("History.txt"), "Neu: alles.\n"));
        ASSERT_TRUE(click(shownMenu(false, true), QStringLiteral("adiaeresis")));
        const QDeadlineTimer deadline(ExpectationTimeoutMs);
        QString active;
        while (active != window && !deadline.hasExpired()) {
            QThread::msleep(20);
            active = runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).value_or(QString()).trimmed();
        }
        EXPECT_EQ(active.toULongLong(), window.toULongLong()) << "the viewer's window is not in front";
        EXPECT_THAT(m_standIns.lines(), testing::IsEmpty()) << "a viewer or the opener was started";
        viewer.kill();
        viewer.waitForFinished();
        ASSERT_TRUE(game().close());
    }
}

// Only a window that shows the change log by its very name counts: a viewer of "AlteHistory.txt"
// stays where it is, and the change log opens in a new viewer.
TEST_F(HelpTest, AViewerOfAnotherFileIsNotTheChangeLogs)
{
    ASSERT_TRUE(m_standIns.add(QStringLiteral("mousepad")));
    const QString caption = QStringLiteral("AlteHistory.txt - Mousepad");
    QProcess viewer;
    viewer.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), caption, QStringLiteral("Alt.")});
    ASSERT_TRUE(viewer.waitForStarted());
    ASSERT_TRUE(runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                    QRegularExpression::escape(caption)}));

    ASSERT_TRUE(launchWithStandIns());
    ASSERT_TRUE(putBesideProgram(QStringLiteral("History.txt"), "Neu: alles.\n"));
    ASSERT_TRUE(click(shownMenu(false, true), QStringLiteral("adiaeresis")));
    EXPECT_THAT(m_standIns.awaitLines(1),
                ElementsAre(QStringLiteral("mousepad ") + QDir(game().programDir()).filePath(QStringLiteral("History.txt"))));
    viewer.kill();
    viewer.waitForFinished();
}

// The updater is started with the bare name of its hand-off file and finds the file in the user's
// runtime folder: five lines in Windows-1252 with CR LF, the font as "12 Arial". A link planted at
// the file's name is replaced; the file it pointed to stays as it was.
TEST_F(HelpTest, UpdaterReceivesTheHandOffFile)
{
    GameSetup setup;
    setup.settings = {{QStringLiteral("FontName"), "REG_SZ\nArial"}, {QStringLiteral("FontSize"), "REG_DWORD\n12"}};
    const QString victim = m_standIns.path(QStringLiteral("fremd.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("unberührt") > 0);
    }
    ASSERT_TRUE(QFile::link(victim, QDir(m_standIns.runtime()).filePath(QStringLiteral("Lexomat.cfg"))));
    ASSERT_TRUE(launchWithStandIns(std::move(setup)));
    const QString copy = m_standIns.path(QStringLiteral("kopie.cfg"));
    ASSERT_TRUE(putUpdater(copy));

    ASSERT_TRUE(click(shownMenu(true, false), QStringLiteral("a")));
    EXPECT_THAT(m_standIns.awaitLines(1), ElementsAre(QStringLiteral("Neulader Lexomat.cfg")));
    QFile received(copy);
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (!received.exists() && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly)) << "the updater did not find the file";
    EXPECT_EQ(received.readAll(), "Lexomat V1.01\r\nLexomat V1.01\r\n" +
                                      QDir(game().programDir()).filePath(QStringLiteral("lexomat")).toUtf8() +
                                      "\r\nLexomat\r\n12 Arial\r\n");
    QFile original(victim);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(original.readAll()), QStringLiteral("unberührt"));
}

// When the hand-off file cannot be written, an error box names its full path and the updater is
// not started.
TEST_F(HelpTest, UpdaterIsNotStartedWithoutItsFile)
{
    // The runtime folder goes away while the program runs, and its stand-in under the temporary
    // folder cannot be made: the temporary folder is no folder.
    const QString noFolder = m_standIns.path(QStringLiteral("kein-ordner"));
    {
        QFile file(noFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    GameSetup setup;
    setup.environment = {{QStringLiteral("TMPDIR"), noFolder}};
    ASSERT_TRUE(launchWithStandIns(std::move(setup)));
    ASSERT_TRUE(putUpdater(m_standIns.path(QStringLiteral("kopie.cfg"))));
    ASSERT_TRUE(QDir(m_standIns.runtime()).removeRecursively());

    ASSERT_TRUE(click(shownMenu(true, false), QStringLiteral("a")));
    ASSERT_TRUE(game().expect(box(QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\n"
                                                 "Die Datei \"%1/lexomat-%2/Lexomat.cfg\" konnte nicht gespeichert werden.")
                                      .arg(noFolder)
                                      .arg(::geteuid()))));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().waitForMainWindow());
    // Something started after the box comes after an updater that the box did not stop.
    ASSERT_TRUE(click(shownMenu(true, false), QStringLiteral("p")));
    EXPECT_THAT(m_standIns.awaitLines(1), ElementsAre(QStringLiteral("xdg-open " LEXOMAT_HOMEPAGE)));
}

} // namespace
