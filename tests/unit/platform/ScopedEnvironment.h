// An environment variable set, or unset, for as long as a test needs it, on every system.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>

class ScopedEnvironment {
public:
    // nullopt unsets the variable; the old value (or its absence) comes back at the end.
    ScopedEnvironment(const char *name, const std::optional<std::string> &value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        set(value ? std::optional<QByteArray>(QByteArray::fromStdString(*value)) : std::nullopt);
    }
    ~ScopedEnvironment() { set(m_old); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void set(const std::optional<QByteArray> &value) const
    {
        value ? qputenv(m_name, *value) : qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_old;
};
