/*
 * Holds the on-demand switch's value and whether the folder supports it. Changes by hand, by the
 * stored flag and by the support check all pass through setUseNimbra(), which records, stores and
 * announces them. The check runs detached and may outlive the model, so it holds a guarded owner
 * instead of a plain pointer.
 */
#include "Lumora/UI/SynchroConfiguration/Components/NimbraSelectionModel.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationEvents.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

NimbraSelectionModel::NimbraSelectionModel(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                                           QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_flow(&flow), m_container(container)
{
}

void NimbraSelectionModel::setUseNimbra(bool value)
{
    // An unchanged value is neither recorded nor stored: the switch starts on, so appear() with a
    // stored "on" has no effect here.
    if (m_useNimbra == value)
        return;
    m_useNimbra = value;
    SynchroConfigurationEvents::track(m_container, SynchroConfigurationEvents::kChangeSyncMode, value);
    if (m_flow)
        m_flow->updateConfiguration(m_configuration.id(), std::nullopt, std::nullopt, value);
    Q_EMIT changed();
}

void NimbraSelectionModel::appear()
{
    setUseNimbra(m_configuration.useNimbra);
    // The form's copy keeps its folder while the form is open: one check per appearance.
    if (m_configuration.localFolder.url)
        Platform::runDetached(checkSupport(Platform::GuardedOwner<NimbraSelectionModel>(this, m_container.lifetime()),
                                           *m_configuration.localFolder.url),
                              QStringLiteral("On-demand support check"));
}

QCoro::Task<> NimbraSelectionModel::checkSupport(Platform::GuardedOwner<NimbraSelectionModel> self, QUrl folder)
{
    bool supported = false;
    try {
        supported = co_await SyncCreationService({&self->m_container, {}, {}}).canUseNimbra(folder);
    } catch (...) {
        // Unanswered: the switch stays as it is.
        co_return;
    }
    // The model may have gone during the wait; its members are touched only after this test.
    if (!self)
        co_return;
    if (supported) {
        // Support starts as true, so a first positive answer leaves a stored "off" alone. Only a
        // change from unsupported to supported turns the switch on.
        if (!self->m_supportsNimbra)
            self->setUseNimbra(true);
        self->m_supportsNimbra = true;
    } else {
        // This returns early when the switch is already off, so the flow is written below in
        // either case.
        self->setUseNimbra(false);
        self->m_supportsNimbra = false;
        if (self->m_flow)
            self->m_flow->updateConfiguration(self->m_configuration.id(), std::nullopt, std::nullopt, false);
    }
    // Needed even after setUseNimbra() has emitted, because m_supportsNimbra changes after that
    // call.
    Q_EMIT self->changed();
}

} // namespace Lumora
