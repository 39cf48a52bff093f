#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Reactive/PassthroughSubject.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Lumora {

// The switching an observer of "the synchronisation the main window shows" does: on a switch it
// publishes the reset value at once, then, on the next turn, the value read from the cache, then
// every value of the cache's changes. Each switch is a new generation: a read or a queued value
// of an earlier switch is dropped, and its subscription is never kept, whatever order the cache
// answers in. GUI thread only.
template <class T>
class SynchroSwitch {
public:
    struct Source {
        std::function<T(qint32 syncDbId)> reset;
        std::function<QCoro::Task<T>(qint32 syncDbId)> fetch;
        // The cache's changes, already filtered and free of repeats; delivered on the next turn.
        std::function<Platform::Publisher<T>(qint32 syncDbId)> changes;
    };

    SynchroSwitch(T initial, Source source, QString label)
        : m_state(std::make_shared<State>(std::move(initial), std::move(source), std::move(label)))
    {
    }
    SynchroSwitch(const SynchroSwitch &) = delete;
    SynchroSwitch &operator=(const SynchroSwitch &) = delete;
    ~SynchroSwitch() { m_state->token.cancel(); }

    const T &value() const { return m_state->value; }
    // Replays nothing: a late subscriber reads value().
    Platform::Publisher<T> publisher() const { return m_state->subject.publisher(); }

    void observe(qint32 syncDbId)
    {
        State &state = *m_state;
        state.subscription.cancel();
        state.token.cancel();
        state.token = Platform::CancellationToken();
        const quint64 generation = ++state.generation;
        state.assign(state.source.reset(syncDbId));
        Platform::spawnNextTurn([weak = std::weak_ptr(m_state), syncDbId, generation,
                                 token = state.token] { return run(weak, syncDbId, generation, token); },
                                state.label);
    }

private:
    struct State {
        State(T initial, Source aSource, QString aLabel)
            : value(std::move(initial)), source(std::move(aSource)), label(std::move(aLabel))
        {
        }

        void assign(T newValue)
        {
            value = std::move(newValue);
            subject.send(value);
        }
        bool isCurrent(quint64 aGeneration, const Platform::CancellationToken &aToken) const
        {
            return !aToken.isCancelled() && generation == aGeneration;
        }

        T value;
        Source source;
        QString label;
        Platform::PassthroughSubject<T> subject;
        Platform::Cancellable subscription;
        quint64 generation = 0;
        Platform::CancellationToken token;
    };

    static QCoro::Task<> run(std::weak_ptr<State> weak, qint32 syncDbId, quint64 generation,
                             Platform::CancellationToken token)
    {
        QCoro::Task<T> fetch;
        {
            const auto state = weak.lock();
            if (!state || !state->isCurrent(generation, token))
                co_return;
            fetch = state->source.fetch(syncDbId);
        }
        T fetched = co_await std::move(fetch);
        const auto state = weak.lock();
        if (!state || !state->isCurrent(generation, token))
            co_return;
        state->assign(std::move(fetched));
        state->subscription =
            state->source.changes(syncDbId).receiveOnMain().sink([weak, generation, token](const T &value) {
                if (const auto current = weak.lock(); current && current->isCurrent(generation, token))
                    current->assign(value);
            });
    }

    std::shared_ptr<State> m_state;
};

} // namespace Lumora
