#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionInfo.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Published.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The preferences window's copy of the engine's exclusion rules: the default and the user's
// patterns, the default and the user's applications, each in the engine's order. A load replaces
// all four at once; an update shows the new user list at once, puts the list it started from back
// when the engine refuses it, and loads everything again when the engine takes it. Only user
// lists are ever sent. GUI thread only.
class ExclusionRepository final : public QObject {
    Q_OBJECT

public:
    explicit ExclusionRepository(QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);
    ~ExclusionRepository() override;

    const UIExclusionInfo &exclusionInfo() const { return m_exclusionInfo.value(); }
    // The lists at once, then every value assigned.
    Platform::Publisher<UIExclusionInfo> exclusionInfoPublisher() const { return m_exclusionInfo.publisher(); }
    // The pages write a user list here directly; nothing is sent.
    void setExclusionInfo(UIExclusionInfo exclusionInfo) { m_exclusionInfo = std::move(exclusionInfo); }

    // The four lists, asked one after the other (user patterns, default patterns, user
    // applications, default applications) and assigned together after the last answer. The
    // first failure is thrown: what follows is not asked and nothing changes.
    QCoro::Task<> refreshData();
    // Sends the whole user list of its kind; throws the engine's refusal after putting back the
    // list this update started from. A failed reload after a success is dropped.
    QCoro::Task<> updateTemplates(QList<UIExclusionTemplateInfo> updatedTemplates);
    QCoro::Task<> updateApps(QList<UIExclusionAppInfo> updatedApps);

private:
    // This object with the guard its tasks ask after every answer.
    Platform::GuardedOwner<ExclusionRepository> guarded();
    template <class Item>
    using Remote = QCoro::Task<> (*)(QuorvantixDI::SimpleResolvable *container, QList<Item> items);

    template <class Item>
    QCoro::Task<> updateItems(QList<Item> UIExclusionInfo::*list, QList<Item> items, Remote<Item> remote);
    template <class Item>
    void assign(QList<Item> UIExclusionInfo::*list, QList<Item> items);

    QuorvantixDI::SimpleResolvable &m_container;
    Platform::Published<UIExclusionInfo> m_exclusionInfo;
};

} // namespace Lumora
