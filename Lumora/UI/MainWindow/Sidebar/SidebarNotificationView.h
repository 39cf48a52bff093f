#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationState.h"

#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace Lumora {

class AppearanceProviding;

// The sidebar's short notice: an icon and a text in one row over a progress bar, each shown only
// when the state has it; no state shows nothing. A hidden part keeps what it showed.
class SidebarNotificationView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int imageSide = 12;

    SidebarNotificationView(const AppearanceProviding &appearance, QWidget *parent = nullptr);

    void configure(const std::optional<SidebarNotificationState> &state);

private:
    const AppearanceProviding &m_appearance;
    QLabel *m_imageView;
    QLabel *m_textField;
    QWidget *m_labelRow;
    QProgressBar *m_progressIndicator;
};

} // namespace Lumora
