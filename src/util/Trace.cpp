// Appending trace lines.
#include "Trace.h"

#include <QStringList>

// Appends tab-separated UTF-8 lines, unbuffered, to the file an environment variable names.
// Without a path there is no Trace but a null pointer; when opening fails, the object exists and
// line() does nothing.
std::unique_ptr<Trace> Trace::fromEnvironment()
{
    const QString path = qEnvironmentVariable("LEXOMAT_TRACE");
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<Trace>(path);
}

Trace::Trace(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        qWarning("LEXOMAT_TRACE: cannot open %s", qPrintable(path));
}

void Trace::line(std::initializer_list<QString> fields)
{
    if (!m_file.isOpen())
        return;
    QStringList escaped;
    // "\r\n" goes first, so that it becomes one escaped mark without a stray "\r".
    for (QString field : fields)
        escaped.append(field.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n")));
    const QString text = escaped.join(u'\t');
    m_file.write((text + u'\n').toUtf8());
}
