/*
 * Lays out the folder-choice section once, in the constructor, from its own copy of the
 * configuration. The black list in that copy decides the summary's icon and text, and nothing here
 * refreshes them afterwards. A click on the button goes to the flow together with the same copy,
 * so the flow receives the configuration as it was when the section was built.
 */
#include "Lumora/UI/SynchroConfiguration/Components/FolderFoldersSelectionSection.h"

#include "Lumora/UI/SynchroConfiguration/Components/SectionTitle.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

namespace {
constexpr int kFoldersSectionSpacing = 16;
constexpr int kSummarySpacing = 4;
constexpr int kSummaryIconSide = 12;
} // namespace

// The parameter is moved into m_configuration before the body runs, so the body reads the black
// list through showsCustomSelection() and must not use the emptied parameter.
FolderFoldersSelectionSection::FolderFoldersSelectionSection(SynchroConfiguration configuration,
                                                             SynchroConfigurationFlowViewModel &flow,
                                                             const LumoraLocalizable &texts, QWidget *parent)
    : FormSection(parent), m_configuration(std::move(configuration)), m_flow(&flow)
{
    setObjectName(QStringLiteral("FolderFoldersSelectionSection"));
    rows()->setSpacing(kFoldersSectionSpacing);
    rows()->addWidget(
        makeSectionTitle(texts.labelSyncFolder(), texts.onboardingAdvancedSettingsDriveExclusionDescription(), this));

    // Evaluated once so that icon and text agree: a black list of two folders gives the pencil and
    // the "some" summary, an empty one the check mark and the "none" summary.
    const bool custom = showsCustomSelection();
    auto *row = new QHBoxLayout;
    auto *selectFolders = new BorderedProminentButton(texts.buttonSelectFolders(), this);
    selectFolders->setObjectName(QStringLiteral("buttonSelectFolders"));
    selectFolders->setAccessibleName(texts.buttonSelectFolders());
    row->addWidget(selectFolders, 0, Qt::AlignVCenter);
    auto *summaryRow = new QHBoxLayout;
    summaryRow->setSpacing(kSummarySpacing);
    m_summaryIcon =
        new SymbolView(custom ? LumoraResources::pencil().image() : LumoraResources::checkmarkCircle().image(),
                       ColorToken::textTertiary, kSummaryIconSide, this);
    m_summaryIcon->setObjectName(QStringLiteral("exclusionSummaryIcon"));
    m_summary = plainLabel(custom ? texts.onboardingExclusionSummarySome() : texts.onboardingExclusionSummaryNone(),
                           Font::Tokens::subheadline(), this);
    m_summary->setObjectName(QStringLiteral("exclusionSummary"));
    setForeground(m_summary, ColorToken::textTertiary);
    summaryRow->addWidget(m_summaryIcon, 0, Qt::AlignVCenter);
    summaryRow->addWidget(m_summary, 0, Qt::AlignVCenter);
    row->addLayout(summaryRow);
    // The stretch takes the spare width, which keeps the button and its summary together at the
    // row's leading edge.
    row->addStretch(1);
    rows()->addLayout(row);

    auto *description = plainLabel(texts.selectFoldersToSyncDescription(), Font::Tokens::subheadline(), this);
    description->setObjectName(QStringLiteral("selectFoldersToSyncDescription"));
    // Without wrapping, the long description would set the minimum width of the whole form.
    description->setWordWrap(true);
    setForeground(description, ColorToken::textTertiary);
    rows()->addWidget(description);

    connect(selectFolders, &QPushButton::clicked, this, &FolderFoldersSelectionSection::selectFolders);
}

void FolderFoldersSelectionSection::selectFolders()
{
    // The QPointer turns null when the flow is destroyed first; a late click then does nothing.
    if (m_flow)
        m_flow->openFolderSelection(m_configuration);
}

} // namespace Lumora
