/*
 * Turns an exception into an error-level report whose context carries the exception's type name
 * and text. The login variant and the exception_ptr variant both end in the captureError overload
 * that takes a std::exception, so the report is built in one place.
 */
#include "LumoraCore/Sentry/SentryDebug.h"

#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "QuorvantixDI/InjectService.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace Lumora {

namespace {

QString typeName(const std::exception &error)
{
    // std::exception is polymorphic, so typeid on the reference names the type actually thrown,
    // not the base.
    const char *mangled = typeid(error).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    // The demangler allocates with malloc and name already holds its own copy; free accepts the
    // null left by a failed demangling.
    std::free(demangled);
    return name;
}

} // namespace

void SentryDebug::loginError(const std::exception &error, QuorvantixDI::SimpleResolvable &container)
{
    captureError(QString::fromLatin1(kLoginErrorMessage), error, container);
}

void SentryDebug::captureError(const QString &message, const std::exception &error,
                               QuorvantixDI::SimpleResolvable &container)
{
    const QVariantMap underlying{{QStringLiteral("error"), typeName(error)},
                                 {QStringLiteral("description"), QString::fromUtf8(error.what())}};
    QuorvantixDI::InjectService<Platform::ErrorReportingClient> client(std::nullopt, std::nullopt, &container);
    client->captureMessage(message, [&underlying](Platform::ReportScope &scope) {
        scope.setLevel(Platform::ReportLevel::error);
        scope.setContext(QString::fromLatin1(kUnderlyingErrorContext), underlying);
    });
}

void SentryDebug::captureError(const QString &message, const std::exception_ptr &failure,
                               QuorvantixDI::SimpleResolvable &container)
{
    try {
        // Rethrowing gives access to the object behind the pointer, so failure must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        captureError(message, error, container);
    } catch (...) {
        captureError(message, std::runtime_error("unknown error"), container);
    }
}

} // namespace Lumora
