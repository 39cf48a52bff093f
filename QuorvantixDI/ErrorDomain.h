#pragma once

#include <stdexcept>
#include <string>

namespace QuorvantixDI {

// Resolution failures of the container. what() is the textual form used by the fatal stop,
// for example: factoryMissing(identifier: "LogService").
class ErrorDomain : public std::exception {
public:
    enum class Kind { factoryMissing, typeMissmatch, dependencyCycle, containerGone };

    static ErrorDomain factoryMissing(const std::string &identifier);
    static ErrorDomain typeMissmatch(const std::string &expected, const std::string &got);
    // A factory that (indirectly) resolves its own identifier would recurse forever.
    static ErrorDomain dependencyCycle(const std::string &path);
    // A holder that outlived its container asked it for a service: a failure its caller can
    // handle, not a read of freed memory.
    static ErrorDomain containerGone(const std::string &typeName);

    Kind kind() const { return m_kind; }
    const std::string &first() const { return m_first; }
    const std::string &second() const { return m_second; }
    std::string description() const { return m_description; }
    const char *what() const noexcept override { return m_description.c_str(); }

    bool operator==(const ErrorDomain &other) const
    {
        return m_kind == other.m_kind && m_first == other.m_first && m_second == other.m_second;
    }

private:
    ErrorDomain(Kind kind, std::string first, std::string second, std::string description);

    Kind m_kind;
    std::string m_first;
    std::string m_second;
    std::string m_description;
};

} // namespace QuorvantixDI
