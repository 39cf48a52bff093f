#include "LumoraCore/Services/Permissions/SingleFlightMacOSPermissionsProvider.h"

namespace Lumora {

SingleFlightMacOSPermissionsProvider::SingleFlightMacOSPermissionsProvider(
    std::shared_ptr<MacOSPermissionsProviding> provider)
    : m_state(std::make_shared<State>())
{
    m_state->provider = std::move(provider);
}

QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>>
SingleFlightMacOSPermissionsProvider::fetchPermissions()
{
    return fetch(m_state);
}

QCoro::Task<SingleFlightMacOSPermissionsProvider::Answer>
SingleFlightMacOSPermissionsProvider::fetch(std::shared_ptr<State> state)
{
    if (state->currentFetch) {
        Platform::OneShot<Answer> joined;
        state->currentFetch->joined.push_back(joined);
        co_return co_await joined;
    }
    const auto current = std::make_shared<Fetch>();
    state->currentFetch = current;
    Answer answer;
    std::exception_ptr failure;
    try {
        answer = co_await state->provider->fetchPermissions();
    } catch (...) {
        // A provider that throws anyway must not leave the request pending: every later
        // question would join it and wait for ever.
        failure = std::current_exception();
    }
    // Cleared before the joined callers resume, so that one asking again starts a new request.
    state->currentFetch.reset();
    for (const Platform::OneShot<Answer> &waiting : current->joined)
        failure ? waiting.fail(failure) : waiting.resolve(answer);
    if (failure)
        std::rethrow_exception(failure);
    co_return answer;
}

} // namespace Lumora
