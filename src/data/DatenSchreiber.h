// TDatenSchreiber: writes one word list as a *.dat word data file, the counterpart of TDaten,
// which reads one (the format is described there and in DatCodec).
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

class TDatenSchreiber {
public:
    // Raises EInOutError 3 (see TDaten) for a name longer than the system's file calls take.
    explicit TDatenSchreiber(const QString &AFileName);
    ~TDatenSchreiber();
    TDatenSchreiber(const TDatenSchreiber &) = delete;
    TDatenSchreiber &operator=(const TDatenSchreiber &) = delete;

    const QString &FileName() const { return FFileName; }
    const QString &Titel() const { return FTitel; }
    void SetTitel(const QString &ATitel) { FTitel = ATitel; }
    // The entries, each the word, TDaten::Trenner and the hint.
    const QStringList &Daten() const { return FDaten; }
    void SetDaten(QStringList ADaten) { FDaten = std::move(ADaten); }
    // Appends an entry as it is, without looking for a separator.
    void Add(const QString &S) { FDaten.append(S); }
    void Clear();
    int Count() const { return static_cast<int>(FDaten.size()); }

    // Writes title (an empty one as "-") and entries. Every record is checked first: a character
    // that cannot be read back unchanged, or a record over 255 bytes, refuses the save and leaves
    // the file as it was. The file is replaced atomically, and held open afterwards. Raises
    // nothing; IsError tells.
    void Save();
    // Whether the last Save was refused or failed.
    bool IsError() const { return FehlerS; }
    // The system's code (errno, GetLastError) when the system refused the last Save; 0 otherwise.
    int SchreibFehler() const { return FSchreibFehler; }
    bool IsOpen() const { return F.isOpen(); }
    void Close();

private:
    bool FehlerS = false;
    int FSchreibFehler = 0;
    QFile F; // open after a Save
    QString FFileName;
    QString FTitel;
    QStringList FDaten;
};
