/*
 * Keeps the state behind one rules page and carries the user's edits to the repository. An edit
 * replaces the list through setExclusionInfo(), and the subscription brings published values back,
 * stores them and announces them to the page. Pattern changes and additions appear at once and are
 * undone if the repository's update throws; removing applications works the other way round and
 * changes the page only after the update succeeds. Work that waits runs in coroutines, which test
 * a guard after the wait before they touch this object again.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailViewModel.h"

#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPointer>
#include <QTextStream>

#include <algorithm>
#include <exception>

namespace Lumora {

namespace {

// These pages show no alert: a failure they report goes to standard output.
void printLine(const QString &prefix, const std::exception &error)
{
    QTextStream(stdout) << prefix << QString::fromUtf8(error.what()) << Qt::endl;
}

// Matches on id() and keeps the order of the list: a, b, c with b selected gives a, c. An empty
// selection gives back the full list.
template <class Item>
QList<Item> withoutSelected(const QList<Item> &list, const QSet<QString> &selection)
{
    QList<Item> remaining;
    for (const Item &entry : list) {
        if (!selection.contains(entry.id()))
            remaining.append(entry);
    }
    return remaining;
}

} // namespace

SynchroRulesPreferencesDetailViewModel::SynchroRulesPreferencesDetailViewModel(
    QuorvantixDI::SimpleResolvable &container, SynchroRulesItem item, ExclusionRepository &repository, QObject *parent)
    : QObject(parent), m_container(container), m_item(item), m_repository(repository)
{
    // A value is published before the repository stores it: the page keeps what it was sent.
    m_subscription = m_repository.exclusionInfoPublisher().sink([this](const UIExclusionInfo &info) {
        // Stored before the signal, so that a slot reading the rules during the emit gets the new
        // lists.
        m_exclusionInfo = info;
        Q_EMIT rulesChanged();
    });
}

SynchroRulesPreferencesDetailViewModel::~SynchroRulesPreferencesDetailViewModel() = default;

bool SynchroRulesPreferencesDetailViewModel::userHasExclusionRules() const
{
    return m_item == SynchroRulesItem::apps ? !exclusionInfo().userExcludedApps.isEmpty()
                                            : !exclusionInfo().userExcludedTemplates.isEmpty();
}

// Edits a copy and lets setSelection() compare it with the current set. With a selected, ticking b
// gives a and b and one signal; ticking a again changes nothing and stays silent.
void SynchroRulesPreferencesDetailViewModel::setSelected(const QString &id, bool selected)
{
    QSet<QString> selection = m_selection;
    if (selected)
        selection.insert(id);
    else
        selection.remove(id);
    setSelection(std::move(selection));
}

void SynchroRulesPreferencesDetailViewModel::clearSelection()
{
    setSelection({});
}

void SynchroRulesPreferencesDetailViewModel::setSelection(QSet<QString> selection)
{
    if (selection == m_selection)
        return;
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

void SynchroRulesPreferencesDetailViewModel::getAppList()
{
    // The task starts on a later turn, when this object may already be gone, so the pointer is
    // tested before use.
    Platform::spawnNextTurn(
        [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->fetchAppList();
        },
        QStringLiteral("SynchroRulesPreferencesDetailViewModel.getAppList"));
}

QCoro::Task<> SynchroRulesPreferencesDetailViewModel::fetchAppList()
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // The user's rules as they are when the task starts; later changes do not filter this fetch.
    QSet<QString> excluded;
    for (const UIExclusionAppInfo &app : exclusionInfo().userExcludedApps)
        excluded.insert(app.app);
    try {
        // A local of the coroutine, so it stays alive while the request it started is awaited.
        const ExclusionAppJobs jobs(&m_container);
        const QMap<QString, QString> offered = co_await jobs.getFetchingAppList();
        // The page or the container may have gone during the wait; nothing below may touch members
        // in that case.
        if (!guard)
            co_return;
        QMap<QString, QString> appList;
        for (auto entry = offered.cbegin(); entry != offered.cend(); ++entry) {
            if (!excluded.contains(entry.key()))
                appList.insert(entry.key(), entry.value());
        }
        // The list is replaced only once it is complete. A failed fetch leaves the previous list
        // in place and emits nothing.
        m_appList = std::move(appList);
        Q_EMIT appListChanged();
    } catch (const std::exception &error) {
        printLine(QStringLiteral("Error while fetching app list: "), error);
    }
}

void SynchroRulesPreferencesDetailViewModel::removeSelectedRules()
{
    const QPointer self(this);
    if (m_item == SynchroRulesItem::files) {
        // Both copies are taken before the write and the clearing below replace the originals;
        // they are what a failure restores. With a, b, c and b ticked, the page shows a, c at once
        // and returns to a, b, c with b ticked if the update throws.
        const QList<UIExclusionTemplateInfo> previous = exclusionInfo().userExcludedTemplates;
        const QSet<QString> previousSelection = m_selection;
        writeTemplates(withoutSelected(previous, m_selection));
        clearSelection();
        Platform::spawnNextTurn(
            [self, previous, previousSelection]() -> QCoro::Task<> {
                if (self)
                    co_await self->removeTemplates(previous, previousSelection);
            },
            QStringLiteral("SynchroRulesPreferencesDetailViewModel.removeTemplates"));
        return;
    }
    // For applications only the result is computed here. The rows and ticks stay as they are until
    // removeApps() has the repository's consent.
    const QList<UIExclusionAppInfo> remaining = withoutSelected(exclusionInfo().userExcludedApps, m_selection);
    Platform::spawnNextTurn(
        [self, remaining]() -> QCoro::Task<> {
            if (self)
                co_await self->removeApps(remaining);
        },
        QStringLiteral("SynchroRulesPreferencesDetailViewModel.removeApps"));
}

// Both parameters are taken by value, so the coroutine owns them across the wait.
QCoro::Task<> SynchroRulesPreferencesDetailViewModel::removeTemplates(QList<UIExclusionTemplateInfo> previous,
                                                                      QSet<QString> previousSelection)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    try {
        // The list as it is now: another change may have followed this one.
        co_await m_repository.updateTemplates(exclusionInfo().userExcludedTemplates);
    } catch (...) {
        if (!guard)
            co_return;
        // The rows come back before their ticks, so the restored selection refers to rules that
        // are in the list again.
        writeTemplates(previous);
        setSelection(previousSelection);
    }
}

QCoro::Task<> SynchroRulesPreferencesDetailViewModel::removeApps(QList<UIExclusionAppInfo> remaining)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    try {
        co_await m_repository.updateApps(remaining);
    } catch (const std::exception &error) {
        // The repository has put its list back; the selection stays for another try.
        printLine(QStringLiteral("Error "), error);
        co_return;
    }
    if (!guard)
        co_return;
    // Reached only after a successful update, so the rows and their ticks go together.
    writeApps(remaining);
    clearSelection();
}

// Changes one rule's flag, and only if the row is in range and still holds that id. In a list of
// two, row 2 is refused, and so is row 1 if another rule has moved there.
void SynchroRulesPreferencesDetailViewModel::setWarning(int row, const QString &id, bool warning)
{
    const QList<UIExclusionTemplateInfo> previous = exclusionInfo().userExcludedTemplates;
    if (row < 0 || row >= previous.size() || previous.at(row).id() != id) {
        // The row went from the list under the switch: nothing changes, and the table reads the
        // list again so the switch shows what the list holds.
        Q_EMIT rulesChanged();
        return;
    }
    // The unchanged copy in previous travels with the task for a rollback.
    QList<UIExclusionTemplateInfo> updated = previous;
    updated[row].warning = warning;
    writeTemplates(std::move(updated));
    Platform::spawnNextTurn(
        [self = QPointer(this), previous]() -> QCoro::Task<> {
            if (self)
                co_await self->sendTemplates(previous);
        },
        QStringLiteral("SynchroRulesPreferencesDetailViewModel.setWarning"));
}

QCoro::Task<> SynchroRulesPreferencesDetailViewModel::sendTemplates(QList<UIExclusionTemplateInfo> previous)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    try {
        // Reads the list when the task runs, not when the switch was pressed, so two quick
        // switches both send the latest state.
        co_await m_repository.updateTemplates(exclusionInfo().userExcludedTemplates);
    } catch (...) {
        if (guard)
            writeTemplates(previous);
    }
}

// Shows the new pattern at once, then waits for the repository. The result tells the caller
// whether the update went through; false is returned even when the guard has failed and the list
// can no longer be put back.
QCoro::Task<bool> SynchroRulesPreferencesDetailViewModel::saveTemplate(QString pattern, bool isNotified)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const QList<UIExclusionTemplateInfo> previous = exclusionInfo().userExcludedTemplates;
    QList<UIExclusionTemplateInfo> updated = previous;
    updated.append(UIExclusionTemplateInfo(std::move(pattern), isNotified));
    writeTemplates(updated);
    try {
        co_await m_repository.updateTemplates(updated);
    } catch (...) {
        if (guard)
            writeTemplates(previous);
        co_return false;
    }
    co_return true;
}

// The application counterpart of saveTemplate(), with the same order: publish, send, and on
// failure restore the earlier list and return false.
QCoro::Task<bool> SynchroRulesPreferencesDetailViewModel::saveApp(QString appId, QString name)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const QList<UIExclusionAppInfo> previous = exclusionInfo().userExcludedApps;
    QList<UIExclusionAppInfo> updated = previous;
    updated.append(UIExclusionAppInfo(std::move(appId), std::move(name)));
    writeApps(updated);
    try {
        co_await m_repository.updateApps(updated);
    } catch (...) {
        if (guard)
            writeApps(previous);
        co_return false;
    }
    co_return true;
}

// Replaces one list inside a copy of the whole value, so the default rules and the user's
// applications are carried over unchanged. Sending is a separate step that callers take with
// updateTemplates().
void SynchroRulesPreferencesDetailViewModel::writeTemplates(QList<UIExclusionTemplateInfo> templates)
{
    UIExclusionInfo info = exclusionInfo();
    info.userExcludedTemplates = std::move(templates);
    m_repository.setExclusionInfo(std::move(info));
}

void SynchroRulesPreferencesDetailViewModel::writeApps(QList<UIExclusionAppInfo> apps)
{
    UIExclusionInfo info = exclusionInfo();
    info.userExcludedApps = std::move(apps);
    m_repository.setExclusionInfo(std::move(info));
}

} // namespace Lumora
