#include "Lumora/UI/UpdateDialog/ReleaseNotesWebView.h"

namespace Lumora {

ReleaseNotesWebView::ReleaseNotesWebView(LinkOpener openLink, QWidget *parent)
    : QTextBrowser(parent), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("releaseNotesWebView"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // Transparent, so the box's colour shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (opensExternally(url) && m_openLink)
            m_openLink(url);
    });
}

void ReleaseNotesWebView::setReleaseNotes(const QString &html)
{
    if (m_loadedHtml == html)
        return;
    m_loadedHtml = html;
    ++m_loadCount;
    setHtml(styledHtml(html));
}

QString ReleaseNotesWebView::styledHtml(const QString &notes)
{
    // The notes come without a style of their own: this head gives them the dialog's font and
    // lets the box's colour show through.
    return QStringLiteral("<html><head><meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"
                          "<style>:root { color-scheme: light dark; } html, body { margin: 0; padding: 0; "
                          "background: transparent; font-family: -apple-system, system-ui, sans-serif; "
                          "font-size: 13px; }</style></head><body>") +
           notes + QStringLiteral("</body></html>");
}

bool ReleaseNotesWebView::opensExternally(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QVariant ReleaseNotesWebView::loadResource(int, const QUrl &)
{
    // Images, style sheets and files named by the notes are never fetched or read.
    return {};
}

} // namespace Lumora
