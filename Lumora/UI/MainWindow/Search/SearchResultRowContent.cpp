/*
 * Works out the texts of a search result row from the file, where it opens and whether its
 * synchronisation is paused. make() combines the helpers below it; the locale and the size
 * formatter are passed in, so the caller decides how dates and sizes read.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"

#include "LumoraCoreUI/Utils/Formatter/ByteCountFormatStyle.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QStringList>

namespace Lumora {

SearchResultRowContent SearchResultRowContent::make(const UISearchResponse &file, bool opensLocally,
                                                    std::optional<bool> isSynchroPaused, const LumoraLocalizable &texts,
                                                    const QLocale &locale, const SizeFormatter &formatSize)
{
    SearchResultRowContent content;
    content.subtitle = subtitleOf(file, locale, formatSize);
    content.showsBrowserArrow = !opensLocally;
    content.accessibilityHint = opensLocally ? texts.buttonOpenInFinder() : texts.buttonOpenInBrowser();
    content.tooltip = tooltipOf(file, opensLocally, isSynchroPaused, texts);
    return content;
}

QString SearchResultRowContent::subtitleOf(const UISearchResponse &file, const QLocale &locale,
                                           const SizeFormatter &formatSize)
{
    QStringList parts;
    // An empty parent name is skipped, so the line never starts with a separator: it is then just
    // date and size.
    if (const QString parent = file.parentFolderName(); !parent.isEmpty())
        parts.append(parent);
    parts.append(locale.toString(file.modifiedDate.toLocalTime(), QLocale::ShortFormat));
    parts.append(formatSize(file.size));
    return parts.join(QStringLiteral(" - "));
}

QString SearchResultRowContent::tooltipOf(const UISearchResponse &file, bool opensLocally,
                                          std::optional<bool> isSynchroPaused, const LumoraLocalizable &texts)
{
    if (opensLocally)
        return {};
    // The order decides which reason is told: a file that is not available locally gets this text
    // even when the synchronisation is paused too.
    if (!file.isAvailableLocally)
        return texts.searchResultOpenInBrowserTooltip();
    // An unset optional does not equal true, so an unknown pause state falls through to the
    // general text.
    if (isSynchroPaused == true)
        return texts.searchResultOpenInBrowserSyncPausedTooltip();
    return texts.buttonOpenInBrowser();
}

QString SearchResultRowContent::fileSizeText(qint64 size, const QLocale &locale)
{
    return ByteCountFormatStyle().locale(locale).format(size);
}

} // namespace Lumora
