#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"
#include "Platform/Async/Clock.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <memory>

namespace Lumora {

class LumoraLocalizable;

// When a file was synchronised, as the activity table shows it: "Just now" for the last minute
// and for any future date, otherwise the short numeric relative text of the current locale
// ("5 min. ago"). The clock is read on every call; all styles are equal, whichever clock they
// read.
class FriendlyRelativeFormatStyle {
public:
    explicit FriendlyRelativeFormatStyle(std::shared_ptr<Platform::Clock> clock = Platform::systemClock());

    // "Just now" comes from texts, which the style does not keep: a decoded style has none.
    QString format(const QDateTime &date, const LumoraLocalizable &texts) const;

    // The style unchanged: the relative text always follows the current locale.
    FriendlyRelativeFormatStyle locale(const QLocale &) const { return *this; }

    friend bool operator==(const FriendlyRelativeFormatStyle &, const FriendlyRelativeFormatStyle &) { return true; }

    // Coded as an empty object: the style has nothing to keep. A decoded style reads the
    // system clock.
    static FriendlyRelativeFormatStyle decode(const JsonReader &) { return FriendlyRelativeFormatStyle(); }
    void encode(JsonWriter &) const {}

private:
    std::shared_ptr<Platform::Clock> m_clock;
};

inline size_t qHash(const FriendlyRelativeFormatStyle &, size_t seed = 0) noexcept
{
    return seed;
}

} // namespace Lumora
