#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace Platform {
class SingleInstance;
}

namespace Lumora {

// The first step of a launch, before anything is built: one front end per user. A second
// launch hands "raise" or its lumora: URL to the running one and ends.
class InstanceGate {
public:
    // The scheme the desktop entry registers (MimeType=x-scheme-handler/lumora).
    static QString urlScheme() { return QStringLiteral("lumora"); }

    struct Admission {
        // False: this process ends now, with exit code 0.
        bool proceed = false;
        // The primary's instance, to keep for the life of the process; nothing when the runtime
        // directory could not be used (the launch goes on without the guarantee).
        std::unique_ptr<Platform::SingleInstance> instance;
    };

    // The first lumora: URL among the arguments (the program's name excluded).
    static std::optional<QUrl> launchUrl(const QStringList &arguments);
    // arguments as QCoreApplication::arguments() gives them. A launch carrying a URL never
    // proceeds, whether or not a primary took the URL.
    static Admission admit(const QStringList &arguments, const QString &runtimeDir, const QString &name);
};

} // namespace Lumora
