/*
 * Sorts an address by its scheme and host, then acts on the kind. Only web pages and local files
 * reach the injected opener, whose result decides between success and the logged failure with its
 * notice; the other kinds are logged and refused.
 */
#include "Platform/Workspace/DesktopURLOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWorkspace, "lumora.workspace")

namespace Platform {

URLKind urlKindOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty())
        return URLKind::web;
    if (url.isLocalFile())
        return URLKind::localFile;
    // The application settings schemes of other desktops ("x-apple.systempreferences:",
    // "ms-settings:", ...): kept in the texts as data, no pane to open here.
    if (scheme.endsWith(QLatin1String("systempreferences")) || scheme.endsWith(QLatin1String("settings")))
        return URLKind::systemSettings;
    return URLKind::other;
}

DesktopURLOpener::DesktopURLOpener(Opener opener, FailureNotice onFailure)
    : m_opener(std::move(opener)), m_onFailure(std::move(onFailure))
{
}

bool DesktopURLOpener::open(const QUrl &url)
{
    switch (urlKindOf(url)) {
    case URLKind::web:
    case URLKind::localFile:
        if (m_opener(url))
            return true;
        qCWarning(lcWorkspace, kOpenFailedLog,
                  qUtf8Printable(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString()));
        // The notice is optional, and calling an empty std::function would throw.
        if (m_onFailure)
            m_onFailure(url);
        return false;
    case URLKind::systemSettings:
        qCInfo(lcWorkspace, kSettingsLinkNotOpenedLog, qUtf8Printable(url.toString()));
        return false;
    case URLKind::other:
        break;
    }
    // Only URLKind::other gets here, as the cases above return.
    qCWarning(lcWorkspace, kUrlRefusedLog, qUtf8Printable(url.scheme()));
    return false;
}

DesktopURLOpener::Opener DesktopURLOpener::systemOpener()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

} // namespace Platform
