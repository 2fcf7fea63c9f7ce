// The floor for start-up time and peak memory: a Qt Widgets program that shows nothing but an
// empty window with a title. Like the game, it appends "window<TAB>shown" to the file that
// LEXOMAT_TRACE names at its first paint, so scripts/bench can time both the same way.
#include "first_paint_mark.h"

#include <QApplication>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        m_firstPaint.paintedOnce();
    }

private:
    FirstPaintMark m_firstPaint;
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
