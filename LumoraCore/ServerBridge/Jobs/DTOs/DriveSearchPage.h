#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"

#include <QList>
#include <QString>

namespace Lumora {

// One page of search hits as the search operation hands it to its callers.
struct DriveSearchPage {
    QList<SearchResponse> items;
    bool hasMore = false;
    QString nextCursor; // the decoded cursor to send for the next page

    DriveSearchPage(QList<SearchResponse> aItems, bool aHasMore, QString aNextCursor)
        : items(std::move(aItems)), hasMore(aHasMore), nextCursor(std::move(aNextCursor))
    {
    }
};

} // namespace Lumora
