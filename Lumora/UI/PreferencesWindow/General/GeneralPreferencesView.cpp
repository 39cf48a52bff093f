#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesHelpSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesMiscSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

#include <algorithm>

namespace Lumora {

GeneralPreferencesView::GeneralPreferencesView(PreferencesRepository &repository, PreferencesViewModel &viewModel,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneralPreferencesView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    const auto matomo = container.resolve<MatomoUtils>();
    const auto hosts = container.resolve<ServiceHosts>();

    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("generalForm"));
    auto *sections = new QVBoxLayout(form);
    sections->setSpacing(AppPadding::padding16);
    m_versionSection = new GeneralPreferencesVersionSection(repository, container.resolve<UpdaterRequesting>(), texts,
                                                            container, form);
    m_miscSection = new GeneralPreferencesMiscSection(repository, matomo, texts, form);
    m_helpSection = new GeneralPreferencesHelpSection(
        matomo, container.resolve<Platform::URLOpening>(), hosts ? URLConstants::help(*hosts) : QUrl(),
        texts.feedbackURL(),
        [&container](const QString &line) { Logger(Logger::viewCategory(), container).warning(line); }, texts, form);
    sections->addWidget(m_versionSection);
    sections->addWidget(m_miscSection);
    sections->addWidget(m_helpSection);
    sections->addStretch(1);
    groupedFormatStyle(form, SystemPlatformFeatures());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(form);

    // Followed so that a staff user signing in offers the staff channels at the next opening.
    m_usersSubscription = viewModel.usersPublisher().sink([this](const QList<UIUser> &users) {
        m_containsStaffUser = std::any_of(users.begin(), users.end(), [](const UIUser &user) { return user.isStaff; });
        m_versionSection->setContainsStaffUser(m_containsStaffUser);
    });
}

} // namespace Lumora
