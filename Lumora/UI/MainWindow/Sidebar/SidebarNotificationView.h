#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationState.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace Platform {
class Clock;
}

namespace Lumora {

class AppearanceProviding;
class Spinner;

// The sidebar's short notice: an icon, a text and a loader, each shown only when the state has
// it; no state shows nothing.
class SidebarNotificationView final : public QWidget {
    Q_OBJECT

public:
    SidebarNotificationView(const AppearanceProviding &appearance, std::shared_ptr<Platform::Clock> clock,
                            QWidget *parent = nullptr);

    void configure(const std::optional<SidebarNotificationState> &state);

private:
    const AppearanceProviding &m_appearance;
    QLabel *m_icon;
    QLabel *m_text;
    Spinner *m_loader;
};

} // namespace Lumora
