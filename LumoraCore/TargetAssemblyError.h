#pragma once

#include <stdexcept>
#include <string>

namespace Lumora {

// Resolving a record of the core assembly whose service is not part of this build yet.
// Its text is e.g. serviceNotBuiltYet(identifier: "SyncCreator").
class TargetAssemblyError : public std::runtime_error {
public:
    static TargetAssemblyError serviceNotBuiltYet(const std::string &identifier)
    {
        return TargetAssemblyError("serviceNotBuiltYet(identifier: \"" + identifier + "\")", identifier);
    }

    const std::string &identifier() const { return m_identifier; }

private:
    TargetAssemblyError(const std::string &text, std::string identifier)
        : std::runtime_error(text), m_identifier(std::move(identifier))
    {
    }

    std::string m_identifier;
};

} // namespace Lumora
