#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UINodeType.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// One result of a search in a drive, as the search sheet lists it. Identified by id; it has no
// equality of its own.
struct UISearchResponse {
    QString id;
    QString name;
    std::optional<UINodeType> type;
    QString path; // components separated by "/"
    QDateTime modifiedDate;
    qint64 size = 0;
    bool isAvailableLocally = false;
    bool isHydrated = false;

    UISearchResponse(QString aId, QString aName, std::optional<UINodeType> aType, QString aPath,
                     QDateTime aModifiedDate, qint64 aSize, bool aIsAvailableLocally, bool aIsHydrated)
        : id(std::move(aId)), name(std::move(aName)), type(aType), path(std::move(aPath)),
          modifiedDate(std::move(aModifiedDate)), size(aSize), isAvailableLocally(aIsAvailableLocally),
          isHydrated(aIsHydrated)
    {
    }
    // A node type outside the engine's table is reported and left absent (the item then counts
    // as a file).
    explicit UISearchResponse(const SearchResponse &searchResponse, QuorvantixDI::SimpleResolvable &container);

    // Whether the item can be opened from the computer now: it must lie in a synchronised
    // folder, and a file whose content is not there yet only opens while its synchronisation
    // is known to run (it would be fetched on open).
    bool opensLocally(std::optional<bool> isSynchroPaused) const;
    // The name of the folder holding the item: "Reports" for Documents/Reports/q1.pdf, "/" for
    // /q1.pdf, empty for a bare name.
    QString parentFolderName() const;
    // Straight from the extension's registered type: the activity list's extension overrides
    // do not apply to search results.
    FileTypeRepresentation fileTypeRepresentation() const;
};

} // namespace Lumora
