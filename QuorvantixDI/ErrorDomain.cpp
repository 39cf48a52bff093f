/*
 * Builds the container's resolution errors through one named function per kind. The description is
 * composed once, at creation, so what() can return a pointer into a string the error owns.
 */
#include "QuorvantixDI/ErrorDomain.h"

#include <utility>

namespace QuorvantixDI {

namespace {
// Quotes inside the text are not escaped: the result is for reading, not for parsing.
std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}
} // namespace

ErrorDomain::ErrorDomain(Kind kind, std::string first, std::string second, std::string description)
    : m_kind(kind), m_first(std::move(first)), m_second(std::move(second)), m_description(std::move(description))
{
}

ErrorDomain ErrorDomain::factoryMissing(const std::string &identifier)
{
    return {Kind::factoryMissing, identifier, {}, "factoryMissing(identifier: " + quoted(identifier) + ")"};
}

// The one kind that fills both texts; the others leave the second empty. Equality compares both,
// so swapping expected and got makes a different error.
ErrorDomain ErrorDomain::typeMissmatch(const std::string &expected, const std::string &got)
{
    return {Kind::typeMissmatch, expected, got,
            "typeMissmatch(expected: " + quoted(expected) + ", got: " + quoted(got) + ")"};
}

ErrorDomain ErrorDomain::dependencyCycle(const std::string &path)
{
    return {Kind::dependencyCycle, path, {}, "dependencyCycle(path: " + quoted(path) + ")"};
}

ErrorDomain ErrorDomain::containerGone(const std::string &typeName)
{
    return {Kind::containerGone, typeName, {}, "containerGone(type: " + quoted(typeName) + ")"};
}

} // namespace QuorvantixDI
