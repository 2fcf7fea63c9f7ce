// Reading and writing word data files.
#include "DatenC.h"

#include "DatCodec.h"
#include "ResConst.h"
#include "filename.h"
#include "regular_file.h"

#include <QSaveFile>

#include <cstring>

namespace {

// The file routines' pending I/O error code, one per thread, as the game's file routines keep it.
thread_local int tPendingIoError = 0;

} // namespace

EInOutError::EInOutError(int AErrorCode)
    : std::runtime_error(QString::asprintf(ResConst::SEAFehler, AErrorCode).toStdString()),
      FErrorCode(AErrorCode)
{
}

TDaten::TDaten(const QString &AFileName, bool ReloadS)
    : FFileName(AFileName)
{
    Binden(AFileName);
    if (ReloadS)
        Reload();
}

TDaten::~TDaten()
{
    Close();
}

void TDaten::Binden(const QString &AFileName)
{
    // Longer names than the system's file calls take are refused, with the error of a bad name.
    if (!platform::fileNameFits(AFileName.toStdU16String()))
        throw EInOutError(IoFehlerUngueltigerName);
    F.setFileName(AFileName);
}

void TDaten::SetFileName(const QString &AFileName)
{
    FFileName = AFileName;
    Reload();
}

void TDaten::Reload()
{
    Close();
    Binden(FFileName);
    FehlerS = false;
    FTitel.clear();
    FDaten.clear();

    // A FIFO, a device or a huge file under a data file's name is a file that cannot be read as a
    // word list, never one to wait on. While the list is held, nobody may write it.
    platform::FileResult<platform::FileHandle> datei = platform::openRegularFile(
        FFileName.toStdString(), platform::Links::Follow, MaxDateiBytes, platform::OthersMay::OnlyRead);
    if (!datei.ok()) {
        const platform::FileError fehler = datei.failure().error;
        if (fehler == platform::FileError::Missing || fehler == platform::FileError::Folder)
            return;
        throw EInOutError(IoFehlerNichtOffen);
    }

    // One read for the whole file; a read error keeps the records read before it.
    std::string inhalt;
    const std::optional<platform::FileFailure> lesefehler = platform::readToEnd(datei.value(), MaxDateiBytes, inhalt);
    FIsOpen = F.open(datei.value().release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    DatenEinlesen(QByteArrayView(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
    if (lesefehler)
        throw EInOutError(IoFehlerLesen);
}

void TDaten::DatenEinlesen(QByteArrayView AInhalt)
{
    const char *pos = AInhalt.data();
    const char *const ende = pos + AInhalt.size();
    while (pos < ende && !FehlerS) {
        const auto laenge = static_cast<unsigned char>(*pos++);
        const qsizetype gelesen = std::min<qsizetype>(laenge, ende - pos);
        if (gelesen != laenge)
            FehlerS = true;
        // The text ends at its first zero byte; the record is consumed whole all the same.
        const void *null = std::memchr(pos, 0, static_cast<size_t>(gelesen));
        const qsizetype textLaenge = null ? static_cast<const char *>(null) - pos : gelesen;
        QString text = DatCodec::decode(QByteArrayView(pos, textLaenge));
        pos += gelesen;

        if (FTitel.isEmpty())
            FTitel = std::move(text);
        else
            FDaten.append(std::move(text));
    }
}

void TDaten::Save()
{
    QByteArray inhalt;
    const auto anfuegen = [&inhalt](QStringView text) {
        if (text.size() > MaxRecordBytes || DatCodec::firstUnencodable(text) >= 0)
            return false;
        inhalt.append(static_cast<char>(text.size()));
        inhalt.append(DatCodec::encode(text));
        return true;
    };
    bool lesbar = anfuegen(FTitel.isEmpty() ? QStringView(u"-") : QStringView(FTitel));
    for (const QString &eintrag : std::as_const(FDaten))
        lesbar = lesbar && anfuegen(eintrag);
    if (!lesbar) {
        FehlerS = true;
        return;
    }

    Close();
    QSaveFile datei(FFileName);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        FehlerS = true;
        tPendingIoError = IoFehlerSchreiben;
        return;
    }
    FIsOpen = F.open(QIODevice::ReadWrite);
}

void TDaten::Close()
{
    if (FIsOpen) {
        F.close();
        FIsOpen = false;
    }
}

void TDaten::Add(const QString &S)
{
    FDaten.append(S);
}

void TDaten::Clear()
{
    FTitel.clear();
    FDaten.clear();
}

bool TDaten::IsError()
{
    const int pending = std::exchange(tPendingIoError, 0);
    return pending != 0 || FehlerS;
}

QString TDaten::DatenStr(int DatenNr, bool WortS) const
{
    if (DatenNr < 0 || DatenNr >= Count())
        return {};
    const QString &eintrag = FDaten.at(DatenNr);
    const qsizetype trenner = eintrag.indexOf(Trenner);
    if (WortS)
        return trenner < 0 ? QString() : eintrag.left(trenner);
    return (trenner < 0 ? eintrag : eintrag.mid(trenner + 1)).left(MaxRecordBytes);
}
