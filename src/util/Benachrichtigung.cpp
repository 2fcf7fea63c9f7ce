// The notification: an invisible child whose accessible role is Notification, shown anew for
// each announcement.
#include "Benachrichtigung.h"

#include "ZugangsFabrik.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

class TBenachrichtigungsFeld : public QWidget {
    Q_OBJECT
public:
    explicit TBenachrichtigungsFeld(QWidget *AParent) : QWidget(AParent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1); // a shown widget of no size is not showing for screen readers
        hide();
    }
    QString Text;
};

namespace {

class TBenachrichtigungsZugang : public QAccessibleWidget {
public:
    explicit TBenachrichtigungsZugang(TBenachrichtigungsFeld *AFeld)
        : QAccessibleWidget(AFeld, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text AArt) const override
    {
        if (AArt == QAccessible::Name)
            return static_cast<const TBenachrichtigungsFeld *>(object())->Text;
        return QAccessibleWidget::text(AArt);
    }
};

QAccessibleInterface *ZugangFuer(const QString &AKlasse, QObject *AObject)
{
    if (AKlasse == u"TBenachrichtigungsFeld")
        return new TBenachrichtigungsZugang(static_cast<TBenachrichtigungsFeld *>(AObject));
    return nullptr;
}

} // namespace

TBenachrichtigungsAnsager::TBenachrichtigungsAnsager(QWidget *AFenster)
{
    // Qt keeps the first interface it made for an object: the factory comes before the field.
    ZugangsFabrikEinrichten(ZugangFuer);
    for (QPointer<TBenachrichtigungsFeld> &feld : FFelder)
        feld = new TBenachrichtigungsFeld(AFenster);
}

TBenachrichtigungsAnsager::~TBenachrichtigungsAnsager()
{
    // An announcer of a dialog shown in a longer-lived window leaves nothing behind in it.
    for (const QPointer<TBenachrichtigungsFeld> &feld : FFelder)
        delete feld.data();
}

void TBenachrichtigungsAnsager::Ansagen(const QString &AText)
{
    if (AText.isEmpty())
        return;
    // Appearing is what a screen reader speaks, also for the same text again.
    TBenachrichtigungsFeld *feld = FFelder.at(FNaechstes);
    FNaechstes = (FNaechstes + 1) % FFelder.size();
    feld->hide();
    feld->Text = AText;
    feld->show();
}

#include "Benachrichtigung.moc"
