// Decoding and encoding texts in Windows-1252.
#include "Cp1252.h"

namespace Cp1252 {

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<unsigned char> byte = byteOf(text[i].unicode());
        bytes += byte ? char(*byte) : '?';
        // The high half has already given the pair's '?', so the low half is skipped: U+1F600
        // becomes one '?', while a lone surrogate still gets its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    // Each byte yields exactly one UTF-16 unit, so the loop fills the whole uninitialised buffer.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(charOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace Cp1252
