#pragma once

#include "Failure.h"

#include <QString>

#include <stdexcept>

// A run-time failure raised by a step and caught by the window's handler,
// which shows its description, in the window's language, in the form that
// step uses.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(Failure failure)
        : std::runtime_error(failure.description.eng.toStdString())
        , m_failure(std::move(failure))
    {
    }
    // A description that is the same in both languages (a name, a path).
    explicit RuntimeError(const QString& description, long number = 0,
                          const QString& source = QString())
        : RuntimeError(Failure{number, {description, description}, source})
    {
    }

    const Failure& failure() const { return m_failure; }
    QString description(const QString& language) const
    {
        return m_failure.description.pick(language);
    }
    // The English description.
    const QString& description() const { return m_failure.description.eng; }
    long number() const { return m_failure.number; }
    const QString& source() const { return m_failure.source; }

private:
    Failure m_failure;
};

// Raises the failure, if there is one.
inline void raise(const MaybeFailure& failure)
{
    if (failure)
        throw RuntimeError(*failure);
}
