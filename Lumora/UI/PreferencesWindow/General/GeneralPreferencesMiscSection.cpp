#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesMiscSection.h"

#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "Lumora/UI/PreferencesWindow/General/NotificationSwitch.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "Platform/Async/Spawn.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

GeneralPreferencesMiscSection::GeneralPreferencesMiscSection(PreferencesRepository &repository,
                                                             std::shared_ptr<MatomoUtils> matomo,
                                                             const LumoraLocalizable &texts, QWidget *parent)
    : FormSection(parent), m_repository(repository), m_matomo(std::move(matomo))
{
    setObjectName(QStringLiteral("GeneralPreferencesMiscSection"));
    m_notificationsRow = new ToggleView(texts.labelNotifications(), QString(), std::nullopt,
                                        Binding<bool>(
                                            this, [this] { return m_areNotificationsEnabled; },
                                            [this](const bool &on) {
                                                m_areNotificationsEnabled = on;
                                                updateNotificationsState(on);
                                            }),
                                        QString(), this);
    m_notificationsRow->setObjectName(QStringLiteral("labelNotifications"));
    m_notificationsRow->findChild<LabelContainerView *>()->descriptionLabel()->hide();
    m_launchOnStartupRow =
        settingSwitch(QStringLiteral("openLumoraAtStartupSetting"), texts.openLumoraAtStartupSetting(), QString(),
                      &GeneralPreferencesMiscSection::m_launchOnStartup, &UIParametersInfo::launchOnStartup,
                      QStringLiteral("changeAutoStart"));
    m_moveDeletedFilesRow = settingSwitch(
        QStringLiteral("moveDeletedFilesToRecycleBinSetting"), texts.moveDeletedFilesToRecycleBinSetting(),
        texts.moveDeletedFilesToRecycleBinWarning(), &GeneralPreferencesMiscSection::m_moveDeletedFilesToTrash,
        &UIParametersInfo::moveDeletedFilesToTrash, QStringLiteral("changeMoveToTrash"));
    m_moveDeletedFilesRow->findChild<LabelContainerView *>()->descriptionLabel()->setObjectName(
        QStringLiteral("moveDeletedFilesToRecycleBinWarning"));
    rows()->addWidget(m_notificationsRow);
    rows()->addWidget(m_launchOnStartupRow);
    rows()->addWidget(m_moveDeletedFilesRow);

    // Gives the mirror at once, then each change, whoever made it.
    QPointer<GeneralPreferencesMiscSection> self(this);
    m_parametersSubscription = repository.parametersInfoPublisher().sink([self](const UIParametersInfo &info) {
        if (self)
            self->updatePropertiesFromParametersInfo(info);
    });
}

Binding<bool> GeneralPreferencesMiscSection::shown(const QString &name, bool GeneralPreferencesMiscSection::*state)
{
    return Binding<bool>(
        this, [this, state] { return this->*state; },
        [this, name, state](const bool &value) {
            this->*state = value;
            if (auto *row = findChild<ToggleView *>(name))
                row->refresh();
        });
}

ToggleView *GeneralPreferencesMiscSection::settingSwitch(const QString &name, const QString &title,
                                                         const QString &description,
                                                         bool GeneralPreferencesMiscSection::*state,
                                                         bool UIParametersInfo::*setting, const QString &event)
{
    const Binding<bool> rollback = shown(name, state);
    auto *row = new ToggleView(title, description, std::nullopt,
                               Binding<bool>(
                                   this, [this, state] { return this->*state; },
                                   [this, state, setting, event, rollback](const bool &on) {
                                       this->*state = on;
                                       // Recorded at the change, whatever becomes of the write.
                                       if (on != m_repository.parametersInfo().*setting)
                                           record(event);
                                       updateRepositoryValue(rollback, setting, on, m_repository);
                                   }),
                               QString(), this);
    row->setObjectName(name);
    if (description.isEmpty())
        row->findChild<LabelContainerView *>()->descriptionLabel()->hide();
    return row;
}

void GeneralPreferencesMiscSection::updatePropertiesFromParametersInfo(const UIParametersInfo &info)
{
    m_areNotificationsEnabled = NotificationSwitch::isOn(info.notificationsState);
    m_launchOnStartup = info.launchOnStartup;
    m_moveDeletedFilesToTrash = info.moveDeletedFilesToTrash;
    // Filling sets the switches only: nothing is recorded or written.
    m_notificationsRow->refresh();
    m_launchOnStartupRow->refresh();
    m_moveDeletedFilesRow->refresh();
}

void GeneralPreferencesMiscSection::updateNotificationsState(bool areNotificationsEnabled)
{
    const UINotificationState wanted = NotificationSwitch::state(areNotificationsEnabled);
    if (wanted == m_repository.parametersInfo().notificationsState)
        return;
    record(QStringLiteral("changeNotifications"));
    Platform::spawnNextTurn(
        [self = QPointer<GeneralPreferencesMiscSection>(this),
         repository = QPointer<PreferencesRepository>(&m_repository),
         areNotificationsEnabled] { return writeNotifications(self, repository, areNotificationsEnabled); },
        QStringLiteral("GeneralPreferencesMiscSection.writeNotifications"));
}

QCoro::Task<> GeneralPreferencesMiscSection::writeNotifications(QPointer<GeneralPreferencesMiscSection> self,
                                                                QPointer<PreferencesRepository> repository,
                                                                bool enabled)
{
    if (!repository)
        co_return;
    try {
        co_await repository->update(&UIParametersInfo::notificationsState, NotificationSwitch::state(enabled));
    } catch (...) {
        // The repository has logged it and kept the stored state, which the switch shows again.
        if (self && repository) {
            self->m_areNotificationsEnabled = NotificationSwitch::isOn(repository->parametersInfo().notificationsState);
            self->m_notificationsRow->refresh();
        }
    }
}

void GeneralPreferencesMiscSection::record(const QString &name) const
{
    if (m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::generalSettingsPage(), MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
