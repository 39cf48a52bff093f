#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

namespace Lumora {

class MatomoUtils;
class PreferencesRepository;
class ToggleView;

// The General page's switches: notifications, opening at start-up and moving deleted files to
// the recycle bin. Each follows the mirror; a change the user makes is recorded when it differs
// from the stored value, then written, and a refused write puts the switch back.
class GeneralPreferencesMiscSection final : public FormSection {
    Q_OBJECT

public:
    GeneralPreferencesMiscSection(PreferencesRepository &repository, std::shared_ptr<MatomoUtils> matomo,
                                  const LumoraLocalizable &texts, QWidget *parent);

    ToggleView *notificationsRow() const { return m_notificationsRow; }
    ToggleView *launchOnStartupRow() const { return m_launchOnStartupRow; }
    ToggleView *moveDeletedFilesRow() const { return m_moveDeletedFilesRow; }

private:
    ToggleView *settingSwitch(const QString &name, const QString &title, const QString &description,
                              bool GeneralPreferencesMiscSection::*state, bool UIParametersInfo::*setting,
                              const QString &event);
    // The binding a switch shows and a rollback writes.
    Binding<bool> shown(const QString &name, bool GeneralPreferencesMiscSection::*state);
    // Published values reach receivers before the mirror holds them: read the one given.
    void updatePropertiesFromParametersInfo(const UIParametersInfo &info);
    void updateNotificationsState(bool areNotificationsEnabled);
    void record(const QString &name) const;
    static QCoro::Task<> writeNotifications(QPointer<GeneralPreferencesMiscSection> self,
                                            QPointer<PreferencesRepository> repository, bool enabled);

    PreferencesRepository &m_repository;
    std::shared_ptr<MatomoUtils> m_matomo;
    bool m_areNotificationsEnabled = true;
    bool m_launchOnStartup = true;
    bool m_moveDeletedFilesToTrash = true;
    ToggleView *m_notificationsRow;
    ToggleView *m_launchOnStartupRow;
    ToggleView *m_moveDeletedFilesRow;
    Platform::Cancellable m_parametersSubscription;
};

} // namespace Lumora
