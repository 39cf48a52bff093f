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

class GeneralPreferencesViewModel;
class InformationButton;
class PreferencesRepository;
class SheetSlot;
class UpdaterRequesting;
class VersionManagementView;

// The General page's first section: the update row, the beta programme's row, which opens its
// sheet, and the About row. The beta row and the About row bind to the page's model.
class GeneralPreferencesVersionSection final : public FormSection {
    Q_OBJECT

public:
    // The update row's model reads the repository and asks the updater.
    GeneralPreferencesVersionSection(GeneralPreferencesViewModel &model, PreferencesRepository &repository,
                                     std::shared_ptr<UpdaterRequesting> updater, const LumoraLocalizable &texts,
                                     QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    BetaOption betaOption() const;

    VersionManagementView *versionManagementView() const { return m_versionManagement; }
    InformationButton *betaButton() const { return m_betaButton; }
    InformationButton *aboutButton() const { return m_aboutButton; }
    // The sheet while it shows.
    DistributionChannelView *distributionChannelSheet() const;

    void showDistributionChannelSheet();

private:
    void refresh();

    QPointer<GeneralPreferencesViewModel> m_model;
    LumoraLocalizable m_texts;
    VersionManagementView *m_versionManagement;
    QLabel *m_betaLabel;
    InformationButton *m_betaButton;
    InformationButton *m_aboutButton;
    SheetSlot *m_sheet;
};

} // namespace Lumora
