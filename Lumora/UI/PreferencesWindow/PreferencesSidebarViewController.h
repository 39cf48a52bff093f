#pragma once

#include "Lumora/UI/PreferencesWindow/PreferencesSidebarModel.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"

namespace Lumora {

class ClickableOutlineView;

// The preferences window's left column: one flat list of the General, Syncs and Advanced rows
// over a PreferencesSidebarModel. The arrow keys move between the tabs; Tab leaves for the page.
class PreferencesSidebarViewController final : public BaseViewController {
    Q_OBJECT

public:
    PreferencesSidebarViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);

    PreferencesSidebarModel &model() { return m_model; }
    ClickableOutlineView *outlineView() const { return m_outlineView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSelectedRow(int row);

    PreferencesSidebarModel m_model;
    ClickableOutlineView *m_outlineView;
};

} // namespace Lumora
