// Simple Unicode case mapping, code point by code point.
#include "AnsiUpperCase.h"

QString AnsiUpperCase(QStringView AText)
{
    QString gross;
    gross.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (c.isHighSurrogate() && i + 1 < AText.size() && AText[i + 1].isLowSurrogate()) {
            const char32_t oben = QChar::toUpper(QChar::surrogateToUcs4(c, AText[i + 1]));
            // Keep the length: a mapping that left the supplementary planes is not taken.
            if (QChar::requiresSurrogates(oben)) {
                gross.append(QChar::highSurrogate(oben));
                gross.append(QChar::lowSurrogate(oben));
            } else {
                gross.append(c);
                gross.append(AText[i + 1]);
            }
            ++i;
        } else {
            gross.append(c.toUpper());
        }
    }
    return gross;
}
