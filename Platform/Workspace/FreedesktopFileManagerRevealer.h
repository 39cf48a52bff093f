#pragma once

#include "Platform/Workspace/FileManagerRevealing.h"

#include <QDBusConnection>

#include <memory>

namespace Platform {

class URLOpening;

inline constexpr char kRevealMissingPathLog[] = "Not shown in the file manager, no such file or folder: %s";
inline constexpr char kRevealFallbackLog[] = "No file manager answered (%s), opening the parent folder instead";

// Asks the file manager to select the item with the freedesktop call
// org.freedesktop.FileManager1.ShowItems on the session bus; when none answers (no bus, no
// such service, an error or no reply in time) the item's parent folder is opened instead.
class FreedesktopFileManagerRevealer final : public FileManagerRevealing {
public:
    static constexpr char kService[] = "org.freedesktop.FileManager1";
    static constexpr char kPath[] = "/org/freedesktop/FileManager1";
    static constexpr char kInterface[] = "org.freedesktop.FileManager1";
    // A file manager that is there answers at once; one that hangs must not keep the user waiting.
    static constexpr int kReplyTimeoutMs = 5000;

    FreedesktopFileManagerRevealer(QDBusConnection bus, std::shared_ptr<URLOpening> opener);

    QCoro::Task<bool> reveal(QString path) override;

private:
    QDBusConnection m_bus;
    std::shared_ptr<URLOpening> m_opener;
};

} // namespace Platform
