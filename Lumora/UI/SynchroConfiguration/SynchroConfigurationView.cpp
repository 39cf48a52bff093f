/*
 * Builds the form of one configuration from top to bottom: the drive's badge and name, three
 * editing sections and the buttons. The sections are given the flow's model to work on, so the
 * buttons carry no form data: Confirm awaits saveConfiguration and Cancel calls
 * cancelConfiguration. m_configuration is the copy the form was opened with, and nothing here
 * assigns it again after construction.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationView.h"

#include "Lumora/UI/SynchroConfiguration/Components/DriveBadge.h"
#include "Lumora/UI/SynchroConfiguration/Components/FolderFoldersSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/Components/NimbraSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The parameter is moved into m_configuration, so the body must read the member and not the
// parameter.
SynchroConfigurationView::SynchroConfigurationView(SynchroConfiguration configuration,
                                                   SynchroConfigurationFlowViewModel &flow,
                                                   const LumoraLocalizable &texts,
                                                   QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : SynchroConfigurationScreen(QStringLiteral("SynchroConfigurationView"), parent),
      m_configuration(std::move(configuration)), m_flow(&flow)
{
    auto *form = new ScrollingForm(this);
    content()->addWidget(form);

    // Made without a parent because its section does not exist yet; setHeader hands it over below.
    auto *header = plainLabel(texts.onBoardingAdvancedSettingsDriveTitle(), Font::Tokens::headline(), nullptr);
    header->setObjectName(QStringLiteral("header"));
    setForeground(header, ColorToken::textPrimary);
    auto *driveSection = new FormSection(form->column()->parentWidget());
    driveSection->setHeader(header);
    driveSection->setObjectName(QStringLiteral("driveSection"));
    // Has no parent until addLayout puts it into the section's rows. The badge and the name are
    // given the section as parent directly.
    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(makeDriveBadge(m_configuration.drive, driveSection), 0, Qt::AlignVCenter);
    auto *driveName = plainLabel(m_configuration.drive.name(), Font::Tokens::bodyEmphasized(), driveSection);
    driveName->setObjectName(QStringLiteral("driveName"));
    setForeground(driveName, ColorToken::textSecondary);
    // With stretch 1 against the badge's 0, the name takes all the spare width.
    driveRow->addWidget(driveName, 1, Qt::AlignVCenter);
    driveSection->rows()->addLayout(driveRow);
    form->column()->addWidget(driveSection);

    QWidget *formBody = form->column()->parentWidget();
    m_folderSection = new SynchroFolderSelectionSection(m_configuration, flow, texts, container, formBody);
    m_foldersSection = new FolderFoldersSelectionSection(m_configuration, flow, texts, formBody);
    m_nimbraSection = new NimbraSelectionSection(m_configuration, flow, texts, container, formBody);
    form->column()->addWidget(m_folderSection);
    form->column()->addWidget(m_foldersSection);
    form->column()->addWidget(m_nimbraSection);
    form->column()->addStretch(1);

    // A coroutine lambda's captures live in the lambda object and not in the coroutine's frame.
    // The flow pointer is therefore read only before the await, since the button holding the
    // lambda may be gone when it resumes.
    auto *confirm = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isLoading; }, [this](const bool &loading) { setLoading(loading); }),
        [flow = m_flow]() -> QCoro::Task<> {
            if (flow)
                co_await flow->saveConfiguration();
        },
        texts.buttonValidate(), container.resolve<Platform::Clock>(), this);
    setUpButtons(confirm, texts);
    // With this as context the connection ends with the form; the check covers a model deleted
    // before it.
    connect(cancelButton(), &QPushButton::clicked, this, [this] {
        if (m_flow)
            m_flow->cancelConfiguration();
    });
}

// Called through the Confirm button's binding. It keeps Cancel disabled while the flag is set, so
// the form cannot be left by that button in the middle of a save.
void SynchroConfigurationView::setLoading(bool loading)
{
    m_isLoading = loading;
    cancelButton()->setEnabled(!loading);
}

} // namespace Lumora
