// Reading and writing word data files.
#include "DatenC.h"

#include "DatCodec.h"
#include "ResConst.h"
#include "filename.h"
#include "regular_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <limits>

namespace {

// The file routines' pending I/O error code, one per thread, as the game's file routines keep it.
thread_local int tPendingIoError = 0;

static_assert(TDaten::MaxDateiBytes <= std::numeric_limits<std::uint32_t>::max(),
              "record offsets into a list are 32-bit");

// The record at APos: its length byte, then as much of its text as the file still holds.
struct TSatz {
    std::size_t text;   // where the text begins
    std::size_t laenge; // the bytes of text present
    bool kurz;          // the file ends inside the record
};

TSatz SatzBei(const std::string &AInhalt, std::size_t APos)
{
    const std::size_t angesagt = static_cast<unsigned char>(AInhalt[APos]);
    const std::size_t vorhanden = std::min(angesagt, AInhalt.size() - APos - 1);
    return {APos + 1, vorhanden, vorhanden != angesagt};
}

QString SatzText(const std::string &AInhalt, const TSatz &ASatz)
{
    // The text ends at its first zero byte; the record is consumed whole all the same.
    const char *text = AInhalt.data() + ASatz.text;
    const void *null = std::memchr(text, 0, ASatz.laenge);
    const std::size_t laenge = null ? static_cast<std::size_t>(static_cast<const char *>(null) - text) : ASatz.laenge;
    return DatCodec::decode(QByteArrayView(text, static_cast<qsizetype>(laenge)));
}

} // namespace

EInOutError::EInOutError(int AErrorCode)
    : EInOutError(AErrorCode, QString::asprintf(ResConst::SEAFehler, AErrorCode))
{
}

EInOutError::EInOutError(int AErrorCode, const QString &AText)
    : std::runtime_error(AText.toStdString()),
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
    Clear();

    // A FIFO, a device or a huge file under a data file's name is a file that cannot be read as a
    // word list, never one to wait on.
    platform::FileResult<platform::FileHandle> datei =
        platform::openRegularFile(QFile::encodeName(FFileName).toStdString(), platform::Links::Follow, MaxDateiBytes);
    if (!datei.ok()) {
        const platform::FileError fehler = datei.failure().error;
        if (fehler == platform::FileError::Missing || fehler == platform::FileError::Folder)
            return;
        if (fehler == platform::FileError::TooLarge)
            throw EInOutError(IoFehlerNichtOffen, QString::asprintf(ResConst::SDateiZuGross, qUtf8Printable(QFileInfo(FFileName).fileName()),
                                                                    int(MaxDateiBytes / (1024 * 1024))));
        throw EInOutError(IoFehlerNichtOffen);
    }

    // One read for the whole file; a read error keeps the records read before it.
    std::string inhalt;
    const std::optional<platform::FileFailure> lesefehler = platform::readToEnd(datei.value(), MaxDateiBytes, inhalt);
    FIsOpen = F.open(datei.value().release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    DatenEinlesen(std::move(inhalt));
    if (lesefehler)
        throw EInOutError(IoFehlerLesen);
}

void TDaten::DatenEinlesen(std::string AInhalt)
{
    FInhalt = std::move(AInhalt);
    std::size_t pos = 0;
    const std::size_t ende = FInhalt.size();
    // Empty records before the title are skipped.
    while (pos < ende && FTitel.isEmpty() && !FehlerS) {
        const TSatz satz = SatzBei(FInhalt, pos);
        FehlerS = satz.kurz;
        FTitel = SatzText(FInhalt, satz);
        pos = satz.text + satz.laenge;
    }
    // Only the length bytes are read here; each entry's text is decoded when it is asked for.
    while (pos < ende && !FehlerS) {
        if (FDateiEintraege % Sprungweite == 0)
            FSprungmarken.push_back(static_cast<std::uint32_t>(pos));
        const TSatz satz = SatzBei(FInhalt, pos);
        FehlerS = satz.kurz;
        pos = satz.text + satz.laenge;
        ++FDateiEintraege;
    }
    if (FDateiEintraege == 0)
        DateiEintraegeLoeschen();
}

void TDaten::DateiEintraegeLoeschen()
{
    std::string().swap(FInhalt);
    std::vector<std::uint32_t>().swap(FSprungmarken);
    FDateiEintraege = 0;
}

QString TDaten::Eintrag(int ANr) const
{
    if (ANr < 0 || ANr >= Count())
        return {};
    if (ANr >= FDateiEintraege)
        return FZusatz.at(ANr - FDateiEintraege);
    // Every record before the wanted one is whole: only the last one of a file can be cut short.
    std::size_t pos = FSprungmarken[static_cast<std::size_t>(ANr / Sprungweite)];
    for (int i = ANr % Sprungweite; i > 0; --i)
        pos += 1 + static_cast<unsigned char>(FInhalt[pos]);
    return SatzText(FInhalt, SatzBei(FInhalt, pos));
}

QStringList TDaten::Daten() const
{
    QStringList eintraege;
    eintraege.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        eintraege.append(Eintrag(i));
    return eintraege;
}

void TDaten::SetDaten(QStringList ADaten)
{
    DateiEintraegeLoeschen();
    FZusatz = std::move(ADaten);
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
    for (int i = 0; lesbar && i < Count(); ++i)
        lesbar = anfuegen(Eintrag(i));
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
    FZusatz.append(S);
}

void TDaten::Clear()
{
    FTitel.clear();
    DateiEintraegeLoeschen();
    FZusatz.clear();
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
    const QString eintrag = Eintrag(DatenNr);
    const qsizetype trenner = eintrag.indexOf(Trenner);
    if (WortS)
        return trenner < 0 ? QString() : eintrag.left(trenner);
    return (trenner < 0 ? eintrag : eintrag.mid(trenner + 1)).left(MaxRecordBytes);
}
