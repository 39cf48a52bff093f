/*
 * Groups the error records of one synchronisation by category and gives SynchroSwitch the three
 * functions it runs on a switch: an empty grouping, a read of the cache, then the stream of
 * changes from UsersObservation. The read and the stream both end in errorList and
 * categorizeErrors, so a grouping is built by the same rules whichever way its records came.
 */
#include "Lumora/Observers/SynchroErrorsObserver.h"

#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

namespace Lumora {

namespace {

using ErrorRecords = Platform::OrderedDictionary<qint32, ErrorInfo>;

QList<ErrorInfo> errorList(const ErrorRecords &records)
{
    QList<ErrorInfo> list;
    list.reserve(records.size());
    for (const auto &[id, error] : records)
        list.append(error);
    return list;
}

// The shared pointer is taken by value, so the coroutine frame keeps the cache alive across the
// co_await. When getSynchro yields nothing, the result is an empty grouping, equal to the reset
// value.
QCoro::Task<SynchroErrorsByCategory> fetchErrors(std::shared_ptr<CoherentCache> cache, qint32 syncDbId)
{
    const std::optional<Synchro> synchro = co_await cache->getSynchro(syncDbId);
    co_return SynchroErrorsObserver::categorizeErrors(synchro ? errorList(synchro->errors) : QList<ErrorInfo>());
}

} // namespace

SynchroErrorsObserver::SynchroErrorsObserver(std::shared_ptr<CoherentCache> cache,
                                             std::shared_ptr<UsersObservation> users)
    : m_switch({},
               {
                   .reset = [](qint32) { return SynchroErrorsByCategory(); },
                   .fetch = [cache](qint32 syncDbId) { return fetchErrors(cache, syncDbId); },
                   // No throttle: every change of the records reaches the screens. Repeats are
                   // dropped on the synchro's own dictionary, whose unchanged copy compares by
                   // identity, so a progress or activity change costs neither a copy of the
                   // records nor a regrouping.
                   .changes =
                       [users](qint32 syncDbId) {
                           return users->synchroPublisher(syncDbId)
                               .compactMap([](const std::optional<Synchro> &synchro) {
                                   // compactMap drops the nullopt, so a missing synchro sends
                                   // nothing on; an empty dictionary in its place would clear the
                                   // grouping.
                                   return synchro ? std::optional(synchro->errors) : std::nullopt;
                               })
                               .removeDuplicates()
                               .map([](const ErrorRecords &records) { return categorizeErrors(errorList(records)); });
                       },
               },
               QStringLiteral("SynchroErrorsObserver.observeSynchro"))
{
}

SynchroErrorsByCategory SynchroErrorsObserver::categorizeErrors(const QList<ErrorInfo> &errors)
{
    const UISynchroErrorCategorizer categorizer;
    SynchroErrorsByCategory grouping;
    for (const ErrorInfo &errorInfo : errors) {
        const SynchroErrorKind kind = synchroErrorKind(errorInfo);
        // operator[] creates a list at the first error of its category: two conflicts and one
        // storage error give two keys, with lists of two and one.
        grouping[categorizer.categorize(errorInfo, kind)].append(SynchroError(kind, SynchroErrorMetadata(errorInfo)));
    }
    return grouping;
}

} // namespace Lumora
