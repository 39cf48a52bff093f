/*
 * Builds the error's full text once, at construction, so that what() can return a pointer without
 * converting or allocating.
 */
#include "LumoraCore/Utils/Json/DecodingError.h"

namespace Lumora {

// m_what must stay the last member declared: description() reads the other three, and members are
// initialised in declaration order.
DecodingError::DecodingError(Kind kind, QStringList codingPath, QString debugDescription)
    : m_kind(kind), m_codingPath(std::move(codingPath)), m_debugDescription(std::move(debugDescription)),
      m_what(description().toUtf8())
{
}

QString DecodingError::description() const
{
    if (m_codingPath.isEmpty())
        return kindName(m_kind) + QStringLiteral(": ") + m_debugDescription;
    return kindName(m_kind) + QStringLiteral(" at [") + m_codingPath.join(QStringLiteral(", ")) +
           QStringLiteral("]: ") + m_debugDescription;
}

bool DecodingError::operator==(const DecodingError &other) const
{
    // m_what is left out because it is derived from these three.
    return m_kind == other.m_kind && m_codingPath == other.m_codingPath &&
           m_debugDescription == other.m_debugDescription;
}

QString DecodingError::kindName(Kind kind)
{
    switch (kind) {
    case Kind::KeyNotFound:
        return QStringLiteral("keyNotFound");
    case Kind::ValueNotFound:
        return QStringLiteral("valueNotFound");
    case Kind::TypeMismatch:
        return QStringLiteral("typeMismatch");
    case Kind::DataCorrupted:
        // Leaves the switch for the final return, which also gives a value outside the enumeration
        // a name.
        break;
    }
    return QStringLiteral("dataCorrupted");
}

QString DecodingError::indexComponent(std::size_t index)
{
    return QStringLiteral("Index %1").arg(index);
}

} // namespace Lumora
