/*
 * Loads the exclusion rules through engine jobs and publishes them as one value holding four
 * lists. Template and application updates share one routine, which is given the member pointer of
 * the list and the function that sends it: it assigns the new list, sends it, then reloads
 * everything or restores the old list. The member coroutines take a guarded owner before their
 * first wait and ask it before they touch the object again.
 */
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"

#include "LumoraCore/Models/DTOs/ExclusionAppInfo.h"
#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionTemplateJobs.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

template <class UIItem, class Item>
QList<UIItem> converted(const QList<Item> &items)
{
    QList<UIItem> result;
    result.reserve(items.size());
    for (const Item &item : items)
        result.append(UIItem(item));
    return result;
}

// This and sendUserApps share one signature, so that updateItems can take either as a plain
// function pointer.
QCoro::Task<> sendUserTemplates(QuorvantixDI::SimpleResolvable *container, QList<UIExclusionTemplateInfo> templates)
{
    const ExclusionTemplateJobs jobs(container);
    co_await jobs.setUserExclusionTemplateList(toExclusionTemplateInfo(templates));
}

QCoro::Task<> sendUserApps(QuorvantixDI::SimpleResolvable *container, QList<UIExclusionAppInfo> apps)
{
    const ExclusionAppJobs jobs(container);
    // false names the user's list, as it does for getExclusionAppList in refreshData.
    co_await jobs.setExclusionAppList(false, toExclusionAppInfo(apps));
}

} // namespace

ExclusionRepository::ExclusionRepository(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container)
{
}

ExclusionRepository::~ExclusionRepository() = default;

QCoro::Task<> ExclusionRepository::refreshData()
{
    const Platform::GuardedOwner<ExclusionRepository> self = guarded();
    const ExclusionTemplateJobs templateJobs(&m_container);
    const ExclusionAppJobs appJobs(&m_container);
    // The answers wait in locals until the fourth has come, so a failure on the way leaves the
    // published value untouched.
    const QList<ExclusionTemplateInfo> userTemplates = co_await templateJobs.getExclusionTemplateList(false);
    if (!self)
        co_return;
    const QList<ExclusionTemplateInfo> defaultTemplates = co_await templateJobs.getExclusionTemplateList(true);
    if (!self)
        co_return;
    const QList<ExclusionAppInfo> userApps = co_await appJobs.getExclusionAppList(false);
    if (!self)
        co_return;
    const QList<ExclusionAppInfo> defaultApps = co_await appJobs.getExclusionAppList(true);
    if (!self)
        co_return;
    // Whatever the pages changed meanwhile: the engine's four lists replace it in one step.
    self->m_exclusionInfo = UIExclusionInfo{
        converted<UIExclusionTemplateInfo>(defaultTemplates),
        converted<UIExclusionTemplateInfo>(userTemplates),
        converted<UIExclusionAppInfo>(defaultApps),
        converted<UIExclusionAppInfo>(userApps),
    };
}

template <class Item>
QCoro::Task<> ExclusionRepository::updateItems(QList<Item> UIExclusionInfo::*list, QList<Item> items,
                                               Remote<Item> remote)
{
    const Platform::GuardedOwner<ExclusionRepository> self = guarded();
    // Copied before the assignment below overwrites it; it is what a refusal restores.
    const QList<Item> previous = m_exclusionInfo.value().*list;
    assign(list, items);
    try {
        co_await remote(&m_container, items);
    } catch (...) {
        // Only this list goes back, to what it held when this update started.
        if (self)
            self->assign(list, previous);
        // Thrown on even when the owner is gone, so the caller still learns of the refusal.
        throw;
    }
    if (!self)
        co_return;
    try {
        co_await self->refreshData();
    } catch (...) {
        // The update stands; the lists keep what was sent.
    }
}

template <class Item>
void ExclusionRepository::assign(QList<Item> UIExclusionInfo::*list, QList<Item> items)
{
    // The published value is replaced whole, so one list is changed in a copy that carries the
    // other three along.
    UIExclusionInfo info = m_exclusionInfo.value();
    info.*list = std::move(items);
    m_exclusionInfo = std::move(info);
}

QCoro::Task<> ExclusionRepository::updateTemplates(QList<UIExclusionTemplateInfo> updatedTemplates)
{
    // Not a coroutine itself: updateItems starts running inside this call, so the new list is in
    // place before the caller awaits the returned task, and a refusal surfaces at that await.
    return updateItems(&UIExclusionInfo::userExcludedTemplates, std::move(updatedTemplates), &sendUserTemplates);
}

QCoro::Task<> ExclusionRepository::updateApps(QList<UIExclusionAppInfo> updatedApps)
{
    return updateItems(&UIExclusionInfo::userExcludedApps, std::move(updatedApps), &sendUserApps);
}

Platform::GuardedOwner<ExclusionRepository> ExclusionRepository::guarded()
{
    // The container is held by reference, so its lifetime counts as much as this object's.
    return Platform::GuardedOwner<ExclusionRepository>(this, m_container.lifetime());
}

} // namespace Lumora
