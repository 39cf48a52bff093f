#pragma once

#include <QString>

#include <exception>

namespace Lumora {

// A value the JSON writer refuses (a number that is not finite, text that is not UTF-8).
class EncodingError : public std::exception {
public:
    explicit EncodingError(QString description);

    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

} // namespace Lumora
