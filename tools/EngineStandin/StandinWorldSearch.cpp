// The drive search: the world's search items matched by name, answered a page at a time.
#include "tools/EngineStandin/StandinWire.h"
#include "tools/EngineStandin/StandinWorld.h"

#include "LumoraCore/Models/Engine/NodeType.h"

#include <QRegularExpression>

namespace LumoraStandin {

using namespace Wire;

namespace {

constexpr qint32 kDefaultSearchPageSize = 5;

// A cursor names how many empty pages were already sent before the page at an offset:
// "<empty pages sent>:<offset>". The first page's cursor is empty.
struct SearchCursor {
    qint32 emptyPagesSent = 0;
    qint32 offset = 0;

    static SearchCursor parse(const QString &text)
    {
        static const QRegularExpression shape(QStringLiteral("^(\\d+):(\\d+)$"));
        const QRegularExpressionMatch match = shape.match(text);
        // Text of another shape, such as the first page's empty cursor, starts at 0:0. The pattern
        // takes digits only, so neither number can be negative.
        if (!match.hasMatch())
            return {};
        return {match.captured(1).toInt(), match.captured(2).toInt()};
    }
    QString text() const { return QString::number(emptyPagesSent) + QLatin1Char(':') + QString::number(offset); }
};

bool isFolder(const QJsonObject &item)
{
    return item.value(QStringLiteral("type")).toInt() == qint32(LMC::NodeType::Directory);
}

QJsonObject searchHit(const QJsonObject &item)
{
    // Name and path are passed on as the world stores them, still encoded; driveSearch() decodes
    // the name only to compare it. The world's "modtime" is sent as "modifiedTime", and a missing
    // number or flag becomes 0 or false.
    return {{QStringLiteral("id"), item.value(QStringLiteral("id"))},
            {QStringLiteral("name"), item.value(QStringLiteral("name"))},
            {QStringLiteral("type"), item.value(QStringLiteral("type"))},
            {QStringLiteral("path"), item.value(QStringLiteral("path"))},
            {QStringLiteral("modifiedTime"), item.value(QStringLiteral("modtime")).toInteger()},
            {QStringLiteral("size"), item.value(QStringLiteral("size")).toInteger()},
            {QStringLiteral("isAvailableLocally"), item.value(QStringLiteral("isAvailableLocally")).toBool()},
            {QStringLiteral("isHydrated"), item.value(QStringLiteral("isHydrated")).toBool()}};
}

} // namespace

// Creates on disk what the search would report as available locally, under the given folder; items
// of other synchronisations are left out.
void StandinWorld::placeSearchItems(qint32 syncDbId, const QString &folder) const
{
    for (const QJsonValue &value : list(QStringLiteral("searchItems"))) {
        const QJsonObject item = value.toObject();
        if (item.value(QStringLiteral("syncDbId")).toInt() != syncDbId ||
            !item.value(QStringLiteral("isAvailableLocally")).toBool())
            continue;
        const QString placed = folder + QLatin1Char('/') + fromB64(item.value(QStringLiteral("path")));
        if (isFolder(item))
            m_syncRoot.createFolder(placed);
        else
            m_syncRoot.createFile(placed);
    }
}

// Nothing is kept between pages: each request matches the whole list again and the cursor holds
// only counts. The caller must therefore send the same search string and syncDbId with each
// cursor, or the offset points into another list.
WorldAnswer StandinWorld::driveSearch(const QJsonObject &params) const
{
    const QString wanted = fromB64(params.value(QStringLiteral("searchString")));
    const qint32 syncDbId = params.value(QStringLiteral("syncDbId")).toInt();
    QJsonArray matches;
    for (const QJsonValue &value : list(QStringLiteral("searchItems"))) {
        const QJsonObject item = value.toObject();
        // Every string contains the empty one, so without the isEmpty() test an empty search would
        // return all the items.
        if (item.value(QStringLiteral("syncDbId")).toInt() == syncDbId && !wanted.isEmpty() &&
            fromB64(item.value(QStringLiteral("name"))).contains(wanted, Qt::CaseInsensitive))
            matches.append(searchHit(item));
    }

    const QJsonObject paging = m_state.value(QStringLiteral("searchPaging")).toObject();
    // At least 1: with a page size of 0 the next offset would equal the current one and hasMore
    // would stay true for ever.
    const qint32 pageSize = qMax(1, paging.value(QStringLiteral("pageSize")).toInt(kDefaultSearchPageSize));
    const qint32 emptyPagesBefore = paging.value(QStringLiteral("emptyPagesBefore")).toInt(0);
    const SearchCursor cursor = SearchCursor::parse(fromB64(params.value(QStringLiteral("cursor"))));

    // Empty pages that say more follow, each with a cursor of its own, before every page of hits.
    if (cursor.emptyPagesSent < emptyPagesBefore && cursor.offset < matches.size())
        return with({{QStringLiteral("searchInfoList"), QJsonArray()},
                     {QStringLiteral("hasMore"), true},
                     {QStringLiteral("cursor"), b64(SearchCursor{cursor.emptyPagesSent + 1, cursor.offset}.text())}});

    QJsonArray page;
    for (qint32 index = cursor.offset; index < matches.size() && index < cursor.offset + pageSize; ++index)
        page.append(matches.at(index));
    // With 12 matches and pages of 5 the cursors are "0:5" and "0:10"; the third page holds 2
    // hits, and as 15 is past the end its cursor is empty. The leading 0 starts the count of empty
    // pages afresh for the next page.
    const qint32 next = cursor.offset + pageSize;
    const bool hasMore = next < matches.size();
    return with({{QStringLiteral("searchInfoList"), page},
                 {QStringLiteral("hasMore"), hasMore},
                 {QStringLiteral("cursor"), hasMore ? b64(SearchCursor{0, next}.text()) : QString()}});
}

} // namespace LumoraStandin
