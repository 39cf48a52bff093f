#pragma once

#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/Spawn.h"

#include <QPointer>

#include <functional>

namespace Lumora {

// What became of a page's write.
enum class RepositoryWrite {
    unchanged, // the stored value was that value already: nothing was sent
    written,
    failed, // refused or skipped; the binding holds the stored value again
};

// How a page writes the value one of its controls now holds, when it waits for the outcome:
// nothing is written when the stored value is that value already; when the write fails or is
// skipped, the control's binding gets the stored value back. The stored value is what `stored`
// reads. The binding must stay safe to set after its control is gone, and `stored` safe to call
// while the repository lives.
template <class T>
QCoro::Task<RepositoryWrite> writeRepositoryValue(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                                                  QPointer<PreferencesRepository> repository, std::function<T()> stored)
{
    // A control filled from the stored value, following it or put back to it holds that value:
    // nothing is written, which also ends the change a rollback reports.
    if (!repository || stored() == newValue)
        co_return RepositoryWrite::unchanged;
    try {
        co_await repository->update(setting, newValue);
        co_return RepositoryWrite::written;
    } catch (...) {
        // The repository has logged it (a skipped write too); the control goes back to the stored
        // value.
        if (repository)
            binding.set(stored());
    }
    co_return RepositoryWrite::failed;
}

namespace UpdateRepositoryValueDetail {

template <class T>
QCoro::Task<> run(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                  QPointer<PreferencesRepository> repository, std::function<T()> stored)
{
    co_await writeRepositoryValue(std::move(binding), setting, std::move(newValue), std::move(repository),
                                  std::move(stored));
}

} // namespace UpdateRepositoryValueDetail

// The same write on the next turn, for a page that does not wait for it. The stored value is the
// repository's mirror, or what `stored` reads (a page that compares with the settings observer's
// copy). Returns at once.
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

// What the repository's mirror holds of a setting.
template <class T>
std::function<T()> storedInMirror(PreferencesRepository &repository, T UIParametersInfo::*setting)
{
    QPointer<PreferencesRepository> mirror(&repository);
    return [mirror, setting] { return mirror->parametersInfo().*setting; };
}

template <class T>
void updateRepositoryValue(Binding<T> binding, T UIParametersInfo::*setting, T newValue,
                           PreferencesRepository &repository)
{
    updateRepositoryValue(std::move(binding), setting, std::move(newValue), repository,
                          storedInMirror(repository, setting));
}

} // namespace Lumora
