/*
 * Lets a test play the source of synchronisation state, nodes and errors. Assigning a value field
 * changes what the getter returns without telling subscribers; publish does both. Code that
 * resolves the observers from a container after registerIn works on the same objects as the test.
 * observeSynchro only writes to the log, so a re-target brings new data only when the test
 * supplies it.
 */
#pragma once

#include "Lumora/Observers/SynchroErrorsObserving.h"
#include "Lumora/Observers/UISynchroNodesObserving.h"
#include "Lumora/Observers/UISynchroStateObserving.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QStringList>

#include <memory>

namespace LumoraTest {

// The three observers of the shown synchronisation, recording every re-target into one shared log
// ("state(3)", "nodes(3)", "errors(3)") so a test sees their order. Their values are set by the
// test and published on request.
struct RecordingSynchroObservers {
    class State final : public Lumora::UISynchroStateObserving {
    public:
        explicit State(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
        Lumora::UISynchroState synchroState() const override { return state; }
        Platform::Publisher<Lumora::UISynchroState> synchroStatePublisher() const override
        {
            return subject.publisher();
        }
        void observeSynchro(qint32 syncDbId) override { m_log->append(QStringLiteral("state(%1)").arg(syncDbId)); }
        void publish(Lumora::UISynchroState next);

        Lumora::UISynchroState state;
        // A pass-through subject keeps no value: a subscriber gets only what is published after it
        // subscribes and has to read the current value from synchroState().
        Platform::PassthroughSubject<Lumora::UISynchroState> subject;

    private:
        // Shared ownership, so an observer still held by a container can append after the struct
        // is gone.
        std::shared_ptr<QStringList> m_log;
    };

    class Nodes final : public Lumora::UISynchroNodesObserving {
    public:
        explicit Nodes(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
        QList<Lumora::UISynchroNodeContext> synchroNodes() const override { return nodes; }
        Platform::Publisher<QList<Lumora::UISynchroNodeContext>> synchroNodesPublisher() const override
        {
            return subject.publisher();
        }
        void observeSynchro(qint32 syncDbId) override { m_log->append(QStringLiteral("nodes(%1)").arg(syncDbId)); }
        void publish(QList<Lumora::UISynchroNodeContext> next);

        QList<Lumora::UISynchroNodeContext> nodes;
        Platform::PassthroughSubject<QList<Lumora::UISynchroNodeContext>> subject;

    private:
        std::shared_ptr<QStringList> m_log;
    };

    class Errors final : public Lumora::SynchroErrorsObserving {
    public:
        explicit Errors(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
        Lumora::SynchroErrorsByCategory synchroErrors() const override { return errors; }
        Platform::Publisher<Lumora::SynchroErrorsByCategory> synchroErrorsPublisher() const override
        {
            return subject.publisher();
        }
        void observeSynchro(qint32 syncDbId) override { m_log->append(QStringLiteral("errors(%1)").arg(syncDbId)); }
        void publish(Lumora::SynchroErrorsByCategory next);

        Lumora::SynchroErrorsByCategory errors;
        Platform::PassthroughSubject<Lumora::SynchroErrorsByCategory> subject;

    private:
        std::shared_ptr<QStringList> m_log;
    };

    // Copies the pointers as they are at the time of the call; replacing state, nodes or errors
    // afterwards doesn't change what the container gives out.
    void registerIn(QuorvantixDI::SimpleResolver &container) const;

    // Must stay declared before the observers: members are initialised in declaration order, and
    // each observer copies this pointer in its constructor.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    std::shared_ptr<State> state = std::make_shared<State>(log);
    std::shared_ptr<Nodes> nodes = std::make_shared<Nodes>(log);
    std::shared_ptr<Errors> errors = std::make_shared<Errors>(log);
};

} // namespace LumoraTest
