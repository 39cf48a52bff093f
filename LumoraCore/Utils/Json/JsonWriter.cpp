/*
 * Fills the node it was given in place: setters replace its value, while member() and
 * appendElement() turn it into a container and return a writer for the new child with the same
 * purpose.
 */
#include "LumoraCore/Utils/Json/JsonWriter.h"

#include "LumoraCore/Utils/Json/EncodingError.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <cmath>

namespace Lumora {

void JsonWriter::setInt32(qint32 value)
{
    *m_node = value;
}

void JsonWriter::setInt64(qint64 value)
{
    *m_node = value;
}

void JsonWriter::setUInt64(quint64 value)
{
    *m_node = value;
}

void JsonWriter::setBool(bool value)
{
    *m_node = value;
}

void JsonWriter::setString(const QString &value)
{
    *m_node = value.toStdString();
}

void JsonWriter::setDouble(double value)
{
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value))
        throw EncodingError(QStringLiteral("Unable to encode a Double that is not finite."));
    *m_node = value;
}

void JsonWriter::beginObject()
{
    // An existing object is kept, so repeated member() calls add to it.
    if (!m_node->is_object())
        *m_node = Json::object();
}

void JsonWriter::beginArray()
{
    if (!m_node->is_array())
        *m_node = Json::array();
}

JsonWriter JsonWriter::member(std::string_view key)
{
    beginObject();
    // Adding a sibling may move earlier children, so finish with one child writer before
    // requesting the next.
    return JsonWriter((*m_node)[std::string(key)], m_purpose);
}

JsonWriter JsonWriter::appendElement()
{
    beginArray();
    return JsonWriter(m_node->emplace_back(), m_purpose);
}

} // namespace Lumora
