// Bringing the program's windows to the front, over the platform's activation helper.
#include "BringFormsToFront.h"

#include "window_search.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Forms: main windows and dialogs, message boxes among them; not menus, tool tips or popups.
QWidget *AlsSichtbareForm(QObject *AObject)
{
    auto *widget = qobject_cast<QWidget *>(AObject);
    if (!widget || !widget->isWindow() || !widget->isVisible())
        return nullptr;
    const Qt::WindowType art = widget->windowType();
    return art == Qt::Window || art == Qt::Dialog ? widget : nullptr;
}

void FormBringen(QWidget *AForm)
{
    platform::ForceForegroundWindow(AForm->winId());
    BringFormsToFront(AForm);
}

} // namespace

void BringFormsToFront(const QObject *AOwner)
{
    const QObjectList besitz = AOwner->children(); // as it is now
    for (QObject *object : besitz) {
        if (QWidget *form = AlsSichtbareForm(object))
            FormBringen(form);
    }
}

void BringFormsToFront()
{
    // Qt lists its native windows in the order they were made; a window never shown has none.
    const QWindowList reihenfolge = QGuiApplication::topLevelWindows();
    QWidgetList wurzeln;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget() && widget->windowHandle() && AlsSichtbareForm(widget))
            wurzeln.append(widget);
    }
    std::sort(wurzeln.begin(), wurzeln.end(), [&reihenfolge](const QWidget *a, const QWidget *b) {
        return reihenfolge.indexOf(a->windowHandle()) < reihenfolge.indexOf(b->windowHandle());
    });
    for (QWidget *form : std::as_const(wurzeln))
        FormBringen(form);
}
