#include "LumoraCoreUI/Widgets/Labels/WithLink.h"

namespace Lumora {

StyledText withLink(const QString &text, const QString &pattern, const QUrl &url)
{
    StyledText result;
    const qsizetype at = pattern.isEmpty() ? -1 : text.indexOf(pattern, 0, Qt::CaseSensitive);
    if (at < 0)
        return result.text(text);
    // Every piece is escaped by StyledText, so only the one link can be markup.
    if (at > 0)
        result.text(text.left(at));
    result.link(pattern, url);
    if (at + pattern.size() < text.size())
        result.text(text.mid(at + pattern.size()));
    return result;
}

} // namespace Lumora
