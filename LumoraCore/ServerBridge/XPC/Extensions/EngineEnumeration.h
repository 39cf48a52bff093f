#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

#include <concepts>
#include <type_traits>

namespace Lumora {

// What every engine enumeration declares about itself next to its definition:
//     template <> struct EngineEnumerationTraits<LMC::ExitCode> {
//         static constexpr const char *typeName = "ExitCode";
//         static const char *name(LMC::ExitCode value); // only the seven with log names
//     };
// The enumerations are open: any 32-bit value is a valid value, named or not.
template <class E>
struct EngineEnumerationTraits;

template <class E>
concept EngineEnumeration = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, qint32> && requires
{
    EngineEnumerationTraits<E>::typeName;
};

template <EngineEnumeration E>
constexpr qint32 rawValue(E value)
{
    return static_cast<qint32>(value);
}

// "ExitCode(rawValue: 18)"
QString rawValueDescription(const char *typeName, qint32 rawValue);

// The value's log name, or "<Type>(rawValue: <n>)" when it has none (every value of the
// enumerations without names).
template <EngineEnumeration E>
QString description(E value)
{
    using Traits = EngineEnumerationTraits<E>;
    if constexpr (requires { Traits::name(value); }) {
        if (const char *name = Traits::name(value))
            return QString::fromLatin1(name);
    }
    return rawValueDescription(Traits::typeName, rawValue(value));
}

// On the wire: one JSON integer in the signed 32-bit range.
template <EngineEnumeration E>
struct JsonCoding<E> {
    using Value = E;
    static E decode(const JsonReader &json) { return static_cast<E>(json.int32()); }
    static void encode(JsonWriter &json, E value) { json.setInt32(rawValue(value)); }
};

} // namespace Lumora

namespace LMC {

// Found by argument-dependent lookup for the LMC enumerations (QSet, QHash); the three
// enumerations outside LMC declare their own.
template <Lumora::EngineEnumeration E>
size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(Lumora::rawValue(value), seed);
}

} // namespace LMC

// Declares the traits of an enumeration without log names.
#define LUMORA_ENGINE_ENUMERATION(Type, Name)                                                                          \
    template <>                                                                                                        \
    struct Lumora::EngineEnumerationTraits<Type> {                                                                     \
        static constexpr const char *typeName = Name;                                                                  \
    }

// Declares the traits of an enumeration with log names; define Type's name() in its .cpp.
#define LUMORA_NAMED_ENGINE_ENUMERATION(Type, Name)                                                                    \
    template <>                                                                                                        \
    struct Lumora::EngineEnumerationTraits<Type> {                                                                     \
        static constexpr const char *typeName = Name;                                                                  \
        static const char *name(Type value);                                                                           \
    }
