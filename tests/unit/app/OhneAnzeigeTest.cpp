// Started without a display, the program explains that in German, in its own words, and ends
// before Qt can say anything in English.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Runs the built program once per case as a child process with no usable display, then checks how
// it exits and what it writes to both output streams. Each case names the variables added to a
// cleaned copy of the test's own environment and the reason expected in the message. The path used
// to start the program is also expected back in its advice.
struct Fall {
    const char *was;
    QStringList setzen; // NAME=value
    QString grund;      // the reason the message gives
};

TEST(OhneAnzeige, TheProgramSaysInGermanThatItHasNoDisplay)
{
    const QString unbenutzt = QStringLiteral(":4711");
    // The local socket of an X server with this number. If it exists, a server may answer there
    // and the unreachable cases would not hold.
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X4711")))
        GTEST_SKIP() << "display :4711 exists on this machine";
    const QString nichtGesetzt = QStringLiteral("Die Umgebungsvariable DISPLAY ist nicht gesetzt");
    const QString nichtErreichbar = QStringLiteral("Die Anzeige \":4711\" ist nicht erreichbar");
    const Fall faelle[] = {
        {"no DISPLAY", {}, nichtGesetzt},
        {"empty DISPLAY", {QStringLiteral("DISPLAY=")}, nichtGesetzt},
        {"no X server there", {u"DISPLAY="_qs + unbenutzt}, nichtErreichbar},
        {"X11 chosen for Qt", {u"DISPLAY="_qs + unbenutzt, QStringLiteral("QT_QPA_PLATFORM=xcb")}, nichtErreichbar},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Inherited values would otherwise decide the outcome: the first case sets nothing and
        // relies on this removal.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LEXOMAT_TRACE"})
            umgebung.remove(QString::fromLatin1(name));
        // Splits at the first equals sign: "DISPLAY=:4711" gives DISPLAY and ":4711", while
        // "DISPLAY=" gives a variable that is set but empty.
        for (const QString &eintrag : fall.setzen)
            umgebung.insert(eintrag.section(u'=', 0, 0), eintrag.section(u'=', 1));
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        const QString pfad = QDir(QStringLiteral(LEXOMAT_BIN_DIR)).filePath(QStringLiteral("lexomat"));
        programm.start(pfad, {});
        // Also false when the program could not be started, so the checks below see only a
        // finished process.
        ASSERT_TRUE(programm.waitForFinished(20000));
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << "no crash, no abort";
        EXPECT_EQ(programm.exitCode(), 1);
        EXPECT_EQ(programm.readAllStandardOutput().toStdString(), "");
        const QString fehler = QString::fromUtf8(programm.readAllStandardError());
        // The two-argument arg() fills both places in one pass, so a percent sign in the path is
        // not taken for a placeholder.
        const QString erwartet = QStringLiteral("Lexomat kann kein Fenster zeigen: %1.\nStarte das Programm auf dem "
                                                "Desktop oder unter Xvfb, zum Beispiel: Xvfb :99 & DISPLAY=:99 %2\n")
                                     .arg(fall.grund, pfad);
        EXPECT_EQ(fehler.toStdString(), erwartet.toStdString()) << "this and nothing else, no English line of Qt's";
    }
}

} // namespace
