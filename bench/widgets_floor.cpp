// The second floor for start-up time and peak memory: the game's main window as it first shows,
// built from the same Qt widgets with the same texts, fonts, colours and size, and nothing of the
// game behind it - no rules, settings, layout formulas, dialogs, translation, icon, sound or
// hand-off channel. What the game costs beyond this program is its own code; what this program
// costs beyond the empty window (floor_window.cpp) is what any window with these widgets and this
// text costs. Like both, it appends "window<TAB>shown" to the file LEXOMAT_TRACE names at its first
// paint.
#include "first_paint_mark.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>


namespace {

class WidgetsFloor : public QMainWindow {
public:
    WidgetsFloor()
    {
        setWindowTitle(QStringLiteral("Lexomat floor with widgets"));
        const QString hint = QStringLiteral("Mit Strg+N beginnst du ein neues Spiel");
        // The game's default font, as its controls show it before any setting is stored.
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(14);

        QMenu *spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
        spiel->addAction(QStringLiteral("&Neu..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        spiel->addAction(QStringLiteral("&Beenden"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
        QMenu *aktionen = menuBar()->addMenu(QStringLiteral("A&ktionen"));
        aktionen->addAction(QStringLiteral("&Wort überspringen"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        aktionen->addAction(QStringLiteral("&Aufgeben"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        QMenu *ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
        ansicht->addAction(QStringLiteral("&Schriftart..."));
        ansicht->addAction(QStringLiteral("Schrift&hintergrund..."));
        QMenu *hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
        for (const char *item : {"Programm-&Info", "Programm-Home&page...", "Programm-&Aktualisierung...",
                                 "Programm-&Änderungen...", "&Mail an den Programmierer...", "&Spenden..."})
            hilfe->addAction(QString::fromUtf8(item));

        auto *client = new QWidget(this);
        setCentralWidget(client);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        setFixedSize(area.width(), area.height() * 80 / 100);
        const int breite = width();
        const int zeile = QFontMetrics(font).height();

        auto *titel = new QLabel(QStringLiteral("-"), client);
        auto *memo = new QPlainTextEdit(hint, client);
        memo->setReadOnly(true);
        auto *wort = new QLabel(QStringLiteral("&Wort:"), client);
        auto *edit = new QLineEdit(client);
        edit->setReadOnly(true);
        wort->setBuddy(edit);
        QPushButton *buttons[] = {new QPushButton(QStringLiteral("Neu..."), client),
                                  new QPushButton(QStringLiteral("Überspringen"), client),
                                  new QPushButton(QStringLiteral("Aufgeben"), client)};
        buttons[1]->setEnabled(false);
        buttons[2]->setEnabled(false);
        // The game's background colour 1 (white) behind its text areas and labels.
        QPalette farben = palette();
        for (const auto rolle : {QPalette::Window, QPalette::Base})
            farben.setColor(rolle, Qt::white);
        for (QWidget *control : {static_cast<QWidget *>(titel), static_cast<QWidget *>(memo),
                                 static_cast<QWidget *>(wort), static_cast<QWidget *>(edit)}) {
            control->setPalette(farben);
            control->setAutoFillBackground(true);
            control->setFont(font);
        }
        for (QPushButton *button : buttons)
            button->setFont(font);

        const int hoehe = height() - menuBar()->sizeHint().height() - 3 * zeile;
        titel->setGeometry((breite - titel->sizeHint().width()) / 2, 10, titel->sizeHint().width(), zeile);
        memo->setGeometry(10, 20 + zeile, breite - 20, hoehe - 4 * zeile - 60);
        wort->setGeometry(10, hoehe - 2 * zeile - 30, QFontMetrics(font).horizontalAdvance(QStringLiteral("Wort:")), zeile);
        edit->setGeometry(20 + wort->width(), hoehe - 2 * zeile - 34, breite - 30 - wort->width(), zeile + 8);
        for (int i = 0; i < 3; ++i)
            buttons[i]->setGeometry(10 + i * (breite - 20) / 3, hoehe - zeile - 10, (breite - 40) / 3, zeile + 12);

        statusBar()->setSizeGripEnabled(false);
        statusBar()->setFixedHeight(zeile + 6);
        auto *panels = new QWidget(statusBar());
        statusBar()->addWidget(panels, 1);
        const QString texte[] = {QStringLiteral("Wort: 0"), QStringLiteral("Punkte: 0"), hint};
        int links = 0;
        for (int i = 0; i < 3; ++i) {
            auto *panel = new QLabel(texte[i], panels);
            panel->setFont(font);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setAlignment((i == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            const int panelBreite = i < 2 ? panel->sizeHint().width() + 20 : breite - links - 10;
            panel->setGeometry(links, 0, panelBreite, zeile + 4);
            links += panelBreite;
        }
        memo->setFocus();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        m_firstPaint.paintedOnce();
    }

private:
    FirstPaintMark m_firstPaint;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WidgetsFloor window;
    window.show();
    return QApplication::exec();
}
