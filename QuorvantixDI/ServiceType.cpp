/*
 * Turns addresses, custom identifiers and factory parameters into text for diagnostics.
 */
#include "QuorvantixDI/ServiceType.h"

#include <cstdio>

namespace QuorvantixDI {

std::string BuiltInstance::addressText(const void *address)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", address);
    return buffer;
}

std::string describe(const std::optional<std::string> &text)
{
    return text ? "Optional(\"" + *text + "\")" : "nil";
}

std::string describe(const FactoryParameters &parameters)
{
    if (!parameters)
        return "nil";
    std::string out = "[";
    bool first = true;
    for (const auto &[key, value] : *parameters) {
        // Shows the key and the held type's implementation-defined name; a std::any cannot print
        // its value without knowing the type.
        out += (first ? "\"" : ", \"") + key + "\": <" + value.type().name() + ">";
        first = false;
    }
    // An empty map gives "[:]", which keeps it apart from the "nil" of absent parameters.
    return out + (parameters->empty() ? ":]" : "]");
}

} // namespace QuorvantixDI
