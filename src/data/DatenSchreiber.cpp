// Writing word data files.
#include "DatenSchreiber.h"

#include "DatCodec.h"
#include "DatenC.h"
#include "filename.h"
#include "system_error.h"

#include <QSaveFile>

TDatenSchreiber::TDatenSchreiber(const QString &AFileName)
    : FFileName(AFileName)
{
    if (!platform::fileNameFits(AFileName.toStdU16String()))
        throw EInOutError(TDaten::IoFehlerUngueltigerName);
    F.setFileName(AFileName);
}

TDatenSchreiber::~TDatenSchreiber()
{
    Close();
}

void TDatenSchreiber::Clear()
{
    FTitel.clear();
    FDaten.clear();
}

void TDatenSchreiber::Save()
{
    FehlerS = false;
    FSchreibFehler = 0;
    QByteArray inhalt;
    const auto anfuegen = [&inhalt](QStringView text) {
        if (text.size() > TDaten::MaxRecordBytes || DatCodec::firstUnencodable(text) >= 0)
            return false;
        inhalt.append(static_cast<char>(text.size()));
        inhalt.append(DatCodec::encode(text));
        return true;
    };
    bool lesbar = anfuegen(FTitel.isEmpty() ? QStringView(u"-") : QStringView(FTitel));
    for (qsizetype i = 0; lesbar && i < FDaten.size(); ++i)
        lesbar = anfuegen(FDaten[i]);
    if (!lesbar) {
        FehlerS = true;
        return;
    }

    Close();
    QSaveFile datei(FFileName);
    // Flushed before the commit, which would clean up after a failed flush before it returned, so
    // that the system's reason is taken right after the call that failed.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.flush() ||
        !datei.commit()) {
        FSchreibFehler = platform::lastSystemError();
        FehlerS = true;
        return;
    }
    F.open(QIODevice::ReadWrite);
}

void TDatenSchreiber::Close()
{
    F.close();
}
