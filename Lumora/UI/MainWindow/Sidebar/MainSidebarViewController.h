#pragma once

#include "Lumora/UI/MainWindow/Sidebar/MainSidebarModel.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineViewDelegate.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"

namespace Lumora {

class ClickableOutlineView;
class SidebarNotificationView;

// The main window's left column: header, synchronisation selector, the page rows and the
// notification area, over a MainSidebarModel.
class MainSidebarViewController final : public BaseViewController, public ClickableOutlineViewDelegate {
    Q_OBJECT

public:
    MainSidebarViewController(MainSidebarModel::Selection selection, QuorvantixDI::SimpleResolvable &container,
                              QWidget *parent = nullptr);

    // The one left inset of the logo, the picker and the rows' icons; the rows' selection is
    // inset by kRowsInset from the sidebar's edges and their icons by the rest.
    static constexpr int kInset = 16;
    static constexpr int kRowsInset = SidebarCellLayout::rowsInset;

    MainSidebarModel &model() { return m_model; }
    ClickableOutlineView *outlineView() const { return m_outlineView; }

    void outlineViewDidClick(ClickableOutlineView &outlineView, const QModelIndex &item) override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSelectedRow(std::optional<int> row);

    MainSidebarModel m_model;
    ClickableOutlineView *m_outlineView;
    SidebarNotificationView *m_notificationView;
};

} // namespace Lumora
