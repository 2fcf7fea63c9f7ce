// The floor for start-up time and peak memory: a Qt Widgets program that shows nothing but an
// empty window with a title. Like the game, it appends "window<TAB>shown" to the file that
// LEXOMAT_TRACE names at its first paint, so scripts/bench can time both the same way.
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        const QByteArray path = qgetenv("LEXOMAT_TRACE");
        if (path.isEmpty())
            return;
        // Binary, so that a Windows build writes the same line ending as the game.
        if (std::FILE *trace = std::fopen(path.constData(), "ab")) {
            std::fputs("window\tshown\n", trace);
            std::fflush(trace);
            std::fclose(trace);
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("Lexomat floor"));
    window.show();
    return QApplication::exec();
}
