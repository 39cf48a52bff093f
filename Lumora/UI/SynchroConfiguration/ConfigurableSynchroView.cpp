/*
 * Builds one row for a drive from a copy of its configuration: badge, name, two summary lines and
 * a button. The two static functions turn the configuration into styled text, and oneLineLabel
 * makes a label of each. The texts are worked out once, in the constructor, so a row does not
 * follow later changes to the configuration. A press on the button hands the row's copy to the
 * flow.
 */
#include "Lumora/UI/SynchroConfiguration/ConfigurableSynchroView.h"

#include "Lumora/UI/SynchroConfiguration/Components/DriveBadge.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kConfigurableRowTextSpacing = 8;
constexpr int kConfigurableRowLabelSpacing = 2;

// The whole text, with the first occurrence of the piece emphasised.
StyledText emphasisingFirst(const QString &whole, const QString &piece)
{
    // An empty piece is ruled out first, because indexOf finds an empty string at 0 and would lead
    // to an empty emphasis. A piece that does not occur also gives -1, and the text then stays
    // plain.
    const qsizetype at = piece.isEmpty() ? -1 : whole.indexOf(piece);
    if (at < 0)
        return StyledText().text(whole);
    // With "Location: Default" and "Default", at is 10: left(10) gives "Location: ", the piece is
    // emphasised, and mid(17) is empty. Later occurrences of the piece stay plain.
    return StyledText().text(whole.left(at)).emphasis(piece).text(whole.mid(at + piece.size()));
}

QLabel *oneLineLabel(const StyledText &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // The text is set as HTML, so the format is fixed and not left to Qt's detection. The tooltip
    // and the accessible name take the plain text, without the tags.
    label->setTextFormat(Qt::RichText);
    label->setText(text.html());
    label->setToolTip(plainToolTip(text.plainText()));
    label->setAccessibleName(text.plainText());
    label->setFont(Font::Tokens::subheadline());
    label->setWordWrap(false);
    // One line: a long path is cut at the row's edge, the tooltip has it whole.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setForeground(label, ColorToken::textTertiary);
    return label;
}

} // namespace

// The parameter is moved into m_configuration, and the labels read the member. This relies on
// m_configuration being declared before m_location and m_folders in the class.
ConfigurableSynchroView::ConfigurableSynchroView(SynchroConfiguration configuration,
                                                 SynchroConfigurationFlowViewModel &flow,
                                                 const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_configuration(std::move(configuration)), m_flow(&flow),
      m_location(
          oneLineLabel(selectedLocationLabel(m_configuration, texts), QStringLiteral("selectedLocationLabel"), this)),
      m_folders(oneLineLabel(synchronizedFoldersLabel(m_configuration, texts),
                             QStringLiteral("synchronizedFoldersLabel"), this)),
      m_configure(new QPushButton(texts.buttonConfigure(), this))
{
    // The drive's id in the name tells the rows of several drives apart.
    setObjectName(QStringLiteral("ConfigurableSynchroView_%1").arg(m_configuration.id()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    auto *summary = new QHBoxLayout;
    summary->addWidget(makeDriveBadge(m_configuration.drive, this), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(kConfigurableRowTextSpacing);
    auto *name = plainLabel(m_configuration.drive.name(), Font::Tokens::bodyEmphasized(), this);
    name->setObjectName(QStringLiteral("driveName"));
    setForeground(name, ColorToken::textPrimary);
    column->addWidget(name);
    auto *labels = new QVBoxLayout;
    labels->setSpacing(kConfigurableRowLabelSpacing);
    labels->addWidget(m_location);
    labels->addWidget(m_folders);
    column->addLayout(labels);
    summary->addLayout(column, 1);
    // The stretch gives the summary all the width the button leaves. The one-line labels ignore
    // their own text width, so they live on this share.
    row->addLayout(summary, 1);

    m_configure->setObjectName(QStringLiteral("buttonConfigure"));
    m_configure->setAccessibleName(texts.buttonConfigure());
    row->addWidget(m_configure, 0, Qt::AlignVCenter);
    connect(m_configure, &QPushButton::clicked, this, &ConfigurableSynchroView::configure);
}

StyledText ConfigurableSynchroView::selectedLocationLabel(const SynchroConfiguration &configuration,
                                                          const LumoraLocalizable &texts)
{
    const auto &folder = configuration.localFolder;
    const QString location =
        !folder.url || folder.isDefault ? texts.syncFolderDefaultLocation() : folder.url->toLocalFile();
    return emphasisingFirst(texts.onboardingAdvancedSettingsDriveSelectionLocationMac(location), location);
}

StyledText ConfigurableSynchroView::synchronizedFoldersLabel(const SynchroConfiguration &configuration,
                                                             const LumoraLocalizable &texts)
{
    // Only whether the list is empty counts: one folder left out and fifty give the same summary.
    const QString summary = configuration.blackList.isEmpty() ? texts.onboardingExclusionSummaryNone()
                                                              : texts.onboardingExclusionSummarySome();
    return emphasisingFirst(texts.onboardingAdvancedSettingsDriveSelectionExclusionMac(summary), summary);
}

void ConfigurableSynchroView::configure()
{
    // The row does not own the flow. Once the flow is destroyed the QPointer is null and a press
    // does nothing.
    if (m_flow)
        m_flow->openConfiguration(m_configuration);
}

} // namespace Lumora
