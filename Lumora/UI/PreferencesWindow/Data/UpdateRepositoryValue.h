#pragma once

#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/Spawn.h"

#include <QPointer>

namespace Lumora {

namespace UpdateRepositoryValueDetail {

template <class T>
QCoro::Task<> run(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                  QPointer<PreferencesRepository> repository)
{
    // A control filled from the mirror, following it or put back to it holds the mirror's value:
    // nothing is written, which also ends the change a rollback reports.
    if (!repository || repository->parametersInfo().*setting == newValue)
        co_return;
    try {
        co_await repository->update(setting, newValue);
    } catch (...) {
        // The repository has logged it; the control goes back to what the engine last confirmed.
        if (repository)
            binding.set(repository->parametersInfo().*setting);
    }
}

} // namespace UpdateRepositoryValueDetail

// How a page writes the value one of its controls now holds: on the next turn, unless the mirror
// holds it already; when the write fails, the control's binding gets the mirror's value back.
// Returns at once. The binding must stay safe to set after its control is gone.
template <class T>
void updateRepositoryValue(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                           PreferencesRepository &repository)
{
    Platform::spawnNextTurn(
        [binding = std::move(binding), setting, newValue = std::move(newValue),
         repository = QPointer<PreferencesRepository>(&repository)] {
            return UpdateRepositoryValueDetail::run(binding, setting, newValue, repository);
        },
        QStringLiteral("updateRepositoryValue"));
}

} // namespace Lumora
