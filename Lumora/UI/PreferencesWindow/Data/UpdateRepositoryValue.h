#pragma once

#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/Spawn.h"

#include <QPointer>

#include <functional>

namespace Lumora {

namespace UpdateRepositoryValueDetail {

template <class T>
QCoro::Task<> run(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                  QPointer<PreferencesRepository> repository, std::function<T()> stored)
{
    // A control filled from the stored value, following it or put back to it holds that value:
    // nothing is written, which also ends the change a rollback reports.
    if (!repository || stored() == newValue)
        co_return;
    try {
        co_await repository->update(setting, newValue);
    } catch (...) {
        // The repository has logged it (a skipped write too); the control goes back to the stored
        // value.
        if (repository)
            binding.set(stored());
    }
}

} // namespace UpdateRepositoryValueDetail

// How a page writes the value one of its controls now holds: on the next turn, unless the stored
// value is that value already; when the write fails or is skipped, the control's binding gets the
// stored value back. The stored value is the repository's mirror, or what `stored` reads (a page
// that compares with the settings observer's copy). Returns at once. The binding must stay safe
// to set after its control is gone, and `stored` safe to call while the repository lives.
template <class T>
void updateRepositoryValue(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                           PreferencesRepository &repository, std::function<T()> stored)
{
    Platform::spawnNextTurn(
        [binding = std::move(binding), setting, newValue = std::move(newValue),
         repository = QPointer<PreferencesRepository>(&repository), stored = std::move(stored)] {
            return UpdateRepositoryValueDetail::run(binding, setting, newValue, repository, stored);
        },
        QStringLiteral("updateRepositoryValue"));
}

template <class T>
void updateRepositoryValue(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                           PreferencesRepository &repository)
{
    QPointer<PreferencesRepository> mirror(&repository);
    updateRepositoryValue(std::move(binding), setting, std::move(newValue), repository,
                          std::function<T()>([mirror, setting] { return mirror->parametersInfo().*setting; }));
}

} // namespace Lumora
