/*
 * Builds three switch rows through one helper, each bound to a getter and setter pair of the
 * page's model. A user's change goes through the row's binding to the model's setter, and the
 * model's changed signal comes back to refresh the rows. The rows keep no setting here, so a value
 * the model puts back reaches the switch by the same path.
 */
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesMiscSection.h"

#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

GeneralPreferencesMiscSection::GeneralPreferencesMiscSection(GeneralPreferencesViewModel &model,
                                                             const LumoraLocalizable &texts, QWidget *parent)
    : FormSection(parent), m_model(&model)
{
    setObjectName(QStringLiteral("GeneralPreferencesMiscSection"));
    // The empty description makes settingSwitch hide the description label of this row and the
    // next.
    m_notificationsRow = settingSwitch(QStringLiteral("labelNotifications"), texts.labelNotifications(), QString(),
                                       &GeneralPreferencesViewModel::areNotificationsEnabled,
                                       &GeneralPreferencesViewModel::setNotificationsEnabled);
    m_launchOnStartupRow =
        settingSwitch(QStringLiteral("openLumoraAtStartupSetting"), texts.openLumoraAtStartupSetting(), QString(),
                      &GeneralPreferencesViewModel::launchOnStartup, &GeneralPreferencesViewModel::setLaunchOnStartup);
    m_moveDeletedFilesRow = settingSwitch(
        QStringLiteral("moveDeletedFilesToRecycleBinSetting"), texts.moveDeletedFilesToRecycleBinSetting(),
        texts.moveDeletedFilesToRecycleBinWarning(), &GeneralPreferencesViewModel::moveDeletedFilesToTrash,
        &GeneralPreferencesViewModel::setMoveDeletedFilesToTrash);
    // The one row with a description gets a name for that label too. findChild must find the
    // LabelContainerView inside the row, since its result is used unchecked.
    m_moveDeletedFilesRow->findChild<LabelContainerView *>()->descriptionLabel()->setObjectName(
        QStringLiteral("moveDeletedFilesToRecycleBinWarning"));
    rows()->addWidget(m_notificationsRow);
    rows()->addWidget(m_launchOnStartupRow);
    rows()->addWidget(m_moveDeletedFilesRow);

    // Connected last, because refresh() uses all three row pointers and they have no value until
    // the calls above have run.
    connect(&model, &GeneralPreferencesViewModel::changed, this, &GeneralPreferencesMiscSection::refresh);
}

// Takes the model's accessors as member pointers, so a new switch needs one call here plus its
// line in refresh(). The returned row is a child of this section, but the caller still has to add
// it to the layout.
ToggleView *GeneralPreferencesMiscSection::settingSwitch(const QString &name, const QString &title,
                                                         const QString &description,
                                                         bool (GeneralPreferencesViewModel::*get)() const,
                                                         void (GeneralPreferencesViewModel::*set)(bool))
{
    // Both lambdas go through the weak m_model: once the model is gone, the switch reads as off
    // and a change is dropped.
    auto *row = new ToggleView(title, description, std::nullopt,
                               Binding<bool>(
                                   this, [this, get] { return m_model && (m_model->*get)(); },
                                   [this, set](const bool &on) {
                                       if (m_model)
                                           (m_model->*set)(on);
                                   }),
                               QString(), this);
    row->setObjectName(name);
    // An empty text alone would leave the label in the row, so it is hidden explicitly.
    if (description.isEmpty())
        row->findChild<LabelContainerView *>()->descriptionLabel()->hide();
    return row;
}

// The signal's handler takes no argument saying which setting changed, so all three rows are
// refreshed each time.
void GeneralPreferencesMiscSection::refresh()
{
    m_notificationsRow->refresh();
    m_launchOnStartupRow->refresh();
    m_moveDeletedFilesRow->refresh();
}

} // namespace Lumora
