/*
 * Reads the text once from left to right and builds a StyledText of plain, emphasised and linked
 * runs. Plain characters gather in a pending buffer with their backslashes still in place; the
 * buffer is unescaped and flushed before each emphasis or link, which keeps the runs in order.
 * What is inside a marker pair or a link's words is unescaped but not parsed again, so styles do
 * not nest.
 */
#include "LumoraCoreUI/Widgets/Labels/MarkdownStyledText.h"

namespace Lumora {

namespace {

// Removes the escaping backslashes of a run of text.
QString unescapedMarkdown(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A backslash at the very end has nothing to escape and is kept as text.
        if (text[index] == u'\\' && index + 1 < text.size())
            ++index;
        plain += text[index];
    }
    return plain;
}

// The index of the next unescaped marker from `from`, or -1.
qsizetype findUnescaped(QStringView text, QStringView marker, qsizetype from)
{
    for (qsizetype index = from; index + marker.size() <= text.size(); ++index) {
        if (text[index] == u'\\') {
            // Together with the loop's own step this passes the backslash and the character after
            // it, so an escaped marker never matches.
            ++index;
            continue;
        }
        if (text.mid(index, marker.size()) == marker)
            return index;
    }
    return -1;
}

} // namespace

std::optional<StyledText> styledTextFromMarkdown(const QString &markdown)
{
    const QStringView text(markdown);
    StyledText styled;
    QString pending;
    const auto flush = [&] {
        if (!pending.isEmpty())
            styled.text(unescapedMarkdown(pending));
        pending.clear();
    };
    qsizetype index = 0;
    while (index < text.size()) {
        const QChar current = text[index];
        if (current == u'\\' && index + 1 < text.size()) {
            // Both characters are kept for flush() to unescape; dropping the backslash here would
            // make flush() treat a following one as an escape.
            pending += text.mid(index, 2);
            index += 2;
            continue;
        }
        if (current == u'*' || current == u'_') {
            const QString marker =
                (index + 1 < text.size() && text[index + 1] == current) ? QString(2, current) : QString(current);
            const qsizetype close = findUnescaped(text, marker, index + marker.size());
            // Needs at least one character between the markers. In **a** the marker is 2 long and
            // the close is at 3, so the emphasis is "a" and reading goes on at 5. An empty pair
            // such as **** stays literal.
            if (close > index + marker.size()) {
                flush();
                styled.emphasis(unescapedMarkdown(text.mid(index + marker.size(), close - index - marker.size())));
                index = close + marker.size();
                continue;
            }
        }
        if (current == u'[') {
            // For [Help](…) this finds 5, so the words are the 4 characters from 1 and the
            // destination starts at 7.
            const qsizetype closeText = findUnescaped(text, u"](", index + 1);
            const qsizetype closeUrl = closeText < 0 ? -1 : findUnescaped(text, u")", closeText + 2);
            if (closeUrl > 0) {
                const QUrl url(text.mid(closeText + 2, closeUrl - closeText - 2).toString(), QUrl::StrictMode);
                // One refused destination rejects the whole text, including the runs already
                // built.
                if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty())
                    return std::nullopt;
                flush();
                styled.link(unescapedMarkdown(text.mid(index + 1, closeText - index - 1)), url);
                index = closeUrl + 1;
                continue;
            }
        }
        pending += current;
        ++index;
    }
    flush();
    return styled;
}

} // namespace Lumora
