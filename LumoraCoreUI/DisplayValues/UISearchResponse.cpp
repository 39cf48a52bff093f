/*
 * Builds the display value of a search result from the engine's DTO, then answers questions about
 * it from the stored fields: whether it opens now, which folder holds it and which file type it
 * shows. The answers are worked out again on each call.
 */
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Platform/Paths/PathText.h"

namespace Lumora {

UISearchResponse::UISearchResponse(const SearchResponse &searchResponse, QuorvantixDI::SimpleResolvable &container)
    : UISearchResponse(searchResponse.id, searchResponse.name,
                       UINodeType::fromSynchroNodeType(searchResponse.type, container), searchResponse.path,
                       QDateTime::fromSecsSinceEpoch(searchResponse.modifiedTime, Qt::UTC), searchResponse.size,
                       searchResponse.isAvailableLocally, searchResponse.isHydrated)
{
}

bool UISearchResponse::opensLocally(std::optional<bool> isSynchroPaused) const
{
    if (!isAvailableLocally)
        return false;
    if (type == UINodeType::directory || isHydrated)
        return true;
    // An unknown pause state compares unequal to false, so a file without its content opens only
    // on a definite "not paused".
    return isSynchroPaused == false;
}

QString UISearchResponse::parentFolderName() const
{
    return Platform::PathText::lastPathComponent(Platform::PathText::deletingLastPathComponent(path));
}

FileTypeRepresentation UISearchResponse::fileTypeRepresentation() const
{
    using Platform::UTType;
    // The node type goes before the name: a directory called photos.pdf is still a folder, while
    // an absent type falls through to the extension.
    if (type == UINodeType::directory)
        return FileTypeRepresentation::folder();
    const std::optional<UTType> utType =
        UTType::fromFilenameExtension(Platform::PathText::pathExtension(path), UTType::data());
    return utType ? FileTypeRepresentation::fromUTType(*utType) : FileTypeRepresentation::unknown();
}

} // namespace Lumora
