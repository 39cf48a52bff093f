#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "Platform/Async/TaskGuard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class SynchroConfigurationFlowViewModel;

// The "Stored online" switch of the configuration form: follows the stored flag when the section
// appears, and asks the engine whether the form's folder takes on-demand files; where it cannot,
// the switch goes off and is disabled. Every change of the switch, by hand or not, is recorded
// and stored in the flow at once.
class NimbraSelectionModel final : public QObject {
    Q_OBJECT

public:
    NimbraSelectionModel(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                         QuorvantixDI::SimpleResolvable &container, QObject *parent);

    bool useNimbra() const { return m_useNimbra; }
    bool supportsNimbra() const { return m_supportsNimbra; }

    void setUseNimbra(bool value);
    // The section came on screen: the stored flag, then the support check of the form's folder.
    void appear();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> checkSupport(Platform::GuardedOwner<NimbraSelectionModel> self, QUrl folder);

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    QuorvantixDI::SimpleResolvable &m_container;
    bool m_useNimbra = true;
    bool m_supportsNimbra = true;
};

} // namespace Lumora
