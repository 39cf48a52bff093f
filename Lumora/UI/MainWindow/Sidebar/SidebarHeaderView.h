#pragma once

#include <QWidget>

namespace Lumora {

// The top of the main sidebar: the application's icon and name.
class SidebarHeaderView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconWidth = 32;

    explicit SidebarHeaderView(QWidget *parent = nullptr);
};

} // namespace Lumora
