#pragma once

#include "LumoraCore/Utils/Json/DecodingError.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <optional>
#include <string_view>
#include <type_traits>

namespace Lumora {

// The parsed tree. Ordered, so that members come out in document order. Only declared here:
// the few sources that build or walk a tree include JsonTree.h, so the rest of the product
// does not compile the whole JSON library.
using Json = nlohmann::ordered_json;

// How a coding C reads and writes its values; specialised in JsonCoding.h and next to each
// coding (Base64 texts, engine enumerations). Records get theirs from their own
// `static T decode(const JsonReader &)` and `void encode(JsonWriter &) const`.
template <class C>
struct JsonCoding;

// The value a coding decodes to: qint32 for qint32, QString for Base64CodedString, ...
template <class C>
using Decoded = typename JsonCoding<C>::Value;

// A field that may be absent or null: read<OptionalOf<C>> gives std::nullopt then.
template <class C>
struct OptionalOf;

template <class T>
inline constexpr bool isOptionalCoding = false;
template <class C>
inline constexpr bool isOptionalCoding<OptionalOf<C>> = true;

// Strict view of one value of a parsed document. Numbers must fit their field exactly
// (no float as integer, no boolean as number, no narrowing), null is never a value, and
// every failure carries the coding path of the member concerned. A reader is two pointers
// into a document and is valid as long as the document is.
class JsonReader {
public:
    explicit JsonReader(const Json &root) : m_root(&root), m_node(&root) {}

    // The member `key` of this object, decoded with coding C. Keys are required unless C is
    // OptionalOf<...>; members this record does not read are ignored.
    template <class C>
    Decoded<C> read(std::string_view key) const
    {
        if constexpr (isOptionalCoding<C>) {
            const std::optional<JsonReader> found = memberIfPresent(key);
            if (!found || found->isNull())
                return std::nullopt;
            return found->template as<typename C::Wrapped>();
        } else {
            return member(key).template as<C>();
        }
    }

    // This value decoded with coding C.
    template <class C>
    Decoded<C> as() const
    {
        return JsonCoding<C>::decode(*this);
    }

    JsonReader member(std::string_view key) const;
    std::optional<JsonReader> memberIfPresent(std::string_view key) const;
    bool isNull() const;

    qint32 int32() const;
    qint64 int64() const;
    quint64 uint64() const;
    double number() const;
    bool boolean() const;
    QString string() const;

    template <class F>
    void forEachElement(F &&visit) const
    {
        using Visitor = std::remove_reference_t<F>;
        visitElements([](void *context, const JsonReader &element) { (*static_cast<Visitor *>(context))(element); },
                      const_cast<void *>(static_cast<const void *>(&visit)));
    }

    // visit(QString key, JsonReader value), in document order.
    template <class F>
    void forEachMember(F &&visit) const
    {
        using Visitor = std::remove_reference_t<F>;
        visitMembers([](void *context, const QString &key,
                        const JsonReader &value) { (*static_cast<Visitor *>(context))(key, value); },
                     const_cast<void *>(static_cast<const void *>(&visit)));
    }

    std::size_t elementCount() const;

    // Member names and "Index n" from the document's root down to this value.
    QStringList codingPath() const;

    [[noreturn]] void fail(DecodingError::Kind kind, const QString &debugDescription) const;

    const Json &json() const { return *m_node; }

private:
    JsonReader(const Json *root, const Json *node) : m_root(root), m_node(node) {}

    // The walks behind forEachElement/forEachMember, out of line so that only JsonReader.cpp
    // needs the tree's definition.
    void visitElements(void (*visit)(void *context, const JsonReader &element), void *context) const;
    void visitMembers(void (*visit)(void *context, const QString &key, const JsonReader &value), void *context) const;
    void requireObject() const;
    void requireArray() const;
    [[noreturn]] void wrongType(const char *expected) const;
    template <class Integer>
    Integer integer(const char *typeName) const;

    const Json *m_root;
    const Json *m_node;
};

} // namespace Lumora
