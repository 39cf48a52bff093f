/*
 * Carries the engine's code and cause as a C++ exception, built only through a named factory.
 */
#pragma once

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"

#include <exception>

namespace Lumora {

// A reply that reports anything but success (code Ok with cause Unknown).
class CallbackError : public std::exception {
public:
    static CallbackError serverError(LMC::ExitCode code, LMC::ExitCause cause) { return CallbackError(code, cause); }

    LMC::ExitCode code() const { return m_code; }
    LMC::ExitCause cause() const { return m_cause; }

    // "serverError(code: InvalidToken, cause: Unknown)"
    QString description() const;
    // The pointer leads into m_what, so it is valid only while this exception object lives.
    const char *what() const noexcept override { return m_what.constData(); }

    // The text is left out because it is derived from the two values compared.
    bool operator==(const CallbackError &other) const { return m_code == other.m_code && m_cause == other.m_cause; }

private:
    CallbackError(LMC::ExitCode code, LMC::ExitCause cause);

    LMC::ExitCode m_code;
    LMC::ExitCause m_cause;
    // Declared last on purpose: members are initialised in declaration order, and this one is
    // built by description(), which reads the other two.
    QByteArray m_what;
};

} // namespace Lumora
