// TDaten: one word list in memory, read from a *.dat word data file (TDatenSchreiber writes one).
//
// A data file is a plain sequence of records, each a length byte N and N bytes of 8-bit text
// (see DatCodec). The first record with a non-empty text is the title; every later record is
// one entry: the word, U+000B, and the hint.
#pragma once

#include <QString>
#include <QStringList>

#include "regular_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// An I/O error of the file routines, with the platform's German text "E/A-Fehler %d", or with a
// text of its own where the code alone would leave the player guessing.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int AErrorCode);
    EInOutError(int AErrorCode, const QString &AText);
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

class TDaten {
public:
    static constexpr QChar Trenner = u'\v';       // between word and hint
    static constexpr int MaxRecordBytes = 255;     // a length byte holds no more
    static constexpr int IoFehlerUngueltigerName = 3;
    static constexpr int IoFehlerLesen = 100;
    static constexpr int IoFehlerNichtOffen = 103;
    // Room for millions of words with their hints, far beyond any list a person writes. In memory
    // a list takes its file's bytes and one offset for every Sprungweite entries: a file of nothing
    // but empty records, the worst case, takes 1.25 times its size.
    static constexpr qint64 MaxDateiBytes = 256 * 1024 * 1024;
    static constexpr int Sprungweite = 16;

    // Reads the file at once when ReloadS is set. An empty name is allowed.
    TDaten(const QString &AFileName, bool ReloadS);
    ~TDaten();
    TDaten(const TDaten &) = delete;
    TDaten &operator=(const TDaten &) = delete;

    // Reads the file named by FileName; a missing file (or a folder) leaves the data set empty, not
    // in error. Anything else that is no regular file, or a file over MaxDateiBytes, cannot be
    // opened for reading: I/O error 103 (a file over MaxDateiBytes says so in its text).
    void Reload();
    // Sets FileName and reads the file only as far as its title, which may lie beyond the first
    // bytes (after empty records); the entries stay empty. Raises what Reload raises, except that
    // a file over MaxDateiBytes is read like any other.
    void TitelEinlesen(const QString &AFileName);
    void Close();

    // Empties title and entries; the file and the error flag stay as they are.
    void Clear();
    int Count() const { return static_cast<int>(FDateiEintraege); }

    // Whether the last read found the file ending inside a record (what was there is kept).
    bool IsError() const { return FehlerS; }
    bool IsOpen() const { return FIsOpen; }

    // The word (WortS) or hint of the zero-based entry DatenNr; empty outside 0..Count-1. An entry
    // without a separator has an empty word and is all hint.
    QString DatenStr(int DatenNr, bool WortS) const;
    // The whole text of the zero-based entry ANr (word, separator, hint); empty outside 0..Count-1.
    QString Eintrag(int ANr) const;

    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &AFileName);
    const QString &Titel() const { return FTitel; }
    // Every entry decoded at once: for a whole list, not for one entry after the other (Eintrag).
    QStringList Daten() const;

private:
    void Binden(const QString &AFileName);
    void Lesen(bool NurTitelS);
    // Reads the open file, or only up to its title; false after a read error.
    bool DatenEinlesen(const platform::FileHandle &ADatei, bool NurTitelS);
    // Takes the records from APos that lie whole below AVorhanden, and at the end of the file
    // (AEndeS) the last one also when it is cut short; gives the position after them.
    qsizetype SaetzeDurchgehen(qsizetype APos, qsizetype AVorhanden, bool AEndeS);
    void DateiEintraegeLoeschen();

    bool FehlerS = false;
    // POSIX has no share modes: holding the file open keeps the lifecycle (IsOpen, Close) but
    // cannot deny other programs writing, and nothing stands in for that. An advisory lock would
    // bind only programs that ask for it.
    platform::FileHandle FLeseDatei; // open after Reload
    // The entries read from the file stay its bytes, decoded when asked for: FInhalt holds the
    // file, FSprungmarken the offset in it of every Sprungweite-th entry's record.
    QByteArray FInhalt;
    std::vector<std::uint32_t> FSprungmarken;
    qsizetype FDateiEintraege = 0;
    bool FIsOpen = false;
    QString FFileName;
    QString FTitel;
};
