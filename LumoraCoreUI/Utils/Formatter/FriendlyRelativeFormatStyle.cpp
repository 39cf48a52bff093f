#include "LumoraCoreUI/Utils/Formatter/FriendlyRelativeFormatStyle.h"

#include "LumoraCoreUI/Utils/Formatter/RelativeDateText.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {

// Dates up to this long ago, and all future ones, read "Just now".
constexpr qint64 kJustNowSeconds = 60;

} // namespace

FriendlyRelativeFormatStyle::FriendlyRelativeFormatStyle(std::shared_ptr<Platform::Clock> clock)
    : m_clock(std::move(clock))
{
}

QString FriendlyRelativeFormatStyle::format(const QDateTime &date, const LumoraLocalizable &texts) const
{
    const QDateTime now = m_clock->now();
    if (now.addSecs(-kJustNowSeconds) > date)
        return abbreviatedRelativeText(date, now, QLocale());
    return texts.labelJustNow();
}

} // namespace Lumora
