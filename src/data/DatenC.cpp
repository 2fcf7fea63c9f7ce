// Reading and writing word data files.
#include "DatenC.h"

#include "DatCodec.h"
#include "ResConst.h"
#include "filename.h"
#include "regular_file.h"

#include <QFileInfo>

#include <limits>

namespace {

static_assert(TDaten::MaxDateiBytes <= std::numeric_limits<std::uint32_t>::max(),
              "record offsets into a list are 32-bit");

// Records are looked at block by block as they arrive, while the block is still in the cache.
constexpr qsizetype kLeseBlock = 32 * 1024;
constexpr qsizetype kTitelBlock = 4 * 1024;

// The record at APos of AInhalt: its length byte, then as much of its text as AInhalt holds.
struct TSatz {
    qsizetype text;   // where the text begins
    qsizetype laenge; // the bytes of text present
};

TSatz SatzBei(QByteArrayView AInhalt, qsizetype APos)
{
    const qsizetype angesagt = static_cast<unsigned char>(AInhalt[APos]);
    const qsizetype vorhanden = std::min(angesagt, AInhalt.size() - APos - 1);
    return {APos + 1, vorhanden};
}

QString SatzText(QByteArrayView AInhalt, const TSatz &ASatz)
{
    // The text ends at its first zero byte; the record is consumed whole all the same.
    const QByteArrayView text = AInhalt.sliced(ASatz.text, ASatz.laenge);
    const qsizetype null = text.indexOf('\0');
    return DatCodec::decode(null < 0 ? text : text.first(null));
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
}

void TDaten::SetFileName(const QString &AFileName)
{
    FFileName = AFileName;
    Reload();
}

void TDaten::Reload()
{
    Lesen(false);
}

void TDaten::TitelEinlesen(const QString &AFileName)
{
    FFileName = AFileName;
    Lesen(true);
}

void TDaten::Lesen(bool NurTitelS)
{
    Close();
    Binden(FFileName);
    FehlerS = false;
    Clear();

    // A FIFO, a device or a huge file under a data file's name is a file that cannot be read as a
    // word list, never one to wait on. While the list is held, nobody may write it. The title of a
    // list too large to load can still be shown.
    platform::FileResult<platform::FileHandle> datei = platform::openRegularFile(
        FFileName.toStdString(), platform::Links::Follow,
        NurTitelS ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t(MaxDateiBytes),
        platform::OthersMay::OnlyRead);
    if (!datei.ok()) {
        const platform::FileError fehler = datei.failure().error;
        if (fehler == platform::FileError::Missing || fehler == platform::FileError::Folder)
            return;
        if (fehler == platform::FileError::TooLarge) {
            const QString name = QFileInfo(FFileName).fileName();
            throw EInOutError(IoFehlerNichtOffen, QString::asprintf(ResConst::SDateiZuGross, qUtf8Printable(name),
                                                                    int(MaxDateiBytes / (1024 * 1024))));
        }
        throw EInOutError(IoFehlerNichtOffen);
    }

    const bool gelesen = DatenEinlesen(datei.value(), NurTitelS);
    FLeseDatei = std::move(datei.value());
    FIsOpen = true;
    if (!gelesen)
        throw EInOutError(IoFehlerLesen);
}

bool TDaten::DatenEinlesen(const platform::FileHandle &ADatei, bool NurTitelS)
{
    // One byte more than the file holds, so that growth shows without moving what was read. A read
    // error, or growth beyond MaxDateiBytes, keeps the records read before it. A title is nearly
    // always in the first few hundred bytes.
    const qsizetype anfang = NurTitelS ? kTitelBlock : static_cast<qsizetype>(platform::currentSize(ADatei)) + 1;
    FInhalt = QByteArray(anfang, Qt::Uninitialized);
    qsizetype vorhanden = 0;
    qsizetype pos = 0;
    bool ok = true;
    for (;;) {
        if (vorhanden == FInhalt.size())
            FInhalt.resize(std::min<qsizetype>(vorhanden + kLeseBlock, MaxDateiBytes + 1));
        const qsizetype block = NurTitelS ? kTitelBlock : kLeseBlock;
        const auto n = platform::readSome(ADatei, FInhalt.data() + vorhanden,
                                          static_cast<std::size_t>(std::min(block, FInhalt.size() - vorhanden)));
        ok = n.ok() && vorhanden + static_cast<qsizetype>(n.value()) <= MaxDateiBytes;
        if (!ok || n.value() == 0)
            break;
        vorhanden += static_cast<qsizetype>(n.value());
        pos = SaetzeDurchgehen(pos, vorhanden, false);
        if (NurTitelS && !FTitel.isEmpty())
            break;
    }
    FInhalt.truncate(vorhanden);
    if (!NurTitelS || FTitel.isEmpty())
        SaetzeDurchgehen(pos, vorhanden, true);
    if (NurTitelS || FDateiEintraege == 0)
        DateiEintraegeLoeschen();
    return ok;
}

qsizetype TDaten::SaetzeDurchgehen(qsizetype APos, qsizetype AVorhanden, bool AEndeS)
{
    const char *const inhalt = FInhalt.constData();
    while (APos < AVorhanden && !FehlerS) {
        const qsizetype ende = APos + 1 + static_cast<unsigned char>(inhalt[APos]);
        if (ende > AVorhanden) {
            if (!AEndeS)
                break;
            FehlerS = true;
        }
        if (!FTitel.isEmpty()) {
            // Only the length bytes are read here; each entry's text is decoded when asked for.
            if (FDateiEintraege % Sprungweite == 0)
                FSprungmarken.push_back(static_cast<std::uint32_t>(APos));
            ++FDateiEintraege;
        } else {
            // Empty records before the title are skipped.
            FTitel = SatzText(FInhalt, SatzBei(FInhalt, APos));
        }
        APos = std::min(ende, AVorhanden);
    }
    return APos;
}

void TDaten::DateiEintraegeLoeschen()
{
    FInhalt = QByteArray();
    std::vector<std::uint32_t>().swap(FSprungmarken);
    FDateiEintraege = 0;
}

QString TDaten::Eintrag(int ANr) const
{
    if (ANr < 0 || ANr >= Count())
        return {};
    // Every record before the wanted one is whole: only the last one of a file can be cut short.
    std::size_t pos = FSprungmarken[static_cast<std::size_t>(ANr / Sprungweite)];
    for (int i = ANr % Sprungweite; i > 0; --i)
        pos += 1 + static_cast<unsigned char>(FInhalt.at(pos));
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

void TDaten::Close()
{
    if (FIsOpen) {
        FLeseDatei = platform::FileHandle();
        FIsOpen = false;
    }
}

void TDaten::Clear()
{
    FTitel.clear();
    DateiEintraegeLoeschen();
}

QString TDaten::DatenStr(int DatenNr, bool WortS) const
{
    if (DatenNr < 0 || DatenNr >= Count())
        return {};
    const QString eintrag = Eintrag(DatenNr);
    const qsizetype trenner = eintrag.indexOf(Trenner);
    if (WortS)
        return trenner < 0 ? QString() : eintrag.left(trenner);
    return trenner < 0 ? eintrag : eintrag.mid(trenner + 1);
}
