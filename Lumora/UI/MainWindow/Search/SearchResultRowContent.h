#pragma once

#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace Lumora {

class LumoraLocalizable;

// What one search result row says beside the file's name: the line under it, the trailing
// arrow of a result that opens in the browser, the accessibility hint and the tooltip.
struct SearchResultRowContent {
    // A byte count as the file lists show it.
    using SizeFormatter = std::function<QString(qint64)>;

    QString subtitle;
    bool showsBrowserArrow = false;
    QString accessibilityHint;
    // Empty: no tooltip.
    QString tooltip;

    static SearchResultRowContent make(const UISearchResponse &file, bool opensLocally,
                                       std::optional<bool> isSynchroPaused, const LumoraLocalizable &texts,
                                       const QLocale &locale, const SizeFormatter &formatSize);

    // Parent folder (when it has one), modification date and size, joined by " - ".
    static QString subtitleOf(const UISearchResponse &file, const QLocale &locale, const SizeFormatter &formatSize);
    static QString tooltipOf(const UISearchResponse &file, bool opensLocally, std::optional<bool> isSynchroPaused,
                             const LumoraLocalizable &texts);
    // Decimal units, every unit allowed, no exact byte count, and zero as a word.
    static QString fileSizeText(qint64 size, const QLocale &locale);
};

} // namespace Lumora
