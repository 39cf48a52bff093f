/*
 * Decodes one value of a parsed tree strictly and turns each refusal into a DecodingError that
 * says where it happened. Requests step down through member() or the visit functions, which hand
 * out new readers sharing the same root, and end in a scalar getter that checks the node's type
 * before taking its value. Refusals go through fail(), except a missing key, which member() throws
 * itself. The location is found by searching the tree from the root at that moment, so successful
 * reads pay nothing for it.
 */
#include "LumoraCore/Utils/Json/JsonReader.h"

#include "LumoraCore/Utils/Json/JsonTree.h"

#include <limits>
#include <vector>

namespace Lumora {

namespace {

// Depth first, in document order, with a stack of its own rather than the call stack.
QStringList pathTo(const Json &root, const Json *target)
{
    // One open container on the way down: the child to visit next and that child's position, which
    // names array elements. Except between a step and its undo, path holds one entry fewer than
    // levels, because the root has no name.
    struct Level {
        const Json *container;
        Json::const_iterator next;
        std::size_t index;
    };
    QStringList path;
    // The root has an empty path, and a scalar root has no children to search.
    if (&root == target || !root.is_structured())
        return path;
    std::vector<Level> levels{{&root, root.cbegin(), 0}};
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.next == level.container->cend()) {
            levels.pop_back();
            // An exhausted container takes its own name off the path. The root never put one on,
            // hence the check.
            if (!levels.empty())
                path.removeLast();
            continue;
        }
        const Json::const_iterator child = level.next++;
        path.append(level.container->is_object() ? QString::fromStdString(child.key())
                                                 : DecodingError::indexComponent(level.index));
        ++level.index;
        // Nodes are compared by address, not by value, so equal values elsewhere in the document
        // cannot be mistaken for the target. For the 2 in {"a":[1,{"b":2}]} the path grows to a,
        // Index 0, drops Index 0 again, then becomes a, Index 1, b.
        if (&*child == target)
            return path;
        // A container keeps its name on the path while its children are searched; a scalar's name
        // comes off at once. The push may move the levels, so the level reference must not be used
        // after it.
        if (child->is_structured())
            levels.push_back({&*child, child->cbegin(), 0});
        else
            path.removeLast();
    }
    return path;
}

QString typeOf(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::object:
        return QStringLiteral("an object");
    case Json::value_t::array:
        return QStringLiteral("an array");
    case Json::value_t::string:
        return QStringLiteral("a string");
    case Json::value_t::boolean:
        return QStringLiteral("a boolean");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return QStringLiteral("a number");
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return QStringLiteral("an unsupported value");
}

} // namespace

QStringList JsonReader::codingPath() const
{
    // Paths are only needed on failure, so they are searched for then rather than carried.
    return pathTo(*m_root, m_node);
}

void JsonReader::fail(DecodingError::Kind kind, const QString &debugDescription) const
{
    throw DecodingError(kind, codingPath(), debugDescription);
}

// Null gets its own error kind, so callers can tell a missing value from one of the wrong type:
// int32() on true reports "Expected Int32 but found a boolean instead." as TypeMismatch.
void JsonReader::wrongType(const char *expected) const
{
    const QString found = typeOf(*m_node);
    if (m_node->is_null())
        fail(DecodingError::Kind::ValueNotFound,
             QStringLiteral("Expected %1 but found null instead.").arg(QLatin1String(expected)));
    fail(DecodingError::Kind::TypeMismatch,
         QStringLiteral("Expected %1 but found %2 instead.").arg(QLatin1String(expected), found));
}

bool JsonReader::isNull() const
{
    return m_node->is_null();
}

void JsonReader::visitElements(void (*visit)(void *context, const JsonReader &element), void *context) const
{
    // Needed before the loop: the library iterates a scalar as if it were its own single element.
    requireArray();
    for (const Json &element : *m_node)
        visit(context, JsonReader(m_root, &element));
}

void JsonReader::visitMembers(void (*visit)(void *context, const QString &key, const JsonReader &value),
                              void *context) const
{
    requireObject();
    for (auto it = m_node->cbegin(); it != m_node->cend(); ++it)
        visit(context, QString::fromStdString(it.key()), JsonReader(m_root, &it.value()));
}

void JsonReader::requireObject() const
{
    if (!m_node->is_object())
        wrongType("an object");
}

void JsonReader::requireArray() const
{
    if (!m_node->is_array())
        wrongType("an array");
}

JsonReader JsonReader::member(std::string_view key) const
{
    if (std::optional<JsonReader> found = memberIfPresent(key))
        return *found;
    // The absent member has no node to search for, so the path is this object's path with the key
    // added.
    QStringList path = codingPath();
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    path.append(name);
    throw DecodingError(DecodingError::Kind::KeyNotFound, path,
                        QStringLiteral("No value associated with key \"%1\".").arg(name));
}

std::optional<JsonReader> JsonReader::memberIfPresent(std::string_view key) const
{
    // Without this check find() would report a non-object as merely lacking the key. A member that
    // is present but null is still returned, leaving the caller to test isNull().
    requireObject();
    const auto it = m_node->find(key);
    if (it == m_node->end())
        return std::nullopt;
    return JsonReader(m_root, &*it);
}

std::size_t JsonReader::elementCount() const
{
    requireArray();
    return m_node->size();
}

// The library keeps negative numbers as signed and the other integers it parses as unsigned, so
// each storage type has its own range test before the cast. For Int32, 2147483648 exceeds
// 2147483647 and is refused; for UInt64, -1 fails the test against zero.
template <class Integer>
Integer JsonReader::integer(const char *typeName) const
{
    using Limits = std::numeric_limits<Integer>;
    bool fits = false;
    switch (m_node->type()) {
    case Json::value_t::number_integer: {
        const auto value = m_node->get<Json::number_integer_t>();
        if constexpr (Limits::is_signed)
            fits = value >= Json::number_integer_t(Limits::min()) && value <= Json::number_integer_t(Limits::max());
        else
            fits = value >= 0;
        if (fits)
            return Integer(value);
        break;
    }
    case Json::value_t::number_unsigned: {
        const auto value = m_node->get<Json::number_unsigned_t>();
        fits = value <= Json::number_unsigned_t(Limits::max());
        if (fits)
            return Integer(value);
        break;
    }
    // Even 3.0 is refused here, as are integers too large for 64 bits, which the parser stores as
    // floating point.
    case Json::value_t::number_float:
        fail(DecodingError::Kind::DataCorrupted,
             QStringLiteral("Parsed JSON number is not an integer and cannot be read as %1.")
                 .arg(QLatin1String(typeName)));
    default:
        wrongType(typeName);
    }
    // Reached only by an integer that failed its range test; the other cases have returned or
    // thrown.
    fail(DecodingError::Kind::DataCorrupted,
         QStringLiteral("Parsed JSON number does not fit in %1.").arg(QLatin1String(typeName)));
}

qint32 JsonReader::int32() const
{
    return integer<qint32>("Int32");
}

qint64 JsonReader::int64() const
{
    return integer<qint64>("Int64");
}

quint64 JsonReader::uint64() const
{
    return integer<quint64>("UInt64");
}

double JsonReader::number() const
{
    // Unlike the integer getters, this accepts all three number storages, so 3 reads as 3.0.
    // Booleans and null are still refused.
    switch (m_node->type()) {
    case Json::value_t::number_float:
        return m_node->get<Json::number_float_t>();
    case Json::value_t::number_integer:
        return double(m_node->get<Json::number_integer_t>());
    case Json::value_t::number_unsigned:
        return double(m_node->get<Json::number_unsigned_t>());
    default:
        wrongType("Double");
    }
}

bool JsonReader::boolean() const
{
    if (!m_node->is_boolean())
        wrongType("Bool");
    return m_node->get<bool>();
}

QString JsonReader::string() const
{
    if (!m_node->is_string())
        wrongType("String");
    // The parser has already rejected text that is not UTF-8.
    return QString::fromStdString(m_node->get_ref<const std::string &>());
}

} // namespace Lumora
