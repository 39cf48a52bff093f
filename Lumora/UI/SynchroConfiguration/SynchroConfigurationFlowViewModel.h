#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowState.h"
#include "Platform/Collections/OrderedDictionary.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace Lumora {

class MatomoUtils;

// The configuration flow's state machine: the configurations being edited, by drive id in the
// order they were first given, and the screen shown. Every edit is stored at once; the flow ends
// through the caller's callbacks, which close it.
class SynchroConfigurationFlowViewModel final : public QObject {
    Q_OBJECT

public:
    using Configurations = Platform::OrderedDictionary<qint64, SynchroConfiguration>;
    using OnConfirm = std::function<QCoro::Task<>(QList<SynchroConfiguration>)>;
    using OnCancel = std::function<void()>;

    // Without analytics, nothing the user does is recorded.
    SynchroConfigurationFlowViewModel(OnConfirm onConfirm, OnCancel onCancel, std::shared_ptr<MatomoUtils> matomo,
                                      QObject *parent);

    const SynchroConfigurationFlowState &state() const { return m_state; }
    const Configurations &configurations() const { return m_configurations; }
    // The stored configurations in their order.
    QList<SynchroConfiguration> configurationList() const;
    const OnConfirm &onConfirm() const { return m_onConfirm; }
    const OnCancel &onCancel() const { return m_onCancel; }

    // Stores the caller's configurations (a later one of the same drive replaces an earlier one in
    // place); a single configuration opens straight on its form.
    void setupInitialConfigurations(const QList<SynchroConfiguration> &configurations);
    // Shows the stored configuration of the state's drive; a drive not stored changes nothing.
    void navigate(const SynchroConfigurationFlowState &to);
    // Replaces the given fields of the drive's stored configuration, keeping those given as none.
    void updateConfiguration(qint64 driveId, std::optional<SynchroConfiguration::LocalFolder> localFolder,
                             std::optional<QStringList> blackList, std::optional<bool> useNimbra);
    // The form's Confirm: one configuration ends the flow, several go back to the picker.
    QCoro::Task<> saveConfiguration();
    // The form's Cancel: one configuration ends the flow, several go back to the picker.
    void cancelConfiguration();
    // The picker's row opens the configuration's form; the form opens its folder selection.
    void openConfiguration(const SynchroConfiguration &configuration);
    void openFolderSelection(const SynchroConfiguration &configuration);
    // The picker's Confirm and Cancel end the flow through the caller's callbacks, and are then
    // recorded (the callbacks may delete this model meanwhile).
    QCoro::Task<> confirmAll();
    void cancelAll();
    // A folder's box was clicked in the folder selection: recorded as a usage event.
    void folderToggled(bool selected);

Q_SIGNALS:
    // Every assignment, also of an equal state.
    void stateChanged();
    void configurationsChanged();

private:
    void setState(SynchroConfigurationFlowState state);

    SynchroConfigurationFlowState m_state = SynchroConfigurationFlowState::driveSelector();
    Configurations m_configurations;
    OnConfirm m_onConfirm;
    OnCancel m_onCancel;
    std::shared_ptr<MatomoUtils> m_matomo;
};

} // namespace Lumora
