#pragma once

#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QPointer>

#include <memory>

class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class InformationButton;
class PreferencesRepository;
class UpdaterRequesting;
class VersionManagementView;

// The General page's first section: the update row, the beta programme's row, which opens its
// sheet, and the About row.
class GeneralPreferencesVersionSection final : public FormSection {
    Q_OBJECT

public:
    GeneralPreferencesVersionSection(PreferencesRepository &repository, std::shared_ptr<UpdaterRequesting> updater,
                                     const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container,
                                     QWidget *parent);

    BetaOption betaOption() const { return m_betaOption; }
    void setContainsStaffUser(bool containsStaffUser) { m_containsStaffUser = containsStaffUser; }

    VersionManagementView *versionManagementView() const { return m_versionManagement; }
    InformationButton *betaButton() const { return m_betaButton; }
    InformationButton *aboutButton() const { return m_aboutButton; }
    // The sheet while it shows.
    DistributionChannelView *distributionChannelSheet() const { return m_sheet; }

    void showDistributionChannelSheet();

private:
    // Published values reach receivers before the mirror holds them: read the one given.
    void updatePropertiesFromParametersInfo(const UIParametersInfo &info);

    PreferencesRepository &m_repository;
    LumoraLocalizable m_texts;
    QuorvantixDI::SimpleResolvable &m_container;
    BetaOption m_betaOption = BetaOption::doNotJoin;
    bool m_containsStaffUser = false;
    VersionManagementView *m_versionManagement;
    QLabel *m_betaLabel;
    InformationButton *m_betaButton;
    InformationButton *m_aboutButton;
    QPointer<DistributionChannelView> m_sheet;
    Platform::Cancellable m_parametersSubscription;
};

} // namespace Lumora
