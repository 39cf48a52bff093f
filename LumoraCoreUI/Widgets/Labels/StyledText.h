#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

// A link of a styled text: the words shown and where they lead.
struct StyledLink {
    QString text;
    QUrl url;

    friend bool operator==(const StyledLink &, const StyledLink &) = default;
};

// Rich text built from pieces: plain, emphasized and linked. Every piece is the caller's text
// and is escaped, so no piece can add markup. Links stay data: the markup names them by their
// position ("#link-0", "#link-1", ...), and urlForAnchor() gives the address back when one is
// activated.
class StyledText {
public:
    StyledText &text(const QString &plain);
    StyledText &emphasis(const QString &emphasized);
    StyledText &link(const QString &text, QUrl url);

    const QString &html() const { return m_html; }
    const QString &plainText() const { return m_plain; }
    const QList<StyledLink> &links() const { return m_links; }

    static QString anchorFor(qsizetype index);
    std::optional<QUrl> urlForAnchor(const QString &anchor) const;

    friend bool operator==(const StyledText &, const StyledText &) = default;

private:
    QString m_html;
    QString m_plain;
    QList<StyledLink> m_links;
};

} // namespace Lumora
