/*
 * Settles whether a launch continues, by claiming the single instance and turning the claim's
 * result into an Admission. Only a primary gets an instance to keep.
 */
#include "Lumora/Launch/InstanceGate.h"

#include "Platform/Process/SingleInstance.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcInstanceGate, "lumora.launch")

namespace Lumora {

std::optional<QUrl> InstanceGate::launchUrl(const QStringList &arguments)
{
    // Starts at 1 because the program's name is at 0.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments.at(i), QUrl::StrictMode);
        // QUrl lowercases the scheme, so "LUMORA:x" matches too.
        if (url.isValid() && url.scheme() == urlScheme())
            return url;
    }
    return std::nullopt;
}

InstanceGate::Admission InstanceGate::admit(const QStringList &arguments, const QString &runtimeDir,
                                            const QString &name)
{
    // Found before the try block because the fallback return below needs it as well.
    const std::optional<QUrl> url = launchUrl(arguments);
    try {
        auto instance = std::make_unique<Platform::SingleInstance>(runtimeDir, name);
        switch (instance->claim(url)) {
        case Platform::SingleInstance::Claim::primary:
            return {true, std::move(instance)};
        case Platform::SingleInstance::Claim::forwarded:
            qCInfo(lcInstanceGate, "Handed the launch to the running instance");
            return {false, nullptr};
        case Platform::SingleInstance::Claim::notForwarded:
            // Never the URL itself: it may carry an authorisation code.
            qCWarning(lcInstanceGate,
                      url ? "No running instance took the URL; ending" : "The running instance did not answer; ending");
            return {false, nullptr};
        }
    } catch (const std::exception &error) {
        qCWarning(lcInstanceGate, "Single-instance check failed: %s", error.what());
    }
    // After an exception, a plain launch proceeds without an instance, while one with a URL ends.
    return {!url, nullptr};
}

} // namespace Lumora
