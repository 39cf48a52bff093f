#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

class ElidedLabel;

// The top of the main sidebar: the application's icon and name. The name keeps its full width:
// a name wider than the sidebar is cut at the sidebar's edge and never widens it.
class SidebarHeaderView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconWidth = 32;
    static constexpr int nameSpacing = 8;

    explicit SidebarHeaderView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {iconWidth, iconWidth}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon;
    ElidedLabel *m_name;
};

} // namespace Lumora
