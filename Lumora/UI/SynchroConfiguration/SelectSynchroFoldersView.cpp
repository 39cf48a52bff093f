/*
 * Shows the folder tree of one drive and edits a working copy of its blacklist. The tree reads and
 * writes m_blackList through a binding, while the configuration the view was given stays as it
 * was. Confirm passes the set to the flow as a list and then navigates; Cancel only navigates, so
 * the working copy is dropped.
 */
#include "Lumora/UI/SynchroConfiguration/SelectSynchroFoldersView.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

SelectSynchroFoldersView::SelectSynchroFoldersView(qint64 userDbId, SynchroConfiguration configuration,
                                                   SynchroConfigurationFlowViewModel &flow,
                                                   const LumoraLocalizable &texts,
                                                   QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : SynchroConfigurationScreen(QStringLiteral("SelectSynchroFoldersView"), parent),
      m_configuration(std::move(configuration)), m_flow(&flow),
      m_blackList(m_configuration.blackList.begin(), m_configuration.blackList.end())
{
    // The set is filled from m_configuration in the initialiser list, so it must be declared after
    // it. Turning the list into a set drops duplicates: a, b, a becomes a and b.
    m_folders = new FoldersToSynchroView(
        Binding<QSet<QString>>(
            this, [this] { return m_blackList; }, [this](const QSet<QString> &value) { m_blackList = value; }),
        m_blackList,
        EngineFileTreeChildrenFetcher::create(qint32(userDbId), qint32(m_configuration.drive.id()), std::nullopt,
                                              container),
        texts, this);
    // The flow is the receiver, so Qt ends this connection by itself when the flow is destroyed.
    connect(m_folders, &FoldersToSynchroView::folderToggled, m_flow.data(),
            &SynchroConfigurationFlowViewModel::folderToggled);
    content()->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16, 0);
    content()->addWidget(m_folders);

    QPushButton *validate = ButtonRow::makeButton(texts.buttonValidate(), ButtonRow::Role::main, this);
    setUpButtons(validate, texts);
    connect(validate, &QPushButton::clicked, this, &SelectSynchroFoldersView::confirm);
    connect(cancelButton(), &QPushButton::clicked, this, &SelectSynchroFoldersView::backToForm);
}

void SelectSynchroFoldersView::confirm()
{
    // Only the blacklist carries a value; the two other settings are passed as nullopt. A QSet has
    // no fixed order, so ids that came in as a, b may go out as b, a. The update is sent before
    // the navigation below.
    if (m_flow)
        m_flow->updateConfiguration(m_configuration.id(), std::nullopt,
                                    QStringList(m_blackList.begin(), m_blackList.end()), std::nullopt);
    backToForm();
}

void SelectSynchroFoldersView::backToForm()
{
    // Both buttons end here, and without a flow there is nowhere to go, so the view stays as it
    // is.
    if (m_flow)
        m_flow->navigate(SynchroConfigurationFlowState::configureSynchro(m_configuration));
}

} // namespace Lumora
