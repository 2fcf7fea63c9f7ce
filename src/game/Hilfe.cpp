// The Help menu's texts and the updater's hand-off file.
#include "Hilfe.h"

#include "Cp1252.h"
#include "Macher.h"
#include "ResConst.h"
#include "UebergabeSchluessel.h"

#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace Hilfe {

using ResConst::Text;

// Builds the Help menu's texts and addresses as plain values from build settings, resource strings
// and the arguments; nothing here opens a window or writes a file. InfoText takes the line that
// Entwicklung supplies, and UebergabeInhalt returns bytes that the caller must store.
QString Neulader()
{
    return QStringLiteral(LEXOMAT_UPDATER);
}

QString Homepage()
{
    return QStringLiteral(LEXOMAT_HOMEPAGE);
}

QString Spendenseite(const QString &AHomepage)
{
    // The leading slash replaces the whole path of the home page: /spiel/index.htm becomes
    // /spenden.htm on the same host.
    return QUrl(AHomepage).resolved(QUrl(QStringLiteral("/spenden.htm"))).toString();
}

QString MailLink()
{
    // Both values go into one arg call, so percent codes in the encoded subject, such as %20, are
    // not taken for place markers.
    return QStringLiteral("mailto:%1?subject=%2")
        .arg(QStringLiteral(LEXOMAT_MAIL), QString::fromLatin1(QUrl::toPercentEncoding(Text(ResConst::SProgrammTitel))));
}

QString Entwicklung()
{
    return QStringLiteral("C++20 und Qt %1").arg(QString::fromLatin1(qVersion()));
}

QString InfoText(const QString &AEntwicklung)
{
    const QStringList zeilen = {
        Text(ResConst::SProgrammTitel),
        Text(ResConst::SInfoSpiel),
        QString::asprintf(ResConst::SInfoHersteller, LEXOMAT_MAIL, LEXOMAT_HOMEPAGE),
        QString::asprintf(ResConst::SInfoEntwickelt, AEntwicklung.toUtf8().constData()),
    };
    return zeilen.join(QStringLiteral("\r\n"));
}

QByteArray UebergabeInhalt(const QString &ACaption, const QString &AProgrammPfad, const TSchrift &ASchrift)
{
    const QString zeilen[] = {
        Text(ResConst::SProgrammTitel),
        ACaption,
        AProgrammPfad,
        QStringView(UebergabeSchluessel).toString(), // where the updater may ask to close
        QString::asprintf("%d %s", ASchrift.SizeInPoints(), ASchrift.Name.toUtf8().constData()),
    };
    QByteArray inhalt;
    // Each line is encoded and ended by itself, so an empty caption still yields its line and the
    // later ones keep their positions.
    for (const QString &zeile : zeilen)
        inhalt += Cp1252::encode(zeile) + "\r\n";
    return inhalt;
}

} // namespace Hilfe
