#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

GeneralPreferencesVersionSection::GeneralPreferencesVersionSection(PreferencesRepository &repository,
                                                                   std::shared_ptr<UpdaterRequesting> updater,
                                                                   const LumoraLocalizable &texts,
                                                                   QuorvantixDI::SimpleResolvable &container,
                                                                   QWidget *parent)
    : FormSection(parent), m_repository(repository), m_texts(texts), m_container(container),
      m_versionManagement(new VersionManagementView(std::move(updater), repository, texts, container, this))
{
    setObjectName(QStringLiteral("GeneralPreferencesVersionSection"));
    rows()->addWidget(m_versionManagement);

    auto *betaContent = new QWidget(this);
    auto *betaRow = new QHBoxLayout(betaContent);
    betaRow->setContentsMargins(0, 0, 0, 0);
    m_betaLabel = plainLabel(m_betaOption.rowText(texts), font(), betaContent);
    m_betaLabel->setObjectName(QStringLiteral("betaOption"));
    setForeground(m_betaLabel, ColorToken::textSecondary);
    m_betaButton = new InformationButton(
        texts.releaseChannelBeta(), [this] { showDistributionChannelSheet(); }, betaContent);
    m_betaButton->setObjectName(QStringLiteral("isShowingDistributionChannelSheet"));
    betaRow->addWidget(m_betaLabel, 0, Qt::AlignVCenter);
    betaRow->addWidget(m_betaButton, 0, Qt::AlignVCenter);
    auto *beta = new LabeledContent(texts.releaseChannelBeta(), betaContent, this);
    beta->setObjectName(QStringLiteral("releaseChannelBeta"));
    rows()->addWidget(beta);

    m_aboutButton = new InformationButton(
        texts.aboutLumora(),
        [this] {
            if (const auto app = m_container.resolve<AppDelegating>())
                app->showAboutPanel();
        },
        this);
    m_aboutButton->setObjectName(QStringLiteral("showAboutPanel"));
    auto *about = new LabeledContent(texts.aboutLumora(), m_aboutButton, this);
    about->setObjectName(QStringLiteral("aboutLumora"));
    rows()->addWidget(about);

    // Gives the mirror at once, then each change, whoever made it.
    QPointer<GeneralPreferencesVersionSection> self(this);
    m_parametersSubscription = repository.parametersInfoPublisher().sink([self](const UIParametersInfo &info) {
        if (self)
            self->updatePropertiesFromParametersInfo(info);
    });
}

void GeneralPreferencesVersionSection::updatePropertiesFromParametersInfo(const UIParametersInfo &info)
{
    m_betaOption = BetaOption::fromChannel(info.distributionChannel);
    m_betaLabel->setText(m_betaOption.rowText(m_texts));
}

void GeneralPreferencesVersionSection::showDistributionChannelSheet()
{
    if (m_sheet)
        return;
    // A new sheet each time, so it starts from the stored channel and the staff flag of now.
    m_sheet = new DistributionChannelView(
        m_repository, m_containsStaffUser, m_texts,
        [container = &m_container] {
            if (const auto matomo = container->resolve<MatomoUtils>())
                matomo->track(MatomoUtils::EventCategory::generalSettingsPage(), MatomoUtils::UserAction::click,
                              QStringLiteral("changeReleaseChannel"));
        },
        window());
    SheetHost::present(m_sheet);
}

} // namespace Lumora
