#pragma once

#include <QString>
#include <exception>

namespace quorvel {

// Base of every error the kit throws. The description is a readable, already
// localized text; what() gives the same text in UTF-8 for logs and test output.
class Error : public std::exception {
public:
    explicit Error(QString description);
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_description;
    QByteArray m_utf8;
};

} // namespace quorvel
