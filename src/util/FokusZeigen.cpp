// The focus given again, after the window's activation has reached the screen reader.
#include "FokusZeigen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

void NeuFokussieren(QWidget *AControl)
{
    if (!AControl || !AControl->isVisible())
        return;
    AControl->clearFocus();
    AControl->setFocus(Qt::OtherFocusReason);
    // A list is presented by its current entry, as when the player moves to one.
    const auto *liste = qobject_cast<QAbstractItemView *>(AControl);
    if (liste && liste->currentIndex().isValid() && QAccessible::isActive()) {
        const QModelIndex eintrag = liste->currentIndex();
        QAccessibleEvent fokus(AControl, QAccessible::Focus);
        fokus.setChild(eintrag.row() * liste->model()->columnCount() + eintrag.column());
        QAccessible::updateAccessibility(&fokus);
    }
}

// Waits for the window's activation, once.
class TAktivierungAbwarten : public QObject {
public:
    explicit TAktivierungAbwarten(QWidget *AControl) : QObject(AControl->window()), FControl(AControl) {}

protected:
    bool eventFilter(QObject *, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::WindowActivate) {
            // After the activation itself has gone out to the screen reader.
            QTimer::singleShot(0, FControl, [control = FControl] { NeuFokussieren(control); });
            deleteLater();
        } else if (AEvent->type() == QEvent::Hide) {
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> FControl;
};

} // namespace

void FokusZeigen(QWidget *AControl)
{
    if (AControl->isActiveWindow()) {
        NeuFokussieren(AControl);
        return;
    }
    AControl->window()->installEventFilter(new TAktivierungAbwarten(AControl));
}
