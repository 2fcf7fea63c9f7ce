// A trace of every visible change, for automation: when LEXOMAT_TRACE names a file, one UTF-8
// line per change is appended there, fields separated by a TAB, each line flushed at once.
#pragma once

#include <QFile>
#include <QString>

#include <initializer_list>
#include <memory>

class Trace {
public:
    // A trace into the file that LEXOMAT_TRACE names, or nullptr when it is unset or empty.
    static std::unique_ptr<Trace> fromEnvironment();

    explicit Trace(const QString &path);

    // Writes one line; line breaks inside a field are written as the two characters \n.
    void line(std::initializer_list<QString> fields);

private:
    QFile m_file;
};
