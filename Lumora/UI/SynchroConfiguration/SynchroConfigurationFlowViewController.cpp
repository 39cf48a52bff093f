/*
 * Wraps the flow view in a dialog presented as a sheet over a window. The caller opens it with
 * present and ends it with dismiss. A close by the user goes through reject, which clicks the
 * current screen's Cancel, so the flow's model decides whether that leads back to the picker or
 * ends the flow.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

SynchroConfigurationFlowViewController::SynchroConfigurationFlowViewController(
    qint64 userDbId, QList<SynchroConfiguration> configurations, SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
    SynchroConfigurationFlowViewModel::OnCancel onCancel, QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QDialog(nullptr),
      m_flowView(new SynchroConfigurationFlowView(userDbId, std::move(configurations), std::move(onConfirm),
                                                  std::move(onCancel), container, this))
{
    setObjectName(QStringLiteral("SynchroConfigurationFlowViewController"));
    // QDialog was given no parent, so this call is where the window to cover is passed on.
    SheetHost::configure(this, parent);
    setWindowTitle(LumoraLocalizable(*container.resolve<LocalizedTextLookup>()).buttonAdvancedParameters());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_flowView);
    resize(kContentSize);
}

SynchroConfigurationFlowViewController *SynchroConfigurationFlowViewController::present(
    qint64 userDbId, QList<SynchroConfiguration> configurations, SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
    SynchroConfigurationFlowViewModel::OnCancel onCancel, QuorvantixDI::SimpleResolvable &container, QWidget *parent)
{
    auto *sheet = new SynchroConfigurationFlowViewController(userDbId, std::move(configurations), std::move(onConfirm),
                                                             std::move(onCancel), container, parent);
    SheetHost::present(sheet);
    return sheet;
}

// done does not go through reject, so this also works while Cancel is disabled.
void SynchroConfigurationFlowViewController::dismiss()
{
    // Not close(): the sheet takes a close as its current screen's Cancel.
    done(QDialog::Accepted);
}

void SynchroConfigurationFlowViewController::reject()
{
    auto *screen = m_flowView->screen();
    // The button is found by its object name; a screen without a button of that name cannot be
    // closed from the title bar.
    auto *cancel = screen ? screen->findChild<QPushButton *>(QStringLiteral("buttonCancel")) : nullptr;
    // With Cancel missing or disabled the request is dropped and the sheet stays open, since the
    // base class's reject is not called.
    if (cancel && cancel->isEnabled())
        cancel->click();
}

} // namespace Lumora
