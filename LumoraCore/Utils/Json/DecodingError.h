#pragma once

#include <QString>
#include <QStringList>

#include <exception>

namespace Lumora {

// Why a JSON document could not be read as the expected value, and where. The coding path
// names the members from the root down ("Index 3" for an array element); it is empty for
// errors that belong to no particular member. Texts never quote the offending value, so a
// secret in a malformed document cannot reach a log line through the error.
class DecodingError : public std::exception {
public:
    enum class Kind { KeyNotFound, ValueNotFound, TypeMismatch, DataCorrupted };

    DecodingError(Kind kind, QStringList codingPath, QString debugDescription);

    Kind kind() const { return m_kind; }
    const QStringList &codingPath() const { return m_codingPath; }
    const QString &debugDescription() const { return m_debugDescription; }

    // "typeMismatch at [params, Index 0, name]: Expected a string but found a number."
    QString description() const;
    const char *what() const noexcept override { return m_what.constData(); }

    bool operator==(const DecodingError &other) const;

    static QString kindName(Kind kind);
    static QString indexComponent(std::size_t index);

private:
    Kind m_kind;
    QStringList m_codingPath;
    QString m_debugDescription;
    QByteArray m_what;
};

} // namespace Lumora
