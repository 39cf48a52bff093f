#pragma once

#include "Platform/Async/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace Platform {

// Numbers an owner's requests: starting a new one, or resetting, leaves every guard taken
// before it stale. Shared with the guards, so a guard can be asked even after its owner went.
// GUI thread only.
class TaskGeneration {
public:
    TaskGeneration() : m_value(std::make_shared<quint64>(0)) {}

    // A new request: the answers of the older ones are dropped.
    void advance()
    {
        assertGuiThread();
        ++*m_value;
    }

private:
    friend class TaskGuard;
    std::shared_ptr<quint64> m_value;
};

// An owner held by std::shared_ptr rather than a QObject: its weak pointer.
struct SharedOwner {
    std::weak_ptr<const void> lifetime;
};

// Taken before a co_await and asked after every one, before the task touches anything: the
// owner is alive, no newer request (or reset) of the owner has started since, and the service
// container the task resolves from has not begun to go. A task never keeps its owner alive; it
// stops when the guard says no. GUI thread only.
class TaskGuard {
public:
    explicit TaskGuard(const QObject *owner) : m_owner(owner), m_hasOwner(true) {}
    TaskGuard(SharedOwner owner, std::weak_ptr<const void> containerLifetime)
        : m_sharedOwner(std::move(owner.lifetime)), m_hasSharedOwner(true), m_container(std::move(containerLifetime)),
          m_hasContainer(true)
    {
    }
    TaskGuard(SharedOwner owner, const TaskGeneration &generation, std::weak_ptr<const void> containerLifetime)
        : TaskGuard(std::move(owner), std::move(containerLifetime))
    {
        follow(generation);
    }
    // For a task of no QObject (a service's): the container only.
    explicit TaskGuard(std::weak_ptr<const void> containerLifetime)
        : m_container(std::move(containerLifetime)), m_hasContainer(true)
    {
    }
    TaskGuard(const QObject *owner, const TaskGeneration &generation) : m_owner(owner), m_hasOwner(true)
    {
        follow(generation);
    }
    TaskGuard(const QObject *owner, std::weak_ptr<const void> containerLifetime)
        : m_owner(owner), m_hasOwner(true), m_container(std::move(containerLifetime)), m_hasContainer(true)
    {
    }
    TaskGuard(const QObject *owner, const TaskGeneration &generation, std::weak_ptr<const void> containerLifetime)
        : m_owner(owner), m_hasOwner(true), m_container(std::move(containerLifetime)), m_hasContainer(true)
    {
        follow(generation);
    }

    bool ownerAlive() const
    {
        return (!m_hasOwner || !m_owner.isNull()) && (!m_hasSharedOwner || !m_sharedOwner.expired());
    }
    bool sameGeneration() const { return !m_generation || *m_generation == m_taken; }
    bool containerAlive() const { return !m_hasContainer || !m_container.expired(); }

    // All three hold: the task may go on.
    bool holds() const
    {
        assertGuiThread();
        return ownerAlive() && sameGeneration() && containerAlive();
    }
    explicit operator bool() const { return holds(); }

private:
    void follow(const TaskGeneration &generation)
    {
        m_generation = generation.m_value;
        m_taken = *generation.m_value;
    }

    QPointer<const QObject> m_owner;
    bool m_hasOwner = false;
    std::weak_ptr<const void> m_sharedOwner;
    bool m_hasSharedOwner = false;
    std::shared_ptr<const quint64> m_generation;
    quint64 m_taken = 0;
    std::weak_ptr<const void> m_container;
    bool m_hasContainer = false;
};

// A guard with its owner's pointer, for a task that is no member of the owner: asked like the
// guard, used like the pointer once it holds.
template <class T>
class GuardedOwner {
public:
    GuardedOwner(T *owner, std::weak_ptr<const void> containerLifetime)
        : m_guard(owner, std::move(containerLifetime)), m_owner(owner)
    {
    }
    GuardedOwner(T *owner, const TaskGeneration &generation, std::weak_ptr<const void> containerLifetime)
        : m_guard(owner, generation, std::move(containerLifetime)), m_owner(owner)
    {
    }

    explicit operator bool() const { return m_guard.holds(); }
    // Only once the guard holds.
    T *operator->() const { return m_owner; }
    T *get() const { return m_owner; }
    const TaskGuard &guard() const { return m_guard; }

private:
    TaskGuard m_guard;
    T *m_owner;
};

} // namespace Platform
