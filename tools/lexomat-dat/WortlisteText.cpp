// Converting word lists between their text form and their data file form.
#include "WortlisteText.h"

#include "EintragsRegeln.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace {

// Converts word lists between UTF-8 text, the records of TDaten and JSON. parseWordListText checks
// each line and swaps its TAB for TDaten::Trenner; wordListToText goes the other way and refuses
// titles and entries whose structure the text form cannot carry, while writeWordListJson applies
// no such checks. Both text directions stop at the first problem and put it in Checked::error, so
// value counts only when ok() is true.
QString codePoint(QChar c)
{
    // Pads to four hex digits and capitalises them: a TAB gives U+0009, a vertical tab U+000B.
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// The first control character other than the allowed one, or -1: the text form holds none that
// pack would refuse.
qsizetype firstControl(QStringView text, QChar allowed = QChar())
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (EintragsRegeln::IstSteuerzeichen(text[i]) && text[i] != allowed)
            return i;
    }
    return -1;
}

} // namespace

Checked<WordList> parseWordListText(QByteArrayView utf8)
{
    Checked<WordList> result;
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);

    const auto lineError = [&result](int number, const QString &what) {
        result.error = QStringLiteral("Zeile %1: %2").arg(number).arg(what);
        return result;
    };

    // The words and the lines they stand on, for the list's own check.
    QStringList words;
    QList<int> lines;
    int number = 0;
    qsizetype start = 0;
    while (start < utf8.size()) {
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        QByteArrayView bytes = utf8.sliced(start, end - start);
        start = end + 1;
        ++number;
        if (bytes.endsWith('\r'))
            bytes.chop(1);

        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError())
            return lineError(number, QStringLiteral("kein gültiger UTF-8-Text"));

        if (number == 1) {
            if (const auto fehler = EintragsRegeln::ErsterFehler(EintragsRegeln::TitelPruefen(line)))
                return lineError(number, fehler->text);
            result.value.title = line;
            continue;
        }
        // A line with a TAB is an entry even when it is blank otherwise: it is refused for its
        // missing word, not passed over.
        if (!line.contains(u'\t') && line.trimmed().isEmpty())
            continue;

        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            return lineError(number, QStringLiteral("kein Tabulator zwischen Wort und Hinweis"));
        if (tab == 0)
            return lineError(number, QStringLiteral("das Wort vor dem Tabulator fehlt"));
        if (line.indexOf(u'\t', tab + 1) >= 0)
            return lineError(number, QStringLiteral("mehr als ein Tabulator; nur Wort und Hinweis sind erlaubt"));
        const QString word = line.first(tab);
        const QString hint = line.sliced(tab + 1);
        if (const auto fehler = EintragsRegeln::ErsterFehler(EintragsRegeln::EintragPruefen(word, hint)))
            return lineError(number, fehler->text);
        result.value.entries.append(word + TDaten::Trenner + hint);
        words.append(word);
        lines.append(number);
    }
    if (number == 0)
        return lineError(1, QStringLiteral("der Titel fehlt"));
    if (const auto doppelt = EintragsRegeln::DoppelteWoerter(words); !doppelt.empty()) {
        const EintragsRegeln::Doppelt &erstes = doppelt.front();
        return lineError(lines[erstes.eintrag],
                         QStringLiteral("%1 (zuerst in Zeile %2)").arg(erstes.befund.text).arg(lines[erstes.erstes]));
    }
    return result;
}

namespace {

// The text form of a title and `count` entries, each handed out by `entry` when it is needed.
Checked<QByteArray> toText(const QString &title, int count, const std::function<QString(int)> &entry)
{
    Checked<QByteArray> result;
    if (title.trimmed().isEmpty()) {
        result.error = QStringLiteral("Titel: %1; die Textform verlangt einen Titel")
                           .arg(title.isEmpty() ? QStringLiteral("die Datei hat keinen")
                                                : QStringLiteral("besteht nur aus Leerzeichen"));
        return result;
    }
    if (const qsizetype c = firstControl(title); c >= 0) {
        result.error = QStringLiteral("Titel: enthält das Steuerzeichen %1, das die Textform nicht halten kann")
                           .arg(codePoint(title[c]));
        return result;
    }
    QString text = title + u'\n';
    for (int i = 0; i < count; ++i) {
        const QString record = entry(i);
        const qsizetype separator = record.indexOf(TDaten::Trenner);
        if (separator < 0) {
            result.error = QStringLiteral("Eintrag %1: kein Trennzeichen zwischen Wort und Hinweis").arg(i + 1);
            return result;
        }
        if (separator == 0) {
            result.error = QStringLiteral("Eintrag %1: das Wort fehlt").arg(i + 1);
            return result;
        }
        qsizetype bad = firstControl(record, TDaten::Trenner);
        if (bad < 0)
            bad = record.indexOf(TDaten::Trenner, separator + 1);
        if (bad >= 0) {
            result.error = QStringLiteral("Eintrag %1: enthält das Steuerzeichen %2, das die Textform nicht halten kann")
                               .arg(i + 1)
                               .arg(codePoint(record[bad]));
            return result;
        }
        text += record.first(separator) + u'\t' + record.sliced(separator + 1) + u'\n';
    }
    result.value = text.toUtf8();
    return result;
}

} // namespace

Checked<QByteArray> wordListToText(const TDaten &daten)
{
    return toText(daten.Titel(), daten.Count(), [&daten](int i) { return daten.Eintrag(i); });
}

Checked<QByteArray> wordListToText(const WordList &list)
{
    return toText(list.title, int(list.entries.size()), [&list](int i) { return list.entries.at(i); });
}

// The pieces are valid JSON only when joined, so write must append them in the order of the calls.
void writeWordListJson(TDaten &daten, const std::function<void(const QByteArray &)> &write)
{
    // Qt writes each block of entries as an array, whose brackets are cut off, and the rest of the
    // object, whose opening brace is cut off: the text stays Qt's own, keys sorted, to the byte.
    constexpr int kBlock = 4096;
    write("{\"entries\":[");
    // 10000 entries go out as blocks of 4096, 4096 and 1808; an empty list skips the loop and
    // leaves "entries":[].
    for (int first = 0; first < daten.Count(); first += kBlock) {
        QJsonArray block;
        for (int i = first; i < std::min(daten.Count(), first + kBlock); ++i)
            block.append(daten.Eintrag(i));
        const QByteArray json = QJsonDocument(block).toJson(QJsonDocument::Compact);
        // Each block after the first brings its own leading comma, since cutting the brackets also
        // removes the boundary between blocks.
        write((first > 0 ? QByteArray(",") : QByteArray()) + json.sliced(1, json.size() - 2));
    }
    // "entries" sorts before "error" and "title", which is why it can be written ahead of them
    // without breaking the key order.
    QJsonObject rest;
    rest.insert(QStringLiteral("error"), daten.IsError());
    rest.insert(QStringLiteral("title"), daten.Titel());
    write("]," + QJsonDocument(rest).toJson(QJsonDocument::Compact).sliced(1) + '\n');
}
