#pragma once

#include <QHashFunctions>
#include <QString>

#include <concepts>
#include <type_traits>

namespace Lumora {

// What every engine enumeration declares about itself next to its definition (through the
// macros below): its type name and, for the seven with log names, the table of names.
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

struct EnumerationName {
    qint32 number;
    const char *name;
};

// The value's log name, or "<Type>(rawValue: <n>)" when it has none (every value of the
// enumerations without names).
template <EngineEnumeration E>
QString description(E value)
{
    using Traits = EngineEnumerationTraits<E>;
    if constexpr (requires { Traits::names; }) {
        for (const EnumerationName &entry : Traits::names) {
            if (entry.number == rawValue(value))
                return QString::fromLatin1(entry.name);
        }
    }
    return rawValueDescription(Traits::typeName, rawValue(value));
}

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

// For an enumeration with log names, one list X(name, number) gives both the enumerators
// (LUMORA_ENUMERATOR) and the table of names, so a name is written once.
#define LUMORA_ENUMERATOR(name, number) name = number,
#define LUMORA_ENUMERATION_NAME(name, number) Lumora::EnumerationName{number, #name},
#define LUMORA_NAMED_ENGINE_ENUMERATION(Type, Name, NAMES)                                                             \
    template <>                                                                                                        \
    struct Lumora::EngineEnumerationTraits<Type> {                                                                     \
        static constexpr const char *typeName = Name;                                                                  \
        static constexpr Lumora::EnumerationName names[] = {NAMES(LUMORA_ENUMERATION_NAME)};                           \
    }
