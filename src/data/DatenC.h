// TDaten: one word list in memory, read from and written to a *.dat word data file.
//
// A data file is a plain sequence of records, each a length byte N and N bytes of 8-bit text
// (see DatCodec). The first record with a non-empty text is the title; every later record is
// one entry: the word, U+000B, and the hint.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <stdexcept>

// An I/O error of the file routines, with the platform's German text "E/A-Fehler %d".
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int AErrorCode);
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
    static constexpr int IoFehlerSchreiben = 101;
    static constexpr int IoFehlerNichtOffen = 103;
    // Room for a quarter of a million words with their hints, far beyond any list a person writes.
    // A file of nothing but empty records is the worst case in memory: one entry a byte, 400 MB.
    static constexpr qint64 MaxDateiBytes = 16 * 1024 * 1024;

    // Reads the file at once when ReloadS is set. An empty name is allowed.
    TDaten(const QString &AFileName, bool ReloadS);
    ~TDaten();
    TDaten(const TDaten &) = delete;
    TDaten &operator=(const TDaten &) = delete;

    // Reads the file named by FileName; a missing file (or a folder) leaves the data set empty, not
    // in error. Anything else that is no regular file, or a file over MaxDateiBytes, cannot be
    // opened for reading: I/O error 103.
    void Reload();
    // Writes title and entries. Every record is checked first: a character that cannot be read
    // back unchanged, or a record over 255 bytes, sets the error flag and leaves the file as it
    // was. The file is replaced atomically. Raises nothing; IsError tells.
    void Save();
    void Close();

    void Add(const QString &S);
    void Clear();
    int Count() const { return static_cast<int>(FDaten.size()); }

    // Takes (and resets) the calling thread's pending I/O error code, then ORs in the error flag.
    bool IsError();
    bool IsOpen() const { return FIsOpen; }

    // The word (WortS) or hint of the zero-based entry DatenNr; empty outside 0..Count-1.
    QString DatenStr(int DatenNr, bool WortS) const;

    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &AFileName);
    const QString &Titel() const { return FTitel; }
    void SetTitel(const QString &ATitel) { FTitel = ATitel; }
    const QStringList &Daten() const { return FDaten; }
    void SetDaten(QStringList ADaten) { FDaten = std::move(ADaten); }

private:
    void Binden(const QString &AFileName);
    void DatenEinlesen(QByteArrayView AInhalt);

    bool FehlerS = false;
    // POSIX has no share modes: holding the file open keeps the lifecycle (IsOpen, Close) but
    // cannot deny other programs writing, and nothing stands in for that. An advisory lock would
    // bind only programs that ask for it.
    QFile F;
    QStringList FDaten;
    bool FIsOpen = false;
    QString FFileName;
    QString FTitel;
};
