#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"

#include <QString>

#include <exception>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

inline constexpr char kShareLinkFailedLog[] = "Failed to copy share link: ";

// The clipboard would not take the share link.
class ShareLinkCopyError final : public std::exception {
public:
    const char *what() const noexcept override { return "pasteboardWriteFailed"; }
};

// What an activity row's Folder link and options menu do. Each action sends its usage event
// first, then resolves the services it needs from the container and acts.
class ActivityRowActions {
public:
    explicit ActivityRowActions(QuorvantixDI::SimpleResolvable &container);

    // The folder the item lies in, even for a folder item.
    void openParentFolder(const UISynchroNodeContext &context) const;
    // A folder item itself (where it is now), else the folder of the item's new path.
    void openInFinder(const UISynchroNodeContext &context) const;
    void openInBrowser(const UISynchroNodeContext &context) const;
    // Shows "Copying Link…" and returns; the copy ends on its own, whatever becomes of the row.
    void copyShareLink(const UISynchroNodeContext &context) const;
    // The errors page pushed over the activities tab.
    void navigateToErrorsView() const;

private:
    void track(const QString &name) const;
    // The folder at relativePath inside the synchronisation; nothing when it would lead outside.
    void openLocalFolder(const QUrl &relativePath, const UISynchroNodeContext &context) const;

    QuorvantixDI::SimpleResolvable &m_container;
};

} // namespace Lumora
