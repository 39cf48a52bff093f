#pragma once

#include <QTextBrowser>

#include <functional>
#include <optional>

namespace Lumora {

// Shows release-notes HTML: transparent, never navigating, loading nothing it is pointed at. A
// web link opens in the browser; any other link is ignored.
class ReleaseNotesWebView final : public QTextBrowser {
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QUrl &)>;

    explicit ReleaseNotesWebView(LinkOpener openLink, QWidget *parent = nullptr);

    // Replaces the shown notes only when they changed, so redraws never reload them.
    void setReleaseNotes(const QString &html);
    int loadCount() const { return m_loadCount; }

    // The notes as the body of a page with the fixed head (viewport, colour scheme, margins,
    // transparent background, font).
    static QString styledHtml(const QString &notes);

    // The link policy: http and https open outside, nothing else does.
    static bool opensExternally(const QUrl &url);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    LinkOpener m_openLink;
    std::optional<QString> m_loadedHtml;
    int m_loadCount = 0;
};

} // namespace Lumora
