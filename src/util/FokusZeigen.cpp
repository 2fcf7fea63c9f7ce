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
    if (auto *liste = qobject_cast<QAbstractItemView *>(AControl))
        EintragZeigen(liste);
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

void EintragZeigen(QAbstractItemView *AListe)
{
    const QModelIndex eintrag = AListe->currentIndex();
    if (!eintrag.isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent fokus(AListe, QAccessible::Focus);
    fokus.setChild(eintrag.row() * AListe->model()->columnCount() + eintrag.column());
    QAccessible::updateAccessibility(&fokus);
}
