#pragma once

#include "LumoraResources/Assets/DynamicColor.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QString>

#include <optional>

namespace Lumora {

// One short notification of the main window's sidebar. The callers build every state; the view
// that shows it supplies the default colours.
struct SidebarNotificationState {
    struct NotificationIcon {
        ImageAsset icon;
        // Absent: the view's default colour.
        std::optional<DynamicColor> tint;

        NotificationIcon(ImageAsset aIcon, std::optional<DynamicColor> aTint) : icon(std::move(aIcon)), tint(aTint) {}
        friend bool operator==(const NotificationIcon &, const NotificationIcon &) = default;
    };

    struct NotificationText {
        QString text;
        // Absent: the view's default colour.
        std::optional<DynamicColor> color;

        NotificationText(QString aText, std::optional<DynamicColor> aColor) : text(std::move(aText)), color(aColor) {}
        friend bool operator==(const NotificationText &, const NotificationText &) = default;
    };

    // How long a timed notification stays, in seconds.
    static constexpr double defaultDuration = 15;

    std::optional<NotificationIcon> icon;
    std::optional<NotificationText> text;
    bool showLoader;
    // Seconds; absent: it stays until hidden or replaced.
    std::optional<double> duration;

    SidebarNotificationState(std::optional<NotificationIcon> aIcon, std::optional<NotificationText> aText,
                             bool aShowLoader, std::optional<double> aDuration)
        : icon(std::move(aIcon)), text(std::move(aText)), showLoader(aShowLoader), duration(aDuration)
    {
    }
    friend bool operator==(const SidebarNotificationState &, const SidebarNotificationState &) = default;
};

} // namespace Lumora
