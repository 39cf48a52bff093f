#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>

namespace Lumora {

class GeneralPreferencesViewModel;
class ToggleView;

// The General page's switches: notifications, opening at start-up and moving deleted files to
// the recycle bin. Each shows the page's model and hands it the user's changes; the model records,
// writes and rolls back.
class GeneralPreferencesMiscSection final : public FormSection {
    Q_OBJECT

public:
    GeneralPreferencesMiscSection(GeneralPreferencesViewModel &model, const LumoraLocalizable &texts, QWidget *parent);

    ToggleView *notificationsRow() const { return m_notificationsRow; }
    ToggleView *launchOnStartupRow() const { return m_launchOnStartupRow; }
    ToggleView *moveDeletedFilesRow() const { return m_moveDeletedFilesRow; }

private:
    ToggleView *settingSwitch(const QString &name, const QString &title, const QString &description,
                              bool (GeneralPreferencesViewModel::*get)() const,
                              void (GeneralPreferencesViewModel::*set)(bool));
    void refresh();

    QPointer<GeneralPreferencesViewModel> m_model;
    ToggleView *m_notificationsRow;
    ToggleView *m_launchOnStartupRow;
    ToggleView *m_moveDeletedFilesRow;
};

} // namespace Lumora
