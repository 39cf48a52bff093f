/*
 * Builds the markup, the plain text and the list of links side by side: each piece is appended to
 * the first two, and a link also to the third. An anchor holds only a link's position, which a
 * later look-up turns back into the stored address.
 */
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

namespace Lumora {

namespace {

const QString kAnchorPrefix = QStringLiteral("#link-");

// Escaped, with line breaks kept as breaks.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

} // namespace

StyledText &StyledText::text(const QString &plain)
{
    m_html += escaped(plain);
    m_plain += plain;
    return *this;
}

StyledText &StyledText::emphasis(const QString &emphasized)
{
    m_html += QStringLiteral("<b>") + escaped(emphasized) + QStringLiteral("</b>");
    m_plain += emphasized;
    return *this;
}

StyledText &StyledText::link(const QString &text, QUrl url)
{
    // The list's size before the append below is the new link's index.
    m_html += QStringLiteral("<a href=\"") + anchorFor(m_links.size()) + QStringLiteral("\">") + escaped(text) +
              QStringLiteral("</a>");
    m_plain += text;
    m_links.append(StyledLink{text, std::move(url)});
    return *this;
}

QString StyledText::anchorFor(qsizetype index)
{
    return kAnchorPrefix + QString::number(index);
}

std::optional<QUrl> StyledText::urlForAnchor(const QString &anchor) const
{
    if (!anchor.startsWith(kAnchorPrefix))
        return std::nullopt;
    bool ok = false;
    const qsizetype index = anchor.mid(kAnchorPrefix.size()).toLongLong(&ok);
    // Parsing alone would accept other spellings: "#link-01" reads as 1, but anchorFor(1) gives
    // "#link-1", so it yields nothing.
    if (!ok || index < 0 || index >= m_links.size() || anchorFor(index) != anchor)
        return std::nullopt;
    return m_links.at(index).url;
}

} // namespace Lumora
