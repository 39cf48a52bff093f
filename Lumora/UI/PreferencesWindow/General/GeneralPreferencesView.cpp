/*
 * Builds the General page and keeps hold of its parts. One view model is created as a child of the
 * page and shared by the version, miscellaneous and help sections, which are stacked from top to
 * bottom in a scrolling form. After construction the page does no work of its own: the staff query
 * goes straight to the model.
 */
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesHelpSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesMiscSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

namespace Lumora {

GeneralPreferencesView::GeneralPreferencesView(PreferencesRepository &repository, PreferencesViewModel &viewModel,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_model(new GeneralPreferencesViewModel(repository, viewModel, container, this))
{
    setObjectName(QStringLiteral("GeneralPreferencesView"));
    // The lookup is dereferenced at once, so it must be registered in the container before the
    // page is built.
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());

    // The sections scroll when the window is shorter than they are, rather than squeeze.
    QVBoxLayout *sections = addScrollingForm(this);
    // The layout's parent is the widget that scrolls; the sections are created on it, not on the
    // page.
    QWidget *form = sections->parentWidget();
    form->setObjectName(QStringLiteral("generalForm"));
    sections->setSpacing(AppPadding::padding16);
    m_versionSection = new GeneralPreferencesVersionSection(
        *m_model, repository, container.resolve<UpdaterRequesting>(), texts, container, form);
    m_miscSection = new GeneralPreferencesMiscSection(*m_model, texts, form);
    m_helpSection = new GeneralPreferencesHelpSection(*m_model, texts, form);
    sections->addWidget(m_versionSection);
    sections->addWidget(m_miscSection);
    sections->addWidget(m_helpSection);
    // The stretch takes the spare height, so in a tall window the sections stay together at the
    // top.
    sections->addStretch(1);
}

bool GeneralPreferencesView::containsStaffUser() const
{
    return m_model->containsStaffUser();
}

} // namespace Lumora
